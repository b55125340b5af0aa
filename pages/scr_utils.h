// Screen utilities of the toolkit in screen pixels: zoom rectangles and a rubber band in
// exclusive-or mode, a point-to-segment hit test, icon pop-ups, text fields and texts, lightened
// colours, a framed label box, the view button, button set-up, a picture viewer and a bit set.
#pragma once

void GuiKit_Zoom_Rect(int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2);
void Kit_Set_Zoom_Steps(int steps, int delay_ms);
void Kit_Get_Zoom_Steps(int *steps, int *delay_ms);
void Kit_Zoom_Rect(int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2);
void Kit_Drag_Rectangle(int x0, int y0, int *x, int *y);
int Kit_Set_Hit_Tolerance(int tolerance);
int Kit_Hit_Tolerance(void);
int Kit_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);

// Icon pop-up: origin (zoom start), sheet corner, title, icon size, count, tooltips, bitmap strip.
struct GuiKit_Icon_Choice {
    int origin_x, origin_y;
    int sheet_x, sheet_y;
    const char *title;
    int icon_w, icon_h;
    int n;
    const char *const *tips;
    const char *bitmap;
};
int GuiKit_Choose_Icon(GuiKit_Icon_Choice d);
int GuiKit_Choose_Icon_Column(GuiKit_Icon_Choice d);

int GuiKit_Text_Width(const char *text, int font);
void GuiKit_Fill_Field(int x, int y, double n, int colour);
void GuiKit_Clear_Text_Field(int x, int y, double n);
void GuiKit_Draw_Text_Coloured(int x, int y, const char *text, int font, int colour);
void GuiKit_Draw_Text(int x, int y, const char *text, int font, int state);
void GuiKit_Lighten_RGB(int *r, int *g, int *b, double percent);
int GuiKit_Lighten_Colour(int colour, double percent);
void GuiKit_Draw_Label_Box(int x1, int y1, int x2, int y2, const char *text, int align, int frame, int font,
                           int text_colour, int fill_colour);
int GuiKit_Add_View_Button(int x, int y, int code);
void Kit_Setup_Button(int button, int snap, const char *tooltip);
void Kit_Show_Picture(const char *title, const char *bitmap, int width, int height);

struct GuiKit_Bitset {
    int bits;
    int value;
    int word;
    unsigned char *bytes;
    int byte_count;
};
void GuiKit_Bitset_Init(GuiKit_Bitset *set, int bits, int value);
void GuiKit_Bitset_Free(GuiKit_Bitset *set);
