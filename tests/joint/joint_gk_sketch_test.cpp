// The component modules draw their sketches through the dispatcher: one sketch block per drawn
// component of a bracket side with the sketch switch on, none with it off, the same results either
// way, and the record changes a module makes only for the time of its sketch.
#include "joint_components.h"
#include "joint_dispatch.h"
#include "joint_side.h"
#include "joint_sketch.h"

#include "column_web.h"
#include "gk19_weld.h"
#include "gk7_beam_flange.h"
#include "joint_component_side.h"
#include "plot_records_test.h"
#include "plot_stream.h"
#include "stream_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using test_support::Component_Side;

namespace {

int blocks(const std::string &raw) {
    int n = 0;
    for (size_t at = raw.find("#SHOWGRAFIC\n"); at != std::string::npos; at = raw.find("#SHOWGRAFIC\n", at + 1)) ++n;
    return n;
}

// The list of the side's components with the sketch switch as given, and the side's results.
struct Side_Run {
    std::string raw;
    int result = 0;
    unsigned status = 0;
};

Side_Run run_side(Component_Side &f, int sketch) {
    Side_Run out;
    out.raw = test_support::written([&](FILE *list) {
        out.result = Joint_Compute_Components(f.r.get(), 0, &f.r->results[0], list, 1, sketch, 1, 0);
        Plot_State.stream = nullptr;
        Plot_Set_Colour_Mode(0);
    });
    out.status = static_cast<unsigned>(f.s().status);
    return out;
}

// The chapter of component n in a side's list: from its heading (after the component list's
// echo) to the next component heading of the side.
std::string chapter(const std::string &raw, int n, const std::vector<int> &all) {
    const size_t at = raw.rfind("Gk " + std::to_string(n) + ": ");
    if (at == std::string::npos) return "";
    size_t end = raw.size();
    for (int m : all) {
        const size_t other = raw.rfind("Gk " + std::to_string(m) + ": ");
        if (other != std::string::npos && other > at && other < end) end = other;
    }
    return raw.substr(at, end - at);
}

}  // namespace

TEST(JointGkSketch, BracketSideListsOneSketchPerComponentOnlyWithTheSwitch) {
    struct Row {
        int type;
        std::vector<int> components;
    };
    const std::vector<Row> rows = {{ANSCHLUSS_END_PLATE, {1, 2, 4, 3, 5, 7, 8, 10, 11, 12}},
                                   {ANSCHLUSS_WELDED, {1, 2, 4, 3, 7}}};
    for (const Row &row : rows) {
        Component_Side on(row.type), off(row.type);
        const Side_Run with = run_side(on, 1), without = run_side(off, 0);
        EXPECT_EQ(with.result, without.result) << row.type;
        EXPECT_EQ(with.status, without.status) << row.type;
        EXPECT_EQ(blocks(without.raw), 0) << row.type;
        EXPECT_EQ(blocks(with.raw), static_cast<int>(row.components.size())) << row.type << "\n" << with.raw;
        for (int n : row.components) {
            const std::string c = chapter(with.raw, n, row.components);
            EXPECT_EQ(blocks(c), 1) << row.type << " Gk " << n;
            EXPECT_NE(c.find("angegeben."), std::string::npos) << row.type << " Gk " << n;
        }
    }
}

namespace {

// The module of component n run on the side's filled record: its check, then its sketch entry
// with the sketch switch on. Returns the list text; the record stays in `record`.
template <class R> std::string module_sketch(Component_Side &f, int n, R *record = nullptr) {
    test_support::Filled_Record<R> filled(f, n);
    const Joint_Component_Module *m = Joint_Basic_Component_Module(n);
    std::string raw = test_support::written([&](FILE *list) {
        filled.call.list = list;
        filled.call.sketch = 1;
        filled.call.bottom_margin = Joint_Component_Sketch_Bottom(n);
        const int check = m->check(filled.buf, &filled.call, 0, 0);
        m->sketch(filled.buf, &filled.call, check);
        Plot_State.stream = nullptr;
        Plot_Set_Colour_Mode(0);
    });
    if (record) *record = filled.r;
    return raw;
}

struct Frame_Size {
    double w = 0, h = 0;
};
// Width and height (cm) of the sketch block, from the window line after its head.
Frame_Size frame_of(const std::string &raw) {
    Frame_Size s;
    const std::string head = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n";
    const size_t at = raw.find(head);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (at != std::string::npos &&
        std::sscanf(raw.c_str() + at + head.size(), "%lf %lf %lf %lf", &x1, &x2, &y1, &y2) == 4) {
        s.w = x2 - x1;
        s.h = y1 - y2;
    }
    return s;
}

}  // namespace

// Component 2 on an end plate dimensions the spread its width takes, with a stiffener at the
// flange too (not twice the plate where the plate's overhang below the flange is shorter).
TEST(JointGkSketch, ColumnWebCompressionShowsTheSpreadItComputesWith) {
    for (int stiffener : {0, 1}) {
        Component_Side f;
        f.k().transform.flange_stiffener = stiffener;
        test_support::Filled_Record<ColWeb_Compression_Record> before(f, 2);
        ColWeb_Compression_Record after;
        const std::string raw = module_sketch<ColWeb_Compression_Record>(f, 2, &after);
        // the plate's 20 mm overhang below the flange cuts the spread below twice the plate
        const double s_p = before.r.s_p, shown = s_p;
        EXPECT_LT(s_p, 2 * 20.0 - 1) << stiffener;
        EXPECT_EQ(after.s_p, s_p) << stiffener;
        // the spread's dimension: the fillet's leg and half the spread, with its tenths
        char label[32];
        const double len = std::round(10 * (std::sqrt(2.0) * after.a + shown / 2)) / 10,
                     whole = std::trunc(len + 0.0001);
        if (len - whole >= 0.05)
            std::snprintf(label, sizeof label, "%.0f.%.0f", whole, (len - whole) * 10);
        else
            std::snprintf(label, sizeof label, "%.0f", whole);
        EXPECT_TRUE(plot_records::parse(raw).has_text(label)) << stiffener << " " << label;
    }
}

// Component 7 reserves no room above its square; the weld of component 19 reserves 0.6 cm below
// its drawing on a bracket and 9 cm on the right on a welded splice.
TEST(JointGkSketch, BeamFlangeAndWeldFrames) {
    Component_Side f;
    Gk7_Record r7;
    const Frame_Size seven = frame_of(module_sketch<Gk7_Record>(f, 7, &r7));
    ASSERT_GT(seven.w, 0);
    // square drawing h x h: width h k + 1.6, height h k + 0.4
    EXPECT_NEAR(seven.h, seven.w - 1.2, 1e-6);

    for (int splice : {0, 1}) {
        Component_Side w(ANSCHLUSS_WELDED);
        w.S().weld_top.angle = 60;
        if (splice) w.r->geometry.kind = ANSCHLUSS_KIND_SPLICE;
        w.model();
        Gk19_Record r19;
        const Frame_Size nineteen = frame_of(module_sketch<Gk19_Record>(w, 19, &r19));
        double W = 0, H = 0;
        Joint_Gk19_Sketch_Extent(&r19, &W, nullptr, &H, nullptr);
        ASSERT_GT(W, 0) << splice;
        ASSERT_GT(nineteen.w, 0) << splice;
        const double right = splice ? 9.0 : 0.0, bottom = splice ? 0.0 : 0.6;
        const double k = (nineteen.w - 1.6 - right) / W;
        EXPECT_NEAR(nineteen.h, H * k + 1.0 + bottom, 1e-6) << splice;
    }
}

// The weld sketch needs a weld that passes its silent check (here the beam's flanges lack a
// thickness); the welds are computed all the same, on the face section.
TEST(JointGkSketch, WeldThatFailsItsSilentCheckIsNotSketched) {
    Component_Side good(ANSCHLUSS_WELDED), bad(ANSCHLUSS_WELDED);
    for (Component_Side *f : {&good, &bad}) {
        f->S().weld_top.angle = 60;
        f->model();
    }
    bad.s().side_model.beam.t_o = bad.s().side_model.beam.t_u = 0;
    int rc_good = -1, rc_bad = -1;
    const std::string drawn = test_support::written([&](FILE *list) {
        rc_good = Joint_Compute_Component(19, good.r.get(), 0, &good.r->results[0], list, 1, 1);
        Plot_State.stream = nullptr;
        Plot_Set_Colour_Mode(0);
    });
    const std::string none = test_support::written([&](FILE *list) {
        rc_bad = Joint_Compute_Component(19, bad.r.get(), 0, &bad.r->results[0], list, 1, 1);
        Plot_State.stream = nullptr;
        Plot_Set_Colour_Mode(0);
    });
    EXPECT_EQ(blocks(drawn), 1);
    EXPECT_EQ(blocks(none), 0);
    EXPECT_EQ(rc_bad, rc_good);
    EXPECT_TRUE(bad.computed(19));
    EXPECT_EQ(bad.k().gk19_f_w_rd, good.k().gk19_f_w_rd);
}

}  // namespace BRACKET_TEST_FILE_ID
