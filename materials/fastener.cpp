// Fastener record: the size and strength-class tables with their accessors and labels, clearing,
// defaults, copy, comparison, the file record (version 9) and the report.
#include "fastener.h"

#include <cmath>
#include <cstring>

#include "bolt_check.h"
#include "boltchk_preload.h"
#include "io_text.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "num_constants.h"

// Translates size and class indices into dimensions and strengths through two static tables, and
// carries a Fastener_Record through defaults, copying, comparison, file and report. The table
// accessors hand back the caller's fallback for an index they do not accept, so callers can pass
// the record's own value. Bolt_Write puts out the newest layout, while Bolt_Read also follows
// older ones by their version number and then checks the values. A new file field therefore needs
// a higher version, a place in the writer and a guarded step in the reader. Bolt_Print only reads
// the record and expects its derived values to be filled in already.
static const int _version = 9;

// One bolt size, lengths in mm and the stress area in mm². The hv_ columns are zero for M5 to M10,
// which have no high-strength dimensions here; column() keeps those zeros from reaching a caller.
struct Size_Row {
    double d, As, dd_normal, dd_oversize;
    double s, e, tp, dp, tk, tm;          // normal columns
    double hv_s, hv_e, hv_tp, hv_dp, hv_tk, hv_tm;
};

// Rows 12 and 13 (M14, M18) exist but every rule treats indices from 12 as outside the table.
static const Size_Row _sizes[14] = {
    {5, 14.2, 1, 0, 8, 8.63, 1, 10, 3.5, 5.6, 0, 0, 0, 0, 0, 0},
    {6, 20.1, 1, 0, 10, 10.89, 1.6, 12, 4, 6.1, 0, 0, 0, 0, 0, 0},
    {8, 36.6, 1, 0, 13, 14.2, 1.6, 16, 5.3, 7.9, 0, 0, 0, 0, 0, 0},
    {10, 58, 1, 0, 16, 18.72, 2, 20, 6.4, 9.5, 0, 0, 0, 0, 0, 0},
    {12, 84.3, 1, 3, 18, 20.88, 2.5, 24, 7.5, 12.2, 22, 23.91, 3, 24, 7.5, 10.8},
    {16, 157, 2, 4, 24, 26.17, 3, 30, 10, 15.9, 27, 29.56, 4, 30, 10, 14.8},
    {20, 245, 2, 4, 30, 32.95, 3, 37, 12.5, 19, 32, 35.03, 4, 37, 12.5, 18},
    {22, 303, 2, 4, 34, 35.72, 3, 39, 14, 20.2, 36, 39.55, 4, 39, 14, 19.4},
    {24, 353, 2, 6, 36, 39.55, 4, 44, 15, 22.3, 41, 45.2, 4, 44, 15, 21.5},
    {27, 459, 3, 8, 41, 45.2, 4, 50, 17, 24.7, 46, 50.85, 5, 50, 17, 23.8},
    {30, 561, 3, 8, 46, 50.85, 4, 56, 18.7, 26.4, 50, 55.37, 5, 56, 18.7, 25.6},
    {36, 817, 3, 8, 55, 60.74, 5, 66, 22.5, 31.5, 60, 66.44, 6, 66, 22.5, 31},
    {14, 115, 1, 3, 22, 23.55, 2.5, 27, 8.8, 14.1, 24, 26.17, 3, 27, 8.8, 12.8},
    {18, 193, 2, 4, 27, 29.56, 3, 34, 11.5, 17.5, 30, 32.95, 4, 34, 11.5, 15.8},
};

// One strength class: its number for the label, strengths in N/mm² and the elongation at fracture
// in percent. A is 0 in the stainless rows, since their elongation depends on the bolt length and
// is computed.
struct Class_Row {
    double value, fub, fyb, A;
};

// The order is part of the logic: indices 0 to 6 are the carbon steel classes, 5 and 6 the
// high-strength ones 8.8 and 10.9, and 7 to 9 the stainless ones. Other functions test these
// numbers directly, and records store them, so rows must not be moved.
static const Class_Row _classes[BOLT_CLASS_COUNT] = {
    {4.6, 400, 240, 25}, {4.8, 400, 320, 14}, {5.6, 500, 300, 20}, {5.8, 500, 400, 10}, {6.8, 600, 480, 8},
    {8.8, 800, 640, 12}, {10.9, 1000, 900, 9}, {50, 500, 210, 0},  {70, 700, 450, 0},   {80, 800, 600, 0},
};

static bool size_ok(int size) { return size >= 0 && size < BOLT_SIZE_COUNT; }
static bool class_ok(int cls) { return cls >= 0 && cls < BOLT_CLASS_COUNT; }

// The text lives in a static buffer that the next call overwrites, so two labels in one print call
// would both show the same class. An unknown class gives an empty string.
const char *Bolt_Class_Label(int cls)
{
    static char buf[16];
    buf[0] = '\0';
    // Carbon steel classes need the decimal, as in 10.9, while stainless ones are whole numbers
    // such as 70.
    if (class_ok(cls)) std::snprintf(buf, sizeof buf, cls <= 6 ? "%.1lf" : "%.0lf", _classes[cls].value);
    return buf;
}

// Shares one static buffer among its calls, like Bolt_Class_Label; index 6 gives M20 and an index
// out of range an empty string.
const char *Bolt_Size_Label(int size)
{
    static char buf[16];
    buf[0] = '\0';
    if (size_ok(size)) std::snprintf(buf, sizeof buf, "M%.0lf", _sizes[size].d);
    return buf;
}

// Serves the three material labels. Any index but 0 and 1 gives an empty text, which fits choice
// 2, where the report prints the material record instead. Each caller owns a static buffer, so
// labels of different kinds do not overwrite each other.
static const char *material_label(char *buf, size_t size, int index, const char *a, const char *b)
{
    std::snprintf(buf, size, "%s", index == 0 ? a : index == 1 ? b : "");
    return buf;
}

const char *Bolt_Rivet_Material_Label(int index)
{
    static char buf[32];
    return material_label(buf, sizeof buf, index, "USt 36", "RSt 38");
}

const char *Bolt_Pin_Material_Label(int index)
{
    static char buf[32];
    return material_label(buf, sizeof buf, index, "Festigkeitsklasse 4.8", "S235J2 + C450");
}

const char *Bolt_Anchor_Material_Label(int index)
{
    static char buf[32];
    return material_label(buf, sizeof buf, index, "B500A", "B500B");
}

double Bolt_Class_Fyb(int cls, double fallback) { return class_ok(cls) ? _classes[cls].fyb : fallback; }
double Bolt_Class_Fub(int cls, double fallback) { return class_ok(cls) ? _classes[cls].fub : fallback; }

// Elongation at fracture in percent. Carbon steel classes read it from the table; stainless ones
// allow an extension of 0.6, 0.4 or 0.3 times d, related to the gauge length. Class 80 with d = 20
// and a gauge of 100 mm gives 0.3 * 20 / 100 * 100 = 6 %.
double Bolt_Class_Elongation(int cls, double d, double gauge, double fallback)
{
    if (cls >= 0 && cls <= 6) return _classes[cls].A;
    // A gauge length of practically zero goes to the fallback instead of being divided by.
    if (cls >= 7 && cls <= 9 && gauge > 0.001) {
        static const double factor[3] = {0.6, 0.4, 0.3};
        return factor[cls - 7] * d / gauge * 100.0;
    }
    return fallback;
}

// plus_one enlarges the shank by 1 mm, so M20 counts as 21 mm; a fallback is returned as it
// stands, without the addition.
double Bolt_Size_Diameter(int size, double fallback, int plus_one)
{
    return size_ok(size) ? _sizes[size].d + (plus_one ? 1.0 : 0.0) : fallback;
}

double Bolt_Size_Shank_Area(int size, double fallback, int plus_one)
{
    if (!size_ok(size)) return fallback;
    // The size has been checked above, so the fallback 0 cannot come back here. M20 gives 314.2
    // mm², with plus_one 346.4 mm².
    double d = Bolt_Size_Diameter(size, 0, plus_one);
    return kPi * d * d / 4.0;
}

double Bolt_Size_Stress_Area(int size, double fallback) { return size_ok(size) ? _sizes[size].As : fallback; }

// Nominal hole clearance in mm. The order of the tests sets the priority: fitted beats oversize,
// and oversize beats the 2 mm choice. M12 thus gives 0, 3, 2 or, with no flag set, 1.
double Bolt_Size_Clearance(int size, double fallback, int fitted, int clearance_2mm, int oversize)
{
    if (!size_ok(size)) return fallback;
    if (fitted) return 0.0;
    if (oversize) return _sizes[size].dd_oversize;
    if (clearance_2mm) return 2.0;
    return _sizes[size].dd_normal;
}

// Picks one of two columns through member pointers, so that the six accessors below share the same
// rule. Sizes below index 4 (M12) use the normal column even when hv is set, because their
// high-strength entries are zero. For M20 the wrench size is 30 mm, or 32 mm with hv.
static double column(int size, double fallback, int hv, double Size_Row::*normal, double Size_Row::*high)
{
    if (!size_ok(size)) return fallback;
    return (hv && size >= 4) ? _sizes[size].*high : _sizes[size].*normal;
}

double Bolt_Size_Wrench(int size, double fallback, int hv) { return column(size, fallback, hv, &Size_Row::s, &Size_Row::hv_s); }
double Bolt_Size_Corner(int size, double fallback, int hv) { return column(size, fallback, hv, &Size_Row::e, &Size_Row::hv_e); }
double Bolt_Size_Washer_Thickness(int size, double fallback, int hv)
{
    return column(size, fallback, hv, &Size_Row::tp, &Size_Row::hv_tp);
}
double Bolt_Size_Washer_Diameter(int size, double fallback, int hv)
{
    return column(size, fallback, hv, &Size_Row::dp, &Size_Row::hv_dp);
}
double Bolt_Size_Head_Height(int size, double fallback, int hv)
{
    return column(size, fallback, hv, &Size_Row::tk, &Size_Row::hv_tk);
}
double Bolt_Size_Nut_Height(int size, double fallback, int hv)
{
    return column(size, fallback, hv, &Size_Row::tm, &Size_Row::hv_tm);
}

double Bolt_Hole_Diameter(const Fastener_Record *f)
{
    if (!f) return 0.0;
    // Rivets and pins carry their hole diameter directly in d0; for the other kinds d0 is not read
    // and the hole follows from shank plus clearance.
    if (f->kind == BOLT_KIND_RIVET || f->kind == BOLT_KIND_PIN) return f->d0;
    // oversize is a clearance for hole kind 1 alone. In slotted holes it is the slot length less
    // d, so their width comes from the normal clearance dd: 24 + 2 = 26 mm for an M24.
    return f->d + (f->hole_kind == 1 ? f->oversize : f->dd);
}

double Bolt_Min_End_Distance(const Fastener_Record *f)
{
    if (!f) return 0.0;
    // Slotted holes, kinds 2 and up, need 1.5 times the hole diameter and others 1.2 times: 39 or
    // 31.2 mm for a 26 mm hole. A rivet stays at 1.2 whatever its hole_kind holds.
    if (f->kind != BOLT_KIND_RIVET && f->hole_kind >= 2) return 1.5 * Bolt_Hole_Diameter(f);
    return 1.2 * Bolt_Hole_Diameter(f);
}

double Bolt_Min_End_Distance_2(const Fastener_Record *f) { return Bolt_Min_End_Distance(f); }
// The edge distance and both spacings use one factor for all hole kinds; a 26 mm hole gives 31.2,
// 57.2 and 62.4 mm. A null record gives 0.
double Bolt_Min_Edge_Distance(const Fastener_Record *f) { return f ? 1.2 * Bolt_Hole_Diameter(f) : 0.0; }
double Bolt_Min_Spacing_1(const Fastener_Record *f) { return f ? 2.2 * Bolt_Hole_Diameter(f) : 0.0; }
double Bolt_Min_Spacing_2(const Fastener_Record *f) { return f ? 2.4 * Bolt_Hole_Diameter(f) : 0.0; }

void Bolt_Clear(Fastener_Record *f)
{
    if (!f) return;
    std::memset(f, 0, sizeof *f);
    // Comes after the memset so that whatever Mat_Clear sets in the material is kept.
    Mat_Clear(&f->mat);
}

// Defaults to an M20 of class 10.9 with large wrench size in a normal hole. The indices 6 and 6
// are positions in _sizes and _classes, not the numbers themselves.
void Bolt_Init(Fastener_Record *f)
{
    if (!f) return;
    Bolt_Clear(f);
    f->kind = BOLT_KIND_BOLT;
    f->size = 6;
    f->bolt_class = 6;
    f->large_wrench = 1;
    f->hole_kind = 0;
    f->fb_resin = 150.0;
    // Has to come last, since it works on the choices set above. With a null list it runs without
    // a report.
    Bolt_Check_Validity(f, nullptr, 0);
}

// Returns the preloaded flag of the copy, not a success code, so 0 can mean either a bolt without
// preload or a null argument.
int Bolt_Copy(const Fastener_Record *source, Fastener_Record *target)
{
    if (!source || !target) return 0;
    Material_Record mat;
    // The material goes through Mat_Copy into a local first, because the plain assignment below
    // overwrites target->mat with the raw source bytes. Putting it back afterwards also works when
    // source and target are the same record.
    Mat_Copy(&source->mat, &mat);
    *target = *source;
    target->mat = mat;
    return target->preloaded;
}

// The extra 1e-9 lets a difference of 0.01 still count as equal despite rounding in the
// subtraction.
static bool near(double a, double b) { return std::fabs(a - b) <= 0.01 + 1e-9; }

// Returns 1 for equal records: the codes must agree exactly, the reals within 0.01 and the
// materials by Mat_Equals. A null record on either side gives 0, even if both are null.
int Bolt_Equals(const Fastener_Record *a, const Fastener_Record *b)
{
    if (!a || !b) return 0;
    if (a->kind != b->kind || a->bolt_class != b->bolt_class || a->slip_resistant != b->slip_resistant ||
        a->hole_kind != b->hole_kind || a->clearance_2mm != b->clearance_2mm || a->large_wrench != b->large_wrench ||
        a->countersunk != b->countersunk || a->threaded_hole != b->threaded_hole || a->size != b->size ||
        a->own_strengths != b->own_strengths || a->own_dimensions != b->own_dimensions ||
        a->replaceable_pin != b->replaceable_pin || a->material_choice != b->material_choice || a->fitted != b->fitted)
        return 0;
    // The tolerance is absolute and the same for each entry, whether a length in mm, a strength in
    // N/mm² or the preload in N. A real field missing from this list does not take part in the
    // comparison.
    const double Fastener_Record::*reals[] = {
        &Fastener_Record::tks,  &Fastener_Record::tms,      &Fastener_Record::dms,     &Fastener_Record::le,
        &Fastener_Record::fyb,  &Fastener_Record::fub,      &Fastener_Record::A,       &Fastener_Record::d,
        &Fastener_Record::dd,   &Fastener_Record::d0,       &Fastener_Record::A_shank, &Fastener_Record::A_s,
        &Fastener_Record::d_s,  &Fastener_Record::d_e,      &Fastener_Record::t_p,     &Fastener_Record::d_p,
        &Fastener_Record::t_k,  &Fastener_Record::t_m,      &Fastener_Record::fb_resin, &Fastener_Record::oversize,
        &Fastener_Record::pin_d, &Fastener_Record::Fp_C,
    };
    for (auto r : reals)
        if (!near(a->*r, b->*r)) return 0;
    return Mat_Equals(&a->mat, &b->mat);
}

// Returns 0 on success and 1 on failure. The version goes on its own line first, because the
// reader needs it to know which fields follow.
int Bolt_Write(FILE *file, Fastener_Record *f)
{
    if (!file || !f) return 1;
    if (std::fprintf(file, " %d\n", _version) < 0) return 1;
    // The first 28 values are those of the oldest layout; behind them come the additions of
    // versions 2 to 7 in the order in which Bolt_Read picks them up. Neither order may change
    // without a new version.
    if (std::fprintf(file,
                     " %d %d %d %d %lf %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf"
                     " %d %d %d %lf %lf %lf %lf %d %d %lf %d\n",
                     f->kind, f->bolt_class, f->slip_resistant, f->hole_kind, f->tks, f->large_wrench, f->fitted,
                     f->size, f->own_strengths, f->own_dimensions, f->fyb, f->fub, f->d, f->dd, f->d0, f->A_shank,
                     f->A_s, f->d_s, f->d_e, f->t_p, f->d_p, f->t_k, f->t_m, f->fb_resin, f->oversize, f->pin_d,
                     f->replaceable_pin, f->material_choice, f->countersunk, f->tms, f->dms, f->A, f->Fp_C, f->washers,
                     f->threaded_hole, f->le, f->clearance_2mm) < 0)
        return 1;
    if (Mat_Write(file, &f->mat)) return 1;
    // Placeholders for the integer and two reals that version 8 added and the integer of version
    // 9; Bolt_Read consumes them without storing them in the record.
    std::fprintf(file, " 0 0.0 0.0 0\n");
    return 0;
}

// Every real of a read fastener within its range, and the kind, class and size codes ones the
// tables know; the first that is not sets the refusal reason.
static bool values_known(const Fastener_Record *f, const double reserved[2])
{
    // The element counts are written out again in the calls below, so a field added to one of
    // these arrays needs its count raised as well.
    const double lengths[] = {f->tks, f->tms, f->dms, f->le, f->d0, f->pin_d, f->d, f->dd, f->d_s, f->d_e,
                              f->t_p, f->d_p, f->t_k, f->t_m, f->oversize};
    const double strengths[] = {f->fyb, f->fub, f->fb_resin};
    const double areas[] = {f->A_shank, f->A_s};
    // The first group outside its limit ends the chain. The elongation A is a percentage and gets
    // ten times the general factor limit.
    if (!Rec_Values_In_Range(lengths, 15, REC_LIMIT_LENGTH) || !Rec_Values_In_Range(strengths, 3, REC_LIMIT_STRESS) ||
        !Rec_Values_In_Range(areas, 2, REC_LIMIT_AREA) || !Rec_Value_In_Range(f->A, REC_LIMIT_FACTOR * 10) ||
        !Rec_Value_In_Range(f->Fp_C, REC_LIMIT_FORCE) || !Rec_Values_In_Range(reserved, 2, REC_LIMIT_OTHER))
        return false;
    if (f->kind < BOLT_KIND_BOLT || f->kind > BOLT_KIND_ANCHOR) {
        Rec_Set_Value_Refusal("Art des Verbindungsmittels unbekannt");
        return false;
    }
    // Rivets and pins do not use the class and size tables, so their stored codes are not judged.
    // Own strengths or own dimensions likewise make the matching code irrelevant.
    const bool classed = f->kind == BOLT_KIND_BOLT || f->kind == BOLT_KIND_INJECTION || f->kind == BOLT_KIND_ANCHOR;
    if (classed && !f->own_strengths && !class_ok(f->bolt_class)) {
        Rec_Set_Value_Refusal("Festigkeitsklasse der Schrauben unbekannt");
        return false;
    }
    if (classed && !f->own_dimensions && !size_ok(f->size)) {
        Rec_Set_Value_Refusal("Schraubengröße unbekannt"_cp);
        return false;
    }
    return true;
}

// Returns 0 when the record was read and its values accepted, otherwise 1. The fields are read
// straight into f, so after a failure it may hold a mixture of old and new values.
int Bolt_Read(FILE *file, Fastener_Record *f)
{
    if (!file || !f) return 1;
    int version;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    if (!Rec_Check_Version(version, _version, 0)) return 1;
    // These 28 values exist in every version; a short or malformed line ends the reading here.
    if (std::fscanf(file, "%d%d%d%d%lf%d%d%d%d%d %lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%d%d", &f->kind,
                    &f->bolt_class, &f->slip_resistant, &f->hole_kind, &f->tks, &f->large_wrench, &f->fitted, &f->size,
                    &f->own_strengths, &f->own_dimensions, &f->fyb, &f->fub, &f->d, &f->dd, &f->d0, &f->A_shank,
                    &f->A_s, &f->d_s, &f->d_e, &f->t_p, &f->d_p, &f->t_k, &f->t_m, &f->fb_resin, &f->oversize,
                    &f->pin_d, &f->replaceable_pin, &f->material_choice) != 28)
        return 1;
    if (version <= 0) {
        // Index 2 of such a file becomes 6, the M20 row, as the table now starts at M5.
        f->size += 4;   // version-0 files count sizes from M12
    } else {
        // Each version appended its fields to the previous layout, hence the rising conditions.
        // Fields that an older file lacks keep what f held before the call, and values_known
        // judges them too, so the caller should pass a cleared or initialised record.
        if (version >= 2 && std::fscanf(file, "%d%lf%lf", &f->countersunk, &f->tms, &f->dms) != 3) return 1;
        if (version >= 3 && std::fscanf(file, "%lf", &f->A) != 1) return 1;
        if (version >= 4 && std::fscanf(file, "%lf", &f->Fp_C) != 1) return 1;
        if (version >= 5 && std::fscanf(file, "%d", &f->washers) != 1) return 1;
        if (version >= 6 && std::fscanf(file, "%d%lf", &f->threaded_hole, &f->le) != 2) return 1;
        if (version >= 7 && std::fscanf(file, "%d", &f->clearance_2mm) != 1) return 1;
    }
    // The material stands between the fields of version 7 and those of version 8, so it has to be
    // read before the two blocks below.
    if (Mat_Read(file, &f->mat)) return 1;
    // The two reals are kept just long enough for the range check; for older files they stay 0 and
    // pass it.
    double reserved[2] = {0, 0};
    if (version >= 8) {
        int i;
        if (std::fscanf(file, " %d%lf%lf", &i, &reserved[0], &reserved[1]) != 3) return 1;
    }
    if (version >= 9) {
        int i;
        if (std::fscanf(file, " %d", &i) != 1) return 1;
    }
    // The check comes after the whole record has been consumed, so a refusal here leaves the file
    // position behind the record.
    return values_known(f, reserved) ? 0 : 1;
}

// Report -------------------------------------------------------------------------------------

static const char *kind_label(int kind)
{
    static const char *const labels[5] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen", "Ankerschraube"};
    return labels[kind];
}

static void strength_lines(FILE *list, const char *y_sym, const char *u_sym, double fy, double fu)
{
    // Formatting takes two passes. The first inserts the symbol index and reduces the doubled
    // percent signs, so that "%%schar." becomes a %s for the line prefix followed by the word
    // "char."; the second fills in prefix and value.
    char y[64], u[64];
    std::snprintf(y, sizeof y, "%%schar. Streckgrenze f╬\\%s╬r = %%.1lf N/mm²\n"_cp, y_sym);
    std::snprintf(u, sizeof u, "%%schar. Zugfestigkeit f╬\\%s╬r = %%.1lf N/mm²\n"_cp, u_sym);
    OList_Printf(list, y, Rec_Line_Prefix, fy);
    OList_Printf(list, u, Rec_Line_Prefix, fu);
}

// Material part shared by rivets and pins. Choice 2 hands over to the material record's own
// report, the other choices print the label and, on request, the strengths stored in f->mat. The
// index letters distinguish the symbols, r for rivets and p for pins.
static void named_material_block(FILE *list, const Fastener_Record *f, const char *title, const char *label,
                                  const char *y_sym, const char *u_sym, const char *index, int with_parameters)
{
    // Ends the heading line that Bolt_Print left open; in the short form the material follows on
    // the same line.
    if (with_parameters) OList_Printf(list, "\n");
    if (f->material_choice == 2) {
        Mat_Print_Parameters(&f->mat, list, 0, with_parameters, index);
        return;
    }
    OList_Printf(list, "%s%s: %s\n", Rec_Line_Prefix, title, label);
    if (with_parameters) {
        OList_Printf(list, "%sRechenparameter:\n", Rec_Line_Prefix);
        const OList_Indent in(list);
        strength_lines(list, y_sym, u_sym, f->mat.fy, f->mat.fu);
    }
}

static void elongation_line(FILE *list, const Fastener_Record *f, int)
{
    OList_Printf(list, "%sBruchdehnung ¥╬\\ub╬r = %.1lf %%\n"_cp, Rec_Line_Prefix, f->A);
}

static bool high_strength(const Fastener_Record *f)
{
    // Own strengths take precedence over the class, which may then be stale. The limit of 700.1
    // keeps a strength of exactly 700 N/mm² out.
    if (f->own_strengths) return f->fub > 700.1;
    // Classes 8.8 and 10.9; stainless class 80 does not count, although its f_ub is 800 as well.
    return f->bolt_class == 5 || f->bolt_class == 6;
}

// Writes the fastener from top to bottom: kind, material, size, wrench size with preload, hole,
// dimensions. Rivets and pins leave early with a short text of their own. A selection of 0 prints
// the kind as heading, bit 0x40 adds the elongation and bit 8 drops the wrench and preload part.
// shear_planes is 1 for the thread in the shear joint, another value from 0 up for the shank, and
// negative for no statement.
void Bolt_Print(const Fastener_Record *f, int shear_planes, int selection, FILE *list, int with_parameters)
{
    if (!f || !list || f->kind < 0 || f->kind > 4) return;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (selection == 0) {
        if (f->kind == BOLT_KIND_PIN)
            OList_Printf(list, "Bolzen%s: ", f->replaceable_pin ? ", austauschbar" : "");
        else
            OList_Printf(list, "%s: ", kind_label(f->kind));
    }
    if (f->kind == BOLT_KIND_RIVET) {
        named_material_block(list, f, "Nietwerkstoff", Bolt_Rivet_Material_Label(f->material_choice), "yr", "ur",
                              "r", with_parameters);
        OList_Printf(list, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm"_cp, Rec_Line_Prefix, f->d0);
        if (f->countersunk) {
            OList_Printf(list, ", Senkniet (");
            if (f->tks > 0.001) OList_Printf(list, "t╬\\k,s╬r = %.1lf mm"_cp, f->tks);
            // The comma appears only between two depths, since either of them may be zero and is
            // then left out.
            if (f->tks > 0.001 && f->tms > 0.001) OList_Printf(list, ", ");
            if (f->tms > 0.001) OList_Printf(list, "t╬\\m,s╬r = %.1lf mm"_cp, f->tms);
            OList_Printf(list, ")");
        }
        OList_Printf(list, "\n");
        return;
    }
    if (f->kind == BOLT_KIND_PIN) {
        named_material_block(list, f, "Bolzenwerkstoff", Bolt_Pin_Material_Label(f->material_choice), "yp", "up",
                              "p", with_parameters);
        OList_Printf(list, "%sDurchmesser des Bolzens d = %.1lf mm\n", Rec_Line_Prefix, f->pin_d);
        OList_Printf(list, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, f->d0);
        return;
    }
    // With own strengths the class index says nothing about the steel, so it must not mark the
    // bolt as stainless.
    bool stainless = !f->own_strengths && f->bolt_class >= 7;
    // Anchors of choice 0 or 1 are reinforcing bars: they show the bar grade instead of a strength
    // class, but their strengths come from fyb and fub of the record, not from f->mat.
    if (f->kind == BOLT_KIND_ANCHOR && (f->material_choice == 0 || f->material_choice == 1)) {
        OList_Printf(list, "%sBewehrungsstahl %s", Rec_Line_Prefix, Bolt_Anchor_Material_Label(f->material_choice));
        if (with_parameters) {
            OList_Printf(list, "\n");
            OList_Printf(list, "%sRechenparameter:\n", Rec_Line_Prefix);
            const OList_Indent in(list);
            strength_lines(list, "yb", "ub", f->fyb, f->fub);
            if (selection & 0x40) elongation_line(list, f, 0);
        } else {
            // Without parameters the line stays open and the size follows after the comma.
            OList_Printf(list, ", ");
        }
    } else if (f->kind == BOLT_KIND_ANCHOR && f->material_choice == 2) {
        Mat_Print_Parameters(&f->mat, list, 0, with_parameters, "b");
    } else {
        if (!f->own_strengths) {
            OList_Printf(list, "Festigkeitsklasse %s", Bolt_Class_Label(f->bolt_class));
            if (f->bolt_class >= 7) OList_Printf(list, " (Edelstahl)");
        }
        // Own strengths are listed even in the short form, because no class name stands for them.
        if (!with_parameters && !f->own_strengths) {
            OList_Printf(list, ", ");
        } else {
            OList_Printf(list, "\n");
            OList_Printf(list, f->own_strengths ? "%sFestigkeiten:\n" : "%sRechenparameter:\n", Rec_Line_Prefix);
            {
                // The enclosing braces end the life of this object before the prefix of the size
                // line is written.
                const OList_Indent in(list);
                strength_lines(list, "yb", "ub", f->fyb, f->fub);
                if ((f->kind == BOLT_KIND_BOLT || f->kind == BOLT_KIND_ANCHOR) && (selection & 0x40)) {
                    // A single percentage exists for own strengths and carbon steel classes. For
                    // stainless bolts it depends on the gauge length, as in Bolt_Class_Elongation,
                    // so a remark replaces the number.
                    if (f->own_strengths || f->bolt_class <= 6)
                        elongation_line(list, f, 0);
                    else
                        OList_Printf(list, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n"_cp,
                                     Rec_Line_Prefix);
                }
            }
            OList_Printf(list, "%s", Rec_Line_Prefix);
        }
    }
    // Size and options.
    if (f->own_dimensions)
        OList_Printf(list, "Schraubengröße nicht normiert"_cp);
    else
        OList_Printf(list, "Schraubengröße %s"_cp, Bolt_Size_Label(f->size));
    if (f->fitted) OList_Printf(list, ", Passschraube");
    if (f->kind == BOLT_KIND_ANCHOR) {
        // Anchors state their embedment depth in every case, threaded holes only a depth above
        // zero.
        OList_Printf(list, ", Einbindetiefe úe = %.1lf mm"_cp, f->le);
    } else if (f->threaded_hole) {
        OList_Printf(list, ", Bohrloch mit Gewinde");
        if (f->le > 0.001) OList_Printf(list, " (úe = %.1lf mm)"_cp, f->le);
    }
    // Indices 4 and 12 are M12 and M14, whose normal clearance is 1 mm, so the choice of 2 mm has
    // to be mentioned. With own dimensions the size index does not describe the bolt and the
    // remark is dropped.
    if (f->kind == BOLT_KIND_BOLT && (f->size == 4 || f->size == 12) && f->clearance_2mm && !f->own_dimensions &&
        f->hole_kind == 0)
        OList_Printf(list, ", 2 mm Lochspiel");
    if (f->countersunk) {
        OList_Printf(list, "\n%sSenkschraube (", Rec_Line_Prefix);
        if (f->tks > 0.001) OList_Printf(list, "t╬\\k,s╬r = %.1lf mm"_cp, f->tks);
        if (f->tks > 0.001 && f->tms > 0.001) OList_Printf(list, ", ");
        if (f->tms > 0.001) OList_Printf(list, "t╬\\m,s╬r = %.1lf mm"_cp, f->tms);
        OList_Printf(list, ")");
    }
    if (!(selection & 8)) {
        // The large wrench size brings preload texts with it and gets a line of its own; the
        // normal one usually continues the size line.
        bool new_line = f->large_wrench || (f->kind == BOLT_KIND_BOLT && !f->countersunk && f->threaded_hole);
        if (new_line)
            OList_Printf(list, "\n%s", Rec_Line_Prefix);
        else
            OList_Printf(list, ", ");
        if (f->large_wrench) {
            OList_Printf(list, "große Schlüsselweite"_cp);
            if (high_strength(f)) OList_Printf(list, " (HV-Schraube)");
            // The added 0.1 N lets a preload equal to the full value pass the strict comparison
            // below: class 10.9 in M20 has 0.7 * 1000 * 245 = 171500 N against a limit of 171500.1
            // N.
            double limit = 0.7 * f->fub * f->A_s + 0.1;
            // A slip-resistant joint with its own Fp_C is compared with the full preload. If Fp_C
            // is practically zero the joint counts as fully preloaded and the next branch prints
            // the formula value instead.
            if (f->slip_resistant && f->Fp_C > 0.1) {
                OList_Printf(list, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
                OList_Printf(list, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul "_cp, Rec_Line_Prefix,
                             f->Fp_C * 0.001, Rec_Compare_Sign_Le(f->Fp_C, limit));
                // A gamma_M7 of 0.0 selects the undivided preload, the same product that limit is
                // built from.
                BoltChk_Preload(f->fub, f->A_s, 0.0, list, 1);
                OList_Printf(list, "  %s", f->Fp_C < limit ? Rec_Verdict_Ok_Purple() : Rec_Verdict_Not_Ok());
            } else if (f->slip_resistant) {
                OList_Printf(list, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
                OList_Printf(list, "\n%sVorspannkraft ", Rec_Line_Prefix);
                BoltChk_Preload(f->fub, f->A_s, 0.0, list, 1);
            } else if (f->preloaded) {
                OList_Printf(list, ", vorgespannt");
                // The texts based on the yield strength are information only and are left out for
                // stainless classes, here and in the branch below.
                if (!stainless) {
                    OList_Printf(list, " (zur Info: Regelvorspannkraft ");
                    BoltChk_Preload_Text_Yb(f->fyb, f->A_s, list, 1);
                    OList_Printf(list, ")");
                }
            } else if (!stainless) {
                OList_Printf(list, " (zur Info: Vorspannkraft gegen Lockern ");
                // Detail 0 suppresses the second line with the full preload, which would break up
                // the bracketed remark.
                BoltChk_Preload_Half_Yb(f->fyb, f->A_s, list, 0);
                OList_Printf(list, ")");
            }
        } else {
            OList_Printf(list, "normale Schlüsselweite"_cp);
        }
    }
    OList_Printf(list, "\n");
    // Hole.
    if (f->hole_kind == 0) {
        // A normal hole is the expected case, so the short form mentions it only for bolts with
        // own dimensions, whose clearance may differ from the table.
        if (with_parameters || f->own_dimensions) {
            OList_Printf(list, "%snormales Lochspiel", Rec_Line_Prefix);
            if (f->own_dimensions) {
                // Own dimensions have no valid size index, so the comparison uses the matching
                // standard size; a fitted bolt is measured against 0. If the own clearance is 3 mm
                // and the table has 2 mm, the remark is printed.
                double table = f->fitted ? 0.0 : Bolt_Size_Clearance(f->matching_size, 0, 0, 0, 0);
                if (f->dd > table + 0.001)
                    OList_Printf(list, " (Nennlochspiel úd = %.1lf mm > %.1lf mm %s)"_cp, f->dd, table,
                                 Rec_Verdict_Purple_Marks());
            }
            OList_Printf(list, "\n");
        }
    } else if (f->hole_kind >= 1 && f->hole_kind <= 5) {
        static const char *const slip_names[5] = {
            "übergroßes Loch"_cp, "kurzes Langloch quer zur Kraftrichtung", "kurzes Langloch in Kraftrichtung",
            "großes Langloch quer zur Kraftrichtung"_cp, "großes Langloch in Kraftrichtung"_cp};
        static const char *const names[3] = {"übergroßes Loch"_cp, "Langloch quer zur Kraftrichtung",
                                             "Langloch in Kraftrichtung"};
        // Only slip-resistant joints distinguish short and long slots. Otherwise kinds 4 and 5
        // share the names of 2 and 3: kind 5 gives index 2, a slot in the direction of force.
        const char *name = f->slip_resistant ? slip_names[f->hole_kind - 1]
                                             : names[f->hole_kind <= 3 ? f->hole_kind - 1 : f->hole_kind - 3];
        OList_Printf(list, "%s%s", Rec_Line_Prefix, name);
        // oversize has two meanings: the clearance itself for kind 1, the slot length less d for
        // the slots. With d = 20 and oversize = 10 a slot is listed as 30 mm long.
        if (f->hole_kind == 1)
            OList_Printf(list, " (Lochspiel úd╬\\groß╬r = %.1lf mm)"_cp, f->oversize);
        else
            OList_Printf(list, " (Lochlänge d╬\\L╬r = %.1lf mm)"_cp, f->d + f->oversize);
        OList_Printf(list, "\n");
    }
    // Dimensions.
    if (with_parameters || f->own_dimensions) {
        OList_Printf(list, "%s%s", Rec_Line_Prefix, f->own_dimensions ? "Abmessungen:\n" : "Rechenparameter:\n");
        const OList_Indent in(list);
        // Same choice as in Bolt_Hole_Diameter: a slotted hole shows its width from dd, not its
        // length.
        double clearance = f->hole_kind == 1 ? f->oversize : f->dd;
        OList_Printf(list, "%sSchaftdurchmesser d = %.1lf mm,", Rec_Line_Prefix, f->d);
        OList_Printf(list, "  Nennlochspiel úd = %.1lf mm  ê  Lochdurchmesser d╬\\0╬r = %.1lf mm\n"_cp, clearance,
                     f->d + clearance);
        // Areas are kept in mm² and shown in cm², so 245 mm² appears as 2.450.
        OList_Printf(list, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n"_cp, Rec_Line_Prefix, f->A_shank * 0.01);
        OList_Printf(list, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n"_cp, Rec_Line_Prefix, f->A_s * 0.01);
        // An anchor has a nut but no head, so d_s and d_e are labelled as nut dimensions; head
        // height and washer sides are omitted.
        if (f->kind == BOLT_KIND_ANCHOR) {
            OList_Printf(list, "%sDurchmesser der Schraubenmutter (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"_cp, Rec_Line_Prefix,
                         f->d_s);
            OList_Printf(list, "%sDurchmesser der Schraubenmutter (Eckenmaß) d╬\\e╬r = %.2lf mm\n"_cp, Rec_Line_Prefix, f->d_e);
        } else {
            OList_Printf(list, "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"_cp, Rec_Line_Prefix,
                         f->d_s);
            OList_Printf(list, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n"_cp, Rec_Line_Prefix, f->d_e);
            OList_Printf(list, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, f->t_k);
        }
        OList_Printf(list, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, f->t_m);
        OList_Printf(list, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, f->d_p);
        OList_Printf(list, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, f->t_p);
        // Any washers value other than 2 is reported as a washer on one side.
        if (f->kind != BOLT_KIND_ANCHOR)
            OList_Printf(list, "%sUnterlegscheibe %sseitig\n", Rec_Line_Prefix, f->washers == 2 ? "beid" : "ein");
    }
    if (f->kind == BOLT_KIND_INJECTION)
        OList_Printf(list, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix, f->fb_resin);
    else if (f->kind == BOLT_KIND_BOLT && shear_planes >= 0)
        OList_Printf(list, "%s%s in der Scherfuge\n", Rec_Line_Prefix, shear_planes == 1 ? "Gewinde" : "Schaft");
}
