// The frame of the connection drawing: the load-carrier views of the bracket, the admission
// fallback, the choice of the scale, the graphic block with its default records, the scale label,
// the plot file of the plan tool and the colour table the element stages read.
#include "conndraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "anschluss_record.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_side.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "main_names.h"
#include "num_round.h"
#include "olist_errlist.h"
#include "olist_para.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "plat_os.h"
#include "plot_dimension.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_record.h"
#include "rec_version.h"
#include "sketch_section.h"

namespace {

// Page layout of the connection drawing, in paper cm (the drawing unit h is 1 cm on paper).
constexpr double kLineWidth = 16.0;         // the list's text line the drawing is scaled into
constexpr double kPageLine = 17.0;          // the page's whole line between its margins
constexpr double kCmPerMmAtOne = 0.1;       // paper cm per model mm at a scale of 1:1
constexpr double kNoView = 0.001;           // a section view no wider than this is not drawn
constexpr double kBelowGain = 1.05;         // the views go below where the elevation grows by more
constexpr double kPageHeight = 22.0;        // the height of a page it is scaled into
constexpr double kSideMargins = 0.8;        // left and right of the elevation together
constexpr double kTopBottomMargins = 1.2;   // above and below the elevation together
constexpr double kChainRow = 0.6;           // one row of dimension chains
constexpr double kViewRoom = 2.4;           // beside a section view: its vertical chains and the margin
constexpr double kEdgeGap = 0.4;            // between a chain row or the scale label and the edge
constexpr double kRoomAbove = 1.8;          // above the elevation: its horizontal chains
constexpr double kPlotFileRight = 2.8;      // right of the elevation in the plot file at least
// Rows of dimension chains beside (vertical chains) and below (horizontal chains) the elevation.
constexpr int kRowsBeside = 4;
constexpr int kRowsBesideTwoSides = 6;      // two sides drawn in one view
constexpr int kRowsBelow = 2;
constexpr int kRowsBelowSplice = 3;

ConnDraw_View views[2];

// (palette slot, fill code) of the element groups, pair 1 first.
const int kPairs[7][2] = {{5, 34}, {6, 26}, {15, 26}, {16, 43}, {10, 59}, {2, 64}, {13, 26}};
int pairs[7][2];


// The beam's section sketch under the refusal, in a graphic of its own.
void fallback_sketch(Anschluss_Record *record, int view, FILE *list) {
    Anschluss_Side *s = Anschluss_Geometry_Side(&record->geometry, view == 1 ? 1 : 0);
    if (record->geometry.sides == ANSCHLUSS_SIDES_LEFT) s = &record->geometry.left;
    OList_Printf(list, "%sTrägerprofil:\n"_cp, Rec_Line_Prefix);
    OList_End_Paragraph(list);
    ConnDraw_Refresh_Pairs();
    const int type = s->beam.type;
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.fill_colour = pairs[0][0];
    rq.edge_colour = 0;
    rq.line_record = 1;
    rq.section = &s->beam;
    rq.web_plate_weld_kind = 0;
    rq.web_plate_weld = s->weld_web.a;
    Sketch_Section(&rq, list, 1, 1, 1);
    s->beam.type = type;
}

bool symmetric_splice(const Anschluss_Geometry &g) { return ConnDraw_Symmetric_Splice(&g); }

// Opens the plot file of the position under a temporary name; close_plot_file finishes it when the
// drawing is done, and it replaces the file of an earlier drawing together with the output list
// (or, without a list being written, at once), whole or not at all. The file is gathered in one
// buffer that holds a drawing's file whole and goes out with one write when it is closed (a larger
// file in chunks of that size).
FILE *open_plot_file(std::string *temp) {
    static char buffer[1 << 18];
    const char *name = Main_Plot_File_Name();
    if (!name || !*name) return nullptr;
    char tmp[1024];
    FILE *f = Path_Begin_Replace(name, tmp, sizeof tmp);
    if (!f) {
        // a plot file that cannot even be begun fails the list it belongs to; the result is only
        // that failure
        (void)Path_End_Replace_Joined("", name, 1);
        return nullptr;
    }
    *temp = tmp;
    std::setvbuf(f, buffer, _IOFBF, sizeof buffer);
    return f;
}

// Ends the plot file; a file that could not be written whole (a full disk, for one) is removed and
// the plot file of an earlier drawing stays as it was.
void close_plot_file(FILE *f, const std::string &temp) {
    const bool failed = std::ferror(f) != 0;
    const bool close_failed = Plot_Close_File() != 0;
    // A failure fails the output list the drawing belongs to; without a list being written the
    // earlier plot file stays as it was.
    (void)Path_End_Replace_Joined(temp.c_str(), Main_Plot_File_Name(), failed || close_failed);
}

} // namespace

// Both beams of a splice alike: equal sections, the two halves of every cover-plate set alike and
// no height offset between the beams.
bool ConnDraw_Symmetric_Splice(const Anschluss_Geometry *g) {
    if (g->kind != ANSCHLUSS_KIND_SPLICE || !Profile_Equal(&g->right.beam, &g->left.beam)) return false;
    for (const Lasche_Set *set : {&g->plates_top, &g->plates_web, &g->plates_bottom})
        if (!Lasche_Same_Plate(&set->left, &set->right)) return false;
    return std::fabs(g->splice_height_offset) < 0.001;
}

void ConnDraw_Set_View(int view, double x, double y, const Profile_Record *member, const Plate_Record *plate,
                       double rib_width) {
    if (view < 0 || view > 1) return;
    if (!member) plate = nullptr;
    else if (!plate) rib_width = 0.0;
    views[view] = ConnDraw_View{x, y, member, plate, rib_width};
}

const ConnDraw_View *ConnDraw_Get_View(int view) { return view == 0 || view == 1 ? &views[view] : nullptr; }

void ConnDraw_Refresh_Pairs() {
    Gfx_Init_Plot_Palette();
    for (int k = 0; k < 7; ++k) pairs[k][0] = kPairs[k][0], pairs[k][1] = kPairs[k][1];
}

void ConnDraw_Pair(int k, int *slot, int *fill) {
    if (k < 1 || k > 7) k = 1;
    *slot = pairs[k - 1][0];
    *fill = pairs[k - 1][1];
}

namespace {

// The long brackets of a drawing drawn with a break: for the elevation each such side's bracket is
// shorter by the length the break leaves out, and its load carrier nearer the face where it
// stands beyond the break; the record and the views are as they were again when it goes.
class Bracket_Breaks {
  public:
    explicit Bracket_Breaks(Anschluss_Record *record) : record_(record) {
        Anschluss_Geometry &g = record->geometry;
        const double h_c = g.kind != ANSCHLUSS_KIND_SPLICE ? g.column.section.h : 0.0;
        for (int i = 0; i < 2; ++i) {
            Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
            const ConnDraw_View *v = ConnDraw_Get_View(i);
            view_[i] = *v;
            brk_[i] = ConnDraw_Bracket_Break_Of(&g, &sd, h_c, v->x);
            if (brk_[i].removed <= 0) continue;
            length_[i] = sd.haunch_length;
            sd.haunch_length -= brk_[i].removed;
            const double x = v->x > brk_[i].at ? v->x - brk_[i].removed : v->x;
            ConnDraw_Set_View(i, x, v->y, v->member, v->plate, v->rib_width);
        }
    }
    ~Bracket_Breaks() { restore(); }
    Bracket_Breaks(const Bracket_Breaks &) = delete;
    Bracket_Breaks &operator=(const Bracket_Breaks &) = delete;
    // the breaks into the extent, which the measure filled anew
    void mark(ConnDraw_Extent *x) const {
        for (int i = 0; i < 2; ++i) {
            x->side[i].cut_at = brk_[i].at;
            x->side[i].cut_gap = brk_[i].gap;
            x->side[i].cut_removed = brk_[i].removed;
        }
    }
    void restore() {
        for (int i = 0; i < 2; ++i) {
            if (brk_[i].removed <= 0) continue;
            Anschluss_Geometry_Side(&record_->geometry, i)->haunch_length = length_[i];
            const ConnDraw_View &v = view_[i];
            ConnDraw_Set_View(i, v.x, v.y, v.member, v.plate, v.rib_width);
            brk_[i].removed = 0;
        }
    }

  private:
    Anschluss_Record *record_;
    ConnDraw_Bracket_Break brk_[2];
    ConnDraw_View view_[2]{};
    double length_[2] = {0, 0};
};

}  // namespace

double ConnDraw_Draw_Connection(Anschluss_Record *record, int view, int, double scale, int mode, FILE *list,
                                int option, int plot) {
    if (!record) return 0.0;
    Bracket_Breaks breaks(record);
    ConnDraw_Extent x;
    if (ConnDraw_Measure(record, view, list, &x) != 0) {
        // Nothing of the elevation can be drawn: the caller's later drawings choose their own scale.
        fallback_sketch(record, view, list);
        return 0.0;
    }
    if (x.W < 0.001 || x.H < 0.001) return 0.0;
    breaks.mark(&x);

    const Anschluss_Geometry &g = record->geometry;
    int n = kRowsBeside, d = kRowsBelow;
    if (x.splice_flag) d = kRowsBelowSplice;
    else if (g.sides == ANSCHLUSS_SIDES_BOTH && (view == 1 || view == 2)) n = kRowsBesideTwoSides;

    // The section view of each drawn side stands beside the elevation with room for its chains.
    double view_w[2] = {0.0, 0.0};
    const int k = std::max(1, ConnDraw_Splice_Section_Count(&g));  // a splice of unequal halves has two
    for (int i = 0; i < 2; ++i)
        if (ConnDraw_Side_Drawn(g.sides, view, i)) view_w[i] = ConnDraw_Section_View_Width(&g, i);
    const double room = kViewRoom;

    // The scale is chosen for the elevation alone: its width in the 16 cm line less the margins
    // and the n rows of vertical chains (and what a vertical frame corner reaches beyond its
    // column), its height in the 22 cm page less the rows above and below. The section views
    // stand beside it at the same scale; a list viewer fits the whole block to its line.
    const double paper_w = std::max(1.0, kLineWidth - kSideMargins - kChainRow * n - ConnDraw_Far_Paper(&x));
    const bool given = scale > 0.001;
    const double paper_h = kPageHeight - kTopBottomMargins - kChainRow * d;
    // Both sides of a joint at its column in one drawing, at a scale the drawing chooses: beside
    // the elevation the two section views can make the block so wide that the page shrinks it
    // with its labels. Where the elevation comes out larger on the page with the views below it
    // (each with its chains and heading, the elevation on the page's whole line), they stand
    // there.
    const bool stackable = !given && g.sides == ANSCHLUSS_SIDES_BOTH && view == 2 && g.kind != ANSCHLUSS_KIND_SPLICE &&
                           view_w[0] > kNoView && view_w[1] > kNoView;
    // the views' band: the elevation's height again with its rows above and its chains below
    const double band_paper = kRoomAbove + kChainRow * (d - 1) + kEdgeGap;
    const double R0 = x.side[0].drawn ? x.side[0].R : x.side[1].R;
    // the block's width on paper at the scale m: the elevation with its allowance, the two rows
    // it moves right by, its rows of vertical chains and margins, and the views beside it or not
    auto block_paper = [&](double mm, bool stacked) {
        const double hh = 1.0 / mm;
        const double W1 = x.W + std::max(R0, kChainRow * hh) + 2 * kChainRow * hh;
        const double right = W1 + (kEdgeGap + kChainRow * n) * hh;
        if (stacked) return (right + (kEdgeGap + 2 * kChainRow) * hh) * mm;
        return (right + view_w[0] + room * hh + room * hh + view_w[1] + kEdgeGap * hh) * mm;
    };
    double m = given ? kCmPerMmAtOne / scale : Num_Drawing_Scale(x.W, x.H, paper_w, paper_h, 1);
    bool below = false;
    if (stackable) {
        const double line = kPageLine - kSideMargins - 4 * kChainRow - kChainRow * n - ConnDraw_Far_Paper(&x);
        const double m_below =
            Num_Drawing_Scale(x.W + R0, 2 * x.H, std::max(1.0, line), std::max(1.0, paper_h - band_paper), 1);
        // what the page makes of each: a block wider than its line is fitted to it
        const double beside = m * std::min(1.0, kPageLine / block_paper(m, false));
        const double stacked = m_below * std::min(1.0, kPageLine / block_paper(m_below, true));
        if (stacked > kBelowGain * beside) m = m_below, below = true;
    }
    const double h = 1.0 / m;
    ConnDraw_Make_Far_Room(&x, h);

    double R = x.side[0].drawn ? x.side[0].R : x.side[1].R;
    double W1;
    double x_end = x.W;
    if (x.splice_flag) {
        R = std::max(R, 2 * kChainRow * h);
        W1 = x.W + R;
        // An unequal splice needs a row more on the right for its second view's marks.
        if (!symmetric_splice(g)) W1 += kChainRow * h, x.side[0].x_f += kChainRow * h, x_end += kChainRow * h;
    } else {
        R = std::max(R, kChainRow * h);
        W1 = x.W + R;
    }
    if (g.kind == ANSCHLUSS_KIND_SPLICE) W1 += kChainRow * h;
    else if ((g.kind == ANSCHLUSS_KIND_BRACKET || g.kind == ANSCHLUSS_KIND_HEAD) && n != kRowsBeside) {
        // Two sides with their six dimension rows: the elevation moves right by two rows. Both
        // faces move with it, so that both sides still draw the one column between them.
        const double two_rows = 2 * kChainRow * h;
        R += two_rows, W1 += two_rows, x_end += two_rows;
        x.side[0].x_f += two_rows, x.side[1].x_f += two_rows, x.x_column += two_rows;
    }

    ConnDraw_Refresh_Pairs();

    ConnDraw_Frame f{};
    f.record = record;
    f.extent = &x;
    f.h = h;
    f.view = view;
    f.mode = mode;
    f.detail_level = option;
    f.n = n;
    f.d = d;
    f.W1 = W1;
    f.x_end = x_end;

    f.x_R = W1 + (kEdgeGap + kChainRow * n) * h;
    f.x_L = -room * h;
    f.view_gap = room * h;
    double x1 = view_w[1] > kNoView ? f.x_L - view_w[1] - kEdgeGap * h : -kEdgeGap * h;
    double x2 = view_w[0] > kNoView ? f.x_R + k * (view_w[0] + room * h) : W1 + (kEdgeGap + kChainRow * n) * h;
    double y_low = x.H + kRoomAbove * h;
    if (below) {
        // "Schnitt B-B" left, "Schnitt A-A" right, each with the room for its chains on its right,
        // the pair centred under the elevation
        const double pair = view_w[1] + room * h + view_w[0] + room * h;
        const double left = std::max(kEdgeGap * h, 0.5 * (W1 - pair));
        f.x_L = left + view_w[1];
        f.x_R = f.x_L + room * h;
        f.view_dy = x.H + band_paper * h;
        // what the left side draws beyond its end (its system line, its points): two rows
        x1 = -(kEdgeGap + 2 * kChainRow) * h;
        x2 = std::max(W1 + (kEdgeGap + kChainRow * n) * h, f.x_R + view_w[0] + room * h);
        y_low += f.view_dy;
    }
    Plot_Begin_Graphic(list, x1, y_low, x2, -kChainRow * (d - 1) * h, m, m, 0.0, nullptr);
    Plot_Set_Colour_Mode(1);
    Plot_Begin_Group();

    std::string temp;
    FILE *pf = plot ? open_plot_file(&temp) : nullptr;
    if (pf) {
        char title[256];
        std::snprintf(title, sizeof title, "%s: %s", Position_Title.number, Position_Title.title);
        Plot_Open_File(pf, x1, y_low, std::max(W1 + kPlotFileRight * h, x2), -kChainRow * h, m, 0.0, "%s", title);
        f.plot_file = 1;
    }

    ConnDraw_Default_Records(Plot_State.stream);
    Plot_Set_Dimension_Style(8);
    Gfx_Select_Plot_Colour(0);
    Plot_Set_Fill(64);
    if (pf) {
        Plot_Set_Font(0);
        Plot_Set_Layer(0);
        Plot_Set_Linetype(0);
        Plot_Set_Pen(0);
        Plot_Set_Filling(-1);
    }

    if (given) {
        Gfx_Select_Plot_Colour(10);
        const char *label = "Maßstab 1:%.1lf"_cp;
        // 0.1 h is the scale itself (m = 0.1 / scale)
        constexpr double kScaleOfH = 0.1;
        if (x.splice_flag) Plot_Text_Printf(-kEdgeGap * h, -kChainRow * (d - 2) * h, 2, 3, label, kScaleOfH * h);
        else if (view == 0) Plot_Text_Printf(-kEdgeGap * h, -kEdgeGap * h, 2, 1, label, kScaleOfH * h);
        else if (view == 1) Plot_Text_Printf(W1 + kEdgeGap * h, -kEdgeGap * h, 0, 1, label, kScaleOfH * h);
        else Plot_Text_Printf(0.5 * W1, -kEdgeGap * h, 4, 1, label, kScaleOfH * h);
        Gfx_Select_Plot_Colour(0);
    }

    ConnDraw_Elevation(&f);
    ConnDraw_Section_Views(&f);

    Plot_End_Group();
    Io_Printf_If_Open(list, " -1\n");
    if (pf) close_plot_file(pf, temp);
    breaks.restore();
    ConnDraw_Detail_Pass(record, view, scale, h, list, option);
    return h;
}
