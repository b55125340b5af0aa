// The builder's line model: its reset, the plate-part rows with their end stresses, the force
// modes by which internal forces are applied, the stresses of every stress point for one set of
// forces, and the model of a section given only by its values.
#include "section_build.h"

#include "dwqb.h"

#include <cmath>
#include <cstring>

Section_Line_Model Section_Line_Model_Data;

namespace {

Section_Line_Model &M = Section_Line_Model_Data;

// Indices into the eight forces, in the order the callers pass them; the stress sums and the
// transformations rely on it.
enum { N, VY, VZ, T, MY, MZ, MW, B };

// Gives the components of a vector in axes turned by the angle: (1, 0) in axes turned by 90
// degrees becomes (0, -1). Both results are computed before storing, as the second still needs the
// old y.
void turn_pair(double &y, double &z, double c, double s) {
    double ny = y * c + z * s, nz = z * c - y * s;
    y = ny, z = nz;
}

// Brings the forces into the form the coefficients of each mode expect. Modes 1, 3 and 4 take them
// unchanged, mode 2 turns shear and moments, and modes 5 to 7 work with resultants. An unknown
// mode, such as the 0 left by a failed build, zeroes the forces and so the stresses.
void transform(double *f, double c, double s, int mode) {
    switch (mode) {
    case 1:
    case 3:
    case 4:
        break;
    case 2:
        turn_pair(f[VY], f[VZ], c, s);
        turn_pair(f[MY], f[MZ], c, s);
        break;
    case 6:
        // Only the moments are turned here, since the shear forces are merged into their resultant
        // next and its length does not depend on the axes.
        turn_pair(f[MY], f[MZ], c, s);
        [[fallthrough]];
    case 5:
        // The resultant must be formed before V_y is cleared. Shear forces of 3 and 4 become V_y =
        // 0 and V_z = 5.
        f[VZ] = std::hypot(f[VY], f[VZ]);
        f[T] = std::fabs(f[T]);
        f[VY] = 0;
        break;
    case 7:
        f[MY] = std::hypot(f[MY], f[MZ]);
        f[VZ] = std::hypot(f[VY], f[VZ]);
        f[T] = std::fabs(f[T]);
        f[MZ] = 0, f[VY] = 0;
        break;
    default:
        for (int i = 0; i < 8; ++i) f[i] = 0;
        break;
    }
}

// A section value of 0 gives the coefficient 0, so its force adds no stress instead of an infinite
// one.
double inverse(double x) { return x != 0 ? 1 / x : 0; }

// Point 0 sets the starting values, so a pass must begin with it. On equal values the earlier
// point stays recorded.
void track(Section_Line_Extremes &e, double v, int i) {
    if (i == 0 || v < e.least) e.least = v, e.least_point = i;
    if (i == 0 || v > e.greatest) e.greatest = v, e.greatest_point = i;
    if (i == 0 || std::fabs(v) > e.largest_abs) e.largest_abs = std::fabs(v);
}

// Rows written before the model's part count was set (the shapes' part codes), for the next reset.
int g_rows_marked = 0;

} // namespace

void Section_Line_Model_Mark_Rows(int rows) {
    if (rows > g_rows_marked) g_rows_marked = rows;
}

int Section_Line_Model_Reset(void) {
    // Every writer of the model fills rows below its part count and points below its point count
    // (33 to a row), so clearing that far leaves the whole model as zeroed as a full clear would;
    // the model holds 100 rows of 33 points, of which a section uses a few.
    int rows = M.part_count > g_rows_marked ? M.part_count : g_rows_marked, points = M.point_count;
    g_rows_marked = 0;
    // A count outside its range cannot be relied on, so the full extent is cleared.
    if (rows < 0 || rows > SECTION_MAX_PARTS) rows = SECTION_MAX_PARTS;
    if (points < 0 || points > SECTION_MAX_POINTS) points = SECTION_MAX_POINTS;
    // Rows and points are widened to cover each other: 3 rows clear at least 99 points, and 4
    // points without rows clear (4 + 32) / 33 = 1 row.
    if (points < SECTION_POINTS_PER_LINE * rows) points = SECTION_POINTS_PER_LINE * rows;
    if (rows < (points + SECTION_POINTS_PER_LINE - 1) / SECTION_POINTS_PER_LINE)
        rows = (points + SECTION_POINTS_PER_LINE - 1) / SECTION_POINTS_PER_LINE;
    std::memset(M.part_code, 0, sizeof M.part_code[0] * rows);
    std::memset(M.part_node, 0, sizeof M.part_node[0] * rows);
    std::memset(M.part_ratio, 0, sizeof M.part_ratio[0] * rows);
    std::memset(M.part_cut, 0, sizeof M.part_cut[0] * rows);
    std::memset(M.point, 0, sizeof M.point[0] * points);
    std::memset(M.flow, 0, sizeof M.flow[0] * rows);
    std::memset(M.line_values, 0, sizeof M.line_values[0] * rows);
    M.mode = M.part_count = M.values_flag = M.point_count = 0;
    // The neutral turn is cosine 1 and sine 0; a zeroed cosine would wipe out the forces that are
    // turned.
    M.turn_cos = 1.0, M.turn_sin = 0;
    M.alpha = M.y_s = M.z_s = M.y_m = M.z_m = 0;
    M.sigma = M.tau = M.sigma_v = Section_Line_Extremes{};
    return 0;
}

int Section_Line_Model_Row(int row, double *ratio, double *stress_1, double *stress_2) {
    return Section_Line_Model_Row_Of(&M, row, ratio, stress_1, stress_2);
}

// A null model means the builder's own. The stresses are those of the last evaluation, so the
// forces must have been applied before. An end whose node lies outside the points reports 0.
int Section_Line_Model_Row_Of(const Section_Line_Model *model, int row, double *ratio, double *stress_1,
                              double *stress_2) {
    const Section_Line_Model &M = model ? *model : Section_Line_Model_Data;
    double r = 0, s1 = 0, s2 = 0;
    int code = SECTION_PART_NONE;
    if (row >= 0 && row < M.part_count && row < SECTION_MAX_PARTS && M.part_code[row] != SECTION_PART_NONE) {
        code = M.part_code[row];
        r = std::fmax(M.part_ratio[row], 1.0);
        int p1 = M.part_node[row][0], p2 = M.part_node[row][1];
        // The factor 10 turns kN/cm2 into N/mm2.
        if (p1 >= 0 && p1 < M.point_count) s1 = 10 * M.point[p1].sigma;
        if (p2 >= 0 && p2 < M.point_count) s2 = 10 * M.point[p2].sigma;
        double c1 = M.part_cut[row][0], c2 = M.part_cut[row][1];
        // The cuts are fractions of the part's length taken off at each end, and the stress is
        // linear between the nodes. With 100 and 20 and cuts of 0.1 and 0.2 the ends become 92 and
        // 36. Both are computed from the uncut stresses before either is replaced.
        if (c1 != 0 || c2 != 0) {
            double a = s1 * (1 - c1) + s2 * c1, b = s2 * (1 - c2) + s1 * c2;
            s1 = a, s2 = b;
        }
    }
    if (ratio) *ratio = r;
    if (stress_1) *stress_1 = s1;
    if (stress_2) *stress_2 = s2;
    return code;
}

int Section_Transform_Forces(double *forces, double angle, int mode) {
    if (forces) transform(forces, std::cos(angle), std::sin(angle), mode);
    return 1;
}

namespace {

// Forces at point a moved to point b. Moments follow the engine's signs: M_y = integral of
// sigma z dA, M_z = -integral of sigma y dA, T = integral of (y tau_z - z tau_y) dA.
void move_forces(double *f, double ya, double za, double yb, double zb) {
    // Only the moments change. N = 10 acting 5 above the target in z adds 50 to M_y. Because the
    // forces themselves stay, moving back with the points exchanged takes off exactly what was
    // added.
    const double dy = ya - yb, dz = za - zb;
    f[MY] += f[N] * dz;
    f[MZ] -= f[N] * dy;
    f[T] += f[VZ] * dy - f[VY] * dz;
}

void turn_forces(double *f, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    turn_pair(f[VY], f[VZ], c, s);
    turn_pair(f[MY], f[MZ], c, s);
}

} // namespace

// A null point counts as the origin. The lever arms are measured in the unturned axes, so the move
// has to come before the turn.
void Section_Force_Shift(const double *reference, const double *target, double angle, double *forces) {
    if (!forces) return;
    const double r[2] = {reference ? reference[0] : 0, reference ? reference[1] : 0};
    const double t[2] = {target ? target[0] : 0, target ? target[1] : 0};
    move_forces(forces, r[0], r[1], t[0], t[1]);
    turn_forces(forces, angle);
}

void Section_Force_Unshift(const double *reference, const double *target, double angle, double *forces) {
    if (!forces) return;
    const double r[2] = {reference ? reference[0] : 0, reference ? reference[1] : 0};
    const double t[2] = {target ? target[0] : 0, target ? target[1] : 0};
    turn_forces(forces, -angle);
    move_forces(forces, t[0], t[1], r[0], r[1]);
}

// The extremes are cleared first, so they read zero when there are no points or no forces. The
// caller's forces are copied and stay unchanged.
int Section_Line_Model_Stresses(const double *forces) {
    std::memset(&M.sigma, 0, sizeof M.sigma);
    std::memset(&M.tau, 0, sizeof M.tau);
    std::memset(&M.sigma_v, 0, sizeof M.sigma_v);
    if (M.point_count <= 0 || !forces) return 0;
    double f[8];
    std::memcpy(f, forces, sizeof f);
    const double c = M.turn_cos, s = M.turn_sin;
    // Here bending is held to the z direction of the unturned axes. M_y gets a companion M_z = k *
    // M_y and V_z a companion V_y = -k * V_z, and both pairs are then turned. Given M_z and V_y
    // are replaced. With iy = 100, iyz = -50 and M_y = 10, k is 0.5 and the companion moment 5.
    if (M.mode == 4 && std::fabs(M.alpha) > 0.001) {
        const double *r = DWQB_State_Data.result;
        double iy = r[9], iyz = r[11], k = iy != 0 ? -iyz / iy : 0;
        double my = f[MY], vz = f[VZ];
        f[MZ] = c * k * my - s * my;
        f[MY] = s * k * my + c * my;
        f[VY] = s * vz - c * k * vz;
        f[VZ] = c * vz + s * k * vz;
    } else {
        transform(f, c, s, M.mode);
    }
    for (int i = 0; i < M.point_count && i < SECTION_MAX_POINTS; ++i) {
        Section_Line_Point &p = M.point[i];
        p.sigma = f[N] * p.c_n + f[MY] * p.c_my + f[MZ] * p.c_mz + f[B] * p.c_b;
        p.tau = f[VY] * p.c_vy + f[VZ] * p.c_vz + f[T] * p.c_t + f[MW] * p.c_tw;
        // The equivalent stress after von Mises: 10 in sigma and 5 in tau give the root of 175,
        // about 13.2.
        p.sigma_v = std::sqrt(p.sigma * p.sigma + 3 * p.tau * p.tau);
        track(M.sigma, p.sigma, i);
        track(M.tau, p.tau, i);
        track(M.sigma_v, p.sigma_v, i);
    }
    return 0;
}

int Section_Line_Model_Stresses_Seven(const double *forces) {
    if (!forces) return Section_Line_Model_Stresses(nullptr);
    // N, V_y, V_z, T, M_y, M_z, bimoment: the warping torsion is 0
    double f[8] = {forces[0], forces[1], forces[2], forces[3], forces[4], forces[5], 0, forces[6]};
    return Section_Line_Model_Stresses(f);
}

void Section_Given_Values_Model(const float *c, int mode, const double *vector) {
    double *r = DWQB_State_Data.result;
    // Lets the results be addressed by numbers counted from 1, while the array itself starts at 0.
    auto R = [r](int n) -> double & { return r[n - 1]; };
    R(1) = c[0];
    R(2) = c[11], R(3) = c[12];
    R(6) = R(10) = R(15) = c[1];
    R(7) = R(11) = R(16) = c[5];
    R(17) = c[2], R(18) = c[3];
    R(47) = c[15], R(48) = c[16];
    const double t = std::fmin(c[14] - c[13], c[16] - c[15]);
    R(49) = t;
    M.values_flag = 1;
    M.part_count = 0;
    // These modes get four corner points; the others get two points on the z axis, which respond
    // to N, M_y and V_z alone.
    const bool four = mode == 1 || mode == 2 || mode == 5 || mode == 6 || mode == 7;
    if (!four) {
        M.point_count = 2;
        Section_Line_Point *p = M.point;
        p[0].y = 0, p[0].z = c[16];
        p[1].y = 0, p[1].z = c[15];
        for (int i = 0; i < 2; ++i) p[i].c_n = inverse(c[0]), p[i].c_vz = inverse(c[4]), p[i].t = t;
        p[0].c_my = inverse(c[2]), p[1].c_my = inverse(c[3]);
    } else {
        R(9) = c[10];
        R(19) = c[6], R(20) = c[7];
        R(45) = c[13], R(46) = c[14];
        M.point_count = 4;
        Section_Line_Point *p = M.point;
        const double ys[4] = {c[14], c[13], c[14], c[13]}, zs[4] = {c[16], c[16], c[15], c[15]};
        const bool plates = mode >= 5;
        for (int i = 0; i < 4; ++i) {
            p[i].y = ys[i], p[i].z = zs[i], p[i].t = t;
            p[i].c_n = inverse(c[0]);
            p[i].c_my = inverse(i == 0 || i == 2 ? c[2] : c[3]);
            p[i].c_mz = inverse(i < 2 ? c[6] : c[7]);
            // Modes 5 to 7 take the peak shear stress of a rectangle, 1.5 * V / A; an area of 60
            // gives the coefficient 0.025.
            p[i].c_vy = plates ? 1.5 * inverse(c[0]) : inverse(c[8]);
            p[i].c_vz = plates ? 1.5 * inverse(c[0]) : inverse(c[4]);
            p[i].c_t = inverse(c[9]);
        }
    }
    if (!vector) return;
    const double cs = std::cos(vector[2]), sn = std::sin(vector[2]);
    auto move = [&](double &y, double &z) {
        double y0 = y + vector[0], z0 = z + vector[1];
        // The shift is applied before the turn, and the turn moves the point itself, opposite in
        // sense to turn_pair: (1, 0) turned by 90 degrees becomes (0, 1).
        y = cs * y0 - sn * z0, z = sn * y0 + cs * z0;
    };
    move(R(2), R(3));
    move(R(23), R(24));
    for (int i = 0; i < M.point_count; ++i) {
        Section_Line_Point &p = M.point[i];
        move(p.y, p.z);
        // The first moved point replaces the unturned limits, which would otherwise remain in the
        // minimum and maximum. Corners at y = -5 and 5, z = -10 and 10, turned by 90 degrees, end
        // with limits of 10 in y and 5 in z on either side.
        if (i == 0) R(45) = R(46) = p.y, R(47) = R(48) = p.z;
        R(45) = std::fmin(R(45), p.y), R(46) = std::fmax(R(46), p.y);
        R(47) = std::fmin(R(47), p.z), R(48) = std::fmax(R(48), p.z);
    }
}
