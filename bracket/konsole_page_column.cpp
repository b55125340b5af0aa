// The column page of the bracket program (register member 2): the column section with its web
// plates and web stiffeners, and for each connected side the bracket section with its stiffeners
// and triangular rib, each beside a sketch of the section at one common scale.
#include "konsole_pages.h"

#include "bracket_record.h"
#include "gfx_colours.h"
#include "konsole_page_state.h"
#include "page_rows.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "plate_page.h"
#include "profile_page.h"
#include "screen_pic.h"
#include "svarea.h"
#include "value_ranges.h"
#include "vexowin_draw.h"
#include "vexowin_types.h"

#include <algorithm>

namespace {

const int kITypes[] = {4, 5, 7, 10, 13, -1};
double g_scale = 0.0;

bool i_type(const Profile_Record &p) {
    for (const int *t = kITypes; *t >= 0; ++t)
        if (p.type == *t) return true;
    return false;
}

struct Rows {
    int area, x, row_step, sub_step, editable;
    int colour() const { return editable ? Screen_Colours.black : Screen_Colours.light_grey; }
    int *enable() const { return Gfx_Next_Page_Item(editable ? 1 : 0); }
    int plate_bits(const Konsole_Data_Block &d, int bits) const {
        return d.uniform_steel_copy ? bits : bits | PLATE_SEL_MATERIAL;
    }
    // "Schweißnahtdicke" a with its subscript in mm; where the weld lies in small type under the
    // caption
    void weld(int *y, const char *subscript, double *value, const char *where) const {
        const Page_Row_Columns at{x, x + 175, x + 183, x + 215, x + 275};
        const Page_Row_Style style{colour(), Screen_Colours.grey_160, enable()};
        Page_Value_Row(area, at, *y, style, "Schweißnahtdicke"_cp, "a", subscript, value, "%6.1f", Page_Clamp_Length,
                       "mm");
        if (where) {
            SvArea_Add_Text(area, x + 10, *y + 12, where, Screen_Colours.font_small, colour(), 0);
            *y += 8;
        }
        *y += row_step;
    }
    // a small note with a subscript after its first letter
    void note(int y, const char *text, const char *subscript, int note_colour) const {
        SvArea_Add_Text(area, x + 20, y, text, Screen_Colours.font_small, note_colour, 0);
        if (subscript) SvArea_Add_Text(area, x + 26, y + 2, subscript, Screen_Colours.font_small, note_colour, 0);
    }
};

// The thickness of a plate that the plate's dimension check takes.
void checked_thickness(int area, Plate_Record *plate) {
    SvArea_Set_Field_Bounds(area, &plate->t, Plate_Thickness_Bounds(plate, true), Plate_Thickness_Range(plate, true));
}

// The thickness of a web stiffener: from the thinnest the checks take, to what the dimension check
// takes for its material.
void stiffener_thickness(int area, Plate_Record *plate) {
    const bool steel = Plate_Thickness_Limit(plate) < REC_LIMIT_LENGTH;
    SvArea_Set_Field_Bounds(area, &plate->t, steel ? &RANGE_STIFFENER_THICKNESS : &RANGE_STIFFENER_THICKNESS_OWN_STEEL,
                            nullptr);
}

// The web thickness of an I-section built from its dimensions: the section check takes none of
// nought (a flange as wide as the web at least, a flange thickness of 0 the other flange's).
void section_parts(int area, Profile_Record *p) {
    SvArea_Set_Field_Bounds(area, &p->t_w, &RANGE_SECTION_PART, nullptr);
}

// Web stiffener rows of the column (flange and web captions given) or of a bracket.
void stiffener_rows(const Rows &rw, const Konsole_Data_Block &d, int *y, Plate_Record *plate, double *cut_out,
                    double *a_f, double *a_w, const char *at_flange, const char *at_web) {
    plate->b = plate->l = 0;
    *cut_out = 0;
    Plate_Build_Page(plate, rw.area, rw.x + 20, y, rw.row_step, rw.sub_step, 0, rw.editable, rw.colour(),
                     rw.plate_bits(d, PLATE_SEL_THICKNESS), "st");
    stiffener_thickness(rw.area, plate);
    rw.weld(y, "st,f", a_f, at_flange);
    rw.weld(y, "st,w", a_w, at_web);
}

// A section in its sketch rectangle: light blue with black lines, centred at the common scale, or
// fitted into the rectangle while there is none.
void draw_section(int x1, int y1, int x2, int y2, Profile_Record *p, int web_plates, const Plate_Record *web_plate,
                  double web_plate_weld, int stiffeners, const Plate_Record *stiffener, double snip) {
    if (!p) return;
    Screen_Section_Request q;
    ScreenPic_Clear_Section_Request(&q);
    q.fill_colour = Nearest_RGB_Color(213, 213, 255);
    q.edge_width = 1;
    q.edge_colour = Nearest_RGB_Color(0, 0, 0);
    if (g_scale > 0.001) {
        // the reference point of an I-section is the middle of its top edge
        q.scale = g_scale;
        q.x1 = (x1 + x2) / 2;
        q.y1 = (y1 + y2) / 2 - static_cast<int>(g_scale * p->h / 2);
    } else {
        q.x1 = x1, q.y1 = y1, q.x2 = x2, q.y2 = y2;
    }
    q.section = p;
    q.web_plates = web_plates;
    q.web_plate = web_plate;
    q.web_plate_weld = web_plate_weld;
    q.stiffeners = stiffeners;
    q.stiffener = stiffener;
    q.stiffener_snip = snip;
    ScreenPic_Section(&q, 1);
}

} // namespace

void Konsole_Section_Sketch_Scale(Konsole_Data_Block *d, int width, int height) {
    if (!d) return;
    double H = 0, B = 0;
    auto take = [&](const Profile_Record &p) {
        if (!i_type(p)) return;
        H = std::max(H, p.h);
        B = std::max({B, p.b_o, p.b_u});
    };
    take(d->column);
    for (int k = 0; k < 2; ++k)
        if (Konsole_Side_Present(*d, k)) take(d->side[k].bracket);
    if (H > 1.0 && B > 1.0) g_scale = std::min(height / H, width / B);
}

double Konsole_Section_Sketch_Scale_Value(void) { return g_scale; }

void Konsole_Draw_Column_Section(int x1, int y1, int x2, int y2, void *user) {
    Konsole_Data_Block *d = static_cast<Konsole_Data_Block *>(user);
    if (!d) return;
    // a web plate of thickness 0 stands for the column web; a weld thicker than the plate is not drawn
    const double t = d->web_plate.t < 0.001 ? d->column.t_w : d->web_plate.t;
    draw_section(x1, y1, x2, y2, &d->column, d->web_plate_count, &d->web_plate, d->a_s <= t ? d->a_s : 0.0,
                 d->stiffener_switch, &d->stiffener, d->c_st);
}

void Konsole_Draw_Bracket_Section(int x1, int y1, int x2, int y2, void *user) {
    Konsole_Side_Record *s = static_cast<Konsole_Side_Record *>(user);
    if (!s) return;
    draw_section(x1, y1, x2, y2, &s->bracket, 0, nullptr, 0.0, s->stiffener_switch, &s->stiffener, s->c);
}

int Konsole_Page_Column(Konsole_Data_Block *d, int area, int x, int *y, int row_step, int sub_step, int width,
                        int editable) {
    const Screen_Colour_Set &c = Screen_Colours;
    Konsole_Page_Globals *g = Konsole_Get_Page_Globals();
    Konsole_Section_Sketch_Scale(d, width - 760, width - 760);
    const int top = *y;

    // left: the column section
    int yl = top;
    SvArea_Add_Text(area, x, yl, "Stütze"_cp, c.font_bold, c.black, 0);
    yl += row_step;
    Profile_Edit_Page(&d->column, area, x, &yl, row_step, sub_step, 280, editable, kITypes,
                      d->uniform_steel_copy ? 0 : 7, 0, 26, 0, nullptr);
    section_parts(area, &d->column);

    // right: web plates and web stiffeners
    const Rows rw{area, x + 340, row_step, sub_step, editable};
    int yr = top;
    SvArea_Add_Text(area, x + 320, yr, "Stütze"_cp, c.font_bold, c.black, 0);
    yr += row_step;
    SvArea_Add_Check_Box(area, x + 340, yr, "Verstärkung des Stützenprofils durch Stegbleche"_cp, c.font_normal,
                         rw.colour(), &g->web_plate_switch, rw.enable());
    yr += row_step;
    if (g->web_plate_switch) {
        SvArea_Add_Radio_Button(area, x + 360, yr, "ein Stegblech", c.font_normal, rw.colour(), 1, &g->web_plate_count,
                                rw.enable());
        SvArea_Add_Radio_Button(area, x + 490, yr, "zwei Stegbleche", c.font_normal, rw.colour(), 2,
                                &g->web_plate_count, rw.enable());
        yr += row_step;
        d->web_plate.b = d->web_plate.l = 0;
        Plate_Build_Page(&d->web_plate, area, x + 360, &yr, row_step, sub_step, 0, editable, rw.colour(),
                         PLATE_SEL_THICKNESS, "s");
        // a web plate of 0 stands for the column's web
        SvArea_Set_Field_Bounds(area, &d->web_plate.t, Plate_Thickness_Bounds(&d->web_plate, false),
                                Plate_Thickness_Range(&d->web_plate, false));
        rw.note(yr - row_step + 13, "t   = 0:  Stegdicke", "s", c.blue);
        yr += 8;
        rw.weld(&yr, "s", &d->a_s, nullptr);
        const char *text = d->web_plate_weld_flag && d->web_plate.t < 0.1
                               ? "as = 0: kein Nachweis, sonst as = ts (durchgeschweißt)"_cp
                               : "as = 0: kein Nachweis, as ‗ ts: durchgeschweißt"_cp;
        rw.note(yr - row_step + 13, text, nullptr, editable ? c.blue : rw.colour());
        yr += 8;
        d->web_plate_weld_flag = 1;
    }
    SvArea_Add_Check_Box(area, x + 340, yr, "Verstärkung des Stützenprofils durch Stegsteifen"_cp, c.font_normal,
                         rw.colour(), &g->column_stiffener, rw.enable());
    yr += row_step;
    if (g->column_stiffener) {
        stiffener_rows(rw, *d, &yr, &d->stiffener, &d->c_st, &d->a_st_f, &d->a_st_w, "am Stützenflansch"_cp,
                       "am Stützensteg"_cp);
        if (d->sides == KONSOLE_SIDES_BOTH) {
            SvArea_Add_Check_Box(area, x + 360, yr, "Stegsteifen in Höhe aller Flansche"_cp, c.font_normal, rw.colour(),
                                 &d->stiffeners_all_flanges, rw.enable());
            yr += row_step;
        }
    }

    // the sketch of the column
    int ys = top;
    if (editable) {
        SvArea_Add_Text(area, x + 700, ys, "Stütze"_cp, c.font_bold, c.black, 0);
        ys += 10;
        SvArea_Add_Paint_Callback(area, x + 700, ys, x + width - 40, ys + width - 740, d, Konsole_Draw_Column_Section);
        ys += width - 740;
    }
    int yy = std::max({yl, yr, ys});
    SvArea_Add_Line(area, x + 300, top - row_step / 2, x + 300, yy - row_step / 2, c.grey);
    SvArea_Add_Line(area, x + 680, top - row_step / 2, x + 680, yy - row_step / 2, c.grey);

    for (int k = 0; k < 2; ++k) {
        if (!Konsole_Side_Present(*d, k)) continue;
        SvArea_Add_Line(area, x, yy, x + width, yy, c.grey);
        yy += row_step;
        Konsole_Page_Bracket_Section(d, k, area, x, &yy, row_step, sub_step, width, editable);
    }
    *y = yy;
    return yy;
}

int Konsole_Page_Bracket_Section(Konsole_Data_Block *d, int side, int area, int x, int *y, int row_step,
                                 int sub_step, int width, int editable) {
    const Screen_Colour_Set &c = Screen_Colours;
    if (!d || side < 0 || side > 1) return y ? *y : 0;
    Konsole_Side_Record &s = d->side[side];
    Konsole_Page_Globals *g = Konsole_Get_Page_Globals();
    Plate_Set_Page_Layout(0);
    const char *heading = side == 0 ? "Konsole rechts" : "Konsole links";
    const int top = *y;

    int yl = top;
    SvArea_Add_Text(area, x, yl, heading, c.font_bold, c.black, 0);
    yl += row_step;
    Profile_Edit_Page(&s.bracket, area, x, &yl, row_step, sub_step, 280, editable, kITypes,
                      d->uniform_steel_copy ? 0 : 7, 0, 26, 0, nullptr);
    section_parts(area, &s.bracket);

    const Rows rw{area, x + 340, row_step, sub_step, editable};
    int yr = top;
    SvArea_Add_Text(area, x + 320, yr, heading, c.font_bold, c.black, 0);
    yr += row_step;
    SvArea_Add_Check_Box(area, x + 340, yr, "Verstärkung des Konsolprofils durch Stegsteifen"_cp, c.font_normal,
                         rw.colour(), &g->side[side].stiffener, rw.enable());
    yr += row_step;
    if (g->side[side].stiffener)
        stiffener_rows(rw, *d, &yr, &s.stiffener, &s.c, &s.a_st_f, &s.a_st_w, "am Konsolflansch", "am Konsolsteg");
    SvArea_Add_Check_Box(area, x + 340, yr, "Verstärkung der Verbindung durch eine Dreieckrippe"_cp, c.font_normal,
                         rw.colour(), &s.rib_switch, rw.enable());
    yr += row_step;
    if (s.rib_switch) {
        rw.note(yr - row_step + 13, "nicht bei gevouteten Anschlüssen"_cp, nullptr, c.blue);
        yr += 8;
        Plate_Build_Page(&s.rib, area, x + 360, &yr, row_step, sub_step, 0, editable, rw.colour(),
                         rw.plate_bits(*d, PLATE_SEL_THICKNESS | PLATE_SEL_WIDTH | PLATE_SEL_LENGTH), "R");
        checked_thickness(area, &s.rib);
        SvArea_Set_Field_Bounds(area, &s.rib.l, &RANGE_PLATE_DIMENSION, nullptr);
        rw.note(yr - row_step + 13, "b    = 0:  wie Länge"_cp, "R", c.blue);
        yr += 8;
        rw.weld(&yr, "R", &s.a_R, nullptr);
    }

    int ys = top;
    if (editable) {
        SvArea_Add_Text(area, x + 700, ys, heading, c.font_bold, c.black, 0);
        ys += 10;
        SvArea_Add_Paint_Callback(area, x + 700, ys, x + width - 40, ys + width - 740, &s, Konsole_Draw_Bracket_Section);
        ys += width - 740;
    }
    const int yy = std::max({yl, yr, ys});
    SvArea_Add_Line(area, x + 300, top - row_step / 2, x + 300, yy - row_step / 2, c.grey);
    SvArea_Add_Line(area, x + 680, top - row_step / 2, x + 680, yy - row_step / 2, c.grey);
    *y = yy;
    return yy;
}
