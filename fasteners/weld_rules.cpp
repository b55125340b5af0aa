// Detailing rules of welds: effective and minimum effective length, minimum plate thickness,
// minimum and maximum throat of fillet welds (with the German annex's rules), the throat limit of
// partially penetrated butt welds and the hole geometry of slot and plug welds.
#include "weld_check.h"

#include "vexowin_msg.h"
#include "weld_check_util.h"
#include "weld_data.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

using namespace weldchk;

namespace {

// A null prefix or label becomes an empty string here, because passing null to a %s conversion is
// undefined behaviour.
const char *text_or_empty(const char *s) { return s ? s : ""; }

// Minimum plate thickness of one plate; returns 1 when the plate is too thin.
int plate_thickness_rule(double t, const char *index, double t_lim, int hollow, FILE *list, int box,
                         const char *prefix, int print_all) {
    // A thickness up to 0.01 mm counts as not given: the plate passes and gets no line, even with
    // print_all.
    if (t <= 0.01) return 0;
    // The slack of 0.001 mm keeps rounding from failing a plate that sits on the limit. With t_lim
    // = 4.0 a plate of 3.9995 mm passes and one of 3.99 mm fails.
    const bool fails = t < t_lim - 0.001;
    const char *hollow_text = hollow ? "Hohlprofil: " : "";
    if (list && (fails || print_all)) {
        OList_Printf(list, "%s%s%sBlechdicke t╬\\%s╬r = %.1lf mm %s %.1lf mm  %s\n"_cp, Rec_Line_Prefix, prefix, hollow_text,
                     index, t, OList_Compare_Sign(t, t_lim), t_lim, fails ? Rec_Verdict_Not_Ok() : Rec_Verdict_Ok_Purple());
    }
    if (!fails) return 0;
    // The message box is reached on a failure alone, whereas the list line above also appears for
    // a passing plate when print_all is set.
    if (show_box(box)) PrintMessage("%sBlechdicke t%s = %.1lf mm < %.1lf mm", hollow_text, index, t, t_lim);
    return 1;
}

// Minimum and maximum throat of a fillet weld; marks the list and raises the hint, never fails.
void fillet_throat_rules(const Weld_Record *w, double t1, double t2, double t_lim, int hollow, FILE *list, int box,
                         const char *prefix, int print_all) {
    const double a = w->a;
    const double t_min = std::min(t1, t2);
    const double t_max = std::max(t1, t2);
    // The plate below the thickness limit is passed over for the maximum throat.
    const double t_A = t_min >= t_lim - 0.001 ? t_min : (t1 > t_lim - 0.001 ? t1 : t2);
    // Cleared when the 30 mm rule below has reported a broken minimum, so that the general minimum
    // at the end does not report the same throat a second time.
    bool general_rule = true;
    if (national_option()) {
        // The bounds 29.999 and 4.999 put values that equal 30 or 5 up to rounding on the passing
        // side of the "at least" comparison. A throat of 4 mm at a 30 mm plate breaks this rule.
        if (t_max > 29.999) {
            const bool fails = a < 4.999;
            if (list && (fails || print_all))
                OList_Printf(
                    list,
                    "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm  %s\n"_cp,
                    Rec_Line_Prefix, prefix, a, OList_Compare_Sign(a, 5.0), 5.0,
                    fails ? Rec_Verdict_EC3_Condition() : Rec_Verdict_Ok_Purple());
            if (fails) {
                // a detailing rule, as the general minimum below: a reservation of the verdict
                Rec_EC3_Rule_Broken("%sNA-DE: Blechdicke t_max >= 30 mm: Nahtdicke a = %.1lf mm < a_min = %.0lf mm",
                                    prefix, a, 5.0);
                if (show_box(box))
                    PrintMessage("%sNA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"_cp, prefix,
                                 a, OList_Compare_Sign(a, 5.0), 5.0);
                general_rule = false;
            }
        } else if (t_max > 2.999) {
            // A thicker plate of 16 mm asks for 4 - 0.5 = 3.5 mm. Just under 30 mm the formula
            // reaches about 4.98 mm, so it runs on almost without a step into the fixed 5 mm of
            // the branch above.
            const double a_min = std::sqrt(t_max) - 0.5;
            const bool fails = a < a_min - 0.001;
            if (list && (fails || print_all))
                OList_Printf(list,
                             "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = "
                             "t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm  %s\n"_cp,
                             Rec_Line_Prefix, prefix, a, OList_Compare_Sign(a, a_min), a_min,
                             fails ? Rec_Verdict_EC3_Condition() : Rec_Verdict_Ok_Purple());
            if (fails) {
                // The broken rule is recorded whether or not a list is open, since the function
                // has no return value to carry it. general_rule stays true in this branch, so the
                // general minimum is still tested afterwards.
                Rec_EC3_Rule_Broken("%sNA-DE: Blechdicke t_max >= 3 mm: Nahtdicke a = %.1lf mm < a_min = %.2lf mm",
                                    prefix, a, a_min);
                if (show_box(box))
                    PrintMessage("%sNA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"_cp, prefix, a,
                                 OList_Compare_Sign(a, a_min), a_min);
            }
        }
        // Hollow sections get no maximum throat. For other plates t_A decides: with plates of 3
        // and 10 mm and a limit of 4 mm it is 10, so a_max is 7.0 mm and not 2.1 mm.
        if (!hollow && t_A > 0.001) {
            const double a_max = 0.7 * t_A;
            // The line has a coarser tolerance than the mark behind it. Against a_max = 7.0 a
            // throat of 7.05 mm is listed with print_all alone, and then carries the purple mark.
            // Neither outcome is recorded as a broken rule.
            if (list && (a > a_max + 0.1 || print_all)) {
                OList_Printf(list, "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm"_cp, Rec_Line_Prefix,
                             prefix, a, OList_Compare_Sign(a, a_max), Rec_Times_Sign, a_max);
                OList_Printf(list, " (Schweißtechnik, s. DIN 18800)"_cp);
                // a rule of welding practice, not of the standard: a note beside the checks
                if (a > a_max + 0.001)
                    OList_Printf(list, "  %s!%s", Rec_Markup_Purple(), Rec_Markup_Colour_End());
                else
                    OList_Printf(list, "  %s", Rec_Verdict_Ok_Purple());
                OList_Printf(list, "\n");
            }
        }
    }
    if (!general_rule) return;
    // This minimum applies with and without the national rules. The comparison is left to
    // Weld_Throat_Below_Min, so the tolerance is not repeated here.
    const bool fails = Weld_Throat_Below_Min(a);
    if (list && (fails || print_all))
        OList_Printf(list, "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm  %s\n"_cp, Rec_Line_Prefix, prefix, a,
                     OList_Compare_Sign_Ge(a, Weld_Min_Throat), Weld_Min_Throat,
                     fails ? Rec_Verdict_EC3_Condition() : Rec_Verdict_Ok_Purple());
    if (fails) {
        Rec_EC3_Rule_Broken("%sNahtdicke a = %.1lf mm < a_min = %.0lf mm", prefix, a, Weld_Min_Throat);
        if (show_box(box))
            PrintMessage("%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", prefix, a,
                         OList_Compare_Sign_Ge(a, Weld_Min_Throat), Weld_Min_Throat);
    }
}

// Throat limit of a partially penetrated butt weld; returns 1 when the throat is too large.
int butt_throat_rule(const Weld_Record *w, double t1, double t2, int arrangement, double t_lim, FILE *list, int box,
                     const char *prefix, int print_all) {
    const double a = w->a;
    // Without a throat there is nothing to compare, so the list gets a remark, independent of
    // print_all, and the weld does not count as failed.
    if (a < 0.1) {
        if (list) OList_Printf(list, "%s%sNahtdicke a = 0  ê  kein Check\n"_cp, Rec_Line_Prefix, prefix);
        return 0;
    }
    const double theta = w->angle;
    const double lim = t_lim - 0.001;
    const bool in_line = std::fabs(theta) < 0.01;
    double X;
    // X is the thickness that plate 2 presents at the joint. Plates in line use t2 itself and must
    // be split off first, because the sine in the last branch would be zero. That branch gives the
    // width of an oblique cut: t2 = 10 mm at 60 degrees makes 11.5 mm.
    if (in_line)
        X = t2;
    else if (arrangement == WELD_ONE_SIDE_RIGHT)
        X = std::fabs(t2 / std::sin((90.0 - theta) * kPi / 180.0));
    else
        X = t2 / std::sin(theta * kPi / 180.0);
    const double t_max = std::max(t1, X);
    // When neither thickness exceeds the plate limit no throat limit is formed;
    // plate_thickness_rule has already judged plates that thin.
    if (t_max <= lim) return 0;
    const bool both = arrangement == WELD_BOTH_SIDES;
    // The deduction for the unwelded gap. With welds on both sides it is 3 mm up to 15 mm and a
    // fifth of the thickness beyond, which meet at 15 mm; a one-sided weld takes a fifth
    // throughout. A 10 mm plate loses 3 mm in the first case and 2 mm in the second.
    const double d1 = both ? (t1 <= 15.0 ? 3.0 : 0.2 * t1) : 0.2 * t1;
    const double d2 = both ? (X <= 15.0 ? 3.0 : 0.2 * X) : 0.2 * X;
    double T = t_max, delta = 0.0;
    // Plate 1 can limit the throat only when the plates are in line. In an angled joint the weld
    // runs into plate 2, whose cut is tested next.
    if (t1 > lim && theta < 0.1 && t1 - d1 < t_max) {
        T = t1 - d1;
        delta = d1;
    }
    // The smaller remainder governs. In line with t1 = 20, t2 = 12 and welds on both sides, plate
    // 1 leaves 20 - 4 = 16 and plate 2 leaves 12 - 3 = 9, so T = 9 and delta = 3.
    if (X > lim && X - d2 < T) {
        T = X - d2;
        delta = d2;
    }
    // Two welds share the remaining depth, so the example above allows 4.5 mm each. The output
    // prints T + delta to get back the governing thickness, here 12 mm.
    const double a_max = both ? T / 2.0 : T;
    const bool fails = a > a_max + 0.001;
    if (list && (fails || print_all)) {
        if (both)
            OList_Printf(list,
                         "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-út)/2 = %.1lf mm, t = %.1lf mm, út = %.1lf mm"_cp,
                         Rec_Line_Prefix, prefix, a, OList_Compare_Sign_Ge(a, a_max), a_max, T + delta, delta);
        else
            OList_Printf(list, "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-út = %.1lf mm, t = %.1lf mm, út = %.1lf mm"_cp,
                         Rec_Line_Prefix, prefix, a, OList_Compare_Sign_Ge(a, a_max), a_max, T + delta, delta);
        OList_Printf(list, "  %s\n", fails ? Rec_Verdict_Not_Ok() : Rec_Verdict_Ok_Purple());
    }
    if (!fails) return 0;
    if (show_box(box)) {
        if (both)
            PrintMessage("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ (t-út)/2 = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n"_cp,
                         a, a_max, T + delta, delta);
        else
            PrintMessage("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ t-út = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n"_cp, a,
                         a_max, T + delta, delta);
    }
    return 1;
}

} // namespace

// The result depends on the record as it stands: WeldChk_Check_Throat_Rules can lengthen a plug
// hole to its diameter, and a call made before that returns the shorter length. A null record
// gives 0, and list may be null when only the value is wanted.
double WeldChk_Effective_Length(const Weld_Record *w, FILE *list) {
    if (!w) return 0.0;
    double l_eff;
    switch (w->kind) {
    case WELD_SLOT:
        // The two straight flanks between the centres of the round ends count, the ends themselves
        // do not. A slot with l = 60 and d = 20 gives 2 * 40 = 80 mm.
        l_eff = 2.0 * (w->l - w->d);
        if (list)
            OList_Printf(list, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n"_cp, Rec_Line_Prefix, Rec_Times_Sign, l_eff);
        return l_eff;
    case WELD_PLUG:
        if (list) OList_Printf(list, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n"_cp, Rec_Line_Prefix, w->l);
        return w->l;
    default:
        break;
    }
    if (w->l_w <= 0.001) return 0.0;
    // A fillet weld not marked as full length loses one throat at each end for the start and end
    // craters: l_w = 100 and a = 5 leave 90 mm.
    if (w->kind == WELD_FILLET && !w->full_length) {
        l_eff = w->l_w - 2.0 * w->a;
        if (list)
            OList_Printf(list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n"_cp, Rec_Line_Prefix, Rec_Times_Sign,
                         l_eff);
        return l_eff;
    }
    if (list) OList_Printf(list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, w->l_w);
    return w->l_w;
}

// Returns 1 when the weld is too short to count as load-bearing, that is below 30 mm or below six
// times the throat. Full penetration butt welds, slots and plugs are exempt, and so is a length
// below 0.001 mm.
int WeldChk_Check_Min_Length(int kind, int full_pen, double a, double l_eff, FILE *list, const char *prefix,
                             int print_all) {
    const bool applies = kind == WELD_FILLET || (kind == WELD_BUTT && !full_pen);
    if (!applies || l_eff < 0.001) return 0;
    prefix = text_or_empty(prefix);
    // From a = 5 mm upwards this bound reaches the fixed 30 mm: a = 4 gives 24 mm, so 30 governs,
    // while a = 6 gives 36 mm.
    const double six_a = 6.0 * a;
    // Writes to list without testing it, so each call has to come after a check that the list is
    // open.
    auto six_a_line = [&](bool effective) {
        OList_Printf(list, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm"_cp, Rec_Line_Prefix, prefix, l_eff,
                     OList_Compare_Sign(l_eff, six_a), Rec_Times_Sign, six_a);
        if (effective)
            OList_Printf(list, "  %s\n", Rec_Verdict_Ok_Purple());
        else
            OList_Printf(list, "  ê  statisch nicht wirksam %s\n"_cp, Rec_Verdict_Purple_Marks());
    };
    // The short path when passing checks are not wanted: 30 mm is met, so just a missed 6a bound
    // produces a line.
    if (!print_all && l_eff >= 30.0) {
        if (l_eff >= six_a) return 0;
        if (list) six_a_line(false);
        return 1;
    }
    // Past this point list is not null, which the direct print and the calls of six_a_line rely
    // on. The returned value is the same as with a list.
    if (!list) return (l_eff < six_a || l_eff < 30.0) ? 1 : 0;
    OList_Printf(list, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm"_cp, Rec_Line_Prefix, prefix, l_eff,
                 OList_Compare_Sign(l_eff, 30.0));
    if (l_eff < 30.0)
        OList_Printf(list, "  ê  statisch nicht wirksam %s\n"_cp, Rec_Verdict_Purple_Marks());
    else
        OList_Printf(list, "  %s\n", Rec_Verdict_Ok_Purple());
    // With l_eff = 28 and a = 4 the bound of 24 mm is met but 30 mm is not, so the result is still
    // 1.
    if (l_eff >= six_a) {
        if (print_all) six_a_line(true);
        return l_eff < 30.0 ? 1 : 0;
    }
    six_a_line(false);
    return 1;
}

// Works on the caller's record and may change it: the angle of fillet, slot and plug welds is
// normalised, and a plug hole shorter than its diameter is lengthened. Returns 1 for a thin plate,
// an excessive butt throat or a slot that is too short; fillet throat rules do not affect the
// result.
int WeldChk_Check_Throat_Rules(Weld_Record *w, double t1, double t2, int arrangement, int hollow, FILE *list, int box,
                               const char *prefix, int print_all) {
    if (!w) return 0;
    prefix = text_or_empty(prefix);
    const double t_lim = hollow ? 2.5 : 4.0;
    // A hollow section is treated as welded from one side, which in butt_throat_rule selects the
    // full remainder instead of half of it.
    if (hollow) arrangement = WELD_ONE_SIDE_LEFT;
    // Leaves before the plate thickness test too, so a full penetration butt weld gets no check at
    // all here.
    if (w->kind == WELD_BUTT && w->full_pen) return 0;

    if (w->kind == WELD_SLOT || w->kind == WELD_PLUG) {
        w->angle = 90.0;
    } else if (w->kind == WELD_FILLET) {
        // No angle means a right angle. Otherwise, with both thicknesses given, the angle is held
        // within 60 to 120 degrees, so 45 becomes 60.
        if (w->angle < 0.1)
            w->angle = 90.0;
        else if (t1 > 0.1 && t2 > 0.1)
            w->angle = std::clamp(w->angle, 60.0, 120.0);
    }

    int result = 0;
    // Both plates are tested even if the first one fails, so the list shows each thin plate.
    result |= plate_thickness_rule(t1, "1", t_lim, hollow, list, box, prefix, print_all);
    result |= plate_thickness_rule(t2, "2", t_lim, hollow, list, box, prefix, print_all);

    switch (w->kind) {
    case WELD_FILLET:
        if (w->a >= 0.1) fillet_throat_rules(w, t1, t2, t_lim, hollow, list, box, prefix, print_all);
        break;
    case WELD_BUTT:
        result |= butt_throat_rule(w, t1, t2, arrangement, t_lim, list, box, prefix, print_all);
        break;
    case WELD_SLOT:
        // The hole must be longer than its diameter, or no straight flank is left and the
        // effective length 2 * (l - d) drops to zero or below.
        if (w->l < w->d + 0.001) {
            if (list)
                OList_Printf(list, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n"_cp, Rec_Line_Prefix, prefix, w->l);
            result = 1;
        }
        break;
    case WELD_PLUG:
        // Corrected instead of failed, and also without a list, so later calculations with this
        // record use l = d.
        if (w->d > w->l) {
            if (list)
                OList_Printf(list, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ê  l = d\n"_cp, Rec_Line_Prefix, prefix, w->l);
            w->l = w->d;
        } else if (print_all && list) {
            OList_Printf(list, "%s%sLochlänge l = %.1lf mm ‗ Lochdurchmesser d  %s\n"_cp, Rec_Line_Prefix, prefix, w->l,
                         Rec_Verdict_Ok_Purple());
        }
        break;
    default:
        break;
    }
    return result;
}

// Changes the caller's throat and returns true when it did so. label may be null; subscript is
// printed as it is and must be a string whenever list is set.
bool WeldChk_Raise_Throat(double *a, const char *subscript, const char *label, FILE *list) {
    if (!a || !Weld_Throat_To_Raise(*a)) return false;
    *a = Weld_Min_Throat;
    if (list)
        OList_Printf(list, "%s%swirksame Nahtdicke a\xCE\\%s\xCEr < %.1lf mm, wird auf a\xCE\\%s\xCEr = %.1lf mm gesetzt.\n",
                     Rec_Line_Prefix, text_or_empty(label), subscript, Weld_Min_Throat, subscript, Weld_Min_Throat);
    return true;
}
