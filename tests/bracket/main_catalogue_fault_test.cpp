// The profile catalogue that cannot be read: missing, or one of the run's reads of it failing as a
// failing disk does. The batch run names the catalogue's fault, computes no list of it and leaves
// the list before as it was; with the catalogue whole it writes the list.
#include "main_test_util.h"

#include "annex_active.h"
#include "plat_cp850.h"
#include "profil.h"
#include "rec_version.h"

#include <gtest/gtest.h>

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

}  // namespace BRACKET_TEST_FILE_ID
