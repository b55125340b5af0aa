// Block tearing of a bolt group, the tension resistance of an angle connected by one leg, and the
// thread engagement and strengths of a bolt screwed into a tapped hole of a plate.
#include "bolt_connection.h"

#include <cmath>

#include "olist_para.h"
#include "plane_geometry.h"
#include "plat_cp850.h"
#include "rec_version.h"

// Works out three resistances of a bolted joint from plain geometry and strength values: block
// tearing of a group, tension in an angle held by one leg, and the least screw-in depth in a
// tapped hole. Forces are in newtons and lengths in millimetres; the factor 0.001 in the output
// turns them into kN. The first two functions return the resistance, the third returns 1 for
// failure and 0 otherwise. None of them writes to its inputs, and the list is optional: the value
// is formed first, then printed in as much detail as the level asks for.
double BoltChk_Block_Tearing(int centric, double t, double l_nt, double l_nv, double /*l_gv*/, double fy, double fu,
                             double gamma_M0, double gamma_M2, FILE *list, int level)
{
    // The partial factors are divisors, so values near zero end here with resistance 0, as does a
    // group with neither a tension nor a shear length.
    if (gamma_M2 < 0.001 || gamma_M0 < 0.001 || (l_nt < 0.001 && l_nv < 0.001)) return 0.0;
    const double A_nt = t * l_nt, A_nv = t * l_nv;
    const bool shear = l_nv >= 0.001;
    // A group without a shear length takes its full tension term.
    const bool full = centric || !shear;
    const double k = full ? 1.0 : 0.5;
    // With t = 10, l_nt = 50, l_nv = 100, fu = 360, fy = 235, γM2 = 1.25 and γM0 = 1.0 the tension
    // term is 144.0 kN and the shear term 135.7 kN: 279.7 kN centric, but 72.0 + 135.7 = 207.7 kN
    // eccentric.
    const double V = k * A_nt * fu / gamma_M2 + A_nv * fy / (std::sqrt(3.0) * gamma_M0);
    if (!list || level < 1) return V;

    const char *x = Rec_Times_Sign;
    if (full) {
        if (level >= 2)
            OList_Printf(list, "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n", Rec_Line_Prefix);
    } else if (level >= 2) {
        OList_Printf(list, "%sSchraubengruppe unter exzentrischer Belastung\n", Rec_Line_Prefix);
    }
    if (!shear) {
        OList_Printf(list, "%sZugwiderstand (ohne Schubanteil) ", Rec_Line_Prefix);
        OList_Printf(list, "V╬\\eff,Rd╬r = (A╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp, x, V * 0.001);
        if (level >= 2) {
            OList_Printf(list, ",  A╬\\nt╬r = %.1lf mm²"_cp, A_nt);
            OList_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, fu);
        }
    } else {
        char factor[32];
        std::snprintf(factor, sizeof factor, "0.5%s", x);
        OList_Printf(list, "%sZug-Schubwiderstand ", Rec_Line_Prefix);
        OList_Printf(list,
                     "V╬\\eff,Rd╬r = (%sA╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                     full ? "" : factor, x, x, V * 0.001);
        if (level >= 2) {
            OList_Printf(list, "\n%s", Rec_Line_Prefix);
            OList_Printf(list, "  A╬\\nt╬r = %.1lf mm²"_cp, A_nt);
            OList_Printf(list, ",  A╬\\nv╬r = %.1lf mm²"_cp, A_nv);
            OList_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, fu);
        }
    }
    OList_Printf(list, "\n");
    return V;
}

double BoltChk_Angle_One_Leg(int n, double /*e1*/, double p1, double e2, double d0, double t, double A_net_L,
                             double /*fy*/, double fu, double gamma_M2, int /*block_tearing*/, FILE *list, int level)
{
    const bool print = list && level > 0;
    const char *x = Rec_Times_Sign;
    // Without a pitch β cannot be formed, so a missing p1 takes the single-bolt formula whatever n
    // is.
    if (n == 1 || p1 < 0.001) {
        const double N = 2.0 * (e2 - 0.5 * d0) * t * fu / gamma_M2;
        if (print) {
            OList_Printf(list, "%sTragfähigkeit N╬\\u,Rd╬r = 2%s(e╬\\2╬r-0.5%sd╬\\0╬r)%st%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                         Rec_Line_Prefix, x, x, x, x, N * 0.001);
            if (level >= 2) OList_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, fu);
            OList_Printf(list, "\n");
        }
        return N;
    }
    // β2 (two bolts) or β3 (three and more), linear in p1 between 2.5 d0 and 5 d0.
    const bool two = n == 2;
    const double low = two ? 0.4 : 0.5, high = 0.7;
    double beta;
    // The limits themselves, with a tolerance of 0.001, take the constant values; interpolation
    // runs just between them. For d0 = 18 the range is 45 to 90 mm, so p1 = 65 gives β2 = 0.4 +
    // 0.3 · 20/45 = 0.53 and β3 = 0.5 + 0.2 · 20/45 = 0.59.
    if (p1 < 2.5 * d0 + 0.001)
        beta = low;
    else if (p1 > 5.0 * d0 - 0.001)
        beta = high;
    else
        Plane_Segment_Value_At(2.5 * d0, low, 5.0 * d0, high, p1, &beta);
    const double N = beta * A_net_L * fu / gamma_M2;
    if (print) {
        if (level >= 2)
            OList_Printf(list,
                         two ? "%sAbminderungsbeiwert ╗╬\\2╬r = %.2lf für p╬\\1╬r = %.1lf mm\n"_cp
                             : "%sAbminderungsbeiwert ╗╬\\3╬r = %.2lf für p╬\\1╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, beta, p1);
        OList_Printf(list,
                     two ? "%sTragfähigkeit N╬\\u,Rd╬r = (╗╬\\2╬r%sA╬\\net,L╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp
                         : "%sTragfähigkeit N╬\\u,Rd╬r = (╗╬\\3╬r%sA╬\\net,L╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                     Rec_Line_Prefix, x, x, N * 0.001);
        if (level >= 2) OList_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, fu);
        OList_Printf(list, "\n");
    }
    return N;
}

int BoltChk_Check_Tapped_Hole(const Plate_Record *plate, const Bolted_Connection_Record *r, FILE *list, int level)
{
    if (!plate || !r) return 1;
    const Fastener_Record &f = r->fastener;
    if (f.kind == BOLT_KIND_PIN) return 0;
    const double fu = plate->mat.fu, fub = f.fub, d = f.d, de = f.le;
    // A plate stronger than the bolt is refused before any depth is worked out, and the message
    // appears at every level.
    if (fu > fub + 0.001) {
        if (list) {
            OList_Printf(list, "%sFestigkeiten", Rec_Line_Prefix);
            OList_Printf(list, " f╬\\u╬r = %.1lf N/mm² > f╬\\ub╬r = %.1lf N/mm²"_cp, fu, fub);
            OList_Printf(list, " nicht zugelassen %s\n", Rec_Verdict_Red_Marks());
        }
        return 1;
    }
    // For d = 16, fu = 360 and fub = 800 this gives 16 · 1.667 · 0.94 = 25.07 mm.
    double min_de = d * (600.0 / fu) * (0.3 + 0.4 * fub / 500.0);
    // The negated comparison also counts a NaN as failed, which a plain "greater than" would let
    // pass.
    const bool failed = !(min_de - de < 0.01);
    // A depth short by less than 0.01 mm passes; the required value is then lowered to it so that
    // the printed comparison sign agrees with the verdict.
    if (!failed && min_de > de) min_de = de;
    if (list) {
        const char *x = Rec_Times_Sign;
        OList_Printf(list, "%smin úe"_cp, Rec_Line_Prefix);
        if (level >= 1) OList_Printf(list, " = d%s600/f╬\\u╬r%s(0.3+0.4%sf╬\\ub╬r/500)"_cp, x, x, x);
        OList_Printf(list, " = %.2lf mm", min_de);
        if (de > 0.01) {
            OList_Printf(list, "  %s  úe = %.1lf mm  %s"_cp,
                         OList_Compare_Sign(static_cast<float>(min_de), static_cast<float>(de)), de,
                         failed ? Rec_Verdict_Not_Ok() : Rec_Verdict_Ok_Purple());
        } else if (level <= 0) {
            OList_Printf(list, "\n");
            return failed ? 1 : 0;
        }
        if (level >= 2)
            OList_Printf(list, "╬r, d = %.1lf mm, f╬\\u╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm²"_cp, d, fu, fub);
        OList_Printf(list, "\n");
    }
    return failed ? 1 : 0;
}
