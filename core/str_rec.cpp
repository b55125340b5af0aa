// In-place helpers for the texts of record files: blanks written as '~' and back, trimming,
// blank filling, upper case, bounded and padded copies. Only character 32 counts as a blank.
#include "str_rec.h"

#include <cctype>
#include <cstring>

int Str_Blank_To_Tilde(char *text) {
    if (text)
        for (char *p = text; *p; ++p)
            if (*p == ' ') *p = '~';
    return 1;
}

// The result tells whether the text holds anything besides tildes: "~~" becomes two blanks and
// gives 0, "a~b" becomes "a b" and gives 1. A blank already in the text counts as something else.
int Str_Tilde_To_Blank(char *text) {
    if (!text || !*text) return 0;
    bool other = false;
    for (char *p = text; *p; ++p) {
        if (*p == '~') *p = ' ';
        else other = true;
    }
    return other ? 1 : 0;
}

int Str_Trim(char *text) {
    if (!text || !*text) return 0;
    size_t len = std::strlen(text);
    while (len > 0 && text[len - 1] == ' ') text[--len] = '\0';
    size_t start = 0;
    while (text[start] == ' ') ++start;
    // The ranges overlap, hence memmove, and the extra byte brings the terminator along: "  ab"
    // has len 4 and start 2, so 3 bytes move. A text of blanks alone is already empty here, with
    // start 0.
    if (start) std::memmove(text, text + start, len - start + 1);
    return 1;
}

int Str_Remove_Blanks(char *text) {
    if (!text || !*text) return 0;
    Str_Trim(text);
    char *out = text;
    for (char *p = text; *p; ++p)
        if (*p != ' ') *out++ = *p;
    *out = '\0';
    return 1;
}

// n is the buffer size including the terminator: "ab" with n = 5 becomes "ab" and two blanks. A
// text of n or more characters is cut to n - 1.
void Str_Pad_Blanks(char *text, int n) {
    if (!text || n < 1) return;
    size_t len = std::strlen(text);
    for (size_t i = len; i < static_cast<size_t>(n - 1); ++i) text[i] = ' ';
    text[n - 1] = '\0';
}

void Str_Upper(char *text) {
    if (!text) return;
    for (char *p = text; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
}

void Str_Replace_If_Set(char *dst, const char *src, int n) {
    if (!dst || !src || !*dst || !*src || n <= 1) return;
    size_t len = std::strlen(src);
    if (len > static_cast<size_t>(n - 1)) len = static_cast<size_t>(n - 1);
    std::memmove(dst, src, len);
    dst[len] = '\0';
}

int Str_Cut_Trailing_Blanks(char *text) {
    if (!text) return 0;
    int i = static_cast<int>(std::strlen(text)) - 1;
    while (i >= 0 && (text[i] == ' ' || text[i] == '\n')) text[i--] = '\0';
    // This is the index of the last character kept, or -1 when none is left.
    return i;
}

char *Str_Copy_Bounded(char *dst, const char *src, size_t n) {
    if (!dst || !src || n == 0) return dst;
    size_t len = strnlen(src, n - 1);
    std::memcpy(dst, src, len);
    std::memset(dst + len, 0, n - len);
    return dst;
}

char *Str_Copy_Pad(char *dst, const char *src, size_t n) {
    if (!dst || !src || n == 0) return dst;
    size_t len = strnlen(src, n);
    std::memmove(dst, src, len);
    std::memset(dst + len, ' ', n - len);
    // The terminator goes behind the n padded characters, so dst needs n + 1 bytes, whereas
    // Str_Copy_Bounded counts it within n.
    dst[n] = '\0';
    return dst;
}
