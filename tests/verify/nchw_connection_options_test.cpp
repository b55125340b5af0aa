// The four connection options that geometry switches carry (docs/connection-options.md): for each,
// the switch at its default and at the other value, the value of the calculation that changes and
// the note of the connection chapter that says so, or its absence.
#include "nchw_notes.h"
#include "nchw_verify_side.h"

#include "joint_component_side.h"
#include "verify_side_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using namespace verify_test;
using test_support::Component_Side;

namespace {

std::string notes_of(Anschluss_Record *r) {
    test_support::Listing l;
    Nchw_Print_Notes(r, l.f, 0);
    return utf8(l.text());
}

bool has(const std::string &t, const char *part) { return t.find(part) != std::string::npos; }

// The value in kN at the end of the first line that holds `formula`, NaN when there is none.
double value_after(const std::string &text, const char *formula) {
    const size_t at = text.find(formula);
    if (at == std::string::npos) return std::nan("");
    const size_t end = text.find(" kN", at);
    const size_t eq = text.rfind(" = ", end);
    return std::strtod(text.c_str() + eq + 3, nullptr);
}

// Three rows of an end plate at the lever arm 245 mm (h 262.5, 162.5, 82.5 mm): row 1 at 400 kN
// above its bolts' ΣF_t,Rd = 349.06 kN, rows 2 and 3 at 120 and 100 kN.
double row_sum(int limit, std::string *notes) {
    Side f;
    f.computed(5);
    f.s->side_model.rows = 3;
    f.s->tension_bolt_rows = 3;
    const double h[3] = {262.5, 162.5, 82.5}, F[3] = {400, 120, 100};
    for (int i = 0; i < 3; ++i) {
        f.s->row_lever[i] = h[i];
        f.s->components.gk5_row[i] = F[i] * kN;
        f.s->row_tension_bolts[i] = 2;
    }
    f.s->components.gk10_f_t_rd = 349.06 * kN;
    f.w->switch_s = 0;  // the component method, not the partial forces
    f.g()->geometry_switch_m = limit;
    *notes = notes_of(f.w.get());
    return Nchw_Group_Resistances(5, 0, f.g(), 0, f.s, nullptr, 0) / kN;
}

// One shear row (the last of three) with two bolts of F_v,Rd 232.7 kN for the row.
double bolts_in_shear(int simplified, std::string *notes) {
    Side f;
    f.computed(11);
    f.s->side_model.rows = 3;
    f.s->shear_rows = 1;
    f.s->row_shear_bolts[2] = 2;
    f.s->components.gk11_f_v_rd = 232.7 * kN;
    f.w->switch_e = f.w->switch_h = 1;  // component method and shear check
    f.g()->geometry_switch_j = simplified;
    *notes = notes_of(f.w.get());
    return Nchw_Group_Resistances(11, 0, f.g(), 0, f.s, nullptr, 0) / kN;
}

// Row 1 of an end plate 200 x 20 of S235 with two M20 10.9 (d0 22) at e_1 66 (downward shear, the
// row in the upper overhang) and e_2 33, in front of a column flange of 30 mm:
//   bearing 2 x k_1 a_b f_u d t / gamma_M2 = 2 x 2.5 x 1.0 x 360 x 20 x 20 / 1.25 = 576.00 kN;
//   block tearing, mode 2: f_u A_nt / gamma_M2 + f_y A_nv / (sqrt 3 gamma_M0)
//     = 360 x 20 x 2 (33 - 11) / 1.25 + 235 x 20 x 2 (66 - 11) / sqrt 3 = 253.44 + 298.49 = 551.93 kN.
double bearing_row(int block_off, std::string *notes) {
    Component_Side f;
    Anschluss_Side &S = f.S();
    S.edge_top = 66;
    S.edge_side = 33;
    S.end_plate_overhang_top = S.end_plate_overhang_bottom = 80;
    S.pitch[0] = S.pitch[1] = 180;
    S.end_plate.l = 66 + 360 + 66;
    S.edge_bottom = 66;
    f.r->geometry.column.section = test_support::rolled_section(270, 8, 280, 30, 24);
    f.s().shear_rows = 3;
    f.s().v_d = 100e3;
    f.model();
    f.r->geometry.geometry_switch_b = block_off;
    int rc = 1;
    const std::string t = f.listed(12, 2, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(has(t, "Blockversagen"), block_off == 0) << t;
    *notes = notes_of(f.r.get());
    return f.k().gk12_row[0] / kN;
}

// Mode 1 of the end plate's first T-stub, F_T,1,Rd in kN: 4 M_pl,1,Rd / m by the standard method,
// (8n - 2e_w) M_pl,1,Rd / (2mn - e_w (m + n)) by the alternative one.
double tstub_mode_1(int refined, std::string *notes) {
    Component_Side f;
    f.r->geometry.geometry_switch_n = refined;
    int rc = 1;
    const std::string t = f.listed(5, 2, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(has(t, refined ? "Berechnung mit dem alternativen Verfahren" : "Berechnung mit dem Standard-Verfahren"))
        << t;
    *notes = notes_of(f.r.get());
    return value_after(t, refined ? "F╬\\T,1,Rd╬r = ((8" : "F╬\\T,1,Rd╬r = (4");
}

}  // namespace

TEST(NchwConnectionOptions, EachSwitchChangesItsValueAndItsNote) {
    const double rest = 120 * 162.5 + 100 * 82.5;
    struct Case {
        const char *option;
        std::function<double(int, std::string *)> run;
        int by_default, other;        // switch values
        double at_default, at_other;  // kN; NaN: compared below
        const char *note;
        bool note_by_default;  // the note is written at the default (else at the other value)
    } cases[] = {
        {"block tearing (geometry_switch_b)", bearing_row, 0, 1, 551.93, 576.00,
         "Blockversagen von Schraubengruppen wird nicht berücksichtigt.\n", false},
        {"simplified shear (geometry_switch_j)", bolts_in_shear, 0, 1, 232.7, (1 - 1 / 1.4) * 232.7,
         "Die vereinfachte Berechnung der Querkrafttragfähigkeit berücksichtigt alle Schraubenreihen.\n", false},
        {"bolt limit (geometry_switch_m)", row_sum, 1, 0, (0.95 * 349.06 * 262.5 + rest) / 245,
         (349.06 * 262.5 + rest) / 245,
         "Stirnblechverbindungen die Schraubentragfähigkeit begrenzt (nicht EC 3-konform!).\n", true},
        {"refined T-stub (geometry_switch_n)", tstub_mode_1, 1, 0, std::nan(""), std::nan(""),
         "Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem Standard-Verfahren.\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        std::string at_default, at_other;
        const double v0 = c.run(c.by_default, &at_default), v1 = c.run(c.other, &at_other);
        if (std::isnan(c.at_default)) {
            // The alternative method takes the bolt's washer into account: mode 1 grows.
            EXPECT_GT(v0, v1);
            EXPECT_GT(v1, 0);
        } else {
            EXPECT_NEAR(v0, c.at_default, 0.005);
            EXPECT_NEAR(v1, c.at_other, 0.005);
        }
        EXPECT_EQ(has(at_default, c.note), c.note_by_default) << at_default;
        EXPECT_EQ(has(at_other, c.note), !c.note_by_default) << at_other;
    }
}

// The simplified rule's formula line, and the side's bolts-per-row indicator in it.
TEST(NchwConnectionOptions, SimplifiedShearLine) {
    Side f;
    f.computed(11);
    f.s->side_model.rows = 3;
    f.s->shear_rows = 2;
    f.s->row_shear_bolts[1] = f.s->row_shear_bolts[2] = 2;
    f.s->components.gk11_f_v_rd = 232.7 * kN;
    f.g()->geometry_switch_j = 1;
    test_support::Listing l;
    const double F = Nchw_Group_Resistances(11, 0, f.g(), 0, f.s, l.f, 0);
    EXPECT_NEAR(F / kN, 66.49, 0.005);
    EXPECT_EQ(utf8(l.lines()), "F╬\\Rd╬r = (1-1/1.4)╬/.╬r▓F╬\\v,Rd╬r/2 = 66.5 kN\n");
    // Four bolts per row: the indicator 4 of W 4, the same share of the row.
    f.S->bolts_per_row = 4;
    f.s->side_model.bolts_per_row = 4;
    EXPECT_NEAR(Nchw_Group_Resistances(11, 0, f.g(), 0, f.s, nullptr, 0) / kN, 66.49, 0.005);
}

// Without the bolt limit the bolts in tension count whole, and the line says so.
TEST(NchwConnectionOptions, BoltsInTensionWithoutTheLimit) {
    Side f;
    f.computed(10);
    f.s->side_model.rows = 3;
    f.s->tension_bolt_rows = 3;
    for (int i = 0; i < 3; ++i) f.s->row_tension_bolts[i] = 2;
    f.s->components.gk10_f_t_rd = 349.06 * kN;
    f.g()->geometry_switch_m = 0;
    test_support::Listing l;
    EXPECT_NEAR(Nchw_Group_Resistances(10, 0, f.g(), 0, f.s, l.f, 0) / kN, 3 * 349.06, 1e-9);
    EXPECT_EQ(utf8(l.lines()), "F╬\\Rd╬r = ▓F╬\\t,Rd,i╬r = 1047.2 kN\n");
    f.g()->geometry_switch_m = 1;
    EXPECT_NEAR(Nchw_Group_Resistances(10, 0, f.g(), 0, f.s, nullptr, 0) / kN, 3 * 0.95 * 349.06, 1e-9);
}

// A flange-cleat side of the bracket-like connection (HE 280 A column, IPE 330 beam, two M20 10.9 in
// the leg at the column at e_1 = 40 mm) through the joint's component 6, with the cleat-leg switch
// at its default and off. The angle: leg 1 150 mm long and 12 mm thick, root radius 12 mm, b_a
// 200 mm, gap 0, S235. With the check, leg 1 at the root of leg 2 governs:
//   a = l_1a - r_a - t_2a - e_1 = 150 - 12 - 12 - 40 = 86 mm, W_pl = 100 x 12^2 / 4 = 3600 mm^3,
//   F_T,f,Rd = 2 W_pl f_y / (a gamma_M0) = 2 x 3600 x 235 / 86 = 19.67 kN;
// without it, F_a,Rd is the T-stub's F_T,Rd (mode 1 on the lever arm m = 88.4 mm, about twice it)
// and note 23 says the leg is not checked.
TEST(NchwConnectionOptions, CleatLegSwitchThroughTheJoint) {
    double f_a_rd[2] = {0, 0};
    std::string lists[2], notes[2];
    for (int check : {1, 0}) {
        SCOPED_TRACE(check ? "cleat leg checked (default)" : "cleat leg not checked");
        Component_Side f(ANSCHLUSS_CLEATS);
        EXPECT_EQ(f.r->geometry.geometry_switch_k, 1) << "the default of a cleared record";
        Anschluss_Side &S = f.S();
        S.cleat_section = test_support::rolled_section(150, 12, 90, 12, 12);
        S.cleat_length = 200;
        S.cleat_gap = 0;
        f.model();
        f.r->geometry.geometry_switch_k = check;
        int rc = 1;
        lists[check] = f.listed(6, 2, &rc);
        EXPECT_EQ(rc, 0) << lists[check];
        EXPECT_TRUE(f.computed(6));
        f_a_rd[check] = f.k().gk6_f_t_rd / kN;
        notes[check] = notes_of(f.r.get());
    }
    EXPECT_NEAR(f_a_rd[1], 2 * 3600 * 235 / 86.0 / 1000, 0.005);
    EXPECT_GT(f_a_rd[0], 1.5 * f_a_rd[1]);
    EXPECT_TRUE(has(lists[1], "Biegung des Winkelschenkels")) << lists[1];
    EXPECT_TRUE(has(lists[1], "(Hebelarm a = 86.0 mm)")) << lists[1];
    EXPECT_TRUE(has(lists[1], "(maßgebend)")) << lists[1];
    EXPECT_FALSE(has(lists[0], "Biegung des Winkelschenkels")) << lists[0];
    const char *note = "Der an der Stütze anliegende Winkelschenkel wird nicht auf Biegung nachgewiesen.\n";
    EXPECT_TRUE(has(notes[0], note)) << notes[0];
    EXPECT_FALSE(has(notes[1], note)) << notes[1];
    // an end-plate side never gets the note, whatever the switch says
    Component_Side e;
    e.r->geometry.geometry_switch_k = 0;
    EXPECT_FALSE(has(notes_of(e.r.get()), note));
}

}  // namespace BRACKET_TEST_FILE_ID
