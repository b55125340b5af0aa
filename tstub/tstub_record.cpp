// The T-stub working record: initialisation, row clearing, copy, the file form (version 8 with a
// row-geometry block of version 6), the L-stub test and the dimension check before a tension check.
#include "tstub.h"

#include <cstring>

#include "bolt_check.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_msg.h"

namespace {
// Two numbers count independently: this one heads the whole record and the next one heads the
// row-geometry block inside it. TStub_Read keeps them as v and s and gates each later addition by
// the matching number, so a new field needs a raised number, a write at the end of its part and a
// gated read.
const int kRecordVersion = 8;
const int kBlockVersion = 6;
}  // namespace

// Resets the row geometry alone; plates, fastener, loads and switches keep their values.
// TStub_Read relies on the defaults set here for fields an older block does not carry: a block of
// version 2 keeps four_bolt_method 2 and w_x 0. A null pointer is handed straight back.
TStub_Record *TStub_Clear_Row(TStub_Record *r) {
    if (!r) return r;
    r->bolts_per_row = 0;
    r->rows_individually = r->inner_row = r->beside_stiffener = r->at_free_edge = r->extension_stiffener = 0;
    r->e = r->p = r->m = r->m2 = r->e1 = r->m1 = r->w_x = r->b_p = r->w = r->b_st = r->a_st = 0;
    r->leff_given = 0;
    r->leff_1 = r->leff_2 = 0;
    r->rows = 1;
    r->four_bolt_method = 2;
    r->dp_check = 1;
    return r;
}

// Gives every input a defined start but leaves the result fields as they are. A null safety
// pointer makes the tension check fall back to its built-in partial factors, and e_min and m_calc
// at 0 make it report the T-stub as not computable until the effective lengths have been worked
// out.
void TStub_Init(TStub_Record *r) {
    if (!r) return;
    TStub_Clear_Row(r);
    Plate_Clear(&r->flange);
    Plate_Clear(&r->web_plate);
    r->backing_plate = 0;
    r->t_p = 0;
    Bolt_Clear(&r->fastener);
    r->location = r->method = 0;
    r->t_2 = r->t_w = 0;
    r->ih2 = r->tension_switch = r->l_stub = r->one_bolt_extension = 0;
    for (double &f : r->f_t_ed) f = 0;
    r->tension_mode = r->loads_given = r->tension_flag = 0;
    r->safety = nullptr;
    r->e_min = r->m_calc = 0;
    r->tension_option = 0;
    r->weld_option = 1;
    r->weld_extra = 0;
    r->f_y_bp = r->f_u_bp = 0;
}

// The target is reset before the source is read, so the two must be different records. A null
// source therefore leaves an initialised target, and a null target does nothing.
void TStub_Copy(const TStub_Record *source, TStub_Record *target) {
    if (!target) return;
    // The result block is not touched by the initialisation; keep it until the copy overwrites it.
    TStub_Init(target);
    if (!source) return;
    // The plain assignment carries the scalar fields and the safety pointer, so both records then
    // refer to the same partial factors. The plates and the fastener go through their own copy
    // routines into the temporary before the target is overwritten in one step.
    TStub_Record t = *source;
    Plate_Copy(&source->flange, &t.flange);
    Plate_Copy(&source->web_plate, &t.web_plate);
    Bolt_Copy(&source->fastener, &t.fastener);
    *target = t;
}

// The L-stub switch alone is not enough: it counts when the effective lengths are given or the
// T-stub lies in the extension. The tension check halves the resistance on a 1 from here. A null
// record gives 0.
int TStub_Test_Option(const TStub_Record *r) {
    return r && r->l_stub && (r->leff_given || r->location == TSTUB_LOC_EXTENSION) ? 1 : 0;
}

// Returns 0 on success and 1 on a null argument or a failed write. The order of the values is the
// file format and has to match TStub_Read one for one, since the values carry no names.
int TStub_Write(FILE *file, TStub_Record *r) {
    if (!file || !r) return 1;
    if (std::fprintf(file, " %d\n", kRecordVersion) < 0) return 1;
    if (std::fprintf(file, " %d\n", kBlockVersion) < 0) return 1;
    if (std::fprintf(file, " %d %d %d\n", r->leff_given, r->inner_row, r->beside_stiffener) < 0) return 1;
    if (std::fprintf(file, " %lf %lf", r->leff_1, r->leff_2) < 0) return 1;
    if (std::fprintf(file, " %lf %lf %d %lf %lf %lf %lf %lf\n", r->e, r->e1, r->rows, r->p, r->m, r->b_p, r->m2,
                     r->m1) < 0)
        return 1;
    if (std::fprintf(file, " %d", r->rows_individually) < 0) return 1;
    if (std::fprintf(file, " %d %lf %lf %lf", r->bolts_per_row, r->w, r->b_st, r->a_st) < 0) return 1;
    if (std::fprintf(file, " %d", r->four_bolt_method) < 0) return 1;
    if (std::fprintf(file, " %lf", r->w_x) < 0) return 1;
    if (std::fprintf(file, " %d %d\n", r->extension_stiffener, r->at_free_edge) < 0) return 1;
    if (Plate_Write(file, &r->flange)) return 1;
    // The backing plate exists in the record just as the thickness t_p, yet the file holds a full
    // plate entry for it. A cleared plate with the thickness filled in takes that place, and the
    // reader picks the thickness out again.
    Plate_Record backing;
    Plate_Clear(&backing);
    backing.t = r->t_p;
    if (Plate_Write(file, &backing)) return 1;
    if (Bolt_Write(file, &r->fastener)) return 1;
    // Bounds the loop to the force array even when the record holds a row count outside it. At
    // least one force is written, because the reader expects the first one together with location
    // and method.
    int rows = r->rows < 1 ? 1 : (r->rows > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : r->rows);
    std::fprintf(file, " %d %d %lf", r->location, r->method, r->f_t_ed[0]);
    for (int i = 1; i < rows; ++i) std::fprintf(file, " %lf", r->f_t_ed[i]);
    std::fprintf(file, "\n");
    if (std::fprintf(file, " %d", r->backing_plate) < 0) return 1;
    if (std::fprintf(file, " %lf\n", r->t_2) < 0) return 1;
    if (Plate_Write(file, &r->web_plate)) return 1;
    if (std::fprintf(file, " %lf %d %d %d %d\n", r->t_w, r->ih2, r->tension_switch, r->l_stub,
                     r->one_bolt_extension) < 0)
        return 1;
    return 0;
}

// Returns 0 on success and 1 on any failure, which can leave the record partly filled. Fields that
// an old layout lacks and TStub_Clear_Row does not reset, such as l_stub before version 7, keep
// what they held on entry, so the record should be initialised first.
int TStub_Read(FILE *file, TStub_Record *r) {
    if (!file || !r) return 1;
    int v = 0, s = 0;
    if (std::fscanf(file, "%d", &v) != 1) return 1;
    if (!Rec_Check_Version(v, kRecordVersion, 0)) return 1;
    // Comes after the version check, so a file with a rejected record version leaves the caller's
    // record untouched.
    TStub_Clear_Row(r);
    if (std::fscanf(file, "%d", &s) != 1) return 1;
    if (!Rec_Check_Version(s, kBlockVersion, 0)) return 1;
    if (std::fscanf(file, "%d%d%d", &r->leff_given, &r->inner_row, &r->beside_stiffener) != 3) return 1;
    if (std::fscanf(file, "%lf%lf", &r->leff_1, &r->leff_2) != 2) return 1;
    int rows = 0;
    if (std::fscanf(file, "%lf%lf%d%lf%lf%lf%lf%lf", &r->e, &r->e1, &rows, &r->p, &r->m, &r->b_p, &r->m2, &r->m1) !=
        8)
        return 1;
    // The row count indexes the 20 row forces: a count outside 1 .. 20 is a broken file.
    if (rows < 1 || rows > TSTUB_MAX_ROWS) return 1;
    r->rows = rows;
    if (s >= 1 && std::fscanf(file, "%d", &r->rows_individually) != 1) return 1;
    if (s >= 2) {
        if (std::fscanf(file, "%d%lf", &r->bolts_per_row, &r->w) != 2) return 1;
        if (std::fscanf(file, "%lf%lf", &r->b_st, &r->a_st) != 2) return 1;
    }
    if (s >= 3 && std::fscanf(file, "%d", &r->four_bolt_method) != 1) return 1;
    if (s >= 4 && std::fscanf(file, "%lf", &r->w_x) != 1) return 1;
    if (s >= 5 && std::fscanf(file, "%d", &r->extension_stiffener) != 1) return 1;
    if (s >= 6 && std::fscanf(file, "%d", &r->at_free_edge) != 1) return 1;
    if (Plate_Read(file, &r->flange)) return 1;
    Plate_Record backing;
    Plate_Clear(&backing);
    if (Plate_Read(file, &backing)) return 1;
    r->t_p = backing.t;
    if (Bolt_Read(file, &r->fastener)) return 1;
    if (std::fscanf(file, "%d%d%lf", &r->location, &r->method, &r->f_t_ed[0]) != 3) return 1;
    // The first force was read with location and method; version 0 holds no others. From version 1
    // the count is that of the rows checked above, which is why the geometry block has to come
    // first.
    if (v >= 1)
        for (int i = 1; i < r->rows; ++i)
            if (std::fscanf(file, "%lf", &r->f_t_ed[i]) != 1) return 1;
    // Up to version 1 the flange length stood in the width field, so it is moved over: b = 200 and
    // l = 0 becomes l = 200 and b = 0.
    if (v <= 1) {
        r->flange.l = r->flange.b;
        r->flange.b = 0;
    }
    // Versions up to 2 have no switch for the backing plate, so its thickness decides: t_p = 10
    // turns it on, t_p = 0 leaves it off.
    if (v <= 2)
        r->backing_plate = r->t_p > 0.1 ? 1 : 0;
    else if (std::fscanf(file, "%d", &r->backing_plate) != 1)
        return 1;
    if (v <= 3)
        r->t_2 = 0;
    else if (std::fscanf(file, "%lf", &r->t_2) != 1)
        return 1;
    if (v <= 4) {
        Plate_Clear(&r->web_plate);
        r->ih2 = 0;
        r->web_plate.l = r->b_st;
    } else {
        if (Plate_Read(file, &r->web_plate)) return 1;
        if (std::fscanf(file, "%lf%d", &r->t_w, &r->ih2) != 2) return 1;
    }
    if (v >= 6 && std::fscanf(file, "%d", &r->tension_switch) != 1) return 1;
    if (v >= 7 && std::fscanf(file, "%d", &r->l_stub) != 1) return 1;
    if (v >= 8 && std::fscanf(file, "%d", &r->one_bolt_extension) != 1) return 1;
    // Overrides the value just read, which was needed to advance the file position. With 1 the
    // tension check leaves out the weld between web and flange; that part runs when a caller sets
    // the switch to 0.
    r->tension_switch = 1;
    // The ranges hold for what every layout gives, the plate dimensions that the older layouts
    // derive included (the stiffener width as the web plate's length): a record that reads writes
    // and reads back.
    const double lengths[] = {r->leff_1,   r->leff_2,      r->e,           r->e1,         r->p,        r->m,
                              r->b_p,      r->m2,          r->m1,          r->w,          r->b_st,     r->a_st,
                              r->w_x,      r->t_p,         r->t_2,         r->t_w,        r->flange.t, r->flange.b,
                              r->flange.l, r->web_plate.t, r->web_plate.b, r->web_plate.l};
    if (!Rec_Values_In_Range(lengths, static_cast<int>(sizeof lengths / sizeof lengths[0]), REC_LIMIT_LENGTH) ||
        !Rec_Values_In_Range(r->f_t_ed, r->rows, REC_LIMIT_FORCE))
        return 1;
    return 0;
}

// Returns 1 on any error, 0 otherwise and for a null record. It also normalises the record:
// widths, method, location, b_p and b_st may change, so later steps must read these after the
// call. Errors are collected instead of ending the check, so one run reports them together. With
// named set, messages carry the T-stub's name and the closing line is left to the caller.
int TStub_Check_Dimensions(TStub_Record *r, FILE *list, int boxes, int named) {
    if (!r) return 0;
    const char *box_ctx = named ? "Äquivalenter T-Stummel (Zug)\n"_cp : "";
    const char *list_ctx = named ? "Äquivalenter T-Stummel (Zug): "_cp : "";
    int error = 0;
    r->flange.b = 0;
    r->web_plate.b = 0;
    Fastener_Record &f = r->fastener;
    if (r->bolts_per_row == 4) {
        // For four bolts the model decides the mode 1 method: model 2 takes the standard one (0),
        // model 0 the alternative one (1), and model 1 leaves the setting as it was.
        if (r->four_bolt_method == 2)
            r->method = 0;
        else if (r->four_bolt_method == 0)
            r->method = 1;
        f.kind = 0;
        f.hole_kind = 0;
        f.countersunk = 0;
        if (r->leff_given)
            r->location = TSTUB_LOC_END_PLATE;
        else if (r->location == TSTUB_LOC_COLUMN_FLANGE)
            Mat_Copy(&r->flange.mat, &r->web_plate.mat);
        // Model 1 takes b_p from the flange length and b_st from the web plate length; the other
        // models take b_st from the flange length. These fields are overwritten on each check, so
        // the plate records are the ones to edit.
        if (r->four_bolt_method == 1) {
            r->b_p = r->flange.l;
            r->b_st = r->web_plate.l;
        } else {
            r->b_st = r->flange.l;
        }
    } else {
        f.kind = 0;
        f.hole_kind = 0;
        f.countersunk = 0;
        if (r->leff_given) r->location = TSTUB_LOC_COLUMN_FLANGE;
        r->b_st = r->flange.l;
    }
    if (TStub_Check_Four_Bolts(r, r->location, f.d_p, list, boxes)) error = 1;

    auto dimension_error = [&]() {
        if (boxes) PrintMessage("%s%s", box_ctx, "Fehler in den Abmessungen des T-Stummelflanschs");
        if (list)
            OList_Printf(list, "%s%s%s\n", Rec_Line_Prefix, list_ctx,
                         "Fehler in den Abmessungen des T-Stummelflanschs");
        error = 1;
    };
    if (r->bolts_per_row == 4 && r->four_bolt_method == 1 &&
        (r->web_plate.l < 0.1 || (r->location == TSTUB_LOC_EXTENSION && r->a_st < 0.1)))
        dimension_error();
    if (r->flange.t < 0.001) dimension_error();
    if (r->location == TSTUB_LOC_EXTENSION && r->flange.l < 0.001) dimension_error();

    if (r->location == TSTUB_LOC_EXTENSION) {
        const int four = r->bolts_per_row == 4;
        // Edge distances on both sides plus d_p must fit into the flange length. With e = 40, w =
        // 60 and d_p = 30 two bolts need 110 mm and four need 230 mm, so a flange of 200 mm passes
        // for two and fails for four.
        double h = four ? f.d_p + 2 * (r->e + r->w) : f.d_p + 2 * r->e;
        if (h > r->flange.l + 0.001) {
            if (boxes) {
                if (four)
                    PrintMessage("%sAbstand 2*(e+w)+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm"_cp, box_ctx, h,
                                 r->flange.l);
                else
                    PrintMessage("%sAbstand 2*e+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm"_cp, box_ctx, h,
                                 r->flange.l);
            }
            if (list) {
                if (four)
                    OList_Printf(list, "%s%sAbstand 2%s(e+w)+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n"_cp,
                                 Rec_Line_Prefix, list_ctx, Rec_Times_Sign, h, r->flange.l);
                else
                    OList_Printf(list, "%s%sAbstand 2%se+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n"_cp,
                                 Rec_Line_Prefix, list_ctx, Rec_Times_Sign, h, r->flange.l);
            }
            error = 1;
        }
    }
    if (Plate_Check_Dimensions(&r->flange, list, boxes, PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL, list_ctx))
        error = 1;
    if (r->bolts_per_row == 4 && r->web_plate.t > 0.1) {
        if (r->four_bolt_method == 1) {
            if (Plate_Check_Dimensions(&r->web_plate, list, boxes,
                                       PLATE_SEL_THICKNESS | PLATE_SEL_LENGTH | PLATE_SEL_MATERIAL, list_ctx) ||
                Plate_Check_Dimensions(&r->web_plate, list, boxes, PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL,
                                       list_ctx))
                error = 1;
        } else if (Plate_Check_Dimensions(&r->web_plate, list, boxes, PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL,
                                          list_ctx)) {
            error = 1;
        }
    }
    if (Bolt_Check_Validity(&f, list, boxes)) error = 1;
    if (error && list && !named)
        OList_Printf(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
                     Rec_Line_Prefix, Rec_Verdict_Red_Marks());
    return error;
}
