// Input-page block of one fastener: kind, rivet, pin and anchor materials, size with own
// dimensions, strength class with own strengths, preload and HV evaluation, holes, countersinking
// and threaded holes; the conversions of a record to the page's units and back, and the note on the
// four-bolt T-stub model.
#pragma once

#include "fastener.h"

enum { BOLT_PAGE_INSTANCES = 200 };

// Row bits of the caller.
enum {
    BOLT_ROW_NO_NUT_SINK = 0x01,
    BOLT_ROW_END_PLATE = 0x02,   // no countersinking unless HV; with 0x01: no kind and hole rows
    BOLT_ROW_NO_SLIP = 0x04,
    BOLT_ROW_HV_ONLY = 0x08,
    BOLT_ROW_NO_HV = 0x10,
    BOLT_ROW_NO_SIZE = 0x20,
    BOLT_ROW_ELONGATION = 0x40,
    BOLT_ROW_NO_FITTED = 0x80,
    BOLT_ROW_HOLES = 0x100,
    BOLT_ROW_NO_STAINLESS = 0x200,
};

// Instance counter: the slot the next block uses (kept below 200 by the page drawers).
void Bolt_Set_Page_Instance(int n);
int Bolt_Get_Page_Instance(void);
// Clears every block's slot: each instance takes the slot length of a slotted hole from its record
// again. The size list needs no reset: it shows and sets the record's size.
void Bolt_Reset_Page_Lists(void);
// Adds the rows from *y on; stores the new row position (never above the start) in *y and returns y.
// general: 0 the short variant of the bracket's end plate, 1 the general connection pages.
int *Bolt_Build_Page(Fastener_Record *f, int area, int x, int *y, int row_step, int note_step, int ignored,
                     int editable, int row_bits, int general);
// What the bracket's end-plate block (the short variant with BOLT_ROW_END_PLATE) makes of a bolt,
// without a page: a bolt in a normal clearance hole, neither fitted nor slip-resistant; of classes
// 8.8, 10.9 and A80 (own strengths: f_ub above 700 N/mm²) an HV set, which the validity check then
// gives its HV dimensions and preload, of the other classes a plain bolt without countersinking;
// no threaded hole for the classes 4.6 to 10.9. The bracket applies it to every record it reads or
// derives, so a record that never was on the page lists as one that was.
void Bolt_Apply_End_Plate_Rules(Fastener_Record *f);
// Areas to cm², preload to kN, size and class from the matching ones of own values; the slot length
// of a slotted hole on the page is the slot value plus the shank diameter.
void Bolt_To_Page_Units(Fastener_Record *f);
// The reverse, then the silent validity check; 1 when it found an error.
int Bolt_From_Page_Units(Fastener_Record *f);
// The five lines on the extension of the T-stub model to four bolts per row.
void Bolt_Add_Four_Bolt_Note(int area, int x, int *y, int row_step, int colour);
