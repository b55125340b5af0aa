// The sketch step of the component modules: the routine a module installs as its sketch entry, so
// that the dispatcher draws the component's sketch through the calling protocol.
#include "joint_dispatch.h"
#include "joint_sketch.h"

void Joint_Component_Sketch_Step(void *work, Joint_Component_Call *call, int) {
    if (!call || !call->list || !call->sketch) return;
    const int n = call->n;
    Joint_Draw_Component_Sketch(n, work, call->list, Joint_Component_Sketch_View(n), Joint_Component_Sketch_Extra_Right(n),
                                call->bottom_margin);
}
