// Designs that EN 1993 refuses, each with a value worked by hand and the verdict the standard
// gives: a bracket loaded beyond its shear resistance names the check that governs and the one that
// could not be carried out, a lifting load is never "no load", a beam flange wider than its end
// plate is an input error, and a nearly unloaded bracket needs no check.
#include "konsole_checks.h"
#include "konsole_report.h"

#include "annex_active.h"
#include "bracket_record_check.h"
#include "design_corpus.h"
#include "example_components.h"
#include "konsole_report_test_util.h"
#include "plat_headless.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Built;
using example_components::catalogue_section;
using example_components::Example;
using konsole_list_test::cp;

// The number behind the first `marker` (UTF-8) of the list; NaN when the marker is missing.
double value_after(const std::string &list, const char *marker) {
    const std::string m = cp(marker);
    const size_t at = list.find(m);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(list.c_str() + at + m.size(), nullptr);
}

bool has(const std::string &list, const char *utf8) { return list.find(cp(utf8)) != std::string::npos; }

struct Design {
    const char *what;
    Example example;
    std::function<void(Konsole_Record *)> edit;
    const char *marker;  // the list text the hand value follows (none: no value to compare)
    double hand;         // the value worked by hand
    double tolerance;
    bool proven;  // the verdict of the standard
    std::vector<const char *> present;
    std::vector<const char *> absent = {};
};

// An IPE 360 in S355 with a 15 degree haunch 1650 mm long (web 8, flange 170 x 12.7, the beam's)
// on an HE 400 B column, welded with 9 mm at the flanges and 6 mm at the web; F kN at 1550 mm.
std::function<void(Konsole_Record *)> haunched_ipe360(double F) {
    return [=](Konsole_Record *r) {
        r->steel.grade = 2;
        r->fatigue_check = 0;
        r->data.column = catalogue_section(5, "HE400B");
        Konsole_Side_Record &s = r->data.side[0];
        s.bracket = catalogue_section(4, "IPE360");
        s.L_k = 1650;
        s.alpha_v = 15;
        s.t_w_v = 8, s.b_f_v = 170, s.t_f_v = 12.7, s.a_v = 4;
        s.weld_top.a = s.weld_bottom.a = 9, s.weld_web.a = 6;
        s.a = 1550;
        example_components::set_load(r->uls_cases[0], 0, F, 0);
    };
}

// K001's load carrier, F and H in kN.
std::function<void(Konsole_Record *)> load(double F, double H) {
    return [=](Konsole_Record *r) { example_components::set_load(r->uls_cases[0], 0, F, H); };
}

}  // namespace

TEST(KonsoleRefusedDesigns, HandValuesAndVerdicts) {
    test_support::Shipped_Catalogue catalogue;
    plat::headless::begin_test(0);  // the components' boxes, answered ok
    const std::vector<Design> designs = {
        // HE 280 A in S235: A_v = A - 2 b t_f + (t_w + 2 r) t_f = 9726 - 7280 + 728 = 3174 mm^2,
        // V_pl,Rd = 3174 * 235 / sqrt(3) / 1.0 = 430.64 kN; V_Ed = 600 kN: 600 / 430.64 = 1.393.
        // The beam flange in compression has no resistance left; the load introduction's 2.347
        // governs the list, and the connection is named as not verified.
        {"K001, F = 600 kN, H = 100 kN: V_Ed > V_pl,Rd",
         Example::K001,
         load(600, 100),
         "V╬\\Ed╬r/V╬\\pl,Rd╬r = ",
         600.0 / (3174 * 235 / std::sqrt(3.0) * 1e-3),
         0.001,
         false,
         {"Querkrafttragfähigkeit überschritten", "╬SLasteinleitung in die Konsole\n",
          "Anschluss an die Stütze: nicht nachgewiesen (Fehler bei der Berechnung",
          "Tragfähigkeit nicht gewährleistet"}},
        // F = -150 kN lifts the load carrier off the bracket: the web root in transverse tension, the
        // ribs and their welds are not checked, so the bracket cannot pass
        {"K001, F = -150 kN: uplift",
         Example::K001,
         load(-150, 20),
         "Lk 1: F╬\\z,Ed╬r = ",
         -150.0,
         0.005,
         false,
         {"(abhebend)", "Lasteinleitung in die Konsole: abhebende Last nicht nachgewiesen",
          "Tragfähigkeit nicht gewährleistet"}},
        // an HE 200 B bracket, which fails downwards at 320 kN, does not pass upwards
        {"HE 200 B, F = -320 kN: uplift",
         Example::K001,
         [](Konsole_Record *r) {
             r->data.side[0].bracket = catalogue_section(5, "HE200B");
             example_components::set_load(r->uls_cases[0], 0, -320, 0);
         },
         "Lk 1: F╬\\z,Ed╬r = ",
         -320.0,
         0.005,
         false,
         {"abhebende Last nicht nachgewiesen"}},
        // HE 400 A (flange 300 mm) on K002's 280 mm end plate: the flange would overhang the plate
        {"K002 left: HE 400 A on a 280 mm end plate",
         Example::K002,
         [](Konsole_Record *r) { r->data.side[1].bracket = catalogue_section(5, "HE400A"); },
         "Trägerflansch breiter als das Stirnblech: b╬\\f╬r = ",
         300.0,
         0.05,
         false,
         {"b╬\\p╬r = 280.0 mm", "Fehler in den Eingabedaten",
          // no check of the refused side ran: none of them is "not needed"
          "Anschluss an die Stütze links: nicht nachgewiesen (Fehler in den Eingabedaten)",
          // the right side's own panel check needs the refused side's forces
          "Anschluss an die Stütze rechts: nicht nachgewiesen (Stützenstegfeld: Schnittgrößen der anderen Seite fehlen)",
          "Lasteinleitung in die Konsole links: nicht nachgewiesen (Fehler in den Eingabedaten)",
          "Ermüdung der Verbindung / des Profils links: nicht nachgewiesen (Fehler in den Eingabedaten)"},
         {"vernachlässigbar", "keine Spannungsschwingbreite"}},
        // a damage equivalence factor of 0 would leave no stress range, and a fatigue factor of 0 no
        // strength: the fatigue checks are not carried out, the field named in their chapters and in
        // the final result, and nothing of them is "not needed"
        {"K001, lambda_sigma = 0",
         Example::K001,
         [](Konsole_Record *r) { r->data.side[0].lambda_sigma = 0; },
         nullptr,
         0,
         0,
         false,
         {"Eingabefehler: Schadensäquivalenzfaktor ┼╬\\╠╬r = 0.000 < 0.001  ê  Nachweis wird nicht geführt !!",
          "Ermüdung der Verbindung / des Profils: nicht nachgewiesen (Eingabefehler: Schadensäquivalenzfaktor "
          "┼╬\\╠╬r = 0.000 < 0.001)"},
         {"keine Spannungsschwingbreite", "vernachlässigbar", "***"}},
        {"K001, lambda_tau = 0",
         Example::K001,
         [](Konsole_Record *r) { r->data.side[0].lambda_tau = 0; },
         nullptr,
         0,
         0,
         false,
         {"Eingabefehler: Schadensäquivalenzfaktor ┼╬\\Í╬r = 0.000 < 0.001"},
         {"keine Spannungsschwingbreite", "vernachlässigbar"}},
        {"K001, gamma_Mf = 0 given",
         Example::K001,
         [](Konsole_Record *r) {
             r->data.gamma_Mf_from_annex = 0;
             r->data.gamma_Mf = 0;
         },
         nullptr,
         0,
         0,
         false,
         {"Eingabefehler: Materialsicherheit für Ermüdung └╬\\Mf╬r = 0.00 < 0.5"},
         {"keine Spannungsschwingbreite", "vernachlässigbar", "***"}},
        // An IPE 360 in S355 with a 15 degree haunch 1650 mm long (h = 360 + 1650 tan 15 = 802.1 mm,
        // class 3) on an HE 400 B column, 515 kN at 1550 mm. Above 600 mm the web counts with
        // 0.2 t_w = 1.6 mm: W_el of the plates 170 x 12.7, 1.6 x 776.7, 170 x 12.7 = 1833.29 cm3,
        // F_c,f,Rd = 1833.29e3 * 355 / (802.1 - 12.7) = 824.43 kN, F_c,v,Rd = 824.43 cos 15 = 796.34 kN
        // (with the whole web 1067.01 kN, which passed the joint)
        {"IPE 360 with a haunch deeper than 600 mm",
         Example::K001,
         haunched_ipe360(515),
         "cos ║╬\\v╬r = ",
         796.34,
         0.01,
         false,
         {"Tragfähigkeit nicht gewährleistet", "Anschluss an die Stütze: Die Gesamttragfähigkeit der Verbindung ist "
                                               "ggf. nicht gewährleistet (s. Hinweise)"}},
        // 1 N: the checks run with it and compute utilisations of 0.000, which are computed, not
        // "not needed"; the fatigue check governs
        {"K001, F = 1 N",
         Example::K001,
         load(0.001, 0),
         nullptr,
         0,
         0,
         true,
         {"Nachweis erbracht", "mit Vorbehalt:", "Quersteifen als starre, nicht beulende Lagerung vorausgesetzt"},
         {"vernachlässigbar"}},
        // K001 without its column stiffeners under a large tension: the unstiffened column flange
        // is refused (b_eff = 8 + 2 * 24 + 7 * 13 = 147 mm < 235/360 * 280 = 182.8 mm), after another
        // component reached a utilisation above 1; the final result names that utilisation, not a
        // smaller one of another check, and the rule that refuses the flange
        {"K001 without column stiffeners, H = -400 kN",
         Example::K001,
         [](Konsole_Record *r) {
             r->data.stiffener_switch = 0;
             example_components::set_load(r->uls_cases[0], 0, 150, -400);
         },
         nullptr,
         0,
         0,
         false,
         {"Anschluss an die Stütze: Stützenflansch ohne Steifen: b╬\\eff╬r < (f╬\\yp╬r/f╬\\up╬r)",
          "der Anschluss ist auszusteifen (EN 1993-1-8, 4.10(3))"},
         {"Anschluss an die Stütze: nicht nachgewiesen"}},
        // K001 without column stiffeners and fatigue, its bracket 750 mm long with 10 mm flange
        // welds and the load of 20 kN at 730 mm: the unstiffened column flange is refused as above.
        // Of what was computed the column web in compression is the largest: the flange force N_b,c
        // = M_d/z = 14.60 kNm / 257.0 mm = 56.81 kN against F_c,w,Rd = 328.66 kN, 0.173; the face
        // section's elastic check gives sigma_v = (13.6² + 3 8.9²)^0.5 = 20.6 N/mm² at the web's top
        // (I_y = 13670 cm4, z = 127 mm; tau = V S / (I t_w) with S = 280 13 133.5 mm³), 20.62/235 =
        // 0.088. The flange's U_c/t = 0.151 sets its c/t against its class's limit: whether the
        // elastic check applies, no utilisation.
        {"K001 without column stiffeners, F = 20 kN at 730 mm",
         Example::K001,
         [](Konsole_Record *r) {
             r->data.stiffener_switch = 0;
             r->fatigue_check = 0;
             Konsole_Side_Record &s = r->data.side[0];
             s.L_k = 750;
             s.a = 730;
             s.weld_top.a = s.weld_bottom.a = 10;
             s.weld_web.a = 3;
             example_components::set_load(r->uls_cases[0], 0, 20, 0);
         },
         nullptr,
         0,
         0,
         false,
         {"max U = 0.173", "F╬\\c,Ed╬r/F╬\\c,Rd╬r = 56.81/328.66 = 0.173", "U╬\\╠╬r = 0.088",
          "der Anschluss ist auszusteifen (EN 1993-1-8, 4.10(3))"},
         {"max U = 0.151"}},
        // five bolt rows on an HE 450 B at an HE 300 M, the fifth on the bracket's lower flange
        {"HE 450 B on HE 300 M, five rows, row 5 on the flange",
         Example::K001,
         [](Konsole_Record *r) {
             Konsole_Data_Block &d = r->data;
             d.column = catalogue_section(5, "HE300M");
             d.side[0].bracket = catalogue_section(5, "HE450B");
             d.side[0].conn_type = KONSOLE_BOLTED;
             Konsole_Start_Bolted_Side(&d, 0);
             Konsole_Side_Record &s = d.side[0];
             s.rows = 5;
             s.e_o = 70;
             s.h_p_o = s.h_p_u = 20;
             for (int i = 0; i < 4; ++i) s.spacing[i] = i < 3 ? 100 : 85;
             example_components::set_load(r->uls_cases[0], 0, 300, 0);
         },
         nullptr,
         0,
         0,
         false,
         {"Fehler in den Eingabedaten", "Anschluss an die Stütze: nicht nachgewiesen (Fehler in den Eingabedaten)",
          "Lasteinleitung in die Konsole: nicht nachgewiesen (Fehler in den Eingabedaten)"},
         {"vernachlässigbar", "keine Spannungsschwingbreite"}},
        // K002's left end plate extended 100 mm above the flange with its second row 150 mm below
        // the first: the T-stub of the extension is taken as an L-stub, whose resistances the
        // connection halves; the method covers that, and the verdict reserves nothing for it (only
        // the load ribs' rigid support, as for every design with them), with the connection check
        // on and off
        {"K002 left, an extension the T-stub model takes as an L-stub",
         Example::K002,
         [](Konsole_Record *r) {
             r->data.side[1].h_p_o = 100;
             r->data.side[1].spacing[0] = 150;
         },
         nullptr,
         0,
         0,
         true,
         {"Berechnung als L-Stummel", "L-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert", "Nachweis erbracht",
          "mit Vorbehalt:", "Quersteifen als starre, nicht beulende Lagerung vorausgesetzt"},
         {"Gültigkeit"}},
        {"the same with the connection check off",
         Example::K002,
         [](Konsole_Record *r) {
             r->conn_check = 0;
             r->data.side[1].h_p_o = 100;
             r->data.side[1].spacing[0] = 150;
         },
         nullptr,
         0,
         0,
         true,
         {"Nachweis erbracht", "mit Vorbehalt:", "Quersteifen als starre, nicht beulende Lagerung vorausgesetzt"},
         {"Gültigkeit"}},
        // the control: the shipped example passes, with no failed check named and only the
        // reservation of its load ribs, taken as a rigid support no check tests
        {"K001 as shipped",
         Example::K001,
         {},
         nullptr,
         0,
         0,
         true,
         {"Nachweis erbracht", "mit Vorbehalt:",
          "Lasteinleitung: Quersteifen als starre, nicht beulende Lagerung vorausgesetzt (EN 1993-1-5, 9.4)"}},
    };
    for (const Design &d : designs) {
        SCOPED_TRACE(d.what);
        // the records take their defaults from the active annex: the hand values are those of the
        // recommended values, with no annex active as at the program's start, whatever a test
        // before this one left active
        Nad_Test_Reset();
        Built b(d.example);
        if (d.edit) d.edit(b.r);
        Konsole_Derive_And_Check(b.r);
        b.r->print.result_detail = 2;
        const std::string list = konsole_list_test::capture([&](FILE *f) { Konsole_Calculate_And_Report(b.r, f); });
        if (d.marker) { EXPECT_NEAR(value_after(list, d.marker), d.hand, d.tolerance) << list; }
        for (const char *p : d.present) EXPECT_TRUE(has(list, p)) << p;
        for (const char *a : d.absent) EXPECT_FALSE(has(list, a)) << a;
        const bool proven = !b.r->total_error && b.r->total_governing >= -0.1 && b.r->total_governing <= 1.0;
        EXPECT_EQ(proven, d.proven) << list;
        EXPECT_EQ(has(list, "Nachweis erbracht"), d.proven);
        if (d.proven) {
            EXPECT_FALSE(has(list, "Fehler"));
            bool reserved = false;
            for (const char *p : d.present) reserved = reserved || std::string(p) == "mit Vorbehalt:";
            // the recommended values in place of an annex not read are a reservation of every verdict
            reserved = reserved || *Nad_Fallback_Warning() != '\0';
            EXPECT_EQ(has(list, "Vorbehalt"), reserved);
        }
    }
    plat::headless::end_test();
}

}  // namespace BRACKET_TEST_FILE_ID
