// Print library: number formatting for output-list tables (formatNumber).
#pragma once

// Number text in a static buffer that the next call overwrites.
// flags 0: right-aligned in width characters with decimals places ("%*.*f").
// flags FORMAT_NUMBER_TRIM_ZEROS (882): no padding; trailing zeros of the decimals places are
// removed down to min_decimals places (the factor texts of load combinations, e.g. 1.35 or 1.50).
// A result that rounds to zero never carries a minus sign.
const char *formatNumber(double x, int flags, int width, int decimals, int min_decimals);
constexpr int FORMAT_NUMBER_TRIM_ZEROS = 882;
