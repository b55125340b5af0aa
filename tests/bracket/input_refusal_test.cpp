// Impossible, absurd and non-finite input through the real batch path: each example component is
// changed in its record, written by the bracket's own record writer and run as the README's main
// job runs it. Every such value is either refused by the reader with the field named (status 0,
// the reason on standard error, no list) or reported by the data check in the list with the field
// named, and then the final result is never a pass. Beside each case the same field with a sound
// value passes, so that a case cannot be refused for some other reason.
#include "example_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;
using namespace main_test;

struct Outcome {
    int status = -1;
    std::string err;   // standard error (UTF-8)
    bool listed = false;
    std::string text;  // the list through the renderer's text dump (UTF-8)
};

Outcome run_edited(Example which, const std::string &tag, const std::function<void(Konsole_Record *)> &edit) {
    const char *name = example_components::name(which);
    const Shipped_Example e = shipped_example(tag.c_str(), name);
    {
        test_support::Shipped_Catalogue catalogue;
        example_components::Built b(which);
        edit(b.r);
        write_file(e.dir + "/" + name + "_01.INP", example_components::record_file_text(b.r));
    }
    Nad_Test_Reset();
    const Run_Result run =
        run_main({e.dir + "/" + name, "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    // the run leaves its annex active; the records later tests read take their factors from the
    // active annex, so the state before the run comes back
    Nad_Test_Reset();
    Outcome o;
    o.status = run.status;
    o.err = run.err;
    const std::string oli = e.dir + "/" + name + "_01.OLI";
    o.listed = fs::exists(oli);
    if (o.listed) {
        std::string error, broken;
        const std::string txt = e.dir + "/list.txt";
        EXPECT_EQ(OliRender_File(oli, txt, &error, &broken), 0) << error;
        o.text = example_components::squeeze_blanks(read_file(txt));
    }
    return o;
}

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// The chapter "Endergebnis" of the bracket (the last one of the list).
std::string final_result(const std::string &t) {
    const size_t at = t.rfind("Endergebnis\n");
    if (at == std::string::npos) return "";
    return t.substr(at, t.find("Vorschriften", at) - at);
}

Konsole_Side_Record &right(Konsole_Record *r) { return r->data.side[0]; }
Konsole_Side_Record &left(Konsole_Record *r) { return r->data.side[1]; }

// One value of a field: the edit, and what must come of it. `refused` set: the reader refuses the
// file naming `named` (field and reason, and for a value beyond its range the value and the range
// it must lie in); otherwise the list holds `named` where the data check
// reports it and the final result is not a pass. An empty `named` is a sound value: the list's
// final result is a pass.
struct Case {
    const char *what;
    Example example;
    std::function<void(Konsole_Record *)> edit;
    bool refused;
    const char *named;
};

void expect_case(const Case &c, int index) {
    SCOPED_TRACE(c.what);
    const Outcome o = run_edited(c.example, "refusal_" + std::to_string(index), c.edit);
    if (c.refused) {
        EXPECT_EQ(o.status, 0);
        EXPECT_FALSE(o.listed) << "a refused input writes no list";
        EXPECT_TRUE(has(o.err, "Die Eingabedaten können nicht gelesen werden!")) << o.err;
        EXPECT_TRUE(has(o.err, c.named)) << o.err;
        return;
    }
    ASSERT_EQ(o.status, 1) << o.err;
    ASSERT_TRUE(o.listed);
    const std::string result = final_result(o.text);
    ASSERT_FALSE(result.empty()) << o.text;
    for (const char *word : {"inf", "nan", "INF", "NAN"}) {
        EXPECT_FALSE(has(o.text, std::string(" ") + word + " ")) << word;
        EXPECT_FALSE(has(o.text, std::string("= ") + word)) << word;
    }
    if (*c.named == '\0') {
        EXPECT_TRUE(has(result, "Nachweis erbracht")) << result;
        EXPECT_FALSE(has(result, "nicht gewährleistet")) << result;
        return;
    }
    EXPECT_TRUE(has(o.text, c.named)) << o.text;
    EXPECT_TRUE(has(o.text, "Fehler in den Eingabedaten")) << o.text;
    EXPECT_FALSE(has(result, "Nachweis erbracht")) << result;
    EXPECT_TRUE(has(result, "Tragfähigkeit nicht gewährleistet")) << result;
}

const double kInf = HUGE_VAL;

}  // namespace

TEST(InputRefusal, EveryImpossibleValueIsRefusedOrFailsTheFinalResult) {
    const Example K1 = Example::K001, K2 = Example::K002;
    auto welds = [](double a) {
        return [a](Konsole_Record *r) { right(r).weld_top.a = right(r).weld_web.a = right(r).weld_bottom.a = a; };
    };
    const std::vector<Case> cases = {
        // a side whose end plate the data check refuses: never "Nachweis erbracht"
        {"end plate t = 0", K2, [](Konsole_Record *r) { left(r).end_plate.t = 0; }, false,
         "Stirnblech: Blechdicke t = 0.0 mm < 0.1 mm"},
        {"end plate t = -20", K2, [](Konsole_Record *r) { left(r).end_plate.t = -20; }, false,
         "Stirnblech: Blechdicke t = -20.0 mm < 0.1 mm"},
        {"end plate t = 20", K2, [](Konsole_Record *r) { left(r).end_plate.t = 20; }, false, ""},
        // fillet welds of 0 mm at the bracket: no weld, the bracket is not connected
        {"all three welds a = 0", K1, welds(0.0), false, "Schweißnaht Trägerflansch oben: a = 0 mm < 0.1 mm"},
        {"web weld a = 0", K1, [](Konsole_Record *r) { right(r).weld_web.a = 0; }, false,
         "Schweißnaht Trägersteg: a = 0 mm < 0.1 mm"},
        {"top weld a = 0.05, below the least throat", K1, [](Konsole_Record *r) { right(r).weld_top.a = 0.05; }, false,
         "Schweißnaht Trägerflansch oben: a = 0.05 mm < 0.1 mm"},
        {"bottom weld of the end plate a = 0", K2, [](Konsole_Record *r) { left(r).weld_bottom.a = 0; }, false,
         "Schweißnaht Trägerflansch unten: a = 0 mm < 0.1 mm"},
        {"all three welds a = 4", K1, welds(4.0), false, ""},
        // impossible values
        {"weld a = -4", K1, [](Konsole_Record *r) { right(r).weld_top.a = -4; }, false,
         "Schweißnaht Trägerflansch oben: a = -4.0 mm < 0"},
        {"bracket length -300", K1, [](Konsole_Record *r) { right(r).L_k = -300; }, false,
         "Konsollänge Lk = -300.0 mm < 0"},
        {"bracket length 300", K1, [](Konsole_Record *r) { right(r).L_k = 300; }, false, ""},
        {"bolt class 99", K2, [](Konsole_Record *r) { left(r).bolt.bolt_class = 99; }, true,
         "Schrauben links: Festigkeitsklasse der Schrauben unbekannt"},
        {"bolt class -1", K2, [](Konsole_Record *r) { left(r).bolt.bolt_class = -1; }, true,
         "Schrauben links: Festigkeitsklasse der Schrauben unbekannt"},
        {"bolt size 99", K2, [](Konsole_Record *r) { left(r).bolt.size = 99; }, true,
         "Schrauben links: Schraubengröße unbekannt"},
        {"bolt class 10.9, M20", K2, [](Konsole_Record *r) { left(r).bolt.bolt_class = 6, left(r).bolt.size = 6; },
         false, ""},
        {"steel grade -1", K1, [](Konsole_Record *r) { r->steel.grade = -1; }, true, "Stahlsorte: Stahlgüte unbekannt"},
        {"steel grade 99", K1, [](Konsole_Record *r) { r->steel.grade = 99; }, true, "Stahlsorte: Stahlgüte unbekannt"},
        {"steel grade 0 (S235)", K1, [](Konsole_Record *r) { r->steel.grade = 0; }, false, ""},
        // finite but absurd
        {"bracket length 1e9", K1, [](Konsole_Record *r) { right(r).L_k = 1e9; }, true,
         "Neigung und Voute rechts: Zahlenwert außerhalb des zulässigen Bereichs (L_k: eingegeben 1000000000 mm, "
         "zulässig -100000 bis 100000 mm)"},
        {"bracket length -1e300", K1, [](Konsole_Record *r) { right(r).L_k = -1e300; }, true,
         "Neigung und Voute rechts: Zahlenwert außerhalb des zulässigen Bereichs"},
        {"load 1e300", K1, [](Konsole_Record *r) { r->uls_cases[0].v[KLC_F] = 1e300; }, true,
         "Lastfälle: Zahlenwert außerhalb des zulässigen Bereichs (Lastfall 1, Wert 1: eingegeben 1e+300 N, "
         "zulässig -1000000000 bis 1000000000 N)"},
        {"load -1e300", K1, [](Konsole_Record *r) { r->uls_cases[0].v[KLC_H] = -1e300; }, true,
         "Lastfälle: Zahlenwert außerhalb des zulässigen Bereichs"},
        {"load 200 kN", K1, [](Konsole_Record *r) { r->uls_cases[0].v[KLC_F] = 200e3; }, false, ""},
        {"column h 1e300", K1, [](Konsole_Record *r) { r->data.column.h = 1e300; }, true,
         "Stützenprofil: Zahlenwert außerhalb des zulässigen Bereichs (eingegeben 1e+300 mm, zulässig -100000 bis "
         "100000 mm)"},
        {"bracket b 1e300", K1, [](Konsole_Record *r) { right(r).bracket.b_o = 1e300; }, true,
         "Konsolprofil rechts: Zahlenwert außerhalb des zulässigen Bereichs (eingegeben 1e+300 mm, zulässig "
         "-100000 bis 100000 mm)"},
        {"end plate t 2e5", K2, [](Konsole_Record *r) { left(r).end_plate.t = 2e5; }, true,
         "Stirnblech, Futter oder Rippe links: Zahlenwert außerhalb des zulässigen Bereichs (eingegeben 200000 mm, "
         "zulässig -100000 bis 100000 mm)"},
        {"lambda_sigma 1e300", K1, [](Konsole_Record *r) { right(r).lambda_sigma = 1e300; }, true,
         "Lastträger rechts: Zahlenwert außerhalb des zulässigen Bereichs (lambda_sigma: eingegeben 1e+300, "
         "zulässig -100 bis 100)"},
        {"lambda_sigma 0.6", K1, [](Konsole_Record *r) { right(r).lambda_sigma = 0.6; }, false, ""},
        // not finite: the safety factors, the material, bolt and weld records
        {"gamma_M0 nan", K1, [](Konsole_Record *r) { r->safety.gamma[SAFETY_M0] = std::nan(""); }, true,
         "Teilsicherheitsbeiwerte: kein endlicher Zahlenwert"},
        {"gamma_M2 -inf", K1, [](Konsole_Record *r) { r->safety.gamma[SAFETY_M2] = -kInf; }, true,
         "Teilsicherheitsbeiwerte: kein endlicher Zahlenwert"},
        {"gamma_M,fi 1e999", K1, [](Konsole_Record *r) { r->safety.gamma_M_fi = kInf; }, true,
         "Teilsicherheitsbeiwerte: kein endlicher Zahlenwert"},
        {"own gamma_M0 0", K1, [](Konsole_Record *r) { r->safety.standardised = 0, r->safety.gamma[SAFETY_M0] = 0; },
         true, "Teilsicherheitsbeiwerte: Zahlenwert außerhalb des zulässigen Bereichs"},
        {"own gamma_M0 1.1", K1,
         [](Konsole_Record *r) { r->safety.standardised = 0, r->safety.gamma[SAFETY_M0] = 1.1; }, false, ""},
        {"steel E nan", K1, [](Konsole_Record *r) { r->steel.E = std::nan(""); }, true,
         "Stahlsorte: kein endlicher Zahlenwert"},
        {"steel fy -inf", K1, [](Konsole_Record *r) { r->steel.fy1 = -kInf; }, true,
         "Stahlsorte: kein endlicher Zahlenwert"},
        {"bolt fub 1e999", K2, [](Konsole_Record *r) { left(r).bolt.fub = kInf; }, true,
         "Schrauben links: kein endlicher Zahlenwert"},
        {"bolt washer nan", K2, [](Konsole_Record *r) { left(r).bolt.d_p = std::nan(""); }, true,
         "Schrauben links: kein endlicher Zahlenwert"},
        {"weld length -inf", K1, [](Konsole_Record *r) { right(r).weld_web.l_w = -kInf; }, true,
         "Schweißnähte rechts: kein endlicher Zahlenwert (zulässig -100000 bis 100000 mm)"},
        {"weld angle nan", K2, [](Konsole_Record *r) { left(r).weld_top.angle = std::nan(""); }, true,
         "Schweißnähte links: kein endlicher Zahlenwert"},
    };
    for (size_t i = 0; i < cases.size(); ++i) expect_case(cases[i], static_cast<int>(i));
}

}  // namespace BRACKET_TEST_FILE_ID
