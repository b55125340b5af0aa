// The triangular rib of the beam flange in compression: weld limit of its two welds, the plate
// capacities at the column and beam legs (von Mises of the two force components), the rib check
// on a section made of rib plates, and the extra resistance limited to 20 %.
#include "joint_triangular_rib.h"

#include "mat_record.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "profile_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "rib_check.h"
#include "safety.h"
#include "weld_check.h"
#include "weld_connection.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

Joint_Rib_Check_Fn g_rib_check = Rib_Check;

// The ineffective rib: its line (with a list) at the level of the rib's heading and no extra
// resistance.
double ineffective(FILE *list) {
    if (list)
        OList_Printf(list, "%sTragfähigkeit überschritten  ê  Dreieckrippe unwirksam %s\n"_cp, Rec_Line_Prefix,
                     Rec_Verdict_Purple_Marks());
    return 0.0;
}

// S_w = 2 F_w,Rd l_w in N from the simplified weld resistance per length; -1 when the weld check
// could not give one.
double weld_limit(const Plate_Record *rib, double a_w, double l_w, double gamma_M2, FILE *list, int level) {
    auto wc = std::make_unique<Weld_Connection_Record>();
    WeldChk_Init_Connection(wc.get());
    wc->weld.a = a_w;
    wc->weld.l_w = l_w;
    Plate_Copy(rib, &wc->plate1);
    Plate_Copy(rib, &wc->plate2);
    Safety_Factor_Set sf;
    Safety_Clear(&sf);
    sf.gamma[2] = gamma_M2;
    wc->safety = &sf;
    FILE *detail = level >= 2 ? list : nullptr;
    if (WeldChk_Resistance_Simplified(wc.get(), detail, level) != 0) return -1.0;
    const double S_w = 0.002 * wc->F_w_Rd * l_w;
    if (list && level >= 2) {
        OList_Printf(list, "%sZulässige Schnittgröße aus den Schweißnähten S╬\\w╬r"_cp, Rec_Line_Prefix);
        OList_Printf(list, " = 2%sF╬\\w,Rd╬r%sl╬\\w╬r"_cp, Rec_Times_Sign, Rec_Times_Sign);
        OList_Printf(list, " = %.2lf kN", S_w * 0.001);
        OList_Printf(list, ",  l╬\\w╬r = min(b╬\\R╬r,l╬\\R╬r)-c╬\\R╬r = %.1lf mm"_cp, l_w);
        OList_Printf(list, "\n");
    }
    return S_w;
}

// The checks under the rib's heading, one step in from level 2: the weld limit, the forces at the
// two legs and the rib check. Gives the force F the rib carries, or 0 when it is ineffective.
double rib_force(const Plate_Record *rib, double c_R, double a_w, double gamma_M0, double gamma_M2, FILE *list,
                 int level) {
    const OList_Indent in(list, level >= 2);
    const double b_R = rib->b, l_R = rib->l, t_R = rib->t;
    const double l_w = std::min(b_R, l_R) - c_R;

    // the welds limit what the rib carries; welds without resistance leave it nothing
    const double S_w = weld_limit(rib, a_w, l_w, gamma_M2, list, level);
    if (S_w < 0.001) return 0.0;

    const double B = b_R - c_R, L = l_R - c_R;
    const double e_1 = c_R + L / 2, e_2 = c_R + 2 * B / 3;
    const double f_yd = Mat_Design_Value(rib->mat.fy, gamma_M0);
    const double F_1 = L * t_R * f_yd / std::sqrt(1 + 3 * (e_1 / e_2) * (e_1 / e_2));
    const double H_1 = F_1 * e_1 / e_2;
    const double S_1 = std::sqrt(F_1 * F_1 + H_1 * H_1);
    const double H_2 = B * t_R * f_yd / std::sqrt(1 + 3 * (e_2 / e_1) * (e_2 / e_1));
    const double F_2 = H_2 * e_2 / e_1;
    const double S_2 = std::sqrt(F_2 * F_2 + H_2 * H_2);
    if (list && level >= 2) {
        OList_Printf(list,
                     "%sZulässige Schnittgrößen an der Stütze F╬\\1╬r = %.2lf kN,  H╬\\1╬r = %.2lf kN  ê  S╬\\1╬r = %.2lf kN\n"_cp,
                     Rec_Line_Prefix, F_1 * 0.001, H_1 * 0.001, S_1 * 0.001);
        OList_Printf(list,
                     "%sZulässige Schnittgrößen am Träger F╬\\2╬r = %.2lf kN,  H╬\\2╬r = %.2lf kN  ê  S╬\\2╬r = %.2lf kN\n"_cp,
                     Rec_Line_Prefix, F_2 * 0.001, H_2 * 0.001, S_2 * 0.001);
    }

    // Ties go to the beam's leg.
    const bool beam = S_2 * S_2 <= S_1 * S_1;
    double F = beam ? F_2 : F_1, H = beam ? H_2 : H_1, S = beam ? S_2 : S_1;
    bool weld_governs = false;
    if (S >= S_w) {
        F *= S_w / S;
        H *= S_w / S;
        S = S_w;
        weld_governs = true;
        Rec_Weld_Governs_Flag = 1;
    }
    if (list && level >= 2)
        OList_Printf(list, "%sMaximal zulässige Schnittgrößen F = %.2lf kN,  H = %.2lf kN,  S = %.2lf kN %s\n"_cp,
                     Rec_Line_Prefix, F * 0.001, H * 0.001, S * 0.001, weld_governs ? Rec_Verdict_Purple_Marks() : "");
    if (F < 0.001 || H < 0.001) return 0.0;
    if (list && level >= 2) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "Nachweise für F = %.2lf kN:\n"_cp, F * 0.001);
    }

    // The rib check on a section of rib plates.
    auto section = std::make_unique<Profile_Record>();
    Profile_Preset_HE280A(section.get());
    section->t_w = section->t_o = section->t_u = t_R;
    section->h = 1.5 * (b_R + 2 * t_R);
    Mat_Copy(&rib->mat, &section->mat);
    Profile_Build(section.get(), nullptr, 0, "");
    Plate_Record plate;
    Plate_Copy(rib, &plate);
    double U = 0.0;
    const int failed = g_rib_check(section.get(), RIB_COLUMN_BEAM, 1, 0, F, 1, &plate, c_R, a_w, a_w, 0.0, 0.0,
                                   gamma_M0, gamma_M2, &U, nullptr, level >= 2 ? list : nullptr, level);
    if (failed != 0 || U > 1.001) return 0.0;
    return F;
}

}  // namespace

Joint_Rib_Check_Fn Joint_Set_Rib_Check(Joint_Rib_Check_Fn fn) {
    const Joint_Rib_Check_Fn before = g_rib_check;
    g_rib_check = fn ? fn : Rib_Check;
    return before;
}

double Joint_Triangular_Rib(const Plate_Record *rib, double *dV_Rd, FILE *list, double c_R, double a_w,
                            double gamma_M0, double gamma_M2, double F_c_f_Rd, int level) {
    (void)dV_Rd;  // part of the interface; nothing is written to it
    const double l_w = std::min(rib->b, rib->l) - c_R;
    if (l_w < 0.001) return 0.0;

    if (list && level >= 1) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level == 1) {
            OList_Printf(list, "%s", "╬_"_cp);
            OList_Printf(list, "%s", "Dreieckrippe");
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, "%s", "╬H"_cp);
            OList_Printf(list, "%s", "Dreieckrippe");
            OList_Printf(list, "\n");
        }
    }
    // A rib without welds is not joined to column or beam: it carries nothing, however thick.
    if (a_w <= 0.001) {
        if (list) {
            const OList_Indent in(list, level >= 2);
            OList_Printf(
                list, "%sohne Schweißnähte (a╬\\R╬r = 0)  ê  Dreieckrippe unwirksam, keine Zusatztragfähigkeit %s\n"_cp,
                Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
        }
        return 0.0;
    }
    const double F = rib_force(rib, c_R, a_w, gamma_M0, gamma_M2, list, level);
    if (F <= 0.0) return ineffective(list);

    const double dF = std::min(F, 0.2 * F_c_f_Rd);
    if (!list) return dF;
    if (level >= 2) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "%s", "╬H"_cp);
        OList_Printf(list, "%s", "Zusatztragfähigkeit durch eine Dreieckrippe "_cp);
        OList_Printf(list, "\n");
    }
    // The extra resistance stands one step in under its heading from level 2.
    const OList_Indent in(list, level >= 2);
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (level == 1) OList_Printf(list, "%s", "Zusatztragfähigkeit durch eine Dreieckrippe "_cp);
    if (level >= 1 && F > 0.2 * F_c_f_Rd + 0.001)
        OList_Printf(list, "úF╬\\c,f,Rd╬r = %.2lf kN > 20%%%sF╬\\c,f,Rd╬r  ê  "_cp, F * 0.001, Rec_Times_Sign);
    OList_Printf(list, "úF╬\\c,f,Rd╬r = %.2lf kN"_cp, dF * 0.001);
    OList_Printf(list, "\n");
    return dF;
}
