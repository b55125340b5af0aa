// The connection data check: its frame (modes, headings, side headings and "ok" lines, result),
// the normalisation by program kind and connection kind, the bracket program's sequence on a new
// record, and that a second check changes nothing.
#include "anschluss_check_steps.h"
#include "anschluss_test_util.h"

#include "olist_listing.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "stream_capture.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using anschluss_test::Program_Guard;
using anschluss_test::Record_Holder;
using test_support::written;

// The listing is written in code page 850 while the literals here are UTF-8, so expected texts
// with umlauts have to be converted before a bytewise search can find them.
std::string cp(const char *utf8) { return plat::utf8_to_cp850(utf8); }

// The search resumes one character after the start of a hit, not after its end, so overlapping
// hits count too: "aa" stands twice in "aaa".
int count_of(const std::string &text, const std::string &part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A beam the section validation refuses: a parametric I-section without a web.
void break_beam(Anschluss_Side &s) {
    s.beam.origin = PROFILE_ORIGIN_PARAMETRIC;
    s.beam.t_w = 0;
}

// The guard sets application 181 and program kind 1 and is declared before the geometry. Members
// are built in this order and destroyed in reverse, so the program numbers are in place for the
// geometry's whole life.
struct CheckData : ::testing::Test {
    Program_Guard guard{181, 1};
    std::unique_ptr<Anschluss_Geometry> g = anschluss_test::bracket_geometry();
    void SetUp() override { plat::headless::begin_test(0); }
};

// The loop index only labels a failure: both calls take the whole geometry, so the second pass
// repeats the work on values that the first one has already normalised, and still has to end with
// 0.
TEST_F(CheckData, BracketSequenceOnANewRecordEndsWithoutFinding) {
    Record_Holder r;
    Anschluss_Init_Record(r.get());
    EXPECT_EQ(r->switch_s, 1);
    Anschluss_Geometry &geo = r->geometry;
    // the bracket's own fill: kind 0, then per side the calculation defaults and a quiet check
    geo.kind = ANSCHLUSS_KIND_BRACKET;
    geo.bracket_fill = 1;
    for (int side = 0; side < 2; ++side) {
        Anschluss_Default_Calc_Options(&geo, 0);
        EXPECT_EQ(Anschluss_Check_Data(&geo, 0, nullptr, 0, 0), 0) << side;
    }
    // The settings step writes its switches only while keep_settings is 0, hence the 0 before it
    // and the 1 after it. It turns switch_j on for this program, so switch_j has to be cleared
    // after the call; a 0 set before it would be lost.
    r->keep_settings = 0;
    Anschluss_Apply_Program_Settings(r.get());
    r->keep_settings = 1;
    r->switch_j = 0;
    EXPECT_EQ(Anschluss_Check_Data(&geo, 0, nullptr, 0, 0), 0);
    EXPECT_TRUE(plat::headless::boxes().empty());
    EXPECT_EQ(geo.kind, ANSCHLUSS_KIND_BRACKET);
    EXPECT_EQ(geo.right.rib_position, 2) << "the bracket's ribs sit at the bottom";
}

// A missing geometry gives the same 0 as a check without finding, and neither the list nor a box
// gets anything, even at list level 2 with boxes switched on.
TEST_F(CheckData, NullGeometryGivesNothing) {
    const std::string text = written([](FILE *f) { EXPECT_EQ(Anschluss_Check_Data(nullptr, 0, f, 2, 1), 0); });
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(plat::headless::boxes().empty());
}

// The two faults end differently: the angle of 80 is corrected to the limit of 70, while the beam
// without a web stays an error and gives result 1. Without list and boxes the result is the
// caller's one sign of it.
TEST_F(CheckData, QuietCheckStillNormalisesAndFindsErrors) {
    g->right.beam_angle = 80;
    break_beam(g->right);
    EXPECT_EQ(Anschluss_Check_Data(g.get(), 0, nullptr, 0, 0), 1);
    EXPECT_DOUBLE_EQ(g->right.beam_angle, 70);
    EXPECT_TRUE(plat::headless::boxes().empty());

    // boxes without a list: the error opens its box, nothing else happens
    EXPECT_EQ(Anschluss_Check_Data(g.get(), 0, nullptr, 1, 1), 1);
    EXPECT_FALSE(plat::headless::boxes().empty());
}

TEST_F(CheckData, OneSidedConnectionWithoutFindingSaysOkOnce) {
    const std::string text = written([&](FILE *f) { EXPECT_EQ(Anschluss_Check_Data(g.get(), 0, f, 1, 0), 0); });
    // \xCE is the markup sign ╬ in code page 850. The H after it is no hexadecimal digit and so
    // ends the escape; a letter from A to F would be drawn into it.
    EXPECT_EQ(count_of(text, "\xCEHDatencheck\n"), 1) << text;
    EXPECT_EQ(count_of(text, std::string(Rec_Verdict_Ok_Purple()) + "\n"), 1) << text;
    EXPECT_EQ(text.find("Anschluss rechts"), std::string::npos);

    // level 0 writes findings only: here nothing at all
    const std::string quiet = written([&](FILE *f) { Anschluss_Check_Data(g.get(), 0, f, 0, 0); });
    EXPECT_EQ(quiet.find("Datencheck"), std::string::npos);
    EXPECT_EQ(quiet.find(Rec_Verdict_Ok_Purple()), std::string::npos);
}

TEST_F(CheckData, TwoSidesWithAnErrorOnTheRightOnly) {
    g->sides = ANSCHLUSS_SIDES_BOTH;
    break_beam(g->right);
    const std::string text = written([&](FILE *f) { EXPECT_EQ(Anschluss_Check_Data(g.get(), 0, f, 1, 0), 1); });
    const std::size_t right = text.find("Anschluss rechts:\n"), left = text.find("Anschluss links:\n");
    ASSERT_NE(right, std::string::npos) << text;
    ASSERT_NE(left, std::string::npos) << text;
    EXPECT_LT(right, left);
    // The search starts at the right side's heading, so earlier text cannot match. npos is the
    // largest value of its type, so a missing finding fails the comparison with left as well.
    const std::size_t error = text.find(cp("Querschnittsbeschreibung"), right);
    EXPECT_LT(error, left) << "the right side's finding under its heading";
    const std::string ok = std::string(Rec_Verdict_Ok_Purple()) + "\n";
    // With exactly one hit, the position found below is that of the only ok line. Lying after the
    // left heading, it shows that the side with the error gets none.
    EXPECT_EQ(count_of(text, ok), 1);
    EXPECT_GT(text.find(ok), left);

    // level 0: the finding without headings or "ok"
    const std::string bare = written([&](FILE *f) { EXPECT_EQ(Anschluss_Check_Data(g.get(), 0, f, 0, 0), 1); });
    EXPECT_NE(bare.find(cp("Querschnittsbeschreibung")), std::string::npos);
    EXPECT_EQ(bare.find("Anschluss rechts"), std::string::npos);
    EXPECT_EQ(bare.find(Rec_Verdict_Ok_Purple()), std::string::npos);
}

// The findings and the "ok" of each side stand one step in under the side's heading; the next side's
// heading and the bolt spacings after the sides are back at the outer level.
TEST_F(CheckData, SideLinesAreIndentedUnderTheirHeadings) {
    g->sides = ANSCHLUSS_SIDES_BOTH;
    break_beam(g->right);
    OList_Reset_Paragraph_Format();  // no tabs from an earlier list
    const std::string text = written([&](FILE *f) { Anschluss_Check_Data(g.get(), 0, f, 1, 0); });
    // The excerpt is compared with its paragraph format blocks, so the right lines with a block
    // missing still fail. Without the 0x0 block after the right side's lines, the left heading
    // would stay indented.
    EXPECT_EQ(test_support::list_excerpt(text, "Anschluss rechts:", "Schrauben rechts:"),
              cp(" Anschluss rechts:\n"
                 "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
                 " Träger: Fehler bei der Querschnittsbeschreibung ╬{C 1 230 0 0}╬H!!╬{C 768}\n"
                 " Träger: Fehler bei der Querschnittsbeschreibung ╬{C 1 230 0 0}╬H!!╬{C 768}\n"
                 "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
                 " Anschluss links:\n"
                 "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
                 " ╬{C 1 165 75 165}ok╬{C 768}\n"
                 "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
                 " Schrauben rechts:\n"))
        << text;
}

// The check writes its corrections into the geometry and is run repeatedly on the same one, so
// each corrected value must pass the next run unchanged. Otherwise the data would shift with every
// call.
TEST_F(CheckData, SecondCheckChangesNothing) {
    Record_Holder r;
    Anschluss_Init_Record(r.get());
    Anschluss_Geometry *fixtures[] = {&r->geometry, g.get()};
    // a two-sided beam-to-column joint with stiffeners, a haunch, an inclined beam and web plates
    Anschluss_Geometry &t = *g;
    t.sides = ANSCHLUSS_SIDES_BOTH;
    t.top_edge_offset = 40;
    t.column.stiffeners = 1;
    t.column.stiffener_plate.t = 12;
    t.column.stiffener_plate.l = 300;
    t.column.stiffener_weld_flange = 2;
    t.column.web_plate_count = 1;
    t.column.web_plate_weld = 5;
    t.right.haunch_length = 600;
    t.right.haunch_angle = 8;
    t.right.column_end_distance = 60;
    t.left.beam_angle = 10;
    t.left.haunch_angle = 10;
    t.left.connection_type = ANSCHLUSS_WELDED;
    t.left.stiffeners = 1;
    t.left.stiffener_plate.t = 10;
    // This exceeds the 0.75 that program kind 1 allows, so the first check has something to limit
    // and the second one meets the limited value.
    t.right.contact_share = 0.9;
    for (Anschluss_Geometry *f : fixtures) {
        Anschluss_Check_Data(f, 0, nullptr, 0, 0);
        // The copy is taken after the first check, which may still change the data; the comparison
        // then covers every field, not just those set above.
        const Anschluss_Geometry once = *f;
        Anschluss_Check_Data(f, 0, nullptr, 0, 0);
        EXPECT_EQ(std::memcmp(&once, f, sizeof once), 0) << (f == g.get() ? "two-sided fixture" : "default");
    }
}

// The normalisation by program kind and connection kind, one finding per row, on the default
// bracket geometry.
TEST(CheckDataNormalisation, ByProgramKindAndConnectionKind) {
    plat::headless::begin_test(0);
    using Geo = Anschluss_Geometry;
    // A row's set changes a fresh geometry before the check and its expect reads it afterwards,
    // with pk as the program kind in force. std::function is needed because some rows capture
    // splice or frame by reference, and a capturing lambda does not convert to a function pointer.
    struct Row {
        const char *what;
        int pk;
        std::function<void(Geo &)> set;
        std::function<void(const Geo &)> expect;
    };
    auto splice = [](Geo &g, int type) {
        g.kind = ANSCHLUSS_KIND_SPLICE;
        g.right.connection_type = type;
    };
    auto frame = [](Geo &g, int sub) {
        g.kind = ANSCHLUSS_KIND_FRAME;
        g.sub_kind = sub;
    };
    const Row rows[] = {
        {"contact share limited on every side with program kind 1", 1,
         [](Geo &g) {
             // The right side has an end plate and the left one is welded. Program kind 1 takes
             // both from 0.9 down to 0.75; the next row gives kind 2 the same input, and there the
             // welded side keeps its 0.9.
             g.sides = 2;
             g.left.connection_type = ANSCHLUSS_WELDED;
             g.right.contact_share = g.left.contact_share = 0.9;
         },
         [](const Geo &g) {
             EXPECT_DOUBLE_EQ(g.right.contact_share, 0.75);
             EXPECT_DOUBLE_EQ(g.left.contact_share, 0.75);
         }},
        {"contact share with program kind 2: end plate 0.75, welded up to 1.0", 2,
         [](Geo &g) {
             g.sides = 2;
             g.left.connection_type = ANSCHLUSS_WELDED;
             g.right.contact_share = g.left.contact_share = 0.9;
         },
         [](const Geo &g) {
             EXPECT_DOUBLE_EQ(g.right.contact_share, 0.75);
             EXPECT_DOUBLE_EQ(g.left.contact_share, 0.9);
         }},
        {"contact share above 1 on a welded side", 2,
         [](Geo &g) {
             g.right.connection_type = ANSCHLUSS_WELDED;
             g.right.contact_share = 1.2;
         },
         [](const Geo &g) { EXPECT_DOUBLE_EQ(g.right.contact_share, 1.0); }},
        {"beam angle of a beam-to-column joint", 1, [](Geo &g) { g.right.beam_angle = g.right.haunch_angle = 80; },
         [](const Geo &g) { EXPECT_DOUBLE_EQ(g.right.beam_angle, 70); }},
        {"beam angle at a vertical frame corner, rising", 1,
         [&](Geo &g) {
             frame(g, 2);
             // The upper limit is 60 here, not the 70 of a beam-to-column joint. The lower one is
             // -45, as the next row shows with -50, so the range is not symmetric about 0.
             g.right.beam_angle = 80;
         },
         [](const Geo &g) { EXPECT_DOUBLE_EQ(g.right.beam_angle, 60); }},
        {"beam angle at a vertical frame corner, falling", 1,
         [&](Geo &g) {
             frame(g, 2);
             g.right.beam_angle = -50;
         },
         [](const Geo &g) { EXPECT_DOUBLE_EQ(g.right.beam_angle, -45); }},
        {"beam angle of a splice in a frame beam", 1,
         [&](Geo &g) {
             frame(g, 3);
             // The -50 that a vertical frame corner limits to -45 is dropped altogether here: with
             // sub-kind 3 the angle becomes 0.
             g.right.beam_angle = -50;
         },
         [](const Geo &g) {
             EXPECT_DOUBLE_EQ(g.right.beam_angle, 0);
             EXPECT_DOUBLE_EQ(g.left.beam_angle, 0) << "the other side is a copy";
         }},
        {"a 2 mm side stiffener counts as none", 1,
         [](Geo &g) {
             g.right.stiffeners = 1;
             // Together with the 2.5 mm of the next row this brackets the threshold: 2 mm still
             // clears the stiffener switch, 2.5 mm leaves it set.
             g.right.stiffener_plate.t = 2;
         },
         [](const Geo &g) { EXPECT_EQ(g.right.stiffeners, 0); }},
        {"a 2.5 mm side stiffener stays", 1,
         [](Geo &g) {
             g.right.stiffeners = 1;
             g.right.stiffener_plate.t = 2.5;
         },
         [](const Geo &g) { EXPECT_EQ(g.right.stiffeners, 1); }},
        {"program kind 0 makes a beam-to-column joint one-sided", 0,
         [](Geo &g) {
             g.sides = 2;
             // The 5 rows mark the left side. Afterwards 1 shows that it was cleared, since a
             // cleared side holds one row and not none, and the two bolts in the right side's
             // third row show that this side was spared.
             g.left.rows = 5;
         },
         [](const Geo &g) {
             EXPECT_EQ(g.sides, 0);
             EXPECT_EQ(g.left.rows, 1) << "left side cleared";
             EXPECT_EQ(g.right.row_bolts[2], 2);
         }},
        {"program kind 0 keeps the second beam of a cover-plate splice", 0,
         [&](Geo &g) {
             splice(g, ANSCHLUSS_COVER_PLATES);
             g.left.rows = 5;
         },
         [](const Geo &g) { EXPECT_EQ(g.left.rows, 5); }},
        {"splice gap of a cover-plate splice", 1,
         [&](Geo &g) {
             splice(g, ANSCHLUSS_COVER_PLATES);
             g.splice_gap = 30;
         },
         [](const Geo &g) {
             EXPECT_DOUBLE_EQ(g.splice_gap, 20);
             EXPECT_DOUBLE_EQ(g.right.beam_angle, 0);
         }},
        {"a splice with flange cleats gets an end plate", 1, [&](Geo &g) { splice(g, ANSCHLUSS_CLEATS); },
         [](const Geo &g) { EXPECT_EQ(g.right.connection_type, ANSCHLUSS_END_PLATE); }},
        {"a frame joint with flange cleats gets an end plate", 1,
         [&](Geo &g) {
             frame(g, 1);
             g.right.connection_type = ANSCHLUSS_CLEATS;
         },
         [](const Geo &g) {
             EXPECT_EQ(g.right.connection_type, ANSCHLUSS_END_PLATE);
             EXPECT_EQ(g.left.connection_type, ANSCHLUSS_END_PLATE);
         }},
        {"a column head of sub-kind 5", 1,
         [](Geo &g) {
             g.kind = ANSCHLUSS_KIND_HEAD;
             g.sub_kind = 5;
         },
         [](const Geo &g) {
             EXPECT_EQ(g.sub_kind, 1);
             EXPECT_EQ(g.sides, 2);
         }},
        {"no free column end on the right: none on the left either", 1,
         [](Geo &g) {
             g.sides = 2;
             // A distance of 0.0005 counts as none and becomes an exact 0, and the 50 entered on
             // the left goes with it.
             g.right.column_end_distance = 0.0005;
             g.left.column_end_distance = 50;
         },
         [](const Geo &g) {
             EXPECT_DOUBLE_EQ(g.right.column_end_distance, 0);
             EXPECT_DOUBLE_EQ(g.left.column_end_distance, 0);
         }},
        {"free column end of two end plates: the left follows the right", 1,
         [](Geo &g) {
             g.sides = 2;
             g.top_edge_offset = 30;
             // The left distance is not entered, so its value comes from the check: 20 + 40 + 40 +
             // 30 = 130. Without the top-edge offset of 30 both sides would have 100.
             g.right.column_end_distance = 100;
         },
         [](const Geo &g) {
             // (100 - 80) + (80 - 40) + 40 + 30
             EXPECT_DOUBLE_EQ(g.right.column_end_distance, 100);
             EXPECT_DOUBLE_EQ(g.left.column_end_distance, 130);
         }},
        {"one side: no top-edge offset, no strap", 1,
         [](Geo &g) {
             g.top_edge_offset = 25;
             g.strap_present = g.head_plate_effective = 1;
         },
         [](const Geo &g) {
             EXPECT_DOUBLE_EQ(g.top_edge_offset, 0);
             EXPECT_EQ(g.strap_present, 0);
             EXPECT_EQ(g.head_plate_effective, 0);
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Geometry and guard live for one row, so neither a correction nor a program kind carries
        // over to the next. The guard has to stand before the check, whose corrections depend on
        // the program kind.
        auto g = anschluss_test::bracket_geometry();
        Program_Guard guard(181, row.pk);
        row.set(*g);
        Anschluss_Check_Data(g.get(), 0, nullptr, 0, 0);
        row.expect(*g);
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
