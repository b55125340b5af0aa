// Bolt-group forces (shares of the direct forces by weight, moment shares in proportion to the
// distance from the centroid) and the epsilon factor, each with its derivation in the list.
// Units: mm, N, Nmm; the list shows kN, kNm and cm².
#include "olist_boltforce.h"

#include "olist_para.h"
#include "rec_version.h"
#include "verdict_lines.h"

#include <cmath>
#include <string>

// Group values of the last call.
static double g_bolt_yc, g_bolt_zc, g_bolt_a, g_bolt_iyy, g_bolt_izz, g_bolt_ip;

// The result is spliced into printf format strings further down, so x must not contain a percent
// sign.
static std::string sub(const char *x) { return std::string("\xCE\\") + x + "\xCEr"; }
static const char *const kTab = "\xCEt";

// Works in two passes: the weighted centroid first, then the second moments about the reference
// point. Iyy sums the squared y distances, Izz the squared z distances. Two unweighted bolts at y
// = 0 and y = 100, both at z = 0, give A = 2, yc = 50 and Iyy = 2 * 50 * 50 = 5000. A null w
// counts each bolt as 1, and n below 1 yields zeros. The globals are set whether or not output
// pointers are passed.
void Bolt_Group_Polar_Moment(int n, const double *y, const double *z, const double *w, double *yc, double *zc,
                             double *a, double *izz, double *iyy, double *ip, int mode, double ry, double rz) {
    double A = 0, sy = 0, sz = 0, Iyy = 0, Izz = 0, cy = 0, cz = 0;
    if (n > 0) {
        for (int i = 0; i < n; ++i) {
            double wi = w ? w[i] : 1.0;
            A += wi;
            sy += wi * y[i];
            sz += wi * z[i];
        }
        // A total weight this small leaves the centroid at (0, 0) instead of dividing by almost
        // nothing.
        if (A > 0.001) {
            cy = sy / A;
            cz = sz / A;
        }
        // Mode 0 measures from the centroid, 1 from the origin, other values from (ry, rz); the
        // centroid handed back does not depend on it.
        double refy = mode == 0 ? cy : mode == 1 ? 0.0 : ry;
        double refz = mode == 0 ? cz : mode == 1 ? 0.0 : rz;
        for (int i = 0; i < n; ++i) {
            double wi = w ? w[i] : 1.0;
            Iyy += wi * (y[i] - refy) * (y[i] - refy);
            Izz += wi * (z[i] - refz) * (z[i] - refz);
        }
    }
    g_bolt_yc = cy;
    g_bolt_zc = cz;
    g_bolt_a = A;
    g_bolt_iyy = Iyy;
    g_bolt_izz = Izz;
    g_bolt_ip = Iyy + Izz;
    if (yc) *yc = cy;
    if (zc) *zc = cz;
    if (a) *a = A;
    if (izz) *izz = Izz;
    if (iyy) *iyy = Iyy;
    if (ip) *ip = g_bolt_ip;
}

// Returns the resultant of bolt selected (counted from 0), or the largest resultant when selected
// matches no bolt; ty and tz get a bolt's forces only for a selected one. Mode 1 lets only z
// forces carry the moment, mode 2 only y forces, other values both. Loads all below 0.001, or n
// below 1, return 0 and print nothing.
double OList_Write_Bolt_Group_Forces(int n, const double *y, const double *z, const double *w, double vy,
                                     double vz, double mx, double y0, double z0, int selected, int mode,
                                     double *ty, double *tz, double *unresisted, FILE *list, int head) {
    // The loop writes through ty and tz without a test, so a missing pointer has to switch the
    // selection off.
    if (!ty || !tz) selected = -1;
    else *ty = *tz = 0.0;
    if (unresisted) *unresisted = 0.0;
    if ((std::fabs(vy) < 0.001 && std::fabs(vz) < 0.001 && std::fabs(mx) < 0.001) || n < 1) return 0.0;

    Bolt_Group_Polar_Moment(n, y, z, w, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
    double I = mode == 1 ? g_bolt_iyy : mode == 2 ? g_bolt_izz : g_bolt_ip;
    double yc = g_bolt_yc, zc = g_bolt_zc, A = g_bolt_a;
    // Moves the shears from (y0, z0) to the centroid: vz = 10000 N at y0 = 150 with yc = 50 adds
    // 100 * 10000 = 1e6 Nmm to mx.
    double Mc = (zc - z0) * vy + (y0 - yc) * vz + mx;

    double best = 0.0, free_moment = 0.0, result = 0.0, sel_ty = 0, sel_tz = 0;
    int best_index = -1, sel_index = -1;
    bool cannot = false;
    for (int i = 0; i < n; ++i) {
        double wi = w ? w[i] : 1.0;
        double tyi = A > 0.001 ? wi * vy / A : 0.0;
        double tzi = A > 0.001 ? wi * vz / A : 0.0;
        // For unweighted bolts at y = 0 and 100 with I = 5000, vz = 10000 and Mc = 1e6, the second
        // gets 5000 + 50 * 1e6 / 5000 = 15000 N in z and the first 5000 - 10000 = -5000 N; the sum
        // is still vz.
        if (I > 0.001) {
            if (mode != 1) tyi += wi * (zc - z[i]) * Mc / I;
            if (mode != 2) tzi += wi * (y[i] - yc) * Mc / I;
        } else if (std::fabs(Mc) > 0.001) {
            double m = mx - Mc;
            if (!cannot || std::fabs(m) > std::fabs(free_moment)) free_moment = m;
            cannot = true;
        }
        double ti = std::sqrt(tyi * tyi + tzi * tzi);
        if (i == selected) {
            *ty = tyi;
            *tz = tzi;
            sel_ty = tyi;
            sel_tz = tzi;
            sel_index = i;
            result = ti;
            // From here on best covers only the bolts before this one, which is why the output
            // tests sel_index first.
            break;
        }
        if (ti > best) {
            best = ti;
            best_index = i;
        }
    }
    if (sel_index < 0) result = best;

    if (list) {
        if (head > 0 && mode <= 0) {
            std::string l1 = "Schwerpunktskoordinaten  y" + sub("s") + "' = %.1lf mm,  z" + sub("s") + "' = %.1lf mm\n";
            OList_Printf(list, l1.c_str(), yc, zc);
            // The literal is split after \x84 because the following c is a hex digit and would be
            // read into the escape.
            std::string l2 = "Querschnittsfl\x84"
                             "che  A' = n" +
                             sub("x") + Rec_Times_Sign + "n" + sub("z") + " = %.0lf,  polares Tr\x84gheitsmoment I" +
                             sub("p") + "' = \xB2y" + sub("i") + "'\xFD + \xB2z" + sub("i") +
                             "'\xFD = %.2lf cm\xFD\n";
            OList_Printf(list, l2.c_str(), A, I * 0.01);
            std::string l3 = "Schnittgr\x94\xE1" "en im Schwerpunkt  V" + sub("y") + "' = %.1lf kN,  V" + sub("z") +
                             "' = %.1lf kN,  M" + sub("x") + "' = %.2lf kNm\n";
            OList_Printf(list, l3.c_str(), vy * 0.001, vz * 0.001, Mc * 1e-6);
            std::string r = "\xCEr";
            std::string sup = "\xCE/1/2\xCEr";
            std::string l4;
            if (!w) {
                l4 = "Beanspruchung  T" + sub("y,i") + r + " = V" + sub("y") + "'/A' - M" + sub("x") + "'/I" +
                     sub("p") + "'" + Rec_Times_Sign + "z" + sub("i") + "',  T" + sub("z,i") + r + " = V" +
                     sub("z") + "'/A' + M" + sub("x") + "'/I" + sub("p") + "'" + Rec_Times_Sign + "y" + sub("i") +
                     "',  T" + sub("i") + r + " = (T" + sub("y,i") + "\xFD + T" + sub("z,i") + "\xFD)" + sup + "\n";
            } else {
                l4 = "Beanspruchung  T" + sub("y,i") + r + " = f" + sub("vt,i") + Rec_Times_Sign + "(V" + sub("y") +
                     "'/A' - M" + sub("x") + "'/I" + sub("p") + "'" + Rec_Times_Sign + "z" + sub("i") + "'),  T" +
                     sub("z,i") + r + " = f" + sub("vt,i") + Rec_Times_Sign + "(V" + sub("z") + "'/A' + M" +
                     sub("x") + "'/I" + sub("p") + "'" + Rec_Times_Sign + "y" + sub("i") + "'),  T" + sub("i") + r +
                     " = (T" + sub("y,i") + "\xFD + T" + sub("z,i") + "\xFD)" + sup + "\n";
            }
            OList_Printf(list, "%s", l4.c_str());
        }
        if (sel_index >= 0) {
            char k[16];
            std::snprintf(k, sizeof k, "%d", sel_index + 1);
            std::string yk = std::string("y") + sub(k), zk = std::string("z") + sub(k);
            std::string l = std::string("Punkt %d: ") + kTab + yk + "' = %.1lf mm " + kTab + zk + "' = %.1lf mm " + kTab;
            OList_Printf(list, l.c_str(), sel_index + 1, y[sel_index] - yc, z[sel_index] - zc);
            std::string tk = std::string("T") + sub(k);
            std::string tyk = std::string("T") + sub((std::string("y,") + k).c_str());
            std::string tzk = std::string("T") + sub((std::string("z,") + k).c_str());
            // With a single shear and no moment at the centroid the resultant equals that one
            // component in size, so one figure is enough.
            if (std::fabs(vy) >= 0.001 && std::fabs(vz) < 0.001 && std::fabs(Mc) < 0.001)
                OList_Printf(list, (tk + " = " + tyk + " = %.2lf kN\n").c_str(), result * 0.001);
            else if (std::fabs(vy) < 0.001 && std::fabs(Mc) < 0.001)
                OList_Printf(list, (tk + " = " + tzk + " = %.2lf kN\n").c_str(), result * 0.001);
            else
                OList_Printf(list, (tyk + " = %.2lf kN " + kTab + tzk + " = %.2lf kN " + kTab + tk + " = %.2lf kN\n").c_str(),
                             sel_ty * 0.001, sel_tz * 0.001, result * 0.001);
        } else if (best <= 0.001) {
            // If no bolt carries any force, best_index is still -1 and the branch below would name
            // bolt 0.
            OList_Printf(list, "Maximale Beanspruchung nicht ermittelbar %s\n", Rec_Verdict_Red_Marks());
        } else {
            char k[16];
            std::snprintf(k, sizeof k, "%d", best_index + 1);
            std::string l = "Maximale Beanspruchung  max T" + sub("i") + " = T" + sub(k) + " = %.2lf kN  bei %d Schrauben\n";
            OList_Printf(list, l.c_str(), best * 0.001, n);
        }
        if (cannot) {
            char text[300];
            std::string f = "I" + sub("p") +
                            "' = 0: Das Exzentrizit\x84tsmoment M' = %.2lf kNm kann nicht aufgenommen werden (n" +
                            sub("x") + Rec_Times_Sign + "n" + sub("z") + " < 2)";
            std::snprintf(text, sizeof text, f.c_str(), free_moment * 1e-6);
            Rec_Line_Purple_Hint(list, text);
        }
    }
    if (unresisted) *unresisted = cannot ? free_moment : 0.0;
    return result;
}

// Computes sqrt(235/fy * e/210000); the long constant is 1/210000. For fy = 355 and the default e
// this gives sqrt(0.662) = 0.814. An fy below 0.001 returns 0 and prints nothing. No line end is
// written, so the caller can continue the same line.
double OList_Write_Epsilon(double fy, double e, FILE *list) {
    if (fy < 0.001) return 0.0;
    if (e < 0.001) e = 210000.0;
    double eps = std::sqrt((235.0 / fy) * e * 4.7619047619047615e-6);
    if (list) {
        const char *sup = "\xCE/0.5\xCEr";
        OList_Printf(list, "\xA5");
        if (std::fabs(235.0 / fy) > 0.1) {
            OList_Printf(list, " = (");
            OList_Printf(list, "235/%.0lf", fy);
            // The modulus is shown only when it differs from the default: fy = 240 with e = 70000
            // gives 0.571.
            if (std::fabs(e - 210000.0) > 1) OList_Printf(list, "%s%.0lf/210000", Rec_Times_Sign, e);
            OList_Printf(list, ")%s", sup);
        } else if (std::fabs(e - 210000.0) > 1) {
            OList_Printf(list, " = (");
            OList_Printf(list, "%.0lf/210000", e);
            OList_Printf(list, ")%s", sup);
        }
        OList_Printf(list, " = %.3lf", eps);
    }
    return eps;
}
