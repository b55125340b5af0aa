// The forces of the stiffeners of one connection side in one load case: the column's tension,
// compression, intermediate and diagonal stiffeners and the stiffener in the corner of a haunched
// beam, formed from the design forces at the face, with their derivation lines.
#pragma once

#include <cstdio>

struct Anschluss_Geometry;
struct Anschluss_Side_Result;

// Forces in N (N_R,dg positive for a compressed diagonal), angles in radians, lengths in mm.
struct Nchw_Stiffener_Forces {
    double n_r_t = 0, n_r_c = 0, n_r_z = 0, n_r_dg = 0, n_r_b = 0;
    double alpha_t = 0, alpha_c = 0;
    double n_t = 0, n_c = 0, z = 0, z_o = 0, z_u = 0, delta_s = 0;
};

// What the force step forms and prints.
struct Nchw_Stiffener_Force_Switches {
    bool vertical_corner = false;  // v: a frame joint of sub-kind 2
    bool column = true;            // the column's stiffeners are checked
    bool haunch = false;           // the haunch stiffener is checked: N_R,b is formed
};

// The force step of the stiffener checks for side `side` (0 right, 1 left) of the load case whose
// side results are `sides`. The lever arm is formed by the approximate rules of the joint; the
// derivation lines are written with a list at level 2 and above.
Nchw_Stiffener_Forces Nchw_Stiffener_Force_Step(const Anschluss_Geometry *g, int side,
                                                const Anschluss_Side_Result *sides,
                                                Nchw_Stiffener_Force_Switches sw, FILE *list, int level);
