// Preload and slip of an M20 10.9 bolt: the preload formulas, slip at both limit states alone and
// with tension, k_s by hole kind, a given preload at both limit states, and the errors.
#include <gtest/gtest.h>

#include "bolt_connection_test_util.h"
#include "boltchk_preload.h"

namespace BRACKET_TEST_FILE_ID {

using namespace bolt_test;

namespace {

// M20 10.9 (A_s 245, f_ub 1000), slip-resistant, n = 1, class A (µ 0.5), normal hole.
Bolted_Connection_Record slip_bolt()
{
    Bolted_Connection_Record r = connection(6, 6);
    r.fastener.slip_resistant = 1;
    r.fastener.preloaded = 1;
    return r;
}

TEST(BoltSlip, PreloadFormulas)
{
    EXPECT_NEAR(BoltChk_Preload(1000, 245, 0, nullptr, 0), 171500, 1e-6);
    const std::string text = list_of([](FILE *l) { EXPECT_NEAR(BoltChk_Preload(1000, 245, 1.1, l, 2), 155909.09, 0.01); });
    EXPECT_NE(text.find(cp("F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / └╬\\M7╬r = 155.9 kN,  f╬\\ub╬r = 1000.0 N/mm²")),
              std::string::npos)
        << text;
    EXPECT_NEAR(BoltChk_Preload_Text_Yb(900, 245, nullptr, 0), 154350, 1e-6);
    EXPECT_NEAR(BoltChk_Preload_Half_Yb(900, 245, nullptr, 0), 77175, 1e-6);
}

TEST(BoltSlip, ResistancesAtBothLimitStates)
{
    struct Row {
        const char *what;
        int slip_class, hole_kind;
        double F_t_Ed, F_t_Ed_ser;  // kN
        bool uls;
        double expected;            // kN
    };
    const Row rows[] = {
        // 0.5·171.5/1.25
        {"C, class A", 0, 0, 0, 0, true, 68.6},
        // 0.5·(171.5 - 0.8·50)/1.25
        {"C, class A, tension 50", 0, 0, 50, 0, true, 52.6},
        // 0.4·171.5/1.1
        {"B, class B", 1, 0, 0, 0, false, 62.364},
        // 0.4·(171.5 - 0.8·30)/1.1: the serviceability tension counts at SLS
        {"B, class B, tension 30 at SLS", 1, 0, 50, 30, false, 53.636},
        // k_s by hole kind: 0.76 short slot in, 0.7 long slot across the force
        {"C, short slot in the force", 0, 3, 0, 0, true, 68.6 * 0.76},
        {"C, long slot across", 0, 4, 0, 0, true, 68.6 * 0.7},
        {"C, oversize", 0, 1, 0, 0, true, 68.6 * 0.85},
        {"C, long slot in the force", 0, 5, 0, 0, true, 68.6 * 0.63},
        {"C, class D", 3, 0, 0, 0, true, 68.6 * 0.4},
        // the fifth class is C with µ 0.35; a class beyond it counts as D, below 0 as A
        {"C, class C with 0.35", 4, 0, 0, 0, true, 68.6 * 0.7},
        {"C, class 5", 5, 0, 0, 0, true, 68.6 * 0.4},
        {"C, class -1", -1, 0, 0, 0, true, 68.6},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Bolted_Connection_Record r = slip_bolt();
        r.slip_class = row.slip_class;
        r.fastener.hole_kind = row.hole_kind;
        r.F_t_Ed = row.F_t_Ed * 1e3;
        r.F_t_Ed_ser = row.F_t_Ed_ser * 1e3;
        const int rc = row.uls ? BoltChk_Slip_Resistance_Uls(&r, nullptr, 0) : BoltChk_Slip_Resistance_Sls(&r, nullptr, 0);
        EXPECT_EQ(rc, 0);
        EXPECT_NEAR((row.uls ? r.F_s_Rd : r.F_s_Rd_ser) * 0.001, row.expected, 0.001);
        EXPECT_NEAR(r.F_p_C, 171500, 1e-6);
    }
}

TEST(BoltSlip, AGivenPreloadBelowTheStandardValueCountsAtBothLimitStates)
{
    struct Row {
        double given;     // kN
        double used;      // kN
    };
    for (const Row row : {Row{150, 150}, Row{180, 171.5}, Row{0, 171.5}}) {
        SCOPED_TRACE(row.given);
        Bolted_Connection_Record r = slip_bolt();
        r.fastener.Fp_C = row.given * 1e3;
        r.slip_class = 1;
        EXPECT_EQ(BoltChk_Slip_Resistance_Uls(&r, nullptr, 0), 0);
        EXPECT_NEAR(r.F_p_C * 0.001, row.used, 1e-9);
        EXPECT_NEAR(r.F_s_Rd * 0.001, 0.4 * row.used / 1.25, 1e-9);
        r.F_p_C = 0;
        EXPECT_EQ(BoltChk_Slip_Resistance_Sls(&r, nullptr, 0), 0);
        EXPECT_NEAR(r.F_p_C * 0.001, row.used, 1e-9);
        // 150 kN given: 0.4·150/1.1 = 54.5 kN
        EXPECT_NEAR(r.F_s_Rd_ser * 0.001, 0.4 * row.used / 1.1, 1e-9);
    }
    Bolted_Connection_Record r = slip_bolt();
    r.fastener.Fp_C = 150e3;
    const std::string text = list_of([&](FILE *l) { BoltChk_Slip_Resistance_Sls(&r, l, 1); });
    EXPECT_NE(text.find(cp("Vorspannkraft F╬\\p,C╬r = 150.0 kN\n")), std::string::npos) << text;
}

TEST(BoltSlip, ErrorsAndTheDetailedForm)
{
    // not slip-resistant: an error with the red line
    Bolted_Connection_Record plain = connection(6, 6);
    const std::string red = list_of([&](FILE *l) { EXPECT_EQ(BoltChk_Slip_Resistance_Uls(&plain, l, 2), 1); });
    EXPECT_NE(red.find("Schraube nicht gleitfest (kontrolliert voll) vorgespannt"), std::string::npos) << red;
    // rivets are not checked
    Bolted_Connection_Record rivet = connection(6, 5, BOLT_KIND_RIVET, 21);
    EXPECT_EQ(BoltChk_Slip_Resistance_Sls(&rivet, nullptr, 0), 0);
    EXPECT_EQ(rivet.F_p_C, 0);

    // serviceability tension above F_p,C/0.8 makes the resistance negative
    Bolted_Connection_Record pulled = slip_bolt();
    pulled.F_t_Ed_ser = 171.5e3 / 0.8 + 1e3;
    EXPECT_EQ(BoltChk_Slip_Resistance_Sls(&pulled, nullptr, 0), 1);
    EXPECT_LT(pulled.F_s_Rd_ser, 0);

    // detailed form at the ultimate limit state: hole text with its slot letter, k_s, n, formula
    Bolted_Connection_Record r = slip_bolt();
    r.fastener.hole_kind = 3;
    r.shear_planes = 2;
    const std::string text = list_of([&](FILE *l) { BoltChk_Slip_Resistance_Uls(&r, l, 2); });
    // each line of a paragraph begins with a blank in the list
    const std::string expected = cp("Bemessungswert des Gleitwiderstands:\n"
                                    " kurzes Langloch p zur Kraftrichtung  ê  Beiwert k╬\\s╬r = 0.76\n"
                                    " Anzahl Reibflächen n = 2\n"
                                    " Vorspannkraft F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN,  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 245.0 mm²\n"
                                    " Gleitwiderstand im GZT:  F╬\\s,Rd╬r = (k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬rF╬\\p,C╬r) / └╬\\M3╬r = 104.27 kN\n");
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    const std::string sls = list_of([&](FILE *l) { BoltChk_Slip_Resistance_Sls(&r, l, 2); });
    EXPECT_NE(sls.find(cp("kurzes Langloch, Längsachse parallel zur Kraftrichtung  ê  Beiwert k╬\\s╬r = 0.76\n")),
              std::string::npos)
        << sls;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
