// The entries of the detail checks that a test can replace through its seams: the data check (the
// record's own validation), the fatigue preparation and check (details/fatigue), the load
// introduction and the transverse-load buckling check go to the program's own unless a test set
// its own.
#include "details_check_data.h"
#include "details_checks.h"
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

int Details_Check_Lower_Flange(Details_Record *d, FILE *list, int level) {
    if (seams.check_lower_flange) return seams.check_lower_flange(d, list, level);
    return Details_Load_Introduction_Check(d, list, level);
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
    return Details_Transverse_Buckling_Check(d, item, row, position, list, level, sketches, extra);
}
