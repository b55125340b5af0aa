// The column flange in bending (component 4), computed: a welded beam flange by the effective
// width of an unstiffened flange with its weld check; an end plate or cleat by one equivalent
// T-stub per bolt row and per group of rows, automatic groups and their evaluation.
#include "gk4_flange.h"

#include <algorithm>
#include <cmath>

#include "gk_formulas.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "safety.h"
#include "tstub.h"
#include "verdict_lines.h"
#include "weld_check.h"

namespace {

// ---------------------------------------------------------------- welded beam flange

// Ends a welded computation that found no usable effective width. The advice to stiffen the
// joint is given only where no column stiffener stands at the flange.
int welded_fails(Gk4_Record *r, FILE *list, double b_eff) {
    r->welded_b_eff = b_eff;
    if (list && !r->stiffened && !r->stiffened_welded)
        Rec_Line_Red_Message(list, "Der Anschluss ist auszusteifen (Stegsteifen)");
    return 1;
}

int compute_welded(Gk4_Record *r, FILE *list, int level) {
    const Plate_Record &fc = r->column_flange, &fb = r->beam_flange;
    const double t_fc = fc.t, t_fb = fb.t, b_fb = fb.b, b_fc = fc.b;
    const double fy_fc = fc.mat.fy, fy_fb = fb.mat.fy, fu_fb = fb.mat.fu;
    // Beside the column's stiffeners a flange that cannot carry the beam flange is a route, not a
    // failure: the stiffened web carries it then (the caller says so). Without them it refuses.
    const bool route = r->stiffened || r->stiffened_welded;
    const char *red = route ? "" : Rec_Verdict_Red_Marks();
    const bool l1 = list && level >= 1, l2 = list && level > 1;

    const double k0 = t_fb > 0 && fy_fb > 0 ? (t_fc / t_fb) * (fy_fc / fy_fb) : 0;
    const double k = std::min(k0, 1.0);
    if (l2) {
        OList_Printf(list, "%sBeiwert k = (t╬\\f╬r/t╬\\p╬r)%s(f╬\\yf╬r/f╬\\yp╬r) = %.2lf %s 1.0  ê  k = %.2lf\n"_cp,
                     Rec_Line_Prefix, Rec_Times_Sign, k0, colweb::compare_sign(k0, 1.0), k);
        OList_Printf(list, "%s  f╬\\yf╬r = %.1lf N/mm²,  f╬\\yp╬r = %.1lf N/mm²"_cp, Rec_Line_Prefix, fy_fc, fy_fb);
        OList_Printf(list, ",  t╬\\f╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm"_cp, t_fc, t_fb);
        OList_Printf(list, "\n");
    }
    double b_eff = r->t_wc + 2 * r->s_c + 7 * k * t_fc;
    if (l1) {
        OList_Printf(
            list,
            "%swirksame Breite für steifenlose Anschlüsse an Flansche b╬\\eff╬r = t╬\\w╬r + 2%ss + 7%sk%st╬\\f╬r = %.1lf mm"_cp,
            Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, b_eff);
        if (level == 1)
            OList_Printf(list, ",  k = %.2lf", k);
        else
            OList_Printf(list, ",  t╬\\w╬r = %.1lf mm,  s = %.1lf mm"_cp, r->t_wc, r->s_c);
        OList_Printf(list, "\n");
    }
    {
        OList_Indent in(list, l1);
        if (b_eff > b_fb) {
            b_eff = b_fb;
            if (l1)
                OList_Printf(list, "%sb╬\\eff╬r > b╬\\p╬r  ê  b╬\\eff╬r = b╬\\p╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                             b_eff);
        }
        if (b_eff > b_fc) {
            b_eff = b_fc;
            if (l1)
                OList_Printf(list, "%sb╬\\eff╬r > b╬\\c╬r  ê  b╬\\eff╬r = b╬\\c╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                             b_eff);
        }
    }
    // stiffening test of EN 1993-1-8 6.2.6.4.3
    const double b_min = fu_fb > 0 ? fy_fb / fu_fb * b_fb : 0;
    if (b_eff < b_min - 0.001) {
        if (list) {
            OList_Printf(list, "%sb╬\\eff╬r = %.2lf mm ╬H<╬r (f╬\\yp╬r/f╬\\up╬r)%sb╬\\p╬r = %.1lf mm"_cp,
                         Rec_Line_Prefix, b_eff, Rec_Times_Sign, b_min);
            if (l2) OList_Printf(list, ",  f╬\\up╬r = %.1lf N/mm²,  b╬\\p╬r = %.1lf mm"_cp, fu_fb, b_fb);
            OList_Printf(list, "  ê  Verfahren nicht anwendbar %s\n"_cp, red);
        }
        b_eff = 0;
        r->flange_refused = GK4_REFUSED_EFFECTIVE_WIDTH;
    } else if (l1) {
        OList_Printf(list, "%sb╬\\eff╬r = %.2lf mm  ‗  (f╬\\yp╬r/f╬\\up╬r)%sb╬\\p╬r = %.1lf mm"_cp, Rec_Line_Prefix,
                     b_eff, Rec_Times_Sign, b_min);
        if (level != 1) OList_Printf(list, ",  f╬\\up╬r = %.1lf N/mm²,  b╬\\p╬r = %.1lf mm"_cp, fu_fb, b_fb);
        OList_Printf(list, "  %s\n", Rec_Verdict_Ok_Purple());
    }
    if (b_eff <= 0.001) return welded_fails(r, list, b_eff);

    // Weld of the beam flange to the column (EN 1993-1-8 4.10(6)): whatever b_eff, the welds carry
    // the design resistance of the whole flange b_p t_p f_yp / gamma_M0 over the length they have:
    // the outer fillet over the flange width on the column flange, the inner one beside the beam
    // web and its root radii (or web welds); a butt weld runs over the width.
    const double g0 = r->gamma_M0, g2 = r->gamma_M2, a = r->a_b;
    if (g2 > 0.1 && a > 0.1 && g0 > 0.1) {
        const double F_Ed = b_fb * t_fb * fy_fb / g0;
        const bool butt = a > t_fb - 0.001;
        const bool narrower_column = b_fc < b_fb;
        const double b_w = narrower_column ? b_fc : b_fb;
        const double inner = std::max(0.0, b_w - r->t_wb - 2 * r->s_b);
        const double l_w = butt ? b_w : b_w + inner;
        const char *b_name = narrower_column ? "b╬\\c╬r"_cp : "b╬\\p╬r"_cp;
        if (l1) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "Nachweis der Schweißnähte:\n"_cp);
            OList_Printf(
                list,
                "%sFließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\p╬r%st╬\\p╬r%sf╬\\yp╬r/└╬\\M0╬r = %.2lf kN\n"_cp,
                Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, F_Ed * 0.001);
            OList_Printf(list, "%sNahtlänge l╬\\w╬r = %s"_cp, Rec_Line_Prefix, b_name);
            if (!butt) OList_Printf(list, " + (%s - t╬\\wb╬r - 2%ss╬\\b╬r)"_cp, b_name, Rec_Times_Sign);
            OList_Printf(list, " = %.1lf mm", l_w);
            if (!butt && level > 1)
                OList_Printf(list, ",  t╬\\wb╬r = %.1lf mm,  s╬\\b╬r = %.1lf mm"_cp, r->t_wb, r->s_b);
            OList_Printf(list, "\n");
        }
        FILE *wl = l1 ? list : nullptr;
        double F_Rd;
        const char *formula;
        if (butt) {
            F_Rd = WeldChk_Butt_Strength(&fb, &fb, g2, wl, level) * a * l_w;
            formula = " = f╬\\sw,d╬r%sa%sl╬\\w╬r"_cp;
        } else if (r->weld_method == 1) {
            F_Rd = WeldChk_Shear_Strength(&fb, &fb, g2, wl, level) * a * l_w;
            formula = " = f╬\\vw,d╬r%sa%sl╬\\w╬r"_cp;
        } else {
            // across a fillet: sigma_perp = tau_perp = F / (2^1/2 a l), so sigma_1 = 2^1/2 F / (a l)
            F_Rd = WeldChk_Fillet_Strength_Cond1(&fb, &fb, g2, wl, level) * a * l_w / std::sqrt(2.0);
            formula = " = f╬\\1w,d╬r%sa%sl╬\\w╬r / 2╬/1/2╬r"_cp;
        }
        if (l1) {
            OList_Printf(list, "%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r"_cp, Rec_Line_Prefix);
            OList_Printf(list, formula, Rec_Times_Sign, Rec_Times_Sign);
            OList_Printf(list, " = %.2lf kN", F_Rd * 0.001);
            if (level != 1) OList_Printf(list, ",  a = %.1lf mm", a);
            OList_Printf(list, "\n");
        }
        // welds without strength carry nothing: the check is not verified
        if (F_Rd <= 0.001) {
            if (list)
                OList_Printf(list, "%sNachweis der Schweißnähte: F╬\\Rd╬r = 0  ê  Verfahren nicht anwendbar %s\n"_cp,
                             Rec_Line_Prefix, red);
            return welded_fails(r, list, 0);
        }
        double U = F_Ed / F_Rd;
        U = Rec_Snap_Utilisation(U);
        if (l1) {
            OList_Printf(list, "%sNachweis: ", Rec_Line_Prefix);
            OList_Printf(list, "F╬\\Ed╬r/F╬\\Rd╬r"_cp);
            OList_Printf(list, " = %.3lf  %s  1", U, colweb::compare_sign(U, 1.0));
            if (U <= 1.001)
                OList_Printf(list, "\n");
            else
                OList_Printf(list, "  ê  Verfahren nicht anwendbar %s\n"_cp, red);
        } else if (list && U > 1.001) {
            OList_Printf(list, "%sNachweis der Schweißnähte: U╬\\w╬r = %.3lf > 1"_cp, Rec_Line_Prefix, U);
            OList_Printf(list, "  ê  Verfahren nicht anwendbar %s\n"_cp, red);
        }
        if (U > 1.001) {
            r->flange_refused = GK4_REFUSED_FLANGE_WELDS;
            return welded_fails(r, list, 0);
        }
    }

    r->welded_b_eff = b_eff;
    const double f = r->ultimate_strength ? fu_fb : fy_fb;
    const double F = g0 > 0 ? b_eff * t_fb * f / g0 : 0;
    r->welded_resistance = F;
    if (list) {
        const char *title = " eines nicht ausgesteiften Stützenflanschs mit Biegung╬r  "_cp;
        if (level <= 0) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "Tragfähigkeit%s"_cp, title);
            OList_Printf(list, "F╬\\t,fc,Rd╬r = "_cp);
            OList_Printf(list, "%.1lf kN", F * 0.001);
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (level > 1) OList_Printf(list, "\xCEH");
            OList_Printf(list, "Tragfähigkeit%s"_cp, title);
            OList_Printf(list, "\n");
            OList_Indent in(list, true);
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "F╬\\t,fc,Rd╬r = "_cp);
            if (r->ultimate_strength)
                OList_Printf(list, "(b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\u,fb╬r) / └╬\\Mu╬r = "_cp, Rec_Times_Sign,
                             Rec_Times_Sign);
            else
                OList_Printf(list, "(b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\y,fb╬r) / └╬\\M0╬r = "_cp, Rec_Times_Sign,
                             Rec_Times_Sign);
            OList_Printf(list, "%.1lf kN", F * 0.001);
            if (level > 1) OList_Printf(list, ",  b╬\\eff,b,fc╬r = b╬\\eff╬r = %.1lf mm"_cp, b_eff);
            OList_Printf(list, "\n");
        }
    }
    return Gk_Resistance_Verdict(list, F);
}

// ---------------------------------------------------------------- bolted kinds

enum Row_Outcome { ROW_OK = 0, ROW_SKIPPED = 1, ROW_NO_LENGTH = 2, ROW_NO_RESISTANCE = 3 };

// Working state of one bolted computation.
struct Bolted {
    Gk4_Record *r;
    FILE *list;
    int level;
    TStub_Record T;
    Safety_Factor_Set S;
    int n, n_g;                   // rows in the tension zone; rows that may form groups
    bool four, groups_allowed;
    double d_p;
    double y[GK_MAX_ROWS];
    int count;                    // stiffeners
    double L[GK_MAX_ROWS + 1], o[GK_MAX_ROWS + 1], t[GK_MAX_ROWS], a[GK_MAX_ROWS];
};

void prepare(Bolted &b) {
    Gk4_Record *r = b.r;
    TStub_Record &T = b.T;
    TStub_Init(&T);
    Plate_Copy(&r->column_flange, &T.flange);
    T.backing_plate = r->backing;
    T.t_p = r->backing ? r->backing_plate.t : 0;
    Bolt_Copy(&r->fastener, &T.fastener);
    T.t_2 = r->t_ep;
    T.t_w = r->t_wc;
    T.ih2 = r->four_bolt_method == 1 ? (r->e_st < -0.001 ? 1 : 0) : -1;
    T.location = TSTUB_LOC_COLUMN_FLANGE;
    b.four = r->bolts_per_row == 4;
    T.method = b.four ? 1 : r->alternative_method;
    T.tension_switch = r->kind == GK4_KIND_END_PLATE ? r->welds_ignored : 1;
    T.tension_option = r->ultimate_strength;
    T.weld_option = r->weld_method;
    Safety_Clear(&b.S);
    b.S.gamma[SAFETY_M0] = r->gamma_M0;
    b.S.gamma[SAFETY_M2] = r->gamma_M2;
    b.S.gamma[SAFETY_M7] = r->gamma_M7;
    T.safety = &b.S;
    T.dp_check = r->welds_in_geometry;
    b.d_p = r->fastener.d_p;
    b.n = std::min(std::max(r->n, 0), int(GK_MAX_ROWS));
    b.count = 0;
    for (int k = 0; k <= GK_MAX_ROWS; ++k) b.L[k] = b.o[k] = 0;
    for (int k = 0; k < GK_MAX_ROWS; ++k) b.t[k] = b.a[k] = 0;
    Gk_Cumulative_Positions(b.n, b.y, r->e1s, r->p);
    if (r->stiffened) {
        b.count = std::min(std::max(r->stiffener_count, 0), int(GK_MAX_ROWS));
        double t_web = r->stiffener.t;
        if (b.count > 2 && r->t_st_z > 0.001) t_web = std::min(t_web, r->t_st_z);
        T.web_plate.t = t_web;
        T.web_plate.b = r->column_flange.b;
        Mat_Copy(&r->stiffener.mat, &T.web_plate.mat);
        Gk_Cumulative_Positions(b.count, b.L, r->e1s + r->e_st, r->p_st);
        Gk4_Stiffener_Sizes(r, b.t, b.a);
        for (int k = 0; k < b.count; ++k) {
            b.o[k] = b.t[k] / 2 + 1.1313708498984762 * b.a[k];
            if (Gk_Factor_In_Range(b.t[k])) b.o[k] = 0;
        }
    }
}

// Row i beside a stiffener: m2 of the row (0 when none or too far), written into the T-stub.
void row_m2(Bolted &b, int i, double e) {
    Gk4_Record *r = b.r;
    const double m0 = TStub_Distance_M(0, r->column_flange.b, r->t_wc, 0.8 * r->s_c, e, 0, 0, nullptr, 0);
    double m2 = Gk_Row_Stiffener_Distance(i, b.n, b.y, b.o, b.count, b.L);
    if (m2 > 0.001) {
        if (m0 <= 0.001 || m2 <= 2 * m0 + 0.001) {
            b.T.beside_stiffener = 1;
            b.T.m2 = m2;
        } else {
            if (b.list && b.level > 1) {
                OList_Printf(b.list, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm"_cp,
                             Rec_Line_Prefix, m2);
                OList_Printf(b.list, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0"_cp, Rec_Times_Sign, 2 * m0);
                OList_Printf(b.list, "\n");
            }
            m2 = 0;
        }
    }
    r->m2[i] = m2;
}

// One row's T-stub up to its effective lengths. first/last: the rows of the group (single rows:
// the first row and row n_g); in_group selects the group rules; p the spacing handed to the row.
Row_Outcome row_lengths(Bolted &b, int i, bool in_group, int first, int last, bool with_m2, double p, double *e_row,
                        double *e1_row) {
    Gk4_Record *r = b.r;
    TStub_Record &T = b.T;
    FILE *list = b.list;
    const int level = b.level;
    TStub_Clear_Row(&T);
    T.rows = 1;
    T.rows_individually = in_group ? 0 : 1;
    T.bolts_per_row = b.four ? r->row_bolts[i] : r->bolts_per_row;
    double e = r->e2s;
    if (b.four && T.bolts_per_row == 2 && r->row_side[i] == 1) e = r->e2s + r->w2;
    if (T.bolts_per_row != 2 && T.bolts_per_row != 4) {
        if (list && level >= 1) {
            OList_Printf(list, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert", Rec_Line_Prefix,
                         T.bolts_per_row, i + 1);
            OList_Printf(list, "\n");
        }
        return ROW_SKIPPED;
    }
    if (T.bolts_per_row == 4) {
        T.w = r->w2;
        T.four_bolt_method = r->four_bolt_method;
    }
    if (r->stiffened && with_m2) row_m2(b, i, e + (T.bolts_per_row == 4 ? r->w2 : 0));
    if (T.bolts_per_row == 4 && !T.beside_stiffener && r->four_bolt_method != 2) {
        const bool inner = r->row_side[i] == 1;
        T.bolts_per_row = 2;
        T.w = 0;
        e = inner ? r->e2s + r->w2 : r->e2s;
        r->row_bolts[i] = 2;
        if (list && level > 1)
            OList_Printf(list, "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n"_cp,
                         Rec_Line_Prefix, inner ? "Innen" : "Außen"_cp);
    }
    double e1 = 0;
    if (i == first) {
        e1 = i == 0 && r->e1s > 0.1 ? r->e1s : 0;
    } else if (i == last) {
        e1 = 0;
    } else {
        T.inner_row = 1;
    }
    if (!T.inner_row && T.beside_stiffener && (e1 < 0.001 || r->e_st < 0.001)) T.inner_row = 1;
    T.e1 = e1;
    T.p = p;
    if (list && level > 1) {
        OList_Printf(list, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", Rec_Line_Prefix, e);
        if (in_group && p > 0.001)
            OList_Printf(list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", Rec_Line_Prefix, p);
    }
    const double m = TStub_Distance_M(0, r->column_flange.b, r->t_wc, 0.8 * r->s_c, e + T.w, 0, 0, list, level);
    r->m[i] = m;
    if (m < 0.001) return ROW_NO_LENGTH;
    T.m = m;
    T.e = e;
    T.b_p = r->column_flange.b;
    if (T.beside_stiffener) T.b_st = r->column_flange.b;
    if (TStub_Check_Four_Bolts(&T, 0, b.d_p, list, 0)) return ROW_NO_LENGTH;
    if (TStub_Effective_Lengths(&T, 0, b.d_p, list, level, in_group ? 1 : 0) || T.leff_1 < 0.001 || T.leff_2 < 0.001)
        return ROW_NO_LENGTH;
    r->leff_min[i] = std::min({r->leff_min[i], T.leff_1, T.leff_2});
    *e_row = e;
    *e1_row = e1;
    return ROW_OK;
}

// The tension check of the T-stub as it stands, with the edge distance and lever arm of a row.
Row_Outcome tension(Bolted &b, double e, double e1, double m) {
    Gk4_Record *r = b.r;
    b.T.e_min = TStub_Distance_E(0, r->column_flange.b, r->b_ep, e, e1, b.list, 0);
    if (b.T.e_min < 0.001) return ROW_NO_LENGTH;
    b.T.m_calc = m;
    if (TStub_Check_Tension(&b.T, b.list, b.level, 1)) return ROW_NO_RESISTANCE;
    return ROW_OK;
}

Row_Outcome single_row(Bolted &b, int i) {
    Gk4_Record *r = b.r;
    FILE *list = b.list;
    const bool head = list && b.level >= 1 && b.n != 1;
    if (head) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (b.level > 1) OList_Printf(list, "\xCEH");
        OList_Printf(list, "Reihe %d\n", i + 1);
    }
    OList_Indent in(list, head);
    double e = 0, e1 = 0;
    const Row_Outcome o = row_lengths(b, i, false, 0, b.n_g - 1, true, 0, &e, &e1);
    if (o != ROW_OK) return o;
    const Row_Outcome t = tension(b, e, e1, r->m[i]);
    if (t != ROW_OK) return t;
    r->f_t_fc_rd[i] = b.T.f_t_rd;
    r->l_eff[i] = b.T.leff_used;
    r->flange_weight[i] = b.T.flange_weight;
    return ROW_OK;
}

// A group of rows s..t; closed (not computed) when a spacing breaks the group rules.
struct Group_Outcome {
    Row_Outcome outcome = ROW_OK;
    bool closed = false;
    int closing_row = -1;
    double resistance = 0, leff = 0;
};

// shown: the spacing limit the closing message names (1.5 p_min above a stiffener, p_min in a
// group range).
Group_Outcome group(Bolted &b, int s, int t, double p_min, double shown, bool m2_last, bool m2_all) {
    Gk4_Record *r = b.r;
    FILE *list = b.list;
    const int level = b.level;
    Group_Outcome g;
    double sum_cp = 0, sum_nc = 0, e_last = 0, e1_last = 0, m_last = 0;
    for (int i = s; i <= t; ++i) {
        double p;
        if (i == s)
            p = r->p[i];
        else if (i == t)
            p = r->p[i - 1];
        else
            p = 0.5 * (r->p[i - 1] + r->p[i]);
        if (i > s && i < t && std::fabs(r->p[i - 1] - r->p[i]) > p_min / 2 + 0.001) {
            if (list)
                OList_Printf(
                    list,
                    "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = %.1lf mm, p╬\\%d-%d╬r = %.1lf mm)  ê  Gruppe geschlossen\n"_cp,
                    Rec_Line_Prefix, i, i + 1, r->p[i - 1], i + 1, i + 2, r->p[i]);
            g.closed = true;
            g.closing_row = i;
            return g;
        }
        if (p > 1.5 * p_min + 0.001) {
            if (list)
                OList_Printf(
                    list,
                    "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > úp = %.1lf mm)  ê  Gruppe geschlossen\n"_cp,
                    Rec_Line_Prefix, p, shown);
            g.closed = true;
            g.closing_row = i;
            return g;
        }
        if (list && level > 1) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "\xCEH");
            OList_Printf(list, "Reihe %d\n", i + 1);
        }
        const bool with_m2 = m2_all || (m2_last && i == t);
        double e = 0, e1 = 0;
        const Row_Outcome o = row_lengths(b, i, true, s, t, with_m2, p, &e, &e1);
        if (o == ROW_SKIPPED) continue;
        if (o != ROW_OK) {
            g.outcome = o;
            return g;
        }
        sum_cp += b.T.leff_1;
        sum_nc += b.T.leff_2;
        e_last = e;
        e1_last = e1;
        m_last = r->m[i];
    }
    TStub_Record &T = b.T;
    T.leff_1 = std::min(sum_nc, sum_cp);
    T.leff_2 = sum_nc;
    T.rows = t - s + 1;
    T.rows_individually = 0;
    if (list && level >= 1) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level == 1)
            OList_Printf(list, "w%s:", "irksame Länge des T-Stummelflanschs (Stützenflansch)"_cp);
        else
            OList_Printf(list, "\xCEHW%s", "irksame Länge des T-Stummelflanschs (Stützenflansch)"_cp);
        OList_Printf(list, "\n");
        OList_Printf(
            list,
            "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm,  ▓l╬\\eff,cp╬r = %.1lf mm\n"_cp,
            Rec_Line_Prefix, T.leff_1, sum_cp);
        OList_Printf(list, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, T.leff_2);
    }
    g.outcome = tension(b, e_last, e1_last, m_last);
    if (g.outcome != ROW_OK) return g;
    g.resistance = T.f_t_rd;
    g.leff = T.leff_used;
    return g;
}

void group_title(FILE *list, int rows, const char *where, int attempt) {
    if (!list) return;
    OList_Add_Space_Before(0.3);
    if (attempt > 0)
        OList_Printf(list, "%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n"_cp, Rec_Line_Prefix, attempt);
    else
        OList_Printf(list, "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n"_cp, Rec_Line_Prefix);
    OList_Printf(list, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d"_cp, Rec_Line_Prefix, rows);
    OList_Printf(list, "%s", where);
    OList_Printf(list, "\n");
}

double smallest_spacing(const Gk4_Record *r, int from, int to_row) {
    double p_min = 0;
    bool any = false;
    for (int i = from; i < to_row; ++i)
        if (!any || r->p[i] < p_min) {
            p_min = r->p[i];
            any = true;
        }
    return p_min;
}

}  // namespace

void Gk4_Reduce_Rows(Gk4_Record *r, int s, int t, double resistance) {
    if (!r || s < 0 || t >= GK_MAX_ROWS) return;
    double sum = 0;
    for (int i = s; i <= t; ++i) sum += r->f_t_fc_rd[i];
    double excess = sum - resistance;
    for (int i = t; i >= s && excess > 0; --i) {
        const double take = std::min(excess, r->f_t_fc_rd[i]);
        r->f_t_fc_rd[i] -= take;
        excess -= take;
    }
}

namespace {

// The groups of rows first..last of a range. Returns the outcome of a failed T-stub, else ROW_OK;
// *result collects the verdicts.
Row_Outcome group_range(Bolted &b, int first, int last, const char *where, double p_min, int *result) {
    Gk4_Record *r = b.r;
    FILE *list = b.list;
    const int level = b.level;
    const int rows = last - first + 1;
    if (!r->auto_groups) {
        group_title(list, rows, where, 0);
        const Group_Outcome g = group(b, first, last, p_min, p_min, false, r->stiffened != 0);
        if (g.outcome != ROW_OK) return g.outcome;
        if (g.closed) return ROW_OK;
        r->group_resistance[0] = g.resistance;
        r->group_leff[0] = g.leff;
        r->group_first[0] = first;
        r->group_last[0] = last;
        r->governing_group_resistance = g.resistance;
        r->governing_group_rows = rows;
        r->governing_group_leff = g.leff;
        if (r->group_evaluation == 1) Gk4_Reduce_Rows(r, first, last, g.resistance);
        if (list) {
            if (level <= 0) {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "Tragfähigkeit"_cp);
                if (g.leff > 0.001) OList_Printf(list, " und effektive Länge"_cp);
                OList_Printf(list, " eines Stützenflanschs mit Biegung (Schraubengruppe)\n"_cp);
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "F╬\\t,fc,Rd╬r = %.2lf kN,"_cp, g.resistance * 0.001);
                OList_Printf(list, "  ▓l╬\\eff╬r = %.1lf mm"_cp, g.leff);
                OList_Printf(list, "\n");
            } else {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "effektive Länge:"_cp);
                OList_Printf(list, "  ▓l╬\\eff╬r = %.1lf mm"_cp, g.leff);
                OList_Printf(list, ",  %d Reihen", rows);
                OList_Printf(list, "\n");
            }
        }
        *result |= Gk_Resistance_Verdict(list, g.resistance);
        return ROW_OK;
    }
    int start = first, size = 2, candidate = -1;
    for (int attempt = 0; attempt < rows - 1; ++attempt) {
        const int end = start + size - 1;
        // attempts end with the last row of the range
        if (end > last) break;
        group_title(list, size, where, attempt + 1);
        const Group_Outcome g = group(b, start, end, p_min, p_min, false, r->stiffened != 0);
        if (g.outcome != ROW_OK) return g.outcome;
        if (g.closed) {
            if (last - g.closing_row >= 2) {
                start = g.closing_row + 1;
                size = 2;
            } else {
                ++size;
            }
            continue;
        }
        r->group_resistance[attempt] = g.resistance;
        r->group_leff[attempt] = g.leff;
        r->group_first[attempt] = start;
        r->group_last[attempt] = end;
        r->governing_group_resistance = g.resistance;
        r->governing_group_rows = size;
        r->governing_group_leff = g.leff;
        if (r->group_evaluation == 1) Gk4_Reduce_Rows(r, start, end, g.resistance);
        if (candidate < 0) {
            candidate = attempt;
        } else {
            const int rows_c = r->group_last[candidate] - r->group_first[candidate] + 1;
            const double per_c = r->group_resistance[candidate] / rows_c, per = g.resistance / size;
            if (per < per_c && per > 0.001) candidate = attempt;
        }
        ++size;
    }
    if (r->group_evaluation == 0) {
        if (candidate >= 0) {
            const int rows_c = r->group_last[candidate] - r->group_first[candidate] + 1;
            r->governing_group_resistance = r->group_resistance[candidate];
            r->governing_group_leff = r->group_leff[candidate];
            r->governing_group_rows = rows_c;
            if (list) {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                if (level >= 1) OList_Printf(list, "\xCEH");
                OList_Printf(list, "Tragfähigkeit"_cp);
                if (r->governing_group_leff > 0.001) OList_Printf(list, " und effektive Länge"_cp);
                OList_Printf(list, " eines Stützenflanschs mit Biegung (maßgebende Schraubengruppe)\n"_cp);
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "F╬\\t,fc,Rd╬r = %.1lf kN"_cp, r->governing_group_resistance * 0.001);
                if (r->governing_group_leff > 0.001)
                    OList_Printf(list, ",  ▓l╬\\eff╬r = %.1lf mm"_cp, r->governing_group_leff);
                OList_Printf(list, ",  %d Reihen", rows_c);
                OList_Printf(list, "\n");
            }
            *result |= Gk_Resistance_Verdict(list, r->governing_group_resistance);
        }
        return ROW_OK;
    }
    r->governing_group_resistance = r->governing_group_leff = 0;
    r->governing_group_rows = 0;
    if (list) {
        bool with_len = false;
        for (int k = 0; k < GK_MAX_ROWS; ++k)
            if (r->group_first[k] >= 0 && r->group_leff[k] > 0.001) with_len = true;
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level >= 1) OList_Printf(list, "\xCEH");
        OList_Printf(list, "Tragfähigkeiten"_cp);
        if (with_len) OList_Printf(list, " und effektive Längen"_cp);
        OList_Printf(list, " eines Stützenflanschs mit Biegung (je Schraubengruppe):\n"_cp);
        for (int k = 0; k < GK_MAX_ROWS; ++k) {
            if (r->group_first[k] < 0 || r->group_resistance[k] < 0.001) continue;
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "F╬\\ep,Rd,%d-%d╬r = %.2lf kN"_cp, r->group_first[k] + 1, r->group_last[k] + 1,
                         r->group_resistance[k] * 0.001);
            if (r->group_leff[k] > 0.001) OList_Printf(list, ",  ▓l╬\\eff╬r = %.1lf mm"_cp, r->group_leff[k]);
            if (level >= 1) OList_Printf(list, ",  %d Reihen", r->group_last[k] - r->group_first[k] + 1);
            OList_Printf(list, "\n");
        }
    }
    return ROW_OK;
}

void row_summary(Bolted &b, int first_bolted, const bool *computed, int *result) {
    Gk4_Record *r = b.r;
    FILE *list = b.list;
    if (first_bolted < 0) return;
    double smallest = 0;
    bool any = false;
    for (int i = first_bolted; i < b.n; ++i)
        if (computed[i] && (!any || r->f_t_fc_rd[i] < smallest)) {
            smallest = r->f_t_fc_rd[i];
            any = true;
        }
    if (list) {
        bool with_len = false;
        for (int i = first_bolted; i < b.n; ++i)
            if (r->l_eff[i] > 0.001) with_len = true;
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (b.level >= 1) OList_Printf(list, "\xCEH");
        OList_Printf(list, "Tragfähigkeiten"_cp);
        if (with_len) OList_Printf(list, " und effektive Längen"_cp);
        OList_Printf(list, " eines Stützenflanschs mit Biegung (je Schraubenreihe)\n"_cp);
        OList_Indent in(list, true);
        for (int i = first_bolted; i < b.n; ++i) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "F╬\\t,fc,Rd,%d╬r = %.2lf kN"_cp, i + 1, r->f_t_fc_rd[i] * 0.001);
            if (r->l_eff[i] > 0.001) OList_Printf(list, ",  l╬\\eff,%d╬r = %.1lf mm"_cp, i + 1, r->l_eff[i]);
            OList_Printf(list, "\n");
        }
    }
    if (any) *result |= Gk_Resistance_Verdict(list, smallest);
}

// The groups: above the first stiffener, between stiffeners, or over the first n_g rows.
Row_Outcome groups(Bolted &b, int *result) {
    Gk4_Record *r = b.r;
    FILE *list = b.list;
    const int level = b.level;
    const int n_g = b.n_g;
    if (r->stiffened && b.count >= 1 && b.y[0] < b.L[0] - 0.001) {
        int k = n_g;
        for (int i = 0; i < n_g; ++i)
            if (b.y[i] > b.L[0]) {
                k = i;
                break;
            }
        if (k < 2) {
            r->stiffener_group_rows = k;
        } else {
            group_title(list, k, " (oberhalb einer Steife)", 0);
            const double p_min = smallest_spacing(r, 0, k - 1);
            const Group_Outcome g = group(b, 0, k - 1, p_min, 1.5 * p_min, true, false);
            if (g.outcome != ROW_OK) return g.outcome;
            if (!g.closed) {
                r->stiffener_group_rows = k;
                r->stiffener_group_resistance = g.resistance;
                r->stiffener_group_leff = g.leff;
                if (list) {
                    OList_Printf(list, "%s", Rec_Line_Prefix);
                    if (level >= 1) OList_Printf(list, "\xCEH");
                    OList_Printf(list, "Tragfähigkeit"_cp);
                    if (g.leff > 0.001) OList_Printf(list, " und effektive Länge"_cp);
                    OList_Printf(list, " eines Stützenflanschs mit Biegung (Schraubengruppe, %d Reihen)\n"_cp, k);
                    OList_Printf(list, "%s", Rec_Line_Prefix);
                    OList_Printf(list, "F╬\\t,fc,Rd╬r = %.2lf kN"_cp, g.resistance * 0.001);
                    if (g.leff > 0.001) OList_Printf(list, ",  l╬\\eff╬r = %.1lf mm"_cp, g.leff);
                    OList_Printf(list, "\n");
                }
                *result |= Gk_Resistance_Verdict(list, g.resistance);
            }
        }
    }
    if (r->stiffened) {
        if (b.count < 2) return ROW_OK;
        for (int j = 0; j + 1 < b.count; ++j) {
            int first = -1, last = -1;
            for (int i = 0; i < n_g; ++i)
                if (b.y[i] >= b.L[j] && b.y[i] <= b.L[j + 1]) {
                    if (first < 0) first = i;
                    last = i;
                }
            if (first >= 0 && last > first)
                return group_range(b, first, last, " (zwischen den Steifen)", smallest_spacing(r, first, n_g - 1),
                                   result);
        }
        return ROW_OK;
    }
    return group_range(b, 0, n_g - 1, "", smallest_spacing(r, 0, n_g - 1), result);
}

void closing(Bolted &b) {
    Gk4_Record *r = b.r;
    for (int i = 0; i < GK_MAX_ROWS; ++i)
        if (r->leff_min[i] > 1e9) r->leff_min[i] = 0;
}

// A backing plate counts only when it covers the flange from its edge to the root and reaches beyond
// the outermost rows in tension; one that does not adds nothing to the rows' resistances.
void backing_plate_rules(Bolted &b) {
    const Gk4_Record *r = b.r;
    if (!b.T.backing_plate || b.four) return;
    int first = -1, last = -1;
    for (int i = 0; i < b.n; ++i) {
        if (r->row_bolts[i] <= 0) continue;
        if (first < 0) first = i;
        last = i;
    }
    const double span = first >= 0 ? b.y[last] - b.y[first] : 0;
    const Plate_Record &bp = r->backing_plate;
    if (TStub_Backing_Plate_Counts(bp.b, bp.l, r->column_flange.b, r->t_wc, r->s_c, span,
                                   Bolt_Hole_Diameter(&r->fastener), b.list, b.level))
        return;
    b.T.backing_plate = 0;
    b.T.t_p = 0;
}

int compute_bolted(Gk4_Record *r, FILE *list, int level) {
    Bolted b{};
    b.r = r;
    b.list = list;
    b.level = level;
    prepare(b);
    for (int i = 0; i < b.n; ++i) r->leff_min[i] = 1e10;
    if (b.four) {
        TStub_Print_Four_Bolt_Reference(r->four_bolt_method, b.T.ih2, list, level);
        b.groups_allowed = r->four_bolt_method == 2;
    } else {
        b.groups_allowed = true;
    }
    if (r->stiffened && b.count >= 1) {
        int n = b.n;
        Gk_Effective_Row_Count(&n, r->p, r->e1s, b.count, r->p_st, r->e_st, b.t, b.a, b.d_p);
        if (n < b.n) {
            if (list && level >= 1) {
                OList_Printf(list, "%swirksame Anzahl Schraubenreihen n = %d\n", Rec_Line_Prefix, n);
                OList_Add_Space_Before(0.3);
            }
            b.n = n;
        }
    }
    b.n_g = std::min(std::max(r->n_g, 0), b.n);
    backing_plate_rules(b);

    int result = 0;
    Row_Outcome failure = ROW_OK;
    if (list && level >= 1) {
        OList_Printf(list, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n"_cp, Rec_Line_Prefix);
        OList_Printf(list, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1\n"_cp, Rec_Line_Prefix);
    }
    int first_bolted = -1;
    bool computed[GK_MAX_ROWS] = {};
    for (int i = 0; i < b.n && failure == ROW_OK; ++i) {
        if (r->row_bolts[i] <= 0) continue;
        if (first_bolted < 0) first_bolted = i;
        const Row_Outcome o = single_row(b, i);
        if (o == ROW_OK)
            computed[i] = true;
        else if (o != ROW_SKIPPED)
            failure = o;
    }
    if (failure == ROW_OK) {
        row_summary(b, first_bolted, computed, &result);
        if (b.n_g >= 2 && b.groups_allowed) failure = groups(b, &result);
    }
    if (failure != ROW_OK) {
        if (failure == ROW_NO_RESISTANCE)
            Gk_Line_TStub_Resistance_Failed(list);
        else
            Gk_Line_TStub_Length_Failed(list);
        closing(b);
        return 1;
    }
    closing(b);
    if (r->auto_groups && r->group_evaluation == 1 && b.n_g >= 2 && b.groups_allowed && list) {
        if (level >= 1) OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level >= 1) OList_Printf(list, "\xCEH");
        OList_Printf(list, "Tragfähigkeiten eines Stützenflanschs mit Biegung (einschl. Schraubengruppen, je Schraubenreihe):\n"_cp);
        OList_Printf(list, "%s", Rec_Line_Prefix);
        for (int i = 0; i < b.n; ++i) {
            OList_Printf(list, "F╬\\fc,Rd,%d╬r = %.2lf kN"_cp, i + 1, r->f_t_fc_rd[i] * 0.001);
            if (i == b.n - 1)
                OList_Printf(list, "\n");
            else if ((i + 1) % 4 == 1 && i > 0)
                OList_Printf(list, "\n%s", Rec_Line_Prefix);
            else
                OList_Printf(list, ",  ");
        }
    }
    return result;
}

}  // namespace

int Gk4_Compute(Gk4_Record *r, FILE *list, int level) {
    if (!r) return 1;
    Gk4_Clear_Results(r);
    if (r->kind == GK4_KIND_WELDED) return compute_welded(r, list, level);
    return compute_bolted(r, list, level);
}
