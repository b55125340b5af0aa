// The column web in transverse compression on the HE 280 A column: the effective widths, the
// reduction factors omega, k_wc and rho, web plates, full-height and short stiffeners, the
// preparation's stiffener lengths and the record's copy and file form with its older versions.
#include "column_web.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column_web_fixtures.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "shipped_catalogue.h"
#include "tstub_fixtures.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using colweb_test::he280a_compression;
using colweb_test::Listing;

// Both arguments are compared byte by byte, and the listings hold code page 850 text. A literal
// with umlauts or symbols must therefore come through _cp or utf8_to_cp850; a plain UTF-8 one
// would not match, and an EXPECT_FALSE on it would pass without testing anything.
bool has(const std::string &text, const char *what) { return text.find(what) != std::string::npos; }

class ColWebCompression : public ::testing::Test {
  protected:
    // Held for the length of each test, because the preparation looks up the HE 280 A in the
    // catalogue. The width test below passes its dimensions directly and does without it.
    test_support::Shipped_Catalogue catalogue;
};

TEST(ColWebCompressionWidth, FormsByKind) {
    struct Case {
        int kind, variant;
        // e_end 0 means that no column end is near. Otherwise it caps the spread on one side, here
        // 2.5 x 37 + 2^0.5 x 5 = 99.57 mm: 20 replaces one of the two spreads, while 500 lies
        // beyond it and leaves both, so the result is again 209.84.
        double t_fb, a, e_end, b_eff;
    } cases[] = {
        {COLWEB_END_PLATE, 0, 10.7, 7, 0, 10.7 + 2 * std::sqrt(2.0) * 7 + 5 * 37 + 40},   // 255.50
        {COLWEB_WELDED, 0, 10.7, 5, 0, 10.7 + 2 * std::sqrt(2.0) * 5 + 5 * 37},            // 209.84
        {COLWEB_CLEAT, 0, 10, 12, 0, 2 * 10 + 0.6 * 12 + 5 * 37},                          // 212.20
        {COLWEB_WELDED, 1, 100, 0, 0, 100 + 5 * 37},                                       // s_s + 5 (t_f + s)
        {COLWEB_WELDED, 0, 10.7, 5, 20, 10.7 + 2.5 * 37 + std::sqrt(2.0) * 5 + 20},        // column end
        {COLWEB_WELDED, 0, 10.7, 5, 500, 10.7 + 2 * (2.5 * 37 + std::sqrt(2.0) * 5)},     // far end
        {7, 0, 10.7, 5, 0, 0},
    };
    // The same t_fc = 13, s_c = 24 and s_p = 40 go into each row, so 37 is t_fc + s_c. Only the
    // end plate may add the 40; the other kinds must ignore it. The unknown kind 7 must give 0.
    // The null file shows that the width is computed without a listing.
    for (const Case &c : cases)
        EXPECT_NEAR(ColWeb_Beff_Compression(c.kind, c.variant, nullptr, c.t_fb, c.a, 13, 24, 40, c.e_end, 1), c.b_eff,
                    1e-9)
            << c.kind << " " << c.variant << " " << c.e_end;
    // every input of the printed formula stands under it, at the first level of text too, and the
    // end plate's spread, which its sketch dimensions
    Listing l;
    ColWeb_Beff_Compression(COLWEB_END_PLATE, 0, l.f, 10.7, 7, 13, 24, 40, 0, 1);
    // The whole text is compared, so an extra line or a changed blank fails too. The spread per
    // side is 2^0.5 x 7 + 40/2 = 29.9 mm, and twice that plus t_fb and 5 x 37 gives the 255.5 mm
    // of the first line.
    EXPECT_EQ(l.text(),
              "wirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = t╬\\fb╬r + 2╬/.╬r2╬/1/2╬r╬/.╬ra╬\\p╬r + "
              "5╬/.╬r(t╬\\fc╬r+s╬\\c╬r) + s╬\\p╬r = 255.5 mm\n"
              "  mit t╬\\fb╬r = 10.7 mm, a╬\\p╬r = 7.0 mm, t╬\\fc╬r = 13.0 mm, s╬\\c╬r = 24.0 mm, s╬\\p╬r = 40.0 mm\n"
              "  Ausbreitung je Seite durch Naht und Stirnblech 2╬/1/2╬r╬/.╬ra╬\\p╬r + s╬\\p╬r/2 = 29.9 mm\n"_cp);
    // The line of inputs names just what the formula used: a weld of size 0 drops out, e' appears
    // only near a column end, and s_p only for the end plate. The same 10.7 is labelled t_fb, s_s
    // or t_a depending on the form.
    const struct {
        int kind, variant;
        double a, e_end;
        const char *inputs;
    } forms[] = {
        {COLWEB_END_PLATE, 0, 0, 0,
         "mit t╬\\fb╬r = 10.7 mm, t╬\\fc╬r = 13.0 mm, s╬\\c╬r = 24.0 mm, s╬\\p╬r = 40.0 mm\n"},
        {COLWEB_WELDED, 0, 5, 0, "mit t╬\\fb╬r = 10.7 mm, a╬\\b╬r = 5.0 mm, t╬\\fc╬r = 13.0 mm, s╬\\c╬r = 24.0 mm\n"},
        {COLWEB_WELDED, 0, 5, 20,
         "mit t╬\\fb╬r = 10.7 mm, a╬\\b╬r = 5.0 mm, t╬\\fc╬r = 13.0 mm, s╬\\c╬r = 24.0 mm, e' = 20.0 mm\n"},
        {COLWEB_WELDED, 1, 0, 0, "mit s╬\\s╬r = 10.7 mm, t╬\\fb╬r = 13.0 mm, s = 24.0 mm\n"},
        {COLWEB_CLEAT, 0, 12, 0, "mit t╬\\a╬r = 10.7 mm, r╬\\a╬r = 12.0 mm, t╬\\fc╬r = 13.0 mm, s╬\\c╬r = 24.0 mm\n"},
    };
    for (const auto &f : forms) {
        Listing form;
        ColWeb_Beff_Compression(f.kind, f.variant, form.f, 10.7, f.a, 13, 24, 40, f.e_end, 1);
        // The expected texts are kept as UTF-8 in the table and converted here, since the listing
        // is in code page 850.
        EXPECT_TRUE(has(form.text(), plat::utf8_to_cp850(f.inputs).c_str())) << form.text();
    }
}

TEST_F(ColWebCompression, ReductionFactorsAndResistance) {
    struct Case {
        const char *what;
        // sigma_fy is the stress as a fraction of f_y. From 0.7 upwards k_wc = 1.7 - sigma_fy: 0.8
        // gives 0.9, 0.7 just gives 1, and 1.8 would be negative, so the factor is 0 and the check
        // returns 1.
        double beta, sigma_fy;
        double F_kN;
        int result;
    } cases[] = {
        {"beta 1: rho governs", 1, 0, 342.16, 0},
        {"beta 2", 2, 0, 238.94, 0},
        {"beta 2.5: no shear interaction", 2.5, 0, 424.47, 0},
        {"beta 2.001: off", 2.001, 0, 424.47, 0},
        {"beta -0.001: off", -0.001, 0, 424.47, 0},
        {"sigma 0.8 f_y: k_wc 0.9", 1, 0.8, 0.9 * 342.16, 0},
        {"sigma 0.7 f_y keeps k_wc 1", 1, 0.7, 342.16, 0},
        {"sigma above 1.7 f_y: k_wc 0", 1, 1.8, 0, 1},
    };
    for (const Case &c : cases) {
        // Each case starts from a new record, because the preparation and the check both write
        // into the one they are given.
        ColWeb_Compression_Record r = he280a_compression();
        ASSERT_EQ(ColWeb_Prepare_Compression(&r, nullptr, 0, 0), 0) << c.what;
        r.beta = c.beta;
        // The stress is set from the record's own f_y, so that the ratio is exact: 0.7 x 235 =
        // 164.5 N/mm², the value looked for in the text further down.
        r.sigma_com_Ed = c.sigma_fy * r.material.fy;
        Listing l;
        EXPECT_EQ(ColWeb_Check_Compression(&r, l.f, 1), c.result) << c.what;
        EXPECT_NEAR(r.b_eff_c_wc, 255.50, 0.005) << c.what;
        // The record holds newtons and the table kilonewtons. With beta out of range omega is 1
        // and only rho reduces the web: 0.884 x 255.5 x 8 x 235 = 424.5 kN.
        EXPECT_NEAR(r.F_c_wc_Rd * 0.001, c.F_kN, 0.006) << c.what;
        const std::string t = l.text();
        // Beta 2 is still a valid value and 2.001 is not; 2.0005 merely separates the two here.
        // The note that omega is set to 1 must appear in the cases outside the range and in no
        // other.
        const bool off = c.beta > 2.0005 || c.beta < 0;
        EXPECT_EQ(has(t, "╬SDer lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht berücksichtigt, d.h. ð = 1.\n"_cp),
                  off)
            << c.what << "\n"
            << t;
        // With k_wc = 0 the return value alone is not enough: the listing has to tell the reader
        // that the resistance is 0.
        if (c.result) {
            EXPECT_TRUE(has(t, "╬HWiderstand = 0 "_cp)) << t;
        }
        if (c.sigma_fy == 0.7) {
            EXPECT_TRUE(has(t, "Abminderungsbeiwert k╬\\w╬r = 1.0  für ╠╬\\com,Ed╬r = 164.5 N/mm²"_cp)) << t;
        }
    }
    // the derivation of the main case: lambda_p, rho, omega_1 and both resistances
    ColWeb_Compression_Record r = he280a_compression();
    ASSERT_EQ(ColWeb_Prepare_Compression(&r, nullptr, 0, 0), 0);
    Listing l;
    EXPECT_EQ(ColWeb_Check_Compression(&r, l.f, 2), 0);
    const std::string t = l.text();
    // lambda_p = 0.932 x (255.5 x 196 x 235/(210000 x 8²))^0.5 = 0.872, and from it rho = (0.872 -
    // 0.2)/0.872² = 0.884. The second line must repeat the inputs with which a reader can redo
    // this.
    EXPECT_TRUE(
        has(t, " = 0.872\n  mit b╬\\eff,c╬r = 255.5 mm, d╬\\w╬r = 196.0 mm, f╬\\y╬r = 235.0 N/mm², E = 210000 N/mm², "
               "t╬\\w╬r = 8.0 mm\n"_cp))
        << t;
    EXPECT_TRUE(has(t, "Abminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r-0.2) / ┼╬\\p╬r╬/2╬r = 0.884"_cp)) << t;
    EXPECT_TRUE(has(t, "  mit  ð╬\\1╬r = 1 / [1 + 1.3"_cp)) << t;
    // The yield resistance omega x 255.5 x 8 x 235 = 387.20 kN carries no rho. The buckling
    // resistance is 0.884 times that, 342.16 kN, and is the one marked as governing because both
    // partial factors are 1.
    EXPECT_TRUE(has(t, ") / └╬\\M0╬r = 387.20 kN,  f╬\\y,w╬r = 235.0 N/mm²\n"_cp)) << t;
    EXPECT_TRUE(has(t, ") / └╬\\M1╬r = 342.16 kN (maßgebend)\n"_cp)) << t;
    // With b_eff t_w/A_vc = 255.5 x 8/3174.4 = 0.644 the factors are omega_1 = 1/(1 + 1.3 x
    // 0.644²)^0.5 = 0.806 for beta 1 and omega_2 = 1/(1 + 5.2 x 0.644²)^0.5 = 0.563 for beta 2.
    for (int beta2 : {0, 1}) {
        ColWeb_Compression_Record q = he280a_compression();
        ASSERT_EQ(ColWeb_Prepare_Compression(&q, nullptr, 0, 0), 0);
        q.beta = beta2 ? 2 : 1;
        Listing m;
        ColWeb_Check_Compression(&q, m.f, 2);
        EXPECT_TRUE(has(m.text(), beta2 ? " = 0.563\n"_cp : " = 0.806\n"_cp)) << m.text();
    }
    // at print level 0 only the governing line
    Listing s;
    // The record from the detailed run is checked a second time, so this also shows that a
    // repeated check gives the same 342.16 kN.
    ColWeb_Check_Compression(&r, s.f, 0);
    EXPECT_TRUE(has(s.text(), "Tragfähigkeit eines nicht ausgesteiften Stegs mit Querdruckbeanspruchung:\n"
                              "F╬\\c,w,Rd╬r = ð ╬/.╬r (k╬\\w╬r╬/.╬r╦╬/.╬rb╬\\eff,c╬r╬/.╬rt╬\\w╬r╬/.╬rf╬\\y,w╬r) / └╬\\M1╬r = "
                              "342.16 kN (maßgebend)\n"_cp))
        << s.text();
    EXPECT_FALSE(has(s.text(), "387.20"));
}

TEST_F(ColWebCompression, StockyWebAndWebPlates) {
    ColWeb_Compression_Record r = he280a_compression();
    // With from_section 0 the dimensions set below stand; otherwise the preparation would take
    // those of the HE 280 A. The web is stocky: lambda_p = 0.932 x (255.5 x 150 x 235/(210000 x
    // 12²))^0.5 = 0.509, under 0.72, so rho is 1.
    r.from_section = 0;
    r.d_c = 150;
    r.t_wc = 12;
    r.A_vc = 4000;
    r.t_fc = 13;
    r.s_c = 24;
    r.material.grade = 0;
    ASSERT_EQ(ColWeb_Prepare_Compression(&r, nullptr, 0, 0), 0);
    Listing l;
    EXPECT_EQ(ColWeb_Check_Compression(&r, l.f, 1), 0);
    // b_eff t_w/A_vc = 255.5 x 12/4000 = 0.767 gives omega_1 = 0.753, and 0.753 x 255.5 x 12 x 235
    // = 542.52 kN.
    EXPECT_NEAR(r.F_c_wc_Rd * 0.001, 542.52, 0.005);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, " = 0.509\n"_cp)) << t;
    EXPECT_TRUE(has(t, "Abminderungsbeiwert für Stegbeulen ╦ = 1  für ┼╬\\p╬r ¾ 0.72\n"_cp)) << t;
    // With rho 1 and equal partial factors the yield and buckling resistances are the same, so
    // neither is marked as governing.
    EXPECT_FALSE(has(t, "maßgebend"_cp)) << t;

    // web plates: half of each counts, no thicker than the web; beta out of range keeps omega 1
    struct Case {
        int n;
        // t_w is the expected total: 8 + 8/2 = 12 for one plate, 8 + 2 x 8/2 = 16 for two, 8 + 2 x
        // 4/2 = 12 for two thin ones. The 12 mm plate counts as 8 mm, again giving 12.
        double t_s, t_w;
    } cases[] = {{1, 8, 12}, {2, 8, 16}, {1, 12, 12}, {2, 4, 12}};
    for (const Case &c : cases) {
        ColWeb_Compression_Record p = he280a_compression();
        p.web_plates = c.n;
        p.web_plate.t = c.t_s;
        p.beta = 3;
        ASSERT_EQ(ColWeb_Prepare_Compression(&p, nullptr, 0, 0), 0);
        Listing m;
        EXPECT_EQ(ColWeb_Check_Compression(&p, m.f, 1), 0);
        const double f_y = 235, b = 255.5006;
        const double lambda = 0.932 * std::sqrt(b * 196 * f_y / (210000 * c.t_w * c.t_w));
        // The thicker web brings lambda down from 0.872 to 0.581 at 12 mm and 0.436 at 16 mm, so
        // rho is 1 in all four rows and the resistance is b t_w f_y, about 720.5 or 960.7 kN.
        const double rho = lambda > 0.721 ? (lambda - 0.2) / (lambda * lambda) : 1.0;
        EXPECT_NEAR(p.F_c_wc_Rd, rho * b * c.t_w * f_y, 50) << c.n << " " << c.t_s;
        char line[120];
        std::snprintf(line, sizeof line, "╬/.╬r%d╬/.╬rt╬\\s╬r = %.1lf mm\n"_cp, c.n, c.t_w);
        EXPECT_TRUE(has(m.text(), line)) << m.text();
        // The 12 mm plate is cut to the web's thickness silently at this level: the remark about a
        // plate thicker than the web must not show at level 1.
        EXPECT_EQ(has(m.text(), "Stegblechdicke t╬\\s╬r > t╬\\wc╬r"_cp), false);
    }
}

// Starts from the bare column and adds a pair of stiffeners. A length of 0 stands for full height.
// The record is not prepared yet; callers do that, and the preparation may still change the width
// and length given here.
ColWeb_Compression_Record stiffened(double b_st, double t_st, double length, double d_st) {
    ColWeb_Compression_Record r = he280a_compression();
    r.stiffened = 1;
    tstub_test::set_plate(r.stiffener, t_st, 0, length);
    r.stiffener.b = b_st;
    r.d_st = d_st;
    return r;
}

TEST_F(ColWebCompression, FullHeightStiffenersGiveTheLargerNeverTheSum) {
    struct Case {
        double b_st, t_st, length, d_st;
        // For the 40 x 6 pair (2 x 40 + 8) x 6 x 235 = 124 kN, less than the web's 342.16, so the
        // web's value stands. Adding the two would give 466 kN.
        double F_kN;
        const char *line;
    } cases[] = {
        // 100 x 12 pair: N_b = (2 100 + 8) 12 235, chi 1, above the web's 342.16
        {100, 12, 0, 300, 586.56, "F╬\\c,w,Rd╬r = 586.6 kN  (Tragfähigkeit mit Quersteifen)\n"},
        // a full length within 0.1 mm of d_c + 2 s_c is full height too
        {100, 12, 243.95, 300, 586.56, "(Tragfähigkeit mit Quersteifen)\n"},
        // 40 x 6: effective, but weaker than the web alone
        {40, 6, 0, 300, 342.16, "F╬\\c,w,Rd╬r = 342.2 kN  (Tragfähigkeit ohne Quersteifen)\n"},
    };
    for (const Case &c : cases) {
        ColWeb_Compression_Record r = stiffened(c.b_st, c.t_st, 0, c.d_st);
        ASSERT_EQ(ColWeb_Prepare_Compression(&r, nullptr, 0, 0), 0);
        // The preparation accepts a length as full height only very close to 244 mm and would
        // shorten 243.95 to 208. Setting it afterwards lets the check's own, wider tolerance be
        // tested.
        r.stiffener.l = c.length;  // the check alone: the preparation would cut it
        Listing l;
        EXPECT_EQ(ColWeb_Check_Compression(&r, l.f, 1), 0);
        EXPECT_NEAR(r.F_c_wc_Rd * 0.001, c.F_kN, 0.01) << c.b_st;
        const std::string t = l.text();
        EXPECT_TRUE(has(t, "Verstärkung des Stegs durch zwischenliegende Quersteifen:\n"_cp)) << t;
        EXPECT_TRUE(has(t, plat::utf8_to_cp850(c.line).c_str())) << t;
    }
    // a distance below 0.001 counts as a/h_wc = sqrt 2: I_st,min = 0.75 h_wc t_w^3
    ColWeb_Compression_Record r = stiffened(100, 12, 0, 0);
    // The missing distance is reported with 1, but the record can still be checked, and the check
    // then returns 0.
    EXPECT_EQ(ColWeb_Prepare_Compression(&r, nullptr, 0, 0), 1);
    Listing l;
    EXPECT_EQ(ColWeb_Check_Compression(&r, l.f, 2), 0);
    char line[200];
    // 244 is h_wc = d_c + 2 s_c = 196 + 48 and 512 is t_w³ = 8³ in mm; 1e-4 turns mm to the fourth
    // into cm to the fourth. The minimum is 93696 mm, that is 9.37 in the printed unit.
    std::snprintf(line, sizeof line,
                  "Mindestträgheitsmoment für a/h╬\\wc╬r = 1.41 ‗ 2╬/1/2╬r:  I╬\\st,min╬r = 0.75╬/.╬rh╬\\wc╬r╬/.╬rt╬\\wc╬r· = "
                  "%.2lf cm╬/4╬r"_cp,
                  0.75 * 244 * 512 * 1e-4);
    EXPECT_TRUE(has(l.text(), line)) << l.text();
    // with its verdict on the same line: the detailed list's inner indent does not end the
    // paragraph before it
    {
        const std::string t = l.text();
        const std::size_t at = t.find(line);
        ASSERT_NE(at, std::string::npos);
        // Cuts from the start of the found text to the next line end. A verdict that had slipped
        // to the following line would not be in this piece.
        const std::string whole = t.substr(at, t.find('\n', at) - at);
        EXPECT_NE(whole.find("ok"), std::string::npos) << whole;
    }
    // a stiffener too weak for the minimum stiffness is ignored
    ColWeb_Compression_Record weak = stiffened(20, 4, 0, 300);
    ASSERT_EQ(ColWeb_Prepare_Compression(&weak, nullptr, 0, 0), 0);
    Listing w;
    EXPECT_EQ(ColWeb_Check_Compression(&weak, w.f, 1), 0);
    EXPECT_NEAR(weak.F_c_wc_Rd * 0.001, 342.16, 0.01);
    EXPECT_TRUE(has(w.text(), " ê Quersteifen nicht wirksam !\n"_cp)) << w.text();
}

// The 100 x 12 pair of full-height stiffeners (N = 208 x 12 x 235 = 586.56 kN, of it the web's
// 8/208 = 22.56 kN) through fillets a_st,f at the flange over b_st - c_st = 100 - 1.5 x 24 = 64 mm:
// f_vw,d = 360/(3^0.5 x 0.8 x 1.25) = 207.85 N/mm2, F_w,st = 4 a 64 f_vw,d. The plates count no
// more than the welds pass on, or F_w,st/(1 - contact) when the stiffener is fitted for contact;
// the larger of that and the web alone (342.16 kN) stands. Without welds named (the module's own
// input) the stiffener counts in full.
TEST_F(ColWebCompression, StiffenerShareLimitedByItsWelds) {
    const double f_vw_d = 360 / (std::sqrt(3.0) * 0.8 * 1.25);
    struct Case {
        int welds_given;
        // contact is the fraction of the force that passes by bearing, so the welds carry only the
        // rest: with 0.5 a weld resistance of 266.0 kN allows a stiffener force of 532.1 kN.
        double a, contact;
        double F_kN;
        const char *line;
    } cases[] = {
        {1, 7, 0, 22.56 + 4 * 7 * 64 * f_vw_d * 1e-3,
         "Steifen nicht mit Kontakt eingepasst:  Steifenanteil ¾ F╬\\w,st,Rd╬r\n"},
        {1, 5, 0, 342.16, "(Tragfähigkeit ohne Quersteifen)"},
        {1, 5, 0.5, 22.56 + 4 * 5 * 64 * f_vw_d * 1e-3 / 0.5, "Steifen mit Kontakt eingepasst (50% über Kontakt)"},
        {1, 5, 0.75, 586.56, "(Tragfähigkeit mit Quersteifen)"},
        {0, 0, 0, 586.56, "(Tragfähigkeit mit Quersteifen)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.welds_given << " a " << c.a << " contact " << c.contact);
        ColWeb_Compression_Record r = stiffened(100, 12, 0, 300);
        ASSERT_EQ(ColWeb_Prepare_Compression(&r, nullptr, 0, 0), 0);
        r.welds_given = c.welds_given;
        r.a_st_f = c.a;
        // Must match the 1.25 in f_vw_d above, otherwise the expected weld resistances no longer
        // fit.
        r.gamma_M2 = 1.25;
        r.contact = c.contact;
        Listing l;
        EXPECT_EQ(ColWeb_Check_Compression(&r, l.f, 1), 0);
        EXPECT_NEAR(r.F_c_wc_Rd * 0.001, c.F_kN, 0.01);
        EXPECT_TRUE(has(l.text(), plat::utf8_to_cp850(c.line).c_str())) << l.text();
        // The block on the welds at the flange appears exactly when welds are given. Without them
        // the listing must not suggest that they were checked.
        EXPECT_EQ(has(l.text(), "Schweißnähte der Steifen am Flansch"_cp), c.welds_given != 0) << l.text();
    }
}

// EN 1993-1-5 9.2.1(8): I_T/I_p >= 5.3 f_y/E (no tolerance beyond rounding) with I_p about the
// edge welded to the web,
// I_p = b t³/12 + t b³/3, I_T = b t³/3; S235: 5.3 x 235/210000 = 0.00593.
//   136 x 13 (the example's stiffener): I_T = 136 x 2197/3 = 9.96 cm4,
//     I_p = 136 x 2197/12 + 13 x 136³/3 = 1092.52 cm4, ratio 0.00912: effective.
//   136 x 10: I_T = 4.53 cm4, I_p = 1.13 + 838.49 = 839.62 cm4, ratio 0.00540 < 0.00593: the
//     stiffener twists off and the web alone carries (342.16 kN); about the centroid
//     (I_p = 210.75 cm4, ratio 0.0215) it would have passed.
TEST_F(ColWebCompression, StiffenerTorsionTakesThePolarMomentAboutTheWeldedEdge) {
    struct Case {
        double t_st, I_p_cm4;
        bool effective;
    } cases[] = {{13, 1092.52, true}, {10, 839.62, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t_st);
        ColWeb_Compression_Record r = stiffened(136, c.t_st, 0, 300);
        ASSERT_EQ(ColWeb_Prepare_Compression(&r, nullptr, 0, 0), 0);
        Listing l;
        // Level 2 is needed here, because the polar moment is looked for in the detailed
        // derivation.
        EXPECT_EQ(ColWeb_Check_Compression(&r, l.f, 2), 0);
        char line[200];
        std::snprintf(line, sizeof line,
                      "I╬\\p╬r = b╬\\st╬r╬/.╬rt╬\\st╬r· / 12 + t╬\\st╬r╬/.╬rb╬\\st╬r· / 3  (um den "
                      "Anschluss am Steg) = %.2lf cm╬/4╬r"_cp,
                      c.I_p_cm4);
        EXPECT_TRUE(has(l.text(), line)) << l.text();
        EXPECT_EQ(has(l.text(), " ê Quersteifen nicht wirksam !\n"_cp), !c.effective) << l.text();
        // The torsion condition alone decides between the two cases. For the effective stiffener
        // the test asks only for more than the web's 342.16 kN, not for an exact resistance.
        if (!c.effective)
            EXPECT_NEAR(r.F_c_wc_Rd * 0.001, 342.16, 0.01);
        else
            EXPECT_GT(r.F_c_wc_Rd * 0.001, 342.17);
    }
}

TEST_F(ColWebCompression, StiffenerLengthsOfThePreparation) {
    // H = d_c + 2 s_c = 244, corner max(s_c, 1.5 s_c) = 36
    struct Case {
        // With c_st 0 the corner is 36 mm, so the longest short stiffener is 244 - 36 = 208; a
        // given c_st of 50 makes it 194. 243.9995 is rounded up to full height, 243.9 is already
        // cut to 208, 200 fits and stays, and 0 remains 0.
        double length, c_st, after;
    } cases[] = {
        {0, 0, 0}, {243.9995, 0, 244}, {230, 0, 208}, {243.9, 0, 208}, {200, 0, 200}, {230, 50, 194},
    };
    for (const Case &c : cases) {
        ColWeb_Compression_Record r = stiffened(100, 12, c.length, 300);
        r.c_st = c.c_st;
        ColWeb_Prepare_Compression(&r, nullptr, 0, 0);
        EXPECT_NEAR(r.stiffener.l, c.after, 1e-4) << c.length << " " << c.c_st;
    }
    ColWeb_Compression_Record r = stiffened(500, 12, 0, 300);
    ColWeb_Prepare_Compression(&r, nullptr, 0, 0);
    // The outstand is limited by the flange: (b_fc - t_wc)/2 = (280 - 8)/2 = 136 mm.
    EXPECT_NEAR(r.stiffener.b, 136, 1e-4);
}

TEST_F(ColWebCompression, ShortStiffeners) {
    struct Case {
        const char *what;
        // t_wc 0 keeps the web of the section. A length of 208 is the longest that the preparation
        // leaves to a short stiffener, so the rows fail for the reason they name and not because
        // of cutting.
        double t_wc, length, d_st;
        bool effective;
    } cases[] = {
        {"stocky web between the stiffeners: F0 without rho", 0, 208, 100, true},
        {"shorter than the corners", 0, 40, 100, false},
        {"shorter than the required length", 0, 150, 100, false},
        {"slender web between the stiffeners", 5, 208, 1000, false},
    };
    for (const Case &c : cases) {
        ColWeb_Compression_Record r = stiffened(100, 12, c.length, c.d_st);
        // 0.8 f_y gives k_wc = 0.9, so the factor must be seen in the stiffened and in the bare
        // resistance alike.
        r.sigma_com_Ed = 0.8 * 235;
        if (c.t_wc > 0) {
            // The first preparation fills in the column's dimensions. Only then is the section
            // switched off, so that the 5 mm web survives the second preparation while the other
            // dimensions stay.
            ASSERT_EQ(ColWeb_Prepare_Compression(&r, nullptr, 0, 0), 0);
            r.from_section = 0;
            r.t_wc = c.t_wc;
        }
        ASSERT_EQ(ColWeb_Prepare_Compression(&r, nullptr, 0, 0), 0) << c.what;
        // The copy is taken after the preparation, so both records differ only in the stiffeners
        // and bare gives the web's resistance for the same input.
        ColWeb_Compression_Record bare = r;
        bare.stiffened = 0;
        ColWeb_Check_Compression(&bare, nullptr, 0);
        Listing l;
        EXPECT_EQ(ColWeb_Check_Compression(&r, l.f, 1), 0) << c.what;
        const std::string t = l.text();
        EXPECT_TRUE(has(t, "Verstärkung des Stegs durch kurze Stegsteifen\n"_cp)) << t;
        if (c.effective) {
            // An effective stiffener removes rho but not omega or k_wc: 0.9 x 387.20 = 348.48 kN,
            // against 0.9 x 342.16 = 307.94 kN for the bare web.
            EXPECT_NEAR(r.F_c_wc_Rd * 0.001, 0.9 * 387.20, 0.01) << c.what;
            EXPECT_TRUE(has(t, "┼╬\\F╬r ¾ 0.5: Stegbeulen nicht relevant\n"_cp)) << t;
            EXPECT_GT(r.F_c_wc_Rd, bare.F_c_wc_Rd + 1000);
        } else {
            // Exact equality is meant: an ineffective stiffener must leave no trace in the result.
            EXPECT_EQ(r.F_c_wc_Rd, bare.F_c_wc_Rd) << c.what << "\n" << t;
        }
    }
}

TEST_F(ColWebCompression, CopyAndFileForm) {
    ColWeb_Compression_Record r = stiffened(100, 12, 150, 120);
    r.c_st = 30;
    r.web_plates = 2;
    r.web_plate.t = 6;
    r.a_s = 4;
    r.sigma_com_Ed = 120;
    r.beta = 0.75;
    r.kind = COLWEB_WELDED;
    r.e_end = 15;
    ASSERT_EQ(ColWeb_Prepare_Compression(&r, nullptr, 0, 0), 0);
    ColWeb_Check_Compression(&r, nullptr, 0);
    // Makes sure there is a result to lose; otherwise the zero expected in the copy would prove
    // nothing.
    ASSERT_GT(r.F_c_wc_Rd, 0);

    ColWeb_Compression_Record c;
    // A copy takes over the inputs and starts with the results at 0, so it has to be checked again
    // before its resistance is used.
    ColWeb_Copy_Compression(&r, &c);
    EXPECT_EQ(c.F_c_wc_Rd, 0);
    EXPECT_EQ(c.b_eff_c_wc, 0);
    EXPECT_EQ(c.c_st, 30);
    EXPECT_EQ(c.sigma_com_Ed, 120);

    std::string first, second;
    ASSERT_TRUE(colweb_test::round_trip(r, ColWeb_Init_Compression, ColWeb_Write_Compression, ColWeb_Read_Compression,
                                        first, second));
    EXPECT_EQ(first, second);
    // The file opens with its version number on a line of its own. This has to be raised here when
    // the format changes.
    EXPECT_EQ(first.substr(0, 3), " 9\n");

    // version 4 has no section and no cut-out: the reader leaves both as they were
    for (const char *name : {"compression_v4.txt", "compression_v1.txt"}) {
        FILE *old = std::fopen((std::string(TEST_FIXTURES) + "/" + name).c_str(), "r");
        ASSERT_TRUE(old) << name;
        ColWeb_Compression_Record o;
        ColWeb_Init_Compression(&o);
        // 33 and 44 are marks that the old files do not contain, so they show which fields the
        // reader leaves alone.
        o.c_st = 33;
        o.d_st = 44;
        EXPECT_EQ(ColWeb_Read_Compression(old, &o), 0) << name;
        std::fclose(old);
        EXPECT_EQ(o.c_st, 33) << name;
        EXPECT_EQ(o.from_section, 0) << name;
        EXPECT_EQ(o.section.t_w, 0) << name;
        EXPECT_EQ(o.t_wc, 8) << name;
        // Character 13 of the name is the version digit. Version 4 brings a distance of 120, while
        // version 1 has none and leaves the 44.
        EXPECT_EQ(o.d_st, name[13] == '4' ? 120 : 44) << name;
    }
    ColWeb_Compression_Record n;
    ColWeb_Init_Compression(&n);
    // Replaces the leading " 9" by " 10" and keeps the rest. The reader must refuse a version
    // above its own with 1, even though the remaining lines would fit.
    EXPECT_EQ(colweb_test::read_text(" 10" + first.substr(2), ColWeb_Read_Compression, n), 1);
}

TEST_F(ColWebCompression, InputEcho) {
    ColWeb_Compression_Record r = he280a_compression();
    ASSERT_EQ(ColWeb_Prepare_Compression(&r, nullptr, 0, 0), 0);
    // Switched off after the preparation, so the dimensions taken from the section stay in the
    // record and are printed as if entered singly.
    r.from_section = 0;
    Listing l;
    ColWeb_Print_Compression(&r, l.f, 0);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, "Ausrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = 24.0 mm\n"_cp)) << t;
    EXPECT_TRUE(has(t, "Schweißnaht zwischen Trägerdruckflansch und Stirnblech:  a╬\\p╬r = 7.0 mm\n"_cp)) << t;
    EXPECT_TRUE(has(t, "Ausbreitungsmaß durch das Stirnblech:  s╬\\p╬r = 2╬/.╬r20.0 = 40.0 mm\n"_cp)) << t;
    EXPECT_TRUE(has(t, "Übertragungsparameter ╗ = 1.00\n"_cp)) << t;
    EXPECT_TRUE(has(t, "Sicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M1╬r = 1.00  (benutzerdefiniert)\n"_cp)) << t;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
