// The stresses at the section points of a beam splice: the beam's net section with the bolt holes
// of the tension flanges and the web, or one web plate with its holes, for N at the gross centroid
// and M; the web, top-flange and bottom-flange values of larger magnitude.
#include "lasche_verify.h"

#include "anschluss_record.h"
#include "dwqb.h"
#include "lasche_set.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "qclass.h"
#include "rec_version.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

bool i_type(int type) {
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

const Lasche_Bolt_Group &group_of(const Lasche_Set &s, int side) { return side == 0 ? s.right : s.left; }

// One row of holes: n holes of diameter d0 at offset + e_2 + i p_2 from the part's start, and the
// splits between them measured from the part's reference ref. n 0: no holes.
struct Hole_Row_Key {
    int32_t n, unused;
    double d0, e_2, p_2, offset, ref;
};

Hole_Row_Key holes_of(const Lasche_Bolt_Group &g, double offset, double ref) {
    Hole_Row_Key k;
    std::memset(&k, 0, sizeof k);
    const int n = g.n_2 < QCLASS_MAX_STIFFENERS ? g.n_2 : QCLASS_MAX_STIFFENERS;
    if (n < 1) return k;
    k.n = n;
    k.d0 = g.fastener.d + g.fastener.dd;
    k.e_2 = g.e_2;
    k.p_2 = g.p_2;
    k.offset = offset;
    k.ref = ref;
    return k;
}

// The section engine builds one hole in each segment of a part, so the row comes with n - 1 splits
// (stiffeners without lines) halfway between the holes.
void add_holes(QClass_Section_Set &set, int part, const Hole_Row_Key &k) {
    if (k.n < 1) return;
    QClass_Hole_Row &row = set.holes[part];
    QClass_Stiffener_Set &splits = set.stiffeners[part];
    for (int i = 0; i < k.n; ++i) {
        row.diameter[i] = k.d0;
        row.position[i] = k.offset + k.e_2 + i * k.p_2;
    }
    splits.count = k.n - 1;
    splits.side = -1;
    for (int i = 0; i + 1 < k.n; ++i) splits.position[i] = i == 0 ? k.offset + k.e_2 + k.p_2 / 2 - k.ref : k.p_2;
}

// The value of larger magnitude; the first on a tie.
double larger(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// Everything the net section's preparation depends on: the variant, the hole rows (0 web, 1 top
// flange, 2 bottom flange) and the section's source, the side's beam or the web plate, byte for
// byte. The stress points follow from the section.
struct Prep_Key {
    int32_t variant, unused;
    Hole_Row_Key holes[3];
    Profile_Record beam;
    Plate_Record plate;
};

enum { POINTS = 6 };

// A prepared net section: the centroid depths of the gross and the net section, and the stress
// points with the engine's coefficients, from which the stresses of any N and M follow.
struct Prepared {
    int failed;
    double z_s_gross, z_s_net;
    int n;
    QClass_Stress_Point points[POINTS];
    DWQB_Stress_Point coefficients[POINTS];
};

// The net sections prepared last. The load cases of a splice differ only in which flanges are in
// tension, so a few sections serve every case; an entry is used only for the same inputs, and a
// change of any input is a new entry. The section engine is one global state, so this is too.
struct Cache_Entry {
    bool used;
    Prep_Key key;
    Prepared prepared;
};
enum { CACHE_SLOTS = 16 };
Cache_Entry g_cache[CACHE_SLOTS];
int g_cache_next = 0;

const Prepared *cached(const Prep_Key &key) {
    for (const Cache_Entry &e : g_cache)
        if (e.used && std::memcmp(&e.key, &key, sizeof key) == 0) return &e.prepared;
    return nullptr;
}

void keep(const Prep_Key &key, const Prepared &prepared) {
    Cache_Entry &e = g_cache[g_cache_next];
    g_cache_next = (g_cache_next + 1) % CACHE_SLOTS;
    e.used = true;
    std::memcpy(&e.key, &key, sizeof key);
    e.prepared = prepared;
}

// Builds the section set of the key (the web plate as a flat bar, or the side's beam, with the
// key's holes and the stress points) and prepares the net section; the list gets the section's
// values at level 2 and more, and the preparation's messages.
void prepare(const Anschluss_Geometry *g, int side, const Prep_Key &key, FILE *list, int level, Prepared &out) {
    auto set = std::make_unique<QClass_Section_Set>();
    QClass_Clear_Section_Set(set.get());
    Profile_Record &p = set->section;
    if (key.variant == LASCHE_WEB_PLATE) Profile_From_Plate(&g->plates_web.outer, &p);
    else Profile_Copy(&Anschluss_Geometry_Side(g, side)->beam, &p);
    out.z_s_gross = p.z_s;

    // The stress points.
    const bool flat = p.type == PROFILE_FLAT;
    double r_o = 0, r_u = 0;
    Profile_Root_Sizes(&p, &r_o, &r_u, nullptr, nullptr);
    const double h = p.h, t_fo = flat ? 0.0 : p.t_o, t_fu = flat ? 0.0 : p.t_u;
    struct Point {
        int flags;
        double y, z;
    };
    Point pts[POINTS];
    int n = 0;
    if (flat) {
        pts[n++] = {QCLASS_PART_WEB, 0.0, 0.0};
        pts[n++] = {QCLASS_PART_WEB, 0.0, h};
    } else {
        pts[n++] = {QCLASS_PART_WEB, 0.0, t_fo + r_o};
        pts[n++] = {QCLASS_PART_WEB, 0.0, h - r_u - t_fu};
        pts[n++] = {QCLASS_PART_TOP_FLANGE, p.b_o / 2, t_fo / 2};
        pts[n++] = {QCLASS_PART_TOP_FLANGE, -p.b_o / 2, t_fo / 2};
        pts[n++] = {QCLASS_PART_BOTTOM_FLANGE, p.b_u / 2, h - t_fu / 2};
        pts[n++] = {QCLASS_PART_BOTTOM_FLANGE, -p.b_u / 2, h - t_fu / 2};
    }
    for (int part = 0; part < 3; ++part) add_holes(*set, part, key.holes[part]);
    set->point_count = n;
    for (int i = 0; i < n; ++i) {
        QClass_Stress_Point &q = set->points[i];
        q.number = i + 1;
        q.part_flags = pts[i].flags;
        q.y = pts[i].y;
        q.z = pts[i].z;
    }

    // The net section's values and the engine's coefficients of the points.
    if (list && level > 1) {
        QClass_Print_Section_Values(set.get(), &set->section, list, 1, 0);
        OList_Add_Space_Before(0.3);
    }
    out.failed = QClass_Stress_Points(set.get(), nullptr, list) != 0;
    out.z_s_net = set->section.z_s;
    out.n = n;
    std::memcpy(out.points, set->points, n * sizeof set->points[0]);
    std::memcpy(static_cast<void *>(out.coefficients), QClass_Prepared_Coefficients(),
                n * sizeof out.coefficients[0]);
}

}  // namespace

double Lasche_Web_Plate_Top(const Anschluss_Geometry *g) {
    if (!g) return 0.0;
    return g->left.beam.z_s + g->web_plates_offset - g->plates_web.outer.b / 2;
}

int Lasche_Section_Point_Stresses(const Anschluss_Geometry *g, int side, double *out, double N, double M, int variant,
                                  FILE *list, int level, int intermediate) {
    if (out) out[0] = out[1] = out[2] = 0.0;
    if (!g || !out || side < 0 || side > 1) return 1;
    if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) return 0;

    // The section: one web plate as a flat bar, or the side's beam.
    const bool plate = variant == LASCHE_WEB_PLATE;
    const Profile_Record &beam = Anschluss_Geometry_Side(g, side)->beam;
    const bool flat = plate || beam.type == PROFILE_FLAT;
    if (!flat && !i_type(beam.type)) return 1;
    Prep_Key key;
    std::memset(static_cast<void *>(&key), 0, sizeof key);
    key.variant = plate ? LASCHE_WEB_PLATE : LASCHE_BEAM_SECTION;
    if (plate) std::memcpy(static_cast<void *>(&key.plate), &g->plates_web.outer, sizeof key.plate);
    else std::memcpy(static_cast<void *>(&key.beam), &beam, sizeof key.beam);

    // Hole rows: index 0 web, 1 top flange, 2 bottom flange.
    const bool detail = list && level > 1 && intermediate;
    if (plate) {
        if (g->plates_web.kind) key.holes[0] = holes_of(group_of(g->plates_web, side), 0.0, 0.0);
    } else if (!flat || g->plates_web.kind) {
        const Profile_Record &p = beam;
        const double h = p.h, t_fo = flat ? 0.0 : p.t_o, t_fu = flat ? 0.0 : p.t_u;
        const double sigma_top = N / p.A + M / p.I_y * (t_fo / 2 - p.z_s);
        const double sigma_bot = N / p.A + M / p.I_y * (h - p.z_s - t_fu / 2);
        if (!flat && g->plates_top.kind) {
            if (sigma_top < -0.001) {
                if (detail)
                    OList_Printf(list, "%sIm Druckflansch oben brauchen Schraubenlöcher nicht berücksichtigt zu werden %s\n"_cp,
                                 Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
            } else {
                key.holes[1] = holes_of(group_of(g->plates_top, side), 0.0, 0.0);
            }
        }
        if (!flat && g->plates_bottom.kind) {
            if (sigma_bot < -0.001) {
                if (detail)
                    OList_Printf(list, "%sIm Druckflansch unten brauchen Schraubenlöcher nicht berücksichtigt zu werden %s\n"_cp,
                                 Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
            } else {
                key.holes[2] = holes_of(group_of(g->plates_bottom, side), 0.0, 0.0);
            }
        }
        if (g->plates_web.kind) {
            // the plates' top edge below this beam's top edge; the right beam's top edge lies
            // z_s,1 + offset - z_s,2 below the left one's
            double top = Lasche_Web_Plate_Top(g);
            if (side == 0) top -= g->left.beam.z_s + g->splice_height_offset - g->right.beam.z_s;
            key.holes[0] = holes_of(group_of(g->plates_web, side), top, t_fo);
        }
        if (detail && g->plates_top.kind)
            OList_Printf(list, "%sIm Steg und im Zugflansch werden alle Schraubenlöcher berücksichtigt %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
    }

    // The net section, prepared once for the same inputs. A list wants the derivation, and a
    // section imported from the cross-section program is built from outside data: both are
    // prepared every time.
    const bool reusable = !list && (plate || beam.origin != PROFILE_ORIGIN_IMPORTED);
    const Prepared *prepared = reusable ? cached(key) : nullptr;
    Prepared fresh;
    if (!prepared) {
        prepare(g, side, key, list, level, fresh);
        if (reusable) keep(key, fresh);
        prepared = &fresh;
    }

    // The stresses, with N moved from the gross to the net centroid.
    const int n = prepared->n;
    QClass_Stress_Point points[POINTS];
    std::memcpy(points, prepared->points, n * sizeof points[0]);
    bool failed = prepared->failed != 0;
    if (!failed) {
        QClass_Internal_Forces f;
        QClass_Clear_Internal_Forces(&f);
        f.n = N;
        f.m_y = M + N * (prepared->z_s_gross - prepared->z_s_net);
        failed = QClass_Stress_Points_Kept(points, n, prepared->coefficients, &f) != 0;
    }
    if (failed) {
        if (list)
            OList_Printf(list, "%sQuerschnittsspannungen nicht ermittelbar %s\n", Rec_Line_Prefix,
                         Rec_Verdict_Red_Marks());
        return 1;
    }

    // Report.
    if (list && level > 0 && intermediate) {
        const double tabs[] = {6, 19, 32};
        OList_Set_Tabs(2, nullptr, tabs, 3);
        if (level == 1) OList_Printf(list, "%s%s:", Rec_Line_Prefix, "Spannungen in den Querschnittspunkten");
        else OList_Printf(list, "%s╬H%s"_cp, Rec_Line_Prefix, "Spannungen in den Querschnittspunkten");
        OList_Printf(list, "\n");
        for (int i = 0; i < n; ++i) {
            const QClass_Stress_Point &q = points[i];
            OList_Printf(list, "%sPkt. %2d: ╬ty = %.1lf mm  ╬tz = %.1lf mm  ╬t╠╬\\x╬r = %.2lf N/mm²\n"_cp,
                         Rec_Line_Prefix, q.number, q.y, q.z, q.sigma);
        }
        OList_Clear_Tabs();
    }

    // The pair maxima.
    const QClass_Stress_Point *q = points;
    out[0] = larger(q[0].sigma, q[1].sigma);
    if (!flat) {
        out[1] = larger(q[2].sigma, q[3].sigma);
        out[2] = larger(q[4].sigma, q[5].sigma);
    }
    return 0;
}
