// Wheel loads on crane runways against values computed by hand from the EN 1993-6 formulas: the
// effective loaded lengths on the rail and on the lower flange, the web bending stress of an
// eccentric wheel (also for stiffeners closer than 0.63 h_w) and the lower-flange stresses.
#include "details_checks.h"
#include "details_crane_loads.h"
#include "details_test_util.h"
#include "olist_para.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

Profile_Record girder(double b_o, double t_o, double b_u, double t_u, double t_w, double h) {
    Profile_Record g;
    Profile_Clear(&g);
    g.type = PROFILE_I;
    g.rolled = 1;
    g.h = h;
    g.b_o = b_o;
    g.t_o = t_o;
    g.b_u = b_u;
    g.t_u = t_u;
    g.t_w = t_w;
    g.r_top = g.r_bottom = 27;
    return g;
}

Details_Crane_Record flat_bar(int fixing, int kind, int pad) {
    Details_Crane_Record c;
    Details_Init_Crane(&c);
    c.b_r = c.b_k = 50;
    c.h_r = 22.5;
    c.A_r = 1125;
    c.I_yr = 47460.9375;
    c.fixing = fixing;
    c.connection_kind = kind;
    c.rail_pad = pad;
    return c;
}

template <class F> std::string listed(F f) {
    return details_test::written([&](FILE *l) {
        f(l);
        OList_End_Paragraph(l);
    });
}

} // namespace

TEST(CraneLeffWeb, TableCasesByFixing) {
    const Profile_Record g = girder(300, 20, 300, 20, 11, 500);
    struct Case {
        int fixing, kind, pad;
        double l_eff;
    } cases[] = {
        {1, 1, 0, 109.87}, // rail and flange together, I_rf = 425 031.6 mm4
        {2, 0, 1, 91.32},  // floating on a pad with clamps
        {2, 0, 0, 69.83},  // floating without pad
        {2, 1, 1, 69.83},  // floating, welded
    };
    for (const Case &k : cases) {
        const Details_Crane_Record c = flat_bar(k.fixing, k.kind, k.pad);
        EXPECT_NEAR(Details_Crane_Leff_Web(&g, &c, nullptr, 0), k.l_eff, 0.005) << k.fixing << k.kind << k.pad;
    }
    const Details_Crane_Record joint = flat_bar(1, 1, 0);
    const std::string s = listed([&](FILE *l) { Details_Crane_Leff_Web(&g, &joint, l, 2); });
    EXPECT_NE(s.find("= 92.5 mm"), std::string::npos) << s;
    EXPECT_NE(s.find("= 42.50 cm"), std::string::npos) << s;
    EXPECT_NE(s.find("= 109.9 mm"), std::string::npos) << s;

    // A flange narrower than the rail's spread limits b_eff to the flange width.
    const Profile_Record narrow = girder(80, 20, 300, 20, 11, 500);
    const Details_Crane_Record floating = flat_bar(2, 0, 0);
    const double I_f = 80.0 * 20 * 20 * 20 / 12;
    EXPECT_NEAR(Details_Crane_Leff_Web(&narrow, &floating, nullptr, 0),
                3.25 * std::cbrt((47460.9375 + I_f) / 11), 1e-9);
}

TEST(CraneLeffFlange, PositionsAndEnds) {
    const Profile_Record g = girder(300, 20, 300, 20, 11, 500);
    const double mn = 122.9;
    struct Case {
        int position;
        double x_w, x_e, l_eff;
    } cases[] = {
        {0, 1000, 0, 245.8},
        {1, 1000, 0, 4 * std::sqrt(2.0) * mn},
        {1, 400, 0, 2 * std::sqrt(2.0) * mn + 200},
        {2, 1000, 0, -1.0},
        {3, 1000, 0, -1.0},
        {2, 400, 400, 2 * std::sqrt(2.0) * mn + 200}, // beyond 347.6 mm: away from the ends
        {3, 1000, 400, 4 * std::sqrt(2.0) * mn},
        {4, 1000, 100, -1.0},
        {-1, 1000, 100, -1.0},
    };
    for (const Case &k : cases)
        EXPECT_NEAR(Details_Crane_Leff_Flange(&g, k.position, 50, k.x_w, k.x_e, nullptr, 0), k.l_eff, 0.05)
            << k.position << " " << k.x_w << " " << k.x_e;

    // Closer to the end than b_fu: the note, then the value with that x_e (m = 72.9 mm).
    const double m = mn - 50, r = 100 / m;
    const double L_b = 2 * mn * (r + std::sqrt(1 + r * r));
    const double buffer = std::min(L_b, 100 + std::sqrt(2.0) * mn);
    std::string s = listed([&](FILE *l) { EXPECT_NEAR(Details_Crane_Leff_Flange(&g, 2, 50, 200, 100, l, 1), buffer, 1e-9); });
    EXPECT_NE(s.find("Mindestabstand des Kranbahnrads"), std::string::npos) << s;
    const double supported = std::sqrt(2.0) * mn + (100 + 200) / 2.0 + mn * mn / 100;
    EXPECT_NEAR(Details_Crane_Leff_Flange(&g, 3, 50, 200, 100, nullptr, 0), supported, 1e-9);
    EXPECT_EQ(listed([&](FILE *l) { Details_Crane_Leff_Flange(&g, 4, 50, 200, 100, l, 2); }), "");
    s = listed([&](FILE *l) { Details_Crane_Leff_Flange(&g, 0, 50, 0, 0, l, 2); });
    EXPECT_NE(s.find("m = 72.9 mm, n = 50.0 mm"), std::string::npos) << s;
}

TEST(WebBendingStress, EccentricWheelOnRC3Girder) {
    // h 500, flanges 300 x 20, web 10: I_T = 300 20³/3 = 800 000 mm4, F 100 kN, e_y 12.5 mm.
    const Profile_Record g = girder(300, 20, 300, 20, 10, 500);
    struct Case {
        double a, sigma;
    } cases[] = {
        {1000, 38.73},
        {300, 33.63},
        {280, 33.71}, // stiffeners closer than 0.63 h_w: the formula still holds
        {50, 0.0},    // filled below
    };
    for (const Case &k : cases) {
        const double s = Details_Web_Bending_Stress(&g, 12.5, k.a, 100000, nullptr, nullptr, 0);
        if (k.sigma > 0) EXPECT_NEAR(s, k.sigma, 0.005) << k.a;
        else {
            // Close stiffeners: the ratio tends to 1/2, no overflow.
            const double eta = std::sqrt(0.75 * k.a * 1000 / 800000 * 0.5);
            EXPECT_NEAR(s, 6 * 1250000 / (k.a * 100) * eta * std::tanh(eta), 1e-6);
        }
    }
    EXPECT_NEAR(Details_Web_Bending_Stress(&g, -12.5, 1000, 100000, nullptr, nullptr, 0), -38.73, 0.005);
    // Very wide spacing: small argument, finite.
    EXPECT_TRUE(std::isfinite(Details_Web_Bending_Stress(&g, 12.5, 1e7, 100000, nullptr, nullptr, 0)));
    const Profile_Record w11 = girder(300, 20, 300, 20, 11, 500);
    EXPECT_EQ(Details_Web_Bending_Stress(&w11, 5, 1000, 100000, nullptr, nullptr, 0), 0.0);
    EXPECT_EQ(Details_Web_Bending_Stress(&g, 12.5, 0, 100000, nullptr, nullptr, 0), -1.0);
    EXPECT_EQ(Details_Web_Bending_Stress(&g, 12.5, 1000, 0.1, nullptr, nullptr, 0), 0.0);

    const std::string s = listed([&](FILE *l) { Details_Web_Bending_Stress(&g, 12.5, 1000, 100000, nullptr, l, 2); });
    EXPECT_NE(s.find("= 1.25 kNm"), std::string::npos) << s;
    EXPECT_NE(s.find("= 38.7 N/mm"), std::string::npos) << s;
    EXPECT_NE(s.find("= 0.787"), std::string::npos) << s;
}

TEST(LowerFlangeStresses, TableCoefficientsEndSwitchAndSuperposition) {
    const Profile_Record g = girder(300, 19, 300, 19, 11, 500);
    double sx[3], sy[3];
    // mu = 2 50 / 289 = 0.3460; wheels far apart.
    Details_Lower_Flange_Stresses(&g, 50, 450, 50000, 0, sx, sy, nullptr, 0);
    const double ex[3] = {37.3, 237.8, 75.9}, ey[3] = {-187.4, 171.7, 0.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(sx[i], ex[i], 0.05) << i;
        EXPECT_NEAR(sy[i], ey[i], 0.05) << i;
    }
    Details_Lower_Flange_Stresses(&g, 50, 450, 50000, 1, sx, sy, nullptr, 0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(sy[i], 605.0, 0.05) << i;

    // 1.5 b_fu - 0.001 and above: single wheel; below: doubled, the note only for a_R > 0.001.
    Details_Lower_Flange_Stresses(&g, 50, 449.999, 50000, 0, sx, sy, nullptr, 0);
    EXPECT_NEAR(sx[1], 237.8, 0.05);
    std::string s = listed([&](FILE *l) { Details_Lower_Flange_Stresses(&g, 50, 449.99, 50000, 0, sx, sy, l, 2); });
    EXPECT_NEAR(sx[1], 2 * 237.8, 0.1);
    EXPECT_NE(s.find("verdoppelt"), std::string::npos) << s;
    s = listed([&](FILE *l) { Details_Lower_Flange_Stresses(&g, 50, 0, 50000, 0, sx, sy, l, 2); });
    EXPECT_NEAR(sy[0], 2 * -187.4, 0.1);
    EXPECT_EQ(s.find("verdoppelt"), std::string::npos) << s;

    s = listed([&](FILE *l) { Details_Lower_Flange_Stresses(&g, 50, 0, 0.05, 0, sx, sy, l, 2); });
    EXPECT_EQ(s, "");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sx[i] + sy[i], 0.0);
}

}  // namespace BRACKET_TEST_FILE_ID
