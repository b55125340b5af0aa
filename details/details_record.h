// The detail-check record: the girder with its stiffeners, material and partial factors, the
// switches that select the load-introduction and fatigue checks, the web-bearing, end-plate and
// fatigue groups, the load settings and the two load lists, print control and the run's results.
#pragma once

#include <cstdio>

#include "fastener.h"
#include "mat_record.h"
#include "oliprops.h"
#include "plate_record.h"
#include "profile_record.h"
#include "safety.h"

enum { DETAILS_LOAD_NAME = 48, DETAILS_LOAD_FORCES = 6, DETAILS_MAX_SPACINGS = 20 };
// Forces of a load item: the in-plane forces first.
enum { DLI_N = 0, DLI_V_Z = 1, DLI_M_Y = 2, DLI_V_Y = 3, DLI_M_Z = 4, DLI_M_X = 5 };
// How the load comes into the girder.
enum { DETAILS_LOAD_FROM_CARRIER = 0, DETAILS_LOAD_OVER_LENGTH = 3 };

// One load case of the detail checks: a name and six forces (N and Nmm).
struct Details_Load_Item {
    char name[DETAILS_LOAD_NAME];
    double f[DETAILS_LOAD_FORCES];
};

// Switches and results of the checks at a load introduction into the web.
struct Details_Web_Bearing_Record {
    int sls_check;             // serviceability check
    int uls_check;             // web bearing in the ultimate limit state
    int point_load_check;      // web under the point load (the web-bearing option)
    int introduction_kind;     // DETAILS_LOAD_FROM_CARRIER .. DETAILS_LOAD_OVER_LENGTH
    Profile_Record load_carrier;
    double t_p_or_b_eff;
    double a_w;
    int position;              // 2: at the girder end, at the distance c
    double c;                  // distance of the load from the girder end (the end of the haunch)
    int ribs_carry_load;
    double u_sls, u_uls, u_point_load, u_ribs, u_interaction, u_max; // results of the last run
    int full_height_rib;
};

// Fatigue settings.
struct Details_Fatigue_Record {
    int design_concept;        // 0 damage tolerant, 1 safe life
    int consequence_class;     // 0 low, 1 high
    int gamma_Mf_from_annex;
    double gamma_Mf;
    int lambda_from_class;
    double lambda_sigma[2];
    double lambda_tau[2];
    int mean_stress;
    int settings[4];
    double u_max;              // result of the last run
};

// Single-load settings.
struct Details_Load_Settings {
    int lower_flange;
    double F_z_sls;            // vertical load in the serviceability state, also of fatigue (N)
    double H_sls;
    double F_z_uls;            // vertical load in the ultimate limit state (N)
    double H_uls;
    double s_s;                // length of load introduction (mm)
};

struct Details_Record {
    Safety_Factor_Set safety;
    Material_Record material;
    int results_file;
    int crane;
    Profile_Record girder;
    int transverse_stiffeners;         // load-introduction ribs present
    Profile_Record transverse_profile; // h: rib width, t_w: thickness, b_o: length
    double c_st_q, a_st_qw, a_st_qf;   // rib cut-out and its welds to the web and the flange
    int load_introduction;             // program-kind switch: load-introduction checks
    Details_Web_Bearing_Record web_bearing;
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
    Details_Load_Item *list1;          // fatigue cases
    int list2_count;
    Details_Load_Item *list2;          // ULS cases of the load introduction
    double max_utilisation;            // below -0.001 marks an error
    int governing_case;
    int error;
    Oliprops_Record print_control;     // remarks owned
};

// Initialises the record for a check: partial factors of the active annex, material, checks off,
// print control and the load lists (kept allocated across calls).
void Details_Init_Record(Details_Record *d);
// 0 when the data are usable.
int Details_Check_Data(Details_Record *d, FILE *list, int level, int box);
// Reallocates load list 2 with n items named " " (n may be 0).
void Details_Alloc_Load_List2(Details_Record *d, int n);
// Clears the load settings and reallocates load list 1 (at least 1 item, at least 2 for fatigue).
int Details_Reset_Loads(Details_Record *d, int n);
// Runs the switched-on checks: case 0 all cases, -(i+1) case i held in item 0 of list 2, k > 0 the
// full report of case k. Leaves max_utilisation and error.
int Details_Run_Checks(Details_Record *d, FILE *list, int load_case);
// 0 written, else non-zero.
int Details_Write_Record(FILE *file, Details_Record *d);
// Releases the load lists and the remarks text (end of the run).
void Details_Release_Record(Details_Record *d);
