// The input protocol of the detail checks, the girder model filled from the record and the section
// values of the stiffened girder: the stiffener blocks, the load lines of a load introduction, the
// model's switches and the stiffeners' share in the section values.
#include "app_numbers.h"
#include "details_checks.h"
#include "details_fatigue_record.h"
#include "details_test_util.h"
#include "olist_para.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

class DetailsInput : public ::testing::Test {
  protected:
    test_support::Shipped_Catalogue catalogue;
    Quiet quiet;
};

std::string input_text(Details_Record *d, int level = 1) {
    return written([&](FILE *l) {
        Details_Print_Input(d, l, level, 0);
        OList_End_Paragraph(l);
    });
}

bool has(const std::string &s, const char *part) { return s.find(part) != std::string::npos; }


// One web stiffener 80 x 8 at 150 mm from the top of the load-introduction example's girder.
void one_web_stiffener(Details_Record *d) {
    d->long_stiffeners = 1;
    Details_Stiffener_Group &g = d->stiffener_groups[0];
    g.count = 1;
    g.first_distance = 150.0;
    g.spacing = 60.0;
    g.side = 2;
    g.profile.origin = PROFILE_ORIGIN_PARAMETRIC;
    g.profile.type = PROFILE_FLAT;
    g.profile.h = 80.0;
    g.profile.t_w = 8.0;
    Mat_Init(&g.profile.mat);
    Profile_Build(&g.profile, nullptr, 0, "");
}

} // namespace

TEST_F(DetailsInput, StiffenerGroups) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    Details_Default_Record(r.d);
    one_web_stiffener(r.d);
    std::string text = input_text(r.d);
    EXPECT_TRUE(has(text, "L\x84ngssteifen (beidseitig): Anzahl n\xCE\\st\xCEr = 1")) << text;
    EXPECT_TRUE(has(text, "Abstand der Steife von Oberkante Tr\x84ger d\xCE\\st,0\xCEr = 150.0 mm")) << text;
    EXPECT_FALSE(has(text, "gleichm\x84\xE1iger Abstand")) << text;

    r.d->stiffener_groups[0].count = 3;
    text = input_text(r.d);
    EXPECT_TRUE(has(text, "Abstand der ersten Steife")) << text;
    EXPECT_TRUE(has(text, "d\xCE\\st\xCEr = 60.0 mm")) << text;

    // No stiffener in the web group: the word stands on a line of its own.
    r.d->stiffener_groups[0].count = 0;
    text = input_text(r.d);
    EXPECT_TRUE(has(text, "L\x84ngssteifen\n")) << text;
}

TEST_F(DetailsInput, BoxGirderPrintsOnlyTheFilledGroups) {
    App_Number app(APP_PLATE_BUCKLING);
    Record r;
    Details_Default_Record(r.d);
    r.d->girder.type = PROFILE_BOX;
    r.d->long_stiffeners = 1;
    for (Details_Stiffener_Group &g : r.d->stiffener_groups) g.count = 0;
    Details_Stiffener_Group &g = r.d->stiffener_groups[2];
    g.count = 2, g.first_distance = 40, g.spacing = 80, g.side = 1;
    const std::string text = input_text(r.d);
    EXPECT_TRUE(has(text, "Flansch unten (links): Anzahl")) << text;
    EXPECT_TRUE(has(text, "vom Flanschrand rechts (ohne \x9A\x62\x65rstand)")) << text;
    EXPECT_FALSE(has(text, "Flansch oben")) << text;
    EXPECT_FALSE(has(text, "Tr\x84gersteg")) << text;
}

// The loads of the bracket example's right side: a load carrier IPE 200 on an HE 280 A bracket.
TEST_F(DetailsInput, LoadIntroductionFromACarrier) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    Details_Record *d = r.d;
    Details_Default_Record(d);
    Profile_Set_From_Library(&d->girder, "HE280A");
    Details_Web_Bearing_Record &w = d->web_bearing;
    w.introduction_kind = DETAILS_LOAD_FROM_CARRIER;
    Profile_Set_From_Library(&w.load_carrier, "IPE200");
    w.uls_check = 1, w.sls_check = 0, w.point_load_check = 1, w.position = 2, w.c = 120.0;
    d->load_settings.F_z_uls = 150000.0;
    d->transverse_stiffeners = 0;
    d->long_stiffeners = 0;
    ASSERT_EQ(Details_Check_Data(d, nullptr, 0, 0), 0);
    const std::string text = input_text(d);
    EXPECT_TRUE(has(text, "Querbelastung auf dem Obergurt:\n")) << text;
    EXPECT_TRUE(
                has(text, "vertikale Einzellast F\xCE\\z,Ed,GZT\xCEr = 150.0 kN aus einem Lasttr\x84ger (Tr\x84gerkreuzung)"))
        << text;
    EXPECT_TRUE(has(text, "IPE")) << text;
    EXPECT_TRUE(has(text, "Nachweis am Tr\x84gerende bei c = 120.0 mm\n")) << text;
    EXPECT_FALSE(has(text, "Querbelastung auf dem Untergurt")) << text;

    // The data check's golden fragment of the load spread at level 1.
    std::string check = written([&](FILE *l) {
        Details_Check_Data(d, l, 1, 0);
        OList_End_Paragraph(l);
    });
    EXPECT_TRUE(has(check, "Lasteinzugsl\x84nge durch den Lasttr\x84ger s\xCE\\s\xCEr = ")) << check;
    EXPECT_TRUE(has(check, "= 36.7 mm")) << check;
    EXPECT_TRUE(has(check, "= 62.1 mm")) << check;
    EXPECT_TRUE(has(check, "Zur Info: Lagerpressung F\xCE\\z,Ed,GZT\xCEr/(s\xCE\\s\xCEr")) << check;
    EXPECT_TRUE(has(check, "= 65.87 N/mm\xFD")) << check;
    EXPECT_TRUE(has(check, "Querschnittswerte")) << check;
    EXPECT_NEAR(d->load_settings.s_s, 36.66, 0.005);
}

TEST_F(DetailsInput, CraneWheelOnTheLowerFlange) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    Details_Record *d = r.d;
    crane_example(d);
    Details_Load_Settings &s = d->load_settings;
    s.lower_flange = 1, s.F_z_uls = 50000, s.a_R = 3000, s.n_y = 50, s.wheel_position = 3, s.x_e = 400;
    d->web_bearing.uls_check = 1, d->web_bearing.sls_check = 0;
    const std::string text = input_text(d);
    EXPECT_TRUE(has(text, "Kranbahn am unteren Querschnittsrand, Querbelastung:\n")) << text;
    EXPECT_TRUE(has(text, "vertikale Radlast (je Rad) F\xCE\\z,Ed,GZT\xCEr = 50.0 kN\n")) << text;
    EXPECT_TRUE(has(text, "Abstand der Radachsen a\xCE\\R\xCEr = 300.0 cm\n")) << text;
    EXPECT_TRUE(has(text, "Rad am Tr\x84gerende (gest\x81tzter Unterflansch),  Abstand des Rads vom Tr\x84gerende x\xCE\\e\xCEr = 40.0 cm\n"))
        << text;
    EXPECT_FALSE(has(text, "Nachweis ")) << text;
}

TEST_F(DetailsInput, GirderModelFromTheRecord) {
    App_Number app(APP_FATIGUE);
    Record r;
    Details_Record *d = r.d;
    Details_Default_Record(d);
    d->fatigue_data.row_count = 2;
    d->fatigue_data.rows[0].active = 1, d->fatigue_data.rows[0].kind = DETAILS_NOTCH_CRANE;
    d->fatigue_data.rows[0].y_f = 5;
    d->fatigue_data.rows[1].active = 0, d->fatigue_data.rows[1].kind = DETAILS_NOTCH_PLATE;
    d->load_settings.F_z_sls = 0.0, d->load_settings.H_sls = 2000.0, d->load_settings.e_y = 7.0;
    auto m = std::make_unique<Details_Girder_Model>();
    ASSERT_EQ(Details_Fill_Girder_Model(d, m.get()), 0);
    EXPECT_EQ(m->point_count, 2);
    EXPECT_EQ(m->points[0].kind, 3);
    EXPECT_EQ(m->points[1].kind, -1);
    EXPECT_EQ(m->show_points, 1);
    EXPECT_EQ(m->labels, 1);
    EXPECT_EQ(m->introduction_kind, -1);
    // Only the horizontal load acts: the wheel's eccentricity keeps its initial value.
    EXPECT_DOUBLE_EQ(m->H_Ed, 2000.0);
    EXPECT_DOUBLE_EQ(m->e_y, 0.0);
    EXPECT_EQ(m->transverse, d->transverse_stiffeners);
    for (int i = 0; i < DETAILS_MODEL_TABLE; ++i) EXPECT_EQ(m->widths[0][i], 0.0);
}

TEST_F(DetailsInput, WebStiffenersEnterTheSectionValues) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    Details_Record *d = r.d;
    Details_Default_Record(d);
    Profile_Record plain = d->girder, stiffened = d->girder;
    ASSERT_EQ(Details_Stiffened_Section_Values(d, &plain, nullptr, 0, 0), 0);
    one_web_stiffener(d);
    ASSERT_EQ(Details_Stiffened_Section_Values(d, &stiffened, nullptr, 0, 0), 0);
    // A stiffener 80 x 8 on both faces adds 2 x 640 mm² above the centroid.
    EXPECT_NEAR(stiffened.A - plain.A, 1280.0, 1.0);
    EXPECT_LT(stiffened.z_s, plain.z_s);
    // The data check works on a copy: the record's girder keeps its own values.
    const double A = d->girder.A;
    EXPECT_EQ(Details_Check_Data(d, nullptr, 1, 0), 0);
    EXPECT_DOUBLE_EQ(d->girder.A, A);
}

}  // namespace BRACKET_TEST_FILE_ID
