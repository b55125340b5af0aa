// The calculation of a whole connection around its steps: the working copy, the load-case loop
// over the sides, the summary and the connection chapter, and the entries through which it calls
// the side steps (tests and later steps replace them; each default says what it does until then).
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Case_Result;

// The steps the frame calls per record, case and side. A null entry is not called (result 0).
struct Nchw_Calc_Seams {
    // The data check of the list pass (boxes 1: message boxes, which never wait in a batch run).
    int (*check_data)(Anschluss_Record *work, FILE *list, int level, int boxes);
    // The transformation of the caller's connection and forces into the calculation model of the
    // working copy, which takes the place of the data check for the frame corners and
    // T-connections of the applications 153 and 154 (boxes 1: message boxes); non-zero is an input
    // error. Null: the data check runs for them as well.
    int (*transform_to_model)(const Anschluss_Record *caller, Anschluss_Record *work, FILE *list, int boxes);
    // The side data of every load case, before the loop.
    void (*prepare_side_data)(Anschluss_Record *work);
    int (*print_component_list)(Anschluss_Record *work, int side, Anschluss_Case_Result *c, FILE *list, int level);
    int (*design_values)(Anschluss_Record *work, int side, Anschluss_Case_Result *c, int case_index, FILE *list,
                         int level, int sketch, int intermediate, int sub_kind);
    int (*section_at_face)(Anschluss_Record *work, int side, Anschluss_Case_Result *c, FILE *list, int level);
    int (*components)(Anschluss_Record *work, int side, Anschluss_Case_Result *c, FILE *list, int level, int sketch,
                      int intermediate, int message);
    int (*verify_side)(Anschluss_Record *work, int side, Anschluss_Case_Result *c, int sub_kind, const char *member,
                       FILE *list, int level, int sketch);
    // The checks the computed components allow where another component failed and the side is not
    // verified with partial internal forces.
    int (*computed_components)(Anschluss_Record *work, int side, Anschluss_Case_Result *c, FILE *list, int level);
    int (*stiffness)(Anschluss_Record *work, int side, Anschluss_Case_Result *c, int case_index, FILE *list,
                     int level);
    int (*tension_strap)(Anschluss_Record *work, int side, Anschluss_Case_Result *c, FILE *list, int level);
    // The cover-plate splice of a case: case_index -1 prints no table of its own.
    int (*cover_plates)(Anschluss_Record *work, int case_index, Anschluss_Case_Result *c, FILE *list, int message);
    // The notes block (mode 0) of the caller's record.
    void (*print_notes)(Anschluss_Record *record, FILE *list, int mode);
    void (*print_result_table)(const Anschluss_Record *work, FILE *list, const char *caption);
    // The utilisation table of a cover-plate splice, in place of the result table.
    void (*print_cover_plate_table)(const Anschluss_Record *work, FILE *list);
    // The closing result block after all cases.
    void (*print_summary)(Anschluss_Record *work, FILE *list, int level);
};

// The entries as the program uses them.
Nchw_Calc_Seams Nchw_Default_Calc_Seams();
// Replaces the entries (null: back to the defaults); for tests and benchmarks.
void Nchw_Set_Calc_Seams(const Nchw_Calc_Seams *seams);

// The connection drawing, which sits above this layer: the program's wiring sets it here. Without
// it nothing is drawn and the scale is 0 (automatic).
typedef double (*Nchw_Draw_Hook)(Anschluss_Record *record, int view, double scale, int mode, FILE *list, int level,
                                 int plot);
// Sets the drawing (null: none); returns the one it replaces.
Nchw_Draw_Hook Nchw_Set_Drawing_Hook(Nchw_Draw_Hook hook);

// The working copy the last calculation computed on (its loads, switches and results).
const Anschluss_Record *Nchw_Work_Copy();
