// The bolted connection check: flags, U_max and the summary over a table of connections (with and
// without a list), the 2 mm clearance rule, the bearing of the injection resin, the net section of
// category C, level 0 without loads, and golden list fragments of a bolted and a pin connection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "bolt_connection_test_util.h"
#include "olist_listing.h"
#include "olist_test_util.h"
#include "rec_version.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

using namespace bolt_test;

namespace {

// M20 of the class index (5 = 8.8, 6 = 10.9) with its thread in the shear plane, 10 mm S235 plates,
// e1 50, p1 70, e2 40, p2 80, category A, loads given and the summary on. Without a tension force.
Bolted_Connection_Record bolted(int cls = 5)
{
    // The first argument picks the bolt size: 6 is the M20, 5 in the tapped hole row is the M16,
    // and 4 is what matching_size returns for an M12. The second is the strength class.
    Bolted_Connection_Record r = connection(6, cls);
    // Without further arguments this gives the distances named above. Tests that need others pass
    // them in the order e1, p1, e2, p2.
    set_distances(r);
    r.options |= BOLTCONN_THREAD_IN_PLANE;
    // Category 0 leaves out the tension check. A row that wants one sets BOLTCONN_CAT_D or
    // BOLTCONN_CAT_E itself, together with F_t_Ed.
    r.tension_category = 0;
    r.loads_present = 1;
    r.summary = 1;
    return r;
}

// A preloaded, slip-resistant M20 10.9 (HV set) for categories B, C and E.
Bolted_Connection_Record preloaded()
{
    Bolted_Connection_Record r = connection(6, 6);
    r.fastener.large_wrench = 1;
    r.fastener.slip_resistant = 1;
    // The validity check has to follow the two settings above, because it works on the fastener as
    // it stands. The level 0 test asserts that a record from here has fastener.preloaded at 1,
    // although this function never assigns that flag itself.
    Bolt_Check_Validity(&r.fastener, nullptr, 0);
    set_distances(r);
    r.options |= BOLTCONN_THREAD_IN_PLANE;
    r.loads_present = 1;
    r.summary = 1;
    return r;
}

// The worked pin with the summary on.
Bolted_Connection_Record pin()
{
    // The loads and sizes of the helper stay as they are. The excerpts further down show them:
    // F_Ed 100 kN, F_Ed,ser 70 kN, d 30 mm in a 31 mm hole, and eye bars of 20 and 10 mm.
    Bolted_Connection_Record r = worked_pin();
    r.summary = 1;
    return r;
}

// What a test compares after one check: the return value, the two results that the check stores in
// the record, and the list as text. Resistances are not kept here; checked() gives access to
// those.
struct Outcome {
    int result;
    int flags;
    double U_max;
    std::string list;
};

// The record is taken by value, so the check works on a copy and the caller can run the same input
// again at another level or without a list. Whatever the check writes into the record, apart from
// the flags and U_max, is lost on return.
Outcome run(Bolted_Connection_Record r, int level, bool with_list = true)
{
    // The result and the list are filled in by the branches below. Without a list the text stays
    // empty, so has() is only meaningful on an outcome made with one.
    Outcome o{0, 0, 0, ""};
    if (with_list)
        o.list = list_of([&](FILE *f) { o.result = BoltChk_Check_Connection(&r, f, level); });
    else
        o.result = BoltChk_Check_Connection(&r, nullptr, level);
    // Flags and U_max are outputs in the record, so they can be read only after the check has run
    // in one of the two branches.
    o.flags = r.result_flags;
    o.U_max = r.U_max;
    return o;
}

// Counterpart of run() for tests that look at computed fields such as F_b_Rd_resin, N_net_Rd or
// fastener.preloaded. It returns the changed copy; the record of the caller keeps its input
// values.
Bolted_Connection_Record checked(Bolted_Connection_Record r, int level = 1)
{
    BoltChk_Check_Connection(&r, nullptr, level);
    return r;
}

// The literals in this source are UTF-8 while the list is in the code page of the list format, so
// the literal is converted with cp() before the search. A plain find() would miss any line with an
// umlaut or a markup character.
bool has(const std::string &text, const char *utf8) { return text.find(cp(utf8)) != std::string::npos; }

// The summary prints this line in place of a number when U_max is -1.
const char *const kNotDeterminable = "Maximale Ausnutzung nicht ermittelbar\n";

} // namespace

// Each row changes the standard M20 and states the full outcome. The rows cover passing checks,
// broken rules, errors and resistances of zero, because these differ in how they act on the flags
// and on U_max.
TEST(BoltConnectionCheck, FlagsAndSummary)
{
    // The function in set gets the finished fixture and may replace it completely. Result and
    // flags are compared exactly, U_max within a tolerance, and each entry of lines has to occur
    // somewhere in the list, in no particular order.
    struct Row {
        const char *what;
        std::function<void(Bolted_Connection_Record &)> set;
        int result, flags;
        double U_max;  // -1: not determinable
        std::vector<const char *> lines;
    };
    // In these rows bit 0x1 goes with every result of 1. Further bits give the reason: 0x20000 for
    // too little thread engagement, 0x80000 for a resistance of zero that leaves the load
    // unproven.
    const Row rows[] = {
        // F_v,Ed 100 kN in two shear planes: shear 50/94.08, plate 1 100/109.09, plate 2 50/109.09.
        {"two shear planes",
         [](Bolted_Connection_Record &r) {
             // Two planes halve the force for the bolt and for plate 2, while plate 1 takes all of
             // it. So plate 1 governs with 0.917 although shear alone is only at 0.531.
             r.shear_planes = 2;
             r.F_v_Ed = 100000;
         },
         0, 0, 100 / 109.0909,
         {"╬_Abscheren╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)\n", "F╬\\v,Ed╬r/2 = 50.0 kN  <  F╬\\v,Rd╬r = 94.08 kN  ê  U = 0.531",
          "F╬\\v,Ed╬r = 100.0 kN  <  F╬\\b,Rd╬r = 109.09 kN  ê  U = 0.917",
          "╬_Lochleibung von Blech 2 und Schraube╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)\n",
          "F╬\\v,Ed╬r/2 = 50.0 kN  <  F╬\\b,Rd╬r = 109.09 kN  ê  U = 0.458", "Maximale Ausnutzung U╬\\max╬r = 0.917",
          "Nachweis erbracht"}},
        // 1.0005 of the shear resistance counts as exactly 1 and passes.
        {"U just above 1",
         [](Bolted_Connection_Record &r) {
             // With bearing switched off, shear alone decides. F_v,Rd is 0.6·800·245/1.25 = 94080
             // N, so the load is 94127 N and the raw ratio 1.0005. The printed 1.000 and the
             // passing verdict show the rounding at the limit.
             r.check_bearing = 0;
             r.F_v_Ed = 1.0005 * 94080;
         },
         0, 0, 1.0, {"U = 1.000  ¾  1  ", "U╬\\max╬r = 1.000  ¾  1", "Nachweis erbracht"}},
        // M20 10.9 under 50 kN shear and 70 kN tension: 50/98.00 + 70/(1.4·176.40) = 0.794.
        {"shear with tension",
         [](Bolted_Connection_Record &r) {
             // Category D brings in tension, punching and the combination with shear. The
             // combination governs: 0.510 + 0.283 = 0.794, more than shear (0.510) or tension
             // (0.397) alone.
             r.tension_category = BOLTCONN_CAT_D;
             r.F_v_Ed = 50000;
             r.F_t_Ed = 70000;
         },
         0, 0, 50 / 98.0 + 70 / (1.4 * 176.4),
         {"╬_Zugversagen\n", "F╬\\t,Ed╬r = 70.0 kN  <  F╬\\t,Rd╬r = 176.40 kN  ê  U = 0.397", "╬_Durchstanzen\n", "Durchstanztragfähigkeit einer Schraube",
          "F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) = 0.794  <  1"}},
        // A spacing below its minimum stops the checks.
        {"rule failure", [](Bolted_Connection_Record &r) { r.e1 = r.e1_2 = 20; }, 1, 0x1, -1,
         {kNotDeterminable, "Tragfähigkeit nicht gewährleistet"}},
        // Category B with the tension at SLS above F_p,C/0.8: F_s,Rd,ser < 0 is an error; the tension
        // check after it still prints its utilisation but U_max stays -1.
        {"error then a utilisation",
         [](Bolted_Connection_Record &r) {
             // This replaces the bolted() record as a whole, since categories B and E need the
             // preloaded fastener. Every setting of this row therefore has to come after it.
             r = preloaded();
             r.shear_category = BOLTCONN_CAT_B;
             r.tension_category = BOLTCONN_CAT_E;
             r.F_v_Ed = r.F_v_Ed_ser = 20000;
             r.F_t_Ed = 100000;
             // F_p,C is 171.5 kN, and 0.8·250 = 200 kN is taken off it, which leaves -28.5 kN for
             // the slip resistance. The limit would be 171.5/0.8 = 214.4 kN.
             r.F_t_Ed_ser = 250000;
         },
         1, 0x3, -1, {"Fehler╬r: F╬\\v,Ed,ser╬r < 0", "F╬\\t,Ed╬r = 100.0 kN  <  F╬\\t,Rd╬r", kNotDeterminable}},
        // M16 8.8 in a tapped hole of f_u 360 needs 25.07 mm: 25.0 fails while all utilisations pass.
        {"tapped hole",
         [](Bolted_Connection_Record &r) {
             // Starts again from an M16 8.8, so distances, loads, summary and the tension category
             // have to be set once more; nothing of bolted() is left.
             r = connection(5, 5);
             set_distances(r);
             set_plate(r.plate2, 30);
             r.fastener.threaded_hole = 1;
             // Required are 16·600/360·(0.3 + 0.4·800/500) = 25.07 mm, so 25.0 is just too short.
             // The depth check has no utilisation: U_max stays at the 0.332 of shear and only the
             // flags and the verdict report the failure.
             r.fastener.le = 25.0;
             r.loads_present = r.summary = 1;
             r.tension_category = 0;
             r.F_v_Ed = 20000;
         },
         1, 0x20001, 20 / 60.288,
         {"Maximale Ausnutzung U╬\\max╬r = 0.332  <  1  ", "Voraussetzungen nicht erfüllt (Einschraubtiefe)",
          "Tragfähigkeit nicht gewährleistet"}},
        // Oversize holes leave the shear of the bolt to a separate check: not proven here.
        {"oversize hole",
         [](Bolted_Connection_Record &r) {
             // This row and the slot row below print the same line with F_v,Rd = 0 but end
             // differently. Here the shear force remains unproven, which gives U_max -1 and result
             // 1; with the slot nothing is left to prove and the result is 0.
             r.fastener.hole_kind = 1;
             r.fastener.oversize = 8;  // above the oversize clearance of the table (4 mm)
             r.F_v_Ed = 20000;
         },
         1, 0x80001, -1,
         {"F╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt", kNotDeterminable, "Tragfähigkeit nicht gewährleistet"}},
        // A long slot in the force direction needs no shear or bearing check of the bolt.
        {"slot in the force direction",
         [](Bolted_Connection_Record &r) {
             // U_max is 0 and not -1 in this row: no check has produced a utilisation, yet none is
             // missing either, so the summary reports success.
             r.fastener.hole_kind = 5;
             r.fastener.oversize = 10;
             r.F_v_Ed = 20000;
         },
         0, 0, 0, {"F╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt", "Nachweis erbracht"}},
        // An injection bolt whose oversize clearance is 11 mm above the nominal one: k_s = -0.1 -> 0.
        {"resin without resistance",
         [](Bolted_Connection_Record &r) {
             r = connection(6, 5, BOLT_KIND_INJECTION);
             // p1, e2 and p2 are wider than in bolted() because the hole is much larger here. A
             // distance below its minimum would stop the checks before the resin bearing is
             // reached.
             set_distances(r, 50, 80, 45, 90);
             r.fastener.fb_resin = 130;
             r.fastener.hole_kind = 1;
             Bolt_Check_Validity(&r.fastener, nullptr, 0);
             // Set after Bolt_Check_Validity, so that the clearance given here is the one the
             // connection check sees. It is built on dd to keep the difference at exactly 11 mm: 1
             // - 0.1·11 = -0.1.
             r.fastener.oversize = r.fastener.dd + 11;
             // Without the shear check the zero resin resistance is what decides the outcome, not
             // the shear of a bolt in an oversize hole as in the row above.
             r.check_shear = 0;
             r.tension_category = 0;
             r.loads_present = r.summary = 1;
             r.F_v_Ed = 20000;
         },
         1, 0x80001, -1, {"F╬\\b,Rd,resin╬r = 0  ê  Nachweis wird nicht geführt", kNotDeterminable}},
        {"no safety factors", [](Bolted_Connection_Record &r) { r.safety = nullptr; }, 1, 0x1, -1,
         {kNotDeterminable}},
    };
    // The check is run once with a list for the expected values and then four times without one,
    // to show that printing has no influence on the results.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The name of the row selects the strength class: only "shear with tension" gets a 10.9
        // bolt. If that text is changed here or in the table alone, the row runs with 8.8 and
        // F_v,Rd drops from 98.00 to 94.08 kN.
        Bolted_Connection_Record r = bolted(row.what == std::string("shear with tension") ? 6 : 5);
        row.set(r);
        const Outcome o = run(r, 2);
        EXPECT_EQ(o.result, row.result) << o.list;
        EXPECT_EQ(o.flags, row.flags);
        // The expected values are built from rounded resistances such as 109.0909, hence the
        // tolerance. It is far too narrow to confuse the -1 of an undetermined result with 0.
        EXPECT_NEAR(o.U_max, row.U_max, 0.0005);
        // The whole list is printed with a missing line, because the cause is often an earlier
        // line, such as a check that was skipped.
        for (const char *line : row.lines) EXPECT_TRUE(has(o.list, line)) << line << "\n" << o.list;
        // The same run without a list and at the other levels gives the same outcome.
        for (int level : {-1, 0, 1, 2}) {
            // The level should affect the text only. U_max is compared exactly here, since the
            // same arithmetic on the same input has to give the same number; a tolerance would
            // hide a calculation that depends on printing.
            const Outcome q = run(r, level, false);
            EXPECT_EQ(q.result, o.result);
            EXPECT_EQ(q.flags, o.flags);
            EXPECT_EQ(q.U_max, o.U_max);
        }
    }
}

// Covers a rule that compares two resistances with each other and not a load with a resistance. It
// therefore fails or passes independently of F_v_Ed.
TEST(BoltConnectionCheck, ClearanceRuleForM12)
{
    // A non-standard M12 8.8 (A_s 84.3 mm², clearance 2 mm, d0 14): F_v,Rd = 0.85·0.6·800·84.3/1.25
    // = 27.52 kN. Bearing with e1 30, p1 40, e2 20, p2 40: α_b = 40/42 - 1/4 = 0.702, k1 = 2.3,
    // F_b,Rd = 2.3·0.702·360·12·t/1.25 = 55.83 kN for t 10 and 22.33 kN for t 4. A 2 mm clearance
    // hole is allowed only where bearing governs.
    struct Row {
        // Only the plate thicknesses vary. Bearing grows in proportion to t (55.83·4/10 = 22.33
        // kN) while shear stays at 27.52 kN, so the thickness alone moves a row from one side of
        // the rule to the other.
        const char *what;
        double t1, t2;
        int bits;
        const char *line;
    };
    const Row rows[] = {
        {"bearing above shear", 10, 10, 0x3, "F╬\\b,Rd╬r = 55.83 kN > 27.52 kN = F╬\\v,Rd╬r  "},
        {"bearing below shear", 4, 4, 0, "F╬\\b,Rd╬r = 22.33 kN ¾ 27.52 kN = F╬\\v,Rd╬r  "},
        {"the weaker plate 2 counts", 10, 4, 0, "F╬\\b,Rd╬r = 22.33 kN ¾ 27.52 kN = F╬\\v,Rd╬r  "},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Bolted_Connection_Record r = bolted();
        Fastener_Record &f = r.fastener;
        // With own dimensions the fastener uses the values below and not those of the M20 it was
        // made from, so all four have to be given: diameter, clearance, stress area and shank
        // area.
        f.own_dimensions = 1;
        f.d = 12;
        f.dd = 2;
        f.A_s = 84.3;
        // Shank area π·6² = 113.1 mm² of the 12 mm bolt.
        f.A_shank = kPi * 36;
        Bolt_Check_Validity(&f, nullptr, 0);
        // The bolt has to be recognised as an M12 (index 4) although its size was entered by hand.
        // The test stops here otherwise, because the rows below would then not be about the M12
        // rule.
        ASSERT_EQ(f.matching_size, 4);
        set_plate(r.plate1, row.t1);
        set_plate(r.plate2, row.t2);
        // Distances to suit the 14 mm hole. They enter the bearing resistance through α_b and k1,
        // so the expected kN values in the table hold only for this set.
        set_distances(r, 30, 40, 20, 40);
        // Small enough to pass every utilisation: 10/27.52 = 0.363 in shear and 10/22.33 = 0.448
        // in the weakest bearing. A result of 1 can then come only from the clearance rule.
        r.F_v_Ed = 10000;
        const Outcome o = run(r, 1);
        // Only the two lowest bits are compared, both set when the rule is broken and both clear
        // when it is kept.
        EXPECT_EQ(o.flags & 0x3, row.bits) << o.list;
        EXPECT_EQ(o.result, row.bits ? 1 : 0);
        EXPECT_TRUE(has(o.list, "╬_M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm\n")) << o.list;
        EXPECT_TRUE(has(o.list, row.line)) << o.list;
        // The rule has to be evaluated without a list too, not just while its lines are being
        // written.
        EXPECT_EQ(run(r, 1, false).flags, o.flags);
    }
}

// The expected resistance is worked out again from hand-set factors, so that the choice of β,
// t_b,resin and k_t is tested and not only the final multiplication.
TEST(BoltConnectionCheck, ResinBearingOfInjectionBolts)
{
    // F_b,Rd,resin = k_t·f_b,resin·β·k_s·d·t_b,resin/γ_M4 with f_b,resin 130, d 20, γ_M4 1.25, normal holes.
    struct Row {
        const char *what;
        double t1, t2;
        int category;
        // β falls from 4/3 at t1/t2 = 1 to 1.0 at 2, with 5/3 - 1.5/3 = 1.167 between them. t_b is
        // the effective thickness and k_t is 1.2 at the ultimate limit state or 1.0 at
        // serviceability.
        double beta, t_b, k_t;
    };
    const Row rows[] = {
        {"t1/t2 = 1", 10, 10, BOLTCONN_CAT_A, 4.0 / 3.0, 10, 1.2},
        {"t1/t2 = 1.5", 15, 10, BOLTCONN_CAT_A, 5.0 / 3.0 - 0.5, 15, 1.2},
        {"t1/t2 = 2", 20, 10, BOLTCONN_CAT_A, 1.0, 20, 1.2},
        {"t1/t2 = 2, t_b limited by 1.5 d", 40, 20, BOLTCONN_CAT_A, 1.0, 30, 1.2},
        {"category B", 10, 10, BOLTCONN_CAT_B, 4.0 / 3.0, 10, 1.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Category B is slip-resistant and needs the preloaded fastener; the other rows use the
        // plain bolt. The resin formula contains neither preload nor strength class, so the
        // expected value is calculated the same way for both.
        Bolted_Connection_Record r = row.category == BOLTCONN_CAT_B ? preloaded() : bolted();
        r.fastener.kind = BOLT_KIND_INJECTION;
        r.fastener.fb_resin = 130;
        r.shear_category = row.category;
        r.tension_category = 0;
        set_plate(r.plate1, row.t1);
        set_plate(r.plate2, row.t2);
        // The serviceability force is given as well because category B is checked with it;
        // category A uses F_v_Ed.
        r.F_v_Ed = r.F_v_Ed_ser = 10000;
        const Outcome o = run(r, 2);
        // A second run on the same input, needed because Outcome does not carry the resistance
        // itself.
        const Bolted_Connection_Record c = checked(r, 2);
        // k_s is left out because it is 1.0 for normal holes, and 20 is d. First row:
        // 1.2·130·(4/3)·20·10/1.25 = 33280 N. In the fourth row t_b is capped at 1.5·20 = 30 mm
        // although plate 1 has 40 mm, which gives 74880 N.
        const double F = row.k_t * 130 * row.beta * 20 * row.t_b / 1.25;
        EXPECT_NEAR(c.F_b_Rd_resin, F, 1e-6) << o.list;
        EXPECT_TRUE(has(o.list, "╬_Lochleibung des Injektionsharzes\n"));
        // The list names the limit state that k_t belongs to: GZG with 1.0 for category B, GZT
        // with 1.2 for category A.
        EXPECT_TRUE(has(o.list, row.category == BOLTCONN_CAT_B ? "(GZG)" : "(GZT)"));
        EXPECT_TRUE(has(o.list, "normales Lochspiel  ê  Beiwert k╬\\s╬r = 1.0\n")) << o.list;
        EXPECT_EQ(o.result, 0);
    }

    // Oversize clearance 11 mm above the nominal one: k_s = 1 - 0.1·11 = -0.1, set to 0.
    Bolted_Connection_Record r = bolted();
    r.fastener.kind = BOLT_KIND_INJECTION;
    r.fastener.fb_resin = 130;
    r.fastener.hole_kind = 1;
    Bolt_Check_Validity(&r.fastener, nullptr, 0);
    // Comes after the validity check for the same reason as in the table of the first test; dd is
    // then final and the excess is exactly 11 mm.
    r.fastener.oversize = r.fastener.dd + 11;
    set_distances(r, 50, 80, 45, 90);
    // The point of this case: with loads the same resin gives flags 0x80001 and U_max -1. Without
    // loads a resistance of zero is only a computed value.
    r.loads_present = 0;
    const Outcome o = run(r, 2);
    // The list shows the negative raw value before it is set to 0, so a reader can see why the
    // resistance vanishes.
    EXPECT_TRUE(has(o.list, "übergroßes Loch  ê  Beiwert k╬\\s╬r = 1-0.1╬/.╬r(úd╬\\groß╬r-úd) = -0.100 < 0  ê  ks = 0\n"))
        << o.list;
    EXPECT_EQ(checked(r).F_b_Rd_resin, 0.0);
    EXPECT_EQ(o.result, 0);  // without loads nothing is left unverified
}

// Category C adds a check of the plate's net section, which takes the force of the whole bolt
// group, while slip and bearing take the force of one bolt.
TEST(BoltConnectionCheck, NetSectionOfCategoryC)
{
    // N_net,Rd = A_net·f_y/γ_M0 = 1000·235/1.0 = 235 kN against ΣF_v,Ed = 200 kN; slip 68.6 kN.
    Bolted_Connection_Record r = preloaded();
    r.shear_category = BOLTCONN_CAT_C;
    r.tension_category = 0;
    r.A_net = 1000;
    // Per bolt the load stays well within the resistances: 50/68.6 = 0.729 for slip. The sum of
    // 200 kN against 235 kN gives 0.851, so the net section has to be what sets U_max.
    r.F_v_Ed = 50000;
    r.F_v_Ed_sum = 200000;
    const Outcome o = run(r, 2);
    const Bolted_Connection_Record c = checked(r);
    EXPECT_NEAR(c.N_net_Rd, 235000, 1e-6);
    // With one friction face and k_s = 1 this is the preload of 171.5 kN times 0.4, the friction
    // coefficient divided by γ_M3.
    EXPECT_NEAR(c.F_s_Rd, 68600, 1e-6);
    EXPECT_EQ(c.F_v_Rd, 0.0);  // category C has no shear check
    EXPECT_TRUE(has(o.list, "▓F╬\\v,Ed╬r = 200.0 kN  <  N╬\\net,Rd╬r = 235.00 kN  ê  U = 0.851")) << o.list;
    EXPECT_TRUE(has(o.list, "╬HScherverbindung Kategorie C:  Gleitfeste Verbindung im GZT\n"));
    EXPECT_NEAR(o.U_max, 200 / 235.0, 0.0005);
    EXPECT_EQ(o.result, 0);
}

// Level 0 gives one short line per check. Without loads it has to stop at the resistances, even
// though the fixture asks for the summary.
TEST(BoltConnectionCheck, LevelZeroWithoutLoads)
{
    Bolted_Connection_Record r = bolted(6);
    r.tension_category = BOLTCONN_CAT_D;
    r.loads_present = 0;
    const Outcome o = run(r, 0);
    for (const char *line : {"Abscheren: F╬\\v,Rd╬r = 98.00 kN\n", "Lochleibung: F╬\\b,Rd╬r = 109.09 kN\n",
                             "F╬\\b,Rd╬r = 109.09 kN\n", "Zugversagen: F╬\\t,Rd╬r = 176.40 kN\n"})
        EXPECT_TRUE(has(o.list, line)) << line << "\n" << o.list;
    // No utilisation may appear, since there is no force to divide by a resistance. U_max then
    // stays at 0 and not -1: nothing was asked for, so nothing counts as undetermined.
    EXPECT_FALSE(has(o.list, "U ="));
    EXPECT_FALSE(has(o.list, "Maximale Ausnutzung"));
    EXPECT_EQ(o.U_max, 0.0);

    // Category D clears the preload flag of the fastener.
    Bolted_Connection_Record e = preloaded();
    e.tension_category = BOLTCONN_CAT_D;
    // Makes sure the flag is set beforehand; otherwise the 0 expected below would prove nothing. e
    // itself is not changed, as checked() works on a copy.
    ASSERT_EQ(e.fastener.preloaded, 1);
    EXPECT_EQ(checked(e).fastener.preloaded, 0);
}

// Compares complete lists with stored files, so any change of wording, number format, markup or
// order shows up here, including in lines that the other tests do not look for.
TEST(BoltConnectionCheck, GoldenListFragments)
{
    // What the components write at their level 1: an M20 10.9 in category A and D under 50 kN
    // shear and 70 kN tension, and the pin with the geometry of option A.
    Bolted_Connection_Record bolt = bolted(6);
    bolt.tension_category = BOLTCONN_CAT_D;
    bolt.F_v_Ed = 50000;
    bolt.F_t_Ed = 70000;
    Bolted_Connection_Record p = pin();
    // Switches on the geometry check of the eye bars, which takes e1 and e2 from the two lines
    // below.
    p.pin_geometry = 1;
    p.e1 = 50;
    p.e2 = 40;
    // Each record is stored next to the name of its file in the fixture directory. The pairs hold
    // copies, so later changes to bolt or p would have no effect.
    const std::pair<const char *, Bolted_Connection_Record> cases[] = {{"bolt_check_golden_category_a_tension.txt", bolt},
                                                                         {"bolt_check_golden_pin.txt", p}};
    for (const auto &c : cases) {
        OList_Reset_Paragraph_Format();  // the fragment starts from the default paragraph
        Rec_EC3_1_8_Hint_Pending = 0;     // and without a hint that an earlier check left pending
        const Outcome o = run(c.second, 1);
        EXPECT_EQ(o.result, 0);
        const std::string path = std::string(TEST_FIXTURES) + "/" + c.first;
        // When the variable is set, even to an empty text, the file is overwritten first and the
        // comparison below reads back what was just written. Such a run only renews the files, and
        // their differences have to be read by hand.
        if (std::getenv("BRACKET_UPDATE_GOLDEN")) olist_test::write_file(path, o.list);
        EXPECT_EQ(o.list, olist_test::read_file(path)) << c.first;
    }
}

// From level 2 the lines of each further check stand one step in under its title (the clearance
// rule and the resin bearing two steps), and what follows a check is back at the outer level.
TEST(BoltConnectionCheck, FurtherChecksAreIndentedUnderTheirTitles)
{
    // The setup is a plain function pointer, so its lambda cannot capture anything. The excerpt
    // runs from the line containing first to the line containing last, both included, so it also
    // shows the paragraph format that applies after the check.
    struct Case {
        const char *name;
        void (*setup)(Bolted_Connection_Record &);
        const char *first, *last, *excerpt;
    };
    // The blocks after #END_OF_TEXT are paragraph formats and the subject of this test. One with
    // "2 0.3 2 0" puts the following lines one step in, one with "2 0.6 2 0" two steps.
    const Case cases[] = {
        {"clearance of an M12",
         [](Bolted_Connection_Record &r) {
             // The M12 of the clearance test with 10 mm plates, where the rule is broken. The
             // summary still reports 10/27.52 = 0.363 as ok, because the rule has no utilisation
             // and acts on the flags alone.
             Fastener_Record &f = r.fastener;
             f.own_dimensions = 1;
             f.d = 12;
             f.dd = 2;
             f.A_s = 84.3;
             f.A_shank = kPi * 36;
             Bolt_Check_Validity(&f, nullptr, 0);
             set_distances(r, 30, 40, 20, 40);
             r.F_v_Ed = 10000;
         },
         "╬_M12-Schraube", "Maximale Ausnutzung",
         " ╬_M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.6 2 0\n0x2\n2 3\n-1\n"
         " F╬\\b,Rd╬r = 55.83 kN > 27.52 kN = F╬\\v,Rd╬r  ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HMaximale Ausnutzung U╬\\max╬r = 0.363  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
        {"resin bearing",
         [](Bolted_Connection_Record &r) {
             // Only the kind and the resin strength turn the standard bolt into an injection bolt.
             // The resin governs with 10/33.28 = 0.300, ahead of shear at 10/94.08.
             r.fastener.kind = BOLT_KIND_INJECTION;
             r.fastener.fb_resin = 130;
             r.F_v_Ed = 10000;
         },
         "Lochleibung des Injektionsharzes", "Maximale Ausnutzung",
         " ╬_Lochleibung des Injektionsharzes\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.6 2 0\n0x2\n2 3\n-1\n"
         " normales Lochspiel  ê  Beiwert k╬\\s╬r = 1.0\n"
         " Beiwerte für t╬\\1╬r/t╬\\2╬r = 1.00:  ╗ = 1.333,  t╬\\b,resin╬r = 10.0 mm\n"
         " Lochleibungstragfähigkeit:  F╬\\b,Rd,resin╬r = (k╬\\t╬r╬/.╬rk╬\\s╬r╬/.╬rd╬/.╬rt╬\\b,resin╬r╬/.╬r╗╬/.╬rf╬\\b,resin╬r) / └╬\\M4╬r = 33.28 kN\n"
         "   mit k╬\\t╬r = 1.2  (GZT)\n"
         " F╬\\v,Ed╬r = 10.0 kN  <  F╬\\b,Rd,resin╬r = 33.28 kN  ê  U = 0.300  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HMaximale Ausnutzung U╬\\max╬r = 0.300  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
        {"shear with tension",
         [](Bolted_Connection_Record &r) {
             // The same forces as in the first test but on an 8.8 bolt, so the sum is higher:
             // 50/94.08 + 70/(1.4·141.12) = 0.531 + 0.354 = 0.886.
             r.tension_category = BOLTCONN_CAT_D;
             r.F_v_Ed = 50000;
             r.F_t_Ed = 70000;
         },
         "Kombination von Abscheren und Zug", "Maximale Ausnutzung",
         " ╬HKombination von Abscheren und Zug\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x2\n2 3\n-1\n"
         " F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) = 0.886  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HMaximale Ausnutzung U╬\\max╬r = 0.886  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
        {"block tearing and angle",
         [](Bolted_Connection_Record &r) {
             r.F_v_Ed = 20000;
             r.check_block = 1;
             // The resistance is 0.5·420·360/1.25 + 1260·235/√3 = 60.48 + 170.95 = 231.43 kN,
             // which gives U = 80/231.43 = 0.346. This check uses its own force and not F_v_Ed.
             r.V_eff_Ed = 80000;
             r.A_nt = 420;
             r.A_nv = 1260;
             r.check_angle = 1;
             r.N_Ed = 60000;
             // Two bolts in the row select β2, which depends on p1 and the hole diameter. The list
             // rounds it to 0.48, but the resistance uses the full value: 117.95/(850·360/1250) =
             // 0.4818. Working back from the printed figure would give 117.50 kN.
             r.n_row = 2;
             r.A_net_L = 850;
         },
         "Blockversagen von Schraubengruppen", "Maximale Ausnutzung",
         " ╬HBlockversagen von Schraubengruppen\n"
         " ╬SSchubversagen in Kombination mit Zugversagen des Blechs\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x2\n2 3\n-1\n"
         " Bemessungswert für den Widerstand gegen Blockversagen:\n"
         " Schraubengruppe unter exzentrischer Belastung\n"
         " Zug-Schubwiderstand V╬\\eff,Rd╬r = (0.5╬/.╬rA╬\\nt╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r╬/.╬rf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = 231.43 kN\n"
         "   A╬\\nt╬r = 420.0 mm²,  A╬\\nv╬r = 1260.0 mm²,  f╬\\u╬r = 360.0 N/mm²\n"
         " V╬\\eff,Ed╬r = 80.0 kN  <  V╬\\eff,Rd╬r = 231.43 kN  ê  U = 0.346  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HEinseitig angeschlossene Winkel unter Zugbeanspruchung\n"
         " ╬Sund andere unsymmetrisch angschlossene Bauteile\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x2\n2 3\n-1\n"
         " Tragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n"
         " Anschluss mit 2 Schrauben:\n"
         " Abminderungsbeiwert ╗╬\\2╬r = 0.48 für p╬\\1╬r = 70.0 mm\n"
         " Tragfähigkeit N╬\\u,Rd╬r = (╗╬\\2╬r╬/.╬rA╬\\net,L╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 117.95 kN,  f╬\\u╬r = 360.0 N/mm²\n"
         " N╬\\Ed╬r = 60.0 kN  <  N╬\\u,Rd╬r = 117.95 kN  ê  U = 0.509  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HMaximale Ausnutzung U╬\\max╬r = 0.509  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
        {"tapped hole",
         [](Bolted_Connection_Record &r) {
             // Plate 2 gets 30 mm for the tapped hole. For the M20 the needed depth is
             // 20·600/360·0.94 = 31.33 mm, so 25.0 mm fails clearly, while U_max stays at 20/94.08
             // = 0.213 from shear.
             set_plate(r.plate2, 30);
             r.fastener.threaded_hole = 1;
             r.fastener.le = 25.0;
             r.F_v_Ed = 20000;
         },
         "Einschraubtiefe bei", "Maximale Ausnutzung",
         " ╬HEinschraubtiefe bei Bohrlöchern mit Gewinde\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x2\n2 3\n-1\n"
         " min úe = d╬/.╬r600/f╬\\u╬r╬/.╬r(0.3+0.4╬/.╬rf╬\\ub╬r/500) = 31.33 mm  >  úe = 25.0 mm  ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}╬r, d = 20.0 mm, f╬\\u╬r = 360.0 N/mm², f╬\\ub╬r = 800.0 N/mm²\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HMaximale Ausnutzung U╬\\max╬r = 0.213  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
    };
    // Every case starts from a fresh 8.8 fixture, so the settings of one cannot reach the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bolted_Connection_Record r = bolted();
        c.setup(r);
        // The paragraph format outlives a single check. Without the reset, the format blocks in
        // the excerpt could depend on the list written by the case or test before.
        OList_Reset_Paragraph_Format();
        const std::string list = run(r, 2).list;
        // Search texts and expectation are converted to the code page of the list. The complete
        // list is shown on failure, since a wrong indent usually begins before the excerpt.
        EXPECT_EQ(test_support::list_excerpt(list, cp(c.first), cp(c.last)), cp(c.excerpt)) << list;
    }
}

// From level 2 the lines of each section of a pin check stand one step in under its heading, and the
// next heading is back at the outer level.
TEST(BoltConnectionCheck, PinSectionsAreIndentedUnderTheirHeadings)
{
    Bolted_Connection_Record r = pin();
    // The tension force is there to bring out the section on tension. Its resistance is 0 for this
    // pin, so the check is not carried out and the summary cannot give a maximum, although shear,
    // bearing and bending all have utilisations.
    r.F_t_Ed = 20000;
    OList_Reset_Paragraph_Format();
    const std::string list = run(r, 2).list;
    struct Case {
        const char *first, *last, *excerpt;
    };
    // The search texts begin with the H of the heading markup, so that they meet the heading and
    // not the same word in running text. The last line of each excerpt is the next heading or the
    // summary, which shows the return to the outer level.
    const Case cases[] = {
        {"HAbscheren", "HLochleibung",
         " ╬HAbscheren\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Scherkraft:  F╬\\v,Ed╬r = F╬\\Ed╬r = 100.00 kN\n"
         " Querschnittsfläche des Bolzens:  A = ╔╬/.╬rd²/4 = 7.07 cm²\n"
         " Abschertragfähigkeit je Scherfuge:  F╬\\v,Rd╬r = (0.6╬/.╬rf╬\\up╬r╬/.╬rA) / └╬\\M2╬r = 122.15 kN,  f╬\\up╬r = 360.0 N/mm²\n"
         " F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 122.15 kN  ê  U = 0.409  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " ╬HLochleibung\n"},
        {"HBiegung", "HZug",
         " ╬HBiegung\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Biegemoment:  M╬\\Ed╬r = F╬\\Ed╬r ╬/.╬r (t╬\\1╬r+4╬/.╬rút+2╬/.╬rt╬\\2╬r)/8 = 0.60 kNm, t╬\\1╬r = 20.0 mm, t╬\\2╬r = 10.0 mm, út = 2.0 mm\n"
         " Widerstandsmoment des Bolzens:  W╬\\el╬r = ╔╬/.╬rd·/32 = 2.65 cm·\n"
         " Biegewiderstand:  M╬\\Rd╬r = (1.5╬/.╬rf╬\\yp╬r╬/.╬rW╬\\el╬r) / └╬\\M0╬r = 0.934 kNm,  f╬\\yp╬r = 235.0 N/mm²\n"
         " M╬\\Ed╬r = 0.60 kNm  <  M╬\\Rd╬r = 0.934 kNm  ê  U = 0.642  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         " Biegemoment:  M╬\\Ed,ser╬r = F╬\\Ed,ser╬r ╬/.╬r (t╬\\1╬r+4╬/.╬rút+2╬/.╬rt╬\\2╬r)/8 = 0.42 kNm, t╬\\1╬r = 20.0 mm, t╬\\2╬r = 10.0 mm, út = 2.0 mm\n"
         " Widerstandsmoment des Bolzens:  W╬\\el╬r = ╔╬/.╬rd·/32 = 2.65 cm·\n"
         " Biegewiderstand im GZG:  M╬\\Rd,ser╬r = (0.8╬/.╬rf╬\\yp╬r╬/.╬rW╬\\el╬r) / └╬\\M6,ser╬r = 0.498 kNm,  f╬\\yp╬r = 235.0 N/mm²\n"
         " M╬\\Ed,ser╬r = 0.42 kNm  <  M╬\\Rd,ser╬r = 0.498 kNm  ê  U = 0.843  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " ╬HZug\n"},
        {"HZug", "HKombination",
         " ╬HZug\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " F╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt ╬{C 1 165 75 165}╬H!!╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " ╬HKombination von Abscheren und Biegung\n"},
        {"HKombination von Abscheren und Biegung", "Maximale Ausnutzung",
         " ╬HKombination von Abscheren und Biegung\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " (F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)² = 0.580  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n"
         " ╬HMaximale Ausnutzung nicht ermittelbar\n"},
    };
    // All sections come from the one list made above, so they also have to fit together in a
    // single run. For the pin, bending gives 100·(20+8+20)/8 = 600 kNmm, and the combination
    // 0.409² + 0.642² = 0.580.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(test_support::list_excerpt(list, cp(c.first), cp(c.last)), cp(c.excerpt)) << list;
    }
}

// From level 2 the checks of a shear or tension category stand one step in under the category's
// heading and the lines of each check one step more under its title; the next heading is back at
// the outer level.
TEST(BoltConnectionCheck, CategoriesAndTheirChecksAreIndented)
{
    struct Case {
        const char *name;
        // Builds the complete record instead of changing a given one, because categories B, C and
        // E start from preloaded() and the others from bolted().
        Bolted_Connection_Record (*record)();
        const char *first, *last, *excerpt;
    };
    const Case cases[] = {
        {"category A and D",
         [] {
             Bolted_Connection_Record r = bolted(6);
             r.tension_category = BOLTCONN_CAT_D;
             // Bearing and punching are off, so each category heading has exactly one check
             // beneath it and the excerpt stays short. The combination that follows supplies the
             // closing heading.
             r.check_bearing = 0;
             r.check_punching = 0;
             r.F_v_Ed = 50000;
             r.F_t_Ed = 70000;
             return r;
         },
         "HScherverbindung Kategorie A", "HKombination",
         " ╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x2\n2 3\n-1\n"
         " ╬_Abscheren\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.6 2 0\n0x2\n2 3\n-1\n"
         " Gewinde in der Scherfuge: ║╬\\v╬r = 0.5 für FK 10.9,  A = 2.45 cm²\n"
         " Abschertragfähigkeit F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 98.00 kN\n"
         "   mit  ║╬\\v╬r = 0.50,  f╬\\ub╬r = 1000.0 N/mm²,  A = 245.0 mm²,  └╬\\M2╬r = 1.25\n"
         " F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 98.00 kN  ê  U = 0.510  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HZugverbindung Kategorie D:  Nicht vorgespannt\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x2\n2 3\n-1\n"
         " ╬_Zugversagen\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.6 2 0\n0x2\n2 3\n-1\n"
         " Zugtragfähigkeit einer Schraube:  F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / └╬\\M2╬r = 176.40 kN\n"
         "   mit  k╬\\2╬r = 0.90,  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 245.0 mm²,  └╬\\M2╬r = 1.25\n"
         " F╬\\t,Ed╬r = 70.0 kN  <  F╬\\t,Rd╬r = 176.40 kN  ê  U = 0.397  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HKombination von Abscheren und Zug\n"},
        {"bearing of plate 2",
         [] {
             Bolted_Connection_Record r = bolted();
             // Without shear the bearing alone sets the maximum. The edge bolt decides α with
             // 50/(3·22) = 0.76, and k_m is capped from 3.39 to 2.5, so F_b,Rd = 109.09 kN and U =
             // 20/109.09 = 0.183.
             r.check_shear = 0;
             r.F_v_Ed = 20000;
             return r;
         },
         "Lochleibung von Blech 2", "Maximale Ausnutzung",
         " ╬_Lochleibung von Blech 2 und Schraube╬r\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.6 2 0\n0x2\n2 3\n-1\n"
         " in Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3╬/.╬rd╬\\0╬r)-1/4 = 0.81  (innen liegende Schraube)\n"
         " in Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.76  (am Rand liegende Schraube)\n"
         "   ê  ║╬\\b╬r = 0.76  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 2.22  oder  1.0)\n"
         " quer zur Kraftrichtung wirkend:  k╬\\m,i╬r = 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7 = 3.39  (innen liegende Schraube)\n"
         " quer zur Kraftrichtung wirkend:  k╬\\m,a╬r = min(2.8╬/.╬re╬\\2╬r/d╬\\0╬r-1.7, 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7) = 3.39  (am Rand liegende Schraube)\n"
         "   ê  k╬\\m╬r = 2.50  (der kleinste Wert von  k╬\\m╬r  oder  2.5)\n"
         " Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r = 109.09 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n"
         " F╬\\v,Ed╬r = 20.0 kN  <  F╬\\b,Rd╬r = 109.09 kN  ê  U = 0.183  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HMaximale Ausnutzung U╬\\max╬r = 0.183  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
        {"category B",
         [] {
             Bolted_Connection_Record r = preloaded();
             r.shear_category = BOLTCONN_CAT_B;
             r.tension_category = 0;
             // Category B also has shear and bearing checks at the ultimate limit state. They are
             // off here so that only the slip check remains under the heading.
             r.check_shear = r.check_bearing = 0;
             // Slip in category B is checked with the serviceability force: 20/77.95 = 0.257.
             r.F_v_Ed = r.F_v_Ed_ser = 20000;
             return r;
         },
         "HScherverbindung Kategorie B", "Maximale Ausnutzung",
         " ╬HScherverbindung Kategorie B:  Gleitfeste Verbindung im GZG\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x2\n2 3\n-1\n"
         " ╬_Gleiten\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.6 2 0\n0x2\n2 3\n-1\n"
         " Bemessungswert des Gleitwiderstands im GZG:\n"
         " normales Lochspiel  ê  Beiwert k╬\\s╬r = 1.00\n"
         " Anzahl Reibflächen n = 1\n"
         " Vorspannkraft F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN,  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 245.0 mm²\n"
         " Gleitwiderstand im GZG:  F╬\\s,Rd,ser╬r = (k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬rF╬\\p,C╬r) / └╬\\M3,ser╬r = 77.95 kN\n"
         " F╬\\v,Ed,ser╬r = 20.0 kN  <  F╬\\s,Rd,ser╬r = 77.95 kN  ê  U = 0.257  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HMaximale Ausnutzung U╬\\max╬r = 0.257  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
        {"category C and E",
         [] {
             Bolted_Connection_Record r = preloaded();
             r.shear_category = BOLTCONN_CAT_C;
             r.tension_category = BOLTCONN_CAT_E;
             r.check_bearing = r.check_punching = 0;
             r.F_v_Ed = 20000;
             // The tension lowers the clamping force and with it the slip resistance: (171.5 -
             // 0.8·10)·0.5/1.25 = 65.40 kN. It is accounted for there, so no separate combination
             // of shear and tension follows in the excerpt.
             r.F_t_Ed = 10000;
             return r;
         },
         "HScherverbindung Kategorie C", "Maximale Ausnutzung",
         " ╬HScherverbindung Kategorie C:  Gleitfeste Verbindung im GZT\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x2\n2 3\n-1\n"
         " ╬_Gleiten\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.6 2 0\n0x2\n2 3\n-1\n"
         " Bemessungswert des Gleitwiderstands:\n"
         " normales Lochspiel  ê  Beiwert k╬\\s╬r = 1.00\n"
         " Anzahl Reibflächen n = 1\n"
         " Vorspannkraft F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN,  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 245.0 mm²,  Zugkraft F╬\\t,Ed╬r = 10.0 kN\n"
         " Gleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.): \n"
         "   F╬\\s,Rd╬r = (k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬r(F╬\\p,C╬r-0.8╬/.╬rF╬\\t,Ed╬r)) / └╬\\M3╬r = 65.40 kN\n"
         " F╬\\v,Ed╬r = 20.0 kN  <  F╬\\s,Rd╬r = 65.40 kN  ê  U = 0.306  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HZugverbindung Kategorie E:  Vorgespannt\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x2\n2 3\n-1\n"
         " ╬_Zugversagen\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.6 2 0\n0x2\n2 3\n-1\n"
         " Zugtragfähigkeit einer Schraube:  F╬\\t,Rd╬r = F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / └╬\\M7╬r = 155.9 kN,  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 245.0 mm²,  "
         "└╬\\M7╬r = 1.10\n"
         " F╬\\t,Ed╬r = 10.0 kN  <  F╬\\t,Rd╬r = 155.91 kN  ê  U = 0.064  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x2\n2 3\n-1\n"
         " ╬HMaximale Ausnutzung U╬\\max╬r = 0.306  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
    };
    // The record is built anew for each case, and the paragraph format is reset before the list is
    // written, as in the tests above.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OList_Reset_Paragraph_Format();
        const std::string list = run(c.record(), 2).list;
        EXPECT_EQ(test_support::list_excerpt(list, cp(c.first), cp(c.last)), cp(c.excerpt)) << list;
    }
}

// From level 2 the geometry and the bearing of a pin stand one step in under their headings and the
// lines of each eye bar one step more; the next heading is back at the outer level.
TEST(BoltConnectionCheck, PinGeometryAndBearingAreIndented)
{
    Bolted_Connection_Record r = pin();
    // Option A takes the plate thickness as given and derives the smallest edge distances from it.
    // For eye bar 1 a_min = 100000/(2·20·235) + 2/3·31 = 31.3 mm and c_min = 21.0 mm.
    r.pin_geometry = 1;
    // Chosen to satisfy both minimum values: a = 50 - 15.5 = 34.5 mm, and with e2 = 40 below c =
    // 40 - 15.5 = 24.5 mm.
    r.e1 = 50;
    r.e2 = 40;
    OList_Reset_Paragraph_Format();
    const std::string list = run(r, 2).list;
    struct Case {
        const char *first, *last, *excerpt;
    };
    // Eye bar 2 has half the force and half the thickness of eye bar 1, so both show the same
    // minimum distances and the same utilisations, up to 534.1/587.5 = 0.909 for the bearing
    // stress. A mix-up of the bars shows only in the printed forces, thicknesses and resistances.
    const Case cases[] = {
        {"Geometrische Anforderungen", "HAbscheren",
         " ╬HGeometrische Anforderungen\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " ╬_Augenstab 1\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " Möglichkeit A:  Vorgabe von t = t╬\\1╬r = 20.0 mm, d╬\\0╬r = 31.0 mm, F╬\\Ed╬r = 100.00 kN\n"
         " Minimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r╬/.╬r└╬\\M0╬r)/(2╬/.╬rt╬/.╬rf╬\\y╬r) + 2/3╬/.╬rd╬\\0╬r = 31.3 mm\n"
         " a = e╬\\1╬r-0.5╬/.╬rd╬\\0╬r = 34.5 mm  >  a╬\\min╬r = 31.3 mm  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         " Minimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r╬/.╬r└╬\\M0╬r)/(2╬/.╬rt╬/.╬rf╬\\y╬r) + d╬\\0╬r/3 = 21.0 mm\n"
         " c = e╬\\2╬r-0.5╬/.╬rd╬\\0╬r = 24.5 mm  >  c╬\\min╬r = 21.0 mm  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " ╬_Augenstab 2╬r\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " Möglichkeit A:  Vorgabe von t = t╬\\2╬r = 10.0 mm, d╬\\0╬r = 31.0 mm, F╬\\Ed╬r/2 = 50.0 kN\n"
         " Minimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r╬/.╬r└╬\\M0╬r)/(2╬/.╬rt╬/.╬rf╬\\y╬r) + 2/3╬/.╬rd╬\\0╬r = 31.3 mm\n"
         " a = e╬\\1╬r-0.5╬/.╬rd╬\\0╬r = 34.5 mm  >  a╬\\min╬r = 31.3 mm  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         " Minimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r╬/.╬r└╬\\M0╬r)/(2╬/.╬rt╬/.╬rf╬\\y╬r) + d╬\\0╬r/3 = 21.0 mm\n"
         " c = e╬\\2╬r-0.5╬/.╬rd╬\\0╬r = 24.5 mm  >  c╬\\min╬r = 21.0 mm  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " ╬HAbscheren\n"},
        {"HLochleibung", "HBiegung",
         " ╬HLochleibung\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " ╬_Augenstab 1 und Bolzen\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " Scherkraft:  F╬\\b,Ed╬r = F╬\\Ed╬r = 100.00 kN\n"
         " Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (1.5╬/.╬rf╬\\y,min╬r╬/.╬rd╬/.╬rt) / └╬\\M0╬r = 211.50 kN,  f╬\\y,min╬r = 235.0 N/mm²,  t = 20.0 mm\n"
         " F╬\\b,Ed╬r = 100.0 kN  <  F╬\\b,Rd╬r = 211.50 kN  ê  U = 0.473  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         " Scherkraft:  F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r = 70.00 kN\n"
         " Lochleibungstragfähigkeit im GZG:  F╬\\b,Rd,ser╬r = (0.6╬/.╬rf╬\\y,min╬r╬/.╬rd╬/.╬rt) / └╬\\M6,ser╬r = 84.60 kN,  f╬\\y,min╬r = 235.0 N/mm²,  t = 20.0 mm\n"
         " F╬\\b,Ed,ser╬r = 70.0 kN  <  F╬\\b,Rd,ser╬r = 84.60 kN  ê  U = 0.827  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         " Lochleibungsspannung:  ╠╬\\h,Ed╬r = 0.591╬/.╬r(E╬/.╬rF╬\\b,Ed,ser╬r╬/.╬r(d╬\\0╬r-d)/(d²╬/.╬rt))╬/1/2╬r = 534.1 N/mm²\n"
         " zul. Lochleibungsspannung:  f╬\\h,Rd╬r = (2.5╬/.╬rf╬\\y╬r) / └╬\\M6,ser╬r = 587.50 N/mm²,  f╬\\y╬r = 235.0 N/mm²\n"
         " ╠╬\\h,Ed╬r = 534.1 N/mm²  <  f╬\\h,Rd╬r = 587.50 N/mm²  ê  U = 0.909  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " ╬_Augenstab 2 und Bolzen╬r\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " Scherkraft:  F╬\\b,Ed╬r = 0.500╬/.╬rF╬\\Ed╬r = 50.00 kN\n"
         " Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (1.5╬/.╬rf╬\\y,min╬r╬/.╬rd╬/.╬rt) / └╬\\M0╬r = 105.75 kN,  f╬\\y,min╬r = 235.0 N/mm²,  t = 10.0 mm\n"
         " F╬\\b,Ed╬r = 50.0 kN  <  F╬\\b,Rd╬r = 105.75 kN  ê  U = 0.473  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         " Scherkraft:  F╬\\b,Ed,ser╬r = 0.500╬/.╬rF╬\\Ed,ser╬r = 35.00 kN\n"
         " Lochleibungstragfähigkeit im GZG:  F╬\\b,Rd,ser╬r = (0.6╬/.╬rf╬\\y,min╬r╬/.╬rd╬/.╬rt) / └╬\\M6,ser╬r = 42.30 kN,  f╬\\y,min╬r = 235.0 N/mm²,  t = 10.0 mm\n"
         " F╬\\b,Ed,ser╬r = 35.0 kN  <  F╬\\b,Rd,ser╬r = 42.30 kN  ê  U = 0.827  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         " Lochleibungsspannung:  ╠╬\\h,Ed╬r = 0.591╬/.╬r(E╬/.╬rF╬\\b,Ed,ser╬r╬/.╬r(d╬\\0╬r-d)/(d²╬/.╬rt))╬/1/2╬r = 534.1 N/mm², F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2\n"
         " zul. Lochleibungsspannung:  f╬\\h,Rd╬r = (2.5╬/.╬rf╬\\y╬r) / └╬\\M6,ser╬r = 587.50 N/mm²,  f╬\\y╬r = 235.0 N/mm²\n"
         " ╠╬\\h,Ed╬r = 534.1 N/mm²  <  f╬\\h,Rd╬r = 587.50 N/mm²  ê  U = 0.909  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " ╬HBiegung\n"},
    };
    // Both excerpts are cut from the same list, one ending at the shear heading and one at the
    // bending heading, where the format has to be back at the outer level after two steps of
    // indentation.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(test_support::list_excerpt(list, cp(c.first), cp(c.last)), cp(c.excerpt)) << list;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
