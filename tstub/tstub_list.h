// List helpers shared by the effective-length writers of the T-stub: whether a call writes at all,
// and the 0.3 indent of the formula lines at level 2 and above, given back on every path.
#pragma once

#include <cstdio>

#include "olist_para.h"

inline bool TStub_List_Writes(FILE *list, int level) { return list && level >= 1; }

struct TStub_Formula_Indent : OList_Indent {
    TStub_Formula_Indent(FILE *list, int level) : OList_Indent(list, level >= 2) {}
};
