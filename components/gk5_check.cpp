// The geometry check of the end plate in bending: beam values from the profile, the overhang and
// the second flange, the rib in the overhang, plate length, rows, spacings, stiffening elements,
// column flange width and the four-bolt group rule; it completes the record for the computation.
#include "gk5_endplate.h"

#include <algorithm>
#include <cmath>

#include "bolt_check.h"
#include "gk_formulas.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_msg.h"
#include "weld_data.h"

namespace {
const char *const kDot = Rec_Times_Sign;

// Boxes are shown only when asked for and never in batch mode.
bool boxes_on(int boxes) { return boxes && !Rec_Quiet_Mode; }

double yield(const Material_Record &m) { return m.fy > 0.001 ? m.fy : m.fy1; }

// The rib in the overhang (only with an overhang and the rib switch): 1 on an error.
int check_rib(const Gk5_Record *r, FILE *list, int boxes) {
    int result = 0;
    Plate_Record rib = r->rib_plate;
    if (rib.b < 0.1) rib.b = rib.l;
    if (Plate_Check_Dimensions(&rib, list, boxes, 0x71, "Dreieckrippen: ")) result = 1;
    const double l_R = rib.l, b_R = rib.b;
    if (l_R > r->h_p + 0.01) {
        if (list)
            OList_Printf(list, "%sDreieckrippe oben: Blechlänge > Stirnblechüberstand %s\n"_cp, Rec_Line_Prefix,
                         Rec_Verdict_Red_Marks());
        if (boxes_on(boxes)) PrintMessage("%s", "Dreieckrippe oben: Blechlänge > Stirnblechüberstand!"_cp);
        result = 1;
    }
    if (r->c_R > 0.001 && l_R < r->c_R + 0.01) {
        if (list)
            OList_Printf(list, "%sDreieckrippe: Blechlänge < Aussparung %s\n"_cp, Rec_Line_Prefix,
                         Rec_Verdict_Red_Marks());
        if (boxes_on(boxes)) PrintMessage("%s", "Dreieckrippe: Blechlänge < Aussparung!"_cp);
        result = 1;
    }
    if (Weld_Throat_To_Raise(r->a_R)) {
        Rec_EC3_Rule_Broken("Dreieckrippe: wirksame Nahtdicke a_R = %.1lf mm < %.1lf mm", r->a_R, Weld_Min_Throat);
        if (list)
            OList_Printf(list, "%sDreieckrippe: wirksame Nahtdicke a╬\\R╬r = %.1lf mm < %.1lf mm %s\n"_cp,
                         Rec_Line_Prefix, r->a_R, Weld_Min_Throat, Rec_Verdict_EC3_Condition());
    }
    if (b_R > 0.01) {
        // the rib's slope between 30 and 45 degrees, with 0.01 degrees to spare
        const double phi = std::atan(l_R / b_R);
        if (phi < 0.5234242426730994) {
            Rec_EC3_Rule_Broken("%s = %.2lf < %.2lf", "Dreieckrippe: Blechlänge/Blechbreite"_cp, l_R / b_R,
                                0.5773502691896257);
            if (list)
                OList_Printf(list, "%sDreieckrippe: Blechlänge/Blechbreite < %.2lf %s\n"_cp, Rec_Line_Prefix,
                             0.5773502691896257, Rec_Verdict_EC3_Condition());
        } else if (phi > 0.7855726963226477) {
            Rec_EC3_Rule_Broken("%s = %.2lf > %.1lf", "Dreieckrippe: Blechlänge/Blechbreite"_cp, l_R / b_R, 1.0);
            if (list)
                OList_Printf(list, "%sDreieckrippe: Blechlänge/Blechbreite > %.1lf %s\n"_cp, Rec_Line_Prefix, 1.0,
                             Rec_Verdict_EC3_Condition());
        }
    }
    const double fy_rib = yield(rib.mat);
    if (fy_rib > 0.001) {
        const double t_min = yield(r->beam_mat) * r->t_wb / fy_rib;
        if (rib.t < t_min - 0.01) {
            Rec_EC3_Rule_Broken("Dreieckrippe: Blechdicke t_R = %.1lf mm < %.1lf mm", rib.t, t_min);
            if (list)
                OList_Printf(list, "%sDreieckrippe: Blechdicke t╬\\R╬r = %.1lf mm < %.1lf mm %s\n"_cp, Rec_Line_Prefix,
                             rib.t, t_min, Rec_Verdict_EC3_Condition());
        }
    }
    return result;
}

// Rows against the tension flange, the stiffener and the other flange, when a row lies between the
// flanges: 1 on an error.
int check_stiffening(Gk5_Record *r, FILE *list, int boxes, int n, double d_w) {
    const bool welds = r->welds_in_geometry != 0;
    double t[3] = {}, a[3] = {}, s[3] = {};
    int k = 0;
    t[k] = r->t_fb;
    a[k] = welds ? r->a_f : 0;
    ++k;
    if (r->stiffener) {
        s[k - 1] = r->p_st;
        t[k] = r->t_st;
        a[k] = welds ? r->a_st : 0;
        ++k;
    }
    if (!r->free_edge) {
        s[k - 1] = r->h_b - (r->t_fb + r->t_fb2) / 2 - (r->stiffener ? r->p_st : 0);
        t[k] = r->t_fb2;
        a[k] = welds ? r->a_f2 : 0;
        ++k;
    }
    int result = 0;
    double sum = 0;
    for (int j = 0; j + 1 < k; ++j) {
        if (s[j] < 0.001) s[j] = 0;
        sum += s[j];
    }
    if (k >= 2) {
        for (int j = 0; j + 1 < k; ++j) {
            if (s[j] > t[j] + 0.001) continue;
            if (list)
                OList_Printf(list,
                             "%sAbstand zwischen den Steifen p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, j + 1, j + 2, s[j], t[j]);
            if (boxes_on(boxes))
                PrintMessage("Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ¾ %.1lf mm"_cp, j + 1, j + 2, s[j], t[j]);
            result = 1;
        }
        if (sum < 0.01) result = 1;
    }
    if (Plate_Check_Dimensions(&r->plate, list, boxes_on(boxes), 0x71, "Stirnblech: ")) result = 1;
    if (Gk_Check_Rows_At_Stiffeners(n, r->p, r->e1, k, s, r->h_p - r->e1 + r->t_fb / 2, t, a, d_w, list,
                                    boxes_on(boxes)))
        result = 1;
    return result;
}
}  // namespace

int Gk5_Check_Geometry(Gk5_Record *r, FILE *list, int, int boxes) {
    if (!r) return 0;
    int result = 1;
    // 1 beam from its profile
    if (r->beam_from_profile) {
        Profile_Build(&r->beam, nullptr, 0, "");
        r->h_b = r->beam.h;
        r->t_wb = r->beam.t_w;
        r->b_fb = r->beam.b_o;
        r->t_fb = r->beam.t_o;
        r->t_fb2 = r->beam.t_u;
        Mat_Copy(&r->beam.mat, &r->beam_mat);
    }
    // 2 the dimensions every computation needs
    if (r->t_wb >= 0.01 && r->t_fb >= 0.01 && r->b_fb >= 0.01 && r->h_b >= 0.01 && r->b_fc >= 0.01 && r->t_fc >= 0.01)
        result = 0;
    // 3 the overhang reaches at least to the flange's mid-plane
    if (r->h_p < -r->t_fb / 2) r->h_p = -r->t_fb / 2;
    // 4 the other flange as the tension flange unless given
    if (r->t_fb2 < 0.001 && !r->free_edge) r->t_fb2 = r->t_fb;
    if (!r->free_edge && r->a_f2 < 0.001) r->a_f2 = r->a_f;
    // 5 stiffener on the tension flange
    if (r->stiffener && r->p_st < r->t_fb) {
        if (list)
            OList_Printf(list, "%sZwischensteife liegt auf dem oberen Trägerflansch %s\n"_cp, Rec_Line_Prefix,
                         Rec_Verdict_Red_Marks());
        if (boxes_on(boxes)) PrintMessage("%s", "Zwischensteife liegt auf dem oberen Trägerflansch!"_cp);
        result = 1;
    }
    // 6 the rib
    if (r->h_p > 0.01 && r->rib && check_rib(r, list, boxes)) result = 1;
    // 7 the plate covers the web
    const double web = r->h_b - (r->t_fb + r->t_fb2);
    if (r->plate.l - r->h_p < web - 0.001) {
        if (list)
            OList_Printf(list, "%sStirnblechlänge l╬\\ep╬r-h╬\\pü╬r = %.1lf mm < Steghöhe h╬\\w╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, r->plate.l - r->h_p, web);
        if (boxes_on(boxes))
            PrintMessage("Stirnblechlänge lep-hpü = %.1lf mm < Steghöhe hw = %.1lf mm"_cp, r->plate.l - r->h_p, web);
        result = 1;
    }
    // 8, 9 bolts per row and rows
    if (r->bolts_per_row != 2 && r->bolts_per_row != 4) r->bolts_per_row = 2;
    r->n = std::max(r->n, r->n_g);
    if (r->n == 0 || r->e1 < 0.01 || r->e2 < 0.01) result = 1;
    if (r->h_b < 0.01 || r->t_fb < 0.01 || r->t_wb < 0.01) result = 1;
    // the row arrays hold 20 entries: no loop below reads beyond them
    const int n = std::min(std::max(r->n, 0), int(GK5_MAX_ROWS));
    const double d_w = r->fastener.d_p;
    const bool four = r->bolts_per_row == 4;
    // 10 four bolts per row
    if (four) {
        if (r->w2 < d_w) {
            if (list)
                OList_Printf(list,
                             "%sAbstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm < d╬\\p╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, r->w2, d_w);
            if (boxes_on(boxes))
                PrintMessage("Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm"_cp, r->w2, d_w);
            result = 1;
        }
        if (r->b_fb < 0.01) result = 1;
        if (Mat_Check_Plausibility(&r->beam_mat, r->plate.t, list, boxes_on(boxes), "Stirnblech: ")) result = 1;
    }
    // 11 spacings of the rows; then no spacing behind the last row (none at all without rows)
    for (int i = 0; i < n - 1; ++i) {
        if (!(r->p[i] < d_w)) continue;
        if (list)
            OList_Printf(list,
                         "%sAbstand zwischen den Schraubenreihen p╬\\%d-%d╬r = %.1lf mm < d╬\\p╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, i + 1, i + 2, r->p[i], d_w);
        if (boxes_on(boxes))
            PrintMessage("Abstand zwischen den Schraubenreihen p%d-%d = %.1lf mm < %.1lf mm", i + 1, i + 2, r->p[i], d_w);
        result = 1;
    }
    for (int i = std::max(n - 1, 0); i < GK5_MAX_ROWS; ++i) r->p[i] = 0;
    // 12 the bolts
    if (Bolt_Check_Validity(&r->fastener, list, boxes_on(boxes))) result = 1;
    // 13 rows against the stiffening elements, when a row lies between the flanges
    if (r->e1 > r->h_p + 0.001 || (n > 1 && r->e1 + r->p[0] > r->h_p + 0.001))
        if (check_stiffening(r, list, boxes, n, d_w)) result = 1;
    // 14 group rows
    r->n_g = std::min(r->n_g, r->n);
    // 15 rows on the plate
    const double d = r->fastener.d;
    double y_n = r->e1;
    for (int i = 0; i < n - 1; ++i) y_n += r->p[i];
    const double gap = std::min(r->plate.l - d - y_n, r->e1 - d);
    if (gap < -0.001) {
        if (list)
            OList_Printf(
                list,
                "%sEine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech (e╬\\1╬r = %.1lf mm < d = %.1lf mm)\n"_cp,
                Rec_Line_Prefix, d + gap, d);
        if (boxes_on(boxes)) PrintMessage("%s", "Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech");
        result = 1;
    }
    // 16 column flange width
    const double b_p = r->plate.b;
    const double b_min = b_p - 2 * (r->e2 - 0.5 * d_w);
    if (r->b_fc >= 0.01 && r->b_fc < b_min) {
        if (list)
            OList_Printf(
                list,
                "%sStützenflansch: Blechbreite b╬\\fc╬r = %.1lf mm < b╬\\ep╬r - 2%s(e╬\\2╬r-0.5%sd╬\\ep╬r) = %.1lf mm\n"_cp,
                Rec_Line_Prefix, r->b_fc, kDot, kDot, b_min);
        if (boxes_on(boxes)) PrintMessage("Stützenflansch: Blechbreite bfc = %.1lf mm < %.1lf mm"_cp, r->b_fc, b_min);
        result = 1;
    }
    if (r->b_fc < 0.01) r->b_fc = b_p;
    // 17 no groups with four bolts per row, except by the handbook's model
    if (four && r->four_bolt_method != 2) {
        const bool overhang_groups = r->e1 < r->h_p && r->n_g > 2;
        const bool flush_groups = r->e1 > r->h_p && r->n_g > 1;
        if (r->auto_groups || overhang_groups || flush_groups) {
            r->auto_groups = 0;
            if (list)
                OList_Printf(
                    list, "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n"_cp,
                    Rec_Line_Prefix);
        }
    }
    // 18 the row arrays
    for (int i = 0; i < n; ++i) {
        if (!four) {
            if (r->row_bolts[i] != 0) r->row_bolts[i] = 2;
            r->row_side[i] = 0;
        } else if (r->row_bolts[i] == 4) {
            r->row_side[i] = 1;
        }
    }
    for (int i = n; i < GK5_MAX_ROWS; ++i) {
        r->row_bolts[i] = r->bolts_per_row;
        r->row_side[i] = 0;
        r->p[i] = 0;
    }
    return result;
}
