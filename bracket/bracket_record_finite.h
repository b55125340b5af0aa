// The value rule of the bracket record: every length, angle, factor and load is a finite number
// within the range that no real bracket leaves (docs/value-ranges.md). The reader and the data
// check refuse any other value naming the field group, as they refuse a value that cannot be read.
#pragma once

struct Konsole_Data_Block;
struct Konsole_Record;

// The name of the first field group of the data block (column, sides, fatigue settings) that
// holds a value that is not finite or lies outside its range, or null when every value is in
// range. The reason ("kein endlicher Zahlenwert", "Zahlenwert außerhalb des zulässigen Bereichs")
// is then Rec_Value_Refusal().
const char *Konsole_Refused_Value_Field(const Konsole_Data_Block *d);
// The same over the whole record: the safety factors in force, the data block, the load cases
// ("Lastfälle") and the print control's reals ("Ausdrucksteuerung").
const char *Konsole_Refused_Record_Field(const Konsole_Record *r);
// The value that the last of the two calls above refused, in words: its part and symbol, the value
// as it stands and the range it must lie in ("Stirnblech t: eingegeben 200000 mm, zulässig -100000
// bis 100000 mm"); "" when the refusal has no such value (the safety factors in force, the
// fatigue factor, which name their range themselves) or nothing was refused.
const char *Konsole_Refused_Value_Detail(void);
// The field names of a side (k 0 right, 1 left) as the reader and the data check name them;
// index as in enum Konsole_Side_Field.
enum Konsole_Side_Field {
    KSF_CONN_TYPE, KSF_END_PLATE, KSF_ROWS, KSF_ROWS_RANGE, KSF_SPACINGS, KSF_PROFILE, KSF_STIFFENER,
    KSF_HAUNCH, KSF_PLATES, KSF_BOLTS, KSF_WELDS, KSF_CARRIER, KSF_COUNT
};
const char *Konsole_Side_Field_Name(int k, int field);
