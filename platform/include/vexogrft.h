// The print library as the program code sees it: include this one header.
#pragma once

#include "vexogrft_oli.h"
#include "vexogrft_render.h"
#include "vexogrft_text.h"
#include "vexogrft_number.h"
#include "vexogrft_treeview.h"
