// The example lists say what was computed: the weld method of the general page chooses the method
// of the weld check, the joint check moves the moment with the lever arm of the design values, the
// web panel's shear names both beams where both load it, the possible failure names the component
// that limits F_Rd, and the lines between the chapters (weld lengths, sign conventions, the second
// flange of a component, a component that is not needed, the weld stresses of the fatigue points,
// a zero force) agree with the values they stand for. Values worked by hand from EN 1993-1-8 and
// EN 1993-1-9 stand beside each line.
#include "example_run.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;
using example_components::Example_List;
using example_components::run_example;

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

int count_of(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The text from the first `from` after `after` up to the next `to`.
std::string chapter(const std::string &text, const std::string &from, const std::string &to, size_t after = 0) {
    const size_t a = text.find(from, after);
    if (a == std::string::npos) return "";
    const size_t b = text.find(to, a + from.size());
    return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

}  // namespace

// K001 chooses the directional method; the same bracket with the simplified method is checked by
// it. The web weld at its root decides either way (a = 4 mm, S235, beta_w = 0.8, gamma_M2 = 1.25):
// f_1w,d = 360 / (0.8 * 1.25) = 360.00, f_2w,d = 0.9 * 360 / 1.25 = 259.20 N/mm2;
// F_w,Rd = 4 * 360 / (sqrt 3 * 0.8 * 1.25) = 831.38 kN/m.
TEST(ExampleListsAgree, TheWeldMethodOfThePageChoosesTheWeldCheck) {
    struct Case {
        int method;
        const char *tag;
        const char *max_line;
        const char *other_method;
        const char *table_row;
    } cases[] = {
        {0, "weld_directional",
         "Max: σ1,w,Ed = 179.92 N/mm² < f1w,d = 360.00 N/mm²,\n σ2,w,Ed = 35.06 N/mm² < "
         "f2w,d = 259.20 N/mm² → Uw = 0.500 < 1 ok",
         "Fw,Ed = ", "\n1 0.561 0.325 0.307 0.348 0.434 0.500 0.561*"},
        {1, "weld_simplified", "Max: Fw,Ed = 431.01 kN/m < Fw,Rd = 831.38 kN/m → Uw = 0.518 < 1 ok", "σ1,w,Ed",
         "\n1 0.561 0.325 0.307 0.348 0.434 0.518 0.561*"},
    };
    for (const Case &c : cases) {
        const Example_List l = run_example(Example::K001, c.tag, [&](Konsole_Record *r) { r->weld_method = c.method; });
        ASSERT_EQ(l.status, 1) << c.tag;
        const std::string welds = chapter(l.text, "Nachweis der Schweißnähte am Trägerprofil", "Nachweisergebnis");
        ASSERT_FALSE(welds.empty()) << c.tag;
        EXPECT_TRUE(has(welds, c.max_line)) << c.tag << "\n" << welds;
        EXPECT_FALSE(has(welds, c.other_method)) << c.tag << "\n" << welds;
        // the weld utilisation reaches the connection's result table
        EXPECT_TRUE(has(l.text, c.table_row)) << c.tag;
    }
}

// The joint check takes the moment about the centre of compression with the z_bu of the design
// values: z_b = 270 - 13 = 257 mm, z_bu = 257 / 2 = 128.5 mm from the centroid of the HE 280 A;
// M_Ed = 34.05 - 20 * 0.1285 = 31.48 kNm and U_m = 31.48 / (430.9 * 0.257) = 0.284; the compressive
// H adds to the compression flange, 31.48 / 0.257 + 20 = 142.49 kN against F_c,wc,Rd = 437.91 kN,
// and U_j = 0.325. The web panel
// of the one-sided K001: V_c,w,Ed = 34.05 / 0.257 = 132.49 kN. The failure line names component 1
// alone, whose V_wp,Rd / beta = 430.9 kN lowers F_t,Rd = 440.1 kN of component 3: the column web
// with its 136 x 13 stiffeners, which count as far as their fillets a 5 at the flange pass the
// force on, 8 x 13 x 235 + 4 x 5 x (136 - 36) x 360/(3^0.5 x 0.8 x 1.25) = 24.44 + 415.69 kN
// (not A_st f_y = 855.4 kN).
TEST(ExampleListsAgree, K001JointCheckAndFailureLine) {
    const Example_List l = run_example(Example::K001, "agree_k001");
    ASSERT_EQ(l.status, 1);
    const std::string &t = l.text;
    EXPECT_TRUE(has(t, "Nb,t = -Nd·zbu/zb + Md/zb = 122.49 kN, zb = 257.0 mm, zbu = 128.5 mm"));
    EXPECT_TRUE(has(t, "Biegemoment: MEd = Md - Nd·zbu = 31.48 kNm, zbu = 128.5 mm\n"));
    EXPECT_TRUE(has(t, "MEd/Mj,Rd = 0.284 < 1 ok\nFc,Ed = MEd / zj + Nb,Ed = 142.49 kN"));
    EXPECT_TRUE(has(t, "Fc,Ed/Fc,Rd = 142.49/437.91 = 0.325 < 1 ok"));
    EXPECT_TRUE(has(t, "\n1 0.561 0.325 0.307 "));
    EXPECT_TRUE(has(t, "Schubkraft: Vc,w,Ed = Md/z - (Vc1-Vc2)/2 = 132.49 kN, z = 257.0 mm\n"));
    const std::string joint = chapter(t, "Ft,Rd* = 440.1 kN", "Tragfähigkeit der Flansche");
    EXPECT_TRUE(has(joint, "FRd = 430.9 kN\nMögliches Versagen durch Grundkomponente 1\n")) << joint;
    EXPECT_TRUE(has(t, "Tragfähigkeit (endgültig)"));
}

// K002: the right side's F_Rd = 437.9 kN is set by component 2, the stiffened column web in
// compression, whose stiffeners count as far as their welds at the flange carry, as in tension
// (component 3 gives 440.1 kN): 8 x 13 x 235/1.1 + 415.69 = 22.22 + 415.69 = 437.91 kN (not
// chi A_st f_y/gamma_M1 = 777.6 kN), so M_j,Rd = 437.9 x 0.257 = 112.5 kNm. Both brackets load the one web panel (EN
// 1993-1-8, 5.3(3)), each over its own lever arm: the right side over its flange distance z_r = 257 mm, the left side
// over the equivalent lever arm of its end plate's three rows, z_l = 168.1 mm (row 3 beside the
// compression flange an end row, k_eff,3 = 1.260 mm): 34.05/0.257 - 26.50/0.1681 = 132.49 - 157.64 =
// -25.15 kN (25.17 from the unrounded lever arm), one shear force checked once; no side
// checks the panel with its own lever arm for both moments.
TEST(ExampleListsAgree, K002BothBeamsLoadTheWebPanel) {
    const Example_List l = run_example(Example::K002, "agree_k002");
    ASSERT_EQ(l.status, 1);
    const size_t left_at = l.text.find("Nachweise links");
    ASSERT_NE(left_at, std::string::npos);
    const std::string right = l.text.substr(0, left_at), left = l.text.substr(left_at);
    EXPECT_TRUE(has(right, "FRd = 437.9 kN\nMögliches Versagen durch Grundkomponente 2\n")) << right;
    EXPECT_TRUE(has(right, "Mj,Rd = FRd·z = 112.5 kNm")) << right;
    EXPECT_TRUE(has(left, "Md = 26.50 kNm, Vd = 100.00 kN"));
    EXPECT_FALSE(has(l.text, "Vc,w,Ed"));
    // the input protocol's note on two-sided joints says which check takes both sides
    EXPECT_TRUE(has(l.text, "Das Stützenstegfeld wird nach 5.3(3) mit beiden Seiten nachgewiesen."));
    EXPECT_TRUE(has(l.text, "Hebelarm rechts: geschweißt, Abstand der Flanschmitten:\nz = h - tf,o/2 - tf,u/2 = "
                            "270.0 - 13.0/2 - 13.0/2 = 257.0 mm\n"));
    EXPECT_TRUE(has(l.text, "Zug-Schraubenreihen, äquivalenter Hebelarm (EC 3-1-8, 6.3.3.1(4)):\nz = zeq = "));
    EXPECT_TRUE(has(l.text, "Lk 1: Vwp,Ed = |34.05/0.2570 - 26.50/0.1681 - (0.00-0.00)/2| = 25.17 kN < "
                            "Vwp,Rd = 430.90 kN → U = 0.058 < 1 ok\n"));
}

// Every input of K002's bolted formulas stands in the list, so that a checker recomputes each
// value from the lines: the column flange's T-stub, row 1, with m = 66.8, n = min(50, 1.25 * 66.8)
// = 50.0 and e_w = 37 / 4 = 9.25 mm gives F_T,1,Rd = (8 * 50 - 2 * 9.25) * 3.86 / (2 * 66.8 * 50 -
// 9.25 * 116.8) = 263.0 kN (the list's 263.11 from the unrounded moment); the end plate's T-stub
// names its m = 81.5 mm; punching takes d_m = 33.5 mm: 0.6 * pi * 33.5 * 13 * 360 / 1.25 = 236.5
// kN; the web panel without web plates takes A_v = A_vc = 31.74 cm2: 0.9 * 235 * 3174 / (sqrt 3 *
// 1.0) = 387.6 kN; and the bolt fatigue says that the bolt force is taken without prying or
// bolt bending.
TEST(ExampleListsAgree, K002PrintsEveryInputOfItsBoltedFormulas) {
    const Example_List l = run_example(Example::K002, "agree_k002_inputs");
    ASSERT_EQ(l.status, 1);
    const std::string &t = l.text;
    EXPECT_TRUE(has(t, "n = min(emin,1.25·m) = 50.0 mm, emin = 50.0 mm, m = 66.8 mm\n")) << t;
    EXPECT_TRUE(has(t, "ew = dw/4 = 9.25 mm\n"));
    EXPECT_TRUE(has(t, "FT,1,Rd = ((8·n-2·ew)·Mpl,1,Rd) / (2·m·n-ew·(m+n)) = 263.11 kN"));
    EXPECT_TRUE(has(t, "n = min(emin,1.25·m) = 50.0 mm, emin = 50.0 mm, m = 81.5 mm\n"));
    EXPECT_TRUE(has(t, "Bp,Rd = (0.6·π·dm·tp·fu) / γM2 = 236.52 kN, dm = 33.5 mm, tp = 13.0 mm\n"));
    EXPECT_TRUE(has(t, "Schubfläche Av = 31.74 cm²\nplastische Schubtragfähigkeit ohne Stegsteifen Vwp,Rd = "
                       "(0.9·fy,w·Av) / (31/2·γM0) = 387.63 kN"));
    EXPECT_TRUE(has(t, "Die Schraubenkraft wird ohne Abstützkräfte und ohne Biegung der Schrauben angesetzt.\n"));
}

// The lines between the chapters of K001: the welds of the input protocol name no length (the weld
// check takes 280, 112 and 196 mm from the section), each block of forces names its sign
// convention where the signs turn (N_d = +20 kN compression, the section check's N = -20 kN), the
// upper flange of components 2 and 7 has the lower one's data and is named, not derived again
// (component 2's stiffeners count as far as their welds at the flange carry: 22.22 + 415.69 kN),
// component 4 is not needed beside the column's stiffeners and is no alarm, and the weld stress
// of the fatigue point 25 follows from the flange's: 14.70 * 135 / 13673.45 = 14.51 N/mm2 times
// 280 * 13 / (2 * (280 - 2 * 24 - 8) * 4) = 2.031 gives 29.5 N/mm2.
TEST(ExampleListsAgree, K001LinesBetweenTheChapters) {
    const Example_List l = run_example(Example::K001, "agree_k001_lines");
    ASSERT_EQ(l.status, 1);
    const std::string &t = l.text;
    for (const char *weld : {"Trägerflansch oben: Kehlnaht, Nahtdicke a = 4.0 mm\n",
                             "Trägersteg: Kehlnaht, Nahtdicke a = 4.0 mm\n",
                             "Trägerflansch unten: Kehlnaht, Nahtdicke a = 4.0 mm\n"})
        EXPECT_TRUE(has(t, weld)) << weld;
    EXPECT_FALSE(has(t, "Nahtlänge"));
    EXPECT_TRUE(has(t, "Naht 1: aw = 4.0 mm lw = 280.0 mm"));

    EXPECT_TRUE(has(t, "Schnittgrößen senkrecht zu den Anschlussebenen (EC3-Vorzeichen: N > 0 Druck, M > 0 oben "
                       "Zug)\nAnschnitt Träger\nNd = 20.00 kN, Md = 34.05 kNm"));
    EXPECT_TRUE(has(t, "(Statik-Vorzeichen: N > 0 Zug, My > 0 unten Zug)\nelastischer Spannungsnachweis für N = "
                       "-20.00 kN, My = -34.05 kNm"));

    const std::string gk2 = chapter(t, "Gk 2: Stützensteg mit Querdruckbeanspruchung", "Gk 4:");
    EXPECT_TRUE(has(gk2, "Steifen nicht mit Kontakt eingepasst: Steifenanteil ≤ Fw,st,Rd\n")) << gk2;
    EXPECT_TRUE(has(gk2, "Tragfähigkeit des oberen Trägerflanschs:\nFc,w,Rd = 437.91 kN (wie unterer Trägerflansch)\n"))
        << gk2;
    EXPECT_EQ(count_of(gk2, "Bemessungswert für die Beanspruchbarkeit auf Biegeknicken"), 1) << gk2;
    const std::string gk7 = chapter(t, "Gk 7:", "Anschlusstragfähigkeit");
    EXPECT_TRUE(has(gk7, "Tragfähigkeit des oberen Trägerflanschs:\nFc,f,Rd = 1016.93 kN (wie unterer Trägerflansch)\n"))
        << gk7;

    EXPECT_TRUE(has(t, "Stegsteifen vorhanden → Die Berechnung der Grundkomponente ist nicht erforderlich"));
    EXPECT_FALSE(has(t, "wurde nicht berechnet"));
    EXPECT_FALSE(has(t, "Fazit"));

    // the welds at the upper and the lower flange give the same range on this symmetric section; the
    // first of them (the upper flange's, in tension) is the governing point
    EXPECT_TRUE(has(t, "Pkt. 21 (Schweißnaht): σ, τ in der Naht = bf·tf/(2·Aw) = 2.031·(σx, τxz), Aw = (bf - 2r - "
                       "tw)·aw = 896.0 mm²\n"));
    EXPECT_TRUE(has(t, "σx = 29.5 N/mm²"));
}

// Welds of unequal throats make the upper flange's data differ from the lower one's: then its
// derivation is written in full, as before.
TEST(ExampleListsAgree, AnUpperFlangeOfItsOwnIsDerivedInFull) {
    const Example_List l = run_example(Example::K001, "agree_upper_flange", [](Konsole_Record *r) {
        r->data.side[0].weld_top.a = 6.0;
    });
    ASSERT_EQ(l.status, 1);
    const std::string gk2 = chapter(l.text, "Gk 2: Stützensteg mit Querdruckbeanspruchung", "Gk 4:");
    ASSERT_FALSE(gk2.empty());
    EXPECT_FALSE(has(gk2, "wie unterer Trägerflansch")) << gk2;
    EXPECT_EQ(count_of(gk2, "Bemessungswert für die Beanspruchbarkeit auf Biegeknicken"), 2) << gk2;
}

// At result level 2 the bolt fatigue lines of K002 show the fatigue case without axial force as
// 0.00 kN, never as -0.00.
TEST(ExampleListsAgree, NoNegativeZeroInTheBoltFatigueLines) {
    const Example_List l = run_example(Example::K002, "agree_level2", [](Konsole_Record *r) {
        r->print.result_detail = 2;
        r->print.intermediate_results = 1;
        r->print.extra_information = 1;
    });
    ASSERT_EQ(l.status, 1);
    const std::string bolts = chapter(l.text, "Spannungen in den Schrauben:", "Spannungen im Stirnblech");
    ASSERT_FALSE(bolts.empty());
    EXPECT_TRUE(has(bolts, "NEd = 0.00 kN, My,Ed = -15.90 kNm\n")) << bolts;
    EXPECT_FALSE(has(l.text, "-0.00 ")) << chapter(l.text, "-0.00 ", "\n");
}

}  // namespace BRACKET_TEST_FILE_ID
