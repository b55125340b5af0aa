// The stress check of a member section by its cross-section class: the c/t ratios of its plates
// from the section line model under the forces, the class and material factor, and the c/t
// verification against the class that the method permits.
#include "stress_checks.h"

#include "olist_boltforce.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_descriptor.h"
#include "rec_version.h"
#include "section_build.h"
#include "xs_plate_limits.h"

#include <cmath>

namespace {

double clear_below(double v, double limit) { return std::fabs(v) < limit ? 0.0 : v; }

// The verdict of a class condition, c/t against the limit of the class the method needs: red above
// 1, but no utilisation, so that no failure log takes the ratio for one.
const char *condition_verdict(double u_ct) { return u_ct <= 1.0 ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok(); }

void ct_line(FILE *list, const char *side, double u) {
    OList_Printf(list, "\xCEt%sAusnutzung U\xCE\\c/t\xCEr = %.3lf", side, u);
    OList_Printf(list, "  %s  1  %s\xCEr\n", OList_Compare_Sign(static_cast<float>(u), 1.0f), condition_verdict(u));
}

} // namespace

int Stress_Class_Of_Ratios(double r1, double r2, double r3) {
    const bool r1_valid = r1 > 0 && r1 < 1.001;
    const double r1v = r1_valid ? r1 : 0;
    if (r1v < r2 && r2 < 1.001) return r2 < r3 && r3 < 1.001 ? 3 : 2;
    if (r1v < r3 && r3 < 1.001) return 3;
    return r1_valid ? 1 : 3;
}

int Stress_Class_Check(const Profile_Record *p, double gamma_m0, int switch_a, int switch_b, double fire_factor,
                       int method, double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w,
                       double B, double *U_ct, FILE *list, int level) {
    (void)gamma_m0;
    if (U_ct) *U_ct = 0;
    if (!p) return 1;
    N = clear_below(N, 0.01), V_y = clear_below(V_y, 0.01), V_z = clear_below(V_z, 0.01);
    M_y = clear_below(M_y, 0.0001), M_z = clear_below(M_z, 0.0001);
    T_t = clear_below(T_t, 0.0001), T_w = clear_below(T_w, 0.0001);
    B = clear_below(B, 0.000001);
    bool any = false;
    for (double v : {N, M_y, M_z, V_y, V_z, T_t, T_w, B})
        if (std::fabs(v) >= 0.001) any = true;
    if (!any) {
        if (list && level >= 1)
            OList_Printf(list, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp, Rec_Line_Prefix,
                         Rec_Verdict_Purple_Marks());
        return 0;
    }
    if (fire_factor < 0.001) fire_factor = 0.85;
    const double factor = switch_b ? fire_factor : 1.0;

    // the stresses of the section go into its line model, which the ratios read
    Profile_Section_Stresses(p, N, M_y, M_z, V_y, V_z, T_t, T_w, B, nullptr, nullptr, nullptr, nullptr);
    XsCheck_Line_Ratio_Input in{};
    in.code = 1;
    in.mode = (switch_a ? 0 : 1) | (switch_b ? 4 : 0);
    in.f_y = p->mat.fy;
    in.E = p->mat.E;
    in.f_yd = p->mat.fy;
    in.model = &Section_Line_Model_Data;
    XsCheck_Line_Ratio_Result out{};
    const int k = XsCheck_Line_Ratios(&in, &out);
    if (k == 0) return 1;
    double r[9];
    for (int i = 0; i < 3; ++i) r[i] = out.outstand[i], r[3 + i] = out.internal[i], r[6 + i] = out.overall[i];
    const double one = r[k], two = r[3 + k];

    const double u = method > 0 ? r[7] : r[8];
    if (u <= 0.001) return 0;
    if (U_ct) *U_ct = u;
    if (!list) return 0;
    const char *verdict = condition_verdict(u);
    const char *sign = OList_Compare_Sign(static_cast<float>(u), 1.0f);
    if (level <= 0) {
        OList_Printf(list, "%sU\xCE\\c/t\xCEr = %.3lf  %s  1  %s\xCEr\n", Rec_Line_Prefix, u, sign, verdict);
        return 0;
    }
    const double pos = 10.0;
    OList_Set_Tabs(2, nullptr, &pos, 1);
    const bool circular = p->type == PROFILE_TUBE;
    if (level == 1) {
        OList_Printf(list, "%sc/t-Nachweis: ", Rec_Line_Prefix);
    } else {
        const int cls = Stress_Class_Of_Ratios(r[6], r[7], r[8]);
        OList_Printf(list, "%sQuerschnitt in Klasse %d,  Materialbeiwert ", Rec_Line_Prefix, cls);
        const double eps = OList_Write_Epsilon(p->mat.fy, switch_b ? p->mat.E : 0, list);
        if (switch_b && std::fabs(factor - 1) > 0.01)
            OList_Printf(list, ",  Brandfall: %.2lf%s¥ = %.3lf"_cp, factor, Rec_Times_Sign, factor * eps);
        OList_Printf(list, "\n");
        OList_Printf(list, "%sc/t-Nachweis: ", Rec_Line_Prefix);
        if (one > 0.001) ct_line(list, circular ? "" : "einseitig gestützt: "_cp, one);
        if (two > 0.001) ct_line(list, circular ? "" : "beidseitig gestützt: "_cp, two);
    }
    OList_Printf(list, "\xCEt");
    if (one > 0.001 && two > 0.001 && level > 1 && !circular) OList_Printf(list, "gesamt: ");
    OList_Printf(list, "Ausnutzung U\xCE\\c/t\xCEr = %.3lf  %s  1  %s\xCEr", u, sign, verdict);
    if (level != 1) OList_Printf(list, "  (bzgl. Querschnittsklasse %d)", method > 0 ? 2 : 3);
    OList_Printf(list, "\n");
    OList_Clear_Tabs();
    return 0;
}
