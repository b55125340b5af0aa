// The oriented side data of a connection per load case: the mirrored model of a side whose load
// case puts the tension at the bottom, the welds in tension-flange order and the bolt-row model.
#include "nchw_side_data.h"

#include "anschluss_normalise.h"
#include "anschluss_record.h"
#include "anschluss_results.h"
#include "conn_geometry.h"
#include "nchw_face_forces.h"
#include "weld_check.h"
#include "weld_record.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRows = ANSCHLUSS_RESULT_ROWS;

// Bounds the row count to the array size, so that loops over n stay inside the fixed kRows arrays
// even if the record holds a negative or too large count.
int side_rows(const Anschluss_Side &S) { return std::clamp(S.rows, 0, int(kRows)); }

// Whether the load case puts the tension at the bottom of the beam.
bool tension_at_bottom(const Anschluss_Record *r, int lc, int k, const Anschluss_Side &S) {
    Nchw_Face_Forces f{};
    Nchw_Face_Internal_Forces(r, lc, k, r->geometry.sub_kind, &f);
    // Forces below 0.01 become exact zeros, so rounding noise around zero cannot flip the side.
    // The axial force keeps only its magnitude, so tension and compression are treated alike
    // below.
    const double M = std::fabs(f.m_d) < 0.01 ? 0.0 : f.m_d;
    const double n = std::fabs(f.n_d) < 0.01 ? 0.0 : std::fabs(f.n_d);
    if (S.connection_type == ANSCHLUSS_END_PLATE && std::fabs(M) < 0.001 && n > 0.001) {
        // Axial force alone: mirrored when the rows' centroid lies above the beam's centroid.
        const double w = ConnGeo_Bolt_Row_Centroid(&r->geometry, k, nullptr) + S.beam.z_s + S.beam.t_u / 2 - S.beam.h;
        return w >= 0.001;
    }
    return M < -0.001;
}

// The side turned upside down in `c` (a copy of S).
void mirror_side(const Anschluss_Geometry &g, const Anschluss_Side &S, Anschluss_Side &c) {
    const Profile_Record &b = S.beam;
    const bool one_sided = S.haunched && !S.haunch_both_flanges;
    // A library section stays one only if turning it over gives the same section. An inclined
    // beam, a one-sided haunch or an unequal section makes it parametric, because its dimensions
    // are rewritten below.
    if (c.beam.origin == PROFILE_ORIGIN_LIBRARY) {
        const bool keeps = !S.inclined && (!S.haunched || S.haunch_both_flanges) && b.rolled && b.symmetric;
        if (!keeps) c.beam.origin = PROFILE_ORIGIN_PARAMETRIC;
    }
    if (!one_sided) {
        // The sources are read from S, never from c, so top and bottom can be exchanged without
        // temporaries.
        c.beam.b_o = b.b_u, c.beam.t_o = b.t_u, c.beam.r_top = b.r_bottom, c.beam.a_top = b.a_bottom;
    } else {
        // With a one-sided haunch the haunch flange becomes the new top flange, and the old top
        // flange becomes the flange of the haunch.
        c.beam.b_o = S.haunch_flange_width, c.beam.t_o = S.haunch_flange_thickness;
        c.beam.r_top = S.haunch_root_radius, c.beam.a_top = S.haunch_weld;
        c.haunch_flange_width = b.b_o;
        c.haunch_flange_thickness = b.t_o;
        c.haunch_web_thickness = b.t_w;
        // The haunch needs both a root radius and a weld throat, but the beam supplies one of
        // them, so the other follows by the factor √2: a rolled radius of 18 gives a throat of
        // 12.7, a throat of 5 gives a radius of 7.07.
        if (b.rolled) {
            c.haunch_root_radius = b.r_top;
            c.haunch_weld = 0.7071067811865475 * b.r_top;
        } else {
            c.haunch_weld = b.a_top;
            c.haunch_root_radius = 1.4142135623730951 * b.a_top;
        }
    }
    c.beam.b_u = b.b_o, c.beam.t_u = b.t_o, c.beam.r_bottom = b.r_top, c.beam.a_bottom = b.a_top;
    // Turning over exchanges the two slopes and reverses their signs: beam 5 and haunch 12 become
    // beam -12 and haunch -5. With haunches on both flanges the angles stay.
    if (!S.haunch_both_flanges) {
        c.beam_angle = -S.haunch_angle;
        c.haunch_angle = -S.beam_angle;
    }
    // Stiffeners survive the turn only with no length given or when they fill the clear depth. For
    // h = 300 and two flanges of 10 the limit is 279.9, so a length of 150 drops them.
    if (c.stiffeners) {
        const double L = S.stiffener_plate.l;
        c.stiffeners = L < 0.1 || L > b.h - 0.1 - (b.t_o + b.t_u);
    }
    // Uses the angles and depth of S, since those in c may already be exchanged.
    if (S.inclined || one_sided) {
        c.beam.h = b.h * std::cos((S.haunch_angle - S.beam_angle) * kRadPerDeg);
        c.haunch_length = S.haunch_length - b.h * std::sin(S.beam_angle * kRadPerDeg);
    }
    if (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 1 && S.connection_type == ANSCHLUSS_WELDED && S.beam_splice) {
        // the splice's first row counts from the new top edge, and its flange welds change places
        c.beam_splice_edge_top = b.h - (S.beam_splice_edge_top + S.beam_splice_pitch);
        c.beam_splice_extra[0] = S.beam_splice_extra[2];
        c.beam_splice_extra[2] = S.beam_splice_extra[0];
    }
    Anschluss_Normalise_Side(&c, g.geometry_switch_l, 0, 0, nullptr, nullptr, 0, 0);
    // The else matters: two separate tests would turn 1 into 2 and straight back into 1. Other
    // values stay as they are.
    if (c.rib_position == 1)
        c.rib_position = 2;
    else if (c.rib_position == 2)
        c.rib_position = 1;
}

// The three welds of a welded or end-plate side in tension-flange order, in the side copy.
void order_welds(const Anschluss_Geometry &g, const Anschluss_Side &S, Anschluss_Side_Result &rs) {
    Anschluss_Side &c = rs.side_model;
    Weld_Record &w1 = c.weld_top, &w2 = c.weld_web, &w3 = c.weld_bottom;
    // w1 is at the tension flange and w3 at the opposite one. The welds come from S, so
    // rs.mirrored must be set before this runs.
    WeldChk_Copy_Weld(rs.mirrored ? &S.weld_bottom : &S.weld_top, &w1);
    WeldChk_Copy_Weld(rs.mirrored ? &S.weld_top : &S.weld_bottom, &w3);
    WeldChk_Copy_Weld(&S.weld_web, &w2);
    const bool welded_splice = g.kind == ANSCHLUSS_KIND_SPLICE && S.connection_type == ANSCHLUSS_WELDED;
    if (!welded_splice) {
        // These are the angles of the copy, already exchanged if mirrored. A throat of 0.1 or less
        // counts as no weld and gets 90. Inclined with ab = 10 and a one-sided haunch with av =
        // 25, w1 gets 80 and w3 gets 100 + 15 = 115.
        const double ab = c.beam_angle, av = c.haunch_angle;
        w1.angle = w1.a <= 0.1 ? 90.0 : (c.inclined ? 90.0 - ab : 90.0) + (c.haunch_both_flanges ? ab - av : 0.0);
        w3.angle = w3.a <= 0.1 ? 90.0 : (c.inclined ? 90.0 + ab : 90.0) + (c.haunched ? av - ab : 0.0);
    }
    // Here the throat equals the thickness of the part joined, replacing the copied value. It has
    // to happen before the throat rules are applied.
    if (welded_splice && S.splice_weld_sides == 1) {
        const bool one_sided = c.haunched && !c.haunch_both_flanges;
        w1.a = c.haunched && !one_sided ? c.haunch_flange_thickness : c.beam.t_o;
        w2.a = c.beam.t_w;
        w3.a = c.haunched ? c.haunch_flange_thickness : c.beam.t_u;
    }
    WeldChk_Check_Throat_Rules(&w2, 0, 0, 0, 0, nullptr, 0, "", 0);
    WeldChk_Check_Throat_Rules(&w1, 0, 0, 0, 0, nullptr, 0, "", 0);
    WeldChk_Check_Throat_Rules(&w3, 0, 0, 0, 0, nullptr, 0, "", 0);
}

// The bolt-row model of an end-plate side in one orientation.
void end_plate_model(const Anschluss_Side &S, bool mirrored, int tension_zone, Anschluss_Side_Result &rs) {
    const int n = side_rows(S);
    Anschluss_Side &c = rs.side_model;
    const Profile_Record &f = S.face_section;
    double s[kRows] = {}, z[kRows] = {};
    // n rows have n - 1 pitches, read backwards when mirrored: 70, 200 becomes 200, 70.
    for (int k = 0; k + 1 < n; ++k) s[k] = mirrored ? S.pitch[n - 2 - k] : S.pitch[k];
    const double x = mirrored ? ConnGeo_Half_Depth(f.t_o, S.end_plate_overhang_top)
                              : ConnGeo_Half_Depth(f.t_u, S.end_plate_overhang_bottom);
    // Lever of the first row from the tension end; the others follow by subtracting pitches. With
    // f.h = 300, overhang 20, edge distance 60 and x = 5, z[0] is 255, and a pitch of 70 puts the
    // next row at 185.
    if (n > 0)
        z[0] = mirrored ? f.h + S.end_plate_overhang_bottom - S.edge_bottom - x
                        : f.h + S.end_plate_overhang_top - S.edge_top - x;
    for (int k = 1; k < n; ++k) z[k] = z[k - 1] - s[k - 1];
    const int n_t = std::clamp(mirrored ? S.tension_rows_bottom : S.tension_rows_top, 0, n);
    int rows = 0, tension = 0;
    for (int k = 0; k < n; ++k) {
        // A row at zero lever is left out of both counts, though negative levers still count.
        if (std::fabs(z[k]) <= 0.001) continue;
        ++rows;
        if (k < n_t) ++tension;
    }
    int shear = mirrored ? S.shear_rows_bottom : S.shear_rows_top;
    // In this mode at least one row carries tension if any row counts, and all n rows take shear,
    // including those at zero lever.
    if (tension_zone) {
        if (tension == 0 && rows > 0) tension = 1;
        shear = n;
    }
    c.end_plate_overhang_top = mirrored ? S.end_plate_overhang_bottom : S.end_plate_overhang_top;
    c.end_plate_overhang_bottom = mirrored ? S.end_plate_overhang_top : S.end_plate_overhang_bottom;
    c.edge_top = mirrored ? S.edge_bottom : S.edge_top;
    c.edge_bottom = mirrored ? S.edge_top : S.edge_bottom;
    // Runs over the whole array, not just n, so that values copied from S beyond the last row are
    // cleared. Mirrored with n = 4, row 0 takes its bolts from row 3.
    for (int k = 0; k < kRows; ++k) {
        c.pitch[k] = s[k];
        rs.row_lever[k] = z[k];
        const int from = k < n ? (mirrored ? n - 1 - k : k) : -1;
        const int bolts = from >= 0 ? S.row_bolts[from] : 0;
        rs.row_tension_bolts[k] = rs.row_shear_bolts[k] = c.row_bolts[k] = bolts;
        c.row_position[k] = from >= 0 ? S.row_position[from] : 0;
        rs.row_list[k] = from >= 0 ? S.pitch[from] : 0.0;
    }
    c.rows = rows;
    rs.tension_bolt_rows = tension;
    rs.shear_rows = shear;
    rs.elastic_rows = 0;
}

// The single bolt row of a flange-cleat side in the column leg.
void cleat_model(const Anschluss_Side &S, Anschluss_Side_Result &rs) {
    Anschluss_Side &c = rs.side_model;
    const double h = S.face_section.h, b_a = S.cleat_length, t_a = S.cleat_section.t_w, e_1 = S.edge_top;
    // For h = 300, b_a = 100, e_1 = 40 and t_a = 10, D is 300 + 2 · 60 = 420 and z0 is 300 + 100 +
    // 5 - 40 = 365. A lever below 0.001 becomes zero and leaves no tension row.
    const double D = h + 2 * (b_a - e_1);
    double z0 = h + b_a + t_a / 2 - e_1;
    if (z0 < 0.001) z0 = 0;
    for (int k = 0; k < kRows; ++k) {
        c.pitch[k] = rs.row_lever[k] = rs.row_list[k] = 0;
        rs.row_tension_bolts[k] = rs.row_shear_bolts[k] = c.row_bolts[k] = c.row_position[k] = 0;
    }
    c.pitch[0] = D >= 0.001 ? D : 0.0;
    rs.row_lever[0] = z0;
    rs.row_list[0] = D;
    rs.row_tension_bolts[0] = rs.row_shear_bolts[0] = c.row_bolts[0] = S.row_bolts[0];
    c.row_position[0] = S.row_position[0];
    c.rows = rs.tension_bolt_rows = z0 > 0.001 ? 1 : 0;
    // The shear rows follow the entered row count, independent of the single tension row.
    rs.shear_rows = std::clamp(S.rows, 0, int(kRows));
    c.edge_top = e_1;
    c.edge_bottom = S.edge_bottom;
    rs.elastic_rows = 0;
}

// Fills the results of side k for each load case in two passes. The first copies the entered side
// and settles orientation and welds; the second builds the row model or overhangs from that
// orientation. The results array must hold at least loads.count entries.
void prepare_side(Anschluss_Record *r, int k, int tension_zone) {
    const Anschluss_Geometry &g = r->geometry;
    const Anschluss_Side &S = *Anschluss_Geometry_Side(&g, k);
    const int cases = r->loads.count;
    const bool cover_splice = g.kind == ANSCHLUSS_KIND_SPLICE && g.right.connection_type == ANSCHLUSS_COVER_PLATES;
    for (int lc = 0; lc < cases; ++lc) {
        Anschluss_Side_Result &rs = r->results[lc].side[k];
        rs.mirrored = 0;
        // Starting from a fresh copy means a repeated call does not mirror an already mirrored
        // side.
        rs.side_model = S;
        Anschluss_Side &c = rs.side_model;
        const bool welded_frame_splice = g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 1 &&
                                         S.connection_type == ANSCHLUSS_WELDED && S.beam_splice;
        // Must come before mirroring, which tests the stiffener flag of the copy.
        if (!S.haunched || welded_frame_splice) c.stiffeners = 0;
        // A cover-plate splice is neither mirrored nor given a row model; side 1 receives the left
        // geometry whichever side is being prepared.
        if (cover_splice) {
            r->results[lc].side[1].side_model = g.left;
            continue;
        }
        if (tension_at_bottom(r, lc, k, S)) {
            mirror_side(g, S, c);
            rs.mirrored = 1;
        }
        if (S.connection_type == ANSCHLUSS_WELDED || S.connection_type == ANSCHLUSS_END_PLATE) order_welds(g, S, rs);
        c.column_end_distance = g.kind != ANSCHLUSS_KIND_SPLICE && !rs.mirrored ? S.column_end_distance : 0.0;
    }
    if (cover_splice) return;
    for (int lc = 0; lc < cases; ++lc) {
        Anschluss_Side_Result &rs = r->results[lc].side[k];
        switch (S.connection_type) {
        case ANSCHLUSS_WELDED: {
            const double top = g.intermediate_overhang_top, bottom = g.intermediate_overhang_bottom;
            // The overhang at the tension flange is the bottom one when the side is mirrored.
            rs.h_zw_tension = rs.mirrored ? bottom : top;
            rs.h_zw_compression = rs.mirrored ? top : bottom;
            break;
        }
        case ANSCHLUSS_END_PLATE:
            end_plate_model(S, rs.mirrored != 0, tension_zone, rs);
            break;
        case ANSCHLUSS_CLEATS:
            cleat_model(S, rs);
            break;
        default:
            break;
        }
    }
}

}  // namespace

int Nchw_Tension_Zone_Switch(const Anschluss_Record *record) { return record->geometry.rows_individually; }

// Does nothing without a record or results array. The tension_zone switch affects end-plate sides
// only.
void Nchw_Prepare_Side_Data(Anschluss_Record *record, int tension_zone) {
    if (!record || !record->results) return;
    const int sides = record->geometry.sides;
    if (sides == ANSCHLUSS_SIDES_RIGHT || sides == ANSCHLUSS_SIDES_BOTH) prepare_side(record, 0, tension_zone);
    if (sides == ANSCHLUSS_SIDES_LEFT || sides == ANSCHLUSS_SIDES_BOTH) prepare_side(record, 1, tension_zone);
}
