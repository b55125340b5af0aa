// Bounded read of one blank-free token (a stored name) from a data file, as "%s" would read it
// but never past the caller's buffer: an overlong token is consumed and refused.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstdio>

// Skips white space and reads the following token into buf (capacity bytes with the NUL).
// Returns its length, or -1 at the end of the file or when the token does not fit.
inline int File_Read_Token(FILE *file, char *buf, std::size_t capacity) {
    if (!file || !buf || capacity == 0) return -1;
    buf[0] = '\0';
    int c;
    do {
        c = std::fgetc(file);
    } while (c != EOF && std::isspace(c));
    if (c == EOF) return -1;
    std::size_t n = 0;
    bool overlong = false;
    while (c != EOF && !std::isspace(c)) {
        if (n + 1 < capacity)
            buf[n++] = static_cast<char>(c);
        else
            overlong = true;
        c = std::fgetc(file);
    }
    if (c != EOF) std::ungetc(c, file);
    buf[n] = '\0';
    return overlong ? -1 : static_cast<int>(n);
}
