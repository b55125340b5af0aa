// In-place text helpers of the record files: blanks and tildes, trimming, blank filling, upper
// case and bounded copies. Blank means character 32 only.
#pragma once

#include <cstddef>

int Str_Blank_To_Tilde(char *text);
int Str_Tilde_To_Blank(char *text);
int Str_Trim(char *text);
int Str_Remove_Blanks(char *text);
void Str_Pad_Blanks(char *text, int n);
void Str_Upper(char *text);
void Str_Replace_If_Set(char *dst, const char *src, int n);
int Str_Cut_Trailing_Blanks(char *text);
char *Str_Copy_Bounded(char *dst, const char *src, size_t n);
char *Str_Copy_Pad(char *dst, const char *src, size_t n);
