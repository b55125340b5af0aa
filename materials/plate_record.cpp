// Plate record: clearing, copy, comparison, dimension check with its messages, the file record
// (version 0), the report line, and the plate resistances in shear, tension and torsion.
#include "plate_record.h"

#include <cmath>

#include "io_text.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "value_ranges.h"
#include "vexowin_msg.h"

// Keeps a plate's thickness, width and length in mm together with its material, and computes plate
// resistances. The record functions treat the three dimensions themselves and pass the material on
// to the matching Mat_ function, so a new member has to be added to clearing, copying, comparing,
// writing and reading alike. The dimension check also updates the record, since it evens out a
// round plate and runs the material check for the current thickness. The resistance functions need
// no record: they take strengths in N/mm² and lengths in mm, return N or Nmm, and print in kN or
// kNm when a list is given.
static const int _version = 0;

void Plate_Clear(Plate_Record *p)
{
    if (!p) return;
    Mat_Clear(&p->mat);
    p->t = p->b = p->l = 0.0;
}

// The target is cleared before the source is read, so a null source leaves an empty plate, and
// source and target must be different records.
void Plate_Copy(const Plate_Record *source, Plate_Record *target)
{
    if (!target) return;
    Plate_Clear(target);
    if (!source) return;
    Mat_Copy(&source->mat, &target->mat);
    target->t = source->t;
    target->b = source->b;
    target->l = source->l;
}

int Plate_Equals(const Plate_Record *a, const Plate_Record *b)
{
    if (!a || !b) return 0;
    // Sizes up to 0.01 mm apart count as equal; the extra 1e-9 absorbs rounding, so 10.00 and
    // 10.01 still match.
    const double tol = 0.01 + 1e-9;
    if (std::fabs(a->b - b->b) > tol || std::fabs(a->t - b->t) > tol || std::fabs(a->l - b->l) > tol) return 0;
    return Mat_Equals(&a->mat, &b->mat);
}

// The two formats take different arguments: the list line has the prefix in front and the verdict
// at the end, the box text has just label, value and least size. A new caller must supply both in
// this order.
static void dimension_message(FILE *list, int box, const char *label, const char *list_format,
                               const char *box_format, double value)
{
    const double least = RANGE_PLATE_DIMENSION.lo;
    if (list) OList_Printf(list, list_format, Rec_Line_Prefix, label, value, least, Rec_Verdict_Not_Ok());
    if (box) PrintMessage(box_format, label, value, least);
}

// Goes on after a failed test, so one call reports all faults of the selected dimensions, and
// returns 1 if there was one. A null plate gives 0, the same as a plate without faults.
int Plate_Check_Dimensions(Plate_Record *p, FILE *list, int box, int selection, const char *label)
{
    if (!p) return 0;
    if (!label) label = "";
    int result = 0;
    if ((selection & PLATE_SEL_THICKNESS) && p->t < RANGE_PLATE_DIMENSION.lo) {
        dimension_message(list, box, label, "%s%sBlechdicke t = %.1lf mm < %.1lf mm  %s\n",
                           "%sBlechdicke t = %.1lf mm < %.1lf mm", p->t);
        result = 1;
    }
    // a steel's strengths beyond the thickness its table ends at are not known: the user gives them
    if ((selection & PLATE_SEL_THICKNESS) && p->t > Plate_Thickness_Limit(p) + 0.0005) {
        if (list)
            OList_Printf(list, "%s%sBlechdicke t = %.1lf mm > %.0lf mm -> Vorgabe der Stahlparameter notwendig  %s\n",
                         Rec_Line_Prefix, label, p->t, Plate_Thickness_Limit(p), Rec_Verdict_Not_Ok());
        if (box)
            PrintMessage("%sBlechdicke t = %.1lf mm > %.0lf mm -> Vorgabe der Stahlparameter notwendig", label, p->t,
                         Plate_Thickness_Limit(p));
        result = 1;
    }
    bool sized = selection & (PLATE_SEL_LENGTH | PLATE_SEL_WIDTH);
    if (!(selection & PLATE_SEL_ROUND)) {
        if ((selection & PLATE_SEL_LENGTH) && p->l < RANGE_PLATE_DIMENSION.lo) {
            dimension_message(list, box, label, "%s%sBlechlänge l = %.1lf mm < %.1lf mm  %s\n"_cp,
                               "%sBlechlänge l = %.1lf mm < %.1lf mm"_cp, p->l);
            result = 1;
        }
        if ((selection & PLATE_SEL_WIDTH) && p->b < RANGE_PLATE_DIMENSION.lo) {
            dimension_message(list, box, label, "%s%sBlechbreite b = %.1lf mm < %.1lf mm  %s\n",
                               "%sBlechbreite b = %.1lf mm < %.1lf mm", p->b);
            result = 1;
        }
    } else if (sized) {
        // The diameter is held in b. Setting l to it first keeps both sizes consistent, and a
        // diameter that is too small is reported once instead of as length and width.
        p->l = p->b;
        if (p->b < RANGE_PLATE_DIMENSION.lo) {
            dimension_message(list, box, label, "%s%sBlechdurchmesser î = %.1lf mm < %.1lf mm  %s\n"_cp,
                               "%sBlechdurchmesser î = %.1lf mm < %.1lf mm"_cp, p->b);
            result = 1;
        }
    }
    if (selection & PLATE_SEL_MATERIAL) {
        if (Mat_Check_Plausibility(&p->mat, p->t, list, box, label)) result = 1;
    } else {
        // The material check runs even when the material is not selected, because it also sets
        // values in the record, such as the equivalent grade. Its messages are switched off and
        // its result does not count.
        Mat_Check_Plausibility(&p->mat, p->t, nullptr, 0, nullptr);
    }
    return result;
}

// The table limit applies to fixed-grade and library steel without own values. A null plate, own
// values and aluminium get the upper bound for plate dimensions in general.
double Plate_Thickness_Limit(const Plate_Record *p) {
    if (!p || p->mat.own_values || (p->mat.mat_class != MAT_CLASS_STEEL && p->mat.mat_class != MAT_CLASS_LIBRARY))
        return RANGE_PLATE_DIMENSION.hi;
    return RANGE_STEEL_PLATE_THICKNESS.hi;
}

// Over 80.1 mm the record is switched to own values, the thickness is kept and 1 is returned; a
// second call then returns 0 at once. Between 80 and 80.1 mm the thickness is pulled back, so
// 80.05 becomes 80.0 with result 0.
int Plate_Limit_Thickness(Plate_Record *p, const char *label, int box)
{
    if (!p || p->mat.own_values) return 0;
    if (p->t > 80.1) {
        if (box) PrintMessage("%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
                              label ? label : "", p->t);
        p->mat.own_values = 1;
        return 1;
    }
    if (p->t > 80.0) p->t = 80.0;
    return 0;
}

// Plate_Read expects exactly this order: version, the line t b l, then the material. %lf keeps six
// decimals, so 12.3456789 is stored as 12.345679.
int Plate_Write(FILE *file, Plate_Record *p)
{
    if (!file || !p) return 1;
    if (std::fprintf(file, " %d\n", _version) < 0) return 1;
    if (std::fprintf(file, " %lf %lf %lf\n", p->t, p->b, p->l) < 0) return 1;
    return Mat_Write(file, &p->mat);
}

// The values are scanned straight into the record, so after a failure it may be partly overwritten
// and should not be used further.
int Plate_Read(FILE *file, Plate_Record *p)
{
    if (!file || !p) return 1;
    int version;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    // The version is tested before anything else is read, since the layout of the following values
    // depends on it.
    if (!Rec_Check_Version(version, _version, 0)) return 1;
    if (std::fscanf(file, "%lf%lf%lf", &p->t, &p->b, &p->l) != 3) return 1;
    const double dimensions[] = {p->t, p->b, p->l};
    if (!Rec_Values_In_Range(dimensions, 3, REC_LIMIT_LENGTH)) return 1;
    return Mat_Read(file, &p->mat);
}

void Plate_Print(const Plate_Record *p, FILE *list, int selection, int with_parameters, const char *index_text)
{
    if (!p || !list || !selection) return;
    if (!index_text) index_text = "";
    const char *sep = ",  ";
    bool first = true;
    // Returns nothing for the first item and the separator for later ones, so the line reads
    // correctly whichever dimensions are selected.
    auto next = [&]() {
        const char *s = first ? "" : sep;
        first = false;
        return s;
    };
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (selection & PLATE_SEL_THICKNESS) OList_Printf(list, "%sDicke t╬\\%s╬r = %.1lf mm"_cp, next(), index_text, p->t);
    if ((selection & PLATE_SEL_ROUND) && (selection & (PLATE_SEL_LENGTH | PLATE_SEL_WIDTH))) {
        OList_Printf(list, "%sDurchmesser î╬\\%s╬r = %.1lf mm"_cp, next(), index_text, p->b);
    } else {
        if (selection & PLATE_SEL_WIDTH) OList_Printf(list, "%sBreite b╬\\%s╬r = %.1lf mm"_cp, next(), index_text, p->b);
        if (selection & PLATE_SEL_LENGTH) OList_Printf(list, "%sLänge l╬\\%s╬r = %.1lf mm"_cp, next(), index_text, p->l);
    }
    // With own values or requested parameters the material starts on a new line; otherwise it
    // continues the line of the dimensions.
    bool own = with_parameters || p->mat.own_values;
    if (selection & PLATE_SEL_MATERIAL) {
        OList_Printf(list, "%s", own ? "\n" : sep);
        Mat_Print_Parameters(&p->mat, list, selection & (PLATE_SEL_BETA_W | PLATE_SEL_E), with_parameters, index_text);
    } else if (!(selection & PLATE_SEL_CONCRETE)) {
        OList_Printf(list, "\n");
    } else {
        if (own)
            OList_Printf(list, "\n%s", Rec_Line_Prefix);
        else
            OList_Printf(list, "%s", sep);
        OList_Printf(list, "Betongüte "_cp);
        Mat_Print_Concrete(&p->mat, list, with_parameters);
    }
}

double Plate_Shear_Resistance(double fy, double fu, double t, double lv, double lv_net, double gamma_M0,
                              double gamma_M2, FILE *list, int detail, const char *length_symbol)
{
    // A partial factor of 0.01 or less switches its part off and avoids the division. With fy =
    // 235, t = 10, lv = 100 and gamma_M0 = 1.0 this gives 135677 N, or 135.68 kN.
    double V_pl = gamma_M0 > 0.01 ? fy * t * lv / (std::sqrt(3.0) * gamma_M0) : 0.0;
    double V_u = 0.0;
    // The net length counts if it is more than 0.01 mm shorter than the gross one, or if no gross
    // length is given. With fu = 360, lv_net = 80 and gamma_M2 = 1.25 the plate above reaches
    // 133.02 kN, which then governs.
    if (gamma_M2 > 0.01 && (lv < 0.01 || lv_net < lv - 0.01)) V_u = fu * t * lv_net / (std::sqrt(3.0) * gamma_M2);
    bool both = V_pl > 0.01 && V_u > 0.01;
    // The minimum is taken only when both parts exist; otherwise a part switched off with 0 would
    // win and wipe out the other.
    double V = both ? std::fmin(V_pl, V_u) : (V_pl > 0.01 ? V_pl : V_u);
    if (list) {
        char sym[2] = {'h', '\0'};
        if (length_symbol && length_symbol[0] && !length_symbol[1]) sym[0] = length_symbol[0];
        const char *x = Rec_Times_Sign;
        if (!both) OList_Printf(list, "%sSchubtragfähigkeit V╬\\Rd╬r"_cp, Rec_Line_Prefix);
        if (V_pl > 0.01) {
            if (both) OList_Printf(list, "%sV╬\\pl,Rd╬r"_cp, Rec_Line_Prefix);
            OList_Printf(list, " = (A╬\\v╬r%sf╬\\y╬r) / ("_cp, x);
            OList_Printf(list, "3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN"_cp, x, V_pl * 0.001);
            // Areas are worked out in mm² and printed in cm², hence the factor 0.01: 10 mm times
            // 100 mm appears as 10.00 cm².
            if (detail > 1)
                OList_Printf(list, ",  A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm"_cp, sym, x, t * lv * 0.01, sym, lv);
            OList_Printf(list, "\n");
        }
        if (V_u > 0.01) {
            if (both) OList_Printf(list, "%sV╬\\u,Rd╬r"_cp, Rec_Line_Prefix);
            OList_Printf(list, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s└╬\\M2╬r) = %.2lf kN"_cp, x, x, V_u * 0.001);
            if (detail > 1)
                OList_Printf(list, ",  A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm"_cp, sym, x,
                             t * lv_net * 0.01, sym, lv_net);
            OList_Printf(list, "\n");
        }
        if (both) {
            OList_Printf(list, "%sSchubtragfähigkeit V╬\\Rd╬r"_cp, Rec_Line_Prefix);
            if (detail > 0) OList_Printf(list, " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)"_cp);
            OList_Printf(list, " = %.2lf kN\n", V * 0.001);
        }
    }
    return V;
}

double Plate_Tension_Resistance(double fy, double fu, double t, double b, double b_net, double k, int net_with_fy,
                                double gamma_M0, double gamma_M2, FILE *list, int detail)
{
    k = 0.9;   // the net-section factor is fixed
    double N_pl = gamma_M0 > 0.01 ? b * fy * t / gamma_M0 : 0.0;
    // A net width within 0.01 mm of the gross width means no deduction for holes, and a net width
    // of 0 means none was given; in both cases the gross section alone decides.
    bool net_counts = b_net > 0.01 && b_net < b - 0.01;
    double N_net = 0.0;
    // For b = 100, b_net = 78, t = 10, fy = 235, fu = 360, gamma_M0 = 1.0 and gamma_M2 = 1.25 the
    // gross section carries 235.00 kN and the net section 0.9 * 10 * 360 * 78 / 1.25 = 202176 N,
    // so 202.18 kN is returned. With net_with_fy the net section gives 183.30 kN.
    if (net_counts) {
        if (net_with_fy)
            N_net = gamma_M0 > 0.01 ? b_net * fy * t / gamma_M0 : 0.0;
        else if (gamma_M2 > 0.01)
            N_net = k * t * fu * b_net / gamma_M2;
    } else if (gamma_M0 <= 0.01) {
        // Without a net section and without a usable gamma_M0 there is nothing to compute, so the
        // function leaves before it prints.
        return 0.0;
    }
    double N;
    if (N_net > 0.01 && N_pl > 0.01)
        N = std::fmin(N_net, N_pl);
    else if (N_net > 0.01)
        N = N_net;
    else
        N = N_pl;
    if (!list) return N;
    const char *x = Rec_Times_Sign;
    auto print_net_line = [&]() {
        if (net_with_fy)
            OList_Printf(list, "N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp, x, N_net * 0.001);
        else
            OList_Printf(list, "N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp, x, x, N_net * 0.001);
    };
    auto print_a_net = [&]() {
        OList_Printf(list, ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm"_cp, x, b_net * t * 0.01,
                     b_net);
    };
    // The listing follows the parts that exist. In each branch, detail 0 or less prints the result
    // alone, 1 adds the formulas and 2 the areas and widths behind them.
    if (N_net > 0.01 && N_pl > 0.01) {
        if (detail <= 0) {
            OList_Printf(list, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, Rec_Line_Prefix);
            OList_Printf(list, " = %.2lf kN\n", N * 0.001);
            return N;
        }
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp, x, N_pl * 0.001);
        if (detail >= 2) {
            OList_Printf(list, ",  ");
            OList_Printf(list, "A = b%st = %.2lf cm²,  b = %.1lf mm"_cp, x, b * t * 0.01, b);
        }
        OList_Printf(list, "\n");
        OList_Printf(list, "%s", Rec_Line_Prefix);
        print_net_line();
        if (detail >= 2) {
            if (!net_with_fy) OList_Printf(list, ",  k = %.2lf", k);
            print_a_net();
        }
        OList_Printf(list, "\n");
        OList_Printf(list, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, Rec_Line_Prefix);
        OList_Printf(list, " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)"_cp);
        OList_Printf(list, " = %.2lf kN\n", N * 0.001);
    } else if (N_net > 0.01) {
        OList_Printf(list, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, Rec_Line_Prefix);
        if (detail <= 0) {
            OList_Printf(list, " = %.2lf kN", N * 0.001);
        } else {
            if (net_with_fy)
                OList_Printf(list, " = N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r"_cp, x);
            else
                OList_Printf(list, " = N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / └╬\\M2╬r"_cp, x, x);
            OList_Printf(list, " = %.2lf kN", N * 0.001);
            if (detail >= 2) {
                if (!net_with_fy) OList_Printf(list, ",  k = %.2lf", k);
                print_a_net();
                if (!net_with_fy) OList_Printf(list, ",  └╬\\M2╬r = %.2lf"_cp, gamma_M2);
            }
        }
        OList_Printf(list, "\n");
    } else if (N_pl > 0.01) {
        OList_Printf(list, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, Rec_Line_Prefix);
        if (detail <= 0) {
            OList_Printf(list, " = %.2lf kN", N * 0.001);
        } else {
            OList_Printf(list, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r"_cp, x);
            OList_Printf(list, " = %.2lf kN", N * 0.001);
            if (detail >= 2) OList_Printf(list, ",  A = b%st = %.2lf cm²,  b = %.1lf mm"_cp, x, b * t * 0.01, b);
        }
        OList_Printf(list, "\n");
    }
    return N;
}

double Plate_Torsion_Resistance(double fy, double t, double h, double gamma_M0, FILE *list, int detail)
{
    if (gamma_M0 <= 0.01) return 0.0;
    double tau = fy / (std::sqrt(3.0) * gamma_M0);
    // A strength of zero or a negative one ends here with 0 and no list line.
    if (tau <= 0.01) return 0.0;
    double W_t = t * h * h / 6.0;   // mm³
    // With fy = 235, t = 10, h = 120 and gamma_M0 = 1.0, W_t is 24000 mm³ and tau 135.68 N/mm², so
    // M is about 3.256e6 Nmm, printed as 3.256 kNm.
    double M = W_t * tau;           // Nmm
    if (list) {
        OList_Printf(list, "%sSchubtragfähigkeit infolge Torsion M╬\\Rd╬r"_cp, Rec_Line_Prefix);
        OList_Printf(list, " = W╬\\t╬r%sf╬\\y╬r / (3╬/1/2╬r%s└╬\\M0╬r) = %.3lf kNm"_cp, Rec_Times_Sign, Rec_Times_Sign, M * 1e-6);
        if (detail > 1) OList_Printf(list, ",  W╬\\t╬r = %.3lf cm³,  h = %.1lf mm"_cp, W_t * 0.001, h);
        OList_Printf(list, "\n");
    }
    return M;
}
