// Bracket data check: a table of rules (field in, field out), the input errors that make the
// result 1, a second run that changes nothing, message boxes that stay silent under the quiet
// switch, and the findings in the output list.
#include "bracket_record_check.h"
#include "annex_set.h"

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "main_test_util.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "shipped_catalogue.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;

struct Record {
    std::unique_ptr<Konsole_Record> r{new Konsole_Record{}};
    Record() {
        Konsole_Defaults_After_Read_Error(r.get());
        Konsole_Derive_Values(r.get());
        Konsole_Data_Check(&r->data, nullptr, 0, 0);
    }
    ~Record() { Konsole_Free_Record(r.get()); }
    Konsole_Record *operator->() { return r.get(); }
    Konsole_Record *get() { return r.get(); }
    Konsole_Data_Block &d() { return r->data; }
    Konsole_Side_Record &right() { return r->data.side[0]; }
    Konsole_Side_Record &left() { return r->data.side[1]; }
};

std::string write_text(Konsole_Record *r) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_EQ(Konsole_Write_Record(f, r), 0);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
}

class DataCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        hl::begin_test(0);
        Rec_Quiet_Mode = 0;
    }
    void TearDown() override {
        Rec_Quiet_Mode = 0;
        hl::end_test();
    }
    test_support::Shipped_Catalogue catalogue;  // the default sections come from it
};

TEST_F(DataCheck, DefaultsPassAndRuleTable) {
    {
        Record r;
        EXPECT_EQ(Konsole_Data_Check(&r.d(), nullptr, 0, 0), 0);
        r.right().conn_type = KONSOLE_BOLTED;
        EXPECT_EQ(Konsole_Data_Check(&r.d(), nullptr, 0, 0), 0);
    }
    struct Rule {
        const char *what;
        std::function<void(Record &)> set;
        std::function<double(Record &)> get;
        double expected;
    } rules[] = {
        {"alpha_b 75 on a present side", [](Record &r) { r.right().alpha_b = r.right().alpha_v = 75; },
         [](Record &r) { return r.right().alpha_b; }, 70},
        {"alpha_b -80", [](Record &r) { r.right().alpha_b = r.right().alpha_v = -80; },
         [](Record &r) { return r.right().alpha_b; }, -70},
        {"alpha_b 75 on the absent side", [](Record &r) { r.left().alpha_b = 75; },
         [](Record &r) { return r.left().alpha_b; }, 75},
        {"column stiffener weld 2", [](Record &r) { r.d().a_st_f = 2; }, [](Record &r) { return r.d().a_st_f; }, 3},
        {"column stiffener weld 0", [](Record &r) { r.d().a_st_f = 0; }, [](Record &r) { return r.d().a_st_f; }, 0},
        {"column stiffener weld 0.005", [](Record &r) { r.d().a_st_w = 0.005; },
         [](Record &r) { return r.d().a_st_w; }, 0.005},
        {"bracket stiffener weld 2", [](Record &r) { r.right().a_st_w = 2; },
         [](Record &r) { return r.right().a_st_w; }, 3},
        {"web-plate weld 2", [](Record &r) { r.d().web_plate_count = 1, r.d().web_plate.t = 10, r.d().a_s = 2; },
         [](Record &r) { return r.d().a_s; }, 3},
        {"web-plate weld on the web thickness", [](Record &r) { r.d().web_plate_count = 1, r.d().web_plate.t = 0, r.d().a_s = 5; },
         [](Record &r) { return r.d().a_s; }, 8},
        {"rib weld 2", [](Record &r) { r.right().rib_switch = 1, r.right().rib.t = 10, r.right().rib.l = 100, r.right().a_R = 2; },
         [](Record &r) { return r.right().a_R; }, 3},
        {"rib weld 0", [](Record &r) { r.right().rib_switch = 1, r.right().rib.t = 10, r.right().rib.l = 100, r.right().a_R = 0; },
         [](Record &r) { return r.right().a_R; }, 0},
        {"three rows with p_2 0", [](Record &r) { r.right().conn_type = KONSOLE_BOLTED, r.right().spacing[1] = 0; },
         [](Record &r) { return r.right().spacing[1]; }, 85},
        {"welded side keeps p_2 0", [](Record &r) { r.right().spacing[1] = 0; },
         [](Record &r) { return r.right().spacing[1]; }, 0},
        {"overhang -20 with t_fo 13", [](Record &r) { r.right().conn_type = KONSOLE_BOLTED, r.right().h_p_o = -20, r.right().e_o = 40; },
         [](Record &r) { return r.right().h_p_o; }, -0.8 * 13},
        {"end-plate length", [](Record &r) { r.right().conn_type = KONSOLE_BOLTED; },
         [](Record &r) { return r.right().end_plate.l; }, 20 + 270 + 20},
        // IPE200: 5.6 + 2 x 8.5 + (4 - 2 sqrt2) x 12 = 36.66 mm
        {"spread width of the IPE200 carrier", [](Record &r) { r.right().s_s = 60; },
         [](Record &r) { return std::round(r.right().s_s * 100) / 100; }, 36.66},
        {"carrier with ribs keeps s_s", [](Record &r) { r.right().ribs_included = 1, r.right().s_s = 60; },
         [](Record &r) { return r.right().s_s; }, 60},
        {"bracket stiffener of 2 mm", [](Record &r) { r.right().stiffener.t = 2; },
         [](Record &r) { return r.right().stiffener_switch; }, 0},
        {"one side: no offset", [](Record &r) { r.d().v = 25; }, [](Record &r) { return r.d().v; }, 0},
        {"both sides keep the offset", [](Record &r) { r.d().sides = KONSOLE_SIDES_BOTH, r.d().v = 25; },
         [](Record &r) { return r.d().v; }, 25},
        {"negative haunch angle drops the haunch", [](Record &r) { r.right().alpha_b = 10, r.right().alpha_v = 5; },
         [](Record &r) { return r.right().alpha_v; }, 10},
        {"old haunch form without length", [](Record &r) { r.right().L_k = 0, r.right().alpha_b = 8, r.right().alpha_v = 20; },
         [](Record &r) { return r.right().alpha_v; }, 8},
        {"inclined section cut at the face", [](Record &r) { r.right().alpha_b = r.right().alpha_v = 60; },
         [](Record &r) { return r.right().conn_section.h; }, 540},
        {"haunch height added at the face", [](Record &r) { r.right().alpha_v = 45; r.right().L_k = 300; },
         [](Record &r) { return std::round(r.right().conn_section.h * 1e6) / 1e6; }, 570},
        {"flat column loses its stiffeners", [](Record &r) {
             r.d().column.type = PROFILE_FLAT, r.d().column.h = 200, r.d().column.t_w = 20;
             r.d().web_plate_count = 1;
         },
         [](Record &r) { return r.d().stiffener_switch + r.d().web_plate_count; }, 0},
        {"gamma_Mf of safe life, high consequence", [](Record &r) { r.d().fatigue_concept = 1; },
         [](Record &r) { return r.d().gamma_Mf; }, 1.35},
        {"packing plate from an M20 bolt", [](Record &r) { r.right().packing.b = 0; },
         [](Record &r) { return r.right().packing.b; }, 80},
        {"e_2 keeps the washers clear of the web", [](Record &r) { r.right().conn_type = KONSOLE_BOLTED, r.right().e_2 = 200; },
         [](Record &r) { return r.right().e_2; }, (280 - (8 + 37)) / 2.0},
    };
    for (const Rule &rule : rules) {
        Record r;
        rule.set(r);
        Konsole_Data_Check(&r.d(), nullptr, 0, 0);
        // the default sections carry the catalogue's single-precision dimensions
        EXPECT_NEAR(rule.get(r), rule.expected, 1e-5) << rule.what;
        // a second run changes nothing
        const std::string once = write_text(r.get());
        Konsole_Data_Check(&r.d(), nullptr, 0, 0);
        EXPECT_EQ(write_text(r.get()), once) << rule.what;
    }
}

// With its annex switch set, the bracket's gamma_Mf is the active annex's value for its concept and
// consequence; a user value stays when the switch is off.
TEST_F(DataCheck, GammaMfComesFromTheActiveAnnex) {
    double &sl_high = Nad_Get_EC3_Block()->ec3_8.gamma_Mf_sl_high;
    const double kept = sl_high;
    sl_high = 1.5;
    Record r;
    r.d().fatigue_concept = 1, r.d().consequence_class = 1;
    Konsole_Data_Check(&r.d(), nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(r.d().gamma_Mf, 1.5);
    r.d().consequence_class = 0;
    Konsole_Data_Check(&r.d(), nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(r.d().gamma_Mf, 1.15);
    r.d().gamma_Mf_from_annex = 0, r.d().gamma_Mf = 1.25;
    Konsole_Data_Check(&r.d(), nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(r.d().gamma_Mf, 1.25);
    sl_high = kept;
}

// Each input error makes the result 1 and names its own rule in the list.
TEST_F(DataCheck, InputErrors) {
    struct Case {
        const char *what;
        std::function<void(Record &)> set;
        const char *line;  // the rule's finding in the list
    } cases[] = {
        {"a bolt row below the end plate", [](Record &r) { r.right().conn_type = KONSOLE_BOLTED, r.right().e_o = 400; },
         "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n"_cp},
        {"two rows in the upper extension",
         [](Record &r) { r.right().conn_type = KONSOLE_BOLTED, r.right().h_p_o = 200, r.right().e_o = 20; },
         "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden "_cp},
        {"fitted bolt with the thread in the shear plane",
         [](Record &r) { r.right().conn_type = KONSOLE_BOLTED, r.right().bolt.fitted = 1, r.right().shear_plane = 1; },
         "Bei Passschrauben liegt der Schaft in der Scherfuge "},
        {"load spread wider than the bracket", [](Record &r) { r.right().L_k = 10; }, "Lasteinleitungsbreite zu groß "_cp},
        {"column without shape", [](Record &r) { Profile_Clear(&r.d().column); },
         "Stützenprofil: Fehler bei der Querschnittsbeschreibung"_cp},
        // 1.4301 is made up to 40 mm only: no strengths beyond, refused rather than taken as 0
        {"end plate of a grade beyond its thickness range",
         [](Record &r) {
             r.right().conn_type = KONSOLE_BOLTED;
             r.right().end_plate.t = 50;
             r.right().end_plate.mat.grade = 26;
         },
         "Stirnblech: Erzeugnisdicke t = 50.0 mm > 40 mm: für die Stahlgüte nicht geregelt"_cp},
        {"bracket section of a grade beyond its thickness range",
         [](Record &r) {
             r.right().bracket.t_o = r.right().bracket.t_u = 45;
             r.right().bracket.mat.grade = 23;  // S355 MH/MLH
         },
         "Trägerprofil: Erzeugnisdicke t = 45.0 mm > 40 mm: für die Stahlgüte nicht geregelt"_cp},
    };
    for (const Case &c : cases) {
        Record r;
        c.set(r);
        char *buf = nullptr;
        size_t len = 0;
        FILE *f = open_memstream(&buf, &len);
        EXPECT_EQ(Konsole_Data_Check(&r.d(), f, 1, 0), 1) << c.what;
        OList_End_Paragraph(f);
        std::fclose(f);
        const std::string t(buf, len);
        std::free(buf);
        EXPECT_NE(t.find(c.line), std::string::npos) << c.what << "\n" << t;
    }
    // a bracket too short for the load's spreading width: an input error, and the load distance
    // stays as the user entered it, so that a length set back makes the input good again
    Record r;
    const double L_k = r.right().L_k, a = r.right().a;
    r.right().L_k = 10;
    EXPECT_EQ(Konsole_Data_Check(&r.d(), nullptr, 0, 0), 1);
    EXPECT_EQ(r.right().a, a);
    r.right().L_k = L_k;
    EXPECT_EQ(Konsole_Data_Check(&r.d(), nullptr, 0, 0), 0);
    EXPECT_EQ(r.right().a, a);
    EXPECT_EQ(Konsole_Data_Check(nullptr, nullptr, 0, 0), 0);
}

// The issue of a data check that refuses its input is never "ok": a lone side ends with "ok" only
// when nothing refuses it, the column before it and its bolts' rules after it included. The bolted
// design has five rows of bolts in the flush end plate (300 mm wide) of an HE 450 B bracket at an
// HE 300 M column, the fifth 440 mm below the top, on the lower flange (424 to 450 mm): the side's rules
// pass, the rule of the rows beside the flanges refuses it. Of two sides, the refused one's bolts
// end without "ok"; checked alone, as its chapter checks it, the side ends without "ok" as well.
TEST_F(DataCheck, OkOnlyWhereNothingRefusesTheInput) {
    auto five_rows_on_the_flange = [](Konsole_Data_Block &d, int k) {
        Profile_Set_From_Library(&d.column, "HE300M");
        Konsole_Side_Record &s = d.side[k];
        Profile_Set_From_Library(&s.bracket, "HE450B");
        s.conn_type = KONSOLE_BOLTED;
        Konsole_Start_Bolted_Side(&d, k);
        s.h_p_o = s.h_p_u = 0;
        s.end_plate.l = s.bracket.h;
        s.end_plate.b = s.bracket.b_o;
        s.rows = 5;
        s.e_o = 70;
        for (int i = 0; i < 4; ++i) s.spacing[i] = i < 3 ? 90 : 100;
    };
    const std::string ok = std::string(Rec_Line_Prefix) + Rec_Verdict_Ok_Purple() + "\n";
    struct Case {
        const char *what;
        std::function<void(Konsole_Data_Block &)> edit;
        int sides;
        int refused;
        int oks;  // the "ok" lines of the check
    } cases[] = {
        {"a sound lone side", [](Konsole_Data_Block &) {}, KONSOLE_SIDES_RIGHT, 0, 1},
        {"a column without web thickness", [](Konsole_Data_Block &d) { d.column.t_w = 0; }, KONSOLE_SIDES_RIGHT, 1, 0},
        {"a lone side with a row on its flange", [&](Konsole_Data_Block &d) { five_rows_on_the_flange(d, 0); },
         KONSOLE_SIDES_RIGHT, 1, 0},
        // the right side's rules, the left side's rules; not the left side's bolts
        {"the left side with a row on its flange", [&](Konsole_Data_Block &d) { five_rows_on_the_flange(d, 1); },
         KONSOLE_SIDES_BOTH, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Record r;
        r.d().sides = c.sides;
        c.edit(r.d());
        char *buf = nullptr;
        size_t len = 0;
        FILE *f = open_memstream(&buf, &len);
        EXPECT_EQ(Konsole_Data_Check(&r.d(), f, 1, 0), c.refused);
        if (c.sides == KONSOLE_SIDES_BOTH) {
            // the side alone, as the chapter of a refused side lists it
            EXPECT_EQ(Konsole_Side_Input_Error(&r.d(), 1, f, 1), 1);
        }
        OList_End_Paragraph(f);
        std::fclose(f);
        const std::string t(buf, len);
        std::free(buf);
        int oks = 0;
        for (std::size_t at = t.find(ok); at != std::string::npos; at = t.find(ok, at + 1)) ++oks;
        EXPECT_EQ(oks, c.oks) << t;
        if (c.sides == KONSOLE_SIDES_BOTH) {
            const std::size_t bolts = t.find("Schrauben links:\n");
            ASSERT_NE(bolts, std::string::npos) << t;
            EXPECT_EQ(t.find(ok, bolts), std::string::npos) << t;
        }
    }
}

// Where the method's validity is not ensured for a side's geometry the side's data check says why,
// with the value, and leaves the connection's own flag alone: an end plate of 400 mm with e_2 = 50
// puts the bolt axes (400 - 280) / 2 - 50 = 10 mm outside the 280 mm flanges.
TEST_F(DataCheck, ValidityDoubtWithItsReason) {
    struct Case {
        const char *what;
        double plate_width;  // 0: the plate the check makes
        std::vector<std::string> doubts;
    } cases[] = {
        {"bolt axes outside the flanges",
         400,
         {"seitlicher Abstand der Schraubenachse zum Rand des Tr\x84gerflanschs e_2 = -10.0 mm < 0"}},
        {"bolt axes on the flanges", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Record r;
        r.right().conn_type = KONSOLE_BOLTED;
        if (c.plate_width > 0) r.right().end_plate.b = c.plate_width;
        Anschluss_Validity_Warning = 0;
        std::vector<std::string> doubts;
        Konsole_Side_Input_Error(&r.d(), 0, nullptr, 0, &doubts);
        EXPECT_EQ(doubts, c.doubts);
        EXPECT_EQ(Anschluss_Validity_Warning, 0) << "the connection's flag is the connection's";
    }
}

TEST_F(DataCheck, MessageBoxesOnlyWhenAskedAndNeverQuiet) {
    auto faulty = [](Record &r) {
        r.d().stiffener.b = 300;  // wider than the column flange outstand: cut back with a box
        r.right().conn_type = KONSOLE_BOLTED;
        r.right().e_o = 400;
        r.right().L_k = 10;
    };
    {
        Record r;
        faulty(r);
        hl::clear_log();
        Konsole_Data_Check(&r.d(), nullptr, 0, 0);
        EXPECT_TRUE(hl::boxes().empty());
        EXPECT_NEAR(r.d().stiffener.b, (280 - 8) / 2.0, 1e-5);
    }
    {
        Record r;
        faulty(r);
        hl::clear_log();
        Konsole_Data_Check(&r.d(), nullptr, 0, 1);
        ASSERT_FALSE(hl::boxes().empty());
        bool width = false, row = false;
        for (const auto &b : hl::boxes()) {
            width = width || b.lines.at(0) == "St\x81tze: Breite der Stegsteife ge\x84ndert";
            row = row || b.lines.at(0) == "Schraubenreihe au\xE1" "erhalb des Stirnblechs!";
        }
        EXPECT_TRUE(width);
        EXPECT_TRUE(row);
    }
    {
        Record r;
        faulty(r);
        hl::clear_log();
        Rec_Quiet_Mode = 1;
        EXPECT_EQ(Konsole_Data_Check(&r.d(), nullptr, 0, 1), 1);
        EXPECT_TRUE(hl::boxes().empty());
    }
}

TEST_F(DataCheck, FindingsInTheList) {
    Record r;
    r.d().sides = KONSOLE_SIDES_BOTH;
    r.d().a_st_f = 2;
    r.right().alpha_v = 10;
    r.right().t_f_v = 0;
    r.right().rolled_haunch = 1;
    r.left().conn_type = KONSOLE_BOLTED;
    r.left().e_o = 400;
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    Rec_EC3_1_8_Hint_Pending = 0;
    EXPECT_EQ(Konsole_Data_Check(&r.d(), f, 1, 0), 1);
    OList_End_Paragraph(f);
    std::fclose(f);
    const std::string t(buf, len);
    std::free(buf);
    EXPECT_NE(t.find("\xCEHDatencheck\n"), std::string::npos);
    EXPECT_NE(t.find("Stegsteifen: wirksame Nahtdicke a\xCE\\st,f\xCEr < 3.0 mm, wird auf a\xCE\\st,f\xCEr = 3.0 mm gesetzt.\n"),
              std::string::npos);
    EXPECT_NE(t.find("Anschluss rechts:\n"), std::string::npos);
    EXPECT_NE(t.find("Anschluss links:\n"), std::string::npos);
    EXPECT_NE(t.find("Mindestens eine Schraubenreihe befindet sich au\xE1" "erhalb des Stirnblechs!\n"), std::string::npos);
    Rec_EC3_1_8_Hint_Pending = 0;
}
} // namespace

namespace {
// A load placed beyond the bracket's end is moved back to it, and never without a word: the
// correction names the side, the value entered and the value taken (note, message box on request,
// list line); a load within the bracket, a second run and a check on a copy tell nothing.
TEST_F(DataCheck, LoadBeyondTheBracketEndIsMovedAndTold) {
    auto beyond = [](Record &r) { r.right().a = 500; };
    Konsole_Take_Corrections();
    {
        Record r;
        beyond(r);
        const double end = r.right().L_k - r.right().s_s / 2;
        hl::clear_log();
        EXPECT_EQ(Konsole_Data_Check(&r.d(), nullptr, 0, 0), 0);
        EXPECT_NEAR(r.right().a, end, 1e-6);
        EXPECT_TRUE(hl::boxes().empty());
        const std::string note = Konsole_Take_Corrections();
        char moved[40];
        std::snprintf(moved, sizeof moved, "a = %.1lf mm.", end);
        EXPECT_NE(note.find("Anschluss rechts: Abstand der Last a = 500.0 mm liegt hinter dem Konsolende."),
                  std::string::npos) << note;
        EXPECT_NE(note.find(moved), std::string::npos) << note;
        EXPECT_EQ(Konsole_Take_Corrections(), "") << "taken notes are cleared";
        Konsole_Data_Check(&r.d(), nullptr, 0, 0);
        EXPECT_EQ(Konsole_Take_Corrections(), "") << "a second run changed nothing";
    }
    {
        Record r;
        beyond(r);
        hl::clear_log();
        Konsole_Data_Check(&r.d(), nullptr, 0, 1);
        ASSERT_EQ(hl::boxes().size(), 1u);
        EXPECT_NE(hl::boxes()[0].lines.at(0).find("a = 500.0 mm"), std::string::npos);
        Konsole_Take_Corrections();
    }
    {
        Record r;
        beyond(r);
        char *buf = nullptr;
        size_t len = 0;
        FILE *f = open_memstream(&buf, &len);
        Konsole_Data_Check(&r.d(), f, 1, 0);
        OList_End_Paragraph(f);
        std::fclose(f);
        const std::string t(buf, len);
        std::free(buf);
        EXPECT_NE(t.find("Abstand der Last \xA3" "a = 500.0 mm liegt hinter dem Konsolende"), std::string::npos) << t;
        Konsole_Take_Corrections();
    }
    {
        // the copy a side check runs on is not the record: its corrections are no news
        Record r;
        beyond(r);
        Konsole_Side_Input_Error(&r.d(), 0, nullptr, 0);
        EXPECT_EQ(Konsole_Take_Corrections(), "");
        EXPECT_NEAR(r.right().a, 500, 1e-9);
    }
    {
        Record r;
        r.right().a = 100;
        Konsole_Data_Check(&r.d(), nullptr, 0, 0);
        EXPECT_EQ(Konsole_Take_Corrections(), "");
        EXPECT_NEAR(r.right().a, 100, 1e-9);
    }
}

// The corrections a run tells under the name of its file are those of that file: one that an
// earlier record left untaken (a data check whose notes nobody asked for) is not told with it.
TEST_F(DataCheck, ARunTellsOnlyTheCorrectionsOfTheFileItReads) {
    {
        Record r;
        r.right().a = 500;
        Konsole_Data_Check(&r.d(), nullptr, 0, 0);
    }
    const main_test::Shipped_Example e = main_test::shipped_example("own_corrections");
    const main_test::Run_Result run =
        main_test::run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Konsole_Take_Corrections(), "");
}
} // namespace

namespace {
// The list text without its control bytes, for the message of a failure.
std::string plain_list(const std::string &t) {
    std::string out;
    for (char c : t) out += (static_cast<unsigned char>(c) < 32 && c != '\n') ? '.' : c;
    return out;
}

// A side switched to a bolted end plate that was never given starts from one its data check
// accepts, on a deep and on a shallow bracket: bolts of the fastener defaults, inside the plate,
// rows apart; a side whose end plate was given keeps it.
TEST_F(DataCheck, NewBoltedSideStartsFromAcceptedValues) {
    Fastener_Record defaults;
    Bolt_Init(&defaults);
    for (bool shallow : {false, true}) {
        SCOPED_TRACE(shallow ? "IPE200 bracket" : "HE280A bracket");
        Record r;
        Konsole_Side_Record &s = r.right();
        if (shallow) Profile_Preset_IPE200(&s.bracket);
        Plate_Clear(&s.end_plate);
        Bolt_Clear(&s.bolt);
        s.e_2 = s.e_o = s.h_p_o = s.h_p_u = 0;
        for (double &p : s.spacing) p = 0;
        s.rows = 1;
        ASSERT_EQ(Konsole_Data_Check(&r.d(), nullptr, 0, 0), 0);
        s.conn_type = KONSOLE_BOLTED;
        Konsole_Start_Bolted_Side(&r.d(), 0);
        EXPECT_EQ(s.bolt.size, defaults.size);
        EXPECT_EQ(s.bolt.bolt_class, defaults.bolt_class);
        const double d0 = Bolt_Hole_Diameter(&s.bolt);
        EXPECT_GE(s.end_plate.b, s.bracket.b_o);
        EXPECT_GE(s.end_plate.b - 2 * s.e_2, 2.4 * d0);
        EXPECT_GE(s.e_2, 1.2 * d0);
        EXPECT_EQ(s.rows, 2);
        EXPECT_GE(s.spacing[0], 2.2 * d0);
        char *buf = nullptr;
        size_t len = 0;
        FILE *f = open_memstream(&buf, &len);
        EXPECT_EQ(Konsole_Data_Check(&r.d(), f, 1, 0), 0);
        OList_End_Paragraph(f);
        std::fclose(f);
        const std::string t(buf, len);
        std::free(buf);
        EXPECT_EQ(t.find(Rec_Markup_Red()), std::string::npos) << "a finding in red: " << plain_list(t);
        EXPECT_GT(s.e_2, 0.0);
        EXPECT_GT(Konsole_Bottom_Row_Distance(&s), 0.0);
    }
    Record given;
    given.right().conn_type = KONSOLE_BOLTED;
    Konsole_Data_Check(&given.d(), nullptr, 0, 0);
    const std::string before = write_text(given.get());
    Konsole_Start_Bolted_Side(&given.d(), 0);
    EXPECT_EQ(write_text(given.get()), before);
}

// An end plate too narrow for two bolts beside the web is an input error, and the bolts are
// never placed beyond its edges (e_2 is never negative).
TEST_F(DataCheck, EndPlateTooNarrowForTheBoltsIsAnInputError) {
    Record r;
    r.right().conn_type = KONSOLE_BOLTED;
    r.right().end_plate.b = 30;
    hl::clear_log();
    EXPECT_EQ(Konsole_Data_Check(&r.d(), nullptr, 0, 1), 1);
    EXPECT_GE(r.right().e_2, 0.0);
    bool told = false;
    for (const auto &b : hl::boxes()) told = told || b.lines.at(0).find("Stirnblech zu schmal") != std::string::npos;
    EXPECT_TRUE(told);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
