// The intermediate plate check: which connections it applies to, the normal force of the flanges
// against the plate in tension or compression, the web shear against the plate or its welds, the
// utilisation entered into side and load case, the two-model call and a check that cannot be made.
#include "nchw_intermediate_plate.h"

#include "anschluss_work_record.h"
#include "joint_component_side.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "program_state.h"
#include "safety.h"
#include "weld_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::has;

namespace {

constexpr double kN = 1e3;

// A welded beam splice with an intermediate plate 20 x 300 x 400 of S235 (no overhangs), gamma_M0
// 1.0 and gamma_M2 1.25, an IPE 330 at the face and no web weld.
struct Splice {
    test_support::Work_Record r;
    Splice() {
        r.zero_results();
        Anschluss_Geometry &g = r->geometry;
        g.kind = ANSCHLUSS_KIND_SPLICE;
        g.right.connection_type = ANSCHLUSS_WELDED;
        test_support::plate(g.intermediate_plate, 20, 300, 400);
        g.intermediate_overhang_top = g.intermediate_overhang_bottom = 0;
        r->safety.gamma[SAFETY_M0] = 1.0;
        r->safety.gamma[SAFETY_M2] = 1.25;
        r->weld_method = 0;
        s().side_model.face_section = test_support::rolled_section(330, 7.5, 160, 11.5, 18);
        s().side_model.weld_web.a = 0;
        Rec_Weld_Governs_Flag = 0;
    }
    Anschluss_Case_Result *c() { return &r->results[0]; }
    Anschluss_Side_Result &s() { return r->results[0].side[0]; }
    std::string run(int level, int *rc) {
        test_support::Listing l;
        *rc = Nchw_Intermediate_Plate_Check(r.get(), c(), nullptr, l.f, level);
        return plat::cp850_to_utf8(l.text());
    }
};

const double kTension = 6000 * 235.0;                  // A f_y / gamma_M0
const double kShear = 6000 * 235.0 / std::sqrt(3.0);   // 814.06 kN

}  // namespace

TEST(NchwIntermediatePlate, AppliesToWeldedSplicesAndFrameJointsOfSubKindThreeOnly) {
    struct Case {
        const char *what;
        int kind, sub_kind, type;
        double t;
        bool checked;
    } cases[] = {
        {"welded splice", ANSCHLUSS_KIND_SPLICE, 1, ANSCHLUSS_WELDED, 20, true},
        {"welded frame joint, sub-kind 3", ANSCHLUSS_KIND_FRAME, 3, ANSCHLUSS_WELDED, 20, true},
        {"bolted splice", ANSCHLUSS_KIND_SPLICE, 1, ANSCHLUSS_END_PLATE, 20, false},
        {"plate of 0.1 mm", ANSCHLUSS_KIND_SPLICE, 1, ANSCHLUSS_WELDED, 0.1, false},
        {"frame corner, sub-kind 1", ANSCHLUSS_KIND_FRAME, 1, ANSCHLUSS_WELDED, 20, false},
        {"bracket", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_WELDED, 20, false},
    };
    for (const Case &k : cases) {
        Splice f;
        f.r->geometry.kind = k.kind;
        f.r->geometry.sub_kind = k.sub_kind;
        f.r->geometry.right.connection_type = k.type;
        f.r->geometry.intermediate_plate.t = k.t;
        f.s().n_b_t = -100 * kN;
        f.s().u_zp = 0.25;
        int rc = -1;
        const std::string text = f.run(1, &rc);
        EXPECT_EQ(rc, 0) << k.what;
        EXPECT_EQ(has(text, "Nachweis des Zwischenblechs"), k.checked) << k.what;
        if (!k.checked) {
            EXPECT_EQ(f.s().u_zp, 0.25) << k.what;
        }
    }
    EXPECT_EQ(Nchw_Intermediate_Plate_Check(Splice().r.get(), nullptr, nullptr, nullptr, 1), 0);
}

TEST(NchwIntermediatePlate, NothingToCheckWithoutForces) {
    Splice f;
    f.s().u_zp = 0.25;
    int rc = -1;
    const std::string text = f.run(1, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(has(text, "Nachweis des Zwischenblechs")) << text;
    size_t n = 0;
    for (size_t at = text.find("Nachweis nicht erforderlich"); at != std::string::npos;
         at = text.find("Nachweis nicht erforderlich", at + 1))
        ++n;
    EXPECT_EQ(n, 2u) << text;
    EXPECT_EQ(f.s().u_zp, 0.25);
}

TEST(NchwIntermediatePlate, LargerFlangeForceKeepsItsSign) {
    struct Case {
        double F_t, F_c;
        const char *resistance;
        double u;
    } cases[] = {
        {-200 * kN, 150 * kN, "Zugbeanspruchung", 200 * kN / kTension},
        {-100 * kN, 150 * kN, "Druckbeanspruchung", 150 * kN / kTension},
        {-150 * kN, 150 * kN, "Zugbeanspruchung", 150 * kN / kTension},  // equal: the tension flange
    };
    for (const Case &k : cases) {
        Splice f;
        f.s().n_b_t = k.F_t;
        f.s().n_b_c = k.F_c;
        int rc = -1;
        const std::string text = f.run(2, &rc);
        EXPECT_EQ(rc, 0);
        EXPECT_TRUE(has(text, k.resistance)) << text;
        EXPECT_TRUE(has(text, "Tragfähigkeit des Zwischenblechs:  F╬\\zp,Rd╬r = 1410.00 kN")) << text;
        EXPECT_NEAR(f.s().u_zp, k.u, 1e-12);
        EXPECT_NEAR(f.s().u_max, k.u, 1e-12);
        EXPECT_NEAR(f.c()->case_u_max, k.u, 1e-12);
    }
    Splice f;
    f.s().n_b_t = -200 * kN;
    f.s().n_b_c = 150 * kN;
    int rc = -1;
    const std::string text = f.run(1, &rc);
    EXPECT_TRUE(has(text, "Nachweis:  F╬\\zp,Ed╬r = 200.0 kN  <  F╬\\zp,Rd╬r = 1410.0 kN  ê  U╬\\zp╬r = 0.142  <  1  ")) << text;
}

TEST(NchwIntermediatePlate, InclinedAndHaunchedFlangesTurnTheirForces) {
    Splice f;
    Anschluss_Side &m = f.s().side_model;
    m.inclined = 1;
    m.beam_angle = 60;
    m.haunched = 1;
    m.haunch_angle = 0;
    f.s().n_b_t = -300 * kN;  // 150 kN along the plate
    f.s().n_b_c = 200 * kN;   // the haunch flange meets the plate square
    int rc = -1;
    const std::string text = f.run(2, &rc);
    EXPECT_TRUE(has(text, "Druckbeanspruchung")) << text;
    EXPECT_NEAR(f.s().u_zp, 200 * kN / kTension, 1e-12);
    EXPECT_TRUE(has(text, "max(|N╬\\b,t╬r")) << text;
    EXPECT_TRUE(has(text, "cos(║╬\\v╬r)|)")) << text;
}

TEST(NchwIntermediatePlate, ShearOfThePlateAndTheLastUtilisationStays) {
    Splice f;
    f.s().n_b_c = 0.9 * kTension;
    f.s().v_b_w = -0.4 * kShear;
    int rc = -1;
    const std::string text = f.run(1, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(has(text, "V╬\\zp,Rd╬r = 814.06 kN")) << text;
    EXPECT_NEAR(f.s().u_zp, 0.4, 1e-12);
    EXPECT_NEAR(f.s().u_max, 0.9, 1e-12);
    EXPECT_NEAR(f.c()->case_u_max, 0.9, 1e-12);
    // without a list the same values
    Splice g;
    g.s().n_b_c = 0.9 * kTension;
    g.s().v_b_w = -0.4 * kShear;
    EXPECT_EQ(Nchw_Intermediate_Plate_Check(g.r.get(), g.c(), nullptr, nullptr, 2), 0);
    EXPECT_EQ(g.s().u_zp, f.s().u_zp);
    EXPECT_EQ(g.s().u_max, f.s().u_max);
}

// The web welds govern only when they are weaker by 0.01 N or more.
TEST(NchwIntermediatePlate, FilletWeldGovernsFromAHundredthOfANewton) {
    struct Case {
        double below;
        bool governs;
    } cases[] = {{0.005, false}, {0.02, true}};
    for (const Case &k : cases) {
        Splice f;
        f.s().v_b_w = 300 * kN;
        const Anschluss_Side &m = f.s().side_model;
        Plate_Record member;
        Plate_Clear(&member);
        Mat_Copy(&m.face_section.mat, &member.mat);
        const double f_1w = WeldChk_Fillet_Strength_Cond1(&f.r->geometry.intermediate_plate, &member, 1.25, nullptr, 0);
        ASSERT_GT(f_1w, 0);
        const double l_eff = 400 - 2 * 11.5;
        f.s().side_model.weld_web.a = (kShear - k.below) / (1.1547005383792517 * l_eff * f_1w);
        int rc = -1;
        const std::string text = f.run(1, &rc);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(Rec_Weld_Governs_Flag, k.governs ? 1 : 0) << k.below;
        EXPECT_EQ(has(text, "nicht maßgebend"), !k.governs) << text;
        EXPECT_NEAR(f.s().u_zp, 300 * kN / (kShear - (k.governs ? k.below : 0)), 1e-12) << k.below;
    }
}

TEST(NchwIntermediatePlate, WebWeldAsThickAsTheWebIsFullPenetration) {
    for (int method : {0, 1}) {
        Splice f;
        f.r->weld_method = method;
        f.s().v_b_w = 300 * kN;
        f.s().side_model.weld_web.a = 7.5;  // t_w of the IPE 330
        int rc = -1;
        const std::string text = f.run(2, &rc);
        EXPECT_TRUE(has(text, "F╬\\w,Rd╬r = f╬\\sw,d╬r")) << text;
        EXPECT_TRUE(has(text, "l╬\\eff╬r = 377.0 mm")) << text;
        f.s().side_model.weld_web.a = 7.4;
        const std::string fillet = f.run(2, &rc);
        EXPECT_TRUE(has(fillet, method == 1 ? "= 2╬/.╬rf╬\\vw,d╬r" : "= 2╬/.╬rf╬\\1w,d╬r")) << fillet;
    }
}

// A resistance of 0.001 N or less against a force is a check that could not be made: the error
// marker -1 reaches side and load case, and the result says so.
TEST(NchwIntermediatePlate, CheckThatCannotBeMadeIsAnError) {
    struct Case {
        const char *what;
        double n_b_t, v_b_w;
    } cases[] = {{"normal force", -100 * kN, 0}, {"shear", 0, 100 * kN}};
    for (const Case &k : cases) {
        Splice f;
        f.r->safety.gamma[SAFETY_M0] = 0;  // no resistance can be formed
        f.s().n_b_t = k.n_b_t;
        f.s().v_b_w = k.v_b_w;
        int rc = 0;
        const std::string text = f.run(1, &rc);
        EXPECT_NE(rc, 0) << k.what;
        EXPECT_EQ(f.s().u_zp, -1.0) << k.what;
        EXPECT_LT(f.s().u_max, -0.001) << k.what;
        EXPECT_LT(f.c()->case_u_max, -0.001) << k.what;
        EXPECT_FALSE(has(text, "U╬\\zp╬r =")) << text;
    }
}

// The second calculation model: the flange forces turned by 90 - (phi + alpha_b), the larger of
// the two elements, and the utilisation in both.
TEST(NchwIntermediatePlate, TwoModelsShareTheUtilisation) {
    Splice f;
    test_support::Work_Record second;
    second.zero_results();
    f.r->geometry.right.end_plate_inclination = 90;
    f.r->geometry.right.beam_angle = -60;  // alpha_d 60 degrees
    f.s().n_b_c = 100 * kN;
    second.r->results[0].side[0].n_b_c = 300 * kN;
    second.r->results[0].side[0].v_b_w = 0;
    EXPECT_EQ(Nchw_Intermediate_Plate_Check(f.r.get(), f.c(), &second.r->results[0], nullptr, 1), 0);
    const double u = 150 * kN / kTension;
    EXPECT_NEAR(f.s().u_zp, u, 1e-12);
    EXPECT_NEAR(second.r->results[0].side[0].u_zp, u, 1e-12);
    EXPECT_NEAR(second.r->results[0].case_u_max, u, 1e-12);
}

}  // namespace BRACKET_TEST_FILE_ID
