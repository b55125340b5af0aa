// Elastic shear panel of a side: panels that are not checked (no bounding plates, diagonal
// stiffeners, no lever arm), the shear flows of a welded bracket side, the limits of the panel and
// edge-member verdicts, a web plate without thickness, and the node forces of end-plate sides.
#include "nchw_shear_panel.h"

#include "joint_stiffness.h"
#include "mat_record.h"
#include "nchw_flange_forces.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "stiffened_side.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// The stiffened bracket side, the edge members left to the stiffener check. M_d puts the shear
// flow M_d / 400 into the panel's horizontal edges (panel height h_b = 262 mm).
struct Panel : test_support::Stiffened_Side {
    Panel() {
        w->switch_m = 1;
        w->switch_l = 0;
        w->print.intermediate_results = 1;
        r().u_sw = 0.1, r().u_max = 0.2, c->case_u_max = 0.2;
    }
    int check(FILE *list = nullptr, int level = 0) { return Nchw_Elastic_Shear_Panel(w.r.get(), 0, c.get(), list, level); }
    std::string text(int level) {
        test_support::Listing l;
        check(l.f, level);
        return plat::cp850_to_utf8(l.lines());
    }
    // The moment that gives the panel the shear stress tau in a web of thickness t.
    static double moment_for(double tau, double t) { return tau * 262 * t * 400; }
};

const double kTauRd = 235 / std::sqrt(3.0);

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(NchwShearPanel, PanelsThatAreNotChecked) {
    Panel none;
    none.g().column.stiffeners = 0;
    EXPECT_EQ(none.check(), 1);
    EXPECT_EQ(none.r().u_sw, 0.1);
    Panel again;
    again.g().column.stiffeners = 0;
    const std::string text = again.text(1);
    EXPECT_TRUE(has(text, "keine Steifen zur Begrenzung des Schubfelds vorhanden  ê  ")) << text;
    EXPECT_TRUE(has(text, "╬Hkein Nachweis möglich")) << text;

    Panel diagonal;
    diagonal.g().column.diagonal_present = 1;
    EXPECT_EQ(diagonal.check(), 0);
    EXPECT_EQ(diagonal.r().u_sw, 0.1);
    EXPECT_TRUE(has(diagonal.text(1), "Kraftübertragung durch Diagonalsteifen  ê  Schubfeldnachweis nicht erforderlich"));

    // An end-plate side without a lever arm has a panel of no length: no check, never NaN.
    Panel flat;
    flat.g().right.connection_type = ANSCHLUSS_END_PLATE;
    flat.r().side_model.connection_type = ANSCHLUSS_END_PLATE;
    flat.r().side_model.face_section.h = 0;
    flat.r().side_model.face_section.t_o = flat.r().side_model.face_section.t_u = 10;
    flat.r().force_kind = 1;
    EXPECT_EQ(flat.check(), 1);
    EXPECT_EQ(flat.r().u_sw, 0.1);
    EXPECT_EQ(flat.r().u_max, 0.2);
    EXPECT_EQ(Stiff_Approx_Lever_Arm, 0);
}

TEST(NchwShearPanel, ShearFlowOfABracketSide) {
    Panel p;
    EXPECT_EQ(p.check(), 0);
    const double tau = 500 * kN / (262 * 11.0);
    EXPECT_NEAR(p.r().u_sw, tau / kTauRd, 1e-9);
    EXPECT_NEAR(p.r().u_max, tau / kTauRd, 1e-9);
    EXPECT_NEAR(p.c->case_u_max, tau / kTauRd, 1e-9);

    Panel shown;
    const std::string text = shown.text(2);
    EXPECT_TRUE(has(text, "N╬\\4╬r = -N╬\\d╬r = -0.00 kN,  M╬\\4╬r = -(M╬\\d╬r+(V╬\\d╬r-N╬\\d╬r╬/.╬rtan(║))╬/.╬rt╬\\fc╬r/2) = -200.00 kNm,  V╬\\4╬r = V╬\\d╬r = 0.00 kN\n") ||
                has(text, "M╬\\4╬r = -(M╬\\d╬r+(V╬\\d╬r-N╬\\d╬r╬/.╬rtan(║))╬/.╬rt╬\\fc╬r/2) = -200.00 kNm"))
        << text;
    EXPECT_TRUE(has(text, "F╬\\b4╬r = -500.00 kN,  F╬\\t4╬r = 500.00 kN,  V╬\\4╬r = 0.00 kN\n")) << text;
    EXPECT_TRUE(has(text, "T╬\\b╬r = -V╬\\b3╬r+N╬\\b╬r = -500.00 kN\n")) << text;
    // The column carries nothing: no line for edges 1 to 3.
    EXPECT_FALSE(has(text, "N╬\\3╬r")) << text;
    EXPECT_FALSE(has(text, "F╬\\r3╬r")) << text;

    // Without any member force no force line is written.
    Panel idle;
    idle.r().m_d = 0;
    const std::string quiet = idle.text(1);
    EXPECT_FALSE(has(quiet, "N╬\\4╬r")) << quiet;
    EXPECT_FALSE(has(quiet, "F╬\\b4╬r")) << quiet;
    EXPECT_EQ(idle.r().u_sw, 0.1);
}

TEST(NchwShearPanel, LimitsOfThePanelAndTheEdgeMembers) {
    // tau_Ed within 0.001 of tau_Rd is exactly used up and shown as tau_Rd.
    Panel equal;
    equal.r().m_d = Panel::moment_for(kTauRd + 0.0005, 11);
    EXPECT_EQ(equal.check(), 0);
    EXPECT_EQ(equal.r().u_sw, 1.0);
    Panel equal_text;
    equal_text.r().m_d = equal.r().m_d;
    const std::string shown = equal_text.text(1);
    EXPECT_TRUE(has(shown, "max Í╬\\Ed╬r = 135.7 N/mm²  ¾  Í╬\\Rd╬r = 135.7 N/mm²  ê  U = 1.000  ¾  1")) << shown;

    // 1.0005 in the panel stays what it is.
    Panel over;
    over.r().m_d = Panel::moment_for(1.0005 * kTauRd, 11);
    over.check();
    EXPECT_NEAR(over.r().u_sw, 1.0005, 1e-9);

    // 1.0005 in an edge member counts as 1. A web plate without thickness doubles the web, so the
    // panel itself stays below: tau = N_b / (262 * 22).
    Panel edge;
    edge.w->switch_m = 0;
    edge.g().column.web_plate_count = 1;
    Plate_Clear(&edge.g().column.web_plate);
    const double N_b = 1.0005 * 235 * 3000;  // A_b = 10 (2 144.5 + 11)
    edge.r().m_d = N_b * 400;
    EXPECT_EQ(edge.check(), 0);
    EXPECT_EQ(edge.r().u_sw, 1.0);
    Panel web;
    web.g().column.web_plate_count = 1;
    Plate_Clear(&web.g().column.web_plate);
    web.r().m_d = N_b * 400;
    web.check();
    EXPECT_NEAR(web.r().u_sw, N_b / (262 * 22.0) / kTauRd, 1e-9);
}

TEST(NchwShearPanel, NodeForcesOfEndPlateSides) {
    // End-plate sides with one tension row: z = h_b + h_po - e_o - t_fu/2 = 420 + 60 - 40 - 10.
    auto end_plate = [](Panel &p) {
        for (Anschluss_Side *s : {&p.g().right, &p.r().side_model}) {
            s->connection_type = ANSCHLUSS_END_PLATE;
            s->end_plate_overhang_top = 60, s->edge_top = 40;
            s->end_plate.t = 0;
        }
        p.r().tension_bolt_rows = 1;
        p.r().n_d = 50 * kN;
    };
    Panel one;
    end_plate(one);
    double t = 0, c = 0;
    {
        Stiff_Approx_Lever_Arm_Scope approximate;
        t = Nchw_Flange_Tension_Force(&one.g(), 0, &one.r(), nullptr, 0);
        c = Nchw_Flange_Compression_Force(&one.g(), 0, &one.r(), nullptr, 0);
    }
    ASSERT_GT(std::fabs(t), 1.0);
    char line[160];
    std::snprintf(line, sizeof line, "F╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,", -c * 0.001, t * 0.001);
    const std::string text = one.text(1);
    EXPECT_TRUE(has(text, line)) << line << "\n" << text;
    EXPECT_TRUE(has(text, "geschraubter Anschluss: l╬\\r╬r = z╬\\eq╬r* = 430.0 mm")) << text;

    // Two-sided: the node forces come from M_4 over this side's lever arm.
    Panel two;
    end_plate(two);
    two.g().sides = ANSCHLUSS_SIDES_BOTH;
    two.g().left = two.g().right;
    two.c->side[1] = two.r();
    const double M4 = -(200 * kNm + (0 - 50 * kN * 0) * 19 / 2);
    std::snprintf(line, sizeof line, "F╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,", (-25 * kN + M4 / 430) * 0.001,
                  (-25 * kN - M4 / 430) * 0.001);
    const std::string both = two.text(1);
    EXPECT_TRUE(has(both, line)) << line << "\n" << both;
}

namespace {

// The haunched beam of the bracket side as its own panel: a haunch 500 mm long under the beam
// (flange 200 x 20), bounded by the side's 10 mm stiffener at its end; the beam's section at the
// face is the fixture's 420 x 10 / 200 x 20, so the flange centres are 400 mm apart at the face.
// V 100 kN runs through, M 200 kNm at the face and 150 kNm at the end of the haunch.
struct Haunch_Panel : Panel {
    explicit Haunch_Panel(double haunch_angle = 0) {
        Anschluss_Side &m = r().side_model;
        m.haunched = 1;
        m.beam_angle = 0, m.haunch_angle = haunch_angle;
        m.haunch_length = 500;
        m.haunch_flange_width = 200, m.haunch_flange_thickness = 20;
        m.stiffeners = 1;
        Plate_Clear(&m.stiffener_plate);
        m.stiffener_plate.t = 10;
        r().v_d = r().v_v_d = 100 * kN;
        r().m_v_d = 150 * kNm;
    }
    // Only the beam's panel: a splice has no column panel and no column flange at the face.
    Haunch_Panel &alone() {
        g().kind = ANSCHLUSS_KIND_SPLICE;
        return *this;
    }
};

}  // namespace

TEST(NchwShearPanel, WebOfAHaunchedBeam) {
    // Edges 4 and 5 at l_r = l_l = 400 mm: F_t4 = 200/0.4 = 500 kN, F_t5 = 150/0.4 = 375 kN. The
    // flanges pass 125 kN into the web over h_t = 500 - 10/2 = 495 mm, the vertical edges carry V
    // over h_r = 400 - 20 = 380 mm; t_w = 10 mm.
    Haunch_Panel p;
    p.alone();
    EXPECT_EQ(p.check(), 0);
    const double tau = std::max(125 * kN / (495 * 10.0), 100 * kN / (380 * 10.0));
    EXPECT_NEAR(p.r().u_sw, tau / kTauRd, 1e-9);
    EXPECT_EQ(p.c->case_u_max, 0.2) << "below the case's maximum";

    Haunch_Panel shown;
    const std::string text = shown.alone().text(2);
    EXPECT_TRUE(has(text, "╬HTrägersteg als ideales Schubfeld\n")) << text;
    EXPECT_TRUE(has(text, "Schnittgrößen am Schubfeld ╬S(Statik-Vorzeichen):\n")) << text;
    EXPECT_TRUE(has(text, "M╬\\4╬r = -(M╬\\d╬r+V╬\\d╬r╬/.╬rt╬\\fc╬r/2) = -200.00 kNm,  V╬\\4╬r = V╬\\d╬r = 100.00 kN\n")) << text;
    EXPECT_TRUE(has(text, "N╬\\5╬r = -0.00 kN,  M╬\\5╬r = -150.00 kNm,  V╬\\5╬r = 100.00 kN\n") ||
                has(text, "N╬\\5╬r = 0.00 kN,  M╬\\5╬r = -150.00 kNm,  V╬\\5╬r = 100.00 kN\n"))
        << text;
    EXPECT_TRUE(has(text, "Abmessungen des Knotenfelds: l╬\\b╬r = 500.0 mm,  l╬\\t╬r = 500.0 mm,  l╬\\l╬r = 400.0 mm,  l╬\\r╬r = 400.0 mm\n"))
        << text;
    EXPECT_TRUE(has(text, "h╬\\b╬r = 495.0 mm, h╬\\t╬r = 495.0 mm, h╬\\l╬r = 380.0 mm, h╬\\r╬r = 380.0 mm\n")) << text;
    EXPECT_TRUE(has(text, "F╬\\b4╬r = -500.00 kN,  F╬\\t4╬r = 500.00 kN,  F╬\\b5╬r = -375.00 kN,  F╬\\t5╬r = 375.00 kN\n"))
        << text;
    EXPECT_TRUE(has(text, "T╬\\l╬r = V╬\\5╬r-N╬\\l╬r = 100.00 kN\n")) << text;

    // Beside the column the moment at the face grows by V t_fc/2 (t_fc 19): M_4 = -200.95 kNm.
    Haunch_Panel column;
    const std::string both = column.text(2);
    EXPECT_TRUE(has(both, "╬HStützensteg")) << both;
    EXPECT_TRUE(has(both, "M╬\\4╬r = -(M╬\\d╬r+V╬\\d╬r╬/.╬rt╬\\fc╬r/2) = -200.95 kNm")) << both;
    EXPECT_TRUE(has(both, "l╬\\t╬r = 509.5 mm")) << both;
}

TEST(NchwShearPanel, EdgeMembersAndSlopeOfTheHaunchPanel) {
    // The edge members, left to this check: the flanges carry the larger end force, 500 kN on
    // 200 x 20; the stiffener and the face carry nothing without a slope.
    Haunch_Panel flat;
    flat.alone();
    flat.w->switch_m = 0;
    EXPECT_EQ(flat.check(), 0);
    EXPECT_NEAR(flat.r().u_sw, 500 * kN / (200 * 20.0) / 235, 1e-9);

    // A haunch flange 10 degrees to the beam: the left edge is l_b sin 10 shorter, and the shear
    // flows still balance V on the vertical edges when the flange forces vanish.
    Haunch_Panel sloped(10);
    sloped.alone();
    sloped.r().m_d = sloped.r().m_v_d = 0;
    const std::string text = sloped.text(1);
    const double l_b = 500 / std::cos(10 * kPi / 180), l_l = 400 - l_b * std::sin(10 * kPi / 180);
    char line[160];
    std::snprintf(line, sizeof line, "l╬\\b╬r = %.1lf mm,  l╬\\t╬r = 500.0 mm,  l╬\\l╬r = %.1lf mm,  l╬\\r╬r = 400.0 mm", l_b,
                  l_l);
    EXPECT_TRUE(has(text, line)) << line << "\n" << text;

    // Without the stiffener at the end of the haunch the panel is not checked.
    Haunch_Panel open;
    open.alone();
    open.r().side_model.stiffeners = 0;
    EXPECT_EQ(open.check(), 0);
    EXPECT_EQ(open.r().u_sw, 0.1);
    EXPECT_TRUE(has(open.text(1), "keine Steifen zur Begrenzung des Schubfelds vorhanden  ê  Nachweis wird nicht geführt"));

    // A haunch of no length leaves no panel: no check possible, never NaN.
    Haunch_Panel none;
    none.alone();
    none.r().side_model.haunch_length = 0;
    EXPECT_EQ(none.check(), 1);
    EXPECT_EQ(none.r().u_sw, 0.1);
    Haunch_Panel none_text;
    none_text.alone();
    none_text.r().side_model.haunch_length = 0;
    EXPECT_TRUE(has(none_text.text(0), "╬Hkein Nachweis möglich"));
}

TEST(NchwShearPanel, WebPlateOfTheHaunchedBeam) {
    // One web plate 8 mm with 4 mm fillets: the web counts 18 mm, and the tension resistance of
    // the plate's welds is reported by the directional method.
    Haunch_Panel p;
    p.alone();
    Anschluss_Side &m = p.r().side_model;
    m.web_plate_count = 1;
    Plate_Clear(&m.web_plate);
    m.web_plate.t = 8;
    m.web_plate.mat = m.beam.mat;
    m.web_plate_weld = 4;
    const std::string text = p.text(2);
    EXPECT_TRUE(has(text, "Vergrößerung der Stegdicke auf t╬\\w╬r = 18.0 mm")) << text;
    EXPECT_TRUE(has(text, "Zugtragfähigkeit der Schweißnähte:  F╬\\w,Rd╬r = 2╬/1/2╬/.╬rf╬\\1w,d╬r╬/.╬ra = ")) << text;
    EXPECT_TRUE(has(text, " kN/m,  a = 4.0 mm\n")) << text;
    Haunch_Panel q;
    q.alone();
    q.r().side_model.web_plate_count = 1;
    q.r().side_model.web_plate.t = 8;
    q.check();
    const double tau = std::max(125 * kN / (495 * 18.0), 100 * kN / (380 * 18.0));
    EXPECT_NEAR(q.r().u_sw, std::max(0.1, tau / kTauRd), 1e-9);
}

}  // namespace BRACKET_TEST_FILE_ID
