// Starting the environment's tools: the waiting launch with its wait box (component selection,
// internal-forces selection, plan editing), the kept launches of the picture viewer and the
// drawing viewer, and the component selection's answer file.
#pragma once

#include <cstdio>

// The component the user picked in the component selection tool (one record for the run,
// overwritten by every selection). Texts are code page 850.
struct Tool_Component_Choice {
    int number1;
    int number2;
    int archive_flag;        // non-zero: the component's data lie in a component archive
    char name[40];
    char text2[40];
    char last_action[40];
    char path[260];          // the component's data without extension
    char text5[40];
    char text6[40];
    char archive_path[256];  // only read when the archive flag is set
};

// Waiting launch: starts EXEC/program with the arguments args (null-terminated, without the
// program path, which the vector that reaches the tool gets in front), shows the wait box with
// wait_text starting text_left pixels left of the screen centre and waits until the tool's window
// (title, compared as Windows-1252 bytes over title_len) has come and gone. 1 then; 0 when the
// window already existed (after the tool's "already active" message), when EXEC is unknown
// (silently) or when the tool is not installed (after its "not installed" message).
int Tool_Run_And_Wait(const char *program, const char *const *args, const char *title, int title_len,
                      const char *wait_text, int text_left);

// Component selection with the component type; the choice record, or null (tool busy or not
// installed, EXEC or TEMP unknown, no fresh answer file).
Tool_Component_Choice *Tool_Select_Component(int type);
// Reads an answer file of the component selection into c, which is emptied first.
void Tool_Read_Component_Answer(FILE *file, Tool_Component_Choice *c);

// Plan editing tool with the file and an optional second argument; 1 after its window closed.
int Tool_Run_Plan_Editor(const char *file, const char *second);
int Tool_Plan_Editor_For_File(const char *file);

// Kept launches: a viewer that still runs is brought to the front (the result of
// ShowNXEProcessWindow); otherwise a new one is started and its process id kept and returned.
// The picture viewer's missing EXEC or program gives a message box and its result.
int Tool_Show_Picture(const char *file);
// The drawing viewer "sketchview_<number>" in the program directory with the data file and the
// title; a viewer that cannot be started gives a negative id and no message.
int Tool_Show_Sketch_Viewer(const char *data_file, const char *title, int number);
// Non-zero while the drawing viewer that Tool_Show_Sketch_Viewer started still runs.
int Tool_Sketch_Viewer_Running(void);
// Ends the drawing viewer that Tool_Show_Sketch_Viewer started and that still runs (one that did
// not take the word to end from its data file): it is terminated and waited for, so that none
// outlives the run that started it.
void Tool_End_Sketch_Viewer(void);

// The wait box in the middle of the screen: the text drawn bold and ten squares, one of them lit.
struct Tool_Wait_Box {
    int cx, cy;   // screen centre
    int lit;      // the lit square, 0 before the first step
    int black, white, blue;
};
void Tool_Wait_Box_Open(Tool_Wait_Box *box, const char *text, int text_left);
// One animation step: the lit square goes out, the next one (after 9: the first) lights up.
void Tool_Wait_Box_Step(Tool_Wait_Box *box);
void Tool_Wait_Box_Close(Tool_Wait_Box *box);
