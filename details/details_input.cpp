// The input protocol of the detail checks: the girder or buckling panel, the longitudinal and
// transverse stiffeners, the crane runway, the parameter blocks, the loads with the single or
// wheel load and the closing lines on wheel positions and the place of the point-load check.
#include "app_numbers.h"
#include "details_checks.h"

#include <cmath>

#include "details_hooks.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_curob.h"

namespace {

// Writes the input of one detail check to the list as German text, reading the record and changing
// none of its fields directly. Details_Print_Input sets the order: cross-section, stiffeners,
// crane, parameter blocks, loads, closing lines. The switches in the record choose which helper
// runs, and the load helpers choose their wording from the checks requested and the size of the
// loads. Many output lines are built from several prints, with the prefix P at the start and the
// newline in a later call, so a new early return or branch must still close the open line.
const char *const P = Rec_Line_Prefix;

// The section and plate prints end their own lines: nothing follows them on the line.

const char *side_text(int side) {
    // Any value other than 0 and 1 reads as stiffeners on both faces, so an out-of-range side
    // still yields a text.
    switch (side) {
    case 0: return " (rechts)";
    case 1: return " (links)";
    default: return " (beidseitig)";
    }
}

// The profile, first distance and spacing of one stiffener group; flange: measured from the
// flange edge.
void group_block(const Details_Record *d, Details_Stiffener_Group &g, bool flange, FILE *list, int detailed,
                 int extra) {
    const OList_Indent in(list);
    Profile_Print(&g.profile, list, detailed, extra, 0);
    // The line stays open across the three reference-edge branches and is closed by the print of
    // the first distance. The word for "first" appears from two stiffeners on.
    OList_Printf(list, "%sAbstand der%s Steife", P, g.count > 1 ? " ersten" : "");
    // A bare panel has no girder edge to measure from, so panel_only is tested before flange and
    // overrides it.
    if (d->panel_only)
        OList_Printf(list, " von Oberkante Blech");
    else if (flange)
        OList_Printf(list, " vom Flanschrand rechts (ohne Überstand)"_cp);
    else
        OList_Printf(list, " von Oberkante Träger"_cp);
    OList_Printf(list, " d╬\\st,0╬r = %.1lf mm\n"_cp, g.first_distance);
    // The spacing has a meaning from two stiffeners on. With count 3, first distance 200 mm and
    // spacing 150 mm the stiffeners lie at 200, 350 and 500 mm.
    if (g.count > 1)
        OList_Printf(list, "%sgleichmäßiger Abstand der Steifen voneinander d╬\\st╬r = %.1lf mm\n"_cp, P, g.spacing);
}

// For girder type 16 each group with stiffeners gets its own entry under a common heading; for
// other types just the web group is printed, on the heading's own line.
void long_stiffeners(Details_Record *d, FILE *list, int detailed, int extra) {
    if (d->girder.type == 16) {
        OList_Printf(list, "%sLängssteifen"_cp, P);
        OList_Printf(list, ":\n");
        const OList_Indent in(list);
        for (int i = 0; i < DETAILS_STIFFENER_GROUPS; ++i) {
            Details_Stiffener_Group &g = d->stiffener_groups[i];
            // Empty groups are passed over without a line, so the heading stands alone when no
            // group has stiffeners.
            if (g.count <= 0) continue;
            if (i == 0)
                OList_Printf(list, "%sTrägersteg"_cp, P);
            else
                OList_Printf(list, i == 1 ? "%sFlansch oben" : "%sFlansch unten", P);
            OList_Printf(list, "%s", side_text(g.side));
            OList_Printf(list, ": Anzahl n╬\\st╬r = %d\n"_cp, g.count);
            // Group 0 is the web, measured from the upper edge; the groups after it are flanges,
            // measured from the flange edge, hence i > 0.
            group_block(d, g, i > 0, list, detailed, extra);
        }
        return;
    }
    // Counts in the flange groups are not looked at here, so they leave no trace in the protocol
    // for these girder types.
    Details_Stiffener_Group &web = d->stiffener_groups[0];
    OList_Printf(list, "%sLängssteifen"_cp, P);
    if (web.count <= 0) {
        // No stiffener in the web group: the word stands as a line of its own.
        OList_Printf(list, "\n");
        return;
    }
    OList_Printf(list, "%s", side_text(web.side));
    OList_Printf(list, ": Anzahl n╬\\st╬r = %d\n"_cp, web.count);
    group_block(d, web, false, list, detailed, extra);
}

void transverse_stiffeners(Details_Record *d, FILE *list, int detailed, int extra) {
    const bool ribs = d->web_bearing.ribs_carry_load != 0;
    // The heading is dropped in one case: a load introduction whose ribs carry no load. Without
    // load_introduction it is printed whatever ribs says. When it is dropped, the distance line at
    // the end can still appear.
    const bool heading = !(d->load_introduction && !ribs);
    if (heading) {
        OList_Printf(list, "%sQuersteifen", P);
        if (d->load_introduction)
            OList_Printf(list, " zur Aussteifung der Lasteinleitung");
        else if (d->plate_buckling)
            OList_Printf(list, " zur seitlichen Begrenzung des Beulfelds");
        OList_Printf(list, ": ");
        // A rib at a load introduction is listed as a plate instead of a profile: the profile's
        // web thickness becomes the plate thickness, its height the width and b_o the length.
        // Clearing the plate first keeps the fields not set here from being indeterminate.
        if (d->load_introduction) {
            Konsole_Stub_Details_Step2();
            const Profile_Record &q = d->transverse_profile;
            Plate_Record rib;
            Plate_Clear(&rib);
            Mat_Copy(&q.mat, &rib.mat);
            rib.t = q.t_w;
            rib.b = q.h;
            rib.l = q.b_o;
            Plate_Print(&rib, list, 112, extra, "st,q");
        } else {
            Profile_Print(&d->transverse_profile, list, detailed, extra, 0);
        }
    }
    const OList_Indent in(list, heading);
    // Under a heading a load introduction already implies load-carrying ribs, so cope and welds
    // are listed for fatigue or load introduction, and a plain buckling check goes straight to the
    // distance.
    if (heading && (d->fatigue || (d->load_introduction && ribs))) {
        if (d->c_st_q > 0.1)
            OList_Printf(list, "%sAussparung an der Quersteife c╬\\st,q╬r = %.1lf mm\n"_cp, P, d->c_st_q);
        // A weld of 0.1 mm or less counts as absent. With 4 mm at the web and 0 at the flange the
        // line names the web weld alone; with both present it takes the plural ending and a comma.
        const bool w = d->a_st_qw > 0.1, f = d->a_st_qf > 0.1;
        if (w || f) {
            OList_Printf(list, "%sSchweißnahtdicke%s "_cp, P, w && f ? "n" : "");
            if (w) OList_Printf(list, "a╬\\st,qw╬r = %.1lf mm"_cp, d->a_st_qw);
            if (w && f) OList_Printf(list, ", ");
            if (f) OList_Printf(list, "a╬\\st,qf╬r = %.1lf mm"_cp, d->a_st_qf);
            OList_Printf(list, "\n");
        }
        if (d->load_introduction) Konsole_Stub_Details_Step1();
    }
    const Details_Load_Settings &s = d->load_settings;
    // The length is stored in mm and printed in cm, so 2500 gives 250.0 cm. For plate buckling it
    // is also the panel length and is printed without a threshold; the other cases need an
    // eccentric crane load on the upper flange or a length above 0.1 mm.
    if (d->plate_buckling)
        OList_Printf(list, "%sAbstand der Quersteifen = Länge des Beulfelds a = %.1lf cm\n"_cp, P, d->panel_length * 0.1);
    else if ((d->crane && !s.lower_flange && std::fabs(s.e_y) > 0.001) ||
             (d->load_introduction && d->panel_length > 0.1))
        OList_Printf(list, "%sAbstand der Quersteifen a = %.1lf cm\n", P, d->panel_length * 0.1);
}

// The four edge-stress positions of a panel given by its stresses.
void edge_stresses(Details_Record *d, FILE *list) {
    const Details_Buckling_Record &b = d->buckling;
    OList_Printf(list, "%s╬SNormal-, Schubspannungen am Beulfeld:\n"_cp, P);
    // Counts the printed positions, not the array index: with positions 0 and 2 filled, the list
    // shows them as 1 and 2.
    int number = 0;
    for (int q = 0; q < 4; ++q) {
        const double *e = b.edge_stresses[q];
        const double so = e[0], su = e[1], tau = e[2], sz = e[3];
        // Stresses up to 0.01 N/mm² count as zero. A transverse stress alone makes a position
        // count only when transverse_buckling is set.
        const bool any = std::fabs(so) > 0.01 || std::fabs(su) > 0.01 || std::fabs(tau) > 0.01 ||
                         (b.transverse_buckling && std::fabs(sz) > 0.01);
        if (!any) continue;
        OList_Printf(list, "%s%d: ", P, ++number);
        OList_Printf(list, "╠╬\\x,Ed,o╬r = %.1lf N/mm²,  ╠╬\\x,Ed,u╬r = %.1lf N/mm²,  Í╬\\Ed╬r = %.1lf N/mm²\n"_cp, so, su,
                     tau);
        if (std::fabs(sz) > 0.01) {
            OList_Printf(list, "%s╬SQuerlastspannungen am %s Beulfeldrand:\n"_cp, P,
                         d->load_settings.lower_flange ? "unteren" : "oberen");
            OList_Printf(list, "%s╠╬\\z,Ed╬r = %.1lf N/mm²,  Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, P, sz,
                         d->load_settings.s_s);
        }
    }
    OList_Printf(list, "\n");
}

// The two headings lead to the forces labelled by limit state (GZT, GZG); FATIGUE_LINE leads to
// the one force F_z_sls without such a label.
enum Load_Line { NO_LINE, CRANE_HEADING, FLANGE_HEADING, FATIGUE_LINE };

// Which line introduces the single or wheel load of a load-introduction record.
Load_Line load_line(const Details_Record *d) {
    const Details_Load_Settings &s = d->load_settings;
    const Details_Web_Bearing_Record &w = d->web_bearing;
    const bool upper = !s.lower_flange;
    // Forces are in N, so a load must exceed 10 N (0.01 kN) to count; exactly 10 does not.
    const bool sls = std::fabs(s.F_z_sls) > 10.0, uls = std::fabs(s.F_z_uls) > 10.0;
    const bool fatigue_line = d->fatigue && sls;
    const Load_Line heading = d->crane ? CRANE_HEADING : FLANGE_HEADING;
    // The serviceability check of a crane is decided first and returns before the ultimate loads
    // are looked at. A horizontal load alone is enough for the heading, but just on the upper
    // flange.
    if (w.sls_check && d->crane) {
        if (sls) return d->fatigue ? FATIGUE_LINE : CRANE_HEADING;
        if (upper && std::fabs(s.H_sls) > 10.0) return CRANE_HEADING;
    }
    bool rule3 = !w.uls_check;
    if (w.uls_check) {
        // Example without crane: F_z_uls = 50000 N, fatigue on and F_z_sls = 0 gives
        // FLANGE_HEADING, since the fatigue line needs a serviceability load; with F_z_sls = 20000
        // N it gives FATIGUE_LINE.
        if (uls) return fatigue_line ? FATIGUE_LINE : heading;
        if (!d->crane) {
            rule3 = true;
        } else if (upper && std::fabs(s.H_uls) > 10.0) {
            return fatigue_line ? FATIGUE_LINE : CRANE_HEADING;
        }
    }
    // With uls_check on, a vertical ultimate load has already returned above, so this rule takes
    // effect for a point-load check requested without uls_check.
    if (rule3 && w.point_load_check && upper && uls) return fatigue_line ? FATIGUE_LINE : heading;
    return fatigue_line ? FATIGUE_LINE : NO_LINE;
}

void load_lines(Details_Record *d, FILE *list, int level, int extra) {
    const Details_Load_Settings &s = d->load_settings;
    const Details_Web_Bearing_Record &w = d->web_bearing;
    const Details_Buckling_Record &b = d->buckling;
    OList_Printf(list, "%s╬HBelastung\n"_cp, P);
    // Given edge stresses replace the whole load block. Details_Print_Input tests the same three
    // fields after this call to leave out the closing lines, so both conditions must change
    // together.
    if (d->panel_only && b.buckling_method == 2 && b.stress_cases) {
        edge_stresses(d, list);
        return;
    }
    if (d->long_stiffeners && !d->all_forces)
        OList_Printf(list, "%sSchnittgrößen bezogen auf den %sversteiften Querschnitt:\n"_cp, P,
                     d->unstiffened_forces ? "un" : "");
    Details_Print_Loads(d, list, level);
    Load_Line line = NO_LINE;
    // Without a load introduction the limit-state headings do not arise; a transverse load is then
    // shown just for fatigue.
    if (d->load_introduction)
        line = load_line(d);
    else if (d->fatigue && std::fabs(s.F_z_sls) > 10.0)
        line = FATIGUE_LINE;
    if (line == NO_LINE) return;
    const char *flange = s.lower_flange ? "Unter" : "Ober";
    const char *kind = d->crane ? "Rad" : "Einzel";
    // Both branches leave the line open after the force. A stored 25000 N is printed as 25.0 kN.
    if (line == FATIGUE_LINE) {
        OList_Printf(list, "%sQuerbelastung auf dem %sgurt:\n", P, flange);
        OList_Printf(list, "%svertikale", P);
        OList_Printf(list, " %slast ", kind);
        OList_Printf(list, "F╬\\z,Ed╬r = %.1lf kN"_cp, s.F_z_sls * 0.001);
    } else {
        if (line == CRANE_HEADING)
            OList_Printf(list, "%sKranbahn am %s Querschnittsrand, Querbelastung:\n", P, s.lower_flange ? "unteren" : "oberen");
        else
            OList_Printf(list, "%sQuerbelastung auf dem %sgurt:\n", P, flange);
        OList_Printf(list, "%svertikale", P);
        OList_Printf(list, " %slast ", kind);
        if (d->crane && s.lower_flange) OList_Printf(list, "(je Rad) ");
        // The point-load check calls for the ultimate force on the upper flange alone, matching
        // the condition in load_line.
        const bool uls = w.uls_check || (w.point_load_check && !s.lower_flange);
        if (uls) OList_Printf(list, "F╬\\z,Ed,GZT╬r = %.1lf kN"_cp, s.F_z_uls * 0.001);
        if (uls && w.sls_check) OList_Printf(list, ", ");
        if (w.sls_check) OList_Printf(list, "F╬\\z,Ed,GZG╬r = %.1lf kN"_cp, s.F_z_sls * 0.001);
    }
    // The force line is still open here, and each path below has to end it, either with its own
    // newline or through the profile print.
    if (d->crane) {
        if (!s.lower_flange && std::fabs(s.e_y) > 0.001)
            OList_Printf(list, ", Exzentrizität e╬\\y╬r = %.1lf mm\n"_cp, s.e_y);
        else
            OList_Printf(list, "\n");
    } else if (d->load_introduction) {
        // The field t_p_or_b_eff changes meaning with the kind: effective bearing length at a
        // support, plate thickness for a welded plate.
        switch (w.introduction_kind) {
        case DETAILS_LOAD_AT_SUPPORT:
            OList_Printf(list, " an einem Auflager,  wirksame Lagerlänge b╬\\eff╬r = %.1lf mm\n"_cp, w.t_p_or_b_eff);
            break;
        case DETAILS_LOAD_OVER_LENGTH:
            OList_Printf(list, ",  starre Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, s.s_s);
            break;
        case DETAILS_LOAD_FROM_PLATE:
            OList_Printf(list, " aus einem aufgeschweißten Blech\n"_cp);
            OList_Printf(list, "%sBlechdicke t╬\\p╬r = %.1lf mm,  Schweißnahtdicke a╬\\w╬r = %.1lf mm\n"_cp, P,
                         w.t_p_or_b_eff, w.a_w);
            break;
        case DETAILS_LOAD_FROM_CARRIER: {
            // The print works on a local copy, as w is a const view of the record and
            // Profile_Print is handed a plain pointer elsewhere too.
            Profile_Record carrier = w.load_carrier;
            OList_Printf(list, " aus einem Lastträger (Trägerkreuzung)"_cp);
            // A library section continues on the same line after two spaces; other sections start
            // on a new line.
            OList_Printf(list, carrier.origin == PROFILE_ORIGIN_LIBRARY ? "  " : "\n");
            Profile_Print(&carrier, list, level, extra, 0);
            break;
        }
        default: OList_Printf(list, "\n"); break;
        }
    } else {
        OList_Printf(list, ",  Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, s.s_s);
    }
    if (d->load_introduction && d->crane && !s.lower_flange && std::fabs(s.H_sls) > 10.0) {
        OList_Printf(list, "%shorizontale", P);
        OList_Printf(list, " %slast ", kind);
        if (w.sls_check) OList_Printf(list, "H╬\\Ed,GZG╬r = %.1lf kN"_cp, s.H_sls * 0.001);
        if (w.sls_check && w.uls_check) OList_Printf(list, ", ");
        if (w.uls_check) OList_Printf(list, "H╬\\Ed,GZT╬r = %.1lf kN"_cp, s.H_uls * 0.001);
        OList_Printf(list, "\n");
    }
}

void closing_lines(Details_Record *d, FILE *list) {
    const Details_Load_Settings &s = d->load_settings;
    if (d->plate_buckling && s.a_R > 0.01)
        OList_Printf(list, "%sAbstand zweier Einzellasten a╬\\R╬r = %.1lf cm\n"_cp, P, s.a_R * 0.1);
    // A crane on the lower flange takes this branch first, so the place of the point-load check is
    // not printed for it even when that check is on.
    if (d->crane && s.lower_flange && (d->fatigue || d->load_introduction)) {
        if (s.a_R > 0.01) OList_Printf(list, "%sAbstand der Radachsen a╬\\R╬r = %.1lf cm\n"_cp, P, s.a_R * 0.1);
        if (std::fabs(s.n_y) > 0.01)
            OList_Printf(list, "%sAbstand des Rads vom seitlichen Flanschrand n╬\\y╬r = %.1lf mm\n"_cp, P, s.n_y);
        OList_Printf(list, "%s", P);
        switch (s.wheel_position) {
        case 0:
            OList_Printf(list, "Rad am Trägerende (ungestützter Unterflansch, %sverstärkt)"_cp, s.reinforced ? "" : "un");
            break;
        case 1: OList_Printf(list, "Rad außerhalb der Trägerendbereiche"_cp); break;
        case 2: OList_Printf(list, "Rad am Trägerende (Prellbock)"_cp); break;
        case 3: OList_Printf(list, "Rad am Trägerende (gestützter Unterflansch)"_cp); break;
        default: break;
        }
        // The distance from the girder end is given for the buffer stop and the supported flange;
        // the line begun before the switch is closed after it in every case.
        if (s.wheel_position == 2 || s.wheel_position == 3)
            OList_Printf(list, ",  Abstand des Rads vom Trägerende x╬\\e╬r = %.1lf cm"_cp, s.x_e * 0.1);
        OList_Printf(list, "\n");
    } else if (d->load_introduction && d->web_bearing.point_load_check) {
        OList_Printf(list, "%sNachweis ", P);
        switch (d->web_bearing.position) {
        case 0: OList_Printf(list, "im Trägerfeld"_cp); break;
        case 1: OList_Printf(list, "am Zwischenauflager"); break;
        case 2: OList_Printf(list, "am Trägerende bei c = %.1lf mm"_cp, d->web_bearing.c); break;
        default: break;
        }
        OList_Printf(list, "\n");
    }
}

} // namespace

void Details_Print_Input(Details_Record *d, FILE *list, int level, int extra) {
    if (!d || !list) return;
    // Profile prints of girder and stiffeners get this 0 or 1, while the crane and load blocks get
    // the original level.
    const int detailed = level > 1 ? 1 : 0;
    OList_Printf(list, "%s╬HQuerschnitt\n"_cp, P);
    if (d->plate_buckling && d->panel_only) {
        // A bare panel is kept in the girder record, with the web thickness as its thickness and
        // the height as its width, and is copied into a temporary plate for the check and the
        // print.
        Plate_Record panel;
        Plate_Clear(&panel);
        Mat_Copy(&d->girder.mat, &panel.mat);
        panel.t = d->girder.t_w;
        panel.b = d->girder.h;
        Plate_Check_Dimensions(&panel, nullptr, 0, 96, "");
        OList_Printf(list, "%sBeulfeld: ", P);
        Plate_Print(&panel, list, 100, extra, "");
    } else {
        OList_Printf(list, "%sTräger: "_cp, P);
        Profile_Print(&d->girder, list, detailed, extra, 0);
    }
    if (d->long_stiffeners) long_stiffeners(d, list, detailed, extra);
    if (d->transverse_stiffeners) transverse_stiffeners(d, list, detailed, extra);
    if (d->crane && !d->load_settings.lower_flange) Details_Print_Crane(&d->crane_runway, 1, list, level, extra);
    if (d->plate_buckling) Details_Print_Buckling_Parameters(d, list);
    if (d->fatigue) Details_Print_Fatigue_Parameters(d, list);
    // The bracket program without design values leaves out the load block and goes straight to the
    // closing lines, without the load tests made further down.
    if (CurOb_Application_Number() == APP_BRACKET && !d->print_control.design_values) {
        closing_lines(d, list);
        return;
    }
    const Details_Buckling_Record &b = d->buckling;
    load_lines(d, list, level, extra);
    if (d->panel_only && b.buckling_method == 2 && b.stress_cases) return;
    // The fatigue part repeats the test in load_lines. With a load introduction the closing lines
    // follow even if load_line found no load worth a line.
    if (!d->load_introduction && !(d->fatigue && std::fabs(d->load_settings.F_z_sls) > 10.0)) {
        // Without a load line the routine ends after the load table.
        return;
    }
    closing_lines(d, list);
}
