// The elevation stages of the connection drawing, side by side: the column band with its flanges
// and name, the system lines of column and beam and the points the internal forces refer to.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "anschluss_record.h"
#include "app_numbers.h"
#include "conn_geometry.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_side.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "plane_geometry.h"
#include "plot_arcs.h"
#include "plot_dimension.h"
#include "profile_record.h"
#include "sketch_plot.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "str_rec.h"
#include "vexowin_curob.h"
#include "num_constants.h"

namespace {

// Reference values of one drawn side.
struct Side_Ref {
    int i;
    double s;                 // +1 right, -1 left
    const Anschluss_Side *side;
    const ConnDraw_Side_Extent *e;
    double tan_b, sin_b, cos_b;
    double z_0, z_b, y_s;     // centroid below the top edge, system line below it at the face, its y
    double h_c, z_c;          // column depth and centroid from its left face (0 for a splice)
    double x_axis;            // x of the column's system line
    double d;                 // offset of the beam's system line start from the face plate
};

// The frame corners whose plate lies along the column (kind 2 and kind 3, sub-kind 2), and the
// inclined frame corner (kind 2 sub-kind 3).
bool plate_along_column(const Anschluss_Geometry &g) {
    return (g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 2;
}
bool inclined_corner(const Anschluss_Geometry &g) { return g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 3; }
// The vertical frame corner whose beam has a haunch: its column axis ends at the haunch's depth
// at the face and turns into the beam along the haunch's axis.
bool haunched_vertical_corner(const Anschluss_Geometry &g, const Anschluss_Side &sd) {
    return g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 2 && sd.haunched;
}
// The joints whose column ends at the beam's top edge under a tension plate.
bool tension_plate_joint(const Anschluss_Geometry &g) {
    return (g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 1;
}

Side_Ref side_ref(const ConnDraw_Frame &f, int i) {
    const Anschluss_Geometry &g = f.record->geometry;
    Side_Ref r{};
    r.i = i;
    r.s = i == 0 ? 1.0 : -1.0;
    r.side = Anschluss_Geometry_Side(&g, i);
    r.e = &f.extent->side[i];
    const double ab = r.side->inclined ? r.side->beam_angle * kRadPerDeg : 0.0;
    r.tan_b = std::tan(ab), r.sin_b = std::sin(ab), r.cos_b = std::cos(ab);
    r.z_0 = r.side->beam.z_s > 0 ? r.side->beam.z_s : r.side->beam.h / 2;
    r.z_b = r.z_0 / r.cos_b;
    r.y_s = r.e->y_t + r.z_b;
    r.h_c = f.extent->h_c;
    if (r.h_c > 0) r.z_c = g.column.section.z_s > 0 ? g.column.section.z_s : r.h_c / 2;
    r.x_axis = i == 0 ? r.e->x_f - (r.h_c - r.z_c) : r.e->x_f + r.z_c;
    switch (r.side->connection_type) {
    case ANSCHLUSS_END_PLATE: r.d = r.side->end_plate.t; break;
    case ANSCHLUSS_CLEATS: r.d = r.side->cleat_gap; break;
    case ANSCHLUSS_COVER_PLATES: r.d = g.splice_gap / 2; break;
    default: r.d = 0; break;
    }
    if (plate_along_column(g) || inclined_corner(g)) r.d = 0;
    return r;
}

// The column's upper end: the top of the drawing when the side gives no column length above the
// beam (the column goes on), else that length above the beam's top edge.
double column_top(const ConnDraw_Frame &f, const Side_Ref &r) {
    if (tension_plate_joint(f.record->geometry)) return r.e->y_t;
    if (r.side->column_end_distance <= 0.1) return 0.0;
    return std::max(0.0, r.e->y_t - r.side->column_end_distance);
}

// The inclined haunch axis of a vertical frame corner with a haunch: from the column point C on
// the column axis, where the beam axis taken at the haunch's depth at the face crosses it, turned
// by half of (90 degrees - alpha_v) towards the beam, to its end E on the beam's system line.
struct Haunch_Axis {
    double cx, cy;  // the column point (the node)
    double ex, ey;  // where the haunch axis meets the beam axis
    bool ends;      // false when the two lines are parallel: no end, no line
};

// Depth of the haunched beam along the face below its top edge, the end plate under it included.
double haunch_face_depth(const Anschluss_Side &sd) {
    return ConnGeo_Haunch_Depth_At_Face(&sd, sd.connection_type == ANSCHLUSS_END_PLATE ? sd.end_plate.t : 0.0);
}

Haunch_Axis haunch_axis(const Side_Ref &r) {
    const Anschluss_Side &sd = *r.side;
    const double a_c = r.s * (r.e->x_f - r.x_axis);  // face to column axis
    Haunch_Axis h{};
    h.cx = r.x_axis;
    h.cy = r.e->y_t + haunch_face_depth(sd) + r.tan_b * a_c;
    const double phi = (90.0 - sd.haunch_angle) / 2 * kRadPerDeg;
    // both lines by two points 100 mm apart; the beam axis through A at the face
    const double w = sd.layer_type ? sd.layer_plate.t : 0.0;
    const double ax = r.e->x_f + r.s * w / 2, ay = r.y_s;
    double x = 0, y = 0;
    h.ends = Plane_Line_Intersection(h.cx, h.cy, h.cx + r.s * 100 * std::cos(phi), h.cy - 100 * std::sin(phi), ax, ay,
                                     ax + r.s * 100 * r.cos_b, ay - 100 * r.sin_b, &x, &y) == 0 &&
             std::isfinite(x) && std::isfinite(y);
    h.ex = x, h.ey = y;
    return h;
}

void line_kind(int kind) { Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", kind); }

void segment(double x1, double y1, double x2, double y2) {
    if (std::hypot(x2 - x1, y2 - y1) < 0.1) return;
    Plot_Line(x1, y1, x2, y2);
}

void system_style(const ConnDraw_Frame &f, bool on) {
    if (on) {
        if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(6), Plot_Set_Linetype(1);
        Plot_Set_Dash_Style(3);
        Gfx_Select_Plot_Colour(0);
        line_kind(2);
    } else {
        Plot_Set_Dash_Style(0);
        line_kind(1);
        if (f.plot_file) Plot_Set_Pen(2), Plot_Set_Linetype(0);
    }
}

// The column's dash-dot axis from the top of the column down to the lower edge.
void column_line(const ConnDraw_Frame &f, const Side_Ref &r) {
    const Anschluss_Geometry &g = f.record->geometry;
    if (r.h_c <= 0) return;
    if (f.view == 2 && g.sides == ANSCHLUSS_SIDES_BOTH) {
        const double e = ConnGeo_System_Line_Offset(&g);
        if (r.i == 0 ? !(e > -0.001) : !(e < -0.001)) return;
    }
    system_style(f, true);
    // the frame corners and kind 3 start the axis on the beam's system line, the vertical frame
    // corner with a haunch at the haunch's depth at the face
    const bool corner = g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD;
    const bool haunch_corner = haunched_vertical_corner(g, *r.side);
    double top = corner ? r.y_s + r.s * (r.e->x_f - r.x_axis) * r.tan_b : column_top(f, r);
    if (haunch_corner) top = r.e->y_t + haunch_face_depth(*r.side);
    segment(r.x_axis, top, r.x_axis, f.extent->H);
    // and turns from the column into the beam along the haunch's axis
    if (haunch_corner) {
        const Haunch_Axis h = haunch_axis(r);
        if (h.ends) segment(h.cx, h.cy, h.ex, h.ey);
    }
    system_style(f, false);
}

// The column of the side as a band of its depth with its flanges and faces, and with NAMED its
// section name.
void column(const ConnDraw_Frame &f, const Side_Ref &r, bool named) {
    if (r.h_c <= 0) return;
    const Anschluss_Geometry &g = f.record->geometry;
    const Profile_Record &c = g.column.section;
    const double x0 = r.e->x_f, x1 = r.e->x_f - r.s * r.h_c;
    const double H = f.extent->H;
    // The upper end at the face and at the far face: level, or for the frame corners whose column
    // ends under the beam's plate or at the inclined joint, following that plate or joint.
    double y_c = column_top(f, r), y_far = y_c;
    const bool sloped = plate_along_column(g) || inclined_corner(g);
    if (sloped) {
        const ConnDraw_Side_Values v = ConnDraw_Side(&f, r.i);
        if (inclined_corner(g)) {
            y_c = v.y_b;
            y_far = v.y_b - r.h_c * std::tan(r.side->end_plate_inclination * kRadPerDeg);
        } else {
            y_c = v.y_t + v.D + v.t_p / r.cos_b;
            y_far = y_c + r.h_c * r.tan_b;
        }
    }
    const double xs[4] = {x0, x0, x1, x1}, ys[4] = {y_c, H, H, y_far};
    Gfx_Select_Plot_Colour(5);
    Plot_Set_Fill(34);
    Plot_Fill_Polygon(4, xs, ys);
    if (f.plot_file) Plot_Set_Pen(6), Plot_Set_Linetype(3);
    Gfx_Plot_Coloured_Line(x0, H, x1, H, 5, 1);
    Gfx_Plot_Coloured_Line(x0, y_c, x1, y_far, 5, 1);
    if (f.plot_file) Plot_Set_Pen(2), Plot_Set_Linetype(0);
    // The flange u faces the right side, the flange o the left side.
    Gfx_Select_Plot_Colour(6);
    Plot_Set_Fill(26);
    const double t_near = r.i == 0 ? c.t_u : c.t_o, t_far = r.i == 0 ? c.t_o : c.t_u;
    if (sloped) {
        // the strips' upper ends on the sloped end
        const double k = (y_far - y_c) / r.h_c;
        if (t_near > 0.001) {
            const double fx[4] = {x0, x0, x0 - r.s * t_near, x0 - r.s * t_near}, fy[4] = {y_c, H, H, y_c + k * t_near};
            Plot_Fill_Polygon(4, fx, fy);
        }
        if (t_far > 0.001) {
            const double fx[4] = {x1, x1, x1 + r.s * t_far, x1 + r.s * t_far}, fy[4] = {y_far, H, H, y_far - k * t_far};
            Plot_Fill_Polygon(4, fx, fy);
        }
    } else {
        if (t_near > 0.001) Plot_Rectangle_Filled(x0, y_c, x0 - r.s * t_near, H);
        if (t_far > 0.001) Plot_Rectangle_Filled(x1, y_c, x1 + r.s * t_far, H);
    }
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    Gfx_Select_Plot_Colour(0);
    line_kind(2);
    Plot_Line(x0, y_c, x0, H);
    Plot_Line(x1, H, x1, y_far);
    if (r.side->column_end_distance > 0.1 || g.kind == ANSCHLUSS_KIND_FRAME ||
        (g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 1))
        Plot_Line(x0, y_c, x1, y_far);
    line_kind(1);
    if (!named) return;
    char name[PROFILE_NAME_LEN + 1];
    ConnDraw_Profile_Name(&c, name);
    if (!*name) return;
    // Kind 3 sub-kind 2 with a haunch on the top edge: the name stands level at the foot, past the
    // far flange; otherwise it runs upwards beside the far face.
    if (g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 2 && r.side->haunched && r.side->haunch_both_flanges)
        Plot_Text_Printf(x1 + c.t_o + 0.1 * f.h, H, 2, 3, "%s", name);
    else
        Plot_Text_Centred_Rotated(x1 - 0.15 * r.s * f.h, H - 0.5 * f.h, name);
}

// Where the lines p + u a and q + v b cross; false when they are parallel.
bool crossing(double px, double py, double ax, double ay, double qx, double qy, double bx, double by, double *x,
              double *y) {
    const double det = ax * by - ay * bx;
    if (std::fabs(det) < 1e-12) return false;
    const double u = ((qx - px) * by - (qy - py) * bx) / det;
    *x = px + u * ax, *y = py + u * ay;
    return true;
}

// The haunch triangle A B T at the face with its flange band of thickness t_v inside the edge B T.
// With a cut (the haunch drawn shortened) T lies beyond x = cut_x: the face ends in the cut edge
// between the points where B T and A T cross it, drawn in the face's colour.
void haunch_triangle(const ConnDraw_Frame &f, double ax, double ay, double bx, double by, double tx, double ty,
                     double t_v, bool cut = false, double cut_x = 0.0) {
    int slot, fill;
    ConnDraw_Pair(1, &slot, &fill);
    // the far end: T twice, or the two points of the cut (on B T, on A T)
    double q1x = tx, q1y = ty, q2x = tx, q2y = ty;
    if (cut && std::fabs(tx - bx) > 1e-9) {
        q1x = q2x = cut_x;
        q1y = by + (cut_x - bx) / (tx - bx) * (ty - by);
        q2y = ay + (cut_x - ax) / (tx - ax) * (ty - ay);
    }
    const double xs[4] = {ax, bx, q1x, q2x}, ys[4] = {ay, by, q1y, q2y};
    Gfx_Select_Plot_Colour(slot);
    Plot_Set_Fill(fill);
    Plot_Fill_Polygon(cut ? 4 : 3, xs, ys);
    Gfx_Select_Plot_Colour(0);
    line_kind(2);
    if (t_v > 0.001) {
        // normal of B T towards A
        double nx = -(ty - by), ny = tx - bx;
        const double len = std::hypot(nx, ny);
        if (len > 1e-9) {
            nx /= len, ny /= len;
            if (nx * (ax - bx) + ny * (ay - by) < 0) nx = -nx, ny = -ny;
            const double ox = bx + nx * t_v, oy = by + ny * t_v;
            // the band's inner edge from the face A B to the far end (A T, or the cut)
            double x1, y1, x2, y2;
            const bool far_end = cut ? crossing(ox, oy, tx - bx, ty - by, q1x, q1y, 0.0, 1.0, &x2, &y2)
                                     : crossing(ox, oy, tx - bx, ty - by, ax, ay, tx - ax, ty - ay, &x2, &y2);
            if (crossing(ox, oy, tx - bx, ty - by, ax, ay, bx - ax, by - ay, &x1, &y1) && far_end) {
                ConnDraw_Pair(2, &slot, &fill);
                const double bxs[4] = {bx, q1x, x2, x1}, bys[4] = {by, q1y, y2, y1};
                Gfx_Select_Plot_Colour(slot);
                Plot_Set_Fill(fill);
                Plot_Fill_Polygon(4, bxs, bys);
                Gfx_Select_Plot_Colour(0);
                segment(x1, y1, x2, y2);
            }
        }
    }
    segment(ax, ay, bx, by);
    segment(bx, by, q1x, q1y);
    line_kind(1);
    if (cut) {
        ConnDraw_Pair(1, &slot, &fill);
        Gfx_Select_Plot_Colour(slot);
        segment(q1x, q1y, q2x, q2y);
        Gfx_Select_Plot_Colour(0);
    }
    (void)f;
}

// The haunches of kind 3 with its plate along the column: one triangle at each face of the column,
// pointing away from it under the beam's lower edge y_u, and the haunch length in the first
// dimension row below the elevation.
void plate_along_column_haunches(const ConnDraw_Frame &f, const Side_Ref &r, double y_lower, double h_v) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *r.side;
    const double L_v = sd.haunch_length, t_v = sd.haunch_flange_thickness;
    double y_u = y_lower;
    // the right side's end plate projecting below the beam lies between beam and haunch
    if (g.right.connection_type == ANSCHLUSS_END_PLATE && g.right.end_plate_overhang_bottom > 0.1) y_u += g.right.end_plate.t;
    line_kind(2);
    const double x_near = r.e->x_f, x_far = r.e->x_f - r.s * r.h_c;
    haunch_triangle(f, x_near, y_u, x_near, y_u + h_v, x_near + r.s * L_v, y_u, t_v);
    Gfx_Select_Plot_Colour(0);
    const double y_dim = f.extent->H + 0.6 * f.h;
    Plot_Dimension(x_near + r.s * L_v, y_dim, x_near, y_dim, 0.1, 0);
    haunch_triangle(f, x_far, y_u, x_far, y_u + h_v, x_far - r.s * L_v, y_u, t_v);
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}

// Corners of the member face: P0 top and P1 bottom at the face, P2 bottom and P3 top at the far end.
struct Face {
    double x[4], y[4];
    double tip_x, tip_y;  // where the haunch meets the beam's lower edge
    bool haunch;
};

// The face of the beam stub or the whole bracket, and the haunch below it.
Face member_face(const ConnDraw_Frame &f, const Side_Ref &r) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *r.side;
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    const double w = sd.layer_type ? sd.layer_plate.t : 0.0;
    const double x_e = r.e->x_f + r.s * (w / 2 + r.d);
    double D = ConnGeo_Inclined_Profile_Depth(&sd);
    if (D <= 0) D = sd.beam.h / r.cos_b;
    const double ab_deg = sd.inclined ? sd.beam_angle : 0.0;
    const double av_deg = sd.haunched ? sd.haunch_angle : ab_deg;
    const double h_v = sd.haunched ? ConnGeo_Haunch_Height(sd.haunch_length, ab_deg, av_deg, nullptr) : 0.0;
    const bool top_haunch = sd.haunched && sd.haunch_both_flanges;
    const double L_v = sd.haunch_length;
    const double y0 = r.e->y_t + (top_haunch ? h_v : 0.0), y1 = y0 + D;
    const bool long_face = sd.haunched || g.bracket_fill;
    // a long haunch is cut with the beam at the end of the stub
    const bool shortened = ConnDraw_Haunch_Shortened(&g, &sd, r.h_c, r.e->L_d);
    const double L = shortened ? r.e->L_d : long_face ? L_v + (g.bracket_fill ? 0.0 : r.e->L_d / 2) : r.e->L_d;
    const double p2x = x_e + r.s * L, p2y = y1 - L * r.tan_b;
    double p3x = p2x, p3y = y0 - L * r.tan_b;
    const double d = sd.beam.h;
    if (g.bracket_fill) p3x = p2x - r.s * d * r.sin_b, p3y = p2y - d * r.cos_b;
    else if (sd.haunched) p3y = p2y - d / r.cos_b;
    int slot, fill;
    ConnDraw_Pair(1, &slot, &fill);
    const double xs[4] = {x_e, x_e, p2x, p3x}, ys[4] = {y0, y1, p2y, p3y};
    Face face{{x_e, x_e, p2x, p3x}, {y0, y1, p2y, p3y}, x_e, y1, false};
    Gfx_Select_Plot_Colour(slot);
    Plot_Set_Fill(fill);
    Plot_Fill_Polygon(4, xs, ys);
    Gfx_Select_Plot_Colour(0);
    if (f.plot_file) Plot_Set_Pen(6), Plot_Set_Linetype(3);
    if (g.bracket_fill) {
        line_kind(2);
        segment(p2x, p2y, p3x, p3y);
        line_kind(1);
    }
    if (f.plot_file) Plot_Set_Pen(2), Plot_Set_Linetype(0);

    const double av = av_deg * kRadPerDeg, ab = ab_deg * kRadPerDeg;
    if (g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 2) {
        if (sd.haunched) plate_along_column_haunches(f, r, y1, std::fabs(h_v));
        return face;
    }
    if (!sd.haunched || std::fabs(std::tan(av)) < 1e-12 || std::fabs(std::sin(av - ab)) < 1e-12) return face;
    double ay = r.e->y_t + D + (top_haunch ? h_v : 0.0);
    // the vertical frame corner's end plate lies under the beam: the haunch starts below it
    if (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 2 && sd.connection_type == ANSCHLUSS_END_PLATE)
        ay += sd.end_plate.t / r.cos_b;
    face.haunch = true;
    face.tip_x = x_e + r.s * L_v, face.tip_y = ay - L_v * r.tan_b;
    haunch_triangle(f, x_e, ay, x_e, ay + h_v, x_e + r.s * L_v, ay - L_v * r.tan_b, sd.haunch_flange_thickness,
                    shortened, x_e + r.s * L);
    // the beam's bottom flange of a welded section starts beyond the cut: none is drawn
    if (shortened) face.tip_x = p2x, face.tip_y = p2y;
    // An inclined beam's haunch gets its height at the tip, h_v + L_v tan_b, beside the tip (a
    // falling beam: beyond the stub's half that follows the haunch).
    if (std::fabs(ab) > 1e-9 && !shortened) {
        const double dx = face.tip_x + r.s * (ab < -0.001 ? r.e->L_d : 0.6 * f.h);
        Gfx_Select_Plot_Colour(0);
        Plot_Dimension(dx, face.tip_y, dx, ay + h_v, 0.1, 0);
    }
    if (top_haunch)
        haunch_triangle(f, x_e, r.e->y_t + h_v, x_e, r.e->y_t, x_e + r.s * L_v, r.e->y_t - L_v * r.tan_b,
                        sd.haunch_flange_thickness, shortened, x_e + r.s * L);
    return face;
}

// The break of a long bracket: the stretch of the face between the two break lines masked white
// (the face, its flanges and the system line stop there), each line across the bracket from a
// little above its upper edge to a little below its lower edge with a zigzag in its middle.
void bracket_break(const ConnDraw_Frame &f, const Side_Ref &r, const Face &p) {
    const ConnDraw_Side_Extent &e = *r.e;
    if (e.cut_removed <= 0) return;
    const double m = 0.15 * f.h, k = 0.12 * f.h;
    const double x_1 = p.x[0] + r.s * e.cut_at, x_2 = x_1 + r.s * e.cut_gap;
    const auto top = [&](double x) { return p.y[0] - std::fabs(x - p.x[0]) * r.tan_b - m; };
    const auto bottom = [&](double x) { return p.y[1] - std::fabs(x - p.x[0]) * r.tan_b + m; };
    const double xs[4] = {x_1, x_2, x_2, x_1}, ys[4] = {top(x_1), top(x_2), bottom(x_2), bottom(x_1)};
    Gfx_Select_Plot_Colour(1);
    Plot_Set_Fill(0);
    Plot_Fill_Polygon(4, xs, ys);
    Gfx_Select_Plot_Colour(0);
    line_kind(1);
    for (const double x : {x_1, x_2}) {
        const double y_a = top(x), y_b = bottom(x), y_m = (y_a + y_b) / 2;
        const double lx[6] = {x, x, x + k, x - k, x, x},
                     ly[6] = {y_a, y_m - 1.5 * k, y_m - 0.5 * k, y_m + 0.5 * k, y_m + 1.5 * k, y_b};
        for (int j = 0; j < 5; ++j) segment(lx[j], ly[j], lx[j + 1], ly[j + 1]);
    }
    Plot_Set_Fill(64);
}

// The vertical frame corner names the column's two faces at the foot of the elevation for the
// detailed results, inside the band: "oben" ends 0.1 cm and the flange before the right face,
// "unten" begins 0.1 cm and the flange beyond the left face.
void corner_labels(const ConnDraw_Frame &f, const Side_Ref &r) {
    const Anschluss_Geometry &g = f.record->geometry;
    if (g.kind != ANSCHLUSS_KIND_FRAME || g.sub_kind != 2 || f.detail_level <= 1 || r.h_c <= 0) return;
    const Profile_Record &c = g.column.section;
    // flange o faces the left side, flange u the right side
    const double x_left = std::min(r.e->x_f, r.e->x_f - r.s * r.h_c), x_right = x_left + r.h_c;
    const double H = f.extent->H;
    Gfx_Select_Plot_Colour(6);
    Plot_Text_Printf(x_right - (0.1 * f.h + c.t_u), H, 0, 3, "oben");
    Gfx_Select_Plot_Colour(4);
    Plot_Text_Printf(x_left + 0.1 * f.h + c.t_o, H, 2, 3, "unten");
    Gfx_Select_Plot_Colour(0);
}

void band(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
    int slot, fill;
    ConnDraw_Pair(2, &slot, &fill);
    const double xs[4] = {x0, x1, x2, x3}, ys[4] = {y0, y1, y2, y3};
    Gfx_Select_Plot_Colour(slot);
    Plot_Set_Fill(fill);
    Plot_Fill_Polygon(4, xs, ys);
    Gfx_Select_Plot_Colour(0);
}

// A line of the face's outline in another colour and line kind than the black kind 2 in force;
// black and kind 2 again after it.
void other_line(double x1, double y1, double x2, double y2, int slot, int kind) {
    Gfx_Select_Plot_Colour(slot);
    line_kind(kind);
    segment(x1, y1, x2, y2);
    line_kind(2);
    Gfx_Select_Plot_Colour(0);
}

// The beam's flanges seen edge-on along the face's top and bottom edges, the end lines of the face
// and the section name at its far top corner. The head plate joint whose plate lies along the
// column (kind 3 sub-kind 2) draws the outline's ends at the face in the flange and face colours.
void flanges_and_name(const ConnDraw_Frame &f, const Side_Ref &r, const Face &p) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *r.side;
    const Profile_Record &b = sd.beam;
    const bool splice = g.kind == ANSCHLUSS_KIND_SPLICE;
    const bool head_along = g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 2;
    int face_slot, face_fill;
    ConnDraw_Pair(1, &face_slot, &face_fill);
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    const bool banded = !splice || Profile_Type_Matches(PROFILE_I, b.type);
    const double to = b.t_o / r.cos_b, tu = b.t_u / r.cos_b;
    if (banded && b.t_o > 0.001) {
        band(p.x[0], p.y[0], p.x[0], p.y[0] + to, p.x[3], p.y[3] + to, p.x[3], p.y[3]);
        line_kind(2);
        segment(p.x[0], p.y[0] + to, p.x[3], p.y[3] + to);
        if (!splice) {
            if (head_along) other_line(p.x[3], p.y[3], p.x[0], p.y[0], 6, 1);
            else segment(p.x[3], p.y[3], p.x[0], p.y[0]);
            if (g.bracket_fill) segment(p.x[3], p.y[3] + to, p.x[3], p.y[3]);
        }
        line_kind(1);
    }
    if (banded && b.t_u > 0.001) {
        // A welded beam's bottom flange ends at the haunch's tip; a rolled one runs on under it.
        double sx = p.x[1], sy = p.y[1];
        if (p.haunch && !b.rolled) sx = p.tip_x, sy = p.tip_y;
        band(sx, sy, p.x[2], p.y[2], p.x[2], p.y[2] - tu, sx, sy - tu);
        line_kind(2);
        segment(sx, sy - tu, p.x[2], p.y[2] - tu);
        if (!splice) {
            segment(p.x[2], p.y[2], sx, sy);
            if (head_along) other_line(sx, sy, sx, sy - tu, 6, 1);
            else segment(sx, sy, sx, sy - tu);
            if (g.bracket_fill) segment(p.x[2], p.y[2], p.x[2], p.y[2] - tu);
        }
        line_kind(1);
    }
    // The end at the face, and the far end of a beam stub (the bracket's free end is the face's).
    // The splice and the inclined frame corner have no far end; the corner's face end is drawn
    // only where a gap or a layer parts the two plates.
    const bool inclined = inclined_corner(g);
    line_kind(2);
    if (head_along) other_line(p.x[0], p.y[0], p.x[1], p.y[1], face_slot, 1);
    else if (!inclined || g.splice_gap > 0.001 || sd.layer_type) segment(p.x[0], p.y[0], p.x[1], p.y[1]);
    line_kind(1);
    if (!splice && !inclined && !g.bracket_fill) {
        Gfx_Select_Plot_Colour(face_slot);
        segment(p.x[2], p.y[2], p.x[3], p.y[3]);
        Gfx_Select_Plot_Colour(0);
    }
    if (f.plot_file) Plot_Set_Layer(2), Plot_Set_Pen(0);
    if (!splice) {
        char name[PROFILE_NAME_LEN + 1];
        ConnDraw_Profile_Name(&b, name);
        const ConnDraw_View *v = ConnDraw_Get_View(r.i);
        // Beside a load carrier the name ends at the corner; otherwise it begins there.
        const bool ends = g.bracket_fill && v && v->member;
        if (*name) Plot_Text_Printf(p.x[3], p.y[3], ends == (r.s > 0) ? 0 : 2, 3, "%s", name);
    }
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}

// The left beam of a cover-plate splice beyond the joint, continuing the right beam's slope: its
// face, its flanges as bands with their inner edges (an I-section only) and its end at the joint.
void second_beam(const ConnDraw_Frame &f, const Side_Ref &r) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Profile_Record &b = g.left.beam;
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    const double x0 = r.e->x_f - r.d, x1 = x0 - r.e->L_d;
    const double y0 = r.e->y_t + g.splice_height_offset, D = b.h / r.cos_b, rise = r.e->L_d * r.tan_b;
    int slot, fill;
    ConnDraw_Pair(1, &slot, &fill);
    const double xs[4] = {x0, x0, x1, x1}, ys[4] = {y0, y0 + D, y0 + D + rise, y0 + rise};
    Gfx_Select_Plot_Colour(slot);
    Plot_Set_Fill(fill);
    Plot_Fill_Polygon(4, xs, ys);
    Gfx_Select_Plot_Colour(0);
    if (Profile_Type_Matches(PROFILE_I, b.type)) {
        ConnDraw_Pair(2, &slot, &fill);
        const double to = b.t_o / r.cos_b, tu = b.t_u / r.cos_b;
        if (b.t_o > 0.001) {
            const double bx[4] = {x0, x0, x1, x1}, by[4] = {y0, y0 + to, y0 + rise + to, y0 + rise};
            Sketch_Polygon(4, bx, by, slot, fill, 1, -1);
            line_kind(2);
            segment(x0, y0 + to, x1, y0 + rise + to);
            line_kind(1);
        }
        if (b.t_u > 0.001) {
            const double bx[4] = {x0, x1, x1, x0}, by[4] = {y0 + D, y0 + D + rise, y0 + D + rise - tu, y0 + D - tu};
            Sketch_Polygon(4, bx, by, slot, fill, 1, -1);
            line_kind(2);
            segment(x0, y0 + D - tu, x1, y0 + D + rise - tu);
            line_kind(1);
        }
        Gfx_Select_Plot_Colour(0);
    }
    line_kind(2);
    segment(x0, y0, x0, y0 + D);
    line_kind(1);
}

// The bolt rows of an end-plate side in side view through plate, layer, column flange and packing,
// with the packing piece each row clamps.
void end_plate_bolts(const ConnDraw_Frame &f, const Side_Ref &r) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *r.side;
    if (sd.connection_type != ANSCHLUSS_END_PLATE) return;
    if (plate_along_column(g) || inclined_corner(g)) return;
    if (f.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    const Profile_Record &c = g.column.section;
    const bool column = r.h_c > 0;
    const double w = sd.layer_type ? sd.layer_plate.t : 0.0;
    const double t_c = column ? (r.i == 0 ? c.t_u : c.t_o) : 0.0;
    const double t_k = column && sd.packing_present ? sd.packing_plate.t : 0.0;
    const double x_p = r.e->x_f + r.s * (w / 2 + sd.end_plate.t);
    const double x_c = r.e->x_f - r.s * (w / 2 + t_c);
    const double x_k = x_c - r.s * t_k;
    const Fastener_Record &b = sd.bolts;
    const double washer = b.t_p;
    const double under_head = b.washers >= 2 ? washer : 0.0, under_nut = b.washers >= 1 ? washer : 0.0;
    int slot, fill;
    ConnDraw_Pair(5, &slot, &fill);
    // At most the rows of the row table; none for a side without rows.
    const int n = Anschluss_Side_Rows(&sd);
    const double plate_top = r.e->y_t - sd.end_plate_overhang_top, plate_bottom = plate_top + sd.end_plate.l;
    double y = plate_top + sd.edge_top;
    for (int i = 0; i < n; ++i) {
        // a row that the plate does not hold (rows kept from a deeper bracket, which the data
        // check refuses) is not drawn beside it, across its dimensions
        const bool on_plate = sd.end_plate.l < 0.1 || (y > plate_top && y < plate_bottom);
        if (sd.row_bolts[i] >= 1 && on_plate) {
            if (t_k > 0.1)
                Sketch_Rectangle(x_c, y - sd.packing_plate.l / 2, x_k, y + sd.packing_plate.l / 2, 2, 59, 1, 0);
            if (r.i == 0)
                Sketch_Bolt_Side_View(x_p, y, x_k, y, b.d / 2, b.d_e / 2, b.t_k, b.t_m, under_head, under_nut,
                                      b.d_p / 2, 0, slot, fill, 1);
            else
                Sketch_Bolt_Side_View(x_k, y, x_p, y, b.d / 2, b.d_e / 2, b.t_k, b.t_m, under_head, under_nut,
                                      b.d_p / 2, 2, slot, fill, 1);
        }
        if (i < ANSCHLUSS_MAX_ROWS - 1) y += sd.pitch[i];
    }
    Gfx_Select_Plot_Colour(0);
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}

// y of the beam's system line at x, through B with the slope of the beam.
double beam_y(const Side_Ref &r, double bx, double by, double x) { return by - r.s * (x - bx) * r.tan_b; }

void beam_line(const ConnDraw_Frame &f, const Side_Ref &r) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *r.side;
    const double w = sd.layer_type ? sd.layer_plate.t : 0.0;
    const double ax = r.e->x_f + r.s * w / 2;
    const double bx = ax + r.s * r.d, by = r.y_s;
    const double start_x = r.h_c > 0 ? r.x_axis : ax;
    const double start_y = beam_y(r, bx, by, start_x);
    const double L_d = r.e->L_d;
    system_style(f, true);
    if (!sd.haunched && !g.bracket_fill) {
        segment(start_x, start_y, bx + r.s * L_d, by - L_d * r.tan_b);
    } else {
        const double ab = sd.inclined ? sd.beam_angle * kRadPerDeg : 0.0;
        const double av = sd.haunched ? sd.haunch_angle * kRadPerDeg : ab;
        const double d1 = sd.beam.h - r.z_0;
        const double q = d1 * std::sin((ab + av) / 2) / std::cos((av - ab) / 2);
        const double L_v = sd.haunch_length;
        const double kx = bx + r.s * (L_v - q), ky = by - (L_v - q) * r.tan_b;
        double ex, ey;
        if (g.bracket_fill) {
            ex = kx + r.s * (q - d1 * r.sin_b);
            ey = ky - (q - d1 * r.sin_b) * r.tan_b;
        } else {
            ex = kx + r.s * (q + L_d / 2);
            ey = ky + (d1 * r.sin_b - q - L_d / 2) * r.tan_b - d1 * r.sin_b * r.tan_b;
        }
        // a haunch drawn shortened ends with the stub: points beyond it move back along their line
        const double x_s = bx + r.s * L_d;
        const bool shortened = ConnDraw_Haunch_Shortened(&g, &sd, r.h_c, L_d);
        const auto cut = [&](double px, double py, double *qx, double *qy) {
            if (!shortened || r.s * (*qx - x_s) <= 0 || std::fabs(*qx - px) < 1e-9) return;
            *qy = py + (x_s - px) / (*qx - px) * (*qy - py), *qx = x_s;
        };
        const double fy = r.e->y_t + r.z_0 / r.cos_b;
        double kx_c = kx, ky_c = ky;
        cut(bx, fy, &kx_c, &ky_c);
        if (r.s * (ex - kx) > 0 && !(shortened && r.s * (kx - x_s) >= 0)) {
            cut(kx, ky, &ex, &ey);
            segment(kx, ky, ex, ey);
        }
        if (sd.haunched) {
            // the vertical frame corner's column part is the haunch axis of the column line
            if (!haunched_vertical_corner(g, sd)) segment(start_x, beam_y(r, bx, fy, start_x), bx, fy);
            Gfx_Select_Plot_Colour(2);
            segment(kx_c, ky_c, bx, fy);
            Gfx_Select_Plot_Colour(0);
        } else {
            segment(start_x, start_y, kx, ky);
        }
    }
    system_style(f, false);
}

void marker(double x, double y, double size) {
    Plot_Filled_Circle(x, y, size);
    Plot_Arc(x, y, size, 0.0, 360.0);
}

// The programs that mark both column levels of a beam-to-column joint: the connection programs
// and the bracket program.
bool marks_both_column_levels() {
    switch (CurOb_Application_Number()) {
    case APP_FRAME_JOINT: case APP_FRAME_CORNER: case APP_CONNECTION: case APP_BRACKET: return true;
    default: return false;
    }
}

// The points the internal forces refer to: the axis intersection (mode 1, red) or the face
// (modes 0, 2 and 4, blue); none for any other mode.
void reference_points(const ConnDraw_Frame &f, const Side_Ref &r) {
    const bool axes = f.mode == 1;
    const bool face = f.mode == 0 || f.mode == 2 || f.mode == 4;
    if (!axes && !face) return;
    if (f.plot_file) Plot_Set_Layer(3), Plot_Set_Pen(6);
    Plot_Set_Fill(64);
    const double size = 0.1 * f.h;
    const Anschluss_Geometry &g = f.record->geometry;
    const bool haunch_corner = r.h_c > 0 && haunched_vertical_corner(g, *r.side);
    const Haunch_Axis h = haunch_corner ? haunch_axis(r) : Haunch_Axis{};
    if (axes) {
        Gfx_Select_Plot_Colour(4);
        const double x = r.h_c > 0 ? r.x_axis : r.e->x_f;
        // the vertical frame corner with a haunch takes the beam axis at the haunch's depth
        if (haunch_corner) marker(h.cx, h.cy, size);
        else marker(x, r.y_s + r.s * (r.e->x_f - x) * r.tan_b, size);
    } else {
        Gfx_Select_Plot_Colour(6);
        if (haunch_corner && h.ends) {
            // where the haunch's axis meets the beam's
            marker(h.ex, h.ey, size);
        } else if ((g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && r.h_c > 0) {
            // in the middle of the column's flange at the face (flange u on the right, o on the left)
            const Profile_Record &c = g.column.section;
            const double t_near = r.i == 0 ? c.t_u : c.t_o, t_far = r.i == 0 ? c.t_o : c.t_u;
            double x = r.e->x_f - r.s * t_near / 2, y = r.y_s + (t_near / 2) * r.tan_b;
            if (g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 2) {
                // the plate along the column moves the points by the beam's depth below its axis
                const double shift = (r.side->beam.h - r.z_0) * r.sin_b;
                x -= r.s * shift, y += shift * r.tan_b;
                const double xf = r.e->x_f - r.s * (r.h_c - t_far / 2) - r.s * shift;
                marker(xf, y + r.s * (x - xf) * r.tan_b, size);
            }
            marker(x, y, size);
        } else {
            marker(r.e->x_f, r.y_s + r.d * r.tan_b, size);
        }
        // The column forces refer to the column's stiffener levels on its axis: the lower one (the
        // column below), and in a beam-to-column joint the upper one (the column above) as well.
        // The levels lie below the right beam's top edge; the left of two beams lies lower.
        if ((g.kind == ANSCHLUSS_KIND_BRACKET || g.kind == ANSCHLUSS_KIND_HEAD) && r.h_c > 0) {
            const Anschluss_Column &col = g.column;
            double z = col.column_derived;
            if (r.i == 1 && g.sides == ANSCHLUSS_SIDES_BOTH) z -= g.top_edge_offset;
            marker(r.x_axis, r.e->y_t + z + col.stiffener_distance, size);
            if (g.kind == ANSCHLUSS_KIND_BRACKET && marks_both_column_levels()) marker(r.x_axis, r.e->y_t + z, size);
        }
    }
    Gfx_Select_Plot_Colour(0);
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}

} // namespace

void ConnDraw_Elevation(ConnDraw_Frame *f) {
    for (int i = 0; i < 2; ++i) {
        if (!f->extent->side[i].drawn) continue;
        const Side_Ref r = side_ref(*f, i);
        // one column, named once: by the first side drawn (the second side's name would stand
        // beside the first side's face, among that side's welds and labels)
        column(*f, r, i == 0 || !f->extent->side[0].drawn);
        ConnDraw_Column_Stiffeners(f, i);
        ConnDraw_Web_Plates(f, i);
        const Face face = member_face(*f, r);
        ConnDraw_Beam_Stiffeners(f, i);
        corner_labels(*f, r);
        ConnDraw_Head_Plate(f, i, face.x[0], face.y[0], face.x[1], face.y[1]);
        ConnDraw_Head_Stiffeners(f, i);
        ConnDraw_Ribs(f, i);
        if (i == 0) ConnDraw_Splice_Flange_Ends(f);
        flanges_and_name(*f, r, face);
        ConnDraw_Beam_Splice(f, i);
        if (i == 0 && f->extent->splice_flag && !f->extent->side[1].drawn) second_beam(*f, r);
        if (i == 0) ConnDraw_Splice_Plates(f);
        ConnDraw_Face_Welds(f, i);
        ConnDraw_End_Plate(f, i);
        ConnDraw_Face_Layer(f, i);
        end_plate_bolts(*f, r);
        ConnDraw_Corner_Bolts(f, i);
        ConnDraw_Side_Legend(f, i);
        ConnDraw_Hidden_Outline(f, i);
        column_line(*f, r);
        beam_line(*f, r);
        bracket_break(*f, r, face);
        ConnDraw_Cut_Marks(f, i);
        ConnDraw_Load_Carrier(f, i);
        ConnDraw_Dimensions(f, i);
        reference_points(*f, r);
    }
}
