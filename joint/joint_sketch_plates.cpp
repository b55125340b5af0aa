// Sketches of the plate and bolt components: the plate in tension or compression (9), one bolt in
// tension (10) or in shear (11) through a two-layer clamp, and the bolt group in bearing (12) in
// plan (view 2, the force along the sheet; view 3, the same turned a quarter with the force down
// the sheet, as the joint shows its end plates) and in a section through its first row (view 1).
#include <algorithm>
#include <cmath>

#include "bolt_sketch.h"
#include "fastener.h"
#include "gfx_colours.h"
#include "gk10_tension.h"
#include "gk11_shear.h"
#include "gk12_bearing.h"
#include "gk9_plate.h"
#include "joint_sketch.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_text.h"
#include "plat_cp850.h"
#include "sketch_plot.h"

namespace {


// ---- component 9 ----
double plate_length(const Gk9_Record *r) { return r->l >= 0.01 ? r->l : 2 * r->b; }
// The extent and the drawing both ask this, so view 2 reserves b_eff exactly when the effective
// strip may be drawn.
bool class4_compression(const Gk9_Record *r) { return r->compression && r->section_class == 4; }

// ---- component 12: spacings and counts with their defaults ----
struct Bolt_Group {
    double d, p1, e2, p2, X, Y, w, h1, h2;
    // The numbers of bolts drawn, at least 1 each way; they can exceed the record's counts when a
    // spacing needs a second bolt to be shown.
    int n1, n2;
};

// Spacings of 0.1 or less count as not given and are replaced by multiples of d: for d 20 that
// means p1 100, e2 60 and p2 60. The callers still test the record's own values before they
// dimension anything, so these defaults shape the picture but are not shown as data.
Bolt_Group bolt_group(const Gk12_Record *r) {
    Bolt_Group g{};
    g.d = r->fastener.d;
    g.p1 = r->p1 > 0.1 ? r->p1 : 5 * g.d;
    g.e2 = r->e2 > 0.1 ? r->e2 : 3 * g.d;
    g.p2 = r->p2 > 0.1 ? r->p2 : 3 * g.d;
    // A given spacing with a single row still yields 2, so that the spacing has two bolts to run
    // between.
    g.n1 = r->n_s1 >= 2 ? r->n_s1 : (r->p1 > 0.1 ? 2 : 1);
    g.n2 = r->n_s2 >= 2 ? r->n_s2 : (r->p2 > 0.1 ? 2 : 1);
    // In each of the three cases X equals n1 * p1 and, on the next line, Y equals (n2 - 1) * p2.
    // The bolt positions rely on this; a change to the counts above has to be matched here.
    g.X = r->n_s1 > 1 ? r->n_s1 * g.p1 : (r->p1 > 0.1 ? 2 * r->p1 : 5 * g.d);
    g.Y = r->n_s2 > 1 ? (r->n_s2 - 1) * g.p2 : (r->p2 > 0.1 ? r->p2 : 0);
    // Half a pitch remains beyond the plate end: with 3 rows at p1 70 and e1 40 the width is 250,
    // the first row lies 175 from x0, the plate end 215, and 35 are left for the other plate.
    g.w = r->e1 + g.X;
    const Fastener_Record &f = r->fastener;
    g.h1 = 1.5 * f.t_k + 2 * r->plate.t + r->t_p + 2 * f.t_p + 0.15 * g.d + f.t_m;
    // A second shear plane adds another layer of the bearing plate to the stack.
    if (r->shear_planes >= 2) g.h1 += r->plate.t;
    g.h2 = 2 * g.e2 + g.Y;
    return g;
}

}  // namespace

void Joint_Gk9_Sketch_Extent(const Gk9_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const double l = plate_length(r);
    if (w1) *w1 = l;
    if (w2) *w2 = l;
    if (h1) *h1 = r->b;
    // Only a class 4 plate in compression is narrowed in view 2; the other cases keep the full
    // width.
    if (h2) *h2 = class4_compression(r) ? r->b_eff : r->b;
}

void Joint_Gk9_Sketch(const Gk9_Record *r, FILE *, double S, double x0, double y0, double mx, double my, int view) {
    Joint_Sketch_Begin_Colours();
    const double l = plate_length(r), b = r->b, L = std::fmax(0.3 * b, 0.6 * S), y_m = y0 + b / 2;
    if (view == 1) {
        // View 1 shows the gross section, so a class 4 plate under compression alone draws nothing
        // here and appears in view 2.
        if (!(l > 0.1 && (r->tension || r->shear || (r->compression && r->section_class < 4)))) return;
        // This view is centred on x0, whereas in view 2 x0 is the right-hand end of the plate.
        const double x_r = x0 + l / 2, x_l = x_r - l;
        Joint_Sketch_Fill_Pair(x_l, y0, x_r, y0 + b, SKETCH_FLANGE);
        Joint_Sketch_Line(x_l, y0, x_r, y0, 0);
        Joint_Sketch_Line(x_l, y0 + b, x_r, y0 + b, 0);
        Gfx_Select_Plot_Colour(0);
        // The lost width is drawn as one central hole of diameter b - b_net, with half the net
        // width dimensioned on each side. For b 200 and b_net 156 the radius is 22 and each
        // dimension reads 78. The tolerance drops the hole when nothing is lost.
        if ((r->tension || r->shear) && r->b_net > 0.001 && r->b_net < b - 0.001) {
            Gfx_Plot_Coloured_Arc(x0, y_m, (b - r->b_net) / 2, 1, 64, 1, 0);
            Gfx_Select_Plot_Colour(0);
            Joint_Sketch_Dimension(x_r, y0, x_r, y0 + r->b_net / 2, -2);
            Joint_Sketch_Dimension(x_r, y0 + b - r->b_net / 2, x_r, y0 + b, -2);
        }
        Joint_Sketch_Dimension(x_r + mx * S, y0, x_r + mx * S, y0 + b, -2);
        Plot_Text_Printf(x0, y0 - 0.8 * my * S, 0, 4, "Blechdicke %.1lf mm", r->t);
        Joint_Sketch_Force_Style();
        // Tension takes this view when both forces are set; the compression then moves to view 2.
        if (r->tension) {
            Plot_Force_Arrow_X(x0 - L - 0.3 * l, y_m, -L, "%s", "Ft");
            Plot_Force_Arrow_X(x0 + L + 0.3 * l, y_m, L, "%s", "Ft");
        } else if (r->compression) {
            Plot_Force_Arrow_X(x0 + L - 0.3 * l, y_m, L, "%s", "Fc");
            Plot_Force_Arrow_X(x0 - L + 0.3 * l, y_m, -L, "%s", "Fc");
        }
        // Shear is independent of the axial force, so its pair is added to whichever arrows were
        // drawn above.
        if (r->shear) {
            Plot_Force_Arrow_Y(x0 - L / 2 - 0.3 * l, y_m + L / 2, L, "%s", "Vp");
            Plot_Force_Arrow_Y(x0 + L / 2 + 0.3 * l, y_m - L / 2, -L, "%s", "Vp");
        }
        Gfx_Select_Plot_Colour(0);
        return;
    }
    if (view != 2) return;
    // Without a usable b_eff there is no strip to draw, so the class 4 case needs a value as well
    // as the class.
    const bool c4 = class4_compression(r) && r->b_eff > 0.01;
    // For classes below 4 this view is needed only if tension has already taken view 1; with
    // compression alone view 1 shows the force.
    const bool plain = r->compression && r->tension && r->section_class < 4;
    if (!c4 && !plain) return;
    const double w = c4 ? r->b_eff : b;
    // The strip is centred on the middle of the gross width, so an effective width is trimmed
    // equally on both sides.
    Joint_Sketch_Fill_Pair(x0 - l, y_m - w / 2, x0, y_m + w / 2, SKETCH_FLANGE);
    Joint_Sketch_Line(x0 - l, y_m - w / 2, x0, y_m - w / 2, 0);
    Joint_Sketch_Line(x0 - l, y_m + w / 2, x0, y_m + w / 2, 0);
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x0 + mx * S, y_m - w / 2, x0 + mx * S, y_m + w / 2, -2);
    Joint_Sketch_Force_Style();
    // The factors 0.8 and 0.2 place the arrows 0.3 l either side of the plate's middle at x0 - l /
    // 2, as in view 1: with l 400 that is 120 each way.
    Plot_Force_Arrow_X(x0 + L - 0.8 * l, y_m, L, "%s", "Fc");
    Plot_Force_Arrow_X(x0 - L - 0.2 * l, y_m, -L, "%s", "Fc");
    if (r->shear) {
        Plot_Force_Arrow_Y(x0 + L / 2 - 0.8 * l, y_m + L / 2, L, "%s", "Vp");
        Plot_Force_Arrow_Y(x0 - L / 2 - 0.2 * l, y_m - L / 2, -L, "%s", "Vp");
    }
    Gfx_Select_Plot_Colour(0);
}

void Joint_Gk10_Sketch_Extent(const Gk10_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const Fastener_Record &f = r->fastener;
    // This is 2 d more than the height for the bolt in shear, one d at each end, which leaves room
    // for the force arrows along the bolt axis.
    const double h = 4.15 * f.d + 2 * f.t_p + 1.5 * f.t_k + f.t_m;
    if (w1) *w1 = 4 * f.d_p;
    if (w2) *w2 = 4 * f.d_p;
    if (h1) *h1 = h;
    if (h2) *h2 = h;
}

void Joint_Gk10_Sketch(const Gk10_Record *r, FILE *list, double S, double x0, double y0, double, double, int view) {
    Joint_Sketch_Begin_Colours();
    const Fastener_Record &f = r->fastener;
    // The width is 4 d_p, so this limit of 0.025 is the same test as the width limit of 0.1 used
    // by the other sketches.
    if (view != 1 || f.d_p <= 0.025) return;
    const double d = f.d, y_j = y0 + 2 * d + f.t_k + f.t_p;
    // Both clamped layers are drawn one diameter thick, since the record's fastener alone sets the
    // picture's size.
    BoltChk_Draw_Fastener(list, S, x0, y_j, &f, d, d, 0, 0, 1);
    Joint_Sketch_Force_Style();
    const double L = std::fmax(0.8 * d, 0.6 * S);
    const double y_2 = y0 + 0.5 * S + f.t_m + 1.5 * f.t_k + 2 * f.t_p + 3.15 * d;
    // The two arrows have opposite signs and pull the bolt apart from both ends.
    Plot_Force_Arrow_Y(x0, y0 + d - L - 0.8 * S, -L, "%s", "Ft");
    Plot_Force_Arrow_Y(x0, y_2 + L, L, "%s", "Ft");
    Gfx_Select_Plot_Colour(0);
}

void Joint_Gk11_Sketch_Extent(const Gk11_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const Fastener_Record &f = r->fastener;
    const double h = 2.15 * f.d + 2 * f.t_p + 1.5 * f.t_k + f.t_m;
    if (w1) *w1 = 4 * f.d_p;
    if (w2) *w2 = 4 * f.d_p;
    if (h1) *h1 = h;
    if (h2) *h2 = h;
}

void Joint_Gk11_Sketch(const Gk11_Record *r, FILE *list, double S, double x0, double y0, double, double, int view) {
    Joint_Sketch_Begin_Colours();
    const Fastener_Record &f = r->fastener;
    if (view != 1 || f.d_p <= 0.025) return;
    const double d = f.d, y_j = y0 + d + f.t_k + f.t_p;
    // The masked option goes straight to the bolt drawing, so the picture follows the thread
    // position chosen in the record.
    BoltChk_Draw_Fastener(list, S, x0, y_j, &f, d, d, 0, 0, r->options & GK11_THREAD_IN_SHEAR_PLANE);
    Joint_Sketch_Force_Style();
    const double L = std::fmax(2 * d, 0.6 * S);
    // Each force acts in its own layer, 0.2 d off the joint plane and in the opposite direction to
    // the other. For d 20 the arrows lie 4 either side of y_j.
    Plot_Force_Arrow_X(x0 + L / 2, y_j - 0.2 * d, L, "%s", "Fv");
    Plot_Force_Arrow_X(x0 - L / 2, y_j + 0.2 * d, -L, "%s", "Fv");
    Gfx_Select_Plot_Colour(0);
}

// For the plan, w2 runs along the force and h2 across it. View 3 is turned, so a caller has to
// swap these two when it reserves space for it.
void Joint_Gk12_Sketch_Extent(const Gk12_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const Bolt_Group g = bolt_group(r);
    if (w1) *w1 = g.w;
    if (w2) *w2 = g.w;
    if (h1) *h1 = g.h1;
    if (h2) *h2 = g.h2;
}

void Joint_Gk12_Sketch(const Gk12_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                       int view) {
    Joint_Sketch_Begin_Colours();
    double w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    Joint_Gk12_Sketch_Extent(r, &w1, &w2, &h1, &h2);
    const Bolt_Group g = bolt_group(r);
    const Fastener_Record &f = r->fastener;
    // The first row, nearest the plate end; later rows step towards x0, and the last one stops
    // half a pitch short of it.
    const double x_1 = x0 - g.p1 / 2 - (g.n1 - 1) * g.p1;
    if (view == 3) {
        // The plan turned a quarter, as the joint's other views show an end plate or a cleat: the
        // shear force runs down the sheet, the rows lie one above the other with the plate's end
        // below the first row, the bolts of a row side by side. x0, y0 is the upper left corner.
        if (w2 <= 0.1) return;
        // The span across the force equals h2, because Y holds the same (n2 - 1) * p2.
        const double x_n = x0 + 2 * g.e2 + (g.n2 - 1) * g.p2;  // across the force
        const double y_end = y0 + w2;                          // the plate end
        const double y_1 = y0 + g.p1 / 2 + (g.n1 - 1) * g.p1;  // the first row, nearest the end
        // Without an end distance there is no plate end to show, so one plate covers the whole
        // sheet.
        if (r->e1 <= 0.1) {
            Joint_Sketch_Fill_Pair(x0, y0, x_n, y_end, SKETCH_FLANGE);
            Joint_Sketch_Line(x0, y0, x0, y_end, 0);
            Joint_Sketch_Line(x_n, y0, x_n, y_end, 0);
        } else {
            // From here to y_end only the other plate is visible, a strip half a pitch deep.
            const double y_e = y_1 + r->e1;
            Joint_Sketch_Fill_Pair(x0, y_e, x_n, y_end, SKETCH_WEB);
            Joint_Sketch_Line(x0, y_e, x0, y_end, 0);
            Joint_Sketch_Line(x_n, y_e, x_n, y_end, 0);
            Joint_Sketch_Fill_Pair(x0, y0, x_n, y_e, SKETCH_FLANGE);
            Joint_Sketch_Line(x0, y0, x0, y_e, 0);
            Joint_Sketch_Line(x_n, y0, x_n, y_e, 0);
            Joint_Sketch_Line(x0, y_e, x_n, y_e, 0);
        }
        const bool sunk = f.countersunk && f.tks > 0.1;
        // The washer radius is rounded down to whole units, so a d_p of 37 gives 18; zero means
        // that no washer ring is asked for.
        const double r_w = f.washers == 2 ? std::floor(f.d_p / 2) : 0;
        for (int j = 0; j < g.n2; ++j) {
            const double x = x0 + g.e2 + j * g.p2;
            for (int i = 0; i < g.n1; ++i) {
                // Bolts the record really has get 2, those added only to show a spacing get 1.
                // With one row and a given p1, the bolt at i = 1 is such an addition. The first
                // row needs only a valid column.
                const int exists = (j < r->n_s2 && (i == 0 || i < r->n_s1)) ? 2 : 1;
                const double y = y_1 - i * g.p1;
                if (sunk)
                    Sketch_Bolt_Plan_View(x, y, 0, g.d / 2, f.d_s / 2, 10, 59, 16, exists);
                else
                    Sketch_Bolt_Plan_View(x, y, g.d / 2, f.d_e / 2, r_w, 10, 59, 13, exists);
            }
        }
        // the rows' chain on the right, the bolts' chain above
        Gfx_Select_Plot_Colour(0);
        const double x_d = x_n + mx * S;
        // A default pitch shapes the picture but is never dimensioned; only a p1 from the record
        // is.
        if (g.n1 > 1 && r->p1 > 0.1)
            for (int i = 1; i < g.n1; ++i) Joint_Sketch_Dimension(x_d, y_1 - i * g.p1, x_d, y_1 - (i - 1) * g.p1, 0);
        if (r->e1 > 0.1) Joint_Sketch_Dimension(x_d, y_1, x_d, y_1 + r->e1, 2);
        const double y_d = y0 - my * S;
        const double x_last = x0 + g.e2 + (g.n2 - 1) * g.p2;
        if (r->e2 > 0.1) Joint_Sketch_Dimension(x0 + g.e2, y_d, x0, y_d, 2);
        if (r->p2 > 0.1)
            for (int j = 1; j < g.n2; ++j)
                Joint_Sketch_Dimension(x0 + g.e2 + j * g.p2, y_d, x0 + g.e2 + (j - 1) * g.p2, y_d, 0);
        if (r->e2 > 0.1) Joint_Sketch_Dimension(x_n, y_d, x_last, y_d, -2);
        // the bearing forces below the first row, pointing at the bolts, their names below them
        // (the sheet's y runs down: the arrow's length is given the other way)
        Joint_Sketch_Force_Style();
        const double L = std::fmax(0.8 * r->e1, 0.6 * S);
        // The force is shared by the real bolts, not the drawn ones: 3 rows of 2 give the label
        // Fb/6. The 64-bit type also has to match the %lld in the format.
        const long long total = static_cast<long long>(r->n_s1) * r->n_s2;
        // The loop ends at the record's n_s2, so a column drawn only to show p2 gets no force
        // arrow.
        for (int j = 0; j < r->n_s2; ++j) {
            const double x = x0 + g.e2 + j * g.p2;
            Plot_Force_Arrow_Y(x, y_1 + L, -L, "%s", "");
            if (total >= 2)
                Plot_Force_Arrow_Y(x, y_1 + 2 * L + 0.15 * S, 0, "Fb/%lld", total);
            else
                Plot_Force_Arrow_Y(x, y_1 + 2 * L + 0.15 * S, 0, "%s", "Fb");
        }
        Gfx_Select_Plot_Colour(0);
        return;
    }
    if (view == 2) {
        if (w2 <= 0.1) return;
        const double y_n = y0 + 2 * g.e2 + (g.n2 - 1) * g.p2;
        // plates
        if (r->e1 <= 0.1) {
            Joint_Sketch_Fill_Pair(x0 - w2, y0, x0, y_n, SKETCH_FLANGE);
            Joint_Sketch_Line(x0 - w2, y0, x0, y0, 0);
            Joint_Sketch_Line(x0 - w2, y_n, x0, y_n, 0);
        } else {
            // The other plate is filled up to this edge and the bearing plate from it to x0, so
            // the two fills meet without overlapping.
            const double x_e = x_1 - r->e1;
            Joint_Sketch_Fill_Pair(x0 - w2, y0, x_e, y_n, SKETCH_WEB);
            Joint_Sketch_Line(x0 - w2, y0, x_e, y0, 0);
            Joint_Sketch_Line(x0 - w2, y_n, x_e, y_n, 0);
            Joint_Sketch_Fill_Pair(x_e, y0, x0, y_n, SKETCH_FLANGE);
            Joint_Sketch_Line(x_e, y0, x0, y0, 0);
            Joint_Sketch_Line(x_e, y_n, x0, y_n, 0);
            Joint_Sketch_Line(x_e, y0, x_e, y_n, 0);
        }
        // bolts
        const bool sunk = f.countersunk && f.tks > 0.1;
        const double r_w = f.washers == 2 ? std::floor(f.d_p / 2) : 0;
        for (int j = 0; j < g.n2; ++j) {
            const double y = y0 + g.e2 + j * g.p2;
            for (int i = 0; i < g.n1; ++i) {
                // The same rule as in view 3; both plans must mark the same bolts as real.
                const int exists = (j < r->n_s2 && (i == 0 || i < r->n_s1)) ? 2 : 1;
                const double x = x_1 + i * g.p1;
                if (sunk)
                    Sketch_Bolt_Plan_View(x, y, 0, g.d / 2, f.d_s / 2, 10, 59, 16, exists);
                else
                    Sketch_Bolt_Plan_View(x, y, g.d / 2, f.d_e / 2, r_w, 10, 59, 13, exists);
            }
        }
        // dimensions
        Gfx_Select_Plot_Colour(0);
        // The larger of the two view heights is used, so the chain clears the section as well as
        // the plan when both stand side by side.
        const double y_d = y0 + my * S + std::fmax(h1, h2);
        if (r->e1 > 0.1) Joint_Sketch_Dimension(x_1, y_d, x_1 - r->e1, y_d, 2);
        if (g.n1 > 1 && r->p1 > 0.1)
            for (int i = 1; i < g.n1; ++i) Joint_Sketch_Dimension(x_1 + i * g.p1, y_d, x_1 + (i - 1) * g.p1, y_d, 0);
        const double x_d = x0 + mx * S;
        const double y_last = y0 + g.e2 + (g.n2 - 1) * g.p2;
        if (r->e2 > 0.1) Joint_Sketch_Dimension(x_d, y0, x_d, y0 + g.e2, -2);
        if (r->p2 > 0.1)
            for (int j = 1; j < g.n2; ++j) Joint_Sketch_Dimension(x_d, y0 + g.e2 + (j - 1) * g.p2, x_d, y0 + g.e2 + j * g.p2, 0);
        if (r->e2 > 0.1) Joint_Sketch_Dimension(x_d, y_last, x_d, y_n, 2);
        // forces
        Joint_Sketch_Force_Style();
        const double L = std::fmax(0.8 * r->e1, 0.6 * S);
        // counts from a record that failed its check may be large: the product in 64 bits
        const long long total = static_cast<long long>(r->n_s1) * r->n_s2;
        for (int j = 0; j < r->n_s2; ++j) {
            const double y = y0 + g.e2 + j * g.p2;
            // The arrows start from the first row only, one for each real column, and point
            // towards the plate end.
            Plot_Force_Arrow_X(x_1 - L, y, -L, "%s", "");
            if (total >= 2)
                Plot_Force_Arrow_X(x_1 - 1.5 * L, y, 0, "Fb/%lld", total);
            else
                Plot_Force_Arrow_X(x_1 - 1.5 * L, y, 0, "%s", "Fb");
        }
        Gfx_Select_Plot_Colour(0);
        return;
    }
    if (view != 1 || w1 <= 0.1) return;
    // section through the first row: bearing plate t_1 on top of the other plate t_2 (and t_1 again
    // below it with two or more shear planes), holes cut out, one fastener per column
    const double t1 = r->plate.t, t2 = r->t_p, hole = g.d + 2 * f.dd;
    const bool two = r->shear_planes >= 2;
    // The joint plane under the upper bearing plate, reached by adding the layers from y0. With
    // t_k 13, a washer of 3, t_p 10 and plate 12 it lies 22.75 from y0, or 34.75 with two shear
    // planes.
    const double y_joint = y0 + 0.75 * f.t_k + f.t_p + (two ? t1 : 0) + t2;
    const double x_l = x0 - w1;
    struct Strip {
        double y_a, y_b;
        int k;
    } strips[3] = {{y_joint, y_joint + t1, SKETCH_FLANGE}, {y_joint - t2, y_joint, SKETCH_WEB}, {y_joint - t2 - t1, y_joint - t2, SKETCH_FLANGE}};
    // The third strip is always filled in but used only with two or more shear planes.
    const int n_strips = two ? 3 : 2;
    for (int s = 0; s < n_strips; ++s) {
        double x = x_l;
        // One pass more than there are bolts: the last takes x0 as its end and closes the strip
        // behind the final hole. With p1 70, 3 rows, e1 40 and a hole of 22, the first piece runs
        // from x0 - 250 to x0 - 186 and the next from x0 - 164 to x0 - 116.
        for (int i = 0; i <= g.n1; ++i) {
            const double x_h = i < g.n1 ? x_1 + i * g.p1 - hole / 2 : x0;
            // Holes that touch or overlap leave no material between them, so that piece is
            // skipped.
            if (x_h > x) {
                Joint_Sketch_Fill_Pair(x, strips[s].y_a, x_h, strips[s].y_b, strips[s].k);
                Joint_Sketch_Line(x, strips[s].y_a, x_h, strips[s].y_a, 0);
                Joint_Sketch_Line(x, strips[s].y_b, x_h, strips[s].y_b, 0);
            }
            x = x_h + hole;
        }
    }
    // The label switch is shared with other bolt drawings, so the previous setting is kept here
    // and put back after the loop.
    const int labels = BoltChk_Set_Sketch_Labels(1);
    for (int i = 0; i < g.n1; ++i) {
        // If the second bolt exists only to show the pitch, labels go off before it is drawn and
        // the first bolt alone carries them.
        if (i == 1 && g.n1 != r->n_s1) BoltChk_Set_Sketch_Labels(0);
        // The lower layers are passed as one thickness, so with two shear planes the bolt passes
        // through t2 and the second t1 together.
        BoltChk_Draw_Fastener(list, S, x_1 + i * g.p1, y_joint, &f, t2 + (two ? t1 : 0), t1, 0, 0, 8);
    }
    BoltChk_Set_Sketch_Labels(labels);
    Gfx_Select_Plot_Colour(0);
    const double y_d = y0 - my * S;
    if (r->e1 > 0.1) Joint_Sketch_Dimension(x_1, y_d, x_1 - r->e1, y_d, 2);
    for (int i = 1; i < g.n1 && r->p1 > 0.1; ++i) Joint_Sketch_Dimension(x_1 + i * g.p1, y_d, x_1 + (i - 1) * g.p1, y_d, 0);
    const double x_d = x0 + mx * S;
    Joint_Sketch_Dimension(x_d, y_joint, x_d, y_joint + t1, -2);
    // The lower bearing plate repeats t1, so only the upper one is dimensioned.
    if (t2 > 0.1) Joint_Sketch_Dimension(x_d, y_joint - t2, x_d, y_joint, -2);
    Gfx_Select_Plot_Colour(0);
}
