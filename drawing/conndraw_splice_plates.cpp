// The cover plates of a beam splice in the drawing: in the elevation the pieces at the flange
// ends that lie back from their plate, the web plate face-on with both bolt groups in plan view and
// the flange plates edge-on with their bolts in side view; beside it the section views of the
// spliced beams with plates, packings, bolts, labels and thicknesses.
#include <algorithm>
#include <cmath>

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "fastener.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "plot_dimension.h"
#include "plat_cp850.h"
#include "plot_file.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_plot.h"
#include "sketch_section.h"
#include "num_constants.h"

namespace {

// Bolts in plan view: the half sizes of hole, head and washer.
void plan_bolt(double x, double y, const Fastener_Record &b) {
    int slot, fill;
    ConnDraw_Pair(5, &slot, &fill);
    Sketch_Bolt_Plan_View(x, y, b.d / 2, b.d_e / 2, b.d_p / 2, slot, fill, 0, 1);
}

double under_head(const Fastener_Record &b) { return b.washers >= 2 ? b.t_p : 0.0; }
double under_nut(const Fastener_Record &b) { return b.washers >= 1 ? b.t_p : 0.0; }

// A bolt in side view between the plate faces (x1, y1) and (x2, y2) in the orientation given.
void side_bolt(double x1, double y1, double x2, double y2, const Fastener_Record &b, int orientation) {
    int slot, fill;
    ConnDraw_Pair(5, &slot, &fill);
    Sketch_Bolt_Side_View(x1, y1, x2, y2, b.d / 2, b.d_e / 2, b.t_k, b.t_m, under_head(b), under_nut(b), b.d_p / 2,
                          orientation, slot, fill, 1);
}

void plate(double x1, double y1, double x2, double y2) {
    int slot, fill;
    ConnDraw_Pair(4, &slot, &fill);
    Sketch_Rectangle(x1, y1, x2, y2, slot, fill, 1, 0);
}

void packing(double x1, double y1, double x2, double y2) {
    int slot, fill;
    ConnDraw_Pair(3, &slot, &fill);
    Sketch_Rectangle(x1, y1, x2, y2, slot, fill, 1, 2);
}

bool has_plates(const Lasche_Set &set) { return set.kind != 0 && set.outer.t > 0.001; }

double centroid(const Profile_Record &p) { return p.z_s > 0 ? p.z_s : p.h / 2; }

// The group's bolts in plan view on the web plate: columns along the beam from the plate end
// nearer to the group (dir +1 from the left end, -1 from the right end), rows down from its top.
void web_group(const Lasche_Bolt_Group &b, double x_end, double dir, double y_top) {
    double x = x_end + dir * b.e_1;
    for (int c = 0; c < b.n_1; ++c, x += dir * b.p_1)
        for (int k = 0; k < b.n_2; ++k) plan_bolt(x, y_top + b.e_2 + k * b.p_2, b.fastener);
}

// The group's bolts in side view through a flange set, one per column (the rows lie behind).
void flange_group(const Lasche_Bolt_Group &b, double x_end, double dir, double y_head, double y_nut, int orientation) {
    double x = x_end + dir * b.e_1;
    for (int c = 0; c < b.n_1; ++c, x += dir * b.p_1) side_bolt(x, y_head, x, y_nut, b.fastener, orientation);
}

// The flanges of one kind (top or bottom) of the two beams where they meet at the joint, as the
// elevation draws them: the right beam's top edge at y_t, the left beam's lower by the splice's
// height offset, both in the right beam's slope (y grows downwards).
struct Joint_Flanges {
    double face[2];     // outer face of the right (0) and the left (1) beam's flange
    double inner[2];    // its inner face
    double plate;       // where the outer plate lies: the outermost of the two faces
    double inner_plate; // where the inner plates lie: the innermost of the two inner faces
    // How far the flange lies back from the outer plate (0 or negative): a packing fills it.
    double end_offset(int k) const { return -std::fabs(face[k] - plate); }
};

Joint_Flanges joint_flanges(const Anschluss_Geometry &g, double y_t, bool top) {
    const Anschluss_Side &s = g.right;
    const double cos_b = s.inclined ? std::cos(s.beam_angle * kPi / 180.0) : 1.0;
    Joint_Flanges j{};
    const Profile_Record *beams[2] = {&g.right.beam, &g.left.beam};
    const double tops[2] = {y_t, y_t + g.splice_height_offset};
    for (int k = 0; k < 2; ++k) {
        const Profile_Record &b = *beams[k];
        if (top) {
            j.face[k] = tops[k];
            j.inner[k] = tops[k] + b.t_o / cos_b;
        } else {
            j.face[k] = tops[k] + b.h / cos_b;
            j.inner[k] = j.face[k] - b.t_u / cos_b;
        }
    }
    j.plate = top ? std::min(j.face[0], j.face[1]) : std::max(j.face[0], j.face[1]);
    j.inner_plate = top ? std::max(j.inner[0], j.inner[1]) : std::min(j.inner[0], j.inner[1]);
    return j;
}

struct Section_View {
    const ConnDraw_Frame *f;
    const Anschluss_Geometry *g;
    double x_c, y_top;  // centre line and the top edge of the view's beam
    double y_0;         // top of the view (the top plate's outer face)
    double y_1;         // the top edge of beam 1, which the web plates are placed from
    double sign;        // -1 first beam: packings below 0 belong here; +1 second beam
    const Profile_Record *beam;
    bool first;
    bool symmetric;
};

// The packing of the view: its thickness when it belongs to the view, else 0.
double own(const Section_View &v, double p) { return std::max(v.sign * p, 0.0); }

// One view of the section of a cover-plate splice.
void section_view(const Section_View &v, int label_switch) {
    const Anschluss_Geometry &g = *v.g;
    const double h = v.f->h;
    const Profile_Record &b = *v.beam;
    const Lasche_Set &T = g.plates_top, &W = g.plates_web, &B = g.plates_bottom;
    const auto group = [&](const Lasche_Set &s) -> const Lasche_Bolt_Group & { return v.first ? s.left : s.right; };
    const double t_T = has_plates(T) ? T.outer.t : 0.0, t_B = has_plates(B) ? B.outer.t : 0.0,
                 t_W = has_plates(W) ? W.outer.t : 0.0;
    const double ti_T = has_plates(T) && T.inner_plates ? T.inner.t : 0.0;
    const double ti_B = has_plates(B) && B.inner_plates ? B.inner.t : 0.0;
    const double p_T = own(v, T.t_pack_o), pi_T = own(v, T.t_pack_i), p_B = own(v, B.t_pack_o), pi_B = own(v, B.t_pack_i);
    const double p_W = own(v, W.t_pack_o);
    // a packing is drawn in its own view from 0.001 mm on (the first beam's from 0.1 mm), dimensioned from 0.1 mm
    const double draw_min = v.first ? 0.1 : 0.001;
    const double x_d = v.x_c + std::max(b.b_o, b.b_u) / 2 + 1.2 * 0.6 * h;
    const double H = v.f->extent->H;
    const auto dims_on = [&] { if (v.f->plot_file) Plot_Set_Layer(2), Plot_Set_Pen(0); };
    const auto dims_off = [&] { if (v.f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2); };

    if (!v.symmetric) {
        if (v.f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
        Gfx_Select_Plot_Colour(6);
        Plot_Text_Printf(v.x_c, -0.6 * (v.f->d - 2) * h, 2, 4, "%s", v.first ? "Träger links"_cp : "Träger rechts"_cp);
        Gfx_Select_Plot_Colour(0);
    }
    // the beam's top edge: below the top plate and the view's packing under it
    const double y_beam = v.y_top;
    if (t_T > 0.001) {
        const double y_a = v.y_0 + t_T;
        if (p_T > draw_min) packing(v.x_c - T.outer.b / 2, y_a, v.x_c + T.outer.b / 2, y_a + p_T);
        plate(v.x_c - T.outer.b / 2, v.y_0, v.x_c + T.outer.b / 2, y_a);
        double y_b = y_beam + b.t_o;
        if (ti_T > 0.001) {
            const double l0 = v.x_c - T.outer.b / 2, r1 = v.x_c + T.outer.b / 2;
            if (pi_T > draw_min) {
                packing(l0, y_b, l0 + T.inner.b, y_b + pi_T);
                packing(r1 - T.inner.b, y_b, r1, y_b + pi_T);
                y_b += pi_T;
            }
            plate(l0, y_b, l0 + T.inner.b, y_b + ti_T);
            plate(r1 - T.inner.b, y_b, r1, y_b + ti_T);
        }
        dims_on();
        Plot_Dimension(x_d, v.y_0, x_d, y_a, 0.1, -2);
        if (p_T > 0.1) Plot_Dimension(x_d, y_a, x_d, y_a + p_T, 0.1, 0);
        if (ti_T > 0.001) {
            const double y_i = y_beam + b.t_o;
            if (pi_T > 0.1) Plot_Dimension(x_d, y_i, x_d, y_i + pi_T, 0.1, 0);
            Plot_Dimension(x_d, y_i + pi_T, x_d, y_i + pi_T + ti_T, 0.1, 2);
        }
        if (!v.symmetric) Plot_Dimension(v.x_c + b.b_o / 2, v.y_0 - 0.3 * h, v.x_c - b.b_o / 2, v.y_0 - 0.3 * h, 0.1, -2);
        dims_off();
    }
    const double y_under = y_beam + b.h;  // the underside of the view's beam
    double y_d = y_under;
    if (t_B > 0.001) {
        if (p_B > draw_min) packing(v.x_c - B.outer.b / 2, y_d, v.x_c + B.outer.b / 2, y_d + p_B), y_d += p_B;
        plate(v.x_c - B.outer.b / 2, y_d, v.x_c + B.outer.b / 2, y_d + t_B);
        if (ti_B > 0.001) {
            double y_e = y_under - b.t_u;
            const double l0 = v.x_c - B.outer.b / 2, r1 = v.x_c + B.outer.b / 2;
            if (pi_B > draw_min) {
                packing(l0, y_e - pi_B, l0 + B.inner.b, y_e);
                packing(r1 - B.inner.b, y_e - pi_B, r1, y_e);
                y_e -= pi_B;
            }
            plate(l0, y_e - ti_B, l0 + B.inner.b, y_e);
            plate(r1 - B.inner.b, y_e - ti_B, r1, y_e);
        }
        dims_on();
        Plot_Dimension(x_d, y_d, x_d, y_d + t_B, 0.1, 2);
        if (p_B > 0.1) Plot_Dimension(x_d, y_under, x_d, y_under + p_B, 0.1, 0);
        if (ti_B > 0.001) {
            const double y_e = y_under - b.t_u;
            if (pi_B > 0.1) Plot_Dimension(x_d, y_e - pi_B, x_d, y_e, 0.1, 0);
            Plot_Dimension(x_d, y_e - pi_B - ti_B, x_d, y_e - pi_B, 0.1, -2);
        }
        if (!v.symmetric) {
            const double y_w = H + (t_W > 0.001 ? 1.2 : 0.6) * h;
            Plot_Dimension(v.x_c + b.b_u / 2, y_w, v.x_c - b.b_u / 2, y_w, 0.1, -2);
        }
        dims_off();
    }
    // the web plates at both web faces, centred on their position below the top edge of beam 1
    const double off_w = centroid(g.left.beam) + g.web_plates_offset - ConnGeo_System_Line_Offset(&g);
    const double ym = v.y_1 + off_w;
    const double tw = b.t_w / 2;
    if (t_W > 0.001) {
        const double y1 = ym - W.outer.b / 2, y2 = ym + W.outer.b / 2;
        double face = tw;
        if (p_W > draw_min) {
            packing(v.x_c - tw - p_W, y1, v.x_c - tw, y2);
            packing(v.x_c + tw, y1, v.x_c + tw + p_W, y2);
            face += p_W;
        }
        plate(v.x_c - face - t_W, y1, v.x_c - face, y2);
        plate(v.x_c + face, y1, v.x_c + face + t_W, y2);
        dims_on();
        if (p_W > 0.1) Plot_Dimension(v.x_c + tw, H + 0.6 * h, v.x_c + tw + p_W, H + 0.6 * h, 0.1, 2);
        Plot_Dimension(v.x_c + face, H + 0.6 * h, v.x_c + face + t_W, H + 0.6 * h, 0.1, -2);
        dims_off();
    }
    // the beam's section
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.x = v.x_c - (Profile_Type_Matches(1, b.type) ? b.t_w / 2 : 0.0);
    rq.y = y_beam;
    rq.scale = h;
    rq.fill_colour = 6;
    rq.edge_colour = 0;
    rq.line_record = 2;
    rq.section = &b;
    Sketch_Section(&rq, nullptr, 0, 0, 0);
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 10);

    const bool labels = !label_switch;
    // top-flange bolts, heads up
    if (t_T > 0.001 || ti_T > 0.001) {
        const Lasche_Bolt_Group &k = group(T);
        const Fastener_Record &fb = k.fastener;
        const double y_end = v.y_0 + b.t_o + t_T + ti_T + p_T + pi_T;
        for (int n = 0; n < k.n_2; ++n) {
            side_bolt(v.x_c + T.outer.b / 2 - k.e_2 - n * k.p_2, v.y_0, v.x_c + T.outer.b / 2 - k.e_2 - n * k.p_2, y_end, fb, 1);
            side_bolt(v.x_c - T.outer.b / 2 + k.e_2 + n * k.p_2, v.y_0, v.x_c - T.outer.b / 2 + k.e_2 + n * k.p_2, y_end, fb, 1);
        }
        if (labels && k.n_2 >= 1 && !fb.own_strengths)
            Plot_Text_Printf(v.x_c - T.outer.b / 2 + k.e_2, v.y_0 - fb.t_k - under_head(fb), 2, 4, "%s",
                             Bolt_Size_Label(fb.size));
    }
    // bottom-flange bolts, heads down
    if (t_B > 0.001 || ti_B > 0.001) {
        const Lasche_Bolt_Group &k = group(B);
        const Fastener_Record &fb = k.fastener;
        const double y_up = y_under - b.t_u - ti_B - pi_B, y_low = y_under + p_B + t_B;
        for (int n = 0; n < k.n_2; ++n) {
            const double xr = v.x_c + B.outer.b / 2 - k.e_2 - n * k.p_2, xl = v.x_c - B.outer.b / 2 + k.e_2 + n * k.p_2;
            side_bolt(xr, y_up, xr, y_low, fb, 1);
            side_bolt(xl, y_up, xl, y_low, fb, 1);
        }
        if (labels && k.n_2 >= 1 && !fb.own_strengths)
            Plot_Text_Printf(v.x_c - B.outer.b / 2 + k.e_2, y_low + under_nut(fb) + 1.2 * fb.t_m, 0, 4, "%s",
                             Bolt_Size_Label(fb.size));
    }
    // web bolts, across
    if (t_W > 0.001) {
        const Lasche_Bolt_Group &k = group(W);
        const Fastener_Record &fb = k.fastener;
        const double half = tw + p_W + t_W;
        const double y_first = ym - W.outer.b / 2 + k.e_2;
        for (int n = 0; n < k.n_2; ++n) side_bolt(v.x_c + half, y_first + n * k.p_2, v.x_c - half, y_first + n * k.p_2, fb, 2);
        if (labels && k.n_2 >= 1 && !fb.own_strengths)
            Plot_Text_Printf(v.x_c - half - fb.t_k - under_head(fb) - 0.2 * h, y_first, 4, 1, "%s",
                             Bolt_Size_Label(fb.size));
    }
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
    Gfx_Select_Plot_Colour(0);
}

// A symmetric splice of flat bars with web plates only has no web-plate detail: its section view
// carries the beam's depth and, 0.6 cm to the left of it, the chain of the web bolts, beside the
// elevation at W' + 2.4 cm.
void web_only_chain(const ConnDraw_Frame *f, double y_0) {
    const Anschluss_Geometry &g = f->record->geometry;
    const Lasche_Set &T = g.plates_top, &W = g.plates_web, &B = g.plates_bottom;
    if (!ConnDraw_Symmetric_Splice(&g) || has_plates(T) || has_plates(B) || !has_plates(W) ||
        !Profile_Type_Matches(1, g.left.beam.type))
        return;
    const double h = f->h, x = f->W1 + 2.4 * h, h_1 = g.left.beam.h;
    const Lasche_Bolt_Group &k = W.right;
    if (f->plot_file) Plot_Set_Layer(2), Plot_Set_Pen(0);
    Gfx_Select_Plot_Colour(0);
    Plot_Dimension(x, y_0, x, y_0 + h_1, 0.1, 2);
    if (k.n_2 >= 1) {
        const double x_b = x - 0.6 * h;
        double y = y_0 + (h_1 - W.outer.b) / 2;
        Plot_Dimension(x_b, y, x_b, y + k.e_2, 0.1, -2);
        y += k.e_2;
        for (int n = 1; n < k.n_2; ++n, y += k.p_2) Plot_Dimension(x_b, y, x_b, y + k.p_2, 0.1, 0);
        Plot_Dimension(x_b, y, x_b, y_0 + (h_1 + W.outer.b) / 2, 0.1, -2);
    }
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}

} // namespace

int ConnDraw_Splice_Label_Switch(const Anschluss_Record *r) { return r ? r->common_fastener : 0; }

void ConnDraw_Splice_Flange_Ends(const ConnDraw_Frame *f) {
    const Anschluss_Geometry &g = f->record->geometry;
    if (!f->extent->splice_flag) return;
    const ConnDraw_Side_Extent &e = f->extent->side[0];
    const double x_F = e.x_f, y_t = e.y_t;
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    // each flange end that lies back from its set's outer plate (a beam lower or shallower than
    // the other) gets the piece that fills the step, from the end of the beam to the end of the
    // plate
    for (const Lasche_Set *set : {&g.plates_top, &g.plates_bottom}) {
        const Joint_Flanges j = joint_flanges(g, y_t, set == &g.plates_top);
        const double length = has_plates(*set) ? set->outer.l / 2 : 0.0;
        for (int k = 0; k < 2; ++k) {
            const double s = k == 0 ? 1.0 : -1.0;  // the right beam at +x, the left one at -x
            const double offset = j.end_offset(k);
            if (length > 0.001 && offset < -0.001 && length > g.splice_gap / 2)
                packing(x_F + s * g.splice_gap / 2, j.face[k], x_F + s * length, j.plate);
        }
    }
    Gfx_Select_Plot_Colour(0);
}

void ConnDraw_Splice_Plates(const ConnDraw_Frame *f) {
    const Anschluss_Geometry &g = f->record->geometry;
    if (!f->extent->splice_flag) return;
    const ConnDraw_Side_Extent &e = f->extent->side[0];
    const double x_F = e.x_f, y_t = e.y_t;
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);

    const Profile_Record &beam = g.right.beam;
    const Lasche_Set &W = g.plates_web;
    if (has_plates(W)) {
        const double L = W.outer.l;
        const double y_c = y_t + centroid(beam) + g.web_plates_offset;
        const double top = y_c - W.outer.b / 2;
        plate(x_F - L / 2, top, x_F + L / 2, top + W.outer.b);
        if (f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
        web_group(W.right, x_F + L / 2, -1.0, top);
        web_group(W.left, x_F - L / 2, +1.0, top);
        if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    }
    for (const Lasche_Set *set : {&g.plates_top, &g.plates_bottom}) {
        if (!has_plates(*set)) continue;
        const bool top = set == &g.plates_top;
        const Joint_Flanges j = joint_flanges(g, y_t, top);
        const double L = set->outer.l, t = set->outer.t;
        const double ti = set->inner_plates ? set->inner.t : 0.0;
        const double out = top ? -1.0 : 1.0;  // outwards
        // the outer plate on the outermost flange face, the inner plates clear of both flanges
        plate(x_F - L / 2, j.plate, x_F + L / 2, j.plate + out * t);
        if (ti > 0.001) plate(x_F - L / 2, j.inner_plate, x_F + L / 2, j.inner_plate - out * ti);
        if (f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
        // each group's bolts end at the inner plates or else at the inner face of its own beam's flange
        const double y_head = j.plate + out * t;
        const double nut_right = ti > 0.001 ? j.inner_plate - out * ti : j.inner[0];
        const double nut_left = ti > 0.001 ? j.inner_plate - out * ti : j.inner[1];
        const int orientation = top ? 1 : 3;
        flange_group(set->right, x_F + L / 2, -1.0, y_head, nut_right, orientation);
        flange_group(set->left, x_F - L / 2, +1.0, y_head, nut_left, orientation);
        if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    }
    Gfx_Select_Plot_Colour(0);
}

void ConnDraw_Splice_Sections(const ConnDraw_Frame *f, double x_c, double y_0, double W, double gap) {
    const Anschluss_Record &r = *f->record;
    const Anschluss_Geometry &g = r.geometry;
    const bool symmetric = ConnDraw_Symmetric_Splice(&g);
    const Lasche_Set &T = g.plates_top;
    const double t_T = has_plates(T) ? T.outer.t : 0.0;
    const double z_0 = centroid(g.right.beam), z_1 = centroid(g.left.beam);
    const double off_1 = ConnGeo_System_Line_Offset(&g) + z_0 - z_1;
    const int labels = ConnDraw_Splice_Label_Switch(&r);
    const double y_1 = t_T > 0.001 ? y_0 + t_T + std::max(T.t_pack_o, 0.0) : y_0 + off_1;
    Section_View v{f, &g, x_c, 0.0, y_0, y_1, -1.0, &g.right.beam, true, symmetric};
    if (!symmetric) {
        v.y_top = y_0 + t_T + std::max(-T.t_pack_o, 0.0);
        section_view(v, labels);
        v.x_c = x_c + W + gap;
    }
    v.first = false, v.sign = 1.0, v.beam = &g.left.beam;
    v.y_top = y_1;
    section_view(v, labels);
    web_only_chain(f, y_0);
}

double ConnDraw_Splice_Section_Width(const Anschluss_Geometry *g) {
    if (!g || g->kind != ANSCHLUSS_KIND_SPLICE || g->right.connection_type != ANSCHLUSS_COVER_PLATES) return 0.0;
    const Profile_Record &b0 = g->right.beam, &b1 = g->left.beam;
    const Lasche_Set &W = g->plates_web;
    // the web plates stand on both faces of the web with their packings
    const double web = has_plates(W) ? 2 * (W.outer.t + std::fabs(W.t_pack_o)) + b0.t_w : 0.0;
    return std::max({b0.b_o, b0.b_u, b1.b_o, b1.b_u, web});
}

int ConnDraw_Splice_Section_Count(const Anschluss_Geometry *g) {
    if (ConnDraw_Splice_Section_Width(g) <= 0.0) return 0;
    return ConnDraw_Symmetric_Splice(g) ? 1 : 2;
}
