// The web panels that the column's own stiffeners and the column end cut off next to one flange
// level of a side's beam, and the clearing of a record's tail fields.
#pragma once

struct Anschluss_Column;
struct Anschluss_Geometry;
struct Anschluss_Side_Result;

// The panel lengths next to the connection level of `side` (direction 0) or next to the level of
// the beam's other flange centre (direction not 0). b is the stiffener thickness whose triple is
// the tolerance for two levels to count as one; it becomes the column's stiffener plate thickness
// when a length is returned. Returns 0 (no panel; v and b untouched apart from v being cleared),
// 2 (v[0]), 3 (v[0], v[1]) or 4 (v[0] .. v[2]); v[3] is always 0.
int Joint_Stiffener_Panel_Lengths(const Anschluss_Column *column, const Anschluss_Side_Result *s, int side,
                                  int direction, double v[4], double *b);

// The column's web stiffeners where a caller placed them for the verified side (the column's
// `stiffeners_placed`: one side of a two-sided joint verified as a one-sided joint): their levels
// below the top edge of the side's beam, upper first, and the levels of the side's upper and lower
// flange (the middle of the part in contact). Returns the number of levels (2 to 4); 0 when the
// column has no stiffeners or they were not placed, i.e. they stand at the side's own flanges.
int Joint_Placed_Stiffener_Levels(const Anschluss_Geometry *g, int side, double levels[4], double *upper,
                                  double *lower);

// The column whose stiffener levels the panel lengths of `side` read: the geometry's own column,
// or, where the stiffeners were placed, a copy in `scratch` with the placed levels, counted from
// the upper stiffener, and the side's connection level at its upper flange.
const Anschluss_Column *Joint_Stiffener_Column(const Anschluss_Geometry *g, int side, Anschluss_Column *scratch);

// A record ending in four reals and three integers.
struct Joint_Tail_Fields {
    double reals[4];
    int ints[3];
};

// Sets the last four reals and the three integers behind them to 0; returns the record.
Joint_Tail_Fields *Joint_Clear_Tail_Fields(Joint_Tail_Fields *record);
