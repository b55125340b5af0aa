// The preconditions of the selected detail checks: the plate-buckling block by stiffeners and
// options, the fatigue notes and the point-load check's lines, whose shear-buckling assumption
// stands only where the web's slenderness allows it.
#include "app_numbers.h"
#include "details_checks.h"
#include "details_test_util.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

std::string preconditions(Details_Record *d, int *rc) {
    return written([&](FILE *l) {
        *rc = Details_Print_Preconditions(d, l);
        OList_End_Paragraph(l);
    });
}

int count(const std::string &s, const char *part) {
    int n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

} // namespace

TEST(DetailsPreconditions, PlateBucklingPanelByStiffenersAndOptions) {
    test_support::Shipped_Catalogue catalogue;
    App_Number app(APP_PLATE_BUCKLING);
    Record r;
    Details_Default_Record(r.d);
    r.d->long_stiffeners = r.d->transverse_stiffeners = 0;
    r.d->buckling.transverse_buckling = 0;
    r.d->buckling.option_a = r.d->buckling.option_b = 0;
    int rc = 0;
    std::string s = preconditions(r.d, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(count(s, "Voraussetzung"), 1) << s;
    EXPECT_EQ(count(s, "Das Blechfeld ist starr gelagert."), 1) << s;
    r.d->buckling.option_b = 1;
    s = preconditions(r.d, &rc);
    EXPECT_EQ(count(s, "Klasse 4"), 1) << s;
    EXPECT_EQ(count(s, "Voraussetzung"), 1) << s;

    // With transverse stiffeners and option_a: the stiffener lines and the red note.
    r.d->transverse_stiffeners = 1;
    r.d->buckling.option_a = 1;
    s = preconditions(r.d, &rc);
    EXPECT_EQ(count(s, "Lokales Beulen der Steifen"), 1) << s;
    EXPECT_EQ(count(s, "Quersteifen dienen als starre Lagerung"), 1) << s;
    EXPECT_EQ(count(s, "werden nicht \x81""berpr\x81""ft"), 1) << s;
    EXPECT_EQ(Details_Print_Preconditions(r.d, nullptr), 0);
}

TEST(DetailsPreconditions, FatigueNotesAndPointLoad) {
    test_support::Shipped_Catalogue catalogue;
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    Details_Default_Record(r.d);
    r.d->crane = 0;
    r.d->fatigue = 1;
    r.d->fatigue_data.mean_stress = 1;
    r.d->load_settings.F_z_sls = 1000;
    r.d->web_bearing.point_load_check = 1;
    r.d->transverse_stiffeners = 0;
    r.d->long_stiffeners = 0;
    int rc = 0;
    const std::string s = preconditions(r.d, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(count(s, "Mittelspannungseinfluss"), 1) << s;
    EXPECT_EQ(count(s, "beweirkt einen Kerbfall"), 1) << s;
    EXPECT_EQ(count(s, "Platten-/Schubbeulen"), 1) << s;
    EXPECT_EQ(count(s, "Lokales Beulen"), 0) << s;
}

// Shear buckling of the girder's web is assumed away only where h_w/t_w <= 72 eps/eta (EN 1993-1-5
// 5.1(2), eta 1.2): a web of 700 x 6 in S355 (116.67 > 48.82) is checked in the joint chapter or,
// where none checks it, not verified; a web of 700 x 15 (46.67) keeps the assumption with its values.
TEST(DetailsPreconditions, ShearBucklingIsAssumedAwayOnlyWhereTheWebIsStocky) {
    test_support::Shipped_Catalogue catalogue;
    App_Number app(APP_LOAD_INTRODUCTION);
    struct Case {
        double t_w;
        int elsewhere;
        const char *line;  // UTF-8
        bool assumed;
    } cases[] = {
        {6, 1, "Schubbeulen: h╬\\w╬r/t╬\\w╬r = 116.67 > 72╬/.╬r¥/┴ = 48.82  ê  Nachweis beim Anschluss an die Stütze\n",
         false},
        {6, 0, "Schubbeulen: h╬\\w╬r/t╬\\w╬r = 116.67 > 72╬/.╬r¥/┴ = 48.82  ê  nicht nachgewiesen", false},
        {15, 1, "Voraussetzung: Platten-/Schubbeulen ist ausgeschlossen (h╬\\w╬r/t╬\\w╬r = 46.67 ¾ 72╬/.╬r¥/┴ = 48.82).\n",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t_w);
        Record r;
        Details_Default_Record(r.d);
        r.d->web_bearing.point_load_check = 1;
        r.d->load_introduction = 1;
        r.d->web_shear_elsewhere = c.elsewhere;
        Profile_Record &g = r.d->girder;
        Profile_Clear(&g);
        Mat_Init(&g.mat);
        g.origin = PROFILE_ORIGIN_PARAMETRIC;
        g.type = PROFILE_I;
        g.h = 740, g.t_w = c.t_w, g.b_o = g.b_u = 250, g.t_o = g.t_u = 20;
        Profile_Build(&g, nullptr, 0, "");
        g.mat.fy = 355;
        int rc = 0;
        const std::string s = plat::cp850_to_utf8(preconditions(r.d, &rc));
        EXPECT_NE(s.find(c.line), std::string::npos) << s;
        EXPECT_EQ(count(s, "Platten-/Schubbeulen ist ausgeschlossen"), c.assumed ? 1 : 0) << s;
        EXPECT_EQ(count(s, "Plattenbeulen ist ausgeschlossen"), c.assumed ? 0 : 1) << s;
        EXPECT_EQ(s.find("nicht nachgewiesen") != std::string::npos, !c.elsewhere) << s;
    }
}

// The web's safety from buckling induced by its compression flange is computed with its values
// (EN 1993-1-5 8(1), k = 0.4): h_w/t_w <= 0.4 E/f_yf (A_w/A_fc)^1/2. A web of 700 x 6 in S355 with
// flanges 250 x 20: 116.67 <= 236.62 * (4200/5000)^1/2 = 216.87; a web of 700 x 3 with flanges
// 400 x 40: 233.33 > 236.62 * (2100/16000)^1/2 = 85.72, which fails its line.
TEST(DetailsPreconditions, FlangeInducedWebBucklingIsComputedWithItsValues) {
    test_support::Shipped_Catalogue catalogue;
    App_Number app(APP_LOAD_INTRODUCTION);
    struct Case {
        double t_w, b_f, t_f;
        bool excluded;
        double ratio, limit;
        const char *line;  // UTF-8
    } cases[] = {
        {6, 250, 20, true, 116.67, 216.87,
         "Flanschinduziertes Stegbeulen (EN 1993-1-5, 8): h╬\\w╬r/t╬\\w╬r = 116.7 ¾ k╬/.╬rE/f╬\\yf╬r╬/.╬r(A╬\\w╬r/"
         "A╬\\fc╬r)╬/1/2╬r = 216.9,  k = 0.4  "},
        {3, 400, 40, false, 233.33, 85.72, "h╬\\w╬r/t╬\\w╬r = 233.3 > k"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t_w);
        Record r;
        Details_Default_Record(r.d);
        r.d->web_bearing.point_load_check = 1;
        r.d->load_introduction = 1;
        Profile_Record &g = r.d->girder;
        Profile_Clear(&g);
        Mat_Init(&g.mat);
        g.origin = PROFILE_ORIGIN_PARAMETRIC;
        g.type = PROFILE_I;
        g.h = 700 + 2 * c.t_f, g.t_w = c.t_w, g.b_o = g.b_u = c.b_f, g.t_o = g.t_u = c.t_f;
        Profile_Build(&g, nullptr, 0, "");
        g.mat.fy = g.mat.fy1 = 355;
        double ratio = 0, limit = 0;
        EXPECT_EQ(Details_Flange_Induced_Buckling_Excluded(r.d, &ratio, &limit), c.excluded);
        EXPECT_NEAR(ratio, c.ratio, 0.01);
        EXPECT_NEAR(limit, c.limit, 0.01);
        int rc = 0;
        const std::string s = plat::cp850_to_utf8(preconditions(r.d, &rc));
        EXPECT_NE(s.find(c.line), std::string::npos) << s;
        EXPECT_EQ(s.find("Flanschinduziertes Stegbeulen ist ausgeschlossen"), std::string::npos) << s;
        EXPECT_EQ(s.find("nicht ok") != std::string::npos, !c.excluded) << s;
    }
    // a girder without flanges to test keeps the assumption as a line and is not refused
    Record r;
    Details_Default_Record(r.d);
    Profile_Clear(&r.d->girder);
    double ratio = 1, limit = 1;
    EXPECT_TRUE(Details_Flange_Induced_Buckling_Excluded(r.d, &ratio, &limit));
    EXPECT_EQ(ratio, 0.0);
    EXPECT_EQ(limit, 0.0);
}

}  // namespace BRACKET_TEST_FILE_ID
