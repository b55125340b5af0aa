// The parameter set of the active national annex and its block accessors. The annex layer
// registers its activation as a hook, so that the first access activates the annex named in the
// input file (or "Deutschland") before any block is read.
#include "annex_set.h"

#include <cstdio>

namespace {
Nad_Annex_Set g_set = {-1, 0, 0, "", {}, {}, {}, {}, {}, {}, {}};
void (*g_ensure_active)(void) = nullptr;

// What every accessor does first: an annex is active and the set holds at least the defaults.
void ensure_active() {
    if (g_ensure_active) g_ensure_active();
    if (g_set.flag < 0) Nad_Set_Reset_Defaults();
}
} // namespace

Nad_Annex_Set *Nad_Set_Storage(void) { return &g_set; }

void Nad_Annex_Set_Defaults(Nad_Annex_Set *set) {
    if (!set) return;
    set->flag = 19;
    set->user_annex = 0;
    set->option = 0;
    std::snprintf(set->name, sizeof set->name, "%s", "EC-Standard");
    Nad_EC0_Defaults(&set->ec0);
    Nad_EC1_Clear_Values(&set->ec1);
    Nad_EC2_Defaults(&set->ec2);
    Nad_EC3_Defaults(&set->ec3);
    Nad_EC5_Defaults(&set->ec5);
    Nad_EC6_Defaults(&set->ec6);
    Nad_EC9_Defaults(&set->ec9);
}

void Nad_Set_Reset_Defaults(void) { Nad_Annex_Set_Defaults(&g_set); }

Nad_Activation_Fn Nad_Set_Activation_Hook(Nad_Activation_Fn ensure) {
    const Nad_Activation_Fn before = g_ensure_active;
    g_ensure_active = ensure;
    return before;
}

Nad_EC0_Block *Nad_Get_EC0_Block(void) {
    ensure_active();
    return &g_set.ec0;
}

Nad_EC1_Tables *Nad_Get_EC1_Tables(void) {
    ensure_active();
    return &g_set.ec1;
}

Nad_EC2_Block *Nad_Get_EC2_Block(void) {
    ensure_active();
    return &g_set.ec2;
}

Nad_EC3_Block *Nad_Get_EC3_Block(void) {
    ensure_active();
    return &g_set.ec3;
}

Nad_EC5_Block *Nad_Get_EC5_Block(void) {
    ensure_active();
    return &g_set.ec5;
}

Nad_EC6_Block *Nad_Get_EC6_Block(void) {
    ensure_active();
    return &g_set.ec6;
}

Nad_EC9_Block *Nad_Get_EC9_Block(void) {
    ensure_active();
    return &g_set.ec9;
}

int Nad_Get_Header_Option(void) {
    ensure_active();
    return g_set.option;
}

void Nad_Test_Set_Variant(int variant) {
    ensure_active();
    g_set.ec3.option = variant;
    g_set.ec9.option = variant;
}
