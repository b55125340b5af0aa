// The interactive run of the bracket program: one frameless full-screen sheet with a register of
// seven tabs, the picture button bar and the work area holding one scrollable view area; the main
// loop builds the current tab's page, waits in the sheet editor and acts on the code it answers;
// the end dialog saves (output list, then the input file, whole or not at all) or quits.
#include "main_start.h"

#include "bracket_record.h"
#include "bracket_record_check.h"
#include "bracket_record_finite.h"
#include "gfx_colours.h"
#include "bracket_record_file.h"
#include "konsole_exchange.h"
#include "konsole_followers.h"
#include "konsole_load_pages.h"
#include "konsole_pages.h"
#include "konsole_report.h"
#include "main_names.h"
#include "mat_record.h"
#include "menu_bar.h"
#include "annex_active.h"
#include "annex_selection.h"
#include "annex_set.h"
#include "olist_errlist.h"
#include "oliprops_page.h"
#include "page_widgets.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "plat_list_view.h"
#include "rec_version.h"
#include "safety.h"
#include "svarea.h"
#include "tool_start.h"
#include "vexogrft_render.h"
#include "vexowin.h"
#include "vexowin_env.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

int g_tab = 1;                 // 1 general data .. 7 results
double g_scroll[7][2];
int g_area = -1;               // view area of the work area
int g_work_escape = 0;
int g_flag_cell = 1;
int g_dx = 0, g_dy = 0;        // sheet displacement, kept up to date by the library
int g_register = 0;
int g_members[7];
std::string g_frame_title;

Menu_Bar *g_bar = nullptr;

// A size change of the window: the sheet is laid out anew for the new size before the page is
// drawn again. With the main sheet on top its editor, or a page's wait for the pointer, is ended
// for it at once; while a dialog stands over it, the change is taken when the dialog has gone.
int g_resized = 0;
int g_main_sheet_depth = 0;
int on_size(int, int) {
    g_resized = 1;
    if (Prop_Sheet_Depth() == g_main_sheet_depth) Set_Prop_Sheet_ReturnFlag(&g_resized);
    return 0;
}
// The smallest window that still holds the register tabs beside the button bar, whose first item
// stands 10 pixels left of the bar.
constexpr int kMinWidth = 4 + 71 * 7 + 8 + 331, kMinHeight = 300;

const char *const kTabCaption[7] = {"Allgemein", "Stütze"_cp, "Anschluss rechts", "Anschluss links",
                                    "Lasten GZT", "Lasten Ermüdung"_cp, "Ergebnisse"};
// The code the sheet answers for F1: the help of the page shown, as "Hilfe" of the bar.
constexpr int kHelpKeyCode = 10100;
const char *const kHelpTopic[7] = {"di322_register1", "di322_register2", "di322_register3", "di322_register3",
                                   "di322_register5", "di322_register6", "di322_register7"};

bool picture_installed(const char *name) {
    const char *data = NXEGetEnv("DATA");
    if (!data) return false;
    std::string path = std::string(data) + "/" + name;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

// The tab captions: the strip of "Buttons.bmp", or the caption texts when it is not installed.
// They are drawn on every turn of the main loop (a wheel notch over the page is one), so the strip
// is cleared first: smoothed text drawn over itself grows heavier with every turn. The register's
// lines, cleared with it, are drawn after the captions (Set_Selected_Register_Member), which also
// takes away the raised top of a tab no longer selected.
void draw_tab_captions() {
    pxFgc(GetNXEColor(-1));
    pxRect(4, 6, 4 + 71 * 7, 50);
    pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);
    if (picture_installed("Buttons.bmp")) return;
    // in the page font; a caption wider than its tab goes on two lines, split at its blank
    Pop_RFont(RFONT_NORMAL);
    auto width = [](const std::string &t) {
        int box[4];
        pxQTxX(t.c_str(), -1, box);
        return box[2] - box[0];
    };
    for (int i = 0; i < 7; ++i) {
        const int x1 = 4 + 71 * i, x2 = x1 + 70;
        const std::string t = kTabCaption[i];
        std::vector<std::string> lines = {t};
        const std::size_t blank = t.find(' ');
        if (width(t) > 62 && blank != std::string::npos) lines = {t.substr(0, blank), t.substr(blank + 1)};
        pxFgc(i + 1 == g_tab ? Plat_Rgb(0, 0, 0) : Plat_Rgb(64, 64, 64));
        int y = lines.size() == 1 ? 36 : 29;
        for (const std::string &l : lines) {
            pxText((x1 + x2 - width(l)) / 2, y, l.c_str(), -1);
            y += 14;
        }
    }
    Push_RFont();
}

// The annex in force, "NA: <name>", reads whole: between the tabs and the button bar where it
// fits there, on one line or split at a blank on two, as the tab captions are; else on a row of
// its own below the tabs, which the work area makes room for. Only a name wider than the whole
// window is cut, with "..." at its end.
constexpr int kAnnexX = 4 + 71 * 7 + 8;  // the room beside the tabs begins here
constexpr int kWorkTop = 55;             // the work area's top below the tabs
constexpr int kAnnexRow = 20;            // the height of the annex's own row

int label_width(const std::string &t) {
    Pop_RFont(RFONT_NORMAL);
    int box[4];
    pxQTxX(t.c_str(), -1, box);
    Push_RFont();
    return box[2] - box[0];
}

struct Annex_Label {
    std::vector<std::string> lines;  // beside the tabs: one or two; on its own row: one
    bool own_row = false;
};

Annex_Label annex_label() {
    const std::string text = std::string("NA: ") + Nad_Display_Name();
    const int room = NPIXEL_X - 321 - 8 - kAnnexX;
    if (label_width(text) <= room) return {{text}, false};
    // the split at a blank whose wider line is the narrowest
    Annex_Label best{{}, true};
    int best_width = room + 1;
    for (std::size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
        const std::string first = text.substr(0, blank), second = text.substr(blank + 1);
        const int width = std::max(label_width(first), label_width(second));
        if (width < best_width) best = {{first, second}, false}, best_width = width;
    }
    if (!best.own_row) return best;
    return {{text}, true};
}

// The top of the work area: below the annex's row where it has one.
int work_top() { return annex_label().own_row ? kWorkTop + kAnnexRow : kWorkTop; }
int g_work_top = kWorkTop;  // the top the sheet was laid out with

void draw_annex_in_force() {
    const int W = NPIXEL_X;
    Annex_Label label = annex_label();
    pxFgc(GetNXEColor(-1));
    if (W - 321 - 8 > kAnnexX) pxRect(kAnnexX, 8, W - 321 - 8, 52);
    int x = kAnnexX, y = label.lines.size() == 1 ? 36 : 29;
    if (label.own_row) {
        // under the room where it would stand, moved left as far as its width needs
        std::string &text = label.lines.front();
        const int left = 13, right = W - 14;
        while (text.size() > 8 && label_width(text) > right - left) text = text.substr(0, text.size() - 4) + "...";
        x = std::max(left, std::min(kAnnexX, right - label_width(text)));
        y = kWorkTop + 14;
        pxFgc(GetNXEColor(-1));
        pxRect(9, kWorkTop, W - 14, g_work_top - 1);
    }
    Pop_RFont(RFONT_NORMAL);
    pxFgc(Plat_Rgb(64, 64, 64));
    for (const std::string &line : label.lines) {
        pxText(x, y, line.c_str(), -1);
        y += 14;
    }
    Push_RFont();
}

// The record and the annex block behind it: the contents of the input file.
int write_input_file(FILE *file, void *data) {
    Konsole_Record *r = static_cast<Konsole_Record *>(data);
    if (Konsole_Write_Record(file, r) != 0) return 1;
    Nad_Write_Active_Block(file);
    return std::ferror(file) ? 1 : 0;
}

// The output list, its PDF and the plot file written with it, as they were when the run
// started, read before the list is first written (preview, print, plot or save): quitting
// without saving puts them back, so that the list on disk always belongs to the input file on
// disk. A print that wrote the PDF made an output the user asked for: the PDF, and the list and
// plot file it was made from, then stand as they were printed (adopt_printed_list).
struct Start_File {
    std::string path;
    bool existed = false;
    std::string bytes;
};
bool g_start_kept = false;
std::vector<Start_File> g_start_files;

std::string component_file(const char *suffix) {
    const char *name = Path_Base_With_Suffix(suffix);
    if (!name) return {};
    std::string path = name;
    if (path.find('/') == std::string::npos) path = std::string(Path_Get_Component_Dir()) + "/" + path;
    return path;
}

// The PDF of ours beside a list: the list's name with ".pdf" for its extension.
std::string pdf_beside(const std::string &list) {
    std::size_t slash = list.find_last_of('/'), dot = list.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return list.substr(0, dot) + ".pdf";
    return list + ".pdf";
}

bool read_whole(const std::string &path, std::string &bytes) {
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes.clear();
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

void keep_start_list() {
    if (g_start_kept) return;
    const std::string list = component_file(Main_Output_Suffix());
    g_start_files.clear();
    // the list first, its PDF after it: put back in this order, the PDF is never older
    for (const std::string &path : {list, std::string(Main_Plot_File_Name()), pdf_beside(list)}) {
        if (path.empty()) continue;
        Start_File f;
        f.path = path;
        f.existed = read_whole(path, f.bytes);
        if (!f.existed) f.bytes.clear();
        g_start_files.push_back(std::move(f));
    }
    g_start_kept = true;
}

int write_bytes(FILE *file, void *data) {
    const std::string *bytes = static_cast<const std::string *>(data);
    return std::fwrite(bytes->data(), 1, bytes->size(), file) == bytes->size() ? 0 : 1;
}

// Ending without saving: the files of the list as they were at the start.
void restore_start_list() {
    if (!g_start_kept) return;
    for (Start_File &keep : g_start_files) {
        if (!keep.existed) {
            std::remove(keep.path.c_str());
            continue;
        }
        std::string current;
        if (read_whole(keep.path, current) && current == keep.bytes) continue;
        if (Main_Write_File(keep.path.c_str(), write_bytes, &keep.bytes) != 0)
            PrintMessage("%s kann nicht wiederhergestellt werden.", Path_Name_Text(keep.path.c_str()).c_str());
    }
    g_start_kept = false;
    g_start_files.clear();
}

// The identity of a file's data (device, inode and change time); {} when there is no file.
struct File_Stamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    timespec changed{};
    bool operator==(const File_Stamp &o) const {
        return exists == o.exists && dev == o.dev && ino == o.ino && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};
File_Stamp stamp_of(const std::string &path) {
    struct stat st;
    File_Stamp s;
    if (stat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.changed = st.st_ctim;
    return s;
}

// After a print that wrote the PDF: the files of the list as they now stand are those that
// quitting without saving keeps (the next list written is put back to them).
void adopt_printed_list() {
    g_start_kept = false;
    g_start_files.clear();
}

// The output list written anew from the data on screen. A PDF of ours beside it is rendered
// again from the new list (removed when that fails), unless the caller renders it at once.
int write_list(bool pdf_follows) {
    keep_start_list();
    const int failed = Main_Write_Output_List();
    if (failed != 0 || pdf_follows) return failed;
    const std::string list = component_file(Main_Output_Suffix()), pdf = pdf_beside(list);
    struct stat st;
    if (stat(pdf.c_str(), &st) != 0) return failed;
    std::string error;
    if (OliRender_File(list, pdf, &error) != 0) std::remove(pdf.c_str());
    return failed;
}

// The drawing viewer started by this run ends with it: it reads " 9999" from its data file as
// the word to end (and deletes the file).
int write_viewer_end(FILE *file, void *) { return std::fprintf(file, " 9999\n") < 0; }
void end_viewer() {
    if (!Tool_Sketch_Viewer_Running()) return;
    if (Main_Write_Component_File(Main_Viewer_Data_Suffix(), write_viewer_end, nullptr) != 0) return;
    // The viewer looks for its file every 100 ms. While it runs it is given up to 3 s to take
    // the file (a busy machine can delay it well beyond its period); one that has ended or does
    // not take it leaves no file behind.
    const std::string file = component_file(Main_Viewer_Data_Suffix());
    struct stat st;
    for (int i = 0; i < 60 && stat(file.c_str(), &st) == 0; ++i) {
        if (i >= 16 && !Tool_Sketch_Viewer_Running()) break;
        usleep(50000);
    }
    const bool taken = stat(file.c_str(), &st) != 0;
    std::remove(file.c_str());
    // One that has taken its word is still reading it: it is given up to 5 s to end on its own
    // terms. One that has not taken it by now, or does not end, ends all the same.
    for (int i = 0; taken && i < 100 && Tool_Sketch_Viewer_Running(); ++i) usleep(50000);
    Tool_End_Sketch_Viewer();
}

// The close button, granted: as "beenden ohne zu speichern".
int close_request() {
    int answer = Main_On_Close_Request();
    if (answer == 0x8000) {
        restore_start_list();
        end_viewer();
    }
    return answer;
}

// The lines of a text each into the box being filled.
void fill_lines(const std::string &text) {
    std::size_t from = 0;
    for (std::size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
        Fill_Message(text.substr(from, nl - from).c_str());
    Fill_Message(text.substr(from).c_str());
}

// "speichern und beenden": the output list, then the input file. 0 saved; otherwise the user is
// told and the previous input file is left as it was. A list that cannot be written is reported
// and the input is saved all the same.
int save_input() {
    // a file the run could not read is kept before anything is written over it
    if (Main_Keep_Unreadable_Input() != 0) {
        Init_Message();
        Set_Message_Title("Fehler beim Speichern");
        Fill_Message("Die unlesbare Eingabedatei kann nicht gesichert werden!");
        fill_lines(Main_Write_Failure_Lines());
        Fill_Message("Die Daten wurden nicht gespeichert.");
        Draw_Message();
        return 1;
    }
    if (write_list(false) != 0) PrintMessage("%s", Main_List_Failure_Text().c_str());
    Tab_Commit_Page_State(Main_Get_Record());
    const int failed = Main_Write_Component_File(Main_Input_Suffix(), write_input_file, Main_Get_Record());
    Tab_Load_Page_State(Main_Get_Record());
    if (failed == 0) return 0;
    Init_Message();
    Set_Message_Title("Fehler beim Speichern");
    Fill_Message("Die Eingabedatei kann nicht geschrieben werden!");
    fill_lines(Main_Write_Failure_Lines());
    Fill_Message("Die Daten wurden nicht gespeichert.");
    Draw_Message();
    return 1;
}

// Preview (view 1) or print (view 0) of the output list written anew.
void show_list(int view) {
    if (Main_Large_Output_Pending() && !Main_Confirm_Large_Output()) return;
    if (write_list(true) != 0) {
        PrintMessage("%s\n%s", Main_List_Failure_Text().c_str(),
                     view ? "Die Vorschau wird nicht angezeigt." : "Es wird nichts gedruckt.");
        return;
    }
    const char *list = Path_Base_With_Suffix(Main_Output_Suffix());
    if (view) {
        Plat_View_List(Main_Identifier(), list ? list : "");
        return;
    }
    const std::string pdf = pdf_beside(component_file(Main_Output_Suffix()));
    const File_Stamp before = stamp_of(pdf);
    Plat_Print_List(Main_Identifier(), list ? list : "");
    const File_Stamp after = stamp_of(pdf);
    if (after.exists && !(after == before)) adopt_printed_list();
}

void setup_sheet() {
    int W = NPIXEL_X, H = NPIXEL_Y;
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, W - 1, H - 1, 0, 0, "", 120, 1);
    pxFgc(GetNXEColor(-1));
    pxRect(0, 0, W - 1, H - 1);
    draw_tab_captions();
    Set_Help_Key_to_PS(kHelpKeyCode);
    g_register = Add_Register_to_PS(4, 6, W - 6, H - 6, 50);
    for (int i = 0; i < 7; ++i) g_members[i] = Add_Member_to_Register(g_register, 4 + 71 * i, 4 + 71 * i + 70, 1, 10001 + i);
    g_bar = Menu_Program_Bar();
    g_bar->x1 = W - 321;
    g_bar->x2 = W - 6;
    int bar = Add_Escape_Area_to_PS(g_bar->x1, g_bar->y1, g_bar->x2, g_bar->y2, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(bar, 1);
    g_work_top = work_top();
    g_work_escape = Add_Escape_Area_to_PS(9, g_work_top, W - 26, H - 26, 1, 100);
    g_area = SvArea_Create(9, g_work_top, W - 14, H - 14, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(g_work_escape, 1);
    SvArea_Set_Active(g_area, 0);
    g_flag_cell = 1;
    SvArea_Set_Flag_Pointer(g_area, &g_flag_cell);
}

// The sheet laid out anew for the window's new size (the tab and its scroll position kept).
void relayout_sheet() {
    g_resized = 0;
    Set_Prop_Sheet_ReturnFlag(nullptr);
    double *pair = g_scroll[g_tab - 1];
    SvArea_Sync_Scroll(g_area);
    SvArea_Get_Scroll_Fraction(g_area, &pair[0], &pair[1]);
    SvArea_Close(g_area);
    Remove_Register_from_PS(g_register);
    Undefine_Prop_Sheet();
    const int W = NPIXEL_X, H = NPIXEL_Y;
    Init_Mouse_Move_Restriction(0, 0, W - 1, H - 1);
    Set_Prop_Sheet_Screen_Base(2, 2, W - 10, H - 10);
    setup_sheet();
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&g_dx, &g_dy);
}

// Builds the page of the current tab into the work area. The drawers lay a page out from x 10 to
// right - 30, and the view area counts 10 pixels beyond each element into the page's width: a
// page fits the view's visible width (the vertical slider's room left out) with right set to
// that width plus 20, so the horizontal slider shows only below the page's real width.
void draw_tab() {
    int view_w = 0;
    SvArea_Get_View_Size(g_area, &view_w, nullptr);
    const int right = view_w + 20, bottom = NPIXEL_Y - 1;
    // the boxes of the connection pages name the side a field belongs to
    SvArea_Set_Field_Part(g_tab == 3 || g_tab == 4 ? kTabCaption[g_tab - 1] : "");
    switch (g_tab) {
    case 1: Tab_Draw_General(g_area, g_dx, g_dy, right, bottom); break;
    case 2: Tab_Draw_Column(g_area, g_dx, g_dy, right, bottom); break;
    case 3: Tab_Draw_Right_Connection(g_area, g_dx, g_dy, right, bottom); break;
    case 4: Tab_Draw_Left_Connection(g_area, g_dx, g_dy, right, bottom); break;
    case 5: Tab_Draw_ULS_Loads(g_area, g_dx, g_dy, right, bottom); break;
    case 6: Tab_Draw_Fatigue_Loads(g_area, g_dx, g_dy, right, bottom); break;
    default: Tab_Draw_Results(g_area); break;
    }
}

// What the checks take from the annex in force: its name and its EN 1993 block, byte for byte.
std::string annex_in_force() {
    std::string state = Nad_Active_Name();
    state += '\0';
    const Nad_EC3_Block *block = Nad_Get_EC3_Block();
    if (block) {
        std::string bytes(sizeof *block, '\0');
        std::memcpy(bytes.data(), block, sizeof *block);
        state += bytes;
    }
    return state;
}

// The results tab shows the results of the data as they stand, as their list gives them, with the
// failing checks of their lists.
void calculate_results() {
    Konsole_Record *r = Main_Get_Record();
    Tab_Commit_Page_State(r);
    Main_Calculate_As_Listed();
    Tab_Find_Failures(r);
    Tab_Load_Page_State(r);
}

// The values of the data that the data check changed (a load beyond the bracket's end moved back
// to it) are told in a message box, never changed without a word.
void show_corrections() {
    const std::string notes = Konsole_Take_Corrections();
    if (!notes.empty()) PrintMessage("%s", notes.c_str());
}

// A value typed into a field that the record cannot hold (beyond the range of its kind, which
// a file would not be read back with): the field gets its value back, and the user is told. A
// record that was out of range before the edit is left to the data check's own message.
// True when the edit was refused (the field has its value back).
bool refuse_out_of_range(Konsole_Record *r, bool held_before, const SvArea_Edit_Report *taken) {
    if (!taken || !held_before || !taken->cell) return false;
    const SvArea_Edit_Report &edit = *taken;
    const char *field = Konsole_Refused_Record_Field(r);
    if (!field) return false;
    const std::string reason = std::string(Rec_Value_Refusal()) + " (" + field + ")";
    *edit.cell = edit.before;
    Tab_Sync_Sides(r);
    // the page was drawn with the refused value: drawn again, the field shows what it holds
    // while the box says so
    SvArea_Clear(g_area);
    draw_tab();
    SvArea_Apply_Extent(g_area);
    pxFlsh();
    SvArea_Tell_Refused_Value(edit, reason.c_str());
    return true;
}

// A value typed into a field that others follow (the haunch's height and angle follow the
// bracket's length and each other, the end plate's length and its lowest row's edge distance
// follow the haunch, the overhangs and the rows): each value that changed with it is said in a
// box, as a corrected value is, with what was entered, the rule it followed and what it holds
// now.
void tell_followers(const Konsole_Followers &before, const Konsole_Record &r, const SvArea_Edit_Report &edit) {
    const std::vector<std::string> lines = Konsole_Follower_Changes(before, Konsole_Take_Followers(r), edit.cell);
    if (lines.empty()) return;
    Init_Message();
    Set_Message_Title("Folgewerte geändert"_cp);
    if (edit.label[0]) Fill_Message((std::string(edit.label) + ":").c_str());
    char entered[64];
    std::snprintf(entered, sizeof entered, edit.format[0] ? edit.format : "%g", edit.entered);
    std::string value = entered;
    value.erase(0, std::min(value.find_first_not_of(' '), value.size()));
    if (edit.unit[0]) value += std::string(" ") + edit.unit;
    Fill_Message(("Eingegeben: " + value).c_str());
    for (const std::string &line : lines) Fill_Message(line.c_str());
    Draw_Message();
}

// What a page edit has to say once the sides are synchronised: a value the record cannot hold
// is refused, else the values that followed it are said.
void tell_edit_outcome(Konsole_Record *r, bool held_before, const Konsole_Followers &before) {
    SvArea_Edit_Report edit{};
    const bool edited = SvArea_Take_Edit_Report(&edit) != 0;
    if (refuse_out_of_range(r, held_before, edited ? &edit : nullptr)) return;
    if (edited) tell_followers(before, *r, edit);
}

// A click in the work area: the load table first on tabs 5 and 6, else the page's elements;
// after a change the page is built again (so the clicked buttons deliver), the exchange actions
// run, the sides are synchronised and the viewer refreshed.
void work_area_event() {
    // what the edit and the page built anew have to say is said once the page is drawn again
    // (the main loop shows the boxes held): the page behind a box shows what its fields hold
    Plat_Hold_Message_Boxes(1);
    Konsole_Record *r = Main_Get_Record();
    const bool held = Konsole_Refused_Record_Field(r) == nullptr;
    const Konsole_Followers followers = Konsole_Take_Followers(*r);
    SvArea_Take_Edit_Report(nullptr);
    if (g_tab == 5 || g_tab == 6) {
        int answer = Konsole_Edit_Load_Table();
        if (answer == 0) answer = SvArea_Handle_Event(g_area) ? 1 : 0;
        if (answer != 1 && answer != 2) return;
        Tab_Sync_Sides(r);
        tell_edit_outcome(r, held, followers);
        show_corrections();
        Main_Refresh_Viewer();
        return;
    }
    if (!SvArea_Handle_Event(g_area)) return;
    if (g_tab == 7) {
        Tab_Sync_Sides(r);
        return;
    }
    SvArea_Clear(g_area);
    draw_tab();
    if (g_tab != 2) Konsole_Run_Exchange_Actions(r, g_tab == 1 ? -1 : g_tab - 3);
    Tab_Sync_Sides(r);
    tell_edit_outcome(r, held, followers);
    show_corrections();
    Main_Refresh_Viewer();
}

} // namespace

const char *Main_Frame_Title(void) { return g_frame_title.c_str(); }
int Main_Current_Tab(void) { return g_tab; }

int Main_Interactive(void) {
    g_tab = 1;
    Main_Reset_Large_Output_Question();
    for (auto &p : g_scroll) p[0] = p[1] = 0.0;
    g_dx = g_dy = 0;
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    // the position, and the file it comes from: a component's position file is found by the first
    // four characters of its name, which another component's name may share
    g_frame_title = Main_Position_Caption() + " (" + Main_Position_Source() + ")";
    NXESetFrameTitle(g_frame_title.c_str());
    // one window at a time edits the component: a second one would undo the first one's save
    if (!Main_Take_Edit_Lock()) {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        return 0;
    }
    int W = NPIXEL_X, H = NPIXEL_Y;
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Init_Mouse_Move_Restriction(0, 0, W - 1, H - 1);
    Init_Mouse_Position(W / 2, H / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, W - 10, H - 10);
    NXESetCloseFct(close_request);
    g_start_kept = false;
    g_start_files.clear();
    Init_Helpview(CurOb_Privat_Datapath(), "KMPO_181.HLP");
    setup_sheet();
    Gfx_Init_Screen_Colours();
    Main_Read_Input_File();
    Tab_Load_Page_State(Main_Get_Record());
    Grade_Init_Page_Labels();
    Konsole_Run_Exchange_Actions(Main_Get_Record(), -1);
    Tab_Sync_Sides(Main_Get_Record());
    Main_Refresh_Viewer();
    Activate_Prop_Sheet();
    show_corrections();
    Prop_Sheet_Displacement(&g_dx, &g_dy);
    // the user may make the window larger or smaller; below the page's size the page scrolls
    g_resized = 0;
    g_main_sheet_depth = Prop_Sheet_Depth();
    NXESetSizeFct(on_size);
    NXESetMinMaxSize(kMinWidth, kMinHeight, 16384, 16384);

    int status = 0;
    int shown_tab = 0;   // the tab whose page the work area holds
    for (;;) {
        // another annex may need a row of its own below the tabs, or no longer need one
        if (work_top() != g_work_top) {
            relayout_sheet();
            shown_tab = 0;
        }
        g_flag_cell = g_tab == 3 ? 1 : 0;
        draw_tab_captions();
        draw_annex_in_force();
        Set_Selected_Register_Member(g_members[g_tab - 1]);
        Menu_Draw_Bar(g_bar);
        SvArea_Set_Active(g_area, 1);
        // each tab keeps its own scroll position: the page shown last leaves its own behind,
        // and the page of the tab opens where it was left
        if (shown_tab > 0) {
            double *left = g_scroll[shown_tab - 1];
            SvArea_Sync_Scroll(g_area);
            SvArea_Get_Scroll_Fraction(g_area, &left[0], &left[1]);
        }
        Plat_Hold_Message_Boxes(1);
        SvArea_Clear(g_area);
        draw_tab();
        shown_tab = g_tab;
        double *pair = g_scroll[g_tab - 1];
        SvArea_Set_Scroll_Fraction(g_area, pair[0], pair[1]);
        Change_Activity_PS(g_work_escape, 1);
        SvArea_Apply_Extent(g_area);
        pxFlsh();
        Plat_Hold_Message_Boxes(0);
        int code = g_resized ? 0 : Edit_Prop_Sheet();
        if (g_resized) {
            relayout_sheet();
            shown_tab = 0;  // the scroll position of the tab was kept by the new layout
            continue;
        }

        if (code >= 10001 && code <= 10006) {
            g_tab = code - 10000;
            continue;
        }
        if (code == 10007) {
            calculate_results();
            g_tab = 7;
            continue;
        }
        if (code == 100) {
            work_area_event();
            continue;
        }
        if (code == kHelpKeyCode) {
            Helpview(kHelpTopic[g_tab - 1]);
            continue;
        }
        if (code != 1) continue;
        switch (Menu_Track_Bar(g_bar)) {
        case 1: Oliprops_Dialog(&Main_Get_Record()->print); break;
        case 2: show_list(1); break;
        case 3: show_list(0); break;
        case 4:
            if (write_list(false) != 0) PrintMessage("%s", Main_List_Failure_Text().c_str());
            Tool_Plan_Editor_For_File(Main_Identifier());
            break;
        case 6: Helpview(kHelpTopic[g_tab - 1]); break;
        case 8: {
            const std::string before = annex_in_force();
            Nad_Open_Selection_Dialog();
            Safety_Update_From_Annex(&Main_Get_Record()->safety);
            // the results on screen are those of the annex in force: computed anew when the dialog
            // changed it (another annex chosen, or the active one edited in the annex editor)
            if (g_tab == 7 && annex_in_force() != before) calculate_results();
            break;
        }
        case 7: {
            // after a read error the defaults stand in the window: quitting is what OK does
            Page_Preset_End_Choice(Main_Input_Unreadable() ? 0 : 1);
            int answer = Page_End_Dialog();
            if (answer < 0) continue;
            if (answer == 1) {
                if (save_input() != 0) continue;
                status = 1;
            } else {
                Main_Restore_Import_Info();
                restore_start_list();
                status = 0;
            }
            NXESetSizeFct(nullptr);
            Konsole_Load_Pages_Reset();
            SvArea_Close(g_area);
            Remove_Register_from_PS(g_register);
            Undefine_Prop_Sheet();
            Main_Delete_Temp_Files();
            end_viewer();
            Exit_Prop_Sheets();
            Exit_Grafik_Mode();
            return status;
        }
        default: break;
        }
    }
}
