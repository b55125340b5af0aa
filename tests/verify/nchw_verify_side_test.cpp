// The verification of a side: every error bit to its line in "Nachweisergebnis", a side maximum
// between -0.1 and -0.001 is an error, the failure list by detail level, the partial-force table
// at the limit and without design force, all checks off, and a case without load.
#include "nchw_verify_side.h"

#include "joint_component_side.h"
#include "last_set.h"
#include "nchw.h"
#include "nchw_calculate.h"
#include "nchw_results.h"
#include "rec_version.h"
#include "verify_side_fixture.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

using namespace verify_test;

namespace {

// Fakes of the checks: each answers the result of `g_fail` for its bit and may mark an error.
int g_fail = 0;
// Utilisation that a failing fake enters for its side; 0 enters nothing, so the check fails by its
// return value alone. The constructor of Verified resets this and g_fail, so a test must set both
// after creating its object.
double g_mark = 0;
// Common body of the fakes. A check whose bit is not in g_fail returns 0 and leaves the results
// untouched, so the utilisations a test has preset reach the result block unchanged.
int check(Anschluss_Case_Result *c, int side, int bit) {
    if (!(g_fail & bit)) return 0;
    if (g_mark != 0) Nchw_Enter_Side_Utilisation(c, side, g_mark);
    return 1;
}
// The parameter lists of the fakes are dictated by Nchw_Side_Check_Seams; parameters that a fake
// does not use stay unnamed.
int joint(Anschluss_Record *, int side, Anschluss_Case_Result *c, const char *, FILE *, int) {
    return check(c, side, NCHW_ERR_JOINT);
}
int welds(Anschluss_Record *, int side, Anschluss_Case_Result *c, const char *, FILE *, int, int) {
    return check(c, side, NCHW_ERR_WELDS);
}
int layer(int, Anschluss_Record *, int side, Anschluss_Case_Result *c, FILE *, int, int) {
    return check(c, side, NCHW_ERR_LAYER);
}
// This check is not told a side, so the fake enters its mark on side 0, the one that Verified::run
// verifies.
int plate(const Anschluss_Record *, Anschluss_Case_Result *c, Anschluss_Case_Result *, FILE *, int) { return check(c, 0, NCHW_ERR_INTERMEDIATE); }
int stiffeners(Anschluss_Record *, int side, Anschluss_Case_Result *c, int, FILE *, int) {
    return check(c, side, NCHW_ERR_STIFFENERS);
}
int panel(Anschluss_Record *, int side, Anschluss_Case_Result *c, FILE *, int) {
    return check(c, side, NCHW_ERR_SHEAR_PANEL);
}
int buckling(Anschluss_Record *, int side, Anschluss_Case_Result *c, FILE *, int) {
    return check(c, side, NCHW_ERR_BUCKLING);
}

// A welded side whose checks are replaced by the fakes and switched on, apart from the partial
// forces. Tests start from there and switch off what they do not want.
struct Verified : Side {
    Verified() : Side(ANSCHLUSS_WELDED) {
        // The initialiser goes by position, so the order must follow the members of the struct.
        // Exchanged entries of the same signature, such as panel and buckling, would still
        // compile.
        const Nchw_Side_Check_Seams seams{joint, welds, layer, plate, stiffeners, panel, buckling};
        Nchw_Set_Side_Check_Seams(&seams);
        g_fail = 0;
        g_mark = 0;
        w->loaded_cases = 1;
        w->switch_e = 1;  // component method
        w->switch_s = 0;  // partial forces
        w->switch_m = w->switch_n = w->switch_l = 1;
        w->weld_check = 1;
        s->side_model.weld_top.a = 5;
        w->geometry.right.layer_type = 1;
        w->print.intermediate_results = 0;
    }
    // Passing null puts the program's own checks back, so that no later test runs with the fakes
    // by accident.
    ~Verified() { Nchw_Set_Side_Check_Seams(nullptr); }
    int result = 0;
    // Verifies side 0 and keeps the return value in result, while the text is returned. Sub-kind 1
    // is the default because the intermediate plate is checked only for it.
    std::string run(int level = 1, int sub_kind = 1) {
        test_support::Listing l;
        result = Nchw_Verify_Side(w.get(), 0, c, sub_kind, nullptr, l.f, level, 0);
        return utf8(l.text());
    }
};

const std::string ok = utf8(Rec_Verdict_Ok());
const std::string not_ok = utf8(Rec_Verdict_Not_Ok());

}  // namespace

// Every bit is run twice. Without a mark the preset maximum of 0.4 survives and is printed next to
// the error line; with -1 the maximum is itself an error and its line disappears. The check
// returns 1 in both cases.
TEST(NchwVerifySide, EveryErrorBitNamesItsCheck) {
    const struct {
        int bit;
        const char *line;
    } cases[] = {
        {NCHW_ERR_JOINT, "Fehler bei Berechnung der Biegetragfähigkeit"},
        {NCHW_ERR_WELDS, "Fehler bei Berechnung der Schweißnähte"},
        {NCHW_ERR_STIFFENERS, "Fehler bei Berechnung der Stegsteifen (Rippen)"},
        {NCHW_ERR_SHEAR_PANEL, "Fehler bei Berechnung des Schubfelds"},
        {NCHW_ERR_BUCKLING, "Fehler bei Berechnung der Beultragfähigkeit"},
        {NCHW_ERR_LAYER, "Fehler bei Berechnung der Trennschicht"},
        {NCHW_ERR_INTERMEDIATE, "Fehler bei Berechnung des Zwischenblechs"},
    };
    for (const auto &k : cases) {
        for (double mark : {0.0, -1.0}) {
            Verified v;
            v.s->u_max = 0.4;
            g_fail = k.bit;
            g_mark = mark;
            const std::string text = v.run();
            EXPECT_EQ(v.result, 1) << k.line;
            EXPECT_NE(text.find(k.line), std::string::npos) << text;
            // With an error mark the calculation-error line replaces the maximum.
            EXPECT_EQ(text.find("Maximale Ausnutzung") == std::string::npos, mark < 0) << text;
            // Only one bit is set per run, so a line belonging to another check would mean that
            // the bits are mixed up.
            for (const auto &other : cases) {
                if (other.bit != k.bit) {
                    EXPECT_EQ(text.find(other.line), std::string::npos) << other.line;
                }
            }
        }
    }
}

TEST(NchwVerifySide, PartialForceErrorBit) {
    // Without the component method the shear checks run here; one of them holds an error mark
    // that its check, without a resistance, keeps.
    Verified v;
    // g_fail is 0 here, so the failure cannot come from a fake. The web shear gives 150 / 300 =
    // 0.5, but the mark of -1 in u_ep outweighs it and becomes the side's maximum.
    v.w->switch_e = 0;
    v.w->switch_s = 1;
    v.s->v_bw_rd = 300 * kN;
    v.s->v_b_w = 150 * kN;
    v.s->u_ep = -1;
    const std::string text = v.run();
    EXPECT_EQ(v.result, 1);
    EXPECT_DOUBLE_EQ(v.s->u_bw, 0.5);
    EXPECT_EQ(v.s->u_max, -1.0);
    EXPECT_NE(text.find("Schubtragfähigkeit"), std::string::npos) << text;
    EXPECT_NE(text.find("Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen"), std::string::npos) << text;
}

TEST(NchwVerifySide, SmallNegativeMaximumIsAnError) {
    Verified v;
    // g_mark stays 0, so the fake fails without touching this value, and the missing maximum line
    // is due to -0.05 alone.
    v.s->u_max = -0.05;
    g_fail = NCHW_ERR_WELDS;
    const std::string text = v.run();
    EXPECT_EQ(text.find("Maximale Ausnutzung"), std::string::npos) << text;
    EXPECT_NE(text.find("Fehler bei Berechnung der Schweißnähte"), std::string::npos) << text;
}

// The fakes compute nothing, so the utilisations are preset. The maximum and its verdict appear at
// both levels, but the list of failed checks only at level 1.
TEST(NchwVerifySide, ResultBlockByDetailLevel) {
    Verified v;
    v.s->u_max = 0.958;
    std::string text = v.run(1);
    EXPECT_NE(text.find("Nachweisergebnis"), std::string::npos);
    EXPECT_NE(text.find("Maximale Ausnutzung: max U = 0.958  <  1  " + ok), std::string::npos) << text;
    EXPECT_EQ(v.result, 0);

    Verified bending;
    bending.s->u_m = 1.052;
    bending.s->u_max = 1.052;
    text = bending.run(1);
    EXPECT_NE(text.find("Maximale Ausnutzung: max U = 1.052  >  1  " + not_ok), std::string::npos) << text;
    EXPECT_NE(text.find("Versagen beim Nachweis für Biegung: U = 1.052\n"), std::string::npos) << text;
    EXPECT_EQ(bending.result, 0);  // over 1 is not a failure to compute

    Verified minimal;
    minimal.s->u_m = 1.052;
    minimal.s->u_max = 1.052;
    text = minimal.run(0);
    EXPECT_NE(text.find("Maximale Ausnutzung: max U = 1.052"), std::string::npos) << text;
    EXPECT_EQ(text.find("Versagen"), std::string::npos) << text;
}

// The ratio is limited just above 1: 300.15 / 300 = 1.0005 counts as exactly 1 and passes, whereas
// 300.45 / 300 = 1.0015 is kept and fails. Without a design force the component still gets its
// row, marked as not verified, and u_gk is 0.
TEST(NchwVerifySide, PartialForceTable) {
    struct Case {
        double n_b_t_kN;
        const char *line;
        double u_gk;
    } cases[] = {
        {300.15, "U = 1.000  ¾  1  ", 1.0},
        {300.45, "U = 1.002  >  1  ", 300.45 / 300},
        {0, "  ¾  0   ╬Hkein Nachweis\n", 0},
    };
    for (const Case &k : cases) {
        Verified v;
        v.w->switch_e = 0;
        v.w->switch_s = 1;
        v.computed(4);
        v.s->components.gk4_f_t_fc_rd = 300 * kN;  // welded: F_t,fc,Rd against N_b,t
        v.s->n_b_t = k.n_b_t_kN * kN;
        const std::string text = v.run(1);
        EXPECT_NE(text.find("Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen"), std::string::npos);
        EXPECT_NE(text.find("Gk 4╬r: "), std::string::npos) << text;
        EXPECT_NE(text.find(k.line), std::string::npos) << text;
        EXPECT_NEAR(v.s->u_gk, k.u_gk, 1e-12);
        // Without a force there is no utilisation to report, so neither the summary line nor the
        // side's maximum is compared for that case.
        if (k.u_gk > 0) {
            EXPECT_NE(text.find(std::string("Ausnutzung Teilschnittgrößen U╬\\Gk╬r = ")), std::string::npos) << text;
            EXPECT_NEAR(v.s->u_max, k.u_gk, 1e-12);
        }
    }
}

// A flange force that no computed component can carry is not verified: the check fails with
// the force named, whether the component gave no resistance or no component was computed at all.
// A side without force and without components has nothing to verify.
TEST(NchwVerifySide, PartialForceWithoutResistanceFails) {
    struct Case {
        const char *name;
        int computed;   // 0: no component
        double gk3_kN;  // F_t,wc,Rd of the welded side
        double n_b_t_kN;
        const char *line;  // null: no table
        bool failed;
    } cases[] = {
        {"component without resistance", 3, 0, 553.11, "Gk 3╬r: ╬tF╬\\Ed╬r = 553.1 kN,  F╬\\Rd╬r nicht ermittelt  ê  ",
         true},
        {"no component", 0, 0, 553.11, "keine Grundkomponente berechnet  ê  Anschlusstragfähigkeit nicht nachgewiesen",
         true},
        {"no component, no force", 0, 0, 0, nullptr, false},
        {"resistance present", 3, 337.22, 553.11, "U = 1.640  >  1  ", false},
    };
    // The last case shows the difference between failing and not being computable: 553.11 / 337.22
    // = 1.640 exceeds the resistance, yet the function returns 0, because a utilisation could be
    // determined.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Verified v;
        v.w->switch_e = 0;
        v.w->switch_s = 1;
        v.w->weld_check = 0;
        if (k.computed) v.computed(k.computed);
        v.s->components.gk3_f_t_wc_rd = k.gk3_kN * kN;
        v.s->n_b_t = k.n_b_t_kN * kN;
        const std::string text = v.run(1);
        // Comparing two truth values checks both directions: the table must be there when a line
        // is expected and must be absent when none is.
        EXPECT_EQ(text.find("Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen") != std::string::npos,
                  k.line != nullptr)
            << text;
        if (k.line) {
            EXPECT_NE(text.find(k.line), std::string::npos) << text;
        }
        EXPECT_EQ(v.result, k.failed ? 1 : 0);
        // An error is recognised by a maximum below -0.001; a valid utilisation, even one over 1,
        // does not meet this condition.
        EXPECT_EQ(v.s->u_max < -0.001, k.failed) << v.s->u_max;
        EXPECT_EQ(text.find("Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen") != std::string::npos,
                  k.failed)
            << text;
    }
}

// The lower flange of a welded side in tension (N_b,c < 0) loads the column web and flange too:
// with the upper flange's data and no column stiffener it takes the upper flange's resistance;
// a stiffened column gives no value for it, and the force is not verified.
TEST(NchwVerifySide, LowerFlangeInTension) {
    // The upper flange alone would give 100 / 300 = 0.333. Unstiffened, the lower flange governs
    // with 200 / 300 = 0.667; stiffened, its 200 kN has no resistance to set against it and the
    // check returns 1.
    for (int stiffeners : {0, 1}) {
        SCOPED_TRACE(stiffeners);
        Verified v;
        v.w->switch_e = 0;
        v.w->switch_s = 1;
        v.w->weld_check = 0;
        v.w->geometry.column.stiffeners = stiffeners;
        // The lower flange can take over the upper one's resistance only if its data agree, so its
        // weld gets the same thickness.
        v.s->side_model.weld_bottom.a = v.s->side_model.weld_top.a;
        v.computed(3);
        v.s->components.gk3_f_t_wc_rd = 300 * kN;
        v.s->n_b_t = 100 * kN;
        v.s->n_b_c = -200 * kN;
        const std::string text = v.run(1);
        if (stiffeners) {
            EXPECT_NE(text.find("F╬\\Ed╬r = 200.0 kN,  F╬\\Rd╬r nicht ermittelt"), std::string::npos) << text;
            EXPECT_EQ(v.result, 1);
        } else {
            EXPECT_NE(text.find("F╬\\Ed╬r = 200.0 kN  <  F╬\\Rd╬r = 300.0 kN  ê  U = 0.667"), std::string::npos)
                << text;
            EXPECT_NEAR(v.s->u_gk, 200.0 / 300, 1e-12);
            EXPECT_EQ(v.result, 0);
        }
    }
}

// Every bit is set in g_fail, so a fake that was called in spite of its switch would turn the
// result into 1. Sub-kind 0 keeps the intermediate plate out as well, and the preset 0.37 must
// still reach the result block.
TEST(NchwVerifySide, AllChecksOffStillWritesTheBlocks) {
    Verified v;
    v.w->switch_e = v.w->switch_s = v.w->switch_m = v.w->switch_n = v.w->switch_l = v.w->weld_check = 0;
    v.w->geometry.right.layer_type = 0;
    v.s->u_max = 0.37;
    g_fail = ~0;
    const std::string text = v.run(1, 0);
    EXPECT_EQ(v.result, 0);
    EXPECT_NE(text.find("Nachweise"), std::string::npos);
    EXPECT_NE(text.find("Maximale Ausnutzung: max U = 0.370  <  1  " + ok), std::string::npos) << text;
}

TEST(NchwVerifySide, NoLoadedCase) {
    Verified v;
    // Without a loaded case the function must leave before the first check: all fakes would fail,
    // yet the result is 0.
    v.w->loaded_cases = 0;
    g_fail = ~0;
    // The heading level is global to the listing, so the early exit has to restore it; otherwise
    // the headings written afterwards would stand at the wrong depth.
    const int level = OList_Heading_Level;
    const std::string text = v.run();
    EXPECT_EQ(v.result, 0);
    EXPECT_EQ(OList_Heading_Level, level);
    EXPECT_NE(text.find("keine Belastung vorhanden  ê  Nachweise werden nicht geführt"), std::string::npos) << text;
    EXPECT_EQ(text.find("Nachweisergebnis"), std::string::npos);
    // Without a list the checks still run and give the result.
    Verified quiet;
    // Set only now because the constructor of quiet has just cleared g_fail. Its loaded_cases is 1
    // again, so the buckling fake is reached and its failure returned although there is no list.
    g_fail = NCHW_ERR_BUCKLING;
    EXPECT_EQ(Nchw_Verify_Side(quiet.w.get(), 0, quiet.c, 0, nullptr, nullptr, 1, 0), 1);
}

// The program's own intermediate-plate check runs for sub-kind 1 and its u_zp reaches the side's
// maximum and the result block; other sub-kinds leave the plate alone.
TEST(NchwVerifySide, IntermediatePlateEntersTheSideMaximum) {
    for (int sub_kind : {1, 0}) {
        // Uses the plain fixture instead of Verified, since the real plate check is wanted. The
        // other checks are switched off so that u_zp is the only utilisation that can raise the
        // maximum.
        Side f(ANSCHLUSS_WELDED);
        Nchw_Set_Side_Check_Seams(nullptr);
        f.w->loaded_cases = 1;
        f.w->switch_e = f.w->switch_s = f.w->switch_m = f.w->switch_n = f.w->switch_l = f.w->weld_check = 0;
        f.w->geometry.right.layer_type = 0;
        f.w->geometry.kind = ANSCHLUSS_KIND_SPLICE;
        test_support::plate(f.w->geometry.intermediate_plate, 20, 300, 400);
        f.w->geometry.intermediate_overhang_top = f.w->geometry.intermediate_overhang_bottom = 0;
        f.s->side_model.face_section = test_support::rolled_section(330, 7.5, 160, 11.5, 18);
        f.s->side_model.weld_web.a = 0;
        f.s->n_b_t = -200 * kN;
        f.s->n_b_c = 150 * kN;
        test_support::Listing l;
        const int result = Nchw_Verify_Side(f.w.get(), 0, f.c, sub_kind, nullptr, l.f, 1, 0);
        const std::string text = utf8(l.text());
        EXPECT_EQ(result, 0);
        if (sub_kind == 1) {
            // The area is 20 x 300 = 6000 mm² from the plate above, and the larger force of 200 kN
            // governs over 150 kN: 200000 / 1410000 = 0.1418, printed as 0.142. The same value
            // must arrive in the side's maximum and in that of the load case.
            const double u = 200 * kN / (6000 * 235.0);  // F_zp,Ed / (A f_y / gamma_M0)
            EXPECT_NEAR(f.s->u_zp, u, 1e-12);
            EXPECT_NEAR(f.s->u_max, u, 1e-12);
            EXPECT_NEAR(f.c->case_u_max, u, 1e-12);
            EXPECT_NE(text.find("Nachweis des Zwischenblechs"), std::string::npos) << text;
            EXPECT_NE(text.find("Maximale Ausnutzung: max U = 0.142  <  1  " + ok), std::string::npos) << text;
        } else {
            EXPECT_EQ(f.s->u_zp, 0.0);
            EXPECT_EQ(text.find("Zwischenblech"), std::string::npos) << text;
        }
    }
}

namespace {

// The calculation with fake design values and components around the real side verification.
int moment_design(Anschluss_Record *w, int side, Anschluss_Case_Result *c, int i, FILE *, int, int, int, int) {
    // Takes the design moment straight from the load case, so the utilisation follows from the
    // input without any geometry.
    c->side[side].m_d = w->loads.cases_axes[i].values[1];
    return 0;
}
int joint_resistances(Anschluss_Record *, int side, Anschluss_Case_Result *c, FILE *, int, int, int, int) {
    // The same resistance for every case, so u_m is simply the moment divided by 120 kNm.
    c->side[side].m_j_rd = 120 * kNm;
    return 0;
}
// Reports no data error, which lets the calculation go on with a record that has hardly any
// geometry.
int no_check(Anschluss_Record *, FILE *, int, int) { return 0; }

}  // namespace

TEST(NchwVerifySide, CalculationVerifiesEverySide) {
    Nchw_Calc_Seams seams{};
    seams.check_data = no_check;
    seams.design_values = moment_design;
    seams.components = joint_resistances;
    seams.verify_side = Nchw_Verify_Side;
    Nchw_Set_Calc_Seams(&seams);
    test_support::Work_Record w;
    Last_Alloc_Cases(&w->loads, 2, 1);
    w->loads.cases_axes[0].values[1] = 80 * kNm;
    w->loads.cases_axes[1].values[1] = 130 * kNm;
    w->geometry.sides = ANSCHLUSS_SIDES_RIGHT;
    w->geometry.right.connection_type = ANSCHLUSS_WELDED;
    w->print.graphic = w->print.annex_parameters = w->print.rules = 0;
    w->print.result_detail = 1;
    // Only the component method stays on, so bending is the one check that contributes to the
    // maximum.
    w->switch_e = 1;
    w->switch_l = w->switch_m = w->switch_n = w->switch_s = 0;
    const int level = OList_Heading_Level;
    test_support::Listing l;
    Nchw_Calculate_And_Report(w.get(), l.f);
    const std::string text = utf8(l.text());
    // The seams and the heading level are restored before the ASSERT below, because a failing
    // ASSERT leaves the test at once and the fakes would then stay in place for the tests that
    // follow.
    Nchw_Set_Calc_Seams(nullptr);
    OList_Heading_Level = level;
    ASSERT_NE(w->results, nullptr);
    EXPECT_NEAR(w->results[0].side[0].u_m, 80.0 / 120, 1e-12);
    EXPECT_NEAR(w->results[1].side[0].u_m, 130.0 / 120, 1e-12);
    EXPECT_NEAR(w->u_max_all, 130.0 / 120, 1e-12);
    EXPECT_NE(text.find("Maximale Ausnutzung: max U = 0.667  <  1  " + ok), std::string::npos) << text;
    EXPECT_NE(text.find("Versagen beim Nachweis für Biegung: U = 1.083"), std::string::npos) << text;
}

}  // namespace BRACKET_TEST_FILE_ID
