// Sorting, extremes and interpolation. The comparisons treat keys within 1e-5 as equal, which
// is not a strict weak ordering, so the sorts here are a merge sort of our own that stays safe
// with such comparisons (the order of equal keys is not relied on).
#include "num_sort.h"

#include "num_round.h"

#include <cmath>
#include <cstring>
#include <vector>

// Keys of the index sort under way; the comparisons read them from here.
static const double *g_num_sort_keys = nullptr;
// Num_Index_Sort_Int sets this before it sorts, because a qsort-style comparison takes no context
// argument. Two sorts that use the same key pointer must not run at the same time.
static const int *g_num_sort_int_keys = nullptr;

// Equality here is not transitive: 0 equals 0.000008 and 0.000008 equals 0.000016, yet 0 sorts
// before 0.000016.
static int num_compare_doubles(double a, double b) {
    double d = a - b;
    if (d > -1e-5 && d < 1e-5) return 0;
    return d > 0 ? 1 : -1;
}

// The sorted elements are positions, so the key is looked up through each one and the key array
// itself never moves.
static int _Num_Compare_Index_Asc(const void *a, const void *b) {
    return num_compare_doubles(g_num_sort_keys[*static_cast<const int *>(a)],
                                g_num_sort_keys[*static_cast<const int *>(b)]);
}
// Swapping the arguments reverses the order but still reports equal keys as 0, so ties are treated
// alike in both directions.
static int _Num_Compare_Index_Desc(const void *a, const void *b) { return _Num_Compare_Index_Asc(b, a); }
// Integer keys compare exactly. Comparing instead of subtracting avoids overflow for keys of
// opposite sign and large size.
static int _Num_Compare_Int_Index_Asc(const void *a, const void *b) {
    int ka = g_num_sort_int_keys[*static_cast<const int *>(a)];
    int kb = g_num_sort_int_keys[*static_cast<const int *>(b)];
    return ka == kb ? 0 : ka > kb ? 1 : -1;
}
static int _Num_Compare_Int_Index_Desc(const void *a, const void *b) { return _Num_Compare_Int_Index_Asc(b, a); }
static int _Num_Compare_Double_Asc(const void *a, const void *b) {
    return num_compare_doubles(*static_cast<const double *>(a), *static_cast<const double *>(b));
}
static int _Num_Compare_Double_Desc(const void *a, const void *b) { return _Num_Compare_Double_Asc(b, a); }

// Merge sort of n elements of the given size with a qsort-style comparison.
static void num_merge_sort(unsigned char *v, unsigned char *tmp, int n, size_t size,
                            int (*cmp)(const void *, const void *)) {
    if (n < 2) return;
    int h = n / 2;
    // Both halves can share tmp, because each call has copied its result back into v before the
    // next one starts.
    num_merge_sort(v, tmp, h, size, cmp);
    num_merge_sort(v + h * size, tmp, n - h, size, cmp);
    int i = 0, j = h, k = 0;
    while (i < h && j < n) {
        // Only a strictly smaller right element overtakes; on a tie the left one goes first.
        if (cmp(v + j * size, v + i * size) < 0) std::memcpy(tmp + (k++) * size, v + (j++) * size, size);
        else std::memcpy(tmp + (k++) * size, v + (i++) * size, size);
    }
    while (i < h) std::memcpy(tmp + (k++) * size, v + (i++) * size, size);
    while (j < n) std::memcpy(tmp + (k++) * size, v + (j++) * size, size);
    // The caller merges out of v, so the merged run has to return there.
    std::memcpy(v, tmp, static_cast<size_t>(n) * size);
}

// Allocates the scratch buffer once for the whole recursion. Elements are moved as raw bytes, so
// only trivially copyable types may be sorted. The early return also keeps a negative n from
// becoming a huge size.
static void num_sort(void *v, int n, size_t size, int (*cmp)(const void *, const void *)) {
    if (n < 2) return;
    std::vector<unsigned char> tmp(static_cast<size_t>(n) * size);
    num_merge_sort(static_cast<unsigned char *>(v), tmp.data(), n, size, cmp);
}

// Writes the sorted order into index, which needs room for n entries, and leaves keys alone. Keys
// {3, 1, 2} ascending give {1, 2, 0}: the smallest key is at position 1. With n of zero or less
// index stays untouched.
void Num_Index_Sort(int n, const double *keys, int *index, int ascending) {
    if (n <= 0) return;
    g_num_sort_keys = keys;
    for (int i = 0; i < n; ++i) index[i] = i;
    num_sort(index, n, sizeof(int), ascending ? _Num_Compare_Index_Asc : _Num_Compare_Index_Desc);
}

void Num_Index_Sort_Ascending(const double *keys, int *index, int n) { Num_Index_Sort(n, keys, index, 1); }

void Num_Index_Sort_Int(int n, const int *keys, int *index, int ascending) {
    if (n <= 0) return;
    g_num_sort_int_keys = keys;
    for (int i = 0; i < n; ++i) index[i] = i;
    num_sort(index, n, sizeof(int), ascending ? _Num_Compare_Int_Index_Asc : _Num_Compare_Int_Index_Desc);
}

void Num_Sort_Doubles(int n, double *values, int ascending) {
    num_sort(values, n, sizeof(double), ascending ? _Num_Compare_Double_Asc : _Num_Compare_Double_Desc);
}

// After sorting, a value is kept when its difference from its sorted neighbour, not from the last
// kept value, does not round to zero. A chain of tiny steps therefore collapses into its first
// value.
int Num_Sort_Unique(int n, double *v, int ascending, int decimals) {
    if (n <= 0) return 0;
    Num_Sort_Doubles(n, v, ascending);
    std::vector<double> kept;
    kept.reserve(static_cast<size_t>(n));
    kept.push_back(v[0]);
    for (int j = 1; j < n; ++j)
        if (Num_Round_Decimals(std::fabs(v[j] - v[j - 1]), decimals) != 0.0) kept.push_back(v[j]);
    // Only the returned count of entries is meaningful: {3, 1, 3, 2} ascending becomes {1, 2, 3,
    // 3} with a result of 3, the tail being a leftover of the sort.
    for (size_t i = 0; i < kept.size(); ++i) v[i] = kept[i];
    return static_cast<int>(kept.size());
}

// Sorts xs and carries ys along. With group above 0, ys also ascend inside each run of x values
// whose neighbours round to the same value, even when xs descend. For xs {1, 1, 0} and ys {5, 4,
// 9} ascending, the order {2, 0, 1} becomes {2, 1, 0}, giving ys {9, 4, 5}.
void Num_Sort_Pairs(int n, double *xs, int ascending, double *ys, int group, int decimals) {
    if (n <= 0) return;
    std::vector<double> cx(xs, xs + n), cy(ys, ys + n);
    std::vector<int> order(static_cast<size_t>(n));
    Num_Index_Sort(n, cx.data(), order.data(), ascending);
    if (group > 0) {
        int start = 0;
        // Running on to i == n closes the last run, since no tie is possible there.
        for (int i = 1; i <= n; ++i) {
            bool tie = i < n && Num_Round_Decimals(cx[order[i]] - cx[order[i - 1]], decimals) == 0.0;
            if (tie) continue;
            int len = i - start;
            if (len >= 2) {
                std::vector<double> gy(static_cast<size_t>(len));
                std::vector<int> gi(static_cast<size_t>(len)), gorder(static_cast<size_t>(len));
                for (int k = 0; k < len; ++k) {
                    gi[k] = order[start + k];
                    gy[k] = cy[gi[k]];
                }
                // This replaces the shared key pointer, which is fine because the outer index sort
                // has already finished.
                Num_Index_Sort(len, gy.data(), gorder.data(), 1);
                // gorder holds positions within the run; gi turns them back into positions in the
                // original arrays.
                for (int k = 0; k < len; ++k) order[start + k] = gi[gorder[k]];
            }
            start = i;
        }
    }
    for (int i = 0; i < n; ++i) {
        xs[i] = cx[order[i]];
        ys[i] = cy[order[i]];
    }
}

void Num_Swap(double *a, double *b) {
    double t = *a;
    *a = *b;
    *b = t;
}
void Num_Swap_Doubles(double *a, double *b) { Num_Swap(a, b); }
void Num_Swap_Floats(float *a, float *b) {
    float t = *a;
    *a = *b;
    *b = t;
}

// Compares exactly, without the sort tolerance, and returns the first of equal extremes. An empty
// array also gives 0, so the caller must check n before using the result as an index.
int Num_Index_Of_Extreme(int n, const double *v, int largest) {
    if (n < 2) return 0;
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (largest ? v[i] > v[best] : v[i] < v[best]) best = i;
    return best;
}

// An empty array gives the start value -1e100, which callers can test for.
double Num_Max_Of(int n, const double *v) {
    double m = -1e100;
    for (int i = 0; i < n; ++i)
        if (v[i] > m) m = v[i];
    return m;
}
double Num_Min_Of(int n, const double *v) {
    double m = 1e100;
    for (int i = 0; i < n; ++i)
        if (v[i] < m) m = v[i];
    return m;
}
// Unlike Num_Index_Of_Extreme, this gives -1 for an empty array, and also when no value exceeds
// -1e100.
int Num_Index_Of_Max(int n, const double *v) {
    double m = -1e100;
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (v[i] > m) {
            m = v[i];
            at = i;
        }
    return at;
}
int Num_Index_Of_Min(int n, const double *v) {
    double m = 1e100;
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (v[i] < m) {
            m = v[i];
            at = i;
        }
    return at;
}

// Linear value between two points; equal keys give the first value when the values agree and
// an unbounded value (by the sign of x) otherwise.
static double num_line_value(double x1, double y1, double x2, double y2, double x) {
    // Also extends the line beyond both points: (0, 10) and (2, 20) give 25 at x = 3.
    if (x1 != x2) return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    if (y1 == y2) return y1;
    return x >= 0 ? 1e100 : -1e100;
}

// Takes keys in any order by working through a sorted index, and extrapolates from the end
// segments when x lies outside the keys.
double Num_Table_Interpolate(int n, const double *xs, const double *ys, double x) {
    if (n < 1) return 0.0;
    if (n == 1) return ys[0];
    std::vector<int> idx(static_cast<size_t>(n));
    Num_Index_Sort_Ascending(xs, idx.data(), n);
    // Neighbouring points whose keys agree to 4 decimals go back to their table order, so a jump
    // keeps its first point on the lower side.
    for (int i = 0; i + 1 < n; ++i)
        if (Num_Round_Decimals(xs[idx[i + 1]] - xs[idx[i]], 4) == 0.0 && idx[i] > idx[i + 1]) {
            int t = idx[i];
            idx[i] = idx[i + 1];
            idx[i + 1] = t;
        }
    int lo = -1;
    if (x <= xs[idx[0]]) {
        lo = 0;
    } else {
        // The first matching segment wins. With keys {0, 1, 1, 2} and values {0, 10, 20, 30}, x =
        // 1 gives 10, the value before the jump.
        for (int i = 0; i + 1 < n; ++i)
            if (xs[idx[i]] <= x && x <= xs[idx[i + 1]]) {
                lo = i;
                break;
            }
        if (lo < 0) lo = n - 2;
    }
    int a = idx[lo], b = idx[lo + 1];
    return num_line_value(xs[a], ys[a], xs[b], ys[b], x);
}

// The combination step shared by the one- and two-way tables.
static double num_pair_value(double ka, double va, double kb, double vb, double x) {
    // This also answers the clamped case in which both points are the same row or column, before
    // equal keys could reach the unbounded result.
    if (std::fabs(va - vb) < 1e-5) return va;
    if (ka != kb) return va + (vb - va) / (kb - ka) * (x - ka);
    return x >= 0 ? 1e100 : -1e100;
}

// Reads a flat table of rows with stride values each. The keys must already run in one direction,
// which is taken from the first and last row.
double Num_Table_Column_Interpolate(const double *t, int rows, int stride, double x, int key_col,
                                    int value_col, int extrapolate) {
    if (rows < 1) return 0.0;
    auto key = [&](int r) { return t[r * stride + key_col]; };
    auto val = [&](int r) { return t[r * stride + value_col]; };
    if (rows < 2) return val(0);
    bool asc = key(rows - 1) > key(0);
    int j = -1;
    for (int r = 1; r < rows; ++r)
        if (asc ? x <= key(r) : x >= key(r)) {
            j = r;
            break;
        }
    // Without a match x lies past the last key, and the last two rows carry the line onward.
    int ra = j < 0 ? rows - 2 : j - 1;
    int rb = j < 0 ? rows - 1 : j;
    // Clamping picks one end row twice. Keys 10 and 20 with values 1 and 2 give 2 at x = 25, but
    // 2.5 when extrapolating.
    if (!extrapolate) {
        double beyond_last = asc ? x - key(rows - 1) : key(rows - 1) - x;
        double before_first = asc ? key(0) - x : x - key(0);
        if (beyond_last > 1e-5) ra = rb = rows - 1;
        else if (before_first > 1e-5) ra = rb = 0;
    }
    return num_pair_value(key(ra), val(ra), key(rb), val(rb), x);
}

double Num_Table_Interpolate_2D(const double *t, int rows, int cols, double x, double y, int extrapolate) {
    if (rows < 1 || cols < 1) return 0.0;
    int stride = cols + 1;
    auto k = [&](int c) { return t[c]; };  // column keys on line 0, c = 1..cols
    bool desc = cols >= 2 && k(1) > k(2);
    auto le = [&](double a, double b) { return desc ? a >= b : a <= b; };
    int l;
    if (cols <= 2 || le(y, k(2))) {
        l = 1;
    } else {
        l = cols - 1;
        for (int c = 2; c < cols; ++c)
            if (le(y, k(c + 1))) {
                l = c;
                break;
            }
    }
    int ca = l, cb = cols >= 2 ? l + 1 : l;
    if (!extrapolate) {
        double beyond = desc ? k(cols) - y : y - k(cols);
        double before = desc ? y - k(1) : k(1) - y;
        if (beyond > 1e-5) ca = cb = cols;
        else if (before > 1e-5) ca = cb = 1;
    }
    // Interpolates along x in the two columns around y, then between those two results along y.
    // Adding stride skips the line of column keys.
    double r1 = Num_Table_Column_Interpolate(t + stride, rows, stride, x, 0, ca, extrapolate);
    double r2 = Num_Table_Column_Interpolate(t + stride, rows, stride, x, 0, cb, extrapolate);
    return num_pair_value(k(ca), r1, k(cb), r2, y);
}

// Needs a < b and strictly opposite signs of f at both ends; otherwise it returns -1e100. From
// width 1 a tolerance of 0.001 takes ten halvings, to 1/1024.
double Num_Bisect_Root(double (*f)(double), double a, double b, double tol) {
    double fa = f(a);
    if (f(b) * fa >= 0.0) return -1e100;
    if (b - a <= tol) return (a + b) / 2.0;
    // The cap ends the search even when tol is finer than neighbouring doubles can get.
    for (int k = 0; k < 100; ++k) {
        double h = (a + b) / 2.0;
        double fh = f(h);
        if (fh == 0.0) return h;
        if (fh * fa < 0.0) {
            b = h;
        } else {
            a = h;
            fa = fh;
        }
        if (b - a <= tol) break;
    }
    return (a + b) / 2.0;
}
