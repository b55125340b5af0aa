// The flags of the national annexes: the strip of the data folder or, where the environment did not
// install one, a strip the program draws itself (European flag, German flag, a neutral flag for
// every other cell), and the routines that draw one cell of it.
#include "annex_flags.h"

#include "annex_active.h"
#include "page_widgets.h"
#include "vexowin_draw.h"
#include "vexowin_env.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kCell = 19, kCells = 21, kWidth = 26;
// The stars of the European flag lie on the pixel grid as this shorter pi places them: some of
// them fall on a half pixel, where the last digits of pi decide the rounding.
constexpr double kStarPi = 3.14159265358979;
constexpr unsigned kKey = 0xFFFBF0u;   // the strip's transparent colour (255, 251, 240)

void fill(std::vector<unsigned> &px, int x1, int y1, int x2, int y2, unsigned c) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) px[(std::size_t)y * kWidth + x] = c;
}

// One flag of 25 x 18 pixels with its top at row y0 of the strip.
void draw_cell(std::vector<unsigned> &px, int index, int y0) {
    const int x2 = 24, y2 = y0 + 17;
    if (index == 19) {   // European flag: twelve gold stars on blue
        fill(px, 0, y0, x2, y2, 0x003399u);
        for (int k = 0; k < 12; ++k) {
            double a = k * kStarPi / 6;
            int sx = (int)std::lround(12 + 6 * std::cos(a)), sy = (int)std::lround(y0 + 8.5 + 6 * std::sin(a));
            fill(px, sx, sy, sx, sy, 0xFFCC00u);
        }
        return;
    }
    if (index == 18) {   // German flag: black, red, gold
        fill(px, 0, y0, x2, y0 + 5, 0x000000u);
        fill(px, 0, y0 + 6, x2, y0 + 11, 0xDD0000u);
        fill(px, 0, y0 + 12, x2, y2, 0xFFCE00u);
        return;
    }
    // any other annex: a neutral flag, light with a grey frame and a blue band
    fill(px, 0, y0, x2, y2, 0x808080u);
    fill(px, 1, y0 + 1, x2 - 1, y2 - 1, 0xF4F4F4u);
    fill(px, 1, y0 + 7, x2 - 1, y0 + 10, 0x4060A0u);
}

const char *own_strip() {
    std::vector<unsigned> px((std::size_t)kWidth * kCell * kCells, kKey);
    for (int i = 0; i < kCells; ++i) draw_cell(px, i, kCell * i);
    return Page_Store_Picture("EuroFlags.bmp", kWidth, kCell * kCells, px.data());
}

} // namespace

const char *Nad_Flags_Picture(void) {
    const char *data = NXEGetEnv("DATA");
    if (!data) return nullptr;
    static std::string installed;
    installed = std::string(data) + "/NAD/EuroFlags.bmp";
    if (FILE *f = std::fopen(installed.c_str(), "rb")) {
        std::fclose(f);
        return installed.c_str();
    }
    const char *own = own_strip();
    return *own ? own : nullptr;
}

void Nad_Draw_Flag(int x, int y, int width, int height, int index) {
    const char *file = Nad_Flags_Picture();
    if (!file || width <= 0 || height <= 0 || index < 0) return;
    const int sy = index >= 20 ? 323 : kCell * index;
    pxDrawPartialTransparentDIB(file, 0, sy, width - 1, sy + height - 1, x, y, x + width - 1, y + height - 1, 201, -1,
                                255, 251, 240);
}

void Nad_Draw_Flag_Callback(int x1, int y1, int, int, void *user) {
    const char *file = Nad_Flags_Picture();
    const int *index = static_cast<const int *>(user);
    if (!file || !index || *index < 0) return;
    const int k = *index;
    pxDrawPartialTransparentDIB(file, 0, kCell * k, 25, kCell * k + 18, x1, y1, x1 + 24, y1 + 18, 201, -1, 255, 251,
                                240);
}

void Nad_Draw_Active_Flag(int x, int y) {
    int index = Nad_Active_Flag();
    Nad_Draw_Flag_Callback(x, y, x + 24, y + 18, &index);
}
