// Run-time services of the tool library: switchable console diagnostics, computing-time
// measurement, the stack of idle callbacks of the sheet editor, text substitution in a file,
// file time queries and the test whether the cross-section program is installed.
#pragma once

// Idle callback of the sheet editor: runs on the main thread while Edit_Prop_Sheet waits.
typedef int (*CallSometimes_Fn)(void);

void *Io_Set_Log_Switch(void *sw);
int Io_Log_Printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

void Timing_Enable(void *sw);
void Timing_Start(int slot);
void Timing_Stop(int slot, const char *label);

// Stack of idle callbacks: the top entry is the one installed in the sheet editor.
void CallSometimes_Push(CallSometimes_Fn fn);
void CallSometimes_Pop(void);
void CallSometimes_Suspend(void);
void CallSometimes_Resume(void);
void CallSometimes_Clear(void);

// Replaces every occurrence of pattern in the text file; the number of replacements, -1 on failure.
int File_Replace_Text(const char *name, const char *pattern, const char *replacement);
// Modification time in seconds since 1970, -1 when the status cannot be read.
int File_Modification_Time(const char *name);
// 0 when the file's status could be read, -1 otherwise.
int File_Query_Status(const char *name);
int Tool_Section_Program_Installed(void);
