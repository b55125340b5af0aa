// Further drawing calls of the window library used by the page widgets and screen symbols.
#pragma once

// Arc of the ellipse with the half axes |a| and |b| around (cx, cy), from the direction of
// (x1, y1) to the direction of (x2, y2), running with growing angle in screen coordinates; mode 1
// draws the outline in the current colour (other modes are drawn the same way).
void pxArc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int mode);

// Code that the window's own close button gives the current sheet (remembered, 0 none).
void Set_Windows_Break_Button(int code);
int Windows_Break_Button(void);
