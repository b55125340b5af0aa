// The annex selection dialog "Nationale Anwendungsdokumente": the list of annexes with their flags,
// the active one chosen by a click or by Up and Down, and the start of the environment's annex
// editor.
#pragma once

// The modal dialog: OK (or Return) keeps the annex clicked or reached with the arrow keys, break
// the one active before; either way the active annex is loaded anew when the dialog closes. 1
// after OK, 0 after break.
int Nad_Selection_Dialog(void);
// Opens the dialog for the program's button bar and returns its result.
int Nad_Open_Selection_Dialog(void);
// Fills the list area: one row per annex (flag, name cut to 180 pixels with "...", the active row
// highlighted) with a hit rectangle; a row clicked since the last call becomes the active name.
void Nad_Draw_Annex_List(int area);
// The annex editor started by the dialog's editor button with the active annex's name. The
// environment layer registers the start (it knows the tools and their "not installed" message);
// without it the button starts nothing. Returns the start it replaces.
typedef void (*Nad_Editor_Start_Fn)(const char *active_name);
Nad_Editor_Start_Fn Nad_Set_Editor_Start_Hook(Nad_Editor_Start_Fn start);
