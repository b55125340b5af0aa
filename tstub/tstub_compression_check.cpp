// The resistance check of the T-stub in compression on concrete or grout: design bearing strength,
// the admissible additional bearing width, the effective bearing area, F_c,Rd, the verification
// against F_c,Ed and the closing verdict.
#include "tstub_compression.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "annex_blocks_ec012.h"
#include "annex_set.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"

namespace {
// Works out how much compression the bearing area of a T-stub can carry and compares it with the
// design force. The entry function resets the results, has the data checked, lets the resistance
// step write c_max, l_eff, b_eff and F_c,Rd into the record, and then forms the utilisation and
// the closing verdict. The resistance step has to come first, because the verification reads
// f_c_rd back from the record. The calculation stays in N and mm; kN and cm² appear in printed
// values only. A null output list drops the text but not the calculation.
const char *const X = Rec_Times_Sign;

// The comparison sign on floats; values beyond the float range compare as infinite.
const char *sign(double a, double b) {
    // Converting a double outside the float range is undefined in C++, so the value is first cut
    // to ±3e38. 1e39 and 1e40 both become 3e38 and compare as equal.
    const auto f = [](double v) { return v > 3e38 ? 3e38f : v < -3e38 ? -3e38f : float(v); };
    return OList_Compare_Sign(f(a), f(b));
}

// Limits a bearing width to c_max: the purple "ok" when it fits, else the arrow and the new width.
void limit_width(double *c, double c_max, FILE *list, const char *name) {
    // A width up to 0.001 mm above c_max is left as it is, so rounding does not cause a reduction.
    // The caller has begun the output line without a newline, and this function ends it. The limit
    // also applies when there is no list.
    if (*c <= c_max + 0.001) {
        if (list) OList_Printf(list, "  %s", Rec_Verdict_Ok_Purple());
    } else {
        *c = c_max;
        if (list) OList_Printf(list, "  ê  c╬\\%s╬r = %.1lf mm"_cp, name, *c);
    }
    if (list) OList_Printf(list, "\n");
}

// The largest utilisation and the closing verdict.
void summary(const TStub_Compression_Record *r, FILE *list, int level, bool failed) {
    if (!r->summary || !list) return;
    // The lower bound catches the -1 that u_max holds after an input error.
    const bool negative = failed || r->u_max < -0.001 || r->u_max > 1;
    // u_max is still 0 when no utilisation was formed, so there is no line to print then.
    if (level >= 1 && r->u_max > 0.001 && r->u_max < 999.999) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level >= 2)
            OList_Printf(list, "╬Hmaximale Ausnutzung U╬\\max╬r╬H"_cp);
        else
            OList_Printf(list, "maximale Ausnutzung U╬\\max╬r"_cp);
        OList_Printf(list, " = %.3lf  %s  1  %s\n", r->u_max, sign(r->u_max, 1),
                     r->u_max <= 1.001 ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok_At(r->u_max));
    }
    // At level 0 a positive verdict stays silent while a negative one is still printed. The caller
    // therefore passes its own list here, not the one it blanks at level 0.
    if (level >= 1 || negative) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬B%s\n"_cp, Rec_Line_Prefix, negative ? Rec_Verdict_Not_Ensured() : Rec_Verdict_Proven());
    }
    Rec_Line_EC3_1_8_Hint_Once(list);
}

// The limit compressive force under its heading, one step in: the design strengths, the bearing
// widths limited to c_max, the effective area and F_c,Rd, stored in the record.
void compression_resistance(TStub_Compression_Record *r, FILE *out, int level) {
    const bool base_plate = r->c2 < 0.1;
    if (out) OList_Printf(out, "%s╬HGrenzdruckkraft des T-Stummelflanschs\n"_cp, Rec_Line_Prefix);
    const OList_Indent in(out);
    const Nad_EC2_Block *ec2 = Nad_Get_EC2_Block();
    // Without an EC2 block the factors fall back to 1.0 and 1.5: f_ck = 30 then gives f_cd = 1.0 *
    // 30 / 1.5 = 20 N/mm².
    const double alpha_c = ec2 ? ec2->alpha_cc : 1.0;
    const double gamma_c = ec2 ? ec2->gamma_c[0] : 1.5;
    const double f_cd = alpha_c * r->f_ck / gamma_c;
    if (out && level >= 2) {
        OList_Printf(out, "%sBemessungswert der zul. Betondruckfestigkeit "_cp, Rec_Line_Prefix);
        OList_Printf(out, "f╬\\cd╬r"_cp);
        OList_Printf(out, " = ║╬\\c╬r%sf╬\\ck╬r/└╬\\c╬r"_cp, X);
        OList_Printf(out, " = %.2lf N/mm²"_cp, f_cd);
        OList_Printf(out, ",  ║╬\\c╬r = %.2lf,  └╬\\c╬r = %.1lf"_cp, alpha_c, gamma_c);
        OList_Printf(out, "\n");
    }

    // With the ratio clamped to 1 .. 9 the root lies between 1 and 3. A ratio of 4 gives 2; with
    // beta_j = 2/3 and f_cd = 20, f_jd becomes 2/3 * 2 * 20 = 26.67 N/mm².
    const double alpha = std::min(std::sqrt(r->area_ratio), 3.0);
    const double f_jd = r->beta_j * alpha * f_cd;
    const double gamma_M0 = r->safety ? r->safety->gamma[SAFETY_M0] : 1.0;
    const double f_y = r->plate.mat.fy;
    const double denominator = 3 * f_jd * gamma_M0;
    // A zero denominator gives c_max = 0 instead of a division by zero, and a negative f_y is
    // raised to 0 before the root. Example: t = 20, f_y = 235, f_jd = 26.67 and gamma_M0 = 1.0
    // give 20 * sqrt(235 / 80) = 34.3 mm.
    r->c_max = denominator > 0 ? r->plate.t * std::sqrt(std::max(f_y, 0.0) / denominator) : 0;
    if (out) {
        OList_Printf(
            out,
            "%sBemessungswert der Beton-/Mörtelfestigkeit f╬\\jd╬r = ╗╬\\j╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf N/mm²"_cp,
            Rec_Line_Prefix, X, X, f_jd);
        if (level >= 2)
            OList_Printf(out, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf < 3"_cp, alpha);
        else
            OList_Printf(out, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf"_cp, alpha);
        OList_Printf(out, "\n");
        OList_Printf(
            out, "%szul. Ausbreitungsmaß c╬\\max╬r = t╬\\%s╬r%s(f╬\\y╬r/(3%sf╬\\jd╬r%s└╬\\M0╬r)╬/1/2╬r = %.1lf mm"_cp,
            Rec_Line_Prefix, base_plate ? "p" : "f", X, X, X, r->c_max);
        if (level >= 2) OList_Printf(out, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
        OList_Printf(out, "\n");
    }

    // The widths are limited in local copies. The record keeps its input, so a repeated check
    // starts from the same values and picks the same form.
    double c1 = r->c1;
    if (out) OList_Printf(out, "%sc╬\\1╬r = %.1lf mm  %s  c╬\\max╬r"_cp, Rec_Line_Prefix, c1, sign(c1, r->c_max));
    limit_width(&c1, r->c_max, out, "1");

    double c2 = r->c2;
    const char *c2_label = "";
    if (base_plate) {
        // The rest of the plate length is taken with the c1 of the record, not the limited copy.
        // For l = 100, t_s = 10 and c1 = 80 it is 10 mm; a c1 already cut to 34.3 would give 55.7
        // mm and count bearing width the plate does not have.
        c2 = r->plate.l - (r->t_s + r->c1);
        c2_label = " = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r"_cp;
    }
    if (out)
        OList_Printf(out, "%sc╬\\2╬r%s = %.1lf mm  %s  c╬\\max╬r"_cp, Rec_Line_Prefix, c2_label, c2,
                     sign(c2, r->c_max));
    limit_width(&c2, r->c_max, out, "2");

    double c3 = 0;
    const char *length_label = "";
    // Up to 0.2 mm of extra plate width counts as no side overhang: c3 stays 0 and l_eff equals
    // b_s. With b = 200 and b_s = 150, c3 = 25 on both sides and l_eff = 200, provided c_max
    // allows it.
    if (r->plate.b - r->b_s > 0.2) {
        c3 = 0.5 * (r->plate.b - r->b_s);
        if (out)
            OList_Printf(out, "%sc╬\\3╬r = 0.5 %s (b╬\\p╬r - b╬\\s╬r) = %.1lf mm  %s  c╬\\max╬r"_cp, Rec_Line_Prefix, X,
                         c3, sign(c3, r->c_max));
        limit_width(&c3, r->c_max, out, "3");
        length_label = " = b╬\\s╬r+2%sc╬\\3╬r"_cp;
    }

    r->l_eff = r->b_s + 2 * c3;
    r->b_eff = c1 + c2 + r->t_s;
    if (out && level == 1)
        OList_Printf(out,
                     "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = %.1lf mm,  b╬\\eff╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, r->l_eff, r->b_eff);
    if (out && level >= 2) {
        // The label is passed on as an argument, where printf does not expand a "%s" inside it, so
        // the times sign is put in beforehand.
        std::string label = length_label;
        const size_t at = label.find("%s");
        if (at != std::string::npos) label.replace(at, 2, X);
        OList_Printf(
            out,
            "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r%s = %.1lf mm,  b╬\\eff╬r = c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = %.1lf mm\n"_cp,
            Rec_Line_Prefix, label.c_str(), r->l_eff, r->b_eff);
        // This value is for information and is not stored. It leaves out beta_j, unlike F_c,Rd.
        const double A_c0 = r->l_eff * r->b_eff;
        OList_Printf(
            out,
            "%sZur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf kN"_cp,
            Rec_Line_Prefix, X, X, A_c0 * f_cd * alpha * 0.001);
        OList_Printf(out, "  mit  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.1lf cm²"_cp, X, A_c0 * 0.01);
        OList_Printf(out, "\n");
    }

    // Continuing the numbers: b_eff = 34.3 + 34.3 + 10 = 78.6 and l_eff = 200 give 26.67 * 200 *
    // 78.6, about 419 kN.
    r->f_c_rd = f_jd * r->l_eff * r->b_eff;
    if (out && r->f_c_rd > -0.001) {
        OList_Printf(out, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r"_cp, Rec_Line_Prefix);
        if (level >= 2) OList_Printf(out, " = f╬\\jd╬r%sb╬\\eff╬r%sl╬\\eff╬r"_cp, X, X);
        OList_Printf(out, " = %.2lf kN\n", r->f_c_rd * 0.001);
    }
}

}  // namespace

int TStub_Check_Compression(TStub_Compression_Record *r, FILE *list, int level, int) {
    if (!r) return 1;
    r->error_flags = 0;
    r->f_c_rd = r->c_max = r->u_max = 0;
    r->area_ratio = std::clamp(r->area_ratio, 1.0, 9.0);
    FILE *out = level >= 1 ? list : nullptr;

    // The data check is asked for message boxes even at level 0, where it gets no list. On an
    // error the resistance is not calculated and F_c,Rd stays 0.
    if (TStub_Check_Compression_Data(r, out, 1, 1)) {
        r->error_flags |= 2;
        r->u_max = -1;
        summary(r, list, level, true);
        return 1;
    }

    compression_resistance(r, out, level);

    bool failed = false;
    // Without a given load the call ends after the resistance, with u_max = 0 and return value 0.
    if (r->loads_given && r->f_c_ed > 0.001) {
        if (out) OList_Printf(out, "%s╬HNachweis\n"_cp, Rec_Line_Prefix);
        const OList_Indent in(out);
        if (r->f_c_rd < -0.001) {
            if (out)
                OList_Printf(out, "%s╬HFehler╬r: F╬\\c,Rd╬r < 0 %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
            failed = true;
        } else if (r->f_c_rd < 0.001) {
            if (out)
                OList_Printf(out, "%sF╬\\c,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, Rec_Line_Prefix,
                             Rec_Verdict_Purple_Marks());
        } else {
            double u = r->f_c_ed / r->f_c_rd;
            u = Rec_Snap_Utilisation_Including_1001(u);
            if (out) {
                OList_Printf(
                    out, "%sF╬\\c,Ed╬r = %.1lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  ê  Ausnutzung U = %.3lf  %s  1"_cp,
                    Rec_Line_Prefix, r->f_c_ed * 0.001, sign(r->f_c_ed, r->f_c_rd), r->f_c_rd * 0.001, u, sign(u, 1));
                OList_Printf(out, "  %s\n", u <= 1.001 ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok_At(u));
            }
            r->u_max = std::max(r->u_max, u);
            // The limit of 1.001 is the one used for the mark in the line above, so the printed
            // result and the return value agree.
            if (u > 1.001) failed = true;
        }
    }
    if (failed) r->error_flags |= 2;
    summary(r, list, level, failed);
    return failed ? 1 : 0;
}
