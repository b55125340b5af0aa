// Mathematical constants shared by all layers.
#pragma once

// pi as the double nearest to it (the value of M_PI). Some older formulas keep a shorter
// decimal of pi as a named constant of their own, since the printed results depend on it.
constexpr double kPi = 3.14159265358979323846;
