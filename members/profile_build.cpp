// Completion of a member section for the checks that need its dimensions: the shape rules of the
// types, derived widths and depths, area, centroid and second moments of the shapes known here,
// and the report of a description that cannot be used.
#include "profile_record.h"

#include "olist_para.h"
#include "rec_version.h"
#include "vexowin_msg.h"

#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;

int report(FILE *list, int box, const char *label) {
    if (list)
        OList_Printf(list, "%s%sFehler bei der Querschnittsbeschreibung %s\n", "", label ? label : "",
                     Rec_Verdict_Red_Marks());
    if (box && !Rec_Quiet_Mode) PrintMessage("%sFehler bei der Querschnittsbeschreibung", label ? label : "");
    return 1;
}

// I family: plates and the fillets of the roots (rolled) as rectangles and corner spandrels.
void i_values(Profile_Record *p) {
    double rt = 0, rb = 0;
    Profile_Root_Sizes(p, &rt, &rb, nullptr, nullptr);
    const double hw = p->h - p->t_o - p->t_u;
    p->d_w = hw - rt - rb;
    p->cf_top = (p->b_o - p->t_w) / 2 - rt;
    p->cf_bottom = (p->b_u - p->t_w) / 2 - rb;
    struct Part {
        double area, z, i_own;
    };
    const double fillet = p->rolled ? (1 - kPi / 4) : 0.5;  // area of one root per square of its size
    const double ft = rt, fb = rb;
    const Part parts[5] = {
        {p->b_o * p->t_o, p->t_o / 2, p->b_o * p->t_o * p->t_o * p->t_o / 12},
        {p->b_u * p->t_u, p->h - p->t_u / 2, p->b_u * p->t_u * p->t_u * p->t_u / 12},
        {p->t_w * hw, p->t_o + hw / 2, p->t_w * hw * hw * hw / 12},
        {2 * fillet * ft * ft, p->t_o + ft / 3, 0},
        {2 * fillet * fb * fb, p->h - p->t_u - fb / 3, 0}};
    double a = 0, s = 0;
    for (const Part &q : parts) {
        a += q.area;
        s += q.area * q.z;
    }
    p->A = a;
    p->z_s = a > 0 ? s / a : 0;
    double iy = 0;
    for (const Part &q : parts) iy += q.i_own + q.area * (q.z - p->z_s) * (q.z - p->z_s);
    p->I_y = iy;
    p->I_z = (p->t_o * p->b_o * p->b_o * p->b_o + p->t_u * p->b_u * p->b_u * p->b_u + hw * p->t_w * p->t_w * p->t_w) / 12;
    p->A_vz = p->t_w * hw;
    p->A_vy = p->b_o * p->t_o + p->b_u * p->t_u;
    p->U = 2 * (p->b_o + p->b_u) + 2 * p->h - 2 * p->t_w;
    p->y_s = -std::fmax(p->b_o, p->b_u) / 2;
}
} // namespace

int Profile_Build(Profile_Record *p, FILE *list, int box, const char *label) {
    if (!p) return 1;
    if (p->origin == PROFILE_ORIGIN_IMPORTED) return 0;
    if (p->type <= 0 || p->type > 17) return report(list, box, label);
    // Bottom radii follow the top ones; radii the shape does not have are cleared.
    p->r_bottom = p->r_top;
    p->r2_bottom = p->r2_top;
    const bool i_family = Profile_Type_Matches(4, p->type) != 0;
    if (!(p->h > 0.001) || !std::isfinite(p->h)) return report(list, box, label);
    if (i_family) {
        p->r2_top = p->r2_bottom = 0;
        if (!(p->t_w > 0.001) || !(p->b_o > 0.001) || !(p->t_o > 0.001) || !(p->b_u > 0.001) ||
            !(p->t_u > 0.001) || !(p->h > p->t_o + p->t_u + 0.001) || !(p->t_w < std::fmin(p->b_o, p->b_u)))
            return report(list, box, label);
        i_values(p);
    } else if (p->type == 1) {
        if (!(p->t_w > 0.001)) return report(list, box, label);
        p->r_top = p->r_bottom = p->r2_top = p->r2_bottom = 0;
        p->rolled = 1;
        p->d_w = p->h;
        p->A = p->h * p->t_w;
        p->z_s = p->h / 2;
        p->I_y = p->t_w * p->h * p->h * p->h / 12;
        p->I_z = p->h * p->t_w * p->t_w * p->t_w / 12;
        p->A_vz = p->A;
        p->A_vy = p->A;
    } else {
        p->d_w = p->h;
        p->z_s = p->h / 2;
    }
    p->symmetric = (std::fabs(p->b_o - p->b_u) <= 0.01 && std::fabs(p->t_o - p->t_u) <= 0.01 &&
                    std::fabs(p->a_top - p->a_bottom) <= 0.01 && std::fabs(p->r_top - p->r_bottom) <= 0.01);
    // The strengths in use follow the largest plate; a material finding is the material's own
    // report, and a section without usable strengths is not usable either.
    return Mat_Check_Plausibility(&p->mat, Profile_Max_Thickness(p), list, box, label) ? 1 : 0;
}
