// Basic component 15, the end plate on a thermal separation layer: the working record of an
// end-plate joint whose plate bears on a bearing pad, the layer's own verification with the bolts
// in its compressed zone, and the module operations (reset, defaults, annex factors, geometry
// check, the compression resistance of the layer under the compression flange, copy, file form
// version 2 and input echo).
#pragma once

#include <cstdio>

#include "fastener.h"
#include "plate_record.h"

enum { GK15_MAX_ROWS = 20 };

// The compression resistance of an unloaded layer: unlimited.
constexpr double GK15_UNLIMITED = 1e10;

struct Gk15_Record {
    int approval;               // 0 approval until 2016 (withdrawn), 1 until 2029, 2 and above: none
    double gamma_me;            // partial factor of the layer
    Plate_Record layer;         // thickness t_e, width b_e, length h_0 along the beam height
    double h_b;                 // beam height
    double t_fb;                // beam flange thickness
    double z_sb;                // system axis below the beam's upper edge
    double z_se;                // system axis below the layer's upper edge
    int rows;                   // bolt rows n_s, 0 .. 20
    int bolts_per_row;          // n_sr, 2 or 4
    int uniform_bolt_forces;    // 1: bolt forces from the layer's stresses, 0: given per row
    double f_r[GK15_MAX_ROWS];  // tension per bolt of row i, N
    double z_r[GK15_MAX_ROWS];  // bolt axis of row i below the system axis, mm
    Fastener_Record fastener;
    double f_pc;                // preload per bolt F_p,C, N
    double n_k;                 // characteristic normal force at the system axis, N (compression > 0)
    double m_k;                 // characteristic moment at the system axis, Nmm
    int standardised;           // 1: gamma_M0 and gamma_M2 follow the active annex
    double gamma_M0, gamma_M2;
    double t_p;                 // end-plate thickness
    double a_p;                 // weld throat between beam and end plate
    double v_ed;                // design shear force at the end plate, N
    double u_e;                 // edge distance of the layer around the end plate
    double a_eff;               // result: effective area of the layer, mm2
    double sigma_m_zul;         // result: permitted mean compressive stress, N/mm2
    double f_ce_rd;             // result: compression resistance F_c,e,Rd, N
    double u_layer;             // result: utilisation of the layer
    double u_bolts;             // result: utilisation left by the bolt check
    int layer_check_only;       // 1: the computation ends after the layer check (not stored)
};

void Gk15_Reset(Gk15_Record *r);
Gk15_Record *Gk15_Clear_Results(Gk15_Record *r);
void Gk15_Take_Annex_Factors(Gk15_Record *r);
void Gk15_Defaults(Gk15_Record *r);
// 0 usable, 1 an error.
int Gk15_Check_Geometry(Gk15_Record *r, FILE *list, int option, int flags);
// The layer's verification with the bolts in shear: the effective length h_m (0 when the layer
// carries no compression), or -1 when the layer or the bolts fail or no compressed zone remains.
double Gk15_Check_Layer(Gk15_Record *r, FILE *list, int level);
// 0 a resistance was found (or nothing to compute), 1 none.
int Gk15_Compute(Gk15_Record *r, FILE *list, int level);
void Gk15_Copy(const Gk15_Record *source, Gk15_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Gk15_Write(FILE *file, Gk15_Record *r);
int Gk15_Read(FILE *file, Gk15_Record *r);
int Gk15_Print(const Gk15_Record *r, FILE *list, int flags);
