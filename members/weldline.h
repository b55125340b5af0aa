// Weld check on the line cross-section: the welds joining a member section to a plate, each a
// straight line of constant throat on one edge of the section outline, checked as one group. The
// record, the standard weld layouts of the section types, the check and the single-weld check, and
// the hooks through which the weld checks and the section sketch of higher layers are reached.
#pragma once

#include <cstdio>

#include "plate_record.h"
#include "profile_record.h"
#include "weld_data.h"

enum { WELDLINE_SLOTS = 20 };

struct WeldLine_Record {
    // input
    double gamma_M2;
    Plate_Record plate;          // the plate the welds join the member to (first plate of every weld)
    double theta;                // opening angle of the welds, degrees
    int weld_kind;               // WELD_FILLET, WELD_BUTT (slot and plug passed through)
    int full_penetration;        // butt weld welded through
    int not_full_length;         // fillet welds lose their end craters
    int no_end_faces;            // all-round layout: no welds on the plate ends
    Profile_Record section;      // the member section carrying the welds
    double a_w[WELDLINE_SLOTS];  // throat per slot, 0.1 or less: no weld
    double l_w[WELDLINE_SLOTS];  // length per slot, 0.1 or less: the full edge
    int weld_no[WELDLINE_SLOTS]; // number shown in the report and sketch, 0 none
    int butt_flag[WELDLINE_SLOTS];  // fully penetrated butt weld in this slot
    // options
    int all_round;
    int shear_mode;              // 0 conventional, 1 own stiffness of the lines, 2 split outer flanges
    int skip_min_length;
    int skip_throat_rules;
    int no_symmetry;
    double contact_share;        // share of compression by contact, at most 0.75
    int check_switch;            // < 0 section lines only, 0 stresses only, > 0 welds checked
    int directional;             // directional method, else the simplified one
    // design forces at the member centroid (N, Nmm)
    double N, M_y, M_z, V_y, V_z, M_x;
    // results
    double U_max;                // -1 when the check ended without a result
    double U_line[WELDLINE_SLOTS];
    double sigma_perp, tau_perp, tau_par;   // governing end point, stresses on the throat
    double sigma_1_Ed, f1w_d, sigma_2_Ed, f2w_d;
    double sigma_x, tau_y, tau_z;           // stresses of that point in the line section
    double F_w_Ed, F_w_Rd;                  // simplified method, N/m
    // section-line mode: extremes per slot
    double sigma_max[WELDLINE_SLOTS], sigma_min[WELDLINE_SLOTS];
    double tau_y_max[WELDLINE_SLOTS], tau_z_max[WELDLINE_SLOTS];
    // section-line mode: signed normal stress at the first and the last end point of each line
    // (top and bottom of a vertical line), 0 for a slot without a line
    double sigma_start[WELDLINE_SLOTS], sigma_end[WELDLINE_SLOTS];
};

// Clears every field (theta 90, plate and section cleared); returns 0.
int WeldLine_Init(WeldLine_Record *r);

// Clears both arrays and fills the weld numbers and full edge lengths of the section type's slots;
// returns the number of slot positions used, 0 without a lengths array, -1 for type 0 and types
// above 15.
int WeldLine_Default_Welds(const Profile_Record *section, double *lengths, int *numbers);
// Cuts the entered lengths of the section type's slots to the full edge length.
void WeldLine_Clip_Lengths(const Profile_Record *section, double *lengths);

// Checks the weld group of the record (see weldline_check.cpp): 0 when every check was carried
// out, non-zero when a weld check failed or the check ended without a result (U_max -1).
int WeldLine_Check(WeldLine_Record *r, FILE *list, int level, int print_details, int print_section,
                   int print_distribution);
// Checks one weld of throat a between a plate of the material with thickness t_1 and the record's
// plate; value is the weld length (directional method, the record's forces) or the resultant
// stress (simplified method). Raises U_max; 1 on an error or without a record.
int WeldLine_Check_As_Weld(WeldLine_Record *r, double a, double t_1, double value, const Material_Record *material,
                           FILE *list, int level);

// One weld check as the weld checks of the fasteners carry it out for this check: the weld, its two
// plates, the method and the loads going in, the results coming back.
struct WeldLine_Weld_Check {
    Weld_Record weld;
    Plate_Record plate1, plate2;
    double gamma_M2;
    int directional;             // directional method, else simplified
    int skip_rules;              // no throat and plate rules (the line check ran its own)
    int load_kind;               // 0 forces given, 2 stresses given
    double N, M_p, M_s, V_p, V_s;      // forces (N, N*m)
    double sigma_perp, tau_perp, tau_par, sigma_w;  // stresses given (N/mm2)
    // results
    double U;
    double sigma_1, f1w, sigma_2, f2w, F_w_Ed, F_w_Rd;
};

// The weld checks of the fasteners layer, registered by the program's wiring.
struct WeldLine_Weld_Services {
    // throat rules: (weld, t1, t2, arrangement, hollow, list, box, label, print level) -> 1 violated
    int (*throat_rules)(Weld_Record *, double, double, int, int, FILE *, int, const char *, int);
    // minimum length: (kind, full penetration, a, l_eff, list, label, print level) -> 1 too short
    int (*min_length)(int, int, double, double, FILE *, const char *, int);
    // weld check: (check, list, level, label) -> 1 when the check could not be carried out
    int (*check)(WeldLine_Weld_Check *, FILE *, int, const char *);
};
void WeldLine_Set_Weld_Services(const WeldLine_Weld_Services *services);
const WeldLine_Weld_Services *WeldLine_Get_Weld_Services(void);

// The section sketch of the sketches layer: draws the section as a graphic block with the outline
// in the palette slot and returns the drawing scale (mm per cm), 0 or less when nothing was drawn.
// Until one is registered the sketch draws nothing and returns 0.
using WeldLine_Section_Sketch_Fn = double (*)(const Profile_Record *section, int outline_slot, FILE *list);
// Sets the sketch (null: none); returns the one it replaces.
WeldLine_Section_Sketch_Fn WeldLine_Set_Section_Sketch(WeldLine_Section_Sketch_Fn sketch);
double WeldLine_Section_Sketch(const Profile_Record *section, int outline_slot, FILE *list);
