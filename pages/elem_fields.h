// Numeric fields with display factors, int shadows and range clamps registered per dialog level,
// choice fields on grade lists, the concrete and reinforcing-steel choosers and parameter pages,
// and the dialogs for a free definition of concrete or steel.
#pragma once

#include "concrete_setters.h"
#include "elem_buttons.h"

constexpr int ELEM_MAX_REGISTER = 99;

// ---- numeric fields ----
int Elem_Float_Field(int x, int y, double *target, double factor, int width, int decimals, const int *state);
int Elem_Float_Field_Prec(int x, int y, double *target, int width, int decimals, const int *state);
int Elem_Float_Field_Coloured(int x, int y, double *target, int width, int decimals, int colour, const int *state);
int Elem_Int_Field(int x, int y, int *target, int width, const int *state);
int Elem_Int_Field_Bounded(int x, int y, int *target, int width, int lower, int upper, const int *state);
int Elem_Bounded_Field(int x, int y, double *target, double factor, int width, int decimals, double lower,
                       double upper, const char *name, const int *state);
int Elem_Labelled_Float_Field(int x, int y, const char *label, double *target, int width, int decimals,
                              const char *unit, const int *state);
int Elem_Labelled_Symbol_Field(int x, int y, const char *symbol, const char *index, double *target, double factor,
                               int width, int decimals, const char *unit, const int *state);
int _Density_Field(int x, int y, double *target, int *enable);

// ---- registers ----
double *_Int_Shadow(int *target);
void Elem_Set_Int_Shadowed(int *target, int value);
int Elem_Get_Int_Shadowed(const int *target);
void Elem_Clamp_Check(void *target);
// Hand-back of a dialog level (1..5; 0 outside any dialog), used by the dialog runners: display
// factors divided out and removed; int shadows rounded into their ints (removed when asked);
// clamps removed.
void Elem_Fields_Hand_Back_Factors(int level);
void Elem_Fields_Hand_Back_Shadows(int level, bool remove);
void Elem_Fields_Drop_Clamps(int level);
// Removes the int shadows of a level without writing them back (a dialog that was cancelled).
void Elem_Fields_Drop_Shadows(int level);
int Elem_Fields_Register_Count(int which);  // 0 shadows, 1 clamps, 2 factors (all levels)

// ---- choice fields ----
int Elem_Choice(int x, int y, const char *first, const int *colours, int stride, int count, int *index,
                const int *state);
int Elem_Grade_Choice(int x, int y, const GradeList_Record *list, int *index, const int *state);
int Elem_Concrete_Choice(int ignored1, int x, int y, int ignored2, const GradeList_Record *list, int *index);
int Elem_Steel_Choice(int ignored1, int x, int y, int ignored2, const GradeList_Record *list, int *index);

// ---- material pages and dialogs ----
int Elem_Concrete_Chooser(int area, int x, int y, Concrete_Record *rec, const GradeList_Record *list, int *index);
int _Concrete_Chooser_Body(int area, int x, int y, Concrete_Record *rec, const GradeList_Record *list, int *index);
int Elem_Steel_Chooser(int area, int x, int y, Reinforcement_Record *rec, const GradeList_Record *list, int *index);
int Elem_Concrete_Parameters(int area, int x, int y, Concrete_Record *rec);
int Elem_Steel_Parameters(int area, int x, int y, Reinforcement_Record *rec);
int Mat_Concrete_Dialog(Concrete_Record *rec);
int Mat_Steel_Dialog(Reinforcement_Record *rec);
// Tags and cells of the two "-> ...parameter definieren" links (a click writes the tag).
int *Elem_Concrete_Link_Cell(void);
int *Elem_Steel_Link_Cell(void);
constexpr int ELEM_CONCRETE_LINK_TAG = 31001, ELEM_STEEL_LINK_TAG = 31002;
