// Designs whose joint the rule of EN 1993-1-8 decides where a shortcut would pass it: the backing
// plate the user gave (not one of the default size), a compressive axial force that raises the
// force of the compression zone while it lowers the moment about it, the axial force of a joint
// whose flanges are both in compression, and the lever arm of a welded section with flanges of
// different thickness. Each design is an example record changed as an
// engineer would enter it and run in batch as the main job runs it; the value worked by hand and
// the verdict stand beside each case.
#include "design_corpus.h"
#include "example_run.h"

#include "bolt_check.h"
#include "fastener.h"
#include "mat_record.h"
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

// A steel grade of the fixed table (0 S235, 1 S275, 2 S355) for a part of thickness t.
void steel(Material_Record &m, int grade, double t) {
    Material_Record s = m;
    s.mat_class = MAT_CLASS_STEEL;
    s.grade = grade;
    s.own_values = 0;
    Mat_Check_Plausibility(&s, t, nullptr, 0, "");
    Mat_Copy_For_Thickness(&s, &m, t);
}

// K001 turned into a one-sided design without fatigue: the column given, unstiffened, the load
// carrier at a with the loads F and H (kN, H positive in compression).
void one_side(Konsole_Record *r, const char *column, const char *bracket, double a, double F, double H) {
    Konsole_Data_Block &d = r->data;
    Profile_Set_From_Library(&d.column, column);
    d.stiffener_switch = 0;
    Konsole_Side_Record &s = d.side[0];
    Profile_Set_From_Library(&s.bracket, bracket);
    s.a = a;
    r->fatigue_check = 0;
    set_load(r->uls_cases[0], 0, F, H);
}

// The side switched to an end plate of t x b with overhangs h_o, h_u, e_2, the first row e_o from
// the top and the rows' spacings, M24 10.9 preloaded bolts with the shank in the shear plane.
void end_plate(Konsole_Side_Record &s, double t, double b, double h_o, double h_u, double e_2, double e_o,
               const std::vector<double> &spacings) {
    s.conn_type = KONSOLE_BOLTED;
    s.shear_plane = 0;
    Bolt_Init(&s.bolt);
    s.bolt.size = 8;        // M24
    s.bolt.bolt_class = 6;  // 10.9
    s.bolt.preloaded = 1;
    Bolt_Check_Validity(&s.bolt, nullptr, 0);
    s.end_plate.t = t;
    s.end_plate.b = b;
    s.h_p_o = h_o;
    s.h_p_u = h_u;
    s.e_2 = e_2;
    s.e_o = e_o;
    s.rows = int(spacings.size()) + 1;
    for (std::size_t i = 0; i < spacings.size(); ++i) s.spacing[i] = spacings[i];
}

// HE 200 A S235 column without stiffeners, IPE 360 S355 on a 30 x 200 mm end plate with 80 mm
// overhangs (520 mm long), e_2 45, rows at 40 mm from either end (one tension row, in the upper
// extension), M24 10.9 preloaded, welds 7/5/7, L_k 400, the load carrier at a = 300 mm, F 200 kN;
// a backing plate of 10 mm with the width and length given (none without).
std::function<void(Konsole_Record *)> backing_on_he200a(double b_bp, double l_bp) {
    return [b_bp, l_bp](Konsole_Record *r) {
        r->uniform_steel_switch = 0;
        one_side(r, "HE200A", "IPE360", 300, 200, 0);
        Konsole_Data_Block &d = r->data;
        Konsole_Side_Record &s = d.side[0];
        s.L_k = 400;
        s.weld_top.a = s.weld_bottom.a = 7;
        s.weld_web.a = 5;
        end_plate(s, 30, 200, 80, 80, 45, 40, {440});
        s.packing_switch = b_bp > 0 ? 1 : 0;
        s.packing.t = 10;
        s.packing.b = b_bp;
        s.packing.l = l_bp;
        steel(d.column.mat, 0, Profile_Max_Thickness(&d.column));
        steel(s.bracket.mat, 2, Profile_Max_Thickness(&s.bracket));
        steel(s.end_plate.mat, 2, s.end_plate.t);
        steel(s.packing.mat, 0, s.packing.t);
        steel(s.stiffener.mat, 2, s.stiffener.t);
    };
}

// K002 on an HE 240 A column in S275 with a 10 mm backing plate of b x l under the left side's
// three tension rows (M20, 85 mm apart).
std::function<void(Konsole_Record *)> backing_on_he240a(double b_bp, double l_bp) {
    return [b_bp, l_bp](Konsole_Record *r) {
        r->steel.grade = 1;
        Profile_Set_From_Library(&r->data.column, "HE240A");
        Konsole_Side_Record &s = r->data.side[1];
        s.packing_switch = 1;
        s.packing.t = 10;
        s.packing.b = b_bp;
        s.packing.l = l_bp;
    };
}

// A welded HE 200 B S355 bracket (flange welds 12, web weld 6 mm, L_k 850) on an unstiffened
// HE 300 B S355 column, the load carrier at a = 800 mm, F 190 kN and H kN.
std::function<void(Konsole_Record *)> welded_he200b(double H) {
    return [H](Konsole_Record *r) {
        r->steel.grade = 2;
        one_side(r, "HE300B", "HE200B", 800, 190, H);
        Konsole_Side_Record &s = r->data.side[0];
        s.L_k = 850;
        s.weld_top.a = s.weld_bottom.a = 12;
        s.weld_web.a = 6;
    };
}

// An IPE 360 S355 bracket (L_k 700) on an unstiffened HE 300 B S355 column, end plate 25 x 200 mm
// with an 80 mm upper overhang, three rows of M24 10.9 (40 mm from the top, then 100 and 90 mm),
// welds 7/5/7, the load carrier at a = 650 mm, F 410 kN and H kN.
std::function<void(Konsole_Record *)> bolted_ipe360(double H) {
    return [H](Konsole_Record *r) {
        r->steel.grade = 2;
        one_side(r, "HE300B", "IPE360", 650, 410, H);
        Konsole_Side_Record &s = r->data.side[0];
        s.L_k = 700;
        s.weld_top.a = s.weld_bottom.a = 7;
        s.weld_web.a = 5;
        end_plate(s, 25, 200, 80, 0, 45, 40, {100, 90});
    };
}

// A welded I section 300 mm deep with a 10 mm web, flanges 200 x 10 (top) and 200 x 40 (bottom)
// and 6 mm welds, in S355 (L_k 600, flange welds 8, web weld 5 mm) on an HE 300 B column, the load
// carrier at a = 500 mm, F 150 kN.
void monosymmetric_bracket(Konsole_Record *r) {
    r->steel.grade = 2;
    one_side(r, "HE300B", "IPE300", 500, 150, 0);
    Profile_Record &p = r->data.side[0].bracket;
    Profile_Clear(&p);
    p.origin = PROFILE_ORIGIN_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = 300, p.t_w = 10, p.b_o = p.b_u = 200, p.t_o = 10, p.t_u = 40;
    p.a_top = p.a_bottom = 6;
    Mat_Init(&p.mat);
    Profile_Build(&p, nullptr, 0, "");
    Konsole_Side_Record &s = r->data.side[0];
    s.L_k = 600;
    s.weld_top.a = s.weld_bottom.a = 8;
    s.weld_web.a = 5;
}

// A short HE 280 A bracket (L_k 150, the load carrier at a = 50 mm, welds 5/3 mm) on the end
// plate the program proposes, 20 mm thick, at an unstiffened HE 300 B column: F and H (kN).
std::function<void(Konsole_Record *)> short_bolted_he280a(double F, double H) {
    return [F, H](Konsole_Record *r) {
        one_side(r, "HE300B", "HE280A", 50, F, H);
        Konsole_Side_Record &s = r->data.side[0];
        s.L_k = 150;
        s.weld_top.a = s.weld_bottom.a = 5;
        s.weld_web.a = 3;
        example_components::bolt_side(r, 0);
        s.end_plate.t = 20;
    };
}

}  // namespace

TEST(JointRuleDesigns, HandValuesAndVerdicts) {
    const List_Design designs[] = {
        // The plate given, 40 x 40 mm, is computed at the washer's 44 mm and the list says so. It
        // needs (200 - 6.5)/2 - 18 - 3 = 75.75 mm across (EN 1993-1-8 6.2.4.3): it adds nothing, F_T,1,Rd = 166.30 kN
        // as without it (not 254.86 kN of a 96 mm plate that the
        // user never gave), M_j,Rd = 166.30 * 0.3937 = 65.5 kNm, M_Ed = 200 * 0.330 = 66.0 kNm,
        // U = 1.008.
        {"backing_given",
         Example::K001,
         backing_on_he200a(40, 40),
         {"Breite bbp = 40.0 mm, Länge lbp = 40.0 mm", "bbp = 40.0 mm < dp = 44.0 mm → gerechnet mit bbp = 44.0 mm !!",
          "lbp = 40.0 mm < dp = 44.0 mm → gerechnet mit lbp = 44.0 mm !!",
          "Flanschverstärkung: bbp = 44.0 mm < (bc-twc)/2-s-3 = 75.8 mm,",
          "lbp = 44.0 mm ≥ Σp+d0 = 26.0 mm → nicht wirksam",
          "FT,1,Rd = ((8·n-2·ew)·Mpl,1,Rd) / (2·m·n-ew·(m+n)) = 166.30 kN", "Mj,Rd = Σ(Ftr,Rd·hr) = 65.5 kNm",
          "MEd/Mj,Rd = 1.008 > 1 nicht ok !!"},
         {"bbp = 96.0 mm", "Mbp,Rd = (0.25"},
         false},
        {"backing_none",
         Example::K001,
         backing_on_he200a(0, 0),
         {"FT,1,Rd = ((8·n-2·ew)·Mpl,1,Rd) / (2·m·n-ew·(m+n)) = 166.30 kN", "MEd/Mj,Rd = 1.008 > 1 nicht ok !!"},
         {"Flanschverstärkung"},
         false},
        // Three tension rows under a plate of 100 x 200 mm, which reaches (240 - 7.5)/2 - 21 - 3 =
        // 92.25 mm across and beyond the rows with their holes, 2 * 85 + 22 = 192 mm: it counts in
        // mode 1 of every row, M_bp,Rd = 0.25 * 349.1 * 10² * 275 = 2.40 kNm (Σl_eff,1 = 349.1 mm) in row 1, which
        // takes
        // F_T,1,Rd = 323.93 kN (235.38 kN without it), M_j,Rd 58.7 kNm (56.3 kNm without it).
        {"backing_en",
         Example::K002,
         backing_on_he240a(100, 200),
         {"Flanschverstärkung: bbp = 100.0 mm ≥ (bc-twc)/2-s-3 = 92.3 mm,",
          "lbp = 200.0 mm ≥ Σp+d0 = 192.0 mm → wirksam",
          "Flanschverstärkung: Mbp,Rd = (0.25·Σleff,1·tbp2·fy) / γM0 = 2.40 kNm",
          "FT,1,Rd = ((8·n-2·ew)·Mpl,1,Rd+4·n·Mbp,Rd) / (2·m·n-ew·(m+n)) = 323.93 kN",
          "Mj,Rd = Σ(Ftr,Rd·hr) = 58.7 kNm"},
         {"nicht wirksam"},
         true},
        // H = 130 kN of compression, below 5 % N_pl,Rd = 138.59 kN: M_Ed = 139.0 - 130 * 0.0925 =
        // 126.97 kNm about the compression flange leaves the tension flange 0.949 of M_j,Rd =
        // 723.34 * 0.185 = 133.8 kNm, but the compression flange carries 126.97/0.185 + 130 =
        // 816.35 kN against F_c,wc,Rd = 723.34 kN: U = 1.129 (1.039 with N left out altogether).
        {"welded_compression",
         Example::K001,
         welded_he200b(130),
         {"MEd = Md - Nd·zbu = 126.97 kNm", "MEd/Mj,Rd = 0.949 < 1 ok",
          "Fc,Ed = MEd / zj + Nb,Ed = 816.35 kN, zj = Mj,Rd / ΣFt,Rd = 185.0 mm",
          "Fc,Ed/Fc,Rd = 816.35/723.34 = 1.129 > 1 nicht ok !!"},
         {},
         false},
        // The rows' resistances are cut to F_c,wc,Rd = 722.27 kN (the spread through the flush plate
        // at its lower edge s_p = t_p = 25 mm: EN 1993-1-8 6.2.6.2(1) takes at least t_p); M_Ed
        // leaves them 0.947, and the compression zone carries 0.947 * 722.27 + 120 = 804.3 kN:
        // U = 1.114.
        {"bolted_compression",
         Example::K001,
         bolted_ipe360(120),
         {"MEd/Mj,Rd = 0.947 < 1 ok", "Fc,Ed = MEd / zj + Nb,Ed = 804.34 kN, zj = Mj,Rd / ΣFt,Rd = 342.4 mm",
          "Fc,Ed/Fc,Rd = 804.34/722.27 = 1.114 > 1 nicht ok !!",
          "sp = tp + min(tp, max(0, hp,u - 21/2·ap)) = 25.0 mm"},
         {},
         false},
        // Both flanges in compression (F 100 kN at 50 mm, H 20 kN): the axial force counts with the
        // moment whatever its share of N_pl,Rd, and the line says why rather than comparing it
        // with a 5 % of 0 kN.
        {"both_flanges_compressed",
         Example::K001,
         short_bolted_he280a(100, 20),
         {"Normalkraft: Nb,Ed = |Nd| = 20.00 kN, beide Flansche auf Druck → Biege-/Drucktragfähigkeit"},
         {"5%·Npl,Rd = 0.00 kN"},
         true},
        // The flanges' centres lie 300 - 10/2 - 40/2 = 275.0 mm apart (not 300 - 10 = 290.0 mm of a
        // section made symmetric with its upper flange): M_j,Rd = 702.9 * 0.275 = 193.3 kNm.
        {"monosymmetric",
         Example::K001,
         monosymmetric_bracket,
         {"zb = 275.0 mm, zbo = 202.0 mm", "Abstand der Zugkraft vom Druckpunkt: z = 275.0 mm",
          "Mj,Rd = FRd·z = 193.3 kNm"},
         {"z = 290.0 mm", "zb = 290.0 mm"},
         true},
    };
    expect_lists_of(designs);
}

}  // namespace BRACKET_TEST_FILE_ID
