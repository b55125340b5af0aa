// Menu bar tracking driven by scripted mouse events on the headless screen: the command of every
// item of the program's bar, the tooltip shown once per stay, disabled items, the tooltip kept on
// the screen, a fly-out submenu, and the timer setting restored on the way out.
#include "menu_bar.h"

#include "plat_picture.h"
#include "plat_script.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct MenuBar : ::testing::Test {
    Menu_Bar *bar = nullptr;
    void SetUp() override {
        plat::script_reset(800, 600);
        bar = Menu_Program_Bar();
        bar->x1 = NPIXEL_X - 321, bar->x2 = NPIXEL_X - 6;  // as the main loop places it
        for (int i = 0; i < bar->item_count; ++i) bar->items[i].state = 1;
        Menu_Draw_Bar(bar);
        plat::clear_texts_drawn();
    }
    int cx(int i) { return bar->x1 + bar->items[i].offset_x + 21; }
    int cy(int i) { return bar->y1 + bar->items[i].offset_y + 18; }
    int tooltips(const std::string &text) {
        int n = 0;
        for (const auto &t : plat::texts_drawn()) n += t.text == text;
        return n;
    }
    // Pointer already on the item (the sheet editor reported the move), then a click there.
    int click(int i) {
        msStCu(cx(i), cy(i));
        plat::script_move(cx(i), cy(i));
        plat::script_press(cx(i), cy(i));
        plat::script_release(cx(i), cy(i));
        return Menu_Track_Bar(bar);
    }
};

TEST_F(MenuBar, ClickReturnsTheItemsCommand) {
    const int commands[7] = {8, 1, 2, 3, 4, 6, 7};
    EXPECT_EQ(std::string(bar->bitmap).empty(), false);
    for (int i = 0; i < 7; ++i) {
        unsigned before = plat::pixel_rgb(cx(i) - 16, cy(i) - 12);
        EXPECT_EQ(click(i), commands[i]) << "item " << i + 1;
        EXPECT_EQ(plat::script_pending(), 0u);
        EXPECT_EQ(plat::pixel_rgb(cx(i) - 16, cy(i) - 12), before) << "normal picture after the release";
    }
}

// A click on an item the pointer already rests on: the sheet editor took the move that came with
// the press, so the bar sees the press first and the release right after it. The click is the
// item's, never a lost one that only brings up the tooltip.
TEST_F(MenuBar, PressThatCameWithTheMoveIsTheItemsClick) {
    const int commands[7] = {8, 1, 2, 3, 4, 6, 7};
    for (int i = 0; i < 7; ++i) {
        msStCu(cx(i), cy(i));
        plat::script_press(cx(i), cy(i));
        plat::script_release(cx(i), cy(i));
        EXPECT_EQ(Menu_Track_Bar(bar), commands[i]) << "item " << i + 1;
        EXPECT_EQ(plat::script_pending(), 0u);
        EXPECT_EQ(tooltips(bar->items[i].tooltip), 0) << "item " << i + 1;
    }
}

TEST_F(MenuBar, TooltipShowsOnceWhileThePointerStays) {
    int x = cx(1), y = cy(1);
    msStCu(x, y);
    plat::script_move(x, y);      // taken by the bar loop
    plat::script_move(x, y);      // first rest: the tooltip
    plat::script_move(x, y);      // a further rest only counts
    plat::script_move(x + 3, y);  // moving inside the item
    plat::script_move(x + 3, y);  // and resting again: no second tooltip
    plat::script_move(x, 200);    // out of the item and the bar
    EXPECT_EQ(Menu_Track_Bar(bar), 0);
    EXPECT_EQ(tooltips("Druckeinstellung"), 1);
    EXPECT_EQ(plat::script_pending(), 0u);
}

TEST_F(MenuBar, TooltipNearTheRightEdgeMovesInwards) {
    plat::set_fixed_font_metrics(10);
    int x = cx(6), y = cy(6);  // "Ende", 40 pixels wide: the box would end at x + 50
    msStCu(x, y);
    plat::script_move(x, y);
    plat::script_move(x, y);
    plat::script_move(x, 300);
    EXPECT_EQ(Menu_Track_Bar(bar), 0);
    plat::set_fixed_font_metrics(0);
    const plat::Drawn_Text *t = plat::find_drawn_text("Ende");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, (800 - 5) - 50 + 5);  // box right edge 5 pixels inside the screen
    EXPECT_EQ(t->y, y + 20 + RFONT_HEIGHT);
}

TEST_F(MenuBar, DisabledItemIsNeverChosen) {
    unsigned normal = plat::pixel_rgb(cx(3) - 16, cy(3) - 12);
    bar->items[3].state = 0;
    Menu_Draw_Bar(bar);
    EXPECT_NE(plat::pixel_rgb(cx(3) - 16, cy(3) - 12), normal);  // the disabled picture
    EXPECT_EQ(click(3), 0);
    EXPECT_EQ(plat::script_pending(), 0u);
    EXPECT_EQ(tooltips("drucken"), 0);
}

TEST_F(MenuBar, PointerOutsideReturnsAtOnceAndTimerIsRestored) {
    NXESetTimer(0);
    msStCu(10, 300);
    EXPECT_EQ(Menu_Track_Bar(bar), 0);
    EXPECT_EQ(click(2), 2);
    EXPECT_EQ(NXESetTimer(0), 0);  // tracking gave the previous setting back
}

TEST_F(MenuBar, SubmenuUnfoldsAndItsItemIsChosen) {
    static Menu_Bar_Item sub_items[1] = {{40, 30, {1, 51}, {1, 89}, {1, 127}, {1, 165}, 5, 5, 1, 42, nullptr, nullptr}};
    static Menu_Bar sub{1, 100, 60, 200, 100, nullptr, sub_items};
    static Menu_Bar_Item items[1] = {{40, 36, {44, 51}, {44, 89}, {44, 127}, {44, 165}, 10, 2, 1, 5, "mehr", &sub}};
    static Menu_Bar top{1, 100, 0, 300, 40, nullptr, items};
    sub.bitmap = top.bitmap = Menu_Buttons_Bitmap();
    long long slept = plat::sleep_total_ms();
    msStCu(130, 20);
    plat::script_move(130, 20);   // bar loop
    plat::script_move(130, 20);   // the submenu unfolds
    plat::script_move(125, 80);   // down across the gap into the submenu
    plat::script_move(125, 80);   // taken by the submenu's bar loop
    plat::script_press(125, 80);  // chooses the submenu's item
    plat::script_release(125, 80);
    EXPECT_EQ(Menu_Track_Bar(&top), 42);
    EXPECT_GE(plat::sleep_total_ms() - slept, 200);  // four unfolding steps of 0.05 s
    EXPECT_EQ(plat::script_pending(), 0u);
}

TEST_F(MenuBar, PinnedSubmenuStaysUntilAClickOutside) {
    static Menu_Bar_Item sub_items[1] = {{40, 30, {1, 51}, {1, 89}, {1, 127}, {1, 165}, 5, 5, 1, 42, nullptr, nullptr}};
    static Menu_Bar sub{1, 100, 60, 200, 100, nullptr, sub_items};
    static Menu_Bar_Item items[1] = {{40, 36, {44, 51}, {44, 89}, {44, 127}, {44, 165}, 10, 2, 1, 5, "mehr", &sub}};
    static Menu_Bar top{1, 100, 0, 300, 40, nullptr, items};
    sub.bitmap = top.bitmap = Menu_Buttons_Bitmap();
    msStCu(130, 20);
    plat::script_move(130, 20);     // bar loop
    plat::script_press(130, 20);    // unfolds and pins the submenu
    plat::script_release(130, 20);
    plat::script_move(250, 10);     // wandering up and away: a pinned submenu stays
    plat::script_move(260, 12);
    plat::script_press(260, 12);    // a click outside the item closes it and ends tracking
    plat::script_release(260, 12);
    EXPECT_EQ(Menu_Track_Bar(&top), 0);
    EXPECT_EQ(plat::script_pending(), 0u);
}

} // namespace

namespace {

// The program's button bar: each of the seven buttons (annex, print settings, preview, print,
// plot, help, end) carries a picture of its own above its word, in every state.
TEST(ProgramBar, EachButtonHasItsOwnPicture) {
    PlatPicture bmp;
    ASSERT_TRUE(Plat_Load_Picture(Menu_Buttons_Bitmap(), bmp));
    Menu_Bar *bar = Menu_Program_Bar();
    ASSERT_EQ(bar->item_count, 7);
    for (int state = 0; state < 4; ++state) {
        std::vector<std::string> marks;
        for (int i = 0; i < 7; ++i) {
            const Menu_Bar_Item &it = bar->items[i];
            int x0 = it.normal[0], y0 = state == 0 ? it.normal[1] : state == 1 ? it.hover[1] : state == 2 ? it.disabled[1] : it.pressed[1];
            std::string mark;
            int ink = 0;
            for (int y = y0 + 3; y < y0 + 23; ++y)  // the picture above the word
                for (int x = x0 + 9; x < x0 + 33; ++x) {
                    unsigned p = bmp.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(bmp.w) + static_cast<std::size_t>(x)] & 0xFFFFFFu;
                    bool dark = ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3 < 0xA8;
                    mark += dark ? '#' : '.';
                    ink += dark;
                }
            EXPECT_GT(ink, 15) << "button " << i << " state " << state;
            for (std::size_t j = 0; j < marks.size(); ++j) EXPECT_NE(mark, marks[j]) << "buttons " << j << " and " << i;
            marks.push_back(mark);
        }
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
