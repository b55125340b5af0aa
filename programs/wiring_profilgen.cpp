// The wiring of the catalogue generator: the callbacks of the layers up to the exchange layer.
#include "wiring.h"

#include "annex_active.h"
#include "annex_editor_start.h"
#include "profil_link.h"

void Wire_Profilgen(void) {
    Nad_Register_Activation();              // materials Nad_Set_Activation_Hook: the active annex
    Tool_Register_Annex_Editor();           // annexes   Nad_Set_Editor_Start_Hook: annexpad
    Profil_Register_Manager_Catalogue();    // exchange  Profil_Newer_Catalogue_Hook: the newer catalogue
}
