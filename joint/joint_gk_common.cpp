// The shared preconditions of the component modules and the table of the modules this layer
// registers with the dispatcher.
#include "joint_components.h"
#include "joint_gk_common.h"
#include "olist_para.h"

#include "plat_cp850.h"
#include "profile_record.h"
#include "rec_version.h"
#include "verdict_lines.h"

namespace {

// Indexed directly by component number, so 21 entries give slots 1 to 20 and slot 0 stays null; a
// number without a module also reads as null.
const Joint_Component_Module *g_table[21] = {};  // zero before any registering initialiser runs

}  // namespace

namespace joint_gk {

// Welded sides pass before the bolt count is read. With only_two set, 4 bolts fall through to the
// error; 3 fail either way.
Joint_Precondition bolts_per_row_precondition(const Joint_Component_Call *c, bool only_two) {
    if (type(c) == ANSCHLUSS_WELDED) return JOINT_GO_ON;
    const int b = side(c).bolts_per_row;
    if (b == 2 || (b == 4 && !only_two)) return JOINT_GO_ON;
    Rec_Line_Data_Check_Error(c->list, "(Anzahl Schrauben je Reihe)");
    return JOINT_STOP_FAILED;
}

// No tension row means the component is not due, which is kept apart from the data error above.
// tension_rows clamps at 0, so a negative count also stops here.
Joint_Precondition tension_rows_precondition(const Joint_Component_Call *c) {
    if (type(c) != ANSCHLUSS_END_PLATE || tension_rows(c) >= 1) return JOINT_GO_ON;
    Rec_Line_Not_Computed(c->list, "keine Schrauben zur Zugkraftübertragung vorhanden"_cp);
    return JOINT_STOP_NOT_DUE;
}

double larger_root(const Profile_Record &p) {
    double top = 0, bottom = 0, t1 = 0, t2 = 0;
    // The call fills four values; t1 and t2 are not used here.
    Profile_Root_Sizes(&p, &top, &bottom, &t1, &t2);
    return std::max(top, bottom);
}

void upper_flange_heading(const Joint_Component_Call *c) {
    if (!c->list) return;
    if (c->level == 0) {
        OList_Printf(c->list, "%soberer Trägerflansch:\n"_cp, Rec_Line_Prefix);
    } else {
        OList_Add_Space_Before(0.3);
        OList_Printf(c->list, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n"_cp, Rec_Line_Prefix);
    }
}

// F is in N and printed in kN: 125000 gives 125.00. Both conditions must hold for the "nicht
// ermittelt" line, so a failed lower flange with a positive F still shows its value.
void upper_flange_as_lower(const Joint_Component_Call *c, const char *symbol, double F, int lower_result) {
    if (!c->list) return;
    // a lower flange whose resistance could not be found gives the upper one none either: no 0.00
    if (lower_result != 0 && F <= 0.0)
        OList_Printf(c->list, "%s%s wie unterer Trägerflansch nicht ermittelt\n"_cp, Rec_Line_Prefix, symbol);
    else
        OList_Printf(c->list, "%s%s = %.2lf kN  (wie unterer Trägerflansch)\n"_cp, Rec_Line_Prefix, symbol, F * 0.001);
}

// Numbers outside 1 to 20 are dropped silently. The table keeps the pointer, not a copy, so the
// module must outlive it, as the file-scope constants kGk7 and kGk20 do.
void register_module(int n, const Joint_Component_Module *m) {
    if (n < 1 || n > 20) return;
    g_table[n] = m;
    Joint_Register_Component_Module(n, m);
}

}  // namespace joint_gk

// The range test comes before the indexing; callers get null for an out-of-range number and for an
// empty slot alike.
const Joint_Component_Module *Joint_Basic_Component_Module(int n) { return n >= 1 && n <= 20 ? g_table[n] : nullptr; }

void Joint_Register_Modules(void) {
    Joint_Register_Column_Web_Modules();
    Joint_Register_TStub_Modules();
    Joint_Register_Flanges_Modules();
    Joint_Register_Beam_Web_Modules();
    Joint_Register_Bolts_Modules();
    Joint_Register_Bearing_Modules();
    Joint_Register_Haunch_Layer_Modules();
}
