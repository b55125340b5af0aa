// The report of the general connection: every selected connection checked in its own chapter
// (title, input protocol, safety factors, check), the common result when more than one is
// selected, the annex parameters and the rules. Without a list it only runs the checks. The
// largest utilisation of all selected connections is left in the record.
#include "genconn_report.h"

#include "annex_active.h"
#include "annex_ec2_tables.h"
#include "annex_tables.h"
#include "bolt_sketch.h"
#include "genconn_sketch.h"
#include "normref_texts.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "oliprops_page.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexogrft_oli.h"
#include "weld_check.h"
#include "weld_sketch.h"

namespace {

// Once an error (below -0.001) is collected, the largest utilisation keeps it.
void collect(double &U, double u) {
    // Starting from 0, a u of 0.85 raises U to 0.85, a following -1 replaces it, and a later 1.2
    // is ignored because U is no longer above -0.001. Small negative values down to -0.001 count
    // neither as an error nor as a larger utilisation.
    if (U > -0.001 && (u < -0.001 || u > U)) U = u;
}

const char *bolted_title(const Bolted_Connection_Record &b) {
    if (b.fastener.kind == BOLT_KIND_RIVET) return "Nietverbindung";
    if (b.fastener.kind == BOLT_KIND_PIN) return "Bolzenverbindung";
    // Injection bolts and unknown kinds also get this title.
    return "Schraubenverbindung";
}

// The safety factors a bolted connection's checks use, as selection bits of the factor report.
int bolted_safety_bits(const Bolted_Connection_Record &b) {
    // The results are sums of powers of two and all contain 1. Category B adds 128 and category C
    // adds 256, but just for bolts and injection bolts, which add a further 32. Rivets give 16 + 1
    // and pins 64 + 1, whatever their category.
    const int cat = b.shear_category;
    switch (b.fastener.kind) {
    case BOLT_KIND_BOLT:
        // All three conditions together add 512, for example 512 + 128 + 1 = 641 for category B.
        // If one is missing, the same bolt gives 129.
        if (b.tension_category == BOLTCONN_CAT_E && b.fastener.preloaded && b.fastener.slip_resistant)
            return cat == BOLTCONN_CAT_B ? 641 : cat == BOLTCONN_CAT_C ? 769 : 513;
        return cat == BOLTCONN_CAT_B ? 129 : cat == BOLTCONN_CAT_C ? 257 : 1;
    case BOLT_KIND_RIVET: return 17;
    case BOLT_KIND_INJECTION: return cat == BOLTCONN_CAT_B ? 161 : cat == BOLTCONN_CAT_C ? 289 : 33;
    case BOLT_KIND_PIN: return 65;
    default: return 1;
    }
}

// Effective lengths, e_min and m of the T-stub in tension before its check.
void prepare_tstub(TStub_Record &t, FILE *list, int level) {
    if (t.bolts_per_row == 4) {
        int selector = -1;
        // Method 1 passes a selector: 0 for an extension, ih2 for an inner row beside a stiffener,
        // otherwise -1. The other methods leave it at -1.
        if (t.four_bolt_method == 1)
            selector = t.location == TSTUB_LOC_EXTENSION ? 0 : (t.inner_row && t.beside_stiffener) ? t.ih2 : -1;
        TStub_Print_Four_Bolt_Reference(t.four_bolt_method, selector, list, level);
    }
    // Written to the record before the effective lengths are worked out, so that the calculation
    // sees the plate width of the extension.
    if (t.location == TSTUB_LOC_EXTENSION) t.b_p = t.flange.l;
    // With given effective lengths nothing is derived: e and m go over unchanged, and the function
    // ends before the calculation that would replace the given lengths.
    if (t.leff_given) {
        t.e_min = t.e;
        t.m_calc = t.m;
        if (list && level >= 2) {
            OList_Printf(list, "%sminimaler Abstand der Schraubenachse vom Flanschrand e╬\\min╬r = e = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, t.e);
            OList_Add_Space_Before(0.3);
        }
        return;
    }
    // A single row has no neighbour to form a group with. The switch is changed in the record
    // itself and stays set after the report.
    if (t.rows == 1) t.rows_individually = 1;
    TStub_Effective_Lengths(&t, t.location, t.fastener.d_p, list, level, 0);
    t.e_min = TStub_Distance_E(t.location, 0, 0, t.e, t.e1, list, level);
    // The order of the distances differs between the two calls: e comes before e1 above, but m1
    // before m here.
    t.m_calc = TStub_Distance_M(t.location, 0, 0, 0, 0, t.m1, t.m, list, level);
}

// The values index the array of selection switches in GenConn_Print_Report and the titles in
// write_chapter, and the loops run from BOLTED to COMPRESSION. A new kind must keep the numbering
// unbroken and extend both arrays.
enum Kind { BOLTED, WELDED, TENSION, COMPRESSION };

// Attaches the sub-record and runs its check; returns its largest utilisation.
double run_check(General_Connection_Record *r, Kind kind, FILE *list, int level) {
    // The sub-record must already be attached; both callers run attach for the same kind just
    // before. The checks read the loads switch and the safety pointer from the sub-record, not
    // from r.
    switch (kind) {
    case BOLTED:
        BoltChk_Check_Connection(&r->bolted, list, level);
        return r->bolted.U_max;
    case WELDED:
        WeldChk_Check_Connection(&r->weld, list, level, 1, "");
        return r->weld.U_max;
    case TENSION:
        // Fills e_min and m_calc in the record, so it has to come before the tension check.
        prepare_tstub(r->tstub, list, level);
        TStub_Check_Tension(&r->tstub, list, level, 0);
        return r->tstub.u_max;
    default:
        TStub_Check_Compression(&r->compression, list, level, 0);
        return r->compression.u_max;
    }
}

void attach(General_Connection_Record *r, Kind kind) {
    switch (kind) {
    case BOLTED: BoltChk_Attach_General_Settings(r); break;
    case WELDED: WeldChk_Attach_General_Settings(r); break;
    case TENSION: TStub_Link_General(r); break;
    default: TStub_Link_Compression(r); break;
    }
}

void write_chapter(General_Connection_Record *r, Kind kind, FILE *list) {
    const Oliprops_Record &p = r->print;
    // Comes before the sketches as well as the check, because the plan of an extension reads
    // loads_given to decide whether one bolt or two are drawn.
    attach(r, kind);
    // The first entry is null because the bolted title depends on the fastener and comes from
    // bolted_title; the index is the Kind.
    static const char *const titles[4] = {nullptr, "Schweißverbindung"_cp, "T-Stummel mit Zugbeanspruchung",
                                          "T-Stummel mit Druckbeanspruchung"};
    const char *title = kind == BOLTED ? bolted_title(r->bolted) : titles[kind];
    OList_End_Paragraph(list);
    // More room is reserved when a sketch follows the heading.
    OLI_reserveSpaceCM(list, p.graphic ? 10.0f : 3.0f);
    OList_Heading_Bookmark(list, 1, OLI_BOOKMARK_ENTRY, "%s", title);
    OList_Printf(list, " ╬S%s, NA: %s\n"_cp, NormRef_Code_Name(13, 1, 1), Nad_Display_Name());
    OList_Add_Space_Before(0.3);
    // One heading serves both the input and the safety factors. With the graphic alone the sketch
    // follows the title directly.
    if (p.input_parameters || p.safety_factors) {
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        OList_Heading(list, 2, "Eingabeprotokoll");
        OList_Add_Space_Before(0.3);
    }
    if (p.graphic) {
        OList_End_Paragraph(list);
        switch (kind) {
        case BOLTED: BoltChk_Sketch_Connection(&r->bolted, list, p.drawing_scale); break;
        case WELDED: WeldChk_Sketch_Connection(&r->weld, list, p.drawing_scale); break;
        case TENSION:
            // The section comes first, then the plan. The plan call draws nothing when the
            // effective lengths are given.
            GenConn_Sketch_TStub_Tension(&r->tstub, list, p.drawing_scale, 1);
            GenConn_Sketch_TStub_Tension(&r->tstub, list, p.drawing_scale, 0);
            break;
        default: GenConn_Sketch_TStub_Compression(&r->compression, list, p.drawing_scale); break;
        }
    }
    if (p.input_parameters) {
        const int level = p.extra_information;
        switch (kind) {
        case BOLTED: BoltChk_Print_Input(&r->bolted, list, level); break;
        case WELDED: WeldChk_Print_Connection(&r->weld, list, level); break;
        case TENSION: TStub_Print_Input(&r->tstub, list, level); break;
        default: TStub_Print_Compression_Input(&r->compression, list, level); break;
        }
    }
    if (p.safety_factors) {
        OList_Printf(list, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, Rec_Line_Prefix);
        // The indent belongs to this object and ends with the block, so it covers the factor lines
        // but not the next heading.
        const OList_Indent in(list);
        Safety_Print(&r->safety, list, kind == BOLTED ? bolted_safety_bits(r->bolted) : kind == WELDED ? 2 : 4);
    }
    OList_End_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0f);
    OList_Heading(list, 2, "Tragfähigkeit"_cp);
    OList_Add_Space_Before(0.3);
    // The check runs whatever print settings are chosen, since its utilisation is needed for the
    // common result.
    collect(r->u_max, run_check(r, kind, list, p.result_detail));
    OList_Add_Space_Before(0.3);
}

}  // namespace

void GenConn_Print_Result(const General_Connection_Record *r, FILE *list) {
    // Runs no check itself: u_max and the error indications must come from checks made on this
    // record before.
    if (!r || !list) return;
    const double U = r->u_max;
    OList_End_Paragraph(list);
    OList_Heading_Bookmark(list, 1, OLI_BOOKMARK_ENTRY, "Ergebnis");
    OList_Add_Space_Before(0.3);
    // An error value such as -1 or a value from 999.999 upward gets no utilisation line; the
    // verdict further down still takes it into account.
    if (U > 0.001 && U < 999.999) {
        OList_Printf(list, "%s╬HMaximale Ausnutzung:  "_cp, Rec_Line_Prefix);
        OList_Printf(list, "U╬\\max╬r╬H = %.3lf  %s  1  %s"_cp, U, OList_Compare_Sign((float)U, 1.0f),
                     Rec_Verdict_Utilisation(U));
        OList_Printf(list, "\n");
    }
    bool error_line = false;
    // Prints one line per faulty connection and remembers that there was one. Each format must
    // take two strings, the line prefix and the red marks.
    const auto error = [&](bool on, const char *format) {
        if (!on) return;
        OList_Printf(list, format, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        error_line = true;
    };
    error(r->bolted_on && r->bolted.result_flags != 0, "%sFehler - Schraubenverbindung %s\n");
    error(r->weld_on && r->weld.error != 0, "%sFehler - Schweißverbindung %s\n"_cp);
    // Bit 1 of check_flags alone counts as an error here; other bits do not affect the verdict.
    error(r->tstub_on && (r->tstub.check_flags & 1), "%sFehler - T-Stummel unter Zugbelastung %s\n");
    const bool base_plate_error = r->compression_on && r->compression.error_flags != 0;
    error(base_plate_error, "%sFehler - T-Stummel unter Druckbelastung %s\n");
    const double tolerance = r->print.result_tolerance;
    // The tolerance is a percentage: with 3, a U of 1.02 passes and 1.04 does not. At exactly 1 no
    // tolerance is needed, so this is false and the plain verdict applies.
    const bool within_tolerance = U > 1 && U < 1 + tolerance / 100;
    // An error line outweighs the tolerance, so a connection with U = 1.02 and an error is still
    // reported as not ensured.
    if (base_plate_error || error_line || ((U > 1 || U < -0.001) && !within_tolerance)) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬B%s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Not_Ensured());
    } else if (within_tolerance) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬B%s╬r  (%.0lf%% Toleranz)\n"_cp, Rec_Line_Prefix, Rec_Verdict_Proven(), tolerance);
    } else if (r->print.result_detail >= 1) {
        // The plain positive verdict appears from detail 1 on, whereas a failure or a use of the
        // tolerance is printed at any detail.
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬B%s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Proven());
    }
    OList_Add_Space_Before(0.3);
}

namespace {

void four_bolt_literature(int model, FILE *list) {
    // Other method numbers print nothing.
    if (model == 0) {
        OList_Printf(list,
                     "%sSchlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige\n"_cp,
                     Rec_Line_Prefix);
        OList_Printf(list, "%s  Kopfplattenverbindungen mit 4 Schrauben in einer Schraubenreihe auf Grundlage\n",
                     Rec_Line_Prefix);
        OList_Printf(list, "%s  der prEN 1993-1-8:2003, Forschungsprojekt, AIF-Nr. 15059\n", Rec_Line_Prefix);
    } else if (model == 1) {
        OList_Printf(list, "%sDissertation (2008): Zum Tragverhalten von geschraubten momententragfähigen\n"_cp,
                     Rec_Line_Prefix);
        OList_Printf(list, "%s  Stirnplattenverbindungen mit 4 Schrauben in jeder Schraubenreihe\n", Rec_Line_Prefix);
    } else if (model == 2) {
        OList_Printf(list, "%sStahlbau-Praxis nach Eurocode 3, Band 3, Beuth Verlag GmbH, 2014\n", Rec_Line_Prefix);
    }
}

void write_rules(const General_Connection_Record *r, FILE *list) {
    OList_End_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0f);
    OList_Heading_Bookmark(list, 1, OLI_BOOKMARK_ENTRY, "Vorschriften");
    OList_Add_Space_Before(0.3);
    int codes[4] = {11, 12, 13, 4};
    // The fourth entry is listed just for a compression T-stub, so it must stay last in the array.
    const int n_codes = r->compression_on ? 4 : 3;
    for (int i = 0; i < n_codes; ++i) {
        // Emptied for each code, so that no line of the previous one can be printed again. The
        // loop below stops at the array size even if n is larger, and skips null entries.
        const char *lines[NORMREF_LINES] = {};
        const int n = NormRef_Literature_List(codes[i], lines);
        for (int k = 0; k < n && k < NORMREF_LINES; ++k)
            if (lines[k]) OList_Printf(list, "%s%s\n", Rec_Line_Prefix, lines[k]);
        if (n > 0) OList_Add_Space_Before(0.3);
    }
    if (r->tstub_on && r->tstub.bolts_per_row == 4) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        four_bolt_literature(r->tstub.four_bolt_method, list);
        OList_Printf(list, "\n");
        OList_Add_Space_Before(0.3);
    }
    OList_End_Paragraph(list);
}

}  // namespace

void GenConn_Print_Report(General_Connection_Record *r, FILE *list) {
    if (!r) return;
    Rec_Clear_Shared_Options(&r->options);
    // The maximum restarts from 0 at each report; with nothing selected it stays 0.
    r->u_max = 0;
    if (list) OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    // Must precede the checks, which reach these factors through the attached pointers. Factors
    // that are not standardised stay as entered.
    if (r->safety.standardised) Safety_Get_Annex_Gammas(r->safety.code_kind, r->safety.gamma);

    const int on[4] = {r->bolted_on, r->weld_on, r->tstub_on, r->compression_on};
    // Without a list the checks run at detail 0 and the print settings are ignored, but u_max
    // comes about in the same way.
    if (!list) {
        for (int k = BOLTED; k <= COMPRESSION; ++k) {
            if (!on[k]) continue;
            attach(r, Kind(k));
            collect(r->u_max, run_check(r, Kind(k), nullptr, 0));
        }
        return;
    }
    OList_Write_Remarks(list, r->print.remarks);
    int selected = 0;
    for (int k = BOLTED; k <= COMPRESSION; ++k) {
        if (!on[k]) continue;
        ++selected;
        write_chapter(r, Kind(k), list);
    }
    // With one connection its own chapter already gives the verdict, and without loads there is no
    // utilisation to compare.
    if (r->loads && selected >= 2) GenConn_Print_Result(r, list);
    if (r->print.annex_parameters) {
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        OList_Heading_Bookmark(list, 1, OLI_BOOKMARK_ENTRY, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
        Nad_Print_EC3_1_1_Table(list);
        if (r->compression_on) Nad_Print_EC2_Table(list);
    }
    if (r->print.rules) write_rules(r, list);
    OList_End_Paragraph(list);
    OList_Reset_Paragraph_Format();
}
