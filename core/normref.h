// Standards references: the Eurocode edition switch and the version text of a program folder.
#pragma once

#include <cstdint>

intptr_t NormRef_Set_EC_Edition(intptr_t value);
const char *NormRef_Read_Version(const char *folder);
