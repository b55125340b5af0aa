// Plate and safety-factor input blocks: every row takes its enable cell from the page pool, and
// the value checks of the fields turn negative entries into 0.
#include "plate_page.h"
#include "app_numbers.h"

#include "gfx_colours.h"
#include "mat_page.h"
#include "page_rows.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "svarea.h"
#include "value_ranges.h"
#include "vexowin_curob.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// Builds two input blocks row by row, one for a plate's dimensions and one for the partial safety
// factors, with the numeric fields bound directly to the caller's record. The layout mode kept
// here is set by Plate_Set_Page_Layout and read by every later plate build, so it has to be set
// before the block is built. Both builders advance the caller's *y as they add rows and give their
// fields a pool cell that says whether they can be edited. The thickness limit follows the plate's
// material, both in the check that corrects an entry and in the range text shown for it.
int plate_mode = 0;

// width is the distance from the block's left edge to the number field; a null caption leaves just
// the symbol in front of the field.
struct Plate_Captions {
    int width;
    const char *thickness, *breadth, *length;
};

const Plate_Captions &plate_captions() {
    static const Plate_Captions table[3] = {
        {110, "Blechdicke"_cp, "Blechbreite"_cp, "Blechlänge"_cp},
        {80, "Dicke"_cp, "Breite"_cp, "Länge"_cp},
        {30, nullptr, nullptr, nullptr},
    };
    // The index needs no test here because Plate_Set_Page_Layout, the only writer of plate_mode,
    // stores nothing but 0..2.
    return table[plate_mode];
}

// A thickness is held to what the plate's dimension check takes for its material, and the box of
// a corrected one names that range. The check is set on a plate's thickness field only: its cell
// is the thickness of a plate record.
const Plate_Record *plate_of_thickness(const void *cell) {
    return reinterpret_cast<const Plate_Record *>(static_cast<const char *>(cell) - offsetof(Plate_Record, t));
}

// The limit is looked up at each check, so the same field takes larger entries once the material
// is switched to own values. An entry of -5 becomes 0.
void check_thickness(void *cell) {
    auto *v = static_cast<double *>(cell);
    if (!v) return;
    *v = std::clamp(*v, 0.0, Plate_Thickness_Limit(plate_of_thickness(cell)));
}

}  // namespace

const Value_Range *Plate_Thickness_Bounds(const Plate_Record *p, bool checked) {
    // Steel is recognised by its lower limit, not by the material class, so a steel plate with own
    // values gets the wide range like aluminium.
    const bool steel = Plate_Thickness_Limit(p) < REC_LIMIT_LENGTH;
    if (checked) return steel ? &RANGE_STEEL_PLATE_THICKNESS : &RANGE_PLATE_DIMENSION;
    return steel ? &RANGE_STEEL_PLATE_THICKNESS_OR_NONE : &RANGE_PLATE_THICKNESS_OR_NONE;
}

const char *Plate_Thickness_Range(const Plate_Record *p, bool checked) {
    // The texts are static because the function returns a pointer into them, which has to stay
    // valid after the call.
    static const std::string why = " (größere Dicken nur mit vorgegebenen Stahlparametern, EN 1993-1-1, Tab. 3.1)"_cp;
    static const std::string texts[4] = {
        Value_Range_Text(RANGE_STEEL_PLATE_THICKNESS_OR_NONE) + why, Value_Range_Text(RANGE_PLATE_THICKNESS_OR_NONE),
        Value_Range_Text(RANGE_STEEL_PLATE_THICKNESS) + why, Value_Range_Text(RANGE_PLATE_DIMENSION)};
    const bool steel = Plate_Thickness_Limit(p) < REC_LIMIT_LENGTH;
    // The index relies on the order of texts: unchecked before checked, and steel before the rest
    // in each pair. A checked aluminium plate gives 2 + 1 = 3.
    return texts[(checked ? 2 : 0) + (steel ? 0 : 1)].c_str();
}

int Plate_Set_Page_Layout(int mode) {
    plate_mode = (mode >= 0 && mode <= 2) ? mode : 0;
    return plate_captions().width;
}

int Plate_Build_Page(Plate_Record *plate, int area, int x, int *y, int row_step, int note_step, int ignored,
                     int editable, int caption_colour, int row_bits, const char *subscript) {
    // No rows selected means no pool cell is taken and *y stays as it is; in Safety_Build_Page, by
    // contrast, 0 selects all rows.
    if (row_bits == 0) return *y;
    int enable_value = editable ? 1 : 0;
    // The fields receive a pointer to this flag, so it lives in a pool cell and not in the local
    // variable, which ends with the call.
    int *enable = Gfx_Next_Page_Item(enable_value);
    int colour = editable ? caption_colour : Screen_Colours.light_grey;
    int unit_colour = editable ? Screen_Colours.grey_160 : Screen_Colours.light_grey;
    const Plate_Captions &cap = plate_captions();
    int w = cap.width;
    // Adds one complete row and moves *y on. With x = 10 and a width of 110 the symbol stands at
    // 90, the field at 120 and the unit at 185.
    auto row = [&](const char *caption, const char *symbol, int sub_dx, double *value,
                   SvArea_Value_Check check = Page_Clamp_Length) {
        if (caption) SvArea_Add_Text(area, x, *y, caption, Screen_Colours.font_normal, colour, 0);
        Page_Symbol_With_Subscript(area, x + w - 30, *y, symbol, sub_dx, subscript, colour);
        SvArea_Add_Float_Field(area, x + w, *y, value, "%6.1f", Screen_Colours.font_normal, colour, enable);
        SvArea_Set_Value_Check(area, check);
        SvArea_Add_Text(area, x + w + 65, *y, "mm", Screen_Colours.font_normal, unit_colour, 0);
        *y += row_step;
    };
    if (row_bits & PLATE_SEL_THICKNESS) {
        row(cap.thickness, "t", 6, &plate->t, check_thickness);
        SvArea_Set_Value_Range(area, Plate_Thickness_Range(plate, false));
    }
    // A round plate has one size row, the diameter, which is stored in b; it appears when either
    // the width or the length bit is set.
    if (row_bits & PLATE_SEL_ROUND) {
        if (row_bits & (PLATE_SEL_WIDTH | PLATE_SEL_LENGTH)) {
            row("Durchmesser", "î"_cp, 8, &plate->b);
            // This copy is made while the page is built. For a diameter typed later,
            // Plate_Check_Dimensions sets l to b again.
            plate->l = plate->b;  // a round plate is as long as its diameter
        }
    } else {
        if (row_bits & PLATE_SEL_WIDTH) row(cap.breadth, "b", 8, &plate->b);
        if (row_bits & PLATE_SEL_LENGTH) row(cap.length, "l", 4, &plate->l);
    }
    if (row_bits & PLATE_SEL_MATERIAL)
        Mat_Build_Page(&plate->mat, area, x, y, row_step, note_step, ignored, editable, caption_colour, row_bits);
    Gfx_Next_Page_Item(enable_value);  // the block's closing cell
    return *y;
}

namespace {

// bits is a mask: one common bit with row_bits is enough to show the row, so 0x10 brings up both
// M0 and M2. dots is the length of the dotted leader, 0 for none.
struct Safety_Row {
    int bits;
    const char *subscript, *short_caption, *long_caption;
    int dots;
};

// Maps a row of the table in Safety_Build_Page to its factor, so both orders must be changed
// together. Row 4 (M3,ser) edits gamma[8] and row 7 (M5) edits gamma[5]; rows 9 and 10 have
// members of their own.
double *safety_target(Safety_Factor_Set *s, int row) {
    // rows in page order: M0, M1, M2, M3, M3,ser, M4, M6,ser, M5, M7, M,ser, M,fi
    static const int gamma_index[9] = {0, 1, 2, 3, 8, 4, 6, 5, 7};
    if (row < 9) return &s->gamma[gamma_index[row]];
    return row == 9 ? &s->gamma_M_ser : &s->gamma_M_fi;
}

std::string leader(int dots) {
    std::string s;
    for (int i = 0; i < dots; ++i) s += i ? " ." : ".";
    return s;
}

}  // namespace

int *Safety_Build_Page(Safety_Factor_Set *set, int area, int x, int *y, int row_step, int ignored1, int ignored2,
                       int editable, int row_bits, int caption_form) {
    (void)ignored1, (void)ignored2;
    static const Safety_Row rows[11] = {
        {0x154, "M0", "Querschnitte"_cp, "Beanspruchbarkeit von Querschnitten"_cp, 13},
        {0x8, "M1", "Stabilität"_cp, "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen"_cp, 0},
        {0x73, "M2", "Verbindungsmittel"_cp, "Beanspruchbarkeit von Verbindungsmitteln"_cp, 9},
        {0x100, "M3", "Schrauben (Kat. C)"_cp, "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  "_cp, 0},
        {0x80, "M3,ser", "Schrauben (Kat. B)"_cp, "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)"_cp, 0},
        {0x20, "M4", "Injektionsschrauben"_cp, "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  "_cp, 0},
        {0x40, "M6,ser", "Bolzen"_cp, "Beanspruchbarkeit von Bolzen im GZG"_cp, 13},
        {0x1000, "M5", nullptr, "Beanspruchbarkeit von Hohlprofilverbindungen"_cp, 6},
        {0x200, "M7", "Vorspannung"_cp, "Vorspannung hochfester Schrauben"_cp, 15},
        {0x400, "M,ser", "Gebrauchstauglichkeit"_cp, "Gebrauchstauglichkeit"_cp, 26},
        {0x800, "M,fi", "Brandfall"_cp, "Beanspruchbarkeit von Bauteilen im Brandfall"_cp, 7},
    };
    const Screen_Colour_Set &c = Screen_Colours;

    // The switch has its own cell, separate from the factor rows, so it stays usable while the
    // standard values lock those rows.
    int *switch_enable = Gfx_Next_Page_Item(editable ? 1 : 0);
    SvArea_Add_Text(area, x, *y, "Materialsicherheit", c.font_bold, c.black, 0);
    int shift = 0;
    if (CurOb_Application_Number() == APP_CRANE_RUNWAY) {
        SvArea_Add_Text(area, x + 106, *y, "für Anschlüsse"_cp, c.font_bold, c.black, 0);
        shift = 92;
    }
    int switch_colour = editable ? c.black : c.light_grey;
    SvArea_Add_Text(area, x + 110 + shift, *y, "(", c.font_normal, switch_colour, 0);
    SvArea_Add_Check_Box(area, x + 137 + shift, *y, "genormt)", c.font_normal, switch_colour, &set->standardised,
                         switch_enable);
    *y += row_step + (caption_form == 0 ? 5 : 0);

    // Factors can be edited only on an editable page with the switch off; outside the compact
    // form, locked rows turn blue.
    int rows_on = editable && !set->standardised ? 1 : 0;
    int *enable = Gfx_Next_Page_Item(rows_on);
    int colour = (caption_form == 0 || rows_on) ? c.black : c.blue;
    bool long_captions = caption_form > 0;
    // Offsets of symbol (u), field (v) and unit (w) from x. Long captions with row_bits 0x80 take
    // the last branch: v = 360, w = 425 and u = 325 - 15 = 310, which moves the symbol left.
    int u, v, w;
    if (caption_form == 0) {
        u = 165, v = 200, w = 265;
    } else if (row_bits == 0) {
        v = 385, w = 450, u = long_captions ? 335 : 350;
    } else if (row_bits & 0x128) {
        v = 385, w = 450, u = 350;
    } else {
        v = 360, w = 425, u = 325;
        if (long_captions && (row_bits & 0x480)) u -= 15;
    }
    for (int i = 0; i < 11; ++i) {
        if (row_bits != 0 && !(row_bits & rows[i].bits)) continue;
        const char *caption = long_captions ? rows[i].long_caption : rows[i].short_caption;
        if (caption) SvArea_Add_Text(area, x, *y, caption, c.font_normal, colour, 0);
        if (long_captions && rows[i].dots)
            SvArea_Add_Text(area, x + u - 10, *y, leader(rows[i].dots).c_str(), c.font_normal, c.grey, 1);
        Page_Symbol_With_Subscript(area, x + u, *y, "└"_cp, 8, rows[i].subscript, colour);
        SvArea_Add_Float_Field(area, x + v, *y, safety_target(set, i), "%6.2f", c.font_normal, colour, enable);
        SvArea_Set_Value_Check(area, Page_Clamp_Non_Negative);
        SvArea_Add_Text(area, x + w, *y, "", c.font_normal, colour, 0);
        *y += row_step;
    }
    Gfx_Next_Page_Item(rows_on);  // the block's closing cell
    return y;
}
