// Line models of the section engine shared by tests and benchmarks (cm).
#pragma once

#include "dwqb.h"

namespace dwqb_sections {

// An I section as a line model on the wall centre lines (depth h, width b, web t_w, flanges t_f,
// root radius r, all in cm): six nodes, each flange split at the web, the root radius at the four
// fillets.
inline void add_i_section(double h, double b, double tw, double tf, double r) {
    const double hm = (h - tf) / 2;
    DWQB_Add_Node(1, -b / 2, -hm);
    DWQB_Add_Node(2, 0, -hm);
    DWQB_Add_Node(3, b / 2, -hm);
    DWQB_Add_Node(4, -b / 2, hm);
    DWQB_Add_Node(5, 0, hm);
    DWQB_Add_Node(6, b / 2, hm);
    const DWQB_Line_Params flange{tf, tf, 0, 0, 0, 0, 0, 0, 0};
    DWQB_Line_Params p = flange;
    // bottom flange: the web side is face +1
    p.r_b_pos = r;
    DWQB_Add_Line(1, 0, 1, 2, &p);
    p = flange;
    p.r_a_pos = r;
    DWQB_Add_Line(2, 0, 2, 3, &p);
    // top flange: the web side is face -1
    p = flange;
    p.r_b_neg = r;
    DWQB_Add_Line(3, 0, 4, 5, &p);
    p = flange;
    p.r_a_neg = r;
    DWQB_Add_Line(4, 0, 5, 6, &p);
    const DWQB_Line_Params web{tw, tw, 0, 0, 0, r, r, r, r};
    DWQB_Add_Line(5, 0, 2, 5, &web);
}

}  // namespace dwqb_sections
