// Mathematical constants shared by all layers.
#pragma once

// pi as the double nearest to it (the value of M_PI). Some older formulas keep a shorter
// decimal of pi as a named constant of their own, since what they draw or print depends on it.
constexpr double kPi = 3.14159265358979323846;
// The sixteen-digit spelling names the same double.
static_assert(kPi == 3.141592653589793, "pi spelled to sixteen digits is the same double");  // NOLINT(readability-magic-numbers)
// Radians per degree and degrees per radian, each the double nearest to the exact value.
constexpr double kRadPerDeg = kPi / 180.0;
constexpr double kDegPerRad = 180.0 / kPi;
static_assert(kRadPerDeg == 0.017453292519943295 && kDegPerRad == 57.29577951308232,  // NOLINT(readability-magic-numbers)
              "the factors are the doubles nearest to pi/180 and 180/pi");
