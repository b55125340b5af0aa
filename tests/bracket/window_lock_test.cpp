// One window at a time edits a component: a second start on a component that a window edits says
// so, naming the process that edits it, and does not open the component, so that its save cannot
// undo the first one's; a batch run meanwhile leaves the list to the window. The lock goes with the
// window however it ends, and a lock left by a killed window is taken over with a word. The
// program runs in real FLTK windows on private Xvfb displays, with a window manager (evilwm) and
// without one. Screenshots and logs stay with KEEP_SNAPSHOT.
#include "window_test_util.h"

#include "window_session.h"

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

TEST(WindowSaid, SecondWindowOnAComponentIsRefusedAndTheLockGoesWithTheFirst) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "lock_wm" : "lock";
        Session first;
        const std::string first_log = first.start_logged(tag + "_first", with_wm);
        if (first_log.empty()) return;
        ASSERT_TRUE(drawn_since(first_log, 0, "Allgemein")) << first_log << ": the first window shows no page";
        const std::string lock = first.dir + "/K002_01.LCK";
        ASSERT_TRUE(fs::exists(lock)) << "the first window holds no lock";

        // the second window on the same component: a box names the first one's process
        {
            Session second;
            second.dir = first.dir;
            second.keep_dir = true;
            const std::string log = second.start_logged(tag + "_second", with_wm);
            if (log.empty()) return;
            const std::string holder = "Prozess " + std::to_string(first.child);
            ASSERT_TRUE(drawn_since(log, 0, "K002 wird bereits bearbeitet (" + holder)) << log;
            second.now(tag + "_second_box");
            int x = 0, y = 0;
            EXPECT_FALSE(drawn_text(log_lines(log), "Allgemein", x, y))
                << log << ": the second window shows the component";
            second.press_key(XK_Return);
            EXPECT_EQ(second.finish(20), 0) << "the second start did not end (201: still running)";
            if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
        }
        EXPECT_TRUE(fs::exists(lock)) << "the second start took the first one's lock away";

        // a batch run meanwhile leaves the list to the window, and says why
        const std::string list = first.dir + "/K002_01.OLI";
        const bool listed = fs::exists(list);
        const std::string before = listed ? read_file(list) : "";
        const Run_Result batch = run_main({first.dir + "/K002", "0", "1", "12", "-refresh"}, first.dir.c_str(), nullptr,
                                          (first.dir + "/data").c_str());
        EXPECT_EQ(batch.status, 0);
        EXPECT_NE(batch.err.find("wird gerade bearbeitet (Prozess " + std::to_string(first.child)), std::string::npos)
            << batch.err;
        EXPECT_EQ(fs::exists(list), listed);
        if (listed) { EXPECT_EQ(read_file(list), before) << "the batch run wrote the list"; }

        // the first window saves; its lock goes with it
        first.end(true);
        ASSERT_EQ(first.finish(20), 1) << "the first window did not end saving (201: still running)";
        EXPECT_FALSE(fs::exists(lock)) << "the lock file stays after the window ended";

        // a window killed: the next start takes its lock over and says so
        pid_t killed = 0;
        {
            Session third;
            third.dir = first.dir;
            third.keep_dir = true;
            // what the killed run leaves of its temporary files goes with the component's folder
            fs::create_directories(first.dir + "/tmp");
            third.env = {"TMPDIR=" + first.dir + "/tmp"};
            std::string skip;
            ASSERT_TRUE(third.start((tag + "_third").c_str(), with_wm, skip)) << skip;
            ASSERT_NE(third.w, 0u);
            killed = third.child;
            kill(third.child, SIGKILL);
            third.finish(20);
        }
        EXPECT_TRUE(fs::exists(lock)) << "a killed window leaves its lock file";
        Session fourth;
        fourth.dir = first.dir;
        fourth.keep_dir = true;
        const std::string log = fourth.start_logged(tag + "_fourth", with_wm);
        if (log.empty()) return;
        ASSERT_TRUE(drawn_since(log, 0, "stammt von Prozess " + std::to_string(killed))) << log;
        fourth.now(tag + "_takeover_box");
        fourth.press_key(XK_Return);
        EXPECT_TRUE(drawn_since(log, 0, "Allgemein")) << log << ": the component did not open after the word";
        fourth.end(false);
        EXPECT_EQ(fourth.finish(20), 0);
        EXPECT_FALSE(fs::exists(lock));
        if (!std::getenv("KEEP_SNAPSHOT")) {
            std::remove(first_log.c_str());
            std::remove(log.c_str());
        }
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
