// Basic component 11, bolts in shear: reset, defaults, geometry check with the categories, the
// shear or slip resistance of the group with its sum line and the optional tension part, copy,
// file form (version 9) and input echo.
#include "gk11_shear.h"

#include "bolt_check.h"
#include "bolt_connection.h"
#include "gk_frame.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "rec_version.h"
#include "safety.h"

namespace {

// Finds the shear or slip resistance of a bolt group and, when with_tension is set, a separate
// tension resistance of the same bolts. Gk11_Check_Geometry has to run before Gk11_Compute, and
// again after Gk11_Read, because it derives both connection categories from the fastener and the
// file does not hold them. Gk11_Compute takes the resistance from the check chosen by
// slip_resistant, scales it to the group, and goes on to tension_part only if that check gave a
// usable value. The group results stay in the record in newtons and are left out of copies and
// files.
enum { GK11_VERSION = 9 };

const char *category_letter(int c) {
    static const char *const letters[6] = {"-", "A", "B", "C", "D", "E"};
    return c >= 0 && c <= 5 ? letters[c] : "-";
}

void sum_line(const Gk11_Record *r, FILE *list, int level, bool slip) {
    const double kN = r->F_v_Rd * 0.001;
    if (level <= 0) {
        OList_Printf(list, "%sF╬\\v,Rd╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, kN);
        return;
    }
    // Example: 4 bolts with 2 shear planes print the factors 4 and 2 ahead of the symbol, then the
    // group value. One bolt in one plane gets no line, because the group value equals the value of
    // the check.
    const bool planes = r->shear_planes > 1;
    if (r->n > 1)
        OList_Printf(list, "%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  ▓F╬\\v,Rd╬r = %d%s"_cp,
                     Rec_Line_Prefix, r->n, "n", r->shear_planes, r->n, Rec_Times_Sign);
    else if (planes)
        OList_Printf(list, "%sAbschertragfähigkeit je Schraube (%d-schnittig):  ▓F╬\\v,Rd╬r = "_cp, Rec_Line_Prefix,
                     r->shear_planes);
    else
        return;
    if (planes) OList_Printf(list, "%d%s", r->shear_planes, Rec_Times_Sign);
    OList_Printf(list, "F╬\\%s,Rd╬r = %.2lf kN\n"_cp, slip ? "s" : "v", kN);
}

// The tension resistance of the same bolts (shear with tension): 1 when it fails.
int tension_part(Gk11_Record *r, FILE *list, int level) {
    Bolted_Connection_Record c;
    Safety_Factor_Set safety;
    // No plate is passed here: only the bolt's own tension check follows, without the punching
    // check that component 10 can add.
    Gk_Bolt_Connection(&c, &safety, &r->fastener, nullptr);
    safety.gamma[SAFETY_M2] = r->gamma_M2;  // no gamma_M7: no preload limit
    c.tension_category = r->tension_category;
    if (list && level > 1)
        OList_Printf(list, "%sKategorie der Zugverbindung %s:\n", Rec_Line_Prefix,
                     category_letter(r->tension_category));
    if (BoltChk_Tension_Resistance(&c, list, level)) {
        Gk_Resistance_Verdict(list, 0);
        return 1;
    }
    // The check gives the value of one bolt, the record keeps that of the group: 4 bolts of 90000
    // N each give 360000 N, printed as 360.00 kN.
    r->F_t_Rd = r->n * c.F_t_Rd;
    if (list) {
        if (level <= 0)
            OList_Printf(list, "%sF╬\\t,Rd╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, r->F_t_Rd * 0.001);
        else if (r->n > 1)
            OList_Printf(list, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n"_cp,
                         Rec_Line_Prefix, r->n, r->n, Rec_Times_Sign, r->F_t_Rd * 0.001);
    }
    return Gk_Resistance_Verdict(list, r->F_t_Rd);
}

}  // namespace

Gk11_Record *Gk11_Clear_Results(Gk11_Record *r) {
    if (!r) return nullptr;
    r->F_v_Rd = r->F_t_Rd = 0;
    return r;
}

void Gk11_Reset(Gk11_Record *r) {
    if (!r) return;
    r->standardised = 1;
    r->gamma_M2 = r->gamma_M3 = 0;
    r->options = 0;
    Bolt_Clear(&r->fastener);
    r->shear_planes = 1;
    r->t_p = 0;
    r->n = 1;
    r->slip_class = 0;
    r->with_tension = 0;
    r->L_j = 0;
    r->F_v_Rd = r->F_t_Rd = 0;
    // Both start at 1, category A. Gk11_Check_Geometry replaces them with 1 or 3 for shear and 4
    // or 5 for tension, so a record that skips it is computed with A for both.
    r->shear_category = 1;
    r->tension_category = 1;
}

void Gk11_Take_Annex_Factors(Gk11_Record *r) {
    if (!r) return;
    // The two arrays run in parallel: out[i] is the target for the factor named by which[i], so an
    // entry must be added or moved in both, and the count passed below must follow.
    const int which[2] = {SAFETY_M2, SAFETY_M3};
    double *const out[2] = {&r->gamma_M2, &r->gamma_M3};
    Gk_Take_Annex_Factors(r->standardised, 2, which, out);
}

void Gk11_Defaults(Gk11_Record *r) {
    if (!r) return;
    Gk11_Reset(r);
    Bolt_Init(&r->fastener);
    Gk11_Take_Annex_Factors(r);
}

int Gk11_Check_Geometry(Gk11_Record *r, FILE *list, int, int flags) {
    if (!r) return 0;
    if (r->n < 1) r->n = 1;
    int failed = 0;
    if (r->options && !(r->options & GK11_THREAD_IN_SHEAR_PLANE)) failed = 1;
    if (Bolt_Check_Validity(&r->fastener, list, flags && !Rec_Quiet_Mode ? flags : 0)) failed = 1;
    if (r->fastener.fitted && (r->options & GK11_THREAD_IN_SHEAR_PLANE)) failed = 1;
    // Both categories are set even when the check has failed. The numbers are indices for
    // category_letter: a slip-resistant fastener gives 3, printed as C, and a preloaded one gives
    // 5, printed as E.
    r->shear_category = r->fastener.slip_resistant ? 3 : 1;
    r->tension_category = r->fastener.preloaded ? 5 : 4;
    return failed;
}

int Gk11_Compute(Gk11_Record *r, FILE *list, int level) {
    if (!r) return 1;
    // Clearing both results up front means that after an early return, or with with_tension off,
    // F_t_Rd reads 0 and not the value of an earlier run.
    Gk11_Clear_Results(r);
    Bolted_Connection_Record c;
    Safety_Factor_Set safety;
    Gk_Bolt_Connection(&c, &safety, &r->fastener, nullptr);
    safety.gamma[SAFETY_M2] = r->gamma_M2;
    safety.gamma[SAFETY_M3] = r->gamma_M3;
    if (r->options & GK11_THREAD_IN_SHEAR_PLANE) c.options |= BOLTCONN_THREAD_IN_PLANE;
    c.t_p = r->t_p;
    // A thickness up to 0.001 mm counts as no packing plate; Gk11_Print uses the same limit for
    // its echo.
    c.packing = r->t_p > 0.001;
    c.shear_category = r->shear_category;

    const bool slip = r->fastener.slip_resistant;
    int rc;
    double per_bolt, factor;
    if (slip) {
        // The slip check gets no acting tension force, even when with_tension is set.
        c.F_t_Ed = 0;
        c.shear_planes = r->shear_planes;
        c.slip_class = r->slip_class;
        if (list && level > 0)
            OList_Printf(list, "%sKategorie der Scherverbindung %s,  Gleitflächenklasse %s:\n"_cp, Rec_Line_Prefix,
                         category_letter(r->shear_category), BoltChk_Slip_Class_Letter(r->slip_class));
        rc = BoltChk_Slip_Resistance_Uls(&c, list, level);
        per_bolt = c.F_s_Rd;
        // The number of friction surfaces has already gone to the slip check in c.shear_planes, so
        // the group factor is the bolt count alone.
        factor = r->n;
    } else {
        if (list && level > 1)
            OList_Printf(list, "%sKategorie der Scherverbindung %s:\n", Rec_Line_Prefix,
                         category_letter(r->shear_category));
        rc = BoltChk_Shear_Resistance(&c, list, level);
        per_bolt = c.F_v_Rd;
        // This check is not given the number of planes, so they are multiplied in here: 4 bolts
        // with 2 planes give the factor 8, and 60000 N per plane becomes 480000 N. Converting n
        // first keeps the product out of int arithmetic.
        factor = double(r->n) * r->shear_planes;
    }
    // no usable resistance of a single bolt is a failure, whatever the bolt check reported
    if (per_bolt < 0.001) return 1;
    r->F_v_Rd = factor * per_bolt;
    if (list) sum_line(r, list, level, slip);
    // A failed verdict gives 1; otherwise the bolt check's own code is kept, and it reaches the
    // caller unchanged when no tension part is asked for.
    const int shear = Gk_Resistance_Verdict(list, r->F_v_Rd) ? 1 : rc;
    if (!r->with_tension) return shear;
    // Runs even if the shear code is nonzero, so the tension resistance is still worked out. The
    // two values stand side by side; no interaction between them is formed.
    const int tension = tension_part(r, list, level);
    return shear || tension ? 1 : 0;
}

void Gk11_Copy(const Gk11_Record *s, Gk11_Record *t) {
    if (!t) return;
    Gk11_Reset(t);
    if (!s || s == t) return;
    t->standardised = s->standardised;
    t->gamma_M2 = s->gamma_M2;
    t->gamma_M3 = s->gamma_M3;
    t->options = s->options;
    Bolt_Copy(&s->fastener, &t->fastener);
    t->shear_planes = s->shear_planes;
    t->t_p = s->t_p;
    t->n = s->n;
    t->slip_class = s->slip_class;
    t->with_tension = s->with_tension;
    t->L_j = s->L_j;
    t->shear_category = s->shear_category;
    t->tension_category = s->tension_category;
}

int Gk11_Write(FILE *f, Gk11_Record *r) {
    if (!f || !r) return 1;
    if (Gk_Write_Version(f, GK11_VERSION)) return 1;
    // The leading 0 here and the closing 0.0 only hold places in the format. Gk11_Read reads them
    // into locals and drops them; without the first one, the later values would be read from the
    // wrong positions.
    if (Gk_Put(f, " %d %d %lf\n", 0, r->options, r->gamma_M2)) return 1;
    if (Bolt_Write(f, &r->fastener)) return 1;
    if (Gk_Put(f, " %lf", r->t_p) || Gk_Put(f, " %d", r->standardised) || Gk_Put(f, " %d\n", r->n)) return 1;
    if (Gk_Put(f, " %d %lf %d %d %lf", r->slip_class, r->gamma_M3, r->with_tension, r->shear_planes, r->L_j)) return 1;
    return Gk_Put(f, " %lf\n", 0.0);
}

int Gk11_Read(FILE *f, Gk11_Record *r) {
    if (!f || !r) return 1;
    int v = 0;
    if (Gk_Read_Version(f, GK11_VERSION, &v)) return 1;
    if (v <= 0) return 0;
    int reserved;
    if (std::fscanf(f, "%d%d%lf", &reserved, &r->options, &r->gamma_M2) != 3) return 1;
    if (Bolt_Read(f, &r->fastener)) return 1;
    if (v == 1) {
        // a version-1 file holds the whole packing plate: only its thickness is kept
        Plate_Record packing;
        // The local record has no defined content until it is cleared, so this must come before
        // the read.
        Plate_Clear(&packing);
        if (Plate_Read(f, &packing)) return 1;
        r->t_p = packing.t;
    } else if (std::fscanf(f, "%lf", &r->t_p) != 1) {
        return 1;
    }
    // The tests follow the order in which Gk11_Write puts the values. A version 5 file ends after
    // gamma_M3, so with_tension, shear_planes and L_j keep what the record held, which is why it
    // should be reset before reading.
    if (v >= 3 && std::fscanf(f, "%d", &r->standardised) != 1) return 1;
    if (v >= 4 && std::fscanf(f, "%d", &r->n) != 1) return 1;
    if (v >= 5 && std::fscanf(f, "%d%lf", &r->slip_class, &r->gamma_M3) != 2) return 1;
    if (v >= 6 && std::fscanf(f, "%d", &r->with_tension) != 1) return 1;
    if (v >= 7 && std::fscanf(f, "%d", &r->shear_planes) != 1) return 1;
    if (v >= 8 && std::fscanf(f, "%lf", &r->L_j) != 1) return 1;
    double spare;
    if (v >= 9 && std::fscanf(f, "%lf", &spare) != 1) return 1;
    return 0;
}

int Gk11_Print(const Gk11_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    // The fastener's own echo names the thread in the shear plane only when the record says so;
    // its switch is the thread flag, not the number of shear planes.
    const int thread_note = (r->options & GK11_THREAD_IN_SHEAR_PLANE) ? 1 : -1;
    Bolt_Print(&r->fastener, thread_note, 6, list, flags);
    OList_Printf(list, "%s%d-schnittige Verbindung", Rec_Line_Prefix, r->shear_planes);
    if (r->t_p > 0.001) OList_Printf(list, " mit Futterblech, Blechdicke t╬\\p╬r = %.1lf mm"_cp, r->t_p);
    OList_Printf(list, "\n");
    if (r->L_j > 0.001)
        OList_Printf(
            list,
            "%slanger Anschluss in Kraftrichtung: Abstand zwischen erster und letzter Schraube L╬\\j╬r = %.1lf mm\n"_cp,
            Rec_Line_Prefix, r->L_j);
    if (r->fastener.slip_resistant)
        OList_Printf(list, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n"_cp, Rec_Line_Prefix,
                     BoltChk_Slip_Class_Letter(r->slip_class), BoltChk_Friction(r->slip_class));
    if (r->with_tension) OList_Printf(list, "%sAbscheren mit Zug\n", Rec_Line_Prefix);
    if (r->n > 1) OList_Printf(list, "%sAnzahl Schrauben n╬\\s╬r = %d\n"_cp, Rec_Line_Prefix, r->n);
    const char *const names[2] = {"2", "3"};
    const double values[2] = {r->gamma_M2, r->gamma_M3};
    // The M3 factor is included only for a fastener that is both preloaded and slip-resistant;
    // with a count of 1 just the first entry, M2, is handed on for printing.
    const int count = r->fastener.preloaded && r->fastener.slip_resistant ? 2 : 1;
    return Gk_Print_Factor_Line(list, r->standardised, count, names, values);
}
