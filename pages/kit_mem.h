// Feedback for long or failing work: the out-of-memory stop, up to six progress bars, one saved
// screen rectangle, the sand clock, the busy animation (advanced on main-thread ticks) and the
// clock deadline of the menu bar. Drawing goes through hooks the screen layer installs.
#pragma once

#include "mem_track.h"  // Kit_Out_Of_Memory_Stop

int Kit_Progress_Create(int x, int y, int length, int framed);
void Kit_Progress_Set(int slot, double fraction);
void Kit_Progress_Set_Delay(int slot, double seconds);
void Kit_Progress_Remove(int slot);
void Kit_Save_And_Clear_Rect(int x1, int y1, int x2, int y2);
void Kit_Restore_Rect(void);
void Kit_Sandclock_Start(int x, int y, int colour);
void Kit_Sandclock_Tick(void);
void Kit_Busy_Start(int x, int y);
// Advances the busy animation by one frame when its 100 ms have passed; registered as an idle
// tick of the platform while the animation runs, and called when the wait window's text changes.
void Kit_Busy_Tick(void);
void Kit_Busy_Stop(void);
int Kit_Busy_Running(void);
void Kit_Set_Deadline(double seconds);
int Kit_Deadline_Passed(void);
// Filled length in pixels of a progress slot (-1 for a free or invalid slot).
int Kit_Progress_Filled(int slot);

// Drawing of the screen layer used by the bars and animations; all no-ops until installed.
// Colours are RGB triples; the layer maps them to its colour numbers (-1 background of the
// environment).
struct Kit_Draw_Hooks {
    void (*fill_rect)(int x1, int y1, int x2, int y2, int r, int g, int b);
    void (*fill_background)(int x1, int y1, int x2, int y2);
    void (*fill_index)(int x1, int y1, int x2, int y2, int colour);   // colour number of the screen layer
    void (*line)(int x1, int y1, int x2, int y2, int r, int g, int b);
    void (*sheet_box)(int x1, int y1, int x2, int y2);
    void (*save_rect)(int x1, int y1, int x2, int y2);
    void (*restore_rect)(int x1, int y1, int x2, int y2);
    void (*picture_frame)(const char *file, int sx, int sy, int w, int h, int x, int y, int tr, int tg, int tb);
    void (*flush)(void);
    void (*screen_size)(int *w, int *h);
};
extern Kit_Draw_Hooks Kit_Draw;
