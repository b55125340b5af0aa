// The rib check: geometry and lever arms of the ribs, rib force and horizontal force, the rib as a
// compression stiffener, its sections at flange and web, and its welds; with the helpers that the
// flange-weld check shares (verification lines, plate sections, welds by either method).
#include "rib_check.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_geometry.h"
#include "qclass.h"
#include "rec_version.h"
#include "rib_check_steps.h"
#include "gk19_weld.h"
#include "gk9_plate.h"
#include "safety.h"
#include "weld_check.h"
#include "weld_connection.h"

#include <algorithm>
#include <cmath>

namespace rib {

// U keeps the largest utilisation so far: 0.8 followed by 0.6 stays 0.8. After fail() the value is
// frozen, so a later good check cannot cover up an earlier failure.
void Outcome::raise(double u) {
    if (!failed && u > U) U = u;
}

// -1 marks "no utilisation" and is what finish hands to the caller through U_max.
void Outcome::fail() {
    failed = true;
    U = -1.0;
}

// The indent is noted once, at the start, so that restore can undo several steps in one go.
// Without a list the indent is neither read nor set.
Indent::Indent(FILE *l) : list(l), base(l ? OList_Get_Left_Indent() : 0) {}

void Indent::step(double d) {
    if (list) OList_Set_Left_Indent(OList_Get_Left_Indent() + d);
}

void Indent::restore() {
    if (list) OList_Set_Left_Indent(base);
}

// Ed and Rd come in N or N per m and are printed in kN or kN/m. For Ed = 150000 and Rd = 200000
// the line shows 150.00, 200.00 and U = 0.750.
void check_line(FILE *list, double Ed, double Rd, const char *unit, Outcome &o) {
    // With no load or no resistance there is nothing to compare, and the outcome is left as it
    // was. A missing resistance therefore has to be marked as failed by the caller before it gets
    // here.
    if (Ed <= 0.001 || Rd <= 0.001) return;
    double U = Ed / Rd;
    // The snapped value is used for the printed number, the verdict and the outcome alike, so the
    // three cannot disagree.
    U = Rec_Snap_Utilisation(U);
    if (list)
        OList_Printf(list, "%sF╬\\Ed╬r = %.2lf %s  %s  F╬\\Rd╬r = %.2lf %s  ê  U = %.3lf  %s  1  %s\n"_cp,
                     Rec_Line_Prefix, Ed * 0.001, unit, OList_Compare_Sign(Ed, Rd), Rd * 0.001, unit, U,
                     OList_Compare_Sign(U, 1.0), Rec_Verdict_Utilisation(U));
    o.raise(U);
}

double plate_resistance(int load, double b, double t, const Material_Record *mat, double gamma_M0, double gamma_M2,
                        int cls, FILE *list, FILE *compute_list, int compute_level, Outcome &o) {
    Gk9_Record g;
    Gk9_Reset(&g);
    // The factors are the caller's, so the flag is cleared to mark them as given ones and not the
    // annex's.
    g.standard_safety = 0;
    g.gamma_M0 = gamma_M0;
    g.gamma_M2 = gamma_M2;
    g.t = t;
    g.b = b;
    Mat_Copy(mat, &g.mat);
    // Exactly one check is switched on, which is why a single result can be returned at the end.
    // The net width stays 0 from the reset and so passes the comparison with the gross width.
    g.tension = load == PLATE_TENSION;
    g.compression = load == PLATE_COMPRESSION;
    g.shear = load == PLATE_SHEAR;
    g.section_class = cls;
    // A class 4 rib is computed with its full width; without this line b_eff would be 0 and the
    // compression check would fail. Rib_Check prints its own note for that class.
    if (cls == 4) g.b_eff = b;
    // The geometry findings go to list and the computation lines to compute_list, so a caller can
    // silence the computation and still see why a section was refused. Either failure marks the
    // outcome, and the 0 returned is then no resistance.
    if (Gk9_Check_Geometry(&g, list, 0, 0) || Gk9_Compute(&g, compute_list, compute_level)) {
        o.fail();
        return 0;
    }
    return load == PLATE_TENSION ? g.N_t_Rd : load == PLATE_COMPRESSION ? g.N_c_Rd : g.V_Rd;
}

namespace {

// The weld (defaults, at a right angle, no length) and the two plates of a weld record, one side
// considered, without packing.
template <class R> void set_weld_and_plates(R &r, const Weld_Plates &p, int kind, int full_pen, double a) {
    // The defaults come first, since the lines below overwrite some of them.
    WeldChk_Init_Weld(&r.weld);
    r.weld.angle = 90;
    r.weld.l_w = 0;
    r.weld.kind = kind;
    r.weld.full_pen = full_pen;
    r.weld.a = a;
    Mat_Copy(p.mat1, &r.plate1.mat);
    r.plate1.t = p.t1;
    Mat_Copy(p.mat2, &r.plate2.mat);
    r.plate2.t = p.t2;
    r.packing = 0;
    r.t_p = 0;
    // One side only: the callers have already halved the force between the two welds of the rib.
    r.arrangement = 1;
}

}  // namespace

// Each way out of Rib_Check passes through here, so the list indent is put back and U_max is set
// on early returns too. U_max may be null.
int finish(const Outcome &o, Indent &ind, double *U_max) {
    ind.restore();
    if (U_max) *U_max = o.U;
    return o.failed ? 1 : 0;
}

void directional_weld(const Weld_Plates &p, int kind, int full_pen, double a, double F_sigma, double F_tau_s,
                      double F_tau_p, double gamma_M0, double gamma_M2, FILE *list, int level, Outcome &o) {
    Weld_Connection_Record r;
    WeldChk_Init_Connection(&r);
    Safety_Factor_Set safety;
    // The set is cleared before the two factors are entered, and the record only points to it, so
    // it has to live until the check below has returned.
    Safety_Clear(&safety);
    safety.gamma[SAFETY_M2] = gamma_M2;
    safety.gamma[SAFETY_M0] = gamma_M0;
    r.safety = &safety;
    set_weld_and_plates(r, p, kind, full_pen, a);
    r.options = WELDCON_DIRECTIONAL;
    // The forces are given in N per m of weld, which fits the zero weld length set above.
    r.load_kind = WELD_LOAD_PER_LENGTH;
    r.check = 1;
    r.F_sigma = F_sigma;
    r.F_tau_p = F_tau_p;
    r.F_tau_s = F_tau_s;
    // The weld check prints one level less than the rib check, with 0 as the floor, so its details
    // do not crowd the list at level 1.
    const int rc = WeldChk_Check_Connection(&r, list, std::max(level - 1, 0), 0, "");
    // A negative utilisation counts as a failure even when the return code is 0.
    if (rc || r.U_max < -0.001)
        o.fail();
    else
        o.raise(r.U_max);
}

double simplified_weld_resistance(const Weld_Plates &p, int method, int kind, int full_pen, double a,
                                  double gamma_M0, double gamma_M2, FILE *list, int level, Outcome &o) {
    Gk19_Record g;
    Gk19_Reset(&g);
    // The given factors have to survive, so the flag marks them as not standardised; all settings
    // follow Gk19_Reset, which would otherwise wipe them.
    g.standard_safety = 0;
    g.gamma_M2 = gamma_M2;
    g.gamma_M0 = gamma_M0;
    g.method = method;
    set_weld_and_plates(g, p, kind, full_pen, a);
    // At level 0 the computation runs without a list, while geometry findings are still printed.
    // With the weld length at 0 the result is in N per m and can be compared directly with a force
    // per m.
    if (Gk19_Check_Geometry(&g, list, 0, 0) || Gk19_Compute(&g, level == 0 ? nullptr : list, std::max(level - 1, 0))) {
        o.fail();
        return 0;
    }
    return g.F_w_Rd;
}

}  // namespace rib

using namespace rib;

namespace {

const char *mode_subscript(int mode) { return mode == RIB_TENSION ? "t" : mode == RIB_COMPRESSION ? "d" : "c"; }

// Heading of a section or weld: emphasised from level 1; level 0 ends it in ":  ".
void heading(FILE *list, int level, const char *title, const char *where) {
    if (!list) return;
    OList_Printf(list, "%s%s%s%s", Rec_Line_Prefix, level >= 1 ? "\xCE_" : "", title, where);
}

}  // namespace

// The parts value selects only the section checks: 1 both, 2 the flange, 3 the web. The welds do
// not depend on it; each is checked when its throat is above 0.1 mm. The return value is 1 on a
// failure, while a utilisation above 1 shows only in U_max.
int Rib_Check(const Profile_Record *s, int mode, int parts, int method, double F, int n, const Plate_Record *rib,
              double cut, double a_F, double a_S, double contact, double, double gamma_M0, double gamma_M2,
              double *U_max, double *web_share, FILE *list, int level) {
    Outcome o;
    Indent ind(list);
    if (!s || !rib || n < 1) {
        o.fail();
        return finish(o, ind, U_max);
    }
    const double h = s->h, tw = s->t_w, tf = s->t_o + s->t_u, bu = s->b_u, r = s->r_bottom;
    const double tR = rib->t;
    const bool rolled = s->rolled != 0;

    // Geometry (mm).
    const double outstand = Profile_Flange_Outstand(s);
    // A width or length below 0.01 mm means "not given": the rib then fills the flange outstand,
    // or the clear height between the flanges, since tf is the sum of both flange thicknesses.
    const double bR = rib->b >= 0.01 ? rib->b : outstand;
    const double lR = rib->l >= 0.01 ? rib->l : h - tf;
    // Without a given cut the corner recess is derived. For a rolled section it is 1.5 times the
    // root radius, so r = 18 gives 27 mm. For a welded one 2.1213 is 1.5 * sqrt(2), that is 1.5
    // times the leg of the fillet weld: a = 4 gives 8.5 mm.
    double rR = cut > 0.01 ? cut : rolled ? 1.5 * r : 2.121320343559643 * s->a_bottom;
    double b1 = bR - rR;
    // A negative cut stands for a rib without a recess and replaces the derived value, so this
    // test has to come after it.
    if (cut < -0.001) {
        rR = 0;
        b1 = bR;
    }
    // A rib shorter than the clear height touches one flange and the web only; at full height it
    // is held on three sides. With h = 300 and tf = 30, lR = 150 is two-sided and lR = 270
    // three-sided.
    const bool two_sided = lR > 0.001 && lR < h - 0.001 - tf;
    // A full-height rib loses a recess at both ends, a short one at one end: with rR = 25, 150
    // leaves 125 mm and 270 leaves 220 mm.
    const double l1 = two_sided ? lR - rR : lR - 2 * rR;
    // The lever arm of H. For the short rib above it is 150 - 125 / 3 = 108.3 mm; a full-height
    // rib uses its whole length.
    const double eH = two_sided ? lR - l1 / 3 : lR;
    // The rib force acts at the middle of the contact width b1: bR = 100 and rR = 25 give b1 = 75
    // and eF = 62.5 mm.
    const double eF = bR - 0.5 * b1;

    // Forces (N).
    double FR = F / n;
    // In a rolled section the web and its two fillets take their part of the flange width
    // directly. With bu = 300, tw = 11 and r = 27 the rib keeps 235 / 300 of its force: F = 600 kN
    // on two ribs gives 235 kN each instead of 300.
    if (rolled && bu > 0.001) FR = FR * (bu - tw - 2 * r) / bu;
    // What the ribs do not take stays in the web, 600 - 2 * 235 = 130 kN in that example. The
    // lower limit of 0 absorbs a negative remainder, such as one from rounding when nothing was
    // deducted.
    const double share = std::max(0.0, F - n * FR);
    if (web_share) *web_share = share;
    // Moment equilibrium of the rib, FR * eF = H * eH: 235 kN * 62.5 / 108.3 gives H = 135.6 kN.
    const double H = eH > 0.001 ? FR * eF / eH : 0;
    const char *sub = mode_subscript(mode);
    const char *x = Rec_Times_Sign;

    if (list) {
        if (level >= 2 && (a_F > 0.1 || a_S > 0.1) && method >= 0)
            OList_Printf(list, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"_cp, Rec_Line_Prefix,
                         method == 1 ? "richtungsbezogenen" : "vereinfachten");
        if (level >= 2) {
            OList_Printf(list, "%s╬_Abmessungen, Hebelarme, Kräfte%s\n"_cp, Rec_Line_Prefix, n > 1 ? " je Rippe" : "");
            ind.step(0.3);
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (rib->b >= 0.1)
                OList_Printf(list, "b╬\\R╬r = b╬\\st╬r = %.1lf mm,  "_cp, bR);
            else
                OList_Printf(list, "b╬\\R╬r = %.1lf mm (maximale Breite),  "_cp, bR);
            OList_Printf(list, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, b1);
            OList_Printf(list, "e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm"_cp, x, eF);
            if (cut > 0.001)
                OList_Printf(list, "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm"_cp, rR);
            else
                OList_Printf(list, "  mit  r╬\\R╬r = %.1lf mm"_cp, rR);
            OList_Printf(list, "\n");
            if (two_sided) {
                OList_Printf(list, "%szweiseitiger Rippenanschluss:\n", Rec_Line_Prefix);
                OList_Printf(list, "%sl╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, Rec_Line_Prefix, lR);
                OList_Printf(list, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, l1);
                OList_Printf(list, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  "_cp, eH);
            } else {
                OList_Printf(list, "%sdreiseitiger Rippenanschluss:\n", Rec_Line_Prefix);
                OList_Printf(list, "%s", Rec_Line_Prefix);
                if (rib->l >= 0.1)
                    OList_Printf(list, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, lR);
                else
                    OList_Printf(list, "l╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  "_cp, x, lR);
                OList_Printf(list, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  "_cp, x, l1);
                OList_Printf(list, "e╬\\H╬r = l╬\\R╬r = %.1lf mm,  "_cp, eH);
            }
            OList_Printf(list, "t╬\\R╬r = %.1lf mm\n"_cp, tR);
        } else if (level == 1) {
            OList_Printf(list, "%s╬_Kräfte%s\n"_cp, Rec_Line_Prefix, n > 1 ? " je Rippe" : "");
        }
        if (level >= 1) {
            OList_Printf(list, "%sF = ", Rec_Line_Prefix);
            if (n > 1) OList_Printf(list, "%.1lf%s", 1.0 / n, x);
            OList_Printf(list, "F╬\\%s,Ed╬r"_cp, sub);
            if (rolled) OList_Printf(list, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"_cp, x, x);
            OList_Printf(list, " = %.2lf kN", FR * 0.001);
            OList_Printf(list, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN"_cp, x, H * 0.001);
            // the lever arms stand with their derivation at the detailed level
            if (level == 1) OList_Printf(list, ",  e╬\\F╬r = %.1lf mm,  e╬\\H╬r = %.1lf mm"_cp, eF, eH);
            OList_Printf(list, "\n");
            if (share > 0.1)
                OList_Printf(list, "%sSteglastanteil F╬\\%s,Ed╬r-%d%sF = %.2lf kN\n"_cp, Rec_Line_Prefix, sub, n, x,
                             share * 0.001);
        }
    }
    ind.restore();

    // The rib as a compression stiffener.
    int cls = 0;
    if (mode != RIB_TENSION) {
        // A two-sided rib can have its free length as the shorter side, so the smaller of the two
        // dimensions is classified.
        const double cR = two_sided ? std::min(bR, lR) : bR;
        // The first call writes the classification to the list and ends the whole check when it
        // reports a problem. The second one runs silently, only to get the class number for the
        // section checks.
        if (QClass_Stiffener_Class(cR, tR, &rib->mat, FR, gamma_M0, list, level)) {
            o.fail();
            return finish(o, ind, U_max);
        }
        cls = QClass_Plate_Class(1, cR, tR, &rib->mat, FR, gamma_M0, nullptr, 0);
        // Class 4 only gives a note; the check goes on, and plate_resistance uses the full width.
        if (cls > 3 && list)
            OList_Printf(list, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", Rec_Line_Prefix,
                         Rec_Verdict_Red_Marks());
    }
    // Welding around the rib's edge needs room for the throat beside it: with an outstand of 100
    // mm and a_F = 5 the note appears for ribs wider than 95 mm.
    if (list && level >= 1 && cut > 0.001 && (bR < 0.1 || bR > outstand - a_F + 0.001))
        OList_Printf(list, "%sHinweis: b╬\\R╬r > %.1lf mm  ê  Umschweißung nicht möglich, auf Korrosionsschutz achten %s\n"_cp,
                     Rec_Line_Prefix, outstand - a_F, Rec_Verdict_Purple_Marks());

    // The rib's sections at the flange and at the web.
    FILE *compute_list = level >= 1 ? list : nullptr;
    // From level 2 on the lines below the heading are indented one step; verify_section takes that
    // step back, so the two belong together in this order.
    auto section_heading = [&](const char *where) {
        heading(list, level, "Querschnitt", where);
        if (list) OList_Printf(list, "%s", level >= 1 ? "\n" : ":  ");
        if (level >= 2) ind.step(0.3);
    };
    // The plate component's resistance of a section of the given width against its design value.
    auto verify_section = [&](int load, double width, double Ed) {
        // The resistance gets its own outcome, so that its failure can be told from earlier ones
        // and the comparison is skipped without a valid Rd.
        Outcome part;
        const double Rd = plate_resistance(load, width, tR, &rib->mat, gamma_M0, 0, cls, list, compute_list, 0, part);
        if (part.failed)
            o.fail();
        else
            check_line(list, Ed, Rd, "kN", o);
        ind.restore();
    };
    // In tension cls is still 0, which does no harm because the class is read for compression
    // only.
    const int compressed = mode == RIB_TENSION ? PLATE_TENSION : PLATE_COMPRESSION;
    if (parts == 1 || parts == 2) {
        section_heading(mode == RIB_COLUMN_BEAM ? " an der Stütze"_cp : " am Flansch");
        // At the flange FR acts across the section and H along it, so they combine as normal and
        // shear stress do in the von Mises criterion. 235 kN and 135.6 kN give sqrt(235² + 3 *
        // 135.6²) = 332.2 kN, compared with a normal resistance.
        const double Ed = std::sqrt(FR * FR + 3 * H * H);
        if (list && level >= 1)
            OList_Printf(list, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, x,
                         Ed * 0.001);
        verify_section(compressed, b1, Ed);
    }
    if (parts == 1 || parts == 3) {
        section_heading(mode == RIB_COLUMN_BEAM ? " am Träger"_cp : " am Steg");
        double Ed;
        int load;
        if (two_sided) {
            // At the web the roles change: H is the normal force and FR the shear. The same forces
            // give sqrt(135.6² + 3 * 235²) = 429 kN.
            Ed = std::sqrt(H * H + 3 * FR * FR);
            load = compressed;
            if (list && level >= 1)
                OList_Printf(list, "%sBemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                             x, Ed * 0.001);
        } else {
            // In a three-sided rib H is not applied to the web section, which leaves FR as pure
            // shear along it.
            Ed = FR;
            load = PLATE_SHEAR;
            if (list && level >= 1)
                OList_Printf(list, "%sBemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN\n"_cp, Rec_Line_Prefix, Ed * 0.001);
        }
        verify_section(load, l1, Ed);
    }

    // The welds: flange weld, then web weld; the rib is welded on both faces.
    const double s_contact = mode == RIB_CONTACT ? 1 - contact : 0;
    const bool reduce = s_contact > 0.001 && s_contact < 0.999;
    const bool directional = method == 1;
    for (int weld = 0; weld < 2; ++weld) {
        const bool flange = weld == 0;
        const double a = flange ? a_F : a_S;
        // A throat of 0.1 mm or less means that there is no such weld.
        if (a <= 0.1) continue;
        if (list) {
            heading(list, level, "Schweißnähte"_cp,
                    flange ? (mode == RIB_COLUMN_BEAM ? " an der Stütze"_cp : " am Flansch")
                           : (mode == RIB_COLUMN_BEAM ? " am Träger"_cp : " am Steg"));
            if (level >= 1) {
                OList_Printf(list, "\n");
                if (level >= 2) {
                    ind.step(0.3);
                    OList_Printf(list, "%sKehlnaht mit a = %.1lf mm\n", Rec_Line_Prefix, a);
                }
            } else if (level == 0) {
                OList_Printf(list, directional ? ":  \n" : ":  ");
            } else if (directional) {
                OList_Printf(list, "\n");
            }
        }
        const double len = flange ? b1 : l1;
        const char *len_name = flange ? "b" : "l";
        const double t_section = flange ? s->t_u : tw;
        auto contact_line = [&]() {
            if (reduce && list && level >= 1)
                OList_Printf(list, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n"_cp, Rec_Line_Prefix, contact * 100);
        };
        const double k = reduce ? s_contact : 1.0;
        if (directional) {
            // A force across the weld in the rib's plane loads the throat plane, at 45 degrees to it,
            // with sigma_perp = tau_perp = F_N sin 45 (EN 1993-1-8 4.5.3.2); a force along the weld
            // gives tau_par. Both welds of the pair share the forces.
            double Fn, Fp;
            if (flange) {
                // The factor 500 is 1000 mm per m divided by the two welds of the rib: 235000 N
                // over b1 = 75 mm gives 1566667 N per m in each weld.
                Fn = 500 * FR / len;
                Fp = 500 * H / len;
            } else {
                // At the web FR runs along the weld and H across it, the reverse of the flange; in
                // a three-sided rib H does not load this weld.
                Fp = 500 * FR / len;
                Fn = two_sided ? 500 * H / len : 0;
            }
            const double Fs = Fn * kSin45;
            if (list && level >= 1) {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                if (flange || two_sided) {
                    OList_Printf(
                        list,
                        "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\s╬r) = F╬\\Ed╬r(Í╬\\s╬r) = %s / (2%s%s╬\\1╬r)%ssin 45° = %.2lf kN/m"_cp,
                        flange ? "F" : "H", x, len_name, x, Fs * 0.001);
                    // the force along the weld on a line of its own: the two do not fit one line
                    OList_Printf(list, "\n%sF╬\\Ed╬r(Í╬\\p╬r) = %s / (2%s%s╬\\1╬r) = %.2lf kN/m"_cp, Rec_Line_Prefix,
                                 flange ? "H" : "F", x, len_name, Fp * 0.001);
                } else {
                    OList_Printf(list, "Bemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/m"_cp, "p", x,
                                 Fp * 0.001);
                }
                if (level == 1) OList_Printf(list, ",  %s╬\\1╬r = %.1lf mm"_cp, len_name, len);
                OList_Printf(list, "\n");
            }
            contact_line();
            // The weld check writes the stresses on the throat from level 2 on; below, they are
            // written here with the throat, as checked (after the contact share).
            if (list && level == 1) {
                OList_Printf(list, "%sSpannungen mit a = %.1lf mm:  "_cp, Rec_Line_Prefix, a);
                // Dividing N per m by 1000 and by the throat gives N/mm²: 1107.8 kN/m on a = 8 mm
                // is 138.5 N/mm².
                if (Fs > 0.001) OList_Printf(list, "╠╬\\s╬r = Í╬\\s╬r = %.1lf N/mm²,  "_cp, 0.001 * k * Fs / a);
                OList_Printf(list, "Í╬\\p╬r = %.1lf N/mm²\n"_cp, 0.001 * k * Fp / a);
            }
            // Plate 1 is the section with its thickness there, plate 2 the rib.
            const Weld_Plates plates{&s->mat, t_section, &rib->mat, tR};
            Outcome w;
            directional_weld(plates, WELD_FILLET, 0, a, k * Fs, k * Fs, k * Fp, gamma_M0, gamma_M2, list, level, w);
            if (w.failed)
                o.fail();
            else
                o.raise(w.U);
        } else {
            // Each plate keeps its own material and thickness: the section with t_u or t_w, the rib with t_R.
            const Weld_Plates plates{&s->mat, t_section, &rib->mat, tR};
            Outcome w;
            // The resistance is computed before the design force is formed because its lines come
            // first in the list; a failure is kept in w until that force has been printed.
            const double Rd = simplified_weld_resistance(plates, method, WELD_FILLET, 0, a, gamma_M0, gamma_M2, list,
                                                         level, w);
            if (list && level >= 3) {
                OList_Printf(list, "%s\xCEHNachweis\n", Rec_Line_Prefix);
                ind.step(0.3);
            }
            double Ed;
            if (flange) {
                // The simplified method ignores the direction of the force, so F and H enter as a
                // plain resultant: 235 and 135.6 kN give 271.3 kN, or 1808.7 kN/m in each weld
                // over 75 mm.
                Ed = 500 * std::sqrt(FR * FR + H * H) / len;
                if (list && level >= 1)
                    OList_Printf(list, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sb╬\\1╬r) = %.2lf kN/m"_cp,
                                 Rec_Line_Prefix, x, Ed * 0.001);
            } else if (!two_sided) {
                Ed = 500 * FR / len;
                if (list && level >= 1)
                    OList_Printf(list, "%sBemessungsgröße:  F╬\\Ed╬r = F / (2%sl╬\\1╬r) = %.2lf kN/m"_cp, Rec_Line_Prefix,
                                 x, Ed * 0.001);
            } else {
                Ed = 500 * std::sqrt(H * H + FR * FR) / len;
                if (list && level >= 1)
                    OList_Printf(list, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sl╬\\1╬r) = %.2lf kN/m"_cp,
                                 Rec_Line_Prefix, x, Ed * 0.001);
            }
            if (list && level >= 1) {
                if (level == 1) OList_Printf(list, ",  %s╬\\1╬r = %.1lf mm"_cp, len_name, len);
                OList_Printf(list, "\n");
            }
            contact_line();
            // The contact share enters only in this comparison; the design force printed above is
            // the full one, which is why contact_line stands between the two.
            if (w.failed)
                o.fail();
            else
                check_line(list, k * Ed, Rd, "kN/m", o);
        }
        // Undoes the steps of this weld together, up to two of them at level 3, so that the web
        // weld starts at the same indent as the flange weld.
        ind.restore();
    }
    return finish(o, ind, U_max);
}
