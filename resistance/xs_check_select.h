// Check selection of the cross-section and member check: the mode word from the option words of
// the section and the code word, code words of standard records, grade look-ups by code kind, the
// accessors of the plate model, and the module settings of the check.
#pragma once

#include "xs_check_types.h"

#include <cstdint>
#include <cstdio>

// A standard record: its number (211 EN 1993, 212 to 214 later EN 1993 sets, 261 to 264 EN 1999),
// up to three option flags, the partial factors and a further reference.
struct XsCheck_Standard {
    int32_t number;
    int32_t flag_count;
    const int32_t *flags;
    double gamma[3];
    const void *extra;
};

// The mode word of the checks to run (XSCHECK_* bits). code may be null (DIN 18800, no flags).
uint32_t XsCheck_Select_Checks(const XsCheck_Code_Word *code, const Section_Head *head, const char *name,
                               const Section_Check_Values *values, int spatial);

// The option word k of the section values, truncated from its float form.
uint32_t XsCheck_Option_Word(const Section_Check_Values *values, int k);
// The profile name behind the four leading characters of a section name ("" when shorter).
const char *XsCheck_Profile_Name(const char *name);
// The catalogue value count as the checks read it: 0 for imported sections (type code 99).
int XsCheck_Catalogue_Count(const Section_Head *head);

int32_t XsCheck_Code_Of_Standard(const XsCheck_Standard *standard);
XsCheck_Code_Word XsCheck_Code_Words_Of_Standard(const XsCheck_Standard *standard);

// Grade ids for the grade library: bit 16 for EN steel (kind 1) and without code word.
int XsCheck_Grade_Id_Of_Code(const XsCheck_Code_Word *code, int grade);
int XsCheck_Grade_Id_Of_Kind(int kind, int grade);
double XsCheck_Yield_Strength_Of_Code(const XsCheck_Code_Word *code, int grade, double t_mm);
double XsCheck_Elastic_Moduli_Of_Code(const XsCheck_Code_Word *code, int grade, double *G);
const char *XsCheck_Grade_Name_Of_Code(const XsCheck_Code_Word *code, int grade);

// The kind word and plastic parameters of the plate model (0 or null without head or values).
void XsCheck_Set_Section_Kind_Word(const Section_Head *head, Section_Check_Values *values, int32_t word);
int32_t XsCheck_Section_Kind_Word(const Section_Head *head, const Section_Check_Values *values);
float *XsCheck_Plastic_Parameters(const Section_Head *head, Section_Check_Values *values);

// Module settings; each setter returns the previous value.
double XsCheck_Get_Aluminium_C(void);
double XsCheck_Set_Aluminium_C(double c);
int XsCheck_Set_Din_Ec_Labels(int on);
int XsCheck_Get_Din_Ec_Labels(void);
enum { XSCHECK_BUILD_MODE_NONE = 4096 };
int XsCheck_Set_Build_Mode(int mode);
int XsCheck_Get_Build_Mode_Override(void);
int XsCheck_Build_Mode(int type_code, int spatial);
int XsCheck_Set_Keep_Plastic_Results(int on);
int XsCheck_Get_Keep_Plastic_Results(void);
// The kept part-geometry references (strain iteration, extended method) while the switch is on,
// else null. The check stores them with XsCheck_Keep_Plastic_Result.
void **XsCheck_Kept_Plastic_Results(void);
void XsCheck_Keep_Plastic_Result(int slot, void *ref);
void XsCheck_Clear_Kept_Plastic_Results(void);

// The report stream of the check (none at start) and its indent text (three blanks).
FILE *XsCheck_Set_Report_Stream(FILE *stream);
FILE *XsCheck_Report_Stream(void);
const char *XsCheck_Indent(void);

// The five labels of a report: slenderness, shear force, St Venant torsion, warping torsion,
// bimoment (code page 850 bytes).
struct XsCheck_Label_Set {
    const char *slenderness, *shear, *torsion_t, *torsion_w, *bimoment;
};
XsCheck_Label_Set XsCheck_Labels(int code_kind);

// The section build's result: its error code, greater than 0 when the section could not be built
// (0 built or unchanged; the engine's codes otherwise).
struct XsCheck_Build_Result {
    int error;
    bool built() const { return error <= 0; }
};

// Builds the section and its line model for a check in the check's build mode (override, or 4
// plane, 7 spatial round bars, 1 spatial); source and messages go to the section build.
[[nodiscard]] XsCheck_Build_Result XsCheck_Build_Section(const Section_Head *head, const char *name,
                                                         const Section_Check_Values *values, int spatial, FILE *source,
                                                         FILE *messages);
