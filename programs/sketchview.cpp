// Entry point of the drawing viewer sketchview. A headless run whose script has nothing left for a
// wait that needs input stops with status 86 and names the wait on standard error.
#include "plat_os.h"
#include "plat_script.h"
#include "viewer.h"
#include "wiring.h"

#include <cstdio>

int main(int argc, char **argv) {
    Wire_Sketchview();
    try {
        Plat_Exit(Viewer_Main(argc, argv));
    } catch (const plat::ScriptError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        Plat_Exit(86);
    }
}
