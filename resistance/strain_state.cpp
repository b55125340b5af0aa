// Strain states of the general section model in polar and Cartesian form, their sum, and the
// program-wide integration mode word that admits the groups' initial strain planes.
#include <cmath>

#include "strain.h"

namespace {
int32_t g_mode = 0;

// Corrects by one turn at most, which is enough for atan2 results: -π/2 becomes 3π/2.
double angle_0_2pi(double a) {
    if (a < 0.0) a += 2.0 * M_PI;
    if (a >= 2.0 * M_PI) a -= 2.0 * M_PI;
    return a;
}
}  // namespace

int32_t XSolve_Get_Mode() { return g_mode; }
void XSolve_Set_Mode(int32_t mode) { g_mode = mode; }

// A plane counts only if the mode bit is set, its own option bit is set and it is not zero
// throughout. A null plane is inactive, which XSolve_Plane_Value relies on before reading it.
int XSolve_Plane_Is_Active(const XMasque_Strain_Plane *plane) {
    if (!(g_mode & XSOLVE_MODE_PLANES) || !plane || !(plane->option & 0x10000)) return 0;
    return plane->e0 != 0.0 || plane->ky != 0.0 || plane->kz != 0.0;
}

double XSolve_Plane_Value(const XMasque_Strain_Plane *plane, double y, double z) {
    if (!XSolve_Plane_Is_Active(plane)) return 0.0;
    return plane->e0 + plane->ky * y + plane->kz * z;
}

// Adds the curvatures as vectors, since polar angles do not add: curvature 1 at angle 0 plus 1 at
// π/2 gives √2 at π/4. Null states count as zero. The sum is built in r, so target may be a or b.
// The angle stays in atan2's range, not 0 to 2π.
int XSolve_Add_Strain_States(const XSolve_Strain_State *a, const XSolve_Strain_State *b, XSolve_Strain_State *target) {
    const XSolve_Strain_State zero = {0, 0, 0, 0};
    if (!a) a = &zero;
    if (!b) b = &zero;
    double g1 = a->curvature * std::cos(a->angle) + b->curvature * std::cos(b->angle);
    double g2 = a->curvature * std::sin(a->angle) + b->curvature * std::sin(b->angle);
    XSolve_Strain_State r;
    r.strain = a->strain + b->strain;
    r.x = a->x + b->x;
    double n2 = g1 * g1 + g2 * g2;
    r.curvature = std::sqrt(n2);
    r.angle = n2 > 0.0 ? std::atan2(g2, g1) : 0.0;
    if (target) *target = r;
    return 1;
}

// Reports a missing target as 0, where XSolve_Add_Strain_States would still return 1.
int XSolve_Add_Strain_States_Checked(const XSolve_Strain_State *a, const XSolve_Strain_State *b,
                                     XSolve_Strain_State *target) {
    if (!target) return 0;
    return XSolve_Add_Strain_States(a, b, target);
}

// Adds field by field, angles included, unlike the vector sum of XSolve_Add_Strain_States: angles
// 0.5 and 0.5 give 1.0. Null states are skipped.
int XSolve_Sum_Strain_States(const XSolve_Strain_State *a, const XSolve_Strain_State *b, XSolve_Strain_State *target) {
    if (!target) return 0;
    XSolve_Strain_State r = {0, 0, 0, 0};
    for (const XSolve_Strain_State *s : {a, b}) {
        if (!s) continue;
        r.angle += s->angle;
        r.strain += s->strain;
        r.curvature += s->curvature;
        r.x += s->x;
    }
    *target = r;
    return 1;
}

// Cartesian to polar, undone by XSolve_Plane_From_Strain. The angle lies in 0 to 2π, and a plane
// without curvature gets angle 0.
int XSolve_Strain_From_Plane(const double cart[4], XSolve_Strain_State *target) {
    if (!cart || !target) return 0;
    const double ky = cart[1], kz = cart[2];
    target->angle = (ky == 0.0 && kz == 0.0) ? 0.0 : angle_0_2pi(std::atan2(kz, ky));
    target->strain = cart[0];
    target->curvature = std::sqrt(ky * ky + kz * kz);
    target->x = cart[3];
    return 1;
}

int XSolve_Plane_From_Strain(const XSolve_Strain_State *state, double cart[4]) {
    if (!state || !cart) return 0;
    cart[0] = state->strain;
    cart[1] = state->curvature * std::cos(state->angle);
    cart[2] = state->curvature * std::sin(state->angle);
    cart[3] = state->x;
    return 1;
}

// Turns the plane into the opposite state scaled by s: with s = 1, e0 = 0.5 and ky = 1 the strain
// is -0.5 and the angle π. Testing k first gives angle 0 for a vanishing curvature.
int XSolve_Strain_From_Initial_Plane(const XMasque_Strain_Plane *plane, double s, XSolve_Strain_State *target) {
    if (!plane || !target) return 0;
    const double gy = -s * plane->ky, gz = -s * plane->kz;
    const double k = std::fabs(s) * std::sqrt(plane->ky * plane->ky + plane->kz * plane->kz);
    target->angle = k != 0.0 ? angle_0_2pi(std::atan2(gz, gy)) : 0.0;
    target->strain = -s * plane->e0;
    target->curvature = k;
    target->x = 0.0;
    return 1;
}

// The angle gives the direction in which strain grows: strain 1, curvature 2 and angle 0 give 7 at
// y = 3.
int XSolve_Point_Strain(const void *, const XSolve_Strain_State *state, double y, double z, double *target) {
    if (!state || !target) return 0;
    *target = state->strain + state->curvature * (y * std::cos(state->angle) + z * std::sin(state->angle));
    return 1;
}
