// Component 15, the end plate on a thermal separation layer: the layer's effective length under
// preload, normal force and a lifting load, the permitted stress of both approvals with its caps
// and the thickness limit, the bolts of the compressed zone in shear, the compression resistance
// under the flange (with the unloaded layer unlimited), the geometry check, reset, copy, the file
// form with an old version and a refused row count, the echo with its picture, and the corpus of
// its reader's fuzz target.
#include "gk15_layer.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

#include "corpus_replay.h"
#include "gk15_reader_fuzz.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "records_test_util.h"
#include "tstub_fixtures.h"
#include "written_text.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using records_test::cp;
using records_test::read_from;
using tstub_test::Listing;

bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

// A square layer 160 x 160 x 10 centred on the system axis (e = 0), no bolt rows, approval 0,
// beam 140 high from the layer's upper edge, end plate 20, a normal force of 100 kN only.
Gk15_Record layer_joint() {
    Gk15_Record r;
    Gk15_Reset(&r);
    r.gamma_me = 1.0;
    r.layer.t = 10;
    r.layer.b = 160;
    r.layer.l = 160;
    Mat_Init(&r.layer.mat);
    r.h_b = 140;
    r.t_fb = 10;
    r.z_sb = 80;
    r.z_se = 80;
    r.bolts_per_row = 2;
    Bolt_Init(&r.fastener);
    r.standardised = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.t_p = 20;
    r.u_e = 10;
    r.n_k = 100000;
    return r;
}

TEST(Gk15Layer, PreloadOnlyCompressesEvenly) {
    Gk15_Record r = layer_joint();
    r.n_k = 0;
    r.rows = 2;
    r.z_r[0] = -50;
    r.z_r[1] = 50;
    r.f_pc = 50000;
    const double indent = OList_Get_Left_Indent();
    Listing l;
    EXPECT_DOUBLE_EQ(Gk15_Check_Layer(&r, l.f, 2), 160);
    EXPECT_EQ(OList_Get_Left_Indent(), indent);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, cp("h╬\\m╬r = 2╬/.╬r(z + (M+▓(F╬\\r,i╬r╬/.╬rz╬\\r,i╬r))/(N+▓F╬\\r,i╬r+▓F╬\\p,C╬r)) = 160.0 mm,  z = 80.0 mm\n")))
        << t;
    // both rows lie in the compressed zone: 4 bolts
    EXPECT_TRUE(has(t, cp("(2 Schraubenreihen) n╬\\d╬r = 4\n"))) << t;
    EXPECT_TRUE(has(t, cp("(einschl. Vorspannung)"))) << t;
}

TEST(Gk15Layer, LiftedLayer) {
    // a tension force lifts the whole layer: h_m 0, no shear check without a shear force
    Gk15_Record r = layer_joint();
    r.n_k = -200000;
    r.m_k = 1e6;
    r.rows = 2;
    r.z_r[0] = -50;
    r.z_r[1] = 50;
    Listing l;
    EXPECT_EQ(Gk15_Check_Layer(&r, l.f, 1), 0);
    EXPECT_TRUE(has(l.text(), cp("Trennschicht überzogen: nur Zugspannungen vorhanden  ê  effektive Trennschichtlänge h╬\\m╬r = 0\n")))
        << l.text();
    EXPECT_FALSE(has(l.text(), "Nachweis der Schrauben"));
    // with a shear force the bolts take |V_Ed| / n_s each
    r.v_ed = -50000;
    Listing l2;
    EXPECT_EQ(Gk15_Check_Layer(&r, l2.f, 2), 0);
    EXPECT_TRUE(has(l2.text(), cp("Abscherkraft:  F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = 25.0 kN\n"))) << l2.text();
    EXPECT_GT(r.u_bolts, 0);
}

TEST(Gk15Layer, PermittedStressOfApprovalZero) {
    // S = b_e h_m / (t_e 2 (b_e + h_m)) = 4: S² + S = 20 exactly gives (16 + 4 + 1)/0.7 = 30 N/mm²;
    // a wider layer lies above and takes the cap 30
    struct {
        double b_e;
        bool capped;
    } cases[] = {{160, false}, {170, true}};
    for (const auto &c : cases) {
        Gk15_Record r = layer_joint();
        r.layer.b = c.b_e;
        Listing l;
        EXPECT_DOUBLE_EQ(Gk15_Check_Layer(&r, l.f, 2), 160);
        EXPECT_NEAR(r.sigma_m_zul, 30, 1e-9);
        const std::string t = l.text();
        EXPECT_EQ(has(t, cp("  ê  ╠╬\\m,zul╬r = 30.00 N/mm²")), c.capped) << t;
        if (!c.capped) {
            EXPECT_TRUE(has(t, cp(" = (S²+S+1)/0.7 = 30.00 N/mm²"))) << t;
        }
    }
}

TEST(Gk15Layer, ThicknessRuleOfApprovalOne) {
    struct {
        double t_e;
        const char *rule;
    } cases[] = {{19.9995, " = 34.2╬/.╬rS╬/0.70╬r = "}, {19.998, " = 16.2╬/.╬rS╬/0.75╬r = "}};
    for (const auto &c : cases) {
        Gk15_Record r = layer_joint();
        r.approval = 1;
        r.layer.t = c.t_e;
        Listing l;
        EXPECT_GT(Gk15_Check_Layer(&r, l.f, 2), 0);
        const std::string t = l.text();
        EXPECT_TRUE(has(t, cp(c.rule))) << t;
        EXPECT_TRUE(has(t, cp("Bemessungsspannung ╠╬\\md╬r = 5.47 N/mm²\n"))) << t;
    }
}

TEST(Gk15Layer, UtilisationLimit) {
    // sigma_m = N_k / (b_e h_0) against 30 N/mm²: U = 1.0005 passes as 1.000, U = 1.002 fails
    struct {
        double u;
        bool passes;
        const char *shown;
    } cases[] = {{1.0005, true, " 1.000  "}, {1.002, false, " 1.002  "}};
    for (const auto &c : cases) {
        Gk15_Record r = layer_joint();
        r.n_k = c.u * 30 * 160 * 160;
        Listing l;
        const double h_m = Gk15_Check_Layer(&r, l.f, 1);
        EXPECT_EQ(h_m > 0, c.passes) << c.u;
        EXPECT_TRUE(has(l.text(), c.shown)) << l.text();
        EXPECT_TRUE(has(l.text(), c.passes ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok())) << l.text();
    }
}

TEST(Gk15Layer, NoPermittedStressFails) {
    // a layer 20 x 20 whose four bolt holes cover more than its area: S < 0, so approval 1 leaves
    // no permitted stress; the compressed layer fails instead of passing with U = 0
    Gk15_Record r = layer_joint();
    r.approval = 1;
    r.layer.b = r.layer.l = 20;
    r.z_se = 10;
    r.n_k = 0;
    r.rows = 1;
    r.bolts_per_row = 4;
    r.f_pc = 10000;
    Listing l;
    EXPECT_EQ(Gk15_Check_Layer(&r, l.f, 2), -1);
    EXPECT_EQ(r.sigma_m_zul, 0);
    EXPECT_TRUE(has(l.text(), Rec_Verdict_Not_Ok())) << l.text();
}

TEST(Gk15Layer, NoBoltInTheZoneTakesOneBolt) {
    Gk15_Record r = layer_joint();
    r.v_ed = 30000;
    Listing l;
    EXPECT_DOUBLE_EQ(Gk15_Check_Layer(&r, l.f, 2), 160);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, cp("keine Schraube im Druckbereich der Trennschicht  ê  Nachweis für n╬\\d╬r = 1 Schraubenreihe.\n"))) << t;
    EXPECT_TRUE(has(t, cp("Abscherkraft:  F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = 30.0 kN\n"))) << t;
    EXPECT_GT(r.u_bolts, 0) << t;
}

TEST(Gk15Compute, ResistanceUnderTheFlange) {
    // approval 1 caps the thin layer at 42 N/mm², f_e = 5/7 of it = 30 N/mm²; the layer reaches
    // 20 mm below the beam: c = 1.25 t_p + t_e/2 = 30 > ü_b = 20, b_eff = t_fb + c + ü_b = 60
    Gk15_Record r = layer_joint();
    r.approval = 1;
    const double indent = OList_Get_Left_Indent();
    Listing l;
    EXPECT_EQ(Gk15_Compute(&r, l.f, 2), 0);
    EXPECT_EQ(OList_Get_Left_Indent(), indent);
    EXPECT_DOUBLE_EQ(r.sigma_m_zul, 42);
    EXPECT_NEAR(r.a_eff, 160 * 60, 1e-9);
    EXPECT_NEAR(r.f_ce_rd, 160 * 60 * 30, 1e-6);
    std::string t = l.text();
    EXPECT_TRUE(has(t, cp("Zulassung als Baulager bis 2029.\n"))) << t;
    EXPECT_TRUE(has(t, cp(" + 1.25╬/.╬rt╬\\p╬r + t╬\\e╬r/2 + ü╬\\b╬r = 60.0 mm,  ü╬\\b╬r = 20.0 mm\n"))) << t;
    EXPECT_TRUE(has(t, cp("f╬\\e╬r = ╠╬\\m,zul╬r = 30.00 N/mm²"))) << t;
    EXPECT_TRUE(has(t, cp("F╬\\c,e,Rd╬r = A╬\\eff╬r ╬/.╬r f╬\\e╬r / └╬\\Me╬r = 288.0 kN"))) << t;

    // c = ü_b exactly: the form with 2.5 t_p + t_e, b_eff = t_fb + 2c
    r.h_b = 130;
    Listing l2;
    EXPECT_EQ(Gk15_Compute(&r, l2.f, 2), 0);
    EXPECT_NEAR(r.a_eff, 160 * 70, 1e-9);
    EXPECT_TRUE(has(l2.text(), cp(" + 2.5╬/.╬rt╬\\p╬r + t╬\\e╬r = 70.0 mm\n"))) << l2.text();

    // approval 2: nothing computed, nothing written
    r.approval = 2;
    Listing l3;
    EXPECT_EQ(Gk15_Compute(&r, l3.f, 2), 0);
    EXPECT_EQ(l3.text(), "");
    EXPECT_EQ(r.f_ce_rd, 0);
}

TEST(Gk15Compute, UnloadedLayerIsUnlimited) {
    Gk15_Record r = layer_joint();
    r.n_k = -200000;
    Listing l;
    EXPECT_EQ(Gk15_Compute(&r, l.f, 1), 0);
    EXPECT_TRUE(has(l.text(), cp("Trennschicht nicht belastet  ê  F╬\\c,e,Rd╬r = ý\n"))) << l.text();
    EXPECT_EQ(r.f_ce_rd, GK15_UNLIMITED);
    EXPECT_EQ(r.a_eff, 0);
    // a failed layer has no resistance
    r = layer_joint();
    r.n_k = 1.01 * 30 * 160 * 160;
    EXPECT_EQ(Gk15_Compute(&r, nullptr, 0), 1);
}

TEST(Gk15Record, GeometryCheck) {
    // u_e is kept within 0 .. t_e
    struct {
        double u_in, u_out;
    } limits[] = {{15, 10}, {-3, 0}, {4, 4}};
    for (const auto &c : limits) {
        Gk15_Record r = layer_joint();
        r.u_e = c.u_in;
        EXPECT_EQ(Gk15_Check_Geometry(&r, nullptr, 0, 0), 0) << c.u_in;
        EXPECT_DOUBLE_EQ(r.u_e, c.u_out);
    }
    // a beam 5 mm above the layer: accepted without edge distance, reported with 1 mm
    for (double u_e : {0.0, 1.0}) {
        Gk15_Record r = layer_joint();
        r.z_sb = r.z_se + 5;
        r.u_e = u_e;
        Listing l;
        EXPECT_EQ(Gk15_Check_Geometry(&r, l.f, 0, 0), u_e > 0 ? 1 : 0) << u_e;
        EXPECT_EQ(has(l.text(), cp("Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab")), u_e > 0) << l.text();
    }
    Gk15_Record r = layer_joint();
    r.layer.t = 25;
    Listing l;
    EXPECT_EQ(Gk15_Check_Geometry(&r, l.f, 0, 0), 1);
    EXPECT_TRUE(has(l.text(), cp("Die Trennschichtdicke ist größer als die Stirnblechdicke"))) << l.text();
    r = layer_joint();
    r.n_k = 0;
    Listing l2;
    EXPECT_EQ(Gk15_Check_Geometry(&r, l2.f, 0, 0), 1);
    EXPECT_TRUE(has(l2.text(), cp("keine Belastung vorhanden  ê  Tragfähigkeit nicht ermittelbar"))) << l2.text();
}

TEST(Gk15Record, ResetCopyAndDefaults) {
    // reset clears flange, end plate and weld; the copy starts from a reset target
    Gk15_Record r = layer_joint();
    r.t_fb = 12;
    r.a_p = 5;
    Gk15_Reset(&r);
    EXPECT_EQ(r.t_fb, 0);
    EXPECT_EQ(r.t_p, 0);
    EXPECT_EQ(r.a_p, 0);
    Gk15_Record d;
    Gk15_Defaults(&d);
    EXPECT_EQ(d.approval, 1);
    EXPECT_EQ(d.a_p, 0);
    EXPECT_DOUBLE_EQ(d.t_p, 20);
    d.layer_check_only = 1;
    d.f_ce_rd = 5;
    Gk15_Record c = layer_joint();
    Gk15_Copy(&d, &c);
    EXPECT_EQ(c.layer_check_only, 1);
    EXPECT_EQ(c.f_ce_rd, 0);
    EXPECT_DOUBLE_EQ(c.z_r[1], 105);
    EXPECT_DOUBLE_EQ(c.t_fb, 10.7);
    d.layer_check_only = 0;
    EXPECT_EQ(Gk15_Check_Geometry(&d, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk15_Compute(&d, nullptr, 0), 0);
    EXPECT_GT(d.f_ce_rd, 0);
}

TEST(Gk15Record, FileForm) {
    Gk15_Record r = layer_joint();
    r.rows = 2;
    r.uniform_bolt_forces = 0;
    r.f_r[0] = 1000;
    r.z_r[0] = -40;
    r.f_r[1] = 2000;
    r.z_r[1] = 40;
    r.a_p = 5;
    r.approval = 1;
    const std::string text = written_text([&](FILE *f) { return Gk15_Write(f, &r); });
    ASSERT_EQ(text.rfind(" 2\n", 0), 0u) << text;
    Gk15_Record back;
    Gk15_Reset(&back);
    ASSERT_EQ(read_from(text, [&](FILE *f) { return Gk15_Read(f, &back); }), 0);
    // the material of a fresh record is completed on reading: the second text is the stable one
    const std::string second = written_text([&](FILE *f) { return Gk15_Write(f, &back); });
    Gk15_Record again;
    Gk15_Reset(&again);
    ASSERT_EQ(read_from(second, [&](FILE *f) { return Gk15_Read(f, &again); }), 0);
    EXPECT_EQ(written_text([&](FILE *f) { return Gk15_Write(f, &again); }), second);
    EXPECT_EQ(back.rows, 2);
    EXPECT_DOUBLE_EQ(back.z_r[1], 40);

    // version 0 (the same record without its last line): a_p and approval keep their values
    const size_t last = text.rfind('\n', text.size() - 2);
    const std::string v0 = " 0" + text.substr(2, last + 1 - 2);
    Gk15_Record old = layer_joint();
    old.a_p = 3;
    old.approval = 0;
    ASSERT_EQ(read_from(v0, [&](FILE *f) { return Gk15_Read(f, &old); }), 0) << v0;
    EXPECT_DOUBLE_EQ(old.a_p, 3);
    EXPECT_EQ(old.approval, 0);
    EXPECT_DOUBLE_EQ(old.f_r[1], 2000);

    // a row count outside 0 .. 20 is refused before any row is read
    for (const char *count : {" 21 ", " -1 "}) {
        std::string bad = text;
        const std::string rows = " 0 2 2 ";  // uniform forces, bolts per row, rows
        const size_t at = bad.find(rows);
        ASSERT_NE(at, std::string::npos) << bad;
        bad.replace(at + 4, 3, count);
        Gk15_Record x;
        Gk15_Reset(&x);
        EXPECT_EQ(read_from(bad, [&](FILE *f) { return Gk15_Read(f, &x); }), 1) << bad;
        EXPECT_EQ(x.rows, 0);
    }
}

TEST(Gk15Record, EchoWithItsPicture) {
    Gk15_Record r = layer_joint();
    r.a_p = 5;
    r.v_ed = 20000;
    Listing l;
    EXPECT_EQ(Gk15_Print(&r, l.f, 0), 0);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, cp("Thermische Trennschicht (nach Art des Kerncompactlagers der Calenberg Ingenieure GmbH, Zulassung bis 2016):\n")))
        << t;
    EXPECT_TRUE(has(t, "#STOREYPOS\n1\n#SETMARGINS\n1 15 0\n")) << t;
    EXPECT_TRUE(has(t, "kos_lasten_0.ocm")) << t;
    EXPECT_TRUE(has(t, "#RESTOREYPOS\n1\n#SETMARGINS\n1 0 0\n")) << t;
    EXPECT_LT(t.find("kos_lasten_0"), t.find(cp("Schnittgrößen (Vorzeichen EC3-konform):")));
    EXPECT_TRUE(has(t, cp("Querkraft am Stirnblech (design) V╬\\Ed╬r = 20.0 kN\n"))) << t;
    EXPECT_TRUE(has(t, cp("Schweißnahtdicke Träger-Stirnblech a╬\\p╬r = 5.0 mm"))) << t;
}

TEST(Gk15Record, CorpusReplays) {
    Replay_Corpus("gk15_corpus", [](const uint8_t *d, size_t n) { return Gk15_Reader_Fuzz_One(d, n); });
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
