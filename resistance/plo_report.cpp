// The plastic limit state at the nodes of a triangulation of the section's outline (strain and
// normal, shear and comparison stress, with their extremes over the section, a line or a tag) and
// its report: neutral axis, twist, extreme strains and stresses, load factors and utilisation.
#include "plastic_methods.h"

#include "plat_cp850.h"
#include "report_out.h"
#include "section_general_model.h"

#include <cmath>
#include <functional>

namespace {

// Evaluates a plastic result at triangulation nodes and prints it as German report lines. Strain
// and normal stress come from the solved strain state applied to the node's group in the cached
// general model; shear stress comes from the line list, scaled by the shear load factor. One loop
// gathers minima and maxima over the nodes a filter accepts, and the section, line and tag queries
// differ just in that filter. The report reuses the loop for the section and then line by line, so
// the cached model must be built before any of this gives values.
struct Extremes {
    double strain_min = 0, strain_max = 0;
    Plo_Node_Values lo{}, hi{};
};

// Minimum and maximum over the nodes that pass the filter; false when a node failed.
bool node_extremes(const DWQB_Triangulation *tri, const Plo_Result *result, const Plo_Line_List *lines,
                   const std::function<bool(const DWQB_Tri_Node &)> &pass, Extremes &e) {
    // The caller may pass a used record, as the report does line after line, so old extremes are
    // dropped first. If no node passes the filter, the zeros stay and the result is still true.
    e = Extremes{};
    bool all = true, first = true;
    for (int i = 0; i < tri->node_count; ++i) {
        const DWQB_Tri_Node &node = tri->nodes[i];
        if (!pass(node)) continue;
        double strain;
        Plo_Node_Values v;
        // A failing node is left out of the extremes but turns the return value false; the loop
        // goes on, so the record then covers the remaining nodes.
        if (!Plo_Node_Result(&node, result, lines, &strain, &v)) {
            std::fputs("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n", stdout);
            all = false;
            continue;
        }
        // The first good node seeds both ends. Starting from the zeros instead would turn stresses
        // of 12 to 20 into a minimum of 0.
        if (first) {
            e.strain_min = e.strain_max = strain;
            e.lo = e.hi = v;
            first = false;
            continue;
        }
        e.strain_min = std::fmin(e.strain_min, strain), e.strain_max = std::fmax(e.strain_max, strain);
        e.lo.sigma = std::fmin(e.lo.sigma, v.sigma), e.hi.sigma = std::fmax(e.hi.sigma, v.sigma);
        e.lo.tau = std::fmin(e.lo.tau, v.tau), e.hi.tau = std::fmax(e.hi.tau, v.tau);
        e.lo.sigma_v = std::fmin(e.lo.sigma_v, v.sigma_v), e.hi.sigma_v = std::fmax(e.hi.sigma_v, v.sigma_v);
    }
    return all;
}

// Copies the extremes to whichever outputs are wanted; null pointers are skipped. The values are
// written even when ok is false, so callers must check the return value before using them.
int hand_out(bool ok, const Extremes &e, double *strain_min, double *strain_max, Plo_Node_Values *min_values,
             Plo_Node_Values *max_values) {
    if (strain_min) *strain_min = e.strain_min;
    if (strain_max) *strain_max = e.strain_max;
    if (min_values) *min_values = e.lo;
    if (max_values) *max_values = e.hi;
    return ok ? 1 : 0;
}

using Out = Report_Out;

}  // namespace

// Works on a given model and group. The outputs are zeroed before the checks, so a return of 0
// leaves zeros behind instead of old values.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node *node, const XMasque_Model *model,
                                                    const XMasque_Group *group, const Plo_Result *result,
                                                    const Plo_Line_List *lines, double *strain,
                                                    Plo_Node_Values *values) {
    if (strain) *strain = 0;
    if (values) *values = Plo_Node_Values{};
    if (!node || !model || !group || !result) return 0;
    XSolve_Strain_State state = result->state;
    // The state is a copy, so dropping the initial-plane factor here leaves the caller's result as
    // it was.
    if (result->flags & PLO_NO_WARPING) state.x = 0;
    double e = 0, s = 0;
    // Node coordinates are in cm and the model is in m, hence the factor 0.01.
    if (!XSolve_Point_Stress(model, group, &state, 0.01 * node->y, 0.01 * node->z, &e, &s)) return 0;
    double tau_unit = 0;
    // The first entry with the node's line number supplies the shear stress at load factor 1.
    // Without a list or a match it stays 0, and the node still counts as evaluated.
    if (lines)
        for (int i = 0; i < lines->count; ++i)
            if (lines->items[i].number == node->line_id) {
                tau_unit = lines->items[i].entry.comparison;
                break;
            }
    // The factor 0.0001 goes from a stress per m2 to one per cm2: 235000 becomes 23.5, which the
    // report prints times 10 as 235.00 MN/m2.
    const double sigma = 0.0001 * s, tau = result->f_tau * tau_unit;
    if (strain) *strain = e;
    // The comparison stress follows von Mises: sigma 10 and tau 5 give sqrt(100 + 75) = 13.23.
    if (values) *values = Plo_Node_Values{sigma, tau, std::sqrt(sigma * sigma + 3 * tau * tau)};
    return 1;
}

// Looks up the cached model and the group with the node's line id, then delegates. It does not
// build a model: if none is cached, the null model makes the call return 0.
int Plo_Node_Result(const DWQB_Tri_Node *node, const Plo_Result *result, const Plo_Line_List *lines, double *strain,
                    Plo_Node_Values *values) {
    const XMasque_Model *model = DWQB_Cached_General_Model();
    const XMasque_Group *group = node ? DWQB_Find_Model_Group(model, node->line_id) : nullptr;
    return Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(node, model, group, result, lines, strain, values);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation *tri, const Plo_Result *result,
                                                           const Plo_Line_List *lines, double *strain_min,
                                                           double *strain_max, Plo_Node_Values *min_values,
                                                           Plo_Node_Values *max_values) {
    Extremes e;
    // A null triangulation skips the loop, so zeros are handed out together with a return of 0.
    const bool ok = tri && node_extremes(tri, result, lines, [](const DWQB_Tri_Node &) { return true; }, e);
    return hand_out(ok, e, strain_min, strain_max, min_values, max_values);
}

// A line number that no node carries gives zeros and a return of 1, so success alone does not
// prove that the line has nodes.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Triangulation *tri, int line,
                                                              const Plo_Result *result, const Plo_Line_List *lines,
                                                              double *strain_min, double *strain_max,
                                                              Plo_Node_Values *min_values,
                                                              Plo_Node_Values *max_values) {
    Extremes e;
    const bool ok =
        tri && node_extremes(tri, result, lines, [line](const DWQB_Tri_Node &n) { return n.line_id == line; }, e);
    return hand_out(ok, e, strain_min, strain_max, min_values, max_values);
}

// The tag is compared with the node's index field, not with its line id.
int Plo_Node_Result_MinMax_By_Tag(const DWQB_Triangulation *tri, int tag, const Plo_Result *result,
                                  const Plo_Line_List *lines, double *strain_min, double *strain_max,
                                  Plo_Node_Values *min_values, Plo_Node_Values *max_values) {
    Extremes e;
    const bool ok =
        tri && node_extremes(tri, result, lines, [tag](const DWQB_Tri_Node &n) { return n.index == tag; }, e);
    return hand_out(ok, e, strain_min, strain_max, min_values, max_values);
}

// Returns 0 just for a missing stream or result. Node failures further down appear as text in the
// report and the return value stays 1.
int Plo_Report(FILE *stream, const char *prefix, const double *forces, const Plo_Result *result,
               const Plo_Line_List *lines) {
    if (!stream || !result) return 0;
    const Out out{stream, prefix ? prefix : ""};
    const Plo_Result &r = *result;
    const char *sig = "╠"_cp, *tau = "Í"_cp, *eps = "¥"_cp, *ang = "║"_cp, *tw = "╩"_cp, *pm = "ë"_cp,
               *delta = "ú"_cp;
    const char *mn = " MN/m╬/2╬r"_cp;
    if (r.flags & PLO_COMPUTED) {
        if (!(r.flags & PLO_NO_NORMAL)) {
            // The axis angle is held in radians and multiplied by 180/pi for print, so 0.5 appears
            // as 28.648 degrees.
            out("%sNulllinie der Grenzdehnungen (plast.):"_cp, out.pre);
            out("  y╬\\0╬r = %.2f cm, z╬\\0╬r = %.2f cm, %s = %.3f °\n"_cp, r.axis_y, r.axis_z, ang,
                r.axis_angle * 57.29577951308232);
        }
        if (!(r.flags & PLO_NO_WARPING)) {
            out("%sVerdrillungsableitung des Grenzzustands (plast.):"_cp, out.pre);
            out("  %s = %.3f %s/cm╬/2╬r\n"_cp, tw, 0.0001 * r.state.x, pm);
        }
        // Without a line list no triangulation is made and the stress part is left out. The
        // triangulation belongs to this function and is freed after the line loop.
        DWQB_Triangulation *tri = lines ? DWQB_Triangulate_Outline(1, 0, 0, 1, 0, 2, 0, 0, nullptr) : nullptr;
        if (tri) {
            Extremes e;
            // One failed node replaces the section's extremes with an error line, since partial
            // extremes would mislead; the line listing below is still attempted.
            if (node_extremes(tri, result, lines, [](const DWQB_Tri_Node &) { return true; }, e)) {
                if (!(r.flags & PLO_NO_NORMAL)) {
                    out("%sGrenzdehnungen des Querschnitts (plast.):"_cp, out.pre);
                    out("  %s╬\\min╬r = %.2f %s, %s╬\\max╬r = %.2f %s\n"_cp, eps, e.strain_min, pm, eps, e.strain_max,
                        pm);
                    out("%sGrenznormalspannungen des Querschnitts (plast.):"_cp, out.pre);
                    out("  %s╬\\min╬r = %.2f%s, %s╬\\max╬r = %.2f%s\n"_cp, sig, 10 * e.lo.sigma, mn, sig,
                        10 * e.hi.sigma, mn);
                }
                if (!(r.flags & PLO_NO_SHEAR)) {
                    out("%sGrenzschubspannungen des Querschnitts (plast.):"_cp, out.pre);
                    out("  %s╬\\min╬r = %.2f%s, %s╬\\max╬r = %.2f%s\n"_cp, tau, 10 * e.lo.tau, mn, tau, 10 * e.hi.tau,
                        mn);
                }
                // The comparison stress is printed whatever the normal and shear flags say, as it
                // is defined with either part at zero.
                out("%sGrenzvergleichsspannungen des Querschnitts (plast.):"_cp, out.pre);
                out("  %s╬\\V,min╬r = %.2f%s, %s╬\\V,max╬r = %.2f%s\n"_cp, sig, 10 * e.lo.sigma_v, mn, sig,
                    10 * e.hi.sigma_v, mn);
            } else {
                out("%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n"_cp, out.pre);
            }
            out("%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n"_cp, out.pre);
            for (int i = 0; i < lines->count; ++i) {
                const Plo_Line &l = lines->items[i];
                // Entries of this kind are printed straight from the list without a search over
                // the nodes: a load factor of 0.5 and a unit stress of 12 give 0.5 * 12 * 10 =
                // 60.00.
                if (l.kind == 1) {
                    out("%s%3d:  ", out.pre, l.number);
                    out("Schweissnaht:  %s = %.2f\n"_cp, tau, 10 * r.f_tau * l.entry.comparison);
                    continue;
                }
                const int number = l.number;
                // Refills the shared record with the nodes of this line alone; a failure costs
                // just this line's values and the loop moves on.
                if (!node_extremes(tri, result, lines,
                                   [number](const DWQB_Tri_Node &n) { return n.line_id == number; }, e)) {
                    out("%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n"_cp,
                        out.pre, l.number);
                    continue;
                }
                out("%s%3d:  ", out.pre, l.number);
                out("%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f"_cp, sig, 10 * e.lo.sigma, sig, 10 * e.hi.sigma);
                // One shear value is enough, because a node's shear stress depends on its line id
                // alone and so is equal at all nodes of the line.
                out(",  %s = %.2f", tau, 10 * e.hi.tau);
                out(",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n"_cp, sig, 10 * e.lo.sigma_v, sig,
                    10 * e.hi.sigma_v);
            }
            DWQB_Free_Triangulation(tri);
        }
    }
    // This flag is tested apart from the one above, so load factors can be reported without axis
    // and stresses. The branches cover the four combinations of missing shear and normal stress.
    if (r.flags & PLO_LIMIT_STATE) {
        if (r.flags & PLO_NO_SHEAR) {
            out("%sKeine Schubspannungen vorhanden.\n"_cp, out.pre);
            if (r.flags & PLO_NO_NORMAL)
                out("%sKeine Normalspannungen vorhanden.\n"_cp, out.pre);
            else
                out("%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"_cp, out.pre, sig,
                    r.f_sigma);
        } else if (r.flags & PLO_NO_NORMAL) {
            out("%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"_cp, out.pre, tau, r.f_tau);
            out("%sKeine Normalspannungen vorhanden.\n"_cp, out.pre);
        } else {
            out("%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"_cp, out.pre, tau, r.f_tau);
            out("%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"_cp, out.pre, sig, r.f_sigma);
        }
        const bool no_iteration = r.flags & PLO_NO_SHEAR_ITERATION;
        if (r.flags & PLO_NO_WARPING) {
            const double m_w = forces ? forces[TSV_MW] : 0.0;
            // Prints the warping moment at the limit load less the bimoment of the state, scaled
            // by 0.0001: 20000 * 1.5 - 10000 gives 2.000. Missing forces count as a warping moment
            // of 0.
            out("%sVerwölbungsungleichgewicht:  %sB = %.3f kNm╬/2╬r\n"_cp, out.pre, delta,
                0.0001 * (m_w * r.f_sigma - r.bimoment));
            out("%sAusnutzung", out.pre);
            out(" (");
            out("%s", "ohne Verwölbungsgleichgewicht"_cp);
            if (no_iteration) out(", %s", "ohne Iteration der Schubausnutzung");
            out(")");
        } else {
            // The utilisation line is put together in pieces: both branches leave it open, with
            // any remarks in brackets, and the shared output below adds the value and the line
            // end.
            out("%sAusnutzung", out.pre);
            if (no_iteration) out(" (%s)", "ohne Iteration der Schubausnutzung");
        }
        out(":  U╬\\%s,pl╬r = %.3f\n"_cp, sig, r.u);
    }
    return 1;
}
