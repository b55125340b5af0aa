// Stand-in for web buckling by effective cross-sections until that method is built: it never
// passes a panel (utilisation -1, failure), so the list ends in the calculation-error line.
#include "nchw_buckling_check.h"

int Nchw_Buckling_Effective_Section(Profile_Record *, int, int, double, double, double, double, double, double,
                                    double, int, double *u, FILE *, int, int) {
    if (u) *u = -1.0;
    return 1;
}
