// Basic component 20, the haunched beam in compression: the working record and the module
// operations (reset, defaults, annex factors, geometry check with the haunch rules, the resistance
// at the column by component 7 on the haunched section and at the haunch end by the web in
// transverse compression, projected into the plane of the connection; copy, file form version 8,
// input echo).
#pragma once

#include <cstdio>

#include "mat_record.h"
#include "plate_record.h"
#include "profile_record.h"

// The resistance of a check that does not limit (the haunch end under a flange parallel to the
// beam, or a projection beyond 1e9 N): the value the joint code reads as "unlimited".
constexpr double GK20_UNLIMITED = 1e10;

struct Gk20_Record {
    int standardised;          // 1: gamma_M0 and gamma_M1 follow the active annex
    double gamma_M0, gamma_M1;
    int beam_check;            // check the haunch end on the beam ("Anschluss Voute-Träger")
    int column_check;          // check the haunched section at the column ("Anschluss Voute-Stütze")
    double b_fb, t_wb, t_fb;   // beam flange width, web and flange thickness, mm
    double h_b;                // beam depth, mm
    double t_wv, b_fv, t_fv;   // haunch web thickness, flange width and thickness, mm
    double L_v;                // haunch length along the beam, mm
    double s_v;                // root radius or weld leg at the haunch web, mm
    double alpha_v;            // angle between haunch flange and beam flange, degrees
    Material_Record material;  // steel of beam and haunch
    int rule_report;           // the geometry check reports the haunch rules
    int from_section;          // h_b, t_wb, t_fb, b_fb and s_b come from the section
    Profile_Record section;    // beam section
    int section_class;         // class of the haunched section, 1 .. 4
    double V_Ed_v;             // shear force in the haunched section, N
    double sigma_com_Ed;       // longitudinal compressive stress in the beam web at the haunch end
    double s_b;                // root radius or weld leg at the beam web, mm
    int stiffened;             // transverse stiffeners in the beam web at the haunch end
    Plate_Record stiffener;
    double c_st;               // cut-out at the stiffener corners, mm
    int file_switch;           // carried in the file form
    double F_c_f_Rd;           // result at the column, along the beam, N
    double F_c_w_Rd;           // result at the haunch end, across the beam, N
    double F_c_v_Rd;           // result in the plane of the connection, N
};

void Gk20_Reset(Gk20_Record *r);
Gk20_Record *Gk20_Clear_Results(Gk20_Record *r);
void Gk20_Take_Annex_Factors(Gk20_Record *r);
void Gk20_Defaults(Gk20_Record *r);
// 0 usable (the haunch rules only warn), 1 an error.
int Gk20_Check_Geometry(Gk20_Record *r, FILE *list, int print_all, int flags);
// 0 a resistance was found, 1 none (also for no record).
int Gk20_Compute(Gk20_Record *r, FILE *list, int level);
void Gk20_Copy(const Gk20_Record *source, Gk20_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Gk20_Write(FILE *file, Gk20_Record *r);
// Reads every version up to 8; files of version 6 or less hold the weld throat in s_v, which
// becomes the leg.
int Gk20_Read(FILE *file, Gk20_Record *r);
int Gk20_Print(const Gk20_Record *r, FILE *list, int flags);
