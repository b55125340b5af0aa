// The second joint of a frame corner that carries a splice (an end-plate splice in the beam, or a
// column splice): its model on a second static working copy, the splice forces of a load case, the
// heading of its chapter and the merge of its results into the corner's.
#pragma once

#include "nchw_calc_steps.h"

struct Anschluss_Record;
struct Anschluss_Side_Result;

// Whether the model verifies a splice beside the corner.
bool Nchw_Has_Splice(Nchw_Model model);
// The splice copy of the last calculation that built one.
Anschluss_Record *Nchw_Splice_Record();
// Builds the splice copy from the working copy before the load-case loop: the copy, its switches,
// the splice joint on its right side, the data check without list (check_data may be null: no
// check), a case per working case in the normal-force array with the working names, the
// verification flag and the loaded-case count. Null when the model has no splice.
Anschluss_Record *Nchw_Splice_Build(const Anschluss_Record *work, Nchw_Model model,
                                    int (*check_data)(Anschluss_Record *, FILE *, int, int));
// Case i of the splice copy takes the splice forces of the corner side's result: the forces at the
// splice section for the beam splice, the side's design values for the column splice (V and M
// turned back when the side was computed mirrored).
void Nchw_Splice_Load_Case(Anschluss_Record *splice, Nchw_Model model, int i, const Anschluss_Side_Result *s);
// The heading of the splice's chapter: "Stirnblechstoß", "Stützenstoß" (welded column splice) or
// "Stirnblechstoß (Stütze)"; code page 850.
const char *Nchw_Splice_Heading(Nchw_Model model, int right_type);
// Merges the splice's case i (its right side) into side `side` of the working copy's case i: the
// case utilisation by the rule of the case maxima, the status word, the splice utilisation of the
// side; for the column splice the splice's beam-section utilisations move to its column slots.
void Nchw_Splice_Merge(Anschluss_Record *work, Anschluss_Record *splice, Nchw_Model model, int i, int side);
// After the load-case loop of the column splice: the corner's right side of every case takes the
// splice's column-section utilisations (U and U_c/t) and, where the splice is the softer joint, its
// stiffness: all three values when the corner's S_j exceeds the splice's, else its S_j,ini alone
// when the corner's S_j,ini exceeds the splice's (the corner's value above 0.001 in both tests).
void Nchw_Splice_Column_Results(Anschluss_Record *work, const Anschluss_Record *splice);
