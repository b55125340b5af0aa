// Stiffener forces of a side: equilibrium of the tension and compression stiffeners with the
// column-flange shift, the intermediate stiffener's share, both diagonal types, the missing lever
// arm, the splice with its haunch stiffener only, and the derivation lines.
#include "nchw_stiffener_forces.h"

#include "anschluss_work_record.h"
#include "joint_stiffness.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

// Internal units are N and mm, so a moment is in Nmm. 200 kNm over a 400 mm lever arm gives 200e6
// / 400 = 500e3 N, the 500 kN that most expected values start from.
constexpr double kN = 1e3, kNm = 1e6;

// A welded beam-to-column side whose face section has its flange centres 400 mm apart (200 mm
// above and below the axis), with M_d 200 kNm, at a column without flange thickness (no shift).
struct Side {
    Work_Record w;
    std::unique_ptr<Anschluss_Case_Result> c = std::make_unique<Anschluss_Case_Result>();
    Side() {
        Anschluss_Geometry &g = w->geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        g.right.connection_type = g.left.connection_type = ANSCHLUSS_WELDED;
        Anschluss_Column &col = g.column;
        // With both column flange thicknesses at zero the shift t_fc/2 vanishes, so a V_d adds
        // nothing until a case sets t_u.
        col.section.h = 600, col.section.t_o = col.section.t_u = 0;
        col.stiffener_distance = 600;
        col.stiffener_plate.t = 10, col.stiffener_plate.l = 0;
        col.diagonal_angle = 0, col.diagonal_type = 0;
        Profile_Record &p = r().side_model.face_section;
        // The lever arm follows from these numbers: 420 - 20 = 400 mm between flange centres, and
        // 210 - 20/2 = 200 mm from the axis to either centre.
        p.h = 420, p.t_o = p.t_u = 20, p.z_s = 210;
        r().side_model.connection_type = ANSCHLUSS_WELDED;
        r().m_d = 200 * kNm;
    }
    Anschluss_Geometry *g() { return &w->geometry; }
    Anschluss_Side_Result &r() { return c->side[0]; }
    // Without arguments the step runs with default switches, no list and level 0, which yields
    // forces alone. The whole side array goes in together with index 0, so changes made through
    // r() take effect at the next call.
    Nchw_Stiffener_Forces forces(Nchw_Stiffener_Force_Switches sw = {}, FILE *list = nullptr, int level = 0) {
        return Nchw_Stiffener_Force_Step(g(), 0, c->side, sw, list, level);
    }
};

// Runs f against a fresh listing and converts the CP850 output to UTF-8, because the expected
// strings in this source are UTF-8. The markup codes stay in the text and have to match literally.
std::string text_of(const std::function<void(FILE *)> &f) {
    test_support::Listing l;
    f(l.f);
    return plat::cp850_to_utf8(l.lines());
}

}  // namespace

TEST(NchwStiffenerForces, ForcesOfTheStiffenersByCase) {
    struct Case {
        const char *name;
        std::function<void(Side &)> set;
        // Expected n_r_t, n_r_c, n_r_z and n_r_dg in that order. The sign of dg counts: a tension
        // diagonal is negative.
        double t, c, z, dg;  // kN
    };
    const double c45 = std::cos(kPi / 4);
    const Case cases[] = {
        {"M_d / z", [](Side &) {}, 500, 500, 0, 0},
        {"column flange 20 and V_d 100: shear term in both",
         [](Side &s) {
             // A 20 mm flange shifts the shear by 10 mm, so V_d adds 100 kN x 10 mm = 1 kNm. 201
             // kNm / 400 mm = 502.5 kN, the same in tension and compression because N_d is zero.
             s.g()->column.section.t_u = 20;
             s.r().v_d = 100 * kN;
         },
         502.5, 502.5, 0, 0},
        {"intermediate stiffener within t_st of z takes all",
         [](Side &s) {
             // The stiffener lies 5 mm from z = 400, which is less than its 10 mm plate thickness,
             // so it replaces the tension stiffener instead of sharing with it.
             s.g()->right.intermediate_stiffener = 1;
             s.g()->right.intermediate_stiffener_distance = 395;
         },
         0, 500, 500, 0},
        {"intermediate stiffener share (d_st - z)/d_st,z",
         [](Side &s) {
             // The share is (600 - 400) / (600 - 300) = 2/3, so 333.33 kN go to the intermediate
             // stiffener and 166.67 kN stay with the tension stiffener.
             s.g()->right.intermediate_stiffener = 1;
             s.g()->right.intermediate_stiffener_distance = 300;
         },
         500 - 1000.0 / 3, 500, 1000.0 / 3, 0},
        {"intermediate stiffener share by its length",
         [](Side &s) {
             // Same position as the case before, but the given length of 300 halves the share:
             // 166.67 instead of 333.33 kN. The tension stiffener keeps the difference to 500.
             s.g()->right.intermediate_stiffener = 1;
             s.g()->right.intermediate_stiffener_distance = 300;
             s.g()->right.intermediate_stiffener_length = 300;
         },
         500 - 500.0 / 3, 500, 500.0 / 3, 0},
        {"intermediate stiffener at the top edge takes no share",
         [](Side &s) {
             // Distance 0 has to be caught ahead of the share formula, which would otherwise still
             // give (600 - 400) / 600 = 1/3.
             s.g()->right.intermediate_stiffener = 1;
             s.g()->right.intermediate_stiffener_distance = 0;
         },
         500, 500, 0, 0},
        {"intermediate stiffener below the lever arm",
         [](Side &s) {
             // At 450 the stiffener lies beyond z = 400. The formula would give 200 / 150, a share
             // above 1 and a negative rest, so no share is expected.
             s.g()->right.intermediate_stiffener = 1;
             s.g()->right.intermediate_stiffener_distance = 450;
         },
         500, 500, 0, 0},
        {"no lever arm: N_b,t",
         [](Side &s) {
             // A zero section height leaves no usable lever arm, so the stored n_b_t is taken as
             // it is. The compression force stays 0 since n_b_c is not set.
             s.r().side_model.face_section.h = 0;
             s.r().m_d = 0;
             s.r().n_b_t = 80 * kN;
         },
         80, 0, 0, 0},
        {"diagonal type 1 relieves the compression stiffener",
         [](Side &s) { s.g()->column.diagonal_angle = 45; }, 500, 0, 0, 500 / c45},
        {"diagonal type 2 takes X = N_t / cos alpha_d",
         [](Side &s) {
             // The stored type counts from zero: 0 is type 1 in the case above, 1 is type 2 here.
             // The diagonal now carries N_t as tension, 500 / cos 45 = 707.11 kN with a negative
             // sign, and the tension stiffener drops to 0.
             s.g()->column.diagonal_angle = 45;
             s.g()->column.diagonal_type = 1;
         },
         0, 500, 0, -500 / c45},
        {"splice: no column stiffener",
         [](Side &s) { s.g()->kind = ANSCHLUSS_KIND_SPLICE; }, 0, 0, 0, 0},
    };
    for (const Case &k : cases) {
        // A new Side for each case keeps the changes of one lambda from reaching the next.
        Side s;
        k.set(s);
        const Nchw_Stiffener_Forces f = s.forces();
        EXPECT_NEAR(f.n_r_t, k.t * kN, 1e-6) << k.name;
        EXPECT_NEAR(f.n_r_c, k.c * kN, 1e-6) << k.name;
        EXPECT_NEAR(f.n_r_z, k.z * kN, 1e-6) << k.name;
        EXPECT_NEAR(f.n_r_dg, k.dg * kN, 1e-6) << k.name;
        // The haunch switch is off by default, so N_R,b has to stay zero throughout this table.
        EXPECT_EQ(f.n_r_b, 0) << k.name;
        // A global flag outside the returned forces; no case here, not even the one without a
        // lever arm, may leave it set.
        EXPECT_EQ(Stiff_Approx_Lever_Arm, 0) << k.name;
    }
}

TEST(NchwStiffenerForces, HaunchStiffenerAlone) {
    // A splice with a haunch of 10 degrees on a welded side: N_R,b = N_b,c cos(10) sin(10) / cos(10).
    Side s;
    // A splice has no column to stiffen, which isolates the haunch stiffener: the other four
    // forces must remain zero.
    s.g()->kind = ANSCHLUSS_KIND_SPLICE;
    s.r().side_model.haunched = 1;
    s.r().side_model.haunch_angle = 10;
    s.r().n_b_c = 300 * kN;
    Nchw_Stiffener_Force_Switches sw;
    sw.haunch = true;
    const Nchw_Stiffener_Forces f = s.forces(sw);
    // The cosines cancel and leave 300 kN x sin 10° = 52.09 kN.
    EXPECT_NEAR(f.n_r_b, 300 * kN * std::sin(10 * kPi / 180), 1e-6);
    EXPECT_EQ(f.n_r_t + f.n_r_c + f.n_r_z + f.n_r_dg, 0);
    // The mirrored model has no haunch force.
    s.r().mirrored = 1;
    // Same object and same n_b_c as above, so the mirrored flag alone brings the force to zero.
    EXPECT_EQ(s.forces(sw).n_r_b, 0);
}

TEST(NchwStiffenerForces, DerivationLines) {
    Side s;
    s.g()->column.section.t_u = 20;
    s.r().v_d = 100 * kN;
    std::string text = text_of([&](FILE *f) { s.forces({}, f, 2); });
    // N_d is zero, so the line reduces to 201 kNm over 400 mm. The normal force would enter with a
    // minus sign and the distance z_u of the lower flange centre.
    EXPECT_NE(text.find("N╬\\R,t╬r = N╬\\t╬r / z = 502.50 kN,  N╬\\t╬r = (-N╬\\d╬r╬/.╬rz╬\\u╬r + M╬\\d╬r + "
                        "V╬\\d╬r╬/.╬rús) = 502.50 kN,  z = z╬\\b╬r = 400.0 mm,  z╬\\u╬r = 200.0 mm,  ús = "
                        "t╬\\fc╬r/2 = 10.0 mm\n"),
              std::string::npos)
        << text;
    // The compression side takes N_d with a plus sign and z_o instead of z_u. Both results agree
    // here only because N_d is zero.
    EXPECT_NE(text.find("N╬\\R,c╬r = N╬\\c╬r / z = 502.50 kN,  N╬\\c╬r = (N╬\\d╬r╬/.╬rz╬\\o╬r + M╬\\d╬r + "
                        "V╬\\d╬r╬/.╬rús) = 502.50 kN,  z = z╬\\b╬r = 400.0 mm,  z╬\\o╬r = 200.0 mm,  ús = "
                        "t╬\\fc╬r/2 = 10.0 mm\n"),
              std::string::npos)
        << text;
    // Below level 2 nothing.
    EXPECT_EQ(text_of([&](FILE *f) { s.forces({}, f, 1); }), "");

    // The share of an intermediate stiffener; one within t_st of z writes no line of its own.
    Side z;
    z.g()->right.intermediate_stiffener = 1;
    z.g()->right.intermediate_stiffener_distance = 300;
    text = text_of([&](FILE *f) { z.forces({}, f, 2); });
    EXPECT_NE(text.find("N╬\\R,z╬r = N╬\\R,t╬r ╬/.╬r (d╬\\st╬r-z)/d╬\\st,z╬r = 333.33 kN  ê  N╬\\R,t╬r = 166.67 kN\n"),
              std::string::npos)
        << text;
    // Moving the same stiffener from 300 to 395 switches from sharing to taking all, and the share
    // line with its quotient must disappear.
    z.g()->right.intermediate_stiffener_distance = 395;
    text = text_of([&](FILE *f) { z.forces({}, f, 2); });
    EXPECT_EQ(text.find("N╬\\R,z╬r"), std::string::npos) << text;

    // Diagonal of type 2 and the reduced tension stiffener.
    Side d;
    d.g()->column.diagonal_angle = 45;
    d.g()->column.diagonal_type = 1;
    text = text_of([&](FILE *f) { d.forces({}, f, 2); });
    // With N_R,c = N_c = 500 the bracket leaves N_t, and 500 / cos 45° = 707.11. The list prints
    // the tension as a positive number, while the returned n_r_dg is negative.
    EXPECT_NE(text.find("Diagonalsteife (║╬\\d╬r = 45.00°): N╬\\R,dg╬r = (N╬\\R,c╬r+N╬\\t╬r-N╬\\c╬r)/cos(║╬\\d╬r) = "
                        "707.11 kN > 0 (Zugkraft)\nZugsteife: N╬\\R,t╬r = 0\n"),
              std::string::npos)
        << text;

    // Without a lever arm, the stored tension force.
    Side n;
    // Unlike the table case, M_d stays at 200 kNm here: without a lever arm the moment is ignored
    // and the stored force wins.
    n.r().side_model.face_section.h = 0;
    n.r().n_b_t = 80 * kN;
    EXPECT_NE(text_of([&](FILE *f) { n.forces({}, f, 2); }).find("N╬\\R,t╬r = N╬\\t╬r = 80.00 kN\n"), std::string::npos);

    // Column and haunch stiffeners together: the block heading, and N_R,b after N'_b,c.
    Side h;
    h.r().side_model.haunched = 1;
    h.r().side_model.haunch_angle = 10;
    h.r().n_b_c = 300 * kN;
    Nchw_Stiffener_Force_Switches both;
    // The column stiffeners are on by default, so setting haunch adds to them instead of replacing
    // them.
    both.haunch = true;
    text = text_of([&](FILE *f) { h.forces(both, f, 2); });
    // Position 0 means the heading comes before any derivation line.
    EXPECT_EQ(text.find("╬_Bemessungsgrößen\n"), 0u) << text;
    EXPECT_NE(text.find("N╬\\R,b╬r = N'╬\\b,c╬r╬/.╬rsin(ú║╬\\v╬r)/cos(║╬\\v╬r) = 52.09 kN\n"), std::string::npos) << text;
}

}  // namespace BRACKET_TEST_FILE_ID
