// The two-page register dialog in a real FLTK window under Xvfb: a child process runs the
// dialog on a private display, clicks reach it through the X server (second register member,
// the page, OK), a screenshot of the second page is read back from the X server and checked.
// Skipped where no Xvfb, X11 headers or FLTK are available; the Xvfb started here is stopped.
#include "plat_script.h"
#include "regdlg_demo.h"
#include "svarea.h"
#include "vexowin_env.h"

#include <gtest/gtest.h>

#include "xvfb_support.h"  // after gtest: the X11 headers define macros such as None

#include <cairo.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace xvfb_support;

constexpr int kW = 800, kH = 600;

#ifdef HAVE_XLIB
Display *g_display = nullptr;
Window g_window = 0;
std::string g_shot;
int g_passes = 0;
bool g_shot_ok = false;
int g_x0 = 0, g_y0 = 0;  // the sheet's corner on the screen

void send_click(int x, int y) {
    send_button(g_display, g_window, ButtonPress, x, y);
    send_button(g_display, g_window, ButtonRelease, x, y);
}

// Pass 1 sends the click on the second register member, pass 2 (page 1 selected) a click into
// the page, which starts pass 3 with page 1 on the screen: the screenshot is taken and OK clicked.
void after_edit(int page) {
    ++g_passes;
    RegDlg_Get_Sheet_Origin(&g_x0, &g_y0);
    if (g_passes == 1) send_click(g_x0 + kRegDemoTab2X, g_y0 + kRegDemoTab2Y);
    if (g_passes == 2) send_click(g_x0 + kRegDemoPageX, g_y0 + kRegDemoPageY + 40);
    if (g_passes == 3) {
        if (page == 1) {
            pxFlsh();
            XSync(g_display, False);
            usleep(100000);
            g_shot_ok = screenshot(g_display, g_window, kW, kH, g_shot);
        }
        send_click(g_x0 + kRegDemoOkX, g_y0 + kRegDemoOkY);
    }
}

int run_window_dialog(int display, const std::string &shot) {
    std::string name = ":" + std::to_string(display);
    setenv("DISPLAY", name.c_str(), 1);
    setenv("PLAT_MODE", "fltk", 1);
    setenv("PLAT_SCREEN", "800x600", 1);
    for (int i = 0; i < 100; ++i) {
        if (Display *probe = XOpenDisplay(name.c_str())) {
            XCloseDisplay(probe);
            break;
        }
        usleep(50000);
    }
    Init_Grafik_Mode();
    if (std::strcmp(plat::current_mode(), "fltk") != 0) return 10;
    NXESetFrameTitle("Position 1: Konsole");
    SvArea_Close_All();
    g_window = plat::fltk_native_window();
    g_display = XOpenDisplay(name.c_str());
    if (!g_window || !g_display) return 11;
    g_shot = shot;
    RegDemo_Record rec;
    g_regdemo = &rec;
    RegDemo demo;
    demo.d.after_edit = after_edit;
    int r = RegDlg_Run_Register(&demo.d, 2, demo.pages);
    if (r != 1) return 12;
    if (demo.d.last_page != 1) return 13;
    if (!g_shot_ok) return 14;
    if (rec.stress != 30000.0) return 15;
    std::FILE *f = std::fopen((shot + ".origin").c_str(), "w");
    if (!f) return 16;
    std::fprintf(f, "%d %d\n", g_x0, g_y0);
    std::fclose(f);
    XCloseDisplay(g_display);
    Exit_Grafik_Mode();
    return 0;
}
#endif

TEST(RegDlgWindow, DialogInARealWindowUnderXvfb) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    if (!plat::fltk_available()) WINDOW_TEST_SKIP() << "built without FLTK: there is no interactive window to test";
    std::string exe = find_in_path("Xvfb");
    if (exe.empty()) WINDOW_TEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it): window test skipped";
    Xvfb x;
    if (!x.start(exe, "1024x768x24")) WINDOW_TEST_SKIP() << "Xvfb could not open a display here: window test skipped";

    std::string shot = testing::TempDir() + "regdlg_window_" + std::to_string(getpid()) + ".png";
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int code = 99;
        try {
            code = run_window_dialog(x.display, shot);
        } catch (...) {
            code = 98;
        }
        _exit(code);
    }
    int code = wait_child(child, 30);
    ASSERT_EQ(code, 0) << "window child failed (10 no window mode, 11 no X window, 12 dialog not confirmed, 13 "
                          "second page not selected, 14 no screenshot, 15 value not handed back, 16 no origin file, 201 timeout)";

    cairo_surface_t *s = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(s);
    const unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    auto px = [&](int xx, int yy) { return reinterpret_cast<const uint32_t *>(data + yy * stride)[xx] & 0xFFFFFFu; };
    int x0 = 0, y0 = 0;
    std::FILE *f = std::fopen((shot + ".origin").c_str(), "r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fscanf(f, "%d %d", &x0, &y0), 2);
    std::fclose(f);
    std::remove((shot + ".origin").c_str());
    EXPECT_EQ(px(x0 + kRegDemoBoxX, y0 + kRegDemoBoxY), 0xC80000u);      // the red box of the second page
    EXPECT_EQ(px(x0 + kRegDemoTitleX, y0 + kRegDemoTitleY), 0x005493u);  // the sheet's title bar
    EXPECT_EQ(px(x0 + kRegDemoPageX, y0 + kRegDemoPageY), 0xFFFBF0u);    // the page's background
    cairo_surface_destroy(s);
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(shot.c_str());
#endif
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
