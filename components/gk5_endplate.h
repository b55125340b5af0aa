// Basic component 5, the end plate in bending: its working record with reset, defaults, copy and
// annex factors, the geometry check that completes it, the versioned file form, the input echo and
// the computation of the row, overhang and group resistances by equivalent T-stubs.
#pragma once

#include <cstdio>

#include "fastener.h"
#include "mat_record.h"
#include "plate_record.h"
#include "profile_record.h"

enum { GK5_MAX_ROWS = 20, GK5_RECORD_VERSION = 18 };

struct Gk5_Record {
    int standardised;             // 1: the partial factors follow the active annex
    double gamma_M0, gamma_M2, gamma_M7;
    Plate_Record plate;           // end plate: t_p, width b_p, length l_p
    int n;                        // bolt rows, at most 20
    int n_g;                      // rows that may form groups
    Fastener_Record fastener;
    double e1;                    // first row from the tension edge of the plate
    double p[GK5_MAX_ROWS];       // p[i]: spacing of rows i+1 and i+2
    double e2;                    // outer bolts from the side edge of the plate
    double h_b;                   // beam height
    double t_fb;                  // beam flange on the tension side
    double t_fb2;                 // the other beam flange
    double t_wb;                  // beam web
    double a_f;                   // weld throat plate to tension flange
    double a_w;                   // weld throat plate to web
    double a_f2;                  // weld throat at the other flange
    double h_p;                   // overhang beyond the outer face of the tension flange
    double b_fc;                  // column flange width
    double t_fc;                  // column flange thickness
    int free_edge;                // 1: the last row lies at the free edge of the plate
    int bolts_per_row;            // 2 or 4
    double w2;                    // outer to inner bolt of a four-bolt row
    double b_fb;                  // beam flange width
    Material_Record beam_mat;
    int four_bolt_method;         // 0, 1 or 2
    int beam_from_profile;        // 1: beam dimensions and material from the profile
    Profile_Record beam;
    int welds_ignored;            // 1: T-stub resistance without the weld check
    int corresponding_row;        // 1: an overhang row without a corresponding row is an L-stub
    int alternative_method;       // 1: alternative method of mode 1
    int stiffener;                // 1: intermediate stiffener between the flanges
    double t_st, p_st, a_st;      // its thickness, distance from the tension flange, weld throat
    int auto_groups;              // 1: groups of rows are formed automatically
    int group_evaluation;         // 0 governing group, 1 distribution over the rows, 2 all groups
    int row_bolts[GK5_MAX_ROWS];  // 2 or 4
    int row_side[GK5_MAX_ROWS];   // 0 outer bolts, 1 inner bolts, 2 no bolts
    int rib;                      // 1: triangular rib in the overhang
    Plate_Record rib_plate;       // t_R, base width b_R, length l_R
    double a_R;                   // rib weld throat
    double c_R;                   // rib cut-out at the corner
    // results
    int group_rows;
    double F_row[GK5_MAX_ROWS];         // F_t,ep,Rd per row, N
    double leff_row[GK5_MAX_ROWS];      // l_eff of the governing mode per row
    double F_group;                     // group resistance, N
    double leff_group;                  // its sum of l_eff
    double leff_min_row[GK5_MAX_ROWS];  // smaller of l_eff,1 and l_eff,2 of the row's own T-stub
    double weight_row[GK5_MAX_ROWS];    // flange-part weighting (four-bolt rows)
    double m2_row[GK5_MAX_ROWS];        // distance to the neighbouring stiffening element
    double m_row[GK5_MAX_ROWS];         // distance m of the bolt axis
    double leff_per_group[GK5_MAX_ROWS];
    double F_per_group[GK5_MAX_ROWS];
    int group_first[GK5_MAX_ROWS];      // row index, -1: no group
    int group_last[GK5_MAX_ROWS];
    // set by the caller for one computation, not stored in the file form
    int ultimate_strength;        // 1: f_u/gamma_M2 and k2 1.0
    int weld_method;              // 1 simplified, else directional
    int row_selector;             // -1 all rows, k >= 0 only row k
    int welds_in_geometry;        // weld throats count in the row distances; T-stub dp_check
};

void Gk5_Reset(Gk5_Record *r);
Gk5_Record *Gk5_Clear_Results(Gk5_Record *r);
void Gk5_Take_Annex_Factors(Gk5_Record *r);
void Gk5_Defaults(Gk5_Record *r);
void Gk5_Copy(const Gk5_Record *source, Gk5_Record *target);
// Completes and checks the record: 0 usable, 1 error. The third argument is not used.
int Gk5_Check_Geometry(Gk5_Record *r, FILE *list, int unused, int boxes);
// 0 a usable resistance, 1 none (also for no record).
int Gk5_Compute(Gk5_Record *r, FILE *list, int level);
// Lowers the resistances of a group's rows (first to last) to the group's resistance: what the
// rows carry above it is taken from the last row upwards.
void Gk5_Distribute_Group(double *F_rows, int count, double F_group);
// File form, record version 18: 0 written or read, 1 failed. A count of rows or group rows
// outside 1 .. 20 in a file is refused.
[[nodiscard]] int Gk5_Write(FILE *file, Gk5_Record *r);
int Gk5_Read(FILE *file, Gk5_Record *r);
// The input echo; the result of its last write.
int Gk5_Print(Gk5_Record *r, FILE *list, int flags);
