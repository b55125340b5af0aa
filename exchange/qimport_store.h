// The store of sections imported from the cross-section program: one list, each section with the
// program's whole answer text and a reference count; saved with the component to its conversion
// file and loaded back; line access to a section's text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

enum { QIMPORT_NAME_LEN = 24, QIMPORT_MAX_TEXT = 1 << 20 };

struct QImport_Section {
    int32_t type;        // 1 thin-walled, 2 solid, 0 after a failed read
    int32_t length;      // bytes of the text with its terminator, 0 without text
    int32_t references;  // member sections that use it
    int32_t mark;        // report mark (0 or 1)
    char name[QIMPORT_NAME_LEN + 1];  // blank padded to 24
    char *text;
    QImport_Section *prev, *next;
};

QImport_Section *QImport_New_Section(void);
QImport_Section *QImport_Copy_Section(const QImport_Section *section);
void QImport_Free_Section(QImport_Section *section);
void QImport_Free_All_Sections(void);
void QImport_Purge_Unused(void);
QImport_Section *QImport_Add_Reference(QImport_Section *section, int n);
int QImport_Sections_Differ(const QImport_Section *a, const QImport_Section *b);
QImport_Section *QImport_Merge_Duplicate(QImport_Section *section);
int QImport_Section_Type(const QImport_Section *section);
const char *QImport_Section_Name(const QImport_Section *section);
int QImport_Section_Count(void);
int QImport_Section_Index(const QImport_Section *section);
QImport_Section *QImport_Section_At(int i);
// Sets the section's text (a copy of length bytes plus a terminator); 0 when it cannot be kept.
int QImport_Set_Section_Text(QImport_Section *section, const char *text, int length);

// The conversion file: the store file's prefix (the component's folder and the first four
// characters of its name), the store number n (none when negative) and the store suffix.
// Save writes the file whole or not at all (an empty store removes it): 1 when written. Load
// replaces the store by the file's sections, stopping at the first damaged one.
std::string QImport_Store_File_Name(int n);
[[nodiscard]] int QImport_Save_Sections(int n);
// Tests put a stream of their own between the save and its temporary file (a failing disk).
extern FILE *(*QImport_Store_Stream_Hook)(FILE *file);
void QImport_Load_Sections(int n);
// Housekeeping of the store files of the same prefix: the store n becomes the main store file;
// every other store file of the prefix is removed.
int QImport_Commit_Store(int n);
void QImport_Remove_Other_Stores(void);

// Line access to a section's text: the block after the line that begins with keyword (its count
// read after the keyword), then line by line; the value of a four-character key after "VALUES".
int QImport_Seek_Block(const QImport_Section *section, const char *keyword, int *count);
const char *QImport_Next_Line(void);
int QImport_Section_Value(const QImport_Section *section, const char *key, double *value);

// The reader of a store file on an open stream (the load and the fuzz target).
void QImport_Read_Store(FILE *file);
