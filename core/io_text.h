// Small readers and writers of the system's text data files: names between the guillemet bytes
// 0xAE and 0xAF, delimited texts, keyword lines, whole lines and lines of numbers, trimming and
// fitted copies, the formatted write that tolerates an absent stream, and the hand-over of the
// program's standard I/O functions to the window library at start-up.
#pragma once

#include "vexowin_env.h"

#include <cstdio>

// The program's standard I/O table handed to the window library (18 entries).
extern NXE_Stdio_Table Io_Stdio_Table;
int Io_Fwd_Fscanf(FILE *stream, const char *fmt, ...);
int Io_Fwd_Fprintf(FILE *stream, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
int Io_Fwd_Sscanf(const char *text, const char *fmt, ...);
int Io_Fwd_Sprintf(char *text, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// Switches the window library's mouse-wheel messages on (Set_MouseWheel_Activity); installed by
// the screen layer, nothing while null.
extern void (*Io_Mouse_Wheel_Hook)(int on);

void Io_Init_Environment_Stdio(void);
void Io_Reinit_Environment_Stdio(void);
void Io_Hand_Stdio_To_Environment(void);

// Formatted write; a null stream writes nothing and gives 0.
int Io_Printf_If_Open(FILE *stream, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

int Io_Skip_Blanks(FILE *stream);
// Reads «text» into buf (at least 100 bytes); returns the length 0..99. An overlong text keeps
// its first 99 bytes and the rest is read and dropped up to the closing byte.
int Str_Read_Guillemet(FILE *stream, char *buf);
int Str_Write_Guillemet(FILE *stream, const char *text);
int Str_Read_Delimited(FILE *stream, char *buf, int n, int open, int close);
int Str_Write_Delimited(FILE *stream, const char *text, int open, int close);

int Str_Trim_Space(char *text, int flags);
int Str_Copy_Fit(const char *src, char *dst, int n, int flags);

int Io_Seek_Keyword_Line(FILE *stream, const char *keyword, int rewind_flag);
int Io_Skip_Line(FILE *stream);
int Io_Read_Line(FILE *stream, char *buf, int n);
int Io_Read_Double_Line(FILE *stream, double *values, int n);
int Io_Read_Int_Line(FILE *stream, int *values, int n);
int Io_Scan_Doubles(FILE *stream, double *values, int n);
int Io_Scan_Ints(FILE *stream, int *values, int n);
// Reads one whole number as "%d" does (blanks skipped, an optional sign, decimal digits), but a
// number that does not fit an int is refused instead of wrapped. 1 when read; 0 when there is no
// number or it is out of range (*value is then left as it was).
int Io_Scan_Int_Checked(FILE *stream, int *value);
