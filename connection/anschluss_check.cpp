// The connection data check ("Datencheck"): the frame that normalises the geometry by program kind
// and connection kind and runs the checks of column, sides and spacings in their order with the
// headings and "ok" lines of the list; and the normalisations by kind it runs in every mode.
#include "anschluss_check_steps.h"
#include "anschluss_services.h"

#include "anschluss_normalise.h"
#include "anschluss_record.h"
#include "conn_geometry.h"
#include "gk_formulas.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

// The right side alone decides, so the left side's connection type has no influence even though
// its beam is part of the splice.
bool cover_plate_splice(const Anschluss_Geometry *g) {
    return g->kind == ANSCHLUSS_KIND_SPLICE && g->right.connection_type == ANSCHLUSS_COVER_PLATES;
}

bool has_column(const Anschluss_Geometry *g) { return g->kind != ANSCHLUSS_KIND_SPLICE; }

// A plate thickness strictly between 0.001 and 2.499 mm counts as no plate.
bool thin(double t) { return Gk_Factor_In_Range(t) != 0; }

// std::clamp needs lo <= hi; the limits are passed as fixed pairs in that order.
void clamp(double *v, double lo, double hi) { *v = std::clamp(*v, lo, hi); }

// A throat above t - 0.001 becomes t.
void limit_throat(double *a, double t) {
    // The small margin also rounds up: with t = 10 a throat of 12 or of 9.9995 becomes 10, while
    // 9.5 stays. With t = 0 a positive throat becomes 0, which limit_strap_welds relies on to drop
    // the welds of an absent plate.
    if (*a > t - 0.001) *a = t;
}

// The sides in use: the right unless `sides` is 1, the left unless it is 0.
template <class F> void for_used_sides(Anschluss_Geometry *g, F f) {
    // With both sides in use the right one is handled first. The second argument handed to f is
    // the side index (0 right, 1 left) that the functions taking a side number expect.
    if (g->sides != ANSCHLUSS_SIDES_LEFT) f(g->right, 0);
    if (g->sides != ANSCHLUSS_SIDES_RIGHT) f(g->left, 1);
}

// The stiffeners of the column dropped when their plate is too thin, diagonal ones when the
// diagonal plate is.
void column_stiffener_thickness_rules(Anschluss_Column &c) {
    if (c.stiffeners < 1) return;
    // The stiffener plate is tested first, so a thin one also removes the diagonals (value 2). A
    // thin diagonal plate takes the column back to plain stiffeners (value 1).
    if (thin(c.stiffener_plate.t))
        c.stiffeners = 0;
    else if (c.stiffeners == 2 && thin(c.diagonal_plate.t))
        c.stiffeners = 1;
}

// Reduces the geometry to what the program kind supports before the rules of the connection kind
// run. Kind 0 passes through two blocks, its own and the one for kinds up to 1, so the limits
// there apply to it as well.
void normalise_by_program_kind(Anschluss_Geometry *g, int adjust) {
    const int pk = Anschluss_Program_Kind;
    if (pk == 0) {
        Anschluss_Side &r = g->right;
        const int n = Anschluss_Side_Rows(&r);
        if (r.rows > 0) {
            // Program kind 0 works with one bolt number per side, so each row takes the side's
            // value and any entry per row is overwritten.
            for (int j = 0; j < n; ++j) {
                r.row_bolts[j] = r.bolts_per_row;
                r.row_position[j] = 1;
            }
            r.transfer_parameter = 0;
            if (r.connection_type == ANSCHLUSS_WELDED) r.column_end_distance = 0;
        }
        // A cover-plate splice keeps its left side because the left beam's section is still needed
        // for the height offset, the web plate position and the flange contact.
        if (!cover_plate_splice(g)) Anschluss_Clear_Side(&g->left);
        g->sides = ANSCHLUSS_SIDES_RIGHT;
        g->group_reference = g->geometry_switch_q = g->mnv_interaction = 0;
        g->geometry_switch_s = g->geometry_switch_t = g->axial_force_ignored = 0;
        r.haunch_both_flanges = 0;
        if (has_column(g)) g->column.stiffener_switch = 0;
    } else if (g->group_reference == 1) {
        g->group_reference = 2;
    }
    if (pk <= 1) {
        g->axial_force_ignored = g->geometry_switch_v = 0;
        for (Anschluss_Side *s : {&g->right, &g->left}) {
            // With adjust at 0 the entered switch stays as it is; the remaining resets in this
            // loop do not depend on adjust.
            if (adjust && s->connection_type != ANSCHLUSS_END_PLATE) s->side_switch = 0;
            Bolt_Copy(&s->bolts, &s->cleat_bolts);
            s->cleat_thread_in_shear = s->thread_in_shear;
            clamp(&s->contact_share, 0, 0.75);
        }
    } else {
        for (Anschluss_Side *s : {&g->right, &g->left}) {
            if (s->contact_share < 0) s->contact_share = 0;
            const bool end_or_cover =
                s->connection_type == ANSCHLUSS_END_PLATE || s->connection_type == ANSCHLUSS_COVER_PLATES;
            // From program kind 2 on the upper limit depends on the connection type: a share of
            // 0.9 becomes 0.75 for an end plate or cover plates but stays 0.9 for a welded side,
            // where the limit is 1.0. Program kinds 0 and 1 use 0.75 for all types.
            if (end_or_cover && s->contact_share > 0.75) s->contact_share = 0.75;
            if (!end_or_cover && s->contact_share > 1.0) s->contact_share = 1.0;
        }
    }
}

// Beam-to-column rules: at most plain column stiffeners, no strap or head plate, and side data cut
// down to what the column's stiffeners and the number of sides allow. Sides not in use keep their
// entries.
void normalise_beam_to_column(Anschluss_Geometry *g) {
    Anschluss_Column &c = g->column;
    if (c.stiffeners > 1) c.stiffeners = 1;
    if (c.stiffeners != 0 && thin(c.stiffener_plate.t)) c.stiffeners = 0;
    for_used_sides(g, [g, &c](Anschluss_Side &s, int) {
        s.beam_splice = 0;
        clamp(&s.beam_angle, -70, 70);
        if (thin(s.stiffener_plate.t)) s.stiffeners = 0;
        // An intermediate stiffener needs a stiffened column and a connection on one side only;
        // with both sides in use it is dropped. The test comes after the thin-plate rule for the
        // column above, so a stiffener removed there takes the intermediate one with it.
        if (!(c.stiffeners >= 1 && g->sides <= 1)) s.intermediate_stiffener = 0;
        // On a straight side without a haunch the rib survives only with bracket_fill, and then in
        // position 2. Haunched or inclined sides keep the rib as entered.
        if (!s.haunched && !s.inclined) {
            if (g->bracket_fill)
                s.rib_position = 2;
            else
                s.rib = 0;
        }
        s.layer_type = 0;
    });
    g->strap_present = 0;
    g->strap_thickness = 0;
    g->head_plate_effective = 0;
    if (c.web_plate_count > 0 && c.stiffeners == 2) c.stiffeners = 1;
}

// Splice rules: the connection is described on the right side alone, and there is no strap, head
// plate or intermediate stiffener. The connection type is settled first because the later lines
// branch on it.
void normalise_splice(Anschluss_Geometry *g) {
    g->sides = ANSCHLUSS_SIDES_RIGHT;
    Anschluss_Side &r = g->right;
    r.beam_splice = 0;
    clamp(&r.beam_angle, -70, 70);
    // This has to come before the next line: cleats turned into an end plate must lose the
    // intermediate plate too.
    if (r.connection_type == ANSCHLUSS_CLEATS) r.connection_type = ANSCHLUSS_END_PLATE;
    if (r.connection_type == ANSCHLUSS_END_PLATE) g->intermediate_plate.t = 0;
    if (r.connection_type == ANSCHLUSS_WELDED) r.layer_type = 0;
    if (r.connection_type == ANSCHLUSS_COVER_PLATES) {
        // Cover plates join two beams in line, so web plates, stiffeners and both angles are
        // cleared, including the beam angle just limited above.
        r.web_plate_count = r.stiffeners = 0;
        r.haunch_angle = r.beam_angle = 0;
    } else if (thin(r.stiffener_plate.t)) {
        r.stiffeners = 0;
    }
    // A rib remains only on a straight end-plate side without a haunch.
    if (r.haunched || r.inclined || r.connection_type != ANSCHLUSS_END_PLATE) r.rib = 0;
    r.transfer_parameter = 0;
    r.intermediate_stiffener = 0;
    g->strap_present = g->head_plate_effective = 0;
    g->strap_thickness = 0;
}

// Welds of the head plate or strap limited to a thickness.
void limit_strap_welds(Anschluss_Geometry *g, double t) {
    limit_throat(&g->strap_weld_flange, t);
    limit_throat(&g->strap_weld_web, t);
}

// Brings a frame joint with one beam into a consistent state. It works on S, the side in use, in
// this order: which parts may exist for the sub kind, connection type, angles, intermediate plate,
// strap or head plate dimensions, rib. Finally it copies S onto the other side. Later steps read
// the flags settled by earlier ones, so the order matters.
void normalise_frame_joint(Anschluss_Geometry *g) {
    const int pk = Anschluss_Program_Kind;
    // A frame joint has one beam; if both sides are marked, the right one is taken.
    if (g->sides == ANSCHLUSS_SIDES_BOTH) g->sides = ANSCHLUSS_SIDES_RIGHT;
    g->sub_kind = std::clamp(g->sub_kind, 1, 3);
    const int sub = g->sub_kind;
    const int si = g->sides == ANSCHLUSS_SIDES_LEFT ? 1 : 0;
    Anschluss_Side &S = si ? g->left : g->right;
    Anschluss_Column &c = g->column;
    const Profile_Record &cs = c.section;

    if (sub == 1) {
        // A strap needs an end plate. The type is tested here as entered, before cleats and cover
        // plates are turned into end plates below, so such a side has already lost its strap by
        // then.
        if (S.connection_type != ANSCHLUSS_END_PLATE) g->head_plate_effective = g->strap_present = 0;
        // With neither a strap nor column stiffeners there is nothing to act as head plate in sub
        // kind 1.
        if (!(S.connection_type == ANSCHLUSS_END_PLATE && g->strap_present) && c.stiffeners == 0) {
            g->head_plate_effective = 0;
            c.stiffener_plate.l = 0;
        } else {
            c.stiffener_plate.l = 0;
            // Web plates on the column and diagonal stiffeners exclude each other; the web plates
            // win and plain stiffeners remain.
            if (c.web_plate_count > 0 && c.stiffeners >= 2) c.stiffeners = 1;
            column_stiffener_thickness_rules(c);
        }
    } else if (sub == 2) {
        // In sub kind 2 program kinds 0 and 1 have neither strap nor column stiffeners; the higher
        // kinds keep them subject to the type and thickness rules. Column web plates are dropped
        // in either case.
        if (pk <= 1) {
            g->head_plate_effective = g->strap_present = 0;
            c.web_plate_count = c.stiffeners = 0;
        } else {
            if (S.connection_type != ANSCHLUSS_END_PLATE) g->head_plate_effective = g->strap_present = 0;
            c.web_plate_count = 0;
            column_stiffener_thickness_rules(c);
        }
    } else {
        g->head_plate_effective = g->strap_present = 0;
        g->strap_thickness = 0;
        c.stiffeners = c.web_plate_count = 0;
        S.rib = 0;
    }

    // A strap implies an effective head plate, so the tests below that clear the head plate first
    // check that no strap is present.
    if (g->strap_present) g->head_plate_effective = 1;
    S.bolts_per_row = 2;
    S.layer_type = 0;
    if (S.connection_type == ANSCHLUSS_CLEATS || S.connection_type == ANSCHLUSS_COVER_PLATES)
        S.connection_type = ANSCHLUSS_END_PLATE;

    if (S.connection_type == ANSCHLUSS_END_PLATE) {
        S.beam_splice = 0;
        if (sub == 1) {
            // Without a strap the head plate counts only if it has a thickness of at least 0.1 mm.
            if (!g->strap_present && g->strap_thickness < 0.1) g->head_plate_effective = 0;
        } else if (sub == 2) {
            if (pk <= 1) {
                g->strap_thickness = 0;
                if (!g->strap_present) g->head_plate_effective = 0;
            } else if (!g->strap_present && g->strap_thickness < 0.1) {
                g->head_plate_effective = 0;
            }
        } else {
            g->strap_thickness = 0;
            if (!g->strap_present) g->head_plate_effective = 0;
        }
    } else if (S.connection_type == ANSCHLUSS_WELDED) {
        // For a welded side strap_present is already 0 at this point, so the zero thickness leads
        // to the branch below that takes the weld limit from ConnGeo_Get_Tension_Plate.
        g->strap_thickness = 0;
        if (!g->strap_present) g->head_plate_effective = 0;
    }

    if (sub == 2) {
        // As at the column, web plates on the beam side rule out stiffeners above 1; program kinds
        // 0 and 1 are left as entered.
        if (pk >= 2 && (g->strap_present || S.stiffeners) && S.web_plate_count > 0 && S.stiffeners > 1) S.stiffeners = 1;
        if (pk >= 2 && !g->strap_present && !S.stiffeners) g->head_plate_effective = 0;
        // Only a switch still at 0 is changed, so an explicit entry is kept here; with a strap the
        // value is set to 1 further down whatever stands here.
        if (S.haunched && g->head_plate_effective && S.side_switch == 0) S.side_switch = 2;
        clamp(&S.beam_angle, -45, 60);
        // The haunch angle follows the beam angle, which must therefore be limited first. Program
        // kind 1 with an end plate, and the kinds above it, keep the entered haunch angle.
        if (pk == 0 || (pk == 1 && S.connection_type != ANSCHLUSS_END_PLATE)) S.haunch_angle = S.beam_angle;
        S.stiffener_plate.l = 0;
    } else if (sub == 3) {
        clamp(&S.beam_angle, 0, 60);
        S.haunch_angle = S.beam_angle;
        if (S.connection_type == ANSCHLUSS_WELDED) {
            S.splice_weld_sides = 2;
            // A welded joint of sub kind 3 needs an intermediate plate; a missing thickness is
            // taken from the beam web.
            if (g->intermediate_plate.t < 0.1) g->intermediate_plate.t = S.beam.t_w;
        }
    }
    // Zero thickness is what marks the plate as absent; the remaining frame joints must not keep
    // an old entry.
    if (!(S.connection_type == ANSCHLUSS_WELDED && sub == 3)) g->intermediate_plate.t = 0;

    if (thin(S.stiffener_plate.t)) S.stiffeners = 0;
    if (!(c.stiffeners == 1 && sub == 1 && g->sides <= 1)) S.intermediate_stiffener = 0;
    S.transfer_parameter = 0;

    // The beam angle counts only for an inclined side; otherwise alpha is 0 and the end plate
    // thickness drops out of head_plate_reaches.
    const double alpha = (S.inclined ? S.beam_angle : 0.0) * kRadPerDeg;
    const double t_st_c = c.stiffener_plate.t;
    // Whether the end plate and its overhang reach past the stiffener level by less than the
    // strap or head plate is thick: then the head plate counts.
    auto head_plate_reaches = [&](double t_flange) {
        // Example with alpha = 0, a flange of 15, a stiffener of 10 and an overhang of 5: (15 -
        // 10) / 2 + 5 = 7.5, so a strap_thickness of 10 makes the head plate count and one of 7
        // does not.
        return (t_flange - t_st_c) / 2 + std::sin(alpha) * S.end_plate.t + std::cos(alpha) * S.end_plate_overhang_top <
               g->strap_thickness;
    };
    if (!g->strap_present) {
        // No usable head plate thickness: an end-plate side needs nothing more, while a welded
        // side has its weld throats limited to the tension plate found by geometry, or to 0 when
        // none is present.
        if (g->strap_thickness <= 0.1) {
            if (S.connection_type == ANSCHLUSS_WELDED) {
                int present = 0;
                Plate_Record plate{};
                ConnGeo_Get_Tension_Plate(g, si, 0, &present, nullptr, nullptr, nullptr, &plate);
                limit_strap_welds(g, present ? plate.t : 0.0);
            }
        } else if (sub == 1) {
            // In sub kind 1 the column stiffener serves as the head plate, so its thickness
            // replaces the entered one and also limits the welds.
            if (c.stiffeners && g->head_plate_effective) {
                g->strap_thickness = t_st_c;
                limit_strap_welds(g, g->strap_thickness);
            } else if (S.connection_type == ANSCHLUSS_END_PLATE && head_plate_reaches(S.beam.t_o)) {
                g->head_plate_effective = 1;
            }
        } else if (!S.stiffeners || !g->head_plate_effective) {
            // The column flange on the beam's side takes the place of the beam flange here: the
            // upper one (t_o) for a right side, the lower one (t_u) for a left side.
            if (S.connection_type == ANSCHLUSS_END_PLATE && head_plate_reaches(si == 0 ? cs.t_o : cs.t_u))
                g->head_plate_effective = 1;
        } else {
            // In sub kind 2 the stiffener of the side itself serves as the head plate and supplies
            // the thickness.
            g->strap_thickness = S.stiffener_plate.t;
            limit_strap_welds(g, g->strap_thickness);
        }
    } else if (sub == 1) {
        const double v =
            (S.inclined && S.connection_type == ANSCHLUSS_END_PLATE) ? std::tan(S.beam_angle * kRadPerDeg) * S.end_plate.t : 0.0;
        // The negative overhang ends the end plate below the beam's upper edge to make room for
        // the strap. For a 15 mm flange, a 20 mm plate and 10 degrees, 0.8 * 15 = 12 exceeds
        // tan(10) * 20 = 3.5 and gives -12; at 45 degrees the plate term of 20 governs and gives
        // -20.
        S.end_plate_overhang_top = -std::max(0.8 * S.beam.t_o, v);
        g->strap_width = S.beam.b_o;
        limit_throat(&g->strap_weld_flange, si == 0 ? cs.t_u : cs.t_o);
        limit_throat(&g->strap_weld_web, cs.t_w);
    } else if (sub == 2) {
        // In sub kind 2 beam and column swap roles: overhang and strap width come from the column
        // flange, the weld limits from the beam. The max with 0 keeps the overhang from becoming
        // positive.
        S.end_plate_overhang_top = -std::max(0.8 * (si == 0 ? cs.t_u : cs.t_o), 0.0);
        g->strap_width = si == 0 ? cs.b_u : cs.b_o;
        // Replaces the value 2 that a haunched side may have received above, so it has to stand
        // after that step.
        S.side_switch = 1;
        limit_throat(&g->strap_weld_flange, S.beam.t_o);
        limit_throat(&g->strap_weld_web, S.beam.t_w);
    }

    if (!S.haunched && !S.inclined &&
        (S.connection_type == ANSCHLUSS_WELDED || S.connection_type == ANSCHLUSS_END_PLATE) && sub != 3) {
        // Outside sub kind 3 a straight side without a haunch has its rib in position 2. From
        // program kind 2 on, an end-plate side needs an effective head plate for this and
        // otherwise loses the rib.
        if (pk <= 1 || S.connection_type == ANSCHLUSS_WELDED || g->head_plate_effective || g->strap_present)
            S.rib_position = 2;
        else
            S.rib = 0;
    }
    S.layer_type = 0;

    // The side in use is the source. This must follow the last change to S, otherwise the other
    // side would carry values from before the normalisation.
    if (si == 0)
        Anschluss_Copy_Side_Unchecked(&g->right, &g->left);
    else
        Anschluss_Copy_Side_Unchecked(&g->left, &g->right);
    if (c.web_plate_count > 0 && c.stiffeners == 2) c.stiffeners = 1;
}

// Column head rules: sub kind 1 has beams on both sides, sub kind 2 one connection stored on the
// right. The number of sides is derived from the sub kind and replaces whatever was set before,
// including by the program kind.
void normalise_column_head(Anschluss_Geometry *g) {
    const int pk = Anschluss_Program_Kind;
    // An unsupported sub kind falls back to the two-sided form.
    if (g->sub_kind >= 3) {
        g->sub_kind = 1;
        g->sides = ANSCHLUSS_SIDES_BOTH;
    } else {
        g->sides = g->sub_kind == 1 ? ANSCHLUSS_SIDES_BOTH : ANSCHLUSS_SIDES_RIGHT;
    }
    const int sub = g->sub_kind;
    g->strap_weld_flange = g->strap_weld_web = 0;
    g->strap_present = g->head_plate_effective = 0;
    g->strap_thickness = 0;

    Anschluss_Column &c = g->column;
    if (c.stiffeners != 0 && thin(c.stiffener_plate.t)) c.stiffeners = 0;
    if (sub == 2) {
        c.web_plate_count = 0;
        if (pk <= 1) c.stiffeners = 0;
    }
    c.stiffener_plate.l = 0;

    for (Anschluss_Side *s : {&g->right, &g->left}) {
        // Sides is either both or right here, so the loop ends before a left side that is not in
        // use.
        if (s == &g->left && g->sides == ANSCHLUSS_SIDES_RIGHT) break;
        s->bolts_per_row = 2;
        s->layer_type = 0;
        // Relies on the numeric order of the connection type constants: each type above the end
        // plate becomes an end plate.
        if (s->connection_type > ANSCHLUSS_END_PLATE) s->connection_type = ANSCHLUSS_END_PLATE;
        s->intermediate_stiffener = 0;
        s->beam_splice = 0;
        if (sub == 2) {
            clamp(&s->beam_angle, -70, 70);
            // An inclined connection in sub kind 2 has no separate haunch; its haunch angle is the
            // beam angle. Below 0.001 degrees the beam counts as straight and both entries stay.
            if (std::fabs(s->beam_angle) > 0.001) {
                s->haunched = 0;
                s->haunch_angle = s->beam_angle;
            }
            // Anschluss_Normalise_Side_Start later keeps this value for sub kind 2 except in
            // program kind 0, where it is reset.
            s->haunch_both_flanges = 1;
            s->side_switch = 2;
            s->stiffener_plate.l = 0;
        }
        if (thin(s->stiffener_plate.t)) s->stiffeners = 0;
        s->transfer_parameter = 0;
        // Three outcomes: a haunched or inclined side loses its rib, program kinds 0 and 1 and
        // welded sides get a fixed position, and an end plate from program kind 2 on keeps its
        // entry.
        if (s->haunched || s->inclined)
            s->rib = 0;
        else if (!(pk >= 2 && s->connection_type != ANSCHLUSS_WELDED))
            s->rib_position = sub == 1 ? 2 : 0;
    }
    g->intermediate_plate.t = 0;
    if (c.web_plate_count > 0 && c.stiffeners > 1) c.stiffeners = 1;
}

// Height of the part of a side that rises above its beam at the column: the end plate's overhang,
// the cleat's leg, nothing for a welded side.
double part_above_beam(const Anschluss_Side &s) {
    // The overhang may be negative, for an end plate that ends below the beam's upper edge.
    if (s.connection_type == ANSCHLUSS_END_PLATE) return s.end_plate_overhang_top;
    if (s.connection_type == ANSCHLUSS_CLEATS) return s.cleat_section.h;
    return 0;
}

bool end_plate_or_cleats(const Anschluss_Side &s) {
    return s.connection_type == ANSCHLUSS_END_PLATE || s.connection_type == ANSCHLUSS_CLEATS;
}

// The two free column ends of a two-sided beam-to-column connection: the left follows the right.
void free_column_ends_of_two_sides(Anschluss_Geometry *g) {
    // For end plates and cleats the column end distance includes edge_top, for a welded side it
    // runs to the beam's upper edge. The function converts the right value to the level of the
    // beam edge, shifts it by top_edge_offset and converts it back for the left side. The
    // references write straight into the geometry.
    Anschluss_Side &R = g->right, &L = g->left;
    double &er = R.column_end_distance, &el = L.column_end_distance;
    const double u_r = part_above_beam(R), u_l = part_above_beam(L), ofs = g->top_edge_offset;
    // No free column end on the right means none on the left; a left entry of its own is
    // discarded.
    if (er <= 0.001) {
        er = el = 0;
        return;
    }
    if (end_plate_or_cleats(R)) {
        er = std::max(er, R.edge_top);
        if (end_plate_or_cleats(L)) {
            // Example: er = 60, right edge 50 and overhang 20, left edge 40 and overhang 10, no
            // offset. The right plate starts 10 below the column end and its beam at 30, so the
            // left plate starts at 20 and el = 20 + 40 = 60.
            el = (er - u_l) + (u_r - R.edge_top) + L.edge_top + ofs;
            // The left plate would rise above the column end. It is set flush with it and the
            // equation solved for the right side instead: with an offset of -30 in the example
            // above el would be 30, so el = 40 and er = (50 + 30) + (10 - 20) = 70.
            if (el < L.edge_top) {
                el = L.edge_top;
                er = (R.edge_top - ofs) + (u_l - u_r);
                if (L.edge_top <= 0.001 || er < R.edge_top) er = el = 0;
            }
        } else {
            // The left side is welded, so its distance ends at the beam edge and no left edge
            // distance is added.
            el = u_r + er + ofs - R.edge_top;
        }
    } else if (end_plate_or_cleats(L)) {
        // The right side is welded: v is the distance from the column end to the top of the left
        // plate or cleat. Below 0.1 there is no room for it and both distances are given up.
        const double v = er + ofs - u_l;
        if (v < 0.1)
            er = el = 0;
        else
            el = v + L.edge_top;
    } else {
        el = er + ofs;
        if (el < 0.1) er = el = 0;
    }
}

// The clear web depth of a beam section and its root size at the flange.
double root_size(const Profile_Record &p) { return p.rolled ? p.r_top : std::sqrt(2.0) * p.a_top; }

} // namespace

// The program kind must come first: it clears the left side and sets the sides in use, which the
// kind rules then build on or replace. A kind not listed gets the program kind rules alone, and a
// null geometry is ignored.
void Anschluss_Normalise_By_Kind(Anschluss_Geometry *g, int adjust) {
    if (!g) return;
    normalise_by_program_kind(g, adjust);
    switch (g->kind) {
    case ANSCHLUSS_KIND_BRACKET: normalise_beam_to_column(g); break;
    case ANSCHLUSS_KIND_SPLICE: normalise_splice(g); break;
    case ANSCHLUSS_KIND_FRAME: normalise_frame_joint(g); break;
    case ANSCHLUSS_KIND_HEAD: normalise_column_head(g); break;
    default: break;
    }
}

// Sets the position of the web plates and limits the gap of a cover-plate splice; other
// connections return unchanged. Values of web_plates_centred other than 1 and 2 keep the entered
// offset.
void Anschluss_Normalise_Splice(Anschluss_Geometry *g) {
    if (!g || !cover_plate_splice(g)) return;
    Anschluss_Side &r = g->right;
    r.beam_angle = r.haunch_angle = r.mean_face_angle = 0;
    // Must precede the reading of the offset below, which enters the web plate position.
    if (g->geometry_switch_d) g->splice_height_offset = 0;
    const double offset = g->splice_height_offset;
    if (g->web_plates_centred == 1) {
        g->web_plates_offset = offset / 2;
    } else if (g->web_plates_centred == 2) {
        const Profile_Record &pr = g->right.beam, &pl = g->left.beam;
        const double hw_r = ConnGeo_Clear_Web_Depth(&pr, 0, 0), hw_l = ConnGeo_Clear_Web_Depth(&pl, 0, 0);
        // The plates are centred on the shallower clear web, with equal depths on the right one.
        // The result is measured from the beam's centroid: root 15, flange 10, clear depth 250 and
        // z_s = 150 give 15 + 10 + 125 - 150 = 0. For the left web the height offset between the
        // beams is added.
        if (hw_l < hw_r)
            g->web_plates_offset = pl.t_o + offset + hw_l / 2 - pl.z_s + root_size(pl);
        else
            g->web_plates_offset = root_size(pr) + pr.t_o + hw_r / 2 - pr.z_s;
    }
    if (g->splice_gap > 20) g->splice_gap = 20;
    if (g->geometry_switch_g > 1) g->geometry_switch_g = 1;
}

// Switches contact compression off when the flanges do not bear on each other. It can only clear
// the flag, never set it, and uses the height offset after Anschluss_Normalise_Splice has settled
// it.
void Anschluss_Normalise_Splice_Contact(Anschluss_Geometry *g) {
    if (!g || !cover_plate_splice(g) || !g->contact_compression) return;
    const Profile_Record &r = g->right.beam, &l = g->left.beam;
    if (r.type == PROFILE_FLAT) {
        g->contact_compression = 0;
        return;
    }
    // Level of the left beam's upper edge below that of the right beam. With no offset, z_s = 150
    // on the right and 100 on the left it is 50: a left flange from 50 to 60 then misses the right
    // one from 0 to 10.
    const double delta = g->splice_height_offset + r.z_s - l.z_s;
    // The left flange [a, b] and the right one [c, d] bear on each other when one lies within the
    // other.
    auto nest = [](double a, double b, double c, double d) {
        // A partial overlap is not enough: 2 to 12 lies within 0 to 15, but 10 to 20 does not.
        const bool inside = a >= c - 0.001 && b <= d + 0.001;
        const bool around = a <= c + 0.001 && b >= d - 0.001;
        return inside || around;
    };
    auto absent = [](const Lasche_Set &s) { return s.kind == 0 || s.outer.t <= 0.001; };
    // A flange joined by cover plates is not tested. Each flange without them must nest, so one
    // failing flange is enough to clear the contact.
    if (absent(g->plates_top) && !nest(delta, delta + l.t_o, 0, r.t_o)) g->contact_compression = 0;
    if (absent(g->plates_bottom) && !nest(delta + l.h - l.t_u, delta + l.h, r.h - r.t_u, r.h)) g->contact_compression = 0;
}

// Fits the intermediate stiffeners and column end distances to the column. It reads the column's
// section, stiffeners and recess, so Anschluss_Check_Data runs it after the column has been
// normalised.
void Anschluss_Normalise_Sides_At_Column(Anschluss_Geometry *g) {
    if (!g || !has_column(g)) return;
    const Anschluss_Column &c = g->column;
    const int kind = g->kind, sub = g->sub_kind;
    for_used_sides(g, [&](Anschluss_Side &S, int) {
        if (c.column_flag_c == 0) S.intermediate_stiffener = 0;
        S.level_flags = 0;
        if (c.stiffeners >= 1 && S.intermediate_stiffener >= 1) {
            const double h_f = c.section.h - c.section.t_o - c.section.t_u;
            const double c_st = c.stiffener_recess;
            // A length reaching into the recess at the far flange is taken as full depth, and one
            // shorter than two recesses as 0. With h_f = 270 and a recess of 20, 255 becomes 270,
            // 200 stays and 35 becomes 0.
            if (S.intermediate_stiffener_length > h_f - c_st + 0.001) S.intermediate_stiffener_length = h_f;
            if (S.intermediate_stiffener_length < 2 * c_st) S.intermediate_stiffener_length = 0;
            if (thin(S.intermediate_stiffener_thickness)) S.intermediate_stiffener = 0;
        }
        double &e1 = S.column_end_distance;
        const double e_o = S.edge_top;
        if (S.connection_type == ANSCHLUSS_END_PLATE) {
            if (kind == ANSCHLUSS_KIND_BRACKET) {
                // With edge_top = 50 an entry of 0.4 becomes 0, 30 becomes 50 and 80 stays: a free
                // end is either absent or at least as long as the edge distance.
                if (e1 <= 0.5)
                    e1 = 0;
                else if (e1 < e_o)
                    e1 = e_o;
            } else if ((kind == ANSCHLUSS_KIND_FRAME || kind == ANSCHLUSS_KIND_HEAD) && sub == 1) {
                e1 = e_o;
                // At a column head the overhang is taken off, so that an edge distance of 50 with
                // an overhang of 20 gives 30; without this margin the edge distance itself is
                // used.
                if (kind == ANSCHLUSS_KIND_HEAD && e_o > S.end_plate_overhang_top + 0.1)
                    e1 = e_o - S.end_plate_overhang_top;
            } else if (kind == ANSCHLUSS_KIND_FRAME && sub == 2) {
                e1 = e_o;
            } else {
                e1 = 0;
            }
        } else if (S.connection_type == ANSCHLUSS_WELDED) {
            if (kind == ANSCHLUSS_KIND_BRACKET) {
                if (e1 < 0.1) e1 = 0;
            } else if (kind == ANSCHLUSS_KIND_HEAD && sub == 1) {
                // A small positive value rather than 0, because 0 is what the other branches store
                // when there is no column end distance.
                e1 = 0.1;
            } else {
                e1 = 0;
            }
        }
    });
    // Runs after both sides have been limited on their own, since it starts from the final right
    // value. The left distance is overwritten in every case.
    if (kind == ANSCHLUSS_KIND_BRACKET && g->sides == ANSCHLUSS_SIDES_BOTH) free_column_ends_of_two_sides(g);
}

// Gives the web plates of a frame or column head side a material matched to their thickness and
// limits their weld. A missing plate thickness is replaced by the beam's web thickness for this
// purpose only; web_plate.t itself is not changed.
void Anschluss_Normalise_Frame_Web_Plates(Anschluss_Geometry *g, int side) {
    Anschluss_Side *S = Anschluss_Geometry_Side(g, side);
    if (!S || (g->kind != ANSCHLUSS_KIND_FRAME && g->kind != ANSCHLUSS_KIND_HEAD) || S->web_plate_count <= 0) return;
    const double t_s = S->web_plate.t > 0.001 ? S->web_plate.t : S->beam.t_w;
    Mat_Copy_For_Thickness(&S->beam.mat, &S->web_plate.mat, t_s);
    if (Anschluss_Program_Kind <= 1) {
        // Program kinds 0 and 1 adjust the weld only when it was entered without a plate
        // thickness; the higher kinds set the switch themselves and cap the weld at t_s.
        if (g->geometry_switch_l && S->web_plate_weld > 0.001 && S->web_plate.t < 0.1) S->web_plate_weld = t_s;
    } else {
        g->geometry_switch_l = 1;
        if (S->web_plate_weld > t_s) S->web_plate_weld = t_s;
    }
    if (S->stiffeners) S->web_plate.l = 0;
}

void Anschluss_Normalise_Side_Start(Anschluss_Geometry *g, int side) {
    Anschluss_Side *S = Anschluss_Geometry_Side(g, side);
    if (!S) return;
    // A haunch at both flanges is possible only for the beam-to-column kind and sub kind 2 of the
    // column head, and there only from program kind 1 on.
    const bool kept = g->kind == ANSCHLUSS_KIND_BRACKET || (g->kind == ANSCHLUSS_KIND_HEAD && g->sub_kind == 2);
    if (Anschluss_Program_Kind == 0 || !kept) S->haunch_both_flanges = 0;
}

// Derives width, length and overhangs of the plate between welded parts, for a splice from the
// side's section and for sub kind 3 of the frame joint from the mitre between beam and column.
// Other connections leave the plate untouched.
void Anschluss_Normalise_Intermediate_Plate(Anschluss_Geometry *g, int side) {
    Anschluss_Side *S = Anschluss_Geometry_Side(g, side);
    if (!S || S->connection_type != ANSCHLUSS_WELDED) return;
    Plate_Record &p = g->intermediate_plate;
    const bool splice = g->kind == ANSCHLUSS_KIND_SPLICE;
    const bool frame_splice = g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 3;
    if (!splice && !frame_splice) return;
    // Clearing all three dimensions keeps an absent plate from carrying an old width or length.
    if (p.t <= 0.1) {
        p.t = p.b = p.l = 0;
        return;
    }
    if (splice) {
        const Profile_Record &f = S->face_section;
        p.b = std::max(f.b_o, f.b_u);
        p.l = g->intermediate_overhang_top + g->intermediate_overhang_bottom + f.h;
        return;
    }
    const Profile_Record &c = g->column.section, &b = S->beam;
    const double alpha = (S->inclined ? S->beam_angle : 0.0) * kRadPerDeg;
    // Beta is the slope of the mitre against the beam's cross-section. For a horizontal beam as
    // deep as the column it is atan2(300, 300) = 45 degrees, gamma is 45 degrees, and the cut is
    // 300 / cos(45) = 424.3 long.
    const double beta = std::atan2(c.h / std::cos(alpha) - b.h * std::tan(alpha), b.h);
    const double gamma = kPi / 2 - (alpha + beta);
    S->end_plate_inclination = gamma / kRadPerDeg;
    // Entered overhangs are only raised to the minimum the sloping plate needs, so a repeated run
    // does not lengthen them. For t = 20 and 45 degrees the lower minimum is 0.5 * 20 * 1 = 10;
    // the upper one matters when a steep beam makes beta negative.
    g->intermediate_overhang_top = std::max(g->intermediate_overhang_top, std::tan(-beta) * p.t);
    g->intermediate_overhang_bottom = std::max(g->intermediate_overhang_bottom, 0.5 * p.t * std::tan(gamma));
    p.l = b.h / std::cos(beta) + g->intermediate_overhang_top + g->intermediate_overhang_bottom;
    p.b = std::max({c.b_o, c.b_u, b.b_o, b.b_u});
}

namespace {

// The checks and normalisations of one side in their order; 1 when one of them found an error.
int check_side(Anschluss_Geometry *g, int k, int adjust, FILE *list, int level, int boxes) {
    // Errors are collected rather than returned at once, so the later normalisations still run and
    // the list shows the messages of all steps.
    int error = Anschluss_Check_Side_Start(g, k, list, level, boxes);
    Anschluss_Normalise_Side_Start(g, k);
    const int plate_weld = g->geometry_switch_l;
    if (cover_plate_splice(g)) {
        // A splice is visited for side 0 only, so both beams are normalised in this one pass.
        error |= Anschluss_Normalise_Side(&g->right, plate_weld, 0, 0, nullptr, list, level, boxes);
        error |= Anschluss_Normalise_Side(&g->left, plate_weld, 0, 0, nullptr, list, level, boxes);
    } else {
        const int flag_a = k == 0 && g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 2;
        const int flag_b = k == 0 && g->kind == ANSCHLUSS_KIND_HEAD && g->sub_kind == 2;
        const Profile_Record *column = has_column(g) ? &g->column.section : nullptr;
        error |= Anschluss_Normalise_Side(Anschluss_Geometry_Side(g, k), plate_weld, flag_a, flag_b, column, list,
                                          level, boxes);
    }
    Anschluss_Normalise_Intermediate_Plate(g, k);
    Anschluss_Normalise_End_Plate(g, k, adjust);
    error |= Anschluss_Check_Side_Connection(g, k, list, level, boxes);
    return error ? 1 : 0;
}

// Used to notice whether a check printed something; without a list the position is -1.
long list_position(FILE *list) { return list ? std::ftell(list) : -1; }

// A beam flange welded to a narrower column flange: its welds run only over the column flange's
// width, which the column flange's weld check (component 4) takes as their length; the data check
// says so with both widths, at every level of the list, after its verdict on the sides.
void narrow_column_flange_note(const Anschluss_Geometry *g, int k, bool both, FILE *list) {
    const Anschluss_Side &S = *Anschluss_Geometry_Side(g, k);
    if (!list || !has_column(g) || S.connection_type != ANSCHLUSS_WELDED) return;
    const Profile_Record &c = g->column.section, &b = S.face_section;
    // The widest beam flange is compared with the narrowest column flange, so one unfavourable
    // pair is enough for the note. A column without a width gives none, and the note does not
    // affect the result of the check.
    const double b_f = std::max(b.b_o, b.b_u), b_c = std::min(c.b_o, c.b_u);
    if (b_c <= 0.1 || b_f <= b_c + 0.001) return;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (both) OList_Printf(list, "Anschluss %s: ", k == 0 ? "rechts" : "links");
    OList_Printf(list,
                 "Trägerflansch breiter als der Stützenflansch: b╬\\f╬r = %.1lf mm > b╬\\c╬r = %.1lf mm  ê  "
                 "Flanschnähte nur über b╬\\c╬r (Gk 4)\n"_cp,
                 b_f, b_c);
}

} // namespace

// Normalises the geometry in place and returns 1 if a check found an error, 0 otherwise or for a
// null geometry. The list may be null: the normalisations and checks run all the same, without
// output. Errors do not stop the sequence.
int Anschluss_Check_Data(Anschluss_Geometry *g, int adjust, FILE *list, int level, int boxes) {
    if (!g) return 0;
    const bool headings = list && level > 0;

    Anschluss_Normalise_By_Kind(g, adjust);
    // A height offset between two beams has no meaning with one side in use; it must be 0 before
    // the column end distances are worked out.
    if (g->sides < ANSCHLUSS_SIDES_BOTH) g->top_edge_offset = 0;
    if (headings) OList_Printf(list, "%s\xCEHDatencheck\n", Rec_Line_Prefix);

    int members = Anschluss_Check_Section_Types(g, list, level, boxes);
    if (cover_plate_splice(g)) {
        // The plates are checked between the two normalisations: the first settles offset and gap,
        // the contact test afterwards looks at the plates' kind and thickness.
        Anschluss_Normalise_Splice(g);
        members |= Anschluss_Check_Splice_Plates(g, list, level, boxes);
        Anschluss_Normalise_Splice_Contact(g);
    } else if (has_column(g)) {
        // The column comes before the sides because their limits are taken from its section and
        // stiffeners.
        members |= Anschluss_Normalise_Column(&g->column, g->geometry_switch_l, list, level, boxes);
        Anschluss_Normalise_Sides_At_Column(g);
        if (g->kind == ANSCHLUSS_KIND_FRAME || g->kind == ANSCHLUSS_KIND_HEAD) {
            for_used_sides(g, [&](Anschluss_Side &s, int k) {
                if (s.connection_type == ANSCHLUSS_WELDED) members |= Anschluss_Check_Tension_Plate(g, k, list, level, boxes);
                Anschluss_Normalise_Frame_Web_Plates(g, k);
            });
        }
    }
    int result = members ? 1 : 0;
    if (result && list) OList_Add_Space_Before(0.3);

    // The sides: a splice carries its connection on side 0 only.
    const bool splice = g->kind == ANSCHLUSS_KIND_SPLICE;
    // The sides are read here, after the normalisation by kind, which may have changed them.
    const bool both = !splice && g->sides == ANSCHLUSS_SIDES_BOTH;
    const int first = (!splice && g->sides == ANSCHLUSS_SIDES_LEFT) ? 1 : 0;
    const int last = both ? 1 : first;
    for (int k = first; k <= last; ++k) {
        if (headings && both) OList_Printf(list, "%sAnschluss %s:\n", Rec_Line_Prefix, k == 0 ? "rechts" : "links");
        const OList_Indent in(list, headings && both);
        const long before = list_position(list);
        const int error = check_side(g, k, adjust, list, level, boxes);
        // A side without an error may still have printed a remark; comparing the list position
        // before and after suppresses the "ok" line in that case.
        const bool wrote = list && list_position(list) != before;
        result |= error;
        if (headings && both && !error && !wrote)
            OList_Printf(list, "%s%s\n", Rec_Line_Prefix, Rec_Verdict_Ok_Purple());
    }
    // With one side there is a single verdict, which also requires the member checks to have
    // passed. The strap, stiffener level and spacing checks below come after it and can still set
    // the result to 1.
    if (headings && !both && result == 0) OList_Printf(list, "%s%s\n", Rec_Line_Prefix, Rec_Verdict_Ok_Purple());
    for (int k = first; k <= last; ++k) narrow_column_flange_note(g, k, both, list);

    if (g->kind == ANSCHLUSS_KIND_FRAME && (g->sub_kind == 1 || g->sub_kind == 2))
        result |= Anschluss_Check_Strap(g, list, level, boxes);
    Anschluss_Normalise_Corner_Diagonals(g);
    result |= Anschluss_Check_Stiffener_Levels(g, list, level, boxes);

    // Spacings are checked only when switched on, and not for the column head or sub kind 2 of the
    // frame joint.
    const bool spacing_checks = g->geometry_switch_g > 0 && g->kind != ANSCHLUSS_KIND_HEAD &&
                                !(g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 2);
    if (spacing_checks)
        for (int k = first; k <= last; ++k) result |= Anschluss_Check_Spacings(g, k, list, level, boxes);
    return result ? 1 : 0;
}
