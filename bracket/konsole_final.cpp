// The bracket's final result as the record keeps what became of each check of each side (computed
// with its utilisation, not needed, not carried out with why): the largest utilisation computed
// with the kind of check it comes from, each check not carried out by name, and the body of the
// chapter "Endergebnis" with the verdict under the result tolerance and the side's reservations.
#include "konsole_report.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "konsole_checks.h"
#include "konsole_failures.h"
#include "konsole_findings.h"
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

const char *kind_name(int kind) {
    switch (kind) {
    case kConnection: return "Anschluss an die Stütze"_cp;
    case kIntroduction: return "Lasteinleitung in die Konsole";
    case kFatigue: return "Ermüdung der Verbindung / des Profils"_cp;
    default: return "";
    }
}

// The kind of check an outcome belongs to: the two fatigue checks are one kind.
int kind_of(int check) {
    return check == KONSOLE_CHECK_CONNECTION     ? kConnection
           : check == KONSOLE_CHECK_INTRODUCTION ? kIntroduction
                                                 : kFatigue;
}

bool failed_state(int state) { return state == KONSOLE_OUTCOME_NOT_DONE || state == KONSOLE_OUTCOME_REFUSED; }

// The outcomes of side k's checks of one kind, as one: failed when one failed, computed when one
// was computed, not needed when every one asked for found nothing to verify.
struct Kind_Outcome {
    int state = KONSOLE_OUTCOME_NONE;
    std::string why;     // the reasons of its checks that failed, each once; not needed: what the check
                         // of the largest load measured, with its load and threshold
    double load = -1.0;  // not needed: the largest load its checks measured
};

Kind_Outcome kind_outcome(const Konsole_Record *r, int k, int kind) {
    Kind_Outcome out;
    for (int c = 0; c < KONSOLE_CHECKS; ++c) {
        if (kind_of(c) != kind) continue;
        const Konsole_Check_Outcome &o = r->outcome[k][c];
        if (failed_state(o.state)) {
            const std::string why =
                o.state == KONSOLE_OUTCOME_REFUSED ? o.why : std::string("nicht nachgewiesen (") + o.why + ")";
            if (out.why.find(why) == std::string::npos) out.why += (out.why.empty() ? "" : "; ") + why;
            out.state = o.state;
        } else if (o.state == KONSOLE_OUTCOME_COMPUTED && !failed_state(out.state)) {
            out.state = o.state;
            out.why.clear();
        } else if (o.state == KONSOLE_OUTCOME_NOT_NEEDED &&
                   (out.state == KONSOLE_OUTCOME_NONE || (out.state == o.state && o.load > out.load))) {
            out.state = o.state;
            out.why = o.why;
            out.load = o.load;
        }
    }
    return out;
}

// The fatigue checks were asked for and found no stress range on any side, and nothing failed:
// said once for the bracket, with the largest range measured (empty otherwise).
std::string fatigue_without_range(const Konsole_Record *r, bool failed) {
    if (!r->fatigue_check || failed) return std::string();
    Kind_Outcome none;
    for (int k = 0; k < 2; ++k) {
        const Kind_Outcome o = kind_outcome(r, k, kFatigue);
        if (o.state == KONSOLE_OUTCOME_COMPUTED) return std::string();
        if (o.state == KONSOLE_OUTCOME_NOT_NEEDED && o.load > none.load) none = o;
    }
    return none.why;
}

}  // namespace

const char *Konsole_Assumption_Reservation(int bit) {
    switch (bit) {
    case KONSOLE_RESERVATION_RIGID_RIBS:
        return "Lasteinleitung: Quersteifen als starre, nicht beulende Lagerung vorausgesetzt (EN 1993-1-5, 9.4)";
    case KONSOLE_RESERVATION_VARYING_BOLTS:
        return "Erm\x81" "dung: nicht vorgespannte Schrauben unter h\x84ufig ver\x84nderlichem Zug nicht \x81" "berpr\x81" "ft "
               "(EN 1993-1-8, 3.4.2(1))";
    case KONSOLE_RESERVATION_FATIGUE_RIB: return "Erm\x81" "dung: die Dreieckrippe wird nicht untersucht";
    case KONSOLE_RESERVATION_LTB_AXIAL:
        return "Biegedrillknicken der Konsole: Interaktion mit der Druckkraft H nicht untersucht (EN 1993-1-1, 6.3.3)";
    default: return nullptr;
    }
}

int Konsole_Final_Result(Konsole_Record *r, FILE *list, int level) {
    if (!r) return 0;
    // the totals the results page shows beside the cases
    int kind = kNone;
    r->total_governing = 0.0;
    for (int k = 0; k < 2; ++k) {
        r->side_max[k] = 0.0;
        raised_by(r->side_max[k], r->conn_max[k]);
        raised_by(r->side_max[k], r->intro_max[k]);
        raised_by(r->side_max[k], r->fatigue_max[k]);
        raise_total(r, k, r->total_governing, kind);
    }
    // what the checks found, as the record keeps it: the largest utilisation any check computed,
    // each check not carried out with why, and whether any check was asked for at all
    bool asked = false, failed = false, any_computed = false;
    double computed = 0.0;
    int computed_kind = kNone;
    for (int k = 0; k < 2; ++k) {
        for (int c = 0; c < KONSOLE_CHECKS; ++c) {
            const Konsole_Check_Outcome &o = r->outcome[k][c];
            asked = asked || o.state != KONSOLE_OUTCOME_NONE;
            if (o.state == KONSOLE_OUTCOME_COMPUTED && computed_kind == kNone) computed_kind = kind_of(c);
            any_computed = any_computed || o.state == KONSOLE_OUTCOME_COMPUTED || o.u > 0.001;
            failed = failed || failed_state(o.state);
            if (o.u > computed) computed = o.u, computed_kind = kind_of(c);
        }
    }
    r->total_error = failed ? 1 : 0;
    const int result = asked ? 1 : 0;
    if (!list) return result;

    // the data check's findings that stand as reservations, gathered before the verdict's paragraph
    // opens (the data check runs its own list state)
    const bool both = r->data.sides == KONSOLE_SIDES_BOTH;
    std::vector<std::string> input_findings;
    for (int k = 0; k < 2; ++k) {
        if (!(r->reservations[k] & KONSOLE_RESERVATION_INPUT)) continue;
        for (const std::string &f : Konsole_Side_Findings(r, k, KONSOLE_FINDING_CHECK))
            input_findings.push_back(std::string("Datencheck") + Konsole_Side_Suffix(r, k) + ": " + f);
    }

    // The list names what governs even when a check failed: the largest utilisation that a check
    // computed with its check, then each check that could not be carried out, with why.
    const char *bold = level > 0 ? "\xCEH" : "";
    OList_Set_Single_Tab(2, 12.0);
    if (any_computed) {
        OList_Printf(list, "%s%sMaximale Ausnutzung", Rec_Line_Prefix, bold);
        OList_Printf(list, ":\xCEr \xCEt");
        // beside a check not carried out the largest value computed is no verdict: it stands bare
        if (failed && computed <= 1.0)
            OList_Printf(list, "max U = %.3lf", computed);
        else
            OList_Printf(list, "max U = %.3lf  %s  1  %s", computed,
                         OList_Compare_Sign(static_cast<float>(computed), 1.0f), Rec_Verdict_Utilisation(computed));
        OList_Printf(list, "\n");
        OList_Printf(list, "%s\xCES%s\n", Rec_Line_Prefix, kind_name(computed_kind));
    }
    const std::string no_range = fatigue_without_range(r, failed);
    for (int k = 0; k < 2; ++k)
        for (int check : {kConnection, kIntroduction, kFatigue}) {
            const Kind_Outcome o = kind_outcome(r, k, check);
            if (!failed_state(o.state)) continue;
            std::string text = kind_name(check);
            if (both) text += k == 0 ? " rechts" : " links";
            text += ": " + o.why;
            OList_Printf(list, "%s", Rec_Line_Prefix);
            Rec_Line_Red_Message(list, text.c_str());
        }
    for (int k = 0; k < 2; ++k)
        for (int check : {kConnection, kIntroduction, kFatigue}) {
            const Kind_Outcome o = kind_outcome(r, k, check);
            if (o.state != KONSOLE_OUTCOME_NOT_NEEDED) continue;
            if (check == kFatigue && !no_range.empty()) continue;  // said once, below
            // the load the check measured against its threshold
            std::string text = kind_name(check);
            if (both) text += k == 0 ? " rechts" : " links";
            text += ": " + (check == kFatigue ? "keine Spannungsschwingbreite, "_cp + o.why : o.why);
            text += "  ê  kein Nachweis erforderlich"_cp;
            OList_Printf(list, "%s%s\n", Rec_Line_Prefix, text.c_str());
        }
    if (!no_range.empty())
        OList_Printf(list, "%s%sErmüdung:╬r ╬tkeine Spannungsschwingbreite (%s)  ê  kein Nachweis erforderlich\n"_cp,
                     Rec_Line_Prefix, bold, no_range.c_str());
    // with nothing computed and nothing failed, nothing is proven either: the lines above say why
    const bool nothing = !any_computed && !failed;

    const int reserved = r->reservations[0] | r->reservations[1];
    double tolerance = r->print.result_tolerance;
    // the result stands with its verdict on one page: the lines above keep with the verdict below
    OList_Keep_Together();
    OList_End_Paragraph(list);
    if (computed > 1.0 || failed) {
        OList_Add_Space_Before(0.3);
        if (!failed && computed < 1.0 + 0.01 * tolerance)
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
    // each detailing rule broken with its side and values
    for (int k = 0; k < 2; ++k) {
        if (!(r->reservations[k] & KONSOLE_RESERVATION_EC3_RULES)) continue;
        for (const std::string &rule : Konsole_Rule_Reservations(r, k)) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            Rec_Line_Purple_Hint(list, (std::string("Konstruktionsregel nach EC 3-1-8") + Konsole_Side_Suffix(r, k) +
                                        " nicht eingehalten: " + rule)
                                           .c_str());
        }
    }
    Rec_Line_EC3_1_8_Hint_Once(list);
    for (int bit : {KONSOLE_RESERVATION_RIGID_RIBS, KONSOLE_RESERVATION_VARYING_BOLTS, KONSOLE_RESERVATION_FATIGUE_RIB,
              KONSOLE_RESERVATION_LTB_AXIAL})
        for (int k = 0; k < 2; ++k) {
            if (!(r->reservations[k] & bit)) continue;
            std::string text = Konsole_Assumption_Reservation(bit);
            if (both) text += k == 0 ? " (rechts)" : " (links)";
            OList_Printf(list, "%s", Rec_Line_Prefix);
            Rec_Line_Purple_Hint(list, text.c_str());
        }
    if (reserved & KONSOLE_RESERVATION_ANNEX) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        Rec_Line_Purple_Hint(list, "Nationaler Anhang nicht gelesen: es gelten die empfohlenen Werte (s. Warnung)");
    }
    // where the method's validity is not ensured for a side's geometry: the side and why
    for (int k = 0; k < 2; ++k) {
        if (!(r->reservations[k] & KONSOLE_RESERVATION_VALIDITY)) continue;
        for (const std::string &why : Konsole_Side_Findings(r, k, KONSOLE_FINDING_VALIDITY)) {
            // code page 850 escapes: clang 14 fails on this expression with the _cp literals
            const std::string text = std::string("Tr\x84ger-St\x81tzenanschluss") + Konsole_Side_Suffix(r, k) +
                                     ": Die G\x81ltigkeit des Verfahrens ist nicht gew\x84hrleistet (" + why + ")";
            OList_Printf(list, "%s", Rec_Line_Prefix);
            Rec_Line_Purple_Hint(list, text.c_str());
        }
    }
    OList_Clear_Tabs();
    return result;
}
