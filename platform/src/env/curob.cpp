// The running component program: application number, program directory and private data path,
// taken from the environment the program was started in.
#include "vexowin_curob.h"

#include "vexowin_env.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

// Each getter reads the environment anew on every call, so a changed variable takes effect at
// once. Only the application number can be overridden from within the process: a positive number
// stored here wins over the environment, then comes the program name, then a fixed default. The
// path getters turn an unset variable into an empty string, while curob_text gives null.
static int g_curob_number = 0;

int CurOb_Application_Number(void) {
    if (g_curob_number > 0) return g_curob_number;
    const char *s = std::getenv("PLAT_APPLICATION_NUMBER");
    if (s && *s) {
        int n = std::atoi(s);
        if (n > 0) return n;
    }
    // a program started under a numbered name (the link sketchview_181) serves that component
    const char *name = program_invocation_short_name;
    // Digits must run to the end: sketchview_181 gives 181, but sketch_18b stops at the b and gets
    // the default. The loop ends once n reaches 100000, so 1234567 is refused before n can
    // overflow.
    if (const char *us = name ? std::strrchr(name, '_') : nullptr; us && us[1]) {
        int n = 0;
        const char *p = us + 1;
        for (; *p >= '0' && *p <= '9' && n < 100000; ++p) n = n * 10 + (*p - '0');
        if (!*p && n > 0) return n;
    }
    return 181;
}

// Zero or a negative number drops the override.
void CurOb_Set_Application_Number(int number) { g_curob_number = number > 0 ? number : 0; }

const char *CurOb_Programpath(void) {
    const char *s = NXEGetEnv("EXEC");
    return s ? s : "";
}

const char *CurOb_Privat_Datapath(void) {
    const char *s = NXEGetEnv("DATA");
    return s ? s : "";
}

int CurOb_Object_Id(void) {
    const char *s = std::getenv("PLAT_CUROB_OBJECT_ID");
    return s && *s ? std::atoi(s) : 0;
}

static const char *curob_text(const char *variable) {
    const char *s = std::getenv(variable);
    return s && *s ? s : nullptr;
}

const char *CurOb_Filername(void) { return curob_text("PLAT_CUROB_FILERNAME"); }
const char *CurOb_Basicname(void) { return curob_text("PLAT_CUROB_BASICNAME"); }
const char *CurOb_Suffixname(void) { return curob_text("PLAT_CUROB_SUFFIXNAME"); }
const char *CurOb_Programstring(void) { return curob_text("PLAT_CUROB_PROGRAMSTRING"); }
const char *CurOb_Versionstring(void) { return curob_text("PLAT_CUROB_VERSIONSTRING"); }

const char *CurOb_Programname(void) {
    if (const char *s = curob_text("PLAT_CUROB_PROGRAMNAME")) return s;
    return program_invocation_short_name;
}
