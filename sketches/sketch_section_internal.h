// The state of one section sketch while it is drawn, shared by its stages (outline, weld seams and
// supplementary plates, dimensions and marks). Internal to sketches/.
#pragma once

#include "sketch_section.h"

struct Sketch_Section_Frame {
    const Sketch_Section_Request *rq;
    const Profile_Record *p;
    double x0, y0;          // reference point; y grows towards the bottom flange
    double scale;           // model units per paper cm
    double alpha;           // sketch angle, radians
    double r0, r1, r2, r3;  // root sizes: web roots top and bottom, toes top and bottom
    int mirror_x, mirror_y; // as they apply to the section's type
    int options;
    int fill_colour, fill_pattern, edge_colour, line_record;
    int web_plates;         // count of supplementary web plates in use
    int stiffeners;         // count of stiffeners in use
    int axis_mode;          // 0 no marks, 1 to 3 as Sketch_Section takes it
};

// I family (4, 5, 7, 10, 13) and T family (11, 15).
bool Sketch_Is_I_Family(int type);
bool Sketch_Is_T_Family(int type);

// Weld seams of welded sections and the box girder's web-end triangles, then the stiffeners and
// web plates of the request.
void Sketch_Section_Seams(const Sketch_Section_Frame &f);
void Sketch_Section_Plates(const Sketch_Section_Frame &f);
// Main dimensions (black) and the marks of centroid and shear centre.
void Sketch_Section_Dimensions(const Sketch_Section_Frame &f);
void Sketch_Section_Marks(const Sketch_Section_Frame &f, int axis_mode);
