// The demo page in a real FLTK window under Xvfb: a child process opens the window on a private
// Xvfb display, a click is sent through the X server, the page handler toggles the check box,
// and a screenshot is read back from the X server; then a resize through the X server reaches the
// size callback after the surface took the new size. Skipped where no Xvfb or FLTK is available;
// the Xvfb started here is always stopped again.
#include "demo_page.h"
#include "plat_script.h"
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

constexpr int kW = 640, kH = 480;

#ifdef HAVE_XLIB
int g_resized_w = 0, g_resized_h = 0, g_surface_w = 0, g_surface_h = 0;
int on_size(int w, int h) {
    g_resized_w = w, g_resized_h = h;
    g_surface_w = NPIXEL_X, g_surface_h = NPIXEL_Y;
    return 0;
}

// The child: window, click through the X server, page handler, screenshot. Exit code 0 = fine.
int run_window_page(int display, const std::string &shot) {
    std::string name = ":" + std::to_string(display);
    setenv("DISPLAY", name.c_str(), 1);
    setenv("PLAT_MODE", "fltk", 1);
    setenv("PLAT_SCREEN", "640x480", 1);
    // the display may take a moment to accept a second client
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
    Demo_Page page = demo_open(kW, kH);
    Demo_Record rec;
    demo_build(page, rec);
    Window win = plat::fltk_native_window();
    Display *d = XOpenDisplay(name.c_str());
    if (!win || !d) return 11;
    XSync(d, False);
    int bx = kDemoLeft + 45, by = kDemoTop + 106;  // the check box's label
    send_button(d, win, ButtonPress, bx, by);
    send_button(d, win, ButtonRelease, bx, by);
    if (Edit_Prop_Sheet() != 100) return 12;
    if (!SvArea_Handle_Event(page.area)) return 13;
    demo_build(page, rec);
    if (rec.check != 1) return 14;
    pxFlsh();
    XSync(d, False);
    usleep(100000);
    if (!screenshot(d, win, kW, kH, shot)) return 15;
    // the size callback: the window is resized through the X server; inside the next wait the
    // surface is made anew at the new size and then the callback sees it
    NXESetSizeFct(on_size);
    XResizeWindow(d, win, kW + 60, kH + 20);
    XSync(d, False);
    NXE_Message m;
    InitNXEMessage(&m);
    for (int i = 0; i < 100 && !g_resized_w; ++i) GetNXEMessage(MSG_TIMER, &m);
    if (g_resized_w != kW + 60 || g_resized_h != kH + 20) return 16;
    if (g_surface_w != kW + 60 || g_surface_h != kH + 20) return 17;
    XCloseDisplay(d);
    Exit_Grafik_Mode();
    return 0;
}
#endif

TEST(PageWindow, ClickInARealWindowUnderXvfb) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    if (!plat::fltk_available()) WINDOW_TEST_SKIP() << "built without FLTK: there is no interactive window to test";
    std::string exe = find_in_path("Xvfb");
    if (exe.empty()) WINDOW_TEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it): window test skipped";
    Xvfb x;
    if (!x.start(exe, "800x600x24")) WINDOW_TEST_SKIP() << "Xvfb could not open a display here: window test skipped";

    std::string shot = testing::TempDir() + "page_window_" + std::to_string(getpid()) + ".png";
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int code = 99;
        try {
            code = run_window_page(x.display, shot);
        } catch (...) {
            code = 98;
        }
        _exit(code);
    }
    int code = wait_child(child, 30);
    ASSERT_EQ(code, 0) << "window child failed (10 no window mode, 11 no X window, 12 click did not reach the "
                          "sheet, 13 no change, 14 check box not set, 15 no screenshot, 16 size callback not called with the new size, 17 surface not made anew first, "
                          "201 timeout)";

    cairo_surface_t *s = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(s);
    const unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    auto px = [&](int xx, int yy) { return reinterpret_cast<const uint32_t *>(data + yy * stride)[xx] & 0xFFFFFFu; };
    EXPECT_EQ(px(kDemoLeft + 40, kDemoTop + 195), 0xC80000u);  // the red rectangle of the page
    int dark = 0, box_x = kDemoLeft + 20, box_y = kDemoTop + 100;
    for (int yy = box_y + 2; yy <= box_y + 10; ++yy)
        for (int xx = box_x + 2; xx <= box_x + 10; ++xx) dark += (px(xx, yy) & 0xFF) < 0x40;
    EXPECT_GT(dark, 5);  // the tick shows in the window
    cairo_surface_destroy(s);
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(shot.c_str());
#endif
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
