// Progress counter window (up to five counters "n von m" with shaded bars, redrawn after every
// change) and the wait window (a box with the busy animation and a rewritable status line).
#pragma once

struct Msg_Progress_Entry {
    char label[201];
    int maximum;
    int wording;  // 1: "%d von maximal %d"
};

struct Msg_Progress_Record {
    char title[101];
    char second[101];
    int width;
    int count;
    Msg_Progress_Entry entries[5];
};

void Msg_Progress_Allow(void);
void Msg_Progress_Forbid(void);
void Msg_Progress_Init_Record(Msg_Progress_Record *d, int count);
void Msg_Progress_Open(Msg_Progress_Record *d);
int Msg_Progress_Is_Open(void);
void Msg_Progress_Set_Text(int i, const char *text);
void Msg_Progress_Set_Max(int i, int maximum);
void Msg_Progress_Step(int i);
void Msg_Progress_Step_Text(int i, const char *text);
void Msg_Progress_Set_Value(int i, int value);
void Msg_Progress_Clear(int i);
int Msg_Progress_Get_Value(int i);
void Msg_Progress_Close(void);
// Content width of the open window and its view area (-1 none); for the drawing's users.
int Msg_Progress_Width(void);
int Msg_Progress_Area(void);

void Msg_Wait_Show(const char *text);
void Msg_Wait_Printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Msg_Wait_Update(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
int Msg_Wait_Is_Shown(void);
void Msg_Wait_Close(void);
