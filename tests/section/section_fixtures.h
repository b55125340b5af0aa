// Test helpers of the section builder and descriptor: the catalogue that the build generates,
// put in force for the life of the object, and the engine's mode switches given back as they were.
#pragma once

#include "dwqb.h"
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

class Engine_Switches {
  public:
    Engine_Switches()
        : general_(DWQB_State_Data.general_model_switch), second_(DWQB_State_Data.second_switch) {}
    ~Engine_Switches() {
        DWQB_State_Data.general_model_switch = general_;
        DWQB_State_Data.second_switch = second_;
    }
    Engine_Switches(const Engine_Switches &) = delete;
    Engine_Switches &operator=(const Engine_Switches &) = delete;

  private:
    int general_, second_;
};

}  // namespace section_test
