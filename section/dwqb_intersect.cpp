// The engine's message printer and the intersection of two wall faces, solved with MINPACK's
// hybrid method (hybrj) on the two line parameters.
#include "dwqb.h"

#include <cstdarg>
#include <cmath>
#include <cstdio>

#include <minpack.h>

namespace {
FILE *g_stream = nullptr;

// The point at which the residual fell below the threshold: MINPACK stops on the flag but
// leaves its last accepted iterate in x, which may be a step short of this point.
bool g_met = false;
double g_met_x[2];
} // namespace

DWQB_Intersect_State DWQB_Intersection;

void DWQB_Set_Message_Stream(void *file) { g_stream = static_cast<FILE *>(file); }

void DWQB_Message(const char *format, ...) {
    FILE *out = g_stream ? g_stream : stdout;
    va_list ap;
    va_start(ap, format);
    std::vfprintf(out, format, ap);
    va_end(ap);
    std::fflush(out);
}

void DWQB_Intersect_Residual(int *n, double *x, double *f, double *jac, int *ldjac, int *flag) {
    const DWQB_Intersect_State &s = DWQB_Intersection;
    if (*flag == 1) {
        double y1, z1, y2, z2;
        DWQB_Geometry_Point(x[0], s.v1, s.g1, &y1, &z1);
        DWQB_Geometry_Point(x[1], s.v2, s.g2, &y2, &z2);
        f[0] = y1 - y2;
        f[1] = z1 - z2;
        if (f[0] * f[0] + f[1] * f[1] <= s.threshold) {
            g_met = true;
            g_met_x[0] = x[0];
            g_met_x[1] = x[1];
            *flag = -1;
        }
    } else if (*flag == 2) {
        int ld = *ldjac;
        double ty, tz;
        DWQB_Geometry_Tangent(x[0], s.v1, s.g1, &ty, &tz);
        jac[0] = ty;
        jac[1] = tz;
        DWQB_Geometry_Tangent(x[1], s.v2, s.g2, &ty, &tz);
        jac[ld] = -ty;
        jac[ld + 1] = -tz;
    }
}

int DWQB_Intersect(double *u1, double *u2, double start_u1, double start_u2) {
    int n = 2, ld = 2, maxfev = 50, mode = 2, nprint = 0, info = 0, nfev = 0, njev = 0, lr = 3;
    double x[2] = {start_u1, start_u2};
    double fvec[2], fjac[4], diag[2] = {1.0, 1.0}, r[3], qtf[2], wa1[2], wa2[2], wa3[2], wa4[2];
    double factor = 100.0;
    double xtol = std::sqrt(DWQB_Intersection.threshold) * 0.001;
    g_met = false;
    hybrj_(DWQB_Intersect_Residual, &n, x, fvec, fjac, &ld, &xtol, &maxfev, diag, &mode, &factor, &nprint, &info,
           &nfev, &njev, r, &lr, qtf, wa1, wa2, wa3, wa4);
    if (info == -1 && g_met) {
        x[0] = g_met_x[0];
        x[1] = g_met_x[1];
    }
    if (u1) *u1 = x[0];
    if (u2) *u2 = x[1];
    return info == 1 || info == -1;
}
