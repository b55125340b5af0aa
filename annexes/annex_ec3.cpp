// The "#EC3" section of an annex file: the EN 1993-1-1/1-2 and EN 1993-1-8/1-5/1-9/6 records
// in their text form (every older layout read, the newest written), their comparison and copy,
// the unused second preset, and the label search that the section readers share.
#include "annex_sections.h"

#include "annex_ec3_fields.h"

#include <cstring>

namespace {

bool read_int(FILE *f, int *x) { return std::fscanf(f, "%d", x) == 1; }

// The layout the writers write.
constexpr int kLayoutWritten = 5;

// Reads one EC3-1 record. Returns 0 or 1 as Nad_EC3_1_Read; short_tail is set when an
// imperfection denominator of a layout-5 record could not be read (those are taken unchecked).
int read_ec3_1(FILE *f, Nad_EC3_1_Values *v, bool *short_tail) {
    Nad_EC3_1_Defaults(v);
    v->layout = 0;
    int layout = 0;
    if (!read_int(f, &layout)) return 1;
    v->layout = layout;
    return Nad_Fields_Read(f, v, Nad_EC3_1_Fields(), layout, short_tail);
}

} // namespace

int Nad_Seek_Label(FILE *stream, const char *label, const char *stop, int *cell) {
    if (!stream || !label) return 0;
    fpos_t start;
    if (std::fgetpos(stream, &start) != 0) return 0;
    const size_t n = std::strlen(label), m = stop ? std::strlen(stop) : 0;
    char line[301];
    while (std::fgets(line, sizeof line, stream)) {
        // a longer line: the rest is passed over, only its first 300 characters count
        if (!std::strchr(line, '\n')) {
            int c;
            while ((c = std::fgetc(stream)) != EOF && c != '\n') {
            }
        }
        if (std::strncmp(line, label, n) == 0) {
            int value;
            if (cell && std::sscanf(line + n, "%d", &value) == 1) *cell = value;
            return 1;
        }
        if (m && std::strncmp(line, stop, m) == 0) {
            std::fsetpos(stream, &start);
            return 2;
        }
    }
    std::clearerr(stream);
    std::fsetpos(stream, &start);
    return 0;
}

void Nad_Block_Set_Option(Nad_EC3_Block *b, int number) {
    if (b) b->option = number;
}

void Nad_EC3_1_Preset(Nad_EC3_1_Values *v) {
    if (!v) return;
    static const double e0[5] = {600, 550, 350, 250, 150};
    Nad_EC3_1_Defaults(v);
    v->gamma_M1 = 1.1;
    v->gamma_M2_acc = 1.15;
    v->apply_f_general = 1;
    for (int i = 0; i < 5; ++i) v->e0_elastic[i] = v->e0_plastic[i] = e0[i];
}

void Nad_EC3_Preset_Defaults(Nad_EC3_Block *b) {
    if (!b) return;
    b->option = 1;
    Nad_EC3_1_Preset(&b->ec3_1);
    Nad_EC3_8_Defaults(&b->ec3_8);
}

void Nad_EC3_1_Write(FILE *f, const Nad_EC3_1_Values *v) {
    if (f && v) Nad_Fields_Write(f, v, Nad_EC3_1_Fields(), kLayoutWritten);
}

void Nad_EC3_8_Write(FILE *f, const Nad_EC3_8_Values *v) {
    if (f && v) Nad_Fields_Write(f, v, Nad_EC3_8_Fields(), kLayoutWritten);
}

void Nad_EC3_Write_Section(FILE *f, const Nad_EC3_Block *b) {
    if (!f || !b) return;
    std::fprintf(f, " EC3-1 Parameter\n");
    Nad_EC3_1_Write(f, &b->ec3_1);
    std::fprintf(f, " EC3-8 Parameter\n");
    Nad_EC3_8_Write(f, &b->ec3_8);
}

int Nad_EC3_1_Read(FILE *f, Nad_EC3_1_Values *v) {
    if (!f || !v) return 1;
    return read_ec3_1(f, v, nullptr);
}

int Nad_EC3_8_Read(FILE *f, Nad_EC3_8_Values *v) {
    if (!f || !v) return 1;
    Nad_EC3_8_Defaults(v);
    v->layout = 0;
    int layout = 0;
    if (!read_int(f, &layout)) return 1;
    if (Nad_Fields_Read(f, v, Nad_EC3_8_Fields(), layout, nullptr) != 0) return 1;
    v->layout = layout;
    return 0;
}

int Nad_EC3_Read_Section(FILE *f, Nad_EC3_Block *b, int mode) {
    if (!f || !b) return mode;
    b->option = 0;
    Nad_EC3_1_Defaults(&b->ec3_1);
    Nad_EC3_8_Defaults(&b->ec3_8);
    b->ec3_1.layout = 0;
    b->ec3_8.layout = 0;
    if (mode == 0) {
        if (Nad_Seek_Label(f, " EC3 Parameter", "#NAD", nullptr) == 1) {
            read_int(f, &b->option);
        } else if (Nad_Seek_Label(f, " EC3-8 Parameter", "#NAD", nullptr) == 1) {
            // the oldest form: the option number, an EC3-1 record and six EC3-8 factors
            read_int(f, &b->option);
            bool short_tail = false;
            const int failed = read_ec3_1(f, &b->ec3_1, &short_tail);
            if (Nad_Fields_Read(f, &b->ec3_8, Nad_EC3_8_Fields(), 0, nullptr) != 0) return 1;
            return failed || short_tail ? 1 : 0;
        } else {
            return 1;
        }
    }
    if (Nad_Seek_Label(f, " EC3-1 Parameter", "#NAD", nullptr) != 1) return 1;
    bool short_tail = false;
    if (read_ec3_1(f, &b->ec3_1, &short_tail) != 0) return 1;
    // a section without its EC3-8 part is an older form: the EC3-8 defaults stay (layout 0)
    if (Nad_Seek_Label(f, " EC3-8 Parameter", "#NAD", nullptr) == 1 && Nad_EC3_8_Read(f, &b->ec3_8) != 0) return 1;
    return short_tail ? 1 : 0;
}

int Nad_EC3_1_Differs(const Nad_EC3_1_Values *a, const Nad_EC3_1_Values *b) {
    if (!a || !b) return a != b;
    if (a->layout < 2 || b->layout < 2) return 0;   // records of an early layout count as equal
    return Nad_Fields_Differ(a, b, Nad_EC3_1_Fields());
}

int Nad_EC3_8_Differs(const Nad_EC3_8_Values *a, const Nad_EC3_8_Values *b) {
    if (!a || !b) return 1;
    if (a->layout <= 0 || b->layout <= 0) return 0;
    return Nad_Fields_Differ(a, b, Nad_EC3_8_Fields());
}

int Nad_EC3_Differs(const Nad_EC3_Block *a, const Nad_EC3_Block *b) {
    if (!a || !b) return a != b;
    return a->option != b->option || Nad_EC3_1_Differs(&a->ec3_1, &b->ec3_1) ||
           Nad_EC3_8_Differs(&a->ec3_8, &b->ec3_8);
}

void Nad_EC3_1_Copy(Nad_EC3_1_Values *t, const Nad_EC3_1_Values *s) {
    if (!t || !s) return;
    const int layout = t->layout;
    *t = *s;
    t->layout = layout;
}

void Nad_EC3_8_Copy(Nad_EC3_8_Values *t, const Nad_EC3_8_Values *s) {
    if (!t || !s) return;
    const int layout = t->layout;
    *t = *s;
    t->layout = layout;
}

void Nad_EC3_Copy(Nad_EC3_Block *t, const Nad_EC3_Block *s) {
    if (!t || !s) return;
    Nad_EC3_1_Copy(&t->ec3_1, &s->ec3_1);
    Nad_EC3_8_Copy(&t->ec3_8, &s->ec3_8);
}
