// The plate component (a plate in tension, compression or shear) and the weld component (a weld
// between two plates) of the basic components, as far as the rib and flange-weld checks use them.
#include "rib_components.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "safety.h"
#include "weld_check.h"
#include "weld_connection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// Works out the resistance of a plate and of a weld from one flat record each. A record is reset,
// filled in, passed to its geometry check and then computed; results go back into the same record,
// and a non-zero return means failure. The check comes before the computation because it can
// correct an input that the computation then uses. The plate formulas stand here, while the weld
// part copies its record into a connection record and leaves the resistance to the weld check.
void Gk9_Reset(Gk9_Record *g) {
    if (!g) return;
    std::memset(g, 0, sizeof *g);
    g->standard_safety = 1;
}

int Gk9_Check_Geometry(Gk9_Record *g, FILE *list, int, int box) {
    if (!g) return 1;
    // Written back into the record, so a class 4 plate is later computed with no more than its
    // gross width.
    if (g->b_eff > g->b) g->b_eff = g->b;
    int failed = 0;
    if (g->t < 0.01 || g->b < 0.01) failed = 1;
    if (g->compression && (g->section_class < 1 || g->section_class > 4)) {
        OList_Printf(list, "%sQuerschnittsklasse %d nicht zulässig !\n"_cp, Rec_Line_Prefix, g->section_class);
        failed = 1;
    }
    // An excess of up to 0.01 mm is tolerated, and a net width of 0, meaning not given, passes.
    if ((g->tension || g->shear) && g->b_net > g->b + 0.01) {
        OList_Printf(list, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n"_cp, Rec_Line_Prefix);
        failed = 1;
    }
    if (Mat_Check_Plausibility(&g->mat, g->t, list, box, "")) failed = 1;
    return failed;
}

namespace {

// Writes the resistance line and reports a resistance that is not positive.
int resistance_line(FILE *list, int level, const char *title, double value) {
    if (list && level >= 1) OList_Printf(list, "%s%s:  %.2lf kN\n"_cp, Rec_Line_Prefix, title, value * 0.001);
    if (value < -0.001) {
        OList_Printf(list, "%s╬HWiderstand < 0 %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return 1;
    }
    // Values from -0.001 N up to 0.001 N count as zero. A missing gamma_M0 is reported here too,
    // because it makes the resistance 0.
    if (value < 0.001) {
        OList_Printf(list, "%s╬HWiderstand = 0 %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
        return 1;
    }
    return 0;
}

}  // namespace

int Gk9_Compute(Gk9_Record *g, FILE *list, int level) {
    if (!g) return 1;
    g->N_t_Rd = g->N_c_Rd = g->V_Rd = 0;
    const double fy = g->mat.fy, fu = g->mat.fu;
    // A factor of 0.01 or less becomes 0, which makes the formulas below yield 0 instead of
    // dividing by it.
    const double g0 = g->gamma_M0 > 0.01 ? g->gamma_M0 : 0;
    const double b_net = g->b_net > 0.001 ? g->b_net : g->b;
    int failed = 0;
    if (g->tension) {
        g->N_t_Rd = g0 > 0 ? g->b * g->t * fy / g0 : 0;
        // The smaller of gross yielding and net rupture governs. With b = 100, t = 10, fy = 235
        // and gamma_M0 = 1 the gross section gives 235.0 kN; b_net = 70, fu = 360 and gamma_M2 =
        // 1.25 give 181.4 kN, which is kept.
        if (g->gamma_M2 > 0.01 && b_net < g->b - 0.001)
            g->N_t_Rd = std::min(g->N_t_Rd, 0.9 * b_net * g->t * fu / g->gamma_M2);
        failed |= resistance_line(list, level, "Tragfähigkeit eines Blechs mit Zugbeanspruchung"_cp, g->N_t_Rd);
    }
    if (g->compression) {
        if (g->section_class < 1 || g->section_class > 4) return 1;
        const double b = g->section_class == 4 ? g->b_eff : g->b;
        g->N_c_Rd = g0 > 0 ? b * g->t * fy / g0 : 0;
        char title[128];
        std::snprintf(title, sizeof title, "Tragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse %d)"_cp,
                      g->section_class);
        failed |= resistance_line(list, level, title, g->N_c_Rd);
    }
    if (g->shear) {
        g->V_Rd = g0 > 0 ? b_net * g->t * fy / (std::sqrt(3.0) * g0) : 0;
        failed |= resistance_line(list, level, "Tragfähigkeit eines Blechs mit Querkraftbeanspruchung"_cp, g->V_Rd);
    }
    return failed;
}

void Gk19_Reset(Gk19_Record *g) {
    if (!g) return;
    std::memset(g, 0, sizeof *g);
    g->standard_safety = 1;
    WeldChk_Clear_Weld(&g->weld);
    Plate_Clear(&g->plate1);
    Plate_Clear(&g->plate2);
}

int Gk19_Check_Geometry(Gk19_Record *g, FILE *list, int print_all, int box) {
    if (!g) return 1;
    if (WeldChk_Check_Throat_Rules(&g->weld, g->plate1.t, g->plate2.t, g->arrangement, 0, list, box, "", print_all))
        return 1;
    if (Plate_Check_Dimensions(&g->plate1, list, box, 0x41, "Blech 1: ")) return 1;
    if (Plate_Check_Dimensions(&g->plate2, list, box, 0x41, "Blech 2: ")) return 1;
    return 0;
}

int Gk19_Compute(Gk19_Record *g, FILE *list, int level) {
    if (!g) return 1;
    Safety_Factor_Set safety;
    Safety_Clear(&safety);
    safety.gamma[SAFETY_M2] = g->gamma_M2;
    safety.gamma[SAFETY_M0] = g->gamma_M0;
    Weld_Connection_Record r;
    WeldChk_Init_Connection(&r);
    // The connection record holds a pointer to the local factor set, so neither may outlive this
    // call.
    r.safety = &safety;
    r.weld = g->weld;
    r.plate1 = g->plate1;
    r.plate2 = g->plate2;
    r.packing = g->packing;
    r.t_p = g->t_p;
    r.arrangement = g->arrangement;
    const int rc = WeldChk_Resistance_Simplified(&r, list, level);
    g->F_w_Rd = r.F_w_Rd;
    return rc || g->F_w_Rd < 0.001 ? 1 : 0;
}
