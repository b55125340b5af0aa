// The verification of a cover-plate splice for one load case: which beams are verified and with
// which forces, the stresses of the net section, the load split, the flange and web checks, the
// section at the face, and the governing values of each side and of the case.
#include "lasche_verify.h"
#include "lasche_verify_util.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "lasche_set.h"
#include "nchw_face_section.h"
#include "olist_heading.h"
#include "profile_record.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"

#include <cmath>
#include <initializer_list>

namespace {

const char *side_word(int side) { return side == 0 ? "rechts" : "links"; }

// The forces one beam's plates are verified for: those of the other beam end, N and M reversed.
struct Forces {
    double N, M, V;
};

// A side's plates must balance what the beam on the far side of the gap delivers, hence the index
// 1 - side: for the right beam (0) the result of side 1 is read. With n_d = -50000 N and m_d =
// 30e6 Nmm there, N becomes 50000 N and M -30e6 Nmm, while V keeps its sign.
Forces forces_for(const Anschluss_Case_Result &c, int side) {
    const Anschluss_Side_Result &o = c.side[1 - side];
    Forces f{-o.n_d, -o.m_d, o.v_d};
    // Residues below 10 N (0.01 kN) and 10000 Nmm (0.01 kNm) count as zero, so that rounding
    // remains don't enter the stresses and the split as a load. V is passed on unrounded.
    if (std::fabs(f.N) < 10.0) f.N = 0.0;
    if (std::fabs(f.M) < 10000.0) f.M = 0.0;
    return f;
}

// The governing value of a part: the largest in the given order, a failure at once.
struct Governing {
    // Starting at 0 with an empty name means that a part whose values are all zero gets u = 0 and
    // no name.
    double u = 0.0;
    const char *name = "";
    // Values below -0.1 are the mark of a failed check: u becomes -1 and the false return lets a
    // loop stop there. The comparison is strict, so among equal values the first keeps the name:
    // 0.62, 0.85, 0.85 gives the second.
    bool take(double v, const char *text) {
        if (v < -0.1) {
            u = -1.0, name = text;
            return false;
        }
        if (v > u) u = v, name = text;
        return true;
    }
};

// Prints the lead and then just the components that matter, in kN and kNm, separated by commas. If
// all three are negligible, the line consists of the lead alone.
void value_line(FILE *list, const char *lead, double N, double M, double V, bool flat) {
    (void)flat;
    OList_Printf(list, "%s", lead);
    bool first = true;
    auto part = [&](double v, const char *format) {
        // The limit applies to the converted value, so a force up to 1 N or a moment up to 1000
        // Nmm is left out. The flag first stays set then, and no stray comma appears.
        if (std::fabs(v) <= 0.001) return;
        if (!first) OList_Printf(list, ", ");
        OList_Printf(list, format, Rec_Line_Prefix, v);
        first = false;
    };
    part(N * 0.001, "%sN╬\\w╬r = %.2lf kN"_cp);
    part(M * 1e-6, "%sM╬\\y,w╬r = %.2lf kNm"_cp);
    part(V * 0.001, "%sV╬\\z,w╬r = %.2lf kN"_cp);
    OList_Printf(list, "\n");
}

// What stays the same for both sides of a case. The record and the case result are references, so
// side() writes straight into the caller's data. The object is filled by position in
// Lasche_Verify, so the order of the fields must match the initialiser there.
struct Run {
    Anschluss_Record &r;
    Anschluss_Case_Result &c;
    FILE *list;
    int L, intermediate, sketch, extra, message;
    // Decides whether a side gets its own heading, bookmark and index at max U, so it has to be
    // settled before the first call of side().
    bool both;
    bool split_by_plates;

    // Verifies one side; false when it failed.
    bool side(int k);
};

// Works through the steps in order and skips the remaining calculations once one has failed, but
// always reaches the result step, which turns the failure into -1 and prints it. There is no early
// return, so the bookmark opened with the side heading is always closed again.
bool Run::side(int k) {
    const Anschluss_Geometry &g = r.geometry;
    Anschluss_Side_Result &S = c.side[k];
    Lasche_Side_Result &sr = S.splice;
    const Profile_Record &beam = Anschluss_Geometry_Side(&g, k)->beam;
    const bool flat = g.left.beam.type == PROFILE_FLAT;
    const Forces f = forces_for(c, k);
    const double gamma_m0 = r.safety.gamma[SAFETY_M0], gamma_m2 = r.safety.gamma[SAFETY_M2],
                 gamma_m3 = r.safety.gamma[SAFETY_M3];
    const OList_Heading_Level_Scope side_level(0);  // the side heading raises it
    // Taken before the side heading's paragraph end puts the indent to 0: the distribution below
    // indents from it, so it sets the indent by value rather than by a step from the present one.
    const double indent = OList_Get_Left_Indent();

    // 2. The side's heading.
    if (list && both) {
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        OList_Heading_Bookmark(list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "Träger %s"_cp, side_word(k));
        ++OList_Heading_Level;
    } else if (list && L >= 1) {
        OList_Printf(list, "%s╬_Träger %s\n"_cp, Rec_Line_Prefix, side_word(k));
    }
    bool failed = false;
    double stresses[3] = {};

    // 3. Stresses of the net section.
    if (list && L >= 1 && intermediate) {
        OList_End_Paragraph(list);
        OList_Heading(list, OList_Heading_Level, "%s", "Elastische Spannungen am Nettoquerschnitt");
        OList_Printf(list, "%sN╬\\Ed╬r = %.2lf kN"_cp, Rec_Line_Prefix, f.N * 0.001);
        if (std::fabs(f.M) > 0.001) OList_Printf(list, ",  M╬\\y,Ed╬r = %.2lf kNm"_cp, f.M * 1e-6);
        OList_Printf(list, "\n");
    }
    // Needed without a list as well: the signs of stresses[1] and stresses[2] decide below whether
    // a flange without plates takes part, and the flange and web checks receive the array too.
    if (Lasche_Section_Point_Stresses(&g, k, stresses, f.N, f.M, LASCHE_BEAM_SECTION, list, L, intermediate))
        failed = true;

    // 4. and 5. The parts that take part, and the load split.
    const bool web = g.plates_web.kind != 0;
    // A flange without plates still carries force if contact is allowed and it is compressed,
    // tension being positive. At -85 N/mm² it takes part, at +40 N/mm² it doesn't, and the split
    // then has to place everything on the remaining parts.
    const bool top = g.plates_top.kind || (g.contact_compression && stresses[1] < -0.001);
    const bool bottom = g.plates_bottom.kind || (g.contact_compression && stresses[2] < -0.001);
    const double dz_lw = g.web_plates_offset;
    if (!failed) {
        const char *mode = split_by_plates ? "Laschen" : "Profil";
        if (list && L >= 1) {
            OList_End_Paragraph(list);
            OList_Heading(list, OList_Heading_Level, "Lastaufteilung (%s) am Bruttoquerschnitt", mode);
        }
        // The order is top flange force, web N, web M, web V, bottom flange force. The zeros stand
        // for the flanges of a flat bar, where only the three middle values are set.
        double out[5] = {};
        if (flat) {
            // A flat bar has nothing to split: its plates take everything. The moment is moved to
            // the centre of the plates: N = 100000 N with an offset of 20 mm adds 2e6 Nmm, so M =
            // 5e6 becomes 7e6 Nmm.
            out[1] = f.N, out[2] = f.M + f.N * dz_lw, out[3] = f.V;
            if (list && L >= 1 && std::fabs(dz_lw) > 0.001) {
                if (L != 1) OList_Printf(list, "%s╬HSchnittgrößenverteilung\n"_cp, Rec_Line_Prefix);
                value_line(list, "Träger: "_cp, out[1], out[2], out[3], true);
            }
        } else {
            FILE *l = L >= 1 ? list : nullptr;
            // With the split by plates, a flange that takes part by contact alone is represented
            // by the beam's own flange, hence the two conditions top or bottom without a plate
            // kind. The split by section just needs to know which parts take part.
            const int split_failed =
                split_by_plates
                    ? Lasche_Split_By_Plates(&beam, &g.plates_top, &g.plates_web, &g.plates_bottom,
                                             top && !g.plates_top.kind, bottom && !g.plates_bottom.kind, f.N, f.M, f.V,
                                             out, l, L, sketch)
                    : Lasche_Split_By_Section(&beam, top, web, bottom, f.N, f.M, f.V, out, l, L, sketch);
            if (split_failed) {
                if (list)
                    OList_Printf(list, "%sFehler: Lastaufteilung nicht ermittelbar %s\n", Rec_Line_Prefix,
                                 Rec_Verdict_Red_Marks());
                failed = true;
            }
        }
        // Has to be stored before step 7, because the flange and web checks take their forces from
        // the result block and not as arguments.
        sr.n_fo = out[0], sr.n_w = out[1], sr.m_y_w = out[2], sr.v_z_w = out[3], sr.n_fu = out[4];
    }

    // 6. The distribution.
    if (!failed && list && L >= 1) {
        OList_Set_Single_Tab(2, L == 1 ? 8.0 : 10.0);
        OList_Add_Space_Before(0.3);
        if (L >= 2) {
            OList_Printf(list, "%s╬HSchnittgrößenverteilung:\n"_cp, Rec_Line_Prefix);
            OList_Set_Left_Indent(indent + 0.3);
        }
        if (top) {
            OList_Printf(list, "%sObergurt: ╬t"_cp, Rec_Line_Prefix);
            if (std::fabs(sr.n_fo * 0.001) > 0.001) OList_Printf(list, "%sN╬\\fo╬r = %.2lf kN"_cp, Rec_Line_Prefix, sr.n_fo * 0.001);
            OList_Printf(list, "\n");
        }
        if (web) value_line(list, flat ? "Träger: ╬t"_cp : "Steg: ╬t"_cp, sr.n_w, sr.m_y_w, sr.v_z_w, flat);
        if (bottom) {
            OList_Printf(list, "%sUntergurt: ╬t"_cp, Rec_Line_Prefix);
            if (std::fabs(sr.n_fu * 0.001) > 0.001) OList_Printf(list, "%sN╬\\fu╬r = %.2lf kN"_cp, Rec_Line_Prefix, sr.n_fu * 0.001);
            OList_Printf(list, "\n");
        }
        OList_Clear_Tabs();
        if (L >= 2) OList_Set_Left_Indent(indent);
    }

    // 7. The checks of the side.
    if (!failed && top &&
        Lasche_Verify_Flange(&g, stresses, &c, gamma_m0, gamma_m2, gamma_m3, k, LASCHE_FLANGE_TOP, list, L, sketch,
                             extra, intermediate))
        failed = true;
    if (!failed && bottom &&
        Lasche_Verify_Flange(&g, stresses, &c, gamma_m0, gamma_m2, gamma_m3, k, LASCHE_FLANGE_BOTTOM, list, L, sketch,
                             extra, intermediate))
        failed = true;
    // Like the flange checks, this runs only while nothing before it has failed. After a failure
    // the side's u_max is set to -1 in step 9, whatever the unchecked parts hold.
    if (!failed && web && Lasche_Verify_Web(&r, stresses, &c, k, list, L, sketch, intermediate, message))
        failed = true;

    // 8. The beam section at the face, for the moment there of the other beam end.
    if (!failed && r.section_check && Nchw_Verification_Flag(&r) > 0) {
        const Anschluss_Side_Result &o = c.side[1 - k];
        // Carries the moment over half the gap by the shear force: a gap of 20 mm and V = 50000 N
        // add 500000 Nmm, that is 0.5 kNm.
        double m = o.m_d + g.splice_gap * o.v_d / 2;
        if (std::fabs(m) < 0.001) m = 0.0;
        // Input for the resistance check below, set for that call only and put back to 0
        // afterwards.
        S.m_d_conn = m;
        // A height below 0.1 means that no face section has been set; the beam's own profile is
        // then used and stays in the side model.
        if (S.side_model.face_section.h < 0.1) S.side_model.face_section = beam;
        if (list && L == 0) OList_Add_Space_Before(0.3);
        // Kept across the call and restored after it, so that the face check counts only through
        // u_face_sigma and u_face_ct. These are copied before their source fields are cleared.
        const double u_max = S.u_max, case_u = c.case_u_max;
        const int result = Nchw_Section_Resistance_At_Face(&r, k, &c, list, L);
        sr.u_face_sigma = S.u_sigma_b;
        sr.u_face_ct = S.u_sigma_b2;
        S.u_sigma_b = S.u_sigma_b2 = 0.0;
        S.m_d_conn = 0.0;
        S.u_max = u_max, c.case_u_max = case_u;
        if (result) failed = true;
    }

    // 9. The side's result.
    Governing top_g, bottom_g, web_g;
    for (auto part : {std::make_pair(&sr.top, &top_g), std::make_pair(&sr.bottom, &bottom_g)}) {
        const Lasche_Flange_Result &fr = *part.first;
        Governing &gv = *part.second;
        const bool is_top = part.first == &sr.top;
        const char *names[5] = {is_top ? "Obergurt - Außenlasche"_cp : "Untergurt - Außenlasche"_cp,
                                is_top ? "Obergurt - Innenlaschen" : "Untergurt - Innenlaschen",
                                is_top ? "Obergurt - Schrauben (Abscheren)" : "Untergurt - Schrauben (Abscheren)",
                                is_top ? "Obergurt - Schrauben (Lochleibung)" : "Untergurt - Schrauben (Lochleibung)",
                                is_top ? "Obergurt - Spannungen" : "Untergurt - Spannungen"};
        // Must stay in the same order as names, since the index links a utilisation to its text.
        const double values[5] = {fr.u_outer, fr.u_inner, fr.u_shear, fr.u_bearing, fr.u_stress};
        // Stopping at the first failure keeps the -1: with 0.7, -1, 0.9 the last value would
        // otherwise replace it and the flange would appear verified.
        for (int i = 0; i < 5; ++i)
            if (!gv.take(values[i], names[i])) break;
        part.first->u_max = gv.u;
    }
    {
        const double values[4] = {sr.u_web_plates, sr.u_web_shear, sr.u_web_bearing, sr.u_web_stress};
        const char *names[4] = {flat ? "Laschen" : "Steg - Laschen", flat ? "Schrauben (Abscheren)" : "Steg - Schrauben (Abscheren)",
                                flat ? "Schrauben (Lochleibung)" : "Steg - Schrauben (Lochleibung)",
                                flat ? "Spannungen" : "Steg - Spannungen"};
        for (int i = 0; i < 4; ++i)
            if (!web_g.take(values[i], names[i])) break;
        sr.u_web_max = web_g.u;
    }
    Governing side_g;
    // A failed part makes the whole side fail and is not taken into side_g; the others compete
    // with their own governing name.
    for (const Governing *gv : {&top_g, &bottom_g, &web_g})
        if (gv->u < -0.1) failed = true;
        else side_g.take(gv->u, gv->name);
    sr.u_max = failed ? -1.0 : side_g.u;
    // The face utilisations are added to this copy only. With 0.80 from the plates and bolts and
    // 0.95 at the face, sr.u_max stays 0.80, while the printed result and the case maximum get
    // 0.95.
    Governing all = side_g;
    if (!failed) {
        all.take(sr.u_face_sigma, "Querschnitt - Spannungen");
        all.take(sr.u_face_ct, "Querschnitt - c/t-Wert");
    }
    const double side_u = failed ? -1.0 : all.u;
    // The case value is a running maximum in which a failure sticks: 0.72 and then 0.91 gives
    // 0.91, but -1 and then 0.5 stays -1. The value already in the block on entry takes part as
    // well.
    if (side_u < -0.1 || c.case_u_max < -0.1) c.case_u_max = -1.0;
    else if (side_u > c.case_u_max) c.case_u_max = side_u;

    if (list) {
        const char *member = flat ? "Steg" : "Träger"_cp;
        OList_End_Paragraph(list);
        if (L >= 1) OList_Heading(list, OList_Heading_Level, "Nachweisergebnis %s", member);
        else OList_Printf(list, "%s╬H╬_%s\n"_cp, Rec_Line_Prefix, member);
        if (failed) {
            Rec_Line_Calc_Error(list, "");
        } else {
            OList_Printf(list, "%sMaximale Ausnutzung╬r:  max U╬\\%s╬r = %.3lf"_cp, Rec_Line_Prefix,
                         both ? side_word(k) : "", all.u);
            OList_Printf(list, "  %s  1  %s\n", lasche::sign(all.u, 1.0), Rec_Verdict_Utilisation(all.u));
            if (L >= 1) OList_Printf(list, "%s╬S%s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Purple_Text(all.name));
        }
        // Closes the bookmark opened with the side heading, under the same condition, so the two
        // stay paired.
        if (both) OLI_setBookmark(list, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
    }
    return !failed;
}

}  // namespace

// Settles which sides need checking, runs them and reports the case. A null record or block
// returns 1 before anything is written. case_index counts from 0 and is printed increased by one.
int Lasche_Verify(Anschluss_Record *r, int case_index, Anschluss_Case_Result *block, FILE *list, int message) {
    if (!r || !block) return 1;
    const Anschluss_Geometry &g = r->geometry;
    const Oliprops_Record &pr = r->print;
    // Levels 0 to 2 pass unchanged; a higher setting is treated as 1, so 3 prints like 1 and not
    // like 2.
    const int L = pr.result_detail > 2 ? 1 : pr.result_detail;
    Run run{*r, *block, list, L, pr.intermediate_results, L >= 1 && pr.sketches, pr.extra_information, message,
            false, r->switch_s != 0};
    const bool flat = g.left.beam.type == PROFILE_FLAT;

    // 1. Which beams are verified.
    const bool same = Profile_Equal(&g.left.beam, &g.right.beam) &&
                      Lasche_Same_Plate(&g.plates_top.left, &g.plates_top.right) &&
                      Lasche_Same_Plate(&g.plates_web.left, &g.plates_web.right) &&
                      Lasche_Same_Plate(&g.plates_bottom.left, &g.plates_bottom.right);
    if (list && !flat)
        OList_Printf(list, "%sLastaufteilung auf die Laschen über die %ssteifigkeiten\n"_cp, Rec_Line_Prefix,
                     run.split_by_plates ? "Laschen" : "Profil");
    const double dz_s = g.splice_height_offset;
    // An offset in height gives the two beam ends different moments, so both sides are verified
    // even if beams and plates are identical.
    if (std::fabs(dz_s) > 0.001) {
        run.both = true;
        if (list && L >= 1) {
            const double dM = (block->side[1].m_d - block->side[0].m_d) * 1e-6;
            OList_Printf(list, "%sDas Versatzmoment beträgt úM╬\\y,Ed╬r = N╬\\Ed╬r%súz╬\\s╬r = %.2lf kN  mit úz╬\\s╬r = %.1lf mm.\n"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, dM, dz_s);
            OList_Printf(list, "%sDie Laschen werden für"_cp, Rec_Line_Prefix);
            OList_Printf(list, "%s", flat ? " die Schnittgrößen in den Trägern"_cp : " die Teilschnittgrößen im Flansch/Steg der Träger"_cp);
            OList_Printf(list, " links und rechts bemessen %s\n", Rec_Verdict_Purple_Marks());
        }
    } else if (same) {
        if (list && L >= 1) OList_Printf(list, "%sEs wird nur eine Trägerseite betrachtet.\n"_cp, Rec_Line_Prefix);
    } else {
        run.both = true;
    }
    // Contact in compression doesn't help here: without a single set of plates the case ends as
    // failed before any side is run.
    if (!g.plates_top.kind && !g.plates_web.kind && !g.plates_bottom.kind) {
        if (list)
            OList_Printf(list, "%skeine Laschen vorhanden  ê  kein Nachweis %s\n"_cp, Rec_Line_Prefix,
                         Rec_Verdict_Red_Marks());
        // nothing verified is a failure the table shows, never an unloaded case
        block->side[0].splice.u_max = block->side[1].splice.u_max = -1.0;
        block->case_u_max = -1.0;
        return 1;
    }

    // 2. The sides: the right beam first. A symmetric splice chooses its side by the signs of M and V
    // as stored at the two beam ends: M_left V_left <= 0 the right beam, else M_right V_right >= 0 the
    // left beam. Where both products leave neither (M_left V_left > 0, M_right V_right < 0), both
    // beams are verified, so that the case never passes with nothing checked.
    bool verify[2] = {run.both, run.both};
    if (!run.both) {
        const Anschluss_Side_Result &right = block->side[0], &left = block->side[1];
        // With M_left = 40 kNm, V_left = 10 kN and M_right = 35 kNm, V_right = -10 kN the products
        // are 400 and -350, so both beams are chosen. Setting run.both as well gives each its own
        // heading and result.
        if (left.m_d * left.v_d <= 0) verify[0] = true;
        else if (right.m_d * right.v_d < 0) verify[0] = verify[1] = run.both = true;
        else verify[1] = true;
    }
    bool failed = false;
    double side_max[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        if (!verify[k]) continue;
        // A failure doesn't end the loop: the second side is still verified and gets its own
        // results.
        if (!run.side(k)) failed = true;
        side_max[k] = block->side[k].splice.u_max;
    }

    // 10. The case's result.
    if (run.both && !failed && list && case_index >= 0 && L >= 1) {
        // Reached only if both sides were run without failure; with a single side, its own result
        // already closes the case.
        OList_End_Paragraph(list);
        OList_Heading(list, OList_Heading_Level, "%s", "Nachweisergebnis gesamt");
        const double u = block->case_u_max;
        if (u < -0.1) {
            Rec_Line_Calc_Error(list, "");
        } else {
            OList_Printf(list, "%sMaximale Ausnutzung:  max U╬\\Lf%d╬r = %.3lf"_cp, Rec_Line_Prefix, case_index + 1, u);
            OList_Printf(list, "  %s  1  %s\n", lasche::sign(u, 1.0), Rec_Verdict_Utilisation(u));
        }
    }
    (void)side_max;
    return failed ? 1 : 0;
}
