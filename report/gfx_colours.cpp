// Screen colour set, page enable cells, plot palette with its named numbers, and the writers that
// draw a line, arc, ring, bar, thick arc or bar label of a palette colour into the current
// graphic stream, each in a group of its own.
#include "gfx_colours.h"

#include "gfx_symbols.h"
#include "io_text.h"
#include "plot_arcs.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "vexowin.h"
#include "num_constants.h"

#include <cmath>
#include <cstdio>
#include <deque>

// Holds the screen colour indices, the page enable cells and the plot palette, and writes small
// coloured figures into the plot stream. The two init functions fill global sets by table
// position, so they have to run before a colour is looked up. A writer passes its slot number to
// Gfx_Select_Plot_Colour, which checks the slot and sets the colour for the Plot_ calls that
// follow. The arc, ring and thick arc write their fill first, so that the outline lies on top.
// Gfx_Plot_Bar opens no group and selects no colour, since Gfx_Plot_Thick_Arc calls it for each
// piece inside its own group.
Screen_Colour_Set Screen_Colours;
Plot_Palette_Set Plot_Palette;
Plot_Colour_Numbers Plot_Colours;

namespace {
std::deque<int> g_cells(1000, 0);  // a deque keeps cell addresses when it grows
// Index of the cell handed out last; -1 means none yet, so the first Gfx_Next_Page_Item returns
// cell 0.
int g_position = -1;
} // namespace

// The set is written as if it were an int array starting at black, so the 32 rows must stay in the
// order of the members black to grey_160. A member inserted among them would shift the colours
// behind it.
void Gfx_Init_Screen_Colours(void) {
    static const int rgb[32][3] = {{0, 0, 0},       {255, 255, 255}, {130, 130, 130}, {-21, 0, 0},     {-1, 0, 0},
                                   {192, 192, 192}, {128, 64, 0},    {4, 2, 252},     {128, 64, 0},    {255, 0, 0},
                                   {0, 128, 0},     {255, 128, 0},   {170, 0, 0},     {177, 0, 0},     {213, 213, 255},
                                   {196, 196, 255}, {196, 217, 196}, {125, 172, 125}, {219, 232, 219}, {230, 238, 230},
                                   {255, 231, 206}, {255, 196, 196}, {255, 231, 231}, {255, 100, 100}, {255, 255, 196},
                                   {228, 228, 196}, {224, 224, 224}, {180, 180, 180}, {233, 233, 233}, {192, 192, 214},
                                   {255, 219, 183}, {160, 160, 160}};
    int *fields = &Screen_Colours.black;
    // A negative first number is an index for GetNXEColor and the rest of its row is ignored: -21
    // lands in environment and -1 in background.
    for (int i = 0; i < 32; ++i)
        fields[i] = rgb[i][0] < 0 ? GetNXEColor(rgb[i][0]) : Nearest_RGB_Color(rgb[i][0], rgb[i][1], rgb[i][2]);
    Screen_Colours.off_cell = 0;
    Screen_Colours.on_cell = 1;
    Screen_Colours.font_small = 0x1002;
    Screen_Colours.font_normal = 0x1000;
    Screen_Colours.font_bold = 0x11000;
    Screen_Colours.font_bold_large = 0x11001;
}

void Gfx_Set_Screen_Colour_Env(int colour) { Screen_Colours.environment = colour; }

// The pool keeps the size it has reached. Pointers from the page before still point at valid
// cells, but the new page hands out the same cells again.
void Gfx_Reset_Page_Item_List(void) {
    for (int &c : g_cells) c = 0;
    g_position = -1;
}

int *Gfx_Next_Page_Item(int state) {
    ++g_position;
    // One new cell is enough because the position moves up by one per call: at position 1000 the
    // pool grows from 1000 to 1001.
    if (g_position >= (int)g_cells.size()) g_cells.push_back(0);
    int *cell = &g_cells[(std::size_t)g_position];
    *cell = state;
    return cell;
}

int Gfx_Page_Item_Capacity(void) { return (int)g_cells.size(); }

void Gfx_Init_Plot_Palette(void) {
    static const int rgb[21][3] = {{0, 0, 0},      {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
                                   {125, 125, 255}, {30, 30, 255},  {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
                                   {30, 150, 30},   {255, 255, 100}, {255, 255, 50}, {128, 64, 0},    {128, 128, 0},
                                   {224, 224, 224}, {72, 69, 126},  {233, 233, 233}, {250, 250, 250}, {165, 75, 165},
                                   {171, 12, 36}};
    // Slots 0 to 20 come from the table, and 21 to 29 are marked empty with -1.
    for (int s = 0; s < 30; ++s)
        for (int k = 0; k < 3; ++k) Plot_Palette.rgb[s][k] = s < 21 ? rgb[s][k] : -1;
    int *named = &Plot_Colours.pale_red;
    // Eighteen members take their slots in declaration order: pale_red gets 3, brown as the
    // eleventh gets 13, crimson gets 20. Reordering the struct would change which colour a name
    // gives.
    for (int s = 3; s <= 20; ++s) named[s - 3] = s;
    Plot_Colours.black = Plot_Colours.black_spare = 0;
    Plot_Colours.white = Plot_Colours.white_spare = 1;
    Plot_Colours.grey = 2;
    Plot_Colours.brown2 = 13;
    Plot_Colours.fill_34 = 34;
    Plot_Colours.fill_43 = 43;
    Plot_Colours.fill_26 = 26;
    Plot_Colours.fill_59 = 59;
}

void Gfx_Set_Spare_Colour_Roles(int white, int black) {
    Plot_Colours.white_spare = white;
    Plot_Colours.black_spare = black;
}

// The range test has to come first, so that a slot outside 0 to 29 never indexes the array.
static bool slot_filled(int slot) {
    return slot >= 0 && slot < 30 && Plot_Palette.rgb[slot][0] >= 0 && Plot_Palette.rgb[slot][1] >= 0 &&
           Plot_Palette.rgb[slot][2] >= 0;
}

// Returns 0 for a filled slot and 1 for an empty or out-of-range one, whose colour then reads 0 0
// 0; only the return value tells that from the real black in slot 0. Each output pointer may be
// null.
int Gfx_Palette_Colour(int slot, int *r, int *g, int *b) {
    if (r) *r = 0;
    if (g) *g = 0;
    if (b) *b = 0;
    if (!slot_filled(slot)) return 1;
    if (r) *r = Plot_Palette.rgb[slot][0];
    if (g) *g = Plot_Palette.rgb[slot][1];
    if (b) *b = Plot_Palette.rgb[slot][2];
    return 0;
}

// An empty slot changes nothing, so whatever follows is drawn in the colour that was already
// current.
void Gfx_Select_Plot_Colour(int slot) {
    if (!slot_filled(slot)) return;
    Plot_Set_Line_Colour(Plot_Palette.rgb[slot][0], Plot_Palette.rgb[slot][1], Plot_Palette.rgb[slot][2]);
}

static void pen(int p) { Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", p); }

void Gfx_Plot_Coloured_Line(double x1, double y1, double x2, double y2, int slot, int pen_no) {
    if (slot < 0 || pen_no < 0) return;
    Plot_Begin_Group();
    Gfx_Select_Plot_Colour(slot);
    pen(pen_no);
    Plot_Line(x1, y1, x2, y2);
    Plot_End_Group();
}

void Gfx_Plot_Coloured_Arc(double x, double y, double radius, int fill_slot, int fill_pattern, int pen_no,
                           int line_slot) {
    Plot_Begin_Group();
    double d = 2 * radius;
    if (fill_slot >= 0) {
        Gfx_Select_Plot_Colour(fill_slot);
        Plot_Set_Fill(fill_pattern);
        Plot_Filled_Circle(x, y, d);
    }
    // A negative pen leaves pen and colour untouched; the full circle below is drawn either way.
    if (pen_no >= 0) {
        pen(pen_no);
        Gfx_Select_Plot_Colour(line_slot);
    }
    Plot_Arc(x, y, d, 0, 360);
    Plot_End_Group();
}

void Gfx_Plot_Coloured_Ring(double x, double y, double outer, double inner, int n, int fill_slot, int fill_pattern,
                            int outline, int line_slot) {
    if (fill_slot < 0 || n > 64 || n < 1 || (outline < 0 && line_slot < 0)) return;
    Plot_Begin_Group();
    // Room for the largest ring: 64 outer points, one to close them, and 65 inner points make 130,
    // which is why n stops at 64.
    double xs[130], ys[130];
    int m = 0;
    for (int k = 0; k < n; ++k, ++m) {
        xs[m] = x + outer * std::cos(2 * kPi * k / n);
        ys[m] = y + outer * std::sin(2 * kPi * k / n);
    }
    // Two negative radii also count as a ring if the outer one is larger in size. Any other inner
    // radius, such as 0, gives a full disc.
    bool ring = (0 < inner && inner < outer) || (outer < inner && inner < 0);
    if (ring) {
        xs[m] = xs[0], ys[m] = ys[0], ++m;
        for (int j = 0; j <= n; ++j, ++m) {
            // The inner circle runs backwards, for n = 4 through k = 0, 3, 2, 1, 0. Outer and
            // inner edge thus turn opposite ways, and the seam between them is passed once in each
            // direction, so it encloses no area.
            int k = j == 0 ? 0 : n - j;
            xs[m] = x + inner * std::cos(2 * kPi * k / n);
            ys[m] = y + inner * std::sin(2 * kPi * k / n);
        }
    }
    Gfx_Select_Plot_Colour(fill_slot);
    Plot_Set_Fill(fill_pattern);
    Plot_Fill_Polygon(m, xs, ys);
    if (outline >= 0 && line_slot >= 0) {
        Gfx_Select_Plot_Colour(line_slot);
        pen(2);
        for (int k = 0; k < n; ++k) Plot_Line(xs[k], ys[k], xs[(k + 1) % n], ys[(k + 1) % n]);
        if (ring)
            for (int k = 0; k < n; ++k) {
                // The inner outline is computed anew from the angles, so the seam of the fill
                // polygon is not drawn as a line.
                double a0 = 2 * kPi * k / n, a1 = 2 * kPi * (k + 1) / n;
                Plot_Line(x + inner * std::cos(a0), y + inner * std::sin(a0), x + inner * std::cos(a1),
                          y + inner * std::sin(a1));
            }
    }
    Plot_End_Group();
}

void Gfx_Plot_Bar(double x1, double y1, double x2, double y2, double width, int centre_line) {
    if (std::fabs(width) < 0.01) {
        Plot_Line(x1, y1, x2, y2);
        return;
    }
    double a = std::atan2(y2 - y1, x2 - x1);
    if (centre_line) Plot_Line(x1, y1, x2, y2);
    // Half the width, turned at right angles to the axis. From (0, 0) to (10, 0) with width 2 the
    // offset is (0, 1), and the corners are (0, 1), (10, 1), (10, -1) and (0, -1).
    double ox = -std::sin(a) * 0.5 * width, oy = std::cos(a) * 0.5 * width;
    double xs[4] = {x1 + ox, x2 + ox, x2 - ox, x1 - ox};
    double ys[4] = {y1 + oy, y2 + oy, y2 - oy, y1 - oy};
    Plot_Fill_Polygon(4, xs, ys);
}

void Gfx_Plot_Thick_Arc(double x, double y, double radius, double start, double sweep, int fill_slot,
                        int fill_pattern, int line_slot, double width, int centre_line) {
    if (width < 0.001) return;
    Plot_Begin_Group();
    // Angles in degrees become steps of 11.25, eight to a quarter turn. Start 0 and sweep 90 give
    // steps 0 to 8, so 9 points; a sweep that ends below the first step gives none, and the group
    // stays empty.
    int i0 = Gfx_Round_Pixel(start * 8 / 90), i1 = Gfx_Round_Pixel((start + sweep) * 8 / 90);
    int n = i1 >= i0 ? i1 - i0 + 1 : 0;
    if (n > 0) {
        double *xs = new double[(std::size_t)n], *ys = new double[(std::size_t)n];
        for (int i = i0; i <= i1; ++i) {
            double t = i * kPi / 16;
            // Angle 0 lies on the negative x side, and growing angles move toward larger y, as in
            // Gfx_Screen_Arc.
            xs[i - i0] = x - radius * std::cos(t);
            ys[i - i0] = y + radius * std::sin(t);
        }
        if (fill_slot >= 0) {
            Gfx_Select_Plot_Colour(fill_slot);
            Plot_Set_Fill(fill_pattern);
            Plot_Fill_Polygon(n, xs, ys);
        }
        if (line_slot >= 0) {
            Gfx_Select_Plot_Colour(line_slot);
            Plot_Set_Fill(64);
            for (int k = 0; k + 1 < n; ++k) Gfx_Plot_Bar(xs[k], ys[k], xs[k + 1], ys[k + 1], width, centre_line);
        }
        delete[] xs;
        delete[] ys;
    }
    Plot_End_Group();
}

// Writes one of three forms: count with diameter and spacing, count with diameter, or diameter
// with spacing. Nothing is written without a diameter, or when both count and spacing are missing.
void Gfx_Plot_Rebar_Label(double x, double y, int count, double dcm, double spacing) {
    if (10 * dcm < 0 || dcm < 0.001 || (count < 1 && spacing <= 0.01)) return;
    double d = 10 * dcm;
    int dr = Gfx_Round_Pixel(d);
    // The diameter is printed without decimals if it is within 0.01 of a whole number: 1.6 gives
    // 16, while 1.25 gives 12.5. In the forms with a spacing the same test decides the decimals of
    // the spacing.
    bool whole = std::fabs(dr - d) < 0.01;
    char label[80];
    const char *box;
    if (count >= 1 && spacing > 0.01) {
        if (whole) std::snprintf(label, sizeof label, "%d\x8c%d/%.0lf", count, dr, spacing), box = "    ";
        else std::snprintf(label, sizeof label, "%d\x8c%.1lf/%.1lf", count, d, spacing), box = "     ";
    } else if (count >= 1) {
        if (whole) std::snprintf(label, sizeof label, "%d\x8c%d", count, dr), box = "   ";
        else std::snprintf(label, sizeof label, "%d\x8c%.1lf", count, d), box = "    ";
    } else {
        if (whole) std::snprintf(label, sizeof label, "\x8c%d/%.0lf", dr, spacing), box = "   ";
        else std::snprintf(label, sizeof label, "\x8c%.1lf/%.1lf", d, spacing), box = "    ";
    }
    Plot_Begin_Group();
    // The box text is a run of blanks chosen by the form of the label, not measured from it.
    Plot_Text_Box_Height(x, y, 0.2, box);
    Gfx_Select_Plot_Colour(Plot_Colours.black);
    Plot_Text_Centred(x, y, label);
    Plot_End_Group();
}
