// The hooks of the bracket program core that the detail checks call: two at fixed points of the
// data check and the input protocol, and the initialisation and the two evaluation hooks of a
// transverse-load buckling engine, with the record they are handed. This program links no such
// engine: the evaluation hooks answer that none is there unless one was put in place.
#pragma once

#include <cstdio>

#include "profile_record.h"

enum { DETAILS_HOOK_POSITIONS = 200, DETAILS_HOOK_RESULTS = 6 };
// What an evaluation hook returns when no buckling engine is in place.
enum { DETAILS_HOOK_NO_ENGINE = -2 };

// One group of longitudinal stiffeners as the engine takes it (web, upper flange, lower flange).
struct Details_Buckling_Hook_Group {
    int count;
    Profile_Record profile;                       // built
    double positions[DETAILS_HOOK_POSITIONS];     // first below the upper flange, then the spacings
    int sub_panels[DETAILS_HOOK_POSITIONS + 1];   // 1 .. count + 1
    int orthotropic;                              // not for a group of exactly two stiffeners
    int side;
    double alpha_cr;                              // with alpha_cr values given
};

// Everything the buckling engine needs of one load case or stress case, built on the caller's stack
// and cleared before the hooks run; the engine writes the results at the end.
struct Details_Buckling_Hook_Record {
    Profile_Record girder;                        // built
    double panel_length;
    int support_stiffener;
    double shear_lag_length;                      // 0 without bending or without shear lag
    int position_kind;
    double edge_distance;                         // only at the girder end
    // forces as the engine counts them: -N, -M_y, |V_z|; with all forces (method 2) also
    // -M_z, |V_y|, M_x and the marker 1
    double N, M_y, V_z, M_z, V_y, M_x;
    int all_forces;
    int unstiffened_forces;
    double gamma_M0, gamma_M1;
    int group_count;
    Details_Buckling_Hook_Group groups[3];
    int tool_option;                              // with coefficients from the tool
    double alpha_cr;                              // without longitudinal stiffeners
    int transverse_stiffeners;
    Profile_Record transverse_profile;
    int iterations;                               // method 1: 10, or 0 without iteration
    int stability_check;
    int separate_effective_values;
    int coefficient_source;
    int combined_loading;
    int transverse_load;                          // F_z,Ed below counts
    double F_z_Ed, s_s;
    int lower_flange;
    double a_R;                                   // load on the upper flange only
    int stress_cases;
    double edge_stresses[4];                      // sigma_o, sigma_u, tau, sigma_z of the stress case
    // written by the evaluation: U_p, U_v, U_pvi, U_f, a further value, U_vfi
    double results[DETAILS_HOOK_RESULTS];
    double max_utilisation;
    int precondition_flags;
    int option_a, option_b;
    double flange_radius;
};

void Konsole_Stub_Details_Step1(void);
void Konsole_Stub_Details_Step2(void);
// Initialisation of the buckling engine.
void Konsole_Stub_Details_Step3(Details_Buckling_Hook_Record *hook);
// Effective cross-section method and reduced-stress method: 0 evaluated, non-zero failed,
// DETAILS_HOOK_NO_ENGINE without an engine (nothing filled).
int Konsole_Stub_Details_Check1(Details_Buckling_Hook_Record *hook, FILE *list, int level, int sketches, double scale,
                                int extra);
int Konsole_Stub_Details_Check2(Details_Buckling_Hook_Record *hook, FILE *list, int level, int extra);

// A buckling engine behind the three hooks (a test puts a recording one in place); null: none.
struct Konsole_Buckling_Engine {
    void (*init)(Details_Buckling_Hook_Record *hook);
    int (*check1)(Details_Buckling_Hook_Record *hook, FILE *list, int level, int sketches, double scale, int extra);
    int (*check2)(Details_Buckling_Hook_Record *hook, FILE *list, int level, int extra);
};
void Konsole_Set_Buckling_Engine(const Konsole_Buckling_Engine *engine);
