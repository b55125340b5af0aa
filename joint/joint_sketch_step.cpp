// The sketch step of the component modules: the routine a module calls from its sketch entry, so
// that the dispatcher draws the component's sketch through the calling protocol with its margins.
#include "anschluss_record.h"
#include "joint_dispatch.h"
#include "joint_sketch.h"

#include <cmath>

void Joint_Component_Sketch_Step(void *record, Joint_Component_Call *call, int) {
    if (!call || !call->list || !call->sketch) return;
    const int n = call->n;
    const double top = n == 7 ? 0.0 : 0.6;
    double right = Joint_Component_Sketch_Extra_Right(n), bottom = call->bottom_margin;
    // The column web sketches run y down the sheet and put a chain above their top edge, on the
    // frame's side of the smaller y: room for it there, so that it stays off the lines above.
    if (n >= 1 && n <= 3) bottom = std::fmax(bottom, 0.8);
    if (n == 19) {
        const Anschluss_Record *r = call->record;
        const Anschluss_Side *s = r ? Anschluss_Geometry_Side(&r->geometry, call->side) : nullptr;
        const bool welded_splice =
            s && r->geometry.kind == ANSCHLUSS_KIND_SPLICE && s->connection_type == ANSCHLUSS_WELDED;
        if (welded_splice)
            right = 9.0;
        else
            bottom = 0.6;
    }
    Joint_Draw_Component_Sketch_Margins(n, record, call->list, Joint_Component_Sketch_View(n), top, right, bottom);
}
