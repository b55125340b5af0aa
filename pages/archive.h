// Extraction of one member of an archived component with the 7-Zip command-line program of the
// program folder, the check of a file name the user typed, and apostrophe replacement.
#pragma once

// Result codes: 0 extracted (7za returned 0), 1 archive not readable, 2 target folder not
// writable, 3 EXEC not set, 4 TEMP not set, 5 7za failed, could not be started, or a path too long.
int Kit_Extract_Archive_Member(const char *archive, const char *member, const char *folder);
int Kit_Check_File_Name(const char *name, int show_messages);
// Static 512-byte copy (text cut to 511 characters) with every apostrophe turned into 0xB4.
const char *Kit_Replace_Apostrophes(const char *text);

// The argument vector that Kit_Extract_Archive_Member starts (program path first), and the file
// that receives the tool's console output. Returns 0, or 5 when the paths are too long.
int Kit_Archive_Command(const char *exec_dir, const char *temp_dir, const char *archive, const char *member,
                        const char *folder, char argv_store[][1024], int *argc, char *protocol, int protocol_size);
