// Basic component 12, bolts in bearing: reset, defaults, geometry check of the bolt field, the
// bearing resistance of every bolt with the end and edge distances of its place in the field and
// their sum, copy, file form (version 8, with the row-count upgrade of older files) and input echo.
#include "gk12_bearing.h"

#include "bolt_check.h"
#include "bolt_connection.h"
#include "gk_frame.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "rec_version.h"
#include "safety.h"
#include "vexowin_msg.h"

namespace {

// Adds up the bearing resistances of a rectangular field of n_s1 rows with n_s2 bolts each,
// calling the single-bolt check once per bolt with the distances that apply at its place.
// Gk12_Check_Geometry should run before Gk12_Compute: it raises counts below 1, rejects counts
// above the limit and missing spacings, and drops a row label that does not fit the field. The sum
// is kept in F_b_Rd in newtons and is neither copied nor stored. Reading fills only what the
// file's version holds and derives the number of rows for files that lack it, so the record should
// be reset first.
enum { GK12_VERSION = 8 };

// Tests the upper limit only; counts below 1 pass here and are raised to 1 by Gk12_Check_Geometry.
bool count_valid(int n) { return n <= GK12_MAX_BOLTS; }

// The single-lap case: one shear plane, one bolt row and no row spacing.
bool single_lap_case(const Gk12_Record *r) {
    // All four conditions must hold, and a p1 below 0.01 mm counts as no spacing. Gk12_Compute and
    // Gk12_Print share this test, so the echo names the case exactly when the bearing check is
    // told of it.
    return r->single_lap && r->shear_planes == 1 && r->p1 < 0.01 && r->n_s1 == 1;
}

void sum_line(const Gk12_Record *r, FILE *list, int level) {
    // The product is formed in long long, so two large counts cannot overflow int.
    const long long bolts = static_cast<long long>(r->n_s1) * r->n_s2;
    const double kN = r->F_b_Rd * 0.001;
    if (level <= 0) {
        OList_Printf(list, "%s%sF╬\\b,Rd"_cp, Rec_Line_Prefix, bolts >= 2 ? "▓"_cp : "");
        // A label of 1 or more is appended to the index of the symbol, so label 3 ends it in
        // "b,Rd,3". Gk12_Check_Geometry leaves a label only for one row of several bolts.
        if (r->row_label >= 1) OList_Printf(list, ",%d", r->row_label);
        OList_Printf(list, "╬r = %.2lf kN\n"_cp, kN);
    } else if (bolts > 1) {
        OList_Printf(list, "%sLochleibungstragfähigkeit für %dx%d Schrauben:  ▓F╬\\b,Rd╬r = %.2lf kN\n"_cp,
                     Rec_Line_Prefix, r->n_s1, r->n_s2, kN);
    }
}

// One line of distances of the echo ("Randabstand ...,  Lochabstand ..."); nothing when neither is set.
void distance_line(FILE *list, const char *edge_format, double edge, const char *pitch_format, double pitch) {
    // Both formats go straight to the print call with one double, so each must hold exactly one
    // %lf conversion. With 40 and 120 both parts appear, joined by a comma; a value up to 0.001
    // drops its part.
    const bool with_edge = edge > 0.001, with_pitch = pitch > 0.001;
    if (!with_edge && !with_pitch) return;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (with_edge) OList_Printf(list, edge_format, edge);
    if (with_edge && with_pitch) OList_Printf(list, ",  ");
    if (with_pitch) OList_Printf(list, pitch_format, pitch);
    OList_Printf(list, "\n");
}

}  // namespace

Gk12_Record *Gk12_Clear_Results(Gk12_Record *r) {
    if (!r) return nullptr;
    r->F_b_Rd = 0;
    return r;
}

void Gk12_Reset(Gk12_Record *r) {
    if (!r) return;
    r->standardised = 1;
    r->gamma_M2 = 0;
    Bolt_Clear(&r->fastener);
    r->t_p = 0;
    Plate_Clear(&r->plate);
    r->n_s1 = 1;
    // Files below version 4 do not hold n_s2, so a record that was reset before reading keeps
    // these 2 bolts per row.
    r->n_s2 = 2;
    r->e1 = r->e2 = r->p1 = r->p2 = 0;
    r->single_lap = 1;
    r->shear_planes = 1;
    r->F_b_Rd = 0;
    r->row_label = 0;
    r->slot_percent = 0;
}

void Gk12_Take_Annex_Factors(Gk12_Record *r) {
    if (!r) return;
    const int which[1] = {SAFETY_M2};
    double *const out[1] = {&r->gamma_M2};
    Gk_Take_Annex_Factors(r->standardised, 1, which, out);
}

void Gk12_Defaults(Gk12_Record *r) {
    if (!r) return;
    Gk12_Reset(r);
    Bolt_Init(&r->fastener);
    r->plate.t = 20.0;
    Mat_Init(&r->plate.mat);
    // The start field is 2 x 2 bolts. Having more than one row and more than one bolt per row, it
    // needs both p1 and p2 set, or Gk12_Check_Geometry would reject it.
    r->n_s1 = 2;
    r->n_s2 = 2;
    r->e1 = 40.0;
    r->e2 = 30.0;
    r->p1 = 120.0;
    r->p2 = 80.0;
    Gk12_Take_Annex_Factors(r);
}

int Gk12_Check_Geometry(Gk12_Record *r, FILE *list, int, int flags) {
    if (!r) return 0;
    if (r->n_s1 < 1) r->n_s1 = 1;
    if (r->n_s2 < 1) r->n_s2 = 1;
    int failed = 0;
    // A spacing is required only where there are neighbours: 2 rows with p1 = 0 fail, while 1 row
    // with p1 = 0 passes. The same holds for p2 within a row.
    if (r->n_s1 != 1 && r->p1 < 0.01) failed = 1;
    if (r->n_s2 > 1 && r->p2 < 0.01) failed = 1;
    if (!count_valid(r->n_s1) || !count_valid(r->n_s2)) failed = 1;
    const int box = flags && !Rec_Quiet_Mode ? flags : 0;
    if (Bolt_Check_Validity(&r->fastener, list, box)) failed = 1;
    if (Plate_Check_Dimensions(&r->plate, list, box, PLATE_SEL_MATERIAL | PLATE_SEL_THICKNESS, "Anschlussblech: "))
        failed = 1;
    // The label stands for a single row of several bolts; for any other field it is set to 0, so
    // sum_line prints no row index.
    if (!(r->n_s1 == 1 && r->n_s2 > 1)) r->row_label = 0;
    return failed;
}

int Gk12_Compute(Gk12_Record *r, FILE *list, int level) {
    if (!r) return 1;
    r->F_b_Rd = 0;
    Bolted_Connection_Record c;
    Safety_Factor_Set safety;
    Gk_Bolt_Connection(&c, &safety, &r->fastener, &r->plate);
    safety.gamma[SAFETY_M2] = r->gamma_M2;
    c.t_p = r->t_p;
    c.packing = r->t_p > 0.001;
    c.p1 = r->p1;
    c.p2 = r->p2;
    c.shear_planes = r->shear_planes;
    c.bearing_share = r->slot_percent;
    if (single_lap_case(r)) c.options |= BOLTCONN_SINGLE_ROW;

    bool error = false;
    for (int row = 1; row <= r->n_s1; ++row) {
        // each row headed, also at level 1, so that every bearing line says its row
        if (list && level > 0 && r->n_s1 != 1) OList_Printf(list, "%sSchraubenreihe %d:\n", Rec_Line_Prefix, row);
        // Only the first row has the end distance e1. Later rows pass 0 for it and are described
        // by the spacing p1, which stays the same for the whole field.
        c.e1 = row == 1 ? r->e1 : 0;
        for (int bolt = 1; bolt <= r->n_s2; ++bolt) {
            if (list && level > 0 && r->n_s2 != 1) {
                OList_Printf(list, "%sSchraube %d: ", Rec_Line_Prefix, bolt);
                // At level 1 the output of the check continues on the line of the bolt's heading;
                // higher levels start it on a new line.
                if (level > 1) OList_Printf(list, "\n");
            }
            // The first and last bolt of a row lie at an edge, inner ones get 0. With 3 bolts,
            // numbers 1 and 3 take e2 and number 2 does not; a single bolt is both first and last
            // and takes it.
            c.e2 = bolt == 1 || bolt == r->n_s2 ? r->e2 : 0;
            c.F_b_Rd1 = 0;  // a fastener without a bearing resistance stores nothing
            if (BoltChk_Bearing_Resistance(&c, list, level, 1)) {
                error = true;  // the rest of this row is skipped, the next row still runs
                break;
            }
            // The sum grows bolt by bolt, so after an error it still holds the bolts that passed.
            // If bolt 2 of row 1 fails, bolt 1 stays counted and the later rows are added; callers
            // must go by the return code, not by F_b_Rd alone.
            r->F_b_Rd += c.F_b_Rd1;
        }
    }
    if (error) {
        if (list && r->F_b_Rd < 0.001) Gk_Resistance_Verdict(list, r->F_b_Rd);
        return 1;
    }
    // Without a list the usable limit of 0.001 N is tested right here, and neither sum line nor
    // verdict is needed.
    if (!list) return r->F_b_Rd < 0.001 ? 1 : 0;
    sum_line(r, list, level);
    return Gk_Resistance_Verdict(list, r->F_b_Rd);
}

void Gk12_Copy(const Gk12_Record *s, Gk12_Record *t) {
    if (!t) return;
    Gk12_Reset(t);
    if (!s || s == t) return;
    t->standardised = s->standardised;
    t->gamma_M2 = s->gamma_M2;
    Bolt_Copy(&s->fastener, &t->fastener);
    t->t_p = s->t_p;
    Plate_Copy(&s->plate, &t->plate);
    t->n_s1 = s->n_s1;
    t->n_s2 = s->n_s2;
    t->e1 = s->e1;
    t->e2 = s->e2;
    t->p1 = s->p1;
    t->p2 = s->p2;
    t->single_lap = s->single_lap;
    t->shear_planes = s->shear_planes;
    t->row_label = s->row_label;
    t->slot_percent = s->slot_percent;
}

int Gk12_Write(FILE *f, Gk12_Record *r) {
    if (!f || !r) return 1;
    if (Gk_Write_Version(f, GK12_VERSION)) return 1;
    if (Gk_Put(f, " %d %lf\n", 0, r->gamma_M2)) return 1;
    if (Gk_Put(f, " %lf %lf %lf %lf\n", r->e1, r->e2, r->p1, r->p2)) return 1;
    if (Bolt_Write(f, &r->fastener)) return 1;
    if (Plate_Write(f, &r->plate)) return 1;
    if (Gk_Put(f, " %d", r->standardised) || Gk_Put(f, " %d", r->n_s2)) return 1;
    if (Gk_Put(f, " %d %lf", r->single_lap, r->t_p)) return 1;
    if (Gk_Put(f, " %d %d", r->shear_planes, r->n_s1)) return 1;
    // These zeros and the cleared profile fill places that version 8 requires. Gk12_Read expects
    // all of them and fails if they are missing, although it keeps none of the values.
    if (Gk_Put(f, " %d %d %d %d %d\n", 0, 0, 0, 0, 0)) return 1;
    Profile_Record reserved;
    Profile_Clear(&reserved);
    return Profile_Write(f, &reserved);
}

int Gk12_Read(FILE *f, Gk12_Record *r) {
    if (!f || !r) return 1;
    int v = 0;
    if (Gk_Read_Version(f, GK12_VERSION, &v)) return 1;
    if (v >= 1) {
        int reserved;
        if (std::fscanf(f, "%d%lf", &reserved, &r->gamma_M2) != 2) return 1;
        if (std::fscanf(f, "%lf%lf%lf%lf", &r->e1, &r->e2, &r->p1, &r->p2) != 4) return 1;
        if (Bolt_Read(f, &r->fastener)) return 1;
        if (Plate_Read(f, &r->plate)) return 1;
        if (v == 1) {
            // a version-1 file holds a second plate behind the first: read and dropped
            Plate_Record second;
            Plate_Clear(&second);
            if (Plate_Read(f, &second)) return 1;
        }
        if (v >= 3 && std::fscanf(f, "%d", &r->standardised) != 1) return 1;
        if (v >= 4 && std::fscanf(f, "%d", &r->n_s2) != 1) return 1;
        if (v >= 5) {
            if (std::fscanf(f, "%d%lf", &r->single_lap, &r->t_p) != 2) return 1;
            // The stored value is read to stay in step with the file but is replaced by 1 for
            // versions 5 and 6; from version 7 on it counts.
            if (v <= 6) r->single_lap = 1;
        }
        if (v >= 6 && std::fscanf(f, "%d%d", &r->shear_planes, &r->n_s1) != 2) return 1;
        if (v >= 8) {
            int zero[5];
            if (std::fscanf(f, "%d%d%d%d%d", &zero[0], &zero[1], &zero[2], &zero[3], &zero[4]) != 5) return 1;
            Profile_Record scratch;
            Profile_Clear(&scratch);
            if (Profile_Read(f, &scratch)) return 1;
        }
        // a count from the file drives the bolt loop of the computation
        if (!count_valid(r->n_s1) || !count_valid(r->n_s2)) return 1;
        // From version 6 on the file states n_s1 itself, so the derivation below must not
        // overwrite it.
        if (v >= 6) return 0;
    }
    // files without the row count: a row spacing means two rows
    if (r->p1 > 0.01) {
        r->n_s1 = 2;
        if (!Rec_Quiet_Mode)
            PrintMessage("%s", "Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und Querrichtung festzulegen.\nBitte überprüfen Sie ggf. die Eingabe der Belastung."_cp);
    } else {
        r->n_s1 = 1;
    }
    return 0;
}

int Gk12_Print(const Gk12_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    Gk_Print_Bolt_And_Plate(list, &r->fastener, &r->plate, flags);
    OList_Printf(list, "%s%d-schnittige Verbindung", Rec_Line_Prefix, r->shear_planes);
    if (r->t_p != 0) {
        OList_Printf(list, " mit Futterblech, Blechdicke");
        OList_Printf(list, " t╬\\p╬r = %.1lf mm"_cp, r->t_p);
    }
    OList_Printf(list, "\n");
    if (r->e1 > 0.001 || r->p1 > 0.001) {
        OList_Printf(list, "%sLochleibung in Kraftrichtung", Rec_Line_Prefix);
        OList_Printf(list, ":\n");
        // It has to be a named local: it lives until the closing brace and so spans the lines of
        // this block, whereas an unnamed temporary would be gone at the end of its own statement.
        const OList_Indent in(list);
        if (r->n_s1 > 1) OList_Printf(list, "%sAnzahl Schraubenreihen n╬\\s1╬r = %d\n"_cp, Rec_Line_Prefix, r->n_s1);
        distance_line(list, "Randabstand e╬\\1╬r = %.1lf mm"_cp, r->e1, "Lochabstand p╬\\1╬r = %.1lf mm"_cp, r->p1);
        if (single_lap_case(r))
            OList_Printf(list, "%seinschnittige Verbindung mit nur einer Schraubenreihe\n", Rec_Line_Prefix);
    }
    if (r->e2 > 0.001 || r->p2 > 0.001) {
        OList_Printf(list, "%sLochleibung quer zur Kraftrichtung", Rec_Line_Prefix);
        OList_Printf(list, ":\n");
        const OList_Indent in(list);
        if (r->n_s2 > 1)
            OList_Printf(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\s2╬r = %d\n"_cp, Rec_Line_Prefix, r->n_s2);
        distance_line(list, "Randabstand e╬\\2╬r = %.1lf mm"_cp, r->e2, "Lochabstand p╬\\2╬r = %.1lf mm"_cp, r->p2);
    }
    OList_Printf(list, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf"_cp, Rec_Line_Prefix, r->gamma_M2);
    return OList_Printf(list, "%s\n", r->standardised ? "  (genormt)" : "  (benutzerdefiniert)");
}
