// The frame of the general connection pages: the page state, the conversions of the bolted and
// welded records into page units and back (each record remembers which units it holds), the value
// checks of two fields, the utilisation text and the paint protocol of the bolted and weld pages.
#include "genconn_pages.h"

#include "gfx_colours.h"
#include "plat_cp850.h"
#include "svarea.h"
#include "vexowin_draw.h"
#include "weld_check.h"
#include "weld_page.h"
#include "bolt_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// Converts bolted and weld records in place between their own units and those of the input pages,
// and paints the two pages through one shared protocol. On the way to the page the option bits are
// unpacked into switches of the global page state, and on the way back they are packed again from
// there. A list of record addresses tells which records are converted, so a second conversion in
// the same direction does nothing. The switches exist once for all records, so the way back reads
// whatever the last conversion or the page left in them.
GenConn_Page_State_Record GenConn_Page_State = [] {
    GenConn_Page_State_Record s{};
    // -1 means undecided; a 0 would already count as a choice and clear L_j on the way back.
    s.long_connection = -1;
    return s;
}();

namespace {

// The records now in page units, by address.
std::vector<const void *> &page_unit_records()
{
    // The pointers are compared, not followed or owned, so a record freed while still listed
    // leaves an address that a new record could match.
    static std::vector<const void *> v;
    return v;
}

double weld_length(const Weld_Connection_Record *r)
{
    double l = WeldChk_Effective_Length(&r->weld, nullptr);
    return l < 0.001 ? r->weld.l_w : l;
}

double *bolted_forces(Bolted_Connection_Record *r, int i)
{
    double *f[7] = {&r->F_v_Ed, &r->F_v_Ed_ser, &r->F_v_Ed_sum, &r->F_t_Ed, &r->F_t_Ed_ser, &r->V_eff_Ed, &r->N_Ed};
    return f[i];
}

void scale_bolted(Bolted_Connection_Record *r, double force, double area)
{
    for (int i = 0; i < 7; ++i) *bolted_forces(r, i) *= force;
    r->A_net *= area;
}

void scale_weld(Weld_Connection_Record *r, double internal, double per_length)
{
    for (double *v : {&r->N, &r->M_p, &r->M_s, &r->V_p, &r->V_s}) *v *= internal;
    for (double *v : {&r->F_sigma, &r->F_tau_s, &r->F_tau_p, &r->F_w_given}) *v *= per_length;
}

// The option bits the bolted page shows.
constexpr int kBoltedPageBits = BOLTCONN_THREAD_IN_PLANE | BOLTCONN_SINGLE_ROW | BOLTCONN_CENTRIC_GROUP |
                                BOLTCONN_PLATE2_UNCHECKED | BOLTCONN_PLATE1_UNCHECKED;

} // namespace

void GenConn_Reset_Page_State(void)
{
    GenConn_Page_State = GenConn_Page_State_Record{};
    GenConn_Page_State.long_connection = -1;
    // With the marks gone, a record still in page units would count as unconverted and be scaled a
    // second time, so records have to be converted back first.
    page_unit_records().clear();
}

int GenConn_In_Page_Units(const void *record)
{
    const auto &v = page_unit_records();
    return std::find(v.begin(), v.end(), record) != v.end();
}

void GenConn_Mark_Page_Units(const void *record, int in_page_units)
{
    auto &v = page_unit_records();
    auto it = std::find(v.begin(), v.end(), record);
    if (in_page_units && it == v.end()) v.push_back(record);
    if (!in_page_units && it != v.end()) v.erase(it);
}

void GenConn_Bolted_To_Page(Bolted_Connection_Record *r)
{
    if (!r || GenConn_In_Page_Units(r)) return;
    GenConn_Page_State_Record &s = GenConn_Page_State;
    // A stored 4 or 5 becomes 1 or 2, which fits the three entries of the tension list; 0 stays 0.
    if (r->tension_category > 0) r->tension_category -= 3;
    s.threads_in_plane = (r->options & BOLTCONN_THREAD_IN_PLANE) != 0;
    s.single_lap_one_row = (r->options & BOLTCONN_SINGLE_ROW) != 0;
    s.group_centric = (r->options & BOLTCONN_CENTRIC_GROUP) != 0;
    s.plate2_unchecked = (r->options & BOLTCONN_PLATE2_UNCHECKED) != 0;
    s.eye_bar1_unchecked = r->fastener.kind == BOLT_KIND_PIN && (r->options & BOLTCONN_PLATE1_UNCHECKED) != 0;
    scale_bolted(r, 0.001, 0.01);
    if (s.long_connection == -1) s.long_connection = r->L_j > 0.001;
    s.pin_geometry_switch = r->pin_geometry > 0;
    // Option 1 stands ready for when the switch is turned on. A stored 0 gives switch 0 and option
    // 1 and returns as 0; a stored 2 returns as 2.
    s.pin_geometry_option = r->pin_geometry > 0 ? r->pin_geometry : 1;
    s.angle_bolts_per_row = r->n_row;
    Bolt_To_Page_Units(&r->fastener);
    GenConn_Mark_Page_Units(r, 1);
}

void GenConn_Bolted_From_Page(Bolted_Connection_Record *r)
{
    if (!r || !GenConn_In_Page_Units(r)) return;
    const GenConn_Page_State_Record &s = GenConn_Page_State;
    if (r->tension_category > 0) r->tension_category += 3;
    // The page's bits come from the page state; bits it does not show (those of a pin's check
    // options among them) keep their value.
    int bits = r->options & ~kBoltedPageBits;
    if (s.threads_in_plane) bits |= BOLTCONN_THREAD_IN_PLANE;
    if (s.single_lap_one_row) bits |= BOLTCONN_SINGLE_ROW;
    if (s.group_centric) bits |= BOLTCONN_CENTRIC_GROUP;
    if (s.plate2_unchecked) bits |= BOLTCONN_PLATE2_UNCHECKED;
    if (s.eye_bar1_unchecked) bits |= BOLTCONN_PLATE1_UNCHECKED;
    r->options = bits;
    scale_bolted(r, 1000.0, 100.0);
    if (s.long_connection == 0) r->L_j = 0;
    // The cast cuts off decimals, so the 0.1 keeps a count held as 2.9999 at 3 instead of 2.
    r->n_row = static_cast<int>(s.angle_bolts_per_row + 0.1);
    r->pin_geometry = s.pin_geometry_switch ? s.pin_geometry_option : 0;
    Bolt_From_Page_Units(&r->fastener);
    GenConn_Mark_Page_Units(r, 0);
}

void GenConn_Welded_To_Page(Weld_Connection_Record *r)
{
    if (!r || GenConn_In_Page_Units(r)) return;
    // A total is the force per length times the length: 200000 N/m over 150 mm gives 200000 * 150
    // * 1e-6 = 30 kN.
    scale_weld(r, 0.001, GenConn_Weld_Per_Length(r) ? 0.001 : weld_length(r) * 1e-6);
    GenConn_Page_State.weld_prepared = 1;
    GenConn_Page_State.weld_directional = (r->options & WELDCON_DIRECTIONAL) != 0;
    GenConn_Mark_Page_Units(r, 1);
}

void GenConn_Welded_From_Page(Weld_Connection_Record *r)
{
    if (!r || !GenConn_In_Page_Units(r)) return;
    double l = weld_length(r);
    // Length and weld kind are those after editing, so 30 kN over 150 mm returns as 200000 N/m,
    // and over 300 mm as 100000. No length gives 0 instead of a division by zero.
    scale_weld(r, 1000.0, GenConn_Weld_Per_Length(r) ? 1000.0 : (l > 0 ? 1e6 / l : 0.0));
    r->options = (GenConn_Page_State.weld_directional ? WELDCON_DIRECTIONAL : 0) |
                 (GenConn_Page_State.weld_prepared ? WELDCON_ECCENTRIC : 0);
    Weld_Page_Apply_Rules(&r->weld);
    GenConn_Mark_Page_Units(r, 0);
}

double *GenConn_Check_Joint_Coefficient(double *value)
{
    if (value && *value < 0.01) *value = 2.0 / 3.0;
    return value;
}

double *GenConn_Clamp_Row_Count(double *value)
{
    if (value) *value = std::clamp(*value, 1.0, 20.0);
    return value;
}

void GenConn_Joint_Coefficient_Check(void *cell) { GenConn_Check_Joint_Coefficient(static_cast<double *>(cell)); }
void GenConn_Row_Count_Check(void *cell) { GenConn_Clamp_Row_Count(static_cast<double *>(cell)); }

int GenConn_Utilisation_Text(double U_max, char *text, int size)
{
    const Screen_Colour_Set &c = Screen_Colours;
    if (U_max > 999.9 || U_max < 0.01) {
        std::snprintf(text, size, "XXXXXX");
        return c.grey;
    }
    // The verdict uses the unrounded value: 1.0004 is printed as 1.000 but already takes the red
    // branch.
    if (U_max <= 1.0) {
        std::snprintf(text, size, "%.3lf%s", U_max, "  ¾ 1  ok"_cp);
        return c.green;
    }
    std::snprintf(text, size, "%.3lf  > 1  nicht ok !!", U_max);
    return c.red;
}

void GenConn_Add_Utilisation(int area, int x_label, int x_symbol, int x_value, int y, double U_max,
                             int label_colour)
{
    const Screen_Colour_Set &c = Screen_Colours;
    char text[64];
    int colour = GenConn_Utilisation_Text(U_max, text, sizeof text);
    SvArea_Add_Text(area, x_label, y, "maximale Ausnutzung", c.font_bold, label_colour < 0 ? colour : label_colour,
                    0);
    SvArea_Add_Text(area, x_symbol, y, "U      =", c.font_bold, colour, 0);
    SvArea_Add_Text(area, x_symbol + 10, y + 2, "max", c.font_small, colour, 0);
    SvArea_Add_Text(area, x_value, y, text, c.font_bold, colour, 0);
}

void GenConn_Paint_Input_Error(int x1, int y1)
{
    pxFgc(Screen_Colours.red);
    Pop_RFont(0x1001);  // the window library's names: Pop_RFont saves and sets, Push_RFont restores
    pxText(x1 + 30, y1 + 30, "Fehler in den Eingabedaten", -1);
    pxText(x1 + 30, y1 + 50, "siehe Druckliste", -1);
    Push_RFont();
    pxFgc(Screen_Colours.black);
    GenConn_Page_State.sketch_height = 60;
}

void GenConn_Paint_Bolted(int x1, int y1, int x2, int y2, void *record)
{
    // The record type is named because it cannot be deduced from a lambda. Both conversions have
    // the same signature, so swapping them would compile and run the check in page units.
    GenConn_Paint_Protocol<Bolted_Connection_Record>(
        x1, y1, x2, y2, static_cast<Bolted_Connection_Record *>(record), GenConn_Bolted_From_Page,
        [](Bolted_Connection_Record *r) { return BoltChk_Check_Category_Rules(r, nullptr, 0); }, GenConn_Sketch_Bolted,
        GenConn_Bolted_To_Page);
}

void GenConn_Paint_Welded(int x1, int y1, int x2, int y2, void *record)
{
    // Tested here as well as in the protocol, since the hook below would otherwise run without a
    // record.
    if (!record) return;
    GenConn_Paint_Protocol<Weld_Connection_Record>(
        x1, y1, x2, y2, static_cast<Weld_Connection_Record *>(record), GenConn_Welded_From_Page,
        [](Weld_Connection_Record *r) { return WeldChk_Check_Slot_Plug(r, nullptr, 0, 0); }, GenConn_Sketch_Welded,
        GenConn_Welded_To_Page);
    Weld_Page_Hook();
}
