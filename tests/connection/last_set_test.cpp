// The connection load set: allocation, copies, the loaded-case test, removal of empty cases, and
// the file form with its old versions, application conversions and damaged files.
#include "app_numbers.h"
#include "last_set.h"

#include "corpus_replay.h"
#include "last_set_fuzz.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "program_state.h"
#include "rec_version.h"
#include "stream_capture.h"
#include "vexowin_curob.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// A load set that releases its arrays at the end of the test.
struct Owned_Set {
    // The braces zero the set, so its count is 0 and its array pointers are null before the first
    // allocation. That matters because Last_Alloc_Cases releases what the set already holds, and
    // because a refused read is later recognised by a count that is still 0.
    Anschluss_Load_Set set{};
    // Runs also when an ASSERT leaves the test early, and on a set that never got arrays, as after
    // a refused read.
    ~Owned_Set() { Last_Free_Cases(&set); }
    Anschluss_Load_Set *operator->() { return &set; }
    Anschluss_Load_Set *get() { return &set; }
};

// Application number, quiet switch and program kind as a test sets them, given back at its end.
struct Run_State {
    // The present values are taken when the object is constructed, so a test has to declare its
    // Run_State before it changes either of them.
    int quiet = Rec_Quiet_Mode, kind = Anschluss_Program_Kind;
    ~Run_State() {
        // The application number is not remembered like the other two: it goes back to the fixed
        // APP_BRACKET, whatever it was before.
        CurOb_Set_Application_Number(APP_BRACKET);
        Rec_Quiet_Mode = quiet;
        Anschluss_Program_Kind = kind;
    }
};

// The numbers 0, 1 and 2 are the ones Last_Copy_Between_Arrays takes, and also the order of the
// arrays in the file. A number other than 0 or 1 gives the normal array, so callers keep to 0 to
// 2.
Anschluss_Load_Item *array_of(Anschluss_Load_Set *s, int a) {
    return a == 0 ? s->cases_face : a == 1 ? s->cases_axes : s->cases_normal;
}

void expect_blank_cases(const Anschluss_Load_Item *cases, int count) {
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_NE(cases, nullptr);
    for (int i = 0; i < count; ++i) {
        // Blank after an allocation means one space, not an empty string. The tests below use the
        // difference to tell a fresh case from one that was read or copied.
        EXPECT_STREQ(cases[i].name, " ");
        for (double v : cases[i].values) EXPECT_EQ(v, 0.0);
    }
}

// Every value of every array distinct and non-zero: 1000 a + 100 i + j + 1.
void fill_values(Anschluss_Load_Set *s) {
    // Array 2, case 1, value index 4 gets 3000 + 100 + 4 + 1 = 3105. The values stay distinct up
    // to ten cases; from the eleventh on, 100 i would run into the next array's thousands. Being
    // whole numbers, they survive the six decimals of the file exactly and can be compared with
    // EXPECT_EQ.
    for (int a = 0; a < 3; ++a)
        for (int i = 0; i < s->count; ++i)
            for (int j = 0; j < 12; ++j) array_of(s, a)[i].values[j] = 1000.0 * (a + 1) + 100.0 * i + j + 1;
}

int read_text(const std::string &text, Anschluss_Load_Set *s) {
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    // Besides going back to the first byte, the rewind is what C requires between writing a stream
    // and reading it.
    std::rewind(f);
    const int r = Last_Read_Set(f, s);
    std::fclose(f);
    return r;
}

int read_fixture(const char *name, Anschluss_Load_Set *s) {
    const std::string path = std::string(TEST_FIXTURES) + "/" + name;
    FILE *f = std::fopen(path.c_str(), "r");
    // -1 is neither of the results the tests expect from the reader (0 read, 1 refused), so a
    // fixture that cannot be opened shows up as such in the failure message.
    if (!f) return -1;
    const int r = Last_Read_Set(f, s);
    std::fclose(f);
    return r;
}

std::string written(const Anschluss_Load_Set *s) {
    // The result of the write is checked here, so tests that only want the text need not check it
    // again.
    return test_support::written([&](FILE *f) { EXPECT_EQ(Last_Write_Set(f, s), 0); });
}

std::string joined_lines(const plat::headless::Box_Record &box) {
    std::string s;
    // The line break goes between lines and not after the last, so a whole box compares with one
    // literal.
    for (size_t i = 0; i < box.lines.size(); ++i) s += (i ? "\n" : "") + box.lines[i];
    return s;
}

TEST(LastSet, AllocationGivesAtLeastOneBlankCase) {
    for (int n : {0, -3, 1, 4}) {
        Owned_Set s;
        Last_Alloc_Cases(s.get(), 7, 2);  // a previous allocation is released
        // Case 3 exists in the set of seven and again in the pass with n = 4, so a value left over
        // from the first allocation would be found there. The two switches are set for the same
        // reason.
        s->cases_axes[3].values[1] = 5;
        s->extra_switch = 1;
        s->unhaunched_axis = 1;
        Last_Alloc_Cases(s.get(), n, 1);
        // 0 and -3 both give one case, 4 gives four.
        const int expected = n > 0 ? n : 1;
        EXPECT_EQ(s->count, expected) << n;
        EXPECT_EQ(s->kind, 1);
        EXPECT_EQ(s->extra_switch, 0);
        EXPECT_EQ(s->unhaunched_axis, 0);
        expect_blank_cases(s->cases_face, expected);
        expect_blank_cases(s->cases_axes, expected);
        expect_blank_cases(s->cases_normal, expected);
    }
    Last_Alloc_Cases(nullptr, 3, 1);  // no set: nothing
}

TEST(LastSet, CopiesBetweenSetsAndArrays) {
    Owned_Set a, b;
    Last_Alloc_Cases(a.get(), 3, 2);
    fill_values(a.get());
    std::strcpy(a->cases_normal[2].name, "LK 3");
    a->extra_switch = 4;
    a->unhaunched_axis = 1;
    // The target starts with one case and another kind, so the copy has to replace its arrays:
    // three cases would not fit into the ones it has.
    Last_Alloc_Cases(b.get(), 1, 0);
    Last_Copy_Set(a.get(), b.get());
    EXPECT_EQ(b->count, 3);
    EXPECT_EQ(b->kind, 2);
    EXPECT_EQ(b->extra_switch, 4);
    EXPECT_EQ(b->unhaunched_axis, 1);
    EXPECT_STREQ(b->cases_normal[2].name, "LK 3");
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 12; ++j) EXPECT_EQ(array_of(b.get(), k)[i].values[j], array_of(a.get(), k)[i].values[j]);
    Last_Copy_Set(a.get(), a.get());  // onto itself: kept, not freed under its own feet
    EXPECT_STREQ(a->cases_normal[2].name, "LK 3");

    // Array 2 into array 0: names and values follow, array 2 stays.
    Last_Copy_Between_Arrays(a.get(), 2, 0);
    EXPECT_STREQ(a->cases_face[2].name, "LK 3");
    EXPECT_EQ(a->cases_face[1].values[4], a->cases_normal[1].values[4]);
    // The source is checked against its computed value too; the comparison above would also hold
    // if both arrays had been changed alike.
    EXPECT_EQ(a->cases_normal[1].values[4], 3000.0 + 100 + 5);
    // An array onto itself keeps its cases.
    Last_Copy_Between_Arrays(a.get(), 1, 1);
    // 2212 is what fill_values put into array 1, case 2, last value.
    EXPECT_EQ(a->cases_axes[2].values[11], 2000.0 + 200 + 12);
    EXPECT_STREQ(a->cases_axes[0].name, " ");
    // A source outside the three arrays leaves the target with zero values and empty names.
    Last_Copy_Between_Arrays(a.get(), 7, 1);
    // Empty here, not the single space an allocation gives: the target was overwritten, not
    // allocated afresh.
    EXPECT_STREQ(a->cases_axes[0].name, "");
    EXPECT_EQ(a->cases_axes[2].values[11], 0.0);
    // A target outside them changes nothing.
    Last_Copy_Between_Arrays(a.get(), 0, 3);
    EXPECT_STREQ(a->cases_face[2].name, "LK 3");
}

TEST(LastSet, CaseHasLoad) {
    struct Case {
        const char *what;
        // The kind selects the array that is looked at: 0 and 4 the face array, 1 the axes array,
        // 2 the normal array, 3 none.
        int kind;
        int array;     // the array that holds the values
        double value;  // given to every value (all), or to value 5 only (one)
        bool all;
        bool loaded;
    } cases[] = {
        {"all values 0.0005", 1, 1, 0.0005, true, false},
        {"one value -0.002", 1, 1, -0.002, false, true},
        {"one value 0.001", 1, 1, 0.001, false, false},
        {"kind 0 reads the face array", 0, 0, 5.0, false, true},
        {"kind 4 reads the face array", 4, 0, 5.0, false, true},
        {"kind 4 ignores the axes array", 4, 1, 5.0, true, false},
        {"kind 2 reads the normal array", 2, 2, -7.0, false, true},
        {"kind 3 has no array", 3, 1, 5.0, true, false},
    };
    for (const Case &c : cases) {
        Owned_Set s;
        Last_Alloc_Cases(s.get(), 2, c.kind);
        // Only case 1 gets values. Case 0 stays blank, so a test that looked at the wrong case
        // would be noticed.
        for (int j = 0; j < 12; ++j)
            if (c.all || j == 4) array_of(s.get(), c.array)[1].values[j] = c.value;
        EXPECT_EQ(Last_Case_Has_Load(s.get(), 1), c.loaded) << c.what;
        EXPECT_FALSE(Last_Case_Has_Load(s.get(), 0)) << c.what;
        EXPECT_FALSE(Last_Case_Has_Load(s.get(), 2)) << c.what;  // past the last case
        EXPECT_FALSE(Last_Case_Has_Load(s.get(), -1)) << c.what;
    }
    EXPECT_FALSE(Last_Case_Has_Load(nullptr, 0));
}

TEST(LastSet, RemoveEmptyCases) {
    struct Case {
        const char *what;
        int kind;
        std::vector<bool> loaded;  // per case of the array in use
        // When every case is empty one still stays, and it is the last: three empty cases leave
        // original number 2. An entry of -1 counts as a case left but its name is not checked.
        std::vector<int> kept;     // original numbers of the cases left, in order
    } cases[] = {
        {"empty first", 1, {false, true, true}, {1, 2}},
        {"empty last", 1, {true, true, false}, {0, 1}},
        {"empty between", 0, {true, false, false, true}, {0, 3}},
        {"all empty", 1, {false, false, false}, {2}},
        {"kind 5: every case empty", 5, {true, true, true}, {-1}},
        {"kind 3 unchanged", 3, {false, true, false}, {0, 1, 2}},
    };
    for (const Case &c : cases) {
        Owned_Set s;
        const int n = static_cast<int>(c.loaded.size());
        Last_Alloc_Cases(s.get(), n, c.kind);
        // For kinds 3 and 5 array 1 is merely where this test puts the loads. Kind 5 does not
        // count them, so its three cases shrink to one; kind 3 keeps its count although two of its
        // cases are empty.
        const int in_use = c.kind == 1 || c.kind == 5 || c.kind == 3 ? 1 : 0;
        // Each name records where its item came from, such as "A1 C2" for array 1, case 2, so the
        // checks below can see which items moved.
        for (int a = 0; a < 3; ++a)
            for (int i = 0; i < n; ++i) std::snprintf(array_of(s.get(), a)[i].name, 48, "A%d C%d", a, i);
        for (int i = 0; i < n; ++i) array_of(s.get(), in_use)[i].values[0] = c.loaded[i] ? 10.0 + i : 0.0;
        Last_Remove_Empty_Cases(s.get());
        // An ASSERT, because the loop below uses the expected count as an index into the arrays.
        ASSERT_EQ(s->count, static_cast<int>(c.kept.size())) << c.what;
        for (size_t k = 0; k < c.kept.size(); ++k) {
            if (c.kept[k] < 0) continue;
            // With the first of three cases empty, position 0 must now hold "A1 C1" and position 1
            // "A1 C2".
            const std::string name = "A" + std::to_string(in_use) + " C" + std::to_string(c.kept[k]);
            EXPECT_EQ(array_of(s.get(), in_use)[k].name, name) << c.what;
        }
        // The other two arrays keep their items in place.
        for (int a = 0; a < 3; ++a) {
            if (a == in_use) continue;
            // Runs to the original n and not to the reduced count, so the items beyond the count
            // are still there. After a removal, case i of these arrays need no longer belong to
            // case i of the array in use.
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(array_of(s.get(), a)[i].name, "A" + std::to_string(a) + " C" + std::to_string(i)) << c.what;
        }
    }
}

TEST(LastSetFile, OneBracketCase) {
    Owned_Set s;
    Last_Alloc_Cases(s.get(), 1, 1);
    std::strcpy(s->cases_axes[0].name, "LK 1");
    // Moments are held in N mm and forces in N, so -50 kNm is stored as -50000000 and 100 kN as
    // 100000.
    s->cases_axes[0].values[1] = -50 * 1e6;  // M of beam 1: -50 kNm
    s->cases_axes[0].values[2] = 100 * 1e3;  // V of beam 1: 100 kN
    const std::string text = written(s.get());

    // The file pads a name with '~' to 40 characters and writes its spaces as '~' too, which keeps
    // it a single token. "LK 1" becomes "LK~1" and 36 more.
    const std::string tildes(40, '~');
    const std::string zeros = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
                              " 0.000000 0.000000 0.000000\n";
    // The version stands alone on the first line. The second begins with kind and count, followed
    // by the two switches.
    std::string expected = " 6\n 1 1 0 0\n";
    expected += " 0 " + tildes + "\n" + zeros;
    expected += " 0 LK~1" + std::string(36, '~') + "\n";
    expected += " 0.000000 -50000000.000000 100000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
                " 0.000000 0.000000 0.000000\n";
    expected += " 0 " + tildes + "\n" + zeros;
    EXPECT_EQ(text, expected);
    EXPECT_STREQ(s->cases_axes[0].name, "LK 1");  // the writer leaves the record's name alone
    EXPECT_STREQ(s->cases_face[0].name, " ");

    Owned_Set back;
    ASSERT_EQ(read_text(text, back.get()), 0);
    EXPECT_EQ(back->kind, 1);
    EXPECT_EQ(back->count, 1);
    EXPECT_STREQ(back->cases_axes[0].name, "LK 1");
    // The blank name does not come back as it was: one space is written as tildes only and read as
    // an empty string.
    EXPECT_STREQ(back->cases_face[0].name, "");
    for (int j = 0; j < 12; ++j) EXPECT_EQ(back->cases_axes[0].values[j], s->cases_axes[0].values[j]) << j;
}

TEST(LastSetFile, RoundTrips) {
    Run_State state;
    struct Case {
        int kind, count;
        const char *name;
    } cases[] = {
        {0, 1, ""},
        {1, 3, "LK 1"},
        {2, 3, "a name of exactly forty characters long."},
        {1, 2, "forty-five characters: the name survives it"},
        {4, 1, "47 characters long, the longest a case may have"},
    };
    for (const Case &c : cases) {
        // Guards the strcpy below: the name field has 48 bytes, one of them for the closing zero.
        ASSERT_LE(std::strlen(c.name), 47u);
        Owned_Set s, back;
        Last_Alloc_Cases(s.get(), c.count, c.kind);
        fill_values(s.get());
        for (int a = 0; a < 3; ++a) std::strcpy(array_of(s.get(), a)[c.count - 1].name, c.name);
        s->extra_switch = 3;
        // Expected back as 1 in this loop, which therefore needs a program kind other than 0 on
        // entry.
        s->unhaunched_axis = 1;
        ASSERT_EQ(read_text(written(s.get()), back.get()), 0) << c.name;
        EXPECT_EQ(back->kind, c.kind);
        EXPECT_EQ(back->count, c.count);
        EXPECT_EQ(back->extra_switch, 3);
        EXPECT_EQ(back->unhaunched_axis, 1);
        for (int a = 0; a < 3; ++a) {
            EXPECT_STREQ(array_of(back.get(), a)[c.count - 1].name, c.name);
            for (int i = 0; i < c.count; ++i)
                for (int j = 0; j < 12; ++j)
                    EXPECT_EQ(array_of(back.get(), a)[i].values[j], array_of(s.get(), a)[i].values[j]);
        }
        EXPECT_STREQ(s->cases_face[c.count - 1].name, c.name);  // unchanged by the write
    }
    // The program kind 0 refers no forces to the unhaunched axis.
    Owned_Set s, back;
    Last_Alloc_Cases(s.get(), 1, 1);
    s->unhaunched_axis = 1;
    Anschluss_Program_Kind = 0;
    ASSERT_EQ(read_text(written(s.get()), back.get()), 0);
    EXPECT_EQ(back->unhaunched_axis, 0);
}

TEST(LastSetFile, VersionFourShiftsTheColumnAboveValues) {
    Owned_Set s;
    ASSERT_EQ(read_fixture("last_set_v4.txt", s.get()), 0);
    EXPECT_EQ(s->kind, 1);
    EXPECT_EQ(s->count, 2);
    EXPECT_EQ(s->extra_switch, 7);
    EXPECT_EQ(s->unhaunched_axis, 0);
    EXPECT_STREQ(s->cases_axes[1].name, "B 2");
    for (int a = 0; a < 3; ++a)
        for (int i = 0; i < 2; ++i) {
            // Array 1, case 1 has base 300 and must read as 301 to 309, then 0, 0 and 310.
            const double base = 200.0 * a + 100.0 * i;
            const double *v = array_of(s.get(), a)[i].values;
            for (int j = 0; j < 9; ++j) EXPECT_EQ(v[j], base + j + 1);
            EXPECT_EQ(v[9], 0.0);
            EXPECT_EQ(v[10], 0.0);
            EXPECT_EQ(v[11], base + 10);  // value 10 moved to value 12
        }
}

TEST(LastSetFile, VersionTwoNormalCasesInTheirOldOrder) {
    Owned_Set s;
    ASSERT_EQ(read_fixture("last_set_v2_normal.txt", s.get()), 0);
    EXPECT_EQ(s->kind, 2);
    EXPECT_STREQ(s->cases_normal[0].name, "Rahmenecke");
    // value 5, value 4, a dropped value (99), value 6; then 7 to 12 with the version-4 shift.
    const double expected[12] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 0, 0, 30};
    // The expected row runs from 21 to 30, so a wrong place shows at once: 24 and 25 exchanged
    // would mean the old order was kept, a 99 that the dropped value was not dropped.
    for (int j = 0; j < 12; ++j) EXPECT_EQ(s->cases_normal[0].values[j], expected[j]) << j;
}

TEST(LastSetFile, NewerVersionRefused) {
    Run_State state;
    // Version 7 is one above the 6 that the writer puts out.
    const std::string text = " 7\n 1 1 0 0\n";
    const std::string notice =
        "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\nBitte aktualisieren Sie das Programm.";
    for (int quiet : {0, 1}) {
        plat::headless::begin_test(1);
        // An answer is queued only in the pass that opens a box.
        if (!quiet) plat::headless::queue_ok();
        Rec_Quiet_Mode = quiet;
        Owned_Set s;
        // Quiet mode suppresses the notice, not the refusal: the result is 1 in both passes.
        EXPECT_EQ(read_text(text, s.get()), 1);
        EXPECT_EQ(s->count, 0);  // nothing allocated
        const auto &boxes = plat::headless::boxes();
        ASSERT_EQ(boxes.size(), quiet ? 0u : 1u);
        if (!quiet) {
            EXPECT_EQ(joined_lines(boxes[0]), notice);
        }
    }
}

TEST(LastSetFile, ApplicationConversions) {
    Run_State state;
    Owned_Set s;
    Last_Alloc_Cases(s.get(), 2, 0);
    fill_values(s.get());
    // Written once, before the application number changes, so both conversions below start from
    // the same file.
    const std::string text = written(s.get());
    {
        CurOb_Set_Application_Number(APP_CONNECTION);
        Owned_Set r;
        ASSERT_EQ(read_text(text, r.get()), 0);
        // The file's kind 0 becomes 1, and of the three arrays only the axes array keeps loads.
        EXPECT_EQ(r->kind, 1);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 12; ++j) {
                EXPECT_EQ(r->cases_face[i].values[j], 0.0);
                EXPECT_EQ(r->cases_normal[i].values[j], 0.0);
                // In case 1 the sixth value, 2106, is kept and the seventh, 2107, becomes 0.
                EXPECT_EQ(r->cases_axes[i].values[j], j < 6 ? s->cases_axes[i].values[j] : 0.0);
            }
    }
    {
        CurOb_Set_Application_Number(APP_THERMAL_SPLICE);
        Owned_Set r;
        ASSERT_EQ(read_text(text, r.get()), 0);
        // Here the kind stays 0 and the three arrays each keep their first six values.
        EXPECT_EQ(r->kind, 0);
        for (int a = 0; a < 3; ++a)
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 12; ++j)
                    EXPECT_EQ(array_of(r.get(), a)[i].values[j], j < 6 ? array_of(s.get(), a)[i].values[j] : 0.0);
    }
    // Application 154 with an old frame-corner file (kind 2, V of beam 2 given) tells how to give
    // the loads, unless quiet; other applications read it silently.
    const std::string corner =
        "*** Rahmeneckvariante 2 ***\nDie Kraglasten sind auf die Anschnittebene (Stützenflansch) zu beziehen"_cp;
    for (int quiet : {0, 1}) {
        plat::headless::begin_test(1);
        if (!quiet) plat::headless::queue_ok();
        Rec_Quiet_Mode = quiet;
        CurOb_Set_Application_Number(APP_FRAME_CORNER);
        Owned_Set r;
        // The box only informs: the file is read with result 0 whether or not it appears.
        ASSERT_EQ(read_fixture("last_set_v2_normal.txt", r.get()), 0);
        ASSERT_EQ(plat::headless::boxes().size(), quiet ? 0u : 1u);
        if (!quiet) {
            EXPECT_EQ(joined_lines(plat::headless::boxes()[0]), corner);
        }
    }
    plat::headless::begin_test(1);
    // Quiet is switched off for this check, so the missing box must come from the application
    // number.
    Rec_Quiet_Mode = 0;
    CurOb_Set_Application_Number(APP_FRAME_JOINT);
    Owned_Set r;
    ASSERT_EQ(read_fixture("last_set_v2_normal.txt", r.get()), 0);
    EXPECT_TRUE(plat::headless::boxes().empty());
}

TEST(LastSetFile, DamagedFilesAreRefused) {
    Owned_Set s;
    Last_Alloc_Cases(s.get(), 2, 1);
    // Kept to show that a refused read leaves the old array in place, neither released nor
    // replaced.
    const Anschluss_Load_Item *before = s->cases_axes;
    // Counts out of range: result 1 before any allocation.
    for (const char *text : {" 6\n 1 200000 0 0\n", " 6\n 1 -5 0 0\n", " 6\n 1 99999999999 0 0\n"}) {
        EXPECT_EQ(read_text(text, s.get()), 1) << text;
        EXPECT_EQ(s->count, 2);
        EXPECT_EQ(s->cases_axes, before);
    }
    // A name token longer than the field holds.
    const std::string long_name = " 6\n 1 1 0 0\n 0 " + std::string(60, 'A') + "\n 1 2 3 4 5 6 7 8 9 10 11 12\n";
    EXPECT_EQ(read_text(long_name, s.get()), 1);
    // Still the blank name of an allocation, so no part of the 60 characters was stored in the
    // 48-byte field.
    EXPECT_STREQ(s->cases_face[0].name, " ");
    // Short files end with 1 wherever they stop.
    Owned_Set full;
    Last_Alloc_Cases(full.get(), 2, 1);
    fill_values(full.get());
    const std::string text = written(full.get());
    // Cut at 0 the file is empty, at 3 it ends after the version line " 6\n", at 12 after the nine
    // characters of the second line. The last value, " 3112.000000" with its line break, takes 13
    // characters, so the final cut removes exactly that one.
    for (size_t cut : {size_t(0), size_t(3), size_t(12), text.size() / 2, text.size() - 13})  // the last value gone
        EXPECT_EQ(read_text(text.substr(0, cut), s.get()), 1) << cut;
    // A null file or a null set gives the same result 1 as a damaged file.
    EXPECT_EQ(Last_Read_Set(nullptr, s.get()), 1);
    EXPECT_EQ(Last_Write_Set(nullptr, s.get()), 1);
    EXPECT_EQ(Last_Write_Set(stdout, nullptr), 1);
}

TEST(LastSetFile, FuzzCorpusReplays) {
    // Among the corpus: our own writer's files, old versions, a newer one, damaged counts and
    // names, and values a %lf scan takes (nan, inf, 1e300).
    Replay_Corpus("last_set_corpus", Last_Set_Fuzz_One);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
