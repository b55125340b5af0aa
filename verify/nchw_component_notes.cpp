// The two notes a basic component writes inside its derivation when it needs another component's
// effective widths or is not needed at all; the program's wiring installs them into the component
// dispatcher.
#include "nchw_component_notes.h"

#include "joint_dispatch.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

int Nchw_Note_Component_Needed(FILE *list, int n) {
    if (list)
        OList_Printf(list, "%sGrundkomponente %d muss zur Bestimmung der effektiven Breiten ebenfalls berechnet werden %s\n",
                     Rec_Line_Prefix, n, Rec_Verdict_Purple_Marks());
    return 0;
}

int Nchw_Note_Component_Not_Needed(FILE *list) {
    if (list)
        OList_Printf(list, "%sDie Berechnung der Grundkomponente ist nicht erforderlich %s\n", Rec_Line_Prefix,
                     Rec_Verdict_Purple_Marks());
    return 0;
}

void Nchw_Register_Component_Notes(void) {
    static const Joint_Note_Writers writers = {Nchw_Note_Component_Needed, Nchw_Note_Component_Not_Needed};
    Joint_Set_Note_Writers(&writers);
}
