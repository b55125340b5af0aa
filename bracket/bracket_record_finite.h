// The finiteness rule of the bracket record: every length, angle, factor and load is a finite
// number. The reader and the data check refuse NaN and infinities naming the field, as they refuse
// a value out of range.
#pragma once

struct Konsole_Data_Block;
struct Konsole_Record;

// The name of the first field group of the data block (column, sides) that holds a value that is
// not finite, or null when every value is finite.
const char *Konsole_Non_Finite_Field(const Konsole_Data_Block *d);
// The same over the data block and the load cases of the record ("Lastfälle").
const char *Konsole_Non_Finite_Record_Field(const Konsole_Record *r);
// The message text of a field that is not finite ("<field>: kein endlicher Zahlenwert").
const char *Konsole_Non_Finite_Text(void);
// The field names of a side (k 0 right, 1 left) as the reader and the data check name them;
// index as in enum Konsole_Side_Field.
enum Konsole_Side_Field {
    KSF_CONN_TYPE, KSF_END_PLATE, KSF_ROWS, KSF_ROWS_RANGE, KSF_SPACINGS, KSF_PROFILE, KSF_STIFFENER,
    KSF_HAUNCH, KSF_PLATES, KSF_BOLTS, KSF_WELDS, KSF_CARRIER, KSF_COUNT
};
const char *Konsole_Side_Field_Name(int k, int field);
