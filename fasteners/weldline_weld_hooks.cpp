// Hands the weld rules and the weld connection check to the weld check on the line cross-section of
// the member sections, which sits below the weld checks: each end point is checked as one weld
// connection of the record's plate and the member plate under the stresses of the point.
#include "weld_check.h"
#include "weldline.h"

namespace {

int check_weld(WeldLine_Weld_Check *c, FILE *list, int level, const char *label) {
    if (!c) return 1;
    Weld_Connection_Record r;
    WeldChk_Init_Connection(&r);
    WeldChk_Copy_Weld(&c->weld, &r.weld);
    r.arrangement = WELD_ONE_SIDE_LEFT;  // one weld at a time: no second pass for oblique welds
    Plate_Copy(&c->plate1, &r.plate1);
    Plate_Copy(&c->plate2, &r.plate2);
    r.options = (c->directional ? WELDCON_DIRECTIONAL : 0) | (c->skip_rules ? WELDCON_SKIP_RULES : 0);
    r.load_kind = c->load_kind;
    r.N = c->N;
    r.M_p = c->M_p;
    r.M_s = c->M_s;
    r.V_p = c->V_p;
    r.V_s = c->V_s;
    r.sigma_s = c->sigma_perp;
    r.tau_s = c->tau_perp;
    r.tau_p = c->tau_par;
    r.sigma_w = c->sigma_w;
    r.check = 1;
    Safety_Factor_Set safety;
    Safety_Clear(&safety);
    // gamma_M0 of a full-penetration butt weld, verified as the weaker joined part, comes from the
    // active annex; gamma_M2 is the check's own.
    Safety_Get_Annex_Gammas(SAFETY_CODE_EC3, safety.gamma);
    safety.gamma[SAFETY_M2] = c->gamma_M2;
    r.safety = &safety;
    const int result = WeldChk_Check_Connection(&r, list, level, 0, label ? label : "");
    c->U = r.U_max;
    c->sigma_1 = r.sigma1;
    c->f1w = r.f1w;
    c->sigma_2 = r.sigma2;
    c->f2w = r.f2w;
    c->F_w_Ed = r.F_w_Ed;
    c->F_w_Rd = r.F_w_Rd;
    return result;
}

const WeldLine_Weld_Services kServices{WeldChk_Check_Throat_Rules, WeldChk_Check_Min_Length, check_weld};

}  // namespace

void WeldLine_Register_Weld_Services(void) { WeldLine_Set_Weld_Services(&kServices); }
