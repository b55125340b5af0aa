// Six progress bars, one saved screen rectangle, the sand clock, the busy
// animation and the deadline of the menu bar. Everything draws through hooks of the screen layer;
// the busy animation advances on the platform's idle ticks (no drawing thread).
#include "kit_mem.h"

#include "plat_cp850.h"
#include "plat_os.h"
#include "vexowin_msg.h"
#include "num_constants.h"

#include <cmath>
#include <cstdlib>

// Keeps the state of the progress bars, sand clock, busy animation and menu deadline, and draws
// them through the hooks in Kit_Draw, skipping a hook that is null. A bar is addressed by the slot
// number from Kit_Progress_Create, and calls with a free or invalid slot do nothing. Framed bars
// and Kit_Save_And_Clear_Rect share the one rectangle in g_saved, so a new save replaces the
// coordinates of the last. The sand clock and the menu share g_deadline in the same way. The busy
// animation keeps its own position and clock, and runs from Kit_Busy_Start until Kit_Busy_Stop
// through the idle tick.
Kit_Draw_Hooks Kit_Draw = {};

namespace {
struct Progress_Slot {
    int used = 0;
    // filled is the drawn length in pixels, from 0 to length; Kit_Progress_Set compares against it
    // to draw just the difference.
    int x = 0, y = 0, length = 0, framed = 0, filled = 0;
    double delay = 0.0;
};
Progress_Slot g_bars[6];
int g_saved[4] = {0, 0, 0, 0};
int g_sand_x = 0, g_sand_y = 0, g_sand_colour = 0, g_sand_frame = 0;
int g_busy_x = 0, g_busy_y = 0, g_busy_running = 0, g_busy_frame = 0;
long long g_busy_next = 0;  // clock milliseconds of the next frame
// In seconds on the scale of now(), whereas g_busy_next is in milliseconds.
double g_deadline = 0.0;

double now() { return static_cast<double>(Plat_Clock_Ms()) * 0.001; }

struct Rgb {
    int r, g, b;
};
const Rgb kBlue1{32, 96, 192}, kBlue2{0, 127, 207}, kBlue3{113, 175, 229}, kBlue4{166, 202, 240},
    kDark{32, 64, 128}, kBlack{0, 0, 0}, kLight{255, 251, 240}, kEmpty{235, 245, 225};

void fill(int x1, int y1, int x2, int y2, Rgb c) {
    if (Kit_Draw.fill_rect) Kit_Draw.fill_rect(x1, y1, x2, y2, c.r, c.g, c.b);
}
void line(int x1, int y1, int x2, int y2, Rgb c) {
    if (Kit_Draw.line) Kit_Draw.line(x1, y1, x2, y2, c.r, c.g, c.b);
}
void background(int x1, int y1, int x2, int y2) {
    if (Kit_Draw.fill_background) Kit_Draw.fill_background(x1, y1, x2, y2);
}
void flush() {
    if (Kit_Draw.flush) Kit_Draw.flush();
}
// The range is tested before the array is read, so the -1 of a failed Kit_Progress_Create may be
// passed on to the other progress calls.
bool valid(int slot) { return slot >= 0 && slot <= 5 && g_bars[slot].used; }

// Frame k of the busy animation, drawn by the program: twelve dots on a circle in the 84 x 84
// square, the k-th dark and the two before it fading, the others light.
void busy_frame() {
    // Putting the background back wipes the dots of the previous frame; this needs the save made
    // in Kit_Busy_Start before the first frame.
    if (Kit_Draw.restore_rect) Kit_Draw.restore_rect(g_busy_x, g_busy_y, g_busy_x + 83, g_busy_y + 83);
    if (Kit_Draw.save_rect) Kit_Draw.save_rect(g_busy_x, g_busy_y, g_busy_x + 83, g_busy_y + 83);
    for (int i = 0; i < 12; ++i) {
        double a = 2.0 * kPi * i / 12.0;
        // Dot 0 stands at the top (x + 41, y + 11) and dot 3 at the right (x + 71, y + 41), so the
        // dark dot runs clockwise. With 4 pixels around each centre the dots stay inside the
        // square.
        int cx = g_busy_x + 41 + static_cast<int>(std::lround(30.0 * std::sin(a)));
        int cy = g_busy_y + 41 - static_cast<int>(std::lround(30.0 * std::cos(a)));
        // Adding 12 keeps the remainder from going negative: in frame 1, dot 11 gives (1 - 11 +
        // 12) % 12 = 2 and is the second one fading.
        int behind = (g_busy_frame - i + 12) % 12;
        Rgb c = behind == 0 ? kDark : behind == 1 ? kBlue2 : behind == 2 ? kBlue3 : kBlue4;
        fill(cx - 4, cy - 4, cx + 4, cy + 4, c);
    }
    flush();
    g_busy_frame = (g_busy_frame + 1) % 12;
    // Counted from the end of this drawing, so a late tick shows one frame and doesn't catch up on
    // missed ones.
    g_busy_next = Plat_Clock_Ms() + 100;
}
} // namespace

int Kit_Progress_Create(int x, int y, int length, int framed) {
    int slot = -1;
    for (int i = 0; i < 6 && slot < 0; ++i)
        if (!g_bars[i].used) slot = i;
    if (slot < 0) return -1;
    Progress_Slot &b = g_bars[slot];
    // Resets filled and delay too, so a reused slot inherits nothing from the bar before it.
    b = Progress_Slot{1, x, y, length, framed, 0, 0.0};
    int right = x + length;
    if (framed) {
        // The rectangle must be saved before the background and box are painted over it. It
        // reaches 10 pixels further right and down than the box.
        g_saved[0] = x - 10, g_saved[1] = y - 10, g_saved[2] = right + 20, g_saved[3] = y + 28;
        if (Kit_Draw.save_rect) Kit_Draw.save_rect(g_saved[0], g_saved[1], g_saved[2], g_saved[3]);
        background(g_saved[0], g_saved[1], g_saved[2], g_saved[3]);
        if (Kit_Draw.sheet_box) Kit_Draw.sheet_box(x - 10, y - 10, right + 10, y + 18);
    }
    fill(x, y, right, y + 7, kEmpty);
    line(x - 1, y - 1, right, y - 1, kBlack);
    line(x - 1, y - 1, x - 1, y + 7, kBlack);
    line(x, y + 8, right + 1, y + 8, kLight);
    line(right + 1, y, right + 1, y + 7, kLight);
    return slot;
}

void Kit_Progress_Set(int slot, double fraction) {
    if (!valid(slot)) return;
    Progress_Slot &b = g_bars[slot];
    double v = fraction * b.length;
    // Clamps to 0..length and cuts fractions: length 150 at 0.25 gives 37.5, so 37 pixels. An
    // unchanged pixel count returns below without drawing, flushing or sleeping.
    int nw = v >= b.length ? b.length : v <= 0.0 ? 0 : static_cast<int>(v);
    if (nw == b.filled) return;
    if (nw > b.filled) {
        // Starts at the old end column, so the black edge left there by the last call is painted
        // over. From 60 to 100 pixels, columns x + 60 to x + 100 are drawn.
        int x1 = b.x + b.filled, x2 = b.x + nw, y = b.y;
        line(x1, y, x2, y, kBlue1), line(x1, y + 6, x2, y + 6, kBlue1);
        line(x1, y + 1, x2, y + 1, kBlue2), line(x1, y + 5, x2, y + 5, kBlue2);
        line(x1, y + 2, x2, y + 2, kBlue3), line(x1, y + 4, x2, y + 4, kBlue3);
        line(x1, y + 3, x2, y + 3, kBlue4);
        line(x1, y + 7, x2, y + 7, kDark);
    } else {
        fill(b.x + nw, b.y, b.x + b.filled, b.y + 7, kEmpty);
    }
    // The edge marks the new end after growing as well as shrinking, so it comes after both
    // branches.
    line(b.x + nw, b.y, b.x + nw, b.y + 7, kBlack);
    flush();
    b.filled = nw;
    if (b.delay > 0.0) Plat_Sleep_Ms(static_cast<int>(b.delay * 1000.0));
}

void Kit_Progress_Set_Delay(int slot, double seconds) {
    if (valid(slot)) g_bars[slot].delay = seconds;
}

void Kit_Progress_Remove(int slot) {
    if (!valid(slot)) return;
    Progress_Slot &b = g_bars[slot];
    // A framed bar gets back what g_saved names, so no other save may come between its creation
    // and removal. An unframed one is covered with background, out to its border lines.
    if (b.framed) Kit_Restore_Rect();
    else background(b.x - 1, b.y - 1, b.x + b.length + 1, b.y + 8);
    b.used = 0;
}

int Kit_Progress_Filled(int slot) { return valid(slot) ? g_bars[slot].filled : -1; }

void Kit_Save_And_Clear_Rect(int x1, int y1, int x2, int y2) {
    g_saved[0] = x1, g_saved[1] = y1, g_saved[2] = x2, g_saved[3] = y2;
    if (Kit_Draw.save_rect) Kit_Draw.save_rect(x1, y1, x2, y2);
    background(x1, y1, x2, y2);
}

void Kit_Restore_Rect(void) {
    if (Kit_Draw.restore_rect) Kit_Draw.restore_rect(g_saved[0], g_saved[1], g_saved[2], g_saved[3]);
}

void Kit_Sandclock_Start(int x, int y, int colour) {
    g_sand_x = x, g_sand_y = y, g_sand_colour = colour, g_sand_frame = 0;
    // A deadline of now lets the first Kit_Sandclock_Tick draw at once.
    g_deadline = now();
}

void Kit_Sandclock_Tick(void) {
    // Calls that come too early return without drawing, so the tick may be called as often as the
    // caller likes.
    if (now() < g_deadline) return;
    if (Kit_Draw.fill_index) Kit_Draw.fill_index(g_sand_x, g_sand_y, g_sand_x + 31, g_sand_y + 61, g_sand_colour);
    if (Kit_Draw.picture_frame)
        Kit_Draw.picture_frame("animsandclock.bmp", 31 * g_sand_frame, 0, -1, -1, g_sand_x, g_sand_y, 192, 192, 192);
    flush();
    // Twelve frames, 0 to 11, at 50 ms or more each: one turn takes at least 0.6 s.
    g_sand_frame = g_sand_frame >= 11 ? 0 : g_sand_frame + 1;
    g_deadline = now() + 0.05;
}

void Kit_Busy_Start(int x, int y) {
    // One negative coordinate is enough to centre the animation. With the default 1280 x 1024 it
    // lands at (599, 471).
    if (x < 0 || y < 0) {
        int w = 1280, h = 1024;
        if (Kit_Draw.screen_size) Kit_Draw.screen_size(&w, &h);
        x = w / 2 - 41;
        y = h / 2 - 41;
    }
    g_busy_x = x, g_busy_y = y;
    g_busy_running = 1;
    g_busy_frame = 0;
    if (Kit_Draw.save_rect) Kit_Draw.save_rect(x, y, x + 83, y + 83);
    busy_frame();
    // the platform's idle ticks move it on while the program waits
    Plat_Add_Idle_Tick(Kit_Busy_Tick);
}

void Kit_Busy_Tick(void) {
    if (g_busy_running && Plat_Clock_Ms() >= g_busy_next) busy_frame();
}

void Kit_Busy_Stop(void) {
    // Without a running animation there is no rectangle to restore, so a second stop does nothing.
    if (!g_busy_running) return;
    g_busy_running = 0;
    Plat_Remove_Idle_Tick(Kit_Busy_Tick);
    if (Kit_Draw.restore_rect) Kit_Draw.restore_rect(g_busy_x, g_busy_y, g_busy_x + 83, g_busy_y + 83);
    flush();
}

int Kit_Busy_Running(void) { return g_busy_running; }

// Zero or a negative time counts as passed at once. The sand clock writes the same deadline, so
// the two can't be timed side by side.
void Kit_Set_Deadline(double seconds) { g_deadline = now() + seconds; }
int Kit_Deadline_Passed(void) { return now() >= g_deadline ? 1 : 0; }
