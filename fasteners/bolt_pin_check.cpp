// The pin connection check: eye-bar geometry, shear, bearing of the eye bars and the pin, bending at
// both limit states, tension and the combination of shear and bending, with its derivation at
// the detail levels of the list, U_max and the result flags.
#include "bolt_check_steps.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace {

using boltchk::Line_Texts;
using boltchk::Pin_Run;

// Runs the complete check of a pin connection from BoltChk_Check_Fasteners: geometry, shear,
// bearing, bending, tension and last the combination of shear and bending. A Pin_Run carries the
// record, the situation pointer, the list and its level through the steps. Each step leaves its
// resistance in the record, then either compares it with the design value when loads are present
// or just prints it. The combination reads the resistances of shear and bending back from the
// record, so it has to stay behind them. Forces are held in N and moments in Nm; the list shows kN
// and kNm.
const Line_Texts kShear{"%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n"_cp,
                        "%sF╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                        "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};
const Line_Texts kBending{"%s╬HFehler╬r: M╬\\Rd╬r < 0 %s\n"_cp,
                          "%sM╬\\Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                          "%sM╬\\Ed╬r = %.2lf kNm  %s  M╬\\Rd╬r = %.3lf kNm  ê  U = %.3lf  %s  1"_cp, false};
const Line_Texts kBendingSls{"%s╬HFehler╬r: M╬\\Rd,ser╬r < 0 %s\n"_cp,
                             "%sM╬\\Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                             "%sM╬\\Ed,ser╬r = %.2lf kNm  %s  M╬\\Rd,ser╬r = %.3lf kNm  ê  U = %.3lf  %s  1"_cp, false};
const Line_Texts kTension{"%s╬HFehler╬r: F╬\\t,Rd╬r < 0 %s\n"_cp,
                          "%sF╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                          "%sF╬\\t,Ed╬r = %.1lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};

// The heading of a section: emphasised from level 2, "name:" at level 1. From level 2 the section's
// lines stand one step in (an OList_Indent of the caller).
void section_heading(FILE *list, int level, const char *heading)
{
    // Each heading format needs exactly three string places: prefix, emphasis and the closing
    // colon.
    if (!list || level < 1) return;
    if (level >= 2)
        OList_Printf(list, heading, Rec_Line_Prefix, "╬H"_cp, "");
    else
        OList_Printf(list, heading, Rec_Line_Prefix, "", ":");
}

// Shear factor: a bolt used as a pin takes the whole force in each shear plane.
double shear_factor(const Bolted_Connection_Record *r) { return (r->options & BOLTCONN_PIN_IS_BOLT) ? 1.0 : 0.5; }

void shear_check(Pin_Run &run)
{
    Bolted_Connection_Record *r = run.r;
    section_heading(run.list, run.level, "%s%sAbscheren%s\n");
    const OList_Indent in(run.list, run.level > 1);
    // Starts at zero so that the force is defined even if the call leaves it unwritten. The null
    // pointer says that the moment is not wanted here; check_bending asks for it separately.
    double F_Ed = 0.0;
    BoltChk_Pin_Moment(r, 0, 0, nullptr, &F_Ed, run.list, run.level);
    // A force of 200000 N gives 100000 N per shear plane for a pin, but the full 200000 N when the
    // option marks the pin as a bolt.
    const double E = shear_factor(r) * F_Ed;
    // With loads and practically no force the resistance is not computed, so F_v_Rd keeps the
    // value the record already had.
    if (E > 0.001 || !run.loads()) {
        const int error = BoltChk_Shear_Resistance(r, run.list, run.level);
        if (run.loads())
            run.verify(kShear, error != 0, E, r->F_v_Rd, 0.001);
        else if (run.short_lines())
            OList_Printf(run.list, "%sF╬\\v,Rd╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, r->F_v_Rd * 0.001);
        if (error) r->result_flags |= BOLTCONN_FLAGS_SHEAR;
    } else if (run.short_lines()) {
        OList_Printf(run.list, "%sScherkraft%s F╬\\v,Ed╬r = 0\n"_cp, Rec_Line_Prefix, "");
    }
}

// W_el = π d³/32 of the pin (mm³).
double w_el(const Bolted_Connection_Record *r)
{
    const double d = r->fastener.pin_d;
    // d = 30 mm gives 0.0981748 · 27000 = 2651 mm³.
    return 0.09817477042468103 * d * d * d;
}

void bending_resistance(Pin_Run &run)
{
    Bolted_Connection_Record *r = run.r;
    const Fastener_Record &f = r->fastener;
    FILE *list = run.list;
    const int level = run.level;
    const double gM0 = r->safety->gamma[SAFETY_M0];
    const double fyp = f.mat.fy;
    // The factor is 16/(3π), which turns πd³/32 into the plastic modulus d³/6: for d = 30 mm, 2651
    // mm³ becomes 4500 mm³.
    const double W_el = w_el(r), W_pl = 1.6976527263135504 * W_el;
    const bool bolt = r->options & BOLTCONN_PIN_IS_BOLT;
    // Class index 6 is the one the printed note names as 10.9 (HV). It matters only for a bolt
    // used as a pin; a real pin ignores the class.
    const bool hv = bolt && f.matching_class == 6;
    const char *x = Rec_Times_Sign;
    // All three texts take prefix, separator and two times signs in this order, because one common
    // call below prints whichever was chosen.
    const char *format;
    if (!bolt) {
        // N/mm² times mm³ is Nmm, and the factor 0.001 makes it Nm. For d = 30, fy = 235 and a
        // partial factor of 1.0 this is 1.5 · 235 · 2651 = 934000 Nmm, stored as 934 and listed as
        // 0.934 kNm.
        r->M_Rd = 1.5 * fyp * W_el / gM0 * 0.001;
        format = "%sBiegewiderstand%s M╬\\Rd╬r = (1.5%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r"_cp;
    } else if (!hv) {
        // Other bolts may use the plastic modulus: d = 30, fy = 640 and a partial factor of 1.0
        // give 0.9 · 640 · 4500 Nmm, or 2.592 kNm.
        r->M_Rd = 0.9 * fyp * W_pl / gM0 * 0.001;
        format = "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\pl╬r) / └╬\\M0╬r"_cp;
    } else {
        r->M_Rd = 0.9 * fyp * W_el / gM0 * 0.001;
        format = "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r"_cp;
    }
    // M_Rd is stored before this return, since the comparison and the later combination need it
    // without a list too.
    if (!list || level < 1) return;
    if (level >= 2) {
        if (hv)
            OList_Printf(list,
                         "%s╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand mit dem elastischen Widerstandsmoment berechnet.\n"_cp,
                         Rec_Line_Prefix);
        OList_Printf(list, "%sWiderstandsmoment %s%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·"_cp, Rec_Line_Prefix,
                     bolt ? "der Schraube" : "des Bolzens", ": ", x, W_el * 0.001);
        if (bolt && !hv) OList_Printf(list, ",  W╬\\pl╬r = W╬\\el╬r%s16/(3%s╔) = %.2lf cm·\n"_cp, x, x, W_pl * 0.001);
        OList_Printf(list, "\n");
        OList_Printf(list, format, Rec_Line_Prefix, ": ", x, x);
        OList_Printf(list, " = %.3lf kNm", r->M_Rd * 0.001);
        OList_Printf(list, ",  f╬\\yp╬r = %.1lf N/mm²"_cp, fyp);
    } else {
        OList_Printf(list, format, Rec_Line_Prefix, "", x, x);
        OList_Printf(list, " = %.3lf kNm", r->M_Rd * 0.001);
    }
    OList_Printf(list, "\n");
}

void bending_resistance_sls(Pin_Run &run)
{
    Bolted_Connection_Record *r = run.r;
    FILE *list = run.list;
    const int level = run.level;
    const double W_el = w_el(r), fyp = r->fastener.mat.fy;
    // The same elastic modulus with its own factor and partial factor: d = 30, fy = 235 and a
    // partial factor of 1.0 give 0.8 · 235 · 2651 Nmm, listed as 0.498 kNm.
    r->M_Rd_ser = 0.8 * fyp * W_el / r->safety->gamma[SAFETY_M6_SER] * 0.001;
    if (!list || level < 1) return;
    const char *x = Rec_Times_Sign;
    if (level >= 2)
        OList_Printf(list, "%sWiderstandsmoment des Bolzens%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·\n"_cp, Rec_Line_Prefix,
                     ": ", x, W_el * 0.001);
    OList_Printf(list, "%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M6,ser╬r = %.3lf kNm"_cp,
                 Rec_Line_Prefix, level >= 2 ? ": " : "", x, x, r->M_Rd_ser * 0.001);
    if (level >= 2) OList_Printf(list, ",  f╬\\yp╬r = %.1lf N/mm²"_cp, fyp);
    OList_Printf(list, "\n");
}

// The moment of the pin at one limit state: the given one, or with loads the pin's own (which
// reports a negative lever arm), else 0.
double pin_moment(Pin_Run &run, int sls, bool &broken)
{
    const Bolted_Connection_Record *r = run.r;
    // A given moment applies to the ultimate limit state. For serviceability 0 is returned, so
    // with loads present that bending check is skipped.
    if (r->options & BOLTCONN_PIN_MOMENT_GIVEN) return sls ? 0.0 : r->M_Ed_given;
    if (!run.loads()) return 0.0;
    double M = 0.0;
    // broken is raised here but not cleared, which lets both limit states share one variable in
    // check_bending.
    if (BoltChk_Pin_Moment(r, 0, sls, &M, nullptr, run.list, run.level)) broken = true;
    return M;
}

// Returns true when a bending resistance or the moment failed.
bool check_bending(Pin_Run &run)
{
    Bolted_Connection_Record *r = run.r;
    FILE *list = run.list;
    section_heading(list, run.level, "%s%sBiegung%s\n");
    const OList_Indent in(list, run.level > 1);
    bool broken = false, error = false;
    const double M_Ed = pin_moment(run, 0, broken);
    if (M_Ed > 0.001 || !run.loads()) {
        bending_resistance(run);
        // A resistance of about zero is not an error; kBending has a text of its own for that
        // case. Only a clearly negative value counts as failed.
        const bool failed = r->M_Rd < -0.001;
        error = error || failed;
        if (run.loads())
            run.verify(kBending, failed, M_Ed, r->M_Rd, 0.001);
        else if (run.short_lines())
            OList_Printf(list, "%sM╬\\Rd╬r = %.3lf kNm\n"_cp, Rec_Line_Prefix, r->M_Rd * 0.001);
    } else if (run.short_lines()) {
        OList_Printf(list, "%sM╬\\Ed╬r = 0\n"_cp, Rec_Line_Prefix);
    }
    if (r->fastener.replaceable_pin) {
        const double M_ser = pin_moment(run, 1, broken);
        if (M_ser > 0.001 || !run.loads()) {
            bending_resistance_sls(run);
            const bool failed = r->M_Rd_ser < -0.001;
            error = error || failed;
            if (run.loads())
                run.verify(kBendingSls, failed, M_ser, r->M_Rd_ser, 0.001);
            else if (run.short_lines())
                OList_Printf(list, "%sM╬\\Rd,ser╬r = %.3lf kNm\n"_cp, Rec_Line_Prefix, r->M_Rd_ser * 0.001);
        } else if (run.short_lines()) {
            OList_Printf(list, "%sM╬\\Ed,ser╬r = 0\n"_cp, Rec_Line_Prefix);
        }
    }
    if (broken) {
        // The lever arm of the moment is negative: the input is wrong and the pin is not verified.
        if (list)
            OList_Printf(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        // Written after both comparisons so that it replaces whatever utilisation they left in
        // U_max.
        if (run.loads()) r->U_max = -1.0;
        error = true;
    }
    return error;
}

// Called for a tension above 0.1 N. The result tells whether the resistance routine failed, not
// whether the utilisation is exceeded.
bool check_tension(Pin_Run &run)
{
    Bolted_Connection_Record *r = run.r;
    section_heading(run.list, run.level, "%s%sZug%s\n");
    const OList_Indent in(run.list, run.level > 1);
    const int error = BoltChk_Tension_Resistance(r, run.list, run.level);
    if (run.loads())
        run.verify(kTension, error != 0, r->F_t_Ed, r->F_t_Rd, 0.001);
    else if (run.short_lines())
        OList_Printf(run.list, "%sF╬\\t,Rd╬r = %.3lf kN\n"_cp, Rec_Line_Prefix, r->F_t_Rd * 0.001);
    return error != 0;
}

void shear_with_bending(Pin_Run &run)
{
    Bolted_Connection_Record *r = run.r;
    FILE *list = run.list;
    section_heading(list, run.level, "%s%sKombination von Abscheren und Biegung%s\n");
    const OList_Indent in(list, run.level > 1);
    double F_Ed = 0.0, M_Ed = 0.0;
    // Fetches moment and force together, with a null list because this call is needed for its
    // numbers and not for its derivation. A given moment then replaces the computed one.
    BoltChk_Pin_Moment(r, 0, 0, &M_Ed, &F_Ed, nullptr, 0);
    if (r->options & BOLTCONN_PIN_MOMENT_GIVEN) M_Ed = r->M_Ed_given;
    // Both divisors must be positive, which the caller tests before calling.
    const double v = shear_factor(r) * F_Ed / r->F_v_Rd, m = M_Ed / r->M_Rd;
    // Shear at 0.6 and bending at 0.5 combine to 0.36 + 0.25 = 0.61. Snapping comes first so that
    // the stored, printed and compared values are the same.
    const double U = Rec_Snap_Utilisation(v * v + m * m);
    r->U_bending_shear = U;
    if (list) {
        OList_Printf(list, "%s(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)²"_cp, Rec_Line_Prefix);
        OList_Printf(list, " = %.3lf  %s  1", U, OList_Compare_Sign(static_cast<float>(U), 1.0f));
        OList_Printf(list, "  %s\n", Rec_Verdict_Utilisation(U));
    }
    // The situation index is touched only when raise_u_max reports true for this utilisation.
    if (boltchk::raise_u_max(r, U)) *run.situation = 0;
}

} // namespace

void BoltChk_Check_Fasteners(Bolted_Connection_Record *r, int *situation, FILE *list, int level)
{
    // Stands in for a null situation pointer, so the steps below can write through it without
    // testing.
    int unused = 0;
    if (!situation) situation = &unused;
    *situation = -1;
    // The situation is already -1 at this point, also for a null record. Fasteners other than pins
    // return with their record unchanged.
    if (!r || r->fastener.kind != BOLT_KIND_PIN) return;
    if (!r->safety) {
        // Without partial factors nothing can be verified.
        r->result_flags |= BOLTCONN_FAILED;
        r->U_max = -1.0;
        return;
    }
    Pin_Run run{r, situation, list, level};
    const bool bar1 = !(r->options & BOLTCONN_PLATE1_UNCHECKED), bar2 = !(r->options & BOLTCONN_PLATE2_UNCHECKED);

    // The limits of both options are derived from the force, so the geometry is tested only with
    // loads and at least one checked plate.
    if (run.loads() && r->pin_geometry != 0 && (bar1 || bar2)) boltchk::pin_geometry(r, list, level);
    if (!(r->options & BOLTCONN_PIN_SECTION_A)) shear_check(run);
    if (!(r->options & BOLTCONN_PIN_SECTION_B) && (bar1 || bar2)) boltchk::pin_bearing(run);
    bool bending_error = check_bending(run);
    // A failing tension resistance shares the bending flag, as there is no separate bit for it
    // here.
    if (r->F_t_Ed > 0.1 && check_tension(run)) bending_error = true;
    if (bending_error) r->result_flags |= BOLTCONN_FLAGS_BENDING;
    // The thresholds keep the divisions in the combination away from zero and leave it out when
    // either resistance is missing.
    if (run.loads() && r->F_v_Rd > 0.001 && r->M_Rd > 0.001) shear_with_bending(run);
}
