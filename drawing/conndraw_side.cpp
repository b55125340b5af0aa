// The reference values of one drawn side of the elevation, computed once from the side record and
// the extent for the element stages that need more than the face position.
#include "conndraw_side.h"

#include <cmath>
#include <cstring>

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "profile_record.h"
#include "str_rec.h"
#include "num_constants.h"

// Derives placement values for one side, reads a section's name, and decides when a long haunch or
// bracket is drawn shorter than it is. ConnDraw_Side takes the upper edge from the extent and adds
// the member depth and haunch height to reach the lower edge. Its result points into the frame's
// extent and must not outlive it. The other functions work from their arguments and keep no state.
ConnDraw_Side_Values ConnDraw_Side(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    ConnDraw_Side_Values v{};
    v.i = i;
    v.s = i == 0 ? 1.0 : -1.0;
    v.side = Anschluss_Geometry_Side(&g, i);
    v.e = &f->extent->side[i];
    const Anschluss_Side &sd = *v.side;
    v.ab = sd.inclined ? sd.beam_angle * kRadPerDeg : 0.0;
    v.av = sd.haunched ? sd.haunch_angle * kRadPerDeg : v.ab;
    v.sin_b = std::sin(v.ab), v.cos_b = std::cos(v.ab), v.tan_b = std::tan(v.ab), v.tan_v = std::tan(v.av);
    v.D = ConnGeo_Inclined_Profile_Depth(&sd);
    // Fallback when the helper gives no positive depth: the section height measured along the
    // face, so 300 at 30 degrees becomes about 346.
    if (v.D <= 0) v.D = sd.beam.h / v.cos_b;
    v.h_v = sd.haunched ? std::fabs(ConnGeo_Haunch_Height(sd.haunch_length, sd.inclined ? sd.beam_angle : 0.0,
                                                          sd.haunch_angle, nullptr))
                        : 0.0;
    v.y_t = v.e->y_t;
    v.y_b = v.y_t + v.D + v.h_v * (sd.haunched && sd.haunch_both_flanges ? 2 : 1);
    v.t_p = sd.connection_type == ANSCHLUSS_END_PLATE ? sd.end_plate.t : 0.0;
    v.w = sd.layer_type ? sd.layer_plate.t : 0.0;
    v.h_c = f->extent->h_c;
    if (v.h_c > 0) v.z_c = g.column.section.z_s > 0 ? g.column.section.z_s : v.h_c / 2;
    return v;
}

void ConnDraw_Profile_Name(const Profile_Record *p, char *out) {
    out[0] = '\0';
    if (!p || p->origin != PROFILE_ORIGIN_LIBRARY) return;
    std::memcpy(out, p->name, PROFILE_NAME_LEN);
    // The copy has a fixed length, so out needs PROFILE_NAME_LEN + 1 bytes and is terminated
    // before trimming.
    out[PROFILE_NAME_LEN] = '\0';
    Str_Trim(out);
}

bool ConnDraw_Haunch_Shortened(const Anschluss_Geometry *g, const Anschluss_Side *sd, double h_c, double L) {
    if (!sd->haunched || h_c <= 0 || sd->stiffeners) return false;
    if (g->kind == ANSCHLUSS_KIND_HEAD && g->sub_kind == 2) return false;
    if (g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 1 && sd->connection_type == ANSCHLUSS_WELDED) return false;
    // With L = 100, a haunch of 260 gives 310 > 300 and is shortened; with bracket_fill set, 260
    // stays below the limit.
    return sd->haunch_length + (g->bracket_fill ? 0.0 : L / 2) > 3 * L;
}

ConnDraw_Bracket_Break ConnDraw_Bracket_Break_Of(const Anschluss_Geometry *g, const Anschluss_Side *sd, double h_c,
                                                 double load_x) {
    ConnDraw_Bracket_Break b;
    const double L = sd->haunch_length, h_b = sd->beam.h;
    if (!g->bracket_fill || h_c <= 0 || sd->haunched || L <= 0 || h_b <= 0) return b;
    const double near = std::fmax(h_b, 0.5 * h_c), a = std::fmin(std::fmax(load_x, 0.0), L);
    // before the load position, or beyond it
    double from = near, to = a - h_b;
    // On a tie the stretch before the load stays. With h_b 200, h_c 300, L 2000 and load_x 1500,
    // 200 to 1300 beats 1700 to 1800, so removed becomes 1040.
    if (L - h_b - std::fmax(near, a + h_b) > to - from) from = std::fmax(near, a + h_b), to = L - h_b;
    const double gap = 0.3 * h_b, removed = to - from - gap;
    // L is positive here, so this also rejects stretches of negative length.
    if (removed < L / 3) return b;
    b.at = from, b.gap = gap, b.removed = removed;
    return b;
}
