// The profile catalogue that cannot be read: missing, or one of the run's reads of it failing as a
// failing disk does. The batch run names the catalogue's fault, computes no list of it and leaves
// the list before as it was; with the catalogue whole it writes the list. In the window the
// results page and the quick view show nothing of a calculation that met such a fault and say it.
#include "main_test_util.h"

#include "annex_active.h"
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "plat_cp850.h"
#include "profil.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace main_test;

int g_reads = 0, g_fail_at = -1;

// pread, counting the catalogue's reads and failing the one numbered g_fail_at (from 1)
ssize_t counted_read(int fd, void *buffer, size_t size, off_t at) {
    if (++g_reads == g_fail_at) {
        errno = EIO;
        return -1;
    }
    return pread(fd, buffer, size, at);
}

// pread, counting the catalogue's reads and failing each from the one numbered g_fail_at on
ssize_t failing_from(int fd, void *buffer, size_t size, off_t at) {
    if (++g_reads >= g_fail_at && g_fail_at > 0) {
        errno = EIO;
        return -1;
    }
    return pread(fd, buffer, size, at);
}

// A batch run as a program's first: nothing of the catalogue read before is kept
Run_Result run_batch(const Shipped_Example &e) {
    Profil_Reset_State();
    Nad_Test_Reset();
    Run_Result r = run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    return r;
}

}  // namespace

TEST(MainCatalogueFault, CatalogueThatCannotBeReadKeepsTheListBefore) {
    const Shipped_Example e = shipped_example("catalogue", "K001");
    // the reads of a whole run, counted
    g_fail_at = -1;
    Run_Result r = run_batch(e);
    ASSERT_EQ(r.status, 1) << r.err;
    // a run after the first finds some sections in the caches of the checks: its count
    g_reads = 0;
    Profil_Catalogue_Read_Hook = counted_read;
    r = run_batch(e);
    Profil_Catalogue_Read_Hook = nullptr;
    const int reads = g_reads;
    ASSERT_GT(reads, 2);
    const std::string good = read_file(e.dir + "/K001_01.OLI");

    // any one read failing: the first, others on the way (each run finds a few more sections in
    // the checks' caches, so the reads near the end are not the same from run to run)
    for (const int fail_at : {1, 2, reads / 4, reads / 2}) {
        write_file(e.dir + "/K001_01.OLI", "the list before");
        g_reads = 0;
        g_fail_at = fail_at;
        Profil_Catalogue_Read_Hook = counted_read;
        r = run_batch(e);
        Profil_Catalogue_Read_Hook = nullptr;
        ASSERT_GE(g_reads, fail_at) << "the run did not come to the read that fails";
        EXPECT_EQ(r.status, 0) << "read " << fail_at << " of " << reads << ": " << r.err;
        EXPECT_NE(r.err.find(e.data + "/PROFIL kann nicht gelesen werden (E/A-Fehler beim Lesen). "
                                      "Die Ausgabeliste wird nicht geschrieben."),
                  std::string::npos)
            << "read " << fail_at << ": " << r.err;
        EXPECT_EQ(read_file(e.dir + "/K001_01.OLI"), "the list before") << "read " << fail_at;
    }

    // no catalogue: said as such, the user's good list stays
    write_file(e.dir + "/K001_01.OLI", good);
    fs::remove(e.data + "/PROFIL");
    r = run_batch(e);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Profilkatalog " + e.data + "/PROFIL fehlt. Die Ausgabeliste wird nicht geschrieben."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find(plat::cp850_to_utf8("Fehler in den Eingabedaten")), std::string::npos) << r.err;
    EXPECT_TRUE(read_file(e.dir + "/K001_01.OLI") == good);
    Nad_Test_Reset();
}

namespace {

// What an interactive run shows after a click on "Ergebnisse", every box answered with OK, ended
// without saving: the boxes and the results page as drawn last. The catalogue's reads from read
// `fail_from` on fail (none with 0); `reads` is left at their count.
struct Shown {
    std::vector<plat::headless::Box_Record> boxes;
    std::vector<plat::Drawn_Text> page;
    int reads = 0;
};

Shown results_page(const Shipped_Example &e, bool click, int fail_from) {
    Profil_Reset_State();
    Nad_Test_Reset();
    plat::headless::begin_test(0);
    script_run(click ? std::vector<std::pair<int, int>>{{tab_x(7), 30}} : std::vector<std::pair<int, int>>{}, END_QUIT);
    plat::clear_texts_drawn();
    g_reads = 0;
    g_fail_at = fail_from;
    Profil_Catalogue_Read_Hook = failing_from;
    const Run_Result r = run_main({e.dir + "/K001", "0", "1", "12"}, e.exec.c_str(), nullptr, e.data.c_str());
    Profil_Catalogue_Read_Hook = nullptr;
    g_fail_at = -1;
    Rec_Quiet_Mode = 0;
    EXPECT_EQ(r.status, 0) << r.err;
    Shown s;
    s.reads = g_reads;
    s.boxes = plat::headless::boxes();
    s.page = last_results_page_texts();
    plat::headless::end_test();
    Nad_Test_Reset();
    return s;
}

}  // namespace

// The results page of K001 whose catalogue fails every read from some read on: from the first (the
// sections of the component's read), and from the first the calculation of the page makes. The
// page shows no utilisation, no verdict and no button of a load case; it says the catalogue's fault
// and that nothing is verified, and so does the calculation's one box. With the catalogue whole the
// page shows its results.
TEST(MainCatalogueFault, ResultsPageShowsNothingOfACalculationWithoutTheCatalogue) {
    const Shipped_Example e = shipped_example("catalogue_page", "K001");
    const std::string fault = "Profilkatalog " + e.data + "/PROFIL kann nicht gelesen werden (E/A-Fehler beim Lesen).";
    // the reads of a run up to its first page, the calculation's after them
    (void)results_page(e, false, 0);
    const int before_page = results_page(e, false, 0).reads;
    const Shown whole = results_page(e, true, 0);
    ASSERT_GT(whole.reads, before_page) << "the page's calculation reads nothing of the catalogue";
    auto has = [](const Shown &s, const std::string &part) {
        return std::any_of(s.page.begin(), s.page.end(),
                           [&](const plat::Drawn_Text &t) { return t.text.find(part) != std::string::npos; });
    };
    auto percent = [](const Shown &s) {
        return std::any_of(s.page.begin(), s.page.end(),
                           [](const plat::Drawn_Text &t) { return !t.text.empty() && t.text.back() == '%'; });
    };
    EXPECT_TRUE(percent(whole)) << "the whole catalogue's page shows no result";
    EXPECT_FALSE(has(whole, "Profilkatalog"));

    for (const int fail_from : {1, before_page + 1}) {
        SCOPED_TRACE("every read from read " + std::to_string(fail_from) + " on fails");
        const Shown s = results_page(e, true, fail_from);
        ASSERT_GE(s.reads, fail_from) << "the run did not come to the read that fails";
        ASSERT_FALSE(s.page.empty()) << "no results page drawn";
        EXPECT_TRUE(has(s, fault));
        EXPECT_TRUE(has(s, "Ohne die Werte der Profile werden keine Nachweise gef\x81hrt !!"));
        EXPECT_FALSE(percent(s)) << "a utilisation of a calculation without the catalogue";
        for (const char *none : {"Lastkombination", "Gesamt", "anzeigen", "Tragf\x84higkeit", "XXXXXX"})
            EXPECT_FALSE(has(s, none)) << none;
        // the calculation's box says the fault, nothing it found without the profiles
        const auto box = std::find_if(s.boxes.begin(), s.boxes.end(), [&](const plat::headless::Box_Record &b) {
            return b.call == "Draw_Message" && !b.lines.empty() && b.lines[0].rfind("Profilkatalog", 0) == 0;
        });
        ASSERT_NE(box, s.boxes.end()) << plat::headless::log_text();
        EXPECT_EQ(box->lines, std::vector<std::string>{fault});
    }
    fs::remove_all(e.dir);
    fs::remove_all(e.data);
    fs::remove_all(e.exec);
}

// The quick view of a load case after a read of the catalogue failed: no list is written of the
// calculation, none is shown, and the box says the catalogue's fault; with the fault cleared (as a
// new read of the component does) the list is written.
TEST(MainCatalogueFault, QuickViewWritesNoListWithoutTheCatalogue) {
    const Shipped_Example e = shipped_example("catalogue_quick", "K001");
    setenv("DATA", e.data.c_str(), 1);
    ASSERT_EQ(Main_Set_Names((e.dir + "/K001").c_str(), 1, 12), 0);
    Path_Set_Component_Base(Main_Identifier());
    Konsole_Record *r = Main_Get_Record();
    Konsole_Free_Record(r);
    Konsole_Init_Record(r);
    Profil_Reset_State();
    Profil_Catalogue_Fault_Clear();
    {
        const std::string text = read_file(e.dir + "/K001_01.INP");
        FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
        ASSERT_EQ(Konsole_Read_Record(in, r), 0);
        std::fclose(in);
    }
    const std::string quick = e.dir + "/K001_01_QV.OLI";
    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "a read failed" : "the catalogue whole");
        Profil_Catalogue_Fault_Clear();
        Profil_Reset_State();
        if (failing) {
            // a lookup since the component's read met the failing disk
            g_reads = 0;
            g_fail_at = 1;
            Profil_Catalogue_Read_Hook = failing_from;
            EXPECT_EQ(Profil_Find("HE280A"), nullptr);
            Profil_Catalogue_Read_Hook = nullptr;
            g_fail_at = -1;
            ASSERT_NE(std::string(Profil_Catalogue_Fault()), "");
        }
        plat::headless::begin_test(0);
        testing::internal::CaptureStdout();
        Main_Quick_View_Combination(1);
        testing::internal::GetCapturedStdout();
        std::string said;
        for (const plat::headless::Box_Record &b : plat::headless::boxes())
            for (const std::string &l : b.lines) said += l + "\n";
        plat::headless::end_test();
        EXPECT_EQ(fs::exists(quick), !failing);
        EXPECT_EQ(said.find("Profilkatalog " + e.data + "/PROFIL kann nicht gelesen werden (E/A-Fehler beim Lesen).") !=
                      std::string::npos,
                  failing)
            << said;
    }
    Main_Delete_Temp_Files();
    Main_Remove_Combination_Lists();
    Profil_Catalogue_Fault_Clear();
    Path_Set_Component_Base("");
    unsetenv("DATA");
    Konsole_Free_Record(r);
    Konsole_Init_Record(r);
    Nad_Test_Reset();
    fs::remove_all(e.dir);
    fs::remove_all(e.data);
    fs::remove_all(e.exec);
}

}  // namespace BRACKET_TEST_FILE_ID
