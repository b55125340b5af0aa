// The web bearing at a load introduction through the upper flange ("Stegpressung (GZT)") with the
// load transfer by ribs and the per-load-case stresses at the web root; the stresses of one load
// case at one point of the stiffened girder, the forces line of a load case, and the turning of a
// girder whose load acts on its lower flange.
#pragma once

#include <cstdio>

#include "details_fatigue_record.h"
#include "details_local_stresses.h"
#include "details_record.h"

// Stresses of one load case at one point (N/mm²).
struct Details_Point_Result {
    double sigma_x, tau, sigma_v;
};

// 0, or 1 after an error; the results are in the record (u_max, u_ribs, slot 7 of results2).
int Details_Check_Web_Bearing(Details_Record *d, FILE *list, int level);
// The stresses of the load item at the point of section S with the record's web stiffeners;
// 0, or 1 when the section engine failed.
int Details_Point_Stresses(Details_Record *d, const Profile_Record *S, const Details_Load_Item *item,
                           const Details_Notch_Row *point, Details_Point_Result *out);
// "Lk i+1: " and at most four of the non-zero forces; no line end.
void Details_Print_Load_Case_Forces(FILE *list, int i, const Details_Load_Item *item);
// The line that opens a load case's block: its forces and, for the case written in full, the
// mark " (maßgebend)" (result level 4) or " (maßgebend, detaillierte Ausgabe)"; ends the line.
void Details_Print_Case_Line(FILE *list, int i, const Details_Load_Item *item, int in_full, const Oliprops_Record *pc);
// Swaps the flanges of the girder, turns V_z and M_y of every load case and the lower-flange
// switch; its new value. Twice gives the record back.
int Details_Turn_Girder(Details_Record *d);

// The checks of the serviceability limit state and of the rail fixing that the web bearing runs
// after its own section, with the working data it hands them.
struct Details_Web_Context {
    Details_Record *d;
    Profile_Record *S;
    double y_s0, z_s0;           // centroid before the stiffeners
    int moved;                   // the stiffeners moved the centroid
    Details_Local_Stress_Record *local;
    FILE *list;
    int level;
    int printing;                // a list and a level above 0
    int table_level;             // result level 3 or 4 switches the later sections to level 1
    int error;
};
// 1 when the call ends (no allowable stress: u_max -1), else 0; errors go to the context's flag.
int Details_Check_Serviceability(Details_Web_Context *c);
void Details_Check_Rail_Fixing(Details_Web_Context *c);
// sigma_Rd and tau_Rd of the section's material with gamma into the local-stress record, printed
// (serviceability: gamma_M,ser, after a space); 1 when there is none (red line, u_max -1).
int Details_Allowable_Stresses(Details_Web_Context *c, double gamma, int serviceability);
// The load transfer by the ribs under F: the load that stays in the web; U_rib the ribs'
// utilisation when they carry their share in full. uls: u_ribs and the error flag follow the rib
// check; otherwise only a failure sets the error flag.
double Details_Rib_Step(Details_Web_Context *c, double F, double F_limit_state, int uls, double *U_rib);

// One pass of the per-load-case check at one place of the section: list, result slot, caption and
// stress point, the thickness for the torsion stress, the load line and the section-class check.
struct Details_Case_Procedure {
    Details_Load_Item *items;
    int count;
    Details_Result_Row *rows;
    int slot;
    const char *caption;
    int flags;
    double z_f;
    double t;
    int load_line;
    int class_check;
    double F_limit_state;        // F_z,Ed of the limit state, for the "reduzierte " mark
    int flange_variant;
    int section1;
};
// Runs the procedure; the running largest utilisation of the cases.
double Details_Run_Case_Procedure(Details_Web_Context *c, const Details_Case_Procedure *p, double U_rib);
