// Profile outlines on the screen: geometries, catalogue profiles and bars filled and edged in the
// drawing colours, scaled into a pixel rectangle, with the ruler round the picture.
#include "profil_draw.h"

#include "profil.h"
#include "profil_geometry.h"
#include "profil_plot.h"
#include "profil_regions.h"
#include "vexowin.h"

#include <algorithm>
#include <vector>

namespace {

// Packs red into the lowest byte, then green and blue, on top of a fixed offset: (129, 157, 186)
// gives 0x20BA9D81. Being constexpr, it can set the style before any drawing call.
constexpr int direct(int r, int g, int b) { return 0x20000000 + r + 256 * g + 65536 * b; }

struct Draw_Style {
    int fill = direct(129, 157, 186);
    int edge = 0;
    int ruler = 1;
    int ruler1 = direct(237, 228, 203);
    int ruler2 = direct(168, 137, 57);
};
// Shared by all drawings here; it keeps its values until the next Profil_Set_Draw_Colours.
Draw_Style style;

// Sets the view transform for a picture of the given extent whose point (ref_y, ref_z) lies at the
// rectangle's top left corner, and draws the ruler round it: the scale.
double set_view(int left, int top, int right, int bottom, double ext_y, double ext_z, double ref_y, double ref_z) {
    // The smaller ratio makes the picture fit both ways without distortion: an extent of 200 by
    // 300 in a rectangle of 400 by 300 pixels gives min(2, 1) = 1. Both extents must be above
    // zero.
    const double s = std::min((right - left) / ext_y, (bottom - top) / ext_z);
    Profil_View.scale = static_cast<float>(s);
    Profil_View.ref_y = static_cast<float>(ref_y);
    Profil_View.ref_z = static_cast<float>(ref_z);
    Profil_View.ref_col = left;
    Profil_View.ref_row = top;
    if (style.ruler) {
        Set_Lineal_Type(15);
        Set_Lineal_Color(style.ruler1, style.ruler2, 4);
        // The ruler's frame follows the scaled picture, not the rectangle passed in, with 20
        // pixels added on each side.
        Set_Lineal_Viewport(17, left - 20, top - 20, static_cast<int>(s * ext_y + left) + 20,
                            static_cast<int>(s * ext_z + top) + 20);
        Set_Lineal_Transform(Profil_World_To_Pixel_X, Profil_World_To_Pixel_Y, Profil_Pixel_To_World_X,
                             Profil_Pixel_To_World_Y);
        Draw_Lineal();
    }
    return s;
}

} // namespace

void Profil_Set_Draw_Colours(int fill, int edge, int ruler, int ruler_colour1, int ruler_colour2) {
    // Defaults are looked up here through Nearest_RGB_Color, with the same components as the
    // initial style.
    style.fill = fill == PROFIL_DEFAULT_COLOUR ? Nearest_RGB_Color(129, 157, 186) : fill;
    style.edge = edge == PROFIL_DEFAULT_COLOUR ? Nearest_RGB_Color(0, 0, 0) : edge;
    style.ruler = ruler;
    style.ruler1 = ruler_colour1 == PROFIL_DEFAULT_COLOUR ? Nearest_RGB_Color(237, 228, 203) : ruler_colour1;
    style.ruler2 = ruler_colour2 == PROFIL_DEFAULT_COLOUR ? Nearest_RGB_Color(168, 137, 57) : ruler_colour2;
}

void Profil_Draw_Geometry(Profil_Geometry *g, int left, int top, int right, int bottom) {
    if (!g) return;
    Profil_Geometry_Outline(g);
    const double wy = g->y_max - g->y_min, wz = g->z_max - g->z_min;
    // Written as a negation so that NaN is turned away too. It also ends the call when no outline
    // hook is set, because a new geometry has zero extents.
    if (!(wy > 0) || !(wz > 0)) return;
    const double s = set_view(left, top, right, bottom, wy, wz, g->y_max, g->z_min);
    std::vector<int> cols, rows;
    for (int j = 0; j < g->line_count; ++j) {
        const Profil_Geometry_Line *l = g->lines[j];
        const int n = l->outline_count;
        if (n < 2 || !l->outline_y || !l->outline_z) continue;
        cols.resize(n);
        rows.resize(n);
        for (int i = 0; i < n; ++i) {
            // Columns count from y_max, so y grows to the left on the screen while z grows
            // downwards. Both casts cut the fraction off.
            cols[i] = static_cast<int>(left + s * (g->y_max - l->outline_y[i]));
            rows[i] = static_cast<int>(top + s * (l->outline_z[i] - g->z_min));
        }
        pxFgc(style.fill);
        pxFill(n, cols.data(), rows.data());
        pxFgc(style.edge);
        // The outline is closed by the wrap of k: with four points the last edge runs from 3 to 0.
        // Edges come after the fill, which would otherwise cover them.
        for (int i = 0; i < n; ++i) {
            const int k = (i + 1) % n;
            if (!Profil_Edge_At_Joint(g, l, i, k)) pxLine(cols[i], rows[i], cols[k], rows[k]);
        }
    }
}

void Profil_Draw_Geometry_If(Profil_Geometry *g, int left, int top, int right, int bottom) {
    if (g) Profil_Draw_Geometry(g, left, top, right, bottom);
}

void Profil_Draw_Solid(const Profil_Cache_Node *profile, int left, int top, int right, int bottom) {
    double ys[PROFIL_SOLID_POINTS], zs[PROFIL_SOLID_POINTS], max_y = 0, max_z = 0, ext_y = 0, ext_z = 0;
    const int n = Profil_Solid_Outline(profile, ys, zs, &max_y, &max_z, &ext_y, &ext_z);
    if (n == 0) return;
    // The outline routine reports the upper bounds and the extents, so the lower z bound is
    // derived; it becomes the top row of the picture.
    const double min_z = max_z - ext_z;
    const double s = set_view(left, top, right, bottom, ext_y, ext_z, max_y, min_z);
    int cols[PROFIL_SOLID_POINTS], rows[PROFIL_SOLID_POINTS];
    for (int i = 0; i < n; ++i) {
        cols[i] = static_cast<int>(left + s * (max_y - ys[i]));
        rows[i] = static_cast<int>(top + s * (zs[i] - min_z));
    }
    pxFgc(style.fill);
    pxFill(n, cols, rows);
    pxFgc(style.edge);
    for (int i = 0; i < n; ++i) pxLine(cols[i], rows[i], cols[(i + 1) % n], rows[(i + 1) % n]);
}

void Profil_Draw_Profile(const char *name, int left, int top, int right, int bottom) {
    const Profil_Cache_Node *p = Profil_Find_Cached(name);
    if (!p) return;
    // Family O has no case in Profil_Family_Geometry and arrives as null, which leads to the
    // polygon branch. Family F does get a geometry and is drawn as a single line. The geometry is
    // owned here and freed after drawing, while p stays with the cache.
    if (Profil_Geometry *g = Profil_Family_Geometry(p)) {
        Profil_Draw_Geometry(g, left, top, right, bottom);
        Profil_Geometry_Free(g);
    } else if (p->family == 'O') {
        Profil_Draw_Solid(p, left, top, right, bottom);
    }
}
