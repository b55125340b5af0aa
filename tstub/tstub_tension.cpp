// The tension check of the equivalent T-stub with two bolts per row: lever arm n, plastic moments
// with backing plate, bolt resistances, prying, modes 1 to 3 (or modes 1-2 and 3 without prying),
// the L-stub, the weld between T-stub web and flange, the check against the row forces and the
// closing verdict.
#include "tstub.h"
#include "tstub_tension_steps.h"

#include <algorithm>
#include <cmath>

#include "bolt_check.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "weld_check.h"

namespace {
const char *const X = Rec_Times_Sign;

double gamma_at(const TStub_Record *r, int i, double fallback) {
    return r->safety ? r->safety->gamma[i] : fallback;
}

void shift(double d) { tstub_tension::Shift(d); }

// Closing verdict of the check against the row forces.
void closing_verdict(TStub_Record *r, FILE *list, int level) {
    if (!r->loads_given || !r->tension_flag || !list) return;
    // A negative utilisation is the mark for "not computable" and has to count as failure, since
    // -1 would otherwise pass the test against 1. Bit 0 of the flags covers failures recorded
    // without a usable utilisation.
    const bool failed = r->u_max > 1 || r->u_max < -0.001 || (r->check_flags & 1);
    // At level 0 a passed check stays silent and a failed one gets its line. From level 1 the
    // verdict is printed either way, with the utilisation before it unless that value is near
    // zero, negative or out of printable range.
    if (level <= 0) {
        if (failed) {
            OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s╬B%s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Not_Ensured());
        }
    } else {
        if (r->u_max > 0.001 && r->u_max < 999.999) {
            OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (level == 1)
                OList_Printf(list, "maximale Ausnutzung U╬\\max╬r"_cp);
            else
                OList_Printf(list, "╬Hmaximale Ausnutzung U╬\\max╬r╬H"_cp);
            OList_Printf(list, " = %.3lf  %s  1  %s\n", r->u_max, OList_Compare_Sign(r->u_max, 1),
                         Rec_Verdict_Utilisation(r->u_max));
        }
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬B%s\n"_cp, Rec_Line_Prefix, failed ? Rec_Verdict_Not_Ensured() : Rec_Verdict_Proven());
    }
    Rec_Line_EC3_1_8_Hint_Once(list);
}
}  // namespace

namespace tstub_tension {

// Moves the indent of the derivation's following lines; not a scope: a mode heading steps out and
// in again across the steps, and TStub_Check_Tension sets the indent it found back at its end.
void Shift(double d) { OList_Set_Left_Indent(OList_Get_Left_Indent() + d); }

// Collects the inputs of one check so that the steps share the same numbers. Moments and bolt
// resistances start at zero and are filled by Plastic_Moments and Bolts, so the mode formulas must
// run after both. Lengths are in mm and forces in N; the listing scales to kN and kNm.
Values Start(const TStub_Record *r, FILE *list, int level) {
    Values v{};
    v.l1 = list && level >= 1;
    v.l2 = list && level >= 2;
    // The lever arm comes from m_calc and not from the input field m. Both m_calc and e_min must
    // have been set by an earlier step; left at 0 they fail Lengths_Valid.
    v.m = r->m_calc;
    v.e_min = r->e_min;
    v.s1 = r->leff_1;
    v.s2 = r->leff_2;
    v.t_f = r->flange.t;
    v.opt = r->tension_option;
    v.g0 = gamma_at(r, SAFETY_M0, 1.0);
    v.g2 = gamma_at(r, SAFETY_M2, 1.25);
    v.g7 = gamma_at(r, SAFETY_M7, 1.1);
    // The option swaps strength and partial factor as a pair, together with their symbols for the
    // listing. With fy = 235 and fu = 360 and the fallback factors, the design strength is 235 /
    // 1.0 = 235 or 360 / 1.25 = 288 N/mm².
    v.f = v.opt ? r->flange.mat.fu : r->flange.mat.fy;
    v.g = v.opt ? v.g2 : v.g0;
    v.fs = v.opt ? "f╬\\u╬r"_cp : "f╬\\y╬r"_cp;
    v.gs = v.opt ? "└╬\\M2╬r"_cp : "└╬\\M0╬r"_cp;
    return v;
}

// The lever arm of the prying force is capped at 1.25 m. With m = 32 the cap is 40: e_min = 50
// gives n = 40, e_min = 30 gives n = 30.
double Two_Bolt_Lever_Arm(FILE *list, const Values &v) {
    const double n = std::min(v.e_min, 1.25 * v.m);
    // from level 1: m, n and e of the two-bolt modes, so that F_T,1,Rd and F_T,2,Rd can be worked
    if (v.l1)
        OList_Printf(list, "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, X, n, v.e_min, v.m);
    return n;
}

// Guards the divisions that follow: by m in mode 1, by m + n in mode 2 and by the first effective
// length in the limit elongation length. It has to pass before any of them is evaluated.
bool Lengths_Valid(const Values &v) { return v.s1 >= 0.001 && v.s2 >= 0.001 && v.e_min >= 0.001 && v.m >= 0.001; }

// Fills the moments for modes 1 and 2, each with its own effective length. With a length of 200
// mm, a flange of 15 mm and 235 N/mm², 0.25 x 200 x 225 x 235 = 2643750 Nmm, listed as 2.64 kNm. A
// partial factor of zero or less gives a moment of 0 instead of a division.
void Plastic_Moments(FILE *list, Values &v) {
    const double tf = v.t_f;
    v.Mpl1 = v.g > 0 ? 0.25 * v.s1 * tf * tf * v.f / v.g : 0;
    v.Mpl2 = v.g > 0 ? 0.25 * v.s2 * tf * tf * v.f / v.g : 0;
    if (!v.l1) return;
    if (v.l2) {
        OList_Printf(list, "%saufnehmbare plastische Momente:\n", Rec_Line_Prefix);
        // This step in is still open when the function returns; Bolts takes it back. The two calls
        // belong together in this order, and backing-plate lines printed between them share the
        // indent.
        Shift(0.3);
    }
    const char *unit = "N/mm²"_cp;
    // Lengths less than 0.1 mm apart are listed as one line for modes 1 and 2. This affects the
    // listing alone: the mode formulas still use the two moments separately.
    const bool one = std::fabs(v.s1 - v.s2) < 0.1;
    if (one)
        OList_Printf(list, "%sfür Modus 1+2:  M╬\\pl,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\f╬r╬/2╬r%s%s) / %s = %.2lf kNm"_cp,
                     Rec_Line_Prefix, X, X, X, v.fs, v.gs, v.Mpl1 * 1e-6);
    else
        OList_Printf(list, "%sfür Modus 1:  M╬\\pl,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\f╬r╬/2╬r%s%s) / %s = %.2lf kNm"_cp,
                     Rec_Line_Prefix, X, X, X, v.fs, v.gs, v.Mpl1 * 1e-6);
    if (v.l2) OList_Printf(list, ",  t╬\\f╬r = %.1lf mm,  %s = %.1lf %s,  %s = %.2lf"_cp, tf, v.fs, v.f, unit, v.gs, v.g);
    OList_Printf(list, "\n");
    if (!one)
        OList_Printf(list,
                     "%sfür Modus 2:  M╬\\pl,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\f╬r╬/2╬r%s%s) / %s = %.2lf kNm\n"_cp,
                     Rec_Line_Prefix, X, X, X, v.fs, v.gs, v.Mpl2 * 1e-6);
}

// Computes the resistance of one bolt and of the whole group, and closes the indent that
// Plastic_Moments opened: out for the heading, in for the formulas, out again at the end.
void Bolts(TStub_Record *r, FILE *list, int level, Values &v) {
    if (v.l2) {
        Shift(-0.3);
        OList_Printf(list, "%sBemessungswert der Zugtragfähigkeit:\n"_cp, Rec_Line_Prefix);
        Shift(0.3);
        OList_Printf(list, "%sZugtragfähigkeit einer Schraube:  "_cp, Rec_Line_Prefix);
    }
    v.Ft = Bolt_Tension_Resistance(&r->fastener, v.opt, v.g2, v.g7, v.l1 ? list : nullptr, level);
    if (list) OList_Printf(list, "\n");
    const int nsr = r->bolts_per_row, nb = r->rows;
    // The sum over the group is the mode 3 resistance and also feeds mode 2. One row of two bolts
    // with 90.4 kN each gives 180.8 kN, two such rows give 361.6 kN.
    v.sumFt = nb * nsr * v.Ft;
    if (v.l1) {
        OList_Printf(list, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN"_cp, Rec_Line_Prefix, nsr,
                     X, X, v.sumFt * 0.001);
        if (v.l2) OList_Printf(list, ",  n╬\\b╬r = %d"_cp, nb);
        OList_Printf(list, "\n");
    }
    if (v.l2) Shift(-0.3);
}

void Method_Line(const TStub_Record *r, FILE *list) {
    OList_Printf(list, "%sBerechnung mit dem %sVerfahren\n", Rec_Line_Prefix,
                 r->method == 1 ? "alternativen " : "Standard-");
}

// Prints the title and then starts the formula line with its prefix, so the mode function that
// follows continues on that line. after_formula says that the previous heading left its indent
// open and must step out first; after the last mode the caller closes it.
void Mode_Heading(FILE *list, const Values &v, const char *title, bool after_formula) {
    if (v.l2 && after_formula) Shift(-0.3);
    if (v.l1) OList_Printf(list, "%s%s\n", Rec_Line_Prefix, title);
    if (v.l2) Shift(0.3);
    if (v.l1) OList_Printf(list, "%s", Rec_Line_Prefix);
}

void Mode_One_Tabs(FILE *list, const Values &v) {
    if (!list) return;
    // Runs before the first heading, so the 0.3 which that heading adds at level 2 is counted in
    // advance. Tab positions are measured in steps of 0.3: a resulting indent of 0.6 puts them at
    // 17 and 29.
    const double x = OList_Get_Left_Indent() + (v.l2 ? 0.3 : 0);
    const int units[2] = {2, 2};
    const double pos[2] = {x / 0.3 + 15, x / 0.3 + 27};
    OList_Set_Tabs(2, units, pos, 2);
}

// Mode 1 without a backing plate. With a moment of 2643750 Nmm, m = 32, n = 40 and ew = 7.5 the
// standard method gives 4 x 2643750 / 32 = 330.5 kN and the alternative one 305 x 2643750 / 2020 =
// 399.2 kN. At ew = 0 the second formula reduces to the first.
double Mode_One_Plain(int method, FILE *list, const Values &v, double n, double ew) {
    const double m = v.m;
    if (method == 0) {
        const double F1 = 4 * v.Mpl1 / m;
        if (v.l1) OList_Printf(list, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n"_cp, X, F1 * 0.001);
        return F1;
    }
    const double F1 = (8 * n - 2 * ew) * v.Mpl1 / (2 * m * n - ew * (m + n));
    if (v.l1)
        OList_Printf(list, "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN\n"_cp, X,
                     X, X, X, X, X, F1 * 0.001);
    return F1;
}

// Combines flange yielding with bolt failure, so it needs the group sum from Bolts. With 2643750
// Nmm, n = 40, m = 32 and 180.8 kN the result is (5287500 + 7232000) / 72 = 173.9 kN.
double Mode_Two_Plain(FILE *list, const Values &v, double n) {
    const double F2 = (2 * v.Mpl2 + n * v.sumFt) / (v.m + n);
    if (v.l1)
        OList_Printf(list, "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s▓F╬\\t,Rd╬r) / (m+n) = %.2lf kN\n"_cp, X, X, F2 * 0.001);
    return F2;
}

// Expects the governing resistance in f_t_rd and halves it in place for an L-stub, so it must run
// once per check: 173.9 kN becomes about 86.9 kN. At level 0 the result line is dropped when stop
// is set.
void Finish(TStub_Record *r, FILE *list, int level, int stop, const Values &v, bool l_stub, const char *modes) {
    if (l_stub) {
        r->f_t_rd *= 0.5;
        if (v.l1) OList_Printf(list, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n"_cp, Rec_Line_Prefix);
    }
    if (list && (level != 0 || !stop)) {
        OList_Printf(list, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r"_cp, Rec_Line_Prefix);
        if (v.l1) OList_Printf(list, " = min(%s)", modes);
        OList_Printf(list, " = %.2lf kN\n", r->f_t_rd * 0.001);
    }
}

}  // namespace tstub_tension

// Returns 0 when the check passes and 1 when it fails, cannot be computed or gets a null record.
// The effective lengths, m_calc and e_min must be set beforehand. Control runs from the dimension
// check through resistance and weld to the row forces; results go into the record, where bit 0 of
// check_flags marks a failure.
int TStub_Check_Tension(TStub_Record *r, FILE *list, int level, int stop) {
    if (!r) return 1;
    using namespace tstub_tension;
    const bool l1 = list && level >= 1, l2 = list && level >= 2;
    const double indent0 = OList_Get_Left_Indent();

    r->check_flags = 0;
    r->f_t_rd = r->leff_used = r->flange_weight = r->reserved_result = r->u_max = 0;

    // Marks a result that does not exist: the flag makes the function return 1, and the
    // utilisation of -1 makes closing_verdict report failure without printing a number.
    auto not_computable = [&]() {
        r->check_flags |= 1;
        r->u_max = -1;
    };
    bool computed = false;
    if (TStub_Check_Dimensions(r, list, Rec_Quiet_Mode ? 0 : 1, 1)) {
        // With stop the function leaves here with the results still at the zeros set above and
        // without a verdict line. Otherwise it skips the calculation and lets the closing verdict
        // report the failure.
        if (stop) return 1;
        not_computable();
    } else {
        computed = true;
    }
    // Read after the dimension check, which normalises the bolts per row.
    const int nsr = r->bolts_per_row;
    const int nb = r->rows;
    const double tf = r->flange.t;
    // Without a second part the flange is assumed to be bolted to one of the same thickness: a 15
    // mm flange alone gives 30 mm, with t_2 = 20 it gives 35 mm. The total goes into the bolt
    // elongation length.
    const double t_sum = r->t_2 > 0.1 ? r->t_2 + tf : 2 * tf;
    const double t_x = nsr == 2 && r->backing_plate ? r->t_p : 0;
    const bool l_stub = TStub_Test_Option(r) != 0;

    if (computed) {
        if (l1) {
            if (level == 1)
                OList_Printf(list, "%sGrenzzugkraft des T-Stummelflanschs:\n", Rec_Line_Prefix);
            else
                OList_Printf(list, "%s╬HGrenzzugkraft des T-Stummelflanschs\n"_cp, Rec_Line_Prefix);
            shift(0.3);
        }
        Values v = Start(r, list, level);
        const double m = v.m;
        if (nsr == 4) {
            // The four-bolt models take over from the lever arm on.
            if (TStub_Tension_Four_Bolts(r, list, level, stop, l_stub)) {
                not_computable();
                computed = false;
            }
        } else {
            const double n = Two_Bolt_Lever_Arm(list, v);
            if (!Lengths_Valid(v)) {
                not_computable();
                computed = false;
            } else {
                const double s1 = v.s1;
                Plastic_Moments(list, v);
                const double Mpl1 = v.Mpl1, f = v.f, g = v.g;
                // Backing plate of a column flange: with its own strengths when given, else the flange's.
                double Mbp = 0;
                const bool backing = r->location == TSTUB_LOC_COLUMN_FLANGE && r->backing_plate;
                if (backing) {
                    const double fbp_given = v.opt ? r->f_u_bp : r->f_y_bp;
                    const double fbp = fbp_given > 0.001 ? fbp_given : f;
                    // Same form as the flange moment, with the backing plate's thickness and the
                    // mode 1 length: 200 mm, t_p = 10 and 235 N/mm² give 1175000 Nmm. It enters
                    // mode 1 alone; modes 2 and 3 do not use it.
                    Mbp = g > 0 ? 0.25 * s1 * r->t_p * r->t_p * fbp / g : 0;
                    if (l1) {
                        OList_Printf(
                            list,
                            "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%s%s) / %s = %.2lf kNm"_cp,
                            Rec_Line_Prefix, X, X, X, v.fs, v.gs, Mbp * 1e-6);
                        if (l2) OList_Printf(list, ",  %s = %.1lf %s,  %s = %.2lf"_cp, v.fs, fbp, "N/mm²"_cp, v.gs, g);
                        OList_Printf(list, "\n");
                    }
                }
                Bolts(r, list, level, v);
                const double sumFt = v.sumFt;
                // Prying.
                bool prying = true;
                double Lb = 0, Lb_star = 0;
                if (r->fastener.preloaded) {
                    if (l2) {
                        OList_Printf(list, "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"_cp,
                                     Rec_Line_Prefix);
                        Method_Line(r, list);
                    }
                } else {
                    // The first call computes silently because the value is needed at every level;
                    // the call further down repeats it for the listing at level 2.
                    Lb = Bolt_Elongation_Length(&r->fastener, t_sum + t_x, nullptr, level - 1);
                    // A bolt longer than this limit stretches enough for the flange to lift
                    // without prying. With m = 32, A_s = 245, one row and a length of 200 mm, a 15
                    // mm flange gives 104.7 mm and a 25 mm flange 22.6 mm, so an elongation length
                    // of 50 mm means prying for the first and none for the second.
                    Lb_star = 8.8 * m * m * m * r->fastener.A_s * nb / (s1 * tf * tf * tf);
                    if (l2) {
                        Bolt_Elongation_Length(&r->fastener, t_sum + t_x, list, 2);
                        OList_Printf(
                            list,
                            "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / (▓l╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm"_cp,
                            Rec_Line_Prefix, X, X, X, X, Lb_star);
                        OList_Printf(list, ",  n╬\\b╬r = %d"_cp, nb);
                        OList_Printf(list, "\n");
                    }
                    // Equality within 0.001 counts as prying. An elongation length of practically
                    // zero also ends up here, but the comparison line is then left out because
                    // there is no length to compare.
                    if (Lb < Lb_star + 0.001) {
                        if (Lb > 0.001) {
                            if (l1)
                                OList_Printf(
                                    list,
                                    "%sL╬\\b╬r = %.1lf mm ¾ %.1lf mm = L╬\\b╬r╬/*╬r  ê  Abstützkräfte können auftreten !\n"_cp,
                                    Rec_Line_Prefix, Lb, Lb_star);
                        } else if (l2) {
                            OList_Printf(list, "%sAbstützkräfte treten immer auf !\n"_cp, Rec_Line_Prefix);
                            Method_Line(r, list);
                        }
                    } else {
                        prying = false;
                    }
                }
                if (prying) {
                    // Mode 1.
                    double ew = 0;
                    if (r->method == 1) {
                        ew = r->fastener.d_p / 4;
                        if (l1)
                            OList_Printf(
                                list,
                                "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\p╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.2lf mm\n"_cp,
                                Rec_Line_Prefix, r->fastener.d_p, ew);
                    }
                    Mode_One_Tabs(list, v);
                    Mode_Heading(list, v, "Modus 1: Vollständiges Fließen des T-Stummelflanschs"_cp, false);
                    double F1;
                    if (backing) {
                        if (r->method == 0) {
                            // The backing plate adds two of its moments to the four of the flange.
                            // With 2643750 and 1175000 Nmm and m = 32 this is 12925000 / 32 =
                            // 403.9 kN, against 330.5 kN without the plate.
                            F1 = (4 * Mpl1 + 2 * Mbp) / m;
                            if (l1)
                                OList_Printf(list, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r+2%sM╬\\bp,Rd╬r) / m = %.2lf kN\n"_cp, X, X,
                                             F1 * 0.001);
                        } else {
                            // With ew = 0 this reduces to the standard formula above, which is a
                            // quick check after any change to the terms.
                            F1 = ((8 * n - 2 * ew) * Mpl1 + 4 * n * Mbp) / (2 * m * n - ew * (m + n));
                            if (l1)
                                OList_Printf(list, "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r+4%sn%sM╬\\bp,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN\n"_cp,
                                             X, X, X, X, X, X, X, X, F1 * 0.001);
                        }
                    } else {
                        F1 = Mode_One_Plain(r->method, list, v, n, ew);
                    }
                    // Modes 2 and 3.
                    Mode_Heading(list, v, "Modus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs"_cp, true);
                    const double F2 = Mode_Two_Plain(list, v, n);
                    const double F3 = sumFt;
                    Mode_Heading(list, v, "Modus 3: Schraubenversagen", true);
                    if (l1) OList_Printf(list, "F╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.2lf kN\n"_cp, "", F3 * 0.001);
                    // Closes the indent that the mode 3 heading left open.
                    if (l2) shift(-0.3);
                    r->f_t_rd = F1;
                    // The mode 1 length is stored whichever mode governs, and the weld resistance
                    // further down is worked with it.
                    r->leff_used = s1;
                    r->flange_weight = 0;
                    if (F2 < F1) r->f_t_rd = F2;
                    if (r->f_t_rd > F3) r->f_t_rd = F3;
                    Finish(r, list, level, stop, v, l_stub, "F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r"_cp);
                } else {
                    // Without prying, modes 1 and 2 merge into one formula with half the standard
                    // mode 1 value: 2 x 2643750 / 32 = 165.2 kN. Neither n, the chosen method nor
                    // the backing plate's moment enters here.
                    const double F12 = 2 * Mpl1 / m, F3 = sumFt;
                    if (l1) {
                        if (Lb_star > 0.001)
                            OList_Printf(
                                list, "%sL╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ê  keine Abstützkräfte !\n"_cp,
                                Rec_Line_Prefix, Lb, Lb_star);
                        OList_Printf(
                            list,
                            "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit Schraubenversagen\n"_cp,
                            Rec_Line_Prefix);
                        if (l2) shift(0.3);
                        OList_Printf(list, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n"_cp, Rec_Line_Prefix,
                                     X, F12 * 0.001);
                        if (l2) shift(-0.3);
                        OList_Printf(list, "%sModus 3: Schraubenversagen\n", Rec_Line_Prefix);
                        if (l2) shift(0.3);
                        OList_Printf(list, "%sF╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, F3 * 0.001);
                        if (l2) shift(-0.3);
                    }
                    r->leff_used = s1;
                    r->flange_weight = 0;
                    r->f_t_rd = std::min(F12, F3);
                    Finish(r, list, level, stop, v, l_stub, "F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r"_cp);
                }
            }
        }
        // The weld between T-stub web and flange.
        const double a = r->a_st;
        // The weld is checked when the switch is 0 and a weld thickness is given. It comes after
        // the flange resistance, since it needs the effective length stored there and can only
        // lower the result.
        if (computed && r->tension_switch == 0 && a > 0.1) {
            const double g2 = gamma_at(r, SAFETY_M2, 1.25);
            FILE *wl = l1 ? list : nullptr;
            double Fw;
            const char *formula;
            // Counts the multiplication signs the chosen formula string expects. It must match the
            // number of placeholders in that string, because the print call below passes exactly
            // that many arguments.
            int factors = 3;
            // A weld as thick as the web is treated as a butt weld with a single throat; anything
            // thinner counts as two fillet welds. For a 10 mm web, a = 10 takes this branch and a
            // = 5 one of the next two, chosen by weld_option.
            if (a > r->web_plate.t - 0.001) {
                Fw = WeldChk_Butt_Strength(&r->flange, &r->web_plate, g2, wl, level) * a * r->leff_used;
                formula = " = f╬\\sw,d╬r%sa%sl╬\\eff╬r"_cp;
                factors = 2;
            } else if (r->weld_option == 1) {
                Fw = 2 * WeldChk_Shear_Strength(&r->flange, &r->web_plate, g2, wl, level) * a * r->leff_used;
                formula = " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r"_cp;
            } else {
                Fw = std::sqrt(2.0) * WeldChk_Fillet_Strength_Cond1(&r->flange, &r->web_plate, g2, wl, level) * a *
                     r->leff_used;
                formula = " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r"_cp;
            }
            // Values within 0.01 N are made equal, so rounding noise cannot make the weld appear
            // to govern.
            if (std::fabs(Fw - r->f_t_rd) < 0.01) Fw = r->f_t_rd;
            if (list && (level != 0 || !stop)) {
                OList_Printf(list, "%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r"_cp, Rec_Line_Prefix);
                if (l1) {
                    if (factors == 3)
                        OList_Printf(list, formula, X, X, X);
                    else
                        OList_Printf(list, formula, X, X);
                }
                OList_Printf(list, " = %.2lf kN", Fw * 0.001);
                if (r->f_t_rd <= Fw) {
                    OList_Printf(list, "  (‗ %.2lf kN, nicht maßgebend)\n"_cp, r->f_t_rd * 0.001);
                } else {
                    if (l2) OList_Printf(list, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm"_cp, a, r->leff_used);
                    OList_Printf(
                        list, "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = %.2lf kN"_cp,
                        Rec_Line_Prefix, Fw * 0.001);
                    if (l1) OList_Printf(list, " %s", Rec_Verdict_Purple_Marks());
                    OList_Printf(list, "\n");
                }
            }
            if (Fw < r->f_t_rd) {
                r->f_t_rd = Fw;
                // Set here and not cleared by this function, so the flag also remains from an
                // earlier check until someone resets it.
                Rec_Weld_Governs_Flag = 1;
            }
        }
        OList_Set_Left_Indent(indent0);

        // Check against the row forces.
        if (computed && !r->loads_given) return r->check_flags & 1;
        double sum = 0;
        const int rows = std::clamp(nb, 1, static_cast<int>(TSTUB_MAX_ROWS));
        for (int i = 0; i < rows; ++i) sum += r->f_t_ed[i];
        // The row forces are per bolt, hence the factor: rows with 40 and 30 kN and two bolts each
        // give 2 x 70 = 140 kN. Against a resistance of 173.9 kN the utilisation is 0.805.
        double Ed = nsr * sum, R = r->f_t_rd;
        int k = nsr;
        if (computed && Ed > 0.001) {
            if (r->location == TSTUB_LOC_EXTENSION && nsr == 2 && r->one_bolt_extension) {
                // Load and resistance are halved together, so the utilisation stays the same; the
                // listing then shows the check for a single bolt, with the resistance marked as
                // divided by the bolts per row.
                Ed *= 0.5;
                R *= 0.5;
                k = 1;
            }
            if (l1) {
                OList_Printf(list, "%s╬HNachweis"_cp, Rec_Line_Prefix);
                if (k == 1) OList_Printf(list, " für nur eine Schraube im Überstand"_cp);
                OList_Printf(list, "\n");
                shift(0.3);
            }
            if (R < 0.001) {
                if (list) {
                    if (R < -0.001)
                        OList_Printf(list, "%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n"_cp, Rec_Line_Prefix,
                                     Rec_Verdict_Red_Marks());
                    else
                        OList_Printf(list, "%sF╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, Rec_Line_Prefix,
                                     Rec_Verdict_Purple_Marks());
                }
                // Loads without a resistance are not verified: the T-stub fails.
                not_computable();
            } else {
                double U = Ed / R;
                const char *verdict;
                if (U <= 1) {
                    verdict = Rec_Verdict_Ok();
                } else if (U < 1.001) {
                    // An excess below 0.001 is treated as rounding and set to exactly 1, so that
                    // closing_verdict, which tests for more than 1, agrees: 1.0004 passes as 1.0,
                    // while 1.002 fails.
                    U = 1.0;
                    verdict = Rec_Verdict_Ok();
                } else {
                    verdict = Rec_Verdict_Not_Ok_At(U);
                    r->check_flags |= 1;
                }
                r->u_max = std::max(r->u_max, U);
                if (list) {
                    OList_Printf(list, "%sF╬\\T,Ed╬r = "_cp, Rec_Line_Prefix);
                    if (l1) OList_Printf(list, "%d%s%sF╬\\t,Ed╬r = "_cp, k, X, nb > 1 ? "▓"_cp : "");
                    OList_Printf(list, "%.1lf kN", Ed * 0.001);
                    OList_Printf(list, "  %s  F╬\\T,Rd╬r"_cp, OList_Compare_Sign(Ed, R));
                    if (l1 && k == 1) OList_Printf(list, "/%d", nsr);
                    OList_Printf(list, " = %.2lf kN  ê  Ausnutzung U = %.3lf  %s  1"_cp, R * 0.001, U,
                                 OList_Compare_Sign(U, 1));
                    OList_Printf(list, "  %s\n", verdict);
                }
            }
            if (l1) OList_Set_Left_Indent(indent0);
        }
    }
    closing_verdict(r, list, level);
    // Sets back the caller's indent for the paths that come here without passing the earlier
    // resets.
    OList_Set_Left_Indent(indent0);
    return r->check_flags & 1;
}

// Decides whether a backing plate is large enough to count and returns 1 or 0. It changes no
// record, so the caller has to act on the answer. For b_fc = 300, t_wc = 11 and s = 27 the width
// must reach 144.5 - 27 - 3 = 114.5 mm; a span of 240 with d_0 = 22 needs a length of 262 mm.
int TStub_Backing_Plate_Counts(double b_bp, double l_bp, double b_fc, double t_wc, double s, double span, double d_0,
                               FILE *list, int level) {
    const double b_req = (b_fc - t_wc) / 2 - s - 3;
    const double l_req = span + d_0;
    const bool wide = b_bp >= b_req - 0.001, long_enough = l_bp >= l_req - 0.001;
    const bool counts = wide && long_enough;
    // An ineffective plate is listed at every level because it lowers the resistance; an effective
    // one is mentioned from level 1 on.
    if (!list || (counts && level < 1)) return counts ? 1 : 0;
    OList_Printf(list, "%sFlanschverstärkung:  b╬\\bp╬r = %.1lf mm %s (b╬\\c╬r-t╬\\wc╬r)/2-s-3 = %.1lf mm"_cp,
                 Rec_Line_Prefix, b_bp, wide ? "‗"_cp : "<", b_req);
    if (level >= 2) OList_Printf(list, ",  s = %.1lf mm", s);
    OList_Printf(list, ",  l╬\\bp╬r = %.1lf mm %s ▓p+d╬\\0╬r = %.1lf mm"_cp, l_bp, long_enough ? "‗"_cp : "<", l_req);
    if (counts) {
        OList_Printf(list, "  ê  wirksam\n"_cp);
    } else {
        // One reason is named: if both width and length fall short, the width is reported.
        OList_Printf(list, "  ê  nicht wirksam (%s), M╬\\bp,Rd╬r = 0 %s\n"_cp,
                     !wide ? "reicht nicht bis 3 mm an die Ausrundung"_cp
                           : "reicht nicht über die äußeren Zugreihen hinaus"_cp,
                     Rec_Verdict_Purple_Marks());
    }
    return counts ? 1 : 0;
}
