// A batch run of a bundled example component as the README's main job runs it (fresh folders with
// the shipped annexes and catalogue), its list read back through the renderer's text dump.
#pragma once

#include "example_components.h"

#include "annex_active.h"
#include "main_test_util.h"
#include "rec_version.h"
#include "shipped_catalogue.h"
#include "vexogrft_render.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace example_components {

struct Example_List {
    int status = -1;
    std::string oli;   // the list as written (code page 850, with markup)
    std::string text;  // the renderer's text dump, runs of blanks made one
    std::string dir;
};

inline std::string squeeze_blanks(const std::string &s) {
    std::string out;
    for (char c : s)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// A batch run of one example in fresh folders; `edit` may change the record before it is written
// as the component's input file, which names `annex` as its annex.
inline Example_List run_example(Example which, const char *tag, const std::function<void(Konsole_Record *)> &edit = {},
                                const char *annex = "Deutschland") {
    using namespace main_test;
    const char *name = example_components::name(which);
    const Shipped_Example e = shipped_example(tag, name);
    if (edit) {
        test_support::Shipped_Catalogue catalogue;  // the presets' sections
        example_components::Built b(which);
        edit(b.r);
        write_file(e.dir + "/" + name + "_01.INP", example_components::record_file_text(b.r, annex));
    }
    Nad_Test_Reset();
    const Run_Result run =
        run_main({e.dir + "/" + name, "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    // The run leaves its annex active; the records that later tests build take their defaults
    // from the active annex, so the state before the run comes back.
    Nad_Test_Reset();
    Example_List l;
    l.status = run.status;
    l.dir = e.dir;
    const std::string oli = e.dir + "/" + name + "_01.OLI";
    l.oli = read_file(oli);
    std::string error, broken;
    const std::string txt = e.dir + "/list.txt";
    EXPECT_EQ(OliRender_File(oli, txt, &error, &broken), 0) << error;
    EXPECT_EQ(broken, "");
    l.text = squeeze_blanks(read_file(txt));
    return l;
}

// An input file of the designs users entered (tests/bracket/fixtures/designs/NAME_01.INP).
inline std::string design_fixture(const char *name) {
    return main_test::read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/designs/" + name +
                                "_01.INP");
}

// A batch run of an input file in fresh folders as the component K001 (with its position file),
// its list read back through the renderer.
inline Example_List run_design(const char *tag, const std::string &input) {
    using namespace main_test;
    const Shipped_Example e = shipped_example(tag, "K001");
    write_file(e.dir + "/K001_01.INP", input);
    Nad_Test_Reset();
    const Run_Result run =
        run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    Nad_Test_Reset();
    Example_List l;
    l.status = run.status;
    l.dir = e.dir;
    const std::string oli = e.dir + "/K001_01.OLI";
    l.oli = read_file(oli);
    std::string error, broken;
    const std::string txt = e.dir + "/list.txt";
    EXPECT_EQ(OliRender_File(oli, txt, &error, &broken), 0) << error;
    EXPECT_EQ(broken, "");
    l.text = squeeze_blanks(read_file(txt));
    return l;
}

// A designed component and what its list must say: the lines it holds (blanks squeezed), the lines
// it must not hold, and whether it ends in "Nachweis erbracht", the verdict the standard gives.
struct List_Design {
    const char *tag;
    Example base;
    std::function<void(Konsole_Record *)> edit;
    std::vector<std::string> lines;
    std::vector<std::string> absent;
    bool proven;
};

// Runs each design in batch and checks its list against what the row says.
template <std::size_t N> void expect_lists_of(const List_Design (&designs)[N]) {
    const auto has = [](const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    };
    for (const List_Design &c : designs) {
        SCOPED_TRACE(c.tag);
        const Example_List l = run_example(c.base, c.tag, c.edit);
        ASSERT_EQ(l.status, 1);
        for (const std::string &line : c.lines) EXPECT_TRUE(has(l.text, line)) << line;
        for (const std::string &line : c.absent) EXPECT_FALSE(has(l.text, line)) << line;
        const std::size_t end = l.text.rfind(". Endergebnis");
        EXPECT_EQ(has(l.text, "Nachweis erbracht"), c.proven)
            << (end == std::string::npos ? l.text : l.text.substr(end, 1200));
    }
}

}  // namespace example_components
