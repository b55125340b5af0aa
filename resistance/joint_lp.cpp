// Joint resistance under N, M and V: model and result records and the solve that states the
// joint as a linear program (row forces as columns, resistances as bounds and rows) for lp_solve.
// This is the only file that includes lp_solve's header; it defines many macros.
#include "joint_lp.h"
#include "joint_neutral_axis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <lpsolve/lp_lib.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr double kDefaultK = 100000.0;

int clamp_count(int n) { return n < 0 ? 0 : n; }

// lp_solve's model is kept between solves. make_lp tries to load an external BLAS library each
// time it is called, and that failed library search costs about a millisecond here, ten times
// the solve itself. So the model is made once per thread and emptied for the next solve; after
// a solve that did not end optimal it is deleted and the next solve makes a new one.
struct Lp_Cache {
    lprec* lp = nullptr;
    void release() {
        if (lp) delete_lp(lp);
        lp = nullptr;
    }
    ~Lp_Cache() { release(); }
};
thread_local Lp_Cache lp_cache;

// Returns the model with ncol empty columns and no rows, in the state of a new model; null when
// lp_solve has no memory.
lprec* empty_lp(int ncol) {
    lprec* lp = lp_cache.lp;
    if (lp) {
        // A solve leaves the model scaled, marked as presolved and with the pivoting rule it
        // ended with; a new model starts unscaled, unpresolved and without a rule, and the
        // results must not depend on the solve before.
        unscale(lp);
        bool ok = resize_lp(lp, 0, 0) != 0;
        lp->wasPresolved = FALSE;
        lp->_piv_rule_ = 0;
        for (int j = 0; ok && j < ncol; ++j) ok = add_columnex(lp, 0, nullptr, nullptr) != 0;
        if (ok) return lp;
        lp_cache.release();
    }
#ifdef __GLIBC__
    // Every solve allocates and frees some 300 KB of work memory. Above glibc's default trim
    // threshold of 128 KB that memory goes back to the system after each solve and is faulted
    // in again by the next one, which costs more than the solve; keep up to 1 MB instead.
    static const bool trim_set = mallopt(M_TRIM_THRESHOLD, 1 << 20) != 0;
    (void)trim_set;
#endif
    lp_cache.lp = make_lp(0, ncol);
    return lp_cache.lp;
}

// Deletes the kept model unless the solve is marked as ended optimal.
struct Lp_Use {
    bool keep = false;
    ~Lp_Use() {
        if (!keep) lp_cache.release();
    }
};

int map_solve_result(int r) {
    switch (r) {
    case NOMEMORY: return JOINTNMV_ERR_MEMORY;
    case NUMFAILURE:
    case ACCURACYERROR: return JOINTNMV_ERR_NUMERIC;
    case INFEASIBLE: return JOINTNMV_ERR_INFEASIBLE;
    case UNBOUNDED: return JOINTNMV_ERR_UNBOUNDED;
    case DEGENERATE: return JOINTNMV_ERR_DEGENERATE;
    default: return JOINTNMV_ERR_LP;
    }
}

bool inactive(int state) { return (state & JOINTNMV_STATE_INACTIVE) != 0; }

// Whether z lies on the pivot side of the reference row (the side towards which the rows
// of a linear distribution decrease).
bool on_pivot_side(double dz, double z, double zref) { return dz >= 0 ? z >= zref : z <= zref; }

}  // namespace

jointNMV_Model* jointNMV_Create_Model(int nT, int nC, int nTG, int nCG) {
    nT = clamp_count(nT);
    nC = clamp_count(nC);
    nTG = clamp_count(nTG);
    nCG = clamp_count(nCG);
    size_t size = sizeof(jointNMV_Model) + nT * sizeof(jointNMV_Tension_Row) +
                  nC * sizeof(jointNMV_Compression_Row) + (nTG + nCG) * sizeof(jointNMV_Group);
    auto* block = static_cast<unsigned char*>(std::calloc(1, size));
    if (!block) return nullptr;
    auto* m = reinterpret_cast<jointNMV_Model*>(block);
    unsigned char* p = block + sizeof(jointNMV_Model);
    m->nT = nT;
    m->nC = nC;
    m->nTG = nTG;
    m->nCG = nCG;
    m->tension = reinterpret_cast<jointNMV_Tension_Row*>(p);
    p += nT * sizeof(jointNMV_Tension_Row);
    m->compression = reinterpret_cast<jointNMV_Compression_Row*>(p);
    p += nC * sizeof(jointNMV_Compression_Row);
    m->tension_groups = reinterpret_cast<jointNMV_Group*>(p);
    p += nTG * sizeof(jointNMV_Group);
    m->compression_groups = reinterpret_cast<jointNMV_Group*>(p);
    jointNMV_Reset_Model(m);
    return m;
}

void jointNMV_Reset_Model(jointNMV_Model* m) {
    if (!m) return;
    m->flags = 0;
    m->ft = 5.0 / 7.0;
    m->fv = 1.0;
    m->tol = 1e-6;
    m->ref = 0;
    m->z0 = 0;
    m->dir = 1;
    m->zNA = 0;
    for (int i = 0; i < m->nT; ++i) m->tension[i] = {0, 0, 0, kDefaultK, 0};
    for (int i = 0; i < m->nC; ++i) m->compression[i] = {0, 0, 0, kDefaultK, 0};
    for (int i = 0; i < m->nTG; ++i) m->tension_groups[i] = {0, 0, 0, 0};
    for (int i = 0; i < m->nCG; ++i) m->compression_groups[i] = {0, 0, 0, 0};
    jointNMV_Clear_Loads(m);
}

jointNMV_Model* jointNMV_Clear_Loads(jointNMV_Model* m) {
    if (!m) return m;
    m->dN = m->dM = m->dV = 0;
    m->N0 = m->M0 = m->V0 = 0;
    return m;
}

void jointNMV_Free_Model(jointNMV_Model* m) { std::free(m); }

jointNMV_Result* jointNMV_Create_Result(int nT, int nC, int nTG, int nCG) {
    nT = clamp_count(nT);
    nC = clamp_count(nC);
    nTG = clamp_count(nTG);
    nCG = clamp_count(nCG);
    size_t nd = 6 * size_t(nT) + 2 * size_t(nC) + nTG + nCG;  // Ft Fc V Ut Uc Uv UTG UCG UNMV
    size_t ni = 3 * size_t(nT) + nC + nTG + nCG;               // the six state arrays
    size_t size = sizeof(jointNMV_Result) + nd * sizeof(double) + ni * sizeof(int);
    auto* block = static_cast<unsigned char*>(std::calloc(1, size));
    if (!block) return nullptr;
    auto* r = reinterpret_cast<jointNMV_Result*>(block);
    r->nT = nT;
    r->nC = nC;
    r->nTG = nTG;
    r->nCG = nCG;
    auto* d = reinterpret_cast<double*>(block + sizeof(jointNMV_Result));
    r->Ft = d; d += nT;
    r->Fc = d; d += nC;
    r->V = d; d += nT;
    r->Ut = d; d += nT;
    r->Uc = d; d += nC;
    r->Uv = d; d += nT;
    r->UTG = d; d += nTG;
    r->UCG = d; d += nCG;
    r->UNMV = d; d += nT;
    auto* s = reinterpret_cast<int*>(d);
    r->tension_state = s; s += nT;
    r->compression_state = s; s += nC;
    r->shear_state = s; s += nT;
    r->tension_group_state = s; s += nTG;
    r->compression_group_state = s; s += nCG;
    r->interaction_state = s;
    jointNMV_Reset_Result(r);
    return r;
}

void jointNMV_Reset_Result(jointNMV_Result* r) {
    if (!r) return;
    const int nT = r->nT, nC = r->nC, nTG = r->nTG, nCG = r->nCG;
    r->flags = 0;
    r->error = 0;
    r->n_tension = nT;
    r->n_compression = nC;
    r->n_shear = nT;
    r->n_tension_groups = nTG;
    r->n_compression_groups = nCG;
    r->n_interaction = nT;
    for (double* a : {r->Ft, r->V, r->Ut, r->Uv, r->UNMV}) std::fill(a, a + nT, 0.0);
    for (double* a : {r->Fc, r->Uc}) std::fill(a, a + nC, 0.0);
    std::fill(r->UTG, r->UTG + nTG, 0.0);
    std::fill(r->UCG, r->UCG + nCG, 0.0);
    for (int* a : {r->tension_state, r->shear_state, r->interaction_state}) std::fill(a, a + nT, 0);
    std::fill(r->compression_state, r->compression_state + nC, 0);
    std::fill(r->tension_group_state, r->tension_group_state + nTG, 0);
    std::fill(r->compression_group_state, r->compression_group_state + nCG, 0);
    r->dir = 1;
    r->zNA = 0;
    r->N = r->M = r->V_total = 0;
    r->dN = r->dM = r->dV = r->N0 = r->M0 = r->V0 = 0;
    r->Vzug = r->Vmax = r->Vmin = 0;
    r->resN = r->resM = r->resV = 0;
    r->Ft_total = r->Fc_total = 0;
    r->zt = r->zc = r->lever = 0;
    r->U = 0;
    r->factor = 0;
}

void jointNMV_Free_Result(jointNMV_Result* r) { std::free(r); }

void jointNMV_Release_Solver() { lp_cache.release(); }

namespace {

// Marks a load that no active row can carry: no resistance at all.
int not_carried(jointNMV_Result* r) {
    r->error = JOINTNMV_ERR_NOT_CARRIED;
    r->factor = 0;
    r->U = 1e10;
    return 0;
}

// Sets the row states of groups of one kind; rows of a group without resistance go inactive.
void group_states(const jointNMV_Group* groups, int n, int* gstate, int* rstate, int nrows) {
    for (int g = 0; g < n; ++g) {
        const jointNMV_Group& gr = groups[g];
        int from = gr.from < 0 ? 0 : gr.from;
        int to = gr.to >= nrows ? nrows - 1 : gr.to;
        if ((gr.flags & JOINTNMV_ROW_OFF) || gr.to < gr.from) {
            gstate[g] = JOINTNMV_STATE_INACTIVE;
            continue;
        }
        if (gr.R <= 0) {
            for (int i = from; i <= to; ++i) rstate[i] |= JOINTNMV_STATE_INACTIVE;
            gstate[g] = JOINTNMV_STATE_INACTIVE;
        }
    }
    for (int g = 0; g < n; ++g) {
        if (inactive(gstate[g])) continue;
        int from = groups[g].from < 0 ? 0 : groups[g].from;
        int to = groups[g].to >= nrows ? nrows - 1 : groups[g].to;
        bool any = false;
        for (int i = from; i <= to; ++i) any = any || !inactive(rstate[i]);
        if (!any) gstate[g] = JOINTNMV_STATE_INACTIVE;
    }
}

// A step's answer when the solve goes on; any other value is what jointNMV_Solve returns.
constexpr int kGoOn = -1;

// One solve: the model, the result and what the steps hand on to each other (the loads as the
// program reads them, the flags, the linearisation, the neutral axis, the active rows, the
// column numbers, the work buffer and lp_solve's model). The steps run in the order of the
// members below; the model is built in the same order every time, so that equal joints give
// equal results to the last bit.
struct Lp_Solve {
    jointNMV_Model* m;
    jointNMV_Result* r;
    int nT = m->nT, nC = m->nC;
    // the loads; a negative shear direction is turned round, s holds the sign of the row shears
    double tol = 0, dN = 0, dM = 0, N0 = 0, M0 = 0, dV = 0, V0 = 0, s = 1.0;
    bool nZero = false, mZero = false, loaded = false, naMode = false;
    int flags = 0;
    // linearisation
    bool linOn = false;
    int ref = 0;
    double dz = 0, h0 = 0, K0 = kDefaultK;
    // neutral axis of neutral-axis mode
    double zNA = 0;
    int dirNA = 1;
    // active rows, groups and interaction rows; rows under the linear distribution
    int aT = 0, aC = 0, aV = 0, aTG = 0, aCG = 0, aI = 0, lin = 0;
    bool linApplies = false;
    // columns: 0 for a row without a column
    bool shearOnly = false, withV = false, interactionRows = false;
    std::vector<int> colT{}, colC{}, colV{};
    int ncol = 0, nrows = 0;
    // one work buffer: a dense row (column 0 unused) and the column numbers of a sparse row
    std::vector<double> row{};
    std::vector<int> cols{};
    double Y = 0.001;  // the largest lever of a row, at least 1 mm
    // the objective's components and scale
    double eN = 0, eM = 0, eV = 0, u = 0;
    lprec* lp = nullptr;
    int cnt = 0;  // coefficients of the sparse row being put together
    double factor = 0;

    int* ts() const { return r->tension_state; }
    int* ss() const { return r->shear_state; }
    int* cs() const { return r->compression_state; }
    int fail(int error) const {
        r->error = error;
        return 0;
    }

    int loads();
    void linearisation();
    void neutral_axis();
    void row_states();
    void active_counts();
    int carried();
    void columns();
    bool work_buffer();
    int bounds();
    int objective();
    bool emit(int type, double rhs);
    void put(int col, double v);
    bool group_rows();
    bool interaction_rows();
    bool equilibrium_rows();
    bool direction_rows();
    bool linear_rows();
    int solved();
    double val(int col) const { return row[col - 1]; }
    void read_rows();
    void read_shear();
    void read_groups();
};

// The loads and the flags they set. kGoOn, or 1 when there is nothing to solve, or the load
// that no row can carry.
int Lp_Solve::loads() {
    r->dN = m->dN;
    r->dM = m->dM;
    r->dV = m->dV;
    r->N0 = m->N0;
    r->M0 = m->M0;
    r->V0 = m->V0;
    tol = m->tol > 0 ? m->tol : 0.0;
    dN = m->dN, dM = m->dM, N0 = m->N0, M0 = m->M0;
    dV = m->dV, V0 = m->V0;
    if (dV < 0) {
        dV = -dV;
        V0 = -V0;
        s = -1.0;
    }
    nZero = std::fabs(dN) <= tol, mZero = std::fabs(dM) <= tol;
    const bool vZero = std::fabs(dV) <= tol;
    loaded = !nZero || !mZero || !vZero;
    flags = m->flags;
    if (nZero && mZero) flags |= JOINTNMV_NO_NM;
    if (nZero && !mZero) flags |= JOINTNMV_DN_ZERO;
    if (mZero && !nZero) flags |= JOINTNMV_DM_ZERO;
    if (vZero) flags |= JOINTNMV_NO_V | JOINTNMV_DV_ZERO;
    if (flags & (JOINTNMV_NO_NM | JOINTNMV_NO_V)) flags |= JOINTNMV_NO_INTERACTION;
    naMode = (m->flags & JOINTNMV_NEUTRAL_AXIS) != 0;
    if (!naMode) flags &= ~(JOINTNMV_NEUTRAL_AXIS | JOINTNMV_NEUTRAL_AXIS_AUTO);
    r->flags = flags;
    if (nT + nC == 0) {
        // No row at all: a load is not carried.
        if (loaded) return not_carried(r);
        return 1;
    }
    if ((flags & JOINTNMV_NO_NM) && (flags & JOINTNMV_NO_V)) return 1;
    return kGoOn;
}

// Linearisation data: the reference row, its lever to the pivot and its stiffness.
void Lp_Solve::linearisation() {
    linOn = (m->flags & JOINTNMV_LINEAR) && m->ref >= 0 && m->ref < nT;
    ref = m->ref;
    if (linOn) {
        dz = m->z0 - m->tension[ref].z;
        h0 = std::fabs(dz);
        K0 = m->tension[ref].K;
    }
}

// Neutral axis of neutral-axis mode: computed from the elastic distribution, or the model's.
void Lp_Solve::neutral_axis() {
    if (!naMode) return;
    if (m->flags & JOINTNMV_NEUTRAL_AXIS_AUTO) {
        jointNMV_Neutral_Axis_Elastic(m, 1e-6, &zNA, &dirNA, nullptr);
    } else {
        zNA = m->zNA;
        dirNA = m->dir;
    }
    r->zNA = zNA;
    r->dir = dirNA;
}

// Row states: rows switched off, beyond the pivot of the linear distribution, on the wrong side
// of the neutral axis or without resistance go inactive; then the groups and the interaction.
void Lp_Solve::row_states() {
    int* t = ts();
    int* v = ss();
    int* c = cs();
    for (int i = 0; i < nT; ++i) {
        const jointNMV_Tension_Row& tr = m->tension[i];
        if (tr.flags & JOINTNMV_ROW_OFF) {
            t[i] = JOINTNMV_STATE_INACTIVE | JOINTNMV_STATE_NO_SHEAR_SUM;
            v[i] = JOINTNMV_STATE_INACTIVE;
            continue;
        }
        bool off = false;
        if (linOn && i != ref) off = dz >= 0 ? tr.z >= m->z0 : tr.z <= m->z0;
        if (naMode) {
            int d = tr.z < zNA ? -dirNA : dirNA;
            if (tr.z == zNA || d < 1) off = true;
        }
        if (off) {
            t[i] = JOINTNMV_STATE_INACTIVE;
            if (tr.flags & JOINTNMV_ROW_SHEAR_IN_TENSION) {
                t[i] |= JOINTNMV_STATE_NO_SHEAR_SUM;
                v[i] = JOINTNMV_STATE_INACTIVE;
            }
        }
        if (tr.FtR <= 0) t[i] |= JOINTNMV_STATE_INACTIVE;
        if (tr.FvR <= 0) {
            t[i] |= JOINTNMV_STATE_NO_SHEAR_SUM;
            v[i] = JOINTNMV_STATE_INACTIVE;
        }
    }
    for (int k = 0; k < nC; ++k) {
        const jointNMV_Compression_Row& cr = m->compression[k];
        bool off = (cr.flags & JOINTNMV_ROW_OFF) || cr.FcR <= 0;
        if (naMode) {
            int d = cr.z < zNA ? -dirNA : dirNA;
            if (cr.z == zNA || d >= 0) off = true;
        }
        if (off) c[k] = JOINTNMV_STATE_INACTIVE;
    }
    group_states(m->tension_groups, m->nTG, r->tension_group_state, t, nT);
    group_states(m->compression_groups, m->nCG, r->compression_group_state, c, nC);
    for (int i = 0; i < nT; ++i)
        r->interaction_state[i] = (!inactive(t[i]) && v[i] == 0) ? 0 : JOINTNMV_STATE_INACTIVE;
}

// The counts of active entries, the rows under the linear distribution and the flags they set.
void Lp_Solve::active_counts() {
    for (int i = 0; i < nT; ++i) {
        aT += !inactive(ts()[i]);
        aV += ss()[i] == 0;
        aI += r->interaction_state[i] == 0;
    }
    for (int k = 0; k < nC; ++k) aC += !inactive(cs()[k]);
    for (int g = 0; g < m->nTG; ++g) aTG += !inactive(r->tension_group_state[g]);
    for (int g = 0; g < m->nCG; ++g) aCG += !inactive(r->compression_group_state[g]);
    r->n_tension = aT;
    r->n_compression = aC;
    r->n_shear = aV;
    r->n_tension_groups = aTG;
    r->n_compression_groups = aCG;
    r->n_interaction = aI;

    if (linOn && !inactive(ts()[ref])) {
        for (int i = 0; i < nT; ++i)
            if (i != ref && !inactive(ts()[i]) && on_pivot_side(dz, m->tension[i].z, m->tension[ref].z)) ++lin;
    }
    linApplies = lin > 0;
    if (linApplies) flags |= JOINTNMV_LINEAR;
    else flags &= ~(JOINTNMV_LINEAR | JOINTNMV_LINEAR_STIFF);

    if (aT + aC == 0) flags |= JOINTNMV_NO_NM;
    if (aV == 0) flags |= JOINTNMV_NO_V | JOINTNMV_NO_INTERACTION;
    if (aI == 0) flags |= JOINTNMV_NO_INTERACTION;
    r->flags = flags;
}

// kGoOn while the active rows can take the load; else 1 for no load, 0 for a load not carried.
int Lp_Solve::carried() {
    // A normal force or moment that no tension or compression row can take is not carried;
    // treating it as a shear-only load would report a resistance the joint does not have.
    if (aT + aC == 0 && (!nZero || !mZero)) return not_carried(r);
    if ((flags & JOINTNMV_NO_NM) && (flags & JOINTNMV_NO_V)) {
        if (loaded) return not_carried(r);
        return 1;
    }
    return kGoOn;
}

// Columns: row forces in tension, in compression, then the row shears; and the count of rows.
void Lp_Solve::columns() {
    shearOnly = (flags & JOINTNMV_NO_NM) != 0;
    withV = (flags & JOINTNMV_NO_V) == 0;
    colT.assign(nT, 0), colC.assign(nC, 0), colV.assign(nT, 0);
    if (!shearOnly) {
        for (int i = 0; i < nT; ++i)
            if (!inactive(ts()[i])) colT[i] = ++ncol;
        for (int k = 0; k < nC; ++k)
            if (!inactive(cs()[k])) colC[k] = ++ncol;
    }
    if (shearOnly || withV) {
        for (int i = 0; i < nT; ++i)
            if (ss()[i] == 0) colV[i] = ++ncol;
    }
    const int E = shearOnly ? 1 : (2 + (withV ? 1 : 0));
    interactionRows = (flags & JOINTNMV_NO_INTERACTION) == 0;
    nrows = E - 1 + (shearOnly ? 0 : aTG + aCG) + (interactionRows ? aI : 0) + (shearOnly ? 0 : lin);
}

// The work buffer and the largest lever; false without memory.
bool Lp_Solve::work_buffer() {
    try {
        row.assign(ncol + 2, 0.0);
        cols.assign(ncol + 2, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int i = 0; i < nT; ++i)
        if (!(m->tension[i].flags & JOINTNMV_ROW_OFF)) Y = std::max(Y, std::fabs(m->tension[i].z));
    for (int k = 0; k < nC; ++k)
        if (!(m->compression[k].flags & JOINTNMV_ROW_OFF)) Y = std::max(Y, std::fabs(m->compression[k].z));
    return true;
}

// lp_solve's model with a column per row force and the resistances as upper bounds.
int Lp_Solve::bounds() {
    lp = empty_lp(ncol);
    if (!lp) return fail(JOINTNMV_ERR_MEMORY);
    set_maxim(lp);
    set_verbose(lp, CRITICAL);
    for (int i = 0; i < nT; ++i) {
        if (colT[i] && !set_upbo(lp, colT[i], m->tension[i].FtR)) return fail(JOINTNMV_ERR_LP);
        if (colV[i] && !set_upbo(lp, colV[i], m->tension[i].FvR)) return fail(JOINTNMV_ERR_LP);
    }
    for (int k = 0; k < nC; ++k)
        if (colC[k] && !set_upbo(lp, colC[k], m->compression[k].FcR)) return fail(JOINTNMV_ERR_LP);
    set_add_rowmode(lp, TRUE);
    return kGoOn;
}

// Objective u (dN N + dM M + dV V); components marked zero contribute nothing.
int Lp_Solve::objective() {
    eN = (flags & (JOINTNMV_NO_NM | JOINTNMV_DN_ZERO)) ? 0.0 : dN;
    eM = (flags & (JOINTNMV_NO_NM | JOINTNMV_DM_ZERO)) ? 0.0 : dM;
    eV = withV ? dV : 0.0;
    const double sum2 = eN * eN + eM * eM + eV * eV;
    u = sum2 > 0 ? 1.0 / sum2 : 0.0;
    for (int i = 0; i < nT; ++i) {
        if (colT[i]) row[colT[i]] = (eN + eM * m->tension[i].z) * u;
        if (colV[i]) row[colV[i]] = eV * u;
    }
    for (int k = 0; k < nC; ++k)
        if (colC[k]) row[colC[k]] = -(eN + eM * m->compression[k].z) * u;
    if (!set_obj_fn(lp, row.data())) return fail(JOINTNMV_ERR_LP);
    if (!resize_lp(lp, nrows, get_Ncolumns(lp))) return fail(JOINTNMV_ERR_LP);
    std::fill(row.begin(), row.end(), 0.0);
    return kGoOn;
}

// Sparse rows: coefficients in row[] at the column numbers in cols[]. Zero coefficients are left
// out, as a new model would drop them (a kept model would store them).
void Lp_Solve::put(int col, double v) {
    if (col && v != 0) {
        cols[cnt] = col;
        row[cnt] = v;
        ++cnt;
    }
}

bool Lp_Solve::emit(int type, double rhs) {
    bool ok = add_constraintex(lp, cnt, row.data(), cols.data(), type, rhs);
    cnt = 0;
    return ok;
}

// The group resistances: the sum of a group's row forces.
bool Lp_Solve::group_rows() {
    for (int g = 0; g < m->nTG; ++g) {
        if (inactive(r->tension_group_state[g])) continue;
        const jointNMV_Group& gr = m->tension_groups[g];
        for (int i = std::max(gr.from, 0); i <= std::min(gr.to, nT - 1); ++i) put(colT[i], 1.0);
        if (!emit(LE, gr.R)) return false;
    }
    for (int g = 0; g < m->nCG; ++g) {
        if (inactive(r->compression_group_state[g])) continue;
        const jointNMV_Group& gr = m->compression_groups[g];
        for (int k = std::max(gr.from, 0); k <= std::min(gr.to, nC - 1); ++k) put(colC[k], 1.0);
        if (!emit(LE, gr.R)) return false;
    }
    return true;
}

// The interaction of tension and shear in each row: ft Ft / FtR + fv V / FvR <= 1.
bool Lp_Solve::interaction_rows() {
    for (int i = 0; i < nT; ++i) {
        if (r->interaction_state[i]) continue;
        const jointNMV_Tension_Row& tr = m->tension[i];
        put(colT[i], tr.FtR != 0 ? m->ft / tr.FtR : 0.0);
        put(colV[i], tr.FvR != 0 ? m->fv / tr.FvR : 0.0);
        if (!emit(LE, 1.0)) return false;
    }
    return true;
}

// A normal force or moment that does not increase stays at its start value.
bool Lp_Solve::equilibrium_rows() {
    if (flags & JOINTNMV_DN_ZERO) {
        for (int i = 0; i < nT; ++i) put(colT[i], 1.0);
        for (int k = 0; k < nC; ++k) put(colC[k], -1.0);
        if (!emit(EQ, N0)) return false;
    }
    if (flags & JOINTNMV_DM_ZERO) {
        for (int i = 0; i < nT; ++i) put(colT[i], m->tension[i].z);
        for (int k = 0; k < nC; ++k) put(colC[k], -m->compression[k].z);
        if (!emit(EQ, M0)) return false;
    }
    return true;
}

// Direction equations keep (N, M, V) - (N0, M0, V0) on the line of (dN, dM, dV).
bool Lp_Solve::direction_rows() {
    if (eN != 0 && eM != 0) {
        const double s1 = 1.0 / std::sqrt(dN * Y * dN * Y + dM * dM);
        for (int i = 0; i < nT; ++i) put(colT[i], s1 * (dM - dN * m->tension[i].z));
        for (int k = 0; k < nC; ++k) put(colC[k], s1 * (dN * m->compression[k].z - dM));
        if (!emit(EQ, s1 * (dM * N0 - dN * M0))) return false;
    }
    if (withV && eN != 0) {
        const double t1 = 1.0 / std::sqrt(dN * dN + dV * dV);
        for (int i = 0; i < nT; ++i) put(colT[i], t1 * dV);
        for (int k = 0; k < nC; ++k) put(colC[k], -t1 * dV);
        for (int i = 0; i < nT; ++i) put(colV[i], -t1 * dN);
        if (!emit(EQ, t1 * (dV * N0 - dN * V0))) return false;
    } else if (withV && eM != 0) {
        const double w1 = 1.0 / std::sqrt(dM * dM + Y * dV * Y * dV);
        for (int i = 0; i < nT; ++i) put(colT[i], w1 * dV * m->tension[i].z);
        for (int k = 0; k < nC; ++k) put(colC[k], -w1 * dV * m->compression[k].z);
        for (int i = 0; i < nT; ++i) put(colV[i], -w1 * dM);
        if (!emit(EQ, w1 * (dV * M0 - dM * V0))) return false;
    }
    return true;
}

// The linear distribution: a row on the pivot side carries no more than its share of the
// reference row's force (by lever, or by lever and stiffness); a row beyond the pivot nothing.
bool Lp_Solve::linear_rows() {
    if (!linApplies || aT <= 0) return true;
    const double zref = m->tension[ref].z;
    for (int i = 0; i < nT; ++i) {
        if (i == ref || inactive(ts()[i]) || !on_pivot_side(dz, m->tension[i].z, zref)) continue;
        const double zi = m->tension[i].z;
        if (dz * (m->z0 - zi) <= 0) {
            put(colT[i], 1.0);
            if (!emit(EQ, 0.0)) return false;
            continue;
        }
        const double hi = std::fabs(m->z0 - zi);
        if (m->flags & JOINTNMV_LINEAR_STIFF) {
            put(colT[i], h0 * K0);
            put(colT[ref], -hi * m->tension[i].K);
        } else {
            put(colT[i], h0);
            put(colT[ref], -hi);
        }
        if (!emit(LE, 0.0)) return false;
    }
    return true;
}

// Solves the model and reads the load-increase factor and the row forces into the work buffer.
int Lp_Solve::solved() {
    set_add_rowmode(lp, FALSE);
    const int ret = solve(lp);
    if (ret != OPTIMAL) return fail(map_solve_result(ret));

    // The objective is u (dN N + dM M + dV V) = factor + u (dN N0 + dM M0 + dV V0).
    factor = get_objective(lp) - u * (eN * N0 + eM * M0 + eV * V0);
    // Rows are active but none can take the load in its direction (a moment with no row on its
    // tension side): the optimum is "nothing", which is no resistance, not success.
    if (factor == 0 && loaded) return not_carried(r);
    r->factor = factor;
    r->U = factor == 0 ? 1e10 : 1.0 / factor;
    if (!get_variables(lp, row.data())) return fail(JOINTNMV_ERR_LP);
    return kGoOn;
}

// Row forces, utilisations and resultants; the shear resistances that tension leaves the rows.
void Lp_Solve::read_rows() {
    const double ft = m->ft, fv = m->fv, U = r->U;
    if (shearOnly) {
        for (int i = 0; i < nT; ++i) {
            const int f = m->tension[i].flags;
            if (f & (JOINTNMV_ROW_OFF | JOINTNMV_ROW_SHEAR_IN_TENSION)) continue;
            r->Vzug += m->tension[i].FvR;
            r->Vmax += m->tension[i].FvR;
            r->Vmin += m->tension[i].FvR;
        }
        return;
    }
    double tsum = 0, csum = 0;
    for (int i = 0; i < nT; ++i) {
        const jointNMV_Tension_Row& tr = m->tension[i];
        if (inactive(ts()[i])) {
            if (!(ts()[i] & JOINTNMV_STATE_NO_SHEAR_SUM)) {
                r->Vzug += tr.FvR;
                r->Vmax += tr.FvR;
                r->Vmin += tr.FvR;
            }
            continue;
        }
        const double Ft = val(colT[i]);
        r->Ft[i] = Ft;
        r->Ut[i] = tr.FtR != 0 ? Ft / tr.FtR : 0.0;
        r->N += Ft;
        r->M += Ft * tr.z;
        if (fv > 0) {
            r->Vzug += (tr.FvR / fv) * (1 - ft * r->Ut[i]);
            r->Vmax += (tr.FvR / fv) * (1 - ft * U * r->Ut[i]);
        } else {
            r->Vzug += tr.FvR;
            r->Vmax += tr.FvR;
        }
        r->Vmin += Ft <= tol ? tr.FvR : (1 - ft) * tr.FvR;
        r->Ft_total += Ft;
        tsum += Ft * tr.z;
    }
    for (int k = 0; k < nC; ++k) {
        if (inactive(cs()[k])) continue;
        const jointNMV_Compression_Row& cr = m->compression[k];
        const double Fc = val(colC[k]);
        r->Fc[k] = Fc;
        r->Uc[k] = cr.FcR != 0 ? Fc / cr.FcR : 0.0;
        r->N -= Fc;
        r->M -= Fc * cr.z;
        r->Fc_total += Fc;
        csum += Fc * cr.z;
    }
    if (r->Ft_total != 0) r->zt = tsum / r->Ft_total;
    if (r->Fc_total != 0) r->zc = csum / r->Fc_total;
    // Both resultants present: a centre at z = 0 is a valid position, not "missing".
    if (r->Ft_total != 0 && r->Fc_total != 0) r->lever = r->zt - r->zc;
    r->resN = r->N - r->N0 - factor * r->dN;
    r->resM = r->M - r->M0 - factor * r->dM;
}

// The row shears with their utilisations and their interaction with the row's tension.
void Lp_Solve::read_shear() {
    if (!shearOnly && !withV) return;
    const double ft = m->ft, fv = m->fv;
    for (int i = 0; i < nT; ++i) {
        if (ss()[i]) continue;
        const jointNMV_Tension_Row& tr = m->tension[i];
        const double v = val(colV[i]);
        r->V[i] = s * v;
        r->Uv[i] = tr.FvR != 0 ? v / tr.FvR : 0.0;
        r->UNMV[i] = r->Uv[i];
        if (!shearOnly && !r->interaction_state[i])
            r->UNMV[i] = fv * r->Uv[i] + ft * (tr.FtR != 0 ? r->Ft[i] / tr.FtR : 0.0);
        r->V_total += r->V[i];
    }
    r->resV = r->V_total - r->V0 - factor * r->dV;
}

// The utilisations of the groups.
void Lp_Solve::read_groups() {
    for (int g = 0; g < m->nTG; ++g) {
        const jointNMV_Group& gr = m->tension_groups[g];
        if (inactive(r->tension_group_state[g]) || gr.R == 0) continue;
        double sum = 0;
        for (int i = std::max(gr.from, 0); i <= std::min(gr.to, nT - 1); ++i) sum += r->Ft[i];
        r->UTG[g] = sum / gr.R;
    }
    for (int g = 0; g < m->nCG; ++g) {
        const jointNMV_Group& gr = m->compression_groups[g];
        if (inactive(r->compression_group_state[g]) || gr.R == 0) continue;
        double sum = 0;
        for (int k = std::max(gr.from, 0); k <= std::min(gr.to, nC - 1); ++k) sum += r->Fc[k];
        r->UCG[g] = sum / gr.R;
    }
}

}  // namespace

int jointNMV_Solve(jointNMV_Model* m, jointNMV_Result* r) {
    if (!r) return 0;
    jointNMV_Reset_Result(r);
    if (!m || m->nT != r->nT || m->nC != r->nC || m->nTG != r->nTG || m->nCG != r->nCG) {
        r->error = JOINTNMV_ERR_MODEL;
        return 0;
    }
    Lp_Solve p{m, r};
    if (const int e = p.loads(); e != kGoOn) return e;
    p.linearisation();
    p.neutral_axis();
    p.row_states();
    p.active_counts();
    if (const int e = p.carried(); e != kGoOn) return e;
    p.columns();
    if (!p.work_buffer()) return p.fail(JOINTNMV_ERR_MEMORY);

    Lp_Use use;
    if (const int e = p.bounds(); e != kGoOn) return e;
    if (const int e = p.objective(); e != kGoOn) return e;
    // The constraint rows, always in this order.
    const bool rows = (p.shearOnly || p.group_rows()) && (!p.interactionRows || p.interaction_rows()) &&
                      (p.shearOnly || (p.equilibrium_rows() && p.direction_rows() && p.linear_rows()));
    if (!rows) return p.fail(JOINTNMV_ERR_LP);
    if (const int e = p.solved(); e != kGoOn) return e;
    use.keep = true;

    r->N = r->M = r->V_total = 0;
    r->Vzug = r->Vmax = r->Vmin = 0;
    p.read_rows();
    p.read_shear();
    p.read_groups();
    r->error = JOINTNMV_OK;
    return 1;
}
