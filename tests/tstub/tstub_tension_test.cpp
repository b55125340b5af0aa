// The tension check of the T-stub with two bolts per row: modes 1 to 3 by flange thickness, the
// alternative method, prying and its limit, groups, the backing plate, the edge cases of the
// frame, the web weld and the check against the row forces with its closing verdict.
#include "tstub.h"

#include <gtest/gtest.h>
#include <string>

#include "bolt_check.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "tstub_fixtures.h"
#include "weld_check.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using tstub_test::Listing;
using tstub_test::tension_row;

bool has(const std::string &text, const char *what) { return text.find(what) != std::string::npos; }

TEST(TStubTension, ModesByFlangeThickness) {
    struct {
        double t_f, f1, f2, governs;
        int method;
    } cases[] = {
        {10, 154.20, 260.19, 154.20, 0}, {15, 346.94, 303.02, 303.02, 0}, {25, 963.73, 440.08, 406.66, 0},
        {10, 201.50, 260.19, 201.50, 1}, {25, 1259.37, 440.08, 406.66, 1},
    };
    for (const auto &c : cases) {
        TStub_Record r = tension_row(c.t_f);
        r.method = c.method;
        Listing l;
        EXPECT_EQ(TStub_Check_Tension(&r, l.f, 1, 1), 0) << c.t_f;
        EXPECT_NEAR(r.f_t_rd * 0.001, c.governs, 0.005) << c.t_f << " method " << c.method;
        EXPECT_EQ(r.leff_used, 196.25);
        const std::string t = l.text();
        char line[200];
        std::snprintf(line, sizeof line, "F╬\\T,1,Rd╬r = "_cp);
        EXPECT_TRUE(has(t, line));
        std::snprintf(line, sizeof line, " = %.2lf kN\n", c.f1);
        EXPECT_TRUE(has(t, line)) << c.t_f << "\n" << t;
        std::snprintf(line, sizeof line, "(m+n) = %.2lf kN\n", c.f2);
        EXPECT_TRUE(has(t, line)) << c.t_f << "\n" << t;
        EXPECT_TRUE(has(t, "F╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = 406.66 kN"_cp));
        std::snprintf(line, sizeof line,
                      "Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r) = %.2lf kN\n"_cp,
                      c.governs);
        EXPECT_TRUE(has(t, line)) << t;
    }
}

TEST(TStubTension, GroupAndBackingPlate) {
    TStub_Record r = tension_row(25);
    r.rows = 3;
    r.rows_individually = 0;
    r.p = 75;
    r.leff_1 = r.leff_2 = 346.25;
    Listing l;
    EXPECT_EQ(TStub_Check_Tension(&r, l.f, 2, 1), 0);
    EXPECT_NEAR(r.f_t_rd, 1055612.3, 1);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, " = 1700.33 kN\n")) << t;
    EXPECT_TRUE(has(t, " = 1219.97 kN")) << t;

    // S355 column flange t_f 8 with an S235 backing plate t_bp 10: the plate's own strength holds
    r = tension_row(8);
    tstub_test::set_plate(r.flange, 8, 2, 200);
    r.location = TSTUB_LOC_COLUMN_FLANGE;
    r.e_min = 43.75;
    r.backing_plate = 1;
    r.t_p = 10;
    r.f_y_bp = 235;
    EXPECT_EQ(TStub_Check_Tension(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.f_t_rd, 193278.2, 1);
    // without a strength of its own the backing plate takes the flange's
    r.f_y_bp = 0;
    EXPECT_EQ(TStub_Check_Tension(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.f_t_rd, 226920.5, 1);
    // on an end plate the backing plate gives no moment
    r.location = TSTUB_LOC_END_PLATE;
    EXPECT_EQ(TStub_Check_Tension(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.f_t_rd, 4 * 0.25 * 196.25 * 64 * 355 / 35, 1);
}

// EN 1993-1-8 6.2.4.3(2), (3): a backing plate counts only when it reaches from the flange edge to
// within 3 mm of the root toe and beyond the outermost tension rows with their holes. HE 240 A
// flange (b 240, t_w 7.5, r 21): (240 - 7.5)/2 - 21 - 3 = 92.25 mm across; rows 340 mm apart with
// holes of 22 mm: 362 mm along.
TEST(TStubTension, BackingPlateCountsOnlyWhenItCoversFlangeAndRows) {
    struct Case {
        double b, l;
        int counts;
        const char *why;  // the reason of a plate that does not count
    } cases[] = {
        {80, 80, 0, "reicht nicht bis 3 mm an die Ausrundung"_cp},
        {92.2, 400, 0, "reicht nicht bis 3 mm an die Ausrundung"_cp},
        {100, 361.9, 0, "reicht nicht über die äußeren Zugreihen hinaus"_cp},
        {92.25, 362, 1, nullptr},
        {110, 500, 1, nullptr},
    };
    for (const Case &c : cases) {
        for (int level : {0, 1}) {
            Listing l;
            EXPECT_EQ(TStub_Backing_Plate_Counts(c.b, c.l, 240, 7.5, 21, 340, 22, l.f, level), c.counts)
                << c.b << " x " << c.l;
            const std::string t = l.text();
            if (c.why) {
                // a plate that adds nothing says why at every level
                EXPECT_TRUE(has(t, c.why)) << t;
                EXPECT_TRUE(has(t, "M╬\\bp,Rd╬r = 0"_cp)) << t;
            } else {
                EXPECT_EQ(has(t, "wirksam"), level >= 1) << t;
            }
        }
        EXPECT_EQ(TStub_Backing_Plate_Counts(c.b, c.l, 240, 7.5, 21, 340, 22, nullptr, 2), c.counts);
    }
    Listing l;
    TStub_Backing_Plate_Counts(80, 80, 240, 7.5, 21, 340, 22, l.f, 1);
    EXPECT_TRUE(has(l.text(), "b╬\\bp╬r = 80.0 mm < (b╬\\c╬r-t╬\\wc╬r)/2-s-3 = 92.2 mm"_cp)) << l.text();
    EXPECT_TRUE(has(l.text(), "l╬\\bp╬r = 80.0 mm < ▓p+d╬\\0╬r = 362.0 mm"_cp)) << l.text();
}

// The clamped thickness that makes the bolt's elongation length equal to L_b*.
double grip_for(const Fastener_Record &f, double length) {
    const double l0 = Bolt_Elongation_Length(&f, 0, nullptr, 0);
    return length - l0;
}

TEST(TStubTension, PryingLimitOfBoltsWithoutPreload) {
    // t_f 25: L_b* = 8.8 m^3 A_s n_b / (Σl_eff,1 t_f^3) = 43.43 mm lies below any grip of 2 t_f
    TStub_Record r = tension_row(25, 0);
    Listing l;
    EXPECT_EQ(TStub_Check_Tension(&r, l.f, 1, 1), 0);
    EXPECT_NEAR(r.f_t_rd, 406656, 1);
    std::string t = l.text();
    EXPECT_TRUE(has(t, "keine Abstützkräfte !"_cp)) << t;
    EXPECT_TRUE(has(t, "F╬\\T,1-2,Rd╬r = (2╬/.╬rM╬\\pl,1,Rd╬r) / m = 481.86 kN"_cp)) << t;
    EXPECT_TRUE(has(t, "= min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r) = 406.66 kN"_cp)) << t;

    // t_f 20: L_b* = 84.83 mm; a grip that meets it exactly leaves prying possible
    r = tension_row(20, 0);
    const double lb_star = 8.8 * 35 * 35 * 35 * 353 / (196.25 * 8000);
    r.t_2 = grip_for(r.fastener, lb_star) - 20;
    ASSERT_GT(r.t_2, 0.1);
    EXPECT_EQ(TStub_Check_Tension(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.f_t_rd, (2 * 0.25 * 196.25 * 400 * 275 + 43.75 * 406656) / 78.75, 1);  // mode 2
    r.t_2 += 0.002;
    EXPECT_EQ(TStub_Check_Tension(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.f_t_rd, 2 * 0.25 * 196.25 * 400 * 275 / 35, 1);  // modes 1-2 without prying
}

TEST(TStubTension, EdgeCasesOfTheFrame) {
    // lengths 0.05 mm apart: one line for modes 1 and 2; 0.2 mm apart: two
    for (double gap : {0.05, 0.2}) {
        TStub_Record r = tension_row(10);
        r.leff_2 = r.leff_1 + gap;
        Listing l;
        TStub_Check_Tension(&r, l.f, 1, 1);
        const std::string t = l.text();
        EXPECT_EQ(has(t, "für Modus 1+2:"_cp), gap < 0.1) << gap;
        EXPECT_EQ(has(t, "für Modus 2:  M╬\\pl,2,Rd╬r"_cp), gap > 0.1) << gap;
    }
    // t_2 0 clamps 2 t_f, a backing plate on an end plate adds its thickness to the grip
    {
        TStub_Record r = tension_row(15, 0);
        const double l0 = Bolt_Elongation_Length(&r.fastener, 0, nullptr, 0);
        char want[120];
        Listing l;
        TStub_Check_Tension(&r, l.f, 1, 1);
        std::snprintf(want, sizeof want, "L╬\\b╬r = %.1lf mm ¾"_cp, 30 + l0);
        EXPECT_TRUE(has(l.text(), want)) << l.text();
        r.backing_plate = 1;
        r.t_p = 10;
        Listing l2;
        TStub_Check_Tension(&r, l2.f, 1, 1);
        std::snprintf(want, sizeof want, "L╬\\b╬r = %.1lf mm ¾"_cp, 40 + l0);
        EXPECT_TRUE(has(l2.text(), want)) << l2.text();
        EXPECT_FALSE(has(l2.text(), "Flanschverstärkung"_cp));
    }
    // the alternative method with no washer diameter is the standard method
    {
        TStub_Record a = tension_row(10), b = tension_row(10);
        b.method = 1;
        b.fastener.own_dimensions = 1;
        b.fastener.d_p = 0;
        TStub_Check_Tension(&a, nullptr, 0, 1);
        EXPECT_EQ(TStub_Check_Tension(&b, nullptr, 0, 1), 0);
        EXPECT_EQ(b.fastener.d_p, 0);
        EXPECT_DOUBLE_EQ(a.f_t_rd, b.f_t_rd);
    }
    // the L-stub: halved in the extension, inactive on a column flange with computed lengths
    {
        TStub_Record r = tension_row(10);
        r.location = TSTUB_LOC_EXTENSION;
        r.e1 = r.e_min = 45;
        r.m1 = r.m_calc = 35;
        r.l_stub = 1;
        Listing l;
        EXPECT_EQ(TStub_Check_Tension(&r, l.f, 1, 1), 0);
        EXPECT_NEAR(r.f_t_rd, 0.5 * 154196.4, 1);
        EXPECT_TRUE(has(l.text(), "L-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert"_cp));
        r = tension_row(10);
        r.location = TSTUB_LOC_COLUMN_FLANGE;
        r.l_stub = 1;
        TStub_Check_Tension(&r, nullptr, 0, 1);
        EXPECT_NEAR(r.f_t_rd, 154196.4, 1);
    }
    // no effective length: not computable
    {
        TStub_Record r = tension_row(10);
        r.leff_1 = 0;
        const double indent = OList_Get_Left_Indent();
        Listing l;
        EXPECT_EQ(TStub_Check_Tension(&r, l.f, 2, 1), 1);
        EXPECT_EQ(r.u_max, -1);
        EXPECT_EQ(OList_Get_Left_Indent(), indent);
    }
    // a failed dimension check with the stop flag returns at once
    {
        TStub_Record r = tension_row(10);
        r.flange.t = 0;
        const int quiet = Rec_Quiet_Mode;
        Rec_Quiet_Mode = 1;
        EXPECT_EQ(TStub_Check_Tension(&r, nullptr, 0, 1), 1);
        EXPECT_EQ(TStub_Check_Tension(&r, nullptr, 0, 0), 1);
        EXPECT_EQ(r.u_max, -1);
        Rec_Quiet_Mode = quiet;
    }
}

TEST(TStubTension, WebWeld) {
    TStub_Record plain = tension_row(10);
    TStub_Check_Tension(&plain, nullptr, 0, 1);
    const double governing = plain.f_t_rd;  // t_f 10, mode 1: 154.20 kN
    auto weld_row = [](double a, double t_st) {
        TStub_Record r = tension_row(10);
        r.tension_switch = 0;
        r.a_st = a;
        tstub_test::set_plate(r.web_plate, t_st, 1, 200);
        return r;
    };
    // a throat a hair below the web thickness is a full-penetration weld
    {
        TStub_Record r = weld_row(12 - 0.0005, 12);
        Listing l;
        TStub_Check_Tension(&r, l.f, 1, 1);
        EXPECT_TRUE(has(l.text(), "F╬\\T,w,Rd╬r = f╬\\sw,d╬r"_cp)) << l.text();
    }
    // a weld resistance within 0.01 N of F_T,Rd is not governing; 1 N below it governs
    TStub_Record probe = weld_row(3, 20);
    const double f_vw = WeldChk_Shear_Strength(&probe.flange, &probe.web_plate, 1.25, nullptr, 0);
    ASSERT_GT(f_vw, 0);
    struct {
        double below;
        bool governs;
    } cases[] = {{0.005, false}, {1.0, true}};
    for (const auto &c : cases) {
        TStub_Record r = weld_row((governing - c.below) / (2 * f_vw * 196.25), 20);
        Rec_Weld_Governs_Flag = 0;
        Listing l;
        TStub_Check_Tension(&r, l.f, 1, 1);
        EXPECT_EQ(Rec_Weld_Governs_Flag, c.governs ? 1 : 0) << c.below;
        EXPECT_EQ(has(l.text(), "nicht maßgebend"_cp), !c.governs) << l.text();
        EXPECT_NEAR(r.f_t_rd, governing - (c.governs ? c.below : 0), 0.5);
    }
    Rec_Weld_Governs_Flag = 0;
}

TEST(TStubTension, CheckAgainstTheRowForces) {
    const double R = 154196.4;
    struct {
        double u;
        int flags;
        const char *shown;
    } cases[] = {{0.5, 0, "U = 0.500"}, {1.0005, 0, "U = 1.000"}, {1.002, 1, "U = 1.002"}};
    for (const auto &c : cases) {
        TStub_Record r = tension_row(10);
        r.loads_given = 1;
        r.tension_flag = 1;
        TStub_Check_Tension(&r, nullptr, 0, 1);
        r.f_t_ed[0] = c.u * r.f_t_rd / 2;
        Listing l;
        EXPECT_EQ(TStub_Check_Tension(&r, l.f, 1, 1), c.flags) << c.u;
        const std::string t = l.text();
        EXPECT_TRUE(has(t, c.shown)) << t;
        EXPECT_TRUE(has(t, c.flags ? Rec_Verdict_Not_Ensured() : Rec_Verdict_Proven())) << t;
    }
    // one bolt in the extension: both sides halved, the same utilisation, the divisor shown
    TStub_Record r = tension_row(10);
    r.location = TSTUB_LOC_EXTENSION;
    r.e1 = 45;
    r.m1 = 35;
    r.one_bolt_extension = 1;
    r.loads_given = 1;
    r.f_t_ed[0] = 0.25 * R;
    Listing l;
    EXPECT_EQ(TStub_Check_Tension(&r, l.f, 1, 1), 0);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, " für nur eine Schraube im Überstand"_cp)) << t;
    EXPECT_TRUE(has(t, "F╬\\T,Rd╬r/2 = 77.10 kN"_cp)) << t;
    EXPECT_NEAR(r.u_max, 0.5, 1e-6);
}

TEST(TStubTension, LoadsWithoutResistanceFail) {
    // gamma_M2 0 leaves the bolts without resistance: F_T,Rd = 0 under a load is no proof
    Safety_Factor_Set s = *tstub_test::gammas();
    s.gamma[SAFETY_M2] = 0;
    TStub_Record r = tension_row(10);
    r.safety = &s;
    r.loads_given = 1;
    r.tension_flag = 1;
    r.f_t_ed[0] = 1000;
    Listing l;
    EXPECT_EQ(TStub_Check_Tension(&r, l.f, 1, 1), 1);
    EXPECT_EQ(r.u_max, -1);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, "F╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt"_cp)) << t;
    EXPECT_TRUE(has(t, "Tragfähigkeit nicht gewährleistet !!"_cp)) << t;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
