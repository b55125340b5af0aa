// Entry point of the bracket design program: everything is done by Main_Run.
#include "main_start.h"

int main(int argc, char **argv) { return Main_Run(argc, argv); }
