// Starting the environment's programs: by path and argument vector, never through a shell.
// A program given with ".exe" is started without it; a program that does not exist gives -1.
#pragma once

// mode 0: waits for the end and returns the exit status; mode 2: returns the process id at once.
// -1 when the program does not exist or cannot be started.
int NXESpawnv(int mode, const char *program, const char *const *argv);
// 1 when the process has ended (or is not one of ours), 0 while it runs.
int CheckNXEProcess(int id);
// Brings the process's window to the front (4: show); nothing without a window system.
void ShowNXEProcessWindow(int id, int how);
