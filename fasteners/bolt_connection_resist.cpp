// Single resistances of one fastener of a bolted connection: shear per shear plane, bearing in
// plate 1 or plate 2, tension and punching, with the reductions for packing plates, long joints,
// 2 mm clearance holes, oversize and slotted holes, single-lap joints and countersinking.
#include "bolt_connection.h"

#include <cmath>

#include "bolt_check.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "num_constants.h"

namespace {

// ": " after the name of a result from level 2, nothing at level 1.
const char *separator(int level) { return level >= 2 ? ": " : ""; }

// The diameter the reduction formulas take: the hole of a rivet, the pin, else the bolt's d.
double nominal_diameter(const Fastener_Record &f)
{
    if (f.kind == BOLT_KIND_RIVET) return f.d0;
    if (f.kind == BOLT_KIND_PIN) return f.pin_d;
    return f.d;
}

// α_v of a bolt with its thread in the shear plane: 0.6 for 4.6, 5.6 and 8.8, else 0.5.
double alpha_v_thread(const Fastener_Record &f)
{
    const int c = f.matching_class;
    return c == 0 || c == 2 || c == 5 ? 0.6 : 0.5;
}

// An enlarged hole counts as oversize when its clearance exceeds dd by more than 0.01 mm and the 2
// mm rule does not apply. That rule has priority: such a bolt keeps a shear resistance reduced by
// 0.85 instead of losing it altogether.
bool oversize_hole(const Bolted_Connection_Record *r)
{
    const Fastener_Record &f = r->fastener;
    return f.hole_kind == 1 && f.oversize > f.dd + 0.01 && !BoltChk_Factor_2mm_Clearance(r, nullptr);
}

// When reduced is false beta_p is 1, and the callers neither multiply nor print a reduction.
struct Packing_Result {
    bool reduced;
    double beta_p;
};

// β_p = 9d/(8d + 3t_p) ≤ 1 for packing plates thicker than d/3.
Packing_Result packing_factor(const Bolted_Connection_Record *r, double d)
{
    // At t_p = d/3 the formula gives exactly 1, so the resistance does not jump at the limit. For
    // d = 16 the limit is 5.33 mm, and t_p = 8 gives 144 / (128 + 24) = 0.947.
    if (!r->packing || r->t_p <= 0.01 || r->t_p <= d / 3.0 + 0.001) return {false, 1.0};
    double beta = 9.0 * d / (8.0 * d + 3.0 * r->t_p);
    if (beta > 1.0) beta = 1.0;
    return {true, beta};
}

void packing_formula(FILE *list, int level)
{
    if (level >= 2) OList_Printf(list, " = 9%sd/(8%sd+3%st╬\\p╬r)"_cp, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign);
}

// Stores the value even when it is negative and reports it by returning 1. Zero counts as success
// here; what it means is left to the caller.
int store(double *field, double value)
{
    *field = value;
    return value < -0.001 ? 1 : 0;
}

} // namespace

// Returns whether the reduction for 2 mm clearance applies and, if factor is given, sets it to
// 0.85 or 1.0. A null record gives 0 and 1.0. Callers that need just the answer pass nullptr for
// the factor.
int BoltChk_Factor_2mm_Clearance(const Bolted_Connection_Record *r, double *factor)
{
    int applies = 0;
    if (r) {
        const Fastener_Record &f = r->fastener;
        // The clearance is the entered oversize for hole kind 1, else the regular dd.
        const double c = f.hole_kind == 1 ? f.oversize : f.dd;
        const int cls = f.matching_class;
        const bool class_ok = cls == 1 || cls == 3 || cls == 4 || cls == 5 || cls == 6;
        // Size indices 4 and 12 are M12 and M14.
        const bool small_size = f.kind == BOLT_KIND_BOLT && f.own_dimensions &&
                                (f.matching_size == 4 || f.matching_size == 12) && c > 1.001 && c < 2.001;
        // The strength class is required in both cases. Beyond that either the explicit switch or
        // an M12 or M14 bolt with its own dimensions will do, if its clearance lies above 1 and up
        // to 2 mm: 2.0 counts, 1.0 does not.
        applies = class_ok && (f.clearance_2mm || small_size);
    }
    if (factor) *factor = applies ? 0.85 : 1.0;
    return applies;
}

double BoltChk_Long_Joint_Factor(const char *subscript, FILE *list, int level, double p1, double L_j, double d,
                                 double F)
{
    if (!(p1 > 0.1 && L_j > p1 + 0.001)) return F;
    const double beta = 1.0 - (L_j - 15.0 * d) / (200.0 * d);
    const double used = beta < 0.75 ? 0.75 : beta;
    // Short joints give a factor above 1, which must not raise the resistance. With the limit of
    // 0.999, lengths up to about 15.2 d leave F exactly as it was.
    const bool unchanged = used >= 0.999;
    const double result = unchanged ? F : used * F;
    if (list && level > 0) {
        OList_Printf(list, "%slanger Anschluss in Kraftrichtung:  ", Rec_Line_Prefix);
        OList_Printf(list, "%s", "╗╬\\Lf╬r"_cp);
        if (level == 1) {
            OList_Printf(list, " = %.3lf", used);
        } else {
            OList_Printf(list, " = 1-(L╬\\j╬r-15%sd)/(200%sd)"_cp, Rec_Times_Sign, Rec_Times_Sign);
            // Prints the raw factor first, then the bound that replaces it, so the list shows
            // where the value used comes from.
            OList_Printf(list, " = %.3lf", beta);
            if (beta < 0.75) OList_Printf(list, "%s", " < 0.75 = ╗╬\\Lf╬r"_cp);
            if (beta >= 0.999) OList_Printf(list, "%s", " ‗ 1"_cp);
        }
        if (unchanged)
            OList_Printf(list, "%s", "  ê  keine Abminderung\n"_cp);
        else
            OList_Printf(list, "  ê  F╬\\%s,Rd╬r = ╗╬\\Lf╬r%s%.2lf = %.2lf kN\n"_cp, subscript ? subscript : "",
                         Rec_Times_Sign, F * 0.001, result * 0.001);
    }
    return result;
}

// Finds the shear resistance of one fastener for one shear plane and stores it in newtons. It
// returns 1 for a null record, missing partial factors or a negative resistance. A return of 0 can
// go with a stored zero, where shear is not calculated for the hole kind.
int BoltChk_Shear_Resistance(Bolted_Connection_Record *r, FILE *list, int level)
{
    if (!r || !r->safety) return 1;
    const Fastener_Record &f = r->fastener;
    const double gM2 = r->safety->gamma[SAFETY_M2];
    // Without a list the level drops to 0, so the prints below can test the level alone.
    if (!list) level = 0;
    const bool detailed = level >= 2;
    const bool bolt_like = f.kind == BOLT_KIND_BOLT || f.kind == BOLT_KIND_INJECTION;
    const bool thread = r->options & BOLTCONN_THREAD_IN_PLANE;
    // These defaults already fit a bolt with its shank in the shear plane; the branches change
    // what differs.
    double alpha_v = 0.6, A = 0.0, strength = f.fub, F = 0.0;

    if (bolt_like || f.kind == BOLT_KIND_ANCHOR) {
        // An oversize hole stores zero and returns success. Unlike the slot along the force below,
        // it is not exempted by slot_along in the connection check.
        if (bolt_like && oversize_hole(r)) {
            if (level > 0) Rec_Line_Purple_Hint(list, "Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert nachzuweisen"_cp);
            r->F_v_Rd = 0.0;
            return 0;
        }
        if (f.kind == BOLT_KIND_BOLT && (f.hole_kind == 3 || f.hole_kind == 5)) {
            if (level > 1) OList_Printf(list, "%sLangloch in Kraftrichtung: Abschernachweis nicht erforderlich\n", Rec_Line_Prefix);
            r->F_v_Rd = 0.0;
            return 0;
        }
        if (thread && f.kind == BOLT_KIND_ANCHOR) {
            // The yield strength is held between 235 and 640, which keeps α_v between 0.37 and
            // 0.248. A value of 300 gives 0.44 - 0.09 = 0.35, while 900 is treated as 640.
            const double fyb = std::fmin(std::fmax(f.fyb, 235.0), 640.0);
            alpha_v = 0.44 - 0.0003 * fyb;
            A = f.A_s;
            if (detailed)
                OList_Printf(list,
                             "%sAnkerschraube:  ║╬\\v╬r = 0.44-0.0003%sf╬\\yb╬r = %.3lf,  f╬\\yb╬r = %.1lf N/mm²,  A = %.2lf cm²\n"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, alpha_v, fyb, A * 0.01);
        } else if (thread) {
            alpha_v = alpha_v_thread(f);
            A = f.A_s;
            if (detailed) {
                OList_Printf(list, "%sGewinde in der Scherfuge: ║╬\\v╬r = %.1lf"_cp, Rec_Line_Prefix, alpha_v);
                if (!f.own_strengths) OList_Printf(list, " für FK %s"_cp, Bolt_Class_Label(f.bolt_class));
                OList_Printf(list, ",  A = %.2lf cm²\n"_cp, A * 0.01);
            }
        } else {
            A = f.A_shank;
            if (detailed)
                OList_Printf(list, "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.2lf cm²\n"_cp, Rec_Line_Prefix,
                             alpha_v, A * 0.01);
        }
    } else if (f.kind == BOLT_KIND_RIVET) {
        // A rivet is taken to fill its hole, so the area comes from d0 and the strength from the
        // rivet's own material.
        A = kPi * f.d0 * f.d0 / 4.0;
        strength = f.mat.fu;
        if (detailed)
            OList_Printf(list, "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = ╔%sd╬\\0╬r²/4 = %.2lf cm²\n"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, A * 0.01);
    } else if (f.kind == BOLT_KIND_PIN) {
        // A pin that is really a bolt takes α_v from its strength class, a true pin 0.6. The area
        // is that of the full pin_d in both cases.
        const bool is_bolt = r->options & BOLTCONN_PIN_IS_BOLT;
        alpha_v = is_bolt ? alpha_v_thread(f) : 0.6;
        A = kPi * f.pin_d * f.pin_d / 4.0;
        strength = f.mat.fu;
        if (detailed)
            OList_Printf(list, "%sQuerschnittsfläche %s:  A = ╔%sd²/4 = %.2lf cm²\n"_cp, Rec_Line_Prefix,
                         is_bolt ? "der Schraube" : "des Bolzens", Rec_Times_Sign, A * 0.01);
    } else {
        // An unknown fastener kind returns success and leaves the stored resistance untouched.
        return 0;
    }
    // For α_v = 0.6, fub = 800, A = 157 mm² and γM2 = 1.25 this gives 60288 N, or 60.29 kN.
    F = alpha_v * strength * A / gM2;

    // The value printed here is the one before the reductions; each reduction that applies below
    // adds its own line with the new value.
    if (level > 0) {
        const char *sep = separator(level);
        if (f.kind == BOLT_KIND_PIN) {
            OList_Printf(list, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / └╬\\M2╬r = %.2lf kN"_cp,
                         Rec_Line_Prefix, sep, alpha_v, Rec_Times_Sign, Rec_Times_Sign, F * 0.001);
            if (level >= 2) OList_Printf(list, ",  f╬\\up╬r = %.1lf N/mm²"_cp, strength);
        } else if (f.kind == BOLT_KIND_RIVET) {
            OList_Printf(list, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                         Rec_Line_Prefix, sep, Rec_Times_Sign, Rec_Times_Sign, F * 0.001);
            if (level >= 2) OList_Printf(list, ",  f╬\\ur╬r = %.1lf N/mm²"_cp, strength);
        } else {
            OList_Printf(list, "%sAbschertragfähigkeit"_cp, Rec_Line_Prefix);
            if (r->shear_planes > 1) OList_Printf(list, " je Scherfuge%s", sep);
            OList_Printf(list, "%s", " F╬\\v,Rd╬r = "_cp);
            OList_Printf(list, "║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.2lf kN"_cp, Rec_Times_Sign, Rec_Times_Sign, F * 0.001);
            // every input of the formula on the line below it, as the tension resistance has them
            OList_Printf(list, "\n%s  mit  ║╬\\v╬r = %.2lf,  f╬\\ub╬r = %.1lf N/mm²,  A = %.1lf mm²,  └╬\\M2╬r = %.2lf"_cp,
                         Rec_Line_Prefix, alpha_v, strength, A, gM2);
        }
        OList_Printf(list, "\n");
    }

    // Packing plates: bolts, rivets and injection bolts, and pins that are bolts.
    const bool packing_kind = f.kind == BOLT_KIND_BOLT || f.kind == BOLT_KIND_RIVET || f.kind == BOLT_KIND_INJECTION ||
                              (f.kind == BOLT_KIND_PIN && (r->options & BOLTCONN_PIN_IS_BOLT));
    if (packing_kind && r->packing && r->t_p > 0.01) {
        const double d = nominal_diameter(f);
        const char *name = f.kind == BOLT_KIND_PIN ? "%sTrennschicht" : "%sFutterblech";
        const Packing_Result p = packing_factor(r, d);
        if (p.reduced) {
            // The reductions multiply: packing first, then 2 mm clearance, then the long joint,
            // each acting on what the one before left.
            F *= p.beta_p;
            if (level > 0) {
                OList_Printf(list, name, Rec_Line_Prefix);
                OList_Printf(list, " mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor ╗╬\\p╬r"_cp, r->t_p, d / 3.0);
                packing_formula(list, level);
                OList_Printf(list, " = %.2lf  ê  F╬\\v,Rd╬r = %.3lf kN\n"_cp, p.beta_p, F * 0.001);
            }
        } else if (level >= 2) {
            OList_Printf(list, name, Rec_Line_Prefix);
            OList_Printf(list, " mit t╬\\p╬r ¾ d/3 = %.1lf mm  ê  keine Abminderung\n"_cp, d / 3.0);
        }
    }
    // Pins take neither the clearance nor the long joint reduction.
    if (f.kind == BOLT_KIND_PIN) return store(&r->F_v_Rd, F);

    // Anchor bolts keep the basic value, with no reduction for packing, clearance or joint length.
    if (f.kind != BOLT_KIND_ANCHOR) {
        double factor = 1.0;
        if (BoltChk_Factor_2mm_Clearance(r, &factor)) {
            const double before = F;
            F *= factor;
            if (level > 0) {
                OList_Printf(list, "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  "_cp, Rec_Line_Prefix);
                OList_Printf(list, "F╬\\v,Rd╬r = %.1lf%s%.2lf = %.2lf kN\n"_cp, factor, Rec_Times_Sign, before * 0.001,
                             F * 0.001);
            }
        }
        F = BoltChk_Long_Joint_Factor("v", list, level, r->p1, r->L_j, nominal_diameter(f), F);
    }
    return store(&r->F_v_Rd, F);
}

// Finds the bearing resistance of one fastener in plate 1 or, for plate == 2, in plate 2. The
// choice switches the thickness, material, end distance and result field together. Basic
// resistance, hole kind, packing and long joint follow in that order. It returns 1 for a null
// record, missing partial factors or a negative result.
int BoltChk_Bearing_Resistance(Bolted_Connection_Record *r, FILE *list, int level, int plate)
{
    if (!r || !r->safety) return 1;
    const Fastener_Record &f = r->fastener;
    if (!list) level = 0;
    const bool second = plate == 2;
    double *target = second ? &r->F_b_Rd2 : &r->F_b_Rd1;
    const Plate_Record &p = second ? r->plate2 : r->plate1;
    const double e1 = second ? r->e1_2 : r->e1;
    double t = p.t;
    // In a tapped hole the bolt bears on its screwed-in length, not on the whole thickness of
    // plate 2.
    if (second && f.kind == BOLT_KIND_BOLT && f.threaded_hole) t = f.le;
    double fu = p.mat.fu;
    const char *sep = separator(level);

    if (f.kind == BOLT_KIND_PIN) {
        const double gM0 = r->safety->gamma[SAFETY_M0];
        // The weaker of plate and pin governs. With 235 N/mm², pin_d = 30, t = 20 and γM0 = 1.0
        // the result is 1.5 · 235 · 30 · 20 = 211.5 kN. End distances, hole kinds and packing play
        // no part for pins.
        const double fy_min = std::fmin(p.mat.fy, f.mat.fy);
        const double F = 1.5 * fy_min * f.pin_d * t / gM0;
        if (level > 0) {
            OList_Printf(list, "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / └╬\\M0╬r = %.2lf kN"_cp,
                         Rec_Line_Prefix, sep, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, F * 0.001);
            if (level >= 2) OList_Printf(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"_cp, fy_min, t);
            OList_Printf(list, "\n");
        }
        return store(target, F);
    }
    if (f.kind != BOLT_KIND_BOLT && f.kind != BOLT_KIND_RIVET && f.kind != BOLT_KIND_INJECTION &&
        f.kind != BOLT_KIND_ANCHOR)
        return 0;
    const double gM2 = r->safety->gamma[SAFETY_M2];
    const bool rivet = f.kind == BOLT_KIND_RIVET;
    // For rivets both diameters are the hole d0; for the other kinds d enters the resistance and
    // d0 the distance terms.
    const double d = rivet ? f.d0 : f.d;
    const double d0 = rivet ? f.d0 : Bolt_Hole_Diameter(&f);
    const double fub = rivet ? f.mat.fu : f.fub;

    // Countersinking of bolts and anchor bolts.
    double sink = 0.0;
    if ((f.kind == BOLT_KIND_BOLT && f.countersunk) || f.kind == BOLT_KIND_ANCHOR) {
        // In double shear plate 1 lies inside and has no countersink, while plate 2 stands for
        // both outer plates and so takes the larger of tks and tms. In single shear plate 1 takes
        // tks and plate 2 tms.
        if (r->shear_planes == 2)
            sink = second ? std::fmax(f.tks, f.tms) : 0.0;
        else
            sink = second ? f.tms : f.tks;
    }
    const bool sunk = sink > 0.001;
    // Half the countersink depth is lost for bearing: t = 12 with a depth of 8 leaves 8 mm. This
    // has to follow the choice of the screwed-in length above, so that the deduction acts on the
    // thickness really used.
    if (sunk) t -= sink / 2.0;

    // Bolts in slots along the force end here with zero and success. The connection check marks
    // the same hole kinds as exempt.
    if (f.kind == BOLT_KIND_BOLT && (f.hole_kind == 3 || f.hole_kind == 5)) {
        if (level > 1) OList_Printf(list, "%sLangloch in Kraftrichtung: Lochleibungsnachweis nicht erforderlich\n", Rec_Line_Prefix);
        *target = 0.0;
        return 0;
    }
    const bool stainless = !rivet && f.bolt_class > 6;
    // For the classes treated as stainless a reduced strength replaces fu, both in the ratio
    // f_ub/f_u and in the final formula. With fy = 220 and fu = 520 it is min(520, 110 + 312) =
    // 422 N/mm².
    if (stainless) fu = std::fmin(fu, 0.5 * p.mat.fy + 0.6 * fu);

    // α_b in the force direction. Without e1 and p1 the distance term does not limit, but the
    // strength ratio f_ub/f_u still does.
    const char *who = rivet ? "r Niet" : " Schraube";
    // A plate without a strength would divide by zero; the ratio 1 avoids that, and the resistance
    // then becomes zero through fu itself.
    const double ratio = fu > 0.0 ? fub / fu : 1.0;
    double alpha_b;
    if (r->p1 > 0.1 || e1 > 0.1) {
        // One α_d serves all fasteners of the group, so the smaller of the inner and the edge
        // value is taken. For d0 = 18, p1 = 60 gives 0.86 and e1 = 30 gives 0.56, so 0.56 governs.
        // have keeps the initial 0 from winning when there is no pitch.
        double alpha_d = 0.0;
        bool have = false;
        if (r->p1 > 0.1) {
            alpha_d = r->p1 / (3.0 * d0) - 0.25;
            have = true;
            if (level > 1)
                OList_Printf(list, "%sin Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.2lf  (innen liegende%s)\n"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, alpha_d, who);
        }
        if (e1 > 0.1) {
            const double a = e1 / (3.0 * d0);
            if (level > 1)
                OList_Printf(list, "%sin Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  (am Rand liegende%s)\n"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, a, who);
            alpha_d = have ? std::fmin(alpha_d, a) : a;
        }
        alpha_b = std::fmin(std::fmin(alpha_d, ratio), 1.0);
        if (level > 1) {
            OList_Printf(list, "%s  ê  ║╬\\b╬r = %.2lf  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = %.2lf  oder  1.0)\n"_cp,
                         Rec_Line_Prefix, alpha_b, ratio);
        }
    } else {
        alpha_b = std::fmin(ratio, 1.0);
        if (level > 1) OList_Printf(list, "%sin Kraftrichtung wirkend:  ║╬\\b╬r = %.2lf\n"_cp, Rec_Line_Prefix, alpha_b);
    }
    if (stainless && level > 1)
        OList_Printf(list, "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  (Edelstahl)\n"_cp,
                     Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, fu);

    // k1 across the force direction.
    double k1 = 2.5;
    if (r->e2 > 0.1 || r->p2 > 0.1) {
        // k starts at its upper limit and can only fall. With d0 = 18, p2 = 55 gives 2.58 and
        // changes nothing, while e2 = 25 gives 2.19, which becomes k1.
        double k_i = 0.0, k = 2.5;
        if (r->p2 > 0.001) {
            k_i = 1.4 * r->p2 / d0 - 1.7;
            k = std::fmin(k, k_i);
            if (level > 1)
                OList_Printf(list, "%squer zur Kraftrichtung wirkend:  k╬\\m,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = %.2lf  (innen liegende%s)\n"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, k_i, who);
        }
        if (r->e2 > 0.001) {
            double k_a = 2.8 * r->e2 / d0 - 1.7;
            // A fastener at the edge also has neighbours across the force, so its value is limited
            // by the pitch term too.
            if (r->p2 > 0.001) k_a = std::fmin(k_a, k_i);
            k = std::fmin(k, k_a);
            if (level > 1) {
                char terms[128];
                int n = std::snprintf(terms, sizeof terms, "2.8%se╬\\2╬r/d╬\\0╬r-1.7"_cp, Rec_Times_Sign);
                // The second term is appended behind the first. snprintf returns the length it
                // wanted to write, so n is tested against the buffer before it serves as an
                // offset.
                if (r->p2 > 0.001 && n > 0 && n < static_cast<int>(sizeof terms))
                    std::snprintf(terms + n, sizeof terms - n, ", 1.4%sp╬\\2╬r/d╬\\0╬r-1.7"_cp, Rec_Times_Sign);
                OList_Printf(list, "%squer zur Kraftrichtung wirkend:  k╬\\m,a╬r = min(%s) = %.2lf  (am Rand liegende%s)\n"_cp,
                             Rec_Line_Prefix, terms, k_a, who);
            }
        }
        k1 = k;
        if (level > 1)
            OList_Printf(list, "%s  ê  k╬\\m╬r = %.2lf  (der kleinste Wert von  k╬\\m╬r  oder  2.5)\n"_cp, Rec_Line_Prefix, k1);
    } else if (level > 1) {
        OList_Printf(list, "%squer zur Kraftrichtung wirkend:  k╬\\m╬r = %.2lf\n"_cp, Rec_Line_Prefix, k1);
    }

    double product = k1 * alpha_b;
    // Applies to a single-lap joint with one bolt row in the force direction: no pitch, one shear
    // plane and the option set. The product k1 · α_b is then capped, so 2.5 · 0.8 = 2.0 becomes
    // 1.5.
    const bool single_lap = (f.kind == BOLT_KIND_BOLT || f.kind == BOLT_KIND_INJECTION) && r->p1 < 0.001 &&
                            r->shear_planes == 1 && (r->options & BOLTCONN_SINGLE_ROW);
    if (single_lap) {
        if (level > 1)
            OList_Printf(list, "%s1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  k╬\\m╬r%s║╬\\b╬r = %.2lf %s 1.5"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, product,
                         OList_Compare_Sign(static_cast<float>(product), 1.5f));
        if (product > 1.5) {
            product = 1.5;
            if (level > 1) OList_Printf(list, "  ê  k╬\\m╬r%s║╬\\b╬r = %.2lf"_cp, Rec_Times_Sign, product);
        }
        if (level > 1) OList_Printf(list, "\n");
    }

    // With k1 = 2.19, α_b = 0.56, fu = 360, d = 16, t = 10 and γM2 = 1.25 the resistance is about
    // 56 kN.
    double F = product * fu * d * t / gM2;
    if (level > 0) {
        const char *x = Rec_Times_Sign;
        OList_Printf(list, "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\m╬r%s║╬\\b╬r%sf╬\\u╬r%sd%st) / └╬\\M2╬r = %.2lf kN"_cp,
                     Rec_Line_Prefix, sep, x, x, x, x, F * 0.001);
        // every input of the formula is named: at the short level on a line of its own below
        if (level == 1) {
            OList_Printf(list, "\n%s   mit  ", Rec_Line_Prefix);
            if (single_lap)
                OList_Printf(list, "k╬\\m╬r%s║╬\\b╬r = %.2lf"_cp, x, product);
            else
                OList_Printf(list, "k╬\\m╬r = %.2lf,  ║╬\\b╬r = %.2lf"_cp, k1, alpha_b);
        }
        OList_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm"_cp, fu, stainless ? " (s.o.)" : "", t);
        if (sunk)
            OList_Printf(list, " (Senkschraube)");
        else
            OList_Printf(list, ",  d = %.1lf mm", d);
        OList_Printf(list, "\n");
    }

    // Reductions by the hole kind.
    if (f.kind != BOLT_KIND_RIVET) {
        // A hole under the 2 mm rule is no oversize hole here and keeps its full bearing
        // resistance; the other enlarged holes lose a fifth.
        if (oversize_hole(r)) {
            F *= 0.8;
            if (level > 0)
                OList_Printf(list, "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                             Rec_Line_Prefix, F * 0.001);
        } else if (f.hole_kind == 2 || f.hole_kind == 4) {
            F *= 0.6;
            if (level > 0)
                OList_Printf(list, "%sLangloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.6 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                             Rec_Line_Prefix, F * 0.001);
        } else if (f.hole_kind == 3 || f.hole_kind == 5) {
            // Bolts with this slot have already returned above, so the share acts for injection
            // and anchor bolts. It is a percentage: 60 multiplies the resistance by 0.6, above
            // 99.9 it stays whole and below 0.1 it becomes zero.
            const double s = r->bearing_share;
            if (s > 99.9) {
                if (level > 0)
                    OList_Printf(list, "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird voll angesetzt\n"_cp,
                                 Rec_Line_Prefix);
            } else if (s < 0.1) {
                F = 0.0;
                if (level > 0)
                    OList_Printf(list, "%sLangloch in Kraftrichtung  ê  keine Lochleibungstragfähigkeit (F╬\\b,Rd╬r = 0)\n"_cp,
                                 Rec_Line_Prefix);
            } else {
                F *= s / 100.0;
                if (level > 0)
                    OList_Printf(list, "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit %.1lf abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                                 Rec_Line_Prefix, s / 100.0, F * 0.001);
            }
        }
    }
    // Packing plates (not under anchor bolts).
    if (f.kind != BOLT_KIND_ANCHOR && r->packing && r->t_p > 0.01) {
        // The same factor as in the shear resistance, with the hole diameter standing for d in the
        // case of rivets.
        const Packing_Result pk = packing_factor(r, d);
        if (pk.reduced) {
            F *= pk.beta_p;
            if (level > 0) {
                OList_Printf(list, "%sFutterblech mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  ╗╬\\p╬r"_cp, Rec_Line_Prefix,
                             r->t_p, d / 3.0);
                packing_formula(list, level);
                OList_Printf(list, " = %.3lf  ê  F╬\\b,Rd╬r = %.2lf kN\n"_cp, pk.beta_p, F * 0.001);
            }
        } else if (level >= 2) {
            OList_Printf(list, "%sFutterblech mit t╬\\p╬r ¾ d/3 = %.1lf mm  ê  keine Abminderung\n"_cp, Rec_Line_Prefix,
                         d / 3.0);
        }
    }
    // Unlike in the shear routine, this also acts on anchor bolts, provided a pitch and a joint
    // length are entered.
    F = BoltChk_Long_Joint_Factor("b", list, level, r->p1, r->L_j, d, F);
    return store(target, F);
}

// Leaves the calculation to Bolt_Tension_Resistance and stores its value. Injection bolts and pins
// return success without touching F_t_Rd, which then keeps the zero from BoltChk_Clear_Results.
int BoltChk_Tension_Resistance(Bolted_Connection_Record *r, FILE *list, int level)
{
    if (!r || !r->safety) return 1;
    const Fastener_Record &f = r->fastener;
    if (f.kind == BOLT_KIND_INJECTION || f.kind == BOLT_KIND_PIN) return 0;
    const double gM2 = r->safety->gamma[SAFETY_M2];
    const double gM7 = r->safety->gamma[SAFETY_M7];
    double F;
    if (list && level > 0) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, f.kind == BOLT_KIND_RIVET ? "Zugtragfähigkeit eines Niets%s "_cp
                                                      : "Zugtragfähigkeit einer Schraube%s "_cp,
                     separator(level));
        // The list is passed on after the introductory words, so that the details continue the
        // same line; the line is ended afterwards.
        F = Bolt_Tension_Resistance(&f, r->rupture, gM2, gM7, list, level);
        OList_Printf(list, "\n");
    } else {
        // At level 0 and below the null list keeps the calculation silent, and the caller prints
        // the result.
        F = Bolt_Tension_Resistance(&f, r->rupture, gM2, gM7, nullptr, level);
    }
    return store(&r->F_t_Rd, F);
}

// Finds the punching resistance of the plate under one head or nut. Rivets without a countersink,
// bolts in tapped holes and anchor bolts return success with the field untouched.
int BoltChk_Punching_Resistance(Bolted_Connection_Record *r, FILE *list, int level)
{
    if (!r || !r->safety) return 1;
    const Fastener_Record &f = r->fastener;
    if ((f.kind == BOLT_KIND_RIVET && !f.countersunk) || f.threaded_hole || f.kind == BOLT_KIND_ANCHOR) return 0;
    const double gM2 = r->safety->gamma[SAFETY_M2];
    double t = r->plate2.t, fu = r->plate2.mat.fu;
    // The resistance grows with t · fu, so the plate with the smaller product governs, which need
    // not be the thinner one: 10 mm at 360 gives 3600 and governs over 8 mm at 490 with 3920. With
    // two shear planes plate 2 is always used.
    if (r->shear_planes != 2 && r->plate1.t * r->plate1.mat.fu < t * fu) {
        t = r->plate1.t;
        fu = r->plate1.mat.fu;
    }
    // The mean of d_s and d_e, limited to dms for a countersunk fastener.
    double d_m = (f.d_s + f.d_e) / 2.0;
    if (f.countersunk && d_m > f.dms) d_m = f.dms;
    // With d_m = 25, t = 10, fu = 360 and γM2 = 1.25 this gives about 135.7 kN.
    const double B = 0.6 * kPi * d_m * t * fu / gM2;
    if (list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level <= 0) {
            OList_Printf(list, "%s", "B╬\\p,Rd╬r"_cp);
            OList_Printf(list, " = %.2lf kN", B * 0.001);
        } else {
            const char *x = Rec_Times_Sign;
            OList_Printf(list, "Durchstanztragfähigkeit %s%s "_cp, f.kind == BOLT_KIND_BOLT ? "einer Schraube" : "eines Niets",
                         separator(level));
            OList_Printf(list, "%s", "B╬\\p,Rd╬r"_cp);
            OList_Printf(list, " = (0.6%s╔%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r) / └╬\\M2╬r"_cp, x, x, x, x);
            OList_Printf(list, " = %.2lf kN", B * 0.001);
            OList_Printf(list, ",  d╬\\m╬r = %.1lf mm"_cp, d_m);
            OList_Printf(list, ",  t╬\\p╬r = %.1lf mm"_cp, t);
        }
        OList_Printf(list, "\n");
    }
    return store(&r->B_p_Rd, B);
}
