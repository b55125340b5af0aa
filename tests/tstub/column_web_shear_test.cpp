// The column web panel in shear on the HE 280 A column: the resistance by grade, web plates and
// stiffeners, the slenderness limit, the web-plate welds, the derivation at each print level,
// the preparation's completions and the record's copy and file form with its older versions.
#include "column_web.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column_web_fixtures.h"
#include "column_web_reader_fuzz.h"
#include "corpus_replay.h"
#include "olist_boltforce.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "shipped_catalogue.h"
#include "tstub_fixtures.h"
#include "weld_check.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using colweb_test::he280a_shear;
using colweb_test::Listing;

// find returns 0 for a match at the very start, so the result is compared with npos. The text
// searched for must already be in code page 850, as the listing is.
bool has(const std::string &text, const char *what) { return text.find(what) != std::string::npos; }

class ColWebShear : public ::testing::Test {
  protected:
    // Constructed before each test body and destroyed after it, so the column section can be found
    // whenever a record is prepared.
    test_support::Shipped_Catalogue catalogue;
};

TEST_F(ColWebShear, PreparationTakesTheColumnSection) {
    ColWeb_Shear_Record r = he280a_shear();
    EXPECT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0);
    // The web between the fillets is h - 2 t_f - 2 r = 270 - 26 - 48 = 196 mm. The grade is
    // resolved too: f_y = 235 N/mm² comes with grade 0.
    EXPECT_NEAR(r.d_c, 196, 1e-5);
    EXPECT_NEAR(r.t_wc, 8, 1e-5);
    EXPECT_NEAR(r.t_fc, 13, 1e-5);
    EXPECT_NEAR(r.b_fc, 280, 1e-5);
    EXPECT_NEAR(r.A_vc, 3174.4, 0.05);
    EXPECT_NEAR(r.root, 24, 1e-5);
    EXPECT_EQ(r.material.fy, 235);
}

// Without a section the record keeps the root size its caller hands it (the joint gives the
// column's r = 24 mm of an HE 280 A, with which d_c + 2 s = 244 mm = h - 2 t_f is the web depth
// its sketch dimensions); only a record without one takes a tenth of d_c.
TEST_F(ColWebShear, RootSizeOfARecordWithoutSection) {
    // A given 24 mm is kept; 0 is replaced by 196/10 = 19.6 mm, which makes the web depth 196 +
    // 39.2 = 235.2 instead of 244 mm.
    const struct { double given, kept; } cases[] = {{24.0, 24.0}, {0.0, 19.6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.given);
        ColWeb_Shear_Record r = he280a_shear();
        EXPECT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0);  // d_c and the rest from the section
        // Must follow the first preparation: that one has filled d_c and the other dimensions, and
        // from here on the second one may no longer take the root from the section.
        r.from_section = 0;
        r.root = c.given;
        EXPECT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0);
        EXPECT_NEAR(r.root, c.kept, 1e-4);
        EXPECT_NEAR(r.d_c + 2 * r.root, c.given > 0 ? 244.0 : 235.2, 1e-4);
    }
}

TEST_F(ColWebShear, ResistanceByGradeWebPlatesAndStiffeners) {
    struct Case {
        const char *what;
        int grade, plates, stiffened;
        // The base value is 0.9 x 235 x 3174.4/3^0.5 = 387.63 kN. A plate adds 196 x 8 = 1568 mm²
        // of area, giving 579.10 kN; a second plate or a thickness of 12 mm adds nothing more. The
        // stiffeners add 29.50 kN to the base value.
        double t_s, V_kN;
    } cases[] = {
        {"S235", 0, 0, 0, 0, 387.63},
        {"S275", 1, 0, 0, 0, 453.61},
        {"one plate 8 x 196", 0, 1, 0, 8, 579.10},
        {"two plates count as one", 0, 2, 0, 8, 579.10},
        {"a thicker plate counts with t_wc", 0, 1, 0, 12, 579.10},
        {"stiffeners 136 x 10 at 300", 0, 0, 1, 0, 417.13},
    };
    for (const Case &c : cases) {
        ColWeb_Shear_Record r = he280a_shear(c.grade);
        r.web_plates = c.plates;
        r.web_plate.t = c.t_s;
        if (c.stiffened) {
            r.stiffened = 1;
            // No width is given, so the preparation has to complete it with (280 - 8)/2 = 136 mm.
            tstub_test::set_plate(r.stiffener, 10, 0);
            r.d_st = 300;
        }
        ASSERT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0) << c.what;
        Listing l;
        EXPECT_EQ(ColWeb_Check_Shear(&r, l.f, 1), 0) << c.what;
        EXPECT_NEAR(r.V_wp_Rd * 0.001, c.V_kN, 0.005) << c.what;
        const std::string t = l.text();
        if (c.plates) {
            EXPECT_NEAR(r.b_s, 196, 1e-5) << c.what;
            // 31.74 + 15.68 = 47.42 cm² in all three plate cases, because just one plate of at
            // most the web's 8 mm counts.
            EXPECT_TRUE(has(t, " = 47.42 cm²"_cp)) << c.what << "\n" << t;
        }
        if (c.stiffened) {
            EXPECT_NEAR(r.stiffener.b, 136, 1e-5);
            // Two bounds are compared: 4 x 2.78/0.3 = 37.07 kN from the flanges alone and 2 x
            // (2.78 + 1.645)/0.3 = 29.50 kN with the stiffeners' moment. The smaller one is added,
            // which gives 387.63 + 29.50 = 417.13 kN.
            EXPECT_TRUE(has(t, "4╬/.╬rM╬\\pl,fc,Rd╬r/d╬\\st╬r = 37.07 kN\n"_cp)) << t;
            EXPECT_TRUE(has(t, "  V╬\\wp,add,Rd╬r  >  2╬/.╬r(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = 29.50 kN  ê  "
                               "V╬\\wp,add,Rd╬r = 29.50 kN\n"_cp))
                << t;
            EXPECT_TRUE(has(t, "plastische Schubtragfähigkeit mit Quersteifen V╬\\wp,Rd╬r = 417.13 kN\n"_cp)) << t;
        }
    }
    // at the detailed level two plates say that only one counts, a thicker one that it counts with t_wc
    for (int plates : {2, 1}) {
        ColWeb_Shear_Record p = he280a_shear();
        p.web_plates = plates;
        // Two plates of 8 mm raise only the remark on their number, one of 12 mm only the remark
        // on its thickness, so each text is also tested for its absence.
        p.web_plate.t = plates == 2 ? 8 : 12;
        ASSERT_EQ(ColWeb_Prepare_Shear(&p, nullptr, 0, 0), 0);
        Listing m;
        ColWeb_Check_Shear(&p, m.f, 2);
        const std::string t = m.text();
        EXPECT_EQ(has(t, "Stegblech an den Stützensteg geschweißt, nur ein Stegblech wird berücksichtigt "_cp), plates == 2)
            << t;
        EXPECT_EQ(has(t, "Stegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = 8.0 mm\n"_cp), plates == 1) << t;
    }
    ColWeb_Shear_Record r = he280a_shear();
    ASSERT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0);
    Listing l;
    ColWeb_Check_Shear(&r, l.f, 1);
    // 196/8 = 24.50, and in S235 epsilon is 1, so the limit is 69.
    EXPECT_TRUE(has(l.text(), "Schlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r = 24.50  <  69╬/.╬r¥ = 69.00  ê  Verfahren "
                              "anwendbar\n"_cp));
}

TEST_F(ColWebShear, StiffenerMomentsAtDetailedLevel) {
    ColWeb_Shear_Record r = he280a_shear();
    r.stiffened = 1;
    tstub_test::set_plate(r.stiffener, 10, 0);
    r.d_st = 300;
    ASSERT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0);
    Listing l;
    EXPECT_EQ(ColWeb_Check_Shear(&r, l.f, 2), 0);
    const std::string t = l.text();
    // W_pl,fc = 280 x 13²/4 = 11830 mm³, and times 235 N/mm² this is 2.78 kNm.
    EXPECT_TRUE(has(t, "plastische Biegetragfähigkeit des Stützenflanschs M╬\\pl,fc,Rd╬r = (W╬\\pl,fc╬r╬/.╬rf╬\\y,fc╬r) / "
                       "└╬\\M0╬r = 2.78 kNm\n"_cp))
        << t;
    // The width in this formula spans both outstands and the web, 2 x 136 + 8 = 280 mm: 280 x
    // 10²/4 = 7000 mm³ = 7.00 cm³.
    EXPECT_TRUE(has(t, "plastisches Widerstandsmoment einer Stegsteife W╬\\pl,st╬r = b╬\\st╬r╬/.╬rt╬\\st╬r²/4 = 7.00 cm·\n"_cp))
        << t;
    EXPECT_TRUE(has(t, "plastische Schubtragfähigkeit ohne Stegsteifen V╬\\wp,Rd╬r"_cp)) << t;
    // close to V2 the smaller V1 stands: a wide spacing lets the flanges govern alone
    ColWeb_Shear_Record weak = r;
    // At 40 mm the stiffener moment is 16 times as large, 26.3 kNm, so the bound that contains it
    // rises far above the flange bound, and the latter limits the addition. The spacing itself
    // stays at 300 mm.
    weak.stiffener.t = 40;
    weak.stiffener.b = 136;
    ASSERT_EQ(ColWeb_Prepare_Shear(&weak, nullptr, 0, 0), 0);
    EXPECT_EQ(ColWeb_Check_Shear(&weak, nullptr, 1), 0);
    // What remains above the plain web's 387628 N must be 4 M_pl,fc/d_st = 4 x 11830 x 235/300 =
    // 37067 N.
    EXPECT_NEAR(weak.V_wp_Rd - 387628.0, 4 * 280 * 13 * 13 / 4.0 * 235 / 300, 5);
}

TEST_F(ColWebShear, SlendernessLimit) {
    struct Case {
        int grade;
        // The last two rows enclose the tolerance of the limit: in S235 a ratio of 69.001 still
        // passes and 69.003 does not. With t_wc = 1 the value of d_c is the ratio itself.
        double d_c, t_wc;
        int result;
    } cases[] = {
        {2, 600, 10, 2},                  // 60 > 69 eps = 56.14 in S355
        {0, 69 * OList_Write_Epsilon(235, 0, nullptr) + 0.001, 1, 0},  // at 69 eps + 0.001: still applicable
        {0, 69.003, 1, 2},
    };
    for (const auto &c : cases) {
        ColWeb_Shear_Record r;
        // These records have no section. d_c, t_wc, A_vc and the grade are enough for the
        // preparation to return 0, and A_vc = 6000 has no influence on the slenderness.
        ColWeb_Init_Shear(&r);
        r.gamma_M0 = 1.0;
        r.material.grade = c.grade;
        r.d_c = c.d_c;
        r.t_wc = c.t_wc;
        r.A_vc = 6000;
        ASSERT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0);
        Listing l;
        EXPECT_EQ(ColWeb_Check_Shear(&r, l.f, 1), c.result) << c.d_c;
        const std::string t = l.text();
        if (c.result == 2) {
            // A result of 2 means that the method does not apply. The resistance stays 0, so a
            // caller that ignores the return value gets no usable number.
            EXPECT_EQ(r.V_wp_Rd, 0);
            EXPECT_TRUE(has(t, "  ê  Verfahren nicht anwendbar "_cp)) << t;
        } else {
            EXPECT_GT(r.V_wp_Rd, 0);
        }
    }
    ColWeb_Shear_Record r;
    ColWeb_Init_Shear(&r);
    r.gamma_M0 = 1.0;
    r.material.grade = 2;
    r.d_c = 600;
    r.t_wc = 10;
    r.A_vc = 6000;
    ColWeb_Prepare_Shear(&r, nullptr, 0, 0);
    Listing l;
    // Even at level 0, which leaves out the derivation, the ratio and its limit must be printed
    // when the method is refused.
    ColWeb_Check_Shear(&r, l.f, 0);
    EXPECT_TRUE(has(l.text(), "d╬\\c╬r/t╬\\wc╬r = 60.00  >  69╬/.╬r¥ = 56.14"_cp)) << l.text();
}

TEST_F(ColWebShear, WebPlateWeldsLimitThePlatesShare) {
    // a 3 mm fillet weld on the 8 mm plate carries less than the plate's share of the resistance
    ColWeb_Shear_Record r = he280a_shear();
    r.web_plates = 1;
    r.web_plate.t = 8;
    r.a_s = 3;
    // Without this the weld size is stored but takes nothing off the resistance, as the loop
    // further down shows.
    r.welds_counted = 1;
    ASSERT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0);
    // A stand-alone plate represents the column web as the partner of the weld: same material, 8
    // mm thick. It is cleared first so that no field is left undefined.
    Plate_Record web;
    Plate_Clear(&web);
    Mat_Copy(&r.material, &web.mat);
    web.t = 8;
    const double f_vw = WeldChk_Shear_Strength(&web, &r.web_plate, 1.25, nullptr, 0);
    // One weld line along the plate's 196 mm with a throat of 3 mm is taken as the limit for the
    // force entering the plate.
    const double F_w = f_vw * 196 * 3;
    const double A_v = r.A_vc + 196 * 8;
    // share is the part of V that belongs to the plate by area: 1568/4742.4 of 579.10 kN, about
    // 191.5 kN.
    const double V = 0.9 * 235 * A_v / std::sqrt(3.0), share = V * 196 * 8 / A_v;
    // The flag is global, so it is cleared before the check to prove that this check raises it,
    // and again afterwards so that the cases below start from 0.
    Rec_Weld_Governs_Flag = 0;
    Listing l;
    EXPECT_EQ(ColWeb_Check_Shear(&r, l.f, 1), 0);
    // Only the part of the plate's share that the weld cannot pass on is lost. The web keeps its
    // own 387.63 kN, so the result is that value plus F_w.
    EXPECT_NEAR(r.V_wp_Rd, V - (share - F_w), 10);
    EXPECT_EQ(Rec_Weld_Governs_Flag, 1);
    Rec_Weld_Governs_Flag = 0;
    const std::string t = l.text();
    EXPECT_TRUE(has(t, "Tragfähigkeit der umlaufenden Schweißnaht am Stegblech:\n"_cp)) << t;
    char line[160];
    std::snprintf(line, sizeof line, "plastische Schubtragfähigkeit einschl. Schweißnähte:  V╬\\wp,Rd╬r = %.2lf kN\n"_cp,
                  r.V_wp_Rd * 0.001);
    EXPECT_TRUE(has(t, line)) << t;

    // without counting the welds, and with a butt weld strong enough, nothing is taken off
    for (int counted : {0, 1}) {
        ColWeb_Shear_Record s = he280a_shear();
        s.web_plates = 1;
        s.web_plate.t = 8;
        // The weak 3 mm weld is combined with no counting, and the counted weld is as thick as the
        // plate. Either way the full 579.10 kN must remain.
        s.a_s = counted ? 8 : 3;
        s.welds_counted = counted;
        ASSERT_EQ(ColWeb_Prepare_Shear(&s, nullptr, 0, 0), 0);
        Listing m;
        EXPECT_EQ(ColWeb_Check_Shear(&s, m.f, 1), 0);
        EXPECT_NEAR(s.V_wp_Rd * 0.001, 579.10, 0.005) << counted;
        if (counted) {
            EXPECT_TRUE(has(m.text(), "nicht maßgebend)\n"_cp)) << m.text();
        }
        // A weld that is not counted or does not govern must leave the global flag untouched.
        EXPECT_EQ(Rec_Weld_Governs_Flag, 0);
    }
}

TEST_F(ColWebShear, PreparationCompletesWebPlateAndStiffener) {
    struct Case {
        double t_s, b_s, a_s;
        // A missing thickness becomes the web's 8 mm; a missing width, or one above d_c such as
        // 300, becomes 196. A weld of 0 or 0.05 counts as not given and becomes t_s/2^0.5, for 10
        // mm 7.07. Sensible values such as 150 and 5 stay.
        double t_s_after, b_s_after, a_s_after;
    } cases[] = {
        {0, 0, 0, 8, 196, 8 * 0.7071067811865475},    // all automatic
        {10, 300, 9.995, 10, 196, 10},                 // within 0.01 of t_s: butt weld
        {10, 150, 0.05, 10, 150, 10 * 0.7071067811865475},
        {10, 150, 5, 10, 150, 5},
    };
    for (const auto &c : cases) {
        ColWeb_Shear_Record r = he280a_shear();
        r.web_plates = 1;
        r.web_plate.t = c.t_s;
        r.b_s = c.b_s;
        r.a_s = c.a_s;
        ColWeb_Prepare_Shear(&r, nullptr, 0, 0);
        EXPECT_NEAR(r.web_plate.t, c.t_s_after, 1e-5);
        EXPECT_NEAR(r.b_s, c.b_s_after, 1e-5);
        // The width is held twice, in b_s and in the plate itself, and the preparation has to keep
        // the two equal.
        EXPECT_NEAR(r.web_plate.b, c.b_s_after, 1e-5);
        EXPECT_NEAR(r.a_s, c.a_s_after, 1e-5);
        // The plate takes over the column's grade.
        EXPECT_EQ(r.web_plate.mat.grade, r.material.grade);
    }
    // stiffeners need their distance; missing data is an error, the record stays usable
    ColWeb_Shear_Record r = he280a_shear();
    r.stiffened = 1;
    tstub_test::set_plate(r.stiffener, 10, 0);
    r.stiffener.b = 500;
    // The error comes from the missing d_st. The width is still cut from 500 to 136, so the
    // preparation does not stop before completing the rest.
    EXPECT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 1);
    EXPECT_NEAR(r.stiffener.b, 136, 1e-5);
    ColWeb_Shear_Record none;
    ColWeb_Init_Shear(&none);
    Listing l;
    EXPECT_EQ(ColWeb_Prepare_Shear(&none, l.f, 0, 0), 1);
    // A null record is no error for either function: both return 0, unlike the empty record above,
    // which returns 1.
    EXPECT_EQ(ColWeb_Prepare_Shear(nullptr, l.f, 0, 0), 0);
    EXPECT_EQ(ColWeb_Check_Shear(nullptr, l.f, 2), 0);
}

// The derivation at the three print levels: the case with one web plate and stiffeners.
TEST_F(ColWebShear, DerivationByPrintLevel) {
    auto run = [](int level) {
        ColWeb_Shear_Record r = he280a_shear();
        r.web_plates = 1;
        r.web_plate.t = 8;
        r.stiffened = 1;
        tstub_test::set_plate(r.stiffener, 10, 0);
        r.d_st = 300;
        // EXPECT is used in place of ASSERT because the lambda returns a string, and a failing
        // ASSERT leaves with a plain return.
        EXPECT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0);
        Listing l;
        const double indent = OList_Get_Left_Indent();
        EXPECT_EQ(ColWeb_Check_Shear(&r, l.f, level), 0);
        // The indent is global to the output, so the check has to hand it back as it found it, at
        // each of the three levels.
        EXPECT_EQ(OList_Get_Left_Indent(), indent);
        return l.text();
    };
    const std::string p0 = run(0), p1 = run(1), p2 = run(2);
    // The plate counts in the slenderness, 196/(8 + 8) = 12.25. Level 0 then goes straight to the
    // end result, 579.10 + 29.50 = 608.60 kN.
    EXPECT_TRUE(has(p0, "Schlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r = 12.25  <  69╬/.╬r¥ = 69.00  ê  Verfahren "
                        "anwendbar\n\nplastische Schubtragfähigkeit mit Quersteifen V╬\\wp,Rd╬r = 608.60 kN\n"_cp))
        << p0;
    EXPECT_TRUE(has(p1, "Stegdicke einschl. Verstärkung t╬\\wc╬r = 16.0 mm\nSchlankheit"_cp)) << p1;
    // One long literal across several lines, so the order of area, resistance and stiffener block
    // is tested together with their numbers.
    EXPECT_TRUE(has(p1, "Schubfläche mit Verstärkung A╬\\v╬r = 47.42 cm²\nplastische Schubtragfähigkeit ohne "
                        "Stegsteifen V╬\\wp,Rd╬r = (0.9╬/.╬rf╬\\y,w╬r╬/.╬rA╬\\v╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 579.10 "
                        "kN\nAnordnung von zwischenliegenden Stegsteifen:\nzusätzliche Tragfähigkeit"_cp))
        << p1;
    EXPECT_TRUE(has(p2, "╬HVoraussetzung\n"_cp)) << p2;
    EXPECT_TRUE(has(p2, "Stegdicke einschl. Verstärkung t╬\\wc╬r = t╬\\wc╬r'+út╬\\s╬r = 16.0 mm,  t╬\\wc╬r' = 8.0 mm\n"_cp))
        << p2;
    EXPECT_TRUE(has(p2, "  ê  Verfahren anwendbar\n╬HSchubfläche\n"_cp)) << p2;
    EXPECT_TRUE(has(p2, ",  ¥ = 1.00"_cp)) << p2;
    // These two show the levels from the other side: headings belong to level 2 only, and the
    // stiffeners' addition does not appear at level 0.
    EXPECT_FALSE(has(p1, "╬HVoraussetzung"_cp));
    EXPECT_FALSE(has(p0, "zusätzliche Tragfähigkeit"_cp));
}

TEST_F(ColWebShear, CopyAndFileForm) {
    // Grade, plate, weld, stiffener and partial factor are all set to other than the usual values,
    // so a field forgotten by the copy or the file is more likely to show.
    ColWeb_Shear_Record r = he280a_shear(1);
    r.web_plates = 1;
    r.web_plate.t = 10;
    r.b_s = 150;
    r.a_s = 6;
    r.stiffened = 1;
    tstub_test::set_plate(r.stiffener, 12, 2);
    r.d_st = 250;
    r.welds_counted = 1;
    r.gamma_M2 = 1.3;
    ASSERT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0);
    ColWeb_Check_Shear(&r, nullptr, 0);
    ASSERT_GT(r.V_wp_Rd, 0);

    ColWeb_Shear_Record c;
    ColWeb_Copy_Shear(&r, &c);
    // The result is dropped while the inputs, including the whole stiffener plate, are kept.
    EXPECT_EQ(c.V_wp_Rd, 0);
    EXPECT_EQ(c.b_s, 150);
    EXPECT_EQ(c.d_st, 250);
    EXPECT_EQ(Plate_Equals(&c.stiffener, &r.stiffener), 1);

    std::string first, second;
    ASSERT_TRUE(colweb_test::round_trip(r, ColWeb_Init_Shear, ColWeb_Write_Shear, ColWeb_Read_Shear, first, second));
    // Writing, reading and writing again must give the same text. A field that is written but read
    // back wrongly would make the two differ.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.substr(0, 3), " 5\n");

    // the width of the web plate is not in the file: a read record keeps the automatic width
    ColWeb_Shear_Record back;
    ColWeb_Init_Shear(&back);
    EXPECT_EQ(back.b_s, 0);
    EXPECT_EQ(colweb_test::read_text(first, ColWeb_Read_Shear, back), 0);
    EXPECT_EQ(back.b_s, 0);
    EXPECT_EQ(back.welds_counted, 1);
    EXPECT_EQ(back.gamma_M2, 1.3);
    ColWeb_Shear_Record blank;
    // Copying from null yields an initialised record, not an untouched one: b_s is 0 and
    // standardised is 1.
    ColWeb_Copy_Shear(nullptr, &blank);
    EXPECT_EQ(blank.b_s, 0);
    EXPECT_EQ(blank.standardised, 1);

    // a newer version is refused; version 3 and older have no weld data
    EXPECT_EQ(colweb_test::read_text(colweb_test::newer_version(first), ColWeb_Read_Shear, back), 1);
    for (const char *name : {"shear_v3.txt", "shear_v1.txt", "shear_v0.txt"}) {
        FILE *old = std::fopen((std::string(TEST_FIXTURES) + "/" + name).c_str(), "r");
        ASSERT_TRUE(old) << name;
        ColWeb_Shear_Record o;
        ColWeb_Init_Shear(&o);
        // The marks 1 and 1.1 must not survive. For the older versions the reader sets the weld
        // data to 0 and 1.25 itself, so a record used before does not carry its old values over.
        o.welds_counted = 1;
        o.gamma_M2 = 1.1;
        EXPECT_EQ(ColWeb_Read_Shear(old, &o), 0) << name;
        std::fclose(old);
        EXPECT_EQ(o.welds_counted, 0) << name;
        EXPECT_EQ(o.gamma_M2, 1.25) << name;
        // Character 7 of the name is the version digit. For version 0 the test makes no statement
        // about d_c.
        if (name[7] != '0') {
            EXPECT_EQ(o.d_c, 196) << name;
        }
    }
}

TEST_F(ColWebShear, InputEcho) {
    ColWeb_Shear_Record r = he280a_shear();
    ASSERT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0);
    // The first preparation has brought in the section's dimensions; switching the section off
    // makes the echo list them singly. The second one completes the plate data set below.
    r.from_section = 0;
    r.web_plates = 2;
    r.web_plate.t = 8;
    // Equal to the plate's thickness, so the weld is a butt weld. Because welds_counted is not
    // set, the echo must say that its resistance is not taken into account.
    r.a_s = 8;
    ASSERT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0);
    Listing l;
    ColWeb_Print_Shear(&r, l.f, 0, 0);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, "Steghöhe zwischen den Ausrundungen d╬\\c╬r = 196.0 mm, Stegdicke t╬\\wc╬r = 8.0 mm\n"_cp)) << t;
    EXPECT_TRUE(has(t, "Flanschdicke t╬\\fc╬r = 13.0 mm, Flanschbreite b╬\\fc╬r = 280.0 mm\n"_cp)) << t;
    EXPECT_TRUE(has(t, "Schubfläche (ohne Verstärkung) A╬\\vc╬r = 3174.4 mm²\n"_cp)) << t;
    EXPECT_TRUE(has(t, "Verstärkung des Stützenstegs durch 2 Stegbleche:\n"_cp)) << t;
    EXPECT_TRUE(has(t, "durchgeschweißte Stumpfnaht, Tragfähigkeit wird nicht berücksichtigt\n"_cp)) << t;
    EXPECT_TRUE(has(t, "Sicherheitsbeiwert:  └╬\\M0╬r = 1.00  (benutzerdefiniert)\n"_cp)) << t;
}

TEST(ColWebReaders, FuzzCorpusReplays) {
    // The lambda passes the bytes and their length on unchanged. Nothing is expected of the single
    // results here.
    Replay_Corpus("column_web_corpus", [](const uint8_t *d, size_t n) { return ColWeb_Reader_Fuzz_One(d, n); });
}

// At the detailed level the lines under each heading stand one step in from the caller's indent,
// and what the caller writes after the check is back at its own indent, also after the early
// return of a too slender web.
TEST_F(ColWebShear, DetailedBlocksAreIndentedUnderTheirHeadings) {
    struct Case {
        const char *name;
        int plates;
        double d_c;  // 0: the column's
        int result;
        // first is the word at which the excerpt begins. excerpt holds the raw listing, where 0.6,
        // 0.9 and 1.2 are the left indents: the caller's own, one step of 0.3 further in, and two
        // steps.
        const char *first, *excerpt;
    };
    const Case cases[] = {
        {"one web plate", 1, 0, 0, "Voraussetzung",
         " ╬HVoraussetzung\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " Anordnung von zusätzlichen Stegblechen:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 1.2 2 0\n-1\n"
         " Stegblech an den Stützensteg geschweißt\n"
         " Stegdicke einschl. Verstärkung t╬\\wc╬r = t╬\\wc╬r'+út╬\\s╬r = 16.0 mm,  t╬\\wc╬r' = 8.0 mm\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " Schlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r = 12.25  <  69╬/.╬r¥ = 69.00,  ¥ = 1.00  ê  Verfahren anwendbar\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " ╬HSchubfläche\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " Anordnung von zusätzlichen Stegblechen:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 1.2 2 0\n-1\n"
         " Stegblech an den Stützensteg geschweißt\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " Schubfläche ohne Verstärkung A╬\\v╬r' = 31.74 cm²\n"
         " Vergrößerung der Schubfläche um úA╬\\v╬r = b╬\\s╬r╬/.╬rút╬\\s╬r = 15.68 cm²,  b╬\\s╬r = 196.0 mm\n"
         " Schubfläche mit Verstärkung A╬\\v╬r = A╬\\v╬r'+úA╬\\v╬r = 47.42 cm²\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " ╬Hplastische Schubtragfähigkeit\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " plastische Schubtragfähigkeit V╬\\wp,Rd╬r = (0.9╬/.╬rf╬\\y,w╬r╬/.╬rA╬\\v╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 579.10 kN\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " danach\n"_cp},
        {"too slender", 0, 600, 2, "Voraussetzung",
         " ╬HVoraussetzung\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " Schlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r = 75.00  >  69╬/.╬r¥ = 69.00,  ¥ = 1.00  ê  Verfahren nicht anwendbar ╬{C 1 230 0 0}╬H!!╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " danach\n"_cp},
        {"no plate", 0, 0, 0, "Voraussetzung",
         " ╬HVoraussetzung\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " Schlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r = 24.50  <  69╬/.╬r¥ = 69.00,  ¥ = 1.00  ê  Verfahren anwendbar\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " ╬HSchubfläche\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " Schubfläche A╬\\v╬r = 31.74 cm²\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " ╬Hplastische Schubtragfähigkeit\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " plastische Schubtragfähigkeit V╬\\wp,Rd╬r = (0.9╬/.╬rf╬\\y,w╬r╬/.╬rA╬\\v╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 387.63 kN\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " danach\n"_cp},
    };
    // The indent outlives a test, so the value found here is put back after each case.
    const double entry = OList_Get_Left_Indent();
    for (const Case &c : cases) {
        ColWeb_Shear_Record r = he280a_shear();
        r.web_plates = c.plates;
        r.web_plate.t = 8;
        ASSERT_EQ(ColWeb_Prepare_Shear(&r, nullptr, 0, 0), 0) << c.name;
        // Set after the preparation, which would overwrite it with the section's 196. 600/8 = 75
        // exceeds 69 and leads to the early return.
        if (c.d_c > 0) r.d_c = c.d_c;
        test_support::Listing l;
        OList_Set_Left_Indent(0.6);
        EXPECT_EQ(ColWeb_Check_Shear(&r, l.f, 2), c.result) << c.name;
        EXPECT_EQ(OList_Get_Left_Indent(), 0.6) << c.name;
        // Stands for a caller's next line. It must follow at 0.6, and it also marks where the
        // excerpt ends.
        OList_Printf(l.f, "%sdanach\n", Rec_Line_Prefix);
        // Restored before the comparison, so a mismatch in the text cannot leave the changed
        // indent behind.
        OList_Set_Left_Indent(entry);
        EXPECT_EQ(test_support::list_excerpt(l.text(), c.first, "danach"), c.excerpt) << c.name;
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
