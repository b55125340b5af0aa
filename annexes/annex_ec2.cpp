// The "#EC2" section of an annex file: the EN 1992 parameters written in the newest layout and read
// in every older one (with the conversions the older layouts need), copy, compare and the range
// check of the mode switches, and the values of the built-in annex "Deutschland".
#include "annex_ec012.h"

#include "annex_file.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// The doubles from c_min_dur through r_inf, and the 19 mode and class switches, lie together.
constexpr size_t kRealsBegin = offsetof(Nad_EC2_Block, c_min_dur);
// r_inf holds two doubles, so its full size is added to reach one past the last of them. Members
// placed between c_min_dur and r_inf are compared as doubles.
constexpr size_t kRealsEnd = offsetof(Nad_EC2_Block, r_inf) + sizeof(double[2]);
constexpr size_t kReals = (kRealsEnd - kRealsBegin) / sizeof(double);
constexpr size_t kSwitchesBegin = offsetof(Nad_EC2_Block, as_min_beam_mode);
constexpr size_t kSwitchesEnd = offsetof(Nad_EC2_Block, bridge_nu1_mode) + sizeof(int);
constexpr size_t kSwitches = (kSwitchesEnd - kSwitchesBegin) / sizeof(int);
// The remainder test sees the total size only: two ints slipped into the span could still pass it
// and would then be compared as one double, so keep the span to doubles.
static_assert((kRealsEnd - kRealsBegin) % sizeof(double) == 0);
// The second half is needed because the integer division in kSwitches would drop a remainder.
// Adding a switch inside the span means raising 19 here.
static_assert(kSwitches == 19 && (kSwitchesEnd - kSwitchesBegin) == 19 * sizeof(int));

// Copying bytes gives a flat array without indexing past the end of a member. Because out is a
// reference to an array, sizeof out is the size of the whole span, not of a pointer.
void reals_of(const Nad_EC2_Block *b, double (&out)[kReals]) {
    std::memcpy(out, reinterpret_cast<const char *>(b) + kRealsBegin, sizeof out);
}

void switches_of(const Nad_EC2_Block *b, int (&out)[kSwitches]) {
    std::memcpy(out, reinterpret_cast<const char *>(b) + kSwitchesBegin, sizeof out);
}

// ---- writer ----

void wi(FILE *f, int v) { std::fprintf(f, " %d", v); }
// %lf prints six decimals, so 0.0525 is stored as 0.052500 and finer digits are lost. That
// rounding is far below the 0.0001 which Nad_EC2_Compare_Block tolerates.
void wd(FILE *f, double v) { std::fprintf(f, " %lf", v); }
// Line breaks only structure the file for people: the reader's conversions skip any white space,
// so only the order of the tokens matters.
void nl(FILE *f) { std::fprintf(f, "\n"); }
template <size_t N> void wds(FILE *f, const double (&a)[N]) {
    for (double v : a) wd(f, v);
}

// ---- reader: token by token; a failed read ends the section ----

struct Reader {
    FILE *f;
    // Once this is false, later reads do nothing, so a long chain of reads can be tested once at
    // its end and the remaining members keep their earlier values.
    bool ok = true;
    // When the conversion fails, v is left as it was, which in Nad_EC2_Read_Block means the
    // default.
    void i(int &v) {
        if (ok && std::fscanf(f, "%d", &v) != 1) ok = false;
    }
    void d(double &v) {
        if (ok && std::fscanf(f, "%lf", &v) != 1) ok = false;
    }
    template <size_t N> void ds(double (&a)[N]) {
        for (double &v : a) d(v);
    }
    // One token read and dropped.
    void skip() {
        // A suppressed conversion assigns nothing and returns 0 on success, so the test is against
        // EOF and not against 1.
        if (ok && std::fscanf(f, "%*s") == EOF) ok = false;
    }
    // One token as a word of at most size - 1 characters; the rest of a longer token is skipped.
    void word(char *buf, int size) {
        if (!ok) return;
        char fmt[16];
        // The width leaves room for the terminating zero: a size of 512 gives "%511s".
        std::snprintf(fmt, sizeof fmt, "%%%ds", size - 1);
        if (std::fscanf(f, fmt, buf) != 1) {
            ok = false;
            return;
        }
        int c;
        // Without this loop the tail of an overlong token would be taken as the next value and
        // shift everything after it.
        while ((c = std::fgetc(f)) != EOF && !std::isspace(c)) {
        }
        if (c != EOF) std::ungetc(c, f);
    }
};

} // namespace

// Copies everything except layout, which stays that of the target: a target with layout 20 keeps
// 20 when it takes values from a block read as layout 7.
void Nad_EC2_Copy_Block(Nad_EC2_Block *target, const Nad_EC2_Block *source) {
    if (!target || !source || target == source) return;
    const int layout = target->layout;
    *target = *source;
    target->layout = layout;
}

// Returns 0 for equal and 1 for different. Besides the two spans only option and reserved_switch
// are compared; a null pointer counts as different, even when both are null.
int Nad_EC2_Compare_Block(const Nad_EC2_Block *a, const Nad_EC2_Block *b) {
    if (!a || !b) return 1;
    // A layout below 1 on either side ends the comparison as equal before any value is looked at.
    if (a->layout < 1 || b->layout < 1) return 0;
    if (a->option != b->option || a->reserved_switch != b->reserved_switch) return 1;
    int sa[kSwitches], sb[kSwitches];
    switches_of(a, sa);
    switches_of(b, sb);
    for (size_t i = 0; i < kSwitches; ++i)
        if (sa[i] != sb[i]) return 1;
    double ra[kReals], rb[kReals];
    reals_of(a, ra);
    reals_of(b, rb);
    // The tolerance is absolute, whatever the size of the value: 1.5 and 1.50005 are equal, 1.5
    // and 1.5002 are not.
    for (size_t i = 0; i < kReals; ++i)
        if (std::fabs(ra[i] - rb[i]) > 0.0001) return 1;
    return 0;
}

// Returns the number of switches out of range and replaces them only if correct is set. The fixed
// fire values below are written in either case, so a call with correct 0 still changes the block.
int Nad_EC2_Check_Block(Nad_EC2_Block *b, int correct) {
    if (!b) return 0;
    b->gamma_m_fi = 1.0;
    if (b->option != 0) {
        b->fire_k = 1.0;
        b->fire_km = 1.0;
    }
    int count = 0;
    // With a range of 1 to 2 and a replacement of 2, a value of 3 is counted once and becomes 2 if
    // correct is set; a value in range is left alone.
    auto range = [&](int &v, int lo, int hi, int fix) {
        if (v >= lo && v <= hi) return;
        ++count;
        if (correct) v = fix;
    };
    int *modes[] = {&b->as_min_beam_mode, &b->as_min_column_mode, &b->as_vmin_wall_mode,
                    &b->k2_mode,          &b->k4_mode,            &b->v_min_mode,
                    &b->nu_mode,          &b->v_lmin_mode,        &b->nu_light_mode,
                    &b->nu1_mode,         &b->nu1_light_mode,     &b->rho_w_min_mode,
                    &b->lambda_lim_mode,  &b->bridge_as_min_column_mode, &b->bridge_v_min_mode,
                    &b->bridge_nu1_mode};
    // The replacement 2 is the mode in which the value is the factor x of a formula; 1 makes it
    // the result itself. The sheet likewise draws anything but 1 as mode 2.
    for (int *m : modes) range(*m, 1, 2, 2);
    range(b->fire_steel_class, 0, 1, 0);
    range(b->hsc_class, 1, 3, 1);
    range(b->reserved_switch, 0, 2, 1);
    return count;
}

// Stores the option alone. The fire values that depend on it follow at the next
// Nad_EC2_Check_Block or Nad_EC2_Fill_Sheet.
void Nad_EC2_Set_Option(Nad_EC2_Block *b, int option) {
    if (b) b->option = option;
}

// The file holds bare values without names, so this order is the format and must match
// Nad_EC2_Read_Block token for token. New values belong at the end, under a higher layout number.
void Nad_EC2_Write_Block(FILE *f, const Nad_EC2_Block *b) {
    if (!f || !b) return;
    wi(f, b->k2_mode), wi(f, b->k4_mode), wi(f, b->as_min_beam_mode), wi(f, b->v_min_mode), wi(f, b->nu_mode);
    wi(f, b->v_lmin_mode), wi(f, b->nu_light_mode), wi(f, b->nu1_mode), wi(f, b->rho_w_min_mode);
    wd(f, b->dc_dev), wd(f, b->dc_dur_st), wd(f, b->dc_dur_add), wd(f, b->gamma_f_fat), wd(f, b->alpha_ct), nl(f);
    wd(f, b->as_min_beam), wd(f, b->rho_w_min), wd(f, b->cot_theta_f_tension), wd(f, b->cot_theta_f_compression);
    for (int k = 0; k < 4; ++k) wd(f, b->redist_k[k]);
    nl(f);
    wd(f, b->redist_k[4]), wd(f, b->redist_k[5]), wd(f, b->nu_torsion), wd(f, b->c_rd_c), wd(f, b->v_min);
    wd(f, b->k1_shear), wd(f, b->nu_shear), wd(f, b->c_lrd_c), wd(f, b->v_lmin), wd(f, b->k1_light), nl(f);
    wd(f, b->nu_light), wd(f, b->cot_theta_min), wd(f, b->cot_theta_max), wd(f, b->reserved_2), wd(f, b->nu1);
    wd(f, b->alpha_cw), wd(f, b->k_flange), wd(f, b->fatigue_k1), wd(f, b->crack_k3), wd(f, b->crack_k4), nl(f);
    for (int k = 0; k < NAD_EC2_SURFACES; ++k) wd(f, b->joint_c[k]), wd(f, b->joint_mu[k]);
    nl(f);
    wds(f, b->c_min_dur), nl(f);
    wds(f, b->dc_dur_gamma), nl(f);
    // The layout number stands behind the seven lines of the first layout, not at the start. It
    // tells the reader which groups follow, so it has to rise when a group is added.
    wi(f, 20), nl(f);
    wi(f, b->nu1_light_mode), wd(f, b->nu1_light), wd(f, b->reserved_1), nl(f);
    wi(f, b->as_min_column_mode), wd(f, b->as_min_column), wi(f, b->as_vmin_wall_mode), wd(f, b->as_vmin_wall), nl(f);
    wi(f, b->lambda_c_mode), wd(f, b->lambda_c_factor), wi(f, b->fire_steel_class), nl(f);
    wds(f, b->deflection_k), nl(f);
    wd(f, b->alpha_cc), wd(f, b->alpha_cc_pl), wd(f, b->alpha_ct_pl), nl(f);
    wd(f, b->k_p), nl(f);
    wd(f, b->beta1), wd(f, b->nu_light_torsion), wd(f, b->bar_spacing_k1), wd(f, b->beta2);
    wd(f, b->gamma_c_sls), wd(f, b->gamma_s_sls), wd(f, b->as_min_column_floor), wd(f, b->as_min_beam_floor), nl(f);
    for (int k = 0; k < NAD_EC2_SITUATIONS; ++k) wd(f, b->gamma_c[k]), wd(f, b->gamma_s[k]);
    nl(f);
    wi(f, b->reserved_switch), wi(f, b->option), nl(f);
    wds(f, b->joint_nu), nl(f);
    wd(f, b->alpha_lcc), wd(f, b->alpha_lct), nl(f);
    wi(f, b->hsc_class), wd(f, b->fire_k), nl(f);
    wd(f, b->gamma_ce), nl(f);
    wd(f, b->fire_km), nl(f);
    wi(f, b->lambda_lim_mode), wd(f, b->lambda_lim), nl(f);
    wd(f, b->spare_factor), nl(f);
    wd(f, b->bridge_alpha_cc), wd(f, b->bridge_alpha_ct), wd(f, b->bridge_c_rd_c), wd(f, b->bridge_v_min);
    wd(f, b->bridge_k1), wd(f, b->bridge_cot_theta_min), wd(f, b->bridge_cot_theta_max), wd(f, b->bridge_alpha_cw);
    wd(f, b->bridge_nu1), wd(f, b->bridge_fatigue_k1), wd(f, b->bridge_as_min_column);
    wd(f, b->bridge_as_min_column_floor), nl(f);
    wi(f, b->bridge_as_min_column_mode), wi(f, b->bridge_v_min_mode), wi(f, b->bridge_nu1_mode), nl(f);
    std::fprintf(f, " %lf  %lf  %lf  %lf %lf\n", b->stress_k[0], b->stress_k[1], b->stress_k[2], b->stress_k[3],
                 b->stress_k[4]);
    for (int k = 0; k < NAD_EC2_SITUATIONS; ++k) wd(f, b->bridge_gamma_c[k]), wd(f, b->bridge_gamma_s[k]);
    nl(f);
    wd(f, b->r_sup[0]), wd(f, b->r_inf[0]), wd(f, b->r_sup[1]), wd(f, b->r_inf[1]), nl(f);
    wd(f, b->theta0_inverse), wd(f, b->gamma_m_fi), nl(f);
}

// Returns -1 when a token is missing or malformed, otherwise the count from Nad_EC2_Check_Block;
// null arguments give 0. After -1 the block holds a mixture of defaults and values already read.
int Nad_EC2_Read_Block(FILE *f, Nad_EC2_Block *b) {
    if (!f || !b) return 0;
    // Groups that an older layout lacks are not read at all, so their members must have defaults
    // first.
    Nad_EC2_Defaults(b);
    Reader r{f};
    // the first layout, lines 1 to 7
    r.i(b->k2_mode), r.i(b->k4_mode), r.i(b->as_min_beam_mode), r.i(b->v_min_mode), r.i(b->nu_mode);
    r.i(b->v_lmin_mode), r.i(b->nu_light_mode), r.i(b->nu1_mode), r.i(b->rho_w_min_mode);
    r.d(b->dc_dev), r.d(b->dc_dur_st), r.d(b->dc_dur_add), r.d(b->gamma_f_fat), r.d(b->alpha_ct);
    r.d(b->as_min_beam), r.d(b->rho_w_min), r.d(b->cot_theta_f_tension), r.d(b->cot_theta_f_compression);
    for (int k = 0; k < 4; ++k) r.d(b->redist_k[k]);
    r.d(b->redist_k[4]), r.d(b->redist_k[5]), r.d(b->nu_torsion), r.d(b->c_rd_c), r.d(b->v_min);
    r.d(b->k1_shear), r.d(b->nu_shear), r.d(b->c_lrd_c), r.d(b->v_lmin), r.d(b->k1_light);
    r.d(b->nu_light), r.d(b->cot_theta_min), r.d(b->cot_theta_max);
    char word[512] = "";   // the place of reserved_2: at most 511 characters are kept
    // Kept as text because the layout number, which decides whether a number is required here,
    // comes only later in the file.
    r.word(word, sizeof word);
    r.d(b->nu1), r.d(b->alpha_cw), r.d(b->k_flange), r.d(b->fatigue_k1), r.d(b->crack_k3), r.d(b->crack_k4);
    for (int k = 0; k < NAD_EC2_SURFACES; ++k) r.d(b->joint_c[k]), r.d(b->joint_mu[k]);
    r.ds(b->c_min_dur);
    r.ds(b->dc_dur_gamma);
    int L = 0;
    r.i(L);
    if (!r.ok) return -1;
    // In layout 12 this token need not be a number and reserved_2 keeps its default; in the others
    // a token that does not parse ends the read.
    if (L != 12 && std::sscanf(word, "%lf", &b->reserved_2) != 1) return -1;
    // later lines, each group from its layout on
    if (L >= 1) {
        r.i(b->nu1_light_mode), r.d(b->nu1_light);
        // The token is consumed although its value is unused, so that the following reads stay
        // aligned.
        if (L == 12)
            r.skip();
        else
            r.d(b->reserved_1);
    }
    if (L >= 2) r.i(b->as_min_column_mode), r.d(b->as_min_column), r.i(b->as_vmin_wall_mode), r.d(b->as_vmin_wall);
    if (L >= 3) {
        r.i(b->lambda_c_mode), r.d(b->lambda_c_factor), r.i(b->fire_steel_class);
        // Layout 19 has this value in the middle of the file and later layouts have it at the end,
        // so a file supplies it at one place or the other.
        if (L == 19) r.d(b->gamma_m_fi);
    }
    if (L >= 4) r.ds(b->deflection_k);
    if (L >= 5) r.d(b->alpha_cc), r.d(b->alpha_cc_pl), r.d(b->alpha_ct_pl);
    if (L >= 6) r.d(b->k_p);
    if (L >= 7) {
        r.d(b->beta1), r.d(b->nu_light_torsion), r.d(b->bar_spacing_k1), r.d(b->beta2);
        if (L == 12)
            r.skip(), r.skip();
        else
            r.d(b->gamma_c_sls), r.d(b->gamma_s_sls);
        r.d(b->as_min_column_floor), r.d(b->as_min_beam_floor);
        for (int k = 0; k < NAD_EC2_SITUATIONS; ++k) r.d(b->gamma_c[k]), r.d(b->gamma_s[k]);
        // Files before layout 7 carry no option, so the conversions below then work with the
        // default one.
        r.i(b->reserved_switch), r.i(b->option);
        r.ds(b->joint_nu);
        r.d(b->alpha_lcc), r.d(b->alpha_lct);
    }
    if (L >= 8) r.i(b->hsc_class), r.d(b->fire_k);
    if (L >= 9) r.d(b->gamma_ce);
    if (L >= 10) r.d(b->fire_km);
    if (L >= 11) r.i(b->lambda_lim_mode), r.d(b->lambda_lim);
    if (L >= 12) r.d(b->spare_factor);
    if (L >= 15) {
        r.d(b->bridge_alpha_cc), r.d(b->bridge_alpha_ct), r.d(b->bridge_c_rd_c), r.d(b->bridge_v_min);
        r.d(b->bridge_k1), r.d(b->bridge_cot_theta_min), r.d(b->bridge_cot_theta_max), r.d(b->bridge_alpha_cw);
        r.d(b->bridge_nu1), r.d(b->bridge_fatigue_k1), r.d(b->bridge_as_min_column);
        r.d(b->bridge_as_min_column_floor);
        r.i(b->bridge_as_min_column_mode), r.i(b->bridge_v_min_mode), r.i(b->bridge_nu1_mode);
    }
    if (L >= 16) r.ds(b->stress_k);
    if (L >= 17) {
        for (int k = 0; k < NAD_EC2_SITUATIONS; ++k) r.d(b->bridge_gamma_c[k]), r.d(b->bridge_gamma_s[k]);
        r.d(b->r_sup[0]), r.d(b->r_inf[0]), r.d(b->r_sup[1]), r.d(b->r_inf[1]);
    }
    if (L >= 18) r.d(b->theta0_inverse);
    if (L >= 20) r.d(b->gamma_m_fi);
    if (!r.ok) return -1;
    // conversions of the older layouts
    if (L < 7) {
        // A stored 0.035 becomes 0.0525.
        b->v_min *= 1.5;   // older files stored the factor without gamma_C
        // This replaces the torsion value read above by the one for shear, for files before layout
        // 7.
        b->nu_torsion = b->nu_shear;
        b->nu_light_torsion = b->nu_light;
    }
    // The values read from layouts 7 to 13 are overwritten here as well.
    if (L <= 13) {
        b->gamma_c_sls = 1.0;
        b->gamma_s_sls = 1.0;
    }
    if (L < 17) {
        const bool german = b->option != 0;
        // Only the fourth situation depends on the option: 1.3 for concrete with the German
        // option, otherwise 1.2.
        const double gc[] = {1.5, 1.5, 1.5, german ? 1.3 : 1.2}, gs[] = {1.15, 1.15, 1.15, 1.0};
        for (int k = 0; k < NAD_EC2_SITUATIONS; ++k) b->bridge_gamma_c[k] = gc[k], b->bridge_gamma_s[k] = gs[k];
        if (!german) {
            b->r_sup[0] = b->r_sup[1] = b->r_inf[0] = b->r_inf[1] = 1.0;
        } else {
            b->r_sup[0] = 1.05, b->r_sup[1] = 1.10, b->r_inf[0] = 0.95, b->r_inf[1] = 0.90;
            // Nested in the German branch: with option 0 the stress factors and the bridge values
            // below keep their defaults if the file lacks them.
            if (L < 16) {
                const double k[] = {0.6, 0.45, 0.8, 1.0, 0.65};
                for (int i = 0; i < 5; ++i) b->stress_k[i] = k[i];
            }
            if (L < 15) {
                b->bridge_alpha_cc = 0.85, b->bridge_alpha_ct = 1.0, b->bridge_c_rd_c = 0.15;
                b->bridge_v_min = 0.0525, b->bridge_k1 = 0.12, b->bridge_cot_theta_min = 1.0;
                b->bridge_cot_theta_max = 1.75, b->bridge_alpha_cw = 1.0, b->bridge_nu1 = 0.75;
                b->bridge_fatigue_k1 = 1.0, b->bridge_as_min_column = 0.15, b->bridge_as_min_column_floor = 0.003;
                b->bridge_as_min_column_mode = 2, b->bridge_v_min_mode = 2, b->bridge_nu1_mode = 1;
            }
        }
    }
    // The file's own number is kept, although the values have been converted to their present
    // meaning.
    b->layout = L;
    // Faulty switches are counted but left as read, so the caller can decide whether to correct
    // them.
    return Nad_EC2_Check_Block(b, 0);
}

// The annex is loaded on the first call and copied from memory afterwards. The copy leaves
// b->layout alone.
void Nad_EC2_German_Values(Nad_EC2_Block *b) {
    static Nad_Annex_Set german;
    static bool loaded = false;
    if (!b) return;
    if (!loaded) {
        Nad_EC2_Defaults(b);
        Nad_Annex_Set_Defaults(&german);
        Nad_File_Load(0, "Deutschland", &german);
        loaded = true;
    }
    Nad_EC2_Copy_Block(b, &german.ec2);
}
