// Screen drawing: px primitives, colours, raster fonts, screen rectangles, bitmaps.
// Everything draws into the one screen surface of the core (a cairo image of NPIXEL_X x NPIXEL_Y);
// the interactive window only shows it, so headless runs draw exactly the same pixels.
#pragma once

#include "vexowin_types.h"

extern int NPIXEL_X, NPIXEL_Y;
extern int BLACK_CI, WHITE_CI, BUTTON_CI, MENUE_CI;
extern int RFONT_HEIGHT;

// graphics mode; the mode (headless or window) is chosen here from PLAT_MODE and DISPLAY
void Init_Grafik_Mode(void);
void Exit_Grafik_Mode(void);
void Init_RFont(void);
// The one function Init_RFont runs once the fonts are set: the page toolkit above this library
// registers there the hooks that give it the screen's text metrics and drawing (null: none).
// Returns the one it replaces.
typedef void (*Plat_Init_RFont_Fn)(void);
Plat_Init_RFont_Fn Plat_Set_Init_RFont_Hook(Plat_Init_RFont_Fn hook);
// Makes sure the screen surface exists (NPIXEL_X x NPIXEL_Y pixels).
void Plat_Ensure_Screen(void);

// colours
int Nearest_RGB_Color(int r, int g, int b);
int Nearest_Color_Index(int r, int g, int b);
int GetNXEColor(int n);
void pxFgc(int c);
void pxQFgc(int *c);
void pxBgc(int c);
void pxQCR(int c, int *r, int *g, int *b);

// primitives (screen pixels, current foreground colour, clipped to the viewport)
void pxRect(int x1, int y1, int x2, int y2);
void pxLine(int x1, int y1, int x2, int y2);
void pxTkLn(int x1, int y1, int x2, int y2, int width);
void pxSLn(int style);
void pxSULn(unsigned pattern);
void pxDot(int x, int y);
void pxFill(int n, const int *xs, const int *ys);
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
void pxCrcl(int x, int y, int r);
void pxMask(int x1, int y1, int x2, int y2, const unsigned char *rows, int mode);
void pxSBop(int op);
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int vp[4]);
int pxBuff(int state);
void pxFlsh(void);
void pxCls(void);
void Save_Screen_Rectangle(int x0, int y0, int x1, int y1);
void Restore_Screen_Rectangle(int x0, int y0, int x1, int y1);

// raster fonts and text (texts are code page 850 bytes; count < 0 means up to the terminator)
void Pop_RFont(int font);
void Push_RFont(void);
void Set_RFont(int font);
void pxSFnt(int font);
int Plat_Current_RFont(void);
void pxText(int x, int y, const char *text, int count);
void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int count, int flags);
void pxQTxX(const char *text, int count, int box[4]);

// The label rule of the list's drawings on the screen (vexogrft_labels.h): between
// Plat_Begin_Sketch_Labels and Plat_End_Sketch_Labels the texts that pxText and pxBTxt draw are
// held back and the line art drawn meanwhile is noted; the end sets the held texts apart from
// each other and off that line art (beside it, with a thin leader when moved farther than their
// height, or on a ground of the ground colour that masks the line art under them) and draws them
// last, each in its own colour and font. A text moves only within the rectangle (x1, y1)-(x2, y2).
// The calls nest: the outermost end draws. The draw-op log keeps each text call where and as the
// caller made it; the grounds and leaders follow as pxRect and pxLine at the end.
void Plat_Begin_Sketch_Labels(int x1, int y1, int x2, int y2, int ground_colour);
void Plat_End_Sketch_Labels(void);

// pictures (24-bit BMP files; a missing file draws nothing)
void pxDrawDIB(const char *file, int x1, int y1, int x2, int y2);
void pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int a, int r, int g, int b);
void pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int dx1, int dy1, int dx2,
                                 int dy2, int mode, int a, int r, int g, int b);

// The ruler round a drawing: scale bands inside a rectangle, with marks at round world values
// found through the drawing's transform. Set_Lineal_Type picks the bands (bit 1 top, 2 bottom,
// 4 left, 8 right; 0 draws none); Set_Lineal_Color gives the band colour, the colour of frame,
// marks and figures, and the length of the short marks in pixels; Set_Lineal_Viewport the band
// width in pixels and the outer rectangle; Set_Lineal_Transform the drawing's world-to-pixel and
// pixel-to-world functions (world x runs along the columns, world y along the rows). Draw_Lineal
// draws the bands with the values last set; without a transform the bands carry no marks.
void Set_Lineal_Type(int type);
void Set_Lineal_Color(int band, int marks, int mark_length);
void Set_Lineal_Viewport(int band_width, int left, int top, int right, int bottom);
void Set_Lineal_Transform(int (*world_to_column)(float), int (*world_to_row)(float),
                          long double (*column_to_world)(int), long double (*row_to_world)(int));
void Draw_Lineal(void);
