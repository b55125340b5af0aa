// The end plate of a side in the connection sketch's elevation with the fillet welds of the
// member's flanges (the ordinary plate, the two plates of an inclined joint and the plate turned
// across the column's end), and its bolt rows in side view with packing plates and row numbers.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// W: a weld whose legs are divided so that the triangle's height is the throat.
int divided_leg(const Sketch_Conn_Side &c, double a, double sweep) { return c.px(a / std::cos(sweep / 2)); }

// Draws the fillets above and below the flange that meets the plate at its outer face x_p. With
// haunches on both flanges that is the upper haunch's flange. A weld thicker than the flange drops
// both fillets.
void top_flange_welds(const Sketch_Conn_Side &c, int x_p) {
    const Anschluss_Side &S = *c.S;
    const bool both = c.haunch && S.haunch_both_flanges;
    const double t_f = both ? c.t_fv : c.t_fo;
    if (!(c.a_1 <= t_f - 0.001)) return;
    // The upper haunch falls away from the plate, hence the negative angle. The opening above the
    // flange is pi/2 - b and below it pi/2 + b: at 10 degrees, 80 and 100.
    const double b = both ? -c.alpha_v : c.alpha;
    const double face = both ? c.t_fv / c.cav : c.t_fo_f;
    const double a = c.a_1;
    const double theta = kPi / 2 - b;
    // With a_1 = 5 and a right angle the leg is 7.07, so a projection of 5 is too small. A haunch
    // steeper than pi/10, 18 degrees, takes this path whatever the room.
    if (a / std::cos(theta / 2) > c.h_po + 0.001 || (both && c.alpha_v > kPi / 10)) {
        // too little room above the flange: the weld turns down the plate with the leg a
        if (c.h_po > -0.001)
            Sketch_Conn_Weld_Sided(c, x_p, c.y_r, c.px(a), 3 * kPi / 2, b + kPi / 2);
        else
            Sketch_Conn_Weld_Sided(c, x_p, c.y_r - c.px(c.h_po), c.px(a), kPi / 2, kPi / 2);
    } else {
        Sketch_Conn_Weld_Sided(c, x_p, c.y_r, divided_leg(c, a, theta), b, theta);
    }
    // The lower fillet needs plate behind it, so it is left out when the plate's top edge lies at
    // or below the flange's underside.
    if (c.h_po > -face)
        Sketch_Conn_Weld_Sided(c, x_p, c.y_r + c.px(face), divided_leg(c, a, b + kPi / 2), 3 * kPi / 2, b + kPi / 2);
}

// The counterpart at the lower edge: the haunch's flange and angle replace the member's as soon as
// there is a haunch, not only with two.
void bottom_flange_welds(const Sketch_Conn_Side &c, int x_p) {
    const double t_f = c.haunch ? c.t_fv : c.t_fu;
    if (!(c.a_3 <= t_f - 0.001)) return;
    const double b = c.haunch ? c.alpha_v : c.alpha;
    const double face = c.t_fu_f;
    const double a = c.a_3;
    // The lower edge at the face, from which h_pu measures the plate's projection downwards; a
    // negative h_pu puts the plate's end above it.
    const int y_b = c.y_r + c.px(c.h_face);
    const double theta = b + kPi / 2;
    // The roles of the angles are swapped against the top flange: the outer corner opens by pi/2 +
    // b and the inner one by pi/2 - b.
    if (a / std::cos(theta / 2) > c.h_pu + 0.001 || (c.haunch && c.alpha_v > kPi / 10)) {
        if (c.h_pu > -0.001)
            Sketch_Conn_Weld_Sided(c, x_p, y_b, c.px(a), b, kPi / 2 - b);
        else
            Sketch_Conn_Weld_Sided(c, x_p, y_b + c.px(c.h_pu), c.px(a), -kPi / 2, -kPi / 2);
    } else {
        Sketch_Conn_Weld_Sided(c, x_p, y_b, divided_leg(c, a, theta), 3 * kPi / 2, theta);
    }
    if (c.h_pu > -face)
        Sketch_Conn_Weld_Sided(c, x_p, y_b - c.px(face), divided_leg(c, a, kPi / 2 - b), b, kPi / 2 - b);
}

// A plate of the inclined joint: with its edge on the joint line (the last one, P3 back to P0) for
// end plates; without it for the two halves of a welded layer, which show as one plate.
void joint_plate(const int *xs, const int *ys, bool joint_edge) {
    if (joint_edge) {
        Sketch_Conn_Plate(xs, ys, Screen_Colours.blue_grey);
        return;
    }
    ScreenPic_Keep_Colour keep;
    pxFgc(Screen_Colours.blue_grey);
    pxFill(4, xs, ys);
    pxFgc(Screen_Colours.black);
    for (int i = 0; i < 3; ++i) pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], 1);
}

} // namespace

// The two plates of the splice-like frame joint on both sides of the inclined joint line, t thick
// and l long, with the welds of the member's and of the column's flanges.
void Sketch_Conn_Joint_Plates(const Sketch_Conn_Side &c, double t, double l, bool joint_edge) {
    // Everything is laid out from the joint line P0 to P3: the member's plate lies above it, the
    // column's plate below, and the welds are found by walking along the line. The member's plate
    // and welds are painted before the column's.
    const Anschluss_Side &S = *c.S;
    const int d = c.sigma;
    const double gam = S.end_plate_inclination * kPi / 180, cg = std::cos(gam), sg = std::sin(gam);
    // The member rises outwards by alpha while the joint line falls by gam, so they meet at the
    // sum of the two.
    const double psi = c.alpha + gam, tn_psi = std::tan(psi), sn_psi = std::sin(psi);
    auto along = [&](int &x, int &y, double v) {
        // A step of v outwards along the joint line; a negative v goes back towards P0.
        x += d * c.px(v * cg);
        y += c.px(v * sg);
    };
    // P0 lies beyond the column's far side by the projection h_po. The height is chosen so that
    // the joint line passes through the member's lower edge at the face.
    const int P0x = c.x_r - d * (c.px(c.h_c) + c.px(c.h_po * cg));
    const int P0y = c.y_r + c.px(c.h_face) - c.px(c.h_c * std::tan(gam)) - c.px(c.h_po * sg);
    int P3x = P0x, P3y = P0y;
    along(P3x, P3y, l);
    const int P1x = P0x + d * c.px(t * sg), P1y = P0y - c.px(t * cg);
    int P2x = P1x, P2y = P1y;
    along(P2x, P2y, l);
    const int Q1x = P0x - d * c.px(t * sg), Q1y = P0y + c.px(t * cg);
    int Q2x = Q1x, Q2y = Q1y;
    along(Q2x, Q2y, l);
    const int mx[4] = {P0x, P1x, P2x, P3x}, my[4] = {P0y, P1y, P2y, P3y};
    joint_plate(mx, my, joint_edge);
    // The offsets below divide by both values. When member and joint line are parallel the
    // member's welds are skipped, but both plates are still drawn.
    if (std::fabs(tn_psi) > 1e-9 && std::fabs(sn_psi) > 1e-9) {
        if (c.t_fo - 0.001 >= c.a_1) {
            // The flange crosses the plate at a slant, so its point on the outer face is shifted
            // by t / tan(psi): with t = 20, psi = 45 degrees and h_po = 30 it is 50 from P1.
            const double e = c.h_po + t / tn_psi;
            int x = P1x, y = P1y;
            along(x, y, e);
            // Without room for the divided leg, the weld is drawn with the full size instead.
            if (e + 0.001 < c.a_1 / std::cos((kPi - psi) / 2))
                Sketch_Conn_Weld_Full(c, x, y, c.a_1, c.alpha, -psi);
            else
                Sketch_Conn_Weld_Divided(c, x, y, c.a_1, c.alpha, kPi - psi);
            x = P1x, y = P1y;
            along(x, y, c.h_po);
            // A flange cut at the angle psi takes up t_fo / sin(psi) of the plate, which leads
            // from its outer to its inner face.
            along(x, y, c.t_fo / sn_psi);
            along(x, y, t / tn_psi);
            Sketch_Conn_Weld_Divided(c, x, y, c.a_1, -gam, psi);
        }
        if (c.t_fu - 0.001 >= c.a_3) {
            // Measured back from the other end P2, the same slant shortens the room instead of
            // lengthening it.
            const double e = c.h_pu - t / tn_psi;
            int x = P2x, y = P2y;
            along(x, y, -e);
            if (e + 0.001 < c.a_3 / std::cos(psi / 2))
                Sketch_Conn_Weld_Full(c, x, y, c.a_3, kPi - gam, psi - kPi);
            else
                Sketch_Conn_Weld_Divided(c, x, y, c.a_3, -gam, psi);
            x = P2x, y = P2y;
            along(x, y, t / tn_psi);
            along(x, y, -c.h_pu);
            along(x, y, -c.t_fu / sn_psi);
            Sketch_Conn_Weld_Divided(c, x, y, c.a_3, c.alpha, kPi - psi);
        }
    }
    const int cx[4] = {P0x, Q1x, Q2x, P3x}, cy[4] = {P0y, Q1y, Q2y, P3y};
    joint_plate(cx, cy, joint_edge);
    // the column's flange welds on the column plate's outer face
    const double t_c1 = c.g->column.section.t_o, t_c2 = c.g->column.section.t_u, tg = std::tan(gam);
    // the product is cut towards zero, not rounded
    auto level = [&](int x) { return P0y + c.px(t / cg) + int(std::clamp(d * (x - P0x) * tg, -1e7, 1e7)); };
    if (t_c1 - 0.001 >= c.a_1) {
        const int x = P0x + d * c.px(c.h_po * cg);
        // The column's plate begins t * tg further out than the joint line does, so that much is
        // added to the room here and taken off at the other end.
        if (t * tg + c.h_po + 0.001 < c.a_1 / std::cos((gam + kPi / 2) / 2))
            Sketch_Conn_Weld_Full(c, x, level(x), c.a_1, 2 * kPi - gam, gam - kPi / 2);
        else
            Sketch_Conn_Weld_Divided(c, x, level(x), c.a_1, kPi - gam, gam + kPi / 2);
        // The inner side of the flange has the plate running on past it, so no check of the room
        // is made.
        const int xi = x + d * c.px(t_c1);
        Sketch_Conn_Weld_Divided(c, xi, level(xi), c.a_1, -kPi / 2, kPi / 2 - gam);
    }
    if (t_c2 - 0.001 >= c.a_3) {
        const int x = P0x + d * (c.px(l * cg) - c.px(c.h_pu * cg));
        if (c.h_pu + 0.001 - t * tg < c.a_3 / std::cos((kPi / 2 - gam) / 2))
            Sketch_Conn_Weld_Full(c, x, level(x), c.a_3, -kPi / 2, -gam - kPi / 2);
        else
            Sketch_Conn_Weld_Divided(c, x, level(x), c.a_3, -kPi / 2, kPi / 2 - gam);
        const int xi = x - d * c.px(t_c2);
        Sketch_Conn_Weld_Divided(c, xi, level(xi), c.a_3, kPi - gam, gam + kPi / 2);
    }
}

namespace {

// The end plate turned across the column's end (vertical frame corner, column head of sub-kind 2)
// with the words "oben" and "unten" and the welds of the column's flanges to its lower face.
void turned_plate(const Sketch_Conn_Side &c) {
    const int d = c.sigma;
    const double ca = c.ca, sa = c.sa, al = c.alpha;
    // C1 is the lower corner that projects past the face by h_pu. The lower face passes h_face
    // plus the vertical plate thickness below y_r at the face, and the plate rises outwards with
    // the member's slope.
    const int C1x = c.x_r + d * c.px(c.h_pu * ca);
    const int C1y = c.y_r + c.px(c.h_face) + c.px(c.t_p / ca) - c.px(c.h_pu * sa);
    const int Bx = C1x - d * c.px(c.t_p * sa), By = C1y - c.px(c.t_p * ca);
    const int C2x = C1x - d * c.px(c.l_p * ca), C2y = C1y + c.px(c.l_p * sa);
    const int Dx = Bx - d * c.px(c.l_p * ca), Dy = By + c.px(c.l_p * sa);
    const int xs[4] = {C1x, Bx, Dx, C2x}, ys[4] = {C1y, By, Dy, C2y};
    Sketch_Conn_Plate(xs, ys, Screen_Colours.blue_grey);
    const int y_w = c.y1 - 4;
    Gfx_Screen_Text_Box(c.x_r - d * (c.px(c.h_c) + 6), y_w, "oben", d > 0 ? 1 : 0, Screen_Colours.blue, 1);
    Gfx_Screen_Text_Box(c.x_r + 6 * d, y_w, "unten", d > 0 ? 0 : 1, Screen_Colours.blue, 1);
    // A haunched side ends here, with the plate and words but without the column's flange welds.
    if (c.S->haunched) return;
    const double t_c1 = c.t_far(), t_c2 = c.t_near();
    // A and P are the outer edges of the far and near column flanges on the plate's lower face,
    // found by going back from the plate's ends by its projections.
    const int Ax = C2x + d * c.px(c.h_po * ca), Ay = C2y - c.px(c.h_po * sa);
    const int Px = C1x - d * c.px(c.h_pu * ca), Py = C1y + c.px(c.h_pu * sa);
    if (t_c1 - 0.001 >= c.a_1) {
        // The test has three outcomes: divided legs if the projection is wide enough, full size at
        // the flange if it is merely not negative, and otherwise a weld at the plate's own corner
        // C2.
        if (c.a_1 / std::cos((kPi / 2 - al) / 2) <= c.h_po + 0.001)
            Sketch_Conn_Weld_Divided(c, Ax, Ay, c.a_1, kPi + al, kPi / 2 - al);
        else if (c.h_po > -0.001)
            Sketch_Conn_Weld_Full(c, Ax, Ay, c.a_1, 3 * kPi / 2, al + kPi / 2);
        else
            Sketch_Conn_Weld_Full(c, C2x, C2y, c.a_1, al + kPi / 2, kPi / 2);
        if (c.h_po > -t_c1 / ca)
            Sketch_Conn_Weld_Divided(c, Ax + d * c.px(t_c1), Ay - c.px(t_c1 * c.ta), c.a_1, 3 * kPi / 2, al + kPi / 2);
    }
    if (t_c2 - 0.001 >= c.a_3) {
        if (c.a_3 / std::cos((al + kPi / 2) / 2) <= c.h_pu + 0.001)
            Sketch_Conn_Weld_Divided(c, Px, Py, c.a_3, 3 * kPi / 2, al + kPi / 2);
        else if (c.h_pu > -0.001)
            Sketch_Conn_Weld_Full(c, Px, Py, c.a_3, kPi + al, kPi / 2 - al);
        else
            Sketch_Conn_Weld_Full(c, C1x, C1y, c.a_3, al, kPi / 2);
        if (c.h_pu > -c.t_fu_f / ca)
            Sketch_Conn_Weld_Divided(c, Px - d * c.px(t_c2), Py + c.px(t_c2 * c.ta), c.a_3, kPi + al, kPi / 2 - al);
    }
}

} // namespace

// Picks one of three shapes by kind and sub-kind; only the ordinary upright plate is drawn here,
// with its flange welds painted over it.
void Sketch_Conn_End_Plate(const Sketch_Conn_Side &c) {
    if (c.type != ANSCHLUSS_END_PLATE) return;
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3) {
        Sketch_Conn_Joint_Plates(c, c.t_p, c.l_p, true);
        return;
    }
    if ((c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2) || (c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 2)) {
        turned_plate(c);
        return;
    }
    const int sg = c.sigma;
    // Half the layer between the parts belongs to each side, so the plate starts that far from the
    // face.
    const int w = Sketch_Conn_Round(0.5 * c.s * c.layer);
    const int x_a = c.x_r + sg * w, x_p = c.x_r + sg * (w + c.px(c.t_p));
    const int y_t = c.y_r - c.px(c.h_po), y_b = y_t + c.px(c.l_p);
    const int xs[4] = {x_a, x_p, x_p, x_a}, ys[4] = {y_t, y_t, y_b, y_b};
    Sketch_Conn_Plate(xs, ys, Screen_Colours.blue_grey);
    top_flange_welds(c, x_p);
    bottom_flange_welds(c, x_p);
}

void Sketch_Conn_Bolt_Rows(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    // This relies on the order of the type constants: types below ANSCHLUSS_END_PLATE get no bolt
    // rows.
    if (c.type < ANSCHLUSS_END_PLATE) return;
    if ((c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD) && c.sub == 2) {
        Sketch_Conn_Turned_Bolt_Rows(c);
        return;
    }
    const Fastener_Record &f = S.bolts;
    const int sg = c.sigma;
    const int shank = c.px(f.d / 2), head_half = c.px(f.d_e / 2), k = c.px(f.t_k), m = c.px(f.t_m);
    // The washer at the nut is passed in either case; the one at the head gets a thickness only
    // when washers is 2.
    const int washer_head = f.washers == 2 ? c.px(f.t_p) : 0, washer_nut = c.px(f.t_p), washer_r = c.px(f.d_p / 2);
    const int n = Anschluss_Side_Rows(&S);
    char number[16];
    const Screen_Colour_Set &col = Screen_Colours;

    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3) {
        // the plate lies in the inclined joint plane: rows along it, bolts square to it
        const double b = S.end_plate_inclination * kPi / 180, cb = std::cos(b), sb = std::sin(b);
        // Start at the upper outer corner of the member's plate, the P1 of
        // Sketch_Conn_Joint_Plates, and go e_o along it to the first row.
        int x = c.x_r - sg * (c.px(c.h_c) + c.px(c.h_po * cb) - c.px(c.t_p * sb)) + sg * c.px(c.e_o * cb);
        int y = c.y_r + c.px(c.h_face) - c.px(c.h_c * std::tan(b)) - c.px(c.h_po * sb) - c.px(c.t_p * cb) +
                c.px(c.e_o * sb);
        // The bolt grips the plates on both sides of the joint line and any packing.
        const int clamp = 2 * c.px(c.t_p) + c.px(c.t_pack);
        const double axis = sg > 0 ? kPi / 2 - b : kPi / 2 + b;
        for (int i = 0; i < n; ++i) {
            ScreenPic_Rotated_Bolt(x, y, clamp, shank, head_half, k, m, washer_head, washer_nut, washer_r, axis,
                                   col.sage_light, 1, col.black);
            if (i < 9) {
                std::snprintf(number, sizeof number, "%d", i + 1);
                const int xt = x + sg * (c.px(f.t_p * sb) + c.px(f.t_k * sb) + 20 * Gfx_Round_Pixel(c.s * sb));
                const int yt = y - (c.px(f.t_p * cb) + c.px(f.t_k * cb) + 20 * Gfx_Round_Pixel(c.s * cb));
                ScreenPic_Keep_Colour keep;
                pxFgc(col.green);
                pxBTxt(xt, yt, xt, yt, number, -1, 18);
            }
            // pitch[i] is the distance from row i to the next, so n rows read only n - 1 values.
            if (i + 1 < n) {
                x += sg * Sketch_Conn_Round(c.s * cb * S.pitch[i]);
                y += Sketch_Conn_Round(c.s * sb * S.pitch[i]);
            }
        }
        return;
    }

    const double t_flange = c.column ? c.t_near() : 0.0;
    const int x_P = c.x_r + sg * (c.px(c.t_p) + c.px(c.layer / 2));
    // The grip ends behind the column flange and the packing. Without a column the flange counts
    // as zero.
    const int x_C = c.x_r - sg * (c.px(t_flange) + c.px(c.layer / 2) + c.px(c.t_pack));
    // e_o counts from the plate's top edge: with e_o = 50 and h_po = 80 the first row is 30 above
    // y_r.
    int y = c.y_r + c.px(c.e_o) - c.px(c.h_po);
    for (int i = 0; i < n; ++i) {
        if (c.t_pack > 0.1) {
            const int half = c.px(S.packing_plate.l / 2);
            ScreenPic_Filled_Rect(x_C, y - half, x_C + sg * c.px(c.t_pack), y + half, col.grey_224, 1, col.grey);
        }
        // The right-hand end is passed first on both sides; the 0 or 2 tells the two directions
        // apart.
        if (sg > 0)
            ScreenPic_Bolt_Side_View(x_P, y, x_C, y, shank, head_half, k, m, washer_head, washer_nut, washer_r, 0,
                                     col.sage_light, 1, col.black);
        else
            ScreenPic_Bolt_Side_View(x_C, y, x_P, y, shank, head_half, k, m, washer_head, washer_nut, washer_r, 2,
                                     col.sage_light, 1, col.black);
        // rows from the tenth on stay without a number
        if (i < 9) {
            std::snprintf(number, sizeof number, "%d", i + 1);
            Gfx_Screen_Text_Box(x_P + sg * 2 * k, y, number, sg > 0 ? 0 : 1, col.green, 0);
        }
        if (i + 1 < n) y += c.px(S.pitch[i]);
    }
}
