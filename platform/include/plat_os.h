// Portable replacements of the Windows runtime: clock, temporary files, paths, console output.
// One monotonic millisecond clock (virtual in headless tests), temporary files that are created
// and opened in one step and remembered so that a fatal stop can remove them.
#pragma once

#include "plat_cp850.h"

#include <cstdio>
#include <string>

// Milliseconds of a monotonic clock; in headless tests with the virtual clock on, the virtual time.
long long Plat_Clock_Ms();
// Waits ms milliseconds (advances the virtual clock at once when it is on). The idle ticks run
// while it waits.
void Plat_Sleep_Ms(int ms);

// Idle ticks: functions the platform calls while the program waits (sleeps, waits for input, and
// in headless runs every 50 ms by which the virtual clock advances), so that an animation moves
// on without a thread of its own. At most 8 functions; adding one twice keeps one entry.
void Plat_Add_Idle_Tick(void (*fn)(void));
void Plat_Remove_Idle_Tick(void (*fn)(void));
// Runs each registered function once (not again from inside one of them).
void Plat_Run_Idle_Ticks();

// Creates a new file with a unique name "<dir>/<prefix>XXXXXX" and opens it with mode in one step
// (no other process can take the name in between). The full name goes to name (size bytes).
// dir null or empty: the system's temporary directory. Returns the stream, or null.
// The file is remembered as a temporary file of the run until Plat_Temp_File_Forget: it is
// removed when the process ends through exit, and when SIGTERM, SIGHUP or SIGINT stops it (the
// first call takes those signals where they have their default action; the handler removes the
// files and lets the signal end the process as it would have).
FILE *Plat_Temp_File_Create(const char *dir, const char *prefix, const char *mode, char *name, int size);
// Makes a unique name the same way but closes and deletes the file at once (name only).
// Returns name, or null when no name could be made.
char *Plat_Temp_Name(const char *dir, const char *prefix, char *name, int size);
// Takes a name off the list of the run's temporary files (it was closed and deleted by its owner).
void Plat_Temp_File_Forget(const char *name);
// Deletes every temporary file of the run that is still on the list; returns the number deleted.
int Plat_Remove_Temp_Files();
// A file of the run that a stopping signal (SIGTERM, SIGHUP, SIGINT, as above) removes, without
// being a temporary file of the run (exit leaves it to its owner); Plat_Keep_On_Stop takes it off.
void Plat_Remove_On_Stop(const char *name);
void Plat_Keep_On_Stop(const char *name);

// Puts the finished file tmp in the place of the file name: name refers to the earlier file or to
// the new one at every moment, never to neither or to a part. Where the system swaps the two
// names in one step (a regular earlier file on Linux) it does so and removes the earlier file
// under tmp's name, which spares the write-back of the new data that ext4 sets off when a rename
// replaces a file; otherwise tmp is renamed. 0 when name holds the new file; else tmp is left.
int Plat_Replace_File(const char *tmp, const char *name);

// The mode of a new file as the process's file mode mask asks (0666 less the mask): a file made
// under a temporary name (mkstemp gives 0600) takes it before it takes its place.
unsigned Plat_New_File_Mode();
// Whether a file is there and has been made read-only for this run (no write permission in its
// mode for a file of the run's user, else none granted): a file the user protects is not replaced.
bool Plat_File_Read_Only(const char *path);

// Ends the program with the status: logs "EXIT status" (plat::event_log), gives an in-process
// test's exit hook the chance to take over, flushes every stream and exits.
[[noreturn]] void Plat_Exit(int status);

// Writes a code page 850 text to a console stream as UTF-8.
void Plat_Console_Write(FILE *stream, const char *cp850);

// Turns every backslash of a path into '/', in place; returns the path.
char *Plat_Path_Normalise(char *path);

// Reads one line without its line end (LF or CRLF) into line; false at the end of the file.
bool Plat_Read_Line(FILE *stream, std::string &line);
