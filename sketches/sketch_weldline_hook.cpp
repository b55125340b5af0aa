// Registers the section sketch with the weld check on the line cross-section (members/), which
// sits below this layer: its calculation section draws the member section in a graphic of its own
// and lays the welds over it at the scale the sketch returns.
#include "sketch_section.h"
#include "weldline.h"

namespace {

// The section in an automatic graphic, filled and outlined in the given palette slot, with the
// centroid axes.
double weldline_section_sketch(const Profile_Record *section, int outline_slot, FILE *list) {
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.section = section;
    rq.fill_colour = outline_slot;
    rq.edge_colour = outline_slot;
    rq.line_record = 1;
    rq.mirror_y = 0;
    return Sketch_Section(&rq, list, 0, 1, 0);
}

}  // namespace

void Sketch_Register_WeldLine_Section(void) { WeldLine_Set_Section_Sketch(weldline_section_sketch); }
