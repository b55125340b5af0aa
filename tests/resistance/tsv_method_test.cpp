// The partial-internal-forces method on plate models of known plastic capacity: interaction
// boundaries of the rectangle and the tube, the stages of an I section, flange forces of one
// flange and of flanges at one height, zero capacities; the load-increase search; the report.
#include "plastic_methods.h"

#include "plat_cp850.h"

#include "stream_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

const double kPi = 3.14159265358979323846;

// A doubly symmetric I: flanges b x t_f at -+(h - t_f)/2, web h_w x t_w (cm).
Tsv_Geometry i_section(double h = 30, double b = 15, double t_f = 1, double t_w = 0.7) {
    Tsv_Geometry g{};
    g.kind = TSV_KIND_I;
    g.z_o = -(h - t_f) / 2, g.z_u = (h - t_f) / 2;
    g.b_o = g.b_u = b, g.t_o = g.t_u = t_f;
    g.h_w = h - 2 * t_f, g.t_w = t_w;
    return g;
}

struct Forces {
    double v[TSV_FORCE_COUNT] = {};
    Forces &set(int i, double x) { return v[i] = x, *this; }
};

Tsv_Result run(const Tsv_Geometry &g, const Forces &f, double fy = 23.5, int *ok = nullptr) {
    const double material[2] = {fy, fy};
    Tsv_Result r;
    EXPECT_EQ(1, Tsv_Utilisation(f.v, material, &g, &r, ok));
    return r;
}

bool all_finite(const Tsv_Result &r) {
    const double *p = &r.v_o;
    for (int i = 0; i < 38; ++i)
        if (!std::isfinite(p[i])) return false;
    return true;
}

std::string report_of(const Tsv_Result &r) {
    return test_support::written([&](FILE *f) { EXPECT_EQ(1, Tsv_Report(f, "", &r)); });
}

}  // namespace

// Solids: the rectangle follows m = 1 - n^2 about its strong axis, the tube the cosine law of
// the plastic thin ring; both reach U = 1 on the boundary.
TEST(TsvUtilisation, SolidsReachOneOnTheirPlasticInteractionBoundary) {
    const double f = 23.5;
    Tsv_Geometry rect{};
    rect.kind = TSV_KIND_RECTANGLE, rect.h_w = 10, rect.t_w = 3;  // flat bar 100 x 30
    const double n_pl = f * 30, m_pl = f * 3 * 100 / 4;              // 705 kN, 1762.5 kNcm
    int ok = -1;
    Tsv_Result r = run(rect, Forces().set(TSV_N, 0.5 * n_pl).set(TSV_MY, 0.75 * m_pl), f, &ok);
    EXPECT_NEAR(r.u, 1.0, 1e-12);
    EXPECT_EQ(0, ok);  // no load-increase search for the rectangle
    EXPECT_EQ(0x148001Fu, r.flags);
    // N alone: U = N/N_pl
    EXPECT_NEAR(run(rect, Forces().set(TSV_N, -0.3 * n_pl)).u, 0.3, 1e-12);
    // wider than high: the first stage is the bending about the long side, held in U_MS's place
    Tsv_Geometry wide = rect;
    wide.h_w = 3, wide.t_w = 10;
    r = run(wide, Forces().set(TSV_MY, f * 10 * 9 / 4), f);  // M_y at its capacity f b h^2/4
    EXPECT_NEAR(r.u_my, 1.0, 1e-12);                         // U_2 in U_My's place
    EXPECT_EQ(0.0, r.u_ms);                                  // U_1 (no M_z) in U_MS's place

    Tsv_Geometry tube{};
    tube.kind = TSV_KIND_TUBE, tube.h_w = 20, tube.t_w = 1;
    const double a = 100 - 81, c = 1000 - 729;
    const double tube_n_pl = kPi * f * a, tube_m_pl = 4.0 / 3.0 * f * c;
    r = run(tube, Forces().set(TSV_N, 0.5 * tube_n_pl).set(TSV_MY, std::cos(kPi / 4) * tube_m_pl), f);
    EXPECT_NEAR(r.u, 1.0, 1e-12);
    EXPECT_EQ(0x1C0001Fu, r.flags);
    // above N_pl the tube stops with U_N > 1 and U left at 0
    r = run(tube, Forces().set(TSV_N, 1.01 * tube_n_pl), f);
    EXPECT_GT(r.u_n, 1);
    EXPECT_EQ(0.0, r.u);
    EXPECT_FALSE(r.flags & TSV_FINAL);
}

TEST(TsvUtilisation, DoublySymmetricIUnderMomentNormalForceAndShear) {
    const double f = 23.5;
    const Tsv_Geometry g = i_section();
    // pure M_y: the range is -+(f b t_f (h - t_f) + f t_w h_w^2 / 4) with the model's levers
    const double m_pl = f * 15 * 1 * 29 + f * 0.7 * 28 * 28 / 4;
    Tsv_Result r = run(g, Forces().set(TSV_MY, 0.5 * m_pl));
    EXPECT_NEAR(r.ms_max, m_pl, 1e-9 * m_pl);
    EXPECT_NEAR(r.ms_min, -m_pl, 1e-9 * m_pl);
    EXPECT_NEAR(r.u, 0.5, 1e-12);
    EXPECT_EQ(0x170001Fu, r.flags);

    // exactly N_max: the moment range collapses to a point, U_N = 1 and U_My is the marker
    const double n_max = r.n_max;
    EXPECT_NEAR(n_max, f * (2 * 15 + 0.7 * 28), 1e-9);
    r = run(g, Forces().set(TSV_N, n_max));
    EXPECT_DOUBLE_EQ(1.0, r.u_n);
    EXPECT_EQ(TSV_NO_CAPACITY, r.u_my);
    EXPECT_EQ(TSV_NO_CAPACITY, r.u);
    // slightly above: the normal-force stage stops the run, no moment utilisation
    r = run(g, Forces().set(TSV_N, 1.001 * n_max));
    EXPECT_GT(r.u_n, 1);
    EXPECT_EQ(-1.0, r.u_my);
    EXPECT_EQ(0x700013u, r.flags);

    // a web shear above its capacity stops after the shear stage: presence bits and 0x10 only
    const double v_web = f / std::sqrt(3.0) * 28 * 0.7;
    r = run(g, Forces().set(TSV_VZ, 1.05 * v_web).set(TSV_MY, 1000));
    EXPECT_NEAR(r.u_tau_s, 1.05, 1e-12);
    EXPECT_EQ(0x700010u, r.flags);
    const std::string text = report_of(r);
    EXPECT_NE(text.find("Ausnutzung aus Schub:"), std::string::npos);
    EXPECT_EQ(text.find("Reduktionsfaktoren"), std::string::npos);  // the report ends after the shear line
}

// V_y and M_z go to the flanges: one flange takes all of them; two flanges at the same height
// have no lever between them and take nothing.
TEST(TsvUtilisation, FlangeForcesOfOneFlangeAndOfFlangesAtOneHeight) {
    Tsv_Geometry tee{};
    tee.kind = TSV_KIND_FLANGE_WEB;
    tee.z_o = -14.5, tee.b_o = 15, tee.t_o = 1;
    tee.h_w = 28, tee.t_w = 0.7, tee.z_w = 0.5;
    tee.z_0 = 0.5;
    Tsv_Result r = run(tee, Forces().set(TSV_VY, 12).set(TSV_MZ, 300).set(TSV_VZ, 40));
    EXPECT_EQ(12.0, r.v_o);
    EXPECT_EQ(300.0, r.msa_o);
    EXPECT_EQ(0.0, r.v_u);
    EXPECT_EQ(0.0, r.msa_u);
    EXPECT_EQ(40.0, r.v_s);
    EXPECT_EQ(TSV_TOP_FLANGE | TSV_WEB, r.flags & (TSV_TOP_FLANGE | TSV_BOTTOM_FLANGE | TSV_WEB));

    Tsv_Geometry flat = i_section();
    flat.z_o = flat.z_u = 0;
    r = run(flat, Forces().set(TSV_VY, 12).set(TSV_MZ, 300).set(TSV_MXS, 50).set(TSV_MW, 800));
    EXPECT_EQ(0.0, r.v_o);
    EXPECT_EQ(0.0, r.v_u);
    EXPECT_EQ(0.0, r.msa_o);
    EXPECT_EQ(0.0, r.msa_u);

    // both flanges: V_y shared by the levers, the warping torsion as a couple
    r = run(i_section(), Forces().set(TSV_VY, 10).set(TSV_MXS, 290));
    EXPECT_NEAR(r.v_o, 5 + 10, 1e-12);  // (e_u V_y + M_xs)/d with d = 29
    EXPECT_NEAR(r.v_u, 5 - 10, 1e-12);
}

// A capacity of zero never yields inf or NaN: f = 0 gives the marker 1000; a plate whose shear
// utilisation is exactly 1 has rho = 0 and carries no normal force, and the moment stage goes on
// without dividing by its zero capacity.
TEST(TsvUtilisation, ZeroCapacityGivesTheMarkerNotNaN) {
    Tsv_Result r = run(i_section(), Forces().set(TSV_N, 100).set(TSV_MY, 500), 0.0);
    EXPECT_EQ(TSV_NO_CAPACITY, r.u_n);
    EXPECT_TRUE(all_finite(r));
    Tsv_Geometry tube{};
    tube.kind = TSV_KIND_TUBE, tube.h_w = 20, tube.t_w = 1;
    r = run(tube, Forces().set(TSV_N, 100), 0.0);
    EXPECT_EQ(TSV_NO_CAPACITY, r.u_n);
    EXPECT_TRUE(all_finite(r));
    Tsv_Geometry rect{};
    rect.kind = TSV_KIND_RECTANGLE, rect.h_w = 10, rect.t_w = 3;
    r = run(rect, Forces().set(TSV_MY, 100), 0.0);
    EXPECT_GE(r.u, TSV_NO_CAPACITY);
    EXPECT_TRUE(all_finite(r));

    // web of area 1 with f = sqrt 3: V_z = 1 gives U_tau,s = 1 exactly
    const double f = 1.7320508075688772;
    Tsv_Geometry g = i_section(10, 5, 0.5, 0.25);
    g.h_w = 4;
    for (double n : {0.0, 0.5, -0.5}) {
        r = run(g, Forces().set(TSV_VZ, 1).set(TSV_N, n).set(TSV_MY, 1), f);
        ASSERT_EQ(1.0, r.u_tau_s);
        EXPECT_EQ(0.0, r.rho_s);
        EXPECT_TRUE(all_finite(r)) << "N = " << n;
        EXPECT_TRUE(r.flags & TSV_FINAL);
    }
}

TEST(TsvUtilisation, MissingInputsAndUnknownKindsLeaveAFreshResult) {
    const double material[2] = {23.5, 23.5};
    Forces f;
    f.set(TSV_MY, 100);
    Tsv_Result r;
    EXPECT_EQ(0, Tsv_Utilisation(f.v, material, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, Tsv_Utilisation(f.v, nullptr, nullptr, &r, nullptr));
    EXPECT_EQ(0u, r.flags);
    EXPECT_EQ(-1.0, r.u_n);
    Tsv_Geometry g = i_section();
    g.kind = 4;
    EXPECT_EQ(1, Tsv_Utilisation(f.v, material, &g, &r, nullptr));
    EXPECT_EQ(0u, r.flags);
    g = i_section();
    g.t_w = 0;  // no web: presence bits only
    EXPECT_EQ(1, Tsv_Utilisation(f.v, material, &g, &r, nullptr));
    EXPECT_EQ(TSV_TOP_FLANGE | TSV_BOTTOM_FLANGE, r.flags);
}

// The search raises U to 1/lambda of the factor at which the method reaches 1.
TEST(TsvLoadFactorSearch, FindsTheFactorWhereTheUtilisationReachesOne) {
    const double material[2] = {23.5, 23.5};
    const Tsv_Geometry g = i_section();
    const double m_pl = 23.5 * (15 * 29 + 0.7 * 28 * 28 / 4);
    Tsv_Result r;
    // U(lambda) = 0.5 lambda: growth to 2.2 brackets the root, Brent's first step lands on 1.995
    Forces f;
    f.set(TSV_MY, 0.5 * m_pl);
    ASSERT_EQ(1, Tsv_Load_Factor_Search(f.v, material, &g, &r));
    EXPECT_NEAR(r.u, 1 / 1.995, 1e-9);
    EXPECT_NEAR(r.u_my, 0.5, 1e-12);  // the rest is the unscaled run's
    EXPECT_TRUE(r.flags & TSV_FINAL);
    // U_0 within [0.995, 1] and U_0 <= 0.005: one run, U unchanged
    for (double u0 : {0.997, 0.004}) {
        f.set(TSV_MY, u0 * m_pl);
        ASSERT_EQ(1, Tsv_Load_Factor_Search(f.v, material, &g, &r));
        EXPECT_NEAR(r.u, u0, 1e-12);
    }
    // above 1: the shrink phase; rule A takes U_pl above 1
    f.set(TSV_MY, 1.5 * m_pl);
    ASSERT_EQ(1, Tsv_Load_Factor_Search(f.v, material, &g, &r));
    EXPECT_NEAR(r.u, 1.5 / 0.9975, 1e-6);
    // combined N and M: U_pl is the inverse of the factor that puts lambda (N, M) on the boundary
    f.set(TSV_MY, 0.3 * m_pl).set(TSV_N, 300);
    ASSERT_EQ(1, Tsv_Load_Factor_Search(f.v, material, &g, &r));
    Forces at;
    for (int i = 0; i < TSV_FORCE_COUNT; ++i) at.v[i] = f.v[i] / r.u;
    Tsv_Result boundary;
    ASSERT_EQ(1, Tsv_Utilisation(at.v, material, &g, &boundary, nullptr));
    EXPECT_GE(boundary.u, 0.995);
    EXPECT_LE(boundary.u, 1.0);
    f.set(TSV_N, 0);

    // the rectangle runs once
    Tsv_Geometry rect{};
    rect.kind = TSV_KIND_RECTANGLE, rect.h_w = 10, rect.t_w = 3;
    f.set(TSV_MY, 0.5 * 23.5 * 3 * 100 / 4);
    ASSERT_EQ(1, Tsv_Load_Factor_Search(f.v, material, &rect, &r));
    EXPECT_NEAR(r.u, 0.5, 1e-12);

    // every trial incomplete (no capacity): the search ends and U stays as the unscaled run left it
    const double none[2] = {0, 0};
    f.set(TSV_MY, 100);
    ASSERT_EQ(1, Tsv_Load_Factor_Search(f.v, none, &g, &r));
    EXPECT_FALSE(r.flags & TSV_FINAL);
    EXPECT_EQ(TSV_NO_CAPACITY, r.u_n);
    EXPECT_TRUE(all_finite(r));
}

TEST(TsvCheck, WithoutModelFails) {
    const double forces[TSV_FORCE_COUNT] = {};
    const double material[2] = {23.5, 23.5};
    Tsv_Result r;
    EXPECT_EQ(0, Tsv_Check(forces, material, nullptr, &r));
    EXPECT_FALSE(r.flags & TSV_FINAL);
}

// The report follows the stage bits: a golden text of a complete I, a model of a bottom flange and
// a web, a circular run that stops, and a rectangle without the load-increase line.
TEST(TsvReport, BlocksFollowTheStageBits) {
    Tsv_Geometry g = i_section();
    const double material[2] = {23.5, 23.5};
    Forces f;
    f.set(TSV_N, 200).set(TSV_VZ, 50).set(TSV_MY, 8000);
    Tsv_Result r;
    ASSERT_EQ(1, Tsv_Load_Factor_Search(f.v, material, &g, &r));
    const std::string got = report_of(r);
    // web 28 x 0.7: U_tau,s = 50/19.6 sqrt3/23.5 = 0.188, rho_s = 0.982, N_s,pl = 452.39 kN;
    // flanges 15 x 1: +-352.50 kN; at N = 200 the web's moment (h_w/4)(N_s,pl^2 - N^2)/N_s,pl
    // = 25.48 kNm and the flanges' 2 x 352.5 x 0.145 = 102.23 kNm give 127.70 kNm
    const char *expected =
        "Teilschnittgrößen Gurt oben:  V╬\\o╬r = 0.00 kN,  M╬\\xp,o╬r = 0.00 kNm,  M╬\\Sa,o╬r = 0.00 kNm\n"
        "Teilschnittgrößen Gurt unten:  V╬\\u╬r = 0.00 kN,  M╬\\xp,u╬r = 0.00 kNm,  M╬\\Sa,u╬r = 0.00 kNm\n"
        "Teilschnittgrößen Steg:  V╬\\s╬r = 50.00 kN,  M╬\\xp,s╬r = 0.00 kNm\n"
        "Teilschnittgrößen Hauptbiegung (Schwerpunkt):  N = 200.00 kN,  M╬\\y,s╬r = 80.00 kNm\n"
        "Ausnutzung aus Schub:  U╬\\Í,o╬r = 0.000,  U╬\\Í,u╬r = 0.000,  U╬\\Í,s╬r = 0.188  ê  U╬\\Í╬r = 0.188\n"
        "Reduktionsfaktoren der Streckgrenzen:   ┴╬\\y,Í,o╬r = 1.000,  ┴╬\\y,Í,u╬r = 1.000,  ┴╬\\y,Í,s╬r = 0.982\n"
        "Ausnutzung aus Gurtbiegung M╬\\Sa╬r:   U╬\\MS,o╬r = 0.000,  U╬\\MS,u╬r = 0.000  ê  U╬\\MS╬r = 0.000\n"
        "Grenznormalkräfte Gurt oben:  -352.50 kN ¾ N╬\\o╬r ¾ 352.50 kN\n"
        "Grenznormalkräfte Gurt unten:  -352.50 kN ¾ N╬\\u╬r ¾ 352.50 kN\n"
        "Grenznormalkräfte Steg:  -452.39 kN ¾ N╬\\s╬r ¾ 452.39 kN\n"
        "Ausnutzung Normalkraft:  -1157.39 kN ¾ N ¾ 1157.39 kN  ê  U╬\\N╬r = 0.173\n"
        "Ausnutzung y-Moment (Schwerpunkt):  -127.70 kNm ¾ M╬\\y,s╬r ¾ 127.70 kNm  ê  U╬\\My╬r = 0.626\n"
        "Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = 0.674\n";
    EXPECT_EQ(plat::utf8_to_cp850(expected), got);
    // the values the lines carry (hand values of the I: web 28 x 0.7, flanges 15 x 1)
    EXPECT_NEAR(r.u_tau_s, 50 / (28 * 0.7) * std::sqrt(3.0) / 23.5, 1e-12);
    EXPECT_NEAR(r.ns_max, 23.5 * 28 * 0.7 * r.rho_s, 1e-9);

    // bottom flange and web: the bottom flange's shear comes first, without a separator
    Tsv_Geometry bw = i_section();
    bw.b_o = bw.t_o = 0;
    r = run(bw, Forces().set(TSV_MY, 100));
    std::string text = report_of(r);
    EXPECT_NE(text.find(plat::utf8_to_cp850("Ausnutzung aus Schub:  U╬\\Í,u╬r = 0.000,  U╬\\Í,s╬r")), std::string::npos);
    EXPECT_EQ(text.find("Gurt oben"), std::string::npos);

    // a circular run whose moment stage passed but that holds no final utilisation ends after the
    // moment line
    Tsv_Geometry tube{};
    tube.kind = TSV_KIND_TUBE, tube.h_w = 20, tube.t_w = 1;
    r = run(tube, Forces().set(TSV_N, 100).set(TSV_MY, 500));
    r.flags &= ~TSV_FINAL;
    text = report_of(r);
    EXPECT_NE(text.find("Ausnutzung Moment:"), std::string::npos);
    EXPECT_EQ(text.find(plat::utf8_to_cp850("Teilschnittgrößenverfahren")), std::string::npos);
    EXPECT_EQ(text.find("Laststeigerung"), std::string::npos);

    // the rectangle never gets the load-increase line; a result without 0x10 writes at most it
    Tsv_Geometry rect{};
    rect.kind = TSV_KIND_RECTANGLE, rect.h_w = 10, rect.t_w = 3;
    text = report_of(run(rect, Forces().set(TSV_MY, 500)));
    EXPECT_NE(text.find("Ausnutzung aus Schub und Biegung:"), std::string::npos);
    EXPECT_EQ(text.find("Laststeigerung"), std::string::npos);
    Tsv_Result bare;
    Tsv_Fresh_Result(&bare);
    bare.flags = TSV_FINAL;
    bare.u = 0.25;
    EXPECT_EQ(plat::utf8_to_cp850("Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = 0.250\n"),
              report_of(bare));
    EXPECT_EQ(0, Tsv_Report(nullptr, "", &bare));
}

}  // namespace BRACKET_TEST_FILE_ID
