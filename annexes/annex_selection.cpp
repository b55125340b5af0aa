// The annex selection as the button bar opens it. The selection sheet itself is not built yet:
// the user is told so, and the active annex stays as it is.
#include "annex_selection.h"

#include "plat_cp850.h"
#include "vexowin_msg.h"

int Nad_Open_Selection_Dialog(void) {
    Init_Message();
    Set_Message_Title("Nationale Anwendungsdokumente");
    Fill_Message("Die Auswahl der nationalen Anhänge ist noch nicht verfügbar."_cp);
    Draw_Message();
    return 0;
}
