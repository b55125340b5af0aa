// Steps of the bolted connection check with resistances of their own: the rule for 2 mm clearance
// holes of M12 and M14 bolts, the bearing of the resin of injection bolts, the net section of
// category C, shear combined with tension, block tearing, angles on one leg and tapped holes.
#include <algorithm>

#include "bolt_check_steps.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace boltchk {

namespace {

// The title of a step below level 2: underlined at level 1, "name: " at level 0, plain below.
void plain_title(FILE *list, int level, const char *name)
{
    // Without a list the steps still compute and set their flags; only the printing is dropped.
    if (!list) return;
    if (level >= 1)
        OList_Printf(list, "%s%s%s\n", Rec_Line_Prefix, "╬_"_cp, name);
    else if (level == 0)
        OList_Printf(list, "%s%s: ", Rec_Line_Prefix, name);
    else
        OList_Printf(list, "%s%s\n", Rec_Line_Prefix, name);
}

// The heading of a group step from level 2 ("╬H" + name), else the plain title; indent +0.3.
void heading_title(FILE *list, int level, const char *name)
{
    if (list && level >= 2)
        OList_Printf(list, "%s%s%s\n", Rec_Line_Prefix, "╬H"_cp, name);
    else
        plain_title(list, level, name);
}

// Verification of a step under loads, or its resistance line at level 0 without loads.
void write_verification(Bolted_Connection_Record *r, FILE *list, int level, const Line_Texts &t, const char *resistance_line,
             bool error, double E, double R)
{
    // The factor 0.001 turns N into kN for the output. Without loads, level 0 needs the resistance
    // line to complete the "name: " of the title, while higher levels have already printed the
    // resistance with its formula.
    if (r->loads_present)
        verify(r, list, t, error, E, R, 0.001);
    else if (list && level == 0)
        OList_Printf(list, resistance_line, Rec_Line_Prefix, R * 0.001);
}

// The three texts of each set serve a negative resistance, a zero resistance for which no check is
// made, and the comparison of load and resistance with the utilisation U.
const Line_Texts kResin{"%s╬HFehler╬r: F╬\\b,Rd,resin╬r < 0 %s\n"_cp,
                        "%sF╬\\b,Rd,resin╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                        "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd,resin╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};
const Line_Texts kNet{"%s╬HFehler╬r: N╬\\net,Rd╬r < 0 %s\n"_cp,
                      "%sN╬\\net,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                      "%s▓F╬\\v,Ed╬r = %.1lf kN  %s  N╬\\net,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};
const Line_Texts kBlock{"%s╬HFehler╬r: V╬\\eff,Rd╬r < 0 %s\n"_cp,
                        "%sV╬\\eff,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                        "%sV╬\\eff,Ed╬r = %.1lf kN  %s  V╬\\eff,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};
const Line_Texts kAngle{"%s╬HFehler╬r: N╬\\u,Rd╬r < 0 %s\n"_cp,
                        "%sN╬\\u,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                        "%sN╬\\Ed╬r = %.1lf kN  %s  N╬\\u,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};

} // namespace

// Reads the shear and bearing resistances from the record, so it has to run after the steps that
// fill them; if the shear resistance or that of plate 1 is not positive, it does nothing.
void clearance_2mm_rule(Bolted_Connection_Record *r, FILE *list, int level)
{
    if (!(r->F_v_Rd > 0.001 && r->F_b_Rd1 > 0.001 && BoltChk_Factor_2mm_Clearance(r, nullptr))) return;
    double F_b = r->F_b_Rd1;
    // The weaker plate governs, but a second resistance of zero means there is none to compare and
    // must not win. With 60 kN and 45 kN the value is 45 kN, which passes against a shear
    // resistance of 50 kN.
    if (r->F_b_Rd2 > 0.001 && r->F_b_Rd2 < F_b) F_b = r->F_b_Rd2;
    // A 2 mm clearance hole is allowed only where bearing, not the bolt's shear, governs.
    const bool passes = F_b <= r->F_v_Rd;
    // The flag is set before the test for a list, so the result of the check does not depend on
    // whether it is printed.
    if (!passes) r->result_flags |= BOLTCONN_FLAGS_SHEAR;
    if (!list) return;
    const char *name = "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm"_cp;
    // The title stands one step in and its line a second step.
    const OList_Indent title_step(list, level > 1);
    plain_title(list, level, name);
    const OList_Indent line_step(list, level > 1);
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (passes)
        OList_Printf(list, "F╬\\b,Rd╬r = %.2lf kN ¾ %.2lf kN = F╬\\v,Rd╬r  %s"_cp, F_b * 0.001, r->F_v_Rd * 0.001,
                     Rec_Verdict_Ok());
    else
        OList_Printf(list, "F╬\\b,Rd╬r = %.2lf kN > %.2lf kN = F╬\\v,Rd╬r  %s"_cp, F_b * 0.001, r->F_v_Rd * 0.001,
                     Rec_Verdict_Not_Ok());
    OList_Printf(list, "\n");
}

// Takes the smaller effective thickness and the factors k_t, k_s and beta from the plates and the
// hole, stores the resistance in F_b_Rd_resin and compares it with the shear force F_v_Ed.
void resin_bearing(Bolted_Connection_Record *r, FILE *list, int level)
{
    const Fastener_Record &f = r->fastener;
    const bool detailed = list && level >= 2;
    const char *x = Rec_Times_Sign;
    // The title stands one step in and its lines a second step.
    const OList_Indent title_step(list, level > 1);
    plain_title(list, level, "Lochleibung des Injektionsharzes");
    const OList_Indent line_step(list, level > 1);

    const bool cat_b = r->shear_category == BOLTCONN_CAT_B;
    // Category B is checked at the serviceability limit state, where the factor is 1.0; the other
    // categories use 1.2. The closing line names the limit state by the same test.
    const double k_t = cat_b ? 1.0 : 1.2;
    double k_s = 1.0;
    // Only an oversized hole reduces the factor, by 0.1 for each mm of clearance beyond the normal
    // one: oversize 4 and dd 2 give 1 - 0.1 * 2 = 0.8. An excess of more than 10 mm makes it
    // negative.
    if (f.hole_kind == 1) k_s = 1.0 - 0.1 * (f.oversize - f.dd);
    if (detailed) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (f.hole_kind == 1) {
            OList_Printf(list, "%s", "übergroßes Loch"_cp);
            OList_Printf(list, "  ê  Beiwert k╬\\s╬r = 1-0.1%s(úd╬\\groß╬r-úd) = %.3lf"_cp, x, k_s);
        } else {
            if (f.hole_kind >= 0 && f.hole_kind <= 5) OList_Printf(list, "normales Lochspiel");
            OList_Printf(list, "  ê  Beiwert k╬\\s╬r = %.1lf"_cp, k_s);
        }
        if (k_s < 0.0) OList_Printf(list, " < 0  ê  ks = 0"_cp);
        OList_Printf(list, "\n");
    }
    // The limit to zero comes after the printing, so that the list shows the computed value
    // together with the note that 0 is used. The resistance then becomes 0 and not negative.
    if (k_s < 0.0) k_s = 0.0;

    const double t1 = r->plate1.t, t2 = r->plate2.t, d = f.d;
    const double ratio = t1 / t2;
    double t_b, beta;
    // Both branches meet at a ratio of 2, where t1 equals 2 * t2 and beta is 1.0, so neither value
    // jumps there.
    if (ratio < 2.0) {
        t_b = std::min(t1, 1.5 * d);
        // Beta falls in a straight line from 1.333 at ratio 1 to 1.0 at ratio 2. With t1 = 15, t2
        // = 10 and d = 20 the ratio is 1.5, beta is 1.167 and the effective thickness is min(15,
        // 30) = 15 mm.
        beta = ratio <= 1.0 ? 1.3333333333333333 : 1.6666666666666667 - 0.3333333333333333 * ratio;
    } else {
        // For a thick plate 1 the thinner plate 2 limits the effective thickness: t1 = 30, t2 = 10
        // and d = 20 give min(20, 30) = 20 mm.
        t_b = std::min(2.0 * t2, 1.5 * d);
        beta = 1.0;
    }
    if (detailed)
        OList_Printf(list, "%sBeiwerte für t╬\\1╬r/t╬\\2╬r = %.2lf:  ╗ = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, ratio, beta, t_b);
    // With k_t = 1.2, a resin strength of 200 N/mm², beta = 1.167, k_s = 1, d = 20, t_b = 15 and
    // gamma = 1.25 the result is about 67200 N, printed as 67.20 kN.
    const double F = k_t * f.fb_resin * beta * k_s * d * t_b / r->safety->gamma[SAFETY_M4];
    r->F_b_Rd_resin = F;
    if (list && level >= 1) {
        OList_Printf(list,
                     "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = (k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s╗%sf╬\\b,resin╬r) / └╬\\M4╬r = %.2lf kN"_cp,
                     Rec_Line_Prefix, level >= 2 ? ": " : "", x, x, x, x, x, F * 0.001);
        // Level 1 skipped the detailed lines above, so the factors follow on the formula line;
        // from level 2 on, only k_t is still to be explained.
        if (level == 1) {
            OList_Printf(list, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf"_cp, k_t, k_s);
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, "\n");
            OList_Printf(list, "%s  mit k╬\\t╬r = %.1lf  (%s)"_cp, Rec_Line_Prefix, k_t, cat_b ? "GZG" : "GZT");
            OList_Printf(list, "\n");
        }
    }
    const bool error = F < -0.001;
    if (error) r->result_flags |= BOLTCONN_FLAGS_BEARING;
    write_verification(r, list, level, kResin, "%sF╬\\b,Rd,resin╬r = %.2lf kN\n"_cp, error, r->F_v_Ed, F);
}

void net_section(Bolted_Connection_Record *r, FILE *list, int level)
{
    plain_title(list, level, "Querschnittsversagen");
    const OList_Indent in(list, level > 1);
    // For a rivet nothing is computed or printed here; the check below then uses the N_net_Rd
    // already in the record.
    if (r->fastener.kind != BOLT_KIND_RIVET) {
        const double fy = r->plate1.mat.fy;
        // The net area must be in the record before this step. An area of 1200 mm² with fy = 235
        // N/mm² and gamma = 1.0 gives 282000 N.
        r->N_net_Rd = r->A_net * fy / r->safety->gamma[SAFETY_M0];
        if (list && level >= 2)
            OList_Printf(list,
                         "%sBemessungswert des plastischen Widerstands des Nettoquerschnitts längs der kritischen Risslinie:\n"_cp,
                         Rec_Line_Prefix);
        if (list && level >= 1) {
            OList_Printf(list, "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, r->N_net_Rd * 0.001);
            if (level >= 2) OList_Printf(list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, fy);
            OList_Printf(list, "\n");
        }
    }
    const bool error = r->N_net_Rd < -0.001;
    if (error) r->result_flags |= BOLTCONN_FLAGS_NET;
    // The load is the sum F_v_Ed_sum, not the F_v_Ed of a single fastener, because the net section
    // of the plate carries the shear forces together.
    write_verification(r, list, level, kNet, "%sN╬\\net,Rd╬r = %.2lf kN\n"_cp, error, r->F_v_Ed_sum, r->N_net_Rd);
}

// Needs F_v_Rd and F_t_Rd computed and not zero, since both are divisors. The loads come from the
// record as well.
void shear_with_tension(Bolted_Connection_Record *r, FILE *list, int level)
{
    const char *name = "Kombination von Abscheren und Zug";
    heading_title(list, level, name);
    const OList_Indent in(list, level > 1);
    const bool two = r->shear_planes == 2;
    // The factor 0.714 is 1/1.4, as in the printed formula. With two shear planes, F_v_Ed = 100,
    // F_v_Rd = 80, F_t_Ed = 56 and F_t_Rd = 100 kN the sum is 0.625 + 0.4 = 1.025, which exceeds
    // 1.
    const double U = (two ? 0.5 : 1.0) * r->F_v_Ed / r->F_v_Rd + r->F_t_Ed * 0.7142857142857143 / r->F_t_Rd;
    r->U_shear_tension = U;
    if (U < -0.001) {
        if (list) OList_Printf(list, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        r->result_flags |= BOLTCONN_FLAGS_NET;
    } else {
        // The snapped value replaces the raw one in the record, so that the record, the printed
        // line, the verdict and the maximum of the connection all rest on the same number.
        const double u = Rec_Snap_Utilisation(U);
        r->U_shear_tension = u;
        if (list) {
            OList_Printf(list, "%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s  1"_cp, Rec_Line_Prefix,
                         two ? "(F╬\\v,Ed╬r/2)"_cp : "F╬\\v,Ed╬r"_cp, Rec_Times_Sign, u,
                         OList_Compare_Sign(static_cast<float>(u), 1.0f));
            OList_Printf(list, "  %s\n", Rec_Verdict_Utilisation(u));
        }
        // Runs without a list too, and only for a utilisation that is not negative, so an error
        // value never enters the maximum.
        raise_u_max(r, u);
    }
}

// The tearing function computes the resistance and gets the list and level to print its own
// derivation; this step adds the titles, stores the result and compares it with V_eff_Ed.
void block_tearing(Bolted_Connection_Record *r, FILE *list, int level)
{
    const char *sub = "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n"_cp;
    heading_title(list, level, "Blockversagen von Schraubengruppen");
    if (list && level >= 1) OList_Printf(list, sub, Rec_Line_Prefix);
    // The indent is set after both title lines, so only the derivation below them is moved in.
    const OList_Indent in(list, level > 1);
    if (list && level >= 2)
        OList_Printf(list, "%sBemessungswert für den Widerstand gegen Blockversagen:\n"_cp, Rec_Line_Prefix);
    const Plate_Record &p = r->plate1;
    // The option bit for a centric group is reduced to 1 or 0, as the mask alone would pass on the
    // value of the bit. The areas A_nt and A_nv must already be in the record.
    r->V_eff_Rd = BoltChk_Block_Tearing((r->options & BOLTCONN_CENTRIC_GROUP) ? 1 : 0, 1.0, r->A_nt, r->A_nv, 0.0,
                                        p.mat.fy, p.mat.fu, r->safety->gamma[SAFETY_M0], r->safety->gamma[SAFETY_M2],
                                        list, level);
    const bool error = r->V_eff_Rd < -0.001;
    // A negative block resistance sets the general failure flag, as does the angle step, whereas
    // the resin and net section steps set flags of their own.
    if (error) r->result_flags |= BOLTCONN_FAILED;
    write_verification(r, list, level, kBlock, "%sV╬\\eff,Rd╬r = %.2lf kN\n"_cp, error, r->V_eff_Ed, r->V_eff_Rd);
}

void angle_one_leg(Bolted_Connection_Record *r, FILE *list, int level)
{
    const char *name = "Einseitig angeschlossene Winkel unter Zugbeanspruchung";
    const char *sub = "%s╬Sund andere unsymmetrisch angschlossene Bauteile\n"_cp;
    if (list) {
        if (level >= 2) {
            OList_Printf(list, "%s%s%s\n", Rec_Line_Prefix, "╬H"_cp, name);
            OList_Printf(list, sub, Rec_Line_Prefix);
        } else if (level == 1) {
            plain_title(list, level, name);
            OList_Printf(list, sub, Rec_Line_Prefix);
        } else if (level == 0) {
            // Level 0 ends the line after the title here, unlike plain_title, which leaves it open
            // for the resistance to follow.
            OList_Printf(list, "%s%s: \n", Rec_Line_Prefix, name);
        } else {
            plain_title(list, level, name);
        }
    }
    const OList_Indent in(list, level > 1);
    if (list && level >= 2) {
        OList_Printf(list, "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n"_cp,
                     Rec_Line_Prefix);
        OList_Printf(list, "%sAnschluss mit %d Schraube%s:\n", Rec_Line_Prefix, r->n_row, r->n_row > 1 ? "n" : "");
    }
    const Fastener_Record &f = r->fastener;
    // The hole diameter is the bolt diameter plus the clearance that belongs to the hole kind: d =
    // 20 gives 22 mm with dd = 2, or 24 mm for an oversized hole with oversize = 4.
    const double d0 = f.d + (f.hole_kind == 1 ? f.oversize : f.dd);
    const Plate_Record &p = r->plate1;
    // The load N_Ed acts on the whole angle, so the resistance is computed once for the row of
    // n_row bolts and not for each bolt. The thickness and strengths are those of plate 1.
    r->N_u_Rd = BoltChk_Angle_One_Leg(r->n_row, r->e1, r->p1, r->e2, d0, p.t, r->A_net_L, p.mat.fy, p.mat.fu,
                                      r->safety->gamma[SAFETY_M2], r->check_block, list, level);
    const bool error = r->N_u_Rd < -0.001;
    if (error) r->result_flags |= BOLTCONN_FAILED;
    write_verification(r, list, level, kAngle, "%sN╬\\u,Rd╬r = %.2lf kN\n"_cp, error, r->N_Ed, r->N_u_Rd);
}

void tapped_hole(Bolted_Connection_Record *r, FILE *list, int level)
{
    heading_title(list, level, "Einschraubtiefe bei Bohrlöchern mit Gewinde"_cp);
    const OList_Indent in(list, level > 1);
    // Plate 2 is the part with the thread. The called check works on the record and prints by
    // itself, so no verification line is written here; a nonzero return marks the failure in the
    // flags.
    if (BoltChk_Check_Tapped_Hole(&r->plate2, r, list, level)) r->result_flags |= BOLTCONN_FLAGS_TAPPED;
}

} // namespace boltchk
