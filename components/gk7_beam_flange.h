// Basic component 7, the beam flange and web in compression: the working record and the module
// operations (reset, defaults, annex factors, geometry check with the section modulus by class,
// the resistance M_c,Rd/(h - t_f) with the shear reduction and the flange welds, copy, file form
// version 6 and input echo).
#pragma once

#include <cstdio>

#include "mat_record.h"
#include "profile_record.h"

struct Gk7_Record {
    int standardised;          // 1: the partial factors follow the active annex
    double gamma_M0;
    int section_class;         // 1 .. 4
    double V_Ed;               // shear force at the connection, N (sign ignored)
    double h;                  // beam height
    double t_f;                // flange thickness
    double W;                  // W_pl (classes 1, 2), W_el,min (3) or W_eff,min (4), mm3
    double A_v;                // shear area, mm2
    Material_Record material;  // beam steel (f_y in use)
    int from_profile;          // 1: h, t_f, b_f, A_v, W and the steel come from the profile
    Profile_Record profile;
    int welds;                 // 1: the welds of the compression flange are considered
    int weld_method;           // 1 simplified (2 f_vw,d), else condition 1 of the directional method
    double a_f;                // throat of the flange welds
    double gamma_M2;
    double b_f;                // width of the compression flange
    double alpha_f;            // flange inclination, degrees (echo only)
    double s_c;                // share of the compression passing through contact, 0 .. 1
    double F_c_fb_Rd;          // result, N
    double V_pl_Rd;            // result: plastic shear resistance when V_Ed was considered, N
};

// Whether the web of a beam of depth h (with its haunch, mm) is limited in compression (EN 1993-1-8
// 6.2.6.7(1)): a beam deeper than 600 mm counts its web with a fifth of its thickness. Depths within
// 0.001 mm of 600 are taken as 600 and keep the whole web.
bool Gk7_Web_Limited(double h);

void Gk7_Reset(Gk7_Record *r);
Gk7_Record *Gk7_Clear_Results(Gk7_Record *r);
void Gk7_Take_Annex_Factors(Gk7_Record *r);
void Gk7_Defaults(Gk7_Record *r);
// 0 usable, 1 an error. With a profile it takes h, t_f, b_f, A_v, W and the steel from it;
// with_modulus writes the section-modulus line.
int Gk7_Check_Geometry(Gk7_Record *r, FILE *list, int with_modulus, int flags);
// While a scope is open the geometry check builds each distinct beam section once and takes the
// built values again for the same profile (and annex option); a calculation run opens one around
// its load cases. Scopes nest; the sections are dropped when the outermost one closes.
struct Gk7_Section_Cache_Scope {
    Gk7_Section_Cache_Scope();
    ~Gk7_Section_Cache_Scope();
    Gk7_Section_Cache_Scope(const Gk7_Section_Cache_Scope &) = delete;
    Gk7_Section_Cache_Scope &operator=(const Gk7_Section_Cache_Scope &) = delete;
};
// 0 a resistance was found, 1 none (also for no record).
int Gk7_Compute(Gk7_Record *r, FILE *list, int level);
void Gk7_Copy(const Gk7_Record *source, Gk7_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Gk7_Write(FILE *file, Gk7_Record *r);
int Gk7_Read(FILE *file, Gk7_Record *r);
int Gk7_Print(const Gk7_Record *r, FILE *list, int flags);
