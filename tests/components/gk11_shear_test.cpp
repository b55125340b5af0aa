// Bolts in shear, component 11: the group resistance with its sum lines for bearing-type and
// slip-resistant bolts, a zero resistance per bolt, the shear-with-tension part, the geometry
// check with the categories, the file form of version 9 with a version-1 file, and null records.
#include "gk11_shear.h"

#include "bolt_check.h"
#include "gk_bolt_fixtures.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "record_text_fuzz.h"
#include "records_test_util.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {
using records_test::cp;
using test_support::Listing;

const double kPerPlane = 0.6 * 800 * 245 / 1.25;  // M20 8.8, thread in the shear plane

std::string text_of(Gk11_Record *r) {
    std::string s;
    EXPECT_TRUE(record_text::write_text(r, s, Gk11_Write));
    return s;
}

int read_of(const std::string &s, Gk11_Record *r) { return record_text::read_bytes(s, r, Gk11_Read); }

TEST(Gk11Compute, TwoBoltsTwoShearPlanes) {
    Gk11_Record r = gk_bolt_test::shear_pair();
    ASSERT_EQ(Gk11_Check_Geometry(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.shear_category, 1);
    EXPECT_EQ(r.tension_category, 4);
    Listing l1;
    EXPECT_EQ(Gk11_Compute(&r, l1.f, 1), 0);
    EXPECT_NEAR(r.F_v_Rd, 4 * kPerPlane, 1e-6);
    std::string t = l1.text();
    EXPECT_NE(t.find(cp("Abschertragfähigkeit für 2 Schrauben (2-schnittig):  ▓F╬\\v,Rd╬r = 2╬/.╬r2╬/.╬rF╬\\v,Rd╬r = 376.32 kN\n")),
              std::string::npos) << t;
    Listing l0;
    Gk11_Compute(&r, l0.f, 0);
    EXPECT_NE(l0.text().find(cp("F╬\\v,Rd╬r = 376.32 kN\n")), std::string::npos);

    // one bolt in double shear: the per-bolt form; one plane: no sum line
    r.n = 1;
    Listing l2;
    Gk11_Compute(&r, l2.f, 1);
    EXPECT_NE(l2.text().find(cp("Abschertragfähigkeit je Schraube (2-schnittig):  ▓F╬\\v,Rd╬r = 2╬/.╬rF╬\\v,Rd╬r = 188.16 kN\n")),
              std::string::npos);
    r.shear_planes = 1;
    Listing l3;
    Gk11_Compute(&r, l3.f, 1);
    EXPECT_EQ(l3.text().find(cp("Abschertragfähigkeit für")), std::string::npos);
    EXPECT_EQ(l3.text().find(cp("Abschertragfähigkeit je")), std::string::npos);
}

TEST(Gk11Compute, SlipResistantBoltsAreCategoryC) {
    Gk11_Record r = gk_bolt_test::shear_pair();
    Bolt_Init(&r.fastener);  // M20 10.9 HV, preloaded
    r.fastener.slip_resistant = 1;
    r.fastener.preloaded = 1;
    r.options = 0;
    ASSERT_EQ(Gk11_Check_Geometry(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.shear_category, 3);
    EXPECT_EQ(r.tension_category, 5);
    Listing l1;
    EXPECT_EQ(Gk11_Compute(&r, l1.f, 1), 0);
    EXPECT_GT(r.F_v_Rd, 0);
    std::string t = l1.text();
    EXPECT_NE(t.find(cp("Kategorie der Scherverbindung C,  Gleitflächenklasse A:\n")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("╬/.╬rF╬\\s,Rd╬r = ")), std::string::npos) << t;
    Listing l0;
    Gk11_Compute(&r, l0.f, 0);
    EXPECT_NE(l0.text().find(cp("F╬\\v,Rd╬r = ")), std::string::npos);
}

// The class letter and friction coefficient the echo prints are the ones the slip resistance is
// computed with, for each of the five classes (the fifth is class C with 0.35).
TEST(Gk11Compute, SlipClassPrintedIsTheOneComputed) {
    struct Row {
        int slip_class;
        const char *letter;
        double mu;
    };
    const Row rows[] = {{0, "A", 0.5}, {1, "B", 0.4}, {2, "C", 0.3}, {3, "D", 0.2}, {4, "C", 0.35}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.slip_class);
        Gk11_Record r = gk_bolt_test::shear_pair();
        Bolt_Init(&r.fastener);  // M20 10.9, F_p,C = 0.7 * 1000 * 245 = 171.5 kN
        r.fastener.slip_resistant = 1;
        r.fastener.preloaded = 1;
        r.options = 0;
        r.shear_planes = 1;
        r.slip_class = row.slip_class;
        ASSERT_EQ(Gk11_Check_Geometry(&r, nullptr, 0, 0), 0);
        Listing l;
        EXPECT_EQ(Gk11_Compute(&r, l.f, 1), 0);
        // two bolts, one friction surface, normal holes, gamma_M3 1.25
        EXPECT_NEAR(r.F_v_Rd, 2 * row.mu * 171500 / 1.25, 1e-6);
        const std::string line = cp("Kategorie der Scherverbindung C,  Gleitflächenklasse ") + row.letter + ":\n";
        EXPECT_NE(l.text().find(line), std::string::npos) << l.text();
        Listing echo;
        Gk11_Print(&r, echo.f, 0);
        char want[96];
        std::snprintf(want, sizeof want, "Gleitflächenklasse %s (Reibungszahl ã = %.2f)\n"_cp, row.letter, row.mu);
        EXPECT_NE(echo.text().find(want), std::string::npos) << echo.text();
    }
}

TEST(Gk11Compute, NoResistancePerBoltFailsWhateverTheCheckSaid) {
    Gk11_Record r = gk_bolt_test::shear_pair();
    r.fastener.hole_kind = 3;  // slot in the force direction: the bolt check gives 0 and success
    Gk11_Check_Geometry(&r, nullptr, 0, 0);
    EXPECT_EQ(Gk11_Compute(&r, nullptr, 1), 1);
    EXPECT_EQ(r.F_v_Rd, 0);
    EXPECT_EQ(Gk11_Compute(nullptr, nullptr, 0), 1);
}

TEST(Gk11Compute, ShearWithTension) {
    Gk11_Record r = gk_bolt_test::shear_pair();
    r.with_tension = 1;
    Gk11_Check_Geometry(&r, nullptr, 0, 0);
    Listing l;
    EXPECT_EQ(Gk11_Compute(&r, l.f, 1), 0);
    const double F_t = 0.9 * 800 * 245 / 1.25;
    EXPECT_NEAR(r.F_t_Rd, 2 * F_t, 1e-6);
    EXPECT_NE(l.text().find(cp("Zugtragfähigkeit für 2 Schrauben:  ▓F╬\\t,Rd╬r = 2╬/.╬rF╬\\t,Rd╬r = 282.24 kN\n")),
              std::string::npos);
    r.fastener.kind = BOLT_KIND_PIN;  // a pin has no tension resistance
    r.options = 0;
    EXPECT_EQ(Gk11_Compute(&r, nullptr, 0), 1);
    EXPECT_EQ(r.F_t_Rd, 0);
}

TEST(Gk11Geometry, OptionBitsAndFittedBolts) {
    struct Case {
        int options, fitted, error;
    } cases[] = {{2, 0, 1}, {4, 1, 1}, {6, 0, 0}, {0, 1, 0}};
    for (const Case &c : cases) {
        Gk11_Record r = gk_bolt_test::shear_pair();
        r.options = c.options;
        r.fastener.fitted = c.fitted;
        EXPECT_EQ(Gk11_Check_Geometry(&r, nullptr, 0, 0), c.error) << c.options << " " << c.fitted;
    }
    Gk11_Record r = gk_bolt_test::shear_pair();
    r.n = -3;
    Gk11_Check_Geometry(&r, nullptr, 0, 0);
    EXPECT_EQ(r.n, 1);
    EXPECT_EQ(Gk11_Check_Geometry(nullptr, nullptr, 0, 0), 0);
}

TEST(Gk11File, RoundTripAndVersionOne) {
    Gk11_Record r = gk_bolt_test::shear_pair();
    r.t_p = 4;
    r.slip_class = 3;
    r.with_tension = 1;
    r.L_j = 240;
    Gk11_Record back, again;
    Gk11_Reset(&back);
    Gk11_Reset(&again);
    ASSERT_EQ(read_of(text_of(&r), &back), 0);
    const std::string s = text_of(&back);
    EXPECT_EQ(s.rfind(" 9\n", 0), 0u);
    ASSERT_EQ(read_of(s, &again), 0);
    EXPECT_EQ(text_of(&again), s);
    EXPECT_EQ(back.t_p, 4);
    EXPECT_EQ(back.slip_class, 3);
    EXPECT_EQ(back.with_tension, 1);
    EXPECT_EQ(back.shear_planes, 2);
    EXPECT_EQ(back.L_j, 240);
    EXPECT_EQ(back.options, 4);

    // version 1: the packing plate record stands where t_p stands now; only its thickness is kept
    std::string fastener;
    ASSERT_TRUE(record_text::write_text(&r.fastener, fastener, Bolt_Write));
    Plate_Record packing = gk_bolt_test::s235_plate(6);
    std::string plate;
    ASSERT_TRUE(record_text::write_text(&packing, plate, Plate_Write));
    Gk11_Record old;
    Gk11_Reset(&old);
    ASSERT_EQ(read_of(" 1\n 0 4 1.1\n" + fastener + plate, &old), 0);
    EXPECT_EQ(old.t_p, 6);
    EXPECT_EQ(old.gamma_M2, 1.1);
    EXPECT_EQ(old.n, 1);

    Gk11_Record z;
    Gk11_Reset(&z);
    EXPECT_EQ(read_of(" 0\n", &z), 0);
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(read_of(" 10\n", &z), 1);
    Rec_Quiet_Mode = quiet;
    EXPECT_EQ(read_of(s.substr(0, s.size() / 2), &z), 1);
}

TEST(Gk11Module, CopyAndEcho) {
    Gk11_Record r = gk_bolt_test::shear_pair(), c, z;
    r.t_p = 4;
    r.L_j = 240;
    r.fastener.slip_resistant = 1;
    r.fastener.preloaded = 1;
    r.slip_class = 4;
    Gk11_Copy(&r, &c);
    EXPECT_EQ(text_of(&c), text_of(&r));
    Gk11_Copy(nullptr, &c);
    Gk11_Reset(&z);
    EXPECT_EQ(text_of(&c), text_of(&z));
    EXPECT_EQ(Gk11_Clear_Results(nullptr), nullptr);

    Listing l;
    Gk11_Print(&r, l.f, 0);
    const std::string t = l.text();
    EXPECT_NE(t.find(cp("2-schnittige Verbindung mit Futterblech, Blechdicke t╬\\p╬r = 4.0 mm\n")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("L╬\\j╬r = 240.0 mm\n")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("Gleiten:  Gleitflächenklasse C (Reibungszahl ã = 0.35)\n")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("Anzahl Schrauben n╬\\s╬r = 2\n")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("└╬\\M2╬r = 1.25,  └╬\\M3╬r = 1.25  (benutzerdefiniert)")), std::string::npos) << t;
}

// The echo's thread note follows the option bit; with one shear plane and the bit clear the
// fastener must not be reported as threaded in the plane.
TEST(Gk11Module, EchoNamesTheThreadOnlyWithItsOptionBit) {
    for (int planes : {1, 2}) {
        Gk11_Record r = gk_bolt_test::shear_pair();
        r.shear_planes = planes;
        r.options = 0;
        Listing plain;
        Gk11_Print(&r, plain.f, 0);
        EXPECT_EQ(plain.text().find("in der Scherfuge"), std::string::npos) << plain.text();

        r.options = GK11_THREAD_IN_SHEAR_PLANE;
        Listing threaded;
        Gk11_Print(&r, threaded.f, 0);
        EXPECT_NE(threaded.text().find("Gewinde in der Scherfuge\n"), std::string::npos) << threaded.text();
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
