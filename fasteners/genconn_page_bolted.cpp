// The input page of a general bolted connection: the fastener block and the shear-side check
// parameters on the left, the connected plates and the tension side or the pin options on the
// right, the utilisation and the sketch of the connection at the bottom right.
#include "genconn_pages.h"

#include "bolt_page.h"
#include "genconn_page_rows.h"
#include "gfx_colours.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "plate_page.h"
#include "svarea.h"

#include <algorithm>

namespace {

using Column = GenConn_Column;

// Lays out the input page of one bolted connection from top to bottom and ties its fields to the
// connection record and to the shared page state. The choice lists are filled first; then two
// cursors, yl and yr, run down the left and right columns, meet at the parameter heading, and part
// again until the larger end is handed back through y. The fastener kind decides which rows exist,
// while the chosen categories mostly decide which of them can be edited. Building the page also
// writes to the record, as it sets which checks apply to the kind.
void prepare_lists()
{
    GenConn_Page_State_Record &s = GenConn_Page_State;
    // The lists live in the page state and the texts are static, so one filling serves all later
    // pages.
    if (s.lists_ready) return;
    const Screen_Colour_Set &c = Screen_Colours;
    static const char *shear[4] = {"--", " A", " B", " C"};
    static const char *tension[3] = {"--", " D", " E"};
    static const char *slip[4] = {"A", "B", "C", "D"};
    // The red first entry means that no category is chosen; the page tests for this with
    // shear_category >= 1 and keeps the dependent fields locked until then.
    for (int i = 0; i < 4; ++i) s.shear_list[i] = SvArea_Choice_Item{i == 0 ? c.red : c.black, shear[i]};
    for (int i = 0; i < 3; ++i) s.tension_list[i] = SvArea_Choice_Item{i == 0 ? c.red : c.black, tension[i]};
    for (int i = 0; i < 4; ++i) s.slip_list[i] = SvArea_Choice_Item{c.black, slip[i]};
    s.lists_ready = 1;
}

} // namespace

void GenConn_Page_Bolted(Bolted_Connection_Record *r, int area, int x, int *y, int row_step, int half_step,
                         int right, int editable)
{
    // Without a record or a cursor nothing is laid out, and the page state is not touched either.
    if (!r || !y) return;
    const Screen_Colour_Set &c = Screen_Colours;
    GenConn_Page_State_Record &s = GenConn_Page_State;
    prepare_lists();
    const int kind = r->fastener.kind;
    const bool pin = kind == BOLT_KIND_PIN, anchor = kind == BOLT_KIND_ANCHOR, rivet = kind == BOLT_KIND_RIVET;
    const bool bolt = kind == BOLT_KIND_BOLT, injection = kind == BOLT_KIND_INJECTION;
    const bool loads = r->loads_present != 0;
    const bool ed = editable != 0;
    // Both columns have the same inner offsets, the right one shifted by 492 (742 - 250, 867 -
    // 375). A row started at x + 492 with rightc therefore lines up like one started at x with
    // left; a change to one column has to be made in both.
    const Column left{area, x + 250, x + 258, x + 310, x + 375, editable};
    const Column rightc{area, x + 742, x + 750, x + 802, x + 867, editable};

    // Upper block: the fastener on the left, the plates on the right.
    const int plate_flags = r->print_material ? 0x44 : 0x45;
    const int y0 = *y;
    int yl = y0;
    // The fastener block moves yl and the plate block moves yr, both starting from y0, so neither
    // pushes the other down.
    Bolt_Build_Page(&r->fastener, area, x, &yl, row_step, half_step, right, editable, 0, 1);
    int yr = y0;
    if (!anchor) {
        const int L = Plate_Set_Page_Layout(0);
        SvArea_Add_Text(area, x + 492, yr, "Anschlussbleche", c.font_bold, c.black, 0);
        yr += row_step;
        const int label = Column::label_colour(ed);
        const int x_plate = pin ? x + 582 : x + 552;
        SvArea_Add_Text(area, x + 492, yr, pin ? "Augenstab 1:" : "Blech 1:", c.font_normal, label, 0);
        if (pin)
            SvArea_Add_Check_Box(area, x + 824, yr, "ohne Nachweis", c.font_normal, label, &s.eye_bar1_unchecked,
                                 left.cell(true));
        Plate_Build_Page(&r->plate1, area, x_plate, &yr, row_step, half_step, 0, editable, label, plate_flags, "1");
        yr += 5;
        SvArea_Add_Text(area, x + 492, yr, pin ? "Augenstab 2:" : "Blech 2:", c.font_normal, label, 0);
        // This mark goes to the page state, like the one for eye bar 1, whereas the packing box
        // below writes straight into the record.
        SvArea_Add_Check_Box(area, pin ? x + 824 : x + 794, yr, "ohne Nachweis", c.font_normal, label,
                             &s.plate2_unchecked, left.cell(true));
        Plate_Build_Page(&r->plate2, area, x_plate, &yr, row_step, half_step, 0, editable, label, plate_flags, "2");
        if (!pin) {
            yr += 5;
            SvArea_Add_Check_Box(area, x + 512, yr, "Futterblech", c.font_normal, label, &r->packing,
                                 left.cell(true));
            // The thickness field shows only while the packing is ticked, but the row is counted
            // either way, so ticking the box does not move the rows below.
            if (r->packing) left.plate_thickness(x, yr, L, &r->t_p, ed);
            yr += row_step;
        }
    }
    // The heading goes below the longer of the two upper blocks. For an anchor yr is still y0, so
    // the fastener block alone decides.
    const int yh = left.parameter_heading(x, y0, std::max(yl, yr), row_step, right);

    // Left column: the shear side.
    yl = yh + row_step;
    if (pin) {
        left.value_row(x, yl, "Lochspiel zw. den Anschlussblechen", "út"_cp, "", &r->dt, Page_Clamp_Non_Negative,
                       "mm", true);
        yl += row_step;
        // The edge distances of a pin are asked for only when the geometry check is on and one of
        // its two options is chosen; both are set in the right column further down. A change there
        // therefore shows here only when the page is built again.
        if (s.pin_geometry_switch && s.pin_geometry_option > 0) {
            left.value_row(x, yl, "Abstand der Bolzenachse", "e", "1", &r->e1, Page_Clamp_Non_Negative, "mm", true);
            left.text(x + 155, yl, "vom Zugrand", ed);
            r->e1_2 = r->e1;  // a pin connection has one end distance
            yl += row_step;
            left.value_row(x, yl, nullptr, "e", "2", &r->e2, Page_Clamp_Non_Negative, "mm", true);
            left.text(x + 155, yl, "zum seitl. Rand", ed);
            yl += row_step;
        }
        if (loads) {
            left.text(x, yl, "Belastung je Bolzen", ed, c.font_bold);
            yl += row_step;
            left.value_row(x, yl, "Zugkraft im GZT", "F", "Ed", &r->F_v_Ed, Page_Clamp_Absolute, "kN", true);
            yl += row_step;
            // The serviceability force can be entered only for a replaceable pin; otherwise the
            // row stays in place but locked.
            left.value_row(x, yl, "Zugkraft im GZG", "F", "Ed,ser", &r->F_v_Ed_ser, Page_Clamp_Absolute, "kN",
                           r->fastener.replaceable_pin != 0);
            yl += row_step;
        }
    } else {
        const int label = Column::label_colour(ed);
        if (anchor) {
            // For an anchor the category serves as a plain on/off mark, so the test cat >= 1 below
            // works for anchors and for real categories alike.
            SvArea_Add_Check_Box(area, x + 20, yl, "Nachweis gegen Abscheren", c.font_normal, label,
                                 &r->shear_category, left.cell(true));
        } else if (bolt && r->fastener.threaded_hole) {
            SvArea_Add_Text(area, x, yl, "Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss", c.font_normal,
                            label, 0);
        } else {
            int *enable = left.cell(true);
            // Both buttons share shear_planes, and each carries the number of planes as its value,
            // so the record can hold just one choice.
            SvArea_Add_Radio_Button(area, x + 20, yl, "einschnittiger ...", c.font_normal, label, 1,
                                    &r->shear_planes, enable);
            SvArea_Add_Radio_Button(area, x + 150, yl, "zweischnittiger Anschluss", c.font_normal, label, 2,
                                    &r->shear_planes, enable);
        }
        yl += row_step;
        if (!anchor) {
            left.text(x, yl, "Kategorie der Scherverbindungen", ed);
            SvArea_Add_Choice_List(area, x + 310, yl, s.shear_list, c.font_normal, 4, 4, &r->shear_category,
                                   left.cell(true));
            yl += row_step;
        }
        // These flags are written on every build and overwrite what the record held: an anchor
        // gets neither slip nor net section check, a rivet no net section check. The pin branch
        // leaves them as they are.
        r->check_shear = 1;
        r->check_bearing = 1;
        if (anchor) {
            r->check_slip = 0;
            r->check_net = 0;
        } else {
            r->check_slip = 1;
            r->check_net = rivet ? 0 : 1;
        }
        const int cat = r->shear_category;
        // on tells whether a shear category is chosen and controls the fields; en adds whether the
        // page can be edited and controls the label colours. Without a category the rows are
        // greyed, not removed, so the layout stays still when the category changes.
        const bool on = cat >= 1, en = ed && on;
        // Only plain bolts choose what lies in the shear plane: 1 stands for the thread, 0 for the
        // shank.
        if (bolt) {
            int *enable = left.cell(on);
            SvArea_Add_Radio_Button(area, x + 20, yl, "Gewinde ...", c.font_normal, Column::label_colour(en), 1,
                                    &s.threads_in_plane, enable);
            SvArea_Add_Radio_Button(area, x + 150, yl, "Schaft liegt in der Scherfuge", c.font_normal,
                                    Column::label_colour(en), 0, &s.threads_in_plane, enable);
            yl += row_step;
        }
        left.text(x, yl, "in Kraftrichtung:", en);
        yl += row_step;
        left.value_row(x + 20, yl, "Randabstand (Blech 1)", "e", "1,1", &r->e1, Page_Clamp_Non_Negative, "mm", on);
        yl += row_step;
        if (!anchor) {
            left.value_row(x + 20, yl, "Randabstand (Blech 2)", "e", "1,2", &r->e1_2, Page_Clamp_Non_Negative, "mm",
                           on);
            yl += row_step;
        }
        left.value_row(x + 20, yl, "Lochabstand", "p", "1", &r->p1, Page_Clamp_Non_Negative, "mm", on);
        yl += row_step;
        if (!anchor) {
            // The two boxes exclude each other through p1: a long connection needs a pitch above
            // 0.001, a single bolt row needs one below it and a single shear plane. p1 = 70 opens
            // the first, p1 = 0 can open only the second.
            const bool long_on = on && r->p1 > 0.001;
            SvArea_Add_Check_Box(area, x + 40, yl, "langer Anschluss", c.font_normal,
                                 Column::label_colour(ed && long_on), &s.long_connection, left.cell(long_on));
            // The length shares the row of its box, so yl advances once whether or not the field
            // is shown.
            if (s.long_connection == 1)
                left.value_row(x + 40, yl, nullptr, "L", "j", &r->L_j, Page_Clamp_Non_Negative, "mm", long_on);
            yl += row_step;
            const bool single_on = on && r->shear_planes == 1 && r->p1 < 0.001;
            SvArea_Add_Check_Box(area, x + 40, yl, "einschnittiger Anschluss mit nur einer Schraubenreihe",
                                 c.font_normal, Column::label_colour(ed && single_on), &s.single_lap_one_row,
                                 left.cell(single_on));
            yl += row_step;
        }
        left.text(x, yl, "quer zur Kraftrichtung:", en);
        yl += row_step;
        left.value_row(x + 20, yl, "Randabstand", "e", "2", &r->e2, Page_Clamp_Non_Negative, "mm", on);
        yl += row_step;
        left.value_row(x + 20, yl, "Lochabstand", "p", "2", &r->p2, Page_Clamp_Non_Negative, "mm", on);
        yl += row_step;
        if (bolt || injection) {
            // The slip class matters for categories B and C, the net area below for C alone, so
            // choosing B opens one row and C both.
            const bool slip_on = cat == BOLTCONN_CAT_B || cat == BOLTCONN_CAT_C;
            left.text(x, yl, "Gleitflächenklasse"_cp, ed && slip_on);
            SvArea_Add_Choice_List(area, x + 310, yl, s.slip_list, c.font_normal, 4, 4, &r->slip_class,
                                   left.cell(slip_on));
            yl += row_step;
            const bool net_on = cat == BOLTCONN_CAT_C;
            int *enable = left.cell(net_on);
            const bool net_en = ed && net_on;
            left.text(x, yl, "Nettoquerschnitt im kritischen Schnitt", net_en);
            left.symbol(x + 250, x + 260, yl, "A", "net", net_en);
            left.field(yl, &r->A_net, "%8.3f", "cm²"_cp, Page_Clamp_Non_Negative, enable, net_en, x + 294);
            yl += row_step;
        }
        SvArea_Add_Check_Box(area, x + 20, yl, "Loch-/Randabstände nicht überprüfen"_cp, c.font_normal, c.black,
                             &r->spacing_unchecked, left.cell(on));
        yl += row_step;
        if (loads) {
            left.text(x, yl, rivet ? "Belastung je Niet" : "Belastung je Schraube", en, c.font_bold);
            yl += row_step;
            left.value_row(x, yl, "Abscherkraft im GZT", "F", "v,Ed", &r->F_v_Ed, Page_Clamp_Absolute, "kN", on);
            yl += row_step;
            if (!anchor) {
                // This force belongs to category B alone; with A or C the row is shown but locked.
                left.value_row(x, yl, "Abscherkraft im GZG", "F", "v,Ed,ser", &r->F_v_Ed_ser, Page_Clamp_Absolute,
                               "kN", cat == BOLTCONN_CAT_B);
                yl += row_step;
                // The sum over all bolts feeds the net section check named in the note beneath, so
                // it opens together with the net area, for category C.
                const bool sum_on = cat == BOLTCONN_CAT_C;
                int *enable = left.cell(sum_on);
                left.text(x, yl, "Summe aller Abscherkräfte"_cp, ed && sum_on);
                left.symbol(x + 250, x + 270, yl, "▓ F"_cp, "v,Ed", ed && sum_on);
                left.field(yl, &r->F_v_Ed_sum, "%6.1f", "kN", Page_Clamp_Absolute, enable, ed && sum_on);
                SvArea_Add_Text(area, x + 375, yl + 14, "Nachweis des Querschnittsversagens (Netto)", c.font_normal,
                                c.brown, 0);
                yl += row_step;
            }
        }
    }

    // Right column: the tension side or the pin options.
    yr = yh + row_step;
    // Injection bolts match neither this branch nor the pin branch, so their right column goes
    // straight on to the utilisation.
    if (bolt || rivet || anchor) {
        const int label = Column::label_colour(ed);
        if (anchor)
            SvArea_Add_Check_Box(area, x + 512, yr, "Nachweis gegen Zug", c.font_normal, label,
                                 &r->tension_category, rightc.cell(true));
        else {
            rightc.text(x + 492, yr, "Kategorie der Zugverbindungen", ed);
            SvArea_Add_Choice_List(area, x + 802, yr, s.tension_list, c.font_normal, 4, 3, &r->tension_category,
                                   rightc.cell(true));
        }
        yr += row_step;
        r->check_tension = 1;
        // Punching is left out for an anchor, whose page also has no block for the connected
        // plates.
        r->check_punching = anchor ? 0 : 1;
        const bool on = r->tension_category >= 1;
        if (loads) {
            rightc.text(x + 492, yr, rivet ? "Belastung je Niet" : "Belastung je Schraube", ed && on, c.font_bold);
            yr += row_step;
            rightc.value_row(x + 492, yr, "Zugkraft", "F", "t,Ed", &r->F_t_Ed, Page_Clamp_Absolute, "kN", on);
            yr += row_step;
            // Two choices have to agree here: a tension category and shear category B, the same
            // one that opens the serviceability shear force on the left.
            rightc.value_row(x + 492, yr, "Zugkraft im GZG", "F", "t,Ed,ser", &r->F_t_Ed_ser, Page_Clamp_Absolute,
                             "kN", on && r->shear_category == BOLTCONN_CAT_B);
            yr += row_step;
        }
        // Only plain bolts have these two checks cleared; the other kinds keep the values already
        // in the record.
        if (bolt) {
            r->check_block = 0;
            r->check_angle = 0;
        }
    } else if (pin) {
        const int label = Column::label_colour(ed);
        SvArea_Add_Check_Box(area, x + 512, yr, "Geometrische Anforderungen an die Augenstäbe"_cp, c.font_normal,
                             label, &s.pin_geometry_switch, rightc.cell(true));
        yr += row_step;
        // The two options show only while the geometry check is on. Without it the page is two
        // rows shorter here, and the distances on the left are gone as well.
        if (s.pin_geometry_switch) {
            int *enable = rightc.cell(true);
            SvArea_Add_Radio_Button(area, x + 532, yr, "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"_cp,
                                    c.font_normal, label, 1, &s.pin_geometry_option, enable);
            yr += half_step;
            SvArea_Add_Radio_Button(area, x + 532, yr, "Möglichkeit B: Geometrie ist vorgegeben"_cp, c.font_normal,
                                    label, 2, &s.pin_geometry_option, enable);
            yr += row_step;
        }
    }
    if (bolt || pin) {
        SvArea_Add_Line(area, x + 492, yr, right - 10, yr, c.grey);
        yr += row_step;
    }

    // Utilisation and the sketch.
    if (ed && loads) {
        GenConn_Add_Utilisation(area, x + 492, x + 742, x + 802, yr, r->U_max, -1);
        yr += row_step;
        if (r->result_flags & BOLTCONN_GEOMETRY) {
            SvArea_Add_Text(area, x + 742, yr, "Geometrie !!", c.font_bold, c.red, 0);
            yr += row_step;
        }
        if (r->result_flags & BOLTCONN_TAPPED) {
            SvArea_Add_Text(area, x + 742, yr, "Einschraubtiefe !!", c.font_bold, c.red, 0);
            yr += row_step;
        }
        if (!anchor) {
            SvArea_Add_Line(area, x + 492, yr, right - 10, yr, c.grey);
            yr += row_step;
        }
    }
    // The callback is given r itself and reads it when it paints, so the record has to outlive the
    // page area.
    SvArea_Add_Paint_Callback(area, x + 492, yr, right, yr + 200, r, GenConn_Paint_Bolted);
    // The page ends below the sketch or below the left column, whichever is lower. sketch_height
    // comes from the page state, not from the 200 reserved for the callback.
    const int end = std::max(yr + row_step + s.sketch_height, yl);
    // The dividing line is drawn last because its length depends on the final height of both
    // columns.
    SvArea_Add_Line(area, x + 472, yh, x + 472, end - row_step, c.grey);
    Gfx_Next_Page_Item(editable);
    *y = end;
}
