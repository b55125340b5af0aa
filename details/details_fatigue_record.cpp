// The fatigue sub-record: gamma_Mf of the active annex per design concept and consequence, the
// defaults of the settings and notch rows, the reset of the result before a check, and the
// sub-record's lines in the detail record file with their older versions.
#include "details_fatigue_record.h"

#include "annex_set.h"
#include "details_record.h"

#include <cstring>

double Details_Get_Gamma_Mf(int design_concept, int consequence) {
    const Nad_EC3_Block *b = Nad_Get_EC3_Block();
    if (!b) return 0.0;
    // Only 0 and 1 name a table position: a concept or consequence read from a broken file is
    // clamped to the table (below 0 counts as 0, above 1 as 1) and never reaches past it.
    const bool safe_life = design_concept > 0, high = consequence > 0;
    if (high) return safe_life ? b->ec3_8.gamma_Mf_sl_high : b->ec3_8.gamma_Mf_dt_high;
    return safe_life ? b->ec3_8.gamma_Mf_sl_low : b->ec3_8.gamma_Mf_dt_low;
}

void Details_Init_Notch_Row(Details_Notch_Row *row) {
    if (!row) return;
    std::memset(static_cast<void *>(row), 0, sizeof *row);
    row->active = 1;
    row->kind = DETAILS_NOTCH_FREE;
}

void Details_Init_Fatigue(Details_Fatigue_Record *f) {
    if (!f) return;
    f->design_concept = 0;
    f->consequence = 1;
    f->gamma_from_annex = 1;
    f->gamma_mf = Details_Get_Gamma_Mf(0, 1);
    f->lambda_from_class = 1;
    f->lambda_sigma = f->lambda_tau = f->lambda_sigma_plus = f->lambda_tau_plus = 0.0;
    f->categories_by_table = 1;
    f->auto_select = 1;
    f->side = 0;
    f->row_count = 0;
    for (Details_Notch_Row &row : f->rows) Details_Init_Notch_Row(&row);
    f->mean_stress = 0;
    f->range_limit = 1;
    f->max_utilisation = 0.0;
    f->governing_point = -1;
    f->largest_range = -1.0;
}

void Details_Reset_Fatigue_Result(Details_Record *d) {
    if (!d) return;
    d->fatigue_data.max_utilisation = 0.0;
    d->fatigue_data.governing_point = -1;
    d->fatigue_data.largest_range = -1.0;
}

int Details_Write_Fatigue(FILE *file, const Details_Fatigue_Record *f) {
    if (!file || !f) return 1;
    if (std::fprintf(file, " %d %d %d %lf %d\n", f->design_concept, f->consequence, f->gamma_from_annex, f->gamma_mf,
                     f->lambda_from_class) < 0)
        return 1;
    if (std::fprintf(file, " %lf %lf %lf %lf\n", f->lambda_sigma, f->lambda_tau, f->lambda_sigma_plus,
                     f->lambda_tau_plus) < 0)
        return 1;
    const int n = f->row_count < 0 ? 0 : f->row_count > DETAILS_NOTCH_ROWS ? DETAILS_NOTCH_ROWS : f->row_count;
    if (std::fprintf(file, " %d %d %d %d\n", f->categories_by_table, f->auto_select, f->side, n) < 0) return 1;
    for (int i = 0; i < n; ++i) {
        const Details_Notch_Row &r = f->rows[i];
        if (std::fprintf(file, " %d %d %d %lf %lf %lf %lf %lf\n", r.active, r.kind, r.flags, r.y_f, r.z_f,
                         r.delta_sigma_x_rd, r.delta_tau_rd, r.delta_sigma_z_rd) < 0)
            return 1;
    }
    return std::fprintf(file, " %d %d\n", f->mean_stress, f->range_limit) < 0 ? 1 : 0;
}

int Details_Read_Fatigue(FILE *file, Details_Fatigue_Record *f, int v) {
    if (!file || !f) return 1;
    Details_Init_Fatigue(f);
    if (std::fscanf(file, "%d%d%d%lf%d", &f->design_concept, &f->consequence, &f->gamma_from_annex, &f->gamma_mf,
                    &f->lambda_from_class) != 5)
        return 1;
    if (std::fscanf(file, "%lf%lf%lf%lf", &f->lambda_sigma, &f->lambda_tau, &f->lambda_sigma_plus,
                    &f->lambda_tau_plus) != 4)
        return 1;
    int n = 0;
    if (std::fscanf(file, "%d%d%d%d", &f->categories_by_table, &f->auto_select, &f->side, &n) != 4) return 1;
    // The record holds 50 rows: a file announcing more (or fewer than none) is broken.
    if (n < 0 || n > DETAILS_NOTCH_ROWS) return 1;
    f->row_count = n;
    for (int i = 0; i < n; ++i) {
        Details_Notch_Row &r = f->rows[i];
        if (std::fscanf(file, "%d%d%d%lf%lf%lf%lf", &r.active, &r.kind, &r.flags, &r.y_f, &r.z_f, &r.delta_sigma_x_rd,
                        &r.delta_tau_rd) != 7)
            return 1;
        if (v > 12) {
            if (std::fscanf(file, "%lf", &r.delta_sigma_z_rd) != 1) return 1;
        } else {
            r.delta_sigma_z_rd = r.delta_sigma_x_rd;
        }
    }
    if (v <= 10) return 0;
    if (std::fscanf(file, "%d", &f->mean_stress) != 1) return 1;
    if (v > 16 && std::fscanf(file, "%d", &f->range_limit) != 1) return 1;
    return 0;
}
