// Component 4, the column flange in bending: the module frame on its record (null records, copy,
// version rules, print level 0), the geometry check, the file form, the welded beam flange and the
// bolted rows and groups against values worked out by hand from EN 1993-1-8 Tables 6.2 and 6.4.
#include "gk4_flange.h"
#include "gk4_fixtures.h"

#include "bolt_check.h"
#include "corpus_replay.h"
#include "gk4_reader_fuzz.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "shipped_catalogue.h"
#include "written_text.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;
using test_support::Listing;
using namespace gk4_test;

// EN 1993-1-8 Table 6.2 for a T-stub of the fixture's flange (t 15, f_y 235, gamma_M0 1.0) with
// sum l_eff, m 35, n = min(e 45, 1.25 m) = 43.75 and rows x 2 bolts of F_t,Rd = 0.9 f_ub A_s / gamma_M2.
double table_6_2(double leff, int rows) {
    const double m = 35, n = 43.75, Ft = 0.9 * 1000 * 245 / 1.25;
    const double Mpl = 0.25 * leff * 15 * 15 * 235 / 1.0;
    const double F1 = 4 * Mpl / m, F2 = (2 * Mpl + n * 2 * rows * Ft) / (m + n), F3 = 2 * rows * Ft;
    return std::min({F1, F2, F3});
}

std::string write_text(Gk4_Record *r) {
    return written_text([&](FILE *f) { EXPECT_EQ(Gk4_Write(f, r), 0); });
}

int read_text(const std::string &text, Gk4_Record *r) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    const int rc = Gk4_Read(f, r);
    std::fclose(f);
    return rc;
}

// Text lines of an output list (each begins with a blank; the paragraph commands do not).
int text_lines(const std::string &s) {
    std::istringstream in(s);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += !line.empty() && line[0] == ' ';
    return n;
}

// ---------------------------------------------------------------- the module frame

TEST(Gk4Frame, NullRecordDoesNothing) {
    Gk4_Reset(nullptr);
    EXPECT_EQ(Gk4_Clear_Results(nullptr), nullptr);
    Gk4_Take_Annex_Factors(nullptr);
    Gk4_Defaults(nullptr);
    EXPECT_EQ(Gk4_Check_Geometry(nullptr, nullptr, 0, 0), 0);
    Gk4_Copy(nullptr, nullptr);
    Listing l;
    EXPECT_EQ(Gk4_Print(nullptr, l.f, 0), 0);
    EXPECT_TRUE(l.text().empty());
    // no usable resistance without a record; no file form either
    EXPECT_EQ(Gk4_Compute(nullptr, nullptr, 0), 1);
    FILE *f = std::tmpfile();
    EXPECT_EQ(Gk4_Write(f, nullptr), 1);
    EXPECT_EQ(Gk4_Read(f, nullptr), 1);
    std::fclose(f);
}

TEST(Gk4Frame, CopyFromNullLeavesTheResetState) {
    const Gk4_Record reset = reset_record();
    Gk4_Record target;
    std::memset(&target, 0, sizeof target);
    Gk4_Defaults(&target);
    Gk4_Copy(nullptr, &target);
    EXPECT_EQ(std::memcmp(&reset, &target, sizeof reset), 0);
    EXPECT_EQ(target.group_first[0], -1);
    EXPECT_EQ(target.four_bolt_method, 2);
    EXPECT_EQ(target.column.origin, PROFILE_ORIGIN_LIBRARY);
}

TEST(Gk4Frame, CopyTakesInputsNotResults) {
    Gk4_Record source = flange_fixture();
    ASSERT_EQ(Gk4_Compute(&source, nullptr, 0), 0);
    Gk4_Record target = reset_record();
    Gk4_Copy(&source, &target);
    EXPECT_EQ(write_text(&target), write_text(&source));
    EXPECT_EQ(target.f_t_fc_rd[0], 0.0);
    EXPECT_EQ(target.group_first[0], -1);
    Gk4_Record again = target;
    EXPECT_EQ(Gk4_Compute(&again, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(again.governing_group_resistance, source.governing_group_resistance);
}

TEST(Gk4Frame, ReaderVersionRules) {
    hl::begin_test(2);
    Gk4_Record r = reset_record();
    r.a_st = 4;
    r.stiffener.t = 12;
    // version 0: nothing more is read, success; the closing assignments still run
    EXPECT_EQ(read_text(" 0\n 1 1 7 1\n", &r), 0);
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(r.n_g, 0);
    EXPECT_EQ(r.a_end, 4.0);
    EXPECT_EQ(r.t_end, 12.0);
    EXPECT_TRUE(hl::boxes().empty());
    // a newer file: the version notice, then failure
    hl::queue_ok();
    EXPECT_EQ(read_text(" 20\n 1 0 2 0\n", &r), 1);
    EXPECT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(r.kind, 0);
    hl::end_test();
}

TEST(Gk4Frame, PrintLevelZeroWritesOnlyTheResultLines) {
    Gk4_Record w = welded_fixture();
    Listing lw;
    EXPECT_EQ(Gk4_Compute(&w, lw.f, 0), 0);
    const std::string tw = lw.text();
    EXPECT_EQ(text_lines(tw), 1) << tw;
    EXPECT_NE(tw.find("F\xCE\\t,fc,Rd\xCEr = 1054.3"), std::string::npos) << tw;

    // bolted: the row block and the group line, no derivation
    Gk4_Record b = flange_fixture();
    Listing lb;
    EXPECT_EQ(Gk4_Compute(&b, lb.f, 0), 0);
    const std::string tb = lb.text();
    EXPECT_EQ(tb.find("Modus"), std::string::npos) << tb;
    EXPECT_EQ(tb.find("Reihe 1\n"), std::string::npos) << tb;
    EXPECT_NE(tb.find("F\xCE\\t,fc,Rd,3\xCEr = "), std::string::npos) << tb;
    EXPECT_NE(tb.find("(Schraubengruppe)"_cp), std::string::npos) << tb;
}

// ---------------------------------------------------------------- defaults, annex, geometry check

TEST(Gk4Record, DefaultsAreAComputableEndPlate) {
    test_support::Shipped_Catalogue catalogue;
    Gk4_Record r = reset_record();
    Gk4_Defaults(&r);
    EXPECT_EQ(r.kind, GK4_KIND_END_PLATE);
    EXPECT_EQ(r.n, 2);
    EXPECT_EQ(r.column_from_profile, 1);
    // HE 280 A: flange 280 x 13, web 8, root radius 24
    EXPECT_NEAR(r.column_flange.b, 280.0, 1e-5);
    EXPECT_NEAR(r.column_flange.t, 13.0, 1e-5);
    EXPECT_NEAR(r.t_wc, 8.0, 1e-5);
    EXPECT_NEAR(r.s_c, 24.0, 1e-5);
    EXPECT_EQ(r.b_ep, r.column_flange.b);
    EXPECT_EQ(r.p[0], 95.0);
    EXPECT_EQ(r.p[18], 80.0);
    EXPECT_EQ(r.p[19], 0.0);
    EXPECT_EQ(r.group_evaluation, 2);
    EXPECT_GT(r.gamma_M2, 1.0);
    EXPECT_EQ(Gk4_Check_Geometry(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk4_Compute(&r, nullptr, 0), 0);
    EXPECT_GT(r.f_t_fc_rd[0], 0.0);
    EXPECT_GT(r.f_t_fc_rd[1], 0.0);
}

TEST(Gk4Check, Findings) {
    hl::begin_test(2);
    // a flange cleat always ends with one row, one group row and two stiffeners; e_fb 0 is an error
    Gk4_Record cleat = flange_fixture();
    cleat.kind = GK4_KIND_CLEAT;
    cleat.n = 4;
    cleat.n_g = 3;
    cleat.e_fb = 0;
    Listing lc;
    EXPECT_EQ(Gk4_Check_Geometry(&cleat, lc.f, 0, 0), 1);
    EXPECT_EQ(cleat.n, 1);
    EXPECT_EQ(cleat.n_g, 1);
    EXPECT_EQ(cleat.stiffener_count, 2);
    EXPECT_NE(lc.text().find("nicht am Flanschwinkel (e\xCE\\fb\xCEr \xF3 0)"), std::string::npos) << lc.text();
    cleat.e_fb = 50;
    EXPECT_EQ(Gk4_Check_Geometry(&cleat, nullptr, 0, 0), 0);

    // an end plate with fewer rows than group rows takes the group rows
    Gk4_Record more = flange_fixture();
    more.n = 3;
    more.n_g = 5;
    more.p[2] = more.p[3] = 75;
    EXPECT_EQ(Gk4_Check_Geometry(&more, nullptr, 0, 0), 0);
    EXPECT_EQ(more.n, 5);

    // the first row too close to the free column end: 15.0 against the M20 shank 20.0
    Gk4_Record end = flange_fixture();
    end.e1s = 15;
    Listing le;
    EXPECT_EQ(Gk4_Check_Geometry(&end, le.f, 0, 0), 1);
    EXPECT_NE(le.text().find("(e\xCE\\1\xCEr' = 15.0 mm < d = 20.0 mm)"), std::string::npos) << le.text();

    // a spacing below the washer diameter, and a plate too narrow for the bolts
    Gk4_Record close = flange_fixture();
    close.p[1] = 30;
    close.b_ep = 100;
    Listing lp;
    hl::queue_ok();
    hl::queue_ok();
    EXPECT_EQ(Gk4_Check_Geometry(&close, lp.f, 0, 1), 1);
    const std::string tp = lp.text();
    EXPECT_NE(tp.find("p\xCE\\2-3\xCEr = 30.0 mm < d\xCE\\p\xCEr = 37.0 mm"), std::string::npos) << tp;
    EXPECT_NE(tp.find("Blechbreite b\xCE\\ep\xCEr = 100.0 mm"), std::string::npos) << tp;
    EXPECT_EQ(hl::boxes().size(), 2u);
    hl::end_test();
}

TEST(Gk4Check, FourBoltsWithMethodOneLoseAutomaticGroups) {
    Gk4_Record r = flange_fixture();
    r.bolts_per_row = 4;
    r.four_bolt_method = 1;
    r.w2 = 40;
    for (int i = 0; i < 3; ++i) r.row_bolts[i] = 4;
    r.auto_groups = 1;
    Listing l;
    Gk4_Check_Geometry(&r, l.f, 0, 0);
    EXPECT_EQ(r.auto_groups, 0);
    EXPECT_NE(l.text().find("Schraubengruppen werden bei Anschl\x81ssen mit 4 Schrauben"), std::string::npos);
    EXPECT_EQ(r.row_side[0], 1);
    // without a list the switch goes all the same, silently
    r.auto_groups = 1;
    Gk4_Check_Geometry(&r, nullptr, 0, 0);
    EXPECT_EQ(r.auto_groups, 0);
}

TEST(Gk4Check, NoRowsClearsSpacingsInsideTheArray) {
    // n = 0 is reported; the clearing starts at the first spacing and leaves e1s (the field before
    // the spacings) alone
    Gk4_Record r = flange_fixture();
    r.n = r.n_g = 0;
    r.e1s = 33;
    EXPECT_EQ(Gk4_Check_Geometry(&r, nullptr, 0, 0), 1);
    EXPECT_EQ(r.e1s, 33.0);
    EXPECT_EQ(r.p[0], 0.0);
}

TEST(Gk4Check, WeldedKindChecksOnlyTheFlanges) {
    Gk4_Record r = welded_fixture();
    r.stiffened = 1;
    EXPECT_EQ(Gk4_Check_Geometry(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.stiffened, 0);
    r.t_wc = 0;
    EXPECT_EQ(Gk4_Check_Geometry(&r, nullptr, 0, 0), 1);
}

// ---------------------------------------------------------------- file form

TEST(Gk4File, RoundTripAndVersionLine) {
    test_support::Shipped_Catalogue catalogue;
    Gk4_Record r = reset_record();
    Gk4_Defaults(&r);
    r.n = 4;
    r.n_g = 3;
    r.p[2] = 90;
    r.stiffened = 1;
    r.stiffener_count = 3;
    r.p_st[0] = 150;
    r.p_st[1] = 200;
    r.a_st = 5;
    r.group_evaluation = 0;
    r.a_b = 6;
    for (int i = 0; i < 4; ++i) r.row_bolts[i] = 2;
    const std::string text = write_text(&r);
    EXPECT_EQ(text.rfind(" 19\n", 0), 0u) << text.substr(0, 10);
    Gk4_Record back = reset_record();
    ASSERT_EQ(read_text(text, &back), 0);
    // what was read writes the same text again, and reads back to it (the first read completes
    // a_end, t_end and the material values that only a check fills)
    const std::string again = write_text(&back);
    Gk4_Record back2 = reset_record();
    ASSERT_EQ(read_text(again, &back2), 0);
    EXPECT_EQ(write_text(&back2), again);
    EXPECT_EQ(back.n, 4);
    EXPECT_EQ(back.n_g, 3);
    EXPECT_EQ(back.p[2], 90.0);
    EXPECT_EQ(back.p_st[1], 200.0);
    EXPECT_EQ(back.a_end, 5.0);   // the reader sets a_end = a_st
    EXPECT_EQ(back.group_evaluation, 0);
    EXPECT_EQ(back.a_b, 6.0);
    EXPECT_EQ(std::string(back.column.name).rfind("HE280A", 0), 0u) << back.column.name;
    EXPECT_EQ(back.column_from_profile, 1);
}

TEST(Gk4File, GroupEvaluationOneIsReadAsTwo) {
    Gk4_Record r = flange_fixture();
    r.group_evaluation = 1;
    Gk4_Record back = reset_record();
    ASSERT_EQ(read_text(write_text(&r), &back), 0);
    EXPECT_EQ(back.group_evaluation, 2);
}

TEST(Gk4File, RowCountsOutsideTheArraysAreRefused) {
    Gk4_Record r = flange_fixture();
    const std::string good = write_text(&r);
    // n_g is the third number of the second line; n first follows t_ep (20.000000)
    const std::string n_at = " 20.000000 3 ";
    ASSERT_NE(good.find(n_at), std::string::npos);
    struct {
        const char *what;
        bool group_rows;
        int value;
    } cases[] = {{"n 21", false, 21}, {"n 0", false, 0}, {"n_g 21", true, 21}, {"n_g -1", true, -1},
                 {"n_g 1 << 30", true, 1 << 30}};
    for (auto &c : cases) {
        std::string text = good;
        if (c.group_rows) {
            const size_t eol = text.find('\n', 4);
            text.replace(4, eol - 4, " 1 0 " + std::to_string(c.value) + " 0");
        } else {
            text.replace(text.find(n_at), n_at.size(), " 20.000000 " + std::to_string(c.value) + " ");
        }
        Gk4_Record back = reset_record();
        EXPECT_EQ(read_text(text, &back), 1) << c.what;
        EXPECT_GE(back.n, 0) << c.what;
        EXPECT_LE(back.n, GK_MAX_ROWS) << c.what;
        EXPECT_GE(back.n_g, 0) << c.what;
        EXPECT_LE(back.n_g, GK_MAX_ROWS) << c.what;
    }
    Gk4_Record ok = reset_record();
    EXPECT_EQ(read_text(good, &ok), 0);
    EXPECT_EQ(ok.n, 3);
    // a welded beam flange has no rows: its counts of 0 are written and read back
    Gk4_Record w = welded_fixture();
    ASSERT_EQ(w.n, 0);
    Gk4_Record wb = reset_record();
    wb.n = wb.n_g = 5;
    EXPECT_EQ(read_text(write_text(&w), &wb), 0);
    EXPECT_EQ(wb.n, 0);
    EXPECT_EQ(wb.n_g, 0);
}

TEST(Gk4File, Version13KeepsTheLaterFields) {
    std::ifstream in(std::string(TEST_FIXTURES) + "/gk4_v13.txt");
    std::stringstream s;
    s << in.rdbuf();
    Gk4_Record r = reset_record();
    r.group_evaluation = 1;
    r.alternative_method = 0;
    r.a_b = 7.5;
    r.a_end = 9;
    ASSERT_EQ(read_text(s.str(), &r), 0);
    EXPECT_EQ(r.group_evaluation, 1);
    EXPECT_EQ(r.alternative_method, 0);
    EXPECT_EQ(r.a_b, 7.5);
    EXPECT_EQ(r.a_end, r.a_st);
    EXPECT_EQ(r.a_st, 5.0);
    EXPECT_EQ(r.n, 4);
    EXPECT_EQ(r.row_bolts[3], 2);
}

TEST(Gk4File, FuzzCorpusReplays) {
    Replay_Corpus("gk4_corpus", [](const uint8_t *d, size_t n) { return Gk4_Reader_Fuzz_One(d, n); });
}

// ---------------------------------------------------------------- welded beam flange

TEST(Gk4Welded, EffectiveWidthAndResistance) {
    Gk4_Record r = welded_fixture();
    Listing l;
    EXPECT_EQ(Gk4_Compute(&r, l.f, 2), 0);
    const std::string t = l.text();
    // k = (20/15)(355/355) = 1.33, capped at 1.0
    EXPECT_NE(t.find("Beiwert k = (t\xCE\\f\xCEr/t\xCE\\p\xCEr)\xCE/.\xCEr(f\xCE\\yf\xCEr/f\xCE\\yp\xCEr) = 1.33 > 1.0  \x88  k = 1.00\n"),
              std::string::npos)
        << t;
    // b_eff = t_wc + 2 s_c + 7 k t_fc = 10 + 48 + 140 = 198 >= (355/490) 200 = 144.90
    EXPECT_NEAR(r.welded_b_eff, 198.0, 1e-9);
    EXPECT_NE(t.find("(f\xCE\\yp\xCEr/f\xCE\\up\xCEr)\xCE/.\xCEr" "b\xCE\\p\xCEr = 144.9 mm"), std::string::npos) << t;
    // F = b_eff t_fb f_y,fb / gamma_M0 = 198 * 15 * 355
    EXPECT_NEAR(r.welded_resistance, 1054350.0, 1e-6);
}

TEST(Gk4Welded, WeldCheckDecides) {
    // The welds carry the whole flange, F_Ed = b_p t_p f_yp / gamma_M0 = 200 * 15 * 355 = 1065 kN
    // (EN 1993-1-8 4.10(6), though b_eff = 198), over the fillets they have: the outer one over
    // b_p, the inner one beside the web and its root radii, l_w = 200 + (200 - 10 - 2 * 20) = 350.
    // Fillet weld a_b 7, simplified method: f_vw,d = 490 / (sqrt(3) 0.9 1.25) = 251.47 N/mm2,
    // F_Rd = f_vw,d a_b l_w = 616.10 kN: U = 1.729
    Gk4_Record r = welded_fixture();
    r.a_b = 7;
    r.t_wb = 10;
    r.s_b = 20;
    r.beam_flange.mat.beta_w = 0.9;
    Listing l;
    EXPECT_EQ(Gk4_Compute(&r, l.f, 1), 1);
    const std::string t = l.text();
    const double f_vw = 490 / (std::sqrt(3.0) * 0.9 * 1.25);
    char expect[64];
    std::snprintf(expect, sizeof expect, " = %.2lf kN", f_vw * 7 * 350 * 0.001);
    EXPECT_NE(t.find(expect), std::string::npos) << t;
    EXPECT_NE(t.find(" = 616.10 kN"), std::string::npos) << t;
    EXPECT_NE(t.find("F\xCE\\Ed\xCEr = b\xCE\\p\xCEr"), std::string::npos) << t;
    EXPECT_NE(t.find(" = 1065.00 kN"), std::string::npos) << t;
    EXPECT_NE(t.find(" - 2\xCE/.\xCErs\xCE\\b\xCEr) = 350.0 mm"), std::string::npos) << t;
    EXPECT_NE(t.find(" = 1.729  >  1  \x88  Verfahren nicht anwendbar"), std::string::npos) << t;
    EXPECT_EQ(r.welded_resistance, 0.0);

    // a weld without strength is not verified either (never a pass with U = -1)
    Gk4_Record z = welded_fixture();
    z.a_b = 7;
    z.beam_flange.mat.fu = 0;
    z.beam_flange.mat.fu1 = z.beam_flange.mat.fu2 = z.beam_flange.mat.fu3 = 0;
    Listing lz;
    EXPECT_EQ(Gk4_Compute(&z, lz.f, 1), 1);
    EXPECT_NE(lz.text().find("Verfahren nicht anwendbar"), std::string::npos) << lz.text();
    EXPECT_EQ(z.welded_resistance, 0.0);
    Gk4_Record zq = welded_fixture();
    zq.a_b = 7;
    zq.beam_flange.mat.beta_w = 0;
    EXPECT_EQ(Gk4_Compute(&zq, nullptr, 0), 1);

    // a butt weld (a_b >= t_fb) runs over the flange width: f_sw,d = min(355 / 1.0, 0.9 * 490 / 1.25)
    // = 352.8 N/mm2; at a_b 15 it carries 352.8 * 15 * 200 = 1058.4 kN < 1065 kN (U 1.006, not
    // applicable), at a_b 16 it carries 1129.0 kN and the flange resistance b_eff t_fb f_y stands
    Gk4_Record butt15 = welded_fixture();
    butt15.a_b = 15;
    EXPECT_EQ(Gk4_Compute(&butt15, nullptr, 0), 1);
    Gk4_Record butt = welded_fixture();
    butt.a_b = 16;
    EXPECT_EQ(Gk4_Compute(&butt, nullptr, 0), 0);
    EXPECT_NEAR(butt.welded_resistance, 1054350.0, 1e-6);
}

// IPE 330 (flange 160 x 11.5, web 7.5, r 18) welded with a = 9 to an HE 240 B (t_f 17, t_w 10,
// r 21), both S355, beta_w 0.9, gamma_M0 1.0, gamma_M2 1.25. b_eff = 10 + 42 + 7 * 17 = 171,
// limited to b_p = 160. F_Ed = 160 * 11.5 * 355 = 653.20 kN; the welds as drawn:
// l_w = 160 + (160 - 7.5 - 36) = 276.5 mm, F_Rd = 251.47 * 9 * 276.5 = 625.78 kN, U = 1.044.
// Two full fillets over b_eff gave 724.23 kN and U 0.902.
TEST(Gk4Welded, InnerFilletStopsAtTheBeamWeb) {
    Gk4_Record r = welded_fixture();
    set_plate(r.column_flange, 17, 2, 240);
    set_plate(r.beam_flange, 11.5, 2, 160);
    r.beam_flange.mat.beta_w = 0.9;
    r.t_wc = 10;
    r.s_c = 21;
    r.t_wb = 7.5;
    r.s_b = 18;
    r.a_b = 9;
    Listing l;
    EXPECT_EQ(Gk4_Compute(&r, l.f, 2), 1);
    const std::string t = l.text();
    EXPECT_NE(t.find(" = 653.20 kN"), std::string::npos) << t;
    EXPECT_NE(t.find(" = 276.5 mm"), std::string::npos) << t;
    EXPECT_NE(t.find(" = 625.78 kN"), std::string::npos) << t;
    EXPECT_NE(t.find(" = 1.044  >  1"), std::string::npos) << t;
    // a = 10 carries 695.31 kN: U = 0.939 and the flange resistance 160 * 11.5 * 355 stands
    r.a_b = 10;
    EXPECT_EQ(Gk4_Compute(&r, nullptr, 0), 0);
    EXPECT_NEAR(r.welded_resistance, 653200.0, 1e-6);
}

TEST(Gk4Welded, NarrowEffectiveWidthNeedsStiffeners) {
    // a thin column flange: b_eff = 10 + 48 + 7 * (8/15) * 8 = 87.9 < 144.9
    Gk4_Record r = welded_fixture();
    set_plate(r.column_flange, 8, 2, 300);
    Listing l;
    EXPECT_EQ(Gk4_Compute(&r, l.f, 1), 1);
    const std::string t = l.text();
    EXPECT_NE(t.find("Verfahren nicht anwendbar"), std::string::npos) << t;
    EXPECT_NE(t.find("Der Anschluss ist auszusteifen (Stegsteifen)"), std::string::npos) << t;
    EXPECT_EQ(r.welded_resistance, 0.0);
}

// ---------------------------------------------------------------- bolted rows and groups

TEST(Gk4Bolted, ThreeRowsAndTheirGroup) {
    Gk4_Record r = flange_fixture();
    Listing l;
    ASSERT_EQ(Gk4_Compute(&r, l.f, 2), 0) << l.text();
    // single rows (Table 6.4, rows taken individually): l_eff,cp = 2 pi m = 219.91,
    // l_eff,nc = 4m + 1.25e = 196.25
    // the smallest effective length of a row also counts its lengths inside the group: the end
    // rows' l_eff,nc 2m + 0.625e + 0.5p = 135.625, the inner row's p = 75
    const double leff_min[] = {135.625, 75, 135.625};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r.m[i], 35.0, 1e-9) << i;
        EXPECT_NEAR(r.leff_min[i], leff_min[i], 1e-6) << i;
        EXPECT_NEAR(r.l_eff[i], 196.25, 1e-6) << i;
        EXPECT_NEAR(r.f_t_fc_rd[i], table_6_2(196.25, 1), 1e-3) << i;
    }
    // group of three (end rows pi m + p / 2m + 0.625e + 0.5p, inner row 2p / p):
    // sum l_eff,cp = 2 * 184.96 + 150 = 519.91, sum l_eff,nc = 2 * 135.625 + 75 = 346.25
    EXPECT_NEAR(r.governing_group_leff, 346.25, 1e-6);
    EXPECT_EQ(r.governing_group_rows, 3);
    EXPECT_NEAR(r.governing_group_resistance, table_6_2(346.25, 3), 1e-3);
    EXPECT_EQ(r.group_first[0], 0);
    EXPECT_EQ(r.group_last[0], 2);
    const std::string t = l.text();
    EXPECT_NE(t.find("\xB2l\xCE\\eff,cp\xCEr = 519.9 mm"), std::string::npos) << t;
}

// A backing plate adds M_bp,Rd to mode 1 only when it reaches from the flange edge to within 3 mm
// of the root toe, (200 - 10)/2 - 18.75 - 3 = 73.25 mm, and beyond the outer rows with their holes,
// 150 + 22 = 172 mm (EN 1993-1-8 6.2.4.3). Flange t 10 so that mode 1 governs a row: l_eff 196.25,
// M_pl = 0.25 * 196.25 * 10^2 * 235 = 1.15297 kNm, F_T,1 = 4 M_pl / 35 = 131.77 kN; a plate of 10 mm
// with the flange's f_y has M_bp = M_pl: F_T,1 = 6 M_pl / 35 = 197.65 kN (below F_T,2 = 225.28 kN).
TEST(Gk4Bolted, BackingPlateCountsOnlyWhenItCoversFlangeAndRows) {
    const double plain = 4 * 0.25 * 196.25 * 100 * 235 / 35, backed = 1.5 * plain;
    struct Case {
        const char *what;
        double b, l, F;
        const char *says;
    } cases[] = {
        {"none", 0, 0, plain, nullptr},
        {"fits", 73.25, 172, backed, "wirksam"},
        {"narrow", 73.2, 172, plain, "reicht nicht bis 3 mm an die Ausrundung"},
        {"short", 80, 171.9, plain, "reicht nicht über die äußeren Zugreihen hinaus"},
    };
    for (const Case &c : cases) {
        Gk4_Record r = flange_fixture();
        set_plate(r.column_flange, 10, 0, 200);
        r.backing = c.b > 0 ? 1 : 0;
        r.backing_plate.t = 10;
        r.backing_plate.b = c.b;
        r.backing_plate.l = c.l;
        Listing l;
        ASSERT_EQ(Gk4_Compute(&r, l.f, 1), 0) << c.what;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.f_t_fc_rd[i], c.F, 1) << c.what << " row " << i + 1;
        const std::string t = l.text();
        if (c.says) {
            EXPECT_NE(t.find(plat::utf8_to_cp850(c.says)), std::string::npos) << c.what << t;
        }
        EXPECT_EQ(t.find("M\xCE\\bp,Rd\xCEr = (0.25") != std::string::npos, c.F > plain + 1) << c.what;
    }
}

struct Group_Case {
    const char *what;
    int n;
    double p[5];
    int first[4], last[4];  // per attempt, -1 for a closed one
};

TEST(Gk4Bolted, AutomaticGroupsFollowTheSpacings) {
    const Group_Case cases[] = {
        // rows 1-4 close at row 3: |80 - 130| = 50 > 80/2 + 0.001
        {"80 80 130", 4, {80, 80, 130}, {0, 0, -1}, {1, 2, -1}},
        // the first step closes at row 1 (130 > 1.5 * 80 + 0.001), then rows 2-3 and 2-4
        {"130 80 80", 4, {130, 80, 80}, {-1, 1, 1}, {-1, 2, 3}},
        // the third spacing closes rows 1-4 at row 3; the next attempt starts after it
        {"80 80 200 80", 5, {80, 80, 200, 80}, {0, 0, -1, 3}, {1, 2, -1, 4}},
    };
    for (const Group_Case &c : cases) {
        Gk4_Record r = flange_fixture();
        r.n = r.n_g = c.n;
        for (int i = 0; i < c.n; ++i) r.row_bolts[i] = 2;
        for (int i = 0; i < c.n - 1; ++i) r.p[i] = c.p[i];
        r.auto_groups = 1;
        r.group_evaluation = 2;
        Listing l;
        EXPECT_EQ(Gk4_Compute(&r, l.f, 1), 0) << c.what;
        for (int a = 0; a < c.n - 1; ++a) {
            EXPECT_EQ(r.group_first[a], c.first[a]) << c.what << " attempt " << a + 1;
            EXPECT_EQ(r.group_last[a], c.last[a]) << c.what << " attempt " << a + 1;
            EXPECT_EQ(r.group_resistance[a] > 0, c.first[a] >= 0) << c.what << " attempt " << a + 1;
        }
        EXPECT_NE(l.text().find("Gruppe geschlossen"), std::string::npos) << c.what;
        EXPECT_EQ(r.governing_group_resistance, 0.0) << c.what;
    }
}

TEST(Gk4Bolted, GovernedByTheSmallestResistancePerRow) {
    Gk4_Record r = flange_fixture();
    r.auto_groups = 1;
    r.group_evaluation = 0;
    ASSERT_EQ(Gk4_Compute(&r, nullptr, 0), 0);
    // groups 1-2 and 1-3; per row the larger group is weaker (its inner row adds only 2p / p)
    const double per12 = r.group_resistance[0] / 2, per123 = r.group_resistance[1] / 3;
    ASSERT_GT(per12, per123);
    EXPECT_EQ(r.governing_group_rows, 3);
    EXPECT_DOUBLE_EQ(r.governing_group_resistance, r.group_resistance[1]);
}

TEST(Gk4Bolted, StiffenerBetweenRows) {
    // rows at 0, 75, 150, 225; a stiffener pair at 112.5 (between rows 2 and 3) and 400: rows 1-2
    // form the group above the stiffener, rows 3-4 the range between the stiffeners
    Gk4_Record r = flange_fixture();
    r.n = r.n_g = 4;
    r.row_bolts[3] = 2;
    r.p[2] = 75;
    r.stiffened = 1;
    r.stiffener_count = 2;
    set_plate(r.stiffener, 10, 0, 90);
    r.t_end = 10;
    r.e_st = 112.5;
    r.p_st[0] = 287.5;
    Listing l;
    EXPECT_EQ(Gk4_Compute(&r, l.f, 2), 0) << l.text();
    const std::string t = l.text();
    EXPECT_EQ(r.stiffener_group_rows, 2);
    EXPECT_GT(r.stiffener_group_resistance, 0.0);
    EXPECT_NE(t.find(" (oberhalb einer Steife)"), std::string::npos);
    EXPECT_NE(t.find(" (zwischen den Steifen)"), std::string::npos);
    EXPECT_EQ(r.group_first[0], 2);
    EXPECT_EQ(r.group_last[0], 3);
    // rows 2 and 3 lie beside the stiffener: 37.5 - 5 = 32.5 mm <= 2m
    EXPECT_NEAR(r.m2[1], 32.5, 1e-9);
    EXPECT_NEAR(r.m2[2], 32.5, 1e-9);
    EXPECT_EQ(r.m2[0], 0.0);
}

TEST(Gk4Bolted, GroupEvaluationOneReducesTheRows) {
    // a group of 300 kN over rows of 150, 120 and 100 kN leaves 150, 120 and 30 kN
    Gk4_Record r = flange_fixture();
    r.f_t_fc_rd[0] = 150e3;
    r.f_t_fc_rd[1] = 120e3;
    r.f_t_fc_rd[2] = 100e3;
    Gk4_Reduce_Rows(&r, 0, 2, 300e3);
    EXPECT_DOUBLE_EQ(r.f_t_fc_rd[0], 150e3);
    EXPECT_DOUBLE_EQ(r.f_t_fc_rd[1], 120e3);
    EXPECT_DOUBLE_EQ(r.f_t_fc_rd[2], 30e3);
    // more than the last row can give: the rest comes from the row above
    Gk4_Reduce_Rows(&r, 0, 2, 200e3);
    EXPECT_DOUBLE_EQ(r.f_t_fc_rd[2], 0.0);
    EXPECT_DOUBLE_EQ(r.f_t_fc_rd[1], 50e3);

    // through the computation: the rows of every group sum to no more than the group
    Gk4_Record c = flange_fixture();
    c.auto_groups = 1;
    c.group_evaluation = 1;
    Listing l;
    ASSERT_EQ(Gk4_Compute(&c, l.f, 1), 0);
    EXPECT_LE(c.f_t_fc_rd[0] + c.f_t_fc_rd[1] + c.f_t_fc_rd[2], c.group_resistance[1] + 1e-6);
    EXPECT_NE(l.text().find("(einschl. Schraubengruppen, je Schraubenreihe)"), std::string::npos) << l.text();
}

TEST(Gk4Bolted, FailedGroupFailsTheComponent) {
    // three rows at one level: each row alone has its lengths, but the inner row of the group has
    // 2p = p = 0, so the group's T-stub has no effective length
    Gk4_Record r = flange_fixture();
    r.p[0] = r.p[1] = 0;
    Listing l;
    EXPECT_EQ(Gk4_Compute(&r, l.f, 1), 1);
    for (int i = 0; i < 3; ++i) EXPECT_GT(r.f_t_fc_rd[i], 0.0) << i;
    EXPECT_NE(l.text().find("wirksame L\x84nge des \x84quivalenten T-Stummels nicht ermittelbar"), std::string::npos)
        << l.text();
    EXPECT_EQ(r.governing_group_resistance, 0.0);
}

TEST(Gk4Bolted, RowOfThreeBoltsIsIgnored) {
    Gk4_Record r = flange_fixture();
    r.bolts_per_row = 4;
    r.four_bolt_method = 2;
    r.w2 = 40;
    r.row_bolts[1] = 3;
    r.n_g = 1;
    Listing l;
    EXPECT_EQ(Gk4_Compute(&r, l.f, 1), 0) << l.text();
    EXPECT_NE(l.text().find("3 Schrauben je Reihe: Schraubenreihe 2 wird ignoriert"), std::string::npos) << l.text();
    EXPECT_EQ(r.f_t_fc_rd[1], 0.0);
    EXPECT_GT(r.f_t_fc_rd[0], 0.0);
    EXPECT_GT(r.f_t_fc_rd[2], 0.0);
}

// ---------------------------------------------------------------- input echo

TEST(Gk4Print, EchoOfTheBoltedAndWeldedKinds) {
    Gk4_Record r = flange_fixture();
    r.auto_groups = 1;
    r.group_evaluation = 0;
    r.stiffened = 1;
    r.stiffener_count = 3;
    r.p_st[0] = 100;
    r.p_st[1] = 150;
    r.a_st = 5;
    r.b_ep = 220;
    Listing l;
    Gk4_Print(&r, l.f, 0);
    const std::string t = l.text();
    const char *lines[] = {
        "St\x81tzenflansch:\n",
        "Dicke des St\x81tzenstegs t\xCE\\wc\xCEr = 10.0 mm\n",
        "Breite, Dicke des Stirnblechs oder Flanschwinkels b\xCE\\ep\xCEr = 220.0 mm,  t\xCE\\ep\xCEr = 20.0 mm\n",
        "Insgesamt 3 Schraubenreihen, davon maximal 3 Schraubenreihen f\x81r die Gruppenbildung\n",
        "Schraubengruppen automatisch bilden, Ber\x81" "cks. der ma\xE1gebenden Gruppe\n",
        "Abstand der Schraubenreihen voneinander p\xCE\\1-2\xCEr = 75.0 mm, p\xCE\\2-3\xCEr = 75.0 mm\n",
        // the end plate is 20 mm wider than the column flange: e2 = 10 + 45
        "e\xCE\\2s\xCEr = 45.0 mm (des Stirnblechs e\xCE\\2\xCEr = 55.0 mm)\n",
        "Insgesamt 3 Steifen, davon 1 Zwischensteife\n",
        "Abstand der Steifen voneinander p\xCE\\st,1-2\xCEr = 100.0 mm, p\xCE\\st,2-3\xCEr = 150.0 mm\n",
        "Dicke der Schwei\xE1naht zwischen Steifen und St\x81tzenflansch a\xCE\\st\xCEr = 5.0 mm\n",
        "mit dem Standard-Verfahren.\n",
        "M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25,  \xC0\xCE\\M7\xCEr = 1.10  (benutzerdefiniert)\n",
    };
    for (const char *line : lines) EXPECT_NE(t.find(line), std::string::npos) << line << "\n" << t;

    Gk4_Record w = welded_fixture();
    w.a_b = 7;
    Listing lw;
    Gk4_Print(&w, lw.f, 0);
    const std::string tw = lw.text();
    EXPECT_NE(tw.find("Tr\x84gerflansch:\n"), std::string::npos) << tw;
    EXPECT_NE(tw.find("a\xCE\\b\xCEr = 7.0 mm\n"), std::string::npos) << tw;
    EXPECT_EQ(tw.find("Schraubenreihen"), std::string::npos) << tw;
    EXPECT_NE(tw.find("(benutzerdefiniert)"), std::string::npos) << tw;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
