// The text forms of the EN 1993, EN 1995, EN 1996 and EN 1999 sections of an annex file, with
// their comparisons, copies and second presets, and the label search used inside a section.
// Readers accept every older layout and fill what it lacks with defaults; writers write the newest.
#pragma once

#include "annex_blocks.h"

#include <cstdio>

// Searches the stream line by line (lines of up to 300 characters) for a line that begins with
// label: 1 and the stream behind that line (an integer right behind the label goes to cell when a
// cell is given); a line that begins with stop gives 2, the end of the stream 0, both with the
// stream back where it was.
int Nad_Seek_Label(FILE *stream, const char *label, const char *stop, int *cell);

// The header's option number into a block's first int.
void Nad_Block_Set_Option(Nad_EC3_Block *b, int number);
void Nad_Block_Set_Option(Nad_EC5_Block *b, int number);
void Nad_Block_Set_Option(Nad_EC6_Block *b, int number);
void Nad_Block_Set_Option(Nad_EC9_Block *b, int number);

// EN 1993. The section readers return 0 when every value of the layout found was read and
// non-zero when the section ended early (the values read so far stay, defaults for the rest).
// Mode 1 reads an annex file's "#EC3" section, mode 0 a record of the older list file.
void Nad_EC3_1_Preset(Nad_EC3_1_Values *v);
void Nad_EC3_Preset_Defaults(Nad_EC3_Block *b);
void Nad_EC3_Write_Section(FILE *stream, const Nad_EC3_Block *b);
void Nad_EC3_1_Write(FILE *stream, const Nad_EC3_1_Values *v);
void Nad_EC3_8_Write(FILE *stream, const Nad_EC3_8_Values *v);
int Nad_EC3_Read_Section(FILE *stream, Nad_EC3_Block *b, int mode);
// 0 on success, 1 when a value before the imperfection denominators could not be read.
int Nad_EC3_1_Read(FILE *stream, Nad_EC3_1_Values *v);
int Nad_EC3_8_Read(FILE *stream, Nad_EC3_8_Values *v);
int Nad_EC3_1_Differs(const Nad_EC3_1_Values *a, const Nad_EC3_1_Values *b);
int Nad_EC3_8_Differs(const Nad_EC3_8_Values *a, const Nad_EC3_8_Values *b);
int Nad_EC3_Differs(const Nad_EC3_Block *a, const Nad_EC3_Block *b);
void Nad_EC3_1_Copy(Nad_EC3_1_Values *target, const Nad_EC3_1_Values *source);
void Nad_EC3_8_Copy(Nad_EC3_8_Values *target, const Nad_EC3_8_Values *source);
void Nad_EC3_Copy(Nad_EC3_Block *target, const Nad_EC3_Block *source);

// EN 1995, EN 1996, EN 1999; readers return as the EN 1993 ones.
void Nad_EC5_Write_Section(FILE *stream, const Nad_EC5_Block *b);
int Nad_EC5_Read_Section(FILE *stream, Nad_EC5_Block *b, int mode);
int Nad_EC5_Differs(const Nad_EC5_Block *a, const Nad_EC5_Block *b);
void Nad_EC5_Copy(Nad_EC5_Block *target, const Nad_EC5_Block *source);

void Nad_EC6_Preset(Nad_EC6_Block *b);
void Nad_EC6_Write_Section(FILE *stream, const Nad_EC6_Block *b);
int Nad_EC6_Read_Section(FILE *stream, Nad_EC6_Block *b);
int Nad_EC6_Equal(const Nad_EC6_Block *a, const Nad_EC6_Block *b);
void Nad_EC6_Copy(Nad_EC6_Block *target, const Nad_EC6_Block *source);

void Nad_EC9_Preset(Nad_EC9_Block *b);
void Nad_EC9_Write_Section(FILE *stream, const Nad_EC9_Block *b);
int Nad_EC9_Read_Section(FILE *stream, Nad_EC9_Block *b);
int Nad_EC9_Equal(const Nad_EC9_Block *a, const Nad_EC9_Block *b);
void Nad_EC9_Copy(Nad_EC9_Block *target, const Nad_EC9_Block *source);
