// The drawing viewer sketchview: start-up from the bracket program's data file, the window loop
// with its close, size and idle callbacks, and the drawing of the bracket or the connection in a
// view area. The steps can be called one by one, so that a test can follow a run in process.
#pragma once

#include <string>

struct Konsole_Record;
struct Anschluss_Record;

// The whole program: start-up, then the window loop, which only the close callback or a reader
// error ends (both end the process with status 0). Returns 0 when the start-up ends the run
// (missing argument or environment variable).
int Viewer_Main(int argc, char **argv);

// Start-up: arguments, environment, program kind, first read of the data file, graphics, sheet
// engine, callbacks and title. 0 when the run ends here with status 0 (nothing started), 1 when
// the window loop is to follow. A reader error ends the process (status 0) through Plat_Exit.
int Viewer_Start(int argc, char **argv);
// The window loop for ever: build the window, edit until a resize, take the window down, again.
[[noreturn]] void Viewer_Window_Loop(void);
// One pass of the loop in three parts: the frameless sheet over the window with its escape area,
// view area, drawing and idle callback; the sheet editor until the size callback asks for a
// rebuild; the view area closed, the sheet undefined and the window's position kept.
void Viewer_Build_Window(void);
void Viewer_Edit_Until_Rebuild(void);
void Viewer_Take_Down_Window(void);

// Close callback: graphics and sheets ended, 0x8000 (the close goes on, the process ends).
int Viewer_On_Close(void);
// Size callback: the new client size is kept and the running sheet editor returns.
int Viewer_On_Size(int width, int height);
// Idle callback: when the data file is there and readable it is read (for the component of the
// run), closed and deleted; the window is drawn anew. Non-zero when the file could not be
// accessed (nothing else happens then); otherwise Viewer_Draw's result. A reader error ends the
// process with status 0.
int Viewer_Poll_Data_File(void);
// Rebuilds the display list of view area `area`: the bracket's or the connection's sketch over
// the area less 10 pixels on each side and the footer line's room, and the footer line. 0.
int Viewer_Draw(int area);
// Paint callbacks of the view area: the connection from its geometry, and the bracket from its
// data block (the connection record is rebuilt from it on every paint).
void Viewer_Draw_Connection(int x1, int y1, int x2, int y2, void *geometry);
void Viewer_Draw_Bracket(int x1, int y1, int x2, int y2, void *data_block);
// The viewer's file-number suffix: empty (the viewer names no files of the component).
const char *Viewer_File_Number_Suffix(void);

// What the run keeps: the data file, the title with blanks, the four environment values, the
// rebuild flag and the view area of the current window (-1 without a window).
struct Viewer_State {
    std::string data_file, title;
    std::string exec, dram, temp, data;
    int rebuild = 0;
    int area = -1;
    int unreadable = 0;   // the last data file held a state that cannot be read: no sketch
};
const Viewer_State *Viewer_Get_State(void);
// The two records of the run: the bracket record (component 181) and the connection record.
Konsole_Record *Viewer_Bracket_Record(void);
Anschluss_Record *Viewer_Connection_Record(void);
// For tests: the state and both records back to their all-zero start.
void Viewer_Reset(void);

// The footer line under the sketch (code page 850).
extern const char *const VIEWER_FOOTER_TEXT;
// The line shown in place of the sketch while the data cannot be read (code page 850).
extern const char *const VIEWER_UNREADABLE_TEXT;
