// Design forces at the connection faces: the load case of a connection record, in whichever
// reference position and sign convention its load set holds it, turned into the EC3 forces of
// this beam, the other beam and the column below and above the joint panel.
#pragma once

#include <cstdio>

struct Anschluss_Geometry;
struct Anschluss_Record;

// All forces in N, moments in N mm, EC3 signs (positive N compression, positive M tension at the
// top). The caller zeroes it before each call; fields a call does not reach stay 0.
struct Nchw_Face_Forces {
    double alpha_2;                 // system-axis inclination of the other side, rad (-alpha one-sided)
    double m_j_b2;                  // other beam's moment at the node
    double m_j_b1;                  // this beam's moment at the node
    double v_c2, m_c2, n_c2;        // column above, at the upper panel boundary
    double v_c, n_c, m_c;           // column below, at the lower panel boundary
    double m_d2, v_d2, n_d2;        // other beam at its face, perpendicular to its plane
    double m_v_d, v_v_d, n_v_d;     // section at the haunch end or at the splice in the beam
    double m_d, v_d, n_d;           // this beam at its face, perpendicular to the connection plane
};

// Distances between the system axes and the faces (mm), right side as reference when present.
struct Nchw_Distances {
    double e1, e2, e2_b2, e3, e5, e6, e7;
};

Nchw_Distances Nchw_Face_Distances(const Anschluss_Geometry *g);

// The distances of the side being computed (0 right, 1 left on the mirrored model), as the force
// transformation uses them.
Nchw_Distances Nchw_Side_Distances(const Anschluss_Geometry *g, int side);

// How the transformation is written into an output list. detail 0 prints the result values only,
// 1 adds the angle line, the distances (with `distances`) and the headings, 2 and more the sign
// definition and, with `steps`, the whole chain.
struct Nchw_Face_Print {
    FILE *list;
    int detail;
    int distances;
    int steps;
};

// Load case `load_case` (0-based) of the active array, side 0 right or 1 left, into `out`.
// variant: frame-corner sub-kind of the caller (1 two beams, 2 column above), 0 for none.
// Returns 1 for a load-set kind that holds no forces (3, above 4) and leaves `out` as it was and
// writes nothing; 0 otherwise. `print` may be null (no text).
int Nchw_Face_Internal_Forces(const Anschluss_Record *record, int load_case, int side, int variant,
                              Nchw_Face_Forces *out, const Nchw_Face_Print *print = nullptr);

// The record's switches the transformation reads: forces referred to the haunch axis, the
// section at the end of the haunch, and the column above from the equilibrium of the panel.
int Nchw_Haunch_Axis_Switch(const Anschluss_Record *record);
int Nchw_Haunch_End_Switch(const Anschluss_Record *record);
int Nchw_Column_Equilibrium_Switch(const Anschluss_Record *record);
