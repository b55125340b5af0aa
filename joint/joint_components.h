// The basic components of the dispatcher: the modules that fill the working records of the column
// web and the component records from the connection and the side, run their checks and
// computations and store the resistances in the side result. Joint_Register_Modules registers them
// all with the dispatcher (Joint_Register_Component_Module); the program's wiring calls it.
#pragma once

struct Joint_Component_Module;

// The module of component n as this layer builds it (null for a number it has none for), for the
// tests that look at what a module fills and stores.
const Joint_Component_Module *Joint_Basic_Component_Module(int n);

// Registers the module of every basic component that has a working record (1 to 12, 15, 19, 20)
// with the dispatcher.
void Joint_Register_Modules(void);
