// The web panels that the column's own stiffeners and the column end cut off next to one flange
// level of a side's beam, and the clearing of a record's tail fields.
#pragma once

struct Anschluss_Column;
struct Anschluss_Side_Result;

// The panel lengths next to the connection level of `side` (direction 0) or next to the level of
// the beam's other flange centre (direction not 0). b is the stiffener thickness whose triple is
// the tolerance for two levels to count as one; it becomes the column's stiffener plate thickness
// when a length is returned. Returns 0 (no panel; v and b untouched apart from v being cleared),
// 2 (v[0]), 3 (v[0], v[1]) or 4 (v[0] .. v[2]); v[3] is always 0.
int Joint_Stiffener_Panel_Lengths(const Anschluss_Column *column, const Anschluss_Side_Result *s, int side,
                                  int direction, double v[4], double *b);

// A record ending in four reals and three integers.
struct Joint_Tail_Fields {
    double reals[4];
    int ints[3];
};

// Sets the last four reals and the three integers behind them to 0; returns the record.
Joint_Tail_Fields *Joint_Clear_Tail_Fields(Joint_Tail_Fields *record);
