// Bracket load cases: the load-case record, the two load lists of the bracket record with their
// allocation, their block in the bracket data file and the active test; and the conversion of the
// bracket loads F, H into the node forces N, M, V and back.
#pragma once

#include <cstdio>

struct Konsole_Record;
struct Konsole_Side_Record;

enum { KONSOLE_LOAD_NAME = 48, KONSOLE_LOAD_VALUES = 16, KONSOLE_LOAD_FILE_NAME = 40 };
// Index of the values: side k (0 right, 1 left) holds F, H, N, M, V from 5k; the column row
// (N, M, V below the node, then above) from 10.
enum {
    KLC_F = 0, KLC_H = 1, KLC_N = 2, KLC_M = 3, KLC_V = 4,
    KLC_SIDE = 5,
    KLC_COLUMN = 10
};

struct Konsole_Load_Case {
    char name[KONSOLE_LOAD_NAME];  // NUL terminated; an empty case holds " "
    double v[KONSOLE_LOAD_VALUES]; // N and Nmm
};
static_assert(sizeof(Konsole_Load_Case) == 176, "a load case is 176 bytes");

void Konsole_Default_Loads(Konsole_Record *r, int count, int fatigue);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Konsole_Write_Loads(FILE *file, Konsole_Record *r);
int Konsole_Read_Loads(FILE *file, Konsole_Record *r);
// A load value counts as present above this, in N and N·mm: a case whose values on a side are all
// at most this carries nothing a check of the side takes.
inline constexpr double Konsole_Load_Present = 0.001;
// 1 when the case (from 0) of the ULS list (fatigue 0) or of the fatigue list (fatigue 1) carries a
// load the checks of the side take: Konsole_Load_Case_Load above Konsole_Load_Present.
int Konsole_Load_Case_Active(const Konsole_Record *r, int side, int load_case, int fatigue);
// The largest magnitude among the values of the case that the checks of the side take, in N and
// N·mm: the side's F and H (or N, M and V, with node forces given) and, for a ULS case with the
// connection check on, the column's six values. 0 for a case the side's checks do not take (the
// check switched off, no such case).
double Konsole_Load_Case_Load(const Konsole_Record *r, int side, int load_case, int fatigue);
// The largest Konsole_Load_Case_Load over the cases of the list: what the side's checks measure
// their load by.
double Konsole_Side_Largest_Load(const Konsole_Record *r, int side, int fatigue);
void Konsole_Copy_Loads(const Konsole_Record *source, Konsole_Record *target);

// Load conversion of the ULS cases and fatigue combinations of the sides in use.
void Konsole_Convert_Loads(Konsole_Record *r, int uls, int fatigue, FILE *list);
// Depth of the bracket's system axis below its top edge at the column face, mm.
double Konsole_Axis_Depth(const Konsole_Side_Record *side);
