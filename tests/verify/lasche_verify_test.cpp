// The splice verification on two HEB 300 beams with the default cover-plate sets: the stresses of
// the net sections and of a web plate, the load split, the flange and web checks and the side and
// case results for the sign cases of M and V.
#include "lasche_verify.h"

#include "anschluss_results.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "lasche_verify_util.h"
#include "splice_fixture.h"
#include "nchw.h"
#include "last_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using splice_fixture::Splice;

bool has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

constexpr double kN = 1000.0, kNm = 1e6;

struct Stresses : ::testing::Test {
    Splice s;
    double out[3] = {9, 9, 9};
    int stresses(int side, double N, double M, int variant = LASCHE_BEAM_SECTION) {
        return Lasche_Section_Point_Stresses(&s->geometry, side, out, N, M, variant, nullptr, 0, 0);
    }
};

TEST_F(Stresses, NoForcesGiveZeros) {
    EXPECT_EQ(stresses(0, 0, 0), 0);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], 0.0);
}

// A sagging moment: the top flange is compressed and keeps its holes, the bottom flange and the web
// lose theirs, so the net centroid moves up and the bottom stress exceeds the gross M/W.
TEST_F(Stresses, HolesOnlyWhereTheSectionIsInTension) {
    const Profile_Record &p = s->geometry.right.beam;
    const double M = 200 * kNm;
    ASSERT_EQ(stresses(0, 0, M), 0);
    const double gross_top = M / p.I_y * (p.t_o / 2 - p.z_s), gross_bottom = M / p.I_y * (p.h - p.z_s - p.t_u / 2);
    EXPECT_LT(out[1], 0.0);
    EXPECT_GT(out[2], 0.0);
    EXPECT_GT(out[2], gross_bottom * 1.03) << "the tension flange lost its holes";
    EXPECT_GT(std::fabs(out[1]), std::fabs(gross_top)) << "the net section lost area below";
    // the hogging moment mirrors it
    double sagging[3] = {out[0], out[1], out[2]};
    ASSERT_EQ(stresses(0, 0, -M), 0);
    EXPECT_NEAR(out[1], sagging[2], 1e-6);
    EXPECT_NEAR(out[2], sagging[1], 1e-6);
    // the compressed top flange has no holes: without its plates nothing changes, without the
    // bottom plates the bottom flange keeps its area
    const double *with_all = sagging;
    s->geometry.plates_top.kind = 0;
    ASSERT_EQ(stresses(0, 0, M), 0);
    EXPECT_NEAR(out[2], with_all[2], 1e-9);
    s->geometry.plates_top.kind = 1;
    s->geometry.plates_bottom.kind = 0;
    ASSERT_EQ(stresses(0, 0, M), 0);
    EXPECT_LT(out[2], with_all[2] - 1.0);
    s->geometry.plates_bottom.kind = 1;
}

// Pure tension: every hole counts; N acts at the gross centroid, which the symmetric net section
// keeps, so the flanges carry N/A_net.
TEST_F(Stresses, TensionDeductsEveryHole) {
    const Profile_Record &p = s->geometry.right.beam;
    const double N = 1000 * kN;
    ASSERT_EQ(stresses(0, N, 0), 0);
    const double d0 = s->geometry.plates_top.right.fastener.d + s->geometry.plates_top.right.fastener.dd;
    const double a_net = p.A - 4 * d0 * p.t_o - 3 * d0 * p.t_w;
    EXPECT_NEAR(out[1], N / a_net, 0.02 * N / a_net);
    EXPECT_NEAR(out[1], out[2], 1e-6);
}

// N acts at the gross centroid. Tension with a sagging moment that keeps the top flange compressed:
// the top flange keeps its holes, the bottom flange loses two (d0 x t_f,u at h - t_f,u/2); without
// web plates the web keeps its area. The net centroid rises by
// dz = 2 d0 t_f,u (h - t_f,u/2 - z_s) / (A - 2 d0 t_f,u) (8.8 mm), and the net section carries
// M + N dz. The flange stresses give the slope k = M'/I_net, which exceeds that of M alone by
// the factor 1 + N dz / M.
TEST_F(Stresses, TheNetCentroidShiftAddsAMoment) {
    s->geometry.plates_web.kind = 0;
    const Profile_Record &p = s->geometry.right.beam;
    const double d0 = s->geometry.plates_bottom.right.fastener.d + s->geometry.plates_bottom.right.fastener.dd;
    const double holes = 2 * d0 * p.t_u, A_net = p.A - holes;
    const double z_bottom = p.h - p.t_u / 2, z_top = p.t_o / 2;
    const double z_net = (p.A * p.z_s - holes * z_bottom) / A_net;
    const double dz = p.z_s - z_net;
    ASSERT_NEAR(dz, 2 * 22 * 19 * 140.5 / (p.A - 836), 1e-9);
    ASSERT_GT(dz, 8.0);

    const double N = 300 * kN, M = 200 * kNm;
    ASSERT_EQ(stresses(0, 0, M), 0);
    const double k_M = (out[2] - out[1]) / (z_bottom - z_top);
    ASSERT_EQ(stresses(0, N, M), 0);
    ASSERT_LT(out[1], 0.0) << "the top flange stays compressed";
    const double k = (out[2] - out[1]) / (z_bottom - z_top);
    EXPECT_NEAR(M * (k / k_M - 1), N * dz, 0.001 * N * dz) << "the added moment N (z_s,g - z_s,n)";
    EXPECT_NEAR(out[1], N / A_net + k * (z_top - z_net), 0.01) << "N / A_net at the net centroid";
}

TEST_F(Stresses, WebPlateAsAFlatBar) {
    ASSERT_EQ(stresses(0, 100 * kN, 0, LASCHE_WEB_PLATE), 0);
    const Lasche_Set &w = s->geometry.plates_web;
    const double d0 = w.right.fastener.d + w.right.fastener.dd;
    EXPECT_NEAR(out[0], 100 * kN / ((w.outer.b - 3 * d0) * w.outer.t), 0.5);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], 0.0);
}

// The net sections are prepared once for the same inputs and kept: stresses from a kept section
// equal those of a fresh preparation (a list always prepares afresh) for every sign case, side and
// variant, and a changed input is never served from a kept section.
TEST_F(Stresses, KeptSectionsGiveTheFreshStresses) {
    auto both = [&](int side, double N, double M, int variant, const char *what) {
        double kept[3], fresh[3];
        ASSERT_EQ(stresses(side, N, M, variant), 0) << what;  // prepares or reuses
        ASSERT_EQ(stresses(side, N, M, variant), 0) << what;  // reuses
        for (int i = 0; i < 3; ++i) kept[i] = out[i];
        test_support::Listing l;
        ASSERT_EQ(Lasche_Section_Point_Stresses(&s->geometry, side, fresh, N, M, variant, l.f, 2, 1), 0) << what;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(kept[i], fresh[i]) << what << " " << i;
    };
    for (int side : {0, 1})
        for (double N : {-400 * kN, 0.0, 300 * kN})
            for (double M : {-150 * kNm, 0.0, 120 * kNm}) {
                both(side, N, M, LASCHE_BEAM_SECTION, "beam");
                both(side, N, M, LASCHE_WEB_PLATE, "plate");
            }

    // changed inputs: larger flange holes, web plates further down, a heavier beam, a thinner plate
    const double N = 300 * kN, M = 120 * kNm;
    ASSERT_EQ(stresses(0, N, M), 0);
    const double before = out[2];
    s->geometry.plates_bottom.right.fastener.dd += 4;
    both(0, N, M, LASCHE_BEAM_SECTION, "holes");
    EXPECT_GT(out[2], before + 0.5) << "larger holes in the tension flange";
    s->geometry.web_plates_offset = 20;
    both(0, N, M, LASCHE_BEAM_SECTION, "web plates");
    s->geometry.right.beam.t_w += 2;
    Profile_Build(&s->geometry.right.beam, nullptr, 0, "");
    both(0, N, M, LASCHE_BEAM_SECTION, "beam");
    ASSERT_EQ(stresses(0, 100 * kN, 0, LASCHE_WEB_PLATE), 0);
    const double plate_before = out[0];
    s->geometry.plates_web.outer.t = 6;
    both(0, 100 * kN, 0, LASCHE_WEB_PLATE, "plate");
    EXPECT_NEAR(out[0], plate_before * 8 / 6, 1e-9) << "the thinner plate";
}

// Load shares of the flange plates.
TEST(FlangeShare, OuterAndInnerPlates) {
    Lasche_Set set{};
    Lasche_Init_Set(&set, LASCHE_TOP_FLANGE);  // outer 8 x 260, inner 8 x 100
    double f_i = 0;
    EXPECT_NEAR(Lasche_Flange_Share(&set, 0, &f_i), 2080.0 / 3680.0, 1e-12);
    EXPECT_NEAR(f_i, 800.0 / 3680.0, 1e-12);
    EXPECT_EQ(Lasche_Flange_Share(&set, 1, &f_i), 1.0) << "contact";
    EXPECT_EQ(f_i, 0.0);
    set.outer.t = set.inner.t = 0;
    EXPECT_EQ(Lasche_Flange_Share(&set, 0, &f_i), 0.5);
    EXPECT_EQ(f_i, 0.25);
    set.inner_plates = 0;
    EXPECT_EQ(Lasche_Flange_Share(&set, 0, &f_i), 1.0);
    EXPECT_EQ(f_i, 0.0);
}

// The bolts of a default flange set in shear: L_j = (400 - 10)/2 - (30 + 45) = 120 = (n_1 - 1) p_1,
// and two shear planes with inner plates.
TEST(FlangeBolts, JointLengthAndShearPlanes) {
    Splice s;
    const Lasche_Set &set = s->geometry.plates_top;
    Gk11_Record r;
    lasche::bolt_in_shear(r, set.right, 1.25, 1.25, 1 + set.inner_plates, set.outer.l, s->geometry.splice_gap);
    EXPECT_DOUBLE_EQ(r.L_j, 120.0);
    EXPECT_DOUBLE_EQ(r.L_j, (set.right.n_1 - 1) * set.right.p_1);
    EXPECT_EQ(r.shear_planes, 2);
    EXPECT_EQ(r.n, 1);
    EXPECT_DOUBLE_EQ(Rec_Snap_Utilisation(1.0005), 1.0) << "between 1 and 1.001 counts as 1";
    EXPECT_DOUBLE_EQ(Rec_Snap_Utilisation(1.002), 1.002);
}

// One flange checked on its own: the top flange of the right beam (side 0).
struct Flange : ::testing::Test {
    Splice s;
    double stresses[3] = {0, 100, 80};
    Lasche_Side_Result &sr() { return s.block().side[0].splice; }
    int run(FILE *list = nullptr, int level = 2, int flange = LASCHE_FLANGE_TOP) {
        return Lasche_Verify_Flange(&s->geometry, stresses, &s.block(), 1.0, 1.25, 1.25, 0, flange, list, level, 0, 0, 1);
    }
    std::string listed(int level = 2) {
        test_support::Listing l;
        run(l.f, level);
        return plat::cp850_to_utf8(l.text());
    }
};

// The HEB 300 top flange 300 x 19 with one M20 (d0 22) per half: A_f,net = 4864 mm²,
// 0.9 A_net f_u / 1.25 = 1260.75 kN < A_f f_y = 1339.50 kN, so the holes count.
TEST_F(Flange, NetSectionRuleForATensionFlange) {
    sr().n_fo = 500 * kN;
    sr().m_y_w = 100 * kNm;
    const std::string text = listed();
    EXPECT_TRUE(has(text, "= 1260.75 kN  <  A╬\\f╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = 1339.50 kN,  A╬\\f,net╬r = 48.64 cm²,  "
                          "A╬\\f╬r = 57.00 cm²  ê  Lochabzug berücksichtigen"))
        << text;
    EXPECT_NEAR(sr().top.u_stress, 100 / 235.0, 1e-9) << "the net section's point stress";
    EXPECT_TRUE(has(text, "b╬\\net╬r = b - úb = 216.0 mm")) << text;
    EXPECT_TRUE(has(text, "b╬\\net╬r = b - úb = 68.0 mm")) << "the inner plates 90 wide lose one hole";

    // equal within 0.001 N: no hole deduction, the gross stress N/A
    Profile_Record &beam = s->geometry.right.beam;
    beam.mat.fu = beam.mat.fu1 = 1339500.0 * 1.25 / (0.9 * 4864);
    beam.mat.fy = 0;
    EXPECT_TRUE(has(listed(), "ê  kein Lochabzug"));
    EXPECT_NEAR(sr().top.u_stress, 500e3 / 5700 / 235.0, 1e-9);

    // a small web moment leaves the rule out and takes the net section's stress
    sr().m_y_w = 0.1 * 260 * 500 * kN;
    EXPECT_FALSE(has(listed(), "Lochabzug"));
    EXPECT_NEAR(sr().top.u_stress, 100 / 235.0, 1e-9);
}

TEST_F(Flange, ResultsOfATensionFlange) {
    sr().n_fo = 500 * kN;
    ASSERT_EQ(run(), 0);
    const Lasche_Flange_Result &f = sr().top;
    for (double u : {f.u_stress, f.u_outer, f.u_inner, f.u_shear, f.u_bearing}) EXPECT_GT(u, 0.05);
    // six bolts share the force: 83.3 kN each against two shear planes of an M20 4.6
    EXPECT_GT(f.u_bearing, f.u_shear);
    EXPECT_EQ(run(nullptr, 2, LASCHE_FLANGE_BOTTOM), 0);
    EXPECT_EQ(sr().bottom.u_outer, 0.0) << "the bottom flange has no force";
}

// The bolt checks name the governing bolt: in shear when the bolt table numbers the bolts (level 1
// with intermediate results), in bearing always. 500 kN on six bolts gives T = 83.33 kN on each; in
// bearing the plates' last row (bolts 5 and 6, e_1 = 30 from the plate end) is the weakest.
TEST_F(Flange, BoltChecksNameTheGoverningBolt) {
    sr().n_fo = 500 * kN;
    const char *shear_numbered = "Nachweis: ╬tF╬\\Ed╬r = T╬\\1╬r = 83.33 kN  <  F╬\\v,Rd╬r = 301.59 kN  ";
    const char *shear_plain = "Nachweis: ╬tF╬\\Ed╬r = 83.33 kN  <  F╬\\v,Rd╬r = 301.59 kN  ";
    const char *bearing = "Nachweis: ╬tF╬\\Ed╬r = T╬\\5╬r = 83.33 kN  <  F╬\\b,Rd╬r = 88.62 kN  ê  U = 0.940  <  1  ";
    std::string text = listed(1);
    EXPECT_TRUE(has(text, shear_numbered)) << text;
    EXPECT_TRUE(has(text, bearing)) << text;
    text = listed(2);
    EXPECT_TRUE(has(text, shear_plain)) << "no bolt table, no number\n" << text;
    EXPECT_FALSE(has(text, shear_numbered));
    EXPECT_TRUE(has(text, bearing)) << text;
}

TEST_F(Flange, CompressionByContactOnlyWithoutPlates) {
    s->geometry.plates_top.kind = 0;
    sr().n_fo = -300 * kN;
    stresses[1] = -120;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(sr().top.u_stress, 0.0) << "no plates and no contact: no share";
    s->geometry.contact_compression = 1;
    const std::string text = listed();
    EXPECT_TRUE(has(text, "Druckkraftübertragung über Kontakt")) << text;
    EXPECT_NEAR(sr().top.u_stress, 120 / 235.0, 1e-9);
    EXPECT_EQ(sr().top.u_outer, 0.0) << "only the stress is verified";
    EXPECT_FALSE(has(text, "Schrauben"));
}

TEST_F(Flange, TooManyBolts) {
    s->geometry.plates_top.right.n_1 = 30;
    s->geometry.plates_top.right.n_2 = 10;
    sr().n_fo = 500 * kN;
    const std::string text = listed(1);
    EXPECT_TRUE(has(text, "Max. Anzahl Schrauben überschritten")) << text;
    EXPECT_EQ(run(), 1);
}

// The web of the right beam checked on its own.
struct Web : ::testing::Test {
    Splice s;
    double stresses[3] = {90, 0, 0};
    Lasche_Side_Result &sr() { return s.block().side[0].splice; }
    std::string listed(int *result = nullptr, int level = 2) {
        test_support::Listing l;
        s->switch_a = 1;
        const int r = Lasche_Verify_Web(s.get(), stresses, &s.block(), 0, l.f, level, 0, 1, 0);
        if (result) *result = r;
        return plat::cp850_to_utf8(l.text());
    }
};

TEST_F(Web, NoForcesNoChecks) {
    int result = -1;
    EXPECT_EQ(listed(&result), "");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(sr().u_web_plates, 0.0);
}

// |M_y,w / N_w| = 0.1 b (b = 190) is not yet bending; N_w 0 with a moment is.
TEST_F(Web, CaseByTheMomentsShare) {
    const struct {
        double N, M;
        const char *label;
    } rows[] = {{100 * kN, 19 * 100 * kN, "╬_Zug (Netto)"},
                {100 * kN, 19 * 100 * kN + 1000, "╬_Biegung"},
                {0, 5 * kNm, "╬_Biegung"},
                {-100 * kN, 19 * 100 * kN, "╬_Druck"}};
    for (const auto &row : rows) {
        sr().n_w = row.N, sr().m_y_w = row.M, sr().v_z_w = 0;
        int result = -1;
        const std::string text = listed(&result);
        EXPECT_EQ(result, 0) << row.label;
        EXPECT_TRUE(has(text, row.label)) << row.label << "\n" << text;
        EXPECT_EQ(has(text, "Lochabzug wird berücksichtigt."), row.N >= 0) << row.label;
        EXPECT_GT(sr().u_web_plates, 0.0) << row.label;
        EXPECT_GT(sr().u_web_shear, 0.0) << row.label;
        EXPECT_GT(sr().u_web_bearing, 0.0) << row.label;
    }
}

// Vertical bearing: the first bolt row lies e_2 below the plate's top edge, the last e_22 above its
// bottom edge, a single row between both. The beam web (t_w 11 < 2 x 8) governs; M20 in 22 mm holes,
// p_1 60 across gives k_1 = 1.4 x 60/22 - 1.7 = 2.118; F_b,Rd = k_1 alpha_b f_u d t_w / 1.25 with
// f_u 360: alpha_b = 20/66 gives 40.67 kN, alpha_b = 40/66 81.34 kN.
TEST_F(Web, VerticalBearingOfTheEdgeRows) {
    const struct {
        int n_2;
        double e_2, b;
        const char *min_v;
    } rows[] = {{3, 40, 190, "min F╬\\b,v,Rd╬r = 40.67 kN"},   // e_22 = 190 - 40 - 130 = 20 below
                {3, 20, 190, "min F╬\\b,v,Rd╬r = 40.67 kN"},   // e_2 = 20 above, e_22 = 40
                {3, 40, 210, "min F╬\\b,v,Rd╬r = 81.34 kN"},   // e_22 = 40: both edges 40
                {1, 40, 60, "min F╬\\b,v,Rd╬r = 40.67 kN"}};   // one row, e_22 = 20
    for (const auto &row : rows) {
        Splice t;
        Lasche_Set &set = t->geometry.plates_web;
        set.outer.b = row.b;
        for (Lasche_Bolt_Group *g : {&set.left, &set.right}) g->n_2 = row.n_2, g->e_2 = row.e_2;
        t.check();
        ASSERT_NEAR(set.right.e_22, row.b - row.e_2 - (row.n_2 - 1) * 65, 1e-9);
        Lasche_Side_Result &r = t.block().side[0].splice;
        r.v_z_w = 100 * kN;
        test_support::Listing l;
        t->switch_a = 1;
        const double stresses[3] = {0, 0, 0};
        ASSERT_EQ(Lasche_Verify_Web(t.get(), stresses, &t.block(), 0, l.f, 1, 0, 0, 0), 0);
        const std::string text = plat::cp850_to_utf8(l.text());
        EXPECT_TRUE(has(text, row.min_v)) << row.n_2 << " " << row.e_2 << " " << row.b << "\n" << text;
    }
}

// The shear of the web forces line is a force in kN (the moment's "kNm" is not repeated for it):
// the line of the critical section and of the bolt table, as the bytes of the list.
TEST_F(Web, ForcesLineWritesTheShearInKilonewtons) {
    sr().n_w = 100 * kN, sr().m_y_w = 20 * kNm, sr().v_z_w = 50 * kN;
    test_support::Listing l;
    s->switch_a = 1;
    ASSERT_EQ(Lasche_Verify_Web(s.get(), stresses, &s.block(), 0, l.f, 2, 0, 1, 0), 0);
    const std::string raw = l.text();
    const std::string line = "Schnittgr\x94\xE1" "en: N = 100.00 kN,  M = 20.00 kNm,  V = 50.00 kN\n";
    const size_t first = raw.find(line);
    ASSERT_NE(first, std::string::npos) << plat::cp850_to_utf8(raw);
    EXPECT_NE(raw.find(line, first + 1), std::string::npos) << "the bolt table repeats it";
    EXPECT_EQ(raw.find("V = 50.00 kNm"), std::string::npos);
}

TEST_F(Web, TooManyBolts) {
    s->geometry.plates_web.right.n_1 = 100;
    s->geometry.plates_web.right.n_2 = 6;
    sr().n_w = 100 * kN;
    int result = 0;
    EXPECT_TRUE(has(listed(&result, 1), "Max. Anzahl Schrauben überschritten"));
    EXPECT_EQ(result, 1);
}

// The split by the section parts of an HEB 300: pure N by areas, the web moment with the sign of M.
TEST(Split, BySection) {
    const Profile_Record p = conn_sketch_fixture::heb300();
    double out[5];
    ASSERT_EQ(Lasche_Split_By_Section(&p, 1, 1, 1, 1000 * kN, 0, 0, out, nullptr, 0, 0), 0);
    const double A_f = 300 * 19, A_w = 11 * (300 - 38), A = 2 * A_f + A_w;
    EXPECT_NEAR(out[0], 1000 * kN * A_f / A, 1e-6);
    EXPECT_NEAR(out[1], 1000 * kN * A_w / A, 1e-6);
    EXPECT_EQ(out[2], 0.0) << "equal stresses at both ends of the web";
    EXPECT_NEAR(out[4], out[0], 1e-6);
    for (double M : {200 * kNm, -200 * kNm}) {
        ASSERT_EQ(Lasche_Split_By_Section(&p, 1, 1, 1, 0, M, 50 * kN, out, nullptr, 0, 0), 0);
        EXPECT_GT(out[2] * M, 0.0) << "the web moment takes the sign of M";
        EXPECT_NEAR(out[3], 50 * kN, 1e-6);
        EXPECT_NEAR(out[0], -out[4], 1e-6);
        EXPECT_GT(out[4] * M, 0.0) << "a sagging moment pulls the bottom flange";
    }
    // without any part the split fails with all results 0
    EXPECT_NE(Lasche_Split_By_Section(&p, 0, 0, 0, 1000 * kN, 0, 0, out, nullptr, 0, 0), 0);
    for (double v : out) EXPECT_EQ(v, 0.0);
    // a shear force without the web has nothing to carry it: no split rather than a lost V
    ASSERT_EQ(Lasche_Split_By_Section(&p, 1, 0, 1, 0, 100 * kNm, 0, out, nullptr, 0, 0), 0);
    EXPECT_NE(Lasche_Split_By_Section(&p, 1, 0, 1, 0, 100 * kNm, 50 * kN, out, nullptr, 0, 0), 0);
    for (double v : out) EXPECT_EQ(v, 0.0);
}

// The web moment is h_w A_w (s_s - s_e)/12 from the web line's end stresses, and 0 while they
// differ by 0.1 N/mm² or less. The difference grows with M alone (N keeps both ends equal), so a
// large M gives the moment per N/mm² of difference.
TEST(Split, WebMomentBelowATenthOfANewtonPerSquareMillimetre) {
    const Profile_Record p = conn_sketch_fixture::heb300();
    const double h_w = 300 - 38, A_w = 11 * h_w, per_stress = h_w * A_w / 12;
    double out[5];
    const double M_1 = 100 * kNm;
    ASSERT_EQ(Lasche_Split_By_Section(&p, 1, 1, 1, 500 * kN, M_1, 0, out, nullptr, 0, 0), 0);
    const double d_1 = out[2] / per_stress;  // difference of the end stresses under M_1
    ASSERT_GT(d_1, 1.0);
    const struct {
        double difference;
        bool moment;
    } rows[] = {{0.05, false}, {0.0999, false}, {0.1001, true}, {0.2, true}};
    for (const auto &row : rows) {
        ASSERT_EQ(Lasche_Split_By_Section(&p, 1, 1, 1, 500 * kN, M_1 * row.difference / d_1, 0, out, nullptr, 0, 0), 0);
        EXPECT_GT(std::fabs(out[1]), 100 * kN) << "the web carries its share of N";
        if (row.moment) EXPECT_NEAR(out[2], per_stress * row.difference, 1e-6 * per_stress) << row.difference;
        else EXPECT_EQ(out[2], 0.0) << row.difference;
    }
}

// N alone on a line section without one flange: the web carries the moment that keeps the flange
// force in balance about the beam's centroid (the flange's own small moment aside), positive with
// tension at the bottom like M, although no moment is applied.
TEST(Split, WebMomentOfAnUnbalancedSectionUnderN) {
    const Profile_Record p = conn_sketch_fixture::heb300();
    const double lever = 150 - 19.0 / 2;  // flange centre to the centroid
    const struct {
        int top, bottom;
        double sign;
    } rows[] = {{0, 1, -1.0}, {1, 0, 1.0}};
    for (const auto &row : rows) {
        double out[5];
        ASSERT_EQ(Lasche_Split_By_Section(&p, row.top, 1, row.bottom, 1000 * kN, 0, 0, out, nullptr, 0, 0), 0);
        const double flange = row.top ? out[0] : out[4];
        EXPECT_NEAR(out[1] + flange, 1000 * kN, 1e-6);
        EXPECT_GT(out[2] * row.sign, 0.0) << row.top;
        EXPECT_NEAR(out[2], row.sign * flange * lever, 0.02 * flange * lever) << row.top;
    }
}

// The plates' lines lie on the beam's faces: the outer plates 260 x 8 at the outer faces (150 mm
// from the centroid), the inner plates 90 x 8 at the inner faces (131 mm), the web plates 190 x 8
// at the web's centre. A = 2 (2080 + 1440) + 3040 = 10080 mm²;
// I = 2 (2080 150² + 1440 131²) + 2 260 8³/12 + 4 90 8³/12 + 2 8 190³/12 = 152206560 mm⁴.
TEST(Split, ByPlatesOnTheBeamFaces) {
    Splice s;
    const Anschluss_Geometry &g = s->geometry;
    double out[5];
    ASSERT_EQ(Lasche_Split_By_Plates(&g.right.beam, &g.plates_top, &g.plates_web, &g.plates_bottom, 0, 0,
                                     1000 * kN, 0, 0, out, nullptr, 0, 0),
              0);
    EXPECT_NEAR(out[0], 1000 * kN * 3520 / 10080, 1e-6);
    EXPECT_NEAR(out[1], 1000 * kN * 3040 / 10080, 1e-6);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_NEAR(out[4], out[0], 1e-6);
    const double M = 150 * kNm, I = 152206560.0;
    ASSERT_EQ(Lasche_Split_By_Plates(&g.right.beam, &g.plates_top, &g.plates_web, &g.plates_bottom, 0, 0, 0, M,
                                     0, out, nullptr, 0, 0),
              0);
    EXPECT_NEAR(out[0], -M * (2080 * 150 + 1440 * 131) / I, 1e-3);
    EXPECT_NEAR(out[4], -out[0], 1e-6);
    EXPECT_NEAR(out[1], 0.0, 1e-6);
    // both plates: 2 b A (σ_e - σ_s)/12 with σ_e - σ_s = 190 M/I
    EXPECT_NEAR(out[2], 2 * 190 * 1520 * (190 * M / I) / 12, 1e-3);
}

TEST(Split, ByPlates) {
    Splice s;
    const Anschluss_Geometry &g = s->geometry;
    double out[5];
    for (double M : {150 * kNm, -150 * kNm}) {
        ASSERT_EQ(Lasche_Split_By_Plates(&g.right.beam, &g.plates_top, &g.plates_web, &g.plates_bottom, 0, 0, 0, M,
                                         80 * kN, out, nullptr, 0, 0),
                  0);
        EXPECT_GT(out[2] * M, 0.0) << "the web moment takes the sign of M, with its factor 2";
        EXPECT_NEAR(out[3], 80 * kN, 1e-6) << "both web plates carry the shear";
        EXPECT_NEAR(out[0], -out[4], 1e-6);
        EXPECT_GT(out[4] * M, 0.0) << "a sagging moment pulls the bottom plates";
    }
    // a flange carried by the beam's own flange instead of plates
    Lasche_Set none = g.plates_top;
    none.kind = 0;
    ASSERT_EQ(Lasche_Split_By_Plates(&g.right.beam, &none, &g.plates_web, &g.plates_bottom, 1, 0, -1000 * kN, 0, 0, out,
                                     nullptr, 0, 0),
              0);
    EXPECT_LT(out[0], 0.0);
}

// The whole verification of the splice for one load case.
struct Verify : ::testing::Test {
    Splice s;
    int result = -1;
    std::string run(int level = 1) {
        s->print.result_detail = level;
        s->switch_a = 1;
        test_support::Listing l;
        result = Lasche_Verify(s.get(), 0, &s.block(), l.f, 0);
        return plat::cp850_to_utf8(l.text());
    }
    double side_u(int k) { return s.block().side[k].splice.u_max; }
};

TEST_F(Verify, OneSideOfASymmetricSplice) {
    s.forces(-500 * kN, 0, 0);  // tension
    std::string text = run();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(has(text, "Es wird nur eine Trägerseite betrachtet.")) << text;
    EXPECT_GT(side_u(0), 0.1) << "with M_left V_left = 0 the right beam is verified";
    EXPECT_EQ(side_u(1), 0.0);
    const Lasche_Side_Result &r = s.block().side[0].splice;
    EXPECT_GT(r.n_fo, 0.0);
    EXPECT_GT(r.n_w, 0.0);
    EXPECT_GT(r.n_fu, 0.0);
    EXPECT_NEAR(r.n_fo + r.n_w + r.n_fu, 500 * kN, 1.0);
    EXPECT_DOUBLE_EQ(s.block().case_u_max, side_u(0));

    s.r->geometry.splice_height_offset = 0.001;
    EXPECT_TRUE(has(run(), "Es wird nur eine Trägerseite betrachtet."));
    s.r->geometry.splice_height_offset = 0.002;
    text = run();
    EXPECT_TRUE(has(text, "Das Versatzmoment beträgt")) << text;
    EXPECT_GT(side_u(1), 0.1);
}

// The side of a symmetric splice follows the signs of M V at the two beam ends as stored: M_left
// V_left <= 0 the right beam, else M_right V_right >= 0 the left beam; M_left V_left > 0 with
// M_right V_right < 0 once verified nothing and now verifies both.
TEST_F(Verify, SignCasesOfMomentAndShear) {
    const struct {
        double m_right, v_right, m_left, v_left;
        bool right, left;
    } rows[] = {{-100 * kNm, 50 * kN, -100 * kNm, 50 * kN, true, false},   // left -, right -
                {100 * kNm, 50 * kN, -100 * kNm, 50 * kN, true, false},    // left -, right +
                {-100 * kNm, 50 * kN, 100 * kNm, 50 * kN, true, true},     // left +, right -
                {100 * kNm, 50 * kN, 100 * kNm, 50 * kN, false, true},     // left +, right +
                {0, 50 * kN, -100 * kNm, -50 * kN, false, true},           // left +, right 0
                {-100 * kNm, 50 * kN, 0, 50 * kN, true, false},            // left 0
                {0, 0, 0, 0, true, false}};
    for (const auto &row : rows) {
        Splice t;
        t.forces(-200 * kN, 0, 0);
        Anschluss_Side_Result *sides = t.block().side;
        sides[0].m_d = row.m_right, sides[0].v_d = row.v_right;
        sides[1].m_d = row.m_left, sides[1].v_d = row.v_left;
        t->switch_a = 1;
        EXPECT_EQ(Lasche_Verify(t.get(), 0, &t.block(), nullptr, 0), 0);
        EXPECT_EQ(sides[0].splice.u_max > 0.01, row.right) << row.m_right << " " << row.m_left;
        EXPECT_EQ(sides[1].splice.u_max > 0.01, row.left) << row.m_right << " " << row.m_left;
        EXPECT_GT(t.block().case_u_max, 0.01);
    }
}

// The split's derivation comes from the line section: its lines and, in the detailed list, the
// stresses at their ends.
TEST_F(Verify, TheSplitListsItsLineSection) {
    s.forces(-200 * kN, -150 * kNm, 100 * kN);
    s->switch_s = 1;
    std::string text = run(2);
    EXPECT_TRUE(has(text, "Lastaufteilung (Laschen) am Bruttoquerschnitt")) << text;
    EXPECT_TRUE(has(text, "Linie 8: ")) << "eight plates, numbered top to bottom";
    EXPECT_TRUE(has(text, "╬HSpannungen in den Endpunkten der Linien:")) << text;
    text = run(1);
    EXPECT_FALSE(has(text, "Spannungen in den Endpunkten der Linien")) << text;
    EXPECT_FALSE(has(text, "Bemessungsgrößen bezogen auf den Schwerpunkt")) << text;
    s.block() = Anschluss_Case_Result{};
    s.forces(-200 * kN, -150 * kNm, 100 * kN);
    s->print.result_detail = 0;
    test_support::Listing l;
    Lasche_Verify(s.get(), 0, &s.block(), l.f, 0);
    EXPECT_FALSE(has(plat::cp850_to_utf8(l.text()), "Linie 1")) << "no split derivation at level 0";
}

TEST_F(Verify, SmallForcesCountAsNone) {
    s.forces(-9, -9000, 0);
    run();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(side_u(0), 0.0);
    EXPECT_EQ(s.block().side[0].splice.n_w, 0.0);
}

// No plates at all: the side maxima become -1 so the case shows as failed.
TEST_F(Verify, NoPlates) {
    s.forces(-500 * kN, 0, 0);
    for (Lasche_Set *set : {&s->geometry.plates_top, &s->geometry.plates_web, &s->geometry.plates_bottom}) set->kind = 0;
    const std::string text = run();
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(has(text, "keine Laschen vorhanden  ê  kein Nachweis")) << text;
    EXPECT_EQ(side_u(0), -1.0);
    EXPECT_EQ(side_u(1), -1.0);
    EXPECT_EQ(s.block().case_u_max, -1.0);
}

// A flat-bar beam: everything on the web plates, the moment shifted to the plates' centre.
TEST_F(Verify, FlatBarPutsEverythingOnTheWebPlates) {
    Profile_Record flat;
    Profile_Preset_Flat_100x10(&flat);
    flat.h = 250, flat.t_w = 20;
    Profile_Build(&flat, nullptr, 0, "");
    s->geometry.left.beam = s->geometry.right.beam = flat;
    s->geometry.plates_top.kind = s->geometry.plates_bottom.kind = 0;
    s->geometry.web_plates_offset = 10;
    s.check();
    s.forces(-100 * kN, 0, 0);
    const std::string text = run(2);
    EXPECT_EQ(result, 0) << text;
    const Lasche_Side_Result &r = s.block().side[0].splice;
    EXPECT_NEAR(r.n_w, 100 * kN, 1e-6);
    EXPECT_NEAR(r.m_y_w, 100 * kN * 10, 1e-6);
    EXPECT_EQ(r.n_fo, 0.0);
    EXPECT_FALSE(has(text, "Lastaufteilung auf die Laschen"));
}

}  // namespace

namespace {

// The connection calculation runs the splice through its data check, design values, verification
// and table: the case's utilisation comes from the plates.
TEST(SpliceCalculation, VerifiesThePlatesOfEveryCase) {
    Splice s;
    Last_Alloc_Cases(&s->loads, 1, 1);
    s->loads.cases_axes[0].values[0] = 200e3;
    s->loads.cases_axes[0].values[1] = 100e6;
    s->loads.cases_axes[0].values[2] = 50e3;
    s->print.result_detail = 3;
    s->keep_settings = 1;
    test_support::Listing l;
    EXPECT_EQ(Nchw_Calculate_And_Report(s.get(), l.f), 0);
    const std::string text = plat::cp850_to_utf8(l.text());
    EXPECT_EQ(s->input_error, 0);
    EXPECT_EQ(s->gov_case, 1);
    ASSERT_TRUE(s->results != nullptr);
    const double u = std::max(s->results[0].side[0].splice.u_max, s->results[0].side[1].splice.u_max);
    EXPECT_GT(u, 0.1);
    EXPECT_NEAR(s->u_max_all, s->results[0].case_u_max, 1e-12);
    EXPECT_GE(s->u_max_all, u);
    EXPECT_TRUE(has(text, "╬HAusnutzungen")) << text;
    EXPECT_FALSE(has(text, "Der Nachweis konnte nicht erbracht werden"));
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
