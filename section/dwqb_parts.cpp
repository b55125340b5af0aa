// The part tree's walks and sums: the visitors, the sums of the value blocks from the leaves up,
// the exact area integrals of an outline polygon, the centroid and principal axes of a value
// block, the trim of node pieces and the small callbacks other steps take by address.
#include "dwqb.h"
#include "num_constants.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

namespace {

// Turns outline edges into area integrals, gathers value blocks up the part tree and derives
// principal axes from them. Outline edges fill slots 0 to 13 of a block, DWQB_Sum_Part_Values adds
// up the children's blocks, and DWQB_Compute_Axis_Values reads slots 18 to 23. The warping sums
// add onto a block that the value sums have cleared, so they must run second. The two visit
// functions carry callbacks through the tree, and a callback returning 0 ends the walk. An edge is
// kept as midpoint and half-difference: its points are ym + dy s and zm + dz s, with s from -1 to
// 1.
struct Edge {
    double d, ym, zm, dy, dz;
    Edge(double y0, double z0, double y1, double z1)
        : d(y0 * z1 - y1 * z0), ym((y0 + y1) / 2), zm((z0 + z1) / 2), dy((y1 - y0) / 2), dz((z1 - z0) / 2) {}
};
} // namespace

// Green's theorem: an edge contributes D/(m + n + 2) times the mean of y^m z^n over the edge.
double DWQB_Int_Zk(int k, double y0, double z0, double y1, double z1) {
    // The sign follows the direction of travel. For the unit square run (0,0), (1,0), (1,1),
    // (0,1), the edges at y = 1 and z = 1 each have d = 1 and give 1/2, the other two give 0, and
    // the area is 1.
    Edge e(y0, z0, y1, z1);
    switch (k) {
    case 0: return e.d / 2;
    case 1: return e.d / 3 * e.zm;
    case 2: return e.d / 4 * (e.zm * e.zm + e.dz * e.dz / 3);
    // Over s from -1 to 1 the mean of s is 0 and that of s^2 is 1/3, which leaves only the even
    // terms. For z from 0 to 2, zm = dz = 1 and the mean of z^2 is 4/3.
    case 3: return e.d / 5 * (e.zm * e.zm * e.zm + e.zm * e.dz * e.dz);
    default: return 0;
    }
}

double DWQB_Int_Y_Zk(int k, double y0, double z0, double y1, double z1) {
    Edge e(y0, z0, y1, z1);
    switch (k) {
    case 0: return e.d / 3 * e.ym;
    case 1: return e.d / 4 * (e.ym * e.zm + e.dy * e.dz / 3);
    case 2:
        // mean of (ym + dy s)(zm + dz s)^2 = ym zm^2 + (ym dz^2 + 2 zm dy dz)/3
        return e.d / 5 * (e.ym * e.zm * e.zm + (e.ym * e.dz * e.dz + 2 * e.zm * e.dy * e.dz) / 3);
    default: return 0;
    }
}

double DWQB_Int_Y2_Zk(int k, double y0, double z0, double y1, double z1) {
    Edge e(y0, z0, y1, z1);
    switch (k) {
    case 0: return e.d / 4 * (e.ym * e.ym + e.dy * e.dy / 3);
    case 1: return e.d / 5 * (e.ym * e.ym * e.zm + (e.zm * e.dy * e.dy + 2 * e.ym * e.dy * e.dz) / 3);
    default: return 0;
    }
}

double DWQB_Int_Y3(double y0, double z0, double y1, double z1) {
    Edge e(y0, z0, y1, z1);
    return e.d / 5 * e.ym * (e.ym * e.ym + e.dy * e.dy);
}

// The caller zeroes v[0] to v[9] and *first before the first edge; the edges must form closed
// polygons for the sums to be area integrals.
void DWQB_Add_Outline_Edge(double *v, int *first, double y0, double z0, double y1, double z1) {
    v[0] += DWQB_Int_Zk(0, y0, z0, y1, z1);
    v[1] += DWQB_Int_Y_Zk(0, y0, z0, y1, z1);
    v[2] += DWQB_Int_Zk(1, y0, z0, y1, z1);
    v[3] += DWQB_Int_Y2_Zk(0, y0, z0, y1, z1);
    v[4] += DWQB_Int_Y_Zk(1, y0, z0, y1, z1);
    v[5] += DWQB_Int_Zk(2, y0, z0, y1, z1);
    v[6] += DWQB_Int_Y3(y0, z0, y1, z1);
    v[7] += DWQB_Int_Y2_Zk(1, y0, z0, y1, z1);
    v[8] += DWQB_Int_Y_Zk(2, y0, z0, y1, z1);
    v[9] += DWQB_Int_Zk(3, y0, z0, y1, z1);
    // The limits start from a real point, since zeros would wrongly pull the origin into the box.
    if (*first == 0) {
        v[10] = y0;
        v[11] = y1;
        v[12] = z0;
        v[13] = z1;
        *first = 1;
    }
    v[10] = std::fmin(v[10], std::fmin(y0, y1));
    v[11] = std::fmax(v[11], std::fmax(y0, y1));
    v[12] = std::fmin(v[12], std::fmin(z0, z1));
    v[13] = std::fmax(v[13], std::fmax(z0, z1));
}

// Children reach the leaf callback whatever their kind and are not descended into. When a callback
// returns 0, the steps after it are skipped, including the after callback.
int DWQB_Visit_Part(DWQB_Part *part, const DWQB_Visitor *vis) {
    if (!part || part->kind != 3) return 0;
    if (vis->before && !vis->before(part, vis->part_data)) return 0;
    if (vis->leaf && part->children && part->child_count > 0) {
        for (int i = 0; i < part->child_count; ++i) {
            DWQB_Part *c = part->children[i];
            if (c && !vis->leaf(c->line, c->kind, vis->leaf_data)) return 0;
        }
    }
    if (vis->entry && part->entries && part->entry_count > 0) {
        for (int i = 0; i < part->entry_count; ++i)
            if (!vis->entry(&part->entries[i], vis->entry_data)) return 0;
    }
    return vis->after ? vis->after(part, vis->part_data) : 1;
}

// Only direct children of the root are visited. A null or non-group child fails the whole walk
// here, whereas DWQB_Visit_Part passes over null children.
int DWQB_Visit_Section(const DWQB_Visitor *vis) {
    DWQB_Part *root = DWQB_State_Data.root;
    if (!root || root->kind != 3) return 0;
    if (vis->root_hook && !vis->root_hook(root, vis->root_data)) return 0;
    if ((vis->before || vis->leaf || vis->entry || vis->after) && root->children) {
        for (int i = 0; i < root->child_count; ++i) {
            DWQB_Part *p = root->children[i];
            if (!p || p->kind != 3) return 0;
            if (!DWQB_Visit_Part(p, vis)) return 0;
        }
    }
    return vis->final_hook ? vis->final_hook(root, vis->root_data) : 1;
}

void DWQB_Sum_Part_Values(DWQB_Part *g) {
    if (!g || g->kind != 3) return;
    std::memset(g->v, 0, sizeof g->v);
    bool first = true;
    for (int i = 0; g->children && i < g->child_count; ++i) {
        DWQB_Part *k = g->children[i];
        if (!k) continue;
        // A nested group must hold its own sums before they are added here.
        if (k->kind == 3) DWQB_Sum_Part_Values(k);
        // Children of kind 2 stay out of slots 0 to 9 and out of the limits, but still count in
        // slots 18 to 27, 45 and 47 to 49.
        if (k->kind != 2)
            for (int j = 0; j < 10; ++j) g->v[j] += k->v[j];
        for (int j = 18; j < 28; ++j) g->v[j] += k->v[j];
        for (int j : {45, 47, 48, 49}) g->v[j] += k->v[j];
        if (k->kind != 2) {
            // The first counted child supplies the limits, because the cleared block's zeros are
            // not real extremes.
            if (first) {
                for (int j = 10; j < 16; ++j) g->v[j] = k->v[j];
                first = false;
            } else {
                for (int j : {10, 12, 14}) g->v[j] = std::fmin(g->v[j], k->v[j]);
                for (int j : {11, 13, 15}) g->v[j] = std::fmax(g->v[j], k->v[j]);
            }
        }
    }
}

void DWQB_Sum_Part_Warping_Values(DWQB_Part *g) {
    if (!g || g->kind != 3) return;
    for (int i = 0; g->children && i < g->child_count; ++i) {
        DWQB_Part *k = g->children[i];
        if (!k) continue;
        if (k->kind == 3) DWQB_Sum_Part_Warping_Values(k);
        // These slots are added to, not set, so a second run without DWQB_Sum_Part_Values in
        // between would count the children twice.
        for (int j = 28; j < 35; ++j) g->v[j] += k->v[j];
    }
}

int DWQB_Compute_Axis_Values(const double *v, DWQB_Axis_Values *r) {
    if (!r) return 0;
    std::memset(r, 0, sizeof *r);
    r->a = v[18];
    r->int_y = v[19];
    r->int_z = v[20];
    r->int_zz = v[23];
    r->int_yy = v[21];
    r->int_yz = v[22];
    // Without positive area there is no centroid: y_c and z_c stay 0 and the moments remain about
    // the origin.
    if (r->a > 0) {
        r->y_c = r->int_y / r->a;
        r->z_c = r->int_z / r->a;
        r->i_y = r->int_zz - r->a * r->z_c * r->z_c;
        r->i_z = r->int_yy - r->a * r->y_c * r->y_c;
        r->i_yz = r->int_yz - r->a * r->y_c * r->z_c;
    } else {
        r->i_y = r->int_zz;
        r->i_z = r->int_yy;
        r->i_yz = r->int_yz;
    }
    // A product moment this small relative to the others counts as zero, so the axes stay
    // unrotated and rounding noise cannot turn them.
    if (std::fabs(r->i_yz) <= 1e-6 * (std::fabs(r->i_y) + std::fabs(r->i_z))) {
        r->alpha = 0;
        r->i_xi = r->i_y;
        r->i_eta = r->i_z;
    } else {
        double d = r->i_y - r->i_z;
        // This angle makes i1, the larger moment, belong to alpha. With i_y = 1, i_z = 3, i_yz =
        // 1, w is -135 degrees, alpha -67.5 degrees, and i1 and i2 are 3.414 and 0.586.
        double w = std::atan2(-2 * r->i_yz, d);
        double alpha = w / 2;
        double rr = std::sqrt(d * d + 4 * r->i_yz * r->i_yz);
        double i1 = (r->i_y + r->i_z + rr) / 2, i2 = (r->i_y + r->i_z - rr) / 2;
        if (w >= kPi) {
            alpha -= kPi;
            std::swap(i1, i2);
        } else if (w <= -kPi) {
            alpha += kPi;
            std::swap(i1, i2);
        }
        r->alpha = alpha;
        r->i_xi = i1;
        r->i_eta = i2;
    }
    // Keeps alpha within 45 degrees either way; a quarter turn exchanges the two axes, so their
    // moments swap too. The example above ends at alpha = 22.5 degrees with i_xi = 0.586 and i_eta
    // = 3.414.
    if (r->alpha < -kPi / 4 || r->alpha > kPi / 4) {
        std::swap(r->i_xi, r->i_eta);
        r->alpha += r->alpha > kPi / 4 ? -kPi / 2 : kPi / 2;
    }
    return 0;
}

void DWQB_Trim_Node_Pieces(DWQB_Outline_Piece *p, DWQB_Outline_Piece *q, double yf, double zf) {
    double dy = q->y_start - yf, dz = q->z_start - zf;
    double len = std::sqrt(dy * dy + dz * dz);
    if (len > 0) {
        dy /= len;
        dz /= len;
    } else {
        dy = 1;
        dz = 0;
    }
    // With the direction normalised, this is the signed distance across the ray from (yf, zf) to
    // the start of q, so the 1e-7 limits below are lengths.
    auto cross = [&](double ay, double az) { return dy * az - dz * ay; };
    double ny, nz;
    if (cross(q->y_start - p->y_start, q->z_start - p->z_start) < -1e-7) {
        ny = p->y_start;
        nz = p->z_start;
    } else if (cross(q->y_end - q->y_start, q->z_end - q->z_start) < -1e-7) {
        ny = q->y_end;
        nz = q->z_end;
    } else {
        return;
    }
    // Both pieces get the same point, which keeps the outline connected; the piece that ran
    // backwards shrinks to zero length.
    p->y_end = q->y_start = ny;
    p->z_end = q->z_start = nz;
}

int DWQB_Scale_Line_Torsion_Flow(DWQB_Shear_Entry *entry, void *factor) {
    if (entry && entry->line && entry->line->leaf) entry->line->leaf->r[22] *= *static_cast<double *>(factor);
    return 1;
}

int DWQB_Count_Entry(DWQB_Shear_Entry *entry, void *counter) {
    // Counts under the same condition by which DWQB_Plastic_Line_Entry fills a record, so the
    // count fits the array.
    if (entry && entry->line) static_cast<DWQB_Entry_Counter *>(counter)->count++;
    return 1;
}

// Elements must begin with an int, which serves as the sort key.
int DWQB_Compare_First_Int(const void *a, const void *b) {
    return *static_cast<const int *>(a) - *static_cast<const int *>(b);
}
