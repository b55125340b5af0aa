// Control-word data files: plain text in which blocks of numbers stand under keyword lines that
// begin with '#' (the letter after '#' names the keyword). Rows of numbers with an optional row
// text are read from the block of one keyword; columns are written as such a block; a commented
// template for a circular section; the file chooser dialog.
#pragma once

#include <cstdio>

// Size of the module scratch that the column reader and writer interleave through.
constexpr int KWFILE_SCRATCH = 30000;

// Reads the rows of n values (1..20) under the first block of keyword lines #<letter>: values of
// row r at values[r * stride + k]; with texts, the rest of a row's line is its text, kept at
// texts + r * text_width (cut to text_width - 1). Reading stops before a row that would not fit
// capacity values, at the first keyword line after the block (the file is left there), at a value
// that does not convert, or at the end of the file. 1 when at least one row was read, else 0; the
// row count in *count. n 0, n > 20, a stride below n or no file: 0 and *count untouched; n >=
// capacity: 0 with count 0.
int KwFile_Read_Block(FILE *file, double *values, int n, int stride, int capacity, char *texts, int text_width,
                      int letter, int *count);
// Lets the user choose a file and reads its block (capacity n * max_rows). A cancelled choice
// returns 1 and leaves *count untouched.
int KwFile_Read_Columns(double *values, int *count, int n, int stride, int max_rows, char *texts, int text_width,
                        int letter);
// Rows of n values copied column by column into c1, c2, c3 (columns beyond the third are read and
// dropped). A request beyond the scratch (n * max_rows > 30000) is refused with 0.
int KwFile_Read_Column_Arrays(FILE *file, double *c1, double *c2, double *c3, int n, int *rows, int max_rows,
                              int letter);
// "#keyword", one line of " %f" values per row, an empty line. 0 for n 0, no file, a failed write or
// a request beyond the scratch (n * rows > 30000).
[[nodiscard]] int KwFile_Write_Columns(FILE *file, const double *c1, const double *c2, const double *c3, int n,
                                       int rows, const char *keyword);
// The template of a circular section of radius r (boundary, reinforcement on radius r - cover, and
// with an opening of radius r_o > 0.01 the opening and its reinforcement on r_o + inner cover),
// k points per circle (32 when below 1). KwFile_Write_Circle_Template asks for the file and
// writes it whole or not at all: 1 written; 0 when none was chosen, or when it could not be
// written (the chooser's message when it cannot be created; a file of that name stays as it was).
// KwFile_Write_Circle_Template_To writes into the given file: 1 written, 0 without a file or when
// a write failed.
int KwFile_Write_Circle_Template(double r, double r_o, double cover, double inner_cover, int line_reinforcement,
                                 int points);
[[nodiscard]] int KwFile_Write_Circle_Template_To(FILE *file, double r, double r_o, double cover, double inner_cover,
                                                  int line_reinforcement, int points);
// One line of at most min(length, 255) characters into a module buffer, without the line end and
// trailing blanks; its length in *length.
const char *KwFile_Read_Line(FILE *file, int *length);
void KwFile_Reading_Unavailable(void);
// The file chooser: the opened file ("w" with the write flag, else "r"), or null when cancelled or
// when the file cannot be opened (after a message).
FILE *KwFile_Choose_File(int write_flag);
