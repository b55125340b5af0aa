// Aluminium grade library: one built-in table of 97 wrought alloys (sheet, strip and plate;
// extrusions and drawn tubes; forgings) and a growable list of user grades (ids with bit 0x8000).
#pragma once

struct Aluminium_Grade_Record {
    int id;                     // built-in: index 0..96; user: (id & 0x7fff) | 0x8000
    const char *designation;
    const char *alloy;
    const char *temper;
    double t_from;
    double t_to;
    double E;
    double G;
    double nu;
    double alpha_T;             // 1/K
    double fo;                  // 0.2 % proof strength
    double fu;
    double A;                   // minimum elongation, %
    double fo_haz;
    double fu_haz;
    double rho_o_haz;
    double rho_u_haz;
    const char *buckling_class; // "A" or "B"
    double n_p;                 // Ramberg-Osgood exponent
};

enum { GRADE_AL_BUILTIN_COUNT = 97 };

const Aluminium_Grade_Record *Grade_Al_Get_Record(int id);
const char *Grade_Al_Designation(int id);
const char *Grade_Al_Alloy(int id);
const char *Grade_Al_Temper(int id);
double Grade_Al_Thickness_From(int id);
double Grade_Al_Thickness_To(int id);
double Grade_Al_Proof_Strength(int id);
double Grade_Al_Tensile_Strength(int id);
double Grade_Al_Elastic_Moduli(int id, double *G);
int Grade_Al_Is_Buckling_Class_B(int id);
int Grade_Al_Add_User(const Aluminium_Grade_Record *record);
int Grade_Al_Remove_User(int id);
void Grade_Al_Clear_User(void);
int Grade_Al_User_Count(void);
const Aluminium_Grade_Record *Grade_Al_User_Entry(int position);
const Aluminium_Grade_Record *Grade_Al_Default_Record(void);
