// The girder model of a load introduction: the girder with its stiffener slots, the transverse
// stiffener, the load, the crane rail, the fatigue points and the end plate, as the section-values
// routine fills it for one run and the load-introduction sketch draws it; and its initialiser.
#pragma once

#include "details_crane.h"
#include "fastener.h"
#include "plate_record.h"
#include "profile_record.h"

enum { DETAILS_MODEL_SLOTS = 3, DETAILS_MODEL_SLOT_POSITIONS = 200, DETAILS_MODEL_TABLE = 201,
       DETAILS_MODEL_POINTS = 50, DETAILS_MODEL_ROWS = 20 };

// The longitudinal stiffeners of one plate: slot 0 the web, slots 1 and 2 the upper and lower flange.
struct Details_Model_Slot {
    int count;
    Profile_Record stiffener;
    double weld_throat;                              // no weld below 0.1 mm
    double spacings[DETAILS_MODEL_SLOT_POSITIONS];   // [0] first distance, then spacing to the next
    int numbers[DETAILS_MODEL_SLOT_POSITIONS];       // sub-panel numbers 1..n+1
    int further;
    int side;                                        // 0 right, 1 left, 2 both faces
};

struct Details_Model_Point {
    int kind;                                        // -1: row not active, not drawn
    int reserved_1, reserved_2;
    double y_f;                                      // left of the girder axis
    double z_f;                                      // down from the girder's upper edge
    double reserved_3, reserved_4, reserved_5;
};

// Lengths in mm, forces in N.
struct Details_Girder_Model {
    int crane;
    Details_Crane_Record crane_block;
    Profile_Record girder;
    Details_Model_Slot slots[DETAILS_MODEL_SLOTS];
    int transverse;
    Profile_Record transverse_profile;
    double r_c;                                      // cope radius at the flanges
    double a_qw, a_qf;                               // stiffener welds to web and flange
    int lower_flange;                                // 1: load on the lower flange
    double F_z_Ed, H_Ed, e_y, n_y;
    double widths[DETAILS_MODEL_SLOTS][DETAILS_MODEL_TABLE];     // reserved, stay 0
    double positions[DETAILS_MODEL_SLOTS][DETAILS_MODEL_TABLE];  // reserved, stay 0
    int point_count;
    Details_Model_Point points[DETAILS_MODEL_POINTS];
    int labels;
    int numbering;
    int scale_label;
    int show_points;
    int full_height;                                 // 1: stiffener between both flanges
    int introduction_kind;                           // -1 none, 0 load carrier, 1 plate, 2 support, 3 rigid length
    double h_L, t_fo_L, t_fu_L;                      // the load carrier's height and flanges
    double a_plate;                                  // plate weld or web-to-end-plate weld
    char carrier_name[40];
    int end_plate_switch;
    Plate_Record end_plate;
    int bolt_switch;
    Fastener_Record bolts;
    double plate_offset, plate_overhang_bottom;
    double e, e_1, further_distance;
    int bolt_rows;
    double row_spacings[DETAILS_MODEL_ROWS];
    double a_op, a_up;                               // end-plate welds at the upper and lower flange
    int second_plate_switch;
    Plate_Record second_plate;
    double second_plate_weld;
    double paper_mm;                                 // output of the sketch
};

// Clears every field: switches, counts, tables and lengths 0, sections, plates and bolts cleared,
// the full-height switch 1 and the load-introduction kind -1.
void Details_Init_Girder_Model(Details_Girder_Model *m);
