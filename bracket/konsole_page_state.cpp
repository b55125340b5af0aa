// Page state of the bracket pages: loading the page forms from the bracket data block, writing
// them back (bolt rows rounded and held to 1..21, stiffeners of a few tenths raised to 2.5 mm,
// the contact share from per cent), the "wie links" / "wie rechts" copy and the page sketch.
#include "konsole_page_state.h"

#include "bolt_page.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "conn_geometry.h"
#include "gk_formulas.h"
#include "konsole_checks.h"
#include "anschluss_record.h"
#include "sketch_connection.h"
#include "value_ranges.h"
#include "weld_page.h"

#include <algorithm>
#include <cmath>

namespace {

Konsole_Page_Globals g_page;

// A stiffener of a few tenths of a millimetre (from a file: the page takes none) is taken as meant
// to be the thinnest a stiffener is.
void raise_thin_stiffener(double &t) {
    if (Gk_Factor_In_Range(t)) t = RANGE_STIFFENER_THICKNESS.lo;
}

void column_to_page(const Konsole_Data_Block &d) {
    g_page.web_plate_switch = d.web_plate_count > 0;
    g_page.web_plate_count = d.web_plate_count > 0 ? d.web_plate_count : 1;
    g_page.column_stiffener = d.stiffener_switch > 0;
    g_page.end_plate_switch = d.end_plate_mode > 0;
    g_page.end_plate_mode1 = d.end_plate_mode == 1;
}

void page_to_column(Konsole_Data_Block &d) {
    d.web_plate_count = g_page.web_plate_switch ? std::clamp(g_page.web_plate_count, 1, 2) : 0;
    d.stiffener_switch = g_page.column_stiffener ? 1 : 0;
    if (d.stiffener_switch) raise_thin_stiffener(d.stiffener.t);
    d.end_plate_mode = !g_page.end_plate_switch ? 0 : g_page.end_plate_mode1 ? 1 : 2;
}

} // namespace

Konsole_Page_Globals *Konsole_Get_Page_Globals(void) { return &g_page; }

void Konsole_Side_To_Page(Konsole_Side_Record *s, int side) {
    if (!s || side < 0 || side > 1) return;
    Konsole_Page_Side &p = g_page.side[side];
    Bolt_To_Page_Units(&s->bolt);
    for (int k = 0; k < 3; ++k) Weld_Page_Hook();
    p.rows = s->rows;
    if (!p.inclined && std::fabs(s->alpha_b) > 0.1) p.inclined = 1;
    if (!p.haunch && std::fabs(s->alpha_v - s->alpha_b) > 0.1) p.haunch = 1;
    p.alpha_b = s->alpha_b;
    p.alpha_v = s->alpha_v;
    p.shear_plane = s->shear_plane;
    p.L_k = s->L_k;
    p.h_v = ConnGeo_Haunch_Height(p.L_k, p.alpha_b, p.alpha_v, nullptr);
    p.end_plate_length = s->end_plate.l;
    p.stiffener = s->stiffener_switch > 0;
    p.contact_percent = s->contact_share * 100.0;
    p.conn_type = s->conn_type;
}

void Konsole_Page_To_Side(Konsole_Side_Record *s, int side) {
    if (!s || side < 0 || side > 1) return;
    Konsole_Page_Side &p = g_page.side[side];
    Bolt_From_Page_Units(&s->bolt);
    Weld_Page_Apply_Rules(&s->weld_top);
    Weld_Page_Apply_Rules(&s->weld_web);
    Weld_Page_Apply_Rules(&s->weld_bottom);
    // rows beyond the spacings would be built past the array
    const double rows = std::isfinite(p.rows) ? std::clamp(p.rows + 0.1, 1.0, double(KONSOLE_MAX_ROWS)) : 1.0;
    const int before = s->rows;
    s->rows = static_cast<int>(rows);
    // one row raised to more on a bolted side whose first spacing was never given: the second row
    // starts a spacing below the first, not on it (the data check repeats it for the rows below)
    if (s->conn_type == KONSOLE_BOLTED && p.conn_type == KONSOLE_BOLTED && before < 2 && s->rows >= 2 &&
        s->spacing[0] < 0.1)
        s->spacing[0] = Konsole_New_Row_Spacing(s);
    s->shear_plane = p.shear_plane;
    s->alpha_v = p.alpha_v;
    s->L_k = p.L_k;
    s->alpha_b = p.inclined ? p.alpha_b : 0.0;
    if (!p.haunch) s->alpha_v = s->alpha_b;
    s->stiffener_switch = p.stiffener ? 1 : 0;
    if (s->stiffener_switch) raise_thin_stiffener(s->stiffener.t);
    s->contact_share = p.contact_percent * 0.01;
}

void Konsole_Record_To_Page(Konsole_Data_Block *d) {
    if (!d) return;
    column_to_page(*d);
    Konsole_Side_To_Page(&d->side[0], 0);
    Konsole_Side_To_Page(&d->side[1], 1);
}

void Konsole_Page_To_Record(Konsole_Data_Block *d) {
    if (!d) return;
    page_to_column(*d);
    Konsole_Page_To_Side(&d->side[0], 0);
    Konsole_Page_To_Side(&d->side[1], 1);
    // the page's switch to a bolted end plate starts it from values its data check accepts
    for (int k = 0; k < 2; ++k) {
        Konsole_Page_Side &p = g_page.side[k];
        if (d->side[k].conn_type == KONSOLE_BOLTED && p.conn_type != KONSOLE_BOLTED) Konsole_Start_Bolted_Side(d, k);
        p.conn_type = d->side[k].conn_type;
    }
    Konsole_Data_Check(d, nullptr, 0, 0);
}

void Konsole_Sync_Sides(Konsole_Record *r) {
    if (!r) return;
    Konsole_Data_Block &d = r->data;
    struct Copy {
        int *pending;
        int target, source;
    } copies[] = {{&g_page.copy_from_left, 0, 1}, {&g_page.copy_from_right, 1, 0}};
    for (const Copy &c : copies) {
        if (!*c.pending) continue;
        Konsole_Page_To_Side(&d.side[c.target], c.target);
        Konsole_Copy_Side(&d.side[c.source], &d.side[c.target]);
        Konsole_Side_To_Page(&d.side[c.target], c.target);
        *c.pending = 0;
    }
    Konsole_Page_To_Record(&d);
    Konsole_Derive_And_Check(r);
    Konsole_Record_To_Page(&d);
}

void Konsole_Sketch_Callback(int x1, int y1, int x2, int y2, void *user) {
    Konsole_Data_Block *d = static_cast<Konsole_Data_Block *>(user);
    if (!d) return;
    Konsole_Page_To_Record(d);
    Konsole_Fill_Sketch_Geometry(d);
    Konsole_Set_Sketch_Views(d);
    Konsole_Record_To_Page(d);
    // a member whose section sketch stays empty is not drawn in the connection either
    const int shown = Konsole_Sketch_Shown_Side(d, g_page.sketch_side);
    g_page.sketch_height = 0;
    if (shown < 0) return;
    Sketch_Set_Screen_Colours(g_page.sketch_page_mode, shown);
    g_page.sketch_height = Sketch_Connection_Screen(x1, y1, x2, y2, 0.0, &Konsole_Connection_Record()->geometry);
}
