// The rows of the general connection pages: enable cells from the page item list, the colours of
// the enable rule, and labels, symbols with indices, fields and units placed in one column.
#pragma once

#include "gfx_colours.h"
#include "page_widgets.h"
#include "svarea.h"

struct GenConn_Column {
    int area;
    int x_symbol, x_index, x_field, x_unit;
    int page_editable;

    // A new enable cell: 1 when the page is editable and the row's own condition holds.
    int *cell(bool enabled) const { return Gfx_Next_Page_Item(page_editable && enabled ? 1 : 0); }
    static int label_colour(bool en) { return en ? Screen_Colours.black : Screen_Colours.grey; }
    static int unit_colour(bool en) { return en ? Screen_Colours.grey_160 : Screen_Colours.grey; }

    void text(int x, int y, const char *t, bool en, int font = Screen_Colours.font_normal) const
    {
        SvArea_Add_Text(area, x, y, t, font, label_colour(en), 0);
    }
    // The index in the index font two pixels below the symbol.
    void symbol(int x, int x_idx, int y, const char *sym, const char *idx, bool en) const
    {
        SvArea_Add_Text(area, x, y, sym, Screen_Colours.font_normal, label_colour(en), 0);
        if (idx && *idx) SvArea_Add_Text(area, x_idx, y + 2, idx, Screen_Colours.font_small, label_colour(en), 0);
    }
    // A numeric field at x_field (or x) with its value check and the unit at x_unit.
    void field(int y, double *v, const char *format, const char *unit, SvArea_Value_Check check, int *enable,
               bool en, int x = -1) const
    {
        SvArea_Add_Float_Field(area, x < 0 ? x_field : x, y, v, format, Screen_Colours.font_normal, label_colour(en),
                               enable);
        SvArea_Set_Value_Check(area, check);
        if (unit) SvArea_Add_Text(area, x_unit, y, unit, Screen_Colours.font_normal, unit_colour(en), 0);
    }
    // label at x, symbol and index, field ("%6.1f" unless given) with unit: one row with its own cell
    void value_row(int x, int y, const char *label, const char *sym, const char *idx, double *v,
                   SvArea_Value_Check check, const char *unit, bool en, const char *format = "%6.1f") const
    {
        int *enable = cell(en);
        bool on = page_editable && en;
        if (label) text(x, y, label, on);
        symbol(x_symbol, x_index, y, sym, idx, on);
        field(y, v, format, unit, check, enable, on);
    }
    // The thickness beside a ticked "Futterblech" or "Verstärkung" box of the right column (page
    // left edge x, L the plate block's label width): "mit", "t" with index "p", field and "mm".
    void plate_thickness(int x, int y, int L, double *t, bool en) const
    {
        int *enable = cell(true);
        SvArea_Add_Text(area, x + 587, y, "mit", Screen_Colours.font_normal, label_colour(en), 0);
        symbol(x + 492 + L + 30, x + 492 + L + 36, y, "t", "p", en);
        field(y, t, "%6.1f", nullptr, Page_Clamp_Non_Negative, enable, en, x + 492 + L + 60);
        SvArea_Add_Text(area, x + 492 + L + 125, y, "mm", Screen_Colours.font_normal, unit_colour(en), 0);
    }
    // A design force of the right column: label at x_label, "F" with its index at x_symbol, the
    // field ("%6.1f", sign dropped) 50 pixels and "kN" 115 pixels further.
    void design_force(int x_label, int x_symbol, int y, const char *label, const char *idx, double *v, int *enable,
                      bool en) const
    {
        text(x_label, y, label, en);
        symbol(x_symbol, x_symbol + 8, y, "F", idx, en);
        field(y, v, "%6.1f", nullptr, Page_Clamp_Absolute, enable, en, x_symbol + 50);
        SvArea_Add_Text(area, x_symbol + 115, y, "kN", Screen_Colours.font_normal, unit_colour(en), 0);
    }
    // One line of the notes on a model, in the index font in blue; returns the next line's y.
    int model_note(int x, int y, const char *line) const
    {
        SvArea_Add_Text(area, x, y, line, Screen_Colours.font_small, Screen_Colours.blue, 0);
        return y + 12;
    }
    // The end of the upper block at y: the column separator from the first row y0 down to it, the
    // horizontal rule and one row lower the heading "Nachweisparameter"; returns the heading's row.
    int parameter_heading(int x, int y0, int y, int row_step, int right) const
    {
        SvArea_Add_Line(area, x + 472, y0 - row_step, x + 472, y - row_step, Screen_Colours.grey);
        SvArea_Add_Line(area, x, y, right - 10, y, Screen_Colours.grey);
        y += row_step;
        SvArea_Add_Text(area, x, y, "Nachweisparameter", Screen_Colours.font_bold, Screen_Colours.black, 0);
        return y;
    }
};
