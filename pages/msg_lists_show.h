// Showing an open message list: as one message box, as lines on standard output, or in a
// scrollable message window (a one-page register dialog drawn by the sink in window-text mode),
// optionally with a check box that asks not to show the hint again, or as a note list of the
// output list.
#pragma once

#include <cstdio>

void Msg_Set_Window_Colour(int colour);
void Msg_List_Show(int index, int kind);
void Msg_List_Show_Current(int kind);
int Msg_Show_Hint_Once(void);
int Msg_Show_With_Check(const char *text);
// Width of the last message window and whether its horizontal slider is on.
int Msg_Window_Width(void);
int Msg_Window_HSlider(void);
// Copies the current list into note list 4 (each line bold) and writes that note list into the
// output list.
void Msg_List_To_Notes(FILE *list);
