// Toolkit text routines: keyword lines and lines of text files, trimmed and padded copies,
// guillemet names, umlaut conversion between code pages and to HTML, and pixel widths of texts.
// Routines returning a text return their own static buffer of 512 bytes.
#pragma once

#include <cstdio>

int Kit_Find_Keyword_Line(const char *keyword, FILE *file, int *value);
char *Kit_Read_Line(char *buf, int size, FILE *file);
const char *Kit_Trim(const char *text);
int Kit_Trimmed_Length(const char *text);
const char *Kit_Pad_Blanks(const char *text, int width);
int Kit_Read_Guillemet_String(FILE *file, char *buf);
int Kit_Skip_White(FILE *file);
int Kit_Text_Width(const char *text);
int Kit_Text_Width_In_Font(const char *text, int font);
int Kit_Sign(double x);
int Kit_Blanks_To_Question_Marks(char *text);
int Kit_Question_Marks_To_Blanks(char *text);
const char *Kit_Latin1_To_Cp850(const char *text);
const char *Kit_Cp850_To_Latin1(const char *text);
const char *Kit_Cp850_To_Html(const char *text);

// Text metrics of the screen layer. The screen layer installs these; until then a text is 8 pixels
// per character wide and fonts are not switched. The extent hook gets the text and returns the
// extent box of the text placed at (0, 0): left, right.
struct Kit_Text_Hooks {
    void (*extent)(const char *text, int *left, int *right);
    void (*select_font)(int font);   // in place of Pop_RFont(font)
    void (*restore_font)(void);      // in place of Push_RFont()
};
extern Kit_Text_Hooks Kit_Text_Metrics;
