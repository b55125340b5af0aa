// The steps of the detail checks that the check driver calls: section values and sketches, the
// input protocol and preconditions, the notch table and gamma_Mf line, the crane's local
// lower-flange stresses, the load-introduction, fatigue and transverse-buckling checks; with the
// seams through which a test hands the driver checks of its own.
#pragma once

#include <cstdio>

#include "details_girder_model.h"
#include "details_record.h"

// Section values of the stiffened girder and the load-introduction sketch, only with a list and
// the graphic switch; the paper millimetre the sketch was drawn at, 0 when nothing was drawn. The
// record's girder keeps the section values with its longitudinal stiffeners.
double Details_Section_Values(Details_Record *d, FILE *list);
// The girder model of the load-introduction sketch filled from the record; 1 when a stiffener
// profile cannot be built.
int Details_Fill_Girder_Model(Details_Record *d, Details_Girder_Model *m);
// The section values of the given section with the record's web stiffeners, printed with a list
// at level 1 or more; 0, or 1 when they cannot be computed.
int Details_Stiffened_Section_Values(Details_Record *d, Profile_Record *section, FILE *list, int level, int extra);
// The record's web stiffeners (the first measured from the underside of the section's upper
// flange) and the sides of the three groups into a section set.
struct QClass_Section_Set;
void Details_Web_Stiffeners_Into_Set(const Details_Record *d, const Profile_Record *section, QClass_Section_Set *set);
// The scaled sketch of the girder at the load introduction; writes the model's paper millimetre.
// detail: numbered stiffener chains; plot_file (with detail): the drawing also replaces the plot
// file of the plan tool (the detail chapters pass 0: that file belongs to the connection drawing).
void Details_Sketch_Load_Introduction(Details_Girder_Model *m, double dy_s, double z_s, FILE *list, double scale,
                                      double box_width, double box_height, int detail, int plot_file,
                                      double sigma_1, double sigma_2);
// The parameter blocks of the input protocol for plate buckling and for fatigue.
void Details_Print_Buckling_Parameters(Details_Record *d, FILE *list);
void Details_Print_Fatigue_Parameters(Details_Record *d, FILE *list);
void Details_Sketch_Buckling_Panel(Details_Record *d, FILE *list, double scale);
void Details_Print_Input(Details_Record *d, FILE *list, int level, int extra);
// 1 when a precondition line was written.
int Details_Print_Preconditions(Details_Record *d, FILE *list);
// Whether the girder's web is safe from buckling induced by its compression flange (EN 1993-1-5,
// 8(1)): h_w/t_w <= k E/f_yf (A_w/A_fc)^1/2 with k = 0.4 (the plastic moment resistance used), the
// smaller flange taken as the compressed one. ratio and limit get both sides; a section without a
// web and flanges to test gives true with both 0.
bool Details_Flange_Induced_Buckling_Excluded(const Details_Record *d, double *ratio, double *limit);
void Details_Report_Notch_Table(Details_Fatigue_Record *f, FILE *list);
void Details_Print_Gamma_Mf(Details_Fatigue_Record *f, FILE *list);
// The local stresses of the lower flange under a crane wheel at its points 0..2.
void Details_Lower_Flange_Stresses(const Profile_Record *girder, double n_y, double a_R, double F, int end,
                                   double sigma_ux[3], double sigma_uy[3], FILE *list, int level);
// The checks; 0 when carried out. The load-introduction check goes to the seam a test set, else to
// Details_Load_Introduction_Check.
int Details_Check_Lower_Flange(Details_Record *d, FILE *list, int level);
int Details_Load_Introduction_Check(Details_Record *d, FILE *list, int level);
// The crane runway's lower flange per load case in both limit states (slot 6 of results1, slot 7
// of results2); 0, or 1 when a case could not be checked.
int Details_Lower_Flange_Cases(Details_Record *d, FILE *list, int level);
int Details_Check_Fatigue(Details_Record *d, FILE *list, int level);
// The plate-buckling check of load case `position` (with its item) or of stress case `position`
// (without): hands the case to the buckling engine's hooks and takes its results into the row and
// the run's maximum; 0 done or nothing to check, 1 failed (also when no engine is in place). The
// driver's entry goes to the seam a test set, else to Details_Transverse_Buckling_Check.
int Details_Check_Transverse_Buckling(Details_Record *d, const Details_Load_Item *item, Details_Result_Row *row,
                                      int position, FILE *list, int level, int sketches, int extra);
int Details_Transverse_Buckling_Check(Details_Record *d, const Details_Load_Item *item, Details_Result_Row *row,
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
