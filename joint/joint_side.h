// The side driver of the basic components: the components of one side and load case chosen by
// connection type or mask, computed in their fixed order, the failure report, and then the joint
// resistance of a bending joint or the plate shear resistances of a shear joint.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Case_Result;
struct Anschluss_Side_Result;

enum {
    JOINT_MAX_SIDE_COMPONENTS = 15,
    JOINT_FAILURE_TEXT_SIZE = 100  // the failure text and its end
};

// Adds component n to the failure text (" %d" entries separated by ","; once the text is longer
// than 49 characters " ..." instead, up to 58 characters at most).
void Joint_Add_Failure(char *text, int n);

// Set when a component was put on the side's list, and when a component that carries tension
// was (the compression filter clears the second). Both start at 0 for every side's selection, so
// they tell about the side computed last.
extern int Joint_Any_Component_Flag;
extern int Joint_Tension_Component_Flag;

// One side (0 right, 1 left) in one load case. level: result detail (3 and 4 act as 2); sketch:
// sketches of the components; intermediate: the "Zwischenergebnisse" switch, without which no
// component chapter is written; message: show a box when a component fails. 0 success; 1 a
// component or the bending resistance failed; or the component list's non-zero result.
[[nodiscard]] int Joint_Compute_Components(Anschluss_Record *record, int side, Anschluss_Case_Result *c, FILE *list,
                                           int level, int sketch, int intermediate, int message);

// Echoes the side's components (by connection type, or the mask's choice); 1 when the mask
// chooses none (with the error text when a list is given), else 0.
[[nodiscard]] int Joint_Print_Component_List(Anschluss_Record *record, int side, Anschluss_Case_Result *c, FILE *list,
                                             int level);

// The joint resistance of the side from its components (bolt rows, M_j,Rd, N_j,Rd, V_j,Rd); the
// side driver calls it through the entry, which tests may replace. 0 success.
[[nodiscard]] int Joint_Bolt_Row_Resistances(Anschluss_Record *record, int side, Anschluss_Side_Result *s, FILE *list,
                                             int level);
extern int (*Joint_Bolt_Row_Resistances_Entry)(Anschluss_Record *record, int side, Anschluss_Side_Result *s,
                                               FILE *list, int level);
