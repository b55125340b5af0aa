// Verdict lines of the output list: each writes one whole line with its coloured verdict into the
// list (nothing without a list) and returns what the paragraph writer returned.
#pragma once

#include <cstdio>

int Rec_Line_Not_Proven(FILE *list, const char *reference);
int Rec_Line_Calc_Error(FILE *list, const char *text);
int Rec_Line_Data_Check_Error(FILE *list, const char *text);
int Rec_Line_Red_Message(FILE *list, const char *text);
int Rec_Line_Ok(FILE *list, const char *text);
int Rec_Line_EC3_1_8_Hint_Once(FILE *list);
int Rec_Line_Not_Computed(FILE *list, const char *label);
int Rec_Line_Purple_Hint(FILE *list, const char *text);
