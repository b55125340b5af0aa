// The outline pieces of a profile geometry from the section engine: each line's two faces as
// point lists around the centroid (more points on arcs in the fine mode, arc midpoints marked in
// the arc mode), filled into the region tables' piece table. The program's wiring registers it
// with the exchange layer.
#include "dwqb.h"
#include "profil_engine.h"
#include "profil_regions.h"

namespace {

int outline_pieces(Profil_Geometry *g, int mode) {
    if (!g || Profil_Geometry_Compute(g) < 0) return 0;
    DWQB_Section_Values values{};
    if (!DWQB_Get_Section_Values(&values)) return 0;
    const double yc = values.v[22], zc = values.v[23];
    if (g->line_count < 1 || !Profil_Pieces_Begin(2 * g->line_count)) return 0;
    int k = 0;
    for (int j = 0; j < g->line_count; ++j) {
        const DWQB_Outline_Piece *pieces = DWQB_Find_Line_Outline(j);
        if (!pieces) {
            ++k;
            continue;
        }
        for (int p = 0; p < 10; ++p) {
            if (p == 5) ++k;
            if (p == 0 || p == 5) continue;
            const DWQB_Outline_Piece &piece = pieces[p];
            if (!(piece.flags & DWQB_PIECE_DONE) || (piece.flags & DWQB_PIECE_EMPTY)) continue;
            const int q = piece.segments;
            int m = 1;
            double step = 0;
            if ((piece.flags & DWQB_PIECE_ARC) && q >= 2) {
                if (p == 2 || p == 7) {
                    m = mode == 1 ? 2 * q : mode == 2 ? 6 : q;
                    if (mode == 2) step = 1.0 / 3;
                } else {
                    m = mode == 0 || mode == 2 ? 2 : q;
                    if (mode == 0 || mode == 2) step = 1;
                }
            }
            if (step == 0) step = 2.0 / m;
            for (int i = 0; i < m; ++i) {
                double y = 0, z = 0;
                DWQB_Line_Point(i * step - 1, &piece, &y, &z);
                Profil_Pieces_Append(k, y - yc, z - zc, mode == 2 && (i & 1) ? 1.0 : 0.0);
            }
        }
        ++k;
    }
    return k;
}

} // namespace

void Profil_Register_Outline_Pieces(void) { Profil_Outline_Pieces_Hook = outline_pieces; }
