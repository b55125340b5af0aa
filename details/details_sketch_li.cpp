// The load-introduction sketch of the detail report: scale and box rules, the graphic block and the
// optional plot file of the plan tool, the opening records and the scale label, then the girder
// section with its web and flange stiffeners, its main dimensions, the centroid marker, the
// girder's name and the fatigue points.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "details_checks.h"
#include "details_fatigue_record.h"
#include "details_sketch_li.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "main_names.h"
#include "num_round.h"
#include "olist_errlist.h"
#include "olist_para.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "plot_arcs.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_geometry.h"
#include "sketch_plot.h"
#include "sketch_section.h"
#include "str_rec.h"
#include "num_constants.h"

namespace {

// The height in cm up to which the box of a sketch grows where its notch points crowd.
constexpr double kCrowdedBoxHeight = 16.0;

enum { BLACK = 0, GREY = 2, RED = 4, FILL_BLUE = 5, BLUE = 6, GREEN = 10, BROWN = 13 };

bool i_type(int type) { return Profile_Type_Matches(PROFILE_I, type) != 0; }

bool introduction_valid(const Details_Girder_Model &m) { return Details_Sketch_Introduction_Valid(m); }

// One end of the transverse stiffener on the right face of the web: the cut at the web corner of an
// end that meets a flange (cope, chamfer or round over the rolled root), or a straight free end.
// Fills the points from the outer corner to the web face; dir +1 at the upper end, -1 at the lower.
void stiffener_end(const Details_Girder_Model &m, double x_w, double y, int dir, bool at_flange, double w_st,
                   double *xs, double *ys) {
    const Profile_Record &g = m.girder;
    xs[0] = x_w + w_st, ys[0] = y;
    if (!at_flange) {
        for (int i = 1; i < 6; ++i) xs[i] = x_w, ys[i] = y;
        return;
    }
    const double a = dir > 0 ? g.a_top : g.a_bottom, root = dir > 0 ? g.r_top : g.r_bottom;
    double c;
    if (m.r_c > 0.1) c = m.r_c;
    else if (!g.rolled) c = std::sqrt(2.0) * a;
    else c = root;
    xs[1] = x_w + c, ys[1] = y;
    xs[5] = x_w, ys[5] = y + dir * c;
    for (int i = 1; i <= 3; ++i) {
        const double th = i * kPi / 8;
        if (m.r_c > 0.1) {
            // Cope about the corner between web face and flange.
            xs[1 + i] = x_w + c * std::cos(th), ys[1 + i] = y + dir * c * std::sin(th);
        } else if (!g.rolled) {
            xs[1 + i] = i == 1 ? xs[1] : xs[5], ys[1 + i] = i == 1 ? ys[1] : ys[5];
        } else {
            // Round about the root fillet's centre.
            xs[1 + i] = x_w + c - c * std::sin(th), ys[1 + i] = y + dir * (c - c * std::cos(th));
        }
    }
}

// The transverse stiffener at the load introduction on both faces of the web with its welds; the
// weld marks on the right face only.
void draw_transverse_stiffener(const Details_Girder_Model &m, const Details_Sketch_Frame &f) {
    const Profile_Record &g = m.girder, &st = m.transverse_profile;
    if (!m.transverse || !i_type(g.type)) return;
    const double w_st = st.type == PROFILE_C || st.type == PROFILE_U ? st.b_o : st.h;
    const double b_st = st.b_o;
    const double xa = f.x_a, x_w = xa + g.t_w / 2, yt = f.y_t;
    double y_top = yt + g.t_o, y_bot = yt + g.h - g.t_u;
    bool top_at_flange = true, bottom_at_flange = true;
    if (!m.full_height) {
        if (!m.lower_flange) y_bot = y_top + b_st, bottom_at_flange = false;
        else y_top = y_bot - b_st, top_at_flange = false;
    }
    double xs[12], ys[12], ux[6], uy[6], lx[6], ly[6];
    stiffener_end(m, x_w, y_top, 1, top_at_flange, w_st, ux, uy);
    stiffener_end(m, x_w, y_bot, -1, bottom_at_flange, w_st, lx, ly);
    for (int i = 0; i < 6; ++i) xs[i] = ux[i], ys[i] = uy[i], xs[11 - i] = lx[i], ys[11 - i] = ly[i];
    const bool angle_leg = Profile_Type_Matches(PROFILE_ANGLE, st.type) || Profile_Type_Matches(PROFILE_T, st.type);
    const double sq = std::sqrt(2.0), half_mm = f.u / 2;
    for (int face = 0; face < 2; ++face) {
        const bool right = face == 0;
        auto X = [&](double x) { return right ? x : 2 * xa - x; };
        double px[12];
        for (int i = 0; i < 12; ++i) px[i] = X(xs[i]);
        Plot_Set_Fill(43);
        Gfx_Select_Plot_Colour(GREEN);
        Plot_Fill_Polygon(12, px, ys);
        for (int i = 0; i < 12; ++i) Gfx_Plot_Coloured_Line(px[i], ys[i], px[(i + 1) % 12], ys[(i + 1) % 12], BLACK, 1);
        if (angle_leg) Gfx_Plot_Coloured_Line(X(x_w + w_st - st.t_o), y_top, X(x_w + w_st - st.t_o), y_bot, BLACK, 1);
        if (m.a_qf > 0.1) {
            const double l = sq * m.a_qf;
            const double x1 = X(x_w - half_mm), x2 = X(x_w + w_st + half_mm);
            const bool upper = m.full_height || !m.lower_flange, lower = m.full_height || m.lower_flange;
            if (upper) {
                Sketch_Rectangle(std::fmin(x1, x2), y_top, std::fmax(x1, x2), y_top + l, GREY, 26, 1, GREY);
                if (right) Sketch_Weld_Mark_Open(x_w + w_st / 2, y_top + l, m.a_qf, 3, f.k, GREY, 1, BLACK);
            }
            if (lower) {
                Sketch_Rectangle(std::fmin(x1, x2), y_bot - l, std::fmax(x1, x2), y_bot, GREY, 26, 1, GREY);
                if (right) Sketch_Weld_Mark_Open(x_w + w_st / 2, y_bot - l, m.a_qf, 0, f.k, GREY, 1, BLACK);
            }
        }
        if (m.a_qw > 0.1) {
            const double l = sq * m.a_qw, x1 = X(x_w), x2 = X(x_w + l);
            Sketch_Rectangle(std::fmin(x1, x2), y_top + half_mm, std::fmax(x1, x2), y_bot - half_mm, GREY, 26, 1, GREY);
            if (right) Sketch_Weld_Mark_Open(x_w + l, y_bot - half_mm, m.a_qw, 0, f.k, GREY, 1, BLACK);
        }
    }
    Gfx_Select_Plot_Colour(BLACK);
    Plot_Set_Fill(0);
}

// The girder section; a plate girder (type 1) is drawn about its web's left face.
void draw_girder(Sketch_Section_Request *rq, const Details_Girder_Model &m, FILE *list) {
    const double x = rq->x;
    if (m.girder.type == PROFILE_FLAT) rq->x = x - m.girder.t_w / 2;
    Sketch_Section(rq, list, 0, 0, 0);
    rq->x = x;
}

// The dimension chain of the web stiffeners at x = xc; with numbers, each sub-panel's number in
// green at the middle of its segment and in brown at the stiffener below it, at x_n with the
// horizontal codes h_green and h_brown (the brown one at x_b).
void web_stiffener_chain(const Details_Girder_Model &m, const Details_Sketch_Frame &f, bool numbers, double xc,
                         double x_n, int h_green, double x_b, int h_brown) {
    const Details_Model_Slot &sl = m.slots[0];
    const Profile_Record &g = m.girder;
    const int n = sl.count < DETAILS_MODEL_SLOT_POSITIONS ? sl.count : DETAILS_MODEL_SLOT_POSITIONS - 1;
    const double bottom = f.y_t + g.h - g.t_u;
    double y = f.y_t + g.t_o;
    for (int j = 0; j < n; ++j) {
        const double next = y + sl.spacings[j];
        Plot_Dimension(xc, y, xc, next, 0.1, j == 0 ? -2 : 0);
        if (numbers) {
            Gfx_Select_Plot_Colour(GREEN);
            Plot_Text_Printf(x_n, (y + next) / 2, 4, h_green, "%d", sl.numbers[j]);
            Gfx_Select_Plot_Colour(BROWN);
            Plot_Text_Printf(x_b, next, 4, h_brown, "%d", sl.numbers[j]);
            Gfx_Select_Plot_Colour(BLACK);
        }
        y = next;
    }
    Plot_Dimension(xc, y, xc, bottom, 0.1, 2);
    if (numbers) {
        Gfx_Select_Plot_Colour(GREEN);
        Plot_Text_Printf(x_n, (y + bottom) / 2, 4, h_green, "%d", sl.numbers[n]);
        Gfx_Select_Plot_Colour(BLACK);
    }
}

// The two webs of a box girder (types 8 and 16) are sloped by the side angle; other girders have
// one web on the axis. The left web's position at the upper flange.
double web_slope(const Profile_Record &g) {
    if (g.type != PROFILE_RECTANGLE && g.type != PROFILE_BOX) return 0.0;
    const double alpha = Profile_Side_Angle(&g);
    return std::fabs(alpha) >= 0.001 ? alpha : 0.0;
}

double left_web(const Profile_Record &g, const Details_Sketch_Frame &f) {
    if (g.type != PROFILE_RECTANGLE && g.type != PROFILE_BOX) return f.x_a;
    return f.x_a - (g.b_o - g.t_w / std::cos(web_slope(g))) / 2;
}

// The web's longitudinal stiffeners on the faces their side names, with their welds and names; the
// right face carries the weld marks.
void draw_web_stiffeners(const Details_Girder_Model &m, const Details_Sketch_Frame &f, FILE *list, int detail) {
    const Details_Model_Slot &sl = m.slots[0];
    const Profile_Record &g = m.girder;
    if (sl.count <= 0) return;
    const int n = sl.count < DETAILS_MODEL_SLOT_POSITIONS ? sl.count : DETAILS_MODEL_SLOT_POSITIONS - 1;
    const double alpha = web_slope(g);
    const double x_web = left_web(g, f);
    Profile_Record st;
    Profile_Copy(&sl.stiffener, &st);
    const double t = Profile_Detail_Width(&st, g.t_w);
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.scale = f.k;
    rq.fill_colour = BLUE;
    rq.line_record = 1;
    rq.edge_colour = BLACK;
    rq.section = &st;
    char name[PROFILE_NAME_LEN + 1];
    std::memcpy(name, st.name, sizeof name);
    name[PROFILE_NAME_LEN] = 0;
    const bool named = m.labels && st.origin == PROFILE_ORIGIN_LIBRARY;
    const double a = sl.weld_throat;
    double y = f.y_t + g.t_o;
    for (int j = 0; j < n; ++j) {
        y += sl.spacings[j];
        double angle = -90.0, rx = x_web + st.h + t / 2, ry = y, half = st.t_w / 2;
        switch (st.type) {
        case PROFILE_FLAT: ry = y + st.t_w / 2; break;
        case PROFILE_ANGLE: angle = 180.0, ry = y - st.t_w / 2; break;
        case PROFILE_C:
        case PROFILE_U: angle = 180.0, rx = x_web + st.b_o + t / 2, half = st.h / 2; break;
        case PROFILE_TRAPEZOID: half = st.b_u / 2; break;
        default: break;
        }
        if (alpha != 0.0) {
            rx += (y - f.y_t - g.t_o) * std::tan(alpha);
            angle -= alpha * kDegPerRad;
        }
        const double r =
            st.type == PROFILE_TRAPEZOID ? a / std::cos((angle + 90.0) / 2 / kDegPerRad) : std::sqrt(2.0) * a;
        const double wx = x_web + t / 2;
        for (int face = 0; face < 2; ++face) {
            const bool right = face == 0;
            if (right ? sl.side == 1 : sl.side == 0) continue;
            rq.x = right ? rx : 2 * x_web - rx;
            rq.y = ry;
            rq.angle = right ? angle : angle + 180.0;
            Sketch_Section(&rq, list, 0, 0, 0);
            if (named) {
                if (right) Plot_Text_Printf(rq.x + f.u, ry, 0, 3, "%s", name);
                else Plot_Text_Printf(rq.x - f.u, ry, 0, 1, "%s", name);
            }
            if (a <= 0.1) continue;
            const double fx = right ? wx : 2 * x_web - wx;
            Sketch_Fillet_Quadrant(fx, y - half, r, right ? 3 : 2, GREY, 1, BLACK);
            Sketch_Fillet_Quadrant(fx, y + half, r, right ? 0 : 1, GREY, 1, BLACK);
            if (!right) continue;
            if (st.type == PROFILE_C || st.type == PROFILE_U || st.type == PROFILE_TRAPEZOID) {
                Sketch_Weld_Mark(fx, y - half, a, 0, f.k, GREY, 1, BLACK);
                Sketch_Weld_Mark(fx, y + half, a, 3, f.k, GREY, 1, BLACK);
            } else {
                Sketch_Weld_Mark_Open(fx, y + half, a, 3, f.k, GREY, 1, BLACK);
            }
        }
        if (g.type != PROFILE_BOX) continue;
        // The second web of a type-16 girder carries the same stiffeners, mirrored about the
        // girder's axis and turned the other way, with their fillets but without weld marks.
        const double xa2 = 2 * f.x_a;
        double angle2 = st.type == PROFILE_ANGLE || st.type == PROFILE_C || st.type == PROFILE_U ? 0.0 : 90.0;
        if (alpha != 0.0) angle2 += alpha * kDegPerRad;
        for (int face = 0; face < 2; ++face) {
            const bool inner = face == 0;  // the mirror of the left web's right face
            if (inner ? sl.side == 1 : sl.side == 0) continue;
            const double x_ref = inner ? rx : 2 * x_web - rx;
            rq.x = xa2 - x_ref;
            rq.y = ry;
            rq.angle = inner ? angle2 : angle2 + 180.0;
            Sketch_Section(&rq, list, 0, 0, 0);
            if (a <= 0.1) continue;
            const double fx = xa2 - (inner ? wx : 2 * x_web - wx);
            Sketch_Fillet_Quadrant(fx, y - half, r, inner ? 2 : 3, GREY, 1, BLACK);
            Sketch_Fillet_Quadrant(fx, y + half, r, inner ? 1 : 0, GREY, 1, BLACK);
        }
    }
    Gfx_Select_Plot_Colour(BLACK);
    if (!m.labels) return;
    const bool numbers = detail && m.numbering;
    const double xn = x_web - 0.02 * f.k - t / 2;
    if (g.type == PROFILE_BOX) web_stiffener_chain(m, f, numbers, f.W + f.p * f.k, xn, 1, x_web, 3);
    else web_stiffener_chain(m, f, numbers, f.W + f.p * f.k, xn, 1, xn, 1);
}

// The stiffeners on the inner faces of a box girder's flanges (slot 1 upper, slot 2 lower) with
// their fillets; with labels the chain of their spacings along the flange, the sub-panel numbers
// and, one band further out, the flange width and a type-16 girder's overhangs.
void draw_flange_stiffeners(const Details_Girder_Model &m, const Details_Sketch_Frame &f, FILE *list, int detail,
                            int slot) {
    const Details_Model_Slot &sl = m.slots[slot];
    const Profile_Record &g = m.girder;
    if ((g.type != PROFILE_RECTANGLE && g.type != PROFILE_BOX) || sl.count <= 0) return;
    const bool upper = slot == 1;
    const int n = sl.count < DETAILS_MODEL_SLOT_POSITIONS ? sl.count : DETAILS_MODEL_SLOT_POSITIONS - 1;
    const double k = f.k, u = f.u, xa = f.x_a, yt = f.y_t;
    const double b = upper ? g.b_o : g.b_u;
    const double y_root = upper ? yt + g.t_o : yt + g.h - g.t_u;
    const double start = xa + b / 2 - g.t_w, end = xa - b / 2 + g.t_w;
    Profile_Record st;
    Profile_Copy(&sl.stiffener, &st);
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.scale = k;
    rq.fill_colour = BLUE;
    rq.line_record = 1;
    rq.edge_colour = BLACK;
    rq.section = &st;
    const double a = sl.weld_throat;
    double x = start;
    for (int j = 0; j < n; ++j) {
        x -= sl.spacings[j];
        double angle, depth, dx = 0.0, half = st.t_w / 2;
        switch (st.type) {
        case PROFILE_C:
        case PROFILE_U:
            angle = upper ? 90.0 : -90.0, depth = st.b_o, half = st.h / 2;
            break;
        case PROFILE_ANGLE:
            angle = upper ? 90.0 : -90.0, depth = st.h, dx = upper ? -st.t_w / 2 : st.t_w / 2;
            break;
        case PROFILE_FLAT:
            angle = upper ? 180.0 : 0.0, depth = st.h, dx = upper ? st.t_w / 2 : -st.t_w / 2;
            break;
        default:
            angle = upper ? 180.0 : 0.0, depth = st.h;
            if (st.type == PROFILE_TRAPEZOID) half = st.b_u / 2;
            break;
        }
        rq.x = x + dx;
        rq.y = upper ? y_root + depth : y_root - depth;
        rq.angle = angle;
        Sketch_Section(&rq, list, 0, 0, 0);
        if (a > 0.1) {
            const double r =
                st.type == PROFILE_TRAPEZOID ? a / std::cos((angle + 90.0) / 2 / kDegPerRad) : std::sqrt(2.0) * a;
            const double yr = std::round(y_root);
            Sketch_Fillet_Quadrant(std::round(x - half), yr, r, upper ? 1 : 2, GREY, 1, BLACK);
            Sketch_Fillet_Quadrant(std::round(x + half), yr, r, upper ? 0 : 3, GREY, 1, BLACK);
        }
    }
    Gfx_Select_Plot_Colour(BLACK);
    if (!m.labels) return;
    const double yc = upper ? -f.m * k : f.H + f.m * k;
    const double y_n = upper ? yt + g.t_o + u : yt + g.h - u;
    const double y_b = upper ? y_n - 2 * u : y_n + 2 * u;
    const int v_green = upper ? 0 : 2, v_brown = upper ? 2 : 0;
    const bool numbers = detail != 0;
    x = start;
    for (int j = 0; j < n; ++j) {
        const double next = x - sl.spacings[j];
        Plot_Dimension(x, yc, next, yc, 0.1, j == 0 ? -2 : 0);
        if (numbers) {
            Gfx_Select_Plot_Colour(GREEN);
            Plot_Text_Printf((x + next) / 2, y_n, v_green, 4, "%d", sl.numbers[j]);
            Gfx_Select_Plot_Colour(BROWN);
            Plot_Text_Printf(next, y_b, v_brown, 4, "%d", sl.numbers[j]);
            Gfx_Select_Plot_Colour(BLACK);
        }
        x = next;
    }
    Plot_Dimension(x, yc, end, yc, 0.1, 2);
    if (numbers) {
        Gfx_Select_Plot_Colour(GREEN);
        Plot_Text_Printf((x + end) / 2, y_n, v_green, 4, "%d", sl.numbers[n]);
        Gfx_Select_Plot_Colour(BLACK);
    }
    Plot_Dimension(start, yc, start + g.t_w, yc, 0.1, -2);
    Plot_Dimension(end - g.t_w, yc, end, yc, 0.1, 2);
    const double yw = upper ? yc - f.p * k : yc + f.p * k;
    Plot_Dimension(xa - b / 2, yw, xa + b / 2, yw, 0.1, 0);
    if (g.type == PROFILE_BOX) {
        const double o = upper ? g.overhang_top : g.overhang_bottom;
        if (o > 0.001) {
            Plot_Dimension(xa - b / 2 - o, yw, xa - b / 2, yw, 0.1, -2);
            Plot_Dimension(xa + b / 2, yw, xa + b / 2 + o, yw, 0.1, 2);
        }
    }
}

void draw_main_dimensions(const Details_Girder_Model &m, const Details_Sketch_Frame &f, int detail) {
    const Profile_Record &g = m.girder;
    const double k = f.k, xa = f.x_a, yt = f.y_t;
    if (g.type != PROFILE_FLAT) {
        const double xd = f.W + f.p * k;
        Plot_Dimension(xd, yt, xd, yt + g.t_o, 0.1, 2);
        Plot_Dimension(xd, yt + g.h - g.t_u, xd, yt + g.h, 0.1, 2);
    }
    const double xh = f.W + (f.p + 0.6) * k;
    Plot_Dimension(xh, yt, xh, yt + g.h, 0.1, 0);
    if (g.type == PROFILE_BOX && m.slots[0].count > 0) {
        // A type-16 girder's stiffened web: the spacings on the left, numbered at the second web.
        const double t = Profile_Detail_Width(&m.slots[0].stiffener, g.t_w);
        const double x2 = 2 * xa - left_web(g, f);
        web_stiffener_chain(m, f, detail && m.numbering, -f.p * k, x2 + 0.02 * k + t / 2, 3, x2, 1);
    } else if (g.type != PROFILE_FLAT) {
        const double xc = m.slots[0].count > 0 ? -f.p * k : -(f.p + 0.4) * k;
        const double e = g.type == PROFILE_RECTANGLE ? g.r2_top : 0.0;
        Plot_Dimension(xc, yt + g.t_o + e, xc, yt + g.h - g.t_u - e, 0.1, 2);
    }
    if (i_type(g.type)) {
        Plot_Dimension(xa - g.b_o / 2, -f.m * k, xa + g.b_o / 2, -f.m * k, 0.1, -2);
        if (std::fabs(g.b_o - g.b_u) > 0.1) {
            const double y = m.lower_flange ? f.H + f.m * k : f.H + 1.5 * f.m * k;
            Plot_Dimension(xa - g.b_u / 2, y, xa + g.b_u / 2, y, 0.1, -2);
        }
    } else if (g.type == PROFILE_FLAT) {
        const double y = f.H - 0.4 * k;
        Plot_Dimension(xa - g.t_w / 2, y, xa + g.t_w / 2, y, 0.1, -2);
    }
}

// The centroid of the stiffened section is marked even when it lies on the girder's axis: the
// offsets are compared with the axis position, not with zero.
void draw_centroid(const Details_Girder_Model &m, const Details_Sketch_Frame &f, double dy_s, double z_s) {
    const double k = f.k, xa = f.x_a, yt = f.y_t;
    if (std::fabs(dy_s - xa) <= 0.001 && std::fabs(z_s - yt) <= 0.001) return;
    Gfx_Select_Plot_Colour(GREEN);
    Plot_Point_Marker(xa + dy_s, yt + z_s, "zs", "ys", 0.6, kPi / 2);
    Gfx_Select_Plot_Colour(BLACK);
    if (!m.labels) return;
    if (std::fabs(dy_s) > 0.001) {
        const double y = yt + z_s - f.p * k;
        Plot_Dimension(xa, y, xa + dy_s, y, 0.1, -2);
    }
    if (std::fabs(z_s) > 0.001) {
        const double x = std::fmax(xa + m.girder.t_w / 2, xa + dy_s) + f.p * k;
        Plot_Dimension(x, yt, x, yt + z_s, 0.1, -2);
    }
}

void draw_girder_name(const Details_Girder_Model &m, const Details_Sketch_Frame &f) {
    const Profile_Record &g = m.girder;
    if (!m.labels || g.origin != PROFILE_ORIGIN_LIBRARY || !i_type(g.type)) return;
    char name[PROFILE_NAME_LEN + 1];
    std::memcpy(name, g.name, sizeof name);
    name[PROFILE_NAME_LEN] = 0;
    Str_Trim(name);
    if (introduction_valid(m))
        Plot_Text_Printf(f.x_a + g.b_u / 2, f.y_t + g.h + f.u, 0, 1, "%s", name);
    else
        Plot_Text_Printf(f.x_a + g.b_u / 2 + f.u, f.y_t + g.h, 2, 3, "%s", name);
}

// The normal stresses of the section's upper and lower edge beside it: compression (positive) in
// red, tension in blue, split at the zero point when the signs differ.
void draw_stress_diagram(const Details_Sketch_Frame &f, double h, double s1, double s2) {
    const double k = f.k, u = f.u;
    double scale, z0;
    if (std::fabs(s2 - s1) > 0.001) {
        scale = 1.5 * f.p * k / std::fabs(s2 - s1);
        // Where the linear distribution between the two edges passes zero.
        z0 = -h * s1 / (s2 - s1);
    } else {
        scale = f.p * k / std::fabs(s1);
        z0 = 0.0;
    }
    Plot_Set_Fill(32);
    const double xb = f.W + f.L * k + std::fmax(s1, s2) * scale;
    const double x1 = xb - s1 * scale, x2 = xb - s2 * scale;
    auto triangle = [&](double xv, double yv, double y_base, int colour) {
        double xs[3] = {xb, xv, xb}, ys[3] = {yv, yv, y_base};
        Sketch_Polygon(3, xs, ys, colour, 32, -1, -1);
    };
    if (s1 > -0.001 && s2 > -0.001) {
        double xs[4] = {xb, x1, x2, xb}, ys[4] = {0.0, 0.0, h, h};
        Sketch_Polygon(4, xs, ys, RED, 32, -1, -1);
        Gfx_Select_Plot_Colour(BLACK);
        Plot_Text_Printf(xb + u, 0.0, 0, 3, "%.0lf", s1);
        if (std::fabs(s1 - s2) > 0.001) Plot_Text_Printf(xb + u, h, 2, 3, "%.0lf", s2);
    } else if (s1 < -0.001 && s2 > 0.001) {
        triangle(x1, 0.0, z0, BLUE);
        triangle(x2, h, z0, RED);
        Gfx_Select_Plot_Colour(BLACK);
        Plot_Text_Printf(xb - u, 0.0, 0, 1, "%.0lf", s1);
        Plot_Text_Printf(xb + u, h, 2, 3, "%.0lf", s2);
    } else if (s2 < -0.001 && (s1 > 0.001 || s1 < -0.001)) {
        triangle(x1, 0.0, z0, RED);
        triangle(x2, h, z0, BLUE);
        Gfx_Select_Plot_Colour(BLACK);
        Plot_Text_Printf(xb + u, 0.0, 0, 3, "%.0lf", s1);
        Plot_Text_Printf(xb - u, h, 2, 1, "%.0lf", s2);
    }
    Gfx_Plot_Coloured_Line(xb, 0.0, x1, 0.0, BLACK, 1);
    Gfx_Plot_Coloured_Line(x1, 0.0, x2, h, BLACK, 1);
    Gfx_Plot_Coloured_Line(xb, h, x2, h, BLACK, 1);
    Gfx_Plot_Coloured_Line(xb, 0.0, xb, h, BLACK, 2);
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 4);
    Gfx_Select_Plot_Colour(BLACK);
    Plot_Text_Printf(xb, -u, 2, 4, "%s", "╠"_cp);
    Plot_Set_Fill(0);
}

// A rectangle of the sketch in model units (y downwards).
struct Box {
    double x1, y1, x2, y2;
};

// Distance from a point to a rectangle (0 inside).
double distance_to(const Box &b, double x, double y) {
    const double dx = std::fmax(0.0, std::fmax(b.x1 - x, x - b.x2)), dy = std::fmax(0.0, std::fmax(b.y1 - y, y - b.y2));
    return std::hypot(dx, dy);
}

bool meet(const Box &a, const Box &b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

// A notch point of the sketch with the number (or numbers, where points coincide) it carries.
struct Numbered_Point {
    double x, y;
    char text[40];
};

// Where the number of point i goes: beside its dot, on the side away from the girder's axis
// first, then the other side, above, below and the corners; the number is clear of every other
// dot, of the bolts (circles of radius r at bolt_x/bolt_y) and of the numbers placed before, and
// it stands nearer its own point than any other. Where no place beside the dot is free, it goes a
// little farther out, joined to the dot by a leader. Returns the number's box; *leader tells
// whether it needs one.
Box number_place(const std::vector<Numbered_Point> &pts, std::size_t i, const std::vector<Box> &placed,
                 const std::vector<double> &bolt_x, const std::vector<double> &bolt_y, double bolt_r, double xa,
                 double u, double k, bool *leader) {
    const Numbered_Point &pt = pts[i];
    const double h = 0.36 * k, w = 0.27 * k * static_cast<double>(std::strlen(pt.text)) + 0.06 * k;
    const double away = pt.x > xa + 0.001 ? 1.0 : -1.0;
    // directions: away from the axis, towards it, above, below, then the corners
    const double dirs[8][2] = {{away, 0}, {-away, 0}, {0, -1}, {0, 1}, {away, -1}, {away, 1}, {-away, -1}, {-away, 1}};
    auto box_at = [&](const double *d, double gap) {
        const double cx = pt.x + d[0] * (gap + w / 2), cy = pt.y + d[1] * (gap + h / 2);
        return Box{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    };
    auto free = [&](const Box &b) {
        for (const Box &q : placed)
            if (meet(b, q)) return false;
        for (std::size_t b_i = 0; b_i < bolt_x.size(); ++b_i)
            if (distance_to(b, bolt_x[b_i], bolt_y[b_i]) < bolt_r) return false;
        const double own = distance_to(b, pt.x, pt.y);
        for (std::size_t j = 0; j < pts.size(); ++j) {
            if (j == i) continue;
            const double other = distance_to(b, pts[j].x, pts[j].y);
            if (other < 1.5 * u || other <= own + 0.5 * u) return false;
        }
        return true;
    };
    const double rings[3] = {1.5 * u, 1.5 * u + 0.4 * k, 1.5 * u + 0.8 * k};
    for (int ring = 0; ring < 3; ++ring)
        for (const auto &d : dirs) {
            const Box b = box_at(d, rings[ring]);
            if (free(b)) {
                *leader = ring > 0;
                return b;
            }
        }
    *leader = false;
    return box_at(dirs[0], rings[0]);
}

// The numbered notch points of the sketch, the girder's axis at xa and its upper edge at yt, in
// the order of their rows: an inactive row (kind -1) is skipped, not renumbered, and points nearer
// each other than half the paper millimetre u carry their numbers together ("33,34").
std::vector<Numbered_Point> numbered_points(const Details_Girder_Model &m, double xa, double yt, double u) {
    std::vector<Numbered_Point> pts;
    const int n = m.point_count < DETAILS_MODEL_POINTS ? m.point_count : int(DETAILS_MODEL_POINTS);
    for (int i = 0; i < n; ++i) {
        const Details_Model_Point &pt = m.points[i];
        if (pt.kind == DETAILS_NOTCH_FREE) continue;
        const double x = xa - pt.y_f, y = yt + pt.z_f;
        bool joined = false;
        for (Numbered_Point &q : pts)
            if (std::hypot(q.x - x, q.y - y) < 0.5 * u && std::strlen(q.text) + 4 < sizeof q.text) {
                std::snprintf(q.text + std::strlen(q.text), sizeof q.text - std::strlen(q.text), ",%d", i + 1);
                joined = true;
                break;
            }
        if (joined) continue;
        Numbered_Point q{x, y, {}};
        std::snprintf(q.text, sizeof q.text, "%d", i + 1);
        pts.push_back(q);
    }
    return pts;
}

// What the numbers of the notch points keep off besides the other dots: the bolts of the end plate,
// where the sketch draws them (circles of radius bolt_r), and the axis arrows with their names at
// the girder's top and at its centroid (y to the left, z downwards, 0.6 cm long).
struct Number_Obstacles {
    std::vector<double> bolt_x, bolt_y;
    double bolt_r = 0;
    std::vector<Box> names;
};

Number_Obstacles number_obstacles(const Details_Girder_Model &m, const Details_Sketch_Frame &f, double dy_s,
                                  double z_s) {
    Number_Obstacles o;
    const double xa = f.x_a, yt = f.y_t, k = f.k;
    if (m.end_plate_switch && m.bolt_switch) {
        const int rows = m.bolt_rows < 0 ? 0 : m.bolt_rows > DETAILS_MODEL_ROWS ? int(DETAILS_MODEL_ROWS) : m.bolt_rows;
        double y = yt - m.plate_offset + m.e_1;
        for (int r = 0; r < rows; ++r) {
            if (r > 0) y += m.row_spacings[r - 1];
            for (double x : {m.e, f.W - m.e}) o.bolt_x.push_back(x), o.bolt_y.push_back(y);
        }
        o.bolt_r = std::fmax(std::fmax(m.bolts.d_e, m.bolts.d_p), m.bolts.d) / 2;
    }
    auto axes = [&](double mx, double my) {
        o.names.push_back(Box{mx - 1.0 * k, my - 0.45 * k, mx - 0.1 * k, my + 0.12 * k});
        o.names.push_back(Box{mx - 0.12 * k, my + 0.1 * k, mx + 0.5 * k, my + 1.0 * k});
    };
    if (m.show_points) axes(xa, yt);
    if (!(std::fabs(dy_s - xa) <= 0.001 && std::fabs(z_s - yt) <= 0.001)) axes(xa + dy_s, yt + z_s);
    return o;
}

// Whether every numbered point has room for its number at the scale of u (the paper millimetre,
// a dot's radius) and k (the paper centimetre): a box of the number's size, half a millimetre off
// its dot's edge or up to a short leader's length farther in one of 16 directions, whose middle
// lies nearer its own point than any other by half a millimetre, which keeps half a millimetre
// off every other dot and stays off the bolts and the axis arrows with their names. A number with
// no such place reads as the number of a neighbour, wherever it is put.
bool numbers_have_room(const std::vector<Numbered_Point> &pts, const Number_Obstacles &o, double u, double k) {
    const double h = 0.36 * k;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Numbered_Point &pt = pts[i];
        const double w = 0.27 * k * static_cast<double>(std::strlen(pt.text)) + 0.06 * k;
        // only points this near can stand nearer a place's middle or on its box
        const double reach = 2 * (1.5 * u + 0.4 * k + std::fmax(w, h) / 2) + std::hypot(w, h) / 2 + 1.5 * u;
        std::vector<std::size_t> near;
        for (std::size_t j = 0; j < pts.size(); ++j)
            if (j != i && std::hypot(pts[j].x - pt.x, pts[j].y - pt.y) <= reach) near.push_back(j);
        bool room = false;
        for (int ring = 0; ring <= 4 && !room; ++ring)
            for (int a = 0; a < 16 && !room; ++a) {
                const double gap = 1.5 * u + 0.1 * k * ring;
                const double dx = std::cos(a * kPi / 8), dy = std::sin(a * kPi / 8);
                const double cx = pt.x + dx * (gap + w / 2), cy = pt.y + dy * (gap + h / 2);
                const Box b{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
                const double own = std::hypot(cx - pt.x, cy - pt.y);
                room = true;
                for (const Box &n : o.names) room = room && !meet(b, n);
                for (std::size_t j = 0; j < o.bolt_x.size() && room; ++j)
                    room = distance_to(b, o.bolt_x[j], o.bolt_y[j]) >= o.bolt_r;
                for (std::size_t j : near) {
                    if (!room) break;
                    room = std::hypot(cx - pts[j].x, cy - pts[j].y) > own + 0.5 * u &&
                           distance_to(b, pts[j].x, pts[j].y) >= 1.5 * u;
                }
            }
        if (!room) return false;
    }
    return true;
}

// Whether the notch points of the frame's sketch leave every number a place beside its dot.
bool point_numbers_fit(const Details_Girder_Model &m, const Details_Sketch_Frame &f, double dy_s, double z_s) {
    if (m.point_count < 1 || !i_type(m.girder.type)) return true;
    return numbers_have_room(numbered_points(m, f.x_a, f.y_t, f.u), number_obstacles(m, f, dy_s, z_s), f.u, f.k);
}

// The notch points with their numbers beside them (numbered_points).
void draw_fatigue_points(const Details_Girder_Model &m, const Details_Sketch_Frame &f, double dy_s, double z_s) {
    if (m.point_count < 1 || !i_type(m.girder.type)) return;
    const double xa = f.x_a, yt = f.y_t;
    if (m.show_points) {
        Gfx_Select_Plot_Colour(GREEN);
        Plot_Point_Marker(xa, yt, "zf", "yf", 0.6, kPi / 2);
    }
    Plot_Set_Fill(64);
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 10);
    Gfx_Select_Plot_Colour(BLUE);
    const int n = m.point_count < DETAILS_MODEL_POINTS ? m.point_count : int(DETAILS_MODEL_POINTS);
    for (int i = 0; i < n; ++i) {
        const Details_Model_Point &pt = m.points[i];
        if (pt.kind == DETAILS_NOTCH_FREE) continue;
        Plot_Filled_Circle(xa - pt.y_f, yt + pt.z_f, f.u);
        Plot_Arc(xa - pt.y_f, yt + pt.z_f, f.u, 0.0, 360.0);
    }
    const std::vector<Numbered_Point> pts = numbered_points(m, xa, yt, f.u);
    const Number_Obstacles o = number_obstacles(m, f, dy_s, z_s);
    std::vector<Box> placed = o.names;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        bool leader = false;
        const Box b = number_place(pts, i, placed, o.bolt_x, o.bolt_y, o.bolt_r, xa, f.u, f.k, &leader);
        placed.push_back(b);
        const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
        if (leader) {
            // from the dot's edge to a little short of the nearest point of the number's box; in
            // the plot file only, as the list's renderer draws the leader of a number where it
            // finally stands
            const double nx = std::fmin(std::fmax(pts[i].x, b.x1), b.x2),
                         ny = std::fmin(std::fmax(pts[i].y, b.y1), b.y2);
            const double dx = nx - pts[i].x, dy = ny - pts[i].y, len = std::hypot(dx, dy);
            Plot_Push_Stream(nullptr);
            if (len > 1.5 * f.u)
                Gfx_Plot_Coloured_Line(pts[i].x + dx / len * f.u, pts[i].y + dy / len * f.u, nx - dx / len * 0.3 * f.u,
                                       ny - dy / len * 0.3 * f.u, BLUE, 1);
            Gfx_Select_Plot_Colour(BLUE);
            Plot_Pop_Stream();
        }
        // the list's renderer keeps the number beside its dot, off the line art the sketch does
        // not place it by
        Plot_Text_Names_Point(pts[i].x, pts[i].y, f.u / 2);
        Plot_Text_Printf(cx, cy, 4, 4, "%s", pts[i].text);
    }
    Gfx_Select_Plot_Colour(BLACK);
    Plot_Set_Fill(0);
}

} // namespace

Details_Sketch_Frame Details_Sketch_Layout(const Details_Girder_Model *m, double scale, double box_width,
                                           double box_height, double sigma_1, double sigma_2) {
    Details_Sketch_Frame f{};
    const Profile_Record &g = m->girder;
    const bool valid = introduction_valid(*m);
    const double h = g.h;

    // Height of the load element above the girder and its foot.
    double s = 0.0, d = 0.0;
    if (!m->lower_flange) {
        if (m->crane) {
            s = d = m->crane_block.h_r;
            if (m->crane_block.rail_type == 1 || m->crane_block.rail_type == 2) d = std::fmin(s, g.t_o);
        } else if (valid) {
            if (m->introduction_kind == 0) s = d = m->h_L;
            else if (m->introduction_kind == 1) s = d = std::fmax(0.3 * h, 4 * m->a_plate);
        }
    } else if (valid && m->introduction_kind == 2) {
        s = 0.3 * h;
    }
    f.s = s;
    f.d = d;

    if (m->point_count > 0) {
        f.p = f.m = 0.6;
    } else {
        f.p = m->slots[0].count != 0 ? 1.0 : 0.8;
        f.m = (g.type == PROFILE_RECTANGLE || g.type == PROFILE_BOX) && m->slots[2].count != 0 ? 0.8 : 0.6;
    }

    if (m->end_plate_switch) {
        f.W = m->end_plate.b;
        f.H = m->end_plate.l;
    } else {
        if (g.type == PROFILE_BOX)
            f.W = std::fmax(2 * g.overhang_top + g.b_o, 2 * g.overhang_bottom + g.b_u);
        else if (g.type == PROFILE_FLAT)
            f.W = g.t_w + 2 * std::fmax(m->slots[0].stiffener.h, m->slots[0].stiffener.b_o);
        else
            f.W = std::fmax(g.b_o, g.b_u);
        f.H = s + h;
    }

    int n_r, n_l;
    if (i_type(g.type)) f.b_m = f.m + 0.4, n_r = 5, f.n_v = 1, n_l = 2;
    else if (g.type == PROFILE_FLAT) f.b_m = 0.4, n_r = 5, f.n_v = 0, n_l = 2;
    else if (g.type == PROFILE_RECTANGLE || g.type == PROFILE_BOX) f.b_m = 2 * f.m + 0.4, n_r = 6, f.n_v = 2, n_l = 3;
    else f.b_m = 3 * f.m + 0.4, n_r = 6, f.n_v = 3, n_l = 3;
    f.diagram = sigma_1 > 0.001 || sigma_2 > 0.001;
    if (!f.diagram) n_r = n_l, f.w_d = 0.0;
    else f.w_d = 3 * f.p;
    f.n_r = n_r;
    f.n_l = n_l;
    f.L = n_l * f.p;

    f.scale_given = scale > 0.001;
    if (f.scale_given) {
        f.factor = 0.1 / scale;
    } else {
        if (box_width - 2 * f.L - f.w_d < 2.8) box_width = 2 * f.L + 2.8 + f.w_d;
        f.box_width = box_width;
        f.factor = Num_Drawing_Scale(f.W, f.H, box_width - 0.8 - 2 * f.L - f.w_d,
                                     box_height - 0.8 - 2 * f.m * f.n_v, 1);
    }
    f.k = f.factor > 0.0 ? 1.0 / f.factor : 0.0;
    f.u = 0.1 * f.k;
    f.x_a = f.W / 2;
    f.y_t = (m->end_plate_switch ? m->plate_offset : 0.0) +
            (!m->lower_flange ? s + (std::fabs(m->e_y) > 0.1 ? f.m * f.k : 0.0) : 0.0);
    return f;
}

void Details_Sketch_Load_Introduction(Details_Girder_Model *m, double dy_s, double z_s, FILE *list, double scale,
                                      double box_width, double box_height, int detail, int plot_file,
                                      double sigma_1, double sigma_2) {
    if (!m || !list) return;
    Gfx_Init_Plot_Palette();
    Details_Sketch_Frame f = Details_Sketch_Layout(m, scale, box_width, box_height, sigma_1, sigma_2);
    // Notch points so close that a number has no place beside its dot: the box grows in height, a
    // centimetre at a time up to kCrowdedBoxHeight, until every number has one or the box's width
    // holds the scale. A scale the user gave stays.
    for (double height = box_height + 1.0; !f.scale_given && f.k > 0.0 && std::isfinite(f.k) &&
                                           height < kCrowdedBoxHeight + 1.0 && !point_numbers_fit(*m, f, dy_s, z_s);
         height += 1.0) {
        const Details_Sketch_Frame larger =
            Details_Sketch_Layout(m, scale, box_width, std::fmin(height, kCrowdedBoxHeight), sigma_1, sigma_2);
        if (!(larger.factor > f.factor)) break;
        f = larger;
    }
    if (!(f.k > 0.0) || !std::isfinite(f.k)) return;
    m->paper_mm = f.u;
    const double k = f.k;

    OList_End_Paragraph(list);
    Gfx_Init_Screen_Colours();
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.x = f.x_a;
    rq.y = f.y_t;
    rq.scale = k;
    rq.fill_colour = FILL_BLUE;
    rq.line_record = 2;
    rq.edge_colour = BLACK;
    rq.section = &m->girder;

    // Model y runs downwards: the block's first y is its lower edge.
    const double x1 = -(f.L + 0.4) * k, x2 = f.W + (f.n_r * f.p + 0.4) * k;
    const double y_top = -f.b_m * k, y_bottom = f.H + f.b_m * k;
    Plot_Begin_Graphic(list, x1, y_bottom, x2, y_top, f.factor, f.factor, 0.0, nullptr);
    Plot_Set_Colour_Mode(1);

    // The plot file is replaced whole: drawn under a temporary name and renamed when complete.
    FILE *pf = nullptr;
    char temp[4096] = "";
    const char *pf_name = plot_file && detail ? Main_Plot_File_Name() : nullptr;
    if (pf_name && *pf_name) pf = Path_Begin_Replace(pf_name, temp, sizeof temp);
    if (pf) Plot_Open_File(pf, x1, y_bottom, x2, y_top, f.factor, 0.0, "%s: %s", Position_Title.number,
                           Position_Title.title);

    Io_Printf_If_Open(Plot_State.stream, " 8 %d\n", 6);
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 0, " ", 0);
    Plot_Set_Dimension_Style(8);
    Gfx_Select_Plot_Colour(BLACK);
    if (pf) {
        Plot_Set_Font(0);
        Plot_Set_Layer(0);
        Plot_Set_Linetype(0);
        Plot_Set_Pen(0);
        Plot_Set_Filling(-1);
    }

    if (f.scale_given && m->scale_label) {
        Gfx_Select_Plot_Colour(GREEN);
        Plot_Text_Printf(-(2 * f.p + 0.4) * k, y_top, 0, 3, "Maßstab 1:%.1lf"_cp, f.u);
        Gfx_Select_Plot_Colour(BLACK);
    }

    if (m->end_plate_switch) Details_Sketch_End_Plate(m, f);
    draw_transverse_stiffener(*m, f);
    draw_girder(&rq, *m, list);
    draw_web_stiffeners(*m, f, list, detail);
    if (m->labels) draw_main_dimensions(*m, f, detail);
    draw_flange_stiffeners(*m, f, list, detail, 1);
    draw_flange_stiffeners(*m, f, list, detail, 2);
    Details_Sketch_Load_Element(m, f);
    Details_Sketch_Loads(m, f);
    draw_centroid(*m, f, dy_s, z_s);
    draw_girder_name(*m, f);
    if (f.diagram) draw_stress_diagram(f, m->girder.h, sigma_1, sigma_2);
    draw_fatigue_points(*m, f, dy_s, z_s);

    Io_Printf_If_Open(Plot_State.stream, " -1\n");
    if (pf) {
        // Plot_Close_File writes the end record and closes the stream; a file that did not close
        // cleanly leaves the earlier plot file as it was. It takes its place with the output list,
        // and its failure fails that list.
        const bool failed = std::ferror(pf) != 0;
        const bool close_failed = Plot_Close_File() != 0;
        (void)Path_End_Replace_Joined(temp, pf_name, failed || close_failed);
    } else if (pf_name && *pf_name) {
        (void)Path_End_Replace_Joined("", pf_name, 1);  // only marks the list's files as failed
    }
}
