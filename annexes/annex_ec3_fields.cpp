// The tables of the EN 1993 annex records and the reader, writer, comparison and range check
// that run over them.
#include "annex_ec3_fields.h"

#include "plat_cp850.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// The bounds are doubles although a switch is an int: the range check widens each value through
// Nad_Field_Number first, so one Value_Range type serves both kinds.
constexpr Value_Range kSwitch{0.0, 1.0};
// EN 1993-1-5 3.1(1): the shear lag rule of note 2 or of note 3
constexpr Value_Range kShearLagNote{2.0, 3.0};

// Expands to two initialisers, the kind and the byte offset, so one macro call fills two members
// of Nad_Field. The kind must match the member's C type: REAL on an int member would make the
// accessors read and write eight bytes where the record holds four.
#define REAL(member) NAD_FIELD_REAL, offsetof(Nad_EC3_1_Values, member)
#define SWITCH(member) NAD_FIELD_SWITCH, offsetof(Nad_EC3_1_Values, member)

// The factors the checks divide by (of the cross-section, the member, tension fracture, slip,
// preload, fatigue) are held to their range in use; the others, which the checks do not take, to
// the range a record holds (0: not in use).
// Names that hold a letter of the symbol font are written in code page 850 bytes (ß 0xE1, ö 0x94,
// ü 0x81): a _cp literal is UTF-8 throughout.
// Of each value: key, name, kind and place, count, layout, line, unit, range; the sheet's letter,
// subscript, format and explanation; the printed symbol, meaning or line.
constexpr Nad_Field kEc3_1[NAD_EC3_1_FIELDS] = {
    {"gamma_M0", "\xC0_M0", REAL(gamma_M0), 1, 0, 0, "", RANGE_PARTIAL_FACTOR_IN_USE, "\xC0", "M0", "%5.2f",
     "Querschnittsversagen", "\xC0\xCE\\M0\xCEr", "Querschnittsversagen", nullptr},
    {"gamma_M1", "\xC0_M1", REAL(gamma_M1), 1, 0, 0, "", RANGE_PARTIAL_FACTOR_IN_USE, "\xC0", "M1", "%5.2f",
     "Stabilitätsversagen"_cp, "\xC0\xCE\\M1\xCEr", "Stabilitätsversagen"_cp, nullptr},
    {"gamma_M2", "\xC0_M2", REAL(gamma_M2), 1, 0, 0, "", RANGE_PARTIAL_FACTOR_IN_USE, "\xC0", "M2", "%5.2f",
     "Bruchversagen infolge Zug", "\xC0\xCE\\M2\xCEr", "Bruchversagen infolge Zug", nullptr},
    {"gamma_M0_acc",
     "\xC0_M0 (au\xE1"
     "ergew\x94hnliche Situation)",
     REAL(gamma_M0_acc), 1, 1, 0, "", RANGE_PARTIAL_FACTOR, "\xC0", "M0", "%5.2f", "Querschnittsversagen",
     "\xC0\xCE\\M0\xCEr", "Querschnittsversagen", nullptr},
    {"gamma_M1_acc",
     "\xC0_M1 (au\xE1"
     "ergew\x94hnliche Situation)",
     REAL(gamma_M1_acc), 1, 1, 0, "", RANGE_PARTIAL_FACTOR, "\xC0", "M1", "%5.2f", "Stabilitätsversagen"_cp,
     "\xC0\xCE\\M1\xCEr", "Stabilitätsversagen"_cp, nullptr},
    {"gamma_M2_acc",
     "\xC0_M2 (au\xE1"
     "ergew\x94hnliche Situation)",
     REAL(gamma_M2_acc), 1, 1, 0, "", RANGE_PARTIAL_FACTOR, "\xC0", "M2", "%5.2f", "Bruchversagen infolge Zug",
     "\xC0\xCE\\M2\xCEr", "Bruchversagen infolge Zug", nullptr},
    {"apply_f_general", "Faktor f im allgemeinen Fall", SWITCH(apply_f_general), 1, 2, 0, "", kSwitch, nullptr, nullptr,
     nullptr, "von \xBC      ansetzen", nullptr, nullptr, nullptr},
    {"gamma_M_fi", "\xC0_M,fi", REAL(gamma_M_fi), 1, 3, 0, "", RANGE_PARTIAL_FACTOR, "\xC0", "M,fi", "%5.2f",
     "Materialsicherheit (Brandfall)", "\xC0\xCE\\M,fi\xCEr", "mechanisches Versagen", nullptr},
    {"lambda_LT0", "\xC5_LT,0", REAL(lambda_LT0), 1, 4, 1, "", RANGE_UNIT_INTERVAL, "\xC5", "LT,0", "%5.2f",
     "Schlankheitsgrad Gl. (6.57)", nullptr, nullptr,
     " 6.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n"},
    {"beta", "\xBB", REAL(beta), 1, 4, 1, "", RANGE_UNIT_INTERVAL, "\xBB", nullptr, "%5.2f",
     "Korrekturfaktor Gl. (6.57)", nullptr, nullptr,
     "              \xBB = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n"},
    {"f_given", "Faktor f vorgegeben", SWITCH(f_given), 1, 4, 1, "", kSwitch, nullptr, nullptr, nullptr,
     "Faktor f vorgeben", nullptr, nullptr, nullptr},
    {"f", "f", REAL(f), 1, 4, 1, "", RANGE_LT_MODIFICATION, "f", nullptr, "%5.3f", nullptr, nullptr, nullptr,
     " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n"},
    {"kc_from_table", "k_c aus Tabelle 6.6", SWITCH(kc_from_table), 1, 4, 1, "", kSwitch, nullptr, nullptr, nullptr,
     "aus Tabelle 6.6", nullptr, nullptr, nullptr},
    {"kc", "k_c", REAL(kc), 1, 4, 1, "", RANGE_LT_CORRECTION, nullptr, nullptr, "%5.3f", nullptr, nullptr, nullptr,
     " 6.3.2.3(2)   Beiwert k\xCE\\"
     "c\xCEr = %-5.3lf            Berechnung des Abminderungsfaktor \xBC\xCE\\LT\xCEr\n"},
    {"e0_elastic", "Nenner der Vorkrümmung e_0/L (elastisch)"_cp, REAL(e0_elastic), 5, 5, 2, "", RANGE_NON_NEGATIVE,
     nullptr, nullptr, "1/%-3.0f", "elastisch", "e\xCE\\0\xCEr/L", nullptr, nullptr},
    {"e0_plastic", "Nenner der Vorkrümmung e_0/L (plastisch)"_cp, REAL(e0_plastic), 5, 5, 2, "", RANGE_NON_NEGATIVE,
     nullptr, nullptr, "1/%-3.0f", "plastisch", "e\xCE\\0\xCEr/L", nullptr, nullptr},
};

#undef REAL
#undef SWITCH
// The macros name their record type, so they are bound anew here; offsets taken from
// Nad_EC3_1_Values would address the wrong bytes of this record.
#define REAL(member) NAD_FIELD_REAL, offsetof(Nad_EC3_8_Values, member)
// An int member, not necessarily a yes or no: shear_lag_note goes through it with the values 2 and
// 3, which is why the range stands in each entry and does not follow from the kind.
#define SWITCH(member) NAD_FIELD_SWITCH, offsetof(Nad_EC3_8_Values, member)

// The order is the file order, and neither layout nor line may fall from one entry to the next:
// the writer only moves forward through the lines, and an older file simply ends its values
// earlier. A layout-0 record gives the first six factors, layout 3 twelve values, layout 5 all
// fourteen. An entry left out would still compile, as a zeroed last element with count 0, so the
// enum and this list must be changed together.
constexpr Nad_Field kEc3_8[NAD_EC3_8_FIELDS] = {
    {"gamma_M3", "\xC0_M3", REAL(gamma_M3), 1, 0, 0, "", RANGE_PARTIAL_FACTOR_IN_USE, "\xC0", "M3", "%5.2f",
     "Gleitfestigkeit (Kat.C, GZT)", "\xC0\xCE\\M3\xCEr", "Gleitfestigkeit (Kat.C, GZT)", nullptr},
    {"gamma_M4", "\xC0_M4", REAL(gamma_M4), 1, 0, 0, "", RANGE_PARTIAL_FACTOR, "\xC0", "M4", "%5.2f",
     "Injektionsschrauben", "\xC0\xCE\\M4\xCEr", "Injektionsschrauben", nullptr},
    {"gamma_M5", "\xC0_M5", REAL(gamma_M5), 1, 0, 0, "", RANGE_PARTIAL_FACTOR, "\xC0", "M5", "%5.2f",
     "Hohlprofile in Fachwerken", "\xC0\xCE\\M5\xCEr", "Hohlprofile in Fachwerken", nullptr},
    {"gamma_M6_ser", "\xC0_M6,ser", REAL(gamma_M6_ser), 1, 0, 0, "", RANGE_PARTIAL_FACTOR, "\xC0", "M6,ser", "%5.2f",
     "Bolzen (GZG)", "\xC0\xCE\\M6,ser\xCEr", "Bolzen (GZG)", nullptr},
    {"gamma_M7", "\xC0_M7", REAL(gamma_M7), 1, 0, 0, "", RANGE_PARTIAL_FACTOR_IN_USE, "\xC0", "M7", "%5.2f",
     "Vorspannung hochfester Schrauben", "\xC0\xCE\\M7\xCEr", "Vorspannung hochfester Schrauben", nullptr},
    {"gamma_M3_ser", "\xC0_M3,ser", REAL(gamma_M3_ser), 1, 0, 0, "", RANGE_PARTIAL_FACTOR, "\xC0", "M3,ser", "%5.2f",
     "Gleitfestigkeit (Kat.B, GZG)", "\xC0\xCE\\M3,ser\xCEr", "Gleitfestigkeit (Kat.B, GZG)", nullptr},
    {"shear_lag_note", "Anmerkung zu EN 1993-1-5 3.1(1)", SWITCH(shear_lag_note), 1, 2, 1, "", kShearLagNote, nullptr,
     nullptr, nullptr, "Anmerk.", nullptr, nullptr,
     " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n"_cp},
    {"eta", "\xC1", REAL(eta), 1, 2, 1, "", RANGE_SHEAR_BUCKLING_ETA, "\xC1", nullptr, "%5.2f", "Beiwert", nullptr,
     nullptr, " 5.1(2)       \xC1 = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n"},
    {"gamma_Mf_dt_low", "\xC0_Mf (Schadenstoleranz, niedrige Schadensfolgen)", REAL(gamma_Mf_dt_low), 1, 3, 2, "",
     RANGE_FATIGUE_FACTOR, "\xC0", "Mf", "%5.2f", "Schadenstoleranz", "\xC0\xCE\\Mf\xCEr", "Schadenstoleranz", nullptr},
    {"gamma_Mf_sl_low",
     "\xC0_Mf (ohne Vorank\x81"
     "ndigung, niedrige Schadensfolgen)",
     REAL(gamma_Mf_sl_low), 1, 3, 2, "", RANGE_FATIGUE_FACTOR, "\xC0", "Mf", "%5.2f", "Versagen ohne Vorankündigung"_cp,
     "\xC0\xCE\\Mf\xCEr", "Versagen ohne Vorankündigung"_cp, nullptr},
    {"gamma_Mf_dt_high", "\xC0_Mf (Schadenstoleranz, hohe Schadensfolgen)", REAL(gamma_Mf_dt_high), 1, 3, 2, "",
     RANGE_FATIGUE_FACTOR, "\xC0", "Mf", "%5.2f", "Schadenstoleranz", "\xC0\xCE\\Mf\xCEr", "Schadenstoleranz", nullptr},
    {"gamma_Mf_sl_high",
     "\xC0_Mf (ohne Vorank\x81"
     "ndigung, hohe Schadensfolgen)",
     REAL(gamma_Mf_sl_high), 1, 3, 2, "", RANGE_FATIGUE_FACTOR, "\xC0", "Mf", "%5.2f",
     "Versagen ohne Vorankündigung"_cp, "\xC0\xCE\\Mf\xCEr", "Versagen ohne Vorankündigung"_cp, nullptr},
    {"gamma_M_ser", "\xC0_M,ser", REAL(gamma_M_ser), 1, 4, 3, "", RANGE_PARTIAL_FACTOR, "\xC0", "M,ser", "%5.2f",
     "Materialsicherheit (GZG)", nullptr, nullptr,
     " 7.5(1)       \xC0\xCE\\M,ser\xCEr  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n"},
    {"gamma_Mu", "\xC0_Mu", REAL(gamma_Mu), 1, 5, 3, "", RANGE_PARTIAL_FACTOR, "\xC0", "Mu", "%5.2f", "Verankerung",
     nullptr, nullptr, nullptr},
};

#undef REAL
#undef SWITCH

// The member layout has no entry in the table, only its offset here, so the comparison and the
// range check pass over it, and reader and writer take the layout as an argument.
constexpr Nad_Record_Fields kEc3_1Record{"EN 1993-1-1", kEc3_1, NAD_EC3_1_FIELDS, sizeof(Nad_EC3_1_Values),
                                         offsetof(Nad_EC3_1_Values, layout)};
constexpr Nad_Record_Fields kEc3_8Record{"EN 1993-1-8", kEc3_8, NAD_EC3_8_FIELDS, sizeof(Nad_EC3_8_Values),
                                         offsetof(Nad_EC3_8_Values, layout)};

// Every kind other than NAD_FIELD_REAL is stepped as an int; a new kind of another size needs its
// own case here.
size_t element_size(const Nad_Field &f) { return f.kind == NAD_FIELD_REAL ? sizeof(double) : sizeof(int); }

// Byte address of element i. With 8-byte doubles, e0_plastic element 3 lies 24 bytes after the
// field's offset. Nothing checks i, so callers keep it from 0 to count - 1.
void *cell(void *record, const Nad_Field &f, int i) {
    return static_cast<char *>(record) + f.offset + static_cast<size_t>(i) * element_size(f);
}
const void *cell(const void *record, const Nad_Field &f, int i) {
    return static_cast<const char *>(record) + f.offset + static_cast<size_t>(i) * element_size(f);
}

}  // namespace

const Nad_Record_Fields &Nad_EC3_1_Fields(void) { return kEc3_1Record; }
const Nad_Record_Fields &Nad_EC3_8_Fields(void) { return kEc3_8Record; }

// Gives a pointer into the record, for fscanf to fill. The kind is not checked, so the caller
// tests field.kind first. Overloading goes by constness: a non-const record yields this pointer, a
// const one the value.
double *Nad_Field_Real(void *record, const Nad_Field &field, int i) {
    return static_cast<double *>(cell(record, field, i));
}
// Copies the bytes out, so a const record is read without handing out a pointer into it.
double Nad_Field_Real(const void *record, const Nad_Field &field, int i) {
    double v;
    std::memcpy(&v, cell(record, field, i), sizeof v);
    return v;
}
int *Nad_Field_Switch(void *record, const Nad_Field &field, int i) {
    return static_cast<int *>(cell(record, field, i));
}
int Nad_Field_Switch(const void *record, const Nad_Field &field, int i) {
    int v;
    std::memcpy(&v, cell(record, field, i), sizeof v);
    return v;
}
// Tests the kind itself, so it suits callers that treat all fields alike, such as the range check.
// An int converts to double without loss.
double Nad_Field_Number(const void *record, const Nad_Field &field, int i) {
    return field.kind == NAD_FIELD_REAL ? Nad_Field_Real(record, field, i) : Nad_Field_Switch(record, field, i);
}

// Values that are not read keep what the record held before, so callers fill in the defaults
// first. After a return of 1 the values read up to then stay in the record.
int Nad_Fields_Read(FILE *f, void *record, const Nad_Record_Fields &fields, int layout, bool *short_row) {
    // Taken from the table's last entry: 2 for the EN 1993-1-1 table, 3 for the EN 1993-1-8 one.
    const int last_line = fields.fields[fields.count - 1].line;
    for (int k = 0; k < fields.count; ++k) {
        const Nad_Field &field = fields.fields[k];
        // Skips values newer than the file. A layout-4 EN 1993-1-1 record gives 14 numbers, up to
        // kc, and leaves both e0 rows alone; a layout above 5 is read like 5.
        if (field.layout > layout) continue;
        for (int i = 0; i < field.count; ++i) {
            // fscanf passes over line breaks like blanks, so only the order of the numbers counts,
            // not their lines. A failed conversion stores nothing, which keeps the default in
            // place.
            const bool read = field.kind == NAD_FIELD_REAL
                                  ? std::fscanf(f, "%lf", Nad_Field_Real(record, field, i)) == 1
                                  : std::fscanf(f, "%d", Nad_Field_Switch(record, field, i)) == 1;
            if (read) continue;
            // the rows of the last line are taken as far as they go
            if (field.count > 1 && field.line == last_line) {
                // Reached only for the two e0 rows, since every EN 1993-1-8 field has count 1. If
                // the file ends after seven denominators, the elastic row and the first two
                // plastic values are set, the last three keep their defaults, and the result is
                // still 0 with this flag raised.
                if (short_row) *short_row = true;
                continue;
            }
            return 1;
        }
    }
    return 0;
}

// Writes every field whatever the layout argument says, so the number passed must be at least the
// highest layout in the table (5); with a lower one the reader would skip values that are there.
void Nad_Fields_Write(FILE *f, const void *record, const Nad_Record_Fields &fields, int layout) {
    std::fprintf(f, " %d", layout);
    int line = 0;
    for (int k = 0; k < fields.count; ++k) {
        const Nad_Field &field = fields.fields[k];
        // Breaks lines until the field's line number is reached; fields that share a line add
        // none.
        for (; line < field.line; ++line) std::fprintf(f, "\n");
        for (int i = 0; i < field.count; ++i) {
            if (field.kind == NAD_FIELD_REAL)
                std::fprintf(f, " %lf", Nad_Field_Real(record, field, i));
            else
                std::fprintf(f, " %d", Nad_Field_Switch(record, field, i));
        }
    }
    // Ends the last line so that a label written next starts a line of its own, as Nad_Seek_Label
    // compares from the start of a line.
    std::fprintf(f, "\n");
}

int Nad_Fields_Differ(const void *a, const void *b, const Nad_Record_Fields &fields) {
    for (int k = 0; k < fields.count; ++k) {
        const Nad_Field &field = fields.fields[k];
        for (int i = 0; i < field.count; ++i) {
            if (field.kind == NAD_FIELD_REAL) {
                // An absolute tolerance: 1.1 and 1.10005 count as equal, 1.1 and 1.1002 do not. It
                // is wider than the rounding of "%lf" to six decimals, so a record written and
                // read back does not differ from its source.
                if (std::fabs(Nad_Field_Real(a, field, i) - Nad_Field_Real(b, field, i)) > 0.0001) return 1;
            } else if (Nad_Field_Switch(a, field, i) != Nad_Field_Switch(b, field, i)) {
                return 1;
            }
        }
    }
    return 0;
}

// Checks every field whatever layout the record was read in, so defaults that stayed in place are
// checked too. The result points into the static table and needs no release; element is written
// only when a value is out of range.
const Nad_Field *Nad_Fields_Out_Of_Range(const void *record, const Nad_Record_Fields &fields, int *element) {
    for (int k = 0; k < fields.count; ++k) {
        const Nad_Field &field = fields.fields[k];
        for (int i = 0; i < field.count; ++i)
            if (!Value_In_Range(field.range, Nad_Field_Number(record, field, i))) {
                if (element) *element = i;
                return &field;
            }
    }
    return nullptr;
}

std::string Nad_EC3_Range_Fault(const Nad_EC3_Block *block) {
    if (!block) return {};
    // Untyped record pointers let one loop serve both structs. The order decides the message: a
    // value of the EN 1993-1-8 record is reported only when the EN 1993-1-1 record has none out of
    // range.
    const std::pair<const void *, const Nad_Record_Fields *> records[] = {{&block->ec3_1, &kEc3_1Record},
                                                                          {&block->ec3_8, &kEc3_8Record}};
    for (const auto &[record, fields] : records) {
        int i = 0;
        const Nad_Field *field = Nad_Fields_Out_Of_Range(record, *fields, &i);
        if (!field) continue;
        std::string what = std::string(fields->title) + ": " + field->name;
        // Rows are counted from 1 in the message: element 2 of e0_elastic appears as "Nr. 3".
        if (field->count > 1) what += " Nr. " + std::to_string(i + 1);
        char value[40];
        std::snprintf(value, sizeof value, " = %g", Nad_Field_Number(record, *field, i));
        what += value;
        // The unit is dereferenced, so an entry without one must hold "" and not null.
        if (*field->unit) what += std::string(" ") + field->unit;
        return what + " (zulässig: "_cp + Value_Range_Text(field->range) + ")";
    }
    return {};
}
