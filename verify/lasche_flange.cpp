// The flange checks of one beam of a cover-plate splice: the beam flange's stresses with the
// net-section rule for the holes, the outer and inner plates and the beam flange as plates, the
// bolts in shear and in bearing; a compressed flange that bears by contact gets its stress check.
#include "lasche_verify.h"
#include "lasche_verify_util.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "gk11_shear.h"
#include "gk12_bearing.h"
#include "joint_sketch.h"
#include "lasche_set.h"
#include "olist_boltforce.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// The flange part stops at this running bolt number.
constexpr int kMaxBolts = 499;

}  // namespace

// Splits the flange force by plate area: the return value is the outer plate's share, and *inner
// gets the share of one inner plate, so f_a + 2 f_i = 1. An outer plate of 200 x 10 mm with inner
// plates of 80 x 10 mm gives 2000 / 3600 = 0.556 and 800 / 3600 = 0.222. Without a set, under
// contact or without inner plates the outer plate takes 1 and the inner share is 0. A null inner
// skips that output.
double Lasche_Flange_Share(const Lasche_Set *set, int contact, double *inner) {
    double f_i = 0.0, f_a = 1.0;
    if (set && !contact && set->inner_plates) {
        const double A_a = set->outer.t * set->outer.b, A_i = set->inner.t * set->inner.b;
        const double sum = A_a + 2 * A_i;
        f_a = sum > 1e-9 ? A_a / sum : 0.0;
        f_i = sum > 1e-9 ? A_i / sum : 0.0;
        // Plates without any area leave both shares at 0, by which plate_check and the bearing
        // check would later divide; the fixed split 0.5 + 2 x 0.25 still adds up to 1.
        if (f_a < 0.001 && f_i < 0.001) f_a = 0.5, f_i = 0.25;
    }
    if (inner) *inner = f_i;
    return f_a;
}

namespace {

// One flange check of a splice side: the flange's plates, bolt group and forces, the bolt
// positions and the largest bolt force, and whether a step failed.
struct Flange_Run {
    // The members down to intermediate are filled in this order by the braces in
    // Lasche_Verify_Flange. The members after them derive from these through their initialisers,
    // which run in declaration order, so a member may use nothing declared below it.
    const Anschluss_Geometry *g;
    const double *stresses;
    Anschluss_Case_Result *block;
    double gamma_m0, gamma_m2, gamma_m3;
    int side, flange;
    FILE *list;
    int L, sketch, extra, intermediate;
    const bool top = flange == LASCHE_FLANGE_TOP;
    Lasche_Side_Result &sr = block->side[side].splice;
    Lasche_Flange_Result &fr = top ? sr.top : sr.bottom;
    const Lasche_Set &set = top ? g->plates_top : g->plates_bottom;
    const double N_f = top ? sr.n_fo : sr.n_fu;
    // Index 0 is the web, 1 the top and 2 the bottom flange, the order in which
    // Lasche_Section_Point_Stresses fills its output.
    const double section_stress = stresses[top ? 1 : 2];
    const bool plates = set.kind != 0;
    // Contact needs a flange without plates and a compressive section stress. It therefore
    // excludes plates, and with them inner, throughout the run.
    const bool contact = !plates && g->contact_compression && section_stress < -0.001;
    const char *name = top ? "Obergurt" : "Untergurt";
    const bool tension = N_f > 0.001;
    const Profile_Record &beam = Anschluss_Geometry_Side(g, side)->beam;
    // Side 0 is the right beam and side 1 the left one, and each has its own bolt group in the
    // set.
    const Lasche_Bolt_Group &grp = side == 0 ? set.right : set.left;
    const double b_f = top ? beam.b_o : beam.b_u, t_f = top ? beam.t_o : beam.t_u;
    const double b_a = set.outer.b, t_a = set.outer.t;
    // Hole diameter: bolt diameter plus hole clearance, used in the net widths and net areas
    // below.
    const double d0 = grp.fastener.d + grp.fastener.dd;
    const int n_1 = grp.n_1, n_2 = grp.n_2;
    const bool inner = plates && set.inner_plates;
    // Has to stand before f_a: the call that initialises f_a writes the inner share here, and a
    // later initialiser would reset it to 0.
    double f_i = 0.0;
    const double f_a = Lasche_Flange_Share(&set, contact, &f_i);
    // List for the bolt-by-bolt output, null without intermediate. It also decides whether the
    // bearing check may reuse results, since a printed derivation has to be computed for its own
    // bolt.
    FILE *P = intermediate ? list : nullptr;
    const bool Sk = list && sketch && L >= 1;
    // Set by whichever step fails and not reset. The later steps still run and store their
    // utilisations, except that the bearing loop does not start once it is set.
    bool failed = false;
    const double F = std::fabs(N_f);
    // A member rather than a local because plate_check recognises the outer plate by this record's
    // address.
    Gk9_Record outer_record{};
    // the bolt group: bolt count, side sign, positions, the largest bolt force and its bolt
    int n = 0;
    double s = 0.0;
    std::vector<double> x{}, y{};
    bool table = false;
    double T = 0.0;
    int shear_bolt = 0;

    int run();
    void heading();
    void beam_flange_stresses();
    double plate_check(Gk9_Record &r, const char *title, double share, double b_net, double t_show,
                       const char *net_line, double holes_width, double sketch_last, const char *t_line,
                       const char *c_line);
    double outer_plate();
    double inner_plates();
    double beam_flange_as_plate();
    int bolt_group();
    void bolt_check(int bolt, const char *format, double f_rd, double u);
    void bolts_in_shear();
    void bolts_in_bearing();
};

// Runs the steps in the order of the printed report and stores the utilisations in fr. A flange
// with neither plates nor contact, or with practically no force, returns 0 and leaves fr
// untouched. 1 means that a step could not be computed; a utilisation above 1 is a result and
// still returns 0.
int Flange_Run::run() {
    // 1. Whether the flange is verified.
    if (!plates && !contact) return 0;
    if (std::fabs(N_f) < 0.001) return 0;
    heading();
    beam_flange_stresses();
    // Under contact no plates or bolts carry the force, so the stress check is the whole
    // verification.
    if (contact) return 0;
    const double u_outer = outer_plate(), u_inner = inner_plates();
    // the beam flange as a plate counts towards the outer plate
    fr.u_outer = std::max(u_outer, beam_flange_as_plate());
    fr.u_inner = u_inner;
    // The shear and bearing checks need the bolt count n and the force T that bolt_group sets, so
    // an unusable group ends the run here. The plate utilisations are already stored by then.
    if (bolt_group()) return 1;
    bolts_in_shear();
    bolts_in_bearing();
    return failed ? 1 : 0;
}

// 2. Heading.
void Flange_Run::heading() {
    if (list && L >= 1) {
        lasche::part_heading(list, name);
        OList_Printf(list,
                     top ? "%sSchnittgrößen im Flansch: N = N╬\\fo╬r = %.2lf kN\n"_cp
                         : "%sSchnittgrößen im Flansch: N = N╬\\fu╬r = %.2lf kN\n"_cp,
                     Rec_Line_Prefix, N_f * 0.001);
        if (contact) OList_Printf(list, "%sDruckkraftübertragung über Kontakt\n"_cp, Rec_Line_Prefix);
        if (inner)
            OList_Printf(list, "%sLastanteile: Außenlasche f╬\\a╬r = %.1lf%%,  je Innenlasche f╬\\i╬r = %.1lf%%\n"_cp,
                         Rec_Line_Prefix, f_a * 100, f_i * 100);
    } else if (list) {
        OList_Printf(list, "%s╬H╬_%s\n"_cp, Rec_Line_Prefix, name);
    }
}

// 3. Beam flange stresses.
void Flange_Run::beam_flange_stresses() {
    lasche::label(list, "Träger"_cp);
    if (list && L >= 2) lasche::underlined(list, tension ? "Zug" : "Druck");
    const double A_f = b_f * t_f;
    const double f_y = lasche::fy(beam.mat), f_u = lasche::fu(beam.mat);
    const double M_w = sr.m_y_w;
    bool holes = false, point_stress = true;
    // The net-section rule is tried when the web carries a moment whose lever arm M_w / N_f
    // exceeds a tenth of the outer plate's width. In all other cases the section point stress is
    // used as it is.
    if (tension && plates && std::fabs(M_w) > 0.001 && std::fabs(M_w / N_f) > 0.1 * b_a) {
        // Both halves of the flange lose n_2 holes. For a 200 x 15 mm flange with n_2 = 1 and d0 =
        // 22 mm this is 3000 - 2 x 22 x 15 = 2340 mm².
        const double A_net = A_f - 2 * n_2 * d0 * t_f;
        const double net = 0.9 * A_net * f_u / gamma_m2, gross = A_f * f_y / gamma_m0;
        // The holes count when the net section at f_u resists less than the gross section at f_y.
        // With 2340 of 3000 mm², f_u = 360, f_y = 235, gamma_M2 = 1.25 and gamma_M0 = 1.0 this is
        // 606.5 < 705.0 kN, so they do.
        holes = net < gross - 0.001;
        // If the holes need not be counted, the point stress gives way to the mean stress N_f /
        // A_f of the gross flange.
        point_stress = holes;
        if (list && L >= 1) {
            OList_Printf(list, "%sA╬\\f,net╬r%s0.9%sf╬\\u╬r/└╬\\M2╬r = %.2lf kN  %s  A╬\\f╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, net * 0.001, lasche::sign(net, gross),
                         Rec_Times_Sign, gross * 0.001);
            if (L != 1) OList_Printf(list, ",  A╬\\f,net╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²"_cp, A_net * 0.01, A_f * 0.01);
            OList_Printf(list, "%s\n", holes ? "  ê  Lochabzug berücksichtigen"_cp : "  ê  kein Lochabzug"_cp);
        }
    }
    const double sigma = point_stress ? std::fabs(section_stress) : (A_f > 0 ? std::fabs(N_f / A_f) : 0.0);
    const double sigma_rd = Mat_Design_Value(f_y, gamma_m0);
    const double ratio = sigma_rd > 0 ? sigma / sigma_rd : 0.0;
    const double u_sigma = Rec_Snap_Utilisation(std::max(ratio, 0.0));
    // The plain ratio is kept beside the snapped utilisation that the verdict uses.
    fr.stress_ratio = ratio;
    fr.cleared[0] = fr.cleared[1] = 0.0;
    fr.u_stress = u_sigma;
    if (list) {
        if (L < 1) {
            OList_Set_Single_Tab(2, 9.0);
            OList_Printf(list, "%sNachweis: ╬tGesamt: max U = %.3lf  %s  1  %s\n"_cp, Rec_Line_Prefix, u_sigma,
                         lasche::sign(u_sigma, 1.0), Rec_Verdict_Utilisation(u_sigma));
        } else {
            OList_Printf(list, "%smaximale Normalspannung:  ╠╬\\x╬r"_cp, Rec_Line_Prefix);
            if (point_stress) OList_Printf(list, " = %.2lf N/mm² (s.o.)\n"_cp, sigma);
            else OList_Printf(list, " = N/A = %.2lf N/mm²\n"_cp, sigma);
            if (u_sigma > 0.001 && L != 1)
                OList_Printf(list, "%szulässige Normalspannung: ╠╬\\Rd╬r = %.2lf N/mm²\n"_cp, Rec_Line_Prefix, sigma_rd);
            OList_Set_Single_Tab(2, 9.0);
            OList_Printf(list, "%sNachweis: ", Rec_Line_Prefix);
            // With practically no stress the line ends after its heading, without comparison or
            // verdict.
            if (u_sigma > 0.001)
                OList_Printf(list,
                             "╬t╠╬\\x╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = %.3lf  %s  1  %s\n"_cp,
                             sigma, lasche::sign(sigma, sigma_rd), sigma_rd, u_sigma, lasche::sign(u_sigma, 1.0),
                             Rec_Verdict_Utilisation(u_sigma));
            else
                OList_Printf(list, "\n");
        }
    }
}

// A plate checked as a component plate in tension or compression (share: its part of the force).
double Flange_Run::plate_check(Gk9_Record &r, const char *title, double share, double b_net, double t_show,
                               const char *net_line, double holes_width, double sketch_last, const char *t_line,
                               const char *c_line) {
    lasche::label(list, title);
    if (list && L >= 2) lasche::underlined(list, tension ? "Zug" : "Druck");
    if (tension) r.tension = 1, r.b_net = b_net;
    else r.compression = 1, r.section_class = 1;
    if (Gk9_Check_Geometry(&r, list, extra, 0)) {
        Rec_Line_Data_Check_Error(list, "");
        failed = true;
        return 0.0;
    }
    if (Sk) lasche::sketch(list, r, Joint_Gk9_Sketch_Extent, Joint_Gk9_Sketch, sketch_last);
    // The two net-width texts take different numbers of arguments, the outer one having an extra
    // times sign, so text and call have to be changed together. The beam flange passes no text and
    // prints no such line.
    if (net_line && list && L >= 2 && tension && b_net > 0.1) {
        // the outer plate loses the holes of both halves: "2 n_2 d_0", the inner plates "n_2 d_0"
        if (&r == &outer_record)
            OList_Printf(list, net_line, Rec_Line_Prefix, b_net, t_show, Rec_Times_Sign, Rec_Times_Sign, holes_width);
        else
            OList_Printf(list, net_line, Rec_Line_Prefix, b_net, t_show, Rec_Times_Sign, holes_width);
    }
    if (Gk9_Compute(&r, L != 0 ? list : nullptr, L > 1)) {
        failed = true;
        return 0.0;
    }
    // The resistance is divided by the share instead of the force being multiplied by it, so the
    // list compares the full flange force for each plate. With 400 kN and a share of 0.25 this is
    // 1600 kN; a force of 800 kN gives U = 0.5, the same as 200 / 400.
    const double rd = (tension ? r.N_t_Rd : r.N_c_Rd) / share;
    if (rd <= 0.001) {
        failed = true;
        return 0.0;
    }
    const double u = Rec_Snap_Utilisation(F / rd);
    lasche::check_line(list, tension ? t_line : c_line, F, rd, u);
    return u;
}

// 4. Outer plate.
double Flange_Run::outer_plate() {
    // Binds to the member, not a copy; otherwise the address test in plate_check would choose the
    // wrong net-width text.
    Gk9_Record &r = outer_record;
    lasche::plate(r, gamma_m0, gamma_m2, set.outer.mat, t_a, b_a);
    return plate_check(r, inner ? "Außenlasche"_cp : "Lasche", f_a, b_a - 2 * n_2 * d0, t_a,
                       "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  úb = 2%sn╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n"_cp,
                       2 * n_2 * d0, 0.6,
                       "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                       "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp);
}

// 5. Inner plates.
double Flange_Run::inner_plates() {
    // Leaves u_inner at 0 for a splice with an outer plate alone.
    if (!inner) return 0.0;
    Gk9_Record r;
    lasche::plate(r, gamma_m0, gamma_m2, set.inner.mat, set.inner.t, set.inner.b);
    // One plate is checked for both, as f_i is the share of a single inner plate. It lies on one
    // half of the flange and loses n_2 holes, where the outer plate loses 2 n_2.
    return plate_check(r, "Innenlaschen", f_i, set.inner.b - n_2 * d0, set.inner.t,
                       "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  úb = n╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n"_cp,
                       n_2 * d0, 0.06,
                       "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r/f╬\\i╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                       "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r/f╬\\i╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp);
}

// 6. The beam flange as a plate, with the full flange force.
double Flange_Run::beam_flange_as_plate() {
    Gk9_Record r;
    lasche::plate(r, gamma_m0, gamma_m2, beam.mat, t_f, b_a);
    return plate_check(r, "Trägerflansch"_cp, 1.0, 0.0, t_f, nullptr, 0.0, 0.6,
                       "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                       "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp);
}

// 7. The bolt group: n_1 rows from the joint, n_2 bolts per half, mirrored onto the other half.
int Flange_Run::bolt_group() {
    // Three rows with two bolts per half make 2 x 3 x 2 = 12 bolts. Counts below 1 are turned away
    // together with those above the limit, so the later code can rely on n >= 2.
    n = 2 * n_1 * n_2;
    if (n_1 < 1 || n_2 < 1 || n > kMaxBolts) {
        Rec_Line_Red_Message(list, "Max. Anzahl Schrauben überschritten"_cp);
        return 1;
    }
    lasche::label(list, "Schrauben");
    s = side == 1 ? 1.0 : -1.0;  // the left beam lies at +x
    x.reserve(n), y.reserve(n);
    for (int k = 0; k < n_1; ++k)
        for (int j = 0; j < n_2; ++j) {
            // x runs from the middle of the joint and y from the edge of the outer plate. With w_1
            // = 80 and p_1 = 70 mm the second row lies at 40 + 70 = 110 mm, on the side given by
            // s.
            const double xk = s * (set.w_1 / 2 + k * grp.p_1), yj = grp.e_2 + j * grp.p_2;
            // Each position is stored as a pair, the bolt and its mirror image about b_a / 2.
            // bolts_in_bearing recovers row and position from the running index, so this order
            // must stay as it is.
            x.push_back(xk), y.push_back(yj);
            x.push_back(xk), y.push_back(b_a - yj);
        }
    table = P && L == 1;
    if (table) {
        const double tabs[] = {12, 25, 38, 53, 68};
        OList_Printf(list, "%s╬_Punktequerschnitt\n"_cp, Rec_Line_Prefix);
        OList_Set_Tabs(2, nullptr, tabs, 5);
    }
    {
        const OList_Indent in(list, table);
        // The force acts at y = b_a / 2, the axis of symmetry of the mirrored bolts, and its sign
        // follows the side. Index -1 asks for the largest bolt force of the group, where the loop
        // below passes one bolt's index.
        T = OList_Write_Bolt_Group_Forces(n, x.data(), y.data(), nullptr, -s * N_f, 0.0, 0.0, 0.0, b_a / 2, -1, 0,
                                          nullptr, nullptr, nullptr, table ? list : nullptr, 1);
    }
    if (table) OList_Clear_Tabs();
    // The governing bolt, named in the shear check when the table numbers the bolts: the first of
    // the most loaded ones.
    if (table) {
        double t_max = 0.0;
        for (int i = 0; i < n; ++i) {
            double ty = 0.0, tz = 0.0;
            const double t_i = OList_Write_Bolt_Group_Forces(n, x.data(), y.data(), nullptr, -s * N_f, 0.0, 0.0, 0.0,
                                                             b_a / 2, i, 0, &ty, &tz, nullptr, nullptr, 0);
            if (t_i > t_max) t_max = t_i, shear_bolt = i;
        }
    }
    return 0;
}

// "Nachweis: F_Ed = T_i" of the bolt checks, the bolt's number only where it is known.
void Flange_Run::bolt_check(int bolt, const char *format, double f_rd, double u) {
    if (!list) return;
    OList_Set_Single_Tab(2, 9.0);
    OList_Printf(list, "%sNachweis: ╬tF╬\\Ed╬r"_cp, Rec_Line_Prefix);
    if (bolt >= 0) OList_Printf(list, " = T╬\\%d╬r"_cp, bolt + 1);
    lasche::check_line(list, format, T, f_rd, u, false);
}

// 8. Bolts in shear, one bolt with its shear planes.
void Flange_Run::bolts_in_shear() {
    if (list && L >= 1) OList_Printf(list, "%s╬_Abscheren\n"_cp, Rec_Line_Prefix);
    double u_shear = 0.0;
    Gk11_Record r;
    // The outer plate alone gives one shear plane; inner plates on the other face of the flange
    // add a second.
    lasche::bolt_in_shear(r, grp, gamma_m2, gamma_m3, 1 + (inner ? 1 : 0), set.outer.l, g->splice_gap);
    double filler = 0.0;
    const double a = set.t_pack_o, b = inner ? set.t_pack_i : 0.0;
    // The sign of a packing thickness tells which beam it belongs to: positive for side 0,
    // negative for side 1. With t_pack_o = 4 and t_pack_i = -3 mm, side 0 gets a filler of 4 and
    // side 1 one of 3. If both lie on the same side, the thicker one counts.
    if (side == 0) filler = std::max(a > 0.001 ? a : 0.0, b > 0.001 ? b : 0.0);
    else filler = std::max(a < -0.001 ? -a : 0.0, b < -0.001 ? -b : 0.0);
    r.t_p = filler;
    if (Gk11_Check_Geometry(&r, list, extra, 0)) {
        Rec_Line_Data_Check_Error(list, "");
        failed = true;
    } else {
        if (Sk) lasche::sketch(list, r, Joint_Gk11_Sketch_Extent, Joint_Gk11_Sketch);
        if (list && L == 1) OList_Printf(list, "%sAbschertragfähigkeit "_cp, Rec_Line_Prefix);
        // A resistance of practically zero counts as a failure too, which keeps the division below
        // defined.
        if (Gk11_Compute(&r, list && L >= 1 ? list : nullptr, L > 1) || r.F_v_Rd <= 0.001) {
            failed = true;
        } else {
            u_shear = Rec_Snap_Utilisation(T / r.F_v_Rd);
            bolt_check(table ? shear_bolt : -1,
                       " = %.2lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp, r.F_v_Rd, u_shear);
        }
    }
    // Stored after a failure as well, then as 0; the failure itself is reported through failed.
    fr.u_shear = u_shear;
}

// 9. Bolts in bearing: beam flange, outer plate and inner plates for each bolt; the smallest
// resistance against the bolt force.
void Flange_Run::bolts_in_bearing() {
    if (list && L >= 1) OList_Printf(list, "%s╬_Lochleibung\n"_cp, Rec_Line_Prefix);
    // A plate that the bolts bear on: share is its part of the bolt force, edge_across the
    // distance from its edge to the outermost bolt across the force, and at_beam_end tells which
    // end row has the free edge.
    struct Part {
        const char *text;
        Plate_Record plate;
        double share;
        double edge_across;
        bool at_beam_end;
    };
    Plate_Record flange_plate{};
    flange_plate.mat = beam.mat;
    flange_plate.t = t_f;
    flange_plate.b = b_f;
    std::vector<Part> parts;
    // The plate is centred on the flange, so the flange's edge distance grows by half the
    // difference in width: b_f = 200, b_a = 180 and e_2 = 40 mm give 10 + 40 = 50 mm. The flange
    // takes the full force, hence the share 1.0.
    parts.push_back({"%sFlansch", flange_plate, 1.0, (b_f - b_a) / 2 + grp.e_2, true});
    parts.push_back({"%sAußenlasche"_cp, set.outer, f_a, grp.e_2, false});
    if (inner) parts.push_back({"%sInnenlaschen", set.inner, f_i, grp.e_2, false});
    // Negative means that no resistance has been found yet.
    double min_rd = -1.0;
    int bearing_bolt = 0;  // the bolt of the smallest resistance, which every bolt's force T meets
    std::vector<Gk12_Record> base;
    // One prepared record per part, in the order of parts; the loop copies it and sets the four
    // distances for the bolt at hand.
    for (const Part &part : parts) base.push_back(lasche::bearing_record(grp.fastener, part.plate, gamma_m2));
    lasche::Bearing_Memo memo;
    for (int i = 0; i < n && !failed; ++i) {
        // Undoes the storage order of bolt_group: with n_2 = 2, bolt index 5 gives k = 5 / 4 = 1
        // and j = (5 / 2) % 2 = 0, the second row and the position next to the edge.
        const int k = i / (2 * n_2), j = (i / 2) % n_2;
        if (P && L >= 1) OList_Printf(list, "%sSchraube %d:  ", Rec_Line_Prefix, i + 1);
        for (size_t q = 0; q < parts.size(); ++q) {
            const Part &part = parts[q];
            Gk12_Record r = base[q];
            // the end distance of the row at the beam end (flange) or at the plate end (plates)
            r.e1 = part.at_beam_end ? (k == 0 ? grp.e_11 : 0.0) : (k == n_1 - 1 ? grp.e_1 : 0.0);
            // A spacing or edge distance of 0 stands for one that the bolt does not have, as with
            // a single row or a bolt away from the edge.
            r.p1 = n_1 > 1 ? grp.p_1 : 0.0;
            r.e2 = j == 0 ? part.edge_across : 0.0;
            r.p2 = n_2 > 1 ? grp.p_2 : 0.0;
            // Mirrored bolts have equal distances, and so do many inner rows, so without
            // bolt-by-bolt output a known resistance is taken over instead of being computed
            // again.
            const double *known = P ? nullptr : memo.find(int(q), r);
            if (known) {
                r.F_b_Rd = *known;
            } else {
                if (P && L >= 1) OList_Printf(list, part.text, Rec_Line_Prefix);
                if (Gk12_Check_Geometry(&r, P, extra, 0)) {
                    Rec_Line_Data_Check_Error(list, "");
                    failed = true;
                    // Leaves the loop over the parts; the failed flag then ends the loop over the
                    // bolts.
                    break;
                }
                if (Sk && P) lasche::sketch(list, r, Joint_Gk12_Sketch_Extent, Joint_Gk12_Sketch);
                if (P && L == 1) OList_Printf(list, "%sLochleibungstragfähigkeit "_cp, Rec_Line_Prefix);
                if (Gk12_Compute(&r, P && L >= 1 ? list : nullptr, L > 1)) {
                    failed = true;
                    break;
                }
                memo.add(int(q), r);
            }
            // Scaled to the whole bolt force so that the parts can be compared: 90 kN at a share
            // of 0.25 counts as 360 kN, and a flange with 150 kN at share 1.0 governs. On a tie
            // the first bolt found stays.
            const double rd = r.F_b_Rd / part.share;
            if (min_rd < 0 || rd < min_rd) min_rd = rd, bearing_bolt = i;
        }
    }
    double u_bearing = 0.0;
    // After a failure the minimum may cover part of the bolts at most, so no utilisation is formed
    // from it and 0 is stored.
    if (!failed && min_rd > 0.001) {
        if (list && L >= 1)
            OList_Printf(list, "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,Rd╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                         min_rd * 0.001);
        u_bearing = Rec_Snap_Utilisation(T / min_rd);
        bolt_check(bearing_bolt, " = %.2lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp, min_rd,
                   u_bearing);
    } else if (!failed) {
        failed = true;
    }
    fr.u_bearing = u_bearing;
}

}  // namespace

// Expects the split forces n_fo and n_fu and the web moment m_y_w of this side to be in block
// already, and writes the utilisations beside them. A flange value other than LASCHE_FLANGE_TOP
// means the bottom flange. Missing input or an unknown side returns 0, the same as a completed
// check; list may be null.
int Lasche_Verify_Flange(const Anschluss_Geometry *g, const double *stresses, Anschluss_Case_Result *block,
                         double gamma_m0, double gamma_m2, double gamma_m3, int side, int flange, FILE *list, int L,
                         int sketch, int extra, int intermediate) {
    // Has to come before run is built, because its member initialisers already read through g,
    // stresses and block and index by side.
    if (!g || !block || !stresses || side < 0 || side > 1) return 0;
    Flange_Run run{g, stresses, block, gamma_m0, gamma_m2, gamma_m3, side, flange, list, L, sketch, extra, intermediate};
    return run.run();
}
