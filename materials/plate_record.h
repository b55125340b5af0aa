// Plate record (material and dimensions): dimension check, file record (version 0), report line
// and the plate resistances in shear and tension.
#pragma once

#include <cstdio>

#include "mat_record.h"

// Selection bits of the check, the print and the plate input rows.
enum {
    PLATE_SEL_MATERIAL = 0x01,
    PLATE_SEL_BETA_W = 0x02,
    PLATE_SEL_E = 0x04,
    PLATE_SEL_LENGTH = 0x10,
    PLATE_SEL_WIDTH = 0x20,
    PLATE_SEL_THICKNESS = 0x40,
    PLATE_SEL_ROUND = 0x100,
    PLATE_SEL_CONCRETE = 0x200
};

struct Plate_Record {
    Material_Record mat;   // at the head: a plate may be passed as its material
    double t;              // thickness, mm
    double b;              // width, or diameter of a round plate, mm
    double l;              // length, mm
};

void Plate_Clear(Plate_Record *p);
void Plate_Copy(const Plate_Record *source, Plate_Record *target);
int Plate_Equals(const Plate_Record *a, const Plate_Record *b);
int Plate_Check_Dimensions(Plate_Record *p, FILE *list, int box, int selection, const char *label);
// The largest thickness the dimension check takes for the plate: 80 mm for a steel without own
// values (its strengths are those of EN 1993-1-1, Table 3.1, which ends there), else the
// record's range of a length.
double Plate_Thickness_Limit(const Plate_Record *p);
int Plate_Limit_Thickness(Plate_Record *p, const char *label, int box);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Plate_Write(FILE *file, Plate_Record *p);
int Plate_Read(FILE *file, Plate_Record *p);
void Plate_Print(const Plate_Record *p, FILE *list, int selection, int with_parameters,
                 const char *index_text);
double Plate_Shear_Resistance(double fy, double fu, double t, double lv, double lv_net, double gamma_M0,
                              double gamma_M2, FILE *list, int detail, const char *length_symbol);
double Plate_Tension_Resistance(double fy, double fu, double t, double b, double b_net, double k,
                                int net_with_fy, double gamma_M0, double gamma_M2, FILE *list, int detail);
double Plate_Torsion_Resistance(double fy, double t, double h, double gamma_M0, FILE *list, int detail);
