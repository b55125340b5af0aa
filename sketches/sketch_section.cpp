// The section sketch: margins and the automatic graphic, the outline of each section type with
// its rounded roots and toes, the leg numbers of angles, and the order of the later stages (weld
// seams and plates, dimensions, marks).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx_colours.h"
#include "io_text.h"
#include "num_round.h"
#include "plot_arcs.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "sketch_internal.h"
#include "sketch_section_internal.h"
#include "vexogrft_oli.h"
#include "num_constants.h"

int Sketch_Section_Height = 5;

namespace {

constexpr int kMaxPoints = 50;

// The outline of the current sketch; cleared and refilled by every sketch.
struct Outline {
    double x[kMaxPoints], y[kMaxPoints];
    int n = 0;
    int outer = 0;  // points of the outer loop (hollow sections), else n
    void add(double px, double py) {
        if (n >= kMaxPoints) return;
        x[n] = px;
        y[n] = py;
        ++n;
    }
    // Closes a left half with its mirror image about x = x0, run backwards.
    void mirror_back(double x0) {
        // The count is taken first because add raises n. Running backwards starts the right half
        // at the bottom, where the left half ended, so the loop continues without a jump across
        // the section.
        const int half = n;
        for (int i = half - 1; i >= 0; --i) add(2 * x0 - x[i], y[i]);
    }
    // A corner at (cx, cy) entered in direction din and left in direction dout (unit axis
    // vectors): five points, the two tangent points and three on the quarter circle between them;
    // a radius of 0.01 or less repeats the corner point.
    void corner(double cx, double cy, double dinx, double diny, double doutx, double douty, double r) {
        if (r <= 0.01) {
            // Five copies instead of one keep the number of points independent of the radius,
            // which gives square and rounded sections outlines of equal length.
            for (int i = 0; i < 5; ++i) add(cx, cy);
            return;
        }
        // (zx, zy) is the centre of the arc. For a corner at (0, 0) with din (1, 0), dout (0, 1)
        // and r = 10 it is (-10, 10); i = 0 gives (-10, 0) on the incoming edge and i = 4 gives
        // (0, 10) on the outgoing one.
        const double zx = cx + r * (doutx - dinx), zy = cy + r * (douty - diny);
        for (int i = 0; i < 5; ++i) {
            const double th = i * kPi / 8;
            add(zx - r * doutx * std::cos(th) + r * dinx * std::sin(th),
                zy - r * douty * std::cos(th) + r * diny * std::sin(th));
        }
    }
};

// edges and fill_outline read this object directly, so an outline that is to be drawn must be
// built here.
Outline g_outline;
// The outline handed to callers of Sketch_Section_Outline, apart from the one being drawn.
Outline g_outline_query;

// The types not listed are built symmetric about x = x0, so dropping the flag for them changes
// nothing.
bool mirrors_in_x(int type) {
    return type == PROFILE_FLAT || type == PROFILE_ANGLE || type == PROFILE_C || type == PROFILE_U || type == PROFILE_Z;
}
bool mirrors_in_y(int type) { return type == PROFILE_ANGLE || type == PROFILE_T || type == PROFILE_HALF_I; }

// Left half of the I outline (top-left corner down to bottom-left), then the mirrored right half.
void outline_i(Outline &o, const Sketch_Section_Frame &f, double rr0, double rr1) {
    const Profile_Record &p = *f.p;
    const double x0 = f.x0, y0 = f.y0;
    o.add(x0 - p.b_o / 2, y0);
    o.corner(x0 - p.b_o / 2, y0 + p.t_o, 0, 1, 1, 0, f.r2);
    o.corner(x0 - p.t_w / 2, y0 + p.t_o, 1, 0, 0, 1, rr0);
    o.corner(x0 - p.t_w / 2, y0 + p.h - p.t_u, 0, 1, -1, 0, rr1);
    o.corner(x0 - p.b_u / 2, y0 + p.h - p.t_u, -1, 0, 0, 1, f.r3);
    o.add(x0 - p.b_u / 2, y0 + p.h);
    o.mirror_back(x0);
}

void outline_t(Outline &o, const Sketch_Section_Frame &f, double rr0) {
    const Profile_Record &p = *f.p;
    const double x0 = f.x0, y0 = f.y0;
    o.add(x0 - p.b_o / 2, y0);
    o.corner(x0 - p.b_o / 2, y0 + p.t_o, 0, 1, 1, 0, f.r2);
    o.corner(x0 - p.t_w / 2, y0 + p.t_o, 1, 0, 0, 1, rr0);
    o.add(x0 - p.t_w / 2, y0 + p.h);
    o.mirror_back(x0);
}

// The heel is at (x0, y0). The leg along x has length h and thickness t_w; the other runs towards
// smaller y with length b_o and thickness t_o. leg_numbers, extent and auto_reference depend on
// this layout.
void outline_angle(Outline &o, const Sketch_Section_Frame &f, double rr0) {
    const Profile_Record &p = *f.p;
    const double x0 = f.x0, y0 = f.y0;
    o.add(x0, y0);
    o.add(x0 + p.h, y0);
    o.corner(x0 + p.h, y0 - p.t_w, 0, -1, -1, 0, f.r2);
    o.corner(x0 + p.t_o, y0 - p.t_w, -1, 0, 0, -1, rr0);
    o.corner(x0 + p.t_o, y0 - p.b_o, 0, -1, -1, 0, f.r3);
    o.add(x0, y0 - p.b_o);
}

void outline_channel(Outline &o, const Sketch_Section_Frame &f, double rr0) {
    const Profile_Record &p = *f.p;
    const double x0 = f.x0, y0 = f.y0, top = y0 - p.h / 2, bottom = y0 + p.h / 2;
    o.add(x0, top);
    o.add(x0 + p.b_o, top);
    o.corner(x0 + p.b_o, top + p.t_o, 0, 1, -1, 0, f.r2);
    o.corner(x0 + p.t_w, top + p.t_o, -1, 0, 0, 1, rr0);
    o.corner(x0 + p.t_w, bottom - p.t_o, 0, 1, 1, 0, rr0);
    o.corner(x0 + p.b_o, bottom - p.t_o, 1, 0, 0, 1, f.r2);
    o.add(x0 + p.b_o, bottom);
    o.add(x0, bottom);
}

void outline_z(Outline &o, const Sketch_Section_Frame &f, double rr0) {
    const Profile_Record &p = *f.p;
    const double x0 = f.x0, y0 = f.y0;
    o.add(x0 + p.t_w / 2, y0);
    o.add(x0 - p.b_o / 2, y0);
    o.corner(x0 - p.b_o / 2, y0 + p.t_o, 0, 1, 1, 0, f.r2);
    o.corner(x0 - p.t_w / 2, y0 + p.t_o, 1, 0, 0, 1, rr0);
    // The second half is the first one turned by 180 degrees about (x0, y0 + h/2): the start point
    // (x0 + t_w/2, y0) becomes (x0 - t_w/2, y0 + h). A half turn keeps the direction of travel, so
    // the points are added forwards, unlike in mirror_back.
    const int half = o.n;
    for (int i = 0; i < half; ++i) o.add(2 * x0 - o.x[i], 2 * y0 + p.h - o.y[i]);
}

// Outer rectangle clockwise on paper, inner one the other way round, so the fill keeps the hole.
void outline_rect_tube(Outline &o, const Sketch_Section_Frame &f, double ro, double ri, bool with_inner) {
    const Profile_Record &p = *f.p;
    const double l = f.x0 - p.b_o / 2, r = f.x0 + p.b_o / 2, t = f.y0, b = f.y0 + p.h;
    o.corner(l, t, 0, -1, 1, 0, ro);
    o.corner(r, t, 1, 0, 0, 1, ro);
    o.corner(r, b, 0, 1, -1, 0, ro);
    o.corner(l, b, -1, 0, 0, -1, ro);
    // Recorded before the inner loop is added, so that write_outline can close the two loops
    // separately. Four corners of five points make this 20, with n ending at 40 when the inner
    // loop follows.
    o.outer = o.n;
    if (!with_inner) return;
    const double il = l + p.t_w, ir = r - p.t_w, it = t + p.t_o, ib = b - p.t_o;
    o.corner(il, it, -1, 0, 0, 1, ri);
    o.corner(il, ib, 0, 1, 1, 0, ri);
    o.corner(ir, ib, 1, 0, 0, -1, ri);
    o.corner(ir, it, 0, -1, -1, 0, ri);
}

void outline_box_girder(Outline &o, const Sketch_Section_Frame &f) {
    const Profile_Record &p = *f.p;
    const double x0 = f.x0, y0 = f.y0, bt = y0 + p.h - p.t_u;
    const double xs[6] = {x0 - p.b_o / 2 - p.overhang_top, x0 - p.b_o / 2 - p.overhang_top, x0 - p.b_o / 2,
                          x0 - p.b_u / 2, x0 - p.b_u / 2 - p.overhang_bottom, x0 - p.b_u / 2 - p.overhang_bottom};
    const double ys[6] = {y0, y0 + p.t_o, y0 + p.t_o, bt, bt, y0 + p.h};
    for (int i = 0; i < 6; ++i) o.add(xs[i], ys[i]);
    for (int i = 5; i >= 0; --i) o.add(2 * x0 - xs[i], ys[i]);
    o.outer = 12;
    // Point 12 repeats point 0, and the inner loop, points 13 to 17, ends on its own start. The
    // fill polygon therefore enters the hole and leaves it along the same line, and no wedge is
    // cut out of the fill.
    o.add(o.x[0], o.y[0]);
    // s is the slope angle of the webs and w their thickness measured horizontally: b_o - b_u =
    // 100 over a clear height of 500 gives tan(s) = 0.1, and t_w = 10 becomes w = 10.05.
    const double s = std::atan((p.b_o - p.b_u) / 2 / (p.h - p.t_o - p.t_u)), w = p.t_w / std::cos(s);
    o.add(x0 - p.b_o / 2 + w, y0 + p.t_o);
    o.add(x0 + p.b_o / 2 - w, y0 + p.t_o);
    o.add(x0 + p.b_u / 2 - w, bt);
    o.add(x0 - p.b_u / 2 + w, bt);
    o.add(x0 - p.b_o / 2 + w, y0 + p.t_o);
}

void outline_trapezoid(Outline &o, const Sketch_Section_Frame &f) {
    const Profile_Record &p = *f.p;
    // The shape is a single loop of eight points, open at the bottom between its two legs. web is
    // the leg thickness measured horizontally, and the term with tan(a) allows for the slope over
    // the thickness t_o of the top plate.
    const double a = Profile_Side_Angle(&p), x0 = f.x0, y0 = f.y0, web = p.t_w / std::cos(a);
    const double xs[4] = {x0 - p.b_o / 2, x0 - p.b_u / 2, x0 - p.b_u / 2 + web, x0 - p.b_o / 2 + web - p.t_o * std::tan(a)};
    const double ys[4] = {y0, y0 + p.h, y0 + p.h, y0 + p.t_o};
    for (int i = 0; i < 4; ++i) o.add(xs[i], ys[i]);
    for (int i = 3; i >= 0; --i) o.add(2 * x0 - xs[i], ys[i]);
}

void edges(const Sketch_Section_Frame &f, int from, int count) {
    const Outline &o = g_outline;
    for (int i = 1; i <= count; ++i) {
        // The modulus closes the loop inside its own range: from = 13 with count = 4 joins 13-14,
        // 14-15, 15-16 and 16-13.
        const int a = from + i - 1, b = from + i % count;
        Gfx_Plot_Coloured_Line(o.x[a], o.y[a], o.x[b], o.y[b], f.edge_colour, f.line_record);
    }
}

void fill_outline(const Sketch_Section_Frame &f, int n) {
    if (f.fill_colour < 0) return;
    Gfx_Select_Plot_Colour(f.fill_colour);
    Plot_Set_Fill(f.fill_pattern);
    Plot_Fill_Polygon(n, g_outline.x, g_outline.y);
}

// Round bar and circular tube: circles about (x0, y0 + h/2), turned with the sketch.
void round_section(const Sketch_Section_Frame &f) {
    const Profile_Record &p = *f.p;
    double cx = f.x0, cy = f.y0 + p.h / 2;
    // A circle looks the same at any angle, so only its centre is turned. h is the outer diameter,
    // and the inner one takes off the wall twice: 100 with walls of 5 leaves 90.
    _Sketch_Rotate_N(f.x0, f.y0, &cx, &cy, 1, f.alpha);
    const bool tube = p.type == PROFILE_TUBE;
    const double inner = p.h - 2 * p.t_w;
    if (f.fill_colour >= 0) {
        Gfx_Select_Plot_Colour(f.fill_colour);
        Plot_Set_Fill(f.fill_pattern);
        if (tube)
            Plot_Filled_Ring(cx, cy, p.h, inner);
        else
            Plot_Filled_Circle(cx, cy, p.h);
    }
    if (f.edge_colour < 0 || f.line_record < 0) return;
    Gfx_Select_Plot_Colour(f.edge_colour);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", f.line_record);
    Plot_Arc(cx, cy, p.h, 0, 360);
    if (tube && !(f.options & SKETCH_NO_INNER_OUTLINE) && inner > 0) Plot_Arc(cx, cy, inner, 0, 360);
}

// The outline points of the section by its type, mirrored and turned about the reference point;
// round sections have none (they are drawn as circles).
void build_outline(Outline &o, const Sketch_Section_Frame &f, bool solid_tube) {
    const Profile_Record &p = *f.p;
    // Zeroing resets n and outer for the new section. An outer still 0 after the switch means that
    // the builder made a single loop, and it is then set to n.
    std::memset(static_cast<void *>(&o), 0, sizeof o);
    // roots are drawn rounded only for rolled sections; welded ones get their seams later
    const double rr0 = p.rolled ? f.r0 : 0, rr1 = p.rolled ? f.r1 : 0;
    switch (p.type) {
    case PROFILE_FLAT: {
        // A flat bar is mirrored here by growing towards smaller x; the mirror loop further down
        // leaves this type out, or it would be flipped back.
        const double w = f.mirror_x ? -p.t_w : p.t_w;
        o.add(f.x0, f.y0);
        o.add(f.x0, f.y0 + p.h);
        o.add(f.x0 + w, f.y0 + p.h);
        o.add(f.x0 + w, f.y0);
        break;
    }
    case PROFILE_ROUND:
    case PROFILE_TUBE: return;
    case PROFILE_ANGLE: outline_angle(o, f, rr0); break;
    case PROFILE_C:
    case PROFILE_U: outline_channel(o, f, rr0); break;
    case PROFILE_RECTANGLE: outline_rect_tube(o, f, p.rolled ? f.r0 : 0, p.rolled ? f.r2 : 0, !solid_tube); break;
    case PROFILE_T:
    case PROFILE_HALF_I: outline_t(o, f, rr0); break;
    case PROFILE_Z: outline_z(o, f, rr0); break;
    case PROFILE_BOX: outline_box_girder(o, f); break;
    case PROFILE_TRAPEZOID: outline_trapezoid(o, f); break;
    default: outline_i(o, f, rr0, rr1); break;
    }
    if (o.outer == 0) o.outer = o.n;
    // mirrors, then the turn about the reference point
    for (int i = 0; i < o.n; ++i) {
        if (f.mirror_y) o.y[i] = 2 * f.y0 - o.y[i];
        if (f.mirror_x && p.type != PROFILE_FLAT) o.x[i] = 2 * f.x0 - o.x[i];
    }
    _Sketch_Rotate_N(f.x0, f.y0, o.x, o.y, o.n, f.alpha);
}

void write_outline(const Sketch_Section_Frame &f) {
    const Profile_Record &p = *f.p;
    if (p.type == PROFILE_ROUND || p.type == PROFILE_TUBE) {
        round_section(f);
        return;
    }
    Outline &o = g_outline;
    build_outline(o, f, f.options & SKETCH_SOLID_TUBE);
    // The fill takes all points, those of the hole included, and comes before the edges so that it
    // cannot cover their lines.
    fill_outline(f, o.n);
    edges(f, 0, o.outer);
    const bool inner_edges = !(f.options & SKETCH_NO_INNER_OUTLINE);
    if (p.type == PROFILE_RECTANGLE && o.n > o.outer && inner_edges) edges(f, o.outer, o.n - o.outer);
    if (p.type == PROFILE_BOX && inner_edges) edges(f, 13, 4);
}

// "2" in the middle of the leg along -y, "1" in the middle of the leg along x.
void leg_numbers(const Sketch_Section_Frame &f) {
    const Profile_Record &p = *f.p;
    double xs[2] = {f.x0 + p.t_o / 2, f.x0 + p.h / 2}, ys[2] = {f.y0 - p.b_o / 2, f.y0 - p.t_w / 2};
    for (int i = 0; i < 2; ++i) {
        // Repeats the mirrors and the turn of build_outline so that the numbers stay on their
        // legs; a change to one must be made in the other.
        if (f.mirror_y) ys[i] = 2 * f.y0 - ys[i];
        if (f.mirror_x) xs[i] = 2 * f.x0 - xs[i];
    }
    _Sketch_Rotate_N(f.x0, f.y0, xs, ys, 2, f.alpha);
    Plot_Text_Angle(xs[0], ys[0], "2");
    Plot_Text_Angle(xs[1], ys[1], "1");
}

// Width and height of the section in the automatic graphic.
void extent(const Profile_Record &p, double *W, double *H) {
    switch (p.type) {
    case PROFILE_FLAT: *W = p.t_w, *H = p.h; break;
    case PROFILE_ROUND:
    case PROFILE_TUBE: *W = *H = p.h; break;
    // The sizes follow the outline as built, before any turn; the leg of length h lies along x, so
    // it gives the width.
    case PROFILE_ANGLE: *W = p.h, *H = p.b_o; break;
    case PROFILE_C:
    case PROFILE_RECTANGLE:
    case PROFILE_T:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_HALF_I: *W = p.b_o, *H = p.h; break;
    case PROFILE_BOX: *W = std::fmax(p.b_u + 2 * p.overhang_bottom, p.b_o + 2 * p.overhang_top), *H = p.h; break;
    default: *W = std::fmax(p.b_o, p.b_u), *H = p.h; break;
    }
}

// Reference point that puts the section's extent at x = 0 and y = 0.
void auto_reference(const Profile_Record &p, double W, int mirror_x, int mirror_y, double *x0, double *y0) {
    *x0 = *y0 = 0;
    // Each case undoes the offset of its outline builder. An unmirrored angle reaches from y0 to
    // y0 - b_o, so y0 = b_o puts its upper end at 0; mirrored in y it reaches downwards from y0,
    // and 0 is right.
    switch (p.type) {
    case PROFILE_FLAT: *x0 = mirror_x ? p.t_w : 0; break;
    case PROFILE_ROUND:
    case PROFILE_TUBE: *x0 = p.h / 2; break;
    case PROFILE_ANGLE:
        *x0 = mirror_x ? p.h : 0;
        *y0 = mirror_y ? 0 : p.b_o;
        break;
    case PROFILE_C:
    case PROFILE_U:
        *x0 = mirror_x ? p.b_o : 0;
        *y0 = p.h / 2;
        break;
    case PROFILE_RECTANGLE:
    case PROFILE_Z: *x0 = p.b_o / 2; break;
    case PROFILE_T:
    case PROFILE_HALF_I:
        *x0 = p.b_o / 2;
        *y0 = mirror_y ? p.h : 0;
        break;
    case PROFILE_BOX: *x0 = W / 2; break;
    default: *x0 = std::fmax(p.b_o, p.b_u) / 2; break;
    }
}

}  // namespace

bool Sketch_Is_I_Family(int type) {
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}
bool Sketch_Is_T_Family(int type) { return type == PROFILE_T || type == PROFILE_HALF_I; }

// The cast drops the fraction, so 7.9 is stored as 7; the value holds for later automatic graphics
// until it is set again.
void Sketch_Set_Section_Height(double value) { Sketch_Section_Height = static_cast<int>(value); }

Sketch_Section_Request *Sketch_Clear_Section_Request(Sketch_Section_Request *request) {
    // After clearing, scale 0 asks for an automatic graphic, and fill_colour 0 is a palette slot,
    // not "no fill": a caller that wants no fill must set a negative colour.
    if (request) *request = Sketch_Section_Request{};
    return request;
}

// The scale picks one of two modes. With a scale given, the section goes into the caller's graphic
// at (x, y); otherwise a graphic is opened here, and scale and reference point are computed. Both
// modes fill the frame f, from which the outline, seams, plates, dimensions and marks are then
// written inside one group.
double Sketch_Section(const Sketch_Section_Request *rq, FILE *list, int options, int axis_mode, int dimensions) {
    if (!rq) return 0;
    const Profile_Record *p = rq->section;
    if (!p || p->origin == PROFILE_ORIGIN_IMPORTED || p->type <= PROFILE_DEFAULT || p->type > PROFILE_TRAPEZOID)
        return rq->scale;

    // margins in paper centimetres
    double m = 0.4, extra_w = 0, extra_h = 0;
    if (dimensions) m = 1.0, extra_w = 1.2, extra_h = 0.6;
    double top = m;
    if (p->type == PROFILE_FLAT) top = 0.4, extra_h = 0;

    Sketch_Section_Frame f{};
    f.rq = rq;
    f.p = p;
    f.options = options;
    f.fill_colour = rq->fill_colour;
    f.edge_colour = rq->edge_colour;
    f.line_record = rq->line_record;
    f.mirror_x = rq->mirror_x && mirrors_in_x(p->type);
    f.mirror_y = rq->mirror_y && mirrors_in_y(p->type);
    const bool i_family = Sketch_Is_I_Family(p->type), t_family = Sketch_Is_T_Family(p->type);
    if ((i_family || t_family) && rq->web_plate) f.web_plates = rq->web_plate_count;
    if ((i_family || t_family) && rq->stiffener && (t_family || rq->stiffener->t >= 0.1))
        f.stiffeners = rq->stiffener_count;
    f.alpha = rq->angle * kPi / 180;
    Profile_Root_Sizes(p, &f.r0, &f.r1, &f.r2, &f.r3);

    bool own_graphic = false;
    if (rq->scale >= 1e-8) {
        f.scale = rq->scale;
        f.x0 = rq->x;
        f.y0 = rq->y;
        // The limit is in radians, about 0.06 degrees; a smaller angle keeps marks and dimensions.
        if (std::fabs(f.alpha) > 0.001) axis_mode = 0, dimensions = 0;
    } else {
        if (!list) return rq->scale;
        double W, H;
        extent(*p, &W, &H);
        if (W < 1 || H < 1) return rq->scale;
        // With the initial height of 5, the section has 15.2 by 4.2 cm of paper, or 14 by 3.6 cm
        // with dimensions; a flat bar keeps the 4.2 because its extra_h is 0.
        const double factor =
            Num_Drawing_Scale(W, H, 15.2 - extra_w, Sketch_Section_Height - 0.8 - extra_h, 1);
        f.scale = 1 / factor;
        const double s = f.scale;
        // The margins are paper centimetres, and s turns them into model units. The limit H + 0.4
        // s is the lower edge, since y grows downwards.
        Plot_Begin_Graphic(list, -m * s, H + 0.4 * s, W + m * s, -top * s, factor, factor, f.alpha, nullptr);
        Plot_Set_Colour_Mode(1);
        Io_Printf_If_Open(Plot_State.stream, " 8 %d\n", 6);
        Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
        Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
        Sketch_Dash_Solid();
        Plot_Set_Dimension_Style(8);
        Gfx_Select_Plot_Colour(0);
        auto_reference(*p, W, f.mirror_x, f.mirror_y, &f.x0, &f.y0);
        // The graphic has already been given the angle; leaving it in f would turn the section a
        // second time.
        f.alpha = 0;
        own_graphic = true;
    }

    f.axis_mode = axis_mode;
    Plot_Begin_Group();
    f.fill_pattern = f.fill_colour != 0 ? 34 : 0;
    write_outline(f);
    if (p->type == PROFILE_ANGLE && (options & SKETCH_LEG_NUMBERS)) leg_numbers(f);
    Sketch_Section_Seams(f);
    Sketch_Section_Plates(f);
    if (dimensions) Sketch_Section_Dimensions(f);
    if (axis_mode > 0) Sketch_Section_Marks(f, axis_mode);
    Plot_End_Group();
    // Only a graphic opened by this call is closed; the caller's own stays open for further
    // drawing.
    if (own_graphic) {
        Io_Printf_If_Open(list, " -1\n");
        OLI_setYPositionCM(list, 1, -0.5f);
    }
    return f.scale;
}

int Sketch_Section_Outline(const Profile_Record *section, int mirror_y, int mirror_x, int solid_tube, double *x0,
                           double *y0, double angle, int *count, double *xs, double *ys, int capacity, double *px,
                           double *py) {
    if (count) *count = 0;
    const Profile_Record *p = section;
    if (!p || p->origin == PROFILE_ORIGIN_IMPORTED || p->type <= PROFILE_DEFAULT || p->type > PROFILE_TRAPEZOID)
        return 0;
    // an angle lies turned by a quarter and upside-down against the other sections
    if (p->type == PROFILE_ANGLE) {
        // Both changes must come before the frame is filled, because f.alpha and f.mirror_y are
        // derived from them.
        angle += 90;
        mirror_y = !mirror_y;
    }
    Sketch_Section_Frame f{};
    f.p = p;
    f.x0 = x0 ? *x0 : 0;
    f.y0 = y0 ? *y0 : 0;
    f.mirror_x = mirror_x && mirrors_in_x(p->type);
    f.mirror_y = mirror_y && mirrors_in_y(p->type);
    f.alpha = angle * kPi / 180;
    Profile_Root_Sizes(p, &f.r0, &f.r1, &f.r2, &f.r3);
    Outline &o = g_outline_query;
    build_outline(o, f, solid_tube != 0);
    // A missing array or a negative capacity gives 0 points. count reports the points copied, so
    // 44 outline points with a capacity of 30 are reported as 30.
    const int n = xs && ys ? std::min(o.n, std::max(capacity, 0)) : 0;
    for (int i = 0; i < n; ++i) {
        xs[i] = o.x[i];
        ys[i] = o.y[i];
    }
    if (count) *count = n;
    // The extra point is turned but not mirrored, and this happens even when no outline points are
    // copied.
    if (px && py) _Sketch_Rotate1_Full(px, py, f.x0, f.y0, f.alpha);
    return n;
}
