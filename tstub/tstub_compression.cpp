// The T-stub in compression: initialisation, copy, the file form (version 2; versions 0 and 1
// have no column plate width and no reserved material), the data check and the input report.
#include "tstub_compression.h"

#include "io_text.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_msg.h"

#include <cmath>

// Sets the start state that TStub_Copy_Compression also builds on. With c2 = 0 the record counts
// as a base plate, since the check and the report both test c2 < 0.1. It does not pass
// TStub_Check_Compression_Data as it stands: c1, t_s and b_s are 0 and must be at least 1. A null
// record is ignored.
void TStub_Init_Compression(TStub_Compression_Record *r) {
    if (!r) return;
    Plate_Clear(&r->plate);
    r->beta_j = 2.0 / 3.0;
    r->area_ratio = 1.0;
    r->f_ck = 20.0;
    r->c1 = r->c2 = r->t_s = r->b_s = r->f_c_ed = 0;
    r->check_mode = r->loads_given = r->summary = 0;
    r->safety = nullptr;
    r->l_eff = r->b_eff = 0;
}

// Copies only the input values. The target is reset first, so check_mode, loads_given, summary,
// safety, l_eff and b_eff end in their start state instead of following the source. A null source
// therefore leaves a freshly initialised target. Source and target must be different records,
// because the reset comes before the source is read.
void TStub_Copy_Compression(const TStub_Compression_Record *source, TStub_Compression_Record *target) {
    if (!target) return;
    TStub_Init_Compression(target);
    if (!source) return;
    Plate_Copy(&source->plate, &target->plate);
    target->beta_j = source->beta_j;
    target->area_ratio = source->area_ratio;
    target->f_ck = source->f_ck;
    target->c1 = source->c1;
    target->c2 = source->c2;
    target->t_s = source->t_s;
    target->b_s = source->b_s;
    target->f_c_ed = source->f_c_ed;
}

// Writes version, plate, eight values and a material, in the order TStub_Read_Compression expects;
// a change here needs a matching version branch there. loads_given, safety and the results are not
// stored. Values carry six decimals, so a beta_j of 2/3 comes back as 0.666667. Returns 1 at the
// first failed step, which can leave a partial record in the file.
int TStub_Write_Compression(FILE *file, TStub_Compression_Record *r) {
    if (!file || !r) return 1;
    if (std::fprintf(file, " %d\n", (int)TSTUB_COMPRESSION_VERSION) < 0) return 1;
    if (Plate_Write(file, &r->plate)) return 1;
    if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->beta_j, r->area_ratio, r->f_ck, r->f_c_ed, r->c1,
                     r->c2, r->t_s, r->b_s) < 0)
        return 1;
    // a reserved material, always in its start state
    Material_Record reserved;
    Mat_Clear(&reserved);
    return Mat_Write(file, &reserved) ? 1 : 0;
}

// Fills the record in place, so after a return of 1 it may hold a mixture of old and new values.
// Fields that the file form lacks, such as loads_given and safety, keep what the caller had in
// them.
int TStub_Read_Compression(FILE *file, TStub_Compression_Record *r) {
    if (!file || !r) return 1;
    int version;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    if (!Rec_Check_Version(version, TSTUB_COMPRESSION_VERSION, 0)) return 1;
    if (Plate_Read(file, &r->plate)) return 1;
    // Stops at seven values because layout 0 has no b_s; later layouts supply it as the eighth,
    // read below.
    if (std::fscanf(file, "%lf%lf%lf%lf%lf%lf%lf", &r->beta_j, &r->area_ratio, &r->f_ck, &r->f_c_ed, &r->c1, &r->c2,
                    &r->t_s) != 7)
        return 1;
    if (version < 1) {
        // Layout 0 takes the full plate width for b_s, which meets the check's limit b_s <=
        // plate.b. The length follows from the parts: t_s = 10, c1 = 50 and c2 = 40 give 100.
        r->b_s = r->plate.b;
        r->plate.l = r->t_s + r->c1 + r->c2;
    } else {
        if (std::fscanf(file, "%lf", &r->b_s) != 1) return 1;
        if (version >= 2) {
            // The material is read only to move the file position past it, so that whatever
            // follows the record is read from the right place. Its values are dropped.
            Material_Record scratch;
            Mat_Clear(&scratch);
            if (Mat_Read(file, &scratch)) return 1;
        }
    }
    // The ranges hold for what every layout gives, the plate length that layout 0 derives
    // included: a record that reads writes and reads back.
    const double factors[] = {r->beta_j, r->area_ratio};
    const double lengths[] = {r->c1, r->c2, r->t_s, r->b_s, r->plate.l};
    if (!Rec_Values_In_Range(factors, 2, REC_LIMIT_FACTOR) || !Rec_Value_In_Range(r->f_ck, REC_LIMIT_STRESS) ||
        !Rec_Value_In_Range(r->f_c_ed, REC_LIMIT_FORCE) || !Rec_Values_In_Range(lengths, 5, REC_LIMIT_LENGTH))
        return 1;
    return 0;
}

// Returns 0 for usable data and 1 for an error or a null record. Errors are collected rather than
// ending the check, so one call can report several. The list and the message boxes are independent
// outputs; without both, only the return value tells of an error. The record may be changed, see
// area_ratio.
int TStub_Check_Compression_Data(TStub_Compression_Record *r, FILE *list, int boxes, int named) {
    if (!r) return 1;
    const char *context = named ? "Äquivalenter T-Stummel (Druck): "_cp : "";
    bool error = false;
    // Each format passed in must contain exactly one %s, which takes the context. The box shows
    // the same general text whatever the list line says.
    const auto geometry_error = [&](const char *list_format) {
        if (list) OList_Printf(list, list_format, context);
        if (boxes) PrintMessage("%s", "Fehler in den Geometriedaten");
        error = true;
    };
    // A value that is not a finite number (which no comparison below would catch) is an error of
    // its own, and the record's other checks are not made on it.
    const double values[] = {r->beta_j, r->area_ratio, r->f_ck,    r->f_c_ed,  r->c1,     r->c2,
                             r->t_s,    r->b_s,        r->plate.t, r->plate.b, r->plate.l};
    bool finite = true;
    for (double v : values) finite = finite && std::isfinite(v);
    if (!finite) {
        geometry_error("%sFehler in den Geometriedaten\n");
    } else {
        // Limits the ratio to 1 .. 9 in the record itself without a message: 0.5 becomes 1 and 12
        // becomes 9, and later users see the limited value.
        if (r->area_ratio < 1) r->area_ratio = 1;
        if (r->area_ratio > 9) r->area_ratio = 9;
        // c2 below 0.1 selects the base plate, where b_s is needed and may exceed the plate width
        // by no more than 0.001. Otherwise c2 must be at least 1 and b_s is not checked, so a c2
        // of 0.5 is an error and not a base plate.
        if (r->c2 < 0.1) {
            if (Plate_Check_Dimensions(&r->plate, list, boxes, 0x71, context)) error = true;
            if (r->c1 < 1 || r->t_s < 1 || r->b_s < 1) geometry_error("%sFehler in den Geometriedaten\n");
            if (r->b_s > r->plate.b + 0.001) geometry_error("%sBreite des Stützenblechs > Breite der Fußplatte\n"_cp);
        } else {
            if (Plate_Check_Dimensions(&r->plate, list, boxes, 0x61, context)) error = true;
            if (r->c1 < 1 || r->c2 < 1 || r->t_s < 1) geometry_error("%sFehler in den Geometriedaten\n");
        }
        // Reported separately from geometry_error because the box needs its own text.
        if (r->f_ck < 5) {
            if (list) OList_Printf(list, "%sBetonfestigkeit f╬\\ck╬r < 5 N/mm²\n"_cp, context);
            if (boxes) PrintMessage("%s", "Betonfestigkeit fck < 5 N/mm²"_cp);
            error = true;
        }
    }
    // Written once, after the individual messages, however many errors were found.
    if (error && list)
        OList_Printf(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
                     Rec_Line_Prefix, Rec_Verdict_Red_Marks());
    return error ? 1 : 0;
}

// Writes the input as it stands, without checking it, and returns the result of the last list
// call, or 0 without a record or a list. The c2 limit of 0.1 must agree with the one in
// TStub_Check_Compression_Data, or a record would be checked as one form and reported as the
// other.
int TStub_Print_Compression_Input(const TStub_Compression_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    const bool base_plate = r->c2 < 0.1;
    if (base_plate) {
        OList_Printf(list, "%s╬HFußplatte╬r mit "_cp, Rec_Line_Prefix);
        // 113 and 97 are the decimal forms of the masks 0x71 and 0x61 given to
        // Plate_Check_Dimensions, so the two pairs have to change together.
        Plate_Print(&r->plate, list, 113, flags, "p");
    } else {
        OList_Printf(list, "%s╬HT-Stummelflansch╬r mit "_cp, Rec_Line_Prefix);
        Plate_Print(&r->plate, list, 97, flags, "f");
    }
    if (r->loads_given) {
        OList_Printf(list, "%s╬HBelastung\n"_cp, Rec_Line_Prefix);
        // Lives only to the end of this block, so it is gone before the next heading is written;
        // the one further down lasts until the function returns.
        const OList_Indent in(list);
        // The force is held in N and shown in kN: 250000 prints as 250.0.
        OList_Printf(list, "%sBemessungswert der Druckkraft F╬\\c,Ed╬r = %.1lf kN\n"_cp, Rec_Line_Prefix,
                     r->f_c_ed * 0.001);
    }
    OList_Printf(list, "%s╬HNachweisparameter\n"_cp, Rec_Line_Prefix);
    const OList_Indent in(list);
    OList_Printf(list, "%sAnschlussbeiwert ╗╬\\j╬r = %.4lf\n"_cp, Rec_Line_Prefix, r->beta_j);
    if (r->area_ratio < 0.001)
        OList_Printf(list, "%sLastausbreitungsfaktor n. EC 2-1-1\n", Rec_Line_Prefix);
    else
        OList_Printf(list, "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf\n"_cp, Rec_Line_Prefix, r->area_ratio);
    OList_Printf(list, "%sBeton-/Mörteldruckfestigkeit f╬\\ck╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix, r->f_ck);
    int rc;
    if (base_plate) {
        // Has no line end; the call after it finishes the line and supplies the return value.
        OList_Printf(list, "%sAusbreitungsmaß c╬\\1╬r = %.1lf mm"_cp, Rec_Line_Prefix, r->c1);
        rc = OList_Printf(list, ",  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  b╬\\s╬r = %.1lf mm\n"_cp, r->t_s,
                          r->b_s);
    } else {
        OList_Printf(list, "%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm"_cp, Rec_Line_Prefix, r->c1,
                     r->c2);
        // The same field t_s is reported as the web thickness here and as the column plate
        // thickness for a base plate. b_s is not shown, as this form does not check it either.
        rc = OList_Printf(list, ",  Stegdicke t╬\\s╬r = %.1lf mm\n"_cp, r->t_s);
    }
    return rc;
}
