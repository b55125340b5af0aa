// The tension strap check: the worked strap with the real components (net section, bolts in shear
// and bearing), the bearing ply and row distances handed to component 12, the end-plate bolts'
// own shear plane, a failed check failing the strap and the case, and a zero resistance.
#include "nchw_strap.h"

#include "anschluss_work_record.h"
#include "bolt_check.h"
#include "gk11_shear.h"
#include "gk12_bearing.h"
#include "gk9_plate.h"
#include "olist_heading.h"
#include "olist_listing.h"
#include "plat_cp850.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

// The size is not set here: M20 is what Bolt_Init leaves. The validity check comes last so that it
// sees the chosen class and wrench setting; its null list keeps it silent.
Fastener_Record m20_109() {
    Fastener_Record f;
    Bolt_Init(&f);
    f.bolt_class = 6;  // 10.9
    f.large_wrench = 0;
    Bolt_Check_Validity(&f, nullptr, 0);
    return f;
}

// No grade is set, so the S235 behind the worked numbers is the default of Mat_Init.
Material_Record s235() {
    Material_Record m;
    Mat_Init(&m);
    return m;
}

// The worked strap: t_z 15, b_z 160, l_z 300, 3 rows (e_z1 50, e_z2 40, p_z 60 and 80), M20 10.9
// threaded in the plane, on a beam flange 180 x 14.6 of S235; N_b,t 335.29 kN. The end plate:
// 3 rows of 2 M20 10.9 (shank in the plane), b_p 200, e_2 50, t_p 20, on a column flange 300 x 14.
struct Strap {
    Work_Record w;
    // Points to the results that zero_results returns; the fixture does not free it.
    Anschluss_Case_Result *c;
    Strap() {
        Anschluss_Geometry &g = w->geometry;
        g.strap_present = 1;
        g.strap_thickness = 15;
        g.strap_width = 160;
        g.strap_length = 300;
        g.strap_rows = 3;
        g.strap_edge_end = 50;
        g.strap_edge_side = 40;
        // Rows are spaced 60 and 80, so the joint length is 140 mm, and 300 - 50 - 140 = 110 mm
        // remain behind the last row.
        g.strap_pitch[0] = 60;
        g.strap_pitch[1] = 80;
        g.strap_fastener = m20_109();
        // Thread in the shear plane for the strap bolts but shank for the end-plate bolts below:
        // the two differ on purpose, so a mix-up of the flags changes the shear resistance.
        g.strap_thread_in_shear = 1;
        Anschluss_Side &s = g.right;
        s.connection_type = ANSCHLUSS_END_PLATE;
        s.bolts = m20_109();
        s.thread_in_shear = 0;
        s.bolts_per_row = 2;
        s.rows = 3;
        s.pitch[0] = s.pitch[1] = 70;
        s.edge_side = 50;
        s.end_plate.t = 20;
        s.end_plate.b = 200;
        s.end_plate.mat = s235();
        g.column.section.t_u = 14;
        g.column.section.b_u = 300;
        g.column.section.mat = s235();
        w->safety.gamma[SAFETY_M0] = 1.0;
        w->safety.gamma[SAFETY_M2] = 1.25;
        w->safety.gamma[SAFETY_M3] = 1.25;
        w->print.intermediate_results = 1;
        w->print.sketches = 0;
        // Has to come before the side results are filled, as it supplies the record they are
        // written to. Side 0 belongs to g.right.
        c = w.zero_results();
        Anschluss_Side_Result &r = c->side[0];
        r.side_model.beam.b_o = 180;
        r.side_model.beam.t_o = 14.6;
        r.side_model.beam.mat = s235();
        // N_b,t loads the strap and its bolts, while V_b,w loads the end-plate bolts; per row
        // these are 335.29 / 3 = 111.76 kN and 60 / 3 = 20 kN.
        r.n_b_t = 335.29e3;
        r.v_b_w = 60e3;
    }
    // Returns the listing as UTF-8 and, if result is given, the return code of the check. The
    // results themselves stay in c for the caller to inspect.
    std::string run(int level, int *result = nullptr) {
        test_support::Listing l;
        const int rc = Nchw_Check_Tension_Strap(w.get(), 0, c, l.f, level);
        if (result) *result = rc;
        return plat::cp850_to_utf8(l.text());
    }
};

bool has(const std::string &t, const std::string &part) { return t.find(part) != std::string::npos; }

// Fakes that record what the check hands to the components and answer with set resistances.
struct Fakes {
    // Static because the fakes are lambdas without captures, passed as plain function pointers,
    // and can reach nothing but static data. The records are copies taken after the resistance is
    // set, so reuse of a record by the check does not alter them.
    static inline std::vector<Gk9_Record> gk9;
    static inline std::vector<Gk11_Record> gk11;
    static inline std::vector<Gk12_Record> gk12;
    static inline int fail_gk9_check = 0;
    static inline double gk12_rd = 100e3;
    Fakes() {
        // The statics outlive a Fakes object, so the constructor clears what an earlier test
        // recorded and resets both knobs. A test must therefore set its own values after
        // constructing Fakes.
        gk9.clear(), gk11.clear(), gk12.clear();
        fail_gk9_check = 0;
        gk12_rd = 100e3;
        static const Nchw_Strap_Components fake = {
            [](Gk9_Record *, FILE *, int, int) { return fail_gk9_check; },
            [](Gk9_Record *r, FILE *, int) { r->N_t_Rd = 500e3; gk9.push_back(*r); return 0; },
            [](Gk11_Record *, FILE *, int, int) { return 0; },
            [](Gk11_Record *r, FILE *, int) { r->F_v_Rd = 200e3; gk11.push_back(*r); return 0; },
            [](Gk12_Record *, FILE *, int, int) { return 0; },
            [](Gk12_Record *r, FILE *, int) { r->F_b_Rd = gk12_rd; gk12.push_back(*r); return 0; },
        };
        Nchw_Set_Strap_Components(&fake);
    }
    // Withdraws the fakes at the end of the scope, so they do not stay installed for tests that
    // use the real components.
    ~Fakes() { Nchw_Set_Strap_Components(nullptr); }
};

}  // namespace

TEST(NchwStrap, WorkedStrapWithTheRealComponents) {
    Strap s;
    // The heading level is global state; it is saved here to show further down that the check puts
    // it back.
    const int level = OList_Heading_Level;
    int rc = -1;
    const std::string t = s.run(2, &rc);
    EXPECT_EQ(rc, 0) << t;
    // Two holes of 22 mm are deducted: 160 - 2 x 22 = 116 mm net width.
    EXPECT_TRUE(has(t, "Nettoquerschnitt b╬\\net╬r = b - 2")) << t;
    EXPECT_TRUE(has(t, "d╬\\0╬r = 116.0 mm, t╬\\net╬r = 15.0 mm  mit  d╬\\0╬r = d+úd = 22.0 mm\n")) << t;
    EXPECT_TRUE(has(t, "F╬\\Ed╬r = N╬\\b,t╬r = 335.29 kN")) << t;
    // 0.9 x 116 x 15 x 360 / 1.25 = 451.01 kN with the tensile strength of S235, and 335.29 /
    // 451.01 = 0.743.
    EXPECT_TRUE(has(t, "F╬\\t,Rd╬r = N╬\\t,Rd╬r = 451.01 kN  ê  U = 0.743")) << t;
    EXPECT_TRUE(has(t, "F╬\\Ed╬r = N╬\\b,t╬r/3 = 111.76 kN")) << t;
    // Two threaded M20 10.9 with a stress area of 245 mm²: 2 x 0.5 x 1000 x 245 / 1.25 = 196 kN,
    // and 111.76 / 196 = 0.570, so the net section governs.
    EXPECT_TRUE(has(t, "F╬\\v,Rd╬r = 196.00 kN  ê  U = 0.570")) << t;
    // the end-plate bolts take their own shank in the plane: 2 x 0.6 x 1000 x 314.16 / 1.25
    EXPECT_TRUE(has(t, "F╬\\Ed╬r = V╬\\b,w╬r/3 = 20.00 kN")) << t;
    EXPECT_TRUE(has(t, "F╬\\v,Rd╬r = 301.59 kN")) << t;
    for (const char *h : {"Zuglasche", "Schrauben am Trägerflansch", "Schrauben am Stirnblech", "Nachweisergebnis",
                          "Gk 9: Blech mit Zug (Netto)", "Gk 11: Schrauben mit Abscherbeanspruchung",
                          "Gk 12: Blech mit Lochleibungsbeanspruchung"})
        EXPECT_TRUE(has(t, h)) << h;
    // The tolerance is wide because the quotient uses the rounded resistance from the list.
    EXPECT_NEAR(s.c->side[0].u_z, 335.29 / 451.01, 2e-3);
    // The case maximum was zero beforehand, so the strap's own utilisation must become the
    // maximum.
    EXPECT_NEAR(s.c->case_u_max, s.c->side[0].u_z, 1e-12);
    EXPECT_TRUE(has(t, "Maximale Ausnutzung: max U = 0.743")) << t;
    EXPECT_EQ(OList_Heading_Level, level);
    // without a list the same results
    const double u = s.c->side[0].u_z;
    // Cleared so that the second run starts from the same state as the first.
    s.c->case_u_max = 0;
    EXPECT_EQ(Nchw_Check_Tension_Strap(s.w.get(), 0, s.c, nullptr, 2), 0);
    EXPECT_DOUBLE_EQ(s.c->side[0].u_z, u);
}

TEST(NchwStrap, BearingPlyAndRowDistances) {
    struct Case {
        const char *name;
        double t_z;
        int rows;
        // The thinner ply bears, and a tie goes to the flange. Its edge distance is (180 - 80) / 2
        // = 50 mm, against 40 mm in the strap.
        double t, e2;                 // bearing ply of the strap bolts
        // An end row has an edge distance, an inner row gets 0. Row 3 measures from the far end,
        // 300 - 50 - 60 - 80 = 110. The pitch is the smaller neighbouring one: 60, min(60, 80) =
        // 60, 80; a single row has none.
        std::vector<double> e1, p1;   // per row
        double L_j;
    };
    const Case cases[] = {
        {"thicker strap: the flange bears", 15, 3, 14.6, 50, {50, 0, 110}, {60, 60, 80}, 140},
        {"equal: the flange bears", 14.6, 3, 14.6, 50, {50, 0, 110}, {60, 60, 80}, 140},
        {"thinner strap bears", 10, 3, 10, 40, {50, 0, 110}, {60, 60, 80}, 140},
        {"one row", 15, 1, 14.6, 50, {50}, {0}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Fakes f;
        Strap s;
        s.w->geometry.strap_thickness = k.t_z;
        s.w->geometry.strap_rows = k.rows;
        const std::string t = s.run(1);
        // An ASSERT, since the indexing below would run past the vector if rows were missing. The
        // end plate always adds its own 3 rows, whatever the strap has.
        ASSERT_EQ(Fakes::gk12.size(), size_t(k.rows + 3));  // strap rows, then the end-plate rows
        for (int i = 0; i < k.rows; ++i) {
            const Gk12_Record &r = Fakes::gk12[i];
            EXPECT_DOUBLE_EQ(r.plate.t, k.t);
            EXPECT_DOUBLE_EQ(r.e2, k.e2);
            // The transverse bolt spacing is what the strap edges leave: 160 - 2 x 40 = 80 mm,
            // even when the flange bears.
            EXPECT_DOUBLE_EQ(r.p2, 80);
            EXPECT_DOUBLE_EQ(r.e1, k.e1[i]) << "row " << i + 1;
            EXPECT_DOUBLE_EQ(r.p1, k.p1[i]) << "row " << i + 1;
            EXPECT_EQ(r.n_s1, 1);
            EXPECT_EQ(r.n_s2, 2);
        }
        // One shear check per bolt group, strap first and end plate second, not one per row.
        ASSERT_EQ(Fakes::gk11.size(), 2u);
        EXPECT_DOUBLE_EQ(Fakes::gk11[0].L_j, k.L_j);
        EXPECT_EQ(Fakes::gk11[0].options, GK11_THREAD_IN_SHEAR_PLANE);
        EXPECT_EQ(Fakes::gk11[1].options, 0) << "the end plate's own shear plane";
        EXPECT_EQ(Fakes::gk11[1].n, 2);
        char divisor[32];
        std::snprintf(divisor, sizeof divisor, "N╬\\b,t╬r/%d = ", k.rows);
        EXPECT_TRUE(has(t, divisor)) << t;
        // the end plate (20 mm S235) is stronger than the column flange (14 mm): the flange bears
        const Gk12_Record &ep = Fakes::gk12[k.rows];
        EXPECT_DOUBLE_EQ(ep.plate.t, 14);
        // The column flange is 100 mm wider than the plate, which adds 50 mm on either side: e_2 =
        // 100 mm.
        EXPECT_DOUBLE_EQ(ep.e2, 50 + (300 - 200) / 2.0);
        EXPECT_DOUBLE_EQ(ep.e1, 0);
        EXPECT_DOUBLE_EQ(Fakes::gk9[0].b_net, 116);
        EXPECT_EQ(Fakes::gk9[0].tension, 1);
        EXPECT_EQ(Fakes::gk9[0].standard_safety, 0);
    }
}

TEST(NchwStrap, FailedCheckFailsTheStrapAndTheCase) {
    Fakes f;
    Fakes::fail_gk9_check = 1;
    Strap s;
    // A valid earlier maximum, to show that a failure replaces it with -1 and does not lose
    // against it as the smaller number.
    s.c->case_u_max = 0.4;
    int rc = 0;
    const std::string t = s.run(1, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_DOUBLE_EQ(s.c->side[0].u_z, -1.0);
    EXPECT_DOUBLE_EQ(s.c->case_u_max, -1.0);
    EXPECT_TRUE(has(t, "Fehler bei der Berechnung")) << t;
    EXPECT_FALSE(has(t, "Maximale Ausnutzung")) << t;
    // steps 3 to 6 still ran
    EXPECT_EQ(Fakes::gk11.size(), 2u);
    // Three strap rows and three end-plate rows: the failure is remembered to the end instead of
    // cutting the check short.
    EXPECT_EQ(Fakes::gk12.size(), 6u);
    EXPECT_TRUE(has(t, "Schrauben am Stirnblech")) << t;
}

TEST(NchwStrap, ZeroResistanceAndAFailedCaseStayFailed) {
    {
        Fakes f;
        // A component that succeeds but returns no resistance counts as a failure, as no
        // utilisation can be formed from it.
        Fakes::gk12_rd = 0.0;
        Strap s;
        int rc = 0;
        const std::string t = s.run(1, &rc);
        EXPECT_EQ(rc, 1);
        EXPECT_DOUBLE_EQ(s.c->side[0].u_z, -1.0);
        EXPECT_TRUE(has(t, "Fehler bei der Berechnung")) << t;
    }
    {
        Fakes f;
        Strap s;
        // The case has already failed elsewhere. The strap itself passes with code 0 and a
        // positive u_z, but a plain maximum would overwrite the -1 and hide the earlier failure.
        s.c->case_u_max = -1.0;
        EXPECT_EQ(Nchw_Check_Tension_Strap(s.w.get(), 0, s.c, nullptr, 1), 0);
        EXPECT_GT(s.c->side[0].u_z, 0.0);
        EXPECT_DOUBLE_EQ(s.c->case_u_max, -1.0);
    }
    {
        Fakes f;
        Strap s;
        s.w->geometry.strap_rows = 0;  // no rows: never a division by zero, the strap fails
        EXPECT_EQ(Nchw_Check_Tension_Strap(s.w.get(), 0, s.c, nullptr, 1), 1);
        EXPECT_DOUBLE_EQ(s.c->side[0].u_z, -1.0);
    }
}

TEST(NchwStrap, LevelZeroWritesHeadingsAndCheckLinesOnly) {
    Fakes f;
    Strap s;
    // Same input as the worked strap, but at level 0 the component headings and intermediate lines
    // drop out, while the force and its comparison stay.
    const std::string t = s.run(0);
    EXPECT_TRUE(has(t, "Zuglasche")) << t;
    EXPECT_FALSE(has(t, "Gk 9")) << t;
    EXPECT_FALSE(has(t, "Blech mit Zug")) << t;
    EXPECT_FALSE(has(t, "Nachweis: ")) << t;
    EXPECT_FALSE(has(t, "Minimale Lochleibungstragfähigkeit")) << t;
    EXPECT_TRUE(has(t, "F╬\\Ed╬r = N╬\\b,t╬r = 335.29 kN")) << t;
}

}  // namespace BRACKET_TEST_FILE_ID
