// The annex tables of the output list for EN 1995, EN 1996 and EN 1999: the chosen parameters of
// the active annex, with the rows the application registry shows.
#pragma once

#include <cstdio>

// The display switches from the registry: EN 1996 (0 the gamma_M block, 1 the accidental and
// earthquake rows) and EN 1999 (0 the 6.1.3 rows, 1 the gamma_M2 row, 2 the connection rows).
void Nad_EC6_Table_Flags(int flags[2]);
// EN 1995, nine switches: 0 the side-by-side layout and the NCI factor, 1 the material factors,
// 2 k_mod, 3 k_def, 4 the deflection limits, 5 the cracking factor, 6 the net final deflection,
// 7 the chapter table, 8 the torsion factor k_shape.
void Nad_EC5_Table_Flags(int flags[9]);
void Nad_Print_EC5_Table(FILE *list);
void Nad_EC9_Table_Flags(int flags[3]);
void Nad_Print_EC6_Table(FILE *list);
void Nad_Print_EC9_Table(FILE *list);
