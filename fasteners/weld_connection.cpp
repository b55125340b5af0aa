// The weld connection record: initialisation, copy and its text record of version 7, with the
// readers of the older versions (weld length in place of V_s, inverted arrangement, forces per
// unit length of welds on both sides counted per weld root).
#include "weld_connection.h"

#include "io_text.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_msg.h"

void WeldChk_Init_Connection(Weld_Connection_Record *r) {
    if (!r) return;
    WeldChk_Clear_Weld(&r->weld);
    r->arrangement = WELD_BOTH_SIDES;
    Plate_Clear(&r->plate1);
    Plate_Clear(&r->plate2);
    r->packing = 0;
    r->t_p = 0.0;
    r->options = 0;
    r->load_kind = WELD_LOAD_FORCES;
    r->N = r->M_p = r->M_s = r->V_p = r->V_s = 0.0;
    r->F_sigma = r->F_tau_s = r->F_tau_p = 0.0;
    r->sigma_s = r->tau_s = r->tau_p = 0.0;
    r->F_w_given = r->sigma_w = 0.0;
    r->reserved_int = 0;
    r->reserved_real = 0.0;
    r->common_material = 0;
    r->check = 0;
    r->summary = 0;
    r->skip_rules = 0;
    r->safety = nullptr;
    r->l_eff = 0.0;
}

void WeldChk_Copy_Connection(const Weld_Connection_Record *source, Weld_Connection_Record *target) {
    if (!target) return;
    WeldChk_Init_Connection(target);
    if (!source) return;
    WeldChk_Copy_Weld(&source->weld, &target->weld);
    target->arrangement = source->arrangement;
    Plate_Copy(&source->plate1, &target->plate1);
    Plate_Copy(&source->plate2, &target->plate2);
    target->packing = source->packing;
    target->t_p = source->t_p;
    target->options = source->options;
    target->load_kind = source->load_kind;
    target->N = source->N;
    target->M_p = source->M_p;
    target->M_s = source->M_s;
    target->V_p = source->V_p;
    target->V_s = source->V_s;
    target->F_sigma = source->F_sigma;
    target->F_tau_s = source->F_tau_s;
    target->F_tau_p = source->F_tau_p;
    target->sigma_s = source->sigma_s;
    target->tau_s = source->tau_s;
    target->tau_p = source->tau_p;
    target->F_w_given = source->F_w_given;
    target->sigma_w = source->sigma_w;
    target->reserved_int = source->reserved_int;
    target->reserved_real = source->reserved_real;
}

int WeldChk_Write_Connection(FILE *file, const Weld_Connection_Record *r) {
    if (!file || !r) return 1;
    if (std::fprintf(file, " %d\n", WELDCON_FILE_VERSION) < 0) return 1;
    if (WeldChk_Write_Weld(file, &r->weld)) return 1;
    Plate_Record p1 = r->plate1, p2 = r->plate2, packing;
    if (Plate_Write(file, &p1) || Plate_Write(file, &p2)) return 1;
    Plate_Clear(&packing);
    packing.t = r->t_p;
    if (Plate_Write(file, &packing)) return 1;
    if (std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %lf", r->options, r->load_kind, r->N, r->V_p, r->M_s, r->V_s,
                     r->F_sigma, r->F_tau_s, r->F_tau_p) < 0)
        return 1;
    if (std::fprintf(file, " %lf %lf %lf %lf %lf %d %d", r->sigma_s, r->tau_s, r->tau_p, r->F_w_given, r->sigma_w,
                     r->arrangement, r->packing) < 0)
        return 1;
    if (std::fprintf(file, " %lf %d %lf\n", r->M_p, r->reserved_int, r->reserved_real) < 0) return 1;
    return 0;
}

int WeldChk_Read_Connection(FILE *file, Weld_Connection_Record *r) {
    if (!file || !r) return 1;
    int version = 0;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    if (!Rec_Check_Version(version, WELDCON_FILE_VERSION, 0)) return 1;
    if (version < 0) {
        // A negative version asks for the defaults.
        WeldChk_Init_Connection(r);
        return 0;
    }
    if (WeldChk_Read_Weld(file, &r->weld)) return 1;
    if (Plate_Read(file, &r->plate1) || Plate_Read(file, &r->plate2)) return 1;
    Plate_Record packing;
    Plate_Clear(&packing);
    if (Plate_Read(file, &packing)) return 1;
    r->t_p = packing.t;
    if (std::fscanf(file, "%d%d%lf%lf%lf", &r->options, &r->load_kind, &r->N, &r->V_p, &r->M_s) != 5) return 1;
    if (std::fscanf(file, "%lf", &r->V_s) != 1) return 1;
    if (version == 0) {
        // Version 0 stored the weld length in this place.
        r->weld.l_w = r->V_s;
        r->V_s = 0.0;
        // the weld record's range holds for it as for the weld length of today's layout
        if (!Rec_Value_In_Range(r->weld.l_w, REC_LIMIT_LENGTH)) return 1;
    }
    if (std::fscanf(file, "%lf%lf%lf", &r->F_sigma, &r->F_tau_s, &r->F_tau_p) != 3) return 1;
    if (std::fscanf(file, "%lf%lf%lf%lf%lf", &r->sigma_s, &r->tau_s, &r->tau_p, &r->F_w_given, &r->sigma_w) != 5)
        return 1;
    if (version < 2) {
        r->arrangement = WELD_BOTH_SIDES;
        r->packing = r->t_p > 0.1 ? 1 : 0;
    } else {
        if (std::fscanf(file, "%d", &r->arrangement) != 1) return 1;
        // Before version 6 the stored value meant the opposite.
        if (version < 6) r->arrangement = r->arrangement == 0 ? WELD_ONE_SIDE_LEFT : WELD_BOTH_SIDES;
        if (version < 3) {
            r->packing = r->t_p > 0.1 ? 1 : 0;
        } else if (std::fscanf(file, "%d", &r->packing) != 1) {
            return 1;
        }
        if (version >= 4 && std::fscanf(file, "%lf", &r->M_p) != 1) return 1;
        if (version >= 7 && std::fscanf(file, "%d%lf", &r->reserved_int, &r->reserved_real) != 2) return 1;
    }
    // Older files gave the forces in one weld root; they now refer to the whole weld length.
    const double root_share = version < 5 && r->arrangement == WELD_BOTH_SIDES && r->load_kind == WELD_LOAD_PER_LENGTH ? 2.0 : 1.0;
    // The loads, the given stresses and the reserved real hold the ranges of their kinds in every
    // layout (the forces per length as they are taken below): a value beyond one comes from a
    // damaged file, and could not be written back as read.
    const double forces[] = {r->N, r->V_p, r->V_s, root_share * r->F_sigma, root_share * r->F_tau_s, root_share * r->F_tau_p,
                             root_share * r->F_w_given};
    const double moments[] = {r->M_s, r->M_p};
    const double stresses[] = {r->sigma_s, r->tau_s, r->tau_p, r->sigma_w};
    if (!Rec_Values_In_Range(forces, 7, REC_LIMIT_FORCE) || !Rec_Values_In_Range(moments, 2, REC_LIMIT_MOMENT) ||
        !Rec_Values_In_Range(stresses, 4, REC_LIMIT_STRESS) || !Rec_Value_In_Range(r->reserved_real, REC_LIMIT_OTHER))
        return 1;
    if (root_share != 1.0) {
        r->F_sigma *= root_share;
        r->F_tau_s *= root_share;
        r->F_tau_p *= root_share;
        r->F_w_given *= root_share;
        if (!Rec_Quiet_Mode)
            PrintMessage("%s", "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***"_cp);
    }
    if (r->check && r->load_kind == WELD_LOAD_FORCES && r->arrangement != WELD_BOTH_SIDES &&
        !(r->options & WELDCON_ECCENTRIC) && !Rec_Quiet_Mode)
        PrintMessage("%s", "Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt immer berücksichtigt"_cp);
    r->options |= WELDCON_ECCENTRIC;
    return 0;
}
