// The section line-model builder: turns a member section (rolled profile, parametric section,
// imported section or a section given by its values) into the engine's current section and into
// the line model of plate parts and stress points that the member checks evaluate per load case.
#pragma once

#include <cstdint>
#include <cstdio>

// The caller's head record: material id, catalogue record and profile class (0 rolled; 1 to 13
// parametric, 14 a turned I section; 99 imported; -1 a section given by its values).
struct Section_Build_Head {
    int32_t material;
    int32_t record;
    int32_t profile_class;
    int32_t reserved;
};

// The caller's values record: the dimensions d0 to d7 of a parametric section (cm), or for a
// section given by its values A (m2), I (m4), W1 and W2 (m3) in the first four.
struct Section_Values {
    float d[8];
};

enum {
    SECTION_MAX_PARTS = 100,
    SECTION_POINTS_PER_LINE = 33,
    SECTION_MAX_POINTS = SECTION_MAX_PARTS * SECTION_POINTS_PER_LINE,
    SECTION_KEY_VALUES = 36,
    SECTION_NAME_SIZE = 36,  // a profile name and its terminator
    SECTION_TEXT_SIZE = 40,  // a section text: flag, three characters, name
};

// Part codes of the line model.
enum {
    SECTION_PART_NONE = -2,
    SECTION_PART_CIRCULAR = -1,
    SECTION_PART_FREE_FIRST = 0,   // outstand free at its first node
    SECTION_PART_FREE_SECOND = 1,  // outstand free at its second node
    SECTION_PART_INTERNAL = 2,
};

struct Section_Line_Point {
    double y, z;
    // normal stress: N, M_y, M_z, bimoment; shear stress: V_y, V_z, T, warping torsion
    double c_n, c_my, c_mz, c_b, c_vy, c_vz, c_t, c_tw;
    double omega, t;
    double sigma, tau, sigma_v;  // of the last evaluation
};

struct Section_Line_Extremes {
    double least, greatest, largest_abs;
    int least_point, greatest_point;
};

struct Section_Line_Model {
    int mode;         // force mode of the last successful build (0 after a failure)
    int part_count;
    int values_flag;  // 1: built from given values
    int point_count;
    int part_code[SECTION_MAX_PARTS];
    int part_node[SECTION_MAX_PARTS][2];
    double part_ratio[SECTION_MAX_PARTS];
    double part_cut[SECTION_MAX_PARTS][2];
    Section_Line_Point point[SECTION_MAX_POINTS];
    // per line: the two unit shear flows and the warping flow at the eleven stations, and the
    // line's flow value with the warping ordinates at its two ends
    double flow[SECTION_MAX_PARTS][3][11];
    double line_values[SECTION_MAX_PARTS][3];
    double turn_cos, turn_sin;
    double alpha, y_s, z_s, y_m, z_m;  // reference values of the last fill
    Section_Line_Extremes sigma, tau, sigma_v;
};

extern Section_Line_Model Section_Line_Model_Data;

// Mask of the values handed to the engine as supplied values: bits 0x2, 0x4, 0x8, 0x10 for
// rolled profiles (catalogue values), the same bits shifted left by 12 for parametric sections.
extern int Section_Supplied_Values;

// Builds the section; 0 when built or unchanged, 1 when the key cannot be stored or the same
// request failed before, 99 for an unreadable imported section, else the engine's error code.
int Section_Build_Model(const double *vector, const Section_Build_Head *head, const char *text,
                        const Section_Values *values, int mode, FILE *export_file, FILE *messages);
int Section_Build(const Section_Build_Head *head, const char *text, const Section_Values *values, int mode,
                  FILE *export_file, FILE *messages);
// Forgets the last section built, so that the next request builds again.
void Section_Invalidate_Build(void);
// Changes with every section built anew and every invalidation: while it stays, the engine and the
// line model hold the section built last.
long Section_Build_Generation(void);

// Clears the line model as far as it was used since the last reset.
int Section_Line_Model_Reset(void);
// Rows of the model written before its part count is set; the next reset clears them too.
void Section_Line_Model_Mark_Rows(int rows);
// The part code of a row with its ratio (at least 1) and the stresses of its two ends in N/mm2
// (each out value may be null); -2 and zeros outside the part count.
int Section_Line_Model_Row(int row, double *ratio, double *stress_1, double *stress_2);
// The same for a row of the given line model.
int Section_Line_Model_Row_Of(const Section_Line_Model *model, int row, double *ratio, double *stress_1,
                              double *stress_2);
// Forces in the order N, V_y, V_z, T, M_y, M_z, warping torsion, bimoment.
int Section_Transform_Forces(double *forces, double angle, int mode);
int Section_Line_Model_Stresses(const double *forces);
// Moves forces acting at the reference point (y, z in cm) to the target point - the moments take
// the forces times their lever arms - and then turns them into axes turned by the angle (radians).
// The unshift turns back first and then moves back, so that it undoes the shift.
void Section_Force_Shift(const double *reference, const double *target, double angle, double *forces);
void Section_Force_Unshift(const double *reference, const double *target, double angle, double *forces);
int Section_Line_Model_Stresses_Seven(const double *forces);

// The given-values model: key values c0 to c16 (cm units) as stress points and result values.
void Section_Given_Values_Model(const float *c, int mode, const double *vector);

int Section_Shape_Lines(int record, const char *name, const float *values, int *handled);
int Section_Param_Key(int profile_class, float *key_values, const float *dims, char *name);

