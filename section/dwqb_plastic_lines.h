// Plastic line records of the engine's section (part mode, after a computation): per line, and per
// sub-arc of an arc line, its area, centroid, warping value and its shares of unit shear forces
// and of the torsion, for the plastic evaluation of the general section model.
#pragma once

#include "dwqb.h"

struct DWQB_Plastic_Subs;

struct DWQB_Plastic_Line {
    int id;
    int kind;                         // the line's kind word
    double y, z;                      // centroid of the line's area (of its stretch for a sub-record)
    double direction;                 // chord angle (a sub-record: the direction at its middle)
    double share_vy_y, share_vz_y;    // y components of the line's share of a unit V_y and V_z
    double share_vy_z, share_vz_z;    // z components of the same
    double torsion_y, torsion_z;      // components of its share of the torsion
    double torsion_constant_share;    // its open torsion constant over the section's
    double cell_flow_y, cell_flow_z;  // circulating cell flow times the length, by components
    double area;
    double inv_area_1, inv_area_2;    // 1 / area twice (0 without area)
    double open_torsion;              // 4 / (t (2 area - t^2))
    double warping;                   // mean warping ordinate about the shear centre
    double mean_thickness;            // area / length
    double length;
    DWQB_Plastic_Subs *subs;          // sub-arcs of an arc line, or none
};
static_assert(sizeof(DWQB_Plastic_Line) == 168, "plastic line record is 168 bytes");

// A block of sub-records (one allocation: this head, the records behind it).
struct DWQB_Plastic_Subs {
    DWQB_Plastic_Line *records;
    int count, capacity;
};

// The sixteen sums of the head (sum[0] is sum 1), with d_y, d_z a record's centroid less the
// reference point: 1-4 shares of V_y, of V_z, torsion shares and cell flows in y; 5-8 the same in
// z; 9-11 the moments d_y x_z - d_z x_y of the V_y, V_z and torsion shares; 12-15 unused; 16 the
// torsion constant shares plus the moments of the cell flows.
enum { DWQB_PLASTIC_SUMS = 16 };

// One allocation: this head, the records behind it. Belongs to the caller.
struct DWQB_Plastic_Lines {
    DWQB_Plastic_Line *records;
    int count, capacity;
    int cell_count;
    double y_ref, z_ref;  // the shear centre
    double sum[DWQB_PLASTIC_SUMS];
};

// Fill data of the entry callback.
struct DWQB_Plastic_Fill {
    DWQB_Plastic_Line *records;
    int count, capacity;
};

// Builds the records of every line into *block (reused when it holds at least max(minimum, line
// count) records, else replaced). 1 on success (also without lines), 0 on failure; *block is
// null after a failed allocation.
int DWQB_Build_Plastic_Lines(DWQB_Plastic_Lines **block, int minimum);
// Sorts the records by line id; returns their count (0 for none).
int DWQB_Sort_Plastic_Lines(DWQB_Plastic_Lines *block);
void DWQB_Free_Plastic_Lines(DWQB_Plastic_Lines *block);
void DWQB_Free_Plastic_Line(DWQB_Plastic_Line *record);
int DWQB_Fill_Plastic_Line(DWQB_Line *line, DWQB_Plastic_Line *record);
int DWQB_Plastic_Line_Of(DWQB_Line *line, DWQB_Plastic_Line *record);
int DWQB_Plastic_Line_Entry(DWQB_Shear_Entry *entry, void *fill);
// Adds c1..c4 times the area to the four shear shares of the record and of every sub-record.
void DWQB_Correct_Plastic_Subs(DWQB_Plastic_Line *record, double c1, double c2, double c3, double c4);
// Adds a record (or, when it has sub-records, each of them) into the head's sums and its area
// into *area_total.
void DWQB_Add_Plastic_Line_Sums(DWQB_Plastic_Lines *head, double *area_total, const DWQB_Plastic_Line *record,
                                double y_ref, double z_ref);
