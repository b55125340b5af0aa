// An input stream that fails part-way, for the tests of read errors in the input and exchange
// files (installed through Main_Input_Stream_Hook).
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/types.h>

namespace main_test {

// An input stream over the real file whose reads fail with an I/O error from byte `from` on (as
// a failing disk does); it can be rewound, as the annex search does.
struct Failing_Input {
    FILE *real;
    long from;
};

inline ssize_t failing_read(void *cookie, char *buf, size_t n) {
    auto *s = static_cast<Failing_Input *>(cookie);
    const long pos = std::ftell(s->real);
    if (pos >= s->from) {
        errno = EIO;
        return -1;
    }
    const size_t allowed = std::min(n, static_cast<size_t>(s->from - pos));
    return static_cast<ssize_t>(std::fread(buf, 1, allowed, s->real));
}

inline int failing_seek(void *cookie, off64_t *offset, int whence) {
    auto *s = static_cast<Failing_Input *>(cookie);
    if (std::fseek(s->real, static_cast<long>(*offset), whence) != 0) return -1;
    *offset = std::ftell(s->real);
    return 0;
}

inline int failing_close(void *cookie) {
    auto *s = static_cast<Failing_Input *>(cookie);
    int r = std::fclose(s->real);
    delete s;
    return r;
}

inline long g_fail_from = 0;
inline FILE *failing_input(FILE *real) {
    cookie_io_functions_t io{failing_read, nullptr, failing_seek, failing_close};
    return fopencookie(new Failing_Input{real, g_fail_from}, "r", io);
}

}  // namespace main_test
