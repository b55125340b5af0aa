// Designs beside the examples whose lists must follow the rule of EN 1993 that decides them: the
// interaction of shear and tension ranges of a bolt in fatigue, a backing plate that is too small
// to count, the end row of an end plate beside the compression flange, and the tensile strength
// of a welded part thicker than 40 mm. Each design is an example record changed as an engineer
// would enter it, run in batch as the main job runs it; the value worked by hand and the verdict
// stand beside each case.
#include "example_run.h"

#include "bolt_check.h"
#include "fastener.h"
#include "profile_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;
using example_components::expect_lists_of;
using example_components::List_Design;
using example_components::set_load;

// The bolted side of a design: the bracket and bolts given, the end plate laid out as the page
// lays out a side switched to bolted.
void bolted_side(Konsole_Data_Block &d, const char *bracket, int size, int bolt_class) {
    Konsole_Side_Record &s = d.side[0];
    Profile_Set_From_Library(&s.bracket, bracket);
    s.conn_type = KONSOLE_BOLTED;
    s.shear_plane = 0;
    Bolt_Init(&s.bolt);
    s.bolt.size = size;
    s.bolt.bolt_class = bolt_class;
    s.bolt.large_wrench = 0;
    s.bolt.preloaded = 0;
    Bolt_Check_Validity(&s.bolt, nullptr, 0);
    s.end_plate.t = s.end_plate.b = s.e_o = s.e_2 = s.spacing[0] = 0;
    Konsole_Start_Bolted_Side(&d, 0);
}

}  // namespace

TEST(DesignRules, ListsFollowTheRuleThatDecides) {
    const List_Design designs[] = {
        // HE 200 B on an HE 300 B column, S355, 4 M16 8.8 (shank in the shear plane), end plate
        // 200 x 200 x 20, rows 35 mm from its edges and 130 mm apart, the load 30 mm from the plate;
        // fatigue 130 kN against 0, lambda_sigma 0.315, lambda_tau 0.5, gamma_Mf 1.15. Shear range
        // 130000 / (4 * 201.06) = 161.6 N/mm², U_tau = 1.15 * 0.5 * 161.6 / 100 = 0.929. Tension:
        // M = 130 * (30 + 20) = 6.50 kNm about the compression flange's centre, rows at 35 - 7.5 =
        // 27.5 and 157.5 mm, F_2 = 6.5e6 * 157.5 / (27.5² + 157.5²) = 40.05 kN, sigma = 40050 /
        // (2 * 157) = 127.5 N/mm², U_sigma = 1.15 * 0.315 * 127.5 / 50 = 0.924. Each alone passes;
        // EN 1993-1-9 8(3): 0.924^3 + 0.929^5 = 0.789 + 0.694 = 1.483 > 1. The page makes the 8.8 bolts
        // a preloaded HV set: no note on non-preloaded bolts.
        {"bolt_fatigue",
         Example::K001,
         [](Konsole_Record *r) {
             r->steel.grade = 2;
             Konsole_Data_Block &d = r->data;
             Profile_Set_From_Library(&d.column, "HE300B");
             bolted_side(d, "HE200B", 5, 5);
             d.side[0].a = 30;
             for (int i = 0; i < r->uls_count; ++i) set_load(r->uls_cases[i], 0, 150.0, 0.0);
             set_load(r->fatigue_cases[0], 0, 130.0, 0.0);
         },
         {"UΔσx = 0.924 ok", "UΔτ = 0.929 ok", "Interaktion Ui = UΔσx3+UΔτ5 = 1.483 > 1 nicht ok !!",
          "Ermüdungsnachweis [Pkt. 33]: max U = 1.483 > 1 nicht ok !!"},
         {"Nicht vorgespannte Schrauben"},
         false},
        // The same with 5.6 bolts, which cannot be preloaded: the fatigue ranges and their verdict stay,
        // and the list says that EN 1993-1-8 3.4.2(1) does not let such bolts carry frequently varying
        // tension, which the check cannot tell.
        {"bolt_fatigue_not_preloaded",
         Example::K001,
         [](Konsole_Record *r) {
             r->steel.grade = 2;
             Konsole_Data_Block &d = r->data;
             Profile_Set_From_Library(&d.column, "HE300B");
             bolted_side(d, "HE200B", 5, 2);
             d.side[0].a = 30;
             for (int i = 0; i < r->uls_count; ++i) set_load(r->uls_cases[i], 0, 150.0, 0.0);
             set_load(r->fatigue_cases[0], 0, 130.0, 0.0);
         },
         {"Nicht vorgespannte Schrauben sollten nach EC 3-1-8, 3.4.2(1) nicht bei häufig veränderlicher "
          "Zugbeanspruchung verwendet werden; dies wird nicht überprüft.",
          "Interaktion Ui = UΔσx3+UΔτ5 = 1.483 > 1 nicht ok !!"},
         {"vorgespannt (zur Info"},
         false},
        // K002's left end plate (280 x 20, M20 rows at 85 mm, e = 50, a_w 4): row 3 lies next to
        // the compression flange, an end row (EN 1993-1-8 Table 6.6): m = (280 - 8)/2 - 0.8 *
        // sqrt 2 * 4 - 50 = 81.47, l_eff,nc = 4m + 1.25e = 388.4 mm (not alpha m = 481.2), F_T,Rd
        // 273.02 kN like row 2; in the group of rows 1 to 3 it takes 2m + 0.625e + 0.5p = 236.7 mm:
        // 329.5 + 85 + 236.7 = 651.2 mm, 635.30 kN. Row 1 below the tension flange keeps alpha. Its
        // bolts are preloaded: no note on non-preloaded bolts in fatigue.
        {"end_row",
         Example::K002,
         {},
         {"(andere) äußere Schraubenreihe\nleff,cp,a = 2·π·m = 511.9 mm\nleff,nc,a = 4·m + 1.25·e = 388.4 mm\n",
          "Fep,Rd,1 = 306.19 kN, leff,1 = 481.2 mm\nFep,Rd,2 = 273.02 kN, leff,2 = 388.4 mm\n"
          "Fep,Rd,3 = 273.02 kN, leff,3 = 388.4 mm\n",
          "Fep,Rd,1-3 = 635.30 kN, Σleff = 651.2 mm, 3 Reihen"},
         {"Fep,Rd,3 = 306.19 kN", "Nicht vorgespannte Schrauben"},
         true},
        // K002 on an HE 240 A column with a 10 mm backing plate on the left side's column flange,
        // 4d = 80 mm square: it needs (240 - 7.5)/2 - 21 - 3 = 92.25 mm across and 170 + 22 = 192
        // mm along (EN 1993-1-8 6.2.4.3), so it adds nothing: row 1's F_T,1,Rd stays 201.14 kN, that
        // of the same design without the plate (276.82 kN with M_bp,Rd = 2.05 kNm counted).
        {"backing_small",
         Example::K002,
         [](Konsole_Record *r) {
             Profile_Set_From_Library(&r->data.column, "HE240A");
             Konsole_Side_Record &s = r->data.side[1];
             s.packing_switch = 1;
             s.packing.t = 10;
             s.packing.b = 80;
             s.packing.l = 80;
         },
         {"Flanschverstärkung: bbp = 80.0 mm < (bc-twc)/2-s-3 = 92.3 mm, lbp = 80.0 mm < Σp+d0 = 192.0 mm → "
          "nicht wirksam (reicht nicht bis 3 mm an die Ausrundung), Mbp,Rd = 0 !!",
          "FT,1,Rd = ((8·n-2·ew)·Mpl,1,Rd) / (2·m·n-ew·(m+n)) = 201.14 kN"},
         {"Mbp,Rd = (0.25"},
         true},
        {"backing_none",
         Example::K002,
         [](Konsole_Record *r) { Profile_Set_From_Library(&r->data.column, "HE240A"); },
         {"FT,1,Rd = ((8·n-2·ew)·Mpl,1,Rd) / (2·m·n-ew·(m+n)) = 201.14 kN"},
         {"Flanschverstärkung"},
         true},
        // K001 in S355 on an HD 400 x 347 column (flange 43.7 mm), flange welds 11 mm: the web weld
        // (a 4) decides, with f_u = 470 N/mm² of the column flange beyond 40 mm: f_1w,d = 470 / (0.9
        // * 1.25) = 417.78, f_2w,d = 0.9 * 470 / 1.25 = 338.40 N/mm², U_w = 167.88 / 417.78 = 0.402
        // (not 0.385 with the 490 N/mm² of thinner plates).
        {"thick_part",
         Example::K001,
         [](Konsole_Record *r) {
             r->steel.grade = 2;
             Profile_Set_From_Library(&r->data.column, "HD400X347");
             // the flange welds carry the whole bracket flange, which the unstiffened column web and
             // flange ask for (EN 1993-1-8 4.10(6)): 251.5 * 11 * 504 = 1394 kN > 1292 kN
             r->data.side[0].weld_top.a = r->data.side[0].weld_bottom.a = 11;
             // column stiffeners of class 3 beside the deep web, whose buckling the method excludes
             r->data.stiffener.t = 20;
         },
         {"σ1,w,Ed = 167.88 N/mm² < f1w,d = 417.78 N/mm²,\n σ2,w,Ed = 13.49 N/mm² < f2w,d = 338.40 N/mm² → Uw = "
          "0.402 < 1 ok"},
         {"435.56"},
         true},
    };
    expect_lists_of(designs);
}

}  // namespace BRACKET_TEST_FILE_ID
