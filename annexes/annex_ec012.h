// The text forms of the EN 1990 and EN 1992 sections of an annex file ("#EC0", "#EC2") with their
// copies, comparisons and checks, and the EN 1991 value tables with their three text files: the
// table definitions, the built-in value file and the user value file.
#pragma once

#include "annex_set.h"

#include <cstdio>

// ---- EN 1990 ("#EC0") ---------------------------------------------------------------------------
// Writes the section body: every value with "%.2f" behind one blank, layout number 5.
void Nad_EC0_Write_Block(FILE *stream, const Nad_EC0_Block *b);
// Reads a section body into a block that holds its defaults; every older layout is accepted.
// positioned non-zero: the stream stands behind the "#EC0" line of an annex file; 0: inside one
// entry of the older annex list file, where the label line " Lastfaktoren" is looked for first (a
// missing label leaves the block and the stream as they were). Returns 0 when every value of the
// layout found was read, 1 when the section ended early (the values read so far stay).
int Nad_EC0_Read_Block(FILE *stream, Nad_EC0_Block *b, int positioned);
// 1 when any of the 383 values differ by more than 0.0001, else 0; the layout is not compared.
int Nad_EC0_Compare_Block(const Nad_EC0_Block *a, const Nad_EC0_Block *b);
// Copies the 383 values; the target keeps its layout.
void Nad_EC0_Copy_Block(Nad_EC0_Block *target, const Nad_EC0_Block *source);
// The block has no value checks: 0.
int Nad_EC0_Check_Block(void);

// ---- EN 1991 value tables -------------------------------------------------------------------------
// Reads DATA/NAD/WUSL-Tabs.def: clears the settings and the table places and creates one table per
// complete definition; returns their number (0 and nothing changed when the file does not open).
int Nad_EC1_Read_Definitions(Nad_EC1_Tables *t);
// Data values 2 and 2, then the entry "EC-Standardparameter" of the built-in value file.
void Nad_EC1_Defaults(Nad_EC1_Tables *t);
// Reads the entry of that name from the user value file DRAM/WUSL-NADs.def (user non-zero) or
// the built-in value file DATA/NAD/WUSL-Tabs.val.
void Nad_EC1_Load_Entry(int user, const char *name, Nad_EC1_Tables *t);
// Reads every entry of the file whose name line begins with name, later entries over earlier ones.
void Nad_EC1_Read_Entry(const char *path, const char *name, Nad_EC1_Tables *t);
// Reads the sections of one entry up to the next "#NAD" line, which is left for the caller's scan,
// or the end of the stream.
void Nad_EC1_Read_Sections(FILE *stream, Nad_EC1_Tables *t);
// The annex option: non-zero makes table 9 invalid (kind 2), 0 table 8 (kind 1); returns that
// table, or null when it is not defined.
Nad_EC1_Table *Nad_EC1_Apply_Option(Nad_EC1_Tables *t, int option);
void Nad_EC1_Free_Tables(Nad_EC1_Tables *t);
// Writes the data values, every valid table and the settings in the value file's form.
void Nad_EC1_Write_Values(FILE *stream, const Nad_EC1_Tables *t);
// Writes one entry of the user value file, appended (append non-zero) or as the whole file;
// the file is replaced whole or not at all. 0 when nothing was written.
[[nodiscard]] int Nad_EC1_Write_User_Entry(int append, const char *name, const Nad_EC1_Tables *t);
// 1 when validity, a value (by more than 0.0001), a setting or a data value differ, else 0.
int Nad_EC1_Differs(const Nad_EC1_Tables *a, const Nad_EC1_Tables *b);
// Copies values, validity, settings and data values into the tables the target has.
void Nad_EC1_Copy(Nad_EC1_Tables *target, const Nad_EC1_Tables *source);
int Nad_EC1_Check(void);
// Reads the entry "DIN 1055-(4+5)" of the built-in value file into the active set's tables.
void Nad_EC1_Load_DIN1055(void);

// ---- EN 1992 ("#EC2") ---------------------------------------------------------------------------
void Nad_EC2_Copy_Block(Nad_EC2_Block *target, const Nad_EC2_Block *source);
// 0 equal, 1 different (switches exact, reals within 0.0001); a block of layout below 1 counts as
// equal to any block.
int Nad_EC2_Compare_Block(const Nad_EC2_Block *a, const Nad_EC2_Block *b);
// Number of mode switches and classes out of range; correct non-zero also sets valid values.
// gamma_M,fi becomes 1.0, and under a German option the two fire factors too.
int Nad_EC2_Check_Block(Nad_EC2_Block *b, int correct);
void Nad_EC2_Set_Option(Nad_EC2_Block *b, int option);
void Nad_EC2_Write_Block(FILE *stream, const Nad_EC2_Block *b);
// Reads a section body (the stream behind the keyword line) of any layout over the defaults.
// Returns the range check's count, or -1 when the section ended early (the values read so far
// stay, the rest keep their defaults, no conversion of older layouts is made).
int Nad_EC2_Read_Block(FILE *stream, Nad_EC2_Block *b);
// The EN 1992 values of the built-in annex "Deutschland" (its file is read once per run; without
// it the defaults).
void Nad_EC2_German_Values(Nad_EC2_Block *b);
