// Default fills of the EN 1990 factors, the EN 1991 table values and the EN 1992 parameters of a
// national annex set: the recommended values of the codes, and the second EN 1992 set that the
// concrete library uses for its other codes.
#include "annex_blocks_ec012.h"

#include "normref.h"
#include "plat_cp850.h"

#include <cstdio>
#include <cstring>

// ---- EN 1990 ----------------------------------------------------------------------------------

namespace {

// gamma_sup / gamma_inf of the building actions, per situation.
constexpr double kBuildingGamma[4][NAD_EC0_BUILDING_ACTIONS][2] = {
    {{1.35, 1.00}, {1.50, 0}, {1.35, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {0, 0}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {1.00, 1.00}, {0, 0}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {1.00, 1.00}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {0, 0}},
};

// psi0, psi1, psi2, psi2E of the building categories.
constexpr double kCategories[NAD_EC0_CATEGORIES][4] = {
    {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
    {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5},
    {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5},
};

// gamma_sup / gamma_inf of the bridge actions in the persistent and transient situation.
constexpr double kBridgePersistent[NAD_EC0_BRIDGE_ACTIONS][2] = {
    {1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.20, 1.00}, {1.20, 0}, {1.35, 0}, {1.50, 0}, {1.50, 0},
    {1.45, 0},    {1.20, 0},    {1.50, 0},    {1.50, 0},    {1.50, 0}, {0, 0},    {0, 0},
};

// Columns are psi0, psi1, psi2. The row position is the argument of Nad_EC0_Road, so rows must not
// be reordered on their own.
constexpr double kRoad[NAD_EC0_ROAD_ROWS][3] = {
    {0.75, 0.75, 0}, {0.40, 0.40, 0}, {0.40, 0.40, 0}, {0, 0.75, 0},    {0, 0, 0},
    {0, 0.40, 0},    {0, 0, 0},       {0, 0, 0},       {0.60, 0.20, 0}, {0.80, 0, 0},
    {1.00, 0, 0},    {0.60, 0.60, 0.50}, {0.80, 0, 0}, {1.00, 0, 1.00},
};

constexpr double kFoot[NAD_EC0_FOOT_ROWS][3] = {
    {0.40, 0.40, 0}, {0, 0, 0}, {0, 0, 0}, {0.30, 0.20, 0}, {0.60, 0.60, 0.50}, {0.80, 0, 0}, {1.00, 0, 1.00},
};

// Same columns as the road table, but some psi1 cells hold a mark instead of a factor.
// Nad_EC0_Defaults copies the marks unchanged, so a reader of the rail rows has to test for them
// before multiplying.
constexpr double kRail[NAD_EC0_RAIL_ROWS][3] = {
    {0.80, NAD_EC0_MARK_A, 0}, {0.80, NAD_EC0_MARK_A, 0}, {0, 1.00, 0},       {1.00, 0, 0},
    {1.00, 1.00, 0},           {1.00, 0.80, 0},           {0.80, 0.50, 0},    {1.00, 1.00, 0},
    {0.80, NAD_EC0_MARK_A_EARTH, 0}, {0.80, 0.50, 0},     {0.80, 0.80, 0},    {0.80, 0.80, 0},
    {0.80, 0.80, 0},           {0.80, 0.80, 0},           {0.80, 0.80, 0},    {0.80, 0.80, 0},
    {0.80, 0.80, 0},           {0.80, 0.70, 0},           {0.80, 0.70, 0},    {0.80, 0.70, 0},
    {0.80, 0.70, 0},           {0.80, 0.70, 0},           {0.80, 0.70, 0},    {0.80, 0.60, 0},
    {0.80, 0.50, 0},           {0.80, 0.50, 0},           {0.75, 0.50, 0},    {1.00, 0, 0},
    {0.60, 0.60, 0.50},        {0.80, 0, 0},              {1.00, 0, 1.00},
};

} // namespace

// Fills one flat array: the Nad_EC0_ index functions give the start of each entry, and the columns
// of the tables above follow at consecutive offsets.
void Nad_EC0_Defaults(Nad_EC0_Block *b) {
    if (!b) return;
    b->layout = 0;
    double *v = b->values;
    // Cleared first so that a cell which no table below reaches holds 0 and not an old value.
    for (double &x : b->values) x = 0;
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < NAD_EC0_BUILDING_ACTIONS; ++k) {
            // The upper factor comes first and the lower one directly after it. Permanent action k
            // = 0 in situation 0 gives 1.35 and 1.00; k = 1 gives 1.50 and 0, so it drops out when
            // favourable.
            v[Nad_EC0_Building_Gamma(s, k)] = kBuildingGamma[s][k][0];
            v[Nad_EC0_Building_Gamma(s, k) + 1] = kBuildingGamma[s][k][1];
        }
    for (int j = 0; j < NAD_EC0_CATEGORIES; ++j)
        for (int i = 0; i < 4; ++i) v[Nad_EC0_Category(j) + i] = kCategories[j][i];
    for (int k = 0; k < NAD_EC0_BRIDGE_ACTIONS; ++k) {
        v[Nad_EC0_Bridge_Gamma(0, k)] = kBridgePersistent[k][0];
        v[Nad_EC0_Bridge_Gamma(0, k) + 1] = kBridgePersistent[k][1];
        // The other three situations need no table: actions 0 to 3 get 1.0/1.0, 4 to 12 get 1.0/0
        // and the last ones 0/0. The limits 3 and 12 follow the row order of kBridgePersistent and
        // must change with it.
        for (int s = 1; s < 4; ++s) {
            v[Nad_EC0_Bridge_Gamma(s, k)] = k <= 12 ? 1.0 : 0.0;
            v[Nad_EC0_Bridge_Gamma(s, k) + 1] = k <= 3 ? 1.0 : 0.0;
        }
    }
    for (int r = 0; r < NAD_EC0_ROAD_ROWS; ++r)
        for (int i = 0; i < 3; ++i) v[Nad_EC0_Road(r) + i] = kRoad[r][i];
    for (int r = 0; r < NAD_EC0_FOOT_ROWS; ++r)
        for (int i = 0; i < 3; ++i) v[Nad_EC0_Foot(r) + i] = kFoot[r][i];
    for (int r = 0; r < NAD_EC0_RAIL_ROWS; ++r)
        for (int i = 0; i < 3; ++i) v[Nad_EC0_Rail(r) + i] = kRail[r][i];
    // The three alternatives for the marked rail cells are stored apart from the rail rows, so
    // they can be changed without touching the table.
    v[Nad_EC0_Factor_A(0)] = 0.80;
    v[Nad_EC0_Factor_A(1)] = 0.70;
    v[Nad_EC0_Factor_A(2)] = 0.60;
}

// ---- EN 1991 ----------------------------------------------------------------------------------

void Nad_EC1_Clear_Values(Nad_EC1_Tables *t) {
    if (!t) return;
    t->data1 = 2;
    t->data2 = 2;
    for (int &s : t->settings) s = 0;
    // Tables that exist stay allocated and are only emptied; null entries are skipped and none is
    // created. Clearing valid along with the numbers keeps the zeros from passing as table values.
    for (auto &table : t->tables) {
        if (!table) continue;
        for (double &x : table->values) x = 0;
        table->valid = 0;
        table->annex_text.reset();
    }
}

// ---- EN 1992 ----------------------------------------------------------------------------------

namespace {

// N is deduced from the array. Surplus values are dropped silently, and a list that is too short
// leaves the tail as it was: four values for a six-element array do not touch a[4] and a[5].
template <size_t N> void set_all(double (&a)[N], std::initializer_list<double> values) {
    size_t i = 0;
    for (double x : values)
        if (i < N) a[i++] = x;
}

// Step 1 of every fill: option, reserved values, layout and the situation names.
void fill_start(Nad_EC2_Block *b) {
    b->option = 0;
    b->reserved_1 = 0.0;
    b->reserved_2 = 0.0;
    b->reserved_switch = 0;
    b->layout = 20;
    // The position is the situation index used by the four-value factor lists such as gamma_c,
    // where index 3 is the accidental one. Names with non-ASCII letters need the _cp suffix;
    // "Erdbeben" has the same bytes either way.
    static const char *const situations[NAD_EC2_SITUATIONS] = {
        "ständig/veränderlich"_cp, "Ermüdung"_cp, "Erdbeben", "außergewöhnlich"_cp};
    // snprintf cuts a name that is too long for its field and still terminates it.
    for (int i = 0; i < NAD_EC2_SITUATIONS; ++i)
        std::snprintf(b->situation_names[i], sizeof b->situation_names[i], "%s", situations[i]);
}

// The order of both lists fixes the meaning of other arrays: exposures index c_min_dur and
// dc_dur_gamma, surfaces index joint_c, joint_mu and joint_nu.
void fill_names(Nad_EC2_Block *b) {
    static const char *const exposures[NAD_EC2_EXPOSURES] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                                             "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    static const char *const surfaces[NAD_EC2_SURFACES] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    for (int i = 0; i < NAD_EC2_EXPOSURES; ++i)
        std::snprintf(b->exposure_names[i], sizeof b->exposure_names[i], "%s", exposures[i]);
    for (int i = 0; i < NAD_EC2_SURFACES; ++i)
        std::snprintf(b->surface_names[i], sizeof b->surface_names[i], "%s", surfaces[i]);
}

// Step 2: the recommended values of EN 1992.
void fill_recommended(Nad_EC2_Block *b) {
    fill_names(b);
    // In cm, by exposure index: XC4 is index 5 and gets 3, that is 30 mm.
    set_all(b->c_min_dur, {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5});
    set_all(b->dc_dur_gamma, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    set_all(b->gamma_c, {1.5, 1.5, 1.5, 1.2});
    set_all(b->gamma_s, {1.15, 1.15, 1.15, 1.0});
    b->gamma_c_sls = 1.0;
    b->gamma_s_sls = 1.0;
    b->dc_dev = 1.0;
    b->dc_dur_st = 0;
    b->dc_dur_add = 0;
    b->alpha_cc = 1.0;
    b->alpha_ct = 1.0;
    b->alpha_cc_pl = 0.8;
    b->alpha_ct_pl = 0.8;
    b->alpha_lcc = 0.85;
    b->alpha_lct = 0.85;
    b->gamma_ce = 1.2;
    b->as_min_beam = 0.26;
    b->as_min_column = 0.1;
    b->as_vmin_wall = 0.002;
    b->as_min_beam_floor = 0.0013;
    b->as_min_column_floor = 0.002;
    // Coefficients k1 to k6 of the redistribution limit. With x/d = 0.2 the first pair gives 0.44
    // + 1.25 * 0.2 = 0.69, so the bound k5 = 0.7 governs.
    set_all(b->redist_k, {0.44, 1.25, 0.54, 1.25, 0.7, 0.8});
    b->spare_factor = 0.7;
    b->c_rd_c = 0.18;
    // Contains the partial factor 1.5: 0.0525 / 1.5 = 0.035. v_lmin is built the same way, 0.042 /
    // 1.5 = 0.028.
    b->v_min = 0.0525;
    b->k1_shear = 0.15;
    b->nu_shear = 0.6;
    b->nu_torsion = 0.6;
    b->c_lrd_c = 0.15;
    b->v_lmin = 0.042;
    b->k1_light = 0.15;
    b->nu_light = 0.5;
    b->nu_light_torsion = 0.5;
    // Strut angles from 45 degrees (cot 1.0) down to about 21.8 degrees (cot 2.5).
    b->cot_theta_min = 1.0;
    b->cot_theta_max = 2.5;
    b->nu1 = 0.6;
    b->nu1_light = 0.5;
    b->alpha_cw = 1.0;
    b->k_flange = 0.4;
    set_all(b->joint_c, {0.5, 0.4, 0.2, 0.05});
    set_all(b->joint_mu, {0.9, 0.7, 0.6, 0.5});
    set_all(b->joint_nu, {0.6, 0.6, 0.6, 0.6});
    b->rho_w_min = 0.08;
    b->cot_theta_f_tension = 1.0;
    b->cot_theta_f_compression = 1.2;
    b->k_p = 1.5;
    // Crack spacing is k3 c + k1 k2 k4 d/rho. Cover 30 mm, bar 16 mm, rho 0.02 and k1 k2 = 0.4
    // give 102 + 136 = 238 mm.
    b->crack_k3 = 3.4;
    b->crack_k4 = 0.425;
    b->fatigue_k1 = 0.85;
    b->gamma_f_fat = 1.0;
    set_all(b->deflection_k, {1.0, 1.3, 1.5, 1.2, 0.4});
    b->bar_spacing_k1 = 1.0;
    b->beta1 = 0.15;
    b->beta2 = 0.25;
    // Stored as the denominator: the basic inclination is 1/200.
    b->theta0_inverse = 200;
    b->gamma_m_fi = 1.0;
    b->lambda_c_factor = 0.5;
    b->fire_k = 1.1;
    b->fire_km = 0.95;
    // 20 * 0.7 * 1.1 * 0.7, the product with the default A, B and C. It is divided by the root of
    // the relative axial force n: n = 0.25 gives 21.56.
    b->lambda_lim = 10.78;
    set_all(b->bridge_gamma_c, {1.5, 1.5, 1.5, 1.2});
    set_all(b->bridge_gamma_s, {1.15, 1.15, 1.15, 1.0});
    b->bridge_alpha_cc = 0.85;
    b->bridge_alpha_ct = 1.0;
    b->bridge_c_rd_c = 0.18;
    b->bridge_v_min = 0.0525;
    b->bridge_k1 = 0.15;
    b->bridge_cot_theta_min = 1.0;
    b->bridge_cot_theta_max = 2.5;
    b->bridge_alpha_cw = 1.0;
    b->bridge_nu1 = 0.6;
    b->bridge_fatigue_k1 = 0.85;
    // k5 = 0.65 where EN 1992-1-1 7.2(5) recommends 0.75: kept on the safe side
    set_all(b->stress_k, {0.6, 0.45, 0.8, 1.0, 0.65});
    b->bridge_as_min_column = 0.1;
    b->bridge_as_min_column_floor = 0.002;
    // First value for pre-tensioning or unbonded tendons, second for bonded post-tensioning; r_inf
    // mirrors r_sup about 1.0.
    set_all(b->r_sup, {1.05, 1.10});
    set_all(b->r_inf, {0.95, 0.90});
    b->as_min_beam_mode = 2;
    b->as_min_column_mode = 2;
    b->as_vmin_wall_mode = 2;
    b->k2_mode = 2;
    b->k4_mode = 2;
    b->v_min_mode = 2;
    b->nu_mode = 2;
    b->v_lmin_mode = 2;
    b->nu_light_mode = 2;
    b->nu1_mode = 2;
    b->nu1_light_mode = 2;
    b->rho_w_min_mode = 2;
    b->lambda_c_mode = 1;
    b->fire_steel_class = 0;
    b->hsc_class = 1;
    b->lambda_lim_mode = 2;
    b->bridge_as_min_column_mode = 2;
    b->bridge_v_min_mode = 2;
    b->bridge_nu1_mode = 2;
}

// The second set, for the concrete codes other than EN 1992; stress_k, r_sup and r_inf stay.
void fill_second(Nad_EC2_Block *b) {
    fill_names(b);
    set_all(b->c_min_dur, {0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4});
    // Safety addition in cm on top of c_min_dur: XD1 gets 4 + 1 = 5, XD2 4 + 0.5 = 4.5 and XD3 4 +
    // 0 = 4.
    set_all(b->dc_dur_gamma, {0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0});
    set_all(b->gamma_c, {1.5, 1.5, 1.5, 1.3});
    set_all(b->gamma_s, {1.15, 1.15, 1.15, 1.0});
    b->gamma_c_sls = 1.0;
    b->gamma_s_sls = 1.0;
    b->dc_dev = 1.5;
    b->dc_dur_st = 0;
    b->dc_dur_add = 0;
    b->alpha_cc = 0.85;
    b->alpha_ct = 1.0;
    b->alpha_cc_pl = 0.85;
    b->alpha_ct_pl = 1.0;
    b->alpha_lcc = 0.75;
    b->alpha_lct = 1.0;
    b->gamma_ce = 1.5;
    b->as_min_beam = 1.0;
    b->as_min_column = 0.15;
    b->as_vmin_wall = 0.0015;
    b->as_min_beam_floor = 0;
    b->as_min_column_floor = 0;
    set_all(b->redist_k, {0.64, 0.8, 0.72, 0.8, 0.7, 0.85});
    b->spare_factor = 0.8;
    b->c_rd_c = 0.15;
    b->v_min = 0;
    b->k1_shear = 0.12;
    b->nu_shear = 0.75;
    b->nu_torsion = 0.75;
    b->c_lrd_c = 0.15;
    b->v_lmin = 0;
    b->k1_light = 0.12;
    b->nu_light = 0.75;
    b->nu_light_torsion = 0.75;
    // About 60 degrees. Widening the float keeps its rounding, so an equality test against
    // 1/sqrt(3) computed in double fails; the bridge limit further down uses the same constant to
    // stay identical.
    b->cot_theta_min = static_cast<double>(0.5773503f);   // 1/sqrt(3) as the single-precision constant
    b->cot_theta_max = 3.0;
    b->nu1 = 0.75;
    b->nu1_light = 0.75;
    b->alpha_cw = 1.0;
    b->k_flange = 0;
    // The edition is read at the moment of filling. Changing it later does not alter a filled
    // block, which must then be filled again.
    if (NormRef_Get_Concrete_Edition() == 1) {
        set_all(b->joint_c, {2.4, 2.0, 1.4, 0});
        set_all(b->joint_mu, {1.0, 0.7, 0.6, 0.5});
        // Reads nu_shear back from the block, so this must stay below its assignment; all four
        // surfaces get 0.75.
        set_all(b->joint_nu, {b->nu_shear, b->nu_shear, b->nu_shear, b->nu_shear});
    } else {
        set_all(b->joint_c, {0.5, 0.4, 0.2, 0});
        set_all(b->joint_mu, {0.9, 0.7, 0.6, 0.5});
        set_all(b->joint_nu, {0.7, 0.5, 0.2, 0});
    }
    b->rho_w_min = 0.16;
    b->cot_theta_f_tension = 1.0;
    b->cot_theta_f_compression = 1.2;
    b->k_p = 1.0;
    b->crack_k3 = 0;
    // With k3 = 0 the cover term vanishes and the spacing becomes d/(3.6 rho) for k1 k2 = 1: a 16
    // mm bar at rho 0.02 gives 222 mm.
    b->crack_k4 = 1.0 / 3.6;
    b->fatigue_k1 = 1.0;
    b->gamma_f_fat = 1.0;
    set_all(b->deflection_k, {1.0, 0.8, 0.6, 0.7, 2.4});
    b->bar_spacing_k1 = 1.0;
    b->beta1 = 0.25;
    b->beta2 = 0.25;
    b->theta0_inverse = 200;
    b->gamma_m_fi = 1.0;
    b->lambda_c_factor = 0;
    b->fire_k = 1.0;
    b->fire_km = 1.0;
    b->lambda_lim = 16;
    set_all(b->bridge_gamma_c, {1.5, 1.5, 1.5, 1.3});
    set_all(b->bridge_gamma_s, {1.15, 1.15, 1.15, 1.0});
    b->bridge_alpha_cc = 0.85;
    b->bridge_alpha_ct = 1.0;
    b->bridge_c_rd_c = 0.15;
    b->bridge_v_min = 0;
    b->bridge_k1 = 0.12;
    b->bridge_cot_theta_min = static_cast<double>(0.5773503f);
    b->bridge_cot_theta_max = 3.0;
    b->bridge_alpha_cw = 1.0;
    b->bridge_nu1 = 0.75;
    b->bridge_fatigue_k1 = 1.0;
    b->bridge_as_min_column = 0.15;
    b->bridge_as_min_column_floor = 0;
    b->as_min_beam_mode = 2;
    b->as_min_column_mode = 2;
    b->as_vmin_wall_mode = 2;
    // k2_mode and k4_mode are the only mode switches that differ from the recommended set, which
    // has 2 for both.
    b->k2_mode = 1;
    b->k4_mode = 1;
    b->v_min_mode = 2;
    b->nu_mode = 2;
    b->v_lmin_mode = 2;
    b->nu_light_mode = 2;
    b->nu1_mode = 2;
    b->nu1_light_mode = 2;
    b->rho_w_min_mode = 2;
    b->lambda_c_mode = 1;
    b->fire_steel_class = 0;
    b->hsc_class = 1;
    b->lambda_lim_mode = 2;
    b->bridge_as_min_column_mode = 2;
    b->bridge_v_min_mode = 2;
    b->bridge_nu1_mode = 2;
}

} // namespace

// Gives the recommended set whatever concrete edition is selected, since only the second set asks
// for it.
void Nad_EC2_Defaults(Nad_EC2_Block *b) {
    if (!b) return;
    fill_start(b);
    fill_recommended(b);
}

// For codes that take the second set, stress_k, r_sup and r_inf keep what the block held before,
// so a new block should go through Nad_EC2_Defaults first.
void Nad_EC2_Standard_Defaults(int code, Nad_EC2_Block *b) {
    if (!b) return;
    fill_start(b);
    // Codes 4 and 21 share the recommended set; any other number, even an unknown one, falls
    // through to the second set without an error.
    if (code == 4 || code == 21)
        fill_recommended(b);
    else
        fill_second(b);
}
