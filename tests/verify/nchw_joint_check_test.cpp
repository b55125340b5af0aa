// The check of the joint resistance of an end-plate side with M22 8.8 bolts: bending alone, the
// interaction with a large and the neglect of a small axial force, missing resistances, the
// bolt-row shear reduced for the tension the bending leaves, and the limit case of a ratio; and
// the checks of the computed components where another component failed.
#include "nchw_verify_side.h"

#include "rec_version.h"
#include "verify_side_fixture.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

using namespace verify_test;

namespace {

// M_j,Rd 120 kNm, N_j,c,Rd 800 kN, V_d 150 kN; two shear rows of 2 M22 8.8 (F_v,Rd 232.70 kN a
// row, ΣF_t,Rd 349.06 kN) with F_tr,Rd 150 and 100 kN; V_j,Rd unreduced 465.41 kN.
struct Joint : Side {
    Joint() {
        s->m_j_rd = 120 * kNm;
        s->n_j_c_rd = 800 * kN;
        s->v_d = 150 * kN;
        s->m_d = 100 * kNm;
        s->side_model.rows = 2;
        s->shear_rows = 2;
        s->f_tr_rd[0] = 150 * kN;
        s->f_tr_rd[1] = 100 * kN;
        s->f_vr_rd_plain[0] = s->f_vr_rd_plain[1] = 232.70 * kN;
        s->components.gk10_f_t_rd = 349.06 * kN;
        s->v_j_rd = 465.41 * kN;
    }
    int result = 0;
    std::string run(int level = 1) {
        test_support::Listing l;
        result = Nchw_Check_Joint_Resistance(w.get(), 0, c, nullptr, l.f, level);
        return utf8(l.text());
    }
    int quiet() { return Nchw_Check_Joint_Resistance(w.get(), 0, c, nullptr, nullptr, 1); }
};

const std::string ok = utf8(Rec_Verdict_Ok());
const std::string not_ok = utf8(Rec_Verdict_Not_Ok());

}  // namespace

TEST(NchwJointCheck, BendingAndAxialForce) {
    struct Case {
        double n_d_kN, z_bu;
        double u_j;
        const char *heading, *line;
    } cases[] = {
        {0, 140, 100.0 / 120, "Biegetragfähigkeit", "M╬\\Ed╬r/M╬\\j,Rd╬r = 0.833  <  1  "},
        // 100 kN is above 5 % of N_pl,Rd (60.96 kN): N + M about the beam axis.
        {100, 140, 0.125 + 100.0 / 120, "Biege-/Drucktragfähigkeit",
         "N╬\\Ed╬r/N╬\\j,c,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = 0.125 + 0.833 = 0.958  <  1  "},
        // 50 kN is neglected; the moment is taken about the centre of compression.
        {50, 140, 93.0 / 120, "Biegetragfähigkeit", "M╬\\Ed╬r/M╬\\j,Rd╬r = 0.775  <  1  "},
    };
    for (const Case &t : cases) {
        Joint j;
        j.s->n_d = t.n_d_kN * kN;
        g_z_bu = t.z_bu;
        const std::string text = j.run(2);
        EXPECT_EQ(j.result, 0);
        EXPECT_NEAR(j.s->u_m, t.u_j, 1e-12) << t.n_d_kN;
        EXPECT_NE(text.find(std::string("╬H") + t.heading + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find(t.line + ok), std::string::npos) << text;
        EXPECT_NE(text.find("Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode"), std::string::npos);
        EXPECT_GE(j.s->u_max, j.s->u_m);
        EXPECT_EQ(j.c->case_u_max, j.s->u_max);
    }
}

TEST(NchwJointCheck, MissingResistancesFailTheSide) {
    struct Case {
        double m_j_rd, n_d_kN;
        const char *words;
    } cases[] = {
        {0, 0, "(Biegung)"},
        {0, -50, "(Biegung, Zug)"},
        {120, -50, "(Zug)"},  // a tension the 5 % rule would neglect still needs N_j,t,Rd
    };
    for (const Case &t : cases) {
        Joint j;
        j.s->m_j_rd = t.m_j_rd * kNm;
        j.s->n_d = t.n_d_kN * kN;
        const std::string text = j.run();
        EXPECT_EQ(j.result, 1) << t.words;
        EXPECT_EQ(j.s->u_m, -1.0);
        EXPECT_EQ(j.s->u_max, -1.0);
        EXPECT_EQ(j.c->case_u_max, -1.0);
        EXPECT_NE(text.find(std::string("╬HTragfähigkeit nicht vorhanden ") + t.words), std::string::npos) << text;
        EXPECT_EQ(j.s->u_v, 0.0);  // the shear checks are skipped
    }
}

TEST(NchwJointCheck, TensionWithoutTensionResistanceVerifiesTheAxialForceAlone) {
    Joint j;
    j.s->force_kind = 2;
    j.s->n_d = -200 * kN;
    j.s->n_j_c_rd = 0;
    j.s->n_j_t_rd = 0;
    j.s->m_j_rd = 0;
    EXPECT_EQ(j.quiet(), 1);  // no N_j,t,Rd: missing, but no bending word
    Joint k;
    k.s->force_kind = 2;
    k.s->n_d = -200 * kN;
    k.s->n_j_t_rd = 400 * kN;
    const std::string text = k.run();
    EXPECT_NEAR(k.s->u_m, 0.5 + 100.0 / 120, 1e-12);
    EXPECT_NE(text.find("N╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = 0.500 + 0.833 = 1.333  >  1  " + not_ok),
              std::string::npos)
        << text;
}

TEST(NchwJointCheck, ReducedBoltRowShear) {
    Joint j;
    const std::string text = j.run(1);
    // x = 0.833·150/(1.4·349.06) = 0.2558 and 0.1705.
    EXPECT_NEAR(j.s->f_vr_rd[0] / kN, 173.18, 0.005);
    EXPECT_NEAR(j.s->f_vr_rd[1] / kN, 193.02, 0.005);
    EXPECT_NEAR(j.s->v_j_rd / kN, 366.20, 0.005);
    EXPECT_NEAR(j.s->u_v, 150 / 366.20, 1e-4);
    EXPECT_NE(text.find("bei nur 83.3%-iger Ausnutzung der Biegetragfähigkeit V╬\\j,Rd╬r = 366.2 kN"), std::string::npos)
        << text;
    EXPECT_NE(text.find("V╬\\Ed╬r/V╬\\j,Rd╬r = 0.410  <  1  " + ok), std::string::npos) << text;
    EXPECT_EQ(text.find("0.322"), std::string::npos) << text;  // below level 2 only the reduced line

    Joint detailed;
    const std::string more = detailed.run(2);
    EXPECT_NE(more.find("V╬\\Ed╬r/V╬\\j,Rd╬r = 0.322  <  1  "), std::string::npos) << more;
    EXPECT_NE(more.find("Reihe 1: ╬tF╬\\vr,Rd╬r = f╬\\v╬r ╬/.╬r 232.7 kN = 173.2 kN"), std::string::npos) << more;
    EXPECT_NE(more.find("mit  f╬\\v╬r = 1 - 0.833╬/.╬rF╬\\tr,Rd╬r / (1.4╬/.╬r▓F╬\\t,Rd╬r) = 0.744"), std::string::npos)
        << more;

    // At U_j 0.901 the rows keep their shear resistance.
    Joint high;
    high.s->m_d = 0.901 * 120 * kNm;
    high.run();
    EXPECT_NEAR(high.s->u_m, 0.901, 1e-12);
    EXPECT_DOUBLE_EQ(high.s->v_j_rd, 465.41 * kN);
    EXPECT_NEAR(high.s->u_v, 150 / 465.41, 1e-12);
    // A row whose tension exceeds 1.4 ΣF_t,Rd at this U_j carries no shear.
    Joint full;
    full.s->f_tr_rd[1] = 600 * kN;
    full.quiet();
    EXPECT_EQ(full.s->f_vr_rd[1], 0.0);
    EXPECT_NEAR(full.s->v_j_rd / kN, 173.18, 0.005);
}

TEST(NchwJointCheck, RatioJustAboveOneIsOne) {
    for (double u : {1.0005, 1.0015}) {
        Joint j;
        j.s->m_d = u * 120 * kNm;
        const std::string text = j.run();
        const double stored = u < 1.001 ? 1.0 : u;
        EXPECT_DOUBLE_EQ(j.s->u_m, stored);
        const std::string line = u < 1.001 ? "M╬\\Ed╬r/M╬\\j,Rd╬r = 1.000  ¾  1  " + ok : "  >  1  " + not_ok;
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }
}

TEST(NchwJointCheck, UnloadedSideAndExits) {
    Joint j;
    j.s->m_d = 0;
    j.s->v_d = 0;
    EXPECT_EQ(j.run(), "");
    EXPECT_EQ(j.result, 0);
    Joint mode;
    mode.w->selection_by_mask = 2;
    EXPECT_EQ(mode.run(), "");
    EXPECT_EQ(mode.s->u_m, 0.0);
    Joint mnv;
    mnv.w->geometry.mnv_interaction = 1;
    mnv.s->u_m = 0.87;  // the joint's M-N-V utilisation
    const std::string text = mnv.run(2);
    EXPECT_NE(text.find("Gesamttragfähigkeit╬r (MNV-Interaktion)"), std::string::npos) << text;
    EXPECT_NE(text.find("U╬\\MNV╬r = 0.870  <  1  " + ok), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(mnv.s->u_max, 0.87);
}

TEST(NchwJointCheck, TriangularRibTakesAShareOfTheShear) {
    // Rib 10 x 200 with a corner cut of 20: A_R = 1800 mm² against the web 7.1 x 248.6 mm², so
    // k = 0.505, capped at 0.2 unless the shared option is set.
    struct Case {
        const void *option;
        double k;
    } cases[] = {{nullptr, 0.2}, {&cases, 1800 / (7.1 * 248.6 + 1800)}};
    for (const Case &t : cases) {
        Joint j;
        j.s->side_model.face_section.t_w = 7.1;
        j.s->side_model.face_section.d_w = 248.6;
        j.s->components.rib_present[1] = 1;
        j.S->rib_plate.t = 10;
        j.S->rib_plate.l = 200;
        j.S->rib_recess = 20;
        j.s->v_j_rd = 0;  // no bolt-row shear here
        const void *before = Rec_Shared_Option;
        Rec_Shared_Option = t.option;
        const std::string text = j.run(1);
        Rec_Shared_Option = before;
        char line[160];
        std::snprintf(line, sizeof line, "V╬\\Ed╬r = |V╬\\d╬r| - úV╬\\Rd╬r = %.2lf kN, úV╬\\Rd╬r = %.2lf kN: Querkraftanteil",
                      150 * (1 - t.k), 150 * t.k);
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }
    // An ineffective rib takes nothing.
    Joint j;
    j.s->components.rib_present[1] = j.s->components.rib_ineffective[1] = 1;
    j.S->rib_plate.t = 10;
    j.S->rib_plate.l = 200;
    const std::string text = j.run(1);
    EXPECT_NE(text.find("V╬\\Ed╬r = |V╬\\d╬r| = 150.00 kN"), std::string::npos) << text;
}

namespace {

// A welded IPE 270 (flange centres 259.8 mm apart) on an unstiffened column whose flange in bending
// (component 4) was refused: N_b,c 207.66 kN, N_b,t 197.66 kN, M_d 52.65 kNm; F_c,w,Rd 191.50,
// F_c,f,Rd 420.49, F_t,wc,Rd 210.65 and V_wp,Rd 220.79 kN computed.
struct Refused_Flange : Side {
    Refused_Flange() : Side(ANSCHLUSS_WELDED) {
        Profile_Record &f = s->side_model.face_section;
        f.h = 270;
        f.t_o = f.t_u = 10.2;
        f.z_s = 135;
        s->n_b_c = 207.66 * kN;
        s->n_b_t = 197.66 * kN;
        s->m_d = 52.65 * kNm;
        s->v_d = 180 * kN;
        Anschluss_Component_Results &k = s->components;
        k.gk1_v_wp_rd = 220.79 * kN;
        k.gk2_f_c_wc_rd[0] = 191.50 * kN;
        k.gk3_f_t_wc_rd = 210.65 * kN;
        k.gk4_f_t_fc_rd = 100 * kN;  // left from a computation that was refused: not taken
        k.gk7_f_c_fb_rd[0] = 420.49 * kN;
        for (int n : {1, 2, 3, 7}) computed(n);
        s->u_max = c->case_u_max = -1.0;  // the failed component marks the side
    }
    int result = 0;
    std::string run(int level = 1) {
        test_support::Listing l;
        result = Nchw_Check_Computed_Components(w.get(), 0, c, l.f, level);
        return utf8(l.text());
    }
};

}  // namespace

TEST(NchwComputedComponents, AWeldedSideMeetsItsFlangeForcesAndPanel) {
    Refused_Flange f;
    const std::string text = f.run();
    EXPECT_EQ(f.result, 0);
    EXPECT_NEAR(f.s->u_m, 207.66 / 191.50, 1e-12);
    EXPECT_NEAR(f.s->u_wp, 52.65e3 / 259.8 / 220.79, 1e-9);
    EXPECT_DOUBLE_EQ(f.s->v_wp_rd, 220.79 * kN);
    // the side stays failed: the computed values stand beside the failure, they do not replace it
    EXPECT_EQ(f.s->u_max, -1.0);
    EXPECT_EQ(f.c->case_u_max, -1.0);
    const std::string lines[] = {
        "Druckzone:  F╬\\c,Ed╬r = N╬\\b,c╬r = 207.66 kN,  F╬\\c,Rd╬r = F╬\\c,w,Rd╬r = 191.50 kN (Gk 2)",
        "F╬\\c,Ed╬r/F╬\\c,Rd╬r = 207.66/191.50 = 1.084  >  1  " + not_ok,
        "Zugzone:  F╬\\t,Ed╬r = N╬\\b,t╬r = 197.66 kN,  F╬\\t,Rd╬r = F╬\\t,wc,Rd╬r = 210.65 kN (Gk 3)",
        "F╬\\t,Ed╬r/F╬\\t,Rd╬r = 197.66/210.65 = 0.938  <  1  " + ok,
        "V╬\\c,w,Ed╬r/V╬\\wp,Rd╬r = 202.66/220.79 = 0.918  <  1  " + ok};
    for (const std::string &line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // the smallest computed resistance of the zone governs, and names its component
    Refused_Flange beam;
    beam.s->components.gk7_f_c_fb_rd[0] = 150 * kN;
    const std::string weaker = beam.run(0);
    EXPECT_NEAR(beam.s->u_m, 207.66 / 150, 1e-12);
    EXPECT_NE(weaker.find("F╬\\c,Rd╬r = F╬\\c,f,Rd╬r = 150.00 kN (Gk 7)"), std::string::npos) << weaker;
    // a component that was not computed carries nothing, whatever value it left
    Refused_Flange flange;
    flange.s->components.gk3_f_t_wc_rd = 0;
    const std::string no_tension = flange.run();
    EXPECT_EQ(no_tension.find("Zugzone"), std::string::npos) << no_tension;
    EXPECT_NEAR(flange.s->u_m, 207.66 / 191.50, 1e-12);
}

TEST(NchwComputedComponents, WhatCannotBeCheckedIsLeftOut) {
    // an end plate's tension is shared among its rows by their resistances: only the panel, from
    // M_d over the joint's lever arm (245 mm)
    Refused_Flange plate;
    plate.S->connection_type = ANSCHLUSS_END_PLATE;
    plate.s->side_model.connection_type = ANSCHLUSS_END_PLATE;
    const std::string text = plate.run();
    EXPECT_EQ(text.find("zone"), std::string::npos) << text;
    EXPECT_EQ(plate.s->u_m, 0.0);
    EXPECT_NEAR(plate.s->u_wp, 52.65e3 / 245.0 / 220.79, 1e-9);
    // a side of a two-sided bracket leaves the panel to the check of both sides
    Refused_Flange twin;
    twin.w->geometry.two_sided_bracket = 1;
    const std::string zones = twin.run();
    EXPECT_EQ(twin.s->u_wp, 0.0);
    EXPECT_EQ(zones.find("wp,Rd"), std::string::npos) << zones;
    EXPECT_NE(zones.find("Druckzone"), std::string::npos) << zones;
    // a moment without a lever arm leaves the panel's force unknown: said, and not checked
    Refused_Flange lost;
    lost.S->connection_type = ANSCHLUSS_END_PLATE;
    lost.s->side_model.connection_type = ANSCHLUSS_END_PLATE;
    g_z = 0;
    const std::string unknown = lost.run();
    EXPECT_EQ(lost.result, 1);
    EXPECT_EQ(lost.s->u_wp, 0.0);
    EXPECT_NE(unknown.find("Hebelarm nicht ermittelbar"), std::string::npos) << unknown;
    // nothing computed that could be checked: nothing written
    Refused_Flange none;
    none.s->status = 0;
    EXPECT_EQ(none.run(), "");
    EXPECT_EQ(none.result, 0);
    EXPECT_EQ(none.s->u_m, 0.0);
}

}  // namespace BRACKET_TEST_FILE_ID
