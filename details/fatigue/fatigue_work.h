// The work record of the fatigue check: a self-contained copy of girder, stiffeners, crane runway,
// end plate, wheel load, damage equivalence factors, notch points and load cases, with the results
// per notch point; and the steps of the evaluation that work on it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "details_crane.h"
#include "plate_record.h"
#include "profile_record.h"

enum { FATIGUE_POINTS = 50, FATIGUE_STIFFENER_SLOTS = 200, FATIGUE_SPACINGS = 20, FATIGUE_REFERENCE = 32 };

// Bits of a notch point's flags.
enum : uint32_t {
    FAT_CATEGORY = 0x1,        // a category for sigma_x or tau was assigned
    FAT_LOWER_POINT_0 = 0x2,   // takes the lower-flange stresses of point 0
    FAT_WELD = 0x4,            // check of the weld
    FAT_LOCAL = 0x8,           // local stresses of the wheel or point load
    FAT_BOLT = 0x10,           // check of the bolt
    FAT_UPPER_FLANGE = 0x20,
    FAT_LOWER_FLANGE = 0x40,
    FAT_WEB = 0x80,
    FAT_LOWER_POINT_1 = 0x100, // takes the lower-flange stresses of point 1
    FAT_RAISED = 0x200,        // local category raised by one category
    FAT_END_PLATE = 0x400,
    FAT_UNWELDED = 0x800,      // mean-stress influence relevant
    FAT_RIB = 0x1000,
    FAT_WELD_END = 0x2000,     // end of the web weld at the root of a flange
    FAT_PRINCIPAL = 0x4000,    // checked with the principal stress range (stiffener ending in the web)
};

struct Details_Notch_Point {
    uint32_t flags;
    double y_f, z_f;
    double category_sigma_x, category_sigma_y, category_sigma_z, category_tau;
    double raise_marker;
    double range_sigma_x, range_sigma_z, range_sigma_y, range_tau;
    double u_sigma_x, u_sigma_z, u_sigma_y, u_tau, u_interaction;
    double fat_sigma_x, fat_sigma_z, fat_sigma_y, fat_tau;
    char reference[FATIGUE_REFERENCE];
    int32_t kind;              // -1 inactive, 0 girder, 1 transverse, 2 longitudinal stiffener, 3 crane, 4 plate
};

// Six forces (N, V_z, M_y, V_y, M_z, M_x in N and Nmm), then per notch point the normal, shear and
// comparison stress of the case.
struct Details_Fatigue_Load_Case {
    double forces[6];
    double sigma_x[FATIGUE_POINTS];
    double tau[FATIGUE_POINTS];
    double sigma_v[FATIGUE_POINTS];
};

struct Details_Fatigue_Work_Record {
    int32_t crane;
    Details_Crane_Record crane_runway;
    Profile_Record girder;
    double gamma_mf;
    int32_t stiffener_count;
    Profile_Record stiffener;
    double stiffener_distances[FATIGUE_STIFFENER_SLOTS];
    double stiffener_weld;
    int32_t stiffener_side;
    int32_t transverse_stiffeners;
    Profile_Record transverse_profile;
    double c_st_q, a_st_qf, a_st_qw, panel_length;
    int32_t bolt_rows;
    int32_t gross_section;
    double overhang_top, e_1;
    double row_spacings[FATIGUE_SPACINGS];
    double bolt_stress_area, bolt_shank_area;
    double plate_gross_area, plate_net_area, plate_thickness;
    double a_w1, a_w2, a_w3;
    int32_t rib;
    Plate_Record rib_plate;
    double rib_weld;
    int32_t lower_flange_load;
    double wheel_load, eccentricity, wheel_edge_distance, rigid_length;
    double lower_flange_stresses[6];
    double lambda_sigma, lambda_tau, lambda_sigma_plus, lambda_tau_plus;
    double local_stresses[4][FATIGUE_POINTS];
    int32_t load_case_count;
    int32_t unstiffened_forces;
    Details_Fatigue_Load_Case *load_cases;  // owned by the caller
    int32_t notch_count;
    Details_Notch_Point notch_points[FATIGUE_POINTS];
    int32_t mean_stress;
    int32_t range_limit;
    double max_utilisation;
    double largest_range;  // the largest stress range measured (Details_Fatigue_Record); below 0 none
    int32_t gov_sigma_x, gov_sigma_z, gov_sigma_y, gov_tau, gov_interaction;
};

// Every number and switch 0, the sub-records cleared, gross_section 1, every notch point inactive
// (kind -1) with an empty reference; the governing indices stay 0.
void Details_Clear_Fatigue_Work_Record(Details_Fatigue_Work_Record *w);

// Detail categories, flags and table references of the notch points from their kind, their
// position among the points of their kind and the geometry. Always 0.
int Details_Assign_Notch_Categories(Details_Fatigue_Work_Record *w);

// What the range and notch-stress check needs beside the work record: the yield strength of the
// girder, the component number, the report level and the column switches of the evaluation.
struct Details_Fatigue_Columns {
    int normal;     // some load case has a normal force or a bending moment
    int shear;      // some load case has a shear force or torsion, or a wheel on the upper flange
    int sigma_z;    // a wheel load on the upper flange
    int sigma_y;    // a wheel load on the lower flange
    int any;        // any of them
};
struct Details_Fatigue_Context {
    double f_y;
    int appl;            // component number
    int level;           // 0..2
    int intermediate;    // print intermediate results
    double sigma_T;      // web bending stress of a crane runway
    Details_Fatigue_Columns columns;
};

// Stress ranges over the load cases, mean-stress rule and range limits, local stresses, fatigue
// ranges, utilisations, interaction and governing points, with their report tables. 0, or 1 when
// a range exceeds its limit outside the bracket program (max_utilisation then -1).
int Details_Fatigue_Ranges(Details_Fatigue_Work_Record *w, const Details_Fatigue_Context *c, FILE *list);

// Bolt-row forces, bolt stresses, end-plate and rib stresses of every load case into the notch
// points of the end plate; z_s, h and the flange thicknesses of the stiffened section. 0, or 1
// when a case with bending has no bolt row in the tension zone.
int Details_Fatigue_Bolt_Stresses(Details_Fatigue_Work_Record *w, double z_s, double h, double t_fo, double t_fu,
                                  FILE *list, int print);

// The column switches from the load cases and the wheel load.
Details_Fatigue_Columns Details_Fatigue_Column_Switches(const Details_Fatigue_Work_Record *w);

// The section values of the girder copy with the work record's longitudinal stiffeners, computed
// into the copy; 0, or non-zero when they cannot be computed.
int Details_Work_Section_Values(Details_Fatigue_Work_Record *w, Profile_Record *copy, int level);
// Normal, shear and comparison stresses of every load case at the notch points the section engine
// serves (all but end-plate bolt, plate and rib points); 0, or 1 on an error.
int Details_Notch_Point_Stresses(Details_Fatigue_Work_Record *w, const Profile_Record *copy);

// The whole evaluation at the notch points: section values of the stiffened girder, local
// stresses, stresses per load case, bolt rows, corrections and the ranges with their check. 0 when
// it ran, non-zero on an error (a girder outside the I family is one, with max_utilisation -1).
int Details_Evaluate_Fatigue(Details_Fatigue_Work_Record *w, FILE *list, int level, int intermediate);

struct Details_Record;
// The work record filled from the detail record (girder, stiffeners, crane, end plate, load
// settings, factors, notch rows). Always 0.
int Details_Fill_Fatigue_Work_Record(Details_Record *d, Details_Fatigue_Work_Record *w);
// The notch rows generated from the geometry with their categories, keeping the user's choices of
// rows that did not move; 0, or 1 when the geometry needs more than 50 points.
int Details_Fatigue_Prepare(Details_Record *d);
// The fatigue check of the record's active notch points over the fatigue load cases (load list 1);
// the row utilisations, max_utilisation and governing_point in the record. The evaluation's result.
int Details_Fatigue_Check(Details_Record *d, FILE *list, int level);
// The damage equivalence factors of the record: with a crane runway and lambda_from_class those of
// its crane class and, for the local ranges, of the next higher class (S9 its own); without a crane
// runway the plus factors equal the plain ones. Printed as in the parameter block with a list.
void Details_Set_Lambda_Factors(Details_Record *d, FILE *list);
struct Details_Fatigue_Record;
// The notch table of the printed rows (active, kind 0 or more) with their allowed ranges.
void Details_Print_Notch_Table(Details_Fatigue_Record *f, FILE *list);
