// Dimensions and marks of the section sketch: the main dimensions of each section type in black,
// and in green the centroid with its axes or dot, "S", and the shear centre "M" when it lies off
// the centroid.
#include <cmath>

#include "gfx_colours.h"
#include "plot_arcs.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_text.h"
#include "sketch_section_internal.h"
#include "num_constants.h"

namespace {

constexpr int kAxisGreen = 10;

// One dimension line; x taken from the unmirrored layout and mirrored with the section.
struct Dims {
    const Sketch_Section_Frame &f;
    double mx(double x) const { return f.mirror_x ? 2 * f.x0 - x : x; }
    // The side argument is not mirrored along with x, so under mirror_x the end points swap left
    // and right while side stays as given.
    void line(double x1, double y1, double x2, double y2, int side = -2) const {
        Plot_Dimension(mx(x1), y1, mx(x2), y2, 0.1, side);
    }
};

}  // namespace

// The unmirrored outline is rebuilt here from the profile sizes, so each case must assume the same
// reference point as the drawn outline. Offsets are multiples of f.scale and keep their distance
// on paper at any scale: d is 0.48 paper cm.
void Sketch_Section_Dimensions(const Sketch_Section_Frame &f) {
    const Profile_Record &p = *f.p;
    const double x0 = f.x0, y0 = f.y0, s = f.scale, d = 0.6 * 0.8 * s;
    const Dims dim{f};
    Gfx_Select_Plot_Colour(0);
    switch (p.type) {
    case PROFILE_FLAT:
        dim.line(x0 - d, y0, x0 - d, y0 + p.h);
        dim.line(x0, y0 + p.h - 0.4 * s, x0 + p.t_w, y0 + p.h - 0.4 * s);
        break;
    case PROFILE_ROUND: dim.line(x0 - p.h / 2 - 0.6 * s, y0, x0 - p.h / 2 - 0.6 * s, y0 + p.h); break;
    case PROFILE_TUBE:
        dim.line(x0 + p.h / 2 + 0.6 * s, y0, x0 + p.h / 2 + 0.6 * s, y0 + p.h);
        // The inner diameter, opposite the outer one: h = 100 and t_w = 5 give a line of length
        // 90.
        dim.line(x0 - p.h / 2 - 0.6 * s, y0 + p.t_w, x0 - p.h / 2 - 0.6 * s, y0 + p.h - p.t_w);
        break;
    case PROFILE_ANGLE:
        // Unmirrored, the b_o leg rises from y0 to y0 - b_o, as y grows downwards; mirrored, it
        // hangs below y0.
        if (!f.mirror_y) {
            dim.line(x0 - d, y0 - p.b_o, x0 - d, y0);
            dim.line(x0, y0 - p.b_o + d, x0 + p.h, y0 - p.b_o + d);
        } else {
            dim.line(x0 + p.h + d, y0, x0 + p.h + d, y0 + p.b_o);
            dim.line(x0, y0 + p.b_o + d, x0 + p.h, y0 + p.b_o + d);
        }
        break;
    case PROFILE_C:
    case PROFILE_U: {
        double x = x0 - d;
        // Moves the height line left past the shear centre, which Sketch_Section_Marks puts at x0
        // - y_s - y_M. With y_s = -20 and y_M = 45, "M" lies 25 left of x0 and the line another d
        // beyond it.
        if (f.axis_mode > 0 && std::fabs(p.y_M) > 0.1) x -= p.y_M + p.y_s;
        dim.line(x, y0 - p.h / 2, x, y0 + p.h / 2);
        dim.line(x0, y0 - p.h / 2 + p.t_o + d, x0 + p.b_o, y0 - p.h / 2 + p.t_o + d);
        break;
    }
    case PROFILE_RECTANGLE: {
        const double mid = y0 + p.h / 2, l = x0 - p.b_o / 2, r = x0 + p.b_o / 2;
        dim.line(r + 0.6 * s, y0, r + 0.6 * s, y0 + p.h);
        dim.line(l, mid + 0.3 * s, r, mid + 0.3 * s);
        // A solid section has no inner height or width, so only the two outer dimensions are
        // drawn.
        if (f.options & SKETCH_SOLID_TUBE) break;
        dim.line(l - 0.6 * s, y0 + p.t_o, l - 0.6 * s, y0 + p.h - p.t_o);
        dim.line(l + p.t_w, mid - 0.3 * s, r - p.t_w, mid - 0.3 * s);
        break;
    }
    case PROFILE_T:
    case PROFILE_HALF_I:
        if (!f.mirror_y) {
            dim.line(x0 - p.b_o / 2 - d, y0, x0 - p.b_o / 2 - d, y0 + p.h);
            dim.line(x0 - p.b_o / 2, y0 - d, x0 + p.b_o / 2, y0 - d);
        } else {
            dim.line(x0 - p.b_o / 2 - d, y0 - p.h, x0 - p.b_o / 2 - d, y0);
            dim.line(x0 - p.b_o / 2, y0 - p.h - d, x0 + p.b_o / 2, y0 - p.h - d);
        }
        break;
    case PROFILE_Z:
        dim.line(x0 - p.b_o / 2 - d, y0, x0 - p.b_o / 2 - d, y0 + p.h);
        dim.line(x0 - p.b_o / 2, y0 + p.t_o + d, x0 + p.b_o / 2, y0 + p.t_o + d);
        break;
    case PROFILE_BOX: {
        // Half the width of the wider flange, so that the height line clears both: b_o = 400 with
        // overhang 50 gives 250, b_u = 420 with overhang 20 gives 230, and 250 counts.
        const double wide = std::fmax(p.b_o / 2 + p.overhang_top, p.b_u / 2 + p.overhang_bottom);
        dim.line(x0 - wide - d, y0, x0 - wide - d, y0 + p.h);
        // the overhangs and the width between the webs, on a line above each flange
        const auto flange = [&](double y, double b, double over) {
            if (over > 0.1) dim.line(x0 + b / 2, y, x0 + b / 2 + over, y);
            dim.line(x0 - b / 2, y, x0 + b / 2, y);
            if (over > 0.1) dim.line(x0 - b / 2 - over, y, x0 - b / 2, y, 2);
        };
        flange(y0 - 0.24 * s, p.b_o, p.overhang_top);
        // The bottom flange gets its own line only where its web spacing or overhang differs from
        // the top by more than 0.1.
        if (std::fabs(p.b_u - p.b_o) > 0.1 || std::fabs(p.overhang_bottom - p.overhang_top) > 0.1)
            flange(y0 + p.h - p.t_u - 0.24 * s, p.b_u, p.overhang_bottom);
        break;
    }
    case PROFILE_TRAPEZOID:
        dim.line(x0 - std::fmax(p.b_o, p.b_u) / 2 - d, y0, x0 - std::fmax(p.b_o, p.b_u) / 2 - d, y0 + p.h);
        dim.line(x0 - p.b_o / 2, y0 - d, x0 + p.b_o / 2, y0 - d);
        dim.line(x0 - p.b_u / 2, y0 + p.h - d, x0 + p.b_u / 2, y0 + p.h - d);
        break;
    default:
        dim.line(x0 - std::fmax(p.b_o, p.b_u) / 2 - d, y0, x0 - std::fmax(p.b_o, p.b_u) / 2 - d, y0 + p.h);
        dim.line(x0 - p.b_o / 2, y0 - 0.24 * s, x0 + p.b_o / 2, y0 - 0.24 * s);
        if (std::fabs(p.b_u - p.b_o) > 0.1)
            dim.line(x0 - p.b_u / 2, y0 + p.h - p.t_u - 0.24 * s, x0 + p.b_u / 2, y0 + p.h - p.t_u - 0.24 * s);
        break;
    }
}

// Finds S from a type-dependent origin, then M as an offset from S, and mirrors both before
// drawing. An axis_mode other than 1 or 2, including 0, draws the dot, so a caller wanting no
// marks must not call this.
void Sketch_Section_Marks(const Sketch_Section_Frame &f, int axis_mode) {
    const Profile_Record &p = *f.p;
    const double x0 = f.x0, y0 = f.y0, s = f.scale, ys = f.mirror_y ? -1.0 : 1.0;
    double sx, sy, mx, my;
    if (p.type == PROFILE_ANGLE) {
        // the angle lies turned in the sketch: its depth runs back along x from the end of the x
        // leg, its width along -y; the axes, "S" and "M" all stand where the section's centroid is
        sx = x0 + p.h - p.z_s;
        // ys turns the downward offsets round for a section mirrored in y; x is mirrored later,
        // once for all types.
        sy = y0 + ys * p.y_s;
        mx = sx - p.z_M;
        my = sy + ys * p.y_M;
    } else {
        double xr = x0, yr = y0;
        // Picks the point y_s and z_s are measured from, usually the left edge and the top. y
        // counts positive to the left in the sketch, hence the minus signs below: an edge at x0 -
        // 50 with y_s = -50 puts S on x0.
        switch (p.type) {
        case PROFILE_ROUND:
        case PROFILE_TUBE: xr = x0 - p.h / 2; break;
        case PROFILE_C:
        case PROFILE_U: yr = y0 - p.h / 2; break;
        case PROFILE_RECTANGLE:
        case PROFILE_T:
        case PROFILE_HALF_I: xr = x0 - p.b_o / 2; break;
        // Cancels the subtraction of y_s below, so S lands exactly on x0.
        case PROFILE_Z: xr = x0 + p.y_s; break;
        case PROFILE_BOX: xr = x0 - std::fmax(p.b_u + 2 * p.overhang_bottom, p.b_o + 2 * p.overhang_top) / 2; break;
        case PROFILE_FLAT: break;
        default: xr = x0 - std::fmax(p.b_o, p.b_u) / 2; break;
        }
        sx = xr - p.y_s;
        sy = yr + ys * p.z_s;
        mx = sx - p.y_M;
        my = sy + ys * p.z_M;
    }
    // Must follow the computation of both points, since mx is derived from the unmirrored sx.
    if (f.mirror_x) sx = 2 * x0 - sx, mx = 2 * x0 - mx;

    Gfx_Select_Plot_Colour(kAxisGreen);
    if (axis_mode == 1) {
        // The angle is drawn turned, so its y and z labels change places.
        if (p.type == PROFILE_ANGLE)
            Plot_Point_Marker(sx, sy, "y", "z", 0.5, kPi / 2);
        else
            Plot_Point_Marker(sx, sy, "z", "y", 0.5, kPi / 2);
    } else if (axis_mode == 2) {
        Plot_Point_Marker(sx, sy, "", "", 1.0, kPi / 2);
    } else {
        Plot_Filled_Circle(sx, sy, 0.1 * s);
    }
    Plot_Set_Fill(64);
    Gfx_Select_Plot_Colour(kAxisGreen);
    // The dot has a radius of 0.1 paper cm and the label starts 0.15 right of its centre, which
    // leaves a gap of 0.05.
    const auto point = [&](double x, double y, const char *label) {
        Plot_Filled_Circle(x, y, 0.1 * s);
        Plot_Arc(x, y, 0.1 * s, 0, 360);
        Plot_Text_Printf(x + 0.15 * s, y, 4, 3, "%s", label);
    };
    point(sx, sy, "S");
    // y_M and z_M are relative to S, so one offset above 0.1 is enough to draw M; otherwise it
    // would cover S.
    if (std::fabs(p.y_M) > 0.1 || std::fabs(p.z_M) > 0.1) point(mx, my, "M");
}
