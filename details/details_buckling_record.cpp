// The plate-buckling sub-record: its defaults, the reset of its results before a run, and its
// lines in the detail record file; old files also carried the stiffener groups and the panel
// length of the record in this part, and methods that are no longer offered are mapped on read.
#include "details_buckling_record.h"

#include "details_record.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_msg.h"

#include <cstring>

namespace {

const char *const kNoToolMessage =
    "Verfahren der wirksamen Fläche:\nDie Berechnung der Beulwerte mit dem QV-Werkzeug\nwird für dieses Verfahren nicht mehr unterstützt."_cp;

// The 13 values from shear_lag_length to separate_effective_values.
bool read_line_13(FILE *f, Details_Buckling_Record *b) {
    // The order is that of the file, not of the struct, and matches the second group of values in
    // Details_Write_Buckling. Changing it on one side only would put values into the wrong fields.
    return std::fscanf(f, "%lf%d%lf%d%d%d%d%d%lf%d%d%d%d", &b->shear_lag_length, &b->position_kind, &b->edge_distance,
                       &b->support_stiffener, &b->orthotropic_panel, &b->transverse_buckling, &b->tool_option,
                       &b->buckling_method, &b->flange_radius, &b->option_b, &b->no_iteration, &b->stability_check,
                       &b->separate_effective_values) == 13;
}

bool read_case(FILE *f, Details_Buckling_Record *b, int k) {
    return std::fscanf(f, "%lf%lf%lf%lf", &b->edge_stresses[0][k], &b->edge_stresses[1][k], &b->edge_stresses[2][k],
                       &b->edge_stresses[3][k]) == 4;
}

} // namespace

void Details_Init_Buckling(Details_Buckling_Record *b) {
    if (!b) return;
    // Zero is itself a meaningful default for several fields: position_kind 0 is a span and
    // coefficient_source 0 is EN 1993-1-5. The fields that start at 1 are set afterwards.
    std::memset(static_cast<void *>(b), 0, sizeof *b);
    b->buckling_method = 1;
    b->stability_check = 1;
    b->combined_loading = 1;
    b->tool_option = 1;
}

void Details_Clear_Buckling_Result(Details_Record *d) {
    if (!d) return;
    d->buckling.max_utilisation = 0.0;
    d->buckling.precondition_flags = 0;
}

int Details_Write_Buckling(FILE *f, const Details_Buckling_Record *b) {
    if (!f || !b) return 1;
    // The sequence from here on is what Details_Read_Buckling expects of a version 20 or later
    // file: three alpha values, 13 + 2 values, two options, the number of cases, then four
    // stresses for each of four cases.
    for (double a : b->alpha_cr_values)
        if (std::fprintf(f, " %lf", a) < 0) return 1;
    if (std::fprintf(f, " %lf %d %lf %d %d %d %d %d %lf %d %d %d %d %d %d\n", b->shear_lag_length, b->position_kind,
                     b->edge_distance, b->support_stiffener, b->orthotropic_panel, b->transverse_buckling,
                     b->tool_option, b->buckling_method, b->flange_radius, b->option_b, b->no_iteration,
                     b->stability_check, b->separate_effective_values, b->shear_lag, b->coefficient_source) < 0)
        return 1;
    if (std::fprintf(f, " %d %d\n", b->combined_loading, b->option_a) < 0) return 1;
    if (std::fprintf(f, " %d", b->stress_cases) < 0) return 1;
    for (int k = 0; k < 4; ++k)
        if (std::fprintf(f, " %lf %lf %lf %lf", b->edge_stresses[0][k], b->edge_stresses[1][k], b->edge_stresses[2][k],
                         b->edge_stresses[3][k]) < 0)
            return 1;
    return 0;
}

int Details_Read_Buckling(FILE *f, Details_Record *d, int v) {
    if (!f || !d) return 1;
    Details_Buckling_Record *b = &d->buckling;
    double *a = b->alpha_cr_values;
    if (v > 8) {
        if (std::fscanf(f, "%lf%lf%lf", &a[0], &a[1], &a[2]) != 3 || !read_line_13(f, b)) return 1;
        // A version 9 file carries a tool_option, which has to be read to keep the position but is
        // then replaced by 1. From version 10 on the stored value counts.
        if (v == 9) b->tool_option = 1;
    } else if (v >= 6) {
        if (std::fscanf(f, "%lf%lf%lf%lf", &a[0], &a[1], &a[2], &d->panel_length) != 4 || !read_line_13(f, b)) return 1;
        b->tool_option = 1;
    } else {
        // Each group also delivers one alpha value into a[g], so the group count must not exceed
        // the three entries of alpha_cr_values.
        for (int g = 0; g < DETAILS_STIFFENER_GROUPS; ++g) {
            Details_Stiffener_Group &s = d->stiffener_groups[g];
            if (std::fscanf(f, "%d%lf%lf%lf", &s.count, &s.first_distance, &s.spacing, &a[g]) != 4) return 1;
            int ignored = 0;
            // From version 4 on an extra integer stands before the profile. It is consumed so that
            // Profile_Read starts at the right place.
            if (v >= 4 && std::fscanf(f, "%d", &ignored) != 1) return 1;
            if (Profile_Read(f, &s.profile)) return 1;
        }
        if (std::fscanf(f, "%d%lf", &d->long_stiffeners, &d->panel_length) != 2 || !read_line_13(f, b)) return 1;
        b->tool_option = 1;
    }
    // Fields that an old version lacks keep the value they had before the call, so defaults must
    // be set beforehand. A version 2 file, for example, leaves combined_loading and option_a
    // untouched.
    if (v > 0) {
        if (std::fscanf(f, "%d%d", &b->shear_lag, &b->coefficient_source) != 2) return 1;
        if (v >= 2 && v <= 5) {
            if (std::fscanf(f, "%d", &d->transverse_stiffeners) != 1) return 1;
            if (Profile_Read(f, &d->transverse_profile)) return 1;
        }
        if (v >= 3 && std::fscanf(f, "%d%d", &b->combined_loading, &b->option_a) != 2) return 1;
        if (v >= 5) {
            if (std::fscanf(f, "%d", &b->stress_cases) != 1 || !read_case(f, b, 0)) return 1;
        }
        if (v >= 20)
            for (int k = 1; k < 4; ++k)
                if (!read_case(f, b, k)) return 1;
    }
    // The corrections below apply up to version 21; later files are taken as they stand.
    if (v > 21) return 0;
    // The source is reset to EN 1993-1-5 in a quiet run too; the switch suppresses just the
    // message.
    if (v <= 10 && b->buckling_method == 1 && b->coefficient_source == 1) {
        if (!Rec_Quiet_Mode)
            PrintMessage("%s", kNoToolMessage);
        b->coefficient_source = 0;
    }
    // The position decides the support stiffener at two of its values: a span gets 1, a girder end
    // gets 0. An intermediate support keeps the value read.
    if (b->position_kind == 0) b->support_stiffener = 1;
    if (b->position_kind == 2) b->support_stiffener = 0;
    return 0;
}
