// The calculation model of frame corners: the mirror of a left-only corner, the splice variant of
// a corner with a splice, and the turned model of a vertical corner with its internal forces from
// the equilibrium of the two former beams, with the report of each load case.
#include "nchw_transform.h"

#include "anschluss_record.h"
#include "anschluss_services.h"
#include "last_set.h"
#include "nchw_face_forces.h"
#include "num_present.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "rec_version.h"
#include "num_constants.h"

#include <cmath>

namespace {

enum { B = 0, B2 = 3, C = 6, C2 = 9 };  // N, M, V of each member in a load item

bool statics(int kind) { return kind == 1 || kind == 4; }

Anschluss_Load_Item *active_cases(Anschluss_Load_Set &L) {
    if (L.kind == 1) return L.cases_axes;
    if (L.kind == 2) return L.cases_normal;
    return L.cases_face;
}

struct Report {
    FILE *list;
    int detail;
    int kind;
    bool on() const { return list && detail > 0; }
    // One member's present values, one per line; "computed" marks values formed by equilibrium.
    void member(const double *v, int at, bool computed = false) const {
        static const char *const face[4] = {"b,Ed", "b2,Ed", "c,Ed", "c2,Ed"};
        static const char *const normal[4] = {"d", "d2", "c,Ed", "c2,Ed"};
        const char *sub = (kind == 2 ? normal : face)[at / 3];
        const char *mark = computed ? " (Trägergrößen berechnet)"_cp : "";
        if (Num_Present_Nonzero(v[at]))
            OList_Printf(list, "%sN╬\\%s╬r = %.2lf kN%s\n"_cp, Rec_Line_Prefix, sub, v[at] * 0.001, mark);
        if (Num_Present_Nonzero(v[at + 1]))
            OList_Printf(list, "%sM╬\\%s╬r = %.2lf kNm%s\n"_cp, Rec_Line_Prefix, sub, v[at + 1] * 1e-6, mark);
        if (Num_Present_Nonzero(v[at + 2]))
            OList_Printf(list, "%sV╬\\%s╬r = %.2lf kN%s\n"_cp, Rec_Line_Prefix, sub, v[at + 2] * 0.001, mark);
    }
    void block(const char *heading, const double *v, bool computed_beam = false) const {
        OList_Printf(list, "%s%s\n", Rec_Line_Prefix, heading);
        const OList_Indent indent(list);
        for (int at : {B, B2, C, C2}) member(v, at, computed_beam && at == B);
    }
};

// Statics (positive N tension, positive M tension at the bottom) to EC3 and back: N and M of every
// member turn, and the shears of the other beam and of the column below.
void swap_convention(double *v) {
    for (int at : {B, B2, C, C2}) v[at] = -v[at], v[at + 1] = -v[at + 1];
    v[B2 + 2] = -v[B2 + 2];
    v[C + 2] = -v[C + 2];
}

// The left-only corner onto the right: the side becomes the right one, and in the statics
// convention the beam shears change sign.
void mirror_left(Anschluss_Record *w, const Report &rep) {
    Anschluss_Geometry &g = w->geometry;
    Anschluss_Copy_Side(&g.left, &g.right);
    g.sides = ANSCHLUSS_SIDES_RIGHT;
    Anschluss_Load_Set &L = w->loads;
    Anschluss_Load_Item *cases = active_cases(L);
    if (!cases) return;
    if (statics(L.kind))
        for (int i = 0; i < L.count; ++i) {
            cases[i].values[B + 2] = -cases[i].values[B + 2];
            cases[i].values[B2 + 2] = -cases[i].values[B2 + 2];
        }
    if (!rep.list) return;
    OList_Printf(rep.list, "%sTransformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n", Rec_Line_Prefix);
    for (int i = 0; i < L.count; ++i) {
        OList_Printf(rep.list, "%sLk %d\n", Rec_Line_Prefix, i + 1);
        const OList_Indent indent(rep.list);
        rep.member(cases[i].values, B);
        rep.member(cases[i].values, B2);
    }
}

// A corner with a splice becomes the splice in the plane of the joint: both inclinations of the
// right side become alpha_b + phi - 90 (phi the inclination of the joint plane), and the end plate
// or the intermediate plate moves along that plane by half its thickness. The member's web plates,
// transverse stiffeners and end-plate splice in the beam belong to the corner, not to the splice.
void splice_variant(Anschluss_Record *w) {
    Anschluss_Geometry &g = w->geometry;
    Anschluss_Side &s = g.right;
    g.kind = ANSCHLUSS_KIND_SPLICE;
    s.web_plate_count = 0;
    s.stiffeners = 0;
    s.beam_splice = 0;
    const double theta = s.beam_angle + s.end_plate_inclination - 90.0;
    s.beam_angle = s.haunch_angle = theta;
    const double t = std::tan((theta - 90.0) * kRadPerDeg);
    if (std::fabs(t) < 1e-12) return;
    if (s.connection_type == ANSCHLUSS_END_PLATE) {
        const double d = s.end_plate.t / t;
        s.end_plate_overhang_top += d;
        s.end_plate_overhang_bottom -= d;
    } else if (g.intermediate_plate.t > 0.1) {
        const double d = g.intermediate_plate.t / 2 / t;
        g.intermediate_overhang_top += d;
        g.intermediate_overhang_bottom -= d;
    }
}

// The turned model's geometry: the right beam becomes the column with its plates, the column
// becomes the connected beam at the right beam's inclination.
void turn_geometry(Anschluss_Geometry &g) {
    const Anschluss_Side old = g.right;
    const Profile_Record column = g.column.section;
    Anschluss_Column &c = g.column;
    Anschluss_Clear_Column(&c);
    c.section = old.beam;
    c.web_plate_count = old.web_plate_count;
    c.web_plate = old.web_plate;
    c.web_plate_weld = old.web_plate_weld;
    c.stiffeners = old.stiffeners;
    c.stiffener_plate = old.stiffener_plate;
    c.diagonal_plate = old.diagonal_plate;
    c.stiffener_recess = old.stiffener_recess;
    c.stiffener_weld_flange = old.stiffener_weld_flange;
    c.stiffener_weld_web = old.stiffener_weld_web;
    c.diagonal_weld_flange = old.diagonal_weld_flange;
    c.diagonal_weld_web = old.diagonal_weld_web;
    c.diagonal_type = old.diagonal_type;
    Anschluss_Clear_Side(&g.right);
    g.right.beam = column;
    g.right.beam_angle = g.right.haunch_angle = old.beam_angle;
}

// The lever arms of the two former beams about the new beam's face: t3 and t4 for their shears,
// t5 and t6 for their normal forces.
struct Levers {
    double t3, t4, t5, t6, sin_a, cos_a;
};

Levers levers(const Anschluss_Geometry &g) {
    const Profile_Record &col = g.column.section, &beam = g.right.beam;
    const double a = g.right.beam_angle * kRadPerDeg;
    Levers k;
    k.sin_a = std::sin(a);
    k.cos_a = std::cos(a);
    const double below = beam.h - beam.z_s;  // the former column's axis to its far face
    k.t3 = col.h - col.z_s - (col.t_u / 2 + k.sin_a * below);
    k.t4 = k.sin_a * below + col.z_s - col.t_o / 2;
    k.t5 = k.t3 * std::tan(a) + k.cos_a * below;
    k.t6 = k.cos_a * below - k.t4 * std::tan(a);
    return k;
}

// One load case of the turned model (values in EC3 signs). With forces normal to the connection
// planes or the column-equilibrium switch, the new beam takes the equilibrium of the two former
// beams (their forces at the faces referred to the system axes rotated by alpha first) and the
// former beams become the columns; node forces without the switch move member by member.
// Returns whether the beam's values were formed by equilibrium.
bool turn_case(double *v, int kind, bool equilibrium, const Levers &k) {
    if (kind == 1 && !equilibrium) {
        const double b[3] = {v[B], v[B + 1], v[B + 2]}, b2_v = v[B2 + 2];
        v[B] = v[C], v[B + 1] = v[C + 1], v[B + 2] = -v[C + 2];
        v[C] = b[0], v[C + 1] = b[1], v[C + 2] = -b[2];
        v[C2 + 2] = -b2_v;
        v[B2] = v[B2 + 1] = v[B2 + 2] = 0;
        return false;
    }
    double N1 = v[B], M1 = v[B + 1], V1 = v[B + 2], N2 = v[B2], M2 = v[B2 + 1], V2 = v[B2 + 2];
    if (kind == 0 || kind == 4) {
        const double n1 = k.cos_a * N1 - k.sin_a * V1, v1 = k.sin_a * N1 + k.cos_a * V1;
        const double n2 = k.cos_a * N2 + k.sin_a * V2, v2 = -k.sin_a * N2 + k.cos_a * V2;
        N1 = n1, V1 = v1, N2 = n2, V2 = v2;
    }
    for (int i = 0; i < 3; ++i) v[C + i] = v[B + i], v[C2 + i] = v[B2 + i];
    v[B] = V1 + V2;
    v[B + 2] = N1 - N2;
    v[B + 1] = M1 - M2 + k.t3 * V1 - k.t4 * V2 - k.t5 * N1 + k.t6 * N2;
    v[B2] = v[B2 + 1] = v[B2 + 2] = 0;
    return true;
}

void turned_model(const Anschluss_Record *caller, Anschluss_Record *w, const Report &rep) {
    turn_geometry(w->geometry);
    const Levers k = levers(w->geometry);
    Anschluss_Load_Set &L = w->loads;
    Anschluss_Load_Item *cases = active_cases(L);
    if (!cases) return;
    const bool equilibrium = L.kind == 2 || Nchw_Column_Equilibrium_Switch(caller) != 0;
    for (int i = 0; i < L.count; ++i) {
        double *v = cases[i].values;
        if (rep.on()) {
            OList_Printf(rep.list, "%s╬HTransformation der Schnittgrößen in das Berechnungsmodell für Lk %d\n"_cp,
                         Rec_Line_Prefix, i + 1);
            rep.block("Eingabewerte:", v);
        }
        if (statics(L.kind)) {
            swap_convention(v);
            if (rep.on()) rep.block("Transformation: Statik-KoS -> EC3-KoS", v);
        }
        const bool computed = turn_case(v, L.kind, equilibrium, k);
        if (rep.on()) rep.block("Transformation: Stütze -> Träger"_cp, v, computed);
        if (statics(L.kind)) {
            swap_convention(v);
            if (rep.on()) rep.block("Transformation: EC3-KoS -> Statik-KoS", v);
        }
    }
}

}  // namespace

int Nchw_Transform_Forces(const Anschluss_Record *caller, Anschluss_Record *w, FILE *list, int check_flag) {
    if (!caller || !w) return 0;
    const int kind = caller->geometry.kind, sub_kind = caller->geometry.sub_kind;
    const int level = caller->print.result_detail;
    const Report rep{list, level == 3 || level == 4 ? 1 : level == 5 ? 2 : w->print.result_detail, w->loads.kind};
    Anschluss_Geometry &g = w->geometry;
    if (kind == ANSCHLUSS_KIND_FRAME) {
        if (sub_kind < 1 || sub_kind > 3) return 0;
        if (g.sides == ANSCHLUSS_SIDES_LEFT && w->loads.count > 0) mirror_left(w, rep);
        if (sub_kind == 3) splice_variant(w);
        if (sub_kind == 2) {
            turned_model(caller, w, rep);
            g.sub_kind = 1;
        }
    } else if (kind == ANSCHLUSS_KIND_HEAD) {
        if (sub_kind < 1 || sub_kind > 2) return 0;
        if (sub_kind == 2) {
            turned_model(caller, w, rep);
            g.kind = ANSCHLUSS_KIND_BRACKET;
        }
    } else {
        return 0;
    }
    return Anschluss_Check_Data(&g, check_flag, list, rep.detail, 0);
}
