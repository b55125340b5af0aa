// Fast printf-style formatting: the format is read once and formatted into a stack buffer as it
// goes; fixed-point numbers are rounded from the product with a power of ten whose exact error is
// known, and std::to_chars writes the few that lie too close to a rounding midpoint. A conversion
// it does not write itself, a non-finite number, a null string or an overlong result hands the
// format whole to the C library instead.
#include "io_fast_format.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kFastCap = 512;

const double kPow10[10] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The two digits of 0 .. 99, in pairs.
const char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                           "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                           "8081828384858687888990919293949596979899";

constexpr std::uint64_t pow10_int(int p) { return p == 0 ? 1 : 10 * pow10_int(p - 1); }

// Writes u / 10^P, a point and the P decimals of u % 10^P (none and no point for P 0). The
// divisor is a constant of each instance, so no division instruction is needed.
template <int P> char *fixed_digits(char *o, char *end, std::uint64_t u) {
    constexpr std::uint64_t scale = pow10_int(P);
    o = std::to_chars(o, end, u / scale).ptr;
    if constexpr (P > 0) {
        std::uint64_t frac = u % scale;
        *o++ = '.';
        char *q = o + P;
        for (int k = P; k >= 2; k -= 2) {
            q -= 2;
            std::memcpy(q, kDigitPairs + 2 * (frac % 100), 2);
            frac /= 100;
        }
        if constexpr (P % 2 == 1) *--q = static_cast<char>('0' + frac);
        o += P;
    }
    return o;
}

// Writes v with `precision` (0..9) decimals as printf's %f does into [o, end); the end of the
// text, or null when it does not fit or the rounding cannot be decided here: v * 10^precision
// not below 2^52, or its exact value within reach of a midpoint between two integers.
char *fixed_quick(char *o, char *end, double v, int precision) {
    const double p = v * kPow10[precision];
    if (!(std::fabs(p) < 4503599627370496.0)) return nullptr;  // 2^52: p - n below stays exact
    const double n = std::nearbyint(p);
    // v * 10^precision is exactly p + err (the product's rounding error is a double); p - n is
    // exact, and rounding is monotonic, so |fl(p - n + err)| < 0.5 means the exact value is
    // within half a unit of n.
    const double err = std::fma(v, kPow10[precision], -p);
    if (!(std::fabs((p - n) + err) < 0.5)) return nullptr;
    // at most a sign, 16 digits of the whole part, a point and 9 decimals
    if (end - o < 28) return nullptr;
    if (std::signbit(v)) *o++ = '-';  // printf keeps the sign of -0.0 and of what rounds to it
    const std::uint64_t u = static_cast<std::uint64_t>(std::fabs(n));
    switch (precision) {
    case 0: return fixed_digits<0>(o, end, u);
    case 1: return fixed_digits<1>(o, end, u);
    case 2: return fixed_digits<2>(o, end, u);
    case 3: return fixed_digits<3>(o, end, u);
    case 4: return fixed_digits<4>(o, end, u);
    case 5: return fixed_digits<5>(o, end, u);
    case 6: return fixed_digits<6>(o, end, u);
    case 7: return fixed_digits<7>(o, end, u);
    case 8: return fixed_digits<8>(o, end, u);
    default: return fixed_digits<9>(o, end, u);
    }
}

// Formats fmt into buf[kFastCap] and sets len when every conversion in it is plain (%d %i %ld %u
// %lu %c %s %.Ns %f %.Nf %lf, N of at most two digits, no flags or width) and every value can be
// written here; false otherwise, with ap then partly consumed.
bool fast_format(char *buf, std::size_t &len, const char *fmt, va_list ap) {
    char *o = buf;
    char *const end = buf + kFastCap - 1;
    const char *p = fmt;
    for (;;) {
        const char c = *p++;
        if (c == '\0') break;
        if (c != '%') {
            if (o == end) return false;
            *o++ = c;
            continue;
        }
        if (*p == '%') {
            if (o == end) return false;
            *o++ = '%';
            ++p;
            continue;
        }
        int precision = -1;
        if (*p == '.') {
            precision = 0;
            int digits = 0;
            for (++p; *p >= '0' && *p <= '9'; ++p) {
                if (++digits > 2) return false;
                precision = precision * 10 + (*p - '0');
            }
        }
        bool is_long = false;
        if (*p == 'l') {
            is_long = true;
            ++p;
        }
        switch (*p++) {
        case 'd':
        case 'i': {
            if (precision >= 0) return false;
            long v = is_long ? va_arg(ap, long) : va_arg(ap, int);
            auto r = std::to_chars(o, end, v);
            if (r.ec != std::errc()) return false;
            o = r.ptr;
            break;
        }
        case 'u': {
            if (precision >= 0) return false;
            unsigned long v = is_long ? va_arg(ap, unsigned long) : va_arg(ap, unsigned);
            auto r = std::to_chars(o, end, v);
            if (r.ec != std::errc()) return false;
            o = r.ptr;
            break;
        }
        case 'c': {
            if (precision >= 0 || is_long || o == end) return false;
            *o++ = static_cast<char>(static_cast<unsigned char>(va_arg(ap, int)));
            break;
        }
        case 's': {
            if (is_long) return false;
            const char *s = va_arg(ap, const char *);
            if (!s) return false;
            std::size_t n = precision < 0 ? std::strlen(s) : strnlen(s, static_cast<std::size_t>(precision));
            if (n > static_cast<std::size_t>(end - o)) return false;
            std::memcpy(o, s, n);
            o += n;
            break;
        }
        case 'f': {
            double v = va_arg(ap, double);
            if (!std::isfinite(v)) return false;
            if (precision < 0) precision = 6;
            char *q = precision <= 9 ? fixed_quick(o, end, v, precision) : nullptr;
            if (!q) {
                auto r = std::to_chars(o, end, v, std::chars_format::fixed, precision);
                if (r.ec != std::errc()) return false;
                q = r.ptr;
            }
            o = q;
            break;
        }
        default:
            return false;  // flags, width, other conversions: the library's
        }
    }
    len = static_cast<std::size_t>(o - buf);
    return true;
}

// Formats fmt into local[kFastCap] when it is plain and nothing forces the library; ap itself is
// left unread so that the caller can hand it to the library otherwise.
bool fast_try(char *local, std::size_t &len, const char *fmt, va_list ap) {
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

namespace {

// One conversion of a printf format as the guarded formatter takes it apart: the text of its
// flags, width and precision ("*" resolved to numbers), its length modifier and its letter.
struct Conversion {
    std::string head;   // "%", flags, width, precision
    std::string length; // hh h l ll L q j z t
    char letter = 0;
};

// Reads the conversion after the '%' at *p, taking the numbers of '*' from ap; false for a
// conversion that is not a C one.
bool read_conversion(const char *&p, va_list &ap, Conversion &c) {
    c.head = "%";
    while (*p && std::strchr("-+ #0'", *p)) c.head += *p++;
    if (*p == '*') {
        c.head += std::to_string(va_arg(ap, int));
        ++p;
    } else {
        while (*p >= '0' && *p <= '9') c.head += *p++;
    }
    if (*p == '.') {
        c.head += *p++;
        if (*p == '*') {
            c.head += std::to_string(va_arg(ap, int));
            ++p;
        } else {
            while (*p >= '0' && *p <= '9') c.head += *p++;
        }
    }
    c.length.clear();
    while (*p && std::strchr("hlLqjzt", *p)) c.length += *p++;
    c.letter = *p;
    if (!c.letter || !std::strchr("diouxXcspnfFeEgGaAm", c.letter)) return false;
    ++p;
    return true;
}

// The width of a conversion head ("%-8.3" gives 8, left-aligned).
void head_width(const std::string &head, int &width, bool &left) {
    width = 0;
    left = head.find('-') != std::string::npos;
    size_t i = 1;
    while (i < head.size() && std::strchr("-+ #0'", head[i])) ++i;
    while (i < head.size() && head[i] >= '0' && head[i] <= '9') width = width * 10 + (head[i++] - '0');
}

template <class T> void append(std::string &out, const std::string &conversion, T value) {
    char local[256];
    int n = std::snprintf(local, sizeof local, conversion.c_str(), value);
    if (n < 0) return;
    if (static_cast<size_t>(n) < sizeof local) {
        out.append(local, static_cast<size_t>(n));
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), conversion.c_str(), value);
    out.append(big.data(), static_cast<size_t>(n));
}

// True when some floating value that fmt takes from ap is not finite; false also for a format
// that is not taken apart here (the library formats it then).
bool has_non_finite(const char *fmt, va_list ap) {
    va_list aq;
    va_copy(aq, ap);
    bool found = false;
    const char *p = fmt;
    Conversion c;
    while (*p && !found) {
        if (*p++ != '%') continue;
        if (*p == '%') {
            ++p;
            continue;
        }
        if (!read_conversion(p, aq, c)) break;
        const std::string &l = c.length;
        switch (c.letter) {
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c':
            if (l == "l" || l == "z" || l == "t") (void)va_arg(aq, long);
            else if (l == "ll" || l == "q" || l == "j") (void)va_arg(aq, long long);
            else (void)va_arg(aq, int);
            break;
        case 's': case 'p': case 'n': (void)va_arg(aq, void *); break;
        case 'm': break;
        default:
            if (l == "L") found = !std::isfinite(static_cast<double>(va_arg(aq, long double)));
            else found = !std::isfinite(va_arg(aq, double));
        }
    }
    va_end(aq);
    return found;
}

// fmt formatted conversion by conversion; every floating value that is not finite becomes the
// stand-in text in its conversion's width.
std::string guarded(const char *fmt, va_list ap) {
    va_list aq;
    va_copy(aq, ap);
    std::string out;
    const char *p = fmt;
    Conversion c;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        if (!read_conversion(p, aq, c)) break;
        const std::string conversion = c.head + c.length + c.letter;
        const std::string &l = c.length;
        switch (c.letter) {
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c':
            if (l == "l" || l == "z" || l == "t") append(out, conversion, va_arg(aq, long));
            else if (l == "ll" || l == "q" || l == "j") append(out, conversion, va_arg(aq, long long));
            else append(out, conversion, va_arg(aq, int));
            break;
        case 's': append(out, conversion, va_arg(aq, const char *)); break;
        case 'p': append(out, conversion, va_arg(aq, void *)); break;
        case 'n': (void)va_arg(aq, void *); break;
        case 'm': append(out, conversion, 0); break;
        default: {
            const double v = l == "L" ? static_cast<double>(va_arg(aq, long double)) : va_arg(aq, double);
            if (std::isfinite(v)) {
                if (l == "L") append(out, conversion, static_cast<long double>(v));
                else append(out, conversion, v);
            } else {
                int width = 0;
                bool left = false;
                head_width(c.head, width, left);
                std::string text = Io_Non_Finite_Text();
                const int pad = width - static_cast<int>(text.size());
                if (pad > 0) text = left ? text + std::string(pad, ' ') : std::string(pad, ' ') + text;
                out += text;
            }
        }
        }
    }
    va_end(aq);
    return out;
}

}  // namespace

const char *Io_Non_Finite_Text(void) { return "***"; }

int Io_Finite_Vsnprintf(char *buf, std::size_t n, const char *fmt, va_list ap) {
    char local[kFastCap];
    std::size_t len = 0;
    if (fast_try(local, len, fmt, ap)) {
        if (n > 0) {
            std::size_t k = len < n - 1 ? len : n - 1;
            std::memcpy(buf, local, k);
            buf[k] = '\0';
        }
        return static_cast<int>(len);
    }
    if (!has_non_finite(fmt, ap)) return std::vsnprintf(buf, n, fmt, ap);
    const std::string text = guarded(fmt, ap);
    if (n > 0) {
        std::size_t k = text.size() < n - 1 ? text.size() : n - 1;
        std::memcpy(buf, text.data(), k);
        buf[k] = '\0';
    }
    return static_cast<int>(text.size());
}

int Io_Finite_Vfprintf(FILE *stream, const char *fmt, va_list ap) {
    char local[kFastCap];
    std::size_t len = 0;
    if (fast_try(local, len, fmt, ap)) {
        if (std::fwrite(local, 1, len, stream) != len) return -1;
        return static_cast<int>(len);
    }
    if (!has_non_finite(fmt, ap)) return std::vfprintf(stream, fmt, ap);
    const std::string text = guarded(fmt, ap);
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return -1;
    return static_cast<int>(text.size());
}
