// The detail record: program kinds from the component number, the two initialisers and the
// defaults, the example data of each program kind, and the record file (version 22) with the
// conversions of older versions.
#include "details_record.h"
#include "app_numbers.h"

#include "details_checks.h"
#include "mem_track.h"
#include "program_state.h"
#include "rec_version.h"
#include "vexowin_curob.h"

#include <cstdlib>
#include <cstring>

// Builds the detail record in layers and moves it to and from a text file. Details_Init_Checks
// turns the running program's application number into the kind switches, three in the record and
// the crane one in this global. The example data then branches on those switches, so it has to
// follow the initialiser. Reading starts from an initialised record, overwrites what the file's
// version holds, converts old values and ends with the data check. The program kind comes from the
// running program, not from the values written here, so one file can be converted differently
// under another program.
int Details_Crane_Program = 0;

namespace {

// Type 1 is the kind flat_bar builds, so a group with no stiffeners still has a definite section
// type.
void clear_group(Details_Stiffener_Group *g) {
    g->count = 0;
    Profile_Clear(&g->profile);
    g->profile.type = 1;
    g->side = 0;
    g->first_distance = g->spacing = g->weld_throat = 0.0;
}

// Sets height, thickness and material before Profile_Build, which works on the fields already in
// the profile.
void flat_bar(Profile_Record *p, double h, double t) {
    Profile_Clear(p);
    p->origin = PROFILE_ORIGIN_PARAMETRIC;
    p->type = 1;
    p->h = h;
    p->t_w = t;
    Mat_Init(&p->mat);
    Profile_Build(p, nullptr, 0, "");
}

void library_profile(Profile_Record *p, const char *name) {
    Profile_Clear(p);
    Mat_Init(&p->mat);
    Profile_Set_From_Library(p, name);
}

// Sets a welded girder 1000 mm high with 15 mm flanges, leaving a web of 1000 - 2 * 15 = 970 mm,
// with one stiffener 250 mm down.
void example_plate_buckling(Details_Record *d) {
    Profile_Record &g = d->girder;
    Profile_Clear(&g);
    g.origin = PROFILE_ORIGIN_PARAMETRIC;
    g.type = 4;
    g.rolled = 0;
    g.h = 1000.0;
    g.t_w = 8.0;
    g.b_o = g.b_u = 400.0;
    g.t_o = g.t_u = 15.0;
    g.a_top = g.a_bottom = 4.0;
    Mat_Init(&g.mat);
    Profile_Build(&g, nullptr, 0, "");
    d->long_stiffeners = 1;
    Details_Stiffener_Group &s = d->stiffener_groups[0];
    s.count = 1;
    flat_bar(&s.profile, 100.0, 10.0);
    s.first_distance = 250.0;
    s.weld_throat = 4.0;
    s.side = 0;
    d->transverse_stiffeners = 1;
    flat_bar(&d->transverse_profile, 100.0, 10.0);
    d->panel_length = 4000.0;
    // Details_Init_Checks reset the loads with 0, so list 1 needs its item before it is indexed
    // below. In N and Nmm, 1000.0e3 is 1000 kN and 1500.0e6 is 1500 kNm.
    Details_Reset_Loads(d, 1);
    d->list1[0].f[DLI_N] = -1000.0e3;
    d->list1[0].f[DLI_M_Y] = 1500.0e6;
}

// Serves both the fatigue and the crane-runway program. The two load items need
// Details_Reset_Loads with 2 before they are filled.
void example_crane_girder(Details_Record *d) {
    library_profile(&d->girder, "HE400A");
    d->crane = 1;
    Details_Default_Crane(&d->crane_runway);
    d->transverse_stiffeners = 1;
    Profile_Preset_L100x10(&d->transverse_profile);
    d->panel_length = 3000.0;
    Details_Reset_Loads(d, 2);
    d->list1[0].f[DLI_M_Y] = 250.0e6;
    d->list1[0].f[DLI_V_Z] = 120.0e3;
    d->list1[1].f[DLI_M_Y] = 60.0e6;
    d->list1[1].f[DLI_V_Z] = 30.0e3;
    d->load_settings.F_z_sls = 79.6e3;
    // The screen drawing uses n_y, the wheel's distance from the flange edge, when the lower
    // flange is loaded.
    d->load_settings.n_y = 20.0;
}

// Gives just the single ULS load of 100 kN; the one item in list 1 keeps what Details_Reset_Loads
// put there.
void example_load_introduction(Details_Record *d) {
    library_profile(&d->girder, "HE300B");
    d->transverse_stiffeners = 1;
    library_profile(&d->transverse_profile, "IPE270");
    d->panel_length = 3000.0;
    Details_Reset_Loads(d, 1);
    d->load_settings.F_z_uls = 100.0e3;
}

// fscanf returns the number of values converted, or a negative EOF, so a short line and the end of
// the file both fail this comparison.
bool scan_ints(int got, int wanted) { return got == wanted; }

} // namespace

// The application number matches at most one kind; for another number all switches stay 0 and
// Details_Example_Data fills in nothing. Partial factors, material and print control are left to
// Details_Init_Record.
int Details_Init_Checks(Details_Record *d) {
    if (!d) return 0;
    const int app = CurOb_Application_Number();
    // The global outlives the record, so it is cleared before the number is tested.
    Details_Crane_Program = 0;
    d->fatigue = d->plate_buckling = d->load_introduction = 0;
    if (app == APP_PLATE_BUCKLING) d->plate_buckling = 1;
    if (app == APP_FATIGUE) d->fatigue = 1;
    if (app == APP_LOAD_INTRODUCTION) d->load_introduction = 1;
    if (app == APP_CRANE_RUNWAY) Details_Crane_Program = 1;

    d->long_stiffeners = 0;
    for (Details_Stiffener_Group &g : d->stiffener_groups) clear_group(&g);
    d->transverse_stiffeners = 0;
    Profile_Clear(&d->transverse_profile);
    d->transverse_profile.type = 1;
    d->crane = 0;
    d->panel_length = d->c_st_q = d->a_st_qw = d->a_st_qf = 0.0;
    d->all_forces = 0;
    d->panel_only = 0;

    Profile_Clear(&d->girder);
    Details_Init_Crane(&d->crane_runway);
    Details_Init_Buckling(&d->buckling);
    Details_Init_Fatigue(&d->fatigue_data);
    Details_Init_Web_Bearing(&d->web_bearing);

    d->end_plate_connection = 0;
    // Must be set after the memset in Details_Init_Record, because 0 would reduce a run with a
    // list to its heading.
    d->run_checks = 1;
    Plate_Clear(&d->end_plate);
    Bolt_Clear(&d->bolt);
    d->spacing_rule = d->thread_in_shear_plane = d->bolted = d->bolt_rows = d->rib = 0;
    d->overhang_top = d->overhang_bottom = d->e_2 = d->e_1 = d->e_1_bottom = 0.0;
    for (double &p : d->row_spacings) p = 0.0;
    d->a_w1 = d->a_w2 = d->a_w3 = 0.0;
    Plate_Clear(&d->rib_plate);
    d->rib_weld = 0.0;

    Details_Reset_Loads(d, 0);
    return 0;
}

// The pointers and counts are carried over, so they must be valid or zero on entry: zero a new
// record before its first call.
void Details_Init_Record(Details_Record *d) {
    if (!d) return;
    // The load lists, the result arrays and the remarks stay owned by the record.
    Details_Load_Item *list1 = d->list1, *list2 = d->list2;
    const int n1 = d->list1_count, n2 = d->list2_count;
    Details_Result_Row *results1 = d->results1, *results2 = d->results2;
    char *remarks = d->print_control.remarks;
    // Also clears fields that have no initialiser of their own in this code, such as
    // web_shear_elsewhere and fatigue_note.
    std::memset(static_cast<void *>(d), 0, sizeof *d);
    d->list1 = list1, d->list2 = list2, d->list1_count = n1, d->list2_count = n2;
    d->results1 = results1, d->results2 = results2;
    d->print_control.remarks = remarks;

    d->safety.standardised = 1;
    // The memset left code_kind at 0, so these are the factors for kind 0.
    Safety_Get_Annex_Gammas(d->safety.code_kind, d->safety.gamma);
    Mat_Clear(&d->material);
    // Needs the list pointers and counts back in place, since it ends by resetting the loads.
    Details_Init_Checks(d);
    d->governing_precondition_case = d->governing_case = d->error = 0;
    d->max_utilisation = 0.0;
    Oliprops_Init(&d->print_control);
    d->print_control.design_values = 0;
    d->reserved = 0;
    d->results_file = 0;
}

void Details_Example_Data(Details_Record *d) {
    if (!d) return;
    Details_Init_Checks(d);
    if (d->plate_buckling)
        example_plate_buckling(d);
    else if (d->fatigue || Details_Crane_Program)
        example_crane_girder(d);
    else if (d->load_introduction)
        example_load_introduction(d);
    Details_Check_Data(d, nullptr, 0, 0);
}

void Details_Default_Record(Details_Record *d) {
    if (!d) return;
    Details_Init_Record(d);
    d->print_control.result_detail = 1;
    d->print_control.drawing_scale = 5.0;
    // Replaces the cleared material before the example data, whose closing data check sees the
    // whole record.
    Mat_Init(&d->material);
    Details_Example_Data(d);
}

// The order of the values is the file format and must match Details_Read_Record. %lf keeps six
// decimals, so 0.0000004 is stored as 0.000000. A failure part way leaves the text already written
// in the stream.
int Details_Write_Record(FILE *f, Details_Record *d) {
    if (!f || !d) return 1;
    Details_Check_Data(d, nullptr, 0, 0);
    if (std::fprintf(f, " %d\n", int(DETAILS_FILE_VERSION)) < 0) return 1;
    if (std::fprintf(f, " %d %d %d %d %d\n", 0, d->results_file, d->crane, d->panel_only, d->reserved) < 0) return 1;
    if (std::fprintf(f, " %d %d %d %d %d %d\n", d->all_forces, 0, 0, 0, 0, 0) < 0) return 1;
    if (Safety_Write(f, &d->safety) || Mat_Write(f, &d->material) || Details_Write_Crane(f, &d->crane_runway) ||
        Profile_Write(f, &d->girder) || Details_Write_Buckling(f, &d->buckling) ||
        Details_Write_Fatigue(f, &d->fatigue_data) || Details_Write_Web_Bearing(f, &d->web_bearing) ||
        Details_Write_Loads(f, d) || Oliprops_Write(f, &d->print_control))
        return 1;
    if (std::fprintf(f, " %d %d\n", d->long_stiffeners, d->transverse_stiffeners) < 0) return 1;
    for (Details_Stiffener_Group &g : d->stiffener_groups) {
        // The weld throat stands last because files before version 7 end the line after the side.
        if (std::fprintf(f, " %d %lf %lf %d %lf\n", g.count, g.first_distance, g.spacing, g.side, g.weld_throat) < 0)
            return 1;
        if (Profile_Write(f, &g.profile)) return 1;
    }
    if (Profile_Write(f, &d->transverse_profile)) return 1;
    return std::fprintf(f, " %lf %lf %lf %lf\n", d->c_st_q, d->a_st_qw, d->a_st_qf, d->panel_length) < 0 ? 1 : 0;
}

int Details_Read_Record(FILE *f, Details_Record *d) {
    if (!f || !d) return 1;
    // Values that an older file lacks keep these initial settings.
    Details_Init_Record(d);
    int v = 0;
    if (std::fscanf(f, "%d", &v) != 1) return 1;
    // A negative version ends the reading here; nothing after the number is taken from the stream.
    if (v < 0) {
        Details_Init_Record(d);
        d->print_control.result_detail = 1;
        d->print_control.drawing_scale = 5.0;
        Mat_Init(&d->material);
        Details_Example_Data(d);
        Details_Check_Data(d, nullptr, 0, 0);
        return 0;
    }
    if (!Rec_Check_Version(v, DETAILS_FILE_VERSION, Konsole_Import_Mode)) return 1;
    // Takes the constant zeros of the writer, one from the first line and five from the second.
    int ignored[5];
    if (!scan_ints(std::fscanf(f, "%d%d%d%d%d", &ignored[0], &d->results_file, &d->crane, &d->panel_only, &d->reserved),
                   5))
        return 1;
    if (!scan_ints(std::fscanf(f, "%d%d%d%d%d%d", &d->all_forces, &ignored[0], &ignored[1], &ignored[2], &ignored[3],
                               &ignored[4]),
                   6))
        return 1;
    if (Safety_Read(f, &d->safety) || Mat_Read(f, &d->material) || Details_Read_Crane(f, &d->crane_runway, v) ||
        Profile_Read(f, &d->girder) || Details_Read_Buckling(f, d, v))
        return 1;
    // Version 8 has neither block, version 9 has the fatigue block alone, and version 10 has both.
    // A wrong limit would shift all later values.
    if (v > 8 && Details_Read_Fatigue(f, &d->fatigue_data, v)) return 1;
    if (v > 9 && Details_Read_Web_Bearing(f, &d->web_bearing, v)) return 1;
    if (Details_Read_Loads(f, d) || Oliprops_Read(f, &d->print_control)) return 1;
    // Version 6 has the stiffeners without welds; 7 adds the throats, c_st_q and a_st_qw; 9 adds
    // panel_length; 21 puts a_st_qf in front of it. A version 20 file therefore goes from a_st_qw
    // straight to panel_length.
    if (v > 5) {
        if (std::fscanf(f, "%d%d", &d->long_stiffeners, &d->transverse_stiffeners) != 2) return 1;
        for (Details_Stiffener_Group &g : d->stiffener_groups) {
            if (std::fscanf(f, "%d%lf%lf%d", &g.count, &g.first_distance, &g.spacing, &g.side) != 4) return 1;
            if (v > 6 && std::fscanf(f, "%lf", &g.weld_throat) != 1) return 1;
            if (Profile_Read(f, &g.profile)) return 1;
        }
        if (Profile_Read(f, &d->transverse_profile)) return 1;
        if (v > 6 && std::fscanf(f, "%lf%lf", &d->c_st_q, &d->a_st_qw) != 2) return 1;
        if (v > 20 && std::fscanf(f, "%lf", &d->a_st_qf) != 1) return 1;
        if (v > 8 && std::fscanf(f, "%lf", &d->panel_length) != 1) return 1;
    }
    // Older files: the rail wear was fixed by the program kind and only the worn height stored;
    // the crane switch and the serviceability check of the load introduction came later.
    if (v <= 14) {
        Details_Crane_Record &c = d->crane_runway;
        c.wear = d->fatigue ? 1 : 2;
        // Recovers the unworn height from the worn one: 35 mm gives 35 / 0.875 = 40 mm in the
        // fatigue program, and 30 mm gives 30 / 0.75 = 40 mm in the others.
        if (c.rail_type == DETAILS_RAIL_FLAT) c.h = c.h_r / (d->fatigue ? 0.875 : 0.75);
    }
    // Overrides the crane value just read, while version 18 keeps its own, which the next line
    // tests.
    if (v <= 17 && d->load_introduction) d->crane = 1;
    if (v == 18 && d->load_introduction && !d->crane) d->web_bearing.sls_check = 0;
    // Comes after the conversions so that the check sees the converted values.
    Details_Check_Data(d, nullptr, 0, 0);
    return 0;
}

// Frees what the record owns, not the record itself. Pointers are set to null because
// Details_Init_Record would otherwise carry freed ones over.
void Details_Release_Record(Details_Record *d) {
    if (!d) return;
    Details_Alloc_Load_List2(d, 0);
    if (d->list1) Mem_Free("details_record", __LINE__, "load list", d->list1);
    d->list1 = nullptr;
    d->list1_count = 0;
    if (d->results1) Mem_Free("details_record", __LINE__, "result rows", d->results1);
    if (d->results2) Mem_Free("details_record", __LINE__, "result rows", d->results2);
    d->results1 = d->results2 = nullptr;
    // The remarks must come from malloc or its relatives, unlike the load list and result rows,
    // which go through Mem_Free.
    std::free(d->print_control.remarks);
    d->print_control.remarks = nullptr;
}
