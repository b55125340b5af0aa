// Web stiffeners and web plates of I-sections on the screen, read back from the draw-op log:
// where a stiffener stands, how its corners clear the roots and welds, where a web plate lies
// and which weld marks it gets.
#include "screen_log.h"
#include "screen_pic.h"

#include "gfx_symbols.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace BRACKET_TEST_FILE_ID {

using namespace screen_test;

namespace {

using Pt = std::pair<int, int>;

// HE-like I-section 320 deep with 10 mm flanges (clear web height 300), 200 wide, web 10,
// drawn at 1 px/mm with the middle of its top flange at (300, 50).
Profile_Record column(bool rolled, double root) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.type = PROFILE_I;
    p.h = 320, p.t_w = 10, p.b_o = p.b_u = 200, p.t_o = p.t_u = 10;
    p.rolled = rolled ? 1 : 0;
    if (rolled)
        p.r_top = p.r_bottom = root;
    else
        p.a_top = p.a_bottom = root;
    return p;
}

Plate_Record plate(double t, double b, double l) {
    Plate_Record pl;
    Plate_Clear(&pl);
    Mat_Init(&pl.mat);
    pl.t = t, pl.b = b, pl.l = l;
    return pl;
}

std::vector<std::vector<Pt>> fills_in(int colour) {
    std::vector<std::vector<Pt>> v;
    for (const auto &op : ops_of("pxFill")) {
        if (op.colour != colour) continue;
        std::vector<Pt> pts;
        for (std::size_t i = 1; i + 1 < op.args.size(); i += 2) pts.push_back({op.args[i], op.args[i + 1]});
        v.push_back(pts);
    }
    return v;
}

Screen_Section_Request request(Profile_Record *p) {
    Screen_Section_Request rq;
    ScreenPic_Clear_Section_Request(&rq);
    rq.section = p;
    rq.x1 = 300, rq.y1 = 50;
    rq.scale = 1;
    rq.fill_colour = kFill;
    rq.edge_colour = kEdge;
    rq.edge_width = 1;
    return rq;
}

// web faces and flange faces at 1 px/mm
constexpr int kXw = 295, kXe = 305, kYt = 60, kYb = 360;

TEST(ScreenSectionWeb, StiffenerLengthAndPlacement) {
    Profile_Record p = column(true, 0);
    struct Case {
        double length;
        int top;  // y of the stiffener's upper corners
    };
    // 100 mm stands on the bottom flange, 100 high; 0 (not entered) or longer than the clear
    // height fills it
    const Case cases[] = {{100, kYb - 100}, {0, kYt}, {500, kYt}};
    for (const auto &c : cases) {
        Plate_Record st = plate(10, 60, c.length);
        Screen_Section_Request rq = request(&p);
        rq.stiffeners = 1;
        rq.stiffener = &st;
        rq.stiffener_snip = -1;
        begin();
        ScreenPic_Section(&rq, 1);
        auto plates = fills_in(Screen_Colours.grey_233);
        ASSERT_EQ(plates.size(), 2u) << c.length;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(plates[0][i].second, c.top) << c.length << " " << i;
        for (int i = 6; i < 12; ++i) EXPECT_EQ(plates[0][i].second, kYb) << c.length << " " << i;
        EXPECT_EQ(plates[0][0].first, kXw - 60);  // outer face at the plate's width
        EXPECT_EQ(plates[1][0].first, kXe + 60);  // the right one mirrored
        EXPECT_EQ(current_colour(), kCaller);
    }
    // without a width the stiffener reaches the flange tips: (200 - 10) / 2 = 95
    Plate_Record st = plate(10, 0, 0);
    Screen_Section_Request rq = request(&p);
    rq.stiffeners = 1;
    rq.stiffener = &st;
    begin();
    ScreenPic_Section(&rq, 1);
    EXPECT_EQ(fills_in(Screen_Colours.grey_233).at(0).at(0).first, kXw - 95);
    // a stiffener thinner than 0.1 mm or a switch without a plate draws none
    st.t = 0.05;
    begin();
    ScreenPic_Section(&rq, 1);
    EXPECT_TRUE(fills_in(Screen_Colours.grey_233).empty());
}

TEST(ScreenSectionWeb, StiffenerCornersAtTheRoots) {
    Plate_Record st = plate(10, 60, 0);
    const int leg = Gfx_Round_Pixel(5 * std::numbers::sqrt2);
    struct Case {
        const char *name;
        Profile_Record p;
        double snip;
        std::vector<Pt> upper;  // the five corners at the top web root
    };
    Profile_Record full_pen = column(false, 5);
    full_pen.full_pen_top = 1;
    const double s = 1.5 * 12 * std::sin(kPi / 4);
    const std::vector<Case> cases = {
        // no snip: along the rolled root's arc (centre 12 from web and flange)
        {"rolled, no snip", column(true, 12), -1,
         {{kXw - 12, kYt},
          {kXw - 12 + Gfx_Round_Pixel(12 * std::sin(kPi / 8)), kYt + 12 - Gfx_Round_Pixel(12 * std::cos(kPi / 8))},
          {kXw - 12 + Gfx_Round_Pixel(12 * std::sin(kPi / 4)), kYt + 12 - Gfx_Round_Pixel(12 * std::cos(kPi / 4))},
          {kXw - 12 + Gfx_Round_Pixel(12 * std::sin(3 * kPi / 8)),
           kYt + 12 - Gfx_Round_Pixel(12 * std::cos(3 * kPi / 8))},
          {kXw, kYt + 12}}},
        // no snip: cut straight clear of the weld leg
        {"welded, no snip", column(false, 5), -1,
         {{kXw - leg, kYt}, {kXw - leg + leg / 4, kYt + leg / 4}, {kXw - leg + leg / 2, kYt + leg / 2},
          {kXw - leg + 3 * leg / 4, kYt + 3 * leg / 4}, {kXw, kYt + leg}}},
        // a full-penetration weld leaves the corner square
        {"full penetration, no snip", full_pen, -1,
         {{kXw, kYt}, {kXw, kYt}, {kXw, kYt}, {kXw, kYt}, {kXw, kYt}}},
        // snip 0: a quarter circle of 1.5 x the root radius about the corner
        {"rolled, snip 0", column(true, 12), 0,
         {{kXw - 18, kYt},
          {kXw + Gfx_Round_Pixel(18 * std::sin(11 * kPi / 8)), kYt - Gfx_Round_Pixel(18 * std::cos(11 * kPi / 8))},
          {kXw - Gfx_Round_Pixel(s), kYt + Gfx_Round_Pixel(s)},
          {kXw + Gfx_Round_Pixel(18 * std::sin(9 * kPi / 8)), kYt - Gfx_Round_Pixel(18 * std::cos(9 * kPi / 8))},
          {kXw, kYt + 18}}},
    };
    for (auto c : cases) {
        Screen_Section_Request rq = request(&c.p);
        rq.stiffeners = 1;
        rq.stiffener = &st;
        rq.stiffener_snip = c.snip;
        begin();
        ScreenPic_Section(&rq, 1);
        auto plates = fills_in(Screen_Colours.grey_233);
        ASSERT_EQ(plates.size(), 2u) << c.name;
        ASSERT_EQ(plates[0].size(), 12u) << c.name;
        EXPECT_EQ(std::vector<Pt>(plates[0].begin() + 1, plates[0].begin() + 6), c.upper) << c.name;
        // plates edged grey, width 1
        for (const auto &op : ops_of("pxTkLn")) {
            if (op.colour == Screen_Colours.grey) {
                EXPECT_EQ(op.args[4], 1);
            }
        }
    }
}

TEST(ScreenSectionWeb, WebPlatesAndTheirWelds) {
    Profile_Record p = column(true, 0);
    Plate_Record wp = plate(8, 100, 0);
    struct Case {
        const char *name;
        int switch_;
        double throat;
        std::size_t plates;
    };
    const Case cases[] = {{"one plate", 1, 4, 1}, {"both sides", 2, 4, 2}};
    for (const auto &c : cases) {
        Screen_Section_Request rq = request(&p);
        rq.web_plates = c.switch_;
        rq.web_plate = &wp;
        rq.web_plate_weld = c.throat;
        begin();
        ScreenPic_Section(&rq, 1);
        auto plates = fills_in(Screen_Colours.grey_233);
        ASSERT_EQ(plates.size(), c.plates) << c.name;
        // centred on the straight web (d_w 300 from y 60): from 160 to 260, against the web face
        EXPECT_EQ(plates[0], (std::vector<Pt>{{kXw, 160}, {kXw, 260}, {kXw - 8, 260}, {kXw - 8, 160}})) << c.name;
        if (c.plates == 2) {
            EXPECT_EQ(plates[1][2], Pt(kXe + 8, 260));
        }
        // fillet welds above and below each plate against the web, grey with black edges
        auto welds = fills_in(Screen_Colours.grey);
        ASSERT_EQ(welds.size(), 2 * c.plates) << c.name;
        const int leg = Gfx_Round_Pixel(4 * std::numbers::sqrt2);
        EXPECT_EQ(welds[0], (std::vector<Pt>{{kXw, 160}, {kXw - leg, 160}, {kXw, 160 - leg}})) << c.name;
        EXPECT_EQ(welds[1], (std::vector<Pt>{{kXw, 260}, {kXw - leg, 260}, {kXw, 260 + leg}})) << c.name;
        if (c.plates == 2) {
            EXPECT_EQ(welds[2], (std::vector<Pt>{{kXe, 160}, {kXe + leg, 160}, {kXe, 160 - leg}}));
        }
    }
    // a throat as large as the plate: butt-weld triangles inside the plate at its web-side corners
    Screen_Section_Request rq = request(&p);
    rq.web_plates = 1;
    rq.web_plate = &wp;
    rq.web_plate_weld = 8;
    begin();
    ScreenPic_Section(&rq, 1);
    auto welds = fills_in(Screen_Colours.grey);
    ASSERT_EQ(welds.size(), 2u);
    EXPECT_EQ(welds[0], (std::vector<Pt>{{kXw, 160}, {kXw - 8, 160}, {kXw, 168}}));
    EXPECT_EQ(welds[1], (std::vector<Pt>{{kXw, 260}, {kXw, 252}, {kXw - 8, 260}}));
    bool black_edges = false;
    for (const auto &op : ops_of("pxTkLn")) black_edges |= op.colour == Screen_Colours.black && op.args[4] == 1;
    EXPECT_TRUE(black_edges);
    // no throat: the plate without welds; no plate record: nothing
    rq.web_plate_weld = 0;
    begin();
    ScreenPic_Section(&rq, 1);
    EXPECT_EQ(fills_in(Screen_Colours.grey_233).size(), 1u);
    EXPECT_TRUE(fills_in(Screen_Colours.grey).empty());
    rq.web_plate = nullptr;
    begin();
    ScreenPic_Section(&rq, 1);
    EXPECT_TRUE(fills_in(Screen_Colours.grey_233).empty());
}

TEST(ScreenSectionWeb, WebPlateIntoTheRootsStandsOffTheWeb) {
    // root radius 20, straight web 260: a plate 280 high reaches 10 into each root arc and is
    // moved off the web by 20 (1 - cos(asin(10/20))) = 2.68 mm, its welds follow the arc's chord
    Profile_Record p = column(true, 20);
    Plate_Record wp = plate(8, 280, 0);
    Screen_Section_Request rq = request(&p);
    rq.web_plates = 1;
    rq.web_plate = &wp;
    rq.web_plate_weld = 4;
    begin();
    ScreenPic_Section(&rq, 1);
    auto plates = fills_in(Screen_Colours.grey_233);
    ASSERT_EQ(plates.size(), 1u);
    const int o = Gfx_Round_Pixel(20 * (1 - std::cos(std::asin(0.5))));
    EXPECT_EQ(plates[0][0], Pt(kXw - o, 60 + 20 + 130 - 140));
    auto welds = fills_in(Screen_Colours.grey);
    ASSERT_EQ(welds.size(), 2u);
    const double psi = std::atan2(10, 20 * std::cos(std::asin(0.5)));
    const int leg = Gfx_Round_Pixel(4 * std::numbers::sqrt2);
    EXPECT_EQ(welds[0][2], Pt(kXw - o + Gfx_Round_Pixel(leg * std::cos(kPi - psi)),
                              70 - Gfx_Round_Pixel(leg * std::sin(kPi - psi))));
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
