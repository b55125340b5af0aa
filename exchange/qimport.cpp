// The exchange with the cross-section program QV-SECT: the modelling switch and the presence of
// the program and its modeller.
#include "qimport.h"

#include "profil_link.h"
#include "tool_start_util.h"

#include "vexowin.h"

#include <string>
#include <unistd.h>

namespace {
int modelling = 0;
int tools_cache = -1;
} // namespace

void QImport_Enable_Modelling(void) {
    modelling = 1;
    if (Profil_Engine_Switch_Hook) Profil_Engine_Switch_Hook(1);
}

int QImport_Tools_Present(void) {
    const char *exec = NXEGetEnv("EXEC");
    if (!exec || !*exec) return 0;
    for (const char *program : {"FERRASK.EXE", "Kantoro.exe"}) {
        std::string path = Tool_Find_In_Subdir(exec, "QV-SECT", program);
        if (access(path.c_str(), X_OK) != 0) return 0;
    }
    return 1;
}

int QImport_Program_Present(void) {
    if (!modelling) return 0;
    if (tools_cache < 0) tools_cache = QImport_Tools_Present();
    return tools_cache;
}

void QImport_Reset_State(void) {
    modelling = 0;
    tools_cache = -1;
}
