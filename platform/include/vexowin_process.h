// Starting the environment's programs: by path and argument vector, never through a shell.
// A program given with ".exe" is started without it; a program that does not exist gives -1.
#pragma once

// mode 0: waits for the end and returns the exit status; modes 1 and 2: return the process id at
// once. -1 when the program does not exist or cannot be started.
int NXESpawnv(int mode, const char *program, const char *const *argv);
// 1 when the process has ended (or is not one of ours), 0 while it runs.
int CheckNXEProcess(int id);
// Brings the process's window to the front (4: show): 1 while the process runs, 0 when it has
// ended. The window itself is not searched for on this system.
int ShowNXEProcessWindow(int id, int how);

// Windows of the environment's tools, found by their title (Windows-1252 bytes, the first len
// bytes compared). A tool started by this program is given its window title here: its window is taken to
// exist while its process runs (the tools' real windows are not searched for on this system).
void Plat_Set_Process_Window(int id, const char *title, int len);
// Non-zero while a window with that title exists: a started tool's that still runs, or one that
// a headless test opened (plat::script_window).
int FindNXEWindow(const char *title, int len);
