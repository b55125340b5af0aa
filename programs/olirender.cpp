// olirender IN.OLI OUT.pdf|OUT.txt: renders an output list to a PDF or a plain-text dump, for
// batch users and tests.
#include "vexogrft_render.h"

int main(int argc, char **argv) { return OliRender_Main(argc, argv); }
