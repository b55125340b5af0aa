// The annex file: version line, header line (flag index, «name», option number) and one section
// per Eurocode found by its keyword; its reader, writer and loader, the user annex files in
// DRAM/NADS, and the one-time move of the users' older annex list into those files.
#pragma once

#include "annex_set.h"

#include <cstdio>

// What the last load found, for the report of a missing or damaged annex file.
struct Nad_File_Status {
    int named;          // 1 when the folder variable was set, so that a file was named
    char variable[8];   // the folder variable that names the file: "DATA" or "DRAM"
    int opened;         // the file could be opened
    int version_ok;     // its "NAD/Version" line was read
    int read_error;     // a read from it failed (an I/O error): nothing of it is taken
    char path[512];
    char damaged[64];   // keywords of the sections that ended early, separated by blanks
    char out_of_range[160];  // the first value read beyond its range, as a message names it: the
                             // file is refused (code page 850)
};

// Writes the whole file from a set into the stream: 1 written, 0 without a stream or set or when a
// write failed.
[[nodiscard]] int Nad_File_Write(FILE *stream, const Nad_Annex_Set *set);
// Writes the set as the file path through a temporary file beside it and a rename: the file is
// written whole or not at all. 1 when done.
[[nodiscard]] int Nad_File_Write_Whole(const char *path, const Nad_Annex_Set *set);
// Reads a file into a set over what it holds; non-zero once the version line was read. A header
// name longer than 27 characters is cut. status (optional) collects the damaged sections.
int Nad_File_Read(FILE *stream, Nad_Annex_Set *set, Nad_File_Status *status = nullptr);
// Loads DRAM/NADS/<n>.NAD (n > 0) or DATA/NAD/<name>.NAD (n = 0) into a set that holds its
// defaults; 1 when loaded, 0 when the variable is missing, the file cannot be opened or has no
// version line, or when a value it gives lies beyond its range (the set then holds what was read:
// the caller starts again from the defaults). On success sets the user flag and copies the option
// number into the blocks.
int Nad_File_Load(int number, const char *name, Nad_Annex_Set *set);
const Nad_File_Status *Nad_File_Last_Status(void);
// Writes the set as DRAM/NADS/<n>.NAD, whole or not at all; a null set deletes that file.
// 1 when done, 0 without DRAM or when the file cannot be written.
[[nodiscard]] int Nad_User_File_Save(int number, const Nad_Annex_Set *set);
// Creates DRAM/NADS when it is missing and then moves every record of the older list file
// DRAM/NADs-EC2.DEF into NADS/1.NAD, 2.NAD ... (once: nothing happens when the folder exists).
void Safeguard_Proper_Version(void);
