// The load set of a connection: allocation of the three case arrays, copies between sets and
// arrays, the loaded-case test, removal of empty cases, and the file form (version 6).
#include "last_set.h"

#include "mem_track.h"

#include <cmath>
#include <cstring>

namespace {

Anschluss_Load_Item *new_cases(int count) {
    void *p = Mem_Calloc(__FILE__, __LINE__, "last cases", count, static_cast<int>(sizeof(Anschluss_Load_Item)));
    if (!p) Kit_Out_Of_Memory_Stop();
    return static_cast<Anschluss_Load_Item *>(p);
}

void release(Anschluss_Load_Item *&cases) {
    if (cases) Mem_Free(__FILE__, __LINE__, "last cases", cases);
    cases = nullptr;
}

Anschluss_Load_Item *&array_at(Anschluss_Load_Set *set, int index) {
    if (index == LAST_ARRAY_FACE) return set->cases_face;
    if (index == LAST_ARRAY_AXES) return set->cases_axes;
    return set->cases_normal;
}

} // namespace

void Last_Alloc_Cases(Anschluss_Load_Set *set, int n, int kind) {
    if (!set) return;
    set->extra_switch = 0;
    set->unhaunched_axis = 0;
    set->kind = kind;
    set->count = n > 0 ? n : 1;
    for (int a = 0; a < 3; ++a) {
        Anschluss_Load_Item *&cases = array_at(set, a);
        release(cases);
        cases = new_cases(set->count);
        for (int i = 0; i < set->count; ++i) std::strcpy(cases[i].name, " ");
    }
}

void Last_Free_Cases(Anschluss_Load_Set *set) {
    if (!set) return;
    for (int a = 0; a < 3; ++a) release(array_at(set, a));
    set->count = 0;
}
