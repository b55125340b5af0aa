// Screen drawing kit: draws straight onto the screen in model coordinates through a plane
// transform (origin, angle, x and y scale); lines with pen width and style, rectangles, circles,
// polygons, bands, arrows, axes, dimension lines with length labels and raster-font texts.
#pragma once

void GuiKit_Set_Transform(double x0, double y0, double a, double sx, double sy);
double GuiKit_Scale_X(void);
double GuiKit_Scale_Y(void);
void GuiKit_To_Pixel(double *x, double *y);
void GuiKit_To_Pixel_Checked(double *x, double *y);
void GuiKit_From_Pixel(double *x, double *y);
double GuiKit_Pixel_Distance(double x1, double y1, double x2, double y2);

void GuiKit_Set_Pen_Width(int w);
void GuiKit_Set_Line_Style(int style);
int GuiKit_Line_Style(void);
void GuiKit_Fill_Pattern_Dots(void);
void GuiKit_Fill_Pattern_Scales(void);
void GuiKit_Fill_Pattern_Lines(void);
// The 16 rows of the user fill pattern set last (for the drawing and its tests).
const unsigned short *GuiKit_Fill_Pattern_Rows(void);

void GuiKit_Dot(double x, double y);
void GuiKit_Line(double x1, double y1, double x2, double y2);
void GuiKit_Rect(double x1, double y1, double x2, double y2);
void GuiKit_Rect_Centred(double cx, double cy, double w, double h);
void GuiKit_Fill_Rect(double x1, double y1, double x2, double y2);
void GuiKit_Fill_Rect_Centred(double cx, double cy, double w, double h);
void GuiKit_Clear_Rect(double x1, double y1, double x2, double y2);
void GuiKit_Circle(double cx, double cy, double r);
void GuiKit_Fill_Circle(double cx, double cy, double r);
void GuiKit_Polygon(int n, const double *xs, const double *ys);
void GuiKit_Fill_Polygon(int n, const double *xs, const double *ys);
void GuiKit_Band(double x1, double y1, double x2, double y2, double width, const unsigned short *pattern);
void GuiKit_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int kind);
void GuiKit_Axes(double x0, double y0, const char *xlabel, const char *ylabel, double lx, double ly, double angle,
                 double scale);
void GuiKit_Axes_Ex(double x0, double y0, const char *xlabel, const char *ylabel, double unused1, double unused2,
                    double lx, double ly, double angle, double scale);
void GuiKit_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text, const char *raised,
                      double extension);
int GuiKit_Dimension_Length(int mode, double x1, double y1, double x2, double y2, double extension);
// The label texts GuiKit_Dimension_Length chooses for a length (model units, metres): main text and
// raised text (empty when none). Returns 0 for a length below 0.01.
int GuiKit_Length_Label(double length, char *text, int text_size, char *raised, int raised_size);

void GuiKit_Text(double x, double y, const char *text, int font, int bold);
void GuiKit_Text_Plain(double x, double y, const char *text, int font);
void GuiKit_Text_Bold(double x, double y, const char *text, int font);
void GuiKit_Text_Right(double x, double y, const char *text, int font);
void GuiKit_Text_Boxed(double x, double y, const char *text, int font, int vertical, int horizontal);
int GuiKit_Box_Alignment(int vertical, int horizontal);
