// Web buckling by reduced stresses: thickening of the web by its plates, the stresses at the flange
// centre lines and at the ends of the straight web, and the plate check of the panel.
#include "nchw_buckling_reduced.h"

#include "buckle_panels.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "profile_record.h"
#include "rec_version.h"

#include <cmath>

namespace {

// Finds the utilisation of a web panel from elastic stresses, or shows that no buckling check is
// needed. The main function thickens the web directly in the caller's record, so that every stress
// after that belongs to the rebuilt section. It then screens the flange centre lines and shear,
// and only if that finds compression or shear does it evaluate the ends of the straight web and
// call the plate check. The thickening and screening steps can also be called on their own and
// print their own lines. A copy taken at entry undoes the thickening at the end.
constexpr double kTol = 0.001;

// The stress at depth y below the top edge (compression positive).
double stress(const Profile_Record &p, double N, double M, double y) {
    // The bending part changes sign at depth z_s: a positive M adds compression below it and
    // tension above it.
    return N / p.A + M / p.I_y * (y - p.z_s);
}

}  // namespace

void Nchw_Buckling_Thicken_Web(Profile_Record *section, int n_s, double t_s, FILE *detail) {
    if (n_s <= 0) return;
    Profile_Record &p = *section;
    if (t_s < kTol) t_s = p.t_w;
    // The product is formed in double before halving, so an odd plate count loses nothing: t_w =
    // 10, n_s = 1 and t_s = 8 give 14 mm. A t_s taken from the web must be read before this line
    // changes t_w.
    p.t_w += n_s * t_s / 2;
    // The area, inertia and shear area used for the stresses depend on t_w, so the section is
    // rebuilt before anyone reads them.
    Profile_Build(&p, nullptr, 0, "");
    if (!detail) return;
    OList_Printf(detail, "%sAnordnung von %d Stegblech(en): Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf mm "_cp,
                 Rec_Line_Prefix, n_s, p.t_w);
    OList_Printf(detail, "(analog Gk 2: út╬\\w╬r = n╬\\s╬r%st╬\\s╬r/2)\n"_cp, Rec_Times_Sign);
}

// Divides by A, I_y and A_vz without testing them; the caller has to rule out zero values first.
bool Nchw_Buckling_No_Risk(const Profile_Record *section, double N, double M, double V, FILE *list, int level) {
    const Profile_Record &p = *section;
    const double s_o = stress(p, N, M, p.t_o / 2);
    const double s_u = stress(p, N, M, p.h - p.t_u / 2);
    const double tau = std::fabs(V) / p.A_vz;
    // The normal stresses are compared with their sign, so -200 N/mm² (tension) passes, while the
    // shear enters by its amount.
    if (s_o >= kTol || tau >= kTol || s_u >= kTol) return false;
    if (list) {
        OList_Printf(list, "%sSpannungen ╠╬\\o╬r = %.1lf N/mm²,  ╠╬\\u╬r = %.1lf N/mm²,  Í = %.1lf N/mm²  ê  "_cp,
                     Rec_Line_Prefix, s_o, s_u, tau);
        OList_Printf(list, "keine Beulgefahr %s\n", Rec_Verdict_Purple_Marks());
        if (level > 0) OList_Add_Space_Before(0.3);
    }
    return true;
}

int Nchw_Buckling_Reduced_Stress(Profile_Record *section, int n_s, int K, double t_s, double a, double N, double M,
                                 double V, double gamma_M0, double gamma_M1, int S, double *u, FILE *list,
                                 int level) {
    if (!section || !u) return 0;
    // The web thickness is changed for the check only: the record is given back as it came.
    const Profile_Record kept = *section;
    Profile_Record &p = *section;
    // Distance from the flange to the straight web: the root radius of a rolled section, or the
    // leg of a fillet weld with throat a, e.g. a = 5 gives 7.07 mm.
    const double c_o = p.rolled ? p.r_top : std::sqrt(2.0) * p.a_top;
    const double c_u = p.rolled ? p.r_bottom : std::sqrt(2.0) * p.a_bottom;
    const double h_w = p.h - (p.t_o + p.t_u);
    *u = 0;
    FILE *detail = list && level > 1 ? list : nullptr;
    if (detail) OList_Printf(detail, "%s\xCEHMethode der reduzierten Spannungen\n", Rec_Line_Prefix);

    Nchw_Buckling_Thicken_Web(&p, n_s, t_s, detail);

    const bool section_ok = p.A > kTol && std::fabs(p.I_y) > kTol && p.A_vz > kTol;
    if (section_ok) {
        double tau = std::fabs(V) / p.A_vz;
        if (!Nchw_Buckling_No_Risk(&p, N, M, V, list, level)) {
            if (detail)
                OList_Printf(detail, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n"_cp, Rec_Line_Prefix);
            Plate_Record panel;
            Plate_Clear(&panel);
            panel.mat = p.mat;
            panel.t = p.t_w;
            panel.b = p.d_w;
            panel.l = a;
            double s_1 = stress(p, N, M, p.t_o + c_o);
            double s_2 = stress(p, N, M, p.h - c_u - p.t_u);
            // The web ends lie inside the flange centre lines, so a slight compression found there
            // may already be tension here; the panel is therefore screened again.
            if (s_1 > kTol || tau > kTol || s_2 > kTol) {
                if (K == 0) s_1 = s_2 = 0;
                if (S == 0) tau = 0;
                // The flag marks a panel shorter than its depth; testing d_w > 0 first keeps the
                // ratio from dividing by zero.
                const double U = Buckle_Reduced_Stress_Check(&panel, h_w, 1, s_1, s_2, tau, gamma_M1,
                                                             p.d_w > 0 && a / p.d_w < 0.999, gamma_M0, list, level);
                if (U > *u) *u = U;
            }
        }
    }
    *section = kept;
    return 0;
}
