// The preconditions and method notes of the selected detail checks, written before the checks:
// plate buckling and crane runway, fatigue, the point-load check and the girder end under a wheel.
#include "details_checks.h"

#include <algorithm>
#include <cmath>

#include "buckle_factors.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace {

// The switch alone is not enough: at least one group must hold a stiffener. Groups left filled
// while the switch is off do not count.
bool any_long(const Details_Record *d) {
    if (!d->long_stiffeners) return false;
    for (const Details_Stiffener_Group &g : d->stiffener_groups)
        if (g.count > 0) return true;
    return false;
}

// The plate-buckling block; false when option_a without stiffeners and option_b ends it early.
void buckling_block(Details_Record *d, FILE *list) {
    const char *P = Rec_Line_Prefix;
    const Details_Buckling_Record &b = d->buckling;
    // These two flags steer the whole block: which stiffener assumptions are listed, how the panel
    // is said to be supported and whether the option_a line appears.
    const bool lng = any_long(d);
    const bool trn = d->transverse_stiffeners != 0;
    if (b.transverse_buckling) {
        OList_Printf(list, "%sVoraussetzung: Flanschinduziertes Stegbeulen ist ausgeschlossen", P);
        OList_Printf(list, ".\n");
    }
    if (lng || trn) {
        OList_Printf(list, "%sVoraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n", P);
        if (lng && b.buckling_method == 1)
            OList_Printf(list, "%sVoraussetzung: Rotationsfähigkeit der Steifen zur Spannungsumlagerung ist ausreichend.\n"_cp, P);
    }
    if (trn)
        OList_Printf(list, "%sVoraussetzung: Quersteifen dienen als starre Lagerung des Blechfelds.\n", P);
    else
        OList_Printf(list, "%sVoraussetzung: Das Blechfeld ist starr gelagert.\n", P);
    // When a lone panel is checked with method 2 from given stress cases, the line on equilibrium
    // between the point load and the shear force is left out.
    const bool by_edge_stresses = d->panel_only && b.buckling_method == 2 && b.stress_cases;
    if (b.transverse_buckling && d->load_settings.F_z_sls > 0.001 && b.position_kind == 2 && !by_edge_stresses)
        OList_Printf(list, "%sVoraussetzung: Die Einzellast steht mit der Querkraft im Gleichgewicht.\n", P);
    const char *class4 = "%sDer Beulnachweis erfolgt nur für Querschnitte der Klasse 4.\n"_cp;
    // The class 4 line follows option_b in every branch. The red line, that the preconditions are
    // not verified, needs option_a together with stiffeners.
    if (!b.option_a) {
        if (b.option_b) OList_Printf(list, class4, P);
    } else if (lng || trn) {
        OList_Printf(list, "%sDie Voraussetzungen werden nicht überprüft %s\n"_cp, P, Rec_Verdict_Red_Marks());
        if (b.option_b) OList_Printf(list, class4, P);
    } else {
        // The early return loses nothing below, because the note on the tool needs longitudinal
        // stiffeners and there are none in this branch.
        if (!b.option_b) return;
        OList_Printf(list, class4, P);
    }
    if (lng && b.coefficient_source == 1 && b.tool_option) {
        OList_Printf(list, "%sBeulwertberechnung mit dem QV-Werkzeug für das Gesamtfeld:\n"_cp, P);
        OList_Printf(list, "%s", P);
        OList_Printf(list, "╬/*╬r) "_cp);
        OList_Printf(list, "Bei reiner Normalspannung (Í = ╠╬\\z╬r = 0) wird nur das globale Beulversagen berücksichtigt.\n"_cp);
    }
}

// Shear buckling of the girder's web is left out only where EN 1993-1-5 5.1(2) lets it be, h_w/t_w
// <= 72 eps/eta: the assumption stands with its values. Beyond it the line says where the web is
// checked, or, where no chapter checks it, that it is not verified.
void shear_buckling_line(const Details_Record *d, FILE *list) {
    const char *P = Rec_Line_Prefix;
    const Profile_Record &g = d->girder;
    // The web height is the clear one between the flanges: h = 600 with two flanges of 20 mm gives
    // 560. A girder without its own yield strength takes that of the record's general material.
    const double h_w = g.h - g.t_o - g.t_u, f_y = g.mat.fy > 0 ? g.mat.fy : d->material.fy;
    const double eta = Buckle_Eta(), eps = f_y > 0 ? std::sqrt(235 / f_y) : 1.0;
    // For eta = 1.2 the limit is 60 with f_y = 235 and 48.8 with f_y = 355. A web with 560/10 = 56
    // therefore passes in the first steel and goes on to the lines below in the second.
    const double ratio = g.t_w > 0 ? h_w / g.t_w : 0.0, limit = 72 * eps / eta;
    if (!Profile_Type_Matches(PROFILE_I, g.type)) {
        OList_Printf(list, "%sVoraussetzung: Platten-/Schubbeulen ist ausgeschlossen.\n", P);
        return;
    }
    if (ratio <= limit + 0.001) {
        OList_Printf(
            list,
            "%sVoraussetzung: Platten-/Schubbeulen ist ausgeschlossen (h╬\\w╬r/t╬\\w╬r = %.2lf ¾ 72%s¥/┴ = %.2lf).\n"_cp,
            P, ratio, Rec_Times_Sign, limit);
        return;
    }
    OList_Printf(list, "%sVoraussetzung: Plattenbeulen ist ausgeschlossen.\n", P);
    OList_Printf(list, "%sSchubbeulen: h╬\\w╬r/t╬\\w╬r = %.2lf > 72%s¥/┴ = %.2lf  ê  "_cp, P, ratio, Rec_Times_Sign,
                 limit);
    // The flag only chooses the wording; no shear buckling resistance is calculated here.
    if (d->web_shear_elsewhere)
        OList_Printf(list, "Nachweis beim Anschluss an die Stütze\n"_cp);
    else
        OList_Printf(list, "nicht nachgewiesen %s\n"_cp, Rec_Verdict_Red_Marks());
}

} // namespace

// Returns true with ratio and limit 0 when the record or a needed quantity is missing. True alone
// therefore does not prove that anything was compared: a caller has to look at the limit as well.
// Either output pointer may be null.
bool Details_Flange_Induced_Buckling_Excluded(const Details_Record *d, double *ratio, double *limit) {
    double q = 0.0, lim = 0.0;
    bool excluded = true;
    if (d) {
        const Profile_Record &g = d->girder;
        const double h_w = g.h - g.t_o - g.t_u;
        const double A_fc = std::min(g.b_o * g.t_o, g.b_u * g.t_u);
        // the larger of the strengths in use and of the thinnest plates: the stricter limit
        const double f_yf = std::max(g.mat.fy, g.mat.fy1);
        // All divisors are tested together, so either both values are calculated or both stay 0.
        if (h_w > 0.001 && g.t_w > 0.001 && A_fc > 0.001 && f_yf > 0.001 && g.mat.E > 0.001) {
            q = h_w / g.t_w;
            // With E = 210000, f_yf = 235, h_w = 560, t_w = 10 and A_fc = 4000 the limit is 357.4
            // * 1.183 = 422.9, against a ratio of 56.
            lim = 0.4 * g.mat.E / f_yf * std::sqrt(h_w * g.t_w / A_fc);
            excluded = q <= lim;
        }
    }
    if (ratio) *ratio = q;
    if (limit) *limit = lim;
    return excluded;
}

// Goes through the blocks in a fixed order and returns 1 as soon as one of them has written a
// line, 0 if the list stayed untouched or is missing.
int Details_Print_Preconditions(Details_Record *d, FILE *list) {
    if (!d || !list) return 0;
    const char *P = Rec_Line_Prefix;
    const Details_Load_Settings &s = d->load_settings;
    int result = 0;
    // The crane program gets this block, and the general fatigue notes below, even when the check
    // itself is not selected.
    if (d->plate_buckling || Details_Crane_Program) {
        buckling_block(d, list);
        result = 1;
    }
    if (d->fatigue || Details_Crane_Program) {
        const Details_Fatigue_Record &f = d->fatigue_data;
        // The text is used as the format string, with the line prefix as its only argument. Each
        // text must therefore hold exactly one %s, and a literal percent sign would have to be
        // doubled.
        auto line = [&](const char *text) {
            OList_Printf(list, text, P);
            result = 1;
        };
        if (f.mean_stress) line("%sDer Mittelspannungseinfluss wird für ungeschweißte Konstruktionsdetails berücksichtigt.\n"_cp);
        if (f.range_limit) line("%sÜberprüfung der Spannungsschwingbreiten.\n"_cp);
        if (d->print_control.result_detail == 4) line("%sProtokoll des maßgebenden Kerbpunkts.\n"_cp);
        // These notes describe the fatigue check itself, so unlike those above they need it to be
        // selected; the crane program alone does not bring them up.
        if (d->fatigue) {
            if (d->end_plate_connection && d->bolted == 1) {
                line("%sDie Schraubenkraftverteilung wird bei Biegung mit Normalkraft vereinfachend linear angenommen.\n");
                line("%sDie Schraubenkraft wird ohne Abstützkräfte und ohne Biegung der Schrauben angesetzt.\n"_cp);
                // EN 1993-1-8 3.4.2(1) leaves non-preloaded bolts out of connections under frequently
                // varying tension; the check takes their ranges all the same and cannot tell whether
                // the tension varies that often
                if (!d->bolt.preloaded)
                    line("%sNicht vorgespannte Schrauben sollten nach EC 3-1-8, 3.4.2(1) nicht bei häufig "
                         "veränderlicher Zugbeanspruchung verwendet werden; dies wird nicht überprüft.\n"_cp);
            }
            if (d->end_plate_connection && d->rib) line("%sDie Dreieckrippe wird nicht untersucht.\n");
            if (!d->crane && s.F_z_sls > 0.001)
                line("%sDie Einzellast beweirkt einen Kerbfall aus dem Kerbfallkatalog EC 3-1-9, Tab.8.10 (Kranbahnträger).\n"_cp);
        }
    }
    // True only for a crane girder whose wheel runs on the lower flange. It changes the stiffener
    // lines of the point-load block and opens the block on the girder end.
    const bool lower_wheel = d->crane && s.lower_flange;
    if (d->load_introduction && d->web_bearing.point_load_check) {
        double ratio = 0.0, limit = 0.0;
        const bool excluded = Details_Flange_Induced_Buckling_Excluded(d, &ratio, &limit);
        // A positive limit shows that the comparison was really made, and its values and verdict
        // are printed. Otherwise only the assumption can be stated.
        if (limit > 0.0)
            OList_Printf(list,
                         "%sFlanschinduziertes Stegbeulen (EN 1993-1-5, 8): h╬\\w╬r/t╬\\w╬r = %.1lf %s "
                         "k%sE/f╬\\yf╬r%s(A╬\\w╬r/A╬\\fc╬r)╬/1/2╬r = %.1lf,  k = 0.4  %s\n"_cp,
                         P, ratio, excluded ? "\xF3" : ">", Rec_Times_Sign, Rec_Times_Sign, limit,
                         excluded ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok());
        else
            OList_Printf(list, "%sVoraussetzung: Flanschinduziertes Stegbeulen ist ausgeschlossen.\n", P);
        shear_buckling_line(d, list);
        const bool lng = any_long(d);
        if (!lower_wheel) {
            // Transverse stiffeners come first because their two lines already include the one on
            // local buckling that longitudinal stiffeners would need. With a wheel on the lower
            // flange the line on rigid support is left out.
            if (d->transverse_stiffeners) {
                OList_Printf(list, "%sVoraussetzung: Quersteifen dienen als starre Lagerung des Blechfelds.\n", P);
                OList_Printf(list, "%sVoraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n", P);
            } else if (lng) {
                OList_Printf(list, "%sVoraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n", P);
            }
        } else if (lng || d->transverse_stiffeners) {
            OList_Printf(list, "%sVoraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n", P);
        }
        result = 1;
    }
    // This stands outside the blocks above because several checks share it; whichever of them is
    // selected, the lines appear once.
    if (lower_wheel && s.wheel_position == 0 && (d->load_introduction || d->fatigue || Details_Crane_Program)) {
        // The minimum dimensions printed for the reinforcing plate are simply the thickness and
        // width of the girder's own lower flange.
        if (s.reinforced)
            OList_Printf(list,
                         "%sVerstärkung des Unterflanschs am Trägerende: Mindestabmessungen t╬\\p╬r = %.1lf mm x b╬\\p╬r = %.1lf mm\n"_cp,
                         P, d->girder.t_u, d->girder.b_u);
        else
            OList_Printf(list, "%sunverstärkter Unterflansch am Trägerende\n"_cp, P);
        result = 1;
    }
    return result;
}
