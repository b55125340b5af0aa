// The active annex set written as an annex file of its own beside a job's files.
#include "annex_active.h"
#include "annex_file.h"

#include <string>

void Nad_Write_Active_Set_File(const char *base) {
    if (!base || !*base) return;
    Nad_Active_Name();  // activates "Deutschland" when no annex is active yet
    const std::string path = std::string(base) + "_EC2.NAD";
    // Written whole or not at all; no caller in this program waits for the file.
    (void)Nad_File_Write_Whole(path.c_str(), Nad_Set_Storage());
}
