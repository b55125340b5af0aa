// The data check of the detail record: program kind and girder family, the bolts of a fatigue end
// plate, the crane rail and its fixing, stiffener counts, the eccentric wheel, gamma_Mf and the
// notch data, the web-bearing data and the length of load introduction s_s.
#include "details_check_data.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "details_checks.h"
#include "details_crane_loads.h"
#include "details_hooks.h"
#include "details_webroot.h"
#include "fastener.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_geometry.h"
#include "str_rec.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexowin_msg.h"

namespace {

// 2·sqrt(2) turns a weld throat into the legs on both sides of a plate. With t_p = 20 mm and a_w =
// 5 mm, load_spread gets s_s = 20 + 2.828·5 = 34.1 mm.
constexpr double kTwoSqrt2 = 2.8284271247461903;

// A refusal or error: the list line (prefix as its first %s, the red marks as its last) and the box.
void report(FILE *list, int box, const char *line, const char *box_text) {
    // The line is itself the format, so it must contain exactly two %s, the first for the prefix
    // and the last for the marks. The box text goes through "%s" and may hold any character.
    if (list) OList_Printf(list, line, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
    if (box && box_text) PrintMessage("%s", box_text);
}

void report_red(FILE *list, int box, const char *line, const char *box_text) {
    // Unlike report, this takes a finished text without places for prefix or marks. Callers with
    // values in the line put them in with snprintf first.
    if (list) Rec_Line_Red_Message(list, line);
    if (box && box_text) PrintMessage("%s", box_text);
}

bool i_type(const Profile_Record &g) { return Profile_Type_Matches(PROFILE_I, g.type) != 0; }

// The result is always 1, so that a caller can report and refuse in a single return statement.
int refuse_not_i(FILE *list, int box) {
    report(list, box, "%sEs können nur Doppel-T-Trägerprofile berücksichtigt werden %s\n"_cp,
           "Fehler: Es können nur Doppel-T-Trägerprofile berücksichtigt werden !"_cp);
    return 1;
}

// The bolts' strength below class 5.6 (own strengths: f_yb below that class's).
bool fatigue_bolt_too_weak(const Fastener_Record &b) {
    // Own strengths are compared by value, with 0.001 of tolerance so that a strength equal to
    // that of class index 2 passes. Otherwise the index decides, and 0 and 1 are too weak.
    // Details_Fatigue_Bolt_Refusal uses the same test, so both give the same answer.
    return b.own_strengths ? b.fyb < Bolt_Class_Fyb(2, 300.0) - 0.001 : b.bolt_class < 2;
}

// The bolts of a fatigue end plate; 1 when an error was reported.
int check_fatigue_bolts(Details_Record *d, FILE *list, int level, int box) {
    int error = 0;
    const Fastener_Record &b = d->bolt;
    // Both branches apply the same strength test and differ in the message: own strengths have no
    // class to name, a bolt class is named by its label.
    if (b.own_strengths) {
        if (fatigue_bolt_too_weak(b)) {
            report(list, box, "%sErmüdung: Schraubenfestigkeit zu gering %s\n"_cp,
                   "Ermüdung: Schraubenfestigkeit zu gering"_cp);
            error = 1;
        }
    } else if (fatigue_bolt_too_weak(b)) {
        const char *label = Bolt_Class_Label(b.bolt_class);
        if (list)
            OList_Printf(list, "%sErmüdung: Schraubenklasse %s nicht zugelassen %s\n"_cp, Rec_Line_Prefix, label,
                         Rec_Verdict_Red_Marks());
        if (box) PrintMessage("Ermüdung: Schraubenklasse %s nicht zugelassen"_cp, label);
        error = 1;
    }
    if (d->thread_in_shear_plane) {
        report(list, box, "%sErmüdung: Schraubengewinde in der Scherfuge - nicht zulässig %s\n"_cp,
               "Ermüdung: Schraubengewinde in der Scherfuge - nicht zulässig"_cp);
        error = 1;
    }
    // Without a bolted connection there are no distances to check, but strength and thread errors
    // found above still count.
    if (!d->bolted) return error;
    // spacing_rule 2 lists just the distances that fail and turns a failure into a red note
    // without an error. With any other value all checked distances are listed, and a failure is an
    // error that refuses the record.
    const int show_all = d->spacing_rule != 2;
    const bool title = list && show_all;
    if (title) {
        if (error) OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level > 1) {
            OList_Printf(list, "╬_"_cp);
            OList_Printf(list, "Schraubenabstände am Stirnblech"_cp);
        } else {
            OList_Printf(list, "Schraubenabstände am Stirnblech"_cp);
            OList_Printf(list, ":");
        }
        OList_Printf(list, "\n");
    }
    FILE *l = list;
    int failed = 0;
    // the box names the first distance below its least value, as its list line does
    std::string first;
    auto check = [&](int direction, const char *label, double e, double p) {
        // A distance passed as 0 is left out of the check, so each call tests either e or p. The
        // check also reports failure for a fastener whose kind is not 0; then first stays empty
        // and the box falls back to its general sentence.
        if (!Details_Check_Bolt_Spacing(&b, direction, label, e, p, l, show_all)) return;
        failed = 1;
        if (!first.empty() || b.kind != 0) return;
        // The factors repeat the limits of Details_Check_Bolt_Spacing, 1.5·d0 for an edge distance
        // and 2.5·d0 for a spacing, and have to change together with them. With d0 = 22 mm and e =
        // 30 mm at direction 1 the box says "vertikal: e1 = 30.0 mm < 1.5·d0 = 33.0 mm".
        const double d0 = Bolt_Hole_Diameter(&b), factor = std::fabs(e) > 0.01 ? 1.5 : 2.5;
        const double value = std::fabs(e) > 0.01 ? e : p;
        char text[160];
        std::snprintf(text, sizeof text, "%s %s%s = %.1lf mm < %.1lf·d0 = %.1lf mm"_cp,
                      direction ? "vertikal:" : "horizontal:", std::fabs(e) > 0.01 ? "e" : "p", direction ? "1" : "2",
                      value, factor, factor * d0);
        first = text;
    };
    check(0, "horizontal:", d->e_2, 0.0);
    // The horizontal spacing is what the two edge distances leave of the plate width: b = 200 mm
    // and e_2 = 40 mm give 120 mm. If the edge distances exceed the width the value is negative
    // and fails.
    check(0, "horizontal:", 0.0, d->end_plate.b - 2 * d->e_2);
    check(1, "vertikal:    ", d->e_1, 0.0);
    if (b.kind == 0 && list) OList_Set_Single_Tab(2, 3.0);
    // The row count is held between 0 and DETAILS_MAX_SPACINGS before it limits the index into
    // row_spacings. The loop then checks one spacing fewer than there are rows: 4 rows read
    // entries 0 to 2.
    const int rows = d->bolt_rows < 1 ? 0 : d->bolt_rows > DETAILS_MAX_SPACINGS ? DETAILS_MAX_SPACINGS : d->bolt_rows;
    for (int i = 0; i + 1 < rows; ++i) check(1, "vertikal:    ", 0.0, d->row_spacings[i]);
    check(1, "vertikal:    ", d->e_1_bottom, 0.0);
    if (failed) {
        if (!show_all) {
            if (list) {
                OList_Printf(list, "%s%s", Rec_Line_Prefix, Rec_Markup_Red());
                OList_Printf(list, "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben einzuhalten !!"_cp);
                OList_Printf(list, "%s\n", Rec_Markup_Colour_End());
            }
        } else {
            if (list) {
                OList_Printf(list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"_cp,
                             Rec_Line_Prefix, Rec_Verdict_Red_Marks());
                OList_Printf(list, "%sSchraubenabstände am Stirnblech überprüfen %s\n"_cp, Rec_Line_Prefix,
                             Rec_Verdict_Red_Marks());
            }
            if (box) {
                // The box names the first failing distance when one was recorded. The list has
                // already shown each of them with its own marks.
                if (first.empty())
                    PrintMessage("%s", "Schraubenabstände am Stirnblech überprüfen !"_cp);
                else
                    PrintMessage("%s\n%s%s", "Schraubenabstände am Stirnblech überprüfen !"_cp, "Ermüdung, "_cp,
                                 first.c_str());
            }
            error = 1;
        }
    }
    if (title) OList_Add_Space_Before(0.3);
    return error;
}

// Crane runway: rail fixing, foot width, crane class, rail form and the rail bolts. Returns 1 to
// refuse at once; sets *error for errors the check goes on after.
int check_crane(Details_Record *d, FILE *list, int box, int *error) {
    Details_Crane_Record &c = d->crane_runway;
    const Profile_Record &g = d->girder;
    const int lower = d->load_settings.lower_flange;
    // The fixing is forced to one of its two kinds before the rail update and before the branches
    // below, which treat everything that is not shear resistant as floating.
    if (c.fixing < 1) c.fixing = 1;
    if (c.fixing > 2) c.fixing = 2;
    Details_Update_Crane_Rail(&c);
    // Rail width and eccentricity concern the upper flange, so a crane running on the lower flange
    // skips both tests.
    if (!lower) {
        if (c.b_r > g.b_o) {
            // An excess of up to 0.001 mm is taken as rounding, and the rail gets the flange
            // width. For a flat rail the head width b_k follows, so that both widths stay equal.
            if (c.b_r <= g.b_o + 0.001) {
                c.b_r = g.b_o;
                if (c.rail_type == DETAILS_RAIL_FLAT) c.b_k = c.b_r;
            } else {
                report(list, box, "%sSchienenbreite größer als Trägerflanschbreite %s\n"_cp,
                       "Fehler: Schienenbreite größer als Trägerflanschbreite !"_cp);
                *error = 1;
            }
        }
        if (c.crane_class > 3) {
            // From class S4 on the load must have at least this eccentricity. With b_k = 60 mm and
            // t_w = 10 mm the limit is max(15, 5) = 15 mm, so |e_y| = 14 mm is an error. The sign
            // of e_y plays no part.
            const double limit = std::fmax(c.b_k / 4, g.t_w / 2);
            if (std::fabs(d->load_settings.e_y) < limit - 0.001) {
                if (list)
                    OList_Printf(list,
                                 "%sKranklasse S%d: Exzentrizität der Kranbahnlast |e╬\\y╬r| < max(b╬\\k╬r/4, t╬\\w╬r/2) = %.1lf mm %s\n"_cp,
                                 Rec_Line_Prefix, c.crane_class, limit, Rec_Verdict_Red_Marks());
                if (box) PrintMessage("Fehler: Kranklasse S%d: Exzentrizität der Kranbahnlast zu gering !"_cp, c.crane_class);
                *error = 1;
            }
        }
    }
    // This switch decides how an impossible pair of rail and fixing is handled below. When it is
    // set, the pair is reported and refused; when it is not, the record is silently changed to a
    // possible pair.
    const int program = Details_Crane_Program;
    int refused = 0;
    if (c.fixing == DETAILS_FIXING_SHEAR_RESISTANT) {
        if (c.rail_type == DETAILS_RAIL_FORM_A) {
            if (program && c.connection_kind > 0) {
                report(list, box, "%sBei Schienenform A ist eine schubfeste Lagerung mit Schweißnähten nicht möglich %s\n"_cp,
                       "Fehler: Schienenform A: schubfeste Lagerung mit Schweißnähten nicht möglich !"_cp);
                refused = 1;
            } else {
                // Form A keeps the shear-resistant fixing here but with bolts, which is connection
                // kind 0. The bolt checks further down therefore apply to it.
                c.connection_kind = 0;
            }
        } else if (c.rail_type == DETAILS_RAIL_FORM_F) {
            if (program) {
                report(list, box, "%sBei Schienenform F ist eine schubfeste Lagerung nicht möglich %s\n"_cp,
                       "Fehler: Schienenform F: schubfeste Lagerung nicht möglich !"_cp);
                refused = 1;
            } else {
                // Form F cannot be shear resistant, so the fixing becomes floating. The bolt
                // checks below look at the fixing again and then measure the bolts outside the
                // rail foot.
                c.fixing = DETAILS_FIXING_FLOATING;
            }
        } else if (c.rail_type == DETAILS_RAIL_FLAT && c.connection_kind == 0) {
            if (program) {
                report(list, box, "%sBei Flachstahl-Schienen ist eine Befestigung mit Schrauben nicht möglich %s\n"_cp,
                       "Fehler: Flachstahl-Schiene: Befestigung mit Schrauben nicht möglich !"_cp);
                refused = 1;
            } else {
                // A flat rail cannot be bolted, so it gets connection kind 1. That also ends this
                // function before the bolt checks.
                c.connection_kind = 1;
            }
        }
    } else if (c.rail_type == DETAILS_RAIL_FLAT) {
        if (program) {
            report(list, box, "%sBei Flachstahl-Schienen ist eine schwimmende Lagerung nicht möglich %s\n"_cp,
                   "Fehler: Flachstahl-Schiene: schwimmende Lagerung nicht möglich !"_cp);
            refused = 1;
        } else {
            // A flat rail cannot float either. The fixing is changed, and a bolted connection has
            // to change with it, or the record would hold the flat rail with bolts that the branch
            // above rules out.
            c.fixing = DETAILS_FIXING_SHEAR_RESISTANT;
            if (c.connection_kind == 0) c.connection_kind = 1;
        }
    }
    if (refused) {
        *error = 1;
        // With the error already set, an upper-flange rail without bolts has nothing more to
        // check. In the other cases the function goes on, so that further findings are reported in
        // the same run; the caller still refuses because of *error.
        if (c.connection_kind > 0 && !lower) return 1;
    }
    // Connection kind 0 means bolts. The other kinds have no bolt distances and end here, with
    // *error telling whether something was found.
    if (c.connection_kind != 0) return 0;
    // The rail bolts.
    const double d0 = Bolt_Hole_Diameter(&c.fasteners);
    // The bolt must clear the fillet between web and flange: the root radius of a rolled section,
    // or the weld leg sqrt(2)·a of a welded one, for example 7.07 mm for a throat of 5 mm.
    const double r_w = g.rolled ? g.r_top : std::sqrt(2.0) * g.a_top;
    const double e_s = c.bolt_distance, b_f = g.b_o, b_r = c.b_r, d_p = c.fasteners.d_p;
    const char *T = Rec_Times_Sign;
    // Both fixings use this report and the next one; they differ in how the distance is measured,
    // so the value is passed in.
    auto edge_error = [&](double value) {
        if (list)
            OList_Printf(list, "%sFehler: Abstand der Schrauben vom Profilrand úe = %.1lf mm < 1.2%sd╬\\0╬r = %.1lf mm %s\n"_cp,
                         Rec_Line_Prefix, value, T, 1.2 * d0, Rec_Verdict_Red_Marks());
        if (box) PrintMessage("%s", "Fehler: Abstand der Schrauben vom Profilrand zu gering !"_cp);
        *error = 1;
    };
    auto web_error = [&](double value) {
        if (list)
            OList_Printf(list, "%sFehler: Abstand der Schrauben vom Profilsteg úe = %.1lf mm < d╬\\p╬r/2 = %.1lf mm %s\n"_cp,
                         Rec_Line_Prefix, value, d_p / 2, Rec_Verdict_Red_Marks());
        if (box) PrintMessage("%s", "Fehler: Abstand der Schrauben vom Profilsteg zu gering !"_cp);
        *error = 1;
    };
    // In a shear-resistant fixing the bolts go through the rail foot, so e_s is measured from the
    // foot's edge inwards. In a floating one they stand beside the foot, and e_s runs outwards.
    // This reverses the sign of e_s in the distances to the flange edge and to the web.
    if (c.fixing == DETAILS_FIXING_SHEAR_RESISTANT) {
        if (e_s < 1.2 * d0 - 0.001) {
            if (list)
                OList_Printf(list,
                             "%sFehler: Abstand der Schrauben vom Schienenfußrand e╬\\s╬r = %.1lf mm < 1.2%sd╬\\0╬r = %.1lf mm %s\n"_cp,
                             Rec_Line_Prefix, e_s, T, 1.2 * d0, Rec_Verdict_Red_Marks());
            if (box) PrintMessage("%s", "Fehler: Abstand der Schrauben vom Schienenfußrand zu gering !"_cp);
            *error = 1;
        }
        // Example: b_f = 300, b_r = 200 and e_s = 30 mm put the bolt 30 + 50 = 80 mm from the
        // flange edge.
        if (e_s + (b_f - b_r) / 2 < 1.2 * d0 - 0.001) edge_error(e_s + (b_f - b_r) / 2);
        int stop = 0;
        // This is the room from the bolt axis to the end of the web fillet, where half the width
        // d_p has to fit. With b_r = 200, e_s = 30, r_w = 27 and t_w = 11 mm it is 100 - 30 - 32.5
        // = 37.5 mm.
        const double web = b_r / 2 - e_s - (r_w + g.t_w / 2);
        if (web < d_p / 2 - 0.001) {
            web_error(web);
            stop = 1;
        }
        // Just the class indices 5 and 6 are accepted for the shear-resistant fixing; a floating
        // rail has no such condition.
        if (c.fasteners.bolt_class != 5 && c.fasteners.bolt_class != 6) {
            report(list, box, "%sFehler: Schraubenfestigkeit zu gering (keine HV-Schrauben) %s\n"_cp,
                   "Fehler: Schraubenfestigkeit zu gering (keine HV-Schrauben) !"_cp);
            *error = 1;
            stop = 1;
        }
        // With the crane on the lower flange the function returns 0 even now. *error is set, and
        // Details_Validate_Record first checks the wheel distances before it refuses.
        if (stop && !lower) return 1;
    } else {
        // The same sizes as in the other fixing, b_f = 300, b_r = 200 and e_s = 30 mm, leave 50 -
        // 30 = 20 mm to the flange edge, since the bolt now stands outside the rail foot.
        if ((b_f - b_r) / 2 - e_s < 1.2 * d0 - 0.001) edge_error((b_f - b_r) / 2 - e_s);
        const double web = e_s + b_r / 2 - (r_w + g.t_w / 2);
        if (web < d_p / 2 - 0.001) {
            web_error(web);
            if (!lower) return 1;
        }
    }
    return 0;
}

// The length of load introduction s_s; 1 when it cannot be determined.
int load_spread(Details_Record *d, FILE *list, int level) {
    Details_Load_Settings &s = d->load_settings;
    const Profile_Record &g = d->girder;
    // Below level 1 the list is dropped and the values are still computed, so the result does not
    // depend on the output level.
    if (level < 1) list = nullptr;
    const char *P = Rec_Line_Prefix;
    const char *T = Rec_Times_Sign;
    // There are three cases. Load introduction without a crane computes s_s from the parts that
    // bring the load in; without either, s_s stays as given and is at most printed; with a crane
    // it comes from the rail or the wheels.
    if (d->load_introduction && !d->crane) {
        Konsole_Stub_Details_Step1();
        Details_Web_Bearing_Record &w = d->web_bearing;
        if (list) OList_Printf(list, "%sLasteinzugsbreite durch den Träger s╬\\s╬r' = "_cp, P);
        // The flag selects the upper flange when it is 1. A girder loaded from above thus uses its
        // upper flange here, and the load carrier below, which gets the flag the other way round,
        // its lower one.
        const double s_s2 = Details_Web_Root_Width(&g, !s.lower_flange, list, level);
        if (list) OList_Printf(list, "\n");
        switch (w.introduction_kind) {
        case 1:
            // The load spreads through the plate and the weld legs on its two sides.
            s.s_s = w.t_p_or_b_eff + kTwoSqrt2 * w.a_w;
            if (list)
                OList_Printf(list, "%sLasteinzugslänge durch das aufgeschweißte Blech s╬\\s╬r = t╬\\p╬r + %.3lf%sa╬\\w╬r = %.1lf mm\n"_cp,
                             P, kTwoSqrt2, T, s.s_s);
            break;
        case 2:
            s.s_s = w.t_p_or_b_eff;
            if (list) OList_Printf(list, "%sLasteinzugslänge durch das Auflager s╬\\s╬r = b╬\\eff╬r = %.1lf mm\n"_cp, P, s.s_s);
            break;
        case 0:
            if (list) OList_Printf(list, "%sLasteinzugslänge durch den Lastträger s╬\\s╬r = "_cp, P);
            // The load carrier's flange facing the girder: its lower one on a girder loaded from above.
            s.s_s = Details_Web_Root_Width(&w.load_carrier, s.lower_flange, list, level);
            if (list) OList_Printf(list, "\n");
            break;
        // Another kind leaves s_s as the record holds it.
        default: break;
        }
        if (list) {
            const bool uls = s.F_z_uls > 0.001;
            const bool sls = w.sls_check && s.F_z_sls > 0.001;
            // Both widths must be above 0.001 mm because their product is the divisor of the
            // pressure. 500000 N on 100 mm by 50 mm gives 100.00 N/mm². The lines are information
            // and do not affect the result.
            if (s_s2 > 0.001 && s.s_s > 0.001 && (uls || sls)) {
                OList_Printf(list, "%sZur Info: Lagerpressung ", P);
                if (uls) OList_Printf(list, "F╬\\z,Ed,GZT╬r/(s╬\\s╬r%ss╬\\s╬r') = %.2lf N/mm²"_cp, T, s.F_z_uls / (s.s_s * s_s2));
                if (uls && sls) OList_Printf(list, ",  ");
                if (sls) OList_Printf(list, "F╬\\z,Ed,GZG╬r/(s╬\\s╬r%ss╬\\s╬r') = %.2lf N/mm²"_cp, T, s.F_z_sls / (s.s_s * s_s2));
                OList_Printf(list, "\n");
            }
            // The flange that takes the load adds its thickness on both sides: s_s = 34.1 mm and
            // t_f = 15 mm give l_eff = 64.1 mm.
            const double t_f = s.lower_flange ? g.t_u : g.t_o;
            OList_Printf(list, "%swirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2%st╬\\f╬r = %.1lf mm"_cp, P, T,
                         s.s_s + 2 * t_f);
            if (level >= 2) OList_Printf(list, ",  t╬\\f╬r = %.1lf mm"_cp, t_f);
            OList_Printf(list, "\n");
        }
        return 0;
    }
    if (!d->load_introduction && !d->crane) {
        if (list && !s.lower_flange && s.F_z_sls > 0.001) {
            OList_Printf(list, "%swirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2%st╬\\f╬r = %.1lf mm"_cp, P, T,
                         s.s_s + 2 * g.t_o);
            if (level >= 2) OList_Printf(list, ",  s╬\\s╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, s.s_s, g.t_o);
            OList_Printf(list, "\n");
        }
        return 0;
    }
    // In a fatigue check with the crane on the lower flange no length is computed, and s_s stays
    // as it is.
    if (d->fatigue && s.lower_flange) return 0;
    if (list) {
        OList_Printf(list, "%s", P);
        if (level >= 2) OList_Printf(list, "╬_"_cp);
        OList_Printf(list, "wirksame Lasteinleitungslänge aus der Kranbahn"_cp);
        if (level < 2) OList_Printf(list, ":");
        OList_Printf(list, "\n");
    }
    // The lower-flange function's result is stored as s_s directly. The web function's length is
    // reduced by 2·t_o, because s_s is kept without the flange share: 150 mm with t_o = 15 mm is
    // stored as 120 mm.
    if (s.lower_flange)
        s.s_s = Details_Crane_Leff_Flange(&g, s.wheel_position, s.n_y, s.a_R, s.x_e, list, level);
    else
        s.s_s = Details_Crane_Leff_Web(&g, &d->crane_runway, list, level) - 2 * g.t_o;
    // A clearly negative length means that none could be determined. Values down to -0.001 pass as
    // rounding.
    return s.s_s < -0.001 ? 1 : 0;
}

// Width and clear height of a stiffener section: T sections stand on their flange (third
// dimension), the others on their first; the clear height leaves out the part that lies on the web.
double stiffener_height(const Profile_Record &p) { return Profile_Type_Matches(PROFILE_U, p.type) ? p.b_o : p.h; }

// A U section with b_o = 60 and t_w = 6 mm leaves 54 mm. A flat bar keeps its whole height, and
// the remaining types lose t_o, so h = 80 and t_o = 9 mm leave 71 mm.
double stiffener_clear_height(const Profile_Record &p) {
    const double b = stiffener_height(p);
    if (Profile_Type_Matches(PROFILE_U, p.type)) return b - p.t_w;
    if (p.type == PROFILE_FLAT) return b;
    return b - p.t_o;
}

// The larger web-root size of the girder: root radius, or sqrt(2) times the web weld throat.
double larger_web_root(const Profile_Record &g) {
    double top = 0.0, bottom = 0.0;
    Profile_Root_Sizes(&g, &top, &bottom, nullptr, nullptr);
    return std::fmax(top, bottom);
}

// A stiffener profile given only by its dimensions becomes a flat bar and is built.
void build_default_stiffener(Profile_Record &p) {
    // A type that is already chosen stays; the flat bar replaces just the default type of a
    // parametric profile. The build follows in either case, because the stiffener checks read the
    // profile's dimensions.
    if (p.origin == PROFILE_ORIGIN_PARAMETRIC && p.type == PROFILE_DEFAULT) p.type = PROFILE_FLAT;
    Profile_Build(&p, nullptr, 0, "");
}

// The girder and its longitudinal stiffeners: single-plate panels, library girders looked up
// again, stiffener counts, default profiles, the girder's build, the families that take no
// stiffeners and the positions of the web stiffeners. 1 to refuse; errors set *error.
int girder_and_stiffeners(Details_Record *d, FILE *list, int box, int *error) {
    Profile_Record &g = d->girder;
    // A single panel has no girder, so the girder record is turned into a flat bar that stands for
    // the plate. Its first group may hold up to 15 stiffeners, while the limit further down for
    // real girders is 5 in each group.
    if (d->plate_buckling && d->panel_only) {
        g.origin = PROFILE_ORIGIN_PARAMETRIC;
        g.type = PROFILE_FLAT;
        if (d->stiffener_groups[0].count > 15) d->stiffener_groups[0].count = 15;
    }
    // A library girder is looked up again by its name (and built by the lookup).
    bool built = false;
    if (g.origin == PROFILE_ORIGIN_LIBRARY) {
        char name[PROFILE_NAME_LEN + 1];
        // The name is copied first because it lies inside the record that the lookup is handed for
        // filling. Trimming works on the copy and leaves the record's own name alone.
        Str_Copy_Bounded(name, g.name, sizeof name);
        Str_Trim(name);
        if (Profile_Set_From_Library(&g, name))
            *error = 1;
        else
            built = true;
    }
    if (d->long_stiffeners && !d->panel_only)
        for (Details_Stiffener_Group &grp : d->stiffener_groups)
            if (grp.count > 5) grp.count = 5;
    if (d->plate_buckling) {
        // Plate buckling needs the panel length, so a missing one is refused before anything is
        // built. An earlier error, such as a failed library lookup, also ends the check here.
        if (d->panel_length < 0.001) {
            report_red(list, box, "Fehler Quersteifen: Abstand der Quersteifen", "Fehler Quersteifen: Abstand überprüfen!"_cp);
            return 1;
        }
        if (*error) return 1;
        // all_forces survives for a box girder in a plate-buckling check and is cleared in the
        // other cases.
        if (g.type != PROFILE_BOX) d->all_forces = 0;
    } else {
        d->all_forces = 0;
    }
    // A group without stiffeners is not built. The others must be built here, as their widths and
    // thicknesses are read below.
    for (Details_Stiffener_Group &grp : d->stiffener_groups)
        if (grp.count > 0) build_default_stiffener(grp.profile);
    if (d->transverse_stiffeners) build_default_stiffener(d->transverse_profile);
    // A girder that the library lookup has built is not built a second time.
    if (!built && Profile_Build(&g, list, 0, "")) {
        if (list) OList_Printf(list, "%sFehler bei Bestimmung des Profiltyps %s\n", Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return 1;
    }
    // If the type is still the default after the build, the girder is taken as an I-section. It
    // must then be built again, since the first build did not yet know this type.
    if (g.origin == PROFILE_ORIGIN_PARAMETRIC && g.type == PROFILE_DEFAULT) {
        g.type = PROFILE_I;
        if (Profile_Build(&g, list, 0, "")) {
            if (list)
                OList_Printf(list, "%sFehler bei Bestimmung des Profiltyps %s\n", Rec_Line_Prefix, Rec_Verdict_Red_Marks());
            return 1;
        }
    }
    // Whatever happens in the rest of this function, an error set earlier is returned, so the
    // caller refuses at this point and continues only with error 0.
    if (!d->long_stiffeners) return *error;
    if (Profile_Type_Matches(PROFILE_T, g.type) || Profile_Type_Matches(PROFILE_RECTANGLE, g.type)) {
        report(list, box, "%sBei diesem Profiltyp können Steifen nicht berücksichtigt werden %s\n"_cp,
               "Bei diesem Profiltyp können Steifen nicht berücksichtigt werden !"_cp);
        return 1;
    }
    // For girders other than I-sections the side of the stiffeners is reset to 0 in each group.
    if (!i_type(g))
        for (Details_Stiffener_Group &grp : d->stiffener_groups) grp.side = 0;
    const Details_Stiffener_Group &web = d->stiffener_groups[0];
    if (web.count > 0) {
        const double b_st = Profile_Detail_Width(&web.profile, 0.0);
        const double t_st = Profile_Detail_Thickness(&web.profile);
        // This half extent of the stiffener is kept clear on both sides of its axis, towards the
        // flanges and towards the next stiffener.
        const double half = (b_st + t_st) / 2;
        double r_o = 0.0, r_u = 0.0;
        Profile_Root_Sizes(&g, &r_o, &r_u, nullptr, nullptr);
        // first_distance runs from the outer face of the upper flange. With t_o = 15, r_o = 21 and
        // half = 20 mm, a distance of 60 mm leaves 4 mm and passes; 50 mm leaves -6 mm and is an
        // error.
        if (web.first_distance - g.t_o - (half + r_o) < 0.001) {
            report(list, box, "%sFehler: Abstand der Längssteife zum Obergurt %s\n"_cp,
                   "Fehler: Abstand der Längssteife zum Obergurt zu gering !"_cp);
            *error = 1;
        }
        // The loop does not run for a single stiffener, so its spacing value is not looked at.
        for (int i = 1; i < web.count; ++i)
            if (web.spacing - 2 * half < 0.001) {
                report(list, box, "%sFehler: Abstand der Längssteifen voneinander %s\n"_cp,
                       "Fehler: Abstand der Längssteifen voneinander zu gering !"_cp);
                *error = 1;
            }
        // The last axis lies at first_distance plus (count - 1) spacings: 3 stiffeners from 200 mm
        // at 150 mm reach 500 mm. With h = 600, t_u = 15 and half + r_u = 41 mm, 44 mm remain to
        // the lower fillet.
        if (g.h - g.t_u - (half + r_u) - (web.first_distance + (web.count - 1) * web.spacing) < 0.001) {
            report(list, box, "%sFehler: Abstand der Längssteife zum Untergurt %s\n"_cp,
                   "Fehler: Abstand der Längssteife zum Untergurt zu gering !"_cp);
            *error = 1;
        }
    }
    return *error;
}

// Transverse stiffeners: height against the flange outstand, the cut-out against the web root and
// the clear height, a longitudinal web stiffener against that clear height. 1 on an error.
int check_transverse_stiffeners(Details_Record *d, FILE *list, int box) {
    if (d->load_introduction) Konsole_Stub_Details_Step2();
    const Profile_Record &g = d->girder;
    const Profile_Record &q = d->transverse_profile;
    const double b_q = stiffener_height(q);
    const double clear = stiffener_clear_height(q);
    // The narrower flange decides: widths of 200 and 220 mm with a web of 10 mm leave 95 mm, so a
    // stiffener 100 mm high would stick out and is an error.
    const double outstand = (std::fmin(g.b_o, g.b_u) - g.t_w) / 2;
    char line[200];
    int error = 0;
    if (b_q > outstand + 0.001) {
        std::snprintf(line, sizeof line, "Fehler Quersteifen: Profilhöhe b╬\\q╬r = %.1lf > Gurtbreite min b╬\\f╬r = %.1lf mm"_cp,
                      b_q, outstand);
        report_red(list, box, line, "Fehler Quersteifen: Profilhöhe überprüfen!"_cp);
        error = 1;
    }
    const double root = larger_web_root(g);
    // A cut-out smaller than the web fillet is raised to the fillet size in the record. This comes
    // before the comparison with the clear height, which has to see the raised value. A value of
    // 0.1 mm or less is left as it is.
    if (d->c_st_q > 0.1 && d->c_st_q < root) d->c_st_q = root;
    if (d->c_st_q > clear + 0.001) {
        std::snprintf(line, sizeof line, "Fehler Quersteifen: Aussparung c╬\\st,q╬r = %.1lf > lichte Profilhöhe b╬\\q╬r' = %.1lf mm"_cp,
                      d->c_st_q, clear);
        report_red(list, box, line, "Fehler Quersteifen: Aussparung überprüfen!"_cp);
        error = 1;
    }
    const Details_Stiffener_Group &web = d->stiffener_groups[0];
    if (d->long_stiffeners && web.count > 0) {
        const double b_l = stiffener_height(web.profile);
        // The longitudinal stiffener has to fit into the clear height of the transverse ones that
        // it meets.
        if (b_l > clear + 0.001) {
            std::snprintf(line, sizeof line,
                          "Fehler Längs-, Quersteifen: Profilhöhe der Längssteife b╬\\l╬r = %.1lf > lichte Profilhöhe der Quersteifen b╬\\q╬r' = %.1lf mm"_cp,
                          b_l, clear);
            report_red(list, box, line, "Fehler Längssteifen - Quersteifen: Profilhöhen überprüfen!"_cp);
            error = 1;
        }
    }
    return error;
}

// The size index is checked before the rail data are used: form A has the sizes 0 to 6, form F 0
// and 1. For other rail types the index is not tested.
bool rail_size_valid(const Details_Crane_Record &c) {
    if (c.rail_type == DETAILS_RAIL_FORM_A) return c.size_index >= 0 && c.size_index <= 6;
    if (c.rail_type == DETAILS_RAIL_FORM_F) return c.size_index >= 0 && c.size_index <= 1;
    return true;
}

} // namespace

std::string Details_Fatigue_Bolt_Refusal(const Details_Record *d) {
    // An empty text means no refusal, which includes a record without a bolted end plate in
    // fatigue. When strength and thread both fail, the strength alone is named. The record is not
    // changed.
    if (!d || !d->fatigue || !d->end_plate_connection || !d->bolted) return {};
    const char *clause = " (EN 1993-1-9, Tabelle 8.1, Kerbfall 15)";
    if (fatigue_bolt_too_weak(d->bolt))
        return (d->bolt.own_strengths
                    ? std::string("Schraubenfestigkeit zu gering")
                    : "Schraubenklasse " + std::string(Bolt_Class_Label(d->bolt.bolt_class)) + " nicht zugelassen") +
               clause;
    // The umlaut is written as its code page 850 byte, as this literal does not use the _cp
    // suffix.
    if (d->thread_in_shear_plane) return std::string("Schraubengewinde in der Scherfuge nicht zul\x84ssig") + clause;
    return {};
}

int Details_Check_Bolt_Spacing(const Fastener_Record *f, int direction, const char *label, double e, double p,
                               FILE *list, int show_all) {
    // A missing fastener or one whose kind is not 0 counts as failed, without a line in the list.
    if (!f || f->kind != 0) return 1;
    const double d0 = Bolt_Hole_Diameter(f);
    if (list) OList_Set_Single_Tab(2, 3.0);
    const char *sub = direction ? "1" : "2";
    const bool labelled = label && *label;
    auto head = [&]() {
        if (labelled) OList_Printf(list, "%s%s \xCEt", Rec_Line_Prefix, label);
        else OList_Printf(list, "%s", Rec_Line_Prefix);
    };
    // Without a label the distances are printed as plain e and p, because the index 1 or 2 belongs
    // to the direction that the label names.
    const char *s = labelled ? sub : "";
    int e_failed = 0;
    if (std::fabs(e) > 0.01) {
        // With d0 = 22 mm the least edge distance is 33 mm and the least spacing 55 mm. The 0.001
        // mm of tolerance lets a value pass that misses the limit through rounding. A failure is
        // listed even when show_all is 0.
        e_failed = e < 1.5 * d0 - 0.001;
        if (list && (e_failed || show_all)) {
            head();
            OList_Printf(list, "e\xCE\\%s\xCEr = %.1lf mm %s %.1lf%sd\xCE\\0\xCEr = %.1lf mm", s, e,
                         Rec_Compare_Sign_Ge(e, 1.5 * d0), 1.5, Rec_Times_Sign, 1.5 * d0);
            if (e_failed) OList_Printf(list, "  %s\n", Rec_Verdict_Red_Marks());
            else OList_Printf(list, "\n");
        }
    }
    if (std::fabs(p) > 0.01) {
        const int p_failed = p < 2.5 * d0 - 0.001;
        if (list && (p_failed || show_all)) {
            head();
            OList_Printf(list, "p\xCE\\%s\xCEr = %.1lf mm %s %.1lf%sd\xCE\\0\xCEr = %.1lf mm", s, p,
                         Rec_Compare_Sign_Ge(p, 2.5 * d0), 2.5, Rec_Times_Sign, 2.5 * d0);
            if (p_failed) OList_Printf(list, "  %s\n", Rec_Verdict_Red_Marks());
            else OList_Printf(list, "\n");
        }
        if (p_failed) return 1;
    }
    return e_failed;
}

// 0 means that the checks can go on, 1 that the record is refused. The record is also changed on
// the way: loads the chosen check does not use are cleared, profiles are built and s_s is set.
// Callers must therefore go on with the same record.
int Details_Validate_Record(Details_Record *d, FILE *list, int level, int box) {
    if (!d) return 1;
    Details_Load_Settings &s = d->load_settings;
    Details_Fatigue_Record &f = d->fatigue_data;
    int error = 0;
    // Values the tables below are indexed with.
    if ((d->fatigue || Details_Crane_Program) &&
        (f.design_concept < 0 || f.design_concept > 1 || f.consequence < 0 || f.consequence > 1)) {
        report(list, box, "%sErmüdung: Nachweiskonzept oder Schadensfolgeklasse ungültig %s\n"_cp,
               "Fehler: Ermüdung: Nachweiskonzept oder Schadensfolgeklasse ungültig !"_cp);
        return 1;
    }
    // The rail size is checked here because check_crane updates the rail data further down.
    if (d->crane && !rail_size_valid(d->crane_runway)) {
        report(list, box, "%sKranschiene: ungültige Profilgröße %s\n"_cp, "Fehler: Kranschiene: ungültige Profilgröße !"_cp);
        return 1;
    }
    // 1. Program kind; next: 2 end-plate bolts, 3 crane, 4 load introduction, 5 girder.
    int next = 5;
    // The transverse stiffeners keep their welds: the fatigue categories of the stiffeners take the
    // legs of those welds into the stiffener's size along the stress.
    auto no_lower_edge = [&]() { s.lower_flange = 0; };
    // The order of these branches ranks the checks when several are switched on: plate buckling
    // first, then fatigue, load introduction and crane. Plate buckling also switches the crane
    // off, so the crane steps below are skipped.
    if (d->plate_buckling) {
        d->crane = 0;
        s.H_sls = s.F_z_uls = s.H_uls = 0.0;
        if (!d->fatigue) next = 4;
        else if (d->end_plate_connection && d->bolted) next = 2;
        else no_lower_edge();
    } else if (d->fatigue) {
        if (!i_type(d->girder)) return refuse_not_i(list, box);
        if (d->print_control.result_detail > 2) d->print_control.result_detail = 4;
        // F_z_sls is the one load of this group that is kept for fatigue.
        s.H_sls = s.F_z_uls = s.H_uls = 0.0;
        if (d->crane && d->crane_runway.connection_kind > 1) {
            d->crane_runway.connection_kind = 2;
            d->crane_runway.l_w = 0.0;
        }
        // End-plate bolts come before the crane; when both are present, the bolt step itself
        // passes on to the crane step.
        if (d->end_plate_connection && d->bolted) next = 2;
        else if (d->crane) next = 3;
        else no_lower_edge();
    } else if (d->load_introduction) {
        if (!i_type(d->girder)) return refuse_not_i(list, box);
        next = d->crane ? 3 : 4;
    } else if (d->crane) {
        next = 3;
    }
    if (next == 2) {
        // A bolt error does not stop here. It is collected, so that crane findings can still be
        // reported, and refuses the record at the next test of error.
        error |= check_fatigue_bolts(d, list, level, box);
        if (d->crane) next = 3;
        else {
            no_lower_edge();
            next = 5;
        }
    }
    if (next == 3) {
        if (check_crane(d, list, box, &error)) return 1;
        // For an upper-flange crane a collected error ends the check at once. For a lower-flange
        // crane the wheel distances are tested first, so that their messages appear as well.
        if (!s.lower_flange) {
            if (error) return 1;
        } else {
            if (s.a_R <= 0.001) {
                report(list, box, "%sFehler: Abstand der Radachsen %s\n"_cp, "Fehler: Abstand der Radachsen zu gering !"_cp);
                // The second distance is looked at before returning, so that both messages come
                // out in one run.
                if (s.n_y <= 0.001)
                    report(list, box, "%sFehler: Abstand der Räder vom seitlichen Flanschrand %s\n"_cp,
                           "Fehler: Abstand der Räder vom seitlichen Flanschrand zu gering !"_cp);
                return 1;
            }
            if (s.n_y <= 0.001) {
                report(list, box, "%sFehler: Abstand der Räder vom seitlichen Flanschrand %s\n"_cp,
                       "Fehler: Abstand der Räder vom seitlichen Flanschrand zu gering !"_cp);
                return 1;
            }
            if (error) return 1;
        }
    } else if (next == 4 && d->load_introduction) {
        // The kind fixes the loaded flange: a support (2) acts on the lower one, a welded plate
        // (1) or a load carrier (0) on the upper one. load_spread and the web-bearing checks
        // depend on this setting.
        const int kind = d->web_bearing.introduction_kind;
        if (kind == 2) s.lower_flange = 1;
        else if (kind == 0 || kind == 1) s.lower_flange = 0;
    }
    // 5. Girder and longitudinal stiffeners.
    if (girder_and_stiffeners(d, list, box, &error)) return 1;
    // At this point error is 0, because girder_and_stiffeners returns any error collected before.
    // A record without fatigue and load introduction needs just the load length, unless the crane
    // program is set.
    if (!d->fatigue && !d->load_introduction && !Details_Crane_Program) return load_spread(d, list, level);
    // 6. Transverse stiffeners.
    if (d->transverse_stiffeners &&
        (d->fatigue || (d->load_introduction && d->web_bearing.ribs_carry_load) || Details_Crane_Program))
        error |= check_transverse_stiffeners(d, list, box);
    // 7. Fatigue data.
    if (d->fatigue || Details_Crane_Program) {
        // The lookup uses the two codes that were held to 0 or 1 at the start of this function. A
        // factor given by the user stays.
        if (f.gamma_from_annex) f.gamma_mf = Details_Get_Gamma_Mf(f.design_concept, f.consequence);
        // This runs after the girder and its stiffeners are built. Any result other than 0 is an
        // error; too many notch points gets a message of its own here.
        const int prepared = Details_Prepare_Fatigue(d);
        if (prepared == DETAILS_FATIGUE_TOO_MANY_POINTS)
            report(list, box, "%sErmüdung: mehr als 50 Kerbpunkte (Anzahl der Schraubenreihen oder Steifen verringern) %s\n"_cp,
                   "Ermüdung: mehr als 50 Kerbpunkte - Anzahl der Schraubenreihen oder Steifen verringern !"_cp);
        if (prepared) error = 1;
    }
    // 8. Web-bearing data.
    if (d->load_introduction || Details_Crane_Program) Details_Check_Web_Bearing_Data(d);
    // 9. An eccentric wheel needs transverse stiffeners.
    if (d->crane && !s.lower_flange && std::fabs(s.e_y) > 0.001 &&
        (!d->transverse_stiffeners || d->panel_length <= 0.001)) {
        // The spacing message also covers transverse stiffeners that exist but have a panel length
        // of 0.001 mm or less.
        report_red(list, box, "Fehler Quersteifen: Abstand der Quersteifen", "Fehler Quersteifen: Abstand überprüfen!"_cp);
        return 1;
    }
    // The errors of the stiffener and fatigue steps are collected up to here, so that one run
    // reports them together. The section values below are computed for a record without errors.
    if (error) return 1;
    // 10. Section values of the stiffened girder, on a copy: the record's girder keeps its own.
    // Without web stiffeners and without a list they are the girder's own, built above.
    const bool web_stiffeners = d->long_stiffeners && d->stiffener_groups[0].count > 0;
    if (i_type(d->girder) && (web_stiffeners || (list && level >= 1))) {
        Profile_Record copy;
        Profile_Copy(&d->girder, &copy);
        // With web stiffeners this runs even without a list, because its failure refuses the
        // record.
        if (Details_Stiffened_Section_Values(d, &copy, list, level, d->print_control.extra_information)) return 1;
        if (list && level >= 1) OList_Add_Space_Before(0.3);
    }
    // 11. Length of load introduction.
    return load_spread(d, list, level);
}
