// The dimensions of a side in the connection sketch's elevation: the vertical chains of an end
// plate ("hpo", "eo", the row pitches, "eu", "e'1" and the top-edge offset), the plate thickness
// "tp", the bracket or haunch length with the angle marks, the separation layer's "le" and "te",
// the flange cleats' chains and leader texts, and the welded side's haunch and tension plate.
#include "sketch_connection.h"
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Two-byte labels in the screen font: 0xA3 its capital delta, 0xBA its alpha.
const char kDeltaV[] = {'\xA3', 'v', 0};
const char kAlphaV[] = {'\xBA', 'v', 0};
const char kAlphaB[] = {'\xBA', 'b', 0};

void line(int x1, int y1, int x2, int y2) { pxTkLn(x1, y1, x2, y2, 1); }

void text(int x, int y, const char *t) {
    pxFgc(Screen_Colours.black);
    pxText(x, y, t, int(std::strlen(t)));
}

// A member of a vertical chain at x from y1 to y2: ticks across both ends, the label beside it.
void chain_member(int x, int y1, int y2, const char *label) {
    pxFgc(Screen_Colours.black);
    line(x - 10, y1, x + 10, y1);
    line(x - 10, y2, x + 10, y2);
    Gfx_Screen_Dimension(x, y1, x, y2, label, 1);
}

// A horizontal dimension at y from x1 to x2 with extension lines from y + lo to y + hi at both ends.
void horizontal(int x1, int x2, int y, int lo, int hi, const char *label) {
    pxFgc(Screen_Colours.black);
    line(x1, y + lo, x1, y + hi);
    line(x2, y + lo, x2, y + hi);
    Gfx_Screen_Dimension(x1, y, x2, y, label, 0);
}

bool turned(const Sketch_Conn_Side &c) {
    return (c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD) && c.sub == 2;
}

double member_angle(const Sketch_Conn_Side &c) { return c.S->inclined ? c.S->beam_angle : 0.0; }

// The rows of an end plate along a vertical chain at x, from the plate's top edge: "eo", the pitches
// and "eu" down to the plate's bottom edge.
void row_chain(const Sketch_Conn_Side &c, int x) {
    const Anschluss_Side &S = *c.S;
    const int y_top = c.y_r - c.px(c.h_po);
    int y = y_top + c.px(c.e_o);
    chain_member(x, y_top, y, "eo");
    const int n = Anschluss_Side_Rows(&S);
    char label[24];
    for (int i = 1; i < n; ++i) {
        const int next = y + c.px(S.pitch[i - 1]);
        std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
        chain_member(x, y, next, label);
        y = next;
    }
    chain_member(x, y, c.y_r + c.px(c.h_face) + c.px(c.h_pu), "eu");
}

// The bracket length or the haunch length beside the plate's bottom edge.
void length_dimension(const Sketch_Conn_Side &c, int x_q, int y_b) {
    const Anschluss_Side &S = *c.S;
    const int sg = c.sigma;
    const double L = S.haunch_length, a1 = member_angle(c), a2 = S.haunched ? S.haunch_angle : a1;
    const int x_L = x_q + sg * c.px(L);
    if (c.haunch && L > 0.1 && std::fabs(a2 - a1) > 0.1 && std::fabs(a2) > 0.1) {
        horizontal(x_q, x_L, y_b + 20, -10, 10, c.g->bracket_fill ? "Lk" : "Lv");
        const int y = c.y_r + c.px(c.h_face);
        line(x_q, y, x_q + 20 * sg, y);
        text(x_q + 22 * sg, y - 2, kAlphaV);
    } else if (c.g->bracket_fill) {
        horizontal(x_q, x_L, y_b + 20, -10, 10, "Lk");
    }
}

void end_plate_dimensions(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const int sg = c.sigma;
    const int half_layer = c.px(c.layer / 2);
    // the plate's thickness below its bottom edge
    const int y_b = c.y_r + c.px(c.h_face) + c.px(c.h_pu);
    const int x_p = c.x_r + sg * half_layer;
    horizontal(x_p, x_p + sg * c.px(c.t_p), y_b + 20, -10, 10, "");
    text(sg > 0 ? x_p - 20 : x_p + 10, y_b + 18, "tp");
    length_dimension(c, c.x_r + sg * (c.px(c.t_p) + half_layer), y_b);
    // the separation layer's height and thickness
    if (c.layer > 0.1) {
        const int x_l = c.x_r - sg * (c.px(c.t_p) - 90) + half_layer;
        const int y_l = c.y_r + c.px(S.layer_edge_distance) - c.px(c.h_po);
        chain_member(x_l, y_l, y_l + c.px(S.layer_plate.l), "le");
        const int x_s = c.x_r + sg * half_layer, y_s = c.y_r + c.px(c.h_face) + c.px(c.h_pu);
        horizontal(x_s, x_s - sg * c.px(c.layer), y_s + 30, -10, 10, "");
        text(x_s - sg * c.px(c.layer) - 15, y_s + 28, "te");
    }
}

// The member's angle mark at the face: a short horizontal line and 0xBA "b".
void member_angle_mark(const Sketch_Conn_Side &c, int x_a, bool left_offset) {
    const int sg = c.sigma;
    const double a1 = member_angle(c);
    const int y_a = a1 > 0.1 ? c.y_r + c.px(c.t_fo_f) : c.y_r;
    pxFgc(Screen_Colours.black);
    line(x_a, y_a, x_a + 20 * sg, y_a);
    if (a1 > 0.1)
        text(x_a + 22 * sg - (left_offset && sg < 0 ? 13 : 0), y_a - 2, kAlphaB);
    else
        text(x_a + 22 * sg, y_a + 2, kAlphaB);
}

void cleat_dimensions(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const Profile_Record &k = S.cleat_section;
    const int sg = c.sigma;
    const int b_k = c.px(k.b_o);
    int x_c = c.x_r + sg * (c.px(k.t_o) + c.px(S.bolts.t_k) + 40);
    if (c.e1 > 0.1) {
        const int y = c.y_r + c.px(c.e_o) - b_k - c.px(c.e1);
        chain_member(x_c, y, y + c.px(c.e1), "e'1");
        x_c += 30 * sg;
    }
    chain_member(x_c, c.y_r - b_k, c.y_r - b_k + c.px(c.e_o), "eo");
    // the gap between the face and the member's end, below the lower cleat's column leg
    const int y_g = c.y_r + c.px(c.h_face) + b_k;
    const int x_g = c.x_r + sg * c.px(S.cleat_gap);
    horizontal(c.x_r, x_g, y_g + 20, -10, 10, "");
    text(c.x_r + sg * (c.px(S.cleat_gap) + 5), y_g + 18, "ga");
    // one pitch and the end distance of the bolts in the member leg
    if (S.cleat_rows >= 1) {
        const int x_e = c.x_r + sg * (c.px(k.h) - c.px(S.cleat_edge));
        if (S.cleat_rows >= 2) horizontal(x_e - sg * c.px(S.cleat_pitch), x_e, y_g, -10, 10, "pt");
        horizontal(x_e, x_e + sg * c.px(S.cleat_edge), y_g, -10, 10, "et");
    }
    // the leader texts of the two legs
    const int x_2 = c.x_r + sg * c.px(k.t_o), y_2 = c.y_r - b_k;
    line(x_2, y_2, x_2 + 10 * sg, y_2 - 15);
    text(x_2 + (sg > 0 ? 10 : -70), y_2 - 17, "Schenkel 2");
    const int x_1 = c.x_r + sg * c.px(k.h), y_1 = c.y_r - c.px(k.t_w);
    line(x_1, y_1, x_1 + 10 * sg, y_1 - 15);
    text(x_1 + (sg > 0 ? -10 : -50), y_1 - 17, "Schenkel 1");
}

void welded_dimensions(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const int sg = c.sigma;
    const double L = S.haunch_length;
    if (c.haunch && L > 0.1) {
        int y_L = c.y_r + c.px(c.h_face) + 20;
        if (turned(c)) y_L += c.px(c.h_v);
        horizontal(c.x_r, c.x_r + sg * c.px(L), y_L, -10, 10, "Lv");
        // the haunch angle at 30 % of the haunch length on its edge
        const int u = Sketch_Conn_Round(0.3 * c.s * L), w = Sketch_Conn_Round(0.3 * c.s * L * c.tav);
        line(c.x_r + sg * u, y_L - 20 - w, c.x_r + sg * (u + 20), y_L - 20 - w);
        text(c.x_r + sg * (u + 22), y_L - 22 - w, kAlphaV);
        const int x_h = c.x_r + 20 * sg + sg * c.px(L);
        chain_member(x_h, y_L - 20, y_L - 20 - c.px(c.h_v), "hv");
    }
    if (S.inclined) member_angle_mark(c, c.x_r, false);
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2) {
        const double t_z = c.tp_present ? c.tp.t : 0.0;
        const int y_z = c.y_r + c.px(c.h_c * c.ta) + c.px(c.h_face / 2), x_z = c.x_r - sg * c.px(c.h_c);
        horizontal(x_z, x_z + sg * c.px(t_z), y_z, -10, 10, "tz");
    }
}

// A member of an inclined chain from a to b with ticks across both ends along t.
void inclined_member(int ax, int ay, int bx, int by, int tx, int ty, const char *label, int mode) {
    pxFgc(Screen_Colours.black);
    line(ax - tx, ay - ty, ax + tx, ay + ty);
    line(bx - tx, by - ty, bx + tx, by + ty);
    Gfx_Screen_Dimension(ax, ay, bx, by, label, mode);
}

// The haunch of a vertical frame corner below its turned end plate: its length, angle and height.
void corner_haunch_dimensions(const Sketch_Conn_Side &c) {
    const double L = c.S->haunch_length;
    if (!c.haunch || !(L > 0.1)) return;
    const int sg = c.sigma;
    const int y_v = c.y_r + c.px(c.h_face) + c.px(c.t_p * c.ta) + c.px(c.h_v);
    const int x_v = c.x_r + sg * c.px(c.layer / 2);
    horizontal(x_v, x_v + sg * c.px(L), y_v + 20, -10, 10, "Lv");
    line(x_v, y_v, x_v + 20 * sg, y_v);
    text(x_v + 22 * sg, y_v - 2, kAlphaV);
    const int x_h = c.x_r + sg * (20 + c.px(L));
    chain_member(x_h, y_v, y_v - c.px(c.h_v), "hv");
}

// The chain along an end plate turned across the column's end: "hpo" and "hpu" on the outer line,
// "eo" and the row pitches on the inner one, ticks square to the plate.
void turned_chain(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const int sg = c.sigma;
    const double ca = c.ca, sa = c.sa;
    const int tx = sg * Sketch_Conn_Round(10 * sa), ty = Sketch_Conn_Round(10 * ca);
    const int P0x = c.x_r - sg * (c.px(c.h_po * ca) + c.px(c.h_c));
    const int P0y = c.y_r + c.px(c.h_c * c.ta) + c.px(c.h_face) + c.px(c.t_p / ca) + c.px(c.h_po * sa);
    const int j = S.inclined ? 4 : 5, mode = S.inclined ? 2 : 0;
    auto along = [&](int &x, int &y, double v) {
        x += sg * c.px(v * ca);
        y -= c.px(v * sa);
    };
    int ax = P0x + j * tx, ay = P0y + j * ty, bx = ax, by = ay;
    along(bx, by, c.h_po);
    inclined_member(ax, ay, bx, by, tx, ty, "hpo", mode);
    ax = P0x + j * tx, ay = P0y + j * ty;
    along(ax, ay, c.l_p - c.h_pu);
    bx = P0x + j * tx, by = P0y + j * ty;
    along(bx, by, c.l_p);
    inclined_member(ax, ay, bx, by, tx, ty, "hpu", mode);
    ax = P0x + (j - 2) * tx, ay = P0y + (j - 2) * ty, bx = ax, by = ay;
    along(bx, by, c.e_o);
    inclined_member(ax, ay, bx, by, tx, ty, "eo", mode);
    const int n = Anschluss_Side_Rows(&S);
    char label[24];
    for (int i = 1; i < n; ++i) {
        ax = bx, ay = by;
        bx += sg * Sketch_Conn_Round(c.s * ca * S.pitch[i - 1]);
        by -= Sketch_Conn_Round(c.s * sa * S.pitch[i - 1]);
        std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
        inclined_member(ax, ay, bx, by, tx, ty, label, mode);
    }
    if (c.kind == ANSCHLUSS_KIND_FRAME) corner_haunch_dimensions(c);
}

} // namespace

void Sketch_Conn_Plate_Chains(const Sketch_Conn_Side &c) {
    if (c.type != ANSCHLUSS_END_PLATE) return;
    const Anschluss_Geometry &g = *c.g;
    const Anschluss_Side &S = *c.S;
    const int sg = c.sigma;
    ScreenPic_Keep_Colour keep;
    pxFgc(Screen_Colours.black);
    const int m = c.px(S.bolts.t_m), k = c.px(S.bolts.t_k);
    // the column's end above the first row, beyond the nuts behind the column flange
    if (c.kind == ANSCHLUSS_KIND_BRACKET && c.e1 > 0.1) {
        const int x = c.x_r - sg * (c.px(c.t_near()) + 2 * m + 30);
        const int y1 = c.y_r - c.px(c.h_po) + c.px(c.e_o);
        chain_member(x, y1 - c.px(c.e1), y1, "e'1");
    }
    // the offset between the two members' top edges, once, with the right side
    if (c.column && g.sides == ANSCHLUSS_SIDES_BOTH && Sketch_Get_View_State()->shown_side == 2 && c.index == 0 &&
        std::fabs(g.top_edge_offset) > 0.1)
        chain_member(c.x_r - c.px(0.4 * c.h_c), c.y_r, c.y_r + c.px(g.top_edge_offset), kDeltaV);
    // the turned plates and the inclined joint carry no straight chain
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3) return;
    if (turned(c)) {
        turned_chain(c);
        return;
    }
    int x_i, x_o;
    if (g.bracket_fill) {
        const int q = sg > 0 ? 10 : -30;
        x_i = c.x_r + sg * (c.px(c.t_p) + k) + q;
        x_o = c.x_r + sg * (c.px(c.t_p) + c.px(S.haunch_length)) + q;
    } else {
        const int x_m = c.x0 + 10;
        x_i = sg > 0 ? x_m + c.px(c.x_E) + c.face_shift - 70 : x_m + c.px(c.w_L) + 50;
        x_o = x_i + 30 * sg;
    }
    const int y_top = c.y_r - c.px(c.h_po), y_u = c.y_r + c.px(c.h_face);
    if (!g.strap_present) chain_member(x_i, y_top, c.y_r, "hpo");
    chain_member(x_i, y_u, y_u + c.px(c.h_pu), "hpu");
    row_chain(c, x_o);
}

void Sketch_Conn_Dimensions(const Sketch_Conn_Side &c) {
    ScreenPic_Keep_Colour keep;
    pxFgc(Screen_Colours.black);
    if (c.type == ANSCHLUSS_END_PLATE) {
        if (!(c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3) && !turned(c)) end_plate_dimensions(c);
        const double a1 = member_angle(c);
        if (c.S->inclined && std::fabs(a1) > 0.1) {
            const int x_a = turned(c) ? c.x_r : c.x_r + c.sigma * (c.px(c.t_p) + c.px(c.layer / 2));
            member_angle_mark(c, x_a, true);
        }
    } else if (c.type == ANSCHLUSS_CLEATS) {
        cleat_dimensions(c);
    } else if (c.type == ANSCHLUSS_WELDED) {
        welded_dimensions(c);
    }
}
