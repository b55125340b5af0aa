// Accessors of the active national annex's EN 1993 and EN 1999 blocks.
#pragma once

#include "nad_blocks.h"

Nad_EC3_Block *Nad_Get_EC3_Block(void);
Nad_EC9_Block *Nad_Get_EC9_Block(void);
// Test hook: sets the variant number of the active annex's blocks (non-zero: German annex rules).
void Nad_Test_Set_Variant(int variant);
