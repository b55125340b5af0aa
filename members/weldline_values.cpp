// Section values of the line cross-section about its own centroid, the design forces moved to
// that centroid and distributed onto the lines, and the normal and shear stresses in the end
// points of every line with compression contact, torsion and the extreme values.
#include "weldline_steps.h"

#include "plat_cp850.h"

#include <cmath>

namespace weldline {

namespace {

// The four formats are handed back through Distribute instead of being printed here. Each takes
// two strings, one before and one after the sentence, so a changed text must keep both
// placeholders in that order.
const char *const kNoNormal = "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n"_cp;
const char *const kNoShear = "%sQuerkräfte können nicht aufgenommen werden, %s\n"_cp;
const char *const kNoVy = "%sQuerkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, %s\n"_cp;
const char *const kNoVz = "%sQuerkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, %s\n"_cp;

// A NaN never passes.
bool within(double value, double target) { return std::fabs(value - target) <= 0.001; }

bool round_type(const Work &w) { return Is_Round(w.r->section.type); }

// The lines in the order of their weld numbers, then any line without a number: every line takes
// its share, or the distributed forces could not balance the design forces.
int ordered(const Work &w, int out[WELDLINE_SLOTS]) {
    // out has room for one entry per slot. The append below stays within it as long as the
    // numbered slots come back without duplicates.
    int n = Slots_By_Number(w, out);
    for (int s = 0; s < WELDLINE_SLOTS; ++s) {
        if (!w.line[s].present) continue;
        bool listed = false;
        for (int i = 0; i < n && !listed; ++i) listed = out[i] == s;
        if (!listed) out[n++] = s;
    }
    return n;
}

// Splits the design forces over the lines in N and Nmm, then adds the parts up again as proof.
// Shear mode 0 leaves the line shears at zero, mode 1 shares shear by the lines' own inertia, mode
// 2 by the stiffness of the whole group. With nothing to split it returns null and leaves
// w.distributed untouched.
const char *distribute_lines(Work &w) {
    const Forces &f = w.f;
    const bool moments = std::fabs(f.M_y) > 0.001 || std::fabs(f.M_z) > 0.001;
    const bool normal = std::fabs(f.N) > 0.001 || moments;
    const bool shear = w.r->shear_mode != 0 && (std::fabs(f.V_y) > 0.001 || std::fabs(f.V_z) > 0.001);
    if (!normal && !shear) return nullptr;
    // Determinant of the bending equations with both axes coupled, and divisor of every bending
    // term below. It vanishes when the group resists bending about one axis only, so it is tested
    // relative to I_wy * I_wz, which keeps the test independent of the section size.
    const double delta = w.I_wy * w.I_wz - w.I_wyz * w.I_wyz;
    // Bending, or shear by the stiffness of the whole group, needs a group that resists bending.
    const bool stiff = std::isfinite(delta) && delta > 1e-9 * std::fabs(w.I_wy * w.I_wz) && delta > 0.0;
    if (moments && !stiff) return kNoNormal;
    if (w.r->shear_mode == 2 && shear && !stiff) return kNoShear;
    w.distributed = 1;
    // The factor c switches the A * distance² terms. In mode 1 it is 0, so J_yz and Iyz are zero
    // as well and a line's share depends on its own inertia alone, wherever it lies.
    const double c = w.r->shear_mode == 1 ? 0.0 : 1.0;
    const double sigma_N = w.A > 0.001 ? f.N * 1000.0 / w.A : 0.0;
    int slots[WELDLINE_SLOTS];
    const int n = ordered(w, slots);
    double J_y = 0, J_z = 0, J_yz = 0;
    for (int i = 0; i < n; ++i) {
        Line &ln = w.line[slots[i]];
        const double z = ln.zc - w.z_w, y = ln.yc - w.y_w;
        J_y += ln.own_y + c * ln.A * z * z;
        J_z += ln.own_z + c * ln.A * y * y;
        J_yz += c * ln.A * z * y;
        ln.N_k = ln.A * sigma_N;
        // Cleared first because the branches below write only what their case needs; in shear mode
        // 0 the shears remain zero.
        ln.My_k = ln.Mz_k = ln.Vy_k = ln.Vz_k = 0.0;
        if (moments) {
            // Bending as a normal force at the line's centre; My_k and Mz_k hold the part the line
            // takes by its own inertia. Two lines of 1000 mm2 at z = ±100 with negligible own
            // inertia and M_y = 10 kNm: I_wy = 2e7, so ±50000 N, and 50 kN times 0.2 m gives back
            // 10 kNm.
            ln.N_k += ln.A * ((z * w.I_wz - y * w.I_wyz) * f.M_y + (z * w.I_wyz - y * w.I_wy) * f.M_z) * 1e6 / delta;
            ln.My_k = 1e6 / delta * (w.I_wz * ln.own_y * f.M_y + w.I_wyz * ln.own_y * f.M_z);
            ln.Mz_k = 1e6 / delta * (w.I_wy * ln.own_z * f.M_z + w.I_wyz * ln.own_z * f.M_y);
        }
        if (w.r->shear_mode == 2) {
            // K takes its sign from the line's position and is multiplied by that distance again,
            // so lines on both sides of the centroid carry shear the same way. With the two lines
            // at z = ±100 and V_z = 10 kN, K is ±50 N/mm and each line gets 5000 N.
            const double K = ln.A * ((z * w.I_wz - y * w.I_wyz) * f.V_z - (z * w.I_wyz - y * w.I_wy) * f.V_y) * 1000.0 / delta;
            ln.Vz_k = z * K + 1000.0 / delta * ln.own_y * (w.I_wz * f.V_z - w.I_wyz * f.V_y);
            ln.Vy_k = y * K + 1000.0 / delta * ln.own_z * (w.I_wy * f.V_y - w.I_wyz * f.V_z);
        }
    }
    if (w.r->shear_mode == 1) {
        // With J_yz zero, D is J_y * J_z and the formulas below reduce to Iz / J_z of V_y and Iy /
        // J_y of V_z: two equal lines take half each.
        const double D = J_z * J_y - J_yz * J_yz;
        const double J_max = std::fmax(J_y, J_z);
        for (int i = 0; i < n; ++i) {
            Line &ln = w.line[slots[i]];
            const double z = ln.zc - w.z_w, y = ln.yc - w.y_w;
            const double Iy = ln.own_y + c * ln.A * z * z, Iz = ln.own_z + c * ln.A * y * y, Iyz = c * ln.A * z * y;
            if (std::fabs(D) > 0.001) {
                ln.Vy_k = 1000.0 * ((Iyz * J_z - J_yz * Iz) * f.V_z + (J_y * Iz - Iyz * J_yz) * f.V_y) / D;
                ln.Vz_k = 1000.0 * ((Iyz * J_y - J_yz * Iy) * f.V_y + (J_z * Iy - Iyz * J_yz) * f.V_z) / D;
            } else if (J_max > 0.001) {
                // Reached when one of the two sums is practically zero, so no share can be formed
                // in that direction. The share of the other direction then serves for both shears;
                // a line with neither share above 0.001 keeps zero.
                const double s_z = Iz / J_max, s_y = Iy / J_max;
                if (s_z > 0.001) {
                    ln.Vy_k = 1000.0 * s_z * f.V_y;
                    ln.Vz_k = 1000.0 * (s_y > 0.001 ? s_y : s_z) * f.V_z;
                } else if (s_y > 0.001) {
                    ln.Vy_k = 1000.0 * s_y * f.V_y;
                    ln.Vz_k = 1000.0 * s_y * f.V_z;
                }
            }
        }
    }
    // Equilibrium of the distributed forces with the design forces.
    double sN = 0, sMy = 0, sMz = 0, sVy = 0, sVz = 0;
    // The moments are rebuilt about the line centroid from the normal forces and the lines' own
    // moments; N and Nmm are turned into kN and kNm before they are compared.
    for (int i = 0; i < n; ++i) {
        const Line &ln = w.line[slots[i]];
        const double z = ln.zc - w.z_w, y = ln.yc - w.y_w;
        sN += ln.N_k;
        sMy += ln.N_k * z + ln.My_k;
        sMz += -ln.N_k * y + ln.Mz_k;
        sVy += ln.Vy_k;
        sVz += ln.Vz_k;
    }
    if (!within(sN * 0.001, f.N) || !within(sMy * 1e-6, f.M_y) || !within(sMz * 1e-6, f.M_z)) return kNoNormal;
    // Mode 0 is exempt because its line shears were never filled; Distribute tests the shear areas
    // for it instead.
    if (w.r->shear_mode != 0 && (!within(sVy * 0.001, f.V_y) || !within(sVz * 0.001, f.V_z))) return kNoShear;
    return nullptr;
}

}  // namespace

// Reads w.f as it stands, so a torsional moment that Section_Values has set to zero no longer
// counts.
bool Has_Forces(const Work &w) {
    const Forces &f = w.f;
    for (double v : {f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.M_x})
        if (std::fabs(v) > 0.001) return true;
    return false;
}

// Needs the finished running sums of Build_Lines and must come before Distribute and
// Point_Stresses, which use the centroid and inertias set here.
bool Section_Values(Work &w) {
    if (w.A > 0.001) {
        // S_y is the sum of area times y', S_z that of area times z': the letter names the
        // coordinate, not the axis of the moment.
        w.y_w = w.S_y / w.A;
        w.z_w = w.S_z / w.A;
    } else {
        w.y_w = w.z_w = 0.0;
    }
    // Parallel-axis shift from the member centroid to the line centroid. Two areas of 1000 mm2 at
    // z' = 0 and 100 give z_w = 50 and I_y = 1e7, less 50² * 2000, so 5e6.
    w.I_wy = w.I_y - w.z_w * w.z_w * w.A;
    w.I_wz = w.I_z - w.y_w * w.y_w * w.A;
    w.I_wyz = w.I_yz - w.y_w * w.z_w * w.A;
    w.sum_l = 0.0;
    for (const Line &ln : w.line)
        if (ln.present) w.sum_l += ln.l;
    if (w.symmetric) w.A_wy = 0.0;
    if (w.A_wy < 0.001 && w.A_wz < 0.001 && w.A < 0.001 && w.W_t < 0.001 && w.I_y < 0.001 && w.I_z < 0.001)
        return false;
    // Torsion without a torsion modulus does not end the check: the moment is dropped and flagged,
    // and the remaining forces are still checked.
    if (std::fabs(w.f.M_x) > 0.001 && w.W_t < 0.001) {
        w.torsion_ignored = 1;
        w.f.M_x = 0.0;
        w.W_t = 0.0;
    }
    return true;
}

const char *Distribute(Work &w) {
    Forces &f = w.f;
    w.M_wy = f.M_y;
    w.M_wz = f.M_z;
    if (w.A > 0.001 || w.I_wy > 0.001 || w.I_wz > 0.001) {
        // The normal force acts at the member centroid, so the shift adds a moment; 0.001 turns mm
        // into m. N = 100 kN with z_w = 20 mm takes 2 kNm off M_y.
        if (std::fabs(w.z_w) > 0.001) w.M_wy = f.M_y - f.N * w.z_w * 0.001;
        if (std::fabs(w.y_w) > 0.001) w.M_wz = f.M_z - f.N * w.y_w * 0.001;
    }
    // Rounding residue becomes an exact zero, which the comparisons with 0.0 below rely on.
    if (std::fabs(w.M_wy) < 0.001) w.M_wy = 0.0;
    if (std::fabs(w.M_wz) < 0.001) w.M_wz = 0.0;
    // A force or moment without a line that can carry it ends the check: a normal force without
    // area, a moment (at the member or the line centroid) without inertia in its direction.
    if (std::fabs(f.N) > 0.001 && w.A <= 0.001) return kNoNormal;
    // Both moments are tested, since the shift can cancel an entered moment or create one from N
    // alone. The negated comparison also rejects a NaN inertia.
    if ((std::fabs(f.M_y) > 0.001 || w.M_wy != 0.0) && !(w.I_wy > 0.001)) return kNoNormal;
    if ((std::fabs(f.M_z) > 0.001 || w.M_wz != 0.0) && !(w.I_wz > 0.001)) return kNoNormal;
    if (!round_type(w)) {
        if (const char *failure = distribute_lines(w)) return failure;
        if (w.r->shear_mode == 0) {
            // Point_Stresses sets the shear stress to zero when the area is missing, so the force
            // would vanish unnoticed if the check did not end here.
            if (std::fabs(f.V_y) > 0.001 && w.A_wy < 0.001) return kNoVy;
            if (std::fabs(f.V_z) > 0.001 && w.A_wz < 0.001) return kNoVz;
        }
    }
    return nullptr;
}

// Runs after Distribute, whose shifted moments and line shears it turns into stresses.
void Point_Stresses(Work &w) {
    const Forces &f = w.f;
    const Profile_Record &p = w.r->section;
    const double sigma_N = w.A > 0.001 ? f.N * 1000.0 / w.A : 0.0;
    const double tau_y = std::fabs(f.V_y) >= 0.001 && w.A_wy >= 0.001 ? f.V_y * 1000.0 / w.A_wy : 0.0;
    const double tau_z = std::fabs(f.V_z) >= 0.001 && w.A_wz >= 0.001 ? f.V_z * 1000.0 / w.A_wz : 0.0;
    w.tau_T = w.W_t > 0.001 ? f.M_x * 1e6 / w.W_t : 0.0;
    const double c = w.r->contact_share > 0.001 ? w.r->contact_share : 0.0;
    const bool normal_values = w.A > 0.001 || w.I_wy > 0.001 || w.I_wz > 0.001;
    const bool round = round_type(w);
    const bool closed = p.type == PROFILE_FLAT || p.type == PROFILE_RECTANGLE;
    for (int s = 0; s < WELDLINE_SLOTS; ++s) {
        Line &ln = w.line[s];
        if (!ln.present) continue;
        for (Point &pt : ln.p) {
            if (!pt.used) continue;
            pt.sigma = pt.tau_y = pt.tau_z = pt.tau_y_T = pt.tau_z_T = 0.0;
            pt.contact = 0;
            if (normal_values) {
                double sigma = sigma_N;
                // Z counts from the top edge, so z_s and z_w are taken off to get the lever arm: Z
                // = 300, z_s = 150 and z_w = 10 give 140 mm. A positive M_wy pulls the points
                // below the centroid.
                if (w.I_wy > 0.001) sigma += (pt.Z - p.z_s - w.z_w) * w.M_wy * 1e6 / w.I_wy;
                if (w.I_wz > 0.001) sigma -= (pt.y - w.y_w) * w.M_wz * 1e6 / w.I_wz;
                pt.sigma = sigma;
            }
            // Only compression is relieved: with a share of 0.75, -100 becomes -25. The extremes
            // further down see the reduced value.
            if (c > 0.0 && pt.sigma < -0.001) {
                pt.sigma *= 1.0 - c;
                pt.contact = 1;
            }
            if (round) {
                // Projects both shears onto the tangent of the circle. With z_s = h / 2, a point
                // at y = h / 2 gets the full tau_z and the top point the full tau_y; torsion adds
                // equally all round.
                pt.tau_z = 2.0 * ((p.z_s - pt.Z) * tau_y + tau_z * pt.y) / p.h + w.tau_T;
                continue;
            }
            if (w.r->shear_mode != 0) {
                if (ln.A > 0.0) {
                    // The line force is averaged over the line's area, so all points of a line get
                    // the same shear.
                    pt.tau_z = ln.Vz_k / ln.A;
                    pt.tau_y = ln.Vy_k / ln.A;
                }
            } else if (!ln.end_face) {
                if (ln.dir == DIR_Z) pt.tau_z = tau_z;
                else pt.tau_y = tau_y;
            }
            pt.tau_y_T = pt.tau_z_T = 0.0;
            if (closed) {
                // Torsion circulates, so opposite lines get opposite signs. With tau_z = 30 and
                // tau_T = 10, slot 1 reaches 40 and slot 2 drops to 20.
                if (s == 0) pt.tau_y_T = w.tau_T;
                else if (s == 3) pt.tau_y_T = -w.tau_T;
                else if (s == 1) pt.tau_z_T = w.tau_T;
                else if (s == 2) pt.tau_z_T = -w.tau_T;
                pt.tau_y += pt.tau_y_T;
                pt.tau_z += pt.tau_z_T;
            }
        }
    }
    // Extremes over all points that carry a stress, and per line.
    auto extremes = [](const Line &ln, double &sx_max, double &sx_min, double &ty_max, double &tz_max) {
        for (const Point &pt : ln.p) {
            if (!pt.used) continue;
            // Unstressed points are left out, so a line with -80 and 0 reports a maximum of -80,
            // not 0.
            if (std::fabs(pt.sigma) <= 0.001 && std::fabs(pt.tau_y) <= 0.001 && std::fabs(pt.tau_z) <= 0.001) continue;
            sx_max = std::fmax(sx_max, pt.sigma);
            sx_min = std::fmin(sx_min, pt.sigma);
            ty_max = std::fmax(ty_max, pt.tau_y);
            tz_max = std::fmax(tz_max, pt.tau_z);
        }
    };
    auto settle = [](double &mx, double &mn, double &ty, double &tz) {
        // A value still at its ±1e30 start means that no point carried stress, and it is reported
        // as zero.
        if (mx < -1e4) mx = 0.0;
        if (mn > 1e4) mn = 0.0;
        if (ty < -1e4) ty = 0.0;
        if (tz < -1e4) tz = 0.0;
    };
    double mx = -1e30, mn = 1e30, ty = -1e30, tz = -1e30;
    for (int s = 0; s < WELDLINE_SLOTS; ++s) {
        const Line &ln = w.line[s];
        if (!ln.present) continue;
        extremes(ln, mx, mn, ty, tz);
        if (w.section_lines) {
            double lmx = -1e30, lmn = 1e30, lty = -1e30, ltz = -1e30;
            extremes(ln, lmx, lmn, lty, ltz);
            settle(lmx, lmn, lty, ltz);
            w.r->sigma_max[s] = lmx;
            w.r->sigma_min[s] = lmn;
            w.r->tau_y_max[s] = lty;
            w.r->tau_z_max[s] = ltz;
            if (!round_type(w)) {
                // For straight lines the first two points are stored as start and end, after any
                // contact reduction.
                w.r->sigma_start[s] = ln.p[0].used ? ln.p[0].sigma : 0.0;
                w.r->sigma_end[s] = ln.p[1].used ? ln.p[1].sigma : 0.0;
            }
        }
    }
    settle(mx, mn, ty, tz);
    w.sx_max = mx;
    w.sx_min = mn;
    w.ty_max = ty;
    w.tz_max = tz;
}

}  // namespace weldline
