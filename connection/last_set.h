// Load cases of a connection: one array of cases per reference position of the forces, the kind
// that selects the array in use, allocation and copies, the test for a loaded case, the removal of
// empty cases and the set's file form (version 6).
#pragma once

#include <cstdio>

enum {
    LAST_NAME_SIZE = 48,     // bytes of a case name with its terminating zero
    LAST_VALUE_COUNT = 12,   // N, M, V of four member ends
    LAST_FILE_VERSION = 6,
    LAST_MAX_CASES = 100000  // most load cases a file may announce
};

// Array indices of Last_Copy_Between_Arrays.
enum { LAST_ARRAY_FACE = 0, LAST_ARRAY_AXES = 1, LAST_ARRAY_NORMAL = 2 };

// One load case: its name and N, M, V of beam 1 (right, or the only beam), beam 2 (left, or the
// cantilever), the column below and the column above, in that order; forces N, moments Nmm.
struct Anschluss_Load_Item {
    char name[LAST_NAME_SIZE];  // zero-terminated; " " after allocation
    double values[LAST_VALUE_COUNT];
};

struct Anschluss_Load_Set {
    int count;                          // load cases, at least 1 after every allocation
    int kind;                           // reference position: 1 intersection of the system axes;
                                        // 0 (and 4) connection face, system axes; 2 connection
                                        // face, normal to the connection plane
    Anschluss_Load_Item *cases_face;    // kinds 0 and 4
    Anschluss_Load_Item *cases_axes;    // kind 1
    Anschluss_Load_Item *cases_normal;  // kind 2
    int extra_switch;                   // carried through the file; 0 after allocation
    int unhaunched_axis;                // 1 forces referred to the unhaunched beam axis
};

// Frees the three arrays and allocates them anew for n cases (1 when n <= 0), every name " " and
// every value 0; kind as given, the two switches 0. Out of memory stops the program.
void Last_Alloc_Cases(Anschluss_Load_Set *set, int n, int kind);
// Releases the three arrays; the set is then empty (count 0).
void Last_Free_Cases(Anschluss_Load_Set *set);
void Last_Copy_Set(const Anschluss_Load_Set *source, Anschluss_Load_Set *target);
// Copies the cases of one array (LAST_ARRAY_*) into another, which is allocated anew. Equal
// indices change nothing; a source index outside 0..2 leaves the target with zero values.
void Last_Copy_Between_Arrays(Anschluss_Load_Set *set, int source, int target);
// 0 written, 1 on a missing file or set or at the first failed write. The record's names are
// left as they are; names of up to 47 characters are written whole.
[[nodiscard]] int Last_Write_Set(FILE *file, const Anschluss_Load_Set *set);
// 0 read, 1 on a read error, a refused version or a count outside 0..LAST_MAX_CASES.
int Last_Read_Set(FILE *file, Anschluss_Load_Set *set);
// True when case i of the array in use has a value of magnitude above 0.001.
bool Last_Case_Has_Load(const Anschluss_Load_Set *set, int i);
// Removes the cases of the array in use that carry no load; at least one case stays.
void Last_Remove_Empty_Cases(Anschluss_Load_Set *set);
