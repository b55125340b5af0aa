// The steps of the detail checks that the check driver calls: section values and sketches, the
// input protocol and preconditions, the notch table and gamma_Mf line, the crane's local
// lower-flange stresses, the load-introduction, fatigue and transverse-buckling checks; with the
// seams through which a test hands the driver checks of its own.
#pragma once

#include <cstdio>

#include "details_record.h"

// Section values of the stiffened girder and the load-introduction sketch; the scale drawn at.
double Details_Section_Values(Details_Record *d, FILE *list);
void Details_Sketch_Buckling_Panel(Details_Record *d, FILE *list, double scale);
void Details_Print_Input(Details_Record *d, FILE *list, int level, int extra);
// 1 when a precondition line was written.
int Details_Print_Preconditions(Details_Record *d, FILE *list);
void Details_Report_Notch_Table(Details_Fatigue_Record *f, FILE *list);
void Details_Print_Gamma_Mf(Details_Fatigue_Record *f, FILE *list);
// The local stresses of the lower flange under a crane wheel at its points 0..2.
void Details_Lower_Flange_Stresses(const Profile_Record *girder, double n_y, double a_R, double F, int end,
                                   double sigma_ux[3], double sigma_uy[3], FILE *list, int level);
// The checks; 0 when carried out.
int Details_Check_Lower_Flange(Details_Record *d, FILE *list, int level);
int Details_Check_Fatigue(Details_Record *d, FILE *list, int level);
int Details_Check_Transverse_Buckling(Details_Record *d, const Details_Load_Item *item, Details_Result_Row *row,
                                      int position, FILE *list, int level, int sketches, int extra);

// Checks a test puts in place of the ones the program carries; a null entry keeps the program's.
struct Details_Check_Seams {
    int (*check_data)(Details_Record *d, FILE *list, int level, int box);
    int (*prepare_fatigue)(Details_Record *d);
    int (*check_lower_flange)(Details_Record *d, FILE *list, int level);
    int (*check_fatigue)(Details_Record *d, FILE *list, int level);
    int (*check_transverse_buckling)(Details_Record *d, const Details_Load_Item *item, Details_Result_Row *row,
                                     int position, FILE *list, int level, int sketches, int extra);
};
// Null puts back the program's own checks.
void Details_Set_Check_Seams(const Details_Check_Seams *seams);
