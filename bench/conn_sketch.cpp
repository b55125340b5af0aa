// One full redraw of the connection sketch of the example bracket on the headless screen: HEB 300
// column with stiffeners and a web plate, IPE 300 bracket with its end plate and three bolt rows,
// fitted into the connection page's rectangle as the page repaints it on every expose and resize.
#include "conn_sketch_fixture.h"
#include "gfx_colours.h"
#include "plat_script.h"
#include "sketch_connection.h"

#include <benchmark/benchmark.h>

namespace {

// The fixture's bracket with column stiffeners and a web plate on the column.
void example(Anschluss_Geometry &g) {
    conn_sketch_fixture::bracket(g);
    conn_sketch_fixture::column_stiffeners(g, 10, 5);
    Anschluss_Column &c = g.column;
    c.web_plate_count = 1;
    Plate_Clear(&c.web_plate);
    c.web_plate.t = 10, c.web_plate.b = 200, c.web_plate.l = 250;
    c.web_plate_weld = 4;
}

void BM_ConnectionSketchRedraw(benchmark::State &state) {
    plat::script_reset(1280, 1024);
    static Anschluss_Geometry g;
    example(g);
    for (int k = 0; k < 2; ++k) Sketch_Set_View(k, 250, 0, nullptr, nullptr, 0, 1);
    Sketch_Set_Screen_Colours(0, 0);
    for (auto _ : state) benchmark::DoNotOptimize(Sketch_Connection_Screen(460, 90, 1260, 700, 0.0, &g));
}
BENCHMARK(BM_ConnectionSketchRedraw)->Unit(benchmark::kMillisecond);

} // namespace
