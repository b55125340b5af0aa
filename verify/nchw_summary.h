// The closing result block of a connection ("Endergebnis"): the table of stiffness, rotation,
// utilisation and node equilibrium per load case, the governing utilisation, the minimum
// stiffness of each side, the overall verdict with the result tolerance, and the notes warning.
#pragma once

#include <cstdio>

struct Anschluss_Record;

// Writes the block for the working record after all load cases; nothing without a list.
void Nchw_Print_Connection_Summary(Anschluss_Record *work, FILE *list, int level);

// The residuals |ΣH| (N), |ΣV| (N) and |ΣM| (Nmm) of the node in load case i (0-based) by the
// load set's kind. The lever arms of the moment are the face distances of the geometry, taken
// about the lower panel boundary on the column axis where V_c1 acts:
//   d1 = e1  column axis to the right face           d5 = e5  column axis to the left face
//   d4 = e3  right beam axis at its face to that     d6 = e6  panel height, lever of V_c2
//            lower boundary                          d7 = e7  left beam axis at its face
// (d2 and d3 are not used).
struct Nchw_Node_Residuals {
    double h, v, m;
};
Nchw_Node_Residuals Nchw_Node_Equilibrium(const Anschluss_Record *record, int case_index);
