// The window's title bar shows the component's name as the user typed it, umlaut and blank too:
// the name of a new component, and the number and title of the position file found by the first
// four characters of that name. The program runs in a real FLTK window on a private Xvfb display,
// with a window manager (evilwm) and without one.
#include "window_session.h"

#include <X11/Xatom.h>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

namespace {

#ifdef HAVE_XTEST
// The window's title as UTF-8: _NET_WM_NAME, else WM_NAME as it stands.
std::string title_of(Display *d, Window w) {
    const Atom net_name = XInternAtom(d, "_NET_WM_NAME", False);
    for (Atom property : {net_name, static_cast<Atom>(XA_WM_NAME)}) {
        Atom type = 0;
        int format = 0;
        unsigned long n = 0, left = 0;
        unsigned char *data = nullptr;
        std::string title;
        if (XGetWindowProperty(d, w, property, 0, 1024, False, AnyPropertyType, &type, &format, &n, &left, &data) ==
                Success &&
            data && format == 8)
            title.assign(reinterpret_cast<const char *>(data), n);
        if (data) XFree(data);
        if (!title.empty()) return title;
    }
    return "";
}
#endif

}  // namespace

TEST(WindowSaid, TitleShowsTheComponentNameAsTyped) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    const std::string src = BRACKET_SOURCE_DIR;
    const struct {
        const char *what;
        std::string position;  // the position file's text (code page 850), "" for none
        const char *title;     // UTF-8
    } cases[] = {
        {"new component", "", "Position Kö 1 (keine Positionsdatei Kö 1_01.TXT)"},
        {"position file", std::string("Position\n12\n") + "Konsole Kö 1"_cp + "\n",
         "Position 12: Konsole Kö 1 (Positionsdatei Kö 1_01.TXT)"},
    };
    for (const bool with_wm : {false, true})
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (with_wm ? ", with a window manager" : ", without one"));
            Session s;
            s.base = "Kö 1";
            s.dir = fresh_dir("names");
            write_file(s.dir + "/Kö 1_01.INP", read_file(src + "/examples/K002_01.INP"));
            if (!c.position.empty()) write_file(s.dir + "/Kö 1_01.TXT", c.position);
            add_shipped_data(s.dir);
            std::string skip;
            if (!s.start("names", with_wm, skip)) WINDOW_TEST_SKIP() << skip;
            ASSERT_NE(s.w, 0u) << "the program opened no window";
            // the title is set before the window maps; a manager may take its time to pass it on
            std::string title = title_of(s.d, s.w);
            for (int i = 0; i < 200 && title != c.title; ++i) {
                usleep(50000);
                title = title_of(s.d, s.w);
            }
            EXPECT_EQ(title, c.title);
        }
#endif
}

// "Druck" in a folder named with an umlaut, without a printer: the box says where the PDF went,
// its folder shown as the user named it.
TEST(WindowSaid, PrintBoxShowsAFolderWithAnUmlautAsNamed) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    const std::string src = BRACKET_SOURCE_DIR;
    for (const bool with_wm : {false, true}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "umlaut_print_wm" : "umlaut_print";
        const std::string parent = fresh_dir(tag.c_str());
        Session s;
        s.dir = parent + "/Projekt Müller";
        add_shipped_data(s.dir);
        write_file(s.dir + "/K002_01.INP", read_file(src + "/examples/K002_01.INP"));
        write_file(s.dir + "/K002_01.TXT", read_file(src + "/examples/K002_01.TXT"));
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) {
            fs::remove_all(parent);
            return;
        }
        const std::size_t mark = log_lines(log).size();
        s.click_at(bar_x(kPrint), 20, true);
        EXPECT_TRUE(drawn_since(log, mark, "Die Druckliste wurde als PDF gespeichert:")) << log;
        EXPECT_TRUE(drawn_since(log, mark, "/Projekt Müller/K002")) << log << ": the folder is not shown as named";
        const std::vector<unsigned> box = s.now("print_box");
        s.press_key(XK_Return);
        s.after(box, "print_box_closed");
        s.end(false);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end";
        if (!std::getenv("KEEP_SNAPSHOT") && !HasFailure()) std::remove(log.c_str());
        fs::remove_all(parent);
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
