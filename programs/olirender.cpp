// olirender [--block N] IN.OLI OUT.pdf|OUT.png|OUT.txt: renders an output list to a PDF, a PNG
// of its first page or of its N-th graphic block, or a plain-text dump, for batch users and tests.
#include "vexogrft_render.h"
#include "wiring.h"

int main(int argc, char **argv) {
    Wire_OliRender();
    return OliRender_Main(argc, argv);
}
