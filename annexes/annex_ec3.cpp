// The "#EC3" section of an annex file: the EN 1993-1-1/1-2 and EN 1993-1-8/1-5/1-9/6 records
// in their text form (every older layout read, the newest written), their comparison and copy,
// the unused second preset, and the label search that the section readers share.
#include "annex_sections.h"

#include <cmath>
#include <cstring>

namespace {

bool read_double(FILE *f, double *x) { return std::fscanf(f, "%lf", x) == 1; }
bool read_int(FILE *f, int *x) { return std::fscanf(f, "%d", x) == 1; }

bool differ(double a, double b) { return std::fabs(a - b) > 0.0001; }

// Reads one EC3-1 record. Returns 0 or 1 as Nad_EC3_1_Read; short_tail is set when an
// imperfection denominator of a layout-5 record could not be read (those are taken unchecked).
int read_ec3_1(FILE *f, Nad_EC3_1_Values *v, bool *short_tail) {
    Nad_EC3_1_Defaults(v);
    v->layout = 0;
    int layout = 0;
    if (!read_int(f, &layout)) return 1;
    v->layout = layout;
    if (!read_double(f, &v->gamma_M0) || !read_double(f, &v->gamma_M1) || !read_double(f, &v->gamma_M2)) return 1;
    if (layout > 0 &&
        (!read_double(f, &v->gamma_M0_acc) || !read_double(f, &v->gamma_M1_acc) || !read_double(f, &v->gamma_M2_acc)))
        return 1;
    if (layout > 1 && !read_int(f, &v->apply_f_general)) return 1;
    if (layout > 2 && !read_double(f, &v->gamma_M_fi)) return 1;
    if (layout > 3) {
        if (std::fscanf(f, "%lf%lf%d%lf%d%lf", &v->lambda_LT0, &v->beta, &v->f_given, &v->f, &v->kc_from_table,
                        &v->kc) != 6)
            return 1;
    }
    if (layout > 4) {
        for (double &d : v->e0_elastic)
            if (!read_double(f, &d) && short_tail) *short_tail = true;
        for (double &d : v->e0_plastic)
            if (!read_double(f, &d) && short_tail) *short_tail = true;
    }
    return 0;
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
    if (!f || !v) return;
    std::fprintf(f, " 5 %lf %lf %lf %lf %lf %lf %d %lf\n", v->gamma_M0, v->gamma_M1, v->gamma_M2, v->gamma_M0_acc,
                 v->gamma_M1_acc, v->gamma_M2_acc, v->apply_f_general, v->gamma_M_fi);
    std::fprintf(f, " %lf %lf %d %lf %d %lf\n", v->lambda_LT0, v->beta, v->f_given, v->f, v->kc_from_table, v->kc);
    for (double d : v->e0_elastic) std::fprintf(f, " %lf", d);
    for (double d : v->e0_plastic) std::fprintf(f, " %lf", d);
    std::fprintf(f, "\n");
}

void Nad_EC3_8_Write(FILE *f, const Nad_EC3_8_Values *v) {
    if (!f || !v) return;
    std::fprintf(f, " 5 %lf %lf %lf %lf %lf %lf\n", v->gamma_M3, v->gamma_M4, v->gamma_M5, v->gamma_M6_ser, v->gamma_M7,
                 v->gamma_M3_ser);
    std::fprintf(f, " %d %lf\n", v->shear_lag_note, v->eta);
    std::fprintf(f, " %lf %lf %lf %lf\n", v->gamma_Mf_dt_low, v->gamma_Mf_sl_low, v->gamma_Mf_dt_high,
                 v->gamma_Mf_sl_high);
    std::fprintf(f, " %lf %lf\n", v->gamma_M_ser, v->gamma_Mu);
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
    double *first[] = {&v->gamma_M3, &v->gamma_M4, &v->gamma_M5, &v->gamma_M6_ser, &v->gamma_M7, &v->gamma_M3_ser};
    for (double *d : first)
        if (!read_double(f, d)) return 1;
    if (layout > 1) {
        int note;
        double eta;
        if (std::fscanf(f, "%d%lf", &note, &eta) != 2) return 1;
        v->shear_lag_note = note;
        v->eta = eta;
    }
    if (layout > 2 && (!read_double(f, &v->gamma_Mf_dt_low) || !read_double(f, &v->gamma_Mf_sl_low) ||
                       !read_double(f, &v->gamma_Mf_dt_high) || !read_double(f, &v->gamma_Mf_sl_high)))
        return 1;
    if (layout > 3 && !read_double(f, &v->gamma_M_ser)) return 1;
    if (layout > 4 && !read_double(f, &v->gamma_Mu)) return 1;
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
            double *first[] = {&b->ec3_8.gamma_M3,     &b->ec3_8.gamma_M4, &b->ec3_8.gamma_M5,
                               &b->ec3_8.gamma_M6_ser, &b->ec3_8.gamma_M7, &b->ec3_8.gamma_M3_ser};
            for (double *d : first)
                if (!read_double(f, d)) return 1;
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
    const double ra[] = {a->gamma_M0, a->gamma_M1, a->gamma_M2, a->gamma_M0_acc, a->gamma_M1_acc, a->gamma_M2_acc,
                         a->gamma_M_fi, a->lambda_LT0, a->beta, a->f, a->kc};
    const double rb[] = {b->gamma_M0, b->gamma_M1, b->gamma_M2, b->gamma_M0_acc, b->gamma_M1_acc, b->gamma_M2_acc,
                         b->gamma_M_fi, b->lambda_LT0, b->beta, b->f, b->kc};
    for (size_t i = 0; i < sizeof ra / sizeof ra[0]; ++i)
        if (differ(ra[i], rb[i])) return 1;
    for (int i = 0; i < 5; ++i)
        if (differ(a->e0_elastic[i], b->e0_elastic[i]) || differ(a->e0_plastic[i], b->e0_plastic[i])) return 1;
    return a->apply_f_general != b->apply_f_general || a->f_given != b->f_given ||
           a->kc_from_table != b->kc_from_table;
}

int Nad_EC3_8_Differs(const Nad_EC3_8_Values *a, const Nad_EC3_8_Values *b) {
    if (!a || !b) return 1;
    if (a->layout <= 0 || b->layout <= 0) return 0;
    const double ra[] = {a->gamma_M3,        a->gamma_M4,        a->gamma_M5,         a->gamma_M6_ser,
                         a->gamma_M7,        a->gamma_M3_ser,    a->eta,              a->gamma_Mf_dt_low,
                         a->gamma_Mf_sl_low, a->gamma_Mf_dt_high, a->gamma_Mf_sl_high, a->gamma_M_ser, a->gamma_Mu};
    const double rb[] = {b->gamma_M3,        b->gamma_M4,        b->gamma_M5,         b->gamma_M6_ser,
                         b->gamma_M7,        b->gamma_M3_ser,    b->eta,              b->gamma_Mf_dt_low,
                         b->gamma_Mf_sl_low, b->gamma_Mf_dt_high, b->gamma_Mf_sl_high, b->gamma_M_ser, b->gamma_Mu};
    for (size_t i = 0; i < sizeof ra / sizeof ra[0]; ++i)
        if (differ(ra[i], rb[i])) return 1;
    return a->shear_lag_note != b->shear_lag_note;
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
