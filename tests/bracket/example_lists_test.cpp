// The two example components end to end, as the README's main job runs them: a batch run of K001
// and K002 with the shipped annexes and catalogue, the list read back through the renderer's text
// dump and checked chapter by chapter and against values worked by hand from EN 1993-1-8 and
// EN 1993-1-9; the run at result level 2 with the intermediate results; the same input twice.
#include "example_run.h"

#include "records_test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;
using example_components::Example_List;
using example_components::run_example;

// Each text found after the one before; the first missing one is reported with where it was looked
// for.
void expect_in_order(const std::string &text, const std::vector<std::string> &parts) {
    size_t at = 0;
    for (const std::string &p : parts) {
        const size_t found = text.find(p, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: \"" << p << "\" after offset " << at;
        at = found + p.size();
    }
}

int count_of(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// What no finished list may hold: a failed or missing check, a stand-in's text.
void expect_no_failure(const std::string &text) {
    for (const char *bad : {"Fehler bei der Berechnung", "Fehler beim Datencheck", "Fehler in den Eingabedaten",
                            "nicht gewährleistet", "konnte nicht erbracht werden", "nicht verfügbar", "nicht ok"})
        EXPECT_FALSE(has(text, bad)) << bad;
}

// The chapters of one side in the order the driver writes them; the connection's own chapters
// close with "Nachweisergebnis".
std::vector<std::string> side_chapters(const char *nachweise, bool bolted) {
    std::vector<std::string> v = {nachweise,
                                  "Ergebnistabelle (GZT)",
                                  "Anschluss an die Stütze (GZT)",
                                  "Bemessungsgrößen",
                                  "Querschnittstragfähigkeit im Anschnitt",
                                  "Grundkomponenten"};
    if (bolted)
        for (const char *gk : {"Gk 5: Stirnblech mit Biegung", "Gk 10: Schrauben mit Zugbeanspruchung",
                               "Gk 11: Schrauben mit Abscherbeanspruchung",
                               "Gk 12: Blech mit Lochleibungsbeanspruchung"})
            v.push_back(gk);
    for (const char *c : {"Anschlusstragfähigkeit", "Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode",
                          "Nachweis der Schweißnähte am Trägerprofil", "Nachweisergebnis",
                          "Lasteinleitung in die Konsole (GZT)", "Stegpressung (GZT)",
                          "Ermüdung der Verbindung Konsole-Stütze (GZE)", "Ermüdungsnachweis",
                          "Ermüdung des Konsolprofils (GZE)", "Ermüdungsnachweis"})
        v.push_back(c);
    return v;
}

std::vector<std::string> head_chapters() {
    return {"Konsole EC 3-1-8 (12.10), NA: Deutschland",
            "Eingabeprotokoll",
            "Stahlsorte",
            "Parameter der Stütze",
            "Konsolbelastung und Schnittgrößen im Schnittpunkt der Systemachsen (GZT)",
            "Konsolbelastung (GZE)",
            "Materialsicherheitsbeiwerte (GZT)",
            "Materialsicherheitsbeiwert (GZE)"};
}

std::vector<std::string> tail_chapters() {
    return {"Endergebnis", "Nachweis erbracht", "Vorschriften", "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8",
            "EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"};
}

// The fatigue line of the partial factors, as the list writes it (markup of the list included).
const char *const kFatigueFactorLine =
    "Bemessungskonzept: Schadenstoleranz,  Schadensfolgen: hoch  ê  Ermüdungsfestigkeit └╬\\Mf╬r = 1.15";

// The right side of both examples, worked by hand: load at a = 245 mm from the face, the face
// d_face = 135 mm from the node, e_b = 135 mm.
void expect_right_side_values(const std::string &t) {
    // design values at the face after the sign change: N_d = +20, M_d = 54.30 - 0.135 * 150
    EXPECT_TRUE(has(t, "Nd = 20.00 kN, Md = 34.05 kNm, Vd = 150.00 kN"));
    // N_b,t = (34.05 - 20 * 0.1285) / 0.257 and N_b,c = N_b,t + 20, z_b = 270 - 13
    EXPECT_TRUE(has(t, "Nb,t = -Nd·zbu/zb + Md/zb = 122.49 kN, zb = 257.0 mm, zbu = 128.5 mm"));
    EXPECT_TRUE(has(t, "Nb,c = Nd·zbo/zb + Md/zb = 142.49 kN, zb = 257.0 mm, zbo = 128.5 mm"));
    // A = 2 * 280 * 13 + 244 * 8 + (4 - pi) * 24^2 = 9726.4 mm2; 5 % N_pl,Rd = 114.29 kN > 20 kN
    EXPECT_TRUE(has(t, "Nb,Ed = |Nd| = 20.00 kN < 5%·Npl,Rd = 114.29 kN"));
    // the node moment 20 * 0.135 - 150 * 0.380 = -54.30 kNm carried into the column
    EXPECT_TRUE(has(t, "Mj1 = 54.30 kNm"));
    // load introduction: M at the load point -54.30 + 150 * 0.380 = 2.70 kNm; s_s = 5.6 + 2 * 8.5
    // + (4 - 2 sqrt 2) * 12, s_s' = 8 + 26 + (4 - 2 sqrt 2) * 24, bearing 150000 / (36.66 * 62.12)
    EXPECT_TRUE(has(t, "\n1 150.00 -20.00 2.70 150.00 "));
    EXPECT_TRUE(has(t, "Lasteinzugsbreite durch den Träger ss' = 2·tf + tw + 1.172·r = 62.1 mm"));
    EXPECT_TRUE(has(t, "Lasteinzugslänge durch den Lastträger ss = 2·tf + tw + 1.172·r = 36.7 mm"));
    EXPECT_TRUE(has(t, "Zur Info: Lagerpressung Fz,Ed,GZT/(ss·ss') = 65.87 N/mm²"));
    // fatigue of the bracket: M = 60 * 0.245 at the face
    EXPECT_TRUE(has(t, "My,Ed = -14.70 kNm, Vz,Ed = 60.00 kN"));
}

// "Endergebnis" names the governing check with the largest utilisation of all checks and sides.
void expect_final_result(const std::string &t, const char *max_line, const char *check) {
    const size_t final_at = t.rfind("Endergebnis\n");
    ASSERT_NE(final_at, std::string::npos);
    const std::string final_text = t.substr(final_at, t.find("Vorschriften", final_at) - final_at);
    EXPECT_TRUE(has(final_text, max_line)) << final_text;
    EXPECT_TRUE(has(final_text, check)) << final_text;
}

}  // namespace

TEST(ExampleLists, K001EveryChapterAndTheHandWorkedValues) {
    const Example_List l = run_example(Example::K001, "example_k001");
    ASSERT_EQ(l.status, 1);
    std::vector<std::string> order = head_chapters();
    for (const std::string &c : side_chapters("Nachweise", false)) order.push_back(c);
    for (const std::string &c : tail_chapters()) order.push_back(c);
    expect_in_order(l.text, order);
    expect_no_failure(l.text);
    EXPECT_EQ(count_of(l.text, "Nachweisergebnis"), 1);
    EXPECT_TRUE(has(l.oli, records_test::cp(kFatigueFactorLine)));
    expect_right_side_values(l.text);
    // the web root of the load introduction governs: tau = V_z/(h_w t_w) = 150000/(244 x 8)
    // = 76.8 N/mm² with sigma_x -4.0 and sigma_z -33.9 N/mm², sigma_v = (4.0² + 33.9² - 4.0 x 33.9
    // + 3 x 76.8²)^0.5 = 136.9 N/mm², U = 136.9/235 = 0.583 (the connection 0.561); the result
    // table's starred row and the final maximum agree
    EXPECT_TRUE(has(l.text, "\n1 0.561 0.583 0.561 "));
    EXPECT_TRUE(has(l.text, " 0.583*"));
    expect_final_result(l.text, "max U = 0.583 < 1 ok", "Lasteinleitung in die Konsole");
    // the fatigue checks of the connection and of the profile pass below it
    // (the welds at the upper and the lower flange give the same range on this symmetric section;
    // the first of them is named)
    EXPECT_TRUE(has(l.text, "Ermüdungsnachweis [Pkt. 21]: max U = 0.297 < 1 ok"));
    // the web where the load rib ends: in shear (category 100, m = 5) U = 1.15 * 0.5 * 28.8 / 100 =
    // 0.165 governs beside detail 7 of Table 8.4 with the principal stress range 28.8 N/mm²
    // (category 80, m = 3), U = 1.15 * 0.315 * 28.8 / 80 = 0.130
    EXPECT_TRUE(has(l.text, "UΔσ1 = 0.130 ok"));
    EXPECT_TRUE(has(l.text, "Ermüdungsnachweis [Pkt. 23]: max U = 0.165 < 1 ok"));
}

TEST(ExampleLists, K002BothSidesTheEndPlateAndItsBolts) {
    const Example_List l = run_example(Example::K002, "example_k002");
    ASSERT_EQ(l.status, 1);
    std::vector<std::string> order = head_chapters();
    for (const std::string &c : side_chapters("Nachweise rechts", false)) order.push_back(c);
    for (const std::string &c : side_chapters("Nachweise links", true)) order.push_back(c);
    for (const std::string &c : tail_chapters()) order.push_back(c);
    expect_in_order(l.text, order);
    expect_no_failure(l.text);
    EXPECT_EQ(count_of(l.text, "Nachweisergebnis"), 2);
    EXPECT_TRUE(has(l.oli, records_test::cp(kFatigueFactorLine)));
    // the drawing of the input protocol shows both brackets with their load carriers, then each
    // side on its own
    const size_t drawing = l.text.find("Eingabeprotokoll\n[Grafik");
    ASSERT_NE(drawing, std::string::npos);
    EXPECT_EQ(count_of(l.text.substr(drawing, l.text.find("Konsole rechts") - drawing), " IPE200\n"), 2);
    expect_in_order(l.text, {"Eingabeprotokoll\n[Grafik", "Konsole rechts\n[Grafik", "Konsole links\n[Grafik",
                             "Stahlsorte"});
    expect_right_side_values(l.text.substr(0, l.text.find("Nachweise links")));

    const std::string left = l.text.substr(l.text.find("Nachweise links"));
    // M_d = 100 * 0.400 - 0.135 * 100, at the plate M'_d = 26.50 - 100 * 0.020, N_b = 24.50 / 0.257
    EXPECT_TRUE(has(left, "Md = 26.50 kNm, Vd = 100.00 kN"));
    EXPECT_TRUE(has(left, "M'd = Md - Vd·tp = 24.50 kNm"));
    EXPECT_TRUE(has(left, "Nb,t = -Nd·zbu/zb + M'd/zb = 95.33 kN"));
    EXPECT_TRUE(has(left, "Nb,c = Nd·zbo/zb + M'd/zb = 95.33 kN"));
    // M20 10.9: F_t,Rd = 0.9 * 1000 * 245 / 1.25; shank in the shear plane F_v,Rd = 0.6 * 1000 *
    // 314.16 / 1.25
    EXPECT_TRUE(has(
        left, "Ft,Rd = (k2·fub·As) / γM2 = 176.40 kN\n mit k2 = 0.90, fub = 1000.0 N/mm², As = 245.0 mm², γM2 = 1.25"));
    EXPECT_TRUE(has(left, "Abschertragfähigkeit Fv,Rd = αv·fub·A / γM2 = 150.80 kN\n mit αv = 0.60, fub = 1000.0 N/mm², "
                          "A = 314.2 mm², γM2 = 1.25"));
    EXPECT_TRUE(has(left, "MEd/Mj,Rd = 0.411 < 1 ok"));
    // fatigue of the end plate's bolts: M = 60 * (0.245 + 0.020) at the face; the top row 213.5 mm
    // from the lower flange's mid-plane, S = 63986.75 mm2: 53.05 kN, range 53052 * 0.5 / 245 =
    // 108.27 N/mm2 (category 50); shear 60000 / (6 * 314.16) = 31.83 N/mm2 (category 100);
    // U = 1.15 * 0.315 * 108.27 / 50 = 0.784
    EXPECT_TRUE(has(left, "My,Ed = -15.90 kNm, Vz,Ed = 60.00 kN"));
    EXPECT_TRUE(has(left, "x 33 90.0 50.0 50.0 100.0 0.0 am Blech 8.1(14) 8.1(15)"));
    EXPECT_TRUE(has(left, "Δσx,Ed = 108.3 N/mm² ≤ 1.5·fy = 352.5 N/mm² ok"));
    EXPECT_TRUE(has(left, "ΔτEd = 31.8 N/mm²"));
    EXPECT_TRUE(has(left, "Ermüdungsnachweis [Pkt. 33]: max U = 0.784 < 1 ok"));
    // the bolt fatigue governs the whole bracket: the final result names the fatigue check
    expect_final_result(l.text, "max U = 0.784 < 1 ok", "Ermüdung der Verbindung / des Profils");
}

TEST(ExampleLists, ResultLevelTwoShowsEveryDerivation) {
    const Example_List l = run_example(Example::K002, "example_k002_level2", [](Konsole_Record *r) {
        r->print.result_detail = 2;
        r->print.intermediate_results = 1;
        r->print.extra_information = 1;
    });
    ASSERT_EQ(l.status, 1);
    expect_no_failure(l.text);
    EXPECT_EQ(count_of(l.text, "Nachweisergebnis"), 2);
    // the load conversion of the right side at the node: N = -H, V = F, M = 20 * 0.135 - 150 * 0.380;
    // of the left side M = -100 * 0.400 (the left side's signs turned); of the fatigue combination
    // M = -60 * 0.380
    EXPECT_TRUE(has(l.text, "Umrechnung Konsollasten -> Knotenschnittgrößen:\n"
                            "Nj,b1,Ed = -20.00 kN, Mj,b1,Ed = -54.30 kNm, Vj,b1,Ed = 150.00 kN\n"));
    EXPECT_TRUE(has(l.text, "Mj,b1,Ed = -40.00 kNm, Vj,b1,Ed = -100.00 kN\n"));
    EXPECT_TRUE(has(l.text, "Mj,b1,Ed = -22.80 kNm, Vj,b1,Ed = 60.00 kN\n"));
    EXPECT_TRUE(has(l.text, "Md = 34.05 kNm"));
    EXPECT_TRUE(has(l.text, "M'd = Md - Vd·tp = 24.50 kNm"));
    // the bolt rows of the end plate in fatigue: 50, 135 and 220 mm below the beam's top edge,
    // turning about the lower flange's mid-plane (z_c = 263.5), S = sum of the rows' 2 A_s z
    EXPECT_TRUE(has(l.text, "Reihe 1: Δz1 = 213.5 mm, Fsc,1 = 53.05 kN, σ = 108.27 N/mm², τ = 31.83 N/mm²"));
    EXPECT_TRUE(has(l.text, "Reihe 2: Δz2 = 128.5 mm, Fsc,2 = 31.93 kN"));
    EXPECT_TRUE(has(l.text, "Reihe 3: Δz3 = 43.5 mm, Fsc,3 = 10.81 kN"));
    // U_sigma = 1.15 * 0.315 * 108.27 / 50, U_tau = 1.15 * 0.5 * 31.83 / 100
    EXPECT_TRUE(has(l.text, "Δσx,f = 34.1 N/mm² < Δσx,Rd,f = 43.5 N/mm² → UΔσx = 0.784 ok"));
    EXPECT_TRUE(has(l.text, "Δτf = 15.9 N/mm² < ΔτRd,f = 87.0 N/mm² → UΔτ = 0.183 ok"));
    EXPECT_TRUE(has(l.text, "Ermüdungsnachweis [Pkt. 33]: max U = 0.784 < 1 ok"));
}

TEST(ExampleLists, TheSameInputGivesTheSameList) {
    const Example_List a = run_example(Example::K002, "example_twice_a");
    const Example_List b = run_example(Example::K002, "example_twice_b");
    ASSERT_EQ(a.status, 1);
    ASSERT_EQ(b.status, 1);
    EXPECT_TRUE(a.oli == b.oli) << "two runs of K002 differ";
}

// A bracket named with its width (HD260X260X54.1) is the catalogue's HD260X54.1: the same list,
// but for the name, which the list gives as the input gives it.
TEST(ExampleLists, ABracketNamedWithItsWidthGivesTheListOfItsCatalogueName) {
    auto bracket = [](const char *name) {
        return [name](Konsole_Record *r) {
            for (Konsole_Side_Record &s : r->data.side) ASSERT_EQ(Profile_Set_From_Library(&s.bracket, name), 0);
        };
    };
    const Example_List a = run_example(Example::K002, "example_hd_catalogue_name", bracket("HD260X54.1"));
    const Example_List b = run_example(Example::K002, "example_hd_with_width", bracket("HD260X260X54.1"));
    ASSERT_EQ(a.status, 1);
    ASSERT_EQ(b.status, 1);
    EXPECT_TRUE(has(a.text, "HD260X54.1"));
    EXPECT_TRUE(has(b.text, "HD260X260X54.1"));
    std::string renamed = b.text;
    const std::string given = "HD260X260X54.1", own = "HD260X54.1";
    for (size_t at = renamed.find(given); at != std::string::npos; at = renamed.find(given, at + own.size()))
        renamed.replace(at, given.size(), own);
    EXPECT_TRUE(renamed == a.text) << "the lists differ beyond the name";
}

// The drawing of the input protocol holds the section views of the sides: A-A of the right one,
// B-B of the left one.
TEST(ExampleLists, TheInputDrawingHoldsTheSectionViews) {
    for (Example which : {Example::K001, Example::K002}) {
        const Example_List l = run_example(which, "example_sections");
        ASSERT_EQ(l.status, 1);
        const size_t from = l.text.find("Eingabeprotokoll"), to = l.text.find("Stahlsorte");
        const std::string drawing = l.text.substr(from, to - from);
        EXPECT_TRUE(has(drawing, "Schnitt A-A")) << example_components::name(which);
        if (which == Example::K002) {
            EXPECT_TRUE(has(drawing, "Schnitt B-B"));
        }
    }
}

// The plot file of the position is the bracket's connection drawing, written once: the detail
// chapters (load introduction, fatigue) do not replace it.
TEST(ExampleLists, ThePlotFileIsTheDrawingOfTheInputProtocol) {
    const Example_List full = run_example(Example::K001, "example_plot_full");
    const Example_List drawing_only = run_example(Example::K001, "example_plot_drawing", [](Konsole_Record *r) {
        r->intro_check = 0;
        r->fatigue_check = 0;
    });
    ASSERT_EQ(full.status, 1);
    ASSERT_EQ(drawing_only.status, 1);
    const std::string a = main_test::read_file(full.dir + "/K0010012.SPF");
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == main_test::read_file(drawing_only.dir + "/K0010012.SPF"));
}

// Without its input file the component is a new one: the batch run writes the list of the
// defaults, which carry no loads, and ends with status 1.
TEST(ExampleLists, WithoutTheInputFileTheListOfANewComponent) {
    using namespace main_test;
    const Shipped_Example e = shipped_example("example_missing_input", "K001");
    fs::remove(e.dir + "/K001_01.INP");
    Nad_Test_Reset();
    const Run_Result run = run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    EXPECT_EQ(run.status, 1) << run.err;
    std::string error;
    ASSERT_EQ(OliRender_File(e.dir + "/K001_01.OLI", e.dir + "/list.txt", &error), 0) << error;
    EXPECT_TRUE(has(read_file(e.dir + "/list.txt"), "keine Belastung vorhanden"));
    EXPECT_FALSE(fs::exists(e.dir + "/K001_01.INP")) << "a batch run does not save the input";
}

// A fatigue case of no range (the load of both combinations zero): each fatigue chapter says that no
// range arises and that no check is needed, in place of headings over nothing, and the final result
// says it too.
TEST(ExampleLists, FatigueWithoutAStressRangeSaysSo) {
    const Example_List l = run_example(Example::K001, "example_no_range", [](Konsole_Record *r) {
        for (int i = 0; i < r->fatigue_count; ++i) example_components::set_load(r->fatigue_cases[i], 0, 0.0, 0.0);
    });
    ASSERT_EQ(l.status, 1);
    expect_no_failure(l.text);
    EXPECT_EQ(count_of(l.text, "Keine Spannungsschwingbreite: Die Ermüdungslastfälle ergeben an allen Kerbpunkten "
                               "dieselben Spannungen → kein Ermüdungsnachweis erforderlich."),
              2)
        << l.text;
    // the range measured, 0, against the threshold
    const std::string measured = "max Δσ, Δτ = 0.0000 ≤ 0.001 N/mm²";
    EXPECT_EQ(count_of(l.text, "Ermüdungsnachweis: " + measured + " → kein Nachweis erforderlich"), 2) << l.text;
    const std::size_t final_result = l.text.rfind("Endergebnis");
    ASSERT_NE(final_result, std::string::npos) << l.text;
    EXPECT_TRUE(has(l.text.substr(final_result),
                    "Ermüdung: keine Spannungsschwingbreite (" + measured + ") → kein Nachweis erforderlich"))
        << l.text.substr(final_result);
    EXPECT_FALSE(has(l.text, "Nachweis der Kerbspannungen:")) << l.text;
    EXPECT_FALSE(has(l.text, "Kontrolle der Spannungsschwingbreiten:\n2.")) << l.text;
}

// A damage equivalence factor of 0 in batch: both fatigue chapters say the input error with the
// field, the final result names it, the verdict refuses, and the list renders whole.
TEST(ExampleLists, FatigueWithADamageFactorOfZeroIsAnInputError) {
    const Example_List l = run_example(Example::K001, "example_lambda_zero",
                                       [](Konsole_Record *r) { r->data.side[0].lambda_sigma = 0; });
    ASSERT_EQ(l.status, 1);
    EXPECT_EQ(count_of(l.text, "Eingabefehler: Schadensäquivalenzfaktor"), 3) << l.text;
    const std::size_t final_result = l.text.rfind("Endergebnis");
    ASSERT_NE(final_result, std::string::npos) << l.text;
    const std::string end = l.text.substr(final_result);
    EXPECT_TRUE(has(end, "Ermüdung der Verbindung / des Profils: nicht nachgewiesen (Eingabefehler:")) << end;
    EXPECT_TRUE(has(end, "Tragfähigkeit nicht gewährleistet")) << end;
    EXPECT_FALSE(has(l.text, "keine Spannungsschwingbreite")) << l.text;
}

// Every input of a printed formula stands in the list: the web panel's plastic moments with the
// stiffener distance, the rib's lever arms, the local stress in the web cut's comparison stress, the
// values of the tension reduction of the bolt rows' shear, each bearing line's k_m, alpha_b, f_u, t
// and d, and the rows of the equivalent lever arm of a one-sided bolted joint.
TEST(ExampleLists, EveryInputOfAPrintedFormulaIsThere) {
    const Example_List l = run_example(Example::K002, "example_formula_inputs");
    ASSERT_EQ(l.status, 1);
    for (const char *want :
         {"mit Mpl,fc,Rd = 2.78 kNm, Mpl,st,Rd = 2.78 kNm, dst = 257.0 mm",
          "H = F · eF/eH = 21.15 kN, eF = 86.0 mm, eH = 244.0 mm",
          "Vergleichsspannung σv = (σx,Ed²+σoz,Ed²-σx,Ed·σoz,Ed+3·τxz,Ed²)1/2 = 136.9 N/mm², σoz,Ed = -33.9 N/mm²",
          "Fvr,Rd = fvt·Fv,Rd, fvt = 1 - Ftr,Rd / (1.4·ΣFt,Rd)",
          "Reihe 1: Fvr,Rd = 0.560 · 301.6 kN = 169.0 kN, Ftr,Rd = 217.2 kN, ΣFt,Rd = 352.8 kN",
          "Lochleibungstragfähigkeit Fb,Rd = (km·αb·fu·d·t) / γM2 = 187.20 kN\n mit km = 2.50, αb = 1.00, fu = 360.0 N/mm², t = 13.0 mm, d = 20.0 mm"})
        EXPECT_NE(l.text.find(want), std::string::npos) << want;

    const Example_List left = run_example(Example::K002, "example_formula_inputs_left",
                                          [](Konsole_Record *r) { r->data.sides = KONSOLE_SIDES_LEFT; });
    ASSERT_EQ(left.status, 1);
    const size_t z = left.text.find("zeq = Σ(keff,r·hr²) / Σ(keff,r·hr) = ");
    ASSERT_NE(z, std::string::npos) << left.text;
    const std::string rows = left.text.substr(left.text.find('\n', z) + 1, 120);
    EXPECT_EQ(rows.rfind("mit h1 = ", 0), 0u) << rows;
    EXPECT_NE(rows.find("keff,3 = "), std::string::npos) << rows;
}

}  // namespace BRACKET_TEST_FILE_ID
