// Stiffener forces of a connection side: the lever arm by the joint's approximate rules, the
// tension and compression stiffener forces, the share of an intermediate stiffener, the diagonal
// stiffener of either type and the haunch stiffener, with the "Bemessungsgrößen" lines.
#include "nchw_stiffener_forces.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "conn_geometry.h"
#include "joint_stiffness.h"
#include "nchw_flange_forces.h"
#include "num_present.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "num_constants.h"

#include <cmath>

namespace {

// One tolerance serves several units here: newtons for forces, millimetres for the lever arm and
// stiffener distances. A force within 0.001 N of zero therefore counts as no force, and a lever
// arm below 0.001 mm as no lever arm.
constexpr double kTol = 0.001;

// Snaps rounding residue to an exact 0, so that the presence tests deciding on output lines and
// the zero-force texts don't react to the leftover of a subtraction. For example 0.0004 becomes
// 0.0, while -0.002 is kept with its sign.
double zeroed(double v) { return std::fabs(v) < kTol ? 0.0 : v; }

// The parts of a force line after its forces: the lever arm with its shifts by the column flange
// and the angles. `lower` selects the tension line (z_u) over the compression line (z_o).
void lever_details(FILE *list, bool lower, bool welded, const Nchw_Stiffener_Forces &f, double alpha,
                   double t_fc) {
    // The angle of the stiffener this line belongs to. It also decides the layout: an inclined
    // stiffener has the longer cosine formula, so the lever arm moves to a new line.
    const double own = lower ? f.alpha_t : f.alpha_c;
    if (Num_Present_Nonzero(own)) {
        OList_Printf(list, "  (geneigt)");
        OList_Printf(list, "\n%s  ", Rec_Line_Prefix);
    } else if (Num_Present_Nonzero(alpha)) {
        OList_Printf(list, "\n%s  ", Rec_Line_Prefix);
    } else {
        OList_Printf(list, ",  ");
    }
    OList_Printf(list, "z");
    // The symbol follows the branch that formed z in the force step: z_b for the inner lever arm
    // of a welded side, z_eq* for the lever arm of the joint stiffness rules.
    OList_Printf(list, "%s", welded ? " = z\xCE\\b\xCEr" : " = z\xCE\\eq\xCEr*");
    const char *end = lower ? "u" : "o";
    // With practically no column flange the shift is at most 0.1 mm, so the derivation leaves out
    // its terms and prints only the results and the stiffener's own angle. The same limit of 0.2
    // mm drops the shear term in the force line; keep the two in step.
    if (t_fc <= 0.2) {
        OList_Printf(list, " = %.1lf mm,  z\xCE\\%s\xCEr", f.z, end);
        OList_Printf(list, " = %.1lf mm", lower ? f.z_u : f.z_o);
        if (Num_Present_Nonzero(own)) {
            if (lower) OList_Printf(list, ",  ║╬\\t╬r = %.2lf°"_cp, own * kDegPerRad);
            else OList_Printf(list, ",  ║╬\\c╬r = %.2lf°"_cp, own * kDegPerRad);
        }
        return;
    }
    // The printed terms from here on must mirror the additions in step 1 of the force step: z gets
    // only the compression stiffener's term, z_u both terms, and z_o only that of the face angle.
    if (Num_Present_Nonzero(f.alpha_c)) OList_Printf(list, "+ús%stan(║╬\\c╬r)"_cp, Rec_Times_Sign);
    OList_Printf(list, " = %.1lf mm,  z\xCE\\%s\xCEr", f.z, end);
    if (lower) {
        if (Num_Present_Nonzero(alpha)) OList_Printf(list, "-ús%stan(║)"_cp, Rec_Times_Sign);
        if (Num_Present_Nonzero(f.alpha_c)) OList_Printf(list, "+ús%stan(║╬\\c╬r)"_cp, Rec_Times_Sign);
    } else if (Num_Present_Nonzero(alpha)) {
        OList_Printf(list, "+ús%stan(║)"_cp, Rec_Times_Sign);
    }
    OList_Printf(list, " = %.1lf mm", lower ? f.z_u : f.z_o);
    OList_Printf(list, ",  ús = t╬\\fc╬r/2 = %.1lf mm"_cp, f.delta_s);
    if (lower && Num_Present_Nonzero(f.alpha_t)) OList_Printf(list, ",  ║╬\\t╬r = %.2lf°"_cp, f.alpha_t * kDegPerRad);
    if (Num_Present_Nonzero(f.alpha_c)) OList_Printf(list, ",  ║╬\\c╬r = %.2lf°"_cp, f.alpha_c * kDegPerRad);
    if (Num_Present_Nonzero(alpha)) OList_Printf(list, ",  ║ = %.2lf°"_cp, alpha * kDegPerRad);
}

// The line of the tension (`lower`) or compression stiffener's force with its lever arm.
void force_line(FILE *list, bool lower, bool welded, const Nchw_Stiffener_Forces &f, double alpha, double t_fc) {
    const char *k = lower ? "t" : "c";
    const double n_r = lower ? f.n_r_t : f.n_r_c;
    OList_Printf(list, "%sN\xCE\\R,%s\xCEr = N\xCE\\%s\xCEr", Rec_Line_Prefix, k, k);
    // The printed formula joins two steps: the numerator N_t or N_c stands for the moment sum
    // before division by z, while the fields n_t and n_c already hold the divided force.
    if (Num_Present_Nonzero(lower ? f.alpha_t : f.alpha_c))
        OList_Printf(list, " / (z%scos(║╬\\%s╬r))"_cp, Rec_Times_Sign, k);
    else OList_Printf(list, " / z");
    OList_Printf(list, " = %.2lf kN", n_r * 0.001);
    if (lower)
        OList_Printf(list, ",  N\xCE\\t\xCEr = (-N\xCE\\d\xCEr%sz\xCE\\u\xCEr + M\xCE\\d\xCEr", Rec_Times_Sign);
    else
        OList_Printf(list, ",  N\xCE\\c\xCEr = (N\xCE\\d\xCEr%sz\xCE\\o\xCEr + M\xCE\\d\xCEr", Rec_Times_Sign);
    if (t_fc > 0.2) OList_Printf(list, " + V╬\\d╬r%sús"_cp, Rec_Times_Sign);
    OList_Printf(list, ") = %.2lf kN", (lower ? f.n_t : f.n_c) * 0.001);
    lever_details(list, lower, welded, f, alpha, t_fc);
    // The sign is read per stiffener: a negative tension force means compression, a negative
    // compression force means tension. The same number therefore gets opposite words on the two
    // lines.
    if (n_r < -kTol) OList_Printf(list, lower ? " < 0 (Druckkraft)" : " < 0 (Zugkraft)");
    OList_Printf(list, "\n");
}

}  // namespace

// The steps build on each other and must keep their order: the intermediate stiffener takes its
// share out of the tension force before the diagonal is formed, and the diagonal then overwrites
// the tension or compression force. Bad arguments return the all-zero result, which looks the same
// as a side without forces.
Nchw_Stiffener_Forces Nchw_Stiffener_Force_Step(const Anschluss_Geometry *g, int side,
                                                const Anschluss_Side_Result *sides,
                                                Nchw_Stiffener_Force_Switches sw, FILE *list, int level) {
    Nchw_Stiffener_Forces f;
    if (!g || !sides || side < 0 || side > 1) return f;
    const Anschluss_Side_Result *r = &sides[side];
    const Anschluss_Side &model = r->side_model;
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    const Anschluss_Column &col = g->column;
    // Every output below hangs on this pointer, so the forces come out the same with or without a
    // list; only the derivation lines vanish.
    FILE *text = list && level >= 2 ? list : nullptr;

    const int K = g->kind, S = g->sub_kind, m = r->mirrored;
    const bool v = sw.vertical_corner, h = model.haunched != 0;
    const bool welded = s->connection_type == ANSCHLUSS_WELDED;
    const double a1 = model.inclined ? model.beam_angle * kRadPerDeg : 0.0;
    // Without a haunch both angles are equal, which makes the sine in step 7 zero and so the
    // haunch stiffener's force as well.
    const double a2 = h ? model.haunch_angle * kRadPerDeg : a1;
    const bool F = v || ((K == ANSCHLUSS_KIND_FRAME || K == 3) && S == 1);
    const double phi = (side == 0 ? 1.0 : -1.0) * ConnGeo_Head_Angle(g, 0);
    // The mirrored flag decides which stiffener follows the inclined member: with K 3 and S 1 a
    // mirrored side inclines the compression stiffener by phi, an unmirrored one the tension
    // stiffener. Cases matched by no branch keep angle 0, a horizontal stiffener whose cosine of 1
    // changes nothing.
    if (K == 3 && S == 1 && m == 1) f.alpha_c = phi;
    else if ((v && !h) || (K == ANSCHLUSS_KIND_FRAME && S == 1 && m == 1)) f.alpha_c = a2;
    if (K == 3 && S == 1 && m == 0) f.alpha_t = phi;
    else if ((v && !h) || (F && m == 0)) f.alpha_t = a1;
    const double t_fc = col.section.t_u;
    f.delta_s = t_fc / 2;
    const double alpha = model.mean_face_angle * kRadPerDeg;

    // The heading and its indent appear only when column and haunch stiffeners are both requested
    // in one call.
    const bool block = text && sw.column && sw.haunch;
    if (block) {
        OList_Printf(text, "%s", Rec_Line_Prefix);
        OList_Printf(text, "%s", "\xCE_");
        OList_Printf(text, "%s", "Bemessungsgrößen"_cp);
        OList_Printf(text, "\n");
    }
    // This must stay a named local: it lives until the function returns, so the haunch line of
    // step 7 is covered too.
    const OList_Indent indent(text, block);

    if (K != ANSCHLUSS_KIND_SPLICE) {
        // The scope object lasts to the end of this block, so it covers the lever arm call below
        // but no longer the flange force call in step 7.
        Stiff_Approx_Lever_Arm_Scope approximate;
        // 1. The lever arm, shifted to the column flange's centre on an inclined face.
        if (welded)
            f.z = ConnGeo_Inner_Lever_Arm(&model.face_section, 0, 0, &f.z_o, &f.z_u, nullptr, 0);
        else
            f.z = Stiff_Lever_Arm(g, side, r, &f.z_o, &f.z_u, nullptr, 0);
        // The face angle moves z_o and z_u by equal and opposite amounts and leaves z alone: with
        // a 20 mm flange, delta_s is 10 mm, and at 45° z_o grows by 10 mm while z_u shrinks by 10
        // mm.
        if (Num_Present_Nonzero(alpha)) {
            f.z_o += f.delta_s * std::tan(alpha);
            f.z_u -= f.delta_s * std::tan(alpha);
        }
        // An inclined compression stiffener lengthens z and z_u by the same amount, so z minus
        // z_u, the part towards z_o, stays unchanged.
        if (Num_Present_Nonzero(f.alpha_c)) {
            f.z += f.delta_s * std::tan(f.alpha_c);
            f.z_u += f.delta_s * std::tan(f.alpha_c);
        }

        // This guards the divisions by z below. In this branch the compression, intermediate and
        // diagonal forces stay 0.
        if (f.z < kTol) {
            // 2. Without a lever arm the tension stiffener takes the stored flange force.
            f.n_r_t = r->n_b_t;
            if (text && Num_Present_Nonzero(r->n_b_t))
                OList_Printf(text, "%sN\xCE\\R,t\xCEr = N\xCE\\t\xCEr = %.2lf kN\n", Rec_Line_Prefix, f.n_r_t * 0.001);
        } else {
            // 3. Tension stiffener.
            f.n_t = (r->m_d - r->n_d * f.z_u + r->v_d * f.delta_s) / f.z;
            // Dividing by the cosine turns the horizontal force into the force along the
            // stiffener. Example with M_d = 100 kNm, N_d = 50 kN, V_d = 0, z = 400 mm and z_o =
            // z_u = 200 mm: N_t = (100000 - 10000) / 400 = 225 kN.
            f.n_r_t = zeroed(f.n_t / std::cos(f.alpha_t));
            if (text && Num_Present_Nonzero(f.n_r_t)) force_line(text, true, welded, f, alpha, t_fc);

            // 4. The share of an intermediate stiffener between the flanges.
            const bool head_plate = m == 0 && g->strap_thickness > 0;
            if (s->intermediate_stiffener && r->force_kind == 0 && !(F && (welded || head_plate))) {
                // On a mirrored side the distance is counted from the other end: with 400 mm
                // between the stiffeners and an entered 100 mm, d becomes 300 mm.
                const double d = m == 1 ? col.stiffener_distance - s->intermediate_stiffener_distance
                                        : s->intermediate_stiffener_distance;
                // An intermediate stiffener within one plate thickness of the lever arm sits
                // practically at the tension force and takes all of it, leaving the tension
                // stiffener 0.
                if (std::fabs(f.z - d) < col.stiffener_plate.t) {
                    f.n_r_z = f.n_r_t;
                    f.n_r_t = 0;
                } else if (f.z > d && d > kTol) {
                    // A stiffener at (or above) the top has no lever of its own: it takes no share.
                    double l = col.stiffener_plate.l;
                    // Without an entered plate length the clear height between the column flanges
                    // is used, for example 300 - 15 - 15 = 270 mm.
                    if (l <= 0.1) l = col.section.h - col.section.t_o - col.section.t_u;
                    // Example: with 420 mm between the stiffeners, z = 400 mm, d = 100 mm and
                    // N_R,t = 200 kN the share is 20 * 200 / 100 = 40 kN. A stiffener half as long
                    // as the main one halves it to 20 kN, leaving 180 kN. If z exceeds the
                    // stiffener distance, the share turns negative.
                    f.n_r_z = (col.stiffener_distance - f.z) * f.n_r_t / d;
                    const bool ratio = s->intermediate_stiffener_length > 0.1 && l > kTol;
                    if (ratio) f.n_r_z *= s->intermediate_stiffener_length / l;
                    if (Num_Present_Nonzero(f.n_r_z)) {
                        f.n_r_t = zeroed(f.n_r_t - f.n_r_z);
                        if (text) {
                            OList_Printf(text, "%sN\xCE\\R,z\xCEr", Rec_Line_Prefix);
                            OList_Printf(text, " = N\xCE\\R,t\xCEr %s (d\xCE\\st\xCEr-z)/d\xCE\\st,z\xCEr", Rec_Times_Sign);
                            if (ratio) OList_Printf(text, " %s l\xCE\\st,z\xCEr/l\xCE\\st\xCEr", Rec_Times_Sign);
                            OList_Printf(text, " = %.2lf kN", f.n_r_z * 0.001);
                            if (f.n_r_z < -kTol) OList_Printf(text, " < 0 (Druckkraft)");
                            OList_Printf(text, "  ê  N╬\\R,t╬r = %.2lf kN"_cp, f.n_r_t * 0.001);
                            OList_Printf(text, "\n");
                        }
                    } else {
                        f.n_r_z = 0;
                    }
                }
            }

            // 5. Compression stiffener.
            f.n_c = (r->n_d * f.z_o + r->m_d + r->v_d * f.delta_s) / f.z;
            // With the numbers of step 3, N_c = (10000 + 100000) / 400 = 275 kN. The axial force
            // adds here and is subtracted there, so the two forces differ by N_d when z_o + z_u =
            // z.
            f.n_r_c = zeroed(f.n_c / std::cos(f.alpha_c));
            if (text && Num_Present_Nonzero(f.n_r_c)) force_line(text, false, welded, f, alpha, t_fc);

            // 6. Diagonal stiffener: type 1 relieves the compression stiffener, type 2 the tension one.
            const double alpha_d = col.diagonal_angle;
            // The diagonal's angle is held in degrees, unlike the stiffener angles above in
            // radians, hence the conversion here and none when it is printed.
            if (alpha_d > 0.1) {
                const double c_d = std::cos(alpha_d * kRadPerDeg);
                const int kind = col.diagonal_type;
                // Mirroring swaps the roles of the two types: type value 0 on an unmirrored side
                // acts like 1 on a mirrored one.
                if ((kind == 0 && m == 0) || (kind == 1 && m == 1)) {
                    // The horizontal part of the remaining tension stiffener force goes into the
                    // diagonal. At 45° with horizontal stiffeners, 225 kN gives 318.2 kN in the
                    // diagonal, and the compression stiffener drops from 275 to 50 kN.
                    f.n_r_dg = zeroed(std::cos(f.alpha_t) * f.n_r_t / c_d);
                    f.n_r_c = zeroed(f.n_r_c - f.n_r_dg * c_d / std::cos(f.alpha_c));
                    if (text) {
                        if (Num_Present_Nonzero(f.n_r_dg)) {
                            OList_Printf(text, "%sDiagonalsteife (", Rec_Line_Prefix);
                            OList_Printf(text, "║╬\\d╬r = %.2lf°): "_cp, alpha_d);
                            OList_Printf(text, "N\xCE\\R,dg\xCEr = N\xCE\\R,t\xCEr");
                            if (Num_Present_Nonzero(f.alpha_t)) OList_Printf(text, "%scos(║╬\\t╬r)"_cp, Rec_Times_Sign);
                            OList_Printf(text, "/cos(║╬\\d╬r) = %.2lf kN"_cp, f.n_r_dg * 0.001);
                            if (f.n_r_dg < -kTol) OList_Printf(text, " < 0 (Zugkraft)");
                            else if (f.n_r_dg > kTol) OList_Printf(text, " > 0 (Druckkraft)");
                            OList_Printf(text, "\n");
                        }
                        if (!Num_Present_Nonzero(f.n_r_c)) {
                            OList_Printf(text, "%sDrucksteife: N\xCE\\R,c\xCEr = 0\n", Rec_Line_Prefix);
                        } else {
                            OList_Printf(text, "%sDrucksteife: N╬\\R,c╬r = N╬\\R,c╬r - N╬\\R,dg╬r%scos(║╬\\d╬r)"_cp,
                                         Rec_Line_Prefix, Rec_Times_Sign);
                            if (Num_Present_Nonzero(f.alpha_c)) OList_Printf(text, "/cos(║╬\\c╬r)"_cp);
                            OList_Printf(text, " = %.2lf kN", f.n_r_c * 0.001);
                            if (f.n_r_c < -kTol) OList_Printf(text, " < 0 (Zugkraft)");
                            OList_Printf(text, "\n");
                        }
                    }
                } else if ((kind == 0 && m == 1) || (kind == 1 && m == 0)) {
                    // X counts tension as positive, and the result field takes the opposite sign
                    // because it holds compression as positive. Since N_R,c times its cosine gives
                    // N_c back, X amounts to N_t / cos: 225 kN at 45° gives X = 318.2 kN, a stored
                    // -318.2 kN and, without an intermediate share, a tension stiffener force of
                    // 0.
                    const double X = zeroed((std::cos(f.alpha_c) * f.n_r_c - f.n_c + f.n_t) / c_d);
                    f.n_r_dg = -X;
                    f.n_r_t = zeroed(f.n_r_t - c_d * X / std::cos(f.alpha_t));
                    if (text) {
                        if (Num_Present_Nonzero(X)) {
                            OList_Printf(text, "%sDiagonalsteife (", Rec_Line_Prefix);
                            OList_Printf(text, "║╬\\d╬r = %.2lf°): "_cp, alpha_d);
                            OList_Printf(text, "N\xCE\\R,dg\xCEr = (N\xCE\\R,c\xCEr");
                            if (Num_Present_Nonzero(f.alpha_c)) OList_Printf(text, "%scos(║╬\\c╬r)"_cp, Rec_Times_Sign);
                            // The list shows X rather than the stored force, so the sign words
                            // here are the reverse of those for the other diagonal type.
                            OList_Printf(text, "+N╬\\t╬r-N╬\\c╬r)/cos(║╬\\d╬r) = %.2lf kN"_cp, X * 0.001);
                            if (X < -kTol) OList_Printf(text, " < 0 (Druckkraft)");
                            else if (X > kTol) OList_Printf(text, " > 0 (Zugkraft)");
                            OList_Printf(text, "\n");
                        }
                        if (!Num_Present_Nonzero(f.n_r_t)) {
                            OList_Printf(text, "%sZugsteife: N\xCE\\R,t\xCEr = 0\n", Rec_Line_Prefix);
                        } else {
                            OList_Printf(text, "%sZugsteife: N╬\\R,t╬r = N╬\\R,t╬r - N╬\\R,dg╬r%scos(║╬\\d╬r)"_cp,
                                         Rec_Line_Prefix, Rec_Times_Sign);
                            if (Num_Present_Nonzero(f.alpha_t)) OList_Printf(text, "/cos(║╬\\t╬r)"_cp);
                            OList_Printf(text, " = %.2lf kN", f.n_r_t * 0.001);
                            if (f.n_r_t < -kTol) OList_Printf(text, " < 0 (Druckkraft)");
                            OList_Printf(text, "\n");
                        }
                    }
                }
            }
        }
    }

    // 7. The stiffener in the corner of the haunch takes the haunch flange's deviation force.
    if (sw.haunch) {
        // This step also runs for a splice, where the column steps are skipped. A mirrored side
        // gets 0 without calling the flange force function.
        const double X = m == 0 ? Nchw_Flange_Compression_Force(g, side, r, text, level) : 0.0;
        // Example: a horizontal beam with a 30° haunch and X = 100 kN gives 100 * 0.5 / 0.866 =
        // 57.7 kN.
        f.n_r_b = X * std::sin(a2 - a1) / std::cos(a2);
        if (text && Num_Present_Nonzero(f.n_r_b)) {
            OList_Printf(text, "%sN\xCE\\R,b\xCEr = ", Rec_Line_Prefix);
            OList_Printf(text, "N'\xCE\\b,c\xCEr");
            OList_Printf(text, "%ssin(ú║╬\\v╬r)/cos(║╬\\v╬r) = "_cp, Rec_Times_Sign);
            OList_Printf(text, "%.2lf kN", f.n_r_b * 0.001);
            OList_Printf(text, "\n");
        }
    }
    return f;
}
