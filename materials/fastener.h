// Fastener record (bolt, rivet, injection bolt, pin, anchor bolt): size and strength-class tables,
// labels, clearing, defaults, copy, comparison, file record (version 9) and report.
#pragma once

#include <cstdio>

#include "mat_record.h"

enum { BOLT_KIND_BOLT = 0, BOLT_KIND_RIVET = 1, BOLT_KIND_INJECTION = 2, BOLT_KIND_PIN = 3, BOLT_KIND_ANCHOR = 4 };
enum { BOLT_SIZE_COUNT = 12, BOLT_CLASS_COUNT = 10 };

struct Fastener_Record {
    int kind;               // BOLT_KIND_*
    int size;               // size index (0..11 selectable: M5..M36)
    int bolt_class;         // strength class index (0..6: 4.6..10.9, 7..9 stainless 50/70/80)
    int hole_kind;          // 0 normal, 1 oversize, 2/3 short slot transverse/parallel, 4/5 long slot
    int clearance_2mm;      // M12/M14 in 2 mm clearance holes
    double oversize;        // oversize clearance, or slot length minus shank diameter
    int large_wrench;       // HV set
    int fitted;
    int slip_resistant;
    int countersunk;
    int threaded_hole;
    double tks;             // depth of countersunk head
    double tms;             // depth of countersunk nut
    double dms;             // bearing diameter of countersunk head
    double le;              // depth of threaded hole / embedment depth
    int material_choice;
    int replaceable_pin;
    Material_Record mat;    // rivet, pin, anchor bolt material
    double d0;              // hole diameter of rivet or pin
    double pin_d;
    double fb_resin;
    double Fp_C;            // given preload (0: 0.7 f_ub A_s)
    int own_strengths;
    double fyb, fub;
    double A;               // elongation at fracture, %
    int own_dimensions;
    double d;               // shank diameter
    double dd;              // nominal hole clearance
    double A_shank;
    double A_s;
    double d_s;             // width across flats
    double d_e;             // width across corners
    double t_p;             // washer thickness
    double d_p;             // washer diameter
    double t_k;             // head height
    double t_m;             // nut height
    int washers;            // 1 one side, 2 both sides
    int matching_class;
    int matching_size;
    int preloaded;
};

const char *Bolt_Class_Label(int cls);
const char *Bolt_Size_Label(int size);
const char *Bolt_Rivet_Material_Label(int index);
const char *Bolt_Pin_Material_Label(int index);
const char *Bolt_Anchor_Material_Label(int index);

double Bolt_Class_Fyb(int cls, double fallback);
double Bolt_Class_Fub(int cls, double fallback);
double Bolt_Class_Elongation(int cls, double d, double gauge, double fallback);
double Bolt_Size_Diameter(int size, double fallback, int plus_one);
double Bolt_Size_Shank_Area(int size, double fallback, int plus_one);
double Bolt_Size_Stress_Area(int size, double fallback);
double Bolt_Size_Clearance(int size, double fallback, int fitted, int clearance_2mm, int oversize);
double Bolt_Size_Wrench(int size, double fallback, int hv);
double Bolt_Size_Corner(int size, double fallback, int hv);
double Bolt_Size_Washer_Thickness(int size, double fallback, int hv);
double Bolt_Size_Washer_Diameter(int size, double fallback, int hv);
double Bolt_Size_Head_Height(int size, double fallback, int hv);
double Bolt_Size_Nut_Height(int size, double fallback, int hv);
double Bolt_Min_End_Distance(const Fastener_Record *f);
double Bolt_Min_End_Distance_2(const Fastener_Record *f);
double Bolt_Min_Edge_Distance(const Fastener_Record *f);
double Bolt_Min_Spacing_1(const Fastener_Record *f);
double Bolt_Min_Spacing_2(const Fastener_Record *f);
// Hole diameter d0 of the fastener (rivet/pin: d0 field; bolt: d + oversize value or d + clearance).
double Bolt_Hole_Diameter(const Fastener_Record *f);

void Bolt_Clear(Fastener_Record *f);
void Bolt_Init(Fastener_Record *f);
int Bolt_Copy(const Fastener_Record *source, Fastener_Record *target);
int Bolt_Equals(const Fastener_Record *a, const Fastener_Record *b);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Bolt_Write(FILE *file, Fastener_Record *f);
int Bolt_Read(FILE *file, Fastener_Record *f);
void Bolt_Print(const Fastener_Record *f, int shear_planes, int selection, FILE *list, int with_parameters);
