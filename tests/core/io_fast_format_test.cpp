// The fast formatter against the C library: a table of formats (plain ones it writes itself and
// ones it hands over) and many random doubles at every precision must give the same bytes and
// the same return value as vsnprintf.
#include "io_fast_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string lib(const char *fmt, ...) {
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return std::to_string(n) + ":" + std::string(buf, n < 0 ? 0 : static_cast<std::size_t>(n));
}

std::string fast(const char *fmt, ...) {
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    int n = Io_Fast_Vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return std::to_string(n) + ":" + std::string(buf, n < 0 ? 0 : static_cast<std::size_t>(n));
}

#define EXPECT_SAME(...) EXPECT_EQ(fast(__VA_ARGS__), lib(__VA_ARGS__))

TEST(IoFastFormat, TableOfFormatsMatchesTheLibrary) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_SAME("");
    EXPECT_SAME("plain text\n");
    EXPECT_SAME("100%% sure %d%%", 5);
    EXPECT_SAME(" 1  %lf %lf %lf %lf\n", 1.5, -2.25, 0.0, 1234567.890123);
    EXPECT_SAME("-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", 12, 13, 10.0, -5.5, 1, 2, 3);
    EXPECT_SAME(" %d %i %ld %u %lu", -2147483647 - 1, 2147483647, -9000000000L, 4294967295u, 18446744073709551615ul);
    EXPECT_SAME("%c%c%c", 'a', 0xE9, ' ');
    EXPECT_SAME("[%c]", 0);  // a NUL byte is written, not an end of text
    EXPECT_SAME("%s|%.3s|%.0s|%.10s|%s", "text", "abcdef", "abc", "ab", "");
    EXPECT_SAME("%.0f %.f %.1f %.2lf %.9f %.12f", 2.5, 3.5, 0.05, 0.125, 1e-9, 1.0 / 3);
    EXPECT_SAME("%f %f %f", 1e300, -1e-300, 4.9e-324);
    EXPECT_SAME("%.0lf", 1e308);
    EXPECT_SAME("%f %d", -0.0, 7);
    // handed to the library: flags, width, other conversions, non-finite numbers, null strings
    EXPECT_SAME("%5d|%-4s|%08.3f|%+d|% d|%#x", 3, "ab", 1.5, 4, 5, 255);
    EXPECT_SAME("%e %g %x %p", 1.5, 2.5, 42, static_cast<void *>(nullptr));
    EXPECT_SAME("%f %d %f", inf, 3, nan);
    EXPECT_SAME("%.2f %s", -inf, "after");
    EXPECT_SAME("%s %d", static_cast<const char *>(nullptr), 4);
    EXPECT_SAME("%.123f", 0.1);
    EXPECT_SAME("%*d", 5, 42);
    EXPECT_SAME("%5.3s|%.*f", "abcdef", 3, 2.0);
    // longer than the fast buffer: the library writes it whole
    std::string big(1500, 'x');
    EXPECT_SAME("%s %f", big.c_str(), 1.25);
    EXPECT_SAME("%f %f", 1e307, -1e307);
}

TEST(IoFastFormat, RandomDoublesAtEveryPrecisionMatchTheLibrary) {
    std::mt19937_64 rng(20261214);
    std::uniform_real_distribution<double> mant(-1.0, 1.0);
    std::uniform_int_distribution<int> expo(-40, 40);
    std::uniform_int_distribution<int> cents(-100000, 100000);
    std::uniform_int_distribution<std::uint64_t> bits;
    static const char *const kFormats[] = {"%.0f", "%.1f", "%.2f", "%.3f", "%.4f",
                                           "%.5f", "%.6f", "%.7f", "%.8f", "%.9f"};
    for (int i = 0; i < 20000; ++i) {
        double v;
        switch (i % 4) {
        case 0: v = mant(rng) * std::pow(10.0, expo(rng)); break;
        case 1: v = cents(rng) / 8.0; break;    // exact binary halves, quarters, eighths
        case 2: v = cents(rng) * 0.005; break;  // near the rounding point at two places
        default: {
            std::uint64_t b = bits(rng);
            std::memcpy(&v, &b, sizeof v);  // any bit pattern, non-finite ones included
        }
        }
        const int p = i % 10;
        ASSERT_EQ(fast(kFormats[p], v), lib(kFormats[p], v)) << "value " << v << " precision " << p;
        ASSERT_EQ(fast("%lf", v), lib("%lf", v)) << "value " << v;
    }
    const double edge[] = {0.0, -0.0, 0.5, 1.5, 2.5, -0.5, 0.125, 0.375, -0.125, 1e-7, 5e-7, 1e22, 9.5, 0.05};
    for (double v : edge)
        for (int p = 0; p < 10; ++p) EXPECT_EQ(fast(kFormats[p], v), lib(kFormats[p], v)) << v << " " << p;
}

// Where rounding is hardest: the exact midpoints at every precision p (the odd multiples of
// 2^-(p+1), which printf rounds to even) and exact values a few binary places finer (odd
// multiples of 2^-(p+2) ... 2^-(p+7)), the doubles one step either side of them,
// decimal midpoints such as 0.0000005 that no double holds exactly, and magnitudes either side
// of 2^52 / 10^p where the quick rounding gives way to the exact one.
TEST(IoFastFormat, MidpointsAndRangeEdgesMatchTheLibrary) {
    static const char *const kFormats[] = {"%.0f", "%.1f", "%.2f", "%.3f", "%.4f",
                                           "%.5f", "%.6f", "%.7f", "%.8f", "%.9f"};
    std::mt19937_64 rng(75);
    std::uniform_int_distribution<long> odd(-4000000, 4000000);
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE(p);
        for (int k = p + 1; k <= p + 7; ++k)
            for (int i = 0; i < 300; ++i) {
                const double mid = std::ldexp(static_cast<double>(2 * odd(rng) + 1), -k);
                for (double v : {mid, std::nextafter(mid, 1e300), std::nextafter(mid, -1e300)})
                    ASSERT_EQ(fast(kFormats[p], v), lib(kFormats[p], v)) << v;
            }
        for (int i = -20; i <= 20; ++i) {
            const double decimal_mid = (i + 0.5) / std::pow(10.0, p);
            ASSERT_EQ(fast(kFormats[p], decimal_mid), lib(kFormats[p], decimal_mid)) << decimal_mid;
        }
        const double edge = std::ldexp(1.0, 52) / std::pow(10.0, p);
        for (double v : {edge, -edge, std::nextafter(edge, 0.0), std::nextafter(edge, 1e300), edge * 0.999999, 2 * edge,
                         std::ldexp(1.0, -p - 1), -std::ldexp(1.0, -p - 1), 1e-300, -1e-300, -0.0})
            ASSERT_EQ(fast(kFormats[p], v), lib(kFormats[p], v)) << v;
    }
    EXPECT_SAME("%lf %lf %lf %lf", 0.0078125, 0.0234375, -0.0078125, 1.0000005);
}

TEST(IoFastFormat, FileWriteAndShortBufferMatchTheLibrary) {
    char a[8];
    auto cut = [](char *buf, std::size_t n, const char *fmt, ...) {
        va_list ap;
        va_start(ap, fmt);
        int r = Io_Fast_Vsnprintf(buf, n, fmt, ap);
        va_end(ap);
        return r;
    };
    EXPECT_EQ(cut(a, sizeof a, "%f %d", 12.5, 3), 11);  // the whole length, as the library gives
    EXPECT_STREQ(a, "12.5000");
    EXPECT_EQ(cut(nullptr, 0, "%lf", 1.0), 8);

    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Io_Fast_Fprintf(f, " 1  %lf %lf\n", 1.0, -2.5), 23);
    EXPECT_EQ(Io_Fast_Fprintf(f, "%5d|%c\n", 7, 0), 8);
    std::rewind(f);
    char got[64] = {};
    std::size_t n = std::fread(got, 1, sizeof got, f);
    std::fclose(f);
    EXPECT_EQ(std::string(got, n), std::string(" 1  1.000000 -2.500000\n    7|\0\n", 31));
}

}  // namespace

namespace {

std::string finite(const char *fmt, ...) {
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    int n = Io_Finite_Vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return std::to_string(n) + ":" + std::string(buf, n < 0 ? 0 : static_cast<std::size_t>(n));
}

#define EXPECT_FINITE_SAME(...) EXPECT_EQ(finite(__VA_ARGS__), lib(__VA_ARGS__))

}  // namespace

// The formatter of the list lines: finite values exactly as the library writes them, a value that
// is not finite as "***" in the width of its conversion, the other conversions of the same line
// unchanged around it.
TEST(IoFiniteFormat, NonFiniteValuesNeverReachTheText) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FINITE_SAME("max U = %.3lf  <  1  ok", 0.561);
    EXPECT_FINITE_SAME("%s: %d %8.2f|%-6.1lf|%e %g %c %5s %ld %%", "a", -3, 12.345, 1.25, 1e300, 0.5, 'x', "ab", 7L);
    EXPECT_FINITE_SAME("%*.*f %+.1f %08.3f %Lf", 9, 2, 3.14159, 2.0, -1.5, 2.5L);

    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {finite("max U = %.3lf < 1", inf), "15:max U = *** < 1"},
        {finite("max U = %.3lf < 1", -inf), "15:max U = *** < 1"},
        {finite("max U = %.3lf < 1", nan), "15:max U = *** < 1"},
        {finite("%lf", -nan), "3:***"},
        {finite("[%8.2f]", inf), "10:[     ***]"},
        {finite("[%-8.2f]", nan), "10:[***     ]"},
        {finite("[%*.*f]", 6, 1, inf), "8:[   ***]"},
        {finite("[%2e]", inf), "5:[***]"},
        {finite("%s = %.1lf mm, %d Reihen, %g", "h", inf, 3, 2.5), "25:h = *** mm, 3 Reihen, 2.5"},
        {finite("%Lf and %.2f", static_cast<long double>(inf), 1.005), "12:*** and 1.00"},
    };
    for (const Case &c : cases) EXPECT_EQ(c.got, c.want);

    // every conversion kind before a non-finite value keeps its own bytes
    const std::string mixed = finite("%lld %zu %hd %.3s %5.1f", 1LL << 40, static_cast<size_t>(9),
                                     static_cast<short>(-2), "abcdef", nan);
    EXPECT_EQ(mixed, "28:1099511627776 9 -2 abc   ***");

    // the file write: the same text
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    auto write = [f](const char *fmt, ...) {
        va_list ap;
        va_start(ap, fmt);
        int n = Io_Finite_Vfprintf(f, fmt, ap);
        va_end(ap);
        return n;
    };
    EXPECT_EQ(write("U = %6.3f, F = %.2lf kN\n", inf, 150.0), 26);
    std::rewind(f);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "U =    ***, F = 150.00 kN\n");
    std::fclose(f);
}

}  // namespace BRACKET_TEST_FILE_ID
