// The elastic stress check of member sections: tiny forces cleared, the dispatch by origin, type
// and method, the closed formulas of flat and round bars and the general check through the
// engineering library's section check with its report; two small suffix helpers.
#include "stress_checks.h"

#include "olist_para.h"
#include "plastic_methods.h"
#include "plat_cp850.h"
#include "profile_descriptor.h"
#include "profile_geometry.h"
#include "qclass.h"
#include "rec_version.h"
#include "steel_grades.h"
#include "xs_check.h"
#include "num_constants.h"

#include <cmath>
#include <cstring>

namespace {

// Works out the stresses of a member section under its forces and turns them into utilisations, a
// result word and a report in German. Stress_Elastic_Check clears and routes the forces; flat and
// round bars may end in closed_formulas, other cases pass through general_check into
// Stress_Section_Check, which calls the engineering library. Both routes round utilisations with
// Rec_Snap_Utilisation and write the outputs before the report proper, so a null list still yields
// numbers. The library works in cm and kN, hence the factors 10 and 0.01 in the report blocks. Tab
// stops are state shared by the list functions, so each block sets its own and clears them at its
// end.
double clear_below(double v, double limit) { return std::fabs(v) < limit ? 0.0 : v; }


// Lets a caller pass null for an output it does not want; every output of both routes is written
// through here.
void put(double *out, double v) {
    if (out) *out = v;
}

// "  <sign>  1  <verdict>╬r": the utilisation against 1.
void write_against_one(FILE *list, double u) {
    OList_Printf(list, "  %s  1  %s\xCEr", OList_Compare_Sign(static_cast<float>(u), 1.0f), Rec_Verdict_Utilisation(u));
}

// The class condition c/t against the limit of the class the method needs: red above 1, but no
// utilisation of the section, so that no failure log takes its ratio for one.
void write_condition_against_one(FILE *list, double u_ct) {
    OList_Printf(list, "  %s  1  %s\xCEr", OList_Compare_Sign(static_cast<float>(u_ct), 1.0f),
                 u_ct <= 1.0 ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok());
}

// The force items of a heading: a separator before each item after the first; after the items
// that fit a line the line breaks, either "\n<prefix>  " with an empty separator (closed formulas)
// or "\n" with the tab markup as the next separator (general check).
struct Items {
    FILE *list;
    int per_line;
    bool tabbed;
    // Counts the items on the current line, not the total, so it goes back to 0 at each break.
    int on_line = 0;
    const char *sep = "";
    template <class... A> void add(const char *fmt, A... args) {
        // The break comes just before the item that no longer fits, so a line that is exactly full
        // leaves no empty line behind it. With four per line the fifth item breaks, resets the
        // count to 0 and then stands as item 1 of the new line.
        if (on_line == per_line) {
            if (tabbed) {
                OList_Printf(list, "\n");
                sep = "\xCEt";
            } else {
                OList_Printf(list, "\n%s  ", Rec_Line_Prefix);
                sep = "";
            }
            on_line = 0;
        }
        // The separator is passed as the first argument, so every format given to add must begin
        // with a %s for it.
        OList_Printf(list, fmt, sep, args...);
        sep = ", ";
        ++on_line;
    }
};

bool is_flat_or_round_or_tube(int type) {
    return type == PROFILE_FLAT || type == PROFILE_ROUND || type == PROFILE_TUBE;
}

// The notice that warping torsion is not taken into account for tubes and solid bars; drops T_w
// and B.
void warping_notice(int type, double *T_w, double *B, FILE *list, int level) {
    if (!is_flat_or_round_or_tube(type)) return;
    if (!(std::fabs(*T_w) > 0.0001 || std::fabs(*B) > 0.000001)) return;
    // Only the notice depends on the list and the level. The two values are dropped in any case,
    // so the numbers are the same with and without a report.
    if (list && level >= 1) {
        const char *text =
            type == PROFILE_TUBE
                ? "%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp
            : type == PROFILE_FLAT
                ? "%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp
                : "%sRundstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp;
        OList_Printf(list, text, Rec_Line_Prefix);
    }
    *T_w = 0;
    *B = 0;
}

// Kept in the caller's units, kN, kNm and kNm²; each formula converts where it needs N and mm.
// closed_formulas takes it by value because it overwrites components for the report.
struct Forces {
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
};

// The caller's pointers, bundled so that they travel through the dispatch unchanged; each may be
// null.
struct Outputs {
    double *U, *U_sigma, *U_ct, *sigma_max, *sigma_min, *tau, *sigma_v, *extra;
};

// Flat and round bars by closed formulas (mode 0). The comparison stress combines the largest
// normal stress with the shear stress, sqrt(sigma^2 + 3 tau^2): on a round bar bending and torsion
// peak together at the surface, so the larger of the two alone would be unconservative.
int closed_formulas(const Profile_Record *sec, double gamma_m0, int switch_a, int switch_b, int verify, Forces f,
                    const Outputs &o, FILE *list, int level) {
    // Decides the shear factor, the torsion modulus and how the two bending moments combine; what
    // follows the branch is common to both shapes.
    const bool round = sec->type == PROFILE_ROUND;
    const double f_yd = Mat_Design_Value(sec->mat.fy, gamma_m0);
    const double A = sec->A;
    // For a round bar h is the diameter and b is not used; for a flat bar h belongs to bending
    // about y and b to bending about z.
    const double h = sec->h, b = sec->t_w;
    // The factor 1000 turns kN into N: 100 kN on 1000 mm² give 100 N/mm². A zero area gives no
    // stress instead of a division by zero.
    const double sigma_n = A > 0 ? 1000 * f.N / A : 0;
    double sigma_m = 0, tau = 0, w_t = 0;
    const double v = std::sqrt(f.V_y * f.V_y + f.V_z * f.V_z);
    if (round) {
        // Every axis through the centre of a circle is a principal axis, so the moments add as
        // vectors: 3 and 4 kNm act like a single moment of 5 kNm.
        const double m = std::sqrt(f.M_y * f.M_y + f.M_z * f.M_z);
        if (sec->I_y > 0) sigma_m = 1e6 * m / sec->I_y * h / 2;
        // The peak shear stress in a solid circle is 4/3 of the mean, and 1000 converts kN to N:
        // 30 kN on 1000 mm² give 40 N/mm².
        if (A > 0) tau = 1333.33 * v / A;
        // The torsion modulus of a solid circle, pi/2 times the radius cubed; a diameter of 20 mm
        // gives about 1571 mm³.
        w_t = kPi / 2 * std::pow(h / 2, 3);
        // the report shows the resultants in place of M_y and V_z
        f.M_y = m, f.M_z = 0;
        f.V_z = v, f.V_y = 0;
    } else {
        // The magnitudes of both bending stresses are added because one corner of a rectangle
        // always receives both peaks with the same sign.
        if (sec->I_y > 0) sigma_m += 1e6 * std::fabs(f.M_y) / sec->I_y * h / 2;
        if (sec->I_z > 0) sigma_m += 1e6 * std::fabs(f.M_z) / sec->I_z * b / 2;
        // The peak shear stress in a rectangle is 1.5 times the mean; it is applied to the
        // resultant of both shear forces.
        if (A > 0) tau = 1500 * v / A;
        // Called for the torsion modulus that it stores in w_t; the returned value is not needed
        // here.
        Profile_Rect_Torsion_Constant(b, h, &w_t);
    }
    // Torsion is added by magnitude to the shear from the forces, as if both peaks met at one
    // point. A vanishing modulus leaves torsion out rather than dividing by it.
    if (w_t > 0.001) tau += std::fabs(1e6 * f.T_t) / w_t;
    // sigma_m is never negative, so s_max is the upper bound. With sigma_n = -100 and sigma_m = 50
    // the bounds are -50 and -150, and the comparison stress uses 150.
    const double s_max = sigma_n + sigma_m, s_min = sigma_n - sigma_m;
    const double s_abs = std::fmax(std::fabs(s_max), std::fabs(s_min));
    // For a normal stress of 150 and a shear stress of 40 N/mm² this gives the root of 22500 +
    // 4800, about 165.2 N/mm².
    const double s_v = std::sqrt(s_abs * s_abs + 3 * tau * tau);

    double u_ct = 0;
    // The class check runs only when its result is wanted. It gets a copy of the record because it
    // takes a non-const pointer, and the forces in N and Nmm with the opposite sign. For a round
    // bar M_y already holds the resultant moment.
    if (o.U_ct) {
        Profile_Record copy = *sec;
        QClass_Section_Class(&copy, -1000 * f.N, -1e6 * f.M_y, -1e6 * f.M_z, gamma_m0, switch_a, switch_b, nullptr,
                             nullptr, nullptr, 3, &u_ct, list, level, "");
    }
    double u = f_yd > 0 ? s_v / f_yd : 0;
    // Snapped before the outputs are written, so the caller's value and the printed value are the
    // same number.
    u = Rec_Snap_Utilisation(u);
    u_ct = Rec_Snap_Utilisation(u_ct);

    // The governing value is the larger of the stress and c/t utilisations and never falls below
    // zero.
    put(o.U, std::fmax(u, std::fmax(0.0, u_ct)));
    put(o.U_sigma, u);
    put(o.U_ct, u_ct);
    put(o.sigma_max, s_max);
    put(o.sigma_min, s_min);
    put(o.tau, tau);
    put(o.sigma_v, s_v);
    put(o.extra, 0);
    if (!list) return STRESS_CHECKED;

    if (level >= 1) {
        OList_Printf(list, "%s%s%s", Rec_Line_Prefix, "elastischer Spannungsnachweis", " für  "_cp);
        // A round bar shows resultants, which belong to no axis, so the axis letters stay empty.
        const char *axis_y = round ? "" : "y", *axis_z = round ? "" : "z";
        Items items{list, 4, false};
        if (std::fabs(f.N) > 0.001) items.add("%sN\xCE\\Ed\xCEr = %.2lf kN", f.N);
        if (std::fabs(f.M_y) > 0.001) items.add("%sM\xCE\\%s,Ed\xCEr = %.2lf kNm", axis_y, f.M_y);
        if (std::fabs(f.V_z) > 0.001) items.add("%sV\xCE\\%s,Ed\xCEr = %.2lf kN", axis_z, f.V_z);
        if (std::fabs(f.M_z) > 0.001) items.add("%sM\xCE\\%s,Ed\xCEr = %.2lf kNm", axis_z, f.M_z);
        if (std::fabs(f.V_y) > 0.001) items.add("%sV\xCE\\%s,Ed\xCEr = %.2lf kN", axis_y, f.V_y);
        if (std::fabs(f.T_t) > 0.001) items.add("%sT\xCE\\t,Ed\xCEr = %.2lf kNm", f.T_t);
        OList_Printf(list, "\n");
    }
    if (level >= 2) {
        OList_Printf(list, "%selastische Spannungen: ", Rec_Line_Prefix);
        OList_Printf(list, "min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  max ╠╬\\v╬r = %.2lf N/mm²\n"_cp,
                     s_min, s_max, tau, s_v);
        if (verify)
            OList_Printf(list, "%szul. Vergleichsspannung: ╠╬\\v,Rd╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix, f_yd);
    }
    const double pos = 8.0;
    // The stop stays in force for later output until OList_Clear_Tabs at the end, so no return may
    // be added between the two.
    OList_Set_Tabs(2, nullptr, &pos, 1);
    if (level >= 1)
        OList_Printf(list, "%sNachweis: \xCEt", Rec_Line_Prefix);
    else
        OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Printf(list, "╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1  %s\n"_cp, s_v,
                 OList_Compare_Sign(static_cast<float>(s_v), static_cast<float>(f_yd)), f_yd,
                 level >= 2 ? "╬\\╠v╬r"_cp : "", u, OList_Compare_Sign(static_cast<float>(u), 1.0f),
                 Rec_Verdict_Utilisation(u));
    // Printed only when both utilisations count; otherwise the line above already shows the stress
    // utilisation on its own.
    if (u > 0.001 && u_ct > 0.001) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level >= 1) OList_Printf(list, "%s", "Ausnutzungen: Tragfähigkeit "_cp);
        OList_Printf(list, "U╬\\╠╬r = %.3lf"_cp, u);
        write_against_one(list, u);
        OList_Printf(list, ",  ");
        if (level >= 1) OList_Printf(list, "%s", "c/t-Verhältnis "_cp);
        OList_Printf(list, "U\xCE\\c/t\xCEr = %.3lf", u_ct);
        write_condition_against_one(list, u_ct);
        OList_Printf(list, "\n");
    }
    OList_Clear_Tabs();
    return STRESS_CHECKED;
}

// The general check: the section's descriptor, the grade's yield strength against the material's,
// then the section check.
int general_check(const Profile_Record *sec, double gamma_m0, int switch_a, int switch_b, int verify, int mode,
                  int model, const Forces &f, const Outputs &o, FILE *list, int level) {
    // The model argument is passed straight to the descriptor builder: the dispatch gives 1 for
    // the ordinary elastic route and 0 for plastic and negative modes. Without a descriptor the
    // result word is 0 and no output has been written.
    const Section_Descriptor *d = Profile_To_Descriptor(sec, model);
    if (!d) return 0;
    // Yield strength falls with thickness, so the grade is looked up for the thickest part of the
    // section. A difference above 1 N/mm² from the stored value ends the check before any output
    // is written.
    const double f_y = Grade_Yield_Strength(Profile_Grade_Id(&sec->mat), Profile_Max_Thickness(sec));
    if (std::fabs(f_y - sec->mat.fy) > 1) return STRESS_GRADE_MISMATCH;
    const int options[10] = {mode, switch_a, switch_b, 1, 0, 0, 0, 0, 1, 1};
    return Stress_Section_Check(d, options, verify, gamma_m0, sec->type == PROFILE_TUBE, f.N, f.M_y, f.M_z, f.V_y,
                                f.V_z, f.T_t, f.T_w, f.B, o.U, o.U_sigma, o.U_ct, o.sigma_max, o.sigma_min, o.tau,
                                o.sigma_v, o.extra, list, level);
}

// The text must hold two %s, first the line prefix and then the red marks. The result 0 lacks
// STRESS_CHECKED, and the caller's outputs stay as they were.
int refuse(FILE *list, int level, const char *text) {
    if (list && level >= 1) OList_Printf(list, text, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
    return 0;
}

// An option entry of the section values: the integer code in both halves, as a float.
float option_entry(int c) { return static_cast<float>(static_cast<double>(c) * 65536 + c) + 0.1f; }

const char *const kPointLine =
    "bei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = %.2lf N/mm²\n"_cp;

// The factor 10 turns cm into mm and kN/cm² into N/mm². tau_sign is -1 for the negative shear
// extreme, so that a stored -4.2 is printed as 42.00.
void point_line(FILE *list, const char *head, const XsCheck_Stress_Point &pt, double tau_sign) {
    OList_Printf(list, "%s%s", Rec_Line_Prefix, head);
    OList_Printf(list, kPointLine, 10 * pt.y, 10 * pt.z, 10 * pt.sigma, tau_sign * 10 * pt.tau, 10 * pt.sigma_v);
}

// "...: U = x  <sign>  1  <verdict>" of a stress line at the tab.
void stress_line(FILE *list, const char *fmt, double e, double r, const char *index, double u) {
    // The format is chosen at run time, so each one must take stress, sign, resistance, index,
    // utilisation, sign and verdict in exactly this order.
    OList_Printf(list, fmt, e, OList_Compare_Sign(static_cast<float>(e), static_cast<float>(r)), r, index, u,
                 OList_Compare_Sign(static_cast<float>(u), 1.0f), Rec_Verdict_Utilisation(u));
}

void elastic_blocks(FILE *list, int level, const XsCheck_Result_Record &rec, int kind) {
    // Names the points of the library's record by position: lowest and highest normal stress,
    // negative and positive shear extreme, and the largest comparison stress. The positions must
    // match the order in which the library fills them.
    const XsCheck_Stress_Point &lo = rec.points[0], &hi = rec.points[1], &tau_neg = rec.points[3],
                               &tau_pos = rec.points[4], &sv = rec.points[6];
    if (level >= 2) {
        OList_Printf(list, "%selastische Spannungen: ", Rec_Line_Prefix);
        OList_Printf(list, "max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²"_cp,
                     10 * std::fmax(std::fabs(lo.sigma), std::fabs(hi.sigma)),
                     10 * std::fmax(std::fabs(tau_pos.tau), std::fabs(tau_neg.tau)));
        OList_Printf(list, ",  max ╠╬\\v╬r = %.2lf N/mm²\n"_cp, 10 * sv.sigma_v);
    }
    {
        // The surrounding braces end the life of the indent object before the lines on permissible
        // stresses begin.
        const OList_Indent in(list);
        const double tabs[2] = {9.0, 35.0};
        OList_Set_Tabs(2, nullptr, tabs, 2);
        if (level >= 2 && kind != 1 && kind != 10) {
            if (std::fabs(hi.sigma) > 0.001) point_line(list, "max ╠╬\\x╬r ╬t"_cp, hi, 1);
            if (std::fabs(lo.sigma) > 0.001) point_line(list, "min ╠╬\\x╬r ╬t"_cp, lo, 1);
            // The shear extreme with the larger magnitude is the one shown with its location; -1
            // turns the negative one into a magnitude.
            const double tp = std::fabs(tau_pos.tau), tn = std::fabs(tau_neg.tau);
            if (tp > tn && tp > 0.001) point_line(list, "max Í ╬t"_cp, tau_pos, 1);
            if (tn > tp && tn > 0.001) point_line(list, "max Í ╬t"_cp, tau_neg, -1);
            point_line(list, "max ╠╬\\v╬r ╬t"_cp, sv, 1);
        }
    }
    const double f_yd = 10 * rec.f_yd, tau_rd = 10 * rec.tau_rd, sv_rd = 10 * rec.sigma_v_rd;
    if (level >= 2) {
        OList_Printf(list, "%szul. ", Rec_Line_Prefix);
        // A stress type is named, and its limit given, only if its utilisation counts; the
        // comparison stress is always listed.
        if (rec.u_sigma > 0.001) OList_Printf(list, "Normal-, ");
        if (rec.u_tau > 0.001) OList_Printf(list, "Schub-, ");
        OList_Printf(list, "Vergleichsspannung: ");
        if (rec.u_sigma > 0.001) OList_Printf(list, "╠╬\\x,Rd╬r = %.1lf N/mm²,  "_cp, f_yd);
        if (rec.u_tau > 0.001) OList_Printf(list, "Í╬\\Rd╬r = %.1lf N/mm²,  "_cp, tau_rd);
        OList_Printf(list, "╠╬\\v,Rd╬r = %.1lf N/mm²\n"_cp, sv_rd);
    }
    const double pos = 8.0;
    OList_Set_Tabs(2, nullptr, &pos, 1);
    OList_Printf(list, "%sNachweis: ", Rec_Line_Prefix);
    // Remembers whether a separate normal or shear line was printed. Below level 2 it stays false,
    // so the comparison stress then stands alone, without the index v and without a total line.
    bool before = false;
    if (level >= 2) {
        if (rec.u_sigma > 0.001) {
            const double s = 10 * std::fmax(std::fabs(lo.sigma), std::fabs(hi.sigma));
            stress_line(list, "╬tmax |╠╬\\x╬r| = %.2lf N/mm²  %s  ╠╬\\x,Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r%s = %.3lf  %s  1  %s\n"_cp,
                        s, f_yd, "", rec.u_sigma);
            before = true;
        }
        if (rec.u_tau > 0.001) {
            const double t = 10 * std::fmax(std::fabs(tau_pos.tau), std::fabs(tau_neg.tau));
            stress_line(list, "╬tmax Í = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r%s = %.3lf  %s  1  %s\n"_cp, t,
                        tau_rd, "", rec.u_tau);
            before = true;
        }
    }
    stress_line(list, "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U╬\\╠%s╬r = %.3lf  %s  1  %s\n"_cp,
                10 * sv.sigma_v, sv_rd, before ? "v" : "", rec.u_v);
    // A total is worth a line only if single utilisations stand above it; it shows the record's
    // combined value u_el.
    if (before) {
        OList_Printf(list, "╬tGesamt: U╬\\╠╬r = %.3lf  %s  1  %s\n"_cp, rec.u_el,
                     OList_Compare_Sign(static_cast<float>(rec.u_el), 1.0f), Rec_Verdict_Utilisation(rec.u_el));
    }
    OList_Clear_Tabs();
}

// The flange lines of the partial-internal-forces method (top: 'O', bottom: 'U').
void flange_line(FILE *list, int level, char c, double v, double t_p, double m_s, double n_max, double n_min,
                 double u_tau, double u_sig, double factor, double tau_rd, double s_rd) {
    // A flange without any force, moment or limit force gets no line at all.
    if (!(std::fabs(v) > 0.001 || std::fabs(t_p) > 0.001 || std::fabs(m_s) > 0.001 || std::fabs(n_max) > 0.001 ||
          std::fabs(n_min) > 0.001))
        return;
    (void)level;
    OList_Printf(list, c == 'O' ? "%sObergurt: \xCEt" : "%sUntergurt: \xCEt", Rec_Line_Prefix);
    bool before = false;
    if (std::fabs(v) > 0.001) {
        OList_Printf(list, "Querkraft V\xCE\\%c\xCEr = %.2lf kN", c, v);
        before = true;
    }
    if (std::fabs(t_p) > 0.001) {
        OList_Printf(list, "%sTorsion T\xCE\\p%c\xCEr = %.2lf kNm", before ? ", " : "", c, t_p);
        before = true;
    }
    if (u_tau > 0.001) {
        // The stress is recovered from its utilisation: 0.5 at a resistance of 135 N/mm² prints as
        // 67.50 N/mm².
        OList_Printf(list, "%sSchubspg. Í╬\\%c╬r = %.2lf N/mm²"_cp, before ? ", " : "", c, u_tau * tau_rd);
        OList_Printf(list, "  ê  U╬\\Í,%c╬r = %.3lf"_cp, c, u_tau);
        before = true;
    }
    if (std::fabs(m_s) > 0.001) {
        // Starts a continuation line with prefix and tab, so that its text lines up under the
        // first one.
        if (before) OList_Printf(list, "\n%s \xCEt", Rec_Line_Prefix);
        OList_Printf(list, "Gurtbiegung M╬\\╠,%c╬r = %.2lf kNm"_cp, c, m_s);
        OList_Printf(list, ", ");
        // A flange moment without a bending utilisation is reported in red as having no further
        // capacity, not as a stress of zero.
        if (u_sig > 0.001) {
            // factor scales the resistance before the utilisation is applied: 0.9 times 0.5 times
            // 235 prints as 105.75 N/mm².
            OList_Printf(list, "Biegespannung ╠╬\\%c╬r = %.2lf N/mm²"_cp, c, factor * u_sig * s_rd);
            OList_Printf(list, "  ê  U╬\\╠,%c╬r = %.3lf"_cp, c, u_sig);
        } else {
            OList_Printf(list, "keine weitere Lastaufnahme möglich %s"_cp, Rec_Verdict_Red_Marks());
        }
        before = true;
    }
    if (std::fabs(n_max) > 0.001 || std::fabs(n_min) > 0.001) {
        if (before) OList_Printf(list, "\n%s \xCEt", Rec_Line_Prefix);
        OList_Printf(list, "Grenznormalkräfte N╬\\max,%c╬r = %.2lf kN, N╬\\min,%c╬r = %.2lf kN"_cp, c, n_max, c, n_min);
    }
    OList_Printf(list, "\n");
}

void partial_forces_blocks(FILE *list, int level, const XsCheck_Result_Record &rec) {
    const Tsv_Result &t = rec.tsv;
    // kN/cm² to N/mm². The moments below are multiplied by 0.01, kNcm to kNm, so 2500 prints as
    // 25.00.
    const double s_rd = 10 * t.f, tau_rd = 10 * t.tau_r;
    const double pos = 10.0;
    OList_Set_Tabs(2, nullptr, &pos, 1);
    // The split into flanges and web needs level 2; main bending and the total also appear at
    // level 1.
    if (level >= 2) {
        OList_Printf(list, "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf N/mm²\n"_cp,
                     Rec_Line_Prefix, s_rd, tau_rd);
        flange_line(list, level, 'O', t.v_o, 0.01 * t.mxp_o, 0.01 * t.msa_o, t.no_max, t.no_min, t.u_tau_o,
                    t.u_ms_o, t.rho_o, tau_rd, s_rd);
        flange_line(list, level, 'U', t.v_u, 0.01 * t.mxp_u, 0.01 * t.msa_u, t.nu_max, t.nu_min, t.u_tau_u,
                    t.u_ms_u, t.rho_u, tau_rd, s_rd);
        const double tps = 0.01 * t.mxp_s;
        // The web follows the pattern of flange_line but has no bending part of its own, so it is
        // written out here.
        if (std::fabs(t.v_s) > 0.001 || std::fabs(tps) > 0.001 || std::fabs(t.ns_max) > 0.001 ||
            std::fabs(t.ns_min) > 0.001) {
            OList_Printf(list, "%sSteg: \xCEt", Rec_Line_Prefix);
            bool before = false;
            if (std::fabs(t.v_s) > 0.001) {
                OList_Printf(list, "Querkraft V\xCE\\S\xCEr = %.2lf kN", t.v_s);
                before = true;
            }
            if (std::fabs(tps) > 0.001) {
                OList_Printf(list, "%sTorsion T\xCE\\pS\xCEr = %.2lf kNm", before ? ", " : "", tps);
                before = true;
            }
            if (t.u_tau_s > 0.001) {
                OList_Printf(list, "%sSchubspg. Í╬\\S╬r = %.2lf N/mm²"_cp, before ? ", " : "", t.u_tau_s * tau_rd);
                OList_Printf(list, "  ê  U╬\\Í,S╬r = %.3lf"_cp, t.u_tau_s);
                before = true;
            }
            if (std::fabs(t.ns_max) > 0.001 || std::fabs(t.ns_min) > 0.001) {
                if (before) OList_Printf(list, "\n%s \xCEt", Rec_Line_Prefix);
                OList_Printf(list, "Grenznormalkräfte N╬\\max,S╬r = %.2lf kN, N╬\\min,S╬r = %.2lf kN"_cp, t.ns_max,
                             t.ns_min);
            }
            OList_Printf(list, "\n");
        }
    }
    // N and M_y of the whole section, each set against the limits left for it; a part that is
    // practically zero is omitted.
    const double my = 0.01 * t.my_s;
    if (std::fabs(t.n) > 0.001 || std::fabs(my) > 0.001) {
        OList_Printf(list, "%sHauptbieg.: \xCEt", Rec_Line_Prefix);
        if (std::fabs(t.n) > 0.001) {
            OList_Printf(list, "N = %.2lf kN", t.n);
            if (std::fabs(t.n_max) > 0.001 || std::fabs(t.n_min) > 0.001) {
                OList_Printf(list, ", ");
                OList_Printf(list, "Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN"_cp, t.n_max, t.n_min);
                if (t.u_n > 0.001) OList_Printf(list, "  ê  U╬\\N╬r = %.3lf"_cp, t.u_n);
            }
            if (std::fabs(my) > 0.001) OList_Printf(list, "\n \xCEt");
        }
        if (std::fabs(my) > 0.001) {
            OList_Printf(list, "M\xCE\\y\xCEr = %.2lf kNm", my);
            const double mmax = 0.01 * t.ms_max, mmin = 0.01 * t.ms_min;
            OList_Printf(list, ", ");
            // If both limit moments vanish while a moment acts, nothing is left to carry it, and
            // the red remark replaces the utilisation.
            if (std::fabs(mmax) > 0.001 || std::fabs(mmin) > 0.001) {
                OList_Printf(list, "Grenzmomente M\xCE\\y,max\xCEr = %.2lf kNm, M\xCE\\y,min\xCEr = %.2lf kNm", mmax, mmin);
                if (t.u_my > 0.001) OList_Printf(list, "  ê  U╬\\My╬r = %.3lf"_cp, t.u_my);
            } else {
                OList_Printf(list, "keine weitere Lastaufnahme möglich %s"_cp, Rec_Verdict_Red_Marks());
            }
        }
        OList_Printf(list, "\n");
    }
    // Printed in every case, even when all the lines above were skipped. t.u was already snapped
    // in Stress_Section_Check.
    OList_Printf(list, "%sGesamt (ggf. aus Laststeigerung): max U = %.3lf", Rec_Line_Prefix, t.u);
    OList_Printf(list, "  %s  1  %s\n", OList_Compare_Sign(static_cast<float>(t.u), 1.0f),
                 Rec_Verdict_Utilisation(t.u));
    OList_Clear_Tabs();
}

void ct_line(FILE *list, const char *side, double u) {
    OList_Printf(list, "\xCEt%sAusnutzung U\xCE\\c/t\xCEr = %.3lf", side, u);
    write_condition_against_one(list, u);
    OList_Printf(list, "\n");
}

void ct_block(FILE *list, int level, const XsCheck_Result_Record &rec, double one, double two, double total,
              bool circular) {
    // Stress_Section_Check sets these ratios to 0 when the caller passes no U_ct, which suppresses
    // the whole block here.
    if (!(one > 0.01 || two > 0.01)) return;
    const double pos = 10.0;
    OList_Set_Tabs(2, nullptr, &pos, 1);
    if (level == 1) {
        OList_Printf(list, "%sc/t-Verhältnis: "_cp, Rec_Line_Prefix);
    } else {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%sc/t-Verhältnis"_cp, Rec_Line_Prefix);
        // cls counts from zero, so a stored 1 is printed as class 2. This heading ends its line,
        // so the ratios move to a nearer tab stop on lines of their own.
        if ((rec.flags & 0x1000) && rec.cls >= 0) {
            OList_Printf(list, " bzgl. Q-Klasse %d:\n", rec.cls + 1);
            const double two_cm = 2.0;
            OList_Set_Tabs(2, nullptr, &two_cm, 1);
        } else {
            OList_Printf(list, ": ");
        }
    }
    if (one > 0.01) ct_line(list, circular ? "" : "einseitig gestützt: "_cp, one);
    if (two > 0.01) ct_line(list, circular ? "" : "beidseitig gestützt: "_cp, two);
    // A total says something new only when both kinds of plate contribute; level 1 leaves it out.
    if (one > 0.01 && two > 0.01 && level != 1 && total > 0.01) ct_line(list, circular ? "" : "gesamt: ", total);
    OList_Clear_Tabs();
}

// Set by Stress_Set_Suffix_Number and read by Stress_Suffix_Text; it keeps its value between
// calls.
int g_suffix_number = 0;
// "_" and the eleven characters of the smallest int with its terminator
char g_suffix_text[16];

} // namespace

// Stores the number and returns it, so the call can stand inside an expression.
int Stress_Set_Suffix_Number(int n) { return g_suffix_number = n; }

const char *Stress_Suffix_Text(void) {
    // The text is built anew on each call from the number last set, 12 giving "_12". All callers
    // share one buffer, so a text that must outlast the next call has to be copied.
    std::snprintf(g_suffix_text, sizeof g_suffix_text, "_%d", g_suffix_number);
    return g_suffix_text;
}

// Prepares the library's input, prints the heading, runs the check, adjusts and snaps the ratios,
// writes the outputs and then reports. The two returns of 0 come before the outputs are written,
// so callers must test the result word before they read them.
int Stress_Section_Check(const Section_Descriptor *d, const int *options, int verify, double gamma_m0, int circular,
                         double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                         double *U, double *U_sigma, double *U_ct, double *sigma_max, double *sigma_min, double *tau,
                         double *sigma_v, double *extra, FILE *list, int level) {
    if (!d || !options) return 0;
    const int method = options[0];
    Section_Build_Head build{};
    Section_Check_Values values{};
    char name[SECTION_TEXT_SIZE] = "";
    Section_Head head{};
    if (Section_Desc_At(d, 0.5, &build, &values.dims, name)) {
        // Code 2 stands for the elastic method. A plastic method starts from 3, and any other
        // answer of the I-section preparation replaces it.
        int code = 2;
        if (method > 0) {
            code = 3;
            const int tsv = Tsv_Check_I_Section(1, &build, &values.dims, name, 0, &values.plate);
            // the preparation built the section in its own mode; the check builds it anew
            Section_Invalidate_Build();
            if (tsv != 3) code = tsv;
        }
        // Code 3 becomes 3 * 65536 + 3 plus the small offset, about 196611.1.
        values.options[XSCHECK_OPTION_METHOD] = option_entry(code);
        values.options[XSCHECK_OPTION_SLENDERNESS] = option_entry(options[9]);
        // Switch A adds 1, switch B adds 2, and 4 is always set: A alone gives 5, both give 7.
        values.options[XSCHECK_OPTION_ELASTIC] = option_entry((options[1] ? 1 : 0) | (options[2] ? 2 : 0) | 4);
        values.options[XSCHECK_OPTION_ELEMENTS] = option_entry(4096);
        head = Section_Head{2, build.material, build.record, build.profile_class, 0};
    }

    if (list && level >= 1) {
        const double pos = 1.5;
        OList_Set_Tabs(2, nullptr, &pos, 1);
        // The fragments join into whole words: "e" or "p" before "lastische", then "r
        // Spannungsnachweis" when verifying or " Spannungen" when not.
        OList_Printf(list, "%s%slastische%s für  "_cp, Rec_Line_Prefix, method <= 0 ? "e" : "p",
                     verify ? "r Spannungsnachweis" : " Spannungen");
        Items items{list, 4, true};
        if (std::fabs(N) > 0.01) items.add("%sN = %.2lf kN", N);
        if (std::fabs(M_y) > 0.01) items.add("%sM\xCE\\%s\xCEr = %.2lf kNm", "y", M_y);
        if (std::fabs(V_z) > 0.01) items.add("%sV\xCE\\%s\xCEr = %.2lf kN", "z", V_z);
        if (std::fabs(M_z) > 0.01) items.add("%sM\xCE\\%s\xCEr = %.2lf kNm", "z", M_z);
        if (std::fabs(V_y) > 0.01) items.add("%sV\xCE\\%s\xCEr = %.2lf kN", "y", V_y);
        if (std::fabs(T_t) > 0.01) items.add("%sT\xCE\\t\xCEr = %.2lf kNm", T_t);
        if (std::fabs(T_w) > 0.01) items.add("%sT╬\\ð╬r = %.2lf kNm"_cp, T_w);
        if (std::fabs(B) > 0.01) items.add("%sB = %.2lf kNm²"_cp, B);
        OList_Printf(list, "\n");
        OList_Clear_Tabs();
    }

    const XsCheck_Code_Word code_word{{1, 0}};
    XsCheck_Result_Record rec{};
    double s_o = 0, s_u = 0, t_max = 0, s_v = 0, s_gov = 0, m_gr = 0, u_int = 0, u_out = 0, u_x = 0;
    // The library expects the shear forces and T_t before the bending moments, unlike this
    // function. All of them are doubles, so the compiler would not notice a swap.
    const uint32_t flags = XsCheck_Check_Member(&code_word, N, V_y, V_z, T_t, M_y, M_z, T_w, B, &head, name, &values,
                                                gamma_m0, &s_o, &s_u, &t_max, &s_v, &s_gov, &m_gr, &u_int, &u_out,
                                                &u_x, 0, 1, nullptr, nullptr, &rec);
    if (!(flags & STRESS_CHECKED)) {
        if (list && level >= 1) OList_Printf(list, "%sNachweis wurde nicht geführt\n"_cp, Rec_Line_Prefix);
        return 0;
    }
    // The status bits tell which method really ran. If neither the partial-forces bit nor another
    // plastic bit is set, the record holds an elastic result and is treated as one below.
    const uint32_t status = static_cast<uint32_t>(rec.mode_out);
    const bool partial = status & XSCHECK_TSV;
    const bool other_plastic = status & (XSCHECK_INTERACTION | XSCHECK_PLO | XSCHECK_TSV_EX);
    const bool plastic_not_possible = status & 0x31C;
    double one = rec.u_ct_outstand, two = rec.u_ct_internal, total = rec.u_ct_max;
    double u_sig = rec.u, u = rec.u_max;

    // the c/t ratios of sections the descriptor models as boxes of half the wall
    const double d0 = 10 * d->start[0], d1 = 10 * d->start[1], d2 = 10 * d->start[2], d6 = 10 * d->start[6];
    if (!partial && !other_plastic && d->kind == 1 &&
        (std::fabs(2 * d6 - d1) <= 0.001 || std::fabs(2 * d6 - d0) <= 0.001)) {
        // Example: start[6] = 1 and start[1] = 2 give d6 = 10 and d1 = 20; twice d6 equals d1, so
        // a ratio of 0.8 becomes 0.4.
        one /= 2, two /= 2, total /= 2;
    }
    // With d6 = 10, d1 = 50 and d2 = 50 the bound is 54.999, so the outstand ratio is dropped.
    // Comparing as float ignores differences beyond single precision.
    if (d->kind == 9 && static_cast<float>(d2) < static_cast<float>(d6 / 2 + d1 - 0.001)) one = 0;
    // The report blocks read the record and not the local copies, so its utilisations are snapped
    // in place, for whichever method filled it.
    if (!partial && !other_plastic) {
        rec.u_sigma = Rec_Snap_Utilisation(rec.u_sigma);
        rec.u_tau = Rec_Snap_Utilisation(rec.u_tau);
        rec.u_v = Rec_Snap_Utilisation(rec.u_v);
        rec.u_el = Rec_Snap_Utilisation(rec.u_el);
    } else if (partial) {
        for (double *v : {&rec.tsv.u_tau, &rec.tsv.u_tau_o, &rec.tsv.u_tau_u, &rec.tsv.u_tau_s, &rec.tsv.u_ms,
                          &rec.tsv.u_ms_o, &rec.tsv.u_ms_u, &rec.tsv.u_n, &rec.tsv.u_my, &rec.tsv.u})
            *v = Rec_Snap_Utilisation(*v);
    }
    one = Rec_Snap_Utilisation(one), two = Rec_Snap_Utilisation(two), u_sig = Rec_Snap_Utilisation(u_sig), total = Rec_Snap_Utilisation(total), u = Rec_Snap_Utilisation(u);

    // A null pointer also acts as a switch: the ratio it stands for disappears from the report as
    // well as from the outputs.
    if (!U_sigma) u_sig = 0;
    if (!U_ct) one = two = total = 0;
    double s_max = std::fmax(s_o, s_u), s_min = std::fmin(s_o, s_u);
    // With verify 0 the utilisations and stresses go out as zero; the limit moment m_gr keeps its
    // value.
    if (!verify) u = u_sig = total = s_max = s_min = t_max = s_v = 0;
    put(U, u);
    put(U_sigma, u_sig);
    put(U_ct, total);
    put(sigma_max, s_max);
    put(sigma_min, s_min);
    put(tau, t_max);
    put(sigma_v, s_v);
    put(extra, m_gr);

    // bit 0x4000 of the result word is reserved for "plastic check not possible"
    uint32_t result = flags & ~static_cast<uint32_t>(STRESS_PLASTIC_NOT_POSSIBLE);
    // Set from the status bits and only for a plastic method, so an elastic call never returns
    // this bit.
    if (method > 0 && plastic_not_possible) result |= STRESS_PLASTIC_NOT_POSSIBLE;
    if (!list) return static_cast<int>(result);

    if (flags & STRESS_NOT_VERIFIABLE) {
        OList_Printf(list, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", Rec_Line_Prefix,
                     Rec_Verdict_Red_Marks());
        return static_cast<int>(result);
    }
    if (method != 0 && !partial && !other_plastic) {
        OList_Printf(list, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden", Rec_Line_Prefix);
        if (plastic_not_possible) OList_Printf(list, " %s", Rec_Verdict_Red_Marks());
        OList_Printf(list, "\n");
        // If the library reports the plastic check as impossible, the code goes on and the elastic
        // result is reported below; otherwise the report ends here.
        if (!plastic_not_possible) return static_cast<int>(result);
    }
    if (!verify) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (result & STRESS_PLASTIC_NOT_POSSIBLE) {
            if (level >= 1) OList_Printf(list, "plastisches Grenzmoment: ");
            OList_Printf(list, "M\xCE\\pl,N,Q\xCEr = %.2lf kNm\n", m_gr);
        }
        return static_cast<int>(result);
    }
    if (level >= 1) {
        // The other plastic methods have no stress block of their own; for them only the c/t block
        // follows.
        if (partial)
            partial_forces_blocks(list, level, rec);
        else if (!other_plastic)
            elastic_blocks(list, level, rec, d->kind);
        ct_block(list, level, rec, one, two, total, circular != 0);
    } else if (u_sig > 0.001 || total > 0.001) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (u_sig > 0.001) {
            OList_Printf(list, "U╬\\╠╬r = %.3lf"_cp, u_sig);
            write_against_one(list, u_sig);
        }
        // The comma is needed only between two ratios; either may stand alone on the line.
        if (u_sig > 0.001 && total > 0.001) OList_Printf(list, ",  ");
        if (total > 0.001) {
            OList_Printf(list, "U\xCE\\c/t\xCEr = %.3lf", total);
            write_condition_against_one(list, total);
        }
        OList_Printf(list, "\n");
    }
    return static_cast<int>(result);
}

// Chooses the route in a fixed order: zero forces, refusals for plastic modes, the warping notice,
// then general check or closed formulas. A refusal or skipped check returns 0 and leaves the
// outputs untouched.
int Stress_Elastic_Check(const Profile_Record *p, double gamma_m0, int switch_a, int switch_b, int verify, int mode,
                         double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                         double *U, double *U_sigma, double *U_ct, double *sigma_max, double *sigma_min, double *tau,
                         double *sigma_v, double *extra, FILE *list, int level) {
    if (!p) return 0;
    // A shear force of 0.005 kN becomes exactly 0, while a moment of 0.005 kNm is kept, as moments
    // have the finer limit.
    Forces f{clear_below(N, 0.01),     clear_below(M_y, 0.0001), clear_below(M_z, 0.0001),
             clear_below(V_y, 0.01),   clear_below(V_z, 0.01),   clear_below(T_t, 0.0001),
             clear_below(T_w, 0.0001), clear_below(B, 0.000001)};
    const Outputs o{U, U_sigma, U_ct, sigma_max, sigma_min, tau, sigma_v, extra};
    if (verify) {
        bool any = false;
        for (double v : {f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.T_w, f.B})
            if (std::fabs(v) >= 0.001) any = true;
        // Without verification zero forces go on to the calculation; with it they end here as
        // needing no check, marked in purple instead of red.
        if (!any) {
            if (list && level >= 1)
                OList_Printf(list, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp, Rec_Line_Prefix,
                             Rec_Verdict_Purple_Marks());
            return 0;
        }
    }
    // The refusals and notices that depend on the shape apply only to profiles that were not
    // imported.
    const bool imported = p->origin == PROFILE_ORIGIN_IMPORTED;
    const int type = p->type;
    const bool hollow = Profile_Type_Matches(PROFILE_TUBE, type) != 0;
    const char *not_plastic = "%splastischer Nachweis für dieses Profil nicht möglich %s\n"_cp;
    if (mode >= 1 && mode <= 3) {
        if (mode == 1 && imported)
            return refuse(list, level, "%sQV-SECT-Profil: Nachweis nicht möglich %s\n"_cp);
        if (!imported && type == PROFILE_ROUND) return refuse(list, level, not_plastic);
        // Flat bars are refused in modes 1 and 2 but may go on in mode 3; round bars are refused
        // in all three, and hollow sections in mode 1.
        if (!imported && type == PROFILE_FLAT && mode <= 2) return refuse(list, level, not_plastic);
        if (!imported && mode == 1 && hollow) return refuse(list, level, not_plastic);
        if (!imported && ((mode == 3 && type == PROFILE_FLAT) || type == PROFILE_TUBE))
            warping_notice(type, &f.T_w, &f.B, list, level);
        return general_check(p, gamma_m0, switch_a, switch_b, verify, mode, 0, f, o, list, level);
    }
    // Must run before the dispatch, because it sets T_w and B to zero for the general check; the
    // closed formulas do not use either value.
    if (!imported) warping_notice(type, &f.T_w, &f.B, list, level);
    // A negative mode sends flat and round bars through the library too, so this test has to
    // precede the one for the closed formulas.
    if (mode < 0) return general_check(p, gamma_m0, switch_a, switch_b, verify, mode, 0, f, o, list, level);
    if (!imported && (type == PROFILE_FLAT || type == PROFILE_ROUND))
        return closed_formulas(p, gamma_m0, switch_a, switch_b, verify, f, o, list, level);
    return general_check(p, gamma_m0, switch_a, switch_b, verify, mode, 1, f, o, list, level);
}
