// Web buckling check of a side: the column panel bounded or not, diagonal stiffeners, panels that
// need no method, the panel length of an inclined beam around 10 degrees, a panel without length,
// the beam panel of a splice and of a rolled haunch, and the maxima it raises.
#include "nchw_buckling_check.h"

#include "anschluss_work_record.h"
#include "gk7_8_fixtures.h"
#include "joint_stiffness.h"
#include "nchw_buckling_reduced.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "qclass.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// A welded bracket side at a column with a slender web (600 x 6, flanges 300 x 20) and full-depth
// stiffeners 400 apart; the column carries M 200 kNm and V 200 kN.
struct Panel {
    Work_Record w;
    std::unique_ptr<Anschluss_Case_Result> c = std::make_unique<Anschluss_Case_Result>();
    explicit Panel(double web = 6) {
        Anschluss_Record &rec = *w.r;
        rec.safety.gamma[0] = 1.0, rec.safety.gamma[1] = 1.1;
        rec.switch_l = 1;
        rec.section_check = 0;
        Anschluss_Geometry &g = rec.geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        g.right.connection_type = ANSCHLUSS_WELDED;
        g.column.section = gk78_test::rolled_i(600, web, 300, 20, 15);
        g.column.stiffeners = 1, g.column.column_flag_a = 1, g.column.diagonal_present = 0;
        g.column.stiffener_distance = 400;
        g.column.web_plate_count = 0;
        Anschluss_Side_Result &s = r();
        s.side_model.beam = s.side_model.face_section = gk78_test::rolled_i(400, 8, 200, 14, 15);
        s.n_c = 0, s.m_c = 200 * kNm, s.v_c1 = 200 * kN;
        s.u_sc = 0.77, s.u_max = 0.5, c->case_u_max = 0.5;
    }
    Anschluss_Geometry &g() { return w->geometry; }
    Anschluss_Side_Result &r() { return c->side[0]; }
    int check(FILE *list = nullptr, int level = 0) { return Nchw_Buckling_Check(w.r.get(), 0, c.get(), list, level); }
};

std::string text_of(Panel &p, int level) {
    test_support::Listing l;
    p.check(l.f, level);
    return plat::cp850_to_utf8(l.lines());
}

}  // namespace

TEST(NchwBucklingCheck, ColumnPanelsThatAreNotChecked) {
    Panel none;
    none.g().column.stiffeners = 0;
    EXPECT_EQ(none.check(), 1);
    EXPECT_EQ(none.r().u_sc, 0.77);  // no method ran
    const std::string text = text_of(none, 1);
    EXPECT_NE(text.find("keine Steifen zur Begrenzung des Beulfelds vorhanden  ê  "), std::string::npos) << text;
    EXPECT_NE(text.find("╬Hkein Nachweis möglich"), std::string::npos) << text;

    Panel diagonal;
    diagonal.g().column.diagonal_present = 1;
    EXPECT_EQ(diagonal.check(), 0);
    EXPECT_EQ(diagonal.r().u_sc, 0.77);
    EXPECT_NE(text_of(diagonal, 1).find("Kraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht erforderlich"),
              std::string::npos);

    // A stocky web passes the class and shear-buckling tests: no method.
    Panel stocky(16);
    EXPECT_EQ(stocky.check(), 0);
    EXPECT_EQ(stocky.r().u_sc, 0.77);
    EXPECT_EQ(Stiff_Approx_Lever_Arm, 0);
}

TEST(NchwBucklingCheck, SlenderColumnWebByReducedStresses) {
    Panel p;
    EXPECT_EQ(p.check(), 0);
    // The panel 400 long minus nothing: as the method gives it for the column's forces.
    Profile_Record section = p.g().column.section;
    double u = 0;
    Nchw_Buckling_Reduced_Stress(&section, 0, 0, 0, 400, 0, 200 * kNm, 200 * kN, 1.0, 1.1, 1, &u, nullptr, 0);
    ASSERT_GT(u, 0.01);
    EXPECT_DOUBLE_EQ(p.r().u_sc, u);
    EXPECT_DOUBLE_EQ(p.r().u_max, std::max(0.5, u));
    EXPECT_DOUBLE_EQ(p.c->case_u_max, std::max(0.5, u));
}

TEST(NchwBucklingCheck, InclinedBeamPanelLengthAroundTenDegrees) {
    // Stiffeners not following the beam: A1 = A0 - tan(alpha_b) h_w is the shorter length.
    const double h_w = 600 - 40;
    for (double angle : {10.001, 10.002}) {
        Panel p;
        p.r().side_model.inclined = 1;
        p.r().side_model.beam_angle = angle;
        p.check();
        const double A0 = 400, A1 = A0 - std::tan(angle * kPi / 180) * h_w;
        const double a = angle > 10.0015 ? A0 : A1;
        Profile_Record section = p.g().column.section;
        double u = 0;
        Nchw_Buckling_Reduced_Stress(&section, 0, 0, 0, a, 0, 200 * kNm, 200 * kN, 1.0, 1.1, 1, &u, nullptr, 0);
        EXPECT_DOUBLE_EQ(p.r().u_sc, u) << angle;
    }
}

TEST(NchwBucklingCheck, EndPlateSideWithoutLeverArmHasNoPanel) {
    Panel p;
    p.g().right.connection_type = ANSCHLUSS_END_PLATE;
    p.r().side_model.connection_type = ANSCHLUSS_END_PLATE;
    p.r().side_model.face_section.h = 0;
    p.r().side_model.face_section.t_o = p.r().side_model.face_section.t_u = 10;
    EXPECT_EQ(p.check(), 1);
    EXPECT_EQ(p.r().u_sc, 0.77);
    EXPECT_NE(text_of(p, 1).find("kein Nachweis möglich"), std::string::npos);
    EXPECT_EQ(Stiff_Approx_Lever_Arm, 0);
}

TEST(NchwBucklingCheck, BeamPanels) {
    // A splice without haunch writes nothing at all.
    Panel splice;
    splice.g().kind = ANSCHLUSS_KIND_SPLICE;
    EXPECT_EQ(splice.check(), 0);
    EXPECT_EQ(text_of(splice, 2), "");

    // A rolled haunched beam gets no beam panel and no message.
    Panel rolled(16);
    rolled.r().side_model.haunched = 1;
    rolled.r().side_model.haunch_angle = 15;
    rolled.r().side_model.haunch_length = 600;
    EXPECT_EQ(rolled.check(), 0);
    EXPECT_EQ(text_of(rolled, 2).find("Träger"), std::string::npos);

    // Welded without stiffeners: the notice, no failure.
    Panel welded(16);
    welded.r().side_model.haunched = 1;
    welded.r().side_model.beam.rolled = 0;
    EXPECT_EQ(welded.check(), 0);
    EXPECT_NE(text_of(welded, 1).find("Nachweis wird nicht geführt"), std::string::npos);
}

TEST(NchwBucklingCheck, WholeSectionByEffectiveCrossSections) {
    Panel p;
    p.w->section_check = 1;
    p.w->calc_method = 1;
    const int rc = p.check();
    Profile_Record section = p.g().column.section;
    double u = 0;
    const int K = QClass_Check_Method_Profile(&section, 1, 0, 200 * kNm, 0, 1.0, nullptr, 0);
    const int expected = Nchw_Buckling_Effective_Section(&section, 0, K, 0, 400, 0, 200 * kNm, 200 * kN, 1.0, 1.1, 1,
                                                         &u, nullptr, 0, 0);
    EXPECT_EQ(rc, expected);
    EXPECT_DOUBLE_EQ(p.r().u_sc, u);
    EXPECT_GT(u, 0.01);
}

}  // namespace BRACKET_TEST_FILE_ID
