// The bracket record of one position (checks, safety factors, steel, column, two bracket sides,
// fatigue settings, load lists, print control, results) with its initial values and defaults,
// the values derived from the input, the copy of a side and the section-type check.
#pragma once

#include <cstdio>

#include "fastener.h"
#include "mat_record.h"
#include "oliprops.h"
#include "plate_record.h"
#include "profile_record.h"
#include "safety.h"
#include "weld_record.h"

struct Konsole_Load_Case;
struct Konsole_Web_Panel;
struct Konsole_Results_Page;

enum { KONSOLE_MAX_SPACINGS = 20, KONSOLE_MAX_ROWS = KONSOLE_MAX_SPACINGS + 1 };
// Sides switch.
enum { KONSOLE_SIDES_RIGHT = 0, KONSOLE_SIDES_LEFT = 1, KONSOLE_SIDES_BOTH = 2 };
// Connection type of a side.
enum { KONSOLE_WELDED = 0, KONSOLE_BOLTED = 1 };

// One bracket side (index 0 right, 1 left).
struct Konsole_Side_Record {
    Profile_Record bracket;        // bracket section
    double L_k;                    // bracket length, also the haunch length
    double alpha_b;                // bracket angle, degrees
    double alpha_v;                // haunch angle, degrees
    double t_w_v, b_f_v, t_f_v;    // haunch web thickness, flange width, flange thickness
    double a_v;                    // haunch weld throat (welded haunch)
    double r_v;                    // haunch root radius (rolled haunch)
    int rolled_haunch;             // 1 "gewalztes Voutenprofil"
    int stiffener_switch;          // bracket web stiffeners at the connection
    Plate_Record stiffener;
    double c;                      // stiffener cut-out
    double a_st_f, a_st_w;         // stiffener welds at the flange and at the web
    int inclined;                  // derived by the data check
    int haunched;                  // derived by the data check
    int stiffener_full_height;     // derived by the data check
    double beta;                   // derived: effective angle
    Profile_Record conn_section;   // derived: the bracket section at the column face
    int conn_type;                 // KONSOLE_WELDED, KONSOLE_BOLTED
    Weld_Record weld_top;          // "Konsolflansch oben"
    Weld_Record weld_web;          // "Konsolsteg"
    Weld_Record weld_bottom;       // "Konsolflansch unten"
    double contact_share;          // fraction carried by contact (the page shows per cent)
    Fastener_Record bolt;          // end-plate bolts
    int shear_plane;               // 1 thread in the shear plane, 0 shank
    int slip_class;                // 0..3 classes A..D, negative none
    double Fp_C;                   // design preload of one bolt, N (set by the data check)
    int packing_switch;            // "Futterblech (Flanschverstärkung)"
    Plate_Record packing;
    Plate_Record end_plate;
    double h_p_o, h_p_u;           // end-plate overhangs above and below
    double e_2, e_o;               // bolt edge distance, end-row distance to the upper edge
    int rows;                      // bolt-row count n (two bolts per row)
    double spacing[KONSOLE_MAX_SPACINGS]; // spacings between adjacent rows from the top; n - 1 used
    int rib_switch;                // "Dreieckrippe (unten)"
    Plate_Record rib;
    double a_R;                    // rib weld throat
    double a;                      // load distance from the end plate or the column
    double h;                      // load distance from the bracket
    int carrier_switch;            // load from a crossing load-carrier beam
    Profile_Record carrier;        // load carrier section
    int ribs_included;             // "einschl. Rippen"
    double s_s;                    // load-spreading length
    double lambda_sigma, lambda_tau; // damage equivalence factors
};

// The part of the record that the data check, the page state and the connection model take as
// one unit: column, both sides and the fatigue settings.
struct Konsole_Data_Block {
    int sides;                     // KONSOLE_SIDES_*
    double v;                      // top-edge offset right minus left
    Profile_Record column;
    int web_plate_count;           // 0, 1 or 2
    Plate_Record web_plate;
    double a_s;                    // web-plate weld throat
    int stiffener_switch;          // column web stiffeners ("Stegsteifen")
    int stiffeners_all_flanges;    // "Stegsteifen in Höhe aller Flansche"
    Plate_Record stiffener;
    double c_st;                   // stiffener cut-out
    double a_st_f, a_st_w;         // stiffener welds at the column flange and web
    int stiffener_full_height;     // derived by the data check
    int web_plate_width_flag;      // derived by the data check
    double derived[4];             // four lengths derived by the data check
    Konsole_Side_Record side[2];
    int end_plate_mode;            // 0, 1 or 2; 1 after every read
    int contact_weld_flag;         // contact share also at compression-stiffener welds
    int web_plate_weld_flag;       // a_s 0: no check, else full penetration
    int fatigue_concept;           // 0 "Schadenstoleranz", 1 "Versagen ohne Vorankündigung"
    int consequence_class;         // 0 "niedrig", 1 "hoch"
    int gamma_Mf_from_annex;
    double gamma_Mf;
    int mean_stress;               // "Mittelspannungseinfluss bei Druckspannungen berücksichtigen"
    int uniform_steel_copy;        // derived, for the pages
    int load_form_copy;            // derived, for the pages
};

// What one ULS load case gives for one side: the utilisations of its checks (below -0.001 marks a
// check that failed to compute) and the design values its load introduction took.
struct Konsole_Side_Result {
    // the connection to the column
    double u_j;             // U_j, the largest utilisation of the connection
    double u_j_column;      // U_j,c, the column's cross-section
    double u_j_bracket;     // U_j,b, the bracket's cross-section
    double u_j_bending;     // U_j,sigma, bending and web bearing
    double u_j_shear;       // U_j,tau, shear and transverse buckling (with the column web panel)
    double u_j_welds;       // U_j,w, welds and interaction
    double u_j_stiffeners;  // U_j,r, stiffeners and ribs
    double u_j_computed;    // the largest utilisation the connection's checks computed in the case,
                            // also where the case is not verified (u_j below 0)
    // the load introduction into the bracket
    double u_l;              // U_l, the largest utilisation of the load introduction
    double u_l_web_root;     // U_l,sigma, stresses at the web root
    double u_l_buckling;     // U_l,b, buckling under the transverse load
    double u_l_interaction;  // U_l,i, interaction
    double u_l_ribs;         // U_l,r, ribs
    // the design values of the load introduction, N and N·mm
    double F_z;          // F_z,Ed, the point load of a load carrier (below 0 lifting)
    double N, M_y, V_z;  // N_Ed, M_Ed, V_Ed in the cross-section
};

// One row per ULS load case: each side's results (0 right, 1 left) and the case's maxima over both.
struct Konsole_Result_Row {
    Konsole_Side_Result side[2];
    double u_j;  // the larger U_j
    double u_l;  // the larger U_l
    double u;    // the governing utilisation of the case
};

// The checks of a side whose outcome the record keeps (Konsole_Record::outcome).
enum {
    KONSOLE_CHECK_CONNECTION = 0,       // "Anschluss an die Stütze (GZT)"
    KONSOLE_CHECK_INTRODUCTION = 1,     // "Lasteinleitung in die Konsole (GZT)"
    KONSOLE_CHECK_FATIGUE_JOINT = 2,    // "Ermüdung der Verbindung Konsole-Stütze (GZE)"
    KONSOLE_CHECK_FATIGUE_PROFILE = 3,  // "Ermüdung des Konsolprofils (GZE)"
    KONSOLE_CHECKS = 4
};

// What became of one check of a side in the last calculation.
enum {
    KONSOLE_OUTCOME_NONE = 0,        // not asked for: switched off, side absent or no case loads it
    KONSOLE_OUTCOME_COMPUTED = 1,    // computed: u is its largest utilisation
    KONSOLE_OUTCOME_NOT_NEEDED = 2,  // measured its load and found it at most the threshold below which
                                     // a value counts as absent: nothing to verify (load, threshold)
    KONSOLE_OUTCOME_NOT_DONE = 3,    // could not be carried out: why says why
    KONSOLE_OUTCOME_REFUSED = 4,     // a rule of the standard refuses the design: why names it
};

struct Konsole_Check_Outcome {
    int state;      // KONSOLE_OUTCOME_*
    double u;       // computed: the largest utilisation; not carried out or refused: the largest the
                    // check computed before it stopped (0 none)
    double load;    // not needed: the load it measured (the unit of threshold), at most threshold
    double threshold;  // not needed: the value at or below which that load counts as absent
    char unit[16];     // not needed: the unit of load and threshold (code page 850)
    char why[200];     // not carried out or refused: the reason in words (code page 850); not needed:
                       // what it measured with its value and the threshold ("max Δσ, Δτ = 0.0000 ≤
                       // 0.001 N/mm²")
    int unaccounted;  // lines of its chapter marked red as failing that its outcome did not stand
                      // for (it passed, or was not needed), which made it "not carried out"
};

// What the data check found in one side's input, as the calculation keeps it: what the check
// refuses, what it asks to look at without refusing it, where the method's validity is not
// ensured, and the detailing rules of EN 1993-1-8 that the input or the side's checks find broken,
// each with the rule and its values.
enum {
    KONSOLE_FINDING_ERROR = 1,     // the input is refused: the side is not computed
    KONSOLE_FINDING_CHECK = 2,     // a value to look at that the check does not refuse: a reservation
    KONSOLE_FINDING_VALIDITY = 3,  // the method's validity is not ensured for the geometry: a reservation
    KONSOLE_FINDING_EC3_RULE = 4,  // a detailing rule of EN 1993-1-8 not kept ("EC 3-Bedingung"): a reservation
};

struct Konsole_Finding {
    int side;        // 0 right, 1 left
    int kind;        // KONSOLE_FINDING_*
    char text[240];  // the rule with its values, in plain words (code page 850)
};

enum { KONSOLE_MAX_FINDINGS = 32 };

// The findings of both sides: the data check's (Konsole_Check_Input, once per calculation) and
// the detailing rules the side's checks find broken during the calculation (Konsole_Rule_Findings).
struct Konsole_Findings {
    Konsole_Finding found[KONSOLE_MAX_FINDINGS];
    int count;
    int refused[2];  // the data check refuses side k's input: the side is not computed
    int rules[2];    // side k breaks a detailing rule of EN 1993-1-8 (each in found, as many as fit)
};

struct Konsole_Record {
    Safety_Factor_Set safety;
    int uniform_steel_switch;      // "einheitliche Stahlsorte"
    Material_Record steel;         // the uniform steel
    int conn_check;                // "Träger-Stützenanschluss"
    int section_check;             // "Querschnittstragfähigkeit"
    int section_method;            // 1 elastic-plastic, 0 elastic-elastic
    int weld_check;                // "Schweißnähte"
    int weld_method;               // 0 directional, 1 simplified
    int intro_check;               // "Lasteinleitung in die Konsole"
    int fatigue_check;             // "Ermüdung der Verbindung / des Profils"
    int separate_window;           // "Bildschirmgrafik im separaten Fenster anzeigen"
    Konsole_Data_Block data;
    int uls_count;
    int node_forces_given;
    int unhaunched_axis;
    Konsole_Load_Case *uls_cases;
    int fatigue_count;
    Konsole_Load_Case *fatigue_cases;
    Oliprops_Record print;         // print control ("Ausdrucksteuerung"), remarks owned
    int result_count;
    Konsole_Result_Row *result_rows;
    double conn_max[2], intro_max[2], fatigue_max[2], side_max[2], fatigue_conn[2], fatigue_profile[2];
    double total_governing;
    int conn_error[2], intro_error[2], fatigue_error[2];
    int total_error;
    // What a side's calculation leaves open although its checks pass: KONSOLE_RESERVATION_* bits,
    // for every load case of the side; the final result names them beside its verdict.
    int reservations[2];
    // What became of each check of each side in the last calculation; the result table, the
    // final result and the results page read it.
    Konsole_Check_Outcome outcome[2][KONSOLE_CHECKS];
    // What the data check of the last calculation found in each side's input; the reservations,
    // the final result, the results page and the calculation's message box read it.
    Konsole_Findings findings;
    // What the sides' connection checks of the last calculation kept for the column web panel of a
    // two-sided bracket (konsole_web_panel.h), owned; null before one kept anything.
    Konsole_Web_Panel *web_panel;
    // What the results page found in the lists of the last calculation's failing load cases
    // (konsole_results_page.h), owned; null before it looked.
    Konsole_Results_Page *results_page;
    // Which load of the page state this record's is (the page state's count of loads when it was
    // loaded from this record); 0: never loaded.
    unsigned long long page_state_load;
};

// Drops what the sides kept for the column web panel: a new calculation starts without it, and a
// record freed or set up anew holds none.
void Konsole_Release_Web_Panel(Konsole_Record *r);
// Drops what the results page found in the lists: a new calculation starts without it, and a
// record freed or set up anew holds none.
void Konsole_Release_Results_Page(Konsole_Record *r);

// Sets what became of check c of side k. A later outcome of the same check replaces an earlier one
// only when it is worse: not carried out or refused before computed, computed before not needed.
// "Not needed" is no state this sets (Konsole_Set_Not_Needed, with the load measured, does): asked
// for it, the check is taken as not carried out.
void Konsole_Set_Outcome(Konsole_Record *r, int k, int c, int state, double u, const char *why);
// Check c of side k measured its load (what: the quantities, as the list names them; unit: the unit
// of load and threshold, code page 850) and found nothing to verify: not needed, keeping the load and
// the threshold, where the load is at most the threshold; why then says both. A load above it (or
// one not measured, not finite or below 0) leaves the check not carried out: a check with a load to
// verify that did not compute vouches for nothing.
void Konsole_Set_Not_Needed(Konsole_Record *r, int k, int c, double load, double threshold, const char *what,
                            const char *unit);

// intro_error of a side with a load case lifting the bracket (F < 0): its load introduction (the web
// root in transverse tension, the ribs and their welds) is not checked, and the side cannot pass.
enum { KONSOLE_INTRO_UPLIFT = 2 };

// Bits of Konsole_Record::reservations.
enum {
    KONSOLE_RESERVATION_NOTES = 1,      // the connection's notes: its total resistance possibly not ensured
    KONSOLE_RESERVATION_EC3_RULES = 2,  // a detailing rule of EN 1993-1-8 not kept ("EC 3-Bedingung !!")
    KONSOLE_RESERVATION_INPUT = 4,      // the data check marks a distance to check that it does not refuse
    KONSOLE_RESERVATION_VALIDITY = 8,   // the connection's method is not ensured to be valid for the design
    KONSOLE_RESERVATION_ANNEX = 16,     // the annex named could not be read: its recommended values hold
    // assumptions the list states that no check tests (Konsole_Assumption_Reservation words them)
    KONSOLE_RESERVATION_RIGID_RIBS = 32,     // the load ribs a rigid support of the web that does not buckle
    KONSOLE_RESERVATION_VARYING_BOLTS = 64,  // non-preloaded bolts of an end plate under varying tension
    KONSOLE_RESERVATION_FATIGUE_RIB = 128,   // the triangular rib left out of the fatigue check
    KONSOLE_RESERVATION_LTB_AXIAL = 256,     // a compressive H beside lateral-torsional buckling (6.3.3)
};

void Konsole_Init_Record(Konsole_Record *r);
void Konsole_Init_Data_Block(Konsole_Data_Block *d);
void Konsole_Default_Data_Block(Konsole_Data_Block *d);
void Konsole_Defaults_New(Konsole_Record *r);
void Konsole_Defaults_After_Read_Error(Konsole_Record *r);
void Konsole_Derive_Values(Konsole_Record *r);
// The part of the derived values that follows the active annex: the parts' materials (the uniform
// steel in every part, each grade's weld correlation factor); run again once the input's annex is
// active, since the record is read before its annex block.
void Konsole_Derive_Materials(Konsole_Record *r);
int Konsole_Derive_And_Check(Konsole_Record *r);
void Konsole_Copy_Side(const Konsole_Side_Record *source, Konsole_Side_Record *target);
// Side k switched to a bolted end plate that was never given gets one its data check accepts:
// the bolt of the fastener defaults (when none was chosen), a 20 mm plate flush with the
// bracket's flanges and as wide as they are or as the bolts need, the two bolts of a row apart
// by at least 2.4 d0 and with their washers clear of the column's web root and the bracket's web
// weld, e_2 at least 1.5 d0, and two rows between the flanges clear of their welds (one row in
// the middle of a section too low for two). A side whose end plate was given keeps it.
void Konsole_Start_Bolted_Side(Konsole_Data_Block *d, int k);
// The spacing that a second row below a first one with no spacing given (a side read or started
// with one row) starts at when the row count is raised: the least spacing 2.2 d0 of the side's
// bolts, rounded up to whole 5 mm (85 mm, the new component's spacing, for a bolt not given).
double Konsole_New_Row_Spacing(const Konsole_Side_Record *s);
// allowed: type codes ending with a negative code. 1 when the section's type is not allowed.
int Konsole_Check_Profile_Type(Profile_Record *section, const int *allowed, FILE *list, int box, char *label);
void Konsole_Clear_Column(Konsole_Data_Block *d);
void Konsole_Clear_Side_Bracket(Konsole_Side_Record *s);
void Konsole_Check_Side_If_Given(Konsole_Data_Block *d, Konsole_Side_Record *s);
void Konsole_Init_Data_Block_If_Given(Konsole_Data_Block *d);
void Konsole_Copy_Data_Block(const Konsole_Data_Block *source, Konsole_Data_Block *target);
// Whether side k (0 right, 1 left) is one the sides switch selects.
inline bool Konsole_Side_Present(const Konsole_Data_Block &d, int k) {
    return d.sides == KONSOLE_SIDES_BOTH || (k == 0 ? d.sides == KONSOLE_SIDES_RIGHT : d.sides == KONSOLE_SIDES_LEFT);
}
