// The end-plate record of component 5: reset, copy and null records, the geometry check with its
// completions and messages, the file form of version 18 with old and broken files, the replay of
// the reader's fuzz corpus and the indent of the input echo's blocks.
#include "gk5_endplate.h"

#include "bolt_check.h"
#include "corpus_replay.h"
#include "gk5_fixtures.h"
#include "gk5_reader_fuzz.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "shipped_catalogue.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
using test_support::Listing;

std::string written(Gk5_Record *r) {
    std::string out;
    EXPECT_TRUE(gk5_fuzz::write_text(r, out));
    return out;
}

int read_from(const std::string &text, Gk5_Record *r) { return gk5_fuzz::read_text(text, r); }

std::string fixture_text(const char *name) {
    std::ifstream in(std::string(TEST_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Two records hold the same inputs, results and controls: the same file form and the same fields
// outside it.
bool same_record(Gk5_Record a, Gk5_Record b) {
    if (written(&a) != written(&b)) return false;
    if (a.row_selector != b.row_selector || a.weld_method != b.weld_method ||
        a.ultimate_strength != b.ultimate_strength || a.welds_in_geometry != b.welds_in_geometry ||
        a.group_rows != b.group_rows || a.F_group != b.F_group || a.leff_group != b.leff_group)
        return false;
    for (int i = 0; i < GK5_MAX_ROWS; ++i)
        if (a.p[i] != b.p[i] || a.row_bolts[i] != b.row_bolts[i] || a.row_side[i] != b.row_side[i] ||
            a.F_row[i] != b.F_row[i] || a.leff_row[i] != b.leff_row[i] || a.leff_min_row[i] != b.leff_min_row[i] ||
            a.m_row[i] != b.m_row[i] || a.m2_row[i] != b.m2_row[i] || a.weight_row[i] != b.weight_row[i] ||
            a.F_per_group[i] != b.F_per_group[i] || a.leff_per_group[i] != b.leff_per_group[i] ||
            a.group_first[i] != b.group_first[i] || a.group_last[i] != b.group_last[i])
            return false;
    return true;
}

TEST(Gk5Record, ResetCopyAndNullRecords) {
    Gk5_Record reset;
    Gk5_Reset(&reset);
    EXPECT_EQ(reset.standardised, 1);
    EXPECT_EQ(reset.four_bolt_method, 2);
    EXPECT_EQ(reset.corresponding_row, 1);
    EXPECT_EQ(reset.alternative_method, 1);
    EXPECT_EQ(reset.group_evaluation, 2);
    EXPECT_EQ(reset.beam.origin, PROFILE_ORIGIN_LIBRARY);
    EXPECT_EQ(reset.group_first[0], -1);
    EXPECT_EQ(reset.group_last[19], -1);
    EXPECT_EQ(reset.row_selector, -1);
    EXPECT_EQ(reset.weld_method, 1);
    EXPECT_EQ(reset.welds_in_geometry, 1);

    // a copy from no source is the reset state
    Gk5_Record target = gk5_test::end_plate();
    target.row_selector = 2;
    target.F_row[1] = 5;
    target.group_first[3] = 1;
    Gk5_Copy(nullptr, &target);
    EXPECT_TRUE(same_record(target, reset));

    // a copy takes the inputs and the caller's controls, never the results
    Gk5_Record source = gk5_test::end_plate();
    source.row_selector = 1;
    source.F_row[0] = 1234;
    source.group_first[0] = 0;
    Gk5_Record copy;
    Gk5_Copy(&source, &copy);
    EXPECT_EQ(copy.n, 3);
    EXPECT_DOUBLE_EQ(copy.p[1], 80);
    EXPECT_EQ(copy.row_bolts[2], 2);
    EXPECT_EQ(copy.row_selector, 1);
    EXPECT_DOUBLE_EQ(copy.plate.t, 20);
    EXPECT_DOUBLE_EQ(copy.F_row[0], 0);
    EXPECT_EQ(copy.group_first[0], -1);

    // every operation given no record does nothing; the computation reports no resistance
    Gk5_Reset(nullptr);
    Gk5_Defaults(nullptr);
    Gk5_Take_Annex_Factors(nullptr);
    Gk5_Copy(&source, nullptr);
    EXPECT_EQ(Gk5_Clear_Results(nullptr), nullptr);
    EXPECT_EQ(Gk5_Check_Geometry(nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk5_Print(nullptr, nullptr, 0), 0);
    EXPECT_EQ(Gk5_Compute(nullptr, nullptr, 2), 1);
    EXPECT_EQ(Gk5_Write(stdout, nullptr), 1);
    EXPECT_EQ(Gk5_Read(stdin, nullptr), 1);
}

TEST(Gk5Record, DefaultsTakeTheBeamFromItsProfile) {
    test_support::Shipped_Catalogue catalogue;
    Gk5_Record r;
    Gk5_Defaults(&r);
    // HE 280 A: h 270, b 280, t_w 8, t_f 13 (the catalogue holds floats)
    EXPECT_NEAR(r.h_b, 270, 1e-4);
    EXPECT_NEAR(r.b_fb, 280, 1e-4);
    EXPECT_NEAR(r.t_wb, 8, 1e-4);
    EXPECT_NEAR(r.t_fb, 13, 1e-4);
    EXPECT_NEAR(r.t_fb2, 13, 1e-4);
    EXPECT_EQ(r.n, 2);
    EXPECT_EQ(r.n_g, 2);
    EXPECT_DOUBLE_EQ(r.p[0], 95);
    EXPECT_DOUBLE_EQ(r.b_fc, 280);
    EXPECT_EQ(r.row_side[0], 1);
    EXPECT_GT(r.gamma_M2, 1.0);  // from the annex
    EXPECT_EQ(Gk5_Check_Geometry(&r, nullptr, 0, 0), 0);
}

TEST(Gk5Check, CompletesTheRecord) {
    Gk5_Record r = gk5_test::end_plate();
    EXPECT_EQ(Gk5_Check_Geometry(&r, nullptr, 0, 0), 0);

    // the overhang ends at the flange's mid-plane at the least
    r = gk5_test::end_plate();
    r.h_p = -20;
    r.t_fb = 16;
    r.e1 = 60;
    Gk5_Check_Geometry(&r, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(r.h_p, -8);

    // the second flange and its weld as the tension flange's when not given
    r = gk5_test::end_plate();
    r.t_fb2 = 0;
    r.a_f2 = 0;
    Gk5_Check_Geometry(&r, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(r.t_fb2, 10);
    EXPECT_DOUBLE_EQ(r.a_f2, 5);

    // rows at least as many as the group rows, group rows no more than the rows
    r = gk5_test::end_plate();
    r.n = 2;
    r.n_g = 3;
    Gk5_Check_Geometry(&r, nullptr, 0, 0);
    EXPECT_EQ(r.n, 3);
    r.n_g = 5;
    r.n = 3;
    r.p[2] = r.p[3] = 80;
    r.row_bolts[3] = r.row_bolts[4] = 2;
    Gk5_Check_Geometry(&r, nullptr, 0, 0);
    EXPECT_EQ(r.n, 5);
    EXPECT_EQ(r.n_g, 5);

    // no spacing behind the last row; two-bolt rows lose their side
    r = gk5_test::end_plate();
    r.p[2] = r.p[7] = 55;
    r.row_side[1] = 1;
    Gk5_Check_Geometry(&r, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(r.p[1], 80);
    EXPECT_DOUBLE_EQ(r.p[2], 0);
    EXPECT_DOUBLE_EQ(r.p[7], 0);
    EXPECT_EQ(r.row_side[1], 0);
    EXPECT_EQ(r.row_bolts[5], 2);
}

TEST(Gk5Check, NoRowsClearsNoSpacingBeforeTheArray) {
    // without rows the spacings are cleared from the first one on: the field before them stays
    Gk5_Record r = gk5_test::end_plate();
    r.n = r.n_g = 0;
    EXPECT_EQ(Gk5_Check_Geometry(&r, nullptr, 0, 0), 1);
    EXPECT_DOUBLE_EQ(r.e1, 40);
    for (double p : r.p) EXPECT_DOUBLE_EQ(p, 0);
}

TEST(Gk5Check, ColumnFlangeDimensions) {
    // beam dimensions given, column flange without thickness: an error
    Gk5_Record r = gk5_test::end_plate();
    r.t_fc = 0;
    EXPECT_EQ(Gk5_Check_Geometry(&r, nullptr, 0, 0), 1);
    // without width: an error, and the width becomes the plate's
    r = gk5_test::end_plate();
    r.b_fc = 0;
    EXPECT_EQ(Gk5_Check_Geometry(&r, nullptr, 0, 0), 1);
    EXPECT_DOUBLE_EQ(r.b_fc, 200);
    // narrower than the bolts need: 200 - 2 (50 - 18.5) = 137
    r = gk5_test::end_plate();
    r.b_fc = 130;
    Listing l;
    EXPECT_EQ(Gk5_Check_Geometry(&r, l.f, 0, 0), 1);
    EXPECT_NE(l.text().find("= 137.0 mm\n"), std::string::npos) << l.text();
}

TEST(Gk5Check, ListsOnlyTheSpacingBelowTheWasher) {
    Gk5_Record r = gk5_test::end_plate();
    r.fastener.size = 8;  // M24, washer 44 mm
    Bolt_Check_Validity(&r.fastener, nullptr, 0);
    ASSERT_DOUBLE_EQ(r.fastener.d_p, 44);
    r.p[0] = 95;
    r.p[1] = 40;
    Listing l;
    EXPECT_EQ(Gk5_Check_Geometry(&r, l.f, 0, 0), 1);
    const std::string text = l.text();
    const std::string line = "Abstand zwischen den Schraubenreihen p╬\\2-3╬r = 40.0 mm < d╬\\p╬r = 44.0 mm\n"_cp;
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find("p╬\\1-2╬r"_cp), std::string::npos) << text;
}

TEST(Gk5Check, RibInTheOverhang) {
    struct Case {
        double l_R, b_R;
        const char *hint;  // the slope hint, or nullptr for none
    };
    // 45 degrees passes; half as long as wide is below tan 30 = 0.58
    const Case cases[] = {{70, 70, nullptr}, {35, 70, "Dreieckrippe: Blechlänge/Blechbreite < 0.58 "}};
    for (const Case &c : cases) {
        Gk5_Record r = gk5_test::end_plate();
        r.rib = 1;
        r.a_R = 4;
        Mat_Init(&r.rib_plate.mat);
        r.rib_plate.t = 10;
        r.rib_plate.l = c.l_R;
        r.rib_plate.b = c.b_R;
        Rec_EC3_1_8_Hint_Pending = 0;
        Listing l;
        EXPECT_EQ(Gk5_Check_Geometry(&r, l.f, 0, 0), 0) << c.l_R;
        const std::string text = l.text();
        if (c.hint) {
            EXPECT_NE(text.find(std::string(plat::utf8_to_cp850(c.hint))), std::string::npos) << text;
            EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 1);
        } else {
            EXPECT_EQ(text.find("Blechlänge/Blechbreite"_cp), std::string::npos) << text;
            EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 0);
        }
    }
    Rec_EC3_1_8_Hint_Pending = 0;
    // longer than the overhang: an error
    Gk5_Record r = gk5_test::end_plate();
    r.rib = 1;
    Mat_Init(&r.rib_plate.mat);
    r.rib_plate.t = 10;
    r.rib_plate.l = 90;
    r.rib_plate.b = 90;
    EXPECT_EQ(Gk5_Check_Geometry(&r, nullptr, 0, 0), 1);
}

TEST(Gk5Check, FourBoltsPerRowWithoutGroups) {
    Gk5_Record r = gk5_test::end_plate();
    r.bolts_per_row = 4;
    r.four_bolt_method = 0;
    r.w2 = 60;
    for (int i = 0; i < 3; ++i) r.row_bolts[i] = 4;
    r.auto_groups = 1;
    Listing l;
    Gk5_Check_Geometry(&r, l.f, 0, 0);
    EXPECT_EQ(r.auto_groups, 0);
    EXPECT_NE(l.text().find("Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n"_cp),
              std::string::npos);
    EXPECT_EQ(r.row_side[0], 1);
    // the handbook's model keeps the groups
    r = gk5_test::end_plate();
    r.bolts_per_row = 4;
    r.four_bolt_method = 2;
    r.w2 = 60;
    r.auto_groups = 1;
    Gk5_Check_Geometry(&r, nullptr, 0, 0);
    EXPECT_EQ(r.auto_groups, 1);
}

TEST(Gk5File, WriterAndRoundTrip) {
    Gk5_Record r = gk5_test::end_plate();
    r.stiffener = 1;
    r.t_st = 12;
    r.p_st = 150;
    r.a_st = 4;
    r.rib = 1;
    r.rib_plate.t = 10;
    r.rib_plate.l = 70;
    r.a_R = 4;
    r.c_R = 15;
    r.auto_groups = 1;
    r.group_evaluation = 0;
    r.corresponding_row = 0;
    r.free_edge = 1;
    const std::string text = written(&r);
    EXPECT_EQ(text.rfind(" 18\n 3\n", 0), 0u) << text;
    Gk5_Record back;
    Gk5_Reset(&back);
    ASSERT_EQ(read_from(text, &back), 0);
    // the readers of the materials complete them: from the first read on the text stays the same
    Gk5_Record again;
    Gk5_Reset(&again);
    ASSERT_EQ(read_from(written(&back), &again), 0);
    EXPECT_EQ(written(&again), written(&back));
    EXPECT_EQ(back.n, 3);
    EXPECT_DOUBLE_EQ(back.p[1], 80);
    EXPECT_DOUBLE_EQ(back.p_st, 150);
    EXPECT_DOUBLE_EQ(back.c_R, 15);
    EXPECT_DOUBLE_EQ(back.rib_plate.l, 70);
    EXPECT_EQ(back.group_evaluation, 0);
    EXPECT_EQ(back.corresponding_row, 0);
    EXPECT_EQ(back.free_edge, 1);
    EXPECT_EQ(back.standardised, 0);
    EXPECT_DOUBLE_EQ(back.gamma_M7, 1.1);
}

TEST(Gk5File, VersionsAndBrokenFiles) {
    Gk5_Record r;
    // a group evaluation of 1 is stored as 2
    Gk5_Record g = gk5_test::end_plate();
    g.group_evaluation = 1;
    Gk5_Reset(&r);
    ASSERT_EQ(read_from(written(&g), &r), 0);
    EXPECT_EQ(r.group_evaluation, 2);

    // version 0: nothing more is read
    Gk5_Reset(&r);
    EXPECT_EQ(read_from(" 0\n 3\n", &r), 0);
    EXPECT_EQ(r.n_g, 0);

    // a newer file is refused after the version notice
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    Gk5_Reset(&r);
    EXPECT_EQ(read_from(" 19\n 3\n", &r), 1);
    Rec_Quiet_Mode = quiet;

    // counts outside 1 .. 20 are refused: 21 rows, no group rows, 21 group rows
    std::string text = written(&g);
    for (const char *bad : {" 2 21\n", " 2 0\n"}) {
        std::string t = text;
        const size_t at = t.find(" 2 3\n");
        ASSERT_NE(at, std::string::npos) << t;
        t.replace(at, 5, bad);
        Gk5_Reset(&r);
        EXPECT_EQ(read_from(t, &r), 1) << bad;
    }
    for (const char *bad : {" 18\n 21\n", " 18\n 0\n"}) {
        std::string t = text;
        t.replace(0, 7, bad);
        Gk5_Reset(&r);
        EXPECT_EQ(read_from(t, &r), 1) << bad;
    }
    // a file cut anywhere is refused
    Gk5_Reset(&r);
    EXPECT_EQ(read_from(text.substr(0, text.size() / 2), &r), 1);
}

TEST(Gk5File, Version14TakesTheSecondFlangeFromTheFirst) {
    // written by the version-14 form: no second flange, no corresponding-row switch, no rib
    Gk5_Record r;
    Gk5_Reset(&r);
    ASSERT_EQ(read_from(fixture_text("gk5_v14.txt"), &r), 0);
    EXPECT_EQ(r.n, 3);
    EXPECT_EQ(r.n_g, 3);
    EXPECT_DOUBLE_EQ(r.t_fb, 12);
    EXPECT_DOUBLE_EQ(r.t_fb2, 12);
    EXPECT_DOUBLE_EQ(r.a_f, 6);
    EXPECT_DOUBLE_EQ(r.a_f2, 6);
    EXPECT_EQ(r.group_evaluation, 2);  // 1 in the file
    EXPECT_EQ(r.row_bolts[2], 2);
    EXPECT_EQ(r.corresponding_row, 1);
}

TEST(Gk5File, FuzzCorpusReplays) {
    Replay_Corpus("gk5_corpus", [](const uint8_t *d, size_t n) { return Gk5_Reader_Fuzz_One(d, n); });
}

TEST(Gk5Print, EchoOfTheInput) {
    Gk5_Record r = gk5_test::end_plate();
    r.corresponding_row = 0;
    Gk5_Check_Geometry(&r, nullptr, 0, 0);
    Listing l;
    Gk5_Print(&r, l.f, 0);
    const std::string text = l.text();
    for (const char *part :
         {"Stirnblech:\n", "Insgesamt 3 Schraubenreihen, davon maximal 3 Schraubenreihen für die Gruppenbildung\n",
          "Abstand der Schraubenreihen voneinander p╬\\1-2╬r = 90.0 mm, p╬\\2-3╬r = 80.0 mm\n",
          "Überstand des Stirnblechs h╬\\pü╬r = 80.0 mm\n",
          "Die Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht berücksichtigt.\n",
          "Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem Standard-Verfahren.\n",
          "Schraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe ",
          "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25,  └╬\\M7╬r = 1.10  (benutzerdefiniert)\n"})
        EXPECT_NE(text.find(plat::utf8_to_cp850(part)), std::string::npos) << part << "\n" << text;
}

// The end plate, the beam (from its section or by its dimensions), the rib and the fasteners of
// the input echo stand one step in under their headings, and the line after each block is back at
// the outer level.
TEST(Gk5Print, EchoBlocksAreIndentedUnderTheirHeadings) {
    test_support::Shipped_Catalogue catalogue;
    struct Case {
        bool beam_from_profile;
        const char *first, *last, *excerpt;
    };
    const Case cases[] = {
        {true, "Stirnblech:", "Träger:",
         " Stirnblech:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Dicke t╬\\ep╬r = 20.0 mm,  Breite b╬\\ep╬r = 280.0 mm,  Länge l╬\\ep╬r = 400.0 mm,  Stahlgüte S235\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Träger:\n"},
        {true, "Träger:", "Breite, Dicke",
         " Träger:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Profil  HE280A\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Breite, Dicke des Stützenflanschs b╬\\fc╬r = 280.0 mm,  t╬\\fc╬r = 20.0 mm\n"},
        {false, "Träger:", "Breite, Dicke",
         " Träger:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Höhe h╬\\b╬r = 270.0 mm,  Flanschdicke t╬\\fb╬r = 13.0 mm,  Stegdicke t╬\\wb╬r = 8.0 mm\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Breite, Dicke des Stützenflanschs b╬\\fc╬r = 280.0 mm,  t╬\\fc╬r = 20.0 mm\n"},
        {true, "Dreieckrippe im Überstand:", "Schweißnaht zwischen",
         " Dreieckrippe im Überstand:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Dicke t╬\\R╬r = 10.0 mm,  Breite b╬\\R╬r = 70.0 mm,  Länge l╬\\R╬r = 70.0 mm,  Stahlgüte S235\n"
         " Aussparung an der Rippe c╬\\R╬r = 15.0 mm\n"
         " Schweißnahtdicke a╬\\R╬r = 4.0 mm\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Schweißnaht zwischen Stirnblech und Trägerflansch a╬\\f╬r = 7.0 mm\n"},
        {true, "Verbindungsmittel:", "Insgesamt",
         " Verbindungsmittel:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Festigkeitsklasse 10.9, Schraubengröße M20\n"
         " große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 154.3 kN)\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Insgesamt 2 Schraubenreihen, davon maximal 2 Schraubenreihen für die Gruppenbildung\n"},
    };
    for (const Case &c : cases) {
        Gk5_Record r;
        Gk5_Defaults(&r);
        r.beam_from_profile = c.beam_from_profile ? 1 : 0;
        r.h_p = 80;
        r.rib = 1;
        r.a_R = 4;
        r.c_R = 15;
        r.rib_plate.t = 10;
        r.rib_plate.l = 70;
        r.rib_plate.b = 70;
        Mat_Init(&r.rib_plate.mat);
        ASSERT_EQ(Gk5_Check_Geometry(&r, nullptr, 0, 0), 0);
        Listing l;
        Gk5_Print(&r, l.f, 0);
        const std::string excerpt = test_support::list_excerpt(l.text(), plat::utf8_to_cp850(c.first),
                                                               plat::utf8_to_cp850(c.last));
        EXPECT_EQ(excerpt, plat::utf8_to_cp850(c.excerpt)) << c.first << "\n" << excerpt;
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
