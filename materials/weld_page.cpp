// Input-page block of one weld, its value checks, and the hand-over to the weld rules that the
// program's wiring registers from the weld checks.
#include "weld_page.h"

#include "gfx_colours.h"
#include "page_rows.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "svarea.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Lays out the input rows of one weld, cleans the values typed into them and passes the weld to
// rules registered from outside. The builder reads the weld and the row bits to decide which rows
// appear, binds the controls directly to the weld's fields, and overwrites fields whose input it
// leaves out. Since the layout follows the weld as it stands during the call, a changed weld type
// shows its own rows only once the block is built again. The value checks receive the address of a
// bound field and correct it in place.
Weld_Throat_Rules_Fn weld_rules = nullptr;

// The cell must be non-null and point to a double; the checks test for null before they call this.
double &cell_value(void *cell) { return *static_cast<double *>(cell); }

// The range the throat check holds a fillet weld's throat in (the lengths' range of the record),
// as the box of a corrected value names it.
const char *throat_range() {
    // Built on the first call and kept for the program's life, so the returned pointer stays
    // valid. The added German text says that a negative entry counts with its absolute value,
    // which is what the throat check does.
    static const std::string range =
        std::string(Page_Clamp_Range(Page_Clamp_Length)) + " (ein negativer Wert gilt mit seinem Betrag)";
    return range.c_str();
}

}  // namespace

void Weld_Check_Throat_Sign(void *cell) {
    if (cell) cell_value(cell) = std::min(std::fabs(cell_value(cell)), REC_LIMIT_LENGTH);
}

// Both ends fall back to 0, the joint in line: 45 and 179 stay, while -10 and 179.5 become 0.
void Weld_Check_Angle_Butt(void *cell) {
    if (!cell) return;
    double &v = cell_value(cell);
    if (v < 0.1 || v > 179.0) v = 0.0;
}

void Weld_Check_Angle_Right(void *cell) {
    if (cell) cell_value(cell) = cell_value(cell) < 0.1 ? 0.0 : 90.0;
}

// 0 is let through as a value of its own, which the weld rules later turn into 90. Other values
// are clamped, so 30 becomes 60 and 150 becomes 120.
void Weld_Check_Angle_Fillet(void *cell) {
    if (!cell) return;
    double &v = cell_value(cell);
    v = v < 0.1 ? 0.0 : std::clamp(v, 60.0, 120.0);
}

// The returned function lets a caller put the former rules back later.
Weld_Throat_Rules_Fn Weld_Set_Rules_Hook(Weld_Throat_Rules_Fn rules) {
    const Weld_Throat_Rules_Fn before = weld_rules;
    weld_rules = rules;
    return before;
}

void Weld_Page_Hook(void) {}

void Weld_Page_Apply_Rules(Weld_Record *w) {
    // The result, which reports a violation, is dropped on purpose: only the corrections made to
    // the weld matter here.
    if (w && weld_rules) (void)weld_rules(w, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

// Works from top to bottom, with *y as the running row position that each section moves on by what
// it has drawn. The weld and y must not be null, while the subscript may be.
int *Weld_Build_Page(Weld_Record *w, int area, int x, int *y, int row_step, int button_step, int ignored,
                     int editable, int row_bits, const char *subscript) {
    (void)ignored;
    const Screen_Colour_Set &c = Screen_Colours;
    const bool compact = row_bits < 0;
    const int bits = compact ? WELD_ROW_COMPACT : row_bits;
    const bool full = bits == 0;
    const int on = editable ? 1 : 0;
    const int font = c.font_normal;
    const int colour = editable ? c.black : c.light_grey;
    const int unit_colour = editable ? c.grey_160 : c.light_grey;
    const int s = button_step;
    const char *sub = subscript ? subscript : "";

    // 2. type buttons
    if (!full && !(bits & 0x2e)) {
        w->kind = WELD_FILLET;
    } else {
        int *enable = Gfx_Next_Page_Item(on);
        int y0 = *y, last = y0 + s;
        SvArea_Add_Radio_Button(area, x + 20, y0, "Kehlnaht", font, colour, WELD_FILLET, &w->kind, enable);
        bool partial_only = !full && (bits & WELD_ROW_PARTIAL_ONLY);
        // Without the penetration buttons a stored full penetration could not be switched off, and
        // the throat below would appear as a formula instead of an input row.
        if (partial_only) w->full_pen = 0;
        SvArea_Add_Radio_Button(area, x + 20, y0 + s,
                                partial_only ? "Stumpfnaht, nicht durchgeschweißt"_cp : "Stumpfnaht", font, colour,
                                WELD_BUTT, &w->kind, enable);
        if (w->kind == WELD_BUTT && !partial_only) {
            SvArea_Add_Radio_Button(area, x + 115, y0 + s, "durchgeschweißt"_cp, font, colour, 1, &w->full_pen, enable);
            SvArea_Add_Radio_Button(area, x + 115, y0 + 2 * s, "nicht durchgeschweißt"_cp, font, colour, 0,
                                    &w->full_pen, enable);
            // last is the lowest button line, from which the next row is placed. With y0 = 100, s
            // = 15 and a row step of 20, two button lines end at 115 and the next row starts at
            // 135; the extra penetration line makes that 130 and 150.
            last = y0 + 2 * s;
        }
        if (full) {
            SvArea_Add_Radio_Button(area, x + 20, y0 + 2 * s, "Schlitznaht", font, colour, WELD_SLOT, &w->kind, enable);
            SvArea_Add_Radio_Button(area, x + 20, y0 + 3 * s, "Lochschweißung"_cp, font, colour, WELD_PLUG, &w->kind,
                                    enable);
            last = y0 + 3 * s;
            *y = last + 2 * row_step;
        } else {
            *y = last + row_step;
        }
    }

    // Read only after the type section, which may have just changed the kind.
    const bool plug = w->kind == WELD_PLUG;
    const bool hole = w->kind == WELD_SLOT || plug;
    // The compact form has no caption column, marked by -1, and puts its field at x itself. A plug
    // weld moves the columns 40 further right to make room for its longer throat caption.
    const Page_Row_Columns at = compact ? Page_Row_Columns{-1, x - 25, x - 19, x, x + 65}
                                : plug  ? Page_Row_Columns{x, x + 165, x + 171, x + 190, x + 255}
                                        : Page_Row_Columns{x, x + 125, x + 131, x + 150, x + 215};
    // Replaces the usual subscript distance of 6 to suit the width of the symbol: 4 behind the l,
    // 8 behind the angle sign.
    auto with_sub = [&](int dx) { return Page_Row_Columns{at.caption, at.symbol, at.symbol + dx, at.field, at.unit}; };

    // 3. hole rows of slot and plug welds
    if (full && hole) {
        Page_Row_Style st{colour, unit_colour, Gfx_Next_Page_Item(on)};
        Page_Value_Row(area, at, *y, st, "Lochdurchmesser", "d", nullptr, &w->d, "%6.1f", Page_Clamp_Length, "mm");
        *y += row_step;
        Page_Value_Row(area, at, *y, st, "Lochlänge"_cp, "l", nullptr, &w->l, "%6.1f", Page_Clamp_Length, "mm");
        *y += row_step;
    }

    // 4. weld length
    const bool fillet = w->kind == WELD_FILLET, butt = w->kind == WELD_BUTT;
    if (fillet || butt) {
        // 0x0d joins the compact, no-length and partial-only bits. Without a length row the weld
        // gets length 0, meaning none, and counts as executed over its full length.
        if (bits & 0x0d) {
            w->l_w = 0.0;
            w->full_length = 1;
        } else {
            Page_Row_Style st{colour, unit_colour, Gfx_Next_Page_Item(on)};
            Page_Value_Row(area, with_sub(4), *y, st, "Schweißnahtlänge"_cp, "l", "w", &w->l_w, "%6.1f",
                           Page_Clamp_Length, "mm");
            *y += row_step;
            if (full && fillet) {
                SvArea_Add_Check_Box(area, x + 20, *y, "Schweißnaht voll ausgeführt"_cp, font, colour,
                                     &w->full_length, st.enable);
                SvArea_Add_Text(area, x + 190, *y, "(l     = l  )", font, colour, 0);
                SvArea_Add_Text(area, x + 200, *y + 2, "eff", c.font_small, colour, 0);
                SvArea_Add_Text(area, x + 234, *y + 2, "w", c.font_small, colour, 0);
                *y += row_step;
            } else {
                // The check box exists only for fillet welds of the full form, so in the other
                // cases the flag is set here and no old 0 survives unseen.
                w->full_length = 1;
            }
        }
    }

    // the angle of a full-penetration butt weld with row bits
    const bool full_pen_butt = butt && w->full_pen;
    bool angle_instead_of_formula = false;
    if (!full && full_pen_butt) {
        if ((bits & WELD_ROW_NO_LENGTH) && !(bits & 0x22)) w->angle = 90.0;
        // Here the angle row takes the place of the throat formula. Bits 0x06 show the angle
        // alone, 0x02 shows formula and angle, and 0x04 shows the formula with the angle set to
        // 90.
        angle_instead_of_formula = (bits & WELD_ROW_RIGHT_ANGLE) || ((bits & WELD_ROW_NO_LENGTH) && (bits & 0x02));
    }
    const bool angle_row = (fillet || butt) && (full || (bits & 0x22));
    // Without an angle row the user could not correct a stored angle, so it is set to 90. This
    // must precede the throat section, which picks its formula by the angle.
    if (!full && !(bits & 0x22)) w->angle = 90.0;

    // 5. throat
    {
        Page_Row_Style st{colour, unit_colour, Gfx_Next_Page_Item(on)};
        // With full penetration the throat follows from the plates, so it is shown as a formula
        // and w->a is left alone: the smaller thickness for a joint in line, t2 otherwise.
        if (full_pen_butt) {
            if (!angle_instead_of_formula) {
                SvArea_Add_Text(area, x, *y, "wirksame Nahtdicke", font, colour, 0);
                if (*sub) {
                    Page_Symbol_With_Subscript(area, at.symbol - 8, *y, "a", 6, sub, colour);
                } else {
                    SvArea_Add_Text(area, at.symbol, *y, "a", font, colour, 1);
                }
                if (w->angle < 0.1) {
                    SvArea_Add_Text(area, at.symbol, *y, " = min(t  ,t  )", font, colour, 0);
                    SvArea_Add_Text(area, at.symbol + 53, *y + 2, "1", c.font_small, colour, 0);
                    SvArea_Add_Text(area, at.symbol + 68, *y + 2, "2", c.font_small, colour, 0);
                } else {
                    SvArea_Add_Text(area, at.symbol, *y, " = t", font, colour, 0);
                    SvArea_Add_Text(area, at.symbol + 29, *y + 2, "2", c.font_small, colour, 0);
                }
                *y += row_step;
            }
        } else {
            const char *caption = compact ? nullptr : plug ? "Dicke der Lochschweißung"_cp : "wirksame Nahtdicke";
            // Only a fillet weld's throat gets a check and a range text; the other kinds are
            // entered without either.
            Page_Value_Row(area, with_sub(6), *y, st, caption, "a", sub, &w->a, "%6.1f",
                           fillet ? Weld_Check_Throat_Sign : nullptr, "mm");
            if (fillet) SvArea_Set_Value_Range(area, throat_range());
            *y += row_step;
        }
    }

    // 6. penetration depth
    if (full && fillet) {
        Page_Row_Style st{colour, unit_colour, Gfx_Next_Page_Item(on)};
        Page_Value_Row(area, at, *y, st, "Einbrandtiefe", "e", nullptr, &w->e, "%6.1f", Page_Clamp_Length, "mm");
        SvArea_Add_Text(area, at.unit + 30, *y, "¾ e"_cp, font, colour, 0);
        SvArea_Add_Text(area, at.unit + 49, *y + 2, "max", c.font_small, colour, 0);
        *y += row_step;
    }

    // 7. opening angle
    if (angle_row) {
        const bool right = !full && (bits & WELD_ROW_RIGHT_ANGLE);
        SvArea_Value_Check check = butt ? Weld_Check_Angle_Butt : Weld_Check_Angle_Fillet;
        int enable_value = on;
        // A right-angled fillet weld leaves nothing to choose, so the row shows a fixed 90 and is
        // disabled even on an editable page.
        if (right && fillet) {
            w->angle = 90.0;
            enable_value = 0;
            check = Weld_Check_Angle_Right;
        } else if (right) {
            // A butt weld may still be in line, so its angle snaps to 0 or 90 at each build: a
            // stored 45 becomes 90 and 0.005 becomes 0.
            w->angle = std::fabs(w->angle) > 0.01 ? 90.0 : 0.0;
        }
        Page_Row_Style st{colour, unit_colour, Gfx_Next_Page_Item(enable_value)};
        Page_Value_Row(area, with_sub(8), *y, st, "Öffnungswinkel"_cp, "┌"_cp, sub, &w->angle, "%6.0f", check,
                       "°"_cp);
        const char *hint = butt ? "┌ = 0°: geschweißter Stoß"_cp : right ? "nur rechtwinklig" : nullptr;
        if (hint) SvArea_Add_Text(area, at.unit + 30, *y, hint, c.font_small, c.brown, 0);
        *y += row_step;
    }

    Gfx_Next_Page_Item(on);  // the block's closing cell
    return y;
}
