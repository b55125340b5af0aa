// Torsion, warping and the shear centre of whole sections against the closed forms of the
// thin-walled theory, and the closed-cell systems and their solver.
#include "dwqb_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

// Line of constant thickness between two new or existing nodes.
void line(int id, int a, int b, double t) { DWQB_Add_Line_Constant(id, a, b, t); }

const DWQB_Shear_Centre_Values &centre() { return *DWQB_State_Data.shear_centre; }
double it_open() { return DWQB_State_Data.root->v[45]; }
double it_closed() { return DWQB_State_Data.root->v[46]; }

} // namespace

namespace {
// Two-cell box of centre lines 20 x 10 with its inner web 5 from the left end, t 1.
void add_two_cell_box() {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 5, 0);
    DWQB_Add_Node(3, 20, 0);
    DWQB_Add_Node(4, 20, 10);
    DWQB_Add_Node(5, 5, 10);
    DWQB_Add_Node(6, 0, 10);
    line(1, 1, 2, 1);
    line(2, 2, 3, 1);
    line(3, 3, 4, 1);
    line(4, 4, 5, 1);
    line(5, 5, 6, 1);
    line(6, 6, 1, 1);
    line(7, 2, 5, 1);
}

// Ladder of n square cells 10 x 10 between two rails.
void add_ladder(int n) {
    for (int i = 0; i <= n; ++i) {
        DWQB_Add_Node(1 + i, 10.0 * i, 0);
        DWQB_Add_Node(1001 + i, 10.0 * i, 10);
    }
    int id = 1;
    for (int i = 0; i < n; ++i) {
        line(id++, 1 + i, 2 + i, 1);
        line(id++, 1001 + i, 1002 + i, 1);
    }
    for (int i = 0; i <= n; ++i) line(id++, 1 + i, 1001 + i, 1);
}

DWQB_Line *find(int id) { return DWQB_Find_Line(id); }
} // namespace

// Shear centre, warping constant and torsion constants of whole sections against closed forms of
// the thin-walled theory (each case names its source and tolerance).
TEST(DwqbTorsion, SectionsAgreeWithThinWalledClosedForms) {
    {
        // IPE 300 line model with root radius: doubly symmetric, so the shear centre is the
        // centroid; I_w = t_f b^3 h^2 / 24 with h between the flange axes (EN 10365 lists
        // 125 900 cm6 for the real profile), within 0.5 %.
        start(true);
        add_ipe300();
        ASSERT_EQ(DWQB_Compute(), 0);
        EXPECT_NEAR(centre().v[0], result(2), 1e-9);
        EXPECT_NEAR(centre().v[1], result(3), 1e-9);
        const double tf = 1.07, b = 15, h = 30 - tf;
        EXPECT_NEAR(centre().v[4], tf * b * b * b * h * h / 24, 0.005 * 125900);
        EXPECT_NEAR(result(30), centre().v[4], 1e-6 * centre().v[4]);
    }
    {
        // Channel, flanges b = 7.5 from the web axis, h = 20 between the flange axes, t_f 1,
        // t_w 0.6 (textbook): e = 3 b^2 t_f / (6 b t_f + h t_w) = 2.961 outside the web,
        // centroid b^2 t_f / (2 b t_f + h t_w) = 2.083 on the flange side, within 1 %;
        // I_w = (t_f b^3 h^2 / 12)(3 b t_f + 2 h t_w)/(6 b t_f + h t_w) = 11 472 cm6, within 2 %.
        start(true);
        const double b = 7.5, h = 20, tf = 1.0, tw = 0.6;
        add_channel(b, h, tf, tw);
        ASSERT_EQ(DWQB_Compute(), 0);
        double e = 3 * b * b * tf / (6 * b * tf + h * tw);
        EXPECT_NEAR(e, 2.961, 0.001);
        EXPECT_NEAR(centre().v[0], -e, 0.01 * e);
        EXPECT_NEAR(result(2), b * b * tf / (2 * b * tf + h * tw), 0.01 * 2.083);
        EXPECT_NEAR(centre().v[1], 0, 1e-9);
        double iw = tf * b * b * b * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw);
        EXPECT_NEAR(iw, 11472, 1);
        EXPECT_NEAR(centre().v[4], iw, 0.02 * iw);
    }
    {
        // Z section (point-symmetric): the shear centre lies at the centroid.
        start(true);
        DWQB_Add_Node(1, 8, 10);
        DWQB_Add_Node(2, 0, 10);
        DWQB_Add_Node(3, 0, -10);
        DWQB_Add_Node(4, -8, -10);
        line(1, 1, 2, 1);
        line(2, 2, 3, 0.6);
        line(3, 3, 4, 1);
        ASSERT_EQ(DWQB_Compute(), 0);
        EXPECT_NEAR(centre().v[0], result(2), 1e-9);
        EXPECT_NEAR(centre().v[1], result(3), 1e-9);
        EXPECT_GT(centre().v[4], 0);
    }
    {
        // Sharp-cornered RHS 200 x 100 x 8 on its centre lines 19.2 x 9.2: Bredt
        // 4 A_m^2 / (sum s/t) = 1757.8 cm4, open-wall share sum s t^3 / 3 = 9.7 cm4, within 0.5 %.
        start(true);
        add_box(19.2, 9.2, 0.8);
        ASSERT_EQ(DWQB_Compute(), 0);
        double am = 19.2 * 9.2, bredt = 4 * am * am / (2 * (19.2 + 9.2) / 0.8);
        EXPECT_NEAR(bredt, 1757.8, 0.1);
        EXPECT_NEAR(it_closed(), bredt, 0.005 * bredt);
        EXPECT_NEAR(it_open(), 2 * (19.2 + 9.2) * 0.512 / 3, 0.005 * 9.7);
        EXPECT_NEAR(result(9), 1767.5, 0.005 * 1767.5);
        EXPECT_EQ(DWQB_State_Data.root->cell_count, 1);
    }
    {
        // CHS 168.3 x 8 of two half-circle arcs, r_m 8.015: 2 pi r_m^3 t = 2588.1 cm4 closed and
        // 2 pi r_m t^3 / 3 = 8.6 cm4 open, within 0.5 %.
        start(true);
        const double rm = 8.015, t = 0.8;
        DWQB_Add_Node(1, -rm, 0);
        DWQB_Add_Node(2, rm, 0);
        DWQB_Line_Params p = params(t, t, -rm);
        DWQB_Add_Line(1, 0, 1, 2, &p);
        DWQB_Add_Line(2, 0, 2, 1, &p);
        ASSERT_EQ(DWQB_Compute(), 0);
        EXPECT_NEAR(result(1), 2 * kPi * rm * t, 0.005 * result(1));
        EXPECT_NEAR(it_closed(), 2 * kPi * rm * rm * rm * t, 0.005 * 2588.1);
        EXPECT_NEAR(it_open(), 2 * kPi * rm * t * t * t / 3, 0.005 * 8.6);
    }
    {
        // Two-cell box 20 x 10, inner web 5 from one end, t 1: the 2 x 2 cell system (hand
        // solution) gives the cell flows in the ratio 4 : 5 and the closed-cell share 2714.3 cm4;
        // the open-wall share sum s t^3 / 3 = 70/3 = 23.3 cm4; within 0.5 %.
        start(true);
        add_two_cell_box();
        ASSERT_EQ(DWQB_Compute(), 0);
        EXPECT_EQ(DWQB_State_Data.root->cell_count, 2);
        EXPECT_NEAR(it_closed(), 2714.3, 0.005 * 2714.3);
        EXPECT_NEAR(it_open(), 70.0 / 3, 0.005 * 23.3);
        double left = find(6)->leaf->r[22], right = find(3)->leaf->r[22];
        EXPECT_NEAR(std::fabs(left / right), 4.0 / 5.0, 0.005);
        // the inner web carries the difference of the two cell flows
        EXPECT_NEAR(std::fabs(find(7)->leaf->r[22]), std::fabs(std::fabs(right) - std::fabs(left)), 1e-9);
    }
}

TEST(DwqbTorsion, CellSolverKeepsInactiveAndSingularVariablesFinite) {
    // one cell b x h of thickness t: diagonal 2 (b + h)/t, flow 2 b h t / (2 (b + h)) per unit
    // twist term 2 b h
    {
        const double b = 4, h = 3, t = 0.5;
        double m[1] = {2 * (b + h) / t}, r[1] = {2 * b * h};
        EXPECT_EQ(DWQB_Solve_Cells(m, r, 1), 1);
        EXPECT_NEAR(r[0], 2 * b * h * t / (2 * (b + h)), 1e-12);
    }
    {
        // an inactive middle variable: the other two are solved as a 2 x 2 system
        double m[9] = {4, 1, 7, 1, 0, 2, 1, 9, 3};
        double r[3] = {6, 5, 5}, r2[3] = {1, 1, 1}, r3[3] = {0, 0, 0};
        // 4 x0 + x2 = 6 and x0 + 3 x2 = 5 without the inactive column
        m[2] = 1, m[6] = 1, m[7] = 0;
        EXPECT_EQ(DWQB_Solve_Cells_3(m, r, r2, r3, 3, 3), 1);
        EXPECT_NEAR(r[0], 13.0 / 11, 1e-12);
        EXPECT_EQ(r[1], 0);
        EXPECT_NEAR(r[2], 14.0 / 11, 1e-12);
        EXPECT_EQ(r2[1], 0);
        EXPECT_EQ(r3[0], 0);
    }
    {
        // a singular system of active variables: finite flows and a report of it
        double m[4] = {1, 1, 1, 1}, r[2] = {1, 2};
        DWQB_State_Data.pass_fault = 0;
        EXPECT_EQ(DWQB_Solve_Cells(m, r, 2), 0);
        EXPECT_TRUE(std::isfinite(r[0]) && std::isfinite(r[1]));
        EXPECT_EQ(DWQB_State_Data.pass_fault, 1);
    }
    {
        // mode 1 solves the first right-hand side only
        double m[1] = {2}, r1[1] = {4}, r2[1] = {6};
        DWQB_Solve_Cells_3(m, r1, r2, nullptr, 1, 1);
        EXPECT_EQ(r1[0], 2);
        EXPECT_EQ(r2[0], 6);
    }
}

namespace {
void *(*g_saved_realloc)(void *, int) = nullptr;
} // namespace

TEST(DwqbTorsion, CellsBufferGrowsOnceAndAFailureIsReported) {
    g_saved_realloc = DWQB_Buffer_Realloc;
    // a part of many cells grows the buffer; the ladder's flows are still those of its cells
    start(true);
    add_ladder(40);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_EQ(DWQB_State_Data.root->cell_count, 40);
    int capacity = DWQB_Cells_Capacity();
    EXPECT_GE(capacity, 40);
    // a later section of fewer cells reuses the buffer: the same capacity and no new block
    start(true);
    add_two_cell_box();
    int rc = DWQB_Compute();
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(DWQB_Cells_Capacity(), capacity);
    EXPECT_NEAR(it_closed(), 2714.3, 0.005 * 2714.3);
    // the eleventh cell beyond the capacity must grow the block: a failure prints its message,
    // skips the cell systems and gives the cells code instead of 0
    start(true);
    add_ladder(capacity + 1);
    {
        Messages m;
        // the result buffer may grow first; fail only the cells block
        static int cap;
        cap = capacity;
        DWQB_Buffer_Realloc = [](void *old, int size) -> void * {
            const size_t m = size_t(cap) + 11, cells_bytes = 16 * m + 8 * (m * m + 3 * m);
            if (size_t(size) == cells_bytes) return nullptr;
            return g_saved_realloc(old, size);
        };
        rc = DWQB_Compute();
        DWQB_Buffer_Realloc = g_saved_realloc;
        EXPECT_EQ(rc, DWQB_ERR_CELLS);
        char expect[96];
        std::snprintf(expect, sizeof expect, "REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", capacity + 1);
        EXPECT_NE(m.text().find(expect), std::string::npos) << m.text();
    }
    EXPECT_EQ(DWQB_Cells_Capacity(), capacity);
}

TEST(DwqbTorsion, WarpingOrdinatesOfOpenAndClosedParts) {
    {
        // a single straight line through the centroid: no warping at all
        start(true);
        DWQB_Add_Node(1, -5, 0);
        DWQB_Add_Node(2, 5, 0);
        line(1, 1, 2, 1);
        ASSERT_EQ(DWQB_Compute(), 0);
        EXPECT_NEAR(centre().v[2], 0, 1e-12);
        EXPECT_NEAR(centre().v[3], 0, 1e-12);
        EXPECT_EQ(centre().v[4], 0);
        EXPECT_EQ(result(30), 0);
    }
    {
        // a closed square walked from its first entry places every line without a message, and
        // the first and last lines of the loop differ by the closed-loop jump at the start node
        start(true);
        add_box(10, 10, 1);
        Messages m;
        ASSERT_EQ(DWQB_Compute(), 0);
        EXPECT_EQ(m.text(), "");
        const DWQB_Part *part = DWQB_State_Data.root->children[0];
        for (int i = 0; i < part->entry_count; ++i) EXPECT_TRUE(part->entries[i].flags & DWQB_ENTRY_WARPING) << i;
        // after the closure the ordinate is continuous around the cell: omega at each line's B
        // equals omega at the next line's A
        for (int i = 1; i <= 4; ++i) {
            const DWQB_Line *l = find(i), *n = find(i % 4 + 1);
            EXPECT_NEAR(DWQB_Line_Warping_At(l, 1.0), DWQB_Line_Warping_At(n, -1.0), 1e-9) << i;
        }
        // a doubly symmetric square box does not warp
        EXPECT_NEAR(centre().v[4], 0, 1e-6);
    }
    {
        // a walk that cannot reach every line reports it and gives the cells code through the
        // computation's result; here the loop start loses its flag, so the closing line finds
        // both its nodes placed
        start(true);
        add_box(10, 10, 1);
        ASSERT_EQ(DWQB_Compute(), 0);
        DWQB_Part *part = DWQB_State_Data.root->children[0];
        part->entries[0].flags &= ~DWQB_ENTRY_LOOP;
        Messages m;
        DWQB_State_Data.pass_fault = 0;
        _Calc_Part_Warping(part);
        EXPECT_EQ(m.text(), "_Calc_Part_Warping: mlines(=3) != nlines(=4)\n");
        EXPECT_EQ(DWQB_State_Data.pass_fault, 1);
        DWQB_State_Data.pass_fault = 0;
    }
}

namespace {
// Mono-symmetric I off the origin: top flange 20 x 1.2 and bottom flange 10 x 1.0 with their
// axes 30 apart, web 0.8 on y = y0. As one part the flanges are split at the web; as separate
// parts the web ends on the flange faces and shares no node with them.
void add_mono_i(bool parts, double y0, double z0) {
    const double bt = 20, tt = 1.2, bb = 10, tb = 1.0, h = 30, tw = 0.8;
    DWQB_Add_Node(1, y0 - bt / 2, z0 + h / 2);
    DWQB_Add_Node(2, y0 + bt / 2, z0 + h / 2);
    DWQB_Add_Node(3, y0 - bb / 2, z0 - h / 2);
    DWQB_Add_Node(4, y0 + bb / 2, z0 - h / 2);
    if (parts) {
        DWQB_Add_Node(5, y0, z0 - h / 2 + tb / 2);
        DWQB_Add_Node(6, y0, z0 + h / 2 - tt / 2);
        line(1, 1, 2, tt);
        line(2, 3, 4, tb);
    } else {
        DWQB_Add_Node(5, y0, z0 - h / 2);
        DWQB_Add_Node(6, y0, z0 + h / 2);
        line(1, 1, 6, tt);
        line(4, 6, 2, tt);
        line(2, 3, 5, tb);
        line(5, 5, 4, tb);
    }
    line(3, 5, 6, tw);
}

// Tee of a flange on z = 3 from y = -4 to 8 and a web on y = 5 hanging 15 below it.
void add_tee(bool parts) {
    DWQB_Add_Node(1, -4, 3);
    DWQB_Add_Node(2, 8, 3);
    DWQB_Add_Node(3, 5, -12);
    DWQB_Add_Node(4, 5, parts ? 2.5 : 3);
    if (parts) {
        line(1, 1, 2, 1);
    } else {
        line(1, 1, 4, 1);
        line(3, 4, 2, 1);
    }
    line(2, 3, 4, 0.7);
}
} // namespace

// A section of parts that share no node warps with one pole for all parts. A web that only
// touches its flanges carries no warping ordinate about a pole on its axis and the flanges warp
// about their own centroids, so the closed forms of the joined section hold: mono-symmetric I,
// shear centre h I_b / (I_t + I_b) below the top flange axis and I_w = h^2 I_t I_b / (I_t + I_b)
// (the thin-walled theory of the mono-symmetric I); tee, shear centre where the flange and
// web axes cross and I_w = 0. Both placed off the origin, so that a constant of one part that is
// not taken about the common pole shows; within 1e-6.
TEST(DwqbTorsion, SeparatePartsWarpAboutOneCommonPole) {
    const double it = 1.2 * 20 * 20 * 20 / 12, ib = 1.0 * 10 * 10 * 10 / 12, h = 30;
    const double iw = h * h * it * ib / (it + ib);
    struct Case {
        const char *name;
        bool parts;
        int part_count;
    };
    for (const Case &c : {Case{"I as one part", false, 1}, Case{"I of three parts", true, 3}}) {
        SCOPED_TRACE(c.name);
        const double y0 = 7, z0 = -3.5;
        start(true);
        add_mono_i(c.parts, y0, z0);
        ASSERT_EQ(DWQB_Compute(), 0);
        ASSERT_EQ(DWQB_State_Data.root->child_count, c.part_count);
        const double zm = z0 + h / 2 - h * ib / (it + ib);
        EXPECT_NEAR(centre().v[0], y0, 1e-6);
        EXPECT_NEAR(centre().v[1], zm, 1e-6);
        EXPECT_NEAR(centre().v[4], iw, 1e-6 * iw);
        EXPECT_NEAR(result(23), y0, 1e-6);
        EXPECT_NEAR(result(30), iw, 1e-6 * iw);
        // the tip of the top flange warps by (z_t - z_M) b_t / 2 about the shear centre
        double s[5] = {};
        DWQB_Line_Torsion_Sample(find(1), 2, s, -1, 0, 0, 0);
        EXPECT_NEAR(std::fabs(s[0]), (z0 + h / 2 - zm) * 10, 1e-6);
    }
    for (bool parts : {false, true}) {
        SCOPED_TRACE(parts ? "tee of two parts" : "tee as one part");
        start(true);
        add_tee(parts);
        ASSERT_EQ(DWQB_Compute(), 0);
        EXPECT_NEAR(centre().v[0], 5, 1e-6);
        EXPECT_NEAR(centre().v[1], 3, 1e-6);
        EXPECT_NEAR(result(30), 0, 1e-6);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
