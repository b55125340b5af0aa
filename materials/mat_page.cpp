// Input-page block of one structural material. The grade lists are rebuilt at every call and
// every list is bound to the record's grade: the record is the only truth of what a block shows,
// also after it was changed by other means than the page (a side copied, a file read, an import).
#include "mat_page.h"

#include "aluminium_grades.h"
#include "gfx_colours.h"
#include "page_rows.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "svarea.h"
#include "value_ranges.h"

#include <cstdio>

namespace {

// The lists, one set per editable state so that two blocks of one page never recolour each other.
struct Mat_Lists {
    // Holds copies of the names, because Grade_Name returns one of ten rotating buffers and 26
    // labels would overwrite each other. The library labels need no copy: Grade_Page_Label points
    // into a table that stays filled.
    char steel_labels[MAT_PAGE_GRADE_LIST][17];
    SvArea_Choice_Item steel[MAT_PAGE_GRADE_LIST];
    SvArea_Choice_Item library[MAT_LIBRARY_POSITIONS];
    char alu_labels[GRADE_AL_BUILTIN_COUNT][21];
    SvArea_Choice_Item aluminium[GRADE_AL_BUILTIN_COUNT];
};
// Element 0 serves locked blocks and element 1 editable ones. The storage is static because the
// choice lists are handed pointers into it, and those must outlast the call that builds the page.
Mat_Lists lists[2];

// Both ends of a range belong to it, so a single index is written as a pair of equal numbers, such
// as {54, 54}.
bool in_ranges(int i, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto &r : ranges)
        if (i >= r.first && i <= r.second) return true;
    return false;
}

// Steel of the N/NL, weathering, quenched and NH/NLH grades in brown, the others green.
bool steel_grade_brown(int i) { return in_ranges(i, {{4, 7}, {12, 14}, {18, 21}}); }

// The colour changes from one alloy group of the aluminium table to the next.
bool alloy_group_brown(int i) {
    // These are positions in the aluminium table, so inserting or moving an alloy there shifts the
    // colours unless the ranges are adjusted with it.
    return in_ranges(i, {{4, 7}, {12, 16}, {21, 23}, {30, 35}, {39, 44}, {47, 50}, {54, 54}, {57, 63}, {68, 74},
                         {80, 80}, {89, 91}, {93, 94}});
}

// Rewrites the whole set for one editable state. Nothing in it depends on a record, so several
// blocks with the same state can share the set and a rebuild leaves the same texts in place.
Mat_Lists &build_lists(int editable) {
    Mat_Lists &l = lists[editable ? 1 : 0];
    const Screen_Colour_Set &c = Screen_Colours;
    for (int i = 0; i < MAT_PAGE_GRADE_LIST; ++i) {
        std::snprintf(l.steel_labels[i], sizeof l.steel_labels[i], "%s", Grade_Name(0, i));
        l.steel[i] = {editable ? (steel_grade_brown(i) ? c.brown : c.green) : c.light_grey, l.steel_labels[i]};
    }
    for (int i = 0; i < MAT_LIBRARY_POSITIONS; ++i) {
        // Positions 3 and 7 are the "---" separators of the library list, shown in red. Positions
        // 4 to 6 are the N/NL grades in brown, and the rest are green.
        int colour = (i == 3 || i == 7) ? c.red : (i >= 4 && i <= 6) ? c.brown : c.green;
        l.library[i] = {editable ? colour : c.light_grey, Grade_Page_Label(i)};
    }
    for (int i = 0; i < GRADE_AL_BUILTIN_COUNT; ++i) {
        std::snprintf(l.alu_labels[i], sizeof l.alu_labels[i], "%s", Grade_Al_Designation(i));
        l.aluminium[i] = {editable ? (alloy_group_brown(i) ? c.brown : c.green) : c.light_grey, l.alu_labels[i]};
    }
    return l;
}

// The strength rows of own values; returns the new row position.
// with_strengths: the strengths of all three thickness ranges for steel rows.
int strength_rows(Material_Record *m, int area, int x, int y, int row_step, int note_step, const Page_Row_Style &st,
                  int note_colour, bool with_strengths) {
    // Pixel columns in the order caption, symbol, subscript, field, unit. build_page repeats the
    // same offsets for its own rows, so both places have to change together.
    const Page_Row_Columns at{x + 20, x + 145, x + 151, x + 180, x + 245};
    const char *unit = "N/mm²"_cp;
    const int red = Screen_Colours.red;
    // Adds one strength row at the current y without advancing it. The value check and the checked
    // range name no field, so they have to follow directly after the float field they belong to.
    auto row = [&](const char *caption, const char *sub, double *value, bool red_field) {
        SvArea_Add_Text(area, at.caption, y, caption, Screen_Colours.font_normal, st.colour, 0);
        Page_Symbol_With_Subscript(area, at.symbol, y, "f", at.subscript - at.symbol, sub, st.colour);
        SvArea_Add_Float_Field(area, at.field, y, value, "%6.1f", Screen_Colours.font_normal,
                               red_field ? red : st.colour, st.enable);
        SvArea_Set_Value_Check(area, Page_Clamp_Non_Negative);
        // the material check takes no yield strength below 1 N/mm²
        SvArea_Set_Checked_Range(area, value == &m->fy1 ? &RANGE_OWN_YIELD_STRENGTH : &RANGE_OWN_STRENGTH);
        SvArea_Add_Text(area, at.unit, y, unit, Screen_Colours.font_normal, st.unit_colour, 0);
    };

    // Three ranges are offered for library steels and for fixed grades of the list. A fixed grade
    // from index 26 on, such as 1.4301, gets a single pair, as does aluminium.
    bool three_ranges = with_strengths && m->mat_class != MAT_CLASS_ALUMINIUM &&
                        (m->mat_class == MAT_CLASS_LIBRARY || m->grade < MAT_PAGE_GRADE_LIST);
    if (three_ranges) {
        static const char *const sub_y[3] = {"y,40", "y,80", "y,ý"_cp};
        static const char *const sub_u[3] = {"u,40", "u,80", "u,ý"_cp};
        static const char *const notes[3] = {"für Blechdicke max t ¾ 40 mm"_cp,
                                             "für Blechdicke 40 mm < max t ¾ 80 mm"_cp,
                                             "für Blechdicke max t > 80 mm"_cp};
        double *fy[3] = {&m->fy1, &m->fy2, &m->fy3};
        double *fu[3] = {&m->fu1, &m->fu2, &m->fu3};
        // Each pass adds a yield row, a tensile row and a small note naming the thickness range.
        // The tensile value turns red when it lies more than 0.001 below the yield strength of the
        // same range: 355 over 355 stays normal, 350 under 355 is red.
        for (int r = 0; r < 3; ++r) {
            row("char. Streckgrenze", sub_y[r], fy[r], false);
            y += row_step;
            row("char. Zugfestigkeit", sub_u[r], fu[r], *fy[r] > *fu[r] + 0.001);
            // The note sits 12 pixels below the tensile row, and the same 12 are counted again
            // when y moves on to the next range.
            SvArea_Add_Text(area, at.caption, y + 12, notes[r], Screen_Colours.font_small, note_colour,
                            0);
            y += 12 + note_step;
        }
        return y;
    }
    // one pair for every thickness
    m->fy2 = m->fy3 = m->fy = m->fy1;
    // Building the page writes to the record here: the ranges that are not shown follow the first
    // pair, so that a later choice by thickness cannot pick up old values.
    m->fu2 = m->fu3 = m->fu = m->fu1;
    bool alu = m->mat_class == MAT_CLASS_ALUMINIUM;
    row(alu ? "0,2%-Dehngrenze" : "char. Streckgrenze", alu ? "o" : "y", &m->fy1, false);
    y += row_step;
    // Compares fy and fu, which the lines above have just set from the first pair, so the red mark
    // reflects the values shown.
    row("char. Zugfestigkeit", "u", &m->fu1, m->fy > m->fu + 0.001);
    return y + row_step;
}

// Lays out the grade list, the own-values switch, the identifier and then the optional rows,
// moving *y down as it goes. Each Gfx_Next_Page_Item call supplies the enable pointer for the
// widgets that follow it, so the sequence of calls and widgets belongs together.
int *build_page(Material_Record *m, int area, int x, int *y, int row_step, int note_step, int editable,
                int caption_colour, int row_bits, bool with_strengths) {
    const Screen_Colour_Set &c = Screen_Colours;
    Mat_Lists &l = build_lists(editable);

    const int on = editable ? 1 : 0;
    const int font = c.font_normal;
    const int colour = editable ? caption_colour : c.light_grey;
    const bool alu = m->mat_class == MAT_CLASS_ALUMINIUM;

    Gfx_Next_Page_Item(on);
    SvArea_Add_Text(area, x, *y, alu ? "Legierung" : "Stahlsorte", font, colour, 0);

    // The list is locked while own values are set, since the strengths then come from the fields
    // below. The switch and the identifier use a separate enable pointer and stay usable.
    int *list_enable = Gfx_Next_Page_Item(editable && !m->own_values ? 1 : 0);
    switch (m->mat_class) {
    case MAT_CLASS_LIBRARY:
        SvArea_Add_Choice_List(area, x + 80, *y, l.library, font, 12, MAT_LIBRARY_POSITIONS, &m->grade, list_enable);
        break;
    case MAT_CLASS_ALUMINIUM:
        SvArea_Add_Choice_List(area, x + 80, *y, l.aluminium, font, 16, GRADE_AL_BUILTIN_COUNT, &m->grade,
                               list_enable);
        break;
    default: {
        // A grade outside the list (stainless, high-strength, flat products) shows no selected
        // entry and keeps its index until an entry is chosen.
        Page_Add_Choice_Keeping(area, x + 80, *y, l.steel, font, 12, MAT_PAGE_GRADE_LIST, &m->grade, list_enable);
        break;
    }
    }

    int *enable = Gfx_Next_Page_Item(on);
    // The box writes straight into own_values, but the rows below are chosen while the page is
    // being built, so they appear or vanish with the next build.
    SvArea_Add_Check_Box(area, x + (alu ? 265 : 242), *y, "Vorgabe", font, colour, &m->own_values, enable);
    int unit_colour = editable ? c.grey_160 : c.light_grey;
    *y += row_step;
    SvArea_Add_Text(area, x, *y, "Kennung", font, colour, 0);
    SvArea_Add_Text_Field(area, x + 80, *y, m->name, font, colour, enable);
    SvArea_Set_Text_Field_Width(area, 25);
    *y += row_step;

    if (m->own_values) {
        int *rows_enable = Gfx_Next_Page_Item(on);
        Page_Row_Style st{editable ? caption_colour : c.grey, unit_colour, rows_enable};
        *y = strength_rows(m, area, x, *y, row_step, note_step, st, editable ? c.blue : st.colour, with_strengths);
        const Page_Row_Columns at{x + 20, x + 145, x + 151, x + 180, x + 245};
        // The modulus field starts at x + 164 instead of x + 180, which makes room for the wider
        // %8.1f format while the unit column stays aligned.
        if (row_bits & MAT_ROW_E) {
            Page_Value_Row(area, {at.caption, at.symbol, at.subscript, x + 164, at.unit}, *y, st, "E-Modul", "E",
                           nullptr, &m->E, "%8.1f", Page_Clamp_Non_Negative, "N/mm²"_cp);
            SvArea_Set_Checked_Range(area, &RANGE_OWN_MODULUS);
            *y += row_step;
        }
        // RANGE_BETA_W is the range that Mat_Beta_W_Valid tests when the record is checked or
        // read, so the field and the record follow one rule.
        if (row_bits & MAT_ROW_BETA_W) {
            Page_Value_Row(area, {at.caption, at.symbol, x + 153, at.field, at.unit}, *y, st, "Korrelationsbeiwert",
                           "╗"_cp, "w", &m->beta_w, "%6.2f", Page_Clamp_Unit_Interval, "");
            SvArea_Set_Checked_Range(area, &RANGE_BETA_W);
            *y += row_step;
        }
        // The coefficient is held in units of 10^-5 per kelvin: a field value of 1.2 means
        // 0.000012 1/K. The exponent is a separate small text raised by 6 pixels, placed in the
        // gap left inside the unit text.
        if (row_bits & MAT_ROW_ALPHA_T) {
            Page_Value_Row(area, {at.caption, x + 155, x + 163, at.field, at.unit}, *y, st, "Temperaturkoeffizient",
                           "║"_cp, "T", &m->alpha_T, "%6.2f", nullptr, "10   1/K");
            SvArea_Add_Text(area, x + 258, *y - 6, "-5", c.font_small, unit_colour, 0);
            *y += row_step;
        }
    }

    Gfx_Next_Page_Item(on);  // the block's closing cell
    return y;
}

}  // namespace

int Mat_Grade_List_Position(int grade) { return grade >= 0 && grade < MAT_PAGE_GRADE_LIST ? grade : -1; }

// With own values on a steel record this variant copies the first strength pair over the other two
// ranges while building. A page that lets the user keep different strengths per thickness has to
// use Mat_Build_Page_With_Strengths.
int *Mat_Build_Page(Material_Record *m, int area, int x, int *y, int row_step, int note_step, int ignored, int editable,
                    int caption_colour, int row_bits) {
    (void)ignored;
    return build_page(m, area, x, y, row_step, note_step, editable, caption_colour, row_bits, false);
}

int *Mat_Build_Page_With_Strengths(Material_Record *m, int area, int x, int *y, int row_step, int note_step,
                                   int ignored, int editable, int caption_colour, int row_bits) {
    (void)ignored;
    return build_page(m, area, x, y, row_step, note_step, editable, caption_colour, row_bits, true);
}
