// The callbacks that the programs' wiring sets, as one snapshot: taken, cleared and put back, so
// that a test can run a program's wiring on a clean slate and see what it set. Needs the layers up
// to the sketches (the viewer's); the bracket's test program adds the joint, verification,
// drawing and record calls (BRACKET_TEST_WIRING_BRACKET).
#pragma once

#include "annex_selection.h"
#include "annex_set.h"
#include "dwqb.h"
#include "konsole_record_calls.h"
#include "profil.h"
#include "profil_geometry.h"
#include "profil_link.h"
#include "profil_regions.h"
#include "vexowin_draw.h"
#include "weld_page.h"
#include "weldline.h"
#ifdef BRACKET_TEST_WIRING_BRACKET
#include "joint_dispatch.h"
#include "nchw_calculate.h"
#endif

namespace wiring_state {

struct Hooks {
    Plat_Init_RFont_Fn init_rfont = nullptr;
    Nad_Activation_Fn activation = nullptr;
    Weld_Throat_Rules_Fn weld_rules = nullptr;
    Nad_Editor_Start_Fn editor_start = nullptr;
    int (*newer_catalogue)(void) = nullptr;
    void (*geometry_outline)(Profil_Geometry *) = nullptr;
    int (*outline_pieces)(Profil_Geometry *, int) = nullptr;
    void (*engine_switch)(int) = nullptr;
    DWQB_Model_Release_Fn model_release = nullptr;
    WeldLine_Weld_Services weld_services{};
    WeldLine_Section_Sketch_Fn section_sketch = nullptr;
    Konsole_Record_Calls record_calls{};
#ifdef BRACKET_TEST_WIRING_BRACKET
    const Joint_Component_Module *modules[21] = {};
    Joint_Note_Writers notes{};
    Nchw_Draw_Hook drawing = nullptr;
#endif
};

// Takes every hook out (each is null afterwards) and returns what was set.
inline Hooks take() {
    Hooks h;
    h.init_rfont = Plat_Set_Init_RFont_Hook(nullptr);
    h.activation = Nad_Set_Activation_Hook(nullptr);
    h.weld_rules = Weld_Set_Rules_Hook(nullptr);
    h.editor_start = Nad_Set_Editor_Start_Hook(nullptr);
    h.newer_catalogue = Profil_Newer_Catalogue_Hook;
    Profil_Newer_Catalogue_Hook = nullptr;
    h.geometry_outline = Profil_Geometry_Outline_Hook;
    Profil_Geometry_Outline_Hook = nullptr;
    h.outline_pieces = Profil_Outline_Pieces_Hook;
    Profil_Outline_Pieces_Hook = nullptr;
    h.engine_switch = Profil_Engine_Switch_Hook;
    Profil_Engine_Switch_Hook = nullptr;
    h.model_release = DWQB_Set_Model_Release_Hook(nullptr);
    h.weld_services = *WeldLine_Get_Weld_Services();
    WeldLine_Set_Weld_Services(nullptr);
    h.section_sketch = WeldLine_Set_Section_Sketch(nullptr);
    h.record_calls = *Konsole_Get_Record_Calls();
    Konsole_Set_Record_Calls(nullptr);
#ifdef BRACKET_TEST_WIRING_BRACKET
    for (int n = 0; n <= 20; ++n) h.modules[n] = Joint_Register_Component_Module(n, nullptr);
    h.notes = *Joint_Get_Note_Writers();
    Joint_Set_Note_Writers(nullptr);
    h.drawing = Nchw_Set_Drawing_Hook(nullptr);
#endif
    return h;
}

// Puts a snapshot back.
inline void put(const Hooks &h) {
    Plat_Set_Init_RFont_Hook(h.init_rfont);
    Nad_Set_Activation_Hook(h.activation);
    Weld_Set_Rules_Hook(h.weld_rules);
    Nad_Set_Editor_Start_Hook(h.editor_start);
    Profil_Newer_Catalogue_Hook = h.newer_catalogue;
    Profil_Geometry_Outline_Hook = h.geometry_outline;
    Profil_Outline_Pieces_Hook = h.outline_pieces;
    Profil_Engine_Switch_Hook = h.engine_switch;
    DWQB_Set_Model_Release_Hook(h.model_release);
    WeldLine_Set_Weld_Services(&h.weld_services);
    WeldLine_Set_Section_Sketch(h.section_sketch);
    Konsole_Set_Record_Calls(&h.record_calls);
#ifdef BRACKET_TEST_WIRING_BRACKET
    for (int n = 0; n <= 20; ++n) Joint_Register_Component_Module(n, h.modules[n]);
    Joint_Set_Note_Writers(&h.notes);
    Nchw_Set_Drawing_Hook(h.drawing);
#endif
}

// Runs `wire` on a clean slate and returns what it set; the hooks as they were are put back.
template <class Wire> Hooks wired_by(Wire wire) {
    const Hooks before = take();
    wire();
    const Hooks after = take();
    put(before);
    return after;
}

}  // namespace wiring_state
