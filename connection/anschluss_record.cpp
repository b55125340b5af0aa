// Side selection of the connection geometry: the side by number, whether `sides` uses it, and the
// row count of a side bounded by its row tables.
#include "anschluss_record.h"

Anschluss_Side *Anschluss_Geometry_Side(Anschluss_Geometry *g, int side) {
    if (!g) return nullptr;
    if (side == 0) return &g->right;
    if (side == 1) return &g->left;
    return nullptr;
}

const Anschluss_Side *Anschluss_Geometry_Side(const Anschluss_Geometry *g, int side) {
    return Anschluss_Geometry_Side(const_cast<Anschluss_Geometry *>(g), side);
}

bool Anschluss_Side_In_Use(const Anschluss_Geometry *g, int side) {
    if (!g || side < 0 || side > 1) return false;
    return g->sides == ANSCHLUSS_SIDES_BOTH || g->sides == side;
}

int Anschluss_Side_Rows(const Anschluss_Side *s) {
    if (!s || s->rows < 0) return 0;
    return s->rows > ANSCHLUSS_MAX_ROWS ? ANSCHLUSS_MAX_ROWS : s->rows;
}
