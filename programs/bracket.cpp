// Entry point of the bracket design program: the wiring of its layers, then everything is done by
// Main_Run.
#include "main_start.h"
#include "wiring.h"

int main(int argc, char **argv) {
    Wire_Bracket();
    return Main_Run(argc, argv);
}
