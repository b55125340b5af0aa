// The screen drawing of the girder at the load introduction: a paint callback of a view area that
// draws the girder section with its transverse and web stiffeners, the load element, the arrows
// of a single load or of crane wheels and the fatigue notch points of a detail record in pixels,
// at a scale that fits the section into the callback's rectangle.
#pragma once

struct Details_Record;

// The data pointer of the paint callback: the record and the switches of what is drawn.
struct Details_Screen_Sketch_Data {
    Details_Record *record;
    int transverse_stiffener;
    int stiffener_chains;
    int labels;
    int fatigue_points;
    int loads;
    int load_element;
    int fatigue_axes;
};

// Scale and reference lines of one drawing: k pixels per mm (the scale of the previous drawing
// when this one has no extent), the height s of the load element and d of its foot (mm), the
// girder axis x_a and the upper and lower edges y_t, y_b (pixels).
struct Details_Screen_Layout {
    double k;
    double s, d;
    int x_a, y_t, y_b;
};

// Computes the layout of a drawing into the rectangle (x1, y1)-(x2, y2) and keeps its scale for
// the next call.
Details_Screen_Layout Details_Screen_Layout_Of(const Details_Screen_Sketch_Data *data, int x1, int y1, int x2,
                                               int y2);
// Paint callback: draws the transverse stiffener, the girder section, the longitudinal stiffeners
// (on the web, and on both webs and the flanges of a box girder of type 16), the load element,
// the load arrows and the fatigue notch points of data (a Details_Screen_Sketch_Data) into the
// rectangle.
void Details_Screen_Load_Introduction(int x1, int y1, int x2, int y2, void *data);
