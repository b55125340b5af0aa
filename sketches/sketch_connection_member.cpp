// The member of a side in the connection sketch's elevation with its haunch, and the plates that
// take the tension of its top flange in the column: a side's tension plate or column stiffener,
// the connection's own tension plate and the plate at the member's end in a vertical frame corner.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <cmath>
#include <numbers>

namespace {

// Draws one side's member in the elevation and the plates that carry its top-flange tension
// through the column. Sketch_Conn_Member works out the member's four corners from the face point
// x_r, y_r, paints the haunches, stores the corners in c.outline and then paints the member over
// them. Sketch_Conn_Tension_Plates works separately and picks the plate by connection type.
// Lengths become pixels through c.px and y grows downwards, so a slope is subtracted going out
// along the member (+sigma) and added going into the column (-sigma).
constexpr double kSqrt2 = std::numbers::sqrt2;

bool vertical_corner(const Sketch_Conn_Side &c) { return c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2; }

// The haunch triangle under the member (or, mirrored, over it) with its flange and edges.
void haunch(const Sketch_Conn_Side &c, int x_0, bool over) {
    // The sign turns one set of formulas into both sides: +sg leads out along the member, -sg back
    // into the column.
    const int sg = c.sigma;
    // H[0] and H[1] are the shallow and deep corners at the face and H[2] is the tip; H[3] and
    // H[4] are the inner edge of the haunch flange and are set only when it has a thickness.
    int H[5][2];
    if (!over) {
        H[0][0] = x_0, H[0][1] = c.y_r + c.px(c.d_f);
        // Sketch_Conn_Member moves the member down by h_v in this case, so the lower haunch has to
        // start that much deeper too.
        if (c.S->haunch_both_flanges) H[0][1] += c.px(c.h_v);
        H[1][0] = x_0, H[1][1] = H[0][1] + c.px(c.h_v);
        // The tip lies on the member's lower edge: with L_v = 500 and a slope of 0.1 it is 50
        // higher than H[0].
        H[2][0] = x_0 + sg * c.px(c.L_v), H[2][1] = H[0][1] - c.px(c.L_v * c.ta);
    } else {
        // The upper haunch fills the h_v left free above the lowered member, with its deep corner
        // at y_r and its shallow one on the member's top edge.
        H[0][0] = x_0, H[0][1] = c.y_r + c.px(c.h_v);
        H[1][0] = x_0, H[1][1] = c.y_r;
        H[2][0] = x_0 + sg * c.px(c.L_v), H[2][1] = H[0][1] + c.px(c.L_v * c.ta);
    }
    ScreenPic_Keep_Colour keep;
    const int tx[3] = {H[0][0], H[1][0], H[2][0]}, ty[3] = {H[0][1], H[1][1], H[2][1]};
    pxFgc(Screen_Colours.lavender);
    pxFill(3, tx, ty);
    if (c.t_fv > 0.001) {
        double fx, fy;
        if (c.S->haunch_rolled) {
            // The inner flange edge runs on to the member's edge. For a level member, alpha_v = 30
            // degrees and t_fv = 10, it ends 10 / sin 30 = 20 back from the tip. The sine is the
            // divisor, so alpha_v must differ from alpha.
            const double k = std::sin(c.alpha_v - c.alpha);
            fx = c.t_fv * c.ca / k, fy = c.t_fv * c.sa / k;
        } else {
            // Here the flange ends square to the member's edge instead: the same numbers give fx =
            // 0 and fy = 10 / cos 30 = 11.5, straight up from the tip.
            const double k = std::cos(c.alpha_v - c.alpha);
            fx = c.t_fv * c.sa / k, fy = c.t_fv * c.ca / k;
        }
        const int dy = over ? 1 : -1;
        H[3][0] = H[2][0] - sg * c.px(fx), H[3][1] = H[2][1] + dy * c.px(fy);
        // At the face the flange is cut vertically, so its thickness shows as t_fv / cav, more
        // than t_fv once the flange slopes.
        H[4][0] = H[1][0], H[4][1] = H[1][1] + dy * c.px(c.t_fv / c.cav);
        // The order outer edge, then inner edge backwards keeps the outline from crossing itself.
        const int fxs[4] = {H[1][0], H[2][0], H[3][0], H[4][0]}, fys[4] = {H[1][1], H[2][1], H[3][1], H[4][1]};
        pxFgc(Screen_Colours.lavender2);
        pxFill(4, fxs, fys);
        pxFgc(Screen_Colours.black);
        pxTkLn(H[3][0], H[3][1], H[4][0], H[4][1], 1);
    }
    // Only the outer edge and the face edge are drawn; the side H[0] to H[2] against the member
    // stays without a line.
    pxFgc(Screen_Colours.black);
    pxTkLn(H[1][0], H[1][1], H[2][0], H[2][1], 1);
    pxTkLn(H[0][0], H[0][1], H[1][0], H[1][1], 1);
}

// The quadrilateral of a plate in the column, filled and edged.
void plate4(int fill, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) {
    // Corners must follow one another round the outline. The plates inside the column pass near
    // bottom, far bottom, far top, near top, and the weld positions P0 to P3 depend on that order.
    const int xs[4] = {x0, x1, x2, x3}, ys[4] = {y0, y1, y2, y3};
    Sketch_Conn_Plate(xs, ys, fill);
}

// Step 1: the tension plate (or stiffener) of a welded side, from the face through the column.
void welded_side_plate(const Sketch_Conn_Side &c) {
    const int sg = c.sigma;
    // The plate starts at the face itself, not behind the near flange, and stops t_cfo short of
    // the column's full depth.
    const double t_s = c.t_s, a_z = c.a_z, reach = c.h_c - c.t_cfo;
    // The bottom edge is set one vertical thickness below y_r, so P3, one thickness back up, falls
    // exactly on y_r.
    const int P0x = c.x_r, P0y = c.y_r + c.px(t_s / c.ca);
    const int P1x = c.x_r - sg * c.px(reach), P1y = P0y + c.px(reach * c.ta);
    // The far end is cut square to the slope, while the near end at the face is vertical.
    const int P2x = P1x - sg * c.px(t_s * c.sa), P2y = P1y - c.px(t_s * c.ca);
    const int P3x = c.x_r, P3y = P0y - c.px(t_s / c.ca);
    plate4(Screen_Colours.lavender2, P0x, P0y, P1x, P1y, P2x, P2y, P3x, P3y);
    if (!(a_z > 0.1)) return;
    const double al = c.alpha;
    // Dividing by the cosine of half the opening makes the weld size the triangle's height. With
    // a_z = 5 on a level plate the leg is 5 / cos 45 = 7.07; a slope of 10 degrees opens this
    // corner to 100 degrees and the leg grows to 7.8.
    Sketch_Conn_Weld(P1x, P1y, c.px(a_z / std::cos((kPi / 2 + al) / 2)), 3 * kPi / 2, sg * (kPi / 2 + al));
    if (sg > 0)
        Sketch_Conn_Weld(P1x, P1y, c.px(a_z * kSqrt2), kPi / 2 + al, kPi / 2);
    else
        Sketch_Conn_Weld(P1x, P1y, c.px(a_z * kSqrt2), -al, kPi / 2);
    const double t_near = c.t_near();
    // The weld behind the near flange appears only if it is no thicker than that flange. Its
    // corner is the acute one, pi/2 - al, the counterpart of pi/2 + al at the far end.
    if (a_z <= t_near - 0.001) {
        const int x_n = c.x_r - sg * c.px(t_near), y = P0y + c.px(t_near * c.ta);
        const int leg = c.px(a_z / std::cos((kPi / 2 - al) / 2));
        if (sg > 0)
            Sketch_Conn_Weld(x_n, y, leg, al - kPi, kPi / 2 - al);
        else
            Sketch_Conn_Weld(x_n, y, leg, -kPi / 2, kPi / 2 - al);
    }
}

// A plate between the column flanges butt-welded at both ends: triangles in its two upper corners
// P3 (near end) and P2 (far end), the plate lying at the angle b.
void butt_welds(const Sketch_Conn_Side &c, int P2x, int P2y, int P3x, int P3y, int leg, double b) {
    // Both triangles lie inside the plate, between its top edge and its end, so a leg equal to the
    // vertical thickness covers the whole end. The negative sweeps are the mirror image of the
    // other branch.
    if (c.sigma < 0) {
        Sketch_Conn_Weld(P3x, P3y, leg, -b, b - kPi / 2);
        Sketch_Conn_Weld(P2x, P2y, leg, -kPi / 2, -(kPi / 2 + b));
    } else {
        Sketch_Conn_Weld(P3x, P3y, leg, kPi + b, kPi / 2 - b);
        Sketch_Conn_Weld(P2x, P2y, leg, 3 * kPi / 2, kPi / 2 + b);
    }
}

// Step 1 in a column head of sub-kind 1: the welded side's plate between the flanges, at the head's
// slope, butt-welded at both ends.
void head_welded_side_plate(const Sketch_Conn_Side &c) {
    const int sg = c.sigma;
    const double t = c.t_s / c.cb, al = c.alpha;
    // The top edge follows the line of slope tb through y_r, so at the inner face of the near
    // flange it has already dropped by t_near * tb. Both ends are vertical against the flanges,
    // hence the thickness measured vertically.
    const int P0x = c.x_r - sg * c.px(c.t_near()), P0y = c.y_r + c.px(c.t_near() * c.tb) + c.px(t);
    const int P1x = P0x - sg * c.px(c.h_cl()), P1y = P0y + c.px(c.h_cl() * c.tb);
    const int P2x = P1x, P2y = P1y - c.px(t);
    const int P3x = P0x, P3y = P0y - c.px(t);
    plate4(Screen_Colours.lavender2, P0x, P0y, P1x, P1y, P2x, P2y, P3x, P3y);
    butt_welds(c, P2x, P2y, P3x, P3y, c.px(c.t_s / c.ca), al);
}

// Step 2: the side's tension plate (or stiffener) between the column flanges of an end-plate side.
void end_plate_side_plate(const Sketch_Conn_Side &c) {
    const int sg = c.sigma;
    const double t_s = c.t_s, t_near = c.t_near(), h_cl = c.h_cl();
    const bool frame1 = c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 1;
    const int x_n = c.x_r - sg * c.px(t_near);
    // y is worked out as the plate's bottom edge at the near flange's inner face; the top edge is
    // found from it further down.
    int y = c.y_r + c.px(t_near * c.tb);
    if (!frame1) {
        // A projecting end plate lifts this plate to the end plate's top edge. A negative h_po is
        // ignored, which leaves the top edge on the line through y_r.
        if (c.h_po > 0) y -= c.px(c.h_po);
        y += c.px(t_s / c.cb);
    } else if (c.e_o > c.h_po) {
        // the plate hangs from the member's top edge
        y += c.px(t_s / c.cb);
    } else {
        // it is centred on the middle of the member's top flange
        y += Sketch_Conn_Round((t_s / c.cb + c.t_fo_f) * c.s / 2);
    }
    const int P0x = x_n, P0y = y;
    const int P1x = P0x - sg * c.px(h_cl), P1y = P0y + c.px(h_cl * c.tb);
    const int P2x = P1x, P2y = P1y - c.px(t_s / c.cb);
    const int P3x = P0x, P3y = P0y - c.px(t_s / c.cb);
    plate4(Screen_Colours.grey_224, P0x, P0y, P1x, P1y, P2x, P2y, P3x, P3y);
    const double b = c.beta, a_st = c.a_st;
    if (frame1) {
        const bool fillets = c.h_po - 0.001 > c.e_o || (a_st > 0.1 && c.h_po - 0.001 > 2 * a_st);
        if (fillets) {
            // A weld as thick as the plate leaves this function with no weld drawn, neither the
            // fillets nor the butt welds at the end.
            if (a_st > t_s - 0.001) return;
            // one fillet in each corner between the plate and a flange
            const int leg_a = c.px(a_st / std::cos((kPi / 2 + b) / 2)), leg_b = c.px(a_st / std::cos((kPi / 2 - b) / 2));
            Sketch_Conn_Weld_Sided(c, P0x, P0y, leg_a, kPi + b, kPi / 2 - b);
            Sketch_Conn_Weld_Sided(c, P3x, P3y, leg_b, kPi / 2, kPi / 2 + b);
            Sketch_Conn_Weld_Sided(c, P1x, P1y, leg_b, 3 * kPi / 2, kPi / 2 + b);
            Sketch_Conn_Weld_Sided(c, P2x, P2y, leg_a, b, kPi / 2 - b);
            return;
        }
    }
    butt_welds(c, P2x, P2y, P3x, P3y, c.px(t_s / c.cb), b);
}

// Step 3: the connection's own tension plate on an end-plate side.
void connection_tension_plate(const Sketch_Conn_Side &c) {
    const Anschluss_Geometry &g = *c.g;
    const int sg = c.sigma;
    const double t_z = g.strap_thickness, a_z = c.a_z, b = c.beta;
    const bool strap = g.strap_present != 0;
    const bool head1 = c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 1;
    const bool frame1 = c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 1;
    int y = c.y_r;
    // y is the bottom edge. Without this step the plate stands on the line through y_r; with it
    // the plate hangs below that line.
    if (!head1 && !strap) y += c.px(t_z / c.ca);
    // The lift to the end plate's top applies without a strap, or with one in a frame of sub-kind
    // 1, but not in a head of sub-kind 1. When e1 is above 0.001 it applies in every one of these
    // cases.
    if (c.h_po > 0.1 && ((!head1 && !(strap && !frame1)) || c.e1 > 0.001)) y -= c.px(c.h_po);
    double e = c.t_near(), L = c.h_cl();
    if (strap) {
        L = g.strap_length * c.cb;
        // The strap is placed from its far end, which touches the far flange. With h_c = 300,
        // t_far = 15 and a level strap of 400, e is -115, so it starts 115 outside the face.
        e = (c.h_c - c.t_far()) - L;
    }
    const int P0x = c.x_r - sg * c.px(e), P0y = y + c.px(e * c.tb);
    const int P1x = P0x - sg * c.px(L), P1y = P0y + c.px(L * c.tb);
    // Both ends are cut square to the slope, unlike the vertical ends of the side's own plate.
    const int P2x = P1x - sg * c.px(t_z * c.sb), P2y = P1y - c.px(t_z * c.cb);
    const int P3x = P0x - sg * c.px(t_z * c.sb), P3y = P0y - c.px(t_z * c.cb);
    plate4(Screen_Colours.lavender2, P0x, P0y, P1x, P1y, P2x, P2y, P3x, P3y);
    if (!(a_z > 0.1)) return;
    const int right_leg = c.px(a_z * kSqrt2);
    if (sg > 0)
        Sketch_Conn_Weld(P1x, P1y, right_leg, kPi / 2 + b, kPi / 2);
    else
        Sketch_Conn_Weld(P1x, P1y, right_leg, kPi / 2 - b, -kPi / 2);
    Sketch_Conn_Weld(P1x, P1y, c.px(a_z / std::cos((kPi / 2 + b) / 2)), 3 * kPi / 2, sg * (kPi / 2 + b));
    // Without a strap the near end gets its two welds at P0; a strap may start elsewhere, so its
    // weld is tied to the near flange's inner face.
    if (!strap) {
        Sketch_Conn_Weld_Sided(c, P0x, P0y, right_leg, b, kPi / 2);
        Sketch_Conn_Weld_Sided(c, P0x, P0y, right_leg, kPi + b, kPi / 2 - b);
    } else if (a_z <= c.t_near() - 0.001) {
        const double theta = kPi / 2 - b;
        const int x_n = c.x_r - sg * c.px(c.t_near());
        const int leg = c.px(a_z / std::cos(theta / 2));
        // given for the left side; the right side is its mirror image
        if (sg < 0)
            Sketch_Conn_Weld(x_n, c.y_r + c.px(c.t_near() * c.tb), leg, -kPi / 2, theta);
        else
            Sketch_Conn_Weld(x_n, c.y_r + c.px(c.t_near() * c.tb), leg, kPi + kPi / 2, -theta);
    }
}

// Step 4: the connection's tension plate across the end of a member that runs over a vertical
// frame corner; P0 and P1 are the member's end corners (top, bottom).
void end_tension_plate(const Sketch_Conn_Side &c, int P0x, int P0y, int P1x, int P1y) {
    const Anschluss_Geometry &g = *c.g;
    const double t_z = g.strap_thickness, a_z = c.a_z;
    // With side_tail_flag at 1 no plate is drawn. Otherwise an end-plate side reaches this point
    // with the square-cut end made in Sketch_Conn_Member, which the offsets below assume.
    if (c.type != ANSCHLUSS_END_PLATE || !(t_z > 0.1) || c.S->side_tail_flag == 1) return;
    const int sg = c.sigma;
    // Q0 and Q3 move in from the end corners by the flange thicknesses, so the plate covers only
    // the height between the flanges.
    const int Q0x = P0x + sg * c.px(c.t_fo * c.sa), Q0y = P0y + c.px(c.t_fo * c.ca);
    const int Q3x = P1x - sg * c.px(c.t_fu * c.sa), Q3y = P1y - c.px(c.t_fu * c.ca);
    const int Q1x = Q0x - sg * c.px(t_z * c.ca), Q1y = Q0y + c.px(t_z * c.sa);
    const int Q2x = Q3x - sg * c.px(t_z * c.ca), Q2y = Q3y + c.px(t_z * c.sa);
    plate4(Screen_Colours.lavender2, Q0x, Q0y, Q1x, Q1y, Q2x, Q2y, Q3x, Q3y);
    const bool switches = g.strap_present || g.head_plate_effective;
    // The plate is already painted here; this only decides on its welds, which must not be thicker
    // than the plate.
    if (!switches || !(a_z > 0.1 && a_z <= t_z - 0.001)) return;
    const int leg = c.px(a_z * kSqrt2);
    const double al = c.alpha;
    Sketch_Conn_Weld_Sided(c, Q0x, Q0y, leg, al + kPi / 2, kPi / 2);
    Sketch_Conn_Weld_Sided(c, Q0x, Q0y, leg, al - kPi / 2, kPi / 2);
    if (!g.strap_present) {
        Sketch_Conn_Weld_Sided(c, Q3x, Q3y, leg, kPi + al, kPi / 2);
        Sketch_Conn_Weld_Sided(c, Q3x, Q3y, leg, al, kPi / 2);
    }
}

} // namespace

// Side 1 contributes plates only in frames and heads of sub-kind 1. Other connection types than
// welded and end plate draw nothing.
void Sketch_Conn_Tension_Plates(const Sketch_Conn_Side &c) {
    if (!c.column || c.wp_present >= 1) return;
    if (c.index == 1 && !((c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD) && c.sub == 1)) return;
    const bool head1 = c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 1;
    if (c.type == ANSCHLUSS_WELDED) {
        if (c.t_s > 0.1) {
            if (head1)
                head_welded_side_plate(c);
            else
                welded_side_plate(c);
        }
    } else if (c.type == ANSCHLUSS_END_PLATE) {
        // An end-plate side can show both plates; the connection's own one comes second and covers
        // the first where they overlap.
        if (c.t_s > 0.1) end_plate_side_plate(c);
        if (c.g->strap_thickness > 0.1) connection_tension_plate(c);
    }
}

// Sets the near corners first, then the far ones, then replaces the near ones if the member runs
// over the column. Painting must wait until all these corrections are done.
void Sketch_Conn_Member(const Sketch_Conn_Side &c) {
    const Anschluss_Geometry &g = *c.g;
    const Anschluss_Side &S = *c.S;
    const int sg = c.sigma;
    // In these joints the plate does not stand between face and member, so x_0 is not moved out by
    // a plate or gap.
    const bool turned = (c.kind == ANSCHLUSS_KIND_FRAME && (c.sub == 2 || c.sub == 3)) ||
                        (c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 2);
    int x_0 = c.x_r + sg * c.px(c.layer / 2);
    if (!turned) {
        if (c.type == ANSCHLUSS_END_PLATE) x_0 += sg * c.px(c.t_p);
        if (c.type == ANSCHLUSS_CLEATS) x_0 += sg * c.px(S.cleat_gap);
        if (c.type == ANSCHLUSS_COVER_PLATES) x_0 += sg * c.px(g.splice_gap / 2);
    }
    int y_0 = c.y_r;
    // Room for the upper haunch, whose deep corner stays at y_r.
    if (c.haunch && S.haunch_both_flanges) y_0 += c.px(c.h_v);
    double depth = c.d_f;
    if (c.kind == ANSCHLUSS_KIND_SPLICE && c.type == ANSCHLUSS_COVER_PLATES) {
        depth = c.h;
        if (g.plates_top.kind && g.plates_top.outer.t > 0.001) y_0 += c.px(g.plates_top.outer.t);
    }
    // Order: near top, near bottom, far bottom, far top.
    int P[4][2] = {{x_0, y_0}, {x_0, y_0 + c.px(depth)}, {0, 0}, {0, 0}};
    const bool joint = Sketch_Conn_Member_Joint_Flag(c) != 0;
    if (!c.haunch && !c.bracket && !joint) {
        P[2][0] = x_0 + sg * c.px(c.L_show), P[2][1] = P[1][1] - c.px(c.L_show * c.ta);
        P[3][0] = P[2][0], P[3][1] = P[2][1] - c.px(c.h / c.ca);
    } else {
        // A bracket ends at its own length; otherwise half the usual length is added, so 600 with
        // L_show = 400 gives 800.
        const double L = S.haunch_length + (c.bracket ? 0.0 : c.L_show / 2);
        P[2][0] = x_0 + sg * c.px(L), P[2][1] = P[1][1] - c.px(L * c.ta);
        if (c.bracket) {
            // A bracket's free end is square to its axis; the other far ends are cut vertically,
            // with h / ca as their height.
            P[3][0] = P[2][0] - sg * c.px(c.h * c.sa), P[3][1] = P[2][1] - c.px(c.h * c.ca);
        } else {
            P[3][0] = P[2][0], P[3][1] = P[2][1] - c.px(c.h / c.ca);
        }
    }
    // the ends of a member that runs over or through the column
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2) {
        if (c.type == ANSCHLUSS_END_PLATE && !(S.side_tail_flag == 1 && !g.strap_present)) {
            // The member passes the column and the projecting plate. Every horizontal term has its
            // drop by ta below, which keeps P[1] on the lower edge.
            P[1][0] = x_0 - sg * (c.px(c.h_c) + c.px(c.h_po * c.ca) + c.px(c.t_p * c.sa));
            P[1][1] = y_0 + c.px(c.d_f) + c.px(c.h_c * c.ta) + c.px(c.h_po * c.ca * c.ta) + c.px(c.t_p * c.sa * c.ta);
            P[0][0] = P[1][0] - sg * c.px(c.h * c.sa), P[0][1] = P[1][1] - c.px(c.h * c.ca);
        } else if (c.type == ANSCHLUSS_END_PLATE) {
            // The end is vertical here, so both corners share one x and drop by the same amount.
            const int x = c.x_r - sg * (c.px(c.h_c) + c.px(c.h_po * c.ca));
            const int dy = c.px(c.h_c * c.ta) + c.px(c.h_po * c.ca * c.ta);
            P[0][0] = P[1][0] = x;
            P[0][1] += dy, P[1][1] += dy;
        } else if (c.type == ANSCHLUSS_WELDED && c.t_s > 0.1) {
            // The member stops t_s short of the column's far side: 300 deep with t_s = 15 gives
            // 285.
            const int x = c.x_r - sg * c.px(c.h_c) + sg * c.px(c.t_s);
            const int dy = c.px(c.h_c * c.ta) - c.px(c.t_s * c.ta);
            P[0][0] = P[1][0] = x;
            P[0][1] += dy, P[1][1] += dy;
        }
    } else if (c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 2) {
        // The member goes on past the column by L_show, so it shows on both sides.
        P[1][0] = x_0 - sg * (c.px(c.h_c) + c.px(c.L_show));
        P[1][1] = P[1][1] + c.px(c.h_c * c.ta) + c.px(c.L_show * c.ta);
        P[0][0] = P[1][0], P[0][1] = P[1][1] - c.px(c.h / c.ca);
    }

    if (c.haunch) {
        haunch(c, x_0, false);
        if (S.haunch_both_flanges) haunch(c, x_0, true);
    }
    // An output of this function despite the const reference: the corners are stored after all
    // changes to P.
    for (int k = 0; k < 4; ++k) c.outline[k][0] = P[k][0], c.outline[k][1] = P[k][1];
    ScreenPic_Keep_Colour keep;
    const int xs[4] = {P[0][0], P[1][0], P[2][0], P[3][0]}, ys[4] = {P[0][1], P[1][1], P[2][1], P[3][1]};
    pxFgc(Screen_Colours.lavender);
    pxFill(4, xs, ys);
    pxFgc(Screen_Colours.black);
    if (c.bracket) pxTkLn(P[2][0], P[2][1], P[3][0], P[3][1], 1);
    // Last, because it needs the final end corners and is painted over the member.
    if (vertical_corner(c)) end_tension_plate(c, P[0][0], P[0][1], P[1][0], P[1][1]);
}
