// The flange-weld check: a flange plate carrying a tension or compression force into a member,
// its cross-section and its welds at the flange and at the web.
#include "rib_check.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "qclass.h"
#include "rec_version.h"
#include "rib_check_steps.h"
#include "weld_record.h"

#include <algorithm>
#include <cmath>

using namespace rib;

// Verifies the plate's cross-section first and then the welds at the flange and at the web, each
// weld group being skipped when its throat is 0.1 mm or less. One outcome runs through all stages:
// it keeps the largest utilisation, and a stage that fails pins it to -1 while the later stages
// still run. Forces are in N and lengths in mm, but weld forces and resistances are per metre. The
// list level decides how much is written, and the indent is put back after each stage so that the
// headings line up.
int Rib_Flange_Weld_Check(const Profile_Record *s, int mode, int method, double F, const Plate_Record *plate,
                          int butt_weld, double a_F, double a_S, double, double gamma_M0, double gamma_M2,
                          double *U_max, FILE *list, int level) {
    Outcome o;
    Indent ind(list);
    // Leaves before the first access to either record; the failed outcome gives *U_max = -1 and a
    // return of 1.
    if (!s || !plate) {
        o.fail();
        return finish(o, ind, U_max);
    }
    const char *x = Rec_Times_Sign;
    const double tk = plate->t, lk = plate->l;
    // A plate width below 0.1 mm counts as not given and is replaced by the section's b_o, which
    // then also sets the weld length at the flange.
    const double bk = plate->b < 0.1 ? s->b_o : plate->b;
    const bool directional = method == 1;

    if (list) {
        if (level >= 2) {
            if (a_F > 0.1 || a_S > 0.1)
                OList_Printf(list, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"_cp, Rec_Line_Prefix,
                             method != 0 ? "richtungsbezogenen" : "vereinfachten");
            OList_Printf(list, "%s\xCE_Abmessungen\n", Rec_Line_Prefix);
            ind.step(0.3);
            OList_Printf(list, "%st╬\\k╬r = %.1lf mm, b╬\\k╬r = %.1lf mm,  l╬\\k╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, tk,
                         bk, lk);
            // Takes back the step of the dimensions so that the next heading stands at the
            // starting indent; the step after that heading lasts until the restore at the end of
            // the plate section.
            ind.step(-0.3);
            OList_Printf(list, "%s\xCE_Querschnitt\n", Rec_Line_Prefix);
            ind.step(0.3);
        } else if (level == 1) {
            OList_Printf(list, "%s\xCE_Querschnitt\n", Rec_Line_Prefix);
        } else if (level == 0) {
            OList_Printf(list, "%sQuerschnitt:  ", Rec_Line_Prefix);
        } else {
            OList_Printf(list, "%sQuerschnitt", Rec_Line_Prefix);
        }
    }

    // The plate's cross-section.
    int cls = 0;
    // The class matters for compression alone; in tension it stays 0 and the plate component does
    // not look at it.
    if (mode == 1) {
        cls = QClass_Plate_Class(1, bk, tk, &plate->mat, F, gamma_M0, level >= 2 ? list : nullptr, level);
        if (list && level >= 1) {
            OList_Printf(list, "\n");
            if (cls >= 4)
                OList_Printf(list, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", Rec_Line_Prefix,
                             Rec_Verdict_Red_Marks());
        }
    }
    // A separate outcome shows whether this stage failed, since o may not be asked about a single
    // stage. On failure Rd is 0, so the comparison is skipped and the failure is passed on to o.
    Outcome part;
    const double Rd = plate_resistance(mode == 1 ? PLATE_COMPRESSION : PLATE_TENSION, bk, tk, &plate->mat, gamma_M0,
                                       gamma_M2, cls, list, level == 0 ? nullptr : list, std::max(level - 1, 0), part);
    if (list && level >= 2) OList_Printf(list, "%sBemessungsgröße:  F╬\\Ed╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, F * 0.001);
    if (part.failed)
        o.fail();
    else
        check_line(list, F, Rd, "kN", o);
    ind.restore();

    // The force the welds carry.
    const bool rolled_fillets = s->rolled && !butt_weld;
    // For a rolled section with fillet welds, the share of F over the web and both root radii is
    // taken off the weld force. With b_u = 200, t_w = 9 and r_bottom = 18 the factor is (200 - 9 -
    // 36) / 200 = 0.775, so F = 100 kN leaves 77.5 kN. Welded sections and butt welds keep the
    // full force; the test on b_u avoids a division by zero.
    const double Fw = rolled_fillets && s->b_u > 0.001 ? F * (s->b_u - s->t_w - 2 * s->r_bottom) / s->b_u : F;
    const double dw = s->d_w;
    const Weld_Plates at_flange{&plate->mat, s->t_o, &s->mat, tk};
    const Weld_Plates at_web{&plate->mat, s->t_w, &s->mat, tk};
    const char *emph = level >= 1 ? "\xCE_" : "";
    // Needs an open list and a format with exactly one floating-point value, the weld force in kN.
    // The reduction factor is printed under the same condition that applies it.
    auto force_line = [&](const char *fmt) {
        OList_Printf(list, "%sF = F╬\\t,Ed╬r"_cp, Rec_Line_Prefix);
        if (rolled_fillets) OList_Printf(list, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"_cp, x, x);
        OList_Printf(list, fmt, Fw * 0.001);
    };

    auto weld_kind_line = [&]() {
        if (butt_weld)
            OList_Printf(list, "%sdurchgeschweißte Stumpfnaht\n"_cp, Rec_Line_Prefix);
        else
            OList_Printf(list, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", Rec_Line_Prefix, a_F);
    };
    if (a_F > 0.1) {
        // N/mm times 1000 gives N/m; 500 instead of 1000 halves the force between the two fillets.
        // Fw = 100 kN on bk = 200 mm gives 500 kN/m for a butt weld and 250 kN/m for each fillet.
        const double Ed = (butt_weld ? 1000 : 500) * Fw / bk;
        const char *half = butt_weld ? "" : "0.5";
        // Holds the factor 0.5 with its times sign, or nothing for a butt weld, so that one format
        // serves both formulas.
        char half_sign[16];
        std::snprintf(half_sign, sizeof half_sign, "%s%s", half, butt_weld ? "" : x);
        if (directional) {
            // A butt weld takes the force on its full section; across the two fillets it loads
            // each throat plane with sigma_perp = tau_perp = F_N sin 45 (EN 1993-1-8 4.5.3.2).
            const double Fs = butt_weld ? Ed : Ed * kSin45, Ft = butt_weld ? 0 : Fs;
            auto design_line = [&]() {
                OList_Printf(list, "%sBemessungsgröße:  F╬\\Ed╬r(╠╬\\s╬r) = "_cp, Rec_Line_Prefix);
                if (!butt_weld) OList_Printf(list, "F╬\\Ed╬r(Í╬\\s╬r) = "_cp);
                OList_Printf(list, "%sF / b╬\\z╬r"_cp, half_sign);
                if (!butt_weld) OList_Printf(list, "%ssin 45°"_cp, x);
                OList_Printf(list, " = %.2lf kN/m", Fs * 0.001);
            };
            if (list) {
                OList_Printf(list, "%s%sSchweißnähte Flansch%s"_cp, Rec_Line_Prefix, emph,
                             level >= 1 ? "\n" : level == 0 ? ":  " : "");
                if (level == 1) {
                    design_line();
                    OList_Printf(list, ",  F = %.1lf kN\n", Fw * 0.001);
                    // N/m times 0.001 is N/mm, and dividing by the throat in mm gives N/mm². A
                    // fillet force of 250 kN/m has components of 176.8 kN/m, which on a 5 mm
                    // throat is 35.4 N/mm².
                    if (!butt_weld)
                        OList_Printf(list, "%sSpannungen mit a = %.1lf mm:  ╠╬\\s╬r = Í╬\\s╬r = %.1lf N/mm²\n"_cp,
                                     Rec_Line_Prefix, a_F, 0.001 * Fs / a_F);
                }
                if (level >= 2) {
                    ind.step(0.3);
                    weld_kind_line();
                    force_line(" = %.1lf kN\n");
                    design_line();
                    OList_Printf(list, ",  b╬\\z╬r = %.1lf mm\n"_cp, bk);
                }
            }
            directional_weld(at_flange, butt_weld ? WELD_BUTT : WELD_FILLET, butt_weld ? 1 : 0, a_F, Fs, Ft, 0,
                             gamma_M0, gamma_M2, list, level, o);
        } else {
            if (list) {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                if (level >= 1) {
                    OList_Printf(list, "╬_Schweißnaht Flansch\n"_cp);
                    if (level >= 2) {
                        ind.step(0.3);
                        weld_kind_line();
                    }
                } else {
                    // At level 0 the heading ends in a colon without a line break, so the text
                    // that follows continues on the same line.
                    OList_Printf(list, level == 0 ? "Schweißnaht Flansch:  "_cp : "Schweißnaht Flansch"_cp);
                }
            }
            // Kept apart from o so that the design force is still listed when the resistance
            // fails; the failure is handed over afterwards.
            Outcome w;
            const double Rw = simplified_weld_resistance(at_flange, method, butt_weld ? WELD_BUTT : WELD_FILLET,
                                                         butt_weld ? 1 : 0, a_F, gamma_M0, gamma_M2, list, level, w);
            if (list && level >= 3) {
                OList_Printf(list, "%s\xCEHNachweis\n", Rec_Line_Prefix);
                ind.step(0.3);
            }
            if (list && level == 1)
                OList_Printf(list, "%sBemessungsgröße:  F╬\\Ed╬r = %sF / b╬\\z╬r = %.2lf kN/m,  F = %.2lf kN\n"_cp,
                             Rec_Line_Prefix, half_sign, Ed * 0.001, Fw * 0.001);
            if (list && level >= 2) {
                force_line(" = %.2lf kN\n");
                OList_Printf(list, "%sBemessungsgröße:  F╬\\Ed╬r = %sF / b╬\\z╬r = %.2lf kN/m,  b╬\\z╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, half_sign, Ed * 0.001, bk);
            }
            if (w.failed)
                o.fail();
            else
                check_line(list, Ed, Rw, "kN/m", o);
        }
        // Undoes one or two steps at once, depending on the level, before the web weld starts.
        ind.restore();
    }

    if (a_S > 0.1) {
        // Half the force goes to each of the two fillets along d_w: Fw = 77.5 kN and d_w = 250 mm
        // give 155 kN/m. The test keeps a zero d_w out of the division.
        const double Ed = dw > 0.001 ? 500 * Fw / dw : 0;
        if (list) {
            OList_Printf(list, "%s%sSchweißnähte am Steg%s"_cp, Rec_Line_Prefix, emph,
                         level >= 1 ? "\n" : level == 0 ? ":  " : "");
            if (level >= 2) {
                ind.step(0.3);
                OList_Printf(list, "%sKehlnaht mit a = %.1lf mm\n", Rec_Line_Prefix, a_S);
            }
        }
        // Serves the simplified branch; the format must take the prefix, the times sign and two
        // floating-point values, in that order.
        auto design_line = [&](const char *fmt) {
            if (!list || level < 1) return;
            OList_Printf(list, fmt, Rec_Line_Prefix, x, Ed * 0.001, Fw * 0.001);
            if (level >= 2) OList_Printf(list, ",  d╬\\w╬r = %.1lf mm"_cp, dw);
            OList_Printf(list, "\n");
        };
        if (directional) {
            if (list && level >= 1)
                OList_Printf(list, "%sBemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sd╬\\w╬r) = %.2lf kN/m,  F = %.1lf kN"_cp,
                             Rec_Line_Prefix, "p", x, Ed * 0.001, Fw * 0.001);
            if (list && level >= 2) OList_Printf(list, ",  d╬\\w╬r = %.1lf mm"_cp, dw);
            if (list && level >= 1) OList_Printf(list, "\n");
            // The force runs along these welds, so it enters as the component parallel to the axis
            // and the other two are zero. That is why no 45 degree split occurs here, unlike at
            // the flange.
            directional_weld(at_web, WELD_FILLET, 0, a_S, 0, 0, Ed, gamma_M0, gamma_M2, list, level, o);
        } else {
            Outcome w;
            const double Rw = simplified_weld_resistance(at_web, method, WELD_FILLET, 0, a_S, gamma_M0, gamma_M2, list,
                                                         level, w);
            if (list && level >= 3) {
                OList_Printf(list, "%s\xCEHNachweis\n", Rec_Line_Prefix);
                ind.step(0.3);
            }
            design_line("%sBemessungsgröße:  F╬\\Ed╬r = F / (2%sd╬\\w╬r) = %.2lf kN/m,  F = %.2lf kN"_cp);
            if (w.failed)
                o.fail();
            else
                check_line(list, Ed, Rw, "kN/m", o);
        }
        ind.restore();
    }
    return finish(o, ind, U_max);
}
