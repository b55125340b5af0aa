// List helpers shared by the effective-length writers of the T-stub: whether a call writes at all,
// and the 0.3 indent of the formula lines at level 2 and above, given back on every path.
#pragma once

#include <cstdio>

#include "olist_para.h"

inline bool TStub_List_Writes(FILE *list, int level) { return list && level >= 1; }

struct TStub_Formula_Indent {
    double saved;
    bool raised;
    TStub_Formula_Indent(FILE *list, int level) : saved(OList_Get_Left_Indent()), raised(list && level >= 2) {
        if (raised) OList_Set_Left_Indent(saved + 0.3);
    }
    ~TStub_Formula_Indent() {
        if (raised) OList_Set_Left_Indent(saved);
    }
    TStub_Formula_Indent(const TStub_Formula_Indent &) = delete;
    TStub_Formula_Indent &operator=(const TStub_Formula_Indent &) = delete;
};
