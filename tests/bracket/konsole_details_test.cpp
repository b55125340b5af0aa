// The detail drivers of a bracket side: the design values at the load point and the column face,
// the detail record built from a side, the load-introduction and fatigue drivers on canned results
// and on the detail checks as they stand, and the rules that form maxima.
#include "konsole_checks.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "details_checks.h"
#include "details_record.h"
#include "konsole_canned_checks.h"
#include "konsole_test_util.h"
#include "olist_listing.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "shipped_catalogue.h"
#include "str_rec.h"
#include "num_constants.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using konsole_test::Konsole_Canned_Checks;

using konsole_test::Record;

using test_support::Listing;

// Column 400 deep with its axis 150 from the left face: d_face 250 on the right, 150 on the left.
// Load distance a 200, welded, no haunch or inclination; node forces given.
void geometry(Konsole_Record *r, int sides) {
    r->data.sides = sides;
    r->data.column.h = 400;
    r->data.column.z_s = 150;
    r->intro_check = 1;
    r->fatigue_check = 1;
    r->node_forces_given = 1;
    for (Konsole_Side_Record &s : r->data.side) {
        s.a = 200;
        s.h = 50;
        s.L_k = 400;
        s.bracket.type = PROFILE_I;
        s.bracket.h = 240;
        s.bracket.z_s = 120;
        s.beta = s.alpha_b = s.alpha_v = 0;
        s.inclined = s.haunched = 0;
        s.conn_type = KONSOLE_WELDED;
        s.end_plate.t = 20;
    }
}

void set_cases(Konsole_Record *r, int n, int fatigue) {
    Konsole_Default_Loads(r, n, fatigue);
    r->node_forces_given = 1;
}

void node_forces(Konsole_Load_Case &c, int side, double N, double M, double V) {
    c.v[KLC_SIDE * side + KLC_N] = N;
    c.v[KLC_SIDE * side + KLC_M] = M;
    c.v[KLC_SIDE * side + KLC_V] = V;
}

void alloc_rows(Konsole_Record *r) {
    std::free(r->result_rows);
    r->result_count = r->uls_count;
    r->result_rows = static_cast<Konsole_Result_Row *>(std::calloc(r->uls_count, sizeof(Konsole_Result_Row)));
}

const Details_Load_Item &uls_item(int i) { return Konsole_Details_Record()->list2[i]; }
const Details_Load_Item &fatigue_item(int i) { return Konsole_Details_Record()->list1[i]; }

TEST(KonsoleMaxima, CombineLetsErrorsWinAndTheLaterErrorReplaceTheEarlier) {
    struct Case {
        double a, b, expected;
    } cases[] = {
        {-2.0, 0.5, -2.0}, {0.5, -2.0, -2.0}, {-1.0, -2.0, -2.0}, {0.3, 0.5, 0.5},
        {0.5, 0.3, 0.5},   {-1.0, 0.5, -1.0}, {0.0, -0.0005, 0.0},
    };
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(Konsole_Combine(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(KonsoleMaxima, RaiseKeepsTheFirstErrorAndIgnoresSmallNegatives) {
    struct Case {
        double current, v, expected;
    } cases[] = {
        {-1.0, 2.0, -1.0},  // the right side's error stays against the left side's 2.0
        {0.5, -1.0, -1.0}, {-1.0, -2.0, -1.0}, {0.0, -0.05, 0.0}, {0.5, 0.8, 0.8}, {0.8, 0.5, 0.8},
    };
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(Konsole_Raise(c.current, c.v), c.expected) << c.current << " " << c.v;
}

// Right side, welded: N 1 kN, M_j -0.2 kNm, V 5 kN, d_face 250, a 200.
TEST(KonsoleDesignValues, LeverToTheLoadPointAndToTheColumnFace) {
    struct Case {
        int side, bolted, part;  // part -1: ULS
        double V, M;
    } cases[] = {
        {0, 0, -1, 5000, 2050000},  {0, 0, 0, 5000, 1050000},  {0, 0, 1, 5000, 2050000},
        {0, 1, -1, 5000, 2150000},  {0, 1, 0, 5000, 1050000},  {0, 1, 1, 5000, 2150000},
        {1, 0, -1, -5000, -1950000}, {1, 0, 0, -5000, -950000},
    };
    for (const Case &c : cases) {
        Record r;
        geometry(r.get(), KONSOLE_SIDES_BOTH);
        r->data.side[c.side].conn_type = c.bolted ? KONSOLE_BOLTED : KONSOLE_WELDED;
        const int fatigue = c.part >= 0;
        set_cases(r.get(), 2, fatigue);
        Konsole_Load_Case *cases = fatigue ? r->fatigue_cases : r->uls_cases;
        node_forces(cases[0], c.side, 1000, -200000, 5000);
        if (fatigue)
            Konsole_Design_Values_Fatigue(r.get(), c.side, c.part, nullptr);
        else
            Konsole_Design_Values_ULS(r.get(), c.side, nullptr, 0);
        const Details_Load_Item &item = fatigue ? fatigue_item(0) : uls_item(0);
        SCOPED_TRACE(testing::Message() << "side " << c.side << " bolted " << c.bolted << " part " << c.part);
        EXPECT_DOUBLE_EQ(item.f[DLI_N], 1000);
        EXPECT_DOUBLE_EQ(item.f[DLI_V_Z], c.V);
        EXPECT_NEAR(item.f[DLI_M_Y], c.M, 1e-6);
    }
}

TEST(KonsoleDesignValues, InclinationDividesTheLeverTermAndAxisTransformOnlyForAHaunch) {
    Record r;
    geometry(r.get(), KONSOLE_SIDES_RIGHT);
    r->data.side[0].beta = 10;
    set_cases(r.get(), 1, 0);
    node_forces(r->uls_cases[0], 0, 1000, -200000, 5000);
    r->unhaunched_axis = 1;  // no effect while the side has no haunch
    Konsole_Design_Values_ULS(r.get(), 0, nullptr, 0);
    EXPECT_NEAR(uls_item(0).f[DLI_M_Y], -200000 + 5000 * 450 / std::cos(10 * kPi / 180), 1e-6);
    EXPECT_DOUBLE_EQ(uls_item(0).f[DLI_N], 1000);

    // Haunched: rotation by beta onto the inclined axis and the moment of the axis offset.
    r->data.side[0].haunched = 1;
    Konsole_Design_Values_ULS(r.get(), 0, nullptr, 0);
    const double b = 10 * kPi / 180;
    const double dz = Konsole_Axis_Depth(&r->data.side[0]) + 250 * std::tan(b) - 120;
    const double N = 1000 * std::cos(b) - 5000 * std::sin(b), V = 5000 * std::cos(b) + 1000 * std::sin(b);
    const double M = -200000 + (V * std::sin(b) - N * std::cos(b)) * dz + V * 450 / std::cos(b);
    EXPECT_NEAR(uls_item(0).f[DLI_N], N, 1e-9);
    EXPECT_NEAR(uls_item(0).f[DLI_V_Z], V, 1e-9);
    EXPECT_NEAR(uls_item(0).f[DLI_M_Y], M, 1e-6);
}

TEST(KonsoleDesignValues, DerivationListsOnlyPresentValuesAndTheFatigueZeroLine) {
    Record r;
    geometry(r.get(), KONSOLE_SIDES_LEFT);
    set_cases(r.get(), 2, 1);
    Str_Copy_Bounded(r->fatigue_cases[0].name, "Kran", sizeof r->fatigue_cases[0].name);
    node_forces(r->fatigue_cases[0], 1, 1000, -200000, 5000);
    r->print.result_detail = 2;
    Listing l;
    Konsole_Design_Values_Fatigue(r.get(), 1, 0, l.f);
    const std::string t = l.text();
    EXPECT_NE(t.find("Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Bemessungsgrößen\n"_cp), std::string::npos) << t;
    EXPECT_NE(t.find("N\xCE\\1,Ed\xCEr = 1.00 kN,  M\xCE\\y1,Ed\xCEr = -0.95 kNm,  V\xCE\\z1,Ed\xCEr = -5.00 kN\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("N\xCE\\2,Ed\xCEr = M\xCE\\y2,Ed\xCEr = V\xCE\\z2,Ed\xCEr = 0\n"), std::string::npos) << t;
    EXPECT_STREQ(fatigue_item(0).name, "Kran");

    // Detail levels 3 and 4 print nothing; the ULS variant prints from mode 2 on.
    r->print.result_detail = 3;
    Listing quiet;
    Konsole_Design_Values_Fatigue(r.get(), 1, 0, quiet.f);
    EXPECT_EQ(quiet.text().find("Bemessungsgr"), std::string::npos);
    Listing uls;
    Konsole_Design_Values_ULS(r.get(), 1, uls.f, 1);
    EXPECT_EQ(uls.text().find("Bemessungsgr"), std::string::npos);
}

TEST(KonsoleDetailsModel, WeldedJointStandsTheColumnFlangeInForTheEndPlate) {
    Record r;
    geometry(r.get(), KONSOLE_SIDES_BOTH);
    r->data.column.t_u = 13, r->data.column.b_u = 280;
    r->data.column.t_o = 11, r->data.column.b_o = 260;
    r->data.side[0].weld_top.a = 7;
    r->data.side[0].weld_bottom.a = 6;
    r->data.stiffener_switch = 1;
    r->data.a_st_f = 5;
    Konsole_Build_Details_Model(r.get(), 0, 0, 1, 0);
    const Details_Record *d = Konsole_Details_Record();
    EXPECT_EQ(d->fatigue, 1);
    EXPECT_EQ(d->bolted, 0);
    EXPECT_DOUBLE_EQ(d->overhang_top, 20.0);
    EXPECT_DOUBLE_EQ(d->overhang_bottom, 20.0);
    EXPECT_DOUBLE_EQ(d->end_plate.t, 13);
    EXPECT_DOUBLE_EQ(d->end_plate.b, 280);
    EXPECT_DOUBLE_EQ(d->end_plate.l, 240 + 40.0);
    EXPECT_DOUBLE_EQ(d->a_w1, 5);  // limited to the column stiffener's weld
    EXPECT_DOUBLE_EQ(d->a_w2, 5);

    Konsole_Build_Details_Model(r.get(), 1, 0, 1, 0);
    EXPECT_DOUBLE_EQ(d->end_plate.t, 11);
    EXPECT_DOUBLE_EQ(d->end_plate.b, 260);
}

// 21 bolt rows have 20 spacings, all the record holds; nothing past the bracket's array is read.
TEST(KonsoleDetailsModel, TwentyOneBoltRowsGiveTwentySpacings) {
    Record r;
    geometry(r.get(), KONSOLE_SIDES_RIGHT);
    Konsole_Side_Record &s = r->data.side[0];
    s.conn_type = KONSOLE_BOLTED;
    s.rows = KONSOLE_MAX_ROWS;
    for (int i = 0; i < KONSOLE_MAX_SPACINGS; ++i) s.spacing[i] = 60 + i;
    s.end_plate.l = 1500;
    s.e_o = 40;
    Konsole_Build_Details_Model(r.get(), 0, 0, 1, 0);
    const Details_Record *d = Konsole_Details_Record();
    EXPECT_EQ(d->bolt_rows, 21);
    for (int i = 0; i < DETAILS_MAX_SPACINGS; ++i) EXPECT_DOUBLE_EQ(d->row_spacings[i], 60 + i);
    EXPECT_EQ(d->end_plate_connection, 1);

    s.rows = 2;
    Konsole_Build_Details_Model(r.get(), 0, 0, 1, 0);
    EXPECT_DOUBLE_EQ(d->row_spacings[0], 60);
    EXPECT_DOUBLE_EQ(d->row_spacings[1], 0);
}

TEST(KonsoleDetailsModel, LoadIntroductionKindAndTheLoadPositionOnTheBracket) {
    Record r;
    geometry(r.get(), KONSOLE_SIDES_RIGHT);
    Konsole_Side_Record &s = r->data.side[0];
    s.s_s = 36.7;
    Konsole_Build_Details_Model(r.get(), 0, 1, 0, 0);
    const Details_Record *d = Konsole_Details_Record();
    EXPECT_EQ(d->web_bearing.introduction_kind, DETAILS_LOAD_OVER_LENGTH);
    EXPECT_DOUBLE_EQ(d->load_settings.s_s, 36.7);
    EXPECT_DOUBLE_EQ(d->web_bearing.c, 200);  // L_k 400 - a 200
    EXPECT_EQ(d->web_bearing.point_load_check, 1);
    EXPECT_EQ(d->transverse_profile.type, PROFILE_FLAT);

    s.carrier_switch = 1;
    s.carrier.h = 300;
    s.a = 450;  // the load point lies beyond L_k
    Konsole_Build_Details_Model(r.get(), 0, 1, 0, 0);
    EXPECT_EQ(d->web_bearing.introduction_kind, DETAILS_LOAD_FROM_CARRIER);
    EXPECT_DOUBLE_EQ(d->web_bearing.load_carrier.h, 300);
    EXPECT_LT(d->web_bearing.c, 0);
    EXPECT_EQ(d->web_bearing.point_load_check, 0);

    s.ribs_included = 1;  // a carrier with ribs brings the load over a length
    Konsole_Build_Details_Model(r.get(), 0, 1, 0, 0);
    EXPECT_EQ(d->web_bearing.introduction_kind, DETAILS_LOAD_OVER_LENGTH);
}

struct IntroFixture {
    Record r;
    explicit IntroFixture(int n) {
        geometry(r.get(), KONSOLE_SIDES_RIGHT);
        set_cases(r.get(), n, 0);
        for (int i = 0; i < n; ++i) node_forces(r->uls_cases[i], 0, 1000 * (i + 1), -200000, 5000);
        alloc_rows(r.get());
    }
};

TEST(KonsoleLoadIntroduction, GoverningCaseAndErrorsOverTheCases) {
    struct Case {
        const char *name;
        std::vector<double> u;
        int flagged;  // case (from 0) with the checks' error flag, -1 none
        double max;
        int error;
    } cases[] = {
        {"two cases", {0.5, 0.8}, -1, 0.8, 0},
        {"small negative without flag", {0.5, -1.0, 0.9}, -1, 0.9, 1},
        {"error flag on case 2", {0.5, 0.7, 0.9}, 1, -1.0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IntroFixture f(int(c.u.size()));
        Konsole_Canned_Checks canned;
        for (size_t i = 0; i < c.u.size(); ++i) canned.intro(0, int(i), c.u[i], int(i) == c.flagged);
        EXPECT_EQ(Konsole_Check_Load_Introduction(f.r.get(), 0, nullptr), c.error);
        EXPECT_DOUBLE_EQ(f.r->intro_max[0], c.max);
        EXPECT_EQ(f.r->intro_error[0], c.error);
        for (size_t i = 0; i < c.u.size(); ++i) EXPECT_DOUBLE_EQ(f.r->result_rows[i].side[0].u_l, c.u[i]);
    }
}

TEST(KonsoleLoadIntroduction, RowsHoldTheLoadAndPartialsAndRaiseTheRowMaxima) {
    IntroFixture f(2);
    f.r->result_rows[0].u = 0.9;  // the connection check came first
    f.r->result_rows[1].u = -1.0;
    Konsole_Canned_Checks canned;
    konsole_test::Canned_Detail c;
    c.u = 0.7, c.stresses = 0.6, c.buckling = 0.5, c.interaction = 0.4, c.ribs = 0.3;
    canned.intro(0, 0, c).intro(0, 1, 0.95);
    Konsole_Check_Load_Introduction(f.r.get(), 0, nullptr);
    const Konsole_Result_Row &row = f.r->result_rows[0];
    const Konsole_Side_Result &s = row.side[0];
    EXPECT_DOUBLE_EQ(s.u_l_web_root, 0.6);
    EXPECT_DOUBLE_EQ(s.u_l_buckling, 0.5);
    EXPECT_DOUBLE_EQ(s.u_l_interaction, 0.4);
    EXPECT_DOUBLE_EQ(s.u_l_ribs, 0.3);
    EXPECT_DOUBLE_EQ(s.F_z, 5000);  // F of the side, converted from the node forces
    EXPECT_DOUBLE_EQ(s.N, 1000);
    EXPECT_NEAR(s.M_y, 2050000, 1e-6);
    EXPECT_DOUBLE_EQ(s.V_z, 5000);
    EXPECT_DOUBLE_EQ(row.u_l, 0.7);
    EXPECT_DOUBLE_EQ(row.u, 0.9);
    EXPECT_DOUBLE_EQ(f.r->result_rows[1].side[0].N, 2000);
    EXPECT_DOUBLE_EQ(f.r->result_rows[1].u_l, 0.95);
    EXPECT_DOUBLE_EQ(f.r->result_rows[1].u, -1.0);
}

TEST(KonsoleLoadIntroduction, FinalLineNamesTheGoverningCase) {
    IntroFixture f(2);
    f.r->print.result_detail = 1;
    Konsole_Canned_Checks canned;
    canned.intro(0, 0, 0.5).intro(0, 1, 0.8);
    Listing l;
    Konsole_Check_Load_Introduction(f.r.get(), 0, l.f);
    const std::string t = l.text();
    // the loads are listed before the checks, the final result after them
    const size_t listing = t.find("Konsolbelastung und Schnittgr");
    EXPECT_NE(listing, std::string::npos) << t;
    EXPECT_LT(listing, t.find("Endergebnis")) << t;
    EXPECT_NE(t.find("\xCEHMaximale Ausnutzung [Lk 2]:\xCEr \xCEtmax U = 0.800  <  1  "), std::string::npos) << t;
    // the heading run, then each case with the list (mode 1) and its label -(i+1)
    ASSERT_EQ(canned.calls.size(), 3u);
    EXPECT_EQ(canned.calls[0].load_case, 0);
    EXPECT_EQ(canned.calls[1].load_case, -1);
    EXPECT_EQ(canned.calls[2].load_case, -2);
    EXPECT_TRUE(canned.calls[2].with_list);
}

// Cases whose checks compute nothing but zero were computed all the same: their maximum stands,
// 0.000, and the record keeps the check as computed, not as "not needed".
TEST(KonsoleLoadIntroduction, AllZeroIsComputedWithItsMaximumAndNoErrorLine) {
    IntroFixture f(2);
    Konsole_Canned_Checks canned;
    Listing l;
    EXPECT_EQ(Konsole_Check_Load_Introduction(f.r.get(), 0, l.f), 0);
    const std::string t = l.text();
    EXPECT_NE(t.find("max U = 0.000  <  1  "), std::string::npos) << t;
    EXPECT_EQ(t.find("Fehler bei der Berechnung"), std::string::npos) << t;
    EXPECT_EQ(t.find("vernachl\x84ssigbar"), std::string::npos) << t;
    EXPECT_EQ(f.r->outcome[0][KONSOLE_CHECK_INTRODUCTION].state, KONSOLE_OUTCOME_COMPUTED);
}

TEST(KonsoleLoadIntroduction, TableModeRunsTheCasesSilentlyAndTheSelectedCaseInFull) {
    struct Case {
        int mode, selector;
        int expected_label;  // the last run's case argument, 0: no full case
    } cases[] = {{3, 0, 0}, {3, 1, 2}, {3, -2, -2}, {4, 0, 2}, {5, -1, -1}, {5, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " selector " << c.selector);
        IntroFixture f(3);
        f.r->print.result_detail = c.mode;
        f.r->print.detailed_combination = c.selector;
        Konsole_Canned_Checks canned;
        canned.intro(0, 1, 0.9).intro(0, 2, 0.4);
        Listing l;
        Konsole_Check_Load_Introduction(f.r.get(), 0, l.f);
        const std::string t = l.text();
        EXPECT_EQ(t.find("Ergebnistabelle") != std::string::npos, c.mode == 3) << t;
        const bool single_with_list = c.mode <= 2;
        for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(canned.calls[i].with_list, single_with_list);
        if (c.expected_label == 0) {
            EXPECT_EQ(canned.calls.size(), 4u);
        } else {
            ASSERT_EQ(canned.calls.size(), 5u);
            EXPECT_EQ(canned.calls[4].load_case, c.expected_label);
            EXPECT_TRUE(canned.calls[4].with_list);
            EXPECT_EQ(Konsole_Details_Record()->print_control.result_detail, c.mode == 5 ? 2 : 1);
        }
    }
}

// The example's right side with the real detail checks: a load carrier IPE 200 on the HE 280 A
// bracket with full-height ribs, one ULS case. The ribs carry the load, so the web under the
// point load is not checked and its results read 0 in the row.
TEST(KonsoleLoadIntroduction, ExampleWithTheRealChecks) {
    test_support::Shipped_Catalogue catalogue;
    const int kept_quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    struct Case {
        int mode;
        bool table;
    } cases[] = {{3, true}, {4, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        Record r;
        FILE *in = std::fopen(BRACKET_SOURCE_DIR "/tests/fixtures/K001_01.INP", "r");
        ASSERT_NE(in, nullptr);
        ASSERT_NE(Konsole_Read_Record(in, r.get()), 1);
        std::fclose(in);
        alloc_rows(r.get());
        for (int i = 0; i < r->uls_count; ++i)
            r->result_rows[i].side[0].u_l = r->result_rows[i].side[0].u_l_buckling = 0.77;
        r->print.result_detail = c.mode;
        r->print.detailed_combination = 1;
        Listing l;
        EXPECT_EQ(Konsole_Check_Load_Introduction(r.get(), 0, l.f), 0);
        const std::string t = l.text();
        EXPECT_EQ(t.find("Ergebnistabelle") != std::string::npos, c.table) << t;
        EXPECT_NE(t.find("Lk 1 (ma\xE1gebend)"), std::string::npos) << t;
        EXPECT_NE(t.find("Stegpressung (GZT)"), std::string::npos) << t;
        EXPECT_EQ(t.find("Querlastbeulen"), std::string::npos) << t;
        const Konsole_Side_Result &row = r->result_rows[0].side[0];
        // the web root: tau = 150000/(244 x 8) = 76.8 N/mm², sigma_v 136.9 N/mm², 136.9/235
        EXPECT_NEAR(row.u_l, 0.583, 0.0005);
        EXPECT_NEAR(row.u_l_web_root, 0.583, 0.0005);
        EXPECT_EQ(row.u_l_buckling, 0.0);
        EXPECT_EQ(row.u_l_interaction, 0.0);
        EXPECT_NEAR(row.u_l_ribs, 0.257, 0.0005);  // the rib welds, sigma_perp = tau_perp on the throat
        EXPECT_NEAR(r->intro_max[0], 0.583, 0.0005);
        EXPECT_EQ(r->intro_error[0], 0);
    }
    Rec_Quiet_Mode = kept_quiet;
}

TEST(KonsoleFatigue, StoresEachPartAndMarksErrors) {
    Record r;
    geometry(r.get(), KONSOLE_SIDES_BOTH);
    set_cases(r.get(), 2, 1);
    Konsole_Canned_Checks canned;
    canned.fatigue(1, 0, 0.95).fatigue(1, 1, 0.6).fatigue(0, 1, 0.5, 1);
    EXPECT_EQ(Konsole_Check_Fatigue(r.get(), 1, 0, nullptr), 0);
    EXPECT_EQ(Konsole_Check_Fatigue(r.get(), 1, 1, nullptr), 0);
    EXPECT_DOUBLE_EQ(r->fatigue_conn[1], 0.95);
    EXPECT_DOUBLE_EQ(r->fatigue_profile[1], 0.6);
    EXPECT_DOUBLE_EQ(r->fatigue_max[1], 0.95);
    EXPECT_EQ(r->fatigue_error[1], 0);

    EXPECT_EQ(Konsole_Check_Fatigue(r.get(), 0, 1, nullptr), 1);
    EXPECT_DOUBLE_EQ(r->fatigue_profile[0], -1.0);
    EXPECT_DOUBLE_EQ(r->fatigue_max[0], -1.0);
    EXPECT_EQ(r->fatigue_error[0], 1);
    // the error stays the side's maximum
    EXPECT_EQ(Konsole_Check_Fatigue(r.get(), 0, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(r->fatigue_conn[0], 0.0);
    EXPECT_DOUBLE_EQ(r->fatigue_max[0], -1.0);

    // a failed run without the error flag still reports the failure
    canned.fatigue(1, 1, -1.0, 0);
    EXPECT_NE(Konsole_Check_Fatigue(r.get(), 1, 1, nullptr), 0);
    EXPECT_EQ(r->fatigue_error[1], 1);
}

// The detail checks are not there yet: their stand-ins never let a side pass.
TEST(KonsoleDetailStandIns, NeverPass) {
    IntroFixture f(2);
    f.r->print.result_detail = 1;
    Listing l;
    EXPECT_EQ(Konsole_Check_Load_Introduction(f.r.get(), 0, l.f), 1);
    EXPECT_DOUBLE_EQ(f.r->intro_max[0], -1.0);
    EXPECT_EQ(f.r->intro_error[0], 1);
    EXPECT_NE(l.text().find("Fehler bei der Berechnung der maximalen Ausnutzung"), std::string::npos);
    EXPECT_NE(Konsole_Check_Fatigue(f.r.get(), 0, 0, nullptr), 0);
    EXPECT_EQ(f.r->fatigue_error[0], 1);
}

// The exports write the detail record of the side; the record's reader takes back what the
// bracket put into it (the material and fastener readers keep the grade, not its strengths, and
// the rail of the unused crane sub-record is normalised on reading).
TEST(KonsoleDetailExports, RecordReadsBackEqual) {
    IntroFixture f(2);
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    for (int fatigue = 0; fatigue < 2; ++fatigue) {
        std::string text;
        {
            test_support::Listing out;
            EXPECT_EQ(fatigue ? Konsole_Export_Fatigue(f.r.get(), 0, out.f)
                              : Konsole_Export_Load_Introduction(f.r.get(), 0, out.f),
                      0);
            text = out.text();
        }
        const Details_Record &d = *Konsole_Details_Record();
        Details_Record *back = new Details_Record{};
        Details_Init_Record(back);
        FILE *in = fmemopen(text.data(), text.size(), "r");
        EXPECT_EQ(Details_Read_Record(in, back), 0) << fatigue;
        std::fclose(in);
        const Details_Record &b = *back;
        EXPECT_EQ(std::memcmp(b.safety.gamma, d.safety.gamma, sizeof d.safety.gamma), 0);
        EXPECT_EQ(b.girder.h, d.girder.h);
        EXPECT_EQ(b.girder.t_w, d.girder.t_w);
        EXPECT_EQ(b.transverse_stiffeners, d.transverse_stiffeners);
        EXPECT_EQ(b.transverse_profile.h, d.transverse_profile.h);
        EXPECT_EQ(b.transverse_profile.b_o, d.transverse_profile.b_o);
        EXPECT_EQ(b.c_st_q, d.c_st_q);
        EXPECT_EQ(b.a_st_qw, d.a_st_qw);
        EXPECT_EQ(b.a_st_qf, d.a_st_qf);
        EXPECT_EQ(b.web_bearing.introduction_kind, d.web_bearing.introduction_kind);
        EXPECT_EQ(b.web_bearing.position, d.web_bearing.position);
        EXPECT_EQ(b.web_bearing.c, d.web_bearing.c);
        EXPECT_EQ(b.web_bearing.ribs_carry_load, d.web_bearing.ribs_carry_load);
        EXPECT_EQ(b.fatigue_data.gamma_mf, d.fatigue_data.gamma_mf);
        EXPECT_EQ(b.fatigue_data.lambda_sigma_plus, d.fatigue_data.lambda_sigma_plus);
        EXPECT_EQ(b.load_settings.F_z_uls, d.load_settings.F_z_uls);
        EXPECT_EQ(b.load_settings.F_z_sls, d.load_settings.F_z_sls);
        EXPECT_EQ(b.load_settings.s_s, d.load_settings.s_s);
        EXPECT_EQ(b.unstiffened_forces, d.unstiffened_forces);
        ASSERT_EQ(b.list1_count, d.list1_count);
        ASSERT_EQ(b.list2_count, d.list2_count);
        for (int i = 0; i < d.list1_count; ++i)
            EXPECT_EQ(std::memcmp(b.list1[i].f, d.list1[i].f, sizeof d.list1[i].f), 0) << i;
        for (int i = 0; i < d.list2_count; ++i)
            EXPECT_EQ(std::memcmp(b.list2[i].f, d.list2[i].f, sizeof d.list2[i].f), 0) << i;
        EXPECT_EQ(b.print_control.result_detail, d.print_control.result_detail);
        Details_Release_Record(back);
        delete back;
    }
    Rec_Quiet_Mode = quiet;
}

// The bracket's load-introduction pattern on the real check driver, with a load-introduction check
// of the test's own: a heading run, list 2 allocated once for every ULS case with its count set
// to 1, item 0 overwritten per case, the rows and results read back, and the governing case run
// once more with the list at result level 4.
namespace pattern {

struct Seen {
    int count, list2_count;
    const Details_Load_Item *array;
    double N, M_y, V_z, F;
    bool with_list;
};
std::vector<Seen> seen;

int accept(Details_Record *, FILE *, int, int) { return 0; }

int lower_flange(Details_Record *d, FILE *list, int) {
    const Details_Load_Item &item = d->list2[0];
    seen.push_back({int(seen.size()), d->list2_count, d->list2, item.f[DLI_N], item.f[DLI_M_Y], item.f[DLI_V_Z],
                    d->load_settings.F_z_uls, list != nullptr});
    const double u = 0.1 * double(seen.size());
    d->results2[0].v[DRR_U] = u;
    Details_Web_Bearing_Record &w = d->web_bearing;
    w.u_uls = u, w.u_point_load = u / 2, w.u_ribs = 0.05, w.u_interaction = u / 4, w.u_max = u;
    return 0;
}

double fatigue_u = 0.0;
int fatigue(Details_Record *d, FILE *, int) {
    d->fatigue_data.row_count = 2;
    d->fatigue_data.rows[0].utilisation = fatigue_u;
    d->fatigue_data.rows[1].utilisation = fatigue_u / 2;
    return 0;
}

} // namespace pattern

TEST(KonsoleDetailsDriver, LoadIntroductionCasesRunOneByOneOnItemZero) {
    const Details_Check_Seams seams{pattern::accept, nullptr, pattern::lower_flange, pattern::fatigue, nullptr};
    Details_Set_Check_Seams(&seams);
    pattern::seen.clear();
    IntroFixture f(3);
    f.r->print.result_detail = 4;
    Listing l;
    EXPECT_EQ(Konsole_Check_Load_Introduction(f.r.get(), 0, l.f), 0);
    // Three case runs without the list, then the governing third case once more with it.
    ASSERT_EQ(pattern::seen.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const pattern::Seen &s = pattern::seen[i];
        EXPECT_EQ(s.list2_count, 1);
        EXPECT_EQ(s.array, pattern::seen[0].array) << "list 2 is allocated once for all cases";
        EXPECT_FALSE(s.with_list);
        EXPECT_DOUBLE_EQ(s.N, f.r->result_rows[i].side[0].N);
        EXPECT_DOUBLE_EQ(s.F, f.r->result_rows[i].side[0].F_z);
        EXPECT_DOUBLE_EQ(s.V_z, f.r->result_rows[i].side[0].V_z);
        EXPECT_DOUBLE_EQ(s.M_y, f.r->result_rows[i].side[0].M_y);
        const double u = 0.1 * (i + 1);
        EXPECT_DOUBLE_EQ(f.r->result_rows[i].side[0].u_l, u);
        EXPECT_DOUBLE_EQ(f.r->result_rows[i].side[0].u_l_web_root, u);
        EXPECT_DOUBLE_EQ(f.r->result_rows[i].side[0].u_l_buckling, u / 2);
        EXPECT_DOUBLE_EQ(f.r->result_rows[i].side[0].u_l_interaction, u / 4);
        EXPECT_DOUBLE_EQ(f.r->result_rows[i].side[0].u_l_ribs, 0.05);
    }
    EXPECT_TRUE(pattern::seen[3].with_list);
    EXPECT_DOUBLE_EQ(pattern::seen[3].V_z, f.r->result_rows[2].side[0].V_z);
    EXPECT_DOUBLE_EQ(f.r->intro_max[0], 0.3);
    EXPECT_EQ(f.r->intro_error[0], 0);
    const std::string text = l.text();
    EXPECT_NE(text.find("Lk 3 (ma\xE1gebend)"), std::string::npos) << text;

    // Fatigue twice per side: the joint and the bracket section.
    pattern::fatigue_u = 0.4;
    EXPECT_EQ(Konsole_Check_Fatigue(f.r.get(), 0, 0, nullptr), 0);
    pattern::fatigue_u = 0.7;
    EXPECT_EQ(Konsole_Check_Fatigue(f.r.get(), 0, 1, nullptr), 0);
    EXPECT_DOUBLE_EQ(f.r->fatigue_conn[0], 0.4);
    EXPECT_DOUBLE_EQ(f.r->fatigue_profile[0], 0.7);
    EXPECT_DOUBLE_EQ(f.r->fatigue_max[0], 0.7);
    Details_Set_Check_Seams(nullptr);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
