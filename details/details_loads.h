// The load cases of the detail checks: one named case of six internal forces, the single-load and
// wheel-load settings, the result row of a case; the two load lists of the detail record with
// their reset and allocation, the load block of the record file and the internal-forces chapter.
#pragma once

#include <cstdio>

enum { DETAILS_LOAD_NAME = 48, DETAILS_LOAD_FORCES = 6 };
// Longest name kept in the record file; a longer one is cut to it when written.
enum { DETAILS_NAME_WRITTEN = 40 };
// A list count read from a file above this is a broken file, not a request for memory.
enum { DETAILS_MAX_LOAD_CASES = 10000 };
// Version of the load block in the record file.
enum { DETAILS_LOADS_VERSION = 8 };
// Forces of a load item: the in-plane forces first.
enum { DLI_N = 0, DLI_V_Z = 1, DLI_M_Y = 2, DLI_V_Y = 3, DLI_M_Z = 4, DLI_M_X = 5 };

// One load case of the detail checks: a name and six forces (N and Nmm).
struct Details_Load_Item {
    char name[DETAILS_LOAD_NAME];
    double f[DETAILS_LOAD_FORCES];
};

// Single-load and wheel-load settings (N, mm, N/mm²).
struct Details_Load_Settings {
    int lower_flange;          // 1: the load acts at the lower edge of the section
    double F_z_sls;            // vertical load in the serviceability state, also of fatigue
    double H_sls;              // horizontal wheel load, serviceability
    double F_z_uls;            // vertical load in the ultimate limit state
    double H_uls;              // horizontal wheel load, ultimate limit state
    double e_y;                // lateral eccentricity of the wheel load to the web
    double n_y;                // distance of the wheel from the lateral flange edge
    double a_R;                // distance of the wheel axles or of two single loads
    int wheel_position;        // 0 end, unsupported flange; 1 away from the ends; 2 buffer stop; 3 end, supported
    int reinforced;            // position 0: the girder end is reinforced
    double x_e;                // distance of the wheel from the girder end (positions 2 and 3)
    double s_s;                // (rigid) length of load introduction
    double sigma_ux[3];        // local lower-flange stresses (results, never stored)
    double sigma_uy[3];
};

// Results of one load case: U_p, U_v, U_pvi, U_f, a further buckling value, U_vfi, the
// serviceability and ULS utilisations of the load introduction, the total U; precondition flags.
enum { DRR_U_P = 0, DRR_U_V = 1, DRR_U_PVI = 2, DRR_U_F = 3, DRR_FURTHER = 4, DRR_U_VFI = 5, DRR_SLS = 6,
       DRR_ULS = 7, DRR_U = 8, DRR_VALUES = 9 };
struct Details_Result_Row {
    double v[DRR_VALUES];
    int flags;                 // 0: all preconditions met
};

struct Details_Record;

// Clears the load settings and unstiffened_forces and reallocates list 1 with n items (at least 1,
// at least 2 with fatigue), every name a single blank; then list 2 with n items, or for n < 1 with
// one item under load_introduction and none otherwise.
void Details_Reset_Loads(Details_Record *d, int n);
// Reallocates list 2 with n blank-named items; n below 1 leaves the list empty (count 0).
void Details_Alloc_Load_List2(Details_Record *d, int n);
void Details_Copy_Load_Item(const Details_Load_Item *source, Details_Load_Item *target);
// 1 when |N|, |V_z| or |M_y| exceeds 0.001, or, with in_plane 0, also |V_y|, |M_z| or |M_x|.
int Details_Load_Item_Is_Loaded(const Details_Load_Item *item, int in_plane);
// 1 when the forces of the checks are the in-plane ones only (plate buckling unless all forces
// count with the reduced-stress method).
int Details_In_Plane_Only(const Details_Record *d);
// 1 when an item of list 1 or list 2 counts as loaded (with fatigue every item counts).
int Details_Has_Loaded_Case(const Details_Record *d);
// The load block (version 8): 0 written, 1 at the first failed write. Names are cut to 40
// characters and trimmed in memory.
[[nodiscard]] int Details_Write_Loads(FILE *file, Details_Record *d);
// 0 read, 1 on a newer block, an unreadable value, a name longer than the field or an
// implausible count; what was read stays in the record.
int Details_Read_Loads(FILE *file, Details_Record *d);
// The internal forces of the load cases for the output list (ULS list 2, then list 1).
void Details_Print_Loads(Details_Record *d, FILE *list, int level);
