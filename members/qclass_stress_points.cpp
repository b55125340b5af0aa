// Stresses at the stress points of a section set: a preparation that computes the section with
// its stiffeners and holes and keeps the engine's stress coefficients of every point, and an
// evaluation per set of internal forces that needs only the kept coefficients.
#include "qclass.h"

#include "dwqb.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// Coefficients of the points of the last preparation, one entry per point index.
DWQB_Stress_Point g_coefficients[QCLASS_POINT_SLOTS];

DWQB_Stress_Point default_coefficients() {
    DWQB_Stress_Point p{};
    p.bend_kind = 1;
    p.axis_kind = 1;
    p.torsion_kind = 2;
    return p;
}

int g_result = 0;

// The preparations of a run: the details check the same section with the same points in every
// load case, and only the forces change. An entry holds the whole set as it came in (section,
// stiffeners, holes, points with their stresses cleared) with the switches the computation reads,
// and the set and the coefficients as the preparation left them; the same bytes in give the same
// out. As with the cached section values, the engine keeps the section it computed last.
struct Prepared_Entry {
    QClass_Section_Set given{};
    int plastic = 0, general_model = 0, second = 0;
    QClass_Section_Set prepared{};
    DWQB_Stress_Point coefficients[QCLASS_POINT_SLOTS];
    int count = 0, result = 0;
};
struct Prepared_Cache {
    long generation = -1;  // of the section-values cache it follows (switched on or off, emptied)
    size_t next = 0;
    std::vector<std::unique_ptr<Prepared_Entry>> entries;
};
const size_t kPreparedEntries = 8;

Prepared_Cache &prepared_cache() {
    static Prepared_Cache cache;
    const long generation = QClass_Section_Cache_Generation();
    if (cache.generation != generation) {
        cache.entries.clear();
        cache.next = 0;
        cache.generation = generation;
    }
    return cache;
}

bool taken_again(QClass_Section_Set *set, int n) {
    if (!QClass_Section_Cache_On()) return false;
    for (const auto &e : prepared_cache().entries)
        if (e->count == n && e->plastic == QClass_Plastic_Moduli() &&
            e->general_model == DWQB_State_Data.general_model_switch && e->second == DWQB_State_Data.second_switch &&
            std::memcmp(&e->given, set, sizeof *set) == 0) {
            *set = e->prepared;
            std::copy(e->coefficients, e->coefficients + n, g_coefficients);
            g_result = e->result;
            return true;
        }
    return false;
}

void keep(std::unique_ptr<Prepared_Entry> e, const QClass_Section_Set &set, int n, int result) {
    if (DWQB_State_Data.error == DWQB_ERR_NO_MEMORY) return;
    Prepared_Cache &c = prepared_cache();
    e->plastic = QClass_Plastic_Moduli();
    e->general_model = DWQB_State_Data.general_model_switch;
    e->second = DWQB_State_Data.second_switch;
    e->prepared = set;
    std::copy(g_coefficients, g_coefficients + n, e->coefficients);
    e->count = n;
    e->result = result;
    if (c.entries.size() < kPreparedEntries) {
        c.entries.push_back(std::move(e));
    } else {
        c.entries[c.next] = std::move(e);
        c.next = (c.next + 1) % kPreparedEntries;
    }
}

int prepare(QClass_Section_Set *set, FILE *list) {
    if (set->point_count > QCLASS_MAX_POINTS) {
        OList_Printf(list, "%smax. Anzahl Spannungspunkte überschritten %s\n"_cp, Rec_Line_Prefix,
                     Rec_Verdict_Red_Marks());
        return 1;
    }
    for (const QClass_Stiffener_Set &s : set->stiffeners)
        if (s.count > QCLASS_MAX_STIFFENERS) {
            OList_Printf(list, "%smax. Anzahl Steifen überschritten %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
            return 1;
        }
    const int n = set->point_count > 0 ? set->point_count : 0;
    // an empty entry (negative number) keeps its values through both calls
    for (int i = 0; i < n; ++i)
        if (set->points[i].number >= 0) set->points[i].sigma = set->points[i].tau = set->points[i].sigma_v = 0;
    if (taken_again(set, n)) return g_result;
    std::unique_ptr<Prepared_Entry> entry;
    if (QClass_Section_Cache_On()) {
        entry = std::make_unique<Prepared_Entry>();
        entry->given = *set;
    }
    if (QClass_Compute_Section_Values(&set->section, set->stiffeners, set->holes, set->mirror, n, set->points)) {
        OList_Printf(list, "%sQuerschnittswerte nicht ermittelbar %s\n", Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return 1;
    }
    int result = 0;
    for (int i = 0; i < n; ++i) {
        g_coefficients[i] = default_coefficients();
        const QClass_Stress_Point &pt = set->points[i];
        if (pt.number < 0) continue;
        if (!DWQB_Stress_Coefficients(pt.line_id, pt.y * 0.1, pt.z * 0.1, 0, 1, 0.0, 0.0, 0, 0.0, 2, 0.0, 0.0,
                                      &g_coefficients[i]))
            result = 1;
    }
    if (entry) keep(std::move(entry), *set, n, result);
    return result;
}

int evaluate(QClass_Stress_Point *points, int count, const DWQB_Stress_Point *coefficients,
             const QClass_Internal_Forces *f) {
    if (std::fabs(f->n) < 0.001 && std::fabs(f->m_y) < 0.001 && std::fabs(f->v_z) < 0.001 &&
        std::fabs(f->m_z) < 0.001 && std::fabs(f->v_y) < 0.001 && std::fabs(f->m_x) < 0.001)
        return 0;
    const DWQB_Internal_Forces forces{f->n * 0.001, f->m_y * 0.0001, f->m_z * 0.0001, f->v_y * 0.001,
                                      f->v_z * 0.001, 0, 0, 0};
    const int n = count < QCLASS_POINT_SLOTS ? count : QCLASS_POINT_SLOTS;
    for (int i = 0; i < n; ++i) {
        QClass_Stress_Point &pt = points[i];
        if (pt.number < 0) continue;
        DWQB_Stress_Result r;
        if (!DWQB_Stresses(&coefficients[i], &forces, &r)) return 1;
        pt.sigma = r.sigma * 10;
        pt.tau = r.tau * 10;
        pt.sigma_v = std::sqrt(pt.sigma * pt.sigma + 3 * pt.tau * pt.tau);
    }
    return 0;
}
} // namespace

int QClass_Stress_Points(QClass_Section_Set *set, const QClass_Internal_Forces *forces, FILE *list) {
    if (!set) return 1;
    return forces ? evaluate(set->points, set->point_count, g_coefficients, forces) : prepare(set, list);
}

const DWQB_Stress_Point *QClass_Prepared_Coefficients(void) { return g_coefficients; }

int QClass_Stress_Points_Kept(QClass_Stress_Point *points, int count, const DWQB_Stress_Point *coefficients,
                              const QClass_Internal_Forces *forces) {
    if (!points || !coefficients || !forces) return 1;
    return evaluate(points, count, coefficients, forces);
}
