// Test helpers of the section engine: start a section in part or centre-line mode, add plates,
// and collect the engine's messages.
#pragma once

#include "dwqb.h"
#include "dwqb_sections.h"

#include <cstdio>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace dwqb_test {

// Empties the engine and chooses the mode: part mode through the general-model switch.
inline void start(bool part_mode) {
    DWQB_Reset();
    DWQB_State_Data.general_model_switch = part_mode ? 1 : 0;
    DWQB_State_Data.second_switch = 0;
}

inline double result(int n) { return DWQB_State_Data.result[n - 1]; }

inline DWQB_Line_Params params(double t_a, double t_b, double sagitta = 0) {
    DWQB_Line_Params p{};
    p.t_a = t_a;
    p.t_b = t_b;
    p.sagitta = sagitta;
    return p;
}

// Collects what the engine prints while the object lives.
class Messages {
  public:
    Messages() : f_(std::tmpfile()) { DWQB_Set_Message_Stream(f_); }
    ~Messages() {
        DWQB_Set_Message_Stream(nullptr);
        std::fclose(f_);
    }
    std::string text() {
        std::fflush(f_);
        std::rewind(f_);
        std::string s;
        int c;
        while ((c = std::fgetc(f_)) != EOF) s.push_back(static_cast<char>(c));
        return s;
    }

  private:
    FILE *f_;
};

// Sum of the outline areas of all lines (each line's outline integrated on its own).
inline double outline_area_sum() {
    double a = 0;
    for (DWQB_Line *l = DWQB_State_Data.line_head; l; l = l->next)
        if (l->leaf) a += l->leaf->v[0];
    return a;
}

}  // namespace dwqb_test

namespace dwqb_test {

using dwqb_sections::add_i_section;

// IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm).
inline void add_ipe300(double r = 1.5) { add_i_section(30.0, 15.0, 0.71, 1.07, r); }

// HE 280 A (h 270, b 280, t_w 8, t_f 13, r 24 mm).
inline void add_he280a(double r = 2.4) { add_i_section(27.0, 28.0, 0.8, 1.3, r); }

// Channel on its centre lines: web on z from -h/2 to h/2 at y = 0, flanges of width b towards +y.
inline void add_channel(double b = 7.5, double h = 20, double tf = 1.0, double tw = 0.6) {
    DWQB_Add_Node(1, b, -h / 2);
    DWQB_Add_Node(2, 0, -h / 2);
    DWQB_Add_Node(3, 0, h / 2);
    DWQB_Add_Node(4, b, h / 2);
    DWQB_Add_Line_Constant(1, 1, 2, tf);
    DWQB_Add_Line_Constant(2, 2, 3, tw);
    DWQB_Add_Line_Constant(3, 3, 4, tf);
}

// Rectangle of centre lines b x h around the origin, one thickness, lines running around it
// counter-clockwise (the RHS 200 x 100 x 8 by default).
inline void add_box(double b = 19.2, double h = 9.2, double t = 0.8) {
    DWQB_Add_Node(1, -b / 2, -h / 2);
    DWQB_Add_Node(2, b / 2, -h / 2);
    DWQB_Add_Node(3, b / 2, h / 2);
    DWQB_Add_Node(4, -b / 2, h / 2);
    for (int i = 1; i <= 4; ++i) DWQB_Add_Line_Constant(i, i, i % 4 + 1, t);
}

}  // namespace dwqb_test
