// Hands the weld throat rules to the weld input block of the pages, which sits below the weld
// checks and applies them after a page was edited.
#include "weld_check.h"
#include "weld_page.h"

static const bool _Weld_Rules_Registered = (Weld_Set_Rules_Hook(WeldChk_Check_Throat_Rules), true);
