// The window library as the program code sees it: include this one header.
#pragma once

#include "plat_cp850.h"
#include "vexowin_types.h"
#include "vexowin_draw.h"
#include "vexowin_sheet.h"
#include "vexowin_input.h"
#include "vexowin_msg.h"
#include "vexowin_env.h"
#include "vexowin_extra.h"
#include "vexowin_curob.h"
#include "vexowin_dialog.h"
#include "vexowin_process.h"
