// German number words up to the milliards, count words, integer lists as text ("1 bis 3, 5
// und 7") and the version token of a version text or of a program folder's version file.
// Every routine returns a static buffer of its own that the next call overwrites.
#pragma once

const char *Num_Word_Small(int n, int flag);
const char *Num_Word_Tens(int n);
const char *Num_Word_Below_100(int n, int flag);
const char *Num_Word_Below_1000(int n, int flag);
const char *Num_Word_Below_Million(unsigned n);
const char *Num_Word_Below_Billion(unsigned n);
const char *Num_Word(unsigned n);
const char *Num_Word_Capitalized(unsigned n);
const char *Str_Count_Word(int n);

const char *Int_List_Text(int count, const int *values);

// Each address may be null; the suffix buffer has 4 bytes.
void Version_Parse(const char *text, int *first, int *second, char *suffix);
int Version_Compare(const char *a, const char *b);
int Version_Of_Program_Folder(const char *folder);
