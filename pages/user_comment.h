// The remark text of a component: the modal editor dialog, the word-wrapped output into the
// output list (plain, or as a block beside the comment logo) and word-wrapped text nodes on a page.
#pragma once

#include <cstdio>

// Returns the caller's text on cancel, a new heap copy on confirm (the caller's text is freed).
char *Kit_Edit_User_Comment(char *text, const char *title);
void Kit_Write_User_Comment(FILE *list, const char *text);
void Kit_Write_User_Comment_Block(FILE *list, const char *text);
void Kit_Write_User_Comment_Plain(FILE *list, const char *text);
void Kit_Add_Wrapped_Text(int area, int x, int *y, int width, const char *text, int font, int colour, int line_step);

// Pixel width to which Kit_Write_User_Comment wraps (600 at start).
void Kit_Set_Comment_Wrap_Width(int width);
int Kit_Comment_Wrap_Width(void);
// Calls piece(text, n, user) for every wrapped piece in the current raster font; empty pieces
// come with n = 0.
void Kit_Wrap_Text(const char *text, int width, void (*piece)(const char *p, int n, void *user), void *user);
