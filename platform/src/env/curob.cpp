// The running component program: application number, program directory and private data path,
// taken from the environment the program was started in.
#include "vexowin_curob.h"

#include "vexowin_env.h"

#include <cstdlib>

static int _CurOb_Number = 0;

int CurOb_Application_Number(void) {
    if (_CurOb_Number > 0) return _CurOb_Number;
    const char *s = std::getenv("PLAT_APPLICATION_NUMBER");
    if (s && *s) {
        int n = std::atoi(s);
        if (n > 0) return n;
    }
    return 181;
}

void CurOb_Set_Application_Number(int number) { _CurOb_Number = number > 0 ? number : 0; }

const char *CurOb_Programpath(void) {
    const char *s = NXEGetEnv("EXEC");
    return s ? s : "";
}

const char *CurOb_Privat_Datapath(void) {
    const char *s = NXEGetEnv("DATA");
    return s ? s : "";
}
