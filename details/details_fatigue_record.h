// The fatigue sub-record of the detail checks: design concept, consequence class, gamma_Mf and the
// damage equivalence factors, how categories and evaluated points are chosen, and up to 50 notch
// rows; its defaults, the result reset and its lines in the detail record file.
#pragma once

#include <cstdio>

enum { DETAILS_NOTCH_ROWS = 50, DETAILS_NOTCH_REFERENCE = 56 };

// Kinds of notch point (`Details_Notch_Row::kind`): what the point belongs to.
enum {
    DETAILS_NOTCH_FREE = -1,
    DETAILS_NOTCH_GIRDER = 0,
    DETAILS_NOTCH_TRANSVERSE = 1,    // transverse stiffener
    DETAILS_NOTCH_LONGITUDINAL = 2,  // longitudinal stiffener
    DETAILS_NOTCH_CRANE = 3,         // crane rail
    DETAILS_NOTCH_PLATE = 4,         // end plate and its bolt rows
};

struct Details_Notch_Row {
    int active;                // 1: evaluated and printed
    double delta_sigma_x_rd;   // allowed ranges at 2e6 cycles (N/mm²)
    double delta_sigma_z_rd;
    double delta_tau_rd;
    double utilisation;        // result of the last check (not stored)
    int kind;                  // a DETAILS_NOTCH_ kind
    int flags;
    double y_f, z_f;           // position in the section (mm)
    char reference[DETAILS_NOTCH_REFERENCE];
};

struct Details_Fatigue_Record {
    int design_concept;        // 0 damage tolerant, 1 safe life
    int consequence;           // 0 low, 1 high
    int gamma_from_annex;
    double gamma_mf;
    int lambda_from_class;
    double lambda_sigma;
    double lambda_tau;
    double lambda_sigma_plus;
    double lambda_tau_plus;
    int categories_by_table;
    int auto_select;
    int side;                  // 0 whole section, 1 without y_f > 0, 2 without y_f < 0
    int row_count;             // 0..50
    Details_Notch_Row rows[DETAILS_NOTCH_ROWS];
    int mean_stress;
    int range_limit;
    double max_utilisation;    // result of the last check (not stored)
    int governing_point;       // 1-based, -1 none (not stored)
    // The largest stress range the last check measured at a notch point it evaluated (the spread of
    // a stress over the load cases, or a local stress), N/mm², before any reduction; below 0 when it
    // measured none (not stored). At most Details_Fatigue_Range_Present no range arises: there is
    // nothing to verify.
    double largest_range;
};

// A stress range counts as present above this, in N/mm² (the stored unit's 0.001).
inline constexpr double Details_Fatigue_Range_Present = 0.001;

struct Details_Record;

// gamma_Mf of the active annex for a design concept (0 damage tolerant, 1 safe life) and a
// consequence (0 low, 1 high); values outside 0 and 1 count as the nearer of the two.
double Details_Get_Gamma_Mf(int design_concept, int consequence);
void Details_Init_Fatigue(Details_Fatigue_Record *f);
void Details_Init_Notch_Row(Details_Notch_Row *row);
void Details_Reset_Fatigue_Result(Details_Record *d);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Details_Write_Fatigue(FILE *file, const Details_Fatigue_Record *f);
// version: that of the detail record file. 0 read, 1 on a short read or more than 50 rows.
int Details_Read_Fatigue(FILE *file, Details_Fatigue_Record *f, int version);
