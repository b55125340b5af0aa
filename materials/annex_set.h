// The parameter set of the active national annex: the one set every check reads, and the
// accessors of its blocks. Which annex is active and loading it belong to the annex layer, which
// registers its activation here; until it does, the set holds the recommended defaults.
#pragma once

#include "annex_blocks.h"
#include "annex_blocks_ec012.h"

enum { NAD_NAME_LEN = 28 };

struct Nad_Annex_Set {
    int flag;                   // flag picture index; -1 nothing loaded yet, 19 the defaults
    int user_annex;             // 1 when loaded from a user annex file
    int option;                 // third value of the annex file's header
    char name[NAD_NAME_LEN];
    Nad_EC0_Block ec0;
    Nad_EC1_Tables ec1;
    Nad_EC2_Block ec2;
    Nad_EC3_Block ec3;
    Nad_EC5_Block ec5;
    Nad_EC6_Block ec6;
    Nad_EC9_Block ec9;
};

// A set at its defaults: header "EC-Standard" with flag 19, user flag and option number 0, every
// block at its recommended values; the EN 1991 tables keep their shapes with their values cleared.
void Nad_Annex_Set_Defaults(Nad_Annex_Set *set);
// The one set as it stands, without activating anything (for the annex layer).
Nad_Annex_Set *Nad_Set_Storage(void);
// The set's header ("EC-Standard", flag 19) and every block at their defaults.
void Nad_Set_Reset_Defaults(void);
// The activation every accessor runs first (the annex layer's: build the list, activate the
// chosen annex); null leaves the set at its defaults. Returns the one it replaces.
typedef void (*Nad_Activation_Fn)(void);
Nad_Activation_Fn Nad_Set_Activation_Hook(Nad_Activation_Fn ensure_active);

Nad_EC0_Block *Nad_Get_EC0_Block(void);
Nad_EC1_Tables *Nad_Get_EC1_Tables(void);
Nad_EC2_Block *Nad_Get_EC2_Block(void);
Nad_EC3_Block *Nad_Get_EC3_Block(void);
Nad_EC5_Block *Nad_Get_EC5_Block(void);
Nad_EC6_Block *Nad_Get_EC6_Block(void);
Nad_EC9_Block *Nad_Get_EC9_Block(void);
int Nad_Get_Header_Option(void);

// Test hook: sets the variant number of the active annex's blocks (non-zero: German annex rules).
void Nad_Test_Set_Variant(int variant);
