// Fastener checks: the validity check that completes a fastener from the size and class tables and
// enforces the rules on sizes, classes, holes, preload and the German annex; the spacing check;
// the tension resistance; the elongation length.
#include "bolt_check.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "boltchk_preload.h"
#include "annex_set.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_msg.h"
#include "num_constants.h"


// True for a non-zero option number in the EN 1993 block. Fetching the block runs the registered
// annex activation first, so even the first check of a run sees the active annex.
static int german_annex(void)
{
    const Nad_EC3_Block *b = Nad_Get_EC3_Block();
    return b && b->option != 0;
}

// An error with one value: a list line ending in the red marks and, with the switch, a box.
static void error_value(FILE *list, int box, const char *list_format, const char *box_format, double value)
{
    // The list format must take a string, a double and a string in this order, the box format only
    // the double. List and box are independent of each other.
    if (list) OList_Printf(list, list_format, Rec_Line_Prefix, value, Rec_Verdict_Red_Marks());
    if (box) PrintMessage(box_format, value);
}

static void box_text(int box, const char *format, const char *value)
{
    if (box) PrintMessage(format, value);
}

// Reports the grade and returns 1 in every case, so that callers can OR it into their result.
static int grade_not_admitted(Fastener_Record *f, FILE *list, int box)
{
    const char *name = Grade_Name(f->mat.own_values, f->mat.grade);
    if (list) OList_Printf(list, "%sNA-DE: Stahlgüte %s nicht zugelassen %s\n"_cp, Rec_Line_Prefix, name, Rec_Verdict_Red_Marks());
    box_text(box, "NA-DE: Stahlgüte %s nicht zugelassen\n"_cp, name);
    return 1;
}

// Completes a pin in place and returns 1 when a rule is broken. Material choice 2 keeps the
// record's own material and checks it; the other choices overwrite fy and fu with fixed strengths.
// Corrections to the hole and the flags are made without a message and don't count as errors.
static int pin_rules(Fastener_Record *f, FILE *list, int box)
{
    int result = 0;
    bool note = false;
    // A record may have been another fastener kind before. These settings would otherwise live on,
    // for instance in the edge distance factor, which depends on hole_kind.
    f->hole_kind = 0;
    f->fitted = 0;
    f->countersunk = 0;
    if (f->material_choice == 2) {
        if (Mat_Check_Plausibility(&f->mat, f->pin_d, list, box, "")) result = 1;
        // The German annex admits only the S235 and S355 groups here. Strengths entered by the
        // user belong to no grade and skip this test.
        if (german_annex() && !f->mat.own_values && !Grade_Is_S235_Group(f->mat.grade) &&
            !Grade_Is_S355_Group(f->mat.grade))
            result |= grade_not_admitted(f, list, box);
    } else {
        // The fixed strengths below follow the German annex whichever annex is active, so under
        // another one the list says so. The note flag adds the space after the line once all
        // messages are out.
        if (!german_annex() && list) {
            OList_Printf(list, "%sBolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"_cp, Rec_Line_Prefix);
            note = true;
        }
        if (f->material_choice == 1) {
            f->mat.fy = 350;
            f->mat.fu = 450;
        } else {
            f->mat.fy = 340;
            f->mat.fu = 420;
        }
    }
    // The limit of 0.001 mm stands for zero, so an empty or negative diameter is an error.
    if (f->pin_d < 0.001) {
        error_value(list, box, "%sBolzendurchmesser = %.1lf mm %s\n", "Bolzendurchmesser = %.1lf mm", f->pin_d);
        result = 1;
    }
    // The hole can't be smaller than the pin: a 30 mm pin with d0 = 0 gets d0 = 30, while a larger
    // hole is kept.
    if (f->d0 < f->pin_d) f->d0 = f->pin_d;
    if (note) OList_Add_Space_Before(0.3);
    return result;
}

// Applies the pin rules whatever the record's kind, and unlike Bolt_Check_Validity leaves the
// preload flags as they are. A null record returns 0, the same as no error.
int Bolt_Check_Pin_Material(Fastener_Record *f, FILE *list, int box)
{
    if (!f) return 0;
    return pin_rules(f, list, box);
}

// Follows the path of pin_rules, but the governing size is the hole diameter d0, which the tension
// resistance of a rivet also uses. With material choice 2 the German annex admits only the S235
// group.
static int rivet_rules(Fastener_Record *f, FILE *list, int box)
{
    int result = 0;
    bool note = false;
    f->threaded_hole = 0;
    f->large_wrench = 0;
    f->hole_kind = 0;
    f->fitted = 0;
    f->countersunk = 0;
    if (f->material_choice == 2) {
        if (Mat_Check_Plausibility(&f->mat, f->d0, list, box, "")) result = 1;
        // Placed after the plausibility check so that this strength is the one that remains. It is
        // not applied to values the user entered.
        if (!f->mat.own_values && Grade_Is_S235_Group(f->mat.equivalent)) f->mat.fu = 400;
        if (german_annex() && !f->mat.own_values && !Grade_Is_S235_Group(f->mat.grade))
            result |= grade_not_admitted(f, list, box);
    } else {
        if (!german_annex() && list) {
            OList_Printf(list, "%sNietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"_cp, Rec_Line_Prefix);
            note = true;
        }
        // Choice 1 has its own pair of strengths; every remaining value except 2 takes the lower
        // pair.
        if (f->material_choice == 1) {
            f->mat.fy = 330;
            f->mat.fu = 370;
        } else {
            f->mat.fy = 205;
            f->mat.fu = 225;
        }
    }
    if (f->d0 < 0.001) {
        error_value(list, box, "%sNietlochdurchmesser = %.1lf mm %s\n", "Nietlochdurchmesser = %.1lf mm", f->d0);
        result = 1;
    }
    if (note) OList_Add_Space_Before(0.3);
    return result;
}

// Only writes the message; the caller has to set its own error result. The german flag selects the
// wording that names the annex.
static void class_error(Fastener_Record *f, FILE *list, int box, bool german)
{
    const char *label = Bolt_Class_Label(f->bolt_class);
    if (german) {
        if (list)
            OList_Printf(list, "%sNA-DE: Schraubenklasse %s nicht zugelassen %s\n", Rec_Line_Prefix, label,
                         Rec_Verdict_Red_Marks());
        box_text(box, "NA-DE: Schraubenklasse %s nicht zugelassen", label);
    } else {
        if (list)
            OList_Printf(list, "%sSchraubenklasse %s nicht zugelassen %s\n", Rec_Line_Prefix, label, Rec_Verdict_Red_Marks());
        box_text(box, "Schraubenklasse %s nicht zugelassen", label);
    }
}

// Strengths from the class table (step shared by bolts, injection bolts and anchor bolts of a
// strength class). Returns 1 on an error.
static int class_strengths(Fastener_Record *f, FILE *list, int box)
{
    int result = 0;
    if (f->own_strengths) {
        // A tensile strength up to 0.1 below the yield strength counts as rounding and pulls fyb
        // down: 500 against 500.05 makes both 500. With 499.8 against 500 it is an error and both
        // values stay.
        if (f->fub <= f->fyb - 0.1) {
            if (list) OList_Printf(list, "%sStreckgrenze > Zugfestigkeit %s\n", Rec_Line_Prefix, Rec_Verdict_Red_Marks());
            if (box) PrintMessage("Streckgrenze > Zugfestigkeit");
            result = 1;
        } else if (f->fub < f->fyb) {
            f->fyb = f->fub;
        }
        return result;
    }
    int cls = f->bolt_class;
    if (f->kind == BOLT_KIND_BOLT) {
        // These classes are refused only for ordinary bolts and only under the German annex;
        // injection and anchor bolts have their own class limits below.
        if (german_annex() && (cls == 1 || cls == 3 || cls == 4)) {
            class_error(f, list, box, true);
            result = 1;
        }
        // Clearing the flag here takes effect in the preload step: a class 9 bolt is then
        // preloaded and not turned away as countersunk.
        if (cls >= 7) f->countersunk = 0;
    } else if (f->kind == BOLT_KIND_INJECTION) {
        if (cls != 5 && cls != 6) {
            class_error(f, list, box, false);
            result = 1;
        }
    } else if (f->kind == BOLT_KIND_ANCHOR) {
        if (cls > 5) {
            class_error(f, list, box, false);
            result = 1;
        }
    }
    // Runs after a class error too, so the record still gets the strengths of the chosen class and
    // the later steps have values to work with.
    f->fyb = Bolt_Class_Fyb(cls, f->fyb);
    f->fub = Bolt_Class_Fub(cls, f->fub);
    if (cls >= 0 && cls <= 6) f->A = Bolt_Class_Elongation(cls, f->d, 0, f->A);
    return result;
}

// Completes the record in steps that build on each other: the hole and fit flags select the table
// dimensions, the strengths decide the preload, and the matching size is needed for the embedment
// depth. An error sets the result to 1 but doesn't stop the run, so one call reports all problems
// and still fills the record.
static int bolt_rules(Fastener_Record *f, FILE *list, int box)
{
    int result = 0;
    // 1. Kind-specific settings.
    if (f->kind == BOLT_KIND_INJECTION) {
        // An injection bolt is given the large wrench size, without which the preload step would
        // refuse it.
        f->large_wrench = 1;
        f->threaded_hole = 0;
        f->fitted = 0;
        f->countersunk = 0;
        // Hole kinds 2 to 5 fall back to 1 for injection bolts; 0 and 1 stay.
        if (f->hole_kind >= 2 && f->hole_kind <= 5) f->hole_kind = 1;
    } else if (f->kind == BOLT_KIND_ANCHOR) {
        f->large_wrench = 0;
        f->fitted = 0;
        f->countersunk = 0;
        f->threaded_hole = 1;
        f->hole_kind = 0;
    } else {
        // The fitted diameter comes from the size table, so a bolt with its own dimensions can't
        // be a fitted one.
        if (f->own_dimensions) f->fitted = 0;
        // The settings exclude each other in this order: a fitted bolt drops the threaded hole and
        // the hole kind, then a countersunk head or threaded hole drops the hole kind. Only a bolt
        // with none of these keeps one.
        if (f->fitted) {
            f->threaded_hole = 0;
            f->hole_kind = 0;
        } else if (f->countersunk || f->threaded_hole) {
            f->hole_kind = 0;
        } else if (!f->slip_resistant) {
            // Kinds 4 and 5 are kept only for slip-resistant connections; otherwise 4 becomes 2
            // and 5 becomes 3.
            if (f->hole_kind == 4) f->hole_kind = 2;
            if (f->hole_kind == 5) f->hole_kind = 3;
        }
        f->clearance_2mm = 0;
    }
    bool table = !f->own_dimensions;
    // 2. Sizes of injection and anchor bolts.
    if ((f->kind == BOLT_KIND_INJECTION || f->kind == BOLT_KIND_ANCHOR) && table && f->size < 4) {
        // Injection and anchor bolts start at size index 4. The dimensions of a refused size are
        // still filled in below.
        const char *label = Bolt_Size_Label(f->size);
        if (list)
            OList_Printf(list, "%sSchraubengröße %s nicht zugelassen %s\n"_cp, Rec_Line_Prefix, label, Rec_Verdict_Red_Marks());
        box_text(box, "Schraubengröße %s nicht zugelassen\n"_cp, label);
        result = 1;
    }
    // 3. Table dimensions.
    if (table && f->size >= 0 && f->size < BOLT_SIZE_COUNT) {
        // The large wrench dimensions apply from size index 4; smaller sizes use the normal ones
        // even when the flag is set.
        int hv = f->large_wrench && f->size >= 4;
        // The diameter has to be set before the shank area, which is computed from it and so
        // includes the allowance of a fitted bolt.
        f->d = Bolt_Size_Diameter(f->size, f->d, f->fitted);
        f->dd = Bolt_Size_Clearance(f->size, f->dd, f->fitted, f->clearance_2mm, f->hole_kind == 1);
        f->A_shank = kPi * f->d * f->d / 4.0;
        f->A_s = Bolt_Size_Stress_Area(f->size, f->A_s);
        f->d_s = Bolt_Size_Wrench(f->size, f->d_s, hv);
        f->d_e = Bolt_Size_Corner(f->size, f->d_e, hv);
        f->t_p = Bolt_Size_Washer_Thickness(f->size, f->t_p, hv);
        f->d_p = Bolt_Size_Washer_Diameter(f->size, f->d_p, hv);
        f->t_k = Bolt_Size_Head_Height(f->size, f->t_k, hv);
        f->t_m = Bolt_Size_Nut_Height(f->size, f->t_m, hv);
    }
    // 4. Washers, countersunk heads, slot values.
    if (table) {
        // Starts from one washer and raises it to two where needed. With own dimensions the
        // caller's number stays, and Bolt_Elongation_Length adds the second thickness only for
        // exactly 2.
        f->washers = 1;
        if (f->kind == BOLT_KIND_ANCHOR) {
            f->washers = 2;
            // An anchor bolt takes the nut height as its head height, because its elongation
            // length counts half of t_k.
            f->t_k = f->t_m;
        }
        if (f->hole_kind > 0) f->washers = 2;
        if (f->countersunk) {
            // The countersunk heights replace the table heights only when they are given.
            // Bolt_Elongation_Length tests the same two fields to decide whether head and nut add
            // to the length.
            if (f->tks > 0.001) f->t_k = f->tks;
            if (f->tms > 0.001) f->t_m = f->tms;
        }
    }
    // An enlarged or slotted hole has at least the normal clearance.
    if (f->hole_kind > 0 && f->oversize < f->dd) f->oversize = f->dd;
    // A head diameter no larger than the hole can't be meant, so it is replaced by the mean of d_s
    // and d_e: 30 and 33 give 31.5.
    if (f->countersunk && f->dms < f->d + f->dd) f->dms = (f->d_s + f->d_e) / 2.0;
    // 5./6. Strengths.
    if (f->kind == BOLT_KIND_ANCHOR && f->material_choice == 2) {
        if (Mat_Check_Plausibility(&f->mat, Bolt_Hole_Diameter(f), list, box, "")) result = 1;
        // Copied into the bolt strengths because the limits below and the tension resistance read
        // fyb and fub, not the material.
        f->fyb = f->mat.fy;
        f->fub = f->mat.fu;
        f->A = Mat_Elongation(f->mat.own_values, f->mat.grade, 0);
    } else if (f->kind == BOLT_KIND_ANCHOR && (f->material_choice == 0 || f->material_choice == 1)) {
        // Choices 0 and 1 share these strengths and differ only in the elongation. Choice 3 goes
        // on to the strength classes.
        f->fyb = 500;
        f->fub = 525;
        f->A = f->material_choice == 0 ? 25 : 50;
    } else {
        result |= class_strengths(f, list, box);
    }
    // 7. Anchor bolt yield strength.
    if (f->kind == BOLT_KIND_ANCHOR) {
        // The limits are 235 and 640 N/mm2 with a small tolerance. Below 235 is an error. At 700
        // the list gets a purple line but the result stays as it was; at 950 a red line and the
        // box follow and the result is 1.
        if (f->fyb < 234.999) {
            if (list)
                OList_Printf(list, "%sFestigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen %s\n", Rec_Line_Prefix,
                             Rec_Verdict_Purple_Marks());
            if (box) PrintMessage("Festigkeit der Ankerschrauben nicht zugelassen");
            result = 1;
        } else if (f->fyb > 640.001) {
            if (list)
                OList_Printf(list, "%sFestigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen %s\n", Rec_Line_Prefix,
                             Rec_Verdict_Purple_Marks());
            if (f->fyb > 900.001) {
                if (list)
                    OList_Printf(list, "%sFestigkeit der Ankerschrauben nicht zugelassen %s\n", Rec_Line_Prefix,
                                 Rec_Verdict_Red_Marks());
                if (box) PrintMessage("Festigkeit der Ankerschrauben nicht zugelassen");
                result = 1;
            }
        }
    }
    // 8. Sizes of stainless bolts.
    bool class_bolt = !f->own_strengths && !(f->kind == BOLT_KIND_ANCHOR && f->material_choice != 3);
    if (class_bolt && f->bolt_class >= 7 && f->bolt_class <= 9) {
        // Largest diameters for classes 7, 8 and 9, each with 0.1 mm of tolerance: class 8 accepts
        // 24 mm and refuses 27 mm. Indexed by class minus 7, so the range test above must stay in
        // step with it.
        static const double limit[3] = {39.1, 24.1, 20.1};
        if (f->d > limit[f->bolt_class - 7]) {
            char size[32];
            if (f->own_dimensions)
                std::snprintf(size, sizeof size, "d = %.1lf mm", f->d);
            else
                std::snprintf(size, sizeof size, "M%.0lf", f->d);
            char text[96];
            std::snprintf(text, sizeof text, "Edelstahl FK %s: Schraubengröße %s nicht zugelassen"_cp,
                          Bolt_Class_Label(f->bolt_class), size);
            if (list) OList_Printf(list, "%s%s %s\n", Rec_Line_Prefix, text, Rec_Verdict_Red_Marks());
            if (box) PrintMessage("%s", text);
            result = 1;
        }
    }
    // 9. Preload.
    bool preloadable = false;
    if (f->large_wrench) {
        if (f->own_strengths)
            preloadable = f->fub > 700.1;
        else
            preloadable = f->bolt_class == 5 || f->bolt_class == 6 || f->bolt_class == 9;
        if (f->kind == BOLT_KIND_ANCHOR && f->material_choice != 3) preloadable = false;
    }
    if (!preloadable) {
        // Both flags are cleared together, since Bolt_Tension_Resistance limits the result by the
        // preload when both are set.
        f->preloaded = 0;
        f->slip_resistant = 0;
    } else if (f->countersunk) {
        // This is a remark, not an error: the bolt stays valid, but the large wrench and both
        // preload flags are taken back.
        if (list) OList_Printf(list, "%sSenkschraube: Vorspannung der Schraube nicht möglich\n"_cp, Rec_Line_Prefix);
        if (box) PrintMessage("%s", "Senkschraube: Vorspannung der Schraube nicht möglich"_cp);
        f->large_wrench = 0;
        f->preloaded = 0;
        f->slip_resistant = 0;
    } else {
        // Set whatever the caller had chosen: a bolt that can be preloaded counts as preloaded.
        // Only slip_resistant remains the caller's choice.
        f->preloaded = 1;
        if (f->threaded_hole && list)
            OList_Printf(list,
                         "%sSchraube mit planmäßiger Vorspannung im Bohrloch mit Gewinde: spezieller Nachweis erforderlich %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
        // A preloaded bolt gets two washers, except an ordinary bolt in a threaded hole and bolts
        // with their own dimensions.
        if (table && !(f->kind == BOLT_KIND_BOLT && f->threaded_hole)) f->washers = 2;
    }
    // 10. Matching class and size.
    if (!f->own_strengths) {
        f->matching_class = f->bolt_class;
    } else {
        static const int normal[5] = {0, 2, 4, 5, 6};
        static const int stainless[3] = {7, 8, 9};
        // The incoming class decides only between the normal and the stainless family; within it
        // the class nearest in tensile strength is taken. On a tie the earlier candidate stays.
        // The entered strengths are not changed.
        const int *candidates = f->bolt_class < 7 ? normal : stainless;
        int n = f->bolt_class < 7 ? 5 : 3;
        int best = candidates[0];
        for (int i = 1; i < n; ++i)
            if (std::fabs(Bolt_Class_Fub(candidates[i], 0) - f->fub) < std::fabs(Bolt_Class_Fub(best, 0) - f->fub))
                best = candidates[i];
        f->bolt_class = best;
        f->matching_class = best;
    }
    if (table) {
        f->matching_size = f->size;
    } else {
        // Finds the table size whose diameter is nearest to the entered one, the smaller index on
        // a tie. Only the indices change; f->d keeps the entered value.
        int best = 0;
        for (int i = 1; i < BOLT_SIZE_COUNT; ++i)
            if (std::fabs(Bolt_Size_Diameter(i, 0, 0) - f->d) < std::fabs(Bolt_Size_Diameter(best, 0, 0) - f->d))
                best = i;
        f->size = best;
        f->matching_size = best;
    }
    // 11. Embedment depth of anchor bolts.
    if (f->kind == BOLT_KIND_ANCHOR) {
        // Needs the size set in step 10, because with own dimensions the incoming index may not
        // fit the diameter. The smallest size needs 30 mm, the others 40 mm; a smaller depth is
        // raised without a message.
        double min = f->size == 0 ? 30.0 : 40.0;
        if (f->le < min) f->le = min;
    }
    return result;
}

// Selects the rules by fastener kind. The record is changed even when it is valid, so the check
// has to run before spacings, resistance or elongation length are computed from it. Null and
// unknown kinds return 0 without any change.
int Bolt_Check_Validity(Fastener_Record *f, FILE *list, int box)
{
    if (!f) return 0;
    switch (f->kind) {
    case BOLT_KIND_PIN:
        // Pins and rivets have no preload. The flags are cleared here because the rules they share
        // with other callers don't touch them.
        f->preloaded = 0;
        f->slip_resistant = 0;
        return pin_rules(f, list, box);
    case BOLT_KIND_RIVET:
        f->preloaded = 0;
        f->slip_resistant = 0;
        return rivet_rules(f, list, box);
    case BOLT_KIND_BOLT:
    case BOLT_KIND_INJECTION:
    case BOLT_KIND_ANCHOR:
        return bolt_rules(f, list, box);
    default:
        return 0;
    }
}

double Mat_Elongation(int own_values, int grade, int sw) { return 150.0; }

// Spacing --------------------------------------------------------------------------------------

void Bolt_Spacing_Line_End(FILE *list, int violated, int exceeded)
{
    // A distance can be too small and too large at once when the plate is thin; the red marks then
    // win. Without a finding the line is just ended.
    if (!list) return;
    if (violated)
        OList_Printf(list, "  %s\n", Rec_Verdict_Red_Marks());
    else if (exceeded)
        OList_Printf(list, "  %s\n", Rec_Verdict_Purple_Marks());
    else
        OList_Printf(list, "\n");
}

int Bolt_Check_Spacing(const Fastener_Record *f, double t, double e, double p, int first_direction, int weathering,
                       const char *label, FILE *list, int box, int print_all, int check_maxima)
{
    if (!f) return 0;
    // Bit 1 stands for a distance below the minimum, bit 2 for one above the maximum, collected
    // over e and p. With t = 3, d0 = 50 and e = 55, the limits 60 and 52 are both broken and the
    // result is 3.
    int result = 0;
    double d0 = Bolt_Hole_Diameter(f);
    const char *index = first_direction ? "1" : "2";
    if (list) OList_Set_Single_Tab(2, 3.0);

    // A distance of about 0 means there is none to check, so e and p can be checked separately or
    // in one call.
    if (std::fabs(e) > 0.01) {
        // Hole kinds 2 to 5 need 1.5 times the hole diameter, the others 1.2: for d0 = 22 that is
        // 33 or 26.4 mm.
        double factor = (f->hole_kind >= 2 && f->hole_kind <= 5) ? 1.5 : 1.2;
        double e_min = factor * d0;
        bool violated = e < e_min - 0.001;
        bool exceeded = false;
        double e_max = 0;
        if (check_maxima && f->hole_kind <= 1) {
            // For t = 10 the limit is 80 mm, or 125 mm with weathering, so an edge distance of 100
            // is too large only in the first case.
            e_max = weathering ? std::fmax(8 * t, 125.0) : 4 * t + 40;
            exceeded = e > e_max + 0.001;
        }
        if (violated) result |= 1;
        if (exceeded) result |= 2;
        // The box appears only for a distance that is too small; one that is too large shows in
        // the return value and, with print_all, in the list.
        if (box && violated) PrintMessage("%se%s < %.1lf*d0 = %.1lf mm", "Schraubenabstand ", index, factor, e_min);
        if (list && (violated || print_all)) {
            // A null label prints the default text and an empty one only the line prefix. In the
            // empty case the symbol also loses its direction index.
            bool bare = label && !label[0];
            if (!label)
                OList_Printf(list, "%sRandabstand: \xCEt", Rec_Line_Prefix);
            else if (label[0])
                OList_Printf(list, "%s%s \xCEt", Rec_Line_Prefix, label);
            else
                OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "e╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp, bare ? "" : index, e,
                         Rec_Compare_Sign_Ge(e, e_min), factor, Rec_Times_Sign, e_min);
            if (check_maxima && f->hole_kind <= 1 && print_all) {
                OList_Printf(list, ",  ");
                if (weathering)
                    OList_Printf(list, "╬te╬\\%s╬r = %.1lf mm %s max(8%st, 125 mm) = %.1lf mm"_cp, index, e,
                                 OList_Compare_Sign(static_cast<float>(e), static_cast<float>(e_max)), Rec_Times_Sign, e_max);
                else
                    OList_Printf(list, "╬te╬\\%s╬r = %.1lf mm %s 4%st + 40 mm = %.1lf mm"_cp, index, e,
                                 OList_Compare_Sign(static_cast<float>(e), static_cast<float>(e_max)), Rec_Times_Sign, e_max);
            }
            Bolt_Spacing_Line_End(list, violated, exceeded);
        }
    }
    if (std::fabs(p) > 0.01) {
        // The minimum depends on the direction, not on the hole kind as it does for the edge: d0 =
        // 22 gives 48.4 mm in the first direction and 52.8 mm in the other.
        double factor = first_direction ? 2.2 : 2.4;
        double p_min = factor * d0;
        bool violated = p < p_min - 0.001;
        bool exceeded = false;
        double p_max = 0;
        if (check_maxima) {
            // Thin plates are governed by 14 t, so t = 10 gives 140 mm in both cases; at t = 20
            // the caps of 175 and 200 mm apply. Unlike the edge maximum, this one holds for every
            // hole kind.
            p_max = weathering ? std::fmin(14 * t, 175.0) : std::fmin(14 * t, 200.0);
            exceeded = p > p_max + 0.001;
        }
        if (violated) result |= 1;
        if (exceeded) result |= 2;
        if (box && violated) PrintMessage("%sp%s < %.1lf*d0 = %.1lf mm", "Schraubenabstand ", index, factor, p_min);
        if (list && (violated || print_all)) {
            bool bare = label && !label[0];
            if (!label)
                OList_Printf(list, "%sLochabstand: \xCEt", Rec_Line_Prefix);
            else if (label[0])
                OList_Printf(list, "%s%s \xCEt", Rec_Line_Prefix, label);
            else
                OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "p╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp, bare ? "" : index, p,
                         Rec_Compare_Sign_Ge(p, p_min), factor, Rec_Times_Sign, p_min);
            if (check_maxima && print_all) {
                OList_Printf(list, ",  ");
                OList_Printf(list,
                             weathering ? "╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 175 mm) = %.1lf mm"_cp
                                        : "╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 200 mm) = %.1lf mm"_cp,
                             index, p, OList_Compare_Sign(static_cast<float>(p), static_cast<float>(p_max)), Rec_Times_Sign,
                             p_max);
            }
            Bolt_Spacing_Line_End(list, violated, exceeded);
        }
    }
    return result;
}

// Tension resistance ------------------------------------------------------------------------------

double Bolt_Tension_Resistance(const Fastener_Record *f, int fracture, double gamma_M2, double gamma_M7, FILE *list,
                               int detail)
{
    // Guards the divisions by gamma_M2. Forces are computed and returned in N; only the printed
    // values are in kN.
    if (!f || gamma_M2 < 0.001) return 0.0;
    bool rivet = f->kind == BOLT_KIND_RIVET;
    double F, k = 0, A0 = 0;
    if (rivet) {
        // A rivet is taken as filling its hole, so the area comes from d0. The countersunk factor
        // 0.42 is 0.7 * 0.6, which is how the list prints it.
        A0 = kPi * f->d0 * f->d0 / 4.0;
        k = f->countersunk ? 0.42 : 0.6;
        F = k * f->mat.fu * A0 / gamma_M2;
    } else {
        // The fracture case uses the full strength and ignores a countersunk head. Otherwise fub =
        // 800, A_s = 245 and gamma_M2 = 1.25 give 0.9 * 800 * 245 / 1.25 = 141120 N.
        k = fracture ? 1.0 : (f->countersunk ? 0.63 : 0.9);
        F = k * f->fub * f->A_s / gamma_M2;
    }
    if (f->preloaded && f->slip_resistant && gamma_M7 > 0.01) {
        bool given = f->Fp_C > 0.01;
        // A preload given in the record takes precedence over the computed one. The computing call
        // gets no list, so nothing is printed before it is known whether the preload governs.
        double Fp = given ? f->Fp_C / gamma_M7 : BoltChk_Preload(f->fub, f->A_s, gamma_M7, nullptr, 0);
        // The preload only lowers the resistance: 110000 N with gamma_M7 = 1.1 gives 100000 N and
        // replaces 141120 N, while 172000 N gives 156364 N and doesn't. The early return keeps the
        // other formula out of the list.
        if (Fp > 0.001 && Fp < F - 0.001) {
            if (list) {
                OList_Printf(list, "F╬\\t,Rd╬r = "_cp);
                if (given) {
                    OList_Printf(list, "F╬\\p,C%s╬r"_cp, gamma_M7 > 0.1 ? "d" : "");
                    if (gamma_M7 > 0.1) OList_Printf(list, " = F╬\\p,C╬r / └╬\\M7╬r"_cp);
                    OList_Printf(list, " = %.1lf kN", Fp * 0.001);
                    if (gamma_M7 > 0.1) OList_Printf(list, ",  F╬\\p,C╬r = %.1lf kN"_cp, f->Fp_C * 0.001);
                } else {
                    // the inputs stand beside the formula at every level it is printed
                    BoltChk_Preload(f->fub, f->A_s, gamma_M7, list, 2);
                }
                if (gamma_M7 > 0.1) OList_Printf(list, ",  └╬\\M7╬r = %.2lf"_cp, gamma_M7);
            }
            return Fp;
        }
    }
    if (list) {
        // A partial factor of 1 turns the result into the characteristic resistance, so the symbol
        // changes and gamma_M2 is left out of the text.
        bool characteristic = std::fabs(gamma_M2 - 1.0) < 0.001;
        OList_Printf(list, characteristic ? "F╬\\t,Rk╬r = "_cp : "F╬\\t,Rd╬r = "_cp);
        const char *x = Rec_Times_Sign;
        // Detail 0 prints the value alone, 1 adds the formula with its inputs, and higher levels
        // also name the fracture case or countersunk head.
        if (detail <= 0) {
            OList_Printf(list, "%.2lf kN", F * 0.001);
        } else if (rivet) {
            if (f->countersunk) OList_Printf(list, "0.7%s", x);
            if (characteristic)
                OList_Printf(list, "0.6%sf╬\\ur╬r%sA╬\\0╬r = %.2lf kN"_cp, x, x, F * 0.001);
            else
                OList_Printf(list, "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN"_cp, x, x, F * 0.001);
            if (detail != 1 && f->countersunk) OList_Printf(list, " (Senkniet)");
            OList_Printf(list, "\n%s  mit  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²"_cp, Rec_Line_Prefix, f->mat.fu,
                         A0);
        } else if (fracture) {
            if (characteristic)
                OList_Printf(list, "f╬\\ub╬r%sA╬\\s╬r = %.2lf kN"_cp, x, F * 0.001);
            else
                OList_Printf(list, "(f╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN"_cp, x, F * 0.001);
            if (detail != 1) OList_Printf(list, " (Bruchversagen)");
            OList_Printf(list, "\n%s  mit  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, Rec_Line_Prefix, f->fub,
                         f->A_s);
        } else {
            if (characteristic)
                OList_Printf(list, "k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.2lf kN"_cp, x, x, F * 0.001);
            else
                OList_Printf(list, "(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN"_cp, x, x, F * 0.001);
            if (detail != 1 && f->countersunk) OList_Printf(list, " (Senkschraube)");
            OList_Printf(list, "\n%s  mit  k╬\\2╬r = %.2lf,  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp,
                         Rec_Line_Prefix, k, f->fub, f->A_s);
        }
        // every input of the formula on the line below it, the partial factor too; the caller
        // ends the line
        if (detail > 0 && !characteristic) OList_Printf(list, ",  └╬\\M2╬r = %.2lf"_cp, gamma_M2);
    }
    return F;
}

// Elongation length ---------------------------------------------------------------------------------

double Bolt_Elongation_Length(const Fastener_Record *f, double t_ges, FILE *list, int detail)
{
    if (!f) return 0.0;
    double t_p = f->size >= 0 && f->size < BOLT_SIZE_COUNT
                     ? Bolt_Size_Washer_Thickness(f->size, f->t_p, f->large_wrench)
                     : f->t_p;
    bool both = f->washers == 2;
    double L;
    char formula[160];
    const char *heading;
    if (f->kind == BOLT_KIND_ANCHOR) {
        // The free length of an anchor counts 8 d into the concrete: d = 20, t_ges = 40, t_p = 3
        // and t_k = 16 give 160 + 40 + 3 + 8 = 211 mm.
        L = 8 * f->d + t_ges + t_p + f->t_k / 2.0;
        heading = "%sDehnlänge einer Ankerschraube "_cp;
        std::snprintf(formula, sizeof formula, "L╬\\b╬r = 8%sd + t╬\\ges╬r + t╬\\p╬r + t╬\\k╬r/2 = %.1lf mm"_cp,
                      Rec_Times_Sign, L);
    } else if (f->countersunk) {
        // Length and formula text grow side by side, so each term added to L needs its counterpart
        // in the text.
        L = t_ges;
        std::string text = "L╬\\b╬r = t╬\\ges╬r"_cp;
        // Without a countersunk height half the head counts, plus a washer if there are two. The
        // nut side works likewise below: t_ges = 30, t_p = 3, t_k = 10, t_m = 16 and two washers
        // give 30 + 5 + 3 + 3 + 8 = 49 mm.
        if (f->tks < 0.001) {
            L += f->t_k / 2.0;
            text += " + t╬\\k╬r/2"_cp;
            if (both) {
                L += t_p;
                text += " + t╬\\p╬r"_cp;
            }
        }
        if (f->tms < 0.001) {
            L += t_p + f->t_m / 2.0;
            text += " + t╬\\p╬r + t╬\\m╬r/2"_cp;
        }
        heading = "%sDehnlänge einer Senkschraube "_cp;
        std::snprintf(formula, sizeof formula, "%s = %.1lf mm", text.c_str(), L);
    } else {
        // Half the head and half the nut take part in the elongation: t_ges = 30, two washers of
        // 3, t_k = 13 and t_m = 16 give 50.5 mm, with one washer 47.5 mm.
        L = t_ges + (both ? 2 : 1) * t_p + (f->t_k + f->t_m) / 2.0;
        heading = "%sDehnlänge einer Schraube "_cp;
        char two[16];
        std::snprintf(two, sizeof two, "2%s", Rec_Times_Sign);
        std::snprintf(formula, sizeof formula, "L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm"_cp,
                      both ? two : "", L);
    }
    // At detail 1 the line stays open for the caller to continue; higher levels add the heading
    // and end it. The length is returned even when nothing is printed.
    if (list && detail > 0) {
        if (detail > 1) OList_Printf(list, heading, Rec_Line_Prefix);
        OList_Printf(list, "%s", formula);
        OList_Printf(list, ",  t╬\\ges╬r = %.1lf mm"_cp, t_ges);
        if (detail > 1) OList_Printf(list, "\n");
    }
    return L;
}
