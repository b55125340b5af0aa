// The message sink: user messages go, by one global mode, to a message box (0), standard output
// (1), the current message list (2), nowhere (3) or the message window being drawn (4). Also the
// ten message lists that collect texts without repeats.
#pragma once

void Msg_Enable(void);
void Msg_Disable(void);
// 1 while the sink is enabled, else 0.
int Msg_Is_Enabled(void);
void Msg_Set_Sink_Mode(int mode);
int Msg_Get_Sink_Mode(void);
void Msg_Set_Console_Output(const void *p);
void Msg_Print(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Msg_Print_In_Mode(int mode, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void Msg_Collect(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Msg_Error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Msg_Warning(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Msg_Hint(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Msg_Error_In_Mode(int mode, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void Msg_Warning_In_Mode(int mode, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void Msg_Hint_In_Mode(int mode, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

int Msg_List_Open(void);
int Msg_List_Select(int index);
int Msg_List_Set_Title(int index, const char *text);
void Msg_List_Set_Symbol(int index, int symbol);
int Msg_List_Count(int index);
int Msg_List_Current_Count(void);
// Index of the current list (the one collect mode and the questions use); it may be free.
int Msg_List_Current(void);
// 1 while the list is open (opened and not closed), else 0; 0 for an index outside 0 to 9.
int Msg_List_Is_Open(int index);
void Msg_List_Close(int index);
int Msg_Ask_Yes(void);
int Msg_Ask_No(void);
// Stored line i of a list (text and its newline), or null; the title of a list. For the list
// display of the toolkit.
const char *Msg_List_Line(int index, int i);
const char *Msg_List_Title(int index);
int Msg_List_Symbol(int index);

// Window text (mode 4) is drawn by the page-element layer through these hooks; while set_font is
// null, mode 4 prints like mode 1.
struct Msg_Window_Hooks {
    void (*set_font)(int font_word);
    int (*label)(int x, int y, const char *text);     // draws, returns the width
    int (*heading)(int x, int y, const char *text);   // bold section, returns the width
    int (*set_colour)(int colour);                    // returns the previous colour
};
extern Msg_Window_Hooks Msg_Window;
