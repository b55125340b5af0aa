// Headless message boxes: batch runs write to standard error and never wait; tests log the boxes
// and answer them from a script, and an unscripted box stops the test naming the box.
#include "plat_cp850.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "vexowin_input.h"
#include "vexowin_msg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if __has_include(<FL/Enumerations.H>)
#define HAVE_FLTK_BOXES 1
#endif

void plat_fltk_message_boxes(bool on);

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;

TEST(MessageBoxes, ScriptAnswersQuestionsAndTheLogKeepsTheBoxes) {
    hl::begin_test();
    hl::script("answer yes\n# comment\nok\nanswer no\n");
    Init_Message();
    Set_Message_Title("Frage");
    Fill_Message("Weiter?");
    Set_Message_Symbol(0);
    EXPECT_EQ(Answer_is_Yes(1), 1);
    Init_Message();
    Fill_Message("Größe"_cp);
    EXPECT_EQ(Draw_Message(), 1);
    Init_Message();
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(hl::script_left(), 0);
    ASSERT_EQ(hl::boxes().size(), 3u);
    EXPECT_EQ(hl::boxes()[0].call, "Answer_is_Yes");
    EXPECT_EQ(hl::boxes()[0].title, "Frage");
    EXPECT_EQ(hl::boxes()[0].symbol, 0);
    EXPECT_EQ(hl::boxes()[1].lines[0], "Gr\x94\xE1" "e");
    EXPECT_NE(hl::log_text().find("MSGBOX title= lines=[Größe] symbol=-1 -> 1"), std::string::npos);
    hl::end_test();
}

TEST(MessageBoxes, UnscriptedQuestionStopsTheTestNamingTheBox) {
    hl::begin_test();
    Init_Message();
    Fill_Message("Datei überschreiben?"_cp);
    try {
        Answer_is_Yes(1);
        FAIL() << "no stop";
    } catch (const hl::Unscripted_Box &e) {
        std::string why = e.what();
        EXPECT_NE(why.find("Answer_is_Yes"), std::string::npos);
        EXPECT_NE(why.find("Datei überschreiben?"), std::string::npos);
    }
    // an informational box without its "ok" stops the test at the default strictness too, naming it
    try {
        PrintMessage("a %d\nb", 5);
        FAIL() << "no stop";
    } catch (const hl::Unscripted_Box &e) {
        EXPECT_NE(std::string(e.what()).find("PrintMessage \"\" [a 5 | b]"), std::string::npos) << e.what();
    }
    hl::queue_ok();
    PrintMessage("a %d\nb", 5);
    ASSERT_EQ(hl::boxes().size(), 3u);
    EXPECT_EQ(hl::boxes()[2].lines, (std::vector<std::string>{"a 5", "b"}));
    hl::begin_test(0);
    PrintMessage("x");  // lenient: logged and answered "ok"
    EXPECT_EQ(hl::boxes().size(), 1u);
    hl::begin_test(2);
    EXPECT_THROW(PrintMessage("x"), hl::Unscripted_Box);
    hl::queue_answer(true);
    EXPECT_THROW(Draw_Message(), hl::Unscripted_Box);   // the next item answers a question, not this box
    hl::end_test();
}

// While a gatherer is set, the boxes that only inform go into it, in order and with their lines,
// and none shows (an unscripted one would stop the test); a question still asks, and after the
// gathering ends the boxes show again.
TEST(MessageBoxes, GatheredBoxesAreKeptForTheCallerAndQuestionsStillAsk) {
    hl::begin_test();
    std::vector<Plat_Message_Box> gathered;
    EXPECT_EQ(Plat_Gather_Message_Boxes(&gathered), nullptr);
    PrintMessage("erste Zeile\nzweite %d", 2);
    Init_Message();
    Set_Message_Title("Hinweis");
    Fill_Message("dritte");
    EXPECT_EQ(Draw_Message(), 1);
    hl::queue_answer(true);
    Init_Message();
    Fill_Message("Weiter?");
    EXPECT_EQ(Answer_is_Yes(1), 1);
    EXPECT_EQ(Plat_Gather_Message_Boxes(nullptr), &gathered);
    ASSERT_EQ(gathered.size(), 2u);
    EXPECT_EQ(gathered[0].lines, (std::vector<std::string>{"erste Zeile", "zweite 2"}));
    EXPECT_EQ(gathered[1].title, "Hinweis");
    EXPECT_EQ(gathered[1].lines, (std::vector<std::string>{"dritte"}));
    ASSERT_EQ(hl::boxes().size(), 1u) << "only the question was shown";
    EXPECT_EQ(hl::boxes()[0].call, "Answer_is_Yes");
    EXPECT_THROW(PrintMessage("danach"), hl::Unscripted_Box);
    hl::end_test();
}

TEST(MessageBoxes, BatchRunWritesToStandardErrorAndAnswersNo) {
    hl::end_test();
    testing::internal::CaptureStderr();
    Init_Message();
    Set_Message_Title("Hinweis");
    Fill_Message("Maß"_cp);
    EXPECT_EQ(Draw_Message(), 1);
    EXPECT_EQ(Answer_is_Yes(1), 0);
    PrintMessage("%s", "50 %");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Hinweis:\nMaß\nHinweis:\nMaß\n(-> Nein)\n50 %\n");
}
} // namespace

#ifdef HAVE_FLTK_BOXES
// The window's own boxes (drawn as sheets, answered from the input queue) and the clicks around
// them: a click waiting when a box opens is not the box's and acts once the box is answered; the
// press that brought the box, its release already waiting, ends with the box and leaves the next
// click to the page. Both with Return answering the box.
TEST(MessageBoxes, WindowBoxLeavesTheClicksAroundItToThePage) {
    struct Case {
        const char *name;
        bool held;  // the press that brought the box was taken, its release waits
    } cases[] = {{"a click waiting", false}, {"the release of the press that brought the box", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        plat::script_reset(1024, 768);
        plat_fltk_message_boxes(true);
        if (c.held) {
            plat::script_press(50, 50);
            Get_Mouse_Event();
            ASSERT_EQ(M_LEFT, 1);
            plat::script_release(50, 50);
        }
        plat::script_click(300, 200);
        plat::script_key(13);
        EXPECT_NO_THROW(PrintMessage("Fehler bei Berechnung")) << "the box waited for another click";
        EXPECT_EQ(M_LEFT, 0) << "the button stays down after the box";
        // the page gets the click: its press, then its release
        ASSERT_EQ(plat::script_pending(), 2u);
        Get_Mouse_Event();
        EXPECT_EQ(M_LEFT, 1);
        EXPECT_EQ(M_XPOS, 300);
        EXPECT_EQ(M_YPOS, 200);
        Get_Mouse_Event();
        EXPECT_EQ(M_LEFT, 0);
        EXPECT_EQ(plat::script_pending(), 0u);
        plat_fltk_message_boxes(false);
        plat::script_reset(1024, 768);
    }
}
#endif

namespace {
TEST(MessageBoxes, EveryTestStartsInTestMode) {
    EXPECT_TRUE(plat::headless::in_test());
    Init_Message();
    Fill_Message("Speichern?");
    EXPECT_THROW(Answer_is_Yes(1), plat::headless::Unscripted_Box);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
