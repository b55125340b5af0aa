// Message boxes and the help viewer. A box is built with Init_Message, Set_Message_Title,
// Set_Message_Symbol and Fill_Message (one call per line) and shown with Draw_Message (OK),
// Answer_is_Yes (yes / no) or Show_Message (no wait, removed by Quit_Message). PrintMessage shows a
// formatted text, '\n' splitting lines. Texts are code page 850.
#pragma once

#include <string>
#include <vector>

void Init_Message(void);
void Set_Message_Title(const char *title);
// Symbol of the box: 0 question, 4 wait, other numbers information, warning, error.
void Set_Message_Symbol(int symbol, int a = 1, int b = 0, int c = 0);
void Fill_Message(const char *line);
// Shows the box and waits until it is closed; returns 1.
int Draw_Message(void);
void Show_Message(void);
void Quit_Message(void);
// Shows the box as a question; dflt 1 makes "yes" the default button. Non-zero for yes.
int Answer_is_Yes(int dflt);
void PrintMessage(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// While a page is built anew and drawn, the boxes its checks bring (Draw_Message, PrintMessage)
// wait, so that they open over the page as it is then drawn and not over what the screen showed
// before: 1 holds them, 0 shows those held, in their order. A question, and a box of a dialog
// that opened meanwhile, is shown at once (the held ones before a question). Boxes without a
// screen are never held.
void Plat_Hold_Message_Boxes(int on);

void Init_Helpview(const char *dir, const char *file);
void Helpview(const char *topic);

// The interactive layer installs this to show boxes on the screen; while it is null the boxes are
// headless (standard error in a batch run, log and script in tests). call is the entry's name;
// dflt the default answer of a question. Returns what the entry returns.
struct Plat_Message_Box {
    std::string title;
    std::vector<std::string> lines;
    int symbol = -1;
};
extern int (*Plat_Message_Box_Hook)(const char *call, const Plat_Message_Box &box, int dflt);
// While a gatherer is set, the boxes that only inform (Draw_Message, PrintMessage) are added to it
// instead of shown, for the caller to say what they say in a box of its own; questions show as
// ever. Null ends the gathering. Returns the gatherer set before (null: none).
std::vector<Plat_Message_Box> *Plat_Gather_Message_Boxes(std::vector<Plat_Message_Box> *into);
