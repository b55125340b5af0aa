// Design forces at the connection faces: the distances between system axes and faces, and the
// chain mirror -> statics to EC3 -> node to face -> rotation into the face for one side and case,
// with the column forces of a frame corner from the equilibrium of the joint panel.
#include "nchw_face_forces.h"

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "last_set.h"
#include "num_present.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "num_constants.h"

#include <cmath>
#include <initializer_list>

namespace {

// Member groups of a load item: right beam, left beam, column below, column above.
struct Member {
    double n, m, v;
};

bool has_column(const Anschluss_Geometry *g) { return g->kind != ANSCHLUSS_KIND_SPLICE; }

int vertical_corner(const Anschluss_Geometry *g) {
    return (g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 2) ? 1 : 0;
}

bool separation_layer(const Anschluss_Side *s) {
    return s->connection_type == ANSCHLUSS_END_PLATE && s->layer_type != 0;
}

double axis_angle(const Anschluss_Side *s) { return s->mean_face_angle * kRadPerDeg; }

// Depth of the beam's system axis below its top edge at the face.
double axis_depth(const Anschluss_Geometry *g, const Anschluss_Side *s) {
    return ConnGeo_Axis_Depth_At_Face(s, vertical_corner(g));
}

// From the beam's system axis at the face down to the lower boundary of the joint panel.
double panel_depth(const Anschluss_Geometry *g, const Anschluss_Side *s, bool left) {
    double e3 = g->column.stiffener_distance + g->column.stiffener_distance_top - axis_depth(g, s);
    if (left) e3 -= g->top_edge_offset;
    if (s->connection_type == ANSCHLUSS_END_PLATE) e3 -= std::tan(axis_angle(s)) * s->end_plate.t;
    return e3;
}

// Splice: from the beam's system axis to the centre of its lower flange at the face.
double splice_depth(const Anschluss_Side *s) {
    const double ab = s->inclined ? s->beam_angle : 0.0;
    const double av = s->haunched ? s->haunch_angle : ab;
    const double h_v = s->haunched ? ConnGeo_Haunch_Height(s->haunch_length, ab, av, nullptr) : 0.0;
    const double flange = s->haunched ? s->haunch_flange_thickness / (2 * std::cos(av * kRadPerDeg))
                                      : s->beam.t_u / (2 * std::cos(ab * kRadPerDeg));
    double e3 = ConnGeo_Inclined_Profile_Depth(s) + h_v - ConnGeo_Axis_Depth_At_Face(s, 0) - flange;
    if (s->connection_type == ANSCHLUSS_END_PLATE) e3 -= std::tan(axis_angle(s)) * s->end_plate.t;
    return e3;
}

// Half the gap a splice side leaves at the face: separation layer or intermediate plate.
double splice_face_gap(const Anschluss_Geometry *g, const Anschluss_Side *s) {
    if (separation_layer(s)) return s->layer_plate.t / 2;
    if (s->connection_type == ANSCHLUSS_WELDED && g->intermediate_plate.t > 0.1)
        return g->intermediate_plate.t / 2;
    return 0;
}

}  // namespace

Nchw_Distances Nchw_Face_Distances(const Anschluss_Geometry *g) {
    Nchw_Distances d{};
    const bool right = Anschluss_Side_In_Use(g, 0), left = Anschluss_Side_In_Use(g, 1);
    if (!has_column(g)) {
        if (right) {
            d.e1 = splice_face_gap(g, &g->right);
            d.e3 = splice_depth(&g->right);
        }
        if (left) d.e5 = splice_face_gap(g, &g->left);
        return d;
    }
    const double h_c = g->column.section.h, z_c = g->column.section.z_s;
    d.e1 = h_c - z_c;
    d.e5 = z_c;
    d.e6 = g->column.stiffener_distance;
    if (left && separation_layer(&g->left)) d.e5 = g->left.layer_plate.t / 2;
    if (right) {
        const double a = axis_angle(&g->right);
        d.e3 = panel_depth(g, &g->right, false);
        d.e2 = d.e3 - (h_c - z_c) * std::tan(a);
        if (separation_layer(&g->right)) d.e1 = g->right.layer_plate.t / 2;
        if (left) {
            d.e2_b2 = d.e2 - ConnGeo_System_Line_Offset(g);
            d.e7 = d.e2_b2 + z_c * std::tan(axis_angle(&g->left));
        }
    } else if (left) {
        d.e7 = panel_depth(g, &g->left, false);
        d.e2_b2 = d.e7 - z_c * std::tan(axis_angle(&g->left));
    }
    return d;
}

Nchw_Distances Nchw_Side_Distances(const Anschluss_Geometry *g, int side) {
    const bool both = g->sides == ANSCHLUSS_SIDES_BOTH;
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    const Anschluss_Side *o = Anschluss_Geometry_Side(g, 1 - side);
    Nchw_Distances d{};
    if (!has_column(g)) {
        d = Nchw_Face_Distances(g);
        d.e1 = splice_face_gap(g, s);
        d.e5 = both ? splice_face_gap(g, o) : 0.0;
        d.e3 = splice_depth(s);
        return d;
    }
    // The side's face lies h_c - z_c from the column axis, the opposite face z_c. The left side runs
    // on the mirrored model: the calculation hands it the column with its flanges exchanged, so that
    // the same distances reach the left face.
    const double h_c = g->column.section.h, z_c = g->column.section.z_s;
    const double face = h_c - z_c, opposite = z_c;
    const double a = axis_angle(s), a2 = both ? axis_angle(o) : -a;
    d.e1 = face;
    d.e5 = opposite;
    d.e6 = g->column.stiffener_distance;
    d.e3 = panel_depth(g, s, side == 1);
    d.e2 = d.e3 - face * std::tan(a);
    const double offset = ConnGeo_System_Line_Offset(g);
    d.e2_b2 = side == 0 ? d.e2 - offset : d.e2 + offset;
    d.e7 = d.e2_b2 + opposite * std::tan(a2);
    if (separation_layer(s)) d.e1 = s->layer_plate.t / 2;
    return d;
}

int Nchw_Haunch_Axis_Switch(const Anschluss_Record *r) { return Anschluss_Haunch_Axis_Switch(r); }
int Nchw_Haunch_End_Switch(const Anschluss_Record *r) { return r->switch_k; }
int Nchw_Column_Equilibrium_Switch(const Anschluss_Record *r) { return r->switch_q; }

namespace {

constexpr double kPresent = 0.001;

// The writer of the transformation text; every call does nothing without a list.
struct Face_Text {
    FILE *list = nullptr;
    int detail = 0;
    int distances = 0;
    int steps = 0;

    bool chain() const { return list && detail > 1 && steps; }

    // One member's N, M, V on the current line, the values of magnitude 0.001 or less left out.
    bool values(const Member &m, const char *sub, bool &first) const {
        bool any = false;
        const double v[3] = {m.n, m.m, m.v};
        for (int i = 0; i < 3; ++i) {
            if (!Num_Present_Nonzero(v[i])) continue;
            const char *sep = first ? "" : ",  ";
            if (i == 0) OList_Printf(list, "%sN\xCE\\%s\xCEr = %.2lf kN", sep, sub, v[i] * 0.001);
            if (i == 1) OList_Printf(list, "%sM\xCE\\%s\xCEr = %.2lf kNm", sep, sub, v[i] * 1e-6);
            if (i == 2) OList_Printf(list, "%sV\xCE\\%s\xCEr = %.2lf kN", sep, sub, v[i] * 0.001);
            first = false;
            any = true;
        }
        return any;
    }
    // One member on a line of its own; nothing when all its values are below the threshold.
    bool line(const Member &m, const char *sub, const char *tail = "\n") const {
        if (!Num_Present_Nonzero(m.n) && !Num_Present_Nonzero(m.m) && !Num_Present_Nonzero(m.v)) return false;
        bool first = true;
        OList_Printf(list, "%s", Rec_Line_Prefix);
        values(m, sub, first);
        OList_Printf(list, "%s", tail);
        return true;
    }
    // A block of the chain: the heading, then the four members, each group on its own line.
    void block(const char *heading, const Member (&m)[4], const char *const (&subs)[4]) const {
        if (!chain()) return;
        OList_Printf(list, "%s%s\n", Rec_Line_Prefix, heading);
        const OList_Indent in(list);
        for (int i = 0; i < 4; ++i) line(m[i], subs[i]);
    }
};

const char *const kGiven[4] = {"j,b,Ed", "j,b2,Ed", "j,c,Ed", "j,c2,Ed"};
const char *const kFace[4] = {"b,Ed", "b2,Ed", "c,Ed", "c2,Ed"};
const char *const kDesign[4] = {"d", "d2", "c", "c2"};

double deg(double rad) { return rad * kDegPerRad; }

// The angle line of this side: alpha_b, alpha_v and the system-axis angle alpha (radians).
void angle_line(const Face_Text &t, double ab, double av, double a) {
    const char *pre = Rec_Line_Prefix;
    if (Num_Present_Nonzero(a) || Num_Present_Nonzero(ab)) {
        if (std::fabs(av - ab) <= kPresent)
            OList_Printf(t.list, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°"_cp, pre, deg(a));
        else
            OList_Printf(t.list, "%sNeigungswinkel:  ╬t║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = (║╬\\b╬r+║╬\\v╬r)/2 = %.2lf°"_cp,
                         pre, deg(ab), deg(av), deg(a));
    } else {
        OList_Printf(t.list, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║ = "_cp, pre);
        if (std::fabs(av) < kPresent) OList_Printf(t.list, "%s", "║╬\\v╬r = 0°"_cp);
        else OList_Printf(t.list, "0°,  ║╬\\v╬r = %.2lf°"_cp, deg(av));
    }
    OList_Printf(t.list, "\n");
}

// The angle line of the other side of a two-sided connection.
void other_angle_line(const Face_Text &t, double ab2, double av2, double a2) {
    const char *pre = Rec_Line_Prefix;
    if (Num_Present_Nonzero(a2)) {
        if (std::fabs(av2 - ab2) <= kPresent)
            OList_Printf(t.list, "%s  ╬t║╬\\b2╬r = ║╬\\v2╬r = ║╬\\2╬r = %.2lf°\n"_cp, pre, deg(a2));
        else
            OList_Printf(t.list, "%s  ╬t║╬\\b2╬r = %.2lf°,  ║╬\\v2╬r = %.2lf°  ê  ║╬\\2╬r = (║╬\\b2╬r+║╬\\v2╬r)/2 = %.2lf°\n"_cp,
                         pre, deg(ab2), deg(av2), deg(a2));
    } else if (t.detail > 1) {
        OList_Printf(t.list, "%sNeigungswinkel:  ╬t║╬\\b2╬r = ║╬\\2╬r = "_cp, pre);
        if (std::fabs(av2) < kPresent) OList_Printf(t.list, "%s", "║╬\\v2╬r = 0°\n"_cp);
        else OList_Printf(t.list, "0°,  ║╬\\v2╬r = %.2lf°\n"_cp, deg(av2));
    }
}

struct Side_Angles {
    double ab, av;  // beam and haunch-flange inclination as given (radians)
};

Side_Angles side_angles(const Anschluss_Side *s) {
    Side_Angles r;
    r.ab = s->inclined ? s->beam_angle * kRadPerDeg : 0.0;
    r.av = s->haunched ? s->haunch_angle * kRadPerDeg : r.ab;
    return r;
}

void heading_lines(const Face_Text &t, int kind, bool both, bool splice, bool eval_haunch, const Side_Angles &own,
                   double a, const Side_Angles &other, double a2, const Nchw_Distances &d, double e4) {
    const char *pre = Rec_Line_Prefix;
    FILE *list = t.list;
    if (t.detail >= 2) {
        OList_Set_Single_Tab(2, 23);
        OList_Set_Paragraph_Style(3);
        const char *ec3 = "eine positive Normalkraft bedeutet ╬_Druck╬r, ein positives Moment erzeugt ╬_oben╬r Zug\n"_cp;
        if (kind == 1) {
            OList_Printf(list, "%sVorzeichendefinition der Statik: ╬teine positive Normalkraft bedeutet ╬_Zug╬r, ein positives Moment erzeugt ╬_unten╬r Zug\n"_cp, pre);
            OList_Printf(list, "%s ê Transformation nach EC3: ╬t"_cp, pre);
        } else {
            OList_Printf(list, "%sVorzeichendefinition des EC3: ╬t"_cp, pre);
        }
        OList_Printf(list, "%s", ec3);
        OList_Set_Paragraph_Style(4);
        OList_Add_Space_Before(0.3);
    }
    OList_Set_Single_Tab(2, 13);
    angle_line(t, own.ab, own.av, a);
    if (both) other_angle_line(t, other.ab, other.av, a2);
    if (t.distances && (!splice || eval_haunch)) {
        OList_Printf(list, "%sAbstände:  ╬t"_cp, pre);
        if (splice) {
            OList_Printf(list, "e╬\\3╬r = %.1lf mm"_cp, d.e3);
        } else {
            OList_Printf(list, "e╬\\1╬r = %.1lf mm"_cp, d.e1);
            OList_Printf(list, ",  e╬\\3╬r = %.1lf mm"_cp, d.e3);
            OList_Printf(list, ",  e╬\\2╬r = %.1lf mm"_cp, d.e2);
            if (both) {
                OList_Printf(list, ",  e╬\\5╬r = %.1lf mm"_cp, d.e5);
                OList_Printf(list, ",  e╬\\7╬r = %.1lf mm"_cp, d.e7);
            }
            OList_Printf(list, ",  e╬\\6╬r = %.1lf mm"_cp, d.e6);
        }
        if (eval_haunch) {
            OList_Printf(list, ",  ");
            if (both) OList_Printf(list, "\n%s  ╬t"_cp, pre);
            OList_Printf(list, "e╬\\4╬r = %.1lf mm"_cp, e4);
        }
        OList_Printf(list, "\n");
    }
    if (!(splice && !eval_haunch && std::fabs(a) <= kPresent && t.detail == 1)) OList_Add_Space_Before(0.3);
    OList_Clear_Tabs();
}

}  // namespace

int Nchw_Face_Internal_Forces(const Anschluss_Record *record, int load_case, int side, int variant,
                              Nchw_Face_Forces *out, const Nchw_Face_Print *print) {
    const Anschluss_Geometry *g = &record->geometry;
    const Anschluss_Load_Set *set = &record->loads;
    const int kind = set->kind;
    const Anschluss_Load_Item *items = nullptr;
    if (kind == 0 || kind == 4) items = set->cases_face;
    else if (kind == 1) items = set->cases_axes;
    else if (kind == 2) items = set->cases_normal;
    // A kind that selects no array has no forces: refuse it rather than pass every check with 0.
    if (!items || load_case < 0 || load_case >= set->count) return 1;

    Face_Text t;
    if (print && print->list) {
        t.list = print->list;
        t.detail = print->detail;
        t.distances = print->distances;
        t.steps = print->steps;
    }

    const bool both = g->sides == ANSCHLUSS_SIDES_BOTH;
    const bool splice = !has_column(g);
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    const Anschluss_Side *o = Anschluss_Geometry_Side(g, 1 - side);

    // 1. Angles and switches of this side.
    const Side_Angles own = side_angles(s);
    double ab = own.ab;
    const double av = own.av;
    const double a = axis_angle(s);
    const bool haunch_axis = s->haunched && Nchw_Haunch_Axis_Switch(record);
    // The haunch-end flags of a side are not kept apart in the record: a haunched side with the
    // record's haunch-end switch set is evaluated at the end of its haunch.
    const bool H = Nchw_Haunch_End_Switch(record) && s->haunched;
    const bool P = g->kind == ANSCHLUSS_KIND_FRAME && variant == 1 && s->connection_type == ANSCHLUSS_WELDED &&
                   s->beam_splice;
    const bool E = haunch_axis || H || P;
    if (s->haunched && s->haunch_both_flanges) ab = -av;
    const double sin_d = std::sin(a - ab);

    // 2. Angles of the other side.
    const Side_Angles other = both ? side_angles(o) : Side_Angles{0.0, 0.0};
    const double a2 = both ? axis_angle(o) : -a;
    const double ab2 = both ? other.ab : 0.0;
    const double delta2 = a2 - ab2;
    out->alpha_2 = a2;

    // 3. Distances, and e4 from the face to the evaluated section.
    const Nchw_Distances d = Nchw_Side_Distances(g, side);
    double e4 = 0;
    if (E) {
        double x = 0;
        if (haunch_axis && sin_d != 0.0)
            x = (std::cos(ab) * s->haunch_flange_thickness - std::cos(av) * s->beam.t_u) / (2 * sin_d);
        e4 = s->haunch_length - x;
        if (s->connection_type == ANSCHLUSS_END_PLATE) e4 += s->end_plate.t;
    }

    // 4. Heading lines.
    if (t.list && t.detail >= 1) heading_lines(t, kind, both, splice, E, own, a, other, a2, d, e4);

    // 5. The forces of the load case, this beam first.
    const double *v = items[load_case].values;
    Member m[4] = {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}, {v[9], v[10], v[11]}};
    Member &b = m[0], &b2 = m[1], &c = m[2], &c2 = m[3];
    const bool statics = kind == 1 || kind == 4;
    if (kind == 1) t.block("Schnittgrößen im Schnittpunkt der Systemachsen (Eingabe Träger)"_cp, m, kGiven);

    // a. Mirror: the left beam becomes this beam; column moments and shears turn round, and with
    // the statics convention the beam shears too.
    if (side == 1) {
        const Member tmp = b;
        b = b2;
        b2 = tmp;
        for (Member *k : {&c, &c2}) {
            k->m = -k->m;
            k->v = -k->v;
        }
        if (statics) {
            b.v = -b.v;
            b2.v = -b2.v;
        }
        t.block("Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)",
                m, kind == 1 ? kGiven : kind == 2 ? kDesign : kFace);
    }

    if (kind == 2) {
        out->n_d = b.n;
        out->m_d = b.m;
        out->v_d = b.v;
        out->n_d2 = b2.n;
        out->m_d2 = b2.m;
        out->v_d2 = b2.v;
        out->m_j_b1 = b.m;
        out->m_j_b2 = b2.m;
    } else {
        // b. Node forces referred to the unhaunched beam axis: onto the inclined system axis.
        if (kind == 1 && set->unhaunched_axis && haunch_axis) {
            const double dl = a - ab;
            const double zf = ConnGeo_Axis_Depth_At_Face(s, vertical_corner(g));
            const double term = zf - s->beam.z_s / std::cos(ab);
            const double dz = d.e1 * std::tan(a) + term;
            const Member n{b.n * std::cos(dl) - b.v * std::sin(dl), b.m - b.n * dz, b.n * std::sin(dl) + b.v * std::cos(dl)};
            double dz2 = 0, term2 = 0;
            if (both) {
                const double zf2 = ConnGeo_Axis_Depth_At_Face(o, vertical_corner(g));
                term2 = zf2 - o->beam.z_s / std::cos(ab2);
                dz2 = d.e5 * std::tan(a2) + term2;
                const Member n2{b2.n * std::cos(delta2) + b2.v * std::sin(delta2), b2.m + b2.n * dz2,
                                b2.v * std::cos(delta2) - b2.n * std::sin(delta2)};
                b2 = n2;
            }
            b = n;
            if (t.chain()) {
                OList_Printf(t.list, "%sTrägerschnittgrößen bezogen auf die geneigte Systemachse\n"_cp, Rec_Line_Prefix);
                const OList_Indent in(t.list);
                char tail[96];
                std::snprintf(tail, sizeof tail, "  (úz = %.1lf mm mit z╬\\s╬r = %.1lf mm)\n"_cp, dz, term);
                if (!t.line(b, kGiven[0], tail)) OList_Printf(t.list, "%s%s", Rec_Line_Prefix, tail + 2);
                if (both) {
                    std::snprintf(tail, sizeof tail, "  (úz = %.1lf mm mit z╬\\s╬r = %.1lf mm)\n"_cp, dz2, term2);
                    t.line(b2, kGiven[1], tail);
                }
            }
        }
        // c. Statics to EC3: N and M turn, V of the other beam and the column below.
        if (statics) {
            for (Member *k : {&b, &b2, &c, &c2}) {
                k->n = -k->n;
                k->m = -k->m;
            }
            b2.v = -b2.v;
            c.v = -c.v;
            t.block("Transformation Statik-KoS -> EC3-KoS", m, kind == 1 ? kGiven : kFace);
        }
        out->m_j_b1 = b.m;
        out->m_j_b2 = b2.m;
        // d. Node to face.
        if (kind == 1) {
            b.m -= d.e1 * b.v / std::cos(a);
            b2.m -= d.e5 * b2.v / std::cos(a);
            c.m -= c.v * d.e2;
            c2.m -= c2.v * (d.e6 - d.e2_b2);
            t.block("Transformation Knotengrößen -> Anschlussgrößen"_cp, m, kFace);
        }
        // e. Rotation into the face; the columns stay as they are.
        out->n_d = b.n * std::cos(a) - b.v * std::sin(a);
        out->v_d = b.n * std::sin(a) + b.v * std::cos(a);
        out->m_d = b.m;
        out->n_d2 = b2.n * std::cos(a2) - b2.v * std::sin(a2);
        out->v_d2 = b2.n * std::sin(a2) + b2.v * std::cos(a2);
        out->m_d2 = b2.m;
        const Member r[4] = {{out->n_d, out->m_d, out->v_d}, {out->n_d2, out->m_d2, out->v_d2}, c, c2};
        t.block("Transformation Anschlussgrößen -> Bemessungsgrößen"_cp, r, kDesign);
    }
    out->n_c = c.n;
    out->m_c = c.m;
    out->v_c = c.v;
    out->n_c2 = c2.n;
    out->m_c2 = c2.m;
    out->v_c2 = c2.v;

    // 6. The section at the end of the haunch or at the end-plate splice in the beam.
    if (E) {
        out->n_v_d = out->n_d * std::cos(ab) + out->v_d * std::sin(ab);
        out->v_v_d = out->v_d * std::cos(ab) - out->n_d * std::sin(ab);
        out->m_v_d = out->m_d + (out->n_d * std::tan(a) - out->v_d) * e4;
        if (t.chain()) {
            OList_Printf(t.list, "%s%s\n", Rec_Line_Prefix,
                         P ? "Schnittgrößen am Stirnblechstoß (Träger)"_cp : "Schnittgrößen am Anschnitt Voute-Träger"_cp);
            const OList_Indent in(t.list);
            t.line({out->n_v_d, out->m_v_d, out->v_v_d}, "v,d");
        }
    }

    // 7. Column forces from the equilibrium of the joint panel.
    const bool corner = g->kind == ANSCHLUSS_KIND_FRAME;
    const bool equilibrium = Nchw_Column_Equilibrium_Switch(record) != 0;
    if (corner || (g->kind == ANSCHLUSS_KIND_HEAD && variant == 1 && equilibrium)) {
        out->n_c = out->v_d;
        out->v_c = out->n_d;
        out->m_c = out->m_d + d.e1 * out->v_d - d.e3 * out->n_d;
        if (variant == 1) {
            out->n_c += out->v_d2;
            out->v_c -= out->n_d2;
            out->m_c += d.e7 * out->n_d2 - d.e5 * out->v_d2 - out->m_d2;
        } else if (variant == 2 && corner) {
            out->n_c += out->n_c2;
            out->v_c -= out->v_c2;
            out->m_c += d.e6 * out->v_c2 + out->m_c2;
        }
    }
    const bool column_above = g->kind == ANSCHLUSS_KIND_BRACKET && !both && equilibrium;
    if (column_above) {
        const Nchw_Face_Forces &f = *out;
        const double n_c2 = f.n_c - f.v_d - f.v_d2;
        const double v_c2 = f.n_d - f.v_c - f.n_d2;
        const double m_c2 = f.m_c + f.v_c * d.e6 - f.m_d - f.v_d * d.e1 - f.n_d * (d.e6 - d.e3) + f.m_d2 +
                            f.v_d2 * d.e5 + f.n_d2 * (d.e6 - d.e7);
        out->n_c2 = n_c2;
        out->v_c2 = v_c2;
        out->m_c2 = m_c2;
    }

    // Result text.
    if (t.list && s->connection_type != ANSCHLUSS_COVER_PLATES) {
        const Nchw_Face_Forces &f = *out;
        const Member here{f.n_d, f.m_d, f.v_d}, haunch{f.n_v_d, f.m_v_d, f.v_v_d}, there{f.n_d2, f.m_d2, f.v_d2},
            below{f.n_c, f.m_c, f.v_c}, above{f.n_c2, f.m_c2, f.v_c2};
        const Member all[5] = {here, haunch, there, below, above};
        bool any = false;
        for (const Member &k : all)
            any = any || Num_Present_Nonzero(k.n) || Num_Present_Nonzero(k.m) || Num_Present_Nonzero(k.v);
        if (any) {
            const bool heads = t.detail >= 1;
            // The values keep the signs of EC 3 (the section check turns them into those of the
            // structural analysis): the heading names them.
            if (heads)
                OList_Printf(t.list, "%s╬HSchnittgrößen senkrecht zu den Anschlussebenen╬r (EC3-Vorzeichen: N > 0 Druck, M > 0 oben Zug)\n"_cp,
                             Rec_Line_Prefix);
            const OList_Indent in(t.list, t.detail >= 2);
            // The beams are named by their sides whenever the other beam's forces are listed: a bracket
            // side is computed on a one-sided model whose load case still carries the other bracket.
            const bool named =
                both || Num_Present_Nonzero(there.n) || Num_Present_Nonzero(there.m) || Num_Present_Nonzero(there.v);
            const char *own_side = side == 0 ? " (rechts)" : " (links)";
            const char *other_side = side == 0 ? " (links)" : " (rechts)";
            auto member = [&](const Member &k, const char *title, const char *extra, const char *sub) {
                if (!Num_Present_Nonzero(k.n) && !Num_Present_Nonzero(k.m) && !Num_Present_Nonzero(k.v)) return;
                if (heads) OList_Printf(t.list, "%s%s%s\n", Rec_Line_Prefix, title, extra);
                t.line(k, sub);
            };
            member(here, "Anschnitt Träger"_cp, named ? own_side : "", "d");
            member(haunch, P ? "Stirnblechstoß (Träger)"_cp : "Anschnitt Voute-Träger"_cp, "", "v,d");
            member(there, "Anschnitt Träger"_cp, named ? other_side : "", "d2");
            if (!corner) member(below, "Anschnitt Stütze (unten)"_cp, "", "c");
            if (!column_above) member(above, "Anschnitt Stütze (oben)"_cp, "", "c2");
        }
        // The frame corner's column below, computed from the panel.
        if (corner && (Num_Present_Nonzero(f.n_c) || Num_Present_Nonzero(f.m_c) || Num_Present_Nonzero(f.v_c))) {
            OList_Printf(t.list, "%sAnschnitt Stütze (unten, berechnet)\n"_cp, Rec_Line_Prefix);
            const OList_Indent in(t.list, t.detail >= 2);
            t.line(below, "c");
        }
        // The column above of a one-sided joint, from the panel equilibrium.
        if (column_above && t.detail >= 1 &&
            (Num_Present_Nonzero(f.n_c2) || Num_Present_Nonzero(f.m_c2) || Num_Present_Nonzero(f.v_c2))) {
            const char *pre = Rec_Line_Prefix;
            OList_Printf(t.list, "%sBerechnung der Schnittgrößen am Anschnitt Stütze (oben)\n"_cp, pre);
            const OList_Indent in(t.list, t.detail >= 2);
            OList_Printf(t.list, "%sN╬\\c2╬r ╬t= N╬\\c╬r - V╬\\d╬r"_cp, pre);
            if (std::fabs(f.v_d2) > 0.1) OList_Printf(t.list, "%s", " - V╬\\d2╬r"_cp);
            OList_Printf(t.list, " = %.2lf kN\n", f.n_c2 * 0.001);
            OList_Printf(t.list, "%sV╬\\c2╬r ╬t= N╬\\d╬r - V╬\\c╬r"_cp, pre);
            if (std::fabs(f.n_d2) > 0.1) OList_Printf(t.list, "%s", " - N╬\\d2╬r"_cp);
            OList_Printf(t.list, " = %.2lf kN\n", f.v_c2 * 0.001);
            OList_Printf(
                t.list,
                "%sM╬\\c2╬r ╬t= M╬\\c╬r + V╬\\c╬r%se╬\\6╬r - M╬\\d╬r - V╬\\d╬r%se╬\\1╬r - N╬\\d╬r%s(e╬\\6╬r-e╬\\3╬r)"_cp,
                pre, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign);
            if (std::fabs(f.m_d2) > 0.1 || std::fabs(f.v_d2) > 0.1 || std::fabs(f.n_d2) > 0.1)
                OList_Printf(t.list, " + M╬\\d2╬r + V╬\\d2╬r%se╬\\5╬r + N╬\\d2╬r%s(e╬\\6╬r-e╬\\7╬r)"_cp, Rec_Times_Sign,
                             Rec_Times_Sign);
            OList_Printf(t.list, " = %.2lf kNm\n", f.m_c2 * 1e-6);
        }
    }
    return 0;
}
