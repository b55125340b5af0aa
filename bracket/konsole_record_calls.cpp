// The table through which the record code calls the check drivers, the connection drawing and the
// detail values, with the answers of an unset entry.
#include "konsole_record_calls.h"

namespace {
// Static storage with null entries, so a call made before any table is set gets the fallback
// answer.
Konsole_Record_Calls g_calls = {};
}  // namespace

// Copies the struct, so the caller's table need not outlive the call; each call replaces all
// entries and merges nothing.
void Konsole_Set_Record_Calls(const Konsole_Record_Calls *calls) { g_calls = calls ? *calls : Konsole_Record_Calls{}; }
const Konsole_Record_Calls *Konsole_Get_Record_Calls(void) { return &g_calls; }

// With the 1 and no outcome or value left behind, fallback_outcome in the report records the check
// as not carried out.
int Konsole_Record_Check_Connection(Konsole_Record *r, int side, FILE *list) {
    return g_calls.check_connection ? g_calls.check_connection(r, side, list) : 1;
}

int Konsole_Record_Check_Load_Introduction(Konsole_Record *r, int side, FILE *list) {
    return g_calls.check_load_introduction ? g_calls.check_load_introduction(r, side, list) : 1;
}

// The report passes part 0 for the joint and 1 for the bracket profile.
int Konsole_Record_Check_Fatigue(Konsole_Record *r, int side, int part, FILE *list) {
    return g_calls.check_fatigue ? g_calls.check_fatigue(r, side, part, list) : 1;
}

double Konsole_Record_Draw_Connection(Konsole_Record *r, int view, double scale, FILE *list, int option1, int option2) {
    return g_calls.draw_connection ? g_calls.draw_connection(r, view, scale, list, option1, option2) : 0.0;
}

double Konsole_Record_Web_Root_Width(const Profile_Record *section, int upper, FILE *list, int print_mode) {
    return g_calls.web_root_width ? g_calls.web_root_width(section, upper, list, print_mode) : 0.0;
}

// The entry never receives current, which serves only as the fallback.
double Konsole_Record_Gamma_Mf(int design_concept, int consequence, double current) {
    return g_calls.gamma_mf ? g_calls.gamma_mf(design_concept, consequence) : current;
}
