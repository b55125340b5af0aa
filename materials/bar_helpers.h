// Reinforcing-bar helpers of the concrete library: the standard bar diameters, bar areas, bar
// counts for a required area, spacings and counts along a length or round a circle, and the
// dialog that adds up the area of chosen bars. Lengths in m, areas in m2, areas per metre m2/m.
#pragma once

// Standard diameters, index 0 to 9 (0.006 ... 0.032 m).
enum { BAR_DIAMETER_COUNT = 10 };
double Bar_Diameter(int index);  // 0 outside 0-9

// Unbounded results of the spacing functions.
constexpr double BAR_UNBOUNDED = 1e100;

// The largest standard diameter below d; 0.032 above 0.032; -1 for d up to 0.006.
double Bar_Next_Smaller_Diameter(double d);
// a + b + d/2 for 0 or 1 bars, a + b + d for 2 and more.
double Bar_Centre_Distance(double a, double b, unsigned count, double d);
double Bar_Area(int count, double d);                                    // rounded to 6 decimals
double Bar_Bundle_Area(int count, int bars_per_bundle, double d);        // never below 0
double Bar_Area_Per_Metre(double spacing, double d);                     // 0 for a spacing of ~0
int Bar_Count_For_Area(double area, double d);
// Bars for the area still missing beside an existing one, in groups of bars_per_group (not 0).
int Bar_Count_For_Area_Rest(double area, double d, int bars_per_group, double existing_area);
// Spacing in m, rounded down to a whole or half cm; 0 for an area per metre of ~0.
double Bar_Spacing_For_Area(double area_per_metre, double d);
// First diameter index whose count bars (times the multiplier) reach the area; -1 when none.
int Bar_Smallest_Diameter_For_Area(double area, int count, double multiplier);
// Searches count = first_count, first_count + 1, ... and for each the indices first_index to
// last_index for the first pair whose multiplier x area reaches the area; returns the count and
// sets both outputs. Returns -1 with the outputs untouched for a non-finite area, a
// multiplier of 0 or less, an empty index range, or when no pair is found up to BAR_SEARCH_MAX.
enum { BAR_SEARCH_MAX = 100000 };
int Bar_Search_Count_And_Diameter(double area, int first_count, int first_index, int last_index, double multiplier,
                                  int *out_count, int *out_index);
int Bar_Count_For_Length(double length, double spacing);                 // at least 2
int Bar_Gap_Count(double width, double cover, double clear_spacing, double d);
double Bar_Spacing_For_Count(int count, double length);                  // BAR_UNBOUNDED below 2
double Bar_Circle_Spacing(int count, double radius);                     // BAR_UNBOUNDED below 1
// Bars of the given spacing round a circle: 1 for a spacing above the diameter, 0 for a spacing
// or radius that is not positive.
int Bar_Circle_Count(double spacing, double radius);


// The dialog "Bew.fläche Stabstahl": nine bar counts (6 to 28 mm) and their areas; returns the
// total area in m2, or -1 when cancelled. The counts and the dialog's place stay for the next call.
double Bar_Area_Dialog(void);
// The nine counts the dialog keeps (index 0-8: 6 to 28 mm).
double *Bar_Dialog_Counts(void);
