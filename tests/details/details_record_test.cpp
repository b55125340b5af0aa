// The detail record: program kinds by component number, the file record written and read back,
// hand-written files of older versions with their conversions, refused and negative versions,
// and the reader's fuzz corpus.
#include "app_numbers.h"
#include "details_record.h"

#include "corpus_replay.h"
#include "details_reader_fuzz.h"
#include "details_checks.h"
#include "details_test_util.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

class DetailsRecordFile : public ::testing::Test {
  protected:
    test_support::Shipped_Catalogue catalogue;
    Quiet quiet;
};

std::string safety_text() {
    Safety_Factor_Set s;
    Safety_Clear(&s);
    s.standardised = 1;
    Safety_Get_Annex_Gammas(0, s.gamma);
    return written([&](FILE *f) { EXPECT_EQ(Safety_Write(f, &s), 0); });
}

std::string mat_text() {
    Material_Record m;
    Mat_Init(&m);
    return written([&](FILE *f) { EXPECT_EQ(Mat_Write(f, &m), 0); });
}

std::string profile_text(const char *name) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    Profile_Set_From_Library(&p, name);
    return written([&](FILE *f) { EXPECT_EQ(Profile_Write(f, &p), 0); });
}

std::string flat_text(double h, double t) {
    Profile_Record p;
    Profile_Clear(&p);
    p.type = PROFILE_FLAT;
    p.h = h, p.t_w = t;
    Mat_Init(&p.mat);
    Profile_Build(&p, nullptr, 0, "");
    return written([&](FILE *f) { EXPECT_EQ(Profile_Write(f, &p), 0); });
}

std::string bolt_text() {
    Fastener_Record b;
    Bolt_Clear(&b);
    return written([&](FILE *f) { EXPECT_EQ(Bolt_Write(f, &b), 0); });
}

std::string oliprops_text() {
    Oliprops_Record o{};
    Oliprops_Init(&o);
    o.result_detail = 2;
    return written([&](FILE *f) { EXPECT_EQ(Oliprops_Write(f, &o), 0); });
}

// Values an old file carries for the parts that changed with the versions.
struct Old_File {
    int v = 22;
    int uls = 1, sls = 1;      // first web-bearing line
    int crane = 0;
    int position_kind = 0;
};

// A record file of an older version, line by line as the programs of that version wrote it:
// a flat-bar rail 50 mm wide with its worn height 22.5 mm, an HE300B girder, two load cases, a
// web group of two flat-bar stiffeners and a rib with c_st,q 30, a_st,qw 4, a_st,qf 5, a = 2500.
std::string old_file(const Old_File &o) {
    const int v = o.v;
    std::string s = " " + std::to_string(v) + "\n";
    s += " 0 0 " + std::to_string(o.crane) + " 0 0\n 0 0 0 0 0 0\n";
    s += safety_text() + mat_text();
    s += " 0 0 50.000000 22.500000 0 0 0 0\n" + mat_text() + " 1 1 5.000000 60.000000";
    if (v >= 8) s += " 0 25.000000\n" + bolt_text();
    if (v >= 9) s += " 2";
    if (v >= 12) s += " 50.000000";
    if (v >= 15) s += " 2";
    if (v >= 16) s += " 30.000000";
    s += "\n" + profile_text("HE300B");
    const std::string line13 = " 0.000000 " + std::to_string(o.position_kind) + " 0.000000 0 0 0 1 1 0.000000 0 0 1 0\n";
    if (v > 8) {
        s += " 0 0 0" + line13;
    } else if (v >= 6) {
        s += " 0 0 0 2500.000000" + line13;
    } else {
        for (int g = 0; g < 3; ++g) s += " 0 0 0 0" + std::string(v >= 4 ? " 0\n" : "\n") + flat_text(80, 8);
        s += " 0 2500.000000" + line13;
    }
    s += " 0 0\n";
    if (v >= 2 && v <= 5) s += " 0\n" + flat_text(100, 10);
    if (v >= 3) s += " 1 0\n";
    if (v >= 5) s += " 0 0 0 0 0\n";
    if (v >= 20) s += " 0 0 0 0 0 0 0 0 0 0 0 0\n";
    if (v > 8) {
        s += " 0 1 1 1.150000 1\n 0 0 0 0\n 1 1 0 1\n 1 0 128 0 10 71 80";
        s += v > 12 ? " 36\n" : "\n";
        if (v > 10) s += " 1";
        if (v > 16) s += " 0";
        s += "\n";
    }
    if (v > 9) {
        s += " " + std::to_string(o.uls) + " " + std::to_string(o.sls) + "\n";
        if (v >= 18) s += " 1 3 0 0 0 0\n" + profile_text("HE280A");
        if (v >= 19) s += " 1\n";
    }
    s += " 8\n 2\n Lk~1\n 1000 2000 3000 0 0 0\n ~~~~\n 0 -5000 0 0 0 0\n";
    s += " 50000 0 0 0 36.7 0 1 0 1 0 0\n 1 0\n ~\n 0 20000 0 0 0 0\n 70000 0\n";
    s += oliprops_text();
    if (v > 5) {
        s += " 1 1\n";
        for (int g = 0; g < 3; ++g) {
            s += std::string(g == 0 ? " 2 150 100 2" : " 0 0 0 0") + (v > 6 ? " 4\n" : "\n");
            s += flat_text(80, 8);
        }
        s += flat_text(100, 10);
        if (v > 6) s += " 30 4";
        if (v > 20) s += " 5";
        if (v > 8) s += " 2500";
        s += "\n";
    }
    return s;
}

} // namespace

TEST(DetailsRecord, ProgramKindsFollowTheComponentNumber) {
    struct Case {
        int app, crane_program, plate_buckling, fatigue, load_introduction;
    };
    const Case cases[] = {{145, 1, 0, 0, 0}, {160, 0, 1, 0, 0}, {162, 0, 0, 1, 0}, {163, 0, 0, 0, 1}, {181, 0, 0, 0, 0}};
    for (const Case &c : cases) {
        App_Number app(c.app);
        Record r;
        r.d->fatigue = r.d->plate_buckling = r.d->load_introduction = 1;
        Details_Crane_Program = 1;
        Details_Init_Checks(r.d);
        EXPECT_EQ(Details_Crane_Program, c.crane_program) << c.app;
        EXPECT_EQ(r.d->plate_buckling, c.plate_buckling) << c.app;
        EXPECT_EQ(r.d->fatigue, c.fatigue) << c.app;
        EXPECT_EQ(r.d->load_introduction, c.load_introduction) << c.app;
    }
}

TEST(DetailsRecord, InitialisationKeepsTheListsAndSetsTheDefaults) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    EXPECT_EQ(r.d->list1_count, 1);
    EXPECT_EQ(r.d->list2_count, 1);
    EXPECT_STREQ(r.d->list2[0].name, " ");
    EXPECT_EQ(r.d->run_checks, 1);
    EXPECT_EQ(r.d->safety.standardised, 1);
    EXPECT_EQ(r.d->web_bearing.sls_check, 1);
    EXPECT_EQ(r.d->transverse_profile.type, PROFILE_FLAT);
    EXPECT_EQ(r.d->crane_runway.fixing, 1);
    EXPECT_EQ(r.d->buckling.buckling_method, 1);
    EXPECT_EQ(r.d->fatigue_data.consequence, 1);
    EXPECT_EQ(r.d->fatigue_data.governing_point, -1);
    EXPECT_EQ(r.d->print_control.design_values, 0);
    for (const Details_Stiffener_Group &g : r.d->stiffener_groups) EXPECT_EQ(g.profile.type, PROFILE_FLAT);
}

TEST_F(DetailsRecordFile, Version22KeepsEveryStoredFieldAndNoneOfTheOthers) {
    // The notch rows are the test's own: the writer's data check does not regenerate them.
    struct Keep_Rows {
        Keep_Rows() {
            Details_Check_Seams seams{};
            seams.prepare_fatigue = [](Details_Record *) { return 0; };
            Details_Set_Check_Seams(&seams);
        }
        ~Keep_Rows() { Details_Set_Check_Seams(nullptr); }
    } keep;
    Record r, back;
    fill_everything(r.d);
    // Fields the file does not store, set to show that they come back initial.
    r.d->load_introduction = r.d->fatigue = r.d->plate_buckling = 1;
    r.d->run_checks = 0;
    // (A welded end plate: the spacing errors of a bolted one would stop the writer's data check
    // before it sets the single-plate panel up, and the read-back record has no end plate.)
    r.d->end_plate_connection = r.d->bolt_rows = r.d->rib = 1;
    r.d->e_1 = 40.0, r.d->row_spacings[0] = 90.0, r.d->a_w1 = 5.0;
    r.d->max_utilisation = 0.8, r.d->governing_case = 3, r.d->error = 1;
    int rc = 1;
    const std::string first = write_text(r.d, &rc);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(read_text(first, back.d), 0);
    EXPECT_EQ(write_text(back.d), first);

    const Details_Record &b = *back.d;
    EXPECT_EQ(b.reserved, 7);
    EXPECT_EQ(b.crane_runway.crane_class, 5);
    EXPECT_DOUBLE_EQ(b.buckling.edge_stresses[3][2], 32.25);
    EXPECT_EQ(b.fatigue_data.rows[1].active, 0);
    EXPECT_DOUBLE_EQ(b.fatigue_data.rows[2].delta_sigma_z_rd, 38.0);
    EXPECT_STREQ(b.list1[0].name, "Wind und Schnee");
    EXPECT_STREQ(b.list1[1].name, "");
    EXPECT_EQ(b.list2_count, 3);
    EXPECT_DOUBLE_EQ(b.load_settings.x_e, 400.0);
    // Plate buckling with fatigue: the data check the writer runs keeps the rib welds, which the
    // stiffeners' fatigue categories take.
    EXPECT_DOUBLE_EQ(b.a_st_qf, 5.0);
    EXPECT_DOUBLE_EQ(b.stiffener_groups[2].weld_throat, 5.0);
    EXPECT_STREQ(b.web_bearing.load_carrier.name, r.d->web_bearing.load_carrier.name);

    EXPECT_EQ(b.load_introduction + b.fatigue + b.plate_buckling, 0);
    EXPECT_EQ(b.run_checks, 1);
    EXPECT_EQ(b.end_plate_connection + b.bolted + b.bolt_rows + b.rib, 0);
    EXPECT_EQ(b.e_1 + b.row_spacings[0] + b.a_w1, 0.0);
    EXPECT_EQ(b.max_utilisation, 0.0);
    EXPECT_EQ(b.governing_case + b.error, 0);
    EXPECT_EQ(b.web_bearing.u_max, 0.0);
}

TEST_F(DetailsRecordFile, NewerVersionIsRefusedAndNegativeGivesTheExample) {
    Record r;
    Old_File o;
    o.v = 23;
    EXPECT_EQ(read_text(old_file(o), r.d), 1);
    EXPECT_EQ(read_text(" abc", r.d), 1);

    App_Number app(APP_LOAD_INTRODUCTION);
    ASSERT_EQ(read_text(" -1\n", r.d), 0);
    EXPECT_EQ(r.d->load_introduction, 1);
    EXPECT_EQ(std::string(r.d->girder.name).substr(0, 6), "HE300B");
    EXPECT_DOUBLE_EQ(r.d->load_settings.F_z_uls, 100.0e3);
    EXPECT_DOUBLE_EQ(r.d->panel_length, 3000.0);
    EXPECT_EQ(r.d->print_control.result_detail, 1);
    EXPECT_DOUBLE_EQ(r.d->print_control.drawing_scale, 5.0);
}

TEST_F(DetailsRecordFile, OlderVersionsReadWhatTheyHoldAndAreConverted) {
    struct Case {
        int v;
        double c_st_q, a_st_qf, panel_length;
        int groups_read;
        int crane_class;
    };
    // Version 5 ends after the print control; 8 adds the weld of the rib to the web; the panel
    // length comes with 9 (it sat in the buckling lines of 6 to 8) and a_st,qf with 21.
    const Case cases[] = {{5, 0, 0, 0, 0, 0},    {8, 30, 0, 2500, 1, 0}, {13, 30, 0, 2500, 1, 2},
                          {20, 30, 0, 2500, 1, 2}, {21, 30, 5, 2500, 1, 2}, {22, 30, 5, 2500, 1, 2}};
    for (const Case &c : cases) {
        Record r;
        Old_File o;
        o.v = c.v;
        ASSERT_EQ(read_text(old_file(o), r.d), 0) << c.v;
        const Details_Record &d = *r.d;
        EXPECT_DOUBLE_EQ(d.c_st_q, c.c_st_q) << c.v;
        EXPECT_DOUBLE_EQ(d.a_st_qw, c.c_st_q > 0 ? 4.0 : 0.0) << c.v;
        EXPECT_DOUBLE_EQ(d.a_st_qf, c.a_st_qf) << c.v;
        EXPECT_DOUBLE_EQ(d.panel_length, c.v == 5 ? 2500.0 : c.panel_length) << c.v;
        EXPECT_EQ(d.stiffener_groups[0].count, c.groups_read ? 2 : 0) << c.v;
        EXPECT_EQ(d.stiffener_groups[0].profile.type, PROFILE_FLAT) << c.v;
        EXPECT_EQ(d.crane_runway.crane_class, c.crane_class) << c.v;
        EXPECT_EQ(d.list1_count, 2) << c.v;
        EXPECT_DOUBLE_EQ(d.load_settings.F_z_uls, 70000.0) << c.v;
        EXPECT_EQ(d.print_control.result_detail, 2) << c.v;
        // Up to version 14 the wear followed the program kind (25 % outside fatigue) and only
        // the worn height of a flat bar was stored.
        EXPECT_EQ(d.crane_runway.wear, 2) << c.v;
        EXPECT_DOUBLE_EQ(d.crane_runway.h, 30.0) << c.v;
        EXPECT_DOUBLE_EQ(d.crane_runway.h_r, 22.5) << c.v;
    }
}

TEST_F(DetailsRecordFile, WearOfOldFatigueFilesIsTwelveAndAHalfPercent) {
    App_Number app(APP_FATIGUE);
    Record r;
    Old_File o;
    o.v = 14;
    ASSERT_EQ(read_text(old_file(o), r.d), 0);
    EXPECT_EQ(r.d->crane_runway.wear, 1);
    EXPECT_DOUBLE_EQ(r.d->crane_runway.h, 22.5 / 0.875);
}

TEST_F(DetailsRecordFile, WebBearingAndCraneConversionsOfVersions13To18) {
    App_Number app(APP_LOAD_INTRODUCTION);
    struct Case {
        int v, uls, sls, crane;
        int want_uls, want_sls, want_crane;
    };
    const Case cases[] = {
        {13, 1, 1, 0, 1, 0, 1}, // one choice between the checks; the crane switch came with 18
        {13, 0, 1, 0, 0, 1, 1},
        {17, 1, 1, 0, 1, 1, 1},
        {18, 1, 1, 0, 1, 0, 0}, // a load introduction without crane had no serviceability check
        {18, 1, 1, 1, 1, 1, 1},
        {19, 1, 1, 0, 1, 1, 0},
    };
    for (const Case &c : cases) {
        Record r;
        Old_File o;
        o.v = c.v, o.uls = c.uls, o.sls = c.sls, o.crane = c.crane;
        ASSERT_EQ(read_text(old_file(o), r.d), 0) << c.v;
        EXPECT_EQ(r.d->web_bearing.uls_check, c.want_uls) << c.v;
        EXPECT_EQ(r.d->web_bearing.sls_check, c.want_sls) << c.v;
        EXPECT_EQ(r.d->crane, c.want_crane) << c.v;
        EXPECT_EQ(r.d->web_bearing.ribs_carry_load, c.v >= 19 ? 1 : 0) << c.v;
        EXPECT_EQ(r.d->web_bearing.introduction_kind, c.v >= 18 ? 3 : 0) << c.v;
    }
}

TEST_F(DetailsRecordFile, SupportStiffenerOfOldBucklingLines) {
    for (int kind : {0, 2}) {
        Record r;
        Old_File o;
        o.v = 21, o.position_kind = kind;
        ASSERT_EQ(read_text(old_file(o), r.d), 0);
        EXPECT_EQ(r.d->buckling.support_stiffener, kind == 0 ? 1 : 0);
    }
}

TEST_F(DetailsRecordFile, CutFilesAreReadErrors) {
    Old_File o;
    const std::string full = old_file(o);
    for (size_t cut : {size_t(3), full.size() / 4, full.size() / 2, full.size() - 8}) {
        Record r;
        EXPECT_EQ(read_text(full.substr(0, cut), r.d), 1) << cut;
    }
}

TEST_F(DetailsRecordFile, ReaderCorpus) {
    Replay_Corpus("details_corpus", [](const uint8_t *d, size_t n) { return Details_Reader_Fuzz_One(d, n); });
}

}  // namespace BRACKET_TEST_FILE_ID
