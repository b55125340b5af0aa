// Bitmap menu bar: a row of picture buttons cut out of one bitmap (normal, hover, disabled and
// pressed pictures), tracked with the mouse: hover pictures, tooltips, fly-out submenus that
// unfold in four steps, and the command of the clicked item.
#pragma once

struct Menu_Bar;

struct Menu_Bar_Item {
    int width, height;
    int normal[2];     // top left corners of the pictures in the bitmap
    int hover[2];
    int disabled[2];
    int pressed[2];
    int offset_x, offset_y;  // position relative to the bar's (x1, y1)
    int state;               // > 0 enabled
    int command;
    const char *tooltip;     // '\n' separates lines; null for none
    Menu_Bar *submenu;
};

struct Menu_Bar {
    int item_count;
    int x1, y1, x2, y2;
    const char *bitmap;
    Menu_Bar_Item *items;
};

int Menu_Draw_Bar(Menu_Bar *bar);
int Menu_Track_Bar(Menu_Bar *bar);
void Menu_Set_Clear_Background(int flag);
void _Menu_Draw_Item(int x1, int y1, Menu_Bar_Item *item, Menu_Bar *bar);
void _Menu_Draw_Item_State(int x1, int y1, Menu_Bar_Item *item, Menu_Bar *bar, int kind);

// The button bar of the bracket program's main sheet: seven items (commands 8, 1, 2, 3, 4, 6, 7)
// from the picture "Buttons.bmp", which the program draws itself at the first call.
Menu_Bar *Menu_Program_Bar(void);
// The file of the generated "Buttons.bmp" (344 x 203 pixels, background 192 192 192 transparent).
const char *Menu_Buttons_Bitmap(void);
