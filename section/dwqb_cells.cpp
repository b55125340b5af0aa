// Closed cells of a part: the cells buffer with its table, matrix and three right-hand sides, the
// enumeration of a part's cells from the winged-edge faces, the assembly of the circulating-flow
// system and its elimination.
#include "dwqb.h"

#include <cmath>
#include <cstring>

namespace {
DWQB_State &S = DWQB_State_Data;

struct Cell_Entry {
    DWQB_Line *id;
    uint32_t word;
};

// One block: the cell table of the capacity, then the matrix and the three vectors of the
// current count (m + m^2 + 3 m eight-byte units for a table of 16-byte entries at most m).
struct Cells_Buffer {
    void *block = nullptr;
    int capacity = 0;
    int count = 0;
    Cell_Entry *table = nullptr;
    double *matrix = nullptr, *rhs[3] = {nullptr, nullptr, nullptr};
} B;

size_t block_bytes(int m) { return sizeof(Cell_Entry) * m + sizeof(double) * (size_t(m) * m + 3 * m); }

void layout(void) {
    B.table = static_cast<Cell_Entry *>(B.block);
    double *d = reinterpret_cast<double *>(B.table + B.capacity);
    int n = B.count;
    B.matrix = d;
    B.rhs[0] = d + n * n;
    B.rhs[1] = B.rhs[0] + n;
    B.rhs[2] = B.rhs[1] + n;
}

int find_cell(const DWQB_Line *face, uint32_t word) {
    for (int i = 0; i < B.count; ++i)
        if (B.table[i].id == face && ((B.table[i].word ^ word) & 0x30u) == 0) return i;
    return -1;
}

// Right and left cell of a line in the current table (-1 when it bounds no cell there).
void line_cells(const DWQB_Line *l, int *right, int *left) {
    *right = (l->right_face && (l->right_word & DWQB_SIDE_CELL)) ? find_cell(l->right_face, l->right_word) : -1;
    *left = (l->left_face && (l->left_word & DWQB_SIDE_CELL)) ? find_cell(l->left_face, l->left_word) : -1;
}

double &M(int i, int j) { return B.matrix[i * B.count + j]; }
} // namespace

int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line *id, uint32_t word) {
    int n1 = B.count + 1;
    if (n1 > B.capacity) {
        int m = B.count + 11;
        void *p = DWQB_Buffer_Realloc(B.block, static_cast<int>(block_bytes(m)));
        if (!p) {
            DWQB_Message("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n1);
            S.pass_fault = 1;
            return 0;
        }
        B.block = p;
        B.capacity = m;
    }
    B.count = n1;
    layout();
    B.table[n1 - 1] = {id, word};
    return 1;
}

int DWQB_Cells_Count(void) { return B.count; }
int DWQB_Cells_Capacity(void) { return B.capacity; }
void DWQB_Cells_Reset(void) {
    B.count = 0;
    if (B.block) layout();
}
double *DWQB_Cells_Matrix(void) { return B.count ? B.matrix : nullptr; }
double *DWQB_Cells_Rhs(int k) { return B.count && k >= 0 && k < 3 ? B.rhs[k] : nullptr; }

void DWQB_Cells_Clear_System(void) {
    if (B.count) std::memset(B.matrix, 0, sizeof(double) * (size_t(B.count) * B.count + 3 * B.count));
}

int DWQB_Visit_Cell(DWQB_Part **children, int count, DWQB_Line *cell, uint32_t word, const DWQB_Cell_Visitor *v) {
    if (v->before && !v->before(cell, word, v->data)) return 0;
    if (v->line) {
        for (int i = 0; children && i < count; ++i) {
            DWQB_Part *c = children[i];
            if (!c || !c->line) continue;
            DWQB_Line *l = c->line;
            if (l->left_face == cell && (l->left_word & DWQB_SIDE_CELL) && !v->line(l, cell, l->left_word, v->line_data))
                return 0;
            if (l->right_face == cell && (l->right_word & DWQB_SIDE_CELL) &&
                !v->line(l, cell, l->right_word, v->line_data))
                return 0;
        }
    }
    return v->after ? v->after(cell, word, v->data) : 1;
}

int DWQB_Visit_Part_Cells(DWQB_Part *part, const DWQB_Cell_Visitor *v) {
    if (!part || part->kind != 3) return 0;
    for (int i = 0; part->children && i < part->child_count; ++i) {
        DWQB_Part *c = part->children[i];
        if (!c || !c->line) continue;
        DWQB_Line *l = c->line;
        bool left = l->left_face == l && (l->left_word & DWQB_SIDE_CELL);
        if (left && !DWQB_Visit_Cell(part->children, part->child_count, l, l->left_word, v)) return 0;
        if (l->right_face == l && (l->right_word & DWQB_SIDE_CELL)) {
            if (left && ((l->left_word ^ l->right_word) & 0x30u) == 0) continue;
            if (!DWQB_Visit_Cell(part->children, part->child_count, l, l->right_word, v)) return 0;
        }
    }
    return 1;
}

int DWQB_Collect_Part_Cells(DWQB_Part *part) {
    DWQB_Cells_Reset();
    DWQB_Cell_Visitor cv{};
    cv.after = [](DWQB_Line *cell, uint32_t word, void *) { return REALLOC_DWQB_CELLS_BUFFER(cell, word); };
    return DWQB_Visit_Part_Cells(part, &cv);
}

namespace {
// Adds a line's flexibility (result 25) to the matrix and its k terms to the right-hand sides of
// the cells it bounds: + where the cell lies to the right of the line, - to the left; a wall
// between two cells adds the flexibility off the diagonal with the sign of their senses.
void add_cell_terms(const DWQB_Line *l, const double *terms, int k) {
    int i, j;
    line_cells(l, &i, &j);
    double f = l->leaf->r[24];
    auto add = [&](int c, uint32_t word) {
        double s = (word & DWQB_SIDE_RIGHT) ? 1 : -1;
        for (int n = 0; n < k; ++n) B.rhs[n][c] += s * terms[n];
        M(c, c) += f;
    };
    if (i >= 0) add(i, l->right_word);
    if (j >= 0) add(j, l->left_word);
    if (i >= 0 && j >= 0) {
        double x = ((l->left_word ^ l->right_word) & DWQB_SIDE_RIGHT) ? -1 : 1;
        M(i, j) += x * f;
        M(j, i) += x * f;
    }
}

// Calls fn(a, c) for the right and then the left cell c of a line, a = -1 where the line's face
// word marks the cell's right side, else +1.
template <class Fn> void for_line_cells(const DWQB_Line *l, Fn fn) {
    int i, j;
    line_cells(l, &i, &j);
    if (i >= 0) fn((l->right_word & DWQB_SIDE_RIGHT) ? -1.0 : 1.0, i);
    if (j >= 0) fn((l->left_word & DWQB_SIDE_RIGHT) ? -1.0 : 1.0, j);
}
} // namespace

int DWQB_Add_Torsion_Terms(DWQB_Line *l, int, void *) {
    if (l && l->leaf) add_cell_terms(l, &l->leaf->r[27], 1);
    return 1;
}

// Each wall carries the difference of the flows of its left and right cells.
int DWQB_Apply_Torsion_Flows(DWQB_Line *l, int, void *) {
    if (!l || !l->leaf) return 1;
    double *r = l->leaf->r;
    for_line_cells(l, [&](double a, int c) {
        r[16] += a * B.rhs[0][c];
        r[17] += a * B.rhs[0][c];
    });
    return 1;
}

// Right-hand sides: the V_y and V_z terms and the jump of omega along the line, whose solution is
// the circulating flow that closes the warping ordinate around each cell.
int DWQB_Add_Shear_Terms(DWQB_Line *l, int, void *) {
    if (!l || !l->leaf) return 1;
    const double *r = l->leaf->r;
    double t[3] = {r[25], r[26], r[0] - r[1]};
    add_cell_terms(l, t, 3);
    return 1;
}

// A constant flow only moves the chord: the deviations stay.
int DWQB_Apply_Shear_Flows(DWQB_Line *l, int, void *) {
    if (!l || !l->leaf) return 1;
    double *r = l->leaf->r;
    for_line_cells(l, [&](double a, int c) {
        double x1 = B.rhs[0][c], x2 = B.rhs[1][c], x3 = B.rhs[2][c];
        r[4] += a * x1, r[5] += a * x1;
        r[10] += a * x2, r[11] += a * x2;
        r[22] += a * x3, r[23] += a * x3;
        r[1] -= a * r[24] * x3;
    });
    return 1;
}

// Gauss elimination without pivot search. A variable whose diagonal is 0 is inactive and gets
// the solution 0. A diagonal that elimination leaves zero, non-finite or vanishingly small against
// its starting value is treated as inactive too instead of being divided by: the result is then 0
// (a singular system), else 1.
int DWQB_Solve_Cells_3(double *m, double *b1, double *b2, double *b3, int n, int mode) {
    if (!m || !b1 || n <= 0) return 1;
    double *b[3] = {b1, mode == 3 ? b2 : nullptr, mode == 3 ? b3 : nullptr};
    auto A = [&](int i, int j) -> double & { return m[i * n + j]; };
    const int small_n = 32;
    double d0_small[small_n];
    char active_small[small_n];
    double *d0 = d0_small;
    char *active = active_small;
    double *d0_heap = nullptr;
    char *act_heap = nullptr;
    if (n > small_n) {
        d0 = d0_heap = new double[n];
        active = act_heap = new char[n];
    }
    for (int i = 0; i < n; ++i) d0[i] = A(i, i);
    int ok = 1;
    auto usable = [&](int i) {
        double d = A(i, i);
        if (d0[i] == 0 && d == 0) return false;
        if (!std::isfinite(d) || std::fabs(d) <= 1e-12 * std::fabs(d0[i])) {
            ok = 0;
            return false;
        }
        return true;
    };
    for (int i = 0; i < n; ++i) {
        active[i] = usable(i);
        if (!active[i]) continue;
        for (int j = i + 1; j < n; ++j) {
            if (A(j, j) == 0) continue;
            double g = A(j, i) / A(i, i);
            for (int k = i + 1; k < n; ++k)
                if (A(k, k) != 0) A(j, k) -= g * A(i, k);
            for (double *v : b)
                if (v) v[j] -= g * v[i];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        for (double *v : b) {
            if (!v) continue;
            if (!active[i]) {
                v[i] = 0;
                continue;
            }
            double s = v[i];
            for (int k = i + 1; k < n; ++k)
                if (active[k]) s -= A(i, k) * v[k];
            v[i] = s / A(i, i);
        }
    }
    delete[] d0_heap;
    delete[] act_heap;
    if (!ok) S.pass_fault = 1;
    return ok;
}

int DWQB_Solve_Cells(double *m, double *b, int n) { return DWQB_Solve_Cells_3(m, b, nullptr, nullptr, n, 1); }

// The torsion system of one part: the circulating flows that close the warping shear flow of
// the part's cells, from the lines' results 25 and 28, added to their results 17 and 18.
void DWQB_Part_Torsion_System(DWQB_Part *part) {
    if (!DWQB_Collect_Part_Cells(part) || B.count == 0) return;
    DWQB_Cells_Clear_System();
    DWQB_Visitor v{};
    v.leaf = DWQB_Add_Torsion_Terms;
    if (!DWQB_Visit_Part(part, &v)) return;
    DWQB_Solve_Cells(B.matrix, B.rhs[0], B.count);
    v.leaf = DWQB_Apply_Torsion_Flows;
    DWQB_Visit_Part(part, &v);
}

// The shear system of one part: constant flows added to the V_y, V_z and closure flows.
int DWQB_Part_Shear_System(DWQB_Part *part) {
    if (!DWQB_Collect_Part_Cells(part) || B.count == 0) return 0;
    DWQB_Cells_Clear_System();
    DWQB_Visitor v{};
    v.leaf = DWQB_Add_Shear_Terms;
    if (!DWQB_Visit_Part(part, &v)) return 0;
    DWQB_Solve_Cells_3(B.matrix, B.rhs[0], B.rhs[1], B.rhs[2], B.count, 3);
    v.leaf = DWQB_Apply_Shear_Flows;
    DWQB_Visit_Part(part, &v);
    return 1;
}
