// Conventions shared by the component sketches: the colour pairs, the drawing helpers, and the
// calling protocol that takes a component's extent, opens the frame, draws and closes it.
#include "joint_sketch.h"

#include <cmath>
#include <utility>

#include "column_web.h"
#include "fastener.h"
#include "conndraw_sketch.h"
#include "gfx_colours.h"
#include "gk4_flange.h"
#include "gk10_tension.h"
#include "gk11_shear.h"
#include "gk12_bearing.h"
#include "gk15_layer.h"
#include "gk19_weld.h"
#include "gk20_haunch.h"
#include "gk5_endplate.h"
#include "gk7_beam_flange.h"
#include "gk8_beam_web.h"
#include "gk9_plate.h"
#include "io_text.h"
#include "olist_para.h"
#include "plot_dimension.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "sketch_plot.h"
#include "sketch_section.h"
#include "profile_record.h"
#include "gk6_cleat.h"

// All zero until Joint_Sketch_Begin_Colours has run. The pair and bolt helpers below read this
// array directly, so a drawing begun without that call gets slot 0 and pattern 0.
int Component_Sketch_Colours[16];

void Joint_Sketch_Begin_Colours(void) {
    // The palette has to be filled first, because the pairs below copy its current numbers out of
    // Plot_Colours.
    Gfx_Init_Plot_Palette();
    const Plot_Colour_Numbers &c = Plot_Colours;
    // Even entries are palette slots, odd ones fill patterns: pair 3 is entries 6 and 7, green
    // with fill_59. Pair 5 repeats pair 0.
    const int pairs[16] = {c.blue,  c.fill_34, c.light_grey, c.fill_26, c.slate,     c.fill_43, c.green, c.fill_59,
                           c.grey,  c.fill_59, c.blue,       c.fill_34, c.pale_blue, c.fill_43, c.brown, c.fill_26};
    for (int i = 0; i < 16; ++i) Component_Sketch_Colours[i] = pairs[i];
}

void Joint_Sketch_Fill(double x1, double y1, double x2, double y2, int slot, int pattern) {
    // The two -1 values stand where Joint_Sketch_Edged_Pair passes line style and edge slot; they
    // leave the rectangle without edges.
    Sketch_Rectangle(x1, y1, x2, y2, slot, pattern, -1, -1);
}

// k must lie in 0 to 7, as it indexes the pair array unchecked.
void Joint_Sketch_Fill_Pair(double x1, double y1, double x2, double y2, int k) {
    Joint_Sketch_Fill(x1, y1, x2, y2, Component_Sketch_Colours[2 * k], Component_Sketch_Colours[2 * k + 1]);
}

void Joint_Sketch_Edged_Pair(double x1, double y1, double x2, double y2, int k, int edge_slot) {
    Sketch_Rectangle(x1, y1, x2, y2, Component_Sketch_Colours[2 * k], Component_Sketch_Colours[2 * k + 1], 1,
                     edge_slot);
}

void Joint_Sketch_Dimension(double x1, double y1, double x2, double y2, int side) {
    Plot_Dimension(x1, y1, x2, y2, 0.1, side);
}

void Joint_Sketch_Draw_Section(const Profile_Record *section, FILE *list, double x, double y, double S, int fill_slot,
                               int mirror_y) {
    Sketch_Section_Request rq;
    // Clears the whole request, since only some of its fields are set below and the local variable
    // starts out uninitialised.
    Sketch_Clear_Section_Request(&rq);
    rq.x = x;
    rq.y = y;
    rq.scale = S;
    rq.fill_colour = fill_slot;
    rq.line_record = 1;
    rq.edge_colour = 0;
    rq.mirror_y = mirror_y;
    rq.section = section;
    Sketch_Section(&rq, list, 0, 0, 0);
}

// Overwrites whatever the caller's record held. The dimensions must be in place before
// Profile_Build, which derives the section from them, so it comes last.
void Joint_Sketch_Angle(Profile_Record *angle, double leg, double t, double r) {
    Profile_Clear(angle);
    angle->origin = PROFILE_ORIGIN_PARAMETRIC;
    angle->type = 3;
    angle->rolled = 1;
    angle->h = angle->b_o = leg;
    angle->t_w = angle->t_o = t;
    angle->r_top = r;
    Profile_Build(angle, nullptr, 0, "");
}

// Diameters are halved because the bolt sketch takes radii: d = 20 is passed as 10. The washer
// thickness t_p is passed for the nut side in every case, for the head side only with large_wrench
// set, otherwise 0.
void Joint_Sketch_Bolt_Side(const Fastener_Record *f, double x_head, double x_nut, double y) {
    Sketch_Bolt_Side_View(x_head, y, x_nut, y, f->d / 2, f->d_e / 2, f->t_k, f->t_m, f->large_wrench ? f->t_p : 0,
                          f->t_p, f->d_p / 2, 0, Component_Sketch_Colours[2 * SKETCH_BOLT],
                          Component_Sketch_Colours[2 * SKETCH_BOLT + 1], 1);
}

void Joint_Sketch_Bolt_Row_Plan(const Fastener_Record *f, double x_l, double x_r, double y, double w_2, int n_b,
                                int n_i, int side) {
    // An empty row draws nothing. Beyond this test n_i matters only when n_b is 4; with any other
    // n_b the outer pair is drawn whatever n_i and side are.
    if (n_i <= 0) return;
    // a countersunk head shows its countersink instead of hole and hexagon
    const bool sunk = f->countersunk && f->tks > 0.1;
    const double hole = sunk ? 0 : f->d / 2, hexagon = sunk ? f->d / 2 : f->d_e / 2;
    const double washer = sunk ? f->d_s / 2 : (f->washers == 2 ? f->d_p / 2 : 0);
    const int fill = Component_Sketch_Colours[2 * SKETCH_BOLT], pattern = Component_Sketch_Colours[2 * SKETCH_BOLT + 1];
    // With n_b = 4 and n_i = 2, side picks one pair; with n_i = 4 both flags are true and side has
    // no effect.
    const bool outer = n_b != 4 || n_i == 4 || side == 0;
    const bool inner = n_b == 4 && (n_i == 4 || side == 1);
    if (outer) {
        Sketch_Bolt_Plan_View(x_l, y, hole, hexagon, washer, fill, pattern, 16, 1);
        Sketch_Bolt_Plan_View(x_r, y, hole, hexagon, washer, fill, pattern, 16, 1);
    }
    if (inner) {
        // The inner axes are measured inwards from the outer ones: x_l = 50, x_r = 250 and w_2 =
        // 60 give bolts at 110 and 190.
        Sketch_Bolt_Plan_View(x_l + w_2, y, hole, hexagon, washer, fill, pattern, 16, 1);
        Sketch_Bolt_Plan_View(x_r - w_2, y, hole, hexagon, washer, fill, pattern, 16, 1);
    }
}

void Joint_Sketch_Line(double x1, double y1, double x2, double y2, int slot) {
    Gfx_Plot_Coloured_Line(x1, y1, x2, y2, slot, 1);
}

// Written straight into the plot stream, so it must precede the lines it is meant for;
// Joint_Sketch_Solid writes the counterpart.
void Joint_Sketch_Dashed(void) { Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0); }
void Joint_Sketch_Solid(void) { Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 0, " ", 0); }

// Changes colour and line style and restores neither, so a caller drawing something else
// afterwards has to set its own.
void Joint_Sketch_Force_Style(void) {
    Gfx_Select_Plot_Colour(4);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 3);
}

int Joint_Component_Sketch_View(int n) {
    // View 3 is accepted by the drawing protocol for component 12 alone; with another number it
    // draws nothing and returns 0.
    if (n == 12) return 3;
    return (n == 1 || n == 2 || n == 3 || n == 8) ? 2 : 1;
}
// The drawing protocol does not look up these two margins itself; its caller has to pass them in.
double Joint_Component_Sketch_Extra_Right(int n) { return n == 8 ? 1.2 : 0; }
double Joint_Component_Sketch_Bottom(int n) { return (n >= 9 && n <= 12) ? 0.6 : 0; }

namespace {

// Common signatures with the record type erased, so that routines for different records fit into
// one table.
typedef void (*Extent_Fn)(const void *, double *, double *, double *, double *);
typedef void (*Draw_Fn)(const void *, FILE *, double, double, double, double, double, int);

// The routine is a template argument, so each instantiation is an ordinary function with the
// table's signature, and no function pointer has to be cast. The cast of the record is unchecked:
// r must really point to an R.
template <class R, void (*E)(const R *, double *, double *, double *, double *)>
void extent_of(const void *r, double *w1, double *w2, double *h1, double *h2) {
    E(static_cast<const R *>(r), w1, w2, h1, h2);
}
template <class R, void (*D)(const R *, FILE *, double, double, double, double, double, int)>
void draw_of(const void *r, FILE *list, double S, double x0, double y0, double mx, double my, int view) {
    D(static_cast<const R *>(r), list, S, x0, y0, mx, my, view);
}

struct Sketch_Routines {
    int n;
    Extent_Fn extent;
    Draw_Fn draw;
};

// Each row ties a component number to its record type and routines. Row order does not matter, but
// numbers must be unique, since the search takes the first match. Numbers without a row, such as
// 13, have no sketch.
const Sketch_Routines kRoutines[] = {
    {1, extent_of<ColWeb_Shear_Record, Joint_Gk1_Sketch_Extent>, draw_of<ColWeb_Shear_Record, Joint_Gk1_Sketch>},
    {2, extent_of<ColWeb_Compression_Record, Joint_Gk2_Sketch_Extent>,
     draw_of<ColWeb_Compression_Record, Joint_Gk2_Sketch>},
    {3, extent_of<ColWeb_Tension_Record, Joint_Gk3_Sketch_Extent>, draw_of<ColWeb_Tension_Record, Joint_Gk3_Sketch>},
    {4, extent_of<Gk4_Record, Joint_Gk4_Sketch_Extent>, draw_of<Gk4_Record, Joint_Gk4_Sketch>},
    {5, extent_of<Gk5_Record, Joint_Gk5_Sketch_Extent>, draw_of<Gk5_Record, Joint_Gk5_Sketch>},
    {6, extent_of<Gk6_Record, Joint_Gk6_Sketch_Extent>, draw_of<Gk6_Record, Joint_Gk6_Sketch>},
    {7, extent_of<Gk7_Record, Joint_Gk7_Sketch_Extent>, draw_of<Gk7_Record, Joint_Gk7_Sketch>},
    {8, extent_of<Gk8_Record, Joint_Gk8_Sketch_Extent>, draw_of<Gk8_Record, Joint_Gk8_Sketch>},
    {20, extent_of<Gk20_Record, Joint_Gk20_Sketch_Extent>, draw_of<Gk20_Record, Joint_Gk20_Sketch>},
    {15, extent_of<Gk15_Record, Joint_Gk15_Sketch_Extent>, draw_of<Gk15_Record, Joint_Gk15_Sketch>},
    {19, extent_of<Gk19_Record, Joint_Gk19_Sketch_Extent>, draw_of<Gk19_Record, Joint_Gk19_Sketch>},
    {9, extent_of<Gk9_Record, Joint_Gk9_Sketch_Extent>, draw_of<Gk9_Record, Joint_Gk9_Sketch>},
    {10, extent_of<Gk10_Record, Joint_Gk10_Sketch_Extent>, draw_of<Gk10_Record, Joint_Gk10_Sketch>},
    {11, extent_of<Gk11_Record, Joint_Gk11_Sketch_Extent>, draw_of<Gk11_Record, Joint_Gk11_Sketch>},
    {12, extent_of<Gk12_Record, Joint_Gk12_Sketch_Extent>, draw_of<Gk12_Record, Joint_Gk12_Sketch>},
};

const Sketch_Routines *routines_of(int n) {
    for (const Sketch_Routines &r : kRoutines)
        if (r.n == n) return &r;
    return nullptr;
}

}  // namespace

int Joint_Component_Has_Sketch(int n) { return routines_of(n) != nullptr; }

double Joint_Draw_Component_Sketch(int n, const void *record, FILE *list, int view, double extra_right_margin,
                                   double bottom_margin) {
    return Joint_Draw_Component_Sketch_Margins(n, record, list, view, 0.6, extra_right_margin, bottom_margin);
}

double Joint_Draw_Component_Sketch_Margins(int n, const void *record, FILE *list, int view, double top_margin,
                                           double extra_right_margin, double bottom_margin) {
    const Sketch_Routines *r = routines_of(n);
    const bool turned = n == 12 && view == 3;  // the bolt group's plan turned a quarter
    // All refusals come before the first output, so a rejected call leaves the list and its open
    // paragraph untouched.
    if (!list || !record || !r || (view != 1 && view != 2 && !turned)) return 0;
    OList_End_Paragraph(list);
    // Zero start values make an extent the routine does not set count as empty.
    double w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    r->extent(record, &w1, &w2, &h1, &h2);
    if (turned) {
        // Turning exchanges width and height: a plan 200 wide and 300 high needs a frame 300 wide
        // and 200 high.
        std::swap(w2, h2);
        // room below the plate end for the bearing forces and their names: the frame's first
        // margin lies on the side of the larger y, which runs down the sheet here
        top_margin = std::fmax(top_margin, 1.8);
        // and on the side of the smaller y, the chain across the bolts
        bottom_margin = std::fmax(bottom_margin, 0.8);
    }
    // Both widths go to the frame, so the size of the view not drawn is zeroed to keep it from
    // taking up room. The turned plan counts as view 2 here.
    if (view == 1)
        w2 = h2 = 0;
    else
        w1 = h1 = 0;
    const double h = view == 1 ? h1 : h2;
    const double S = ConnDraw_Begin_Sketch(w1, w2, std::fmax(h, 0.0), 0.6, top_margin, extra_right_margin,
                                           bottom_margin, 0, list);
    // Without a positive scale nothing is drawn, and the closing call is skipped too.
    if (S <= 0) return 0;
    // components 7, 8 and 12 place their drawings themselves: component 7 from the left edge,
    // 8 and 12 with room on the left for the arrows
    double x0 = view == 1 ? w1 / 2 : w2;
    if (n == 7) x0 = 0;
    // S is model mm per paper cm, so 1.2 * S is 1.2 cm on paper: 60 mm at S = 50. The shift uses
    // up the extra right margin of 1.2 that Joint_Component_Sketch_Extra_Right gives for component
    // 8.
    if (n == 8 && view == 2) x0 = w2 + 1.2 * S;
    if (n == 12 && view == 2) x0 = w2 + 0.6 * S;
    if (turned) x0 = 0;
    // The routine gets fixed dimension margins of 0.6, not the frame margins passed in or raised
    // above. View 3 is handed on unchanged, so component 12's routine has to do the turning.
    r->draw(record, list, S, x0, 0, 0.6, 0.6, view);
    ConnDraw_End_Sketch(list);
    return S;
}
