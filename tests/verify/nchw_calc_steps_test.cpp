// Single steps of the connection calculation: model titles, the loads outside the model, the
// partial-factor bits, the system-line note of a two-sided joint, the bounded list of failed cases,
// the case run again in full, and the stiffness summary over the computed cases only.
#include "nchw_calc_steps.h"

#include "anschluss_work_record.h"
#include "olist_listing.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

TEST(NchwCalcSteps, ModelsAndTitles) {
    Work_Record r;
    Anschluss_Geometry &g = r->geometry;
    // The first five columns go in and the last two are expected back. beam_joint is no geometry
    // field: it reaches the model choice as a separate argument.
    struct Case {
        int kind, sub_kind, right_type, beam_splice, beam_joint;
        Nchw_Model model;
        const char *title;
    };
    // The three rows for kind 2, sub_kind 1 differ only in right_type and beam_joint: 0 with a
    // beam joint gives the splice model, while 1 with a joint or 0 without one stays the plain
    // frame corner. Sub_kind 4 of kind 3 matches no model and has an empty title.
    const Case table[] = {
        {0, 1, 1, 0, 0, NCHW_MODEL_BEAM_TO_COLUMN, "Biegesteifer Trägeranschluss"},
        {1, 1, 3, 0, 0, NCHW_MODEL_COVER_PLATE_SPLICE, "Biegesteifer Laschenstoß"},
        {1, 1, 1, 0, 0, NCHW_MODEL_BEAM_SPLICE, "Biegesteifer Trägerstoß"},
        {2, 1, 1, 1, 1, NCHW_MODEL_FRAME_CORNER, "Rahmenecke"},
        {2, 1, 0, 1, 1, NCHW_MODEL_FRAME_CORNER_SPLICE, "Rahmenecke"},
        {2, 1, 0, 1, 0, NCHW_MODEL_FRAME_CORNER, "Rahmenecke"},
        {2, 2, 1, 0, 0, NCHW_MODEL_VERTICAL_CORNER, "Rahmenecke"},
        {2, 3, 0, 0, 0, NCHW_MODEL_CORNER_COLUMN_SPLICE, "Rahmenecke"},
        {3, 1, 1, 0, 0, NCHW_MODEL_T_CONNECTION_1, "T-Verbindung"},
        {3, 2, 1, 0, 0, NCHW_MODEL_T_CONNECTION_2, "T-Verbindung"},
        {3, 4, 1, 0, 0, NCHW_MODEL_NONE, ""},
    };
    for (const Case &c : table) {
        g.kind = c.kind, g.sub_kind = c.sub_kind, g.right.connection_type = c.right_type, g.right.beam_splice = c.beam_splice;
        const Nchw_Model m = Nchw_Connection_Model(&g, c.beam_joint);
        EXPECT_EQ(m, c.model) << c.kind << "/" << c.sub_kind;
        // Titles come back in code page 850, so the UTF-8 literal is converted before the byte
        // comparison; otherwise each umlaut would fail it.
        EXPECT_EQ(std::string(Nchw_Model_Title(m, 181)), plat::utf8_to_cp850(c.title));
        if (m != NCHW_MODEL_NONE) {
            // Application 161 replaces the model's own title with one common text, whichever model
            // was found.
            EXPECT_EQ(std::string(Nchw_Model_Title(m, 161)), plat::utf8_to_cp850("Biegestoß mit thermischer Trennschicht"));
        }
    }
}

TEST(NchwCalcSteps, SideOptionsOutsideTheModel) {
    struct Case {
        int kind, sub_kind, type;
        bool inclined;
        // after: web plates, both-flange haunch, packing, rib, beam splice, stiffeners
        int web, both, packing, rib, splice, stiffeners;
    };
    // Each row starts from the same options and lists what survives. Packing goes with the welded
    // sides, the rib with the inclined ones. Stiffeners drop from 2 to 1 at frame corners 2/1 and
    // 2/2 and at T-connection 3/2, and to 0 at the column splice 2/3.
    const Case table[] = {
        {0, 1, ANSCHLUSS_WELDED, false, 2, 1, 0, 1, 1, 2},    {0, 1, ANSCHLUSS_END_PLATE, true, 2, 1, 1, 0, 1, 2},
        {1, 1, ANSCHLUSS_END_PLATE, false, 0, 0, 0, 0, 1, 2}, {2, 1, ANSCHLUSS_END_PLATE, false, 0, 0, 1, 1, 1, 1},
        {2, 2, ANSCHLUSS_WELDED, true, 2, 0, 0, 0, 0, 1},     {3, 2, ANSCHLUSS_END_PLATE, false, 2, 1, 1, 1, 0, 1},
        {2, 3, ANSCHLUSS_END_PLATE, false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : table) {
        // A new record for each row, because the call changes the options in place and may write
        // the other side too.
        Work_Record r;
        Anschluss_Geometry &g = r->geometry;
        g.kind = c.kind, g.sub_kind = c.sub_kind, g.sides = ANSCHLUSS_SIDES_RIGHT;
        Anschluss_Side &S = g.right;
        S.connection_type = c.type, S.inclined = c.inclined;
        S.web_plate_count = 2, S.haunch_both_flanges = 1, S.packing_present = 1, S.rib = 1, S.beam_splice = 1;
        S.stiffeners = 2;
        // Starting at 1 makes the copy visible in row 2/2: the right rib is cleared there, so the
        // left one can become 0 only through the call. For the kinds other than 2 it has to stay
        // 1.
        g.left.rib = 1;  // not present: left alone unless copied
        Nchw_Model_Side_Options(&g, Nchw_Connection_Model(&g, 0));
        EXPECT_EQ(S.web_plate_count, c.web) << c.kind << "/" << c.sub_kind;
        EXPECT_EQ(S.haunch_both_flanges, c.both) << c.kind << "/" << c.sub_kind;
        EXPECT_EQ(S.packing_present, c.packing) << c.kind << "/" << c.sub_kind;
        EXPECT_EQ(S.rib, c.rib) << c.kind << "/" << c.sub_kind;
        EXPECT_EQ(S.beam_splice, c.splice) << c.kind << "/" << c.sub_kind;
        EXPECT_EQ(S.stiffeners, c.stiffeners) << c.kind << "/" << c.sub_kind;
        // a one-sided frame corner carries its side on both sides
        EXPECT_EQ(g.left.rib, c.kind == 2 ? S.rib : 1) << c.kind << "/" << c.sub_kind;
    }
    Work_Record r;
    Anschluss_Geometry &g = r->geometry;
    // The same copy in the other direction: the joint has a left side only, and its end plate
    // thickness must arrive on the right.
    g.kind = 2, g.sub_kind = 1, g.sides = ANSCHLUSS_SIDES_LEFT;
    g.left.end_plate.t = 25.0;
    Nchw_Model_Side_Options(&g, NCHW_MODEL_FRAME_CORNER);
    EXPECT_DOUBLE_EQ(g.right.end_plate.t, 25.0);
}

TEST(NchwCalcSteps, StiffnessPossible) {
    Work_Record r;
    Anschluss_Geometry &g = r->geometry;
    g.kind = 0, g.sides = ANSCHLUSS_SIDES_RIGHT, g.right.connection_type = ANSCHLUSS_WELDED;
    EXPECT_TRUE(Nchw_Stiffness_Possible(&g, NCHW_MODEL_BEAM_TO_COLUMN, 0));
    // Same welded joint as before; the third argument alone, 2 instead of 0, rules the stiffness
    // out.
    EXPECT_FALSE(Nchw_Stiffness_Possible(&g, NCHW_MODEL_BEAM_TO_COLUMN, 2));
    // The connection type is still welded here, which a beam splice does not allow; changing it to
    // an end plate below is enough to make the stiffness possible.
    g.kind = 1;
    EXPECT_FALSE(Nchw_Stiffness_Possible(&g, NCHW_MODEL_BEAM_SPLICE, 1));
    g.right.connection_type = ANSCHLUSS_END_PLATE;
    EXPECT_TRUE(Nchw_Stiffness_Possible(&g, NCHW_MODEL_BEAM_SPLICE, 1));
}

// Every value 1 in all three arrays; the values left after zeroing by model.
TEST(NchwCalcSteps, LoadsOutsideTheModel) {
    Work_Record r;
    Anschluss_Geometry &g = r->geometry;
    struct Case {
        int kind, sub_kind, sides, column_above;
        const char *kept;  // the twelve values: 1 kept, 0 zeroed
    };
    // Character i of the string stands for values[i]. With one side at kind 0, column_above
    // decides the last three: 1 zeroes them, 0 keeps them. With both sides they stay even at
    // column_above 1. The frame corners 2/1 and 2/2 lose values[3] but keep values[4] and
    // values[5].
    const Case table[] = {
        {0, 1, 0, 1, "111000111000"}, {0, 1, 0, 0, "111000111111"}, {0, 1, 1, 1, "000111111000"},
        {0, 1, 2, 1, "111111111111"}, {1, 1, 0, 0, "111000000000"}, {2, 3, 0, 0, "111000000000"},
        {2, 1, 0, 0, "111011000000"}, {2, 2, 1, 1, "111011000000"}, {3, 1, 2, 0, "111111111000"},
        {3, 2, 2, 1, "111111000000"},
    };
    for (const Case &c : table) {
        g.kind = c.kind, g.sub_kind = c.sub_kind, g.sides = c.sides;
        // Two cases, so that zeroing which stops after the first one is noticed. The values are
        // set to 1 again for each row because the call overwrites them in place.
        Last_Alloc_Cases(&r->loads, 2, 0);
        for (Anschluss_Load_Item *items : {r->loads.cases_face, r->loads.cases_axes, r->loads.cases_normal})
            for (int i = 0; i < 2; ++i)
                for (double &v : items[i].values) v = 1.0;
        Nchw_Zero_Outside_Loads(&r->loads, &g, Nchw_Connection_Model(&g, 0), c.column_above);
        for (Anschluss_Load_Item *items : {r->loads.cases_face, r->loads.cases_axes, r->loads.cases_normal})
            for (int i = 0; i < 2; ++i) {
                std::string kept;
                // Exact comparison is right here, since 1.0 was assigned and not calculated; a
                // value altered in some other way also shows as 0 and fails the row.
                for (double v : items[i].values) kept += v == 1.0 ? '1' : '0';
                EXPECT_EQ(kept, c.kept) << c.kind << "/" << c.sub_kind << " sides " << c.sides;
            }
    }
}

TEST(NchwCalcSteps, PartialFactorBits) {
    Work_Record r;
    Anschluss_Geometry &g = r->geometry;
    struct Case {
        int application, kind, sides, right_type, left_type;
        int flags;
    };
    // Bit 1 goes with end plates or cover plates, bit 2 with welding, taken from the side that is
    // present: right for sides 0, left for sides 1. In the two-sided row the welded left side sets
    // 2 although the right has an end plate. Bit 4 is set in all rows, 8 only for application 181
    // at kind 0, and 0x200 there only with the end plate.
    const Case table[] = {
        {181, 0, 0, ANSCHLUSS_WELDED, ANSCHLUSS_END_PLATE, 12 + 2},
        {181, 0, 0, ANSCHLUSS_END_PLATE, ANSCHLUSS_WELDED, 12 + 0x201},
        {181, 0, 2, ANSCHLUSS_END_PLATE, ANSCHLUSS_WELDED, 12 + 2},
        {165, 0, 0, ANSCHLUSS_END_PLATE, ANSCHLUSS_END_PLATE, 4 + 1},
        {181, 1, 0, ANSCHLUSS_COVER_PLATES, ANSCHLUSS_COVER_PLATES, 4 + 1},
        {167, 0, 1, ANSCHLUSS_END_PLATE, ANSCHLUSS_WELDED, 6},
        {167, 0, 1, ANSCHLUSS_WELDED, ANSCHLUSS_END_PLATE, 5},
    };
    for (const Case &c : table) {
        g.kind = c.kind, g.sides = c.sides, g.right.connection_type = c.right_type, g.left.connection_type = c.left_type;
        EXPECT_EQ(Nchw_Safety_Print_Flags(&g, Nchw_Connection_Model(&g, 0), c.application), c.flags)
            << c.application << " " << c.kind << " " << c.sides;
    }
}

// Beam depths at the face 300 and 280 mm: offsets from a tenth of 300 mm on are a condition not kept.
TEST(NchwCalcSteps, SystemLinesOfATwoSidedJoint) {
    Work_Record r;
    Anschluss_Geometry &g = r->geometry;
    // The greater depth sets the limit: a tenth of 280 would be 28 mm and would already reject the
    // 29.9 mm tested first, which must pass as a plain note.
    g.right.face_section.h = 300.0;
    g.left.face_section.h = 280.0;
    // Each call writes to its own listing, so a text holds nothing from earlier calls. g is
    // captured by reference, which lets the top edge offset set further down take effect.
    auto note = [&](double v) {
        test_support::Listing l;
        Nchw_Print_Two_Sided_Note(l.f, &g, v);
        return l.text();
    };
    // The pending hint is a global that the note sets when the condition is not kept. It is
    // cleared before the calls whose effect on it is checked, or an earlier result would show
    // through.
    Rec_EC3_1_8_Hint_Pending = 0;
    std::string text = note(29.9);
    EXPECT_TRUE(
        has(text, plat::utf8_to_cp850(" Nach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen jede "
                                      "Anschlussseite unabhängig von der anderen untersucht. ")))
        << text;
    EXPECT_TRUE(has(text, plat::utf8_to_cp850("Der Versatz der Systemlinien der Träger (rechts-links) beträgt úv = 29.9 mm.\n")));
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 0);
    // Exactly on the limit and negative: the size of the offset counts, not its sign, and it is
    // printed as 30.0.
    text = note(-30.0);
    // "ú" is 0xA3 in code page 850
    std::string red = plat::utf8_to_cp850("Die Systemlinien der Träger treffen sich nicht in einem Punkt (");
    // This part is appended after the conversion because \xA3 is already a code page 850 byte;
    // converting it as UTF-8 would spoil it.
    red += Rec_Verdict_Red_Text("\xA3 = 30.0 mm != 0");
    red += ").  ";
    red += Rec_Verdict_EC3_Condition();
    EXPECT_TRUE(has(text, red)) << text;
    EXPECT_TRUE(has(text, "EC 3-Bedingung"));
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 1);
    Rec_EC3_1_8_Hint_Pending = 0;
    // An offset of 0.1 mm counts as none, so neither form of the system line sentence may appear.
    text = note(0.1);
    EXPECT_FALSE(has(text, "Versatz"));
    EXPECT_FALSE(has(text, "Systemlinien"));
    // An offset of the top edges gets a sentence of its own, placed before the one on the system
    // lines.
    g.top_edge_offset = 12.0;
    text = note(5.0);
    EXPECT_TRUE(has(text, plat::utf8_to_cp850("beträgt úv = 12.0 mm.\n Der Versatz der Systemlinien"))) << text;
}

TEST(NchwCalcSteps, FailedCasesListIsBoundedAndEndedOnce) {
    char text[NCHW_FAILURE_TEXT_SIZE] = "";
    Nchw_Add_Failed_Case(text, 2);
    Nchw_Add_Failed_Case(text, 5);
    EXPECT_STREQ(text, " Lk 2, Lk 5");
    // The list has no state besides the text, so ending the string at its first character starts
    // it anew.
    text[0] = '\0';
    // The first entry takes 5 characters, the next four 6 each and Lk 10 to Lk 12 7 each: 5 + 24 +
    // 21 = 50. Lk 13 no longer fits, and the calls after it must not add a second " ...".
    for (int n : {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}) Nchw_Add_Failed_Case(text, n);
    // 50 characters of entries, then " ..." once
    EXPECT_STREQ(text, " Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 10, Lk 11, Lk 12 ...");
    EXPECT_EQ(std::string(text).size(), 54u);
}

TEST(NchwCalcSteps, CaseRunAgainByDetailLevel) {
    struct Case {
        int level, choice, governing, count;
        int rerun;
        bool is_governing;
    };
    // At level 3 a negative choice names the case itself (-2 gives case 2) and 1 asks for the
    // governing one. Level 4 takes the governing case whatever the choice, and level 5 still
    // follows -2. A case number outside 1 to count, such as 7 of 6 or a governing case of 0 or -1,
    // gives 0: nothing is run again.
    const Case table[] = {
        {3, -2, 4, 6, 2, false}, {3, 1, 3, 6, 3, true}, {3, 0, 3, 6, 0, false}, {4, 0, 3, 6, 3, true},
        {4, -5, 3, 6, 3, true},  {5, -2, 3, 6, 2, false}, {5, 2, 3, 6, 0, false}, {3, 1, 0, 6, 0, false},
        {4, 0, -1, 6, 0, false}, {3, -7, 3, 6, 0, false}, {4, 0, 7, 6, 0, false}, {1, -2, 3, 6, 0, false},
    };
    for (const Case &c : table) {
        // Preset to the opposite of the expected value, so the row fails if the function leaves
        // the flag unwritten, also when it returns 0.
        bool governing = !c.is_governing;
        EXPECT_EQ(Nchw_Rerun_Case(c.level, c.choice, c.governing, c.count, &governing), c.rerun)
            << c.level << " " << c.choice << " " << c.governing;
        EXPECT_EQ(governing, c.is_governing) << c.level << " " << c.choice << " " << c.governing;
    }
}

// S_j 12.5 and 8.0 MNm/rad and an unloaded case between them that computed nothing: 8.0.
TEST(NchwCalcSteps, StiffnessSummaryOverComputedCasesOnly) {
    Work_Record r;
    Last_Alloc_Cases(&r->loads, 3, 0);
    Anschluss_Case_Result *c = r.zero_results();
    // Values are in N mm/rad, so 12.5e9 is 12.5 MNm/rad. Case 1 stays at zero and must be skipped,
    // or it would win both minima.
    c[0].side[0].s_j = 12.5e9, c[0].side[0].s_j_ini = 25e9, c[0].side[0].phi_j = 0.002;
    c[2].side[0].s_j = 8.0e9, c[2].side[0].s_j_ini = 30e9, c[2].side[0].phi_j = 0.003;
    Nchw_Stiffness_Summary(r.get());
    // The first index picks the quantity, the second the side: 0 is the smallest s_j, 1 the
    // largest s_j_ini, 2 the largest phi_j and 3 the smallest s_j_ini. The values may come from
    // different cases: 25e9 is from case 0, the other three from case 2.
    EXPECT_DOUBLE_EQ(r->stiffness_summary[0][0], 8.0e9);
    EXPECT_DOUBLE_EQ(r->stiffness_summary[1][0], 30e9);
    EXPECT_DOUBLE_EQ(r->stiffness_summary[2][0], 0.003);
    EXPECT_DOUBLE_EQ(r->stiffness_summary[3][0], 25e9);
    EXPECT_DOUBLE_EQ(r->stiffness_summary[0][1], 0.0);  // the left side computed nothing
    // an error mark stays
    c[1].side[0].s_j = -1.0, c[1].side[0].s_j_ini = -1.0;
    // Case 1 now counts, unlike when it was zero: -1 has to replace the 8.0e9 and 25e9 of the
    // first run in both minima.
    Nchw_Stiffness_Summary(r.get());
    EXPECT_DOUBLE_EQ(r->stiffness_summary[0][0], -1.0);
    EXPECT_DOUBLE_EQ(r->stiffness_summary[3][0], -1.0);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
