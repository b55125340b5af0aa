// The joint resistance of welded and flange-cleat sides from one tension force: the tension flange
// or the cleat's bolt row at the column flange, its reduction by the compression zone (as in
// EN 1993-1-8 6.2.7.2(7)), the flange resistances, M_j,Rd, N_j,t,Rd and N_j,c,Rd.
#include "joint_resistance.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "joint_side.h"
#include "num_present.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

#include <algorithm>

namespace {

// Derives the resistances of a side that carries its tension through a single force, and writes
// their derivation to the list. Joint_Flange_Route zeroes the flange sums and builds a
// Flange_Route, which prints the heading and then runs either the welded or the cleat path. Both
// paths take the smallest tension component, store that force unreduced, lower a copy by the
// compression-zone components and multiply the copy by a lever arm for the moment. The axial
// tension resistance uses the unreduced force. The flange sums in the side result are shared
// state: they must be formed before flanges_only, flanges_pressure and axial read them.
const int kWeldedOrder[] = {1, 2, 3, 4, 7, 9, 20};
// Holds the numbers that can govern a cleat side: 3, 4 and 6 from the tension minimum, 1 and 2
// from the reductions. A component added to either step of cleats() has to be added here too,
// since this list is what Joint_Print_Governing gets.
const int kCleatOrder[] = {1, 2, 3, 4, 6};

void space(FILE *list) {
    if (list) OList_Add_Space_Before(0.3);
}

// One candidate of a minimum: taken when computed, present and smaller.
void take_min(const Anschluss_Side_Result &s, int k, double value, double *F, int *governing) {
    // The comparison is strict, so on a tie the candidate offered first stays governing: with
    // components 3 and 4 both at 300 kN, component 3 is named. The order of the calls therefore
    // decides ties.
    if (Joint_Computed(&s, k) && Num_Present_Positive(value) && value < *F) {
        *F = value;
        *governing = k;
    }
}

// Works for one call and owns nothing: c and s are references into the caller's data, so each
// assignment to s lands directly in the side result. An object must not outlive the
// Joint_Resistance_Call it was built from.
struct Flange_Route {
    const Joint_Resistance_Call &c;
    Anschluss_Side_Result &s;
    FILE *l;
    const char *pre = Rec_Line_Prefix;
    bool haunch;

    // haunch only selects whether 20 or 7 is named in the printed notes. The minimum itself looks
    // at both components and takes whichever was computed.
    explicit Flange_Route(const Joint_Resistance_Call &call)
        : c(call), s(*call.s), l(call.list), haunch(call.s->side_model.haunched != 0) {}
    // Gates derivation text only. Results must be stored outside blocks guarded by it, otherwise
    // they would depend on the print settings.
    bool lines() const { return l && c.detail; }

    // A compression-zone component that limits the tension force: X and its symbol.
    struct Limit {
        int k;
        // In newtons, like F; the print lines multiply by 0.001 to show kN.
        double X;
        const char *name;
    };

    // Lowers F to every computed limit that is smaller by more than 0.001 (component 1 only with
    // beta at least 0.001), with the derivation of a welded flange or of a cleat row. A limit that
    // lowers F becomes the only governing component: the tension component or an earlier limit
    // no longer bounds F_Rd and is not named as a possible failure.
    void reduce(const Limit *limits, int count, double *F, unsigned *governing, bool row) {
        // Example with beta = 1 and F = 300 kN: component 1 at 250 kN gives F = 250 and governs,
        // component 2 at 280 kN changes nothing, and component 7 at 200 kN gives F = 200 and
        // replaces component 1 as the only governing bit.
        const double beta = s.components.transform.beta;
        for (int i = 0; i < count; ++i) {
            const Limit &lim = limits[i];
            if (!Joint_Computed(&s, lim.k)) continue;
            // For such a beta the callers put 0 into X instead of dividing by it. That 0 is a
            // placeholder, not a resistance, and must not pull F down to nothing.
            if (lim.k == 1 && beta < 0.001) {
                if (lines() && c.level >= 1)
                    OList_Printf(l, "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n"_cp, pre);
                continue;
            }
            if (!Num_Present_Positive(lim.X)) continue;
            const double X = std::max(0.0, lim.X);
            // Keeps the value from before the reduction, because the printed line compares it with
            // the limit and then shows the new F.
            const double old = *F;
            // The margin of 0.001 N keeps a limit that equals F apart from rounding from taking
            // over as the governing component.
            if (X + 0.001 < *F) {
                *F = X;
                *governing = Joint_Component_Bit(lim.k);
            }
            // The comparison is printed for limits that did not lower F as well, so the list shows
            // each one that was examined.
            if (!(lines() && c.level > 1)) continue;
            if (row) {
                OList_Printf(l, "%s╬tGk %d:╬túF╬\\tr,Rd╬r = %s - ▓F╬\\tr,Rd╬r = %.1lf kN"_cp, pre, lim.k, lim.name, X * 0.001);
                OList_Printf(l, "╬tF╬\\tr,Rd╬r = %.1lf kN  %s  úF╬\\tr,Rd╬r  ê  F╬\\tr,Rd╬r = %.1lf kN\n"_cp, old * 0.001,
                             Rec_Compare_Sign_Le(old, X), *F * 0.001);
            } else {
                OList_Printf(l, "%sGk %d: ", pre, lim.k);
                OList_Printf(l, "╬tF╬\\Rd╬r = %.1lf kN  %s  %s = %.1lf kN  ê  F╬\\Rd╬r = %.1lf kN"_cp, old * 0.001,
                             Rec_Compare_Sign_Le(old, X), lim.name, X * 0.001, *F * 0.001);
                OList_Printf(l, "\n");
            }
        }
    }

    // Step 1: the heading and the lever arm.
    void heading(bool cleats) {
        if (!l) return;
        // Pure compression with no tension component flagged gets its own title and no lever arm
        // line, as no tension force acts at a distance from the compression point.
        if (s.force_kind == 1 && Joint_Tension_Component_Flag == 0) {
            OList_Heading(l, OList_Heading_Level, "%s", "Drucktragfähigkeit"_cp);
            if (c.level >= 1) space(l);
            return;
        }
        // With a lever arm of practically zero, tension yields no moment worth stating, so the
        // title drops the bending part and the line with z is left out.
        if (s.force_kind == 2 && c.z < 0.001) {
            OList_Heading(l, OList_Heading_Level, "%s", "Zugtragfähigkeit"_cp);
            if (c.level >= 1) space(l);
            return;
        }
        const char *title = s.force_kind == 1   ? "Biege-/Drucktragfähigkeit"_cp
                            : s.force_kind == 2 ? "Biege-/Zugtragfähigkeit"_cp
                                                : "Biegetragfähigkeit"_cp;
        OList_Heading(l, OList_Heading_Level, "%s", title);
        if (c.level < 1) return;
        space(l);
        OList_Printf(l, cleats ? "%sAbstand der Schraubenreihe vom Druckpunkt:  z = %.1lf mm\n"_cp
                               : "%sAbstand der Zugkraft vom Druckpunkt:  z = %.1lf mm\n"_cp,
                     pre, c.z);
        space(l);
    }

    // The flange lines of a side without tension resistance.
    void flanges_only(bool cleats) {
        // Only prints. The caller must have formed f_c_rd_lower and f_c_rd_upper beforehand, or
        // the sum shown would be the zeros set at the start of the route.
        if (!(l && c.level >= 1)) return;
        if (c.detail && c.mode0) {
            if (cleats)
                OList_Printf(l, "%smaßgebende Grundkomponenten: 1, 2\n"_cp, pre);
            else if (c.splice)
                OList_Printf(l, "%smaßgebende Grundkomponente: %d\n"_cp, pre, haunch ? 20 : 7);
            else
                OList_Printf(l, "%smaßgebende Grundkomponenten: 1, 2, %d\n"_cp, pre, haunch ? 20 : 7);
        }
        OList_Printf(l, "%s%sTragfähigkeit der Flansche\n"_cp, pre, "╬H"_cp);
        OList_Printf(l, "%s▓F╬\\c,Rd╬/*╬r"_cp, pre);
        OList_Printf(l, " = %.1lf kN\n", (s.f_c_rd_lower + s.f_c_rd_upper) * 0.001);
        space(l);
    }

    // The flange lines after the result (unless both flanges are in tension).
    void flanges_pressure() {
        if (!(l && c.level >= 1) || s.force_kind == 2) return;
        OList_Printf(l, "%s%sTragfähigkeit der Flansche╬r (Druck) "_cp, pre, "╬H"_cp);
        if (c.level > 1 || c.detail) OList_Printf(l, "\n%s", pre);
        OList_Printf(l, "▓F╬\\c,Rd╬/*╬r = %.1lf kN\n"_cp, (s.f_c_rd_lower + s.f_c_rd_upper) * 0.001);
        space(l);
    }

    // formula is a printf format that must consume exactly the line prefix, the multiplication
    // sign and the moment, in that order. The other argument lists in this struct differ, so
    // formats cannot be exchanged between moment and axial.
    void moment(const char *formula) {
        if (!(l && Num_Present_Positive(s.m_j_rd))) return;
        if (c.level >= 1) {
            OList_Printf(l, "%s%sBiegetragfähigkeit"_cp, pre, "╬H"_cp);
            if (c.level != 1) OList_Printf(l, "%s", " ╬r╬Sbezüglich des Druckpunkts"_cp);
            OList_Printf(l, "\n");
        }
        // The moment is stored in N mm: 250000 N at 400 mm gives 1e8, printed as 100.0 kNm.
        OList_Printf(l, formula, pre, Rec_Times_Sign, s.m_j_rd * 1e-6);
        OList_Printf(l, "\n");
    }

    // Stores and prints the two axial resistances. tension is the force before the
    // compression-zone reductions, since those belong to bending. With force kind 1 the tension
    // field keeps the value it already has, and with kind 2 the compression field does; the print
    // conditions look at the fields, not at the force kind.
    void axial(double tension, const char *tension_formula) {
        if (s.force_kind != 1) s.n_j_t_rd = tension;
        if (l && Num_Present_Positive(s.n_j_t_rd)) {
            OList_Printf(l, "%s%sZugtragfähigkeit\n"_cp, pre, c.level >= 1 ? "╬H"_cp : "");
            OList_Printf(l, tension_formula, pre, s.n_j_t_rd * 0.001);
        }
        // Both flanges bear together under axial compression, hence the sum: 400 kN below and 350
        // kN above give 750 kN.
        if (s.force_kind != 2) s.n_j_c_rd = s.f_c_rd_lower + s.f_c_rd_upper;
        if (l && Num_Present_Positive(s.n_j_c_rd)) {
            OList_Printf(l, "%s%sDrucktragfähigkeit\n"_cp, pre, c.level >= 1 ? "╬H"_cp : "");
            OList_Printf(l, "%sN╬\\j,c,Rd╬r = ▓F╬\\c,Rd╬/*╬r = %.1lf kN\n"_cp, pre, s.n_j_c_rd * 0.001);
        }
        space(l);
    }

    // Step 2: a welded side.
    void welded() {
        // Runs in a fixed order: tension minimum, reductions, flange resistances, then moment and
        // axial force. F_t stays the unreduced force throughout, while F is the copy that the
        // reductions lower.
        const Anschluss_Component_Results &k = s.components;
        // 1e10 is the start value of the minimum and means that no limit has been found yet. The
        // next line ignores a component 3 value of that size for the same reason.
        double F_t = 1e10;
        int gov = 0;
        if (k.gk3_f_t_wc_rd < 1e10) take_min(s, 3, k.gk3_f_t_wc_rd, &F_t, &gov);
        take_min(s, 4, k.gk4_f_t_fc_rd, &F_t, &gov);
        take_min(s, 9, k.gk9_n_t_rd, &F_t, &gov);
        // If no candidate was accepted, the start value is still there and becomes 0. The later
        // branches take that as a side without tension resistance.
        if (F_t > 1e9) F_t = 0;
        s.f_t_rd_weld = F_t;
        unsigned governing = gov ? Joint_Component_Bit(gov) : 0;

        if (lines() && Num_Present_Positive(F_t)) {
            OList_Printf(l, "%s╬HTragfähigkeit\n"_cp, pre);
            if (c.mode0) {
                if (c.splice) {
                    OList_Printf(l, "%smaßgebende Grundkomponente: 9\n"_cp, pre);
                } else {
                    OList_Printf(l, "%smaßgebende Grundkomponenten: 3"_cp, pre);
                    if (Joint_Computed(&s, 4)) OList_Printf(l, ", 4");
                    if (Joint_Computed(&s, 9)) OList_Printf(l, ", 9");
                    OList_Printf(l, "\n");
                }
            }
            OList_Printf(l, "%sF╬\\t,Rd╬r = %.1lf kN\n"_cp, pre, F_t * 0.001);
            space(l);
        }
        if (l && c.level >= 1 && Num_Present_Positive(F_t) && s.force_kind != 1) {
            OList_Printf(l, "%s╬HTragfähigkeit╬r (Zug) "_cp, pre);
            if (c.level > 1 || c.detail) OList_Printf(l, "\n%s", pre);
            OList_Printf(l, "F╬\\t,Rd╬/*╬r = %.1lf kN\n"_cp, F_t * 0.001);
            space(l);
        }

        double F = F_t;
        const bool any = Joint_Computed(&s, 1) || Joint_Computed(&s, 2) || Joint_Computed(&s, 7) || Joint_Computed(&s, 20);
        // Reductions need both a tension force and at least one computed compression component.
        // When F_t is present but none of the four was computed, F stays equal to F_t and the
        // flange sums remain at their initial zeros.
        if (Num_Present_Positive(F_t) && any) {
            const double beta = k.transform.beta;
            if (lines() && c.level >= 1) {
                OList_Printf(l, "%s╬HAbminderungen analog EC 3-1-8, %s\n"_cp, pre, "6.2.7.2(7)");
                if (c.mode0) {
                    if (c.splice)
                        OList_Printf(l, "%smaßgebende Grundkomponente: %s\n"_cp, pre, haunch ? "20" : "7");
                    else
                        OList_Printf(l, "%smaßgebende Grundkomponenten: 1, 2, %s\n"_cp, pre, haunch ? "20" : "7");
                }
            }
            // Component 1 limits the force through the shear it causes in the web panel, so its
            // resistance is divided by beta: 200 kN with beta = 0.8 allows a force of 250 kN. The
            // test on beta also prevents a division by zero.
            const Limit limits[4] = {
                {1, beta >= 0.001 ? k.gk1_v_wp_rd / beta : 0.0, "V╬\\wp,Rd╬r/╗╬\\j╬r"_cp},
                {2, k.gk2_f_c_wc_rd[0], "F╬\\c,w,Rd╬r"_cp},
                {7, k.gk7_f_c_fb_rd[0], "F╬\\c,f,Rd╬r"_cp},
                {20, k.gk20_f_c_v_rd[0], "F╬\\c,v,Rd╬r"_cp},
            };
            reduce(limits, 4, &F, &governing, false);
            Joint_Flange_Resistances(&s, false);
            if (lines() && c.level >= 1) space(l);
        }
        // Stored on both branches: it equals f_t_rd_weld when nothing was reduced and is 0 without
        // a tension resistance.
        s.f_rd_weld = F;

        if (Num_Present_Positive(F_t)) {
            if (l && c.level >= 1) {
                if (c.detail) {
                    if (c.level == 1) OList_Printf(l, "%sF╬\\Rd╬r = %.1lf kN\n"_cp, pre, F * 0.001);
                    space(l);
                    OList_Printf(l, "%s╬HTragfähigkeit╬r "_cp, pre);
                    OList_Printf(l, "(endgültig) "_cp);
                    OList_Printf(l, "\n%s", pre);
                } else {
                    OList_Printf(l, "%s╬HTragfähigkeit╬r "_cp, pre);
                    OList_Printf(l, "(Biegung) ");
                    if (c.level > 1) OList_Printf(l, "\n%s", pre);
                }
                OList_Printf(l, "F╬\\Rd╬r = %.1lf kN\n"_cp, F * 0.001);
                Joint_Print_Governing(l, governing, kWeldedOrder, int(sizeof kWeldedOrder / sizeof kWeldedOrder[0]));
                space(l);
                flanges_pressure();
            }
        } else {
            // The reduction block above was skipped in this case, so the flange resistances are
            // formed here; axial needs them for the compression resistance.
            Joint_Flange_Resistances(&s, false);
            flanges_only(false);
        }
        // Uses the reduced F, whereas the axial call below passes F_t. Exchanging the two would
        // change both results.
        s.m_j_rd = F * c.z;
        moment("%sM╬\\j,Rd╬r = F╬\\Rd╬r%sz = %.1lf kNm"_cp);
        axial(F_t, "%sN╬\\j,t,Rd╬r = F╬\\t,Rd╬/*╬r = %.1lf kN\n"_cp);
    }

    // Step 3: flange cleats, the bolt row at the column flange.
    void cleats() {
        const Anschluss_Component_Results &k = s.components;
        double F = 1e10;
        int gov = 0;
        if (k.gk3_f_t_wc_rd < 1e10) take_min(s, 3, k.gk3_f_t_wc_rd, &F, &gov);
        take_min(s, 4, k.gk4_row[0], &F, &gov);
        take_min(s, 6, k.gk6_f_t_rd, &F, &gov);
        if (F > 1e9) F = 0;
        // Provisional value of the row; it is overwritten with the reduced force once the
        // compression zone has been considered.
        s.f_tr_rd[0] = F;
        // Cleared for both rows so that a side under pure compression passes a sum of 0 to axial
        // and no value of an earlier run survives.
        s.f_tr_t_rd[0] = s.f_tr_t_rd[1] = 0;
        unsigned governing = gov ? Joint_Component_Bit(gov) : 0;
        const double tab = 7.0;

        if (!Num_Present_Positive(F)) {
            // This early exit skips the later call, so the flanges must be formed here before they
            // are printed and summed.
            lower_cleat_flanges();
            flanges_only(true);
            s.m_j_rd = 0;
            axial(0, "%sN╬\\j,t,Rd╬r = ▓F╬\\tr,Rd╬/*╬r = %.1lf kN\n"_cp);
            return;
        }
        if (l && c.level >= 1) {
            OList_Set_Tabs(2, nullptr, &tab, 1);
            if (c.detail) {
                OList_Printf(l, "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch\n"_cp, pre);
                if (c.mode0) OList_Printf(l, "%smaßgebende Grundkomponenten: 3, 4, 6\n"_cp, pre);
                OList_Printf(l, "%sReihe 1: ╬tF╬\\t,Rd╬r = %.1lf kN\n"_cp, pre, F * 0.001);
                space(l);
            }
        }
        if (s.force_kind != 1) {
            // Under axial tension the top and bottom rows each carry the unreduced force: F = 120
            // kN per row gives N_j,t,Rd = 240 kN. For bending only one row counts.
            s.f_tr_t_rd[0] = s.f_tr_t_rd[1] = F;
            if (lines() && Num_Present_Positive(2 * F)) {
                OList_Printf(l, "%s%sTragfähigkeit je Schraubenreihe am Stützenflansch╬r (Zug)\n"_cp, pre, "╬H"_cp);
                OList_Printf(l, "%s%s: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, "oben", F * 0.001);
                OList_Printf(l, "%s%s: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, "unten", F * 0.001);
                OList_Printf(l, "%s%s▓F╬\\tr,Rd╬/*╬r = %.1lf kN\n"_cp, pre, "╬t"_cp, 2 * F * 0.001);
                OList_Clear_Tabs();
                space(l);
            }
        }

        // Reductions by the compression zone.
        const double beta = k.transform.beta;
        if (lines() && c.level >= 1) {
            OList_Printf(l, "%s╬HAbminderungen analog EC 3-1-8, %s\n"_cp, pre, "6.2.7.2(7)");
            if (c.mode0) OList_Printf(l, "%smaßgebende Grundkomponenten: 1, 2\n"_cp, pre);
            // The sum printed here covers rows before the current one. There is only one row, so
            // it is the constant 0.
            if (c.level > 1) OList_Printf(l, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, 1, 0.0);
        }
        const Limit limits[2] = {
            {1, beta >= 0.001 ? k.gk1_v_wp_rd / beta : 0.0, "V╬\\wp,Rd╬r/╗╬\\j╬r"_cp},
            {2, k.gk2_f_c_wc_rd[0], "F╬\\c,w,Rd╬r"_cp},
        };
        reduce(limits, 2, &F, &governing, true);
        if (lines() && c.level == 1) OList_Printf(l, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, 1, F * 0.001);
        // Has to come before flanges_pressure and axial, which read the sums it forms.
        lower_cleat_flanges();
        s.f_tr_rd[0] = F;

        if (l && c.level >= 1) {
            const double tabs[2] = {7.0, 20.0};
            OList_Set_Tabs(2, nullptr, tabs, 2);
            OList_Printf(l, "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch╬r "_cp, pre);
            OList_Printf(l, "%s\n", c.detail ? "(endgültig)"_cp : "(Biegung)");
            OList_Printf(l, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, 1, F * 0.001);
            Joint_Print_Governing(l, governing, kCleatOrder, int(sizeof kCleatOrder / sizeof kCleatOrder[0]));
            space(l);
            flanges_pressure();
        }
        // c.z only decides whether there is a moment at all; the lever arm itself comes from the
        // first entry of row_lever.
        s.m_j_rd = c.z > 0.001 ? F * s.row_lever[0] : 0;
        moment("%sM╬\\j,Rd╬r = F╬\\t,Rd╬r%sz = %.1lf kNm"_cp);
        axial(s.f_tr_t_rd[0] + s.f_tr_t_rd[1], "%sN╬\\j,t,Rd╬r = ▓F╬\\tr,Rd╬/*╬r = %.1lf kN\n"_cp);
    }

    // Flange cleats: only components 1 and 2 form the flanges.
    void lower_cleat_flanges() {
        const Anschluss_Component_Results &k = s.components;
        const double beta = k.transform.beta;
        // The web panel limits both flanges by the same force, whereas component 2 below has a
        // separate value for each: index 0 for the lower flange, index 1 for the upper.
        if (Joint_Computed(&s, 1) && beta >= 0.001) {
            Joint_Lower_Flange(&s.f_c_rd_lower, k.gk1_v_wp_rd / beta);
            Joint_Lower_Flange(&s.f_c_rd_upper, k.gk1_v_wp_rd / beta);
        }
        if (Joint_Computed(&s, 2)) {
            Joint_Lower_Flange(&s.f_c_rd_lower, k.gk2_f_c_wc_rd[0]);
            Joint_Lower_Flange(&s.f_c_rd_upper, k.gk2_f_c_wc_rd[1]);
        }
    }
};

}  // namespace

// The call must carry a valid side result s and side data S, as both are dereferenced without a
// test. Results are stored whether or not there is a list.
void Joint_Flange_Route(const Joint_Resistance_Call &c) {
    Anschluss_Side_Result &s = *c.s;
    // Starts each run from zero, so that sums from an earlier run on the same side result do not
    // enter this one.
    s.f_c_rd_lower = s.f_c_rd_upper = 0;
    Flange_Route route(c);
    // Any connection type other than cleats takes the welded path, so the caller has to select the
    // sides that belong here.
    const bool cleats = c.S->connection_type == ANSCHLUSS_CLEATS;
    route.heading(cleats);
    if (cleats)
        route.cleats();
    else
        route.welded();
}
