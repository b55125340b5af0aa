// The joint resistance of one side in one load case: what its routes share (the side, the list,
// the lever arm, the flange rule and the governing components) and the sub-steps of
// Joint_Bolt_Row_Resistances: the welded and flange-cleat route, the shear part and the M-N-V
// interaction of end-plate sides.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Geometry;
struct Anschluss_Side;
struct Anschluss_Side_Result;
struct jointNMV_Model;
struct jointNMV_Result;

// What every route of one call reads.
struct Joint_Resistance_Call {
    Anschluss_Record *r;
    int side;
    const Anschluss_Side *S;     // the side in the record's geometry
    Anschluss_Side_Result *s;
    FILE *list;                  // null: no report
    int level;                   // results level of the print settings
    bool detail;                 // level >= 1 and the intermediate-results switch set
    bool mode0;                  // selection by connection type: the governing-component lines
    bool splice;                 // connection kind 1
    double z;                    // lever arm of the stiffness chapter (mm)
};

// Governing components as bits (bit n for component n).
inline unsigned Joint_Component_Bit(int n) { return 1u << n; }

// Whether basic component n was computed for the side (status bit n-1).
bool Joint_Computed(const Anschluss_Side_Result *s, int n);

// The flange rule: a flange value at or below 0.001 takes any present value, else the smaller one.
void Joint_Lower_Flange(double *flange, double value);

// Lowers both flange resistances by every computed compression-zone component among 1, 2, 7, 20
// (and 15 when with_15): component 1 with V_wp,Rd/beta for both flanges (beta at least 0.001),
// components 2, 7, 20 with their lower- and upper-flange values, 15 with F_c,e,Rd for both.
void Joint_Flange_Resistances(Anschluss_Side_Result *s, bool with_15);

// Writes "%sMögliches Versagen durch Grundkomponente" with the governing components of `order`
// (count entries) that are set in `governing`, and a line end; nothing when none is set.
void Joint_Print_Governing(FILE *list, unsigned governing, const int *order, int count);

// The welded (type 0) and flange-cleat (type 2) route: tension flange or cleat row, its reduction
// by the compression zone, the flange resistances, M_j,Rd, N_j,t,Rd and N_j,c,Rd.
void Joint_Flange_Route(const Joint_Resistance_Call &c);

// What the shear part found: its values are the side's results (0 success, 1 failure).
enum Joint_Shear_Status : int {
    JOINT_SHEAR_DONE = 0,
    JOINT_SHEAR_BEARING_FAILED = 1,  // M12 or M14 bolts in 2 mm clearance holes fail their bearing condition
};

// The shear part and the summary line. groups: the counter of result groups of the bending part;
// mnv: the M-N-V route applies (f_vr_rd holds the distribution's shear forces).
[[nodiscard]] Joint_Shear_Status Joint_Shear_Part(const Joint_Resistance_Call &c, int groups, bool mnv);

// The M-N-V interaction of an end-plate side: the distribution of N, M and V onto the rows, the
// flanges and the groups by the joint's linear program, stored in the side result. Writes nothing
// into the list. 0 done or nothing to do (an unloaded side, or not an end plate), 1 failed: no
// model, a failed solve, no utilisation, or a loaded compression-only side without tension
// components, which the ordinary route has to take.
[[nodiscard]] int Joint_MNV_Interaction(const Anschluss_Geometry *g, int side, Anschluss_Side_Result *s);

// The texts of a plate's shear resistance tau_Rd t l_eff limited by the beam-web weld.
struct Joint_Plate_Shear_Texts {
    const char *title;       // "Schubtragfähigkeit des ...\n"
    const char *label;       // "%s...:  V..." with the prefix
    const char *formula;     // at a detailed level
    const char *values;      // at a detailed level, after the result: (tau,) t, l_eff
    const char *governed;    // "V... = F╬\\w,Rd╬r = %.2lf kN"
    const char *level0;      // the single line at level 0
    bool values_with_tau;
    bool silent_when_equal;  // no weld line when weld and plate resist alike (within 0.01 N)
};

// tau t d_w of the side's plate with its report; with `weld` the beam-web weld (throat above
// 0.1 mm) limits it, which raises the weld-governs flag. Returns the resistance (N).
double Joint_Plate_Shear_With_Weld(const Anschluss_Record &r, const Anschluss_Side &S, const Anschluss_Side_Result &s,
                                   double tau, double t, const Joint_Plate_Shear_Texts &tx, FILE *list, int level,
                                   bool weld);

// The solve the interaction calls; tests may replace it.
extern int (*Joint_MNV_Solve_Entry)(jointNMV_Model *model, jointNMV_Result *result);
