// The annex file: written and read back, sections in any order, files without a version line or
// with the header only, long names, user annexes activated by name with the report of missing or
// damaged files, and the one-time move of the older annex list into numbered files.
#include "annex_file.h"

#include "annex_active.h"
#include "annex_ec012.h"
#include "annex_sections.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "stream_capture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string fresh_dir(const char *tag) {
    return test_support::make_temp_dir(std::string("nadf_") + tag);
}

void write_file(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

std::string read_file(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Nad_Annex_Set default_set() {
    Nad_Annex_Set s{};
    Nad_Annex_Set_Defaults(&s);
    return s;
}

int read_text(const std::string &text, Nad_Annex_Set *set) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    int r = Nad_File_Read(f, set);
    std::fclose(f);
    return r;
}

std::string write_text(const Nad_Annex_Set &s) {
    return test_support::written([&](FILE *f) { EXPECT_EQ(Nad_File_Write(f, &s), 1); });
}

void expect_same_blocks(const Nad_Annex_Set &a, const Nad_Annex_Set &b) {
    EXPECT_EQ(Nad_EC0_Compare_Block(&a.ec0, &b.ec0), 0);
    EXPECT_EQ(Nad_EC2_Compare_Block(&a.ec2, &b.ec2), 0);
    EXPECT_EQ(Nad_EC3_Differs(&a.ec3, &b.ec3), 0);
    EXPECT_EQ(Nad_EC5_Differs(&a.ec5, &b.ec5), 0);
    EXPECT_EQ(Nad_EC6_Equal(&a.ec6, &b.ec6), 1);
    EXPECT_EQ(Nad_EC9_Equal(&a.ec9, &b.ec9), 1);
}

// The sections of a file text, split at their keywords.
std::vector<std::string> sections(const std::string &text, std::string &head) {
    std::vector<std::string> parts;
    size_t at = text.find("#EC");
    head = text.substr(0, at);
    while (at != std::string::npos) {
        size_t next = text.find("#EC", at + 1);
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return parts;
}

TEST(NadFile, WriteReadWrite) {
    Nad_Annex_Set s = default_set();
    s.flag = 7;
    s.option = 1;
    std::snprintf(s.name, sizeof s.name, "%s", "\x99sterreich");
    s.ec3.ec3_1.gamma_M1 = 1.05;
    s.ec3.ec3_8.gamma_Mf_sl_high = 1.4;
    s.ec5.na7 = 1;
    s.ec6.gamma_M_acc = 1.2;
    s.ec9.C = 1.3;
    const std::string first = write_text(s);
    EXPECT_EQ(first.rfind("NAD/Version 1\n\n 7 \xAE\x99sterreich\xAF 1\n\n\n#EC0\n", 0), 0u);
    EXPECT_NE(first.find("\n\n#EC3\n EC3-1 Parameter\n"), std::string::npos);
    Nad_Annex_Set r = default_set();
    ASSERT_NE(read_text(first, &r), 0);
    EXPECT_EQ(write_text(r), first);
    EXPECT_EQ(r.flag, 7);
    EXPECT_STREQ(r.name, "\x99sterreich");
    EXPECT_EQ(r.option, 1);
    expect_same_blocks(r, s);
    EXPECT_DOUBLE_EQ(r.ec9.C, 1.3);

    // the sections in reverse order load the same
    std::string head;
    std::vector<std::string> parts = sections(first, head);
    ASSERT_EQ(parts.size(), 6u);
    std::string reversed = head;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) reversed += *it + "\n";
    Nad_Annex_Set o = default_set();
    ASSERT_NE(read_text(reversed, &o), 0);
    expect_same_blocks(o, s);
    EXPECT_EQ(write_text(o), first);
}

// A write that fails is reported, also when the data still stood in the stream's buffer; the
// whole-file writer then leaves nothing behind.
// A read from the file that fails (a failing disk) is noted as the I/O error it is, wherever in
// the file it comes, also when a later section's search starts the file again: the file is not
// read, rather than taken in part or called a file without a version line.
TEST(NadFile, ReadErrorIsNamedAsOne) {
    const std::string text = write_text(default_set());
    struct Cookie {
        std::string text;
        size_t at, fail_from;
    };
    cookie_io_functions_t io{};
    io.read = [](void *c, char *buf, size_t n) -> ssize_t {
        auto *k = static_cast<Cookie *>(c);
        if (k->at >= k->fail_from) {
            errno = EIO;
            return -1;
        }
        const size_t got = std::min({n, k->fail_from - k->at, k->text.size() - k->at});
        std::copy_n(k->text.data() + k->at, got, buf);
        k->at += got;
        return static_cast<ssize_t>(got);
    };
    io.seek = [](void *c, off64_t *offset, int whence) {
        auto *k = static_cast<Cookie *>(c);
        if (whence != SEEK_SET) return -1;
        k->at = static_cast<size_t>(*offset);
        return 0;
    };
    for (const char *where : {"NAD/Version", "#EC0", "#EC3", "#EC9"}) {
        SCOPED_TRACE(where);
        Cookie cookie{text, 0, text.find(where) + 6};
        FILE *f = fopencookie(&cookie, "r", io);
        ASSERT_NE(f, nullptr);
        std::setvbuf(f, nullptr, _IONBF, 0);
        Nad_Annex_Set s = default_set();
        Nad_File_Status status{};
        EXPECT_EQ(Nad_File_Read(f, &s, &status), 0);
        EXPECT_EQ(status.read_error, 1);
        std::fclose(f);
    }
    Nad_Annex_Set s = default_set();
    Nad_File_Status status{};
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    EXPECT_EQ(Nad_File_Read(f, &s, &status), 1);
    EXPECT_EQ(status.read_error, 0);
    std::fclose(f);
}

TEST(NadFile, FailedWriteIsReported) {
    const Nad_Annex_Set s = default_set();
    FILE *full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(Nad_File_Write(full, &s), 0);
    std::fclose(full);
    EXPECT_EQ(Nad_File_Write(nullptr, &s), 0);

    const std::string missing = fresh_dir("whole") + "/no such folder/X.NAD";
    EXPECT_EQ(Nad_File_Write_Whole(missing.c_str(), &s), 0);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(missing).parent_path()));
}

TEST(NadFile, HeaderCases) {
    // no version line: nothing is read
    Nad_Annex_Set s = default_set();
    EXPECT_EQ(read_text(" 7 \xAEX\xAF 1\n\n#EC9\n 5\n 0\n 9 9 9 9 9 9 9 9 9 9\n", &s), 0);
    EXPECT_DOUBLE_EQ(s.ec9.gamma_M0, 1.1);
    EXPECT_STREQ(s.name, "EC-Standard");
    // a name of 40 characters is cut to 27 and nothing behind the name field is touched
    const std::string forty(40, 'N');
    s = default_set();
    ASSERT_NE(read_text("NAD/Version 3\n\n 5 \xAE" + forty + "\xAF 2\n", &s), 0);
    EXPECT_EQ(std::string(s.name), forty.substr(0, 27));
    EXPECT_EQ(s.option, 2);
    EXPECT_EQ(s.ec3.option, 0);
    EXPECT_DOUBLE_EQ(s.ec3.ec3_1.gamma_M0, 1.0);
}

class NadFileLoad : public testing::Test {
protected:
    void SetUp() override {
        dram = fresh_dir("dram");
        data = fresh_dir("data");
        std::filesystem::create_directories(dram + "/NADS");
        std::filesystem::create_directories(data + "/NAD");
        setenv("DRAM", dram.c_str(), 1);
        setenv("DATA", data.c_str(), 1);
        Nad_Test_Reset();
    }
    void TearDown() override {
        unsetenv("DRAM");
        unsetenv("DATA");
        Rec_Quiet_Mode = 0;
        Nad_Test_Reset();
    }
    std::string dram, data;
};

// A file of version and header lines only: every block at its defaults, the option number copied
// into each block and the user flag set by the file number.
TEST_F(NadFileLoad, HeaderOnlyFile) {
    write_file(dram + "/NADS/1.NAD", "NAD/Version 1\n\n 3 \xAENur Kopf\xAF 4\n");
    Nad_Annex_Set s = default_set();
    ASSERT_EQ(Nad_File_Load(1, nullptr, &s), 1);
    EXPECT_EQ(s.user_annex, 1);
    EXPECT_EQ(s.flag, 3);
    EXPECT_STREQ(s.name, "Nur Kopf");
    EXPECT_EQ(s.ec3.option, 4);
    EXPECT_EQ(s.ec5.option, 4);
    EXPECT_EQ(s.ec6.option, 4);
    EXPECT_EQ(s.ec9.option, 4);
    EXPECT_EQ(s.ec2.option, 4);
    Nad_Annex_Set d = default_set();
    d.ec2.option = d.ec3.option = d.ec5.option = d.ec6.option = d.ec9.option = 4;
    expect_same_blocks(s, d);
    EXPECT_EQ(Nad_File_Last_Status()->damaged[0], '\0');
    // a built-in file from DATA
    write_file(data + "/NAD/Standard.NAD", write_text(default_set()));
    s = default_set();
    s.user_annex = 1;
    ASSERT_EQ(Nad_File_Load(0, "Standard", &s), 1);
    EXPECT_EQ(s.user_annex, 0);
    // missing variable or file
    EXPECT_EQ(Nad_File_Load(0, "Deutschland", &s), 0);
    EXPECT_EQ(Nad_File_Last_Status()->named, 1);
    EXPECT_EQ(Nad_File_Last_Status()->opened, 0);
    unsetenv("DRAM");
    EXPECT_EQ(Nad_File_Load(1, nullptr, &s), 0);
    EXPECT_EQ(Nad_File_Last_Status()->named, 0);
}

// A user annex activated by name gives its values to the block accessors.
TEST_F(NadFileLoad, UserAnnexActivatedByName) {
    Nad_Annex_Set s = default_set();
    s.flag = 5;
    std::snprintf(s.name, sizeof s.name, "%s", "Testland");
    s.ec3.ec3_1.gamma_M1 = 1.1;
    s.ec9.gamma_M0 = 1.15;
    ASSERT_EQ(Nad_User_File_Save(1, &s), 1);
    write_file(data + "/NAD/Deutschland.NAD", write_text(default_set()));
    plat::headless::begin_test(2);   // no box may appear
    Nad_Set_Active_By_Name("Testland");
    EXPECT_STREQ(Nad_Active_Name(), "Testland");
    EXPECT_DOUBLE_EQ(Nad_Get_EC3_Block()->ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(Nad_Get_EC9_Block()->gamma_M0, 1.15);
    EXPECT_EQ(Nad_Set_Storage()->user_annex, 1);
    EXPECT_TRUE(plat::headless::boxes().empty());
    plat::headless::end_test();
    // deleting the file
    EXPECT_EQ(Nad_User_File_Save(1, nullptr), 1);
    EXPECT_FALSE(std::filesystem::exists(dram + "/NADS/1.NAD"));
}

// A missing, foreign or damaged annex file is reported once per activation, and the values stay
// at the defaults (or what was read, with defaults for the rest). The name shown for the values in
// force never names the annex whose values were not used, and the warning says what is in force.
TEST_F(NadFileLoad, FailuresAreReported) {
    struct Case {
        const char *what;
        const char *file;   // null: no Deutschland.NAD
        const char *said;
        double gamma_M1;
        int in_force;
        const char *display;
        const char *warning;
    } cases[] = {
        {"missing", nullptr, "kann nicht gelesen werden.", 1.0, NAD_IN_FORCE_RECOMMENDED,
         "empfohlene Werte (Deutschland nicht gelesen)", "kann nicht gelesen werden. Es gelten die empfohlenen Werte"},
        {"foreign", "Kein Anhang\n", "ohne \"NAD/Version\"", 1.0, NAD_IN_FORCE_RECOMMENDED,
         "empfohlene Werte (Deutschland nicht gelesen)", "Es gelten die empfohlenen Werte"},
        {"damaged",
         "NAD/Version 1\n\n 18 \xAE"
         "Deutschland\xAF 1\n\n\n#EC3\n EC3-1 Parameter\n 5 1.0 1.1 1.25 1.0 x\n",
         "#EC3", 1.1, NAD_IN_FORCE_INCOMPLETE, "Deutschland, unvollst\x84ndig (sonst empfohlene Werte)",
         "unvollst\x84ndig in #EC3. Dort gelten die empfohlenen Werte."},
        // a value beyond its range (a decimal point slipped, or a factor of nought): the file is
        // refused whole, none of its values is taken
        {"factors a tenth",
         "NAD/Version 1\n\n 18 \xAE"
         "Deutschland\xAF 1\n\n\n#EC3\n EC3-1 Parameter\n 5 0.10 0.11 0.125 1.0 1.0 1.25 0 1.0\n"
         " 0.4 0.75 0 1.0 1 1.0\n 350 300 250 200 150 300 250 200 150 100\n",
         "au\xE1"
         "erhalb des zul\x84ssigen Bereichs: EN 1993-1-1: \xC0_M0 = 0.1 (zul\x84ssig: 0.5 bis 10).",
         1.0, NAD_IN_FORCE_RECOMMENDED, "empfohlene Werte (Deutschland nicht gelesen)",
         "Bereichs (EN 1993-1-1: \xC0_M0 = 0.1 (zul\x84ssig: 0.5 bis 10)). Es gelten die empfohlenen Werte, nicht"},
        {"fatigue factor nought",
         "NAD/Version 1\n\n 18 \xAE"
         "Deutschland\xAF 1\n\n\n#EC3\n EC3-1 Parameter\n 5 1.0 1.1 1.25 1.0 1.0 1.25 0 1.0\n"
         " 0.4 0.75 0 1.0 1 1.0\n 350 300 250 200 150 300 250 200 150 100\n"
         " EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 0 1.15 1.15 1.35\n 1 1.1\n",
         "EN 1993-1-8: \xC0_Mf (Schadenstoleranz, niedrige Schadensfolgen) = 0 (zul\x84ssig: 0.5 bis 100).", 1.0,
         NAD_IN_FORCE_RECOMMENDED, "empfohlene Werte (Deutschland nicht gelesen)",
         "Schadensfolgen) = 0 (zul\x84ssig: 0.5 bis 100)). Es gelten die empfohlenen Werte"},
    };
    for (const Case &c : cases) {
        std::filesystem::remove(data + "/NAD/Deutschland.NAD");
        if (c.file) write_file(data + "/NAD/Deutschland.NAD", c.file);
        Nad_Test_Reset();
        plat::headless::begin_test(2);
        plat::headless::queue_ok();
        EXPECT_DOUBLE_EQ(Nad_Get_EC3_Block()->ec3_1.gamma_M1, c.gamma_M1) << c.what;
        EXPECT_DOUBLE_EQ(Nad_Get_EC3_Block()->ec3_1.gamma_M2, 1.25) << c.what;
        ASSERT_EQ(plat::headless::boxes().size(), 1u) << c.what;
        const plat::headless::Box_Record &box = plat::headless::boxes()[0];
        EXPECT_EQ(box.title, "Nationaler Anhang");
        EXPECT_NE(box.lines.at(1).find("Deutschland.NAD"), std::string::npos) << c.what;
        EXPECT_NE(box.lines.at(2).find(c.said), std::string::npos) << c.what;
        plat::headless::end_test();
        EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
        EXPECT_EQ(Nad_In_Force(), c.in_force) << c.what;
        EXPECT_STREQ(Nad_Display_Name(), c.display) << c.what;
        EXPECT_NE(std::string(Nad_Fallback_Warning()).find(c.warning), std::string::npos) << Nad_Fallback_Warning();
        // a batch run says it in one line on standard error
        Nad_Test_Reset();
        Rec_Quiet_Mode = 1;
        testing::internal::CaptureStderr();
        Nad_Set_Active_By_Name("Deutschland");
        Nad_Set_Active_By_Name("Deutschland");  // activated again in the same run
        std::string err = testing::internal::GetCapturedStderr();
        Rec_Quiet_Mode = 0;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what << err;
        EXPECT_NE(err.find("Deutschland.NAD"), std::string::npos) << c.what;
    }
    // the shipped file read whole: the annex is in force as named
    std::filesystem::remove(data + "/NAD/Deutschland.NAD");
    std::filesystem::copy_file(std::string(BRACKET_SOURCE_DIR) + "/data/NAD/Deutschland.NAD",
                               data + "/NAD/Deutschland.NAD");
    Nad_Test_Reset();
    EXPECT_EQ(Nad_In_Force(), NAD_IN_FORCE_AS_NAMED);
    EXPECT_STREQ(Nad_Display_Name(), "Deutschland");
    EXPECT_STREQ(Nad_Fallback_Warning(), "");
    // Without DATA no file is named: no box on each activation, but the recommended values are in
    // force and nothing may name the German annex for them.
    unsetenv("DATA");
    Nad_Test_Reset();
    plat::headless::begin_test(2);
    EXPECT_DOUBLE_EQ(Nad_Get_EC3_Block()->ec3_1.gamma_M1, 1.0);
    EXPECT_TRUE(plat::headless::boxes().empty());
    plat::headless::end_test();
    EXPECT_EQ(Nad_In_Force(), NAD_IN_FORCE_RECOMMENDED);
    EXPECT_STREQ(Nad_Display_Name(), "empfohlene Werte (Deutschland nicht gelesen)");
    EXPECT_NE(
        std::string(Nad_Fallback_Warning()).find("der Ordner DATA ist nicht angegeben. Es gelten die empfohlenen"),
        std::string::npos)
        << Nad_Fallback_Warning();
    // the built-in standard entry is the recommended values, read or not
    Nad_Test_Reset();
    Nad_Set_Active_By_Name("EC-Standardparameter");
    EXPECT_EQ(Nad_In_Force(), NAD_IN_FORCE_AS_NAMED);
    EXPECT_STREQ(Nad_Display_Name(), "EC-Standardparameter");
}

TEST_F(NadFileLoad, OlderListMovedOnce) {
    std::filesystem::remove(dram + "/NADS");
    const std::string list =
        "#NAD\n 18 \xAE" "Deutschland alt\xAF\n EC3 Parameter\n 1\n EC3-1 Parameter\n 0 1.0 1.1 1.25\n"
        "#NAD\n 3 \xAE\x99sterreich\xAF\n EC3-8 Parameter\n 2\n 0 1.0 1.05 1.25\n 1.3 1.0 1.0 1.0 1.1 1.1\n"
        " EC5 Parameter\n 2\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n"
        "#NAD\n 9 \xAE" "Dritter\xAF\n";
    write_file(dram + "/NADs-EC2.DEF", list);
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const char *names[] = {"Deutschland alt", "\x99sterreich", "Dritter"};
    const int flags[] = {18, 3, 9};
    const double gamma_M1[] = {1.1, 1.05, 1.0};
    for (int n = 1; n <= 3; ++n) {
        const std::string path = dram + "/NADS/" + std::to_string(n) + ".NAD";
        ASSERT_TRUE(std::filesystem::exists(path)) << n;
        Nad_Annex_Set s = default_set();
        FILE *f = std::fopen(path.c_str(), "r");
        ASSERT_NE(Nad_File_Read(f, &s), 0);
        std::fclose(f);
        EXPECT_EQ(s.option, 0) << n;
        EXPECT_EQ(s.flag, flags[n - 1]);
        EXPECT_STREQ(s.name, names[n - 1]);
        EXPECT_DOUBLE_EQ(s.ec3.ec3_1.gamma_M1, gamma_M1[n - 1]) << n;
    }
    EXPECT_FALSE(std::filesystem::exists(dram + "/NADS/4.NAD"));
    // the EN 1995 block of the second record was taken over
    Nad_Annex_Set s = default_set();
    FILE *f = std::fopen((dram + "/NADS/2.NAD").c_str(), "r");
    Nad_File_Read(f, &s);
    std::fclose(f);
    EXPECT_EQ(s.ec5.na11, 1);
    EXPECT_EQ(s.ec5.option, 1);
    // a second call does nothing, even with a changed list
    write_file(dram + "/NADs-EC2.DEF", list + "#NAD\n 4 \xAEVierter\xAF\n");
    std::filesystem::remove(dram + "/NADS/3.NAD");
    Safeguard_Proper_Version();
    EXPECT_FALSE(std::filesystem::exists(dram + "/NADS/3.NAD"));
    EXPECT_FALSE(std::filesystem::exists(dram + "/NADS/4.NAD"));
    // the list of annexes offers the moved annexes (up to the first missing number)
    Nad_Build_List();
    EXPECT_EQ(Nad_List_Count(), 4);
    // without DRAM nothing is moved, and nothing is said beside the program's own lines
    unsetenv("DRAM");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The user folder is made once: a user folder that is missing, or a file named NADS in the place
// of the folder, gives the reason on standard error and nothing on standard output, moves nothing
// and still lists the built-in annexes; a second listing says the same again.
TEST_F(NadFileLoad, UserFolderMissingOrBlocked) {
    const std::string lines = "";
    std::filesystem::remove_all(dram);
    for (int pass = 0; pass < 2; ++pass) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Nad_Build_List();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), lines);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Nationaler Anhang: der Ordner " + dram + "/NADS kann nicht angelegt werden.\n");
        EXPECT_EQ(Nad_List_Count(), 2);
        EXPECT_FALSE(std::filesystem::exists(dram));
    }

    std::filesystem::create_directories(dram);
    write_file(dram + "/NADS", "no folder");
    write_file(dram + "/NADs-EC2.DEF", "#NAD\n 3 \xAEZwei\xAF\n");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), lines);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Nationaler Anhang: der Ordner " + dram + "/NADS kann nicht angelegt werden.\n");
    EXPECT_EQ(read_file(dram + "/NADS"), "no folder");
}

} // namespace

// The active set written as base + "_EC2.NAD": our own reader gives back the set as it stood, with
// its header; without an active annex "Deutschland" is activated first; a base in a missing folder
// writes nothing and leaves no temporary file.
TEST_F(NadFileLoad, ActiveSetWrittenAsAnnexFile) {
    Nad_Annex_Set s = default_set();
    s.flag = 5;
    s.option = 0;
    std::snprintf(s.name, sizeof s.name, "%s", "Testland");
    s.ec3.ec3_1.gamma_M1 = 1.1;
    s.ec9.gamma_M0 = 1.15;
    ASSERT_EQ(Nad_User_File_Save(1, &s), 1);
    Nad_Annex_Set de = default_set();
    de.flag = 18;
    std::snprintf(de.name, sizeof de.name, "%s", "Deutschland");
    de.ec3.ec3_1.gamma_M1 = 1.05;
    write_file(data + "/NAD/Deutschland.NAD", write_text(de));
    plat::headless::begin_test(2);

    struct Case {
        const char *activate;  // null: nothing active before the write
        const char *name;
        int flag;
        double gamma_M1;
    } cases[] = {{"Testland", "Testland", 5, 1.1}, {nullptr, "Deutschland", 18, 1.05}};
    const std::string out = fresh_dir("out");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Nad_Test_Reset();
        if (c.activate) Nad_Set_Active_By_Name(c.activate);
        // a value changed after the activation is written as it stands
        if (c.activate) Nad_Set_Storage()->ec2.gamma_c[0] = 1.6;
        const std::string base = out + "/K001_" + c.name;
        Nad_Write_Active_Set_File(base.c_str());
        const std::string path = base + "_EC2.NAD";
        FILE *f = std::fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr);
        Nad_Annex_Set back = default_set();
        EXPECT_NE(Nad_File_Read(f, &back), 0);
        std::fclose(f);
        // as the loader does: the header's option number reaches the blocks
        Nad_EC1_Apply_Option(&back.ec1, back.option);
        Nad_EC2_Set_Option(&back.ec2, back.option);
        Nad_Block_Set_Option(&back.ec3, back.option);
        Nad_Block_Set_Option(&back.ec5, back.option);
        Nad_Block_Set_Option(&back.ec6, back.option);
        Nad_Block_Set_Option(&back.ec9, back.option);
        EXPECT_STREQ(back.name, c.name);
        EXPECT_EQ(back.flag, c.flag);
        EXPECT_EQ(back.option, Nad_Set_Storage()->option);
        EXPECT_DOUBLE_EQ(back.ec3.ec3_1.gamma_M1, c.gamma_M1);
        expect_same_blocks(back, *Nad_Set_Storage());
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(write_text(back), text);
    }
    EXPECT_TRUE(plat::headless::boxes().empty());
    plat::headless::end_test();

    const std::string missing = out + "/no such folder/K002";
    Nad_Write_Active_Set_File(missing.c_str());
    Nad_Write_Active_Set_File(nullptr);
    EXPECT_FALSE(std::filesystem::exists(out + "/no such folder"));
    int files = 0;
    for (const auto &e : std::filesystem::directory_iterator(out)) files += e.is_regular_file();
    EXPECT_EQ(files, 2);
}

}  // namespace BRACKET_TEST_FILE_ID
