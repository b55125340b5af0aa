// The plastic stress check of member sections to EN 1993-1-1 6.2: admissibility of I sections,
// hollow sections and flat bars, the plastic resistances, torsion, shear with torsion, shear, the
// reductions for shear and axial force, bending and biaxial bending, with their derivation.
#include "stress_checks.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_geometry.h"
#include "qclass.h"
#include "rec_version.h"
#include "num_constants.h"

#include <cmath>
#include <string>

namespace {

const double kInvSqrt3 = 0.5773502691896258;

double clear_below(double v, double limit) { return std::fabs(v) < limit ? 0.0 : v; }
// A comparison in single precision, as the thresholds of the check are made.
bool above(double v, double limit) { return std::fabs(static_cast<float>(v)) > static_cast<float>(limit); }
const char *sign1(double u) { return OList_Compare_Sign(static_cast<float>(u), 1.0f); }

enum Family { FAMILY_I, FAMILY_RHS, FAMILY_CHS, FAMILY_FLAT, FAMILY_NONE };

Family family_of(const Profile_Record *p) {
    if (p->type == PROFILE_FLAT) return FAMILY_FLAT;
    if (p->type == PROFILE_TUBE) return FAMILY_CHS;
    if (Profile_Type_Matches(PROFILE_TUBE, p->type)) return FAMILY_RHS;
    if (p->type != PROFILE_ROUND && Profile_Type_Matches(PROFILE_I, p->type)) return FAMILY_I;
    return FAMILY_NONE;
}

// Force items of a heading: ", " between items, before the item that would exceed per_line on a
// line "\n<prefix>  " and an empty separator.
struct Items {
    FILE *list;
    int per_line;
    int on_line = 0;
    const char *sep = "";
    template <class... A> void add(const char *fmt, A... args) {
        if (on_line == per_line) {
            OList_Printf(list, "\n%s  ", Rec_Line_Prefix);
            sep = "";
            on_line = 0;
        }
        OList_Printf(list, fmt, sep, args...);
        sep = ", ";
        ++on_line;
    }
};

struct Check {
    FILE *list;
    int level;
    bool text;  // a list and level 1 or above
    const char *times;
    const char *fi;  // "0" or ",fi"
};

void line_verdict(FILE *list, double u) {
    OList_Printf(list, " = %.3lf  %s  1  %s\xCEr\n", u, sign1(u), Rec_Verdict_Utilisation(u));
}

// One run of the plastic check: the section and its family, the forces after the thresholds, the
// resistances as the steps reduce them and the utilisations found so far. Each step writes its
// section of the derivation; run() leaves out the steps after a failed check.
struct Plastic_Run {
    Check c;
    FILE *L;
    int level;
    double gamma_m0;
    int switch_a, switch_b;
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
    const char *red = nullptr;
    Profile_Record p{};
    Family fam = FAMILY_NONE;
    bool chs = false;
    double U = 0, U_R = 0, U_ct = 0;
    // plastic resistances, and the axial and bending resistances as the reductions leave them
    double f_y = 0, f_d = 0, N_pl = 0, M_pl_y = 0, M_pl_z = 0, V_z_Rd = 0, V_y_Rd = 0;
    double N_Rd = 0, A_red = 0, M_y_Rd = 0, M_z_Rd = 0;
    // torsion
    bool torsion = false, shear = false;
    double tau_t = 0, tau_rd = 0, U_T = 0;
    // index texts of the reduced resistances: "T," after the torsion reduction, "V," after the
    // shear reduction, "N," after the axial one
    std::string prefix_v_z{}, prefix_v_y{}, pre_n{}, pre_m{}, area_name{};
    double rho_z = 0, rho_y = 0;  // reduction factors for shear (and torsion)
    double n = 0;                 // N_Ed / N_Rd

    int run(const Profile_Record *sec, int verify, bool want_ct);
    bool nothing_to_verify();
    int admissible(const Profile_Record *sec);
    int prepare(bool want_ct);
    void plastic_resistances();
    int torsion_check();
    void shear_reduced_for_torsion();
    double shear_check();
    void reduction_factors();
    bool axial_with_shear();
    double axial_check();
    void bending_with_shear();
    void bending_with_axial();
    double bending_check();
};

// 0 when the check ran, 2 when it is not possible.
int Plastic_Run::run(const Profile_Record *sec, int verify, bool want_ct) {
    N = clear_below(N, 10), V_y = clear_below(V_y, 10), V_z = clear_below(V_z, 10);
    M_y = clear_below(M_y, 100), M_z = clear_below(M_z, 100), T_t = clear_below(T_t, 100), T_w = clear_below(T_w, 100);
    B = clear_below(B, 1000);
    if (verify && nothing_to_verify()) return 0;
    if (admissible(sec) != 0) return 2;
    if (verify && prepare(want_ct) != 0) return 2;
    plastic_resistances();
    if (!verify) return 0;

    torsion = above(T_t, 100);
    tau_rd = Mat_Shear_Strength(f_y, gamma_m0);
    bool done = false;
    if (torsion) {
        if (torsion_check() != 0) return 2;
        done = U_T > 1;
    }
    shear = above(V_z, 10) || above(V_y, 10);
    if (!done && torsion && shear) shear_reduced_for_torsion();
    if (!done && shear) done = shear_check() > 1;
    if (!done) reduction_factors();
    if (!done && axial_with_shear()) done = true;
    if (!done && above(N, 10)) done = axial_check() > 1;
    if (!done && ((rho_z > 0.001 && above(M_y, 100)) || (rho_y > 0.001 && above(M_z, 100)))) bending_with_shear();
    if (!done && above(N, 10) && (above(M_y, 100) || above(M_z, 100))) bending_with_axial();
    if (!done && (above(M_y, 100) || above(M_z, 100))) bending_check();
    U = std::fmax(U, U_R);
    return 0;
}

// All forces 0: the list says so and nothing is verified.
bool Plastic_Run::nothing_to_verify() {
    bool any = false;
    for (double v : {N, M_y, M_z, V_y, V_z, T_t, T_w, B})
        if (std::fabs(v) >= 0.001) any = true;
    if (any) return false;
    if (c.text)
        OList_Printf(L, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp, Rec_Line_Prefix,
                     Rec_Verdict_Purple_Marks());
    return true;
}

// Admissibility: a section of the profile tool, a shape the check does not cover and an I section
// with unequal flanges give 2.
int Plastic_Run::admissible(const Profile_Record *sec) {
    red = Rec_Verdict_Red_Marks();
    if (sec->origin == PROFILE_ORIGIN_IMPORTED) {
        if (c.text) OList_Printf(L, "%sQV-SECT-Profil: Berechnung nicht möglich %s\n"_cp, Rec_Line_Prefix, red);
        return 2;
    }
    fam = family_of(sec);
    if (fam == FAMILY_NONE) {
        if (c.text)
            OList_Printf(L, "%sBerechnung nach EC 3-1-1, %s für dieses Profil nicht möglich %s\n"_cp, Rec_Line_Prefix,
                         "6.2", red);
        return 2;
    }
    if (fam == FAMILY_I && (std::fabs(sec->b_o - sec->b_u) > 0.1 * std::fmax(sec->b_o, sec->b_u) ||
                            std::fabs(sec->t_o - sec->t_u) > 0.1 * std::fmax(sec->t_o, sec->t_u))) {
        if (c.text)
            OList_Printf(L, "%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, %s nicht möglich %s\n"_cp,
                         Rec_Line_Prefix, "6.2", red);
        return 2;
    }
    p = *sec;
    chs = fam == FAMILY_CHS;
    return 0;
}

// The verification's own start: the c/t check, a circular hollow section's resultant forces, the
// forces in the heading, the class and shear-buckling conditions of I sections and warping
// torsion. 2 when the check is not possible.
int Plastic_Run::prepare(bool want_ct) {
    if (want_ct) {
        U_ct = QClass_Method_Utilisation(&p, 1, -N, -M_y, -M_z, gamma_m0, switch_a, switch_b, L, level);
        U = std::fmax(U, U_ct);
        if (level >= 2 && U_ct > 0.001) OList_Add_Space_Before(0.3);
    }
    if (chs) {
        const bool shear_pair = std::fabs(V_y) > 0.001 && std::fabs(V_z) > 0.001;
        const bool moment_pair = std::fabs(M_y) > 0.001 && std::fabs(M_z) > 0.001;
        const double v = std::sqrt(V_y * V_y + V_z * V_z), m = std::sqrt(M_y * M_y + M_z * M_z);
        if (c.text && (shear_pair || moment_pair)) {
            OList_Printf(L, "%sKreis-Hohlprofil:  ", Rec_Line_Prefix);
            if (shear_pair) OList_Printf(L, "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN"_cp, 0.001 * v);
            if (shear_pair && moment_pair) OList_Printf(L, ",  ");
            if (moment_pair) OList_Printf(L, "M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm"_cp, 1e-6 * m);
            OList_Printf(L, "\n");
        }
        V_z = v, M_y = m, V_y = 0, M_z = 0;
    }
    if (c.text) {
        OList_Printf(L, "%s%s%s", Rec_Line_Prefix, "plastischer Spannungsnachweis", " für  "_cp);
        Items it{L, 4};
        if (std::fabs(N) > 0.001) it.add("%sN\xCE\\Ed\xCEr = %.2lf kN", 0.001 * N);
        if (chs) {
            if (std::fabs(M_y) > 0.001) it.add("%sM\xCE\\Ed\xCEr = %.2lf kNm", 1e-6 * M_y);
            if (std::fabs(V_z) > 0.001) it.add("%sV\xCE\\Ed\xCEr = %.2lf kN", 0.001 * V_z);
        } else {
            if (std::fabs(M_y) > 0.001) it.add("%sM\xCE\\%s,Ed\xCEr = %.2lf kNm", "y", 1e-6 * M_y);
            if (std::fabs(V_z) > 0.001) it.add("%sV\xCE\\%s,Ed\xCEr = %.2lf kN", "z", 0.001 * V_z);
            if (std::fabs(M_z) > 0.001) it.add("%sM\xCE\\%s,Ed\xCEr = %.2lf kNm", "z", 1e-6 * M_z);
            if (std::fabs(V_y) > 0.001) it.add("%sV\xCE\\%s,Ed\xCEr = %.2lf kN", "y", 0.001 * V_y);
        }
        if (std::fabs(T_t) > 0.001) it.add("%sT\xCE\\t,Ed\xCEr = %.2lf kNm", 1e-6 * T_t);
        if (std::fabs(T_w) > 0.001) it.add("%sM╬\\ð,Ed╬r = %.2lf kNm"_cp, 1e-6 * T_w);
        if (std::fabs(B) > 0.001) it.add("%sB╬\\Ed╬r = %.2lf kNm²"_cp, 1e-9 * B);
        OList_Printf(L, "\n");
    }
    if (fam == FAMILY_I) {
        if (above(N, 10) || above(M_y, 10) || above(M_z, 10)) {
            if (QClass_Check_Method(&p, 1, -N, -M_y, -M_z, gamma_m0, switch_a, 0, c.text ? L : nullptr, 1)) {
                if (L) OList_Printf(L, "%sNachweis nicht möglich %s\n"_cp, Rec_Line_Prefix, red);
                return 2;
            }
        }
        if (above(V_y, 10) || above(V_z, 10)) {
            if (QClass_Shear_Buckling(p.h - p.t_o - p.t_u, p.t_w, p.mat.fy, p.mat.E, c.text ? L : nullptr, 1))
                return 2;
        }
    }
    if (chs || fam == FAMILY_FLAT) {
        if (std::fabs(T_w) > 100 || std::fabs(B) > 1000) {
            if (L)
                OList_Printf(L,
                             chs ? "%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht berücksichtigt.\n"_cp
                                 : "%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht berücksichtigt.\n"_cp,
                             Rec_Line_Prefix, "6.2.7(7)");
            T_w = 0, B = 0;
        }
    } else if (std::fabs(T_w) > 0.001 || std::fabs(B) > 0.001) {
        if (c.text)
            OList_Printf(L, "%sWölbkrafttorsion: Nachweis nach EC 3-1-1, %s nicht möglich %s\n"_cp,
                         Rec_Line_Prefix, "6.2", red);
        return 2;
    }
    return 0;
}

// The plastic resistances of the section, with their line.
void Plastic_Run::plastic_resistances() {
    QClass_Set_Plastic_Moduli(1);
    Profile_Build(&p, nullptr, 0, "");
    QClass_Set_Plastic_Moduli(0);
    f_y = p.mat.fy, f_d = f_y / gamma_m0;
    N_pl = p.A * f_d, M_pl_y = p.W_pl_y * f_d, M_pl_z = p.W_pl_z * f_d;
    V_z_Rd = p.A_vz * f_d * kInvSqrt3, V_y_Rd = p.A_vy * f_d * kInvSqrt3;
    N_Rd = N_pl, A_red = p.A;
    M_y_Rd = M_pl_y, M_z_Rd = M_pl_z;
    if (c.text) {
        OList_Printf(L, "%s%s", Rec_Line_Prefix, "plastische Kenngrößen: "_cp);
        Items it{L, 3};
        if (std::fabs(N) > 0.001) it.add("%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN"_cp, c.times, c.fi, 0.001 * N_pl);
        if (chs) {
            if (std::fabs(M_y) > 0.001)
                it.add("%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, c.times, c.fi, 1e-6 * M_pl_y);
            if (std::fabs(V_z) > 0.001)
                it.add("%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp, c.times, c.times, c.fi,
                       0.001 * V_z_Rd);
        } else {
            if (std::fabs(M_y) > 0.001)
                it.add("%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, c.times, c.fi, 1e-6 * M_pl_y);
            if (std::fabs(V_z) > 0.001)
                it.add("%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp, c.times, c.times, c.fi,
                       0.001 * V_z_Rd);
            if (std::fabs(M_z) > 0.001)
                it.add("%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, c.times, c.fi, 1e-6 * M_pl_z);
            if (std::fabs(V_y) > 0.001)
                it.add("%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp, c.times, c.times, c.fi,
                       0.001 * V_y_Rd);
        }
        OList_Printf(L, "\n");
    }
}

// St. Venant torsion: U_T from the torsion modulus; 2 when there is none.
int Plastic_Run::torsion_check() {
    double w_t = 0;
    const bool hollow = fam == FAMILY_CHS || fam == FAMILY_RHS;
    if (fam == FAMILY_CHS) {
        const double r_m = (p.h - p.t_w) / 2;
        w_t = 2 * kPi * p.t_w * r_m * r_m;
    } else if (fam == FAMILY_RHS) {
        double a_m = (p.h - p.t_o) * (p.b_o - p.t_w);
        if (p.rolled) {
            double r1 = 0, r2 = 0;
            Profile_Root_Sizes(&p, &r1, &r2, nullptr, nullptr);
            const double r_m = (r1 + r2) / 2;
            a_m = (p.h - p.t_o - 2 * r_m) * (p.b_o - p.t_w) + (p.b_o - p.t_w - 2 * r_m) * 2 * r_m + kPi * r_m * r_m;
        }
        w_t = 2 * a_m * std::fmin(p.t_o, p.t_w);
    } else if (fam == FAMILY_FLAT) {
        Profile_Rect_Torsion_Constant(p.t_w, p.h, &w_t);
    } else {
        const double t_max = std::fmax(std::fmax(p.t_u, p.t_o), p.t_w);
        w_t = t_max > 0 ? p.I_T / t_max : 0;
    }
    if (w_t <= 0.001) {
        // without a torsion modulus the torsion cannot be verified: never a silent pass
        if (L) OList_Printf(L, "%sNachweis nicht möglich %s\n"_cp, Rec_Line_Prefix, red);
        return 2;
    }
    tau_t = std::fabs(T_t) / w_t;
    if (std::fabs(tau_t - tau_rd) < 0.01) tau_t = tau_rd;
    U_T = Rec_Snap_Utilisation(tau_rd > 0 ? tau_t / tau_rd : 1000);
    U_R = std::fmax(U_R, U_T);
    if (c.text) {
        OList_Printf(L, "%s\xCE_Torsion\n", Rec_Line_Prefix);
        OList_Printf(L, hollow ? "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"_cp
                               : "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²"_cp,
                     Rec_Line_Prefix, tau_t);
        if (level >= 2)
            OList_Printf(L, hollow ? ",  W╬\\t╬r = %.2lf cm·"_cp : ",  min W╬\\t╬r = %.2lf cm·"_cp, 0.001 * w_t);
        OList_Printf(L, "\n");
        if (U_T > 0.001) {
            OList_Printf(L, "%sNachweis: Í╬\\t,Ed╬r/Í╬\\Rd╬r"_cp, Rec_Line_Prefix);
            line_verdict(L, U_T);
        }
    } else if (L) {
        OList_Printf(L, "%sÍ╬\\t,Ed╬r/Í╬\\Rd╬r"_cp, Rec_Line_Prefix);
        line_verdict(L, U_T);
    }
    return 0;
}

// The shear resistances reduced for torsion.
void Plastic_Run::shear_reduced_for_torsion() {
    if (c.text) OList_Printf(L, "%s\xCE_Querkraft und Torsion\n", Rec_Line_Prefix);
    const double ratio = tau_rd > 0 ? tau_t / tau_rd : 1;
    double f_z = 0, f_y_ = 0, tau_z = tau_t, tau_y = tau_t;
    if (fam == FAMILY_CHS || fam == FAMILY_RHS) {
        f_z = std::fmax(0.0, 1 - ratio);
    } else if (fam == FAMILY_FLAT) {
        f_z = U_T > 1 ? 0 : std::sqrt(1 - U_T);
    } else {
        tau_z = p.I_T > 0 && p.t_w > 0 ? std::fabs(T_t) / (p.I_T / p.t_w) : 0;
        const double r = tau_rd > 0 ? tau_z / (1.25 * tau_rd) : 1;
        f_z = r > 1 ? 0 : std::sqrt(1 - r);
    }
    if (fam == FAMILY_RHS) {
        f_y_ = std::fmax(0.0, 1 - ratio);
    } else if (fam == FAMILY_FLAT) {
        f_y_ = ratio > 1 ? 0 : std::sqrt(1 - ratio);
    } else if (fam == FAMILY_I) {
        const double t_f = std::fmax(p.t_u, p.t_o);
        tau_y = p.I_T > 0 && t_f > 0 ? std::fabs(T_t) / (p.I_T / t_f) : 0;
        const double r = tau_rd > 0 ? tau_y / tau_rd : 1;
        f_y_ = r > 1 ? 0 : std::sqrt(1 - r);
    }
    V_z_Rd *= f_z;
    V_y_Rd *= f_y_;
    prefix_v_z = prefix_v_y = "T,";
    if (c.text) {
        if (chs) {
            OList_Printf(L, "%sAbminderung:  ", Rec_Line_Prefix);
            OList_Printf(L, "\n%s  ", Rec_Line_Prefix);
            OList_Printf(L, "f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp, f_z);
            OList_Printf(L, "  ê  "_cp);
            OList_Printf(L, "V╬\\%sRd╬r = V╬\\pl,Rd╬r%sf╬\\T╬r = %.2lf kNm\n"_cp, "T,", c.times, 0.001 * V_z_Rd);
        } else {
            if (above(V_z, 10)) {
                OList_Printf(L, "%sAbminderung V╬\\z╬r:  "_cp, Rec_Line_Prefix);
                if (level >= 2) {
                    OList_Printf(L, "%sÍ╬\\t,z,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,z╬r = %.2lf N/mm²"_cp, "", tau_z);
                    OList_Printf(L, "\n%s  ", Rec_Line_Prefix);
                }
                if (fam == FAMILY_RHS) {
                    OList_Printf(L, "f╬\\T,z╬r = 1 - Í╬\\t,z,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp, f_z);
                } else {
                    OList_Printf(L, "f\xCE\\T,z\xCEr = ");
                    if (f_z > 0.001)
                        OList_Printf(L, "(1 - Í╬\\t,z,Ed╬r/%s)╬/1/2╬r"_cp,
                                     fam == FAMILY_I ? "(1.25╬/.╬rÍ╬\\Rd╬r)"_cp : "Í╬\\Rd╬r"_cp);
                    OList_Printf(L, " = %.3lf", f_z);
                }
                OList_Printf(L, "  ê  V╬\\%sz,Rd╬r = V╬\\pl,z,Rd╬r%sf╬\\T,z╬r = %.2lf kNm\n"_cp, "T,", c.times,
                             0.001 * V_z_Rd);
            }
            if (above(V_y, 10)) {
                OList_Printf(L, "%sAbminderung V╬\\y╬r:  "_cp, Rec_Line_Prefix);
                if (level >= 2) {
                    OList_Printf(L, "%sÍ╬\\t,y,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,y╬r = %.2lf N/mm²"_cp, "", tau_y);
                    OList_Printf(L, "\n%s  ", Rec_Line_Prefix);
                }
                if (fam == FAMILY_RHS)
                    OList_Printf(L, "f╬\\T,y╬r = 1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp, f_y_);
                else
                    OList_Printf(L, "f╬\\T,y╬r = (1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r)╬/1/2╬r = %.3lf"_cp, f_y_);
                OList_Printf(L, "  ê  V╬\\%sy,Rd╬r = V╬\\pl,y,Rd╬r%sf╬\\T,y╬r = %.2lf kNm\n"_cp, "T,", c.times,
                             0.001 * V_y_Rd);
            }
        }
    }
}

// Shear: the larger utilisation of the two directions.
double Plastic_Run::shear_check() {
    if (c.text) OList_Printf(L, "%s\xCE_Querkraft\n", Rec_Line_Prefix);
    const double u_z = Rec_Snap_Utilisation(V_z_Rd > 0.001 ? std::fabs(V_z) / V_z_Rd : 1000);
    const double u_y = Rec_Snap_Utilisation(V_y_Rd > 0.001 ? std::fabs(V_y) / V_y_Rd : 1000);
    if (above(V_z, 10)) {
        U_R = std::fmax(U_R, u_z);
        if (L) {
            OList_Printf(L, "%s%s", Rec_Line_Prefix, level >= 1 ? "Nachweis: " : "");
            OList_Printf(L, chs ? "V\xCE\\Ed\xCEr/V\xCE\\%s,Rd\xCEr" : "|V\xCE\\z,Ed\xCEr|/V\xCE\\%sz,Rd\xCEr",
                         prefix_v_z.c_str());
            line_verdict(L, u_z);
        }
    }
    if (above(V_y, 10)) {
        U_R = std::fmax(U_R, u_y);
        if (L) {
            OList_Printf(L, "%s%s", Rec_Line_Prefix, level >= 1 ? "Nachweis: " : "");
            OList_Printf(L, "|V\xCE\\y,Ed\xCEr|/V\xCE\\%sy,Rd\xCEr", prefix_v_y.c_str());
            line_verdict(L, u_y);
        }
    }
    return std::fmax(above(V_z, 10) ? u_z : 0, above(V_y, 10) ? u_y : 0);
}

// The reduction factors rho of shear (and torsion) for axial force and bending.
void Plastic_Run::reduction_factors() {
    const bool n_or_m = above(N, 10) || above(M_y, 100) || above(M_z, 100);
    auto rho_of = [](double v, double v_rd) {
        if (static_cast<float>(std::fabs(v)) <= static_cast<float>(0.5 * v_rd + 0.001)) return 0.0;
        if (0.5 * v_rd < 0.001) return 1.0;
        const double r = std::fabs(v) / (0.5 * v_rd) - 1;
        return std::fmin(1.0, r * r);
    };
    if (n_or_m && shear) {
        rho_z = rho_of(V_z, V_z_Rd);
        rho_y = rho_of(V_y, V_y_Rd);
        if (c.text) OList_Printf(L, chs ? "%sAbminderungsfaktor für "_cp : "%sAbminderungsfaktoren:\n", Rec_Line_Prefix);
        if (L && level >= 2) {
            auto rho_line = [&](char axis, double v, double v_rd, double rho, const std::string &pre) {
                const double raw = v_rd > 0 ? std::pow(std::fabs(v) / (0.5 * v_rd) - 1, 2) : 1;
                if (chs) {
                    OList_Printf(L, "%.1lf%sV╬\\%sRd╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN"_cp, 0.5, c.times,
                                 pre.c_str(), 0.0005 * v_rd,
                                 OList_Compare_Sign(static_cast<float>(0.5 * v_rd), static_cast<float>(std::fabs(v))),
                                 0.001 * std::fabs(v));
                    if (rho <= 0.001)
                        OList_Printf(L, ":  ╦ = %.0lf  (keine Abminderung)"_cp, rho);
                    else
                        OList_Printf(L, ":  ╦ = (V╬\\Ed╬r/(%.1lf%sV╬\\%sRd╬r) - 1)² = %.3lf"_cp, 0.5, c.times, pre.c_str(),
                                     raw);
                    if (rho > 0.001 && raw > 1.001) OList_Printf(L, " > 1  ê  ╦ = 1"_cp);
                    OList_Printf(L, "\n");
                    return;
                }
                OList_Printf(L, "%s%s", Rec_Line_Prefix,
                             axis == 'z' ? (fam == FAMILY_I ? "Steg:  " : "z-Ri:  ")
                                         : (fam == FAMILY_I ? "Flansche:  " : "y-Ri:  "));
                OList_Printf(L, "%.1lf%sV╬\\%s%c,Rd╬r = %.2lf kN  %s  |V╬\\%c,Ed╬r| = %.2lf kN"_cp, 0.5, c.times,
                             pre.c_str(), axis, 0.0005 * v_rd,
                             OList_Compare_Sign(static_cast<float>(0.5 * v_rd), static_cast<float>(std::fabs(v))), axis,
                             0.001 * std::fabs(v));
                if (rho <= 0.001)
                    OList_Printf(L, ":  ╦╬\\%c╬r = %.0lf  (keine Abminderung)"_cp, axis, rho);
                else
                    OList_Printf(L, ":  ╦╬\\%c╬r = (|V╬\\%c,Ed╬r|/(%.1lf%sV╬\\%s%c,Rd╬r) - 1)² = %.3lf"_cp, axis, axis, 0.5,
                                 c.times, pre.c_str(), axis, raw);
                if (rho > 0.001 && raw > 1.001) OList_Printf(L, " > 1  ê  ╦╬\\%c╬r = 1"_cp, axis);
                OList_Printf(L, "\n");
            };
            if (above(V_z, 10)) rho_line('z', V_z, V_z_Rd, rho_z, prefix_v_z);
            if (above(V_y, 10)) rho_line('y', V_y, V_y_Rd, rho_y, prefix_v_y);
        } else if (c.text && chs) {
            OList_Printf(L, "\n");
        }
    } else if (n_or_m && torsion) {
        const double r = tau_rd > 0 ? tau_t / tau_rd : 1;
        const double raw = 1 - std::sqrt(std::fmax(0.0, 1 - r * r));
        rho_y = rho_z = std::fmin(1.0, raw);
        if (c.text) {
            OList_Printf(L, chs ? "%sAbminderungsfaktor:  ╦ = "_cp : "%sAbminderungsfaktoren:  ╦╬\\y╬r = ╦╬\\z╬r = "_cp,
                         Rec_Line_Prefix);
            if (rho_z <= 0.001)
                OList_Printf(L, "%.0lf  (keine Abminderung)", rho_z);
            else
                OList_Printf(L, "1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf"_cp, raw);
            if (raw > 1.001) OList_Printf(L, chs ? " > 1  ê  ╦ = 1"_cp : " > 1  ê  ╦╬\\y╬r = ╦╬\\z╬r = 1"_cp);
            OList_Printf(L, "\n");
        }
    }
}

// Axial force with shear: the reduced area; true when no axial resistance is left (U_R = -1).
bool Plastic_Run::axial_with_shear() {
    double A_w = 0, A_f = 0;
    if (fam == FAMILY_I) {
        A_f = p.t_u * p.b_u + p.t_o * p.b_o;
        A_w = p.A - A_f;
    } else if (fam == FAMILY_FLAT) {
        if (p.h < 5 * p.t_w) {
            if (5 * p.h <= p.t_w) {
                A_w = 0, A_f = p.A;
            } else {
                A_w = p.t_w > 0 ? 0.2 * p.h / p.t_w * p.A : 0;
                A_f = p.A - A_w;
            }
        } else {
            A_w = p.A, A_f = 0;
        }
    } else if (fam == FAMILY_RHS) {
        A_w = p.A_vz;
        A_f = p.A - A_w;
    }
    if (above(N, 10) && (rho_y > 0.001 || rho_z > 0.001)) {
        if (c.text) OList_Printf(L, "%s\xCE_Normalkraft und Querkraft%s\n", Rec_Line_Prefix, torsion ? "/Torsion" : "");
        if (chs) {
            const double rho = std::fmax(rho_z, rho_y);
            A_red = (1 - rho) * p.A;
            N_Rd = A_red * f_d;
            if (c.text)
                OList_Printf(L, "%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, "V,",
                             "", c.times, c.times, 0.001 * N_Rd);
        } else {
            const double dA_w = rho_z * A_w, dA_f = rho_y * A_f;
            A_red = p.A - dA_w - dA_f;
            N_Rd = A_red * f_d;
            const bool i = fam == FAMILY_I;
            if (L && level >= 2) {
                OList_Printf(L, "%s%s", Rec_Line_Prefix, i ? "Steg:  " : "z-Ri:  ");
                OList_Printf(L, "úA╬\\w╬r = ╦╬\\z╬r%sA╬\\w╬r = %.2lf cm²,  A╬\\w╬r = %.2lf cm²\n"_cp, c.times,
                             0.01 * dA_w, 0.01 * A_w);
                OList_Printf(L, "%s%s", Rec_Line_Prefix, i ? "Flansche:  " : "y-Ri:  ");
                OList_Printf(L, "úA╬\\f╬r = ╦╬\\y╬r%sA╬\\f╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²\n"_cp, c.times,
                             0.01 * dA_f, 0.01 * A_f);
            }
            if (c.text) {
                OList_Printf(L, "%s  ê  N╬\\%sRd╬r = A╬\\%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, Rec_Line_Prefix, "V,",
                             "red", c.times, 0.001 * N_Rd);
                if (level >= 2) {
                    OList_Printf(L, ",  A\xCE\\%s\xCEr = A", "red");
                    if (dA_w > 0.001) OList_Printf(L, " - úA╬\\w╬r"_cp);
                    if (dA_f > 0.001) OList_Printf(L, " - úA╬\\f╬r"_cp);
                    OList_Printf(L, " = %.2lf cm²\n"_cp, 0.01 * A_red);
                } else {
                    OList_Printf(L, "\n");
                }
            }
        }
        pre_n = "V,";
        area_name = "red";
        if (N_Rd < 0.001) {
            U_R = -1.0;
            return true;
        }
    }
    return false;
}

// Axial force: n = |N_Ed| / N_Rd.
double Plastic_Run::axial_check() {
    n = Rec_Snap_Utilisation(N_Rd > 0.001 ? std::fabs(N) / N_Rd : 1000);
    U_R = std::fmax(U_R, n);
    if (L) {
        if (level >= 1)
            OList_Printf(L, "%s\xCE_Normalkraft\n%sNachweis: ", Rec_Line_Prefix, Rec_Line_Prefix);
        else
            OList_Printf(L, "%s", Rec_Line_Prefix);
        OList_Printf(L, "|N\xCE\\Ed\xCEr|/N\xCE\\%sRd\xCEr", pre_n.c_str());
        line_verdict(L, n);
    }
    return n;
}

// Bending with shear: the reduced bending resistances.
void Plastic_Run::bending_with_shear() {
    if (c.text)
        OList_Printf(L, "%s\xCE_Biegung und Querkraft%s\n", Rec_Line_Prefix, torsion ? "/Torsion" : "");
    double w_v_y = p.W_pl_y, w_v_z = p.W_pl_z;
    if (chs) {
        const double rho = std::fmax(rho_z, rho_y);
        w_v_y = (1 - rho) * p.W_pl_y;
        M_y_Rd = w_v_y * f_d;
        if (c.text)
            OList_Printf(L, "%sM╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp, Rec_Line_Prefix,
                         "V,", c.times, c.times, 1e-6 * M_y_Rd);
    } else {
        if (fam == FAMILY_FLAT) {
            w_v_y = (1 - rho_z) * p.W_pl_y;
            w_v_z = (1 - rho_y) * p.W_pl_z;
            if (L && level >= 2) {
                OList_Printf(L, "%sz-Ri:  W╬\\V,y╬r = (1-╦╬\\z╬r)%sW╬\\pl,y╬r = %.2lf cm·\n"_cp, Rec_Line_Prefix,
                             c.times, 0.001 * w_v_y);
                OList_Printf(L, "%sy-Ri:  W╬\\V,z╬r = (1-╦╬\\y╬r)%sW╬\\pl,z╬r = %.2lf cm·\n"_cp, Rec_Line_Prefix,
                             c.times, 0.001 * w_v_z);
            }
        } else {
            const double w_f_y = p.t_o * p.b_o * (p.z_s - p.t_o / 2) + p.t_u * p.b_u * (p.h - p.z_s - p.t_u / 2);
            const double w_w = p.W_pl_y - w_f_y;
            w_v_y = p.W_pl_y - rho_z * w_w;
            const double w_f_z = (p.t_u * p.b_u * p.b_u + p.t_o * p.b_o * p.b_o) / 4;
            w_v_z = p.W_pl_z - rho_y * w_f_z;
            if (L && level >= 2) {
                const bool i = fam == FAMILY_I;
                OList_Printf(L, "%s%s", Rec_Line_Prefix, i ? "Steg:  " : "z-Ri:  ");
                OList_Printf(L,
                             "W╬\\V,y╬r = W╬\\pl,y╬r - ╦╬\\z╬r%sW╬\\pl,w╬r = %.2lf cm·,  W╬\\pl,w╬r = W╬\\pl,y╬r-W╬\\pl,y,f╬r = %.2lf cm·,  W╬\\pl,y,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = %.2lf cm·\n"_cp,
                             c.times, 0.001 * w_v_y, 0.001 * w_w, c.times, c.times, c.times, 0.001 * w_f_y);
                OList_Printf(L, "%s%s", Rec_Line_Prefix, i ? "Flansche:  " : "y-Ri:  ");
                OList_Printf(L,
                             "W╬\\V,z╬r = W╬\\pl,z╬r - ╦╬\\y╬r%sW╬\\pl,z,f╬r = %.2lf cm·,  W╬\\pl,z,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = %.2lf cm·\n"_cp,
                             c.times, 0.001 * w_v_z, c.times, c.times, c.times, 0.001 * w_f_z);
            }
        }
        M_y_Rd = w_v_y * f_d;
        M_z_Rd = w_v_z * f_d;
        if (c.text) {
            if (above(M_y, 100))
                OList_Printf(L, "%s  ê  M╬\\%sy,Rd╬r = W╬\\V,y╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp, Rec_Line_Prefix,
                             "V,", c.times, 1e-6 * M_y_Rd);
            if (above(M_z, 100))
                OList_Printf(L, "%s  ê  M╬\\%sz,Rd╬r = W╬\\V,z╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp, Rec_Line_Prefix,
                             "V,", c.times, 1e-6 * M_z_Rd);
        }
    }
    pre_m = "V,";
}

// Bending with axial force: the factors f_N of the bending resistances.
void Plastic_Run::bending_with_axial() {
    if (c.text) OList_Printf(L, "%s\xCE_Biegung und Normalkraft\n", Rec_Line_Prefix);
    n = N_Rd > 0.001 ? std::fabs(N) / N_Rd : 1000;
    const std::string pre_mn = pre_m + "N,";
    // the axial resistance that n refers to: plastic, or reduced for shear
    const char *n_index = pre_n.empty() ? "pl" : "V";
    double f_n_y = 1, f_n_z = 1;
    if (fam == FAMILY_FLAT) {
        f_n_y = f_n_z = n * n > 1 ? 0 : 1 - n * n;
        if (c.text) {
            for (char axis : {'y', 'z'}) {
                if (!above(axis == 'y' ? M_y : M_z, 100)) continue;
                const double m_rd = (axis == 'y' ? M_y_Rd : M_z_Rd) * f_n_y;
                OList_Printf(L, "%sAbminderung M╬\\%c╬r:  "_cp, Rec_Line_Prefix, axis);
                if (level >= 2) {
                    OList_Printf(L, "f╬\\N,%c╬r = 1-n² = %.3lf  %s  1"_cp, axis, f_n_y, sign1(f_n_y));
                    OList_Printf(L, ",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf"_cp, n_index, n);
                    OList_Printf(L, "  ê  M╬\\%s%c,Rd╬r = M╬\\pl,%c,Rd╬r%sf╬\\N,%c╬r = %.2lf kNm\n"_cp, pre_mn.c_str(),
                                 axis, axis, c.times, axis, 1e-6 * m_rd);
                } else {
                    OList_Printf(L, "M╬\\%s%c,Rd╬r = M╬\\pl,%c,Rd╬r%sf╬\\N,%c╬r = %.2lf kNm"_cp, pre_mn.c_str(), axis,
                                 axis, c.times, axis, 1e-6 * m_rd);
                    OList_Printf(L, ",  f\xCE\\N,%c\xCEr = %.3lf\n", axis, f_n_y);
                }
            }
        }
    } else if (chs) {
        const double n17 = std::pow(n, 1.7);
        f_n_y = n17 > 1 ? 0 : 1 - n17;
        if (c.text) {
            OList_Printf(L, "%sf╬\\N,y╬r = 1-n╬/1.7╬r = %.3lf  %s  1"_cp, Rec_Line_Prefix, f_n_y, sign1(f_n_y));
            OList_Printf(L, ",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf\n"_cp, n_index, n);
        }
    } else {
        const double h_w = p.h - p.t_o - p.t_u;
        const double a_f = (p.t_u * p.b_u + p.t_o * p.b_o) * (1 - rho_y);
        const double a = A_red > 0 ? std::fmin(0.5, (A_red - a_f) / A_red) : 0.5;
        if (fam == FAMILY_I) {
            const double a_w = h_w * p.t_w * (1 - rho_z);
            const double lim_y = std::fmin(0.25 * N_Rd, 0.5 * a_w * f_d);
            if (std::fabs(N) > lim_y) f_n_y = std::fmin(1.0, std::fmax(0.0, (1 - n) / (1 - 0.5 * a)));
            const double lim_z = a_w * f_d;
            if (std::fabs(N) > lim_z && n > a) {
                const double q = (n - a) / (1 - a);
                f_n_z = q * q > 1 ? 0 : 1 - q * q;
            }
            if (c.text && level >= 1) {
                OList_Printf(L, "%sN╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN"_cp,
                             Rec_Line_Prefix, c.times, pre_n.c_str(), c.times, c.times, 0.001 * lim_y);
                OList_Printf(L, ",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r"_cp, c.times);
                if (rho_z > 0) OList_Printf(L, "%s(1-╦╬\\z╬r)"_cp, c.times);
                OList_Printf(L, " = %.2lf cm²\n"_cp, 0.01 * a_w);
                if (std::fabs(N) <= lim_y) {
                    OList_Printf(L, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1  ê  "_cp, Rec_Line_Prefix);
                } else {
                    OList_Printf(L, "%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1"_cp,
                                 Rec_Line_Prefix, c.times, f_n_y, sign1(f_n_y));
                    OList_Printf(L, ",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf,  a = (A╬\\%s╬r-A╬\\f╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n"_cp,
                                 n_index, n, area_name.c_str(), area_name.c_str(), a);
                    OList_Printf(L, "%s  A╬\\f╬r = 2%sb╬\\f╬r%st╬\\f╬r"_cp, Rec_Line_Prefix, c.times, c.times);
                    if (rho_y > 0) OList_Printf(L, "%s(1-╦╬\\y╬r)"_cp, c.times);
                    OList_Printf(L, " = %.2lf cm²"_cp, 0.01 * a_f);
                    OList_Printf(L, ",  A╬\\%s╬r = %.2lf cm²"_cp, area_name.c_str(), 0.01 * A_red);
                    OList_Printf(L, "  ê  "_cp);
                }
                OList_Printf(L, "M╬\\%sy,Rd╬r = M╬\\pl,y,Rd╬r%sf╬\\N,y╬r = %.2lf kNm\n"_cp, pre_mn.c_str(), c.times,
                             1e-6 * f_n_y * M_y_Rd);
                if (above(M_z, 100)) {
                    OList_Printf(L, "%sN╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, Rec_Line_Prefix,
                                 c.times, 0.001 * lim_z);
                    OList_Printf(L, ",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r"_cp, c.times);
                    if (rho_z > 0) OList_Printf(L, "%s(1-╦╬\\z╬r)"_cp, c.times);
                    OList_Printf(L, " = %.2lf cm²\n"_cp, 0.01 * a_w);
                    if (std::fabs(N) <= lim_z || n <= a)
                        OList_Printf(L, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1  ê  "_cp, Rec_Line_Prefix);
                    else
                        OList_Printf(L, "%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = 1-((n-a)/(1-a))² = %.3lf  %s  1  ê  "_cp,
                                     Rec_Line_Prefix, f_n_z, sign1(f_n_z));
                    OList_Printf(L, "M╬\\%sz,Rd╬r = M╬\\pl,z,Rd╬r%sf╬\\N,z╬r = %.2lf kNm\n"_cp, pre_mn.c_str(),
                                 c.times, 1e-6 * f_n_z * M_z_Rd);
                }
            }
        } else {
            // rectangular hollow section
            const double a_w2 = 2 * h_w * p.t_w * (1 - rho_y);
            const double aw = A_red > 0 ? std::fmin(0.5, (A_red - a_w2) / A_red) : 0.5;
            f_n_y = std::fmin(1.0, std::fmax(0.0, (1 - n) / (1 - 0.5 * a)));
            f_n_z = std::fmin(1.0, std::fmax(0.0, (1 - n) / (1 - 0.5 * aw)));
            if (c.text) {
                OList_Printf(L, "%sf╬\\N,y╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1\n"_cp, Rec_Line_Prefix, c.times,
                             f_n_y, sign1(f_n_y));
                OList_Printf(L, "%sf╬\\N,z╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1"_cp, Rec_Line_Prefix, c.times, f_n_z,
                             sign1(f_n_z));
                OList_Printf(L, ",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf,  a = (A╬\\%s╬r-A╬\\w╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n"_cp,
                             n_index, n, area_name.c_str(), area_name.c_str(), aw);
                OList_Printf(L, "%s  A╬\\w╬r = 2%sh╬\\w╬r%st╬\\w╬r\n"_cp, Rec_Line_Prefix, c.times, c.times);
            }
        }
    }
    M_y_Rd *= f_n_y;
    M_z_Rd *= f_n_z;
    pre_m = pre_mn;
}

// Bending, about one axis or both: its utilisation.
double Plastic_Run::bending_check() {
    if (c.text) OList_Printf(L, "%s\xCE_Biegung\n", Rec_Line_Prefix);
    const double r_y = M_y_Rd > 0.001 ? std::fabs(M_y) / M_y_Rd : 1000;
    const double r_z = M_z_Rd > 0.001 ? std::fabs(M_z) / M_z_Rd : 1000;
    double u_m = 0, alpha = 1, beta = 1;
    const bool both = above(M_y, 100) && above(M_z, 100);
    if (L) OList_Printf(L, "%s%s", Rec_Line_Prefix, level >= 1 ? "Nachweis: " : "");
    if (!both) {
        u_m = above(M_y, 100) ? r_y : r_z;
        if (L)
            OList_Printf(L, above(M_y, 100) ? "|M\xCE\\y,Ed\xCEr|/M\xCE\\%sy,Rd\xCEr" : "|M\xCE\\z,Ed\xCEr|/M\xCE\\%sz,Rd\xCEr",
                         pre_m.c_str());
    } else if (fam == FAMILY_FLAT) {
        u_m = r_y + r_z;
        if (L)
            OList_Printf(L, "|M\xCE\\y,Ed\xCEr|/M\xCE\\%sy,Rd\xCEr + |M\xCE\\z,Ed\xCEr|/M\xCE\\%sz,Rd\xCEr",
                         pre_m.c_str(), pre_m.c_str());
    } else {
        if (fam == FAMILY_RHS) {
            alpha = beta = std::fmin(6.0, std::fmax(1.0, 1.66 / (1 - 1.13 * n * n)));
            if (1 - 1.13 * n * n <= 0) alpha = beta = 6.0;
        } else if (fam == FAMILY_I) {
            alpha = 2;
            beta = n < 0.2 ? 1 : std::fmax(1.0, 5 * n);
        } else {
            alpha = beta = 2;
        }
        const double t_y = std::pow(r_y, alpha), t_z = std::pow(r_z, beta);
        u_m = t_y + t_z;
        if (L) {
            OList_Printf(L, "(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r"_cp, pre_m.c_str(),
                         pre_m.c_str());
            if (level >= 1) OList_Printf(L, " = %.3lf + %.3lf", t_y, t_z);
        }
    }
    u_m = Rec_Snap_Utilisation(u_m);
    if (L) {
        OList_Printf(L, " = %.3lf  %s  1  %s\xCEr\n", u_m, sign1(u_m), Rec_Verdict_Utilisation(u_m));
        if (both && level >= 1 && fam != FAMILY_FLAT) {
            OList_Printf(L, "%s  mit ║ = %.2lf,  ╗ = %.2lf"_cp, Rec_Line_Prefix, alpha, beta);
            if (fam == FAMILY_I) OList_Printf(L, " = 5%sn ‗ 1"_cp, c.times);
            OList_Printf(L, "\n");
        }
    }
    U_R = std::fmax(U_R, u_m);
    return u_m;
}

} // namespace

int Stress_Plastic_Check(const Profile_Record *sec, double gamma_m0, int switch_a, int switch_b, int verify, double N,
                         double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B, double *U_out,
                         double *U_R_out, double *U_ct_out, FILE *list, int level) {
    if (U_out) *U_out = 0;
    if (U_R_out) *U_R_out = 0;
    if (U_ct_out) *U_ct_out = 0;
    if (!sec) return 2;
    Plastic_Run r{Check{list, level, list && level >= 1, Rec_Times_Sign, switch_b ? ",fi" : "0"},
                  list, level, gamma_m0, switch_a, switch_b, N, M_y, M_z, V_y, V_z, T_t, T_w, B};
    if (r.run(sec, verify, U_ct_out != nullptr) != 0) return 2;
    if (U_out) *U_out = r.U;
    if (U_R_out) *U_R_out = r.U_R;
    if (U_ct_out) *U_ct_out = r.U_ct;
    return 0;
}
