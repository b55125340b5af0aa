// Version check with the message it shows, and the byte-exact verdict texts and lines.
#include "rec_version.h"
#include "verdict_lines.h"

#include "normref.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plat_headless.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;

// Checks the version comparison and its message boxes, the marked-up verdict words, and the
// writers that put whole verdict lines into a list. The code under test keeps process-wide state
// (quiet switch, silence pointer, pending hint, rule hearer, open paragraph), so tests set what
// they rely on and put back neutral values before they end. Expected texts are assembled from
// these pieces: a colour opening such as kRed, in places kH, then the words and kEnd.
const std::string kRed = "\xCE{C 1 230 0 0}", kBlue = "\xCE{C 1 40 140 255}", kPurple = "\xCE{C 1 165 75 165}",
                  kGrey = "\xCE{C 1 110 110 110}", kEnd = "\xCE{C 768}", kH = "\xCEH";

class VersionCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        hl::begin_test(2);
        Rec_Quiet_Mode = 0;
    }
    // Runs even when an ASSERT has left the test body early, so a row that had switched quiet on
    // cannot silence later tests.
    void TearDown() override {
        Rec_Quiet_Mode = 0;
        hl::end_test();
    }
};

TEST_F(VersionCheck, TableOfVersions) {
    // A file up to the program's version passes with 1, a newer one gives 0. Version 9999 passes
    // against 3 while 9998 does not, so 9999 is an exact exception and not the start of a range.
    // Quiet takes away the message only: 4 against 3 still gives 0.
    struct {
        int file, prog, import, quiet, result;
        const char *second_line;   // null: no message
    } cases[] = {
        {3, 3, 0, 0, 1, nullptr},
        {2, 3, 0, 0, 1, nullptr},
        {4, 3, 0, 0, 0, "Die Eingabedatei ist aktueller als die Programmversion"},
        {4, 3, 1, 0, 0, "Die Importdatei ist aktueller als die Programmversion"},
        {4, 3, 0, 1, 0, nullptr},
        {9999, 3, 0, 0, 1, nullptr},
        {9998, 3, 0, 0, 0, "Die Eingabedatei ist aktueller als die Programmversion"},
    };
    for (auto &c : cases) {
        // The log is emptied per row, so the box count below belongs to this one call.
        hl::clear_log();
        Rec_Quiet_Mode = c.quiet;
        // The answer has to be waiting before the call, since the box comes up inside it; rows
        // without a message queue none, so no answer is left over for a later row.
        if (c.second_line) hl::queue_ok();
        EXPECT_EQ(Rec_Check_Version(c.file, c.prog, c.import), c.result) << c.file << " " << c.import;
        if (!c.second_line) {
            EXPECT_TRUE(hl::boxes().empty()) << c.file;
            continue;
        }
        // ASSERT rather than EXPECT: with no box recorded, the index 0 below would reach into an
        // empty list.
        ASSERT_EQ(hl::boxes().size(), 1u);
        const auto &box = hl::boxes()[0];
        EXPECT_EQ(box.call, "PrintMessage");
        ASSERT_EQ(box.lines.size(), 3u);
        EXPECT_EQ(box.lines[0], "!! ACHTUNG !!");
        EXPECT_EQ(box.lines[1], c.second_line);
        EXPECT_EQ(box.lines[2], c.import ? "Bitte fordern Sie eine neue Programmversion an."
                                         : "Bitte aktualisieren Sie das Programm.");
    }
}

// A run made quiet gives the switch back as it found it however it ends: at its end, by a return
// from inside, by an exception; a scope asked for no quiet run leaves the switch as it is, and an
// inner scope gives back the outer one's.
TEST(QuietScope, GivesTheSwitchBackOnEveryWayOut) {
    // Both starting values are needed: from 0 alone, a scope that merely wrote 0 at its end would
    // look the same as one that restores.
    for (int before : {0, 1}) {
        SCOPED_TRACE(before);
        Rec_Quiet_Mode = before;
        auto run = [](bool leave_early) {
            const Rec_Quiet_Scope quiet;
            // The returned int is copied before the destructor of quiet runs, so the caller gets 1
            // from inside the scope while the switch itself is already back at its old value.
            if (leave_early) return Rec_Quiet_Mode;
            {
                const Rec_Quiet_Scope inner(false);
                // -1 can't be mistaken for a switch value, so a failure here shows that the inner
                // scope disturbed the outer one.
                if (Rec_Quiet_Mode != 1) return -1;
            }
            return Rec_Quiet_Mode;
        };
        EXPECT_EQ(run(true), 1);
        EXPECT_EQ(Rec_Quiet_Mode, before);
        EXPECT_EQ(run(false), 1);
        EXPECT_EQ(Rec_Quiet_Mode, before);
        try {
            const Rec_Quiet_Scope quiet;
            throw 1;
        } catch (int) {}
        EXPECT_EQ(Rec_Quiet_Mode, before);
        {
            const Rec_Quiet_Scope not_quiet(false);
            EXPECT_EQ(Rec_Quiet_Mode, before);
        }
        EXPECT_EQ(Rec_Quiet_Mode, before);
    }
    // The last pass runs with before = 1 and restores that 1, so the switch must be cleared by
    // hand for the tests that follow.
    Rec_Quiet_Mode = 0;
}

TEST(VerdictTexts, ByteExact) {
    Rec_Set_Verdict_Silence(nullptr);
    EXPECT_EQ(std::string(Rec_Markup_Colour_End()), "\xCE{C 768}");
    // The escape \xCE is one byte and {C 768} is seven, which makes 8.
    EXPECT_EQ(std::string(Rec_Markup_Colour_End()).size(), 8u);
    EXPECT_EQ(std::string(Rec_Markup_Grey()), kGrey);
    EXPECT_EQ(std::string(Rec_Verdict_Ok()), kBlue + kH + "ok" + kEnd);
    EXPECT_EQ(std::string(Rec_Verdict_Not_Ok()), kRed + kH + "nicht ok !!" + kEnd);
    EXPECT_EQ(std::string(Rec_Verdict_EC3_Condition()), kPurple + "EC 3-Bedingung !!" + kEnd);
    EXPECT_EQ(std::string(Rec_Verdict_Red_Marks()), kRed + kH + "!!" + kEnd);
    EXPECT_EQ(std::string(Rec_Verdict_Purple_Marks()), kPurple + kH + "!!" + kEnd);
    // Unlike the blue ok and the purple marks, this word carries no kH.
    EXPECT_EQ(std::string(Rec_Verdict_Ok_Purple()), kPurple + "ok" + kEnd);
    // The red writer adds kH and " !!" to the caller's text; the purple and grey ones below wrap
    // the text as it is given.
    EXPECT_EQ(std::string(Rec_Verdict_Red_Text("Zug")), kRed + kH + "Zug !!" + kEnd);
    EXPECT_EQ(std::string(Rec_Verdict_Purple_Text("p")), kPurple + "p" + kEnd);
    EXPECT_EQ(std::string(Rec_Verdict_Grey_Text("g")), kGrey + "g" + kEnd);
    EXPECT_EQ(std::string(Rec_Verdict_Proven()), kBlue + "Nachweis erbracht" + kEnd);
    // \x84 is the code page 850 byte for a-umlaut. A hex escape runs on over every hex digit after
    // it and ends here only because h is none; a following letter from a to f would need a split
    // literal.
    EXPECT_EQ(std::string(Rec_Verdict_Not_Ensured()), kRed + "Tragf\x84higkeit nicht gew\x84hrleistet !!" + kEnd);
    EXPECT_EQ(std::string(Rec_Verdict_Not_Determinable()), kRed + "Tragf\x84higkeit nicht ermittelbar !!" + kEnd);
}

// The verdict after a utilisation: ok up to 1 inclusive, in double or in single precision, and
// never ok for a utilisation that is not a number.
TEST(VerdictTexts, UtilisationVerdictInDoubleAndSinglePrecision) {
    Rec_Set_Verdict_Silence(nullptr);
    const std::string ok = Rec_Verdict_Ok(), not_ok = Rec_Verdict_Not_Ok();
    const double nan = std::nan(""), inf = HUGE_VAL;
    // Comparisons with NaN are false, so the verdict has to ask whether u is at most 1; asking
    // whether u is above 1 would let NaN through as ok. Floats just above 1 lie about 1.19e-7
    // apart: 1.00000001 falls back to 1.0f, while 1.0000002 lands on a float above 1.
    struct {
        double u;
        bool ok_double, ok_single;
    } cases[] = {
        {0.0, true, true},
        {-1.0, true, true},
        {0.999, true, true},
        {1.0, true, true},
        {1.00000001, false, true},  // rounds to 1.0f: only the single-precision rule passes it
        {1.0000002, false, false},  // beyond the float step above 1
        {1.0005, false, false},     // unsnapped: the caller snaps 1 < u < 1.001 before it asks
        {1.001, false, false},
        {inf, false, false},
        {nan, false, false},
        {-nan, false, false},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(std::string(Rec_Verdict_Utilisation(c.u)), c.ok_double ? ok : not_ok);
        EXPECT_EQ(std::string(Rec_Verdict_Utilisation_Single(c.u)), c.ok_single ? ok : not_ok);
    }
}

// A utilisation just above 1 is taken as 1; where 1.001 itself lands depends on the rule, and a
// failure mark or a value that is not a number passes through untouched.
TEST(VerdictTexts, UtilisationJustAboveOneIsTakenAsOne) {
    Rec_Set_Verdict_Silence(nullptr);
    const double nan = std::nan("");
    // The two rules differ in one row, 1.001, which the first leaves alone and the second takes to
    // 1. The row -1.0005 shows that the size without its sign is not what counts. Exact comparison
    // works because a result is either 1.0 or the untouched input.
    struct {
        double u, snapped, snapped_including_1001;
    } cases[] = {
        {0.5, 0.5, 0.5},
        {1.0, 1.0, 1.0},
        {1.0005, 1.0, 1.0},
        {1.000999, 1.0, 1.0},
        {1.001, 1.001, 1.0},
        {1.0011, 1.0011, 1.0011},
        {-1.0, -1.0, -1.0},
        {-1.0005, -1.0005, -1.0005},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(Rec_Snap_Utilisation(c.u), c.snapped);
        EXPECT_EQ(Rec_Snap_Utilisation_Including_1001(c.u), c.snapped_including_1001);
    }
    // NaN is unequal to itself, so it can't stand in the table above with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(Rec_Snap_Utilisation(nan)));
    EXPECT_TRUE(std::isnan(Rec_Snap_Utilisation_Including_1001(nan)));
    // the snapped value passes the verdict, the one at the limit does not
    EXPECT_STREQ(Rec_Verdict_Utilisation(Rec_Snap_Utilisation(1.0005)), Rec_Verdict_Ok());
    EXPECT_STREQ(Rec_Verdict_Utilisation(Rec_Snap_Utilisation(1.001)), Rec_Verdict_Not_Ok());
}

TEST(VerdictTexts, LongTextsFallBackToNotOk) {
    Rec_Set_Verdict_Silence(nullptr);
    // 200 characters is the longest text kept. At 201 the whole text is replaced, not cut, and the
    // grey and purple writers also fall back to the red verdict.
    std::string t200(200, 'a'), t201(201, 'a');
    EXPECT_EQ(std::string(Rec_Verdict_Red_Text(t200.c_str())), kRed + kH + t200 + " !!" + kEnd);
    EXPECT_EQ(std::string(Rec_Verdict_Red_Text(t201.c_str())), std::string(Rec_Verdict_Not_Ok()));
    EXPECT_EQ(std::string(Rec_Verdict_Grey_Text(t201.c_str())), std::string(Rec_Verdict_Not_Ok()));
    // silence empties the fallback, not a text that fits
    Rec_Set_Verdict_Silence(&t200);
    EXPECT_EQ(std::string(Rec_Verdict_Purple_Text(t201.c_str())), "");
    EXPECT_EQ(std::string(Rec_Verdict_Purple_Text("p")), kPurple + "p" + kEnd);
    // t200 is local, so its address must not stay registered after the test, and later tests
    // expect the words to be shown.
    Rec_Set_Verdict_Silence(nullptr);
}

TEST(VerdictTexts, SilenceEmptiesTheWordsOnly) {
    int on = 1;
    EXPECT_EQ(Rec_Set_Verdict_Silence(&on), &on);
    EXPECT_STREQ(Rec_Verdict_Ok(), "");
    EXPECT_STREQ(Rec_Verdict_Not_Ok(), "");
    EXPECT_STREQ(Rec_Verdict_Red_Marks(), "");
    EXPECT_EQ(std::string(Rec_Verdict_Proven()), kBlue + "Nachweis erbracht" + kEnd);
    EXPECT_STREQ(Rec_Compare_Sign_Le(1.0, 2.0), "<");
    Rec_Set_Verdict_Silence(nullptr);
}

TEST(CompareSigns, ToleranceOfOneThousandth) {
    const std::string red_gt = kRed + kH + ">" + "\xCEr" + kEnd, red_lt = kRed + kH + "<" + "\xCEr" + kEnd;
    // Each pair is read under both rules: a difference of 0.0005 counts as equal, one of 0.002
    // does not. The sign turns red only where it breaks the rule asked for, so 9.998 against 10 is
    // a plain "<" for Le and a red one for Ge.
    struct {
        double a, b;
        std::string le, ge;
    } cases[] = {
        {10.0005, 10.0, "=", "="},
        {9.998, 10.0, "<", red_lt},
        {10.002, 10.0, red_gt, ">"},
        {9.9995, 10.0, "=", "="},
    };
    for (auto &c : cases) {
        EXPECT_EQ(std::string(Rec_Compare_Sign_Le(c.a, c.b)), c.le) << c.a;
        EXPECT_EQ(std::string(Rec_Compare_Sign_Ge(c.a, c.b)), c.ge) << c.a;
    }
}

struct Mem_List {
    char *buf = nullptr;
    size_t size = 0;
    // Must stay below buf and size: members are initialised in order, and open_memstream is given
    // the addresses of both.
    FILE *f = open_memstream(&buf, &size);
    ~Mem_List() {
        // Closing comes first because the stream still uses the buffer until then; the buffer
        // itself belongs to the caller and is freed afterwards.
        std::fclose(f);
        std::free(buf);
    }
    std::string body() {
        // buf and size are only up to date after a flush.
        std::fflush(f);
        std::string t(buf, size);
        const std::string head = "\n#SHOWPARA\n0x0\n4\n-1\n";
        // Strips the paragraph head only when the text starts with it; otherwise the full text
        // comes back and the comparison shows what was written instead.
        return t.rfind(head, 0) == 0 ? t.substr(head.size()) : t;
    }
};

TEST(VerdictLines, TextsOfTheLineWriters) {
    Rec_Set_Verdict_Silence(nullptr);
    const std::string red_marks = kRed + kH + "!!" + kEnd, purple_marks = kPurple + kH + "!!" + kEnd;
    // The empty and null rows show that the joining text goes too: without a reference ", s. " is
    // dropped, without a label the colon is. The lambdas capture nothing, which lets them convert
    // to plain function pointers.
    struct {
        const char *name;
        int (*write)(FILE *);
        std::string line;
    } cases[] = {
        {"not proven", [](FILE *f) { return Rec_Line_Not_Proven(f, "6.2.1"); },
         " " + kH + "Der Nachweis konnte nicht erbracht werden, s. 6.2.1 " + red_marks},
        {"not proven bare", [](FILE *f) { return Rec_Line_Not_Proven(f, ""); },
         " " + kH + "Der Nachweis konnte nicht erbracht werden " + red_marks},
        {"calc error", [](FILE *f) { return Rec_Line_Calc_Error(f, "x"); },
         " " + kH + kRed + "Fehler bei der Berechnung x" + kEnd + " " + red_marks},
        {"data check", [](FILE *f) { return Rec_Line_Data_Check_Error(f, ""); },
         " " + kH + kRed + "Fehler beim Datencheck" + kEnd + " " + red_marks},
        {"red message", [](FILE *f) { return Rec_Line_Red_Message(f, "m"); }, " " + kRed + "m" + kEnd + " " + red_marks},
        {"ok", [](FILE *f) { return Rec_Line_Ok(f, "Schweissnaht"); },
         " Schweissnaht  " + kBlue + kH + "ok" + kEnd},
        {"not computed", [](FILE *f) { return Rec_Line_Not_Computed(f, nullptr); },
         " Berechnung nicht durchgef\x81hrt " + purple_marks},
        {"not computed label", [](FILE *f) { return Rec_Line_Not_Computed(f, "Beulen"); },
         " Beulen: Berechnung nicht durchgef\x81hrt " + purple_marks},
        {"purple hint", [](FILE *f) { return Rec_Line_Purple_Hint(f, "h"); }, " " + kPurple + "h !" + kEnd},
    };
    for (auto &c : cases) {
        // No paragraph may be open from before, so that the line starts its own in this fresh list
        // and body() finds the head.
        OList_End_Paragraph(nullptr);
        Mem_List list;
        EXPECT_EQ(c.write(list.f), 0) << c.name;
        EXPECT_EQ(list.body(), c.line + "\n") << c.name;
        OList_End_Paragraph(nullptr);
    }
    EXPECT_EQ(Rec_Line_Ok(nullptr, "x"), 0);
}

TEST(VerdictLines, HintIsWrittenOncePerRaise) {
    OList_End_Paragraph(nullptr);
    Rec_EC3_1_8_Hint_Pending = 1;
    // Without a list the hint can't be written, so it stays pending; the first call with a list
    // writes it and clears the flag, and the second adds nothing.
    Rec_Line_EC3_1_8_Hint_Once(nullptr);
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 1);
    Mem_List list;
    Rec_Line_EC3_1_8_Hint_Once(list.f);
    Rec_Line_EC3_1_8_Hint_Once(list.f);
    EXPECT_EQ(list.body(), " " + kPurple + "Bedingung nach EC 3-1-8 sollte eingehalten werden" + kEnd + "\n");
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 0);
    OList_End_Paragraph(nullptr);
}

// A rule broken raises the hint and is told, with its values, to the one hearer, list or no list;
// a check run only for its corrections says nothing, and the hearer before it hears again after.
TEST(EC3Rules, TheHearerHearsEachRuleWithItsValues) {
    std::vector<std::string> heard;
    // A function pointer can't carry captures, so the vector travels through the untyped argument
    // and is cast back here.
    const Rec_EC3_Rule_Hearer hear = [](void *to, const char *rule) {
        static_cast<std::vector<std::string> *>(to)->push_back(rule);
    };
    void *before_arg = nullptr;
    // Hands back the previous hearer together with its argument; both are needed to restore it at
    // the end, before heard goes out of scope.
    const Rec_EC3_Rule_Hearer before = Rec_Hear_EC3_Rules(hear, &heard, &before_arg);
    Rec_EC3_1_8_Hint_Pending = 0;
    Rec_EC3_Rule_Broken("Nahtdicke a = %.1lf mm < a_min = %.0lf mm", 2.5, 3.0);
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 1);
    // Lowered so that the scope below has a 0 to restore; otherwise a hint left standing at 1
    // would look the same as one put back.
    Rec_EC3_1_8_Hint_Pending = 0;
    {
        const Rec_EC3_Rules_Unsaid unsaid;
        Rec_EC3_Rule_Broken("%s", "ungesagt");
        EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 1);
    }
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 0) << "the hint as it was before";
    Rec_EC3_Rule_Broken("%s", "wieder");
    EXPECT_EQ(heard, (std::vector<std::string>{"Nahtdicke a = 2.5 mm < a_min = 3 mm", "wieder"}));
    void *mine = nullptr;
    EXPECT_EQ(Rec_Hear_EC3_Rules(before, before_arg, &mine), hear);
    EXPECT_EQ(mine, &heard);
    Rec_EC3_1_8_Hint_Pending = 0;
}

TEST(SharedOptions, ClearResetsOptionAndEdition) {
    int x = 0;
    Rec_Shared_Option = &x;
    NormRef_Set_EC_Edition(1);
    Rec_Clear_Shared_Options(&x);
    EXPECT_EQ(Rec_Shared_Option, nullptr);
    // Edition 1 was set above, so getting 0 from this call shows that the clearing put the edition
    // back as well.
    EXPECT_EQ(NormRef_Set_EC_Edition(0), 0);
    double a = 0, b = 0;
    // With null as the first argument the pair is 18 and 24; a and b start at 0 so that the
    // writing is seen.
    Rec_Fill_18_24(nullptr, &a, &b);
    EXPECT_EQ(a, 18.0);
    EXPECT_EQ(b, 24.0);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
