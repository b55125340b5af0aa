// Print library: the number formatter of output-list tables and factor texts. Flag word 0 pads
// to the field width; flag word 882 gives a short text with trailing zeros removed.
#include "vexogrft_number.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// Removes the minus of a text like "-0.00" whose digits are all zero.
void drop_negative_zero(char *t) {
    char *minus = std::strchr(t, '-');
    if (!minus) return;
    for (const char *p = minus + 1; *p; ++p)
        if (*p >= '1' && *p <= '9') return;
    std::memmove(minus, minus + 1, std::strlen(minus));
}
} // namespace

const char *formatNumber(double x, int flags, int width, int decimals, int min_decimals) {
    static char buf[400];
    if (decimals < 0) decimals = 0;
    if (decimals > 20) decimals = 20;
    if (width < 0) width = 0;
    if (width > 60) width = 60;
    if (!std::isfinite(x)) {
        std::snprintf(buf, sizeof buf, "%*s", flags == 882 ? 0 : width, "???");
        return buf;
    }
    // halves go away from zero, as everywhere in the reports
    double scale = std::pow(10.0, decimals);
    if (std::fabs(x) * scale < 1e15) x = std::round(x * scale) / scale;
    if (flags == 882) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
        drop_negative_zero(buf);
        if (min_decimals < 0) min_decimals = 0;
        char *point = std::strchr(buf, '.');
        if (point) {
            char *end = buf + std::strlen(buf);
            char *keep = point + 1 + (min_decimals < decimals ? min_decimals : decimals);
            while (end > keep && end[-1] == '0') *--end = '\0';
            if (end == point + 1) *point = '\0';
        }
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    drop_negative_zero(buf);
    char tmp[400];
    std::snprintf(tmp, sizeof tmp, "%*s", width, buf);
    std::memcpy(buf, tmp, sizeof buf);
    return buf;
}
