// Two-sided brackets of different depth on a column with web stiffeners, each run as the main job
// runs it: the stiffeners stand at the outer flanges of the two brackets, and a side counts one
// only where it stands at its own flange. The lines with their hand-computed values and the verdict
// EN 1993-1-8 gives.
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

constexpr int kS355 = 2;  // S355 of the material grades

// K002 on an HE 360 B column (S235, its web stiffeners t_st = 13 mm welded with 10 mm): on the
// right a welded HE 240 B in S355 (L_k 350, flanges a = 14 mm, web a = 7 mm), F = 300 kN at
// a = 330 mm and H = -380 kN; on the left K002's end plate, 20 x 200 x 370 mm with three
// rows of M20 10.9, on an IPE 330 whose top edge lies 40 mm above the right one (v = -40), F = 100 kN.
// The stiffeners stand at the IPE 330's flanges, 42.75 mm above the HE 240 B's upper flange and
// 52.75 mm below its lower one.
void deeper_left(Konsole_Record *r) {
    Konsole_Data_Block &d = r->data;
    r->uniform_steel_switch = 0;
    Profile_Set_From_Library(&d.column, "HE360B");
    d.a_st_f = d.a_st_w = 10;
    Konsole_Side_Record &R = d.side[0], &L = d.side[1];
    Profile_Set_From_Library(&R.bracket, "HE240B");
    R.bracket.mat.grade = kS355;
    R.stiffener.mat.grade = kS355;
    R.L_k = 350;
    R.a = 330;
    R.weld_top.a = R.weld_bottom.a = 14;
    R.weld_web.a = 7;
    Profile_Set_From_Library(&L.bracket, "IPE330");
    L.end_plate.b = 200;
    L.end_plate.l = 370;
    d.v = -40;
    example_components::set_load(r->uls_cases[0], 0, 300.0, -380.0);
    example_components::set_load(r->uls_cases[0], 1, 100.0, 0.0);
}

// K002 on an HE 500 B column (S235) with its web stiffeners, both brackets welded: on the right
// an HE 160 A (L_k 800, flange welds 7, web weld 5 mm) with F = 187 kN at a = 650 mm, on the left
// an HE 200 B (L_k 350, welds 9 and 4 mm) with F = 22 kN at a = 230 mm. The stiffeners stand at the
// deeper HE 200 B's flanges, none at the HE 160 A's.
void failing_right_side(Konsole_Record *r) {
    Konsole_Data_Block &d = r->data;
    Profile_Set_From_Library(&d.column, "HE500B");
    d.stiffener_switch = 1;
    Konsole_Side_Record &R = d.side[0], &L = d.side[1];
    Profile_Set_From_Library(&R.bracket, "HE160A");
    R.L_k = 800;
    R.a = 650;
    R.weld_top.a = R.weld_bottom.a = 7;
    R.weld_web.a = 5;
    Profile_Set_From_Library(&L.bracket, "HE200B");
    L.conn_type = KONSOLE_WELDED;
    L.L_k = 350;
    L.a = 230;
    L.weld_top.a = L.weld_bottom.a = 9;
    L.weld_web.a = 4;
    example_components::set_load(r->uls_cases[0], 0, 187.0, 0.0);
    example_components::set_load(r->uls_cases[0], 1, 22.0, 0.0);
    Konsole_Derive_And_Check(r);
}

struct Design {
    const char *name;
    std::function<void(Konsole_Record *)> edit;
    std::vector<std::string> lines;   // each in the rendered list, blanks squeezed
    std::vector<std::string> absent;  // none of these in it
    bool proven;                      // the verdict EN 1993-1-8 gives
};

}  // namespace

TEST(TwoSidedStiffenerDesigns, HandValuesAndVerdicts) {
    const Design designs[] = {
        // N_b,t = -N_d·z_bu/z_b + M_d/z_b = 190 + (300·0.330 + 380·0.120)/0.223 = 838.43 kN. No
        // stiffener stands within 3 t_st = 39 mm of the HE 240 B's flanges (42.75 and 52.75 mm):
        // the unstiffened web in tension, b_eff,t,wc = t_fb + 2·2^0.5·a + 5 (t_fc + s) = 17 + 39.6
        // + 5 (22.5 + 27) = 304.1 mm, F_t,wc,Rd = ω·b_eff·t_wc·f_y = 0.897·304.1·12.5·235 =
        // 801.3 kN: U = 838.4/801.3 = 1.046 (the stiffened web's 896.6 kN gave 0.935).
        {"stiffeners at the deeper left bracket's flanges",
         deeper_left,
         {"Trägerzug- und -druckflanschs, dst = 318.5 mm, an den Flanschen der Konsole links",
          "Nb,t = -Nd·zbu/zb + Md/zb = 838.43 kN",
          "Stegsteifen nicht in Höhe des Zugflanschs (nächste Steife 42.8 mm entfernt ≥ 3·tst = 39.0 mm)", "ω = 0.897",
          "Ft,wc,Rd = ω · (beff,t,wc·twc·fy,wc) / γM0 = 801.28 kN, beff,t,wc = 304.1 mm",
          "FEd = 838.4 kN > FRd = 801.3 kN → U = 1.046 > 1 nicht ok"},
         {"Stegsteifen vorhanden", "Der Anschluss ist auszusteifen"},
         false},
        // Flange welds of 10 mm: the unstiffened column flange's welds carry f_vw,d·a·l_w = 251.5·10
        // ·428 = 1076.4 kN < b_p·t_p·f_y = 1448.4 kN (EN 1993-1-8 4.10(6)); no stiffener stands
        // at the flange, so the joint must be stiffened there and the side is not verified.
        {"weak flange welds, no stiffener at the flange",
         [](Konsole_Record *r) {
             deeper_left(r);
             r->data.side[0].weld_top.a = r->data.side[0].weld_bottom.a = 10;
         },
         {"Nachweis: FEd/FRd = 1.346 > 1 → Verfahren nicht anwendbar", "Der Anschluss ist auszusteifen (Stegsteifen)"},
         {"Stegsteifen vorhanden"},
         false},
        // Stiffeners at every flange: further ones at the HE 240 B's flanges, 42.75 and 265.75 mm
        // below the upper one. The side counts them: the stiffened web carries t_wc·t_st·f_y +
        // F_w,st,Rd = 896.6 kN, U = 838.4/896.6 = 0.935. The further upper stiffener stands 48.5 mm
        // below the IPE 330's top edge, where its first bolt row lies (e_o - h_p,o = 50 mm): the
        // left side is refused.
        {"stiffeners at all flanges",
         [](Konsole_Record *r) {
             deeper_left(r);
             r->data.stiffeners_all_flanges = 1;
         },
         {"in Höhe der inneren Trägerflansche, dsto = 42.8 mm, dstu = 265.8 mm",
          "Stegsteifen vorhanden → Die Berechnung der Grundkomponente ist nicht erforderlich",
          "Gk 3: FRd = Ft,wc,Rd = 896.6 kN, FEd = Nb,t = 838.43 kN",
          "Schraubenreihe 1 befindet sich in Höhe einer Steife (eines Flanschs) nicht ok"},
         {"Stegsteifen nicht in Höhe des Zugflanschs"},
         false},
        // Stiffeners at all flanges, but welded to the column flange with K002's 5 and 4 mm: the web
        // without them (776.3 kN) is larger than with them (t_wc·t_st·f_y + F_w,st,Rd = 38.2 +
        // 429.2 = 467.4 kN), so the flange counts as unstiffened, whose 10 mm welds fail 4.10(6)
        // as above, and the stiffened web's 467.4 kN stands for it: U = 838.4/467.4 = 1.794. A
        // stiffener stands at the flange: what it needs are stronger welds, not the advice to
        // stiffen the joint.
        {"stiffener at the flange with weak welds",
         [](Konsole_Record *r) {
             deeper_left(r);
             r->data.stiffeners_all_flanges = 1;
             r->data.a_st_f = 5;
             r->data.a_st_w = 4;
             r->data.side[0].weld_top.a = r->data.side[0].weld_bottom.a = 10;
         },
         {"Stegsteifen vorhanden, ihre Schweißnähte lassen den Steg ohne Steifen (Gk 3) mehr tragen",
          "Nachweis: FEd/FRd = 1.346 > 1 → Verfahren nicht anwendbar",
          "FEd = 838.4 kN > FRd = 467.4 kN → U = 1.794 > 1 nicht ok"},
         {"Der Anschluss ist auszusteifen"},
         false},
        // The right bracket the deeper one: an IPE 400 (flange centres 6.75 and 393.25 mm below its
        // top edge) beside the IPE 330 on its end plate (5.75 and 324.25 mm): the stiffeners stand
        // at the upper flanges of both and the IPE 400's lower one, d_st = 393.25 - 5.75 = 387.5
        // mm; the IPE 330's lower flange, 69 mm above the lower stiffener, has none.
        {"the right bracket the deeper one",
         [](Konsole_Record *r) {
             deeper_left(r);
             Profile_Set_From_Library(&r->data.side[0].bracket, "IPE400");
             r->data.side[0].bracket.mat.grade = kS355;
             r->data.v = 0;
         },
         {"Trägerzug- und -druckflanschs, dst = 387.5 mm, unten an der Konsole rechts",
          "Stegsteifen nicht in Höhe des Druckflanschs (nächste Steife 69.0 mm entfernt ≥ 3·tst = 39.0 mm)"},
         {},
         true},
        // The right bracket's shear V_Ed = 187 kN exceeds its V_pl,Rd = 179.2 kN: its flange in
        // compression (Gk 7) has no bending resistance left and the right side is not verified.
        // The column web panel still carries both sides' flange forces (EN 1993-1-8 5.3(3)):
        // V_wp,Ed = |121.55/0.143 - 5.06/0.185| = 850.03 - 27.35 = 822.65 kN, against the panel's
        // resistance as the right side derived it for its flanges, where no stiffener stands: the
        // unstiffened web's 0.9 f_y A_vc / (3^0.5 gamma_M0) = 0.9 235 8982 / 3^0.5 = 1096.76 kN,
        // U = 0.750. The left side's stiffened web (1275.45 kN, U = 0.645) holds only for forces
        // that enter at the stiffeners.
        {"a side that fails keeps its share of the panel",
         failing_right_side,
         {"Querkrafttragfähigkeit überschritten: VEd/Vpl,Rd = 1.043 > 1",
          "Lk 1: Vwp,Ed = |121.55/0.1430 - 5.06/0.1850 - (0.00-0.00)/2| = 822.65 kN < Vwp,Rd = 1096.76 kN → U = 0.750 "
          "< 1 ok"},
         {"Vwp,Rd = 1275.45 kN → U"},
         false},
    };
    for (const Design &d : designs) {
        SCOPED_TRACE(d.name);
        const example_components::Example_List l = run_example(Example::K002, "two_sided_stiffeners", d.edit);
        for (const std::string &line : d.lines) EXPECT_TRUE(has(l.text, line)) << line << "\n" << l.text;
        for (const std::string &line : d.absent) EXPECT_FALSE(has(l.text, line)) << line;
        EXPECT_EQ(has(l.text, "Nachweis erbracht"), d.proven) << l.text;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
