// Input report of the T-stub in tension before its check: flange, backing plate and tension
// stiffener, fasteners, row forces and the check parameters, worded for the column flange, the end
// plate between the beam flanges and the end-plate extension with two or four bolts per row.
#include "tstub.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace {

// Prints the data of a tension T-stub as report lines, from the plates and bolts through the loads
// to the check parameters. The entry function leaves the record unchanged and shows the row flags
// as they stand. It takes one of two ways for the geometry: given effective lengths are printed
// with a few distances, otherwise the distances are chosen by location. The small helpers share
// the fixed wording, and a format handed to this one must take the line prefix and then one
// double.
void line(FILE *list, const char *format, double value) { OList_Printf(list, format, Rec_Line_Prefix, value); }

// The single row of a T-stub with one row: inner or end row and where it lies.
void single_row(const TStub_Record *t, FILE *list, const char *beside_text) {
    OList_Printf(list, "%sSchraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n"_cp,
                 Rec_Line_Prefix);
    OList_Printf(list, t->inner_row ? "%sinnere Schraubenreihe" : "%säußere Schraubenreihe"_cp, Rec_Line_Prefix);
    // The two additions exclude each other: the stiffener text belongs to an inner row, the free
    // edge to an outer one. A flag that does not fit the row is passed over without a message.
    if (t->inner_row && t->beside_stiffener) OList_Printf(list, "%s", beside_text);
    if (!t->inner_row && t->at_free_edge) OList_Printf(list, " am freien Zugrand");
    OList_Printf(list, "\n");
}

// Here beside_line is a complete format with its own prefix and newline. The text handed to
// single_row is a fragment appended to a line already begun, so the two are not interchangeable.
void several_rows(const TStub_Record *t, FILE *list, const char *beside_line) {
    line(list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", t->p);
    if (t->rows_individually)
        OList_Printf(list, "%sSchraubenreihe einzeln betrachtet\n", Rec_Line_Prefix);
    else
        OList_Printf(list, "%sSchraubenreihe als Teil einer Gruppe von Schraubenreihen betrachtet\n", Rec_Line_Prefix);
    if (t->beside_stiffener) OList_Printf(list, beside_line, Rec_Line_Prefix);
}

// These formats are shared by the two geometry branches, so a distance reads the same whether the
// effective lengths are given or calculated.
const char *const kW = "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n";
const char *const kM2 = "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n"_cp;
const char *const kMBeam = "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n"_cp;

// Used when the effective lengths are to be calculated. It prints the distances that belong to the
// location, and it relies on the caller for a valid record and list.
void computed_geometry(const TStub_Record *t, FILE *list) {
    const bool four = t->bolts_per_row == 4;
    const char *e_plate = "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n";
    if (four) {
        if (t->location == TSTUB_LOC_EXTENSION)
            line(list, "%sSchweißnahtdicke am Trägerzugflansch a╬\\st╬r = %.1lf mm\n"_cp, t->a_st);
        line(list, kW, t->w);
    }
    switch (t->location) {
    case TSTUB_LOC_EXTENSION:
        line(list, e_plate, t->e);
        line(list, "%sAbstand der Schraubenachse zum Zugrand des Anschlussblechs e╬\\1╬r = %.1lf mm\n"_cp, t->e1);
        line(list, "%sAbstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m╬\\1╬r = %.1lf mm\n"_cp, t->m1);
        break;
    case TSTUB_LOC_END_PLATE:
        line(list, e_plate, t->e);
        // An e1 of up to 0.1 mm counts as not entered and gets no line. The column flange below
        // prints its e1 in any case.
        if (t->e1 > 0.1)
            line(list,
                  "%sAbstand der Schraubenachse zum freien Ende des Anschlussblechs (Endreihe) e╬\\1╬r = %.1lf mm\n"_cp,
                  t->e1);
        line(list, kMBeam, t->m);
        if (t->beside_stiffener) line(list, kM2, t->m2);
        if (four) line(list, "%sDicke des T-Stummelstegs t╬\\w╬r = %.1lf mm\n"_cp, t->t_w);
        if (t->rows == 1) {
            single_row(t, list, " neben dem Trägerzugflansch"_cp);
        } else {
            OList_Printf(list, "%sAnzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = %d\n"_cp, Rec_Line_Prefix,
                         t->rows);
            several_rows(t, list, "%sEine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch\n"_cp);
        }
        break;
    // Catches the column flange and also any location value not named above, so the report still
    // shows a geometry.
    default:
        line(list, "%sAbstand der Schraubenachse zum Flanschrand der Stütze e = %.1lf mm\n"_cp, t->e);
        line(list, "%sAbstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) e╬\\1╬r = %.1lf mm\n"_cp,
              t->e1);
        line(list, "%sAbstand der Schraubenachse zum Steganschnitt der Stütze m = %.1lf mm\n"_cp, t->m);
        if (t->beside_stiffener)
            line(list, "%sAbstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m╬\\2╬r = %.1lf mm\n"_cp,
                  t->m2);
        if (four) line(list, "%sStegdicke der Stütze t╬\\w╬r = %.1lf mm\n"_cp, t->t_w);
        if (t->rows == 1) {
            single_row(t, list, " neben einer Steife");
        } else {
            OList_Printf(list, "%sAnzahl Schraubenreihen (%d Schrauben je Reihe) n╬\\b╬r = %d\n"_cp, Rec_Line_Prefix,
                         t->bolts_per_row, t->rows);
            several_rows(t, list, "%sEine (innere) Schraubenreihe befindet sich neben einer Steife\n");
        }
        break;
    }
}

}  // namespace

void TStub_Print_Input(const TStub_Record *t, FILE *list, int flags) {
    if (!t || !list) return;
    const bool four = t->bolts_per_row == 4;
    // The dissertation wording needs both four bolts and method 1; a method value left in a
    // two-bolt record has no effect.
    const bool dissertation = four && t->four_bolt_method == 1;

    OList_Printf(list, "%s╬HT-Stummelflansch╬r mit "_cp, Rec_Line_Prefix);
    // The two masks differ in bit 0x10, which is set for the extension and for the dissertation
    // method. The stiffener below uses another condition: an extension with four bolts and a
    // different method gets 0x51 here but 0x41 there.
    Plate_Print(&t->flange, list, (t->location == TSTUB_LOC_EXTENSION || dissertation) ? 0x51 : 0x41, flags, "f");
    // The backing plate is mentioned for a column flange with two bolts per row. Elsewhere the
    // flag is ignored, even if it is set.
    if (!four && t->location == TSTUB_LOC_COLUMN_FLANGE && t->backing_plate) {
        const OList_Indent in(list);
        OList_Printf(list, "%sVerstärkungsblech mit "_cp, Rec_Line_Prefix);
        OList_Printf(list, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, t->t_p);
    }
    if (four) {
        OList_Printf(list, "%s╬HZugsteife╬r mit "_cp, Rec_Line_Prefix);
        Plate_Print(&t->web_plate, list, (t->location == TSTUB_LOC_COLUMN_FLANGE || !dissertation) ? 0x41 : 0x51, flags,
                    "st");
    }
    OList_Printf(list, "%s╬HVerbindungsmittel\n"_cp, Rec_Line_Prefix);
    {
        // The block limits the life of the indent object to the fastener lines, so the next
        // heading starts at the outer level again.
        const OList_Indent in(list);
        Bolt_Print(&t->fastener, -1, 6, list, flags);
        if (t->t_2 > 0.1) line(list, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n"_cp, t->t_2);
    }

    if (t->loads_given) {
        OList_Printf(list, "%s╬HBelastung\n"_cp, Rec_Line_Prefix);
        const OList_Indent in(list);
        // The row count is cut to TSTUB_MAX_ROWS so that the loop does not read past the end of
        // the row forces.
        const int rows = t->rows < TSTUB_MAX_ROWS ? t->rows : TSTUB_MAX_ROWS;
        for (int i = 1; i <= rows; ++i) {
            OList_Printf(list, "%sBemessungswert der Zugkraft je Schraube ", Rec_Line_Prefix);
            // The row number counts from 1 in the text and from 0 in the array. Forces are held in
            // N: 125000 is printed as 125.0 kN. With a single row the number is left out.
            if (t->rows > 1) OList_Printf(list, "in Reihe %d ", i);
            OList_Printf(list, "F╬\\t,Ed╬r = %.1lf kN\n"_cp, t->f_t_ed[i - 1] * 0.001);
        }
    }

    OList_Printf(list, "%s╬HNachweisparameter\n"_cp, Rec_Line_Prefix);
    const OList_Indent in(list);
    // With given effective lengths the heading for the location is dropped, and the distances
    // further down are worded without regard to it as well.
    if (!t->leff_given) {
        if (t->location == TSTUB_LOC_COLUMN_FLANGE) {
            OList_Printf(list, "%sNachweis des Stützenflanschs\n"_cp, Rec_Line_Prefix);
        } else if (t->location == TSTUB_LOC_END_PLATE) {
            OList_Printf(list, "%sNachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n"_cp,
                         Rec_Line_Prefix);
        } else if (t->location == TSTUB_LOC_EXTENSION) {
            OList_Printf(list, "%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n"_cp,
                         Rec_Line_Prefix);
            // These lines are advice to the user about the stiffener's height and thickness;
            // nothing is compared here.
            if (t->extension_stiffener) {
                OList_Printf(list, "%szusätzliche Steife im Stirnblechüberstand:"_cp, Rec_Line_Prefix);
                OList_Printf(list, "  Die Höhe der Steife sollte der Überstandhöhe entsprechen.\n"_cp);
                OList_Printf(list, "%s  Die Dicke der Steife sollte nicht kleiner sein als die Trägerstegdicke.\n"_cp,
                             Rec_Line_Prefix);
            }
        }
    }
    if (four) {
        OList_Printf(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d"_cp, Rec_Line_Prefix, 4);
        // The connection type is added just for an inner row beside a stiffener.
        if (t->inner_row && t->beside_stiffener) OList_Printf(list, " (%s-Anschluss)", t->ih2 ? "IH2" : "IH4");
        OList_Printf(list, "\n");
        OList_Printf(list, "%sBerechnungsmethode nach %s\n", Rec_Line_Prefix,
                     TStub_Four_Bolt_Citation(t->four_bolt_method));
    } else {
        OList_Printf(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d\n"_cp, Rec_Line_Prefix,
                     t->bolts_per_row);
    }
    // The stored method counts from 0, so 0 is printed as "Verfahren 1". Four bolts with a method
    // other than the dissertation's have no such choice to report, and the line is left out.
    if (!four || dissertation) OList_Printf(list, "%sAnwendung von Verfahren %d\n", Rec_Line_Prefix, t->method + 1);

    // Given effective lengths replace the location-dependent geometry. e, m and the lengths for
    // modes 1 and 2 are printed in both cases; w and m2 are added for four bolts, m2 just beside a
    // stiffener.
    if (t->leff_given) {
        if (four) {
            line(list, kW, t->w);
            line(list, "%sAbstand der Schraubenachse zum seitlichen Rand des Stirnblechs e = %.1lf mm\n", t->e);
            line(list, kMBeam, t->m);
            if (t->beside_stiffener) line(list, kM2, t->m2);
        } else {
            line(list, "%sAbstand der Schraubenachse zum Flanschrand e = %.1lf mm\n", t->e);
            line(list, "%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm\n", t->m);
        }
        line(list, "%sWirksame Länge des T-Stummels für Modus 1 ▓l╬\\eff,1╬r = %.1lf mm\n"_cp, t->leff_1);
        line(list, "%sWirksame Länge des T-Stummels für Modus 2 ▓l╬\\eff,2╬r = %.1lf mm\n"_cp, t->leff_2);
    } else {
        computed_geometry(t, list);
    }
    // The L-stub note needs given effective lengths or an extension; in other cases the flag has
    // no effect on the report.
    if (t->l_stub && (t->leff_given || t->location == TSTUB_LOC_EXTENSION))
        OList_Printf(list, "%sBerechnung als L-Stummelflansch (reduzierter T-Stummelflansch)\n", Rec_Line_Prefix);
    // The note on a single bolt appears for an extension with two bolts per row and given loads,
    // because it describes how the loads are verified.
    if (t->location == TSTUB_LOC_EXTENSION && !four && t->one_bolt_extension && t->loads_given)
        OList_Printf(list, "%sNachweis für nur eine Schraube im Überstand\n"_cp, Rec_Line_Prefix);
    OList_Printf(list, "\n");
}
