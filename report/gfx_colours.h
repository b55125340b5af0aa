// Colours of pages, on-screen sketches and output-list sketches: the screen colour set with the
// always-on/always-off enable cells and font words, the pool of page enable cells, the plot
// palette of 30 numbered RGB colours with its named numbers, and small coloured plot writers.
#pragma once

// Colour indices of the window library for fixed RGB values (see Gfx_Init_Screen_Colours).
struct Screen_Colour_Set {
    int black;          // 0 0 0
    int white;          // 255 255 255
    int grey;           // 130 130 130
    int environment;    // environment colour -21, settable
    int background;     // environment colour -1 (window background)
    int light_grey;     // 192 192 192
    int brown;          // 128 64 0
    int blue;           // 4 2 252
    int brown2;         // 128 64 0
    int red;            // 255 0 0
    int green;          // 0 128 0
    int orange;         // 255 128 0
    int dark_red;       // 170 0 0
    int dark_red2;      // 177 0 0
    int lavender;       // 213 213 255
    int lavender2;      // 196 196 255
    int sage;           // 196 217 196
    int sage_dark;      // 125 172 125
    int sage_light;     // 219 232 219
    int sage_pale;      // 230 238 230
    int peach;          // 255 231 206
    int pink;           // 255 196 196
    int pink_pale;      // 255 231 231
    int red_light;      // 255 100 100
    int yellow_pale;    // 255 255 196
    int khaki;          // 228 228 196
    int grey_224;       // 224 224 224
    int grey_180;       // 180 180 180
    int grey_233;       // 233 233 233
    int blue_grey;      // 192 192 214
    int apricot;        // 255 219 183
    int grey_160;       // 160 160 160
    int off_cell;       // 0: enable cell of nodes that are never active
    int on_cell;        // 1: enable cell of nodes that are always active
    int font_small;     // 0x1002
    int font_normal;    // 0x1000
    int font_bold;      // 0x11000
    int font_bold_large;  // 0x11001
};
extern Screen_Colour_Set Screen_Colours;

struct Plot_Palette_Set {
    int rgb[30][3];  // -1 marks an empty slot
};
extern Plot_Palette_Set Plot_Palette;

// Named plot numbers: palette slots by name and fill patterns of the " 20" record.
struct Plot_Colour_Numbers {
    int pale_red, red, pale_blue, blue, navy, pale_green, dark_green, green, pale_yellow, yellow, brown, olive,
        light_grey, slate, grey_233, off_white, purple, crimson;   // slots 3 to 20
    int black, black_spare, white, white_spare, grey, brown2;
    int fill_34, fill_43, fill_26, fill_59;
};
extern Plot_Colour_Numbers Plot_Colours;

void Gfx_Init_Screen_Colours(void);
void Gfx_Set_Screen_Colour_Env(int colour);

// Page enable cells: each page build starts with Gfx_Reset_Page_Item_List; every
// Gfx_Next_Page_Item hands out a cell of its own holding the given state. The pool starts with
// 1000 cells and grows when a page needs more, so two nodes never share a cell; handed-out cells
// stay at their address for the whole run.
void Gfx_Reset_Page_Item_List(void);
int *Gfx_Next_Page_Item(int state);
int Gfx_Page_Item_Capacity(void);

void Gfx_Init_Plot_Palette(void);
void Gfx_Set_Spare_Colour_Roles(int white, int black);
int Gfx_Palette_Colour(int slot, int *r, int *g, int *b);
void Gfx_Select_Plot_Colour(int slot);
void Gfx_Plot_Coloured_Line(double x1, double y1, double x2, double y2, int slot, int pen);
void Gfx_Plot_Coloured_Arc(double x, double y, double radius, int fill_slot, int fill_pattern, int pen, int line_slot);
void Gfx_Plot_Coloured_Ring(double x, double y, double outer, double inner, int n, int fill_slot, int fill_pattern,
                            int outline, int line_slot);
void Gfx_Plot_Bar(double x1, double y1, double x2, double y2, double width, int centre_line);
void Gfx_Plot_Thick_Arc(double x, double y, double radius, double start, double sweep, int fill_slot,
                        int fill_pattern, int line_slot, double width, int centre_line);
void Gfx_Plot_Rebar_Label(double x, double y, int count, double diameter_cm, double spacing);
