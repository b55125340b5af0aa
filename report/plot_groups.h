// Attribute records of the plot-record stream: groups and colour groups, the fill record and
// the fill switch, dash patterns, line and fill colours with an HSL brightness adjustment,
// attribute blocks, and packing of 0xBBGGRR colours.
#pragma once

void Plot_Begin_Group(void);
void Plot_End_Group(void);
void Plot_Set_Fill(int pattern);
void Plot_Set_Dash_Style(int kind);

// The colour setters return the brightness-adjusted colour packed as 0xBBGGRR.
int Plot_Set_Line_Colour(int red, int green, int blue);
int Plot_Set_Line_Colour_Packed(int bgr);
void Plot_Set_Line_Brightness(double percent);
int Plot_Set_Fill_Colour(int red, int green, int blue);
int Plot_Set_Fill_Colour_Packed(int bgr);
void Plot_Set_Fill_Brightness(double percent);

void Plot_Attr_Open(void);       // "61"
void Plot_Attr_Fill_Part(void);  // "59"
void Plot_Attr_Close(void);      // "60"
void Plot_Write_Attr_Block(int value, int pattern);

// Lightness of (r, g, b) times factor in the HSL model; the result is not clamped.
void Plot_Adjust_Lightness(int red, int green, int blue, double factor, int out[3]);
// Screen colour (Nearest_RGB_Color) of a packed colour with its lightness raised or lowered by
// percent; components beyond 0..255 are taken as their nearest screen value.
int Plot_Lighter_Colour_Index(int bgr, double percent);
int Plot_Darker_Colour_Index(int bgr, double percent);
int Plot_Pack_Rgb(int red, int green, int blue);
void Plot_Unpack_Rgb(int bgr, int *red, int *green, int *blue);
