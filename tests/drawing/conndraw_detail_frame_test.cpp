// Tests of the frame of the detail drawings: the scale in each box, the plate fill rule, the
// heading and its section name, the block corners, the place beside the first block and the end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw_detail_frame.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "stream_capture.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(ConnDrawDetailFrame, ScaleInItsBox) {
    const struct {
        double scale, W, H;
        int box;
        double s;
    } cases[] = {
        // 450 mm in 9.0 cm: 50 mm per cm; 300 mm in 3.333 cm: 90 mm per cm governs
        {0.0, 300, 450, CONNDRAW_BOX_END_PLATE_SPLICE, 90.0},
        {0.0, 310, 450, CONNDRAW_BOX_FACE_SECTION, 93.0},
        {0.0, 300, 450, CONNDRAW_BOX_CLEAT_VIEW_1, 50.0},
        {0.0, 720, 90, CONNDRAW_BOX_CLEAT_VIEW_2, 100.0},
        {0.001, 300, 450, CONNDRAW_BOX_MEMBER, 0.001},
        {25.0, 300, 450, CONNDRAW_BOX_MEMBER, 25.0},
        // a detail of no size: 1 cm per 100 mm of nothing, a finite scale (was 0 from an
        // infinite factor)
        {0.0, 0, 0, CONNDRAW_BOX_MEMBER, 0.01},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << " box " << c.box);
        EXPECT_NEAR(ConnDraw_Detail_Scale(c.scale, c.W, c.H, c.box), c.s, 1e-9);
    }
}

TEST(ConnDrawDetailFrame, HeadingBlockAndEnd) {
    const struct {
        int sides, side;
        const char *section;
    } cases[] = {{ANSCHLUSS_SIDES_BOTH, 0, "A - A"}, {ANSCHLUSS_SIDES_BOTH, 1, "B - B"}, {ANSCHLUSS_SIDES_LEFT, 1, "A - A"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.section);
        test_support::Work_Record w;
        w.r->geometry.sides = c.sides;
        ConnDraw_Detail d;
        double right = 0;
        const std::string raw = test_support::written([&](FILE *f) {
            ASSERT_TRUE(ConnDraw_Detail_Begin(&d, f, 300, 450, 0.0, CONNDRAW_BOX_FACE_SECTION, 16, 43, 0, &w.r->geometry,
                                              c.side, CONNDRAW_DETAIL_HEADING, 0));
            right = ConnDraw_Detail_End(&d);
        });
        EXPECT_NE(raw.find(std::string("Details ╬S(Schnitt "_cp) + c.section + ")\n"), std::string::npos) << raw;
        EXPECT_LT(raw.find("#STOREYPOS"), raw.find("#SHOWGRAFIC"));
        // corners (-0.4 s, H + 1.6 s) and (W + 1.6 s, -0.4 s) in cm: s = 90
        const plot_records::Records rec = plot_records::parse(raw.substr(raw.find("#SHOWGRAFIC")));
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (size_t i = 0; i + 1 < rec.all.size(); ++i)
            if (rec.all[i].line == "-1") {
                std::istringstream(rec.all[i + 1].line) >> x1 >> x2 >> y1 >> y2;
                break;
            }
        EXPECT_NEAR(x1, -0.4, 1e-6);
        EXPECT_NEAR(x2, 300 / 90.0 + 1.6, 1e-6);
        EXPECT_NEAR(y1, 450 / 90.0 + 1.6, 1e-6);
        EXPECT_NEAR(y2, -0.4, 1e-6);
        EXPECT_NE(raw.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
        // closed, then the left margin back at 0
        EXPECT_LT(raw.rfind(" -1\n"), raw.rfind("#SETMARGINS"));
        EXPECT_NEAR(right, 300 / 90.0 + 2.0, 1e-9);
        EXPECT_EQ(d.fill_code, 43);
    }
}

TEST(ConnDrawDetailFrame, BesideTheFirstBlockAndFillRule) {
    ConnDraw_Detail d;
    const std::string raw = test_support::written([&](FILE *f) {
        ASSERT_TRUE(ConnDraw_Detail_Begin(&d, f, 200, 300, 40.0, CONNDRAW_BOX_MEMBER, 0, 43, 1, nullptr, 0,
                                          CONNDRAW_DETAIL_BESIDE, 7.5));
        ConnDraw_Detail_End(&d);
    });
    EXPECT_EQ(raw.find("Details"), std::string::npos);
    EXPECT_LT(raw.find("#RESTOREYPOS"), raw.find("#SHOWGRAFIC"));
    EXPECT_NE(raw.find("1 7.5 0"), std::string::npos) << raw;
    EXPECT_EQ(d.fill_code, 0);     // fill colour 0: plates as outlines only
    EXPECT_EQ(d.outline_slot, 2);  // in grey where the detail asks for it
    EXPECT_DOUBLE_EQ(d.s, 40.0);
}

TEST(ConnDrawDetailFrame, DrawingBelowOneMillimetreWritesNothing) {
    for (double W : {0.5, 300.0}) {
        const double H = W == 0.5 ? 300.0 : 0.9;
        ConnDraw_Detail d;
        bool begun = true;
        const std::string raw = test_support::written([&](FILE *f) {
            begun = ConnDraw_Detail_Begin(&d, f, W, H, 0.0, CONNDRAW_BOX_MEMBER, 16, 43, 0, nullptr, 0,
                                          CONNDRAW_DETAIL_HEADING, 0);
        });
        EXPECT_FALSE(begun);
        EXPECT_TRUE(raw.empty()) << raw;
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
