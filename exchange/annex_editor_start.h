// The start of the environment's annex editor annexpad from the annex selection dialog.
#pragma once

// Registers the start with the annex selection dialog's editor button (annexes layer).
void Tool_Register_Annex_Editor(void);
