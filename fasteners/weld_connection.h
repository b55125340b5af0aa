// One weld joining two plates with its loads and the results of its check: the record, its
// initialisation and copy, and its text record (version 7) with the readers of the older versions.
#pragma once

#include <cstdio>

#include "plate_record.h"
#include "safety.h"
#include "weld_record.h"

enum { WELDCON_FILE_VERSION = 7 };

// Arrangement: welds on both sides share the load, or only one side is considered.
enum { WELD_BOTH_SIDES = 0, WELD_ONE_SIDE_LEFT = 1, WELD_ONE_SIDE_RIGHT = 2 };

// Option word.
enum {
    WELDCON_SKIP_RULES = 0x4,     // no throat and plate rules, plate dimension and minimum-length tests
    WELDCON_DIRECTIONAL = 0x8,    // directional method (else the simplified one)
    WELDCON_SKIP_VERIFY = 0x10,   // no verification and no packing-plate step
    WELDCON_ECCENTRIC = 0x20,     // one-sided weld with the moment of the load eccentricity
    WELDCON_NO_VERDICT = 0x40     // no ok / not ok behind utilisations
};

// Load kind.
enum { WELD_LOAD_FORCES = 0, WELD_LOAD_PER_LENGTH = 1, WELD_LOAD_STRESSES = 2 };

// Error flags.
enum { WELDCON_ERR_FAILED = 1, WELDCON_ERR_WELD = 2 };

struct Weld_Connection_Record {
    Weld_Record weld;
    int arrangement;            // WELD_BOTH_SIDES, WELD_ONE_SIDE_*
    Plate_Record plate1;
    Plate_Record plate2;
    int packing;                // 1 a packing plate lies between the plates
    double t_p;                 // packing thickness, mm
    int options;                // WELDCON_* bits
    int load_kind;              // WELD_LOAD_*
    double N, M_p, M_s, V_p, V_s;     // N, N*m; p parallel to the weld axis, s perpendicular
    double F_sigma, F_tau_s, F_tau_p; // forces per unit length on the throat area, N/m
    double sigma_s, tau_s, tau_p;     // throat stresses, N/mm2
    double F_w_given;           // resultant force per unit length, given or computed, N/m
    double sigma_w;             // resultant stress, given or computed, N/mm2
    int reserved_int;           // stored and copied only
    double reserved_real;
    int common_material;        // report: the plates' material is printed once
    int check;                  // 1 loads are given: compute utilisations
    int summary;                // 1 write the largest utilisation and the verdict
    int skip_rules;             // 1 do not run the weld connection rules
    Safety_Factor_Set *safety;  // not owned; gamma_M2 and gamma_M0 are read from it
    double l_eff;               // effective weld length, mm (set by the rules)
    // Result block, cleared by every check.
    int error;                  // WELDCON_ERR_* bits
    double sigma1;              // condition 1, N/mm2
    double sigma2;              // condition 2, N/mm2
    double f1w;                 // N/mm2
    double f2w;                 // N/mm2
    double F_w_Ed;              // N/m
    double F_w_Rd;              // N/m
    double f_vw;                // N/mm2
    double A_w;                 // plug weld area, mm2
    double a_erf;               // throat required with packing plates, mm
    double U_max;               // -1 after a failed check, 1000 after a failed stress computation
};

void WeldChk_Init_Connection(Weld_Connection_Record *r);
void WeldChk_Copy_Connection(const Weld_Connection_Record *source, Weld_Connection_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int WeldChk_Write_Connection(FILE *file, const Weld_Connection_Record *r);
int WeldChk_Read_Connection(FILE *file, Weld_Connection_Record *r);
