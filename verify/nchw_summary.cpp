// The closing result block of a connection: the per-case table with the equilibrium of the node,
// the governing utilisation, the smallest rotational stiffness per side, the overall verdict with
// the tolerance of the print settings, and the closing hints and notes.
#include "nchw_summary.h"
#include "app_numbers.h"

#include <cmath>

#include "anschluss_results.h"
#include "io_text.h"
#include "nchw_face_forces.h"
#include "nchw_notes.h"
#include "olist_head.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"
#include "vexowin_curob.h"
#include "num_constants.h"

namespace {

// A value at or below it is an error mark (also for the governing utilisation and stiffness).
constexpr double kError = -0.001;

// The node-equilibrium switch (the switch the face forces read for the column from the panel
// equilibrium), and the column head (no part of the column above the node).
bool equilibrium_switch(const Anschluss_Record *r) { return r->switch_q != 0; }
bool column_without_upper_part(const Anschluss_Record *r) { return Anschluss_Column_Head(&r->geometry); }

// Picks the array that belongs to the load set's kind; kinds 0 and 4 share cases_face. The result
// is null for an index outside 0..count-1, an absent array or any other kind, so the caller has to
// test it.
const Anschluss_Load_Item *load_item(const Anschluss_Load_Set &set, int i) {
    if (i < 0 || i >= set.count) return nullptr;
    switch (set.kind) {
    case 0: case 4: return set.cases_face ? &set.cases_face[i] : nullptr;
    case 1: return set.cases_axes ? &set.cases_axes[i] : nullptr;
    case 2: return set.cases_normal ? &set.cases_normal[i] : nullptr;
    default: return nullptr;
    }
}

// The beam-axis angle (the given inclination of an inclined beam) or the system-axis angle (the
// mean angle at the face), in radians.
double beam_angle(const Anschluss_Side &s, bool unhaunched) {
    // The stored angles are in degrees. With the unhaunched axis, a beam not marked as inclined
    // counts as level, whatever beam_angle holds.
    return (unhaunched ? (s.inclined ? s.beam_angle : 0.0) : s.mean_face_angle) / kDegPerRad;
}

// Takes Nmm/rad and prints MNm/rad: 5e10 becomes 50.0. Both branches fill eight characters, which
// the column boundaries of the table count on.
void stiffness_cell(FILE *l, double v) {
    if (v >= 1e20) std::fprintf(l, "   ý    "_cp);
    else std::fprintf(l, "%7.1lf ", v * 1e-9);
}

// Same eight-character cell for the residuals; limit is compared with the unscaled value, before
// scale turns it into the printed unit.
void large_cell(FILE *l, double v, double limit, double scale) {
    if (v >= limit) std::fprintf(l, "   ý    "_cp);
    else std::fprintf(l, "%7.2lf ", v * scale);
}

// The comparison sign with 1 in single precision, as the verdict lines use it.
const char *sign(double u) { return OList_Compare_Sign(static_cast<float>(u), 1.0f); }

}  // namespace

// Sums the member forces of one load case at the node, with signs and lever arms chosen by the
// load set's kind. All-zero residuals also come back for a null record or a case without an item,
// so zero alone does not prove that forces were present.
Nchw_Node_Residuals Nchw_Node_Equilibrium(const Anschluss_Record *r, int i) {
    Nchw_Node_Residuals out{};
    if (!r) return out;
    const Anschluss_Load_Item *item = load_item(r->loads, i);
    if (!item) return out;
    const Anschluss_Geometry &g = r->geometry;
    // the axis angle of the beam: the beam axis when the forces refer to the unhaunched beam
    // axis, else the system axis
    const bool unhaunched = r->loads.unhaunched_axis != 0;
    // An angle not set below stays 0. With a right beam only, the left angle is the negative of
    // the right one, which makes any second-beam forces act along the straight continuation of the
    // right beam: in kind 1 the horizontal sum then becomes cos(a_r)(N_b1 - N_b2) + sin(a_r)(V_b1
    // - V_b2) plus the column shears.
    double a_r = 0.0, a_l = 0.0;
    if (g.sides == ANSCHLUSS_SIDES_BOTH) {
        a_r = beam_angle(g.right, unhaunched);
        a_l = beam_angle(g.left, unhaunched);
    } else if (g.sides == ANSCHLUSS_SIDES_RIGHT) {
        a_r = beam_angle(g.right, unhaunched);
        a_l = -a_r;
    } else {
        a_l = beam_angle(g.left, unhaunched);
    }
    const double cr = std::cos(a_r), sr = std::sin(a_r), cl = std::cos(a_l), sl = std::sin(a_l);
    // Twelve values in triples N, M, V: right beam, left beam, column at the lower panel boundary,
    // column at the upper one. The order must match the member offsets 0, 3, 6 and 9 used by the
    // transformation of the forces.
    const double *x = item->values;
    const double N_b1 = x[0], M_b1 = x[1], V_b1 = x[2];
    const double N_b2 = x[3], M_b2 = x[4], V_b2 = x[5];
    const double N_c1 = x[6], M_c1 = x[7], V_c1 = x[8];
    const double N_c2 = x[9], M_c2 = x[10], V_c2 = x[11];
    const Nchw_Distances e = Nchw_Face_Distances(&g);
    const double d1 = e.e1, d4 = e.e3, d5 = e.e5, d6 = e.e6, d7 = e.e7;
    const double moments = M_b1 + M_c2 - M_b2 - M_c1;
    double h = 0.0, v = 0.0, m = 0.0;
    switch (r->loads.kind) {
    // Forces at the faces along the inclined axes: each beam's N and V are resolved into
    // horizontal and vertical parts, which then act on the face distances. Example with a level
    // right beam, V_b1 = 50000 N and d1 = 150 mm: N_c1 = 50000 N brings v to 0, and M_c1 = 7.5e6
    // Nmm brings m to 0.
    case 0:
        h = sr * V_b1 - cr * N_b1 - sl * V_b2 + cl * N_b2 + V_c1 + V_c2;
        v = cr * V_b1 + sr * N_b1 + cl * V_b2 + sl * N_b2 + N_c2 - N_c1;
        m = d6 * V_c2 + d4 * (sr * V_b1 - cr * N_b1) + d1 * (cr * V_b1 + sr * N_b1) + moments +
            d7 * (cl * N_b2 - sl * V_b2) - d5 * (cl * V_b2 + sl * N_b2);
        break;
    // Forces on the system axes meet in the node, so they have no lever arm and only the member
    // moments enter m. The signs of h and v are those of kind 4.
    case 1:
        h = cr * N_b1 + sr * V_b1 - cl * N_b2 + sl * V_b2 + V_c2 - V_c1;
        v = cr * V_b1 - sr * N_b1 - cl * V_b2 - sl * N_b2 + N_c1 - N_c2;
        m = moments;
        break;
    // Forces normal and parallel to the faces: the kind 0 sums with both angles set to zero.
    case 2:
        h = N_b2 - N_b1 + V_c1 + V_c2;
        v = V_b1 + V_b2 + N_c2 - N_c1;
        m = d7 * N_b2 - d4 * N_b1 - d5 * V_b2 + d1 * V_b1 + d6 * V_c2 + moments;
        break;
    // The kind 0 sums after the sign change between the two conventions: every N and M turns, and
    // so do V_b2 and V_c1, just as swap_convention does in the transformation. A change to one of
    // the two kinds has to be carried over to the other.
    case 4:
        h = sr * V_b1 + cr * N_b1 + sl * V_b2 - cl * N_b2 + V_c2 - V_c1;
        v = cr * V_b1 - sr * N_b1 - cl * V_b2 - sl * N_b2 + N_c1 - N_c2;
        m = d6 * V_c2 + d4 * (sr * V_b1 + cr * N_b1) + d1 * (cr * V_b1 - sr * N_b1) - moments +
            d7 * (sl * V_b2 - cl * N_b2) + d5 * (cl * V_b2 + sl * N_b2);
        break;
    default:
        break;
    }
    // Only magnitudes leave the function, so the overall sign of a sum, such as plus or minus
    // moments, does not matter; the relative signs within a sum do.
    out.h = std::fabs(h);
    out.v = std::fabs(v);
    out.m = std::fabs(m);
    return out;
}

namespace {

// Step 1: the table per load case with its legend.
void result_table(const Anschluss_Record &W, FILE *l) {
    // The caller must have made sure that W.results exists, because the row loop reads it without
    // a test.
    const Anschluss_Geometry &g = W.geometry;
    const bool two = g.sides == ANSCHLUSS_SIDES_BOTH;
    const int n = W.loads.count;
    // A two-sided joint shows the equilibrium block whenever the switch is on; a one-sided one
    // also needs a column part above the node. The next condition applies that stricter rule to a
    // head of sub-kind 1 even when it has two sides.
    bool E = two ? equilibrium_switch(&W) : equilibrium_switch(&W) && !column_without_upper_part(&W);
    if (g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 1)
        E = equilibrium_switch(&W) && !column_without_upper_part(&W);
    bool R = false, L = false, U = false;
    double governing = 0.0;
    // Stiffness and utilisation blocks appear only for two-sided joints, and a block is shown as
    // soon as one load case has a value for it. A one-sided joint can therefore get a table with
    // the equilibrium block alone.
    if (two && n > 0 && W.results) {
        for (int i = 0; i < n; ++i) {
            const Anschluss_Case_Result &c = W.results[i];
            if (c.side[0].s_j_ini > 0.001) R = true;
            if (c.side[1].s_j_ini > 0.001) L = true;
            if (W.summary_switch && c.case_u_max > 0.001) U = true;
            if (i == 0 || c.case_u_max > governing) governing = c.case_u_max;
        }
        // With an input error no case may be marked as governing: -1 is more than 1 away from
        // every utilisation that is printed as a number, so the comparison in the row loop never
        // matches.
        if (U && W.input_error) governing = -1.0;
    }
    if (!R && !L && !U && !E) return;

    if (R || L || U) {
        OList_Printf(l, "%s╬H"_cp, Rec_Line_Prefix);
        if (U) OList_Printf(l, "Ausnutzung");
        if (U && (R || L)) OList_Printf(l, "/");
        if (R || L) OList_Printf(l, "Rotation");
        OList_Printf(l, " der Verbindung\n");
        OList_End_Paragraph(l);
    } else {
        OList_End_Paragraph(l);
        OLI_setYPositionCM(l, 1, 0.3f);
    }
    OLI_setFlags(l, OLI_FLAGS_BREAKABLE);
    const bool two_heads = two || E;
    std::fprintf(l, "#SHOWTABLE\n0 0 0\n%d 1 -1 -1 5", two_heads ? 2 : 1);
    if (n > 20) std::fprintf(l, " 0 0 0 0 0 0 0 %d", 2);
    // column boundaries: each block adds its width to the one before
    const double r = 4.5 + (R ? 24 : 0);
    // A side block is 24 wide because it holds three cells of eight characters, the utilisation
    // block is one such cell. With all blocks the boundaries are 28.5, 52.5 and 60.5; a hidden
    // block adds 0 and its boundary falls on the one before.
    const double s = r + (L ? 24 : 0);
    const double t = s + (U ? 8 : 0);
    std::fprintf(l, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", r, s, t);
    if (two_heads) {
        std::fprintf(l, "     ");
        if (R) std::fprintf(l, "%s", two ? "         rechts         " : "                        ");
        if (L) std::fprintf(l, "%s", two ? "          links         " : "                        ");
        if (U) std::fprintf(l, "        ");
        if (E) std::fprintf(l, "       Gleichgewicht  ");
        std::fprintf(l, "\n");
    }
    std::fprintf(l, " Lk  ");
    for (bool shown : {R, L})
        if (shown) std::fprintf(l, "%s", "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   "_cp);
    if (U) std::fprintf(l, "%s", "   U╬\\j╬r   "_cp);
    if (E) std::fprintf(l, "%s", "    ▓H      ▓V      ▓M"_cp);
    std::fprintf(l, "\n --  ");
    for (bool shown : {R, L})
        if (shown) std::fprintf(l, "%s", "  MNm/rad MNm/rad  °    "_cp);
    if (U) std::fprintf(l, "        ");
    if (E) std::fprintf(l, "    kN      kN      kNm              ");
    std::fprintf(l, "\n");
    for (int i = 0; i < n; ++i) {
        std::fprintf(l, " %-4d", i + 1);
        for (int k = 0; k < 2; ++k) {
            if (!(k == 0 ? R : L)) continue;
            const Anschluss_Side_Result &sr = W.results[i].side[k];
            // A case without stiffness on this side still fills the full 24 characters, otherwise
            // the cells to its right would shift.
            if (sr.s_j_ini < 0.1) {
                std::fprintf(l, "    ---     ---     --- ");
                continue;
            }
            stiffness_cell(l, sr.s_j_ini);
            stiffness_cell(l, sr.s_j);
            if (sr.phi_j > 1e-8) std::fprintf(l, "%7.3lf ", sr.phi_j * kDegPerRad);
            else std::fprintf(l, "   0    ");
        }
        if (U) {
            const double u = W.results[i].case_u_max;
            // This also catches the negative mark of a failed case, which shows as dashes here and
            // not as a number.
            if (u <= 0.001) {
                std::fprintf(l, "  ---   ");
            } else {
                // Cases within 0.0001 of the maximum are all marked. Red for more than 1.001 takes
                // precedence over blue, but the star takes precedence over the exclamation mark: a
                // governing 1.200 is red with a star. The mark or a blank is the eighth character
                // of the cell.
                const bool gov = std::fabs(u - governing) < 0.0001;
                if (u > 1.001) std::fprintf(l, "%s", Rec_Markup_Red());
                else if (gov) std::fprintf(l, "%s", Rec_Markup_Blue());
                std::fprintf(l, "%7.3lf", u);
                if (gov) std::fprintf(l, "%s", "╬H*╬r"_cp);
                else if (u <= 1.001) std::fprintf(l, " ");
                else std::fprintf(l, "%s", "╬H!╬r"_cp);
                std::fprintf(l, "%s", Rec_Markup_Colour_End());
            }
        }
        if (E) {
            const Nchw_Node_Residuals e = Nchw_Node_Equilibrium(&W, i);
            large_cell(l, e.h, 1e10, 0.001);
            large_cell(l, e.v, 1e10, 0.001);
            large_cell(l, e.m, 1e13, 1e-6);
            // The limits are 1 kN and 1 kNm in N and Nmm. The legend below prints its own
            // constants for them, so both places must be changed together.
            const bool ok = e.h <= 1000.0 && e.v <= 1000.0 && e.m <= 1e6;
            std::fprintf(l, " %s ", ok ? Rec_Verdict_Ok_Purple() : Rec_Verdict_Purple_Marks());
        }
        std::fprintf(l, "\n");
    }
    std::fprintf(l, "#END_OF_TEXT\n");
    OLI_setYPositionCM(l, 1, -0.5f);
    OLI_setFlags(l, OLI_FLAGS_KEEP_TOGETHER);
    OList_Set_Paragraph_Style(3);
    OList_Printf(l, "%s", Rec_Line_Prefix);
    int index = 0;
    // The running index counts only the entries really written, so the legend stays consecutive
    // whichever blocks are shown.
    auto item = [&](const char *text) { OList_Write_List_Item(l, index++, 5, text); };
    if (R || L) {
        item("S╬\\j,ini╬r: Anfangsrotationssteifigkeit"_cp);
        item("S╬\\j╬r: Rotationssteifigkeit"_cp);
        item("┌╬\\j╬r: Verdrehung"_cp);
    }
    if (U) item("U╬\\j╬r: Ausnutzung der Verbindung"_cp);
    if (E) {
        char text[96];
        std::snprintf(text, sizeof text, "Gleichgewichtstoleranzen %.0lf kN / %.0lf kNm", 1.0, 1.0);
        item(text);
    }
    OList_Printf(l, "\n");
    if (U) OList_Printf(l, "%s", "╬H*╬r) maximale Ausnutzung\n"_cp);
    OList_Set_Paragraph_Style(4);
    OList_Add_Space_Before(0.3);
}

// Step 4 for application 161: the largest utilisation of the thermal separation layer.
void thermal_layer(const Anschluss_Record &W, FILE *l, const char *H) {
    double u = 0.0;
    int gov = -1;
    for (int i = 0; i < W.loads.count; ++i) {
        const Anschluss_Component_Results &c = W.results[i].side[0].components;
        // The strict comparison keeps the first case when several reach the same maximum, and
        // starting from 0 leaves negative values out.
        for (double v : {c.u_tt, c.u_ts})
            if (v > u) u = v, gov = i + 1;
    }
    if (u <= 0.001) return;
    OList_Printf(l, "%s%sThermische Trennschicht", Rec_Line_Prefix, H);
    if (W.loads.count > 1 && gov > 0) OList_Printf(l, " [Lk %d]", gov);
    OList_Printf(l, ":╬r ╬t"_cp);
    // The printed value, the sign and the verdict all use the same single-precision number, so
    // they cannot contradict each other: 1.00000001 rounds to 1.0f and passes with the matching
    // sign.
    const float uf = static_cast<float>(u);
    OList_Printf(l, "max U╬\\e╬r = %.3lf  %s  1  %s"_cp, static_cast<double>(uf), sign(uf),
                 uf <= 1.0f ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok_At(uf));
    OList_Printf(l, "\n");
}

// Step 5 for one side.
void minimum_stiffness(const Anschluss_Record &W, FILE *l, const char *H, int side, bool two) {
    // The first index selects the quantity, the second the side (0 right, 1 left).
    const double s_j = W.stiffness_summary[0][side], s_ini = W.stiffness_summary[1][side];
    const double phi = W.stiffness_summary[2][side], s_ini_min = W.stiffness_summary[3][side];
    char name[16] = "";
    if (two) std::snprintf(name, sizeof name, " (%s)", side == 0 ? "rechts" : "links");
    // Above 1e19 the stiffness counts as unlimited and only the mark is printed. Values from
    // -0.001 to 0.001 mean there is nothing to report and print no line; anything lower is an
    // error mark.
    if (s_j > 1e19) {
        OList_Printf(l, "%s%sRotationssteifigkeit%s:╬r ╬tS╬\\j╬r = ý\n"_cp, Rec_Line_Prefix, H, name);
    } else if (s_j > 0.001) {
        OList_Printf(l, "%s%sMinimale Rotationssteifigkeit%s", Rec_Line_Prefix, H, name);
        OList_Printf(l, ":╬r ╬tmin S╬\\j╬r = %.1lf MNm/rad"_cp, s_j * 1e-9);
        if (s_ini > 0.001) OList_Printf(l, ",  S╬\\j,ini╬r = %.1lf MNm/rad"_cp, s_ini * 1e-9);
        if (phi > 1e-8) OList_Printf(l, ",  ┌╬\\j╬r = %.3lf°\n"_cp, phi * kDegPerRad);
        OList_Printf(l, "\n");
        // The smallest initial stiffness gets its own line only if it lies more than 1e8 Nmm/rad,
        // or 0.1 MNm/rad, below the one just printed, which is one step of the last printed digit:
        // 49.8 against 50.0 is reported, 49.95 is not.
        if (s_ini_min < s_ini - 1e8) {
            OList_Printf(l, "%s%sMinimale Anfangsrotationssteifigkeit%s", Rec_Line_Prefix, H, name);
            OList_Printf(l, ":╬r ╬tmin S╬\\j,ini╬r = %.1lf MNm/rad\n"_cp, s_ini_min * 1e-9);
        }
    } else if (s_j < kError) {
        Rec_Line_Calc_Error(l, "der minimalen Rotationssteifigkeit");
    }
}

}  // namespace

void Nchw_Print_Connection_Summary(Anschluss_Record *w, FILE *l, int level) {
    if (!w || !l) return;
    const Anschluss_Record &W = *w;
    const Anschluss_Geometry &g = W.geometry;
    const int app = CurOb_Application_Number();
    const char *H = level >= 1 ? "╬H"_cp : "";
    const bool two = g.sides == ANSCHLUSS_SIDES_BOTH;

    // 1. and 2.
    if ((g.kind == ANSCHLUSS_KIND_BRACKET || g.kind == ANSCHLUSS_KIND_HEAD) && W.results) result_table(W, l);

    // 3.
    const bool stiffness = Anschluss_Selection_Mode(&W) < 2 && Anschluss_Stiffness_Switch(&W);
    // The tab is wider when the longer stiffness labels follow. It stays set through steps 4 and 5
    // so that their values line up, and is cleared after them.
    OList_Set_Single_Tab(2, stiffness ? 28.0 : 12.0);

    // 4.
    const double u = W.u_max_all;
    if (W.summary_switch) {
        if (app == APP_THERMAL_SPLICE && W.loads.count > 0 && W.results) thermal_layer(W, l, H);
        // A maximum between the error mark and 0.001 prints neither a value nor an error.
        if (u > 0.001) {
            OList_Printf(l, "%s%sMaximale Ausnutzung", Rec_Line_Prefix, H);
            if (W.loads.count > 1 && W.gov_case > 0) OList_Printf(l, " [Lk %d]", W.gov_case);
            OList_Printf(l, ":╬r ╬t"_cp);
            OList_Printf(l, "max U = %.3lf  %s  1  %s", u, sign(u), Rec_Verdict_Utilisation(u));
            OList_Printf(l, "\n");
        } else if (u < kError) {
            Rec_Line_Calc_Error(l, "der maximalen Ausnutzung");
        }
    }

    // 5.
    if (stiffness) {
        for (int side = 0; side < 2; ++side)
            if (Anschluss_Side_In_Use(&g, side)) minimum_stiffness(W, l, H, side, two);
    }
    OList_Clear_Tabs();

    // 6.
    if (app != APP_BRACKET) {
        const double T = W.print.result_tolerance;
        // The verdict uses the overall maximum even when the summary switch suppressed its line.
        // The tolerance T is in percent and only helps a valid result: with T = 3 a maximum of
        // 1.02 is proven with the tolerance note, 1.04 is not, and an input error or error mark is
        // refused at any T. At level 0 a plain success prints nothing, while a refusal is printed
        // at every level.
        if (u < kError || u > 1.0 || W.input_error) {
            OList_Add_Space_Before(0.3);
            if (!W.input_error && u > 1.0 && u < 1.0 + T / 100.0)
                OList_Printf(l, "%s╬B%s╬r  (%.0lf%% Toleranz)\n"_cp, Rec_Line_Prefix, Rec_Verdict_Proven(), T);
            else
                OList_Printf(l, "%s╬B%s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Not_Ensured());
        } else if (level >= 1) {
            OList_Add_Space_Before(0.3);
            OList_Printf(l, "%s╬B%s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Proven());
        }
    }

    // 7.
    Rec_Line_EC3_1_8_Hint_Once(l);
    Nchw_Print_Notes(w, l, 1);
    // The flag is global, so it is cleared once the hint is out; otherwise the hint would appear
    // again under the next connection.
    if (Nchw_Method_Doubt_Flag) {
        Rec_Line_Purple_Hint(l, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
        Nchw_Method_Doubt_Flag = 0;
    }
    // Reset on every printed summary, whatever was written above, so that the state does not carry
    // over into the next connection.
    Rec_Weld_Governs_Flag = 0;
}
