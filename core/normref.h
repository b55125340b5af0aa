// Standards references: the edition switches of the references and the version text of a program
// folder. The names of the standards and the reference lists are in the annex layer.
#pragma once

#include <cstdint>

// 1 selects the later issues of EN 1993-1-1 and EN 1993-1-8 (initially 0).
intptr_t NormRef_Set_EC_Edition(intptr_t value);
intptr_t NormRef_Get_EC_Edition(void);
// 1 selects the earlier issues of the German concrete standards (initially 1).
int NormRef_Set_Concrete_Edition(int value);
int NormRef_Get_Concrete_Edition(void);
// 1 makes the EN 1992-1-2 references name the prestandard ENV 1992-1-2 (initially 0).
int NormRef_Set_Fire_Prestandard(int value);
int NormRef_Get_Fire_Prestandard(void);
// The first line of EXEC/<folder>/VERSION without its line end, each "<xy" of a later line
// replacing its last two characters; null without EXEC, file or first line.
const char *NormRef_Read_Version(const char *folder);
