// Haunched beam in compression, component 20: the resistance at the column from the haunched
// section (plastic, with a fifth of the web above 600 mm, the flange alone under the annex option,
// class 4 without modulus), at the haunch end across the beam web, the projected total with its
// unlimited cases, the angle rules, the haunch rules of the geometry check, the file form of
// version 8 with the weld throat of older files, and the replay of the reader's fuzz corpus.
#include "gk20_haunch.h"

#include "annex_set.h"
#include "corpus_replay.h"
#include "gk20_reader_fuzz.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "record_text_fuzz.h"
#include "records_test_util.h"
#include "shipped_catalogue.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {
using records_test::cp;
using test_support::Listing;

// A beam 400 x 180 (web 8.6, flanges 13.5) of S235 with a haunch 1000 mm long (web 10, flange
// 180 x 15) at 10 degrees; no roots or weld legs, so the sections are three plates; user factors
// 1.0; class 1; both checks.
Gk20_Record haunch(double alpha = 10) {
    Gk20_Record r;
    Gk20_Reset(&r);
    r.standardised = 0;
    r.gamma_M0 = r.gamma_M1 = 1.0;
    r.beam_check = r.column_check = 1;
    r.h_b = 400, r.t_wb = 8.6, r.t_fb = 13.5, r.b_fb = 180;
    r.t_wv = 10, r.b_fv = 180, r.t_fv = 15, r.L_v = 1000, r.alpha_v = alpha;
    Mat_Init(&r.material);
    r.section_class = 1;
    return r;
}

// Plastic modulus of an I-section of three plates (top flange, web, bottom flange), mm3.
double plastic_modulus(double b_o, double t_o, double t_w, double h, double b_u, double t_u) {
    struct Plate {
        double top, depth, width;
    } plates[3] = {{0, t_o, b_o}, {t_o, h - t_o - t_u, t_w}, {h - t_u, t_u, b_u}};
    double A = 0;
    for (const Plate &p : plates) A += p.depth * p.width;
    // the neutral axis halves the area
    double z = 0, above = 0;
    for (const Plate &p : plates) {
        const double a = p.depth * p.width;
        if (above + a >= A / 2) {
            z = p.top + (A / 2 - above) / p.width;
            break;
        }
        above += a;
    }
    double W = 0;
    for (const Plate &p : plates) {
        const double lo = p.top, hi = p.top + p.depth;
        const double up = std::min(hi, z) - lo, down = hi - std::max(lo, z);
        if (up > 0) W += up * p.width * (z - lo - up / 2);
        if (down > 0) W += down * p.width * (hi - down / 2 - z);
    }
    return W;
}

double column_resistance(const Gk20_Record &r, double t_w) {
    const double h = r.h_b + r.L_v * std::tan(r.alpha_v * kRadPerDeg);
    const double W = plastic_modulus(r.b_fb, r.t_fb, t_w, h, r.b_fv, r.t_fv);
    return W * 235 / 1.0 / (h - (r.t_fb + r.t_fv) / 2);
}

std::string text_of(Gk20_Record *r) {
    std::string s;
    EXPECT_TRUE(record_text::write_text(r, s, Gk20_Write));
    return s;
}

int read_of(const std::string &s, Gk20_Record *r) { return record_text::read_bytes(s, r, Gk20_Read); }

// The annex option for the duration of a test.
struct Annex_Option {
    int kept;
    explicit Annex_Option(int option) {
        Nad_Get_Header_Option();  // activates the set
        kept = Nad_Set_Storage()->option;
        Nad_Set_Storage()->option = option;
    }
    ~Annex_Option() { Nad_Set_Storage()->option = kept; }
};

TEST(Gk20Column, PlasticSectionWithAFifthOfTheWebAboveSixHundred) {
    ASSERT_EQ(Nad_Get_Header_Option(), 0);
    struct Case {
        double alpha, web_share;
    } cases[] = {{10, 1.0}, {20, 0.2}};  // h = 576.3 mm and 764.0 mm
    for (const Case &c : cases) {
        Gk20_Record r = haunch(c.alpha);
        r.beam_check = 0;
        ASSERT_EQ(Gk20_Check_Geometry(&r, nullptr, 0, 0), 0);
        EXPECT_EQ(Gk20_Compute(&r, nullptr, 0), 0) << c.alpha;
        const double expected = column_resistance(r, c.web_share * 8.6);
        EXPECT_NEAR(r.F_c_f_Rd, expected, expected * 1e-3) << c.alpha;  // the engine's plastic modulus
        EXPECT_NEAR(r.F_c_v_Rd, r.F_c_f_Rd * std::cos(c.alpha * kRadPerDeg), 1e-6) << c.alpha;
    }
    // the web counted in full for the deep section would give more
    Gk20_Record deep = haunch(20);
    deep.beam_check = 0;
    Gk20_Compute(&deep, nullptr, 0);
    EXPECT_LT(deep.F_c_f_Rd, column_resistance(deep, 8.6) - 1000);
}

// Elastic modulus of an I-section of three plates (top flange, web, bottom flange) at its lower
// edge, mm3: W = I / (h - z), z the centroid's depth below the top edge.
double elastic_modulus_at_bottom(double b_o, double t_o, double t_w, double h, double b_u, double t_u) {
    struct Plate {
        double top, depth, width;
    } plates[3] = {{0, t_o, b_o}, {t_o, h - t_o - t_u, t_w}, {h - t_u, t_u, b_u}};
    double A = 0, S = 0;
    for (const Plate &p : plates) A += p.depth * p.width, S += p.depth * p.width * (p.top + p.depth / 2);
    const double z = S / A;
    double I = 0;
    for (const Plate &p : plates) {
        const double c = p.top + p.depth / 2 - z;
        I += p.width * p.depth * p.depth * p.depth / 12 + p.width * p.depth * c * c;
    }
    return I / (h - z);
}

// A class-3 haunched section deeper than 600 mm counts its web with a fifth of its thickness for the
// elastic modulus, as the plastic one does, under every annex (EN 1993-1-8 6.2.6.7(1) leaves no
// national choice); else it would get more resistance than the class-2 section of the same haunch.
TEST(Gk20Column, ElasticSectionWithAFifthOfTheWebAboveSixHundred) {
    struct Case {
        double alpha, web_share;
        int option;
    } cases[] = {{10, 1.0, 0}, {20, 0.2, 0}, {20, 0.2, 1}};  // h = 576.3 mm and 764.0 mm
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.alpha << " degrees, annex option " << c.option);
        Annex_Option annex(c.option);
        Gk20_Record r = haunch(c.alpha);
        r.beam_check = 0;
        r.section_class = 3;
        ASSERT_EQ(Gk20_Check_Geometry(&r, nullptr, 0, 0), 0);
        Listing l;
        EXPECT_EQ(Gk20_Compute(&r, l.f, 2), 0);
        // 764.0 mm: W_el = I / (h - z) of the plates 180 x 13.5, 1.72 x 735.5, 180 x 15 (by hand
        // 2 117.8 cm3 against 2 689.7 cm3 with the whole web); F_c,f,Rd = W_el f_y / (h - t_f,mean)
        const double h = 400 + 1000 * std::tan(c.alpha * kRadPerDeg);
        const double W = elastic_modulus_at_bottom(180, 13.5, c.web_share * 8.6, h, 180, 15);
        EXPECT_NEAR(r.F_c_f_Rd, W * 235 / (h - 14.25), W * 235 / (h - 14.25) * 1e-3);
        const bool deep = c.web_share < 1;
        EXPECT_EQ(l.text().find(
                      cp("> 600 mm  ê  Steganteil begrenzt: t'╬\\w╬r = 0.2╬/.╬rt╬\\w╬r = 1.72 mm (für W╬\\el,v╬r)")) !=
                      std::string::npos,
                  deep)
            << l.text();
    }
}

TEST(Gk20Column, AnnexOptionCountsTheFlangeAloneUpTo42EpsilonT) {
    Annex_Option german(1);
    Gk20_Record r = haunch(10);
    r.beam_check = 0;
    r.V_Ed_v = 100000;
    ASSERT_EQ(Gk20_Check_Geometry(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.V_Ed_v, 0);
    EXPECT_EQ(Gk20_Compute(&r, nullptr, 0), 0);
    const double h = 400 + 1000 * std::tan(10 * kRadPerDeg);
    EXPECT_NEAR(r.F_c_f_Rd, 180 * 15 * (h - 15) * 235 / (h - 14.25), 1e-6);

    // a wide flange (its root kept clear by a large weld leg) is limited to 42 eps t_fv = 420 mm
    r.b_fv = 450, r.t_fv = 10, r.s_v = 100;
    Listing l;
    EXPECT_EQ(Gk20_Compute(&r, l.f, 2), 0);
    EXPECT_NEAR(r.F_c_f_Rd, 420 * 10 * (h - 10) * 235 / (h - 11.75), 1e-6);
    const std::string t = l.text();
    EXPECT_NE(t.find(cp("Tragfähigkeit nur des Flanschs (NA-DE: ohne Steg, plastisch: Q-Klasse 1)\n")), std::string::npos)
        << t;
    EXPECT_NE(t.find(cp("Flanschbreite der Voute b╬\\f,v╬r = 450.0 mm  >  max b╬\\f,v╬r = 42╬/.╬rt╬\\f,v╬r╬/.╬r¥")),
              std::string::npos)
        << t;
    EXPECT_NE(t.find(cp("  ê  b╬\\f,v╬r = 420.0 mm\n")), std::string::npos) << t;
}

TEST(Gk20Column, ClassFourSectionHasNoModulus) {
    Gk20_Record r = haunch(10);
    r.beam_check = 0;
    r.section_class = 4;
    ASSERT_EQ(Gk20_Check_Geometry(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk20_Compute(&r, nullptr, 1), 1);
    EXPECT_EQ(r.F_c_f_Rd, 0);
    EXPECT_EQ(r.F_c_v_Rd, 0);
    // a class outside 1 to 4 is a geometry error
    r.section_class = 5;
    EXPECT_EQ(Gk20_Check_Geometry(&r, nullptr, 0, 0), 1);
}

TEST(Gk20Compute, HaunchFlangeMustNotBuckle) {
    Gk20_Record r = haunch(10);
    r.b_fv = 400, r.t_fv = 8;  // c/t = 195/8: class 4
    Listing l;
    EXPECT_EQ(Gk20_Compute(&r, l.f, 1), 1);
    const std::string t = l.text();
    EXPECT_NE(t.find(cp("Voraussetzung: Voutenflansch nicht beulgefährdet:  4 > 3  ")), std::string::npos) << t;
    EXPECT_EQ(t.find("Anschluss"), std::string::npos) << t;
    EXPECT_EQ(r.F_c_v_Rd, 0);
}

TEST(Gk20Compute, HaunchEndAcrossTheBeamWeb) {
    Gk20_Record r = haunch(20);
    r.column_check = 0;
    ASSERT_EQ(Gk20_Check_Geometry(&r, nullptr, 0, 0), 0);
    Listing l;
    EXPECT_EQ(Gk20_Compute(&r, l.f, 2), 0);
    EXPECT_GT(r.F_c_w_Rd, 0);
    EXPECT_NEAR(r.F_c_v_Rd, r.F_c_w_Rd / std::tan(20 * kRadPerDeg), 1e-6);
    const std::string t = l.text();
    // the stiff bearing length is the haunch flange cut parallel to the beam flange, 15 / sin 20
    EXPECT_NE(t.find(cp("s╬\\s╬r = 43.9 mm")), std::string::npos) << t;
    char total[96];
    std::snprintf(total, sizeof total, "F╬\\c,v,Rd╬r = F╬\\c,w,Rd╬r╬/.╬rcot(║╬\\v╬r) = %.2lf kN\n", r.F_c_v_Rd * 0.001);
    EXPECT_NE(t.find(cp(total)), std::string::npos) << t;

    // both checks: the smaller projection governs
    Gk20_Record both = haunch(20);
    EXPECT_EQ(Gk20_Compute(&both, nullptr, 0), 0);
    EXPECT_NEAR(both.F_c_v_Rd,
                std::min(both.F_c_f_Rd * std::cos(20 * kRadPerDeg), both.F_c_w_Rd / std::tan(20 * kRadPerDeg)), 1e-6);
}

TEST(Gk20Compute, FlangeParallelToTheBeamDoesNotLimitTheHaunchEnd) {
    // both checks: the column's resistance alone
    Gk20_Record both = haunch(0);
    ASSERT_EQ(Gk20_Check_Geometry(&both, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk20_Compute(&both, nullptr, 0), 0);
    EXPECT_GT(both.F_c_f_Rd, 0);
    EXPECT_EQ(both.F_c_v_Rd, both.F_c_f_Rd);

    // the beam check alone: unlimited, not 0, and a success
    Gk20_Record beam = haunch(0);
    beam.column_check = 0;
    Listing l;
    EXPECT_EQ(Gk20_Compute(&beam, l.f, 1), 0);
    EXPECT_EQ(beam.F_c_v_Rd, GK20_UNLIMITED);
    EXPECT_NE(l.text().find(cp("cot(║╬\\v╬r) = unbegrenzt\n")), std::string::npos) << l.text();
    EXPECT_EQ(l.text().find("Widerstand"), std::string::npos);

    // no check at all: no resistance, and the verdict says so
    Gk20_Record none = haunch(10);
    none.column_check = none.beam_check = 0;
    Listing ln;
    EXPECT_EQ(Gk20_Compute(&none, ln.f, 1), 1);
    EXPECT_NE(ln.text().find(cp("╬HWiderstand = 0 ")), std::string::npos);
    EXPECT_EQ(Gk20_Compute(nullptr, nullptr, 0), 1);
}

TEST(Gk20Geometry, AngleAndDimensionRules) {
    struct Case {
        double alpha;
        int error;
        double stored;
    } cases[] = {{-0.01, 0, 0.01}, {-0.02, 1, 0.02}, {30, 0, 30}};
    for (const Case &c : cases) {
        Gk20_Record r = haunch(c.alpha);
        EXPECT_EQ(Gk20_Check_Geometry(&r, nullptr, 0, 0), c.error) << c.alpha;
        EXPECT_DOUBLE_EQ(r.alpha_v, c.stored);
    }
    Gk20_Record r = haunch();
    r.t_wv = 0;
    EXPECT_EQ(Gk20_Check_Geometry(&r, nullptr, 0, 0), 1);
    // the beam check needs the beam's flange and depth; with stiffeners the stiffener is still tested
    r = haunch();
    r.h_b = 0;
    EXPECT_EQ(Gk20_Check_Geometry(&r, nullptr, 0, 0), 1);
    r.beam_check = 0;
    EXPECT_EQ(Gk20_Check_Geometry(&r, nullptr, 0, 0), 0);
    // a beam from its section takes its dimensions and root
    test_support::Shipped_Catalogue catalogue;
    Gk20_Record d;
    Gk20_Defaults(&d);
    EXPECT_NEAR(d.h_b, 270, 1e-5);  // HE 280 A
    EXPECT_NEAR(d.t_wb, 8, 1e-5);
    EXPECT_NEAR(d.s_b, 24, 1e-5);
    EXPECT_EQ(Gk20_Check_Geometry(&d, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk20_Compute(&d, nullptr, 1), 0);
    EXPECT_GT(d.F_c_v_Rd, 0);
    EXPECT_EQ(Gk20_Check_Geometry(nullptr, nullptr, 0, 0), 0);
}

TEST(Gk20Geometry, HaunchRulesOnlyWarn) {
    Gk20_Record r = haunch(50);  // steeper than 45 degrees
    r.t_wv = 6;                   // thinner than the beam web
    Rec_EC3_1_8_Hint_Pending = 0;
    Listing l;
    EXPECT_EQ(Gk20_Check_Geometry(&r, l.f, 0, 0), 0);
    std::string t = l.text();
    EXPECT_NE(t.find(cp("Stegblechdicke der Voute t╬\\wv╬r = 6.0 mm < Trägerstegdicke t╬\\wb╬r = 8.6 mm    ")),
              std::string::npos) << t;
    EXPECT_NE(t.find(cp("Winkel zwischen Voutenflansch und Trägerflansch ║╬\\v╬r = 50.0° > 45°    ")), std::string::npos)
        << t;
    EXPECT_EQ(t.find("Flanschdicke der Voute"), std::string::npos) << t;  // a passed rule is not listed
    EXPECT_NE(t.find("EC 3-Bedingung"), std::string::npos) << t;
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 1);
    Rec_EC3_1_8_Hint_Pending = 0;

    // each rule broken is said with its values, list or no list
    for (FILE *to : {l.f, static_cast<FILE *>(nullptr)}) {
        std::vector<std::string> heard;
        void *before_arg = nullptr;
        const Rec_EC3_Rule_Hearer before = Rec_Hear_EC3_Rules(
            [](void *into, const char *rule) { static_cast<std::vector<std::string> *>(into)->push_back(rule); },
            &heard, &before_arg);
        Gk20_Check_Geometry(&r, to, 0, 0);
        Rec_Hear_EC3_Rules(before, before_arg, nullptr);
        EXPECT_EQ(heard, (std::vector<std::string>{cp("Stegblechdicke der Voute t_wv = 6.0 mm < Trägerstegdicke t_wb = 8.6 mm"),
                                                   cp("Winkel zwischen Voutenflansch und Trägerflansch alpha_v = 50.0° > 45°")}))
            << (to ? "with a list" : "without");
    }
    Rec_EC3_1_8_Hint_Pending = 0;

    // every rule on request, each with its verdict; none without the rule report
    Gk20_Record ok = haunch(10);
    Listing all;
    Gk20_Check_Geometry(&ok, all.f, 1, 0);
    t = all.text();
    EXPECT_NE(t.find(cp("Flanschdicke der Voute t╬\\fv╬r = 15.0 mm > Trägerflanschdicke t╬\\fb╬r = 13.5 mm    ")),
              std::string::npos) << t;
    EXPECT_NE(t.find(cp("Flanschbreite der Voute b╬\\fv╬r = 180.0 mm")), std::string::npos) << t;
    EXPECT_EQ(t.find("EC 3-Bedingung"), std::string::npos) << t;
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 0);
    r.rule_report = 0;
    Listing none;
    Gk20_Check_Geometry(&r, none.f, 1, 0);
    EXPECT_EQ(none.text(), "");
}

TEST(Gk20File, RoundTripAndWeldThroatOfOlderFiles) {
    Gk20_Record r = haunch(12);
    r.s_v = 6, r.s_b = 21, r.V_Ed_v = 150000, r.sigma_com_Ed = 120, r.c_st = 20, r.file_switch = 1;
    r.stiffened = 1;
    Plate_Clear(&r.stiffener);
    r.stiffener.t = 10, r.stiffener.b = 80;
    Mat_Init(&r.stiffener.mat);
    Gk20_Record back, again;
    Gk20_Reset(&back);
    Gk20_Reset(&again);
    const std::string s = text_of(&r);
    EXPECT_EQ(s.rfind(" 8\n 10.000000 15.000000 180.000000 12.000000\n", 0), 0u) << s;
    ASSERT_EQ(read_of(s, &back), 0);
    const std::string first = text_of(&back);
    ASSERT_EQ(read_of(first, &again), 0);
    EXPECT_EQ(text_of(&again), first);
    EXPECT_EQ(back.s_v, 6);  // version 8 holds the leg
    EXPECT_EQ(back.s_b, 21);
    EXPECT_EQ(back.V_Ed_v, 150000);
    EXPECT_EQ(back.stiffened, 1);
    EXPECT_EQ(back.stiffener.t, 10);
    EXPECT_EQ(back.file_switch, 1);
    EXPECT_EQ(back.section_class, 1);
    EXPECT_EQ(back.beam_check, 1);

    // version 6: the same record without the reserved tail, s_v read as the weld throat
    std::string profile;
    Profile_Record cleared;
    Profile_Clear(&cleared);
    ASSERT_TRUE(record_text::write_text(&cleared, profile, Profile_Write));
    const std::string tail = " 0.000000 0.000000 0.000000 0\n" + profile + " 0 0 0 0.000000\n";
    ASSERT_EQ(s.substr(s.size() - tail.size()), tail);
    const std::string v6 = " 6" + s.substr(2, s.size() - 2 - tail.size());
    Gk20_Record old;
    Gk20_Reset(&old);
    ASSERT_EQ(read_of(v6, &old), 0);
    EXPECT_NEAR(old.s_v, 6 * std::sqrt(2.0), 1e-12);
    EXPECT_EQ(old.file_switch, 1);

    Gk20_Record z;
    Gk20_Reset(&z);
    EXPECT_EQ(read_of(" 0\n", &z), 0);
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(read_of(" 9\n", &z), 1);
    Rec_Quiet_Mode = quiet;
    EXPECT_EQ(read_of(s.substr(0, s.size() / 2), &z), 1);
    EXPECT_EQ(read_of(s.substr(0, s.size() - 10), &z), 1);
}

TEST(Gk20Module, CopyAndEcho) {
    Gk20_Record r = haunch(12), c, z;
    r.s_v = 6, r.s_b = 21, r.V_Ed_v = 150000, r.sigma_com_Ed = 120;
    r.rule_report = 0;
    Gk20_Compute(&r, nullptr, 0);
    Gk20_Copy(&r, &c);
    EXPECT_EQ(text_of(&c), text_of(&r));
    EXPECT_EQ(c.rule_report, 1);  // not copied
    EXPECT_EQ(c.F_c_v_Rd, 0);
    Gk20_Copy(nullptr, &c);
    Gk20_Reset(&z);
    EXPECT_EQ(text_of(&c), text_of(&z));
    EXPECT_EQ(z.section.origin, PROFILE_ORIGIN_LIBRARY);
    EXPECT_EQ(Gk20_Clear_Results(nullptr), nullptr);

    Listing l;
    Gk20_Print(&r, l.f, 0);
    const std::string t = l.text();
    for (const char *line :
         {"Träger:\n", "Höhe h╬\\b╬r = 400.0 mm,  Stegdicke t╬\\w,b╬r = 8.6 mm,  Flanschdicke t╬\\f,b╬r = 13.5 mm,  "
                       "Flanschbreite b╬\\f,b╬r = 180.0 mm\n",
          "Steghöhe zwischen den Ausrundungen d╬\\b╬r = h╬\\b╬r - 2╬/.╬r(t╬\\f,b╬r+s╬\\b╬r) = 331.0 mm\n", "Voute:\n",
          "Ausrundung bzw. Länge des Schweißnahtschenkels am Voutensteg s╬\\v╬r = 6.0 mm\n",
          "Länge, Neigungswinkel L╬\\v╬r = 1000.0 mm,  ║╬\\v╬r = 12.0°,  h╬\\v╬r = L╬\\v╬r╬/.╬rtan(║╬\\v╬r) = 212.56 mm\n",
          "Anschnitt Voute-Stütze:\n",
          "Querschnittsklasse des Voutenflanschs 1 ╬S(plastische Momententragfähigkeit, plastische Rotationskapazität)╬r\n",
          "Querkraft V╬\\Ed,v╬r = 150.00 kN\n", "Anschnitt Voute-Träger:\n",
          "╠╬\\com,Ed╬r = 120.0 N/mm²\n",
          "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M1╬r = 1.00  (benutzerdefiniert)\n"})
        EXPECT_NE(t.find(cp(line)), std::string::npos) << line << "\n" << t;
}

TEST(Gk20Fuzz, CorpusReplays) {
    Replay_Corpus("gk20_corpus", [](const uint8_t *d, size_t n) { return Gk20_Reader_Fuzz_One(d, n); });
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
