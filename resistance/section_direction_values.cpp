// Plastic direction values of the engine's section: for the y and z axes and both principal axes
// the limit strain state of the general model under a unit moment, solved once without and once
// with the third integration factor; the model and the integration settings are left unchanged.
#include "section_direction_values.h"

#include "strain.h"
#include "strain_solve.h"

#include <cmath>
#include <cstring>

namespace {
DWQB_State &S = DWQB_State_Data;

bool part_mode() { return (S.table.options & DWQB_OPT_PART_MODE) || S.general_model_switch; }

void clear_block(DWQB_Direction_Block *b) {
    if (!b) return;
    std::memset(b, 0, sizeof *b);
    b->v[3] = -1.0;
}

// Puts the reference setting, the integration factors and the mode word back.
void restore(XMasque_Model *m, const XMasque_Reference_Setting *setting, const double *factors, int32_t mode) {
    XSolve_Set_Mode(mode);
    XMasque_Set_Reference(m, setting);
    XSolve_Set_Factors(factors);
}
}  // namespace

void DWQB_Direction_Limit_State(XMasque_Model *m, DWQB_Direction_Block *b, const XMasque_Reference_Setting *setting,
                                double f, double y, double z, double phi, const double *factors, int flag) {
    if (!m || !b) return;
    b->v[0] = y, b->v[1] = z, b->v[2] = phi;
    XMasque_Reference_Setting plain = setting ? *setting : XMasque_Reference_Setting{0, 0};
    plain.option &= ~0x2000;
    XMasque_Set_Reference(m, &plain);

    const double with_third[4] = {1, 1, 1, 0}, without_third[4] = {1, 1, 0, 0};
    XSolve_Set_Factors(flag == 1 ? with_third : without_third);
    XSolve_Limit_State st = {};
    int flags = 0;
    if (flag == 0) {
        st.state = {M_PI / 2, 0, 0.01, 0};
        flags = XSOLVE_FROM_RECORD;
    }
    const int32_t mode = XSolve_Get_Mode();
    XSolve_Set_Mode(mode & ~XSOLVE_MODE_PLANES);

    const double forces[4] = {0, f, 0, 0};
    const XSolve_Settings settings = {1e-6, 100};
    if (!XSolve_Find_Strain_State(m, forces, 1.0, &settings, &st, flags)) {
        restore(m, setting, factors, mode);
        return;
    }

    double axis[3];
    XSolve_Neutral_Axis(m, &st.state, axis);
    const double alpha = axis[0], y0 = axis[1], z0 = axis[2];
    b->v[3] = st.load_factor * 1e6;
    b->v[6] = alpha;
    b->v[9] = st.state.curvature;
    b->v[10] = st.state.x;

    // the foot point of the axis (m, in the turned frame) back in the section (cm), then moved
    // along the axis onto the vertical through y or the horizontal through z
    const double c = std::cos(phi), s = std::sin(phi);
    double py = y + 100 * (y0 * c - z0 * s), pz = z + 100 * (y0 * s + z0 * c);
    const double psi = phi + alpha, cp = std::cos(psi), sp = std::sin(psi);
    if (std::fabs(sp) < std::fabs(cp)) {
        const double t = (y - py) / cp;
        py = y, pz += t * sp;
    } else {
        const double t = (z - pz) / sp;
        py += t * cp, pz = z;
    }
    b->v[4] = py, b->v[5] = pz;

    XMasque_Reference_Setting with_planes = plain;
    with_planes.option |= 0x2000;
    XMasque_Set_Reference(m, &with_planes);
    const double all[4] = {1, 1, 1, 1};
    XSolve_Set_Factors(all);
    XSolve_Set_Mode(mode | XSOLVE_MODE_PLANES);
    double R[4];
    XSolve_Resultants(m, &st.state, 1.0, R);
    if (f != 0) {
        b->v[7] = R[2] * 1e6 / f;
        b->v[8] = R[3] * 1e8 / f;
    }
    restore(m, setting, factors, mode);
}

void DWQB_Direction_Values_Pair(XMasque_Model *m, DWQB_Direction_Block *off, DWQB_Direction_Block *on, double f,
                                double y, double z, double phi) {
    clear_block(off);
    clear_block(on);
    if (!m) return;
    double frame[3];
    std::memcpy(frame, m->frame, sizeof frame);
    XMasque_Set_Strain_Plane_Polar(m, y * 0.01, z * 0.01, phi, 0);
    XMasque_Reference_Setting setting{0, 0};
    XMasque_Get_Reference(m, &setting);
    double saved[4];
    const double *factors = XSolve_Get_Factors(saved);
    DWQB_Direction_Limit_State(m, off, &setting, f, y, z, phi, factors, 0);
    DWQB_Direction_Limit_State(m, on, &setting, f, y, z, phi, factors, 1);
    XMasque_Set_Strain_Plane(m, frame, 0);
}

int DWQB_Get_Direction_Values(DWQB_Direction_Values *out) {
    if (!out) return 0;
    for (DWQB_Direction_Block &b : out->block) clear_block(&b);
    if (!part_mode()) return 0;
    DWQB_Model_Slot &slot = DWQB_Model_Slots[0];
    if (DWQB_Model_Slot_Stale(slot) || slot.failed) return 0;
    if (!slot.model && (!DWQB_Build_General_Model(nullptr) || !slot.model || slot.failed)) return 0;

    // the law's stress at its limit strain: the break stress plus the second slope up to the limit
    const double *L = DWQB_Default_Law.v;
    const double f = (L[4] - L[3]) * L[7] + L[1];
    const double *e = S.elastic ? S.elastic->v : nullptr;
    const double yc = e ? e[1] : 0, zc = e ? e[2] : 0, alpha = e ? e[11] : 0;
    const double dirs[4] = {0, M_PI / 2, alpha, alpha + M_PI / 2};
    for (int i = 0; i < 4; ++i)
        DWQB_Direction_Values_Pair(slot.model, &out->block[i], &out->block[i + 4], f, yc, zc, dirs[i]);
    return 1;
}
