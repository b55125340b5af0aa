// The input page of an equivalent T-stub in tension (column flange, end plate between the beam
// flanges or end-plate extension, two or four bolts per row): the fastener and the check
// parameters on the left, the flange and backing or tension-stiffener plate, the row forces, the
// utilisation, the sketch and the notes on the model on the right.
#include "genconn_tstub_pages.h"

#include "bolt_page.h"
#include "genconn_page_rows.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "plate_page.h"
#include "svarea.h"

#include <algorithm>
#include <cstdio>

namespace {

using Column = GenConn_Column;

// The choice lists of the page, filled on every build.
struct TStub_Lists {
    // The page state keeps the zero-based position of the chosen entry, not the number shown: "4"
    // is entry 1, which the page tests with four_bolts_per_row == 1. Reordering the entries would
    // change that meaning.
    SvArea_Choice_Item bolts[2];
    // Also chosen by position: entry 1, "Diss. 2008", is what four_bolt_method == 1 selects, and
    // it changes the plate flags and brings back the choice of method.
    SvArea_Choice_Item model[3];
    // The shown numbers run one ahead of the stored ones, so method 0 is displayed as "1" and
    // explained as "= 1: standard".
    SvArea_Choice_Item method[2];
};

TStub_Lists &lists()
{
    // One static object serves every call, so the arrays passed to the choice lists still exist
    // after the page function returns. The items are assigned anew each time and so take the
    // colours valid at that moment.
    static TStub_Lists l;
    const Screen_Colour_Set &c = Screen_Colours;
    l.bolts[0] = SvArea_Choice_Item{c.black, "2"};
    l.bolts[1] = SvArea_Choice_Item{c.red, "4"};
    l.model[0] = SvArea_Choice_Item{c.black, "AIF-Bericht"};
    l.model[1] = SvArea_Choice_Item{c.black, "Diss. 2008"};
    l.model[2] = SvArea_Choice_Item{c.black, "Handb.2014"};
    l.method[0] = SvArea_Choice_Item{c.black, "1"};
    l.method[1] = SvArea_Choice_Item{c.black, "2"};
    return l;
}

// A note under a row: index font, 12 pixels below it.
void note(int area, int x, int y, const char *text, int colour)
{
    SvArea_Add_Text(area, x, y + 12, text, Screen_Colours.font_small, colour, 0);
}

} // namespace

// The location, the bolts per row and the four-bolt model are read once at the start and steer the
// whole layout, so a new choice shows only at the next build. Building is not read-only: depending
// on these choices it copies the flange length to the stiffener plate, sets b_st and clears e1,
// m1, at_free_edge or extension_stiffener in the record. A null r or y returns before anything is
// touched.
void GenConn_Page_TStub(TStub_Record *r, int area, int x, int *y, int row_step, int half_step, int right,
                        int editable)
{
    if (!r || !y) return;
    const Screen_Colour_Set &c = Screen_Colours;
    GenConn_Page_State_Record &s = GenConn_Page_State;
    TStub_Lists &l = lists();
    const bool ed = editable != 0, loads = r->loads_given != 0;
    const int loc = r->location;
    const bool column = loc == TSTUB_LOC_COLUMN_FLANGE, extension = loc == TSTUB_LOC_EXTENSION;
    const bool four = s.four_bolts_per_row == 1;
    const bool model_1 = r->four_bolt_method == 1;
    const Column col{area, x + 190, x + 198, x + 220, x + 285, editable};
    const int label = Column::label_colour(ed);
    const int material = r->tension_mode ? 0x00 : 0x01;
    // The flange flags combine two independent decisions. With tension_mode at 0, an extension
    // gives 0x50 | 0x01 = 0x51 and a two-bolt column flange gives 0x41; a set tension_mode clears
    // the lowest bit, giving 0x50 and 0x40. Four bolts count like the extension only with model
    // entry 1.
    const int flange_flags = (extension || (four && model_1)) ? 0x50 | material : 0x40 | material;

    // Upper block: the fastener on the left, the flange and its backing or stiffener on the right.
    const int y0 = *y;
    // The fastener and the flange both start at y0 and advance separate cursors, which are
    // compared only when the parameter heading is placed.
    int yl = y0;
    Bolt_Build_Page(&r->fastener, area, x, &yl, row_step, half_step, right, editable, 0x86, 1);
    int yr = y0;
    SvArea_Add_Text(area, x + 492, yr, "T-Stummelflansch", c.font_bold, c.black, 0);
    SvArea_Add_Text(area, x + 602, yr, column ? "(Stützenflansch)"_cp : "(Stirnblech)", c.font_normal, label, 0);
    yr += row_step;
    Plate_Build_Page(&r->flange, area, x + 492, &yr, row_step, half_step, 0, editable, label, flange_flags, "f");
    if (!four) {
        // Only a column flange with two bolts per row can be given a backing plate, and its
        // thickness is asked for only once the box is ticked.
        if (column) {
            yr += 5;
            const int L = Plate_Set_Page_Layout(0);
            SvArea_Add_Check_Box(area, x + 512, yr, "Verstärkung"_cp, c.font_normal, label, &r->backing_plate,
                                 col.cell(true));
            if (r->backing_plate) col.plate_thickness(x, yr, L, &r->t_p, ed);
            yr += row_step;
        }
    } else {
        yr += 5;
        SvArea_Add_Text(area, x + 492, yr, "Zugsteife", c.font_bold, c.black, 0);
        if (!column) SvArea_Add_Text(area, x + 552, yr, "(Trägerzugflansch)"_cp, c.font_normal, label, 0);
        yr += row_step;
        int flags = 0x40;
        // On an end plate the stiffener takes over the flange flags with model entry 1 and
        // otherwise 0x40 with the tension_mode bit. On a column it keeps plain 0x40, and its
        // length is copied from the flange before the plate is built, so the fields start from the
        // current value.
        if (!column) flags = model_1 ? flange_flags : 0x40 | material;
        else r->web_plate.l = r->flange.l;
        Plate_Build_Page(&r->web_plate, area, x + 492, &yr, row_step, half_step, 0, editable, label, flags, "st");
        // The stiffener width used elsewhere is a copy of the plate length, so it has to be taken
        // again whenever web_plate.l is set.
        r->b_st = r->web_plate.l;
    }
    const int yh = col.parameter_heading(x, y0, std::max({y0, yl, yr}), row_step, right);
    yl = yh + row_step;
    SvArea_Add_Check_Box(area, x + 20, yl, "Vorgabe der wirksamen Längen"_cp, c.font_normal, label, &r->leff_given,
                         col.cell(true));
    yl += row_step;

    // Location, rows and the effective lengths.
    const double n_page = s.tstub_row_count;
    // The entered row count is a double, so the page compares it with a margin: 1.0 stays below
    // 1.1 and means a single row, 2.0 means a group. The integer rows governs the later distance
    // and force rows.
    const int rows = GenConn_TStub_Page_Rows(r);
    // Computed effective lengths need the location and the bolt rows as input; given lengths
    // replace all of that with the two sums for modes 1 and 2.
    if (!r->leff_given) {
        int *enable = col.cell(true);
        SvArea_Add_Radio_Button(area, x + 20, yl, "Tragfähigkeit des Stützenflanschs"_cp, c.font_normal, label,
                                TSTUB_LOC_COLUMN_FLANGE, &r->location, enable);
        if (column) {
            yl += half_step;
            SvArea_Add_Check_Box(area, x + 40, yl,
                                 n_page >= 1.1 ? "eine Schraubenreihe neben einer Steife" : "Schraubenreihe neben einer Steife",
                                 c.font_normal, c.black, &r->beside_stiffener, enable);
        }
        yl += row_step;
        SvArea_Add_Radio_Button(area, x + 20, yl, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen"_cp,
                                c.font_normal, label, TSTUB_LOC_END_PLATE, &r->location, enable);
        if (loc == TSTUB_LOC_END_PLATE) {
            // The end plate between the flanges has three cases. A group gets only a note that its
            // first row lies beside the tension flange, a single inner row gets a check box for
            // this, and a single outer row gets no control while at_free_edge is reset to 0.
            if (n_page >= 1.1) {
                note(area, x + 40, yl, "erste Schraubenreihe neben dem Trägerzugflansch"_cp, label);
                yl += 12;
            } else if (r->inner_row) {
                yl += half_step;
                SvArea_Add_Check_Box(area, x + 40, yl, "Schraubenreihe neben dem Trägerzugflansch"_cp, c.font_normal,
                                     c.black, &r->beside_stiffener, enable);
                // Both buttons write the same ih2, 1 for IH2 and 0 for IH4, and they appear only
                // for four bolts in a row beside the tension flange.
                if (four && r->beside_stiffener) {
                    yl += half_step;
                    SvArea_Add_Radio_Button(area, x + 40, yl, "IH2-Anschluss", c.font_normal, c.black, 1, &r->ih2,
                                            enable);
                    SvArea_Add_Radio_Button(area, x + 210, yl, "IH4-Anschluss", c.font_normal, c.black, 0, &r->ih2,
                                            enable);
                }
            } else {
                r->at_free_edge = 0;
            }
        }
        yl += row_step;
        SvArea_Add_Radio_Button(area, x + 20, yl, "Tragfähigkeit des Stirnblechs - überstehender Teil"_cp,
                                c.font_normal, label, TSTUB_LOC_EXTENSION, &r->location, enable);
        if (extension) {
            note(area, x + 40, yl, "nur eine Schraubenreihe neben dem Trägerzugflansch"_cp, label);
            // Every build with the extension selected clears this value, so one set beforehand
            // does not survive.
            r->extension_stiffener = 0;
            yl += 12 + half_step;
            SvArea_Add_Check_Box(area, x + 40, yl, "Berechnung als L-Stummel (reduzierter T-Stummel)", c.font_normal,
                                 label, &r->l_stub, enable);
        }
        yl += row_step;
        // The extension is limited to one bolt row, as its note says, so it is offered neither a
        // row count nor the choices that depend on it.
        if (!extension) {
            int *cell = col.cell(true);
            col.text(x, yl, "Anzahl der Schraubenreihen", ed);
            col.symbol(x + 190, x + 198, yl, "n", "b", ed);
            col.field(yl, &s.tstub_row_count, "%6.0f", nullptr, GenConn_Row_Count_Check, cell, ed);
            SvArea_Add_Text(area, x + 285, yl, n_page < 1.1 ? "= 1: Schraubenreihe einzeln" : "> 1: Schraubengruppe",
                            c.font_normal, label, 0);
            if (column) note(area, x, yl, "2 Schrauben je Reihe", label);
            yl += row_step;
            // Adding 0.1 before the cast keeps a value just under a whole number from dropping a
            // row: 1.95 becomes 2. A single row asks whether it is an inner or outer one, and
            // inner_row then decides at the next build whether the check box beside the tension
            // flange appears; a group can instead be viewed row by row.
            if (static_cast<int>(n_page + 0.1) < 2) {
                SvArea_Add_Radio_Button(area, x + 210, yl, "innere Schraubenreihe", c.font_normal, label, 1,
                                        &r->inner_row, cell);
                yl += half_step;
                SvArea_Add_Radio_Button(area, x + 210, yl, "äußere Schraubenreihe"_cp, c.font_normal, label, 0,
                                        &r->inner_row, cell);
            } else {
                SvArea_Add_Check_Box(area, x + 210, yl, "l     für: Schraubenreihe einzeln betrachtet"_cp,
                                     c.font_normal, c.black, &r->rows_individually, cell);
                // The small index fills the gap left after the "l" in the check box text, so both
                // must be moved together.
                SvArea_Add_Text(area, x + 214, yl + 2, "eff", c.font_small, c.black, 0);
            }
            yl += row_step;
        }
    } else {
        int *enable = col.cell(true);
        const char *sum_l = "▓ l"_cp;
        col.text(x + 20, yl, "für Modus 1"_cp, ed);
        col.symbol(x + 160, x + 178, yl, sum_l, "eff,1", ed);
        col.field(yl, &r->leff_1, "%6.1f", "mm", Page_Clamp_Non_Negative, enable, ed);
        yl += row_step;
        col.text(x + 20, yl, "für Modus 2"_cp, ed);
        col.symbol(x + 160, x + 178, yl, sum_l, "eff,2", ed);
        col.field(yl, &r->leff_2, "%6.1f", "mm", Page_Clamp_Non_Negative, enable, ed);
        yl += row_step;
        SvArea_Add_Check_Box(area, x + 40, yl, "Berechnung als L-Stummel (reduzierter T-Stummel)", c.font_normal,
                             label, &r->l_stub, enable);
        yl += row_step + 12;
    }

    // Bolts per row, the four-bolt model and the distances.
    int *enable = col.cell(true);
    // A column flange offers no choice here; its row count carries the note of two bolts per row
    // instead.
    if (!column) {
        col.text(x, yl, "Anzahl Schrauben je Reihe", ed);
        SvArea_Add_Choice_List(area, x + 242, yl, l.bolts, c.font_normal, 1, 2, &s.four_bolts_per_row, enable);
        yl += row_step;
    }
    // One distance row: "Schraubenabstand" (or its own label), symbol, field, "mm" and its note.
    auto distance = [&](const char *lab, const char *sym, const char *idx, int x_idx, double *v, const char *n1,
                        const char *n2 = nullptr) {
        // Unlike a plain text row, this helper advances yl itself. With a row step of 20, a row
        // with one note takes 20 pixels and a row with two notes 32, because the second note lies
        // 12 below the first. Calls therefore stack in the order they are written, and no step may
        // be added after them.
        col.text(x, yl, lab, ed);
        col.symbol(x + 190, x_idx, yl, sym, idx, ed);
        col.field(yl, v, "%6.1f", "mm", Page_Clamp_Non_Negative, enable, ed);
        if (n1) note(area, x, yl, n1, label);
        if (n2) {
            note(area, x, yl + 12, n2, label);
            yl += 12;
        }
        yl += row_step;
    };
    if (four) {
        col.text(x, yl, "Berechnungsmethode", ed);
        SvArea_Add_Choice_List(area, x + 178, yl, l.model, c.font_normal, 9, 3, &r->four_bolt_method, enable);
        yl += row_step;
        if (column) r->web_plate.l = r->flange.l;
        r->b_st = r->web_plate.l;
        distance("Abstand", "w", "", x + 198, &r->w, "der äußeren von der inneren Schraube"_cp);
    }
    const bool computed = !r->leff_given;
    distance("Schraubenabstand", "e", "", x + 198, &r->e,
             !computed ? "zum Flanschrand" : column ? "zum Flanschrand der Stütze"_cp : "zum seitl. Rand des Stirnblechs");
    // With computed lengths the extension has no m row; its distance to the beam flange is entered
    // as m1 further down. With given lengths m is asked for at every location.
    if (!(computed && extension)) {
        const char *m_note = !computed ? "zum Steganschnitt"
                             : column  ? "zum Steg der Stütze"_cp
                             : loc == TSTUB_LOC_END_PLATE ? "zum Steg des Trägers"_cp
                                                          : "zum Trägerzugflansch"_cp;
        distance("Schraubenabstand", "m", "", x + 198, &r->m, m_note);
        // The distance m2 matters with four bolts, or when a row with computed lengths lies beside
        // a stiffener or flange; otherwise the row is left out and the stored value stays.
        if (four || (computed && r->beside_stiffener)) {
            const char *m2_note = column ? "zur nächsten Stegsteife"_cp
                                  : loc == TSTUB_LOC_END_PLATE ? "zum Flansch des Trägers"_cp
                                                               : nullptr;
            distance("Schraubenabstand", "m", "2", x + 200, &r->m2, m2_note);
        }
    }
    // An end distance is asked for where the row can have a free end: at the extension, on a
    // column flange or in a group. A single row on the end plate between the flanges falls to the
    // other branch, which sets e1 and m1 to 0. With given lengths neither branch runs and both
    // keep their stored values.
    if (computed && (extension || rows > 1 || column)) {
        distance("Schraubenabstand (Endreihe)", "e", "1", x + 198, &r->e1,
                 column ? "zum freien Ende des Stützenflanschs"_cp : "zum freien Ende des Anschlussblechs",
                 column ? "e1 = 0: kein freies Ende vorhanden" : loc == TSTUB_LOC_END_PLATE ? "e1 = 0: Druckflansch vorhanden"
                                                                                         : nullptr);
        // Away from the extension m1 is cleared, so a value entered there does not linger after a
        // change of location.
        if (extension)
            distance("Schraubenabstand", "m", "1", x + 200, &r->m1, "zum Flansch des Trägers"_cp);
        else
            r->m1 = 0;
        if (rows > 1) distance("Schraubenabstand", "p", "", x + 198, &r->p, "zwischen den Reihen");
    } else if (computed && loc == TSTUB_LOC_END_PLATE && rows == 1) {
        r->e1 = r->m1 = 0;
    }
    // Four bolts per row need one more thickness: the weld at the tension flange for the
    // extension, the T-stub web everywhere else.
    if (four) {
        if (extension)
            distance("Schweißnahtdicke"_cp, "a", "st", x + 198, &r->a_st, "am Trägerzugflansch"_cp);
        else
            distance("Dicke", "t", "w", x + 196, &r->t_w, "des T-Stummelstegs");
    }
    // With four bolts the choice between the two methods is offered only for model entry 1; with
    // the other models the stored method stays as it is.
    if (!four || model_1) {
        col.text(x, yl, "Verfahren", ed);
        SvArea_Add_Choice_List(area, x + 220, yl, l.method, c.font_normal, 2, 2, &r->method, enable);
        SvArea_Add_Text(area, x + 285, yl, r->method == 0 ? "= 1: standard" : "= 2: alternativ", c.font_normal, label,
                        0);
        yl += row_step;
    }
    if (extension && !four && loads) {
        SvArea_Add_Check_Box(area, x + 20, yl, "Nachweis für nur eine Schraube im Überstand"_cp, c.font_normal, label,
                             &r->one_bolt_extension, enable);
        yl += row_step;
    }

    // Right column: the row forces and the utilisation.
    yr = yh;
    if (loads) {
        int *cell = col.cell(true);
        SvArea_Add_Text(area, x + 492, yr, "Belastung", c.font_bold, c.black, 0);
        yr += row_step;
        int last = yr;
        // Each row has its own force, entered per bolt: three rows edit f_t_ed[0] to f_t_ed[2] and
        // are labelled "in Reihe 1" to "in Reihe 3". A single row gets no such label.
        for (int i = 0; i < rows; ++i) {
            col.design_force(x + 492, x + 742, yr, "Bemessungswert der Zugkraft", "t,Ed", &r->f_t_ed[i], cell, ed);
            if (rows > 1) {
                char in_row[32];
                std::snprintf(in_row, sizeof in_row, "in Reihe %d", i + 1);
                col.text(x + 669, yr, in_row, ed);
            }
            note(area, x + 492, yr, "je Schraube", label);
            // The position of the latest force row is kept because yr already points below it.
            // With rows at 300, 320 and 340, last is 340 and yr 360, so the line is drawn at 357,
            // just under the final note.
            last = yr;
            yr += row_step;
        }
        if (ed) {
            SvArea_Add_Line(area, x + 742, last + 17, x + 877, last + 17, label);
            GenConn_Add_Utilisation(area, x + 492, x + 742, x + 792, yr, r->u_max, -1);
            yr += row_step;
        }
        SvArea_Add_Line(area, x + 492, yr, right - 10, yr, c.grey);
        yr += row_step;
    }

    // The sketch and the notes on the model.
    col.cell(true);
    SvArea_Add_Paint_Callback(area, x + 492, yr, right - 10, yr + 200, r, GenConn_Paint_TStub);
    // The cursor moves by the sketch_height of the page state, while the paint rectangle is always
    // 200 high.
    yr += s.sketch_height + row_step;
    // The notes wait for a utilisation above 0.01. Each call returns the position for the next
    // note, and the 12 taken off after the last one brings yr back before the normal row step is
    // added.
    if (r->u_max > 0.01) {
        // The uses of the model.
        int yn = col.model_note(x + 492, yr + 14,
                                "Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung"_cp);
        yn = col.model_note(x + 492, yn, "- eines Stützenflanschs mit Biegebeanspruchung"_cp);
        yn = col.model_note(x + 492, yn, "- eines Stirnblechs mit Biegebeanspruchung");
        yn = col.model_note(x + 492, yn, "- eines Flanschwinkels mit Biegebeanspruchung");
        yn = col.model_note(x + 492, yn, "- einer Fußplatte mit Biegebeanspruchung aus Zug"_cp) - 12;
        yr = yn + row_step;
    }
    // The note receives the address of yr, so it has to come before the column ends are compared
    // if its height is to count.
    if (four) Bolt_Add_Four_Bolt_Note(area, x + 492, &yr, row_step, c.blue);
    const int end = std::max(yr, yl);
    // The divider stops one row step above the common end, because both cursors have already
    // stepped past their last row.
    SvArea_Add_Line(area, x + 472, yh, x + 472, end - row_step, c.grey);
    Gfx_Next_Page_Item(editable);
    *y = end;
}
