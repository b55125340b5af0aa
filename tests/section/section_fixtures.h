// Test helpers of the section builder and descriptor: the catalogue that the build generates,
// put in force for the life of the object.
#pragma once

#include "profil.h"

#include <cstdlib>
#include <string>

namespace section_test {

class Catalogue {
  public:
    Catalogue() {
        const char *old = std::getenv("DATA");
        had_ = old != nullptr;
        if (old) old_ = old;
        setenv("DATA", PROFIL_SHIPPED_DATA, 1);
        Profil_Reset_State();
    }
    ~Catalogue() {
        if (had_)
            setenv("DATA", old_.c_str(), 1);
        else
            unsetenv("DATA");
        Profil_Reset_State();
    }
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;

  private:
    bool had_ = false;
    std::string old_;
};

}  // namespace section_test
