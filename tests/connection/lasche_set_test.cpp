// Splice cover-plate sets: the defaults of the three positions, comparison of bolt groups and
// sets, copies, and the set's file record at the current and older geometry versions.
#include "lasche_set.h"

#include "corpus_replay.h"
#include "lasche_set_fuzz.h"
#include "plat_headless.h"
#include "stream_capture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string written(const Lasche_Set &set) {
    return test_support::written([&](FILE *f) { EXPECT_EQ(Lasche_Write_Set(f, &set), 0); });
}

int read_text(const std::string &text, Lasche_Set *set, int version) {
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    const int r = Lasche_Read_Set(f, set, version);
    std::fclose(f);
    return r;
}

int read_fixture(const char *name, Lasche_Set *set, int version) {
    const std::string path = std::string(TEST_FIXTURES) + "/" + name;
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f) return -1;
    const int r = Lasche_Read_Set(f, set, version);
    std::fclose(f);
    return r;
}

// The materials of plates and bolts as the data check leaves them before a record is written, with
// the strengths of their grade; a reader validates what it reads the same way, so a cleared
// material (strengths 0) would not read back equal.
void validate_materials(Lasche_Set &s) {
    for (Material_Record *m : {&s.outer.mat, &s.inner.mat, &s.left.fastener.mat, &s.right.fastener.mat})
        Mat_Check_Plausibility(m, 0.0, nullptr, 0, nullptr);
}

// A web set whose every carried field differs from the defaults.
Lasche_Set changed_set() {
    Lasche_Set s;
    Lasche_Init_Set(&s, LASCHE_WEB);
    validate_materials(s);
    s.inner_plates = 0;
    s.outer.t = 10;
    s.inner.b = 120;
    s.left.n_1 = 2;
    s.left.thread_in_shear = 1;
    s.left.fastener.size = 7;
    s.right.n_2 = 4;
    s.right.e_1 = 35;
    s.right.p_2 = 70;
    s.right.thread_in_shear = 1;
    s.chamfered = 1;
    return s;
}

TEST(LascheSet, DefaultsOfThePositions) {
    struct Case {
        int position;
        double outer_b;
        int n_2;
        double e_2, p_2;
    } cases[] = {{LASCHE_TOP_FLANGE, 260, 1, 50, 0}, {LASCHE_WEB, 190, 3, 30, 65}, {LASCHE_BOTTOM_FLANGE, 260, 1, 50, 0}};
    Fastener_Record bolt;
    Bolt_Init(&bolt);
    for (const Case &c : cases) {
        Lasche_Set s;
        Lasche_Clear_Set(&s);
        s.w_1 = 5;  // derived values are reset too
        Lasche_Init_Set(&s, c.position);
        EXPECT_EQ(s.kind, 1);
        EXPECT_EQ(s.inner_plates, 1);
        EXPECT_EQ(s.outer.t, 8);
        EXPECT_EQ(s.outer.b, c.outer_b);
        EXPECT_EQ(s.outer.l, 400);
        EXPECT_EQ(s.inner.t, 8);
        EXPECT_EQ(s.inner.b, 100);
        EXPECT_EQ(s.inner.l, 400);
        for (const Lasche_Bolt_Group *g : {&s.left, &s.right}) {
            EXPECT_EQ(g->n_1, 3);
            EXPECT_EQ(g->n_2, c.n_2);
            EXPECT_EQ(g->thread_in_shear, 0);
            EXPECT_TRUE(Bolt_Equals(&g->fastener, &bolt));
            EXPECT_EQ(g->e_1, 30);
            EXPECT_EQ(g->p_1, 60);
            EXPECT_EQ(g->e_2, c.e_2);
            EXPECT_EQ(g->p_2, c.p_2);
            EXPECT_EQ(g->e_11, 0);
            EXPECT_EQ(g->e_22, 0);
        }
        EXPECT_EQ(s.chamfered, 0);
        EXPECT_EQ(s.t_pack_o + s.t_pack_i + s.w_1 + s.w_2, 0.0);
    }
    // The web set's three bolts across fill its plate: 2 e_2 + 2 p_2 = b.
    Lasche_Set web;
    Lasche_Init_Set(&web, LASCHE_WEB);
    EXPECT_DOUBLE_EQ(2 * web.left.e_2 + (web.left.n_2 - 1) * web.left.p_2, web.outer.b);
}

TEST(LascheSet, SameGroupWithinATolerance) {
    struct Case {
        const char *what;
        void (*change)(Lasche_Bolt_Group &);
        bool same;
    } cases[] = {
        {"e_1 by 0.005", [](Lasche_Bolt_Group &g) { g.e_1 += 0.005; }, true},
        {"e_1 by 0.02", [](Lasche_Bolt_Group &g) { g.e_1 += 0.02; }, false},
        {"p_2 by -0.008", [](Lasche_Bolt_Group &g) { g.p_2 -= 0.008; }, true},
        {"e_22 by 0.02", [](Lasche_Bolt_Group &g) { g.e_22 += 0.02; }, false},
        {"n_1", [](Lasche_Bolt_Group &g) { g.n_1 = 4; }, false},
        {"n_2", [](Lasche_Bolt_Group &g) { g.n_2 = 2; }, false},
        {"thread flag", [](Lasche_Bolt_Group &g) { g.thread_in_shear = 1; }, false},
        {"bolt size", [](Lasche_Bolt_Group &g) { g.fastener.size += 1; }, false},
    };
    for (const Case &c : cases) {
        Lasche_Set a, b;
        Lasche_Init_Set(&a, LASCHE_WEB);
        Lasche_Init_Set(&b, LASCHE_WEB);
        c.change(b.right);
        EXPECT_EQ(Lasche_Same_Plate(&a.right, &b.right), c.same ? 1 : 0) << c.what;
        EXPECT_EQ(Lasche_Equal_Set(&a, &b), c.same ? 1 : 0) << c.what;
    }
    EXPECT_EQ(Lasche_Same_Plate(nullptr, nullptr), 0);
}

TEST(LascheSet, EqualSetsIgnoreTheDerivedValues) {
    struct Case {
        const char *what;
        void (*change)(Lasche_Set &);
        bool equal;
    } cases[] = {
        {"derived values", [](Lasche_Set &s) { s.t_pack_o = 2, s.t_pack_i = -1, s.w_1 = 40, s.w_2 = 130; }, true},
        {"kind", [](Lasche_Set &s) { s.kind = 0; }, false},
        {"inner plates", [](Lasche_Set &s) { s.inner_plates = 0; }, false},
        {"outer plate", [](Lasche_Set &s) { s.outer.t = 10; }, false},
        {"inner plate", [](Lasche_Set &s) { s.inner.l = 380; }, false},
        {"left group", [](Lasche_Set &s) { s.left.p_1 = 70; }, false},
        {"chamfer", [](Lasche_Set &s) { s.chamfered = 1; }, false},
    };
    for (const Case &c : cases) {
        Lasche_Set a, b;
        Lasche_Init_Set(&a, LASCHE_TOP_FLANGE);
        Lasche_Init_Set(&b, LASCHE_TOP_FLANGE);
        c.change(b);
        EXPECT_EQ(Lasche_Equal_Set(&a, &b), c.equal ? 1 : 0) << c.what;
    }
    // A copy is equal and carries the derived values as well.
    Lasche_Set s = changed_set(), copy;
    s.w_2 = 130;
    Lasche_Init_Set(&copy, LASCHE_BOTTOM_FLANGE);
    Lasche_Copy_Set(&s, &copy);
    EXPECT_EQ(Lasche_Equal_Set(&s, &copy), 1);
    EXPECT_EQ(copy.w_2, 130);
    Lasche_Bolt_Group g;
    Lasche_Copy_Group(&s.right, &g);
    EXPECT_EQ(Lasche_Same_Plate(&s.right, &g), 1);
}

TEST(LascheSetFile, WebSetText) {
    Lasche_Set web;
    Lasche_Init_Set(&web, LASCHE_WEB);
    const std::string text = written(web);
    EXPECT_EQ(text.rfind(" 1 1\n", 0), 0u);
    const std::string group = " 3 3 30.000000 60.000000 30.000000 65.000000\n 0\n";
    const size_t first = text.find(group);
    ASSERT_NE(first, std::string::npos);
    const size_t second = text.find(group, first + 1);
    ASSERT_NE(second, std::string::npos);
    // The right group's line and thread flag, then the chamfer flag close the set.
    EXPECT_EQ(text.substr(second), group + " 0\n");
}

TEST(LascheSetFile, RoundTripAtTheCurrentVersion) {
    for (int position : {LASCHE_TOP_FLANGE, LASCHE_WEB, LASCHE_BOTTOM_FLANGE}) {
        Lasche_Set s;
        Lasche_Init_Set(&s, position);
        validate_materials(s);
        s.right.e_1 = 41.25;
        s.left.thread_in_shear = 1;
        s.t_pack_o = 3;  // derived: not written
        Lasche_Set back;
        Lasche_Clear_Set(&back);
        ASSERT_EQ(read_text(written(s), &back, 52), 0) << position;
        EXPECT_EQ(Lasche_Equal_Set(&s, &back), 1) << position;
        EXPECT_EQ(back.t_pack_o, 0.0);
    }
    Lasche_Set s = changed_set(), back;
    Lasche_Init_Set(&back, LASCHE_TOP_FLANGE);
    ASSERT_EQ(read_text(written(s), &back, 52), 0);
    EXPECT_EQ(Lasche_Equal_Set(&s, &back), 1);
}

TEST(LascheSetFile, OlderGeometryVersions) {
    // Both fixtures hold changed_set() as geometry version 31 (no thread flags) and 29 (no thread
    // flags, no chamfer flag) wrote it; the fields a version lacks keep the caller's values.
    struct Case {
        const char *file;
        int version;
        int chamfered;
    } cases[] = {{"lasche_set_v31.txt", 31, 1}, {"lasche_set_v29.txt", 29, 7}};
    const Lasche_Set expected = changed_set();
    for (const Case &c : cases) {
        Lasche_Set s;
        Lasche_Init_Set(&s, LASCHE_WEB);
        s.left.thread_in_shear = 5;
        s.right.thread_in_shear = 6;
        s.chamfered = 7;
        ASSERT_EQ(read_fixture(c.file, &s, c.version), 0) << c.file;
        EXPECT_EQ(s.left.thread_in_shear, 5) << c.file;
        EXPECT_EQ(s.right.thread_in_shear, 6) << c.file;
        EXPECT_EQ(s.chamfered, c.chamfered) << c.file;
        s.left.thread_in_shear = expected.left.thread_in_shear;
        s.right.thread_in_shear = expected.right.thread_in_shear;
        s.chamfered = expected.chamfered;
        EXPECT_EQ(Lasche_Equal_Set(&s, &expected), 1) << c.file;
    }
    // The current version read from an old file takes the next set's first number as a flag and
    // runs short: 1, never a crash.
    Lasche_Set s;
    Lasche_Init_Set(&s, LASCHE_WEB);
    EXPECT_EQ(read_fixture("lasche_set_v29.txt", &s, 52), 1);
}

TEST(LascheSetFile, FailuresAndFuzzCorpus) {
    Lasche_Set s;
    Lasche_Init_Set(&s, LASCHE_WEB);
    EXPECT_EQ(read_text(" 1\n", &s, 52), 1);
    EXPECT_EQ(read_text(" x 1\n", &s, 52), 1);
    plat::headless::queue_ok();  // the plate reader refuses its newer version with a box
    EXPECT_EQ(read_text(" 1 1\n 99\n", &s, 52), 1);
    EXPECT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(Lasche_Read_Set(nullptr, &s, 52), 1);
    EXPECT_EQ(Lasche_Write_Set(nullptr, &s), 1);
    EXPECT_EQ(Lasche_Write_Set(stdout, nullptr), 1);
    Replay_Corpus("lasche_set_corpus", Lasche_Set_Fuzz_One);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
