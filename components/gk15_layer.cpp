// Basic component 15, the end plate on a thermal separation layer: reset, defaults, geometry check,
// the compression resistance of the layer under the beam's compression flange after the layer's
// own verification, copy, file form (version 2) and input echo with its sign-convention picture.
#include "gk15_layer.h"

#include <algorithm>
#include <cmath>

#include "bolt_check.h"
#include "boltchk_preload.h"
#include "gk_frame.h"
#include "olist_head.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "safety.h"
#include "vexogrft_oli.h"

namespace {

// Finds the compression resistance of a separation layer under an end plate and looks after the
// record that holds its input and results. Input reaches the record through the defaults, the
// reader or the copy; the geometry check then judges it and also limits the edge distance. The
// computation clears the results, calls Gk15_Check_Layer and multiplies an effective strip of the
// layer by the permitted stress that call leaves in sigma_m_zul. The layer check must therefore
// run before the resistance is formed. Lengths are in mm and forces in N; the list output converts
// to kN and kNm.
const char *const X = Rec_Times_Sign;

int version() { return Gk_Record_Version(15); }

// The shear force v_ed is not looked at, so a record with shear alone counts as unloaded. The
// preload is compared without fabs, so a negative value also counts as none.
bool no_load(const Gk15_Record *r) {
    return std::fabs(r->n_k) < 0.001 && std::fabs(r->m_k) < 0.001 && r->f_pc < 0.001;
}

// Accepts a null list, which lets the geometry check run silently and still collect its errors.
void red_line(FILE *list, const char *text) {
    if (list) OList_Printf(list, "%s%s %s\n", Rec_Line_Prefix, text, Rec_Verdict_Red_Marks());
}

// The notes on the bearing, its approval, the edge distance and the bolts before the layer check.
void preamble(const Gk15_Record *r, FILE *list, int level) {
    OList_Printf(
        list, "%sDie Berechnung erfolgt für Baulager nach Art des Kerncompactlagers der Calenberg Ingenieure GmbH"_cp,
        Rec_Line_Prefix);
    // The text for approval 0 is the starting value; Gk15_Compute lets no approval other than 0 or
    // 1 get this far.
    const char *until = "2016 (zurückgezogen)"_cp;
    if (r->approval == 1) until = "2029";
    OList_Printf(list, ",\n%s  Zulassung als Baulager bis %s", Rec_Line_Prefix, until);
    OList_Printf(list, ".\n");
    OList_Printf(
        list,
        "%sDas Berechnungsverfahren gilt ebenso für den Anschluss eines Stahlträgers an eine Stahlbetonstütze.\n"_cp,
        Rec_Line_Prefix);
    // The recommendation appears when the edge distance falls short of the layer thickness. With
    // the defaults, t_e 10 and u_e 10, 9.999 is not above 10 and the note stays away.
    if (r->layer.t - 0.001 > r->u_e) {
        const int units[1] = {2};
        const double pos[1] = {5.5};
        OList_Set_Tabs(2, units, pos, 1);
        OList_Printf(
            list,
            "%sü╬\\e╬r ╬H<╬r t╬\\e╬r: ╬tCalenberg Ingenieure GmbH empfiehlt, einen allseitigen Randabstand mit der Dicke der\n"_cp,
            Rec_Line_Prefix);
        OList_Printf(list, "╬tthermischen Trennschicht zu verwenden %s\n"_cp, Rec_Verdict_Purple_Marks());
    }
    OList_Printf(list, "%sDie Schrauben werden mit dem Gewinde in der Scherfuge nachgewiesen.\n", Rec_Line_Prefix);
    if (r->f_pc > 0.1)
        OList_Printf(
            list,
            "%sBei der Berechnung der Trennschicht wird eine Vorspannkraft der Schrauben von F╬\\p,C╬r = %.1lf kN berücksichtigt.\n"_cp,
            Rec_Line_Prefix, r->f_pc * 0.001);
    if (level > 0) OList_Add_Space_Before(0.1);
}

}  // namespace

// Clears the five results and leaves the input alone. Gk15_Compute calls it first, so after an
// early return the results read 0 and not the values of an earlier run.
Gk15_Record *Gk15_Clear_Results(Gk15_Record *r) {
    if (!r) return nullptr;
    r->a_eff = r->sigma_m_zul = r->f_ce_rd = r->u_layer = r->u_bolts = 0;
    return r;
}

void Gk15_Reset(Gk15_Record *r) {
    if (!r) return;
    r->approval = 0;
    r->gamma_me = 0;
    Plate_Clear(&r->layer);
    r->h_b = r->t_fb = r->z_sb = r->z_se = 0;
    r->rows = r->bolts_per_row = 0;
    // The two switches start at 1: bolt forces are derived from the layer's stresses and the
    // partial factors follow the annex.
    r->uniform_bolt_forces = 1;
    for (int i = 0; i < GK15_MAX_ROWS; ++i) r->f_r[i] = r->z_r[i] = 0;
    Bolt_Clear(&r->fastener);
    r->f_pc = r->n_k = r->m_k = 0;
    r->standardised = 1;
    r->gamma_M0 = r->gamma_M2 = 0;
    // A fresh record starts without end plate and weld (not with the flange thickness).
    r->t_p = r->a_p = 0;
    r->v_ed = r->u_e = 0;
    Gk15_Clear_Results(r);
    r->layer_check_only = 0;
}

void Gk15_Take_Annex_Factors(Gk15_Record *r) {
    if (!r) return;
    const int which[2] = {SAFETY_M0, SAFETY_M2};
    // Entries of which and out belong together by index, so a further factor needs a place in both
    // arrays and a higher count. gamma_me is not among them; it keeps its given value.
    double *const out[2] = {&r->gamma_M0, &r->gamma_M2};
    Gk_Take_Annex_Factors(r->standardised, 2, which, out);
}

void Gk15_Defaults(Gk15_Record *r) {
    if (!r) return;
    // The reset has to come first: it sets standardised to 1, which the annex call on the next
    // line hands on, and it leaves a_p at 0, which is not set again below.
    Gk15_Reset(r);
    Gk15_Take_Annex_Factors(r);
    r->approval = 1;
    r->gamma_me = 1.0;
    r->layer.t = 10;
    r->layer.b = 130;
    r->layer.l = 320;
    r->h_b = 300;
    r->t_fb = 10.7;
    r->z_sb = 150;
    // With z_sb 150, z_se 160, a beam of 300 and a layer of 320, the layer projects 10 mm beyond
    // the beam at both ends, equal to u_e. The system axis then lies at mid-height of the layer.
    r->z_se = 160;
    r->rows = 2;
    r->bolts_per_row = 2;
    r->uniform_bolt_forces = 1;
    r->f_r[0] = r->f_r[1] = 22000;
    r->z_r[0] = -105;
    r->z_r[1] = 105;
    Bolt_Init(&r->fastener);
    r->f_pc = 80000;
    r->n_k = 20000;
    r->m_k = -30000000;
    r->t_p = 20;
    r->v_ed = 0;
    r->u_e = 10;
}

// Returns 0 for a null record. Otherwise the tests run on after an error, so that one call lists
// several faults, and the result is 1 as soon as one of them failed.
int Gk15_Check_Geometry(Gk15_Record *r, FILE *list, int, int flags) {
    if (!r) return 0;
    // Quiet mode forces the flags passed to the plate and bolt checks to 0.
    const int box = flags && !Rec_Quiet_Mode ? flags : 0;
    int failed = 0;
    if (no_load(r)) {
        red_line(list, "keine Belastung vorhanden  ê  Tragfähigkeit nicht ermittelbar"_cp);
        failed = 1;
    }
    if (Plate_Check_Dimensions(&r->layer, list, box, 0x70, "Trennschicht: ")) failed = 1;
    if (Bolt_Check_Validity(&r->fastener, list, box)) failed = 1;
    // These limits set the error without writing a line to the list. The numbers of bolts per row
    // accepted here are 2 and 4.
    if (r->gamma_me < 0.01 || r->gamma_M0 < 0.01 || r->gamma_M2 < 0.01 || r->z_sb < 0.01 || r->z_se < 0.01 ||
        r->t_p < 0.01 || r->t_fb < 0.01 || r->h_b < 0.01 || (r->bolts_per_row != 2 && r->bolts_per_row != 4))
        failed = 1;
    const double t_e = r->layer.t, h_0 = r->layer.l;
    // The check changes the record here: u_e is brought into 0 .. t_e before the coverage test
    // uses it. The inner max keeps the upper bound from dropping below the lower one, which
    // std::clamp requires, when the thickness is negative.
    r->u_e = std::clamp(r->u_e, 0.0, std::max(t_e, 0.0));
    if (t_e > r->t_p + 0.001) {
        red_line(list, "Die Trennschichtdicke ist größer als die Stirnblechdicke"_cp);
        failed = 1;
    }
    // The layer must cover the beam height where it has an edge distance.
    const double above = r->z_sb - r->z_se, below = (r->z_se - r->z_sb + r->h_b) - h_0;
    // A positive value means that the beam projects beyond the layer at that end. The defaults
    // give above = 150 - 160 = -10 and below = 10 + 300 - 320 = -10, so both ends are covered.
    // With z_se 140, above becomes 10 and the check fails, unless u_e is 0, in which case the min
    // suppresses the error.
    if (std::min(above, r->u_e) > 0.001 || std::min(below, r->u_e) > 0.001) {
        red_line(list, "Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab"_cp);
        failed = 1;
    }
    if (r->f_pc > 0.01) {
        // The limit follows from the bolt's tensile strength and stress area. The call gets a null
        // list, so the message comes from the lines below.
        const double allowed = BoltChk_Preload(r->fastener.fub, r->fastener.A_s, 0, nullptr, 0);
        if (r->f_pc > allowed + 0.001) {
            if (list)
                OList_Printf(
                    list,
                    "%sVorspannkraft überschreitet zul. Vorspannkraft (F╬\\p,C╬r = %.1lf kN > zul F╬\\p,C╬r = %.1lf kN) %s\n"_cp,
                    Rec_Line_Prefix, r->f_pc * 0.001, allowed * 0.001, Rec_Verdict_Red_Marks());
            failed = 1;
        }
    }
    return failed;
}

int Gk15_Compute(Gk15_Record *r, FILE *list, int level) {
    if (!r) return 1;
    Gk15_Clear_Results(r);
    // Without a usable approval there is nothing to compute: the return is 0, but f_ce_rd stays 0.
    // Callers must not take the return value alone as proof of a resistance.
    if (r->approval < 0 || r->approval >= 2) return 0;
    if (list) preamble(r, list, level);
    // The sign of h_m steers the rest: negative means the layer or the bolts failed, 0 means no
    // compression, and a positive value leads on to the resistance.
    const double h_m = Gk15_Check_Layer(r, list, level);
    if (h_m < -0.001) return 1;
    // In this mode the utilisations and sigma_m_zul are filled in as far as the check got, while
    // a_eff and f_ce_rd stay 0.
    if (r->layer_check_only) return 0;
    if (h_m < 0.001) {
        // An unloaded layer limits nothing: its resistance is unlimited, never 0.
        r->a_eff = 0;
        r->f_ce_rd = GK15_UNLIMITED;
        if (list) OList_Printf(list, "%sTrennschicht nicht belastet  ê  F╬\\c,e,Rd╬r = ý\n"_cp, Rec_Line_Prefix);
        return 0;
    }
    const double t_e = r->layer.t, b_e = r->layer.b, h_0 = r->layer.l, t_p = r->t_p;
    const double weld = std::sqrt(2.0) * r->a_p;
    // Spread of the flange force to one side: the weld leg (throat times root 2), 1.25 times the
    // end plate and half the layer. With the defaults it is 0 + 25 + 5 = 30 mm.
    const double c = weld + 1.25 * t_p + t_e / 2;
    // Length of layer beyond the beam's lower edge; with the defaults 320 + 150 - (160 + 300) = 10
    // mm.
    const double u_b = h_0 + r->z_sb - (r->z_se + r->h_b);
    // Towards the inside of the beam the full spread counts, towards the outside no more than the
    // layer that is there. The defaults give 10.7 + 30 + 10 = 50.7 mm.
    const double b_eff = r->t_fb + c + std::min(c, u_b);
    // The factor is 1/1.4. Under approval 1 the layer check compares 1.4 times the stress with
    // sigma_m_zul, so the resistance has to take the same 1.4 out of the permitted stress. The two
    // places must change together.
    const double f_e = r->approval == 1 ? r->sigma_m_zul * 0.7142857142857143 : r->sigma_m_zul;
    r->a_eff = b_e * b_eff;
    // A factor of 0 or less gives resistance 0, which is reported as none, and avoids the
    // division.
    r->f_ce_rd = r->gamma_me > 0 ? r->a_eff * f_e / r->gamma_me : 0;
    // A silent run ends here and applies its own limit of 0.001 N; with a list the return value
    // comes from Gk_Resistance_Verdict.
    if (!list) return r->f_ce_rd < 0.001 ? 1 : 0;

    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (level >= 1)
        OList_Printf(list, "╬HTragfähigkeit eines Stirnblechstoßes mit thermischer Trennschicht:\n"_cp);
    else
        OList_Printf(list, "Tragfähigkeit eines Stirnblechstoßes mit thermischer Trennschicht:\n"_cp);
    const OList_Indent in(list, level >= 1);
    // One format serves the three levels of detail; its arguments are the line prefix, the times
    // sign and the resistance in kN.
    const char *resistance = "%sF╬\\c,e,Rd╬r = A╬\\eff╬r %s f╬\\e╬r / └╬\\Me╬r = %.1lf kN"_cp;
    if (level == 1) {
        OList_Printf(list, resistance, Rec_Line_Prefix, X, r->f_ce_rd * 0.001);
        OList_Printf(list, ",  A╬\\eff╬r = %.2lf cm²"_cp, r->a_eff * 0.01);
        OList_Printf(list, ",  f╬\\e╬r = ╠╬\\m,zul╬r = %.2lf N/mm²"_cp, f_e);
        OList_Printf(list, ",  └╬\\Me╬r = %.2lf"_cp, r->gamma_me);
        OList_Printf(list, "\n");
    } else if (level >= 2) {
        OList_Printf(list, "%seffektive Breite der Trennschicht b╬\\eff╬r = t╬\\fb╬r"_cp, Rec_Line_Prefix);
        // The printed formula must follow the choice made by std::min above. If u_b governs, the
        // spread appears once and u_b is added; otherwise both sides are equal and the terms are
        // doubled, for example 2.5 t_p instead of 1.25 t_p.
        if (c > u_b) {
            if (weld > 0.001) OList_Printf(list, " + 2╬/1/2╬r%sa╬\\p╬r"_cp, X);
            OList_Printf(list, " + 1.25%st╬\\p╬r + t╬\\e╬r/2 + ü╬\\b╬r"_cp, X);
            OList_Printf(list, " = %.1lf mm", b_eff);
            OList_Printf(list, ",  ü╬\\b╬r = %.1lf mm"_cp, u_b);
        } else {
            if (weld > 0.001) OList_Printf(list, " + 2%s2╬/1/2╬r%sa╬\\p╬r"_cp, X, X);
            OList_Printf(list, " + 2.5%st╬\\p╬r + t╬\\e╬r"_cp, X);
            OList_Printf(list, " = %.1lf mm", b_eff);
        }
        if (r->a_p > 0) OList_Printf(list, ",  a╬\\p╬r = %.1lf mm"_cp, r->a_p);
        OList_Printf(list, "\n");
        OList_Printf(list, "%seffektive Fläche der Trennschicht A╬\\eff╬r"_cp, Rec_Line_Prefix);
        OList_Printf(list, " = b╬\\e╬r%sb╬\\eff╬r"_cp, X);
        OList_Printf(list, " = %.2lf cm²\n"_cp, r->a_eff * 0.01);
        OList_Printf(list, resistance, Rec_Line_Prefix, X, r->f_ce_rd * 0.001);
        OList_Printf(list, ",  f╬\\e╬r = ╠╬\\m,zul╬r = %.2lf N/mm²"_cp, f_e);
        OList_Printf(list, ",  └╬\\Me╬r = %.2lf"_cp, r->gamma_me);
        OList_Printf(list, "\n");
    } else {
        OList_Printf(list, resistance, Rec_Line_Prefix, X, r->f_ce_rd * 0.001);
        OList_Printf(list, "\n");
    }
    return Gk_Resistance_Verdict(list, r->f_ce_rd);
}

void Gk15_Copy(const Gk15_Record *s, Gk15_Record *t) {
    // Copying a record onto itself has to stop here, since the reset below would wipe the source.
    // A null source leaves the target reset. Results are not copied, so the target needs its own
    // Gk15_Compute.
    if (!t || s == t) return;
    Gk15_Reset(t);
    if (!s) return;
    t->approval = s->approval;
    t->gamma_me = s->gamma_me;
    Plate_Copy(&s->layer, &t->layer);
    t->h_b = s->h_b;
    t->t_fb = s->t_fb;
    t->z_sb = s->z_sb;
    t->z_se = s->z_se;
    t->rows = s->rows;
    t->bolts_per_row = s->bolts_per_row;
    t->uniform_bolt_forces = s->uniform_bolt_forces;
    // The row arrays are copied in full, whatever the row count says.
    std::copy(s->f_r, s->f_r + GK15_MAX_ROWS, t->f_r);
    std::copy(s->z_r, s->z_r + GK15_MAX_ROWS, t->z_r);
    Bolt_Copy(&s->fastener, &t->fastener);
    t->f_pc = s->f_pc;
    t->n_k = s->n_k;
    t->m_k = s->m_k;
    t->standardised = s->standardised;
    t->gamma_M0 = s->gamma_M0;
    t->gamma_M2 = s->gamma_M2;
    t->t_p = s->t_p;
    t->a_p = s->a_p;
    t->v_ed = s->v_ed;
    t->u_e = s->u_e;
    t->layer_check_only = s->layer_check_only;
}

int Gk15_Write(FILE *f, Gk15_Record *r) {
    if (!f || !r) return 1;
    if (Gk_Write_Version(f, version())) return 1;
    // Order and number of these 17 values must match the fscanf in Gk15_Read. Results and
    // layer_check_only are not written.
    if (Gk_Put(f, " %lf %d %lf %lf %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->gamma_me, r->standardised,
               r->gamma_M0, r->gamma_M2, r->uniform_bolt_forces, r->bolts_per_row, r->rows, r->f_pc, r->n_k, r->m_k,
               r->v_ed, r->z_se, r->t_p, r->t_fb, r->h_b, r->u_e, r->z_sb))
        return 1;
    const int n = std::clamp(r->rows, 0, static_cast<int>(GK15_MAX_ROWS));
    for (int i = 0; i < n; ++i)
        if (Gk_Put(f, " %lf %lf", r->f_r[i], r->z_r[i])) return 1;
    if (n > 0 && Gk_Put(f, "\n")) return 1;
    if (Plate_Write(f, &r->layer) || Bolt_Write(f, &r->fastener)) return 1;
    // The weld came with version 1 and the approval with version 2. Both stand at the end, so the
    // reader can stop earlier for an older file.
    if (Gk_Put(f, " %lf", r->a_p)) return 1;
    return Gk_Put(f, " %d\n", r->approval);
}

int Gk15_Read(FILE *f, Gk15_Record *r) {
    if (!f || !r) return 1;
    int v = 0;
    // Values go straight into the record, with no reset before and no rollback after a failure. A
    // caller should start from a reset record and discard it when 1 is returned.
    if (Gk_Read_Version(f, version(), &v)) return 1;
    int rows = 0;
    if (std::fscanf(f, "%lf%d%lf%lf%d%d%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r->gamma_me, &r->standardised, &r->gamma_M0,
                    &r->gamma_M2, &r->uniform_bolt_forces, &r->bolts_per_row, &rows, &r->f_pc, &r->n_k, &r->m_k,
                    &r->v_ed, &r->z_se, &r->t_p, &r->t_fb, &r->h_b, &r->u_e, &r->z_sb) != 17)
        return 1;
    // The row arrays hold 20 rows: a count outside 0 .. 20 is refused before any row is read.
    if (rows < 0 || rows > GK15_MAX_ROWS) return 1;
    // The count reaches the record after its range test, so a refused count does not get in. Array
    // entries beyond it keep their previous content.
    r->rows = rows;
    for (int i = 0; i < rows; ++i)
        if (std::fscanf(f, "%lf%lf", &r->f_r[i], &r->z_r[i]) != 2) return 1;
    if (Plate_Read(f, &r->layer) || Bolt_Read(f, &r->fastener)) return 1;
    // For an older file a_p and approval are not touched and keep what the caller had set.
    if (v >= 1 && std::fscanf(f, "%lf", &r->a_p) != 1) return 1;
    if (v >= 2 && std::fscanf(f, "%d", &r->approval) != 1) return 1;
    return 0;
}

int Gk15_Print(const Gk15_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    OList_Printf(list, "%sThermische Trennschicht (nach Art des Kerncompactlagers der Calenberg Ingenieure GmbH",
                 Rec_Line_Prefix);
    OList_Printf(list, ", Zulassung bis %s", r->approval ? "2029" : "2016");
    OList_Printf(list, "):\n");
    {
        // The braces bound the life of the indent object, so the lines after the block return to
        // the outer indent.
        OList_Indent in(list, true);
        Plate_Print(&r->layer, list, 112, flags, "e");
        OList_Printf(list, "%sMaterialsicherheitsbeiwert └╬\\Me╬r = %.2lf\n"_cp, Rec_Line_Prefix, r->gamma_me);
    }
    OList_Printf(list, "%sTräger:  "_cp, Rec_Line_Prefix);
    OList_Printf(list, "Höhe h╬\\b╬r = %.1lf mm,  Flanschdicke t╬\\fb╬r = %.1lf mm\n"_cp, r->h_b, r->t_fb);
    OList_Printf(list, "%sStirnblech:  ", Rec_Line_Prefix);
    OList_Printf(list, "Blechdicke t╬\\p╬r = %.1lf mm"_cp, r->t_p);
    if (r->a_p > 0.1) OList_Printf(list, ",  Schweißnahtdicke Träger-Stirnblech a╬\\p╬r = %.1lf mm"_cp, r->a_p);
    OList_Printf(list, "\n");
    OList_Printf(list, "%sVerbindungsmittel:\n", Rec_Line_Prefix);
    {
        OList_Indent in(list, true);
        if (r->a_p > 0.1)
            OList_Printf(list, "%sSchweißnaht zwischen Trägerflansch und Stirnblech, Dicke a╬\\p╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, r->a_p);
        OList_Printf(list, "%sSchrauben, ", Rec_Line_Prefix);
        Bolt_Print(&r->fastener, -1, 14, list, flags);
        OList_Printf(list, "%sn╬\\s╬r = %d Schraubenreihen mit je n╬\\sr╬r = %d Schrauben je Reihe\n"_cp,
                     Rec_Line_Prefix, r->rows, r->bolts_per_row);
        if (r->uniform_bolt_forces) {
            OList_Printf(list, "%seinheitliche Schraubenkräfte\n"_cp, Rec_Line_Prefix);
        } else {
            OList_Printf(list, "%sSchraubenkraft F╬\\r╬r, Schraubenachsenabstand z╬\\r╬r:\n"_cp, Rec_Line_Prefix);
            const int n = std::clamp(r->rows, 0, static_cast<int>(GK15_MAX_ROWS));
            for (int i = 0; i < n; ++i)
                OList_Printf(list, "%sReihe %d: ╬tF╬\\r,%d╬r = %.1lf kN  ╬tz╬\\r,%d╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                             i + 1, i + 1, r->f_r[i] * 0.001, i + 1, r->z_r[i]);
        }
        if (r->uniform_bolt_forces)
            OList_Printf(list, "%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN\n"_cp, Rec_Line_Prefix,
                         r->f_pc * 0.001);
        // As numbers, the two factors enter the bolt check, which needs a shear force, so they are
        // echoed together with one.
        if (r->v_ed > 0.001) {
            OList_Printf(list, "%sMaterialsicherheitsbeiwerte └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf"_cp, Rec_Line_Prefix,
                         r->gamma_M0, r->gamma_M2);
            OList_Printf(list, r->standardised ? "  (genormt)" : "  (benutzerdefiniert)");
            OList_Printf(list, "\n");
        }
    }
    OList_End_Paragraph(list);
    // The position is stored before the picture and restored after it, so that the text on the
    // internal forces starts at the picture's height and not below it.
    OLI_storeYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 15, 0);
    OList_Write_Picture(list, "kos_lasten_0", 1.5, 1);
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 0, 0);
    OList_Printf(list, "%sSchnittgrößen (Vorzeichen EC3-konform):\n"_cp, Rec_Line_Prefix);
    {
        OList_Indent in(list, true);
        OList_Printf(list, "%sAbstand der Systemachse von Oberkante Trennschicht z╬\\se╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, r->z_se);
        OList_Printf(
            list,
            "%sNormalkraft, Biegemoment in der Systemachse (charakteristisch) N╬\\k╬r = %.1lf kN,  M╬\\k╬r = %.1lf kNm\n"_cp,
            Rec_Line_Prefix, r->n_k * 0.001, r->m_k * 1e-6);
        if (r->v_ed > 0.001)
            OList_Printf(list, "%sQuerkraft am Stirnblech (design) V╬\\Ed╬r = %.1lf kN\n"_cp, Rec_Line_Prefix,
                         r->v_ed * 0.001);
    }
    return 0;
}
