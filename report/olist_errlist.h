// Position number and title of the component, the error list (messages collected in a table
// file, shown in a sheet or copied into an output list), standard error boxes and a short
// output-list head; the input picture on the screen.
#pragma once

#include <cstdio>
#include <string>

struct Position_Title_Record {
    char number[7];   // up to 6 characters
    char title[51];   // up to 50 characters
};
extern Position_Title_Record Position_Title;

// The position file of a component: the first four characters of its name and the File-Id
// ("<dir>/Kons_01.TXT" for the component "<dir>/Konsole2"), so that components whose names begin
// alike share one position file.
std::string OList_Position_File_Name(const char *identifier);
int OList_Read_Position_Title(const char *identifier);
int OList_Read_Position_File(const char *path);
FILE *ErrList_Open(const char *suffix);
int ErrList_Add(FILE *errlist, int value, const char *text);
void ErrList_Show(FILE *errlist);
int ErrList_Append_File(FILE *list, FILE *errlist);
int ErrList_Close_Failed(FILE *list, FILE *errlist);
int ErrList_Read_Error_Box(void);
int ErrList_Write_Error_Box(void);
int ErrList_Data_Error_Box(void);
void ErrList_Show_Message(const char *text);
int ErrList_Init_Table_Colours(void);
void ErrList_Noop(void);
// Reads " " 0xAE name 0xAF into buf (size bytes, the name cut to fit); 0 read, 1 otherwise.
int ErrList_Read_Name(FILE *f, char *buf, int size);
// Writes 0xAE name 0xAF and a line end; 0 written, non-zero without a stream or when the write failed.
[[nodiscard]] int ErrList_Write_Name(FILE *f, const char *text);
FILE *OList_Open_Simple(const char *number, const char *title, int no_page_break);

// Folder of the input pictures (empty: the current folder).
void OList_Set_Input_Picture_Folder(const char *folder);
// Clears the work area and shows <folder>/<name>.BMP over it, or else the plot picture
// <name>.RPC (a plot file of the plan editing tool) drawn from (x, y) and scaled into the work
// area, or its framed file name when that file is missing or unreadable; the name is written in
// grey at the lower right corner.
void OList_Show_Input_Picture(const char *name, int x, int y);
