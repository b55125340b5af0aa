// Tests of the connection drawing's frame: the scale it chooses or is given, the label, the
// block corners, the empty and refused drawings, the stored load-carrier views, the extent of
// the elevation and the plot file of the position.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "main_names.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "stream_capture.h"
#include "temp_dir.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;

// A welded side without welds at a column of the given depth: the stub is as long as the column
// is deep, so one side is 2 h_c wide.
void welded_beam_at_column(Anschluss_Record &r, double h_c) {

    Anschluss_Geometry &g = r.geometry;
    bracket(g);
    g.bracket_fill = 0;
    g.column.section = i_section(h_c, 11, 300, 19, 27);
    for (Anschluss_Side *s : {&g.right, &g.left}) {
        s->connection_type = ANSCHLUSS_WELDED;
        s->weld_top.a = s->weld_bottom.a = 0;
        s->end_plate_overhang_top = s->end_plate_overhang_bottom = 0;
    }
}

// Two brackets 300 mm long, welds 0, at a column 400 deep: W = 300 + 400 + 300.
void two_brackets(Anschluss_Record &r) {
    welded_beam_at_column(r, 400);
    r.geometry.bracket_fill = 1;
    r.geometry.sides = ANSCHLUSS_SIDES_BOTH;
    r.geometry.right.haunch_length = r.geometry.left.haunch_length = 300;
}

struct Drawn {
    double h;
    std::string raw;
    plot_records::Records records;
};

Drawn draw(Anschluss_Record &r, int view, double scale, int mode = 1, int plot = 0) {
    Drawn d{};
    d.raw = test_support::written(
        [&](FILE *f) { d.h = ConnDraw_Draw_Connection(&r, view, 0, scale, mode, f, 0, plot); });
    d.raw = plot_records::first_block(d.raw);
    d.records = plot_records::parse(d.raw);
    return d;
}

// Corners of the first graphic block as written in its head line (cm on paper).
void block_head(const plot_records::Records &rec, double *x1, double *x2, double *y1, double *y2) {
    *x1 = *x2 = *y1 = *y2 = 0;
    for (size_t i = 0; i + 1 < rec.all.size(); ++i)
        if (rec.all[i].line == "-1") {
            std::istringstream in(rec.all[i + 1].line);
            in >> *x1 >> *x2 >> *y1 >> *y2;
            return;
        }
}

// Both brackets of a wide two-sided joint in one drawing: the section views stand below the
// elevation, "Schnitt B-B" left of "Schnitt A-A", and the block holds the page's line without
// being shrunk; one side alone keeps its view beside the elevation.
TEST(ConnDrawScale, TwoSidesWithTheirViewsBelowTheElevation) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    two_brackets(r);
    ConnDraw_Extent x;
    ASSERT_EQ(ConnDraw_Measure(&r, 2, nullptr, &x), 0);
    auto heading = [](const Drawn &d, const char *text) -> const plot_records::Record * {
        for (const plot_records::Record &t : d.records.all)
            if ((t.code == 9 || t.code == 10) && t.text == text) return &t;
        return nullptr;
    };
    const Drawn both = draw(r, 2, 0.0);
    const plot_records::Record *a = heading(both, "Schnitt A-A"), *b = heading(both, "Schnitt B-B");
    ASSERT_TRUE(a && b);
    EXPECT_GT(a->values[1], x.H / both.h);  // below the elevation's lower edge, in cm
    EXPECT_NEAR(a->values[1], b->values[1], 1e-9);
    EXPECT_LT(b->values[0], a->values[0]);
    double x1, x2, y1, y2;
    block_head(both.records, &x1, &x2, &y1, &y2);
    EXPECT_LE(std::fabs(x2 - x1), 17.0 + 1e-6);
    const Drawn right = draw(r, 0, 0.0);
    const plot_records::Record *alone = heading(right, "Schnitt A-A");
    ASSERT_TRUE(alone);
    EXPECT_NEAR(alone->values[1], -0.4, 1e-6);
}

TEST(ConnDrawScale, ChosenOrGivenScaleAndLabel) {
    struct Case {
        const char *what;
        bool two_sides;
        int view;
        double scale;
        double h;
        bool label;
    };
    const Case cases[] = {
        // the elevation alone, 1000 mm in 16 - 0.8 - 4 x 0.6 = 12.8 cm: 1:7.813 (78.125 mm per
        // cm rounded up to whole hundredths); the section view beside it does not count
        {"one side, automatic", false, 0, 0.0, 78.13, false},
        {"scale exactly 0.001 is automatic", false, 0, 0.001, 78.13, false},
        // two sides in view 2: beside the elevation (six rows, 1000 mm in 11.6 cm: 86.21) the
        // two section views would make the block so wide that the page fits it at about 1:14;
        // with the views below it the elevation fills the page's line: 112.75 mm per cm
        {"two sides, view 2", true, 2, 0.0, 112.75, false},
        {"given scale 20", false, 0, 20.0, 200.0, true},
        {"given scale 20, view 2", true, 2, 20.0, 200.0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        if (c.two_sides) two_brackets(r);
        else welded_beam_at_column(r, 500);
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, c.view, nullptr, &x), 0);
        EXPECT_NEAR(x.W, 1000.0, 1e-9);
        const Drawn d = draw(r, c.view, c.scale);
        EXPECT_NEAR(d.h, c.h, 1e-9);
        bool found = false;
        for (const plot_records::Record &t : d.records.all)
            if ((t.code == 9 || t.code == 10) && t.text == "Maßstab 1:20.0"_cp) {
                found = true;
                EXPECT_EQ(t.slot, 10);
            }
        EXPECT_EQ(found, c.label);
    }
}

TEST(ConnDrawScale, BlockCornersAndDefaultRecords) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    welded_beam_at_column(r, 500);
    const Drawn d = draw(r, 0, 20.0);
    const double h = 200.0, n = 4, d_rows = 2;
    ConnDraw_Extent x;
    ConnDraw_Measure(&r, 0, nullptr, &x);
    const double W1 = x.W + std::max(x.side[0].R, 0.6 * h);
    double x1, x2, y1, y2;
    block_head(d.records, &x1, &x2, &y1, &y2);
    EXPECT_NEAR(x1, -0.4, 1e-3);
    // the section view (300 mm) after the elevation's rows, with 2.4 cm beside it for its chains
    EXPECT_NEAR(x2, W1 / h + 0.4 + 0.6 * n + 300 / h + 2.4, 1e-3);
    EXPECT_NEAR(y1, x.H / h + 1.8, 1e-3);
    EXPECT_NEAR(y2, -0.6 * (d_rows - 1), 1e-3);
    const std::string defaults = " 8 6\n 7 9\n 4 1\n 38 0   0\n";
    EXPECT_NE(d.raw.find(defaults), std::string::npos) << d.raw;
    EXPECT_NE(d.raw.find(" 20  64"), std::string::npos);
    // the block is closed
    EXPECT_EQ(d.raw.substr(d.raw.size() - 4), " -1\n");
}

TEST(ConnDrawScale, EmptyElevationWritesNothing) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    welded_beam_at_column(r, 500);
    // the right side is drawn but its width counts only for view 0 or 2
    const Drawn d = draw(r, 1, 20.0);
    EXPECT_EQ(d.h, 0.0);
    EXPECT_TRUE(d.raw.empty());
}

TEST(ConnDrawScale, RefusedProfileSketchesTheBeamAndReturnsAutomatic) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    welded_beam_at_column(r, 500);
    r.geometry.right.beam.type = PROFILE_ANGLE;  // an angle where an I-section is needed
    const Drawn d = draw(r, 0, 20.0);
    EXPECT_EQ(d.h, 0.0);  // not the sketch's own scale: the caller's later drawings choose theirs
    EXPECT_NE(d.raw.find("Trägerprofil:"_cp), std::string::npos);
    EXPECT_EQ(r.geometry.right.beam.type, PROFILE_ANGLE);
    EXPECT_EQ(d.raw.find("Maßstab"_cp), std::string::npos);
}

TEST(ConnDrawScale, SameResultWithoutListAndRepeatable) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    conn_sketch_fixture::bracket(r.geometry);
    const Drawn a = draw(r, 0, 0.0), b = draw(r, 0, 0.0);
    EXPECT_EQ(a.raw, b.raw);
    EXPECT_EQ(ConnDraw_Draw_Connection(&r, 0, 0, 0.0, 1, nullptr, 0, 0), a.h);
}

TEST(ConnDrawScale, RecordIsLeftAsItWas) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    conn_sketch_fixture::bracket(r.geometry);
    r.geometry.column.section.origin = PROFILE_ORIGIN_LIBRARY;
    const Anschluss_Geometry before = r.geometry;
    draw(r, 0, 0.0);
    EXPECT_EQ(std::memcmp(&before, &r.geometry, sizeof before), 0);
}

TEST(ConnDrawView, SetterKeepsItsInvariants) {
    Profile_Record member = ipe300();
    Plate_Record plate;
    Plate_Clear(&plate);
    ConnDraw_Set_View(0, 150, 0, &member, nullptr, 80);
    EXPECT_EQ(ConnDraw_Get_View(0)->rib_width, 0.0);
    EXPECT_EQ(ConnDraw_Get_View(0)->member, &member);
    ConnDraw_Set_View(1, 10, 20, nullptr, &plate, 80);
    EXPECT_EQ(ConnDraw_Get_View(1)->plate, nullptr);
    EXPECT_EQ(ConnDraw_Get_View(1)->rib_width, 80.0);
    ConnDraw_Set_View(0, 1, 2, &member, &plate, 60);
    EXPECT_EQ(ConnDraw_Get_View(0)->plate, &plate);
    EXPECT_EQ(ConnDraw_Get_View(0)->rib_width, 60.0);
    EXPECT_EQ(ConnDraw_Get_View(2), nullptr);
    ConnDraw_Set_View(0, 0, 0, nullptr, nullptr, 0);
    ConnDraw_Set_View(1, 0, 0, nullptr, nullptr, 0);
}

TEST(ConnDrawExtent, StubLengthsAndTopEdges) {
    {
        SCOPED_TRACE("welded, column 300, flange welds 8");
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded_beam_at_column(r, 300);
        r.geometry.right.weld_top.a = r.geometry.right.weld_bottom.a = 8;
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
        EXPECT_DOUBLE_EQ(x.side[0].L_d, 300.0);
        EXPECT_DOUBLE_EQ(x.side[0].R, 150.0);
        r.geometry.column.section = i_section(10, 5, 100, 2, 0);
        ConnDraw_Measure(&r, 0, nullptr, &x);
        EXPECT_NEAR(x.side[0].L_d, std::sqrt(2.0) * 8, 1e-9);
    }
    {
        SCOPED_TRACE("bracket 400 long");
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        conn_sketch_fixture::bracket(r.geometry);
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
        EXPECT_DOUBLE_EQ(x.side[0].D_r, 400.0);
        EXPECT_GE(x.side[0].L_d, 400.0);
        // the end plate's projection above the beam stands above the top edge
        EXPECT_DOUBLE_EQ(x.side[0].y_t, 150.0 + 80.0);
        EXPECT_DOUBLE_EQ(x.side[0].x_f, 300.0);
    }
    const struct {
        double e, right_shift, left_shift;
    } offsets[] = {{50, 0, 50}, {-50, 50, 0}, {0.005, 0, 0}};
    for (const auto &c : offsets) {
        SCOPED_TRACE(c.e);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        two_brackets(r);
        ConnDraw_Extent flat;
        ConnDraw_Measure(&r, 2, nullptr, &flat);
        r.geometry.top_edge_offset = c.e;
        ConnDraw_Extent x;
        ConnDraw_Measure(&r, 2, nullptr, &x);
        EXPECT_DOUBLE_EQ(x.side[0].y_t, flat.side[0].y_t + c.right_shift);
        EXPECT_DOUBLE_EQ(x.side[1].y_t, flat.side[1].y_t + c.left_shift);
        EXPECT_DOUBLE_EQ(x.H, flat.H + std::fabs(c.e));
    }
}

TEST(ConnDrawExtent, FacePositionsOfBothSides) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    two_brackets(r);
    ConnDraw_Extent x;
    ConnDraw_Measure(&r, 2, nullptr, &x);
    EXPECT_DOUBLE_EQ(x.side[1].x_f, 300.0);
    EXPECT_DOUBLE_EQ(x.side[0].x_f, 700.0);
    ConnDraw_Measure(&r, 0, nullptr, &x);
    EXPECT_DOUBLE_EQ(x.side[0].x_f, 400.0);
    EXPECT_DOUBLE_EQ(x.W, 700.0);
}

std::string file_text(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ConnDrawPlotFile, WrittenOnlyWithTheSwitchAndWhole) {
    const std::string dir = test_support::make_temp_dir("conndraw_plot");
    ASSERT_EQ(Main_Set_Names((dir + "/KONS").c_str(), 1, 7), 0);
    const std::string spf = Main_Plot_File_Name();
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    conn_sketch_fixture::bracket(r.geometry);
    const Drawn without = draw(r, 0, 0.0, 1, 0);
    EXPECT_TRUE(file_text(spf).empty());
    const Drawn with = draw(r, 0, 0.0, 1, 1);
    const std::string text = file_text(spf);
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text.find("*EOI"), std::string::npos);
    EXPECT_NE(text.find("-setlayer 0"), std::string::npos);
    EXPECT_EQ(file_text(spf + ".tmp"), "");
    EXPECT_EQ(with.h, without.h);
    Main_Clear_Names();

    // a folder that does not exist: the list drawing is written all the same
    ASSERT_EQ(Main_Set_Names((dir + "/missing/KONS").c_str(), 1, 7), 0);
    const Drawn lost = draw(r, 0, 0.0, 1, 1);
    EXPECT_EQ(lost.raw, without.raw);
    Main_Clear_Names();
}

// A plot file that cannot be written whole (a file size limit stands in for a full disk) leaves
// the plot file of the earlier drawing as it was and no temporary file behind; without the limit
// the next drawing replaces it.
TEST(ConnDrawPlotFile, AFileNotWrittenWholeKeepsTheEarlierOne) {
    const std::string dir = test_support::make_temp_dir("conndraw_plot_full");
    ASSERT_EQ(Main_Set_Names((dir + "/KONS").c_str(), 1, 7), 0);
    const std::string spf = Main_Plot_File_Name();
    std::ofstream(spf, std::ios::binary) << "earlier drawing\n";
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    conn_sketch_fixture::bracket(r.geometry);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        const rlimit limit{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        ConnDraw_Draw_Connection(&r, 0, 0, 0.0, 1, nullptr, 0, 1);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(file_text(spf) == "earlier drawing\n") << "the earlier plot file was replaced";
    EXPECT_NE(access((spf + ".tmp").c_str(), F_OK), 0);

    ConnDraw_Draw_Connection(&r, 0, 0, 0.0, 1, nullptr, 0, 1);
    const std::string text = file_text(spf);
    EXPECT_EQ(text.rfind("vexo-Sabrette (1.0)A\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 6), "*EOI\n\n");
    Main_Clear_Names();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
