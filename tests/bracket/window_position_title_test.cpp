// The position title a component takes: its position file is found by the first four characters
// of its name, so the component "Konsole2" takes "Kons_01.TXT" (another position's file) and not
// "Konsole2_01.TXT"; the window's title says which file it took, and the list prints that file's
// position. The program runs in a real FLTK window on a private Xvfb display, with a window manager
// (evilwm) and without one. Screenshots and logs stay with KEEP_SNAPSHOT.
#include "window_test_util.h"

#include "window_session.h"

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

TEST(WindowSaid, PositionTitleComesFromTheFileOfTheFirstFourCharacters) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "position_wm" : "position";
        Session s;
        s.base = "Konsole2";
        s.dir = fresh_dir(tag.c_str());
        const std::string src = BRACKET_SOURCE_DIR;
        write_file(s.dir + "/Konsole2_01.INP", read_file(src + "/examples/K002_01.INP"));
        write_file(s.dir + "/Konsole2_01.TXT", "Position\n12\nKonsole Achse C\n");
        write_file(s.dir + "/Kons_01.TXT", "Position\n47\nRahmen Achse F\n");
        add_shipped_data(s.dir);
        std::string skip;
        if (!s.start(tag.c_str(), with_wm, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";
        const std::string title = "Position 47: Rahmen Achse F (Positionsdatei Kons_01.TXT)";
        Window titled = 0;
        for (int i = 0; i < 200 && !titled; ++i) {
            titled = xvfb_support::titled_window(s.d, DefaultRootWindow(s.d), title);
            if (!titled) usleep(50000);
        }
        EXPECT_NE(titled, 0u) << "no window titled \"" << title << "\"";
        s.now(tag + "_window");
        s.end(true);
        ASSERT_EQ(s.finish(20), 1) << "the program did not end saving (201: still running)";
        const std::string list = read_file(s.dir + "/Konsole2_01.OLI");
        EXPECT_NE(list.find("Rahmen Achse F"), std::string::npos) << "the list does not print Kons_01.TXT's title";
        EXPECT_EQ(list.find("Konsole Achse C"), std::string::npos) << "the list prints Konsole2_01.TXT's title";
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
