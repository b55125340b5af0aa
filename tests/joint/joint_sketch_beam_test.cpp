// The beam-side sketches (components 7, 8 and 20): the arrows each draws, the items a switch
// leaves out, and the extents.
#include "joint_sketch.h"

#include "gk20_haunch.h"
#include "gk7_beam_flange.h"
#include "gk8_beam_web.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "plot_stream.h"
#include "stream_capture.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Draws the beam-side sketches into a captured stream, parses the plot records back and checks
// them by counting labels and filled polygons. The records start zeroed, and a test fills in just
// the values its sketch needs. For component 20 the extent function is asked first, because its
// width gives the horizontal reference point of the drawing call. The plot state is global, so the
// test that goes through Joint_Draw_Component_Sketch resets it afterwards.
template <class R> R zeroed() {
    R r;
    // Zero means absent for several fields, such as the shear force, the weld switch and the
    // stiffener, so a test turns on what it wants to see. The record type must be plain data for
    // this.
    std::memset(&r, 0, sizeof r);
    return r;
}

int count_text(const plot_records::Records &rec, const std::string &t) {
    int n = 0;
    // Whole labels are compared, so "V" does not count a longer label that contains it.
    for (const std::string &s : rec.texts()) n += s == t;
    return n;
}

Gk20_Record haunch(double alpha) {
    Gk20_Record r = zeroed<Gk20_Record>();
    r.b_fb = 150;
    r.t_wb = 7.1;
    r.t_fb = 10.7;
    r.h_b = 300;
    r.t_wv = 8;
    r.b_fv = 150;
    r.t_fv = 12;
    r.L_v = 600;
    r.s_v = 5;
    r.s_b = 15;
    // The angle is in degrees; 0 gives the flat haunch.
    r.alpha_v = alpha;
    r.beam_check = r.column_check = 1;
    return r;
}

}  // namespace

TEST(JointSketchBeam, FlangeInCompressionShowsShearOnlyWhenPresent) {
    Gk7_Record r = zeroed<Gk7_Record>();
    r.h = 300;
    r.t_f = 10.7;
    plot_records::Records rec = plot_records::draw([&](FILE *f) { Joint_Gk7_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
    EXPECT_EQ(count_text(rec, "Fc"), 2);
    EXPECT_EQ(count_text(rec, "V"), 0);
    // The shear force is the sole change between the two drawings, so the two "V" labels come from
    // it.
    r.V_Ed = 50000;
    rec = plot_records::draw([&](FILE *f) { Joint_Gk7_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
    EXPECT_EQ(count_text(rec, "V"), 2);
}

TEST(JointSketchBeam, WebInTension) {
    Gk8_Record r = zeroed<Gk8_Record>();
    r.t_wb = 7.1;
    r.b_eff_t_wb = 200;
    double w1, w2, h2;
    Joint_Gk8_Sketch_Extent(&r, &w1, &w2, nullptr, &h2);
    EXPECT_DOUBLE_EQ(w2, 300);
    // 200 + 4.5 * 7.1 = 231.95.
    EXPECT_DOUBLE_EQ(h2, 200 + 4.5 * 7.1);
    std::string raw;
    double S = 0;
    raw = test_support::written([&](FILE *f) {
        S = Joint_Draw_Component_Sketch(8, &r, f, Joint_Component_Sketch_View(8), Joint_Component_Sketch_Extra_Right(8), 0);
    });
    // Detaches the global plot state from the captured list and puts the colour mode back before
    // further sketches are drawn.
    Plot_State.stream = nullptr;
    Plot_Set_Colour_Mode(0);
    const plot_records::Records rec = plot_records::parse(raw);
    EXPECT_EQ(count_text(rec, "Ft"), 2);
    EXPECT_EQ(count_text(rec, "200"), 1);
    double w = 0, h = 0;
    plot_records::block_size(rec, &w, &h);
    // The column-web frame has 1.6 cm of margins; with the extra 1.2 cm this makes 2.8. The model
    // width 300 is divided by the scale S to get centimetres on paper.
    EXPECT_NEAR(w, 300 / S + 2.8, 0.01);  // the extra right margin of 1.2 cm
    // b_eff 0.05 draws nothing
    r.b_eff_t_wb = 0.05;
    EXPECT_TRUE(plot_records::draw([&](FILE *f) { Joint_Gk8_Sketch(&r, f, 50, 100, 0, 0.6, 0.6, 2); }).texts().empty());
    // the section view, which no caller asks for, with its weld bands
    r.b_eff_t_wb = 200;
    r.welds = 1;
    r.a_w = 4;
    // For component 8 the last argument 1 is the section and 2 the elevation; component 20 has
    // them the other way round.
    const plot_records::Records sec = plot_records::draw([&](FILE *f) { Joint_Gk8_Sketch(&r, f, 50, 100, 0, 0.6, 0.6, 1); });
    EXPECT_EQ(count_text(sec, "a4"), 1);
}

TEST(JointSketchBeam, HaunchAngleForcesAndFlatHaunch) {
    Gk20_Record r = haunch(20);
    double w1, h1;
    Joint_Gk20_Sketch_Extent(&r, &w1, nullptr, &h1, nullptr);
    // The margin is six flange thicknesses, 64.2, so the width below is 600 + 128.4 = 728.4.
    const double m = 6 * 10.7;
    EXPECT_DOUBLE_EQ(w1, 600 + 2 * m);
    // The haunch drops by 600 * tan 20° = 218.38, which makes the height about 646.78.
    EXPECT_NEAR(h1, 300 + 2 * m + 600 * std::tan(20 * kPi / 180), 1e-9);
    plot_records::Records rec = plot_records::draw([&](FILE *f) { Joint_Gk20_Sketch(&r, f, 50, w1 / 2, 0, 0.6, 0.6, 1); });
    EXPECT_EQ(count_text(rec, "Fcf"), 1);
    EXPECT_EQ(count_text(rec, "Fcw"), 1);
    EXPECT_EQ(count_text(rec, "20°"_cp), 1);
    EXPECT_EQ(rec.fills(16).size(), 1u);  // the haunch flange

    Gk20_Record flat = haunch(0);
    // With both checks off, the force arrows Fcf and Fcw have to disappear; the zero angle takes
    // away the sloping part of the height.
    flat.beam_check = flat.column_check = 0;
    Joint_Gk20_Sketch_Extent(&flat, &w1, nullptr, &h1, nullptr);
    EXPECT_DOUBLE_EQ(h1, 300 + 2 * m);
    rec = plot_records::draw([&](FILE *f) { Joint_Gk20_Sketch(&flat, f, 50, w1 / 2, 0, 0.6, 0.6, 1); });
    // The angle label stays even when there is no slope to show.
    EXPECT_EQ(count_text(rec, "0°"_cp), 1);
    EXPECT_TRUE(rec.fills(16).empty());
    EXPECT_EQ(count_text(rec, "Fcf") + count_text(rec, "Fcw"), 0);
    EXPECT_EQ(rec.raw.find(" 38 2 0.1 0.1 0"), std::string::npos);  // no root line without the web force

    // a stiffener of length 0 spans the clear web height
    Gk20_Record st = haunch(20);
    st.stiffened = 1;
    st.stiffener.t = 10;
    Joint_Gk20_Sketch_Extent(&st, &w1, nullptr, nullptr, nullptr);
    rec = plot_records::draw([&](FILE *f) { Joint_Gk20_Sketch(&st, f, 50, w1 / 2, 0, 0.6, 0.6, 1); });
    bool spans = false;
    // Looks for a filled rectangle 300 - 2 * 10.7 = 278.6 high and 10 wide, the stiffener's
    // thickness. Records drawn this way keep the model's dimensions, so no scale enters.
    for (const plot_records::Polygon &p : rec.fills(15))
        if (std::fabs(p.height() - (300 - 2 * 10.7)) < 1e-6 && std::fabs(p.width() - 10) < 1e-6) spans = true;
    EXPECT_TRUE(spans);
    // the section view, which no caller asks for
    double w2;
    Joint_Gk20_Sketch_Extent(&r, nullptr, &w2, nullptr, nullptr);
    // View 2 is the section here, placed by the second width of the extent, not the first.
    rec = plot_records::draw([&](FILE *f) { Joint_Gk20_Sketch(&r, f, 50, w2, 0, 0.6, 0.6, 2); });
    EXPECT_EQ(count_text(rec, "300"), 1);
}

}  // namespace BRACKET_TEST_FILE_ID
