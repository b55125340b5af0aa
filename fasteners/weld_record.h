// One weld of a joint: kind, throat, length and the geometry of the joint or hole it fills; its
// cleared and default states, copy, comparison and versioned text record (version 3).
#pragma once

#include <cstdio>

#include "weld_data.h"

enum { WELD_FILE_VERSION = 3 };

void WeldChk_Clear_Weld(Weld_Record *w);
void WeldChk_Init_Weld(Weld_Record *w);
void WeldChk_Copy_Weld(const Weld_Record *source, Weld_Record *target);
int WeldChk_Equal_Weld(const Weld_Record *a, const Weld_Record *b);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int WeldChk_Write_Weld(FILE *file, const Weld_Record *w);
int WeldChk_Read_Weld(FILE *file, Weld_Record *w);
