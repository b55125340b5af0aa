// What "Bild" does with the output list before the viewer window shows it: the list of the
// two-sided example K002 (written once, by a batch run) read back, laid out,
// and its first page drawn at the zoom of the viewer window (its 900 pixels wide), each step alone
// and the three together.
#include "main_start.h"
#include "vexogrft_render.h"

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The output list of K002 as a batch run writes it, in fresh folders with the shipped annexes and
// catalogue; empty when the run writes none.
const std::string &example_list() {
    static const std::string list = [] {
        namespace fs = std::filesystem;
        char tmpl[] = "/tmp/bench_list_view.XXXXXX";
        if (!mkdtemp(tmpl)) return std::string();
        const fs::path root = tmpl, src = BRACKET_SOURCE_DIR;
        std::error_code ec;
        fs::create_directories(root / "data" / "NAD", ec);
        fs::create_directories(root / "exec" / "QV-BRACKET", ec);
        fs::create_directories(root / "temp", ec);
        fs::create_directories(root / "work", ec);
        for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
            fs::copy_file(src / "data" / "NAD" / name, root / "data" / "NAD" / name, ec);
        fs::copy_file(src / "data" / "exec" / "QV-BRACKET" / "APP181.DEF", root / "exec" / "QV-BRACKET" / "APP181.DEF",
                      ec);
#ifdef PROFIL_SHIPPED_DATA
        fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", root / "data" / "PROFIL", ec);
#endif
        for (const char *name : {"K002_01.INP", "K002_01.TXT"})
            fs::copy_file(src / "examples" / name, root / "work" / name, ec);
        setenv("EXEC", (root / "exec").c_str(), 1);
        setenv("DATA", (root / "data").c_str(), 1);
        setenv("TEMP", (root / "temp").c_str(), 1);
        setenv("DRAM", (root / "temp").c_str(), 1);
        setenv("PLAT_MODE", "headless", 1);
        std::string base = (root / "work" / "K002").string(), zero = "0", one = "1", twelve = "12",
                    refresh = "-refresh";
        std::string program = "bracket";
        char *argv[] = {program.data(), base.data(), zero.data(), one.data(), twelve.data(), refresh.data(), nullptr};
        // the run's messages say nothing the benchmark needs
        std::fflush(stdout);
        const int saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 1);
        Main_Run(6, argv);
        std::fflush(stdout);
        if (saved >= 0) dup2(saved, 1), close(saved);
        if (null >= 0) close(null);
        std::string out;
        if (std::FILE *f = std::fopen((root / "work" / "K002_01.OLI").c_str(), "rb")) {
            char buf[65536];
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
            std::fclose(f);
        }
        fs::remove_all(root, ec);
        return out;
    }();
    return list;
}

// The viewer window's zoom: the page over the window's width less its margins.
constexpr double kZoom = (900 - 2 * 8) / OLI_PAGE_W;

void draw_first_page(const OliLayout &layout) {
    const int w = static_cast<int>(std::lround(OLI_PAGE_W * kZoom)), h = static_cast<int>(std::lround(OLI_PAGE_H * kZoom));
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, kZoom, kZoom);
    if (!layout.pages.empty()) OliRender_Draw_Page(cr, layout.pages.front());
    cairo_destroy(cr);
    cairo_surface_flush(s);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
    cairo_surface_destroy(s);
}

bool have_list(benchmark::State &state) {
    if (!example_list().empty()) return true;
    state.SkipWithError("the example's list cannot be written");
    return false;
}

void BM_ListRead(benchmark::State &state) {
    if (!have_list(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(OliRender_Read(example_list()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * example_list().size()));
}
BENCHMARK(BM_ListRead)->Unit(benchmark::kMillisecond);

void BM_ListLayout(benchmark::State &state) {
    if (!have_list(state)) return;
    const OliDocument doc = OliRender_Read(example_list());
    for (auto _ : state) benchmark::DoNotOptimize(OliRender_Layout(doc));
}
BENCHMARK(BM_ListLayout)->Unit(benchmark::kMillisecond);

void BM_ListFirstPage(benchmark::State &state) {
    if (!have_list(state)) return;
    const OliLayout layout = OliRender_Layout(OliRender_Read(example_list()));
    for (auto _ : state) draw_first_page(layout);
}
BENCHMARK(BM_ListFirstPage)->Unit(benchmark::kMillisecond);

void BM_ListReadLayoutFirstPage(benchmark::State &state) {
    if (!have_list(state)) return;
    for (auto _ : state) draw_first_page(OliRender_Layout(OliRender_Read(example_list())));
}
BENCHMARK(BM_ListReadLayoutFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace
