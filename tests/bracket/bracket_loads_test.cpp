// Bracket load cases and the load conversion: the worked conversion examples of both sides and
// both directions, the moment-error and zero lines of the listing, the active test, the lists'
// allocation and copy.
#include "bracket_loads.h"

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "konsole_test_util.h"
#include "olist_listing.h"
#include "olist_para.h"
#include "num_constants.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using konsole_test::Record;

using test_support::Listing;

// Geometry of the worked examples: column depth 400 with its axis 150 from the left face (so
// d_face is 250 on the right and 150 on the left), load distances a 200 and h 50, bracket axis
// 120 below the top edge, no haunch.
void geometry(Konsole_Record *r, int sides, double beta, int bolted = 0) {
    r->data.sides = sides;
    r->data.column.h = 400;
    r->data.column.z_s = 150;
    for (Konsole_Side_Record &s : r->data.side) {
        s.a = 200;
        s.h = 50;
        s.bracket.h = 240;
        s.bracket.z_s = 120;
        s.beta = beta;
        s.alpha_b = s.alpha_v = 0;
        s.inclined = s.haunched = 0;
        s.conn_type = bolted ? KONSOLE_BOLTED : KONSOLE_WELDED;
        s.end_plate.t = 20;
    }
}

void set_side(Konsole_Load_Case &c, int k, double F, double H, double N, double M, double V) {
    double *s = c.v + KLC_SIDE * k;
    s[KLC_F] = F, s[KLC_H] = H, s[KLC_N] = N, s[KLC_M] = M, s[KLC_V] = V;
}

TEST(LoadConversion, WorkedExamplesBothWays) {
    struct Case {
        int side;
        double beta;
        int bolted;
        double N, V, M;  // from F = 1000 N, H = 300 N
    } cases[] = {
        {0, 0, 0, -300, 1000, 300 * 170 - 1000 * 450.0},      // -399000 Nmm
        {1, 0, 0, -300, -1000, 300 * 170 - 1000 * 350.0},     // -299000 Nmm
        {0, 0, 1, -300, 1000, 300 * 170 - 1000 * 470.0},      // end plate of 20 mm lengthens the arm
        {0, 10, 0, -469.09, 932.71, NAN},
        {1, 10, 0, -469.09, -932.71, NAN},
    };
    for (const Case &c : cases) {
        Record r;
        geometry(r.get(), c.side == 0 ? KONSOLE_SIDES_RIGHT : KONSOLE_SIDES_LEFT, c.beta, c.bolted);
        Konsole_Load_Case &lc = r->uls_cases[0];
        set_side(lc, c.side, 1000, 300, 0, 0, 0);
        Konsole_Convert_Loads(r.get(), 1, 0, nullptr);
        const double *s = lc.v + KLC_SIDE * c.side;
        EXPECT_NEAR(s[KLC_N], c.N, 0.005) << c.side << " " << c.beta;
        EXPECT_NEAR(s[KLC_V], c.V, 0.005) << c.side << " " << c.beta;
        if (!std::isnan(c.M)) {
            EXPECT_NEAR(s[KLC_M], c.M, 1e-6);
        }
        // and back: F and H from the node forces
        s = lc.v + KLC_SIDE * c.side;
        lc.v[KLC_SIDE * c.side + KLC_F] = lc.v[KLC_SIDE * c.side + KLC_H] = 0;
        r->node_forces_given = 1;
        Listing l;
        Konsole_Convert_Loads(r.get(), 1, 0, l.f);
        EXPECT_NEAR(s[KLC_F], 1000, 1e-9);
        EXPECT_NEAR(s[KLC_H], 300, 1e-9);
        EXPECT_EQ(l.text().find("\xA3M\xCE\\1,Ed"), std::string::npos);  // no moment error
    }
}

TEST(LoadConversion, MomentErrorAndZeroLinesInTheListing) {
    Record r;
    geometry(r.get(), KONSOLE_SIDES_RIGHT, 0);
    r->node_forces_given = 1;
    set_side(r->uls_cases[0], 0, 0, 0, -300, -300000, 1000);
    Listing l;
    Konsole_Convert_Loads(r.get(), 1, 0, l.f);
    const std::string t = l.text();
    // dM = -300000 + 1000 x 450 - 300 x 170 = 99000 Nmm > 0.001 x 300000
    EXPECT_NE(t.find("Umrechnung Knotenschnittgr\x94\xE1" "en -> Konsollasten\n"), std::string::npos);
    EXPECT_NE(t.find("\xA3" "a = 450.0 mm, \xA3h = 170.0 mm\n"), std::string::npos);
    EXPECT_NE(t.find("F\xCE\\1,Ed\xCEr = 1.00 kN,  H\xCE\\1,Ed\xCEr = 0.30 kN,  \xA3M\xCE\\1,Ed\xCEr = 0.10 kNm > 0.0 kNm  "),
              std::string::npos);

    Record f;
    geometry(f.get(), KONSOLE_SIDES_RIGHT, 10);
    f->fatigue_check = 1;
    set_side(f->fatigue_cases[0], 0, 2000, 500, 0, 0, 0);
    Listing lf;
    Konsole_Convert_Loads(f.get(), 0, 1, lf.f);
    const std::string tf = lf.text();
    EXPECT_NE(tf.find("Umrechnung Konsollasten -> Knotenschnittgr\x94\xE1" "en:\n"), std::string::npos);
    EXPECT_NE(tf.find("N\xCE\\j,b2,Ed\xCEr = M\xCE\\j,b2,Ed\xCEr = V\xCE\\j,b2,Ed\xCEr = 0"), std::string::npos);
    // fatigue combinations are converted without the inclination
    EXPECT_DOUBLE_EQ(f->fatigue_cases[0].v[KLC_N], -500);
    EXPECT_DOUBLE_EQ(f->fatigue_cases[0].v[KLC_V], 2000);
}

TEST(LoadConversion, OnlyTheSidesInUse) {
    Record r;
    geometry(r.get(), KONSOLE_SIDES_LEFT, 0);
    set_side(r->uls_cases[0], 0, 1000, 0, 0, 0, 0);
    set_side(r->uls_cases[0], 1, 1000, 0, 0, 0, 0);
    Listing l;
    Konsole_Convert_Loads(r.get(), 1, 0, l.f);
    EXPECT_DOUBLE_EQ(r->uls_cases[0].v[KLC_V], 0.0);               // right side untouched
    EXPECT_DOUBLE_EQ(r->uls_cases[0].v[KLC_SIDE + KLC_V], -1000);  // left side converted
    const std::string t = l.text();
    EXPECT_EQ(t.find("Umrechnung"), t.rfind("Umrechnung"));  // one heading
    r->conn_check = r->intro_check = 0;  // nothing to convert, the heading still stands
    r->uls_cases[0].v[KLC_SIDE + KLC_F] = 2000;
    Konsole_Convert_Loads(r.get(), 1, 0, nullptr);
    EXPECT_DOUBLE_EQ(r->uls_cases[0].v[KLC_SIDE + KLC_V], -1000);
}

TEST(LoadConversion, AxisDepthOfInclinedAndHaunchedSides) {
    Konsole_Side_Record s{};
    s.bracket.h = 240;
    s.bracket.z_s = 120;
    EXPECT_DOUBLE_EQ(Konsole_Axis_Depth(&s), 120);
    s.inclined = 1;
    s.alpha_b = 60;
    EXPECT_NEAR(Konsole_Axis_Depth(&s), 240, 1e-9);  // e / cos 60
    s.inclined = 0;
    s.alpha_b = 0;
    s.haunched = 1;
    s.alpha_v = 20;
    s.beta = 10;
    s.L_k = 300;
    // L' = 300 - 120 sin 10 / cos 10; depth 120 + L' tan 10
    const double t10 = std::tan(10 * kPi / 180);
    EXPECT_NEAR(Konsole_Axis_Depth(&s), 120 + (300 - 120 * t10) * t10, 1e-9);
}

TEST(LoadCases, ActiveTest) {
    struct Case {
        int conn, intro, fatigue_check, node_forces, fatigue;
        double F, N, column;
        int right, left;
    } cases[] = {
        {1, 1, 0, 0, 0, 0.0011, 0, 0, 1, 0},
        {1, 1, 0, 0, 0, 0.001, 0, 0, 0, 0},     // exactly 0.001 is no load
        {1, 1, 0, 1, 0, 5, 0, 0, 0, 0},         // node forces entered: F does not count
        {1, 1, 0, 1, 0, 0, -5, 0, 1, 0},
        {1, 0, 0, 0, 0, 0, 0, 7, 1, 1},         // column loads count for both sides
        {0, 1, 0, 0, 0, 0, 0, 7, 0, 0},         // ... only for the connection check
        {0, 0, 0, 0, 0, 5, 0, 0, 0, 0},
        {1, 1, 0, 0, 1, 5, 0, 0, 0, 0},         // fatigue check off
        {0, 0, 1, 0, 1, 5, 0, 0, 1, 0},
    };
    for (const Case &c : cases) {
        Record r;
        r->conn_check = c.conn;
        r->intro_check = c.intro;
        r->fatigue_check = c.fatigue_check;
        r->node_forces_given = c.node_forces;
        Konsole_Load_Case &lc = c.fatigue ? r->fatigue_cases[0] : r->uls_cases[0];
        lc.v[KLC_F] = c.F;
        lc.v[KLC_N] = c.N;
        lc.v[KLC_COLUMN + 4] = c.column;
        EXPECT_EQ(Konsole_Load_Case_Active(r.get(), 0, 0, c.fatigue), c.right) << c.F << " " << c.column;
        EXPECT_EQ(Konsole_Load_Case_Active(r.get(), 1, 0, c.fatigue), c.left) << c.F << " " << c.column;
    }
    Record r;
    EXPECT_EQ(Konsole_Load_Case_Active(r.get(), 0, 5, 0), 0);  // no such case
}

TEST(LoadCases, ListsAndTheirCopy) {
    Record a;
    Konsole_Default_Loads(a.get(), 0, 0);
    Konsole_Default_Loads(a.get(), 1, 1);
    EXPECT_EQ(a->uls_count, 1);
    EXPECT_EQ(a->fatigue_count, 2);
    EXPECT_STREQ(a->fatigue_cases[1].name, " ");
    Konsole_Default_Loads(a.get(), 4, 0);
    a->node_forces_given = 1;
    std::strcpy(a->uls_cases[3].name, "LK 4");
    set_side(a->uls_cases[3], 1, 11, 12, 13, 14, 15);
    a->uls_cases[3].v[KLC_COLUMN + 5] = 16;
    set_side(a->fatigue_cases[1], 0, 21, 22, 23, 24, 25);
    Record b;
    Konsole_Copy_Loads(a.get(), b.get());
    EXPECT_EQ(b->uls_count, 4);
    EXPECT_EQ(b->node_forces_given, 0);
    EXPECT_STREQ(b->uls_cases[3].name, "LK 4");
    const double *s = b->uls_cases[3].v + KLC_SIDE;
    EXPECT_DOUBLE_EQ(s[KLC_F], 0);  // F and H are not copied
    EXPECT_DOUBLE_EQ(s[KLC_N], 13);
    EXPECT_DOUBLE_EQ(s[KLC_V], 15);
    EXPECT_DOUBLE_EQ(b->uls_cases[3].v[KLC_COLUMN + 5], 16);
    EXPECT_DOUBLE_EQ(b->fatigue_cases[1].v[KLC_M], 24);
    Konsole_Default_Loads(nullptr, 3, 0);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
