// Output list to PDF and text: the full test list keeps its headings, table cells and verdict
// words in order (checked with pdftotext), has the page count of the layout, and carries an
// outline; a fuzz corpus of mutated lists renders without crash or hang.
#include "vexogrft_render.h"

#include "oli_render_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

using oli_render_test::run;
using oli_render_test::slurp;
std::string temp_dir() { return oli_render_test::temp_dir("oli_out"); }

// Each word must follow the one before it in the text.
void expect_in_order(const std::string &text, const std::vector<std::string> &words) {
    std::size_t at = 0;
    for (const std::string &w : words) {
        std::size_t f = text.find(w, at);
        EXPECT_NE(f, std::string::npos) << "\"" << w << "\" missing or out of order";
        if (f != std::string::npos) at = f + w.size();
    }
}

const std::vector<std::string> kOrder = {
    "POS. 12: Konsole", "1. Eingabedaten", "Material:", "≤ 1.5", "⌀ 20", "Größe", "1.1. Lasten", "Lastfälle",
    "Eigengewicht", "12.50", "Schnee", "8.40", "Wind", "-3.20", "Σ", "17.70", "Nachweis Biegung: ok",
    "Nachweis Schub: nicht ok !!", "Ausnutzung 0.85 ≤ 1.00", "Ansicht der Konsole", "Stütze", "Maße in cm",
    "Bemerkung: Konsole am Stützenkopf", "2. Nachweise", "Nachweis Stegbeulen", "nicht ok !!", "1 ", "10.50",
    "130", "75.00", "2.1. Ergebnis", "Gesamtergebnis: Nachweis erbracht"};

TEST(OliOutput, FullListToPdfKeepsHeadingsCellsAndVerdictsInOrder) {
    if (!std::filesystem::exists("/usr/bin/pdftotext") || !std::filesystem::exists("/usr/bin/pdfinfo"))
        GTEST_SKIP() << "poppler-utils not installed";
    std::string dir = temp_dir();
    std::string in = std::string(TEST_FIXTURES) + "/oli_full.OLI", pdf = dir + "/liste.pdf";
    std::string err;
    ASSERT_EQ(OliRender_File(in, pdf, &err), 0) << err;
    std::string text = run("pdftotext -raw '" + pdf + "' -");
    expect_in_order(text, kOrder);
    OliDocument doc;
    ASSERT_TRUE(OliRender_Read_File(in, doc));
    EXPECT_FALSE(doc.broken) << doc.stop_reason << " at " << doc.stop_line;
    OliLayout layout = OliRender_Layout(doc);
    EXPECT_EQ(layout.pages.size(), 3u);
    std::string info = run("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           " + std::to_string(layout.pages.size())), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           POS. 12: Konsole"), std::string::npos) << info;
    EXPECT_NE(slurp(pdf).find("/Outlines"), std::string::npos);
    // the table rows 1..130 are all there, and no temporary file is left beside the PDF
    for (int i : {1, 64, 130}) EXPECT_NE(text.find(std::to_string(10 + i * 0.5).substr(0, 5)), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}), 1);
}

TEST(OliOutput, TextDumpHoldsTheSameOrder) {
    std::string dir = temp_dir();
    std::string out = dir + "/liste.txt", err;
    ASSERT_EQ(OliRender_File(std::string(TEST_FIXTURES) + "/oli_full.OLI", out, &err), 0) << err;
    expect_in_order(slurp(out), kOrder);
    EXPECT_EQ(OliRender_File(dir + "/fehlt.OLI", dir + "/x.pdf", &err), 1);
    EXPECT_FALSE(std::filesystem::exists(dir + "/x.pdf"));
    EXPECT_EQ(OliRender_File(std::string(TEST_FIXTURES) + "/oli_full.OLI", dir + "/kein/ordner.pdf", &err), 2);
}

// Each output of olirender (PDF, PNG, text) replaces its file whole: on the disk before its rename,
// with the mode of the file it replaces (a new one as the file mode mask asks, a read-only one not
// at all), and a stop by SIGTERM, SIGINT or SIGHUP while it is
// written leaves the old file and nothing beside it (the stop comes while the file is synced).
TEST(OliOutput, OutputsReplaceTheirFileWholeAndKeepItsMode) {
    const std::string in = std::string(TEST_FIXTURES) + "/oli_full.OLI";
    static int synced;
    static int stop;
    int (*const saved)(int) = OliRender_Sync;
    OliRender_Sync = [](int) {
        ++synced;
        if (stop) raise(stop);
        return 0;
    };
    for (const char *ext : {".pdf", ".png", ".txt"}) {
        SCOPED_TRACE(ext);
        const std::string dir = temp_dir(), out = dir + "/liste" + ext;
        std::ofstream(out, std::ios::binary) << "old";
        ASSERT_EQ(chmod(out.c_str(), 0640), 0);
        synced = 0;
        std::string err;
        ASSERT_EQ(OliRender_File(in, out, &err), 0) << err;
        EXPECT_EQ(synced, 1) << "on the disk before its rename";
        struct stat st {};
        ASSERT_EQ(stat(out.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u) << "the mode of the file it replaced";
        EXPECT_NE(slurp(out), "old");
        // a new file as the file mode mask asks; one made read-only is left as it is
        for (const mode_t mask : {mode_t{077}, mode_t{022}}) {
            const std::string made = dir + "/neu" + ext;
            const mode_t before = umask(mask);
            const int rc = OliRender_File(in, made, &err);
            umask(before);
            ASSERT_EQ(rc, 0) << err;
            ASSERT_EQ(stat(made.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
            std::remove(made.c_str());
        }
        std::ofstream(out, std::ios::binary) << "old";
        ASSERT_EQ(chmod(out.c_str(), 0444), 0);
        EXPECT_EQ(OliRender_File(in, out, &err), 2);
        EXPECT_EQ(slurp(out), "old");
        ASSERT_EQ(chmod(out.c_str(), 0640), 0);
        for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(sig);
            std::ofstream(out, std::ios::binary) << "old";
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                stop = sig;
                _exit(OliRender_File(in, out, &err));
            }
            int ws = 0;
            waitpid(pid, &ws, 0);
            EXPECT_TRUE(WIFSIGNALED(ws) && WTERMSIG(ws) == sig);
            EXPECT_EQ(slurp(out), "old");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}), 1)
                << "no temporary file left";
        }
    }
    OliRender_Sync = saved;
}

// The program's exit status, and its output replaced only by the rendering of a whole list: a
// list that ends inside a block, an empty file, bytes that hold no block of a list, a folder or a
// missing file end the run with a line on standard error and leave a good PDF (or text) beside it
// as it was, with nothing else left there.
TEST(OliOutput, ProgramReplacesItsOutputOnlyByAWholeList) {
    const std::string full = slurp(std::string(TEST_FIXTURES) + "/oli_full.OLI");
    const size_t para = full.find("#SHOWPARA", full.find("#CONTENTS"));
    ASSERT_NE(para, std::string::npos);
    // cut in the middle of the first paragraph's text lines
    const std::string cut = full.substr(0, full.find("#END_OF_TEXT", para));
    std::string noise(4096, '\0');
    unsigned x = 12345;
    for (char &c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 23);
    struct Case {
        const char *what;
        std::string list;          // "" for no input file
        int status;
        const char *err;  // what standard error says after "olirender: "
    } cases[] = {
        {"whole", full, 0, ""},
        {"broken", cut, 2, " bricht ab, Zeile "},
        {"empty", "", 1, " ist keine Ausgabeliste; "},
        {"random bytes", noise, 1, " ist keine Ausgabeliste; "},
        {"plain text", "Das ist keine Liste.\nZweite Zeile\n", 1, " ist keine Ausgabeliste; "},
        {"folder", "", 1, "kann "},
        {"missing", "", 1, "kann "},
    };
    for (const char *ext : {".pdf", ".txt"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + ext);
            const std::string dir = temp_dir(), in = dir + "/liste.OLI", out = dir + "/liste" + ext;
            // a good output of an earlier run beside the list
            std::ofstream(in, std::ios::binary) << full;
            std::string error;
            ASSERT_EQ(OliRender_File(in, out, &error), 0) << error;
            const std::string good = slurp(out);
            struct stat before = {};
            struct stat after = {};
            ASSERT_EQ(stat(out.c_str(), &before), 0);
            std::remove(in.c_str());
            if (std::string(c.what) == "folder")
                ASSERT_EQ(mkdir(in.c_str(), 0755), 0);
            else if (std::string(c.what) != "missing")
                std::ofstream(in, std::ios::binary) << c.list;
            std::string a[] = {"olirender", in, out};
            char *argv[] = {a[0].data(), a[1].data(), a[2].data(), nullptr};
            testing::internal::CaptureStderr();
            const int status = OliRender_Main(3, argv);
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(status, c.status);
            ASSERT_EQ(stat(out.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino != before.st_ino, c.status == 0) << "replaced only by a whole list";
            if (c.status == 0) {
                EXPECT_EQ(err, "");
                continue;
            }
            EXPECT_EQ(err.rfind("olirender: ", 0), 0u) << err;
            EXPECT_NE(err.find(c.err), std::string::npos) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            if (c.status == 2) { EXPECT_NE(err.find(in + " bricht ab, Zeile "), std::string::npos) << err; }
            EXPECT_TRUE(slurp(out) == good) << "the earlier output stays as it was";
            const auto entries =
                std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{});
            EXPECT_EQ(entries, std::string(c.what) == "missing" ? 1 : 2) << "nothing left beside it";
            rmdir(in.c_str());
        }
    }
    char *usage[] = {nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(OliRender_Main(1, usage), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Aufruf: olirender"), std::string::npos);
}

// The output is named by its kind: a name ending in anything but .pdf, .png or .txt is refused,
// and so is the list itself (under its own name, another path, a hard or a symbolic link) and a
// file of its component beside it (its input, its position file, a plot file): each stays as it
// was, with one line on standard error. The list's text beside it under a name of its own is
// written.
TEST(OliOutput, ProgramNeverWritesOverTheListOrAFileOfItsComponent) {
    const std::string full = slurp(std::string(TEST_FIXTURES) + "/oli_full.OLI");
    const std::string dir = temp_dir(), list = dir + "/K001_01.OLI";
    const std::vector<std::pair<std::string, std::string>> component = {{"K001_01.OLI", full},
                                                                        {"K001_01.INP", " 7\n 1 2 3\n"},
                                                                        {"K001_01.TXT", "Position\n12\nKonsole\n"},
                                                                        {"K0010012.SPF", "plot\n"}};
    for (const auto &[name, text] : component) std::ofstream(dir + "/" + name, std::ios::binary) << text;
    ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
    ASSERT_EQ(link(list.c_str(), (dir + "/hard.txt").c_str()), 0);
    ASSERT_EQ(symlink(list.c_str(), (dir + "/soft.txt").c_str()), 0);
    ASSERT_EQ(symlink((dir + "/K001_01.INP").c_str(), (dir + "/input.pdf").c_str()), 0);
    ASSERT_EQ(symlink((dir + "/K0010012.SPF").c_str(), (dir + "/plot.png").c_str()), 0);
    struct Case {
        std::string out;
        const char *err;
    } cases[] = {
        {dir + "/K001_01.INP", "unbekannte Art der Ausgabe"},
        {list, "unbekannte Art der Ausgabe"},
        {dir + "/K001_01.lst", "unbekannte Art der Ausgabe"},
        {dir + "/K001_01", "unbekannte Art der Ausgabe"},
        {dir + "/K001_01.TXT", "ist eine Datei des Bauteils"},
        {dir + "/sub/../K001_01.TXT", "ist eine Datei des Bauteils"},
        {dir + "/hard.txt", "ist die Liste selbst"},
        {dir + "/soft.txt", "ist die Liste selbst"},
        {dir + "/input.pdf", "ist eine Datei des Bauteils"},
        {dir + "/plot.png", "ist eine Datei des Bauteils"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.out);
        std::string a[] = {"olirender", list, c.out};
        char *argv[] = {a[0].data(), a[1].data(), a[2].data(), nullptr};
        testing::internal::CaptureStderr();
        EXPECT_EQ(OliRender_Main(3, argv), 2);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind("olirender: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.err), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        for (const auto &[name, text] : component) EXPECT_TRUE(slurp(dir + "/" + name) == text) << name;
        EXPECT_FALSE(std::filesystem::exists(dir + "/K001_01.lst"));
        EXPECT_FALSE(std::filesystem::exists(dir + "/K001_01"));
    }
    // the list as text, as PDF and as picture beside it: its name's case decides nothing else
    for (const char *name : {"/K001_01.txt", "/K001_01.PDF", "/K001_01.png"}) {
        std::string a[] = {"olirender", list, dir + name};
        char *argv[] = {a[0].data(), a[1].data(), a[2].data(), nullptr};
        EXPECT_EQ(OliRender_Main(3, argv), 0) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(dir + name)) << name;
    }
    EXPECT_TRUE(slurp(dir + "/K001_01.txt").find("POS. 12: Konsole") != std::string::npos);
    EXPECT_TRUE(slurp(list) == full);
}

// A PNG of the first page or of one graphic block, at the fixed resolution, through the program.
TEST(OliOutput, PngOfThePageOrOfOneGraphicBlock) {
    const std::string dir = temp_dir();
    const std::string in = std::string(TEST_FIXTURES) + "/oli_full.OLI";
    OliDocument doc;
    ASSERT_TRUE(OliRender_Read_File(in, doc));
    const OliLayout layout = OliRender_Layout(doc);
    ASSERT_FALSE(layout.blocks.empty());
    const OliBlockPlace &first = layout.blocks.front();
    EXPECT_EQ(doc.items[static_cast<std::size_t>(first.item)].kind, OliItemKind::Graphic);
    const auto main = [](std::vector<std::string> a) {
        std::vector<char *> argv;
        for (std::string &s : a) argv.push_back(s.data());
        testing::internal::CaptureStderr();
        const int status = OliRender_Main(static_cast<int>(argv.size()), argv.data());
        return std::make_pair(status, testing::internal::GetCapturedStderr());
    };
    struct Size {
        int w, h;
        bool ink;
    };
    const auto size_of = [](const std::string &png) {
        cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
        Size z{cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), false};
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
            const unsigned char *d = cairo_image_surface_get_data(s);
            const int stride = cairo_image_surface_get_stride(s);
            for (int y = 0; y < z.h && !z.ink; ++y)
                for (int x = 0; x < z.w && !z.ink; ++x)
                    z.ink = (*reinterpret_cast<const std::uint32_t *>(d + y * stride + 4 * x) & 0xFFFFFFu) != 0xFFFFFFu;
        }
        cairo_surface_destroy(s);
        return z;
    };
    auto r = main({"olirender", in, dir + "/seite.png"});
    EXPECT_EQ(r.first, 0) << r.second;
    const Size page = size_of(dir + "/seite.png");
    EXPECT_EQ(page.w, 840);
    EXPECT_EQ(page.h, 1188);
    EXPECT_TRUE(page.ink);

    r = main({"olirender", "--block", "1", in, dir + "/block.png"});
    EXPECT_EQ(r.first, 0) << r.second;
    const Size block = size_of(dir + "/block.png");
    EXPECT_EQ(block.w, static_cast<int>(std::lround(first.w * OLI_PNG_PX_PER_CM)));
    EXPECT_EQ(block.h, static_cast<int>(std::lround(first.h * OLI_PNG_PX_PER_CM)));
    EXPECT_TRUE(block.ink);

    const std::string beyond = std::to_string(layout.blocks.size() + 1);
    const struct {
        std::vector<std::string> args;
        const char *err;
    } refused[] = {
        {{"olirender", "--block", beyond, in, dir + "/zu.png"}, "keinen Grafikblock"},
        {{"olirender", "--block", "1", in, dir + "/block.pdf"}, "nur PNG"},
        {{"olirender", "--block", "0", in, dir + "/null.png"}, "Aufruf: olirender"},
        {{"olirender", "--block", "x", in, dir + "/x.png"}, "Aufruf: olirender"},
    };
    for (const auto &c : refused) {
        r = main(c.args);
        EXPECT_EQ(r.first, 2) << c.err;
        EXPECT_NE(r.second.find(c.err), std::string::npos) << r.second;
        EXPECT_FALSE(std::filesystem::exists(c.args.back())) << c.err;
    }
}

// The framed name of a missing picture: a thin grey frame with the name in brackets centred in
// it, at 0.4 of the frame's height up to 0.3 cm, and smaller where it would not fit between the
// sides. Drawn on the screen and on the PDF page by cairo (whose hinted glyphs may come out a
// little wider at small sizes), and measured exactly in the word boxes and in our own PDF.
TEST(OliOutput, MissingPictureNameIsCentredAndFitsItsFrame) {
    using oli_render_test::Picture;
    const struct Case {
        const char *name;
        double x, y, x2, y2;
        bool shrunk;  // the name is made smaller to fit between the sides
    } cases[] = {
        {"fehlt.png", 4, 5, 14, 9, false},
        {"ein_sehr_langer_name_eines_bildes.png", 4, 12, 7, 13.5, true},
    };
    const std::string dir = temp_dir();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OliOp op;
        op.kind = OliOpKind::Placeholder;
        op.x = c.x, op.y = c.y, op.x2 = c.x2, op.y2 = c.y2;
        op.text = c.name;
        op.framed = true;
        OliLayout layout;
        layout.pages.resize(1);
        layout.pages[0].ops.push_back(op);
        const std::string label = std::string("[") + c.name + "]";
        const double cx = (c.x + c.x2) / 2, cy = (c.y + c.y2) / 2, room = c.x2 - c.x - 0.1;

        for (const bool as_pdf : {false, true}) {
            SCOPED_TRACE(as_pdf ? "PDF page" : "screen");
            const Picture pic(layout.pages[0], as_pdf);
            const double px = 1 / Picture::kPxPerCm;
            const auto at = [&](int i) { return (i + 0.5) * px; };
            const auto ink = [&](double x, double y) { return pic.pixel(x, y) != 0xFFFFFFu; };
            // the frame on all four sides
            EXPECT_TRUE(ink(c.x - 0.5 * px, cy) || ink(c.x + 0.5 * px, cy));
            EXPECT_TRUE(ink(c.x2 - 0.5 * px, cy) || ink(c.x2 + 0.5 * px, cy));
            EXPECT_TRUE(ink(cx, c.y - 0.5 * px) || ink(cx, c.y + 0.5 * px));
            EXPECT_TRUE(ink(cx, c.y2 - 0.5 * px) || ink(cx, c.y2 + 0.5 * px));
            // the label: the ink between the frame's lines, in grey
            double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
            unsigned darkest = 0xFFFFFFu;
            const int i1 = static_cast<int>(c.x / px) + 2, i2 = static_cast<int>(c.x2 / px) - 2;
            const int j1 = static_cast<int>(c.y / px) + 2, j2 = static_cast<int>(c.y2 / px) - 2;
            for (int j = j1; j < j2; ++j)
                for (int i = i1; i < i2; ++i)
                    if (ink(at(i), at(j))) {
                        x1 = std::min(x1, at(i)), x2 = std::max(x2, at(i)), y1 = std::min(y1, at(j)),
                        y2 = std::max(y2, at(j));
                        darkest = std::min(darkest, pic.pixel(at(i), at(j)) & 0xFFu);
                    }
            ASSERT_LT(x1, x2) << "no label";
            EXPECT_GE(darkest, 0x80u);  // never darker than the grey
            EXPECT_NEAR((x1 + x2) / 2, cx, 2 * px);
            EXPECT_NEAR((y1 + y2) / 2, cy, 3 * px);
            if (c.shrunk) {
                EXPECT_GT(x2 - x1, 0.9 * room);
                EXPECT_LT(x2 - x1, 1.2 * room);  // at its full 0.3 cm the name would be twice as wide
            } else {
                EXPECT_LE(x2 - x1, room);
                EXPECT_NEAR(y2 - y1, 0.3, 3 * px);  // the brackets' height at 0.3 cm
            }
        }

        // the words of the overlap check: the label as one word in the frame's middle, fitting
        const std::vector<OliWord> words = OliRender_Words(layout.pages[0]);
        ASSERT_EQ(words.size(), 1u);
        EXPECT_EQ(words[0].text, label);
        EXPECT_NEAR((words[0].x1 + words[0].x2) / 2, cx, 1e-6);
        EXPECT_LE(words[0].x2 - words[0].x1, room + 1e-6);
        if (c.shrunk) {
            EXPECT_GT(words[0].x2 - words[0].x1, 0.9 * room);
        }

        if (!std::filesystem::exists("/usr/bin/pdftotext")) continue;
        const std::string pdf = dir + "/platzhalter.pdf";
        std::ofstream(pdf, std::ios::binary) << OliRender_Pdf_Bytes(layout);
        const std::string box = run("pdftotext -bbox '" + pdf + "' -");
        const std::size_t word = box.find(">" + label + "<");
        ASSERT_NE(word, std::string::npos) << box;
        const std::size_t tag = box.rfind("<word", word);
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        ASSERT_EQ(std::sscanf(box.c_str() + tag, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &xmin,
                              &ymin, &xmax, &ymax),
                  4)
            << box.substr(tag, 100);
        const double cm = 2.54 / 72;
        EXPECT_NEAR((xmin + xmax) / 2 * cm, cx, 0.02);
        EXPECT_NEAR((ymin + ymax) / 2 * cm, cy, 0.1);
        EXPECT_LE((xmax - xmin) * cm, room + 0.02);
        if (c.shrunk) {
            EXPECT_GT((xmax - xmin) * cm, 0.9 * room);
        }
    }
}

// Deterministic mutations of the corpus through the fuzz entry: truncations, byte changes,
// dropped and repeated lines.
TEST(OliOutput, FuzzCorpusReplaysWithoutCrash) {
    std::vector<std::string> corpus;  // the corpus holds a whole list among its seeds
    for (const auto &e : std::filesystem::directory_iterator(std::string(TEST_FIXTURES) + "/oli_corpus"))
        corpus.push_back(slurp(e.path().string()));
    ASSERT_GE(corpus.size(), 3u);
    unsigned seed = 12345;
    auto rnd = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
    static const char kBytes[] = {'\n', '#', '-', '1', ' ', '\xCE', '{', '}', '\xAE', '\xAF', '9', 'x'};
    for (const std::string &base : corpus) {
        OliRender_Fuzz_One(reinterpret_cast<const std::uint8_t *>(base.data()), base.size());
        for (std::size_t cut = 0; cut < base.size(); cut += 1 + base.size() / 40) {
            std::string m = base.substr(0, cut);
            OliRender_Fuzz_One(reinterpret_cast<const std::uint8_t *>(m.data()), m.size());
        }
        for (int round = 0; round < 40 && !base.empty(); ++round) {
            std::string m = base;
            for (int k = 0; k < 4; ++k) {
                std::size_t at = rnd() % m.size();
                switch (rnd() % 3) {
                case 0: m[at] = kBytes[rnd() % sizeof kBytes]; break;
                case 1: {  // drop a line
                    std::size_t e = m.find('\n', at);
                    m.erase(at, e == std::string::npos ? std::string::npos : e - at + 1);
                    break;
                }
                default: {  // repeat a line
                    std::size_t e = m.find('\n', at);
                    m.insert(at, m.substr(at, e == std::string::npos ? std::string::npos : e - at + 1));
                    break;
                }
                }
                if (m.empty()) m = "#";
            }
            OliRender_Fuzz_One(reinterpret_cast<const std::uint8_t *>(m.data()), m.size());
        }
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
