// Class of one compressed plate part to EN 1993-1-1 Table 5.2 (steel) and EN 1999-1-1 Table 6.2
// (aluminium): limits by part kind and compressed share, the raised class-3 limit under a low
// stress, the c/t utilisation and the derivation text; a single plate and the stiffener condition.
#include "qclass.h"

#include "olist_boltforce.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

#include <cmath>
#include <cstring>

namespace {

// The index is the class number, so l[cls] and l[util_index] read a limit directly and l[0] stays
// unused. The values are bare multiples of the epsilon factor, which is applied to the ratio
// instead.
struct Limits {
    double l[4];  // l[1..3]
    // Passed to OList_Printf as the format string, so its number of placeholders must agree with
    // load_values.
    const char *load;  // load text (may hold one or two %.2lf)
    int load_values;   // 0, 1 (psi) or 2 (psi and a second value)
    double second;     // k_sigma or eta
};

// Kinds 0 and 1 depend on the stress distribution. The other kinds have fixed limits and ignore
// alpha and psi, and they leave the load text empty.
void steel_limits(int kind, double alpha, double psi, bool pure_comp, bool pure_bend, bool tension, Limits *L) {
    auto set = [&](double a, double b, double c) { L->l[1] = a, L->l[2] = b, L->l[3] = c; };
    L->load = "";
    L->load_values = 0;
    switch (kind) {
    case 0:
        if (pure_comp) {
            set(33, 38, 42);
            L->load = "Druck";
        } else if (pure_bend) {
            set(72, 83, 124);
            L->load = "Biegung";
        } else {
            // The square root is reached only for psi <= -1, so its argument stays positive.
            // Example: alpha = 0.8 gives psi = -0.25, hence limits of 396/9.4 = 42.1, 456/9.4 =
            // 48.5 and 126/1.75 = 72.
            const double l3 = psi > -1 ? 126 / (psi + 2) : 62 * (1 - psi) * std::sqrt(-psi);
            if (alpha > 0.5)
                set(396 / (13 * alpha - 1), 456 / (13 * alpha - 1), l3);
            else
                set(36 / alpha, 41.5 / alpha, l3);
            L->load = "Druck+Biegung (Ê = %.2lf)"_cp;
            L->load_values = 1;
        }
        break;
    case 1:
        if (pure_comp) {
            set(9, 10, 14);
            L->load = "Druck";
        } else {
            // The tension flag comes from a negative alpha at the caller and selects the much
            // larger buckling factor: at psi = -1 it is 23.8 instead of 0.85.
            const double k = tension ? std::fmax(0.43, 1.7 - 5 * psi + 17.1 * psi * psi)
                                     : std::fmax(0.43, 0.57 - 0.21 * psi + 0.07 * psi * psi);
            // With the tension flag the compressed share counts with the power 1.5. For alpha =
            // 0.25, d is 0.125 and the class-1 limit 72; without the flag d is 0.25 and the limit
            // 36.
            const double d = tension ? alpha * std::sqrt(alpha) : alpha;
            set(9 / d, 10 / d, 21 * std::sqrt(k));
            L->load = "Druck+Biegung (Ê = %.2lf, k╬\\╠╬r = %.2lf)"_cp;
            L->load_values = 2;
            L->second = k;
        }
        break;
    case 2: set(50, 70, 90); break;
    // The zeros rule out classes 1 and 2, because any ratio that gets this far exceeds them. The
    // result is class 3 or 4, and a utilisation for class 1 or 2 stays 0.
    case 3: set(0, 0, 15); break;
    default: set(0, 0, 11.5); break;
    }
}

// Aluminium limits of internal parts and outstands; eta multiplies the ratio.
void aluminium_limits(int kind, bool welded, bool class_b, double psi, bool pure_comp, bool pure_bend,
                      bool tension, Limits *L, double *eta) {
    static const double kInternal[4][3] = {{11, 16, 22}, {9, 13, 18}, {13, 16.5, 18}, {10, 13.5, 15}};
    static const double kOutstand[4][3] = {{3, 4.5, 6}, {2.5, 4, 5}, {3.5, 4.5, 5}, {3, 3.5, 4}};
    const double(*t)[3] = kind == 0 ? kInternal : kOutstand;
    // Rows 0 and 1 are for material without the class B flag, rows 2 and 3 for material with it;
    // the odd row of each pair is the welded one. A welded internal part of class B therefore
    // reads row 3: 10, 13.5, 15.
    const int row = (class_b ? 2 : 0) + (welded ? 1 : 0);
    for (int i = 0; i < 3; ++i) L->l[i + 1] = t[row][i];
    L->load_values = 0;
    // Outstands without the tension flag keep the full ratio even under a stress gradient. In the
    // last branch eta falls with psi: 0.55 at psi = -0.5, 0.4 at -1 and 0.2 at the lower bound of
    // -3.
    if (pure_comp || (kind == 1 && !tension)) {
        *eta = 1;
        L->load = pure_comp ? "Druck" : "";
    } else if (kind == 0 && pure_bend) {
        *eta = 0.4;
        L->load = "Biegung";
    } else {
        *eta = psi > -1.001 ? 0.7 + 0.3 * psi : (psi < -1 ? 0.8 / (1 - psi) : 1);
        L->load = "Druck+Biegung (Ê = %.2lf, ┴ = %.2lf)"_cp;
        L->load_values = 2;
        L->second = *eta;
    }
}

} // namespace

// Returns the class 1 to 4, or 0 if the part cannot be classified. On a return of 0 *util is not
// written, so the caller must initialise it. For kinds above 0 the sign of alpha is a flag and its
// magnitude the compressed share; a negative alpha with kind 0 gives 0.
int QClass_Part_Class(const Material_Record *m, int kind, int unwelded, double ct, double alpha, double sigma_com,
                      double gamma_m0, int util_index, double *util, FILE *list, int detail, const char *label) {
    if (!m) return 0;
    const bool alu = m->mat_class == MAT_CLASS_ALUMINIUM;
    const double fy = m->fy;
    double eps;
    if (alu)
        eps = fy >= 0.001 ? std::sqrt(250 / fy) : 0;
    else
        eps = OList_Write_Epsilon(fy, m->E, nullptr);
    const bool chs = kind == 2;
    const double eps_f = chs ? eps * eps : eps;  // the factor of the limits
    // Dividing here lets the limits stay plain numbers; the listing multiplies them by eps_f
    // again. An epsilon of 0 makes v zero, which ends in the return below, and the negated
    // comparison also catches NaN.
    double v = eps > 0 ? ct / eps_f : 0;
    if (!(v >= 0.001)) return 0;

    bool tension = false;
    if (kind > 0 && alpha < 0) {
        alpha = -alpha;
        tension = true;
    }
    if (!(alpha >= 0.01)) return 0;
    if (alpha >= 1000) alpha = 1;
    // Linear stress over the part: alpha = 0.5 gives psi = -1 and 0.25 gives -3, where it is
    // capped for smaller shares. Shares above 0.99 count as pure compression, so the gradient
    // formulas see only negative psi.
    const double psi = std::fmax(1 - 1 / alpha, -3);
    const bool pure_comp = alpha > 0.99, pure_bend = std::fabs(alpha - 0.5) < 0.01;

    Limits L{};
    double eta = 1;
    if (alu && (kind == 0 || kind == 1))
        aluminium_limits(kind, !unwelded, m->buckling_b != 0, psi, pure_comp, pure_bend, tension, &L, &eta);
    else
        steel_limits(kind, alpha, psi, pure_comp, pure_bend, tension, &L);
    // From here on steel and aluminium share the same comparison, with eta already contained in v.
    v *= eta;

    // a compressive stress below the design strength raises the class-3 limit (steel)
    char stress_text[400] = "";
    // Only the class-3 limit moves. With fy = 240, a stress of 60 and gamma 1 the quotient is 4:
    // an outstand's limit of 14 doubles to 28 through the root, while a round hollow section takes
    // the full factor, matching its squared epsilon.
    if (!alu && sigma_com * gamma_m0 > 0) {
        double f = fy / (sigma_com * gamma_m0);
        if (!chs) f = std::sqrt(f);
        if (f > 1) {
            const double old = L.l[3];
            L.l[3] *= f;
            const char *sq = chs ? "²"_cp : "";
            std::snprintf(stress_text, sizeof stress_text,
                          "╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%s¥%s = %.2lf%s¥%s = %.2lf"_cp, sigma_com,
                          f, Rec_Times_Sign, old, Rec_Times_Sign, sq, L.l[3], Rec_Times_Sign, sq, L.l[3] * eps_f);
        }
    }

    // a ratio at a limit stays in the lower class, also when epsilon's rounding lifts it by an ulp
    auto beyond = [&](double limit) { return v > limit + 1e-9 * std::fabs(limit); };
    // Tested from the top down, so the highest limit exceeded decides. An internal part in pure
    // compression with v = 40 lies above 38 but not above 42 and is class 3.
    const int cls = beyond(L.l[3]) ? 4 : beyond(L.l[2]) ? 3 : beyond(L.l[1]) ? 2 : 1;

    double u = 0;
    // An index above 3 is treated as 3, and one below 1 requests no utilisation. Index 3 uses the
    // limit after any increase for low stress.
    const int idx = util_index > 3 ? 3 : util_index;
    if (idx >= 1 && L.l[idx] > 0.001) {
        u = v / L.l[idx];
        u = Rec_Snap_Utilisation(u);
    }
    if (util) *util = u;

    // No text below ends with a newline, so the caller can append its verdict to the same line and
    // must finish it.
    if (!list || detail < 1) return cls;
    const bool labelled = label && *label;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (labelled) {
        OList_Printf(list, "%s", label);
        if (alu) OList_Printf(list, " (%sgeschweißt)"_cp, unwelded ? "un" : "");
    }
    if (detail == 1) {
        if (labelled) OList_Printf(list, ": ");
        OList_Printf(list, "Q-Klasse %d", cls);
        if (u > 0.001) OList_Printf(list, ",  Ausnutzung U╬\\c/t╬r = %.3lf"_cp, u);
        return cls;
    }
    if (labelled) OList_Printf(list, "\n%s  ", Rec_Line_Prefix);
    OList_Printf(list, "Q-Klasse %d für "_cp, cls);
    if (kind == 3) {
        OList_Printf(list, " c/t = %.2lf (knickstabähnl. Verhalten)"_cp, ct);
    } else if (kind == 2) {
        OList_Printf(list, " c/t = %.2lf (runder Hohlquerschnitt)", ct);
    } else {
        OList_Printf(list, " ");
        if (pure_comp) OList_Printf(list, "║ = %.3lf,  "_cp, alpha);
        if (alu && std::fabs(eta - 1) > 0.01) OList_Printf(list, "%.2lf%s", eta, Rec_Times_Sign);
        OList_Printf(list, "c/t = %.2lf", alu ? eta * ct : ct);
        if (kind == 0 || kind == 1) {
            OList_Printf(list, " (%s gestützt"_cp, kind == 0 ? "beidseitig" : "einseitig");
            // "Druck" has exactly five characters, so pure compression adds no load text here; the
            // alpha printed earlier already shows it.
            if (std::strlen(L.load) > 5) {
                OList_Printf(list, ", ");
                if (L.load_values == 0)
                    OList_Printf(list, "%s", L.load);
                else if (L.load_values == 1)
                    OList_Printf(list, L.load, psi);
                else
                    OList_Printf(list, L.load, psi, L.second);
            }
            OList_Printf(list, ")");
        }
    }
    // Classes 1 and 2 show the limit they satisfy, classes 3 and 4 the class-3 limit, which is
    // either met or exceeded. The zero limits of the column-like kinds are thus never printed
    // here.
    const double limit = L.l[cls >= 3 ? 3 : cls];
    const char *eps_sym = chs ? "¥²"_cp : "¥"_cp;
    OList_Printf(list, " %s %.2lf%s%s = %.2lf", OList_Compare_Sign(static_cast<float>(v), static_cast<float>(limit)),
                 limit, Rec_Times_Sign, eps_sym, limit * eps_f);
    if (util_index >= 3 && stress_text[0]) OList_Printf(list, "\n%s  %s", Rec_Line_Prefix, stress_text);
    if (u > 0.001) {
        OList_Printf(list, "\n%s  Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = %.3lf"_cp, Rec_Line_Prefix, u);
        // Skipped when the limit was raised, since the stress text carries its own max c/t.
        if (!stress_text[0])
            OList_Printf(list, ",  max c/t = %.2lf%s%s = %.2lf", L.l[idx], Rec_Times_Sign, eps_sym, L.l[idx] * eps_f);
    }
    return cls;
}

// Treats the plate as unwelded and uniformly compressed, with n positive in compression and spread
// over c times t. Plates too small to divide by give 0.
int QClass_Plate_Class(int kind, double c, double t, const Material_Record *m, double n, double gamma_m0,
                       FILE *list, int detail) {
    if (c < 0.001 || t < 0.001) return 0;
    return QClass_Part_Class(m, kind, 1, c / t, 1, n / (c * t), gamma_m0, 0, nullptr, list, detail, nullptr);
}

// Returns a flag, not the class: 1 for class 4, otherwise 0. The stiffener is checked as an
// unwelded outstand in pure compression. With route set, class 4 is listed without the red
// verdict, but the return value is still 1.
int QClass_Stiffener_Class(double c, double t, const Material_Record *m, double n, double gamma_m0, FILE *list,
                           int detail, bool route) {
    const bool heading = list && detail > 0;
    if (heading)
        OList_Printf(list, "%sVoraussetzung: Steifen nicht beulgefährdet:%s"_cp, Rec_Line_Prefix,
                     detail == 1 ? "  " : "\n");
    if (heading && detail >= 2) OList_Printf(list, "%s", Rec_Line_Prefix);
    // A stiffener without width or thickness counts as fulfilling the condition and is listed as
    // class 0; leaving here also avoids the divisions by t and c * t.
    if (c < 0.001 || t < 0.001) {
        if (heading)
            OList_Printf(list, ",  Q-Klasse %d ¾ 3  %s\n"_cp, 0, Rec_Verdict_Ok_Purple());
        else if (list)
            OList_Printf(list, "%sQ-Klasse der Steifen %d  %s\n", Rec_Line_Prefix, 0, Rec_Verdict_Ok_Purple());
        return 0;
    }
    const int cls = QClass_Part_Class(m, 1, 1, c / t, 1, n / (c * t), gamma_m0, 0, nullptr, list, detail, nullptr);
    if (!list) return cls == 4 ? 1 : 0;
    if (heading)
        OList_Printf(list, ",  Q-Klasse %d", cls);
    else
        OList_Printf(list, "%sQ-Klasse der Steifen %d", Rec_Line_Prefix, cls);
    if (cls <= 3)
        OList_Printf(list, " ¾ 3  %s"_cp, Rec_Verdict_Ok_Purple());
    else if (route)
        OList_Printf(list, " > 3");
    else
        OList_Printf(list, " %s╬H>╬r%s 3  %s"_cp, Rec_Markup_Red(), Rec_Markup_Colour_End(), Rec_Verdict_Not_Ok());
    OList_Printf(list, "\n");
    return cls == 4 ? 1 : 0;
}
