// The end-plate view of the load-introduction sketch: the plate in plan with its bolt rows and
// their dimensions, the welds of the girder's flanges and web to the plate, and a second plate
// seen edge-on under the lower flange.
#include <cmath>
#include <initializer_list>

#include "details_sketch_li.h"
#include "gfx_colours.h"
#include "plot_dimension.h"
#include "sketch_plot.h"

namespace {

enum { BLACK = 0, GREY = 2, GREEN = 10, LIGHT_GREY = 15, SLATE = 16 };

void weld_band(double x1, double y1, double x2, double y2) { Sketch_Rectangle(x1, y1, x2, y2, GREY, 59, 1, GREY); }

// The bands of a flange weld under the flange on each side of the web, from the weld's end to the
// web root, where the weld reaches beyond the root.
void inner_bands(double xa, double half_w, double root, double y1, double y2) {
    if (half_w <= root) return;
    weld_band(xa + root, y1, xa + half_w, y2);
    weld_band(xa - half_w, y1, xa - root, y2);
}

void draw_bolts(const Details_Girder_Model &m, const Details_Sketch_Frame &f) {
    const double W = f.W, H = f.H, k = f.k;
    const int rows = m.bolt_rows < 0 ? 0 : m.bolt_rows > DETAILS_MODEL_ROWS ? int(DETAILS_MODEL_ROWS) : m.bolt_rows;
    const double top = f.y_t - m.plate_offset;
    const Fastener_Record &b = m.bolts;
    double y = top + m.e_1;
    for (int i = 0; i < rows; ++i) {
        if (i > 0) y += m.row_spacings[i - 1];
        for (double x : {m.e, W - m.e}) Sketch_Bolt_Plan_View(x, y, b.d / 2, b.d_e / 2, b.d_p / 2, GREEN, 59, BLACK, 1);
    }
    if (rows < 1) return;
    const double xc = -0.5 * f.p * k;
    double y0 = top + m.e_1;
    Plot_Dimension(xc, top, xc, y0, 0.1, 0);
    for (int i = 1; i < rows; ++i) {
        const double y1 = y0 + m.row_spacings[i - 1];
        Plot_Dimension(xc, y0, xc, y1, 0.1, i == 1 ? -2 : 0);
        y0 = y1;
    }
    Plot_Dimension(xc, y0, xc, H, 0.1, rows == 1 ? -2 : 0);
    const double yd = H + f.p * k;
    Plot_Dimension(0.0, yd, m.e, yd, 0.1, 0);
    Plot_Dimension(W - m.e, yd, W, yd, 0.1, 0);
}

void draw_welds(const Details_Girder_Model &m, const Details_Sketch_Frame &f) {
    const Profile_Record &g = m.girder;
    const double xa = f.x_a, yt = f.y_t, W = f.W;
    const double r_o = g.rolled ? g.r_top : std::sqrt(2.0) * g.a_top;
    const double r_u = g.rolled ? g.r_bottom : std::sqrt(2.0) * g.a_bottom;
    if (m.a_op > 0.1) {
        const double l = std::sqrt(2.0) * m.a_op, w = std::fmin(g.b_o, W);
        weld_band(xa - w / 2, yt - l, xa + w / 2, yt);
        if (!(m.bolt_switch && m.plate_offset <= -g.t_o))
            inner_bands(xa, w / 2, g.t_w / 2 + r_o, yt + g.t_o, yt + g.t_o + l);
    }
    if (m.a_up > 0.1) {
        const double l = std::sqrt(2.0) * m.a_up, w = std::fmin(g.b_u, W), y = yt + g.h;
        weld_band(xa - w / 2, y, xa + w / 2, y + l);
        if (!(m.bolt_switch && m.plate_overhang_bottom <= -g.t_u))
            inner_bands(xa, w / 2, g.t_w / 2 + r_u, y - g.t_u - l, y - g.t_u);
    }
    if (m.a_plate > 0.1) {
        const double l = std::sqrt(2.0) * m.a_plate, y1 = yt + g.t_o + r_o;
        double y2 = yt + g.h - g.t_u - r_u;
        // A bolted plate that ends above the girder's lower edge takes the weld to its own edge.
        if (m.bolt_switch && m.end_plate.l - m.plate_offset < g.h - 0.1) y2 = f.H;
        weld_band(xa + g.t_w / 2, y1, xa + g.t_w / 2 + l, y2);
        weld_band(xa - g.t_w / 2 - l, y1, xa - g.t_w / 2, y2);
    }
}

void draw_second_plate(const Details_Girder_Model &m, const Details_Sketch_Frame &f) {
    const Plate_Record &p = m.second_plate;
    if (!m.second_plate_switch || p.l > m.plate_overhang_bottom + 0.001) return;
    const double xa = f.x_a, y = f.y_t + m.girder.h, t = p.t, l2 = p.l;
    const double a = m.second_plate_weld;
    if (a > 0.1) {
        const double r = std::sqrt(2.0) * a;
        Sketch_Fillet_Quadrant(xa - t / 2, y, r, 2, GREY, 1, BLACK);
        Sketch_Fillet_Quadrant(xa + t / 2, y, r, 3, GREY, 1, BLACK);
        weld_band(xa - t / 2 - r, y, xa - t / 2, y + l2);
        weld_band(xa + t / 2, y, xa + t / 2 + r, y + l2);
        weld_band(xa - t / 2 - r, y + l2, xa + t / 2 + r, y + l2 + r);
    }
    Sketch_Rectangle(xa - t / 2, y, xa + t / 2, y + l2, LIGHT_GREY, 26, 2, BLACK);
}

} // namespace

void Details_Sketch_End_Plate(const Details_Girder_Model *m, const Details_Sketch_Frame &f) {
    Sketch_Rectangle(0.0, 0.0, f.W, f.H, SLATE, 43, 2, BLACK);
    if (m->bolt_switch) draw_bolts(*m, f);
    draw_welds(*m, f);
    draw_second_plate(*m, f);
    Gfx_Select_Plot_Colour(BLACK);
}
