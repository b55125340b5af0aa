// Slip resistance of a preloaded bolt at the serviceability limit state (category B) and at the
// ultimate limit state (category C), alone or with tension, from the hole kind, the friction
// class and the preload (given, when below the standard value, or 0.7 f_ub A_s).
#include "bolt_connection.h"

#include "boltchk_preload.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"

namespace {

// k_s by hole kind 0..5; a kind outside the table counts as a normal hole.
double slip_factor(int hole_kind)
{
    // Kinds 1 to 5 are, in the order of the texts below, the oversized hole, the short slot across
    // and along the force, and the long slot across and along it. The table and both text
    // functions share this index, so a new order has to be made in all three.
    static const double k_s[6] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};
    return hole_kind >= 0 && hole_kind < 6 ? k_s[hole_kind] : 1.0;
}

const char *hole_text_sls(int hole_kind)
{
    static const char *const texts[6] = {
        "normales Lochspiel"_cp,
        "übergroßes Loch"_cp,
        "kurzes Langloch, Längsachse quer zur Kraftrichtung"_cp,
        "kurzes Langloch, Längsachse parallel zur Kraftrichtung"_cp,
        "großes Langloch, Längsachse quer zur Kraftrichtung"_cp,
        "großes Langloch, Längsachse parallel zur Kraftrichtung"_cp,
    };
    return texts[hole_kind >= 0 && hole_kind < 6 ? hole_kind : 0];
}

void hole_text_uls(FILE *list, int hole_kind)
{
    switch (hole_kind) {
    case 1:
        OList_Printf(list, "%s", "übergroßes Loch"_cp);
        break;
    case 2:
    case 3:
        // The comparison picks entry 0 for the slot across the force (kind 2) and entry 1 for the
        // slot along it (kind 3); the long slots of kinds 4 and 5 work the same way.
        OList_Printf(list, "kurzes Langloch %s zur Kraftrichtung", Rec_Slot_Letters[hole_kind == 3]);
        break;
    case 4:
    case 5:
        OList_Printf(list, "großes Langloch %s zur Kraftrichtung"_cp, Rec_Slot_Letters[hole_kind == 5]);
        break;
    default:
        OList_Printf(list, "normales Lochspiel");
        break;
    }
}

// The limit state the routine computes: the texts, the partial factor and the tension force.
struct Limit_State {
    bool sls;
    // This and the next three texts are printf formats filled by slip(). The number, order and
    // type of their placeholders must match the arguments there, and kSls and kUls must agree with
    // each other.
    const char *heading;
    const char *combined_name;
    const char *combined_formula;
    const char *plain_name;
};

const Limit_State kSls{true, "%sBemessungswert des Gleitwiderstands im GZG:\n",
                       "%sGleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)%s\n",
                       "%s  F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed,ser╬r)) / └╬\\M3,ser╬r = %.2lf kN"_cp,
                       "%sGleitwiderstand im GZG%s F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3,ser╬r = %.2lf kN"_cp};
const Limit_State kUls{false, "%sBemessungswert des Gleitwiderstands:\n",
                       "%sGleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)%s\n",
                       "%s  F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed╬r)) / └╬\\M3╬r = %.2lf kN"_cp,
                       "%sGleitwiderstand im GZT%s F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3╬r = %.2lf kN"_cp};

// Computes in N and prints in kN. Returns 1 for missing input, for a bolt that is not slip
// resistant and for a negative resistance, otherwise 0. The early returns leave the preload and
// the resistance in the record as they were.
int slip(Bolted_Connection_Record *r, FILE *list, int level, const Limit_State &ls)
{
    if (!r || !r->safety) return 1;
    const Fastener_Record &f = r->fastener;
    // A rivet has no slip resistance to compute, which is no error, so this test must come before
    // the one for slip_resistant.
    if (f.kind == BOLT_KIND_RIVET) return 0;
    if (!f.slip_resistant) {
        Rec_Line_Red_Message(list, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        return 1;
    }
    const double gamma = r->safety->gamma[ls.sls ? SAFETY_M3_SER : SAFETY_M3];
    const int n = r->shear_planes;
    const double k_s = slip_factor(f.hole_kind);
    const double mu = BoltChk_Friction(r->slip_class);
    const char *sep = level >= 2 ? ": " : "";
    const char *x = Rec_Times_Sign;

    if (list && level >= 2) {
        OList_Printf(list, ls.heading, Rec_Line_Prefix);
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (ls.sls)
            OList_Printf(list, "%s", hole_text_sls(f.hole_kind));
        else
            hole_text_uls(list, f.hole_kind);
        OList_Printf(list, "  ê  Beiwert k╬\\s╬r = %.2lf\n"_cp, k_s);
        OList_Printf(list, "%sAnzahl Reibflächen n = %d\n"_cp, Rec_Line_Prefix, n);
    }
    if (list && level >= 1) OList_Printf(list, "%sVorspannkraft ", Rec_Line_Prefix);

    // A given preload counts when it lies below the standard value; the same rule at both limit
    // states, so that a lower given preload does not overstate the serviceability resistance.
    double Fp = BoltChk_Preload(f.fub, f.A_s, 0.0, nullptr, level);
    // The 0.1 N margin lets a given preload equal to the standard value count as given despite
    // rounding. With a standard value of 171500 N, a given 150000 N is used, while 180000 N is
    // ignored. Values up to 0.001 N mean that none was given.
    if (f.Fp_C > 0.001 && f.Fp_C < Fp + 0.1) {
        Fp = f.Fp_C;
        if (list) OList_Printf(list, "F╬\\p,C╬r = %.1lf kN"_cp, Fp * 0.001);
    } else {
        // The first call had no list because its value could still be replaced; this one repeats
        // it so that the standard preload is printed.
        BoltChk_Preload(f.fub, f.A_s, 0.0, list, level);
    }
    r->F_p_C = Fp;

    const double Ft = ls.sls ? r->F_t_Ed_ser : r->F_t_Ed;
    double F;
    // Tension lowers the clamping force only for a plain bolt with a tension category and a
    // tension force above 0.001 N; otherwise the full preload counts.
    if (f.kind == BOLT_KIND_BOLT && Ft > 0.001 && r->tension_category > 0) {
        // With k_s = 1, n = 2, mu = 0.5, Fp = 171500 N, Ft = 50000 N and gamma = 1.25 this gives
        // 131500 / 1.25 = 105200 N; without tension it would be 137200 N. A tension above Fp / 0.8
        // makes the result negative.
        F = k_s * n * mu * (Fp - 0.8 * Ft) / gamma;
        if (list && level >= 1) {
            OList_Printf(list, ",  Zugkraft F╬\\t,Ed╬r = %.1lf kN\n"_cp, r->F_t_Ed * 0.001);
            OList_Printf(list, ls.combined_name, Rec_Line_Prefix, sep);
            OList_Printf(list, ls.combined_formula, Rec_Line_Prefix, x, x, x, x, F * 0.001);
            // From level 2 on, k_s and n already stand in lines of their own above, so they are
            // added here only at level 1.
            if (level == 1) OList_Printf(list, ",  k╬\\s╬r = %.2lf,  n = %d"_cp, k_s, n);
            OList_Printf(list, "\n");
        }
    } else {
        F = n * mu * k_s * Fp / gamma;
        if (list && level >= 1) {
            OList_Printf(list, "\n");
            OList_Printf(list, ls.plain_name, Rec_Line_Prefix, sep, x, x, x, F * 0.001);
            if (level == 1) OList_Printf(list, ",  k╬\\s╬r = %.2lf,  n = %d"_cp, k_s, n);
            OList_Printf(list, "\n");
        }
    }
    double *target = ls.sls ? &r->F_s_Rd_ser : &r->F_s_Rd;
    *target = F;
    // A negative resistance is stored all the same and reported by the return value; the margin
    // keeps rounding noise around zero from counting as an error.
    return F < -0.001 ? 1 : 0;
}

} // namespace

int BoltChk_Slip_Class_Used(int slip_class)
{
    // Maps any number to a valid index 0..4 of the two tables below: negative classes become 0,
    // classes above 4 become 3, the entry with the lowest friction.
    if (slip_class < 0) return 0;
    return slip_class > 4 ? 3 : slip_class;
}

const char *BoltChk_Slip_Class_Letter(int slip_class)
{
    static const char *const letters[5] = {"A", "B", "C", "D", "C"};
    return letters[BoltChk_Slip_Class_Used(slip_class)];
}

double BoltChk_Friction(int slip_class)
{
    // Classes 2 and 4 share the letter C but not the friction, 0.3 against 0.35, so the letter
    // alone does not identify the class.
    static const double mu[5] = {0.5, 0.4, 0.3, 0.2, 0.35};
    return mu[BoltChk_Slip_Class_Used(slip_class)];
}

int BoltChk_Slip_Resistance_Sls(Bolted_Connection_Record *r, FILE *list, int level)
{
    return slip(r, list, level, kSls);
}

int BoltChk_Slip_Resistance_Uls(Bolted_Connection_Record *r, FILE *list, int level)
{
    return slip(r, list, level, kUls);
}
