// The annex tables of the output list for EN 1993, EN 1995, EN 1996 and EN 1999: the chosen
// parameters of the active annex, with the rows the application registry shows.
#pragma once

#include <cstdio>

enum { NAD_EC3_SWITCHES = 11 };

// The eleven EN 1993 switches, by position in the registry's EN 1993 rule string: 0 the 6.1(1)
// factors, 1 the gamma_M2 rows, 2 the short 6.1(1) head and the lines on bolts and welds, 3 the
// EN 1993-1-8 table, 4 the accidental rows, 5 lateral-torsional buckling, 6 EN 1993-1-5,
// 7 EN 1993-1-9, 8 EN 1993-6, 9 EN 1993-1-2 (fire), 10 the imperfection rows.
void Nad_EC3_Table_Flags(int flags[NAD_EC3_SWITCHES]);
// EN 1993-1-1 (and, with switch 9, EN 1993-1-2); the others print only when their switch is on.
void Nad_Print_EC3_1_1_Table(FILE *list);
void Nad_Print_EC3_1_5_Table(FILE *list);
void Nad_Print_EC3_1_9_Table(FILE *list);
void Nad_Print_EC3_6_Table(FILE *list);
void Nad_Print_EC3_1_8_Table(FILE *list);
// The heading block and the tables 1-1 (with 1-2), 1-8, 1-5, 1-9 and 6.
void Nad_Print_EC3_Tables(FILE *list);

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
