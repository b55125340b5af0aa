// The output lists of the two bundled examples and of the batch benchmark's run with a thousand
// ULS load cases, compared byte for byte with the lists the program wrote when the references were
// recorded: a change that is meant to leave the lists alone (a rename, a split function, a named
// constant) proves it here. The lists are megabytes, so fixtures/reference_lists/ keeps their
// SHA-256 digests (as `sha256sum` prints them): one of the whole list and one per block of lines,
// which narrows a difference down to a few lines.
//
// When a list changes on purpose, rewrite the references with
//   BRACKET_UPDATE_GOLDEN=1 build/tests/test_bracket --gtest_filter='ReferenceLists.*'
// and commit them with the change that explains the new lines.
#include "example_run.h"

#include "sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace main_test;
using example_components::Example;

const std::string kReferences = std::string(TEST_FIXTURES) + "/reference_lists";
constexpr size_t kLinesPerBlock = 100;  // lines of a list under one block digest

bool updating() { return std::getenv("BRACKET_UPDATE_GOLDEN") != nullptr; }

// The list of a batch run in fresh folders, as the README's main job runs it; `base` is the name of
// the component's files and `input`/`title` replace the example's input and title files when given.
std::string list_of(Example which, const char *base, const std::string &input = "", const std::string &title = "") {
    const char *name = example_components::name(which);
    const std::string tag = std::string("reference_lists_") + base;
    const Shipped_Example e = shipped_example(tag.c_str(), name);
    if (!input.empty()) write_file(e.dir + "/" + base + "_01.INP", input);
    if (!title.empty()) write_file(e.dir + "/" + base + "_01.TXT", title);
    Nad_Test_Reset();
    const Run_Result run =
        run_main({e.dir + "/" + base, "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    Nad_Test_Reset();
    EXPECT_EQ(run.status, 1) << base << "\n" << run.err;
    return read_file(e.dir + "/" + base + "_01.OLI");
}

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A list that differs from its reference is kept for a look (with diff or the renderer) in the
// temporary folder, every list in the folder BRACKET_KEEP_LISTS names when it is set (to keep the
// lists of the commit before a change); returns where it was written.
std::string keep_for_inspection(const std::string &list, const std::string &file) {
    const char *keep = std::getenv("BRACKET_KEEP_LISTS");
    const fs::path dir = keep && *keep ? fs::path(keep) : fs::temp_directory_path() / "bracket_reference_lists";
    fs::create_directories(dir);
    const std::string path = (dir / file).string();
    write_file(path, list);
    return path;
}

std::string how_to_update() {
    return "If the list changes on purpose, rewrite the references with BRACKET_UPDATE_GOLDEN=1 "
           "build/tests/test_bracket --gtest_filter='ReferenceLists.*' and commit them with the change.";
}

// The digests of a list: the whole list with its size, then one per block of lines, as
// "<first line>-<last line> <sha256>".
std::string digests_of(const std::string &list) {
    const std::vector<std::string> lines = lines_of(list);
    std::string out = test_support::sha256_hex(list) + " " + std::to_string(list.size()) + " bytes " +
                      std::to_string(lines.size()) + " lines\n";
    for (size_t from = 0; from < lines.size(); from += kLinesPerBlock) {
        std::string block;
        const size_t to = std::min(lines.size(), from + kLinesPerBlock);
        for (size_t i = from; i < to; ++i) block += lines[i] + "\n";
        out += std::to_string(from + 1) + "-" + std::to_string(to) + " " + test_support::sha256_hex(block) + "\n";
    }
    return out;
}

// Compares a list with the digests kept as its reference and names the first block of lines
// whose digest differs.
void expect_same_digests(const std::string &list, const std::string &file) {
    const std::string path = kReferences + "/" + file + ".sha256";
    const std::string digests = digests_of(list);
    if (updating()) write_file(path, digests);
    ASSERT_TRUE(fs::exists(path)) << path << " is missing. " << how_to_update();
    const std::string reference = read_file(path);
    if (digests == reference) {
        if (std::getenv("BRACKET_KEEP_LISTS")) keep_for_inspection(list, file);
        return;
    }
    const std::vector<std::string> a = lines_of(reference), b = lines_of(digests);
    size_t i = 1;  // the first line is the whole list's digest; the blocks follow
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::string lines = i < b.size() ? b[i].substr(0, b[i].find(' ')) : "";
    const std::string kept = keep_for_inspection(list, file);
    std::string where = "after its last line";
    if (!lines.empty()) {
        std::string range = lines;
        range.replace(range.find('-'), 1, ",");
        where = "in lines " + lines + " (sed -n '" + range + "p' " + kept + ")";
    }
    ADD_FAILURE() << file << " differs from its reference " << where << ".\nreference: " << a[0]
                  << "\nthis run:  " << b[0] << "\nThis run's list is kept as " << kept
                  << ";\nBRACKET_KEEP_LISTS=<folder> keeps the lists of a run that passes, e.g. of the commit before the change.\n"
                  << how_to_update();
}

TEST(ReferenceLists, Sha256IsTheStandardDigest) {
    EXPECT_EQ(test_support::sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(test_support::sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // two blocks: the padding does not fit behind 56 bytes
    EXPECT_EQ(test_support::sha256_hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(ReferenceLists, TheExamplesWriteTheirReferenceLists) {
    expect_same_digests(list_of(Example::K001, "K001"), "K001_01.OLI");
    expect_same_digests(list_of(Example::K002, "K002"), "K002_01.OLI");
}

// The batch benchmark's largest run (bench/batch_run.sh): K002 with a thousand ULS load cases,
// its files named KB and titled as the benchmark titles them.
TEST(ReferenceLists, TheBatchBenchmarksThousandCaseRunWritesItsReferenceList) {
    std::string input;
    {
        test_support::Shipped_Catalogue catalogue;  // the presets' sections
        input = example_components::input_file_text(Example::K002, 1000);
    }
    ASSERT_FALSE(input.empty());
    const std::string list = list_of(Example::K002, "KB", input, "Position\n12\nKonsole Achse C, 1000 GZT\n");
    ASSERT_GT(list.size(), 100000u);
    expect_same_digests(list, "KB_1000_01.OLI");
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
