// Distributed load symbols: rows of arrows on a loaded line (uniform and linear, with a boxed
// label) and the lighter axial, horizontal, vertical and perpendicular load forms.
#pragma once

void Plot_Line_Load_Uniform(double x1, double y1, double x2, double y2, double h, double text_height,
                            const char *label);
void Plot_Line_Load_Linear(double x1, double y1, double x2, double y2, double w1, double w2, double text_height,
                           const char *label);
void Plot_Axial_Load(double x1, double y1, double x2, double y2, double w1, double w2);
void Plot_Load_Horizontal(double x1, double y1, double x2, double y2, double w1, double w2);
void Plot_Load_Vertical(double x1, double y1, double x2, double y2, double w1, double w2);
void Plot_Load_Normal(double x1, double y1, double x2, double y2, double w1, double w2);
