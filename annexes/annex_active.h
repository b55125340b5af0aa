// The active national annex: the list of annexes that can be chosen (two built-in, then the user
// annexes n.NAD in DRAM/NADS), activation by name into the one annex set of annex_set.h, and the
// "ACTIV_NADNAME" block of input and exchange files.
#pragma once

#include <cstdio>
#include <string>

#include "annex_set.h"

enum { NAD_LIST_CAPACITY = 300 };

// One entry of the annex list.
struct Nad_List_Entry {
    std::string name;
    int flag;
    int file_number;            // 0 built-in, n for DRAM/NADS/n.NAD
};

// Rebuilds the list; returns the active name, or null when DRAM is not set.
const char *Nad_Build_List(void);
void Nad_Activate(void);
int Nad_Set_Active_By_Name(const char *name);
// Makes the name the active one without loading it (null: "Deutschland"); the next Nad_Activate
// loads it. The selection dialog follows the user's clicks with it.
void Nad_Choose_Active_Name(const char *name);
const char *Nad_Active_Name(void);
// Registers the activation with the annex set's accessors (materials layer): build the list and
// activate the annex of the input file, or "Deutschland", before a block is read.
void Nad_Register_Activation(void);
int Nad_Active_Flag(void);
// The name of the values in force, as every list head and the window show it: the annex's name
// (user annexes with " (benutzerdefiniert)"), or, when its file was not read or read only in
// part, what is in force instead.
const char *Nad_Display_Name(void);
// Whether the values in force are those of the annex named active: as named, the recommended values
// in its place (its file missing, unreadable or no annex file), or the annex with the recommended
// values for the sections its file lacks.
enum { NAD_IN_FORCE_AS_NAMED = 0, NAD_IN_FORCE_RECOMMENDED = 1, NAD_IN_FORCE_INCOMPLETE = 2 };
int Nad_In_Force(void);
// The warning line of a list whose annex is not in force as named (code page 850); "" when it is.
const char *Nad_Fallback_Warning(void);
// Activates the annex the "ACTIV_NADNAME" block of an input or exchange file names ("Deutschland"
// without a block, an older file that ends with the record's last line). Returns 1 when the file
// could not be read (an I/O error), 2 when the block is there but cut short (no name, the name
// without its closing byte, or the file ending in the blank lines or the keyword that begin it):
// "Deutschland" is then active, and the caller refuses the file.
int Nad_Read_Active_From_Input(FILE *file);
void Nad_Write_Active_Block(FILE *file);
// Writes the active annex set (activating "Deutschland" when none is active) as the annex file
// base + "_EC2.NAD", whole or not at all; nothing happens when it cannot be written.
void Nad_Write_Active_Set_File(const char *base);

// The list as it stands (for the selection dialog): number of entries and one entry.
int Nad_List_Count(void);
const Nad_List_Entry *Nad_List_Get(int index);

// Test hook: back to the state at program start (no list, no active annex, nothing loaded).
void Nad_Test_Reset(void);
