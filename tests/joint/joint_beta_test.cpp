// The transformation block of a side: beta_j from a preset, Table 5.4 or EN 1993-1-8 5.3(9) with its
// limits, the column stiffener at the loaded flange with its tolerance and the mirrored swap,
// sigma_com,Ed of the column web, the beam class and V_Ed.
#include "joint_beta.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// A side whose geometry and result are zero but for what a case sets.
struct Beta_Fixture {
    std::unique_ptr<Anschluss_Geometry> g = std::make_unique<Anschluss_Geometry>();
    std::unique_ptr<Anschluss_Case_Result> c = std::make_unique<Anschluss_Case_Result>();
    Anschluss_Side_Result &s = c->side[0];
    Anschluss_Transformation_Block &T = c->side[0].components.transform;

    std::string run(int n, int level = 1, int side = 0) {
        test_support::Listing l;
        Joint_Transformation_Beta(g.get(), side, n, c.get(), 0, 1.0, l.f, level);
        return plat::cp850_to_utf8(l.text());
    }
    double beta_silent(int n = 2) {
        Joint_Transformation_Beta(g.get(), 0, n, c.get(), 0, 1.0, nullptr, 2);
        return T.beta;
    }
    // A column with web stiffeners beside a beam of 300 mm depth with 10 mm flanges, whose flange
    // centre lines lie z_f = 290 mm apart. The levels are those the data check stores, measured
    // from the upper flange centre line of the highest beam: z_s is the side's own upper level
    // below the upper stiffener (at d_top = 0), d_st the depth of the lower stiffener.
    void stiffened_column(double t_st, double z_s, double d_st) {
        g->column.stiffeners = 1;
        g->column.column_flag_a = 1;  // full depth
        g->column.stiffener_plate.t = t_st;
        Anschluss_Side &S = g->right;
        S.face_section.h = 300, S.face_section.t_o = S.face_section.t_u = 10;
        S.beam.t_o = S.beam.t_u = 10;
        g->column.column_derived = 0;
        g->column.column_derived_2[0] = z_s;
        g->column.stiffener_distance = d_st;
    }
};

}  // namespace

TEST(JointBeta, TransformationParameterByPresetTableAndFormula) {
    struct Row {
        double preset, m_j1, m_j2, m_d, beta;
        const char *line;
    } rows[] = {
        {0.5, 100e6, -100e6, 0, 0.5, "Übertragungsparameter ╗╬\\j╬r = 0.50 (Vorgabewert)\n"},
        {0.0005, 0, 0, 150e6, 1.0, "Übertragungsparameter (Tabelle 5.4) ╗╬\\j╬r = 1.0  für  M╬\\1╬r = 150.00 kNm (M╬\\2╬r = 0)\n"},
        {0, 0, 0, 0.05, 0.0, "(Tabelle 5.4) ╗╬\\j╬r = 0.0  für  M╬\\1╬r = M╬\\2╬r = 0\n"},
        {0, 100e6, 50e6, 0, 0.5,
         "(EC 3-1-8, 5.3(9)) ╗╬\\j╬r = |1 - M╬\\j2╬r/M╬\\j1╬r| = 0.50 ¾ 2  für M╬\\j1╬r = 100.00 kNm,  M╬\\j2╬r = 50.00 kNm\n"},
        {0, 100e6, -100e6, 0, 2.0, "= 2.00 ¾ 2"},
        // |1 + 3| = 4, capped at 2, and the list shows both
        {0, 100e6, -300e6, 0, 2.0, "= |1 - M╬\\j2╬r/M╬\\j1╬r| = 4.00 > 2  ê  ╗╬\\j╬r = 2.00  für M╬\\j1╬r = 100.00 kNm"},
        {0, 100e6, 100e6, 0, 0.0, "= 0.00 ¾ 2"},
        {0, 100e6, 99.95e6, 0, 0.0, "= 0.00 ¾ 2"},
        {0, 100e6, 200.05e6, 0, 1.0, "= 1.00 ¾ 2"},
        {0, 0.05, 80e6, 0, 1.0, "╗╬\\j╬r = 1.00 ¾ 2  für M╬\\j1╬r = 80.00 kNm (M╬\\j2╬r = 0)\n"},
        {0, 100e6, 0.05, 0, 1.0, "= 1.00 ¾ 2  für M╬\\j1╬r = 100.00 kNm (M╬\\j2╬r = 0)\n"},
        {0, 0.05, 0.05, 0, 0.0, "= 0.00 ¾ 2  für M╬\\j1╬r = M╬\\j2╬r = 0\n"},
    };
    for (const Row &row : rows) {
        Beta_Fixture f;
        f.g->right.transfer_parameter = row.preset;
        f.s.m_j1 = row.m_j1, f.s.m_j2 = row.m_j2, f.s.m_d = row.m_d;
        const std::string text = f.run(2);
        EXPECT_DOUBLE_EQ(f.T.beta, row.beta) << row.m_j2;
        EXPECT_NE(text.find(row.line), std::string::npos) << text;
    }
}

TEST(JointBeta, LinesOnlyWithAListAtLevelOne) {
    Beta_Fixture f;
    f.s.m_d = 150e6;
    EXPECT_EQ(f.run(2, 0).find("Übertragungsparameter"), std::string::npos);
    EXPECT_EQ(f.T.beta, 1.0);
    EXPECT_EQ(f.beta_silent(), 1.0);
}

TEST(JointBeta, DiagonalStiffenersLeaveBetaZeroForComponentOneOnly) {
    Beta_Fixture f;
    f.s.m_d = 150e6;
    f.g->column.diagonal_present = 1;
    EXPECT_EQ(f.run(1), "");
    EXPECT_EQ(f.T.beta, 0.0);
    EXPECT_EQ(f.beta_silent(2), 1.0);
    f.T.beta = 0;
    EXPECT_EQ(f.beta_silent(3), 1.0);
    f.T.beta = 0;
    Joint_Transformation_Beta(f.g.get(), 0, 4, f.c.get(), 0, 1.0, nullptr, 2);
    EXPECT_EQ(f.T.beta, 0.0);  // component 4 has no transformation parameter
}

TEST(JointBeta, StiffenerToleranceIsThreeStiffenerThicknesses) {
    struct Row {
        double t_st, offset;
        int expected;
    } rows[] = {
        {10, 20, 1},   // 2 t_st from the lower flange level
        {10, 40, 0},   // 4 t_st
        {10, -20, 1},
        {0, 25, 1},    // t_st 0: 1.5 (t_f,o + t_f,u) = 30
        {0, 35, 0},
    };
    for (const Row &row : rows) {
        Beta_Fixture f;
        f.stiffened_column(row.t_st, 0, 290 + row.offset);
        Joint_Transformation_Beta(f.g.get(), 0, 2, f.c.get(), 0, 1.0, nullptr, 1);
        EXPECT_EQ(f.T.flange_stiffener, row.expected) << row.t_st << " " << row.offset;
    }
}

TEST(JointBeta, MirroredSideSwapsUpperAndLowerLevels) {
    // Stiffened at the lower flange level only (the upper stiffener lies 100 mm higher).
    for (int mirrored = 0; mirrored <= 1; ++mirrored) {
        Beta_Fixture f;
        f.stiffened_column(10, 100, 290);
        f.s.mirrored = mirrored;
        int got[5] = {};
        for (int n : {2, 3, 4}) {
            f.g->right.connection_type = ANSCHLUSS_WELDED;
            Joint_Transformation_Beta(f.g.get(), 0, n, f.c.get(), 0, 1.0, nullptr, 1);
            got[n] = f.T.flange_stiffener;
        }
        // Unmirrored: component 2 sees the lower (compression) level; 3 and 4 the upper one.
        EXPECT_EQ(got[2], mirrored ? 0 : 1);
        EXPECT_EQ(got[3], mirrored ? 1 : 0);
        EXPECT_EQ(got[4], mirrored ? 1 : 0);
    }
}

TEST(JointBeta, EachComponentWritesItsOwnStiffenerAnswer) {
    // A column stiffened only at the compression flange: 2 -> 3 -> 4 gives 1, 0, 0 (a later
    // component never inherits component 2's lower-level answer), on an end-plate side too.
    for (int type : {ANSCHLUSS_WELDED, ANSCHLUSS_END_PLATE}) {
        Beta_Fixture f;
        f.stiffened_column(10, 100, 290);
        f.g->right.connection_type = type;
        int got[5] = {};
        for (int n : {2, 3, 4}) {
            Joint_Transformation_Beta(f.g.get(), 0, n, f.c.get(), 0, 1.0, nullptr, 1);
            got[n] = f.T.flange_stiffener;
        }
        EXPECT_EQ(got[2], 1) << type;
        EXPECT_EQ(got[3], 0) << type;
        EXPECT_EQ(got[4], 0) << type;
    }
    // Component 3 on an end-plate side never sets the flag, even at a stiffened tension flange.
    Beta_Fixture f;
    f.stiffened_column(10, 0, 290);
    f.g->right.connection_type = ANSCHLUSS_END_PLATE;
    Joint_Transformation_Beta(f.g.get(), 0, 3, f.c.get(), 0, 1.0, nullptr, 1);
    EXPECT_EQ(f.T.flange_stiffener, 0);
    f.g->right.connection_type = ANSCHLUSS_WELDED;
    Joint_Transformation_Beta(f.g.get(), 0, 3, f.c.get(), 0, 1.0, nullptr, 1);
    EXPECT_EQ(f.T.flange_stiffener, 1);
}

TEST(JointBeta, ComponentOneNeedsFullDepthStiffenersAtBothLevels) {
    Beta_Fixture f;
    f.stiffened_column(10, 0, 290);
    f.run(1);
    EXPECT_EQ(f.T.flange_stiffener, 1);
    f.g->column.column_flag_a = 0;  // not full depth
    const std::string text = f.run(1);
    EXPECT_NE(text.find("Stegsteifen können nur als zwischenliegende Quersteifen zur Tragfähigkeit beitragen  ê  "
                        "nicht wirksam !\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(f.T.flange_stiffener, 0);
}

TEST(JointBeta, ColumnWebStress) {
    Beta_Fixture f;
    Profile_Record &col = f.g->column.section;
    col.A = 9730, col.I_y = 136.7e6, col.d_w = 196;
    f.s.n_c = 500e3, f.s.m_c = 50e6;
    // 500000/9730 + 50e6 / (136.7e6 / 98) = 51.39 + 35.84
    std::string text = f.run(2, 2);
    EXPECT_NEAR(f.T.sigma_com_c, 500e3 / 9730 + 50e6 * 98 / 136.7e6, 1e-9);
    EXPECT_NE(
        text.find(
            "Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = N╬\\c╬r/A╬\\c╬r + |M╬\\c╬r|/W╬\\w,c╬r = 87.23 N/mm²  "
            "(größter Wert: Stütze unten)\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("  N╬\\c╬r = 500.0 kN,  A╬\\c╬r = 97.3 cm²,  M╬\\c╬r = 50.0 kNm,  W╬\\w,c╬r = I╬\\y,c╬r/z╬\\w,c╬r = "
                        "1394.9 cm·,  z╬\\w,c╬r = 98.0 mm\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  Stütze oben: ╠ = 0.00 N/mm²  (N╬\\c╬r = 0.0 kN,  M╬\\c╬r = 0.0 kNm)\n"), std::string::npos)
        << text;
    // A web in tension: 0 and no line.
    f.s.n_c = -500e3, f.s.m_c = 0;
    text = f.run(2, 2);
    EXPECT_EQ(f.T.sigma_com_c, 0.0);
    EXPECT_EQ(text.find("Längsdruckspannung"), std::string::npos);
}

// sigma_com,Ed is the largest compressive stress at the web root: of the column below and above the
// panel, each moment compressing the root at one of the two flanges. KWC5: HE 300 B (A 149.08 cm²,
// I_y 25166 cm4, d_w 208 mm) under N -3900 kN below and above, +84 kNm below, -84 kNm above (in the
// model's signs -84 below and +84 above): 261.6 - 34.7 = 226.9 N/mm² at the one root the lower
// moment's sign gave, 261.6 + 34.7 = 296.3 N/mm² at the other; k_wc = 1.7 - 296.3/355 = 0.865.
TEST(JointBeta, ColumnWebStressIsTheLargerOfBothRootsAndBothBoundaries) {
    struct Row {
        const char *what;
        double n_c, m_c, n_c2, m_c2;  // kN, kNm
        int mirrored;
        double sigma;  // N/mm2
        const char *root;
    } rows[] = {
        // each boundary's moment compresses one of the roots: 296.3 N/mm² at both, the lower one named
        {"KWC5", 3900, -84, 3900, 84, 0, 296.32, "unten"},
        {"the larger moment above", 3900, -40, 3900, 84, 0, 296.32, "oben"},
        {"a moment compressing the other flange's root counts", 0, -84, 0, 0, 0, 34.71, "unten"},
        {"the larger axial force above", 1000, 10, 3000, 0, 0, 201.23, "oben"},
        {"a mirrored bracket: the model's lower boundary is the column's upper one", 3900, 84, 0, 0, 1, 296.32, "oben"},
        {"tension everywhere: no stress", -3900, 84, -3900, -84, 0, 0.0, nullptr},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Beta_Fixture f;
        Profile_Record &col = f.g->column.section;
        col.A = 14908, col.I_y = 251.66e6, col.d_w = 208;
        f.s.n_c = r.n_c * 1e3, f.s.m_c = r.m_c * 1e6, f.s.n_c2 = r.n_c2 * 1e3, f.s.m_c2 = r.m_c2 * 1e6;
        f.s.mirrored = r.mirrored;
        const std::string text = f.run(2, 1);
        EXPECT_NEAR(f.T.sigma_com_c, r.sigma, 0.01);
        if (!r.root) {
            EXPECT_EQ(text.find("Längsdruckspannung"), std::string::npos) << text;
            continue;
        }
        char line[200];
        std::snprintf(line, sizeof line, " = %.2f N/mm²  (größter Wert: Stütze %s)\n", r.sigma, r.root);
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }
}

TEST(JointBeta, BeamClassAndShearForTheInteraction) {
    Beta_Fixture f;
    f.T.beam_class = 3;
    f.run(9);  // no axial force, no moment: class 1 without classification
    EXPECT_EQ(f.T.beam_class, 1);

    // V_Ed = |N sin a - V cos a|: a = 0 gives |V_d|; 30 degrees mixes in N.
    f.s.v_d = -120e3;
    std::string text = f.run(7);
    EXPECT_DOUBLE_EQ(f.T.v_ed_mv, 120e3);
    EXPECT_NE(text.find("Zur Berücksichtigung der Momenten-Querkraft-Interaktion V╬\\Ed╬r = 120.0 kN\n"),
              std::string::npos);
    f.s.side_model.mean_face_angle = 30;
    f.s.n_d = 100e3;
    f.run(20);
    EXPECT_NEAR(f.T.v_ed_mv, 100e3 * 0.5 + 120e3 * std::cos(30 * kRadPerDeg), 1e-6);
    f.s.n_d = 0, f.s.v_d = 0;
    f.run(7);
    EXPECT_EQ(f.T.v_ed_mv, 0.0);
}

TEST(JointBeta, MirroredHaunchNoteAndBeamStiffenersOfComponentTwenty) {
    Beta_Fixture f;
    f.s.side_model.haunched = 1;
    f.s.mirrored = 1;
    EXPECT_NE(f.run(7).find("gespiegeltes Modell  ê  Grundkomponente 20 nicht maßgebend"), std::string::npos);
    f.s.side_model.haunch_both_flanges = 1;
    EXPECT_EQ(f.run(7).find("gespiegeltes Modell"), std::string::npos);

    f.s.side_model.stiffeners = 1;
    Joint_Transformation_Beta(f.g.get(), 0, 20, f.c.get(), 1, 1.0, nullptr, 0);
    EXPECT_EQ(f.T.beam_stiffener_used, 1);
    Joint_Transformation_Beta(f.g.get(), 0, 20, f.c.get(), 0, 1.0, nullptr, 0);
    EXPECT_EQ(f.T.beam_stiffener_used, 0);
}

TEST(JointBeta, AbsentFurtherStiffenerLevelIsNoStiffener) {
    // The side's upper flange lies 100 mm below the upper stiffener. The further levels z_a and
    // z_b are 0 (none): they must not count as stiffeners at depth 0.
    Beta_Fixture f;
    f.stiffened_column(10, 100, 290);
    f.g->right.connection_type = ANSCHLUSS_WELDED;
    Joint_Transformation_Beta(f.g.get(), 0, 4, f.c.get(), 0, 1.0, nullptr, 1);
    EXPECT_EQ(f.T.flange_stiffener, 0);
    f.g->column.stiffener_distance_top = 3;  // a further stiffener near the top level counts
    Joint_Transformation_Beta(f.g.get(), 0, 4, f.c.get(), 0, 1.0, nullptr, 1);
    EXPECT_EQ(f.T.flange_stiffener, 1);
}

}  // namespace BRACKET_TEST_FILE_ID
