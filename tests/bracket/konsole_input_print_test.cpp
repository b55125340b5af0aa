// The input protocol of the bracket: the default web-plate length, the haunch lines, the bolt-row
// spacings, the material of the plates without uniform steel, the two-sided connection and the
// list of the checks that follow.
#include "konsole_report.h"

#include "bracket_record_check.h"
#include "konsole_report_test_util.h"
#include "olist_listing.h"
#include "rec_version.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace konsole_list_test;

namespace {

// A record with the default data block (HE280A column and brackets from the shipped catalogue)
// after the quiet data check.
void defaults(Record &rec) {
    test_support::Shipped_Catalogue catalogue;
    Konsole_Default_Data_Block(&rec->data);
    Konsole_Data_Check(&rec->data, nullptr, 0, 0);
}

std::string input_print(Record &rec, int extra = 0) {
    return capture([&](FILE *f) { Konsole_Print_Input(rec.r, f, extra); });
}

bool has(const std::string &text, const std::string &utf8) { return text.find(cp(utf8.c_str())) != std::string::npos; }

}  // namespace

TEST(KonsoleInputPrint, DefaultWebPlateLength) {
    struct Case {
        const char *what;
        std::function<void(Konsole_Data_Block &)> setup;
        double length;
    };
    auto stiffened = [](Konsole_Data_Block &d) {
        d.stiffener_switch = 1;
        d.derived[0] = 300.0;  // distance of the stiffener levels
        d.stiffener.t = 12.0;
        d.web_plate.t = 10.0;
        d.a_s = 5.0;
    };
    const std::vector<Case> cases = {
        // 300 - 2 * 5 sqrt(2) - 12 / 2
        {"between the stiffeners less both weld legs and half a stiffener", stiffened, 279.85786437626905},
        {"a full-penetration weld (a_s = t_s) has no leg",
         [&](Konsole_Data_Block &d) { stiffened(d); d.a_s = 10.0; }, 294.0},
        {"a missing web-plate thickness is the column web's",
         [&](Konsole_Data_Block &d) { stiffened(d); d.web_plate.t = 0.0; d.a_s = 8.0; }, 294.0},
        {"both sides without stiffeners: max(300, 280 - 20) + 20",
         [](Konsole_Data_Block &d) {
             d.stiffener_switch = 0;
             d.sides = KONSOLE_SIDES_BOTH;
             d.v = -20.0;
             d.side[0].conn_section.h = 300.0;
             d.side[1].conn_section.h = 280.0;
         }, 320.0},
        {"one side without stiffeners: the connection height",
         [](Konsole_Data_Block &d) { d.stiffener_switch = 0; d.side[0].conn_section.h = 310.0; }, 310.0},
        {"a given length stays", [&](Konsole_Data_Block &d) { stiffened(d); d.web_plate.l = 150.0; }, 150.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Record rec;
        defaults(rec);
        rec->data.web_plate_count = 1;
        rec->data.web_plate.l = 0.0;
        c.setup(rec->data);
        std::string text = input_print(rec);
        EXPECT_NEAR(rec->data.web_plate.l, c.length, 1e-9);
        char line[64];
        std::snprintf(line, sizeof line, "l╬\\s╬r = %.1f mm", c.length);
        EXPECT_TRUE(has(text, line)) << line << "\n" << text;
    }
}

TEST(KonsoleInputPrint, BoltRowSpacingsThreeToALine) {
    struct Case {
        int rows;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {1, {"1 Schraubenreihe mit je 2 Schrauben\n"}, {"Schraubenreihen", "p╬\\1-2"}},
        {4,
         {"4 Schraubenreihen mit je 2 Schrauben\n",
          "voneinander  p╬\\1-2╬r = 81.0 mm,  p╬\\2-3╬r = 82.0 mm,  p╬\\3-4╬r = 83.0 mm\n \n"},
         {"p╬\\4-5"}},
        {5,
         {"voneinander  p╬\\1-2╬r = 81.0 mm,  p╬\\2-3╬r = 82.0 mm,  p╬\\3-4╬r = 83.0 mm\n   p╬\\4-5╬r = 84.0 mm\n"},
         {"p╬\\5-6"}},
        // the record holds 20 spacings: 21 rows print them all and read no further
        {21, {"p╬\\19-20╬r = 99.0 mm,  p╬\\20-21╬r = 100.0 mm\n"}, {"p╬\\21-22"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        Record rec;
        defaults(rec);
        Konsole_Side_Record &s = rec->data.side[0];
        s.conn_type = KONSOLE_BOLTED;
        s.rows = c.rows;
        for (int i = 0; i < KONSOLE_MAX_SPACINGS; ++i) s.spacing[i] = 81.0 + i;
        std::string text = input_print(rec);
        EXPECT_TRUE(has(text, "╬Hgeschraubter Stirnblechanschluss") || has(text, "geschraubter Stirnblechanschluss:\n"));
        for (const std::string &p : c.present) EXPECT_TRUE(has(text, p)) << p << "\n" << text;
        for (const std::string &a : c.absent) EXPECT_FALSE(has(text, a)) << a;
    }
}

TEST(KonsoleInputPrint, PlatesCarryTheirMaterialWithoutUniformSteel) {
    Record rec;
    defaults(rec);
    Konsole_Side_Record &s = rec->data.side[0];
    s.conn_type = KONSOLE_BOLTED;
    s.packing_switch = 1;
    std::string uniform = input_print(rec, 1);
    EXPECT_FALSE(has(uniform, "Elastizitätsmodul")) << uniform;
    EXPECT_FALSE(has(uniform, "Stahlgüte")) << "with uniform steel the driver prints the material once";

    rec->uniform_steel_switch = 0;
    std::string own = input_print(rec, 1);
    // the end plate with beta_w and E (0x77), the stiffeners with beta_w (0x73), the packing plate bare (0x71)
    EXPECT_TRUE(has(own, "Elastizitätsmodul E╬\\p╬r")) << own;
    EXPECT_TRUE(has(own, "Korrelationsbeiwert für Kehlnähte ╗╬\\wp╬r"));
    EXPECT_TRUE(has(own, "Korrelationsbeiwert für Kehlnähte ╗╬\\wst╬r"));
    EXPECT_FALSE(has(own, "Elastizitätsmodul E╬\\st╬r"));
    EXPECT_TRUE(has(own, "char. Streckgrenze f╬\\ybp╬r"));
    EXPECT_FALSE(has(own, "╗╬\\wbp╬r"));
}

TEST(KonsoleInputPrint, HaunchLines) {
    Record rec;
    defaults(rec);
    Konsole_Side_Record &s = rec->data.side[0];
    s.alpha_v = 10.0;
    s.L_k = 300.0;
    std::string text = input_print(rec);
    EXPECT_TRUE(has(text, "Voute: Neigungswinkel gegen die Horizontale ║╬\\v╬r = 10.00°\n")) << text;
    // h_v = 300 tan 10 deg = 52.9 mm on the rolled HE280A of 270 mm
    EXPECT_TRUE(has(text, "Länge der Voute L╬\\v╬r = 300.0 mm,  Voutenhöhe im Anschluss h╬\\v╬r = L╬\\v╬r")) << text;
    EXPECT_TRUE(has(text, " = 52.9 mm\n"));
    EXPECT_TRUE(has(text, "Stegdicke t╬\\w,v╬r = 8.0 mm")) << "a rolled section shows the haunch plates";
    EXPECT_TRUE(has(text, "Gesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + h╬\\v╬r = 322.9 mm\n"));

    // a haunch too short for a height: the length line ends without a formula
    s.L_k = 0.08;
    text = input_print(rec);
    EXPECT_TRUE(has(text, "Länge der Voute L╬\\v╬r = 0.1 mm,  \n")) << text;
    EXPECT_TRUE(has(text, "h╬\\ges╬r = h╬\\b╬r + h╬\\v╬r = 270.0 mm\n"));
}

TEST(KonsoleInputPrint, TwoSidedConnectionAndTheChecksList) {
    Record rec;
    defaults(rec);
    rec->data.sides = KONSOLE_SIDES_BOTH;
    rec->fatigue_check = 1;
    rec->data.v = -20.0;
    Rec_EC3_1_8_Hint_Pending = 0;
    std::string text = input_print(rec);
    EXPECT_TRUE(has(text, "╬HZweiseitiger Träger-Stützenanschluss╬r, Versatz der Trägeroberkanten rechts-links úv = -20.0 mm\n"))
        << text;
    EXPECT_TRUE(has(text, "Der Versatz der Systemlinien der Träger (rechts-links) beträgt ú = -20.0 mm."));
    size_t right = text.find(cp("╬HAnschluss rechts\n")), left = text.find(cp("╬HAnschluss links\n"));
    EXPECT_NE(right, std::string::npos);
    EXPECT_LT(right, left);
    EXPECT_TRUE(has(text, "Nachweis der Ermüdung:\n"));
    EXPECT_TRUE(has(text, "╬HErmittlung der Tragfähigkeiten\n Nachweis der Konsole-Stützenverbindung, Grenzzustand der "
                          "Tragfähigkeit (GZT)\n Nachweis der Lasteinleitung, Trägerkreuzung, Grenzzustand der Tragfähigkeit "
                          "(GZT)\n Ermüdungsnachweise der Verbindung sowie des Konsolprofils, Grenzzustand der Ermüdung (GZE)\n"));
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 0);

    // system lines far apart: the red condition and the pending EC 3-1-8 hint
    rec->data.v = -200.0;
    text = input_print(rec);
    EXPECT_TRUE(has(text, "Die Systemlinien der Träger treffen sich nicht in einem Punkt (")) << text;
    EXPECT_TRUE(has(text, "ú = -200.0 mm != 0"));
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 1);
    Rec_EC3_1_8_Hint_Pending = 0;
}

TEST(KonsoleInputPrint, RejectedSectionKinds) {
    Record rec;
    defaults(rec);
    EXPECT_EQ(input_print(rec).find("zugelassen"), std::string::npos);
    EXPECT_EQ(Konsole_Print_Input(rec.r, nullptr, 0), 0);
    rec->data.column.type = PROFILE_FLAT;  // a flat bar column
    int result = -1;
    std::string text = capture([&](FILE *f) { result = Konsole_Print_Input(rec.r, f, 0); });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(has(text, "Es sind nur Doppel-T-Profile zugelassen!")) << text;
}

// The triangular rib of a bracket without haunch: its plate and weld lines stand one step in under
// the rib's heading, and the connection parameters after them are back at the outer level.
TEST(KonsoleInputPrint, RibLinesAreIndentedUnderTheirHeading) {
    Record rec;
    defaults(rec);
    Konsole_Side_Record &s = rec->data.side[0];
    s.rib_switch = 1;
    s.rib.t = 10;
    s.rib.b = 120;
    s.rib.l = 200;
    s.a_R = 4;
    const std::string excerpt = test_support::list_excerpt(input_print(rec), cp("Dreieckrippe (unten)"),
                                                           cp("Parameter der Verbindung"));
    EXPECT_EQ(excerpt, cp(" ╬HDreieckrippe (unten)\n#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
                          " Dicke t╬\\R╬r = 10.0 mm,  Breite b╬\\R╬r = 120.0 mm,  Länge l╬\\R╬r = 200.0 mm\n"
                          " Schweißnähte an Stütze und Träger: Kehlnaht, Nahtdicke a╬\\R╬r = 4.0 mm\n"
                          "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
                          " ╬HParameter der Verbindung \n"))
        << excerpt;
}

// A rib without welds carries nothing, and its weld line says so in place of a throat.
TEST(KonsoleInputPrint, RibWithoutWeldsSaysItCarriesNothing) {
    Record rec;
    defaults(rec);
    Konsole_Side_Record &s = rec->data.side[0];
    s.rib_switch = 1;
    s.rib.t = 10;
    s.rib.l = 200;
    s.a_R = 0;
    const std::string text = input_print(rec);
    EXPECT_NE(text.find(cp(" Schweißnähte an Stütze und Träger: keine (a╬\\R╬r = 0)  ê  die Rippe trägt nicht mit\n")),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(cp("Nahtdicke a╬\\R╬r")), std::string::npos) << text;
}

}  // namespace BRACKET_TEST_FILE_ID
