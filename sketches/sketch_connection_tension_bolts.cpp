// The connection's tension plate in the connection sketch's elevation of the frame joints: in the
// vertical frame corner the welds at the column and the bolt rows outside the column with a
// vertical chain, in the frame joint of sub-kind 1 the bolt rows along the member's top flange
// with a chain along the plate; rows numbered from the plate's free end.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The plate's thickness as the sketch takes it: 0 when it is 0.1 mm or less.
double plate_thickness(const Anschluss_Geometry &g) { return g.strap_thickness > 0.1 ? g.strap_thickness : 0.0; }

int rows(const Anschluss_Geometry &g) { return std::clamp(g.strap_rows, 0, int(ANSCHLUSS_MAX_ROWS)); }

// A member whose inclination has no usable cosine has no corners on the screen.
bool upright(const Sketch_Conn_Side &c) { return std::isfinite(c.alpha) && std::fabs(c.ca) > 1e-6; }

// The row number k in brown, left-aligned (0) or ending at x (1), in the small (1) or normal font (0).
void number(int x, int y, int k, int alignment, int font) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", k);
    Gfx_Screen_Text_Box(x, y, text, alignment, Screen_Colours.brown, font);
}

void chain_label(char *text, std::size_t size, int k) {
    if (k == 1)
        std::snprintf(text, size, "ez,1");
    else
        std::snprintf(text, size, "pz,%d-%d", k - 1, k);
}

// Vertical frame corner: the plate outside the column's far face, bolted through the far flange.
void corner_plate(const Sketch_Conn_Side &c) {
    const Anschluss_Geometry &g = *c.g;
    const int d = c.sigma;
    const double al = c.alpha, t_z = plate_thickness(g);
    const double a_z = g.strap_present || g.head_plate_effective ? c.a_z : 0.0;
    if (a_z > 0.1 && a_z <= t_z - 0.001) {
        const double c_up = std::cos((kPi / 2 - al) / 2), c_low = std::cos((al + kPi / 2) / 2);
        const int Px = c.x_r - d * c.px(c.h_c), Py = c.y_r + c.px(c.h_c * c.ta) + c.px(c.h_face) - c.px(c.t_fu_f);
        if (std::fabs(c_up) > 1e-6)
            Sketch_Conn_Weld(Px, Py, c.px(a_z / c_up), d < 0 ? kPi / 2 : al, kPi / 2 - al);
        if (std::fabs(c_low) > 1e-6)
            Sketch_Conn_Weld(Px, Py + c.px(c.t_fu_f), c.px(a_z / c_low), d < 0 ? kPi - al : -kPi / 2, al + kPi / 2);
    }
    const int n = rows(g);
    if (n < 1) return;
    const int X0 = c.x_r - d * (c.px(c.h_c) + c.px(t_z));
    int Y = c.px(c.h_c * c.ta) + c.y_r + c.px(c.t_fo_f) + c.px(g.strap_length) - c.px(g.strap_edge_end);
    const int Y_e = Y + c.px(g.strap_edge_end);
    const Sketch_Conn_Bolt_Px b = Sketch_Conn_Bolt_Sizes(c, g.strap_fastener);
    const int L = c.px(t_z + c.t_near());
    const int X1 = X0 - d * (b.head + b.washer_head + 5);
    const int X_dim = X0 + d * (L + b.washer_nut + 2 * b.nut + 10);
    const double angle = d < 0 ? 0.0 : kPi;
    char label[32];
    Sketch_Conn_Rotated_Bolt(X0, Y, L, b, angle);
    int low = Y_e;
    for (int k = 1;; ++k) {
        if (k <= 8) number(X1, Y, k, d < 0 ? 0 : 1, 1);
        pxFgc(Screen_Colours.black);
        pxTkLn(X_dim - 10, low, X_dim + 10, low, 1);
        pxTkLn(X_dim - 10, Y, X_dim + 10, Y, 1);
        chain_label(label, sizeof label, k);
        Gfx_Screen_Dimension(X_dim, low, X_dim, Y, label, d < 0 ? 0 : 1);
        if (k >= n) break;
        low = Y;
        Y -= c.px(g.strap_pitch[k - 1]);
        Sketch_Conn_Rotated_Bolt(X0, Y, L, b, angle);
    }
}

// Frame joint of sub-kind 1: the plate on the member's top flange, from the far column flange's
// inner face along the member.
void flange_plate(const Sketch_Conn_Side &c) {
    const Anschluss_Geometry &g = *c.g;
    const Anschluss_Side &S = *c.S;
    const int n = rows(g);
    if (n < 1) return;
    const int sg = c.sigma;
    const double s = c.s, sa = c.sa, ca = c.ca, t_z = plate_thickness(g);
    const double z_p = c.type == ANSCHLUSS_END_PLATE && S.inclined ? c.t_p * c.ta : 0.0;
    const double run = c.h_c - c.t_far() - g.strap_length * ca;
    const int P0x = c.x_r - sg * c.px(run), P0y = c.y_r + c.px(z_p) + Sketch_Conn_Round(s * run * c.ta);
    const int P1x = P0x - sg * c.px(t_z * sa), P1y = P0y - c.px(t_z * ca);
    int Rx = P1x - sg * c.px(g.strap_edge_end * ca), Ry = P1y + c.px(g.strap_edge_end * sa);
    const Sketch_Conn_Bolt_Px b = Sketch_Conn_Bolt_Sizes(c, g.strap_fastener);
    const double D = s * (t_z + c.t_fo) + 2 * b.nut + b.washer_nut;
    const int ox = sg * (Sketch_Conn_Round(D * sa) + Sketch_Conn_Round(20 * sa));
    const int oy = Sketch_Conn_Round(D * ca) + Sketch_Conn_Round(20 * ca);
    const int tx = sg * Sketch_Conn_Round(10 * sa), ty = Sketch_Conn_Round(10 * ca);
    const int clamp = c.px(t_z + c.t_fo);
    char label[32];
    int Qx = P1x + ox, Qy = P1y + oy;
    for (int k = 1; k <= n; ++k) {
        if (k > 1) {
            Rx -= sg * Sketch_Conn_Round(s * ca * g.strap_pitch[k - 2]);
            Ry += Sketch_Conn_Round(s * sa * g.strap_pitch[k - 2]);
        }
        Sketch_Conn_Rotated_Bolt(Rx, Ry, clamp, b, sg * c.alpha + kPi / 2);
        if (k <= 8) number(Rx, Ry - b.washer_head - b.head - 5, k, 0, 0);
        const int Ux = Rx + ox, Uy = Ry + oy;
        pxFgc(Screen_Colours.black);
        pxTkLn(Qx - tx, Qy - ty, Qx + tx, Qy + ty, 1);
        pxTkLn(Ux - tx, Uy - ty, Ux + tx, Uy + ty, 1);
        chain_label(label, sizeof label, k);
        Gfx_Screen_Dimension(Qx, Qy, Ux, Uy, label, 0);
        Qx = Ux, Qy = Uy;
    }
}

} // namespace

void Sketch_Conn_Tension_Plate_Bolts(const Sketch_Conn_Side &c) {
    if (c.kind != ANSCHLUSS_KIND_FRAME || !c.g->strap_present || !upright(c)) return;
    ScreenPic_Keep_Colour keep;
    if (c.sub == 2)
        corner_plate(c);
    else if (c.sub == 1)
        flange_plate(c);
}
