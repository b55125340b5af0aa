// The web under a point load (EN 1993-1-5 section 6): the reference girders of types (a), (b) and
// (c), the limit of the type (c) coefficient, the m_2 and chi_F boundaries, a missing flange, and
// the resistances that cannot be determined.
#include "annex_set.h"
#include "details_point_load.h"
#include "details_test_util.h"
#include "olist_para.h"
#include "plat_cp850.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

struct Web {
    Plate_Record panel;
    Details_Point_Load_Record r;
    Web(double h_w, double t_w, double a, double b_f, double t_f, double s_s, double c, int type) {
        Plate_Clear(&panel);
        Mat_Init(&panel.mat);
        panel.mat.E = 210000.0, panel.mat.nu = 0.3, panel.mat.fy = 235.0;
        panel.t = t_w, panel.b = h_w, panel.l = a;
        Details_Clear_Point_Load_Record(&r);
        r.panel = &panel;
        r.load_type = type;
        r.b_f = b_f, r.t_f = t_f, r.s_s = s_s, r.c = c;
        r.f_z_ed = 150000.0;
        r.gamma_m1 = 1.0;
    }
    double check(std::string *text = nullptr, int level = 2) {
        double eta = 0;
        std::string s = written([&](FILE *l) {
            eta = Details_Check_Point_Load_Buckling(&r, l, level);
            OList_End_Paragraph(l);
        });
        if (text) *text = s;
        return eta;
    }
};

bool has(const std::string &s, const char *part) { return s.find(part) != std::string::npos; }

} // namespace

TEST(DetailsPointLoad, ReferenceGirders) {
    struct Case {
        const char *name;
        double h_w, t_w, a, b_f, t_f, s_s, c;
        int type;
        double gamma, eta, F_Rd_kN;
        const char *line;
    } cases[] = {
        // RC1, type (a): k_F 6.222, F_cr 1209.3 kN, l_y 336.16, lambda 0.7229, chi 0.6917.
        {"RC1 (a)", 500, 8, 1500, 200, 15, 100, 0, 0, 1.0, 0.343, 437.11, "1/2\xCEr) = 336.2 mm"},
        {"RC1 (a) gamma 1.1", 500, 8, 1500, 200, 15, 100, 0, 0, 1.1, 0.3775, 397.37, "= 0.692\n"},
        {"RC1 (b)", 500, 8, 1500, 200, 15, 100, 0, 1, 1.0, 0.444, 338.08, "= 3.72  (Typ (b))"},
        // RC2, type (c), the load's centre 100 mm from the end: c = 100 - 100/2 = 50 mm from the
        // end of s_s, k_F 5.00, l_y 223.48, lambda 0.5093 keeps m_2.
        {"RC2 (c)", 300, 8, 1000, 200, 12, 100, 100, 2, 1.0, 0.364, 412.46, "m\xCE\\2\xCEr = 0.02"},
        // The coefficient of type (c) stays at 6 (the formula alone would give 8 and 674.45 kN),
        // and the line says that the limit took effect; below it the formula's value stands alone.
        {"k_F limit", 300, 8, 1000, 200, 12, 200, 200, 2, 1.0, 0.2568, 584.10,
         "= 8.00  >  6  \x88  k\xCE\\F\xCEr = 6.00  (Typ (c))"},
        {"RC2 (c) below the limit", 300, 8, 1000, 200, 12, 100, 100, 2, 1.0, 0.364, 412.46, "\xCEr) = 5.00  (Typ (c))"},
        {"(a) with h_w = a", 500, 8, 500, 200, 15, 100, 0, 0, 1.0, -1, -1, "= 8.00  (Typ (a))"},
        {"(b) with h_w = a", 500, 8, 500, 200, 15, 100, 0, 1, 1.0, -1, -1, "= 5.50  (Typ (b))"},
    };
    for (const Case &c : cases) {
        Web w(c.h_w, c.t_w, c.a, c.b_f, c.t_f, c.s_s, c.c, c.type);
        w.r.gamma_m1 = c.gamma;
        std::string text;
        const double eta = w.check(&text);
        if (c.eta > 0) {
            EXPECT_NEAR(eta, 150.0 / c.F_Rd_kN, 0.0005) << c.name << "\n" << text;
            char rd[64];
            std::snprintf(rd, sizeof rd, "= %.2lf kN", c.F_Rd_kN);
            EXPECT_TRUE(has(text, rd)) << c.name << " " << rd << "\n" << text;
        }
        EXPECT_TRUE(has(text, c.line)) << c.name << "\n" << text;
    }
}

// EN 1993-1-5 6.1(4), Figure 6.1 type (c): c runs from the end of the stiff bearing length s_s,
// which is centred on the load, to the girder end, in k_F and in l_e. An IPE 330 bracket in S355
// (h_w = 330 - 2 x 11.5 = 307, t_w 7.5, b_f 160, t_f 11.5, gamma_M1 1.0), s_s = 100 mm with its
// centre x_F = L_k - a = 300 - 200 = 100 mm from the end:
//   c = 100 - 100/2 = 50 mm, k_F = 2 + 6 (100 + 50)/307 = 4.932,
//   sigma_E = pi² E/(12 (1 - 0.09)) (7.5/307)² = 113.28 N/mm², F_cr = k_F sigma_E t_w h_w = 1286.3 kN,
//   l_e = min(k_F E t_w²/(2 f_y h_w) = 264.4, s_s + c = 150) = 150 mm, m_1 = 21.33,
//   m_2 = 0.02 (307/11.5)² = 14.25, l_y,3 = 150 + 11.5 (m_1 + m_2)^0.5 = 218.60 mm < l_y,2 = 310.61,
//   F_y = 355 x 7.5 x 218.60 = 582.0 kN, lambda_F = (582.0/1286.3)^0.5 = 0.6727, chi_F = 0.7433,
//   F_Rd = 355 x 0.7433 x 218.60 x 7.5 = 432.62 kN.
// Taken from the load's centre (c = 100) it would be l_e = 200 mm and 524.92 kN, 21 % too much.
// A load nearer the end than s_s/2 has c = 0, never a negative length.
TEST(DetailsPointLoad, TypeCMeasuresCFromTheEndOfTheStiffBearing) {
    Web w(307, 7.5, 1000, 160, 11.5, 100, 100, 2);
    w.panel.mat.fy = 355.0;
    w.r.f_z_ed = 400000.0;
    std::string text;
    EXPECT_NEAR(w.check(&text), 400.0 / 432.62, 0.0005) << text;
    EXPECT_TRUE(has(text, plat::utf8_to_cp850("Abstand der Lasteinleitung vom Trägerende c = x╬\\F╬r - s╬\\s╬r/2 = "
                                              "100.0 - 100.0/2 = 50.0 mm").c_str()))
        << text;
    EXPECT_TRUE(has(text, "s\xCE\\s\xCEr+c) = 150.0 mm\n")) << text;
    EXPECT_TRUE(has(text, "= 1286.3 kN")) << text;
    EXPECT_TRUE(has(text, "= 432.62 kN")) << text;

    Web near_end(307, 7.5, 1000, 160, 11.5, 100, 30, 2);
    near_end.check(&text, 1);
    EXPECT_TRUE(has(text, plat::utf8_to_cp850("= 30.0 - 100.0/2 = -20.0 mm < 0  ê  c = 0 mm").c_str())) << text;
    // k_F = 2 + 6 x 100/307 = 3.95
    EXPECT_TRUE(has(text, "Beulwert k\xCE\\F\xCEr = 3.95,")) << text;
}

TEST(DetailsPointLoad, BoundariesAndMissingFlange) {
    // A flange 0.0005 mm wide counts as none: type (c) spreads over s_s alone.
    Web none(300, 8, 1000, 0.0005, 12, 100, 50, 2);
    std::string text;
    none.check(&text);
    EXPECT_TRUE(has(text, "l\xCE\\y\xCEr = s\xCE\\s\xCEr = 100.0 mm")) << text;

    // A stocky web: chi_F = 0.5/lambda_F above 1 is capped, and m_2 is dropped below 0.501.
    Web stocky(100, 20, 1000, 200, 12, 100, 0, 0);
    stocky.check(&text);
    EXPECT_TRUE(has(text, "m\xCE\\2\xCEr = 0\n")) << text;
    EXPECT_TRUE(has(text, "  >  1  \x88  \xBC\xCE\\F\xCEr = 1.000\n")) << text;
}

TEST(DetailsPointLoad, NoCheckAndNoResistance) {
    Web w(500, 8, 1500, 200, 15, 100, 0, 0);
    w.r.method = 1;
    std::string text;
    EXPECT_EQ(w.check(&text), 0.0);
    EXPECT_EQ(text.find("Beul"), std::string::npos) << text;

    // An external critical load of 0 or an unknown method: no pass with F_z,Rd 0.
    for (int method : {2, 5}) {
        Web x(500, 8, 1500, 200, 15, 100, 0, 0);
        x.r.method = method;
        x.r.alpha_cr = 0.0;
        EXPECT_EQ(x.check(&text), -1.0) << method << "\n" << text;
        EXPECT_TRUE(has(text, "!!")) << text;
    }
    Web g(500, 8, 1500, 200, 15, 100, 0, 0);
    g.r.gamma_m1 = 0.0;
    EXPECT_EQ(g.check(&text), -1.0);
    Web f(500, 8, 1500, 200, 15, 100, 0, 0);
    f.panel.mat.fy = 0.0;
    EXPECT_EQ(f.check(&text), -1.0);
    Web z(0, 8, 1500, 200, 15, 100, 0, 0);
    EXPECT_EQ(z.check(&text), 0.0);
    EXPECT_TRUE(has(text, "Abmessungen des Beulfelds")) << text;
}

TEST(DetailsPointLoad, DoubleLoadTakesTheLargerRatio) {
    Web w(500, 8, 1500, 200, 15, 100, 0, 0);
    const double single = w.check();
    w.r.s_s_double = 300.0;
    std::string text;
    const double both = w.check(&text, 1);
    EXPECT_GT(both, single);
    EXPECT_TRUE(has(text, "Doppellast")) << text;
}

// The short form (level 1) says what the slenderness is made of: k_F and F_cr, l_e for type (c),
// m_1 and m_2, and why m_2 is 0 where it is: dropped for lambda_F <= 0.5, or left out by an annex
// whose option sets it to 0 (then also in the full form).
TEST(DetailsPointLoad, ShortFormShowsCoefficientCriticalLoadAndFlangeParameters) {
    struct Case {
        const char *name;
        double h_w, t_w, a, b_f, t_f, s_s, c;
        int type, option, level;
        std::vector<std::string> lines;
    } cases[] = {
        // RC1 (a): k_F 6.222, F_cr 1209.3 kN, m_1 = 200/8, m_2 = 0.02 (500/15)^2
        {"RC1 (a)", 500, 8, 1500, 200, 15, 100, 0, 0, 0, 1,
         {"Beulwert k\xCE\\F\xCEr = 6.22,  kritische Beullast F\xCE\\cr\xCEr = 1209.3 kN\n",
          "m\xCE\\1\xCEr = b\xCE\\f\xCEr/t\xCE\\w\xCEr = 25.00,  m\xCE\\2\xCEr = 0.02\xCE/.\xCEr(h", "= 22.22\n"}},
        // RC2 (c): k_F 5.00 and the length l_e of type (c)
        {"RC2 (c)", 300, 8, 1000, 200, 12, 100, 100, 2, 0, 1,
         {"Beulwert k\xCE\\F\xCEr = 5.00,", "l\xCE\\e\xCEr = 150.0 mm,  m\xCE\\1\xCEr = b"}},
        // a stocky web: lambda_F below 0.5 drops m_2
        {"stocky", 100, 20, 1000, 200, 12, 100, 0, 0, 0, 1, {"m\xCE\\2\xCEr = 0 (\xC5\xCE\\F\xCEr \xF3 0.5)\n"}},
        // an annex that leaves m_2 out, in the short and in the full form
        {"annex, short", 500, 8, 1500, 200, 15, 100, 0, 0, 1, 1, {"= 25.00,  m\xCE\\2\xCEr = 0 (nationaler Anhang)\n"}},
        {"annex, full", 500, 8, 1500, 200, 15, 100, 0, 0, 1, 2, {"= 25.00,  m\xCE\\2\xCEr = 0 (nationaler Anhang)\n"}},
    };
    for (const Case &c : cases) {
        const int kept = Nad_Set_Storage()->option;
        Nad_Set_Storage()->option = c.option;
        Web w(c.h_w, c.t_w, c.a, c.b_f, c.t_f, c.s_s, c.c, c.type);
        std::string text;
        w.check(&text, c.level);
        Nad_Set_Storage()->option = kept;
        for (const std::string &line : c.lines) EXPECT_TRUE(has(text, line.c_str())) << c.name << ": " << line << "\n" << text;
        if (c.option) { EXPECT_FALSE(has(text, "0.02\xCE/.\xCEr(h")) << c.name << "\n" << text; }
    }
}

}  // namespace BRACKET_TEST_FILE_ID
