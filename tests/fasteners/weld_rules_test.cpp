// Weld detailing rules: a table of throat and plate rules (plates, throat, arrangement, national
// option against result, hint, marks and stored corrections), the minimum and effective lengths,
// and the message boxes that batch mode keeps quiet.
#include "weld_test_util.h"

#include "plat_headless.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using namespace weld_test;
namespace hl = plat::headless;

// The fields up to print_all are inputs, the rest are expectations. The return value and the hint
// are separate outcomes: a fillet throat below its minimum returns 0 but raises the hint, while a
// plate that is too thin returns 1 and leaves the hint alone. stored_angle is the angle left in
// the weld after the check.
struct Rule_Case {
    const char *name;
    int kind;
    int full_pen;
    double t1, t2, a, angle;
    int arrangement;
    int national;
    int print_all;
    int result;
    int hint;
    std::vector<const char *> present;
    std::vector<const char *> absent;
    double stored_angle;
};

TEST(WeldRules, ThroatAndPlateRuleTable) {
    // The limits can be followed by hand. For t_max = 10 the option asks for √10 - 0.5 = 2.66 mm,
    // and for t_min = 8 it allows 0.7 · 8 = 5.6 mm. A partial butt weld in 20 mm plates may have
    // (20 - 4)/2 = 8 mm on each of two sides or 16 mm on one, and a throat equal to the limit
    // passes. Fillet angles are brought into 60 to 120 degrees only when the plates are known; a
    // thickness of 0 means unknown.
    const Rule_Case cases[] = {
        {"fillet a 2.5, no option", WELD_FILLET, 0, 10, 10, 2.5, 90, 0, 0, 0, 0, 1,
         {"Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm  ", "EC 3-Bedingung"},
         {"NA-DE"}, 90},
        {"fillet a 2.5, option: both minimums fail", WELD_FILLET, 0, 10, 10, 2.5, 90, 0, 1, 0, 0, 1,
         {"NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = 2.5 mm < a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 2.66 mm  ",
          "Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm  "},
         {}, 90},
        {"t_max 40, a 2.5, option: the 30 mm line is an EC 3 condition, the 3 mm rule is skipped", WELD_FILLET, 0, 40, 10,
         2.5, 90, 0, 1, 1, 0, 1,
         {"NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 2.5 mm < a╬\\min╬r = 5 mm  ", "EC 3-Bedingung"},
         {"a╬\\min╬r = 3 mm"}, 90},
        {"maximum throat 0.7 t_min under the option", WELD_FILLET, 0, 8, 20, 6.0, 90, 0, 1, 0, 0, 0,
         {"Nahtdicke a = 6.0 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 5.6 mm (Schweißtechnik, s. DIN 18800)  "},
         {}, 90},
        {"fillet at 45 degrees between known plates", WELD_FILLET, 0, 10, 10, 4.0, 45, 0, 0, 0, 0, 0, {}, {"Nahtdicke"}, 60},
        {"fillet at 150 degrees", WELD_FILLET, 0, 10, 10, 4.0, 150, 0, 0, 0, 0, 0, {}, {}, 120},
        {"fillet at 45 degrees without plates keeps its angle", WELD_FILLET, 0, 0, 0, 4.0, 45, 0, 0, 0, 0, 0, {}, {}, 45},
        {"thin plate", WELD_FILLET, 0, 3, 10, 3.0, 90, 0, 0, 0, 1, 0, {"Blechdicke t╬\\1╬r = 3.0 mm < 4.0 mm  "},
         {"t╬\\2╬r"}, 90},
        {"partial butt on both sides, 20 mm in line, a 9", WELD_BUTT, 0, 20, 20, 9.0, 0, 0, 0, 0, 1, 0,
         {"nicht durchgeschweißt: Nahtdicke a = 9.0 mm > (t-út)/2 = 8.0 mm, t = 20.0 mm, út = 4.0 mm  "}, {}, 0},
        {"partial butt on both sides, a 8", WELD_BUTT, 0, 20, 20, 8.0, 0, 0, 0, 1, 0, 0,
         {"nicht durchgeschweißt: Nahtdicke a = 8.0 mm ‗ (t-út)/2 = 8.0 mm"}, {}, 0},
        {"partial butt one side allows 16 mm", WELD_BUTT, 0, 20, 20, 16.0, 0, 1, 0, 1, 0, 0,
         {"nicht durchgeschweißt: Nahtdicke a = 16.0 mm ‗ t-út = 16.0 mm, t = 20.0 mm, út = 4.0 mm  "}, {}, 0},
        {"partial butt one side, a 17", WELD_BUTT, 0, 20, 20, 17.0, 0, 1, 0, 0, 1, 0, {"t-út = 16.0 mm"}, {}, 0},
        {"full-penetration butt weld is not tested", WELD_BUTT, 1, 2, 2, 30.0, 0, 0, 0, 1, 0, 0, {}, {"Blechdicke"}, 0},
        {"slot shorter than wide", WELD_SLOT, 0, 10, 10, 5.0, 30, 0, 0, 0, 1, 0, {"Lochlänge l = 0.0 mm ¾ Schlitzdurchmesser d\n"},
         {}, 90},
    };
    // every rule that raises the hint is said to the hearer, list or no list
    int heard = 0;
    // The hearer registered before is kept with its argument, so that both can be put back at the
    // end.
    void *before_arg = nullptr;
    const Rec_EC3_Rule_Hearer before =
        Rec_Hear_EC3_Rules([](void *count, const char *) { ++*static_cast<int *>(count); }, &heard, &before_arg);
    for (const Rule_Case &c : cases) {
        National n(c.national);
        // The hint is a global that the check raises, so a value left from the previous row would
        // make this row appear to raise it.
        Rec_EC3_1_8_Hint_Pending = 0;
        heard = 0;
        Weld_Record w;
        // Clearing also sets the hole length to 0, which the slot row relies on: 0 is less than
        // its diameter of 20.
        WeldChk_Clear_Weld(&w);
        w.kind = c.kind;
        w.full_pen = c.full_pen;
        w.a = c.a;
        w.angle = c.angle;
        if (c.kind == WELD_SLOT) w.d = 20.0;
        // No row expects -1, so a check that did not run cannot pass as a result.
        int rc = -1;
        const std::string out = list_of([&](FILE *l) {
            rc = WeldChk_Check_Throat_Rules(&w, c.t1, c.t2, c.arrangement, 0, l, 0, "", c.print_all);
        });
        EXPECT_EQ(rc, c.result) << c.name;
        EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, c.hint) << c.name;
        // Only whether something was heard is compared, not how often, since one weld can break
        // several of these rules at once, as in the row where both minimums fail.
        EXPECT_EQ(heard > 0, c.hint != 0) << c.name;
        EXPECT_DOUBLE_EQ(w.angle, c.stored_angle) << c.name;
        for (const char *t : c.present) EXPECT_TRUE(has(out, t)) << c.name << "\n" << t << "\n" << out;
        for (const char *t : c.absent) EXPECT_FALSE(has(out, t)) << c.name << "\n" << t;
        // the same result and corrections without a list
        Rec_EC3_1_8_Hint_Pending = 0;
        heard = 0;
        // The first call may have corrected w, so the starting angle is put back to make the
        // second call do the same correction again. Other fields keep what the first call left in
        // them.
        Weld_Record v = w;
        v.angle = c.angle;
        EXPECT_EQ(WeldChk_Check_Throat_Rules(&v, c.t1, c.t2, c.arrangement, 0, nullptr, 0, "", c.print_all), c.result) << c.name;
        EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, c.hint) << c.name;
        EXPECT_EQ(heard > 0, c.hint != 0) << c.name;
        EXPECT_DOUBLE_EQ(v.angle, c.stored_angle) << c.name;
    }
    // The registered argument points to the local counter, so the hearer must be replaced before
    // this function returns. The checks above use EXPECT, which does not leave the test early and
    // skip this.
    Rec_Hear_EC3_Rules(before, before_arg, nullptr);
    Rec_EC3_1_8_Hint_Pending = 0;
    EXPECT_EQ(WeldChk_Check_Throat_Rules(nullptr, 10, 10, 0, 0, nullptr, 0, "", 0), 0);
}

// With print_all set, rules that hold are written too, each line led by the caller's prefix. The
// thicker plate sets the minimum, √12 - 0.5 = 2.96 mm, and the thinner one the maximum, 0.7 · 10 =
// 7.0 mm, so a throat of 5 mm satisfies both.
TEST(WeldRules, FailedMarksAndRulesThatHoldUnderPrintAll) {
    National n(1);
    Weld_Record w;
    WeldChk_Clear_Weld(&w);
    w.a = 5.0;
    const std::string out = list_of([&](FILE *l) { WeldChk_Check_Throat_Rules(&w, 10, 12, 0, 0, l, 0, "Naht 1: ", 1); });
    EXPECT_TRUE(has(out, "Naht 1: Blechdicke t╬\\1╬r = 10.0 mm > 4.0 mm  ")) << out;
    EXPECT_TRUE(has(out, "Naht 1: Blechdicke t╬\\2╬r = 12.0 mm > 4.0 mm  "));
    EXPECT_TRUE(has(out, "Naht 1: NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = 5.0 mm > a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 2.96 mm  "));
    EXPECT_TRUE(has(out, "Naht 1: Nahtdicke a = 5.0 mm < a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm (Schweißtechnik, s. DIN 18800)  "));
    EXPECT_TRUE(has(out, "Naht 1: Nahtdicke a = 5.0 mm > a╬\\min╬r = 3 mm  "));
    EXPECT_EQ(count(out, "nicht ok"), 0);
}

// A plug hole that is too short is corrected to l = d and the check still returns 0, whereas the
// slot row in the table returns 1 for the same lengths. The angle of 40 is stored as 90.
TEST(WeldRules, PlugHoleLengthAtLeastTheDiameter) {
    Weld_Record w;
    WeldChk_Clear_Weld(&w);
    w.kind = WELD_PLUG;
    w.a = 10;
    w.d = 20;
    w.angle = 40;
    const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Throat_Rules(&w, 10, 10, 1, 0, l, 0, "", 0), 0); });
    EXPECT_DOUBLE_EQ(w.l, 20.0);
    EXPECT_DOUBLE_EQ(w.angle, 90.0);
    EXPECT_TRUE(has(out, "Lochlänge l = 0.0 mm < Lochdurchmesser d  ê  l = d\n"));
}

TEST(WeldRules, MessagesOnlyWhenAskedAndNotInBatchMode) {
    hl::begin_test(0);
    National n(0);
    Weld_Record w;
    WeldChk_Clear_Weld(&w);
    w.a = 2.0;
    Rec_Quiet_Mode = 0;
    // Two rules fail and each gets its own box, in the order plate, then throat. The prefix
    // appears in the throat message but not in the plate message.
    EXPECT_EQ(WeldChk_Check_Throat_Rules(&w, 3.0, 10.0, 0, 0, nullptr, 1, "Naht: ", 0), 1);
    // ASSERT is needed here because the next lines index into the boxes.
    ASSERT_EQ(hl::boxes().size(), 2u);
    EXPECT_EQ(hl::boxes()[0].lines.at(0), "Blechdicke t1 = 3.0 mm < 4.0 mm");
    EXPECT_EQ(hl::boxes()[1].lines.at(0), "Naht: Nahtdicke a = 2.0 mm < amin = 3 mm");
    // Boxes pile up in the log, so it is emptied before each further call; otherwise the index 0
    // below would find an old message.
    hl::clear_log();
    // The 1 after the arrangement marks a hollow section, whose plate minimum is 2.5 mm instead of
    // 4.0 mm, hence the thinner plate of 2.0 mm.
    WeldChk_Check_Throat_Rules(&w, 2.0, 10.0, 0, 1, nullptr, 1, "", 0);
    ASSERT_FALSE(hl::boxes().empty());
    EXPECT_EQ(hl::boxes()[0].lines.at(0), "Hohlprofil: Blechdicke t1 = 2.0 mm < 2.5 mm");
    hl::clear_log();
    WeldChk_Check_Throat_Rules(&w, 3.0, 10.0, 0, 0, nullptr, 0, "", 0);
    EXPECT_TRUE(hl::boxes().empty());
    Rec_Quiet_Mode = 1;
    // Messages are asked for again, so it is quiet mode alone that holds them back.
    WeldChk_Check_Throat_Rules(&w, 3.0, 10.0, 0, 0, nullptr, 1, "", 0);
    EXPECT_TRUE(hl::boxes().empty());
    // Quiet mode and the hint are globals shared with other tests and are set back to 0.
    Rec_Quiet_Mode = 0;
    Rec_EC3_1_8_Hint_Pending = 0;
    hl::end_test();
}

// The limit is the larger of 30 mm and 6a. For a = 3 that is 30 because 6a is only 18; for a = 8
// it is 48, so 40 fails and 50 passes. Fully penetrated butt welds and slot welds are exempt, and
// a length of 0 is not judged, even under print_all.
TEST(WeldRules, MinimumEffectiveLength) {
    struct Case {
        int kind, full_pen;
        double a, l_eff;
        int print_all;
        int result;
        // Null means that no length line may appear. The search for it uses a word stem that ends
        // before the umlaut, so it does not depend on how the list encodes that letter.
        const char *line;
    } cases[] = {
        {WELD_FILLET, 0, 3, 25, 0, 1, "wirksame Nahtlänge l╬\\eff╬r = 25.0 mm < 30 mm  ê  statisch nicht wirksam "},
        {WELD_FILLET, 0, 8, 40, 0, 1, "wirksame Nahtlänge l╬\\eff╬r = 40.0 mm < 6╬/.╬ra = 48.0 mm  ê  statisch nicht wirksam "},
        {WELD_FILLET, 0, 8, 50, 0, 0, nullptr},
        {WELD_FILLET, 0, 8, 50, 1, 0, "wirksame Nahtlänge l╬\\eff╬r = 50.0 mm > 6╬/.╬ra = 48.0 mm  "},
        {WELD_BUTT, 0, 3, 20, 0, 1, "wirksame Nahtlänge l╬\\eff╬r = 20.0 mm < 30 mm"},
        {WELD_BUTT, 1, 3, 20, 0, 0, nullptr},
        {WELD_SLOT, 0, 3, 20, 0, 0, nullptr},
        {WELD_FILLET, 0, 3, 0, 1, 0, nullptr},
    };
    for (const Case &c : cases) {
        int rc = -1;
        const std::string out = list_of([&](FILE *l) { rc = WeldChk_Check_Min_Length(c.kind, c.full_pen, c.a, c.l_eff, l, "", c.print_all); });
        EXPECT_EQ(rc, c.result) << c.kind << " " << c.l_eff;
        EXPECT_EQ(WeldChk_Check_Min_Length(c.kind, c.full_pen, c.a, c.l_eff, nullptr, "", c.print_all), c.result);
        if (c.line)
            EXPECT_TRUE(has(out, c.line)) << out;
        else
            EXPECT_EQ(out.find("Nahtl"), std::string::npos) << out;
    }
}

// One weld is changed step by step, so each expectation builds on the fields set before it. The
// fillet loses one throat at each end, 100 - 2 · 5 = 90, unless it is marked as full length.
TEST(WeldRules, EffectiveLength) {
    Weld_Record w;
    WeldChk_Clear_Weld(&w);
    w.a = 5;
    w.l_w = 100;
    const std::string out = list_of([&](FILE *l) { EXPECT_DOUBLE_EQ(WeldChk_Effective_Length(&w, l), 90.0); });
    EXPECT_TRUE(has(out, "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2╬/.╬ra = 90.0 mm\n"));
    w.full_length = 1;
    EXPECT_DOUBLE_EQ(WeldChk_Effective_Length(&w, nullptr), 100.0);
    // A length this close to zero counts as none, even with the full-length mark still set.
    w.l_w = 0.001;
    EXPECT_DOUBLE_EQ(WeldChk_Effective_Length(&w, nullptr), 0.0);
    // Slot and plug welds take their length from the hole: l_w is still 0.001, which gave the
    // fillet 0, yet the results are 120 and 80.
    w.kind = WELD_SLOT;
    w.d = 20;
    w.l = 80;
    EXPECT_DOUBLE_EQ(WeldChk_Effective_Length(&w, nullptr), 120.0);
    w.kind = WELD_PLUG;
    EXPECT_DOUBLE_EQ(WeldChk_Effective_Length(&w, nullptr), 80.0);
    w.kind = WELD_BUTT;
    w.l_w = 150;
    // Without the full-length mark a fillet would lose 2a = 10 mm here; the butt weld keeps its
    // whole 150.
    w.full_length = 0;
    EXPECT_DOUBLE_EQ(WeldChk_Effective_Length(&w, nullptr), 150.0);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
