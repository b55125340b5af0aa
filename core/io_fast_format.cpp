// Fast printf-style formatting: the format is first checked to hold only plain conversions, then
// formatted into a stack buffer with std::to_chars; any other format, a non-finite number, a null
// string or an overlong result is handed whole to the C library instead.
#include "io_fast_format.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kFastCap = 512;

// True when every conversion in fmt is one this formatter writes itself. Reads no argument.
bool plain_format(const char *fmt) {
    for (const char *p = fmt; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        bool precision = false;
        if (*p == '.') {
            precision = true;
            ++p;
            int digits = 0;
            while (*p >= '0' && *p <= '9') {
                if (++digits > 2) return false;
                ++p;
            }
        }
        bool is_long = false;
        if (*p == 'l') {
            is_long = true;
            ++p;
        }
        switch (*p) {
        case 'd': case 'i': case 'u':
            if (precision) return false;
            break;
        case 'f':
            break;
        case 'c':
            if (precision || is_long) return false;
            break;
        case 's':
            if (is_long) return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

struct Out {
    char *buf;
    std::size_t len = 0;
    bool put(const char *s, std::size_t n) {
        if (len + n >= kFastCap) return false;
        std::memcpy(buf + len, s, n);
        len += n;
        return true;
    }
};

// Formats a plain format (see plain_format) into buf[kFastCap] and sets len; false when it cannot
// (a non-finite number, a null string, a result too long), with ap then partly consumed.
bool fast_format(char *buf, std::size_t &len, const char *fmt, va_list ap) {
    Out out{buf};
    const char *p = fmt;
    while (*p) {
        const char *q = std::strchr(p, '%');
        if (!q) q = p + std::strlen(p);
        if (q != p && !out.put(p, static_cast<std::size_t>(q - p))) return false;
        if (!*q) break;
        p = q + 1;
        if (*p == '%') {
            if (!out.put("%", 1)) return false;
            ++p;
            continue;
        }
        int precision = -1;
        if (*p == '.') {
            precision = 0;
            for (++p; *p >= '0' && *p <= '9'; ++p) precision = precision * 10 + (*p - '0');
        }
        bool is_long = false;
        if (*p == 'l') {
            is_long = true;
            ++p;
        }
        char tmp[32];
        switch (*p++) {
        case 'd':
        case 'i': {
            long v = is_long ? va_arg(ap, long) : va_arg(ap, int);
            auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
            if (!out.put(tmp, static_cast<std::size_t>(r.ptr - tmp))) return false;
            break;
        }
        case 'u': {
            unsigned long v = is_long ? va_arg(ap, unsigned long) : va_arg(ap, unsigned);
            auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
            if (!out.put(tmp, static_cast<std::size_t>(r.ptr - tmp))) return false;
            break;
        }
        case 'c': {
            char c = static_cast<char>(static_cast<unsigned char>(va_arg(ap, int)));
            if (!out.put(&c, 1)) return false;
            break;
        }
        case 's': {
            const char *s = va_arg(ap, const char *);
            if (!s) return false;
            std::size_t n = precision < 0 ? std::strlen(s) : strnlen(s, static_cast<std::size_t>(precision));
            if (!out.put(s, n)) return false;
            break;
        }
        case 'f': {
            double v = va_arg(ap, double);
            if (!std::isfinite(v)) return false;
            char *end = buf + kFastCap - 1;
            auto r = std::to_chars(buf + out.len, end, v, std::chars_format::fixed, precision < 0 ? 6 : precision);
            if (r.ec != std::errc()) return false;
            out.len = static_cast<std::size_t>(r.ptr - buf);
            break;
        }
        default:
            return false;  // not reached: plain_format admitted the format
        }
    }
    len = out.len;
    return true;
}

// Formats fmt into local[kFastCap] when it is plain and nothing forces the library; ap itself is
// left unread so that the caller can hand it to the library otherwise.
bool fast_try(char *local, std::size_t &len, const char *fmt, va_list ap) {
    if (!plain_format(fmt)) return false;
    va_list aq;
    va_copy(aq, ap);
    bool ok = fast_format(local, len, fmt, aq);
    va_end(aq);
    return ok;
}

}  // namespace

int Io_Fast_Vsnprintf(char *buf, std::size_t n, const char *fmt, va_list ap) {
    char local[kFastCap];
    std::size_t len = 0;
    if (!fast_try(local, len, fmt, ap)) return std::vsnprintf(buf, n, fmt, ap);
    if (n > 0) {
        std::size_t k = len < n - 1 ? len : n - 1;
        std::memcpy(buf, local, k);
        buf[k] = '\0';
    }
    return static_cast<int>(len);
}

int Io_Fast_Vfprintf(FILE *stream, const char *fmt, va_list ap) {
    char local[kFastCap];
    std::size_t len = 0;
    if (!fast_try(local, len, fmt, ap)) return std::vfprintf(stream, fmt, ap);
    if (std::fwrite(local, 1, len, stream) != len) return -1;
    return static_cast<int>(len);
}

int Io_Fast_Fprintf(FILE *stream, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = Io_Fast_Vfprintf(stream, fmt, ap);
    va_end(ap);
    return r;
}
