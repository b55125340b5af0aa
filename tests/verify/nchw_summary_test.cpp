// The closing result block: the equilibrium residuals per load-set kind, the overall verdict with
// the tolerance and the input error, the table's switches, marks and infinite cells, the minimum
// stiffness lines, the error thresholds, and the closing hints and flags.
#include "app_numbers.h"
#include "nchw_summary.h"

#include "anschluss_work_record.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "vexowin_curob.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

// Loads are stored in N and Nmm; a stiffness of 1 MNm/rad is therefore 1e9 in these records.
constexpr double kN = 1e3, kNm = 1e6;

// Sets the global application number for a scope. The member initialiser reads the old number
// before the constructor body changes it, and nested guards unwind in reverse order, so a test may
// place a second one on top of the fixture's.
struct App {
    int saved = CurOb_Application_Number();
    explicit App(int n) { CurOb_Set_Application_Number(n); }
    ~App() { CurOb_Set_Application_Number(saved); }
};

// A verified one-sided bracket joint (not the bracket program) without stiffness output.
struct Summary {
    Work_Record w;
    App app{APP_FRAME_JOINT};
    explicit Summary(int cases = 1, int sides = ANSCHLUSS_SIDES_RIGHT, int load_kind = 1) {
        // The cases are allocated first and zero_results comes last; the tests then index
        // w->results up to cases - 1. A test that needs stiffness, equilibrium or tolerance
        // switches them on afterwards.
        Last_Alloc_Cases(&w->loads, cases, load_kind);
        Anschluss_Geometry &g = w->geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.sides = sides;
        g.right.connection_type = g.left.connection_type = ANSCHLUSS_WELDED;
        g.right.inclined = g.left.inclined = 0;
        g.right.mean_face_angle = g.left.mean_face_angle = 0.0;
        g.column.section.h = 300;
        // The axis lies 150 mm from the column face, the lever arm with which beam shear enters
        // the node moment for load sets given at the face.
        g.column.section.z_s = 150;
        g.column.stiffener_distance = 0;
        w->switch_q = 0;
        w->switch_c = 0;
        w->summary_switch = 1;
        w->print.result_tolerance = 0;
        w.zero_results();
    }
    // The load-set kind selects the array that is filled, so it must agree with the one allocated.
    // Kinds other than 1 and 2 use cases_face.
    Anschluss_Load_Item &item(int i) {
        Anschluss_Load_Set &s = w->loads;
        return s.kind == 1 ? s.cases_axes[i] : s.kind == 2 ? s.cases_normal[i] : s.cases_face[i];
    }
    // N, M, V in kN and kNm of a member end: 0 b1, 1 b2, 2 c1, 3 c2.
    void set(int i, int end, double n, double m, double v) {
        item(i).values[3 * end] = n * kN;
        item(i).values[3 * end + 1] = m * kNm;
        item(i).values[3 * end + 2] = v * kN;
    }
    // Prints into a fresh listing with each call, so a test can change the record and print again
    // without seeing the old text.
    std::string text(int level = 1) {
        test_support::Listing l;
        Nchw_Print_Connection_Summary(w.get(), l.f, level);
        return plat::cp850_to_utf8(l.text());
    }
};

bool has(const std::string &t, const std::string &part) { return t.find(part) != std::string::npos; }
// The program's verdicts and colour marks are CP850 too; they have to be converted like the
// listing before the two can be compared.
std::string utf8(const char *s) { return plat::cp850_to_utf8(s); }

}  // namespace

TEST(NchwSummary, EquilibriumPerLoadSetKind) {
    struct Case {
        const char *name;
        int kind;
        double angle;  // right beam, degrees
        double b1[3], c1[3], c2[3];
        // Expected residuals as magnitudes, which is why the 10-degree row wraps its expressions
        // in fabs.
        double h, v, m;  // kN, kN, kNm
    };
    const Case cases[] = {
        {"kind 1 balanced", 1, 0, {0, 100, 0}, {0, 60, 0}, {0, -40, 0}, 0, 0, 0},
        {"kind 1 moment off by 1.5", 1, 0, {0, 100, 0}, {0, 58.5, 0}, {0, -40, 0}, 0, 0, 1.5},
        {"kind 1 at 10 degrees", 1, 10, {10, 0, 100}, {0, 0, 0}, {0, 0, 0},
         std::fabs(std::cos(10 * kPi / 180) * 10 + std::sin(10 * kPi / 180) * 100),
         std::fabs(std::cos(10 * kPi / 180) * 100 - std::sin(10 * kPi / 180) * 10), 0},
        {"kind 2 balanced with e1 150", 2, 0, {0, 20, 100}, {100, 35, 0}, {0, 0, 0}, 0, 0, 0},
        {"kind 2 moment off by 2", 2, 0, {0, 20, 100}, {100, 33, 0}, {0, 0, 0}, 0, 0, 2},
        {"kind 0 shear into the column", 0, 0, {0, 20, 100}, {100, 35, 0}, {0, 0, 0}, 0, 0, 0},
        {"kind 4 shear into the column", 4, 0, {0, -20, 100}, {-100, -35, 0}, {0, 0, 0}, 0, 0, 0},
        {"other kind", 3, 0, {5, 5, 5}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Kind 3 is allocated as kind 0 and relabelled afterwards, so item() still finds an array
        // while the equilibrium sees an unknown kind and must return zeros despite the loads.
        Summary s(1, ANSCHLUSS_SIDES_RIGHT, c.kind == 3 ? 0 : c.kind);
        s.w->loads.kind = c.kind;
        s.w->geometry.right.mean_face_angle = c.angle;
        s.set(0, 0, c.b1[0], c.b1[1], c.b1[2]);
        s.set(0, 2, c.c1[0], c.c1[1], c.c1[2]);
        s.set(0, 3, c.c2[0], c.c2[1], c.c2[2]);
        // In kind 1 the node moment is b1 - c1 + c2: 100 - 60 - 40 = 0, and with 58.5 in c1 1.5
        // remain. For kind 2 the shear adds its arm: 20 + 100 x 0.15 = 35 kNm balances c1, while
        // 33 leaves 2.
        const Nchw_Node_Residuals r = Nchw_Node_Equilibrium(s.w.get(), 0);
        EXPECT_NEAR(r.h / kN, c.h, 1e-9);
        EXPECT_NEAR(r.v / kN, c.v, 1e-9);
        EXPECT_NEAR(r.m / kNm, c.m, 1e-9);
    }
    // the 10-degree case as printed: 27.21 and 96.74 kN
    EXPECT_NEAR(std::cos(10 * kPi / 180) * 10 + std::sin(10 * kPi / 180) * 100, 27.21, 0.005);
    EXPECT_NEAR(std::cos(10 * kPi / 180) * 100 - std::sin(10 * kPi / 180) * 10, 96.74, 0.005);
}

TEST(NchwSummary, EquilibriumColumnsOfAOneSidedJoint) {
    Summary s(2);
    // A one-sided joint has a table just for the sake of the equilibrium columns, and this switch
    // requests them.
    s.w->switch_q = 1;
    s.set(0, 0, 0, 100, 0);
    s.set(0, 2, 0, 60, 0);
    s.set(0, 3, 0, -40, 0);
    s.set(1, 0, 0, 100, 0);
    // 100 - 58.5 - 40 leaves 1.5 kNm, beyond the tolerance of 1 kNm; case 1 with 60 balances
    // exactly. One row therefore gets the good mark and the other the warning.
    s.set(1, 2, 0, 58.5, 0);
    s.set(1, 3, 0, -40, 0);
    const std::string t = s.text();
    EXPECT_FALSE(has(t, "der Verbindung\n")) << "no table heading for a one-sided joint";
    EXPECT_TRUE(has(t, "#SHOWTABLE\n0 0 0\n2 1 -1 -1 5\n4.4 4.6 4.5 4.5 4.5\n")) << t;
    EXPECT_TRUE(has(t, "            Gleichgewicht  \n")) << t;
    EXPECT_TRUE(has(t, " 1      0.00    0.00    0.00  " + utf8(Rec_Verdict_Ok_Purple()) + " \n")) << t;
    EXPECT_TRUE(has(t, " 2      0.00    0.00    1.50  " + utf8(Rec_Verdict_Purple_Marks()) + " \n")) << t;
    EXPECT_TRUE(has(t, "Gleichgewichtstoleranzen 1 kN / 1 kNm")) << t;
    EXPECT_FALSE(has(t, "maximale Ausnutzung\n"));
    // without the switch a one-sided joint writes no table at all
    s.w->switch_q = 0;
    EXPECT_FALSE(has(s.text(), "#SHOWTABLE"));
}

TEST(NchwSummary, OverallVerdict) {
    struct Case {
        const char *name;
        // Utilisation and tolerance in percent work together: 1.02 passes a limit of 1.03 but not
        // one of 1.01, and exactly 1.0 passes without any tolerance.
        double u;
        double tolerance;
        int input_error;
        int level;
        int app;
        // A key, not the printed text: "proven+3" expects the tolerance remark behind the verdict,
        // "proven" the bare verdict, "not" the negative one.
        const char *verdict;  // null: none
    };
    const std::string proven = utf8(Rec_Verdict_Proven()), not_ensured = utf8(Rec_Verdict_Not_Ensured());
    const Case cases[] = {
        {"1.02 within 3 %", 1.02, 3, 0, 1, 153, "proven+3"},
        {"1.02 beyond 1 %", 1.02, 1, 0, 1, 153, "not"},
        {"input error", 0.5, 3, 1, 1, 153, "not"},
        {"1.0 at level 1", 1.0, 0, 0, 1, 153, "proven"},
        {"1.0 at level 0", 1.0, 0, 0, 0, 153, nullptr},
        {"error mark -0.05", -0.05, 3, 0, 1, 153, "not"},
        {"bracket program", 1.5, 0, 0, 1, 181, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Summary s;
        // Placed over the fixture's own guard and destroyed before it, so the number from before
        // the test comes back in the end.
        App app(c.app);
        s.w->u_max_all = c.u;
        s.w->gov_case = 1;
        s.w->print.result_tolerance = c.tolerance;
        // An input error outweighs a utilisation of 0.5 that would pass by itself.
        s.w->input_error = c.input_error;
        const std::string t = s.text(c.level);
        const std::string v = !c.verdict ? "" : std::string(c.verdict) == "not" ? "╬B" + not_ensured + "\n"
                              : std::string(c.verdict) == "proven"           ? "╬B" + proven + "\n"
                                                                              : "╬B" + proven + "╬r  (3% Toleranz)\n";
        if (c.verdict) {
            EXPECT_TRUE(has(t, v)) << t;
        }
        // Checked in both directions: the wanted verdict is there and the opposite one is not. A
        // null key demands that neither appears.
        EXPECT_EQ(has(t, proven), c.verdict && std::string(c.verdict) != "not") << t;
        EXPECT_EQ(has(t, not_ensured), c.verdict && std::string(c.verdict) == "not") << t;
    }
}

TEST(NchwSummary, GoverningUtilisationLine) {
    Summary s(3);
    s.w->u_max_all = 1.0;
    // The stored case number is printed unchanged as Lk 2, so it counts from 1, unlike the index
    // of w->results.
    s.w->gov_case = 2;
    std::string t = s.text();
    EXPECT_TRUE(has(t, "╬HMaximale Ausnutzung [Lk 2]:╬r ╬tmax U = 1.000  ")) << t;
    EXPECT_TRUE(has(t, utf8(Rec_Verdict_Ok()))) << t;
    // an error mark between -0.1 and -0.001 is an error, never a number
    s.w->u_max_all = -0.05;
    t = s.text();
    EXPECT_TRUE(has(t, "Fehler bei der Berechnung")) << t;
    EXPECT_TRUE(has(t, "der maximalen Ausnutzung")) << t;
    EXPECT_FALSE(has(t, "max U =")) << t;
    // without the verify flag no line
    s.w->summary_switch = 0;
    s.w->u_max_all = 0.5;
    EXPECT_FALSE(has(s.text(), "Maximale Ausnutzung"));
}

TEST(NchwSummary, TwoSidedTable) {
    // 21 cases are one more than the limit from which the table control line gets its additional
    // numbers.
    Summary s(21, ANSCHLUSS_SIDES_BOTH);
    for (int i = 0; i < 21; ++i) {
        Anschluss_Case_Result &c = s.w->results[i];
        // 30e9 Nmm/rad is printed as 30.0 MNm/rad, and 0.001 rad as 0.057 degrees.
        c.side[0].s_j_ini = 30e9;
        c.side[0].s_j = 15e9;
        c.side[0].phi_j = 0.001;
        c.case_u_max = 0.5;
    }
    // A stiffness of 1e20 stands for rigid, so the cell shows the infinity sign instead of a
    // number, with a rotation of 0.
    s.w->results[0].side[1].s_j_ini = 1e20;
    s.w->results[0].side[1].s_j = 1e20;
    // The two values straddle the limit for the red mark: 1.0005 still prints as a plain 1.000,
    // while 1.0011 is marked as exceeded.
    s.w->results[1].case_u_max = 1.0005;
    s.w->results[2].case_u_max = 1.0011;
    // The largest value in the table. It gets the star without gov_case being set here, and as it
    // exceeds 1 it is red and not blue.
    s.w->results[3].case_u_max = 1.2;
    // A failed case shows dashes and must not take part in the search for the governing one.
    s.w->results[4].case_u_max = -1.0;
    std::string t = s.text();
    // The heading mentions rotation because stiffness results are present; without them it names
    // the utilisation alone, as the next test shows.
    EXPECT_TRUE(has(t, "╬HAusnutzung/Rotation der Verbindung\n")) << t;
    EXPECT_TRUE(has(t, "2 1 -1 -1 5 0 0 0 0 0 0 0 2\n4.4 4.6 28.5 52.5 60.5\n")) << t;
    EXPECT_TRUE(has(t, "              rechts                   links         ")) << t;
    EXPECT_TRUE(has(t, std::string(" 1   ") + "   30.0 " + "   15.0 " + "  0.057 " + "   ý    " + "   ý    " + "   0    ")) << t;
    EXPECT_TRUE(has(t, "    ---     ---     --- ")) << t;  // the left side of the other cases
    const std::string red = utf8(Rec_Markup_Red()), blue = utf8(Rec_Markup_Blue()), end = utf8(Rec_Markup_Colour_End());
    EXPECT_TRUE(has(t, "  1.000 " + end)) << "1.0005 plain";
    EXPECT_TRUE(has(t, red + "  1.001╬H!╬r" + end)) << "1.0011 red";
    EXPECT_TRUE(has(t, red + "  1.200╬H*╬r" + end)) << "the governing case is marked";
    EXPECT_TRUE(has(t, "  ---   \n")) << "a failed case";
    EXPECT_TRUE(has(t, "╬H*╬r) maximale Ausnutzung\n")) << t;
    // twenty cases: no wide-table line
    s.w->loads.count = 20;
    t = s.text();
    EXPECT_TRUE(has(t, "2 1 -1 -1 5\n4.4")) << t;
    // with an input error no case is marked as governing
    s.w->input_error = 1;
    EXPECT_FALSE(has(s.text(), "╬H*╬r" + end));
    (void)blue;
}

TEST(NchwSummary, GoverningCaseIsBlue) {
    Summary s(2, ANSCHLUSS_SIDES_BOTH);
    s.w->results[0].case_u_max = 0.4;
    s.w->results[1].case_u_max = 0.8;
    const std::string t = s.text();
    // 0.8 is the larger of two admissible values, so the governing case is marked blue. Red is
    // kept for values above 1.
    EXPECT_TRUE(has(t, utf8(Rec_Markup_Blue()) + "  0.800╬H*╬r" + utf8(Rec_Markup_Colour_End()))) << t;
    EXPECT_TRUE(has(t, "  0.400 " + utf8(Rec_Markup_Colour_End()))) << t;
    EXPECT_TRUE(has(t, "╬HAusnutzung der Verbindung\n")) << t;
}

TEST(NchwSummary, MinimumStiffness) {
    struct Case {
        const char *name;
        // Filled into rows 0 to 3 of stiffness_summary in this order: s_j, s_ini, phi and the
        // minimum initial stiffness, in Nmm/rad and rad.
        double s_j, s_ini, phi, s_ini_min;
        const char *line;
        // True where the minimum initial stiffness needs its own line. 20.0 against 19.8 MNm/rad
        // differs by 0.2 and is reported, whereas 19.95 is too close to the value already printed.
        bool initial_line;
    };
    const Case cases[] = {
        {"rigid", 2e19, 0, 0, 0, "╬HRotationssteifigkeit:╬r ╬tS╬\\j╬r = ý\n", false},
        {"0.2 below", 12e9, 20e9, 0.002, 19.8e9,
         "╬HMinimale Rotationssteifigkeit:╬r ╬tmin S╬\\j╬r = 12.0 MNm/rad,  S╬\\j,ini╬r = 20.0 MNm/rad,  ┌╬\\j╬r = 0.115°\n",
         true},
        {"0.05 below", 12e9, 20e9, 0.002, 19.95e9, "min S╬\\j╬r = 12.0 MNm/rad", false},
        {"error", -1, 0, 0, 0, "der minimalen Rotationssteifigkeit", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Summary s;
        s.w->switch_c = 1;
        s.w->stiffness_summary[0][0] = c.s_j;
        s.w->stiffness_summary[1][0] = c.s_ini;
        s.w->stiffness_summary[2][0] = c.phi;
        s.w->stiffness_summary[3][0] = c.s_ini_min;
        const std::string t = s.text();
        // The rotation is printed in degrees, 0.002 rad = 0.115°. 2e19 already counts as rigid,
        // and the negative stiffness yields the error text instead of a number.
        EXPECT_TRUE(has(t, c.line)) << t;
        EXPECT_EQ(has(t, "Minimale Anfangsrotationssteifigkeit:╬r ╬tmin S╬\\j,ini╬r = 19.8 MNm/rad\n"), c.initial_line) << t;
    }
    // component-selection mode 2 writes no stiffness
    Summary s;
    s.w->switch_c = 1;
    // The same stiffness would be printed without this mode, so its absence is due to the
    // selection alone.
    s.w->selection_by_mask = 2;
    s.w->stiffness_summary[0][0] = 12e9;
    EXPECT_FALSE(has(s.text(), "Rotationssteifigkeit"));
}

TEST(NchwSummary, ClosingHintsAndFlags) {
    Summary s;
    s.w->u_max_all = 0.5;
    s.w->selection_by_mask = 1;  // a serious note: the warning under the result
    // Both flags are global and set by hand, as if earlier checks had raised them. Printing uses
    // them up, so the next joint starts without old warnings.
    Nchw_Method_Doubt_Flag = 1;
    Rec_Weld_Governs_Flag = 1;
    const std::string t = s.text();
    EXPECT_TRUE(has(t, "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet (s. Hinweise) !")) << t;
    EXPECT_TRUE(has(t, "Die Gültigkeit des Verfahrens ist nicht gewährleistet !")) << t;
    EXPECT_EQ(Nchw_Method_Doubt_Flag, 0);
    EXPECT_EQ(Rec_Weld_Governs_Flag, 0);
    // without a list nothing changes
    Nchw_Method_Doubt_Flag = 1;
    // Without a list nothing has been reported, so the flag must survive the call for a later
    // printout.
    Nchw_Print_Connection_Summary(s.w.get(), nullptr, 1);
    EXPECT_EQ(Nchw_Method_Doubt_Flag, 1);
    // Cleared by hand because the call above left it set, and it would carry over into later
    // tests.
    Nchw_Method_Doubt_Flag = 0;
}

// A column head (no part of the column above the node) takes the equilibrium columns away from a
// one-sided joint and from a column head with beams on both sides; a two-sided beam-to-column joint
// and the vertical beam-to-column connection keep them. The node-equilibrium switch is on, and
// case 1 leaves 1.5 kNm of the node's moment unbalanced.
TEST(NchwSummary, ColumnHeadSwitchDecidesTheEquilibriumColumns) {
    struct Case {
        const char *name;
        int kind, sub_kind, sides;
    } cases[] = {
        {"one-sided bracket", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_RIGHT},
        {"column head with two beams", ANSCHLUSS_KIND_HEAD, 1, ANSCHLUSS_SIDES_BOTH},
        {"two-sided beam to column", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_BOTH},
        {"vertical beam-to-column connection", ANSCHLUSS_KIND_HEAD, 2, ANSCHLUSS_SIDES_BOTH},
    };
    for (const Case &c : cases) {
        // Runs each joint with and without the column head, so a difference in the output comes
        // from geometry_switch_q alone.
        for (int head : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (head ? ", column head" : ", column goes on"));
            Summary s(1, c.sides);
            s.w->geometry.kind = c.kind;
            s.w->geometry.sub_kind = c.sub_kind;
            s.w->switch_q = 1;
            EXPECT_EQ(s.w->geometry.geometry_switch_q, 0) << "the default of a cleared record";
            s.w->geometry.geometry_switch_q = head;
            s.set(0, 0, 0, 100, 0);
            // 100 - 58.5 - 40 = 1.5 kNm unbalanced, so the columns, when shown, also carry a
            // warning mark to look for.
            s.set(0, 2, 0, 58.5, 0);
            s.set(0, 3, 0, -40, 0);
            const std::string t = s.text();
            // With a column that goes on, the columns are shown for all four joints. With a column
            // head they remain for the two-sided bracket and for sub_kind 2, and vanish for the
            // one-sided bracket and the head with sub_kind 1.
            const bool shown = !head || (c.sides == ANSCHLUSS_SIDES_BOTH && c.kind != ANSCHLUSS_KIND_HEAD) ||
                               (c.kind == ANSCHLUSS_KIND_HEAD && c.sub_kind != 1);
            EXPECT_EQ(has(t, "Gleichgewicht  \n"), shown) << t;
            // The tolerance line belongs to the columns and must appear and vanish with them.
            EXPECT_EQ(has(t, "Gleichgewichtstoleranzen 1 kN / 1 kNm"), shown) << t;
            EXPECT_EQ(has(t, "    1.50  " + utf8(Rec_Verdict_Purple_Marks())), shown) << t;
        }
    }
}

}  // namespace BRACKET_TEST_FILE_ID
