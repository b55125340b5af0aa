// The derived stiffener geometry of a connection, computed by the data check after the sides: the
// levels and distance of the column stiffeners, the level flags of the sides, intermediate
// stiffeners, the column web plates' length, and the distances and diagonals of the beams.
#include "anschluss_check_steps.h"

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

// The tension plate of a side when it is there and thicker than 0.1 mm; its thickness, else 0.
double tension_plate_thickness(const Anschluss_Geometry *g, int side) {
    int present = 0;
    Plate_Record plate;
    Plate_Clear(&plate);
    // Flag 0 lets a strap or an effective head plate stand in for the tension plate, so its strap
    // thickness can come back here. On other sides the column stiffener itself may be returned.
    ConnGeo_Get_Tension_Plate(g, side, 0, &present, nullptr, nullptr, nullptr, &plate);
    return present && plate.t > 0.1 ? plate.t : 0.0;
}

// The overhang of an end-plate side counts for the flange depth; other sides have none.
double overhang_top(const Anschluss_Side &S) {
    return S.connection_type == ANSCHLUSS_END_PLATE ? S.end_plate_overhang_top : 0.0;
}
double overhang_bottom(const Anschluss_Side &S) {
    return S.connection_type == ANSCHLUSS_END_PLATE ? S.end_plate_overhang_bottom : 0.0;
}

// Upper level Z, lower level D and the level U the column stiffener follows, of one beam below the
// top edge of the right beam.
struct Beam_Levels {
    // U is the only level that the stiffener positions are built from on the upper side. Z stays
    // the centre of the beam flange, so the difference Z - U can be stored per side.
    double Z = 0, D = 0, U = 0;
};

// Levels grow downwards from the top edge of the right beam, which is why only the left beam adds
// top_edge_offset. With a left flange of 10 mm, an offset of 50 mm and no negative overhang, Z is
// 10 / 2 + 50 = 55.
Beam_Levels beam_levels(const Anschluss_Geometry *g, int side) {
    const Anschluss_Side &S = side == 0 ? g->right : g->left;
    const Profile_Record &f = S.face_section;
    const double ofs = side == 0 ? 0.0 : g->top_edge_offset;
    Beam_Levels L;
    L.Z = ConnGeo_Half_Depth(f.t_o, overhang_top(S)) + ofs;
    L.D = f.h - ConnGeo_Half_Depth(f.t_u, overhang_bottom(S)) + ofs;
    L.U = L.Z;
    // Outside the head kind the stiffener simply follows the flange centre, so U keeps the value
    // of Z.
    if (g->kind != ANSCHLUSS_KIND_HEAD) return L;

    const bool end_plate = S.connection_type == ANSCHLUSS_END_PLATE;
    if (end_plate) {
        const double t_p = S.end_plate.t;
        // A beam without a haunch uses its own angle for the lower flange too, so both levels of
        // an inclined beam shift by the same amount through the end plate.
        const double ab = S.beam_angle * kRadPerDeg, av = (S.haunched ? S.haunch_angle : S.beam_angle) * kRadPerDeg;
        if (S.inclined) {
            L.Z += t_p * std::tan(ab);
            L.D += t_p * std::tan(av);
        } else if (S.haunched) {
            // A horizontal beam with a haunch has only its lower flange sloping, so Z stays where
            // it is.
            L.D += t_p * std::tan(av);
        }
    }
    // The angle is 0 unless both sides are in use, so for a one-sided head the tangent terms below
    // vanish and the cosine is 1.
    const double theta = ConnGeo_Head_Angle(g, 0);
    const double e = end_plate ? std::max(S.end_plate_overhang_top, 0.0) : 0.0;
    const double t_tp = tension_plate_thickness(g, side);
    double Y;
    // Y is the level at the outer column face. An effective head plate starts at the upper end of
    // the end plate. A tension plate is taken at its centre: offset 0, overhang 30 and thickness
    // 10 at angle 0 give -30 + 5 = -25, which is above the beam.
    if (g->head_plate_effective)
        Y = ofs - e;
    else if (t_tp > 0)
        Y = ofs - e + t_tp / (2 * std::cos(theta));
    else
        Y = L.Z;
    const Profile_Record &c = g->column.section;
    // This carries Y inwards through the column flange on the beam's side. A positive angle means
    // the left side lies lower, so going inwards lowers the level on the right and raises it on
    // the left.
    L.U = side == 0 ? std::tan(theta) * c.t_u + Y : Y - std::tan(theta) * c.t_o;
    return L;
}

// Levels for kind 0 and for the column head of sub-kind 1.
void column_levels_of_beams(Anschluss_Geometry *g) {
    Anschluss_Column &col = g->column;
    const bool stiffened = col.stiffeners >= 1;
    if (g->sides != ANSCHLUSS_SIDES_BOTH) {
        const int k = g->sides == ANSCHLUSS_SIDES_LEFT ? 1 : 0;
        const Beam_Levels L = beam_levels(g, k);
        col.stiffener_distance = L.D - L.U;
        col.column_derived = L.U;
        // The side without a beam has no flange level, so its top edge level takes that place: 0
        // on the right, the offset on the left.
        const double z_right = k == 0 ? L.Z : 0.0, z_left = k == 1 ? L.Z : g->top_edge_offset;
        col.column_derived_2[0] = z_right - L.U;
        col.column_derived_2[1] = z_left - L.U;
        if (stiffened) Anschluss_Geometry_Side(g, k)->level_flags = 3;
        return;
    }
    const Beam_Levels R = beam_levels(g, 0), Lt = beam_levels(g, 1);
    // With two beams the outer stiffeners enclose both: the highest upper level and the lowest
    // lower level set the span.
    const double z_min = std::min(R.U, Lt.U), d_max = std::max(R.D, Lt.D);
    col.stiffener_distance = d_max - z_min;
    col.column_derived = z_min;
    col.column_derived_2[0] = R.Z - z_min;
    col.column_derived_2[1] = Lt.Z - z_min;
    if (stiffened) {
        // The lower bound keeps the comparisons below true for equal levels even when no plate
        // thickness is entered, since they use a strict less-than.
        const double h = std::max(col.stiffener_plate.t, 0.001);
        const Beam_Levels *levels[2] = {&R, &Lt};
        for (int k = 0; k < 2; ++k) {
            int flags = 0;
            // Bit 1 says the upper stiffener serves this side, bit 2 the lower one. With a 10 mm
            // plate and U levels of 5 and 12 both sides get bit 1, because 7 < 10. With 5 and 20
            // only the higher side gets it, except on a head, where both always do.
            if (g->kind == ANSCHLUSS_KIND_HEAD || std::fabs(z_min - levels[k]->U) < h) flags |= 1;
            if (std::fabs(d_max - levels[k]->D) < h) flags |= 2;
            Anschluss_Geometry_Side(g, k)->level_flags = flags;
        }
    }
    if (col.stiffener_distance > 0.1 && col.stiffener_switch && col.column_flag_a) {
        const double t = col.stiffener_plate.t > 0.1 ? col.stiffener_plate.t : (g->left.beam.t_o + g->left.beam.t_u) / 2;
        // The remaining inner levels are the lower of the two upper flanges and the higher of the
        // two lower ones, measured from the top stiffener. They can be in reverse order when the
        // beams hardly overlap, hence the swap.
        double top = std::max(R.Z, Lt.Z) - z_min, bottom = std::min(R.D, Lt.D) - z_min;
        if (bottom < top) std::swap(top, bottom);
        const double span = col.stiffener_distance;
        auto near_end = [&](double v) { return std::fabs(v) < 3 * t || std::fabs(span - v) < 3 * t; };
        // A level within 3 t of either end is dropped as 0, which later code reads as no stiffener
        // there. With t = 10 and a span of 400, a level of 20 becomes 0 while 50 is kept.
        col.stiffener_distance_top = near_end(top) ? 0.0 : top;
        col.stiffener_distance_bottom = near_end(bottom) ? 0.0 : bottom;
    }
}

// Levels and diagonal of the column of a frame joint of sub-kind 1.
void column_levels_of_frame(Anschluss_Geometry *g) {
    Anschluss_Column &col = g->column;
    const int k = g->sides == ANSCHLUSS_SIDES_LEFT ? 1 : 0;
    Anschluss_Side &S = *Anschluss_Geometry_Side(g, k);
    const Profile_Record &f = S.face_section, &c = col.section;
    // The beam angle counts only when the side is marked inclined. A haunch angle replaces it for
    // the lower flange, and column_flag_e decides whether the upper column stiffener follows it.
    const double ab = (S.inclined ? S.beam_angle : 0.0) * kRadPerDeg;
    const double av = S.haunched ? S.haunch_angle * kRadPerDeg : ab;
    const double ae = col.column_flag_e ? ab : 0.0;
    const double t_c = k == 0 ? c.t_u : c.t_o;
    const bool end_plate = S.connection_type == ANSCHLUSS_END_PLATE;
    const bool welded = S.connection_type == ANSCHLUSS_WELDED;
    const double z = ConnGeo_Half_Depth(f.t_o, overhang_top(S));
    const double d_u = ConnGeo_Half_Depth(f.t_u, overhang_bottom(S));
    const double u = end_plate ? S.end_plate.t * std::tan(ab) : 0.0;
    const double w = end_plate ? S.end_plate.t * std::tan(av) : 0.0;
    const double t_tp = tension_plate_thickness(g, k);
    double &sd = col.stiffener_distance, &cd = col.column_derived;

    // Start from the flange centres: a 300 mm face section with 10 mm flanges and no slope gives
    // sd = 290 and cd = 5. Later steps take from sd what they give to cd, so the lower level sd +
    // cd stays put, except in the column_flag_d step.
    sd = f.h + w - (z + u) - d_u;
    cd = z + u;
    if (col.column_flag_e) {
        sd -= std::tan(ab) * t_c;
        cd += std::tan(ab) * t_c;
    }
    // This lowers the lower level only. When column_flag_e is set as well, the two shifts cancel
    // in sd while cd keeps its own.
    if (col.column_flag_d && !S.haunched) sd += std::tan(ab) * t_c;
    if (!g->strap_present && g->head_plate_effective) {
        // The terms z and u cancel out, so cd ends at the strap thickness less the overhang. At
        // angle 0 a thickness of 20 and an overhang of 30 give cd = -10, 10 mm above the beam's
        // top edge.
        double T = g->strap_thickness / std::cos(ae) - z;
        if (end_plate && S.end_plate_overhang_top > 0) T -= S.end_plate_overhang_top;
        sd += u - T;
        cd += T - u;
    } else if (!g->strap_present) {
        // An end plate whose first bolt row does not lie in the extension is handled like a welded
        // beam. The upper level then moves from the flange centre to the centre of the sloping
        // tension plate.
        const bool below_first_row = welded || (end_plate && S.end_plate_overhang_top < S.edge_top);
        if (below_first_row && col.column_flag_e && t_tp > 0) {
            const double q = t_tp / (2 * std::cos(ab));
            sd += z - q;
            cd += q - z;
        }
    } else {
        sd += z;
        cd -= z;
    }
    if (col.diagonal_present) {
        const double web = c.h - c.t_o - c.t_u;
        const double t_st = col.stiffener_plate.t;
        // X becomes the clear height between the plates: half a plate comes off at the bottom, and
        // half of whatever plate sits at the top. With a strap or an effective head plate nothing
        // is taken off there, unless a welded side has a tension plate.
        double X = sd - t_st / 2;
        if (welded && t_tp > 0)
            X -= t_tp / (2 * std::cos(ae));
        else if (!g->strap_present && !g->head_plate_effective)
            X -= t_st / (2 * std::cos(ae));
        if (S.inclined && col.diagonal_type == 0) X -= std::tan(ae) * web;
        // The angle is measured from the direction across the column web. A clear web of 300 and X
        // = 400 give a length of 500 and about 53.1 degrees.
        col.diagonal_angle = std::atan2(X, web) / kRadPerDeg;
        col.diagonal_plate.l = std::sqrt(web * web + X * X);
    }
    if (col.stiffeners >= 1) S.level_flags = 3;
}

// An intermediate stiffener kept 3 t clear of the column stiffener levels.
void place_intermediate_stiffener(const Anschluss_Column &col, Anschluss_Side &S) {
    // The column levels must already be set when this runs. Without its own thickness the
    // stiffener borrows that of the column stiffener.
    const double t = S.intermediate_stiffener_thickness > 0.1 ? S.intermediate_stiffener_thickness : col.stiffener_plate.t;
    double &d = S.intermediate_stiffener_distance;
    const double top = col.stiffener_distance_top, bottom = col.stiffener_distance_bottom, span = col.stiffener_distance;
    // Only the first condition that holds moves d. With t = 10 and a span of 400, d = 12 becomes
    // 30 and d = 390 becomes 370. Near an inner top level of 150, d = 140 is pushed past it to
    // 180.
    if (d < 3 * t)
        d = 3 * t;
    else if (top > 0.1 && std::fabs(d - top) < 3 * t)
        d = top + 3 * t;
    else if (bottom > 0.1 && d > bottom - 3 * t)
        d = bottom - 3 * t;
    else if (span > 0.1 && d > span - 3 * t)
        d = span - 3 * t;
}

// Distance of the stiffeners of a beam at the column face.
double beam_stiffener_distance(const Anschluss_Geometry *g, int k, const Anschluss_Side &S) {
    const Profile_Record &col = g->column.section, &b = S.beam;
    const int kind = g->kind, sub = g->sub_kind;
    const double ab = (S.inclined ? S.beam_angle : 0.0) * kRadPerDeg;
    const double c = std::cos(ab), tn = std::tan(ab);
    const double dv = (S.haunch_angle - S.beam_angle) * kRadPerDeg;
    // B is the column flange on the beam's own side and A the opposite one, so the left beam swaps
    // them.
    const double A = k == 0 ? col.t_o : col.t_u, B = k == 0 ? col.t_u : col.t_o;
    const double h_c = col.h, t_p = S.end_plate.t, t_k = g->strap_thickness, t_fv = S.haunch_flange_thickness;
    const int ss = S.side_switch;
    const bool welded = S.connection_type == ANSCHLUSS_WELDED, end_plate = S.connection_type == ANSCHLUSS_END_PLATE;
    const bool strap = g->strap_present, effective = g->head_plate_effective;
    const double t_tp = welded ? tension_plate_thickness(g, k) : 0.0;

    // With a 300 mm column, 20 mm flanges and no slope this gives 300 - 10 - 10 = 280, the
    // distance between the flange centres.
    if (kind == ANSCHLUSS_KIND_BRACKET || (kind == ANSCHLUSS_KIND_HEAD && sub == 1)) return h_c - B / 2 - A / (2 * c);
    if (kind == ANSCHLUSS_KIND_HEAD) {
        if (!S.haunched) return (h_c - B / 2) / c - A / (2 * c);
        const double m = 2;
        return (m * S.haunch_length + h_c) / c - t_fv / std::sin(dv);
    }
    if (sub == 2 && S.haunched) {
        double G = (S.haunch_length + h_c) / c;
        if (end_plate) G += t_p / std::tan(dv);
        G -= t_fv / (2 * std::sin(dv));
        if (welded) return G - tn * b.t_u - (t_tp > 0 ? t_tp / (2 * c) : 0.0);
        if (end_plate && !strap) {
            if (!effective) return G - A / (2 * c) - tn * t_p - (ss != 2 ? tn * b.t_u : 0.0);
            return G + S.end_plate_overhang_top - (ss == 1 ? t_k / c : 0.0);
        }
        return G;
    }
    // For sub-kind 2 the distance runs along the sloping beam, hence the division by the cosine.
    // Other sub-kinds keep it square to the column.
    const double H = sub == 2 ? (h_c - B / 2) / c : h_c - B / 2;
    if (welded) {
        double d = H;
        if (t_tp > 0) d -= t_tp / (2 * c);
        if (ss == 2) d -= tn * b.t_u;
        return d;
    }
    if (end_plate && !strap) {
        if (!effective) return H - A / (2 * c);
        // An effective head plate moves the end out to the plate's upper edge. With H = 290,
        // overhang 20, strap thickness 15, no slope and side_switch 1 the result is 295.
        if (ss == 1) return H + S.end_plate_overhang_top + tn * t_p - t_k / c;
        return H + S.end_plate_overhang_top + tn * t_p + (ss == 0 ? tn * b.t_u : 0.0);
    }
    return H;
}

// Angle and length of a beam's diagonal stiffener at a vertical frame corner.
void beam_diagonal(const Anschluss_Geometry *g, int k, Anschluss_Side &S, double d_st) {
    const Profile_Record &b = S.beam;
    const double ab = (S.inclined ? S.beam_angle : 0.0) * kRadPerDeg;
    const double c = std::cos(ab), s = std::sin(ab), tn = std::tan(ab);
    const double t_s = S.stiffener_plate.t;
    const int ss = S.side_switch, dt = S.diagonal_type;
    const bool welded = S.connection_type == ANSCHLUSS_WELDED;
    const bool strap = g->strap_present, effective = g->head_plate_effective;
    const double t_tp = welded ? tension_plate_thickness(g, k) : 0.0;
    // X starts as the stiffener distance and Y as the clear web depth. The branches trim X by half
    // plate thicknesses and either project both onto the axes or leave them along the beam, which
    // corrected records.
    double X = d_st, Y = b.h - b.t_o - b.t_u;
    bool corrected = false;
    if (ss == 2 && welded) {
        X *= c;
        if (t_tp > 0) X -= (t_s * c + t_tp) / 2;
        if (dt == 1) {
            X -= Y * s;
            Y = Y / c + tn * X;
        } else if (dt == 0) {
            Y = Y / c - tn * X;
        } else {
            Y = Y / c + tn * X;
        }
    } else if (ss == 2) {
        X -= t_s / 2;
        if (!strap && !effective) X -= t_s / 2;
        corrected = true;
    } else if (!S.haunched) {
        if (!strap && effective && ss != 1) {
            X -= t_s / (2 * c);
            if (dt == 1) X += tn * Y;
            corrected = true;
        } else {
            X *= c;
            Y /= c;
            if (welded && t_tp > 0)
                X -= t_tp / 2;
            else if (!strap && !effective)
                X -= t_s / 2;
            X -= t_s / 2;
            Y += dt == 0 ? -tn * X : tn * X;
        }
    } else {
        if (welded && t_tp > 0)
            X -= t_tp / (2 * c);
        else
            X -= t_s / 2;
        if (!strap && !effective) X -= t_s / (2 * c);
        if (!(!strap && effective && ss != 1) && dt == 0) X -= tn * Y;
        corrected = true;
    }
    double angle = std::atan2(Y, X) / kRadPerDeg;
    // Legs left along the beam give an angle relative to the beam, so its slope is put back in.
    // The sign depends on which way the diagonal runs: 36.9 degrees with a 5 degree slope becomes
    // 41.9, or 31.9 for type 0.
    if (corrected && S.inclined) angle += dt != 0 ? S.beam_angle : -S.beam_angle;
    S.diagonal_angle = angle;
    S.diagonal_plate.l = std::sqrt(X * X + Y * Y);
}

} // namespace

int Anschluss_Check_Stiffener_Levels(Anschluss_Geometry *g, FILE *list, int level, int) {
    // Splices have no column to stiffen, and the function returns 0 on every path. The order below
    // matters: the column levels feed the intermediate stiffeners and the web plate length.
    if (!g || g->kind == ANSCHLUSS_KIND_SPLICE) return 0;
    Anschluss_Column &col = g->column;
    const int kind = g->kind, sub = g->sub_kind;
    const int used = g->sides == ANSCHLUSS_SIDES_LEFT ? 1 : 0;
    Anschluss_Side &S = *Anschluss_Geometry_Side(g, used);

    col.diagonal_present = 0;
    if (col.stiffeners >= 1) {
        if (kind == ANSCHLUSS_KIND_BRACKET) col.stiffeners = 1;
        // The column's diagonal is derived anew on each run from a stiffener setting of 2. The
        // beam's diagonal_present, by contrast, is an input.
        if (kind == ANSCHLUSS_KIND_FRAME && sub == 1 && S.connection_type < ANSCHLUSS_CLEATS && col.stiffeners == 2)
            col.diagonal_present = 1;
    }
    // Clearing first means that kinds which compute no column levels, such as frames of sub-kind
    // 2, end with zeros instead of results from an earlier run.
    col.stiffener_distance = col.column_derived = 0;
    col.stiffener_distance_top = col.stiffener_distance_bottom = 0;
    col.column_derived_2[0] = col.column_derived_2[1] = 0;
    g->right.level_flags = g->left.level_flags = 0;

    if (kind == ANSCHLUSS_KIND_BRACKET || (kind == ANSCHLUSS_KIND_HEAD && sub == 1))
        column_levels_of_beams(g);
    else if (kind == ANSCHLUSS_KIND_FRAME && sub == 1)
        column_levels_of_frame(g);

    for (int k = 0; k < 2; ++k) {
        Anschluss_Side &T = *Anschluss_Geometry_Side(g, k);
        if (Anschluss_Side_In_Use(g, k) && T.intermediate_stiffener > 0) place_intermediate_stiffener(col, T);
    }

    if (col.web_plate_count > 0) {
        // The haunch matters only where the lower stiffener may slope, which is a frame of
        // sub-kind 1 with column_flag_d set.
        const int haunch = kind == ANSCHLUSS_KIND_FRAME && sub == 1 && col.column_flag_d ? S.haunched : 0;
        const double l = ConnGeo_Web_Plate_Length(g, haunch, 0, 0);
        // An entered length is only ever raised to the computed one. An unset length stays unset
        // and is just listed, so that later readers still derive it.
        if (col.web_plate.l >= 0.001) {
            if (col.web_plate.l < l) col.web_plate.l = l;
        } else if (list && level > 1) {
            OList_Printf(list, "%s(mittlere) Länge des Stegblechs l╬\\s╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, l);
        }
    }

    for (int k = 0; k < 2; ++k) {
        if (!Anschluss_Side_In_Use(g, k)) continue;
        Anschluss_Side &T = *Anschluss_Geometry_Side(g, k);
        T.stiffener_distance = 0;
        const double d_st = beam_stiffener_distance(g, k, T);
        T.stiffener_distance = d_st;
        if (kind == ANSCHLUSS_KIND_FRAME && sub == 2 && T.diagonal_present) beam_diagonal(g, k, T, d_st);
    }
    return 0;
}
