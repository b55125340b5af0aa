// The verification of a thermal separation layer under an end plate: the elastic stresses from
// the characteristic forces, preload and bolt tension, the effective (compressed) length h_m, the
// mean compressive stress against the permitted stress of the layer's shape factor, and the bolts
// of the compressed zone checked as pins in shear and bending under the design shear force.
#include "gk15_layer.h"

#include <algorithm>
#include <cmath>

#include "bolt_connection.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "safety.h"
#include "num_constants.h"

namespace {

// Verifies the layer first and the bolts in its compressed zone second, and returns the effective
// length h_m as the common result. Forces are moved to the layer's mid-height, the elastic edge
// stresses show which edge is compressed, and from that follow the tension rows, their forces and
// h_m. The mean stress over h_m is held against a permitted stress that depends on the shape
// factor S. Positions z count from mid-height, positive downwards, and compression is negative in
// the edge stresses. On the way sigma_m_zul, u_layer and u_bolts are left in the record for
// Gk15_Compute.
const char *const X = Rec_Times_Sign;

// Moves the indent of the lines that follow; not a scope: each step of the check ends by setting
// the indent it found back outright.
void shift(double d) { OList_Set_Left_Indent(OList_Get_Left_Indent() + d); }

// Ending for "Schraubenreihe" in the list; 0 takes the plural as well.
const char *plural(int n) { return n == 1 ? "" : "n"; }

// The bolts of the compressed zone in shear and bending; h_m, or -1 when the check fails.
double check_bolts(Gk15_Record *r, FILE *list, int level, int k, double h_m) {
    const double V = std::fabs(r->v_ed);
    // Without shear there is nothing to verify, and u_bolts keeps the 0 from Gk15_Clear_Results.
    if (V <= 0.001) return h_m;
    const bool l1 = list && level >= 1, l2 = list && level >= 2;
    const double indent = OList_Get_Left_Indent();
    if (list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level >= 1) {
            OList_Printf(list, "╬HNachweis der Schrauben"_cp);
            if (level >= 2) OList_Printf(list, " (Bolzen)");
            OList_Printf(list, ":\n");
        } else {
            OList_Printf(list, "Nachweis der Schrauben:\n");
        }
    }
    if (l2) shift(0.3);
    if (l1 && r->f_pc > 0.1)
        OList_Printf(
            list, "%s╬SDie Vorspannkraft wird analog EC 3-1-8 beim Nachweis der Schrauben nicht berücksichtigt.\n"_cp,
            Rec_Line_Prefix);
    if (l2) OList_Printf(list, "%sBemessungsgröße V╬\\Ed╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, r->v_ed * 0.001);
    double F_Ed;
    if (k > 0) {
        F_Ed = V / k;
    } else {
        // With no bolt in the compressed zone the whole shear goes to a single one. This avoids
        // dividing by 0, and the 1 is also what the list shows as n_d.
        k = 1;
        F_Ed = V;
        if (l2)
            OList_Printf(
                list,
                "%skeine Schraube im Druckbereich der Trennschicht  ê  Nachweis für n╬\\d╬r = %d Schraubenreihe.\n"_cp,
                Rec_Line_Prefix, 1);
    }
    // The bolt as a pin of the stress area's diameter, since the thread lies in the shear plane.
    const Fastener_Record &f = r->fastener;
    const double t_e = r->layer.t;
    Bolted_Connection_Record c;
    BoltChk_Init_Connection(&c);
    Fastener_Record &pin = c.fastener;
    pin.kind = BOLT_KIND_PIN;
    // Inverts A = pi d²/4: a stress area of 245 mm² gives d = 17.66 mm. The max keeps a negative
    // area out of the root.
    pin.pin_d = 2 * std::sqrt(std::max(f.A_s, 0.0) / kPi);
    // The hole stays that of the real bolt, not one derived from the reduced pin diameter.
    pin.d0 = Bolt_Hole_Diameter(&f);
    pin.bolt_class = f.bolt_class;
    pin.own_strengths = f.own_strengths;
    pin.fyb = f.fyb;
    pin.fub = f.fub;
    pin.material_choice = 2;
    Mat_Init(&pin.mat);
    pin.mat.own_values = 1;
    // The bolt's strengths go into all the strength fields set here, so the pin's material agrees
    // with its fyb and fub.
    pin.mat.fy = pin.mat.fy1 = pin.mat.fy2 = pin.mat.fy3 = f.fyb;
    pin.mat.fu = pin.mat.fu1 = pin.mat.fu2 = pin.mat.fu3 = f.fub;
    c.plate1.t = t_e;
    c.plate2.t = r->t_p;
    c.F_v_Ed = F_Ed;
    c.loads_present = 1;  // the shear force is verified, not only the resistances shown
    // The lever arm is the full layer thickness, and the division turns Nmm into Nm. For 40 kN on
    // 4 bolts and a 10 mm layer, F_Ed is 10000 N and the moment 100 Nm, listed as 0.10 kNm.
    c.M_Ed_given = F_Ed * t_e / 1000;
    c.options |= 0xE800;
    Safety_Factor_Set safety;
    Safety_Clear(&safety);
    safety.gamma[SAFETY_M0] = r->gamma_M0;
    safety.gamma[SAFETY_M2] = r->gamma_M2;
    // The connection holds just a pointer to this local set, so the set has to live until the
    // check below has returned.
    c.safety = &safety;
    if (l1) {
        OList_Printf(list, "%sAbscherkraft:  F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = %.1lf kN\n"_cp, Rec_Line_Prefix,
                     F_Ed * 0.001);
        OList_Printf(list, "%sBiegemoment:  M╬\\Ed╬r = V╬\\Ed╬r %s t╬\\e╬r / n╬\\d╬r = %.2lf kNm"_cp, Rec_Line_Prefix,
                     X, F_Ed * t_e * 1e-6);
        if (level == 1) {
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, ", t╬\\e╬r = %.1lf mm, n╬\\d╬r = %d"_cp, t_e, k);
            OList_Printf(list, "\n");
            OList_Printf(list, "%sNachweis für Schrauben mit dem Gewinde in der Scherfuge:\n"_cp, Rec_Line_Prefix);
            OList_Printf(list, "%s  Durchmesser des Spannungsquerschnitts d = 2%s(A╬\\s╬r/╔)╬/1/2╬r = %.2lf mm\n"_cp,
                         Rec_Line_Prefix, X, pin.pin_d);
        }
    }
    // The connection check gets detail level 0 or 1, even when this module lists at level 2.
    const int failed = BoltChk_Check_Connection(&c, list, level >= 1 ? 1 : 0);
    // The utilisation is stored for a failed check too, so the caller can show by how much it
    // failed.
    r->u_bolts = c.U_max;
    // Takes back the shift made for level 2, so the caller finds its own indent again.
    OList_Set_Left_Indent(indent);
    return failed ? -1 : h_m;
}

}  // namespace

double Gk15_Check_Layer(Gk15_Record *r, FILE *list, int level) {
    if (!r) return -1;
    const double N_k = r->n_k, M_k = r->m_k, F_pc = r->f_pc;
    // An unloaded layer returns 0 before the dimensions are tested and without a bolt check.
    if (std::fabs(N_k) < 0.001 && std::fabs(M_k) < 0.001 && F_pc < 0.001) return 0;
    const bool l1 = list && level >= 1, l2 = list && level >= 2;
    const double indent = OList_Get_Left_Indent();
    const double b_e = r->layer.b, h_0 = r->layer.l, t_e = r->layer.t;
    // The clamp protects the local row arrays, which hold GK15_MAX_ROWS entries.
    const int n_s = std::clamp(r->rows, 0, static_cast<int>(GK15_MAX_ROWS)), n_sr = r->bolts_per_row;
    // Both dimensions are divisors further down.
    if (b_e < 0.001 || h_0 < 0.001) return -1;  // no layer to compress

    // Forces about the layer axis.
    const double e = r->z_se - h_0 / 2;
    // e is the depth of the system axis below the layer's mid-height, so a normal force adds a
    // moment when moved there. With z_se 180 and h_0 320, e is 20 and 20 kN add 0.4 kNm.
    const double M = N_k * e + M_k;
    double z[GK15_MAX_ROWS] = {};
    double sum_z = 0;
    for (int i = 0; i < n_s; ++i) {
        // Rows are given from the system axis; adding e refers them to mid-height, like z_0 and
        // z_e below.
        z[i] = r->z_r[i] + e;
        sum_z += z[i];
    }
    // Preload acts in all bolts and presses on the layer. Rows placed symmetrically about
    // mid-height have sum_z 0 and add no moment. With the default record N_tot is 20000 + 2 x 2 x
    // 80000 = 340000 N and M_tot -30 kNm.
    const double M_tot = M + n_sr * F_pc * sum_z;
    const double N_tot = N_k + n_s * n_sr * F_pc;

    // Edge stresses of the rectangle b_e x h_0 (compression negative).
    const double sigma_N = -N_tot / (b_e * h_0);
    // Stress is N/A plus or minus M/W. The defaults give -8.17 - 13.52 = -21.69 N/mm² at the top
    // and +5.35 at the bottom, so the upper edge is compressed.
    double s_o = sigma_N + 6 * M_tot / (b_e * h_0 * h_0);
    double s_u = sigma_N - 6 * M_tot / (b_e * h_0 * h_0);
    // Nearly equal edge stresses are made equal, which keeps their tiny difference from becoming a
    // divisor in x_0. Then neither lower nor upper is set and the layer counts as evenly stressed.
    if (std::fabs(s_o - s_u) < 0.01) s_o = s_u = (s_o + s_u) / 2;
    const bool lower = s_u < s_o - 0.001;  // the lower edge is the compressed one
    const bool upper = s_u > s_o + 0.001;

    // Common exit for a layer without compression: the shear is shared by the row count and h_m is
    // 0, which Gk15_Compute turns into an unlimited resistance. A failing bolt check still makes
    // it -1.
    auto lifted = [&](const char *why) {
        if (l1) {
            OList_Printf(list, "%sTrennschicht überzogen:"_cp, Rec_Line_Prefix);
            OList_Printf(list, "%s", why);
            OList_Printf(list, " effektive Trennschichtlänge h╬\\m╬r = 0\n"_cp);
        }
        return check_bolts(r, list, level, n_s, 0);
    };
    if (s_o > -0.001 && s_u > -0.001) return lifted(" nur Zugspannungen vorhanden  ê "_cp);

    // The compressed length.
    double x_0, z_0;
    if (std::fabs(s_o - s_u) > 0.001) {
        // Zero crossing of the linear stress, measured from the upper edge: 320 x 21.69 / 27.04 =
        // 256.7 mm for the defaults, hence z_0 = 96.7. It lies outside the layer when both edges
        // are compressed.
        x_0 = h_0 * s_o / (s_o - s_u);
        z_0 = x_0 - h_0 / 2;
    } else {
        x_0 = h_0;
        z_0 = h_0 / 2;
    }
    double z_e, h_c;
    if (std::fabs(s_u - s_o) < 0.001) {
        // z_e is the edge opposite the compressed one, and h_c the elastic compressed length.
        // Under even stress there is no such opposite edge, so the lower edge and the full height
        // are taken.
        z_e = z_0 = h_0 / 2;
        h_c = h_0;
    } else if (s_u < s_o) {
        z_e = -h_0 / 2;
        // Measured from the zero crossing to the lower edge. The limits 0 and h_0 catch a crossing
        // outside the layer.
        h_c = std::max(std::min(h_0 / 2 - z_0, h_0), 0.0);
    } else {
        z_e = h_0 / 2;
        h_c = std::max(std::min(x_0, h_0), 0.0);
    }
    if (h_c < 0.001) return lifted(" keine Druckzone vorhanden  ê "_cp);

    // Rows in the tension zone and the bolt tension forces.
    bool tension_row[GK15_MAX_ROWS] = {};
    int n_t = 0;
    double sum_z_t = 0;
    for (int i = 0; i < n_s; ++i) {
        // A row is in tension when it lies beyond the zero crossing, away from the compressed
        // edge. In the default record the row at 105 is (105 > 96.7) and the one at -105 is not.
        // Under even stress no row qualifies.
        tension_row[i] = (upper && z[i] > z_0) || (lower && z[i] < z_0);
        if (tension_row[i]) {
            ++n_t;
            sum_z_t += z[i];
        }
    }
    const bool derived = r->uniform_bolt_forces != 0;
    double sum_F = 0, sum_Fz = 0, F = 0;
    if (!derived) {
        // Given forces count for rows in the tension zone; an entry for a compressed row is
        // ignored.
        for (int i = 0; i < n_s; ++i)
            if (tension_row[i] && r->f_r[i] > 0.001) {
                sum_F += r->f_r[i];
                sum_Fz += r->f_r[i] * z[i];
            }
    } else {
        // Integral of the elastic stress over the tension zone, in which the width b_e cancels
        // out. The default record gives about 22.0 kN, the area of a triangle 5.35 N/mm² high and
        // 63.3 mm long times 130 mm.
        F = (z_0 - z_e) * N_tot / h_0 + 6 * M * (z_0 * z_0 - z_e * z_e) / (h_0 * h_0 * h_0);
        // With the lower edge compressed the zone runs from z_e up to z_0, the reverse of the
        // other case, so the sign has to turn.
        if (lower) F = -F;
        if (F > 0.001 && n_s >= 1 && n_t > 0) {
            sum_F = F;
            // The force is spread evenly over the tension rows, so it acts at their mean position.
            // The test for n_t above also guards this division.
            sum_Fz = F * sum_z_t / n_t;
        }
    }
    double M_p = std::fabs(sum_z) > 0.1 ? n_sr * F_pc * sum_z : 0;
    if (n_s < 1 || (derived && F <= 0.001)) M_p = 0;

    if (l2) {
        OList_Printf(list, "%s╬Heffektive Trennschichtlänge:\n"_cp, Rec_Line_Prefix);
        shift(0.3);
        if (derived && n_t > 0)
            OList_Printf(list, "%sAnnahme: Schraubenzugkräfte gleichmäßig verteilt\n"_cp, Rec_Line_Prefix);
        if (std::fabs(N_k) > 0.001 || std::fabs(M) > 0.001) {
            OList_Printf(list, "%scharakteristische Schnittgrößen bzgl. der Trennschichtachse (e = %.1lf mm) "_cp,
                         Rec_Line_Prefix, e);
            if (std::fabs(N_k) > 0.001) {
                OList_Printf(list, "N = %.2lf kN", N_k * 0.001);
                if (std::fabs(M) > 0.001) OList_Printf(list, ",  ");
            }
            if (std::fabs(M) > 0.001) OList_Printf(list, "M = %.2lf kNm", M * 1e-6);
            OList_Printf(list, "\n");
        }
    }
    if (std::fabs(N_k) <= 0.001 && std::fabs(M) <= 0.001 && F_pc <= 0.001) {
        OList_Set_Left_Indent(indent);
        return check_bolts(r, list, level, n_s, 0);
    }

    // The effective length.
    const double N1 = N_tot + sum_F;
    // The compression is taken as a block of even stress starting at the compressed edge. Its
    // centre lies where the resultant of N1 and the moments acts, and h_m is twice the distance
    // from there to that edge. The default record gives 2 x (160 - 27.69e6 / 362000) = 167.0 mm.
    double h_m = std::fabs(N1) > 0.001 ? 2 * (z_e + (M + sum_Fz + M_p) / N1) : h_c;
    // For a compressed lower edge z_e is negative and the expression comes out with the opposite
    // sign.
    if (lower) h_m = -h_m;
    const bool pre = F_pc > 0.001, pre_moment = std::fabs(M_p) > 0.001;
    if (l2) {
        if (!derived) {
            OList_Printf(list, "%sSchraubenzugkraft ▓F╬\\r,i╬r = %.1lf kN,  ▓(F╬\\r,i╬r%sz╬\\r,i╬r) = %.1lf kNm\n"_cp,
                         Rec_Line_Prefix, sum_F * 0.001, X, sum_Fz * 1e-6);
        } else {
            OList_Printf(list,
                         "%selastische Spannungen%s oben/unten ╠╬\\o╬r = %.2lf N/mm²,  ╠╬\\u╬r = %.2lf N/mm²\n"_cp,
                         Rec_Line_Prefix, pre ? " (einschl. Vorspannung)" : "", s_o, s_u);
            OList_Printf(list, "%sNulldurchgang bzgl. der Trennschichtachse z╬\\0╬r = %.1lf mm"_cp, Rec_Line_Prefix,
                         z_0);
            if (z_0 > h_0 / 2 - 0.001)
                OList_Printf(list, "  ‗  %.1lf mm  (überdrückt)"_cp, h_0 / 2);
            else if (z_0 < -h_0 / 2 - 0.001)
                OList_Printf(list, "  ¾  %.1lf mm  (überdrückt)"_cp, -h_0 / 2);
            OList_Printf(list, "\n");
            OList_Printf(
                list,
                "%sSchraubenkraft im elastischen Zugbereich (%d Schraubenreihe%s) ▓F╬\\r,i╬r = %.1lf kN,  ▓(F╬\\r,i╬r%sz╬\\r,i╬r) = %.2lf kNm\n"_cp,
                Rec_Line_Prefix, n_t, plural(n_t), sum_F * 0.001, X, sum_Fz * 1e-6);
            if (pre) {
                OList_Printf(list, "%sVorspannkraft insgesamt ▓F╬\\p,C╬r = n%s%d%sF╬\\p,C╬r = %.1lf kN"_cp,
                             Rec_Line_Prefix, X, n_sr, X, n_s * n_sr * F_pc * 0.001);
                if (pre_moment) OList_Printf(list, ",  %d%sF╬\\p,C╬r%s▓z╬\\r,i╬r = %.1lf kNm"_cp, n_sr, X, X, M_p * 1e-6);
                OList_Printf(list, "\n");
            }
        }
        OList_Printf(list, "%seffektive Trennschichtlänge h╬\\m╬r"_cp, Rec_Line_Prefix);
        OList_Printf(list, " = %s2%s(z + (M+▓(F╬\\r,i╬r%sz╬\\r,i╬r)"_cp, lower ? "-" : "", X, X);
        if (pre_moment) OList_Printf(list, "+%d%sF╬\\p,C╬r%s▓z╬\\r,i╬r"_cp, n_sr, X, X);
        OList_Printf(list, ")/(N+▓F╬\\r,i╬r"_cp);
        if (pre) OList_Printf(list, "+▓F╬\\p,C╬r"_cp);
        OList_Printf(list, "))");
        OList_Printf(list, " = %.1lf mm", h_m);
        OList_Printf(list, ",  z = %.1lf mm", z_e);
        OList_Printf(list, "\n");
    } else if (l1) {
        OList_Printf(list, "%seffektive Trennschichtlänge h╬\\m╬r"_cp, Rec_Line_Prefix);
        OList_Printf(list, " = %.1lf mm", h_m);
        OList_Printf(list, "\n");
    }
    if (h_m > h_c + 0.01) {
        if (l1) OList_Printf(list, "%sh╬\\m╬r > h╬\\0╬r  ê  h╬\\m╬r = h╬\\0╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, h_c);
        // The block may not be longer than the elastic compressed length.
        h_m = h_c;
    }
    // A length of 0 or less means the resultant lies at or beyond the edge, so no compression
    // block can balance the forces. This is a failure, unlike the h_m of 0 returned for a layer
    // without compression.
    if (h_m < 0.001) {
        if (l1)
            OList_Printf(list, "%sh╬\\m╬r ¾ 0  ê  Fehler: kein Druckbereich vorhanden %s\n"_cp, Rec_Line_Prefix,
                         Rec_Verdict_Red_Marks());
        OList_Set_Left_Indent(indent);
        return -1;
    }

    // The mean compressive stress.
    const double divisor = 2 * b_e * (z_e * N1 + M + sum_Fz + M_p);
    // The divisor is b_e times N1 times h_m before its limit, so this is force over area: 362000 /
    // (130 x 167.0) = 16.7 N/mm² for the defaults. The next line turns the sign for a compressed
    // lower edge, as was done for h_m.
    double s_m = std::fabs(divisor) > 0.001 ? N1 * N1 / divisor : 0;
    if (s_u < s_o) s_m = -s_m;
    if (l1) {
        OList_Printf(list, "%smittlere Druckspannung ╠╬\\m╬r"_cp, Rec_Line_Prefix);
        if (l2) {
            OList_Printf(list, " = %s(N+▓F╬\\r,i╬r"_cp, s_u < s_o ? "-" : "");
            if (pre) OList_Printf(list, "+▓F╬\\p,C╬r"_cp);
            OList_Printf(list, ")² / (b╬\\e╬r%s[2%sz%s(N+▓F╬\\r,i╬r"_cp, X, X, X);
            if (pre) OList_Printf(list, "+▓F╬\\p,C╬r"_cp);
            OList_Printf(list, ") + 2%s(M+▓(F╬\\r,i╬r%sz╬\\r,i╬r)"_cp, X, X);
            if (pre_moment) OList_Printf(list, "+%d%sF╬\\p,C╬r%s▓z╬\\r,i╬r"_cp, n_sr, X, X);
            OList_Printf(list, ")])");
        }
        OList_Printf(list, " = %.2lf N/mm²\n"_cp, s_m);
    }

    // Bolts in the effective zone.
    int rows_d = 0;
    // Counts the rows inside the block, measured from the compressed edge, or about mid-height
    // under even stress. For the defaults the limit is 167.0 - 160 = 7.0, so the row at -105
    // counts and the one at 105 does not: one row, two bolts.
    for (int i = 0; i < n_s; ++i) {
        if (s_o < s_u - 0.001)
            rows_d += z[i] < h_m - h_0 / 2 - 0.001;
        else if (s_o > s_u + 0.001)
            rows_d += z[i] > h_0 / 2 + 0.001 - h_m;
        else if (s_o < -0.001 && s_u < -0.001)
            rows_d += std::fabs(z[i]) < h_m / 2 - 0.001;
    }
    const int n_d = rows_d * n_sr;

    // The layer verification.
    OList_Set_Left_Indent(indent);
    if (list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level >= 1)
            OList_Printf(list, "╬HNachweis der Trennschicht:\n"_cp);
        else
            OList_Printf(list, "Nachweis der Trennschicht:\n");
    }
    if (l2) shift(0.3);
    const double d_0 = Bolt_Hole_Diameter(&r->fastener);
    const double A_h = kPi * d_0 * d_0 / 4, U_h = kPi * d_0;
    const double s_div = t_e * (2 * (b_e + h_m) + n_d * U_h);
    // Loaded area less the holes, divided by the free side faces including the hole walls. With
    // b_e 130, h_m 167, t_e 10 and two holes of 22 mm this is 20950 / 7322 = 2.86.
    const double S = std::fabs(s_div) > 0.001 ? (b_e * h_m - n_d * A_h) / s_div : 0;
    const int approval = r->approval;
    double zul, uncapped, cap;
    bool capped;
    // The tolerance lets a layer of nominally 20 mm count as thick despite rounding.
    const bool thick = t_e >= 19.999;
    if (approval == 0) {
        uncapped = (S * S + S + 1) / 0.7;
        cap = 30;
        // Equivalent to the cap of 30, since (20 + 1) / 0.7 = 30. The other two branches likewise
        // compare the power of S with cap over factor.
        capped = S * S + S > 20;
    } else if (thick) {
        const double p = std::pow(std::max(S, 0.0), 0.70);
        uncapped = 34.2 * p;
        cap = 63;
        capped = p > 63 / 34.2;
    } else {
        // Holes can take more area than the block has and make S negative, and a fractional power
        // of that would be NaN. For S 2.86 the result is 16.2 x 2.20 = 35.6 N/mm², below the cap
        // of 42.
        const double p = std::pow(std::max(S, 0.0), 0.75);
        uncapped = 16.2 * p;
        cap = 42;
        capped = p > 42 / 16.2;
    }
    zul = capped ? cap : uncapped;
    r->sigma_m_zul = zul;
    // Approval 1 compares design stresses: 1.4 x 16.7 = 23.3 against 35.6 gives a utilisation of
    // about 0.66. Gk15_Compute divides the permitted stress by the same 1.4.
    const double s_md = approval == 1 ? 1.4 * s_m : s_m;
    double U = zul > 0 ? s_md / zul : 0;
    const char *verdict;
    bool failed = false;
    if (zul <= 0 && s_md > 0.001) {
        // A compressed layer whose holes leave it no shape factor has no permitted stress: it fails.
        verdict = Rec_Verdict_Not_Ok();
        failed = true;
    } else if (U <= 1) {
        verdict = Rec_Verdict_Ok();
    } else if (U < 1.001) {
        // An excess below 0.1 % passes and is shown as exactly 1, so the figure agrees with the
        // verdict.
        U = 1;
        verdict = Rec_Verdict_Ok();
    } else {
        verdict = Rec_Verdict_Not_Ok_At(U);
        failed = true;
    }
    r->u_layer = U;
    const char *d = approval == 1 ? "d" : "";
    if (list && !l2) {
        OList_Printf(list, "%sFormfaktor S", Rec_Line_Prefix);
        OList_Printf(list, " = %.3lf", S);
        OList_Printf(list, " für %d Schrauben im Druckbereich"_cp, n_d);
        OList_Printf(list, "\n");
        OList_Printf(list, "%szulässige mittlere Druckspannung ╠╬\\m%s,zul╬r"_cp, Rec_Line_Prefix, d);
        OList_Printf(list, " = %.2lf N/mm²"_cp, zul);
        OList_Printf(list, "\n");
        OList_Printf(list, "%sAuslastung der Trennschicht", Rec_Line_Prefix);
    } else if (l2) {
        OList_Printf(list, "%sAnzahl Schrauben im effektiven Druckbereich (%d Schraubenreihe%s) n╬\\d╬r = %d\n"_cp,
                     Rec_Line_Prefix, rows_d, plural(rows_d), n_d);
        OList_Printf(list, "%sFormfaktor S", Rec_Line_Prefix);
        OList_Printf(list, " = (h╬\\m╬r%sb╬\\e╬r-n╬\\d╬r%sA╬\\s╬r) / (t╬\\e╬r%s(2%s(h╬\\m╬r+b╬\\e╬r)+n╬\\d╬r%sU╬\\s╬r))"_cp, X, X, X, X, X);
        OList_Printf(list, " = %.3lf", S);
        OList_Printf(list, ", A╬\\s╬r = ╔%s(d+úd)²/4 = %.1lf mm², U╬\\s╬r = ╔%s(d+úd) = %.1lf mm"_cp, X, A_h, X, U_h);
        OList_Printf(list, "\n");
        OList_Printf(list, "%szulässige mittlere Druckspannung ╠╬\\m%s,zul╬r"_cp, Rec_Line_Prefix, d);
        // The sign compares the value before the limit with the cap, so the list shows why a cap
        // was applied.
        const char *sign = OList_Compare_Sign(uncapped, cap);
        if (approval == 0)
            OList_Printf(list, " = (S²+S+1)/0.7 = %.2lf N/mm²  %s  30 N/mm²"_cp, uncapped, sign);
        else if (thick)
            OList_Printf(list, " = 34.2%sS╬/0.70╬r = %.2lf N/mm²  %s  63 N/mm²"_cp, X, uncapped, sign);
        else
            OList_Printf(list, " = 16.2%sS╬/0.75╬r = %.2lf N/mm²  %s  42 N/mm²"_cp, X, uncapped, sign);
        if (capped) OList_Printf(list, "  ê  ╠╬\\m,zul╬r = %.2lf N/mm²"_cp, zul);
        OList_Printf(list, "\n");
        if (approval == 1)
            OList_Printf(list, "%sBemessungsspannung ╠╬\\md╬r = %.2lf N/mm²\n"_cp, Rec_Line_Prefix, s_md);
        OList_Printf(list, "%sAuslastung der Trennschicht", Rec_Line_Prefix);
        OList_Printf(list, " ╠╬\\m%s╬r/╠╬\\m%s,zul╬r ="_cp, d, d);
    }
    // Completes the utilisation line that either branch above has left open.
    if (list) OList_Printf(list, " %.3lf  %s  1  %s\n", U, OList_Compare_Sign(U, 1), verdict);
    OList_Set_Left_Indent(indent);
    // A failed layer ends the check before the bolts are looked at, so u_bolts stays 0 while
    // u_layer and sigma_m_zul are already stored.
    if (failed) return -1;
    return check_bolts(r, list, level, n_d, h_m);
}
