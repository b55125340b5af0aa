// Recommended default values of the EN 1993, EN 1995, EN 1996 and EN 1999 blocks of a national
// annex set.
#include "annex_blocks.h"

// Assigns all fields of the record, so nothing from an earlier annex survives; a null pointer is
// ignored. f and kc start at the neutral 1.0.
void Nad_EC3_1_Defaults(Nad_EC3_1_Values *v)
{
    if (!v) return;
    static const double elastic[5] = {350, 300, 250, 200, 150};
    static const double plastic[5] = {300, 250, 200, 150, 100};
    v->layout = 5;
    v->gamma_M0 = 1.0;
    v->gamma_M1 = 1.0;
    v->gamma_M2 = 1.25;
    v->gamma_M0_acc = 1.0;
    v->gamma_M1_acc = 1.0;
    v->gamma_M2_acc = 1.25;
    v->apply_f_general = 0;
    v->gamma_M_fi = 1.0;
    v->lambda_LT0 = 0.4;
    v->beta = 0.75;
    v->f_given = 0;
    v->f = 1.0;
    v->kc_from_table = 1;
    v->kc = 1.0;
    // Index order is curves a0, a, b, c, d. A 7000 mm member on curve a0 gets a bow of 7000/350 =
    // 20 mm (elastic) or 7000/300 = 23.3 mm (plastic).
    for (int i = 0; i < 5; ++i) {
        v->e0_elastic[i] = elastic[i];
        v->e0_plastic[i] = plastic[i];
    }
}

void Nad_EC3_8_Defaults(Nad_EC3_8_Values *v)
{
    if (!v) return;
    v->layout = 5;
    v->gamma_M3 = 1.25;
    v->gamma_M4 = 1.0;
    v->gamma_M5 = 1.0;
    v->gamma_M6_ser = 1.0;
    v->gamma_M7 = 1.1;
    v->gamma_M3_ser = 1.1;
    v->shear_lag_note = 3;
    v->eta = 1.2;
    v->gamma_Mf_dt_low = 1.0;
    v->gamma_Mf_sl_low = 1.15;
    v->gamma_Mf_dt_high = 1.15;
    v->gamma_Mf_sl_high = 1.35;
    v->gamma_M_ser = 1.0;
    v->gamma_Mu = 1.1;
}

// Each sub-record is filled by its own function. Option 0 means the German rules are off.
void Nad_EC3_Defaults(Nad_EC3_Block *b)
{
    if (!b) return;
    b->option = 0;
    Nad_EC3_1_Defaults(&b->ec3_1);
    Nad_EC3_8_Defaults(&b->ec3_8);
}

void Nad_EC9_Defaults(Nad_EC9_Block *b)
{
    if (!b) return;
    b->option = 0;
    b->layout = 5;
    b->gamma_M0 = 1.1;
    b->gamma_M1 = 1.1;
    b->gamma_M2 = 1.25;
    b->gamma_Mp = 1.25;
    b->gamma_Mw = 1.25;
    b->gamma_Ms_ser = 1.1;
    b->gamma_Ms_ult = 1.25;
    b->gamma_Ma = 3.0;
    b->gamma_Mp_ser = 1.0;
    b->C = 1.2;
}

void Nad_EC5_Defaults(Nad_EC5_Block *b)
{
    if (!b) return;
    static const double k_mod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    static const double k_def[3] = {0.6, 0.8, 2.0};
    // Pairs of normal span and cantilever, the cantilever divisor being half: w_inst of a 6000 mm
    // span is limited to 6000/300 = 20 mm.
    static const double limits[6] = {300, 150, 200, 100, 300, 150};
    *b = Nad_EC5_Block{};
    // The value-initialisation just above is what puts option and the na switches at 0; a field
    // added later also starts at 0 unless it is set here.
    b->layout = 17;
    b->gamma_M_lvl = 1.2;
    for (double &g : b->gamma_M_boards) g = 1.3;
    b->gamma_M_connections = 1.3;
    b->gamma_M_punched = 1.25;
    b->gamma_M_steel = 1.3;
    b->gamma_M_plaster = 1.3;
    b->fire_switch = 1;
    b->gamma_M_solid = 1.3;
    b->gamma_M_glulam = 1.3;
    b->gamma_M_accidental = 1.0;
    b->gamma_M_fire = 1.0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) b->k_mod[i][j] = k_mod[i][j];
    for (int i = 0; i < 3; ++i) b->k_def[i] = k_def[i];
    for (int i = 0; i < 6; ++i) b->w_limits[i] = limits[i];
    b->kcr_rule = 1;
    b->net_deflection_comb = 1;
    b->kcr_solid = 0.67;
    b->kcr_other = 1.0;
    // k_shape = 1 + 0.15 h/b, capped at 2.0: h/b = 4 gives 1.6, and the cap takes over from about
    // h/b = 6.7.
    b->kshape_factor = 0.15;
    b->kshape_max = 2.0;
    b->nci_factor = 1.0;
    b->gamma_M_clt = 1.3;
}

void Nad_EC6_Defaults(Nad_EC6_Block *b)
{
    if (!b) return;
    b->option = 0;
    b->gamma_M = 1.5;
    b->gamma_M_acc = 1.5;
    b->gamma_M_eq = 1.5;
    b->gamma_M_ser = 1.0;
}
