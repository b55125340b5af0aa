// Reinforcing-bar helpers: bar diameters, areas, counts and spacings. The searches end on every
// input: a count that cannot be reached or a value that is not finite gives the failure result.
#include "bar_helpers.h"

#include "num_round.h"
#include "num_constants.h"

#include <cmath>
#include <limits>

namespace {

// Ascending order is required: the smallest-first searches and Bar_Next_Smaller_Diameter, which
// walks down from the end, both return the first entry that fits.
const double kDiameters[BAR_DIAMETER_COUNT] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                               0.016, 0.020, 0.025, 0.028, 0.032};
const double kQuarterPi = kPi / 4;

double rounded(double x) { return Num_Round_Decimals(x, 6); }

// A whole count from a non-negative double, saturated instead of overflowing; NaN gives 0.
int to_count(double x) {
    if (!(x > 0)) return 0;
    // Tested before the cast, because converting a double outside the int range is undefined in
    // C++.
    if (x >= (double)std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return (int)x;
}

} // namespace

double Bar_Diameter(int index) { return index >= 0 && index < BAR_DIAMETER_COUNT ? kDiameters[index] : 0; }

double Bar_Next_Smaller_Diameter(double d) {
    if (d > kDiameters[BAR_DIAMETER_COUNT - 1]) return kDiameters[BAR_DIAMETER_COUNT - 1];
    // A standard diameter gives the one below it: 0.032 fails the test above, then 0.032 < 0.032
    // fails here, so the result is 0.028.
    for (int i = BAR_DIAMETER_COUNT - 1; i >= 0; --i)
        if (kDiameters[i] < d) return kDiameters[i];
    return -1;
}

double Bar_Centre_Distance(double a, double b, unsigned count, double d) {
    return count <= 1 ? a + b + d / 2 : a + b + d;
}

double Bar_Area(int count, double d) { return rounded(count * kQuarterPi * d * d); }

// Works with one equivalent bar of diameter d * sqrt(n) for each bundle, so the area grows
// linearly with the bars in it.
double Bar_Bundle_Area(int count, int bars_per_bundle, double d) {
    double de = d * std::sqrt((double)bars_per_bundle);
    double a = count * kQuarterPi * de * de;
    return a > 0 ? a : 0;
}

double Bar_Area_Per_Metre(double spacing, double d) {
    if (std::fabs(spacing) <= 1e-8) return 0;
    return rounded(kQuarterPi * d * d / spacing);
}

// For 0.001 m2 with 12 mm bars the quotient is 8.84, so 9 bars. An area of 0 or less gives 0.
int Bar_Count_For_Area(double area, double d) { return to_count(std::ceil(area * 4 / kPi / (d * d))); }

// The result counts groups, not bars: 0.0006 m2 missing, 12 mm, 2 per group gives 2.65, so 3
// groups. The sign of bars_per_group is ignored.
int Bar_Count_For_Area_Rest(double area, double d, int bars_per_group, double existing_area) {
    if (bars_per_group == 0) return 0;
    return to_count(std::ceil((area - existing_area) * 4 / kPi / (d * d * std::abs(bars_per_group))));
}

double Bar_Spacing_For_Area(double area_per_metre, double d) {
    if (std::fabs(area_per_metre) <= 1e-8) return 0;
    double cm = kQuarterPi * d * d / area_per_metre * 100;
    double whole = std::floor(cm);
    // The limit just under 0.5 keeps an exact half despite rounding noise. For 0.0005 m2/m and 10
    // mm bars, 15.708 cm becomes 15.5 cm, returned as 0.155.
    if (cm - whole > 0.4999) whole += 0.5;
    return whole / 100;
}

int Bar_Smallest_Diameter_For_Area(double area, int count, double multiplier) {
    // Rounding the difference lets a shortfall below half of 1e-6 m2 pass. Four bars for 0.0005 m2
    // fail at 12 mm (0.000452) and pass at 14 mm (0.000616), index 4.
    for (int i = 0; i < BAR_DIAMETER_COUNT; ++i)
        if (rounded(multiplier * Bar_Area(count, kDiameters[i]) - area) >= 0) return i;
    return -1;
}

int Bar_Search_Count_And_Diameter(double area, int first_count, int first_index, int last_index, double multiplier,
                                  int *out_count, int *out_index) {
    if (!std::isfinite(area) || !std::isfinite(multiplier) || multiplier <= 0) return -1;
    if (first_index < 0) first_index = 0;
    if (last_index >= BAR_DIAMETER_COUNT) last_index = BAR_DIAMETER_COUNT - 1;
    if (first_index > last_index || first_count > BAR_SEARCH_MAX) return -1;
    // The count is the outer loop, so fewer bars win over thinner ones: 0.0005 m2 from 2 bars over
    // all indices gives 2 bars of 20 mm, index 6.
    for (int count = first_count; count <= BAR_SEARCH_MAX; ++count)
        for (int i = first_index; i <= last_index; ++i)
            if (multiplier * Bar_Area(count, kDiameters[i]) >= area) {
                if (out_count) *out_count = count;
                if (out_index) *out_index = i;
                return count;
            }
    return -1;
}

int Bar_Count_For_Length(double length, double spacing) {
    int n = to_count(length / spacing + 1);
    return n < 2 ? 2 : n;
}

int Bar_Gap_Count(double width, double cover, double clear_spacing, double d) {
    // Distance between the centres of the two outer bars. Width 0.30, cover 0.03, d 0.02 leaves
    // 0.22; a clear spacing of 0.05 then gives 3 gaps.
    double room = width - 2 * cover - d;
    if (clear_spacing + d > room) return 0;
    return to_count(room / (clear_spacing + d));
}

double Bar_Spacing_For_Count(int count, double length) { return count < 2 ? BAR_UNBOUNDED : length / (count - 1); }

double Bar_Circle_Spacing(int count, double radius) {
    // The spacing is the straight chord between neighbouring bars, not the arc; Bar_Circle_Count
    // inverts the same formula.
    return count < 1 ? BAR_UNBOUNDED : 2 * radius * std::sin(kPi / count);
}

int Bar_Circle_Count(double spacing, double radius) {
    if (!(spacing > 0) || !(radius > 0)) return 0;
    double ratio = spacing / (2 * radius);
    // Keeps asin within its domain. Below that, spacing 0.15 on radius 0.2 gives pi / asin(0.375)
    // = 8.17, so 8 bars.
    if (ratio > 1) return 1;
    return to_count(kPi / std::asin(ratio));
}
