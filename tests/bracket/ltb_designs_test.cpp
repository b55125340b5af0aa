// Brackets that lateral-torsional buckling decides (EN 1993-1-1 6.3.2), each run in batch as the
// main job runs it: a long IPE 300 cantilever with its load carrier on the top flange, which the
// cross-section checks pass and buckling fails, as a user entered it and built from the example,
// with warping held at the root and without the column stiffeners that hold it; a shorter one
// that passes with its utilisation in the verdict; the short bracket of the example, which the
// rule of 6.3.2.2(4) leaves out. The values worked by hand and the verdict stand beside each case.
#include "design_corpus.h"
#include "example_run.h"

#include "profile_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;
using example_components::expect_lists_of;
using example_components::List_Design;
using example_components::set_load;

// K001 turned into the IPE 300 S355 bracket welded (flange welds 8, web weld 4 mm) to the HE 300 B
// column with 15 mm stiffeners, without web stiffeners of its own: L_k, the load carrier IPE 200
// at a, F 58 kN, without fatigue.
std::function<void(Konsole_Record *)> ipe300_cantilever(double L_k, double a, bool stiffened) {
    return [=](Konsole_Record *r) {
        r->steel.grade = 2;
        r->fatigue_check = 0;
        Konsole_Data_Block &d = r->data;
        Profile_Set_From_Library(&d.column, "HE300B");
        d.stiffener_switch = stiffened ? 1 : 0;
        d.stiffener.t = 15;
        Konsole_Side_Record &s = d.side[0];
        Profile_Set_From_Library(&s.bracket, "IPE300");
        s.L_k = L_k;
        s.a = a;
        s.weld_top.a = s.weld_bottom.a = 8;
        s.weld_web.a = 4;
        s.stiffener_switch = 0;
        set_load(r->uls_cases[0], 0, 58, 0);
    };
}

}  // namespace

// The design as entered: IPE 300 S355 welded (a_f 8, a_w 4) to a stiffened HE 300 B, L_k 3000,
// the load carrier IPE 200 on the top flange at a = 2900, F 58 kN. The connection passes (0.851);
// by hand M_cr 176.3 kNm (warping held, the load on the top flange), lambda_LT 1.125, U 1.33 by
// 6.3.2.3 with curve b.
TEST(LtbDesigns, Ltb30sAsEntered) {
    const example_components::Example_List l =
        example_components::run_design("ltb30s_file", example_components::design_fixture("LTB30S"));
    ASSERT_EQ(l.status, 1);
    const std::string &text = l.text;
    const auto has = [&](const char *part) { return text.find(part) != std::string::npos; };
    EXPECT_TRUE(has("Maximale Ausnutzung: max U = 0.851 < 1 ok"));
    EXPECT_TRUE(has("Lk 1: MEd = 168.20 kNm, Mcr = 174.81 kNm, Wy = Wpl,y = 628.29 cm³ (Klasse 1)"));
    EXPECT_TRUE(has("U = MEd/Mb,Rd = 1.336 > 1 nicht ok !!"));
    EXPECT_TRUE(has("Maximale Ausnutzung: max U = 1.336 > 1 nicht ok !!"));
    EXPECT_FALSE(has("Nicht nachgewiesen: Biegedrillknicken"));
    EXPECT_FALSE(has("Nachweis erbracht"));
}

TEST(LtbDesigns, HandValuesAndVerdicts) {
    const List_Design designs[] = {
        // M_Ed = 58 * 2.9 = 168.2 kNm; the load on the top flange 150 mm above the shear centre,
        // warping held: M_cr 176.3 kNm by hand (174.8 by the model), lambda_LT = (628.4 * 355 /
        // 176.3)^0.5 = 1.125, curve b of 6.3.2.3: chi_LT 0.624, M_b,Rd 126.5 kNm, U 1.33.
        {"ltb30s",
         Example::K001,
         ipe300_cantilever(3000, 2900, true),
         {"Wölbung gehalten (Flansche angeschweißt, Stütze in Höhe der Konsolflansche ausgesteift)",
          "Kragende frei (eine Halterung durch den Lastträger ist nicht angesetzt)",
          "Lastangriff am Obergurt (Lastträger): zg = 150.0 mm über dem Schubmittelpunkt",
          "Knicklinie b (6.3.2.3, Tabelle 6.5), αLT = 0.34, λLT,0 = 0.40, β = 0.75, γM1 = 1.10",
          "Lk 1: MEd = 168.20 kNm, Mcr = 174.81 kNm, Wy = Wpl,y = 628.29 cm³ (Klasse 1)",
          "U = MEd/Mb,Rd = 1.336 > 1 nicht ok !!", "Maximale Ausnutzung: max U = 1.336 > 1 nicht ok !!"},
         {"Nicht nachgewiesen: Biegedrillknicken"},
         false},
        // the column unstiffened: the joint does not hold warping, free warping is assumed, M_cr
        // 97.7 kNm by hand (97.1), lambda_LT 1.515, chi_LT 0.421, U 1.97
        {"ltb30s_warping_free",
         Example::K001,
         ipe300_cantilever(3000, 2900, false),
         {"Wölbung frei (durch den Anschluss nicht gesichert, ungünstig angenommen)",
          "Lk 1: MEd = 168.20 kNm, Mcr = 97.13 kNm", "U = MEd/Mb,Rd = 1.972 > 1 nicht ok !!"},
         {},
         false},
        // L_k 2000, a 1900: M_Ed 110.2 kNm, the check counts and passes
        {"ltb_passes",
         Example::K001,
         ipe300_cantilever(2000, 1900, true),
         {"Lk 1: MEd = 110.20 kNm, Mcr = 266.58 kNm", "U = MEd/Mb,Rd = 0.723 < 1 ok",
          "Maximale Ausnutzung: max U = 0.723 < 1 ok"},
         {"nicht ok"},
         true},
        // the same with H 20 kN of compression: the check takes the moment alone, so the verdict
        // carries the interaction of 6.3.3 as a reservation
        {"ltb_passes_with_compression",
         Example::K001,
         [](Konsole_Record *r) {
             ipe300_cantilever(2000, 1900, true)(r);
             set_load(r->uls_cases[0], 0, 58, 20);
         },
         {"Druckkraft NEd = H = 20.00 kN: Interaktion mit Biegedrillknicken nach 6.3.3 nicht untersucht → Vorbehalt",
          "Nachweis erbracht mit Vorbehalt:",
          "Biegedrillknicken der Konsole: Interaktion mit der Druckkraft H nicht untersucht (EN 1993-1-1, 6.3.3)"},
         {},
         true},
        // the example's HE 280 A, L_k 300: lambda_LT 0.07, left out by 6.3.2.2(4)
        {"k001",
         Example::K001,
         {},
         {"λLT = 0.068 ≤ λLT,0 = 0.40",
          "→ Biegedrillknicken darf nach 6.3.2.2(4) unberücksichtigt bleiben, es gelten die Querschnittsnachweise"},
         {"Nicht nachgewiesen: Biegedrillknicken"},
         true},
    };
    expect_lists_of(designs);
}

}  // namespace BRACKET_TEST_FILE_ID
