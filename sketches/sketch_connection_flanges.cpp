// The member's flanges in the connection sketch's elevation: a splice's packing plates, darker
// bands over the member outline with their inner edges, the member's outer edges (grey along a
// haunch) and its end line at the connection face.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "profile_record.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"

#include <cmath>

namespace {

struct Pt {
    int x, y;
};

void band(Pt a, Pt b, Pt c, Pt d) {
    const int xs[4] = {a.x, b.x, c.x, d.x}, ys[4] = {a.y, b.y, c.y, d.y};
    pxFgc(Screen_Colours.lavender2);
    pxFill(4, xs, ys);
    pxFgc(Screen_Colours.black);
}

void edge(Pt a, Pt b) { pxTkLn(a.x, a.y, b.x, b.y, 1); }

// The packing plates of a splice with cover plates, where the two members' flanges do not lie
// flush: a positive thickness lies on the right member, a negative one on the left; each reaches
// from the member's end to the end of its cover plate.
void packings(const Sketch_Conn_Side &c, Pt P0, Pt P1) {
    const Anschluss_Geometry &g = *c.g;
    const int d = c.sigma;
    const Lasche_Set &top = g.plates_top, &bottom = g.plates_bottom;
    const double t_o = top.kind ? top.outer.t : 0.0, t_u = bottom.kind ? bottom.outer.t : 0.0;
    const double t_io = top.kind && top.inner_plates ? top.inner.t : 0.0;
    const double t_iu = bottom.kind && bottom.inner_plates ? bottom.inner.t : 0.0;
    const double f_o = c.index == 0 ? g.left.beam.t_o : c.t_fo_f, f_u = c.index == 0 ? g.left.beam.t_u : c.t_fu_f;
    auto end_x = [&](int x, double L) { return x + d * (c.px(L / 2) - Sketch_Conn_Round(0.5 * c.s * g.splice_gap)); };
    auto packing = [&](double plate, double v, int x, int y, int dy_sign, double L) {
        const double v1 = d * v;
        if (!(plate > 0.001 && v1 > 0.001)) return;
        ScreenPic_Filled_Rect(x, y, end_x(x, L), y + dy_sign * c.px(v1), Screen_Colours.grey_224, 1, Screen_Colours.grey);
    };
    packing(t_o, top.t_pack_o, P0.x, P0.y, -1, top.outer.l);
    packing(t_io, top.t_pack_i, P0.x, P0.y + c.px(f_o), 1, top.outer.l);
    packing(t_u, bottom.t_pack_o, P1.x, P1.y, 1, bottom.outer.l);
    packing(t_iu, bottom.t_pack_i, P1.x, P1.y - c.px(f_u), -1, bottom.outer.l);
}

// A splice with cover plates: the right member takes the left member's flange thicknesses.
void splice_bands(const Sketch_Conn_Side &c, Pt P0, Pt P1, Pt P2, Pt P3) {
    const Anschluss_Side &S = *c.S;
    if (!Profile_Type_Matches(PROFILE_I, S.beam.type)) return;
    if (c.index == 0) {
        const double to = c.g->left.beam.t_o, tu = c.g->left.beam.t_u;
        if (to > 0.001) {
            const Pt E{P0.x, P0.y + c.px(to)}, F{P3.x, P3.y + c.px(to)};
            band(P0, E, F, P3);
            edge(E, F), edge(P0, E);
        }
        if (tu > 0.001) {
            const Pt E{P1.x, P1.y - c.px(tu)}, F{P2.x, P2.y - c.px(tu)};
            band(P1, P2, F, E);
            edge(E, F), edge(P1, E);
        }
    } else {
        if (c.t_fo > 0.001) {
            const Pt E{P0.x, P0.y + c.px(c.t_fo_f)}, F{P3.x, P3.y + c.px(c.t_fo_f)};
            band(P0, E, F, P3);
            edge(E, F);
        }
        if (c.t_fu > 0.001) {
            const int w = c.px(c.t_fu / c.ca);
            const Pt E{P1.x, P1.y - w}, F{P2.x, P2.y - w};
            band(P1, P2, F, E);
            edge(E, F);
        }
    }
}

void member_bands(const Sketch_Conn_Side &c, Pt P0, Pt P1, Pt P2, Pt P3) {
    const Anschluss_Side &S = *c.S;
    const int d = c.sigma;
    const double sa = c.sa, ca = c.ca, ta = c.ta;
    const bool corner = c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2;
    const bool head2 = c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 2;
    // the free end of a bracket, and of a member with a joint inside it, is square to its axis
    const bool square_end = c.bracket || Sketch_Conn_Member_Joint_Flag(c) != 0;
    // haunches at both flanges: the top band begins at the upper haunch's end H'
    const bool upper = c.haunch && S.haunch_both_flanges && !S.beam.rolled && !corner;
    const Pt Hu = upper ? Pt{P0.x + d * c.px(c.L_v), P0.y - c.px(c.L_v * ta)} : P0;
    if (c.t_fo > 0.001) {
        Pt E{Hu.x, Hu.y + c.px(c.t_fo_f)};
        if (corner && !(c.t_s > 0.1))
            E = {P0.x + d * c.px(c.t_fo * sa), P0.y + c.px(c.t_fo * ca)};
        else if (corner || head2)
            E = {P0.x, P0.y + c.px(c.t_fo / ca)};
        Pt F{P3.x, P3.y + c.px(c.t_fo_f)};
        if (square_end) F = {P3.x + d * c.px(c.t_fo * sa), P3.y + c.px(c.t_fo * ca)};
        band(Hu, E, F, P3);
        edge(E, F);
        if (c.bracket) edge(P3, F);
    }
    const double k_u = std::sin(c.alpha_v - c.alpha);
    if (upper && std::fabs(k_u) > 1e-12 && std::fabs(std::cos(c.alpha_v - c.alpha)) > 1e-12) {
        // the wedge where the upper haunch's flange meets the top flange, mirrored from the bottom's
        const double A = c.s * c.t_fv / k_u;
        const Pt W1{Hu.x, Hu.y + c.px(c.t_fv / c.cav)};
        const Pt W2{Hu.x - d * Sketch_Conn_Round(A * ca), Hu.y - Sketch_Conn_Round(A * sa)};
        const int xs[3] = {Hu.x, W1.x, W2.x}, ys[3] = {Hu.y, W1.y, W2.y};
        pxFgc(Screen_Colours.lavender2);
        pxFill(3, xs, ys);
        pxFgc(Screen_Colours.black);
        edge(W1, W2);
    }
    Pt H = P1;
    const bool moved = c.haunch && !S.beam.rolled && !corner;
    if (c.t_fu > 0.001) {
        const int w = c.px(c.t_fu / ca);
        Pt F{P2.x, P2.y - w};
        if (square_end || corner) F = {P2.x - d * c.px(c.t_fu * sa), P2.y - c.px(c.t_fu * ca)};
        if (moved) H = {P1.x + d * c.px(c.L_v), P1.y - c.px(c.L_v * ta)};
        const Pt E{H.x, H.y - w};
        band(H, P2, F, E);
        edge(E, F);
        const double k = std::sin(c.alpha_v - c.alpha);
        if (moved && std::fabs(k) > 1e-12 && std::fabs(std::cos(c.alpha_v - c.alpha)) > 1e-12) {
            const double A = c.s * c.t_fv / k;
            const Pt W1{H.x, H.y - c.px(c.t_fv / c.cav)};
            const Pt W2{H.x - d * Sketch_Conn_Round(A * ca), H.y + Sketch_Conn_Round(A * sa)};
            const int xs[3] = {H.x, W1.x, W2.x}, ys[3] = {H.y, W1.y, W2.y};
            pxFgc(Screen_Colours.lavender2);
            pxFill(3, xs, ys);
            pxFgc(Screen_Colours.black);
            edge(W1, W2);
            if (c.bracket) edge(W1, H);
        }
        edge(P2, H);
        if (c.bracket) edge(P2, F);
        if (!head2) edge(H, E);
    } else if (moved) {
        H = {P1.x + d * c.px(c.L_v), P1.y - c.px(c.L_v * ta)};
        edge(P2, H);
    }
    if (H.x != P1.x || H.y != P1.y) {
        pxFgc(Screen_Colours.grey_180);
        edge(H, P1);
        pxFgc(Screen_Colours.black);
    }
    if (head2) return;
    if (upper) {
        edge(P3, Hu);
        pxFgc(Screen_Colours.grey_180);
        edge(Hu, P0);
        pxFgc(Screen_Colours.black);
    } else {
        edge(P3, P0);
    }
}

} // namespace

void Sketch_Conn_Flanges(const Sketch_Conn_Side &c) {
    const Pt P0{c.outline[0][0], c.outline[0][1]}, P1{c.outline[1][0], c.outline[1][1]};
    const Pt P2{c.outline[2][0], c.outline[2][1]}, P3{c.outline[3][0], c.outline[3][1]};
    ScreenPic_Keep_Colour keep;
    pxFgc(Screen_Colours.black);
    if (c.kind == ANSCHLUSS_KIND_SPLICE && c.g->right.connection_type == ANSCHLUSS_COVER_PLATES) {
        packings(c, P0, P1);
        splice_bands(c, P0, P1, P2, P3);
    }
    else
        member_bands(c, P0, P1, P2, P3);
    // the member's end line at the face
    bool end_line;
    if (c.column && !(c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3))
        end_line = !(c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 2);
    else
        end_line = c.kind == ANSCHLUSS_KIND_SPLICE || c.layer > 0.1;
    if (end_line) edge(P0, P1);
}
