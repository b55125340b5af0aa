// The girder model's initial state: no kind of load introduction, a full-height stiffener, and
// every other switch, count and table entry cleared, also over a model full of leftovers.
#include "details_girder_model.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace BRACKET_TEST_FILE_ID {

TEST(GirderModel, InitClearsEverythingButKindAndFullHeight) {
    auto m = std::make_unique<Details_Girder_Model>();
    std::memset(static_cast<void *>(m.get()), 0x5A, sizeof *m);
    Details_Init_Girder_Model(m.get());
    EXPECT_EQ(m->introduction_kind, -1);
    EXPECT_EQ(m->full_height, 1);
    EXPECT_EQ(m->crane, 0);
    EXPECT_EQ(m->transverse, 0);
    EXPECT_EQ(m->lower_flange, 0);
    EXPECT_EQ(m->point_count, 0);
    EXPECT_EQ(m->labels + m->numbering + m->scale_label + m->show_points, 0);
    EXPECT_EQ(m->end_plate_switch + m->bolt_switch + m->second_plate_switch + m->bolt_rows, 0);
    EXPECT_EQ(m->F_z_Ed, 0.0);
    EXPECT_EQ(m->H_Ed, 0.0);
    EXPECT_EQ(m->e_y, 0.0);
    EXPECT_EQ(m->paper_mm, 0.0);
    EXPECT_STREQ(m->carrier_name, "");
    for (const Details_Model_Slot &s : m->slots) {
        EXPECT_EQ(s.count, 0);
        EXPECT_EQ(s.side, 0);
        for (int i = 0; i < DETAILS_MODEL_SLOT_POSITIONS; ++i) {
            EXPECT_EQ(s.spacings[i], 0.0);
            EXPECT_EQ(s.numbers[i], 0);
        }
    }
    for (int k = 0; k < DETAILS_MODEL_SLOTS; ++k)
        for (int i = 0; i < DETAILS_MODEL_TABLE; ++i) {
            EXPECT_EQ(m->widths[k][i], 0.0);
            EXPECT_EQ(m->positions[k][i], 0.0);
        }
    for (const Details_Model_Point &p : m->points) {
        EXPECT_EQ(p.kind, 0);
        EXPECT_EQ(p.y_f, 0.0);
        EXPECT_EQ(p.z_f, 0.0);
    }
    for (double s : m->row_spacings) EXPECT_EQ(s, 0.0);

    // The sections, plates and bolts are as their own clears leave them.
    Profile_Record p;
    Profile_Clear(&p);
    EXPECT_TRUE(Profile_Equal(&m->girder, &p));
    EXPECT_TRUE(Profile_Equal(&m->transverse_profile, &p));
    EXPECT_TRUE(Profile_Equal(&m->slots[2].stiffener, &p));
    Plate_Record pl;
    Plate_Clear(&pl);
    EXPECT_EQ(m->end_plate.t, pl.t);
    EXPECT_EQ(m->second_plate.b, pl.b);
    Details_Crane_Record c;
    Details_Init_Crane(&c);
    EXPECT_EQ(m->crane_block.rail_type, c.rail_type);
    EXPECT_EQ(m->crane_block.fixing, c.fixing);
}

}  // namespace BRACKET_TEST_FILE_ID
