// The geometry of the bracket's connection as the connection library sees it (column, both sides,
// bolt rows), held in the program's one connection record, and the load data of both sides for
// the screen sketch of the connection; the input pages and the drawing viewer draw from them.
#include "konsole_checks.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "anschluss_services.h"
#include "bracket_record.h"
#include "sketch_connection.h"
#include "weld_record.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

struct Connection_Holder {
    Anschluss_Record c{};
    ~Connection_Holder() { Anschluss_Release_Record(&c); }
};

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
    // the web stiffeners at the load bound the web's shear panel where they span its depth and are
    // welded to flange and web
    const double along = std::cos(s.alpha_b * kRadPerDeg);
    const bool bounding = s.stiffener_switch && s.stiffener_full_height && s.a_st_f > Weld_No_Throat &&
                          s.a_st_w > Weld_No_Throat;
    a.web_panel_length = bounding && along > 0 ? s.a / along : 0.0;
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
        fill_side(d->side[k], k == 0 ? g->right : g->left);
        Anschluss_Default_Calc_Options(g, 0);
        result = Anschluss_Check_Data(g, 0, nullptr, 0, 0);
    }
    return result;
}

int Konsole_Fill_Sketch_Geometry(Konsole_Data_Block *d) {
    const int result = Konsole_Fill_Connection_Record(d, &Konsole_Connection_Record()->geometry);
    Konsole_Sketch_Rows_On_Plate(d, &Konsole_Connection_Record()->geometry);
    return result;
}

int Konsole_Rows_On_Plate(const Konsole_Side_Record *s, int wanted) {
    if (!s) return 0;
    double pos = s->e_o, last = 0;
    int n = 1;
    for (int i = 0; n < wanted && i < KONSOLE_MAX_SPACINGS; ++i) {
        const double p = s->spacing[i] >= 0.1 || i == 0 ? s->spacing[i] : last;
        last = p;
        if (s->end_plate.l - (pos + p) < 0.001) break;
        pos += p;
        ++n;
    }
    return n;
}

void Konsole_Sketch_Rows_On_Plate(const Konsole_Data_Block *d, Anschluss_Geometry *g) {
    if (!d || !g) return;
    for (int k = 0; k < 2; ++k) {
        const Konsole_Side_Record &s = d->side[k];
        Anschluss_Side &a = k == 0 ? g->right : g->left;
        if (s.conn_type == KONSOLE_BOLTED && a.rows > 1) a.rows = Konsole_Rows_On_Plate(&s, a.rows);
    }
}

const Plate_Record *Konsole_Side_Rib_Plate(const Konsole_Side_Record *s, Plate_Record *rib) {
    if (!s || !rib || !s->carrier_switch || !s->ribs_included) return nullptr;
    const Profile_Record &lc = s->carrier;
    Plate_Clear(rib);
    rib->t = 10.0;
    rib->b = (s->s_s - lc.t_w) / 2;
    rib->l = lc.h - lc.t_o - lc.t_u;
    return rib;
}

void Konsole_Set_Sketch_Views(const Konsole_Data_Block *d) {
    if (!d) return;
    for (int k = 0; k < 2; ++k) {
        const Konsole_Side_Record &s = d->side[k];
        const Profile_Record *carrier = s.carrier_switch ? &s.carrier : nullptr;
        Plate_Record rib{};
        Sketch_Set_View(k, s.a, s.h, carrier, Konsole_Side_Rib_Plate(&s, &rib), s.s_s, d->load_form_copy);
    }
}

namespace {
// Whether the section can be built: the test of the section sketch, made on a copy, as the
// build normalises the record it builds.
bool buildable(const Profile_Record &section) {
    Profile_Record copy;
    Profile_Copy(&section, &copy);
    return Profile_Build(&copy, nullptr, 0, "") == 0;
}
}  // namespace

int Konsole_Sketch_Shown_Side(const Konsole_Data_Block *d, int wanted) {
    if (!d || !buildable(d->column)) return -1;
    bool shown[2];
    for (int k = 0; k < 2; ++k)
        shown[k] = (wanted == 2 || wanted == k) && Konsole_Side_Present(*d, k) && buildable(d->side[k].bracket);
    if (shown[0] && shown[1]) return 2;
    if (shown[0]) return 0;
    if (shown[1]) return 1;
    return -1;
}
