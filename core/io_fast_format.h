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
