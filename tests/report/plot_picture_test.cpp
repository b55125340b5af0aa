// The input picture drawn from a plot file as the plot writer writes it: the file is read back
// whole, drawn on the headless screen scaled into the work area (checked on a PNG snapshot), and
// a missing, foreign or broken file leaves the framed file name; the reader's fuzz corpus replays.
#include "olist_errlist.h"
#include "plat_cp850.h"
#include "plat_picture.h"
#include "plat_script.h"
#include "plot_file.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_test_util.h"
#include "plot_text.h"
#include "vexowin_draw.h"
#include "vexowin_plot.h"

#include "olist_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using olist_test::make_temp_dir;
using olist_test::read_file;
using olist_test::write_file;

namespace {

// A column drawing of 100 x 50 model units at plot scale 1, as the detail sketches write it: a
// black frame and middle line (pen 3, 0.5 wide), a blue vertical line (pen 10, colour 1), a
// solid blue block (filling 5: pen 7, colour 1, spacing 0.01) and a name.
std::string write_column_plot(const std::string &path) {
    plot_test::reset_state();
    FILE *f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr);
    Plot_Begin_Graphic(nullptr, 0, 0, 100, 50, 0.1, 0.1, 0, nullptr);
    Plot_Open_File(f, 0, 0, 100, 50, 1, 0, "Stuetze %d", 1);
    Plot_Set_Pen(3);
    double fx[4] = {0, 100, 100, 0}, fy[4] = {0, 0, 50, 50};
    Plot_Polyline(4, fx, fy);
    Plot_Line(0, 25, 100, 25);
    Plot_Set_Pen(10);
    Plot_Line(50, 5, 50, 45);
    Plot_Set_Filling(5);
    Plot_Rectangle_Filled(70, 30, 80, 40);
    Plot_Set_Text_Angle(0);
    Plot_Text_Centred(20, 40, "Stütze"_cp);
    Plot_Close_File();
    plot_test::reset_state();
    return read_file(path);
}

// 0xRRGGBB of a PNG pixel (the snapshot is opaque).
unsigned png_rgb(const PlatPicture &p, int x, int y) {
    return p.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.w) + static_cast<std::size_t>(x)] &
           0xFFFFFFu;
}

bool dark(unsigned c) { return (c >> 16 & 255) < 80 && (c >> 8 & 255) < 80 && (c & 255) < 80; }
bool blue(unsigned c) { return (c >> 16 & 255) < 60 && (c >> 8 & 255) < 60 && (c & 255) > 150; }

const unsigned kGround = 0xEBF5E1;  // (235, 245, 225), the work area's ground

struct In_Dir {
    std::string old;
    explicit In_Dir(const std::string &dir) {
        char cwd[4096];
        old = getcwd(cwd, sizeof cwd) ? cwd : ".";
        EXPECT_EQ(chdir(dir.c_str()), 0);
    }
    ~In_Dir() { (void)chdir(old.c_str()); }
};

}  // namespace

// The writer's file read back: its lines with their end points, the block as a four-point area
// with its filling, the text with anchor and font, and the drawing's extent from the head.
TEST(PlotPicture, ReadsWhatThePlotWriterWrites) {
    std::string dir = make_temp_dir("rpc");
    std::string bytes = write_column_plot(dir + "/S.RPC");
    PlatPlotPicture p;
    std::string why;
    ASSERT_TRUE(Plat_Read_Plot_Picture(bytes, p, &why)) << why;
    ASSERT_TRUE(p.has_extent);
    EXPECT_DOUBLE_EQ(p.x_min, 0);
    EXPECT_DOUBLE_EQ(p.x_max, 100);
    EXPECT_DOUBLE_EQ(p.y_min, 0);
    EXPECT_DOUBLE_EQ(p.y_max, 50);
    ASSERT_EQ(p.items.size(), 8u);  // 4 frame lines, middle, vertical, block, text
    const PlatPlotItem &mid = p.items[4], &vert = p.items[5], &block = p.items[6], &text = p.items[7];
    EXPECT_EQ(mid.kind, PlatPlotItem::Line);
    EXPECT_EQ(mid.xs, (std::vector<double>{0, 100}));
    EXPECT_EQ(mid.ys, (std::vector<double>{25, 25}));
    EXPECT_EQ(vert.pen, 10);
    EXPECT_EQ(vert.ys, (std::vector<double>{5, 45}));
    EXPECT_EQ(block.kind, PlatPlotItem::Area);
    EXPECT_EQ(block.filling, 5);
    EXPECT_EQ(block.ring_sizes, std::vector<int>{4});
    EXPECT_EQ(text.kind, PlatPlotItem::Text);
    EXPECT_EQ(text.text, "Stütze"_cp);
    EXPECT_EQ(text.anchor, 5);
    EXPECT_EQ(text.xs[0], 20);
    // the head's tables: pen 10 is colour 1 (0, 0, 194), filling 5 solid with pen 7
    ASSERT_GT(p.pens.size(), 10u);
    EXPECT_EQ(p.pens[10].colour, 1);
    EXPECT_EQ(p.colours.at(1), 0x0000C2);
    ASSERT_GT(p.fillings.size(), 5u);
    EXPECT_EQ(p.fillings[5].pen, 7);
    EXPECT_LT(p.fillings[5].spacing, 0.05);

    // CRLF line ends read the same
    std::string crlf;
    for (char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    PlatPlotPicture q;
    ASSERT_TRUE(Plat_Read_Plot_Picture(crlf, q, &why)) << why;
    EXPECT_EQ(q.items.size(), p.items.size());
}

// Drawn into the work area from (20, 50): 100 x 50 units scale by min(612 / 100, 422 / 50) = 6.12,
// so model (x, y) lands at (20 + 6.12 x, 50 + 6.12 (50 - y)). The PNG snapshot shows the lines in
// their pen colours, the solid block, and the ground around the picture.
TEST(PlotPicture, InputPictureDrawsThePlotFile) {
    plat::script_reset(640, 480);
    std::string dir = make_temp_dir("rpcdraw");
    write_column_plot(dir + "/STUETZE.RPC");
    OList_Set_Input_Picture_Folder("");
    {
        In_Dir in(dir);
        plat::clear_texts_drawn();
        OList_Show_Input_Picture("STUETZE", 20, 50);
    }
    EXPECT_EQ(plat::find_drawn_text("STUETZE.RPC"), nullptr);  // no placeholder
    const plat::Drawn_Text *name = plat::find_drawn_text("Stütze"_cp);
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->x, 20 + 6.12 * 20, 1);
    EXPECT_NEAR(name->y, 50 + 6.12 * 10, 1);

    std::string png = dir + "/picture.png";
    ASSERT_TRUE(plat::snapshot_png(png.c_str()));
    PlatPicture shot;
    ASSERT_TRUE(Plat_Load_Picture(png, shot));
    ASSERT_EQ(shot.w, 640);
    auto at = [](double x, double y) { return std::pair<int, int>{int(20 + 6.12 * x), int(50 + 6.12 * (50 - y))}; };
    struct { double x, y; bool (*is)(unsigned); const char *what; } marks[] = {
        {30, 25, dark, "middle line"},  {85, 25, dark, "middle line, right"},
        {10, 0, dark, "frame bottom"},  {0, 40, dark, "frame left"},
        {100, 10, dark, "frame right"}, {50, 15, blue, "vertical line"},
        {75, 35, blue, "block"},        {72, 38, blue, "block corner"},
    };
    for (const auto &m : marks) {
        auto [px, py] = at(m.x, m.y);
        unsigned c = png_rgb(shot, px, py);
        EXPECT_TRUE(m.is(c)) << m.what << " at (" << px << ", " << py << "): " << std::hex << c;
    }
    // off the lines: the ground of the work area, inside and outside the picture
    for (auto [x, y] : {std::pair<double, double>{30, 15}, {65, 35}, {90, 45}})
        EXPECT_EQ(png_rgb(shot, at(x, y).first, at(x, y).second), kGround) << x << ", " << y;
    EXPECT_EQ(png_rgb(shot, 300, 400), kGround);  // below the picture (it ends at y = 356)
    plat::script_reset(640, 480);
}

// A text that would read upside down on the screen is turned by half a turn about its own box:
// "Riegel" at 180 degrees with its left end and bottom on the point draws exactly the pixels of
// "Riegel" at 0 degrees with its right end and top on that point.
TEST(PlotPicture, UpsideDownTextIsTurnedAboutItsBox) {
    std::string dir = make_temp_dir("rpcturn");
    auto write = [&dir](const char *name, void (*draw)()) {
        plot_test::reset_state();
        FILE *f = std::fopen((dir + "/" + name + ".RPC").c_str(), "w");
        ASSERT_NE(f, nullptr);
        Plot_Begin_Graphic(nullptr, 0, 0, 40, 20, 0.1, 0.1, 0, nullptr);
        Plot_Open_File(f, 0, 0, 40, 20, 1, 0, "Text");
        draw();
        Plot_Close_File();
        plot_test::reset_state();
    };
    write("KOPF", [] {
        Plot_Set_Text_Angle(kPi);
        Plot_Text_Angle_Left(20, 10, "Riegel");
    });
    write("AUFRECHT", [] { Plot_Text_Angle_Printf(20, 10, 0, 1, "%s", "Riegel"); });
    std::vector<unsigned> shots[2];
    const char *names[2] = {"KOPF", "AUFRECHT"};
    for (int i = 0; i < 2; ++i) {
        plat::script_reset(320, 240);
        In_Dir in(dir);
        OList_Show_Input_Picture(names[i], 20, 50);
        for (int y = 50; y < 215; ++y)  // above the picture's name
            for (int x = 20; x < 312; ++x) shots[i].push_back(plat::pixel_rgb(x, y));
    }
    EXPECT_TRUE(shots[0] == shots[1]);
    int ink = 0;
    for (unsigned c : shots[0]) ink += dark(c) ? 1 : 0;
    EXPECT_GT(ink, 20);  // the text is there
    plat::script_reset(640, 480);
}

// A missing, foreign or broken plot file draws nothing of itself: the framed file name stands
// at (x, y) on the ground, and nothing crashes.
TEST(PlotPicture, UnreadableFileKeepsTheFramedName) {
    std::string dir = make_temp_dir("rpcbad");
    std::string good = write_column_plot(dir + "/GOOD.RPC");
    auto without = [&good](const std::string &part) {
        std::string s = good;
        std::size_t at = s.find(part);
        EXPECT_NE(at, std::string::npos) << part;
        return at == std::string::npos ? s : s.erase(at, s.find('\n', at) - at + 1);
    };
    struct { const char *what; bool present; std::string bytes; } cases[] = {
        {"missing", false, ""},
        {"another format", true, "BM6 not a plot file\n-line @1 ( @1 0 0 ) #2 0 0 1 0.0\n"},
        {"empty", true, ""},
        {"cut before the end", true, good.substr(0, good.find("*EOI"))},
        {"cut inside an area", true, good.substr(0, good.find("-area") + 30)},
        {"end point never defined", true, without("-point")},
        {"text line lost", true, without("    \xAE")},
        {"head without tables", true, good.substr(0, good.find("*TABLES"))},
        {"number not finite", true, [&good] {
             std::string s = good;
             std::size_t at = s.find("-point @");
             at = s.find(' ', at + 8);
             return s.replace(at + 1, 3, "nan");
         }()},
    };
    for (const auto &c : cases) {
        PlatPlotPicture p;
        if (c.present) {
            EXPECT_FALSE(Plat_Read_Plot_Picture(c.bytes, p)) << c.what;
            write_file(dir + "/BAD.RPC", c.bytes);
        } else {
            std::filesystem::remove(dir + "/BAD.RPC");
        }
        plat::script_reset(640, 480);
        {
            In_Dir in(dir);
            plat::clear_texts_drawn();
            OList_Show_Input_Picture("BAD", 20, 50);
        }
        const plat::Drawn_Text *framed = plat::find_drawn_text("BAD.RPC");
        ASSERT_NE(framed, nullptr) << c.what;
        EXPECT_GE(framed->x, 20) << c.what;
        EXPECT_EQ(plat::find_drawn_text("Stütze"_cp), nullptr) << c.what;
        EXPECT_EQ(plat::pixel_rgb(int(20 + 6.12 * 50), int(50 + 6.12 * 35)), kGround) << c.what;  // no blue line
    }
    plat::script_reset(640, 480);
}

// The corpus of the fuzz target (a file of the writer, turned and flipped drawings with arcs and
// hatched areas, and broken ones) and deterministic mutations of it read and draw without crash.
TEST(PlotPicture, FuzzCorpusReplaysWithoutCrash) {
    plat::script_reset(320, 240);
    std::vector<std::string> corpus;
    for (const auto &e :
         std::filesystem::directory_iterator(std::string(TEST_FIXTURES) + "/plot_picture_corpus"))
        corpus.push_back(read_file(e.path().string()));
    ASSERT_GE(corpus.size(), 3u);
    int readable = 0;
    for (const std::string &c : corpus) {
        PlatPlotPicture p;
        readable += Plat_Read_Plot_Picture(c, p) ? 1 : 0;
    }
    EXPECT_GE(readable, 2);  // the corpus holds whole files, not only broken ones
    unsigned seed = 4711;
    auto rnd = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
    static const char kBytes[] = {'\n', '-', '*', '(', ')', '@', '#', ' ', '\xAE', '\xAF', '9', 'e'};
    auto run = [](const std::string &m) {
        Plat_Plot_Picture_Fuzz_One(reinterpret_cast<const std::uint8_t *>(m.data()), m.size());
    };
    for (const std::string &base : corpus) {
        run(base);
        for (std::size_t cut = 0; cut < base.size(); cut += 1 + base.size() / 30) run(base.substr(0, cut));
        for (int round = 0; round < 30 && !base.empty(); ++round) {
            std::string m = base;
            for (int k = 0; k < 3; ++k) {
                std::size_t at = rnd() % m.size();
                if (rnd() % 2) {
                    m[at] = kBytes[rnd() % sizeof kBytes];
                } else {  // drop a line
                    std::size_t e = m.find('\n', at);
                    m.erase(at, e == std::string::npos ? std::string::npos : e - at + 1);
                }
                if (m.empty()) m = "-";
            }
            run(m);
        }
    }
    plat::script_reset(640, 480);
}

}  // namespace BRACKET_TEST_FILE_ID
