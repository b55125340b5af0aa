// Runs the section engine for the profile geometries of the exchange layer: the lines go to the
// engine with their thicknesses, sagitta, end angles and radii, and each line's outline pieces come
// back as points. The program's wiring registers it as the exchange layer's outline hook.
#include "profil_engine.h"

#include "dwqb.h"
#include "num_constants.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

}  // namespace

// Feeds a geometry's nodes and lines to the section engine, has it compute, and samples the
// resulting outline pieces into point arrays that each line owns. The engine keeps one shared
// state, so the outlines must be read before anything else clears or refills it. The points also
// give the geometry's extent. Registration only stores the function in the exchange layer's hook,
// through which that layer reaches the engine above it.
void Profil_Register_Geometry_Outline(void) { Profil_Geometry_Outline_Hook = Profil_Geometry_Engine_Outline; }

int Profil_Geometry_Compute(const Profil_Geometry *g) {
    if (!g) return -1;
    DWQB_Clear();
    // Skipped nodes leave gaps in the ids, so an id still equals the index that node_a and node_b
    // hold.
    for (int i = 0; i < g->node_count; ++i)
        if (g->nodes[i]->line_count != 0) DWQB_Add_Node(i, g->nodes[i]->y, g->nodes[i]->z);
    for (int i = 0; i < g->line_count; ++i) {
        const Profil_Geometry_Line *l = g->lines[i];
        // The geometry holds its end angles in degrees and the engine gets radians: 90 becomes
        // about 1.571.
        const DWQB_Line_Params p{l->t_a,   l->t_b,   l->sagitta, l->angle_a * kRadPerDeg, l->angle_b * kRadPerDeg,
                                 l->r1_a,  l->r2_a,  l->r1_b,    l->r2_b};
        DWQB_Add_Line(i, 0, l->node_a, l->node_b, &p);
    }
    return DWQB_Compute();
}

void Profil_Geometry_Engine_Outline(Profil_Geometry *g) {
    if (!g) return;
    Profil_Geometry_Compute(g);
    bool first = true;
    for (int i = 0; i < g->line_count; ++i) {
        Profil_Geometry_Line *l = g->lines[i];
        // Old points go first, so a repeated call does not leak and a line without an outline ends
        // with null arrays and a zero count.
        std::free(l->outline_y);
        std::free(l->outline_z);
        l->outline_y = l->outline_z = nullptr;
        l->outline_count = 0;
        const DWQB_Outline_Piece *pieces = DWQB_Find_Line_Outline(i);
        if (!pieces) continue;
        std::vector<double> ys, zs;
        for (int k = 0; k < 10; ++k) {
            const DWQB_Outline_Piece &p = pieces[k];
            if (!(p.flags & DWQB_PIECE_DONE) || (p.flags & DWQB_PIECE_EMPTY)) continue;
            const int q = p.segments;
            // A straight piece, or an arc of fewer than two segments, gives one point. With q = 4
            // an arc gives 4 points, and 8 as piece 2 or 7.
            const int count = (!(p.flags & DWQB_PIECE_ARC) || q < 2) ? 1 : ((k == 2 || k == 7) ? 2 * q : q);
            for (int j = 0; j < count; ++j) {
                double y, z;
                // The parameter starts at -1 and stops short of 1: a count of 4 gives -1, -0.5, 0
                // and 0.5.
                DWQB_Line_Point(count == 1 ? -1.0 : j * (2.0 / count) - 1, &p, &y, &z);
                ys.push_back(y);
                zs.push_back(z);
            }
        }
        if (ys.empty()) continue;
        l->outline_y = static_cast<double *>(std::malloc(ys.size() * sizeof(double)));
        l->outline_z = static_cast<double *>(std::malloc(zs.size() * sizeof(double)));
        // Both arrays or neither: a half-filled pair would break the rule that the count holds for
        // both.
        if (!l->outline_y || !l->outline_z) {
            std::free(l->outline_y);
            std::free(l->outline_z);
            l->outline_y = l->outline_z = nullptr;
            continue;
        }
        std::copy(ys.begin(), ys.end(), l->outline_y);
        std::copy(zs.begin(), zs.end(), l->outline_z);
        l->outline_count = static_cast<int>(ys.size());
        for (size_t j = 0; j < ys.size(); ++j) {
            // The first point of the whole geometry seeds the extent; without any point the old
            // extent stays.
            if (first) {
                g->y_min = g->y_max = ys[j];
                g->z_min = g->z_max = zs[j];
                first = false;
            }
            g->y_min = std::min(g->y_min, ys[j]);
            g->y_max = std::max(g->y_max, ys[j]);
            g->z_min = std::min(g->z_min, zs[j]);
            g->z_max = std::max(g->z_max, zs[j]);
        }
    }
}
