// Line geometry of the section engine: a straight strip or circular arc between two nodes with a
// linearly varying thickness, and the maps between its local (u, v) and the section plane.
#include "dwqb.h"

#include <cmath>
#include <cstring>

// Builds and evaluates the mapping between local (u, v) and the plane, where u runs from -1 at
// node a to 1 at node b and v = -1 and 1 are the two faces. This setup must run first: it clears
// the structure and stores a reference point, the chord direction and half thicknesses, so t_a =
// 10 and t_b = 20 give h = 5 at u = -1 and 10 at u = 1. The point, tangent and parameter routines
// then branch on segments, which is 0 for a strip and positive for an arc.
void DWQB_Set_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double s, double t_a, double t_b,
                            double tolerance, DWQB_Line_Geometry *g) {
    if (!g) return;
    std::memset(g, 0, sizeof *g);
    g->tolerance = 0.001;
    g->cos_a = 1.0;
    g->y_a = y_a;
    g->z_a = z_a;
    g->y_b = y_b;
    g->z_b = z_b;
    g->sagitta = s;
    g->h_mean = (t_a + t_b) / 4.0;
    g->h_slope = (t_b - t_a) / 4.0;
    g->ref_y = (y_a + y_b) / 2.0;
    g->ref_z = (z_a + z_b) / 2.0;
    double dy = y_b - y_a, dz = z_b - z_a;
    double l2 = dy * dy + dz * dz;
    double l = std::sqrt(l2);
    g->length = l;
    // Coincident nodes leave a strip of zero half chord whose axis direction is (1, 0), which
    // avoids dividing by l.
    if (!(l2 > 0.0)) return;
    g->chord_angle = std::atan2(dz, dy);
    g->cos_a = dy / l;
    g->sin_a = dz / l;
    if (std::fabs(s) <= tolerance * l) {
        g->half_chord = l / 2.0;
        return;
    }
    // p is the cosine of half the opening angle. For l = 2 and s = 1, p = 0, phi is a quarter turn
    // and r = 1, a semicircle. A negative s makes both radius and half angle negative, so u still
    // runs from a to b.
    double p = (l2 - 4 * s * s) / (l2 + 4 * s * s);
    double phi = std::atan2(std::sqrt(std::fmax(0.0, 1 - p * p)), p);
    g->half_angle = s < 0 ? -phi : phi;
    double r = (l2 + 4 * s * s) / (8 * s);
    g->radius = r;
    g->ref_y = g->ref_y + (s - r) / l * -dz;
    g->ref_z = g->ref_z + (s - r) / l * dy;
    // With tolerance 0.001 a semicircle gives 0.785 / 0.0775, cut to 10, and hence 20 segments.
    int n = static_cast<int>((phi / 2) / std::sqrt(6 * tolerance));
    g->segments = n >= 1 ? 2 * n : 1;
    g->length = std::fabs(2 * r * g->half_angle);
}

namespace {
// Along and across components relative to the reference point, turned into the plane.
void to_plane(const DWQB_Line_Geometry *g, double along, double across, double *y, double *z) {
    if (y) *y = g->ref_y + along * g->cos_a - across * g->sin_a;
    if (z) *z = g->ref_z + along * g->sin_a + across * g->cos_a;
}
} // namespace

void DWQB_Geometry_Point(double u, double v, const DWQB_Line_Geometry *g, double *y, double *z) {
    if (!g) {
        if (y) *y = 0;
        if (z) *z = 0;
        return;
    }
    double h = g->h_mean + u * g->h_slope;
    double along, across;
    if (g->segments <= 0) {
        along = u * g->half_chord;
        across = v == 0.0 ? g->radius : g->radius + v * h;
    } else {
        double th = u * g->half_angle;
        double rho = g->radius + v * h;
        along = rho * std::sin(th);
        across = rho * std::cos(th);
    }
    to_plane(g, along, across, y, z);
}

// Derivative of DWQB_Geometry_Point by u at fixed v, not scaled to unit length; the intersection
// solver uses it as its Jacobian columns.
void DWQB_Geometry_Tangent(double u, double v, const DWQB_Line_Geometry *g, double *dy, double *dz) {
    if (!g) {
        if (dy) *dy = 0;
        if (dz) *dz = 0;
        return;
    }
    double along, across;
    if (g->segments <= 0) {
        along = g->half_chord;
        across = v * g->h_slope;
    } else {
        double th = u * g->half_angle;
        double rho = g->radius + v * (g->h_mean + u * g->h_slope);
        along = v * g->h_slope * std::sin(th) + rho * g->half_angle * std::cos(th);
        across = v * g->h_slope * std::cos(th) - rho * g->half_angle * std::sin(th);
    }
    if (dy) *dy = along * g->cos_a - across * g->sin_a;
    if (dz) *dz = along * g->sin_a + across * g->cos_a;
}

void DWQB_Geometry_Parameters(double y, double z, const DWQB_Line_Geometry *g, double *u, double *v) {
    double uu = 0, vv = 0;
    if (g) {
        double dy = y - g->ref_y, dz = z - g->ref_z;
        if (g->segments <= 0) {
            if (g->half_chord > 0) {
                uu = (dy * g->cos_a + dz * g->sin_a) / g->half_chord;
                double h = g->h_mean + uu * g->h_slope;
                vv = h == 0.0 ? 0.0 : (-dy * g->sin_a + dz * g->cos_a) / h;
            }
        } else {
            double along = dy * g->cos_a + dz * g->sin_a;
            double across = -dy * g->sin_a + dz * g->cos_a;
            double dist = std::sqrt(dy * dy + dz * dz);
            // Flipping the signs for a negative radius makes atan2 measure the angle from the
            // middle of the arc, as the forward mapping does.
            if (g->radius < 0) {
                along = -along;
                across = -across;
                dist = -dist;
            }
            // The centre and points straight behind it would otherwise give an angle of 0 or pi by
            // the sign of a zero; they are assigned to u = 0.
            double psi = (along == 0.0 && across <= 0.0) ? 0.0 : std::atan2(along, across);
            uu = g->half_angle == 0.0 ? 0.0 : psi / g->half_angle;
            double h = g->h_mean + uu * g->h_slope;
            vv = h == 0.0 ? 0.0 : (dist - g->radius) / h;
        }
    }
    if (u) *u = uu;
    if (v) *v = vv;
}
