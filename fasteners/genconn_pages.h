// Input pages of the general connection program (bolted and welded plate connections here, the
// T-stub pages beside the T-stub records): the page state they share, the conversions of each
// record into page units and back, the value checks, the paint callbacks and the page builders.
#pragma once

#include "bolt_connection.h"
#include "svarea.h"
#include "weld_connection.h"

// The module's state for the whole run.
struct GenConn_Page_State_Record {
    int lists_ready;                        // the bolted page's choice lists are prepared
    SvArea_Choice_Item shear_list[4];       // "--", " A", " B", " C"
    SvArea_Choice_Item tension_list[3];     // "--", " D", " E"
    SvArea_Choice_Item slip_list[4];        // "A" .. "D"
    int threads_in_plane;                   // option bit 0x8 of the bolted record
    int single_lap_one_row;                 // 0x10
    int group_centric;                      // 0x40, carried through
    int plate2_unchecked;                   // 0x800
    int eye_bar1_unchecked;                 // 0x10000, pins only
    int pin_geometry_switch;
    int pin_geometry_option;                // 1 option A, 2 option B
    double angle_bolts_per_row;             // carried through
    int long_connection;                    // -1 until the first bolted record is converted
    int weld_directional;                   // option bit 0x8 of the weld connection
    int weld_prepared;                      // adds option bit 0x20 on the way back
    int four_bolts_per_row;                 // T-stub: 0 two, 1 four
    double tstub_row_count;                 // T-stub rows while edited
    int sketch_height;                      // pixels of the last sketch painted; 60 after an input error
};
extern GenConn_Page_State_Record GenConn_Page_State;

// Back to the state of the program start (the long-connection switch -1, everything else 0).
void GenConn_Reset_Page_State(void);

// Record <-> page units. Each record remembers (by address) whether it is in page units: a
// To_Page of a record already in page units, or a From_Page of one in its own units, changes
// nothing. A program that drops a record still in page units releases it.
void GenConn_Bolted_To_Page(Bolted_Connection_Record *r);
void GenConn_Bolted_From_Page(Bolted_Connection_Record *r);
void GenConn_Welded_To_Page(Weld_Connection_Record *r);
void GenConn_Welded_From_Page(Weld_Connection_Record *r);
int GenConn_In_Page_Units(const void *record);
// Weld lengths up to this many mm (and slot and plug welds) take forces per length, shown in
// "kN/m"; longer welds take totals over the effective length, shown in "kN". The conversion and
// the page's labels use this one threshold.
constexpr double GENCONN_WELD_PER_LENGTH_LIMIT = 0.1;
int GenConn_Weld_Per_Length(const Weld_Connection_Record *r);
void GenConn_Mark_Page_Units(const void *record, int in_page_units);

// Value checks of fields: a joint coefficient below 0.01 becomes 2/3; a row count is kept in 1..20.
double *GenConn_Check_Joint_Coefficient(double *value);
double *GenConn_Clamp_Row_Count(double *value);
void GenConn_Joint_Coefficient_Check(void *cell);  // the two checks in the form the fields take
void GenConn_Row_Count_Check(void *cell);

// "XXXXXX" (grey) outside 0.01..999.9, "%.3lf  ¾ 1  ok" (green) up to 1, else "  > 1  nicht ok !!"
// (red); returns the screen colour.
int GenConn_Utilisation_Text(double U_max, char *text, int size);
// "maximale Ausnutzung" at x_label, "U      =" with index "max" at x_symbol and the value text at
// x_value, all in the heading font; the label takes label_colour, or the verdict colour when -1.
void GenConn_Add_Utilisation(int area, int x_label, int x_symbol, int x_value, int y, double U_max,
                             int label_colour);

// The two red lines of a failed input check at (x1 + 30, y1 + 30) and (x1 + 30, y1 + 50); the
// sketch height becomes 60.
void GenConn_Paint_Input_Error(int x1, int y1);

// The paint protocol of every page: the record back in its own units, the input check run (its
// corrections stay), the sketch height cleared and the check run again; the two red lines after
// an error, else the sketch; the record in page units again when it came in them.
template <class R>
void GenConn_Paint_Protocol(int x1, int y1, int x2, int y2, R *r, void (*from_page)(R *), int (*check)(R *),
                            void (*sketch)(int, int, int, int, const R *), void (*to_page)(R *))
{
    if (!r) return;
    const bool was_page = GenConn_In_Page_Units(r);
    from_page(r);
    check(r);
    GenConn_Page_State.sketch_height = 0;
    if (check(r))
        GenConn_Paint_Input_Error(x1, y1);
    else
        sketch(x1, y1, x2, y2, r);
    if (was_page) to_page(r);
}

// Paint callbacks of the pages: convert the record, check it, draw its sketch, convert it back.
void GenConn_Paint_Bolted(int x1, int y1, int x2, int y2, void *record);
void GenConn_Paint_Welded(int x1, int y1, int x2, int y2, void *record);

// Sketches of the pages on a record in its own units; each sets the sketch height.
void GenConn_Sketch_Bolted(int x1, int y1, int x2, int y2, const Bolted_Connection_Record *r);
void GenConn_Sketch_Welded(int x1, int y1, int x2, int y2, const Weld_Connection_Record *r);
// A rectangle filled in colour and outlined in black (nothing when it has no height); a
// dash-dotted black centre line. The drawing colour is restored after the rectangle.
void GenConn_Screen_Rect(int x1, int y1, int x2, int y2, int colour);
void GenConn_Screen_Centre_Line(int x1, int y1, int x2, int y2);
void GenConn_Screen_Weld_Triangle(int x, int y, int leg, int flag, int colour);
void GenConn_Screen_Plate_Section(int x, int y, int hole_width, int height, int left, int right, int colour);
// The fitting rule of the sketches: the scale and the drawn rectangle of an extent w x h mm in
// the rectangle less its margins; 0 when the extent is below 1 mm (nothing is drawn).
struct GenConn_Sketch_Fit {
    double s;                 // pixels per mm
    int x1, y1, x2, y2;       // the drawn rectangle
};
int GenConn_Fit_Sketch(int x1, int y1, int x2, int y2, double w, double h, int left, int right, int top,
                       int bottom, int centre, GenConn_Sketch_Fit *fit);

// Page builders: (record in page units, area, left edge x, y in/out, row step, half step, right
// edge, editable).
void GenConn_Page_Bolted(Bolted_Connection_Record *r, int area, int x, int *y, int row_step, int half_step,
                         int right, int editable);
// The picture of the load directions beside the internal forces of the weld page
// ("schweisslast.bmp", drawn once per run); returns its file name.
const char *GenConn_Weld_Load_Picture(void);
void GenConn_Page_Welded(Weld_Connection_Record *r, int area, int x, int *y, int row_step, int half_step,
                         int right, int editable);
