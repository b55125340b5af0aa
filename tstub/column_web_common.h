// Pieces the three column web components share: the completion of a supplementary web plate, the
// closing verdict on a resistance and the token reads of their file forms.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "gk_formulas.h"
#include "mat_record.h"
#include "olist_para.h"
#include "plate_record.h"
#include "profile_record.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace colweb {

inline const double kRoot2Inv = 0.7071067811865475;

// The comparison signs take floats: values from a file beyond the float range compare as infinite.
inline float as_float(double v) {
    if (v > FLT_MAX) return HUGE_VALF;
    if (v < -FLT_MAX) return -HUGE_VALF;
    return float(v);
}
inline const char *compare_sign(double a, double b) { return OList_Compare_Sign(as_float(a), as_float(b)); }
inline const char *compare_sign_ge(double a, double b) { return OList_Compare_Sign_Ge(as_float(a), as_float(b)); }

inline const char *plural_e(int n) { return n == 1 ? "" : "e"; }

// Completes a supplementary web plate: the column's steel, t_s = t_wc when missing, the width d_c
// when missing or above the limit, and the weld throat between t_s/sqrt(2) (missing) and t_s
// (butt weld).
inline void complete_web_plate(Plate_Record *plate, double *b_s, double *a_s, double t_wc, double d_c,
                               double b_limit, const Material_Record *column) {
    Mat_Copy(column, &plate->mat);
    if (plate->t < 0.01) plate->t = t_wc;
    if (*b_s < 0.01 || *b_s > b_limit) *b_s = d_c;
    if (*a_s > plate->t - 0.01) *a_s = plate->t;
    if (*a_s < 0.1) *a_s = kRoot2Inv * plate->t;
}

// The verdict on a resistance: below zero red, zero purple (both 1), else 0.
inline int resistance_verdict(FILE *list, double F) {
    if (F < -0.001) {
        if (list) OList_Printf(list, "%s\xCEHWiderstand < 0 %s\n", Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return 1;
    }
    if (F < 0.001) {
        if (list) OList_Printf(list, "%s\xCEHWiderstand = 0 %s\n", Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
        return 1;
    }
    return 0;
}

inline void omega_off_note(FILE *list) {
    OList_Printf(list,
                 "%s╬SDer lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht berücksichtigt, d.h. ð = 1.\n"_cp,
                 Rec_Line_Prefix);
}

// The sub-records of a copy made by their own copy operations.
template <class Record> void copy_sub_records(const Record &source, Record &target) {
    Mat_Copy(&source.material, &target.material);
    Plate_Copy(&source.stiffener, &target.stiffener);
    Plate_Copy(&source.web_plate, &target.web_plate);
    Profile_Copy(&source.section, &target.section);
}

// The web and the lower flange of the column section: d_c, t_wc, t_fc, the root radius (rolled)
// or weld leg s_c, the shear area and the steel.
template <class Record> void take_lower_section(Record *r) {
    Profile_Record &s = r->section;
    Profile_Build(&s, nullptr, 0, "");
    r->d_c = s.d_w;
    r->t_wc = s.t_w;
    r->t_fc = s.t_u;
    r->s_c = s.rolled ? s.r_bottom : 1.4142135623730951 * s.a_bottom;
    r->A_vc = Gk_Web_Panel_Area(s.A_vz, 0, s.h, s.t_o, s.t_u, s.t_w, nullptr, 0);
    Mat_Copy(&s.mat, &r->material);
}

inline bool beta_in_range(double beta) { return beta > -0.001 && beta < 2.001; }

// Token reads of the file forms: true when every token was read.
inline bool read_ints(FILE *f, int n, int *const *v) {
    for (int i = 0; i < n; ++i) {
        int scratch;
        if (std::fscanf(f, "%d", v[i] ? v[i] : &scratch) != 1) return false;
    }
    return true;
}
inline bool read_doubles(FILE *f, int n, double *const *v) {
    for (int i = 0; i < n; ++i) {
        double scratch;
        if (std::fscanf(f, "%lf", v[i] ? v[i] : &scratch) != 1) return false;
    }
    return true;
}

}  // namespace colweb
