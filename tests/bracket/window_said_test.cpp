// The window says what it does and agrees with the list: values that follow another one typed in
// are said in a box, with the rule they follow and what they hold now, and the notes beside them
// read whole. The program runs in a real FLTK window on a private Xvfb display with a window
// manager (evilwm) and without one, driven through the X server's test extension as a user drives
// it. Screenshots and logs stay with KEEP_SNAPSHOT.
#include "window_test_util.h"

#include "window_session.h"
#include "written_text.h"

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "mat_page.h"

#include <functional>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

namespace {

#ifdef HAVE_XTEST
// The example K002 changed by `change`, written by our writer with the example's annex block,
// as the component of the session in a fresh folder with the shipped profiles and annexes.
void use_changed_k002(Session &s, const char *tag, const std::function<void(Konsole_Record &)> &change) {
    const std::string src = BRACKET_SOURCE_DIR;
    const std::string example = src + "/examples/K002_01.INP";
    Record_Ptr r = read_record(example);
    change(*r);
    const std::string written = written_text([&](FILE *out) { EXPECT_EQ(Konsole_Write_Record(out, r.get()), 0); });
    const std::string whole = read_file(example);
    const std::size_t annex = whole.find("ACTIV_NADNAME");
    s.dir = fresh_dir(tag);
    write_file(s.dir + "/K002_01.INP",
               written + "\n\n" + (annex == std::string::npos ? std::string() : whole.substr(annex)));
    write_file(s.dir + "/K002_01.TXT", read_file(src + "/examples/K002_01.TXT"));
    fs::create_directories(s.dir + "/data/NAD");
    fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", s.dir + "/data/PROFIL");
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
        fs::copy_file(src + "/data/NAD/" + name, s.dir + "/data/NAD/" + name);
}

// A text the program drew (the last drawing of it in the log from line `mark` on): its place and
// colour.
struct Drawn {
    int x = 0, y = 0;
    unsigned rgb = 0;
    std::string line;
};
bool last_drawn(const std::vector<std::string> &log, std::size_t mark, const std::string &part, Drawn &found) {
    bool any = false;
    for (std::size_t l = mark; l < log.size(); ++l) {
        const std::string &line = log[l];
        if (line.rfind("TEXT ", 0) != 0 || line.find(part) == std::string::npos) continue;
        unsigned rgb = 0;
        if (std::sscanf(line.c_str(), "TEXT %d %d font=%*s rgb=%6x", &found.x, &found.y, &rgb) >= 2) {
            found.rgb = rgb;
            found.line = line;
            any = true;
        }
    }
    return any;
}

// Waits (up to 20 s on a loaded machine) until the log shows a text with `part` drawn from line
// `mark` on.
bool wait_drawn(const std::string &log, std::size_t mark, const std::string &part, Drawn &found) {
    for (int i = 0; i < 400; ++i) {
        if (last_drawn(log_lines(log), mark, part, found)) return true;
        usleep(50000);
    }
    return false;
}

// Where `part` stands once the drawing has stopped: the window settled with no line added to the
// log meanwhile, then the last drawing of it from line `mark` on (a page scrolled by several
// notches is drawn once for each notch it has taken so far; only the last says where a field is).
bool settled_drawn(Session &s, const std::string &log, std::size_t mark, const std::string &part, Drawn &found,
                   const std::string &what) {
    std::size_t lines = log_lines(log).size();
    for (int i = 0; i < 60; ++i) {
        s.now(what);
        const std::vector<std::string> now = log_lines(log);
        if (now.size() == lines) return last_drawn(now, mark, part, found);
        lines = now.size();
    }
    return false;
}

// Keys for each character of a plain text (digits, letters, '.', '-', blanks).
void type_text(Session &s, const std::string &text) {
    for (char c : text) {
        const char name[2] = {c, 0};
        const KeySym sym = c == '.' ? XK_period : c == '-' ? XK_minus : c == ' ' ? XK_space : XStringToKeysym(name);
        if (c >= 'A' && c <= 'Z') {
            const KeyCode shift = XKeysymToKeycode(s.d, XK_Shift_L);
            XTestFakeKeyEvent(s.d, shift, True, CurrentTime);
            s.press_key(sym);
            XTestFakeKeyEvent(s.d, shift, False, CurrentTime);
            XSync(s.d, False);
        } else {
            s.press_key(sym);
        }
        usleep(30000);
    }
}

// A number field edited as a user edits it: a click into it, its old text taken away, the text
// typed and Return. The log's length before Return is returned (what the edit drew follows it).
std::size_t edit_field(Session &s, const std::string &log, int x, int y, const std::string &text,
                       const std::string &what) {
    const std::vector<unsigned> before = s.now(what + "_before");
    s.click_at(x, y, true);
    const std::vector<unsigned> open = s.after(before, what + "_open");
    EXPECT_GT(changed(before, open), 0) << s.shots.back() << ": the field's editor did not open";
    s.press_key(XK_End);
    for (int i = 0; i < 14; ++i) s.press_key(XK_BackSpace);
    type_text(s, text);
    s.after(open, what + "_typed");
    const std::size_t mark = log_lines(log).size();
    s.press_key(XK_Return);
    return mark;
}

// Return on the box standing over the page, and the window once the box is gone (up to 20 s).
std::vector<unsigned> close_box(Session &s, const std::string &what) {
    std::vector<unsigned> px = s.now(what);
    for (int i = 0; i < 10 && box_title_rows(px) < 15; ++i) px = s.now(what);
    s.press_key(XK_Return);
    for (int i = 0; i < 40 && box_title_rows(px) >= 15; ++i) {
        usleep(100000);
        px = s.now(what + "_closed");
    }
    EXPECT_LT(box_title_rows(px), 15) << s.shots.back() << ": the box did not close";
    return px;
}

// The right end of a blue text drawn at (x, y): the last column, from x on, of a run of columns
// that hold a blue pixel (its edges smoothed) in the text's band with gaps of at most 12 pixels
// (blanks).
int drawn_right_end(const std::vector<unsigned> &px, int x, int y) {
    auto blue = [](unsigned p) {
        const int r = int(p >> 16), g = int((p >> 8) & 255), b = int(p & 255);
        return b > r + 60 && b > g + 60;
    };
    int right = -1;
    for (int cx = x; cx < kScreenW && (right < 0 || cx - right <= 12); ++cx)
        for (int cy = std::max(0, y - 10); cy <= std::min(kScreenH - 1, y + 2); ++cy)
            if (blue(px[std::size_t(cy) * kScreenW + cx])) {
                right = cx;
                break;
            }
    return right;
}
#endif

}  // namespace

// A bolted bracket with a haunch, as the user met it: L_k 450 mm, h_v typed as 150 mm
// makes the haunch's angle 18.43°, then L_k 500 mm makes h_v 166.7 mm and with it the end plate
// longer and its lowest row farther from the plate's lower edge. Each value that followed is
// said in a box at once: what was entered, each value with its rule and what it holds now. The
// notes "->  Änderung ..." that announce it read whole, clear of the sketch beside the fields
// (with a window manager) and of the second column of the separate sketch window's layout
// (without one).
TEST(WindowSaid, ValuesThatFollowATypedOneAreSaidAndTheirNotesReadWhole) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager, the sketch on the page"
                             : "without a window manager, the sketch in its own window");
        const std::string tag = with_wm ? "followers_wm" : "followers";
        Session s;
        s.sketch_window = !with_wm;
        use_changed_k002(s, tag.c_str(), [&](Konsole_Record &r) {
            Konsole_Side_Record &left = r.data.side[1];
            left.L_k = 450.0;
            left.alpha_v = 20.0;
            r.separate_window = with_wm ? 0 : 1;
        });
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) return;
        const std::vector<unsigned> tab1 = s.now(tag + "_tab1");
        std::size_t mark = log_lines(log).size();
        s.click_at(tab_x(4), 30, true);
        Drawn length, height, note;
        ASSERT_TRUE(wait_drawn(log, mark, "Änderung des Neigungswinkels", note)) << log << ": no haunch rows";
        const std::vector<unsigned> page = s.after(tab1, tag + "_tab4");
        const std::vector<std::string> lines = log_lines(log);
        ASSERT_TRUE(last_drawn(lines, mark, "\"Länge der Konsole\"", length)) << log;
        ASSERT_TRUE(last_drawn(lines, mark, "\"Höhe der Voute am Anschnitt\"", height)) << log;

        // the notes: whole, and clear of what stands right of the field column (the sketch from
        // 450 pixels right of the column's left edge, or the second column from 440); the notes
        // stand under the rows' symbols, 245 pixels right of that edge
        int notes = 0;
        for (std::size_t l = mark; l < lines.size(); ++l) {
            if (lines[l].rfind("TEXT ", 0) != 0 || lines[l].find("\"->  Änderung") == std::string::npos) continue;
            Drawn n;
            ASSERT_TRUE(last_drawn({lines[l]}, 0, "Änderung", n));
            const int beside = n.x - 245 + 440;
            const int right = drawn_right_end(page, n.x, n.y);
            EXPECT_GT(right, n.x + 100) << s.shots.back() << ": " << lines[l] << " is not drawn whole";
            EXPECT_LT(right, beside - 4) << s.shots.back() << ": " << lines[l]
                                         << " runs into what stands right of the fields";
            ++notes;
        }
        EXPECT_GE(notes, 3) << log << ": the notes under L_k, h_v and α_v";

        // h_v typed: the angle follows
        const int field_x = 9 + 292 + 12 + (with_wm ? 0 : 20);
        mark = edit_field(s, log, field_x, height.y - 4, "150", tag + "_hv");
        Drawn said;
        ASSERT_TRUE(wait_drawn(log, mark, "Folgewerte", said)) << log << ": the changed angle was not said";
        EXPECT_TRUE(wait_drawn(log, mark, "Eingegeben: 150.0 mm", said)) << log;
        EXPECT_TRUE(wait_drawn(log, mark, "_v jetzt 18.43° (vorher 20.00°)", said)) << log;
        EXPECT_TRUE(wait_drawn(log, mark, "folgt aus der Höhe der Voute h_v = 150.0 mm und L_k = 450.0 mm", said))
            << log;
        EXPECT_FALSE(last_drawn(log_lines(log), mark, "Höhe der Voute h_v jetzt", said))
            << log << ": the typed value as a follower";
        close_box(s, tag + "_hv_box");

        // L_k typed: the height follows at the kept angle, and the end plate with it
        mark = edit_field(s, log, field_x, length.y - 4, "500", tag + "_lk");
        ASSERT_TRUE(wait_drawn(log, mark, "Folgewerte", said)) << log << ": the changed height was not said";
        EXPECT_TRUE(wait_drawn(log, mark, "Eingegeben: 500.0 mm", said)) << log;
        EXPECT_TRUE(wait_drawn(log, mark, "Höhe der Voute h_v jetzt 166.7 mm (vorher 150.0 mm)", said)) << log;
        EXPECT_TRUE(wait_drawn(log, mark, "folgt L_k = 500.0 mm beim Neigungswinkel ", said)) << log;
        EXPECT_TRUE(wait_drawn(log, mark, "Länge des Stirnblechs l_p jetzt 476.7 mm (vorher 460.0 mm)", said)) << log;
        EXPECT_TRUE(wait_drawn(log, mark,
                               "Randabstand der untersten Schraubenreihe e_u jetzt 236.7 mm (vorher 220.0 mm)", said))
            << log;
        close_box(s, tag + "_lk_box");

        // the values said are those kept: saved and read back
        s.end(true);
        EXPECT_NE(s.finish(20), 201) << "the program did not end saving";
        const Record_Ptr after = read_record(s.dir + "/K002_01.INP");
        EXPECT_NEAR(after->data.side[1].L_k, 500.0, 1e-6);
        EXPECT_NEAR(after->data.side[1].alpha_v, 18.4349, 1e-3);
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

// The haunch's web and flange as a new user meets them: the left bracket of K002 (HE 280 A) without
// a haunch and with its haunch section left at 0; "Voute" ticked and h_v typed as 150 mm, the data
// check gives the haunch the section's web and flange (8, 280 and 13 mm). The box of the values
// that followed lists each of them with what it holds now and before, beside the angle.
TEST(WindowSaid, TheHaunchSectionThatATypedHeightFillsInIsSaid) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "haunch_section_wm" : "haunch_section";
        Session s;
        use_changed_k002(s, tag.c_str(), [](Konsole_Record &r) {
            Konsole_Side_Record &left = r.data.side[1];
            left.L_k = 450.0;
            left.alpha_v = left.alpha_b;
            left.t_w_v = left.b_f_v = left.t_f_v = 0.0;
            left.rolled_haunch = 1;
        });
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) return;
        const std::vector<unsigned> tab1 = s.now(tag + "_tab1");
        std::size_t mark = log_lines(log).size();
        s.click_at(tab_x(4), 30, true);
        Drawn box, height, said;
        ASSERT_TRUE(wait_drawn(log, mark, "\"Voute\"", box)) << log << ": no haunch switch";
        std::vector<unsigned> px = s.after(tab1, tag + "_tab4");
        mark = log_lines(log).size();
        s.click_at(box.x + 10, box.y - 4, true);
        ASSERT_TRUE(wait_drawn(log, mark, "\"Höhe der Voute am Anschnitt\"", height)) << log << ": no haunch rows";
        ASSERT_TRUE(wait_drawn(log, mark, "\"Flanschdicke\"", said)) << log << ": no haunch section rows";
        s.after(px, tag + "_haunch");

        mark = edit_field(s, log, 9 + 292 + 12, height.y - 4, "150", tag + "_hv");
        ASSERT_TRUE(wait_drawn(log, mark, "Folgewerte", said)) << log << ": nothing said";
        EXPECT_TRUE(wait_drawn(log, mark, "_v jetzt 18.43° (vorher 0.00°)", said)) << log;
        for (const char *line : {"Stegblechdicke der Voute t_w,v jetzt 8.0 mm (vorher 0.0 mm)",
                                 "Flanschbreite der Voute b_f,v jetzt 280.0 mm (vorher 0.0 mm)",
                                 "Flanschdicke der Voute t_f,v jetzt 13.0 mm (vorher 0.0 mm)"})
            EXPECT_TRUE(wait_drawn(log, mark, line, said)) << log << ": not said: " << line;
        close_box(s, tag + "_hv_box");

        // the values said are those kept
        s.end(true);
        EXPECT_NE(s.finish(20), 201) << "the program did not end saving";
        const Record_Ptr after = read_record(s.dir + "/K002_01.INP");
        EXPECT_NEAR(after->data.side[1].t_w_v, 8.0, 1e-6);
        EXPECT_NEAR(after->data.side[1].b_f_v, 280.0, 1e-6);
        EXPECT_NEAR(after->data.side[1].t_f_v, 13.0, 1e-6);
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

// Values a new user typed that the page took without a word, took where the data check then
// refused them, or refused falsely: γ_Mf typed as 0 (fatigue checked, the factor not from the
// annex) is refused with the box of a refused value, which names its range, and the field keeps
// its value; the end plate's thickness typed as 0 or as 1e9 is refused with the range the plate's
// dimension check takes for a steel without own values (0.1 to 80 mm), and the field keeps its
// 23.5 mm; the left bracket's web stiffener typed as -5 mm is refused with its range (2.5 to
// 80 mm) and keeps its 13 mm, the stiffener still ticked; the column typed as "HE 300 B" is the
// catalogue's HE300B: taken and drawn without a box that calls its type unknown.
TEST(WindowSaid, ValuesAreTakenOrRefusedAsTheDataCheckTakesThem) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "ranges_wm" : "ranges";
        Session s;
        use_changed_k002(s, tag.c_str(), [](Konsole_Record &r) {
            r.fatigue_check = 1;
            r.data.gamma_Mf_from_annex = 0;
            r.data.gamma_Mf = 1.35;
            r.data.side[1].end_plate.t = 23.5;
            // the left bracket's stiffener is the column page's only plate
            r.data.stiffener_switch = 0;
            r.data.web_plate_count = 0;
            for (Konsole_Side_Record &side : r.data.side) side.stiffener_switch = side.rib_switch = 0;
            r.data.side[1].stiffener_switch = 1;
            r.data.side[1].stiffener.t = 13.0;
        });
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) return;
        std::vector<unsigned> px = s.now(tag + "_tab1");

        // γ_Mf on the general page: its symbol (the screen font's gamma), the field right of it
        Drawn gamma, said;
        ASSERT_TRUE(wait_drawn(log, 0, "\"└\"", gamma)) << log << ": no γ_Mf on the general page";
        std::size_t mark = edit_field(s, log, gamma.x + 48, gamma.y - 4, "0", tag + "_gamma");
        ASSERT_TRUE(wait_drawn(log, mark, "Eingabe nicht übernommen", said))
            << log << ": γ_Mf = 0 taken without a word";
        EXPECT_TRUE(wait_drawn(log, mark, "0.5 bis 100", said)) << log << ": the box names no range";
        EXPECT_TRUE(wait_drawn(log, mark, "Das Feld behält den Wert 1.35", said)) << log;
        px = close_box(s, tag + "_gamma_box");

        // the end plate's thickness on the left connection page
        mark = log_lines(log).size();
        s.click_at(tab_x(4), 30, true);
        Drawn thickness;
        ASSERT_TRUE(wait_drawn(log, mark, "23.5\"", thickness)) << log << ": no end plate of 23.5 mm";
        px = s.after(px, tag + "_tab4");
        for (const char *typed : {"0", "1e9"}) {
            SCOPED_TRACE(std::string("t_p = ") + typed);
            mark = edit_field(s, log, thickness.x + 10, thickness.y - 4, typed, tag + "_tp" + typed);
            ASSERT_TRUE(wait_drawn(log, mark, "Eingabe nicht übernommen", said)) << log << ": t_p taken";
            EXPECT_TRUE(wait_drawn(log, mark, "Zulässig: 0.1 bis 80", said)) << log;
            EXPECT_TRUE(wait_drawn(log, mark, "Das Feld behält den Wert 23.5 mm.", said)) << log;
            EXPECT_FALSE(last_drawn(log_lines(log), mark, "jetzt ", said)) << log << ": the field took a value";
            px = close_box(s, tag + "_tp_box" + typed);
            // the page shows the plate it kept
            EXPECT_TRUE(wait_drawn(log, mark, "23.5\"", thickness)) << log;
        }

        // the column's name typed with blanks on the column page
        mark = log_lines(log).size();
        const std::size_t tab2 = mark;
        s.click_at(tab_x(2), 30, true);
        Drawn name;
        ASSERT_TRUE(wait_drawn(log, mark, "\"Profilname\"", name)) << log;
        {
            const std::vector<std::string> lines = log_lines(log);
            for (std::size_t l = mark; l < lines.size(); ++l)
                if (last_drawn({lines[l]}, 0, "\"Profilname\"", name)) break;  // the column's, the first
        }
        px = s.after(px, tag + "_tab2");
        mark = log_lines(log).size();
        s.click_at(name.x + 100, name.y - 4, true);
        s.after(px, tag + "_name_open");
        s.press_key(XK_End);
        for (int i = 0; i < 42; ++i) s.press_key(XK_BackSpace);
        type_text(s, "HE 300 B");
        s.press_key(XK_Return);
        EXPECT_TRUE(wait_drawn(log, mark, "HE300B", said)) << log << ": the catalogue's profile not taken";
        px = s.now(tag + "_name");
        EXPECT_LT(box_title_rows(px), 15) << s.shots.back() << ": a box over a profile the catalogue has";
        EXPECT_FALSE(last_drawn(log_lines(log), mark, "in der Bibliothek nicht vorhanden", said))
            << log << ": the profile found and drawn is called unknown";
        if (box_title_rows(px) >= 15) px = close_box(s, tag + "_name_box");

        // the left bracket's stiffener on the column page (the page's one "Blechdicke"), as the
        // page stands after the name was taken
        Drawn stiffener;
        ASSERT_TRUE(wait_drawn(log, tab2, "\"Blechdicke\"", stiffener)) << log << ": no stiffener rows";
        ASSERT_TRUE(wait_drawn(log, tab2, "13.0\"", said)) << log << ": no stiffener of 13 mm";
        mark = edit_field(s, log, stiffener.x + 120, stiffener.y - 4, "-5", tag + "_tst");
        ASSERT_TRUE(wait_drawn(log, mark, "Eingabe nicht übernommen", said)) << log << ": t_st = -5 taken";
        EXPECT_TRUE(wait_drawn(log, mark, "Zulässig: 2.5 bis 80", said)) << log;
        EXPECT_TRUE(wait_drawn(log, mark, "Das Feld behält den Wert 13.0 mm.", said)) << log;
        px = close_box(s, tag + "_tst_box");
        EXPECT_TRUE(wait_drawn(log, mark, "13.0\"", said)) << log << ": the stiffener's 13 mm not shown";

        s.end(false);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end without saving (201: still running)";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

// The load page's picture as a user meets it on the example K002: the column's upper axial force
// N_j,c2 shows its arrow's shaft beside its label, not under it (the shaft as long as the lower
// force's).
TEST(WindowSaid, TheLoadPictureShowsTheShaftOfEachArrowBesideItsLabel) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "sketches_wm" : "sketches";
        Session s;
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) return;
        std::vector<unsigned> px = s.now(tag + "_tab1");

        // the load page's system picture: the red arrows on the column's axis, above and below it
        s.click_at(tab_x(5), 30, true);
        px = s.after(px, tag + "_tab5");
        auto red = [&](int x, int y) {
            const unsigned p = px[std::size_t(y) * kScreenW + x];
            return (p >> 16) > 200 && ((p >> 8) & 255) < 80 && (p & 255) < 80;
        };
        // per column, the longest vertical red run and the shortest one of at least 5 pixels
        int axis = -1, upper = 0, lower = 0;
        for (int x = 0; x < kScreenW && axis < 0; ++x) {
            std::vector<std::pair<int, int>> runs;  // top and length
            for (int y = 60, run = 0; y < kScreenH; ++y) {
                if (red(x, y)) {
                    ++run;
                } else {
                    if (run >= 5) runs.emplace_back(y - run, run);
                    run = 0;
                }
            }
            // the column's axis carries two runs far apart: the upper force above the column, the
            // lower one below it
            if (runs.size() == 2 && runs[1].first - runs[0].first > 200)
                axis = x, upper = runs[0].second, lower = runs[1].second;
        }
        ASSERT_GE(axis, 0) << s.shots.back() << ": no column axis with its two axial forces";
        EXPECT_GE(upper, 20) << s.shots.back() << ": the shaft of N_j,c2 at x " << axis << " is hidden";
        EXPECT_GE(upper + 3, lower) << s.shots.back() << ": the upper force's arrow shorter than the lower's";

        s.end(false);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end without saving (201: still running)";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

// The way on said, on the left side of K002 made a flush end plate (l_p = 270 mm) with two rows,
// e_o 40 mm and p_1-2 115 mm: a third row is refused, and the box says what would make room for it
// (the spacings at most 101.8 mm, or the plate 26.4 mm longer by an overhang h_p,u, so that the
// least end distance e_1 = 1.2 d_0 = 26.4 mm stays below the row); with p_1-2 100 mm the third row is taken, and
// the box of the values that followed names the new row's spacing p_2-3 beside e_u. A load case's
// name typed with 43 characters is cut to the field's 40, and a box says so with what was taken.
TEST(WindowSaid, TheWayOnIsSaidForARowThatFindsNoRoomAndANameCutShort) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "way_on_wm" : "way_on";
        Session s;
        use_changed_k002(s, tag.c_str(), [](Konsole_Record &r) {
            Konsole_Side_Record &left = r.data.side[1];
            left.h_p_o = left.h_p_u = 0.0;
            left.end_plate.l = 270.0;
            left.rows = 2;
            left.e_o = 40.0;
            for (double &p : left.spacing) p = 0.0;
            left.spacing[0] = 115.0;
        });
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) return;
        const std::vector<unsigned> tab1 = s.now(tag + "_tab1");
        std::size_t mark = log_lines(log).size();
        s.click_at(tab_x(4), 30, true);
        Drawn rows, spacing, said;
        ASSERT_TRUE(wait_drawn(log, mark, "\"Anzahl der Schraubenreihen\"", rows)) << log << ": no bolt rows";
        const std::vector<unsigned> tab4 = s.after(tab1, tag + "_tab4");
        // the rows scrolled into view
        mark = log_lines(log).size();
        s.wheel(5);
        ASSERT_TRUE(wait_drawn(log, mark, "\"Anzahl der Schraubenreihen\"", rows))
            << log << ": the page did not scroll";
        ASSERT_TRUE(wait_drawn(log, mark, "115.0", spacing)) << log << ": p_1-2 is not shown";
        s.after(tab4, tag + "_tab4_scrolled");
        ASSERT_TRUE(settled_drawn(s, log, mark, "\"Anzahl der Schraubenreihen\"", rows, tag + "_tab4_still"))
            << log << ": the page did not come to rest";
        ASSERT_TRUE(settled_drawn(s, log, mark, "115.0", spacing, tag + "_tab4_still")) << log;
        ASSERT_LT(spacing.y, kScreenH - 40) << s.shots.back() << ": p_1-2 is not in view";

        // three rows: refused, with what would make room
        mark = edit_field(s, log, spacing.x + 20, rows.y - 4, "3", tag + "_rows3");
        ASSERT_TRUE(wait_drawn(log, mark, "Eingabe nicht übernommen", said)) << log << ": the third row was taken";
        EXPECT_TRUE(wait_drawn(log, mark, "weitere Reihen lägen außerhalb des Stirnblechs, l_p = 270.0 mm", said))
            << log;
        EXPECT_TRUE(wait_drawn(log, mark,
                               "\"Für 3 Reihen: Abstände p höchstens 101.8 mm, oder das Stirnblech 26.4 mm länger "
                               "(h_p,u = 26.4 mm)\"",
                               said))
            << log;
        close_box(s, tag + "_rows3_box");

        // the shorter spacing: e_u follows
        mark = edit_field(s, log, spacing.x + 20, spacing.y - 4, "100", tag + "_p12");
        ASSERT_TRUE(wait_drawn(log, mark, "Folgewerte", said)) << log;
        close_box(s, tag + "_p12_box");

        // now the third row is taken: its spacing is said with e_u
        mark = edit_field(s, log, spacing.x + 20, rows.y - 4, "3", tag + "_rows3_taken");
        ASSERT_TRUE(wait_drawn(log, mark, "Folgewerte", said)) << log << ": the third row was not taken";
        EXPECT_TRUE(wait_drawn(log, mark, "Schraubenabstand p_2-3 jetzt 100.0 mm (vorher ohne Reihe 3)", said)) << log;
        EXPECT_TRUE(wait_drawn(log, mark, "wiederholt den Abstand p_1-2 darüber", said)) << log;
        EXPECT_TRUE(
            wait_drawn(log, mark, "Randabstand der untersten Schraubenreihe e_u jetzt 30.0 mm (vorher 130.0 mm)", said))
            << log;
        close_box(s, tag + "_rows3_taken_box");

        // the first load case's name, typed with 43 characters
        const Record_Ptr before = read_record(s.dir + "/K002_01.INP");
        std::string name = before->uls_cases[0].name;
        name.erase(name.find_last_not_of(' ') + 1);
        ASSERT_FALSE(name.empty());
        std::vector<unsigned> page = s.now(tag + "_before_loads");
        mark = log_lines(log).size();
        s.click_at(tab_x(5), 30, true);
        Drawn shown;
        ASSERT_TRUE(wait_drawn(log, mark, name, shown)) << log << ": the name " << name << " is not shown";
        page = s.after(page, tag + "_loads");
        const std::string typed = "lastfall mit einem namen von dreiundvierzig";
        ASSERT_EQ(typed.size(), 43u);
        s.click_at(shown.x + 10, shown.y - 4, true);
        s.after(page, tag + "_name_open");
        type_text(s, typed);
        mark = log_lines(log).size();
        s.press_key(XK_Return);
        ASSERT_TRUE(wait_drawn(log, mark, "Eingabe gekürzt", said)) << log << ": the cut name was not said";
        EXPECT_TRUE(
            wait_drawn(log, mark, "Das Feld nimmt höchstens 40 Zeichen; 3 Zeichen gingen nicht mehr hinein.", said))
            << log;
        EXPECT_TRUE(wait_drawn(log, mark, "Übernommen: \"" + typed.substr(0, 40) + "\"", said)) << log;
        close_box(s, tag + "_name_box");

        // saving calculates: its box names the left side's refused input and what follows from it
        mark = log_lines(log).size();
        s.end(true);
        ASSERT_TRUE(wait_drawn(log, mark, "Anschluss links - Fehler in den Eingabedaten", said)) << log;
        s.now(tag + "_saved_box");
        s.press_key(XK_Return);  // the program ends with the box
        ASSERT_EQ(s.finish(20), 1) << "the program did not end saving (201: still running)";
        const Record_Ptr after = read_record(s.dir + "/K002_01.INP");
        EXPECT_EQ(after->data.side[1].rows, 3);
        EXPECT_NEAR(after->data.side[1].spacing[1], 100.0, 1e-6);
        std::string kept = after->uls_cases[0].name;
        kept.erase(kept.find_last_not_of(' ') + 1);
        EXPECT_EQ(kept, typed.substr(0, 40));
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
