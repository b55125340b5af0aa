// Basic component 10, bolts in tension: reset, defaults, geometry check, F_tp,Rd of n bolts as
// the smaller of tension and punching resistance with its summary text, copy, file form
// (version 6) and input echo.
#include "gk10_tension.h"

#include "bolt_check.h"
#include "bolt_connection.h"
#include "gk_frame.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "safety.h"

#include <algorithm>

namespace {

// Works out what a group of bolts carries in tension by running up to two single-bolt checks,
// taking the smaller result and multiplying it by the bolt count. A new record is filled by
// Gk10_Defaults; a stored one needs Gk10_Reset before Gk10_Read, because reading leaves untouched
// whatever the file does not hold. Gk10_Check_Geometry belongs before Gk10_Compute, since it
// raises a bolt count below 1 to 1 and clears the slip flag of the fastener. Gk10_Compute then
// leaves the group value in F_tp_Rd, which goes neither into a copy nor into the file.
enum { GK10_VERSION = 6 };

// An index outside 0 to 5 gives "-" instead of reading past the table; 4, the value set by
// Gk10_Reset, gives "D".
const char *category_letter(int c) {
    static const char *const letters[6] = {"-", "A", "B", "C", "D", "E"};
    return c >= 0 && c <= 5 ? letters[c] : "-";
}

// The summary of the resistance of all n bolts (value in N).
void summary(const Gk10_Record *r, FILE *list, int level, double F) {
    const double kN = F * 0.001;
    const char *x = Rec_Times_Sign;
    // Level 0 and below get one short line whatever was checked. Above that, one bolt with a
    // single check gets no line, because the total would only equal that check's value.
    if (level <= 0) {
        if (r->tension && r->punching)
            OList_Printf(list, "%sZug-/Durchstanztragfähigkeit F╬\\tp,Rd╬r = %.2lf kN"_cp, Rec_Line_Prefix, kN);
        else if (r->punching)
            OList_Printf(list, "%sDurchstanztragfähigkeit B╬\\p,Rd╬r = %.2lf kN"_cp, Rec_Line_Prefix, kN);
        else
            OList_Printf(list, "%sZugtragfähigkeit F╬\\t,Rd╬r = %.2lf kN"_cp, Rec_Line_Prefix, kN);
        if (r->n > 1) OList_Printf(list, "  (%d Schrauben)", r->n);
        OList_Printf(list, "\n");
        return;
    }
    if (r->n > 1) {
        if (r->tension && r->punching)
            OList_Printf(
                list,
                "%sZug-/Durchstanztragfähigkeit für %d Schrauben:  ▓F╬\\tp,Rd╬r = %d%smin(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n"_cp,
                Rec_Line_Prefix, r->n, r->n, x, kN);
        else if (r->tension)
            OList_Printf(list, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n"_cp,
                         Rec_Line_Prefix, r->n, r->n, x, kN);
        else
            OList_Printf(list,
                         "%sDurchstanztragfähigkeit für %d Schrauben:  ▓B╬\\p,Rd╬r = %d%sB╬\\p,Rd╬r = %.2lf kN\n"_cp,
                         Rec_Line_Prefix, r->n, r->n, x, kN);
    } else if (r->tension && r->punching) {
        OList_Printf(list, "%sZug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n"_cp,
                     Rec_Line_Prefix, kN);
    }
}

}  // namespace

Gk10_Record *Gk10_Clear_Results(Gk10_Record *r) {
    if (!r) return nullptr;
    r->F_tp_Rd = 0;
    return r;
}

void Gk10_Reset(Gk10_Record *r) {
    if (!r) return;
    r->standardised = 1;
    // Both factors stay 0 until Gk10_Take_Annex_Factors or Gk10_Read fills them, so a record that
    // was only reset is not ready for Gk10_Compute.
    r->gamma_M2 = r->gamma_M7 = 0;
    Bolt_Clear(&r->fastener);
    r->n = 1;
    Plate_Clear(&r->plate);
    r->rupture = 0;
    r->tension = 1;
    r->punching = 1;
    r->F_tp_Rd = 0;
    r->category = 4;
}

void Gk10_Take_Annex_Factors(Gk10_Record *r) {
    if (!r) return;
    const int which[2] = {SAFETY_M2, SAFETY_M7};
    double *const out[2] = {&r->gamma_M2, &r->gamma_M7};
    Gk_Take_Annex_Factors(r->standardised, 2, which, out);
}

void Gk10_Defaults(Gk10_Record *r) {
    if (!r) return;
    Gk10_Reset(r);
    Bolt_Init(&r->fastener);
    r->plate.t = 20.0;
    Mat_Init(&r->plate.mat);
    // Has to follow Gk10_Reset, which zeroes both factors and sets the standardised switch that is
    // handed on here.
    Gk10_Take_Annex_Factors(r);
}

int Gk10_Check_Geometry(Gk10_Record *r, FILE *list, int, int flags) {
    if (!r) return 0;
    r->fastener.slip_resistant = 0;
    if (r->n < 1) r->n = 1;
    const int box = flags && !Rec_Quiet_Mode ? flags : 0;
    int failed = 0;
    if (Bolt_Check_Validity(&r->fastener, list, box)) failed = 1;
    if (Plate_Check_Dimensions(&r->plate, list, box, 0x41, "Anschlussblech: ")) failed = 1;
    return failed;
}

int Gk10_Compute(Gk10_Record *r, FILE *list, int level) {
    if (!r) return 1;
    r->F_tp_Rd = 0;
    Bolted_Connection_Record c;
    Safety_Factor_Set safety;
    Gk_Bolt_Connection(&c, &safety, &r->fastener, &r->plate);
    // Set after Gk_Bolt_Connection, so that nothing this call puts into the set can replace the
    // record's own factors.
    safety.gamma[SAFETY_M2] = r->gamma_M2;
    safety.gamma[SAFETY_M7] = r->gamma_M7;
    c.rupture = r->rupture;
    c.tension_category = r->category;
    if (list && level > 1)
        OList_Printf(list, "%sKategorie der Zugverbindung %s:\n", Rec_Line_Prefix, category_letter(r->category));

    int failed = 0;
    // Both checks run even if the first one fails, so each can write its part to the list. One
    // failure is enough to leave F_tp_Rd at 0.
    if (r->tension && BoltChk_Tension_Resistance(&c, list, level)) failed = 1;
    if (r->punching && BoltChk_Punching_Resistance(&c, list, level)) failed = 1;
    if (failed) {
        Gk_Resistance_Verdict(list, 0);
        return 1;
    }
    double per_bolt = 0;
    if (r->tension && r->punching)
        per_bolt = std::min(c.F_t_Rd, c.B_p_Rd);
    else if (r->tension)
        per_bolt = c.F_t_Rd;
    else if (r->punching)
        per_bolt = c.B_p_Rd;
    // Example: 4 bolts with F_t_Rd = 90000 N and B_p_Rd = 120000 N give 4 * 90000 = 360000 N,
    // which summary prints as 360.00 kN.
    r->F_tp_Rd = r->n * per_bolt;
    if (list) summary(r, list, level, r->F_tp_Rd);
    return Gk_Resistance_Verdict(list, r->F_tp_Rd);
}

void Gk10_Copy(const Gk10_Record *s, Gk10_Record *t) {
    if (!t) return;
    // Resetting first means that a null source leaves a plain reset record. The result stays 0 in
    // the copy and has to be computed again.
    Gk10_Reset(t);
    if (!s || s == t) return;
    t->standardised = s->standardised;
    t->gamma_M2 = s->gamma_M2;
    t->gamma_M7 = s->gamma_M7;
    Bolt_Copy(&s->fastener, &t->fastener);
    t->n = s->n;
    Plate_Copy(&s->plate, &t->plate);
    t->rupture = s->rupture;
    t->tension = s->tension;
    t->punching = s->punching;
    t->category = s->category;
}

// The order of the values is the file format and must match Gk10_Read. A further value belongs at
// the end, with a higher GK10_VERSION and its own version test in the reader.
int Gk10_Write(FILE *f, Gk10_Record *r) {
    if (!f || !r) return 1;
    if (Gk_Write_Version(f, GK10_VERSION)) return 1;
    if (Gk_Put(f, " %lf\n", r->gamma_M2)) return 1;
    if (Bolt_Write(f, &r->fastener)) return 1;
    if (Gk_Put(f, " %d", r->standardised) || Gk_Put(f, " %d\n", r->n)) return 1;
    if (Plate_Write(f, &r->plate)) return 1;
    if (Gk_Put(f, " %lf", r->gamma_M7)) return 1;
    return Gk_Put(f, " %d %d\n", r->tension, r->punching);
}

int Gk10_Read(FILE *f, Gk10_Record *r) {
    if (!f || !r) return 1;
    int v = 0;
    if (Gk_Read_Version(f, GK10_VERSION, &v)) return 1;
    // A version of 0 or less carries no data: the record stays as it was and the call succeeds.
    if (v <= 0) return 0;
    if (std::fscanf(f, "%lf", &r->gamma_M2) != 1) return 1;
    if (Bolt_Read(f, &r->fastener)) return 1;
    // Each test admits the values present from that version on. A version 3 file stops after n, so
    // the plate, gamma_M7 and the two check switches keep what the record held before.
    if (v >= 2 && std::fscanf(f, "%d", &r->standardised) != 1) return 1;
    if (v >= 3 && std::fscanf(f, "%d", &r->n) != 1) return 1;
    if (v >= 4 && Plate_Read(f, &r->plate)) return 1;
    if (v >= 5 && std::fscanf(f, "%lf", &r->gamma_M7) != 1) return 1;
    if (v >= 6 && std::fscanf(f, "%d%d", &r->tension, &r->punching) != 2) return 1;
    return 0;
}

int Gk10_Print(const Gk10_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    Gk_Print_Bolt_And_Plate(list, &r->fastener, &r->plate, flags);
    if (r->n > 1) OList_Printf(list, "%sAnzahl Schrauben n╬\\s╬r = %d\n"_cp, Rec_Line_Prefix, r->n);
    const char *const names[2] = {"2", "7"};
    const double values[2] = {r->gamma_M2, r->gamma_M7};
    return Gk_Print_Factor_Line(list, r->standardised, r->fastener.slip_resistant ? 2 : 1, names, values);
}
