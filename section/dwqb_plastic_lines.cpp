// Plastic line records: each line's values read from its leaf of the part tree, arc lines split
// into sub-arcs, and the shares of the unit shear forces corrected in proportion to the areas so
// that over all lines they add up to exactly one unit force.
#include "dwqb_plastic_lines.h"

#include "mem_track.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
// Builds the array of plastic line records from the shared section state and balances its shear
// shares. DWQB_Build_Plastic_Lines walks the section twice, first to count the entries and size
// the block, then to fill one record per entry through DWQB_Plastic_Line_Entry. Each record takes
// its values from the line's leaf and, for a curved line, owns a separate block of sub-records.
// The sums are then formed, the shares corrected where needed, and the sums formed again. Leaf
// values, root sums and shear centre must therefore be ready before the build.
DWQB_State &S = DWQB_State_Data;

// 4 / (t (2 area - t^2)) with t the mean wall thickness, or the area over it when smaller.
double open_torsion(double area, double h_mean) {
    const double tm = 2 * h_mean;
    // Taking the smaller value keeps t^2 at or below the area, so 2 area - t^2 stays positive. For
    // area 2 and h_mean 1, tm is 2 but t becomes 1, d is 0.75 and the result 1.333.
    const double t = tm > 0 ? std::fmin(tm, area / tm) : tm;
    const double d = t * (2 * area - t * t) / 4;
    return area > 0 && d > 0 ? 1 / d : 0;
}

// The sub-arcs of an arc line, each with its share of the line's values.
void add_sub_records(const DWQB_Line *l, DWQB_Plastic_Line *rec) {
    const DWQB_Line_Geometry &g = l->geo;
    const double phi = g.half_angle;
    // One sub-arc per 22.5 degrees of the full arc, rounded: a quarter circle has phi = kPi/4 and
    // gives n = 4.
    const int n = static_cast<int>(std::floor(std::fabs(phi) * 16 / kPi + 0.5));
    if (g.segments <= 1 || n <= 1) return;
    // Header and records share one allocation, so a single Mem_Free releases both. The zeroing
    // below also leaves every sub-record's own subs null, which ends the recursive functions at
    // this level.
    const int size = static_cast<int>(sizeof(DWQB_Plastic_Subs) + n * sizeof(DWQB_Plastic_Line));
    auto *subs = static_cast<DWQB_Plastic_Subs *>(Mem_Malloc(__FILE__, __LINE__, "plastic sub-records", size));
    if (!subs) return;
    std::memset(subs, 0, size);
    subs->records = reinterpret_cast<DWQB_Plastic_Line *>(subs + 1);
    subs->count = subs->capacity = n;
    const double length = rec->length / n, cell = l->leaf ? l->leaf->r[22] : 0;
    for (int k = 0; k < n; ++k) {
        DWQB_Plastic_Line &s = subs->records[k];
        // The range -1 to 1 is cut into n equal steps with sk at the middle of each. For n = 4 the
        // first step runs from -1 to -0.5 with sk = -0.75.
        const double u0 = -1 + 2.0 * k / n, u1 = -1 + 2.0 * (k + 1) / n, sk = -1 + (2.0 * k + 1) / n;
        s.id = rec->id, s.kind = rec->kind;
        s.direction = g.chord_angle - phi * sk;
        double w[5] = {0, 0, 0, 0, 0};
        DWQB_Line_Torsion_Sample(l, 2, w, sk, 0, 0, 0);
        s.warping = w[0];
        double a0, fy0, fz0, a1, fy1, fz1;
        DWQB_Segment_Properties(l, &a0, &fy0, u0, &fz0, nullptr, nullptr, nullptr);
        DWQB_Segment_Properties(l, &a1, &fy1, u1, &fz1, nullptr, nullptr, nullptr);
        // The centroid comes from the differences of area and first moments between the two ends;
        // without a positive area difference it stays at 0.
        if (a1 - a0 > 0) s.y = (fy1 - fy0) / (a1 - a0), s.z = (fz1 - fz0) / (a1 - a0);
        s.area = rec->area / n;
        s.length = length;
        s.share_vy_y = rec->share_vy_y / n, s.share_vz_y = rec->share_vz_y / n;
        s.share_vy_z = rec->share_vy_z / n, s.share_vz_z = rec->share_vz_z / n;
        s.torsion_y = rec->torsion_y / n, s.torsion_z = rec->torsion_z / n;
        // The flow is resolved along the sub-arc's own direction, so it is not simply the line's
        // components divided by n.
        s.cell_flow_y = cell * length * std::cos(s.direction);
        s.cell_flow_z = cell * length * std::sin(s.direction);
        // Reciprocals of quantities that are split n ways grow by n, while the shares above shrink
        // by n.
        s.inv_area_1 = rec->inv_area_1 * n, s.inv_area_2 = rec->inv_area_2 * n;
        s.open_torsion = rec->open_torsion * n;
        s.mean_thickness = rec->mean_thickness;
        s.torsion_constant_share = rec->torsion_constant_share;
    }
    rec->subs = subs;
}

void add_sums(DWQB_Plastic_Lines *h, double *area, const DWQB_Plastic_Line *r, double yr, double zr) {
    const double dy = r->y - yr, dz = r->z - zr;
    double *s = h->sum;
    s[0] += r->share_vy_y, s[1] += r->share_vz_y, s[2] += r->torsion_y, s[3] += r->cell_flow_y;
    s[4] += r->share_vy_z, s[5] += r->share_vz_z, s[6] += r->torsion_z, s[7] += r->cell_flow_z;
    // Slots 8 to 10 hold moments about (yr, zr), each as dy times the z component minus dz times
    // the y component.
    s[8] += dy * r->share_vy_z - dz * r->share_vy_y;
    s[9] += dy * r->share_vz_z - dz * r->share_vz_y;
    s[10] += dy * r->torsion_z - dz * r->torsion_y;
    s[15] += r->torsion_constant_share + dy * r->cell_flow_z - dz * r->cell_flow_y;
    if (area) *area += r->area;
}

// Frees the sub-records of the first n records.
void free_subs(DWQB_Plastic_Lines *b, int n) {
    for (int i = 0; i < n; ++i) DWQB_Free_Plastic_Line(&b->records[i]);
}
}  // namespace

// Fields whose conditions fail are not written, so the record must arrive zeroed, as
// DWQB_Plastic_Line_Of ensures. Without a leaf only the geometric values are set.
int DWQB_Fill_Plastic_Line(DWQB_Line *l, DWQB_Plastic_Line *rec) {
    if (!l || !rec) return 0;
    const DWQB_Line_Geometry &g = l->geo;
    rec->id = l->id;
    rec->kind = l->kind;
    rec->direction = g.chord_angle;
    rec->length = g.length;
    const DWQB_Part *leaf = l->leaf;
    if (leaf) {
        // V counts from 1, so V[19] is the slot written as v[18] elsewhere.
        const DWQB_One_Based<const double> V{leaf->v};
        DWQB_Elastic_Values e;
        DWQB_Compute_Elastic_Values(const_cast<DWQB_Part *>(leaf), leaf->v, &e);
        rec->y = e.v[1], rec->z = e.v[2];
        rec->share_vy_y = V[36], rec->share_vz_y = V[37], rec->share_vy_z = V[38], rec->share_vz_z = V[39];
        rec->torsion_y = V[40], rec->torsion_z = V[41];
        const DWQB_Part *root = S.root;
        const double it = root ? root->v[45] + root->v[46] : 0;
        rec->torsion_constant_share = it > 0 ? V[46] / it : 0;
        const double cell = leaf->r[22] * g.length;
        rec->cell_flow_y = cell * g.cos_a, rec->cell_flow_z = cell * g.sin_a;
        rec->area = V[1];
        // the mean warping ordinate of the line about the shear centre
        if (V[19] > 0 && root && root->v[18] > 0) {
            const DWQB_One_Based<const double> R{root->v};
            const double ym = S.shear_centre ? S.shear_centre->v[0] : 0, zm = S.shear_centre ? S.shear_centre->v[1] : 0;
            // Moves the mean warping to the shear centre as pole, using the line's centroid
            // relative to the section's. With no shear centre record, ym and zm are 0 and only the
            // first term remains.
            rec->warping = V[29] / V[19] + zm * (V[20] / V[19] - R[20] / R[19]) - ym * (V[21] / V[19] - R[21] / R[19]);
        }
    }
    if (rec->area > 0) rec->inv_area_1 = rec->inv_area_2 = 1 / rec->area;
    rec->open_torsion = open_torsion(rec->area, g.h_mean);
    rec->mean_thickness = rec->length > 0 ? rec->area / rec->length : 0;
    add_sub_records(l, rec);
    return 1;
}

int DWQB_Plastic_Line_Of(DWQB_Line *l, DWQB_Plastic_Line *rec) {
    if (!rec) return 0;
    // Releases sub-records before the memset would lose their pointer. The record must therefore
    // be zeroed or filled earlier, never raw memory.
    DWQB_Free_Plastic_Line(rec);
    std::memset(rec, 0, sizeof *rec);
    return l ? DWQB_Fill_Plastic_Line(l, rec) : 0;
}

// An entry without a line is passed over and the walk goes on; a full array returns 0, which stops
// the walk and makes the build fail.
int DWQB_Plastic_Line_Entry(DWQB_Shear_Entry *entry, void *data) {
    if (!entry || !entry->line || !data) return 1;
    auto *f = static_cast<DWQB_Plastic_Fill *>(data);
    if (!f->records || f->count >= f->capacity) return 0;
    DWQB_Plastic_Line_Of(entry->line, &f->records[f->count]);
    ++f->count;
    return 1;
}

void DWQB_Free_Plastic_Line(DWQB_Plastic_Line *rec) {
    if (!rec || !rec->subs) return;
    for (int i = 0; i < rec->subs->count; ++i) DWQB_Free_Plastic_Line(&rec->subs->records[i]);
    Mem_Free(__FILE__, __LINE__, "plastic sub-records", rec->subs);
    // Clearing the pointer makes a repeated call harmless, which the build relies on when it
    // sweeps the whole capacity.
    rec->subs = nullptr;
}

void DWQB_Free_Plastic_Lines(DWQB_Plastic_Lines *b) {
    if (!b) return;
    // Going up to count is enough, because a build clears the sub-records of the full capacity
    // before it refills.
    free_subs(b, b->count);
    Mem_Free(__FILE__, __LINE__, "plastic lines", b);
}

int DWQB_Sort_Plastic_Lines(DWQB_Plastic_Lines *b) {
    if (!b) return 0;
    // Records move by value and take their subs pointer along; the sub-records stay in their own
    // block, so nothing needs relinking.
    if (b->count > 1) std::qsort(b->records, b->count, sizeof(DWQB_Plastic_Line), DWQB_Compare_First_Int);
    return b->count;
}

void DWQB_Correct_Plastic_Subs(DWQB_Plastic_Line *r, double c1, double c2, double c3, double c4) {
    if (!r) return;
    if (r->subs)
        for (int i = 0; i < r->subs->count; ++i) DWQB_Correct_Plastic_Subs(&r->subs->records[i], c1, c2, c3, c4);
    // The line is corrected as well as its sub-arcs, and both stay in step because the sub-areas
    // add up to the line's. With c1 = 0.01, area 10 and four sub-arcs, the line gains 0.1 and each
    // sub-arc 0.025.
    r->share_vy_y += c1 * r->area;
    r->share_vz_y += c2 * r->area;
    r->share_vy_z += c3 * r->area;
    r->share_vz_z += c4 * r->area;
}

void DWQB_Add_Plastic_Line_Sums(DWQB_Plastic_Lines *h, double *area, const DWQB_Plastic_Line *r, double yr,
                                double zr) {
    if (!h || !r) return;
    // Sub-arcs stand in for their line, whose own record is left out so that nothing is counted
    // twice.
    if (r->subs && r->subs->count > 0) {
        for (int i = 0; i < r->subs->count; ++i) DWQB_Add_Plastic_Line_Sums(h, area, &r->subs->records[i], yr, zr);
        return;
    }
    add_sums(h, area, r, yr, zr);
}

// *P must be null or a block from an earlier build, and it may be replaced. After a failed fill it
// still holds the block, which the caller has to free; after a failed allocation it is null.
int DWQB_Build_Plastic_Lines(DWQB_Plastic_Lines **P, int minimum) {
    if (!P) return 0;
    DWQB_Entry_Counter counter{0};
    DWQB_Visitor vis{};
    vis.entry = DWQB_Count_Entry;
    vis.entry_data = &counter;
    if (S.root) DWQB_Visit_Section(&vis);
    const int n = std::max(minimum, counter.count);

    DWQB_Plastic_Lines *b = *P;
    if (b && b->capacity >= n) {
        // records of an earlier build give back their sub-records before they are filled anew
        free_subs(b, b->capacity);
    } else {
        if (b) {
            free_subs(b, b->capacity);
            Mem_Free(__FILE__, __LINE__, "plastic lines", b);
        }
        const int size = static_cast<int>(sizeof(DWQB_Plastic_Lines) + n * sizeof(DWQB_Plastic_Line));
        b = static_cast<DWQB_Plastic_Lines *>(Mem_Malloc(__FILE__, __LINE__, "plastic lines", size));
        if (!b) {
            *P = nullptr;
            return 0;
        }
        std::memset(b, 0, size);
        b->capacity = n;
        b->records = reinterpret_cast<DWQB_Plastic_Line *>(b + 1);
    }
    *P = b;

    b->count = 0;
    DWQB_Plastic_Fill fill{b->records, 0, b->capacity};
    vis.entry = DWQB_Plastic_Line_Entry;
    vis.entry_data = &fill;
    const bool filled = !S.root || DWQB_Visit_Section(&vis);
    b->count = fill.count;
    if (!filled) return 0;

    b->cell_count = S.cell_count;
    // The moments in the sums refer to the shear centre, or to the origin when there is no such
    // record.
    b->y_ref = S.shear_centre ? S.shear_centre->v[0] : 0;
    b->z_ref = S.shear_centre ? S.shear_centre->v[1] : 0;
    std::memset(b->sum, 0, sizeof b->sum);
    double area = 0;
    for (int i = 0; i < b->count; ++i) DWQB_Add_Plastic_Line_Sums(b, &area, &b->records[i], b->y_ref, b->z_ref);
    if (!(area > 0)) return 1;

    // what the unit shear forces miss is spread over the lines in proportion to their areas
    const double e1 = 1 - b->sum[0], e2 = b->sum[1], e3 = 1 - b->sum[5], e4 = b->sum[4];
    // Deviations within this tolerance leave the shares as they were read.
    if (std::fabs(e1) <= 0.00001 && std::fabs(e2) <= 0.00001 && std::fabs(e3) <= 0.00001 && std::fabs(e4) <= 0.00001)
        return 1;
    // A correction c times each area adds up to c times the total, exactly the missing amount.
    // With sum[0] = 0.96 and area 20, e1 is 0.04 and c1 0.002, so a line of area 5 gains 0.01. The
    // cross terms aim at 0, hence the minus signs.
    const double c1 = e1 / area, c2 = -e2 / area, c3 = -e4 / area, c4 = e3 / area;
    for (int i = 0; i < b->count; ++i) DWQB_Correct_Plastic_Subs(&b->records[i], c1, c2, c3, c4);
    std::memset(b->sum, 0, sizeof b->sum);
    // The moments depend on the corrected shares too, so the sums are formed anew rather than
    // adjusted.
    for (int i = 0; i < b->count; ++i) DWQB_Add_Plastic_Line_Sums(b, &area, &b->records[i], b->y_ref, b->z_ref);
    return 1;
}
