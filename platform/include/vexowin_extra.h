// Further drawing calls of the window library used by the page widgets and screen symbols.
#pragma once

// Arc of the ellipse with the half axes |a| and |b| around (cx, cy), from the direction of
// (x1, y1) to the direction of (x2, y2), running with growing angle in screen coordinates; mode 1
// draws the outline in the current colour (other modes are drawn the same way).
void pxArc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int mode);

// Code that Edit_Prop_Sheet returns for a help button added with Add_Help_to_PS; the dialog shows
// the button's topic with Help_Button_Topic and goes on.
constexpr int PLAT_HELP_BUTTON_CODE = 30001;
int Add_Help_to_PS(int x, int y, const char *topic);
// F1 on the current sheet makes Edit_Prop_Sheet answer code; a sheet with a help button answers
// the button's code without it.
void Set_Help_Key_to_PS(int code);
const char *Help_Button_Topic(void);
// Code that the window's own close button gives the current sheet (remembered, 0 none).
void Set_Windows_Break_Button(int code);
int Windows_Break_Button(void);
