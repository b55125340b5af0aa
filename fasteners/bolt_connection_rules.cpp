// Category, geometry and spacing rules of a bolted connection: shear categories A to C and tension
// categories D and E against class and preload, countersunk bolts, tapped holes and anchor bolts,
// fastener and plate validity, and the minimum and maximum edge distances and pitches.
#include "bolt_connection.h"

#include <cmath>
#include <string>

#include "bolt_check.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_msg.h"

namespace {

// One run of the rules: where errors and notes go, and whether any was met.
struct Rules_Run {
    // A null list switches off printing and a zero boxes switches off message boxes. Each rule
    // still runs in both cases, so the result does not depend on where messages go.
    FILE *list;
    int boxes;
    // Set by any broken rule and not cleared again during a run, so later checks can go on and
    // report their own errors before the run is refused.
    bool error = false;
    bool note = false;

    // An error line ending in the red marks, and its box.
    void fail(const char *list_format, const char *box_text)
    {
        // list_format must hold exactly two %s, the line prefix and then the red marks. The box
        // text goes through "%s", so a percent sign in it would be printed as it stands.
        if (list) OList_Printf(list, list_format, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        if (boxes) PrintMessage("%s", box_text);
        error = true;
    }

    // A note does not touch error, so the connection is still accepted. Without a list nothing is
    // printed and note stays false.
    void purple_note(const char *list_format)
    {
        if (!list) return;
        OList_Printf(list, list_format, Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
        note = true;
    }

    void thickness_rule(double t1, double t2)
    {
        // Both plates need at least 1.0. For example, t1 = 0.8 with t2 = 10 is an error, while 1.0
        // with 1.0 passes.
        if (t1 >= 1.0 && t2 >= 1.0) return;
        if (boxes) PrintMessage("Fehler in den Blechdicken");
        if (list) OList_Printf(list, "%sFehler in den Blechdicken\n", Rec_Line_Prefix);
        error = true;
    }

    // Prints the closing line after the individual errors and gives the caller the return value 1.
    // It does not set error itself, so it belongs at the end of a path that has already found one.
    int refuse()
    {
        if (list)
            OList_Printf(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return 1;
    }

    int accept()
    {
        // The extra space is wanted only when a purple note was actually printed above.
        if (note && list) OList_Add_Space_Before(0.3);
        return 0;
    }
};

// Writes the correction back into the caller's record: a row count of zero or less becomes 1.
void at_least_one_row(Bolted_Connection_Record *r)
{
    if (r->n_row < 1) r->n_row = 1;
}

// Rivets and anchor bolts take neither preload categories: B and C become A, E becomes D.
void plain_categories(Bolted_Connection_Record *r)
{
    if (r->shear_category == BOLTCONN_CAT_B || r->shear_category == BOLTCONN_CAT_C) r->shear_category = BOLTCONN_CAT_A;
    if (r->tension_category == BOLTCONN_CAT_E) r->tension_category = BOLTCONN_CAT_D;
}

// Pins have their own short path: two shear planes are forced, and category, class and spacing
// rules are not reached. All four checks run even after a failure, so one pass lists every error.
// No purple note can arise here, hence the plain 0 instead of accept().
int pin_rules(Bolted_Connection_Record *r, Rules_Run &run)
{
    at_least_one_row(r);
    r->shear_planes = 2;
    if (Bolt_Check_Pin_Material(&r->fastener, run.list, run.boxes)) run.error = true;
    if (Plate_Check_Dimensions(&r->plate1, run.list, run.boxes, 65, "Augenblech 1: ")) run.error = true;
    if (Plate_Check_Dimensions(&r->plate2, run.list, run.boxes, 65, "Augenblech 2: ")) run.error = true;
    run.thickness_rule(r->plate1.t, r->plate2.t);
    return run.error ? run.refuse() : 0;
}

// Advisory only: points out that a preloaded or slip-resistant connection is being checked in a
// category that makes no use of the preload. It reads the categories as they stand, so any
// downgrade by plain_categories has to come first.
void preload_notes(const Bolted_Connection_Record *r, Rules_Run &run)
{
    const Fastener_Record &f = r->fastener;
    const bool category_bc = r->shear_category == BOLTCONN_CAT_B || r->shear_category == BOLTCONN_CAT_C;
    if (f.slip_resistant && r->shear_category == BOLTCONN_CAT_A)
        run.purple_note("%sgleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich %s\n");
    if (r->tension_category == BOLTCONN_CAT_D && (f.preloaded || category_bc))
        run.purple_note("%svorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich %s\n");
}

// Compares the sunk depths with the plates, tks with plate 1 and tms with plate 2, then the
// engagement length le with plate 2 for a tapped hole. Values up to 0.001 count as not given and
// skip their comparison.
void countersink_and_tapped_hole(Bolted_Connection_Record *r, Rules_Run &run)
{
    const Fastener_Record &f = r->fastener;
    const double t1 = r->plate1.t, t2 = r->plate2.t;
    if (f.countersunk) {
        // At least 1 mm must remain beyond the sunk depth. With tks = 6, a plate of 6.5 fails
        // because 6.5 < 7, and a plate of 7 passes.
        if (f.tks > 0.001 && t1 > 0.001 && t1 < f.tks + 1.0)
            run.fail("%sSenkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm %s\n"_cp, "Senkschraube: tk,s > t1 - 1 mm !!");
        if (f.tms > 0.001 && t2 > 0.001 && t2 < f.tms + 1.0)
            run.fail("%sSenkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm %s\n"_cp, "Senkschraube: tm,s > t2 - 1 mm !!");
    }
    if (!f.threaded_hole) return;
    if (t2 > 0.001 && f.le > t2 + 0.001) {
        if (f.kind == BOLT_KIND_ANCHOR)
            run.fail("%sAnkerschraube: Verankerungstiefe úe > t╬\\f╬r %s\n"_cp,
                     "Ankerschraube: Verankerungstiefe úe > tf !!"_cp);
        else
            run.fail("%sSchraube im Bohrloch mit Gewinde: úe > t╬\\2╬r %s\n"_cp,
                     "Schraube im Bohrloch mit Gewinde: úe > t2 !!"_cp);
    }
    r->shear_planes = 1;
}

// Changes nothing in the record. Class and preload are tested separately, so a category B, C or E
// connection can report both errors in one run.
void check_class_rules(const Bolted_Connection_Record *r, Rules_Run &run)
{
    const Fastener_Record &f = r->fastener;
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    // Either the bolt's own class lies in 5 to 9, or it has its own strengths and the matching
    // class does. With bolt_class 12, own_strengths set and matching_class 7, both high and table
    // are true.
    const bool high = in(f.bolt_class, 5, 9) || (f.own_strengths && in(f.matching_class, 5, 9));
    const bool table = in(f.bolt_class, 0, 9) || (f.own_strengths && in(f.matching_class, 0, 9));
    if (r->shear_category == BOLTCONN_CAT_A && !table)
        run.fail("%sKategorie A: Fehler Festigkeitsklasse %s\n", "Kategorie A: Fehler Festigkeitsklasse !!");
    if (r->shear_category == BOLTCONN_CAT_B || r->shear_category == BOLTCONN_CAT_C) {
        if (!high) run.fail("%sKategorie B/C: Fehler Festigkeitsklasse %s\n", "Kategorie B/C: Fehler Festigkeitsklasse !!");
        if (!f.slip_resistant)
            run.fail("%sKategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt %s\n",
                     "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!");
    }
    if (r->tension_category == BOLTCONN_CAT_D && !table)
        run.fail("%sKategorie D: Fehler Festigkeitsklasse %s\n", "Kategorie D: Fehler Festigkeitsklasse !!");
    if (r->tension_category == BOLTCONN_CAT_E) {
        if (!high) run.fail("%sKategorie E: Fehler Festigkeitsklasse %s\n", "Kategorie E: Fehler Festigkeitsklasse !!");
        if (!f.preloaded)
            run.fail("%sKategorie E: Fehler - Schraube nicht vorgespannt %s\n",
                     "Kategorie E: Fehler - Schraube nicht vorgespannt !!");
    }
}

bool is_weathering(const Plate_Record &p)
{
    // A steel plate holds its grade directly. A library plate holds a position that must go
    // through two mappings before the grade can be tested. Any other material class counts as not
    // weathering.
    if (p.mat.mat_class == MAT_CLASS_STEEL) return Grade_Is_Weathering(p.mat.grade);
    if (p.mat.mat_class == MAT_CLASS_LIBRARY)
        return Grade_Is_Weathering(Grade_Map_From_Library(Grade_Position_To_Library(p.mat.grade)));
    return false;
}

// One distance of the spacing table with its minimum and, where checked, its maximum.
struct Distance_Rule {
    double value;
    const char *label;        // "Randabstand: " or "Lochabstand: "
    const char *min_format;   // label, distance, sign, [factor,] times, slot term, minimum
    // Also decides the argument list: with it set, the factor is passed to both the minimum format
    // and the box format. Flag and formats must therefore be changed together.
    bool with_factor;         // the minimum format prints the factor k
    double factor;
    double minimum;
    const char *slot_term;
    // Left at 0 for the pitches, so only the edge distances print the extra slot line part.
    double slot_dL;           // > 0: the line shows ΔL
    bool check_max;
    const char *max_format;   // label, distance, sign, times, maximum
    double maximum;
    const char *box_format;   // nullptr: the e2 box
};

// Collects the results of all distances, so the closing remarks are printed once after the table.
// The two flags have different weight: a minimum violation refuses the connection, an exceeded
// maximum only adds a remark.
struct Spacing_State {
    bool min_violated = false;
    bool max_exceeded = false;
};

// Evaluates one distance and prints its line, whether it passes or not. A value up to 0.001 means
// the distance was not given, so it is skipped without a line or an error.
void check_distance(const Distance_Rule &d, Rules_Run &run, Spacing_State &state)
{
    if (d.value <= 0.001) return;
    // The 0.001 tolerance absorbs rounding at the limit. With d0 = 22 and k = 1.2 the minimum is
    // 26.4, so an entry of 26.4 passes and 26.3 fails.
    const bool violated = d.minimum - 0.001 > d.value;
    const bool exceeded = d.check_max && d.value > d.maximum + 0.001;
    if (violated) {
        state.min_violated = true;
        run.error = true;
        if (run.boxes) {
            if (d.with_factor)
                PrintMessage(d.box_format, "Schraubenabstand ", d.factor, d.minimum);
            else
                PrintMessage(d.box_format, "Schraubenabstand ", d.minimum);
        }
    }
    if (exceeded) state.max_exceeded = true;
    FILE *list = run.list;
    // The box and the flags are dealt with before this return, so a run without a list still
    // reports and counts violations.
    if (!list) return;
    const std::string label = std::string(Rec_Line_Prefix) + d.label;
    if (d.with_factor)
        OList_Printf(list, d.min_format, label.c_str(), d.value, Rec_Compare_Sign_Ge(d.value, d.minimum), d.factor,
                     Rec_Times_Sign, d.slot_term, d.minimum);
    else
        OList_Printf(list, d.min_format, label.c_str(), d.value, Rec_Compare_Sign_Ge(d.value, d.minimum),
                     Rec_Times_Sign, d.slot_term, d.minimum);
    if (d.slot_dL > 0.0) OList_Printf(list, ",  úL = (d╬\\L╬r-d╬\\0╬r)/2 = %.1lf mm"_cp, d.slot_dL);
    if (d.check_max)
        OList_Printf(list, d.max_format, ",  ",  d.value,
                     OList_Compare_Sign(static_cast<float>(d.value), static_cast<float>(d.maximum)), Rec_Times_Sign,
                     d.maximum);
    // None of the formats above carries a newline; the line is built up piece by piece, so this
    // call has to stay last.
    Bolt_Spacing_Line_End(list, violated, exceeded);
}

// Works out the limits for e1, e1_2, p1, e2 and p2, then checks them in that order. It expects a
// run without errors so far and returns 1 only for a violated minimum.
int spacing_rules(Bolted_Connection_Record *r, Rules_Run &run)
{
    const Fastener_Record &f = r->fastener;
    const double t1 = r->plate1.t, t2 = r->plate2.t;
    const double t_min = t1 < t2 ? t1 : t2;
    const double d0 = Bolt_Hole_Diameter(&f);
    const int hole = f.hole_kind;
    const bool slot = hole >= 2 && hole <= 5;
    // Kinds 3 and 5 lengthen the minimum of e1 and p1, kinds 2 and 4 that of e2 and p2. The factor
    // k rises to 1.5 for all four kinds, in both directions.
    const bool slot_along = hole == 3 || hole == 5;
    const bool slot_across = hole == 2 || hole == 4;
    const bool round = hole == 0 || hole == 1;
    // With oversize 40 and dd 20, dL is 10. For d0 = 22 and a slot along e1, the minimum e1 is 1.5
    // * 22 + 10 = 43 and the minimum p1 is 2.2 * 22 + 2 * 10 = 68.4.
    const double dL = slot ? (f.oversize - f.dd) / 2.0 : 0.0;
    const double k = slot ? 1.5 : 1.2;
    // One weathering plate is enough to apply the weathering limits to the whole connection.
    const bool w = is_weathering(r->plate1) || is_weathering(r->plate2);
    const double pitch_cap = w ? 175.0 : 200.0;
    // For t = 10 this gives max(80, 125) = 125 with weathering steel and 4 * 10 + 40 = 80
    // otherwise.
    auto edge_max = [w](double t) { return w ? std::fmax(8.0 * t, 125.0) : 4.0 * t + 40.0; };
    // The rules below keep only c_str() pointers into these two strings, so both must outlive the
    // last check_distance call.
    const std::string one_slot = "+úL"_cp;
    const std::string two_slots = std::string("+2") + Rec_Times_Sign + "úL"_cp;

    const char *e1_min = "%s╬te╬\\1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm"_cp;
    const char *e1_box = "%se1 < %.1lf d0 = %.1lf mm";
    const Distance_Rule e1{r->e1, "Randabstand: ", e1_min, true, k, k * d0 + (slot_along ? dL : 0.0),
                           slot_along ? one_slot.c_str() : "", slot_along ? dL : 0.0, round,
                           w ? "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\1╬r, 125 mm) = %.1lf mm"_cp
                             : "%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\1╬r + 40 mm = %.1lf mm"_cp,
                           edge_max(t1), e1_box};
    // Takes its minimum and slot data from e1, so it must be built after it. Only the maximum
    // differs, as it depends on t2 instead of t1.
    const Distance_Rule e1_2{r->e1_2, "Randabstand: ", e1_min, true, k, e1.minimum, e1.slot_term, e1.slot_dL, round,
                             w ? "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\2╬r, 125 mm) = %.1lf mm"_cp
                               : "%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\2╬r + 40 mm = %.1lf mm"_cp,
                             edge_max(t2), e1_box};
    // The pitch maximum uses the thinner plate and is checked for slots too, unlike the edge
    // maximum. For t_min = 10 it is 140; for t_min = 15 the 210 is cut to 200, or to 175 with
    // weathering steel.
    const Distance_Rule p1{r->p1, "Lochabstand: ", "%s╬tp╬\\1╬r = %.1lf mm %s 2.2%sd╬\\0╬r%s = %.1lf mm"_cp, false,
                           2.2, 2.2 * d0 + (slot_along ? 2.0 * dL : 0.0), slot_along ? two_slots.c_str() : "", 0.0,
                           true,
                           w ? "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"_cp
                             : "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm"_cp,
                           std::fmin(14.0 * t_min, pitch_cap), "%sp1 < 2.2 d0 = %.1lf mm"};
    const Distance_Rule e2{r->e2, "Randabstand: ", "%s╬te╬\\2╬r = %.1lf mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm"_cp, true,
                           k, k * d0 + (slot_across ? dL : 0.0), slot_across ? one_slot.c_str() : "",
                           slot_across ? dL : 0.0, round,
                           w ? "%s╬te╬\\2╬r = %.1lf mm %s max(8%st╬\\min╬r, 125 mm) = %.1lf mm"_cp
                             : "%s╬te╬\\2╬r = %.1lf mm %s 4%st╬\\min╬r + 40 mm = %.1lf mm"_cp,
                           edge_max(t_min), "%se2 < %.1lf d0 = %.1lf mm"};
    const Distance_Rule p2{r->p2, "Lochabstand: ", "%s╬tp╬\\2╬r = %.1lf mm %s 2.4%sd╬\\0╬r%s = %.1lf mm"_cp, false,
                           2.4, 2.4 * d0 + (slot_across ? 2.0 * dL : 0.0), slot_across ? two_slots.c_str() : "", 0.0,
                           true,
                           w ? "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"_cp
                             : "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm"_cp,
                           std::fmin(14.0 * t_min, pitch_cap), "%sp2 < 2.4 d0 = %.1lf mm"};

    if (run.list) OList_Set_Single_Tab(2, 3.0);
    Spacing_State state;
    check_distance(e1, run, state);
    // With equal distances and equal thicknesses the second line would only repeat the first.
    // Different thicknesses need it even for equal distances, because the maximum changes with the
    // plate.
    if (std::fabs(r->e1 - r->e1_2) > 0.1 || std::fabs(t1 - t2) > 0.1) check_distance(e1_2, run, state);
    check_distance(p1, run, state);
    check_distance(e2, run, state);
    check_distance(p2, run, state);

    // Exceeded maxima are only explained here; the return value stays 0 if all minima are kept.
    if (state.max_exceeded && run.list) {
        OList_Printf(run.list, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "_cp,
                     Rec_Line_Prefix);
        OList_Printf(run.list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (state.min_violated) {
        if (run.list)
            OList_Printf(run.list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return run.refuse();
    }
    if (run.list) OList_Add_Space_Before(0.3);
    return 0;
}

} // namespace

// Returns 0 if the calculation may go on and 1 if it is refused. The record is not only read:
// depending on the fastener kind, rows, categories, shear planes, plate 2 and options are
// corrected in place, and the shared checks after the switch see the corrected values.
int BoltChk_Check_Category_Rules(Bolted_Connection_Record *r, FILE *list, int boxes)
{
    // A missing record cannot be checked.
    if (!r) return 1;
    Rules_Run run{list, boxes};
    Fastener_Record &f = r->fastener;
    bool class_rules = false;
    switch (f.kind) {
    case BOLT_KIND_PIN:
        return pin_rules(r, run);
    case BOLT_KIND_ANCHOR:
        at_least_one_row(r);
        plain_categories(r);
        r->shear_planes = 1;
        r->e1_2 = 0.0;
        r->L_j = 0.0;
        r->check_punching = r->check_slip = r->check_net = 0;
        // Plate 2 gets its size from the anchor length and the pitches, replacing any input. With
        // le = 100 and p1 = 80, b becomes 380. This must precede the dimension check of plate 2
        // below.
        r->plate2.b = 3.0 * f.le + r->p1;
        r->plate2.l = 3.0 * f.le + r->p2;
        if (f.threaded_hole) r->options |= BOLTCONN_THREAD_IN_PLANE;
        // Runs after plain_categories, so a preloaded anchor entered with category E is by now in
        // D and receives the purple note.
        preload_notes(r, run);
        countersink_and_tapped_hole(r, run);
        break;
    case BOLT_KIND_RIVET:
        at_least_one_row(r);
        plain_categories(r);
        // Both pitches near zero mean there is a single rivet, which is refused with one shear
        // plane but accepted with two.
        if (r->shear_planes == 1 && r->p1 < 0.001 && r->p2 < 0.001)
            run.fail("%sEinschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden %s\n"_cp,
                     "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!"_cp);
        r->check_net = 0;
        if (f.threaded_hole) r->options |= BOLTCONN_THREAD_IN_PLANE;
        break;
    case BOLT_KIND_BOLT:
        at_least_one_row(r);
        // Tests the option as the caller set it, before a tapped hole switches it on below.
        if (f.fitted && (r->options & BOLTCONN_THREAD_IN_PLANE))
            run.fail("%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n",
                     "Bei Passschrauben liegt der Schaft in der Scherfuge !");
        if (f.threaded_hole) {
            r->shear_planes = 1;
            r->options |= BOLTCONN_THREAD_IN_PLANE;
        }
        preload_notes(r, run);
        countersink_and_tapped_hole(r, run);
        class_rules = true;
        break;
    case BOLT_KIND_INJECTION:
        at_least_one_row(r);
        // Clearing first makes the option depend on the tapped hole alone, whatever the caller had
        // set.
        r->options &= ~BOLTCONN_THREAD_IN_PLANE;
        if (f.threaded_hole) r->options |= BOLTCONN_THREAD_IN_PLANE;
        class_rules = true;
        break;
    // Any other kind is accepted without reaching the shared checks below.
    default:
        return 0;
    }
    if (class_rules) check_class_rules(r, run);
    // Keeps slip_class within 0 to 3 for later use: -1 becomes 0 and 7 becomes 3.
    if (r->slip_class < 0) r->slip_class = 0;
    if (r->slip_class > 3) r->slip_class = 3;

    // The validity checks all run, even after an earlier error, so the list shows everything wrong
    // with fastener and plates at once.
    if (Bolt_Check_Validity(&f, list, boxes)) run.error = true;
    if (Plate_Check_Dimensions(&r->plate1, list, boxes, 65, "Blech 1: ")) run.error = true;
    if (Plate_Check_Dimensions(&r->plate2, list, boxes, 65, "Blech 2: ")) run.error = true;
    run.thickness_rule(r->plate1.t, r->plate2.t);

    // Anchors, and connections with a shear category below 1, need no spacing rules, so their
    // result is settled here.
    if (f.kind == BOLT_KIND_ANCHOR || r->shear_category < 1) return run.error ? run.refuse() : run.accept();
    // Single distances may be left out, but not all five. This comes before the general error exit
    // so that missing distances are reported along with the earlier errors.
    if (r->e1 <= 0.001 && r->e1_2 <= 0.001 && r->p1 <= 0.001 && r->e2 <= 0.001 && r->p2 <= 0.001) {
        run.fail("%sFehler bei den Schraubenabständen %s\n"_cp, "Fehler bei den Schraubenabständen !!"_cp);
        return run.refuse();
    }
    if (run.error) return run.refuse();
    // Skips only the limits; the test above for at least one given distance still applies.
    if (r->spacing_unchecked) return run.accept();
    return spacing_rules(r, run);
}
