// The bolted connection record: its initial state, copy, and its text record of version 7 with
// the readers of the older versions (version 0 halves plate 2 of double-lap and pin connections).
#include "bolt_connection.h"

#include "io_text.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_msg.h"

// Everything that is neither an input nor stored: print and summary switches, the safety-factor
// link, the rupture switch and the results.
static void reset_outputs(Bolted_Connection_Record *r)
{
    r->print_material = 0;
    r->loads_present = 0;
    r->summary = 0;
    // The partial factors are linked, not stored with the record. After initialising, copying or
    // reading, the caller has to set this pointer again, or the resistance routines return 1 and
    // the connection check fails.
    r->safety = nullptr;
    r->rupture = 0;
    BoltChk_Clear_Results(r);
}

// Sets the flags, resistances and utilisations to zero and leaves the inputs and the safety link
// alone, so a record can be checked repeatedly.
void BoltChk_Clear_Results(Bolted_Connection_Record *r)
{
    r->result_flags = 0;
    r->F_v_Rd = r->F_b_Rd1 = r->F_b_Rd_ser1 = r->F_b_Rd2 = r->F_b_Rd_ser2 = 0.0;
    r->F_t_Rd = r->B_p_Rd = r->U_shear_tension = r->F_p_C = r->F_s_Rd = r->F_s_Rd_ser = 0.0;
    r->N_net_Rd = r->V_eff_Rd = r->N_u_Rd = r->F_b_Rd_resin = r->M_Rd = r->M_Rd_ser = 0.0;
    r->U_bending_shear = r->sigma_h_Ed1 = r->f_h_Rd1 = r->sigma_h_Ed2 = r->f_h_Rd2 = r->U_max = 0.0;
}

// Puts the record into its starting state: categories A and D, one shear plane, the single checks
// switched on, block tearing and the angle check off. The return value is 0 for a null pointer
// too, so it does not tell whether anything was set.
int BoltChk_Init_Connection(Bolted_Connection_Record *r)
{
    if (!r) return 0;
    Bolt_Clear(&r->fastener);
    Plate_Clear(&r->plate1);
    Plate_Clear(&r->plate2);
    r->packing = 0;
    r->t_p = 0.0;
    r->shear_category = BOLTCONN_CAT_A;
    r->tension_category = BOLTCONN_CAT_D;
    r->options = 0;
    r->e1 = r->e1_2 = r->e2 = r->p1 = r->p2 = 0.0;
    r->spacing_unchecked = 0;
    r->A_net = 0.0;
    r->shear_planes = 1;
    r->slip_class = 0;
    r->dt = 0.0;
    r->pin_geometry = 0;
    r->check_punching = r->check_shear = r->check_bearing = 1;
    r->bearing_share = 0.0;
    r->check_slip = r->check_net = r->check_tension = 1;
    r->check_block = 0;
    r->A_nt = r->A_nv = 0.0;
    r->check_angle = 0;
    r->n_row = 0;
    r->A_net_L = r->L_j = 0.0;
    r->F_v_Ed = r->F_v_Ed_ser = r->F_v_Ed_sum = r->F_t_Ed = r->F_t_Ed_ser = 0.0;
    r->V_eff_Ed = r->N_Ed = r->M_Ed_given = r->spare = 0.0;
    reset_outputs(r);
    return 0;
}

// The target is reset before the source is read, so the two must be different records. A null
// source leaves the target in its initial state.
void BoltChk_Copy_Connection(const Bolted_Connection_Record *source, Bolted_Connection_Record *target)
{
    if (!target) return;
    BoltChk_Init_Connection(target);
    if (!source) return;
    *target = *source;
    // Clears what the plain struct assignment left in the fastener, so that Bolt_Copy starts from
    // an empty one.
    Bolt_Clear(&target->fastener);
    Bolt_Copy(&source->fastener, &target->fastener);
    Plate_Copy(&source->plate1, &target->plate1);
    Plate_Copy(&source->plate2, &target->plate2);
    // The assignment also brought over results, switches and the safety link; the copy has to
    // start without them.
    reset_outputs(target);
}

// The order of the values is the file format and must mirror BoltChk_Read_Connection. It returns 1
// at the first failed write, leaving what was written so far in the file.
int BoltChk_Write_Connection(FILE *file, Bolted_Connection_Record *r)
{
    if (!file || !r) return 1;
    if (std::fprintf(file, " %d\n", BOLTCONN_FILE_VERSION) < 0) return 1;
    if (Bolt_Write(file, &r->fastener)) return 1;
    if (Plate_Write(file, &r->plate1)) return 1;
    if (Plate_Write(file, &r->plate2)) return 1;
    // The packing thickness is stored as a full plate record in which just t is set; the reader
    // takes back nothing but t.
    Plate_Record packing;
    Plate_Clear(&packing);
    packing.t = r->t_p;
    if (Plate_Write(file, &packing)) return 1;
    // 27 values, the number the reader insists on. The literal 0 after p2 fills a place that is
    // read and dropped. %lf keeps six decimals.
    if (std::fprintf(file,
                     " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n"
                     " %d %lf %d %d %d %lf %lf %d %d %lf %lf %lf %d %d\n",
                     r->shear_category, r->tension_category, r->F_v_Ed, r->F_v_Ed_ser, r->F_v_Ed_sum, r->F_t_Ed,
                     r->F_t_Ed_ser, r->V_eff_Ed, r->options, r->e1, r->e2, r->p1, r->p2, 0, r->A_net, r->shear_planes,
                     r->slip_class, r->check_block, r->A_nt, r->A_nv, r->check_angle, r->n_row, r->N_Ed, r->A_net_L,
                     r->dt, r->pin_geometry, r->check_punching) < 0)
        return 1;
    if (std::fprintf(file, " %d", r->spacing_unchecked) < 0) return 1;
    // From here on the values follow the version that introduced them: five check switches for
    // version 2, then packing for version 3, e1_2 for 4 and L_j for 5. New values belong at the
    // end.
    if (std::fprintf(file, " %d %d %d %d %d %d", r->check_shear, r->check_bearing, r->check_slip, r->check_net,
                     r->check_tension, r->packing) < 0)
        return 1;
    if (std::fprintf(file, " %lf %lf", r->e1_2, r->L_j) < 0) return 1;
    // Fills the three places of version 6 and the one of version 7, which the reader skips.
    if (std::fprintf(file, " %lf %d %lf %lf", 0.0, 0, 0.0, 0.0) < 0) return 1;
    if (std::fprintf(file, "\n") < 0) return 1;
    return 0;
}

// Version 0 stored the full thickness of the two outer plates of a double-lap joint, and of the
// eye bars of a pin, as t2; the connection section takes one of them.
static void halve_old_plate2(Bolted_Connection_Record *r, int notices)
{
    const bool pin = r->fastener.kind == BOLT_KIND_PIN;
    if (!pin && r->shear_planes != 2) return;
    if (notices && !Rec_Quiet_Mode) {
        if (pin)
            PrintMessage("%s", "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"
                               "Die Blechdicke im Anschlussschnitt ist maßgebend,\nd.h. das bisherige t2 wird halbiert"_cp);
        else
            PrintMessage("%s", "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
                               "Änderung in der Eingabe der Dicke von Blech 2:\n"
                               "Im Anschlussschnitt sind zwei Bleche der Dicke t2,\nd.h. das bisherige t2 wird halbiert"_cp);
    }
    // Happens with or without the notice: an old t2 of 20 mm becomes 10 mm.
    r->plate2.t *= 0.5;
}

// Returns 0 on success and 1 at the first missing value, in which case the record may be partly
// filled. A refused version leaves it untouched, because it is initialised after that test.
int BoltChk_Read_Connection(FILE *file, Bolted_Connection_Record *r, int notices)
{
    if (!file || !r) return 1;
    int version = 0;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    if (!Rec_Check_Version(version, BOLTCONN_FILE_VERSION, 0)) return 1;
    BoltChk_Init_Connection(r);
    // A negative version asks for the initial record.
    if (version < 0) return 0;
    if (Bolt_Read(file, &r->fastener)) return 1;
    if (Plate_Read(file, &r->plate1)) return 1;
    if (Plate_Read(file, &r->plate2)) return 1;
    Plate_Record packing;
    Plate_Clear(&packing);
    if (Plate_Read(file, &packing)) return 1;
    r->t_p = packing.t;
    int constant = 0;
    if (std::fscanf(file, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf%lf%d%lf%d%d%d%lf%lf%d%d%lf%lf%lf%d%d",
                    &r->shear_category, &r->tension_category, &r->F_v_Ed, &r->F_v_Ed_ser, &r->F_v_Ed_sum, &r->F_t_Ed,
                    &r->F_t_Ed_ser, &r->V_eff_Ed, &r->options, &r->e1, &r->e2, &r->p1, &r->p2, &constant, &r->A_net,
                    &r->shear_planes, &r->slip_class, &r->check_block, &r->A_nt, &r->A_nv, &r->check_angle,
                    &r->n_row, &r->N_Ed, &r->A_net_L, &r->dt, &r->pin_geometry, &r->check_punching) != 27)
        return 1;
    if (version >= 1) {
        if (std::fscanf(file, "%d", &r->spacing_unchecked) != 1) return 1;
    } else {
        // Has to come after the main block, since it depends on the fastener kind and the number
        // of shear planes read there.
        halve_old_plate2(r, notices);
        r->spacing_unchecked = 0;
    }
    if (version >= 2) {
        if (std::fscanf(file, "%d%d%d%d%d", &r->check_shear, &r->check_bearing, &r->check_slip, &r->check_net,
                        &r->check_tension) != 5)
            return 1;
    } else {
        r->check_shear = r->check_bearing = r->check_slip = r->check_net = r->check_tension = 1;
    }
    if (version >= 3) {
        if (std::fscanf(file, "%d", &r->packing) != 1) return 1;
    } else {
        // Older files have no packing switch, so it is derived from the thickness: 4 mm switches
        // it on, 0 leaves it off.
        r->packing = r->t_p > 0.1 ? 1 : 0;
    }
    if (version >= 4) {
        if (std::fscanf(file, "%lf", &r->e1_2) != 1) return 1;
    } else {
        // Before version 4 a single end distance served both plates.
        r->e1_2 = r->e1;
    }
    // For older files L_j keeps its initial 0, which leaves the long joint reduction out.
    if (version >= 5 && std::fscanf(file, "%lf", &r->L_j) != 1) return 1;
    if (version >= 6) {
        // These values are read just to move past them, so that whatever follows the record in the
        // file is read from the right place.
        double a = 0.0, b = 0.0;
        int k = 0;
        if (std::fscanf(file, "%lf %d %lf", &a, &k, &b) != 3) return 1;
    }
    if (version >= 7) {
        double a = 0.0;
        if (std::fscanf(file, "%lf", &a) != 1) return 1;
    }
    return 0;
}
