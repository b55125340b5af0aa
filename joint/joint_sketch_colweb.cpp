// Sketches of the column-web components: the web panel in shear (1), the web in transverse
// compression (2) and in transverse tension (3). View 2 is the elevation with the column on the
// left and the beam coming in from the right; view 1 the section of the column.
#include <cmath>
#include <cstring>
#include <string>

#include "column_web.h"
#include "gfx_colours.h"
#include "joint_sketch.h"
#include "plat_cp850.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_plot.h"
#include "sketch_section.h"

namespace {

const double kSqrt2 = std::sqrt(2.0);

// Fill of the colour pair k of Component_Sketch_Colours, without edges.
// A plate (pair k) with its edges in slot 2.
void arrow_x(double x, double y, double L, const char *label) { Plot_Force_Arrow_X(x, y, L, "%s", label); }

// The mark of a weld on a face of a flange, in the elevation's frame with y running down the page:
// the leader from the weld at (x, y) away from the flange to its knee (down the page for the face
// below, `down`, else up), the reference line on to the right with the weld triangle on the
// flange's side at its end, and the throat "a<a>" 1 mm beyond the line on the other side. The
// common mark writes its label on the triangle's side, which in this frame is the flange's: over
// the triangle and the flange, for every size of flange.
void flange_weld_mark(double x, double y, double a, bool down, double S) {
    if (a < 0.001) return;
    const double u = S / 10, dir = down ? 1 : -1;
    const double kx = x + u, ky = y + dir * 2 * u, ex = kx + (a > 9.45 ? 6 : 5) * u;
    Plot_Begin_Group();
    Joint_Sketch_Solid();
    Joint_Sketch_Line(x, y, kx, ky, 0);
    Joint_Sketch_Line(kx, ky, ex, ky, 0);
    const double xs[3] = {ex, ex - 2 * u, ex - 2 * u}, ys[3] = {ky, ky - dir * 2 * u, ky};
    Gfx_Select_Plot_Colour(0);
    Plot_Polyline(3, xs, ys);
    // its left end at the knee; its capitals' top (below the line) or its foot (above it) 1 mm off
    Plot_Text_Printf(kx, ky + dir * u, 2, down ? 1 : 3, "a%.0lf", a);
    Plot_End_Group();
}
void arrow_y(double x, double y, double L, const char *label) { Plot_Force_Arrow_Y(x, y, L, "%s", label); }

// What the three column-web records share for the drawing.
struct Column {
    double d, s, t_f, t_w, b_c;
    int stiffened;
    double t_s, b_s;
    int web_plate;
    double t_p, b_p, a_p;
    const Profile_Record *section;  // attached column section, or null
};

// Horizontal frame of the elevation: outer face of the right flange, its inner face, the inner
// face of the left flange and the web centre.
struct Frame {
    double h_c, x_R, x_F, x_L, x_c, y_m, H;
};

Frame frame_of(const Column &c, double W, double H, double x0, double y0) {
    Frame f;
    f.h_c = c.d + 2 * c.s + 2 * c.t_f;
    f.H = H;
    f.x_R = x0 - W + f.h_c;
    f.x_F = f.x_R - c.t_f;
    f.x_L = f.x_F - 2 * c.s - c.d;
    f.x_c = f.x_F - c.s - c.d / 2;
    f.y_m = y0 + H / 2;
    return f;
}

// Flanges, web and the dashed limits of the root zones over the height of the frame. The closing
// line across the column (component 2 at the top, component 3 at the bottom) comes right after the
// dashed lines when close_y is given.
void draw_column(const Column &c, const Frame &f, double y0, const double *close_y) {
    const double y1 = y0 + f.H;
    Joint_Sketch_Fill_Pair(f.x_F, y0, f.x_R, y1, SKETCH_FLANGE);
    Joint_Sketch_Line(f.x_R, y0, f.x_R, y1, 0);
    Joint_Sketch_Fill_Pair(f.x_L, y0, f.x_F, y1, SKETCH_WEB);
    Joint_Sketch_Line(f.x_F, y0, f.x_F, y1, 0);
    Joint_Sketch_Fill_Pair(f.x_L - c.t_f, y0, f.x_L, y1, SKETCH_FLANGE);
    Joint_Sketch_Line(f.x_L, y0, f.x_L, y1, 0);
    Joint_Sketch_Line(f.x_L - c.t_f, y0, f.x_L - c.t_f, y1, 0);
    Joint_Sketch_Dashed();
    Joint_Sketch_Line(f.x_L + c.s, y0, f.x_L + c.s, y1, 6);
    Joint_Sketch_Line(f.x_F - c.s, y0, f.x_F - c.s, y1, 6);
    Joint_Sketch_Solid();
    if (close_y) Joint_Sketch_Line(f.x_R, *close_y, f.x_R - f.h_c, *close_y, 0);
}

// Dimensions across the top of the column: t_f and d at 0.3 my S (component 1), t_f, s and d at
// my S (components 2 and 3).
void column_dimensions(const Column &c, const Frame &f, double y, bool with_s) {
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(f.x_R, y, f.x_F, y, -2);
    if (with_s) Joint_Sketch_Dimension(f.x_F, y, f.x_F - c.s, y, 0);
    Joint_Sketch_Dimension(f.x_F - c.s, y, f.x_F - c.s - c.d, y, 2);
}

// Weld band around a web plate (slot 2, pattern 64) of half width q over [y_a, y_b]; a band
// wider than the web gets the edge lines of slot 0.
void weld_band(double x_c, double q, double y_a, double y_b, bool edges) {
    Sketch_Rectangle(x_c - q, y_a, x_c + q, y_b, 2, 64, 1, 2);
    if (edges) {
        Joint_Sketch_Line(x_c - q, y_a, x_c - q, y_b, 0);
        Joint_Sketch_Line(x_c + q, y_a, x_c + q, y_b, 0);
    }
}

// The web plate of components 2 and 3 between y_a and y_b (its range without welds).
void web_plate_23(const Column &c, const Frame &f, double y_a, double y_b, double y0, double my, double S) {
    const double f_p = kSqrt2 * c.a_p;
    const bool wide = c.b_p > c.d + 0.01;
    const double q = wide ? c.b_p / 2 + std::fmin(f_p, (2 * c.s + c.d - c.b_p) / 2) : c.b_p / 2 + f_p;
    weld_band(f.x_c, q, y_a - f_p, y_b + f_p, wide);
    Sketch_Weld_Mark(f.x_c - q, 0.6 * f.y_m, c.a_p, 1, S, -1, 1, 0);
    const double p = c.b_p > 2 * c.s + c.d - 0.01 ? c.b_p / 2 - f_p : c.b_p / 2;
    const double py0 = wide ? y_a - f_p : y_a, py1 = wide ? y_b + f_p : y_b;
    Joint_Sketch_Edged_Pair(f.x_c - p, py0, f.x_c + p, py1, SKETCH_PLATE, 2);
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(f.x_c + c.b_p / 2, y0 - my * S, f.x_c - c.b_p / 2, y0 - my * S, 2);
}

// A stiffener of thickness t centred at y across the web, with its end lines.
void web_stiffener(const Frame &f, double y, double t) {
    Joint_Sketch_Edged_Pair(f.x_L, y - t / 2, f.x_F, y + t / 2, SKETCH_PLATE, 2);
    Joint_Sketch_Line(f.x_L, y - t / 2, f.x_L, y + t / 2, 0);
    Joint_Sketch_Line(f.x_F, y - t / 2, f.x_F, y + t / 2, 0);
}

// Beam from x_e to x1: flange a (centred at y_a, thickness t) and flange b; the web between.
// Lines: the outer face of the upper flange, the inner face of the upper flange, both faces of
// the lower flange, and the end face.
void draw_beam(double x_e, double x1, double y_low, double y_up, double t) {
    Joint_Sketch_Fill_Pair(x_e, y_up - t / 2, x1, y_up + t / 2, SKETCH_FLANGE);
    Joint_Sketch_Line(x_e, y_up + t / 2, x1, y_up + t / 2, 0);
    Joint_Sketch_Fill_Pair(x_e, y_low + t / 2, x1, y_up - t / 2, SKETCH_WEB);
    Joint_Sketch_Line(x_e, y_up - t / 2, x1, y_up - t / 2, 0);
    Joint_Sketch_Fill_Pair(x_e, y_low - t / 2, x1, y_low + t / 2, SKETCH_FLANGE);
    Joint_Sketch_Line(x_e, y_low - t / 2, x1, y_low - t / 2, 0);
    Joint_Sketch_Line(x_e, y_low + t / 2, x1, y_low + t / 2, 0);
    Joint_Sketch_Line(x_e, y_up + t / 2, x_e, y_low - t / 2, 0);
}

// Fillet welds of a beam flange of thickness t centred at y against the face x_e: quadrant 0 at
// its lower face, 3 at its upper face.
void flange_fillets(double x_e, double y, double t, double a_b) {
    Sketch_Fillet_Quadrant(x_e, y - t / 2, kSqrt2 * a_b, 0, 2, 1, 0);
    Sketch_Fillet_Quadrant(x_e, y + t / 2, kSqrt2 * a_b, 3, 2, 1, 0);
}

// Section view of the column (view 1) with its name and dimensions.
void section_view(const Column &c, int component, double w1, double l_s, double weld_leg, FILE *list, double S,
                  double x0, double y0, double mx, double my) {
    const double h_c = c.d + 2 * c.s + 2 * c.t_f;
    Profile_Record p;
    if (c.section) {
        Profile_Copy(c.section, &p);
    } else {
        Profile_Clear(&p);
        p.origin = PROFILE_ORIGIN_PARAMETRIC;
        p.type = 4;
        p.h = h_c;
        p.t_w = c.t_w;
        p.b_o = p.b_u = w1;
        p.t_o = p.t_u = c.t_f;
        p.rolled = 1;
        p.r_top = p.r_bottom = c.s;
    }
    Profile_Build(&p, nullptr, 0, "");
    Plate_Record web_plate, stiffener;
    Plate_Clear(&web_plate);
    Plate_Clear(&stiffener);
    web_plate.t = c.t_p;
    web_plate.b = c.b_p;
    stiffener.t = c.t_s;
    stiffener.b = c.b_s;
    stiffener.l = l_s;
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.x = x0;
    rq.y = y0;
    rq.scale = S;
    rq.fill_colour = 6;
    rq.line_record = 1;
    rq.edge_colour = 0;
    rq.section = &p;
    rq.web_plate_count = c.web_plate ? 1 : 0;
    rq.web_plate = &web_plate;
    rq.web_plate_weld = component == 1 ? weld_leg : c.a_p;
    rq.stiffener_count = c.stiffened ? 1 : 0;
    rq.stiffener = &stiffener;
    Sketch_Section(&rq, list, 0, 0, 0);
    Gfx_Select_Plot_Colour(0);
    std::string name = "Stützenprofil"_cp;
    if (c.section && c.section->origin == PROFILE_ORIGIN_LIBRARY) {
        std::string n(c.section->name, strnlen(c.section->name, PROFILE_NAME_LEN));
        while (!n.empty() && n.back() == ' ') n.pop_back();
        if (!n.empty()) name += " " + n;
    }
    Plot_Text_Printf(x0, y0 - 0.2 * my * S, 2, 4, "%s", name.c_str());
    const double xr = x0 + w1 / 2 + mx * S;
    if (component == 1) {
        Joint_Sketch_Dimension(x0 + w1 / 2, y0 - my * S, x0 - w1 / 2, y0 - my * S, 2);
        Joint_Sketch_Dimension(x0 + c.t_w / 2, y0 + h_c + my * S, x0 - c.t_w / 2, y0 + h_c + my * S, 2);
        Joint_Sketch_Dimension(xr, y0 + h_c, xr, y0 + h_c - c.t_f, -2);
        if (c.web_plate) {
            const double xw = x0 - c.t_w / 2;
            Joint_Sketch_Dimension(xw, y0 + h_c / 2, xw - c.t_p, y0 + h_c / 2, 2);
            Joint_Sketch_Dimension(xr, y0 + h_c / 2 + c.b_p / 2, xr, y0 + h_c / 2 - c.b_p / 2, 2);
        }
        if (c.stiffened) {
            Joint_Sketch_Dimension(xr + mx * S, y0 + h_c / 2 + l_s / 2, xr + mx * S, y0 + h_c / 2 - l_s / 2, 2);
            Joint_Sketch_Dimension(x0 + c.t_w / 2 + c.b_s, y0 + h_c + 2 * my * S, x0 + c.t_w / 2, y0 + h_c + 2 * my * S, 2);
        }
    } else {
        Joint_Sketch_Dimension(x0 + c.t_w / 2, y0 + h_c + my * S, x0 - c.t_w / 2, y0 + h_c + my * S, 2);
        Joint_Sketch_Dimension(xr, y0 + h_c, xr, y0 + h_c - c.t_f, -2);
        Joint_Sketch_Dimension(xr, y0 + h_c - c.t_f, xr, y0 + h_c - c.t_f - c.s, 0);
        Joint_Sketch_Dimension(xr, y0 + h_c - c.t_f - c.s, xr, y0 + h_c - c.t_f - c.s - c.d, 2);
    }
}

Column column_of(const ColWeb_Shear_Record *r) {
    Column c{};
    c.d = r->d_c;
    c.s = r->root;
    c.t_f = r->t_fc;
    c.t_w = r->t_wc;
    c.b_c = r->b_fc;
    c.stiffened = r->stiffened;
    c.t_s = r->stiffener.t;
    c.b_s = r->stiffener.b;
    c.web_plate = r->web_plates > 0;
    c.t_p = r->web_plate.t;
    c.b_p = r->b_s > 0 ? r->b_s : r->d_c;
    c.a_p = r->a_s;
    c.section = r->from_section ? &r->section : nullptr;
    return c;
}

template <class R> Column column_23(const R *r) {
    Column c{};
    c.d = r->d_c;
    c.s = r->s_c;
    c.t_f = r->t_fc;
    c.t_w = r->t_wc;
    c.section = r->from_section ? &r->section : nullptr;
    c.b_c = c.section ? (c.section->b_o + c.section->b_u) / 2 : 0;
    c.stiffened = r->stiffened;
    c.t_s = r->stiffener.t;
    c.b_s = r->stiffener.b;
    c.web_plate = r->web_plates > 0;
    c.t_p = r->web_plate.t;
    c.b_p = r->web_plate.b;
    c.a_p = r->a_s;
    return c;
}

// Weld leg of component 1's web plate that is drawn: sqrt 2 a_p for a fillet weld, else 0.
double shear_weld_leg(const Column &c) {
    return (c.a_p > 0.1 && c.a_p < c.t_p - 0.001) ? kSqrt2 * c.a_p : 0;
}

}  // namespace

// ---- Component 1: column web panel in shear ----

void Joint_Gk1_Sketch_Extent(const ColWeb_Shear_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const Column c = column_of(r);
    const double h_c = c.d + 2 * c.s + 2 * c.t_f, g = 2 * c.s;
    double W, H;
    if (!c.stiffened) {
        W = 1.5 * h_c;
        H = h_c + 2 * g;
        if (c.web_plate) H = std::fmax(H, h_c + 2 * g + 2 * c.a_p);
    } else {
        const double u = r->d_st + c.t_s, l = r->d_st - c.t_s - 2 * shear_weld_leg(c);
        W = h_c + std::fmin(h_c, u) / 2;
        H = std::fmax(u + g, std::fmax(u, l) + g);
        if (c.web_plate) H = std::fmax(H, l + g + 2 * c.a_p);
    }
    if (w1) *w1 = c.b_c;
    if (h1) *h1 = h_c;
    if (w2) *w2 = W;
    if (h2) *h2 = H;
}

void Joint_Gk1_Sketch(const ColWeb_Shear_Record *r, FILE *list, double S, double x0, double y0, double mx,
                      double my, int view) {
    Joint_Sketch_Begin_Colours();
    double w1 = 0, W = 0, h1 = 0, H = 0;
    Joint_Gk1_Sketch_Extent(r, &w1, &W, &h1, &H);
    const Column c = column_of(r);
    const double f_leg = shear_weld_leg(c);
    const double l_s_full = 2 * c.s + c.d;
    const double L_s = r->stiffener.l > 0.1 ? std::fmin(r->stiffener.l, l_s_full) : l_s_full;
    if (view == 1) {
        if (w1 > 0.1) section_view(c, 1, w1, L_s, f_leg, list, S, x0, y0, mx, my);
        Gfx_Select_Plot_Colour(0);
        return;
    }
    if (view != 2 || W <= 0.1) return;
    const Frame f = frame_of(c, W, std::fmax(c.d + 2 * c.s + 2 * c.t_f, H), x0, y0);
    draw_column(c, f, y0, nullptr);
    column_dimensions(c, f, y0 + f.H + 0.3 * my * S, false);
    const double d_s = r->d_st;
    // web plate
    double L_p = 0, y_p0 = 0, y_p1 = 0;
    if (c.web_plate) {
        L_p = c.stiffened ? d_s - c.t_s - 2 * f_leg : f.h_c + 2 * c.s;
        y_p0 = f.y_m - L_p / 2;
        y_p1 = f.y_m + L_p / 2;
        if (f_leg > 0.01) {
            double half;
            if (c.b_p <= c.d + 0.01) {
                half = c.b_p / 2 + f_leg;
                Sketch_Rectangle(f.x_c - half, y_p0 - f_leg, f.x_c + half, y_p1 + f_leg, 2, 64, 1, 2);
            } else {
                half = c.b_p / 2 + std::fmin(f_leg, (2 * c.s + c.d - c.b_p) / 2);
                weld_band(f.x_c, half, y_p0, y_p1, true);
            }
            Sketch_Weld_Mark(f.x_c - half, 0.6 * f.y_m, c.a_p, 1, S, -1, 1, 0);
        }
        const double p = (f_leg > 0.01 && c.b_p > 2 * c.s + c.d - 0.01) ? c.b_p / 2 - f_leg : c.b_p / 2;
        Joint_Sketch_Edged_Pair(f.x_c - p, y_p0, f.x_c + p, y_p1, SKETCH_PLATE, 2);
        Gfx_Select_Plot_Colour(0);
        const double yd = c.stiffened ? f.y_m : y0 - my * S;
        Joint_Sketch_Dimension(f.x_c + c.b_p / 2, yd, f.x_c - c.b_p / 2, yd, 2);
    }
    // stiffeners
    if (c.stiffened) {
        const double u = d_s + c.t_s;
        const double lo = f.y_m - u / 2, hi = f.y_m + u / 2;
        Joint_Sketch_Edged_Pair(f.x_F - L_s, lo, f.x_F, lo + c.t_s, SKETCH_PLATE, 2);
        Joint_Sketch_Line(f.x_F, lo, f.x_F, lo + c.t_s, 0);
        Joint_Sketch_Line(f.x_F - L_s, lo, f.x_F - L_s, lo + c.t_s, 0);
        Joint_Sketch_Edged_Pair(f.x_F - L_s, hi - c.t_s, f.x_F, hi, SKETCH_PLATE, 2);
        Joint_Sketch_Line(f.x_F, hi - c.t_s, f.x_F, hi, 0);
        Joint_Sketch_Line(f.x_F - L_s, hi - c.t_s, f.x_F - L_s, hi, 0);
        Gfx_Select_Plot_Colour(0);
        Joint_Sketch_Dimension(x0 + mx * S, lo, x0 + mx * S, lo + c.t_s, -2);
        Joint_Sketch_Dimension(x0 + mx * S, hi - c.t_s, x0 + mx * S, hi, 2);
        Joint_Sketch_Dimension(x0 + 2 * mx * S, lo + c.t_s / 2, x0 + 2 * mx * S, hi - c.t_s / 2, 2);
        Joint_Sketch_Dimension(f.x_F, y0 - my * S, f.x_F - L_s, y0 - my * S, 2);
    }
    // symbolic beam
    const double D = c.stiffened ? d_s + c.t_s : f.h_c, T = c.stiffened ? c.t_s : c.t_f;
    Joint_Sketch_Fill_Pair(f.x_R, f.y_m - D / 2, x0, f.y_m + D / 2, SKETCH_WEB);
    Joint_Sketch_Line(f.x_R, f.y_m - D / 2, f.x_R, f.y_m + D / 2, 0);
    const double levels[4] = {f.y_m - D / 2, f.y_m + D / 2, f.y_m - D / 2 + T, f.y_m + D / 2 - T};
    for (double y : levels) Joint_Sketch_Line(f.x_R, y, x0, y, 2);
    // shear flow of the panel
    Joint_Sketch_Force_Style();
    const double ell = std::fmax(c.d / 4, 0.6 * S);
    double p1x, p1y, p2x, p2y;
    if (!c.web_plate) {
        const double ts = c.stiffened ? c.t_s : 0;
        p1x = f.x_F - c.s - ell / 2;
        p1y = y0 + c.s + T / 2 + ts;
        p2x = f.x_F - c.s - c.d + ell / 2;
        p2y = y0 + f.H - c.s - T / 2 - ts;
    } else {
        p1x = f.x_c + c.b_p / 2 - ell / 2;
        p2x = f.x_c - c.b_p / 2 + ell / 2;
        if (L_p > ell + D) {
            p1y = f.y_m - (D - T) / 2;
            p2y = f.y_m + (D - T) / 2;
        } else {
            p1y = y_p0 + ell / 2;
            p2y = y_p1 - ell / 2;
        }
    }
    arrow_x(p1x, p1y, ell, "");
    arrow_y(p1x, p1y + ell / 2, -ell, "");
    arrow_y(p1x, p1y + ell / 2 - 0.2 * S, 0, "Vwp");
    arrow_x(p2x, p2y, -ell, "");
    arrow_y(p2x, p2y - ell / 2, ell, "");
    arrow_y(p2x, p2y - ell / 2 + 0.2 * S, 0, "Vwp");
    Gfx_Select_Plot_Colour(0);
}

// ---- Component 2: column web in transverse compression ----

namespace {
struct Compression_Geometry {
    double r, o, l, f, v, H, W, h1, w1;
};

Compression_Geometry compression_geometry(const ColWeb_Compression_Record *rec) {
    const Column c = column_23(rec);
    Compression_Geometry g{};
    const double h_c = c.d + 2 * c.s + 2 * c.t_f;
    const int type = rec->kind;
    g.r = type == COLWEB_CLEAT ? 0 : kSqrt2 * rec->a;
    g.o = type == COLWEB_END_PLATE ? 1.2 * c.t_f : type == COLWEB_CLEAT ? rec->t_fb / 2 : 0;
    g.W = h_c + g.r + g.o + 0.8 * c.d;
    if (type == COLWEB_CLEAT) {
        g.l = g.f = 1.4 * c.d + rec->t_fb;
    } else {
        g.l = 0.6 * c.d;
        g.f = rec->e_end >= 0.001 ? 2 * rec->e_end + rec->t_fb : 0.6 * c.d;
    }
    double H0 = h_c;
    g.v = h_c;
    if (c.stiffened) {
        g.v = type == COLWEB_CLEAT ? rec->d_st - rec->t_fb : rec->d_st + rec->t_fb;
        H0 = std::fmax(g.v, rec->d_st + (g.f + g.l) / 2);
    }
    if (c.web_plate) H0 = std::fmax(H0, g.v + (g.f + g.l) / 2 - rec->t_fb);
    g.H = type == COLWEB_CLEAT ? std::fmax(H0, g.v + 1.4 * c.d) : H0;
    g.h1 = g.v;
    g.w1 = c.section ? c.b_c : c.stiffened ? 2 * c.b_s + c.t_w + 5 : c.d;
    return g;
}
}  // namespace

void Joint_Gk2_Sketch_Extent(const ColWeb_Compression_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const Compression_Geometry g = compression_geometry(r);
    if (w1) *w1 = g.w1;
    if (h1) *h1 = g.h1;
    if (w2) *w2 = g.W;
    if (h2) *h2 = g.H;
}

void Joint_Gk2_Sketch(const ColWeb_Compression_Record *r, FILE *list, double S, double x0, double y0, double mx,
                      double my, int view) {
    Joint_Sketch_Begin_Colours();
    double w1 = 0, W = 0, h1 = 0, H = 0;
    Joint_Gk2_Sketch_Extent(r, &w1, &W, &h1, &H);
    const Column c = column_23(r);
    if (view == 1) {
        section_view(c, 2, w1, 0, 0, list, S, x0, y0, mx, my);
        Gfx_Select_Plot_Colour(0);
        return;
    }
    if (view != 2) return;
    const Compression_Geometry g = compression_geometry(r);
    const int type = r->kind;
    const double t_fb = r->t_fb, a_b = r->a, d_s = r->d_st;
    const Frame f = frame_of(c, W, H, x0, y0);
    const bool column_end = type != COLWEB_CLEAT && r->e_end >= 0.001;
    const double top = y0 + H;
    draw_column(c, f, y0, column_end ? &top : nullptr);
    column_dimensions(c, f, y0 + H + my * S, true);
    const double y_L = y0 + g.l / 2;
    const double y_U = c.stiffened ? y_L + d_s : y0 + H - g.f / 2;
    if (c.web_plate) {
        const double f_p = kSqrt2 * c.a_p, m = (g.l + g.f) / 2;
        const double ya = c.stiffened ? y_L + c.t_s / 2 + f_p : y0 + m / 4 - t_fb / 2;
        const double yb = c.stiffened ? y_L + d_s - c.t_s / 2 - f_p : y0 + H - m / 4 + t_fb / 2;
        web_plate_23(c, f, ya, yb, y0, my, S);
    }
    if (c.stiffened) {
        web_stiffener(f, y_L, c.t_s);
        web_stiffener(f, y_L + d_s, c.t_s);
        Gfx_Select_Plot_Colour(0);
        const double xs = f.x_R - 1.5 * (c.t_f + c.s + c.d / 2);
        Joint_Sketch_Dimension(xs, y_L + d_s - c.t_s / 2, xs, y_L + d_s + c.t_s / 2, -2);
        Joint_Sketch_Dimension(x0 + 2 * mx * S, y_L, x0 + 2 * mx * S, y_L + d_s, 2);
    }
    const double x_e = f.x_R + g.o;
    draw_beam(x_e, x0, y_L, y_U, t_fb);
    if (type != COLWEB_CLEAT) {
        flange_fillets(x_e, y_U, t_fb, a_b);
        flange_weld_mark(x_e + a_b / kSqrt2, y_U - t_fb / 2 - a_b / kSqrt2, a_b, false, S);
        flange_weld_mark(x_e + a_b / kSqrt2, y_U + t_fb / 2 + a_b / kSqrt2, a_b, true, S);
    }
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x0 + mx * S, y_U - t_fb / 2, x0 + mx * S, y_U + t_fb / 2, -2);
    if (column_end) Joint_Sketch_Dimension(x0 + mx * S, y_U + t_fb / 2, x0 + mx * S, top, 2);
    if (type == COLWEB_END_PLATE) {
        const double r2 = kSqrt2 * a_b;
        Joint_Sketch_Edged_Pair(f.x_R, y_L - t_fb / 2 - 2 * a_b, x_e, y_U + t_fb / 2 + r2 + r->s_p / 2, SKETCH_END_PLATE, 0);
        Joint_Sketch_Dashed();
        Gfx_Plot_Coloured_Line(f.x_R, y_U + t_fb / 2 + r2 + r->s_p / 2, x_e, y_U + t_fb / 2 + r2, 0, 2);
        Gfx_Plot_Coloured_Line(f.x_R, y_U - t_fb / 2 - r2 - r->s_p / 2, x_e, y_U - t_fb / 2 - r2, 0, 2);
        Joint_Sketch_Solid();
        Gfx_Select_Plot_Colour(0);
        Joint_Sketch_Dimension(x0 + mx * S, y_U - t_fb / 2 - r2 - r->s_p / 2, x0 + mx * S, y_U - t_fb / 2, -2);
    } else if (type == COLWEB_CLEAT) {
        for (int upper = 1; upper >= 0; --upper) {
            Profile_Record angle;
            Joint_Sketch_Angle(&angle, 0.6 * c.d, t_fb, a_b);
            Joint_Sketch_Draw_Section(&angle, list, f.x_R, upper ? y_U + t_fb / 2 : y_L - t_fb / 2, S, 16, upper);
        }
        const double y_top = y_U + t_fb / 2;
        Sketch_Weld_Mark(f.x_R + t_fb + a_b / 4, y_top + t_fb + a_b / 4, a_b, 3, S, -1, 1, 0);
        Gfx_Select_Plot_Colour(0);
        Joint_Sketch_Dimension(x0 + mx * S, y_top, x0 + mx * S, y_top + t_fb, 2);
    }
    Joint_Sketch_Force_Style();
    const double y_F = type == COLWEB_CLEAT ? y_U + t_fb : y_U;
    const double x_a = type == COLWEB_CLEAT ? f.x_R + t_fb + a_b : f.x_R + c.s;
    arrow_x(x_a, y_F, -0.6 * S, "");
    arrow_x(f.x_F, y_F, 0.6 * S, "Fc");
    Gfx_Select_Plot_Colour(0);
}

// ---- Component 3: column web in transverse tension ----

namespace {
struct Tension_Geometry {
    double m, o, W, H, w1, h1;
};

Tension_Geometry tension_geometry(const ColWeb_Tension_Record *rec) {
    const Column c = column_23(rec);
    Tension_Geometry g{};
    const double h_c = c.d + 2 * c.s + 2 * c.t_f;
    g.m = (rec->kind == 0 && rec->e_end >= 0.001) ? 2 * rec->e_end + rec->t_fb : 0.6 * c.d;
    g.o = rec->kind != 0 ? 1.2 * c.t_f : 0;
    g.W = h_c + std::fmax(0.6 * c.d, h_c) + kSqrt2 * rec->a_b + g.o;
    g.H = std::fmax((0.6 * c.d + g.m) / 2 + h_c - rec->t_fb, h_c);
    g.h1 = h_c;
    g.w1 = c.section ? c.b_c : c.stiffened ? 2 * c.b_s + c.t_w : 1.3 * c.d;
    return g;
}
}  // namespace

void Joint_Gk3_Sketch_Extent(const ColWeb_Tension_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const Tension_Geometry g = tension_geometry(r);
    if (w1) *w1 = g.w1;
    if (h1) *h1 = g.h1;
    if (w2) *w2 = g.W;
    if (h2) *h2 = g.H;
}

void Joint_Gk3_Sketch(const ColWeb_Tension_Record *r, FILE *list, double S, double x0, double y0, double mx,
                      double my, int view) {
    Joint_Sketch_Begin_Colours();
    double w1 = 0, W = 0, h1 = 0, H = 0;
    Joint_Gk3_Sketch_Extent(r, &w1, &W, &h1, &H);
    const Column c = column_23(r);
    if (view == 1) {
        section_view(c, 3, w1, 0, 0, list, S, x0, y0, mx, my);
        Gfx_Select_Plot_Colour(0);
        return;
    }
    if (view != 2) return;
    const Tension_Geometry g = tension_geometry(r);
    const double t_fb = r->t_fb, a_b = r->a_b;
    const Frame f = frame_of(c, W, H, x0, y0);
    const bool column_end = r->kind == 0 && r->e_end >= 0.001;
    draw_column(c, f, y0, column_end ? &y0 : nullptr);
    column_dimensions(c, f, y0 + H + my * S, true);
    const double y_T = y0 + g.m / 2, y_O = y0 + H - 0.3 * c.d;
    if (c.web_plate) {
        const double m = (0.6 * c.d + g.m) / 2;
        web_plate_23(c, f, y0 + m / 4 - t_fb / 2, y0 + H - m / 4 + t_fb / 2, y0, my, S);
    }
    if (c.stiffened) {
        web_stiffener(f, y_T, c.t_s);
        web_stiffener(f, y_O, c.t_s);
        Gfx_Select_Plot_Colour(0);
        Joint_Sketch_Dimension(f.x_c, y_T - c.t_s / 2, f.x_c, y_T + c.t_s / 2, -2);
    }
    const double x_e = f.x_R + g.o;
    // the tension flange is the lower one here
    draw_beam(x_e, x0, y_T, y_O, t_fb);
    flange_fillets(x_e, y_T, t_fb, a_b);
    Sketch_Weld_Mark_Open(x_e + a_b / kSqrt2, y_T + t_fb / 2 + a_b / kSqrt2, a_b, 3, S, -1, 1, 0);
    if (r->kind != 0)
        Joint_Sketch_Edged_Pair(f.x_R, y_T - t_fb / 2 - 2 * a_b, x_e, y_O + t_fb / 2 + 2 * a_b, SKETCH_END_PLATE, 0);
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x0 + mx * S, y_T - t_fb / 2, x0 + mx * S, y_T + t_fb / 2, 2);
    if (column_end) Joint_Sketch_Dimension(x0 + mx * S, y0, x0 + mx * S, y0 + r->e_end, 0);
    Joint_Sketch_Force_Style();
    arrow_x(f.x_F - 0.6 * S, y_T, -0.6 * S, "");
    arrow_x(f.x_F - 0.8 * S, y_T, 0, "Ft");
    arrow_x(f.x_R + c.s + 0.6 * S, y_T, 0.6 * S, "");
    Gfx_Select_Plot_Colour(0);
}
