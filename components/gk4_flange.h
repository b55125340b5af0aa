// Basic component 4, the column flange in bending: its working record with the bolt rows, the
// stiffeners and the results per row and group, and the module operations (reset, defaults, annex
// factors, geometry check, computation, copy, file form version 19 and input echo).
#pragma once

#include <cstdio>

#include "fastener.h"
#include "gk_frame.h"
#include "plate_record.h"
#include "profile_record.h"

enum { GK4_KIND_WELDED = 0, GK4_KIND_END_PLATE = 1, GK4_KIND_CLEAT = 2 };

struct Gk4_Record {
    int standardised;             // 1: the partial factors follow the active annex
    double gamma_M0, gamma_M2, gamma_M7;
    double t_wc;                  // column web thickness
    Plate_Record column_flange;   // t_fc, b_fc and the column steel
    double s_c;                   // root radius, or leg of the web-to-flange weld of a welded column
    int column_from_profile;      // 1: t_wc, s_c and the column flange come from the profile
    Profile_Record column;
    int kind;                     // GK4_KIND_*
    int n;                        // bolt rows, at most 20
    int n_g;                      // rows that may form groups
    Fastener_Record fastener;
    int backing;                  // backing plate on the column flange
    Plate_Record backing_plate;   // t_bp
    double e1s;                   // first row to the free column end; <= 0.1: the column continues
    double p[GK_MAX_ROWS];        // p[i]: spacing of rows i+1 and i+2
    double e2s;                   // outer bolts to the side edge of the column flange
    int stiffened;                // transverse stiffeners in the column web
    int stiffener_count;
    Plate_Record stiffener;       // t_st, b_st and their steel
    double e_st;                  // topmost stiffener below the first row
    double a_end;                 // weld throat at the end stiffeners
    double a_st;                  // weld throat between stiffeners and column flange
    double t_end;                 // end stiffener thickness; <= 0.1: t_st
    double p_st[GK_MAX_ROWS];     // p_st[k]: spacing of stiffeners k+1 and k+2
    double t_st_z;                // intermediate stiffener thickness; <= 0.1: t_st
    double b_ep;                  // width of the end plate or cleat
    double t_ep;                  // thickness of the end plate or cleat
    int welds_ignored;            // the welds are left out of the T-stub resistance
    int alternative_method;       // alternative method of mode 1
    int auto_groups;              // groups of rows are formed automatically
    int group_evaluation;         // 0 governing group, 1 groups reduce the rows, 2 every group listed
    int bolts_per_row;            // 2 or 4
    double w2;                    // outer to inner bolt of a four-bolt row
    int four_bolt_method;         // 0, 1 or 2
    int row_bolts[GK_MAX_ROWS];   // 2 or 4
    int row_side[GK_MAX_ROWS];    // 0 outer bolts, 1 inner bolts, 2 no bolts
    double e_fb;                  // cleat: bolt row to the face of the beam flange
    Plate_Record beam_flange;     // t_fb, b_fb and the beam steel
    double a_b;                   // weld of the beam flange to the column
    double t_wb;                  // beam web thickness: with s_b it interrupts the inner fillet
    double s_b;                   // beam root radius, or leg of its web-to-flange weld
    // results
    int stiffener_group_rows;
    int governing_group_rows;
    double f_t_fc_rd[GK_MAX_ROWS];
    double l_eff[GK_MAX_ROWS];
    double stiffener_group_resistance;
    double stiffener_group_leff;
    double governing_group_resistance;
    double governing_group_leff;
    double welded_resistance;     // F_t,fc,Rd of a welded beam flange
    double welded_b_eff;          // b_eff,b,fc of a welded beam flange
    double leff_min[GK_MAX_ROWS]; // smallest effective length of the row's T-stubs
    double flange_weight[GK_MAX_ROWS];
    double m2[GK_MAX_ROWS];       // row to the neighbouring stiffener, 0 when none
    double m[GK_MAX_ROWS];
    double group_leff[GK_MAX_ROWS];
    double group_resistance[GK_MAX_ROWS];
    int group_first[GK_MAX_ROWS]; // row index, -1 no group
    int group_last[GK_MAX_ROWS];
    // not in the file form
    int ultimate_strength;        // resistances from f_u
    int weld_method;              // 1 simplified weld method, else the directional method
    int welds_in_geometry;        // stiffener welds count in the stiffener offsets
    double d_st;                  // stiffener spacing (set by the geometry check)
    // welded flange: a column stiffener stands at it, yet is computed without it (the stiffener's
    // welds leave the web without it the larger value); it needs no stiffener, only stronger welds
    int stiffened_welded;
    // welded flange: which rule of EN 1993-1-8 asks for the joint to be stiffened (GK4_REFUSED_,
    // 0 none; set by Gk4_Compute)
    int flange_refused;
};

enum {
    GK4_REFUSED_EFFECTIVE_WIDTH = 1,  // b_eff below (f_yp/f_up)·b_p (4.10(3))
    GK4_REFUSED_FLANGE_WELDS = 2,     // the welds carry less than the flange's b_p t_p f_yp / gamma_M0 (4.10(6))
};

void Gk4_Reset(Gk4_Record *r);
Gk4_Record *Gk4_Clear_Results(Gk4_Record *r);
void Gk4_Take_Annex_Factors(Gk4_Record *r);
void Gk4_Defaults(Gk4_Record *r);
// 0 usable, 1 an error (every finding is reported; the result is their union).
int Gk4_Check_Geometry(Gk4_Record *r, FILE *list, int option, int boxes);
// 0 a resistance was found, 1 none.
int Gk4_Compute(Gk4_Record *r, FILE *list, int level);
// Group evaluation 1: when the rows s..t of a group carry more than its resistance, the excess is
// taken from the rows, the last row first (a row goes to 0 and the rest to the row above).
void Gk4_Reduce_Rows(Gk4_Record *r, int s, int t, double resistance);
// Thickness and counted weld throat of each stiffener (t_end, t_st,z and t_st with their welds).
void Gk4_Stiffener_Sizes(const Gk4_Record *r, double *t, double *a);
void Gk4_Copy(const Gk4_Record *source, Gk4_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Gk4_Write(FILE *file, Gk4_Record *r);
int Gk4_Read(FILE *file, Gk4_Record *r);
int Gk4_Print(const Gk4_Record *r, FILE *list, int flags);
