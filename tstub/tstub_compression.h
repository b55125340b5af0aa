// The equivalent T-stub in compression (a base plate bearing on concrete or grout under a column
// plate, or a T-stub flange under its web): its working record, initialisation, copy and file form
// (version 2), and the check entries.
#pragma once

#include <cstdio>

#include "mat_record.h"
#include "plate_record.h"
#include "safety.h"

enum { TSTUB_COMPRESSION_VERSION = 2 };

// Lengths in mm, forces in N, stresses in N/mm2.
struct TStub_Compression_Record {
    Plate_Record plate;         // the plate on the concrete: t_p, b_p, l_p and its steel
    double beta_j;              // joint coefficient
    double area_ratio;          // A_c1/A_c0 of the load spreading, 1 to 9
    double f_ck;                // strength of the concrete or grout
    double c1;                  // bearing width beyond the first face of the column plate or web
    double c2;                  // beyond the other face; below 0.1 the base-plate form
    double t_s;                 // column plate or web thickness
    double b_s;                 // column plate width
    double f_c_ed;              // design compression force
    int check_mode;             // taken over from the general connection
    int loads_given;            // f_c_ed is verified
    int summary;                // the largest utilisation and the verdict close the check
    const Safety_Factor_Set *safety;  // not owned
    double l_eff;               // effective length and width of the bearing area
    double b_eff;
    // results, not touched by the initialisation
    int error_flags;            // value 2: an error
    double f_c_rd;              // -1 when it cannot be determined
    double c_max;
    double u_max;               // -1 after input errors
};

void TStub_Init_Compression(TStub_Compression_Record *r);
void TStub_Copy_Compression(const TStub_Compression_Record *source, TStub_Compression_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int TStub_Write_Compression(FILE *file, TStub_Compression_Record *r);
int TStub_Read_Compression(FILE *file, TStub_Compression_Record *r);

// The data check of the base-plate form (c2 below 0.1) or the T-stub form: 0 usable, 1 an input
// error, written to the list when one is given and shown in boxes when `boxes` is set; `named`
// puts "Äquivalenter T-Stummel (Druck): " before the list lines. The load spreading factor is
// clamped to 1 .. 9.
int TStub_Check_Compression_Data(TStub_Compression_Record *r, FILE *list, int boxes, int named);
// The input report; the flags go to the plate report. Nothing without a record or a list.
int TStub_Print_Compression_Input(const TStub_Compression_Record *r, FILE *list, int flags);

// The resistance check of the T-stub in compression: 0 verified, 1 an error or not verified. It
// leaves its largest utilisation and error indication in the record.
int TStub_Check_Compression(TStub_Compression_Record *r, FILE *list, int level, int stop);
