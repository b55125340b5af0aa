// Print library: the small pictures of tree views and buttons, made of one-bit layers with one
// colour per layer, drawn on the screen with the window library's px calls.
#pragma once

// A picture of width x height pixels. The layers lie one after the other in `bits`; each layer
// has `height` rows of (width + 7) / 8 bytes, the leftmost pixel in the high bit of the first
// byte. A set bit paints the pixel in the layer's colour; later layers lie over earlier ones.
// `colours` holds one colour number per layer (it may be filled after the picture is made).
struct Plat_TreeView_Image {
    int width, height;
    int layers;
    const int *colours;
    const unsigned char *bits;
};

// Largest width and height drawn; a bigger picture is taken as broken and not drawn.
enum { PLAT_TREEVIEW_MAX_SIDE = 256 };

// Draws the picture centred on (cx, cy): its left edge at cx - width / 2, its top at
// cy - height / 2. colour < 0: every layer in its own colour. colour >= 0: the first layer (the
// outline and marks) in that colour, the other layers in their own (so a greyed button shows its
// ink in grey). Without a colour table every layer takes `colour`. Clipped to the viewport; a
// null or broken picture draws nothing.
void Draw_TreeViewImage(const Plat_TreeView_Image *img, int cx, int cy, int colour);
