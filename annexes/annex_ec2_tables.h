// The EN 1992 annex tables of the output list and the relevance switches that decide, for the
// running program, which EN 1992 parameter groups the tables and the parameter sheet show.
#pragma once

#include "annex_set.h"

#include <cstdio>

enum { NAD_EC2_RELEVANCE = 33 };

// Position k is 1 when parameter group k is shown: 0 the persistent and serviceability partial
// factors, 1 the other situations, 2 alpha_cc, 3 alpha_ct, ... 27 the EN 1992-1-2 part,
// 30 the EN 1992-1-1 groups of buildings, 31 the EN 1992-2 part, 32 theta_0.
extern int Nad_EC2_Relevance[NAD_EC2_RELEVANCE];

// Sets the switches for the running program from the application registry.
void Nad_EC2_Set_Relevance(void);

// The whole chapter: heading, the EN 1992-1-1 table and, when the program uses them, the
// EN 1992-1-2 and EN 1992-2 tables.
void Nad_Print_EC2_Tables(FILE *list);
// The EN 1992-1-1 table alone (it sets the switches itself).
void Nad_Print_EC2_Table(FILE *list);
// The EN 1992-1-2 and EN 1992-2 tables, each only when its position (27, 31) is set.
void Nad_Print_EC2_Fire_Table(FILE *list);
void Nad_Print_EC2_Bridge_Table(FILE *list);
