// The section engine's model switches, set for the profile services at their one-time set-up.
#include "profil_engine.h"

#include "dwqb.h"
#include "profil_link.h"

namespace {
void set_switch(int which) {
    if (which == 1) DWQB_State_Data.general_model_switch = 1;
    if (which == 2) DWQB_State_Data.second_switch = 1;
}
} // namespace

void Profil_Register_Engine_Switch(void) { Profil_Engine_Switch_Hook = set_switch; }
