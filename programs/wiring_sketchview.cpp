// The wiring of the drawing viewer: the callbacks of the layers it carries. It has no check
// drivers, no connection drawing of the list and no detail checks, so the record code's calls
// (Konsole_Set_Record_Calls) stay unset, and so do the component modules, the component notes and
// the report drawing of the layers it does not carry.
#include "wiring.h"

#include "annex_active.h"
#include "annex_editor_start.h"
#include "profil_engine.h"
#include "profil_link.h"
#include "section_general_model.h"
#include "sketch_section.h"
#include "toolkit_hooks.h"
#include "weld_check.h"

void Wire_Sketchview(void) {
    Kit_Register_Toolkit_Hooks();           // platform  Plat_Set_Init_RFont_Hook: the toolkit's screen hooks
    Nad_Register_Activation();              // materials Nad_Set_Activation_Hook: the active annex
    Weld_Register_Page_Rules();             // materials Weld_Set_Rules_Hook: the weld throat rules
    Tool_Register_Annex_Editor();           // annexes   Nad_Set_Editor_Start_Hook: annexpad
    Profil_Register_Manager_Catalogue();    // exchange  Profil_Newer_Catalogue_Hook: the newer catalogue
    Profil_Register_Geometry_Outline();     // exchange  Profil_Geometry_Outline_Hook: the section engine
    Profil_Register_Outline_Pieces();       // exchange  Profil_Outline_Pieces_Hook: the section engine
    Profil_Register_Engine_Switch();        // exchange  Profil_Engine_Switch_Hook: the engine's switches
    DWQB_Register_General_Models();         // section   DWQB_Set_Model_Release_Hook: the general models
    WeldLine_Register_Weld_Services();      // members   WeldLine_Set_Weld_Services: the weld checks
    Sketch_Register_WeldLine_Section();     // members   WeldLine_Set_Section_Sketch: the section sketch
}
