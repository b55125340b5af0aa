// Weld checks to EN 1993-1-8 section 4: design strengths, detailing rules, the directional and the
// simplified method, the weld connection rules and check, and the weld descriptions and report.
// Every routine takes an output list or none and writes the same results into its record either way.
#pragma once

#include <cstdio>

#include "plate_record.h"
#include "weld_connection.h"
#include "weld_record.h"

// Design strengths, connection-record family: results stored in the record; the int routines
// return 1 when the resistance is the error value (below -0.001).
int WeldChk_Butt_Resistance_Per_Length(Weld_Connection_Record *r, FILE *list, int level);
void WeldChk_Shear_Strength_Of_Connection(Weld_Connection_Record *r, FILE *list);
int WeldChk_Resistance_Per_Length(Weld_Connection_Record *r, FILE *list, int level);
int WeldChk_Resistance_Simplified(Weld_Connection_Record *r, FILE *list, int level);

// Design strengths of the weld between two plates (N/mm2): -1 when the governing correlation
// factor is below 0.01, 0 when the partial factor is.
double WeldChk_Fillet_Strength_Cond1(const Plate_Record *p1, const Plate_Record *p2, double gamma_M2, FILE *list,
                                     int level);
double WeldChk_Shear_Strength(const Plate_Record *p1, const Plate_Record *p2, double gamma_M2, FILE *list, int level);
double WeldChk_Butt_Strength(const Plate_Record *p1, const Plate_Record *p2, double gamma_M2, FILE *list, int level);

// Detailing rules.
double WeldChk_Effective_Length(const Weld_Record *w, FILE *list);
int WeldChk_Check_Min_Length(int kind, int full_pen, double a, double l_eff, FILE *list, const char *prefix,
                             int print_all);
int WeldChk_Check_Throat_Rules(Weld_Record *w, double t1, double t2, int arrangement, int hollow, FILE *list, int box,
                               const char *prefix, int print_all);
// A fillet throat below the minimum (Weld_Throat_To_Raise) raised to it, with the line
// "<label>wirksame Nahtdicke a_<subscript> < 3.0 mm, wird auf a_<subscript> = 3.0 mm gesetzt."
// where there is a list; true when it was raised. Every input rule that raises a throat uses it.
bool WeldChk_Raise_Throat(double *a, const char *subscript, const char *label, FILE *list);

// Directional and simplified method.
int WeldChk_Throat_Forces(Weld_Connection_Record *r, FILE *list, int level);
int WeldChk_Throat_Stresses(Weld_Connection_Record *r, FILE *list, int level);
int WeldChk_Resultant_Force(Weld_Connection_Record *r, FILE *list, int level);
int WeldChk_Check_Directional(Weld_Connection_Record *r, FILE *list, int level, const char *label);
int WeldChk_Check_Full_Penetration(Weld_Connection_Record *r, FILE *list, int level, const char *label);

// Weld connection rules (slot and plug welds included) and the check.
int WeldChk_Check_Slot_Plug(Weld_Connection_Record *r, FILE *list, int box, int print_all);
int WeldChk_Check_Connection(Weld_Connection_Record *r, FILE *list, int level, int box, const char *label);

// Descriptions and the input report of a weld connection.
void WeldChk_Print_Weld(const Weld_Record *w, int arrangement, int no_penetration, FILE *list, int mode);
void WeldChk_Describe_Weld(const Weld_Record *w, int arrangement, int no_penetration, FILE *list, int mode);
void WeldChk_Print_Connection(const Weld_Connection_Record *r, FILE *list, int level);

// The registrations of the weld checks with the layers below them that use them; the program's
// wiring calls them. Weld_Set_Rules_Hook: the throat rules for the weld input block of the pages.
void Weld_Register_Page_Rules(void);
// WeldLine_Set_Weld_Services: the throat rules, the minimum-length rule and the weld connection
// check of each end point for the weld check on the line cross-section of the member sections.
void WeldLine_Register_Weld_Services(void);
