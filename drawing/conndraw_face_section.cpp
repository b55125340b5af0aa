// The face section detail of a welded side: the beam's section at the connection face in front of
// the column flange (with the haunch of a vertical frame corner or a splice hanging below it), the
// seams of its flanges and web with their throat marks, and the chains of the widths and depths;
// and the detail pass that writes the side's detail drawings in order.
#include <algorithm>
#include <cmath>

#include "anschluss_record.h"
#include "conndraw.h"
#include "conndraw_cleat.h"
#include "conndraw_detail_frame.h"
#include "conndraw_frame.h"
#include "conndraw_member_details.h"
#include "gfx_colours.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "profile_record.h"
#include "rec_version.h"
#include "sketch_plot.h"
#include "sketch_section.h"
#include "vexogrft_oli.h"
#include "num_constants.h"

namespace {

const double kSqrt2 = 1.4142135623730951;

void dim(double x1, double y1, double x2, double y2, int side) { ConnDraw_Dimension(x1, y1, x2, y2, side); }
void seam(double x1, double y1, double x2, double y2) { ConnDraw_Seam(x1, y1, x2, y2); }
void weld_mark(double x, double y, double a, int orientation, double s) {
    Sketch_Weld_Mark(x, y, a, orientation, s, -1, 1, 0);
}

// The haunch under the beam of a vertical frame corner or a splice: a T of its own, hanging
// flange down below the beam's section, d = L_v / cos alpha deep.
struct Haunch {
    bool drawn;
    double d;             // depth at the face
    double b, t_w, t_f;   // flange width, web and flange thickness
    double rho;           // web-to-flange root: r_v rolled, sqrt 2 a_v welded
};

Haunch haunch_of(const Anschluss_Geometry &g, const Anschluss_Side &sd, double cos_a) {
    Haunch h{};
    const bool variant = g.kind == ANSCHLUSS_KIND_SPLICE || (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 2);
    if (!variant || !sd.haunched || cos_a < 1e-6) return h;
    h.d = sd.haunch_length / cos_a;
    h.b = sd.haunch_flange_width, h.t_w = sd.haunch_web_thickness, h.t_f = sd.haunch_flange_thickness;
    h.rho = sd.haunch_rolled ? sd.haunch_root_radius : kSqrt2 * sd.haunch_weld;
    h.drawn = h.d >= 0.1 && h.t_f < h.d;
    return h;
}

// The haunch's T from the "½ IPE200" preset with the haunch's own sizes, its reference point at
// the flange's outer face y_h (mirrored: web up).
void haunch_section(const Anschluss_Side &sd, const Haunch &h, double x_c, double y_h, double s) {
    Profile_Record t;
    Profile_Preset_Half_IPE200(&t);
    t.origin = PROFILE_ORIGIN_PARAMETRIC;
    t.h = h.d;
    t.t_w = h.t_w;
    t.b_o = t.b_u = h.b;
    t.t_o = t.t_u = h.t_f;
    t.rolled = sd.haunch_rolled;
    t.r_top = t.r_bottom = sd.haunch_root_radius;
    // a welded haunch's web-to-flange fillets are the seams' own (haunch_seams), drawn once
    t.a_top = t.a_bottom = 0.0;
    Profile_Build(&t, nullptr, 0, "");
    ConnDraw_Member_Section(&t, x_c, y_h, s, 1);
}

// The haunch's seams against the column flange: the bottom-flange weld on the haunch's flange
// (outside below it, inside above it up to the web's root), the web weld along the haunch's web
// from the beam down to the root, and, for a welded haunch, the fillets of its web-to-flange seams.
void haunch_seams(const Anschluss_Side &sd, const Haunch &h, double x_c, double y_b, double b_c, double s) {
    const double y_h = y_b + h.d, y_i = y_h - h.t_f;  // the flange's outer and inner face
    const double alpha_v = sd.haunch_angle * kPi / 180;
    const double a_3 = sd.weld_bottom.a;
    if (a_3 > 0.1 && a_3 <= h.t_f - 0.001) {
        const double l = sd.weld_bottom.l >= 0.001 ? sd.weld_bottom.l : b_c > 0.001 ? std::min(h.b, b_c) : h.b;
        // a steep haunch flange leaves no room for the seam outside
        if (std::fabs(alpha_v) <= 0.1 * kPi) {
            const double D = a_3 / std::cos((kPi / 2 + alpha_v) / 2);
            seam(x_c - l / 2, y_h, x_c + l / 2, y_h + D);
            weld_mark(x_c + 0.2 * l, y_h + D, a_3, 3, s);
        }
        const double Di = a_3 / std::cos((kPi / 2 - alpha_v) / 2);
        const double xL = x_c - h.t_w / 2 - h.rho, xR = x_c + h.t_w / 2 + h.rho;
        if (x_c - l / 2 < xL) {
            seam(x_c - l / 2, y_i - Di, xL, y_i);
            weld_mark((x_c + xL - l / 2) / 2, y_i - Di, a_3, 1, s);
        }
        if (xR < x_c + l / 2) {
            seam(xR, y_i - Di, x_c + l / 2, y_i);
            weld_mark((x_c + xR + l / 2) / 2, y_i - Di, a_3, 0, s);
        }
    }
    const double a_2 = sd.weld_web.a;
    if (a_2 > 0.1 && a_2 <= h.t_w - 0.001 && y_i - h.rho > y_b) {
        const double ww = kSqrt2 * a_2, y1 = y_b, y2 = y_i - h.rho;
        const double mid = (y1 + y2) / 2, len = sd.weld_web.l >= 0.001 ? std::min(sd.weld_web.l, y2 - y1) : y2 - y1;
        seam(x_c - h.t_w / 2 - ww, mid - len / 2, x_c - h.t_w / 2, mid + len / 2);
        seam(x_c + h.t_w / 2, mid - len / 2, x_c + h.t_w / 2 + ww, mid + len / 2);
        weld_mark(x_c - h.t_w / 2 - ww, mid, a_2, 1, s);
        weld_mark(x_c + h.t_w / 2 + ww, mid, a_2, 0, s);
    }
    if (!sd.haunch_rolled && sd.haunch_weld > 0.1) {
        const double w = kSqrt2 * sd.haunch_weld;
        Sketch_Fillet_Quadrant(x_c - h.t_w / 2, y_i, w, 1, 2, 1, 0);
        Sketch_Fillet_Quadrant(x_c + h.t_w / 2, y_i, w, 0, 2, 1, 0);
        Gfx_Select_Plot_Colour(0);
    }
}

} // namespace

double ConnDraw_Face_Section_Detail(int fill_colour, int fill_code, const Anschluss_Geometry *g, double scale, int side,
                                    FILE *list) {
    if (!g || side < 0 || side > 1) return 0.0;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(g, side);
    if (sd.connection_type != ANSCHLUSS_WELDED) return 0.0;
    const bool splice = g->kind == ANSCHLUSS_KIND_SPLICE;
    if (splice && g->intermediate_plate.t > 0.1) return 0.0;
    const bool k2s1 = g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 1;
    const bool k2s2 = g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 2;
    const double alpha = sd.inclined ? sd.beam_angle * kPi / 180 : 0.0;
    const Haunch hv = haunch_of(*g, sd, std::cos(alpha));
    // the section at the face; with the haunch drawn on its own, the beam's section alone
    Profile_Record S;
    if (sd.face_section.h > 0.001 && !hv.drawn) {
        Profile_Copy(&sd.face_section, &S);
    } else {
        Profile_Copy(&sd.beam, &S);
        if (sd.inclined)
            S.h /= std::cos(alpha), S.t_o /= std::cos(alpha), S.t_u /= std::cos(alpha), S.origin = PROFILE_ORIGIN_PARAMETRIC;
    }
    const double d_v = hv.drawn ? hv.d : 0.0;
    // the lowest flange: the haunch's where it hangs below the beam
    const double b_low = hv.drawn ? hv.b : S.b_u;
    const double b_c = splice ? sd.beam.b_u : g->column.section.b_u;
    const double e1 = sd.column_end_distance;
    double o_t = e1 > 0.001 ? e1 : k2s1 ? 0.0 : b_c / 4, o_b = b_c / 4;
    if (splice) o_t = o_b = 0.1 * b_c;
    if (sd.rib) {
        const double r_m = std::max(sd.rib_plate.l, sd.rib_plate.b) + 0.1 * b_c;
        if (sd.rib_position != 2) o_t = std::max(o_t, r_m);
        if (sd.rib_position != 1) o_b = std::max(o_b, r_m);
    }
    const double W = std::max(b_low, b_c), H = o_t + S.h + d_v + o_b;
    if (W < 1.0 || H < 1.0) return 0.0;
    // the haunch's depth takes a third dimension column on the right
    const double right = hv.drawn ? 2.2 : 1.6;
    ConnDraw_Detail d;
    if (k2s2) {
        // the vertical frame corner names its cut without blanks around the dash
        const double s0 = ConnDraw_Detail_Scale(scale, W, H, CONNDRAW_BOX_FACE_SECTION);
        if (s0 < 0.001) return 0.0;
        OLI_reserveSpaceCM(list, static_cast<float>(H / s0 + 3.0));
        OList_Printf(list, "%sDetails", Rec_Line_Prefix);
        OList_Printf(list, " ╬S(Schnitt B-B)"_cp);
        OList_Printf(list, "\n");
        OList_End_Paragraph(list);
        OLI_storeYPosition(list, 1);
        if (!ConnDraw_Detail_Begin(&d, list, W, H, s0, CONNDRAW_BOX_FACE_SECTION, fill_colour, fill_code, 0, g, side,
                                   CONNDRAW_DETAIL_PLAIN, 0.0, right))
            return 0.0;
    } else if (!ConnDraw_Detail_Begin(&d, list, W, H, scale, CONNDRAW_BOX_FACE_SECTION, fill_colour, fill_code, 0, g,
                                      side, CONNDRAW_DETAIL_HEADING, 0.0, right)) {
        return 0.0;
    }
    const double s = d.s, x_c = W / 2, y_t = o_t, y_b = o_t + S.h;

    // chains: the widths below, the depths right of the drawing
    const double y1 = H + 0.6 * s, x_l = x_c - b_low / 2, x_r = x_c + b_low / 2, x_pl = x_c - b_c / 2,
                 x_pr = x_c + b_c / 2;
    if (b_c <= 0.001) {
        dim(x_r, y1, x_l, y1, 0);
    } else {
        if (b_c <= b_low - 0.001) {
            dim(x_pl, y1, x_l, y1, 2);
            dim(x_pr, y1, x_pl, y1, 0);
            dim(x_r, y1, x_pr, y1, -2);
        } else {
            dim(x_l, y1, x_pl, y1, 2);
            dim(x_r, y1, x_l, y1, 0);
            dim(x_pr, y1, x_r, y1, -2);
        }
        dim(x_pr, y1 + 0.6 * s, x_pl, y1 + 0.6 * s, 0);
    }
    const double x1 = W + 0.6 * s;
    dim(x1, y_t, x1, y_t + S.t_o, -2);
    dim(x1, y_t + S.t_o, x1, y_b - S.t_u, 0);
    dim(x1, y_b - S.t_u, x1, y_b, 2);
    dim(x1 + 0.6 * s, y_t, x1 + 0.6 * s, y_b, 0);
    // the overhang of the band below the section completes the outer row; with the haunch, a row
    // further out gives its depth and then the overhang below it
    if (hv.drawn) {
        dim(x1 + 1.2 * s, y_b, x1 + 1.2 * s, y_b + d_v, 0);
        dim(x1 + 1.2 * s, y_b + d_v, x1 + 1.2 * s, H, 2);
    } else {
        dim(x1 + 0.6 * s, y_b, x1 + 0.6 * s, H, 2);
    }

    // the column flange behind, continuing above and below
    if (b_c > 0.001) {
        const double xs[4] = {x_pl, x_pr, x_pr, x_pl}, ys[4] = {0.0, 0.0, H, H};
        Gfx_Select_Plot_Colour(d.fill_colour);
        Plot_Set_Fill(d.fill_code);
        Plot_Fill_Polygon(4, xs, ys);
        Gfx_Plot_Coloured_Line(x_pl, 0.0, x_pl, H, 0, 2);
        Gfx_Plot_Coloured_Line(x_pr, 0.0, x_pr, H, 0, 2);
        Gfx_Select_Plot_Colour(0);
    }

    // seams of the flanges and the web
    const double r_o = S.rolled ? S.r_top : kSqrt2 * S.a_top, r_u = S.rolled ? S.r_bottom : kSqrt2 * S.a_bottom;
    const double a_1 = sd.weld_top.a, a_3 = sd.weld_bottom.a, a_2 = sd.weld_web.a;
    auto length = [&](double l, double b) { return l >= 0.001 ? l : b_c > 0.001 ? std::min(b, b_c) : b; };
    if (a_1 > 0.1 && a_1 <= S.t_o - 0.001) {
        const double l = length(sd.weld_top.l, S.b_o);
        const double D = a_1 / std::cos((kPi / 2 - alpha) / 2);
        if (!(0.1 < e1 && e1 + 0.001 < D)) {
            seam(x_c - l / 2, y_t - D, x_c + l / 2, y_t);
            Sketch_Weld_Mark(x_c + 0.2 * l, y_t - D, a_1, 0, s, -1, 1, 0);
        }
        const double Di = a_1 / std::cos((kPi / 2 + alpha) / 2), xL = x_c - S.t_w / 2 - r_o, xR = x_c + S.t_w / 2 + r_o;
        if (x_c - l / 2 < xL) {
            seam(x_c - l / 2, y_t + S.t_o, xL, y_t + S.t_o + Di);
            Sketch_Weld_Mark((x_c + xL - l / 2) / 2, y_t + S.t_o + Di, a_1, 2, s, -1, 1, 0);
        }
        if (xR < x_c + l / 2) {
            seam(xR, y_t + S.t_o, x_c + l / 2, y_t + S.t_o + Di);
            Sketch_Weld_Mark((x_c + xR + l / 2) / 2, y_t + S.t_o + Di, a_1, 3, s, -1, 1, 0);
        }
    }
    if (hv.drawn) {
        haunch_seams(sd, hv, x_c, y_b, b_c, s);
    } else if (a_3 > 0.1 && a_3 <= S.t_u - 0.001) {
        const double l = length(sd.weld_bottom.l, S.b_u);
        const double D = a_3 / std::cos((kPi / 2 + alpha) / 2);
        if (!k2s1) {
            seam(x_c - l / 2, y_b, x_c + l / 2, y_b + D);
            Sketch_Weld_Mark(x_c + 0.2 * l, y_b + D, a_3, 3, s, -1, 1, 0);
        }
        const double Di = a_3 / std::cos((kPi / 2 - alpha) / 2), y_u = y_b - S.t_u;
        const double xL = x_c - S.t_w / 2 - r_u, xR = x_c + S.t_w / 2 + r_u;
        if (x_c - l / 2 < xL) {
            seam(x_c - l / 2, y_u - Di, xL, y_u);
            Sketch_Weld_Mark((x_c + xL - l / 2) / 2, y_u - Di, a_3, 1, s, -1, 1, 0);
        }
        if (xR < x_c + l / 2) {
            seam(xR, y_u - Di, x_c + l / 2, y_u);
            Sketch_Weld_Mark((x_c + xR + l / 2) / 2, y_u - Di, a_3, 0, s, -1, 1, 0);
        }
    }
    if (a_2 > 0.1 && a_2 <= S.t_w - 0.001) {
        const double ww = kSqrt2 * a_2, top = y_t + S.t_o + r_o, bottom = y_b - S.t_u - r_u;
        const double mid = (top + bottom) / 2, len = sd.weld_web.l >= 0.001 ? sd.weld_web.l : bottom - top;
        if (len > 0) {
            seam(x_c - S.t_w / 2 - ww, mid - len / 2, x_c - S.t_w / 2, mid + len / 2);
            seam(x_c + S.t_w / 2, mid - len / 2, x_c + S.t_w / 2 + ww, mid + len / 2);
            Sketch_Weld_Mark(x_c - S.t_w / 2 - ww, mid, a_2, 1, s, -1, 1, 0);
            Sketch_Weld_Mark(x_c + S.t_w / 2 + ww, mid, a_2, 0, s, -1, 1, 0);
        }
    }

    // the sections last, over the inner ends of the seams
    ConnDraw_Member_Section(&S, x_c, y_t, s, 0);
    if (hv.drawn) haunch_section(sd, hv, x_c, y_b + d_v, s);

    const double r = ConnDraw_Detail_End(&d) + (right - 1.6);
    ConnDraw_End_Detail_Row(list);
    return r;
}

void ConnDraw_Detail_Pass(Anschluss_Record *record, int view, double scale, double h, FILE *list, int detail_level) {
    if (!record || view == 2) return;
    const Anschluss_Geometry &g = record->geometry;
    const double s = scale > 0.1 ? h : 0.0;
    for (int i = 0; i < 2; ++i) {
        if (i == 0 && (g.sides == ANSCHLUSS_SIDES_LEFT || (g.sides == ANSCHLUSS_SIDES_BOTH && view != 0))) continue;
        if (i == 1 && (g.sides == ANSCHLUSS_SIDES_RIGHT || (g.sides == ANSCHLUSS_SIDES_BOTH && view != 1))) return;
        int slot1, fill1, slot4, fill4;
        ConnDraw_Refresh_Pairs();
        ConnDraw_Pair(1, &slot1, &fill1);
        ConnDraw_Pair(4, &slot4, &fill4);
        // Each routine lays out its own row of details: the cleats, the face section of a welded
        // side, the end plate and the sections at the face. r is the right edge of the widest.
        double r = ConnDraw_Cleat_Detail(slot4, fill4, &g, 0.0, 0.0, s, i, list, 6);
        r = std::max(r, ConnDraw_Face_Section_Detail(slot1, fill1, &g, s, i, list));
        int option = detail_level >= 2 ? 14 : 6;
        if ((g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 2) option = 18;
        else if (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 3) option = 22;
        r = std::max({r, ConnDraw_Member_Details(slot4, fill4, &g, 0.0, 0.0, s, i, list, option, 0), 0.0});
        // the bolted splice in the beam of a frame corner welded to its column, beside the row of
        // the sections at the face
        if (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 1) {
            const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
            if (sd.connection_type == ANSCHLUSS_WELDED && sd.beam_splice)
                ConnDraw_End_Plate_Splice_Detail(slot4, fill4, &g, r, s, i, nullptr, list);
        }
        // the plan details of a cover-plate splice's sets below, starting right of the details
        // above them
        if (list && g.kind == ANSCHLUSS_KIND_SPLICE && g.right.connection_type == ANSCHLUSS_COVER_PLATES)
            ConnDraw_Cover_Plate_Details(record, scale, r, list);
    }
}
