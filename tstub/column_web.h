// The column web components of the component method: the web panel in shear, the web in transverse
// compression and the web in transverse tension, each with its working record, start values,
// annex factors, preparation from the column section, check, copy, file form and input echo.
#pragma once

#include <cstdio>

#include "mat_record.h"
#include "plate_record.h"
#include "profile_record.h"

// Web panel in shear (EN 1993-1-8 6.2.6.1).
struct ColWeb_Shear_Record {
    int standardised;          // 1: gamma_M0 and gamma_M2 follow the active annex
    double gamma_M0;
    double gamma_M2;           // welds of the web plate
    double d_c;                // web depth between the roots (or weld legs)
    double t_wc;
    double t_fc;               // mean flange thickness
    double b_fc;               // mean flange width
    double A_vc;               // shear area of the column
    Material_Record material;
    int stiffened;             // transverse stiffeners bound the panel
    Plate_Record stiffener;    // t_st, b_st (outstand), length; its own material
    double d_st;               // distance of the stiffeners
    int web_plates;            // number of supplementary web plates
    Plate_Record web_plate;    // t_s; the column's material
    double b_s;                // width of the web plate along the web depth; 0: d_c
    double a_s;                // throat of its weld; a_s = t_s: butt weld
    int from_section;          // 1: d_c, t_wc, t_fc, b_fc, A_vc and the material from the section
    Profile_Record section;
    int welds_counted;         // the welds of the web plate limit its share
    double V_wp_Rd;            // result, N
    double root;               // root size of the web
};

// Web in transverse compression (EN 1993-1-8 6.2.6.2).
enum { COLWEB_WELDED = 0, COLWEB_END_PLATE = 1, COLWEB_CLEAT = 2 };

struct ColWeb_Compression_Record {
    int standardised;
    double gamma_M0, gamma_M1;
    double d_c;
    double t_wc;
    double A_vc;
    double beta;               // outside -0.001 < beta < 2.001 no shear interaction
    Material_Record material;
    double sigma_com_Ed;       // longitudinal compressive stress in the web, N/mm2
    int kind;                  // COLWEB_WELDED, COLWEB_END_PLATE, COLWEB_CLEAT
    double t_fb;               // beam flange (angle t_a; variant 1: stiff bearing length s_s)
    double a;                  // weld a_b, weld a_p, or root radius r_a of the angle
    double t_fc;
    double s_c;                // root radius or weld leg of the column web
    double s_p;                // spread through the end plate
    int stiffened;
    Plate_Record stiffener;    // t_st, b_st, l_st
    double d_st;               // stiffener distance (length of the buckling panel)
    double c_st;               // corner cut-out; 0: 1.5 s_c
    int web_plates;
    Plate_Record web_plate;    // t_s, b_s along the web depth
    double a_s;
    int from_section;
    Profile_Record section;
    int beff_variant;          // 1: s_s + 5 (t_fb + s) of the haunch
    double e_end;              // distance of the beam flange from the column end; 0: none
    double b_eff_c_wc;         // result, mm
    double F_c_wc_Rd;          // result, N
    // The stiffeners' fillet welds at the loaded flange (filled by the joint, not in the file
    // form). With welds_given set the stiffeners carry no more than these welds pass on, beside
    // the share `contact` of the force that a stiffener fitted for contact passes by contact
    // (0: not fitted); without it (the module's own input, which names no welds) the stiffener
    // counts in full.
    int welds_given;
    double a_st_f;
    double gamma_M2;
    double contact;
};

// Web in transverse tension (EN 1993-1-8 6.2.6.3).
struct ColWeb_Tension_Record {
    int standardised;
    double gamma_M0;
    double d_c;
    double t_wc;
    double A_vc;
    double beta;
    Material_Record material;
    int kind;                  // 0 welded beam flange, else bolted (l_eff of the column flange)
    double t_fb;
    double a_b;
    double t_fc;
    double s_c;
    double e_end;              // distance of the beam flange from the column end; 0: none
    double l_eff;
    int stiffened;             // welded only
    Plate_Record stiffener;
    int web_plates;
    Plate_Record web_plate;    // t_s, b_s
    double a_s;
    int from_section;
    Profile_Record section;
    double b_eff_t_wc;         // result, mm
    double F_t_wc_Rd;          // result, N
    // The stiffeners' fillet welds at the loaded flange (welded only, filled by the joint, not in
    // the file form): throat a_st,f, the recess c_st at the web root that shortens them, and the
    // gamma_M2 of their strength. The stiffeners carry no more than these welds pass on.
    double a_st_f;
    double c_st;
    double gamma_M2;
    // Result (welded, stiffened): 1 when the web without its stiffeners gives the value that
    // stands. That value holds only together with the unstiffened column flange.
    int unstiffened_governs;
    double F_stiffened;        // result (welded, stiffened): the stiffened web's value, N
};

void ColWeb_Init_Shear(ColWeb_Shear_Record *r);
ColWeb_Shear_Record *ColWeb_Clear_Shear_Results(ColWeb_Shear_Record *r);
void ColWeb_Take_Annex_Factors_Shear(ColWeb_Shear_Record *r);
void ColWeb_Defaults_Shear(ColWeb_Shear_Record *r);
// 0 usable, 1 data error.
int ColWeb_Prepare_Shear(ColWeb_Shear_Record *r, FILE *list, int detail, int boxes);
// 0 resistance found, 1 none, 2 the web is too slender for the method.
int ColWeb_Check_Shear(ColWeb_Shear_Record *r, FILE *list, int level);
void ColWeb_Copy_Shear(const ColWeb_Shear_Record *source, ColWeb_Shear_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int ColWeb_Write_Shear(FILE *file, ColWeb_Shear_Record *r);
int ColWeb_Read_Shear(FILE *file, ColWeb_Shear_Record *r);
int ColWeb_Print_Shear(ColWeb_Shear_Record *r, FILE *list, int flags, int flanges);

void ColWeb_Init_Compression(ColWeb_Compression_Record *r);
ColWeb_Compression_Record *ColWeb_Clear_Compression_Results(ColWeb_Compression_Record *r);
void ColWeb_Take_Annex_Factors_Compression(ColWeb_Compression_Record *r);
void ColWeb_Defaults_Compression(ColWeb_Compression_Record *r);
double ColWeb_Beff_Compression(int kind, int variant, FILE *list, double t_fb, double a, double t_fc, double s_c,
                               double s_p, double e_end, int level);
int ColWeb_Prepare_Compression(ColWeb_Compression_Record *r, FILE *list, int detail, int boxes);
// 0 resistance found, 1 none.
int ColWeb_Check_Compression(ColWeb_Compression_Record *r, FILE *list, int level);
void ColWeb_Copy_Compression(const ColWeb_Compression_Record *source, ColWeb_Compression_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int ColWeb_Write_Compression(FILE *file, ColWeb_Compression_Record *r);
int ColWeb_Read_Compression(FILE *file, ColWeb_Compression_Record *r);
int ColWeb_Print_Compression(ColWeb_Compression_Record *r, FILE *list, int flags);

void ColWeb_Init_Tension(ColWeb_Tension_Record *r);
ColWeb_Tension_Record *ColWeb_Clear_Tension_Results(ColWeb_Tension_Record *r);
void ColWeb_Take_Annex_Factors_Tension(ColWeb_Tension_Record *r);
void ColWeb_Defaults_Tension(ColWeb_Tension_Record *r);
double ColWeb_Beff_Tension(FILE *list, int level, double t_fb, double a_b, double t_fc, double s_c, double e_end);
int ColWeb_Prepare_Tension(ColWeb_Tension_Record *r, FILE *list, int detail, int boxes);
// 0 resistance found, 1 none.
int ColWeb_Check_Tension(ColWeb_Tension_Record *r, FILE *list, int level);
void ColWeb_Copy_Tension(const ColWeb_Tension_Record *source, ColWeb_Tension_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int ColWeb_Write_Tension(FILE *file, ColWeb_Tension_Record *r);
int ColWeb_Read_Tension(FILE *file, ColWeb_Tension_Record *r);
int ColWeb_Print_Tension(ColWeb_Tension_Record *r, FILE *list, int flags, int beam);
