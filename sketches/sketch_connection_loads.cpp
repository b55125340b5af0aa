// The load situation of a bracket in the connection sketch's elevation: the load carrier's section
// resting on the member, the design loads as dark red arrows "FEd" and "HEd", the dimensions of the
// load position (0xA3 "a", 0xA3 "h") and of the load-introduction length "ss".
#include "sketch_connection.h"
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"
#include "num_constants.h"


namespace {

// Labels in the screen font: 0xA3 is its capital delta.
const char kDeltaA[] = {'\xA3', 'a', 0};
const char kDeltaH[] = {'\xA3', 'h', 0};

void tick(int x1, int y1, int x2, int y2) { pxTkLn(x1, y1, x2, y2, 1); }

// The carrier's section with its ribs, turned with the member, its top edge on the member's top
// edge at the load point (x_L, y_L).
void carrier_section(const Sketch_Conn_Side &c, const Sketch_View_State &v, int x_L, int y_L) {
    const int i = c.index, d = c.sigma;
    // the drawing refreshes the section's values: it works on copies of the view state's records
    Profile_Record section;
    Profile_Copy(&v.carrier[i], &section);
    Plate_Record rib;
    Plate_Clear(&rib);
    const double h = section.h;
    Screen_Section_Request r;
    ScreenPic_Clear_Section_Request(&r);
    r.x1 = r.x2 = x_L - d * c.px(h * c.sa);
    r.y1 = r.y2 = y_L - c.px(h * c.ca);
    r.scale = c.s;
    r.fill_colour = Screen_Colours.lavender;
    r.edge_width = 1;
    r.edge_colour = Screen_Colours.black;
    r.section = &section;
    r.rotation = d * c.S->beam_angle;
    if (v.has_rib[i]) {
        Plate_Copy(&v.rib[i], &rib);
        r.stiffeners = 1;
        r.stiffener = &rib;
    }
    ScreenPic_Section(&r, 1);
}

} // namespace

void Sketch_Conn_Loads(const Sketch_Conn_Side &c) {
    if (!c.g->bracket_fill) return;
    const Sketch_View_State &v = *Sketch_Get_View_State();
    const int i = c.index, d = c.sigma;
    const double s = c.s, da = v.a[i], dh = v.h[i];
    const bool carrier = v.has_carrier[i] != 0;
    ScreenPic_Keep_Colour keep;

    // the load point on the member's top edge, beyond the end plate where there is one
    const int plate = c.type == ANSCHLUSS_END_PLATE ? c.px(c.t_p) : 0;
    const int x_L = c.x_r + d * c.px(da) + d * plate, y_L = c.y_r - c.px(da * c.ta);
    double L = 0.3 * c.h;
    if (carrier) {
        carrier_section(c, v, x_L, y_L);
        L = 0.3 * v.carrier[i].h;
    }

    // the arrows: none for node loads on a carrier; node loads have no horizontal load
    if (!(v.node_forces && carrier)) {
        const double ell = s * L;
        const int n = Sketch_Conn_Round(ell);
        pxFgc(Screen_Colours.dark_red2);
        if (!v.node_forces) Gfx_Screen_Arrow_Label(x_L, y_L - c.px(dh), n, d > 0 ? 1 : 0, "HEd", d * c.alpha);
        Gfx_Screen_Arrow_Label(x_L - d * Sketch_Conn_Round(ell * c.sa), y_L - Sketch_Conn_Round(ell * c.ca), n, 1,
                               v.node_forces ? nullptr : "FEd", d * c.alpha + kPi / 2);
    }

    // the load's distance from the face (or from the end plate's outer face)
    pxFgc(Screen_Colours.black);
    const int x_f = c.x_r + d * plate, x_a = x_f + d * c.px(da);
    tick(x_f, c.y_r - 40, x_f, c.y_r - 20);
    tick(x_a, c.y_r - 40, x_a, c.y_r - 20);
    Gfx_Screen_Dimension(x_f, c.y_r - 30, x_a, c.y_r - 30, kDeltaA, 0);

    // the height of the horizontal load, measured from the top edge at the face
    if (dh > 0.1) {
        const int x_h = x_f + d * (c.px(da) + 10), y_h = c.y_r - c.px(dh);
        tick(x_h - 10, c.y_r, x_h + 10, c.y_r);
        tick(x_h - 10, y_h, x_h + 10, y_h);
        Gfx_Screen_Dimension(x_h, c.y_r, x_h, y_h, kDeltaH, 1);
    }

    // the load-introduction length along the top edge, 30 px inside the member
    if (!carrier || v.has_rib[i]) {
        const double ss = v.s_s[i];
        const int nx = d * Sketch_Conn_Round(10 * c.sa), ny = Sketch_Conn_Round(10 * c.ca);
        const int Px = x_L - d * Sketch_Conn_Round(0.5 * s * ss * c.ca) + 3 * nx;
        const int Py = y_L + Sketch_Conn_Round(0.5 * s * ss * c.sa) + 3 * ny;
        const int Qx = Px + d * Sketch_Conn_Round(s * ss * c.ca), Qy = Py - Sketch_Conn_Round(s * ss * c.sa);
        tick(Px - nx, Py - ny, Px + nx, Py + ny);
        tick(Qx - nx, Qy - ny, Qx + nx, Qy + ny);
        Gfx_Screen_Dimension(Px, Py, Qx, Qy, "ss", 0);
    }
}
