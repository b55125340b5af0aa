// The web-bearing sub-record of the detail checks: which checks run at a load introduction into
// the web, how the load comes in (load carrier, welded plate, support, rigid length), where it
// acts along the girder and whether ribs carry it; with the summary results of the last run.
#pragma once

#include <cstdio>

#include "profile_record.h"

// How the load comes into the girder.
enum { DETAILS_LOAD_FROM_CARRIER = 0, DETAILS_LOAD_FROM_PLATE = 1, DETAILS_LOAD_AT_SUPPORT = 2,
       DETAILS_LOAD_OVER_LENGTH = 3 };

struct Details_Web_Bearing_Record {
    int sls_check;             // serviceability check (GZG)
    int uls_check;             // web bearing in the ultimate limit state (GZT)
    int point_load_check;      // web under the point load
    int introduction_kind;     // DETAILS_LOAD_*
    Profile_Record load_carrier;
    double t_p_or_b_eff;       // kind 1: plate thickness, kind 2: effective bearing length
    double a_w;                // kind 1: weld throat of the plate
    int position;              // 0 in the span, 1 at an intermediate support, 2 at the girder end
    double c;                  // position 2: distance of the load from the girder end
    int ribs_carry_load;
    double u_sls, u_uls, u_point_load, u_ribs, u_interaction, u_max; // results of the last run
    int full_height_rib;
};

struct Details_Record;

void Details_Init_Web_Bearing(Details_Web_Bearing_Record *w);
void Details_Clear_Web_Bearing_Result(Details_Record *d);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Details_Write_Web_Bearing(FILE *file, Details_Web_Bearing_Record *w);
// version: that of the detail record file. 0 read, 1 on a read error.
int Details_Read_Web_Bearing(FILE *file, Details_Web_Bearing_Record *w, int version);
// Corrects the sub-record against the rest of the record (crane, rib reach, support position);
// always 0.
int Details_Check_Web_Bearing_Data(Details_Record *d);
