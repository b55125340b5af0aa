// Formulas shared by the basic components of the component method, each with its optional
// derivation in the output list (level 0 nothing, 1 short form, 2 and more the derivation).
#include "gk_formulas.h"

#include "olist_boltforce.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexowin_msg.h"

#include <algorithm>
#include <cmath>

namespace {
// Computes reduction factors, shear areas, minimum lengths and geometric checks for the basic
// components in N and mm and, when given an output list, writes the numbers with their formulas.
// The result of a calculation does not depend on the list or the print level, which steer the text
// alone. The two row functions turn pitches and spacings into absolute coordinates through one
// helper before they compare rows with stiffeners. Failures come back as return values such as 0,
// -1 or 1, so callers have to test them. The effective row count and the component name use static
// storage that the next call overwrites.
enum { kMaxItems = 20 };

// The inputs of omega's formulas after them: b_eff, t_w and A_v, and beta where the formula holds it
// (beta < 0 marks one that does not).
void omega_inputs(FILE *list, double b_eff, double t_w, double A_v, double beta) {
    OList_Printf(list, ",  b\xCE\\eff\xCEr = %.1lf mm", b_eff);
    OList_Printf(list, ",  t\xCE\\w\xCEr = %.1lf mm", t_w);
    OList_Printf(list, ",  A\xCE\\v\xCEr = %.1lf mm\xFD", A_v);
    if (beta >= 0) OList_Printf(list, ",  \xBB = %.3lf", beta);
}

// Leaves the line open: the newline comes from the end of Gk_Shear_Reduction_Omega, so anything
// added after this call still lands on the same line.
void omega_line1(FILE *list, double w1, double b_eff, double t_w, double A_v, double beta) {
    OList_Printf(list,
                 "%s  mit  \xD0\xCE\\1\xCEr = 1 / [1 + 1.3%s(b\xCE\\eff\xCEr%st\xCE\\w\xCEr/A\xCE\\%s\xCEr)"
                 "\xCE/2\xCEr]\xCE/1/2\xCEr = %.3lf",
                 Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, "v", w1);
    omega_inputs(list, b_eff, t_w, A_v, beta);
}

void omega_line2(FILE *list, double w2, double b_eff, double t_w, double A_v) {
    OList_Printf(list,
                 "%s  mit  \xD0\xCE\\2\xCEr = 1 / [1 + 5.2%s(b\xCE\\eff\xCEr%st\xCE\\w\xCEr/A\xCE\\%s\xCEr)"
                 "\xCE/2\xCEr]\xCE/1/2\xCEr = %.3lf",
                 Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, "v", w2);
    omega_inputs(list, b_eff, t_w, A_v, -1);
}

// Row and stiffener positions; counts limited to the arrays of 20.
void positions(int n, const double *pitches, double first, int m, const double *spacings, double offset,
               double *y, double *s) {
    // The counts are cut locally because y and s hold kMaxItems entries; callers cut theirs too
    // before they loop over the results.
    n = std::min(n, int(kMaxItems));
    m = std::min(m, int(kMaxItems));
    // A negative first distance counts as 0. With first = 50 and pitches 100 and 80 the rows lie
    // at 50, 150 and 230.
    if (n >= 1) y[0] = std::max(first, 0.0);
    for (int i = 1; i < n; ++i) y[i] = y[i - 1] + (pitches ? pitches[i - 1] : 0.0);
    // The offset is measured from the first row, not from the origin: first = 50 and offset = 60
    // put the first stiffener at 110. Without rows it counts from 0.
    if (m >= 1) s[0] = (n >= 1 ? y[0] : 0.0) + offset;
    for (int j = 1; j < m; ++j) s[j] = s[j - 1] + (spacings ? spacings[j - 1] : 0.0);
}

// List and message box are independent outputs; quiet mode suppresses the box but not the line in
// the list.
void row_conflict(FILE *list, int box, const char *text) {
    if (list) OList_Printf(list, "%s%s  %s\n", Rec_Line_Prefix, text, Rec_Verdict_Not_Ok());
    if (box && !Rec_Quiet_Mode) PrintMessage("%s !", text);
}
}  // namespace

// h is the depth in the direction of bending and enters squared, so swapping the arguments changes
// the result: b = 100, h = 10 gives 1666.7 mm³ here and 2500 mm³ for the plastic modulus below.
double Gk_Elastic_Modulus_Rect(double b, double h) { return b * h * h / 6; }
double Gk_Plastic_Modulus_Rect(double b, double h) { return b * h * h / 4; }

// Picks one of seven ranges by beta and blends the two basic values w1 and w2 between them.
// Returns -1 for a beta outside 0 to 2 and 0 for a missing shear area, so a caller must test for a
// positive result before multiplying a resistance by it.
double Gk_Shear_Reduction_Omega(double b_eff, double t_w, double A_v, double beta, FILE *list, int level) {
    // Without a shear area omega is not computable: 0 with the error line, never infinity or NaN.
    if (beta >= -0.001 && beta < 2.001 && A_v < 0.001) {
        // The limits of beta match those of the valid ranges below, so a beta out of range still
        // yields -1 whatever the area is. For beta up to 0.5 the area is demanded as well,
        // although omega would be 1 without it.
        Rec_Line_Calc_Error(list, "des Abminderungsbeiwerts f\x81r die Interaktion mit Schubbeanspruchung");
        return 0.0;
    }
    // Example: b_eff = 200, t_w = 10 and A_v = 2000 give r = 1, hence w1 = 1/sqrt(2.3) = 0.659 and
    // w2 = 1/sqrt(6.2) = 0.402. Since 5.2 is four times 1.3, w2 equals w1 taken at twice the r.
    const double r = b_eff * t_w / A_v;
    const double w1 = 1 / std::sqrt(1 + 1.3 * r * r);
    const double w2 = 1 / std::sqrt(1 + 5.2 * r * r);
    int range;
    double omega;
    // The limits lie 0.001 beside 0, 0.5, 1 and 2 so that a rounded beta still meets its special
    // case. The branches join: at 0.5 the third gives w1 + (1 - w1) = 1, at 1 the third and fifth
    // give w1, and at 2 the fifth gives w2. With w1 = 0.659 and w2 = 0.402, beta = 0.75 yields
    // 0.830 and beta = 1.5 yields 0.531.
    if (beta < -0.001) range = 1, omega = -1;
    else if (beta < 0.501) range = 2, omega = 1;
    else if (beta < 0.999) range = 3, omega = w1 + 2 * (1 - beta) * (1 - w1);
    else if (beta < 1.001) range = 4, omega = w1;
    else if (beta < 1.999) range = 5, omega = w1 + (beta - 1) * (w2 - w1);
    else if (beta < 2.001) range = 6, omega = w2;
    else range = 7, omega = -1;
    // Omega is complete here; from this point on the code only writes.
    if (!list || level < 1) return omega;
    OList_Printf(list, "%s%s", Rec_Line_Prefix, "Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung"_cp);
    const bool brief = level == 1;
    switch (range) {
    case 1:
        OList_Printf(list, " \xBB < 0  %s", Rec_Verdict_Not_Ok());
        break;
    case 2:
        if (!brief) OList_Printf(list, "%s", ": 0 \xF3 \xBB \xF3 0.5  \x88 ");
        OList_Printf(list, " \xD0 = %.3lf", 1.0);
        break;
    case 3:
        OList_Printf(list, "%s", " 0.5 < \xBB < 1  \x88 ");
        if (brief) OList_Printf(list, " \xD0 = %.3lf", omega);
        else {
            OList_Printf(list, " \xD0 = \xD0\xCE\\1\xCEr + 2%s(1-\xBB)%s(1-\xD0\xCE\\1\xCEr) = %.3lf\n", Rec_Times_Sign,
                         Rec_Times_Sign, omega);
            omega_line1(list, w1, b_eff, t_w, A_v, beta);
        }
        break;
    case 4:
        OList_Printf(list, "%s", " \xBB = 1  \x88 ");
        if (brief) OList_Printf(list, " \xD0 = %.3lf", omega);
        else {
            OList_Printf(list, " \xD0 = \xD0\xCE\\1\xCEr = %.3lf\n", omega);
            // The -1 keeps beta out of the listed inputs, because omega equals w1 here and no
            // longer contains it.
            omega_line1(list, w1, b_eff, t_w, A_v, -1);
        }
        break;
    case 5:
        OList_Printf(list, "%s", " 1 < \xBB < 2  \x88 ");
        if (brief) OList_Printf(list, " \xD0 = %.3lf", omega);
        else {
            OList_Printf(list, " \xD0 = \xD0\xCE\\1\xCEr + (\xBB-1)%s(\xD0\xCE\\2\xCEr-\xD0\xCE\\1\xCEr) = %.3lf\n",
                         Rec_Times_Sign, omega);
            // Both basic values go into one line because they share b_eff, t_w and A_v; calling
            // omega_line1 and omega_line2 instead would list these inputs twice.
            OList_Printf(list,
                         "%s  mit  \xD0\xCE\\1\xCEr = 1 / [1 + 1.3%s(b\xCE\\eff\xCEr%st\xCE\\w\xCEr/A\xCE\\%s\xCEr)"
                         "\xCE/2\xCEr]\xCE/1/2\xCEr = %.3lf,  \xD0\xCE\\2\xCEr = 1 / [1 + 5.2%s(b\xCE\\eff\xCEr%s"
                         "t\xCE\\w\xCEr/A\xCE\\%s\xCEr)\xCE/2\xCEr]\xCE/1/2\xCEr = %.3lf",
                         Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, "v", w1, Rec_Times_Sign, Rec_Times_Sign, "v",
                         w2);
            omega_inputs(list, b_eff, t_w, A_v, beta);
        }
        break;
    case 6:
        OList_Printf(list, "%s", " \xBB = 2  \x88 ");
        if (brief) OList_Printf(list, " \xD0 = %.3lf", omega);
        else {
            OList_Printf(list, " \xD0 = \xD0\xCE\\2\xCEr = %.3lf\n", omega);
            omega_line2(list, w2, b_eff, t_w, A_v);
        }
        break;
    default:
        break;
    }
    // Ends the line that the chosen branch left open, the short forms as well as the lines of
    // inputs.
    OList_Printf(list, "\n");
    return omega;
}

// Gets the plate slenderness lambda from the web's dimensions and reduces only above the limit.
// Example: b_eff_c = d_w = 200, t_w = 6, f_y = 235 and E = 210000 give lambda = 0.932 *
// sqrt(1.243) = 1.039 and rho = 0.839 / 1.080 = 0.777.
double Gk_Web_Buckling_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y, FILE *list, int level) {
    // Computed ahead of the root because it is the divisor there; the negated comparison below
    // also catches a NaN, which a test for <= 0 would let through.
    const double den = E * t_w * t_w;
    // A web without stiffness (E t_w^2 = 0) has no slenderness: 0 with the error line.
    if (!(den > 0)) {
        Rec_Line_Calc_Error(list, "des Abminderungsbeiwerts f\x81r Stegbeulen");
        return 0.0;
    }
    const double lambda = 0.932 * std::sqrt(b_eff_c * d_w * f_y / den);
    // The comparison has a margin of 0.001 over the printed limit of 0.72, so a slenderness that
    // displays as 0.720 stays unreduced. The text branch further down must use the same number, or
    // the printed formula would not match rho.
    const double rho = lambda > 0.721 ? (lambda - 0.2) / (lambda * lambda) : 1.0;
    if (list && level >= 1) {
        OList_Printf(list,
                     "%sPlattenschlankheitsgrad \xC5\xCE\\p\xCEr = 0.932%s[(b\xCE\\eff,c\xCEr%sd\xCE\\w\xCEr%s"
                     "f\xCE\\y\xCEr) / (E%st\xCE\\w\xCEr\xCE/2\xCEr)]\xCE/1/2\xCEr = %.3lf",
                     Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, lambda);
        // its inputs on the line below, at every level the formula is printed
        OList_Printf(list, "\n%s  mit b\xCE\\eff,c\xCEr = %.1lf mm, d\xCE\\w\xCEr = %.1lf mm", Rec_Line_Prefix, b_eff_c,
                     d_w);
        OList_Printf(list, ", f\xCE\\y\xCEr = %.1lf N/mm\xFD", f_y);
        OList_Printf(list, "%s", OList_Format_Static(", E = %.0lf N/mm\xFD", E));
        OList_Printf(list, ", t\xCE\\w\xCEr = %.1lf mm\n", t_w);
        if (lambda > 0.721)
            OList_Printf(
                list,
                "%s%s = (\xC5\xCE\\p\xCEr-0.2) / \xC5\xCE\\p\xCEr\xCE/2\xCEr = %.3lf  f\x81r \xC5\xCE\\p\xCEr > 0.72\n",
                Rec_Line_Prefix, "Abminderungsbeiwert für Stegbeulen ╦"_cp, rho);
        else
            OList_Printf(list, "%s%s = 1  f\x81r \xC5\xCE\\p\xCEr \xF3 0.72\n", Rec_Line_Prefix,
                         "Abminderungsbeiwert für Stegbeulen ╦"_cp);
    }
    return rho;
}

double Gk_Web_Panel_Area(double A_vc, int, double, double, double, double, FILE *, int) { return A_vc; }

double Gk_Web_Plate_Shear_Area(double A_vc, int n_s, double b_s, double t_s, double, double t_wc, int, FILE *list,
                               int level) {
    // A thickness below 0.1 mm means none was entered, and the plate is taken as thick as the web.
    double t = t_s < 0.1 ? t_wc : t_s;
    // Whatever exceeds the web thickness is not counted, so a thicker plate brings no more area.
    if (t > t_wc) t = t_wc;
    // The test on t matters when the web thickness is missing too: t is then 0 and the plate is
    // treated as absent.
    const bool plates = n_s > 0 && t >= 0.001;
    // n_s only decides whether a plate is counted and is no factor: two plates give the same area
    // as one.
    const double A_v = plates ? A_vc + b_s * t : A_vc;
    if (!list || level < 1) return A_v;
    const char *sq = "cm\xFD";
    if (level == 1) {
        if (plates) {
            OList_Printf(list,
                         "%s%sfl\x84"
                         "che mit Verst\x84rkung A\xCE\\%s\xCEr",
                         Rec_Line_Prefix, "Schub", "v");
            OList_Printf(list, " = %.2lf %s\n", A_v * 0.01, sq);
        } else {
            // the web's own shear area, which the resistance line after it takes
            OList_Printf(list,
                         "%s%sfl\x84"
                         "che A\xCE\\%s\xCEr = %.2lf %s\n",
                         Rec_Line_Prefix, "Schub", "v", A_vc * 0.01, sq);
        }
        return A_v;
    }
    // From level 2 on, a web without plates gets the same single line as in the short form, and
    // the section on plates is left out.
    if (n_s <= 0) {
        OList_Printf(list,
                     "%s%sfl\x84"
                     "che A\xCE\\%s\xCEr = %.2lf %s\n",
                     Rec_Line_Prefix, "Schub", "v", A_vc * 0.01, sq);
        return A_v;
    }
    OList_Printf(list, "%s%s", Rec_Line_Prefix, "Anordnung von zusätzlichen Stegblechen"_cp);
    OList_Printf(list, ":\n");
    {
        // The braces limit the lifetime of the indent object to the lines on the plate's
        // arrangement; the area lines after them are written once it has been destroyed.
        const OList_Indent in(list);
        OList_Printf(list, "%s%s", Rec_Line_Prefix, "Stegblech an den Stützensteg geschweißt"_cp);
        if (n_s >= 2)
            OList_Printf(list, ", nur ein Stegblech wird ber\x81" "cksichtigt %s", Rec_Verdict_Purple_Marks());
        OList_Printf(list, "\n");
        // The note appears only when the plate is more than 0.1 mm thicker than the web, while the
        // cap above applies to any excess.
        if (t_s - t_wc > 0.1)
            OList_Printf(list,
                         "%sStegblechdicke t\xCE\\s\xCEr > t\xCE\\wc\xCEr  \x88  "
                         "t\xCE\\s\xCEr = t\xCE\\wc\xCEr = %.1lf mm\n",
                         Rec_Line_Prefix, t_wc);
    }
    if (t < 0.001) {
        OList_Printf(list,
                     "%s%sfl\x84"
                     "che A\xCE\\%s\xCEr = %.2lf %s\n",
                     Rec_Line_Prefix, "Schub", "v", A_vc * 0.01, sq);
        return A_v;
    }
    OList_Printf(list,
                 "%s%sfl\x84"
                 "che ohne Verst\x84rkung A\xCE\\%s\xCEr' = %.2lf %s\n",
                 Rec_Line_Prefix, "Schub", "v", A_vc * 0.01, sq);
    // The increase is printed from the capped t, so that it adds up with the line before it to the
    // A_v in the line after it.
    OList_Printf(list,
                 "%sVergr\x94\xE1"
                 "erung der %sfl\x84"
                 "che um \xA3"
                 "A\xCE\\%s\xCEr = b\xCE\\s\xCEr%s\xA3t\xCE\\s\xCEr = "
                 "%.2lf %s,  b\xCE\\s\xCEr = %.1lf mm\n",
                 Rec_Line_Prefix, "Schub", "v", Rec_Times_Sign, b_s * t * 0.01, sq, b_s);
    OList_Printf(list,
                 "%s%sfl\x84"
                 "che mit Verst\x84rkung A\xCE\\%s\xCEr",
                 Rec_Line_Prefix, "Schub", "v");
    OList_Printf(list, " = A\xCE\\%s\xCEr'+\xA3" "A\xCE\\%s\xCEr", "v", "v");
    OList_Printf(list, " = %.2lf %s\n", A_v * 0.01, sq);
    return A_v;
}

// Runs up to five checks. Only a plate wider than the web height makes the return value 1; the
// other breaches are reported through Rec_EC3_Rule_Broken, even without a list. `verdict` adds the
// marks at the line ends, and `detail` also prints the checks that are met.
int Gk_Check_Web_Plate_Size(const Plate_Record *plate, double a_s, double t_wc, double d_c, double h_wc,
                            const Material_Record *column_material, int verdict, FILE *list, int detail) {
    if (!plate) return 0;
    // Without a column material the plate is compared with itself, so the strength check at the
    // end cannot fail.
    const Material_Record *cm = column_material ? column_material : &plate->mat;
    const double fy_c = cm->fy, fu_c = cm->fu;
    const double fy_s = plate->mat.fy, fu_s = plate->mat.fu;
    // Without a yield strength epsilon is 0, the limit 40 * eps * t_s becomes 0 as well, and a
    // width that reaches that check breaks it.
    const double eps = fy_c < 0.001 ? 0.0 : OList_Write_Epsilon(fy_c, 210000.0, nullptr);
    // An unset thickness takes the web's value and therefore passes the thickness check; the list
    // then states the assumption instead of a comparison.
    const double t_s = plate->t <= 0.1 ? t_wc : plate->t;
    const double b_s = plate->b;
    int result = 0;
    // Closes a line its caller has left open. `ec3` selects which of the two failure marks appears
    // and has no effect on a check that is met. It writes to `list` untested, so it may be called
    // only where a list exists.
    auto end = [&](bool broken, bool ec3) {
        if (verdict)
            OList_Printf(list, "  %s\n",
                         broken ? (ec3 ? Rec_Verdict_EC3_Condition() : Rec_Verdict_Not_Ok()) : Rec_Verdict_Ok_Purple());
        else
            OList_Printf(list, "\n");
    };
    // 1 thickness
    const bool thin = !(t_s >= t_wc - 0.05);
    if (thin) Rec_EC3_Rule_Broken("Stegblechdicke t_s = %.1lf mm < Stegdicke t_wc = %.1lf mm", t_s, t_wc);
    if (list) {
        if (plate->t <= 0.1) {
            if (detail)
                OList_Printf(list, "%sStegblechdicke t\xCE\\s\xCEr = Stegdicke t\xCE\\wc\xCEr = %.1lf mm\n",
                             Rec_Line_Prefix, t_wc);
        } else if (thin || detail) {
            OList_Printf(list, "%sStegblechdicke t\xCE\\s\xCEr = %.1lf mm %s Stegdicke t\xCE\\wc\xCEr = %.1lf mm",
                         Rec_Line_Prefix, t_s, OList_Compare_Sign(float(t_s), float(t_wc)), t_wc);
            end(thin, true);
        }
    }
    // A width up to 0.1 mm counts as not entered: the three width checks are skipped, while the
    // strength check still runs.
    if (b_s > 0.1) {
        // 2 width against 40 epsilon t_s
        const double lim = 40 * eps * t_s;
        const bool wide = !(b_s <= lim + 0.05);
        if (wide) Rec_EC3_Rule_Broken("Stegblechbreite b_s = %.1lf mm > 40*eps*t_s = %.2lf mm", b_s, lim);
        if (list && (wide || detail)) {
            OList_Printf(list, "%sStegblechbreite b\xCE\\s\xCEr = %.1lf mm %s 40%s\xBE%st\xCE\\s\xCEr = %.2lf mm",
                         Rec_Line_Prefix, b_s, OList_Compare_Sign_Ge(float(b_s), float(lim)), Rec_Times_Sign,
                         Rec_Times_Sign, lim);
            OList_Printf(list, ",  \xBE = %.2lf", eps);
            if (verdict)
                OList_Printf(list, "  %s\n", b_s > lim + 0.001 ? Rec_Verdict_EC3_Condition() : Rec_Verdict_Ok_Purple());
            else
                OList_Printf(list, "\n");
        }
        // 3 width against the web height
        const bool over = !(b_s <= h_wc + 0.05);
        // This is a geometric impossibility rather than a broken code rule, hence the return value
        // and the plain failure mark instead of the EC3 one.
        if (over) result = 1;
        if (list && (over || detail)) {
            OList_Printf(list, "%sStegblechbreite b\xCE\\s\xCEr = %.1lf mm  %s  h\xCE\\wc\xCEr = %.1lf mm",
                         Rec_Line_Prefix, b_s, OList_Compare_Sign_Ge(float(b_s), float(h_wc)), h_wc);
            end(over, false);
        }
        // 4 width against the web between the roots
        if (a_s > 0.001) {
            // A fillet weld of throat a_s has a leg of a_s * sqrt(2), and one leg is deducted on
            // either side of the plate. With d_c = 200 and a_s = 5 the plate needs at least 200 -
            // 14.1 = 185.9 mm.
            const double lim4 = d_c - 2 * std::sqrt(2.0) * a_s;
            const bool narrow = !(b_s >= lim4 - 0.05);
            if (narrow) Rec_EC3_Rule_Broken("Stegblechbreite b_s = %.1lf mm < d_c-2*a_s*sqrt(2) = %.1lf mm", b_s, lim4);
            if (list && (narrow || detail)) {
                OList_Printf(list,
                             "%sStegblechbreite b\xCE\\s\xCEr = %.1lf mm %s "
                             "d\xCE\\c\xCEr-2%sa\xCE\\s\xCEr%s2\xCE/1/2\xCEr = %.1lf mm",
                             Rec_Line_Prefix, b_s, OList_Compare_Sign(float(b_s), float(lim4)), Rec_Times_Sign,
                             Rec_Times_Sign, lim4);
                end(narrow, true);
            }
        } else {
            // Without a weld size nothing is deducted, and the plate has to span the full d_c.
            const bool narrow = !(b_s >= d_c - 0.05);
            if (narrow)
                Rec_EC3_Rule_Broken(
                    "Stegblechbreite b_s = %.1lf mm < Stützensteghöhe zwischen den Ausrundungen d_c = %.1lf mm"_cp, b_s,
                    d_c);
            if (list && narrow) {
                OList_Printf(list, "%s%s = %.1lf mm %s %s = %.1lf mm", Rec_Line_Prefix, "Stegblechbreite b\xCE\\s\xCEr",
                             b_s, OList_Compare_Sign(float(b_s), float(d_c)),
                             "Stützensteghöhe zwischen den Ausrundungen d╬\\c╬r"_cp, d_c);
                end(true, true);
            } else if (list && detail) {
                // The formula is printed with its weld term although a_s is practically 0 here, so
                // d_c itself stands as its value.
                OList_Printf(list,
                             "%sStegblechbreite b\xCE\\s\xCEr = %.1lf mm %s "
                             "d\xCE\\c\xCEr-2%sa\xCE\\s\xCEr%s2\xCE/1/2\xCEr = %.1lf mm",
                             Rec_Line_Prefix, b_s, OList_Compare_Sign(float(b_s), float(d_c)), Rec_Times_Sign,
                             Rec_Times_Sign, d_c);
                end(false, true);
            }
        }
    }
    // 5 steel strength
    const bool weaker = fy_s < fy_c - 0.05 || fu_s < fu_c - 0.05;
    // Two tolerances are at work: `weaker` (0.05) makes the line appear, `less` (0.1) makes it a
    // breach. A plate with f_y = 234.93 against 235 is therefore listed but not reported as
    // weaker.
    const bool less = fy_s <= fy_c - 0.1 || fu_s <= fu_c - 0.1;
    if (less) Rec_EC3_Rule_Broken("%s", "Stahlfestigkeit Stegblech < Stahlfestigkeit Stützenprofil"_cp);
    if (list && (weaker || detail)) {
        OList_Printf(list, "%sStahlfestigkeit Stegblech %s Stahlfestigkeit St\x81tzenprofil", Rec_Line_Prefix,
                     less ? "<" : "\xF2");
        if (verdict && less)
            OList_Printf(list, "  %s\n", Rec_Verdict_EC3_Condition());
        else if (verdict && detail)
            OList_Printf(list, "  %s\n", Rec_Verdict_Ok_Purple());
        else
            OList_Printf(list, "\n");
    }
    // Without verdict marks the lines above do not show that the width check failed, so this hint
    // is the list's sign of the returned 1.
    if (result && list && !verdict) Rec_Line_Purple_Hint(list, "Abmessungen des Stegblechs \x81" "berpr\x81" "fen");
    return result;
}

// Returns 1 if a row lies within the zone blocked by a stiffener or if two rows lie before the
// first stiffener, otherwise 0. Coordinates grow from the first row towards the later ones, so a
// smaller value means higher up.
int Gk_Check_Rows_At_Stiffeners(int n, const double *pitches, double first, int m, const double *spacings,
                                double offset, const double *thickness, const double *welds, double d_p,
                                FILE *list, int box) {
    if (n <= 0) return 0;
    n = std::min(n, int(kMaxItems));
    m = std::min(std::max(m, 0), int(kMaxItems));
    double y[kMaxItems] = {}, s[kMaxItems] = {}, u[kMaxItems] = {};
    positions(n, pitches, first, m, spacings, offset, y, s);
    // Half height of the blocked zone: half the stiffener, its weld and half of d_p. Thickness 15,
    // weld 5 and d_p = 30 give 7.5 + 5 + 15 = 27.5, so a stiffener at 110 blocks 82.5 to 137.5.
    // Missing arrays count as 0.
    for (int j = 0; j < m; ++j) u[j] = (thickness ? thickness[j] : 0) / 2 + (welds ? welds[j] : 0) + d_p / 2;
    if (m >= 1) {
        // The first row is tested with the zone's edges included, unlike the loop below, and a hit
        // ends the check with a single message.
        if (s[0] - u[0] <= y[0] && y[0] <= s[0] + u[0]) {
            row_conflict(list, box, "Die erste Schraubenreihe befindet sich in H\x94he einer Steife (eines Flanschs)");
            return 1;
        }
        // Comparing the second row is enough, since with non-negative pitches any later row lies
        // at or beyond it.
        if (y[0] < s[0] - u[0] && n >= 2 && y[1] < s[0] - u[0]) {
            row_conflict(list, box, "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)");
            return 1;
        }
    }
    int result = 0;
    // Covers the first row again because it has so far been compared with the first stiffener
    // only. The margin of 0.001 lets a row sit exactly on the edge of a zone. The loop goes on
    // after a hit so that every conflicting row is named, and the break keeps it to one message
    // per row.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j)
            if (s[j] - u[j] + 0.001 < y[i] && y[i] < s[j] + u[j] - 0.001) {
                char text[120];
                std::snprintf(text, sizeof text, "Schraubenreihe %d befindet sich in H\x94he einer Steife (eines Flanschs)",
                              i + 1);
                row_conflict(list, box, text);
                result = 1;
                break;
            }
    return result;
}

// Counts the rows that lie clear above the last stiffener, stores the count in *n and returns it.
// With at most one row or no stiffener *n stays as it is. The result can be 0, and a count above
// 20 is cut to 20 first.
int Gk_Effective_Row_Count(int *n, const double *pitches, double first, int m, const double *spacings,
                           double offset, const double *thickness, const double *welds, double d_p) {
    if (!n) return 0;
    if (*n <= 1 || m < 1) return *n;
    // Static arrays, so two threads must not run this at the same time. Old values do no harm
    // within one thread, as positions() rewrites the entries that are read.
    static double y[kMaxItems], s[kMaxItems];
    const int rows = std::min(*n, int(kMaxItems));
    const int mm = std::min(m, int(kMaxItems));
    positions(rows, pitches, first, mm, spacings, offset, y, s);
    // Upper edge of the last stiffener's zone. For a stiffener at 200 with thickness 15, weld 5
    // and d_p = 30 it is 172.5, so of rows at 50, 150 and 230 two remain. The 0.001 lets a row
    // exactly on the edge count.
    const double limit = s[mm - 1] - (welds ? welds[mm - 1] : 0) - d_p / 2 - (thickness ? thickness[mm - 1] : 0) / 2 + 0.001;
    int k = 0;
    while (k < rows && y[k] <= limit) ++k;
    *n = k;
    return k;
}

int Gk_Min_Length(int kind, const Plate_Record *plate, double r, double t, double F_Ed, double f_y, double gamma_M0,
                  const char *subscript, double *l_min_out, FILE *list, int level) {
    // These values would be divisors. The return value is the same 1 as for a short plate, but
    // *l_min_out stays untouched and nothing is printed, so callers should initialise it.
    if (gamma_M0 < 0.001 || f_y < 0.001 || t < 0.001) return 1;
    const double tau = Mat_Shear_Strength(f_y, gamma_M0);
    double l_min = 0.5 * F_Ed / (t * tau) + r;
    // Without a plate the available length is 0, and any real demand fails.
    const double l = plate ? plate->l : 0.0;
    int result = 0;
    // A difference within 0.001 is levelled out, so that the sign printed between the two lengths
    // agrees with the verdict; the value handed back is then the plate's own length.
    if (std::fabs(l_min - l) <= 0.001)
        l_min = l;
    else if (l_min > l + 0.001)
        result = 1;
    if (l_min_out) *l_min_out = l_min;
    if (list) {
        // `kind` affects only the subscripts in the text, not the calculation.
        const char *sub = kind ? "st" : "R";
        const char *ts = subscript ? subscript : "";
        OList_Printf(list, "%sl\xCE\\%s,min\xCEr", Rec_Line_Prefix, sub);
        if (level >= 1)
            OList_Printf(list, " = 0.5%sF\xCE\\Ed\xCEr / (t\xCE\\%s\xCEr%s\xD6\xCE\\Rd\xCEr)", Rec_Times_Sign, ts,
                         Rec_Times_Sign);
        // A small r is left out of the printed formula but is still contained in l_min.
        if (level >= 1 && r > 0.1) OList_Printf(list, " + r\xCE\\%s\xCEr", sub);
        OList_Printf(list, " = %.1lf mm  %s  %.1lf mm = l\xCE\\%s\xCEr", l_min, OList_Compare_Sign_Ge(float(l_min), float(l)),
                     l, sub);
        OList_Printf(list, "  %s\n", result ? Rec_Verdict_Not_Ok() : Rec_Verdict_Ok_Purple());
        if (level >= 1) {
            OList_Printf(list, "%s  mit F\xCE\\Ed\xCEr = %.2lf kN", Rec_Line_Prefix, F_Ed * 0.001);
            OList_Printf(list,
                         ",  \xD6\xCE\\Rd\xCEr = f\xCE\\y%s\xCEr/(3\xCE/1/2\xCEr%s\xC0\xCE\\M0\xCEr) = %.1lf N/mm\xFD",
                         "", Rec_Times_Sign, tau);
            if (level > 1) {
                OList_Printf(list, ",  t\xCE\\%s\xCEr = %.1lf mm", ts, t);
                if (r > 0.1) OList_Printf(list, ",  r\xCE\\%s\xCEr = %.1lf mm", sub, r);
            }
            OList_Printf(list, "\n");
        }
    }
    return result;
}

// Both ends are excluded: 0.001 and 2.499 themselves are rejected, and so is a NaN, because both
// comparisons fail for it.
int Gk_Factor_In_Range(double x) { return (x > 0.001 && x < 2.499) ? 1 : 0; }

// Running sum from x: x = 40 with spacings 70 and 70 gives 40, 110 and 180. It reads n - 1
// spacings and writes n positions without an upper limit, so the caller's array must be large
// enough. Unlike the row helper above, it keeps a negative x.
void Gk_Cumulative_Positions(int n, double *positions_out, double x, const double *spacings) {
    if (n <= 0 || !positions_out) return;
    positions_out[0] = x;
    for (int i = 1; i < n; ++i) positions_out[i] = positions_out[i - 1] + (spacings ? spacings[i - 1] : 0.0);
}

// The returned text lives in a static buffer until the next call. Calling it twice within one
// print statement would show the same name twice, so copy the first result if both are needed.
const char *Gk_Component_Name(int number, int short_form) {
    static char buf[64];
    struct Name {
        int no;
        const char *full;
        const char *brief;
    };
    static const Name names[] = {
        {1, "Stützenstegfeld mit Schubbeanspruchung"_cp, "Stützenstegfeld mit Schub"_cp},
        {2, "Stützensteg mit Querdruckbeanspruchung"_cp, "Stützensteg mit Querdruck"_cp},
        {3, "Stützensteg mit Querzugbeanspruchung"_cp, "Stützensteg mit Querzug"_cp},
        {4, "Stützenflansch mit Biegung"_cp, "Stützenflansch mit Biegung"_cp},
        {5, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
        {6, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
        {7, "Trägerflansch und -steg mit Druckbeanspruchung"_cp, "Trägerflansch und -steg mit Druck"_cp},
        {8, "Trägersteg mit Zugbeanspruchung"_cp, "Trägersteg mit Zug"_cp},
        {9, "Blech mit Zug-, Druck- oder Schubbeanspruchung", "Blech mit Zug, Druck oder Schub"},
        {10, "Schrauben mit Zugbeanspruchung", "Schrauben mit Zug"},
        {11, "Schrauben mit Abscherbeanspruchung", "Schrauben mit Abscheren"},
        {12, "Blech mit Lochleibungsbeanspruchung", "Blech mit Lochleibung"},
        {15, "Stirnblech mit thermischer Trennschicht", "Stirnblech mit Trennschicht"},
        {19, "Schweißnaht"_cp, "Schweißnaht"_cp},
        {20, "Gevouteter Träger mit Druckbeanspruchung"_cp, "Gevouteter Träger mit Druck"_cp},
    };
    for (const Name &n : names)
        if (n.no == number) {
            std::snprintf(buf, sizeof buf, "%s", short_form ? n.brief : n.full);
            return buf;
        }
    // Numbers missing from the table, such as 13 or 16, get a generic name with the number, so the
    // result is never null.
    std::snprintf(buf, sizeof buf, "Grundkomponente %d", number);
    return buf;
}

// Only writes the line; the caller must carry the failure on in its own return value. The same
// holds for the resistance line below.
void Gk_Line_TStub_Length_Failed(FILE *list) {
    if (!list) return;
    OList_Printf(list, "%s%s%s%s\n", Rec_Line_Prefix, Rec_Markup_Red(),
                 "wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"_cp, Rec_Markup_Colour_End());
}

void Gk_Line_TStub_Resistance_Failed(FILE *list) {
    if (!list) return;
    OList_Printf(list, "%s%s%s%s\n", Rec_Line_Prefix, Rec_Markup_Red(),
                 "Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !"_cp, Rec_Markup_Colour_End());
}
