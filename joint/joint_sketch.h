// Component sketches of the joint report: the shared colour pairs, the small drawing helpers of
// all sketches, the extent and sketch routines of the basic components, and the calling protocol
// that frames one sketch in the output list.
#pragma once

#include <cstdio>

struct ColWeb_Shear_Record;
struct Fastener_Record;
struct Joint_Component_Call;
struct Profile_Record;
struct ColWeb_Compression_Record;
struct ColWeb_Tension_Record;
struct Gk4_Record;
struct Gk5_Record;
struct Gk9_Record;
struct Gk10_Record;
struct Gk11_Record;
struct Gk12_Record;
struct Gk6_Record;
struct Gk7_Record;
struct Gk8_Record;
struct Gk20_Record;
struct Gk15_Record;
struct Gk19_Record;

// Eight pairs (palette slot, fill pattern), refilled at the start of every sketch from the
// palette's named numbers: (6, 34), (15, 26), (16, 43), (10, 59), (2, 59), (6, 34), (5, 43), (13, 26).
extern int Component_Sketch_Colours[16];
// Fills the plot palette and Component_Sketch_Colours; every sketch routine starts with it.
void Joint_Sketch_Begin_Colours(void);

// The colour pairs by their use: index k names the pair (Component_Sketch_Colours[2k], [2k + 1]).
enum {
    SKETCH_FLANGE = 0,     // (6, 34) flanges seen edge-on
    SKETCH_PLATE = 1,      // (15, 26) web plates and stiffeners
    SKETCH_END_PLATE = 2,  // (16, 43) end plates and cleats
    SKETCH_BOLT = 3,       // (10, 59) bolts
    SKETCH_BACKING = 4,    // (2, 59) backing plates and weld bands
    SKETCH_WEB = 6,        // (5, 43) webs
    SKETCH_BROWN = 7       // (13, 26) separation layer
};

// Helpers shared by the sketch routines.
void Joint_Sketch_Fill_Pair(double x1, double y1, double x2, double y2, int k);  // no edges
void Joint_Sketch_Edged_Pair(double x1, double y1, double x2, double y2, int k, int edge_slot);  // style 1
void Joint_Sketch_Dimension(double x1, double y1, double x2, double y2, int side);  // text size 0.1
// A section drawn by the section sketch at (x, y) in the open graphic: fill slot, edges in slot 0
// with line style 1, upside down when mirror_y is set.
void Joint_Sketch_Draw_Section(const Profile_Record *section, FILE *list, double x, double y, double S, int fill_slot,
                               int mirror_y);
// A parametric rolled angle with equal legs of length leg and thickness t and the root radius r,
// built by the section builder.
void Joint_Sketch_Angle(Profile_Record *angle, double leg, double t, double r);
// One bolt in side view from its head side (x_head, y) to its nut side (x_nut, y): the washer under
// the head only for an HV set, fill (10, 59).
void Joint_Sketch_Bolt_Side(const Fastener_Record *f, double x_head, double x_nut, double y);
// The bolts of one row in plan view between the outer axes x_l and x_r: the outer pair, and with
// four bolts per row (n_b 4) the inner pair w_2 further in; a two-bolt row of a four-bolt
// connection shows the outer pair when side is 0, the inner one when it is 1. Pen slot 16.
void Joint_Sketch_Bolt_Row_Plan(const Fastener_Record *f, double x_l, double x_r, double y, double w_2, int n_b,
                                int n_i, int side);
void Joint_Sketch_Fill(double x1, double y1, double x2, double y2, int slot, int pattern);  // no edges
void Joint_Sketch_Line(double x1, double y1, double x2, double y2, int slot);              // style 1
void Joint_Sketch_Dashed(void);   // dash record 2 "0.1 0.1" 0
void Joint_Sketch_Solid(void);    // dash record 0 " " 0
void Joint_Sketch_Force_Style(void);  // slot 4 and line-style record 3

// Extent routines: widths and heights (mm) of view 1 and view 2; each pointer may be null.
// Sketch routines: S model mm per paper cm, (x0, y0) the reference point, mx and my the margins
// (cm) for dimensions outside the drawing, view 1 or 2.
void Joint_Gk1_Sketch_Extent(const ColWeb_Shear_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk1_Sketch(const ColWeb_Shear_Record *r, FILE *list, double S, double x0, double y0, double mx,
                      double my, int view);
void Joint_Gk2_Sketch_Extent(const ColWeb_Compression_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk2_Sketch(const ColWeb_Compression_Record *r, FILE *list, double S, double x0, double y0, double mx,
                      double my, int view);
void Joint_Gk3_Sketch_Extent(const ColWeb_Tension_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk3_Sketch(const ColWeb_Tension_Record *r, FILE *list, double S, double x0, double y0, double mx,
                      double my, int view);
void Joint_Gk4_Sketch_Extent(const Gk4_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk4_Sketch(const Gk4_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);
void Joint_Gk5_Sketch_Extent(const Gk5_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk5_Sketch(const Gk5_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);
void Joint_Gk9_Sketch_Extent(const Gk9_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk9_Sketch(const Gk9_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);
void Joint_Gk10_Sketch_Extent(const Gk10_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk10_Sketch(const Gk10_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);
void Joint_Gk11_Sketch_Extent(const Gk11_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk11_Sketch(const Gk11_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);
void Joint_Gk12_Sketch_Extent(const Gk12_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk12_Sketch(const Gk12_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);
void Joint_Gk7_Sketch_Extent(const Gk7_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk7_Sketch(const Gk7_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);
void Joint_Gk8_Sketch_Extent(const Gk8_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk8_Sketch(const Gk8_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);
void Joint_Gk20_Sketch_Extent(const Gk20_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk20_Sketch(const Gk20_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);
void Joint_Gk15_Sketch_Extent(const Gk15_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk15_Sketch(const Gk15_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);
void Joint_Gk19_Sketch_Extent(const Gk19_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk19_Sketch(const Gk19_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);
void Joint_Gk6_Sketch_Extent(const Gk6_Record *r, double *w1, double *w2, double *h1, double *h2);
void Joint_Gk6_Sketch(const Gk6_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view);

// The view the dispatcher draws of component n (2 for components 1, 2, 3 and 8, 3 for the turned
// plan of component 12, else 1), and
// the frame margins (cm) it reserves: extra right margin 1.2 for component 8, bottom margin 0.6
// for components 9 to 12.
int Joint_Component_Sketch_View(int n);
double Joint_Component_Sketch_Extra_Right(int n);
double Joint_Component_Sketch_Bottom(int n);
// Whether component n has a sketch routine in this build.
int Joint_Component_Has_Sketch(int n);

// The calling protocol for component n's working record: ends the open paragraph, takes the
// extent of the view, opens the frame, draws with the reference point of the view and margins
// 0.6 cm, and closes the frame. Returns S, or 0 when nothing was drawn (no list, no routine, an
// empty drawing).
double Joint_Draw_Component_Sketch(int n, const void *record, FILE *list, int view, double extra_right_margin,
                                   double bottom_margin);
// The same with the top margin (cm) given: 0.6 for every component but 7, which reserves none.
double Joint_Draw_Component_Sketch_Margins(int n, const void *record, FILE *list, int view, double top_margin,
                                           double extra_right_margin, double bottom_margin);

// The sketch step of a component module: draws component call->n's working record (record points
// at it) with the view and margins above when the call has a list and its sketch switch is set.
// Component 7 reserves no top margin; component 19 reserves 9 cm on the right on a welded splice
// and 0.6 cm below otherwise. Module-specific changes of the record for the time of the sketch
// (s_p of component 2) are the module's before it calls this.
void Joint_Component_Sketch_Step(void *record, Joint_Component_Call *call, int check);
