// Drawing calls of the window library that the page widgets and screen symbols add to the core:
// the elliptic arc through two chord ends, drawn as short straight pieces.
#include "vexowin.h"

#include <cmath>
#include <cstdio>

void pxArc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int) {
    double ra = std::abs(a), rb = std::abs(b);
    if (ra < 1) ra = 1;
    if (rb < 1) rb = 1;
    const double two_pi = 6.283185307179586;
    double t1 = std::atan2((y1 - cy) / rb, (x1 - cx) / ra), t2 = std::atan2((y2 - cy) / rb, (x2 - cx) / ra);
    double sweep = t2 - t1;
    while (sweep <= 0) sweep += two_pi;
    const int pieces = 24;
    int px = (int)std::lround(cx + ra * std::cos(t1)), py = (int)std::lround(cy + rb * std::sin(t1));
    for (int i = 1; i <= pieces; ++i) {
        double t = t1 + sweep * i / pieces;
        int qx = (int)std::lround(cx + ra * std::cos(t)), qy = (int)std::lround(cy + rb * std::sin(t));
        pxLine(px, py, qx, qy);
        px = qx, py = qy;
    }
}

namespace {
char g_help_topic[128];
int g_window_break = 0;
} // namespace

int Add_Help_to_PS(int x, int y, const char *topic) {
    std::snprintf(g_help_topic, sizeof g_help_topic, "%s", topic ? topic : "");
    return Add_Single_Button_to_PS(x, y, 0, PLAT_HELP_BUTTON_CODE, "Hilfe", nullptr, 0);
}
const char *Help_Button_Topic(void) { return g_help_topic; }
void Set_Windows_Break_Button(int code) { g_window_break = code; }
int Windows_Break_Button(void) { return g_window_break; }
