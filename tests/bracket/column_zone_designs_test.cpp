// Designs whose column zone decides the verdict, each run as the main job runs it: the line with
// its hand-computed value and the verdict EN 1993-1-8 gives. A welded side whose axial force
// exceeds 5 % of N_pl,Rd is verified with partial internal forces, every flange force against the
// components of its zone; a stiffened column whose stiffener welds are weak keeps the unstiffened
// web only together with the unstiffened flange.
#include "example_run.h"

#include "profile_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;
using example_components::run_example;

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// K001 with its column stiffeners off and the load carrier's F and H in kN (H negative: tension).
std::function<void(Konsole_Record *)> k001_unstiffened(double F, double H) {
    return [F, H](Konsole_Record *r) {
        r->data.stiffener_switch = 0;
        example_components::set_load(r->uls_cases[0], 0, F, H);
    };
}

// A bracket on an HE 300 B column with 16 x 144.5 mm stiffeners whose fillets are a_st,f = 3 mm,
// a_st,w = 4 mm; L_k 1500, the load F at 1400 mm, flange welds a_f and web welds 5 mm, no fatigue.
void on_stiffened_he300b(Konsole_Record *r, const char *bracket, double a_f, double F) {
    Konsole_Data_Block &d = r->data;
    Profile_Set_From_Library(&d.column, "HE300B");
    d.stiffener_switch = 1;
    d.stiffener.t = 16;
    d.stiffener.b = 144.5;
    d.a_st_f = 3;
    d.a_st_w = 4;
    Konsole_Side_Record &s = d.side[0];
    Profile_Set_From_Library(&s.bracket, bracket);
    s.L_k = 1500;
    s.a = 1400;
    s.weld_top.a = s.weld_bottom.a = a_f;
    s.weld_web.a = 5;
    r->fatigue_check = 0;
    example_components::set_load(r->uls_cases[0], 0, F, 0.0);
}

// An HE 300 B column in S460 N/NL with web stiffeners 16 x 144.5 mm welded to its flanges with
// a_st,f = 3 mm (a_st,w = 4 mm), an IPE 330 bracket in S460 N/NL welded to the column flange
// (flanges a = a_f, web a = 5 mm), L_k = 1500 mm, F = 200 kN at 1400 mm.
std::function<void(Konsole_Record *)> weak_stiffener_welds(double a_f) {
    return [a_f](Konsole_Record *r) {
        r->steel.mat_class = MAT_CLASS_STEEL;
        r->steel.grade = 7;  // S460 N/NL
        on_stiffened_he300b(r, "IPE330", a_f, 200.0);
    };
}

// An IPE 300 bracket in S235 (flanges a = 7 mm) on an HE 300 B column whose 16 x 144.5 mm
// stiffeners have fillets a_st,f = 3 mm, F = 80 kN at 1400 mm.
void narrow_bracket(Konsole_Record *r) { on_stiffened_he300b(r, "IPE300", 7, 80.0); }

struct Design {
    const char *name;
    std::function<void(Konsole_Record *)> edit;
    std::vector<std::string> lines;  // each in the rendered list, blanks squeezed
    bool proven;                     // the verdict EN 1993-1-8 gives
};

}  // namespace

TEST(ColumnZoneDesigns, HandValuesAndVerdicts) {
    const Design designs[] = {
        // N_b,t = 400·128.5/257 + 90.75/0.257 = 553.11 kN against F_t,wc,Rd = 337.22 kN; the
        // column flange (b_eff 147 mm < (f_y/f_u)·b_p = 182.8 mm) must be stiffened.
        {"tension, unstiffened column",
         k001_unstiffened(150.0, -400.0),
         {"Gk 3: FRd = Ft,wc,Rd = 337.2 kN, FEd = Nb,t = 553.11 kN",
          "FEd = 553.1 kN > FRd = 337.2 kN → U = 1.640 > 1 nicht ok",
          "Gk 4: FEd = 553.1 kN, FRd nicht ermittelt → nicht nachgewiesen",
          "Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen"},
         false},
        // F = 300 kN, H = 400 kN: N_b,c = 400·128.5/257 + 19.50/0.257 = 275.88 kN against
        // F_c,w,Rd = 289.97 kN (U = 0.951), the upper flange in compression too (124.12 kN); the
        // unstiffened column flange (b_eff 147 mm < 182.8 mm) refuses the joint (4.10(4)).
        {"compression, unstiffened column",
         k001_unstiffened(300.0, 400.0),
         {"Gk 2: FRd = Fc,w,Rd = 290.0 kN, FEd = Nb,c = 275.88 kN",
          "FEd = 275.9 kN < FRd = 290.0 kN → U = 0.951 < 1 ok", "FEd = 124.1 kN < FRd = 290.0 kN → U = 0.428 < 1 ok",
          "Der Anschluss ist auszusteifen (Stegsteifen)"},
         false},
        // The stiffeners' welds carry F_w,st,Rd = 4·3·(144.5 - c_st)·f_vw,d = 366.2 kN, far below
        // the web without them (1095.68 kN), whose value stands in component 3 only with the
        // unstiffened flange: b_eff = 198 mm > b_p = 160 mm, F_fc,Rd = 160·11.5·460 = 846.4 kN,
        // which the flange welds cannot develop (f_vw,d·a·l_w = 293.4·8·276.5 = 649.07 kN, EN
        // 1993-1-8 4.10(4)). The stiffened web stands: 11·16·460 + 366.2 = 447.16 kN, M_j,Rd =
        // 447.16·0.3185 = 142.4 kNm against M_Ed = 200·1.4 = 280 kNm: U = 1.966 (not 349.0 kNm
        // with the bare web's 1095.68 kN).
        {"weak stiffener welds",
         weak_stiffener_welds(8.0),
         {"Stegsteifen vorhanden, ihre Schweißnähte lassen den Steg ohne Steifen (Gk 3) mehr tragen → Stützenflansch am Trägerzugflansch zuerst ohne Steifen",
          "Fließbeanspruchbarkeit des Flanschs FEd = bp·tp·fyp/γM0 = 846.40 kN",
          "Nachweis: FEd/FRd = 1.304 > 1 → Verfahren nicht anwendbar",
          "Stützenflansch ohne Steifen nicht anwendbar → am Trägerzugflansch trägt der ausgesteifte Steg: Ffc,Rd = Ft,wc,Rd = 447.2 kN (mit Steifen)",
          "Mj,Rd = FRd·z = 142.4 kNm", "MEd/Mj,Rd = 1.966 > 1 nicht ok"},
         false},
        // Welds a_st,f = 3 mm leave the stiffened web 300.75 kN, the web alone 554.55 kN stands;
        // the unstiffened flange limits it: b_eff = 198 mm > b_p = 150 mm, F_fc,Rd = 150·10.7·235
        // = 377.18 kN (its welds 382.50 kN suffice), M_j,Rd = 377.2·(300 - 10.7) = 109.1 kNm
        // against M_Ed = 80·1.4 = 112 kNm: U = 1.026 (with the web's value, min(554.55, 504.13
        // of component 2) gave 145.8 kNm and U = 0.768).
        {"weak stiffener welds, narrow bracket",
         narrow_bracket,
         {"Stegsteifen vorhanden, ihre Schweißnähte lassen den Steg ohne Steifen (Gk 3) mehr tragen → Stützenflansch am Trägerzugflansch zuerst ohne Steifen",
          "Ft,fc,Rd = (beff,b,fc·tfb·fy,fb) / γM0 = 377.2 kN", "Mögliches Versagen durch Grundkomponente 4",
          "Mj,Rd = FRd·z = 109.1 kNm", "MEd/Mj,Rd = 1.026 > 1 nicht ok"},
         false},
        // K001's compression stiffeners fitted for contact with half the force: their welds need
        // carry only the other half, 415.69/(1 - 0.5) = 831.38 kN > 755.4 kN, and the stiffener
        // counts in full (777.6 kN); not fitted, it counts 22.22 + 415.69 = 437.91 kN.
        {"stiffeners fitted for contact",
         [](Konsole_Record *r) { r->data.side[0].contact_share = 0.5; },
         {"Steifen mit Kontakt eingepasst (50% über Kontakt): Steifenanteil ≤ Fw,st,Rd / (1 - 0.50) = 831.38 kN",
          "Maximale Tragfähigkeit: Fc,w,Rd = 777.6 kN"},
         true},
        {"stiffeners not fitted for contact",
         {},
         {"Steifen nicht mit Kontakt eingepasst: Steifenanteil ≤ Fw,st,Rd",
          "Fc,w,Rd = χ·twc·tst·fy,st / γM1 + Fw,st,Rd = 437.9 kN (Steifenanteil 755.4 kN > 415.7 kN)"},
         true},
    };
    for (const Design &d : designs) {
        SCOPED_TRACE(d.name);
        const example_components::Example_List l = run_example(Example::K001, "column_zone", d.edit);
        for (const std::string &line : d.lines) EXPECT_TRUE(has(l.text, line)) << line << "\n" << l.text;
        EXPECT_EQ(has(l.text, "Nachweis erbracht"), d.proven);
        EXPECT_EQ(has(l.text, "Tragfähigkeit nicht gewährleistet"), !d.proven);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
