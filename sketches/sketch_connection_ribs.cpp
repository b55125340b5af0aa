// The triangular ribs of a side in the connection sketch's elevation: light-grey triangles in the
// corners between member and column whose right-angled corner is cut off to leave room for the
// flange weld.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"

namespace {

// The corner cut: the given recess, or room for a fillet weld thinner than its flange.
double corner_cut(double c_R, double a, double t_f) {
    if (c_R >= 0.1) return c_R;
    return a <= t_f - 0.001 ? 2.121320343559643 * a : 0.0;
}

// One rib at the corner (x, y): the vertical leg runs down by b, the horizontal one by l in the
// direction dir, the corner cut k off both.
void rib(const Sketch_Conn_Side &c, int x, int y, int dir, double k, double b, double l) {
    const int xs[4] = {x, x, x + dir * c.px(l), x + dir * c.px(k)};
    const int ys[4] = {y + c.px(k), y + c.px(b), y, y};
    pxFgc(Screen_Colours.grey_224);
    pxFill(4, xs, ys);
    pxFgc(Screen_Colours.black);
    for (int i = 0; i < 4; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1);
}

} // namespace

void Sketch_Conn_Ribs(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    if (!S.rib) return;
    const double l = S.rib_plate.l;
    const double b = S.rib_plate.b < 0.1 ? l : S.rib_plate.b;
    const int sg = c.sigma;
    const bool plate = c.type == ANSCHLUSS_END_PLATE;
    ScreenPic_Keep_Colour keep;
    const int y_face = c.y_r + c.px(c.h_face);
    if (S.rib_position != 2) {
        const int y = y_face + (plate && c.h_po > 0.1 ? c.px(c.t_p) : 0);
        rib(c, c.x_r - sg * c.px(c.h_c), y, -sg, corner_cut(S.rib_recess, c.a_1, c.t_fo_f), b, l);
    }
    if (S.rib_position != 1) {
        const int y = y_face + (plate && c.h_pu > 0.1 ? c.px(c.t_p) : 0);
        rib(c, c.x_r, y, sg, corner_cut(S.rib_recess, c.a_3, c.t_fu_f), b, l);
    }
}
