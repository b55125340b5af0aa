// Stand-ins for the plastic section methods that are not built yet. Each gives the method's
// failure result (never a pass): the cross-section check then falls back to its elastic checks.
#include "plastic_methods.h"

#include <cstdlib>
#include <cstring>

void TsvEx_Fresh_Result(TsvEx_Result *result) {
    if (!result) return;
    std::memset(result, 0, sizeof *result);
    result->v[TSVEX_U_PL] = -1.0;
}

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
TsvEx_Line_List *TsvEx_Lines_Reserve(TsvEx_Line_List *list, int) { return list; }
void TsvEx_Lines_Free(TsvEx_Line_List *list) {
    if (!list) return;
    std::free(list->items);
    std::free(list);
}
TsvEx_Line *TsvEx_Lines_Find(TsvEx_Line_List *, int) { return nullptr; }
