// Stand-in of the connection sketch until the sketches of the bracket are built: it keeps the
// view data it is given and draws a frame with the name of the view ("Anschlussskizze" and the
// side shown), reporting a fixed height, so the pages lay out as they will with the sketch.
#include "sketch_connection.h"

#include "plat_cp850.h"
#include "vexowin_draw.h"
#include "vexowin_types.h"

namespace {

Sketch_View_State g_state;
constexpr int kFixedHeight = 300;

} // namespace

void Sketch_Set_Screen_Colours(int page_mode, int side_selector) {
    g_state.page_mode = page_mode;
    g_state.side_selector = side_selector;
}

void Sketch_Set_View(int side, double a, double h, const Profile_Record *carrier, const Plate_Record *rib,
                     double s_s, int node_forces) {
    if (side < 0 || side > 1) return;
    g_state.a[side] = a;
    g_state.h[side] = h;
    g_state.has_carrier[side] = carrier != nullptr;
    g_state.has_rib[side] = carrier && rib;
    g_state.rib_b[side] = g_state.has_rib[side] ? rib->b : 0;
    g_state.rib_l[side] = g_state.has_rib[side] ? rib->l : 0;
    g_state.s_s[side] = carrier && rib ? s_s : 0;
    g_state.node_forces[side] = node_forces;
}

int Sketch_Connection_Screen(int x1, int y1, int x2, int y2, double, const Anschluss_Geometry *) {
    if (x2 <= x1 || y2 <= y1) return 0;
    const int bottom = y1 + kFixedHeight < y2 ? y1 + kFixedHeight : y2;
    pxFgc(Plat_Rgb(130, 130, 130));
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, bottom);
    pxLine(x2, bottom, x1, bottom);
    pxLine(x1, bottom, x1, y1);
    const char *view = "Anschlussskizze";
    if (g_state.page_mode == 0) view = g_state.side_selector == 1 ? "Anschlussskizze links" : "Anschlussskizze rechts";
    pxFgc(Plat_Rgb(0, 0, 0));
    pxSFnt(RFONT_NORMAL);
    pxText(x1 + 8, y1 + 18, view, -1);
    return kFixedHeight;
}

const Sketch_View_State *Sketch_Get_View_State(void) { return &g_state; }
