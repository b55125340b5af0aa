// Window-library calls used by the register dialogs and the screen drawing kit: register strips
// whose members are escape areas of the open sheet, button comments and frames,
// vector-text settings, fill patterns and saved screen rectangles with caller buffers.
#include "core.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "vexowin.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// One tab of the strip, reaching from m1 to m2 across; its height comes from the register. A
// member with m2 <= m1 is still counted, but gets no escape area and is not drawn; escape stays 0
// when no area was made.
struct Member {
    int m1, m2, state, code, escape;
};
// The tabs stand between y1 and strip_bottom, the page frame between strip_bottom and y2. selected
// counts members from 1, not from 0.
struct Register {
    int x1, y1, x2, y2, strip_bottom;
    int selected = 1;
    std::vector<Member> members;
};

std::map<int, Register> g_registers;
// Only ever grows, so the number of a removed register is not given out again.
int g_next_register = 1;
std::map<int, std::string> g_comments;
int g_click_outside = 0;
const unsigned short *g_pattern = nullptr;
double g_expansion = 1.0, g_spacing = 0.0, g_height = 13.0, g_orientation = 0.0;

Register *find_register(int reg) {
    auto it = g_registers.find(reg);
    return it == g_registers.end() ? nullptr : &it->second;
}

} // namespace

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int strip_bottom) {
    int id = g_next_register++;
    g_registers[id] = Register{x1, y1, x2, y2, strip_bottom, 1, {}};
    return id;
}

// Returns the member's handle, register number times 1000 plus its place from 1: the second member
// of register 3 is 3002. This holds for up to 999 members in a register. An unknown register gives
// 0.
int Add_Member_to_Register(int reg, int m1, int m2, int state, int code) {
    Register *r = find_register(reg);
    if (!r) return 0;
    int escape = 0;
    if (state == 1 && m2 > m1) escape = Add_Escape_Area_to_PS(m1, r->y1, m2, r->strip_bottom, 0, code);
    r->members.push_back(Member{m1, m2, state, code, escape});
    return reg * 1000 + (int)r->members.size();
}

// Splits the handle again: 3002 is register 3, member 2. A handle that fits no member changes
// nothing; a valid one redraws the strip at once.
void Set_Selected_Register_Member(int member) {
    Register *r = find_register(member / 1000);
    int index = member % 1000;
    if (!r || index < 1 || index > (int)r->members.size()) return;
    r->selected = index;
    Draw_Register_of_PS(member / 1000);
}

int Get_Selected_Register_Member(int reg) {
    Register *r = find_register(reg);
    return r && r->selected ? reg * 1000 + r->selected : 0;
}

void Draw_Register_of_PS(int reg) {
    Register *r = find_register(reg);
    if (!r) return;
    int fg, vp[4];
    pxQFgc(&fg);
    pxQVwp(vp);
    // Member and frame coordinates count from the window's corner, so the caller's viewport is set
    // aside here and put back at the end, as is its colour.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int white = Plat_Rgb(255, 255, 255), dark = Plat_Rgb(64, 64, 64);
    for (std::size_t k = 0; k < r->members.size(); ++k) {
        const Member &m = r->members[k];
        if (m.m2 <= m.m1) continue;
        bool sel = (int)k + 1 == r->selected;
        // The selected tab rises 3 pixels above the others.
        int top = sel ? r->y1 : r->y1 + 3;
        pxFgc(white);
        pxLine(m.m1, r->strip_bottom, m.m1, top);
        pxLine(m.m1, top, m.m2, top);
        pxFgc(dark);
        pxLine(m.m2, top, m.m2, r->strip_bottom);
        // The other tabs are closed at the bottom; the selected one stays open there, so it joins
        // the page below.
        if (!sel) {
            pxFgc(white);
            pxLine(m.m1, r->strip_bottom, m.m2, r->strip_bottom);
        }
    }
    // the page frame below the strip
    pxFgc(white);
    // White on the left, dark at the bottom and right: the same light and shade as on the tabs.
    pxLine(r->x1, r->strip_bottom, r->x1, r->y2);
    pxFgc(dark);
    pxLine(r->x1, r->y2, r->x2, r->y2);
    pxLine(r->x2, r->strip_bottom, r->x2, r->y2);
    pxView(vp[0], vp[1], vp[2], vp[3]);
    pxFgc(fg);
    pxFlsh();
}

void Remove_Register_from_PS(int reg) { g_registers.erase(reg); }

// A null text is kept as an empty comment, so the query then answers "" and not the null it gives
// for a button that was never set.
void Set_Comment_to_Button_PS(int button, const char *text) { g_comments[button] = text ? text : ""; }
const char *Comment_of_Button_PS(int button) {
    auto it = g_comments.find(button);
    return it == g_comments.end() ? nullptr : it->second.c_str();
}
void Reset_Button_Frame(int) {}
void Change_Action_State_PS(int button, int state) { Change_Activity_PS(button, state ? 1 : 0); }
void Snap_Colored_Layout_of_Single_Button(int) {}
void Set_ClickOutsideEvent_to_PS(int code) { g_click_outside = code; }
void NXESetMinMaxSize(int minw, int minh, int maxw, int maxh) {
    plat::log_event("MINMAX " + std::to_string(minw) + " " + std::to_string(minh) + " " + std::to_string(maxw) + " " +
                    std::to_string(maxh));
    if (const plat::core::Backend *b = plat::core::backend(); b && b->set_size_range) b->set_size_range(minw, minh, maxw, maxh);
}

// Keeps the pointer, not a copy, so the caller's rows must stay alive while the pattern is set.
void pxSUFA(const unsigned short *rows) { g_pattern = rows; }
void pxSFA(int pattern) {
    if (pattern == 0) g_pattern = nullptr;
}
void pxExpF(double f) { g_expansion = f; }
void pxSpac(double s) { g_spacing = s; }
void pxChH(double h) { g_height = h; }
void pxOrnt(double angle) { g_orientation = angle; }

// Scales the raster width by height and expansion, then adds the spacing for each character. A
// raster width of 100 for 10 characters at height 26, expansion 1 and spacing 0.1 gives 100 * 2 +
// 10 * 0.1 * 26 = 226. Only the right edge is changed; a negative count means the whole string.
void pxQGTX(const char *text, int count, int box[4]) {
    pxQTxX(text, count, box);
    double f = g_height / 13.0 * g_expansion;
    int n = text ? (count < 0 ? (int)std::strlen(text) : count) : 0;
    box[2] = box[0] + (int)std::lround((box[2] - box[0]) * f + n * g_spacing * g_height);
}

void pxGBTt(int x, int y, const char *text, int count, int align) {
    if (!text || !*text) return;
    pxBTxt(x, y, x, y, text, count, align);
}

// The same for every rectangle, because the caller's buffer holds just the four coordinates.
int pxQSvR(int, int, int, int) { return 4 * (int)sizeof(int); }
void pxSvRc(int x1, int y1, int x2, int y2, void *buf) {
    if (!buf) return;
    int r[4] = {x1, y1, x2, y2};
    std::memcpy(buf, r, sizeof r);
    Save_Screen_Rectangle(x1, y1, x2, y2);
}
// The target position is ignored: the rectangle goes back to the place stored by pxSvRc, so the
// buffer must have been filled there first.
void pxStRc(int, int, void *buf) {
    if (!buf) return;
    int r[4];
    std::memcpy(r, buf, sizeof r);
    Restore_Screen_Rectangle(r[0], r[1], r[2], r[3]);
    pxFlsh();
}

// ---- the file-name dialog ----

namespace {

plat::File_Dialog_Call g_last_file_dialog;

// The start folder for the chooser: '\' read as '/', a Windows drive ("C:\") replaced by the
// user's home folder.
std::string chooser_folder(const char *start_dir) {
    std::string d = start_dir ? start_dir : "";
    std::replace(d.begin(), d.end(), '\\', '/');
    if (d.size() >= 2 && std::isalpha(static_cast<unsigned char>(d[0])) && d[1] == ':') {
        const char *home = std::getenv("HOME");
        // With HOME=/home/u, "C:/DATA" becomes "/home/u/DATA"; "C:DATA" gives the same, as the
        // missing slash is put in.
        d = std::string(home && *home ? home : "/") + (d.size() > 2 && d[2] == '/' ? d.substr(2) : "/" + d.substr(2));
    }
    return d;
}

// "NAME (PATTERN)" as the chooser's "NAME\tPATTERN"; "*.*" matches every file.
std::string chooser_filter(const char *filter) {
    std::string f = filter ? filter : "";
    // The last " (" is taken, so the name may hold brackets itself: "Text (old) (*.txt)" splits
    // into "Text (old)" and "*.txt". A filter without this form is returned unchanged.
    std::size_t open = f.rfind(" (");
    if (open == std::string::npos || f.empty() || f.back() != ')') return f;
    std::string pattern = f.substr(open + 2, f.size() - open - 3);
    if (pattern == "*.*") pattern = "*";
    return f.substr(0, open) + "\t" + pattern;
}

} // namespace

const plat::File_Dialog_Call &plat::last_file_dialog() { return g_last_file_dialog; }

// Returns 1 with the path in buf, or 0 on a cancel or an unusable buffer; on 0 neither buf nor
// disk_name is written.
int Plat_File_Name_Dialog(int mode, const char *title, const char *start_dir, const char *filter, char *buf, int size,
                          std::string *disk_name) {
    if (!buf || size < 1) return 0;
    // Recorded before the answer is known, so cancelled calls show up too.
    g_last_file_dialog = {mode, title ? title : "", start_dir ? start_dir : "", filter ? filter : ""};
    std::string chosen;  // the path as the disk names it
    if (const plat::core::Backend *b = plat::core::backend(); b && b->choose_file) {
        if (!b->choose_file(mode == 8196, plat::cp850_to_utf8(title ? title : ""),
                            plat::cp850_to_utf8(chooser_folder(start_dir)), plat::cp850_to_utf8(chooser_filter(filter)),
                            chosen))
            return 0;
    } else {
        bool answered = false;
        if (!plat::core::take_file_answer(answered, chosen)) {
            // a test that forgot the answer stops here; a batch run never waits: a cancel
            if (plat::core::strict() && plat::headless::in_test())
                throw plat::ScriptError(std::string("headless: the file-name dialog \"") + (title ? title : "") +
                                        "\" has no scripted answer (file PATH or file cancel)");
            return 0;
        }
        // A scripted cancel, as opposed to no script entry at all, which is handled above.
        if (!answered) return 0;
    }
    if (disk_name) *disk_name = chosen;
    const std::string path = plat::path_text(chosen);
    // A longer path is cut without notice: size 10 leaves 9 bytes and the closing zero. disk_name
    // gets the full path.
    std::size_t n = std::min(path.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buf, path.data(), n);
    buf[n] = '\0';
    return 1;
}
