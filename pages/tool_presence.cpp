// Whether the environment's internal-forces selection tool is installed: its program file in the
// EXEC folder ("Vantrel", started by name without ".exe" on this system).
#include "tool_presence.h"

#include "vexowin.h"

#include <cstdio>
#include <string>
#include <unistd.h>

int CutSel_Tool_Present(void) {
    const char *exec = NXEGetEnv("EXEC");
    if (!exec || !*exec) return 0;
    std::string dir = exec;
    for (char &c : dir)
        if (c == '\\') c = '/';
    if (access((dir + "/Vantrel.exe").c_str(), F_OK) == 0) return 1;
    return access((dir + "/Vantrel").c_str(), F_OK) == 0 ? 1 : 0;
}
