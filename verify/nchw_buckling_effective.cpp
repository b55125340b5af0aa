// Web buckling by effective cross-sections (EN 1993-1-5 4, 5, 7 and 8): effective flange and web
// widths with the resistances of the effective section, flange-induced web buckling, shear
// buckling of the web and the interaction of bending and shear.
#include "nchw_buckling_check.h"
#include "nchw_buckling_reduced.h"

#include "buckle_panels.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "num_round.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_sketch_pens.h"
#include "plot_stream.h"
#include "profile_record.h"
#include "qclass.h"
#include "rec_version.h"
#include "sketch_plot.h"
#include "sketch_section.h"
#include "vexogrft_oli.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

// One absolute tolerance serves quantities of different size: areas in mm², stresses in N/mm²,
// resistances in N or Nmm and plain ratios. Forces are held in N and moments in Nmm; factors such
// as 0.001 and 1e-6 turn them into kN and kNm only for the list.
constexpr double kTol = 0.001;


// The end of a check line: " = u", its sign against 1 and the verdict.
void write_utilisation_end(FILE *list, double u) {
    OList_Printf(list, " = %.3lf  %s  1  %s\n", u, OList_Compare_Sign(float(u), 1.0f), Rec_Verdict_Utilisation(u));
}

// The section with effective flange widths, as a parametric section with its values.
Profile_Record with_flanges(const Profile_Record &p, double b_o, double b_u) {
    // Unreduced flanges: the section's own values serve (building a section is costly).
    if (b_o == p.b_o && b_u == p.b_u) return p;
    // The change is made on a copy, so p keeps its gross flanges. The build has to come after the
    // new widths, because area, centroid and second moment of the result are read by the callers.
    Profile_Record e = p;
    e.b_o = b_o;
    e.b_u = b_u;
    e.origin = PROFILE_ORIGIN_PARAMETRIC;
    Profile_Build(&e, nullptr, 0, "");
    return e;
}

// Stress at depth y below the top edge, compression positive. A positive M compresses the lower
// side, since y - z_s is positive there. With N = 100000 N, A = 5000 mm², M = 50e6 Nmm, I_y = 80e6
// mm⁴ and a point 140 mm below the centroid: 20 + 87.5 = 107.5 N/mm². A and I_y must not be zero,
// which run() checks beforehand.
double stress(const Profile_Record &p, double N, double M, double y) { return N / p.A + M / p.I_y * (y - p.z_s); }

// The effective section E with its ineffective web zone (depth d around z_h from the top edge) and
// the values of the reduced section.
struct Effective_Section {
    // E has the effective flanges but still the whole web; only A_eff, z_eff and I_eff have the
    // ineffective zone taken out. Mixing E.A or E.z_s with the _eff values would therefore mix two
    // different sections.
    Profile_Record E;
    double d, z_h, A_eff, z_eff, I_eff;
};

// The sketch of the effective section in a box of 3.8 x 5.0 cm at the left margin 9 cm, beside the
// section values written since the stored y position: the section with its effective flanges, the
// ineffective web zone hatched, the centroid with its axes and the distances to it.
void sketch_effective_section(FILE *list, const Profile_Record &p, const Effective_Section &e) {
    // The drawn copy gets the reduced area, centroid and second moment in place of those of E,
    // while its outline stays that of the section with effective flanges.
    Profile_Record Sk = e.E;
    Sk.A = e.A_eff;
    Sk.z_s = e.z_eff;
    Sk.I_y = e.I_eff;
    const double b_max = std::max(Sk.b_o, Sk.b_u), h = p.h;
    const double s = Num_Drawing_Scale(b_max, h, 3.8, 5.0, 1);
    // Leaves before the stored y position and the margins are touched, so the list goes on as if
    // no sketch had been asked for.
    if (!(s > 0)) return;
    OList_End_Paragraph(list);
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 9.0f, 0.0f);
    Gfx_Init_Screen_Colours();
    const double x0 = b_max / 2, y0 = 0;
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.section = &Sk;
    rq.x = x0, rq.y = y0;
    rq.scale = 1 / s;
    rq.fill_colour = 5;
    rq.edge_colour = 0;
    // s turns section lengths into drawing centimetres, so 0.6 / s is a 0.6 cm border in section
    // units. Depths run downwards from 0 at the top edge to h, as in stress().
    Plot_Begin_Graphic(list, -0.6 / s, h, b_max + 0.6 / s, 0, s, s, 0.0, nullptr);
    Plot_Set_Colour_Mode(1);
    Plot_Sketch_Pens();
    Sketch_Section(&rq, list, 1, 0, 1);
    const double t_w = p.t_w, d = e.d, z_h = e.z_h;
    Sketch_Rectangle(x0 - t_w / 2, y0 + z_h + d / 2, x0 + t_w / 2, y0 + z_h - d / 2, 0, 64, 1, 0);
    Gfx_Select_Plot_Colour(10);
    Plot_Point_Marker(x0, y0 + e.z_eff, "z", "y", 0.6, kPi / 2);
    Gfx_Select_Plot_Colour(0);
    Plot_Dimension(x0 + 0.48 / s, y0, x0 + 0.48 / s, y0 + e.z_eff, 0.1, -2);
    // The two web dimensions give the parts left above and below the ineffective zone. They are
    // drawn only when the centroid has moved by more than 0.1 mm against the full section.
    if (std::fabs(e.z_eff - p.z_s) > 0.1) {
        Plot_Dimension(x0 - 0.48 / s, y0 + p.t_o, x0 - 0.48 / s, y0 + z_h - d / 2, 0.1, -2);
        Plot_Dimension(x0 - 0.48 / s, y0 + z_h + d / 2, x0 - 0.48 / s, y0 + h - p.t_u, 0.1, 2);
    }
    Io_Printf_If_Open(Plot_State.stream, " -1\n");
    Plot_Set_Colour_Mode(0);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(list, 4, 0.0f);
    OLI_setYPositionCM(list, 1, -0.5f);
}

// One check by the method of effective cross-section areas: the section (thickened by the web
// plates while the check runs, restored at its end), its flange stresses, the effective flange
// widths, the web's edge stresses and effective widths, and the utilisations found.
struct Buckling_Run {
    // The members from here to sketch have no initialisers and are filled by position in
    // Nchw_Buckling_Effective_Section. Their order must match that list, and a new input belongs
    // in both places; the members after them start from their own initialisers.
    Profile_Record *section;
    // K = 1 switches the plate buckling check on and S = 1 the shear buckling check. n_s and t_s
    // describe the web plates: their number and their thickness.
    int n_s, K;
    double t_s, a, N, M, V, gamma_M0, gamma_M1;
    int S;
    FILE *list;
    int level, sketch;
    // Initialisers run in declaration order and before run() is called, so this copy and the
    // dimensions below are those of the section without web plates. p refers to the caller's own
    // section, which is why the copy is needed to put it back.
    const Profile_Record kept = *section;
    Profile_Record &p = *section;
    const double t_w0 = p.t_w;
    const double h_w = p.h - (p.t_o + p.t_u);
    // Depth of the fillet or weld between the flange face and the straight part of the web: the
    // root radius of a rolled section, the weld leg of a welded one. A throat of 5 mm gives 1.414
    // · 5 = 7.07 mm.
    const double c_o = p.rolled ? p.r_top : std::sqrt(2.0) * p.a_top;
    const double c_u = p.rolled ? p.r_bottom : std::sqrt(2.0) * p.a_bottom;
    const double f_y = p.mat.fy;
    // The full derivation is written through this pointer, which is null below level 2, so testing
    // it covers both the open list and the level.
    FILE *detail = list && level > 1 ? list : nullptr;
    const bool sketch_on = list && sketch && level != 0;
    // The list's indent on entry: the effective section's lines set their indents from it, since
    // each paragraph end puts the indent back to 0.
    const double indent = OList_Get_Left_Indent();
    double s_o = 0, s_u = 0;  // flange stresses
    // Kept apart from U: a check that cannot be carried out sets this flag and lets the run go on,
    // so run() can return 1 together with a utilisation from the remaining checks.
    bool failed = false;
    // U collects the largest utilisation of the checks, whereas U_pb keeps that of plate buckling
    // alone, which interaction() needs after shear buckling may have raised U.
    double U = 0, U_pb = 0;
    double b_eff_o = 0, b_eff_u = 0;  // effective flange widths
    bool web_free = false;  // no compression in the web after the flange reduction
    // plate buckling: the plate of the width checks, whether an effective width vanished, the
    // web's edge stresses and its effective widths
    Plate_Record P{};
    bool no_width = false;
    double s_1 = 0, s_2 = 0, b_e1 = 0, b_t = 0, b_c_eff = 0;
    double eta_3b = 0, V_bw_Rd = 0;  // shear buckling

    int run(double *u);
    void plate_buckling();
    double effective_flange(double sigma, double t_f, double b, double c, const char *name);
    void web_under_effective_flanges();
    bool flange_induced_web_buckling();
    void effective_section_check();
    void shear_buckling();
    void interaction();
};

// The steps depend on one another through the members: plate_buckling() leaves the effective
// flange widths and U_pb, shear_buckling() leaves eta_3b and V_bw_Rd, and interaction() reads them
// all. Each return after the thickening has to copy kept back first, or the caller's section would
// keep the thicker web.
int Buckling_Run::run(double *u) {
    *u = 0;
    if (detail) OList_Printf(detail, "%s╬HVerfahren der wirksamen Querschnittsflächen\n"_cp, Rec_Line_Prefix);
    Nchw_Buckling_Thicken_Web(&p, n_s, t_s, detail);
    // A section without usable values ends here with *u = 0 and result 0, before stress() divides
    // by A and I_y. The negated form also catches a NaN, for which each comparison is false.
    if (!(p.A > kTol && std::fabs(p.I_y) > kTol && p.A_vz > kTol && f_y > kTol)) {
        *section = kept;
        return 0;
    }
    if (Nchw_Buckling_No_Risk(&p, N, M, V, list, level)) {
        *section = kept;
        return 0;
    }
    // Flange stresses are taken at half the flange thickness and on the section including its web
    // plates.
    s_o = stress(p, N, M, p.t_o / 2);
    s_u = stress(p, N, M, p.h - p.t_u / 2);
    b_eff_o = p.b_o, b_eff_u = p.b_u;
    if (detail)
        OList_Printf(detail, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n"_cp, Rec_Line_Prefix);
    // With K other than 1 the flange widths stay gross and U_pb stays 0, and interaction() then
    // returns at once. The shear check does not depend on the outcome here and runs even when
    // plate buckling has failed.
    if (K == 1) plate_buckling();
    shear_buckling();
    interaction();
    *u = U;
    *section = kept;
    return failed || U < -kTol ? 1 : 0;
}

// Plate buckling: the effective flange widths, the web under the stresses of the section with
// them, flange-induced web buckling and the check of the effective section.
void Buckling_Run::plate_buckling() {
    if (list) OList_Printf(list, "%s\xCE_Plattenbeulen\n", Rec_Line_Prefix);
    Plate_Clear(&P);
    P.mat = p.mat;
    P.l = a;
    // P is shared: material and length are set once, while thickness and width are overwritten for
    // each part. Both flanges must come before the web, whose stresses are taken on the section
    // with their effective widths.
    b_eff_u = effective_flange(s_u, p.t_u, p.b_u, c_u, "Flansch unten: ");
    b_eff_o = effective_flange(s_o, p.t_o, p.b_o, c_o, "Flansch oben: ");
    web_under_effective_flanges();
    // If flange-induced buckling is not excluded, the effective section is not checked and U_pb
    // stays 0, so the interaction drops out as well; the failure is passed on through failed.
    if (flange_induced_web_buckling()) effective_section_check();
}

// The effective width of a flange under its stress; an unstressed flange keeps its width.
double Buckling_Run::effective_flange(double sigma, double t_f, double b, double c, const char *name) {
    if (std::fabs(sigma) <= kTol) return b;  // unstressed: the gross width
    if (list) OList_Printf(list, "%s%s", Rec_Line_Prefix, name);
    if (list && level > 0) OList_Printf(list, "\n");
    P.t = t_f;
    // Outstand on one side of the web, without fillet or weld. For b = 200, t_w = 8 and c = 15 it
    // is 96 - 15 = 81 mm.
    P.b = (b - p.t_w) / 2 - c;
    double c_eff = 0;
    {
        const OList_Indent widths(list, level > 0);
        double e1 = 0, e_t = 0;  // not used for a flange
        // The same stress goes in for both edges, as the flange is taken as evenly stressed across
        // its width.
        c_eff = Buckle_Effective_Widths(&P, 2, 0.0, 0, sigma, sigma, 0, gamma_M0, &e1, &e_t, list, level);
        if (list && level > 0) OList_End_Paragraph(list);
    }
    // A stressed flange without any effective width makes the effective section meaningless;
    // flange_induced_web_buckling() turns this flag into a failure.
    if (c_eff < kTol) no_width = true;
    // Rebuilds the full width from the effective outstand: with c = 15 and t_w = 8, c_eff = 60
    // gives 2 · 75 + 8 = 158 mm, and the unreduced 81 gives back 200. The minimum keeps the result
    // from exceeding the gross width.
    return std::min(b, 2 * (c_eff + c) + p.t_w);
}

// The web, under the stresses of the section with the effective flanges.
void Buckling_Run::web_under_effective_flanges() {
    if (list) OList_Printf(list, "%sSteg: %s", Rec_Line_Prefix, level > 0 ? "\n" : "");
    const OList_Indent widths(list, level > 0);
    Profile_Record R = p;
    if (b_eff_o < p.b_o - kTol || b_eff_u < p.b_u - kTol) {
        R = with_flanges(p, b_eff_o, b_eff_u);
        const double M_R = M + N * (R.z_s - p.z_s);
        // The web stresses belong to the ends of the straight web part, inside the fillets or
        // welds: s_1 at the top, s_2 at the bottom. The same two depths are used when the flanges
        // are unreduced.
        s_1 = stress(R, N, M_R, p.t_o + c_o);
        s_2 = stress(R, N, M_R, p.h - c_u - p.t_u);
    } else {
        s_1 = stress(p, N, M, p.t_o + c_o);
        s_2 = stress(p, N, M, p.h - c_u - p.t_u);
    }
    web_free = s_1 < kTol && s_2 < kTol;
    P.t = p.t_w;
    P.b = p.d_w;
    // The lower edge stress is passed before the upper one. The flag marks a panel shorter than
    // its depth: a = 300 and d_w = 400 give 0.75 and set it, a = d_w does not. Testing d_w first
    // avoids a division by zero.
    b_c_eff = Buckle_Effective_Widths(&P, 2, 0.0, 1, s_2, s_1, p.d_w > 0 && a / p.d_w < 0.999, gamma_M0, &b_e1,
                                      &b_t, list, level);
    // A web without compression may come back with no compressed effective width; that is no
    // failure, hence the exception for web_free.
    if (b_c_eff < kTol && !web_free) no_width = true;
    if (list && level > 0) OList_End_Paragraph(list);
}

// Flange-induced web buckling. True when it is excluded.
bool Buckling_Run::flange_induced_web_buckling() {
    if (list) OList_Printf(list, "%sflanschinduziertes Stegbeulen: %s", Rec_Line_Prefix, level > 0 ? "\n" : "");
    int c_fo = 0, c_fu = 0, c_w = 0;
    double util = 0;
    // The classification works on a copy, so whatever it writes into the section does not reach p.
    Profile_Record classed = p;
    QClass_Section_Class(&classed, N, M, 0, gamma_M0, 1, 0, &c_fo, &c_fu, &c_w, 0, &util, nullptr, 0, "");
    bool induced_ok = false;
    if (c_w < 1 || c_w > 4 || no_width) {
        if (list) OList_Printf(list, "%sQuerschnittsklasse nicht ermittelbar %s\n", Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        failed = true;
    } else {
        // k falls with the use made of plastic reserves: 0.3 for a class 1 web (plastic rotation),
        // 0.4 for class 2 (plastic moment), 0.55 for classes 3 and 4 (elastic moment).
        const double k = c_w == 1 ? 0.3 : c_w == 2 ? 0.4 : 0.55;
        const double A_w = h_w * p.t_w;
        int fc = 0;  // 1 upper, 2 lower compression flange
        if (s_1 > kTol && s_2 > kTol) {
            if (std::fabs(s_1 - s_2) < kTol) fc = b_eff_o * p.t_o <= b_eff_u * p.t_u ? 1 : 2;
            else fc = s_1 > s_2 ? 1 : 2;
        } else if (s_1 > 0) {
            fc = 1;
        } else if (s_2 > 0) {
            fc = 2;
        }
        // Without a compression flange there is no A_fc for the limit, so the check counts as
        // failed.
        if (fc == 0) {
            if (list) OList_Printf(list, "%skein Druckflansch vorhanden %s\n", Rec_Line_Prefix, Rec_Verdict_Red_Marks());
            failed = true;
        } else {
            const double A_fc = fc == 1 ? b_eff_o * p.t_o : b_eff_u * p.t_u;
            // Limit of the web slenderness. With k = 0.55, E = 210000, f_y = 355, A_w = 8000 mm²
            // and A_fc = 4000 mm² it is 0.55 · 591.5 · 1.414 = 460; a web of 1000 x 8 mm has 125
            // and passes.
            const double L_f = k * (p.mat.E / f_y) * std::sqrt(A_w / A_fc);
            double slender = h_w / p.t_w;
            // A value above the limit by less than kTol passes the test further down; setting it
            // to the limit makes the printed sign and verdict agree with that.
            if (slender > L_f && slender < L_f + kTol) slender = L_f;
            if (list) {
                OList_Printf(list, "%sh╬\\w╬r/t╬\\w╬r = %.2lf  %s  %.2lf  %s╬r"_cp, Rec_Line_Prefix, slender,
                             OList_Compare_Sign(float(slender), float(L_f)), L_f,
                             slender <= L_f ? Rec_Verdict_Ok_Purple() : "nicht ok !!");
                if (level > 0) OList_Printf(list, "  mit k = %.2lf", k);
                if (level > 1) {
                    OList_Printf(list, " für Q-Klasse %d,"_cp, c_w);
                    OList_Printf(list, "\n%s  h╬\\w╬r = %.1lf mm,"_cp, Rec_Line_Prefix, h_w);
                }
                OList_Printf(list, "  A╬\\w╬r = %.2lf cm²,  A╬\\fc╬r = %.2lf cm²\n"_cp, A_w * 0.01, A_fc * 0.01);
            }
            if (h_w / p.t_w > L_f + kTol) {
                if (list)
                    OList_Printf(list, "%sflanschinduziertes Stegbeulen kann nicht ausgeschlossen werden %s\n",
                                 Rec_Line_Prefix, Rec_Verdict_Red_Marks());
                failed = true;
            } else {
                induced_ok = true;
            }
        }
    }
    return induced_ok;
}

// The effective section: effective flanges less the ineffective zone of the web.
void Buckling_Run::effective_section_check() {
    // The effective section: effective flanges less the ineffective zone of the web.
    Effective_Section e{with_flanges(p, b_eff_o, b_eff_u), 0, 0, 0, 0, 0};
    const Profile_Record &E = e.E;
    // What remains of the straight web after its tension part and its effective compressed width:
    // 800 - (300 + 350) = 150 mm. It is never negative, and 0 means a fully effective web.
    const double d = web_free ? 0.0 : std::max(0.0, E.d_w - (b_t + b_c_eff));
    const double A_h = d * p.t_w, I_h = A_h * d * d / 12;
    // The zone starts at distance b_e1 from the more compressed end of the web. With t_o = 15, c_o
    // = 10, b_e1 = 140 and d = 150 its centre lies at 15 + 10 + 140 + 75 = 240 mm from the top.
    const double z_h = s_1 > s_2 ? p.t_o + c_o + b_e1 + d / 2 : p.h - c_u - p.t_u - b_e1 - d / 2;
    const double A_eff = E.A - A_h;
    // First moment of area without the zone. For E.A = 14400, z_s = 425, A_h = 1200 and z_h = 240
    // it gives 5832000 / 13200 = 441.8 mm: the centroid moves away from the lost compressed part.
    const double z_eff = (E.A * E.z_s - A_h * z_h) / A_eff;
    // The zone is taken out about the centroid of E, with its own second moment and its
    // parallel-axis term; the last term then moves the axis to the new centroid.
    const double I_eff = E.I_y - I_h - A_h * (E.z_s - z_h) * (E.z_s - z_h) - A_eff * (z_eff - E.z_s) * (z_eff - E.z_s);
    e.d = d, e.z_h = z_h, e.A_eff = A_eff, e.z_eff = z_eff, e.I_eff = I_eff;
    // The modulus refers to the outer edge on the side where the web is more compressed.
    const double W_eff = s_1 > s_2 ? I_eff / z_eff : I_eff / (p.h - z_eff);
    const double N_Rd = A_eff * f_y / gamma_M0, M_Rd = W_eff * f_y / gamma_M0;
    if (list) {
        if (sketch_on) {
            // The sketch goes beside the values: keep their start and their space.
            OList_End_Paragraph(list);
            OLI_storeYPosition(list, 1);
            OLI_reserveSpaceCM(list, 5.0f);
        }
        if (level > 0) {
            OList_Set_Left_Indent(indent + 0.3);
            OList_Printf(list, "%sTraglasten bezogen auf den reduzierten Querschnitt:\n", Rec_Line_Prefix);
            OList_End_Paragraph(list);
            OList_Set_Left_Indent(indent + 0.6);
            OList_Printf(list, "%sSchwerpunktabstand von oben z╬\\s,eff╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, z_eff);
            if (A_eff > kTol)
                OList_Printf(list, "%sQuerschnittsfläche A╬\\eff╬r = %.2lf cm²\n"_cp, Rec_Line_Prefix, A_eff * 0.01);
            if (I_eff > kTol)
                OList_Printf(list, "%sFlächenträgheitsmoment I╬\\y,eff╬r = %.2lf cm╬/4╬r\n"_cp, Rec_Line_Prefix,
                             I_eff * 0.0001);
            if (W_eff > kTol)
                OList_Printf(list, "%selastisches Widerstandsmoment W╬\\y,eff╬r = %.2lf cm·\n"_cp, Rec_Line_Prefix,
                             W_eff * 0.001);
            OList_End_Paragraph(list);
            OList_Set_Left_Indent(indent + 0.3);
            OList_Set_Single_Tab(2, 11.0);
            OList_Printf(list, "%sTraglasten ", Rec_Line_Prefix);
            OList_Printf(list, "\xCEt");
        } else {
            OList_Printf(list, "%s", Rec_Line_Prefix);
        }
        if (N_Rd > kTol) OList_Printf(list, "N╬\\Rd╬r = (f╬\\y╬r%sA╬\\eff╬r) / └╬\\M0╬r = %.2lf kN"_cp, Rec_Times_Sign, N_Rd * 0.001);
        if (N_Rd > kTol && M_Rd > kTol) {
            if (sketch_on) {
                OList_Printf(list, "\n%s", Rec_Line_Prefix);
                OList_Printf(list, "\xCEt");
            } else {
                OList_Printf(list, ",  ");
            }
        }
        if (M_Rd > kTol) OList_Printf(list, "M╬\\Rd╬r = (f╬\\y╬r%sW╬\\eff╬r) / └╬\\M0╬r = %.2lf kNm"_cp, Rec_Times_Sign, M_Rd * 1e-6);
        OList_Printf(list, "\n");
        if (level > 0) {
            OList_End_Paragraph(list);
            OList_Clear_Tabs();
            OList_Set_Left_Indent(indent);
        }
        if (sketch_on) sketch_effective_section(list, p, e);
    }
    double eta = 0;
    // N keeps its sign while M counts by its amount. Compression of 0.20 and bending of 0.55 give
    // 0.75; with the same force in tension the sum is 0.35.
    const double q_N = N_Rd > kTol ? N / N_Rd : 0.0, q_M = M_Rd > kTol ? std::fabs(M) / M_Rd : 0.0;
    eta = q_N + q_M;
    if (N_Rd > kTol || M_Rd > kTol) {
        eta = Rec_Snap_Utilisation(eta);
        if (list) {
            const bool both = std::fabs(N) > kTol && std::fabs(M) > kTol;
            OList_Printf(list, "%sNachweis: ", Rec_Line_Prefix);
            if (std::fabs(N) > kTol) OList_Printf(list, "N\xCE\\Ed\xCEr/N\xCE\\Rd\xCEr");
            if (std::fabs(M) > kTol) OList_Printf(list, "%sM\xCE\\Ed\xCEr/M\xCE\\Rd\xCEr", std::fabs(N) > kTol ? "+" : "");
            if (both && (sketch_on || level > 0)) {
                OList_Printf(list, " = ");
                OList_Printf(list, "%.3lf", q_N);
                OList_Printf(list, " + ");
                OList_Printf(list, "%.3lf", q_M);
            }
            write_utilisation_end(list, eta);
        }
    }
    // Dominant tension can make the sum negative; it then counts as no utilisation.
    U_pb = std::max(eta, 0.0);
    U = U_pb;
}

// Shear buckling of the web, one web plate counting with its full thickness.
void Buckling_Run::shear_buckling() {
    if (S != 1) return;
    if (list) OList_Printf(list, "%s\xCE_Schubbeulen\n", Rec_Line_Prefix);
    // Starts from the section without web plates, because shear buckling counts them differently
    // from the thickening in run(). However many there are, one is added: 10 + 8 = 18 mm, or the
    // web thickness once more when t_s is not given, 10 + 10 = 20 mm.
    Profile_Record w = kept;
    if (n_s > 0) {
        w.t_w = t_w0 + (t_s < kTol ? t_w0 : t_s);
        Profile_Build(&w, nullptr, 0, "");
        if (detail)
            OList_Printf(detail, "%sAnordnung eines Stegblechs: Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf mm (analog Gk 1: út╬\\w╬r = t╬\\s╬r)\n"_cp,
                         Rec_Line_Prefix, w.t_w);
    }
    Plate_Record web, top, bottom;
    Plate_Clear(&web), Plate_Clear(&top), Plate_Clear(&bottom);
    web.mat = top.mat = bottom.mat = w.mat;
    web.t = w.t_w, web.b = h_w, web.l = a;
    top.t = w.t_o, top.b = w.b_o;
    bottom.t = w.t_u, bottom.b = w.b_u;
    // The returned resistance includes what the flanges contribute; V_bw_Rd receives the part of
    // the web alone, which interaction() uses.
    const double V_b_Rd =
        Buckle_Shear_Resistance(&web, &top, &bottom, 1, N, std::fabs(M), gamma_M0, gamma_M1, &V_bw_Rd, list, level);
    // Without a resistance eta_3b stays 0, so U is unchanged and no interaction is checked.
    if (V_b_Rd > kTol) {
        eta_3b = Rec_Snap_Utilisation(std::fabs(V) / V_b_Rd);
        if (list) {
            OList_Printf(list, "%sNachweis: V\xCE\\Ed\xCEr/V\xCE\\b,Rd\xCEr", Rec_Line_Prefix);
            write_utilisation_end(list, eta_3b);
        }
        U = std::max(U, eta_3b);
    }
}

// Interaction of bending and shear.
void Buckling_Run::interaction() {
    // Both single checks must have given a utilisation, and V_bw_Rd is the divisor of the next
    // line.
    if (!(eta_3b > kTol && U_pb > kTol && V_bw_Rd > kTol)) return;
    const double eta_3 = std::fabs(V) / V_bw_Rd;
    // eta_3 is measured against the web's resistance alone and so is not eta_3b. V = 200 kN
    // against 500 kN gives 0.4 and needs no interaction; the extra 0.001 lets a rounded 0.5 pass.
    if (eta_3 <= 0.501) {
        if (list && level > 0)
            OList_Printf(list, "%s╬_Interaktion╬r nicht erforderlich, da Ausnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  ¾  0.5 %s\n"_cp,
                         Rec_Line_Prefix, eta_3, Rec_Verdict_Purple_Marks());
    } else {
        if (list) OList_Printf(list, "%s\xCE_Interaktion\n", Rec_Line_Prefix);
        const char *x = Rec_Times_Sign;
        if (detail)
            OList_Printf(detail, "%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  >  0.5\n"_cp,
                         Rec_Line_Prefix, eta_3);
        double eta_1, eta_1_lim;
        if (web_free) {
            eta_1 = U_pb, eta_1_lim = 0;
            if (detail)
                OList_Printf(detail, "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = %.3lf  (┴╬\\1,lim╬r = 0)\n"_cp,
                             Rec_Line_Prefix, eta_1);
        } else {
            // The plastic moment is that of the effective flanges with the full web, so the
            // ineffective web zone is not deducted. Only the web thickness comes from the
            // thickened section.
            Profile_Record T = kept;
            T.t_w = p.t_w;
            T.b_o = b_eff_o, T.b_u = b_eff_u;
            T.origin = PROFILE_ORIGIN_PARAMETRIC;
            // This switch lies outside the section and outlasts the call, so it is on for this one
            // build and must be put back to 0 directly afterwards.
            QClass_Set_Plastic_Moduli(1);
            Profile_Build(&T, nullptr, 0, "");
            QClass_Set_Plastic_Moduli(0);
            double M_pl = T.W_pl_y * f_y / gamma_M0;
            const double A_f1 = T.b_o * T.t_o, A_f2 = T.b_u * T.t_u;
            if (detail)
                OList_Printf(detail, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm"_cp, Rec_Line_Prefix, x,
                             M_pl * 1e-6);
            bool pl_reduced = false, f_reduced = false;
            double N_lim = 0;
            if (N > 0.1) {
                const double N_pl = T.A * f_y / gamma_M0;
                // Axial force up to this limit leaves M_pl unreduced. With N_pl = 4000 kN, h_w =
                // 500, t_w = 10, f_y = 355 and gamma_M0 = 1 it is min(1000, 887.5) = 887.5 kN.
                N_lim = std::min(0.25 * N_pl, 0.5 * h_w * T.t_w * f_y / gamma_M0);
                if (detail) {
                    OList_Printf(detail, ",  N╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, x, N_pl * 0.001);
                    OList_Printf(detail, ",  N╬\\c,lim╬r = min(0.25%sN╬\\pl,Rd╬r,0.5%sh╬\\w╬r%st╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n"_cp,
                                 x, x, x, x, N_lim * 0.001);
                }
                if (N > N_lim + kTol) {
                    // n is the axial utilisation and a_f the web's share of the area, at most 0.5.
                    // For n = 0.4 and a_f = 0.4 the factor is 0.6 / 0.8 = 0.75, so 800 kNm becomes
                    // 600 kNm. A factor of 1 or more changes nothing.
                    const double n = N / N_pl, a_f = std::min((T.A - A_f1 - A_f2) / T.A, 0.5);
                    const double f_N = (1 - n) / (1 - 0.5 * a_f);
                    if (f_N < 0) M_pl = 0, pl_reduced = true;
                    else if (f_N < 1) M_pl *= f_N, pl_reduced = true;
                    if (detail) {
                        OList_Printf(detail, "%sN╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1"_cp,
                                     Rec_Line_Prefix, x, f_N, OList_Compare_Sign(float(f_N), 1.0f));
                        OList_Printf(detail, ",  n = N╬\\Ed╬r/N╬\\pl,Rd╬r = %.3lf,  a = (A-2%sb%st╬\\f╬r)/A = %.3lf ¾ 0.5\n"_cp,
                                     n, x, x, a_f);
                        OList_Printf(detail, "%s ê M╬\\pl,Rd╬r = M╬\\pl,Rd╬r%sf╬\\N,pl╬r = %.2lf kNm\n"_cp, Rec_Line_Prefix,
                                     x, M_pl * 1e-6);
                    }
                }
            } else if (detail) {
                OList_Printf(detail, "\n");
            }
            // Moment carried by the flanges alone: the weaker flange's force times the distance
            // between the flange centres. For 3000 mm², h = 530 and flanges of 15 mm: 3000 · 515 ·
            // 355 = 548.5 kNm.
            double M_f = std::min(A_f1, A_f2) * (p.h - (p.t_o + p.t_u) / 2) * f_y / gamma_M0;
            if (detail) {
                OList_Printf(detail, "%sM╬\\f,Rd╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h-(t╬\\fo╬r+t╬\\fu╬r)/2)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm"_cp,
                             Rec_Line_Prefix, x, x, M_f * 1e-6);
                OList_Printf(detail, ",  A╬\\f1╬r = b╬\\fo╬r%st╬\\fo╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\fu╬r%st╬\\fu╬r = %.2lf cm²\n"_cp,
                             x, A_f1 * 0.01, x, A_f2 * 0.01);
            }
            if (N > 0.1) {
                // Compression uses up part of the flanges' force first. At N = 426 kN against 2130
                // kN for both, r = 0.2 and M_f keeps 80 %; beyond r = 1 nothing is left for
                // bending.
                const double r = N / ((A_f1 + A_f2) * f_y / gamma_M0);
                double f_N_f = 1;
                if (r > 1) M_f = 0, f_N_f = 0, f_reduced = true;
                else if (r > 0) f_N_f = 1 - r, M_f *= f_N_f, f_reduced = true;
                if (detail) {
                    OList_Printf(detail, "%sN╬\\Ed╬r > 0: f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = %.3lf  %s  1"_cp,
                                 Rec_Line_Prefix, x, f_N_f, OList_Compare_Sign(float(f_N_f), 1.0f));
                    OList_Printf(detail, "  ê M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n"_cp, x, M_f * 1e-6);
                }
            }
            eta_1 = M_pl > kTol ? std::fabs(M) / M_pl : 0.0;
            eta_1_lim = M_pl > kTol ? M_f / M_pl : 0.0;
            if (list) {
                OList_Printf(list, "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r = %.3lf  %s  ┴╬\\1,lim╬r = M╬\\f,Rd╬r/M╬\\pl,Rd╬r = %.3lf\n"_cp,
                             Rec_Line_Prefix, eta_1, OList_Compare_Sign_Ge(float(eta_1), float(eta_1_lim)), eta_1_lim);
                if (level == 1) {
                    OList_Printf(list, "%s  mit M╬\\pl,Rd╬r = %.1lf kNm"_cp, Rec_Line_Prefix, M_pl * 1e-6);
                    if (pl_reduced) {
                        OList_Printf(list, " (einschl. Normalkraft)");
                    } else if (N > 0.1) {
                        OList_Printf(list, " (ohne Normalkraft");
                        if (N_lim > 0.1) OList_Printf(list, ", da N\xCE\\Ed\xCEr < %.2lf kN", N_lim * 0.001);
                        OList_Printf(list, ")");
                    }
                    OList_Printf(list, ",  M\xCE\\f,Rd\xCEr = %.1lf kNm %s\n", M_f * 1e-6,
                                 f_reduced ? " (einschl. Normalkraft)" : "");
                }
            }
        }
        // Below the limit the flanges alone carry the moment and the web is free for shear, so U
        // stays as it is.
        if (eta_1 < eta_1_lim) {
            if (list) {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                if (level == 0)
                    OList_Printf(list, "┴╬\\1╬r = %.3lf  <  ┴╬\\1,lim╬r = %.3lf  ê  "_cp, eta_1, eta_1_lim);
                OList_Printf(list, "Nachweis nicht erforderlich %s\n", Rec_Verdict_Purple_Marks());
            }
        } else {
            // With eta_1 = 0.8, eta_1_lim = 0.6 and eta_3 = 0.75 this gives 0.8 + 0.4 · 0.5² =
            // 0.9. The shear term vanishes at eta_3 = 0.5, so it sets in without a jump.
            const double U_i = Rec_Snap_Utilisation(eta_1 + (1 - eta_1_lim) * (2 * eta_3 - 1) * (2 * eta_3 - 1));
            if (list) {
                OList_Printf(list, "%sNachweis: ┴╬\\1╬r + (1-┴╬\\1,lim╬r)%s(2%s┴╬\\3╬r-1)²"_cp, Rec_Line_Prefix,
                             Rec_Times_Sign, Rec_Times_Sign);
                write_utilisation_end(list, U_i);
            }
            U = std::max(U, U_i);
        }
    }
}

}  // namespace

int Nchw_Buckling_Effective_Section(Profile_Record *section, int n_s, int K, double t_s, double a, double N,
                                    double M, double V, double gamma_M0, double gamma_M1, int S, double *u,
                                    FILE *list, int level, int sketch) {
    // A null section has to be caught before the run is built, since its member initialisers
    // already read through the pointer. *u is not written on this path.
    if (!section || !u) return 0;
    Buckling_Run run{section, n_s, K, t_s, a, N, M, V, gamma_M0, gamma_M1, S, list, level, sketch};
    return run.run(u);
}
