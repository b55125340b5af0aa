// The working state of one weld check on the line cross-section and its steps: the lines built
// from the slots of the section type, the section values of the line group, the stresses in the
// end points, the checks of the end points and the chapters of the report.
#pragma once

#include <cstdio>

#include "weldline.h"

namespace weldline {

enum { DIR_Y = 0, DIR_Z = 1, DIR_ROUND = 2 };
enum { POINTS = 8 };

// One end point: horizontal distance y' from the member centroid and depth Z below the top edge.
struct Point {
    int used;
    double y, Z;
    double sigma, tau_y, tau_z;  // N/mm2; round types: tangential shear in tau_z
    int contact;                 // compressive stress reduced by direct contact
    double tau_y_T, tau_z_T;     // parts of the shear components from torsion
};

struct Line {
    int present;        // a line with a length above 0.001 mm
    int number;         // weld number, 0 none
    int dir;            // DIR_*
    int end_face;       // plate end face: no shear area, no principal line
    int half;           // second half of an outer face (shear mode 2)
    int butt;           // lies in the middle of its plate
    double t;           // thickness of the member plate the weld sits on
    double a, l, A;
    double own_y, own_z;  // own moments of inertia about the horizontal and the vertical axis
    double yc, zc;        // centre: y' and z' from the member centroid
    Point p[POINTS];
    double N_k, My_k, Mz_k, Vy_k, Vz_k;  // distributed forces, N and Nmm
};

// Forces in kN and kNm.
struct Forces {
    double N, M_y, M_z, V_y, V_z, M_x;
};

struct Work {
    WeldLine_Record *r;
    FILE *list;
    int level, print_details, print_section, print_distribution;
    const char *word;      // "Naht" / "Linie"
    const char *plural;    // "Nähte" / "Linien"
    int section_lines;     // check_switch < 0
    int butt_lines;        // section-line mode with a fully penetrated butt weld
    double r_t, r_b, c_t, c_b;  // root sizes
    Forces f;
    int symmetric;
    int mirror[WELDLINE_SLOTS];  // slot of the mirror weld in the symmetric case, else -1
    Line line[WELDLINE_SLOTS];
    // running sums about the member centroid
    double A, A_wy, A_wz, S_y, S_z, I_y, I_z, I_yz, a_min, W_t;
    int principal;
    int rule_failed;
    int chapter;           // construction chapter written
    // section values about the line centroid
    double y_w, z_w, I_wy, I_wz, I_wyz, sum_l;
    double M_wy, M_wz, tau_T;
    int torsion_ignored;
    int distributed;
    int values_written;
    double sx_max, sx_min, ty_max, tz_max;
    int governing_slot, governing_point;
    double M_x_given;      // torsional moment as entered (kNm), before it is ignored
    int check_indent;      // the checks chapter raised the indent
    double indent_at_entry;
};

// Slot table of a section type.
struct Slot {
    int slot;
    int number;     // default weld number, 0 none
    int dir;
    int kind;       // 0 principal line, 1 end face, 2 half of an outer face
    double length;  // full edge length
    double t;       // member plate thickness
};
// Fills the slots of the section type in table order; returns their count (0 without slots).
int Slot_Table(const Profile_Record *p, double r_t, double c_t, double c_b, Slot out[16]);
// Principal lines of a type (end faces and halves not counted).
int Principal_Count(int type);
bool Is_I(int type);
bool Is_Round(int type);

// Steps 1 to 3 of the check: labels, the reset of the results, the root sizes, the forces in kN and
// kNm and the symmetric simplification of I sections. Sets no_end_faces for a fully penetrated butt
// weld (the caller restores it).
void Begin(Work &w, WeldLine_Record *r, FILE *list, int level, int print_details, int print_section,
           int print_distribution);
// Builds the lines of the section type with their construction rules and the running sums.
void Build_Lines(Work &w);
// Section values about the line centroid, the shear areas and the torsion; false when the lines
// carry nothing (no area, no inertia, no torsion modulus).
bool Section_Values(Work &w);
// Moves the forces to the line centroid, distributes them onto the lines and splits the shear;
// null when done, else the format of the message that ends the check.
const char *Distribute(Work &w);
// Normal and shear stresses in every end point, compression contact, torsion and the extremes.
void Point_Stresses(Work &w);
// Any design force or moment above 0.001 (kN, kNm).
bool Has_Forces(const Work &w);
// One weld check through the registered weld checks; without them U -1 and 1.
int Weld_Check_Run(WeldLine_Weld_Check *c, FILE *list, int level);
// Checks every end point (check switch above 0); returns the error state.
int Check_End_Points(Work &w);

// Report pieces.
void Report_Section(Work &w);
void Report_Forces(Work &w);
void Report_Values(Work &w);
void Report_Distribution(Work &w);
void Report_Stresses(Work &w);
void Report_Extremes(Work &w);
void Report_Check_Heading(Work &w);
void Report_Point_Check_Head(Work &w, int slot, int point, double alpha, double sw, double tw, double tp);
void Report_Point_Result(Work &w, int slot, int point, int first, double U);
void Report_Result(Work &w);
// The line "cannot be carried" with the not-ok verdict, the indent restored and 0.3 of space.
void Report_Failure(Work &w, const char *format);

// Label of a slot: "Naht 3: ".
void Slot_Label(const Work &w, int slot, char *out, int size);
// Slots in weld-number order 1 to 12 (round types: the circle); returns their count.
int Slots_By_Number(const Work &w, int out[WELDLINE_SLOTS]);

}  // namespace weldline
