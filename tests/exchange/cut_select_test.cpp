// The internal-forces import with stub tools in a temporary EXEC: answers written with our own
// export writer, cancelled and absent tools with a stale answer left in TEMP, arguments that must
// reach the tool unchanged, the component archive, the single import, and the broken answers.
#include "cut_select.h"

#include "file_text.h"
#include "mem_reader.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "stream_capture.h"
#include "temp_dir.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace fs = std::filesystem;

namespace {

const std::string kOpen = "\xAE", kClose = "\xAF";
std::string g(const std::string &t) { return kOpen + t + kClose; }

// A cut object as the environment exports it, written by our writer.
std::string cut_object(int id, double x) {
    NXEExport_Object *o = NXEExport_Create_Object(3, 1, id, ("Schnitt " + std::to_string(id)).c_str(), 1, nullptr);
    double r[16] = {0, x, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0.5, 4.0};
    NXEExport_Scatter_Values(&o->values, nullptr, nullptr, 0, nullptr, r, nullptr, 16, nullptr, nullptr, nullptr, 0,
                             nullptr);
    std::string s = test_support::written([&](FILE *f) { EXPECT_EQ(NXEExport_Write_Object(f, o), 1); });
    NXEExport_Free_Object(o);
    return s;
}

// The answer of the multi-cut import: n cut objects, then per cut the number of records, then the
// records (6n values, number, value, two texts).
std::string multi_answer(int announced, int n, const std::vector<int> &per_cut) {
    std::string a = "MULTICUT Schnittgroessen\n" + std::to_string(announced) + "\n";
    for (int i = 0; i < n; ++i) a += cut_object(10 + i, 1.5 * i);
    a += "\nRESULTS\n";
    int records = 0;
    for (int c : per_cut) a += " " + std::to_string(c), records += c;
    a += "\n";
    for (int r = 0; r < records; ++r) {
        for (int v = 0; v < 6 * n; ++v) a += " " + std::to_string(r * 100 + v) + ".5";
        a += "\n" + std::to_string(7 + r) + " 0.25 " + g("LF " + std::to_string(r + 1)) + " " + g(r == 0 ? "" : "zwei") + "\n";
    }
    return a;
}

struct CutSelect : ::testing::Test {
    fs::path root, exec, temp;
    Tool_Component_Choice choice{};

    void SetUp() override {
        plat::script_reset(1024, 768);
        root = test_support::make_temp_dir("cut select");  // a blank in every path the tool gets
        exec = root / "ex ec";
        temp = root / "te mp";
        fs::create_directories(exec);
        fs::create_directories(temp);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        std::snprintf(choice.name, sizeof choice.name, "%s", "Rahmen 1");
        std::snprintf(choice.path, sizeof choice.path, "%s", (root / "daten" / "K 1").c_str());
        CutSel_Free();
    }
    void TearDown() override {
        CutSel_Free();
        unsetenv("EXEC");
        unsetenv("TEMP");
    }
    // A selection stub: writes its arguments to args.txt and copies answer.txt (when there is
    // one) as its answer.
    void vantrel(const std::string *answer) {
        if (answer) write_file(exec / "answer.txt", *answer);
        else fs::remove(exec / "answer.txt");
        fs::path p = exec / "Vantrel";
        write_file(p, "#!/bin/sh\nd=$(dirname \"$0\"); printf '%s\\n' \"$#\" \"$@\" > \"$d/args.txt\"\n"
                      "[ -f \"$d/answer.txt\" ] && cp \"$d/answer.txt\" \"$TEMP/Vantrel.res\"\nexit 0\n");
        fs::permissions(p, fs::perms::owner_all);
    }
    std::vector<std::string> args() {
        std::vector<std::string> lines;
        std::stringstream s(read_file(exec / "args.txt"));
        for (std::string l; std::getline(s, l);) lines.push_back(l);
        return lines;
    }
};

// A good answer for two cuts: the cut objects, the records with their values and texts; the
// accessors answer within the records and nothing outside them.
TEST_F(CutSelect, MultiCutImport) {
    std::string answer = multi_answer(2, 2, {2, 1});
    vantrel(&answer);
    const char *names[] = {"Schnitt links", "Schnitt \"rechts\"; $HOME `id` $(touch pwned)"};
    EXPECT_EQ(CutSel_Tool_Present(), 1);
    ASSERT_EQ(Import_BeamCutMultiResults0(&choice, 10000, 28735, 0, 58, 2, names), 3);
    std::vector<std::string> a = args();
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0], "8");
    EXPECT_EQ(a[1], (root / "daten" / "K 1.EX2").string());
    EXPECT_EQ(a[2], "10000");
    EXPECT_EQ(a[3], "28735");
    EXPECT_EQ(a[4], "0");
    EXPECT_EQ(a[5], "58");
    EXPECT_EQ(a[6], "2");
    EXPECT_EQ(a[7], names[0]);
    EXPECT_EQ(a[8], names[1]);
    EXPECT_FALSE(fs::exists(exec / "pwned"));
    EXPECT_NE(plat::find_drawn_text("Bitte w\x84hlen Sie Schnittgr\x94\xE1" "en aus"), nullptr);

    ASSERT_NE(CutSel_Get_Cut_Object(1), nullptr);
    EXPECT_EQ(CutSel_Get_Cut_Object(1)->param.identifier, 11);
    EXPECT_EQ(NXEExport_Value_Double(&CutSel_Get_Cut_Object(1)->values, 1), 1.5);
    EXPECT_EQ(CutSel_Get_Cut_Count(0), 2);
    EXPECT_EQ(CutSel_Get_Cut_Count(1), 1);
    EXPECT_EQ(CutSel_Get_Cut_Object(2), nullptr);
    float v[12];
    ASSERT_EQ(CutSel_Get_Values(2, v), 1);
    EXPECT_EQ(v[0], 200.5f);
    EXPECT_EQ(v[11], 211.5f);
    EXPECT_EQ(CutSel_Get_Id(1), 8);
    EXPECT_EQ(CutSel_Get_Value(1), 0.25f);
    EXPECT_STREQ(CutSel_Get_Text_1(0), "LF 1");
    EXPECT_EQ(CutSel_Get_Text_2(0), nullptr);  // an empty text is no text
    EXPECT_STREQ(CutSel_Get_Text_2(1), "zwei");
    EXPECT_EQ(CutSel_Get_Text_3(1), nullptr);
    for (int bad : {-1, 3}) {
        EXPECT_EQ(CutSel_Get_Values(bad, v), 0);
        EXPECT_EQ(CutSel_Get_Id(bad), 0);
        EXPECT_EQ(CutSel_Get_Text_1(bad), nullptr);
    }
    EXPECT_TRUE(fs::exists(temp / "Vantrel.res"));  // the answer stays

    // a second import without freeing replaces the records; the component stays remembered
    answer = multi_answer(1, 1, {1});
    vantrel(&answer);
    ASSERT_EQ(Import_BeamCutMultiResults0(&choice, 10000, 28735, 0, 58, 1, names), 1);
    EXPECT_EQ(CutSel_Get_Id(1), 0);
    EXPECT_EQ(std::string(CutSel_Component_Path()), choice.path);
    CutSel_Free();
    EXPECT_EQ(CutSel_Get_Cut_Object(0), nullptr);
    EXPECT_EQ(CutSel_Get_Values(0, v), 0);
    EXPECT_EQ(std::string(CutSel_Component_Path()), choice.path);
}

// An answer of an earlier run is never imported: the cancelled tool writes none, the absent tool
// says so at once; neither reads the stale file, which is gone afterwards.
TEST_F(CutSelect, StaleAnswerIsNotImported) {
    const char *names[] = {"A"};
    std::string stale = multi_answer(1, 1, {1});
    write_file(temp / "Vantrel.res", stale);
    vantrel(nullptr);  // cancelled: no answer
    EXPECT_EQ(Import_BeamCutMultiResults0(&choice, 1, 2, 3, 4, 1, names), 0);
    EXPECT_FALSE(fs::exists(temp / "Vantrel.res"));
    EXPECT_EQ(CutSel_Get_Cut_Object(0), nullptr);

    fs::remove(exec / "Vantrel");
    write_file(temp / "Vantrel.res", stale);
    plat::clear_texts_drawn();
    EXPECT_EQ(CutSel_Tool_Present(), 0);
    long long t0 = plat::clock_ms();
    plat::headless::queue_ok();
    EXPECT_EQ(Import_BeamCutMultiResults0(&choice, 1, 2, 3, 4, 1, names), 0);
    EXPECT_EQ(plat::clock_ms(), t0);  // no wait for a tool that never started
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    const auto &box = plat::headless::boxes()[0];
    EXPECT_EQ(box.title, "Installationsproblem");
    EXPECT_EQ(box.lines, (std::vector<std::string>{"Das NXE-Werkzeug", "- Vantrel -", "ist nicht installiert!"}));
    EXPECT_EQ(plat::find_drawn_text("Bitte"), nullptr);
    EXPECT_EQ(CutSel_Get_Id(0), 0);

    // an answer older than the start (one the tool did not write now) is not read either
    write_file(exec / "answer.txt", stale);
    fs::path p = exec / "Vantrel";
    write_file(p, "#!/bin/sh\ncp \"$(dirname \"$0\")/answer.txt\" \"$TEMP/Vantrel.res\"; "
                  "touch -d '2001-01-01' \"$TEMP/Vantrel.res\"\n");
    fs::permissions(p, fs::perms::owner_all);
    EXPECT_EQ(Import_BeamCutMultiResults0(&choice, 1, 2, 3, 4, 1, names), 0);
}

// Answers that import nothing: eleven cuts (refused before the tool starts), a count that differs
// from the names, no cuts, a broken text, a missing RESULTS line, a broken cut object.
TEST_F(CutSelect, RefusedAndBrokenAnswers) {
    std::vector<std::string> many(11, "S");
    std::vector<const char *> names;
    for (const std::string &s : many) names.push_back(s.c_str());
    std::string answer = multi_answer(11, 11, std::vector<int>(11, 1));
    vantrel(&answer);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&choice, 1, 2, 3, 4, 11, names.data()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_FALSE(fs::exists(exec / "args.txt"));  // the tool was not started

    std::string with_results = multi_answer(2, 2, {1, 1});
    std::string broken_text = with_results;
    broken_text.replace(broken_text.rfind(kOpen), 1, "x");
    std::string no_results = with_results;
    no_results.replace(no_results.find("RESULTS"), 7, "RESULTX");
    std::string broken_cut = with_results;
    broken_cut.replace(broken_cut.find("\n0x3"), 4, "\nxyz");
    struct Case {
        std::string answer;
        int n;
    } cases[] = {{multi_answer(3, 2, {1, 1}), 2}, {multi_answer(0, 0, {}), 0}, {broken_text, 2},
                 {no_results, 2}, {broken_cut, 2}, {multi_answer(2, 2, {0, 0}), 2}, {multi_answer(2, 2, {-1, 2}), 2}};
    for (const Case &c : cases) {
        vantrel(&c.answer);
        EXPECT_EQ(Import_BeamCutMultiResults0(&choice, 1, 2, 3, 4, c.n, names.data()), 0) << c.answer.substr(0, 60);
        EXPECT_EQ(CutSel_Get_Values(0, nullptr), 0);
    }
}

// The component archive: the data file is extracted into TEMP by the 7-Zip program (a stub here),
// handed to the tool and removed afterwards; a failed extraction imports nothing.
TEST_F(CutSelect, ComponentArchive) {
    const char *names[] = {"A"};
    std::string answer = multi_answer(1, 1, {1});
    vantrel(&answer);
    choice.archive_flag = 1;
    write_file(root / "K1.7z", "archiv");
    std::snprintf(choice.archive_path, sizeof choice.archive_path, "%s", (root / "K1.7z").c_str());
    EXPECT_EQ(Import_BeamCutMultiResults0(&choice, 1, 2, 3, 4, 1, names), 0);  // no 7za: nothing
    EXPECT_FALSE(fs::exists(exec / "args.txt"));

    fs::path z = exec / "7za";
    // 7za e -y -o<folder> -- archive member: writes the member into the folder
    write_file(z, "#!/bin/sh\nout=\"${3#-o}\"; echo \"$6 aus $5\" > \"$out/$6\"\n");
    fs::permissions(z, fs::perms::owner_all);
    fs::path p = exec / "Vantrel";
    write_file(p, "#!/bin/sh\nd=$(dirname \"$0\"); cp \"$1\" \"$d/data.txt\"; printf '%s\\n' \"$#\" \"$@\" > \"$d/args.txt\"\n"
                  "cp \"$d/answer.txt\" \"$TEMP/Vantrel.res\"\n");
    fs::permissions(p, fs::perms::owner_all);
    ASSERT_EQ(Import_BeamCutMultiResults0(&choice, 1, 2, 3, 4, 1, names), 1);
    EXPECT_EQ(args().at(1), (temp / "AAAA.EX2").string());
    EXPECT_EQ(read_file(exec / "data.txt"), "AAAA.EX2 aus " + (root / "K1.7z").string() + "\n");
    EXPECT_FALSE(fs::exists(temp / "AAAA.EX2"));
}

// Without a component given: the remembered one is offered ("Gleiches Bauteil"); no starts the
// component selection, which has no tool here.
TEST_F(CutSelect, RememberedComponent) {
    std::string answer = multi_answer(1, 1, {1});
    vantrel(&answer);
    const char *names[] = {"A"};
    ASSERT_EQ(Import_BeamCutMultiResults0(&choice, 1, 2, 3, 4, 1, names), 1);
    plat::headless::queue_answer(true);
    EXPECT_EQ(CutSel_Import_Multi_Ask(1, 2, 3, 4, 1, names), 1);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(plat::headless::boxes()[0].lines,
              (std::vector<std::string>{"Gleiches Bauteil", "(Rahmen 1)", "wie zuvor?"}));
    plat::headless::script("answer no\nok\n");  // no, then Morquin is not installed
    EXPECT_EQ(CutSel_Import_Multi_Ask(1, 2, 3, 4, 1, names), 0);
    EXPECT_EQ(plat::headless::boxes().at(2).lines.at(1), "- Morquin -");
}

// The single import: "V:" line, record count and values per record, the records, then the info
// texts; a wrong info count keeps the records without texts.
TEST_F(CutSelect, SingleImport) {
    std::string answer = "V:3\n2 4\n 1 2 3 4\n5 1.5 " + g("a") + g("") + "\n 5 6 7 8 6 2.5 " + g("b") + g("c") +
                         "\n2 Info\n" + g("i1") + g("i2") + g("i3") + g("i4") + g("i5") + g("j1") + g("") + g("j3") +
                         g("j4") + g("j5") + "\n";
    vantrel(&answer);
    ASSERT_EQ(CutSel_Import_Single(&choice, 1, 2, 3, 4), 2);
    EXPECT_EQ(args().size(), 6u);  // count, data file and p1..p4: no cut count
    float v[4];
    CutSel_Get_Values(1, v);
    EXPECT_EQ(v[3], 8.0f);
    EXPECT_STREQ(CutSel_Get_Text_3(0), "i1");
    EXPECT_STREQ(CutSel_Get_Text_7(0), "i5");
    EXPECT_EQ(CutSel_Get_Text_4(1), nullptr);
    EXPECT_STREQ(CutSel_Get_Text_7(1), "j5");

    struct Case {
        std::string answer;
        int result;
    } cases[] = {{"V:1\n1 2\n 1 2 3 0.5 " + g("a") + g("b") + "\n7 Info\n", 1},
                 {"V:1\n1 2\n 1 2 3 0.5 " + g("a") + g("b") + "\n1 Info\n" + g("x") + "kaputt", 1},
                 {"1\n1 2\n", 0},
                 {"V:1\n0 2\n", 0},
                 {"V:1\n1 2\n 1 2 3 0.5 " + g("a") + "b\n", 0}};
    for (const Case &c : cases) {
        Mem_Reader r(c.answer);
        EXPECT_EQ(CutSel_Read_Single_Answer(r.f), c.result) << c.answer;
        if (&c == &cases[1]) {
            EXPECT_STREQ(CutSel_Get_Text_3(0), "x");  // texts read before the break stay
            EXPECT_EQ(CutSel_Get_Text_4(0), nullptr);
        }
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
