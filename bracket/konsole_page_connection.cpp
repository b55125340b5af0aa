// The connection page of one bracket side: its rows in the order the engineer fills them, the
// value checks that keep haunch height and angle consistent, the sketch beside the fields (or the
// second column when the sketch is in the viewer window) and the pictures of the load spreading.
#include "konsole_page_connection.h"

#include "annex_sheet_pictures.h"
#include "bolt_page.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "conn_geometry.h"
#include "fastener.h"
#include "gfx_colours.h"
#include "konsole_exchange.h"
#include "konsole_checks.h"
#include "konsole_page_state.h"
#include "num_constants.h"
#include "page_rows.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "plate_page.h"
#include "profile_page.h"
#include "rec_version.h"
#include "svarea.h"
#include "value_ranges.h"
#include "vexowin_types.h"
#include "weld_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The page values of the side the connection page showed last.
Konsole_Page_Side &shown() {
    Konsole_Page_Globals &g = *Konsole_Get_Page_Globals();
    return g.side[g.side_shown == 1 ? 1 : 0];
}

void recompute_height() {
    Konsole_Page_Side &p = shown();
    p.h_v = ConnGeo_Haunch_Height(p.L_k, p.alpha_b, p.alpha_v, nullptr);
}

// A range that follows the side's other values, with the text its box names (the bound and why).
struct Side_Range {
    Value_Range bounds;
    char text[400];
    void set(double lo, double hi, const char *why = "") {
        bounds = {lo, hi};
        std::snprintf(text, sizeof text, "%s%s", Value_Range_Text(bounds).c_str(), why);
    }
};

// The side whose bolt rows the page shows, and the range its row count takes: as many rows as lie
// on its end plate (said in the box of a refused count).
const Konsole_Side_Record *g_rows_side = nullptr;
Side_Range g_rows_range{{1.0, double(KONSOLE_MAX_ROWS)}, "1 bis 21"};

// The side's rows (at most `wanted`) that lie on its end plate. A side of one row whose first
// spacing was never given is counted with the spacing a raised count gives the second row
// (Konsole_Page_To_Side), so that the count held here keeps its rows on the plate.
int rows_on_plate(const Konsole_Side_Record *s, int wanted) {
    if (s->rows >= 2 || s->spacing[0] >= 0.1) return Konsole_Rows_On_Plate(s, wanted);
    Konsole_Side_Record raised = *s;
    raised.spacing[0] = Konsole_New_Row_Spacing(s);
    return Konsole_Rows_On_Plate(&raised, wanted);
}

// What would make room for one row more than the `fit` that lie on the side's end plate, for a line
// of its own: with the spacings the rows take (a spacing not given repeats the one before) the
// further row needs the plate longer (by the overhang h_p,u) by what it lacks of the least end
// distance e_1 below it; or all spacings as short as leaves that end distance, where that is not
// below the least spacing p_1. "" where the rows lack nothing.
std::string room_for_one_more(const Konsole_Side_Record &side, int fit) {
    Konsole_Side_Record s = side;
    if (s.rows < 2 && s.spacing[0] < 0.1) s.spacing[0] = Konsole_New_Row_Spacing(&side);
    const int n = fit + 1;
    if (n > KONSOLE_MAX_ROWS || n - 1 > KONSOLE_MAX_SPACINGS) return "";
    double last_row = s.e_o, p = 0;
    for (int i = 0; i < n - 1; ++i) {
        p = s.spacing[i] >= 0.1 || i == 0 ? s.spacing[i] : p;
        last_row += p;
    }
    const double e1 = Bolt_Min_End_Distance(&s.bolt), p1 = Bolt_Min_Spacing_1(&s.bolt);
    const double lacking = std::ceil((last_row + e1 - s.end_plate.l) * 10.0 - 1e-6) / 10.0;
    if (lacking <= 0) return "";
    char text[240];
    const double equal = std::floor((s.end_plate.l - s.e_o - e1) / (n - 1) * 10.0 + 1e-6) / 10.0;
    std::string spacing;
    if (equal >= p1 && equal > 0) {
        std::snprintf(text, sizeof text, "Abstände p höchstens %.1f mm, oder "_cp, equal);
        spacing = text;
    }
    std::snprintf(text, sizeof text, "Für %d Reihen: %sdas Stirnblech %.1f mm länger (h_p,u = %.1f mm)"_cp, n,
                  spacing.c_str(), lacking, s.h_p_u + lacking);
    return text;
}

// The row count's range for the side: 1 to the rows that fit, with the reason when the plate
// holds fewer than the page allows, and what would make room for one more.
void set_rows_range(const Konsole_Side_Record *s) {
    const int fit = s ? rows_on_plate(s, KONSOLE_MAX_ROWS) : KONSOLE_MAX_ROWS;
    if (fit >= KONSOLE_MAX_ROWS) {
        g_rows_range.set(1.0, double(KONSOLE_MAX_ROWS));
    } else {
        char why[360];
        const std::string room = room_for_one_more(*s, std::max(fit, 1));
        std::snprintf(why, sizeof why, " (weitere Reihen lägen außerhalb des Stirnblechs, l_p = %.1f mm)%s%s"_cp,
                      s->end_plate.l, room.empty() ? "" : "\n", room.c_str());
        // a plate that holds no row takes one row all the same: the data check says it is off the plate
        g_rows_range.set(1.0, double(std::max(fit, 1)), why);
    }
}

// The side whose load position the page shows, and the ranges of its length, load distance and
// spreading length: a value that would put the load (the middle of its spreading length) beyond
// the bracket's end is refused, so that the data check never moves the load and no other field
// changes with the one typed into.
const Konsole_Side_Record *g_load_side = nullptr;
Side_Range g_length_range{RANGE_LENGTH, "0 bis 100000"};
Side_Range g_distance_range{RANGE_LENGTH, "0 bis 100000"};
Side_Range g_spreading_range{RANGE_LENGTH, "0 bis 100000"};

// The bracket's end along its axis from the column (or end plate), with the inclination k_b as
// the data check measures it: the load stands on the bracket while a/k_b + s_s/2 <= X.
struct Load_Room {
    double kb, X;
};
Load_Room load_room(const Konsole_Side_Record &s, double L_k) {
    const double ab = s.alpha_b * kRadPerDeg;
    const double kb = std::cos(ab);
    return {kb, L_k / kb - s.h * std::tan(ab)};
}

// The bounds where the load just stands on the bracket: the shortest length, the farthest load
// distance, the longest spreading length (each with the other two as they are).
double shortest_length(const Konsole_Side_Record &s) {
    const Load_Room room = load_room(s, 0.0);
    return s.a + room.kb * (s.s_s / 2 - room.X);
}
double farthest_distance(const Konsole_Side_Record &s, double L_k) {
    const Load_Room room = load_room(s, L_k);
    return room.kb * (room.X - s.s_s / 2);
}
double longest_spreading(const Konsole_Side_Record &s, double L_k) {
    const Load_Room room = load_room(s, L_k);
    return 2 * (room.X - s.a / room.kb);
}

// A bound in the field's format (decimals), rounded towards the bracket, so that the value a
// field is held at is the one the box names.
double rounded_up(double v, double decimals) { return std::ceil(v * decimals - 1e-6) / decimals; }
double rounded_down(double v, double decimals) { return std::floor(v * decimals + 1e-6) / decimals; }

// The three ranges for the side and the length the page shows. A bound that no value of the
// field meets (the load finds no place whatever the field holds) is left to the data check's
// input error; the field then keeps the record's own range.
void set_load_ranges(const Konsole_Side_Record *s, double L_k) {
    const char *why = " (sonst läge die Last hinter dem Konsolende)"_cp;
    g_length_range.set(RANGE_LENGTH.lo, RANGE_LENGTH.hi);
    g_distance_range.set(RANGE_LENGTH.lo, RANGE_LENGTH.hi);
    g_spreading_range.set(RANGE_LENGTH.lo, RANGE_LENGTH.hi);
    if (!s) return;
    if (const double lo = shortest_length(*s); lo > 0 && lo <= RANGE_LENGTH.hi)
        g_length_range.set(rounded_up(lo, 10), RANGE_LENGTH.hi, why);
    if (const double hi = farthest_distance(*s, L_k); hi >= 0 && hi < RANGE_LENGTH.hi)
        g_distance_range.set(RANGE_LENGTH.lo, rounded_down(hi, 10), why);
    if (const double hi = longest_spreading(*s, L_k); hi >= 0 && hi < RANGE_LENGTH.hi)
        g_spreading_range.set(RANGE_LENGTH.lo, rounded_down(hi, 100), why);
}

// The end plate's ranges that the data check holds: an overhang no shorter than 0.8 times the
// flange it stands at (h_p,o ≥ -0.8 t_f,o), and the bolts' edge distance e_2 no larger than keeps
// their washers clear of the bracket's web (e_2 ≤ (b_p - t_w - d_p) / 2). A bound that no value
// of the field meets is left to the data check's input error.
Side_Range g_overhang_top{RANGE_SIGNED_LENGTH, ""}, g_overhang_bottom{RANGE_SIGNED_LENGTH, ""};
Side_Range g_edge_distance{RANGE_LENGTH, ""};

void set_end_plate_ranges(const Konsole_Side_Record &s) {
    g_overhang_top.set(rounded_up(Konsole_Least_Overhang(s.bracket.t_o), 10), RANGE_SIGNED_LENGTH.hi,
                       " (das Stirnblech endet höchstens 0.8 t_f,o innerhalb des Konsolflanschs)"_cp);
    g_overhang_bottom.set(rounded_up(Konsole_Least_Overhang(s.bracket.t_u), 10), RANGE_SIGNED_LENGTH.hi,
                          " (das Stirnblech endet höchstens 0.8 t_f,u innerhalb des Konsolflanschs)"_cp);
    g_edge_distance.set(RANGE_LENGTH.lo, RANGE_LENGTH.hi);
    const double hi = Konsole_Largest_Edge_Distance(&s);
    if (hi >= 0 && hi < RANGE_LENGTH.hi)
        g_edge_distance.set(RANGE_LENGTH.lo, rounded_down(hi, 10),
                            " (sonst läge die Unterlegscheibe am Trägersteg)"_cp);
}

// The damage equivalence factors: held to the range the fatigue check takes.
void check_factor(void *cell) {
    if (auto *v = static_cast<double *>(cell)) *v = std::clamp(*v, RANGE_DAMAGE_FACTOR.lo, RANGE_DAMAGE_FACTOR.hi);
}

// The range each value check of the page takes: a value beyond it is refused, the field keeping
// its value. The ranges are those the record and the data check take, so that a value the page
// holds is never refused or moved when the record is checked or saved.
const Value_Range *check_bounds(SvArea_Value_Check check) {
    if (check == Konsole_Check_Haunch_Height) return &RANGE_LENGTH;
    if (check == check_factor) return &RANGE_DAMAGE_FACTOR;
    if (check == Konsole_Check_Haunch_Angle) return &RANGE_HAUNCH_ANGLE;
    if (check == Konsole_Check_Contact_Share) return &RANGE_CONTACT_PERCENT;
    if (check == Konsole_Check_Row_Spacing) return &RANGE_ROW_SPACING;
    return nullptr;
}
// The range of a check that holds its field to bounds that follow the side's other values (the
// check works them out anew), as the box names it; null for another check.
const Side_Range *check_side_range(SvArea_Value_Check check) {
    if (check == Konsole_Check_Bracket_Length) return &g_length_range;
    if (check == Konsole_Check_Load_Distance) return &g_distance_range;
    if (check == Konsole_Check_Spreading_Length) return &g_spreading_range;
    if (check == Konsole_Check_Bolt_Rows) return &g_rows_range;
    if (check == Konsole_Check_Overhang_Top) return &g_overhang_top;
    if (check == Konsole_Check_Overhang_Bottom) return &g_overhang_bottom;
    if (check == Konsole_Check_Edge_Distance) return &g_edge_distance;
    return nullptr;
}

// One page row: the label from x, the symbol with its index, the field and its unit.
struct Row_Writer {
    int area, x, *y, step;
    int symbol_x, field_x, unit_x;
    int editable;
    int *enable(bool on) { return Gfx_Next_Page_Item(on && editable ? 1 : 0); }
    // a real field; returns its enable cell
    int *real(const char *label, const char *sym, const char *index, double *value, const char *format,
              const char *unit, SvArea_Value_Check check, bool on = true, int colour = -1) {
        int *cell = enable(on);
        const int sub_dx = sym ? SvArea_Node_Text_Width(sym, RFONT_NORMAL) : 0;
        const Page_Row_Columns at{x, x + symbol_x, x + symbol_x + sub_dx, x + field_x, x + unit_x};
        const int text_colour = colour >= 0 ? colour : *cell ? Screen_Colours.black : Screen_Colours.grey;
        Page_Value_Row(area, at, *y, Page_Row_Style{text_colour, Screen_Colours.grey_160, cell}, label, sym,
                       index && *index ? index : nullptr, value, format, check, unit && *unit ? unit : nullptr);
        if (const Value_Range *bounds = check_bounds(check)) SvArea_Set_Value_Bounds(area, bounds);
        if (const Side_Range *range = check_side_range(check)) {
            SvArea_Set_Value_Range(area, range->text);
            SvArea_Refuse_Corrected_Value(area);
        }
        *y += step;
        return cell;
    }
    void heading(const char *text) {
        SvArea_Add_Text(area, x, *y, text, RFONT_NORMAL | RFONT_BOLD_BIT, Screen_Colours.black, 0);
        *y += step;
    }
    // a small note under the last row from its symbol on: under the field and its unit it reads
    // whole, clear of the sketch beside the fields and of the second column (`grow`: the rows
    // below move down for it; a note under the label too moves them once)
    void note(const char *text, int colour, bool grow = true) {
        SvArea_Add_Text(area, x + symbol_x, *y - step + 12, text, RFONT_SMALL, colour, 0);
        if (grow) *y += 8;
    }
    // a small note under the last row's label
    void note_below(const char *text, int colour) {
        SvArea_Add_Text(area, x + 10, *y - step + 12, text, RFONT_SMALL, colour, 0);
        *y += 6;
    }
    void check_box(const char *label, int *target, bool bold = false) {
        SvArea_Add_Check_Box(area, x + 20, *y, label, bold ? RFONT_NORMAL | RFONT_BOLD_BIT : RFONT_NORMAL,
                             Screen_Colours.black, target, enable(true));
        *y += step;
    }
    void radio(const char *label, int value, int *target, bool bold = false) {
        SvArea_Add_Radio_Button(area, x + 20, *y, label, bold ? RFONT_NORMAL | RFONT_BOLD_BIT : RFONT_NORMAL,
                                Screen_Colours.black, value, target, enable(true));
        *y += step;
    }
    void strip(int width, int colour) {
        SvArea_Add_Filled_Rect(area, x, *y - 15, x + width, *y + 6, colour);
    }
};

bool rolled_section(const Profile_Record &p) { return p.rolled != 0; }

int row_count(double rows) {
    int n = static_cast<int>(rows + 0.1);
    return n < 1 ? 1 : n > KONSOLE_MAX_ROWS ? KONSOLE_MAX_ROWS : n;
}

// Steps 10 to 12: the load carrier, the fatigue factors and the sibling export.
void carrier_rows(Konsole_Side_Record &s, Row_Writer &w, int width) {
    w.check_box("Lastträger"_cp, &s.carrier_switch);
    if (s.carrier_switch) {
        static const int allowed[] = {4, 5, 7, 10, 13, -1};
        Profile_Edit_Page(&s.carrier, w.area, w.x, w.y, w.step, w.step - 4, width, w.editable, allowed, 0, 0, 20, 0,
                          nullptr);
        // the section check takes no web of nought
        SvArea_Set_Field_Bounds(w.area, &s.carrier.t_w, &RANGE_SECTION_PART, nullptr);
        w.check_box("einschl. Rippen", &s.ribs_included);
    }
    const bool spread = !(s.carrier_switch && !s.ribs_included);
    const int y0 = *w.y;
    w.real("Lasteinzugslänge"_cp, "s", "s", &s.s_s, "%6.2f", "mm", Konsole_Check_Spreading_Length, spread);
    const int px = w.x + w.unit_x + 40;
    SvArea_Add_Picture(w.area, Konsole_Spreading_Picture(s.carrier_switch), px, y0 - 15, px + 90, y0 + 75, -1);
    *w.y = std::max(*w.y, y0 + 80);
    w.heading("Ermüdung"_cp);
    w.real("Schadensäquivalenzfaktoren"_cp, "\xC5", "\xCC", &s.lambda_sigma, "%6.3f", "", check_factor);
    w.real("", "\xC5", "\xD6", &s.lambda_tau, "%6.3f", "", check_factor);
    if (Konsole_Any_Sibling_Installed()) {
        *w.y += 6;
        w.strip(330, Screen_Colours.yellow_pale);
        Page_Add_Action_Button(w.area, w.x + 35, *w.y, &Konsole_Exchange_Pending()->export_siblings,
                               "Daten für Nachweisprogramme exportieren"_cp, 0);
        *w.y += w.step;
    }
}

} // namespace

const char *Konsole_Spreading_Picture(int carrier) {
    std::vector<Nad_Picture_Text> t;
    t.push_back({8, 20, carrier ? "Lasttr\x84ger" : "Last"});
    t.push_back({30, 50, "s\xCE\\s\xCEr"});
    t.push_back({8, 80, "Konsole"});
    return Nad_Sheet_Picture(carrier ? "querlast_ss_0f.bmp" : "querlast_ss_o.bmp", 90, 90, t);
}

void Konsole_Check_Bracket_Length(void *cell) {
    Page_Clamp_Length(cell);
    auto *v = static_cast<double *>(cell);
    if (v && g_load_side) {
        const double lo = shortest_length(*g_load_side);
        if (lo > 0 && lo <= REC_LIMIT_LENGTH && *v < lo) *v = rounded_up(lo, 10);
        set_load_ranges(g_load_side, *v);
    }
    recompute_height();
}

void Konsole_Check_Load_Distance(void *cell) {
    Page_Clamp_Length(cell);
    auto *v = static_cast<double *>(cell);
    if (!v || !g_load_side) return;
    const double L_k = shown().L_k;
    if (const double hi = farthest_distance(*g_load_side, L_k); hi >= 0 && *v > hi) *v = rounded_down(hi, 10);
    set_load_ranges(g_load_side, L_k);
}

void Konsole_Check_Spreading_Length(void *cell) {
    Page_Clamp_Length(cell);
    auto *v = static_cast<double *>(cell);
    if (!v || !g_load_side) return;
    const double L_k = shown().L_k;
    if (const double hi = longest_spreading(*g_load_side, L_k); hi >= 0 && *v > hi) *v = rounded_down(hi, 100);
    set_load_ranges(g_load_side, L_k);
}

void Konsole_Check_Haunch_Height(void *cell) {
    Page_Clamp_Length(cell);
    Konsole_Page_Side &p = shown();
    p.alpha_v = ConnGeo_Haunch_Angle(p.L_k, p.alpha_b, p.h_v);
}

void Konsole_Check_Haunch_Angle(void *cell) {
    auto *v = static_cast<double *>(cell);
    if (v) *v = std::clamp(*v, RANGE_HAUNCH_ANGLE.lo, RANGE_HAUNCH_ANGLE.hi);
    recompute_height();
}

void Konsole_Check_Contact_Share(void *cell) {
    auto *v = static_cast<double *>(cell);
    if (v) *v = std::clamp(*v, RANGE_CONTACT_PERCENT.lo, RANGE_CONTACT_PERCENT.hi);
}

void Konsole_Check_Bolt_Rows(void *cell) {
    auto *v = static_cast<double *>(cell);
    if (!v) return;
    *v = std::clamp(*v, 1.0, double(KONSOLE_MAX_ROWS));
    // a row below the end plate's edge is not taken: the count becomes the rows that fit
    set_rows_range(g_rows_side);
    if (g_rows_side) *v = std::min(*v, double(rows_on_plate(g_rows_side, row_count(*v))));
}

void Konsole_Check_Overhang_Top(void *cell) {
    auto *v = static_cast<double *>(cell);
    if (!v) return;
    if (g_load_side) set_end_plate_ranges(*g_load_side);
    *v = std::clamp(*v, g_overhang_top.bounds.lo, g_overhang_top.bounds.hi);
}

void Konsole_Check_Overhang_Bottom(void *cell) {
    auto *v = static_cast<double *>(cell);
    if (!v) return;
    if (g_load_side) set_end_plate_ranges(*g_load_side);
    *v = std::clamp(*v, g_overhang_bottom.bounds.lo, g_overhang_bottom.bounds.hi);
}

void Konsole_Check_Edge_Distance(void *cell) {
    auto *v = static_cast<double *>(cell);
    if (!v) return;
    if (g_load_side) set_end_plate_ranges(*g_load_side);
    *v = std::clamp(*v, g_edge_distance.bounds.lo, g_edge_distance.bounds.hi);
}

void Konsole_Check_Row_Spacing(void *cell) {
    // a spacing of 0 would put two rows in use on one line, and the spacing check passes it over
    if (auto *v = static_cast<double *>(cell)) *v = std::clamp(*v, RANGE_ROW_SPACING.lo, RANGE_ROW_SPACING.hi);
}

int Konsole_Page_Connection(Konsole_Data_Block *d, int side, int area, int x, int *y, int row_step, int sub_step,
                            int width, int editable, int separate) {
    if (!d || !y || side < 0 || side > 1) return y ? *y : 0;
    Konsole_Page_Globals &g = *Konsole_Get_Page_Globals();
    g.side_shown = side;
    g_rows_side = nullptr;
    Konsole_Page_Side &p = g.side[side];
    Konsole_Side_Record &s = d->side[side];
    g_load_side = &s;
    set_load_ranges(&s, p.L_k);
    const bool both = d->sides == KONSOLE_SIDES_BOTH;
    const bool bolted = s.conn_type == KONSOLE_BOLTED;
    const int top = *y;
    Row_Writer w{area, separate ? x + 20 : x, y, row_step, 245, 280, 345, editable};

    // heading, side copy, length note
    SvArea_Add_Text(area, w.x, *y, side == 0 ? "Anschluss rechts" : "Anschluss links", RFONT_NORMAL | RFONT_BOLD_BIT,
                    Screen_Colours.black, 0);
    if (both) {
        SvArea_Add_Filled_Rect(area, w.x + 150, *y - 15, w.x + 260, *y + 6, Screen_Colours.yellow_pale);
        Page_Add_Action_Button(area, w.x + 185, *y, side == 0 ? &g.copy_from_left : &g.copy_from_right,
                               side == 0 ? "wie links" : "wie rechts", 0);
    }
    SvArea_Add_Text(area, w.x + w.unit_x + 20, *y, "[Längen in mm]"_cp, RFONT_SMALL, Screen_Colours.grey, 1);
    *y += row_step + 4;

    // geometry
    w.real("Länge der Konsole"_cp, "L", "k", &p.L_k, "%6.1f", "mm", Konsole_Check_Bracket_Length);
    if (p.haunch) w.note("->  Änderung der Voutenhöhe"_cp, Screen_Colours.blue);
    w.real(bolted ? "Abstand der Last vom Stirnblech" : "Abstand der Last von der Stütze"_cp, "\xA3", "a", &s.a,
           "%6.1f", "mm", Konsole_Check_Load_Distance);
    w.real("Abstand der Last von der Konsole", "\xA3", "h", &s.h, "%6.1f", "mm", Page_Clamp_Length);
    if (both) {
        w.strip(w.unit_x + 30, Screen_Colours.pink_pale);
        w.real("Versatz OK Konsole rechts - links", "\xA3", "v", &d->v, "%6.1f", "mm", Page_Clamp_Signed_Length);
    }

    // haunch: the inclination follows the record, so an inclined bracket keeps its angle
    p.inclined = std::fabs(s.alpha_b) > 0.1 ? 1 : 0;
    w.check_box("Voute", &p.haunch);
    if (p.haunch) {
        w.real("Höhe der Voute am Anschnitt"_cp, "h", "v", &p.h_v, "%6.1f", "mm", Konsole_Check_Haunch_Height);
        w.note("->  Änderung des Neigungswinkels"_cp, Screen_Colours.blue);
        w.real("Neigungswinkel", "\xBA", "v", &p.alpha_v, "%6.2f", "\xF8", Konsole_Check_Haunch_Angle);
        w.note("->  Änderung der Voutenhöhe"_cp, Screen_Colours.blue, false);
        w.note_below("der Voute", Screen_Colours.black);
        *y += 2;
        if (rolled_section(s.bracket)) {
            w.real("Stegblechdicke", "t", "w,v", &s.t_w_v, "%6.1f", "mm", Page_Clamp_Length);
            w.real("Flanschbreite", "b", "f,v", &s.b_f_v, "%6.1f", "mm", Page_Clamp_Length);
            w.real("Flanschdicke", "t", "f,v", &s.t_f_v, "%6.1f", "mm", Page_Clamp_Length);
            w.radio("gewalztes Voutenprofil", 1, &s.rolled_haunch);
            w.radio("geschweißtes Voutenprofil"_cp, 0, &s.rolled_haunch);
            if (s.rolled_haunch)
                w.real("Ausrundungsradius", "r", "v", &s.r_v, "%6.1f", "mm", Page_Clamp_Length);
            else
                w.real("Schweißnahtdicke"_cp, "a", "v", &s.a_v, "%6.1f", "mm", Page_Clamp_Length);
        }
    }

    // connection type and end plate
    *y += 4;
    w.radio("geschweißter Anschluss"_cp, KONSOLE_WELDED, &s.conn_type, true);
    w.radio("geschraubter Stirnblechanschluss", KONSOLE_BOLTED, &s.conn_type, true);
    const int material = d->uniform_steel_copy ? 0 : PLATE_SEL_MATERIAL;
    if (bolted) {
        set_end_plate_ranges(s);
        w.heading("Stirnblech");
        Plate_Build_Page(&s.end_plate, area, w.x, y, row_step, sub_step, 0, editable, Screen_Colours.black,
                         PLATE_SEL_THICKNESS | PLATE_SEL_WIDTH | material, "p");
        // the end plate's dimension check takes its thickness and width
        SvArea_Set_Field_Bounds(area, &s.end_plate.t, Plate_Thickness_Bounds(&s.end_plate, true),
                                Plate_Thickness_Range(&s.end_plate, true));
        SvArea_Set_Field_Bounds(area, &s.end_plate.b, &RANGE_PLATE_DIMENSION, nullptr);
        w.real("Überstandshöhe oben"_cp, "h", "p,o", &s.h_p_o, "%6.1f", "mm", Konsole_Check_Overhang_Top);
        w.real("Überstandshöhe unten"_cp, "h", "p,u", &s.h_p_u, "%6.1f", "mm", Konsole_Check_Overhang_Bottom);
        w.real("Länge des Stirnblechs"_cp, "l", "p", &p.end_plate_length, "%6.1f", "mm", nullptr, false,
               Screen_Colours.blue);
    }

    // welds and contact share
    w.heading("Schweißnähte"_cp);
    struct {
        const char *label;
        Weld_Record *weld;
        const char *index;
    } welds[3] = {{"Konsolflansch oben", &s.weld_top, "f"}, {"Konsolsteg", &s.weld_web, "w"},
                  {"Konsolflansch unten", &s.weld_bottom, "f"}};
    for (auto &wd : welds) {
        SvArea_Add_Text(area, w.x, *y, wd.label, RFONT_NORMAL, Screen_Colours.black, 0);
        int wy = *y;
        Weld_Build_Page(wd.weld, area, w.x + w.field_x, &wy, row_step, sub_step, 0, editable, -1, wd.index);
        // the weld joins the bracket: the data check takes no throat below its range, nor a
        // negative one
        SvArea_Set_Field_Bounds(area, &wd.weld->a, &RANGE_CONNECTION_THROAT, nullptr);
        *y = std::max(wy, *y + row_step);
    }
    {
        int *cell = w.enable(true);
        SvArea_Add_Float_Field(area, w.x + 20, *y, &p.contact_percent, "%3.0f", RFONT_NORMAL, Screen_Colours.black, cell);
        SvArea_Set_Value_Check(area, Konsole_Check_Contact_Share);
        SvArea_Set_Value_Bounds(area, check_bounds(Konsole_Check_Contact_Share));
        SvArea_Add_Text(area, w.x + 50, *y, "% der Druckspannung über Kontakt abtragen"_cp, RFONT_NORMAL,
                        Screen_Colours.black, 0);
        *y += sub_step;
        SvArea_Add_Text(area, w.x + 50, *y, "gilt auch für Schweißnähte an Drucksteifen"_cp, RFONT_SMALL,
                        Screen_Colours.brown, 0);
        *y += row_step;
        d->contact_weld_flag = 1;
    }

    // In the separate-window layout the second column takes the bolts (or the bolt rows) on.
    const int column2_x = x + 20 + 440;
    int column2_y = top;
    auto to_second_column = [&]() {
        w.x = column2_x;
        w.y = &column2_y;
    };
    if (bolted) {
        if (p.conn_type != KONSOLE_BOLTED && s.bolt.size == 0 && s.bolt.bolt_class == 0) {
            // switched to a bolted end plate whose bolts were never chosen: they start as the
            // fastener defaults (M20 10.9, as the record's start of a bolted side gives them), which
            // the bolt block then shows, not the cleared record's size (M5)
            Bolt_Init(&s.bolt);
            Bolt_To_Page_Units(&s.bolt);
        }
        if (separate && p.haunch) to_second_column();
        w.heading("Schrauben");
        Bolt_Build_Page(&s.bolt, area, w.x, w.y, row_step, sub_step, 0, editable, 2, 0);
        w.radio("Gewinde liegt in der Scherfuge", 1, &p.shear_plane);
        w.radio("Schaft liegt in der Scherfuge", 0, &p.shear_plane);
        w.check_box("Futterblech (Flanschverstärkung)"_cp, &s.packing_switch);
        if (s.packing_switch) {
            Plate_Build_Page(&s.packing, area, w.x, w.y, row_step, sub_step, 0, editable, Screen_Colours.black,
                             PLATE_SEL_THICKNESS | material, "bp");
            SvArea_Set_Field_Bounds(area, &s.packing.t, Plate_Thickness_Bounds(&s.packing, true),
                                    Plate_Thickness_Range(&s.packing, true));
        }

        if (separate && !p.haunch && w.y == y) to_second_column();
        *w.y += 4;
        w.heading("Schraubenreihen");
        g_rows_side = &s;
        set_rows_range(&s);
        w.real("Anzahl der Schraubenreihen", "n", "", &p.rows, "%6.0f", "", Konsole_Check_Bolt_Rows);
        const int n = row_count(p.rows);
        // rows the plate no longer holds (a spacing, the edge distance or the overhang changed)
        // are said here; the sketch leaves them out
        if (s.rows == n && (Konsole_Rows_On_Plate(&s, n) < n || s.end_plate.l - s.e_o < 0.001))
            w.note_below("Schraubenreihe außerhalb des Stirnblechs: nicht gezeichnet"_cp, Screen_Colours.red);
        w.real("Schraubenabstand", "e", "2", &s.e_2, "%6.1f", "mm", Konsole_Check_Edge_Distance);
        w.note_below("zum seitl. Rand des Stirnblechs", Screen_Colours.black);
        w.real("Schraubenabstand (Endreihe)", "e", "o", &s.e_o, "%6.1f", "mm", Page_Clamp_Length);
        w.note_below("zum oberen Rand des Stirnblechs", Screen_Colours.black);
        if (n >= 2) {
            SvArea_Add_Text(area, w.x, *w.y, "Abstand von oben", RFONT_NORMAL, Screen_Colours.black, 0);
            SvArea_Add_Text(area, w.x + 110, *w.y, "der Schraubenreihen voneinander", RFONT_SMALL,
                            Screen_Colours.black, 0);
            *w.y += sub_step;
            for (int i = 1; i < n && i <= KONSOLE_MAX_SPACINGS; ++i) {
                char index[16];
                std::snprintf(index, sizeof index, "%d-%d", i, i + 1);
                w.real("", "p", index, &s.spacing[i - 1], "%6.1f", "mm", Konsole_Check_Row_Spacing);
            }
            if (n == 2) *w.y += 8;
        }
        g.end_plate_switch = 1;
        g.end_plate_mode1 = 1;
    }

    // The sketch beside the fields, or the second column of the separate-window layout.
    if (!separate) {
        // the sketch has its fixed place on the page: a page built anew while scrolled (after
        // Return in a field, or after another tab left the view area scrolled) keeps the sketch
        // and the rows below it where they stood, so the edited field stays in view
        const int x1 = x + 450, y1 = top - row_step;
        const int x2 = width - 10, y2 = y1 + width - 2 * x - 460;
        g.sketch_page_mode = 0;
        g.sketch_side = side;
        SvArea_Add_Paint_Callback(area, x1, y1, x2, y2, d, Konsole_Sketch_Callback);
        // the rows of the carrier stand below the whole rectangle reserved for the sketch (the
        // bracket's drawing is fitted into it), so that no drawing can reach them, and they stay
        // put while the sketch changes its height
        const int sketch_h = y2 - y1;
        int cy = y1 + sketch_h + row_step;
        Row_Writer c = w;
        c.x = x1;
        c.y = &cy;
        carrier_rows(s, c, width - x1);
        *y = std::max(*y, cy);
    } else {
        if (w.y == y) to_second_column();
        carrier_rows(s, w, width - column2_x);
        *y = std::max(*y, column2_y);
    }

    SvArea_Add_Line(area, width - 20, *y, width - 10, *y, Screen_Colours.grey_224);
    return *y;
}
