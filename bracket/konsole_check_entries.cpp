// The rules that combine utilisations into maxima, and the entries through which the check drivers
// reach the connection and detail checks.
#include "konsole_checks.h"

#include "details_record.h"
#include "nchw.h"

double Konsole_Combine(double a, double b) {
    if (b < -0.001) return b;
    if (b > a && a > -0.001) return b;
    return a;
}

double Konsole_Raise(double current, double v) {
    if (current <= -0.1) return current;
    if (v < -0.1) return v;
    return v > current ? v : current;
}

namespace {

int run_details(Details_Record *record, FILE *list, int load_case, int, int) {
    Details_Run_Checks(record, list, load_case);
    return record ? record->error : 1;
}

int run_connection(Anschluss_Record *record, FILE *list, int) { return Nchw_Calculate_And_Report(record, list); }

const Konsole_Check_Entries kChecks = {run_connection, run_details};
Konsole_Check_Entries entries = kChecks;

} // namespace

void Konsole_Set_Check_Entries(const Konsole_Check_Entries *e) {
    entries = e ? *e : kChecks;
    if (!entries.connection) entries.connection = kChecks.connection;
    if (!entries.details) entries.details = kChecks.details;
}

const Konsole_Check_Entries *Konsole_Get_Check_Entries(void) { return &entries; }
