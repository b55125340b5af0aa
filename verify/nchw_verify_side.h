// The verification of one connection side in one load case: the side's checks and its result
// block, the check of the joint resistance (M-N interaction or M-N-V utilisation, bolt-row shear
// reduced for tension), the joint-level resistance of each basic component and the weld checks.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Geometry;
struct Anschluss_Case_Result;
struct Anschluss_Side_Result;

// Error bits of one side's verification; they choose the calculation-error lines of the result.
enum {
    NCHW_ERR_JOINT = 0x01,
    NCHW_ERR_PARTIAL = 0x04,
    NCHW_ERR_WELDS = 0x08,
    NCHW_ERR_STIFFENERS = 0x10,
    NCHW_ERR_SHEAR_PANEL = 0x20,
    NCHW_ERR_BUCKLING = 0x40,
    NCHW_ERR_LAYER = 0x80,
    NCHW_ERR_INTERMEDIATE = 0x100
};


// F_Rd (N) that basic component `component` (1..20) gives the joint for force kind `kind` (0, 1,
// 2) on one side and load case: row components as the rows' forces at the joint's lever arm, with
// the limits of bolt-row groups and of the bolts of each row; the others their stored value. 0 for
// a component not computed for the side, a kind without a value, or a number without a case.
// With a list a value above 0.001 N writes its one-line formula (group_detail: the group walk of
// component 5 row by row).
double Nchw_Group_Resistances(int component, int kind, const Anschluss_Geometry *g, int side,
                              const Anschluss_Side_Result *r, FILE *list, int group_detail);

// The joint of one side against its joint resistances: U_j, u_V, the reduced V_j,Rd, the shear
// checks of webs, end plate and column flange, folded into the side's and the case's maxima.
// member: the member word ("Träger" when null). 1 when a needed resistance is missing or a folded
// utilisation marks an error, else 0.
int Nchw_Check_Joint_Resistance(Anschluss_Record *record, int side, Anschluss_Case_Result *c, const char *member,
                                FILE *list, int level);

// Where a basic component of the side could not be computed (or a rule refused it), the joint has
// no resistance M_j,Rd to check against; what the computed components allow is checked all the
// same: a welded side's flange forces N_b,c and N_b,t against the smallest resistance of the computed
// components of the compression zone (2, 7, 20, 15) and of the tension zone (3, 4), written into
// u_m, and the column web panel in shear, V_c,w,Ed against V_wp,Rd of component 1, into u_wp (not
// on a side of a two-sided bracket, which checks its panel from both sides). The side's maximum
// stays marked as failed. Nothing is written when nothing can be checked. 1 when the panel's force
// cannot be derived (a moment without a lever arm), else 0.
int Nchw_Check_Computed_Components(Anschluss_Record *record, int side, Anschluss_Case_Result *c, FILE *list, int level);

// The welds of the beam end at the face of one side: the weld group on the line cross-section and
// the deflection forces of inclined flanges. Writes u_sb and raises the side's and case's maxima.
// Non-zero when a check failed.
int Nchw_Check_Welds(Anschluss_Record *record, int side, Anschluss_Case_Result *c, const char *member, FILE *list,
                     int level, int sketch);

// All verifications of one side in one load case and its "Nachweisergebnis". sub_kind: 1 enables
// the intermediate plate, 2 is handed to the stiffener check. 1 when a verification could not be
// computed, else 0 (a utilisation above 1 is no failure in this sense).
int Nchw_Verify_Side(Anschluss_Record *record, int side, Anschluss_Case_Result *c, int sub_kind, const char *member,
                     FILE *list, int level, int sketch);

// The joint's lever arm z of the side (Stiff_Lever_Arm, or the test hook of nchw_flange_forces.h
// for a side that is not welded) with the distances e_t and e_c from the member axis to the centre
// of tension and of compression (either may be null).
double Nchw_Joint_Lever_Arm(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r, double *e_t,
                            double *e_c);

// The checks the side verification calls, for tests and for checks that are not built yet: a null
// entry is not called. The defaults are the program's checks (the joint resistance, the welds, the
// separation layer's component 15, the intermediate plate, the stiffeners, the elastic shear
// panel, the web buckling check).
struct Nchw_Side_Check_Seams {
    int (*joint)(Anschluss_Record *record, int side, Anschluss_Case_Result *c, const char *member, FILE *list,
                 int level);
    int (*welds)(Anschluss_Record *record, int side, Anschluss_Case_Result *c, const char *member, FILE *list,
                 int level, int sketch);
    // Component 15 of the right side (the thermal separation layer).
    int (*layer)(int n, Anschluss_Record *record, int side, Anschluss_Case_Result *c, FILE *list, int level,
                 int sketch);
    // The intermediate plate of a frame corner of sub-kind 1 (c2: a second model's element, none here).
    int (*intermediate_plate)(const Anschluss_Record *record, Anschluss_Case_Result *c, Anschluss_Case_Result *c2,
                              FILE *list, int level);
    int (*stiffeners)(Anschluss_Record *record, int side, Anschluss_Case_Result *c, int sub_kind_2, FILE *list,
                      int level);
    int (*shear_panel)(Anschluss_Record *record, int side, Anschluss_Case_Result *c, FILE *list, int level);
    int (*buckling)(Anschluss_Record *record, int side, Anschluss_Case_Result *c, FILE *list, int level);
};
Nchw_Side_Check_Seams Nchw_Default_Side_Check_Seams();
// Replaces the entries (null: back to the defaults).
void Nchw_Set_Side_Check_Seams(const Nchw_Side_Check_Seams *seams);

// The weld check on the line cross-section that Nchw_Check_Welds hands its weld group to
// (WeldLine_Check); tests replace it to see the group and to set its utilisation.
struct WeldLine_Record;
typedef int (*Nchw_Weld_Line_Check_Fn)(WeldLine_Record *r, FILE *list, int level, int print_details,
                                       int print_section, int print_distribution);
extern Nchw_Weld_Line_Check_Fn Nchw_Weld_Line_Check;
// The weld connection check of one flange weld under its deflection force (WeldChk_Check_Connection).
struct Weld_Connection_Record;
typedef int (*Nchw_Weld_Connection_Check_Fn)(Weld_Connection_Record *r, FILE *list, int level, int box,
                                             const char *label);
extern Nchw_Weld_Connection_Check_Fn Nchw_Weld_Connection_Check;
