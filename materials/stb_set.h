// The material set of the concrete library: design code, partial factors, concrete and
// reinforcing-steel items and a private EN 1992 parameter block; allocation, copies, the
// normalisation of its switches and classes, the filling of its items from the class tables,
// and the calculation state that switches a set to other factors and another law and back.
#pragma once

struct Nad_EC2_Block;

struct Stb_Concrete_Item {
    int cls;            // class index of the class tables
    int lightweight;
    double f_ck;
    double strength_2;
    double eps_c;       // strain at the peak of the law in use (per mille, negative)
    double eps_cu;      // ultimate strain
    double n;           // exponent, or k of the non-linear law
    double e;
    double rho;
    double f_ctm;
    double f_cm;
    double shrinkage_used;  // in the calculation state
    double further_1, further_2;
    double phi;         // creep coefficient
    double shrinkage;   // negative
    int ints[3];
    double further[6];
    char name[24];
    double f_cd;
    double eta_1;
    double f_ctk;       // 0.7 f_ctm
    double further_3, further_4;
    double alpha;       // reduction factor of the design strength
    int law_mode;
};

struct Stb_Rebar_Item {
    int cls;
    double f_yk;
    double f_y;         // the yield strength in use
    double f_tk;
    double strain;
    double eps_uk;      // per mille
    double eps_yd;      // per mille
    double e_s;
    double further;
    char name[24];
    double f_yd;
    double f_td;
};

struct Stb_Material_Set {
    int code_flag;          // 0 DIN 1045 (7.88), otherwise a newer code (normalised to 1)
    int earlier_edition;
    int onorm;
    int en1992;
    int en1992_bridges;
    int steel_mode;         // 2 for ComBAR bars
    int further_1, further_2;
    double gamma_c;
    double gamma_s;
    int law_mode;           // 0 parabola-rectangle, 1 non-linear, 2 and 3 bilinear, 4 unchanged
    double ratio_n;         // E_s / E_c of law mode 3
    int concrete_count;
    int rebar_count;
    Stb_Concrete_Item *concrete_items;
    Stb_Rebar_Item *rebar_items;
    Nad_EC2_Block *ec2_block;
    int reduced_factors;
    double strain_ratio;    // k between concrete and steel strain limits (0: derived)
};

// The code number of the material rules: 0, 1 (DIN 1045-1), 3 (ONORM) or 4 (EN 1992).
int Stb_Set_Code(const Stb_Material_Set *set);
void Stb_Init_Set(Stb_Material_Set *set);
void Stb_Clear_Set(Stb_Material_Set *set);
int Stb_Alloc_Set(Stb_Material_Set *set, int concrete_count, int rebar_count);
void Stb_Free_Set(Stb_Material_Set *set);
void Stb_Copy_Set(const Stb_Material_Set *source, Stb_Material_Set *target);
void Stb_Copy_Rebar_Item(const Stb_Rebar_Item *source, Stb_Rebar_Item *target);
int Stb_Normalise_Set(Stb_Material_Set *set);
// 0, or 1 when a steel's design yield strain had to be cut to eps_uk by more than 0.001.
int Stb_Apply_Classes(Stb_Material_Set *set, int fetch_annex);
// selector null: first concrete item; *selector 1: steel item [index]. Returns selector.
const int *Stb_Set_Own_Values(Stb_Material_Set *set, const int *selector, int index, double a, double b,
                              double x1, double x2, double x3, double x4, double x5);
// The upper limit of a ratio for the set's first concrete item (the value itself when within).
double Stb_Ratio_Limit(const Stb_Material_Set *set, double value);

// 1, or 0 when the state cannot be saved; factor mode 1 takes the serviceability factors.
int Stb_Enter_Service_State(Stb_Material_Set *set, double gamma_c, double gamma_s, int factor_mode);
// 1 when a saved state was restored, else 0.
int Stb_Leave_Service_State(Stb_Material_Set *set);
