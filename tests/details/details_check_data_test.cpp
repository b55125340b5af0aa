// The data check of the detail record: refusals with their list lines and the corrections left in
// the record, the load spread s_s it derives, idempotence, and the bolt-spacing comparison.
#include "app_numbers.h"
#include "details_check_data.h"
#include "details_test_util.h"
#include "olist_para.h"
#include "shipped_catalogue.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

// gtest builds a new fixture for each test. The catalogue is constructed before quiet and
// destroyed after it.
class DetailsCheckData : public ::testing::Test {
  protected:
    test_support::Shipped_Catalogue catalogue;
    Quiet quiet;
};

// The load-introduction example (HE300B) with a flat-bar crane rail on its upper flange.
void crane_record(Details_Record *d) {
    // The defaults are set first so that the changes after them last. The result is a record the
    // check accepts in the load introduction program; each case then spoils or alters one aspect
    // of it.
    Details_Default_Record(d);
    d->crane = 1;
    Details_Default_Crane(&d->crane_runway);
    d->load_settings.lower_flange = 0;
    d->load_settings.e_y = 0.0;
}

// A flat-bar rib of height h carrying the load, with the cut-out c.
void rib(Details_Record *d, double h, double c) {
    d->transverse_stiffeners = 1;
    d->web_bearing.ribs_carry_load = 1;
    d->panel_length = 3000.0;
    Profile_Record &q = d->transverse_profile;
    // The bar is given by its own measures, h and t_w, under the parametric origin.
    q.origin = PROFILE_ORIGIN_PARAMETRIC, q.type = PROFILE_FLAT, q.h = h, q.t_w = 10.0;
    d->c_st_q = c;
}

// n flat bars 60 x 8 on both faces of the web, the first at d0 from the girder's top.
void web_stiffeners(Details_Record *d, int n, double d0, double spacing) {
    // Only group 0 is filled. The stiffeners lie at d0, d0 + spacing and so on: 2 bars with 100
    // and 80 stand at 100 and 180.
    d->long_stiffeners = 1;
    Details_Stiffener_Group &g = d->stiffener_groups[0];
    g.count = n, g.first_distance = d0, g.spacing = spacing, g.side = 2;
    g.profile.origin = PROFILE_ORIGIN_PARAMETRIC, g.profile.type = PROFILE_FLAT;
    g.profile.h = 60.0, g.profile.t_w = 8.0;
}

// Runs the check with its list caught in *text. written returns only the text, so the return code
// comes out through the captured rc. The check may correct *d, so callers can examine the record
// afterwards.
int checked(Details_Record *d, std::string *text) {
    int rc = 0;
    *text = written([&](FILE *l) {
        rc = Details_Check_Data(d, l, 1, 0);
        OList_End_Paragraph(l);
    });
    return rc;
}

bool has(const std::string &s, const char *part) { return s.find(part) != std::string::npos; }

} // namespace

TEST_F(DetailsCheckData, RefusalsAndCorrections) {
    // The program number is set before the first check because the outcome can depend on it.
    App_Number app(APP_LOAD_INTRODUCTION);
    // Each case edits a fresh crane record and states what the check must return, list and leave
    // behind. The pairs mark limits: a rail foot of 300.0005 on a 300 flange is trimmed to 300.0,
    // while 300.01 is refused.
    struct Case {
        const char *name;
        std::function<void(Details_Record *)> edit;
        // A negative value leaves the return code unexamined, as for the group of 7, where only
        // the count reduced to 5 matters.
        int result;
        // Part of a message that must appear, in code page 850 bytes, or null. Letters after an
        // escape are escaped as well where they are hex digits: \xE1 followed by a plain e would
        // be read as one longer number, hence \xE1\x65.
        const char *line;
        // Looks at the record after the check, or null if no correction is expected. The cut-out
        // of 10, for example, must come back as 27.
        std::function<bool(const Details_Record *)> left;
    } cases[] = {
        {"rail foot 0.0005 wider", [](Details_Record *d) { d->crane_runway.h = 20, d->crane_runway.b_r = 300.0005; }, 0,
         nullptr, [](const Details_Record *d) { return d->crane_runway.b_r == 300.0; }},
        {"rail foot 0.01 wider", [](Details_Record *d) { d->crane_runway.b_r = 300.01; }, 1,
         "Schienenbreite gr\x94\xE1\x65r als Tr\x84gerflanschbreite", nullptr},
        {"class S3, e_y 0", [](Details_Record *d) { d->crane_runway.crane_class = 3; }, 0, nullptr, nullptr},
        {"class S4, e_y 0", [](Details_Record *d) { d->crane_runway.crane_class = 4; }, 1,
         "Kranklasse S4: Exzentrizit\x84t der Kranbahnlast", nullptr},
        {"eccentric wheel without stiffeners",
         [](Details_Record *d) { d->load_settings.e_y = 5.0, d->transverse_stiffeners = 0; }, 1,
         "Fehler Quersteifen: Abstand der Quersteifen", nullptr},
        {"F rail shear-resistant outside the crane program",
         [](Details_Record *d) {
             // This combination is corrected, not refused: the result is 0 and the fixing comes
             // back as floating.
             d->crane_runway.rail_type = DETAILS_RAIL_FORM_F, d->crane_runway.size_index = 0;
             d->crane_runway.fixing = 1, d->crane_runway.connection_kind = 1;
         },
         0, nullptr, [](const Details_Record *d) { return d->crane_runway.fixing == DETAILS_FIXING_FLOATING; }},
        {"web group of 7", [](Details_Record *d) { d->long_stiffeners = 1, d->stiffener_groups[0].count = 7; }, -1,
         nullptr, [](const Details_Record *d) { return d->stiffener_groups[0].count == 5; }},
        {"tube girder", [](Details_Record *d) { d->girder.type = PROFILE_TUBE; }, 1,
         "Es k\x94nnen nur Doppel-T-Tr\x84gerprofile ber\x81\x63ksichtigt werden", nullptr},
        {"rib higher than the flange outstand", [](Details_Record *d) { rib(d, 200.0, 0.0); }, 1,
         "Fehler Quersteifen: Profilh\x94he b\xCE\\q\xCEr = 200.0 > Gurtbreite min b\xCE\\f\xCEr = 144.5 mm", nullptr},
        {"rib cut-out raised to the web root", [](Details_Record *d) { rib(d, 100.0, 10.0); }, 0, nullptr,
         [](const Details_Record *d) { return std::fabs(d->c_st_q - 27.0) < 1e-6; }},
        {"rib cut-out above the rib", [](Details_Record *d) { rib(d, 100.0, 120.0); }, 1,
         "Aussparung c\xCE\\st,q\xCEr = 120.0 > lichte Profilh\x94he", nullptr},
        {"web stiffener at the upper flange", [](Details_Record *d) { web_stiffeners(d, 1, 30.0, 0.0); }, 1,
         "Fehler: Abstand der L\x84ngssteife zum Obergurt", nullptr},
        {"web stiffeners below the lower flange", [](Details_Record *d) { web_stiffeners(d, 3, 150.0, 100.0); }, 1,
         "Fehler: Abstand der L\x84ngssteife zum Untergurt", nullptr},
        {"web stiffeners in place", [](Details_Record *d) { web_stiffeners(d, 2, 100.0, 80.0); }, 0, nullptr, nullptr},
        {"rail size outside its table",
         [](Details_Record *d) { d->crane_runway.rail_type = DETAILS_RAIL_FORM_A, d->crane_runway.size_index = 9; }, 1,
         "ung\x81ltige Profilgr\x94\xE1\x65", nullptr},
    };
    for (const Case &c : cases) {
        // A new record per case, so corrections left by one case cannot reach the next.
        Record r;
        crane_record(r.d);
        c.edit(r.d);
        std::string text;
        const int rc = checked(r.d, &text);
        if (c.result >= 0) {
            EXPECT_EQ(rc, c.result) << c.name << "\n" << text;
        }
        if (c.line) {
            EXPECT_TRUE(has(text, c.line)) << c.name << "\n" << text;
        }
        // An accepted record must also leave no "!!" in the list, which catches a complaint that
        // does not show in the return code.
        if (!c.line && c.result == 0) {
            EXPECT_EQ(text.find("!!"), std::string::npos) << c.name << "\n" << text;
        }
        if (c.left) {
            EXPECT_TRUE(c.left(r.d)) << c.name << "\n" << text;
        }
    }
}

// Four web stiffeners as close as their own width: one message per gap.
TEST_F(DetailsCheckData, OneMessagePerStiffenerGap) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    crane_record(r.d);
    // The stiffeners stand at 60, 76, 92 and 108, so there are three gaps, each too small.
    web_stiffeners(r.d, 4, 60.0, 16.0);
    std::string text;
    EXPECT_EQ(checked(r.d, &text), 1);
    int gaps = 0;
    // The search goes on one character behind each hit, so every occurrence of the word is counted
    // once.
    for (size_t p = text.find("voneinander"); p != std::string::npos; p = text.find("voneinander", p + 1)) ++gaps;
    EXPECT_EQ(gaps, 3) << text;
}

// Two records in the fatigue program: a refused girder keeps the bolt message out of the list,
// while faults of the bolted end plate are all listed in one run.
TEST_F(DetailsCheckData, FatigueRecords) {
    App_Number app(APP_FATIGUE);
    {
        Record r;
        Details_Default_Record(r.d);
        r.d->girder.type = PROFILE_TUBE;
        r.d->end_plate_connection = r.d->bolted = 1;
        // The same class is refused in the second record; here it must stay unmentioned, because
        // the tube girder is refused.
        r.d->bolt.bolt_class = 1;
        std::string text;
        EXPECT_EQ(checked(r.d, &text), 1);
        EXPECT_TRUE(has(text, "Doppel-T")) << text;
        EXPECT_FALSE(has(text, "Schraubenklasse")) << text;
    }
    Record r;
    Details_Default_Record(r.d);
    r.d->end_plate_connection = r.d->bolted = 1;
    r.d->bolt.kind = 0;
    r.d->bolt.bolt_class = 1; // 4.8
    r.d->thread_in_shear_plane = 1;
    // Two rows have one spacing between them, so row_spacings[0] is the only one set. Across the
    // plate, the two edge distances of 50 leave 100 of the 200.
    r.d->end_plate.b = 200, r.d->e_2 = 50, r.d->e_1 = 50, r.d->e_1_bottom = 50, r.d->bolt_rows = 2;
    r.d->row_spacings[0] = 100;
    std::string text;
    EXPECT_EQ(checked(r.d, &text), 1);
    EXPECT_TRUE(has(text, "Schraubenklasse 4.8 nicht zugelassen")) << text;
    EXPECT_TRUE(has(text, "Schraubengewinde in der Scherfuge")) << text;
    EXPECT_TRUE(has(text, "Schraubenabst\x84nde am Stirnblech")) << text;
    EXPECT_TRUE(has(text, "horizontal:")) << text;
}

TEST_F(DetailsCheckData, LoadSpreadOfAWeldedPlateAndIdempotence) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    Details_Default_Record(r.d);
    r.d->web_bearing.introduction_kind = 1;
    r.d->web_bearing.t_p_or_b_eff = 20;
    r.d->web_bearing.a_w = 5;
    std::string text;
    EXPECT_EQ(checked(r.d, &text), 0) << text;
    // The spread is the plate thickness plus 2.828 times the weld: 20 + 2.828 · 5 = 34.14, which
    // the list shows rounded as 34.1.
    EXPECT_NEAR(r.d->load_settings.s_s, 34.14, 0.005);
    EXPECT_TRUE(has(text, "t\xCE\\p\xCEr + 2.828")) << text;
    EXPECT_TRUE(has(text, "= 34.1 mm")) << text;

    // The snapshot is taken after the first check, since that one may change the record. A second
    // check must then alter nothing and list the same text; a derived s_s that fed back into its
    // own calculation would show up here.
    const std::string once = write_text(r.d);
    std::string again;
    EXPECT_EQ(checked(r.d, &again), 0);
    EXPECT_EQ(again, text);
    EXPECT_EQ(write_text(r.d), once);
}

TEST(DetailsBoltSpacing, MinimaOfEdgeDistancesAndSpacings) {
    Fastener_Record b;
    Bolt_Clear(&b);
    b.kind = 0;
    b.d = 20, b.dd = 2;
    const double d0 = Bolt_Hole_Diameter(&b);
    // The limits below rest on this hole of 20 + 2 = 22: the edge distance passes from 33.0 = 1.5
    // · 22 and the spacing from 55.0 = 2.5 · 22, and 0.1 less is refused.
    ASSERT_NEAR(d0, 22.0, 1e-9);
    EXPECT_EQ(Details_Check_Bolt_Spacing(&b, 0, "", 33.0, 0, nullptr, 1), 0);
    EXPECT_EQ(Details_Check_Bolt_Spacing(&b, 0, "", 32.9, 0, nullptr, 1), 1);
    EXPECT_EQ(Details_Check_Bolt_Spacing(&b, 0, "", 0, 55.0, nullptr, 1), 0);
    EXPECT_EQ(Details_Check_Bolt_Spacing(&b, 0, "", 0, 54.9, nullptr, 1), 1);
    // A distance of practically nothing counts as not given: 0.005 raises no fault although it is
    // far below 33, just as the zeros in the calls above.
    EXPECT_EQ(Details_Check_Bolt_Spacing(&b, 0, "", 0.005, 0, nullptr, 1), 0);
    // With the last argument 0, only the distance that fails is listed: 32.9 appears, 40.0 does
    // not.
    const std::string s = written([&](FILE *l) {
        Details_Check_Bolt_Spacing(&b, 1, "vertikal:", 32.9, 0, l, 0);
        Details_Check_Bolt_Spacing(&b, 1, "vertikal:", 40.0, 0, l, 0);
        OList_End_Paragraph(l);
    });
    EXPECT_TRUE(has(s, "e\xCE\\1\xCEr = 32.9 mm")) << s;
    EXPECT_FALSE(has(s, "40.0")) << s;
    // The copy differs from the bolt only in kind. An edge distance of 40, enough for the bolt, is
    // refused for it.
    Fastener_Record rivet = b;
    rivet.kind = 1;
    EXPECT_EQ(Details_Check_Bolt_Spacing(&rivet, 0, "", 40, 0, nullptr, 1), 1);
}

}  // namespace BRACKET_TEST_FILE_ID
