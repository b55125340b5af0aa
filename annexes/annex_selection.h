// The annex selection dialog as the program's button bar opens it.
#pragma once

// Opens the annex selection dialog and returns its result (0: nothing chosen). Until the dialog
// sheet is built, a message box says that the selection is not available yet.
int Nad_Open_Selection_Dialog(void);
