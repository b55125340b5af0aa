// Fast printf-style formatting for the plot records and list writers: a format whose conversions
// are all plain (%d %i %ld %u %c %s %.Ns %f %.Nf %lf, no flags or width) is formatted here with
// std::to_chars, which gives the same bytes as the C library; anything else goes to vsnprintf.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// Same result and return value as vsnprintf(buf, n, fmt, ap).
int Io_Fast_Vsnprintf(char *buf, std::size_t n, const char *fmt, va_list ap);
// Same result and return value as vfprintf(stream, fmt, ap).
int Io_Fast_Vfprintf(FILE *stream, const char *fmt, va_list ap);
int Io_Fast_Fprintf(FILE *stream, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// The text of a list line: as Io_Fast_Vsnprintf, except that a floating-point value that is not
// finite (inf, nan) is written as "***" in the width of its conversion. A list never states
// "inf" or "nan" as a result, whatever slipped through the checks before it.
int Io_Finite_Vsnprintf(char *buf, std::size_t n, const char *fmt, va_list ap);
int Io_Finite_Vfprintf(FILE *stream, const char *fmt, va_list ap);
// The text that stands for a value that is not finite.
const char *Io_Non_Finite_Text(void);
