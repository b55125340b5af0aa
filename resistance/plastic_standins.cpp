// Stand-ins for the plastic section methods that are not built yet. Each gives the method's
// failure result (never a pass): the cross-section check then falls back to its elastic checks.
#include "plastic_methods.h"

#include <cstdlib>
#include <cstring>

// Answers calls to the plastic section methods with fixed outcomes and evaluates no forces,
// material or section data. The applicability tests give 0 and the prepare calls give 2, so a
// caller that honours them does not start a run. A run started anyway puts the caller's result
// into its fresh state and returns 0. Clearing records and freeing line lists are carried out in
// full, so a caller cleans up in the usual way after such a run.
void Tsv_Fresh_Result(Tsv_Result *result) {
    if (!result) return;
    std::memset(result, 0, sizeof *result);
    // These values get -1 because 0 would be a valid utilisation. The total u stays 0, so it means
    // something only together with the flags.
    double *minus_one[] = {&result->rho_s, &result->u_tau, &result->u_tau_o, &result->u_tau_u, &result->u_tau_s,
                           &result->u_ms,  &result->u_ms_o, &result->u_ms_u, &result->u_n,     &result->u_my};
    for (double *p : minus_one) *p = -1.0;
}

// Both outputs are optional and are written before the 0 goes back, so the caller does not see
// values of an earlier call.
int Tsv_Utilisation(const double *, const double *, const Tsv_Geometry *, Tsv_Result *result, int *ok) {
    Tsv_Fresh_Result(result);
    if (ok) *ok = 0;
    return 0;
}

int Tsv_Load_Factor_Search(const double *, const double *, const Tsv_Geometry *, Tsv_Result *result) {
    Tsv_Fresh_Result(result);
    return 0;
}

int Tsv_Check(const double *, const double *, const Tsv_Plate_Model *, Tsv_Result *result) {
    Tsv_Fresh_Result(result);
    return 0;
}

int Tsv_Check_I_Section(int, const Section_Build_Head *, const Section_Values *, const char *, int,
                        Tsv_Plate_Model *model) {
    // Zeroing the model also clears TSV_PREPARED in the kind word, so a model of an earlier
    // section cannot be taken for this one.
    if (model) std::memset(model, 0, sizeof *model);
    return 2;
}

int Tsv_Check_I_Section_Plain(int redistribution, const Section_Build_Head *head, const Section_Values *values,
                              const char *name, Tsv_Plate_Model *model) {
    return Tsv_Check_I_Section(redistribution, head, values, name, 0, model);
}

int Tsv_Is_Applicable(const Section_Build_Head *, const Section_Values *, const char *, int) { return 0; }
int Tsv_Is_Basic_Section(const Section_Build_Head *, const Section_Values *, const char *) { return 0; }
int Tsv_Report(FILE *, const char *, const Tsv_Result *) { return 0; }

void Plo_Fresh_Result(Plo_Result *result) {
    if (!result) return;
    std::memset(result, 0, sizeof *result);
    result->u = -1.0;
}

int Plo_Limit_State(const double *, const double *, const Plo_Geometry *, Plo_Result *result, Plo_Line_List **lines) {
    Plo_Fresh_Result(result);
    // A list of an earlier run is released and the caller's pointer set to null. Otherwise its
    // lines could be reported beside an empty result, or be freed a second time by the caller.
    if (lines && *lines) {
        Plo_Lines_Free(*lines);
        *lines = nullptr;
    }
    return 0;
}

XMasque_Model *Get_DWQB_PLO_TSG_Querschnitt(const double *, const DWQB_Part_Forces_Result *, double) {
    return nullptr;
}

// Only the flags are cleared. The state record keeps its old contents, so its load factor may be
// read only after a return of 1.
int Plo_Strain_Iteration(const double *, const double *, const XSolve_Settings *, double, int,
                         const DWQB_Part_Forces_Result *, double, XSolve_Limit_State *, int, uint32_t *flags) {
    if (flags) *flags = 0;
    return 0;
}

// Passing lines on matters even here, because Plo_Limit_State is where an old list is freed.
int Plo_Check(const double *forces, const double *material, const Tsv_Plate_Model *, Plo_Result *result,
              Plo_Line_List **lines) {
    return Plo_Limit_State(forces, material, nullptr, result, lines);
}

int Plo_Is_Applicable(const Section_Build_Head *, const Section_Values *, const char *) { return 0; }
// The model is left untouched, unlike in Tsv_Check_I_Section. A kind word set earlier survives, so
// callers have to go by the 2.
int Plo_Prepare(const Plo_Options *, const Section_Build_Head *, const Section_Values *, const char *,
                Tsv_Plate_Model *) {
    return 2;
}

void Plo_Lines_Free(Plo_Line_List *list) {
    if (!list) return;
    std::free(list->items);
    std::free(list);
}

Plo_Line *Plo_Lines_Find(Plo_Line_List *, int) { return nullptr; }
int Plo_Line_Key_Is_Number(const void *, const void *) { return 0; }
int Plo_Line_Key_Is_Entry(const void *, const void *) { return 0; }

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node *, const XMasque_Model *,
                                                    const XMasque_Group *, const Plo_Result *, const Plo_Line_List *,
                                                    double *strain, Plo_Node_Values *values) {
    if (strain) *strain = 0;
    if (values) *values = Plo_Node_Values{};
    return 0;
}

int Plo_Node_Result(const DWQB_Tri_Node *node, const Plo_Result *result, const Plo_Line_List *lines, double *strain,
                    Plo_Node_Values *values) {
    return Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(node, nullptr, nullptr, result, lines, strain, values);
}

// Neither the strains nor the node values are written. The caller must test the 0 before using
// them.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation *, const Plo_Result *,
                                                           const Plo_Line_List *, double *, double *,
                                                           Plo_Node_Values *, Plo_Node_Values *) {
    return 0;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Triangulation *, int, const Plo_Result *,
                                                              const Plo_Line_List *, double *, double *,
                                                              Plo_Node_Values *, Plo_Node_Values *) {
    return 0;
}

int Plo_Node_Result_MinMax_By_Tag(const DWQB_Triangulation *, int, const Plo_Result *, const Plo_Line_List *,
                                  double *, double *, Plo_Node_Values *, Plo_Node_Values *) {
    return 0;
}

int Plo_Report(FILE *, const char *, const double *, const Plo_Result *, const Plo_Line_List *) { return 0; }

void TsvEx_Fresh_Result(TsvEx_Result *result) {
    if (!result) return;
    std::memset(result, 0, sizeof *result);
    result->v[TSVEX_U_PL] = -1.0;
}

// The line list is left as it is, unlike in Plo_Limit_State. A list from before still belongs to
// the caller and needs TsvEx_Lines_Free.
int TsvEx_Run(const double *, const double *, const TsvEx_Geometry *, TsvEx_Result *result, TsvEx_Line_List **) {
    TsvEx_Fresh_Result(result);
    return 0;
}

int TsvEx_Check(const double *forces, const double *parameters, const Tsv_Plate_Model *, TsvEx_Result *result,
                TsvEx_Line_List **lines) {
    return TsvEx_Run(forces, parameters, nullptr, result, lines);
}

int TsvEx_Report(FILE *, const char *, const double *, const TsvEx_Result *, const TsvEx_Line_List *) { return 0; }
int TsvEx_Report_Lines(FILE *, const char *) { return 0; }
int TsvEx_Is_Applicable(const Section_Build_Head *, const Section_Values *, const char *) { return 0; }
int TsvEx_Prepare(const int *, const Section_Build_Head *, const Section_Values *, const char *, Tsv_Plate_Model *) {
    return 2;
}
// The list comes back with its old capacity, and null stays null.
TsvEx_Line_List *TsvEx_Lines_Reserve(TsvEx_Line_List *list, int) { return list; }
void TsvEx_Lines_Free(TsvEx_Line_List *list) {
    if (!list) return;
    std::free(list->items);
    std::free(list);
}
TsvEx_Line *TsvEx_Lines_Find(TsvEx_Line_List *, int) { return nullptr; }
