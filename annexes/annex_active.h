// The active national annex: the one annex set every check reads, the list of annexes that can
// be chosen (two built-in, then the user annexes n.NAD in DRAM/NADS), activation by name, the
// accessors of its blocks, and the "ACTIV_NADNAME" block of input and exchange files.
#pragma once

#include <cstdio>

#include "nad_blocks.h"

enum { NAD_NAME_LEN = 28, NAD_LIST_CAPACITY = 300 };

struct Nad_Annex_Set {
    int flag;                   // flag picture index; -1 nothing loaded yet, 19 the defaults
    int user_annex;             // 1 when loaded from a user annex file
    int option;                 // third value of the annex file's header
    char name[NAD_NAME_LEN];
    Nad_EC3_Block ec3;
    Nad_EC9_Block ec9;
};

// One entry of the annex list.
struct Nad_List_Entry {
    char *name;                 // heap text owned by the list
    int flag;
    int file_number;            // 0 built-in, n for DRAM/NADS/n.NAD
};

// Rebuilds the list; returns the active name, or null when DRAM is not set.
const char *Nad_Build_List(void);
void Nad_Activate(void);
int Nad_Set_Active_By_Name(const char *name);
const char *Nad_Active_Name(void);
int Nad_Active_Flag(void);
const char *Nad_Display_Name(void);
Nad_EC3_Block *Nad_Get_EC3_Block(void);
Nad_EC9_Block *Nad_Get_EC9_Block(void);
int Nad_Get_Header_Option(void);
void Nad_Read_Active_From_Input(FILE *file);
void Nad_Write_Active_Block(FILE *file);

// The list as it stands (for the selection dialog): number of entries and one entry.
int Nad_List_Count(void);
const Nad_List_Entry *Nad_List_Get(int index);

// Test hook: sets the variant number of the active annex's blocks (non-zero: German annex rules).
void Nad_Test_Set_Variant(int variant);
// Test hook: back to the state at program start (no list, no active annex, nothing loaded).
void Nad_Test_Reset(void);
