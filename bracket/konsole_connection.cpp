// The connection of the bracket to the column as a beam-to-column joint of the connection library:
// the connection record rebuilt from the bracket record (header, load cases and the geometry of
// konsole_sketch_model), the connection check of one side with its utilisations copied into the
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

#include <initializer_list>

namespace {

Anschluss_Side &side_of(Anschluss_Geometry &g, int side) { return side == 0 ? g.right : g.left; }

// Combine applied left to right over a list.
double combine_all(std::initializer_list<double> values) {
    double u = *values.begin();
    for (auto it = values.begin() + 1; it != values.end(); ++it) u = Konsole_Combine(u, *it);
    return u;
}

} // namespace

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
    // A connection whose input the data check refused was not verified: the side can never pass.
    const bool not_verified = c->input_error != 0;
    const int k = KONSOLE_RESULT_SIDE * side;
    if (!c->results || !r->result_rows || c->loads.count != r->result_count) {
        if (not_verified) {
            r->conn_max[side] = -1.0;
            r->conn_error[side] = 1;
            for (int i = 0; r->result_rows && i < r->result_count; ++i) {
                double *row = r->result_rows[i].v;
                row[k + 0] = -1.0;
                row[32] = Konsole_Raise(row[32], -1.0);
                row[34] = Konsole_Raise(row[34], -1.0);
            }
        }
        return summary;
    }

    r->conn_max[side] = 0.0;
    r->conn_error[side] = 0;
    // Refused before any case was computed: every case of the side is marked as not verified.
    bool computed = false;
    for (int i = 0; i < r->result_count && !computed; ++i) {
        const Anschluss_Side_Result &R = c->results[i].side[side];
        computed = R.u_max > 0.001 || R.u_max < -0.001;
    }
    const bool unverified_cases = not_verified && !computed;
    for (int i = 0; i < r->result_count; ++i) {
        double *row = r->result_rows[i].v;
        const Anschluss_Side_Result &R = c->results[i].side[side];
        row[k + 0] = unverified_cases ? -1.0 : R.u_max;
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
    if (not_verified) r->conn_error[side] = 1;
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
        const Profile_Record *carrier = s.carrier_switch ? &s.carrier : nullptr;
        ConnDraw_Set_View(k, s.a, s.h, carrier, Konsole_Side_Rib_Plate(&s, &ribs[k]), s.s_s);
    }
    return ConnDraw_Draw_Connection(Konsole_Connection_Record(), view, 0, scale, 1, list, option1, option2);
}
