// The connection of the bracket to the column as a beam-to-column joint of the connection library:
// the one connection record rebuilt from the bracket record (header, geometry of column and both
// sides, load cases), the connection check of one side with its utilisations copied into the
// result rows, the export for QV-RIGID and the drawing of the connection in the output list.
#include "konsole_checks.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "anschluss_services.h"
#include "bracket_loads.h"
#include "bracket_record.h"
#include "conndraw.h"
#include "mem_track.h"
#include "rec_version.h"
#include "str_rec.h"
#include "vexowin_msg.h"
#include "weld_record.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

struct Connection_Holder {
    Anschluss_Record c{};
    ~Connection_Holder() {
        Last_Free_Cases(&c.loads);
        if (c.results) Mem_Free("konsole", __LINE__, "results", c.results);
        std::free(c.print.remarks);
    }
};

Anschluss_Side &side_of(Anschluss_Geometry &g, int side) { return side == 0 ? g.right : g.left; }

void fill_side(const Konsole_Side_Record &s, Anschluss_Side &a) {
    Profile_Copy(&s.bracket, &a.beam);
    a.beam_angle = s.alpha_b;
    a.haunch_angle = s.alpha_v;
    a.haunch_length = s.L_k;
    a.haunch_web_thickness = s.t_w_v;
    a.haunch_flange_width = s.b_f_v;
    a.haunch_flange_thickness = s.t_f_v;
    a.haunch_weld = s.a_v;
    a.haunch_root_radius = s.r_v;
    a.haunch_rolled = s.rolled_haunch;
    a.stiffeners = s.stiffener_switch;
    Plate_Copy(&s.stiffener, &a.stiffener_plate);
    a.stiffener_recess = s.c;
    a.stiffener_weld_flange = s.a_st_f;
    a.stiffener_weld_web = s.a_st_w;
    // With a haunch the triangular rib is never passed.
    if (!s.haunched) a.rib = s.rib_switch;
    Plate_Copy(&s.rib, &a.rib_plate);
    a.rib_position = 2;
    a.rib_weld = s.a_R;
    a.connection_type = s.conn_type == KONSOLE_BOLTED ? ANSCHLUSS_END_PLATE : ANSCHLUSS_WELDED;
    WeldChk_Copy_Weld(&s.weld_top, &a.weld_top);
    WeldChk_Copy_Weld(&s.weld_web, &a.weld_web);
    WeldChk_Copy_Weld(&s.weld_bottom, &a.weld_bottom);
    a.contact_share = s.contact_share;
    Bolt_Copy(&s.bolt, &a.bolts);
    a.thread_in_shear = s.shear_plane;
    a.slip_class = s.slip_class;
    a.layer_preload = s.Fp_C;
    a.packing_present = s.packing_switch;
    Plate_Copy(&s.packing, &a.packing_plate);
    Plate_Copy(&s.end_plate, &a.end_plate);
    a.end_plate_overhang_top = s.h_p_o;
    a.end_plate_overhang_bottom = s.h_p_u;
    a.edge_side = s.e_2;
    a.edge_top = s.e_o;
    a.rows = s.rows;
    // n rows have n - 1 spacings; both records hold at most 20 of them.
    const int spacings = std::clamp(s.rows - 1, 0, std::min(int(KONSOLE_MAX_SPACINGS), int(ANSCHLUSS_MAX_ROWS)));
    // The connection's pitch table holds the bracket's spacings only, not the defaults beyond them.
    for (int i = 0; i < ANSCHLUSS_MAX_ROWS; ++i) a.pitch[i] = i < spacings ? s.spacing[i] : 0.0;
}

// Combine applied left to right over a list.
double combine_all(std::initializer_list<double> values) {
    double u = *values.begin();
    for (auto it = values.begin() + 1; it != values.end(); ++it) u = Konsole_Combine(u, *it);
    return u;
}

} // namespace

Anschluss_Record *Konsole_Connection_Record(void) {
    static Connection_Holder holder;
    return &holder.c;
}

int Konsole_Fill_Connection_Record(Konsole_Data_Block *d, Anschluss_Geometry *g) {
    if (!d || !g) return 1;
    Anschluss_Init_Geometry(g);
    g->kind = ANSCHLUSS_KIND_BRACKET;
    g->bracket_fill = 1;
    g->sides = d->sides;
    g->top_edge_offset = d->v;
    g->geometry_switch_g = d->end_plate_mode;
    g->geometry_switch_h = d->contact_weld_flag;
    g->geometry_switch_l = d->web_plate_weld_flag;

    Anschluss_Column &c = g->column;
    Profile_Copy(&d->column, &c.section);
    c.web_plate_count = d->web_plate_count;
    Plate_Copy(&d->web_plate, &c.web_plate);
    c.web_plate_weld = d->a_s;
    c.stiffeners = d->stiffener_switch;
    c.stiffener_switch = d->stiffeners_all_flanges;
    Plate_Copy(&d->stiffener, &c.stiffener_plate);
    c.stiffener_recess = d->c_st;
    c.stiffener_weld_flange = d->a_st_f;
    c.stiffener_weld_web = d->a_st_w;

    int result = 0;
    for (int k = 0; k < 2; ++k) {
        fill_side(d->side[k], side_of(*g, k));
        Anschluss_Default_Calc_Options(g, 0);
        result = Anschluss_Check_Data(g, 0, nullptr, 0, 0);
    }
    return result;
}

int Konsole_Fill_Sketch_Geometry(Konsole_Data_Block *d) {
    return Konsole_Fill_Connection_Record(d, &Konsole_Connection_Record()->geometry);
}

int Konsole_Build_Connection_Model(Konsole_Record *r) {
    Anschluss_Record *c = Konsole_Connection_Record();
    if (!r) return 1;
    Anschluss_Init_Record(c);

    Oliprops_Copy(&r->print, &c->print);
    if (r->print.result_detail == 0 || !r->print.extra_information)
        c->print.graphic = c->print.safety_factors = c->print.input_parameters = 0;
    c->print.rules = c->print.annex_parameters = 0;

    Safety_Copy(&r->safety, &c->safety);
    c->common_material = r->uniform_steel_switch;
    Mat_Copy(&r->steel, &c->material);
    c->common_fastener = 0;
    c->section_check = r->section_check;
    c->calc_method = r->section_method;
    c->weld_check = r->weld_check;
    c->weld_method = r->weld_method;

    Konsole_Fill_Connection_Record(&r->data, &c->geometry);

    // The connection cases carry the node forces only: F and H must have been converted before.
    Last_Alloc_Cases(&c->loads, r->uls_count, 1);
    for (int i = 0; i < r->uls_count && i < c->loads.count && r->uls_cases; ++i) {
        const Konsole_Load_Case &b = r->uls_cases[i];
        Anschluss_Load_Item &item = c->loads.cases_axes[i];
        Str_Copy_Bounded(item.name, b.name, sizeof item.name);
        for (int k = 0; k < 2; ++k) {
            item.values[3 * k + 0] = b.v[KLC_SIDE * k + KLC_N];
            item.values[3 * k + 1] = b.v[KLC_SIDE * k + KLC_M];
            item.values[3 * k + 2] = b.v[KLC_SIDE * k + KLC_V];
        }
        for (int j = 0; j < 6; ++j) item.values[6 + j] = b.v[KLC_COLUMN + j];
    }
    c->loads.unhaunched_axis = r->unhaunched_axis;
    c->switch_s = 0;
    c->keep_settings = 0;
    Anschluss_Apply_Program_Settings(c);
    c->keep_settings = 1;
    c->switch_j = 0;
    return Anschluss_Check_Data(&c->geometry, 0, nullptr, 0, 0);
}

int Konsole_Check_Connection(Konsole_Record *r, int side, FILE *list) {
    if (!r || side < 0 || side > 1) return 1;
    const Oliprops_Record &p = r->print;
    const int m = p.result_detail;
    const bool derivation = list && m > 1 && m != 3 && m != 4 && p.intermediate_results && p.extra_information;
    Konsole_Convert_Loads(r, 1, 0, derivation ? list : nullptr);
    Konsole_Build_Connection_Model(r);

    Anschluss_Record *c = Konsole_Connection_Record();
    c->geometry.sides = side;
    // Each side of a two-sided bracket is checked as a one-sided joint; the mark keeps the other
    // bracket's forces on the column web panel (beta of EN 1993-1-8 5.3(9)).
    c->two_sided_bracket = r->data.sides == KONSOLE_SIDES_BOTH ? 1 : 0;
    ConnDraw_Set_View(side, 0.0, 0.0, nullptr, nullptr, 0.0);
    // The load-introduction check takes the bracket's web stiffeners into account, not the joint.
    side_of(c->geometry, side).stiffeners = 0;

    const int summary = Konsole_Get_Check_Entries()->connection(c, list, side);
    if (!c->results || !r->result_rows || c->loads.count != r->result_count) return summary;

    const int k = KONSOLE_RESULT_SIDE * side;
    r->conn_max[side] = 0.0;
    r->conn_error[side] = 0;
    for (int i = 0; i < r->result_count; ++i) {
        double *row = r->result_rows[i].v;
        const Anschluss_Side_Result &R = c->results[i].side[side];
        row[k + 0] = R.u_max;
        row[k + 1] = Konsole_Combine(R.u_sigma_c, R.u_sigma_c2);
        row[k + 2] = Konsole_Combine(R.u_sigma_b, R.u_sigma_v);
        row[k + 3] = R.u_m;
        row[k + 4] = combine_all({R.u_wp, R.u_pl, R.u_ep, R.u_cf, R.u_bw, R.u_v});
        row[k + 5] = R.u_sb;
        row[k + 6] = R.u_ss;
        const double v = row[k + 0];
        row[32] = Konsole_Raise(row[32], v);
        row[34] = Konsole_Raise(row[34], v);
        r->conn_max[side] = Konsole_Raise(r->conn_max[side], v);
        if (v < -0.1) r->conn_error[side] = 1;
    }
    return summary;
}

int Konsole_Export_Connection(Konsole_Record *r, int side, FILE *file, int warn) {
    if (!r || side < 0 || side > 2) return 1;
    Konsole_Build_Connection_Model(r);
    Anschluss_Record *c = Konsole_Connection_Record();
    Anschluss_Geometry &g = c->geometry;
    g.sides = side;
    // A message box never shows in batch mode.
    const bool box = warn && !Rec_Quiet_Mode;
    if (side < 2) {
        Anschluss_Side &a = side_of(g, side);
        a.stiffeners = 0;
        if (a.rib) {
            a.rib = 0;
            if (!a.haunched && box)
                PrintMessage("Achtung: Die Dreieckrippe %s wird im Programm QV-RIGID ignoriert!",
                             side == 0 ? "rechts" : "links");
        }
    } else {
        bool dropped = false;
        for (int k = 0; k < 2; ++k) {
            Anschluss_Side &a = side_of(g, k);
            a.stiffeners = 0;
            if (a.rib && !a.haunched) dropped = true;
            a.rib = 0;
        }
        if (dropped && box) PrintMessage("Achtung: Die Dreieckrippe wird im Programm QV-RIGID ignoriert!");
    }
    return Anschluss_Write_Record(file, c);
}

double Konsole_Draw_Connection_Sketch(Konsole_Record *r, int view, double scale, FILE *list, int option1,
                                      int option2) {
    if (!r) return scale;
    Konsole_Build_Connection_Model(r);
    // The drawing keeps the views' pointers until it is done: the rib plates live here.
    static Plate_Record ribs[2];
    for (int k = 0; k < 2; ++k) {
        const Konsole_Side_Record &s = r->data.side[k];
        if (!s.carrier_switch) {
            ConnDraw_Set_View(k, s.a, s.h, nullptr, nullptr, s.s_s);
        } else if (!s.ribs_included) {
            ConnDraw_Set_View(k, s.a, s.h, &s.carrier, nullptr, s.s_s);
        } else {
            const Profile_Record &lc = s.carrier;
            Plate_Clear(&ribs[k]);
            ribs[k].t = 10.0;
            ribs[k].b = (s.s_s - lc.t_w) / 2;
            ribs[k].l = lc.h - lc.t_o - lc.t_u;
            ConnDraw_Set_View(k, s.a, s.h, &lc, &ribs[k], s.s_s);
        }
    }
    return ConnDraw_Draw_Connection(Konsole_Connection_Record(), view, 0, scale, 1, list, option1, option2);
}
