// Viewing and printing a list: the PDF beside the list, the viewer and lp started with an
// argument vector (a file name with blanks and shell characters reaches them unchanged), and the
// messages when there is no display, no printer or no list.
#include "plat_headless.h"
#include "temp_dir.h"
#include "vexogrft_render.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// The renderer's messages as the window library logged them (one line per message box).
std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const plat::headless::Box_Record &b : plat::headless::boxes()) {
        EXPECT_EQ(b.call, "PrintMessage");
        std::string text;
        for (const std::string &l : b.lines) text += (text.empty() ? "" : "\n") + l;
        out.push_back(text);
    }
    return out;
}

std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_script(const std::string &path, const std::string &body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
}

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
  public:
    void set(const char *name, const char *value) {
        const char *old = std::getenv(name);
        saved_.push_back({name, old ? old : "", old != nullptr});
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvGuard() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had) setenv(it->name.c_str(), it->value.c_str(), 1);
            else unsetenv(it->name.c_str());
        }
    }

  private:
    struct Saved {
        std::string name, value;
        bool had;
    };
    std::vector<Saved> saved_;
};

class OliView : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = test_support::make_temp_dir("oli_view");
        bin_ = dir_ + "/bin";
        std::filesystem::create_directory(bin_);
        list_ = dir_ + "/Liste; rm -rf x $(id).OLI";
        std::filesystem::copy_file(std::string(TEST_FIXTURES) + "/oli_full.OLI", list_);
        pdf_ = dir_ + "/Liste; rm -rf x $(id).pdf";
        plat::headless::clear_log();
        env_.set("PLAT_MODE", nullptr);
        env_.set("PLAT_RENDER_OLI", nullptr);
        env_.set("WAYLAND_DISPLAY", nullptr);
        env_.set("PATH", bin_.c_str());
    }
    std::string dir_, bin_, list_, pdf_;
    EnvGuard env_;
};

TEST_F(OliView, PrintSendsThePdfToLpWhenAPrinterExists) {
    write_script(bin_ + "/lpstat", "echo 'system default destination: buero'\n");
    write_script(bin_ + "/lp", "for a in \"$@\"; do echo \"$a\"; done > '" + dir_ + "/lp.args'\n");
    plat::headless::queue_ok();
    Quick_OLI_Print("K1", list_.c_str());
    EXPECT_TRUE(std::filesystem::exists(pdf_));
    EXPECT_EQ(slurp(dir_ + "/lp.args"), "--\n" + pdf_ + "\n");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "OLIPRINT K1 " + pdf_ + " -> 0");
}

TEST_F(OliView, PrintWithoutPrinterSaysWhereThePdfIs) {
    write_script(bin_ + "/lpstat", "echo 'no system default destination'\n");
    write_script(bin_ + "/lp", "touch '" + dir_ + "/printed'\n");
    plat::headless::queue_ok();
    Quick_OLI_Print("K1", list_.c_str());
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/printed"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Die Druckliste wurde als PDF gespeichert: " + pdf_);
    EXPECT_TRUE(std::filesystem::exists(pdf_));
}

TEST_F(OliView, ViewOpensThePdfWithTheDesktopViewer) {
    write_script(bin_ + "/xdg-open", "echo \"$1\" > '" + dir_ + "/viewer.arg'\n");
    env_.set("DISPLAY", ":77");
    Quick_OLI_View("K1", list_.c_str());
    EXPECT_TRUE(messages().empty());
    std::string arg;
    for (int i = 0; i < 300 && (arg.empty() || arg.back() != '\n'); ++i) {  // the viewer runs detached
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        arg = slurp(dir_ + "/viewer.arg");
    }
    EXPECT_EQ(arg, pdf_ + "\n");
}

TEST_F(OliView, ViewWithoutDisplayOrListOnlyReports) {
    env_.set("DISPLAY", nullptr);
    plat::headless::queue_ok();
    Quick_OLI_View("K1", list_.c_str());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "OLIVIEW K1 " + pdf_);
    EXPECT_TRUE(std::filesystem::exists(pdf_));

    // a viewer that is not installed: the path of the PDF instead
    plat::headless::clear_log();
    env_.set("DISPLAY", ":77");
    plat::headless::queue_ok();
    Quick_OLI_View("K1", list_.c_str());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Die Druckliste wurde als PDF gespeichert: " + pdf_);

    // a list that was never written
    plat::headless::clear_log();
    std::string missing = dir_ + "\\K1_03.OLI";  // a backslash path as the program builds it
    plat::headless::script("ok\nok\n");
    Quick_OLI_View("K1", missing.c_str());
    Quick_OLI_Print("K1", nullptr);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0], "Die Druckliste " + dir_ + "/K1_03.OLI kann nicht angezeigt werden.");
    EXPECT_EQ(messages()[1], "Die Druckliste  kann nicht angezeigt werden.");

    // headless runs log the call and write nothing
    plat::headless::clear_log();
    std::filesystem::remove(pdf_);
    env_.set("PLAT_MODE", "headless");
    plat::headless::queue_ok();
    Quick_OLI_View("K1", list_.c_str());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "OLIVIEW K1 " + list_);
    EXPECT_FALSE(std::filesystem::exists(pdf_));
}

// A list in a folder named with an umlaut: the boxes show its path in code page 850, as every
// text of the program, not the disk's UTF-8 bytes.
TEST_F(OliView, BoxesShowAPathWithAnUmlautAsTyped) {
    const std::string folder = dir_ + "/Projekt M\xc3\xbcller";  // UTF-8, as on the disk
    std::filesystem::create_directory(folder);
    const std::string list = folder + "/K1_03.OLI", shown = dir_ + "/Projekt M\x81ller";
    write_script(bin_ + "/lpstat", "echo 'no system default destination'\n");
    plat::headless::script("ok\nok\n");
    Quick_OLI_View("K1", (folder + "\\K1_03.OLI").c_str());  // not written
    std::filesystem::copy_file(std::string(TEST_FIXTURES) + "/oli_full.OLI", list);
    Quick_OLI_Print("K1", list.c_str());
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0], "Die Druckliste " + shown + "/K1_03.OLI kann nicht angezeigt werden.");
    EXPECT_EQ(messages()[1], "Die Druckliste wurde als PDF gespeichert: " + shown + "/K1_03.pdf");
    EXPECT_TRUE(std::filesystem::exists(folder + "/K1_03.pdf"));
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
