// The general page of the bracket program (register member 1): the uniform steel, the buttons of
// the exchange file, the partial safety factors and those for fatigue, the sides of the column
// that carry a bracket, the checks with their methods, and the connection sketch beside them.
#include "konsole_pages.h"

#include "bracket_record.h"
#include "gfx_colours.h"
#include "konsole_exchange.h"
#include "konsole_page_state.h"
#include "mat_page.h"
#include "page_rows.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "plate_page.h"
#include "svarea.h"
#include "value_ranges.h"
#include "vexowin_types.h"

#include <algorithm>
#include <string>

namespace {

// The fatigue factor rows under the safety factors of the right column; returns the new y.
int fatigue_factor_rows(Konsole_Record *r, int area, int xr, int y, int row_step, int sub_step) {
    const Screen_Colour_Set &c = Screen_Colours;
    Konsole_Data_Block &d = r->data;
    SvArea_Add_Text(area, xr, y, "Materialsicherheit", c.font_bold, c.black, 0);
    SvArea_Add_Text(area, xr + 123, y, "für Ermüdung"_cp, c.font_bold, c.black, 0);
    SvArea_Add_Text(area, xr + 225, y, "(", c.font_normal, c.black, 0);
    // The label stands 27 pixels right of the opening bracket because the box itself is drawn left
    // of its label, so bracket, box and "genormt)" read as one phrase. Moving one of the three
    // offsets means moving the others.
    SvArea_Add_Check_Box(area, xr + 252, y, "genormt)", c.font_normal, c.black, &d.gamma_Mf_from_annex,
                         Gfx_Next_Page_Item(1));
    y += row_step;
    // These rows exist only while the box is set, and they lengthen the column by two row_step and
    // two sub_step. Clearing the box hides both choices but leaves fatigue_concept and
    // consequence_class as they were, so they return unchanged.
    if (d.gamma_Mf_from_annex) {
        SvArea_Add_Text(area, xr, y, "Bemessungskonzept:", c.font_normal, c.black, 0);
        SvArea_Add_Radio_Button(area, xr + 165, y, "Schadenstoleranz", c.font_normal, c.black, 0, &d.fatigue_concept,
                                Gfx_Next_Page_Item(1));
        y += sub_step;
        SvArea_Add_Radio_Button(area, xr + 165, y, "Versagen ohne Vorankündigung"_cp, c.font_normal, c.black, 1,
                                &d.fatigue_concept, Gfx_Next_Page_Item(1));
        y += row_step;
        SvArea_Add_Text(area, xr, y, "Schadensfolgen:", c.font_normal, c.black, 0);
        SvArea_Add_Radio_Button(area, xr + 165, y, "niedrig", c.font_normal, c.black, 0, &d.consequence_class,
                                Gfx_Next_Page_Item(1));
        y += sub_step;
        SvArea_Add_Radio_Button(area, xr + 165, y, "hoch", c.font_normal, c.black, 1, &d.consequence_class,
                                Gfx_Next_Page_Item(1));
        y += row_step;
    }
    // with "genormt)" the data check takes gamma_Mf from the design concept and the consequences
    const int shift = r->conn_check ? 0 : 25;
    // on is 0 while the factor is derived, and then the field gets Gfx_Next_Page_Item(0) and blue
    // text. With a factor of the user's own it gets 1 and black, like the other entries of the
    // page.
    const int on = d.gamma_Mf_from_annex ? 0 : 1;
    const int colour = on ? c.black : c.blue;
    SvArea_Add_Text(area, xr, y, "Ermüdungsfestigkeit"_cp, c.font_normal, colour, 0);
    // Dots, symbol and field share the same shift, so they move together: at xr + 340, 350 and 385
    // with the connection check, at xr + 315, 325 and 360 without it.
    SvArea_Add_Text(area, xr + 350 - shift - 10, y, ". . . . . . . . . . . . . . . . . . . . . . . . . . .",
                    c.font_normal, c.grey, 1);
    // In code page 850 this character is the byte 0xC0, the same one the field name below writes
    // as an escape. Both have to change together, or the message would name another symbol than
    // the page shows.
    Page_Symbol_With_Subscript(area, xr + 350 - shift, y, "└"_cp, 8, "Mf", colour);
    SvArea_Add_Float_Field(area, xr + 385 - shift, y, &d.gamma_Mf, "%6.2f", c.font_normal, colour,
                           Gfx_Next_Page_Item(on));
    // This call and the two after it name no cell, unlike SvArea_Set_Field_Bounds, so they have to
    // follow the field they belong to directly. A field added in between would take them over.
    SvArea_Set_Value_Check(area, Page_Clamp_Non_Negative);
    SvArea_Set_Value_Bounds(area, &RANGE_FATIGUE_FACTOR);
    // the boxes of a refused or corrected factor name it (its label stands far left of it)
    SvArea_Set_Field_Name(area, (std::string("Materialsicherheit für Ermüdung "_cp) + "\xC0" + "_Mf").c_str(), "");
    return y + row_step;
}

void short_line(int area, int x, int y) { SvArea_Add_Line(area, x, y, x + 60, y, Screen_Colours.grey); }

} // namespace

// Lays the page out from the current record: two columns start at *y, and the rows below them
// start under the longer one. The controls get the addresses of the record's fields, so r has to
// stay in place while the area uses them. Rows that depend on a switch are decided here, so a
// changed switch shows its rows only when the page is built again. The end position goes back both
// in *y and as the return value.
int Konsole_Page_General(Konsole_Record *r, int area, int x, int *y, int row_step, int sub_step, int width) {
    const Screen_Colour_Set &c = Screen_Colours;
    const int xl = x + 20, xr = x + 460;
    // the load-introduction check works on elastic section values
    if (r->intro_check) r->section_method = 0;

    // left column: uniform steel and the exchange buttons
    int yl = *y;
    SvArea_Add_Check_Box(area, xl, yl, "einheitliche Stahlsorte", c.font_bold, c.black, &r->uniform_steel_switch,
                         Gfx_Next_Page_Item(1));
    yl += row_step;
    // Without the uniform steel these rows are left out and the exchange buttons move up, as yl is
    // then not advanced.
    if (r->uniform_steel_switch)
        Mat_Build_Page_With_Strengths(&r->steel, area, xl, &yl, row_step, sub_step, 0, 1, c.black,
                                      MAT_ROW_BETA_W | MAT_ROW_E);
    yl += 15;
    // The buttons are tied to cells of the pending exchange. Building the page only places them;
    // no data is exported or imported here.
    Konsole_Exchange_Cells *cells = Konsole_Exchange_Pending();
    SvArea_Add_Filled_Rect(area, xl, yl - 15, xl + 200, yl + 6, c.yellow_pale);
    Page_Add_Action_Button(area, xl + 25, yl, &cells->export_own, "Daten exportieren", 0);
    yl += row_step;
    SvArea_Add_Filled_Rect(area, xl, yl - 15, xl + 200, yl + 6, c.yellow_pale);
    Page_Add_Action_Button(area, xl + 25, yl, &cells->import_own, "Daten importieren", 0);
    yl += row_step;

    // right column: safety factors and the factor for fatigue
    int yr = *y;
    // Has to come before the bounds below, which find their fields by the address of the factor.
    // It also moves yr on to where the fatigue rows begin.
    Safety_Build_Page(&r->safety, area, xr, &yr, row_step, 0, 0, 1, r->conn_check ? 15 : 7, 1);
    // the factors take what the record takes of them, those the checks divide by from 0.5 on
    for (double &gamma : r->safety.gamma) SvArea_Set_Field_Bounds(area, &gamma, &RANGE_PARTIAL_FACTOR, nullptr);
    // These two factors are separate members outside the gamma array, so the loop above does not
    // reach them.
    for (const double *gamma : {&r->safety.gamma_M_ser, &r->safety.gamma_M_fi})
        SvArea_Set_Field_Bounds(area, gamma, &RANGE_PARTIAL_FACTOR, nullptr);
    // Comes after the general loop on purpose: these five factors already have the wider range,
    // and the narrower one has to be the last one set. In the opposite order the loop would put
    // the wider range back.
    for (int i : {SAFETY_M0, SAFETY_M1, SAFETY_M2, SAFETY_M3, SAFETY_M7})
        SvArea_Set_Field_Bounds(area, &r->safety.gamma[i], &RANGE_PARTIAL_FACTOR_IN_USE, nullptr);
    if (r->fatigue_check) yr = fatigue_factor_rows(r, area, xr, yr, row_step, sub_step);

    // the sides
    int yy = std::max(yl, yr);
    // yy is the text line of the next row, so the rule is drawn half a row above it and the
    // heading then moves half a row down. With row_step 24 and yy 300, the rule lies at 288 and
    // the heading at 312.
    SvArea_Add_Line(area, x, yy - row_step / 2, x + width, yy - row_step / 2, c.grey);
    yy += row_step / 2;
    SvArea_Add_Text(area, xl, yy, "Anschluss einer Konsole an eine Stütze"_cp, c.font_bold, c.blue, 0);
    // The position in this array is the value stored in data.sides: 0 right, 1 left, 2 both. The
    // sketch below receives the same number, so the order must not change.
    const char *sides[3] = {"rechtsseitig", "linksseitig", "beidseitig"};
    for (int k = 0; k < 3; ++k)
        SvArea_Add_Radio_Button(area, xr + 110 * k, yy, sides[k], r->data.sides == k ? c.font_bold : c.font_normal,
                                c.blue, k, &r->data.sides, Gfx_Next_Page_Item(1));
    yy += row_step;
    SvArea_Add_Line(area, x, yy - row_step / 2, x + width, yy - row_step / 2, c.grey);
    yy += row_step / 2;

    // the checks
    const int top = yy;
    SvArea_Add_Text(area, xr, yy, "Nachweise", c.font_bold, c.black, 0);
    yy += row_step;
    SvArea_Add_Check_Box(area, xr, yy, "Träger-Stützenanschluss"_cp, c.font_normal, c.black, &r->conn_check,
                         Gfx_Next_Page_Item(1));
    yy += row_step;
    // Clearing the connection check only hides its sub-rows. weld_check, section_check and their
    // methods keep their values, so code that reads them has to look at conn_check too.
    if (r->conn_check) {
        SvArea_Add_Check_Box(area, xr + 40, yy, "Schweißnähte"_cp, c.font_normal, c.black, &r->weld_check,
                             Gfx_Next_Page_Item(1));
        SvArea_Add_Text(area, xr + 180, yy, "Nachweis über den Linienquerschnitt"_cp, c.font_small, c.brown, 0);
        yy += sub_step;
        if (r->weld_check) {
            SvArea_Add_Radio_Button(area, xr + 60, yy, "Nachweis mit dem richtungsbezogenen Verfahren", c.font_normal,
                                    c.black, 0, &r->weld_method, Gfx_Next_Page_Item(1));
            yy += sub_step;
            SvArea_Add_Radio_Button(area, xr + 60, yy, "Nachweis mit dem vereinfachten Verfahren", c.font_normal,
                                    c.black, 1, &r->weld_method, Gfx_Next_Page_Item(1));
            yy += sub_step;
        }
        SvArea_Add_Check_Box(area, xr + 40, yy, "Querschnittstragfähigkeit"_cp, c.font_normal, c.black,
                             &r->section_check, Gfx_Next_Page_Item(1));
        yy += sub_step;
        if (r->section_check) {
            // While the load introduction is checked, this choice does not last: the next build of
            // the page sets section_method back to 0, the elastic method.
            SvArea_Add_Radio_Button(area, xr + 60, yy, "Nachweisverfahren 'Elastisch-Plastisch'", c.font_normal,
                                    c.black, 1, &r->section_method, Gfx_Next_Page_Item(1));
            yy += sub_step;
            SvArea_Add_Radio_Button(area, xr + 60, yy, "Nachweisverfahren 'Elastisch-Elastisch'", c.font_normal,
                                    c.black, 0, &r->section_method, Gfx_Next_Page_Item(1));
            yy += sub_step;
        }
        // The last sub-row has already advanced by sub_step, and this adds the rest of a full row.
        // With steps of 24 and 18 it adds 6, so the next group starts 24 below the last sub-row.
        yy += row_step - sub_step;
    }
    short_line(area, xr, yy - row_step / 2 - 2);
    SvArea_Add_Check_Box(area, xr, yy, "Lasteinleitung in die Konsole", c.font_normal, c.black, &r->intro_check,
                         Gfx_Next_Page_Item(1));
    // The hint appears only when the choice of the section method is visible as well, since that
    // is the choice the load introduction overrides.
    if (r->intro_check && r->conn_check && r->section_check)
        SvArea_Add_Text(area, xr + 250, yy, "nur elastischer Querschnittsnachweis", c.font_small, c.brown, 0);
    yy += row_step;
    short_line(area, xr, yy - row_step / 2 - 2);
    SvArea_Add_Check_Box(area, xr, yy, "Ermüdung der Verbindung / des Profils"_cp, c.font_normal, c.black,
                         &r->fatigue_check, Gfx_Next_Page_Item(1));
    yy += row_step;
    if (r->fatigue_check) {
        // Takes back part of the full row already added, so that the sub-option stands only
        // sub_step below its parent: with 24 and 18, yy goes back by 6.
        yy += sub_step - row_step;
        SvArea_Add_Check_Box(area, xr + 40, yy, "Mittelspannungseinfluss bei Druckspannungen berücksichtigen"_cp,
                             c.font_normal, c.black, &r->data.mean_stress, Gfx_Next_Page_Item(1));
        yy += row_step;
    }
    short_line(area, xr, yy - row_step / 2 - 2);
    SvArea_Add_Check_Box(area, xr, yy, "Bildschirmgrafik im separaten Fenster anzeigen", c.font_normal, c.black,
                         &r->separate_window, Gfx_Next_Page_Item(1));
    yy += row_step;

    // the connection sketch beside the checks, unless the viewer window shows it
    int sketch_end = top;
    if (!r->separate_window) {
        Konsole_Page_Globals *g = Konsole_Get_Page_Globals();
        // The callback is handed only the bracket data, so the mode and the side to draw reach it
        // through these shared page globals.
        g->sketch_page_mode = 1;
        g->sketch_side = r->data.sides;
        // its right edge clear of the check boxes of the checks (their boxes begin 20 pixels left
        // of their labels)
        SvArea_Add_Paint_Callback(area, x, top - row_step / 2, 444, top - row_step / 2 + 460, &r->data,
                                  Konsole_Sketch_Callback);
        // Lets the page end below the sketch when that reaches further down than the checks. With
        // the separate window sketch_end stays at top, and the checks alone set the end.
        sketch_end = top + g->sketch_height;
    }
    *y = std::max(sketch_end, yy);
    SvArea_Add_Line(area, width - 20, *y, width - 10, *y, c.grey_224);
    return *y;
}
