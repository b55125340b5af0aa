// The column and beam details of a connection side, looking at the connection face: the end plate
// in front view with its bolts and row numbers (A), the beam section on the plate with its seams and
// ribs (B), the working section with its web thickness (T) and the column section (D); drawn as
// detail blocks side by side, or as elements into the section view of the main drawing.
#include "conndraw_member_details.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "conndraw_detail_frame.h"
#include "conndraw_frame.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plot_arcs.h"
#include "plot_dimension.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_record.h"
#include "rec_version.h"
#include "sketch_plot.h"
#include "sketch_section.h"
#include "vexogrft_oli.h"
#include "num_constants.h"

namespace {

const double kDeg = kPi / 180;
const double kSqrt2 = 1.4142135623730951;
// The record carries no angle of the frame corner's column: it stands vertical.
const double kColumnAngle = kPi / 2;

bool is(const Anschluss_Geometry &g, int kind, int sub) { return g.kind == kind && g.sub_kind == sub; }

// What every drawing of the routine reads, derived once at entry.
struct Member {
    const Anschluss_Geometry *g;
    const Anschluss_Side *sd;
    int side;
    bool k2s1, k2s2, k2s3, k3s2, corner;  // corner: K2S2 or K3S2
    int type;
    Profile_Record S;       // working section at the face (local copy)
    double b_c;             // column flange on the detailed side
    double alpha_b, cos_b, alpha_v;
    bool haunch;            // the side's haunch switch
    bool intermediate;      // the intermediate plate stands for the plate at the face
    double b_p, h_p, u_o, u_u;
    double x_t;             // top ribs beyond the plate's projection
    double x_u;             // bottom ribs below the section
    double gauge, w;        // bolt gauge and the distance to the outer bolt (0 with two per row)
    int n;                  // bolt rows, 0..20
    int fill_colour, fill_code, outline;
    int plot_file;
};

Member derive(const Anschluss_Geometry &g, int side, int fill_colour, int fill_code) {
    Member m{};
    m.g = &g;
    m.sd = Anschluss_Geometry_Side(&g, side);
    m.side = side;
    const Anschluss_Side &sd = *m.sd;
    m.k2s1 = is(g, ANSCHLUSS_KIND_FRAME, 1), m.k2s2 = is(g, ANSCHLUSS_KIND_FRAME, 2);
    m.k2s3 = is(g, ANSCHLUSS_KIND_FRAME, 3), m.k3s2 = is(g, ANSCHLUSS_KIND_HEAD, 2);
    m.corner = m.k2s2 || m.k3s2;
    m.type = sd.connection_type;
    if (sd.face_section.h > 0.001) Profile_Copy(&sd.face_section, &m.S);
    else Profile_Copy(&sd.beam, &m.S);
    m.b_c = g.kind == ANSCHLUSS_KIND_SPLICE ? 0.0 : side == 0 ? g.column.section.b_u : g.column.section.b_o;
    m.alpha_b = sd.inclined ? sd.beam_angle * kDeg : 0.0;
    m.cos_b = std::cos(m.alpha_b);
    m.haunch = sd.haunched != 0;
    m.alpha_v = m.haunch ? sd.haunch_angle * kDeg : m.alpha_b;
    m.intermediate = (g.kind == ANSCHLUSS_KIND_SPLICE || m.k2s3) && m.type == ANSCHLUSS_WELDED &&
                     g.intermediate_plate.t > 0.1;
    double t_prime;
    if (m.intermediate) {
        m.b_p = g.intermediate_plate.b, m.h_p = g.intermediate_plate.l;
        m.u_o = g.intermediate_overhang_top, m.u_u = g.intermediate_overhang_bottom;
        t_prime = g.intermediate_plate.t / 2;
    } else if (m.type == ANSCHLUSS_WELDED && !m.k2s3) {
        // a side welded to the column has no plate at the face: the end plate's sizes and
        // overhangs that its record keeps for a change to bolts are not drawn
        t_prime = 0.0;
    } else {
        m.b_p = sd.end_plate.b, m.h_p = sd.end_plate.l;
        m.u_o = sd.end_plate_overhang_top, m.u_u = sd.end_plate_overhang_bottom;
        t_prime = sd.end_plate.t;
    }
    if (m.k2s3) {
        const double tn = std::tan(kColumnAngle + m.alpha_b);
        if (std::fabs(tn) > 1e-9) m.u_o += t_prime / tn, m.u_u -= t_prime / tn;
    }
    // Ribs: the top ones widen the drawing above by what reaches beyond the plate's projection
    // (their whole size where the plate does not project); the bottom ones reach their size below
    // the section.
    if (sd.rib) {
        const double r = std::max(sd.rib_plate.l, sd.rib_plate.b);
        if (sd.rib_position != 2) m.x_t = std::max(0.0, r - std::max(m.u_o, 0.0));
        if (sd.rib_position != 1) m.x_u = r;
    }
    if (m.haunch && m.k2s2) m.u_u += sd.haunch_length / m.cos_b;
    if (m.haunch && m.k3s2) m.u_o += sd.haunch_length, m.u_u += sd.haunch_length;
    // the frame corners' haunches stand above and below the column section
    if (m.haunch && m.corner) {
        const double L = sd.haunch_length / m.cos_b;
        if (sd.haunch_both_flanges) m.x_t = std::max(m.x_t, L - std::max(m.u_o, 0.0));
        m.x_u = std::max(m.x_u, L);
    }
    const bool four = sd.bolts_per_row == 4;
    m.w = four ? sd.inner_bolt_spacing : 0.0;
    m.gauge = m.b_p - 2 * sd.edge_side - 2 * m.w;
    m.n = Anschluss_Side_Rows(&sd);
    m.fill_colour = fill_colour;
    m.fill_code = fill_colour == 0 ? 0 : fill_code;
    m.outline = fill_colour == 0 ? 2 : 0;
    return m;
}

void dim(double x1, double y1, double x2, double y2, int side) { ConnDraw_Dimension(x1, y1, x2, y2, side); }

// Placement of one drawing: x_c, y_t (beam top edge) and y_p (plate top edge).
struct Place {
    double x_c, y_t, y_p, s;
};

// The beam's top edge lies below the plate's top edge by its projection, and both below the top
// ribs where these reach higher.
Place detail_place(const Member &m, double W) {
    Place p{};
    p.x_c = W / 2;
    p.y_t = m.x_t + std::max(m.u_o, 0.0);
    p.y_p = p.y_t - m.u_o;
    return p;
}

// Height of a drawing whose section at the face is `depth` deep: down to the plate's lower edge
// or the section's with its lower ribs.
double detail_height(const Member &m, double depth) {
    const Place p = detail_place(m, 0.0);
    return std::max(p.y_p + m.h_p, p.y_t + depth + m.x_u);
}

Place view_place(const Member &m, double x0, double y0, double s) { return Place{x0, y0, y0 - m.u_o, s}; }

// The plate at the face: filled in the pair passed, its edges black (grey without fill).
void plate_element(const Member &m, const Place &p) {
    const double xl = p.x_c - m.b_p / 2, xr = p.x_c + m.b_p / 2, y1 = p.y_p, y2 = p.y_p + m.h_p;
    if (m.b_p < 0.001 || m.h_p < 0.001) return;
    if (m.fill_code != 0) {
        const double xs[4] = {xl, xr, xr, xl}, ys[4] = {y1, y1, y2, y2};
        Gfx_Select_Plot_Colour(m.fill_colour);
        Plot_Set_Fill(m.fill_code);
        Plot_Fill_Polygon(4, xs, ys);
    }
    Gfx_Plot_Coloured_Line(xl, y1, xr, y1, m.outline, 2);
    Gfx_Plot_Coloured_Line(xr, y1, xr, y2, m.outline, 2);
    Gfx_Plot_Coloured_Line(xr, y2, xl, y2, m.outline, 2);
    Gfx_Plot_Coloured_Line(xl, y2, xl, y1, m.outline, 2);
    Gfx_Select_Plot_Colour(0);
}

// The backing plate behind the plate, dashed; the record keeps no offset of it, so it stands in
// the middle of the plate's length.
void backing_element(const Member &m, const Place &p) {
    const Anschluss_Side &sd = *m.sd;
    if (!sd.packing_present || sd.packing_plate.t <= 0.1) return;
    const double b = sd.packing_plate.b, l = sd.packing_plate.l;
    if (b < 0.001 || l < 0.001) return;
    const double y1 = p.y_p + (m.h_p - l) / 2, y2 = y1 + l, xl = p.x_c - b / 2, xr = p.x_c + b / 2;
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Gfx_Plot_Coloured_Line(xl, y1, xr, y1, 2, 2);
    Gfx_Plot_Coloured_Line(xr, y1, xr, y2, 2, 2);
    Gfx_Plot_Coloured_Line(xr, y2, xl, y2, 2, 2);
    Gfx_Plot_Coloured_Line(xl, y2, xl, y1, 2, 2);
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 0, " ", 0);
    Gfx_Select_Plot_Colour(0);
}

// y of every bolt row from the plate's top edge; the rows at most the 20 of the table.
double row_y(const Member &m, const Place &p, int k) {
    double y = p.y_p + m.sd->edge_top;
    for (int j = 0; j < k && j < ANSCHLUSS_MAX_ROWS - 1; ++j) y += m.sd->pitch[j];
    return y;
}

void bolts(const Member &m, const Place &p) {
    const Anschluss_Side &sd = *m.sd;
    const Fastener_Record &b = sd.bolts;
    int slot, fill;
    ConnDraw_Pair(5, &slot, &fill);
    const double washer = b.washers >= 2 ? b.d_p / 2 : 0.0;
    for (double dir : {-1.0, 1.0})
        for (int k = 0; k < m.n; ++k) {
            const int count = sd.row_bolts[k];
            if (count <= 0) continue;
            const double y = row_y(m, p, k);
            const double inner = p.x_c + dir * m.gauge / 2, outer = inner + dir * m.w;
            // four: the inner and the outer bolt; otherwise the inner one when the row's inner pair is
            // switched on, else the outer one
            if (count == 4 || sd.row_position[k] != 0)
                Sketch_Bolt_Plan_View(inner, y, b.d / 2, b.d_e / 2, washer, slot, fill, 0, 1);
            if (count == 4 || sd.row_position[k] == 0)
                Sketch_Bolt_Plan_View(outer, y, b.d / 2, b.d_e / 2, washer, slot, fill, 0, 1);
        }
    Gfx_Select_Plot_Colour(0);
}

void section(const Profile_Record *p, double x, double y, double s, int mirror) {
    ConnDraw_Member_Section(p, x, y, s, mirror);
}

// Opens one drawing of the detail mode: A under its heading, the others beside the ones before.
bool open_detail(ConnDraw_Detail *d, const Member &m, FILE *list, double W, double H, double scale, bool heading,
                 double r, const Graphic_Caption_Set *captions = nullptr) {
    if (W < 1.0 || H < 1.0) return false;
    const double s = ConnDraw_Detail_Scale(scale, W, H, CONNDRAW_BOX_MEMBER);
    if (s < 0.001) return false;
    if (heading) {
        OLI_reserveSpaceCM(list, static_cast<float>(H / s + 3.0));
        OList_Printf(list, "%sDetails", Rec_Line_Prefix);
        if (m.corner) OList_Printf(list, " ╬S(Schnitt B-B)"_cp);
        else
            OList_Printf(list, " ╬S(Schnitt %s)"_cp, m.side == 1 && m.g->sides == ANSCHLUSS_SIDES_BOTH ? "B - B" : "A - A");
        OList_Printf(list, "\n");
        OList_End_Paragraph(list);
        OLI_storeYPosition(list, 1);
    } else {
        OLI_restoreYPosition(list, 1);
        OLI_setMarginsCM(list, 1, static_cast<float>(r), 0.0f);
    }
    return ConnDraw_Detail_Begin(d, list, W, H, s, CONNDRAW_BOX_MEMBER, m.fill_colour, m.fill_code, 0, m.g, m.side,
                                 CONNDRAW_DETAIL_PLAIN, 0.0, 1.6, captions);
}

// The frame corners' haunches are drawn (and carry seams) when they have a length and slope.
bool corner_haunch_drawn(const Member &m) {
    return m.haunch && m.sd->haunch_length / m.cos_b >= 0.1 && std::fabs(std::sin(m.alpha_v)) >= 1e-6;
}

// The haunches of the frame corners with their plate along the column: a half section of the
// haunch, above the column when it has haunches on both flanges and in any case hanging below it.
void corner_haunches(const Member &m, const Place &p, double depth) {
    const Anschluss_Side &sd = *m.sd;
    const double L = sd.haunch_length / m.cos_b, sin_v = std::sin(m.alpha_v);
    if (!corner_haunch_drawn(m)) return;
    Profile_Record t;
    Profile_Preset_Half_IPE200(&t);
    t.origin = PROFILE_ORIGIN_PARAMETRIC;
    t.h = L;
    t.t_w = sd.haunch_web_thickness;
    t.b_o = t.b_u = sd.haunch_flange_width;
    t.t_o = t.t_u = sd.haunch_flange_thickness / (sin_v * m.cos_b);
    t.rolled = sd.haunch_rolled;
    t.r_top = t.r_bottom = sd.haunch_root_radius;
    t.a_top = t.a_bottom = sd.haunch_weld;
    Profile_Build(&t, nullptr, 0, "");
    if (sd.haunch_both_flanges) section(&t, p.x_c, p.y_t - L, p.s, 0);
    section(&t, p.x_c, p.y_t + depth + L, p.s, 1);
}

// The ribs of the frame corners above and below the column section.
void corner_ribs(const Member &m, const Place &p, double depth) {
    const Anschluss_Side &sd = *m.sd;
    if (!sd.rib) return;
    int slot, fill;
    ConnDraw_Pair(3, &slot, &fill);
    const double t_R = sd.rib_plate.t, h_R = sd.rib_plate.l;
    if (sd.rib_position != 2) Sketch_Rectangle(p.x_c - t_R / 2, p.y_t - h_R, p.x_c + t_R / 2, p.y_t, slot, fill, 2, 0);
    if (sd.rib_position != 1)
        Sketch_Rectangle(p.x_c - t_R / 2, p.y_t + depth, p.x_c + t_R / 2, p.y_t + depth + h_R, slot, fill, 2, 0);
    Gfx_Select_Plot_Colour(0);
}

// Drawing A: the end plate in front view with its bolts; in the detail mode with its chains, the
// row numbers for both load directions and, for the frame corners, the column and its node.
bool drawing_a(const Member &m, FILE *list, double scale, const Place *in_view, double *r) {
    const Anschluss_Side &sd = *m.sd;
    Profile_Record Q;
    if (m.corner) {
        Profile_Copy(&m.g->column.section, &Q);
        if (sd.inclined) Q.h /= m.cos_b, Q.t_o /= m.cos_b, Q.t_u /= m.cos_b;
    } else {
        Profile_Copy(&sd.beam, &Q);
    }
    const double W = std::max({Q.b_u, Q.b_o, m.b_p}), H = detail_height(m, Q.h);
    Place p;
    ConnDraw_Detail d{};
    if (in_view) {
        p = *in_view;
    } else {
        // The row numbers beside the plate count from the tension flange: a caption says which
        // side counts for which load direction.
        Graphic_Caption_Set rows{};
        if (m.n > 0) {
            std::snprintf(rows.text[3], sizeof rows.text[3], "Reihen links: oben Zug");
            std::snprintf(rows.text[4], sizeof rows.text[4], "Reihen rechts: unten Zug");
        }
        if (!open_detail(&d, m, list, W, H, scale, true, *r, m.n > 0 ? &rows : nullptr)) return false;
        p = detail_place(m, W);
        p.s = d.s;
        *r += W / d.s + 2.4;
        const double s = d.s, x_l = p.x_c - m.b_p / 2;
        // across: e2, (w), g, (w), e2 and the plate's width one row lower
        double x = x_l;
        const double steps[5] = {sd.edge_side, m.w, m.gauge, m.w, sd.edge_side};
        for (int k = 0; k < 5; ++k) {
            if ((k == 1 || k == 3) && m.w < 0.001) continue;
            dim(x + steps[k], H + 0.6 * s, x, H + 0.6 * s, k == 0 ? 2 : k == 4 ? -2 : 0);
            x += steps[k];
        }
        dim(x_l + m.b_p, H + 1.2 * s, x_l, H + 1.2 * s, 0);
        // down: to the first row, the spacings, from the last row to the lower edge; the length
        const double x_v = W + 0.6 * s;
        if (m.n > 0) {
            dim(x_v, p.y_p, x_v, row_y(m, p, 0), -2);
            for (int k = 0; k + 1 < m.n; ++k) dim(x_v, row_y(m, p, k), x_v, row_y(m, p, k + 1), 0);
            dim(x_v, row_y(m, p, m.n - 1), x_v, p.y_p + m.h_p, 2);
        }
        dim(x_v + 0.6 * s, p.y_p, x_v + 0.6 * s, p.y_p + m.h_p, -2);
    }
    if (m.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(3);
    plate_element(m, p);
    backing_element(m, p);
    if (m.corner) {
        if (m.haunch) corner_haunches(m, p, Q.h);
        else corner_ribs(m, p, Q.h);
    }
    if (m.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    bolts(m, p);
    if (!in_view) {
        const double s = p.s, x_l = p.x_c - m.b_p / 2, x_r = p.x_c + m.b_p / 2;
        if (m.plot_file) Plot_Set_Layer(4), Plot_Set_Pen(1);
        Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
        for (int k = 0; k < m.n; ++k) {
            const double y = row_y(m, p, k);
            Gfx_Select_Plot_Colour(6);
            Plot_Text_Printf(x_l - 0.15 * s, y, 4, 4, "%d", k + 1);
            Gfx_Select_Plot_Colour(4);
            Plot_Text_Printf(x_r + 0.15 * s, y, 4, 4, "%d", m.n - k);
        }
        Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 10);
        Gfx_Select_Plot_Colour(6);
        Plot_Text_Printf(x_l - 0.15 * s, p.y_p - 0.05 * s, 2, 3, "oben Zug");
        Gfx_Select_Plot_Colour(4);
        Plot_Text_Printf(x_r + 0.15 * s, p.y_p + m.h_p + 0.05 * s, 0, 1, "unten Zug");
        Gfx_Select_Plot_Colour(0);
        if (m.corner) {
            section(&Q, p.x_c, p.y_t, s, 0);
            if (m.plot_file) Plot_Set_Layer(3), Plot_Set_Pen(6);
            Plot_Set_Fill(64);
            Gfx_Select_Plot_Colour(0);
            Plot_Filled_Circle(p.x_c, p.y_t, 0.1 * s);
            Plot_Arc(p.x_c, p.y_t, 0.1 * s, 0.0, 360.0);
        }
        ConnDraw_Detail_End(&d);
    }
    return true;
}

// Width row of a flange of width b against the plate (the flange alone where there is none).
void width_row(const Member &m, const Place &p, double b, double y) {
    const double x_c = p.x_c, x_l = x_c - m.b_p / 2, x_r = x_c + m.b_p / 2;
    const bool plate = m.b_p >= 0.001;
    if (plate && b + 0.1 < m.b_p) {
        dim(x_c - b / 2, y, x_l, y, 2);
        dim(x_r, y, x_c + b / 2, y, -2);
        dim(x_c + b / 2, y, x_c - b / 2, y, 0);
    } else if (plate && b > m.b_p + 0.1) {
        dim(x_l, y, x_c - b / 2, y, 2);
        dim(x_c + b / 2, y, x_r, y, -2);
        dim(x_r, y, x_l, y, 0);
    } else {
        dim(x_c + b / 2, y, x_c - b / 2, y, 0);
    }
}

void seam(double x1, double y1, double x2, double y2) { ConnDraw_Seam(x1, y1, x2, y2); }

void weld_mark(double x, double y, double a, int orientation, double s) {
    Sketch_Weld_Mark(x, y, a, orientation, s, -1, 1, 0);
}

// The seams of the face on the section of drawing B or T (own: T's own roots and web marks).
void face_seams(const Member &m, const Place &p, bool own) {
    const Anschluss_Side &sd = *m.sd;
    const Anschluss_Geometry &g = *m.g;
    if (m.type != ANSCHLUSS_WELDED && m.type != ANSCHLUSS_END_PLATE) return;
    const Profile_Record &B = sd.beam, &S = m.S;
    const bool welded = m.type == ANSCHLUSS_WELDED;
    const bool haunch = m.haunch && !m.k3s2, top_haunch = haunch && sd.haunch_both_flanges;
    const double s = p.s, x_c = p.x_c, y_t = p.y_t, h = S.h;
    const double gamma = m.k2s3 ? kColumnAngle : 0.0;
    const double e1 = sd.column_end_distance;
    const double t_R = sd.rib ? sd.rib_plate.t : 0.0;
    const double r_v = sd.haunch_rolled ? sd.haunch_root_radius : kSqrt2 * sd.haunch_weld;
    // seam lengths where none is stored: the flange, limited by what it is welded to
    double b_o = S.b_o, b_u = S.b_u;
    if (haunch) {
        b_u = sd.haunch_flange_width;
        if (top_haunch) b_o = sd.haunch_flange_width;
    }
    double limit = -1;
    if (m.type == ANSCHLUSS_END_PLATE) limit = m.b_p;
    else if (g.kind == ANSCHLUSS_KIND_SPLICE) limit = m.intermediate ? g.intermediate_plate.b : -1;
    else if (haunch && !B.rolled) limit = m.intermediate ? g.intermediate_plate.b : -1;
    else limit = m.b_c;
    if (limit >= 0) b_o = std::min(b_o, limit), b_u = std::min(b_u, limit);
    const Profile_Record &R = own ? S : B;
    const double rho_o = R.rolled ? R.r_top : kSqrt2 * R.a_top, rho_u = R.rolled ? R.r_bottom : kSqrt2 * R.a_bottom;

    const double a_1 = sd.weld_top.a;
    if (a_1 > 0.1 && (top_haunch ? a_1 <= sd.haunch_flange_thickness - 0.001 : a_1 <= B.t_o - 0.001)) {
        const double l = sd.weld_top.l >= 0.001 ? sd.weld_top.l : b_o;
        const double rho = top_haunch ? r_v : rho_o, t = top_haunch ? sd.haunch_web_thickness : S.t_w;
        const double t_f = top_haunch ? sd.haunch_flange_thickness / std::cos(m.alpha_v) : S.t_o;
        const double beta = top_haunch ? -m.alpha_v : m.alpha_b;
        const double phi = m.k2s3 ? kPi - m.alpha_b - gamma : kPi / 2 - beta;
        const double D = a_1 / std::cos(phi / 2);
        bool outside;
        if (top_haunch && m.alpha_v > 0.1 * kPi) outside = false;
        else if (welded)
            outside = !m.k2s1 && (m.k2s3 || e1 <= 0.1 || D <= e1 + 0.001) && (!m.intermediate || D <= m.u_o + 0.001);
        else
            outside = D <= m.u_o + 0.001;
        if (outside) {
            seam(x_c - l / 2, y_t - D, x_c + l / 2, y_t);
            weld_mark(x_c + t_R, y_t - D, a_1, 0, s);
        }
        const double phi_i = m.k2s3 ? m.alpha_b + gamma : beta + kPi / 2;
        const double Di = a_1 / std::cos(phi_i / 2);
        if (welded || m.u_o > -t_f) {
            const double x_L = x_c - rho - t / 2, x_R = x_c + rho + t / 2;
            if (x_c - l / 2 < x_L) {
                seam(x_c - l / 2, y_t + t_f, x_L, y_t + t_f + Di);
                weld_mark((x_c + x_L - l / 2) / 2, y_t + t_f + Di, a_1, 2, s);
            }
            if (x_R < x_c + l / 2) {
                seam(x_R, y_t + t_f, x_c + l / 2, y_t + t_f + Di);
                weld_mark((x_c + x_R + l / 2) / 2, y_t + t_f + Di, a_1, 3, s);
            }
        }
    }

    const double a_3 = sd.weld_bottom.a;
    if (a_3 > 0.1 && (haunch ? a_3 <= sd.haunch_flange_thickness - 0.001 : a_3 <= B.t_u - 0.001)) {
        const double l = sd.weld_bottom.l >= 0.001 ? sd.weld_bottom.l : b_u;
        const double rho = haunch ? r_v : rho_u, t = haunch ? sd.haunch_web_thickness : S.t_w, t_f = S.t_u;
        const double phi = m.k2s3 ? m.alpha_b + gamma : haunch ? m.alpha_v + kPi / 2 : m.alpha_b + kPi / 2;
        const double D3 = a_3 / std::cos(phi / 2);
        bool outside;
        if (haunch && m.alpha_v > 0.1 * kPi) outside = false;
        else if (welded) outside = !m.k2s1 && (!m.intermediate || D3 <= m.u_u + 0.001);
        else outside = D3 <= m.u_u + 0.001;
        if (outside) {
            seam(x_c - l / 2, y_t + h, x_c + l / 2, y_t + h + D3);
            weld_mark(x_c + t_R, y_t + h + D3, a_3, 3, s);
        }
        const double Di = a_3 / std::cos((kPi - phi) / 2), y_u = y_t + h - t_f;
        if (welded || m.u_u > -t_f) {
            const double x_L = x_c - rho - t / 2, x_R = x_c + rho + t / 2;
            if (x_c - l / 2 < x_L) {
                seam(x_c - l / 2, y_u - Di, x_L, y_u);
                weld_mark((x_c + x_L - l / 2) / 2, y_u - Di, a_3, 1, s);
            }
            if (x_R < x_c + l / 2) {
                seam(x_R, y_u - Di, x_c + l / 2, y_u);
                weld_mark((x_c + x_R + l / 2) / 2, y_u - Di, a_3, 0, s);
            }
        }
    }

    const double a_2 = sd.weld_web.a, t_w = S.t_w, ww = kSqrt2 * a_2;
    const double t_w_limit = own ? S.t_w : B.t_w;
    if (!(a_2 > 0.1 && a_2 <= t_w_limit - 0.001)) return;
    if (haunch && B.rolled) {
        // the beam's own web over its depth along the face, then the web of the haunch below it
        double D_B = ConnGeo_Inclined_Profile_Depth(&sd);
        if (D_B <= 0) D_B = B.h / m.cos_b;
        const double h_v = top_haunch ? std::fabs(ConnGeo_Haunch_Height(sd.haunch_length, m.alpha_b / kDeg,
                                                                        sd.haunch_angle, nullptr))
                                      : 0.0;
        double t_fu = B.t_u / m.cos_b, r_u = rho_u;
        double reach = D_B;
        if (m.type == ANSCHLUSS_END_PLATE && D_B > m.h_p - m.u_o + 0.1) reach = m.h_p - m.u_o, t_fu = 0, r_u = 0;
        const double top = y_t + h_v + S.t_o + rho_o, bottom = y_t + h_v + reach - t_fu - r_u;
        const double mid = (top + bottom) / 2, len = sd.weld_web.l >= 0.001 ? sd.weld_web.l : bottom - top;
        if (len > 0) {
            seam(x_c - t_w / 2 - ww, mid - len / 2, x_c - t_w / 2, mid + len / 2);
            seam(x_c + t_w / 2, mid - len / 2, x_c + t_w / 2 + ww, mid + len / 2);
            weld_mark(x_c - t_w / 2 - ww, mid, a_2, 2, s);
            weld_mark(x_c + t_w / 2 + ww, mid, a_2, 3, s);
        }
        const double t_wv = sd.haunch_web_thickness;
        if (a_2 <= t_wv - 0.001) {
            const double y1 = y_t + h_v + D_B, y2 = y_t + h - S.t_u - r_v;
            if (y2 > y1) {
                seam(x_c - t_wv / 2 - ww, y1, x_c - t_wv / 2, y2);
                seam(x_c + t_wv / 2, y1, x_c + t_wv / 2 + ww, y2);
                weld_mark(x_c - t_wv / 2 - ww, (y1 + y2) / 2, a_2, 1, s);
                weld_mark(x_c + t_wv / 2 + ww, (y1 + y2) / 2, a_2, 0, s);
            }
        }
        return;
    }
    double r_o = rho_o, r_u = rho_u, t_fo = S.t_o, t_fu = S.t_u, hh = h;
    if (m.type == ANSCHLUSS_END_PLATE && m.h_p - m.u_o + 0.1 < h) hh = m.h_p - m.u_o, r_u = t_fu = 0;
    if (top_haunch) {
        t_fo = sd.haunch_flange_thickness / std::cos(m.alpha_v), r_o = kSqrt2 * sd.haunch_weld;
        hh = h + std::fabs(ConnGeo_Haunch_Height(sd.haunch_length, m.alpha_b / kDeg, sd.haunch_angle, nullptr));
    }
    const double len = sd.weld_web.l >= 0.001 ? sd.weld_web.l : hh - (r_o + t_fo + r_u + t_fu);
    const double y_m = y_t + t_fo + (hh + r_o - t_fu - t_fo - r_u) / 2;
    if (len <= 0) return;
    seam(x_c - t_w / 2 - ww, y_m - len / 2, x_c - t_w / 2, y_m + len / 2);
    seam(x_c + t_w / 2, y_m - len / 2, x_c + t_w / 2 + ww, y_m + len / 2);
    if (own) {
        weld_mark(x_c - t_w / 2 - ww, y_m, a_2, 1, s);
        weld_mark(x_c + t_w / 2 + ww, y_m, a_2, 0, s);
    } else {
        Sketch_Weld_Mark_Open(x_c + t_w / 2 + ww, y_m, a_2, 0, s, -1, 1, 0);
    }
}

// The triangular ribs on the section of drawing B: their fillets, seams and plates.
void ribs(const Member &m, const Place &p) {
    const Anschluss_Side &sd = *m.sd;
    if (!sd.rib) return;
    const double t_R = sd.rib_plate.t, h_R = sd.rib_plate.l, a_R = sd.rib_weld, w = kSqrt2 * a_R, s = p.s;
    int slot, fill;
    ConnDraw_Pair(3, &slot, &fill);
    for (int top = 1; top >= 0; --top) {
        if (top ? sd.rib_position == 2 : sd.rib_position == 1) continue;
        const double y_f = top ? p.y_t : p.y_t + m.S.h, dir = top ? -1.0 : 1.0;
        const double a = top ? sd.weld_top.a : sd.weld_bottom.a, t_f = top ? sd.beam.t_o : sd.beam.t_u;
        const double c = sd.rib_recess >= 0.1 ? sd.rib_recess : a <= t_f - 0.001 ? 1.5 * kSqrt2 * a : 0.0;
        if (a_R > 0.1 && a_R <= t_R - 0.001) {
            Sketch_Fillet_Quadrant(p.x_c - t_R / 2, y_f, w, top ? 1 : 2, 2, 1, 0);
            Sketch_Fillet_Quadrant(p.x_c + t_R / 2, y_f, w, top ? 0 : 3, 2, 1, 0);
            Sketch_Weld_Mark_Open(p.x_c - t_R / 2 - 0.7 * a_R, y_f + dir * 0.7 * a_R, a_R, top ? 1 : 2, s, -1, 1, 0);
            seam(p.x_c - t_R / 2 - w, y_f + dir * c, p.x_c - t_R / 2, y_f + dir * h_R);
            seam(p.x_c + t_R / 2, y_f + dir * c, p.x_c + t_R / 2 + w, y_f + dir * h_R);
            Sketch_Weld_Mark_Open(p.x_c - t_R / 2 - w, y_f + dir * (c + h_R) / 2, a_R, top ? 1 : 2, s, -1, 1, 0);
        }
        Sketch_Rectangle(p.x_c - t_R / 2, y_f, p.x_c + t_R / 2, y_f + dir * h_R, slot, fill, 2, 0);
    }
    Gfx_Select_Plot_Colour(0);
}

// The haunch below the beam as a hanging T of its own, with the beam drawn above it.
void beam_with_haunch(const Member &m, const Place &p) {
    const Anschluss_Side &sd = *m.sd;
    Profile_Record B;
    Profile_Copy(&sd.beam, &B);
    if (sd.inclined) B.h /= m.cos_b, B.t_o /= m.cos_b, B.t_u /= m.cos_b, B.origin = PROFILE_ORIGIN_PARAMETRIC;
    const double h_v = std::fabs(ConnGeo_Haunch_Height(sd.haunch_length, m.alpha_b / kDeg, sd.haunch_angle, nullptr));
    section(&B, p.x_c, p.y_t + (sd.haunch_both_flanges ? h_v : 0.0), p.s, 0);
    Profile_Record t;
    Profile_Clear(&t);
    t.origin = PROFILE_ORIGIN_PARAMETRIC;
    t.type = 11;
    t.h = h_v;
    t.t_w = sd.haunch_web_thickness;
    t.b_o = t.b_u = sd.haunch_flange_width;
    t.t_o = t.t_u = sd.haunch_flange_thickness / std::cos(m.alpha_v);
    t.rolled = sd.haunch_rolled;
    t.r_top = t.r_bottom = sd.haunch_root_radius;
    t.a_top = t.a_bottom = sd.haunch_weld;
    Profile_Build(&t, nullptr, 0, "");
    if (h_v > 0.1) section(&t, p.x_c, p.y_t + m.S.h, p.s, 1);
}

bool drawing_b(const Member &m, FILE *list, double scale, const Place *in_view, double *r, bool first) {
    const Profile_Record &S = m.S;
    const Anschluss_Side &sd = *m.sd;
    const double W = std::max({S.b_u, S.b_o, m.b_p}), H = detail_height(m, S.h);
    Place p;
    ConnDraw_Detail d{};
    const bool rolled_haunch = m.haunch && !m.k3s2 && sd.beam.rolled;
    if (in_view) {
        p = *in_view;
    } else {
        const bool k2s3_heading = m.k2s3 && m.intermediate;
        if (k2s3_heading) {
            const double s0 = ConnDraw_Detail_Scale(scale, W, H, CONNDRAW_BOX_MEMBER);
            if (W < 1.0 || H < 1.0 || s0 < 0.001) return false;
            OLI_reserveSpaceCM(list, static_cast<float>(H / s0 + 3.0));
            OList_Printf(list, "%sDetails\n", Rec_Line_Prefix);
            OList_End_Paragraph(list);
            OLI_storeYPosition(list, 1);
            if (!ConnDraw_Detail_Begin(&d, list, W, H, s0, CONNDRAW_BOX_MEMBER, m.fill_colour, m.fill_code, 0, m.g,
                                       m.side, CONNDRAW_DETAIL_PLAIN, 0.0))
                return false;
        } else if (!open_detail(&d, m, list, W, H, scale, false, first ? 0.0 : *r)) {
            return false;
        }
        p = detail_place(m, W);
        p.s = d.s;
        const double s = d.s;
        if (m.k2s3) Plot_Text_Printf(p.x_c, -0.4 * s, 4, 1, "%s", "Träger"_cp);
        double y = H + 0.6 * s;
        if (std::fabs(S.b_o - S.b_u) > 0.1) width_row(m, p, S.b_o, y), y += 0.6 * s;
        width_row(m, p, S.b_u, y);
        double x_v = W + 0.6 * s;
        const double h_R = sd.rib_plate.l;
        if (rolled_haunch) {
            double D_B = ConnGeo_Inclined_Profile_Depth(&sd);
            if (D_B <= 0) D_B = sd.beam.h / m.cos_b;
            dim(x_v, p.y_t, x_v, p.y_t + D_B, -2);
            dim(x_v, p.y_t + D_B, x_v, p.y_t + S.h, 2);
            x_v += 0.6 * s;
        } else if (sd.rib) {
            if (sd.rib_position != 2) dim(x_v, p.y_t - h_R, x_v, p.y_t, -2);
            if (sd.rib_position != 1) dim(x_v, p.y_t + S.h, x_v, p.y_t + S.h + h_R, -2);
            x_v += 0.6 * s;
        }
        if (m.u_o > 0.1) dim(x_v, p.y_p, x_v, p.y_t, -2);
        dim(x_v, p.y_t, x_v, p.y_t + S.h, 0);
        if (m.u_u > 0.1) dim(x_v, p.y_t + S.h, x_v, p.y_p + m.h_p, 2);
        *r += W / s + 2.4;
    }
    plate_element(m, p);
    backing_element(m, p);
    face_seams(m, p, false);
    ribs(m, p);
    if (rolled_haunch) beam_with_haunch(m, p);
    else section(&S, p.x_c, p.y_t, p.s, 0);
    if (!in_view) ConnDraw_Detail_End(&d);
    return true;
}

bool drawing_t(const Member &m, FILE *list, double scale, double *r, bool first) {
    const Profile_Record &S = m.S;
    const double W = std::max({S.b_u, S.b_o, m.b_p}), H = detail_height(m, S.h);
    ConnDraw_Detail d{};
    if (!open_detail(&d, m, list, W, H, scale, false, first ? 0.0 : *r)) return false;
    Place p = detail_place(m, W);
    p.s = d.s;
    const double s = d.s;
    double y = H + 0.6 * s;
    if (std::fabs(S.b_o - S.b_u) > 0.1) dim(p.x_c + S.b_o / 2, y, p.x_c - S.b_o / 2, y, 0), y += 0.6 * s;
    dim(p.x_c + S.b_u / 2, y, p.x_c - S.b_u / 2, y, 0);
    const double x_v = W + 0.6 * s;
    dim(x_v, p.y_t, x_v, p.y_t + S.t_o, -2);
    dim(x_v, p.y_t + S.t_o, x_v, p.y_t + S.h - S.t_u, 0);
    dim(x_v, p.y_t + S.h - S.t_u, x_v, p.y_t + S.h, 2);
    if (m.u_o > 0.1) dim(x_v + 0.6 * s, p.y_p, x_v + 0.6 * s, p.y_t, -2);
    dim(x_v + 0.6 * s, p.y_t, x_v + 0.6 * s, p.y_t + S.h, 0);
    if (m.u_u > 0.1) dim(x_v + 0.6 * s, p.y_t + S.h, x_v + 0.6 * s, p.y_p + m.h_p, 2);
    *r += W / s + 2.4;
    plate_element(m, p);
    backing_element(m, p);
    face_seams(m, p, true);
    section(&S, p.x_c, p.y_t, s, 0);
    dim(p.x_c + S.t_w / 2, p.y_t + 0.75 * S.h, p.x_c - S.t_w / 2, p.y_t + 0.75 * S.h, -2);
    ConnDraw_Detail_End(&d);
    return true;
}

// A pair of web seams sqrt 2 a wide against the web faces x_c -/+ t/2 over the clear span y1..y2,
// or the stored length centred on it; one open mark at the right seam's outer edge.
void web_seam_pair(const Place &p, double t, double a, double l, double y1, double y2) {
    const double ww = kSqrt2 * a, mid = (y1 + y2) / 2, len = l >= 0.001 ? l : y2 - y1;
    if (len <= 0 || y2 <= y1) return;
    seam(p.x_c - t / 2 - ww, mid - len / 2, p.x_c - t / 2, mid + len / 2);
    seam(p.x_c + t / 2, mid - len / 2, p.x_c + t / 2 + ww, mid + len / 2);
    Sketch_Weld_Mark_Open(p.x_c + t / 2 + ww, mid, a, 0, p.s, -1, 1, 0);
}

// The seams of the T-connection of sub-kind 2 with its haunches (drawing D): the flange seams lie
// on the inner faces of the haunches' flanges, the upper haunch above the column section (haunch
// on both flanges) and the lower one hanging below it, each from the seam's end to the haunch
// web's root; a welded haunch shows its web-to-flange fillets there. The web seams run along both
// haunch webs, between the flange's root and the column section, and along the column's web.
void haunch_seams(const Member &m, const Place &p, const Profile_Record &Q, double rho_o, double rho_u) {
    const Anschluss_Side &sd = *m.sd;
    const double s = p.s, x_c = p.x_c, y_t = p.y_t;
    const double L = sd.haunch_length / m.cos_b, t_fv = sd.haunch_flange_thickness;
    const double t_f = t_fv / (std::sin(m.alpha_v) * m.cos_b), t_wv = sd.haunch_web_thickness;
    const double rho_v = sd.haunch_rolled ? sd.haunch_root_radius : kSqrt2 * sd.haunch_weld;
    const bool upper = sd.haunch_both_flanges != 0;
    const double y_upper = y_t - L + t_f, y_lower = y_t + Q.h + L - t_f;  // the flanges' inner faces
    // top: seams under the upper haunch's flange; bottom: above the lower one's
    for (int top = 1; top >= 0; --top) {
        if (top && !upper) continue;
        const Weld_Record &wd = top ? sd.weld_top : sd.weld_bottom;
        const double a = wd.a;
        if (a <= 0.1 || a > t_fv - 0.001) continue;
        const double l = wd.l >= 0.001 ? wd.l : sd.haunch_flange_width, D = a / std::cos(m.alpha_v / 2);
        const double y_f = top ? y_upper : y_lower, y_s = top ? y_f + D : y_f - D;
        const double xL = x_c - t_wv / 2 - rho_v, xR = x_c + t_wv / 2 + rho_v;
        if (x_c - l / 2 < xL) {
            seam(x_c - l / 2, std::min(y_f, y_s), xL, std::max(y_f, y_s));
            weld_mark((x_c - l / 2 + xL) / 2, y_s, a, top ? 2 : 1, s);
        }
        if (xR < x_c + l / 2) {
            seam(xR, std::min(y_f, y_s), x_c + l / 2, std::max(y_f, y_s));
            weld_mark((xR + x_c + l / 2) / 2, y_s, a, top ? 3 : 0, s);
        }
    }
    if (!sd.haunch_rolled && sd.haunch_weld > 0.1) {
        const double w = kSqrt2 * sd.haunch_weld;
        if (upper) {
            Sketch_Fillet_Quadrant(x_c - t_wv / 2, y_upper, w, 2, 2, 1, 0);
            Sketch_Fillet_Quadrant(x_c + t_wv / 2, y_upper, w, 3, 2, 1, 0);
        }
        Sketch_Fillet_Quadrant(x_c - t_wv / 2, y_lower, w, 1, 2, 1, 0);
        Sketch_Fillet_Quadrant(x_c + t_wv / 2, y_lower, w, 0, 2, 1, 0);
        Gfx_Select_Plot_Colour(0);
    }
    const double a_2 = sd.weld_web.a, l_2 = sd.weld_web.l;
    if (a_2 <= 0.001) return;
    if (a_2 <= t_wv - 0.001) {
        if (upper) web_seam_pair(p, t_wv, a_2, l_2, y_upper + rho_v, y_t);
        web_seam_pair(p, t_wv, a_2, l_2, y_t + Q.h, y_lower - rho_v);
    }
    web_seam_pair(p, Q.t_w, a_2, l_2, y_t + Q.t_o + rho_o, y_t + Q.h - Q.t_u - rho_u);
}

// The seams of drawing D on the column section Q: its flanges and web welded to the plate or the
// beam, the top seam above the flange or flush with it as the column's end and the plate allow.
void column_seams(const Member &m, const Place &p, const Profile_Record &Q) {
    const Anschluss_Side &sd = *m.sd;
    const Anschluss_Geometry &g = *m.g;
    if (m.type != ANSCHLUSS_WELDED && m.type != ANSCHLUSS_END_PLATE) return;
    const bool welded = m.type == ANSCHLUSS_WELDED, haunch = m.haunch && !m.k3s2;
    const double s = p.s, x_c = p.x_c, y_t = p.y_t;
    double b_o, b_u;
    if (!welded || m.intermediate) b_o = std::min(Q.b_o, m.b_p), b_u = std::min(Q.b_u, m.b_p);
    else if (g.kind == ANSCHLUSS_KIND_SPLICE) b_o = b_u = 0.0;
    else b_o = std::min(Q.b_o, sd.beam.b_u), b_u = std::min(Q.b_u, sd.beam.b_u);
    const double rho_o = Q.rolled ? Q.r_top : kSqrt2 * Q.a_top, rho_u = Q.rolled ? Q.r_bottom : kSqrt2 * Q.a_bottom;
    const double L_v = haunch ? sd.haunch_length / m.cos_b : 0.0;
    const double y_b = y_t + Q.h + L_v;
    // the T-connection's haunches take the flange seams off the column's flanges
    const bool k3s2_haunch = m.k3s2 && corner_haunch_drawn(m);
    const bool upper_haunch = k3s2_haunch && sd.haunch_both_flanges;
    if (k3s2_haunch) haunch_seams(m, p, Q, rho_o, rho_u);

    const double a_1 = sd.weld_top.a;
    if (a_1 > 0.1 && !upper_haunch) {
        const double l = sd.weld_top.l >= 0.001 ? sd.weld_top.l : b_o;
        const double D = a_1 / std::cos((kPi / 2 - m.alpha_b) / 2);
        const double E = sd.column_end_distance;
        const bool fits = D <= m.u_o + 0.001, F = a_1 - 0.001 < m.u_o;
        // the form of the outside seam: 0 none, 1 above the flange, 2 flush with it; flush_rule:
        // the rule reached the flush form (the inside seams then take the throat's depth)
        int form = 0;
        bool flush_rule = false;
        if (!welded || (m.k2s3 && m.intermediate)) {
            if (fits) form = 1;
            else flush_rule = true, form = F ? 2 : 0;
        } else if (m.k2s3) {
            form = 0;
        } else if (m.intermediate) {
            if (fits && !(E > 0.1 && D > E + 0.001)) form = 1;
            else flush_rule = true, form = (E < 0.001 || E > a_1 - 0.001 || F) ? 2 : 0;
        } else if (E < 0.001 || E > D - 0.001) {
            form = 1;
        } else if (E > 0.1) {
            flush_rule = true, form = E > a_1 - 0.001 ? 2 : 0;
        }
        if (form == 1) {
            Sketch_Rectangle(x_c - l / 2, y_t - D, x_c + l / 2, y_t, 2, 59, 1, 0);
            weld_mark(x_c + 0.2 * l, y_t - D, a_1, 0, s);
        } else if (form == 2) {
            Sketch_Rectangle(x_c - l / 2, y_t, x_c + l / 2, y_t + a_1, 2, 59, 1, 0);
            weld_mark(x_c + 0.2 * l, y_t, a_1, 0, s);
        }
        const double depth = flush_rule ? a_1 : D, y1 = y_t + Q.t_o;
        if (m.u_o > -Q.t_o) {
            const double xL = x_c - Q.t_w / 2 - rho_o, xR = x_c + Q.t_w / 2 + rho_o;
            if (xL > x_c - l / 2) {
                seam(x_c - l / 2, y1, xL, y1 + depth);
                weld_mark((x_c - l / 2 + xL) / 2, y1 + depth, a_1, 2, s);
            }
            if (xR < x_c + l / 2) {
                seam(xR, y1, x_c + l / 2, y1 + depth);
                weld_mark((xR + x_c + l / 2) / 2, y1 + depth, a_1, 3, s);
            }
        }
    }

    const double a_3 = sd.weld_bottom.a;
    if (a_3 > 0.1 && !k3s2_haunch) {
        double l, rho, t, t_f, phi;
        if (haunch) {
            l = sd.weld_bottom.l >= 0.001 ? sd.weld_bottom.l : sd.haunch_flange_width;
            rho = sd.haunch_rolled ? sd.haunch_root_radius : kSqrt2 * sd.haunch_weld;
            t = sd.haunch_web_thickness;
            const double sin_v = std::sin(m.alpha_v);
            t_f = std::fabs(sin_v) > 1e-6 ? sd.haunch_flange_thickness / (sin_v * m.cos_b) : sd.haunch_flange_thickness;
            phi = m.alpha_v + kPi / 2;
        } else {
            l = sd.weld_bottom.l >= 0.001 ? sd.weld_bottom.l : b_u;
            rho = rho_u, t = Q.t_w, t_f = Q.t_u, phi = m.alpha_b + kPi / 2;
        }
        const double D3 = a_3 / std::cos(phi / 2);
        const bool outside = !(haunch && m.alpha_v > 0.1 * kPi) &&
                             ((welded && !m.intermediate) || D3 <= m.u_u + 0.001);
        if (outside) {
            seam(x_c - l / 2, y_b, x_c + l / 2, y_b + D3);
            weld_mark(x_c, y_b + D3, a_3, 2, s);
        }
        const double Di = a_3 / std::cos((kPi - phi) / 2), y_u = y_b - t_f;
        if (welded || m.u_u > -t_f) {
            const double xL = x_c - rho - t / 2, xR = x_c + rho + t / 2;
            if (xL > x_c - l / 2) {
                seam(x_c - l / 2, y_u - Di, xL, y_u);
                weld_mark(x_c - l / 2, y_u - Di, a_3, 1, s);
            }
            if (xR < x_c + l / 2) {
                seam(xR, y_u - Di, x_c + l / 2, y_u);
                weld_mark(x_c + l / 2, y_u - Di, a_3, 0, s);
            }
        }
    }

    const double a_2 = sd.weld_web.a;
    if (a_2 > 0.001 && !k3s2_haunch) {
        double hh = Q.h, t_fu = Q.t_u, r_u = rho_u;
        if (!welded && m.h_p - m.u_o + 0.1 < Q.h) hh = m.h_p - m.u_o, t_fu = 0, r_u = 0;
        const double clear = hh - Q.t_o - t_fu - rho_o - r_u;
        const double len = sd.weld_web.l >= 0.001 ? sd.weld_web.l : clear;
        const double y_m = y_t + Q.t_o + (hh - Q.t_o - t_fu + rho_o - r_u) / 2, ww = kSqrt2 * a_2;
        if (len > 0) {
            seam(x_c - Q.t_w / 2 - ww, y_m - len / 2, x_c - Q.t_w / 2, y_m + len / 2);
            seam(x_c + Q.t_w / 2, y_m - len / 2, x_c + Q.t_w / 2 + ww, y_m + len / 2);
            weld_mark(x_c - Q.t_w / 2 - ww, y_m, a_2, 1, s);
            weld_mark(x_c + Q.t_w / 2 + ww, y_m, a_2, 0, s);
        }
    }
}

// Drawing D: the column's section at the face, with the plate and the column flanges' widths.
bool drawing_d(const Member &m, FILE *list, double scale, double *r, bool first) {
    const Anschluss_Geometry &g = *m.g;
    Member q = m;
    Profile_Record Q;
    Profile_Copy(&g.column.section, &Q);
    const double c = m.k2s3 ? std::cos(kColumnAngle) : m.cos_b;
    if ((m.k2s3 || m.sd->inclined) && std::fabs(c) > 1e-6) Q.h /= c, Q.t_o /= c, Q.t_u /= c;
    const double b_cu = Q.b_u, b_co = Q.b_o;
    const double W = std::max({b_cu, b_co, m.b_p}), H = detail_height(m, Q.h);
    ConnDraw_Detail d{};
    if (!open_detail(&d, m, list, W, H, scale, false, first ? 0.0 : *r)) return false;
    Place p = detail_place(q, W);
    p.s = d.s;
    const double s = d.s, x_c = p.x_c, x_l = x_c - m.b_p / 2, x_r = x_c + m.b_p / 2;
    *r += W / s + 2.4;
    if (m.k2s3) Plot_Text_Printf(x_c, -0.4 * s, 4, 1, "%s", "Stütze"_cp);
    double y = H + 0.6 * s;
    if (b_cu < m.b_p) dim(x_c - b_cu / 2, y, x_l, y, 2);
    dim(x_c + b_cu / 2, y, x_c - b_cu / 2, y, 0);
    if (b_cu < m.b_p) dim(x_r, y, x_c + b_cu / 2, y, -2);
    if (m.b_p > 0.001 && (std::fabs(m.b_p - b_cu) > 0.1 || std::fabs(m.b_p - b_co) > 0.1)) {
        y += 0.6 * s;
        if (std::fabs(b_cu - b_co) <= 0.1) {
            dim(x_r, y, x_l, y, 0);
        } else {
            dim(x_c - b_co / 2, y, x_l, y, 2);
            dim(x_c + b_co / 2, y, x_c - b_co / 2, y, 0);
            dim(x_r, y, x_c + b_co / 2, y, -2);
        }
    }
    const double x_v = W + 0.6 * s;
    double y_d = p.y_t + Q.h;
    if (m.u_o > 0.1) dim(x_v, p.y_p, x_v, p.y_t, -2);
    dim(x_v, p.y_t, x_v, y_d, 0);
    if (m.haunch && !m.k3s2) {
        const double L = m.sd->haunch_length / m.cos_b;
        dim(x_v, y_d, x_v, y_d + L, 0);
        y_d += L;
    }
    if (m.u_u > 0.1) dim(x_v, y_d, x_v, p.y_p + m.h_p, 2);
    if (m.h_p > 0.001) dim(x_v + 0.6 * s, p.y_p, x_v + 0.6 * s, p.y_p + m.h_p, 0);
    plate_element(m, p);
    column_seams(m, p, Q);
    if (m.haunch) corner_haunches(m, p, Q.h);
    else corner_ribs(m, p, Q.h);
    section(&Q, x_c, p.y_t, s, 0);
    ConnDraw_Detail_End(&d);
    return true;
}

} // namespace

void ConnDraw_End_Detail_Row(FILE *list) {
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(list, 4, 0.0f);
    OLI_setYPositionCM(list, 1, -0.5f);
}

void ConnDraw_Dimension(double x1, double y1, double x2, double y2, int side) {
    if (std::hypot(x2 - x1, y2 - y1) < 0.001) return;
    Plot_Dimension(x1, y1, x2, y2, 0.1, side);
}

void ConnDraw_Seam(double x1, double y1, double x2, double y2) {
    if (std::fabs(x2 - x1) < 1e-9 || std::fabs(y2 - y1) < 1e-9) return;
    Sketch_Rectangle(x1, y1, x2, y2, 2, 59, 1, 2);
}

void ConnDraw_Member_Section(const Profile_Record *p, double x, double y, double s, int mirror) {
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    int slot, fill;
    ConnDraw_Pair(1, &slot, &fill);
    rq.x = x, rq.y = y, rq.scale = s;
    rq.fill_colour = slot, rq.edge_colour = 0, rq.line_record = 2;
    rq.mirror_y = mirror;
    rq.section = p;
    Sketch_Section(&rq, Plot_State.stream, 0, 0, 0);
    Gfx_Select_Plot_Colour(0);
}

double ConnDraw_Member_Details(int fill_colour, int fill_code, const Anschluss_Geometry *g, double x0, double y0,
                               double scale, int side, FILE *list, int option, int plot_file) {
    if (!g || side < 0 || side > 1) return 0.0;
    ConnDraw_Refresh_Pairs();
    Member m = derive(*g, side, fill_colour, fill_code);
    m.plot_file = list ? 0 : plot_file;
    const bool a = (option & CONNDRAW_DETAIL_A) && m.type >= ANSCHLUSS_END_PLATE;
    const bool b = (option & CONNDRAW_DETAIL_B) != 0;
    const bool t = (option & CONNDRAW_DETAIL_T) && m.haunch && !m.k3s2 && m.sd->beam.rolled;
    const bool d = (option & CONNDRAW_DETAIL_D) != 0;
    if (!list) {
        if (scale < 0.001) return 0.0;
        const Place p = view_place(m, x0, y0, scale);
        if (a) drawing_a(m, nullptr, scale, &p, nullptr);
        if (b) drawing_b(m, nullptr, scale, &p, nullptr, true);
        if (m.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
        Gfx_Select_Plot_Colour(0);
        return 0.0;
    }
    OLI_storeYPosition(list, 1);
    double r = 0.0;
    bool first = true;
    bool ok = true;
    // A begins the row with its heading; a drawing without A before it begins the row without one
    if (a) ok = drawing_a(m, list, scale, nullptr, &r), first = false;
    if (ok && b) ok = drawing_b(m, list, scale, nullptr, &r, first), first = false;
    if (ok && t) ok = drawing_t(m, list, scale, &r, first), first = false;
    if (ok && d) ok = drawing_d(m, list, scale, &r, first);
    ConnDraw_End_Detail_Row(list);
    return r;
}
