// Shear, bearing, tension and punching of one fastener: a resistance table against hand values of
// EN 1993-1-8 Table 3.4, the reductions (packing, long joints, 2 mm clearance, slots, single-lap
// joints, countersinking), bearing without e1 and p1, and the unset safety-factor link.
#include <gtest/gtest.h>

#include <cmath>

#include "bolt_connection_test_util.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

using namespace bolt_test;

namespace {

struct Resistances {
    int shear, bearing1, bearing2, tension;
    double F_v, F_b1, F_b2, F_t;  // kN
};

Resistances compute(Bolted_Connection_Record &r)
{
    Resistances out;
    out.shear = BoltChk_Shear_Resistance(&r, nullptr, 2);
    out.bearing1 = BoltChk_Bearing_Resistance(&r, nullptr, 2, 1);
    out.bearing2 = BoltChk_Bearing_Resistance(&r, nullptr, 2, 2);
    out.tension = BoltChk_Tension_Resistance(&r, nullptr, 2);
    out.F_v = r.F_v_Rd * 0.001;
    out.F_b1 = r.F_b_Rd1 * 0.001;
    out.F_b2 = r.F_b_Rd2 * 0.001;
    out.F_t = r.F_t_Rd * 0.001;
    return out;
}

// Plates 10 mm S235 (f_u 360), e1 = e1,2 = 50, p1 70, e2 40, p2 80, γ_M2 1.25.
// Bearing of M20: d0 22, α_b = min(50/66, 70/66 - 1/4, f_ub/f_u, 1) = 0.758, k1 = min(2.8·40/22 - 1.7,
// 1.4·80/22 - 1.7, 2.5) = 2.5, F_b = 2.5·0.758·360·20·10/1.25 = 109.09 kN.
TEST(BoltResistances, TableOfShearBearingAndTension)
{
    struct Row {
        const char *what;
        int kind, size, cls;
        double d0;
        bool thread;
        int planes;
        double t_p, L_j, tks;
        double F_v, F_b, F_t;
    };
    const double beta_p = 9.0 / 11.0;  // t_p = d: 9d/(8d + 3d)
    const double A_rivet = kPi * 21 * 21 / 4;
    const Row rows[] = {
        // 0.6·800·245/1.25; 0.9·800·245/1.25
        {"M20 8.8 thread", BOLT_KIND_BOLT, 6, 5, 0, true, 1, 0, 0, 0, 94.08, 109.09, 141.12},
        // 0.6·800·314.16/1.25
        {"M20 8.8 shank", BOLT_KIND_BOLT, 6, 5, 0, false, 1, 0, 0, 0, 120.637, 109.09, 141.12},
        // 0.5·1000·245/1.25; 0.9·1000·245/1.25
        {"M20 10.9 thread", BOLT_KIND_BOLT, 6, 6, 0, true, 1, 0, 0, 0, 98.00, 109.09, 176.40},
        // d0 24: α_b = 50/72, k1 2.5: 2.5·0.6944·360·22·10/1.25 = 110.0; 0.9·800·303/1.25
        {"M22 8.8 thread", BOLT_KIND_BOLT, 7, 5, 0, true, 1, 0, 0, 0, 116.352, 110.00, 174.528},
        // d0 18: α_b = 50/54, 2.5·0.9259·360·16·10/1.25; 0.5·400·157/1.25; 0.9·400·157/1.25
        {"M16 4.8 thread", BOLT_KIND_BOLT, 5, 1, 0, true, 1, 0, 0, 0, 25.12, 106.667, 45.216},
        // two shear planes: F_v per plane unchanged
        {"M20 8.8 double-lap", BOLT_KIND_BOLT, 6, 5, 0, true, 2, 0, 0, 0, 94.08, 109.09, 141.12},
        {"packing t_p = d", BOLT_KIND_BOLT, 6, 5, 0, true, 1, 20, 0, 0, 94.08 * beta_p, 109.09 * beta_p, 141.12},
        {"packing t_p = d/3", BOLT_KIND_BOLT, 6, 5, 0, true, 1, 20.0 / 3.0, 0, 0, 94.08, 109.09, 141.12},
        // β_Lf = 1 - (65d - 15d)/(200d) = 0.75
        {"L_j = 65 d", BOLT_KIND_BOLT, 6, 5, 0, true, 1, 0, 1300, 0, 94.08 * 0.75, 109.09 * 0.75, 141.12},
        // one shear plane: plate 1 loses t_k,s/2 (t 7.5), plate 2 t_m,s/2 = 0; k2 0.63: 0.63·800·245/1.25
        {"countersunk 8.8", BOLT_KIND_BOLT, 6, 5, 0, true, 1, 0, 0, 5, 94.08, 109.09 * 0.75, 98.784},
        // rivet hole 21, f_ur 225: 0.6·225·A0/1.25; α_b = f_ur/f_u = 0.625, 2.5·0.625·360·21·10/1.25
        {"rivet d0 21", BOLT_KIND_RIVET, 6, 5, 21, false, 1, 0, 0, 0, 0.6 * 225 * A_rivet / 1250, 94.5,
         0.6 * 225 * A_rivet / 1250},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Bolted_Connection_Record r = connection(row.size, row.cls, row.kind, row.d0);
        if (row.kind == BOLT_KIND_RIVET) {
            ASSERT_NEAR(r.fastener.mat.fu, 225, 1e-9);
        }
        set_distances(r);
        if (row.thread) r.options |= BOLTCONN_THREAD_IN_PLANE;
        r.shear_planes = row.planes;
        r.packing = row.t_p > 0;
        r.t_p = row.t_p;
        r.L_j = row.L_j;
        if (row.tks > 0) {
            r.fastener.countersunk = 1;
            r.fastener.tks = row.tks;
        }
        const Resistances got = compute(r);
        EXPECT_EQ(got.shear + got.bearing1 + got.bearing2 + got.tension, 0);
        EXPECT_NEAR(got.F_v, row.F_v, 0.005);
        EXPECT_NEAR(got.F_b1, row.F_b, 0.005);
        if (row.tks == 0) {
            EXPECT_NEAR(got.F_b2, row.F_b, 0.005);
        }
        EXPECT_NEAR(got.F_t, row.F_t, 0.005);
    }
}

TEST(BoltResistances, ShearAndTensionCombineAsInTheConnectionCheck)
{
    // M20 10.9 thread: 50/98.00 + 70/(1.4·176.40) = 0.794
    Bolted_Connection_Record r = connection(6, 6);
    r.options |= BOLTCONN_THREAD_IN_PLANE;
    compute(r);
    EXPECT_NEAR(50e3 / r.F_v_Rd + 70e3 / (1.4 * r.F_t_Rd), 0.794, 0.0005);
}

TEST(BoltResistances, AlphaVOfTheThreadByClassAndOfAnchorBolts)
{
    struct Row {
        int cls;
        const char *label;
        double alpha;
    };
    const Row rows[] = {{5, "8.8", 0.6}, {6, "10.9", 0.5}, {1, "4.8", 0.5}, {0, "4.6", 0.6}, {2, "5.6", 0.6}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        Bolted_Connection_Record r = connection(5, row.cls);  // M16, A_s 157
        r.options |= BOLTCONN_THREAD_IN_PLANE;
        const std::string text = list_of([&](FILE *l) { EXPECT_EQ(BoltChk_Shear_Resistance(&r, l, 2), 0); });
        EXPECT_NEAR(r.F_v_Rd, row.alpha * r.fastener.fub * 157 / 1.25, 1e-6);
        char line[96];
        std::snprintf(line, sizeof line, "Gewinde in der Scherfuge: ║╬\\v╬r = %.1lf für FK %s,  A = 1.57 cm²\n",
                      row.alpha, row.label);
        EXPECT_NE(text.find(cp(line)), std::string::npos) << text;
    }

    // Anchor bolt: α_v = 0.44 - 0.0003·f_yb with f_yb limited to 640
    Bolted_Connection_Record a = connection(6, 5, BOLT_KIND_ANCHOR);
    a.fastener.fyb = 700;
    a.options |= BOLTCONN_THREAD_IN_PLANE;
    const std::string text = list_of([&](FILE *l) { EXPECT_EQ(BoltChk_Shear_Resistance(&a, l, 2), 0); });
    EXPECT_NEAR(a.F_v_Rd, 0.248 * a.fastener.fub * 245 / 1.25, 1e-6);
    EXPECT_NE(text.find(cp("= 0.248,  f╬\\yb╬r = 640.0 N/mm²")), std::string::npos) << text;
}

TEST(BoltResistances, LongJointFactor)
{
    struct Row {
        double L_j_per_d, factor;
    };
    // β_Lf = 1 - (L_j - 15d)/(200d), not below 0.75
    const Row rows[] = {{15, 1.0}, {40, 0.875}, {65, 0.75}, {85, 0.75}, {2, 1.0}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.L_j_per_d);
        EXPECT_NEAR(BoltChk_Long_Joint_Factor("v", nullptr, 0, 30, row.L_j_per_d * 20, 20, 100e3), row.factor * 100e3,
                    1e-6);
    }
    // no long joint without a pitch or when the joint is not longer than one pitch
    EXPECT_EQ(BoltChk_Long_Joint_Factor("v", nullptr, 0, 0, 1700, 20, 100e3), 100e3);
    EXPECT_EQ(BoltChk_Long_Joint_Factor("v", nullptr, 0, 1700, 1700, 20, 100e3), 100e3);

    const std::string limited = list_of([](FILE *l) { BoltChk_Long_Joint_Factor("b", l, 2, 30, 1700, 20, 100e3); });
    EXPECT_NE(limited.find(cp(" = 0.650 < 0.75 = ╗╬\\Lf╬r  ê  F╬\\b,Rd╬r = ╗╬\\Lf╬r╬/.╬r100.00 = 75.00 kN\n")),
              std::string::npos)
        << limited;
    const std::string none = list_of([](FILE *l) { BoltChk_Long_Joint_Factor("v", l, 1, 30, 300, 20, 100e3); });
    EXPECT_NE(none.find(cp("╗╬\\Lf╬r = 1.000  ê  keine Abminderung\n")), std::string::npos) << none;
}

TEST(BoltResistances, BearingWithoutEndDistanceAndPitchKeepsTheStrengthRatio)
{
    // M20 4.6 in 10 mm S355 (f_u 490), e2 40 only: α_b = min(400/490, 1) = 0.816, k1 = 2.5,
    // F_b = 2.5·0.816·490·20·10/1.25 = 160.0 kN (without the ratio it would be 196.0 kN)
    Bolted_Connection_Record r = connection(6, 0);
    set_plate(r.plate1, 10, 2);
    r.e2 = 40;
    const std::string text = list_of([&](FILE *l) { EXPECT_EQ(BoltChk_Bearing_Resistance(&r, l, 2, 1), 0); });
    EXPECT_NEAR(r.F_b_Rd1 * 0.001, 160.0, 0.005);
    EXPECT_NE(text.find(cp("in Kraftrichtung wirkend:  ║╬\\b╬r = 0.82\n")), std::string::npos) << text;

    // a stronger bolt: the distance term alone would not limit either, α_b = 1
    Bolted_Connection_Record s = connection(6, 5);
    set_plate(s.plate1, 10, 2);
    s.e2 = 40;
    BoltChk_Bearing_Resistance(&s, nullptr, 0, 1);
    EXPECT_NEAR(s.F_b_Rd1 * 0.001, 196.0, 0.005);

    // only the pitch given: α_d,i = 70/66 - 1/4 = 0.811
    Bolted_Connection_Record p = connection(6, 5);
    p.p1 = 70;
    p.e2 = 40;
    BoltChk_Bearing_Resistance(&p, nullptr, 0, 1);
    EXPECT_NEAR(p.F_b_Rd1, 2.5 * (70.0 / 66 - 0.25) * 360 * 20 * 10 / 1.25, 1e-6);
}

TEST(BoltResistances, BearingLimitsAndPlateSelection)
{
    // e2 too small: k1 = 2.8·5/22 - 1.7 < 0 gives a negative resistance and an error
    Bolted_Connection_Record neg = connection();
    set_distances(neg, 50, 70, 5, 0);
    EXPECT_EQ(BoltChk_Bearing_Resistance(&neg, nullptr, 0, 1), 1);
    EXPECT_LT(neg.F_b_Rd1, 0);

    // single-lap joint, one row: k1·α_b = 2.5·0.8 = 2.0 limited to 1.5
    Bolted_Connection_Record lap = connection();
    set_distances(lap, 52.8, 0, 40, 0);
    BoltChk_Bearing_Resistance(&lap, nullptr, 0, 1);
    EXPECT_NEAR(lap.F_b_Rd1 * 0.001, 2.0 * 360 * 20 * 10 / 1.25e3, 1e-6);
    lap.options |= BOLTCONN_SINGLE_ROW;
    const std::string text = list_of([&](FILE *l) { BoltChk_Bearing_Resistance(&lap, l, 2, 1); });
    EXPECT_NEAR(lap.F_b_Rd1 * 0.001, 1.5 * 360 * 20 * 10 / 1.25e3, 1e-6);
    EXPECT_NE(text.find(cp("Schraubenreihe in Kraftrichtung:  k╬\\m╬r╬/.╬r║╬\\b╬r = 2.00 > 1.5  ê  k╬\\m╬r╬/.╬r║╬\\b╬r = 1.50\n")),
              std::string::npos)
        << text;

    // countersunk bolt, double-lap: plate 1 keeps t, plate 2 loses half of max(t_k,s, t_m,s)
    Bolted_Connection_Record cs = connection();
    set_distances(cs);
    cs.shear_planes = 2;
    cs.fastener.countersunk = 1;
    cs.fastener.tks = 4;
    cs.fastener.tms = 6;
    BoltChk_Bearing_Resistance(&cs, nullptr, 0, 1);
    BoltChk_Bearing_Resistance(&cs, nullptr, 0, 2);
    EXPECT_NEAR(cs.F_b_Rd1 * 0.001, 109.09, 0.005);
    EXPECT_NEAR(cs.F_b_Rd2 * 0.001, 109.09 * 0.7, 0.005);

    // a bolt in a tapped hole bears in plate 2 over its engagement
    Bolted_Connection_Record tap = connection();
    set_distances(tap);
    tap.fastener.threaded_hole = 1;
    tap.fastener.le = 8;
    BoltChk_Bearing_Resistance(&tap, nullptr, 0, 2);
    EXPECT_NEAR(tap.F_b_Rd2 * 0.001, 109.09 * 0.8, 0.005);

    // stainless bolt: f_u of the plate at most 0.5 f_y + 0.6 f_u = 333.5
    Bolted_Connection_Record a70 = connection(6, 8);
    set_distances(a70);
    BoltChk_Bearing_Resistance(&a70, nullptr, 0, 1);
    EXPECT_NEAR(a70.F_b_Rd1, 2.5 * (50.0 / 66) * 333.5 * 20 * 10 / 1.25, 1e-6);
}

TEST(BoltResistances, HolesAndClearances)
{
    // a bolt in a long slot in the force direction: neither shear nor bearing, and no error
    Bolted_Connection_Record slot = connection();
    set_distances(slot);
    slot.fastener.hole_kind = 5;
    slot.F_v_Rd = slot.F_b_Rd1 = 1;
    EXPECT_EQ(BoltChk_Shear_Resistance(&slot, nullptr, 0), 0);
    EXPECT_EQ(BoltChk_Bearing_Resistance(&slot, nullptr, 0, 1), 0);
    EXPECT_EQ(slot.F_v_Rd, 0);
    EXPECT_EQ(slot.F_b_Rd1, 0);

    // an injection bolt in the same hole bears with the share of the record
    struct Share {
        double percent, factor;
    };
    for (const Share s : {Share{50, 0.5}, Share{100, 1.0}, Share{0, 0.0}}) {
        Bolted_Connection_Record inj = connection(6, 5, BOLT_KIND_INJECTION);
        set_distances(inj);
        inj.fastener.hole_kind = 5;
        inj.bearing_share = s.percent;
        EXPECT_EQ(BoltChk_Shear_Resistance(&inj, nullptr, 0), 0);
        EXPECT_GT(inj.F_v_Rd, 0);
        EXPECT_EQ(BoltChk_Bearing_Resistance(&inj, nullptr, 0, 1), 0);
        EXPECT_NEAR(inj.F_b_Rd1 * 0.001, 109.09 * s.factor, 0.005) << s.percent;
    }

    // slot across the force: bearing × 0.6 (d0 from the normal clearance)
    Bolted_Connection_Record across = connection();
    set_distances(across);
    across.fastener.hole_kind = 2;
    BoltChk_Bearing_Resistance(&across, nullptr, 0, 1);
    EXPECT_NEAR(across.F_b_Rd1 * 0.001, 109.09 * 0.6, 0.005);

    // oversize clearance above the normal one: no shear resistance (separate check), bearing × 0.8
    Bolted_Connection_Record over = connection();
    set_distances(over, 72, 96, 40, 80);  // d0 = 24: α_b = 1.0 (72/72), k1 2.5
    over.fastener.hole_kind = 1;
    over.fastener.dd = 2;
    over.fastener.oversize = 4;
    const std::string text = list_of([&](FILE *l) { EXPECT_EQ(BoltChk_Shear_Resistance(&over, l, 1), 0); });
    EXPECT_EQ(over.F_v_Rd, 0);
    EXPECT_NE(text.find(cp("großem Lochspiel ist Abscheren gesondert nachzuweisen")), std::string::npos) << text;
    BoltChk_Bearing_Resistance(&over, nullptr, 0, 1);
    EXPECT_NEAR(over.F_b_Rd1 * 0.001, 2.5 * 360 * 20 * 10 / 1.25e3 * 0.8, 1e-6);

    // M12 in a 2 mm clearance hole: × 0.85 for 8.8, not for 5.6
    struct Clearance {
        int cls;
        double factor;
    };
    for (const Clearance c : {Clearance{5, 0.85}, Clearance{2, 1.0}}) {
        Bolted_Connection_Record m12 = connection(4, c.cls);
        m12.options |= BOLTCONN_THREAD_IN_PLANE;
        m12.fastener.clearance_2mm = 1;
        BoltChk_Shear_Resistance(&m12, nullptr, 0);
        EXPECT_NEAR(m12.F_v_Rd, 0.6 * m12.fastener.fub * 84.3 / 1.25 * c.factor, 1e-6) << c.cls;
        double factor = 0;
        EXPECT_EQ(BoltChk_Factor_2mm_Clearance(&m12, &factor), c.factor < 1 ? 1 : 0);
        EXPECT_EQ(factor, c.factor);
    }
    // own dimensions of an M12 with a clearance between 1 and 2 mm apply the rule without the switch
    Bolted_Connection_Record own = connection(4, 5);
    own.fastener.own_dimensions = 1;
    own.fastener.dd = 1.5;
    EXPECT_EQ(BoltChk_Factor_2mm_Clearance(&own, nullptr), 1);
    own.fastener.dd = 2.5;
    EXPECT_EQ(BoltChk_Factor_2mm_Clearance(&own, nullptr), 0);
}

TEST(BoltResistances, PunchingPicksTheWeakerPlate)
{
    // d_m = (30 + 32.95)/2 = 31.475, B_p = 0.6·π·31.475·10·360/1.25 = 170.87 kN
    Bolted_Connection_Record r = connection();
    set_plate(r.plate2, 12);
    const std::string text = list_of([&](FILE *l) { EXPECT_EQ(BoltChk_Punching_Resistance(&r, l, 2), 0); });
    EXPECT_NEAR(r.B_p_Rd * 0.001, 170.87, 0.005);
    EXPECT_NE(text.find(cp(",  d╬\\m╬r = 31.5 mm,  t╬\\p╬r = 10.0 mm\n")), std::string::npos) << text;

    // two shear planes always take plate 2
    r.shear_planes = 2;
    BoltChk_Punching_Resistance(&r, nullptr, 0);
    EXPECT_NEAR(r.B_p_Rd * 0.001, 170.87 * 1.2, 0.005);

    // no punching for a plain rivet, a bolt in a tapped hole, an anchor bolt
    Bolted_Connection_Record rivet = connection(6, 5, BOLT_KIND_RIVET, 21);
    Bolted_Connection_Record tapped = connection();
    tapped.fastener.threaded_hole = 1;
    Bolted_Connection_Record anchor = connection(6, 5, BOLT_KIND_ANCHOR);
    for (Bolted_Connection_Record *c : {&rivet, &tapped, &anchor}) {
        EXPECT_EQ(BoltChk_Punching_Resistance(c, nullptr, 2), 0);
        EXPECT_EQ(c->B_p_Rd, 0);
    }
}

TEST(BoltResistances, ListLinesOfTheShortForm)
{
    Bolted_Connection_Record r = connection();
    set_distances(r);
    r.options |= BOLTCONN_THREAD_IN_PLANE;
    const std::string text = list_of([&](FILE *l) {
        BoltChk_Shear_Resistance(&r, l, 1);
        BoltChk_Bearing_Resistance(&r, l, 1, 1);
        BoltChk_Tension_Resistance(&r, l, 1);
    });
    EXPECT_NE(text.find(cp("Abschertragfähigkeit F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 94.08 kN\n   mit  ║╬\\v╬r = 0.60,  f╬\\ub╬r = 800.0 N/mm²,  A = 245.0 mm²,  └╬\\M2╬r = 1.25\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(cp("Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r = 109.09 kN\n    mit  k╬\\m╬r = 2.50,  ║╬\\b╬r = 0.76,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(cp("Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = (k╬\\2╬r")), std::string::npos) << text;
}

TEST(BoltResistances, NoRoutineReadsThroughAnUnsetSafetyLink)
{
    Bolted_Connection_Record r = connection();
    set_distances(r);
    r.safety = nullptr;
    r.fastener.slip_resistant = 1;
    EXPECT_EQ(BoltChk_Shear_Resistance(&r, nullptr, 0), 1);
    EXPECT_EQ(BoltChk_Bearing_Resistance(&r, nullptr, 0, 1), 1);
    EXPECT_EQ(BoltChk_Bearing_Resistance(&r, nullptr, 0, 2), 1);
    EXPECT_EQ(BoltChk_Tension_Resistance(&r, nullptr, 0), 1);
    EXPECT_EQ(BoltChk_Punching_Resistance(&r, nullptr, 0), 1);
    EXPECT_EQ(BoltChk_Slip_Resistance_Sls(&r, nullptr, 0), 1);
    EXPECT_EQ(BoltChk_Slip_Resistance_Uls(&r, nullptr, 0), 1);
    EXPECT_EQ(BoltChk_Shear_Resistance(nullptr, nullptr, 0), 1);
    EXPECT_EQ(r.F_v_Rd + r.F_b_Rd1 + r.F_t_Rd + r.B_p_Rd + r.F_s_Rd + r.F_s_Rd_ser, 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
