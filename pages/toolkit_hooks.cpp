// The toolkit's hooks into the screen: text metrics (Kit_Text_Width), the drawing of bars and
// animations, the mouse-wheel switch, and the message window (sink mode 4), which draws with the
// page-element labels. The window library installs them when the raster fonts are initialised.
#include "toolkit_hooks.h"

#include "elem_context.h"
#include "io_text.h"
#include "kit_mem.h"
#include "kit_text.h"
#include "msg_sink.h"
#include "vexowin.h"

namespace {

int g_fg_saved = 0;

void extent(const char *text, int *left, int *right) {
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, -1, box);
    if (left) *left = box[0];
    if (right) *right = box[2];
}
void select_font(int font) { Pop_RFont(font); }
void restore_font() { Push_RFont(); }

void with_colour(int colour, void (*draw)(int, int, int, int), int x1, int y1, int x2, int y2) {
    pxQFgc(&g_fg_saved);
    pxFgc(colour);
    draw(x1, y1, x2, y2);
    pxFgc(g_fg_saved);
}
void fill_rect(int x1, int y1, int x2, int y2, int r, int g, int b) { with_colour(Nearest_RGB_Color(r, g, b), pxRect, x1, y1, x2, y2); }
void fill_background(int x1, int y1, int x2, int y2) { with_colour(GetNXEColor(-1), pxRect, x1, y1, x2, y2); }
void fill_index(int x1, int y1, int x2, int y2, int colour) { with_colour(colour, pxRect, x1, y1, x2, y2); }
void line(int x1, int y1, int x2, int y2, int r, int g, int b) { with_colour(Nearest_RGB_Color(r, g, b), pxLine, x1, y1, x2, y2); }
void picture_frame(const char *file, int sx, int sy, int w, int h, int x, int y, int tr, int tg, int tb) {
    pxDrawPartialTransparentDIB(file, sx, sy, sx + w - 1, sy + h - 1, x, y, x + w - 1, y + h - 1, 201, -1, tr, tg, tb);
}
void screen_size(int *w, int *h) {
    Plat_Ensure_Screen();
    if (w) *w = NPIXEL_X;
    if (h) *h = NPIXEL_Y;
}

const int kOn = 1;
void window_font(int word) { Elem_Set_Font(word); }
int window_label(int x, int y, const char *text) { return Elem_Label(x, y, text, &kOn); }
int window_heading(int x, int y, const char *text) { return Elem_Heading(x, y, text, &kOn); }
int window_colour(int colour) {
    int previous = Elem_Get_Colour();
    Elem_Set_Colour(colour);
    return previous;
}

void install_toolkit_hooks() {
    Kit_Text_Metrics = {extent, select_font, restore_font};
    Kit_Draw = {fill_rect, fill_background, fill_index, line, Draw_Prop_Sheet_Box, Save_Screen_Rectangle,
                Restore_Screen_Rectangle, picture_frame, pxFlsh, screen_size};
    Io_Mouse_Wheel_Hook = Set_MouseWheel_Activity;
    Msg_Window = {window_font, window_label, window_heading, window_colour};
}

} // namespace

// Registered by the program's wiring before anything opens the screen, so that every Init_RFont
// installs the hooks.
void Kit_Register_Toolkit_Hooks(void) { Plat_Set_Init_RFont_Hook(install_toolkit_hooks); }
