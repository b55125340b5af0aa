// Environment services: environment variables, file copy and removal, directory scans, and the
// standard I/O table that the program hands to the library (the library's own writes into the
// program's streams, among them the output-list paragraph writer, go through its entries).
#pragma once

#include <cstdio>
#include <string>

#include "vexowin_types.h"

// The standard I/O table: count (18) and 18 entries in this order: fopen, fclose, fread, fwrite,
// ferror, fscanf, fprintf, fseek, ftell, fsetpos, fgetpos, fgets, fgetc, fputs, fputc, ungetc,
// sscanf, sprintf. Entries are stored as plain function addresses and called through their type.
typedef void (*NXE_Stdio_Entry)(void);
struct NXE_Stdio_Table {
    int count;
    NXE_Stdio_Entry fn[18];
};
enum { NXE_STDIO_FPRINTF = 6, NXE_STDIO_FSCANF = 5, NXE_STDIO_SSCANF = 16, NXE_STDIO_SPRINTF = 17 };
typedef int (*NXE_Fprintf_Fn)(FILE *stream, const char *fmt, ...);

// The table in use: the runtime's own functions until NXESetStdioFctPtr hands another over.
extern NXE_Stdio_Table *NXE_STDIO_FCT;
void NXESetStdioFctPtr(void *table);
// The formatted-output entry of the table in use.
inline NXE_Fprintf_Fn NXE_Stdio_Fprintf() {
    return reinterpret_cast<NXE_Fprintf_Fn>(NXE_STDIO_FCT->fn[NXE_STDIO_FPRINTF]);
}

// Value of an environment variable, or null.
const char *NXEGetEnv(const char *name);
// Copies src to dst, whole or not at all (through a temporary file beside dst, then a rename).
// A non-zero flag refuses an existing dst. Returns 1 when copied, 0 otherwise.
int NXECopyFile(const char *src, const char *dst, int flag);
// Deletes a file; 0 on success, -1 otherwise.
int NXERemoveFile(const char *path);

// Directory scan. name points at the found name (file name only, no directory).
// Patterns take '/' or '\\' as separators; the name part may hold '*' and '?', matched without
// regard to case; "*.*" matches every name. Names come in sorted order.
struct DOS_Find {
    const char *name;
    int attrib;          // 0x10 directory, else 0
    long long size;
    long long mtime;
    char name_buf[261];
    void *priv;
};
// 0 when a match was found (DOS convention), non-zero otherwise. Files only / directories only
// ("." and ".." left out) / both.
int DOSFindFirstFile(const char *pattern, DOS_Find *d);
int DOSFindFirstDirectory(const char *pattern, DOS_Find *d);
int DOSFindFirst(const char *pattern, int attrib, DOS_Find *d);
int DOSFindNext(DOS_Find *d);
void DOSFindClose(DOS_Find *d);

// Frame window: title, close callback (returns 0x8000 to let the close go on, the program then
// ends), start and end of the sheet engine.
void NXESetFrameTitle(const char *text);
void NXESetCloseFct(Plat_Close_Fn fn);
// Size callback: after the frame's client area changed size (the user resized the window, or a
// headless script item "resize W H") the screen surface is made anew at the new size (NPIXEL_X
// and NPIXEL_Y hold it, the content is cleared) and fn gets the new width and height. The call
// happens inside whatever wait is running. With a callback the window can be resized; without
// one (null) it keeps its size.
typedef int (*Plat_Size_Fn)(int w, int h);
void NXESetSizeFct(Plat_Size_Fn fn);
// Pointer-placement mode (kept; the pointer is never moved for the user).
void Set_msStCu_Mode(int mode);
// Stores the frame's size for the next start of the program (interactive only; in
// $XDG_CONFIG_HOME/<program>/window, which Init_Grafik_Mode reads when PLAT_SCREEN is not set).
void NXESaveCreateWindowPos(void);
// Shows the frame window above the others (interactive); nothing headless.
void Plat_Raise_Window(void);
// Asks the window manager for the frame window at the size its client area has (interactive;
// nothing headless): a manager that held the window at its least size while it gave the frame a
// smaller one fits the frame to it again.
void Plat_Confirm_Window_Size(void);
// The program window's place and size on the screen: 1, or 0 without a window (headless).
int Plat_Window_Place(int *x, int *y, int *w, int *h);
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);

// The file-name dialog of the environment. mode 8196 asks for a file to write, 4105 for one to
// read; title, start folder and filter ("alle Dateien (*.*)") in code page 850; a Windows start
// folder ("C:\\") stands for the user's home folder. On a choice the path's text (code page 850,
// for showing) goes into buf, cut to size - 1 bytes, the path as the disk names it (the bytes to
// open it by, whole) into *disk_name where given, and the result is 1; a cancel gives 0 and
// leaves both as they were. Headless the answer comes from the script ("file PATH", "file
// cancel"); without one a strict test stops with plat::ScriptError and any other run gets a
// cancel at once.
int Plat_File_Name_Dialog(int mode, const char *title, const char *start_dir, const char *filter, char *buf, int size,
                          std::string *disk_name = nullptr);
