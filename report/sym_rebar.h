// A reinforcing bar of a concrete sketch between two points with end marks and its four
// labels: area, diameter and spacing, cover and second value, grade and bar number.
#pragma once

// grade 0 to 2, diameter index 0 to 9; other indices draw nothing. bar_number below 1: none.
void Plot_Rebar(double x1, double y1, double x2, double y2, double d, int grade, int diameter_index, double spacing,
                double area, double cover, double value, int bar_number);
