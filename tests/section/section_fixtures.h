// Test helpers of the section builder and descriptor: the catalogue that the build generates,
// put in force for the life of the object, the engine's mode switches given back as they were, and
// the engine in the mode of the profile services for the life of the object.
#pragma once

#include "dwqb.h"
#include "profil.h"
#include "profil_link.h"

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

// The engine as the profile services set it up at their first use in a run (outlines of the walls
// with their thicknesses, both model switches on), whatever an earlier test left: the services set
// the switches only once, and a test of the engine alone switches them off. Put back afterwards.
class Profile_Engine_Mode {
  public:
    Profile_Engine_Mode() {
        Profil_Link_Init(nullptr);
        DWQB_State_Data.general_model_switch = 1;
        DWQB_State_Data.second_switch = 1;
    }

  private:
    Engine_Switches kept_;
};

}  // namespace section_test
