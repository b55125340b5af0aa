// Powell's hybrid method for square nonlinear systems with the caller's Jacobian. The upper
// triangular factor R is kept packed by rows; between Jacobian evaluations R and Q are updated
// by Broyden's rank-one formula through Givens rotations.
#include "hybrid_solve.h"

#include <algorithm>
#include <cmath>

namespace {

// Machine precision and the largest magnitude as the method's published tables give them (to
// twelve digits); the solver's stopping tests are tuned to these.
constexpr double kEps = 2.22044604926e-16;
constexpr double kHuge = 1.79769313485e308;

// Position of R(i, j), i <= j, in the row-packed upper triangle of an n x n matrix.
inline int packed(int n, int i, int j) { return i * n - i * (i - 1) / 2 + (j - i); }

// Euclidean norm of v[0..n). Components of ordinary size are summed as they are; very large
// and very small ones each go into a sum scaled by the largest of their kind, so that neither
// overflow nor underflow spoils the result. The three sums are combined at the end.
double norm2(int n, const double* v) {
    constexpr double tiny = 3.834e-20, large = 1.304e19;
    const double limit = large / n;
    double mid = 0, big = 0, small = 0, bigmax = 0, smallmax = 0;
    for (int i = 0; i < n; ++i) {
        const double a = std::fabs(v[i]);
        if (a > tiny && a < limit) {
            mid += a * a;
        } else if (a > tiny) {
            if (a > bigmax) {
                const double q = bigmax / a;
                big = 1 + big * (q * q);
                bigmax = a;
            } else {
                const double q = a / bigmax;
                big += q * q;
            }
        } else if (a > smallmax) {
            const double q = smallmax / a;
            small = 1 + small * (q * q);
            smallmax = a;
        } else if (a != 0) {
            const double q = a / smallmax;
            small += q * q;
        }
    }
    if (big != 0) return bigmax * std::sqrt(big + (mid / bigmax) / bigmax);
    if (mid == 0) return smallmax * std::sqrt(small);
    if (mid >= smallmax) return std::sqrt(mid * (1 + (smallmax / mid) * (smallmax * small)));
    return std::sqrt(smallmax * ((mid / smallmax) + (smallmax * small)));
}

// Householder QR of the n x n matrix a (leading dimension lda) without pivoting. On return the
// strict upper triangle of a holds R without its diagonal, rdiag the diagonal, and the lower
// triangle with the diagonal the Householder vectors (scaled so that their first element is
// the factor of the reflection).
void householder_qr(int n, double* a, int lda, double* rdiag) {
    for (int j = 0; j < n; ++j) {
        double* aj = a + j * lda;
        double h = norm2(n - j, aj + j);
        if (h != 0) {
            if (aj[j] < 0) h = -h;
            for (int i = j; i < n; ++i) aj[i] /= h;
            aj[j] += 1;
            for (int k = j + 1; k < n; ++k) {
                double* ak = a + k * lda;
                double sum = 0;
                for (int i = j; i < n; ++i) sum += aj[i] * ak[i];
                const double t = sum / aj[j];
                for (int i = j; i < n; ++i) ak[i] -= t * aj[i];
            }
        }
        rdiag[j] = -h;
    }
}

// Turns the Householder vectors left in a by householder_qr into the orthogonal matrix Q.
void accumulate_q(int n, double* q, int ldq, double* wa) {
    for (int j = 1; j < n; ++j)
        for (int i = 0; i < j; ++i) q[i + j * ldq] = 0;
    for (int k = n - 1; k >= 0; --k) {
        double* qk = q + k * ldq;
        for (int i = k; i < n; ++i) {
            wa[i] = qk[i];
            qk[i] = 0;
        }
        qk[k] = 1;
        if (wa[k] == 0) continue;
        for (int j = k; j < n; ++j) {
            double* qj = q + j * ldq;
            double sum = 0;
            for (int i = k; i < n; ++i) sum += qj[i] * wa[i];
            const double t = sum / wa[k];
            for (int i = k; i < n; ++i) qj[i] -= t * wa[i];
        }
    }
}

// The dogleg step p of the model min |Q^T f - R p| within |diag p| <= delta: the Gauss-Newton
// step when it fits, else a combination of it and the scaled steepest-descent step.
// r is the packed R, qtb = Q^T f; wa1 and wa2 are work vectors.
void dogleg_step(int n, const double* r, const double* diag, const double* qtb, double delta,
                 double* p, double* wa1, double* wa2) {
    // Gauss-Newton step by back substitution; a zero pivot is replaced by a tiny multiple of
    // the largest element of its column.
    for (int j = n - 1; j >= 0; --j) {
        const int jj = packed(n, j, j);
        double sum = 0;
        for (int i = j + 1; i < n; ++i) sum += r[jj + (i - j)] * p[i];
        double pivot = r[jj];
        if (pivot == 0) {
            for (int i = 0; i <= j; ++i) pivot = std::max(pivot, std::fabs(r[packed(n, i, j)]));
            pivot *= kEps;
            if (pivot == 0) pivot = kEps;
        }
        p[j] = (qtb[j] - sum) / pivot;
    }
    for (int j = 0; j < n; ++j) {
        wa1[j] = 0;
        wa2[j] = diag[j] * p[j];
    }
    const double qnorm = norm2(n, wa2);
    if (qnorm <= delta) return;

    // Scaled gradient R^T qtb / diag.
    int l = 0;
    for (int j = 0; j < n; ++j) {
        const double t = qtb[j];
        for (int i = j; i < n; ++i) wa1[i] += r[l++] * t;
        wa1[j] /= diag[j];
    }
    const double gnorm = norm2(n, wa1);
    double sgnorm = 0;
    double alpha = delta / qnorm;
    if (gnorm != 0) {
        // Minimiser of the model along the scaled gradient.
        for (int j = 0; j < n; ++j) wa1[j] = (wa1[j] / gnorm) / diag[j];
        l = 0;
        for (int j = 0; j < n; ++j) {
            double sum = 0;
            for (int i = j; i < n; ++i) sum += r[l++] * wa1[i];
            wa2[j] = sum;
        }
        const double t = norm2(n, wa2);
        sgnorm = (gnorm / t) / t;
        alpha = 0;
        if (sgnorm < delta) {
            // The point on the dogleg path where it leaves the trust region.
            const double bnorm = norm2(n, qtb);
            const double dq = delta / qnorm, sd = sgnorm / delta;
            double c = (bnorm / gnorm) * (bnorm / qnorm) * sd;
            c = c - dq * (sd * sd) + std::sqrt((c - dq) * (c - dq) + (1 - dq * dq) * (1 - sd * sd));
            alpha = (dq * (1 - sd * sd)) / c;
        }
    }
    const double t = (1 - alpha) * std::min(sgnorm, delta);
    for (int j = 0; j < n; ++j) p[j] = t * wa1[j] + alpha * p[j];
}

// Givens rotation (c, s) that zeroes b against a, and the single number tau from which
// apply_stored_rotations recovers it.
struct Rotation {
    double c, s, tau;
};
inline Rotation rotation_zeroing(double a, double b) {
    Rotation g;
    if (std::fabs(a) >= std::fabs(b)) {
        const double t = b / a;
        g.c = 0.5 / std::sqrt(0.25 + 0.25 * (t * t));
        g.s = g.c * t;
        g.tau = g.s;
    } else {
        const double ct = a / b;
        g.s = 0.5 / std::sqrt(0.25 + 0.25 * (ct * ct));
        g.c = g.s * ct;
        g.tau = 1;
        if (std::fabs(g.c) * kHuge > 1) g.tau = 1 / g.c;
    }
    return g;
}

// Rank-one update of the packed upper triangular s (n x n): finds an orthogonal Q with
// (s + u v^T) Q = R, R again upper triangular, and stores R in s. Q is the product of the
// rotations that rotate v into the last unit vector and of those that then remove the spike;
// they are returned as tau values in v and w (see apply_stored_rotations).
void rank_one_update(int n, double* s, const double* u, double* v, double* w) {
    int jj = packed(n, n - 1, n - 1);
    w[n - 1] = s[jj];
    // Rotate v into a multiple of the last unit vector; the rotations put a spike into w.
    for (int j = n - 2; j >= 0; --j) {
        jj -= n - j;
        w[j] = 0;
        if (v[j] == 0) continue;
        const Rotation g = rotation_zeroing(v[n - 1], v[j]);
        v[n - 1] = g.s * v[j] + g.c * v[n - 1];
        v[j] = g.tau;
        for (int i = j, l = jj; i < n; ++i, ++l) {
            const double t = g.c * s[l] - g.s * w[i];
            w[i] = g.s * s[l] + g.c * w[i];
            s[l] = t;
        }
    }
    for (int i = 0; i < n; ++i) w[i] += v[n - 1] * u[i];
    // Remove the spike.
    for (int j = 0; j < n - 1; ++j) {
        if (w[j] != 0) {
            const Rotation g = rotation_zeroing(s[jj], w[j]);
            for (int i = j, l = jj; i < n; ++i, ++l) {
                const double t = g.c * s[l] + g.s * w[i];
                w[i] = -g.s * s[l] + g.c * w[i];
                s[l] = t;
            }
            w[j] = g.tau;
        }
        jj += n - j;
    }
    s[jj] = w[n - 1];
}

// Cosine and sine of a rotation stored as tau.
inline void stored_rotation(double tau, double& c, double& s) {
    if (std::fabs(tau) > 1) {
        c = 1 / tau;
        s = std::sqrt(1 - c * c);
    } else {
        s = tau;
        c = std::sqrt(1 - s * s);
    }
}

// Multiplies the m x n matrix a (leading dimension lda) from the right by the Q of
// rank_one_update, given by its stored rotations v and w.
void apply_stored_rotations(int m, int n, double* a, int lda, const double* v, const double* w) {
    double* an = a + (n - 1) * lda;
    for (int j = n - 2; j >= 0; --j) {
        double c, s;
        stored_rotation(v[j], c, s);
        double* aj = a + j * lda;
        for (int i = 0; i < m; ++i) {
            const double t = c * aj[i] - s * an[i];
            an[i] = s * aj[i] + c * an[i];
            aj[i] = t;
        }
    }
    for (int j = 0; j < n - 1; ++j) {
        double c, s;
        stored_rotation(w[j], c, s);
        double* aj = a + j * lda;
        for (int i = 0; i < m; ++i) {
            const double t = c * aj[i] + s * an[i];
            an[i] = -s * aj[i] + c * an[i];
            aj[i] = t;
        }
    }
}

}  // namespace

void Hybrid_Solve(Hybrid_Residual fcn, int32_t* n_arg, double* x, double* fvec, double* fjac,
                  int32_t* ldfjac_arg, double* tol_arg, int32_t* maxfev, int32_t* info, double* wa,
                  int32_t* lwa, int32_t* iterations) {
    *info = HYBRID_BAD_INPUT;
    *iterations = 0;
    const int n = *n_arg, ld = *ldfjac_arg;
    const double xtol = *tol_arg;
    if (n < 1 || ld < n || xtol < 0 || *lwa < Hybrid_Work_Size(n)) return;
    if (*maxfev < 1) *maxfev = 200;
    const int limit = *maxfev;

    // Work array: diagonal scaling, Q^T f, four work vectors, packed R.
    double* diag = wa;
    double* qtf = wa + n;
    double* wa1 = wa + 2 * n;
    double* wa2 = wa + 3 * n;
    double* wa3 = wa + 4 * n;
    double* wa4 = wa + 5 * n;
    double* r = wa + 6 * n;
    constexpr double factor = 100;
    std::fill(diag, diag + n, 1.0);

    int32_t flag = 1;
    int iter = 0;
    auto finish = [&](int32_t outcome) {
        *info = outcome == 5 ? HYBRID_NO_PROGRESS : outcome;
        *iterations = iter;
    };
    fcn(n_arg, x, fvec, fjac, ldfjac_arg, &flag);
    if (flag < 0) return finish(flag);
    double fnorm = norm2(n, fvec);
    double xnorm = 0, delta = 0;
    iter = 1;
    int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;

    for (;;) {
        // Jacobian at x and its QR factorisation.
        bool jeval = true;
        flag = 2;
        fcn(n_arg, x, fvec, fjac, ldfjac_arg, &flag);
        if (flag < 0) return finish(flag);
        householder_qr(n, fjac, ld, wa1);
        if (iter == 1) {
            for (int j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
            xnorm = norm2(n, wa3);
            delta = factor * xnorm;
            if (delta == 0) delta = factor;
        }
        // Q^T f from the Householder vectors.
        std::copy(fvec, fvec + n, qtf);
        for (int j = 0; j < n; ++j) {
            const double* aj = fjac + j * ld;
            if (aj[j] == 0) continue;
            double sum = 0;
            for (int i = j; i < n; ++i) sum += aj[i] * qtf[i];
            const double t = -sum / aj[j];
            for (int i = j; i < n; ++i) qtf[i] += aj[i] * t;
        }
        // R into packed storage, then Q into fjac.
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < j; ++i) r[packed(n, i, j)] = fjac[i + j * ld];
            r[packed(n, j, j)] = wa1[j];
        }
        accumulate_q(n, fjac, ld, wa1);

        for (;;) {
            dogleg_step(n, r, diag, qtf, delta, wa1, wa2, wa3);
            // The caller may shorten the step before the trial point is formed.
            flag = 3;
            fcn(n_arg, x, wa1, fjac, ldfjac_arg, &flag);
            if (flag < 0) return finish(flag);
            for (int j = 0; j < n; ++j) {
                wa1[j] = -wa1[j];
                wa2[j] = x[j] + wa1[j];
                wa3[j] = diag[j] * wa1[j];
            }
            const double pnorm = norm2(n, wa3);
            if (iter == 1) delta = std::min(delta, pnorm);

            flag = 1;
            fcn(n_arg, wa2, wa4, fjac, ldfjac_arg, &flag);
            if (flag < 0) return finish(flag);
            const double fnorm1 = norm2(n, wa4);

            // Actual and predicted reduction of the residual norm (scaled).
            double actred = -1;
            if (fnorm1 < fnorm) {
                const double q = fnorm1 / fnorm;
                actred = 1 - q * q;
            }
            for (int i = 0, l = 0; i < n; ++i) {
                double sum = 0;
                for (int j = i; j < n; ++j) sum += r[l++] * wa1[j];
                wa3[i] = qtf[i] + sum;
            }
            const double predicted = norm2(n, wa3);
            double prered = 0;
            if (predicted < fnorm) {
                const double q = predicted / fnorm;
                prered = 1 - q * q;
            }
            const double ratio = prered > 0 ? actred / prered : 0;

            // Trust region radius.
            if (ratio < 0.1) {
                ncsuc = 0;
                ++ncfail;
                delta = 0.5 * delta;
            } else {
                ncfail = 0;
                ++ncsuc;
                if (ratio >= 0.5 || ncsuc > 1) delta = std::max(delta, pnorm / 0.5);
                if (std::fabs(ratio - 1) <= 0.1) delta = pnorm / 0.5;
            }
            // Accept the trial point.
            if (ratio >= 1e-4) {
                for (int j = 0; j < n; ++j) {
                    x[j] = wa2[j];
                    wa2[j] = diag[j] * x[j];
                    fvec[j] = wa4[j];
                }
                xnorm = norm2(n, wa2);
                fnorm = fnorm1;
                ++iter;
            }
            // Progress counters.
            ++nslow1;
            if (actred >= 1e-3) nslow1 = 0;
            if (jeval) ++nslow2;
            if (actred >= 0.1) nslow2 = 0;

            if (delta <= xtol * xnorm || fnorm == 0) return finish(HYBRID_STEP_SMALL);
            int32_t outcome = 0;
            if (iter >= limit) outcome = HYBRID_LIMIT;
            if (0.1 * std::max(0.1 * delta, pnorm) <= kEps * xnorm) outcome = HYBRID_TOL_TOO_SMALL;
            if (nslow2 == 5) outcome = HYBRID_NO_PROGRESS;
            if (nslow1 == 10) outcome = 5;
            if (outcome != 0) return finish(outcome);

            // Two failed steps in a row: evaluate the Jacobian afresh.
            if (ncfail == 2) break;

            // Broyden update of R, Q and Q^T f.
            for (int j = 0; j < n; ++j) {
                const double* qj = fjac + j * ld;
                double sum = 0;
                for (int i = 0; i < n; ++i) sum += qj[i] * wa4[i];
                wa2[j] = (sum - wa3[j]) / pnorm;
                wa1[j] = diag[j] * ((diag[j] * wa1[j]) / pnorm);
                if (ratio >= 1e-4) qtf[j] = sum;
            }
            rank_one_update(n, r, wa1, wa2, wa3);
            apply_stored_rotations(n, n, fjac, ld, wa2, wa3);
            apply_stored_rotations(1, n, qtf, 1, wa2, wa3);
            jeval = false;
        }
    }
}
