// The bracket's final result: the governing utilisation of both sides and all checks with the kind
// of check it comes from and the error flag, and the body of the chapter "Endergebnis" with the
// verdict under the result tolerance and the two notes pending from the run.
#include "konsole_report.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "konsole_checks.h"
#include "konsole_failures.h"
#include "olist_para.h"
#include "rec_version.h"
#include "verdict_lines.h"

#include "plat_cp850.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Kind of the governing check.
enum { kNone, kConnection, kIntroduction, kFatigue };

// Raises current by v with the maxima rule of the checks; true when v was taken.
bool raised_by(double &current, double v) {
    double before = current;
    current = Konsole_Raise(current, v);
    return current != before;
}

// The three maxima of one side raise the total in the order connection, load introduction, fatigue.
void raise_total(const Konsole_Record *r, int k, double &total, int &kind) {
    if (raised_by(total, r->conn_max[k])) kind = kConnection;
    if (raised_by(total, r->intro_max[k])) kind = kIntroduction;
    if (raised_by(total, r->fatigue_max[k])) kind = kFatigue;
}

// The fatigue check ran on every present side without an error and no point of it sees a stress
// range: there is no fatigue utilisation to name, and the result says why.
bool fatigue_without_range(const Konsole_Record *r) {
    if (!r->fatigue_check || r->total_error) return false;
    for (int k = 0; k < 2; ++k)
        if (Konsole_Side_Present(r->data, k) && (r->fatigue_error[k] || std::fabs(r->fatigue_max[k]) > 0.001))
            return false;
    return true;
}

const char *kind_name(int kind) {
    switch (kind) {
    case kConnection: return "Anschluss an die Stütze"_cp;
    case kIntroduction: return "Lasteinleitung in die Konsole";
    case kFatigue: return "Ermüdung der Verbindung / des Profils"_cp;
    default: return "";
    }
}

// The maxima of side k by kind.
double side_value(const Konsole_Record *r, int k, int kind) {
    return kind == kConnection ? r->conn_max[k] : kind == kIntroduction ? r->intro_max[k] : r->fatigue_max[k];
}

// A check of side k that could not be carried out: its error flag or an error value.
bool check_failed(const Konsole_Record *r, int k, int kind) {
    const int flag = kind == kConnection     ? r->conn_error[k]
                     : kind == kIntroduction ? r->intro_error[k]
                                             : r->fatigue_error[k];
    return flag != 0 || side_value(r, k, kind) < -0.1;
}

// The largest utilisation any check computed, error values left aside, and its kind.
double largest_computed(const Konsole_Record *r, int &kind) {
    double u = 0.0;
    kind = kNone;
    for (int k = 0; k < 2; ++k)
        for (int c : {kConnection, kIntroduction, kFatigue}) {
            const double v = side_value(r, k, c);
            if (v > u) u = v, kind = c;
        }
    return u;
}

// A check switched on for side k whose cases carry a load, yet which found nothing to verify: the
// load is below what the check takes for zero. It needs no check, which is no calculation error.
bool negligible(const Konsole_Record *r, int k, int kind) {
    if (!Konsole_Side_Present(r->data, k) || check_failed(r, k, kind)) return false;
    if (std::fabs(side_value(r, k, kind)) > 0.001) return false;
    const bool on = kind == kConnection ? r->conn_check : kind == kIntroduction ? r->intro_check : r->fatigue_check;
    if (!on) return false;
    const int fatigue = kind == kFatigue ? 1 : 0;
    const int count = fatigue ? r->fatigue_count : r->uls_count;
    for (int i = 0; i < count; ++i)
        if (Konsole_Load_Case_Active(r, k, i, fatigue)) return true;
    return false;
}

bool any_negligible(const Konsole_Record *r) {
    for (int k = 0; k < 2; ++k)
        for (int c : {kConnection, kIntroduction, kFatigue})
            if (negligible(r, k, c)) return true;
    return false;
}

void error_flags(const Konsole_Record *r, int k, int &error, int &kind) {
    if (r->conn_error[k]) error = 1, kind = kConnection;
    if (r->intro_error[k]) error = 1, kind = kIntroduction;
    if (r->fatigue_error[k]) error = 1, kind = kFatigue;
}

}  // namespace

int Konsole_Final_Result(Konsole_Record *r, FILE *list, int level) {
    if (!r) return 0;
    int kind = kNone;
    r->total_governing = 0.0;
    r->total_error = 0;
    for (int k = 0; k < 2; ++k) {
        r->side_max[k] = 0.0;
        raised_by(r->side_max[k], r->conn_max[k]);
        raised_by(r->side_max[k], r->intro_max[k]);
        raised_by(r->side_max[k], r->fatigue_max[k]);
    }
    for (int k = 0; k < 2; ++k) {
        raise_total(r, k, r->total_governing, kind);
        error_flags(r, k, r->total_error, kind);
    }
    double u = r->total_governing;
    int result = r->total_error || std::fabs(u) > 0.001 || any_negligible(r) ? 1 : 0;
    if (!list) return result;

    // the data check's findings that stand as reservations, gathered before the verdict's paragraph
    // opens (the data check runs its own list state)
    const bool both = r->data.sides == KONSOLE_SIDES_BOTH;
    std::vector<std::string> input_findings;
    for (int k = 0; k < 2; ++k) {
        if (!(r->reservations[k] & KONSOLE_RESERVATION_INPUT)) continue;
        for (const std::string &f : Konsole_Side_Input_Findings(&r->data, k))
            input_findings.push_back(std::string("Datencheck") + (both ? (k == 0 ? " rechts" : " links") : "") + ": " + f);
    }

    // The list names what governs even when a check failed: the largest utilisation that a check
    // computed with its check, then each check that could not be carried out, by name.
    int computed_kind = kNone;
    const double computed = largest_computed(r, computed_kind);
    const bool failed = r->total_error || u < -0.1;
    const char *bold = level > 0 ? "\xCEH" : "";
    OList_Set_Single_Tab(2, 12.0);
    if (computed > 0.001) {
        OList_Printf(list, "%s%sMaximale Ausnutzung", Rec_Line_Prefix, bold);
        OList_Printf(list, ":\xCEr \xCEt");
        OList_Printf(list, "max U = %.3lf  %s  1  %s", computed, OList_Compare_Sign(static_cast<float>(computed), 1.0f),
                     Rec_Verdict_Utilisation(computed));
        OList_Printf(list, "\n");
        OList_Printf(list, "%s\xCES%s\n", Rec_Line_Prefix, kind_name(computed_kind));
    }
    const bool no_range = fatigue_without_range(r);
    bool named = false;
    for (int k = 0; k < 2; ++k)
        for (int check : {kConnection, kIntroduction, kFatigue}) {
            if (!check_failed(r, k, check)) continue;
            std::string text = kind_name(check);
            if (both) text += k == 0 ? " rechts" : " links";
            if (check == kIntroduction && r->intro_error[k] == KONSOLE_INTRO_UPLIFT)
                text += ": abhebende Last nicht nachgewiesen"_cp;
            else
                text += ": nicht nachgewiesen (Fehler bei der Berechnung)"_cp;
            OList_Printf(list, "%s", Rec_Line_Prefix);
            Rec_Line_Red_Message(list, text.c_str());
            named = true;
        }
    if (failed && !named) Rec_Line_Calc_Error(list, "der maximalen Ausnutzung");
    for (int k = 0; k < 2; ++k)
        for (int check : {kConnection, kIntroduction, kFatigue}) {
            if (!negligible(r, k, check)) continue;
            if (check == kFatigue && no_range) continue;  // said once, below
            std::string text = kind_name(check);
            if (both) text += k == 0 ? " rechts" : " links";
            text += ": Beanspruchung vernachlässigbar klein  ê  kein Nachweis erforderlich"_cp;
            OList_Printf(list, "%s%s\n", Rec_Line_Prefix, text.c_str());
        }
    if (no_range)
        OList_Printf(list, "%s%sErmüdung:╬r ╬tkeine Spannungsschwingbreite  ê  kein Nachweis erforderlich\n"_cp,
                     Rec_Line_Prefix, bold);
    // with nothing computed and nothing failed, nothing is proven either: the lines above say why
    const bool nothing = computed <= 0.001 && !failed;

    const int reserved = r->reservations[0] | r->reservations[1];
    double tolerance = r->print.result_tolerance;
    if (u > 1.0 || failed) {
        OList_Add_Space_Before(0.3);
        if (!r->total_error && u > 1.0 && u < 1.0 + 0.01 * tolerance)
            OList_Printf(list, "%s\xCE" "B%s\xCEr  (%.0lf%% Toleranz)\n", Rec_Line_Prefix, Rec_Verdict_Proven(), tolerance);
        else
            OList_Printf(list, "%s\xCE" "B%s\n", Rec_Line_Prefix, Rec_Verdict_Not_Ensured());
    } else if ((level > 0 && !nothing) || reserved) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬B%s"_cp, Rec_Line_Prefix, Rec_Verdict_Proven());
        if (reserved) OList_Printf(list, "\xCEr  %smit Vorbehalt:%s", Rec_Markup_Purple(), Rec_Markup_Colour_End());
        OList_Printf(list, "\n");
    }
    // what the chapters leave open, named under the verdict
    for (int k = 0; k < 2; ++k) {
        if (!(r->reservations[k] & KONSOLE_RESERVATION_NOTES)) continue;
        std::string text = kind_name(kConnection);
        if (both) text += k == 0 ? " rechts" : " links";
        text += ": Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet (s. Hinweise)"_cp;
        OList_Printf(list, "%s", Rec_Line_Prefix);
        Rec_Line_Purple_Hint(list, text.c_str());
    }
    for (const std::string &text : input_findings) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        Rec_Line_Purple_Hint(list, text.c_str());
    }
    if (reserved & KONSOLE_RESERVATION_EC3_RULES) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        Rec_Line_Purple_Hint(list, "Konstruktionsregeln nach EC 3-1-8 nicht eingehalten (s. \"EC 3-Bedingung\")");
    }
    Rec_Line_EC3_1_8_Hint_Once(list);
    if (Anschluss_Validity_Warning) {
        Rec_Line_Purple_Hint(list, "Träger-Stützenanschluss: Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
        Anschluss_Validity_Warning = 0;
    }
    OList_Clear_Tabs();
    return result;
}
