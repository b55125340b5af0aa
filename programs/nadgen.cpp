// Writes the annex files the program ships (Standard.NAD and Deutschland.NAD) into a folder:
// nadgen <folder>. The files in data/NAD are made with it.
#include "annex_shipped.h"
#include "wiring.h"

#include <cstdio>

int main(int argc, char **argv) {
    Wire_Nadgen();
    if (argc != 2) {
        std::fprintf(stderr, "usage: nadgen folder\n");
        return 2;
    }
    if (!Nad_Shipped_Write(argv[1])) {
        std::fprintf(stderr, "nadgen: cannot write the annex files into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
