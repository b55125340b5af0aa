// The ranges of the input values and their text.
#include "value_ranges.h"

#include <cmath>
#include <cstdio>

bool Value_In_Range(const Value_Range &range, double v) { return !std::isnan(v) && v >= range.lo && v <= range.hi; }

namespace {
// A bound with the decimals it has (up to three), no zeros at the end.
std::string bound_text(double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", v);
    std::string t = text;
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    if (t == "-0") t = "0";
    return t;
}
}  // namespace

std::string Value_Range_Text(const Value_Range &range) {
    if (std::isinf(range.hi)) return bound_text(range.lo) + " und mehr";
    return bound_text(range.lo) + " bis " + bound_text(range.hi);
}
