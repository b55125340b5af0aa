// Passes of the section engine that the torsion, warping and shear-flow computation fills in:
// until it does they keep the records they own zeroed, so the values step runs on its inputs.
#include "dwqb.h"

#include <cstring>

int DWQB_Shear_Part_After(DWQB_Part *part, void *data) {
    if (!part || !data) return 1;
    // the cell count of the section, as the topology found it
    static_cast<DWQB_Shear_Pass_Data *>(data)->count = DWQB_State_Data.winged_cells;
    return 1;
}

int DWQB_Shear_Centre_Pass(void) {
    if (DWQB_State_Data.shear_centre)
        std::memset(DWQB_State_Data.shear_centre, 0, sizeof *DWQB_State_Data.shear_centre);
    return 1;
}

int DWQB_Warping_Integrals(void) { return 1; }

int DWQB_Shear_Stress_Scan(int mode, int samples, double v, double *minimum, double *maximum, int flag) {
    if (minimum) std::memset(minimum, 0, 5 * sizeof(double));
    if (maximum) std::memset(maximum, 0, 5 * sizeof(double));
    return 1;
}
