// Stresses at the notch points of a bolted end plate: the tension force of each bolt row from the
// flange forces and the lever arms of the rows, the normal and shear stresses of the bolts, the
// stress of the plate beside each row and the stresses of a triangular rib, per load case.
#include <algorithm>
#include <cmath>

#include "details_fatigue_record.h"
#include "fatigue_work.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace {

// Prefix for the list lines below, so that the table keeps one indent.
const char *const P = Rec_Line_Prefix;

// A value as the list shows it with two decimals: one that rounds to zero is shown as 0.00, never
// as -0.00 (an axial force of a few newtons left by the transformation).
double shown(double v) { return std::fabs(v) < 0.005 ? 0.0 : v; }

// Order of the set as used here: N, V_z, M_y, in N and Nmm. A case with all three below 0.001 in
// magnitude is skipped by each pass below, and its stresses stay as they came in.
bool loaded(const double *f) {
    return std::fabs(f[0]) >= 0.001 || std::fabs(f[2]) >= 0.001 || std::fabs(f[1]) >= 0.001;
}

} // namespace

// Fills sigma_x and tau of the load cases in three passes: bolts, then plate, then rib. From the
// first matching notch point k0 on, row r owns the slots k0 + 2r (bolt) and k0 + 2r + 1 (plate),
// and the rib follows the last pair. Returns 0 also when there is nothing to evaluate, and 1 when
// no bolt row lies on the tension side.
int Details_Fatigue_Bolt_Stresses(Details_Fatigue_Work_Record *w, double z_s, double h, double t_fo, double t_fu,
                                  FILE *list, int print) {
    const int n = w->bolt_rows;
    if (n < 1 || w->load_case_count < 1 || !w->load_cases) return 0;
    int k0 = -1;
    for (int k = 0; k < w->notch_count; ++k) {
        const Details_Notch_Point &p = w->notch_points[k];
        if ((p.kind == DETAILS_NOTCH_PLATE || p.kind < DETAILS_NOTCH_GIRDER) && (p.flags & (FAT_END_PLATE | FAT_RIB))) {
            k0 = k;
            break;
        }
    }
    if (k0 < 0) return 0;
    // Bolt rows beyond the point array are not evaluated (the data check refuses such plates).
    const int rows = std::min(n, (FATIGUE_POINTS - k0) / 2);
    // Governs the text only; the stresses are stored with or without a list.
    const bool out = list && print;
    // Tension is taken over the stress area, shear over the shank area.
    const double A_s = w->bolt_stress_area, A = w->bolt_shank_area;
    if (out) OList_Printf(list, "%sSpannungen in den Schrauben:\n", P);
    for (int c = 0; c < w->load_case_count; ++c) {
        Details_Fatigue_Load_Case &lc = w->load_cases[c];
        const double N = lc.forces[0], V_z = lc.forces[1], M_y = lc.forces[2];
        if (!loaded(lc.forces)) continue;
        if (out) OList_Printf(list, "%sN╬\\Ed╬r = %.2lf kN, M╬\\y,Ed╬r = %.2lf kNm\n"_cp, P, shown(N * 0.001), shown(M_y * 1e-6));
        // Two bolts per row, all sharing V_z equally. It divides by n, not by the clipped rows: 80
        // kN on 4 rows with A = 314 mm² gives 80000 / 2512 = 31.8 N/mm².
        const double tau = A > 0 ? V_z / (n * 2 * A) : 0.0;
        // Gives each row the same force, half to each of its two bolts. share_line changes the
        // printed line, not the stresses.
        auto uniform = [&](double row_force, bool share_line) {
            for (int r = 0; r < rows; ++r) {
                const double sigma = A_s > 0 ? row_force / (2 * A_s) : 0.0;
                lc.sigma_x[k0 + 2 * r] = sigma;
                lc.sigma_x[k0 + 2 * r + 1] = sigma;
                lc.tau[k0 + 2 * r] = tau;
                if (!out) continue;
                if (share_line)
                    OList_Printf(list, "%sReihe %d: ╬tF╬\\sc,%d╬r = %.2lf kN\n"_cp, P, r + 1, r + 1, shown(0.5 * N / n * 0.001));
                else
                    OList_Printf(list, "%sReihe %d: ╬t╬tF╬\\sc,%d╬r = %.2lf kN\n"_cp, P, r + 1, r + 1, shown(row_force * 0.001));
            }
        };
        if (std::fabs(M_y) < 0.001) {
            uniform(N / n, true);
            continue;
        }
        // Lever arms from the centroid to the flange mid-planes; N and M_y become a pair of flange
        // forces, tension positive, with F_o + F_u = N. With a_1 = a_2 = 145 mm, N = 100 kN and
        // M_y = 29 kNm, F_o = -50 kN and F_u = 150 kN.
        const double a_1 = z_s - t_fo / 2, a_2 = h - z_s - t_fu / 2, d = a_1 + a_2;
        const double F_o = d != 0 ? (a_2 * N - M_y) / d : 0.0;
        const double F_u = d != 0 ? (a_1 * N + M_y) / d : 0.0;
        // Neither flange pulls, so the bolt pass stores nothing for this case.
        if (F_o < 0.001 && F_u < 0.001) {
            if (out) OList_Printf(list, "%sQuerschnitt überdrückt\n"_cp, P);
            continue;
        }
        double z_c, s;
        // The compressed flange is the pivot: z_c is its mid-plane's depth below the girder's top
        // edge, and s makes z positive towards the tension flange.
        if (F_o <= -0.001) {
            z_c = t_fo / 2;
            s = -1;
        } else if (F_u > -0.001) {
            // Neither flange is compressed, so there is no pivot and the rows share N equally.
            uniform(N / n, false);
            continue;
        } else {
            z_c = a_2 + z_s;
            s = 1;
        }
        if (out) OList_Set_Single_Tab(2, 7);
        double z[FATIGUE_POINTS] = {};
        double S = 0;
        for (int r = 0; r < rows; ++r) {
            // The first row sits above the top edge by overhang_top - e_1. With the upper flange
            // as pivot, 40 mm, t_fo = 10 mm and spacings of 100 and 140 mm give z = -45, 55, 195.
            // Rows past the spacing table reuse its last entry.
            z[r] = r == 0 ? s * ((w->overhang_top - w->e_1) + z_c)
                          : z[r - 1] - s * w->row_spacings[r - 1 < FATIGUE_SPACINGS ? r - 1 : FATIGUE_SPACINGS - 1];
            if (z[r] > 0) S += z[r] * z[r];
        }
        // No row on the tension side would mean dividing by about zero below. The return also
        // drops the remaining cases and the plate and rib passes; the message needs only a list,
        // not print.
        if (S < 0.001) {
            if (list)
                OList_Printf(list, "%sFehler bei der Berechnung der Spannungen in den Kerbpunkten %s\n", P,
                             Rec_Verdict_Red_Marks());
            return 1;
        }
        // One flange is compressed here, so the larger force is the tensile one.
        const double F_t = std::max(F_o, F_u);
        if (out)
            OList_Printf(list,
                         "%sF╬\\sc,r╬r = F╬\\t╬r%sd%súz╬\\r╬r / ▓úz╬\\r╬r²  mit F╬\\t╬r = %.2lf kN, d = %.1lf mm, "
                         "▓úz╬\\r╬r² = %.0lf mm² (Reihen mit úz╬\\r╬r > 0)\n"_cp,
                         P, Rec_Times_Sign, Rec_Times_Sign, shown(F_t * 0.001), d, S);
        for (int r = 0; r < rows; ++r) {
            // Row forces grow with z and together balance the moment F_t d about the pivot. For
            // 150 kN, d = 290 mm and z = 55 and 195 mm, S = 41050 mm² and the rows get 58.3 and
            // 206.6 kN.
            const double F_r = z[r] > 0 ? F_t * d * z[r] / S : 0.0;
            // Rows on the compression side keep the sigma_x they came in with, but still take
            // their share of shear.
            if (F_r > 0.001 && A_s > 0) {
                lc.sigma_x[k0 + 2 * r] = F_r * 0.5 / A_s;
                lc.sigma_x[k0 + 2 * r + 1] = F_r * 0.5 / A_s;
            }
            lc.tau[k0 + 2 * r] = tau;
            if (out) {
                OList_Printf(list, "%sReihe %d: ╬túz╬\\%d╬r = %.1lf mm, ╬tF╬\\sc,%d╬r = %.2lf kN"_cp, P, r + 1, r + 1, z[r],
                             r + 1, shown(F_r * 0.001));
                OList_Printf(list, ", ╬t╠ = %.2lf N/mm²"_cp, shown(lc.sigma_x[k0 + 2 * r]));
                OList_Printf(list, ", ╬tÍ = %.2lf N/mm²"_cp, shown(lc.tau[k0 + 2 * r]));
                OList_Printf(list, "\n");
            }
        }
    }
    // The end plate beside each row carries the shear force over its section.
    const double A_p = w->gross_section ? w->plate_gross_area : w->plate_net_area;
    if (out) OList_Printf(list, "%sSpannungen im Stirnblech (%squerschnitt):\n", P, w->gross_section ? "Brutto" : "Netto");
    for (int c = 0; c < w->load_case_count; ++c) {
        Details_Fatigue_Load_Case &lc = w->load_cases[c];
        if (!loaded(lc.forces)) continue;
        const double sigma_p = A_p > 0 ? lc.forces[1] / A_p : 0.0;
        if (out) {
            OList_Printf(list, "%sN╬\\Ed╬r = %.2lf kN, M╬\\y,Ed╬r = %.2lf kNm: "_cp, P, shown(lc.forces[0] * 0.001),
                         shown(lc.forces[2] * 1e-6));
            OList_Printf(list, "╠ = %.2lf N/mm²\n"_cp, shown(sigma_p));
        }
        // Replaces the bolt stress that the first pass put into the plate slot, so this pass must
        // come second. It also reaches the cases skipped above as fully compressed.
        for (int r = 0; r < rows; ++r) lc.sigma_x[k0 + 2 * r + 1] = sigma_p;
    }
    // The rib takes one fifth of the forces: an engineering assumption open to review.
    const int kr = k0 + 2 * rows;
    // The rib's slot is used only if the row pairs leave room in the point array.
    if (w->rib && kr < FATIGUE_POINTS) {
        const double A_r = w->rib_plate.l * w->rib_plate.t;
        if (out) OList_Printf(list, "%sSpannungen in der Dreieckrippe:\n", P);
        for (int c = 0; c < w->load_case_count; ++c) {
            Details_Fatigue_Load_Case &lc = w->load_cases[c];
            if (!loaded(lc.forces)) continue;
            const double sigma = A_r > 0 ? 0.2 * lc.forces[0] / A_r : 0.0;
            const double tau = A_r > 0 ? 0.2 * lc.forces[1] / A_r : 0.0;
            lc.sigma_x[kr] = sigma;
            lc.tau[kr] = tau;
            if (out) {
                OList_Printf(list, "%sN╬\\Ed╬r' = %.2lf kN, V╬\\z, Ed╬r' = %.2lf kN: "_cp, P, shown(0.2 * lc.forces[0] * 0.001),
                             shown(0.2 * lc.forces[1] * 0.001));
                OList_Printf(list, "Í = %.2lf N/mm², ╠ = %.2lf N/mm²\n"_cp, shown(tau), shown(sigma));
            }
        }
    }
    return 0;
}
