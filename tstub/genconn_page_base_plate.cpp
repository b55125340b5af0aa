// The input page of a base plate as equivalent T-stub in compression: its sketch and the check
// parameters (joint coefficient, load spreading, concrete or grout strength, projections, column
// plate) on the left, the plate, the compression force, the utilisation and notes on the right.
#include "genconn_tstub_pages.h"

#include "genconn_page_rows.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "plate_page.h"
#include "svarea.h"

#include <algorithm>

// Both columns are laid out with their own cursor, yl on the left and yr on the right, starting
// from *y. The plate builder moves yr through its address, and the lower of the two ends goes back
// to the caller in *y. A null r or y leaves the page unbuilt. Which rows appear is decided once
// per call from the record's values, so an entry that changes the layout shows only at the next
// build.
void GenConn_Page_Base_Plate(TStub_Compression_Record *r, int area, int x, int *y, int row_step, int half_step,
                             int right, int editable)
{
    if (!r || !y) return;
    const Screen_Colour_Set &c = Screen_Colours;
    const GenConn_Page_State_Record &s = GenConn_Page_State;
    const bool ed = editable != 0, loads = r->loads_given != 0;
    // An entered c2 of 0.1 or more counts as given; 0.1 is the smallest step its "%6.1f" field can
    // show. With 0.0 the page is titled "Fußplatte", the plate symbols get "p" and the width b_s
    // is asked for; with 25.0 it becomes "T-Stummelflansch" with "f", and the b_s row drops out.
    const bool given_c2 = r->c2 >= 0.1;
    const GenConn_Column col{area, x + 210, x + 218, x + 240, x + 305, editable};
    const int label = c.black, unit = GenConn_Column::unit_colour(ed);
    const int flags = r->check_mode ? 0x40 : 0x41;

    // The sketch first, the plate beside it; one cell serves the left column and the plate.
    const int y0 = *y;
    int *enable = col.cell(true);
    SvArea_Add_Paint_Callback(area, x + 10, y0, x + 462, y0 + 160, r, GenConn_Paint_Base_Plate);
    // The space kept free comes from sketch_height in the page state, not from the 160 pixels of
    // the paint rectangle, so changing one does not change the other.
    const int sketch_end = y0 + s.sketch_height + row_step;
    int yr = y0;
    SvArea_Add_Text(area, x + 492, yr, given_c2 ? "T-Stummelflansch" : "Fußplatte"_cp, c.font_bold, c.black, 0);
    yr += row_step;
    Plate_Build_Page(&r->plate, area, x + 492, &yr, row_step, half_step, 0, editable, label,
                     given_c2 ? flags | 0x20 : flags | 0x30, given_c2 ? "f" : "p");
    const int yh = col.parameter_heading(x, y0, std::max({y0, sketch_end, yr + 5}), row_step, right);
    int yl = yh + row_step;

    // The parameter rows.
    auto row = [&](const char *text, const char *sym, const char *idx, int x_idx, double *v, const char *format,
                   SvArea_Value_Check check, const char *u) {
        // The row is drawn at the current yl without advancing it, so callers can add texts to the
        // same row before they step on. A null text, symbol or unit leaves out just that part.
        if (text) SvArea_Add_Text(area, x, yl, text, c.font_normal, label, 0);
        if (sym) col.symbol(x + 210, x_idx, yl, sym, idx, true);
        SvArea_Add_Float_Field(area, x + 240, yl, v, format, c.font_normal, label, enable);
        // The check is set on the area without naming a field, so it has to follow its own field
        // directly.
        SvArea_Set_Value_Check(area, check);
        if (u) SvArea_Add_Text(area, x + 305, yl, u, c.font_normal, unit, 0);
    };
    row("Anschlussbeiwert", "╗"_cp, "j", x + 218, &r->beta_j, "%6.4f", GenConn_Joint_Coefficient_Check, nullptr);
    yl += row_step;
    SvArea_Add_Text(area, x, yl, "Lastausbreitungsfaktor", c.font_normal, label, 0);
    // The gaps in "A   /A" are filled by the two small indices, 10 and 38 pixels further right and
    // 2 lower; a change of text or font needs new offsets.
    SvArea_Add_Text(area, x + 175, yl, "A   /A", c.font_normal, label, 0);
    SvArea_Add_Text(area, x + 185, yl + 2, "c1", c.font_small, label, 0);
    SvArea_Add_Text(area, x + 213, yl + 2, "c0", c.font_small, label, 0);
    row(nullptr, nullptr, nullptr, 0, &r->area_ratio, "%6.3f", Page_Clamp_Min_One, nullptr);
    yl += row_step;
    row("Beton-/Mörteldruckfestigkeit"_cp, "f", "ck", x + 216, &r->f_ck, "%6.1f", Page_Clamp_Non_Negative,
        "N/mm²"_cp);
    yl += row_step;
    row("zusätzliches Ausbreitungsmaß"_cp, "c", "1", x + 218, &r->c1, "%6.1f", Page_Clamp_Non_Negative, "mm");
    yl += row_step;
    row(nullptr, "c", "2", x + 218, &r->c2, "%6.1f", Page_Clamp_Non_Negative, "mm");
    SvArea_Add_Text(area, x + 335, yl, "= 0: wird berechnet", c.font_small, c.brown, 0);
    yl += row_step;
    row("Dicke des Stützenblechs"_cp, "t", "s", x + 216, &r->t_s, "%6.1f", Page_Clamp_Non_Negative, "mm");
    SvArea_Add_Text(area, x, yl + 14, "= Stegdicke des T-Stummels", c.font_small, label, 0);
    // The second label line sits 14 pixels below the row, so the step grows by the same 14.
    yl += row_step + 14;
    if (!given_c2) {
        row("Breite des Stützenblechs"_cp, "b", "s", x + 216, &r->b_s, "%6.1f", Page_Clamp_Non_Negative, "mm");
        yl += row_step;
    }

    // Right column: the compression force and the utilisation.
    yr = yh;
    if (loads) {
        int *cell = col.cell(true);
        SvArea_Add_Text(area, x + 492, yr, "Belastung", c.font_bold, c.black, 0);
        yr += row_step;
        col.design_force(x + 492, x + 692, yr, "Bemessungswert der Druckkraft", "c,Ed", &r->f_c_ed, cell, true);
        // The row of the force is kept because yr moves on before the line under the field is
        // drawn.
        const int force_row = yr;
        yr += row_step;
        if (ed) {
            yr += 12;
            SvArea_Add_Line(area, x + 692, force_row + 5, x + 827, force_row + 5, label);
            GenConn_Add_Utilisation(area, x + 492, x + 692, x + 742, yr, r->u_max, -1);
            yr += row_step;
        }
        yr += 5;
        SvArea_Add_Line(area, x + 492, yr, right - 10, yr, c.grey);
        yr += row_step;
    }
    col.cell(true);
    if (r->u_max > 0.01) {
        // The uses of the model.
        int yn = col.model_note(x + 492, yr + 14,
                                "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung"_cp);
        yn = col.model_note(x + 492, yn, "- einer Fußplatte mit Biegung aufgrund der Lagerpressung"_cp);
        yn = col.model_note(x + 492, yn, "- von Beton und/oder Mörtelfüllung unterhalb eines Lagers"_cp);
        yr = yn - 12 + row_step;
    }
    const int end = std::max(yr, yl);
    SvArea_Add_Line(area, x + 472, yh, x + 472, end - row_step, c.grey);
    Gfx_Next_Page_Item(editable);
    *y = end;
}
