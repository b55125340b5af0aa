// Evaluation hooks: an embedding program may install a table whose routine evaluates the general
// section model in place of our own; one routine is cached per key, and a key that produced
// none is not asked for again until the key changes.
#include "dwqb.h"

#include <cmath>

namespace {
DWQB_State &S = DWQB_State_Data;

void (*model_release_hook)(void) = nullptr;

bool general_model_in_use() { return (S.table.options & DWQB_OPT_PART_MODE) || S.general_model_switch; }
}  // namespace

DWQB_Hook_Table *DWQB_Set_Hook_Table(DWQB_Hook_Table *table) {
    DWQB_Hook_Table *old = S.hook_table;
    S.hook_table = table;
    return old;
}

DWQB_Hook_Table *DWQB_Get_Hook_Table(void) { return S.hook_table; }

void DWQB_Hook_Release(void) {
    if (S.hook_routine && S.hook_table && S.hook_table->release) S.hook_table->release(S.hook_routine, S.hook_table->user);
    S.hook_routine = nullptr;
}

void *DWQB_Hook_Routine(const double *key) {
    if (!key || !general_model_in_use()) return nullptr;
    double k = *key;
    if (std::fabs(S.hook_key - k) > 1e-8) {
        DWQB_Hook_Release();
        S.hook_key = k;
    } else {
        if (S.hook_failed) return nullptr;
        if (S.hook_routine) return S.hook_routine;
    }
    S.hook_failed = 1;
    if (!S.hook_table || !S.hook_table->create) return nullptr;
    S.hook_routine = S.hook_table->create(&S.hook_key, S.hook_table->user);
    if (S.hook_routine) S.hook_failed = 0;
    return S.hook_routine;
}

int DWQB_Hook_Call(void *routine, void *a, void *b, void *c, void *d, void *e) {
    if (!S.hook_table || !S.hook_table->call) return 0;
    return S.hook_table->call(routine, a, b, c, d, e, S.hook_table->user);
}

void *DWQB_Hook_Cached_Routine(void) {
    return general_model_in_use() && !S.hook_failed ? S.hook_routine : nullptr;
}

DWQB_Model_Release_Fn DWQB_Set_Model_Release_Hook(DWQB_Model_Release_Fn hook) {
    const DWQB_Model_Release_Fn before = model_release_hook;
    model_release_hook = hook;
    return before;
}

void DWQB_Release_Section_Models(void) {
    if (model_release_hook) model_release_hook();
}
