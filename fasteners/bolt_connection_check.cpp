// The bolted connection check: category rules, then by shear category (A, B, C), fastener kind and
// tension category (D, E) the single checks in their fixed order, shear with tension, the group
// checks and the closing summary with the largest utilisation and the verdict.
#include "bolt_check_steps.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"

namespace {

using boltchk::Line_Texts;

// Runs the whole check of one connection on its record. The entry function clears the old results,
// refuses records without partial factors or with broken category rules, and then sends the shear
// and tension checks through Run::step. A step calls a resistance routine that stores its value in
// the record, compares that value with the acting force if loads are present, and gathers failures
// as bits in result_flags. Interaction and group checks follow, since they build on resistances
// found before. Except for a null record, each path ends in write_summary, which turns U_max and
// the flags into the closing lines.
const Line_Texts kShear{"%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n"_cp,
                        "%sF╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                        "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, true};
// The texts stand in the order error line, zero-resistance line, verification line. The final flag
// is true exactly for the sets whose verification line has an extra %s behind the force, so flag
// and placeholders must be changed together.
const Line_Texts kBearing1{"%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp,
                           "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                           "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};
// Reuses two texts of kBearing1, which therefore has to stay defined above it.
const Line_Texts kBearing2{kBearing1.error, kBearing1.zero,
                           "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, true};
const Line_Texts kSlipSls{"%s╬HFehler╬r: F╬\\v,Ed,ser╬r < 0 %s\n"_cp,
                          "%sF╬\\s,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                          "%sF╬\\v,Ed,ser╬r = %.1lf kN  %s  F╬\\s,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};
const Line_Texts kSlipUls{"%s╬HFehler╬r: F╬\\s,Rd╬r < 0 %s\n"_cp,
                          "%sF╬\\s,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                          "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\s,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};
const Line_Texts kTension{"%s╬HFehler╬r: F╬\\t,Rd╬r < 0 %s\n"_cp,
                          "%sF╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                          "%sF╬\\t,Ed╬r = %.1lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};
const Line_Texts kPunching{"%s╬HFehler╬r: B╬\\p,Rd╬r < 0 %s\n"_cp,
                           "%sB╬\\p,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                           "%sF╬\\t,Ed╬r = %.1lf kN  %s  B╬\\p,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};

const char *const kHalfTitle = "  ╬S(mit F╬\\v,Ed╬r╬S/2)"_cp;

// One check of the connection: its title, routine, forces, texts and error bits.
struct Check_Step {
    const char *title;        // nullptr: no title (plate 2 below level 1, the tension of rivets)
    const char *title_tail;   // appended to the title from level 1
    const Line_Texts *texts;
    const char *resistance_line;  // level 0 without loads
    // In newtons, and already divided by two where the check is made for one of two shear planes;
    // halved merely travels along with it to the verification.
    double E;
    bool halved;
    bool exempt;              // the check is not required: a zero resistance is no failure
    // Set in result_flags when the routine returns a nonzero result.
    int bits;
};

// Bundles what the steps share. The record is borrowed and changed in place, and the list may be
// null.
struct Run {
    Bolted_Connection_Record *r;
    FILE *list;
    int level;

    // Decides between a verification against the acting force and the bare resistance line.
    bool loads() const { return r->loads_present != 0; }

    // The title of a check by the level: underlined from level 1, "name: " at level 0.
    void title(const char *name, const char *tail) const
    {
        if (!list) return;
        // Level 0 leaves the line open behind the colon for the result; below level 0 the name
        // stands alone on its line.
        if (level >= 1)
            OList_Printf(list, "%s%s%s%s\n", Rec_Line_Prefix, "╬_"_cp, name, tail ? tail : "");
        else if (level == 0)
            OList_Printf(list, "%s%s: ", Rec_Line_Prefix, name);
        else
            OList_Printf(list, "%s%s\n", Rec_Line_Prefix, name);
    }

    // Runs one check: title, resistance routine, verification or resistance line, error bits.
    template <class Routine> void step(const Check_Step &s, Routine routine, const double &R)
    {
        const bool titled = s.title != nullptr;
        if (titled) title(s.title, s.title_tail);
        // The indentation lasts until the step returns, so it covers the lines of the routine as
        // well as those of the verification.
        const OList_Indent in(list, titled && level > 1);
        // The routine must run before R is read: R is a reference to the record field that the
        // routine fills. Passed by value it would still hold the zero left by
        // BoltChk_Clear_Results.
        const int result = routine();
        if (loads())
            boltchk::verify(r, list, *s.texts, result > 0, s.E, R, 0.001, s.halved, s.exempt);
        else if (list && level == 0)
            OList_Printf(list, s.resistance_line, Rec_Line_Prefix, R * 0.001);
        // The bits are set with or without loads, so a failing resistance reaches the return value
        // even when nothing was verified.
        if (result) r->result_flags |= s.bits;
    }
};

const char *fastener_name(const Bolted_Connection_Record *r)
{
    return r->fastener.kind == BOLT_KIND_RIVET ? "Niet" : "Schraube";
}

bool slot_along(const Fastener_Record &f)
{
    // Hole kinds 3 and 5 are the slots for which the shear and bearing routines store zero for a
    // bolt and return success. This test has to match theirs, since it is what marks that zero as
    // an exemption.
    return f.kind == BOLT_KIND_BOLT && (f.hole_kind == 3 || f.hole_kind == 5);
}

// Shear is verified for one shear plane, as F_v_Rd is the resistance of one plane. With two planes
// a force of 100 kN is compared as 50 kN.
void shear_check(Run &run)
{
    Bolted_Connection_Record *r = run.r;
    const bool two = r->shear_planes == 2;
    const Check_Step s{"Abscheren", two && run.loads() && run.level >= 1 ? "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)"_cp : "",
                       &kShear, "%sF╬\\v,Rd╬r = %.2lf kN\n"_cp, two ? 0.5 * r->F_v_Ed : r->F_v_Ed, two,
                       slot_along(r->fastener), BOLTCONN_FLAGS_SHEAR};
    run.step(s, [&] { return BoltChk_Shear_Resistance(r, run.list, run.level); }, r->F_v_Rd);
}

// Plate 1 carries the whole force even in a double-lap joint, while plate 2 stands for one of two
// outer plates and gets half: 100 kN acts as 100 kN on plate 1 and 50 kN on plate 2.
void bearing(Run &run, int plate)
{
    Bolted_Connection_Record *r = run.r;
    const Fastener_Record &f = r->fastener;
    FILE *list = run.list;
    const bool two = r->shear_planes == 2 && plate == 2;
    const bool cat_a = r->shear_category == BOLTCONN_CAT_A;
    // The step keeps a pointer to this buffer, so it must live until run.step has returned. The
    // plain word remains as the title below level 1 or when plate 2 is not checked.
    char title[96] = "Lochleibung";
    const char *tail = "";
    if (plate == 2) {
        // Plate 2 has its own title from level 1 only; below its lines follow those of plate 1.
        if (list && run.level >= 1) {
            OList_Printf(list, "%s╬_Lochleibung von Blech 2 und %s╬r"_cp, Rec_Line_Prefix,
                         cat_a ? fastener_name(r) : "Schraube");
            OList_Printf(list, "%s\n", r->shear_planes == 2 && run.loads() ? kHalfTitle : "");
        }
    } else if (run.level >= 1 && !(r->options & BOLTCONN_PLATE2_UNCHECKED)) {
        if (cat_a)
            std::snprintf(title, sizeof title, "Lochleibung von %s und %s",
                          f.kind == BOLT_KIND_ANCHOR ? "Stahlplatte" : "Blech 1", fastener_name(r));
        else
            std::snprintf(title, sizeof title, "Lochleibung von Blech 1 und %s", fastener_name(r));
    }
    // Plate 2 passes no title because its heading was written above; a title here would print a
    // second one.
    const Check_Step s{plate == 2 ? nullptr : title, tail, plate == 2 ? &kBearing2 : &kBearing1,
                       "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp, two ? 0.5 * r->F_v_Ed : r->F_v_Ed, two, slot_along(f),
                       BOLTCONN_FLAGS_BEARING};
    const bool titled_plate2 = plate == 2 && list && run.level >= 1;
    // The step indents just for titles of its own, so plate 2 gets its indentation here. The two
    // conditions exclude each other and the lines never move in twice.
    const OList_Indent in(list, titled_plate2 && run.level > 1);
    // Both branches of the conditional are fields of the same type, so it yields the field itself
    // and the step sees the value stored by the routine.
    run.step(s, [&] { return BoltChk_Bearing_Resistance(r, list, run.level, plate); },
             plate == 2 ? r->F_b_Rd2 : r->F_b_Rd1);
}

// Slip compares the whole force, without halving for two shear planes: the service force
// F_v_Ed_ser for the serviceability state, F_v_Ed for the ultimate state. Failures of either share
// the flag bits of shear.
void slip(Run &run, bool sls)
{
    Bolted_Connection_Record *r = run.r;
    const Check_Step s{"Gleiten", "", sls ? &kSlipSls : &kSlipUls,
                       sls ? "%sF╬\\s,Rd,ser╬r = %.2lf kN\n"_cp : "%sF╬\\s,Rd╬r = %.2lf kN\n"_cp,
                       sls ? r->F_v_Ed_ser : r->F_v_Ed, false, false, BOLTCONN_FLAGS_SHEAR};
    if (sls)
        run.step(s, [&] { return BoltChk_Slip_Resistance_Sls(r, run.list, run.level); }, r->F_s_Rd_ser);
    else
        run.step(s, [&] { return BoltChk_Slip_Resistance_Uls(r, run.list, run.level); }, r->F_s_Rd);
}

// The heading of a category from level 2, where its checks stand one step in (an OList_Indent of the
// caller).
void heading(const Run &run, const char *text)
{
    if (!run.list || run.level < 2) return;
    OList_Printf(run.list, text, Rec_Line_Prefix);
}

// The category picks the checks and the record's switches can still turn single ones off. A and B
// check shear and bearing, and B adds slip under service loads. C replaces the shear check by slip
// in the ultimate state and adds the net section. An unknown category runs nothing.
void check_shear_category(Run &run)
{
    Bolted_Connection_Record *r = run.r;
    const bool anchor = r->fastener.kind == BOLT_KIND_ANCHOR;
    const bool plate2 = !(r->options & BOLTCONN_PLATE2_UNCHECKED);
    switch (r->shear_category) {
    case BOLTCONN_CAT_A: {
        heading(run, anchor ? "%s╬HScher-/Lochleibungsverbindung\n"_cp
                             : "%s╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n"_cp);
        const OList_Indent in(run.list, run.level >= 2);
        if (r->check_shear) shear_check(run);
        if (r->check_bearing) bearing(run, 1);
        // Anchor bolts have no second steel plate to check here.
        if (r->check_bearing && !anchor && plate2) bearing(run, 2);
        break;
    }
    case BOLTCONN_CAT_B: {
        heading(run, "%s╬HScherverbindung Kategorie B:  Gleitfeste Verbindung im GZG\n"_cp);
        const OList_Indent in(run.list, run.level >= 2);
        if (r->check_shear) shear_check(run);
        if (r->check_bearing) bearing(run, 1);
        if (r->check_bearing && plate2) bearing(run, 2);
        if (r->check_slip) slip(run, true);
        break;
    }
    case BOLTCONN_CAT_C: {
        heading(run, "%s╬HScherverbindung Kategorie C:  Gleitfeste Verbindung im GZT\n"_cp);
        const OList_Indent in(run.list, run.level >= 2);
        if (r->check_slip) slip(run, false);
        if (r->check_bearing) bearing(run, 1);
        if (r->check_bearing && plate2) bearing(run, 2);
        // The net section also needs an entered area; one of 0.1 or less skips the check even when
        // it is switched on.
        if (r->check_net && r->A_net > 0.1) boltchk::net_section(r, run.list, run.level);
        break;
    }
    default:
        break;
    }
}

void check_tension_category(Run &run)
{
    Bolted_Connection_Record *r = run.r;
    Fastener_Record &f = r->fastener;
    const bool anchor = f.kind == BOLT_KIND_ANCHOR, rivet = f.kind == BOLT_KIND_RIVET;
    if (r->tension_category == BOLTCONN_CAT_D) {
        // This changes the caller's record: category D means not preloaded, so the flag is cleared
        // before the tension routine sees the fastener, and it stays cleared afterwards.
        f.preloaded = 0;
        heading(run, anchor ? "%s╬HZugverbindung\n"_cp : "%s╬HZugverbindung Kategorie D:  Nicht vorgespannt\n"_cp);
    } else if (r->tension_category == BOLTCONN_CAT_E) {
        heading(run, "%s╬HZugverbindung Kategorie E:  Vorgespannt\n"_cp);
    } else {
        // Any other tension category ends without a heading or a check.
        return;
    }
    const OList_Indent in(run.list, run.level >= 2);
    if (r->check_tension) {
        const Check_Step s{rivet ? nullptr : "Zugversagen", "", &kTension, "%sF╬\\t,Rd╬r = %.2lf kN\n"_cp, r->F_t_Ed,
                           false, false, BOLTCONN_FLAGS_TENSION};
        run.step(s, [&] { return BoltChk_Tension_Resistance(r, run.list, run.level); }, r->F_t_Rd);
    }
    if (r->check_punching && !rivet) {
        const Check_Step s{"Durchstanzen", "", &kPunching, "%sB╬\\p,Rd╬r = %.2lf kN\n"_cp, r->F_t_Ed, false, false,
                           BOLTCONN_FLAGS_PUNCHING};
        run.step(s, [&] { return BoltChk_Punching_Resistance(r, run.list, run.level); }, r->B_p_Rd);
    }
}

// Writes the closing lines and hands result back unchanged, so the return value does not depend on
// whether anything is printed. Without loads, the summary switch or a list nothing is written.
int write_summary(Bolted_Connection_Record *r, FILE *list, int level, int result)
{
    if (!r->loads_present || !r->summary || !list) return result;
    const double U = r->U_max;
    if (U > 0.001 || result == 1) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s%sMaximale Ausnutzung", Rec_Line_Prefix, level >= 2 ? "╬H"_cp : "");
        // A number is printed just for a utilisation between 0.001 and 999.999. Otherwise the line
        // says that it cannot be determined if a failure bit is set, or simply ends.
        if (U > 0.001 && U < 999.999) {
            OList_Printf(list, " U╬\\max╬r = %.3lf  %s  1  %s\n"_cp, U, OList_Compare_Sign(static_cast<float>(U), 1.0f),
                         Rec_Verdict_Utilisation(U));
            // The utilisation can lie below 1 although a precondition is broken, so geometry and
            // screw-in depth get messages of their own.
            if (r->result_flags & BOLTCONN_GEOMETRY)
                Rec_Line_Red_Message(list, "Voraussetzungen nicht erfüllt (Geometrie)"_cp);
            if (r->result_flags & BOLTCONN_TAPPED)
                Rec_Line_Red_Message(list, "Voraussetzungen nicht erfüllt (Einschraubtiefe)"_cp);
        } else if (r->result_flags & BOLTCONN_FAILED) {
            OList_Printf(list, " nicht ermittelbar\n");
        } else {
            OList_Printf(list, "\n");
        }
    }
    // Exactly 1.0 still passes. A negative U_max, such as the -1.0 set when the check could not
    // start, counts as not ensured. The negative verdict appears at every level, the positive one
    // from level 1.
    if (U < -0.001 || U > 1.0 || result == 1) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬B%s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Not_Ensured());
    } else if (level >= 1) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬B%s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Proven());
    }
    Rec_Line_EC3_1_8_Hint_Once(list);
    return result;
}

int failed(const Bolted_Connection_Record *r) { return (r->result_flags & BOLTCONN_FAILED) ? 1 : 0; }

} // namespace

// Returns 1 for a null record, a refused record or a set failure bit, else 0. The safety link must
// be set before the call, because initialising, copying and reading a record all leave it null.
int BoltChk_Check_Connection(Bolted_Connection_Record *r, FILE *list, int level)
{
    if (!r) return 1;
    // Needed before anything else: the flags are only ever added to, and resistances left from an
    // earlier run would wrongly open the shear with tension check below.
    BoltChk_Clear_Results(r);
    // Without partial factors no resistance can be formed.
    if (!r->safety || BoltChk_Check_Category_Rules(r, list, 0)) {
        r->result_flags |= BOLTCONN_FAILED;
        // The negative value makes the summary report the connection as not ensured without
        // printing a utilisation.
        r->U_max = -1.0;
        return write_summary(r, list, level, 1);
    }
    const int kind = r->fastener.kind;
    // Pins have no shear or tension category here; their checks run as a whole in
    // BoltChk_Check_Fasteners.
    if (kind == BOLT_KIND_PIN) {
        int situation = 0;
        BoltChk_Check_Fasteners(r, &situation, list, level);
        return write_summary(r, list, level, failed(r));
    }
    Run run{r, list, level};
    check_shear_category(run);
    if (kind == BOLT_KIND_BOLT) boltchk::clearance_2mm_rule(r, list, level);
    // Injection bolts stop before the tension checks, in line with the tension routine, which
    // gives them no resistance.
    if (kind == BOLT_KIND_INJECTION) {
        if (r->check_bearing) boltchk::resin_bearing(r, list, level);
        return write_summary(r, list, level, failed(r));
    }
    check_tension_category(run);
    // Both resistances serve as divisors in such an interaction and must be above zero. The guard
    // also skips it when a check was switched off or when the shear routine stored zero for a slot
    // along the force.
    if (run.loads() && r->F_v_Rd > 0.001 && r->F_t_Rd > 0.001) boltchk::shear_with_tension(r, list, level);
    // Rivets leave before the block tearing, angle and tapped hole checks.
    if (kind == BOLT_KIND_RIVET) return write_summary(r, list, level, failed(r));
    if (r->check_block) boltchk::block_tearing(r, list, level);
    if (r->check_angle) boltchk::angle_one_leg(r, list, level);
    if (r->fastener.threaded_hole && kind != BOLT_KIND_ANCHOR) boltchk::tapped_hole(r, list, level);
    return write_summary(r, list, level, failed(r));
}
