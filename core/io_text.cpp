// Readers and writers of the data files' text forms, the null-tolerant formatted write, and the
// program's standard I/O table that start-up hands to the window library.
#include "io_text.h"

#include "io_fast_format.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Erases the signature so that functions of different types fit one array; a pointer taken from
// the table has to be cast back to its real type before it is called.
template <class F> NXE_Stdio_Entry entry(F f) { return reinterpret_cast<NXE_Stdio_Entry>(f); }

// Narrower than isspace: a carriage return, form feed or vertical tab does not count as a blank
// here.
bool guillemet_space(int c) { return c == ' ' || c == '\t' || c == '\n'; }

// Reads the rest of a line into a string (line end consumed, not stored); false at end of file
// before any character.
bool read_line(FILE *s, std::string &out) {
    out.clear();
    int c = std::fgetc(s);
    // Only an end of file before the first character gives false; an empty line gives true with an
    // empty string, and a last line without a line end is still delivered.
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        out += static_cast<char>(c);
        c = std::fgetc(s);
    }
    return true;
}

// Parses up to n numbers of a line with the conversion conv; the rest become zero.
template <class T> void parse_numbers(const std::string &line, T *values, int n, const char *conv) {
    const char *p = line.c_str();
    int i = 0;
    for (; i < n; ++i) {
        int used = 0;
        T v{};
        // %n stores how many characters this conversion used and is not counted in sscanf's
        // result, so 1 means success and p can move on by that amount. "3 4.5 x" read for four
        // doubles gives 3, 4.5, 0, 0.
        std::string f = std::string(" ") + conv + "%n";
        if (std::sscanf(p, f.c_str(), &v, &used) != 1) break;
        values[i] = v;
        p += used;
    }
    for (; i < n; ++i) values[i] = T{};
}

// Writes a name between the bytes 0xAE and 0xAF with the two bytes and line ends inside it
// turned into blanks, so that the field cannot break the record it stands in.
std::string guillemet_safe(const char *text) {
    std::string t = text ? text : "";
    for (char &c : t) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u == 0xAE || u == 0xAF || c == '\n' || c == '\r') c = ' ';
    }
    return t;
}
} // namespace

int Io_Fwd_Fscanf(FILE *stream, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vfscanf(stream, fmt, ap);
    va_end(ap);
    return r;
}
int Io_Fwd_Fprintf(FILE *stream, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vfprintf(stream, fmt, ap);
    va_end(ap);
    return r;
}
int Io_Fwd_Sscanf(const char *text, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vsscanf(text, fmt, ap);
    va_end(ap);
    return r;
}
int Io_Fwd_Sprintf(char *text, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vsprintf(text, fmt, ap);
    va_end(ap);
    return r;
}

// The leading 18 is the number of entries and has to change with them. All entries share one
// pointer type, so the compiler cannot notice a swapped pair; the order has to be kept.
NXE_Stdio_Table Io_Stdio_Table = {
    18,
    {entry(&std::fopen), entry(&std::fclose), entry(&std::fread), entry(&std::fwrite), entry(&std::ferror),
     entry(&Io_Fwd_Fscanf), entry(&Io_Fwd_Fprintf), entry(&std::fseek), entry(&std::ftell), entry(&std::fsetpos),
     entry(&std::fgetpos), entry(&std::fgets), entry(&std::fgetc), entry(&std::fputs), entry(&std::fputc),
     entry(&std::ungetc), entry(&Io_Fwd_Sscanf), entry(&Io_Fwd_Sprintf)}};

// Stays null until some code sets it; Io_Init_Environment_Stdio then calls it with 1, after the
// table has been handed over.
void (*Io_Mouse_Wheel_Hook)(int on) = nullptr;

void Io_Hand_Stdio_To_Environment(void) { NXESetStdioFctPtr(&Io_Stdio_Table); }

void Io_Init_Environment_Stdio(void) {
    Io_Hand_Stdio_To_Environment();
    if (Io_Mouse_Wheel_Hook) Io_Mouse_Wheel_Hook(1);
}

void Io_Reinit_Environment_Stdio(void) { Io_Init_Environment_Stdio(); }

// A null stream or format writes nothing and returns 0, so callers can print without first testing
// whether the file was opened.
int Io_Printf_If_Open(FILE *stream, const char *fmt, ...) {
    if (!stream || !fmt) return 0;
    va_list ap;
    va_start(ap, fmt);
    // the list tables' and plot records' numbers, without printf's cost; never "inf" or "nan"
    int r = Io_Finite_Vfprintf(stream, fmt, ap);
    va_end(ap);
    return r;
}

// The character returned is already consumed. EOF is not a blank and therefore ends the loop too.
int Io_Skip_Blanks(FILE *stream) {
    int c;
    do c = std::fgetc(stream);
    while (guillemet_space(c));
    return c;
}

// buf needs room for 100 bytes: up to 99 characters and the terminating zero. The result 0 stands
// for an empty name as well as for a missing opening byte, and in the latter case the character
// found instead has been consumed.
int Str_Read_Guillemet(FILE *stream, char *buf) {
    if (!buf) return 0;
    buf[0] = '\0';
    if (!stream) return 0;
    if (Io_Skip_Blanks(stream) != 0xAE) return 0;
    int n = 0;
    for (;;) {
        int c = std::fgetc(stream);
        if (c == EOF || c == 0xAF) break;
        if (n < 99) buf[n++] = static_cast<char>(c);
        // an overlong name: the excess is read and dropped up to the closing byte
    }
    buf[n] = '\0';
    return n;
}

int Str_Write_Guillemet(FILE *stream, const char *text) {
    if (!stream) return 1;
    std::string t = guillemet_safe(text);
    int r = std::fprintf(stream, "\xAE%s\xAF", t.c_str());
    return r > 0 ? 0 : 1;
}

// Returns -1 for unusable arguments, 0 when the opening byte is missing or the field is empty,
// otherwise the stored length. Masking with 0xFF lets callers pass a negative char: -82 becomes
// 174, the value fgetc delivers for that byte.
int Str_Read_Delimited(FILE *stream, char *buf, int n, int open, int close) {
    if (!stream || !buf || n <= 0) return -1;
    buf[0] = '\0';
    int c;
    do c = std::fgetc(stream);
    while (c != EOF && std::isspace(c));
    if (c == EOF || c != (open & 0xFF)) return 0;
    int len = 0;
    for (;;) {
        // With the buffer full, the rest of the field is read and dropped through the closing
        // byte, so the next read starts behind the field. For n = 5, "abcdef" is stored as "abcd".
        if (len >= n - 1) {
            while ((c = std::fgetc(stream)) != EOF && c != (close & 0xFF)) {
            }
            break;
        }
        c = std::fgetc(stream);
        if (c == EOF || c == (close & 0xFF)) break;
        buf[len++] = static_cast<char>(c);
    }
    buf[len] = '\0';
    return len;
}

// The text goes out unchanged, unlike in Str_Write_Guillemet; a closing byte inside it would end
// the field early for Str_Read_Delimited.
int Str_Write_Delimited(FILE *stream, const char *text, int open, int close) {
    if (!stream) return 1;
    int r = std::fprintf(stream, "%c%s%c", open, text ? text : "", close);
    return r > 0 ? 0 : 1;
}

// Bit 1 of flags trims the front, bit 2 the end, 3 both; the result is the new length.
int Str_Trim_Space(char *text, int flags) {
    if (!text || !*text) return 0;
    size_t len = std::strlen(text);
    if (flags & 2)
        while (len > 0 && std::isspace(static_cast<unsigned char>(text[len - 1]))) text[--len] = '\0';
    if (flags & 1) {
        size_t start = 0;
        while (start < len && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
        if (start) {
            // The ranges overlap, hence memmove; the extra byte carries the terminating zero
            // along.
            std::memmove(text, text + start, len - start + 1);
            len -= start;
        }
    }
    return static_cast<int>(len);
}

// Cuts to n - 1 characters first and trims afterwards, so leading blanks use up room: "  abcdef"
// with n = 5 and flags 1 gives "ab". Bit 4 then pads with blanks to n - 1 characters, here "ab  "
// for flags 5.
int Str_Copy_Fit(const char *src, char *dst, int n, int flags) {
    if (!dst || n <= 0) return 0;
    dst[0] = '\0';
    if (src) {
        size_t len = std::strlen(src);
        if (len > static_cast<size_t>(n - 1)) len = static_cast<size_t>(n - 1);
        std::memcpy(dst, src, len);
        dst[len] = '\0';
    }
    int len = Str_Trim_Space(dst, flags & 3);
    if (flags & 4) {
        while (len < n - 1) dst[len++] = ' ';
        dst[len] = '\0';
    }
    return len;
}

// Matches the keyword at the start of a line, comparing at most its first 100 characters. After a
// hit the stream stands at the beginning of the following line; without rewind_flag the search
// begins at the current position.
int Io_Seek_Keyword_Line(FILE *stream, const char *keyword, int rewind_flag) {
    if (!stream || !keyword || !*keyword) return 0;
    if (rewind_flag) std::rewind(stream);
    size_t k = std::strlen(keyword);
    if (k > 100) k = 100;
    std::string line;
    while (read_line(stream, line))
        if (line.size() >= k && std::memcmp(line.data(), keyword, k) == 0) return 1;
    return 0;
}

int Io_Skip_Line(FILE *stream) {
    int c;
    do c = std::fgetc(stream);
    while (c != EOF && c != '\n');
    return c;
}

// The result counts the stored characters plus the terminating zero, so an empty line, the end of
// the file and a null stream all give 1. Characters beyond n - 1 are consumed but not stored.
int Io_Read_Line(FILE *stream, char *buf, int n) {
    if (!buf || n < 1) return -1;
    buf[0] = '\0';
    if (!stream) return 1;
    int len = 0, c;
    while ((c = std::fgetc(stream)) != EOF && c != '\n') {
        if (len < n - 1) buf[len++] = static_cast<char>(c);
    }
    buf[len] = '\0';
    return len + 1;
}

// Returns 1 for any line read, even one without numbers; a null values still consumes the line.
int Io_Read_Double_Line(FILE *stream, double *values, int n) {
    std::string line;
    if (!stream || !read_line(stream, line)) {
        for (int i = 0; values && i < n; ++i) values[i] = 0.0;
        return 0;
    }
    // A line longer than 199 characters is read whole; only its first 199 are parsed.
    if (line.size() > 199) line.resize(199);
    if (values) parse_numbers(line, values, n, "%lf");
    return 1;
}

int Io_Read_Int_Line(FILE *stream, int *values, int n) {
    std::string line;
    if (!stream || !read_line(stream, line)) {
        for (int i = 0; values && i < n; ++i) values[i] = 0;
        return 0;
    }
    if (line.size() > 199) line.resize(199);
    // %i takes the base from the prefix: "0x10" is 16 and "010" is 8.
    if (values) parse_numbers(line, values, n, "%i");
    return 1;
}

// Reads across line ends, unlike Io_Read_Double_Line, and returns how many numbers were found
// before the first failure.
int Io_Scan_Doubles(FILE *stream, double *values, int n) {
    if (!stream || !values || n <= 0) return 0;
    int i = 0;
    while (i < n && std::fscanf(stream, " %lf", &values[i]) == 1) ++i;
    for (int k = i; k < n; ++k) values[k] = 0.0;
    return i;
}

// Reads decimal only, so "010" gives 10. On failure *value keeps its old content, though the
// characters read stay consumed.
int Io_Scan_Int_Checked(FILE *stream, int *value) {
    if (!stream || !value) return 0;
    int c;
    do c = std::fgetc(stream);
    while (c != EOF && std::isspace(c));
    std::string text;
    if (c == '+' || c == '-') {
        text.push_back(static_cast<char>(c));
        c = std::fgetc(stream);
    }
    size_t digits = 0;
    // digits counts the whole run while text stops growing at 40 characters, so an overlong number
    // is consumed completely before it is refused.
    for (; c != EOF && std::isdigit(c); c = std::fgetc(stream), ++digits)
        if (text.size() < 40) text.push_back(static_cast<char>(c));
    if (c != EOF) std::ungetc(c, stream);
    if (digits == 0 || digits >= 40) return 0;
    errno = 0;
    long v = std::strtol(text.c_str(), nullptr, 10);
    // ERANGE covers values beyond long; the comparison with the int limits matters where long is
    // wider, as for 3000000000.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return 0;
    *value = static_cast<int>(v);
    return 1;
}

int Io_Scan_Ints(FILE *stream, int *values, int n) {
    if (!stream || !values || n <= 0) return 0;
    int i = 0;
    while (i < n && std::fscanf(stream, " %i", &values[i]) == 1) ++i;
    for (int k = i; k < n; ++k) values[k] = 0;
    return i;
}
