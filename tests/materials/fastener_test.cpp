// Fastener record and checks: defaults from the tables, validity rules (German annex, classes,
// stainless sizes, preload), spacing limits, tension resistance, elongation length, file record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bolt_check.h"
#include "boltchk_preload.h"
#include "fastener.h"
#include "annex_set.h"
#include "plat_headless.h"
#include "records_test_util.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

using records_test::capture;
using records_test::cp;
using records_test::read_from;

namespace {

// Selects the annex variant for one scope, 1 being the German annex in the case tables. The
// destructor sets 0, not the previous value, so guards must not be nested; it also runs when an
// ASSERT leaves the test early.
struct Variant_Guard {
    explicit Variant_Guard(int v) { Nad_Test_Set_Variant(v); }
    ~Variant_Guard() { Nad_Test_Set_Variant(0); }
};

// Builds a checked record from table indices: size 6 is M20, 5 is M16, class 6 is 10.9 and 5 is
// 8.8. Bolt_Init fills the M20 HV set, and the validity check then refreshes the table values for
// the overridden fields; without it a normal bolt would keep the HV nut height of 18 instead of
// 19. The check's result is ignored here, so tests of the rules call it again themselves.
Fastener_Record bolt(int size, int cls, int large_wrench = 0)
{
    Fastener_Record f;
    Bolt_Init(&f);
    f.size = size;
    f.bolt_class = cls;
    f.large_wrench = large_wrench;
    Bolt_Check_Validity(&f, nullptr, 0);
    return f;
}

TEST(Fastener, InitFillsTheM20HvSet)
{
    Fastener_Record f;
    Bolt_Init(&f);
    EXPECT_DOUBLE_EQ(f.d, 20);
    EXPECT_DOUBLE_EQ(f.dd, 2);
    EXPECT_DOUBLE_EQ(f.A_s, 245);
    EXPECT_DOUBLE_EQ(f.d_s, 32);     // HV column: the large wrench size is set
    EXPECT_DOUBLE_EQ(f.t_k, 12.5);
    EXPECT_DOUBLE_EQ(f.t_m, 18);
    EXPECT_DOUBLE_EQ(f.fyb, 900);
    EXPECT_DOUBLE_EQ(f.fub, 1000);
    // Gross shank area pi * 20^2 / 4, as opposed to the tabulated stress area of 245.
    EXPECT_NEAR(f.A_shank, 314.159, 0.001);
    EXPECT_EQ(f.preloaded, 1);
    EXPECT_EQ(f.washers, 2);
    // An index without a table size gives an empty string, not a null pointer, which EXPECT_STREQ
    // would tell apart.
    EXPECT_STREQ(Bolt_Size_Label(12), "");
    EXPECT_STREQ(Bolt_Class_Label(6), "10.9");
    EXPECT_STREQ(Bolt_Class_Label(8), "70");
    EXPECT_DOUBLE_EQ(Bolt_Class_Elongation(8, 20, 100, -1), 8.0);   // 0.4 d / L0 in %
}

TEST(Fastener, ValidityRules)
{
    // Between begin_test and end_test message boxes go to a log that the test can read.
    plat::headless::begin_test(0);
    struct Case {
        const char *what;
        int german, kind, size, cls, countersunk, large_wrench;
        // 1 means refused, 0 accepted. An accepted record can still raise a box, as the
        // countersunk HV case shows: the check corrects the record and reports it.
        int result;
        const char *box;   // first box line, empty for none
    };
    // Size indices 2, 6 and 7 are M8, M20 and M22; class indices 0, 1, 6 and 9 are 4.6, 4.8, 10.9
    // and A80. The 4.8 and A80 rules each come as a pair, one refused and one accepted, so a rule
    // that refuses too much fails as well.
    const Case cases[] = {
        {"4.8 German annex", 1, BOLT_KIND_BOLT, 6, 1, 0, 0, 1, "NA-DE: Schraubenklasse 4.8 nicht zugelassen"},
        {"4.8 standard", 0, BOLT_KIND_BOLT, 6, 1, 0, 0, 0, ""},
        {"injection 4.6", 0, BOLT_KIND_INJECTION, 6, 0, 0, 1, 1, "Schraubenklasse 4.6 nicht zugelassen"},
        {"injection M8", 0, BOLT_KIND_INJECTION, 2, 6, 0, 1, 1, "Schraubengröße M8 nicht zugelassen"},
        {"A80 M22", 0, BOLT_KIND_BOLT, 7, 9, 0, 0, 1, "Edelstahl FK 80: Schraubengröße M22 nicht zugelassen"},
        {"A80 M20", 0, BOLT_KIND_BOLT, 6, 9, 0, 0, 0, ""},
        {"countersunk HV", 0, BOLT_KIND_BOLT, 6, 6, 1, 1, 0, "Senkschraube: Vorspannung der Schraube nicht möglich"},
    };
    for (const Case &c : cases) {
        // Without clearing, boxes()[0] would still be the box of an earlier case.
        plat::headless::clear_log();
        Variant_Guard v(c.german);
        Fastener_Record f;
        Bolt_Init(&f);
        f.kind = c.kind;
        f.size = c.size;
        f.bolt_class = c.cls;
        f.countersunk = c.countersunk;
        f.large_wrench = c.large_wrench;
        EXPECT_EQ(Bolt_Check_Validity(&f, nullptr, 1), c.result) << c.what;
        if (c.box[0]) {
            ASSERT_FALSE(plat::headless::boxes().empty()) << c.what;
            EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), cp(c.box)) << c.what;
        } else {
            EXPECT_TRUE(plat::headless::boxes().empty()) << c.what;
        }
        // The injection bolt of class 4.6 is refused, yet its strengths must be filled in, so that
        // the record does not keep the 1000 set by Bolt_Init.
        if (c.cls == 0) {
            EXPECT_DOUBLE_EQ(f.fub, 400) << "strengths of the class all the same";
        }
        // Bolt_Init sets preloaded to 1 and the case sets large_wrench to 1, so the check itself
        // must have cleared them.
        if (c.countersunk) {
            EXPECT_EQ(f.large_wrench, 0);
            EXPECT_EQ(f.preloaded, 0);
            EXPECT_EQ(f.slip_resistant, 0);
        }
    }
    plat::headless::end_test();
}

TEST(Fastener, OwnStrengthsAndDimensionsPickTheNearestTableRow)
{
    Fastener_Record f = bolt(6, 5);
    f.own_strengths = 1;
    // f_yb may exceed f_ub only by a small tolerance: 0.05 too much is accepted and cut back to
    // 640, while 650 further down is refused.
    f.fyb = 640.05;
    f.fub = 640;
    EXPECT_EQ(Bolt_Check_Validity(&f, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(f.fyb, 640);
    // The matching class is searched by tensile strength: |640 - 600| = 40 is less than the 160 to
    // class 8.8.
    EXPECT_EQ(f.matching_class, 4);   // 600 is nearest
    f.fyb = 650;
    EXPECT_EQ(Bolt_Check_Validity(&f, nullptr, 0), 1);

    Fastener_Record g = bolt(6, 5);
    g.own_dimensions = 1;
    g.d = 17;
    Bolt_Check_Validity(&g, nullptr, 0);
    EXPECT_EQ(g.size, 5);   // M16: |17 - 16| < |17 - 20|
}

TEST(Fastener, SpacingLimits)
{
    // M20 in a normal hole: d0 = 22; e_min = 26.4, p_min = 48.4 / 52.8; t = 20: e_max = 120, p_max = 200.
    Fastener_Record f = bolt(6, 6);
    struct Case {
        double e, p;
        // The result adds two bits: 1 for a distance below its minimum, 2 for one above its
        // maximum. The flag first selects the direction of force, with p_min = 2.2 d0 = 48.4,
        // against 2.4 d0 = 52.8 across it; maxima switches the upper limits on.
        int first, maxima, result;
    };
    // A distance of 0 is not checked, which lets each case test one limit. Falling short by 0.0005
    // mm is tolerated, by 0.002 mm it is not. In {20, 210} the edge distance is under 26.4 and the
    // pitch over 200, hence 1 + 2 = 3.
    const Case cases[] = {
        {26.4 - 0.0005, 0, 1, 0, 0}, {26.4 - 0.002, 0, 1, 0, 1}, {0, 48.4, 1, 0, 0},  {0, 48.4, 0, 0, 1},
        {120.0, 0, 1, 1, 0},         {120.01, 0, 1, 1, 2},       {20, 210, 1, 1, 3},  {0, 200.0, 1, 1, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Bolt_Check_Spacing(&f, 20, c.e, c.p, c.first, 0, nullptr, nullptr, 0, 0, c.maxima), c.result)
            << c.e << " " << c.p;
    // weathering steel: e_max = max(8 t, 125), p_max = min(14 t, 175)
    EXPECT_EQ(Bolt_Check_Spacing(&f, 20, 160, 0, 1, 1, nullptr, nullptr, 0, 0, 1), 0);
    // With t = 20, 14 t = 280, so the 175 governs and 176 is too much; the edge distance of 160
    // above equals 8 t exactly and passes.
    EXPECT_EQ(Bolt_Check_Spacing(&f, 20, 0, 176, 1, 1, nullptr, nullptr, 0, 0, 1), 2);

    // An edge distance of 25 mm lies below the minimum, so the listing must show both the actual
    // value and the required 26.4 mm.
    std::string text = capture([&](FILE *l) { Bolt_Check_Spacing(&f, 20, 25, 0, 1, 0, nullptr, l, 0, 0, 0); });
    EXPECT_NE(text.find(cp("Randabstand: ╬te╬\\1╬r = 25.0 mm")), std::string::npos) << text;
    EXPECT_NE(text.find(cp("1.2╬/.╬rd╬\\0╬r = 26.4 mm")), std::string::npos) << text;
}

TEST(Fastener, TensionResistance)
{
    // EN 1993-1-8 Table 3.4: F_t,Rd = k2 f_ub A_s / gamma_M2.
    Fastener_Record f = bolt(6, 6);
    // Keeps the preload limit tested further down out of these cases, so that only the plain
    // formula counts.
    f.preloaded = 0;
    std::string text;
    double F = 0;
    text = capture([&](FILE *l) { F = Bolt_Tension_Resistance(&f, 0, 1.25, 1.1, l, 0); });
    EXPECT_NEAR(F, 176400, 0.01);   // 0.9 * 1000 * 245 / 1.25
    EXPECT_NE(text.find(cp("F╬\\t,Rd╬r = 176.40 kN")), std::string::npos) << text;

    struct Case {
        const char *what;
        int kind, countersunk, fracture;
        double expected;
    };
    // A countersunk head takes 0.7 of the normal factor: 0.9 becomes 0.63 for bolts and 0.6
    // becomes 0.42 for rivets. Rivets use the full hole area and the material's f_u instead of A_s
    // and f_ub: pi * 21^2 / 4 = 346.4 mm2 gives about 66501 N.
    const Case cases[] = {
        {"fracture", BOLT_KIND_BOLT, 0, 1, 196000},       // 1.0 * 1000 * 245 / 1.25
        {"countersunk", BOLT_KIND_BOLT, 1, 0, 123480},    // 0.63 * 1000 * 245 / 1.25
        {"rivet", BOLT_KIND_RIVET, 0, 0, 0.6 * 400 * kPi * 21 * 21 / 4 / 1.25},
        {"countersunk rivet", BOLT_KIND_RIVET, 1, 0, 0.42 * 400 * kPi * 21 * 21 / 4 / 1.25},
    };
    for (const Case &c : cases) {
        // Each case works on its own copy, so a countersunk head or rivet kind does not carry over
        // to the next.
        Fastener_Record g = f;
        g.kind = c.kind;
        g.countersunk = c.countersunk;
        g.d0 = 21;
        g.mat.fu = 400;
        EXPECT_NEAR(Bolt_Tension_Resistance(&g, c.fracture, 1.25, 1.1, nullptr, 0), c.expected, 0.01) << c.what;
    }

    // Preloaded and slip-resistant: limited to F_p,Cd = 0.7 f_ub A_s / gamma_M7 = 155909.1 N.
    Fastener_Record p = bolt(6, 6, 1);
    p.slip_resistant = 1;
    // The limit applies to preloaded bolts; if the check had cleared the flag, the following
    // values would mean nothing, so the test stops here.
    ASSERT_EQ(p.preloaded, 1);
    text = capture([&](FILE *l) { F = Bolt_Tension_Resistance(&p, 0, 1.25, 1.1, l, 1); });
    // The tension formula alone would give 176400 N, so the smaller preload value governs.
    EXPECT_NEAR(F, 155909.09, 0.01);
    EXPECT_NE(text.find(cp("F╬\\t,Rd╬r = F╬\\p,Cd╬r = 0.7")), std::string::npos) << text;
    EXPECT_NE(text.find(" = 155.9 kN"), std::string::npos) << text;
    // A nonzero Fp_C replaces the standard preload of 171500 N: 110000 / 1.1 = 100000 N.
    p.Fp_C = 110000;   // a given preload: F_p,C / gamma_M7
    EXPECT_NEAR(Bolt_Tension_Resistance(&p, 0, 1.25, 1.1, nullptr, 0), 100000, 0.01);
    // A zero gamma_M2 returns 0 instead of dividing by it.
    EXPECT_EQ(Bolt_Tension_Resistance(&p, 0, 0.0, 1.1, nullptr, 0), 0.0);
}

TEST(Fastener, ElongationLength)
{
    Fastener_Record f = bolt(6, 6);   // normal columns: t_p 3, t_k 12.5, t_m 19
    f.washers = 1;
    // Clamped thickness plus washers plus half of head and nut: 30 + 1 * 3 + (12.5 + 19) / 2 =
    // 48.75.
    EXPECT_NEAR(Bolt_Elongation_Length(&f, 30, nullptr, 0), 48.75, 1e-9);
    Fastener_Record h = bolt(6, 6, 1);   // HV columns: t_p 4, t_m 18, washers on both sides
    std::string text;
    double L = 0;
    text = capture([&](FILE *l) { L = Bolt_Elongation_Length(&h, 30, l, 2); });
    // Two HV washers and the lower HV nut: 30 + 2 * 4 + (12.5 + 18) / 2 = 53.25.
    EXPECT_NEAR(L, 53.25, 1e-9);
    EXPECT_NE(text.find(cp("Dehnlänge einer Schraube L╬\\b╬r = t╬\\ges╬r + 2╬/.╬rt╬\\p╬r")), std::string::npos) << text;
}

TEST(Fastener, RoundTripAndEquals)
{
    Fastener_Record f = bolt(8, 5, 1);
    f.hole_kind = 1;
    f.tks = 1.5;
    f.le = 33;
    f.Fp_C = 120000;
    f.mat.own_values = 1;
    f.mat.fy1 = 260;
    f.mat.fu1 = 410;
    // Carries the own values fy1 and fu1 over into the strengths in use, so that the record is
    // consistent before it is written; mat.fy is compared with 260 after reading.
    Mat_Check_Plausibility(&f.mat, 10, nullptr, 0, nullptr);
    std::string text = capture([&](FILE *l) { EXPECT_EQ(Bolt_Write(l, &f), 0); });
    // The record begins with its format version, currently 9, on a line of its own. Bolt_Read uses
    // it to choose the layout, so a changed layout needs a new number and this line must follow.
    EXPECT_EQ(text.substr(0, 4), " 9\n ");
    Fastener_Record r;
    Bolt_Clear(&r);
    ASSERT_EQ(read_from(text, [&](FILE *l) { return Bolt_Read(l, &r); }), 0);
    EXPECT_EQ(Bolt_Equals(&f, &r), 1);
    EXPECT_EQ(r.hole_kind, 1);
    EXPECT_DOUBLE_EQ(r.le, 33);
    EXPECT_DOUBLE_EQ(r.mat.fy, 260);
    r.preloaded = !f.preloaded;   // not compared
    EXPECT_EQ(Bolt_Equals(&f, &r), 1);
    // Bolt_Equals has to notice a difference of 0.02 in the oversize.
    r.oversize += 0.02;
    EXPECT_EQ(Bolt_Equals(&f, &r), 0);
}

TEST(Fastener, OlderVersionsFromFixtureAndNewerRefused)
{
    // records_fastener_old.txt: a version-0 record (sizes counted from M12: 2 means M20) followed by
    // a version-5 record (no threaded hole, 2 mm clearance or reserved values).
    std::string text = records_test::fixture("records_fastener_old.txt");
    ASSERT_FALSE(text.empty());
    // Both records are read from one stream, so the version-0 reader must consume exactly its own
    // fields; one too many or too few would garble the version-5 record behind it.
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    Fastener_Record v0, v5;
    Bolt_Clear(&v0);
    Bolt_Clear(&v5);
    EXPECT_EQ(Bolt_Read(f, &v0), 0);
    EXPECT_EQ(Bolt_Read(f, &v5), 0);
    std::fclose(f);
    // The old index 2 is shifted by 4 to the present table, where M12 has index 4 and M20 has
    // index 6.
    EXPECT_EQ(v0.size, 6);
    EXPECT_EQ(v0.countersunk, 0);
    EXPECT_EQ(v5.size, 5);
    EXPECT_EQ(v5.washers, 2);
    EXPECT_DOUBLE_EQ(v5.Fp_C, 88000);
    EXPECT_DOUBLE_EQ(v5.mat.fy, 235);

    plat::headless::begin_test(0);
    Fastener_Record r;
    Bolt_Clear(&r);
    // Version 10 is newer than the 9 that Bolt_Write produces; its layout is unknown, so reading
    // must fail and show a single box asking for an update.
    EXPECT_EQ(read_from(" 10\n 0 6 0 0 0.0 1 0 6 0 0\n", [&](FILE *l) { return Bolt_Read(l, &r); }), 1);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(plat::headless::boxes()[0].lines.at(2), "Bitte aktualisieren Sie das Programm.");
    plat::headless::end_test();
    // a record cut short is an error, not a half-read success
    EXPECT_EQ(read_from(" 9\n 0 6 0 0 0.0 1 0 6\n", [&](FILE *l) { return Bolt_Read(l, &r); }), 1);
}

TEST(Fastener, Report)
{
    Fastener_Record f = bolt(6, 6, 1);
    std::string text = capture([&](FILE *l) { Bolt_Print(&f, 1, 0, l, 1); });
    // The listing converts units: the 245 mm2 of the record appear as 2.450 cm2. These pieces are
    // searched for separately, so their order and the text between them may change.
    for (const char *piece : {"Schraube: Festigkeitsklasse 10.9", "Schraubengröße M20",
                              "große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft",
                              "Spannungsquerschnittsfläche A╬\\s╬r = 2.450 cm²", "Unterlegscheibe beidseitig",
                              "Gewinde in der Scherfuge"})
        EXPECT_NE(text.find(cp(piece)), std::string::npos) << piece << "\n" << text;
    Fastener_Record r;
    Bolt_Init(&r);
    // material_choice stays as Bolt_Init left it, which for rivets means USt 36; the check then
    // loads that material before it is printed.
    r.kind = BOLT_KIND_RIVET;
    r.d0 = 21;
    Bolt_Check_Validity(&r, nullptr, 0);
    std::string rivet = capture([&](FILE *l) { Bolt_Print(&r, -1, 0, l, 0); });
    EXPECT_NE(rivet.find(cp("Niet: Nietwerkstoff: USt 36")), std::string::npos) << rivet;
    EXPECT_NE(rivet.find(cp("Durchmesser des Nietlochs d╬\\0╬r = 21.0 mm")), std::string::npos) << rivet;
}

} // namespace

namespace {

TEST(Fastener, PinRivetAndAnchorRules)
{
    plat::headless::begin_test(0);
    struct Case {
        const char *what;
        // For pins and rivets, choices 0 and 1 are named materials and 2 takes the steel from the
        // list by grade, so grade has no effect on the strengths in the other cases.
        int german, kind, choice, grade;   // grade of a list material (choice 2)
        double pin_d, d0;
        int result;
        double fy, fu;          // material strengths in use afterwards (pins, rivets)
        const char *box;
    };
    // Refused records still get their strengths, for example 460 / 540 for S460, and a missing
    // diameter is refused without touching the material. Under the German annex S355 is accepted
    // for pins but refused for rivets.
    const Case cases[] = {
        {"pin 4.8", 0, BOLT_KIND_PIN, 0, 0, 30, 0, 0, 340, 420, ""},
        {"pin S235J2+C450", 1, BOLT_KIND_PIN, 1, 0, 30, 0, 0, 350, 450, ""},
        {"pin S460 German", 1, BOLT_KIND_PIN, 2, 7, 30, 31, 1, 460, 540, "NA-DE: Stahlgüte S460 N/NL nicht zugelassen"},
        {"pin S355 German", 1, BOLT_KIND_PIN, 2, 2, 30, 31, 0, 355, 490, ""},
        {"pin without diameter", 0, BOLT_KIND_PIN, 0, 0, 0, 0, 1, 340, 420, "Bolzendurchmesser = 0.0 mm"},
        {"rivet USt 36", 0, BOLT_KIND_RIVET, 0, 0, 0, 21, 0, 205, 225, ""},
        {"rivet S235 list", 0, BOLT_KIND_RIVET, 2, 0, 0, 21, 0, 235, 400, ""},
        {"rivet S355 German", 1, BOLT_KIND_RIVET, 2, 2, 0, 21, 1, 355, 490, "NA-DE: Stahlgüte S355 nicht zugelassen"},
        {"rivet without hole", 0, BOLT_KIND_RIVET, 1, 0, 0, 0, 1, 330, 370, "Nietlochdurchmesser = 0.0 mm"},
    };
    for (const Case &c : cases) {
        plat::headless::clear_log();
        Variant_Guard v(c.german);
        Fastener_Record f;
        Bolt_Init(&f);
        f.kind = c.kind;
        f.material_choice = c.choice;
        f.mat.grade = c.grade;
        f.pin_d = c.pin_d;
        f.d0 = c.d0;
        // Set on purpose in each case: pins and rivets with these materials must come back without
        // a countersunk head, just as the preload from Bolt_Init must be gone.
        f.countersunk = 1;
        EXPECT_EQ(Bolt_Check_Validity(&f, nullptr, 1), c.result) << c.what;
        EXPECT_DOUBLE_EQ(f.mat.fy, c.fy) << c.what;
        EXPECT_DOUBLE_EQ(f.mat.fu, c.fu) << c.what;
        EXPECT_EQ(f.countersunk, 0) << c.what;
        EXPECT_EQ(f.preloaded, 0) << c.what;
        // The check widens a hole smaller than the pin: with pin_d = 30 and d0 = 0, d0 must end up
        // at 30 or more.
        if (c.kind == BOLT_KIND_PIN) {
            EXPECT_GE(f.d0, f.pin_d) << c.what;
        }
        if (c.box[0]) {
            ASSERT_FALSE(plat::headless::boxes().empty()) << c.what;
            EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), cp(c.box)) << c.what;
        } else {
            EXPECT_TRUE(plat::headless::boxes().empty()) << c.what;
        }
    }
    plat::headless::end_test();

    // With the standard annex the named rivet material is reported as the German annex's.
    Fastener_Record r;
    // No guard is needed here, since the last one in the loop has already set the variant back to
    // 0.
    Bolt_Init(&r);
    r.kind = BOLT_KIND_RIVET;
    r.d0 = 21;
    std::string text = capture([&](FILE *l) { Bolt_Check_Validity(&r, l, 0); });
    EXPECT_NE(text.find(cp("Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)")), std::string::npos);

    // Anchor bolts: reinforcing steel, embedment depth, class limits.
    Fastener_Record a;
    Bolt_Init(&a);
    a.kind = BOLT_KIND_ANCHOR;
    // Choice 1 is reinforcing steel with f_yb = 500; choice 3 below takes the strengths from the
    // bolt class instead.
    a.material_choice = 1;
    EXPECT_EQ(Bolt_Check_Validity(&a, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(a.fyb, 500);
    EXPECT_DOUBLE_EQ(a.A, 50);
    EXPECT_DOUBLE_EQ(a.le, 40);
    EXPECT_EQ(a.threaded_hole, 1);
    EXPECT_EQ(a.washers, 2);
    EXPECT_EQ(a.preloaded, 0);
    a.material_choice = 3;
    a.bolt_class = 6;   // 10.9 is above the anchor-bolt limit 8.8
    EXPECT_EQ(Bolt_Check_Validity(&a, nullptr, 0), 1);
    // The record refused just before is checked again, so a refusal must leave nothing behind that
    // blocks a permitted class.
    a.bolt_class = 0;   // 4.6: f_yb 240 passes
    EXPECT_EQ(Bolt_Check_Validity(&a, nullptr, 0), 0);
}

} // namespace

namespace {

TEST(Fastener, PreloadFormulas)
{
    // M20 10.9: F_p,C = 0.7 * 1000 * 245 = 171500 N; / 1.1 = 155909.1 N; with f_yb 900:
    // F_p,C* = 0.7 * 900 * 245 = 154350 N, half 77175 N.
    EXPECT_NEAR(BoltChk_Preload(1000, 245, 0.0, nullptr, 0), 171500, 1e-6);
    EXPECT_NEAR(BoltChk_Preload(1000, 245, 1.1, nullptr, 0), 155909.09, 0.01);
    EXPECT_NEAR(BoltChk_Preload_Text_Yb(900, 245, nullptr, 0), 154350, 1e-6);
    std::string text;
    double F = 0;
    text = capture([&](FILE *l) { F = BoltChk_Preload_Half_Yb(900, 245, l, 1); });
    EXPECT_NEAR(F, 77175, 1e-6);
    EXPECT_NE(text.find(cp("0.5╬/.╬rF╬\\p,C╬r* = 77.2 kN")), std::string::npos) << text;
    // The listing shows the full force as well as the half that is returned. 154.35 is not exact
    // in binary and prints as 154.3, whereas 77.175 rounds to 77.2.
    EXPECT_NE(text.find(cp("F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 154.3 kN")), std::string::npos) << text;
    text = capture([&](FILE *l) { BoltChk_Preload(1000, 245, 1.1, l, 2); });
    EXPECT_NE(text.find(cp("F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / └╬\\M7╬r = 155.9 kN,  f╬\\ub╬r = 1000.0 N/mm²")),
              std::string::npos)
        << text;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
