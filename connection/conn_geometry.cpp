// Section-based geometry helpers of the connection model: flange half depths, inner lever arm,
// haunch height and angle, clear web depth. Pure functions; they change nothing they are given.
#include "conn_geometry.h"

#include "olist_para.h"

#include <cmath>

namespace {
const double kDeg = 0.017453292519943295;
const double kSqrt2 = 1.4142135623730951;
} // namespace

double ConnGeo_Half_Depth(double t, double e) { return (e < -0.1 ? t - e : t) / 2; }

double ConnGeo_Inner_Lever_Arm(const Profile_Record *s, double e_o, double e_u, double *top, double *bottom,
                               FILE *list, int level) {
    if (top) *top = 0;
    if (bottom) *bottom = 0;
    if (!s) return 0;
    const double m = ConnGeo_Half_Depth(s->t_o, e_o);
    const double n = ConnGeo_Half_Depth(s->t_u, e_u);
    const double z = s->h - m - n;
    if (list && level > 1) OList_Printf(list, "%sInnerer Hebelarm z = %.1lf mm\n", "", z);
    if (top) *top = s->z_s - m;
    if (bottom) *bottom = s->h - s->z_s - n;
    return z;
}

double ConnGeo_Haunch_Height(double L_v, double alpha_b, double alpha_v, char *text) {
    if (std::fabs(alpha_v - alpha_b) <= 0.1 || L_v <= 0.1) return 0;
    const double h_v = L_v * (std::tan(alpha_v * kDeg) - std::tan(alpha_b * kDeg));
    if (text)
        std::snprintf(text, 200,
                      "Voutenh\x94he im Anschluss h\xCE\\v\xCEr = L\xCE\\v\xCEr%s(tan(\xBA\xCE\\v\xCEr) - "
                      "tan(\xBA\xCE\\b\xCEr)) = %.1lf mm",
                      "\xCE/.\xCEr", h_v);
    return h_v;
}

double ConnGeo_Haunch_Angle(double L_v, double alpha_b, double h_v) {
    if (!(L_v > 0.1) || !(h_v > 0.1)) return 0;
    return std::atan(std::tan(alpha_b * kDeg) + h_v / L_v) * 57.29577951308232;
}

double ConnGeo_Clear_Web_Depth(const Profile_Record *s, double a_s, double t_s) {
    if (!s) return 0;
    const double t = t_s < 0.1 ? s->t_w : t_s;
    const double w = (a_s < 0.001 || a_s > t - 0.001) ? 0.0 : kSqrt2 * a_s;
    double r_o = 0, r_u = 0;
    Profile_Root_Sizes(s, &r_o, &r_u, nullptr, nullptr);
    return s->h - (std::fmax(w, r_o) + std::fmax(w, r_u) + s->t_o + s->t_u);
}
