// The admission rules for four bolts per row and the distance checks of every T-stub against the
// washer diameter; they normalise the row flags by the T-stub's location before the checks.
#include "tstub.h"

#include <string>

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_msg.h"

namespace {

// Checks whether a T-stub's bolt arrangement is admissible and whether its bolt axes keep their
// distance from edges, web, flange, stiffener and each other. The entry function first corrects
// the row flags in the caller's record, and the later tests rely on those corrected flags. Rule
// violations end the call before the distances are looked at. Findings can go to message boxes and
// to the list, and they share the context text built here for the boxes. The return value is 1 for
// a finding that counts as an error, otherwise 0.
std::string box_context(int location) {
    std::string s = "Äquivalenter T-Stummel - "_cp;
    if (location == TSTUB_LOC_COLUMN_FLANGE)
        s += "Stützenflansch"_cp;
    else if (location == TSTUB_LOC_END_PLATE)
        s += "Stirnblech (zw. den Flanschen)"_cp;
    else if (location == TSTUB_LOC_EXTENSION)
        s += "Stirnblech (Überstand)"_cp;
    s += ":\n";
    return s;
}

}  // namespace

int TStub_Check_Four_Bolts(TStub_Record *r, int location, double d_p, FILE *list, int boxes) {
    if (!r) return 0;
    if (r->bolts_per_row != 2 && r->bolts_per_row != 4) r->bolts_per_row = 2;
    // An extension has a single outer row that is treated as lying beside a stiffener. These
    // values overwrite the record, so the three four-bolt rules below cannot fail for this
    // location.
    if (location == TSTUB_LOC_EXTENSION) {
        r->rows = 1;
        r->rows_individually = 1;
        r->inner_row = 0;
        r->beside_stiffener = 1;
        if (r->bolts_per_row == 4) r->extension_stiffener = 0;
    } else if (location == TSTUB_LOC_END_PLATE) {
        // An outer row cannot lie beside the stiffener and an inner row cannot lie at the free
        // edge, so the contradicting flag is cleared.
        if (!r->inner_row)
            r->beside_stiffener = 0;
        else
            r->at_free_edge = 0;
    } else if (location == TSTUB_LOC_COLUMN_FLANGE) {
        // Four bolts per row are admitted in end plates only.
        r->bolts_per_row = 2;
    }
    // The string needs a name of its own: bc points into it and is used until the end of the
    // function.
    const std::string ctx = box_context(location);
    const char *bc = ctx.c_str();
    const char *lc = "Äquivalenter T-Stummel: "_cp;
    int result = 0;
    auto finding = [&](const char *text) {
        if (boxes) PrintMessage("%s%s", bc, text);
        if (list) OList_Printf(list, "%s%s%s\n", Rec_Line_Prefix, lc, text);
        result = 1;
    };
    // Method 2 is exempt from these rules. Findings add up: an outer row in an end plate has just
    // lost its beside_stiffener flag, so it reports both the inner-row rule and the stiffener
    // rule.
    if (r->bolts_per_row == 4 && r->four_bolt_method != 2) {
        if (r->rows > 1) finding("4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!"_cp);
        if (location == TSTUB_LOC_END_PLATE && !r->inner_row)
            finding("4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!"_cp);
        if (!r->beside_stiffener)
            finding("4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!"_cp);
    }
    // The state is saved before the effective lengths are tested. A broken rule stops the check
    // below, whereas bad effective lengths set the result to 1 and still let the distances be
    // checked.
    int rule_failed = result;
    if (r->leff_given && (r->leff_1 < 0.001 || r->leff_2 < 0.001)) {
        if (boxes) PrintMessage("%swirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0"_cp, bc);
        if (list)
            OList_Printf(list, "%s%swirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n"_cp, Rec_Line_Prefix,
                         lc);
        result = 1;
    }
    if (rule_failed) return 1;
    if (r->dp_check == 0) return result;
    // With dp_check = 2 short distances are written to the list, but no box appears and the return
    // value is unaffected.
    const int warn_only = r->dp_check == 2;
    const int show_boxes = boxes && !warn_only;
    // The 0.001 mm tolerance lets a distance of exactly half the diameter pass. For d_p = 24, rad
    // is 12 and t is 11.999: e = 12 is accepted, e = 11.9 is reported.
    const double rad = d_p / 2, t = rad - 0.001;
    int found = 0;
    // A format used here must take two strings, the line prefix and the context, and then two
    // doubles. The hit is kept in found, apart from result, so that the warning mode can ignore
    // it.
    auto line = [&](const char *fmt, double a, double b) {
        if (list) OList_Printf(list, fmt, Rec_Line_Prefix, lc, a, b);
        found = 1;
    };
    const char *e_free = "%s%sAbstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp;
    const char *m_web = "%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp;
    const char *e1_free = "%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp;
    const char *m1_flange =
        "%s%sAbstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp;
    // With given effective lengths just two distances are tested: e and m, or e1 and m1 in an
    // extension. One box covers the pair, while the list gets a line for the one that is short.
    if (r->leff_given) {
        if (location != TSTUB_LOC_EXTENSION) {
            if (r->e < t || r->m < t) {
                if (show_boxes)
                    PrintMessage("%sAbstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\nAbstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm"_cp,
                                 bc, rad);
                if (r->e < t) line(e_free, r->e, rad);
                if (r->m < t) line(m_web, r->m, rad);
            }
        } else if (r->e1 < t || r->m1 < t) {
            if (show_boxes)
                PrintMessage("%sAbstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\nAbstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm"_cp,
                             bc, rad);
            if (r->e1 < t) line(e1_free, r->e1, rad);
            if (r->m1 < t) line(m1_flange, r->m1, rad);
        }
    } else if (location != TSTUB_LOC_EXTENSION) {
        if (r->e < t || r->m < t) {
            if (show_boxes)
                PrintMessage("%sAbstand der Schraubenachse zum Rand oder Steganschnitt überprüfen:\nAbstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm"_cp,
                             bc, rad);
            if (r->e < t)
                line("%s%sAbstand der Schraubenachse zum Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp, r->e, rad);
            if (r->m < t) line(m_web, r->m, rad);
        }
        bool e1_short = false;
        // For a column flange or several rows in an end plate, e1 near 0 means that no end
        // distance was entered, and it is skipped. A single outer row at the free edge needs e1,
        // so there 0 is reported as too short.
        if (location == TSTUB_LOC_COLUMN_FLANGE || (location == TSTUB_LOC_END_PLATE && r->rows > 1))
            e1_short = r->e1 > 0.001 && r->e1 < t;
        else if (location == TSTUB_LOC_END_PLATE)
            e1_short = !r->inner_row && r->at_free_edge && r->e1 < t;
        if (e1_short) {
            if (show_boxes) PrintMessage("%sAbstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm"_cp, bc, rad);
            line(e1_free, r->e1, rad);
        }
        // m2 is tested for a single row beside a stiffener; with several rows it is not looked at.
        if (r->rows == 1 && r->beside_stiffener && r->m2 < t) {
            if (show_boxes) PrintMessage("%sAbstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm"_cp, bc, rad);
            line("%s%sAbstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp, r->m2,
                 rad);
        }
        // Neighbouring rows need a full diameter, one washer radius from either side, where an
        // edge needs half.
        if (r->rows > 1 && r->p < d_p - 0.001) {
            if (show_boxes)
                PrintMessage("%sAbstand der Schraubenachsen untereinander p < dp = %.1lf mm"_cp, bc, d_p);
            line("%s%sAbstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = %.1lf mm\n"_cp, r->p, d_p);
        }
    } else if (r->e1 < t || r->m1 < t) {
        if (show_boxes)
            PrintMessage("%sAbstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\nAbstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm"_cp,
                         bc, rad);
        if (r->e1 < t) line(e1_free, r->e1, rad);
        if (r->m1 < t) line(m1_flange, r->m1, rad);
    }
    // This also covers the extension. A column flange never gets here, because it was set to two
    // bolts per row above.
    if (!r->leff_given && r->bolts_per_row == 4 && r->w < t) {
        if (show_boxes)
            PrintMessage("%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm"_cp, bc, r->w, rad);
        line("%s%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp, r->w, rad);
    }
    if (found && !warn_only) result = 1;
    return result;
}
