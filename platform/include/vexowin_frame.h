// Frame window services of the window library: title, close callback, start and end of the
// sheet engine. The close callback returns 0x8000 to let the close go on (the program then ends).
#pragma once

#include "vexowin_types.h"

void NXESetFrameTitle(const char *text);
void NXESetCloseFct(Plat_Close_Fn fn);
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
