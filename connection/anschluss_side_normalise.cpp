// The normalisations of one connection side that the data check runs between its side checks:
// end-plate length, overhangs, row counts, pitches, e_u, side edge and bolt gauge; the per-row
// tables; rib weld; separation layer; the three beam welds; packing plate; preload; corner diagonals.
#include "anschluss_check_steps.h"

#include "anschluss_record.h"
#include "boltchk_preload.h"
#include "program_state.h"
#include "rec_version.h"
#include "weld_check.h"
#include "weld_data.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

// Works in place through a pointer and only ever lifts a value, so an overhang already above its
// floor stays as entered.
void raise_to(double *v, double floor) {
    if (*v < floor) *v = floor;
}

// Radians. A side that is not inclined counts as 0 whatever angle is still stored in it.
double angle_of(const Anschluss_Side &s) { return (s.inclined ? s.beam_angle : 0.0) * kRadPerDeg; }

// Overhangs and length of the end plate by connection kind and sub-kind.
void end_plate_overhangs(Anschluss_Geometry *g, Anschluss_Side &S) {
    const Profile_Record &b = S.beam, &c = g->column.section;
    double &h_po = S.end_plate_overhang_top, &h_pu = S.end_plate_overhang_bottom, &h_p = S.end_plate.l;
    const double alpha = angle_of(S);
    const bool vertical = (g->kind == ANSCHLUSS_KIND_FRAME || g->kind == ANSCHLUSS_KIND_HEAD) && g->sub_kind == 2;
    if (vertical) {
        // A negative overhang is allowed as far as 0.8 of the flange thickness: with a 20 mm
        // flange the plate may end up to 16 mm inside the outer face, no further.
        raise_to(&h_po, -0.8 * c.t_o);
        raise_to(&h_pu, -0.8 * c.t_u);
        // The plate lies across the column section here, so its depth counts along the cut: c.h /
        // cos(alpha). A haunch lengthens the plate by its own inclined length, twice for the head
        // kind.
        h_p = h_po + h_pu + c.h / std::cos(alpha);
        if (S.haunched) {
            const double L = S.haunch_length / std::cos(alpha);
            h_p += g->kind == ANSCHLUSS_KIND_HEAD ? 2 * L : L;
        }
    } else if (g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 3) {
        // beta is the tilt of the diagonal cut and gamma what remains to a right angle. With alpha
        // 0 and c.h = b.h = 300, both are 45 degrees and the cut is 300 / cos 45 = 424.3 long; for
        // a 20 mm plate the floors become -20 at the top and +20 at the bottom.
        const double beta = std::atan2(c.h / std::cos(alpha) - b.h * std::tan(alpha), b.h);
        const double gamma = kPi / 2 - (alpha + beta);
        raise_to(&h_po, std::tan(-beta) * S.end_plate.t);
        raise_to(&h_pu, std::tan(gamma) * S.end_plate.t);
        S.end_plate_inclination = gamma / kRadPerDeg;
        h_p = h_po + h_pu + b.h / std::cos(beta);
    } else {
        // With a strap the entered overhangs stand without a floor, but still go into the length
        // below.
        if (!g->strap_present) {
            raise_to(&h_po, -0.8 * b.t_o);
            raise_to(&h_pu, -0.8 * b.t_u);
        }
        h_p = h_po + h_pu + S.face_section.h;
    }
}

// Tension and shear row counts against the number of rows.
void row_counts(const Anschluss_Geometry *g, Anschluss_Side &S) {
    const int n = S.rows;
    int *counts[] = {&S.tension_rows_top, &S.tension_rows_bottom, &S.shear_rows_top, &S.shear_rows_bottom};
    if (!g->rows_individually) {
        // Counts are only capped here, so a smaller entry survives.
        for (int *c : counts) *c = std::min(*c, n);
    } else if (!g->auto_groups) {
        // Shear gets the rows that tension leaves over, but at least one: 4 rows with 3 in tension
        // give 1, and 2 rows with 2 in tension also give 1, so that row then counts in both.
        S.shear_rows_top = std::max(n - S.tension_rows_top, 1);
        S.shear_rows_bottom = std::max(n - S.tension_rows_bottom, 1);
    } else {
        for (int *c : counts) *c = n;
    }
}

// Four bolts per row in a splice: only the rows the overhangs can hold count in tension.
void four_bolt_tension_rows(const Anschluss_Geometry *g, Anschluss_Side &S) {
    const double e_o = S.edge_top, e_u = S.edge_bottom;
    const double h_po = S.end_plate_overhang_top, h_pu = S.end_plate_overhang_bottom;
    if (!g->rows_individually) {
        // An overhang holds a row outside the flange only if it exceeds the edge distance: edge 40
        // and overhang 80 allow 2 tension rows, overhang 40 allows 1. The limit never raises an
        // entered count.
        auto limit = [](int *count, double overhang, double edge) {
            if (overhang <= edge + 0.001)
                *count = std::min(*count, 1);
            else
                *count = std::min(*count, 2);
        };
        limit(&S.tension_rows_top, h_po, e_o);
        limit(&S.tension_rows_bottom, h_pu, e_u);
    } else {
        // With rows considered individually the count is set outright, replacing what row_counts
        // left.
        S.tension_rows_top = e_o + 0.001 < h_po ? 2 : 1;
        S.tension_rows_bottom = e_u + 0.001 < h_pu ? 2 : 1;
    }
    // The row number grows if needed, so that no tension count exceeds it.
    S.rows = std::max({S.rows, S.tension_rows_top, S.tension_rows_bottom});
}

void reset_weld(Weld_Record &w) {
    w.kind = WELD_FILLET;
    w.angle = 90;
    w.full_pen = 0;
}

// The angle is left as it is; callers set it beforehand.
void make_butt(Weld_Record &w, double t) {
    w.kind = WELD_BUTT;
    w.full_pen = 1;
    w.a = t;
}

// A throat of at least the plate thickness (less 0.001) makes the weld a full-penetration butt weld.
void butt_when_through(Weld_Record &w, double t) {
    // For t = 10 a throat of 9.9995 already converts and is stored as exactly 10, so rounding in
    // the input does not decide the weld kind.
    if (w.a > t - 0.001) make_butt(w, t);
}

// Welded side of a splice, or of a splice in a frame beam, welded on directly.
void direct_splice_welds(Anschluss_Side &S) {
    const Profile_Record &b = S.beam;
    for (Weld_Record *w : {&S.weld_top, &S.weld_web, &S.weld_bottom}) {
        w->kind = WELD_BUTT;
        w->angle = 0;
    }
    // A haunch always replaces the bottom flange's thickness, but the top one's only when it has
    // both flanges.
    const double t_top = S.haunched && S.haunch_both_flanges ? S.haunch_flange_thickness : b.t_o;
    const double t_bottom = S.haunched ? S.haunch_flange_thickness : b.t_u;
    if (S.splice_weld_sides == 1) {
        for (Weld_Record *w : {&S.weld_top, &S.weld_web, &S.weld_bottom}) w->full_pen = 1;
        S.weld_top.a = t_top;
        S.weld_bottom.a = t_bottom;
        S.weld_web.a = b.t_w;
        return;
    }
    for (Weld_Record *w : {&S.weld_top, &S.weld_web, &S.weld_bottom}) w->full_pen = 0;
    // Only a flange throat that reaches the full thickness is cut back: for a 20 mm flange to 8
    // with factor 0.4, or to 16 with 0.8. Smaller throats stay as entered.
    const double factor = S.splice_weld_sides == 2 ? 0.4 : 0.8;
    if (S.weld_top.a > t_top - 0.001) S.weld_top.a = factor * t_top;
    if (S.weld_bottom.a > t_bottom - 0.001) S.weld_bottom.a = factor * t_bottom;
    if (S.weld_web.a > b.t_w - 0.001) S.weld_web.a = 0.4 * b.t_w;
}

// The thickness of the part the beam is welded on, for the throat rules.
double welded_on_thickness(const Anschluss_Geometry *g, const Anschluss_Side &S, int side) {
    if (S.connection_type == ANSCHLUSS_END_PLATE) return S.end_plate.t;
    if (g->intermediate_plate.t > 0.1) return g->intermediate_plate.t;
    if (g->kind == ANSCHLUSS_KIND_SPLICE) return 0;
    return side == 0 ? g->column.section.t_u : g->column.section.t_o;
}

} // namespace

// Each step feeds the next: overhangs give the plate length, the length and the pitches give e_u,
// and the limited side edge gives the gauge. A missing side or another connection type is left
// untouched.
void Anschluss_Normalise_End_Plate(Anschluss_Geometry *g, int side, int adjust) {
    Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    if (!s || s->connection_type != ANSCHLUSS_END_PLATE) return;
    Anschluss_Side &S = *s;
    const Profile_Record &b = S.beam;

    if (adjust && g->kind == ANSCHLUSS_KIND_FRAME && S.inclined && S.beam_angle < -0.1 && S.stiffeners &&
        S.side_switch == 0) {
        // Both factors are negative, so the floor is positive: at -10 degrees with h = 300 and two
        // 10 mm flanges, -0.1736 * -280 = 48.6 mm, plus any strap thickness. It has to be applied
        // before the plate length is formed.
        double floor = std::sin(S.beam_angle * kRadPerDeg) * (b.t_u + b.t_o - b.h);
        if (g->strap_thickness > 0.1) floor += g->strap_thickness;
        raise_to(&S.end_plate_overhang_top, floor);
    }
    end_plate_overhangs(g, S);
    row_counts(g, S);

    const int n = Anschluss_Side_Rows(&S);
    // Ascending order lets one entry fill all the gaps after it: 80, 0, 0 becomes 80, 80, 80. The
    // first pitch has no predecessor and stays as entered.
    for (int i = 1; i <= n - 2; ++i)
        if (S.pitch[i] < 0.1) S.pitch[i] = S.pitch[i - 1];
    double rows_span = 0;
    for (int i = 0; i <= n - 2; ++i) rows_span += S.pitch[i];
    // The bottom edge distance is the remainder, so an entered value is overwritten: length 400,
    // top edge 50 and pitches totalling 300 leave 50.
    S.edge_bottom = S.end_plate.l - S.edge_top - rows_span;

    // The side edge is limited before the gauge is formed from it, so that the gauge always
    // matches the stored edge distance.
    const double e_2_max = (S.end_plate.b - b.t_w - S.bolts.d_p) / 2;
    // At this limit a two-bolt gauge is exactly t_w + d_p: width 200, web 10 and d_p 30 give an
    // edge of 80 and a gauge of 40.
    if (S.edge_side > e_2_max) S.edge_side = e_2_max;
    S.bolt_gauge = S.end_plate.b - 2 * S.edge_side;
    // With four bolts the gauge is the distance between the inner pair: width 300, edge 50 and
    // inner spacing 60 leave 80.
    if (S.bolts_per_row == 4) S.bolt_gauge -= 2 * S.inner_bolt_spacing;

    // Comes last because it compares the final overhangs with the e_u just derived.
    if (S.bolts_per_row == 4 && g->kind == ANSCHLUSS_KIND_SPLICE && Anschluss_Program_Kind == 0 &&
        g->four_bolt_method != 2)
        four_bolt_tension_rows(g, S);
}

void Anschluss_Normalise_Row_Tables(Anschluss_Side *s) {
    if (!s) return;
    const int m = s->bolts_per_row;
    const int n = Anschluss_Side_Rows(s);
    for (int j = 0; j < n; ++j) {
        if (m == 2) {
            s->row_bolts[j] = 2;
            s->row_position[j] = 1;
        } else if (s->row_bolts[j] == 4) {
            s->row_position[j] = 1;
        }
    }
    // Clears the entries behind the last row. n rows have n - 1 pitches, so with n = 3 pitch[0]
    // and pitch[1] survive and clearing starts at pitch[2]; starting at 1 at the least keeps k - 1
    // from going negative.
    for (int k = std::max(n, 1); k < ANSCHLUSS_MAX_ROWS; ++k) {
        s->pitch[k - 1] = 0;
        s->row_bolts[k] = m;
        s->row_position[k] = 1;
    }
    // The loop above never reaches entry 0, so a side without rows gets it set here.
    if (n <= 0) {
        s->row_bolts[0] = m;
        s->row_position[0] = 1;
    }
}

// Returns 1 only when the throat was raised to the minimum. A raised throat skips the cap by the
// rib thickness, and a capped one returns 0, so the caller is not told of it.
int Anschluss_Normalise_Rib_Weld(Anschluss_Side *s) {
    if (!s) return 0;
    double &a = s->rib_weld;
    if (Weld_Throat_To_Raise(a)) {
        a = Weld_Min_Throat;
        return 1;
    }
    if (Anschluss_Program_Kind >= 2 && a > s->rib_plate.t) a = s->rib_plate.t;
    return 0;
}

// The layer may be as thick as the end plate, or 20 mm if that is more. Width and length follow
// the end plate's, so its length has to be up to date before this runs.
void Anschluss_Normalise_Layer_Size(Anschluss_Side *s) {
    if (!s) return;
    Plate_Record &e = s->layer_plate;
    const double t_max = std::max(s->end_plate.t, 20.0);
    if (e.t > t_max) e.t = t_max;
    e.b = s->end_plate.b - 2 * s->layer_edge_distance;
    e.l = s->end_plate.l - 2 * s->layer_edge_distance;
}

// Sets kind and angle from the connection type first and applies the throat rules last, since
// those work on the finished welds. A throat of 0.1 or less counts as no weld and keeps the reset
// angle of 90.
void Anschluss_Normalise_Welds(Anschluss_Geometry *g, int side) {
    Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    if (!s) return;
    Anschluss_Side &S = *s;
    const Profile_Record &b = S.beam;
    const int type = S.connection_type, kind = g->kind, sub = g->sub_kind;
    const double ab = S.beam_angle, av = S.haunch_angle;
    const double t_zw = g->intermediate_plate.t;
    Weld_Record &top = S.weld_top, &web = S.weld_web, &bottom = S.weld_bottom;
    auto reset_all = [&] {
        for (Weld_Record *w : {&top, &web, &bottom}) reset_weld(*w);
    };
    const bool welded = type == ANSCHLUSS_WELDED;
    const bool splice_kind = kind == ANSCHLUSS_KIND_SPLICE || (kind == ANSCHLUSS_KIND_FRAME && sub == 3);

    if (welded && splice_kind && t_zw <= 0.1) {
        direct_splice_welds(S);
    } else if (welded && kind == ANSCHLUSS_KIND_SPLICE) {
        reset_all();
        if (top.a > 0.1 && S.inclined) top.angle = 90 - ab;
        if (bottom.a > 0.1) {
            if (S.inclined) bottom.angle = ab + 90;
            // On an inclined side the beam angle cancels out and 90 + av remains: ab 5 and av 20
            // give 95 + 20 - 5 = 110.
            if (S.haunched) bottom.angle = (S.inclined ? bottom.angle : 90) + av - ab;
        }
        if (Anschluss_Program_Kind >= 2) {
            butt_when_through(top, b.t_o);
            butt_when_through(bottom, S.haunched ? S.haunch_flange_thickness : b.t_u);
            butt_when_through(web, b.t_w);
        }
    } else if (welded && kind == ANSCHLUSS_KIND_FRAME && sub == 3) {
        reset_all();
        if (top.a > 0.1) top.angle = ab + S.end_plate_inclination;
        if (bottom.a > 0.1) bottom.angle = 180 - (ab + S.end_plate_inclination);
    } else if (welded || type == ANSCHLUSS_END_PLATE) {
        reset_all();
        if (top.a > 0.1) {
            if (S.inclined) top.angle = g->strap_present ? ab + 90 : 90 - ab;
            double t = b.t_o;
            if (S.haunched && S.haunch_both_flanges) {
                top.angle += ab - av;
                t = S.haunch_flange_thickness;
            }
            // Without the guard a thickness of 0 would turn the weld into a butt weld with throat
            // 0.
            if (t > 0.1) butt_when_through(top, t);
        }
        if (bottom.a > 0.1) {
            if (S.inclined) bottom.angle = ab + 90;
            double t = b.t_u;
            if (S.haunched) {
                bottom.angle += av - ab;
                t = S.haunch_flange_thickness;
            }
            if (t > 0.1) butt_when_through(bottom, t);
        }
        if (web.a > 0.1 && b.t_w > 0.1) butt_when_through(web, b.t_w);
        if (welded && kind == ANSCHLUSS_KIND_FRAME && (sub == 1 || sub == 2)) top.a = 0;
    } else {
        reset_all();
    }

    if (type == ANSCHLUSS_COVER_PLATES) return;
    // The throat rules only correct the welds here; the rules they find broken are not said (the
    // weld checks say them).
    const Rec_EC3_Rules_Unsaid unsaid;
    const double t_on = welded_on_thickness(g, S, side);
    WeldChk_Check_Throat_Rules(&top, S.haunched && S.haunch_both_flanges ? S.haunch_flange_thickness : b.t_o, t_on,
                               0, 0, nullptr, 0, "", 0);
    WeldChk_Check_Throat_Rules(&web, b.t_w, t_on, 0, 0, nullptr, 0, "", 0);
    WeldChk_Check_Throat_Rules(&bottom, S.haunched ? S.haunch_flange_thickness : b.t_u, t_on, 0, 0, nullptr, 0, "", 0);
}

void Anschluss_Normalise_Packing_Plate(Anschluss_Side *s) {
    if (!s) return;
    const double d = s->bolts.d, d_p = s->bolts.d_p;
    // A size near 0 counts as not entered and becomes 4 d; a smaller one than d_p is raised to it.
    // With d 20 and d_p 37, 0 becomes 80, 30 becomes 37 and 50 stays.
    for (double *v : {&s->packing_plate.b, &s->packing_plate.l}) {
        if (*v < 0.001)
            *v = 4 * d;
        else if (*v < d_p)
            *v = d_p;
    }
}

// An entered preload survives only for preloaded bolts that are not slip resistant, and then not
// below 0. Slip-resistant bolts get it computed from f.fub and f.A_s, overwriting the entry.
void Anschluss_Normalise_Preload(Anschluss_Side *s) {
    if (!s || (s->connection_type != ANSCHLUSS_END_PLATE && s->connection_type != ANSCHLUSS_CLEATS)) return;
    const Fastener_Record &f = s->bolts;
    double &F = s->layer_preload;
    if (!f.preloaded)
        F = 0;
    else if (!f.slip_resistant)
        F = std::max(F, 0.0);
    else
        F = BoltChk_Preload(f.fub, f.A_s, 0, nullptr, 0);
}

void Anschluss_Normalise_Corner_Diagonals(Anschluss_Geometry *g) {
    if (!g || g->kind != ANSCHLUSS_KIND_FRAME || g->sub_kind != 2) return;
    for (int k = 0; k < 2; ++k) {
        if (!Anschluss_Side_In_Use(g, k)) continue;
        Anschluss_Side &S = *Anschluss_Geometry_Side(g, k);
        // The switch is derived anew on every run, so an earlier value does not persist on a side
        // in use.
        S.diagonal_present = S.connection_type < ANSCHLUSS_CLEATS && S.stiffeners == 2 ? 1 : 0;
    }
}
