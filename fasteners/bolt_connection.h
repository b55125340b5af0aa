// One bolted, riveted, injection-bolt, anchor-bolt or pin connection of two plates with its loads
// and results, its text record (version 7), the category and spacing rules and the single
// resistances of one fastener to EN 1993-1-8 section 3.
#pragma once

#include <cstdio>

#include "fastener.h"
#include "plate_record.h"
#include "safety.h"

enum { BOLTCONN_FILE_VERSION = 7 };

// Shear categories A to C and tension categories D and E; other values: no such connection.
enum {
    BOLTCONN_CAT_A = 1,
    BOLTCONN_CAT_B = 2,
    BOLTCONN_CAT_C = 3,
    BOLTCONN_CAT_D = 4,
    BOLTCONN_CAT_E = 5
};

// Option bits of Bolted_Connection_Record::options.
enum {
    BOLTCONN_THREAD_IN_PLANE = 0x8,      // the thread lies in the shear plane, else the shank
    BOLTCONN_SINGLE_ROW = 0x10,          // single-lap joint with one bolt row in the force direction
    BOLTCONN_CENTRIC_GROUP = 0x40,       // symmetric bolt group under centric load
    BOLTCONN_PLATE2_UNCHECKED = 0x800,
    BOLTCONN_PIN_SECTION_A = 0x1000,     // pin: parts of the pin check left out
    BOLTCONN_PIN_SECTION_B = 0x2000,
    BOLTCONN_PIN_MOMENT_GIVEN = 0x4000,  // pin: M_Ed given in M_Ed_given
    BOLTCONN_PIN_IS_BOLT = 0x8000,       // pin: the pin is a bolt
    BOLTCONN_PLATE1_UNCHECKED = 0x10000
};

// Result bits of Bolted_Connection_Record::result_flags; bit 0x1 is the error that the connection
// check returns, and every error combination holds it.
enum {
    BOLTCONN_FAILED = 0x1,
    BOLTCONN_FLAGS_SHEAR = 0x3,          // shear, slip, the 2 mm clearance rule
    BOLTCONN_FLAGS_TENSION = 0x5,
    BOLTCONN_FLAGS_NET = 0x7,            // net section, shear combined with tension
    BOLTCONN_FLAGS_BENDING = 0x81,       // pin bending or tension
    BOLTCONN_FLAGS_BEARING = 0x101,      // bearing of plates, eye bars or the resin
    BOLTCONN_FLAGS_GEOMETRY = 0x201,     // eye-bar geometry of a pin
    BOLTCONN_FLAGS_PUNCHING = 0x401,
    BOLTCONN_FLAGS_TAPPED = 0x20001,     // thread engagement of a tapped hole
    BOLTCONN_GEOMETRY = 0x200,
    BOLTCONN_TAPPED = 0x20000,
    BOLTCONN_NOT_DETERMINABLE = 0x80000  // a design force met a resistance of 0
};

// Lengths in mm, areas in mm², forces in N, stresses in N/mm², pin moments in N·m.
struct Bolted_Connection_Record {
    Fastener_Record fastener;
    Plate_Record plate1;        // eye bar 1 of a pin; the steel plate of an anchor bolt
    Plate_Record plate2;        // each outer plate with two shear planes; the concrete of an anchor
    int packing;                // packing plate (anchor bolt: mortar layer) present
    double t_p;                 // packing thickness (anchor bolt: mortar thickness t_m)
    int shear_category;         // BOLTCONN_CAT_A..C
    int tension_category;       // BOLTCONN_CAT_D..E
    int options;                // BOLTCONN_* bits
    double e1;                  // end distance in plate 1 (pin: axis to the edge in tension)
    double e1_2;                // end distance in plate 2
    double e2;                  // edge distance across the force
    double p1;                  // pitch in the force direction
    double p2;                  // pitch across the force
    int spacing_unchecked;      // edge distances and pitches are not checked
    double A_net;               // net area along the critical line (category C)
    int shear_planes;           // 1 single-lap, 2 double-lap; friction surfaces n of the slip checks
    int slip_class;             // 0..4: friction surface class A..D, 4 = class C with mu 0.35
    double dt;                  // pin: hole clearance between the eye bars
    int pin_geometry;           // pin: 0 none, 1 option A, 2 option B
    int check_punching;
    int check_shear;
    int check_bearing;
    double bearing_share;       // injection and anchor bolts in slots in the force direction, %
    int check_slip;
    int check_net;
    int check_tension;
    int check_block;
    double A_nt;                // block tearing: net area in tension
    double A_nv;                // block tearing: net area in shear
    int check_angle;
    int n_row;                  // bolts in one row (angle connected by one leg)
    double A_net_L;             // net area of the angle
    double L_j;                 // joint length in the force direction
    double F_v_Ed;              // per fastener (pin: F_Ed)
    double F_v_Ed_ser;          // per fastener at SLS (pin: F_Ed,ser)
    double F_v_Ed_sum;          // sum over the connection (category C)
    double F_t_Ed;
    double F_t_Ed_ser;
    double V_eff_Ed;            // block tearing
    double N_Ed;                // angle connected by one leg
    double M_Ed_given;          // pin, with BOLTCONN_PIN_MOMENT_GIVEN
    double spare;
    // Not stored in the file and reset by the copy:
    int print_material;
    int loads_present;
    int summary;
    const Safety_Factor_Set *safety;  // must be set before any check
    int rupture;                // tension resistance is the rupture resistance
    // Results:
    int result_flags;
    double F_v_Rd;              // per shear plane
    double F_b_Rd1;
    double F_b_Rd_ser1;
    double F_b_Rd2;
    double F_b_Rd_ser2;
    double F_t_Rd;
    double B_p_Rd;
    double U_shear_tension;
    double F_p_C;               // preload used by the slip checks
    double F_s_Rd;
    double F_s_Rd_ser;
    double N_net_Rd;
    double V_eff_Rd;
    double N_u_Rd;
    double F_b_Rd_resin;
    double M_Rd;
    double M_Rd_ser;
    double U_bending_shear;
    double sigma_h_Ed1;
    double f_h_Rd1;
    double sigma_h_Ed2;
    double f_h_Rd2;
    double U_max;
};

// Record, copy and text record.
int BoltChk_Init_Connection(Bolted_Connection_Record *r);
void BoltChk_Copy_Connection(const Bolted_Connection_Record *source, Bolted_Connection_Record *target);
// Clears the result flags and every result of the record, U_max included.
void BoltChk_Clear_Results(Bolted_Connection_Record *r);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int BoltChk_Write_Connection(FILE *file, Bolted_Connection_Record *r);
int BoltChk_Read_Connection(FILE *file, Bolted_Connection_Record *r, int notices);

// Category, geometry and spacing rules; normalises the record in place. 0 checkable, 1 error.
int BoltChk_Check_Category_Rules(Bolted_Connection_Record *r, FILE *list, int boxes);

// Single resistances: each stores its value in the record and returns 1 when it is below -0.001
// or the safety-factor link is unset, else 0.
int BoltChk_Factor_2mm_Clearance(const Bolted_Connection_Record *r, double *factor);
double BoltChk_Long_Joint_Factor(const char *subscript, FILE *list, int level, double p1, double L_j, double d,
                                 double F);
int BoltChk_Shear_Resistance(Bolted_Connection_Record *r, FILE *list, int level);
int BoltChk_Bearing_Resistance(Bolted_Connection_Record *r, FILE *list, int level, int plate);
int BoltChk_Tension_Resistance(Bolted_Connection_Record *r, FILE *list, int level);
int BoltChk_Punching_Resistance(Bolted_Connection_Record *r, FILE *list, int level);
int BoltChk_Slip_Resistance_Sls(Bolted_Connection_Record *r, FILE *list, int level);
int BoltChk_Slip_Resistance_Uls(Bolted_Connection_Record *r, FILE *list, int level);

// The slip-surface classes 0..4: "A" 0.5, "B" 0.4, "C" 0.3, "D" 0.2 and "C" 0.35. A class below 0
// counts as A, one above 4 as D (the smallest coefficient); the letter and the coefficient of a
// class are those the slip checks compute with.
int BoltChk_Slip_Class_Used(int slip_class);
const char *BoltChk_Slip_Class_Letter(int slip_class);
double BoltChk_Friction(int slip_class);

// Block tearing of a bolt group and the tension resistance of an angle connected by one leg (N).
double BoltChk_Block_Tearing(int centric, double t, double l_nt, double l_nv, double l_gv, double fy, double fu,
                             double gamma_M0, double gamma_M2, FILE *list, int level);
double BoltChk_Angle_One_Leg(int n, double e1, double p1, double e2, double d0, double t, double A_net_L,
                             double fy, double fu, double gamma_M2, int block_tearing, FILE *list, int level);

// Thread engagement and strengths of a bolt screwed into the plate; 1 when the check fails.
int BoltChk_Check_Tapped_Hole(const Plate_Record *plate, const Bolted_Connection_Record *r, FILE *list,
                              int level);

// Pin formulas; plate 2 selects eye bar 2, anything else eye bar 1. Each stores its value and
// returns 1 when it is below -0.001 (or the safety-factor link is unset); a fastener that is not a
// pin returns 0 and stores nothing.
int BoltChk_Pin_Bearing_Stress_Limit(Bolted_Connection_Record *r, FILE *list, int level, int plate);
int BoltChk_Pin_Contact_Stress(Bolted_Connection_Record *r, FILE *list, int level, int plate);
int BoltChk_Pin_Bearing_Sls(Bolted_Connection_Record *r, FILE *list, int level, int plate);
// Bending moment (N·m) and shear force (N) of the pin at ULS or, with sls, at SLS, into the outputs
// given. Returns 1 when the lever arm (t1 + 4Δt + 2t2)/8 is negative: the moment is then 0.
int BoltChk_Pin_Moment(const Bolted_Connection_Record *r, int arrangement, int sls, double *moment, double *shear,
                       FILE *list, int level);
// The force of one shear plane of the pin, F_b,Ed = F/2 (N).
double BoltChk_Pin_Shear_Share(const Bolted_Connection_Record *r, int sls, FILE *list, int level);

// Pin connection: eye-bar geometry, shear, bearing, bending, tension and shear with bending. The
// situation cell is -1 at the start and 0 once a utilisation raised U_max.
void BoltChk_Check_Fasteners(Bolted_Connection_Record *r, int *situation, FILE *list, int level);

// The whole connection check; 0 when no error occurred, 1 when the result flags hold bit 0x1.
int BoltChk_Check_Connection(Bolted_Connection_Record *r, FILE *list, int level);

// The input protocol of the connection in the output list (nothing without a record or a list);
// the level is handed to the fastener and plate printers.
void BoltChk_Print_Input(const Bolted_Connection_Record *r, FILE *list, int level);

// Fastener groups: resistances of the members in N, each array of n values. The slip group sums
// the slip resistances; the group resistance gives the shear resistance by plastic redistribution
// (allowed by `plastic` and kept only when no member's bearing exceeds its shear resistance) or
// elastic distribution, and the tension resistance when F_t_Rd is given. The spare arguments have
// no effect. Both write their derivation when a list is given.
void BoltChk_Group_Slip_Resistance(int n, const double *F_s_Rd, FILE *list, int level);
void BoltChk_Group_Resistance(int n, double spare, const double *F_v_Rd, const double *F_b_Rd, const double *F_t_Rd,
                              int plastic, double spare2, FILE *list, int level);
