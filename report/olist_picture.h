// Remaining report elements of the output list: picture-only graphic blocks, graphic heads and
// picture records with embedded picture data, the picture-information record, the chapter's
// symbol and literature lists, eleven note lists, inline objects in paragraph text and the
// table of load combinations with their factorisation texts.
#pragma once

#include <cstdio>

typedef int (*Graphic_Caption_Hook)(FILE *stream, void *arg);

// Bit of Graphic_Head::flags.
enum : int {
    GRAPHIC_SECOND_EXTENT = 0x10000,  // the head carries the second extent before the extent
};

struct Graphic_Head {
    int flags = 0;
    Graphic_Caption_Hook top_hook = nullptr;
    Graphic_Caption_Hook bottom_hook = nullptr;
    int type = 1;
    double extent[4] = {0, 10, 0, 5};
    double value = 50.0;            // written for type 3
    double second_extent[4] = {0, 0, 0, 0};
    void *hook_arg = nullptr;
};

// Bits of Picture_Options::flags (the flag word of a picture record).
enum : int {
    PICTURE_SCALED = 0x1,          // the first pair scales the picture's natural size
    PICTURE_SIZE_CM = 0xE,         // any of these: the second pair is width and height in cm
    PICTURE_RESOLUTION = 0x30,     // either of these: the number is the resolution in dpi
    PICTURE_EMBEDDED = 0x1000,     // the picture file's bytes follow the record
};

struct Picture_Options {
    int flags = 0;                  // PICTURE_ bits
    int number = 300;
    double first[2] = {1.0, 1.0};
    double second[2] = {10.0, 10.0};
};

struct Picture_Info {
    char name[21] = "???";
    int width = 0;
    int height = 0;
    int resolution = 300;
    double values[2] = {0.0, 0.0};
};

int OList_Write_Graphic_Head(FILE *stream, const Graphic_Head *head);
int OList_Write_Zero_Line(FILE *stream);
// The record line is written only once the picture file to embed could be opened.
int OList_Write_Picture_Record(FILE *stream, double a, double b, const char *path, const Picture_Options *options);
int OList_Write_Picture_Info(FILE *file, const Picture_Info *info);
int OList_Read_Picture_Info(FILE *file, Picture_Info *info);
int OList_Query_Picture_Info(const char *path, Picture_Info *info);
void OList_Set_Picture_Folder(const char *folder);
void OList_Write_Folder_Picture(FILE *list, double width, double height, const char *name);
void OList_Write_Framed_Picture(FILE *list, double width, double height, const char *name);

// Symbol list (75 entries; further entries are refused with a logged message).
void OList_Symbols_Clear(void);
int OList_Symbol_Count(void);
void OList_Symbols_Mark(void);
void OList_Symbols_Back_To_Mark(void);
void OList_Symbols_Drop(int n);
// 1 stored, 0 already listed or refused.
int OList_Symbol_Add(const char *symbol, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
int OList_Symbol_Add_Number(const char *symbol_fmt, const char *explanation, int number);
int OList_Symbol_Add_Reference(const char *symbol_fmt, const char *reference_fmt, const char *literature);
int OList_Symbol_Add_Number_Reference(const char *symbol_fmt, const char *reference_fmt, int number,
                                      const char *literature);
const char *OList_Symbol_Name(int i);
const char *OList_Symbol_Explanation(int i);
const char *OList_Symbol_Line(int i);
void OList_Write_Symbols_Flowing(FILE *list);
void OList_Write_Symbols_Listed(FILE *list);

// Literature list (20 entries; further texts are refused with a logged message and get 0).
void OList_References_Clear(void);
int OList_Reference_Count(void);
int OList_Reference_Number(const char *text);
void OList_Write_References(FILE *list);

// Note lists 0 to 10.
void OList_Reset_Note_List(int n);
void OList_Reset_Note_List_2(int n, double p1, double p2);
void OList_Reset_Note_List_3(int n, double p1, double p2, double p3);
int OList_Note_List_Mode(int n);
void OList_Add_Note(int n, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
const char *OList_Note_Line(int n, int i);
void OList_Flush_Note_List(int n, int style, FILE *list);
void OList_Write_Note_Box(FILE *list, int n, int small, double width);
void OList_Write_Note_List(FILE *list, int n, double width);
void OList_Write_Note_List_Small(FILE *list, int n, double width);
int OList_Note_List_Size(int n);
void OList_Note_List_Drop(int n, int k);

// Inline objects in paragraph text.
void OList_Inline_Line(FILE *list, double x, double y, double f1, double f2);
void OList_Inline_Rule(FILE *list, double h);
void OList_Inline_Double_Rule(FILE *list, double h);
void OList_Inline_Box(FILE *list, int frame, int colour, double x, double y, double h1, double h2);
void OList_Inline_Box_Default(FILE *list, int frame, int colour);

struct Combination {
    const char *name;
    int situation;
    double *factors_a;
    double *factors_b;
};

typedef const char *(*Combination_Name_Fn)(int index);

struct Combination_Set {
    int layout_flag;
    int drop_name_column;
    int drop_situation_column;
    int load_case_count;
    int *load_case_numbers;     // -1 leaves a load case out
    int combination_count;
    Combination *combinations;
    Combination_Name_Fn situation_name;
    Combination_Name_Fn load_case_name;
};

void Combination_Set_Init(int load_case_count, int combination_count, Combination_Set *set);
void Combination_Set_Free(Combination_Set *set);
const char *OList_Combination_Text(int i);
void OList_Write_Factorization(FILE *list, const Combination_Set *set);
