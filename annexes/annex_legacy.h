// The older annex list: input files of earlier program versions carry a whole annex record behind
// "ACTIV_NAD_EC2" instead of a name; the list built from the users' former list file
// DRAM/NADs-EC2.DEF maps such a record to an annex name. Also the usage counts of this program
// and the entry points the main routine and the input writers call.
#pragma once

#include "annex_blocks.h"
#include "annex_blocks_ec012.h"

#include <cstdio>

enum { NAD_LEGACY_NAME_LEN = 32 };

struct Nad_Legacy_Entry {
    int flag;                         // 19 the standard entry, 17 read from an input file
    int marker;                       // 1 new standard entry, 0 the list's first, 2 from an input file
    char name[NAD_LEGACY_NAME_LEN];   // at most 25 characters from the list file
    Nad_EC2_Block ec2;
    Nad_EC3_Block ec3;
    Nad_EC5_Block ec5;
    double pairs[28][2];              // four groups of seven (upper, lower) partial factors
    double triples[12][3];            // (psi0, psi1, psi2)
    Nad_Legacy_Entry *prev, *next;
};

// Reads the record behind "ACTIV_NAD_EC2" when the stream holds that line: 1, else 0.
int Nad_Legacy_Read_EC2_Annex(FILE *stream);
// The same reader under its second name, kept for callers of the older interface.
int Nad_Legacy_Read_EC2_Annex_2(FILE *stream);
// The active entry's name, or "*** unbekannt ***".
const char *Nad_Legacy_Active_Name(void);
// Reads the records of an older list file into the list (the list file's reader).
void Nad_Legacy_Read_List(FILE *stream);
// Reads one record (the blocks and the load factors) as an entry "lokale Definitionen" and makes
// the matching older entry, or else the new one, active. Returns 1.
int Nad_Legacy_Read_Record(FILE *stream);
void Nad_Legacy_Noop(void);
// The "ACTIV_NADNAME" block of input files, also under a second name; the routine that answers 0
// stands for an interface of the older list that has nothing to report.
void Nad_Write_Active_To_Input(FILE *stream);
void Nad_Write_Active_To_Input_2(FILE *stream);
int Nad_Legacy_Zero(void);
// Draws the active annex's flag at (x, y).
void Nad_Legacy_Draw_Active_Flag(int x, int y);

// The EN 1990 tables of the active annex when this program uses any annex table (the two older
// entry points print the same).
void Nad_Print_EC0_If_Used(FILE *list);
void Nad_Legacy_Print_EC0(FILE *list);
void Nad_Legacy_Print_EC0_2(FILE *list);
// Every annex table the program uses, by the usage counts: EN 1993, EN 1995, EN 1996, EN 1999,
// then EN 1992.
void Nad_Print_All_Tables(FILE *list);

// How many annex tables of each Eurocode this program can print.
int Nad_Count_One(void);
int Nad_Uses_EC2(void);
int Nad_Uses_EC3(void);
int Nad_Uses_EC5(void);
int Nad_Uses_EC6(void);
int Nad_Uses_EC9(void);
int Nad_Uses_Spare(void);

// The list as it stands (built on first use): its first entry and its length.
const Nad_Legacy_Entry *Nad_Legacy_First(void);
int Nad_Legacy_Count(void);
// Test hook: the list not built yet.
void Nad_Legacy_Test_Reset(void);
