// The weld record: cleared and default states, copy, comparison, and its text record of version 3
// (version line, one line of values, one reserved line) with the readers of the older versions.
#include "weld_record.h"

#include "io_text.h"
#include "rec_version.h"
#include "weld_check.h"

#include <cmath>

void WeldChk_Clear_Weld(Weld_Record *w) {
    if (!w) return;
    *w = Weld_Record{};
    w->angle = 90.0;
}

void WeldChk_Init_Weld(Weld_Record *w) {
    if (!w) return;
    WeldChk_Clear_Weld(w);
    w->kind = WELD_FILLET;
    w->a = 4.0;
    w->l_w = 130.0;
    w->full_length = 1;
    // The throat and plate rules without plates: they change nothing for these values.
    WeldChk_Check_Throat_Rules(w, 0.0, 0.0, WELD_BOTH_SIDES, 0, nullptr, 0, "", 0);
}

void WeldChk_Copy_Weld(const Weld_Record *source, Weld_Record *target) {
    if (!target) return;
    WeldChk_Clear_Weld(target);
    if (source) *target = *source;
}

int WeldChk_Equal_Weld(const Weld_Record *a, const Weld_Record *b) {
    if (!a || !b) return 0;
    if (a->kind != b->kind || a->full_pen != b->full_pen || a->full_length != b->full_length) return 0;
    const double x[6] = {a->a, a->e, a->l_w, a->angle, a->d, a->l};
    const double y[6] = {b->a, b->e, b->l_w, b->angle, b->d, b->l};
    for (int i = 0; i < 6; ++i)
        if (!(std::fabs(x[i] - y[i]) <= 0.01)) return 0;
    return 1;
}

int WeldChk_Write_Weld(FILE *file, const Weld_Record *w) {
    if (!file || !w) return 1;
    if (std::fprintf(file, " %d\n", WELD_FILE_VERSION) < 0) return 1;
    if (std::fprintf(file, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", w->kind, w->a, w->d, w->l, w->full_pen, 0,
                     w->angle, w->l_w, w->full_length, w->e) < 0)
        return 1;
    if (std::fprintf(file, " 0 0 0 0.0\n") < 0) return 1;
    return 0;
}

namespace {
// 0 when the weld's lengths, its angle and the reserved real lie in their ranges, else 1 with the
// refusal reason set.
int values_in_range(const Weld_Record *w, double reserved) {
    const double lengths[] = {w->a, w->d, w->l, w->l_w, w->e};
    if (!Rec_Values_In_Range(lengths, 5, REC_LIMIT_LENGTH) || !Rec_Value_In_Range(w->angle, REC_LIMIT_ANGLE) ||
        !Rec_Value_In_Range(reserved, REC_LIMIT_OTHER))
        return 1;
    return 0;
}
} // namespace

int WeldChk_Read_Weld(FILE *file, Weld_Record *w) {
    if (!file || !w) return 1;
    int version = 0;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    if (!Rec_Check_Version(version, WELD_FILE_VERSION, 0)) return 1;
    int reserved = 0;
    if (std::fscanf(file, "%d%lf%lf%lf%d%d%lf", &w->kind, &w->a, &w->d, &w->l, &w->full_pen, &reserved,
                    &w->angle) != 7)
        return 1;
    if (version < 1) {
        w->l_w = 0.0;
        w->full_length = 0;
        w->e = 0.0;
        // the oldest layout holds the throat, the hole and slot sizes and the angle as the newer
        // ones do: a value the writer's own reader refuses is refused here too
        return values_in_range(w, 0.0);
    }
    if (std::fscanf(file, "%lf%d", &w->l_w, &w->full_length) != 2) return 1;
    if (version < 2) {
        w->e = 0.0;
        return values_in_range(w, 0.0);
    }
    if (std::fscanf(file, "%lf", &w->e) != 1) return 1;
    if (version < 3) return values_in_range(w, 0.0);
    int r1, r2, r3;
    double r4;
    if (std::fscanf(file, "%d%d%d%lf", &r1, &r2, &r3, &r4) != 4) return 1;
    return values_in_range(w, r4);
}
