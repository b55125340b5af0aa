// Structural material record (steel of the 48 fixed grade names, library steel, aluminium or own
// values): the fixed grade table, grade groups, plausibility check, file record and report lines.
#pragma once

#include <cstddef>
#include <cstdio>

enum { MAT_CLASS_STEEL = 0, MAT_CLASS_LIBRARY = 1, MAT_CLASS_ALUMINIUM = 2 };
enum { MAT_GRADE_COUNT = 48, MAT_NAME_LEN = 25, MAT_LIBRARY_POSITIONS = 11 };

struct Material_Record {
    int grade;                  // class 0: fixed grade 0..47; class 1: list position 0..10; class 2: alloy id
    char name[MAT_NAME_LEN + 1];// identifier, padded with blanks to 25 characters
    int own_values;             // 1: the strengths are the engineer's own
    double fy1, fu1;            // t <= 40 mm (aluminium: f_o, f_u)
    double fy2, fu2;            // 40 < t <= 80 mm
    double fy3, fu3;            // t > 80 mm
    double E;
    double beta_w;
    int buckling_b;             // aluminium buckling class B
    int equivalent;             // equivalent fixed grade (set by the plausibility check)
    int mat_class;              // MAT_CLASS_*
    double fy, fu;              // strengths in use for the thickness of the last check
    double G;
    double nu;
    double alpha_T;             // in 1e-5 1/K
};

// Fixed grade names, groups and maps.
const char *Grade_Name(int no_name, int index);
int Grade_Map_To_Library(int index);
int Grade_Map_From_Library(int entry);
int Grade_Is_S235_Group(int index);
int Grade_Is_S275_Group(int index);
int Grade_Is_S355_Group(int index);
int Grade_Is_S420_Group(int index);
int Grade_Is_S460_Group(int index);
int Grade_Is_S500_Group(int index);
int Grade_Is_S550_Group(int index);
int Grade_Is_S600_Group(int index);
int Grade_Is_S650_S700_Group(int index);
int Grade_Is_Weathering(int index);
// Library grade list (class 1): label of a position 0..10 and the library entry it stands for.
void Grade_Init_Page_Labels(void);
const char *Grade_Page_Label(int position);
int Grade_Position_To_Library(int position);
// The EN 1993-1-8 Table 4.1 correlation factor of a fixed grade (0 where the table gives none).
double Grade_Beta_W(int index);

int Mat_Always_False(void);
double Mat_Design_Value(double f, double gamma);
double Mat_Shear_Strength(double f, double gamma);

void Mat_Clear(Material_Record *m);
void Mat_Init(Material_Record *m);
void Mat_Copy(const Material_Record *source, Material_Record *target);
void Mat_Copy_For_Thickness(const Material_Record *source, Material_Record *target, double t);
int Mat_Equals(const Material_Record *a, const Material_Record *b);
// The largest thickness for which the grade of the record has strengths (1e100: no limit); a
// thickness beyond it is refused by the plausibility check, not computed with zero strengths.
double Mat_Thickness_Limit(const Material_Record *m);
// 1 when the record's grade has no strengths for thickness t; the refusal (label first) goes into
// text when given.
int Mat_Thickness_Refusal(const Material_Record *m, double t, const char *label, char *text, size_t size);
// An own correlation factor beta_w is usable when 0 < beta_w <= 1.5.
int Mat_Beta_W_Valid(double beta_w);
int Mat_Check_Plausibility(Material_Record *m, double t, FILE *list, int box, const char *label);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Mat_Write(FILE *file, Material_Record *m);
int Mat_Read(FILE *file, Material_Record *m);
void Mat_Print_Parameters(const Material_Record *m, FILE *list, int selection, int with_parameters,
                          const char *index_text);
void Mat_Print_Connection_Material(const Material_Record *m, FILE *list, int selection,
                                   int with_parameters, const char *index_text);
void Mat_Print_Concrete(const Material_Record *m, FILE *list, int with_parameters);
