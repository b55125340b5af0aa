// The values of the EN 1993 records of an annex (EN 1993-1-1/1-2 and EN 1993-1-8/1-5/1-9/6), one
// table per record: each value's name, its place in the record and in the file, its unit and
// range, its row on the parameter sheet and in the printed table. The file's reader and writer,
// the comparison, the range check of a loaded annex, the sheet and the print all read these tables.
#pragma once

#include "annex_blocks.h"
#include "value_ranges.h"

#include <cstddef>
#include <cstdio>
#include <string>

enum Nad_Field_Kind { NAD_FIELD_REAL, NAD_FIELD_SWITCH };  // double, int

struct Nad_Field {
    const char *key;   // the record member's name
    const char *name;  // as a message names it (code page 850, gamma 0xC0 of the symbol font)
    Nad_Field_Kind kind;
    size_t offset;     // of the (first) value in the record
    int count;         // 1, or the values of a row that the file and the sheet give together
    int layout;        // the first layout of the record's file form that holds it
    int line;          // the line of the written record it stands on (0 the first)
    const char *unit;  // "" for a factor
    Value_Range range;
    // the sheet's row: the letter of the symbol font, its subscript, the field's format and the
    // explanation beside it (null letter: the value has no row of that form, its page lays it out)
    const char *letter, *sub, *format, *sheet_text;
    // the printed row: the symbol with the list's index codes and its meaning in the table's
    // column form; or, where print_line is set, a line of its own with one conversion for the value
    const char *print_symbol, *print_text, *print_line;
};

struct Nad_Record_Fields {
    const char *title;  // the part of EN 1993 the record holds, as messages name it
    const Nad_Field *fields;
    int count;
    size_t size;           // sizeof the record
    size_t layout_offset;  // of its int "layout" (the form it was read in, no value)
};

// The values of Nad_EC3_1_Values and Nad_EC3_8_Values in the order of the tables (which is the
// order of the records' members and of the file).
enum Nad_EC3_1_Field {
    NAD_EC3_1_GAMMA_M0,
    NAD_EC3_1_GAMMA_M1,
    NAD_EC3_1_GAMMA_M2,
    NAD_EC3_1_GAMMA_M0_ACC,
    NAD_EC3_1_GAMMA_M1_ACC,
    NAD_EC3_1_GAMMA_M2_ACC,
    NAD_EC3_1_APPLY_F_GENERAL,
    NAD_EC3_1_GAMMA_M_FI,
    NAD_EC3_1_LAMBDA_LT0,
    NAD_EC3_1_BETA,
    NAD_EC3_1_F_GIVEN,
    NAD_EC3_1_F,
    NAD_EC3_1_KC_FROM_TABLE,
    NAD_EC3_1_KC,
    NAD_EC3_1_E0_ELASTIC,
    NAD_EC3_1_E0_PLASTIC,
    NAD_EC3_1_FIELDS
};
enum Nad_EC3_8_Field {
    NAD_EC3_8_GAMMA_M3,
    NAD_EC3_8_GAMMA_M4,
    NAD_EC3_8_GAMMA_M5,
    NAD_EC3_8_GAMMA_M6_SER,
    NAD_EC3_8_GAMMA_M7,
    NAD_EC3_8_GAMMA_M3_SER,
    NAD_EC3_8_SHEAR_LAG_NOTE,
    NAD_EC3_8_ETA,
    NAD_EC3_8_GAMMA_MF_DT_LOW,
    NAD_EC3_8_GAMMA_MF_SL_LOW,
    NAD_EC3_8_GAMMA_MF_DT_HIGH,
    NAD_EC3_8_GAMMA_MF_SL_HIGH,
    NAD_EC3_8_GAMMA_M_SER,
    NAD_EC3_8_GAMMA_MU,
    NAD_EC3_8_FIELDS
};

const Nad_Record_Fields &Nad_EC3_1_Fields(void);
const Nad_Record_Fields &Nad_EC3_8_Fields(void);

// A value of a record through its table entry (element i of a row).
double *Nad_Field_Real(void *record, const Nad_Field &field, int i = 0);
double Nad_Field_Real(const void *record, const Nad_Field &field, int i = 0);
int *Nad_Field_Switch(void *record, const Nad_Field &field, int i = 0);
int Nad_Field_Switch(const void *record, const Nad_Field &field, int i = 0);
// Any value as a number (a switch as 0 or 1 ...).
double Nad_Field_Number(const void *record, const Nad_Field &field, int i = 0);

// Reads the values of a record's file form of the given layout into it, in the table's order:
// 0 when all were read, 1 when one before the last row could not be; a value of the last row that
// cannot be read sets short_row (when given) and the rest are still tried.
int Nad_Fields_Read(FILE *stream, void *record, const Nad_Record_Fields &fields, int layout, bool *short_row);
// Writes the record in its newest file form: the layout number, then each value, a line per line
// number ("%lf" a real, "%d" a switch).
void Nad_Fields_Write(FILE *stream, const void *record, const Nad_Record_Fields &fields, int layout);
// 1 when a value differs (reals by more than 0.0001), else 0.
int Nad_Fields_Differ(const void *a, const void *b, const Nad_Record_Fields &fields);
// The first value out of its range, or null; element (when given) is its place in its row.
const Nad_Field *Nad_Fields_Out_Of_Range(const void *record, const Nad_Record_Fields &fields, int *element);
// The first value of the block out of its range as a message names it, "EN 1993-1-1: \xC0_M0 = 0.1
// (zulässig: 0.5 bis 10)" (code page 850); "" when every value is in its range.
std::string Nad_EC3_Range_Fault(const Nad_EC3_Block *block);
