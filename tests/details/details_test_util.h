// Shared helpers of the detail-check tests: a heap detail record released at the end, the record
// file written to and read from text, and a record with a non-default value in every stored field.
#pragma once

#include "app_numbers.h"
#include "details_record.h"
#include "rec_version.h"
#include "vexowin_curob.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace details_test {

// Owns one heap record for the length of a test. Tests pass the raw pointer d on, but it must not
// be used after this object has gone.
struct Record {
    Details_Record *d = new Details_Record{};
    Record() { Details_Init_Record(d); }
    ~Record() {
        // The release needs the record's own pointers, so it has to run before the structure
        // itself is deleted.
        Details_Release_Record(d);
        delete d;
    }
    // A copy would hold the same pointer, and both destructors would release it.
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;
};

// Sets the component number for a test and puts the bracket's back afterwards.
struct App_Number {
    // The destructor always returns to APP_BRACKET, not to the number found before, so nesting two
    // of these does not restore the outer one.
    explicit App_Number(int n) { CurOb_Set_Application_Number(n); }
    ~App_Number() { CurOb_Set_Application_Number(APP_BRACKET); }
};

// Batch mode for a test: no message boxes.
struct Quiet {
    // The member is initialised before the constructor body sets the mode, so it holds the earlier
    // value and nested objects unwind correctly.
    int kept = Rec_Quiet_Mode;
    Quiet() { Rec_Quiet_Mode = 1; }
    ~Quiet() { Rec_Quiet_Mode = kept; }
};

// Collects everything a writer puts into a stream. The writer must leave the stream open, because
// it is closed here.
template <class Writer> std::string written(Writer w) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    w(f);
    // The buffer and its length are only final once the stream is closed, so the string is built
    // afterwards. Passing the length keeps zero bytes within the text.
    std::fclose(f);
    std::string s(buf ? buf : "", len);
    std::free(buf);
    return s;
}

// The return code travels out through the captured variable because written() ignores what its
// writer returns; callers that do not need it leave rc null.
inline std::string write_text(Details_Record *d, int *rc = nullptr) {
    int result = 0;
    std::string s = written([&](FILE *f) { result = Details_Write_Record(f, d); });
    if (rc) *rc = result;
    return s;
}

// Returns the reader's own code, or -1 if no stream could be opened. The stream works on a
// writable copy that has to outlive it, since fmemopen does not take over the buffer passed in.
template <class Reader> int read_with(const std::string &text, Reader r) {
    std::string copy = text;
    if (copy.empty()) copy = " ";
    // Empty text is opened with size 0, so the blank is no content for the reader; a C library
    // that refuses this size leads to the -1 below.
    FILE *f = fmemopen(copy.data(), text.empty() ? 0 : copy.size(), "r");
    if (!f) return -1;
    const int rc = r(f);
    std::fclose(f);
    return rc;
}

// The record must be initialised by the caller; it is filled in place.
inline int read_text(const std::string &text, Details_Record *d) {
    return read_with(text, [&](FILE *f) { return Details_Read_Record(f, d); });
}

inline void set_name(Details_Load_Item &item, const char *name) {
    // Clearing first removes the rest of a longer earlier name and leaves the last byte 0, so a
    // name that is too long is cut but still terminated.
    std::memset(item.name, 0, sizeof item.name);
    std::strncpy(item.name, name, sizeof item.name - 1);
}

// The load-introduction example (component 163) as a crane runway with the default rail.
inline void crane_example(Details_Record *d) {
    // The general defaults come first, so that the crane settings are put on top of them.
    Details_Default_Record(d);
    d->crane = 1;
    Details_Default_Crane(&d->crane_runway);
}

// A record with a value of its own in every field the file stores (component 181).
inline void fill_everything(Details_Record *d) {
    d->results_file = 1;
    d->crane = 1;
    d->panel_only = 1;
    d->reserved = 7;
    d->all_forces = 1;
    d->safety.standardised = 0;
    // Each factor gets its own value, 1.01, 1.02 and so on, so two swapped fields would show in a
    // comparison.
    for (int i = 0; i < SAFETY_GAMMA_COUNT; ++i) d->safety.gamma[i] = 1.01 + 0.01 * i;
    Mat_Init(&d->material);
    Details_Crane_Record &c = d->crane_runway;
    Details_Default_Crane(&c);
    c.rail_type = DETAILS_RAIL_FORM_A;
    c.size_index = 3;
    c.wear = 1;
    c.fixing = 2;
    c.connection_kind = 0;
    c.rail_pad = 1;
    c.bolt_distance = 33.5;
    c.crane_class = 5;
    // Runs after the rail inputs are set, so that the derived section values belong to form A,
    // size 3 with 12.5 % wear.
    Details_Update_Crane_Rail(&c);
    {
        // The fastener record as its reader leaves it (the reader does not keep the strengths
        // that the validity check filled in).
        std::string bolt = written([&](FILE *f) { EXPECT_EQ(Bolt_Write(f, &c.fasteners), 0); });
        read_with(bolt, [&](FILE *f) { return Bolt_Read(f, &c.fasteners); });
    }
    Profile_Set_From_Library(&d->girder, "HE400A");
    Details_Buckling_Record &b = d->buckling;
    b.shear_lag_length = 1234.5;
    b.position_kind = 1;
    b.edge_distance = 45.5;
    b.support_stiffener = 2;
    b.buckling_method = 2;
    b.no_iteration = 1;
    b.stability_check = 0;
    b.separate_effective_values = 1;
    b.shear_lag = 1;
    b.coefficient_source = 2;
    b.combined_loading = 0;
    b.orthotropic_panel = 1;
    b.tool_option = 3;
    b.alpha_cr_values[0] = 1.5, b.alpha_cr_values[1] = 2.5, b.alpha_cr_values[2] = 3.5;
    b.stress_cases = 1;
    // Row and column can be read from the value: q = 2, k = 3 gives 23.25.
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 4; ++k) b.edge_stresses[q][k] = 10.0 * q + k + 0.25;
    b.transverse_buckling = 1;
    b.option_a = 1;
    b.option_b = 1;
    b.flange_radius = 5000.0;
    Details_Fatigue_Record &f = d->fatigue_data;
    f.design_concept = 1;
    f.consequence = 0;
    f.gamma_from_annex = 0;
    f.gamma_mf = 1.25;
    f.lambda_from_class = 0;
    f.lambda_sigma = 0.5, f.lambda_tau = 0.6, f.lambda_sigma_plus = 0.7, f.lambda_tau_plus = 0.8;
    f.categories_by_table = 0;
    f.auto_select = 0;
    f.side = 2;
    f.row_count = 3;
    // The rows differ in every field: the middle one is inactive, and the flags run 0x20, 0x40,
    // 0x80.
    for (int i = 0; i < 3; ++i) {
        Details_Notch_Row &row = f.rows[i];
        row.active = i != 1;
        row.kind = i;
        row.flags = 0x20 << i;
        row.y_f = -10.0 * i;
        row.z_f = 20.0 * i + 1;
        row.delta_sigma_x_rd = 71.0 + i;
        row.delta_tau_rd = 80.0 + i;
        row.delta_sigma_z_rd = 36.0 + i;
    }
    f.mean_stress = 1;
    f.range_limit = 0;
    Details_Web_Bearing_Record &w = d->web_bearing;
    w.sls_check = 0;
    w.uls_check = 1;
    w.point_load_check = 0;
    w.introduction_kind = DETAILS_LOAD_FROM_PLATE;
    Profile_Set_From_Library(&w.load_carrier, "IPE200");
    w.t_p_or_b_eff = 20.0;
    w.a_w = 5.0;
    w.position = 2;
    w.c = 150.0;
    w.ribs_carry_load = 1;
    // The list gets its two entries before they are filled. The second name stays empty on
    // purpose, so that an empty name goes through the file as well.
    Details_Reset_Loads(d, 2);
    set_name(d->list1[0], "Wind und Schnee");
    set_name(d->list1[1], "");
    for (int i = 0; i < 6; ++i) d->list1[0].f[i] = 1000.0 * (i + 1), d->list1[1].f[i] = -500.0 * (i + 1);
    Details_Alloc_Load_List2(d, 3);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 6; ++i) d->list2[k].f[i] = 100.0 * (k + 1) + i;
    set_name(d->list2[2], "GZT 3");
    Details_Load_Settings &s = d->load_settings;
    s.lower_flange = 1;
    s.F_z_sls = 79600.0, s.H_sls = 8000.0, s.F_z_uls = 107460.0, s.H_uls = 12000.0;
    s.e_y = 5.0, s.n_y = 20.0, s.a_R = 3500.0;
    s.wheel_position = 2, s.reinforced = 1, s.x_e = 400.0, s.s_s = 50.0;
    d->unstiffened_forces = 1;
    Oliprops_Record &p = d->print_control;
    p.graphic = 0, p.extra_information = 1, p.result_detail = 2, p.drawing_scale = 7.5, p.result_tolerance = 3.0;
    d->long_stiffeners = 1;
    d->transverse_stiffeners = 1;
    // The groups hold 1, 2 and 3 stiffeners with their own distances and sides. Each section gets
    // its dimensions and material before Profile_Build is called on it.
    for (int g = 0; g < 3; ++g) {
        Details_Stiffener_Group &st = d->stiffener_groups[g];
        st.count = g + 1;
        st.first_distance = 100.0 + g;
        st.spacing = 50.0 + g;
        st.side = g;
        st.weld_throat = 3.0 + g;
        st.profile.origin = PROFILE_ORIGIN_PARAMETRIC;
        st.profile.h = 80.0 + g;
        st.profile.t_w = 8.0;
        Mat_Init(&st.profile.mat);
        Profile_Build(&st.profile, nullptr, 0, "");
    }
    Profile_Preset_L100x10(&d->transverse_profile);
    d->c_st_q = 30.0, d->a_st_qw = 4.0, d->a_st_qf = 5.0, d->panel_length = 3000.0;
}

} // namespace details_test
