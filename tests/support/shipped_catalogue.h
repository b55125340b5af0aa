// A data folder for tests whose sections come from the catalogue PROFIL that the build generates
// (the presets of new records): a fresh DATA folder with that catalogue (or, for a test that
// writes its own, without it) and the profile lookups started afresh. The annex in force is
// activated before DATA changes, so the test keeps the annex values it had without the folder.
// The destructor puts DATA back as it was and starts the lookups afresh again.
#pragma once

#include "annex_set.h"
#include "profil.h"
#include "profil_link.h"
#include "temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

class Shipped_Catalogue {
  public:
    explicit Shipped_Catalogue(bool with_profil = true) : dir_("shipped data") {
        namespace fs = std::filesystem;
        if (with_profil) fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", fs::path(dir_.path()) / "PROFIL");
        Nad_Get_EC3_Block();
        if (const char *d = std::getenv("DATA")) had_ = true, old_ = d;
        setenv("DATA", dir_.path().c_str(), 1);
        reset();
    }
    ~Shipped_Catalogue() {
        if (had_) setenv("DATA", old_.c_str(), 1);
        else unsetenv("DATA");
        reset();
    }
    Shipped_Catalogue(const Shipped_Catalogue &) = delete;
    Shipped_Catalogue &operator=(const Shipped_Catalogue &) = delete;
    const std::string &path() const { return dir_.path(); }

  private:
    static void reset() {
        Profil_Reset_State();
        Profil_Link_Reset_State();
    }
    Temp_Dir dir_;
    bool had_ = false;
    std::string old_;
};

}  // namespace test_support
