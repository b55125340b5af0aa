// Symbols of structural sketches: level marks, the level triangle (plain and with bars), the
// support triangle with base bar and hinge, and ground hatching. Sizes are factors of the
// stated centimetres on paper.
#pragma once

void Plot_Level_Mark(double x, double y, double length, const char *upper, const char *side, int fill, double size);
void Plot_Level_Triangle(double x, double y, const char *text, int filled, double size);
void Plot_Level_Triangle_Barred(double x, double y, const char *text, double size);
void Plot_Support(double x, double y, double angle_deg, int fill, int hinge, int base_bar, double size);
void Plot_Ground_Hatch(double x, double y, double angle_deg, double size);
