// Helpers of the member-section tests: parametric sections, the engine's lines read back in mm,
// and a list a routine writes.
#pragma once

#include "dwqb.h"
#include "profile_record.h"
#include "qclass.h"
#include "records_test_util.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace qclass_test {

inline Profile_Record section(int type, double h, double t_w, double b_o, double t_o, double b_u = 0,
                              double t_u = 0) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.type = type;
    p.h = h;
    p.t_w = t_w;
    p.b_o = b_o;
    p.t_o = t_o;
    p.b_u = b_u;
    p.t_u = t_u;
    p.rolled = 0;
    return p;
}

// A line of the engine's current section in mm.
struct Line {
    int id;
    double ya, za, yb, zb, t;
    double r[4];
};

// Read back in mm and rounded to 1e-6 mm, so that the cm round trip compares exactly.
inline std::vector<Line> lines() {
    auto mm = [](double cm) { return std::round(cm * 1e7) / 1e6; };
    std::vector<Line> out;
    for (DWQB_Line *l = DWQB_State_Data.line_head; l; l = l->next)
        out.push_back(Line{l->id, mm(l->node_a->y), mm(l->node_a->z), mm(l->node_b->y), mm(l->node_b->z), mm(l->t_a),
                           {mm(l->r_a_pos), mm(l->r_a_neg), mm(l->r_b_pos), mm(l->r_b_neg)}});
    return out;
}

inline const Line *line(const std::vector<Line> &ls, int id) {
    for (const Line &l : ls)
        if (l.id == id) return &l;
    return nullptr;
}

inline bool near(double a, double b, double tol = 1e-3) { return std::fabs(a - b) <= tol; }

// The stretches [z_a, z_b] that lines on the vertical y = 0 cover, in creation order.
inline std::vector<std::pair<double, double>> web_pieces(const std::vector<Line> &ls, double y = 0) {
    std::vector<std::pair<double, double>> out;
    for (const Line &l : ls)
        if (near(l.ya, y) && near(l.yb, y) && !near(l.za, l.zb))
            out.push_back({std::fmin(l.za, l.zb), std::fmax(l.za, l.zb)});
    return out;
}


// What a writer puts into a list, its paragraph closed.
template <class F> std::string list_of(F fn) { return records_test::capture(fn); }

inline bool has(const std::string &out, const char *utf8) { return out.find(records_test::cp(utf8)) != std::string::npos; }

}  // namespace qclass_test
