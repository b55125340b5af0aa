// The plate-buckling sub-record of the detail checks: method and parameters of the buckling
// check, the edge stresses of four stress cases of a single plate panel, and its results; its
// defaults, the result reset and its lines in the detail record file.
#pragma once

#include <cstdio>

struct Details_Buckling_Record {
    double shear_lag_length;
    int position_kind;         // 0 span, 1 intermediate support, 2 girder end
    double edge_distance;
    int support_stiffener;     // 0 none, 1 rigid, 2 deformable
    int buckling_method;       // 1 effective cross-section, 2 reduced stresses
    int no_iteration;
    int stability_check;
    int separate_effective_values;
    int shear_lag;
    int coefficient_source;    // 0 EN 1993-1-5, 1 external tool, 2 alpha_cr given
    int combined_loading;
    int orthotropic_panel;
    int tool_option;
    double alpha_cr_values[3];
    int stress_cases;
    double edge_stresses[4][4]; // [quantity: sigma_o, sigma_u, tau, sigma_z][stress case]
    int reserved;
    int transverse_buckling;
    int option_a;              // preconditions not checked
    int option_b;              // class-4 sections only
    double flange_radius;
    double max_utilisation;    // results of the last run (not stored)
    int precondition_flags;
};

struct Details_Record;

void Details_Init_Buckling(Details_Buckling_Record *b);
void Details_Clear_Buckling_Result(Details_Record *d);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Details_Write_Buckling(FILE *file, const Details_Buckling_Record *b);
// version: that of the detail record file; old files also hold stiffener and panel values of the
// record. 0 read, 1 on a short read.
int Details_Read_Buckling(FILE *file, Details_Record *d, int version);
