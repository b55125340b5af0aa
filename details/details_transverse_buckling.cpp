// The plate-buckling check of one load case or stress case: the record handed to the buckling
// engine's hooks (section, panel, forces, stiffeners, methods, transverse load), the results taken
// back into the case's row and the run's maximum; and the parameter block of the input protocol.
#include "details_checks.h"
#include "details_hooks.h"
#include "details_record.h"

#include "num_present.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"

#include <cmath>
#include <memory>

namespace {

// Carries one case through the buckling engine: Details_Transverse_Buckling_Check picks forces or
// edge stresses, build_hook turns them and the girder data into the engine's record, and evaluate
// calls the engine for the chosen method and writes its answer into the row. The row's utilisation
// then goes into the maximum kept in d->buckling, where a value below -0.001 marks an error that
// later cases do not replace. Details_Print_Buckling_Parameters stands apart: it only reads input
// settings and needs no result of a check.
const char *const P = Rec_Line_Prefix;

// The longitudinal stiffeners of one group into the hook record; 1 when its section cannot be built.
int hook_group(const Details_Record *d, const Details_Stiffener_Group &s, Details_Buckling_Hook_Group &g) {
    const Details_Buckling_Record &b = d->buckling;
    // The count is cut to the length of the hook's position array. A group without stiffeners
    // skips the block, so no section is built for it, yet its side and load factor are still
    // handed over.
    const int n = s.count > DETAILS_HOOK_POSITIONS ? DETAILS_HOOK_POSITIONS : s.count;
    if (n >= 1) {
        g.count = n;
        Profile_Copy(&s.profile, &g.profile);
        if (Profile_Build(&g.profile, nullptr, 0, nullptr)) return 1;
        // The first entry is a distance less t_o, the later ones are steps from stiffener to
        // stiffener, not running distances: first_distance 300, t_o 20, spacing 400 and three
        // stiffeners give 280, 400, 400.
        g.positions[0] = s.first_distance - d->girder.t_o;
        for (int i = 1; i < n; ++i) g.positions[i] = s.spacing;
        // n stiffeners divide the plate into n + 1 sub-panels, numbered from 1, so this array
        // needs one entry more than the positions.
        for (int i = 0; i <= n; ++i) g.sub_panels[i] = i + 1;
        // With exactly two stiffeners the orthotropic setting is not handed over and the field
        // keeps what the record already held.
        if (n != 2) g.orthotropic = b.orthotropic_panel;
    }
    g.side = s.side;
    // The group's index comes from its address, so s must be an element of d->stiffener_groups
    // itself; a local copy passed in would give a meaningless index.
    if (b.coefficient_source == 2) g.alpha_cr = b.alpha_cr_values[&s - d->stiffener_groups];
    return 0;
}

// The hook record of a case; 1 when a section cannot be built.
int build_hook(const Details_Record *d, Details_Buckling_Hook_Record &h, const double forces[6], bool marker,
               bool bending, bool transverse, double F, int stress_case) {
    const Details_Buckling_Record &b = d->buckling;
    // The section is built on the hook's own copy, so the girder in d stays as it is. A failed
    // build ends the case before the engine is called.
    Profile_Copy(&d->girder, &h.girder);
    if (Profile_Build(&h.girder, nullptr, 0, nullptr)) return 1;
    h.panel_length = d->panel_length;
    h.support_stiffener = b.support_stiffener;
    // Shear lag matters only where there are longitudinal stresses, so a case with shear alone
    // gets length 0 even when the option is on.
    h.shear_lag_length = bending && b.shear_lag ? b.shear_lag_length : 0.0;
    h.position_kind = b.position_kind;
    if (b.position_kind == 2) h.edge_distance = b.edge_distance;
    // the engine counts compression and sagging the other way round and shear by its size
    h.N = -forces[DLI_N];
    h.M_y = -forces[DLI_M_Y];
    h.V_z = std::fabs(forces[DLI_V_Z]);
    // The caller sets marker under the same condition under which it copies M_z, V_y and M_x from
    // the load item. Without it these three are zero in forces and the hook fields are left alone.
    // M_x keeps its sign, unlike the two shear forces.
    if (marker) {
        h.M_z = -forces[DLI_M_Z];
        h.V_y = std::fabs(forces[DLI_V_Y]);
        h.M_x = forces[DLI_M_X];
        h.all_forces = 1;
    }
    h.unstiffened_forces = marker ? 0 : d->unstiffened_forces;
    h.gamma_M0 = d->safety.gamma[0];
    h.gamma_M1 = d->safety.gamma[1];
    if (d->long_stiffeners) {
        // Only a box section has stiffeners in more than one plate; for other sections the later
        // groups are ignored even if they hold data.
        const int groups = d->girder.type == PROFILE_BOX ? DETAILS_STIFFENER_GROUPS : 1;
        for (int k = 0; k < groups; ++k)
            if (hook_group(d, d->stiffener_groups[k], h.groups[k])) return 1;
        h.group_count = groups;
        if (b.coefficient_source == 1) h.tool_option = b.tool_option;
    } else if (b.coefficient_source == 2) {
        // Without longitudinal stiffeners there is no group to hold the load factor, so the first
        // value goes into the record itself; with them hook_group puts one into each group it
        // fills.
        h.alpha_cr = b.alpha_cr_values[0];
    }
    if (d->transverse_stiffeners) {
        h.transverse_stiffeners = 1;
        Profile_Copy(&d->transverse_profile, &h.transverse_profile);
    }
    // These settings belong to method 1 alone. no_iteration is passed on as an iteration limit of
    // 0 instead of 10.
    if (b.buckling_method == 1) {
        h.iterations = b.no_iteration ? 0 : 10;
        h.stability_check = b.stability_check;
        h.separate_effective_values = b.separate_effective_values;
    }
    h.coefficient_source = b.coefficient_source;
    h.combined_loading = b.combined_loading;
    if (b.transverse_buckling && transverse) {
        const Details_Load_Settings &s = d->load_settings;
        h.transverse_load = 1;
        h.F_z_Ed = marker ? 0.0 : F;
        h.s_s = s.s_s;
        h.lower_flange = s.lower_flange;
        // The distance between two loads is passed only for a load on the upper flange, the same
        // rule by which the parameter block prints it.
        if (!s.lower_flange) h.a_R = s.a_R;
    }
    // A negative stress_case means an ordinary load case. The table is indexed by stress first and
    // case second, so case 2 takes edge_stresses[0][2] to edge_stresses[3][2].
    if (stress_case >= 0) {
        h.stress_cases = b.stress_cases;
        for (int q = 0; q < 4; ++q) h.edge_stresses[q] = b.edge_stresses[q][stress_case];
    }
    h.option_a = b.option_a;
    h.option_b = b.option_b;
    h.flange_radius = b.flange_radius;
    return 0;
}

// The evaluation by the engine's hook of the method; its results into the row. 1 failed.
int evaluate(Details_Record *d, Details_Buckling_Hook_Record &h, Details_Result_Row *row, FILE *list, int level,
             int sketches, int extra) {
    const int method = d->buckling.buckling_method;
    // With another method no engine is called and the row stays as the caller left it; this counts
    // as no failure.
    if (method != 1 && method != 2) return 0;
    const int rc = method == 1 ? Konsole_Stub_Details_Check1(&h, list, level, sketches,
                                                             d->print_control.drawing_scale, extra)
                               : Konsole_Stub_Details_Check2(&h, list, level, extra);
    if (rc == DETAILS_HOOK_NO_ENGINE) {
        // No engine computed anything: the case is not proven, never passed with U 0.
        Rec_Line_Red_Message(list, "Beulnachweis nicht verfügbar"_cp);
        row->v[DRR_U] = -1.0;
        return 1;
    }
    if (method == 1) {
        for (int i = 0; i < DETAILS_HOOK_RESULTS; ++i) row->v[i] = h.results[i];
        // Written after the loop, so the overall utilisation stands in this slot whatever the
        // results array held at the same index.
        row->v[DRR_U] = h.max_utilisation;
        row->flags = h.precondition_flags;
    } else {
        double &u = row->v[DRR_U];
        // Method 2 merges into the row instead of replacing it. With 0.62 in the row, a result of
        // 0.85 raises it, 0.40 leaves it, and -1 replaces it; after that the first condition fails
        // and the error mark stays.
        if (u > -0.001 && (h.max_utilisation > u || h.max_utilisation < -0.001)) u = h.max_utilisation;
        row->flags |= h.precondition_flags;
    }
    // The row has already taken the engine's values by now, so a caller that gets 1 may still find
    // results in it.
    return rc != 0 ? 1 : 0;
}

} // namespace

// Returns 1 when a section cannot be built or the engine reports a failure, and 0 otherwise, also
// when there was nothing to check. A high utilisation has to be read from the row. item may be
// null only for a stress case, where position selects the column of edge stresses.
int Details_Transverse_Buckling_Check(Details_Record *d, const Details_Load_Item *item, Details_Result_Row *row,
                                      int position, FILE *list, int level, int sketches, int extra) {
    if (!d || !row) return 0;
    Details_Buckling_Record &b = d->buckling;
    // The forces out of the web's plane and the torsion are taken only by method 2 with all_forces
    // set; in the other combinations they stay zero and cannot start a check.
    const bool in_plane = d->all_forces ? b.buckling_method != 2 : true;
    const bool stress_case = d->panel_only && b.buckling_method == 2 && b.stress_cases;
    double forces[DETAILS_LOAD_FORCES] = {};
    if (item) {
        forces[DLI_N] = item->f[DLI_N];
        forces[DLI_V_Z] = item->f[DLI_V_Z];
        forces[DLI_M_Y] = item->f[DLI_M_Y];
        if (!in_plane) {
            forces[DLI_M_Z] = item->f[DLI_M_Z];
            forces[DLI_V_Y] = item->f[DLI_V_Y];
            forces[DLI_M_X] = item->f[DLI_M_X];
        }
    } else if (!stress_case) {
        return 0;
    }
    // The transverse load comes from the load settings, not from the item, so it is the same for
    // each load case.
    double F = d->load_settings.F_z_sls;
    // The record is cleared before the hooks: an engine that fills nothing leaves zeros, never
    // stale values, in the results copied back.
    auto h = std::make_unique<Details_Buckling_Hook_Record>();
    // Comes before build_hook, which skips the fields that do not apply to the case; those keep
    // what this call left in them.
    Konsole_Stub_Details_Step3(h.get());

    int result = 0;
    bool check = false, bending = false, transverse = false;
    int stress = -1;
    if (stress_case) {
        // A position outside 0 to 3 leaves check false, so the engine is not called and the edge
        // stress table is not read out of range.
        if (position >= 0 && position <= 3) {
            const double *e[4] = {&b.edge_stresses[0][position], &b.edge_stresses[1][position],
                                  &b.edge_stresses[2][position], &b.edge_stresses[3][position]};
            // The first two edge stresses count as bending, the fourth as transverse stress if
            // that check is on. The third sets neither flag but is enough to start the check.
            bending = Num_Present_Nonzero(*e[0]) || Num_Present_Nonzero(*e[1]);
            transverse = b.transverse_buckling && Num_Present_Nonzero(*e[3]);
            check = bending || Num_Present_Nonzero(*e[2]) || transverse;
            // An item may have been passed along with a stress case; its forces are dropped so
            // that the engine sees only the edge stresses.
            for (double &f : forces) f = 0.0;
            F = 0.0;
            stress = position;
        }
    } else {
        bending = Num_Present_Nonzero(forces[DLI_N]) || Num_Present_Nonzero(forces[DLI_M_Y]) ||
                  Num_Present_Nonzero(forces[DLI_M_Z]);
        transverse = b.transverse_buckling && Num_Present_Nonzero(F);
        check = Num_Present_Nonzero(forces[DLI_V_Y]) || Num_Present_Nonzero(forces[DLI_V_Z]) ||
                Num_Present_Nonzero(forces[DLI_M_X]) || bending || transverse;
    }
    // A case without any action is not sent to the engine, and its row keeps the value it came
    // with.
    if (check) {
        const bool marker = d->all_forces && b.buckling_method == 2;
        if (build_hook(d, *h, forces, marker, bending, transverse, F, stress))
            result = 1;
        else
            result = evaluate(d, *h, row, list, level, sketches, extra);
    }
    // The run's maximum: an error mark stays for the rest of the run.
    const double u = row->v[DRR_U];
    // The row's value is taken even if no check ran, so the caller must hand in a row with a
    // sensible start value. From 0.70 a row with 0.90 gives 0.90.
    if (b.max_utilisation > -0.001 && (u > b.max_utilisation || u < -0.001)) b.max_utilisation = u;
    if (row->flags) b.precondition_flags |= row->flags;
    return result;
}

void Details_Print_Buckling_Parameters(Details_Record *d, FILE *list) {
    if (!list || !d || !d->plate_buckling) return;
    const Details_Buckling_Record &b = d->buckling;
    const bool type16 = d->girder.type == PROFILE_BOX;
    OList_Printf(list, "%s╬HParameter\n"_cp, P);
    // The panel length is printed only without transverse stiffeners. Lengths are held in mm, so
    // 2500 prints as 250.0 cm.
    if (!d->transverse_stiffeners) OList_Printf(list, "%sLänge des Beulfelds a = %.1lf cm\n"_cp, P, d->panel_length / 10);
    OList_Printf(list, "%s%s\n", P,
                 b.buckling_method == 2 ? "Methode der reduzierten Spannungen" : "Verfahren der wirksamen Querschnittsfläche"_cp);
    // The prefix is written once because the position and the support stiffener share one line,
    // which ends only after both choices.
    OList_Printf(list, "%s", P);
    if (b.position_kind == 1)
        OList_Printf(list, "Nachweis am Zwischenauflager");
    else if (b.position_kind == 2)
        OList_Printf(list, "Nachweis am Trägerende, Abstand vom freien Rand c = %.1lf mm"_cp, b.edge_distance);
    else
        OList_Printf(list, "Nachweis im Trägerfeld"_cp);
    if (b.support_stiffener == 1)
        OList_Printf(list, ", starre Auflagersteife");
    else if (b.support_stiffener == 2)
        OList_Printf(list, ", verformbare Auflagersteife");
    else
        OList_Printf(list, ", keine Auflagersteife");
    OList_Printf(list, "\n");
    if (b.shear_lag && b.shear_lag_length > 0.001)
        OList_Printf(list, "%smittragende Trägerlänge (Schubverzerrung) L╬\\e╬r = %.1lf cm\n"_cp, P,
                     b.shear_lag_length / 10);
    if (b.coefficient_source == 1) {
        OList_Printf(list, "%sBeulwerte mit QV-Werkzeug%s\n", P,
                     b.buckling_method == 1 && b.combined_loading == 1 ? " (für kombinierte Beanspruchung)"_cp : "");
    } else if (b.coefficient_source == 2) {
        // The text holds two places to fill, the line prefix and the plural ending, so both calls
        // that use it as a format must pass exactly these two.
        const char *head = "%sVergrößerungsfaktor%s zum Erreichen der elastischen Verzweigungslast (nur Gesamtfeld) "_cp;
        if (type16) {
            OList_Printf(list, head, P, "en");
            OList_Printf(list, "\n");
            const OList_Indent indent(list);
            // The labels must keep the order of alpha_cr_values, which hook_group reads by the
            // index of the stiffener group.
            const char *names[3] = {",w", ",fo", ",fu"};
            OList_Printf(list, "%s", P);
            for (int i = 0; i < 3; ++i) {
                if (i) OList_Printf(list, ",  ");
                OList_Printf(list, "║╬\\cr%s╬r = %.3lf"_cp, names[i], b.alpha_cr_values[i]);
            }
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, head, P, "");
            OList_Printf(list, "║╬\\cr%s╬r = %.3lf"_cp, "", b.alpha_cr_values[0]);
            OList_Printf(list, "\n");
        }
    } else {
        OList_Printf(list, "%sBeulwerte nach EC 3-1-5\n", P);
        if (d->long_stiffeners && b.orthotropic_panel) {
            const char *line = "%sGesamtfeld%s als äquivalente orthotrope Platte (bei drei oder mehr Längssteifen)\n"_cp;
            if (type16) {
                // In a box one group with three or more stiffeners is enough for the line, as with
                // counts 3, 1 and 0. The wording is conditional there, since the other groups may
                // have fewer.
                int most = 0;
                for (const Details_Stiffener_Group &g : d->stiffener_groups)
                    if (g.count > most) most = g.count;
                if (most > 2) OList_Printf(list, line, P, "er ggf.");
            } else if (d->stiffener_groups[0].count >= 3) {
                OList_Printf(list, line, P, "");
            }
        }
    }
    if (b.buckling_method == 1) {
        if (b.separate_effective_values) {
            OList_Printf(list, "%seffektive Querschnittswerte: A╬\\eff╬r allein aus Druck-, W╬\\eff╬r allein aus Biegebeanspruchung\n"_cp, P);
        } else {
            OList_Printf(list, "%seffektive Querschnittsgrößen aus resultierender Verteilung der Längsspannungen\n"_cp, P);
            if (b.no_iteration)
                OList_Printf(list, "%skeine Iteration zur Berücksichtigung von Spannungsumlagerungen infolge ausfallender Querschnittsteile\n"_cp, P);
        }
        if (b.stability_check) OList_Printf(list, "%sStabilitätsnachweis nach EC 3-1-1, 6.3\n"_cp, P);
    }
    if (b.flange_radius > 0.01)
        OList_Printf(list, "%sflanschinduziertes Stegbeulen bei gekrümmtem Steg: Krümmungsradius des Druckflanschs r = %.1lf mm\n"_cp,
                     P, b.flange_radius);
    // The same condition as in the check: stress cases bring their transverse stress in the edge
    // stresses and run with F = 0, so a line with the force would mislead.
    const bool stress_case = d->panel_only && b.buckling_method == 2 && b.stress_cases;
    if (b.transverse_buckling && !stress_case) {
        const Details_Load_Settings &s = d->load_settings;
        OList_Printf(list, "%sQuerlastbeulen: ", P);
        OList_Printf(list, "%s", s.lower_flange ? "Einzellast am Untergurt " : "Einzellast am Obergurt ");
        OList_Printf(list, "F╬\\z,Ed╬r = %.2lf kN\n"_cp, s.F_z_sls / 1000);
        OList_Printf(list, "%sstarre Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, P, s.s_s);
        if (!s.lower_flange && s.a_R > 0.1)
            OList_Printf(list, "%sAbstand zweier Einzellasten a╬\\R╬r = %.1lf cm\n"_cp, P, s.a_R / 10);
    }
}
