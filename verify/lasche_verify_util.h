// What the flange and web checks of a splice share: the utilisation rule, the check lines, the
// plate of basic component 9, the component sketches and the strengths in use.
#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

#include "conndraw_sketch.h"
#include "gk11_shear.h"
#include "gk12_bearing.h"
#include "gk9_plate.h"
#include "lasche_set.h"
#include "mat_record.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "vexogrft_oli.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace lasche {

// The strengths in use, or those of the first thickness range before a check set them.
inline double fy(const Material_Record &m) { return m.fy > 0.001 ? m.fy : m.fy1; }
inline double fu(const Material_Record &m) { return m.fu > 0.001 ? m.fu : m.fu1; }

inline const char *sign(double a, double b) { return OList_Compare_Sign(static_cast<float>(a), static_cast<float>(b)); }

// "Nachweis: " at tab 9 and a line "<lead> = a kN  <=  <rd> = b kN  -> U = u  <=  1  ok" whose
// format takes the comparison sign, F_Rd, U, its sign against 1 and the verdict after F_Ed (kN).
inline void check_line(FILE *list, const char *format, double f_ed, double f_rd, double u, bool head = true) {
    if (!list) return;
    if (head) {
        OList_Set_Single_Tab(2, 9.0);
        OList_Printf(list, "%sNachweis: ", Rec_Line_Prefix);
    }
    OList_Printf(list, format, f_ed * 0.001, sign(f_ed, f_rd), f_rd * 0.001, u, sign(u, 1.0),
                 Rec_Verdict_Utilisation(u));
}

// The numbered heading of a checked part, with 3 cm kept free before it.
inline void part_heading(FILE *list, const char *name) {
    OList_End_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0f);
    OList_Heading(list, OList_Heading_Level, "%s", name);
    OList_Add_Space_Before(0.3);
}

// A bold label line ("%s", "╬H", text, "\n").
inline void label(FILE *list, const char *text) {
    if (list) OList_Printf(list, "%s╬H%s\n"_cp, Rec_Line_Prefix, text);
}
// An underlined line of the case ("%s╬_", text, "\n").
inline void underlined(FILE *list, const char *text) {
    if (list) OList_Printf(list, "%s╬_%s\n"_cp, Rec_Line_Prefix, text);
}

// A plate of basic component 9 with the given factors, material and size (second length 2 b).
inline void plate(Gk9_Record &r, double gamma_m0, double gamma_m2, const Material_Record &m, double t, double b) {
    Gk9_Reset(&r);
    r.standard_safety = 0;
    r.gamma_M0 = gamma_m0;
    r.gamma_M2 = gamma_m2;
    r.mat = m;
    r.t = t;
    r.b = b;
    r.l = 2 * b;
}

// One bolt of a group in shear through its shear planes, with the joint length of the group in a
// plate of the given length across a gap.
inline void bolt_in_shear(Gk11_Record &r, const Lasche_Bolt_Group &grp, double gamma_m2, double gamma_m3, int planes,
                          double plate_length, double gap) {
    Gk11_Reset(&r);
    r.standardised = 0;
    r.gamma_M2 = gamma_m2;
    r.gamma_M3 = gamma_m3;
    r.options = grp.thread_in_shear ? GK11_THREAD_IN_SHEAR_PLANE : 0;
    Bolt_Copy(&grp.fastener, &r.fastener);
    r.n = 1;
    r.shear_planes = planes;
    r.L_j = (plate_length - gap) / 2 - (grp.e_1 + grp.e_11);
}

// A plate in bearing on one bolt: the record the bolts of a plate share, their distances apart.
inline Gk12_Record bearing_record(const Fastener_Record &bolt, const Plate_Record &plate, double gamma_m2) {
    Gk12_Record r;
    Gk12_Reset(&r);
    r.standardised = 0;
    r.gamma_M2 = gamma_m2;
    Bolt_Copy(&bolt, &r.fastener);
    Plate_Copy(&plate, &r.plate);
    r.n_s1 = r.n_s2 = 1;
    return r;
}

// Bearing resistances already computed for a plate and a bolt's distances: the bolts in the same
// place of a pattern need one computation when nothing is printed.
struct Bearing_Memo {
    struct Entry {
        int part;
        double e1, p1, e2, p2, rd;
    };
    std::vector<Entry> entries;
    const double *find(int part, const Gk12_Record &r) const {
        for (const Entry &e : entries)
            if (e.part == part && e.e1 == r.e1 && e.p1 == r.p1 && e.e2 == r.e2 && e.p2 == r.p2) return &e.rd;
        return nullptr;
    }
    void add(int part, const Gk12_Record &r) { entries.push_back({part, r.e1, r.p1, r.e2, r.p2, r.F_b_Rd}); }
};

// A component sketch in its own frame: the drawing centred at half its width, margins 0.6 cm.
template <class Record, class Extent, class Draw>
void sketch(FILE *list, const Record &r, Extent extent, Draw draw, double last = 0.6) {
    if (!list) return;
    double w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    extent(&r, &w1, &w2, &h1, &h2);
    OList_End_Paragraph(list);
    const double S = ConnDraw_Begin_Sketch(w1, 0, std::max(std::max(h1, h2), 0.0), 0.6, 0.6, 0, 0.6, 0, list);
    if (ConnDraw_Sketch_Is_Open()) draw(&r, list, S, 0.5 * w1, 0.0, 0.6, last, 1);
    ConnDraw_End_Sketch(list);
}

}  // namespace lasche
