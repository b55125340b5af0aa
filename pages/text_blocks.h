// Text blocks of the exchange files: a free multi-line text travels as the line "TXB<length>"
// followed by chunks of at most 100 characters between the bytes 0xAE and 0xAF, one chunk a line,
// with a line feed inside the text written as the byte 0x01. Texts are heap strings or null.
#pragma once

#include <cstdio>

void TextBlock_Write(FILE *file, const char *text);
// A new heap text (free it with TextBlock_Free), or null for no text or a broken block. The text
// never exceeds the announced length, whatever the chunks hold.
char *TextBlock_Read(FILE *file);
// A zero-filled buffer of n + 1 characters with the first n characters of the text, or a single
// line feed when there is no text; null when memory runs out.
char *TextBlock_Copy_Part(const char *text, int n);
int TextBlock_Size(const char *text);
char *TextBlock_Free(char *text);
