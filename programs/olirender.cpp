// olirender IN.OLI OUT.pdf|OUT.txt: renders an output list to a PDF or a plain-text dump, for
// batch users and tests.
#include "vexogrft_render.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: olirender LISTE.OLI AUSGABE.pdf|AUSGABE.txt\n");
        return 2;
    }
    std::string error;
    int rc = OliRender_File(argv[1], argv[2], &error);
    if (rc != 0) std::fprintf(stderr, "olirender: %s\n", error.c_str());
    return rc;
}
