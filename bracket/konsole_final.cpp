// The bracket's final result: the governing utilisation of both sides and all checks with the kind
// of check it comes from and the error flag, and the body of the chapter "Endergebnis" with the
// verdict under the result tolerance and the two notes pending from the run.
#include "konsole_report.h"

#include "bracket_record.h"
#include "bracket_record_check.h"
#include "konsole_checks.h"
#include "olist_para.h"
#include "rec_version.h"
#include "verdict_lines.h"

#include "plat_cp850.h"

#include <cmath>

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
    int result = r->total_error || std::fabs(u) > 0.001 ? 1 : 0;
    if (!list) return result;

    const char *bold = level > 0 ? "\xCEH" : "";
    OList_Set_Single_Tab(2, 12.0);
    if (r->total_error || u < -0.1) {
        Rec_Line_Calc_Error(list, "der maximalen Ausnutzung");
    } else if (u > 0.001) {
        OList_Printf(list, "%s%sMaximale Ausnutzung", Rec_Line_Prefix, bold);
        OList_Printf(list, ":\xCEr \xCEt");
        OList_Printf(list, "max U = %.3lf  %s  1  %s", u, OList_Compare_Sign(static_cast<float>(u), 1.0f),
                     Rec_Verdict_Utilisation(u));
        OList_Printf(list, "\n");
        if (kind == kConnection) OList_Printf(list, "%s╬SAnschluss an die Stütze\n"_cp, Rec_Line_Prefix);
        else if (kind == kIntroduction) OList_Printf(list, "%s\xCESLasteinleitung in die Konsole\n", Rec_Line_Prefix);
        else if (kind == kFatigue) OList_Printf(list, "%s╬SErmüdung der Verbindung / des Profils\n"_cp, Rec_Line_Prefix);
    }
    if (fatigue_without_range(r))
        OList_Printf(list, "%s%sErmüdung:╬r ╬tkeine Spannungsschwingbreite  ê  kein Nachweis erforderlich\n"_cp,
                     Rec_Line_Prefix, bold);

    double tolerance = r->print.result_tolerance;
    if (u > 1.0 || u < -0.1 || r->total_error) {
        OList_Add_Space_Before(0.3);
        if (!r->total_error && u > 1.0 && u < 1.0 + 0.01 * tolerance)
            OList_Printf(list, "%s\xCE" "B%s\xCEr  (%.0lf%% Toleranz)\n", Rec_Line_Prefix, Rec_Verdict_Proven(), tolerance);
        else
            OList_Printf(list, "%s\xCE" "B%s\n", Rec_Line_Prefix, Rec_Verdict_Not_Ensured());
    } else if (level > 0) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s\xCE" "B%s\n", Rec_Line_Prefix, Rec_Verdict_Proven());
    }
    Rec_Line_EC3_1_8_Hint_Once(list);
    if (Anschluss_Validity_Warning) {
        Rec_Line_Purple_Hint(list, "Träger-Stützenanschluss: Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
        Anschluss_Validity_Warning = 0;
    }
    OList_Clear_Tabs();
    return result;
}
