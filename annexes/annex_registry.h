// The application registry: for every program of the environment (definition files
// EXEC/<folder>/APP<number>.DEF) which Eurocodes and which of their rules it uses, the entry of the
// running program chosen by its application number, and the display options that show all rules
// or the rules of another program.
#pragma once

#include <cstdio>

enum { NAD_REGISTRY_CAPACITY = 300, NAD_EUROCODES = 10 };

struct Nad_Registry_Entry {
    char *name;                      // "#NAME", else the folder name; in capitals
    char *group;                     // "#GROUP", else "#SERVICE", else "Bauteil"
    char *rules[NAD_EUROCODES];      // per Eurocode 0..9 a string of '0'/'1', or null
    int number;                      // application number of the file name
    int explicit_rules;              // 1 when the file lists rule strings ("#NADS" below 0)
};

// Scans EXEC once per run (again at the next call while EXEC or its folders are missing).
void Nad_Registry_Load(void);
// Reads one definition file; adds an entry and returns 1 when its "#NADS" number is not 0.
int Nad_Registry_Read_Definition(FILE *file, const char *folder, int number);
// The chosen application number: the environment's, when the registry holds it, else 0.
int Nad_Application_Number(void);
// 1 when rule position of Eurocode index is shown (always with no entry chosen).
int Nad_Rule_Shown(int index, int position);
// The chosen entry's explicit-rules flag, or 1 when no entry is chosen.
int Nad_Registry_Explicit_Rules(void);
// 1 while no entry is chosen: every rule and table is shown.
int Nad_Registry_Show_All(void);
// The display options: whether an entry is chosen and which; Choose takes a new choice over (an
// entry by its index, or none) and sets the chosen application number and show-all with it.
int Nad_Registry_Optimise(void);
int Nad_Registry_Chosen(void);
void Nad_Registry_Choose(int optimise, int index);
// The sheet "Darstellungsoptionen": all rules, or optimised for one registered program.
// 1 after "ok", 0 otherwise.
int Nad_Display_Options_Dialog(void);
int Nad_Registry_Count(void);
const Nad_Registry_Entry *Nad_Registry_Get(int index);

// Test hook: an empty registry, not loaded, nothing chosen.
void Nad_Registry_Test_Reset(void);
