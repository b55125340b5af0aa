// The extent pass of the connection drawing: admission of the member profiles, the stub length,
// the vertical and horizontal layout of each drawn side and the width and height of the elevation.
#include "conndraw_extent.h"
#include "conndraw_side.h"

#include <algorithm>
#include <cmath>

#include "anschluss_normalise.h"
#include "anschluss_record.h"
#include "conn_geometry.h"
#include "conndraw_frame.h"
#include "profile_record.h"
#include "rec_version.h"
#include "num_constants.h"

namespace {

// The test builds the section it is given, so it runs on a copy: the drawing leaves the record as
// it is.
int admitted(const Profile_Record *p, const int *types, FILE *list) {
    Profile_Record copy = *p;
    return Anschluss_Check_Profile_Type(&copy, types, list, 0, Rec_Line_Prefix) == 0;
}

// The profiles the drawing can show for side i: I-sections, flat bars with cover plates, angles
// for the cleats.
bool admit_side(const Anschluss_Geometry &g, int i, FILE *list) {
    const Anschluss_Side &s = *Anschluss_Geometry_Side(&g, i);
    const int plain[] = {4, -1};
    const int cover[] = {4, 1, -1};
    const int *types = s.connection_type == ANSCHLUSS_COVER_PLATES ? cover : plain;
    if (g.kind != ANSCHLUSS_KIND_SPLICE && !admitted(&g.column.section, types, list)) return false;
    if (!admitted(&s.beam, types, list)) return false;
    if (s.connection_type == ANSCHLUSS_COVER_PLATES && !admitted(&g.left.beam, types, list)) return false;
    if (s.connection_type == ANSCHLUSS_CLEATS) {
        const int cleat[] = {4, 3, -1};
        if (!admitted(&s.cleat_section, cleat, list)) return false;
    }
    return true;
}

double weld_leg(const Anschluss_Side &s) { return std::sqrt(2.0) * std::max(s.weld_top.a, s.weld_bottom.a); }

// A splice whose cover plates are drawn: the splice kind with cover plates on the right side.
bool cover_plate_splice(const Anschluss_Geometry &g) {
    return g.kind == ANSCHLUSS_KIND_SPLICE && g.right.connection_type == ANSCHLUSS_COVER_PLATES;
}

// The largest half length of the splice's cover-plate sets in use.
double largest_half_plate(const Anschluss_Geometry &g) {
    double half = 0;
    for (const Lasche_Set *set : {&g.plates_top, &g.plates_web, &g.plates_bottom})
        if (set->kind) half = std::max(half, set->outer.l / 2);
    return half;
}

double face_depth(const Anschluss_Side &s) {
    double d = ConnGeo_Inclined_Profile_Depth(&s);
    if (d <= 0) d = s.beam.h;
    if (s.haunched) {
        const double ab = s.inclined ? s.beam_angle : 0.0;
        const double h_v = std::fabs(ConnGeo_Haunch_Height(s.haunch_length, ab, s.haunch_angle, nullptr));
        d += (s.haunch_both_flanges ? 2 : 1) * h_v;
    }
    return d;
}

// Stub length, allowance and vertical layout of one side.
void measure_side(const Anschluss_Geometry &g, int i, ConnDraw_Side_Extent &e) {
    const Anschluss_Side &s = *Anschluss_Geometry_Side(&g, i);
    const bool column = g.kind != ANSCHLUSS_KIND_SPLICE;
    const double h_c = column ? g.column.section.h : 0.0;
    double D_r = column ? h_c : s.beam.h;
    if (!column && cover_plate_splice(g)) D_r = std::max(g.right.beam.h, g.left.beam.h);
    if (g.bracket_fill) D_r = s.haunch_length;
    e.D_r = D_r;

    double L_d = D_r;
    switch (s.connection_type) {
    case ANSCHLUSS_WELDED:
    case ANSCHLUSS_END_PLATE: L_d = std::max(D_r, weld_leg(s)); break;
    case ANSCHLUSS_CLEATS: L_d = std::max(D_r, s.cleat_section.h); break;
    case ANSCHLUSS_COVER_PLATES: L_d = std::max(D_r, 1.5 * largest_half_plate(g)); break;
    default: break;
    }
    if (s.rib) L_d = std::max(L_d, 1.5 * std::max(s.rib_plate.l, s.rib_plate.b));
    e.L_d = L_d;
    e.R = D_r / 2;

    const bool plated = s.connection_type == ANSCHLUSS_WELDED || s.connection_type == ANSCHLUSS_END_PLATE;
    double top = column ? h_c / 2 : 0.0;
    if (s.column_end_distance > 0.001) {
        top = s.column_end_distance;
        if (s.connection_type != ANSCHLUSS_WELDED) top = std::max(0.0, top - s.end_plate_overhang_top);
    }
    if (plated && s.end_plate_overhang_top > 0.1) top += s.end_plate_overhang_top;
    // the top flange's cover plate stands above the beams
    const bool splice = !column && cover_plate_splice(g);
    if (splice && g.plates_top.kind) top += g.plates_top.outer.t;
    // the load carrier stands on the bracket at its load position
    const ConnDraw_View *v = ConnDraw_Get_View(i);
    if (g.bracket_fill && v && v->member) {
        const double tan_c = s.inclined ? std::tan(s.beam_angle * kRadPerDeg) : 0.0;
        top = std::max(top, v->member->h + std::fabs(v->x * tan_c));
    }
    e.y_t = top;

    e.face_depth = face_depth(s);
    // the other beam of the splice, drawn beyond the joint, may be deeper and lies lower by the
    // splice's height offset; a higher one (a negative offset) moves this beam down instead
    if (splice) {
        const double o = g.splice_height_offset;
        e.face_depth = std::max(e.face_depth, face_depth(g.left)) + std::fabs(o);
        if (o < 0) e.y_t -= o, e.face_depth += o;
    }
    double below_face = 0;
    switch (s.connection_type) {
    case ANSCHLUSS_WELDED:
        below_face = s.end_plate_overhang_bottom > 0 ? s.end_plate_overhang_bottom : std::sqrt(2.0) * s.weld_bottom.a;
        break;
    case ANSCHLUSS_END_PLATE: below_face = std::max(0.0, s.end_plate_overhang_bottom); break;
    case ANSCHLUSS_CLEATS: below_face = s.cleat_section.h; break;
    case ANSCHLUSS_COVER_PLATES: below_face = g.plates_bottom.kind ? g.plates_bottom.outer.t : 0.0; break;
    default: break;
    }
    const double tan_b = s.inclined ? std::tan(s.beam_angle * kRadPerDeg) : 0.0;
    double below = column ? std::max(h_c / 2, h_c * std::fabs(tan_b)) : 0.0;
    if (s.rib) below = std::max(below, std::max(s.rib_plate.l, s.rib_plate.b));
    e.height = e.y_t + e.face_depth + below_face + below;
    if (s.connection_type == ANSCHLUSS_END_PLATE && s.end_plate.l > e.height) e.height = s.end_plate.l;

    double connector = 0;
    switch (s.connection_type) {
    case ANSCHLUSS_WELDED: connector = weld_leg(s); break;
    case ANSCHLUSS_END_PLATE: connector = s.end_plate.t + weld_leg(s); break;
    case ANSCHLUSS_CLEATS: connector = s.cleat_gap + s.cleat_section.h; break;
    case ANSCHLUSS_COVER_PLATES: connector = g.splice_gap / 2; break;
    default: break;
    }
    if (s.layer_type) connector += s.layer_plate.t;
    e.connector = connector;
    // An inclined stub reaches further down by its length times the slope.
    e.height += std::max(L_d, s.haunch_length) * std::fabs(tan_b);
    // The head plate of the vertical frame corner runs down the column's far face to the start of
    // its numbered bolt row, the stored edge distance below the beam's top edge there (plus the
    // row's offset): the column is drawn down to it.
    if (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 2 && g.strap_thickness > 0.1 && !g.strap_present &&
        g.strap_rows >= 1)
        e.height = std::max(e.height, e.y_t + h_c * tan_b + g.head_plate_row_offset + g.strap_edge_side);
    // A haunch is drawn over its length and half a stub beyond it; the bracket over its length.
    double drawn = L_d;
    if (s.haunched || g.bracket_fill) drawn = std::max(L_d, s.haunch_length + (g.bracket_fill ? 0.0 : L_d / 2));
    // a long haunch is cut at the end of the stub
    if (ConnDraw_Haunch_Shortened(&g, &s, column ? h_c : 0.0, D_r)) drawn = L_d;
    e.width = connector + drawn;
}

// How far a side of the vertical frame corner draws beyond the column's far face: model mm in
// `far`, and in `far_paper` the paper cm its marks reach beyond that (the frame moves the
// elevation by what the left margin cannot hold). The plate under the beam runs on past the far
// flange by its length less the column and its projection at the face; the weld at the far flange
// sits its projection there back from the plate's end, its mark reaching 0.6 cm on. The head plate
// stands on the far face with the heads of its bolts outside, their numbers 0.1 cm and their chain
// 0.4 cm beyond the heads. The cut across the column ends 0.2 cm (its arrowhead some 0.35 cm)
// beyond the face, further by a rib and a haunch on the top edge.
void measure_far(const Anschluss_Record &r, int i, ConnDraw_Side_Extent &e) {
    const Anschluss_Geometry &g = r.geometry;
    e.far = e.far_paper = 0;
    if (!(g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 2)) return;
    const Anschluss_Side &s = *Anschluss_Geometry_Side(&g, i);
    const double h_c = g.column.section.h;
    const double ab = s.inclined ? s.beam_angle * kRadPerDeg : 0.0, cos_b = std::cos(ab), sin_b = std::fabs(std::sin(ab));
    const auto reach = [&e](double model, double paper) {
        e.far = std::max(e.far, model);
        e.far_paper = std::max(e.far_paper, paper);
    };
    const double r_h = s.rib ? std::max(s.rib_plate.l, s.rib_plate.b) : 0.0;
    reach(r_h + (s.haunched && s.haunch_both_flanges ? s.haunch_length : 0.0), 0.4);
    if (s.connection_type == ANSCHLUSS_END_PLATE && h_c > 0) {
        const double L_p = s.end_plate.l, o_t = s.end_plate_overhang_top, o_b = s.end_plate_overhang_bottom;
        const double end = (L_p - o_b) * cos_b - h_c;
        reach(end + s.end_plate.t * sin_b, 0);
        // the far flange's weld at the plate's underside: flange o on the right side, u on the left
        const double a1 = s.weld_top.a, t_far = i == 0 ? g.column.section.t_o : g.column.section.t_u;
        if (a1 >= 0.001 && a1 <= t_far - 0.001) reach(std::max(end, end - o_t * cos_b) + 1.5 * a1, 0.6);
    }
    if (g.strap_thickness > 0.1 && !g.strap_present && g.strap_rows >= 1) {
        const Fastener_Record &b = r.common_fastener ? s.bolts : g.strap_fastener;
        reach(g.strap_thickness + b.t_k + (b.washers >= 2 ? b.t_p : 0.0), 0.5);
    }
}

} // namespace

double ConnDraw_Far_Paper(const ConnDraw_Extent *x) {
    const ConnDraw_Side_Extent &e = x->side[0].drawn ? x->side[0] : x->side[1];
    return e.drawn ? std::max(0.0, e.far_paper - 0.4) : 0.0;
}

double ConnDraw_Make_Far_Room(ConnDraw_Extent *x, double h) {
    ConnDraw_Side_Extent &r = x->side[0], &l = x->side[1];
    if (!r.drawn) return 0.0;
    const double need = r.far + r.far_paper * h - (x->x_column + 0.4 * h);
    if (need <= 0) return 0.0;
    x->x_column += need, l.x_f += need, r.x_f += need, x->W += need;
    return need;
}

int ConnDraw_Side_Drawn(int sides, int view, int i) {
    if (sides == ANSCHLUSS_SIDES_RIGHT) return i == 0;
    if (sides == ANSCHLUSS_SIDES_LEFT) return i == 1;
    return view == 2 || view == i;
}

int ConnDraw_Measure(Anschluss_Record *record, int view, FILE *list, ConnDraw_Extent *x) {
    *x = ConnDraw_Extent{};
    Anschluss_Geometry &g = record->geometry;
    const bool column = g.kind != ANSCHLUSS_KIND_SPLICE;
    x->h_c = column ? g.column.section.h : 0.0;
    x->splice_flag = cover_plate_splice(g) ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        ConnDraw_Side_Extent &e = x->side[i];
        e.drawn = ConnDraw_Side_Drawn(g.sides, view, i);
        if (!e.drawn) continue;
        if (!admit_side(g, i, list)) {
            *x = ConnDraw_Extent{};
            return 1;
        }
        measure_side(g, i, e);
        measure_far(*record, i, e);
        e.drawn = 1;
        e.counted = view == 2 || view == i;
    }
    ConnDraw_Side_Extent &r = x->side[0], &l = x->side[1];
    // Both sides in one elevation share the top edge; the offset of the beams moves one of them down.
    if (r.drawn && l.drawn) {
        const double top = std::max(r.y_t, l.y_t);
        r.height += top - r.y_t, l.height += top - l.y_t;
        r.y_t = l.y_t = top;
        const double e = g.top_edge_offset;
        x->H = std::max(r.height, l.height) + std::fabs(e);
        if (e < -0.01) r.y_t += -e, r.height += -e;
        if (e > 0.01) l.y_t += e, l.height += e;
    } else {
        x->H = std::max(r.drawn ? r.height : 0.0, l.drawn ? l.height : 0.0);
    }
    // Left stub, column, right stub from left to right.
    // A cover-plate splice drawn from its right side shows the left beam beyond the joint as wide.
    double left_w = l.counted ? l.width : 0.0;
    // The beam of kind 3 with its plate along the column runs on beyond the column's far face.
    const bool beyond = x->splice_flag || (g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 2);
    if (beyond && !l.drawn && r.counted) left_w = r.width;
    // The vertical frame corner draws beyond the column's far face: on the left of the right side,
    // over the left side's stub, and on the right of the left side beyond the right allowance.
    if (r.drawn) left_w = std::max(left_w, r.far);
    x->x_column = left_w;
    l.x_f = left_w;
    r.x_f = left_w + x->h_c;
    x->W = left_w + x->h_c + (r.counted ? r.width : 0.0);
    // The left side alone counts it on its right as the right side alone does on its left, so that
    // the two come out at one scale as mirror images; beside the right side it needs what the
    // right side's width and allowance do not hold.
    if (l.drawn && !r.drawn) x->W += l.far;
    if (l.drawn && r.drawn) x->W += std::max(0.0, l.far - ((r.counted ? r.width : 0.0) + r.R));
    if (!r.counted && !l.counted) x->W = 0;
    return 0;
}
