// The input page of a general welded connection: the weld block and the side of the weld on the
// left, the connected plates on the right, then the method, the kind of load input and the loads
// with the utilisation, the weld sketch and the picture of the load directions.
#include "genconn_pages.h"

#include "genconn_page_rows.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "plate_page.h"
#include "svarea.h"
#include "weld_page.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Column = GenConn_Column;

// One row of internal forces, forces or stresses in the parameter column.
struct Load_Row {
    const char *label, *symbol, *index;
    // Absolute x of the index, kept per row because the symbols differ in width: x + 288 behind
    // "N" or "V", x + 290 behind the wider "M", and x + 299 to land inside the brackets of the "F(
    // )" symbols.
    int x_index;
    double *value;
    // The internal force rows leave the note null and their loop does not read it. The loops over
    // forces and stresses in the weld plane print it without a test, so rows there must give a
    // text.
    const char *unit, *note;
};

// An arrow from (x1, y1) to (x2, y2) with its head at the end.
void arrow(cairo_t *cr, double x1, double y1, double x2, double y2, bool twin)
{
    // The shaft is stroked first. That empties the path, so the heads below start as separate
    // filled triangles.
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
    // The head is 9 pixels long and opens 0.4 rad to either side of the shaft. For N, from (130,
    // 48) to (130, 8), the angle is -pi/2 and the two rear corners lie near (126.5, 16.3) and
    // (133.5, 16.3).
    const double a = std::atan2(y2 - y1, x2 - x1), len = 9, spread = 0.4;
    // A twin arrow gets a second head 8 pixels back along the shaft, which gives the double arrow
    // of a moment. The shaft has to be clearly longer than both heads together.
    for (int k = 0; k < (twin ? 2 : 1); ++k) {
        const double bx = x2 - k * 8 * std::cos(a), by = y2 - k * 8 * std::sin(a);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx - len * std::cos(a - spread), by - len * std::sin(a - spread));
        cairo_line_to(cr, bx - len * std::cos(a + spread), by - len * std::sin(a + spread));
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void label(cairo_t *cr, double x, double y, const char *utf8)
{
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, utf8);
}

} // namespace

// Tells whether weld forces count per unit of length: for slot and plug welds whatever their
// length, for others when l_w is at or below the limit. A null record gives 0. The page takes the
// force unit from it, kN/m or kN.
int GenConn_Weld_Per_Length(const Weld_Connection_Record *r)
{
    return r && (r->weld.l_w <= GENCONN_WELD_PER_LENGTH_LIMIT || r->weld.kind == WELD_SLOT || r->weld.kind == WELD_PLUG);
}

const char *GenConn_Weld_Load_Picture(void)
{
    // Plate 2 lying flat, plate 1 standing on it with the weld along its foot; the internal forces
    // of plate 1 at its upper edge: N upwards, the shear forces along and across the weld axis,
    // the moments as double arrows about those axes. White is the transparent colour.
    const int w = 290, h = 150;
    // RGB24 keeps each pixel in 32 bits with the top byte unused, which is why the copy at the end
    // masks it off.
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t *cr = cairo_create(s);
    // A new image surface starts out black, so it is painted white first; otherwise the background
    // would not match the transparent colour given when the picture is placed.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1.0);
    // plate 2 in oblique view
    cairo_set_source_rgb(cr, 0.84, 0.84, 1.0);
    cairo_move_to(cr, 20, 125);
    cairo_line_to(cr, 200, 125);
    cairo_line_to(cr, 250, 95);
    cairo_line_to(cr, 70, 95);
    cairo_close_path(cr);
    // The preserving fill keeps the path so that the same outline can be stroked in black; a plain
    // fill would clear it and leave no edge.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
    // plate 1 standing on it
    cairo_set_source_rgb(cr, 0.77, 0.77, 1.0);
    cairo_rectangle(cr, 60, 50, 140, 60);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
    // the weld along its foot
    cairo_set_source_rgb(cr, 0.77, 0.85, 0.77);
    // The strip runs from y = 106 to 112 and so straddles the foot of plate 1 at 50 + 60 = 110. It
    // must be drawn after the plate or its upper part would be covered.
    cairo_rectangle(cr, 60, 106, 140, 6);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
    // the forces at the upper edge of plate 1
    cairo_set_source_rgb(cr, 0.8, 0, 0);
    cairo_set_line_width(cr, 1.5);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    arrow(cr, 130, 48, 130, 8, false);
    label(cr, 136, 18, "N");
    arrow(cr, 150, 40, 210, 40, false);
    label(cr, 214, 44, "V\u2225");
    arrow(cr, 110, 40, 85, 20, false);
    label(cr, 62, 20, "V\u22A5");
    arrow(cr, 205, 60, 265, 60, true);
    label(cr, 255, 78, "M\u2225");
    arrow(cr, 55, 60, 20, 35, true);
    label(cr, 8, 56, "M\u22A5");
    // Cairo may hold back drawing, so the surface has to be flushed before its memory is read
    // directly.
    cairo_surface_flush(s);
    std::vector<unsigned> px(static_cast<size_t>(w) * h);
    const unsigned char *data = cairo_image_surface_get_data(s);
    // Rows may be padded, so the byte offset of a pixel is y * stride + x * 4 and must not be
    // worked out from the width. The target px is packed without gaps.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * w + x] = *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4) & 0xFFFFFFu;
    // The pixel data belongs to the surface, so both objects are released only after the copy into
    // px is complete.
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return Page_Store_Picture("schweisslast.bmp", w, h, px.data());
}

void GenConn_Page_Welded(Weld_Connection_Record *r, int area, int x, int *y, int row_step, int half_step,
                         int right, int editable)
{
    // Without a record or a row position nothing is added to the page and *y stays as it was.
    if (!r || !y) return;
    const Screen_Colour_Set &c = Screen_Colours;
    GenConn_Page_State_Record &s = GenConn_Page_State;
    // Read once, before the weld block is handed to Weld_Build_Page, so the whole pass lays out
    // its rows for one and the same kind.
    const int kind = r->weld.kind;
    const bool slot_plug = kind == WELD_SLOT || kind == WELD_PLUG, fillet = kind == WELD_FILLET;
    const bool loads = r->check != 0, ed = editable != 0;
    const Column col{area, x + 280, x + 288, x + 320, x + 401, editable};
    const int label_c = Column::label_colour(ed);

    // Upper block: the weld and its side on the left, the plates on the right.
    const int plate_flags = r->common_material ? 0x42 : 0x43;
    // Both columns start here and advance separately in yl and yr. The caller's *y is written only
    // at the very end, once the longer column is known.
    const int y0 = *y;
    int yl = y0;
    Weld_Build_Page(&r->weld, area, x, &yl, row_step, half_step, right, editable, 0, "");
    if (!slot_plug) {
        // The three buttons form one group: they share this cell and r->arrangement, and each
        // stands for its own value of it.
        int *enable = col.cell(true);
        SvArea_Add_Radio_Button(area, x + 20, yl, "einseitige Schweißnaht links"_cp, c.font_normal, label_c,
                                WELD_ONE_SIDE_LEFT, &r->arrangement, enable);
        SvArea_Add_Radio_Button(area, x + 240, yl, "einseitige Schweißnaht rechts"_cp, c.font_normal, label_c,
                                WELD_ONE_SIDE_RIGHT, &r->arrangement, enable);
        yl += half_step;
        SvArea_Add_Radio_Button(area, x + 20, yl, "beidseitige Schweißnaht"_cp, c.font_normal, label_c,
                                WELD_BOTH_SIDES, &r->arrangement, enable);
        yl += row_step;
    }
    int yr = y0;
    SvArea_Add_Text(area, x + 492, yr, "Anschlussbleche", c.font_bold, c.black, 0);
    yr += row_step;
    SvArea_Add_Text(area, x + 492, yr, "Blech 1:", c.font_normal, label_c, 0);
    Plate_Build_Page(&r->plate1, area, x + 552, &yr, row_step, half_step, 0, editable, label_c, plate_flags, "1");
    if (!slot_plug) {
        yr += 5;
        SvArea_Add_Text(area, x + 492, yr, "Blech 2:", c.font_normal, label_c, 0);
        Plate_Build_Page(&r->plate2, area, x + 552, &yr, row_step, half_step, 0, editable, label_c, plate_flags,
                         "2");
        yr += 5;
        if (fillet) {
            // L places the thickness controls in line with the plate blocks. With L = 100 the "t"
            // stands at x + 622, its index at x + 628, the field at x + 652 and "mm" at x + 717.
            const int L = Plate_Set_Page_Layout(0);
            SvArea_Add_Check_Box(area, x + 512, yr, "Futterblech", c.font_normal, label_c, &r->packing,
                                 col.cell(true));
            if (r->packing) col.plate_thickness(x, yr, L, &r->t_p, ed);
            // The row is used up whether or not the box is ticked, so ticking it does not shift
            // what lies below.
            yr += row_step;
        }
    }
    col.cell(true);
    // The lower block starts under the longer column. With yl = 200, yr = 260 and a row step of 20
    // the rule lies at 260, the heading at 280 and the first parameter row at 300.
    const int yh = col.parameter_heading(x, y0, std::max(yl, yr), row_step, right);
    yl = yh + row_step;

    // The method.
    bool parameters = loads;
    // A plug weld gets no choice of method; it shows a plain remark when no check is wanted and
    // nothing here otherwise.
    if (kind == WELD_PLUG) {
        if (!loads) {
            SvArea_Add_Text(area, x, yl, "keine Parameter erforderlich", c.font_normal, label_c, 0);
            yl += row_step;
        }
    } else {
        // The choice is kept in the shared page state, not in the connection record, so it is not
        // tied to the connection being shown.
        int *enable = col.cell(true);
        SvArea_Add_Radio_Button(area, x + 20, yl, "Richtungsbezogenes Verfahren", c.font_normal, label_c, 1,
                                &s.weld_directional, enable);
        yl += half_step;
        SvArea_Add_Radio_Button(area, x + 20, yl, "Vereinfachtes Verfahren", c.font_normal, c.black, 0,
                                &s.weld_directional, enable);
        yl += row_step;
    }
    const bool directional = s.weld_directional != 0;
    const bool per_length = GenConn_Weld_Per_Length(r) != 0;
    // Applies to the forces in the weld plane only; the internal forces of the plate stay in kN
    // and kNm whatever the weld length.
    const char *force_unit = per_length ? "kN/m" : "kN";
    // Index texts with the output font's perpendicular and parallel signs, the sigma and tau
    // symbols and the notes under the rows.
    const char *perp = "ç"_cp, *para = "å"_cp, *perp_ed = "ç,Ed"_cp, *para_ed = "å,Ed"_cp;
    // The blank inside the brackets is room for the index, which is drawn separately at x + 299
    // and two pixels lower. Changing these texts means adjusting that position.
    const char *f_sigma = "F(╠ )"_cp, *f_tau = "F(Í )"_cp, *sigma = "╠"_cp, *tau = "Í"_cp;
    const char *on_face = "senkrecht zur Nahtfläche"_cp, *in_face = "in der Nahtfläche"_cp, *stress = "N/mm²"_cp;

    if (parameters) {
        // Internal forces in the plate.
        yl += 5;
        // This block is entered only with loads set, so the cells taken with col.cell(loads) below
        // depend on the page being editable alone.
        int *enable = col.cell(true);
        bool internal = true;
        if (slot_plug) {
            SvArea_Add_Text(area, x, yl, "Bemessungsschnittgrößen im Anschlussblech 1"_cp, c.font_normal, label_c, 0);
            // Slot and plug welds have no other kind of load input, so building the page resets a
            // kind left over from another weld type.
            r->load_kind = WELD_LOAD_FORCES;
        } else {
            SvArea_Add_Radio_Button(area, x + 20, yl, "Bemessungsschnittgrößen im Anschlussblech 2"_cp, c.font_normal,
                                    label_c, WELD_LOAD_FORCES, &r->load_kind, enable);
            internal = r->load_kind == WELD_LOAD_FORCES;
        }
        if (!internal) {
            // A kind of input that is not selected shrinks to its button, with the next one half a
            // step below.
            yl += half_step;
        } else {
            yl += row_step;
            if (r->weld.l_w < GENCONN_WELD_PER_LENGTH_LIMIT) {
                SvArea_Add_Text(area, x + 20, yl, "Schweißnahtlänge l  = 0  ê  kein Nachweis !!"_cp, c.font_normal,
                                c.red, 0);
                // The index "w" goes into the gap left behind the "l" in the message, so its
                // offset depends on that text and font.
                SvArea_Add_Text(area, x + 132, yl + 2, "w", c.font_small, c.red, 0);
                yl += row_step;
            }
            // Push order is display order. Fillet and butt welds get five rows, N, M_s, V_p, M_p
            // and V_s; slot and plug welds get just V_p and V_s.
            std::vector<Load_Row> rows;
            const char *v_p = slot_plug ? "Querkraft parallel zur Nahtlängsachse"_cp : "Querkraft parallel zur Nahtachse";
            const char *v_s = slot_plug ? "Querkraft senkrecht zur Nahtlängsachse"_cp : "Querkraft senkrecht zur Nahtachse";
            if (!slot_plug) {
                rows.push_back({"Normalkraft", "N", "Ed", x + 288, &r->N, "kN", nullptr});
                rows.push_back({"Biegemoment senkrecht zur Nahtachse", "M", perp_ed, x + 290, &r->M_s, "kNm", nullptr});
            }
            rows.push_back({v_p, "V", para_ed, x + 288, &r->V_p, "kN", nullptr});
            if (!slot_plug)
                rows.push_back({"Biegemoment parallel zur Nahtachse", "M", para_ed, x + 290, &r->M_p, "kNm", nullptr});
            rows.push_back({v_s, "V", perp_ed, x + 288, &r->V_s, "kN", nullptr});
            for (const Load_Row &row : rows) {
                int *cell = col.cell(loads);
                col.text(x + 20, yl, row.label, ed && loads);
                col.symbol(x + 280, row.x_index, yl, row.symbol, row.index, ed && loads);
                col.field(yl, row.value, "%8.2f", row.unit, nullptr, cell, ed && loads);
                yl += row_step;
            }
        }

        if (!slot_plug) {
            // Forces per length (or over the effective length) in the effective weld plane.
            const bool both = r->arrangement == WELD_BOTH_SIDES;
            // Shared by the button and, in the simplified method, by the single force field on the
            // same row; the three directional rows take cells of their own.
            int *cell = col.cell(loads);
            SvArea_Add_Radio_Button(area, x + 20, yl,
                                    directional ? "Bemessungskräfte in der wirks. Nahtebene"_cp
                                                : "Bemessungskraft in der wirks. Nahtebene",
                                    c.font_normal, c.black, WELD_LOAD_PER_LENGTH, &r->load_kind, cell);
            // All the load buttons write the same load_kind, so at most one of the sections is
            // open in a pass.
            const bool forces = r->load_kind == WELD_LOAD_PER_LENGTH;
            // The remark moves to where there is room: in the symbol column when the directional
            // rows start a row lower, under the button when the single force occupies that column,
            // and beside the button when the section is closed.
            if (both) {
                if (directional)
                    SvArea_Add_Text(area, x + 280, yl, "(je Naht)", c.font_small, c.brown, 0);
                else if (forces)
                    SvArea_Add_Text(area, x + 20, yl + 12, "(je Naht)", c.font_small, c.brown, 0);
                else
                    SvArea_Add_Text(area, x + 270, yl, "(je Naht)", c.font_small, c.brown, 0);
            }
            if (loads && forces) {
                if (directional) {
                    const Load_Row rows[3] = {
                        {"Kraft senkrecht zur Nahtachse", f_sigma, perp, x + 299, &r->F_sigma, force_unit, on_face},
                        {"Kraft senkrecht zur Nahtachse", f_tau, perp, x + 299, &r->F_tau_s, force_unit, in_face},
                        {"Kraft parallel zur Nahtachse", f_tau, para, x + 299, &r->F_tau_p, force_unit, in_face},
                    };
                    for (const Load_Row &row : rows) {
                        // Stepping comes before the row because the button already occupies the
                        // current one. From yl = 300 with a step of 20 the rows lie at 320, 340
                        // and 360, and the next section starts at 380.
                        yl += row_step;
                        int *rc = col.cell(true);
                        col.text(x + 20, yl, row.label, ed);
                        col.symbol(x + 280, row.x_index, yl, row.symbol, row.index, ed);
                        col.field(yl, row.value, "%8.2f", row.unit, nullptr, rc, ed);
                        SvArea_Add_Text(area, x + 20, yl + 12, row.note, c.font_small, label_c, 0);
                    }
                } else {
                    col.symbol(x + 280, x + 288, yl, "F", "w,Ed", ed);
                    // A single resultant has no direction, so its sign is dropped; the directional
                    // components pass no value check.
                    col.field(yl, &r->F_w_given, "%8.2f", force_unit, Page_Clamp_Absolute, cell, ed);
                    if (per_length)
                        SvArea_Add_Text(area, x + 280, yl + 12,
                                        both ? "bezogen auf die gesamte wirksame Nahtlänge"_cp
                                             : "bezogen auf die wirksame Nahtlänge"_cp,
                                        c.font_small, label_c, 0);
                }
                yl += row_step;
            } else {
                yl += half_step;
            }

            // Stresses in the effective weld plane (directional method only).
            int *sc = col.cell(loads);
            if (!directional) {
                // The simplified method offers no stress input, so a stress selection falls back
                // to the force, as otherwise no button on the page would match load_kind.
                if (r->load_kind == WELD_LOAD_STRESSES) r->load_kind = WELD_LOAD_PER_LENGTH;
            } else {
                SvArea_Add_Radio_Button(area, x + 20, yl, "Bemessungsspannungen in der wirks. Nahtebene", c.font_normal,
                                        c.black, WELD_LOAD_STRESSES, &r->load_kind, sc);
                const bool stresses = r->load_kind == WELD_LOAD_STRESSES;
                // Rows are spaced from the previous note, not from the previous row. With yl = 300
                // and a row step of 20 the first row is at 320 and its note at 332, then the next
                // row follows at 332 + 15 = 347.
                int last = yl;  // the row whose note the next row follows
                int step = row_step;
                if (stresses && r->weld.l_w > GENCONN_WELD_PER_LENGTH_LIMIT) {
                    const int note = (ed && loads) ? c.brown : label_c;
                    SvArea_Add_Text(area, x + 20, yl + 12, "l    nicht relevant", c.font_small, note, 0);
                    SvArea_Add_Text(area, x + 23, yl + 14, "w", c.font_small, note, 0);
                    // The remark on the length acts as a note of the button row, so the first
                    // stress row moves from 320 to 327 in the same example.
                    last = yl + 12;
                    step = row_step - 5;
                }
                if (loads && stresses) {
                    const Load_Row rows[3] = {
                        {"Spannung senkrecht zur Nahtachse", sigma, perp_ed, x + 288, &r->sigma_s, stress, on_face},
                        {"Spannung senkrecht zur Nahtachse", tau, perp_ed, x + 288, &r->tau_s, stress, in_face},
                        {"Spannung parallel zur Nahtachse", tau, para_ed, x + 288, &r->tau_p, stress, in_face},
                    };
                    for (const Load_Row &row : rows) {
                        yl = last + step;
                        int *rc = col.cell(true);
                        col.text(x + 20, yl, row.label, ed);
                        col.symbol(x + 280, row.x_index, yl, row.symbol, row.index, ed);
                        col.field(yl, row.value, "%8.2f", row.unit, nullptr, rc, ed);
                        SvArea_Add_Text(area, x + 20, yl + 12, row.note, c.font_small, label_c, 0);
                        last = yl + 12;
                        step = row_step - 5;
                    }
                    yl = last + row_step;
                } else {
                    yl = last + row_step;
                }
            }
        }

        // Utilisation.
        if (ed && loads) {
            SvArea_Add_Line(area, x, yl, x + 462, yl, c.grey);
            yl += row_step;
            // The stored U_max is shown whether or not an error is set; the error text is added
            // one row below it.
            GenConn_Add_Utilisation(area, x, x + 280, x + 330, yl, r->U_max, c.black);
            yl += row_step;
            if (r->error) {
                SvArea_Add_Text(area, x + 280, yl, "Fehler bei der Berechnung", c.font_bold, c.red, 0);
                yl += row_step;
            }
        }
    }

    // The sketch and, for internal forces of fillet and butt welds, the picture of the load directions.
    SvArea_Add_Paint_Callback(area, x + 492, yh, right - 10, yh + 200, r, GenConn_Paint_Welded);
    // The room kept for the sketch comes from the page state and is independent of the 200 pixel
    // height of the paint area above.
    int yend = yh + s.sketch_height;
    if (!slot_plug && r->load_kind == WELD_LOAD_FORCES) {
        // The rectangle is 290 by 150 pixels, exactly the size drawn in GenConn_Weld_Load_Picture,
        // and yend grows by the same 150. A change of size has to be made in all these places.
        SvArea_Add_Picture(area, GenConn_Weld_Load_Picture(), x + 647, yend - 10, x + 937, yend + 140, c.white);
        yend += 150;
    }
    yend += row_step;
    // The longer of the two lower columns decides where the page ends, so whatever the caller adds
    // next clears both the loads and the pictures.
    yend = std::max(yend, yl);
    // Continues the separator of the upper block from the heading down to one row above the end,
    // so with yend = 600 and a step of 20 it stops at 580.
    SvArea_Add_Line(area, x + 472, yh, x + 472, yend - row_step, c.grey);
    Gfx_Next_Page_Item(editable);
    *y = yend;
}
