// The interactive run of the bracket program: set-up of the full-screen sheet, the main loop over
// the register pages and the end of editing. Until the sheet layer is part of the program the run
// reads its input, refreshes the viewer and ends as "beenden ohne zu speichern" does.
#include "main_start.h"

int Main_Interactive(void) {
    Main_Read_Input_File();
    Main_Refresh_Viewer();
    Main_Restore_Import_Info();
    Main_Delete_Temp_Files();
    return 0;
}
