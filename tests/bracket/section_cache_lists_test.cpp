// The section values a run computes once and takes again in every further load case change
// nothing in what it writes: K001, K002 and K002 with a thousand ULS load cases give byte for byte
// the same output lists with the cache of section values on and off.
#include "example_run.h"

#include "qclass.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace main_test;
using example_components::Example;

// The list of a batch run of the example in fresh folders, with `uls_cases` ULS load cases (the
// example's own input file for 0) and the cache of section values on or off.
std::string list_of(Example which, int uls_cases, bool cache) {
    const char *name = example_components::name(which);
    const std::string tag = std::string("section_cache_") + name + "_" + std::to_string(uls_cases) + (cache ? "_on" : "_off");
    const Shipped_Example e = shipped_example(tag.c_str(), name);
    if (uls_cases > 0) {
        test_support::Shipped_Catalogue catalogue;  // the presets' sections
        write_file(e.dir + "/" + name + "_01.INP", example_components::input_file_text(which, uls_cases));
    }
    const int was = QClass_Set_Section_Cache(cache ? 1 : 0);
    Nad_Test_Reset();
    const Run_Result run =
        run_main({e.dir + "/" + name, "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    Nad_Test_Reset();
    QClass_Set_Section_Cache(was);
    EXPECT_EQ(run.status, 1) << tag << "\n" << run.err;
    return read_file(e.dir + "/" + name + "_01.OLI");
}

// Where two lists part, with a little of each from there.
std::string first_difference(const std::string &a, const std::string &b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const size_t from = i > 80 ? i - 80 : 0;
    return "at byte " + std::to_string(i) + ":\n" + a.substr(from, 200) + "\n----\n" + b.substr(from, 200);
}

TEST(SectionCacheLists, ListsAreTheSameWithAndWithoutTheCache) {
    struct Case {
        Example which;
        int uls_cases;
    };
    for (const Case c : {Case{Example::K001, 0}, Case{Example::K002, 0}, Case{Example::K002, 1000}}) {
        const std::string off = list_of(c.which, c.uls_cases, false);
        const std::string on = list_of(c.which, c.uls_cases, true);
        ASSERT_GT(off.size(), 1000u) << example_components::name(c.which) << " " << c.uls_cases;
        EXPECT_TRUE(on == off) << example_components::name(c.which) << " with " << c.uls_cases
                               << " load cases: the lists differ " << first_difference(off, on);
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
