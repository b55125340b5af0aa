// Single steps of the calculation of a whole connection that stand on their own: the connection
// model and its title, the side options and loads the model does not take, whether a stiffness
// can be computed, the partial-factor lines to print, the
// note on the system lines of a two-sided joint, the list of failed load cases, the load case run
// again in full and the stiffness summary.
#pragma once

#include <cstdio>

struct Anschluss_Geometry;
struct Anschluss_Load_Set;
struct Anschluss_Record;

enum Nchw_Model {
    NCHW_MODEL_BEAM_TO_COLUMN,       // kind 0
    NCHW_MODEL_COVER_PLATE_SPLICE,   // kind 1, right side with cover plates
    NCHW_MODEL_BEAM_SPLICE,          // kind 1, any other right side
    NCHW_MODEL_FRAME_CORNER,         // kind 2, sub-kind 1
    NCHW_MODEL_FRAME_CORNER_SPLICE,  // kind 2, sub-kind 1, welded right side with an end-plate splice in the beam
    NCHW_MODEL_VERTICAL_CORNER,      // kind 2, sub-kind 2
    NCHW_MODEL_CORNER_COLUMN_SPLICE, // kind 2, sub-kind 3
    NCHW_MODEL_T_CONNECTION_1,       // kind 3, sub-kind 1
    NCHW_MODEL_T_CONNECTION_2,       // kind 3, sub-kind 2
    NCHW_MODEL_NONE                  // a kind or sub-kind no model takes
};

enum {
    NCHW_FAILURE_TEXT_SIZE = 64,  // the list of failed cases with its " ..." and its end
    NCHW_FAILURE_ENTRIES_BELOW = 50  // entries are added while the list is shorter
};

// The model of a geometry; beam_joint is the record's switch that verifies the joint in the beam.
Nchw_Model Nchw_Connection_Model(const Anschluss_Geometry *g, int beam_joint);
// The title line of the connection chapter ("Biegesteifer Trägeranschluss" ...; application 161
// "Biegestoß mit thermischer Trennschicht" for every model), code page 850; "" for no model.
const char *Nchw_Model_Title(Nchw_Model model, int application);
// Switches off, on every present side, the side options the model does not compute (web plates,
// haunch on both flanges, packing plate, rib, splice in the beam, a second stiffener level); a frame
// corner with one side then gets that side copied over the other.
void Nchw_Model_Side_Options(Anschluss_Geometry *g, Nchw_Model model);
// Whether the rotational stiffness can be computed: not when the components are chosen by no rule
// (selection mode 2), not for a welded side of a beam splice and not for a side of special material.
bool Nchw_Stiffness_Possible(const Anschluss_Geometry *g, Nchw_Model model, int selection_mode);
// Sets N, M and V to 0 in all three load arrays, case by case, at the member ends the model does
// not take (beam left of a right-only joint, the column ends of a splice ...); column_above is the
// caller's switch that leaves out the forces of the column above.
void Nchw_Zero_Outside_Loads(Anschluss_Load_Set *loads, const Anschluss_Geometry *g, Nchw_Model model,
                             int column_above);
// The selection bits of the partial-factor lines for Safety_Print: gamma_M0, with gamma_M1 unless
// the application or the cover-plate splice needs none; the weld factor when a present side is
// welded, else the bolt factors (with gamma_M7 for the end plates of the component method).
int Nchw_Safety_Print_Flags(const Anschluss_Geometry *g, Nchw_Model model, int application);
// The note of a two-sided joint that each side is verified on its own, with the offsets of the
// top edges and of the system lines (v, mm): an offset of a tenth of the larger beam depth at the
// face or more is an EC 3 condition not kept and sets the pending hint of EN 1993-1-8.
void Nchw_Print_Two_Sided_Note(FILE *list, const Anschluss_Geometry *g, double v);
// Adds " Lk n" (after a ",") to the list of failed cases while it is shorter than 50 characters;
// a full list gets " ..." once.
void Nchw_Add_Failed_Case(char (&text)[NCHW_FAILURE_TEXT_SIZE], int case_number);
// The load case (1-based) that the chapter shows again in full after the results, by the result
// detail level of the print settings and their case choice: 0 for none. governing tells whether
// the heading calls it the governing case.
int Nchw_Rerun_Case(int detail_level, int case_choice, int governing_case, int case_count, bool *governing);
// The record's stiffness summary per side from its result array: the smallest S_j of the cases
// that computed one (S_j above 0.001) with S_j,ini and phi_j of that case, and the smallest S_j,ini
// of those cases; an error mark (S_j below -0.001) is kept and ends the search.
void Nchw_Stiffness_Summary(Anschluss_Record *r);
