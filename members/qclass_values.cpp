// Section values of member sections in mm: closed formulas for round and compact flat bars, the
// section engine for every other section and for sections with stiffeners, holes or stress
// points (plastic moduli from its general model); the short section-values report line and the
// clearing of section sets and forces.
#include "qclass.h"

#include "dwqb.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_descriptor.h"
#include "profile_geometry.h"
#include "rec_version.h"
#include "section_direction_values.h"
#include "num_constants.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {
int g_plastic_moduli = 0;

double &R(int n) { return DWQB_State_Data.result[n - 1]; }

double small_to_zero(double v) { return std::fabs(v) < 0.001 ? 0.0 : v; }

void clear_values(Profile_Record *p) {
    p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0;
    p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0;
    p->W_pl_y = p->W_pl_z = 0;
}


// Factor on the thin-walled torsion constant for the roots of rolled sections.
double rolled_factor(const Profile_Record *p) {
    if (!p->rolled) return 1;
    const double rt = p->r_top, rb = p->r_bottom;
    switch (p->type) {
    case PROFILE_ANGLE: return rt > std::fmax(p->t_w, p->t_o) ? 0.99 : 1;
    // rolled I and H sections take the rolled-section constants instead (compute_section_values);
    // the thin-walled value times 1.3 lay up to 5 % above the published I_t (HE 300 B)
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: return 1;
    case PROFILE_C:
    case PROFILE_T:
    case PROFILE_U:
    case PROFILE_HALF_I: return rt > std::fmax(p->t_w, p->t_o) ? 1.12 : 1;
    case PROFILE_Z: return std::fmax(rt, rb) > std::fmax(p->t_w, p->t_o) ? 1.12 : 1;
    default: return 1;
    }
}

} // namespace

double QClass_Reference_Shift(const Profile_Record *p) {
    switch (p->type) {
    case PROFILE_FLAT: return -p->t_w / 2;
    case PROFILE_ROUND: case PROFILE_TUBE: return -p->h / 2;
    case PROFILE_ANGLE: return -p->b_o / 2;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: return -std::fmax(p->b_o, p->b_u) / 2;
    case PROFILE_C:
    case PROFILE_RECTANGLE:
    case PROFILE_T:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_HALF_I: return -p->b_o / 2;
    case PROFILE_BOX: return -std::fmax(p->b_o + 2 * p->overhang_top, p->b_u + 2 * p->overhang_bottom) / 2;
    default: return 0;
    }
}

// The engine's values of its current section copied into the record (mm units); the result of
// the copy: 1 without area, the engine's code when it failed, 1 when the plastic moduli are
// wanted and cannot be had, else 0. An imported section keeps the engine's centroid as it is.
static int engine_values(Profile_Record *p, int code, int mirror, bool imported) {
    int result = 0;
    if (R(1) < 0.001) {
        clear_values(p);
        result = 1;
    } else if (code != 0) {
        clear_values(p);
        result = code;
    } else {
        p->A = small_to_zero(R(1) * 100);
        p->y_s = small_to_zero(imported                     ? R(2) * 10
                               : p->type == PROFILE_ANGLE && mirror ? -p->b_o / 2 - R(2) * 10
                                                        : QClass_Reference_Shift(p) + R(2) * 10);
        p->z_s = small_to_zero(R(3) * 10);
        if (!imported && (p->type == PROFILE_ROUND || p->type == PROFILE_TUBE)) {
            // measured from the circle's edge, whatever the engine gives
            p->y_s = -p->h / 2;
            p->z_s = p->h / 2;
        }
        p->I_y = small_to_zero(R(10) * 1e4);
        p->I_z = small_to_zero(R(11) * 1e4);
        p->I_yz = small_to_zero(R(12) * 1e4);
        p->I_T = small_to_zero(R(9) * 1e4 * rolled_factor(p));
        p->I_w = small_to_zero(R(30) * 1e6);
        p->alpha = small_to_zero(R(14) * kDegPerRad);
        p->y_M = small_to_zero((R(23) - R(2)) * 10);
        p->z_M = small_to_zero((R(24) - R(3)) * 10);
        p->W_pl_y = p->W_pl_z = 0;
        // the plastic moduli about y and z from the limit states of the engine's general model
        // (part mode only): without them the values are not complete
        if (g_plastic_moduli) {
            DWQB_Direction_Values d;
            if (DWQB_Get_Direction_Values(&d) && d.block[0].v[3] > 0 && d.block[1].v[3] > 0) {
                p->W_pl_y = d.block[0].v[3] * 1000;
                p->W_pl_z = d.block[1].v[3] * 1000;
            } else {
                result = 1;
            }
        }
    }
    return result;
}

int QClass_Set_Plastic_Moduli(int on) { return g_plastic_moduli = on; }

namespace {

// The values of plain sections (no stiffeners, holes or stress points) once computed in a run: a
// run meets the same few member sections in every load case, and the engine (with the plastic
// moduli from its limit states) is by far the dearest part of them. An entry holds the whole
// record as it came in (its dimensions, material and name, the values zeroed) with every switch
// the computation reads, and the whole record as the computation left it; the same bytes in give
// the same record out. The engine itself is not touched on a hit, so it keeps the section it
// computed last (as the section builder knows): only callers that take nothing more from the
// engine use it.
struct Values_Entry {
    Profile_Record given;
    int mirror, plastic, general_model, second;
    Profile_Record computed;
    int result;
};
struct Values_Cache {
    int on = 1;
    long generation = 0;
    size_t next = 0;  // the entry replaced next once the cache is full
    std::vector<Values_Entry> entries;
};
const size_t kCacheEntries = 32;

Values_Cache &values_cache() {
    static Values_Cache cache;
    return cache;
}

bool same_input(const Values_Entry &e, const Profile_Record &given, int mirror) {
    return e.mirror == mirror && e.plastic == g_plastic_moduli &&
           e.general_model == DWQB_State_Data.general_model_switch && e.second == DWQB_State_Data.second_switch &&
           std::memcmp(&e.given, &given, sizeof given) == 0;
}

int compute_section_values(Profile_Record *p, const QClass_Stiffener_Set *stiffeners, const QClass_Hole_Row *holes,
                           int mirror, int point_count, QClass_Stress_Point *points);

} // namespace

int QClass_Set_Section_Cache(int on) {
    Values_Cache &c = values_cache();
    const int was = c.on;
    c.on = on;
    ++c.generation;
    c.entries.clear();
    c.next = 0;
    return was;
}

int QClass_Section_Cache_On(void) { return values_cache().on; }
long QClass_Section_Cache_Generation(void) { return values_cache().generation; }
int QClass_Plastic_Moduli(void) { return g_plastic_moduli; }

int QClass_Compute_Section_Values(Profile_Record *p, const QClass_Stiffener_Set *stiffeners,
                                  const QClass_Hole_Row *holes, int mirror, int point_count,
                                  QClass_Stress_Point *points) {
    return compute_section_values(p, stiffeners, holes, mirror, point_count, points);
}

int QClass_Plain_Section_Values(Profile_Record *p) {
    Values_Cache &c = values_cache();
    if (!p || !c.on || p->origin == PROFILE_ORIGIN_IMPORTED) return compute_section_values(p, nullptr, nullptr, 0, 0, nullptr);
    const int mirror = 0;
    Profile_Record given = *p;
    clear_values(&given);
    for (const Values_Entry &e : c.entries)
        if (same_input(e, given, mirror)) {
            *p = e.computed;
            return e.result;
        }
    const int result = compute_section_values(p, nullptr, nullptr, mirror, 0, nullptr);
    // an engine that ran out of memory may do better another time
    if (DWQB_State_Data.error == DWQB_ERR_NO_MEMORY) return result;
    Values_Entry e{given, mirror, g_plastic_moduli, DWQB_State_Data.general_model_switch,
                   DWQB_State_Data.second_switch, *p, result};
    if (c.entries.size() < kCacheEntries) {
        c.entries.push_back(e);
    } else {
        c.entries[c.next] = e;
        c.next = (c.next + 1) % kCacheEntries;
    }
    return result;
}

namespace {
bool has_stiffeners_or_holes(const QClass_Stiffener_Set *stiffeners, const QClass_Hole_Row *holes) {
    for (int i = 0; i < 3; ++i) {
        if (stiffeners && stiffeners[i].count > 0) return true;
        if (holes && holes[i].diameter[0] > 0.001) return true;
    }
    return false;
}

// The engine's thin-walled torsion constant of the plain section (no stiffeners or holes), mm^4.
double plain_thin_walled_torsion(const Profile_Record *p, int mirror) {
    Profile_Record plain = *p;
    const int plastic = g_plastic_moduli;
    g_plastic_moduli = 0;  // only the torsion constant is wanted
    const int failed = compute_section_values(&plain, nullptr, nullptr, mirror, 0, nullptr);
    g_plastic_moduli = plastic;
    return failed ? 0.0 : R(9) * 1e4;
}

int compute_section_values(Profile_Record *p, const QClass_Stiffener_Set *stiffeners, const QClass_Hole_Row *holes,
                           int mirror, int point_count, QClass_Stress_Point *points) {
    if (!p) return 1;
    // A rolled section has the member sections' rolled-section constants on every road (the
    // catalogue's, or the closed forms with the root fillets): with stiffeners or holes the engine
    // adds their share to them, the difference of its thin-walled values with and without them.
    const double held_i_t = p->I_T, held_i_w = p->I_w;
    double rolled_i_t = 0, rolled_i_w = 0;
    const bool rolled = Profile_Rolled_Torsion_Values(p, held_i_t, held_i_w, &rolled_i_t, &rolled_i_w);
    const bool plain = !has_stiffeners_or_holes(stiffeners, holes);
    const double plain_thin = rolled && !plain ? plain_thin_walled_torsion(p, mirror) : 0.0;
    // a section imported from the cross-section program is built through the program's section
    // descriptor, which holds it, and takes the engine's values; no descriptor, no values
    if (p->origin == PROFILE_ORIGIN_IMPORTED) {
        if (!Profile_To_Descriptor(p, 1)) return 1;
        clear_values(p);
        return engine_values(p, 0, 0, true);
    }
    if (!points) point_count = 0;
    // more points or stiffeners than the set holds are refused before anything is built
    if (!QClass_Counts_Valid(stiffeners, point_count)) return 1;
    clear_values(p);
    QClass_Build_Line_Model(p, stiffeners, holes, mirror, point_count, points);
    const int code = DWQB_Compute();

    bool formula = false;
    if (p->type == PROFILE_ROUND) {
        const double r = p->h / 2, r4 = r * r * r * r;
        p->A = kPi * r * r;
        p->y_s = -r;
        p->z_s = r;
        p->I_y = p->I_z = kPi / 4 * r4;
        p->I_T = kPi / 2 * r4;
        p->I_w = 0;
        if (g_plastic_moduli) p->W_pl_y = p->W_pl_z = 4.0 / 3.0 * r * r * r;
        formula = true;
    } else if (p->type == PROFILE_FLAT && !stiffeners && !holes) {
        const double h = p->h, t = p->t_w;
        const double lo = std::fmin(h, t), hi = std::fmax(h, t);
        if (lo > 0 && hi / lo < 5.001) {
            p->A = h * t;
            p->y_s = -t / 2;
            p->z_s = h / 2;
            p->I_y = h * h * h * t / 12;
            p->I_z = h * t * t * t / 12;
            p->I_T = Profile_Rect_Torsion_Constant(t, h, nullptr);
            p->I_w = 0;
            if (g_plastic_moduli) {
                p->W_pl_y = h * h * t / 4;
                p->W_pl_z = h * t * t / 4;
            }
            formula = true;
        }
    }
    if (formula && point_count == 0) return code;

    // engine path
    const int result = engine_values(p, code, mirror, false);
    if (rolled && code == 0 && p->A > 0) {
        if (plain) {
            p->I_T = rolled_i_t;
            p->I_w = rolled_i_w;
        } else if (plain_thin > 0) {
            p->I_T = small_to_zero(rolled_i_t + (R(9) * 1e4 - plain_thin));
        }
    }
    for (int i = 0; i < point_count; ++i)
        if (points[i].number >= 0 && points[i].line_id == 0) return 1;
    return result;
}
} // namespace

int QClass_Print_Section_Values(QClass_Section_Set *set, Profile_Record *p, FILE *list, int style,
                                int with_plastic) {
    if (!p) return 1;
    const int err = Profile_Build(p, nullptr, 0, "");
    if (err) return err;
    const double ys0 = p->y_s;
    if (QClass_Compute_Section_Values(p, set ? set->stiffeners : nullptr, set ? set->holes : nullptr,
                                      set ? set->mirror : 0, 0, nullptr)) {
        if (list)
            OList_Printf(list, "%sQuerschnittswerte nicht ermittelbar %s\n", Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return 1;
    }
    if (!list || style <= 0) return 0;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (style == 1)
        OList_Printf(list, "%s%s", "Querschnittswerte", ": ");
    else
        OList_Printf(list, "\xCE_%s\n%s", "Querschnittswerte", Rec_Line_Prefix);
    OList_Printf(list,
                 "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf mm, "
                 "I╬\\z╬r = %.2lf cm╬/4╬r\n"_cp,
                 p->A / 100, p->z_s, p->I_y / 1e4, p->y_s - ys0, p->I_z / 1e4);
    if (with_plastic && (p->W_pl_y > 0.1 || p->W_pl_z > 0.1)) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r"_cp, p->W_pl_y / 1000,
                     p->W_pl_z / 1000);
        OList_Printf(list, "\n");
    }
    return 0;
}

void QClass_Clear_Section_Set(QClass_Section_Set *set) {
    if (!set) return;
    Profile_Clear(&set->section);
    for (int i = 0; i < 3; ++i) {
        QClass_Stiffener_Set &s = set->stiffeners[i];
        s.count = 0;
        Profile_Clear(&s.section);
        s.unused = 0;
        std::memset(s.position, 0, sizeof s.position);
        s.reserved[0] = s.reserved[1] = 0;
        s.side = 0;
        std::memset(&set->holes[i], 0, sizeof set->holes[i]);
    }
    set->mirror = 0;
    set->point_count = 0;
    std::memset(set->points, 0, sizeof set->points);
}

void QClass_Clear_Internal_Forces(QClass_Internal_Forces *f) {
    if (f) *f = QClass_Internal_Forces{0, 0, 0, 0, 0, 0};
}
