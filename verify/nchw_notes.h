// The notes of a connection chapter ("Hinweis"/"Hinweise"): what the chosen model and switches
// do not verify and what the calculation assumes; and the one-line warning under the final result.
#pragma once

#include <cstdio>

struct Anschluss_Record;

// Mode 0 writes the notes block, mode 1 only the warning of the final result when a serious note
// applies. Nothing for the applications 155, 167 and 168 or without a list.
void Nchw_Print_Notes(Anschluss_Record *record, FILE *list, int mode);

// The notes that apply to a record, by number (1 to 40; note 7a is NCHW_NOTE_7A). For tests and
// for the writer above.
enum { NCHW_NOTE_7A = 41, NCHW_NOTE_COUNT = 42 };
struct Nchw_Note_Flags {
    bool on[NCHW_NOTE_COUNT];
    bool stiffener_addition;  // the stiffener lines of note 9
    double stiffener_factor;  // 1/cos alpha_b of those lines
    // Note 25 for the column's stiffeners alone: the basic components check part of them, and
    // the note says which part.
    bool column_stiffeners_only;
};
Nchw_Note_Flags Nchw_Evaluate_Notes(const Anschluss_Record *record);

// Whether the notes that apply leave the connection's total resistance open (the warning of mode 1:
// "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet").
bool Nchw_Notes_Reserve_Total(const Nchw_Note_Flags &flags);
