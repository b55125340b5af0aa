// Pin connections: the single pin formulas, the pin check on a worked pin (eye bar 1 t 20 between
// two eye bars t 10, d 30 in d0 31, S235, F_Ed 100 kN, F_Ed,ser 70 kN, replaceable), the eye-bar
// geometry at its 0.01 mm tolerance, and the faults of a negative clearance and a pin in tension.
#include <gtest/gtest.h>

#include <cmath>

#include "bolt_connection_test_util.h"
#include "rec_version.h"

namespace BRACKET_TEST_FILE_ID {

using namespace bolt_test;

namespace {

struct Pin_Result {
    Bolted_Connection_Record r;
    int situation;
    std::string list;
};

Pin_Result check(Bolted_Connection_Record r, int level, bool with_list = true)
{
    Pin_Result out{r, 7, ""};
    if (with_list)
        out.list = list_of([&](FILE *f) { BoltChk_Check_Fasteners(&out.r, &out.situation, f, level); });
    else
        BoltChk_Check_Fasteners(&out.r, &out.situation, nullptr, level);
    return out;
}

bool has(const std::string &text, const char *utf8) { return text.find(cp(utf8)) != std::string::npos; }

} // namespace

TEST(PinFormulas, MomentStressesAndBearingAtServiceability)
{
    Bolted_Connection_Record r = worked_pin();
    ASSERT_NEAR(r.fastener.mat.fy, 235, 1e-9);
    ASSERT_NEAR(r.plate1.mat.E, 210000, 1e-9);

    // M_Ed = F (t1 + 4Δt + 2t2)/8 = 100000·(20 + 8 + 20)/8·0.001 = 600 N·m; the shear force is F.
    double M = -1, V = -1;
    const std::string line = list_of([&](FILE *f) { EXPECT_EQ(BoltChk_Pin_Moment(&r, 0, 0, &M, &V, f, 1), 0); });
    EXPECT_NEAR(M, 600.0, 1e-9);
    EXPECT_NEAR(V, 100000.0, 1e-9);
    EXPECT_TRUE(has(line, "= 0.60 kNm")) << line;
    BoltChk_Pin_Moment(&r, 0, 1, &M, nullptr, nullptr, 0);
    EXPECT_NEAR(M, 420.0, 1e-9);  // F_Ed,ser 70 kN

    // σ_h,Ed = 0.591·√(E·F_ser·(d0 - d)/(d²·t)) = 0.591·√(210000·70000·1/(900·20)) = 534.1 N/mm²;
    // eye bar 2 of the double-lap pin takes half the force in half the thickness: the same stress.
    EXPECT_EQ(BoltChk_Pin_Contact_Stress(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.sigma_h_Ed1, 534.08, 0.01);
    const std::string half = list_of([&](FILE *f) { BoltChk_Pin_Contact_Stress(&r, f, 2, 2); });
    EXPECT_NEAR(r.sigma_h_Ed2, 534.08, 0.01);
    EXPECT_TRUE(has(half, ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2")) << half;

    // F_b,Rd,ser = 0.6·235·30·20 = 84.6 kN; f_h,Rd = 2.5·235 = 587.5 N/mm².
    EXPECT_EQ(BoltChk_Pin_Bearing_Sls(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.F_b_Rd_ser1, 84600, 1e-6);
    EXPECT_EQ(BoltChk_Pin_Bearing_Stress_Limit(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.f_h_Rd1, 587.5, 1e-9);

    // A plate of S355 against a pin of S235: the smaller yield strength counts.
    set_plate(r.plate2, 10, 2);
    BoltChk_Pin_Bearing_Stress_Limit(&r, nullptr, 0, 2);
    EXPECT_NEAR(r.f_h_Rd2, 587.5, 1e-9);

    // The share of one shear plane is always half, printed with the factor 0.500.
    const std::string share = list_of([&](FILE *f) { EXPECT_NEAR(BoltChk_Pin_Shear_Share(&r, 0, f, 1), 50000, 1e-9); });
    EXPECT_TRUE(has(share, "F╬\\b,Ed╬r = 0.500")) << share;
}

TEST(PinFormulas, ClearanceAndLeverArmEdges)
{
    Bolted_Connection_Record r = worked_pin();
    r.fastener.d0 = 30;  // no clearance: no stress and no error
    EXPECT_EQ(BoltChk_Pin_Contact_Stress(&r, nullptr, 0, 1), 0);
    EXPECT_EQ(r.sigma_h_Ed1, 0.0);
    r.fastener.d0 = 29;  // hole smaller than the pin
    EXPECT_EQ(BoltChk_Pin_Contact_Stress(&r, nullptr, 0, 1), 1);
    EXPECT_EQ(r.sigma_h_Ed1, -1.0);

    // A negative lever arm: the moment is 0 (not left unset), the shear force is F, the routine says so.
    r.dt = -20;
    double M = 123, V = 0;
    EXPECT_EQ(BoltChk_Pin_Moment(&r, 0, 0, &M, &V, nullptr, 0), 1);
    EXPECT_EQ(M, 0.0);
    EXPECT_NEAR(V, 100000, 1e-9);

    // Not a pin: both outputs 0, nothing stored.
    Bolted_Connection_Record bolt = connection();
    bolt.F_v_Ed = 5000;
    EXPECT_EQ(BoltChk_Pin_Moment(&bolt, 0, 0, &M, &V, nullptr, 0), 0);
    EXPECT_EQ(M, 0.0);
    EXPECT_EQ(V, 0.0);
    EXPECT_EQ(BoltChk_Pin_Bearing_Stress_Limit(&bolt, nullptr, 0, 1), 0);
    EXPECT_EQ(bolt.f_h_Rd1, 0.0);
}

TEST(PinCheck, WorkedPinAllChecks)
{
    const Pin_Result p = check(worked_pin(), 2);
    const Bolted_Connection_Record &r = p.r;
    // W_el = π·30³/32 = 2650.7 mm³: M_Rd = 1.5·235·W_el = 0.934 kNm, M_Rd,ser = 0.8·235·W_el = 0.498 kNm.
    EXPECT_NEAR(r.M_Rd, 934.38, 0.01);
    EXPECT_NEAR(r.M_Rd_ser, 498.33, 0.01);
    // F_v,Rd = 0.6·360·π·30²/4/1.25 = 122.15 kN against F_Ed/2.
    EXPECT_NEAR(r.F_v_Rd, 122145.1, 0.1);
    // Bearing 1.5·235·30·t: 211.5 kN (t 20) and 105.75 kN (t 10).
    EXPECT_NEAR(r.F_b_Rd1, 211500, 1e-6);
    EXPECT_NEAR(r.F_b_Rd2, 105750, 1e-6);
    EXPECT_NEAR(r.F_b_Rd_ser1, 84600, 1e-6);
    EXPECT_NEAR(r.F_b_Rd_ser2, 42300, 1e-6);
    // (50/122.15)² + (0.600/0.934)² = 0.580
    EXPECT_NEAR(r.U_bending_shear, 0.5799, 0.0005);
    // The largest: the contact stress 534.1/587.5 = 0.909.
    EXPECT_NEAR(r.U_max, 534.08 / 587.5, 0.0005);
    EXPECT_EQ(r.result_flags, 0);
    EXPECT_EQ(p.situation, 0);
    EXPECT_EQ(r.F_t_Rd, 0.0);

    for (const char *u : {"M╬\\Ed╬r = 0.60 kNm  <  M╬\\Rd╬r = 0.934 kNm  ê  U = 0.642",
                          "F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 122.15 kN  ê  U = 0.409",
                          "F╬\\b,Ed╬r = 100.0 kN  <  F╬\\b,Rd╬r = 211.50 kN  ê  U = 0.473",
                          "F╬\\b,Ed╬r = 50.0 kN  <  F╬\\b,Rd╬r = 105.75 kN  ê  U = 0.473",
                          "F╬\\b,Ed,ser╬r = 70.0 kN  <  F╬\\b,Rd,ser╬r = 84.60 kN  ê  U = 0.827",
                          "╠╬\\h,Ed╬r = 534.1 N/mm²  <  f╬\\h,Rd╬r = 587.50 N/mm²  ê  U = 0.909",
                          "M╬\\Ed,ser╬r = 0.42 kNm  <  M╬\\Rd,ser╬r = 0.498 kNm  ê  U = 0.843",
                          "(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)² = 0.580  <  1",
                          "╬HAbscheren\n", "╬HLochleibung\n", "╬HBiegung\n", "╬HKombination von Abscheren und Biegung\n",
                          "╬_Augenstab 1 und Bolzen\n", "╬_Augenstab 2 und Bolzen╬r\n"})
        EXPECT_TRUE(has(p.list, u)) << u;
    EXPECT_FALSE(has(p.list, "Zug"));  // no tension force: no tension section

    // Without a list: the same results.
    for (int level : {-1, 0, 1, 2}) {
        const Pin_Result q = check(worked_pin(), level, false);
        EXPECT_EQ(q.r.U_max, r.U_max);
        EXPECT_EQ(q.r.result_flags, r.result_flags);
        EXPECT_EQ(q.r.U_bending_shear, r.U_bending_shear);
    }
}

TEST(PinCheck, WithoutLoadsOnlyResistances)
{
    Bolted_Connection_Record r = worked_pin();
    r.loads_present = 0;
    r.pin_geometry = 2;
    const Pin_Result p = check(r, 0);
    EXPECT_EQ(p.r.U_max, 0.0);
    EXPECT_EQ(p.r.result_flags, 0);
    EXPECT_EQ(p.situation, -1);
    EXPECT_NEAR(p.r.M_Rd, 934.38, 0.01);
    EXPECT_NEAR(p.r.f_h_Rd2, 587.5, 1e-9);
    EXPECT_EQ(p.r.sigma_h_Ed1, 0.0);  // no contact stress without loads
    for (const char *u : {"F╬\\v,Rd╬r = 122.15 kN\n", "F╬\\b,Rd╬r = 211.50 kN\n", "F╬\\b,Rd,ser╬r = 42.30 kN\n",
                          "M╬\\Rd╬r = 0.934 kNm\n", "M╬\\Rd,ser╬r = 0.498 kNm\n", "f╬\\h,Rd╬r = 587.50 N/mm²\n"})
        EXPECT_TRUE(has(p.list, u)) << u;
    EXPECT_FALSE(has(p.list, "Geometrische"));
    EXPECT_FALSE(has(p.list, "U ="));
}

TEST(PinCheck, BendingResistanceOfPinsAndBolts)
{
    // M20 used as a pin, f_yp 640 (the f_yb of 8.8): W_el = π·20³/32 = 785.40 mm³, W_pl = 16/(3π)·W_el
    // = 1333.33 mm³. Pin 1.5·640·W_el = 0.754 kNm; bolt 0.9·640·W_pl = 0.768 kNm; 10.9 0.9·640·W_el.
    struct Row {
        const char *what;
        bool bolt;
        int cls;
        double M_Rd;  // N·m
    };
    const Row rows[] = {{"pin", false, 5, 1.5 * 640 * 785.398},
                        {"bolt 8.8", true, 5, 0.9 * 640 * 1333.333},
                        {"bolt 10.9", true, 6, 0.9 * 640 * 785.398}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Bolted_Connection_Record r = worked_pin();
        r.fastener.pin_d = r.fastener.d0 = 20;
        r.fastener.mat.fy = 640;
        r.fastener.matching_class = row.cls;
        if (row.bolt) r.options |= BOLTCONN_PIN_IS_BOLT;
        const Pin_Result p = check(r, 2);
        EXPECT_NEAR(p.r.M_Rd, row.M_Rd * 0.001, 0.001);
        EXPECT_EQ(has(p.list, "Bei Schrauben der Festigkeitsklasse 10.9"), row.cls == 6 && row.bolt);
        EXPECT_EQ(has(p.list, "Widerstandsmoment der Schraube"), row.bolt);
    }
}

TEST(PinCheck, EyeBarGeometryAtTheTolerance)
{
    // Option A, eye bar 1: x = F/(2 t f_y) = 100000/(2·20·235) = 10.638 mm, a_min = x + 2/3 d0 = 31.305,
    // c_min = x + d0/3 = 20.972 mm; a = e1 - d0/2, c = e2 - d0/2. Eye bar 2 (t 10, F/2) needs the same.
    // Option B, eye bar 1: t_min = 0.7·√(F/f_y) = 14.440 mm, e1 ≥ 1.6 d0 = 49.6, e2 ≥ 1.25 d0 = 38.75,
    // c ≥ 0.75 d0, e1 - e2 ≥ 0.3 d0; eye bar 2 is 12 mm thick here (t_min 10.21 mm, d0,max 60 mm).
    struct Row {
        const char *what;
        int option;
        double t1, e1, e2;
        int bits;
    };
    const double a_e1 = 31.3050 + 15.5, c_e2 = 20.9716 + 15.5;
    const Row rows[] = {
        {"A at the limits", 1, 20, a_e1, c_e2, 0},
        {"A e1 0.005 short", 1, 20, a_e1 - 0.005, c_e2, 0},
        {"A e1 0.02 short", 1, 20, a_e1 - 0.02, c_e2, 0x201},
        {"A e2 0.02 short", 1, 20, a_e1, c_e2 - 0.02, 0x201},
        {"B e1 = 1.6 d0 - 0.005", 2, 20, 49.6 - 0.005, 39, 0},
        {"B e1 = 1.6 d0 - 0.02", 2, 20, 49.6 - 0.02, 39, 0x201},
        {"B t1 within 0.01 of t_min", 2, 14.432, 60, 40, 0},
        {"B t1 0.02 below t_min", 2, 14.42, 60, 40, 0x201},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Bolted_Connection_Record r = worked_pin();
        r.plate1.t = row.t1;
        r.plate2.t = 12;
        if (row.option == 1) r.plate2.t = 10;
        r.pin_geometry = row.option;
        r.e1 = row.e1;
        r.e2 = row.e2;
        const Pin_Result p = check(r, 1);
        EXPECT_EQ(p.r.result_flags & 0x201, row.bits) << p.list;
    }

    // e1 0.005 short of 1.6 d0: the "<" sign and still ok.
    Bolted_Connection_Record r = worked_pin();
    r.plate2.t = 12;
    r.pin_geometry = 2;
    r.e1 = 49.6 - 0.005;
    r.e2 = 39;
    const Pin_Result p = check(r, 0);
    EXPECT_TRUE(has(p.list, "e╬\\1╬r = 49.6 mm  <  min e╬\\1╬r = 49.6 mm  ")) << p.list;
    EXPECT_NE(p.list.find(cp("min e╬\\1╬r = 49.6 mm  ") + Rec_Verdict_Ok()), std::string::npos);
    // Both eye bars take part: eye bar 2 refers to the distances of eye bar 1.
    EXPECT_TRUE(has(p.list, "Kontrolle der Abstände s. Augenstab 1\n"));
    EXPECT_TRUE(has(p.list, "╬_Augenstab 2╬r\n"));
    // Eye bar 1 left out: eye bar 2 checks its own distances, d0,max = 2.5·2·t2 = 60 mm.
    r.options |= BOLTCONN_PLATE1_UNCHECKED;
    const Pin_Result q = check(r, 1);
    EXPECT_FALSE(has(q.list, "Kontrolle der Abstände"));
    EXPECT_FALSE(has(q.list, "Augenstab 2╬r"));
    EXPECT_TRUE(has(q.list, "d╬\\0,max╬r = 2.5╬/.╬r2╬/.╬rt = 60.0 mm")) << q.list;
}

TEST(PinCheck, FaultsReportedAsErrors)
{
    // A negative clearance gives a negative lever arm: an error of the bending section, not an
    // undefined moment; the shear force is still F.
    Bolted_Connection_Record neg = worked_pin();
    neg.dt = -20;
    const Pin_Result n = check(neg, 1);
    EXPECT_EQ(n.r.result_flags & 0x81, 0x81);
    EXPECT_EQ(n.r.U_max, -1.0);
    EXPECT_TRUE(has(n.list, "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden")) << n.list;
    EXPECT_TRUE(has(n.list, "U = 0.409"));
    EXPECT_EQ(n.r.M_Rd, 0.0);

    // A pin takes no tension: with a tension force the check is not made and the pin not proven.
    Bolted_Connection_Record tension = worked_pin();
    tension.F_t_Ed = 1.0;
    const Pin_Result t = check(tension, 1);
    EXPECT_TRUE(has(t.list, "F╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt")) << t.list;
    EXPECT_EQ(t.r.result_flags, 0x80001);
    EXPECT_EQ(t.r.U_max, -1.0);
    tension.F_t_Ed = 0.05;
    const Pin_Result t2 = check(tension, 1);
    EXPECT_FALSE(has(t2.list, "Zug"));
    EXPECT_EQ(t2.r.result_flags, 0);

    // A hole smaller than the pin: the contact stress fails, U_max stays -1 after later checks.
    Bolted_Connection_Record small = worked_pin();
    small.fastener.d0 = 29.5;
    const Pin_Result s = check(small, 1);
    EXPECT_EQ(s.r.result_flags & 0x101, 0x101);
    EXPECT_EQ(s.r.U_max, -1.0);
    EXPECT_TRUE(has(s.list, "Fehler╬r: ╠╬\\h,Ed╬r < 0"));
    EXPECT_TRUE(has(s.list, "U = 0.642"));  // bending after the error still prints its line

    // A record that is no pin is left alone.
    Bolted_Connection_Record bolt = connection();
    bolt.loads_present = 1;
    bolt.F_v_Ed = 1000;
    const Pin_Result b = check(bolt, 2);
    EXPECT_EQ(b.situation, -1);
    EXPECT_EQ(b.r.F_v_Rd, 0.0);
    EXPECT_EQ(b.r.U_max, 0.0);
}

}  // namespace BRACKET_TEST_FILE_ID
