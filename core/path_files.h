// The component's path base (directory and file stem from the command line), file names built as
// base + suffix under one length rule (260 characters), file operations on such names, and
// temporary files in the environment's TEMP directory.
#pragma once

#include <cstdio>
#include <string>

const char *Path_Set_Component_Base(const char *text);
// The text of a file name for the screen, the boxes and the lists: names on the disk are UTF-8,
// the program's texts code page 850; a name that is not well-formed UTF-8 is taken as code page
// 850 bytes already.
std::string Path_Name_Text(const char *name);
// The first `count` characters of a file name (a UTF-8 character counts once, whatever its bytes).
std::string Path_Name_Prefix(const std::string &name, std::size_t count);
const char *Path_Get_Component_Base(void);
const char *Path_Get_Component_Dir(void);
char *Path_Build_From_Base(char *buf, const char *suffix, int n);
const char *Path_Base_With_Suffix(const char *suffix);
// Opens base + suffix with an fopen mode; a mode that writes ("w", "a", with or without "+") opens
// it as Path_Open_Replacing does.
FILE *Path_Open_With_Suffix(const char *suffix, const char *mode);
// Opens an input file for reading only when it is a regular file, without blocking on a FIFO or a
// device. Null when it cannot be read: *reason is then null when no file of that name exists, and
// otherwise the reason (a dangling or looping link, no read permission, a folder, a FIFO ...).
FILE *Path_Open_Regular(const char *path, const char **reason);
// The reason given when a file could be opened but a read from it failed (an I/O error).
const char *Path_Read_Error_Reason(void);
// Copies the regular file src to dst, a name that must be free (never over a file or through a
// link there), with src's mode; the copy and its folder's entry are on the disk when it returns
// 0. -1 when dst is taken, 1 when the copy failed (then no dst is left).
int Path_Copy_To_New(const char *src, const char *dst);
int Path_Exists_With_Suffix(const char *suffix);
int Path_Remove_With_Suffix(const char *suffix);
int Path_Copy_With_Suffix(const char *src_suffix, const char *dst_suffix, int flag);
int Path_Rename_With_Suffix(const char *old_suffix, const char *new_suffix);
int Path_Remove_Matching(const char *pattern_suffix);
char *Path_Temp_File_Name(char *buf);
FILE *Temp_File_Open(const char *mode);
int Temp_File_Close(FILE *stream);

// Whole-or-nothing replacement of a named file. Path_Begin_Replace creates a temporary file in the
// folder of final_name, "." + the component's file stem + ".bracket-" + the run's process id +
// "-XXXXXX", and opens it for writing (its name into tmp, size bytes); null when it cannot be
// created, or when final_name is there and read-only (Plat_File_Read_Only: it is left as it is).
// Path_End_Replace flushes and closes the stream and, when nothing failed (failed 0, no stream
// error, flush and close succeeded), puts the file's data on the disk, gives it the mode of the
// file it replaces (a new file the mode the file mode mask asks for), renames it to final_name and
// puts the folder's new entry on the disk; otherwise it removes the temporary file and the
// previous file stays as it was. Returns 0 when final_name was replaced.
FILE *Path_Begin_Replace(const char *final_name, char *tmp, int size);
[[nodiscard]] int Path_End_Replace(FILE *stream, const char *tmp, const char *final_name, int failed);
// A stream that makes or replaces the file `path` as Path_Begin_Replace does: its writes go to a
// new temporary file in the file's folder (made with O_EXCL, so never through a link), which
// fclose puts in place by a rename when every write succeeded (fclose then returns 0; otherwise
// EOF, and the file stays as it was). mode is "w" or "a", each with or without "+"; "a" starts
// with what the file holds now (only a regular file of its own: a link there is refused) and
// writes where the stream stands. Null when it cannot be begun.
FILE *Path_Open_Replacing(const char *path, const char *mode);
// Test seam: when set, Path_Begin_Replace hands the new stream to it and returns the stream it
// returns (which owns the one it was given). Null in the programs.
extern FILE *(*Path_Replace_Stream_Hook)(FILE *stream, const char *final_name);

// Files that change together with the output list (the plot file of its drawing). Path_Join_Begin
// starts a set for the list whose temporary file is owner_tmp. Path_End_Replace_Joined ends a file
// begun with Path_Begin_Replace whose stream its writer has already closed (failed non-zero when
// that went wrong): while a set is open the finished file waits under its temporary name,
// otherwise it takes its place at once (0 then). Path_Join_End ends the list like
// Path_End_Replace: the list and the waiting files take their places together, or, when one of
// them failed, none does and every temporary file is removed; 0 when all were replaced.
// Path_Join_Failed_Name names the file that failed in the last Path_Join_End ("" when none did).
void Path_Join_Begin(const char *owner_tmp);
[[nodiscard]] int Path_End_Replace_Joined(const char *tmp, const char *final_name, int failed);
[[nodiscard]] int Path_Join_End(FILE *stream, const char *tmp, const char *final_name, int failed);
const char *Path_Join_Failed_Name(void);
// The file of the last of these replacements, or of Path_Copy_To_New, that failed ("" when none
// failed since the last Path_Begin_Replace) and why, in the words of a box ("keine
// Schreibberechtigung im Verzeichnis", "kein Platz auf dem Datenträger" ...; "Datei
// schreibgeschützt" for a read-only file that Path_Begin_Replace leaves as it is).
const char *Path_Write_Failed_Name(void);
const char *Path_Write_Error_Reason(void);

// A run stopped between the renames of a set (kill -9, a power cut) leaves its journal beside the
// list. Path_Recover_Pairs, called before anything else touches the component's files, completes
// each such set of a run that no longer lives (the list took its place: the backups go) or rolls
// it back (every replaced file gets its backup back, a file that was new is removed). Returns
// what it did, one line per set naming the list ("" when it found none).
const char *Path_Recover_Pairs(void);
// Removes the replacement files of this component that earlier runs left in its folder (stopped
// by kill -9 or a power cut): only names of the pattern above, and only when the run named in
// them no longer lives and no process holds the file (a backup that a journal still names stays).
// Returns the number removed.
int Path_Remove_Stale_Temps(void);
// Test seam: when set, the replacement of a set asks it before each step ("link", "copy",
// "journal", "rename", "rename list", "restore"); non-zero makes that step fail. Null in the
// programs.
extern int (*Path_Fault_Hook)(const char *step);

// The editing lock of a component: one run at a time edits it. The lock is the file `name` in
// the component's folder, holding the process id of its run, on which the run holds an flock
// lock for as long as it lives: the lock goes with the process however it ends (the file itself
// goes when it ends through Path_Release_Edit_Lock, exit or a stopping signal; after a crash it
// stays, and the next run takes it over). The file is made under a new temporary name, never
// through a link, and linked into place; an existing one is opened only when it is a regular
// file, without following a link.
struct Path_Edit_Lock {
    // TAKEN by this run; HELD by another live run; BLOCKED: the name holds something that is no
    // lock file this run can read (a link, a folder, another user's unreadable file); FAILED: no
    // lock file can be made (a folder without write permission)
    enum State { TAKEN, HELD, BLOCKED, FAILED } state = FAILED;
    long holder = 0;     // HELD: the run that holds it; TAKEN: the ended run whose lock was taken over (0: none)
    std::string user;    // HELD: the user who owns the lock file
    std::string reason;  // BLOCKED, FAILED: why no lock could be taken (in the words of a box)
};
Path_Edit_Lock Path_Take_Edit_Lock(const char *name);
// Gives the lock up (the file goes while the run still holds it).
void Path_Release_Edit_Lock(void);
// Another live run's lock on `name` (state HELD, holder and user), without taking it; TAKEN when
// none holds it (nothing is made or changed).
Path_Edit_Lock Path_Probe_Edit_Lock(const char *name);
