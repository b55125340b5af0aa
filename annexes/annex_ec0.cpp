// The "#EC0" section of an annex file: the EN 1990 load and combination factors written with two
// decimals, read in every older layout (and from an entry of the older annex list file behind its
// label " Lastfaktoren"), with copy and compare.
#include "annex_ec012.h"

#include "annex_sections.h"

#include <cmath>

namespace {

// Reads values first..last (1-based numbers) in order; false at the first value not read.
bool read_values(FILE *f, double *v, int first, int last) {
    for (int n = first; n <= last; ++n)
        if (std::fscanf(f, "%lf", &v[n - 1]) != 1) return false;
    return true;
}

void write_line(FILE *f, const double *v, int first, int count, bool newline = true) {
    for (int i = 0; i < count; ++i) std::fprintf(f, " %.2f", v[first - 1 + i]);
    if (newline) std::fprintf(f, "\n");
}

} // namespace

void Nad_EC0_Write_Block(FILE *f, const Nad_EC0_Block *b) {
    if (!f || !b) return;
    const double *v = b->values;
    for (int n = 1; n <= 56; n += 2) write_line(f, v, n, 2);
    for (int j = 0; j < NAD_EC0_CATEGORIES; ++j) write_line(f, v, Nad_EC0_Category(j) + 1, 3);
    std::fprintf(f, " 5\n");
    for (int n = 105; n <= 224; n += 2) write_line(f, v, n, 2);
    for (int n = 225; n <= 383; n += 3) write_line(f, v, n, 3);
    for (int j = 0; j < NAD_EC0_CATEGORIES; ++j) std::fprintf(f, " %.2f", v[Nad_EC0_Category(j) + 3]);
}

int Nad_EC0_Read_Block(FILE *f, Nad_EC0_Block *b, int positioned) {
    if (!f || !b) return 0;
    int version = 1;
    if (!positioned && Nad_Seek_Label(f, " Lastfaktoren", "#NAD", &version) != 1) return 0;
    double *v = b->values;
    if (!read_values(f, v, 1, 14)) return 1;
    if (version > 0 && !read_values(f, v, 15, 56)) return 1;
    for (int j = 0; j < NAD_EC0_CATEGORIES; ++j) {
        const int n = Nad_EC0_Category(j) + 1;
        if (!read_values(f, v, n, n + 2)) return 1;
    }
    b->layout = 2;
    int layout = 0;
    if (std::fscanf(f, "%d", &layout) != 1) return 0;   // a section of buildings only
    b->layout = layout;
    if (layout > 3) {
        if (!read_values(f, v, 105, 224)) return 1;
    } else {
        // older layouts hold 14 pairs per situation: "Fußgängerverkehr" takes "Straßenverkehr"
        for (int s = 0; s < 4; ++s) {
            const int n = Nad_EC0_Bridge_Gamma(s, 0) + 1;
            if (!read_values(f, v, n, n + 13)) return 1;
            v[Nad_EC0_Bridge_Gamma(s, 7)] = v[Nad_EC0_Bridge_Gamma(s, 6)];
            v[Nad_EC0_Bridge_Gamma(s, 7) + 1] = v[Nad_EC0_Bridge_Gamma(s, 6) + 1];
            if (!read_values(f, v, n + 16, n + 29)) return 1;
        }
    }
    if (!read_values(f, v, 225, 383)) return 1;
    if (layout >= 5)
        for (int j = 0; j < NAD_EC0_CATEGORIES; ++j) {
            const int n = Nad_EC0_Category(j) + 4;
            if (!read_values(f, v, n, n)) return 1;
        }
    return 0;
}

int Nad_EC0_Compare_Block(const Nad_EC0_Block *a, const Nad_EC0_Block *b) {
    if (!a || !b) return 1;
    for (int i = 0; i < NAD_EC0_VALUES; ++i)
        if (std::fabs(a->values[i] - b->values[i]) > 0.0001) return 1;
    return 0;
}

void Nad_EC0_Copy_Block(Nad_EC0_Block *target, const Nad_EC0_Block *source) {
    if (!target || !source) return;
    for (int i = 0; i < NAD_EC0_VALUES; ++i) target->values[i] = source->values[i];
}

int Nad_EC0_Check_Block(void) { return 0; }
