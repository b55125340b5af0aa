// The per-component dispatcher: the frame every basic component shares (heading, transformation
// parameter, preconditions, reset, fill, geometry check, sketch, computation, results and status
// bit), the table of the component modules and the note writers the verification installs.
#include "joint_dispatch.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "gk_formulas.h"
#include "joint_beta.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "safety.h"
#include "vexogrft_oli.h"
#include "verdict_lines.h"

#include <cstdio>

namespace {

const Joint_Component_Module *g_modules[21] = {};
Joint_Note_Writers g_notes = {nullptr, nullptr};

bool has_working_record(int n) { return (n >= 1 && n <= 12) || n == 15 || n == 19 || n == 20; }

void heading(int n, FILE *list, int level, int sketch) {
    OList_End_Paragraph(list);
    OLI_reserveSpaceCM(list, sketch ? 8.0f : 3.0f);
    if (level >= 1) {
        OList_Heading(list, OList_Heading_Level, "Gk %d: %s", n, Gk_Component_Name(n, 0));
        OList_Add_Space_Before(0.3);
    } else {
        char text[128];
        std::snprintf(text, sizeof text, "Gk %d: %s", n, Gk_Component_Name(n, 1));
        OList_Printf(list, "%s╬_%s\n"_cp, Rec_Line_Prefix, text);
    }
}

// The working record's buffer, on the dispatcher's stack for the length of one call.
struct alignas(alignof(std::max_align_t)) Work_Buffer {
    unsigned char bytes[JOINT_WORK_RECORD_BYTES];
};

}  // namespace

const Joint_Component_Module *Joint_Register_Component_Module(int n, const Joint_Component_Module *module) {
    if (!has_working_record(n)) return nullptr;
    const Joint_Component_Module *before = g_modules[n];
    g_modules[n] = module;
    return before;
}

const Joint_Component_Module *Joint_Registered_Component_Module(int n) {
    return has_working_record(n) ? g_modules[n] : nullptr;
}

int Joint_Compute_Component(int n, Anschluss_Record *r, int side, Anschluss_Case_Result *c, FILE *list, int level,
                            int sketch) {
    if (!r || !c || side < 0 || side > 1) return 1;
    if (list) heading(n, list, level, sketch);
    Joint_Transformation_Beta(&r->geometry, side, n, c, Anschluss_Buckling_Switch(r), r->safety.gamma[SAFETY_M0],
                              list, level);
    if (!has_working_record(n)) return 0;
    const Joint_Component_Module *m = g_modules[n];
    if (!m || !m->reset || !m->fill || !m->check || !m->compute || m->work_size > JOINT_WORK_RECORD_BYTES)
        return 1;  // no module for the component: not computed

    Joint_Component_Call call{};
    call.n = n;
    call.record = r;
    call.side = side;
    call.c = c;
    call.s = &c->side[side];
    call.list = list;
    call.level = level;
    call.sketch = sketch;
    const Anschluss_Geometry &g = r->geometry;
    call.column = g.kind == ANSCHLUSS_KIND_SPLICE ? nullptr : &g.column.section;
    call.frame_corner = g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 1;
    // a welded side of the corner takes the splice switch of its side model
    const bool welded = Anschluss_Geometry_Side(&r->geometry, side)->connection_type == ANSCHLUSS_WELDED;
    call.frame_corner_splice = call.frame_corner && welded && call.s->side_model.beam_splice ? 1 : 0;
    call.extra_info = r->print.extra_information;
    call.bottom_margin = n >= 9 && n <= 12 ? 0.6 : 0.0;

    if (m->preconditions) {
        const int pre = m->preconditions(&call);
        if (pre != JOINT_GO_ON) return pre;
    }
    Work_Buffer work;
    m->reset(work.bytes);
    m->fill(work.bytes, &call);
    const int check = m->check(work.bytes, &call, call.extra_info, 0);
    // The sketch shows the geometry even when it failed its check, except where the sketch itself
    // needs checked values (the plate and bearing components and the weld).
    if (list && sketch && m->sketch && (check == 0 || (n != 9 && n != 12 && n != 19)))
        m->sketch(work.bytes, &call, check);
    int result;
    if (check != 0) {
        Rec_Line_Data_Check_Error(list, "");
        result = check;
    } else {
        result = m->compute(work.bytes, &call);
        call.s->status |= 1 << (n - 1);
        if (m->store) m->store(work.bytes, &call);
    }
    if (list && level >= 1) OList_Add_Space_Before(0.3);
    return result;
}

void Joint_Set_Note_Writers(const Joint_Note_Writers *writers) { g_notes = writers ? *writers : Joint_Note_Writers{}; }
const Joint_Note_Writers *Joint_Get_Note_Writers(void) { return &g_notes; }

int Joint_Note_Component_Needed(FILE *list, int n) { return g_notes.needed ? g_notes.needed(list, n) : 0; }

int Joint_Not_Needed_Count = 0;

int Joint_Note_Component_Not_Needed(FILE *list) {
    ++Joint_Not_Needed_Count;
    return g_notes.not_needed ? g_notes.not_needed(list) : 0;
}
