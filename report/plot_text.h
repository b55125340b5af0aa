// Texts of the plot-record stream: fixed-anchor texts, texts along the current text angle,
// formatted variants (cut at 255 characters), texts in a blank framed box and in a filled
// circle. Alignments: horizontal 0 right end, 2 left end, 4 centred; vertical 1 top, 3 bottom,
// 4 middle.
#pragma once

// List anchor code of records 9 and 10 and the plot-file anchor of an alignment.
int Plot_Text_List_Code(int horizontal, int vertical);
int Plot_Text_File_Anchor(int horizontal, int vertical);

void Plot_Text_Plain(double x, double y, const char *text);
void Plot_Text_Centred(double x, double y, const char *text);
void Plot_Text_Centred_Edge(double x, double y, const char *text);
void Plot_Text_Centred_Rotated(double x, double y, const char *text);
void Plot_Text_Left_Middle(double x, double y, const char *text);
void Plot_Text_Right_Middle(double x, double y, const char *text);
void Plot_Text_Printf(double x, double y, int horizontal, int vertical, const char *fmt, ...)
    __attribute__((format(printf, 5, 6)));
// Tells the list that the next text names the point x, y, a dot of the given radius (record 80,
// in the list only): its renderer keeps such a text nearer its point than any other named point of
// the block and joins it to the dot by a leader where it stands off it.
void Plot_Text_Names_Point(double x, double y, double radius);
void Plot_Text_Angle(double x, double y, const char *text);
void Plot_Text_Angle_Left(double x, double y, const char *text);
void Plot_Text_Angle_Printf(double x, double y, int horizontal, int vertical, const char *fmt, ...)
    __attribute__((format(printf, 5, 6)));
void Plot_Text_Box(const char *text, double x, double y, double height, double scale);
void Plot_Text_Box_Pen2(double x, double y, double height, double scale, const char *text);
void Plot_Text_Box_Printf(double x, double y, double height, double scale, const char *fmt, ...)
    __attribute__((format(printf, 5, 6)));
void Plot_Text_Box_Height(double x, double y, double height, const char *text);
void Plot_Number_Box(double x, double y, double height, int number);
void Plot_Number_Circle(double x, double y, double height, double scale, const char *text);
void Plot_Number_Circle_Printf(double x, double y, double height, double scale, const char *fmt, ...)
    __attribute__((format(printf, 5, 6)));
void Plot_Number_Circle_Int(double x, double y, double height, double scale, int number);
