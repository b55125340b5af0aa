// The hooks of the bracket program core called by the detail checks. No buckling engine is linked
// into this program: without one put in place, the evaluation hooks say so instead of reporting a
// pass, and the check they serve fails with its own message.
#include "details_hooks.h"

namespace {

Konsole_Buckling_Engine engine{};

} // namespace

void Konsole_Set_Buckling_Engine(const Konsole_Buckling_Engine *e) { engine = e ? *e : Konsole_Buckling_Engine{}; }

void Konsole_Stub_Details_Step1(void) {}
void Konsole_Stub_Details_Step2(void) {}

void Konsole_Stub_Details_Step3(Details_Buckling_Hook_Record *hook) {
    if (engine.init) engine.init(hook);
}

int Konsole_Stub_Details_Check1(Details_Buckling_Hook_Record *hook, FILE *list, int level, int sketches, double scale,
                                int extra) {
    return engine.check1 ? engine.check1(hook, list, level, sketches, scale, extra) : DETAILS_HOOK_NO_ENGINE;
}

int Konsole_Stub_Details_Check2(Details_Buckling_Hook_Record *hook, FILE *list, int level, int extra) {
    return engine.check2 ? engine.check2(hook, list, level, extra) : DETAILS_HOOK_NO_ENGINE;
}
