// The M-N-V interaction of an end-plate side: the joint's linear program fed with the rows, the
// two flanges and the groups of the side (kN and m, levers from the beam's centroid), solved for the
// side's N, M and V, limited by the triangular rule of EN 1993-1-8 6.2.7.2(9), and read back into
// the side result (N and mm).
#include "joint_resistance.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "joint_lp.h"
#include "joint_side.h"
#include "num_present.h"

#include <algorithm>
#include <cmath>
#include <memory>

int (*Joint_MNV_Solve_Entry)(jointNMV_Model *, jointNMV_Result *) = jointNMV_Solve;

namespace {

constexpr double kUnlimited = 1e10;

double finished(double v) { return v > 1e9 ? 0.0 : v; }

struct Model_Free {
    void operator()(jointNMV_Model *m) const { jointNMV_Free_Model(m); }
};
struct Result_Free {
    void operator()(jointNMV_Result *r) const { jointNMV_Free_Result(r); }
};

struct Group_Entry {
    double R;
    int from, to;
};

// The side's geometry as the model sees it: the beam section at the connection face and the
// levers.
struct Levers {
    double h, t_fo, t_fu, z_s;
    double e;  // the compression point (centre of the lower flange) from the centroid, upwards
    explicit Levers(const Anschluss_Side_Result &s) {
        const Profile_Record &b = s.side_model.face_section;
        h = b.h;
        t_fo = b.t_o;
        t_fu = b.t_u;
        z_s = b.z_s;
        e = t_fu / 2 - h + z_s;
    }
    // A lever of the model (m) as a distance from the compression point (mm).
    double from_compression_point(double lever) const { return lever * 1000 + h - z_s - t_fu / 2; }
};

// Step 10 (and 11.5): the row and flange forces, the shear and the resultants of a solution.
void store(Anschluss_Side_Result &s, const jointNMV_Model &m, const jointNMV_Result &res, const Levers &g,
           const double *rows) {
    const bool shear = (res.flags & JOINTNMV_NO_V) == 0;
    if (res.n_tension > 0) {
        for (int i = 0; i < m.nT; ++i) {
            const double F = rows ? rows[i] : res.Ft[i] * 1000;
            s.f_tr_rd[i] = F;
            s.f_tr_t_rd[i] = F;
            if (shear) s.f_vr_rd[i] = res.V[i] * 1000;
        }
    }
    s.f_c_rd_lower = res.Fc[1] * 1000;
    s.f_c_rd_upper = res.Fc[0] * 1000;
    if (shear) s.v_j_rd = res.V_total * 1000;
    s.u_m = res.U;
    s.mnv_f_t = res.Ft_total * 1000;
    s.mnv_h_t = g.from_compression_point(res.zt);
    s.mnv_f_c = res.Fc_total * 1000;
    s.mnv_h_c = g.from_compression_point(res.zc);
}

}  // namespace

int Joint_MNV_Interaction(const Anschluss_Geometry *geometry, int side, Anschluss_Side_Result *s) {
    const Anschluss_Side *S = geometry && s ? Anschluss_Geometry_Side(geometry, side) : nullptr;
    if (!S || S->connection_type != ANSCHLUSS_END_PLATE) return 0;
    const bool loaded = std::fabs(s->n_d) >= 0.01 || std::fabs(s->m_d) >= 0.01 || std::fabs(s->v_d) >= 0.01;
    if (!loaded) return 0;
    // A compressed side whose tension components were never computed has nothing the program can
    // distribute; reporting "nothing to do" would pass a loaded joint unchecked, so the ordinary
    // route takes it.
    if (s->force_kind == 1 && Joint_Tension_Component_Flag == 0) return 1;

    const Anschluss_Component_Results &k = s->components;
    auto has = [s](int n) { return Joint_Computed(s, n); };
    const int N = std::clamp(s->side_model.rows, 0, int(ANSCHLUSS_RESULT_ROWS));
    const int n_g = std::clamp(s->tension_bolt_rows, 0, int(ANSCHLUSS_RESULT_ROWS));
    const int n_e = std::clamp(s->elastic_rows, 0, N);
    const int m = std::clamp(s->shear_rows, 0, N);
    const int n_b = S->bolts_per_row;
    auto share = [n_b](int bolts) { return n_b > 0 ? double(bolts) / n_b : 1.0; };
    const Levers g(*s);

    // Groups: the column's, then the end plate's.
    Group_Entry groups[2 * ANSCHLUSS_RESULT_GROUPS];
    int G = 0;
    if (n_g > 1) {
        const int last_k = std::min(n_g - 1, int(ANSCHLUSS_RESULT_GROUPS));
        if (has(3) || has(4)) {
            for (int j = 0; j < last_k; ++j) {
                if (!Num_Present_Positive(k.gk4_group[j])) continue;
                double R = k.gk4_group[j];
                if (Num_Present_Positive(k.gk3_group[j]) && k.gk3_group[j] < R) R = k.gk3_group[j];
                groups[G++] = {finished(R), k.gk4_group_rows[j][0], k.gk4_group_rows[j][1]};
            }
        }
        if (has(5) || has(8)) {
            for (int j = 0; j < last_k; ++j) {
                if (!Num_Present_Positive(k.gk5_group[j])) continue;
                double R = k.gk5_group[j];
                if (Num_Present_Positive(k.gk8_group[j]) && k.gk8_group[j] < R) R = k.gk8_group[j];
                groups[G++] = {finished(R), k.gk5_group_rows[j][0], k.gk5_group_rows[j][1]};
            }
        }
    }

    std::unique_ptr<jointNMV_Model, Model_Free> model(jointNMV_Create_Model(N, 2, G, 0));
    std::unique_ptr<jointNMV_Result, Result_Free> result(jointNMV_Create_Result(N, 2, G, 0));
    if (!model || !result) return 1;
    jointNMV_Model &M = *model;
    jointNMV_Result &res = *result;
    jointNMV_Reset_Model(&M);

    double lim[ANSCHLUSS_RESULT_ROWS] = {};
    if (has(10))
        for (int r = 0; r < n_e; ++r) lim[r] = 0.95 * share(s->row_tension_bolts[r]) * k.gk10_f_t_rd;

    // Tension rows; the rows beyond the elastic tension zone carry shear only.
    for (int r = 0; r < N; ++r) {
        jointNMV_Tension_Row &row = M.tension[r];
        row = jointNMV_Tension_Row{};
        if (r < n_e) {
            double F = kUnlimited;
            if (has(3) && Num_Present_Positive(k.gk3_row[r]) && k.gk3_row[r] < kUnlimited)
                F = std::min(F, k.gk3_row[r]);
            if (has(4) && Num_Present_Positive(k.gk4_row[r])) F = std::min(F, k.gk4_row[r]);
            if (has(5) && Num_Present_Positive(k.gk5_row[r])) F = std::min(F, k.gk5_row[r]);
            if (has(8) && Num_Present_Positive(k.gk8_row[r])) F = std::min(F, k.gk8_row[r]);
            row.FtR = finished(F);
            row.z = s->row_lever[r] + g.e;
        }
        if (r >= N - m) {
            double V = kUnlimited;
            if (has(11)) {
                const double F_v = share(s->row_shear_bolts[r]) * k.gk11_f_v_rd;
                if (F_v < kUnlimited) V = F_v;
            }
            if (has(12) && Num_Present_Positive(k.gk12_row[r]) && k.gk12_row[r] < V) V = k.gk12_row[r];
            row.FvR = finished(V);
        }
    }

    // The flanges: 0 the upper, 1 the lower.
    const double beta = k.transform.beta;
    for (int f = 0; f < 2; ++f) {
        const int at = f == 0 ? 1 : 0;  // component tables hold the lower flange first
        double F = kUnlimited;
        if (has(1) && beta > 0.001) {
            const double X = k.gk1_v_wp_rd / beta;
            if (X > 0.001 && X < kUnlimited) F = X;
        }
        if (has(2) && Num_Present_Positive(k.gk2_f_c_wc_rd[at])) F = std::min(F, k.gk2_f_c_wc_rd[at]);
        if (has(7) && Num_Present_Positive(k.gk7_f_c_fb_rd[at])) F = std::min(F, k.gk7_f_c_fb_rd[at]);
        if (has(20) && Num_Present_Positive(k.gk20_f_c_v_rd[at])) F = std::min(F, k.gk20_f_c_v_rd[at]);
        if (has(15) && Num_Present_Positive(k.gk15_f_c_e_rd)) F = std::min(F, k.gk15_f_c_e_rd);
        jointNMV_Compression_Row &row = M.compression[f];
        row = jointNMV_Compression_Row{};
        row.FcR = finished(F);
        row.z = f == 0 ? g.e - (g.t_fo + g.t_fu) / 2 + g.h : g.e;
    }
    for (int i = 0; i < G; ++i) M.tension_groups[i] = {groups[i].R, groups[i].from, groups[i].to, 0};

    // kN and m.
    for (int r = 0; r < N; ++r) {
        M.tension[r].FtR *= 0.001;
        M.tension[r].FvR *= 0.001;
        M.tension[r].z *= 0.001;
    }
    for (int f = 0; f < 2; ++f) {
        M.compression[f].FcR *= 0.001;
        M.compression[f].z *= 0.001;
    }
    for (int i = 0; i < G; ++i) M.tension_groups[i].R *= 0.001;
    jointNMV_Clear_Loads(&M);
    M.dN = -s->n_d * 0.001;
    M.dM = s->m_d * 1e-6;
    M.dV = std::fabs(s->v_d) * 0.001;

    if (!Joint_MNV_Solve_Entry(&M, &res)) return 1;
    store(*s, M, res, g, nullptr);

    // The triangular rule inside the distribution: a row beyond its limit makes the rows on the
    // far side of it from the compressed flange follow the triangle about that flange.
    if (N > 1 && has(10)) {
        double work[ANSCHLUSS_RESULT_ROWS] = {};
        for (int r = 0; r < N; ++r) work[r] = s->f_tr_rd[r];
        M.flags |= JOINTNMV_LINEAR;
        const double c_low = res.Fc[1], c_up = res.Fc[0];
        bool limited = false;
        auto test = [&](int x) {
            if (work[x - 1] <= lim[x - 1] + 0.001) return true;
            M.ref = x - 1;
            if (!Joint_MNV_Solve_Entry(&M, &res)) return false;
            for (int r = 0; r < N; ++r) work[r] = res.Ft[r] * 1000;
            limited = true;
            return true;
        };
        if (c_low > c_up + 0.001) {
            M.z0 = M.compression[1].z;
            for (int x = 1; x <= n_e - 1; ++x)
                if (!test(x)) return 1;
        } else if (c_up > c_low + 0.001) {
            M.z0 = M.compression[0].z;
            for (int x = n_e; x >= 1; --x)
                if (!test(x)) return 1;
        }
        // The latest solution holds, whichever flange is compressed.
        if (limited) store(*s, M, res, g, work);
    }

    if (s->u_m > 1e9) {
        s->u_m = 0;
        return 1;
    }
    return 0;
}
