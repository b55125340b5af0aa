// The triangular ribs of the connection sketch, read back from the fills of the draw-op log at
// the scale 1: which ribs the position code draws, the isosceles rib of a narrow plate and the
// corner cut from the recess or the flange weld.
#include "sketch_connection.h"

#include "anschluss_record.h"
#include "conn_sketch_fixture.h"
#include "gfx_colours.h"
#include "plat_script.h"
#include "screen_log.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::vector<int>> rib_fills() {
    std::vector<std::vector<int>> v;
    for (const plat::Draw_Op &op : plat::draw_log())
        if (op.call == "pxFill" && op.colour == Screen_Colours.grey_224 && op.args[0] == 4)
            v.emplace_back(op.args.begin() + 1, op.args.end());
    return v;
}

// Bracket with an end plate at the scale 1 in (400, 200) to (1100, 900): the faces at 110 and
// 410, the member's bottom edge at 210 + 300, lowered by t_p 20 for the plate's overhangs.
TEST(SketchRibs, PositionWidthAndCornerCut) {
    struct Case {
        const char *what;
        int position;
        double b, c_R, a_3;
        std::vector<std::vector<int>> fills;
    } cases[] = {
        // k = 2.1213 a = 8.49, 9 px (rounded up from .4444); rib A away from the column at its far face, rib B under the member
        {"both", 0, 100, 0, 4, {{110, 539, 110, 630, -40, 530, 101, 530}, {410, 539, 410, 630, 560, 530, 419, 530}}},
        {"top only", 1, 100, 0, 4, {{110, 539, 110, 630, -40, 530, 101, 530}}},
        {"bottom only", 2, 100, 0, 4, {{410, 539, 410, 630, 560, 530, 419, 530}}},
        {"narrow plate: isosceles", 2, 0.05, 0, 4, {{410, 539, 410, 680, 560, 530, 419, 530}}},
        {"weld as thick as the flange", 2, 100, 0, 10.7, {{410, 530, 410, 630, 560, 530, 410, 530}}},
        {"given recess", 2, 100, 12, 10.7, {{410, 542, 410, 630, 560, 530, 422, 530}}},
    };
    for (const Case &k : cases) {
        Anschluss_Geometry g{};
        conn_sketch_fixture::bracket(g);
        g.right.rib = 1;
        g.right.rib_position = k.position;
        g.right.rib_plate.b = k.b, g.right.rib_plate.l = 150;
        g.right.rib_recess = k.c_R;
        g.right.weld_bottom.a = k.a_3;
        screen_test::begin(1200, 900);
        for (int s = 0; s < 2; ++s) Sketch_Set_View(s, 0, 0, nullptr, nullptr, 0, 1);
        Sketch_Set_Screen_Colours(0, 0);
        plat::draw_log_start();
        Sketch_Connection_Screen(400, 200, 1100, 900, 1.0, &g);
        EXPECT_EQ(rib_fills(), k.fills) << k.what;
    }
}

// No rib switch, no rib.
TEST(SketchRibs, SwitchOff) {
    Anschluss_Geometry g{};
    conn_sketch_fixture::bracket(g);
    g.right.rib = 0;
    g.right.rib_plate.b = g.right.rib_plate.l = 100;
    screen_test::begin(1200, 900);
    Sketch_Set_Screen_Colours(0, 0);
    plat::draw_log_start();
    Sketch_Connection_Screen(400, 200, 1100, 900, 1.0, &g);
    EXPECT_TRUE(rib_fills().empty());
}

} // namespace
