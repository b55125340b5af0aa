// Weld seams and supplementary plates of the section sketch: joint lines and weld triangles of
// welded sections, the web-end triangles of box girders, and the stiffeners and web plates of I
// and T sections with their welds.
#include "sketch_section_internal.h"

void _Sketch_Section_Seams(const Sketch_Section_Frame &) {}

void _Sketch_Section_Plates(const Sketch_Section_Frame &) {}
