// The bracket connection that the connection sketch's tests and benchmark draw: HEB 300 column,
// IPE 300 bracket 400 mm long with an end plate 20 x 200 x 400 (h_p,o 80, h_p,u 20), three bolt
// rows M20 from e_o 40 at 90 mm, flange welds a 4; rolled sections validated by Profile_Build.
#pragma once

#include "anschluss_record.h"
#include "anschluss_services.h"

namespace conn_sketch_fixture {

inline Profile_Record i_section(double h, double t_w, double b, double t_f, double r) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.type = PROFILE_I, p.rolled = 1;
    p.h = h, p.t_w = t_w, p.b_o = p.b_u = b, p.t_o = p.t_u = t_f, p.r_top = p.r_bottom = r;
    Profile_Build(&p, nullptr, 0, "");
    return p;
}

inline Profile_Record heb300() { return i_section(300, 11, 300, 19, 27); }
inline Profile_Record ipe300() { return i_section(300, 7.1, 150, 10.7, 15); }

inline void bolts_m20(Fastener_Record &f) {
    Bolt_Clear(&f);
    f.d = 20, f.d_e = 35, f.t_k = 13, f.t_m = 16, f.t_p = 4, f.d_p = 37, f.washers = 1;
}

// One side with the bracket, its end plate and its bolts.
inline void bracket_side(Anschluss_Side &s) {
    s.beam = ipe300();
    s.face_section = s.beam;
    s.inclined = s.haunched = 0;
    s.beam_angle = s.haunch_angle = 0;
    s.haunch_length = 400;
    s.web_plate_count = 0;
    s.connection_type = ANSCHLUSS_END_PLATE;
    s.weld_top.a = s.weld_bottom.a = 4;
    Plate_Clear(&s.end_plate);
    s.end_plate.t = 20, s.end_plate.b = 200, s.end_plate.l = 400;
    s.end_plate_overhang_top = 80;
    s.end_plate_overhang_bottom = 20;
    s.edge_top = 40;
    s.rows = 3;
    for (double &p : s.pitch) p = 90;
    s.column_end_distance = 0;
    s.packing_present = 0;
    s.layer_type = 0;
    bolts_m20(s.bolts);
}

// The bracket program's connection with the bracket on the right side (both sides filled).
inline void bracket(Anschluss_Geometry &g) {
    Anschluss_Init_Geometry(&g);
    g.kind = ANSCHLUSS_KIND_BRACKET;
    g.bracket_fill = 1;
    g.sides = ANSCHLUSS_SIDES_RIGHT;
    g.column.section = heb300();
    g.column.stiffeners = 0;
    g.column.web_plate_count = 0;
    bracket_side(g.right);
    bracket_side(g.left);
}

// Column stiffeners opposite both flanges of the bracket (levels as the data check derives them).
inline void column_stiffeners(Anschluss_Geometry &g, double t, double a) {
    g.column.stiffeners = 1;
    Plate_Clear(&g.column.stiffener_plate);
    g.column.stiffener_plate.t = t;
    g.column.stiffener_weld_flange = a;
    g.column.column_derived = 10.7 / 2;
    g.column.stiffener_distance = 300 - 10.7;
}

} // namespace conn_sketch_fixture
