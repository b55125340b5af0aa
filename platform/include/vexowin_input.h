// Input: mouse, keys, window-library messages, timers, in-place editors, menus, clipboard.
// All of it reads the one input queue of the core, fed by the headless script or the window.
#pragma once

#include "vexowin_types.h"

extern int M_LEFT, M_RIGHT, M_SCROLL, M_XPOS, M_YPOS;
extern int LAST_SHEET_EDIT_KEY;

// mouse
int Get_Mouse_Event(void);
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction(void);
void Init_Mouse_Position(int x, int y);
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
void msStCu(int x, int y);
int msStat(int *x, int *y);
void msVisi(int v);
void setMouseCursor(int shape);
int currentMouseCursor(void);
void Set_MouseWheel_Activity(int on);

// keys
int hitkey(void);
int getkey(void);
int getkeymask(void);
// A key taken with getkey put back in front of the input: the next wait or in-place editor reads
// it first (a key that opened an editor is the editor's first key).
void ungetkey(int code);
// The key the sheet editor handed to an escape area's handler, read now where no wait of the
// handler read it yet (it is then the key hitkey answers), or the key waiting already; -1 for none.
int handedkey(void);

// messages and time
void InitNXEMessage(NXE_Message *m);
int GetNXEMessage(unsigned mask, NXE_Message *m);
int NXESetTimer(int on);
// The place of the last press taken from the input, as the press came (not held by a pointer
// restriction); 0 when none was taken. Unget_Last_Mouse_Press puts that press back in front of the
// input, once, its button up again: a pop-up closed by a press beside it, or a handler that took a
// press beside its own part of the window, leaves the press to what lies under it.
int Last_Mouse_Press(int *x, int *y);
void Unget_Last_Mouse_Press(void);
void NXESleep(int ms);
void Wait_Seconds(double s);

// in-place editors: non-zero when the user ended so that the next field should follow
int Short_Edit_Float(int x, int y, const char *fmt, double *v);
// The text the last Short_Edit_Float could not take as a finite number (it left the value as it
// was), or null when it took the text or the edit was cancelled.
const char *Short_Edit_Float_Refused(void);
// The text the last Short_Edit_Float took as the new value, as the user typed it (blanks around it
// taken away); "" when it took nothing.
const char *Short_Edit_Float_Typed(void);
int Short_Edit_Text(int x, int y, char *buf, int visible, int a);
void Set_Short_Edit_Text_Scrollmode(int maxlen);
// The characters the last Short_Edit_Text could not take, as the text was at its length (keys
// typed or a text given beyond it); 0 when all were taken or the edit was cancelled.
int Short_Edit_Text_Cut(void);

// menus and pickers
int Menue_Manager(const Menue_Item *menu);
int Get_UserSelected_SpecialCharacter(void);

// clipboard (code page 850 texts) and user settings
int NXEGetClipboardText(char *buf, int size);
void NXESetClipboardText(const char *text);
int NXEGetUserString(const char *key, char *buf, int size);
