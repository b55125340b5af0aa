// The plastic section methods of the cross-section check: the partial-internal-forces method for
// I, box, tube and solid sections with its load-increase search, plate model and report; the
// plastic limit state by strain iteration with its node results and report; the extended method.
#pragma once

#include <cstdint>
#include <cstdio>

#include "dwqb.h"
#include "part_forces.h"
#include "section_build.h"
#include "strain_solve.h"

// ---------------------------------------------------------------------------------------------
// Shared inputs. Forces are eight doubles in this order (kN, kNcm, kNcm2): N, V_y, V_z, the St.
// Venant torsion M_xp, M_y, M_z, the warping torsion M_xs and the bimoment M_w.
enum { TSV_N, TSV_VY, TSV_VZ, TSV_MXP, TSV_MY, TSV_MZ, TSV_MXS, TSV_MW, TSV_FORCE_COUNT };

// Plate model kinds.
enum {
    TSV_KIND_TUBE = 1,
    TSV_KIND_FLANGE_WEB = 2,
    TSV_KIND_I = 3,
    TSV_KIND_ROUND = 14,
    TSV_KIND_RECTANGLE = 15,
};

// The plate model the section carries for the plastic methods: the kind word (bits 0-3 the model
// kind, bits 4-23 the method's option, bit 24 prepared) and sixteen values. For the
// partial-internal-forces method: y_0, z_0 (reference point, the web centre), y_o, z_o (top
// flange), y_w, z_w (web), y_u, z_u (bottom flange), b_o, t_o, h_w, t_w, b_u, t_u (cm), then
// alpha_pl,y and alpha_pl,z. For the strain iteration the third to sixth values are the
// tolerance, limit strain, hardening ratio and utilisation target.
struct Tsv_Plate_Model {
    uint32_t kind_word;
    float v[16];
};
constexpr uint32_t TSV_PREPARED = 0x1000000;

// ---------------------------------------------------------------------------------------------
// Partial-internal-forces method. Material: {carried along, f the design yield strength}
// (kN/cm2).
struct Tsv_Geometry {
    int32_t option;  // redistribution option (not read by the method)
    int32_t kind;
    double alpha, y_s, z_s, y_m, z_m;
    // y_0, z_0, y_o, z_o, b_o, t_o, y_u, z_u, b_u, t_u, y_w, z_w, h_w, t_w
    double y_0, z_0, y_o, z_o, b_o, t_o, y_u, z_u, b_u, t_u, y_w, z_w, h_w, t_w;
};

// Result of the method: the flag word and 38 values. A fresh result is all 0 except rho_s to
// u_my, which are -1.
struct Tsv_Result {
    uint32_t flags;
    double v_o, v_u, v_s;           // shear forces of top flange, bottom flange, web (or resultant)
    double mxp_o, mxp_u, mxp_s;     // St. Venant torsion per plate
    double msa_o, msa_u;            // lateral flange moments
    double n, my_c, my_s;           // N, M_y about the web centre, M_y about the centroid
    double no_min, no_max, nu_min, nu_max;
    double ns_min, ns_max;          // -N_s,pl, +N_s,pl
    double n_min, n_max;
    double m_min, m_max;            // moment range about the web centre at the acting N
    double ms_min, ms_max;          // the same shifted to the centroid
    double f, tau_r;
    double rho_o, rho_u, rho_s;
    double u_tau, u_tau_o, u_tau_u, u_tau_s;
    double u_ms, u_ms_o, u_ms_u;
    double u_n, u_my;
    double u;
};

// Flag bits of a result.
enum : uint32_t {
    TSV_SHEAR_PASSED = 0x1,
    TSV_FLANGE_PASSED = 0x2,
    TSV_NORMAL_PASSED = 0x4,
    TSV_MOMENT_PASSED = 0x8,
    TSV_COMPUTED = 0x10,
    TSV_STAGES = 0xF,
    TSV_RECTANGLE = 0x80000,
    TSV_TOP_FLANGE = 0x100000,
    TSV_BOTTOM_FLANGE = 0x200000,
    TSV_WEB = 0x400000,
    TSV_CIRCULAR = 0x800000,
    TSV_FINAL = 0x1000000,
};

// The utilisation that marks a capacity of zero on the acting side.
constexpr double TSV_NO_CAPACITY = 1000.0;

void Tsv_Fresh_Result(Tsv_Result *result);
// Fills the result from a fresh one and returns 1; 0 only without a result record. *ok (when
// given) is 1, or 0 for the rectangle model.
[[nodiscard]] int Tsv_Utilisation(const double *forces, const double *material, const Tsv_Geometry *geometry,
                                  Tsv_Result *result, int *ok);
// The method with its load-increase search; the result is that of the unscaled forces with U
// raised to the utilisation by load increase where the search confirms it. 1 as
// Tsv_Utilisation; 0 only without a result record.
[[nodiscard]] int Tsv_Load_Factor_Search(const double *forces, const double *material,
                                         const Tsv_Geometry *geometry, Tsv_Result *result);
// The search on the engine's current section (the member's section built just before) with the
// section's plate model. 1 when the method ran and the result holds its outcome (TSV_* flags and
// U); 0 without forces, material, model or result, the result then fresh where there is one.
[[nodiscard]] int Tsv_Check(const double *forces, const double *material, const Tsv_Plate_Model *model,
                            Tsv_Result *result);

// Plate model of a member section: 3 when stored into *model (kind word and values; the
// alpha_pl values when the section could be built), 2 when the section does not suit the method
// (the model then zeroed).
// Options: bit 0 the extended option, bit 1 the fitted model of rolled I sections.
[[nodiscard]] int Tsv_Check_I_Section(int redistribution, const Section_Build_Head *head, const Section_Values *values,
                                      const char *name, int options, Tsv_Plate_Model *model);
// The same without options; the same 3 or 2.
[[nodiscard]] int Tsv_Check_I_Section_Plain(int redistribution, const Section_Build_Head *head,
                                            const Section_Values *values, const char *name, Tsv_Plate_Model *model);
int Tsv_Is_Applicable(const Section_Build_Head *head, const Section_Values *values, const char *name, int extended);
int Tsv_Is_Basic_Section(const Section_Build_Head *head, const Section_Values *values, const char *name);

// Writes the result into the report (code page 850); 0 without stream or result.
int Tsv_Report(FILE *stream, const char *prefix, const Tsv_Result *result);

// ---------------------------------------------------------------------------------------------
// Plastic limit state by strain iteration. Material: seven doubles {not read, f_y, E (kN/cm2),
// limit strain (per mille), hardening ratio, secant factor, utilisation target}.
struct Plo_Geometry {
    int32_t option;  // 0x1 warping not considered, 0x2 no shear iteration, 0x4 warping without criterion
    int32_t second;
    double alpha, y_s, z_s, y_m, z_m;
    double tol;
    double length;
    double spare;
};

struct Plo_Result {
    uint32_t flags;
    double f_tau, f_sigma, f_min, u;
    XSolve_Strain_State state;
    double axis_angle, axis_y, axis_z;  // neutral axis (rad, cm)
    double n, v_y, v_z, m_xp, m_y, m_z, m_xs, bimoment;
};

enum : uint32_t {
    PLO_FOUND = 0x1,
    PLO_COMPUTED = 0x10,
    PLO_NO_NORMAL = 0x1000,
    PLO_NO_SHEAR = 0x2000,
    PLO_NO_WARPING = 0x10000,
    PLO_NO_SHEAR_ITERATION = 0x20000,
    PLO_LIMIT_STATE = 0x1000000,
};

struct Plo_Line {
    int32_t number;
    int32_t kind;  // 1 a weld
    XsCheck_Part_Entry entry;
    double plastic_value;
};
struct Plo_Line_List {
    Plo_Line *items;
    int count, capacity;
};

// The option record of Plo_Prepare.
struct Plo_Options {
    int32_t option;
    double tol, limit_strain, hardening, target;
};

void Plo_Fresh_Result(Plo_Result *result);
// 1 when a limit state was computed, 0 otherwise. lines (may be null): the address of a list
// pointer; a list there is reused, and freed when the run fails.
[[nodiscard]] int Plo_Limit_State(const double *forces, const double *material, const Plo_Geometry *geometry,
                                  Plo_Result *result, Plo_Line_List **lines);
XMasque_Model *Get_DWQB_PLO_TSG_Querschnitt(const double *material, const DWQB_Part_Forces_Result *parts,
                                            double lambda);
int Plo_Strain_Iteration(const double *forces, const double *material, const XSolve_Settings *settings,
                         double lambda, int warping, const DWQB_Part_Forces_Result *parts, double target,
                         XSolve_Limit_State *state, int search_flags, uint32_t *flags);
// Plo_Limit_State on the engine's current section with the section's plate model.
int Plo_Check(const double *forces, const double *material, const Tsv_Plate_Model *model, Plo_Result *result,
              Plo_Line_List **lines);
int Plo_Is_Applicable(const Section_Build_Head *head, const Section_Values *values, const char *name);
int Plo_Prepare(const Plo_Options *options, const Section_Build_Head *head, const Section_Values *values,
                const char *name, Tsv_Plate_Model *model);
void Plo_Lines_Free(Plo_Line_List *list);
Plo_Line *Plo_Lines_Find(Plo_Line_List *list, int number);
int Plo_Line_Key_Is_Number(const void *key, const void *item);
int Plo_Line_Key_Is_Entry(const void *key, const void *item);

// Node results over a triangulation of the outline: sigma, tau, sigma_v (kN/cm2).
struct Plo_Node_Values {
    double sigma, tau, sigma_v;
};
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node *node, const XMasque_Model *model,
                                                    const XMasque_Group *group, const Plo_Result *result,
                                                    const Plo_Line_List *lines, double *strain,
                                                    Plo_Node_Values *values);
int Plo_Node_Result(const DWQB_Tri_Node *node, const Plo_Result *result, const Plo_Line_List *lines, double *strain,
                    Plo_Node_Values *values);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation *tri, const Plo_Result *result,
                                                           const Plo_Line_List *lines, double *strain_min,
                                                           double *strain_max, Plo_Node_Values *min_values,
                                                           Plo_Node_Values *max_values);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Triangulation *tri, int line,
                                                              const Plo_Result *result, const Plo_Line_List *lines,
                                                              double *strain_min, double *strain_max,
                                                              Plo_Node_Values *min_values,
                                                              Plo_Node_Values *max_values);
int Plo_Node_Result_MinMax_By_Tag(const DWQB_Triangulation *tri, int tag, const Plo_Result *result,
                                  const Plo_Line_List *lines, double *strain_min, double *strain_max,
                                  Plo_Node_Values *min_values, Plo_Node_Values *max_values);
int Plo_Report(FILE *stream, const char *prefix, const double *forces, const Plo_Result *result,
               const Plo_Line_List *lines);

// ---------------------------------------------------------------------------------------------
// Extended partial-internal-forces method over the section's lines. The evaluation routine comes
// from the engine's hook table; without one the method yields no result.
struct TsvEx_Geometry {
    int32_t option;  // bit 0 warping equilibrium not considered; bits 0 or 2: no own criterion
    int32_t second;
    double alpha, y_s, z_s, y_m, z_m;
    double length;
};

// Flag word and eighteen values; a fresh result is all 0 except U_pl = -1.
struct TsvEx_Result {
    uint32_t flags;
    double v[18];
};
enum {
    TSVEX_F_PL = 0,
    TSVEX_U_PL = 1,
    TSVEX_M_GR = 6,
    TSVEX_BIMOMENT = 9,
    TSVEX_VY = 11,
    TSVEX_VZ = 12,
    TSVEX_MY = 14,
    TSVEX_MZ = 15,
};
enum : uint32_t {
    TSVEX_COMPUTED = 0x10,
    TSVEX_NO_WARPING = 0x10000,
    TSVEX_VALID = 0x1000000,
};

struct TsvEx_Line {
    int32_t number;
    int32_t kind;  // 1 a weld
    double spare_1;
    double direction;
    double v_y, v_z, t;
    double spare_2;
    double u_tau;
    double y_s, z_s, w_s;
    double thickness, width;
    double n, m_y, m_z;
    double u_sigma, u;
    double spare_3;
    int32_t sub_index;  // -1 not subdivided, else 0 for "a", 1 for "b" ...
};
struct TsvEx_Line_List {
    TsvEx_Line *items;
    int count, capacity;
};

void TsvEx_Fresh_Result(TsvEx_Result *result);
// Clears the result and runs the method: 1 when it ran, 0 without forces or parameters or without
// an evaluation routine.
[[nodiscard]] int TsvEx_Run(const double *forces, const double *parameters, const TsvEx_Geometry *geometry,
                            TsvEx_Result *result, TsvEx_Line_List **lines);
int TsvEx_Check(const double *forces, const double *parameters, const Tsv_Plate_Model *model, TsvEx_Result *result,
                TsvEx_Line_List **lines);
int TsvEx_Report(FILE *stream, const char *prefix, const double *forces, const TsvEx_Result *result,
                 const TsvEx_Line_List *lines);
int TsvEx_Report_Lines(FILE *stream, const char *prefix);
int TsvEx_Is_Applicable(const Section_Build_Head *head, const Section_Values *values, const char *name);
int TsvEx_Prepare(const int *option, const Section_Build_Head *head, const Section_Values *values, const char *name,
                  Tsv_Plate_Model *model);
TsvEx_Line_List *TsvEx_Lines_Reserve(TsvEx_Line_List *list, int count);
void TsvEx_Lines_Free(TsvEx_Line_List *list);
TsvEx_Line *TsvEx_Lines_Find(TsvEx_Line_List *list, int number);
