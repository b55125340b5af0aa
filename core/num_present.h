// Whether a stored value counts as given: it must lie beyond 0.001 of its stored unit (N, Nmm,
// mm or a utilisation), so that rounding noise of a zero is not taken for a value. A resistance,
// a length or a utilisation counts only when positive (a negative one is an error mark); a force
// or a moment counts with either sign. A value that is not a number counts as neither.
#pragma once

#include <cmath>

constexpr double NUM_PRESENT_TOL = 0.001;

// v > 0.001: a resistance, length or utilisation that is there.
inline bool Num_Present_Positive(double v) { return v > NUM_PRESENT_TOL; }
// |v| > 0.001: a force or moment that is there, of either sign.
inline bool Num_Present_Nonzero(double v) { return std::fabs(v) > NUM_PRESENT_TOL; }
