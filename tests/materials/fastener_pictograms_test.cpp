// Fastener and weld pictograms drawn headless: the elements of each kind found by their fill
// colours at the places the record's dimensions give, and the labels by the drawn texts.
#include "fastener_pictograms.h"

#include "plat_script.h"
#include "vexowin.h"
#include "weld_data.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

const unsigned kGreen = 0xC4D9C4;      // (196, 217, 196)
const unsigned kBlue = 0xC4C4FF;       // (196, 196, 255)
const unsigned kLightBlue = 0xD5D5FF;  // (213, 213, 255)

struct Pictogram : ::testing::Test {
    void SetUp() override {
        plat::script_reset(400, 400);
        pxFgc(Plat_Rgb(255, 255, 255));
        pxRect(0, 0, 399, 399);
    }
    void TearDown() override { plat::script_reset(640, 480); }
    static int texts(const std::string &t) {
        int n = 0;
        for (const plat::Drawn_Text &d : plat::texts_drawn()) n += d.text == t;
        return n;
    }
};

Fastener_Record m20_bolt() {
    Fastener_Record f{};
    f.kind = BOLT_KIND_BOLT;
    f.d = 20, f.d_e = 32.95, f.t_p = 4, f.d_p = 37, f.t_k = 13, f.t_m = 16, f.washers = 2;
    return f;
}

TEST_F(Pictogram, BoltWithWashersOnBothSides) {
    Fastener_Record f = m20_bolt();
    const int layers[4] = {30, 20, 0, 0};  // two plates, 50 px
    Bolt_Draw_Pictogram(200, 100, 2.0, &f, layers);
    // scale 2: shank 40 px wide, washers 74 x 8 px, head 26 px and nut 32 px high, 66 px wide
    EXPECT_EQ(plat::pixel_rgb(200, 125), kGreen);  // shank in the plates
    EXPECT_EQ(plat::pixel_rgb(200 + 25, 125), 0xFFFFFFu);  // beside the shank: the background
    EXPECT_EQ(plat::pixel_rgb(200 + 30, 96), kGreen);   // upper washer reaches beyond the shank
    EXPECT_EQ(plat::pixel_rgb(200 + 30, 154), kGreen);  // lower washer
    EXPECT_EQ(plat::pixel_rgb(200 + 30, 92 - 13), kGreen);  // head above the upper washer
    EXPECT_EQ(plat::pixel_rgb(200 + 30, 158 + 16), kGreen);  // nut below the lower washer
    EXPECT_EQ(plat::pixel_rgb(200 + 30, 92 - 30), 0xFFFFFFu);  // nothing above the head
    EXPECT_EQ(texts("d"), 1);

    EXPECT_EQ(plat::pixel_rgb(200 + 5, 70), kGreen);  // head from 92 - 26 = 66 to 92

    // one washer only: under the nut; the head sits on the plate (74 to 100)
    plat::script_reset(400, 400);
    f.washers = 1;
    Bolt_Draw_Pictogram(200, 100, 2.0, &f, layers);
    EXPECT_NE(plat::pixel_rgb(200 + 5, 70), kGreen);
    EXPECT_EQ(plat::pixel_rgb(200 + 5, 80), kGreen);
    EXPECT_EQ(plat::pixel_rgb(200 + 30, 154), kGreen);
}

TEST_F(Pictogram, CountersunkRivetAndRoundHeadRivet) {
    Fastener_Record f{};
    f.kind = BOLT_KIND_RIVET;
    f.d0 = 21, f.countersunk = 1, f.tks = 8, f.tms = 8, f.dms = 36;
    const int layers[4] = {20, 20, 0, 0};
    Bolt_Draw_Pictogram(200, 100, 2.0, &f, layers);
    // the countersink widens the shank (42 px) to 72 px at the faces, within the plates
    EXPECT_EQ(plat::pixel_rgb(200 + 30, 101), kGreen);
    EXPECT_EQ(plat::pixel_rgb(200 + 30, 139), kGreen);
    EXPECT_NE(plat::pixel_rgb(200 + 30, 120), kGreen);  // the plain shank in the middle
    EXPECT_EQ(plat::pixel_rgb(200, 120), kGreen);
    EXPECT_NE(plat::pixel_rgb(200, 95), kGreen);  // nothing stands out of the plates
    EXPECT_EQ(texts("d0"), 1);

    plat::script_reset(400, 400);
    f.countersunk = 0;
    Bolt_Draw_Pictogram(200, 100, 2.0, &f, layers);
    EXPECT_EQ(plat::pixel_rgb(200, 95), kGreen);   // round heads above and below
    EXPECT_EQ(plat::pixel_rgb(200, 145), kGreen);
}

TEST_F(Pictogram, FilletWeldWithItsThroat) {
    Weld_Draw_Weld_Symbol(100, 200, 40, 40, 3, 0, 1, 1);  // legs to the right and up
    EXPECT_EQ(plat::pixel_rgb(106, 196), kGreen);
    EXPECT_NE(plat::pixel_rgb(92, 208), kGreen);
    EXPECT_EQ(texts("a"), 1);

    plat::script_reset(400, 400);
    Weld_Draw_Joint_Pictogram(50, 250, 200, 20, 8, WELD_FILLET, 0, 1, 90, 1, 1);
    EXPECT_EQ(plat::pixel_rgb(60, 260), kBlue);         // base plate
    EXPECT_EQ(plat::pixel_rgb(150, 200), kLightBlue);   // the standing plate
    EXPECT_EQ(plat::pixel_rgb(150 + 10 + 6, 248), kGreen);  // weld on the right
    EXPECT_EQ(plat::pixel_rgb(150 - 10 - 6, 248), kGreen);  // and on the left
    EXPECT_EQ(texts("a"), 1);

    plat::script_reset(400, 400);
    Weld_Draw_Joint_Pictogram(50, 250, 200, 20, 8, WELD_BUTT, 0, 1, 90, 1, 1);
    EXPECT_EQ(texts("e"), 1);  // partial penetration shows its depth
}

TEST_F(Pictogram, PlateStackLabelledByNumber) {
    const int t[3] = {20, 10, 30}, n[3] = {1, 0, 2};
    Weld_Draw_Plate_Stack_Pictogram(50, 100, 200, t, n, 3, 90, 1, 1);
    EXPECT_EQ(plat::pixel_rgb(60, 110), kBlue);
    EXPECT_EQ(plat::pixel_rgb(60, 125), kLightBlue);
    EXPECT_EQ(plat::pixel_rgb(60, 145), kBlue);
    EXPECT_EQ(texts("t1"), 1);
    EXPECT_EQ(texts("t2"), 1);
    EXPECT_EQ(texts("tp"), 1);

    plat::script_reset(400, 400);
    const int u[2] = {20, 20}, m[2] = {1, -1};
    Weld_Draw_Plate_Stack_Pictogram(50, 100, 200, u, m, 2, 60, 1, 0);
    EXPECT_EQ(texts("t1"), 1);  // as text in the plate
    EXPECT_EQ(plat::texts_drawn().size(), 1u);  // the unnumbered plate has no label
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
