// Hands the weld throat rules to the weld input block of the pages, which sits below the weld
// checks and applies them after a page was edited.
#include "weld_check.h"
#include "weld_page.h"

void Weld_Register_Page_Rules(void) { Weld_Set_Rules_Hook(WeldChk_Check_Throat_Rules); }
