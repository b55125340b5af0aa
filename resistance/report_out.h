// Formatted writing of report lines to a caller's stream, with the line prefix the reports put
// at the start of their lines.
#pragma once

#include <cstdarg>
#include <cstdio>

struct Report_Out {
    FILE *f;
    const char *pre;
    void operator()(const char *format, ...) const __attribute__((format(printf, 2, 3))) {
        va_list ap;
        va_start(ap, format);
        std::vfprintf(f, format, ap);
        va_end(ap);
    }
};
