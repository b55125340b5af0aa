// The "#EC5", "#EC6" and "#EC9" sections of an annex file: the EN 1995, EN 1996 and EN 1999
// blocks in their text form (every older layout read, the newest written), their comparisons,
// copies and the unused second presets.
#include "annex_sections.h"

#include <cmath>
#include <initializer_list>

namespace {

// fscanf skips blanks and line breaks, so only the order of the numbers counts, not their lines. A
// failed conversion leaves x as it was, which is how defaults survive a section that ends early.
bool rd(FILE *f, double *x) { return std::fscanf(f, "%lf", x) == 1; }
bool ri(FILE *f, int *x) { return std::fscanf(f, "%d", x) == 1; }

// The list order is the file order. Reading stops at the first failure; cells before it keep their
// new values.
bool all_read(FILE *f, std::initializer_list<double *> cells) {
    for (double *c : cells)
        if (!rd(f, c)) return false;
    return true;
}

// The EC5 values behind the layout and option numbers; false when a conversion failed.
bool read_ec5_body(FILE *f, Nad_EC5_Block *b, int v) {
    double scratch = 0;
    int scratch_int = 0;
    // Layout 0 holds one real, which is read and dropped; a negative layout takes nothing from the
    // stream and still counts as read.
    if (v <= 0) return v < 0 || rd(f, &scratch);
    if (!ri(f, &b->na1_table)) return false;
    // These four values are passed over in every layout from 1 on. The writer fills them from the
    // kcr fields, which layout 8 and later give again in their own place.
    if (std::fscanf(f, "%d%lf%lf%lf", &scratch_int, &scratch, &scratch, &scratch) != 4) return false;
    if (v >= 2 && !ri(f, &b->na11)) return false;
    if (v >= 3) {
        double *boards = b->gamma_M_boards;
        // The first two values and the last of the next line are the solid, glulam and accidental
        // factors. They are dropped here because layout 7 repeats them; with layouts 3 to 6 the
        // block keeps its defaults for these three.
        if (!all_read(f, {&scratch, &scratch, &b->gamma_M_lvl, &boards[0], &boards[1], &boards[2]})) return false;
        if (!all_read(f, {&boards[3], &boards[4], &b->gamma_M_connections, &b->gamma_M_punched, &scratch})) return false;
        if (!all_read(f, {&b->gamma_M_steel, &b->gamma_M_plaster})) return false;
        if (!ri(f, &b->na4_table)) return false;
    }
    // Each layout appends its values behind those of the one before, so these tests must stay in
    // rising order.
    if (v >= 4 && !ri(f, &b->na15_table)) return false;
    if (v >= 5 && !ri(f, &b->threaded_rods)) return false;
    if (v >= 6 && (!ri(f, &b->ltb_annex) || !ri(f, &b->simplified_fasteners))) return false;
    if (v >= 7) {
        if (!ri(f, &b->na1_index_b) || !all_read(f, {&b->gamma_M_solid, &b->gamma_M_glulam, &b->gamma_M_accidental}))
            return false;
        // The file holds one row per sc with five ldc values, while the array is indexed
        // [ldc][sc]: the sixth number goes to k_mod[0][1].
        for (int sc = 0; sc < 3; ++sc)
            for (int ldc = 0; ldc < 5; ++ldc)
                if (!rd(f, &b->k_mod[ldc][sc])) return false;
        for (double &d : b->k_def)
            if (!rd(f, &d)) return false;
        double *w = b->w_limits;
        // Even indices come first in the file, then the odd ones: the second number goes to
        // w_limits[2], the fourth to w_limits[1].
        if (!all_read(f, {&w[0], &w[2], &w[4], &w[1], &w[3], &w[5]})) return false;
    }
    if (v >= 8 && (!ri(f, &b->kcr_rule) || !all_read(f, {&b->kcr_solid, &b->kcr_other}))) return false;
    if (v >= 9 && !ri(f, &b->net_deflection_comb)) return false;
    if (v >= 10 && (!ri(f, &b->fire_switch) || !rd(f, &b->gamma_M_fire))) return false;
    if (v >= 11 && !ri(f, &b->na21)) return false;
    if (v >= 12 && !ri(f, &b->na20)) return false;
    if (v >= 13 && !ri(f, &b->na816)) return false;
    if (v >= 14 && !ri(f, &b->na7)) return false;
    if (v >= 15 && !all_read(f, {&b->kshape_factor, &b->kshape_max})) return false;
    if (v >= 16 && !rd(f, &b->nci_factor)) return false;
    if (v >= 17 && !rd(f, &b->gamma_M_clt)) return false;
    return true;
}

// The tolerance absorbs the rounding of six-decimal text: 1.5 and 1.50005 count as equal, 1.5 and
// 1.5002 do not.
bool differ(double a, double b) { return std::fabs(a - b) > 0.0001; }

} // namespace

// Nad_File_Load calls these setters after reading the sections, so the header's option number
// replaces the section's own. Values the reader derived from the section's number are not
// recalculated.
void Nad_Block_Set_Option(Nad_EC5_Block *b, int number) {
    if (b) b->option = number;
}
void Nad_Block_Set_Option(Nad_EC6_Block *b, int number) {
    if (b) b->option = number;
}
void Nad_Block_Set_Option(Nad_EC9_Block *b, int number) {
    if (b) b->option = number;
}

// Writes the order that read_ec5_body takes for layout 17, whatever b->layout holds. A change to
// the sequence has to be made in both functions.
void Nad_EC5_Write_Section(FILE *f, const Nad_EC5_Block *b) {
    if (!f || !b) return;
    const double *g = b->gamma_M_boards;
    std::fprintf(f, " 17\n %d\n %d\n", b->option, b->na1_table);
    std::fprintf(f, " %d %lf %lf %lf\n", b->kcr_rule == 0 ? 1 : 0, b->kcr_solid, b->kcr_solid, b->kcr_other);
    std::fprintf(f, " %d\n", b->na11);
    std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", b->gamma_M_solid, b->gamma_M_glulam, b->gamma_M_lvl, g[0], g[1], g[2]);
    std::fprintf(f, " %lf %lf %lf %lf %lf\n", g[3], g[4], b->gamma_M_connections, b->gamma_M_punched,
                 b->gamma_M_accidental);
    std::fprintf(f, " %lf %lf\n", b->gamma_M_steel, b->gamma_M_plaster);
    std::fprintf(f, " %d\n %d\n %d\n %d %d\n", b->na4_table, b->na15_table, b->threaded_rods, b->ltb_annex,
                 b->simplified_fasteners);
    // The reader keeps this second set of the three factors, so 1.234 comes back from a saved file
    // as 1.23.
    std::fprintf(f, " %d %.2f %.2f %.2f\n", b->na1_index_b, b->gamma_M_solid, b->gamma_M_glulam, b->gamma_M_accidental);
    for (int sc = 0; sc < 3; ++sc) {
        for (int ldc = 0; ldc < 5; ++ldc) std::fprintf(f, " %.2f", b->k_mod[ldc][sc]);
        std::fprintf(f, "\n");
    }
    std::fprintf(f, " %.2f %.2f %.2f\n", b->k_def[0], b->k_def[1], b->k_def[2]);
    const double *w = b->w_limits;
    // The limits go out as whole numbers, 250.4 as 250. The line then runs on with the values of
    // layouts 8, 9 and 10.
    std::fprintf(f, " %.0f %.0f %.0f %.0f %.0f %.0f %d %.2f %.2f %d %d %.2f\n", w[0], w[2], w[4], w[1], w[3], w[5],
                 b->kcr_rule, b->kcr_solid, b->kcr_other, b->net_deflection_comb, b->fire_switch, b->gamma_M_fire);
    std::fprintf(f, " %d  \n %d  \n %d  \n %d  \n", b->na21, b->na20, b->na816, b->na7);
    std::fprintf(f, " %f %f %f\n", b->kshape_factor, b->kshape_max, b->nci_factor);
    std::fprintf(f, " %lf \n", b->gamma_M_clt);
}

// Mode 0 searches for the label first; any other mode expects the stream to stand before the
// layout number, as after the keyword search in Nad_File_Read. The result 1 means the values ended
// early; 0 also covers a null argument or a label not found, and the block is then untouched.
int Nad_EC5_Read_Section(FILE *f, Nad_EC5_Block *b, int mode) {
    if (!f || !b) return 0;
    if (mode == 0 && Nad_Seek_Label(f, " EC5 Parameter", "#NAD", nullptr) != 1) return 0;
    Nad_EC5_Defaults(b);
    int v = 0, option = 0;
    if (!ri(f, &v)) return 1;
    b->layout = v;
    if (!ri(f, &option)) return 1;
    b->option = option;
    // what the layout does not hold yet follows the annex's option number
    const int on = option != 0 ? 1 : 0;
    // This follows the defaults so that the derived values replace them. Layout 12 with option 1
    // reads its own na21 and na20, while na816 and na7 become 1, kshape_factor 0.05 and kshape_max
    // 1.3.
    if (v < 11) b->na21 = on;
    if (v < 12) b->na20 = on;
    if (v < 13) b->na816 = on;
    if (v < 14) b->na7 = on;
    if (v < 15) {
        b->kshape_factor = on ? 0.05 : 0.15;
        b->kshape_max = on ? 1.3 : 2.0;
    }
    return read_ec5_body(f, b, v) ? 0 : 1;
}

int Nad_EC5_Differs(const Nad_EC5_Block *a, const Nad_EC5_Block *b) {
    // Two nulls count as equal, a null against a block as different.
    if (!a || !b) return a != b;
    // A block of a layout below 10 on either side is reported as no difference, before any value
    // is compared.
    if (a->layout < 10 || b->layout < 10) return 0;
    Nad_EC5_Block x = *a, y = *b;
    x.layout = y.layout = 0;
    // every switch and every real, reals compared exactly
    const int ia[] = {x.option, x.na1_table, x.na11, x.na4_table, x.na15_table, x.threaded_rods, x.ltb_annex,
                      x.simplified_fasteners, x.na1_index_b, x.fire_switch, x.kcr_rule, x.net_deflection_comb,
                      x.na20, x.na21, x.na816, x.na7};
    const int ib[] = {y.option, y.na1_table, y.na11, y.na4_table, y.na15_table, y.threaded_rods, y.ltb_annex,
                      y.simplified_fasteners, y.na1_index_b, y.fire_switch, y.kcr_rule, y.net_deflection_comb,
                      y.na20, y.na21, y.na816, y.na7};
    // The lists are compared by position, so a new field needs the same place in both.
    for (size_t i = 0; i < sizeof ia / sizeof ia[0]; ++i)
        if (ia[i] != ib[i]) return 1;
    const double ra[] = {x.gamma_M_lvl, x.gamma_M_boards[0], x.gamma_M_boards[1], x.gamma_M_boards[2],
                         x.gamma_M_boards[3], x.gamma_M_boards[4], x.gamma_M_connections, x.gamma_M_punched,
                         x.gamma_M_steel, x.gamma_M_plaster, x.gamma_M_solid, x.gamma_M_glulam,
                         x.gamma_M_accidental, x.gamma_M_fire, x.kcr_solid, x.kcr_other, x.kshape_factor,
                         x.kshape_max, x.nci_factor, x.gamma_M_clt};
    const double rb[] = {y.gamma_M_lvl, y.gamma_M_boards[0], y.gamma_M_boards[1], y.gamma_M_boards[2],
                         y.gamma_M_boards[3], y.gamma_M_boards[4], y.gamma_M_connections, y.gamma_M_punched,
                         y.gamma_M_steel, y.gamma_M_plaster, y.gamma_M_solid, y.gamma_M_glulam,
                         y.gamma_M_accidental, y.gamma_M_fire, y.kcr_solid, y.kcr_other, y.kshape_factor,
                         y.kshape_max, y.nci_factor, y.gamma_M_clt};
    for (size_t i = 0; i < sizeof ra / sizeof ra[0]; ++i)
        if (ra[i] != rb[i]) return 1;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
            if (x.k_mod[i][j] != y.k_mod[i][j]) return 1;
    for (int i = 0; i < 3; ++i)
        if (x.k_def[i] != y.k_def[i]) return 1;
    for (int i = 0; i < 6; ++i)
        if (x.w_limits[i] != y.w_limits[i]) return 1;
    return 0;
}

// The layout number is copied too, so a copy of an older block stays exempt from Nad_EC5_Differs.
void Nad_EC5_Copy(Nad_EC5_Block *t, const Nad_EC5_Block *s) {
    if (t && s) *t = *s;
}

void Nad_EC6_Preset(Nad_EC6_Block *b) {
    if (!b) return;
    b->option = 1;
    b->gamma_M = 1.5;
    b->gamma_M_acc = 1.3;
    b->gamma_M_eq = 1.2;
    b->gamma_M_ser = 1.0;
}

void Nad_EC6_Write_Section(FILE *f, const Nad_EC6_Block *b) {
    if (!f || !b) return;
    std::fprintf(f, " 1\n %d\n %lf %lf %lf %lf\n", b->option, b->gamma_M, b->gamma_M_acc, b->gamma_M_eq,
                 b->gamma_M_ser);
}

// The block is reset first, so no former value survives a short section. A layout of 0 or less
// ends after the option number and counts as read.
int Nad_EC6_Read_Section(FILE *f, Nad_EC6_Block *b) {
    if (!f || !b) return 0;
    *b = Nad_EC6_Block{};
    int v = 0;
    if (!ri(f, &v) || !ri(f, &b->option)) return 1;
    if (v <= 0) return 0;
    if (!all_read(f, {&b->gamma_M, &b->gamma_M_acc, &b->gamma_M_eq})) return 1;
    return rd(f, &b->gamma_M_ser) ? 0 : 1;
}

// The sense is opposite to Nad_EC5_Differs: 1 means equal, and two nulls give 0.
int Nad_EC6_Equal(const Nad_EC6_Block *a, const Nad_EC6_Block *b) {
    if (!a || !b) return 0;
    return a->option == b->option && !differ(a->gamma_M, b->gamma_M) && !differ(a->gamma_M_acc, b->gamma_M_acc) &&
           !differ(a->gamma_M_eq, b->gamma_M_eq) && !differ(a->gamma_M_ser, b->gamma_M_ser);
}

void Nad_EC6_Copy(Nad_EC6_Block *t, const Nad_EC6_Block *s) {
    if (t && s) *t = *s;
}

void Nad_EC9_Preset(Nad_EC9_Block *b) {
    if (!b) return;
    Nad_EC9_Defaults(b);
    b->option = 1;
}

// gamma_M1 goes last, behind C, because the reader expects it there in layout 5.
void Nad_EC9_Write_Section(FILE *f, const Nad_EC9_Block *b) {
    if (!f || !b) return;
    std::fprintf(f, " 5\n %d\n %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", b->option, b->gamma_M0, b->gamma_M2,
                 b->gamma_Mp, b->gamma_Mw, b->gamma_Ms_ser, b->gamma_Ms_ult, b->gamma_Ma, b->gamma_Mp_ser, b->C,
                 b->gamma_M1);
}

// Layout 1 ends after gamma_Mp, layout 2 after gamma_Mp_ser, layouts 3 and 4 after C. Each early
// return of 0 is therefore a complete section, while 1 means a value its layout calls for was
// missing.
int Nad_EC9_Read_Section(FILE *f, Nad_EC9_Block *b) {
    if (!f || !b) return 0;
    Nad_EC9_Defaults(b);
    int v = 0;
    if (!ri(f, &v)) return 1;
    b->layout = v;
    if (!ri(f, &b->option)) return 1;
    if (v <= 0) return 0;
    if (!rd(f, &b->gamma_M0)) return 1;
    // Only layout 4 has gamma_M1 in second place. Elsewhere it takes gamma_M0 for now, so layout 3
    // with 1.1 gives 1.1 for both; from layout 5 on the last value replaces it.
    if (v == 4) {
        if (!rd(f, &b->gamma_M1)) return 1;
    } else {
        b->gamma_M1 = b->gamma_M0;
    }
    if (!all_read(f, {&b->gamma_M2, &b->gamma_Mp})) return 1;
    if (v <= 1) return 0;
    if (!all_read(f, {&b->gamma_Mw, &b->gamma_Ms_ser, &b->gamma_Ms_ult, &b->gamma_Ma, &b->gamma_Mp_ser})) return 1;
    if (v <= 2) return 0;
    if (!rd(f, &b->C)) return 1;
    if (v < 5) return 0;
    return rd(f, &b->gamma_M1) ? 0 : 1;
}

// The layout is not compared, so blocks read from different layouts are equal when their option
// and values agree.
int Nad_EC9_Equal(const Nad_EC9_Block *a, const Nad_EC9_Block *b) {
    if (!a || !b || a->option != b->option) return 0;
    const double ra[] = {a->gamma_M0, a->gamma_M1, a->gamma_M2, a->gamma_Mp, a->gamma_Mw,
                         a->gamma_Ms_ser, a->gamma_Ms_ult, a->gamma_Ma, a->gamma_Mp_ser, a->C};
    const double rb[] = {b->gamma_M0, b->gamma_M1, b->gamma_M2, b->gamma_Mp, b->gamma_Mw,
                         b->gamma_Ms_ser, b->gamma_Ms_ult, b->gamma_Ma, b->gamma_Mp_ser, b->C};
    for (size_t i = 0; i < sizeof ra / sizeof ra[0]; ++i)
        if (differ(ra[i], rb[i])) return 0;
    return 1;
}

void Nad_EC9_Copy(Nad_EC9_Block *t, const Nad_EC9_Block *s) {
    if (t && s) *t = *s;
}
