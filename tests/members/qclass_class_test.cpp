// Cross-section classes: the class of one plate part by the limits of EN 1993-1-1 Table 5.2 and
// EN 1999-1-1 Table 6.2 (a table of cases, the limits read back through the utilisation), its
// derivation text, a single plate and the stiffener condition.
#include "qclass_test_util.h"

#include "rec_version.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {
using namespace qclass_test;

// Sets only what the cases rely on, on top of Mat_Init; a strength of 0 is passed on as it is.
Material_Record steel(double fy) {
    Material_Record m;
    Mat_Init(&m);
    m.mat_class = MAT_CLASS_STEEL;
    m.fy = fy;
    m.E = 210000;
    return m;
}

// Builds on steel, then replaces class and modulus; buckling_b is 0 in the cases named A and 1 in
// the one named B. All of them use 250 N/mm², where sqrt(250 / fo) is 1 and the limits stay
// unscaled.
Material_Record aluminium(double fo, int class_b) {
    Material_Record m = steel(fo);
    m.mat_class = MAT_CLASS_ALUMINIUM;
    m.E = 70000;
    m.buckling_b = class_b;
    return m;
}

TEST(PartClass, LimitsAndUtilisation) {
    // Higher strength shrinks the limits: the factor 0.814 turns 42 into 34.17, so c/t = 40 is
    // class 4.
    const double eps355 = std::sqrt(235.0 / 355);
    struct Case {
        const char *name;
        Material_Record m;
        int kind, unwelded;
        // An outstand with alpha 0.5 has its free edge compressed and a class-1 limit of 9 / 0.5 =
        // 18; alpha -0.5 is the same share with the free edge in tension, and the limit is 9 /
        // (0.5 x sqrt(0.5)) = 25.46.
        double ct, alpha, sigma, gamma;
        // Picks the limit the utilisation is taken against and leaves the class alone: c/t = 10
        // with alpha 0.7 is class 1 either way, with 10 / 48.89 for index 1 and 10 / 80.18 for
        // index 3.
        int index;
        int cls;
        // Passes 1 when the part misses that limit, as 9.01 / 9 does for an outstand of class 2
        // measured against class 1. A ratio equal to the limit still meets it, as 72 against 72
        // shows.
        double u;  // ratio / the limit of the index
    } cases[] = {
        {"internal, compression, S235", steel(235), 0, 1, 35, 1, 0, 1, 3, 2, 35 / 42.0},
        {"internal, compression, S355", steel(355), 0, 1, 40, 1, 0, 1, 3, 4, 40 / eps355 / 42},
        {"internal, alpha 0.7: L1 48.89", steel(235), 0, 1, 10, 0.7, 0, 1, 1, 1, 10 / 48.8889},
        {"internal, alpha 0.7: L3 80.18", steel(235), 0, 1, 10, 0.7, 0, 1, 3, 1, 10 / 80.1818},
        {"internal, alpha 0.3: L1 120", steel(235), 0, 1, 10, 0.3, 0, 1, 1, 1, 10 / 120.0},
        {"internal, alpha 0.3: L3 315.69", steel(235), 0, 1, 10, 0.3, 0, 1, 3, 1, 10 / 315.6925},
        {"internal, pure bending at the class-1 limit", steel(235), 0, 1, 72, 0.5, 0, 1, 1, 1, 1},
        {"internal, pure bending past it", steel(235), 0, 1, 72.01, 0.5, 0, 1, 2, 2, 72.01 / 83},
        {"internal, 100 N/mm2: L3 64.38", steel(235), 0, 1, 50, 1, 100, 1, 3, 3, 50 / (42 * std::sqrt(2.35))},
        {"internal, 300 N/mm2: not raised", steel(235), 0, 1, 50, 1, 300, 1, 3, 4, 50 / 42.0},
        {"outstand, compression", steel(235), 1, 1, 9, 1, 0, 1, 1, 1, 1},
        {"outstand, just past 9", steel(235), 1, 1, 9.01, 1, 0, 1, 1, 2, 9.01 / 9},
        {"outstand, free edge in tension: L3 102.45", steel(235), 1, 1, 10, -0.5, 0, 1, 3, 1, 10 / (21 * std::sqrt(23.8))},
        {"outstand, free edge compressed", steel(235), 1, 1, 10, 0.5, 0, 1, 1, 1, 10 / 18.0},
        {"circular hollow, 100 N/mm2: L3 211.5", steel(235), 2, 1, 100, 1, 100, 1, 3, 3, 100 / 211.5},
        {"column-like", steel(235), 3, 1, 16, 1, 0, 1, 3, 4, 16 / 15.0},
        {"class-3 limit 11.5", steel(235), 4, 1, 10, 1, 0, 1, 3, 3, 10 / 11.5},
        {"aluminium A welded, bending: eta 0.4", aluminium(250, 0), 0, 0, 10, 0.5, 0, 1, 1, 1, 4 / 9.0},
        {"aluminium A unwelded, compression", aluminium(250, 0), 0, 1, 17, 1, 0, 1, 3, 3, 17 / 22.0},
        {"aluminium B welded outstand", aluminium(250, 1), 1, 0, 3.2, 1, 100, 1, 2, 2, 3.2 / 3.5},
        {"nothing compressed", steel(235), 0, 1, 35, 0.005, 0, 1, 3, 0, 0},
        {"no ratio", steel(235), 0, 1, 0, 1, 0, 1, 3, 0, 0},
        {"no strength", steel(0), 0, 1, 35, 1, 0, 1, 3, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects, so a utilisation left unwritten fails.
        double u = -1;
        EXPECT_EQ(QClass_Part_Class(&c.m, c.kind, c.unwelded, c.ct, c.alpha, c.sigma, c.gamma, c.index, &u, nullptr,
                                    2, "x"),
                  c.cls);
        // Class 0 means there is nothing to classify, for want of compression, ratio or strength;
        // the utilisation is then not compared.
        if (c.cls) {
            EXPECT_NEAR(u, c.u, 1e-4);
        }
    }
}

TEST(PartClass, DerivationTexts) {
    const Material_Record s235 = steel(235);
    struct Case {
        const char *name;
        Material_Record m;
        int kind, unwelded;
        // A stress below the strength raises the class-3 limit: 100 N/mm² gives sqrt(235 / 100) =
        // 1.53 and 1.53 x 42 = 64.38, so c/t = 50 is class 3 instead of 4.
        double ct, alpha, sigma;
        // With index 0 the expected texts stop at the limit that decided the class; index 3 adds
        // the utilisation against the class-3 limit. Detail 2 spreads the derivation over lines,
        // detail 1 gives a single run-in line.
        int index, detail;
        const char *label;
        const char *text;
    } cases[] = {
        {"internal part in compression", s235, 0, 1, 35, 1, 0, 3, 2, "Steg",
         "Steg\n   Q-Klasse 2 für  ║ = 1.000,  c/t = 35.00 (beidseitig gestützt) < 38.00╬/.╬r¥ = 38.00\n"
         "   Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.833,  max c/t = 42.00╬/.╬r¥ = 42.00"},
        {"run-in line", s235, 0, 1, 35, 1, 0, 3, 1, "Steg", "Steg: Q-Klasse 2,  Ausnutzung U╬\\c/t╬r = 0.833"},
        {"raised class-3 limit", s235, 0, 1, 50, 1, 100, 3, 2, "",
         "Q-Klasse 3 für  ║ = 1.000,  c/t = 50.00 (beidseitig gestützt) < 64.38╬/.╬r¥ = 64.38\n"
         "   ╠╬\\com,Ed╬r = 100.00 N/mm²:  max c/t = 1.53╬/.╬r42.00╬/.╬r¥ = 64.38╬/.╬r¥ = 64.38\n"
         "   Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.777"},
        {"compression and bending", s235, 0, 1, 10, 0.7, 0, 0, 2, "Steg",
         "Steg\n   Q-Klasse 1 für  c/t = 10.00 (beidseitig gestützt, Druck+Biegung (Ê = -0.43)) < 48.89╬/.╬r¥ = 48.89"},
        {"outstand, free edge in tension", s235, 1, 1, 10, -0.5, 0, 0, 2, "",
         "Q-Klasse 1 für  c/t = 10.00 (einseitig gestützt, Druck+Biegung (Ê = -1.00, k╬\\╠╬r = 23.80)) < "
         "25.46╬/.╬r¥ = 25.46"},
        {"welded aluminium in bending", aluminium(250, 0), 0, 0, 10, 0.5, 0, 0, 2, "Steg",
         "Steg (geschweißt)\n   Q-Klasse 1 für  0.40╬/.╬rc/t = 4.00 (beidseitig gestützt, Biegung) < 9.00╬/.╬r¥ = 9.00"},
        {"class-3 limit only", s235, 4, 1, 10, 1, 0, 0, 2, "",
         "Q-Klasse 3 für  ║ = 1.000,  c/t = 10.00 < 11.50╬/.╬r¥ = 11.50"},
        {"circular hollow section", s235, 2, 1, 100, 1, 0, 0, 2, "",
         "Q-Klasse 4 für  c/t = 100.00 (runder Hohlquerschnitt) > 90.00╬/.╬r¥² = 90.00"},
        {"column-like", s235, 3, 1, 10, 1, 0, 0, 2, "", "Q-Klasse 3 für  c/t = 10.00 (knickstabähnl. Verhalten) < 15.00╬/.╬r¥ = 15.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = list_of([&](FILE *f) {
            QClass_Part_Class(&c.m, c.kind, c.unwelded, c.ct, c.alpha, c.sigma, 1.0, c.index, nullptr, f, c.detail,
                              c.label);
        });
        EXPECT_TRUE(has(out, c.text)) << out;
    }
    // no list, detail 0 or class 0: nothing written
    EXPECT_EQ(list_of([&](FILE *f) { QClass_Part_Class(&s235, 0, 1, 35, 1, 0, 1, 3, nullptr, f, 0, "Steg"); })
                  .find("Steg"),
              std::string::npos);
    // An alpha of 0 leaves nothing compressed and so class 0; detail 2 shows that the silence
    // comes from the class and not from the detail.
    EXPECT_EQ(list_of([&](FILE *f) { QClass_Part_Class(&s235, 0, 1, 35, 0, 0, 1, 3, nullptr, f, 2, "Steg"); })
                  .find("Steg"),
              std::string::npos);
}

TEST(PartClass, PlateAndStiffener) {
    const Material_Record s235 = steel(235);
    // a plate 100 x 10 under uniform compression: c/t 10 of an outstand, class 2
    EXPECT_EQ(QClass_Plate_Class(1, 100, 10, &s235, 0, 1, nullptr, 0), 2);
    // A thickness this small counts as no plate and gives class 0, not a ratio of 200000 and class
    // 4.
    EXPECT_EQ(QClass_Plate_Class(1, 100, 0.0005, &s235, 0, 1, nullptr, 0), 0);
    // 400 kN on it: 400 N/mm2 is above f_y, the limits stay
    EXPECT_EQ(QClass_Plate_Class(0, 400, 10, &s235, 1.6e6, 1, nullptr, 0), 3);

    // The result is 1 when the condition fails: 160 / 10 = 16 puts the stiffener in class 4 where
    // 3 is allowed. The start value -1 matches neither outcome.
    int rc = -1;
    std::string out = list_of([&](FILE *f) { rc = QClass_Stiffener_Class(160, 10, &s235, 0, 1, f, 1); });
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(has(out, "Voraussetzung: Steifen nicht beulgefährdet:  Q-Klasse 4")) << out;
    EXPECT_NE(out.find(std::string(",  Q-Klasse 4 ") + Rec_Markup_Red() + "\xCEH>\xCEr" + Rec_Markup_Colour_End() +
                       " 3  " + Rec_Verdict_Not_Ok() + "\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(QClass_Stiffener_Class(100, 10, &s235, 0, 1, nullptr, 0), 0);
    // Detail 0 still writes a line here, unlike in QClass_Part_Class: the short verdict with the
    // class and the limit.
    out = list_of([&](FILE *f) { rc = QClass_Stiffener_Class(100, 10, &s235, 0, 1, f, 0); });
    EXPECT_EQ(rc, 0);
    EXPECT_NE(out.find(std::string("Q-Klasse der Steifen 2 \xF3 3  ") + Rec_Verdict_Ok_Purple() + "\n"),
              std::string::npos)
        << out;
    // A stiffener without width has no class; 0 passes as within 3, so the condition counts as
    // met.
    out = list_of([&](FILE *f) { rc = QClass_Stiffener_Class(0, 10, &s235, 0, 1, f, 2); });
    EXPECT_EQ(rc, 0);
    EXPECT_NE(out.find(std::string(",  Q-Klasse 0 \xF3 3  ") + Rec_Verdict_Ok_Purple() + "\n"), std::string::npos)
        << out;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
