// The initialiser of the girder model of a load introduction: everything cleared, the transverse
// stiffener standing over the full height and no kind of load introduction.
#include "details_girder_model.h"

#include <cstring>

void Details_Init_Girder_Model(Details_Girder_Model *m) {
    if (!m) return;
    // Every scalar and table entry 0 first; the records below get their own clear.
    std::memset(static_cast<void *>(m), 0, sizeof *m);
    Details_Init_Crane(&m->crane_block);
    Profile_Clear(&m->girder);
    for (Details_Model_Slot &s : m->slots) Profile_Clear(&s.stiffener);
    Profile_Clear(&m->transverse_profile);
    m->full_height = 1;
    m->introduction_kind = -1;
    m->carrier_name[0] = '\0';
    Plate_Clear(&m->end_plate);
    Plate_Clear(&m->second_plate);
    Bolt_Clear(&m->bolts);
}
