// The section views beside the elevation: per drawn side the cut just in front of the connection
// face, seen towards the column, with the column band, the plates at the face, the weld strips and
// ribs, the end plate with its bolts, the beam section and its haunch, the dimension chains and the
// numbers of the bolt rows. Everything is drawn from local copies: the record stays as it is.
#include <algorithm>
#include <cmath>
#include <vector>

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "conndraw_cleat.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_member_details.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "plat_cp850.h"
#include "plot_dimension.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_plot.h"
#include "sketch_section.h"
#include "num_constants.h"

namespace {

const double kDeg = kPi / 180;
const double kSqrt2 = 1.4142135623730951;
// The record carries no angle of the frame corner's column: it stands vertical, 90 degrees seen
// from either side.
const double kColumnAngle = kPi / 2;

bool is(const Anschluss_Geometry &g, int kind, int sub) { return g.kind == kind && g.sub_kind == sub; }

// The vertical frame corner and the column head with the plate along the column: their end plate
// lies under the beam and is drawn in plan.
bool plate_under_beam(const Anschluss_Geometry &g) {
    return is(g, ANSCHLUSS_KIND_FRAME, 2) || is(g, ANSCHLUSS_KIND_HEAD, 2);
}

bool cover_plate_splice(const Anschluss_Geometry &g) {
    return g.kind == ANSCHLUSS_KIND_SPLICE && g.right.connection_type == ANSCHLUSS_COVER_PLATES;
}

// Root size at the top and bottom web junction: the radius of a rolled section, the fillet leg of
// a welded one.
double root(const Profile_Record &p, bool top) {
    if (p.rolled) return top ? p.r_top : p.r_bottom;
    return kSqrt2 * (top ? p.a_top : p.a_bottom);
}

// Everything one view reads.
struct View {
    const ConnDraw_Frame *f;
    const Anschluss_Geometry *g;
    const Anschluss_Side *sd;
    int i;
    double h;            // model mm per paper cm
    Profile_Record S;    // working section (local copy)
    double alpha, cos_a, alpha_v, alpha_c;
    double x_c, y_0, W, H;
    double h_b;          // beam depth along the face (without haunch)
    double h_S;          // depth of the section at the face, haunch included
    double h_v;          // haunch height (0 without haunch)
    bool column, haunch, haunch_top, rolled_haunch_view;
    double b_c, t_cw;    // column flange width (the lower flange field) and web
    double u_o, u_u;     // end-plate projections above and below the beam
};

// The side's working section: the section at the face as the normaliser derived it, or the beam
// turned into the face when that was not derived. The frame corner of sub-kind 3 cuts the beam
// along its column, so its depth and flange thicknesses grow by the skew of that cut.
Profile_Record working_section(const Anschluss_Geometry &g, const Anschluss_Side &sd, double alpha) {
    Profile_Record S;
    if (sd.face_section.h > 0.001) Profile_Copy(&sd.face_section, &S);
    else {
        Profile_Copy(&sd.beam, &S);
        const double c = std::cos(alpha);
        if (std::fabs(alpha) > 1e-12) S.h /= c, S.t_o /= c, S.t_u /= c;
    }
    if (is(g, ANSCHLUSS_KIND_FRAME, 3)) {
        const double c = std::cos(kPi / 2 - alpha - kColumnAngle);
        if (std::fabs(c) > 1e-6) {
            Profile_Copy(&sd.beam, &S);
            S.origin = PROFILE_ORIGIN_PARAMETRIC;
            S.h /= c, S.t_o /= c, S.t_u /= c;
            Profile_Build(&S, nullptr, 0, "");
        }
    }
    return S;
}

} // namespace

double ConnDraw_Section_View_Width(const Anschluss_Geometry *g, int i) {
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(g, i);
    if (cover_plate_splice(*g)) return ConnDraw_Splice_Section_Width(g);  // its views are its own
    const double alpha = sd.inclined ? sd.beam_angle * kDeg : 0.0;
    const Profile_Record S = working_section(*g, sd, alpha);
    double W = std::max(S.b_o, S.b_u);
    if (g->kind != ANSCHLUSS_KIND_SPLICE) W = std::max({W, g->column.section.b_o, g->column.section.b_u});
    switch (sd.connection_type) {
    case ANSCHLUSS_WELDED:
        if (sd.layer_type && sd.layer_plate.t > 0.1) W = std::max(W, sd.layer_plate.b);
        break;
    case ANSCHLUSS_END_PLATE: W = std::max(W, sd.end_plate.b); break;
    case ANSCHLUSS_CLEATS: W = std::max(W, sd.cleat_length); break;
    default: break;
    }
    return W;
}

namespace {

void line_kind(int k) { Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", k); }

void dim(double x1, double y1, double x2, double y2, int side) { ConnDraw_Dimension(x1, y1, x2, y2, side); }
void strip(double x1, double y1, double x2, double y2) { ConnDraw_Seam(x1, y1, x2, y2); }

// A plate filled with pair 4 and outlined in black as one polyline (layer and end plate).
void plate_outlined(double xl, double y1, double xr, double y2) {
    int slot, fill;
    ConnDraw_Pair(4, &slot, &fill);
    const double xs[5] = {xl, xr, xr, xl, xl}, ys[5] = {y1, y1, y2, y2, y1};
    Gfx_Select_Plot_Colour(slot);
    Plot_Set_Fill(fill);
    Plot_Fill_Polygon(4, xs, ys);
    Gfx_Select_Plot_Colour(0);
    line_kind(2);
    Plot_Polyline(5, xs, ys);
    line_kind(1);
}

// A plate at the face seen in the cut: pair 2 with a black outline.
void plate(double x1, double y1, double x2, double y2, int slot, int fill) {
    Sketch_Rectangle(x1, y1, x2, y2, slot, fill, 2, 0);
}

// The upper end of the column band: the column's top in the elevation, for the frame joints under
// a tension plate the top of that plate.
double band_top(const View &v) {
    const Anschluss_Geometry &g = *v.g;
    if (is(g, ANSCHLUSS_KIND_FRAME, 1) || is(g, ANSCHLUSS_KIND_HEAD, 1))
        return v.y_0 - (g.tension_plate.t > 0.1 ? g.tension_plate.t / v.cos_a : 0.0);
    const double top = v.f->view_dy;  // the elevation's top edge, where the views stand
    if (v.sd->column_end_distance <= 0.1) return top;
    return std::max(top, v.y_0 - v.sd->column_end_distance);
}

void column_band(const View &v) {
    const Anschluss_Geometry &g = *v.g;
    const Anschluss_Side &sd = *v.sd;
    const bool plot = v.f->plot_file;
    double y1 = band_top(v), y2 = v.H;
    if (plate_under_beam(g)) {
        // the frame corner's member seen end-on below the beam
        y1 = v.y_0 + v.h_S + (sd.connection_type == ANSCHLUSS_END_PLATE ? sd.end_plate.t / v.cos_a : 0.0);
        y2 = std::min(v.H, y1 + g.column.section.h);
    }
    if (y2 - y1 < 0.001) return;
    const double xl = v.x_c - v.b_c / 2, xr = v.x_c + v.b_c / 2;
    int slot, fill;
    ConnDraw_Pair(1, &slot, &fill);
    const double xs[4] = {xl, xr, xr, xl}, ys[4] = {y1, y1, y2, y2};
    Gfx_Select_Plot_Colour(slot);
    Plot_Set_Fill(fill);
    Plot_Fill_Polygon(4, xs, ys);
    if (plot) Plot_Set_Pen(6), Plot_Set_Linetype(3);
    Gfx_Plot_Coloured_Line(xl, y2, xr, y2, 5, 1);
    Gfx_Plot_Coloured_Line(xl, y1, xr, y1, 5, 1);
    if (plot) Plot_Set_Pen(2), Plot_Set_Linetype(0);
    Gfx_Select_Plot_Colour(0);
    line_kind(2);
    Plot_Line(xl, y1, xl, y2);
    Plot_Line(xr, y1, xr, y2);
    const bool corner = is(g, ANSCHLUSS_KIND_FRAME, 1) || is(g, ANSCHLUSS_KIND_FRAME, 2) ||
                        is(g, ANSCHLUSS_KIND_HEAD, 1) || is(g, ANSCHLUSS_KIND_HEAD, 2);
    if (plate_under_beam(g) || (corner && sd.connection_type == ANSCHLUSS_WELDED) || sd.column_end_distance > 0.1)
        Plot_Line(xl, y1, xr, y1);
    line_kind(1);
    // the hidden web behind the flange
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    if (plot) Plot_Set_Pen(6), Plot_Set_Linetype(3);
    Gfx_Plot_Coloured_Line(v.x_c - v.t_cw / 2, y1, v.x_c - v.t_cw / 2, y2, 6, 1);
    Gfx_Plot_Coloured_Line(v.x_c + v.t_cw / 2, y1, v.x_c + v.t_cw / 2, y2, 6, 1);
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 0, " ", 0);
    if (plot) Plot_Set_Pen(2), Plot_Set_Linetype(0);
    Gfx_Select_Plot_Colour(0);
}

// The plates at the face of a side with a column: the tension plate of the frame joints above the
// beam, the tension plate of a welded side, and the layer of a welded side with its dimensions.
void face_plates(const View &v) {
    const Anschluss_Geometry &g = *v.g;
    const Anschluss_Side &sd = *v.sd;
    int slot, fill;
    ConnDraw_Pair(2, &slot, &fill);
    if ((is(g, ANSCHLUSS_KIND_FRAME, 1) || is(g, ANSCHLUSS_KIND_HEAD, 1)) && g.tension_plate.t > 0.1) {
        const double t = g.tension_plate.t / v.cos_a, b = g.column.section.b_o;
        plate(v.x_c - b / 2, v.y_0 - t, v.x_c + b / 2, v.y_0, slot, fill);
    }
    if (sd.connection_type != ANSCHLUSS_WELDED) return;
    int present = 0;
    Plate_Record tp;
    Plate_Clear(&tp);
    ConnGeo_Get_Tension_Plate(&g, v.i, 0, &present, nullptr, nullptr, nullptr, &tp);
    if (present && tp.t > 0.1) {
        if (is(g, ANSCHLUSS_KIND_FRAME, 2))
            plate(v.x_c - tp.b / 2, v.y_0 + v.S.t_o + (g.column.section.h - tp.t) * std::tan(v.alpha), v.x_c + tp.b / 2,
                  v.y_0 + v.h_S, 5, 26);
        else
            plate(v.x_c - tp.b / 2, v.y_0, v.x_c + tp.b / 2, v.y_0 + tp.t / v.cos_a, slot, fill);
    }
    if (sd.layer_type && sd.layer_plate.t > 0.1) {
        const double b = sd.layer_plate.b, d = sd.layer_plate.l, e = sd.layer_edge_distance;
        const double xl = v.x_c - b / 2, xr = v.x_c + b / 2, y1 = v.y_0 - e, y2 = y1 + d;
        if (b > 0.001 && d > 0.001) {
            plate_outlined(xl, y1, xr, y2);
            dim(xl - 0.3 * v.h, y1, xl - 0.3 * v.h, y2, 0);
            dim(xr, y2 + 0.6 * v.h, xl, y2 + 0.6 * v.h, 0);
        }
    }
}

// The width of a flange weld strip: the stored length, else the flange limited by what it is
// welded to.
double weld_length(const View &v, double l, double flange) {
    if (l >= 0.001) return l;
    const Anschluss_Side &sd = *v.sd;
    double w = flange;
    if (sd.connection_type == ANSCHLUSS_END_PLATE) w = std::min(w, sd.end_plate.b);
    else if (sd.connection_type == ANSCHLUSS_WELDED && sd.layer_type && sd.layer_plate.t > 0.1)
        w = std::min(w, sd.layer_plate.b);
    else if (sd.connection_type == ANSCHLUSS_WELDED && v.g->kind != ANSCHLUSS_KIND_SPLICE &&
             (!sd.haunched || sd.beam.rolled))
        w = std::min(w, v.b_c);
    return w;
}

// The welds of the vertical frame corner's tension plate to the beam's web. The plate stands in the
// cut across the beam, so its fillets along the web show as strips a fillet leg wide (sqrt 2 times
// the throat, plate and web at a right angle) on the plate's face beside the web, over the web
// between the flanges' roots where the plate reaches. A throat as thick as the plate is a butt
// weld and shows no strip.
void tension_plate_welds(const View &v) {
    const Anschluss_Geometry &g = *v.g;
    int present = 0;
    double a = 0;
    Plate_Record tp;
    Plate_Clear(&tp);
    ConnGeo_Get_Tension_Plate(&g, v.i, 0, &present, nullptr, nullptr, &a, &tp);
    if (!present || tp.t <= 0.1 || a <= 0.1 || a > tp.t - 0.001) return;
    const double x_c = v.x_c, t_w = v.S.t_w, w = kSqrt2 * a;
    const double plate_top = v.y_0 + v.S.t_o + (g.column.section.h - tp.t) * std::tan(v.alpha);
    const double y1 = std::max(plate_top, v.y_0 + v.S.t_o + root(v.S, true));
    const double y2 = v.y_0 + v.h_S - v.S.t_u - root(v.S, false);
    // not past the plate's sides
    const double reach = std::min(w, tp.b / 2 - t_w / 2);
    if (y2 - y1 < 0.001 || reach < 0.001) return;
    strip(x_c - t_w / 2 - reach, y1, x_c - t_w / 2, y2);
    strip(x_c + t_w / 2, y1, x_c + t_w / 2 + reach, y2);
    Sketch_Weld_Mark_Open(x_c + t_w / 2 + reach, (y1 + y2) / 2, a, 2, v.h, -1, 1, 0);
}

// The welds of the vertical frame corner's welded side at the beam's lower end: with a haunch its
// flange and web welds to the plate under it and its height; without one the bottom flange's
// strip and the tension plate's welds to the web; the end plate's thickness.
void corner_welds(const View &v) {
    const Anschluss_Side &sd = *v.sd;
    const double x_c = v.x_c, h = v.h;
    const bool end_plate = sd.connection_type == ANSCHLUSS_END_PLATE;
    const double x_d = x_c + std::max(std::max(v.S.b_o, v.S.b_u), v.b_c) / 2 + 0.6 * h;
    if (v.f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    if (sd.connection_type == ANSCHLUSS_WELDED) {
        const double a_3 = sd.weld_bottom.a, a_2 = sd.weld_web.a;
        if (v.haunch) {
            const double t_vf = sd.haunch_flange_thickness, t_vw = sd.haunch_web_thickness;
            const double y_f = v.y_0 + v.h_S - t_vf / std::cos(v.alpha_v) + v.h_v;
            const double r = sd.haunch_rolled ? sd.haunch_root_radius : kSqrt2 * sd.haunch_weld;
            const double L = sd.weld_bottom.l >= 0.001 ? sd.weld_bottom.l : sd.haunch_flange_width;
            if (a_3 > 0.1 && a_3 <= t_vf - 0.001) {
                const double leg = a_3 / std::cos((kPi / 2 - v.alpha_v) / 2);
                if (x_c - L / 2 < x_c - t_vw / 2 - r) strip(x_c - L / 2, y_f, x_c - t_vw / 2 - r, y_f + leg);
                if (x_c + t_vw / 2 + r < x_c + L / 2) strip(x_c + t_vw / 2 + r, y_f, x_c + L / 2, y_f + leg);
                Sketch_Weld_Mark_Open(x_c - L / 4, y_f + leg, a_3, 1, h, -1, 1, 0);
            }
            if (a_2 > 0.1 && a_2 <= t_vw - 0.001) {
                Sketch_Fillet_Quadrant(x_c - t_vw / 2, y_f, kSqrt2 * a_2, 2, 2, 1, 0);
                Sketch_Fillet_Quadrant(x_c + t_vw / 2, y_f, kSqrt2 * a_2, 3, 2, 1, 0);
                Sketch_Weld_Mark_Open(x_c + t_vw / 2 + kSqrt2 * a_2, y_f, a_2, 3, h, -1, 1, 0);
            }
            Gfx_Select_Plot_Colour(0);
            line_kind(1);
            dim(x_d, v.y_0 + v.h_S - v.h_v, x_d, v.y_0 + v.h_S, 0);
        } else {
            if (a_3 > 0.1 && a_3 <= v.S.t_u - 0.001) {
                const double L = sd.weld_bottom.l >= 0.001 ? sd.weld_bottom.l : std::min(v.S.b_u, v.b_c);
                const double leg = a_3 / std::cos((v.alpha + kPi / 2) / 2), y_b = v.y_0 + v.h_S;
                strip(x_c - L / 2, y_b, x_c + L / 2, y_b + leg);
            }
            tension_plate_welds(v);
        }
    }
    if (end_plate) {
        Gfx_Select_Plot_Colour(0);
        line_kind(1);
        const double y_u = v.y_0 + v.h_S;
        dim(x_d, y_u, x_d, y_u + sd.end_plate.t / v.cos_a, v.haunch ? 0 : 2);
    }
    if (v.f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    Gfx_Select_Plot_Colour(0);
}

// The flange welds, the web weld and the ribs of the view.
void welds(const View &v) {
    const Anschluss_Geometry &g = *v.g;
    const Anschluss_Side &sd = *v.sd;
    if (plate_under_beam(g)) {
        // the frame corners' welds stand at the beam's lower end, on the plate under it
        if (is(g, ANSCHLUSS_KIND_FRAME, 2)) corner_welds(v);
        return;
    }
    const bool welded = sd.connection_type == ANSCHLUSS_WELDED;
    const bool end_plate = sd.connection_type == ANSCHLUSS_END_PLATE;
    const bool layer = welded && sd.layer_type && sd.layer_plate.t > 0.1;
    const bool k2s3 = is(g, ANSCHLUSS_KIND_FRAME, 3);
    const double x_c = v.x_c, y_0 = v.y_0;
    if (v.f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);

    // top flange (of the haunch on the upper side when there is one)
    const double a_1 = sd.weld_top.a;
    const double t_o = v.haunch_top ? sd.haunch_flange_thickness : v.S.t_o;
    if (a_1 > 0.1 && a_1 <= t_o - 0.001) {
        const double L = weld_length(v, sd.weld_top.l, v.haunch_top ? sd.haunch_flange_width : v.S.b_o);
        const double beta = v.haunch_top ? kPi / 2 + v.alpha_v : k2s3 ? kPi - v.alpha - v.alpha_c : kPi / 2 - v.alpha;
        const double l_a = a_1 / std::cos(beta / 2);
        bool outer;
        if (welded && !layer)
            outer = !(is(g, ANSCHLUSS_KIND_HEAD, 1) || is(g, ANSCHLUSS_KIND_FRAME, 1)) &&
                    (sd.column_end_distance <= 0.1 || l_a <= sd.column_end_distance + 0.001);
        else if (end_plate || layer)
            outer = l_a <= v.u_o + 0.001;
        else
            outer = true;
        if (v.haunch_top && v.alpha_v > kPi / 10) outer = false;
        if (outer) strip(x_c - L / 2, y_0 - l_a, x_c + L / 2, y_0);
        const double gamma = v.haunch_top ? kPi / 2 - v.alpha_v : k2s3 ? v.alpha_c + v.alpha : kPi / 2 + v.alpha;
        const double l_b = a_1 / std::cos(gamma / 2);
        const double t_w = v.haunch_top ? sd.haunch_web_thickness : v.S.t_w;
        const double r = v.haunch_top ? (sd.haunch_rolled ? sd.haunch_root_radius : kSqrt2 * sd.haunch_weld)
                                      : root(v.S, true);
        const double t_f = v.haunch_top ? sd.haunch_flange_thickness / std::cos(v.alpha_v) : v.S.t_o;
        if (welded || v.u_o > -t_f) {
            if (x_c - L / 2 < x_c - t_w / 2 - r) strip(x_c - L / 2, y_0 + t_f, x_c - t_w / 2 - r, y_0 + t_f + l_b);
            if (x_c + t_w / 2 + r < x_c + L / 2) strip(x_c + t_w / 2 + r, y_0 + t_f, x_c + L / 2, y_0 + t_f + l_b);
        }
    }

    // bottom flange, of the haunch below the beam when there is one
    const double a_3 = sd.weld_bottom.a;
    const bool haunch_below = v.haunch;
    const double t_u = haunch_below ? sd.haunch_flange_thickness : v.S.t_u;
    if (a_3 > 0.1 && a_3 <= t_u - 0.001) {
        const double y_b = y_0 + v.h_S;
        const double L = weld_length(v, sd.weld_bottom.l, haunch_below ? sd.haunch_flange_width : v.S.b_u);
        const double phi = haunch_below ? v.alpha_v + kPi / 2 : k2s3 ? v.alpha_c + v.alpha : kPi / 2 + v.alpha;
        const double l_a = a_3 / std::cos(phi / 2);
        bool outer = true;
        if (end_plate || layer) outer = l_a <= v.u_u + 0.001;
        if (outer) strip(x_c - L / 2, y_b, x_c + L / 2, y_b + l_a);
        const double l_b = a_3 / std::cos((kPi - phi) / 2);
        const double t_w = haunch_below ? sd.haunch_web_thickness : v.S.t_w;
        const double r = haunch_below ? (sd.haunch_rolled ? sd.haunch_root_radius : kSqrt2 * sd.haunch_weld)
                                      : root(v.S, false);
        const double t_f = haunch_below ? sd.haunch_flange_thickness / std::cos(v.alpha_v) : v.S.t_u;
        if (welded || v.u_u > -t_f) {
            const double y_u = y_b - t_f;
            if (x_c - L / 2 < x_c - t_w / 2 - r) strip(x_c - L / 2, y_u - l_b, x_c - t_w / 2 - r, y_u);
            if (x_c + t_w / 2 + r < x_c + L / 2) strip(x_c + t_w / 2 + r, y_u - l_b, x_c + L / 2, y_u);
        }
    }

    // web
    const double a_2 = sd.weld_web.a;
    if (a_2 > 0.1 && a_2 <= v.S.t_w - 0.001) {
        const double r_o = root(v.S, true), r_u = root(v.S, false);
        double top = y_0 + v.S.t_o + r_o, bottom;
        if (v.rolled_haunch_view) {
            // a rolled beam with its haunch: the beam's own web along the face, not past the plate
            double d = v.h_b;
            if (end_plate && sd.end_plate.l < d + 0.1) d = std::min(d, sd.end_plate.l - v.u_o);
            bottom = y_0 + d - v.S.t_u - r_u;
        } else {
            bottom = y_0 + v.h_S - v.S.t_u - r_u;
        }
        double y1 = top, y2 = bottom;
        if (sd.weld_web.l >= 0.001) {
            const double m = (top + bottom) / 2;
            y1 = m - sd.weld_web.l / 2, y2 = m + sd.weld_web.l / 2;
        }
        const double w = kSqrt2 * a_2, t_w = v.S.t_w;
        if (y2 > y1) {
            strip(x_c - t_w / 2 - w, y1, x_c - t_w / 2, y2);
            strip(x_c + t_w / 2, y1, x_c + t_w / 2 + w, y2);
        }
    }

    // triangular ribs above and below the beam
    if (sd.rib) {
        const double t_R = sd.rib_plate.t, h_R = sd.rib_plate.l, a_R = sd.rib_weld, w = kSqrt2 * a_R;
        int slot, fill;
        ConnDraw_Pair(3, &slot, &fill);
        for (int top = 1; top >= 0; --top) {
            if (top ? sd.rib_position == 2 : sd.rib_position == 1) continue;
            const double a = top ? a_1 : a_3, t_f = top ? v.S.t_o : v.S.t_u;
            const double c = sd.rib_recess >= 0.1 ? sd.rib_recess : a <= t_f - 0.001 ? 1.5 * kSqrt2 * a : 0.0;
            const double y_f = top ? y_0 : y_0 + v.h_S + (end_plate && v.u_u > 0.1 ? sd.end_plate.t : 0.0);
            const double dir = top ? -1.0 : 1.0;
            if (a_R > 0.1 && a_R <= t_R - 0.001) {
                Sketch_Fillet_Quadrant(x_c - t_R / 2, y_f, w, top ? 1 : 2, 2, 1, 0);
                Sketch_Fillet_Quadrant(x_c + t_R / 2, y_f, w, top ? 0 : 3, 2, 1, 0);
                strip(x_c - t_R / 2 - w, y_f + dir * c, x_c - t_R / 2, y_f + dir * h_R);
                strip(x_c + t_R / 2, y_f + dir * c, x_c + t_R / 2 + w, y_f + dir * h_R);
            }
            plate(x_c - t_R / 2, y_f, x_c + t_R / 2, y_f + dir * h_R, slot, fill);
        }
        if (v.f->plot_file) Plot_Set_Layer(2), Plot_Set_Pen(0);
        Gfx_Select_Plot_Colour(0);
        dim(x_c + t_R / 2, v.H, x_c - t_R / 2, v.H, -2);
    }
    if (v.f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    Gfx_Select_Plot_Colour(0);
}

// The end plate of the frame corners under the beam, drawn in plan with its two bolt lines.
void plate_in_plan(const View &v) {
    const Anschluss_Side &sd = *v.sd;
    const double b_p = sd.end_plate.b, t = sd.end_plate.t / v.cos_a;
    const double y_u = v.y_0 + v.h_S, xl = v.x_c - b_p / 2, xr = v.x_c + b_p / 2;
    plate_outlined(xl, y_u, xr, y_u + t);
    int slot, fill;
    if (v.f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    const double w = b_p - 2 * sd.edge_side;
    const Fastener_Record &b = sd.bolts;
    ConnDraw_Pair(5, &slot, &fill);
    const double backing = sd.packing_present && sd.packing_plate.t > 0.1 ? sd.packing_plate.t : 0.0;
    const double y_top = y_u - v.S.t_u - backing;
    for (double sx : {-1.0, 1.0}) {
        const double x = v.x_c + sx * w / 2;
        if (backing > 0)
            Sketch_Rectangle(x - sd.packing_plate.b / 2, y_top, x + sd.packing_plate.b / 2, y_top + backing, 2, 59, 1, 0);
        Sketch_Bolt_Side_View(x, y_top, x, y_u + t, b.d / 2, b.d_e / 2, b.t_k, b.t_m, b.washers >= 2 ? b.t_p : 0.0,
                              b.washers >= 1 ? b.t_p : 0.0, b.d_p / 2, 1, slot, fill, 1);
    }
    if (v.f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    Gfx_Select_Plot_Colour(0);
}

// The tension plate's bolts on the top flange of a frame corner of sub-kind 1 with an end plate:
// the cut passes through one row of them, a bolt at the plate's edge distance in from each side,
// through the plate and the flange under it; the distance of each bolt from the centre line is
// dimensioned above the view. A plate without bolt rows shows none.
void tension_plate_bolts(const View &v) {
    const Anschluss_Geometry &g = *v.g;
    if (g.strap_rows < 1) return;
    int present = 0;
    Plate_Record tp;
    Plate_Clear(&tp);
    ConnGeo_Get_Tension_Plate(&g, v.i, 0, &present, nullptr, nullptr, nullptr, &tp);
    if (!present || tp.t <= 0.1) return;
    const double e = tp.b / 2 - g.strap_edge_side, y_top = v.y_0 - tp.t, y_bottom = v.y_0 + v.S.t_o;
    const Fastener_Record &b = g.strap_fastener;
    int slot, fill;
    ConnDraw_Pair(5, &slot, &fill);
    if (v.f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    for (double sx : {-1.0, 1.0})
        Sketch_Bolt_Side_View(v.x_c + sx * e, y_top, v.x_c + sx * e, y_bottom, b.d / 2, b.d_e / 2, b.t_k, b.t_m,
                              b.washers >= 2 ? b.t_p : 0.0, b.washers >= 1 ? b.t_p : 0.0, b.d_p / 2, 1, slot, fill, 1);
    if (v.f->plot_file) Plot_Set_Layer(2), Plot_Set_Pen(0);
    Gfx_Select_Plot_Colour(0);
    const double y = v.y_0 - 0.6 * v.h;
    dim(v.x_c + e, y, v.x_c, y, -2);
    dim(v.x_c, y, v.x_c - e, y, 2);
    if (v.f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}

// The beam section at the face; a haunch-capable joint draws the beam itself and its haunch as a
// hanging T below it.
void beam_section(const View &v) {
    const Anschluss_Geometry &g = *v.g;
    const Anschluss_Side &sd = *v.sd;
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.x = v.x_c, rq.y = v.y_0;
    rq.scale = v.h;
    int slot, fill;
    ConnDraw_Pair(2, &slot, &fill);
    rq.fill_colour = slot;
    rq.edge_colour = 0;
    rq.line_record = 2;
    const bool capable = is(g, ANSCHLUSS_KIND_FRAME, 1) || is(g, ANSCHLUSS_KIND_FRAME, 2) ||
                         is(g, ANSCHLUSS_KIND_HEAD, 1) || is(g, ANSCHLUSS_KIND_HEAD, 2) ||
                         (g.kind == ANSCHLUSS_KIND_BRACKET && sd.beam.rolled);
    if (!capable) {
        rq.section = &v.S;
        Sketch_Section(&rq, Plot_State.stream, 0, 0, 0);
        return;
    }
    Profile_Record beam;
    Profile_Copy(&sd.beam, &beam);
    if (sd.inclined && std::fabs(v.cos_a) > 1e-9) {
        beam.h /= v.cos_a, beam.t_o /= v.cos_a, beam.t_u /= v.cos_a;
        beam.origin = PROFILE_ORIGIN_PARAMETRIC;
    }
    rq.section = &beam;
    if (v.haunch_top) rq.y += v.h_v;
    Sketch_Section(&rq, Plot_State.stream, 0, 0, 0);
    if (!v.haunch || v.h_v < 0.1) return;
    if (v.f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    Profile_Record t;
    Profile_Clear(&t);
    t.origin = PROFILE_ORIGIN_PARAMETRIC;
    t.type = 11;
    t.h = v.h_v;
    t.t_w = sd.haunch_web_thickness;
    t.b_o = t.b_u = sd.haunch_flange_width;
    t.t_o = t.t_u = sd.haunch_flange_thickness / std::cos(v.alpha_v);
    t.rolled = sd.haunch_rolled;
    t.r_top = t.r_bottom = sd.haunch_root_radius;
    double a_v = sd.haunch_weld;
    if (!t.rolled && (a_v >= t.t_w || a_v >= t.t_o - 0.001)) a_v = 0;
    t.a_top = t.a_bottom = a_v;
    Profile_Build(&t, nullptr, 0, "");
    Sketch_Section_Request hq = rq;
    hq.section = &t;
    // hanging: the reference point is the haunch's lower edge, the face's lower edge
    hq.y = v.y_0 + v.h_S;
    if (plate_under_beam(g)) hq.y += sd.end_plate.t / v.cos_a + v.h_v;
    hq.mirror_y = 1;
    Sketch_Section(&hq, Plot_State.stream, 0, 0, 0);
    if (!t.rolled && a_v > 0.1) Sketch_Weld_Mark_Open(v.x_c + t.t_w / 2, hq.y - v.h_v, a_v, 0, v.h, -1, 1, 0);
    if (v.haunch_top) {
        hq.y = v.y_0;
        hq.mirror_y = 0;
        Sketch_Section(&hq, Plot_State.stream, 0, 0, 0);
        if (!t.rolled && a_v > 0.1) Sketch_Weld_Mark_Open(v.x_c + t.t_w / 2, v.y_0 + v.h_v, a_v, 3, v.h, -1, 1, 0);
    }
    if (v.f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    Gfx_Select_Plot_Colour(0);
}

// Chains of consecutive points: each piece one dimension, the first with code `first`, the last
// with `last`, the others 0.
void chain(double x, const std::vector<double> &ys, int first, int last) {
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        const int code = k == 0 ? first : k + 2 == ys.size() ? last : 0;
        dim(x, ys[k], x, ys[k + 1], code);
    }
}

// The dimension chains of the view: widths in the two rows below the elevation, the vertical
// chains right of the view, and the numbers of the bolt rows left of the end plate.
void chains(const View &v) {
    const Anschluss_Geometry &g = *v.g;
    const Anschluss_Side &sd = *v.sd;
    const double h = v.h, x_c = v.x_c, y_0 = v.y_0, H = v.H;
    if (v.f->plot_file) Plot_Set_Layer(2), Plot_Set_Pen(0);
    Gfx_Select_Plot_Colour(0);
    const bool end_plate = sd.connection_type == ANSCHLUSS_END_PLATE && !plate_under_beam(g);
    const bool cleats = sd.connection_type == ANSCHLUSS_CLEATS;
    const bool cover = sd.connection_type == ANSCHLUSS_COVER_PLATES;
    const bool k2s3 = is(g, ANSCHLUSS_KIND_FRAME, 3);
    const double b_c = v.b_c, Y1 = H + 0.6 * h, Y2 = H + 1.2 * h;
    const double x_l = x_c - b_c / 2, x_r = x_c + b_c / 2;

    // row Y_1: the plate or cleat against the column flange, else the web thickness
    const double b_p = sd.end_plate.b;
    const double narrow = end_plate ? b_p : cleats ? sd.cleat_length : 0.0;
    if ((end_plate || cleats) && narrow < b_c) {
        dim(x_c - narrow / 2, Y1, x_l, Y1, 2);
        dim(x_c + narrow / 2, Y1, x_c - narrow / 2, Y1, 0);
        dim(x_r, Y1, x_c + narrow / 2, Y1, -2);
    } else if (!cover) {
        double t = v.column ? v.t_cw : v.S.t_w;
        if (is(g, ANSCHLUSS_KIND_FRAME, 2) && sd.connection_type == ANSCHLUSS_WELDED && v.haunch &&
            std::fabs(sd.haunch_flange_width - b_c) > 0.1)
            t = sd.haunch_flange_width;
        dim(x_c + t / 2, Y1, x_c - t / 2, Y1, -2);
    }
    if (v.column && !k2s3 && !cover && b_c > 0.001) dim(x_r, Y2, x_l, Y2, -2);

    double x_d = x_c + std::max({v.S.b_o, v.S.b_u, b_c}) / 2 + 0.6 * h;
    if (v.rolled_haunch_view) {
        dim(x_d, y_0, x_d, y_0 + v.h_b, 2);
        dim(x_d, y_0 + v.h_b, x_d, y_0 + v.h_S, 2);
        x_d += 0.6 * h;
    }
    const int n = std::min(std::max(sd.rows, 0), static_cast<int>(ANSCHLUSS_MAX_ROWS));
    const double u_o = v.u_o, u_u = v.u_u, h_p = sd.end_plate.l, yp = y_0 - u_o;
    std::vector<double> rows;
    if (end_plate && n > 0) {
        double y = yp + sd.edge_top;
        for (int k = 0; k < n; ++k) {
            rows.push_back(y);
            if (k + 1 < n) y += sd.pitch[k];
        }
        const double e_1 = sd.edge_top, e_n = yp + h_p - rows.back();
        const double t_o = v.S.t_o, t_u = v.S.t_u, y_bot = y_0 + v.h_S;
        // the rows, and between them the faces of the flanges and the plate's edges the rows pass
        std::vector<double> pts = rows;
        bool starts_at_edge = false, ends_at_edge = false;
        if (e_1 < u_o) pts.push_back(yp), pts.push_back(y_0), pts.push_back(y_0 + t_o), starts_at_edge = true;
        else if (t_o < e_1 - u_o) pts.push_back(y_0), pts.push_back(y_0 + t_o), starts_at_edge = true;
        if (e_n < u_u) pts.push_back(y_bot - t_u), pts.push_back(y_bot), pts.push_back(yp + h_p), ends_at_edge = true;
        else if (t_u < e_n - u_u) pts.push_back(y_bot - t_u), pts.push_back(y_bot), ends_at_edge = true;
        std::sort(pts.begin(), pts.end());
        pts.erase(std::unique(pts.begin(), pts.end(), [](double a, double b) { return std::fabs(a - b) < 0.001; }),
                  pts.end());
        chain(x_d, pts, starts_at_edge ? -2 : 0, ends_at_edge ? 2 : 0);
        x_d += 0.6 * h;
    }
    if (!cover && !k2s3 && !v.rolled_haunch_view) dim(x_d, y_0, x_d, y_0 + v.h_S, -2);
    if (cleats) {
        const double h_cl = sd.cleat_section.h;
        dim(x_d, y_0 - h_cl, x_d, y_0, -2);
        dim(x_d, y_0 + v.h_S, x_d, y_0 + v.h_S + h_cl, 2);
        if (sd.column_end_distance > 0.1)
            dim(x_d + 0.6 * h, y_0 - h_cl - sd.column_end_distance, x_d + 0.6 * h, y_0 - h_cl, -2);
    }
    if (end_plate) {
        if (u_o > 0.1) dim(x_d, yp, x_d, y_0, -2);
        if (u_u > 0.1) dim(x_d, y_0 + v.h_S, x_d, yp + h_p, 2);
        if (u_o < -0.1 || u_u < -0.1) {
            x_d += 0.6 * h;
            if (u_o < -0.1) dim(x_d, y_0, x_d, yp, -2);
            dim(x_d, yp, x_d, yp + h_p, 0);
            if (u_u < -0.1) dim(x_d, yp + h_p, x_d, y_0 + v.h_S, 2);
        }
    }

    // Row numbers: every spacing moves the position, as the bolts of the elevation do; only the
    // rows with bolts are numbered, each by its own number.
    if (end_plate) {
        const double x = x_c - (b_p / 2 + 0.2 * h);
        for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
            if (sd.row_bolts[k] >= 1) Plot_Text_Printf(x, rows[k], 4, 4, "%d", k + 1);
            if (k + 1 < n && sd.pitch[k] < 0.001) break;
        }
    }
    if (v.f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}

void draw_view(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    const ConnDraw_Side_Extent &e = f->extent->side[i];
    View v{};
    v.f = f, v.g = &g, v.sd = &sd, v.i = i, v.h = f->h, v.H = f->extent->H + f->view_dy;
    v.alpha = sd.inclined ? sd.beam_angle * kDeg : 0.0;
    v.cos_a = std::cos(v.alpha);
    v.alpha_v = sd.haunched ? sd.haunch_angle * kDeg : v.alpha;
    v.alpha_c = kColumnAngle;
    v.S = working_section(g, sd, v.alpha);
    v.column = g.kind != ANSCHLUSS_KIND_SPLICE;
    v.b_c = v.column ? g.column.section.b_u : 0.0;
    v.t_cw = v.column ? g.column.section.t_w : 0.0;
    v.u_o = sd.end_plate_overhang_top, v.u_u = sd.end_plate_overhang_bottom;
    v.haunch = sd.haunched && sd.haunch_length > 0.1;
    v.haunch_top = v.haunch && sd.haunch_both_flanges;
    const double ab_deg = sd.inclined ? sd.beam_angle : 0.0;
    v.h_v = v.haunch ? std::fabs(ConnGeo_Haunch_Height(sd.haunch_length, ab_deg, sd.haunch_angle, nullptr)) : 0.0;
    v.h_b = ConnGeo_Inclined_Profile_Depth(&sd);
    if (v.h_b <= 0) v.h_b = sd.beam.h / v.cos_a;
    v.h_S = e.face_depth > 0.001 ? e.face_depth : v.S.h;
    v.rolled_haunch_view = v.haunch && sd.beam.rolled && g.kind != ANSCHLUSS_KIND_HEAD;
    v.W = ConnDraw_Section_View_Width(&g, i);
    v.x_c = i == 0 ? f->x_R + v.W / 2 : f->x_L - v.W / 2;
    v.y_0 = e.y_t + f->view_dy;
    if (is(g, ANSCHLUSS_KIND_FRAME, 3)) {
        const double e_p = sd.connection_type == ANSCHLUSS_WELDED ? sd.layer_edge_distance : std::max(0.0, v.u_o);
        const double t = sd.connection_type == ANSCHLUSS_WELDED ? (sd.layer_type ? sd.layer_plate.t / 2 : 0.0)
                                                                : sd.end_plate.t;
        const double tn = std::tan(v.alpha_c + v.alpha);
        v.y_0 = f->view_dy + e_p + (std::fabs(tn) > 1e-9 ? t / tn : 0.0);
    }

    if (v.column) {
        Gfx_Select_Plot_Colour(0);
        const char *heading = i == 1 && g.sides == ANSCHLUSS_SIDES_BOTH ? "Schnitt B-B" : "Schnitt A-A";
        Plot_Text_Printf(v.x_c, f->view_dy - 0.4 * v.h, 4, 1, "%s", heading);
        if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    }
    const bool k2s3 = is(g, ANSCHLUSS_KIND_FRAME, 3);
    if (v.column && !k2s3) {
        column_band(v);
        face_plates(v);
    }
    welds(v);
    if (sd.connection_type == ANSCHLUSS_CLEATS) {
        // the upper cleat on the top flange, the lower one mirrored under the bottom flange
        int slot, fill;
        ConnDraw_Pair(4, &slot, &fill);
        ConnDraw_Cleat_Detail(slot, fill, &g, v.x_c, v.y_0, v.h, i, nullptr, CONNDRAW_CLEAT_VIEW_2);
        ConnDraw_Cleat_Detail(slot, fill, &g, v.x_c, v.y_0 + v.h_S, v.h, i, nullptr,
                              CONNDRAW_CLEAT_VIEW_2 | CONNDRAW_CLEAT_MIRRORED);
    }
    if (sd.connection_type == ANSCHLUSS_END_PLATE) {
        if (plate_under_beam(g)) plate_in_plan(v);
        else {
            int slot, fill;
            ConnDraw_Pair(4, &slot, &fill);
            ConnDraw_Member_Details(slot, fill, &g, v.x_c, v.y_0, v.h, i, nullptr, CONNDRAW_DETAIL_A, f->plot_file);
        }
        if (is(g, ANSCHLUSS_KIND_FRAME, 1) && g.strap_present) tension_plate_bolts(v);
    }
    beam_section(v);
    chains(v);
    Gfx_Select_Plot_Colour(0);
}

} // namespace

void ConnDraw_Section_Views(ConnDraw_Frame *f) {
    const Anschluss_Geometry &g = f->record->geometry;
    if (cover_plate_splice(g)) {
        const double W = ConnDraw_Section_View_Width(&g, 0);
        ConnDraw_Splice_Sections(f, f->x_R + W / 2, f->extent->side[0].y_t, W, f->view_gap);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (i == 0 && g.sides == ANSCHLUSS_SIDES_LEFT) continue;
        if (i == 1 && g.sides == ANSCHLUSS_SIDES_RIGHT) break;
        if (g.sides == ANSCHLUSS_SIDES_BOTH && f->view != 2 && f->view != i) continue;
        draw_view(f, i);
    }
}
