// Stand-ins for the detail checks not built yet, with the seams a test can set in their place (the
// data check goes to the record's own validation and the fatigue preparation and check to
// details/fatigue unless a test set its own): the other printing steps write nothing; the crane runway's
// lower-flange cases, the serviceability checks and the rail fixing of the load introduction and
// the transverse-buckling check never pass (utilisations -1.0, a non-zero result, so the run ends
// with its error flag set).
#include "details_check_data.h"
#include "details_checks.h"
#include "details_web_bearing_check.h"
#include "fatigue_work.h"

namespace {

Details_Check_Seams seams{};

} // namespace

void Details_Set_Check_Seams(const Details_Check_Seams *s) { seams = s ? *s : Details_Check_Seams{}; }

int Details_Check_Data(Details_Record *d, FILE *list, int level, int box) {
    if (seams.check_data) return seams.check_data(d, list, level, box);
    return Details_Validate_Record(d, list, level, box);
}

int Details_Prepare_Fatigue(Details_Record *d) {
    return seams.prepare_fatigue ? seams.prepare_fatigue(d) : Details_Fatigue_Prepare(d);
}

void Details_Sketch_Load_Introduction(Details_Girder_Model *, double, double, FILE *, double, double, double, int, double,
                                      double) {}
void Details_Print_Buckling_Parameters(Details_Record *, FILE *) {}
void Details_Sketch_Buckling_Panel(Details_Record *, FILE *, double) {}

int Details_Check_Lower_Flange(Details_Record *d, FILE *list, int level) {
    if (seams.check_lower_flange) return seams.check_lower_flange(d, list, level);
    return Details_Load_Introduction_Check(d, list, level);
}

// The crane runway's lower flange under its wheels, the serviceability checks and the rail fixing
// are not built yet: where they apply, the run never passes.
int Details_Lower_Flange_Cases(Details_Record *d, FILE *, int) {
    if (!d) return 1;
    d->web_bearing.u_max = -1.0;
    return 1;
}

void Details_Check_Serviceability(Details_Web_Context *c) {
    const Details_Record *d = c->d;
    const Details_Web_Bearing_Record &w = d->web_bearing;
    if (!w.sls_check || d->load_settings.F_z_sls <= 0.001 || (!d->crane && w.ribs_carry_load)) return;
    c->d->web_bearing.u_max = -1.0;
    c->error = 1;
}

void Details_Check_Rail_Fixing(Details_Web_Context *c) {
    const Details_Record *d = c->d;
    if (!d->crane || d->crane_runway.fixing != DETAILS_FIXING_SHEAR_RESISTANT) return;
    c->d->web_bearing.u_max = -1.0;
    c->error = 1;
}

int Details_Check_Fatigue(Details_Record *d, FILE *list, int level) {
    if (seams.check_fatigue) return seams.check_fatigue(d, list, level);
    if (!d) return 1;
    return Details_Fatigue_Check(d, list, level);
}

int Details_Check_Transverse_Buckling(Details_Record *d, const Details_Load_Item *item, Details_Result_Row *row,
                                      int position, FILE *list, int level, int sketches, int extra) {
    if (seams.check_transverse_buckling)
        return seams.check_transverse_buckling(d, item, row, position, list, level, sketches, extra);
    if (row) row->v[DRR_U] = -1.0;
    return 1;
}

