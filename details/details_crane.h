// The crane-runway sub-record of the detail checks: rail form, size and wear with the section
// values of the rail, its fixing to the girder (welds, preloaded bolts or clamps), rail material,
// fasteners and crane class; the built-in rail tables, initialisation, copy, file lines, reader,
// example values and the input-protocol block "Kranbahn".
#pragma once

#include <cstdio>

#include "fastener.h"
#include "mat_record.h"

enum { DETAILS_RAIL_FLAT = 0, DETAILS_RAIL_FORM_A = 1, DETAILS_RAIL_FORM_F = 2, DETAILS_RAIL_SPECIAL = 3 };
enum { DETAILS_FIXING_SHEAR_RESISTANT = 1, DETAILS_FIXING_FLOATING = 2 };

struct Details_Crane_Record {
    int rail_type;             // DETAILS_RAIL_*
    int size_index;            // form A 0..6, form F 0..1
    int wear;                  // 0 none, 1 12.5 %, 2 25 %
    Material_Record rail_material;
    double b_k;                // width of the rail head (mm)
    double b_r;                // width of the rail foot (mm)
    double h;                  // nominal rail height (mm)
    double h_r;                // worn height used by the checks (mm)
    double A_r;                // mm²
    double I_yr, I_zr, I_tr;   // mm⁴
    int fixing;                // 1 shear-resistant, 2 floating
    int connection_kind;       // fixing 1: 0 HV bolts, 1 continuous welds, 2 interrupted, 3 staggered
    int rail_pad;              // fixing 2: elastomeric pad under the rail
    double a_w;                // throat of the rail welds (mm)
    double l_w;                // segment length of interrupted welds (mm)
    Fastener_Record fasteners; // HV bolts or clamp bolts
    double bolt_distance;      // clamp bolts from the rail foot (mm)
    int crane_class;           // 0..9 for S0..S9
};

void Details_Init_Crane(Details_Crane_Record *c);
void Details_Copy_Crane(const Details_Crane_Record *source, Details_Crane_Record *target);
// Keeps fixing, bolt distance and size index in range and derives the rail's section values.
void Details_Update_Crane_Rail(Details_Crane_Record *c);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Details_Write_Crane(FILE *file, Details_Crane_Record *c);
// version: that of the detail record file. 0 read, 1 on an incomplete line.
int Details_Read_Crane(FILE *file, Details_Crane_Record *c, int version);
void Details_Print_Crane(Details_Crane_Record *c, int material_flag, FILE *list, int level, int extra);
void Details_Default_Crane(Details_Crane_Record *c);
// Sizes of the rails of form A (index 0..6) and form F (0..1); 0 for any other index.
double Details_A_Rail_Head_Width(int index);
double Details_F_Rail_Width(int index);
