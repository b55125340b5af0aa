// Components 9 to 11 through the dispatcher: the tension flange of a welded side as a plate in
// tension, the bolts in tension against the weakest clamped plate and the bolts in shear, with the
// per-row lists of rows that hold fewer bolts than the side's bolts per row.
#include "joint_components.h"
#include "joint_gk_common.h"

#include "fastener.h"
#include "gk10_tension.h"
#include "gk11_shear.h"
#include "gk9_plate.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "verdict_lines.h"

using namespace joint_gk;

namespace {

// The row lists of components 10 and 11: the entries of the rows with at least one bolt, each the
// component's value times the row's share of the side's bolts per row; a new line after every
// per_line entries.
void row_list(FILE *list, const char *heading, const char *symbol, int first, int last, const int *bolts, int per_row,
              double F, int per_line) {
    // The heading is itself the format string and must hold exactly one %s, which takes the line
    // prefix.
    OList_Printf(list, heading, Rec_Line_Prefix);
    int k = 0;
    for (int r = first; r <= last; ++r) {
        // Rows without bolts are left out but keep their number, so the printed row numbers can
        // have gaps. k counts printed entries, not rows, and so sets the line breaks.
        if (bolts[r - 1] < 1) continue;
        const char *sep = "";
        if (k > 0) {
            // With per_line 4 the fifth entry (k = 4) starts a new line with the prefix and no
            // comma; the second to fourth follow a comma.
            if (k % per_line == 0)
                OList_Printf(list, "\n%s", Rec_Line_Prefix);
            else
                sep = ",";
        }
        // F is the resistance of a full row in N, printed in kN: 400000 N with 2 of 4 bolts gives
        // 200.0 kN. F comes first in the product so that the division is done in double; bolts /
        // per_row alone would be an integer division and give 0. per_row must be at least 1, which
        // the callers ensure.
        OList_Printf(list, "%s  ▓F╬\\%s,Rd,%d╬r = %.1lf kN"_cp, sep, symbol, r, F * bolts[r - 1] / per_row * 0.001);
        ++k;
    }
    OList_Printf(list, "\n");
}

// The bolt counts of the rows: in shear each row's own count on an end plate, else the side's
// single count; in tension each row's count.
void row_bolts(const Joint_Component_Call *c, bool shear, int *bolts) {
    // Every one of the ANSCHLUSS_RESULT_ROWS entries is written, so the caller's array must have
    // that length. Without an end plate the shear count is the same for each index, even past the
    // joint's last row; callers limit the range themselves.
    const bool end_plate = type(c) == ANSCHLUSS_END_PLATE;
    for (int i = 0; i < ANSCHLUSS_RESULT_ROWS; ++i)
        bolts[i] = !shear ? c->s->row_tension_bolts[i] : end_plate ? c->s->row_shear_bolts[i] : side(c).bolts_per_row;
}

// ---------------------------------------------------------------------------------------------
// Component 9

struct Gk9_Work {
    Gk9_Record r;
};

int gk9_preconditions(Joint_Component_Call *c) {
    if (type(c) == ANSCHLUSS_WELDED) return JOINT_GO_ON;
    // The comma expression first writes the reason to the list and then returns 0 instead of
    // JOINT_GO_ON.
    return Rec_Line_Not_Computed(c->list, "kein geschweißter Anschluss"_cp), 0;
}

// The work struct is set up with make here; the later steps reach the same memory through work, so
// this step has to come first.
void gk9_reset(void *w) { Gk9_Reset(&make<Gk9_Work>(w).r); }

// The flange is treated as a plate in pure tension. b_net equals the full width b_o, so no holes
// are deducted, and the length is set to twice the width: a flange 200 mm wide gets l = 400 mm.
void gk9_fill(void *w, Joint_Component_Call *c) {
    Gk9_Record &r = work<Gk9_Work>(w).r;
    const Profile_Record &face = model(c).face_section;
    r.standard_safety = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.gamma_M2 = gamma(c, SAFETY_M2);
    r.mat = face.mat;
    r.tension = 1;
    r.compression = r.shear = 0;
    r.t = face.t_o;
    r.b = face.b_o;
    r.l = 2 * face.b_o;
    r.b_net = face.b_o;
}

int gk9_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    // Any nonzero code of the geometry check becomes 1; gk10_check and gk11_check hand the code on
    // unchanged.
    return Gk9_Check_Geometry(&work<Gk9_Work>(w).r, c->list, extra, flag) != 0 ? 1 : 0;
}

int gk9_compute(void *w, Joint_Component_Call *c) {
    Gk9_Record &r = work<Gk9_Work>(w).r;
    // The detailed output is asked for from level 1 only and then with level 0, while the result
    // line below is written at every level as long as there is a list.
    const int result = Gk9_Compute(&r, c->level >= 1 ? c->list : nullptr, 0) != 0 ? 1 : 0;
    if (c->list)
        OList_Printf(c->list, "%sTragfähigkeit des Zugflanschs:  F╬\\t,Rd╬r = %.1lf kN\n"_cp, Rec_Line_Prefix,
                     r.N_t_Rd * 0.001);
    return result;
}

void gk9_store(void *w, Joint_Component_Call *c) { c->s->components.gk9_n_t_rd = work<Gk9_Work>(w).r.N_t_Rd; }

// ---------------------------------------------------------------------------------------------
// Component 10

struct Gk10_Work {
    Gk10_Record r;
};

// Force per mm of width, used only to rank plates: 20 mm with f_u 360 N/mm² gives 7200 N/mm.
// Punching resistance grows with t f_u, which is why f_y plays no part.
double tf_u(const Plate_Record &p) { return p.t * p.mat.fu; }

// The clamped plate the bolts are checked against: the weakest in t f_u.
void gk10_plate(const Joint_Component_Call *c, Plate_Record *plate) {
    const Anschluss_Side &S = side(c);
    const Profile_Record *col = c->column;
    Plate_Record column_flange;
    Plate_Clear(&column_flange);
    if (col) {
        column_flange.t = col->t_u;
        column_flange.mat = col->mat;
    }
    Plate_Clear(plate);
    if (S.connection_type == ANSCHLUSS_END_PLATE) {
        Plate_Copy(&S.end_plate, plate);
        // A splice has no column flange behind the plate. The negated comparison lets the column
        // flange win a tie: an end plate with 7200 N/mm stays against a flange with 7350 N/mm, but
        // not against one with 7200 N/mm.
        if (col && c->record->geometry.kind != ANSCHLUSS_KIND_SPLICE && !(tf_u(S.end_plate) < tf_u(column_flange)))
            Plate_Copy(&column_flange, plate);
        return;
    }
    Plate_Record leg1, leg2, beam_flange;
    Plate_Clear(&leg1);
    Plate_Clear(&leg2);
    Plate_Clear(&beam_flange);
    leg1.t = S.cleat_section.t_w;
    leg1.mat = S.cleat_section.mat;
    // A cleat section without a t_o of its own takes the thickness t_w for this leg too.
    leg2.t = S.cleat_section.t_o > 0.001 ? S.cleat_section.t_o : S.cleat_section.t_w;
    leg2.mat = S.cleat_section.mat;
    const Profile_Record &beam = model(c).beam;
    // The thinner of the beam's two flanges stands for both.
    beam_flange.t = std::min(beam.t_o, beam.t_u);
    beam_flange.mat = beam.mat;
    Plate_Copy(tf_u(leg1) < tf_u(column_flange) ? &leg1 : &column_flange, plate);
    Plate_Copy(tf_u(*plate) > tf_u(beam_flange) ? &beam_flange : &leg1, plate);
    if (tf_u(*plate) > tf_u(leg2)) Plate_Copy(&leg2, plate);
}

int gk10_preconditions(Joint_Component_Call *c) { return tension_rows_precondition(c); }

void gk10_reset(void *w) { Gk10_Reset(&make<Gk10_Work>(w).r); }

void gk10_fill(void *w, Joint_Component_Call *c) {
    Gk10_Record &r = work<Gk10_Work>(w).r;
    r.standardised = 0;
    r.gamma_M2 = gamma(c, SAFETY_M2);
    r.gamma_M7 = gamma(c, SAFETY_M7);
    Bolt_Copy(&side(c).bolts, &r.fastener);
    // With n set to the bolts per row, F_tp_Rd holds for one full row. The row lists and the
    // stored result rely on this.
    r.n = side(c).bolts_per_row;
    r.tension = r.punching = 1;
    gk10_plate(c, &r.plate);
}

int gk10_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return Gk10_Check_Geometry(&work<Gk10_Work>(w).r, c->list, extra, flag);
}

int gk10_compute(void *w, Joint_Component_Call *c) {
    Gk10_Record &r = work<Gk10_Work>(w).r;
    FILE *list = c->list;
    const int level = c->level;
    const int result = Gk10_Compute(&r, level >= 1 ? list : nullptr, level >= 1 ? level : 0);
    // All that follows is output; the resistance and the return code are already settled.
    if (!list) return result;
    const Anschluss_Side &S = side(c);
    // Used as a divisor in row_list, hence at least 1.
    const int per_row = std::max(1, S.bolts_per_row);
    const int N = all_rows(c);
    // The shear rows are the last m of the N rows: N = 5 and m = 2 gives rows 4 and 5. The clamp
    // keeps the first row, N - m + 1, from falling below 1.
    const int m = std::clamp(c->s->shear_rows, 0, N);
    // The rows in bending count from row 1, and the clamp keeps their loop inside the arrays.
    const int n_e = std::clamp(c->s->elastic_rows, 0, int(ANSCHLUSS_RESULT_ROWS));
    int shear[ANSCHLUSS_RESULT_ROWS], tension[ANSCHLUSS_RESULT_ROWS];
    row_bolts(c, true, shear);
    row_bolts(c, false, tension);
    bool shear_odd = false, tension_odd = false, shear_not4 = false;
    for (int r = N - m + 1; r <= N; ++r) {
        // A row with no bolts does not count as deviating, since row_list would skip it anyway.
        // Only a row with some other nonzero count calls for a list.
        shear_odd |= shear[r - 1] != 0 && shear[r - 1] != per_row;
        shear_not4 |= shear[r - 1] != 0 && shear[r - 1] != 4;
    }
    for (int r = 1; r <= n_e; ++r) tension_odd |= tension[r - 1] != 0 && tension[r - 1] != per_row;
    if (level >= 1) {
        // From level 1 Gk10_Compute has been given the list itself, so only the rows of a
        // four-bolt side that differ from the full row are added.
        if (S.bolts_per_row != 4) return result;
        if (m >= 1 && shear_not4)
            row_list(list, "%sje Reihe (Schub):", "tp", N - m + 1, N, shear, per_row, r.F_tp_Rd, 4);
        if (tension_odd) row_list(list, "%sje Reihe (Biegung):", "tp", 1, n_e, tension, per_row, r.F_tp_Rd, 4);
        return result;
    }
    // One line is enough when no row deviates, or when there are no rows to list. Shear and
    // bending print the same F_tp_Rd and differ only in the rows and bolt counts they scale it by.
    if (m < 1 || !shear_odd)
        OList_Printf(list, "%sZugtragfähigkeit einer Schraubenreihe (Schub):  ▓F╬\\tp,Rd╬r = %.1lf kN\n"_cp,
                     Rec_Line_Prefix, r.F_tp_Rd * 0.001);
    else
        row_list(list, "%sZugtragfähigkeiten je Reihe (Schub):"_cp, "tp", N - m + 1, N, shear, per_row, r.F_tp_Rd, 4);
    if (n_e < 1 || !tension_odd)
        OList_Printf(list, "%sZugtragfähigkeit einer Schraubenreihe (Biegung):  ▓F╬\\tp,Rd╬r = %.1lf kN\n"_cp,
                     Rec_Line_Prefix, r.F_tp_Rd * 0.001);
    else
        row_list(list, "%sZugtragfähigkeiten je Reihe (Biegung):"_cp, "tp", 1, n_e, tension, per_row, r.F_tp_Rd, 4);
    return result;
}

// The value stored is that of a full row, not scaled to rows with fewer bolts.
void gk10_store(void *w, Joint_Component_Call *c) { c->s->components.gk10_f_t_rd = work<Gk10_Work>(w).r.F_tp_Rd; }

// ---------------------------------------------------------------------------------------------
// Component 11

struct Gk11_Work {
    Gk11_Record r;
    double beam_flange;   // flange cleats: F_v,Rd of the bolts at the beam flange
    // The indent before the column-flange bolts' heading. Set by hand, not an OList_Indent scope:
    // gk11_check raises it and gk11_compute, a later call of the component runner, lowers it.
    double saved_indent;
    // True only while the raised indent is in force; whoever restores saved_indent clears it.
    bool indented;
};

// Program kind 2 reports the bolts of the two cleat legs apart.
bool cleat_legs_apart(const Joint_Component_Call *c) {
    // The test also holds for program kinds above 2.
    return Anschluss_Program_Kind >= 2 && type(c) == ANSCHLUSS_CLEATS;
}
bool beam_flange_bolts(const Joint_Component_Call *c) { return side(c).cleat_rows >= 1; }

// The heading of one cleat leg's bolts: bold above level 0, with a colon at level 0.
void leg_heading(FILE *list, int level, const char *name) {
    if (!list) return;
    if (level >= 1)
        OList_Printf(list, "%s╬H%s\n"_cp, Rec_Line_Prefix, name);
    else
        OList_Printf(list, "%s%s:\n", Rec_Line_Prefix, name);
}

// Leaves the line open: the caller ends it, and gk11_lists may first append the bolt count.
void shear_row_line(FILE *list, double F) {
    OList_Printf(list, "%sAbschertragfähigkeit einer Schraubenreihe:  ▓F╬\\v,Rd╬r = %.1lf kN"_cp, Rec_Line_Prefix,
                 F * 0.001);
}

int gk11_preconditions(Joint_Component_Call *c) {
    // Only an end plate is turned away for lack of shear rows; the other connection types go on
    // even with shear_rows at 0.
    if (type(c) != ANSCHLUSS_END_PLATE || c->s->shear_rows >= 1) return JOINT_GO_ON;
    return Rec_Line_Not_Computed(c->list, "keine Schrauben zur Querkraftübertragung vorhanden"_cp), 0;
}

void gk11_reset(void *w) { Gk11_Reset(&make<Gk11_Work>(w).r); }

void gk11_fill(void *w, Joint_Component_Call *c) {
    Gk11_Record &r = work<Gk11_Work>(w).r;
    const Anschluss_Side &S = side(c);
    r.standardised = 0;
    r.gamma_M2 = gamma(c, SAFETY_M2);
    r.gamma_M3 = gamma(c, SAFETY_M3);
    r.options = S.thread_in_shear ? GK11_THREAD_IN_SHEAR_PLANE : 0;
    Bolt_Copy(&S.bolts, &r.fastener);
    r.shear_planes = 1;
    // F_v_Rd is therefore the resistance of one full row, with one shear plane per bolt. row_list
    // scales it for rows with fewer bolts.
    r.n = S.bolts_per_row;
    r.t_p = 0;
    r.slip_class = S.slip_class;
    r.with_tension = 0;
    r.L_j = 0;
}

int gk11_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    Gk11_Work &k = work<Gk11_Work>(w);
    if (cleat_legs_apart(c) && c->list) {
        leg_heading(c->list, c->level, "Schrauben am Stützenflansch"_cp);
        // The indent is raised only when a second group, the beam flange's bolts, will follow. The
        // old value is saved before it is changed.
        if (beam_flange_bolts(c)) {
            k.saved_indent = OList_Get_Left_Indent();
            k.indented = true;
            OList_Set_Left_Indent(k.saved_indent + 0.3);
        }
    }
    const int result = Gk11_Check_Geometry(&k.r, c->list, extra, flag);
    // After a failed check the indent is taken back here and not left to gk11_compute, so that
    // later output does not stay shifted. Clearing the flag prevents a second restore.
    if (result != 0 && k.indented) {
        OList_Set_Left_Indent(k.saved_indent);
        k.indented = false;
    }
    return result;
}

// Flange cleats from program kind 2: the bolts at the beam flange, with the cleat's second fastener.
int gk11_beam_flange(Gk11_Work &k, Joint_Component_Call *c) {
    FILE *list = c->list;
    const int level = c->level;
    leg_heading(list, level, "Schrauben am Trägerflansch"_cp);
    // The record of the column flange is used again: only the fastener is replaced, while n, the
    // safety factors and the slip class stay. The calculation below also overwrites F_v_Rd, so the
    // caller must save that value first.
    Bolt_Copy(&side(c).cleat_bolts, &k.r.fastener);
    FILE *detail = level >= 1 ? list : nullptr;
    // The geometry has to be checked again because the fastener is a different one. On failure the
    // function returns before k.beam_flange is assigned.
    const int check = Gk11_Check_Geometry(&k.r, detail, c->extra_info, 0);
    if (check != 0) {
        Rec_Line_Data_Check_Error(list, "");
        return check;
    }
    const int result = Gk11_Compute(&k.r, detail, level >= 1 ? level : 0);
    k.beam_flange = k.r.F_v_Rd;
    if (list && level == 0) {
        shear_row_line(list, k.beam_flange);
        OList_Printf(list, "\n");
    }
    return result;
}

// The single-row line at level 0 and the per-row list of a four-bolt side at level 1 or more.
void gk11_lists(Joint_Component_Call *c, const Gk11_Record &r) {
    FILE *list = c->list;
    const int level = c->level;
    const Anschluss_Side &S = side(c);
    const int per_row = std::max(1, S.bolts_per_row);
    const int N = all_rows(c);
    const int m = std::clamp(c->s->shear_rows, 0, N);
    int shear[ANSCHLUSS_RESULT_ROWS];
    row_bolts(c, true, shear);
    bool odd = false, not4 = false;
    for (int row = N - m + 1; row <= N; ++row) {
        // Here, unlike in gk10_compute, a row with 0 bolts counts as deviating too, although
        // row_list leaves it out.
        odd |= shear[row - 1] != per_row;
        not4 |= shear[row - 1] != 4;
    }
    if (level == 0) {
        shear_row_line(list, r.F_v_Rd);
        // The count tells the reader which row the value belongs to: with 4 bolts per row and one
        // row of 2, the line gives the value for 4 and adds "(4 Schrauben)".
        if (N >= 1 && odd) OList_Printf(list, "  (%d Schrauben)", S.bolts_per_row);
        OList_Printf(list, "\n");
    } else if (S.bolts_per_row == 4 && not4 && m >= 1) {
        // A full row of 300 kN shows as 150.0 kN for a row with 2 of 4 bolts; up to five entries
        // share a line.
        row_list(list, "%sje Reihe:", "v", N - m + 1, N, shear, per_row, r.F_v_Rd, 5);
    }
}

int gk11_compute(void *w, Joint_Component_Call *c) {
    Gk11_Work &k = work<Gk11_Work>(w);
    Gk11_Record &r = k.r;
    FILE *list = c->list;
    const int level = c->level;
    int result = Gk11_Compute(&r, level >= 1 ? list : nullptr, level >= 1 ? level : 0);
    // Kept aside because gk11_beam_flange computes in the same record.
    const double column_flange = r.F_v_Rd;
    if (list) gk11_lists(c, r);
    // Comes after the column flange's lists and before the beam flange's heading, so that the
    // first are indented and the second is back at the outer indent.
    if (k.indented) {
        OList_Set_Left_Indent(k.saved_indent);
        k.indented = false;
    }
    if (cleat_legs_apart(c) && beam_flange_bolts(c)) {
        const int beam = gk11_beam_flange(k, c);
        r.F_v_Rd = column_flange;  // the record keeps the column flange's bolts for the store
        // The first nonzero code wins; the beam flange's code counts only if the column flange
        // gave 0.
        if (result == 0) result = beam;
    }
    return result;
}

void gk11_store(void *w, Joint_Component_Call *c) {
    const Gk11_Work &k = work<Gk11_Work>(w);
    // This is the column flange's value for cleats as well, as gk11_compute puts it back after the
    // second group.
    c->s->components.gk11_f_v_rd = k.r.F_v_Rd;
    c->s->components.gk11_f_v_rd_2 = k.beam_flange;
}

// The size must be that of the struct which the steps of the same table fetch through work; a
// mismatch would let them write past the memory provided.
const Joint_Component_Module kGk9 = {sizeof(Gk9_Work), gk9_preconditions, gk9_reset, gk9_fill, gk9_check,
                                     sketch_step<Gk9_Work>, gk9_compute,       gk9_store};
const Joint_Component_Module kGk10 = {sizeof(Gk10_Work), gk10_preconditions, gk10_reset, gk10_fill, gk10_check,
                                      sketch_step<Gk10_Work>, gk10_compute,       gk10_store};
const Joint_Component_Module kGk11 = {sizeof(Gk11_Work), gk11_preconditions, gk11_reset, gk11_fill, gk11_check,
                                      sketch_step<Gk11_Work>, gk11_compute,       gk11_store};

}  // namespace

// The tables are constants at namespace scope, so the pointers handed over stay valid for the
// whole run.
void Joint_Register_Bolts_Modules(void) {
    register_module(9, &kGk9);
    register_module(10, &kGk10);
    register_module(11, &kGk11);
}
