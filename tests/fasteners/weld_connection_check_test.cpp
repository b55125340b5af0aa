// The weld connection check: its rules (shear only for slot and plug welds, penetration depth,
// throat of fully penetrated butt welds, hole and plug throat rules), the verification of each
// side of oblique welds, plug weld resistance, packing plates and the summary, with and without
// a list.
#include "weld_test_util.h"

#include "olist_listing.h"
#include "plat_headless.h"
#include "num_constants.h"

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {
using namespace weld_test;

TEST(WeldConnectionRules, SlotAndPlugWeldsCarryShearOnly) {
    Connection c;
    // The slot starts with an axial force, a shear force and a load given per length, so one call
    // shows all corrections: N is dropped, V_p survives, and the load kind and arrangement are
    // rewritten.
    c.r.weld.kind = WELD_SLOT;
    c.r.weld.a = 5.0;
    c.r.weld.d = 40.0;
    c.r.weld.l = 100.0;
    c.r.N = 10000.0;
    c.r.V_p = 20000.0;
    c.r.load_kind = WELD_LOAD_PER_LENGTH;
    // The check writes its corrections back into the record. The second call below relies on that:
    // N is already 0 by then, so the notice about ignored forces must not appear again.
    const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Slot_Plug(&c.r, l, 0, 0), 0); });
    EXPECT_EQ(c.r.N, 0.0);
    EXPECT_EQ(c.r.V_p, 20000.0);
    EXPECT_EQ(c.r.arrangement, WELD_ONE_SIDE_LEFT);
    EXPECT_EQ(c.r.load_kind, WELD_LOAD_FORCES);
    // The expected length matches the two straight flanks of the slot, 2 (l - d) = 2 (100 - 40) =
    // 120 mm.
    EXPECT_DOUBLE_EQ(c.r.l_eff, 120.0);
    EXPECT_TRUE(has(out, "Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen,  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n")) << out;
    // only shear: no notice
    const std::string quiet = list_of([&](FILE *l) { WeldChk_Check_Slot_Plug(&c.r, l, 0, 0); });
    EXPECT_FALSE(has(quiet, "Schubkräfte"));
}

TEST(WeldConnectionRules, HoleAndPlugThroatRules) {
    // The values sit close to the limits. A slot in a 10 mm plate needs d = 4 x 10 = 40 mm, so 30
    // fails. A plug hole in 12 mm needs 8 + 12 = 20 mm, so 19 fails and 20 passes. The plug throat
    // must equal t up to 16 mm (10 against 12 fails) and reach t/2 above 32 mm (18 against 20
    // fails). The 40 and 20 mm plates get d = t + 8, so there the throat alone decides.
    struct Case {
        const char *name;
        int kind;
        double t1, d, l, a;
        int result;
        // Expected list line. Null marks a case that must pass, with no error in the list and no
        // message box.
        const char *line;
        const char *box;
    } cases[] = {
        {"slot narrower than 4 t", WELD_SLOT, 10, 30, 100, 5, 1, "Lochdurchmesser d = 30.0 mm < 4╬/.╬rt = 40.0 mm  ",
         "Lochdurchmesser d = 30.0 mm < erf d = 40.0 mm"},
        {"plug, 12 mm plate, a 10", WELD_PLUG, 12, 20, 20, 10, 1,
         "Dicke der Lochschweißung für t ¾ 16 mm:  a = 10.0 mm != t = 12.0 mm  ",
         "Dicke der Lochschweißung a = 10.0 mm != erf a = 12.0 mm"},
        {"plug, 12 mm plate, d 19", WELD_PLUG, 12, 19, 20, 12, 1, "Lochdurchmesser d = 19.0 mm < 8 mm + t = 20.0 mm  ",
         "Lochdurchmesser d = 19.0 mm < erf d = 20.0 mm"},
        {"plug, 12 mm plate, as required", WELD_PLUG, 12, 20, 20, 12, 0, nullptr, nullptr},
        {"plug, 40 mm plate, a 18", WELD_PLUG, 40, 48, 48, 18, 1,
         "Dicke der Lochschweißung für t > 32 mm:  a = 18.0 mm < t/2 = 20.0 mm  ",
         "Dicke der Lochschweißung a = 18.0 mm < erf a = 20.0 mm"},
        {"plug, 20 mm plate, a 16", WELD_PLUG, 20, 28, 28, 16, 0, nullptr, nullptr},
    };
    plat::headless::begin_test(0);
    Rec_Quiet_Mode = 0;
    for (const Case &k : cases) {
        // The log outlives a pass of the loop, so it is emptied per case; otherwise the count of
        // one box expected below would include those of earlier cases.
        plat::headless::clear_log();
        Connection c(S235, k.t1, k.t1);
        c.r.weld.kind = k.kind;
        c.r.weld.a = k.a;
        c.r.weld.d = k.d;
        c.r.weld.l = k.l;
        c.r.V_p = 10000.0;
        const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Slot_Plug(&c.r, l, 1, 0), k.result) << k.name; });
        if (k.line) {
            EXPECT_TRUE(has(out, k.line)) << k.name << "\n" << out;
            EXPECT_TRUE(has(out, "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden ")) << k.name;
            // ASSERT rather than EXPECT, because the next line indexes the first box and would
            // read past an empty log.
            ASSERT_EQ(plat::headless::boxes().size(), 1u) << k.name;
            EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), cp(k.box)) << k.name;
        } else {
            EXPECT_FALSE(has(out, "Fehler")) << k.name;
            EXPECT_TRUE(plat::headless::boxes().empty()) << k.name;
        }
        // The verdict must not depend on the output: the same record without a list and with other
        // flags has to give the same result.
        EXPECT_EQ(WeldChk_Check_Slot_Plug(&c.r, nullptr, 0, 0), k.result) << k.name;
    }
    plat::headless::end_test();
}

TEST(WeldConnectionRules, PenetrationDepthAndButtThroat) {
    // one side at a right angle: e is limited to a/cos 45 - a sin 45 = 3.54 mm
    Connection c;
    c.fillet(5.0, 100.0);
    // Deliberately above the limit. With a = 5 mm the limit is 7.07 - 3.54 = 3.54 mm, so the 6 mm
    // must be cut down in the record itself.
    c.r.weld.e = 6.0;
    c.r.arrangement = WELD_ONE_SIDE_LEFT;
    EXPECT_EQ(WeldChk_Check_Slot_Plug(&c.r, nullptr, 0, 0), 0);
    EXPECT_NEAR(c.r.weld.e, 5.0 / std::sqrt(0.5) - 5.0 * std::sqrt(0.5), 1e-9);
    // with a packing plate the depth stays
    Connection p;
    p.fillet(5.0, 100.0);
    p.r.weld.e = 6.0;
    p.r.packing = 1;
    WeldChk_Check_Slot_Plug(&p.r, nullptr, 0, 0);
    EXPECT_EQ(p.r.weld.e, 6.0);

    // a fully penetrated butt weld on both sides: throat t2/2 during the rules, its own afterwards
    Connection b(S235, 20.0, 20.0);
    b.r.weld.kind = WELD_BUTT;
    b.r.weld.full_pen = 1;
    // A throat far from the 20 mm the list names, so the value left in the record shows whether
    // the temporary replacement was undone. A caller reading the record after the check must find
    // its own input again.
    b.r.weld.a = 3.0;
    b.r.weld.l_w = 200.0;
    const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Slot_Plug(&b.r, l, 0, 1), 0); });
    EXPECT_TRUE(has(out, "wirksame Nahtdicke a = t╬\\2╬r = 20.0 mm\n")) << out;
    EXPECT_EQ(b.r.weld.a, 3.0);
    EXPECT_DOUBLE_EQ(b.r.l_eff, 200.0);

    // the skip option leaves the rules out but still sets the effective length
    Connection s;
    s.fillet(1.0, 100.0, 0);
    // A zero thickness breaks the rules, so a result of 0 can only come from the skip option.
    // Clearing the option on the same record afterwards turns the result into 1.
    s.r.plate1.t = 0.0;
    s.r.options = WELDCON_SKIP_RULES;
    EXPECT_EQ(WeldChk_Check_Slot_Plug(&s.r, nullptr, 0, 0), 0);
    // The length less one throat at each end: 100 - 2 x 1 = 98 mm.
    EXPECT_DOUBLE_EQ(s.r.l_eff, 98.0);
    s.r.options = 0;
    EXPECT_EQ(WeldChk_Check_Slot_Plug(&s.r, nullptr, 0, 0), 1);
}

// A loaded fillet weld on both sides; U_max of the check becomes 0.5 by the given force.
struct Loaded : Connection {
    explicit Loaded(double a = 5.0) {
        fillet(a, 100.0);
        r.check = 1;
        r.summary = 1;
        r.load_kind = WELD_LOAD_PER_LENGTH;
        // The design shear strength is 360 / (sqrt(3) x 0.8 x 1.25) = 207.8 N/mm². For a = 5 mm
        // that gives a resistance of 1039.2 N/mm, half of which is 519.6 N/mm; the factor 1000
        // turns it into N/m, the unit of the record. Because a is a factor here, the utilisation
        // stays 0.5 for any throat passed in.
        r.F_w_given = 0.5 * 360.0 / (std::sqrt(3.0) * 0.8 * 1.25) * a * 1000.0;
    }
};

TEST(WeldConnectionCheck, ObliqueWeldOnBothSidesIsVerifiedPerSide) {
    Loaded c;
    // Switches from the given force per length to N, since the directional method needs force
    // components that act differently on the two sides of an oblique weld.
    c.r.load_kind = WELD_LOAD_FORCES;
    c.r.options = WELDCON_DIRECTIONAL;
    c.r.weld.angle = 70.0;
    c.r.N = 100000.0;
    const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Connection(&c.r, l, 2, 0, ""), 0); });
    EXPECT_TRUE(has(out, "╬HSchweißnahtwinkel ┌ = 70.0°:\n")) << out;
    EXPECT_TRUE(has(out, "╬HSchweißnahtwinkel ┌ = 110.0°:\n"));
    // The pass for the second side works with 180 - 70 = 110 degrees, but the caller's angle must
    // be back in the record afterwards.
    EXPECT_EQ(c.r.weld.angle, 70.0);
    // each side alone
    double U[2];
    const double angles[2] = {70.0, 110.0};
    for (int i = 0; i < 2; ++i) {
        Loaded s;
        s.r.load_kind = WELD_LOAD_FORCES;
        s.r.options = WELDCON_DIRECTIONAL;
        s.r.weld.angle = angles[i];
        s.r.N = 100000.0;
        // The directional check is called directly here, past the rules that otherwise set the
        // effective length, so the length is given by hand and U_max starts from 0.
        s.r.l_eff = 100.0;
        s.r.U_max = 0.0;
        WeldChk_Check_Directional(&s.r, nullptr, 0, "");
        U[i] = s.r.U_max;
    }
    // Guards the comparison that follows: if both sides had the same utilisation, it could not
    // tell the larger value from merely the last one computed.
    EXPECT_NE(U[0], U[1]);
    EXPECT_DOUBLE_EQ(c.r.U_max, std::fmax(U[0], U[1]));
    EXPECT_TRUE(has(out, "maximale Ausnutzung U╬\\max╬r")) << out;

    // Without an oblique angle one pass covers both sides, so neither an angle heading nor a
    // second utilisation line may appear.
    Loaded r;
    const std::string once = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Connection(&r.r, l, 2, 0, ""), 0); });
    EXPECT_FALSE(has(once, "Schweißnahtwinkel"));
    EXPECT_EQ(count(once, "  ê  U╬\\╬r"), 1) << once;
    EXPECT_NEAR(r.r.U_max, 0.5, 1e-9);
    EXPECT_TRUE(has(once, "Nachweis erbracht"));
}

TEST(WeldConnectionCheck, FailedRulesEndTheCheck) {
    Loaded c;
    c.r.plate1.t = 2.0;
    const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Connection(&c.r, l, 1, 0, ""), 1); });
    // A negative U_max means that no utilisation was computed. It must not be read as a small,
    // passing value, so callers have to look at the result or the error bits too.
    EXPECT_EQ(c.r.U_max, -1.0);
    EXPECT_EQ(c.r.error & WELDCON_ERR_FAILED, WELDCON_ERR_FAILED);
    EXPECT_TRUE(has(out, "Tragfähigkeit nicht gewährleistet")) << out;
    EXPECT_FALSE(has(out, "maximale Ausnutzung"));
    // the skip switch leaves the rules out
    Loaded s;
    s.r.plate1.t = 2.0;
    s.r.skip_rules = 1;
    // The rules normally compute the effective length, so with skip_rules the caller has to supply
    // it. The option WELDCON_SKIP_RULES differs: it leaves the rules out but still sets l_eff.
    s.r.l_eff = 100.0;
    EXPECT_EQ(WeldChk_Check_Connection(&s.r, nullptr, 1, 0, ""), 0);
    EXPECT_NEAR(s.r.U_max, 0.5, 1e-9);
}

TEST(WeldConnectionCheck, PackingPlates) {
    struct Case {
        double t_p;
        // Expected U_max is the required throat over the 4 mm present: 4.41 / 4 = 1.1036 for the 2
        // mm packing and 3 / 4 = 0.75 for the 6 mm one. Both exceed the 0.5 from the loads alone,
        // so the packing governs.
        double a_erf, U;
        const char *line;
    } cases[] = {
        // a_req = 0.5 a = 2 is raised to 3 mm, a1 = 3/cos 45 = 4.24 mm > t_p: (4.24 + 2) cos 45
        {2.0, (3.0 / std::sqrt(0.5) + 2.0) * std::sqrt(0.5), (3.0 / std::sqrt(0.5) + 2.0) * std::sqrt(0.5) / 4.0,
         "erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)╬/.╬rcos(┌/2) = 4.4 mm,  a╬\\1╬r = 4.2 mm\n"},
        {6.0, 3.0, 0.75, "2 x a╬\\erf╬r = 2 x 3.0 mm"},
    };
    for (const Case &k : cases) {
        Loaded c(4.0);
        c.r.packing = 1;
        c.r.t_p = k.t_p;
        // The result is 0 even for the case that fails. Result 1 with U_max = -1 stands for a
        // check that could not be carried out, while a computed but insufficient weld returns 0
        // and reports itself through U_max > 1 and WELDCON_ERR_FAILED.
        const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Connection(&c.r, l, 2, 0, ""), 0); });
        EXPECT_NEAR(c.r.a_erf, k.a_erf, 1e-9) << k.t_p;
        EXPECT_TRUE(has(out, k.line)) << k.t_p << "\n" << out;
        EXPECT_TRUE(has(out, "╬HSchweißen mit Futterblechen\n"));
        if (k.U > 1.0) {
            // a throat below the requirement fails the weld for every reader of U_max
            EXPECT_NEAR(c.r.U_max, k.U, 1e-9);
            EXPECT_NEAR(c.r.U_max, 1.1036, 1e-4);
            EXPECT_EQ(c.r.error, WELDCON_ERR_FAILED);
            EXPECT_TRUE(has(out, "Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 4.4 mm  ")) << out;
            EXPECT_TRUE(has(out, "Tragfähigkeit nicht gewährleistet"));
        } else {
            EXPECT_NEAR(c.r.U_max, k.U, 1e-9);
            EXPECT_EQ(c.r.error, 0);
            EXPECT_TRUE(has(out, "Nachweis erbracht"));
        }
    }
    // without loads the requirement stands alone at level 0
    Loaded n(4.0);
    // With the load check off there is no utilisation to reduce the throat by, so the full 4 mm is
    // required. Its leg of 4 / cos 45 = 5.66 mm is still below t_p = 6 mm, which again leads to
    // separate welds on both faces of the packing.
    n.r.check = 0;
    n.r.packing = 1;
    n.r.t_p = 6.0;
    const std::string out = list_of([&](FILE *l) { WeldChk_Check_Connection(&n.r, l, 0, 0, ""); });
    EXPECT_TRUE(has(out, "2 x a╬\\erf╬r = 2 x 4.0 mm\n")) << out;
}

TEST(WeldConnectionCheck, ErrorsOfTheStrengthsAndTheFactorSet) {
    // own beta_w 0: the plates' material refuses it before the weld strength divides by it;
    // result 1, U_max -1
    Loaded c;
    c.r.plate1 = own_plate(10.0, 235.0, 360.0, 360.0, 0.0);
    c.r.plate2 = c.r.plate1;
    c.r.options = WELDCON_DIRECTIONAL;
    c.r.load_kind = WELD_LOAD_FORCES;
    c.r.N = 10000.0;
    std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Connection(&c.r, l, 1, 0, ""), 1); });
    EXPECT_EQ(c.r.U_max, -1.0);
    EXPECT_EQ(c.r.error, WELDCON_ERR_FAILED);
    EXPECT_TRUE(has(out, "Blech 1: Korrelationsbeiwert ╗╬\\w╬r = 0.00 nicht in (0; 1.5]")) << out;
    EXPECT_TRUE(has(out, "Tragfähigkeit nicht gewährleistet"));

    // the same plates with the rules left out reach the weld strength: its error line
    Loaded k;
    k.r.plate1 = own_plate(10.0, 235.0, 360.0, 360.0, 0.0);
    k.r.plate2 = k.r.plate1;
    k.r.options = WELDCON_DIRECTIONAL;
    k.r.load_kind = WELD_LOAD_FORCES;
    k.r.N = 10000.0;
    k.r.skip_rules = 1;
    k.r.l_eff = 100.0;
    out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Connection(&k.r, l, 1, 0, ""), 1); });
    EXPECT_EQ(k.r.U_max, -1.0);
    // The additional WELDCON_ERR_WELD bit separates a failure in the weld strength from one in the
    // rules, which sets WELDCON_ERR_FAILED alone.
    EXPECT_EQ(k.r.error, WELDCON_ERR_FAILED | WELDCON_ERR_WELD);
    EXPECT_TRUE(has(out, "╬HFehler╬r: f╬\\1w,d╬r < 0 ")) << out;
    EXPECT_TRUE(has(out, "Tragfähigkeit nicht gewährleistet"));

    // no safety-factor set: not read, the check fails
    Loaded s;
    s.r.safety = nullptr;
    out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Connection(&s.r, l, 1, 0, ""), 1); });
    EXPECT_EQ(s.r.U_max, -1.0);
    EXPECT_EQ(s.r.error, WELDCON_ERR_FAILED);
    EXPECT_TRUE(has(out, "Tragfähigkeit nicht gewährleistet"));
    // With a null record there is nowhere to store U_max or the error bits, so the return value is
    // the only signal.
    EXPECT_EQ(WeldChk_Check_Connection(nullptr, nullptr, 0, 0, ""), 1);
}

TEST(WeldConnectionCheck, ButtAndPlugWelds) {
    // an oblique partially penetrated butt weld on both sides: two passes, at 110 and 70 degrees
    Connection b(S235, 20.0, 20.0);
    b.r.weld.kind = WELD_BUTT;
    b.r.weld.a = 6.0;
    b.r.weld.l_w = 200.0;
    b.r.weld.angle = 70.0;
    b.r.check = 1;
    b.r.N = 100000.0;
    std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Connection(&b.r, l, 2, 0, ""), 0); });
    // The search runs on the raw list text, so the literal has to go through cp first.
    const size_t first = out.find(cp("Schweißnahtwinkel ┌ = 110.0°"));
    const size_t second = out.find(cp("Schweißnahtwinkel ┌ = 70.0°"));
    // Both positions must be known to exist before they are compared: npos is the largest size_t,
    // so a missing second heading would otherwise satisfy the order check.
    ASSERT_NE(first, std::string::npos) << out;
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_TRUE(has(out, "╬HTragfähigkeit einer nicht durchgeschweißten Stumpfnaht\n"));
    EXPECT_EQ(b.r.weld.angle, 70.0);
    EXPECT_GT(b.r.U_max, 0.0);

    // plug weld: A_w = (pi d/4 + (l-d)) d, F_w,Rd = f_vw A_w / (pi d + 2 (l-d))
    Connection p(S235, 12.0, 12.0);
    p.r.weld.kind = WELD_PLUG;
    // Throat and hole just meet the plug rules for a 12 mm plate: a = t = 12 mm and d = 8 + 12 =
    // 20 mm.
    p.r.weld.a = 12.0;
    p.r.weld.d = 20.0;
    p.r.weld.l = 40.0;
    p.r.check = 1;
    p.r.summary = 1;
    p.r.V_p = 50000.0;
    out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Connection(&p.r, l, 1, 0, ""), 0); });
    // An elongated hole is a circle of diameter 20 mm plus a 20 x 20 mm rectangle: 314.2 + 400 =
    // 714.2 mm², printed as 7.14 cm².
    const double A_w = (kPi * 20.0 / 4.0 + 20.0) * 20.0;
    const double f_vw = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    EXPECT_NEAR(p.r.A_w, A_w, 1e-9);
    EXPECT_NEAR(p.r.F_w_Rd, 1000.0 * f_vw * A_w / (kPi * 20.0 + 40.0), 1e-6);
    // The load is spread over l_eff = 2 (40 - 20) = 40 mm, giving 1250 N/mm, whereas the
    // resistance above is spread over the whole perimeter of 62.8 + 40 = 102.8 mm, giving 1443.5
    // N/mm. The utilisation is therefore 0.866.
    EXPECT_NEAR(p.r.F_w_Ed, 50000.0 / 40.0 * 1000.0, 1e-6);
    EXPECT_NEAR(p.r.U_max, p.r.F_w_Ed / p.r.F_w_Rd, 1e-12);
    EXPECT_TRUE(has(out, "wirksame Schweißnahtfläche:  A╬\\w╬r = ╔╬/.╬rd²/4 + (l-d)╬/.╬rd = 7.14 cm²\n")) << out;
    EXPECT_TRUE(has(out, "Nachweis erbracht"));
}

TEST(WeldConnectionCheck, WithoutAListTheResultsAreTheSame) {
    // Builds case i from scratch, so that two records set up with the same number are identical
    // before the check. Loads grow with i, odd numbers use the directional method, and cases 2 to
    // 6 each add one special path.
    auto setups = [](int i, Connection &c) {
        c.fillet(5.0, 120.0);
        c.r.check = 1;
        c.r.summary = 1;
        c.r.N = 80000.0 + 10000.0 * i;
        c.r.V_p = 20000.0;
        c.r.M_p = 200.0 * i;
        c.r.options = (i & 1) ? WELDCON_DIRECTIONAL : 0;
        if (i == 2) c.r.weld.angle = 75.0;
        if (i == 3) {
            c.r.arrangement = WELD_ONE_SIDE_RIGHT;
            // Added with |= so that the directional bit that an odd i has just set is kept.
            c.r.options |= WELDCON_ECCENTRIC;
        }
        if (i == 4) {
            c.r.packing = 1;
            c.r.t_p = 3.0;
        }
        if (i == 5) {
            c.r.weld.kind = WELD_BUTT;
            c.r.weld.full_pen = 1;
        }
        // Only the second plate gets beta_w = 0, which covers an error path: a check that fails
        // must also leave the same values with and without a list.
        if (i == 6) c.r.plate2 = own_plate(10.0, 235.0, 360.0, 360.0, 0.0);
    };
    for (int i = 0; i < 7; ++i) {
        for (int level = -1; level <= 2; ++level) {
            // Fresh records for each level, because the check changes its input in place and a
            // reused one would carry results over from the previous level.
            Connection with, without;
            setups(i, with);
            setups(i, without);
            // Preset to a value that the checks in these tests do not return, so a callback that
            // was never run shows up as a difference.
            int rc_with = -1;
            list_of([&](FILE *l) { rc_with = WeldChk_Check_Connection(&with.r, l, level, 0, ""); });
            const int rc_without = WeldChk_Check_Connection(&without.r, nullptr, level, 0, "");
            EXPECT_EQ(rc_with, rc_without) << i << " " << level;
            EXPECT_EQ(with.r.error, without.r.error) << i;
            // Exact equality instead of a tolerance: writing the list must not alter a single step
            // of the calculation.
            EXPECT_EQ(with.r.U_max, without.r.U_max) << i << " " << level;
            EXPECT_EQ(with.r.F_w_Ed, without.r.F_w_Ed) << i;
            EXPECT_EQ(with.r.F_w_Rd, without.r.F_w_Rd) << i;
            EXPECT_EQ(with.r.sigma1, without.r.sigma1) << i;
            EXPECT_EQ(with.r.a_erf, without.r.a_erf) << i;
            EXPECT_EQ(with.r.l_eff, without.r.l_eff) << i;
            EXPECT_EQ(with.r.weld.angle, without.r.weld.angle) << i;
        }
    }
}

// A 4 mm fillet weld loaded to half its resistance per length.
void loaded_fillet(Connection &c) {
    c.fillet(4.0, 100.0);
    c.r.check = 1;
    c.r.summary = 1;
    c.r.load_kind = WELD_LOAD_PER_LENGTH;
    // Half of 207.85 x 4 = 831.38 kN/m, which is the 415.69 kN/m in the expected list text below.
    c.r.F_w_given = 0.5 * 360.0 / (std::sqrt(3.0) * 0.8 * 1.25) * 4.0 * 1000.0;
}

// From level 2 the lines of a fillet weld, of a plug weld and of the packing plates stand one step in
// under their headings, and the summary after them is back at the outer level.
TEST(WeldConnectionCheck, BlocksAreIndentedUnderTheirHeadings) {
    struct Case {
        const char *name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*setup)(Connection &);
        // The excerpt runs from the heading in first to the line with the maximum utilisation. It
        // includes the two #END_OF_TEXT blocks, one right after the heading and one before the
        // summary, so any change to these blocks or their position fails the test.
        const char *first, *excerpt;
    } cases[] = {
        {"fillet", loaded_fillet, "Tragfähigkeit einer Kehlnaht",
         " ╬HTragfähigkeit einer Kehlnaht\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft F╬\\w,Ed╬r = 415.69 kN/m\n"
         " Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 207.8 N/mm²,  ╗╬\\w╬r = 0.80,  f╬\\u╬r = 360.0 N/mm²\n"
         " Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 831.38 kN/m\n"
         " F╬\\w,Ed╬r = 415.69 kN/m  <  F╬\\w,Rd╬r = 831.38 kN/m  ê  U╬\\╬r = 0.500  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n"
         " ╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.500  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
        {"packing plates",
         [](Connection &c) {
             loaded_fillet(c);
             c.r.packing = 1;
             // Thicker than the required leg of 4.24 mm, so the separate welds of 3 mm apply and
             // the summary shows 3 / 4 = 0.750 instead of the 0.500 from the loads.
             c.r.t_p = 6.0;
         },
         "Schweißen mit Futterblechen",
         " ╬HSchweißen mit Futterblechen\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " erforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r╬/.╬ra = 2.0 mm,  U╬\\max╬r = 0.500\n"
         " Nahtdicke a╬\\erf╬r = 2.0 mm < 3.0 mm  ê  a╬\\erf╬r = 3.0 mm\n"
         " erforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = 4.2 mm,  cos(┌/2) = 0.707\n"
         " Futterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n"
         "   Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x a╬\\erf╬r = 2 x 3.0 mm.\n"
         " Nahtdicke a = 4.0 mm  >  a╬\\erf╬r = 3.0 mm  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n"
         " ╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.750  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
        {"plug",
         [](Connection &c) {
             c.r.weld.kind = WELD_PLUG;
             c.r.weld.a = 12.0;
             c.r.weld.d = 20.0;
             c.r.weld.l = 40.0;
             c.r.check = 1;
             c.r.summary = 1;
             c.r.V_p = 50000.0;
         },
         "Tragfähigkeit von Lochschweißungen",
         " ╬HTragfähigkeit von Lochschweißungen\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Bemessungswerte der maximalen Kräfte:\n"
         " F╬\\Vp,Ed╬r = V╬\\p,Ed╬r / l╬\\eff╬r = 1250.00 kN/m\n"
         " Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n"
         " F╬\\Ed╬r(Í╬\\p╬r) = F╬\\Vp,Ed╬r = 1250.00 kN/m\n"
         " F╬\\Ed╬r(Í╬\\s╬r) = 0\n"
         " Bemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n"
         " F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\s╬r)² + F╬\\Ed╬r(Í╬\\p╬r)²)╬/1/2╬r = 1250.00 kN/m\n"
         " Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 207.8 N/mm²,  ╗╬\\w╬r = 0.80,  f╬\\u╬r = 360.0 N/mm²\n"
         " wirksame Schweißnahtfläche:  A╬\\w╬r = ╔╬/.╬rd²/4 + (l-d)╬/.╬rd = 7.14 cm²\n"
         " Tragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬rA╬\\w╬r/(╔╬/.╬rd+2╬/.╬r(l-d)) = 1443.48 kN/m\n"
         " F╬\\w,Ed╬r = 1250.00 kN/m  <  F╬\\w,Rd╬r = 1443.48 kN/m  ê  U╬\\╬r = 0.866  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n"
         " ╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.866  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // All cases share 12 mm plates. The plug case depends on this, since its throat of 12 mm
        // has to equal the plate thickness.
        Connection c(S235, 12.0, 12.0);
        k.setup(c);
        const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Connection(&c.r, l, 2, 0, ""), 0); });
        EXPECT_EQ(test_support::list_excerpt(out, cp(k.first), cp("maximale Ausnutzung")), cp(k.excerpt))
            << out;
    }
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
