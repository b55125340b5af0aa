// The detail-check record: the girder with its stiffeners, material and partial factors, the
// program-kind switches that select the checks, the crane, web-bearing, buckling and fatigue
// sub-records, the load settings and the two load lists, the end-plate group of the fatigue check,
// print control and the results of the last run; its initialisers and its file record.
#pragma once

#include <cstdio>

#include "details_buckling_record.h"
#include "details_crane.h"
#include "details_fatigue_record.h"
#include "details_loads.h"
#include "details_web_bearing.h"
#include "fastener.h"
#include "mat_record.h"
#include "oliprops.h"
#include "plate_record.h"
#include "profile_record.h"
#include "safety.h"

enum { DETAILS_MAX_SPACINGS = 20, DETAILS_STIFFENER_GROUPS = 3 };
enum { DETAILS_FATIGUE_NOTE = 320 };  // bytes of the caller's line under the notch table
// Version of the record file.
enum { DETAILS_FILE_VERSION = 22 };

// One group of equal longitudinal stiffeners: 0 on the web, 1 upper flange, 2 lower flange.
struct Details_Stiffener_Group {
    int count;
    Profile_Record profile;
    double first_distance;
    double spacing;
    double weld_throat;
    int side;                          // 0 right, 1 left, 2 both
};

struct Details_Record {
    Safety_Factor_Set safety;
    Material_Record material;
    int results_file;                  // the plate-buckling program writes its results file
    int crane;                         // the single load is a crane wheel load
    Details_Crane_Record crane_runway;
    int panel_only;                    // plate buckling of the web alone
    Profile_Record girder;
    int long_stiffeners;
    Details_Stiffener_Group stiffener_groups[DETAILS_STIFFENER_GROUPS];
    int transverse_stiffeners;         // load-introduction ribs or panel boundaries present
    Profile_Record transverse_profile; // for the load introduction h: rib width, t_w: thickness, b_o: length
    double c_st_q, a_st_qw, a_st_qf;   // rib cut-out and its welds to the web and the flange
    double panel_length;               // spacing of the transverse stiffeners
    int all_forces;                    // all six forces count (reduced-stress method only)
    int load_introduction;             // program-kind switch: load-introduction checks
    int web_shear_elsewhere;           // the web's shear buckling is checked in another chapter (the
                                       // bracket's joint check) where h_w/t_w exceeds 72 eps/eta
    Details_Web_Bearing_Record web_bearing;
    int plate_buckling;                // program-kind switch: plate-buckling checks
    Details_Buckling_Record buckling;
    int fatigue;                       // program-kind switch: fatigue check
    Details_Fatigue_Record fatigue_data;
    Details_Load_Settings load_settings;
    int end_plate_connection;          // the end-plate group below is in use
    int run_checks;                    // 0: a run with a list writes only its heading part
    Plate_Record end_plate;
    int bolted;                        // 1 bolted end plate, 0 welded
    Fastener_Record bolt;
    int thread_in_shear_plane;
    double overhang_top, overhang_bottom;
    double e_2, e_1, e_1_bottom;
    int bolt_rows;
    double row_spacings[DETAILS_MAX_SPACINGS]; // n - 1 used
    int spacing_rule;
    double a_w1, a_w2, a_w3;           // weld throats at the upper flange, the lower flange, the web
    int rib;                           // triangular rib
    Plate_Record rib_plate;
    double rib_weld;
    int list1_count;
    int unstiffened_forces;            // 1: the forces refer to the section without its stiffeners
    Details_Load_Item *list1;          // SLS load introduction, fatigue, panel forces
    int list2_count;
    Details_Load_Item *list2;          // ULS cases of the load introduction
    Details_Result_Row *results1;      // one row per item of list 1 (each run)
    Details_Result_Row *results2;      // one row per item of list 2 (each run)
    double max_utilisation;            // below -0.001 marks an error
    int governing_case;                // from 1; -1 none
    int governing_precondition_case;
    int error;
    Oliprops_Record print_control;     // remarks owned
    int reserved;
    // A line of the calling program under the fatigue notch table (code page 850, empty: none), for
    // what it changed in the record before the run; never stored.
    char fatigue_note[DETAILS_FATIGUE_NOTE];
};

// The crane-runway program (component 145): selects checks like plate buckling and fatigue
// together; program state, set with the other kinds by Details_Init_Checks, never stored.
extern int Details_Crane_Program;

// The check part: program kinds from the component number, stiffeners, girder, sub-records,
// end-plate group and the load lists (Details_Reset_Loads with 0). 0.
int Details_Init_Checks(Details_Record *d);
// The whole record: partial factors of the active annex, material, check part, results and print
// control. The load lists, result arrays and remarks stay owned by the record.
void Details_Init_Record(Details_Record *d);
// As Details_Init_Record, then result level 1, drawing scale 5, the default steel and the
// example data of the program kind.
void Details_Default_Record(Details_Record *d);
// An example of the program kind (plate buckling, fatigue, load introduction).
void Details_Example_Data(Details_Record *d);
// The record file, version 22: runs the data check first. 0 written, 1 at the first failed write.
[[nodiscard]] int Details_Write_Record(FILE *file, Details_Record *d);
// 0 read (also a negative version: the example data), 1 on a read error or a refused version;
// the record then holds its initial values and what was read so far.
int Details_Read_Record(FILE *file, Details_Record *d);
// Frees the load lists, result arrays and remarks (end of the run).
void Details_Release_Record(Details_Record *d);

// The data check of the record (0 valid, non-zero refused), and the notch points of the fatigue
// check that it prepares.
int Details_Check_Data(Details_Record *d, FILE *list, int level, int box);
// 0 prepared, 1 failed, DETAILS_FATIGUE_TOO_MANY_POINTS when the geometry needs more notch points
// than the 50 rows hold (the first 50 are kept).
enum { DETAILS_FATIGUE_TOO_MANY_POINTS = 2 };
int Details_Prepare_Fatigue(Details_Record *d);

// Runs the checks the program-kind switches select and writes their report when a list is given.
// flag: 0 no load case, -k load case k, k the governing load case k. Leaves max_utilisation,
// governing_case, governing_precondition_case, error and the result rows in the record.
void Details_Run_Checks(Details_Record *d, FILE *list, int flag);
