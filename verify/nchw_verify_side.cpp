// The verification of one side in one load case: the lever arm, the joint resistance, the partial
// internal forces per basic component, the shear checks, the welds, the separation layer and the
// intermediate plate, stiffeners, shear panel and buckling, then the block "Nachweisergebnis"
// with the maximum utilisation and what failed or could not be computed.
#include "nchw_verify_side.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "joint_dispatch.h"
#include "joint_stiffness.h"
#include "nchw_buckling_check.h"
#include "nchw_flange_forces.h"
#include "nchw_intermediate_plate.h"
#include "nchw_results.h"
#include "nchw_shear_panel.h"
#include "nchw_shear_checks.h"
#include "nchw_stiffener_checks.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"

#include <algorithm>
#include <cmath>

namespace {

// The basic components of the partial-force table, in their print order.
const int kOrder[] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};

// Shared by each call of the verification in the program. The checks named here are called through
// these pointers, and a null pointer leaves its check out without an error.
Nchw_Side_Check_Seams g_seams = Nchw_Default_Side_Check_Seams();

// A negative utilisation means that a check could not be computed, not that it is small. The
// margin of 0.001 keeps rounding noise around zero from counting as an error.
bool error_mark(double u) { return u < -0.001; }
const char *sign(double u) { return OList_Compare_Sign(float(u), 1.0f); }
void space(FILE *list) {
    if (list) OList_Add_Space_Before(0.3);
}

// The label of part p of component k (each followed by a tab), or null for none.
const char *part_label(int k, int p, int type) {
    // The labels are indexed by part, so p must lie between 0 and 2, as in the loop of the partial
    // forces. Component 12 has labels for cleats alone; for other connection types it falls
    // through to null.
    if (k == 12 && type == ANSCHLUSS_CLEATS) {
        const char *labels[3] = {"Stützenflansch:"_cp, "Träger Zugflansch:"_cp, "Träger Druckflansch:"_cp};
        return labels[p];
    }
    if (k == 19) {
        const char *labels[3] = {"Steg:", "Zugflansch:", "Druckflansch:"};
        return labels[p];
    }
    if (k == 7 && p < 2) return p == 0 ? "Flansch:" : "Steg:";
    return nullptr;
}

// Working state of one side in one load case. s refers to the side's entry inside c, so what a
// check writes through c is seen here at once. The record and the case result must outlive the
// object.
struct Verify {
    Anschluss_Record *rec;
    int side;
    Anschluss_Case_Result *c;
    Anschluss_Side_Result &s;
    const Anschluss_Side &S;
    const char *member;  // null: the beam
    FILE *list;
    int level;
    int sketch;
    // Collects one bit per failed check. The result block turns the bits into messages, and the
    // caller's return value depends on them.
    int errors = 0;
    const char *pre = Rec_Line_Prefix;

    Anschluss_Geometry *g() const { return &rec->geometry; }
    bool end_plate() const { return S.connection_type == ANSCHLUSS_END_PLATE; }
    // Called without a list to get the number and again with one to print its derivation. A value
    // up to 0.001 is treated as no resistance.
    double resistance(int k, int p, FILE *l = nullptr, int detail = 0) const {
        return Nchw_Group_Resistances(k, p, g(), side, &s, l, detail);
    }
    // Component 1 is left out of a side of a two-sided bracket: the bracket checks the column web
    // panel apart, from both sides' flange forces.
    bool takes_part(int k) const { return !(k == 1 && g()->two_sided_bracket) && resistance(k, 0) > 0.001; }
    bool any_takes_part(std::initializer_list<int> ks) const {
        for (int k : ks)
            if (takes_part(k)) return true;
        return false;
    }

    // Produces text only: the values computed here are not kept, so skipping it without a list
    // changes no result.
    void lever_arm() {
        if (!list || level < 1 || !end_plate()) return;
        if (level == 1) {
            // the short form names the rows of an equivalent lever arm, which the forces use
            const double z = Stiff_Lever_Arm(g(), side, &s, nullptr, nullptr, nullptr, 0);
            const double z_eq = Stiff_Equivalent_Lever_Arm(g(), side, &s, nullptr, 0);
            // The equivalent lever arm is first computed silently and compared with the general
            // one. The rows are printed when both agree within 1e-9, that is when the equivalent
            // arm is the one in use.
            if (z_eq > 0.001 && std::fabs(z - z_eq) < 1e-9) {
                Stiff_Equivalent_Lever_Arm(g(), side, &s, list, 1);
                space(list);
            }
            return;
        }
        // With the stiffness calculation switched on and the lever arm flag at 0, a reference to
        // the stiffness section takes the place of the derivation.
        if (Anschluss_Stiffness_Switch(rec) && s.lever_arm_flag == 0)
            OList_Printf(list, "%sZur Berechnung des inneren Hebelarms z╬\\eq╬r s. Rotationssteifigkeit\n"_cp, pre);
        else
            Stiff_Lever_Arm(g(), side, &s, nullptr, nullptr, list, level);
        space(list);
    }

    // A derivation under its title: as it comes at level 1, indented by 0.3 above.
    template <class F> void derivation(const char *title, F &&write) {
        // The title is itself the format and receives the line prefix, so it must hold exactly one
        // %s. The indent below is an object that lasts until the derivation has been written.
        OList_Printf(list, title, pre);
        OList_Printf(list, "\n");
        const OList_Indent in(list, level > 1);
        write();
    }

    // Needs a list, which its caller has checked. A force is derived if at least one component
    // that uses it has a resistance, so the text holds no forces without a use in the table.
    void force_derivations() {
        bool written = false;
        if (takes_part(1)) {
            derivation("%sSchubkraft im Stützensteg: "_cp,
                       [&] { Nchw_Column_Web_Shear_Force(g(), side, c->side, list, level); });
            written = true;
        }
        if (end_plate()) {
            // These components are loaded by the bolt row tension, those of the next group by the
            // flange compression. A component added to the table belongs in the matching group, or
            // its force appears without a derivation.
            if (any_takes_part({4, 3, 5, 8, 10})) {
                derivation("%sZugkraft in den Schraubenreihen: ",
                           [&] { Nchw_Flange_Tension_Force(g(), side, &s, list, level); });
                written = true;
            }
            if (any_takes_part({2, 7, 20, 15})) {
                const char *title = s.lever_arm_flag == 1 ? "%sDruckkraft" : "%sDruckkraft bezogen auf die Zugkraft in den Schraubenreihen:";
                derivation(title, [&] { Nchw_Flange_Compression_Force(g(), side, &s, list, level); });
                written = true;
            }
        }
        if (written) space(list);
    }

    // Forces come in N and are printed in kN: 120000 against 150000 gives 120.0 kN, 150.0 kN and U
    // = 0.800. The utilisation is passed in rather than formed again, so the printed number is the
    // one that was stored.
    void result_line(double f_ed, double f_rd, double u) {
        OList_Printf(list, "F╬\\Ed╬r = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  ê  U = %.3lf  %s  1  %s\n"_cp, f_ed * 0.001,
                     OList_Compare_Sign(float(f_ed), float(f_rd)), f_rd * 0.001, u, sign(u),
                     Rec_Verdict_Utilisation(u));
    }

    // Whether component k was computed for the side (its status bit).
    bool computed(int k) const { return (s.status >> (k - 1)) & 1; }
    // Parts whose resistance no component forms by design: V_pl,Rd/2 of component 7, the web of
    // the weld component, the haunch flange's deviation force and the bolts in shear and bearing
    // (their checks stand elsewhere). Every other part of a computed component whose design force
    // is present must have a resistance, or the force is not verified.
    static bool resistance_required(int k, int p) {
        // Traced for component 7: parts 0 and 2 need a resistance, part 1 does not. A missing
        // resistance in part 1 is passed over, while in part 2 it makes the check fail as soon as
        // a design force is present.
        if (k == 7) return p != 1;
        if (k == 19) return p != 0;
        if (k == 20) return p == 0;
        return k != 11 && k != 12;
    }
    // Asks for the status bit and not for a resistance, unlike the test used for the derivations.
    // A component that was computed but ended without resistance must stay in the table, or its
    // unverified force would go unnoticed.
    bool takes_part_in_table(int k) const { return !(k == 1 && g()->two_sided_bracket) && computed(k); }
    // A design force that the side carries: a flange force, the beam's shear or the column web's.
    bool loaded() const {
        return std::fabs(s.n_b_t) > 0.001 || std::fabs(s.n_b_c) > 0.001 || std::fabs(s.v_d) > 0.001 ||
               std::fabs(Nchw_Column_Web_Shear_Force(g(), side, c->side, nullptr, 0)) > 0.001;
    }

    // Step 5: every part of every component in the table against its design force. A force that
    // no computed component can carry is not verified: the check fails, it never passes.
    void partial_forces() {
        const int fed_level = level >= 1 ? 2 : 0;
        const int frd_detail =
            level >= 2 && rec->print.extra_information && rec->print.intermediate_results ? 1 : 0;
        bool any = false;
        for (int k : kOrder) any = any || takes_part_in_table(k);
        // With no component and no force there is nothing to verify and the side's values stay as
        // they are. With a force but no component the method goes on and fails.
        if (!any && !loaded()) return;
        bool failed = false;
        if (list) {
            OLI_reserveSpaceCM(list, 3.0f);
            OList_Heading(list, OList_Heading_Level, "%s", "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen"_cp);
            if (level >= 1) {
                space(list);
                force_derivations();
            }
            const double tabs[3] = {6.0, 16.0, 21.0};
            OList_Set_Tabs(2, nullptr, tabs, 3);
        }
        if (!any) {
            if (list)
                Rec_Line_Red_Message(
                    list, "keine Grundkomponente berechnet  ê  Anschlusstragfähigkeit nicht nachgewiesen"_cp);
            // The loop below then skips each component, so this flag alone carries the failure to
            // the end of the method.
            failed = true;
        }
        for (int k : kOrder) {
            if (!takes_part_in_table(k)) continue;
            // Makes the component number appear once, before its first printed part. A component
            // whose parts are all passed over leaves no line.
            bool first = true;
            for (int p = 0; p < 3; ++p) {
                const double f_rd = resistance(k, p);
                if (f_rd <= 0.001) {
                    if (!resistance_required(k, p)) continue;
                    // The design force decides whether the missing resistance matters: without a
                    // force the part is passed over, with one the side fails. The flag is set
                    // before the list is tested, so a silent run fails in the same way.
                    const double f_ed = Nchw_Face_Flange_Forces(k, p, g(), side, c->side, nullptr, 0);
                    if (f_ed <= 0.001) continue;
                    failed = true;
                    if (!list) continue;
                    if (first) OList_Printf(list, "%sGk %d╬r: "_cp, pre, k);
                    first = false;
                    OList_Printf(list, "╬t"_cp);
                    if (const char *label = part_label(k, p, S.connection_type)) OList_Printf(list, "%s╬t"_cp, label);
                    OList_Printf(list, "F╬\\Ed╬r = %.1lf kN,  F╬\\Rd╬r nicht ermittelt  ê  "_cp, f_ed * 0.001);
                    Rec_Line_Red_Message(list, "nicht nachgewiesen");
                    continue;
                }
                if (list) {
                    if (first) OList_Printf(list, "%sGk %d╬r: "_cp, pre, k);
                    OList_Printf(list, "╬t"_cp);
                    if (const char *label = part_label(k, p, S.connection_type)) OList_Printf(list, "%s╬t"_cp, label);
                }
                first = false;
                double f_ed;
                if (list && level >= 1) {
                    // Resistance and design force print their derivations into the same line, so
                    // their order here is the order of the text. At level 0 both stay silent and
                    // the result line shows just the numbers.
                    resistance(k, p, list, frd_detail);
                    OList_Printf(list, ",  ");
                    f_ed = Nchw_Face_Flange_Forces(k, p, g(), side, c->side, list, fed_level);
                } else {
                    f_ed = Nchw_Face_Flange_Forces(k, p, g(), side, c->side, nullptr, 0);
                    if (list && f_ed <= 0.001) OList_Printf(list, "F╬\Ed╬r"_cp);
                }
                // A force up to 0.001 N needs no check, and the part does not touch the
                // utilisation.
                if (f_ed <= 0.001) {
                    if (list) OList_Printf(list, "  ¾  0   ╬Hkein Nachweis\n"_cp);
                    continue;
                }
                // The resistance is above 0.001 at this point, so the division is defined. A force
                // of 96000 on a resistance of 120000 gives 0.8 before snapping.
                const double u = Rec_Snap_Utilisation(f_ed / f_rd);
                if (list) {
                    if (level >= 1) OList_Printf(list, "\n%s ╬t"_cp, pre);
                    result_line(f_ed, f_rd, u);
                }
                // Keeps the largest value over parts and components, starting from what the field
                // held on entry.
                if (u > s.u_gk) s.u_gk = u;
                if (error_mark(u)) failed = true;
            }
        }
        // The summary line is left out for zero, for an error mark and from 1000 upwards; the
        // stored value is not affected.
        if (list && s.u_gk > 0.001 && s.u_gk < 1000) {
            if (level >= 1) space(list);
            OList_Printf(list, "%s", pre);
            OList_Printf(list, "%s", "Ausnutzung Teilschnittgrößen"_cp);
            OList_Printf(list, " U╬\\Gk╬r = %.3lf  %s  1  %s\n"_cp, s.u_gk, sign(s.u_gk),
                         Rec_Verdict_Utilisation(s.u_gk));
            space(list);
        }
        // A force that could not be verified marks the side's utilisation as failed; the largest
        // one verified stays known beside it.
        s.u_gk_computed = std::max(s.u_gk_computed, s.u_gk);
        // The failure mark replaces even a good value: with 0.7 verified and another part
        // unverified, u_gk_computed keeps 0.7 and u_gk becomes -1. This has to come before the
        // value is entered for the side, which would otherwise receive 0.7.
        if (failed && s.u_gk > -0.001) s.u_gk = -1.0;
        Nchw_Enter_Side_Utilisation(c, side, s.u_gk);
        if (error_mark(s.u_gk)) failed = true;
        if (failed) errors |= NCHW_ERR_PARTIAL;
    }

    // Step 5.9: the shear checks by themselves when the component method is off.
    void shear_alone() {
        // A shear force counts only if a matching resistance exists; otherwise it is set to 0 and
        // no check is made for it. For the beam's shear one of three resistances is enough: end
        // plate, column flange or beam web.
        const double v_cw =
            s.v_wp_rd > 0.01 ? std::fabs(Nchw_Column_Web_Shear_Force(g(), side, c->side, nullptr, 0)) : 0.0;
        const double v_bw = s.v_ep_rd > 0.01 || s.v_cf_rd > 0.01 || s.v_bw_rd > 0.01 ? std::fabs(s.v_b_w) : 0.0;
        if (v_cw < 0.01 && v_bw <= 0.001) return;
        // Without a list the scope gets 0, so a silent run leaves the heading level alone.
        const OList_Heading_Level_Scope shear_level(list ? 1 : 0);
        if (list) {
            OList_Heading(list, OList_Heading_Level, "Schubtragfähigkeit"_cp);
            if (level >= 1) {
                space(list);
                if (v_cw > 0.001)
                    derivation("%sSchubkraft im Stützensteg: "_cp,
                               [&] { Nchw_Column_Web_Shear_Force(g(), side, c->side, list, level); });
                if (v_bw > 0.001) {
                    OList_Printf(list, "%sSchubkraft im ", pre);
                    OList_Printf(list, "%s", end_plate() ? "Stirnblech" : "Trägersteg"_cp);
                    OList_Printf(list, ": \n");
                    const OList_Indent in(list, level > 1);
                    OList_Printf(list, "V╬\\b,w,Ed╬r = %.2lf kN\n"_cp, v_bw * 0.001);
                }
            }
            space(list);
        }
        Nchw_Shear_Resistance_Checks(&s, member, list, 0.0, v_cw, v_bw, level);
        bool failed = false;
        // The check functions leave their utilisations in s. Each is entered for the side
        // separately, and a single negative one is enough to set the error bit.
        for (double u : {s.u_wp, s.u_pl, s.u_bw, s.u_ep, s.u_cf}) {
            Nchw_Enter_Side_Utilisation(c, side, u);
            if (error_mark(u)) failed = true;
        }
        if (failed) errors |= NCHW_ERR_PARTIAL;
        space(list);
    }

    // Cleats have no weld check here. The throat sizes are read from the side model in the result,
    // not from the input side, and with all three below 0.1 there is no weld to verify.
    void welds() {
        if (!rec->weld_check || S.connection_type == ANSCHLUSS_CLEATS || !g_seams.welds) return;
        const Anschluss_Side &m = s.side_model;
        if (m.weld_top.a < 0.1 && m.weld_web.a < 0.1 && m.weld_bottom.a < 0.1) return;
        if (list) {
            OList_Heading(list, OList_Heading_Level, "Nachweis der Schweißnähte am %sprofil"_cp,
                          member ? member : "Träger"_cp);
            if (level >= 1) space(list);
        }
        // A nonzero return means that the welds could not be computed. Welds that are merely
        // overloaded show in the utilisation and not in the error bits.
        if (g_seams.welds(rec, side, c, member, list, level, sketch)) errors |= NCHW_ERR_WELDS;
    }

    // Prints for values above 1 only, so it can be called without a test of its own. The format
    // must take the prefix first and then the number.
    void failure_line(const char *fmt, double u) {
        if (u > 1) OList_Printf(list, fmt, pre, u);
    }
    void error_line(const char *text) { Rec_Line_Red_Message(list, text); }

    // Step 12: the result block.
    void result_block() {
        OList_Heading(list, OList_Heading_Level, "Nachweisergebnis");
        if (level >= 1) space(list);
        const double u = s.u_max;
        // A negative maximum means that at least one check has no valid result, so no maximum is
        // printed. At level 0 the general error line stands alone; the causes follow from level 1
        // on.
        if (u < -0.001) {
            Rec_Line_Calc_Error(list, "");
            if (level >= 1) {
                OList_Set_Paragraph_Style(3);
                // An error in the section check is reported by itself, and the messages of the
                // other checks are then left out.
                if (s.u_sigma_b < -0.001 || s.u_sigma_c < -0.001 || s.u_sigma_v < -0.001) {
                    error_line("Fehler beim Querschnittsnachweis");
                } else {
                    const struct {
                        int bit;
                        const char *text;
                    } lines[] = {
                        {NCHW_ERR_JOINT, "Fehler bei Berechnung der Biegetragfähigkeit"_cp},
                        {NCHW_ERR_PARTIAL, "Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen"_cp},
                        {NCHW_ERR_WELDS, "Fehler bei Berechnung der Schweißnähte"_cp},
                        {NCHW_ERR_STIFFENERS, "Fehler bei Berechnung der Stegsteifen (Rippen)"},
                        {NCHW_ERR_SHEAR_PANEL, "Fehler bei Berechnung des Schubfelds"},
                        {NCHW_ERR_BUCKLING, "Fehler bei Berechnung der Beultragfähigkeit"_cp},
                        {NCHW_ERR_LAYER, "Fehler bei Berechnung der Trennschicht"},
                        {NCHW_ERR_INTERMEDIATE, "Fehler bei Berechnung des Zwischenblechs"},
                    };
                    // The bits are independent, so several causes can be listed, in the order of
                    // the table above.
                    for (const auto &l : lines)
                        if (errors & l.bit) error_line(l.text);
                }
                OList_Set_Paragraph_Style(4);
            }
        } else {
            OList_Printf(list, "%sMaximale Ausnutzung: max U = %.3lf", pre, u);
            OList_Printf(list, "  %s  1  %s\n", sign(u), Rec_Verdict_Utilisation(u));
            // Reached with error bits set as well, if the maximum is not negative; the method
            // called here therefore prints errors beside failures.
            if (level >= 1) failures();
        }
        space(list);
    }

    void failures() {
        OList_Set_Paragraph_Style(3);
        // The line appears if either the stress utilisation or the c/t value exceeds 1, and it
        // shows both. One of the two numbers can therefore be below 1.
        if (s.u_sigma_c > 1 || s.u_sigma_c2 > 1)
            OList_Printf(list, "%sVersagen beim Nachweis des Stützenquerschnitts: U = %.3lf,  U╬\\c/t╬r = %.3lf\n"_cp, pre,
                         s.u_sigma_c, s.u_sigma_c2);
        if (s.u_sigma_b > 1 || s.u_sigma_b2 > 1)
            OList_Printf(list, "%sVersagen beim Nachweis des Trägerquerschnitts: U = %.3lf,  U╬\\c/t╬r = %.3lf\n"_cp, pre,
                         s.u_sigma_b, s.u_sigma_b2);
        if (s.u_sigma_v > 1 || s.u_sigma_v2 > 1)
            OList_Printf(list,
                         "%sVersagen beim Nachweis des Trägerquerschnitts am Anschnitt Voute-Träger: U = %.3lf,  U╬\\c/t╬r = %.3lf\n"_cp,
                         pre, s.u_sigma_v, s.u_sigma_v2);
        // An error in the joint resistance replaces the whole group of bending and shear lines.
        // From here on the pattern is the same for each check: its error bit suppresses its
        // utilisation, since a number from a failed calculation would mislead.
        if (errors & NCHW_ERR_JOINT) {
            error_line("Fehler bei Berechnung der Biegetragfähigkeit"_cp);
        } else {
            failure_line("%sVersagen beim Nachweis für Biegung: U = %.3lf\n"_cp, s.u_m);
            // Two utilisations share this line and the larger is shown.
            failure_line("%sVersagen beim Nachweis für Abscheren/Lochleibung: U = %.3lf\n"_cp, std::max(s.u_v, s.u_v2));
            failure_line("%sVersagen beim Nachweis für Schub im Trägersteg: U = %.3lf\n"_cp, s.u_pl);
            failure_line("%sVersagen beim Nachweis für Schub im Trägersteg: U = %.3lf\n"_cp, s.u_bw);
            failure_line("%sVersagen beim Nachweis für Schub im Stirnblech: U = %.3lf\n"_cp, s.u_ep);
            failure_line("%sVersagen beim Nachweis für Schub im Stützenflansch: U = %.3lf\n"_cp, s.u_cf);
            failure_line("%sVersagen beim Nachweis für Schub im Stützensteg: U = %.3lf\n"_cp, s.u_wp);
        }
        if (errors & NCHW_ERR_PARTIAL)
            error_line("Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen"_cp);
        else
            failure_line("%sVersagen beim Nachweis mit Teilschnittgrößen: U = %.3lf\n"_cp, s.u_gk);
        if (errors & NCHW_ERR_WELDS)
            error_line("Fehler bei Berechnung der Schweißnähte"_cp);
        else
            failure_line("%sVersagen beim Nachweis der Schweißnähte: U = %.3lf\n"_cp, s.u_sb);
        if (errors & NCHW_ERR_STIFFENERS)
            error_line("Fehler bei Berechnung der Stegsteifen (Rippen)");
        else
            failure_line("%sVersagen beim Nachweis der Stegsteifen: U = %.3lf\n", s.u_ss);
        if (errors & NCHW_ERR_SHEAR_PANEL)
            error_line("Fehler bei Berechnung des Schubfelds");
        else
            failure_line("%sVersagen beim Schubfeldnachweis: U = %.3lf\n", s.u_sw);
        if (errors & NCHW_ERR_BUCKLING)
            error_line("Fehler bei Berechnung der Beultragfähigkeit"_cp);
        else
            failure_line("%sVersagen beim Beulnachweis: U = %.3lf\n", s.u_sc);
        // The separation layer and the intermediate plate have an error message here but no line
        // for a utilisation above 1.
        if (errors & NCHW_ERR_LAYER) error_line("Fehler bei Berechnung der Trennschicht");
        if (errors & NCHW_ERR_INTERMEDIATE) error_line("Fehler bei Berechnung des Zwischenblechs");
        OList_Set_Paragraph_Style(4);
    }
};

}  // namespace

// Starts from a zeroed structure, so a member that is not assigned here is null. The separation
// layer uses the general component function, which is why its call passes a component number.
Nchw_Side_Check_Seams Nchw_Default_Side_Check_Seams() {
    Nchw_Side_Check_Seams s{};
    s.joint = Nchw_Check_Joint_Resistance;
    s.welds = Nchw_Check_Welds;
    s.layer = Joint_Compute_Component;
    s.intermediate_plate = Nchw_Intermediate_Plate_Check;
    s.stiffeners = Nchw_Stiffener_Checks;
    s.shear_panel = Nchw_Elastic_Shear_Panel;
    s.buckling = Nchw_Buckling_Check;
    return s;
}

// Copies the structure, so the caller's need not stay alive. The replacement holds for later calls
// until it is set again; null brings the default checks back.
void Nchw_Set_Side_Check_Seams(const Nchw_Side_Check_Seams *seams) {
    g_seams = seams ? *seams : Nchw_Default_Side_Check_Seams();
}

// Runs the checks in the order of the printed proof and writes their utilisations into c, with or
// without a list. The result is 1 if a check could not be computed. A utilisation above 1 is a
// valid result and still returns 0.
int Nchw_Verify_Side(Anschluss_Record *record, int side, Anschluss_Case_Result *c, int sub_kind, const char *member,
                     FILE *list, int level, int sketch) {
    if (!record || !c || side < 0 || side > 1) return 0;
    const Anschluss_Side *S = Anschluss_Geometry_Side(&record->geometry, side);
    if (!S) return 0;
    // The values are matched to the members by position, so the order of the fields in the struct
    // must not change alone. The error bits and the line prefix keep their defaults.
    Verify v{record, side, c, c->side[side], *S, member, list, level, sketch};
    if (list) {
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 4.0f);
        OList_Heading_Bookmark(list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "Nachweise");
        space(list);
    }
    // Without a loaded case no check runs and the side's results stay as they were. The bookmark
    // opened above has to be closed on this path too, or later headings would be nested below it.
    if (record->loaded_cases < 1) {
        if (list) {
            OList_Printf(list, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
            space(list);
            OList_End_Paragraph(list);
            OLI_setBookmark(list, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
        }
        return 0;
    }
    v.lever_arm();
    const OList_Heading_Level_Scope checks_level(list ? 1 : 0);
    bool joint_failed = false;
    // The switch and the pointer are tested first, so the joint check runs only when it is wanted
    // and present. The same form is used for the optional checks below.
    if (Anschluss_Bending_Switch(record) && g_seams.joint &&
        g_seams.joint(record, side, c, member, list, level)) {
        joint_failed = true;
        v.errors |= NCHW_ERR_JOINT;
    }
    if (Anschluss_Partial_Forces_Switch(record)) {
        v.partial_forces();
        // Run only when the bending check is off, so that the shear checks are still made without
        // it.
        if (!Anschluss_Bending_Switch(record)) v.shear_alone();
    }
    v.welds();
    // The separation layer is computed once, with the right side, and not when intermediate
    // results are printed. At level 0 it is written at level 1 but without the sketch.
    if (side == 0 && record->geometry.right.layer_type != 0 && !record->print.intermediate_results && g_seams.layer) {
        if (g_seams.layer(15, record, 0, c, list, level > 0 ? level : 1, level > 0 ? sketch : 0))
            v.errors |= NCHW_ERR_LAYER;
    }
    if (sub_kind == 1 && g_seams.intermediate_plate && g_seams.intermediate_plate(record, c, nullptr, list, level))
        v.errors |= NCHW_ERR_INTERMEDIATE;
    // Uses the record's own detail setting for the output instead of the level passed in. Sub-kind
    // 2 is handed on as a flag.
    if (Anschluss_Stiffener_Check_Switch(record) && g_seams.stiffeners &&
        g_seams.stiffeners(record, side, c, sub_kind == 2, list, record->print.result_detail))
        v.errors |= NCHW_ERR_STIFFENERS;
    if (Anschluss_Shear_Panel_Switch(record) && g_seams.shear_panel && g_seams.shear_panel(record, side, c, list, level))
        v.errors |= NCHW_ERR_SHEAR_PANEL;
    if (Anschluss_Buckling_Switch(record) && g_seams.buckling && g_seams.buckling(record, side, c, list, level))
        v.errors |= NCHW_ERR_BUCKLING;
    // Fixed before the result block is written, so the return value is the same with and without a
    // list.
    const int result = joint_failed || v.errors ? 1 : 0;
    if (!list) return result;
    v.result_block();
    OList_End_Paragraph(list);
    // Closes the bookmark opened with the heading at the start; the two calls must stay paired on
    // each path that has a list.
    OLI_setBookmark(list, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
    return result;
}
