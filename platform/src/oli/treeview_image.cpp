// Draws the layered one-bit pictures of tree views and buttons with the px calls: each layer's
// set bits as horizontal runs in the layer's colour, centred on the given point.
#include "vexogrft_treeview.h"
#include "vexowin_draw.h"

void Draw_TreeViewImage(const Plat_TreeView_Image *img, int cx, int cy, int colour) {
    if (!img || !img->bits || img->layers <= 0) return;
    const int w = img->width, h = img->height;
    if (w <= 0 || h <= 0 || w > PLAT_TREEVIEW_MAX_SIDE || h > PLAT_TREEVIEW_MAX_SIDE) return;
    if (!img->colours && colour < 0) return;
    const int row_bytes = (w + 7) / 8;
    const int x0 = cx - w / 2, y0 = cy - h / 2;
    int saved;
    pxQFgc(&saved);
    for (int k = 0; k < img->layers; ++k) {
        int c = !img->colours || (k == 0 && colour >= 0) ? colour : img->colours[k];
        pxFgc(c);
        const unsigned char *layer = img->bits + (long)k * h * row_bytes;
        for (int y = 0; y < h; ++y) {
            const unsigned char *row = layer + (long)y * row_bytes;
            for (int x = 0; x < w;) {
                if (!(row[x >> 3] & (0x80 >> (x & 7)))) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end + 1 < w && (row[(end + 1) >> 3] & (0x80 >> ((end + 1) & 7)))) ++end;
                pxRect(x0 + x, y0 + y, x0 + end, y0 + y);
                x = end + 1;
            }
        }
    }
    pxFgc(saved);
}
