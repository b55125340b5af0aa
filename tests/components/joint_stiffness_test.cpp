// Joint stiffness: the lever arm by connection type with its approximation switch, the stiffness
// coefficients, the bolt-row and equivalent coefficients and S_j,ini, S_j, phi_j of a side, on an
// IPE 300 bracket at an HE 280 A column.
#include "joint_stiffness.h"

#include "fastener.h"
#include "olist_listing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using test_support::Listing;

// A bracket side at an HE 280 A column (A_vc 3174.4, d_c 196, t_wc 8, t_fc 13) with an IPE 300
// beam (h 300, t_f 10.7), S235, beta 1, b_eff,c,wc = b_eff,t,wc = 250.
struct Joint {
    Anschluss_Geometry g{};
    Anschluss_Side_Result r{};
    Anschluss_Side &s() { return r.side_model; }
    Anschluss_Stiffness_Inputs &in() { return r.stiffness_in; }
    void compute(std::initializer_list<int> components) {
        r.status = 0;
        for (int c : components) r.status |= 1 << (c - 1);
    }
};

Material_Record s235() {
    Material_Record m{};
    m.E = 210000;
    m.fy = 235;
    m.fu = 360;
    return m;
}

Joint welded_bracket() {
    Joint j;
    Profile_Record &c = j.g.column.section;
    c.h = 270, c.b_o = c.b_u = 280, c.t_w = 8, c.t_o = c.t_u = 13, c.A_vz = 3174.4, c.d_w = 196;
    c.mat = s235();
    Profile_Record &b = j.s().face_section;
    b.h = 300, b.b_o = b.b_u = 150, b.t_w = 7.1, b.t_o = b.t_u = 10.7, b.A = 5381, b.z_s = 150;
    b.mat = s235();
    j.s().beam = b;
    j.s().connection_type = ANSCHLUSS_WELDED;
    j.r.components.transform.beta = 1;
    j.in().b_eff_c_wc = j.in().b_eff_t_wc = 250;
    j.in().axis_depth = 150;
    j.compute({1, 2, 3});
    return j;
}

// An M20 10.9 bolt whose elongation length over the column flange and end plate (33 mm) is 58 mm.
Fastener_Record m20() {
    Fastener_Record f{};
    f.kind = BOLT_KIND_BOLT;
    f.size = -1;
    f.d = 20, f.A_s = 245, f.fub = 1000, f.fyb = 900;
    f.t_p = 4, f.washers = 2, f.t_k = 14, f.t_m = 20;
    return f;
}

// The bracket with a bolted end plate 20 thick, h_po 80, e_o 40: one tension row (b_eff,t,wc 220,
// column flange l_eff 220 / m 40, end plate l_eff 200 / m 35) and a shear row 170 below it.
Joint end_plate_bracket() {
    Joint j = welded_bracket();
    Anschluss_Side &s = j.s();
    s.connection_type = ANSCHLUSS_END_PLATE;
    s.end_plate.t = 20, s.end_plate.b = 200, s.end_plate.l = 400, s.end_plate.mat = s235();
    s.end_plate_overhang_top = 80, s.edge_top = 40;
    s.bolts = m20();
    s.bolts_per_row = 2, s.rows = 2;
    s.row_bolts[0] = s.row_bolts[1] = 2;
    s.pitch[0] = 170;
    j.r.tension_bolt_rows = 1;
    j.in().rows_grouped = j.in().rows_individual = 2;
    Anschluss_Stiffness_Row &row = j.in().row[0];
    row.h_r = 334.65, row.b_eff_t_wc = 220, row.l_eff_fc = 220, row.m_fc = 40, row.l_eff_ep = 200, row.m_ep = 35;
    j.in().shear_rows = 1;
    j.compute({1, 2, 3, 4, 5, 10});
    return j;
}

// Two tension rows without a row in the overhang (flush plate, rows 40 and 140 below its top)
// whose only finite coefficient is k_3: k_eff,1 = 6.0 at h_r 330 and k_eff,2 = 4.0 at h_r 230.
Joint two_row_bracket() {
    Joint j = end_plate_bracket();
    j.s().end_plate_overhang_top = 0;
    j.s().pitch[0] = 100;
    j.r.tension_bolt_rows = 2;
    j.in().row[0].h_r = 330, j.in().row[0].b_eff_t_wc = 6.0 * 196 / (0.7 * 8);
    j.in().row[1].h_r = 230, j.in().row[1].b_eff_t_wc = 4.0 * 196 / (0.7 * 8);
    j.compute({1, 2, 3});
    return j;
}

TEST(JointStiffness, LeverArmByConnectionType) {
    struct Case {
        const char *name;
        Joint j;
        double z, e_c;
    };
    Joint cleats = welded_bracket();
    cleats.s().connection_type = ANSCHLUSS_CLEATS;
    cleats.s().cleat_section.b_o = 120, cleats.s().cleat_section.t_o = 12, cleats.s().cleat_section.t_w = 12;
    cleats.s().edge_top = 50;
    Joint overhang = end_plate_bracket();
    overhang.r.tension_bolt_rows = 2;
    overhang.s().pitch[0] = 90;
    Joint compressed = end_plate_bracket();
    compressed.r.force_kind = 1;
    Joint haunched = end_plate_bracket();
    haunched.r.tension_bolt_rows = 2;
    haunched.s().pitch[0] = 90;
    haunched.in().haunch = -100;
    Joint no_tension_row = end_plate_bracket();
    no_tension_row.r.tension_bolt_rows = 0;
    no_tension_row.in().rows_grouped = 0;
    Case cases[] = {
        {"welded", welded_bracket(), 289.3, 300 - 150 - 5.35},
        {"flange cleats", cleats, 300 + 120 - 50 + 6, 300 - 150 + 6},
        {"one tension row", end_plate_bracket(), 334.65, 300 - 150 - 5.35},
        {"two rows, one in the overhang", overhang, 300 + 80 - 40 - 45 - 5.35, 300 - 150 - 5.35},
        {"haunch below the beam", haunched, 300 + 80 - 40 - 45 - 55.35, 300 - 150 - 55.35},
        {"two tension rows: z_eq", two_row_bracket(), 298.28, 300 - 150 - 5.35},
    };
    for (Case &c : cases) {
        double e_t = -1, e_c = -1;
        const double z = Stiff_Lever_Arm(&c.j.g, 0, &c.j.r, &e_t, &e_c, nullptr, 0);
        EXPECT_NEAR(z, c.z, 0.005) << c.name;
        EXPECT_NEAR(e_c, c.e_c, 1e-9) << c.name;
        EXPECT_NEAR(e_t, z - c.e_c, 1e-9) << c.name;
    }
    // both flanges in compression, or no row count at all: the distance of the flange centres
    for (Joint *j : {&compressed, &no_tension_row}) {
        double e_t = -1, e_c = -1;
        EXPECT_NEAR(Stiff_Lever_Arm(&j->g, 0, &j->r, &e_t, &e_c, nullptr, 0), 289.3, 1e-9);
        EXPECT_NEAR(e_t, 150 - 5.35, 1e-9);
        EXPECT_NEAR(e_c, 150 - 5.35, 1e-9);
    }
    // no result, or a side of cover plates: no lever arm, and the outputs are cleared
    Joint cover = welded_bracket();
    cover.s().connection_type = ANSCHLUSS_COVER_PLATES;
    double e_t = 7, e_c = 7;
    EXPECT_EQ(Stiff_Lever_Arm(&cover.g, 0, &cover.r, &e_t, &e_c, nullptr, 0), 0.0);
    EXPECT_EQ(e_t, 0.0);
    EXPECT_EQ(e_c, 0.0);
    e_t = e_c = 7;
    EXPECT_EQ(Stiff_Lever_Arm(&cover.g, 0, nullptr, &e_t, &e_c, nullptr, 0), 0.0);
    EXPECT_EQ(e_t + e_c, 0.0);
}

TEST(JointStiffness, ApproximateLeverArmWhileTheScopeLasts) {
    Joint two = two_row_bracket();
    Joint three = two_row_bracket();
    three.r.tension_bolt_rows = 3;
    three.s().row_bolts[2] = 2;
    three.in().row[2].h_r = 130, three.in().row[2].b_eff_t_wc = 100;
    ASSERT_EQ(Stiff_Approx_Lever_Arm, 0);
    EXPECT_NEAR(Stiff_Lever_Arm(&two.g, 0, &two.r, nullptr, nullptr, nullptr, 0), 298.28, 0.005);
    {
        Stiff_Approx_Lever_Arm_Scope approx;
        EXPECT_EQ(Stiff_Approx_Lever_Arm, 1);
        // fewer than three rows: as if the first row carried the tension alone
        EXPECT_NEAR(Stiff_Lever_Arm(&two.g, 0, &two.r, nullptr, nullptr, nullptr, 0), 300 - 5.35 + 0 - 40, 1e-9);
        // three rows and more: the middle of the first two
        EXPECT_NEAR(Stiff_Lever_Arm(&three.g, 0, &three.r, nullptr, nullptr, nullptr, 0), 300 - 40 - 50 - 5.35, 1e-9);
        {
            Stiff_Approx_Lever_Arm_Scope nested;
        }
        EXPECT_EQ(Stiff_Approx_Lever_Arm, 1);
        // a single row and a row in the overhang keep their exact lever arms
        Joint one = end_plate_bracket();
        EXPECT_NEAR(Stiff_Lever_Arm(&one.g, 0, &one.r, nullptr, nullptr, nullptr, 0), 334.65, 1e-9);
    }
    EXPECT_EQ(Stiff_Approx_Lever_Arm, 0);
    // z_eq that cannot be formed (a row coefficient missing) falls back to the approximation
    Joint broken = two_row_bracket();
    broken.in().row[1].b_eff_t_wc = 0;
    EXPECT_NEAR(Stiff_Lever_Arm(&broken.g, 0, &broken.r, nullptr, nullptr, nullptr, 0), 300 - 5.35 - 40, 1e-9);
}

TEST(JointStiffness, LeverArmDerivationLines) {
    Joint one = end_plate_bracket();
    Listing l1;
    Stiff_Lever_Arm(&one.g, 0, &one.r, nullptr, nullptr, l1.f, 2);
    EXPECT_EQ(l1.lines(), "Innerer Hebelarm f\x81r einen geschraubten Stirnblechanschluss mit 1 Zug-Schraubenreihe:\n"
                         "z = h\xCE\\b\xCEr + h\xCE\\po\xCEr - e\xCE\\o\xCEr - t\xCE\\b,fu\xCEr/2 = 334.6 mm\n");

    Joint two = two_row_bracket();
    Listing l2;
    Stiff_Lever_Arm(&two.g, 0, &two.r, nullptr, nullptr, l2.f, 2);
    const std::string t = l2.lines();
    EXPECT_NE(t.find("Stirnblechanschluss mit 2 Zug-Schraubenreihen:\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\xCEH\x84quivalenter innerer Hebelarm\xCEr \n"), std::string::npos) << t;
    EXPECT_NE(t.find(" 1: k\xCE\\3\xCEr = 6.00 mm  \x88  k\xCE\\eff,1\xCEr = 1 / \xB2(1/k\xCE\\i,1\xCEr) = 6.000 mm\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find(" 2: k\xCE\\3\xCEr = 4.00 mm  \x88  k\xCE\\eff,2\xCEr = 1 / \xB2(1/k\xCE\\i,2\xCEr) = 4.000 mm\n"),
              std::string::npos)
        << t;
    // sums of 1e5 and more are not shown
    EXPECT_NE(t.find("h\xCE\\r\xCEr) = 298.28 mm\n"), std::string::npos) << t;

    {
        Stiff_Approx_Lever_Arm_Scope approx;
        Listing l3;
        Stiff_Lever_Arm(&two.g, 0, &two.r, nullptr, nullptr, l3.f, 2);
        EXPECT_EQ(l3.lines(), "Innerer Hebelarm f\x81r einen geschraubten Stirnblechanschluss\n"
                             "n\x84herungsweise mit 1 Zug-Schraubenreihe: z = h\xCE\\b\xCEr + h\xCE\\po\xCEr - "
                             "e\xCE\\o\xCEr - t\xCE\\b,fu\xCEr/2 = 254.6 mm\n");
    }
    Joint welded = welded_bracket();
    Listing l4;
    Stiff_Lever_Arm(&welded.g, 0, &welded.r, nullptr, nullptr, l4.f, 2);
    EXPECT_EQ(l4.lines(), "Innerer Hebelarm f\x81r einen geschwei\xE1ten Anschluss: z = 289.3 mm\n");
    // below level 2 the lever arm writes nothing
    Listing quiet;
    Stiff_Lever_Arm(&two.g, 0, &two.r, nullptr, nullptr, quiet.f, 1);
    EXPECT_EQ(quiet.text(), "");
}

} // namespace
