// Output-list head (contents entry and title box with the program's version text), close,
// and the cell writers of report tables. The head keeps no state of its own: it resets the
// heading numbering and the paragraph format for every list.
#include "olist_head.h"
#include "app_numbers.h"

#include "io_text.h"
#include "main_names.h"
#include "normref.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "path_files.h"
#include "rec_version.h"
#include "vexogrft_oli.h"
#include "vexowin_curob.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

struct Program_Code_Row {
    int number;
    char code[3];
    char folder[3];
};

// Steel family, application numbers 150 to 181 (rows not listed give "??").
static const Program_Code_Row kProgramCodes[] = {
    {APP_FRAME_JOINT, "AS", "04"}, {APP_FRAME_CORNER, "AS", "05"},   {APP_FATIGUE, "TS", "12"},
    {APP_LOAD_INTRODUCTION, "ST", "13"}, {APP_CONNECTION, "AN", "15"}, {APP_BRACKET, "KO", "18"},
};
// Concrete family, application numbers 125 to 128 with folders 01 to 04.
static const char kEc2Codes[4][3] = {"BE", "BS", "BD", "BW"};

static const Program_Code_Row *olist_code_row(int number) {
    for (const Program_Code_Row &r : kProgramCodes)
        if (r.number == number) return &r;
    return nullptr;
}

char *OList_Get_Program_Code(char *buf) {
    const Program_Code_Row *r = olist_code_row(CurOb_Application_Number());
    std::memcpy(buf, r ? r->code : "??", 2);
    return buf;
}

char *OList_Get_Folder_Number(char *buf) {
    const Program_Code_Row *r = olist_code_row(CurOb_Application_Number());
    std::memcpy(buf, r ? r->folder : "??", 2);
    return buf;
}

char *OList_Get_EC2_Program_Code(char *buf) {
    int n = CurOb_Application_Number();
    // two characters into the caller's field, without a terminator, as the other code fields
    std::memcpy(buf, n >= 125 && n <= 128 ? kEc2Codes[n - 125] : "??", 2);  // NOLINT(bugprone-not-null-terminated-result)
    return buf;
}

char *OList_Get_EC2_Folder_Number(char *buf) {
    int n = CurOb_Application_Number();
    if (n >= 125 && n <= 128) {
        buf[0] = '0';
        buf[1] = static_cast<char>('1' + (n - 125));
    } else {
        std::memcpy(buf, "??", 2);
    }
    return buf;
}

FILE *(*OList_Stream_Hook)(FILE *list) = nullptr;

// Lists being written: the stream, its temporary file and the list it is to replace.
struct Pending_List {
    FILE *stream;
    std::string tmp, final_name;
};
static std::vector<Pending_List> g_olist_pending;

FILE *OList_Open(const char *number, const char *title, int no_page_break, double reserve_cm, int unnumbered) {
    const std::string suffix = std::string(Main_File_Number_Suffix()) + ".OLI";
    return OList_Open_As(suffix.c_str(), number, title, no_page_break, reserve_cm, unnumbered);
}

FILE *OList_Open_As(const char *suffix, const char *number, const char *title, int no_page_break, double reserve_cm,
                    int unnumbered) {
    const char *target = suffix ? Path_Base_With_Suffix(suffix) : nullptr;
    if (!target) return nullptr;
    std::string final_name = target;
    char tmp[1024];
    FILE *list = Path_Begin_Replace(final_name.c_str(), tmp, sizeof tmp);
    if (list && OList_Stream_Hook) list = OList_Stream_Hook(list);
    if (!list) return nullptr;
    g_olist_pending.push_back({list, tmp, final_name});
    // the plot file of the list's drawing changes with the list or not at all
    Path_Join_Begin(tmp);
    OList_Set_Heading_Numbering(0, 0, unnumbered ? 3 : 1);
    OList_Set_Bookmark_Level_Limit(6);
    OList_Set_Contents_Level_Limit(1);
    if (no_page_break == 0) OList_Printf(list, "#NEWPAGE\n");
    OList_End_Paragraph(list);
    OList_Reset_Paragraph_Format();
    OLI_reserveSpaceCM(list, static_cast<float>(reserve_cm));

    bool has_number = number && *number, has_title = title && *title;
    std::string entry;
    if (has_number) {
        entry = std::string(" POS. ") + number;
        if (has_title) entry += std::string(": ") + title;
    } else if (has_title) {
        entry = std::string(" ") + title;
    }
    Io_Printf_If_Open(list, "#CONTENTS\n%s\n", entry.c_str());

    int app = CurOb_Application_Number();
    char code[3] = {0, 0, 0}, folder_no[3] = {0, 0, 0};
    std::string folder;
    if (app >= 125 && app <= 128) {
        OList_Get_EC2_Folder_Number(folder_no);
        OList_Get_EC2_Program_Code(code);
        folder = std::string("QV-EC2") + folder_no;
    } else {
        OList_Get_Folder_Number(folder_no);
        OList_Get_Program_Code(code);
        folder = std::string("QV-EC3") + folder_no;
    }
    const char *version = NormRef_Read_Version(folder.c_str());
    if (!version) return list;
    std::string text = version;
    // the program code goes into characters 7 and 8, when the text has them
    if (text.size() >= 8) {
        text[6] = code[0];
        text[7] = code[1];
    }
    OLI_storeYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 12.0f, 0.0f);
    Io_Printf_If_Open(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    Io_Printf_If_Open(list, " \xCES%s\n", text.c_str());
    Io_Printf_If_Open(list, "#END_OF_TEXT\n");
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    return list;
}

int OList_Close(FILE *list, int failed) {
    if (!list) return 1;
    OList_End_Paragraph(list);
    for (auto it = g_olist_pending.begin(); it != g_olist_pending.end(); ++it) {
        if (it->stream != list) continue;
        Pending_List p = *it;
        g_olist_pending.erase(it);
        return Path_Join_End(list, p.tmp.c_str(), p.final_name.c_str(), failed) != 0 || failed ? 1 : 0;
    }
    return std::fclose(list) == 0 && !failed ? 0 : 1;
}

int OList_Copy_File(const char *src, const char *dst) {
    if (!src || !dst) return 1;
    // the source only as a file of its own: a link there would hand its target's bytes to a copy
    // that anyone who can read the folder reads; the copy goes the journal's way
    const int in = open(src, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (in < 0 || fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (in >= 0) close(in);
        return 1;
    }
    char tmp[1024];
    FILE *out = Path_Begin_Replace(dst, tmp, sizeof tmp);
    if (!out) {
        close(in);
        return 1;
    }
    int failed = 0;
    char buf[65536];
    for (;;) {
        const ssize_t n = read(in, buf, sizeof buf);
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        if (std::fwrite(buf, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
            failed = 1;
            break;
        }
    }
    close(in);
    return Path_End_Replace(out, tmp, dst, failed);
}

void OList_Write_Picture(FILE *list, const char *name, double width, double height) {
    if (!list || !name || !*name || width < 1.0 || height < 0.5) return;
    Io_Printf_If_Open(list, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    Io_Printf_If_Open(list, "-1\n");
    Io_Printf_If_Open(list, "0 %lf 0 %lf\n", width, height);
    Io_Printf_If_Open(list, "27 0 %lf %%FONT%%\\%s.ocm\n", height, name);
    Io_Printf_If_Open(list, "-1\n");
}

int OList_Write_List_Item(FILE *list, int index, int per_line, const char *item) {
    if (!list || !item || !*item) return index;
    if (per_line <= 0) per_line = 3;
    if (index > 0) {
        if (index % per_line == 0) OList_Printf(list, "\n");
        else OList_Printf(list, ";  ");
    }
    // the item is text, never a format
    return OList_Printf(list, "%s", item);
}

// Shared rules of the utilisation and value cells.
static void olist_cell(FILE *list, double g, double v, const char *fmt_low, const char *fmt, bool red,
                        const char *zero) {
    if (!list) return;
    if (g < -1.1) {
        Io_Printf_If_Open(list, fmt_low, v);
        return;
    }
    if (v > 0.0001) {
        bool over = red && v > 1.001;
        Io_Printf_If_Open(list, " ");
        if (over) Io_Printf_If_Open(list, "%s", Rec_Markup_Red());
        bool mark = std::fabs(g - v) < 0.0001;
        if (mark) Io_Printf_If_Open(list, "\xCEu");
        Io_Printf_If_Open(list, fmt, v);
        if (mark) Io_Printf_If_Open(list, "\xCEr");
        if (over) Io_Printf_If_Open(list, "%s", Rec_Markup_Colour_End());
    } else if (v > -0.0001) {
        Io_Printf_If_Open(list, "%s", zero);
    } else {
        Io_Printf_If_Open(list, "%s  Fehler%s", Rec_Markup_Red(), Rec_Markup_Colour_End());
    }
}

void OList_Write_Utilisation_Cell(FILE *list, double g, double v) {
    olist_cell(list, g, v, " %7.3lf", "%7.3lf", true, "   ---  ");
}

// The last column of a utilisation table: the case's utilisation u, red above 1.001, blue and
// starred when it is the governing value u_max (where 'star' asks for it), "Fehler" for a failed
// case and "---" for an unloaded one.
void OList_Write_Case_Utilisation_Cell(FILE *list, double u, double u_max, bool star) {
    if (!list) return;
    if (u < -0.001) {
        // a case whose check failed is shown as such, never as an unloaded case
        Io_Printf_If_Open(list, "%s  Fehler%s", Rec_Markup_Red(), Rec_Markup_Colour_End());
        return;
    }
    if (u <= 0.001) {
        Io_Printf_If_Open(list, "  ---   ");
        return;
    }
    const bool governing = std::fabs(u - u_max) < 0.0001;
    if (u > 1.001) Io_Printf_If_Open(list, "%s", Rec_Markup_Red());
    else if (governing) Io_Printf_If_Open(list, "%s", Rec_Markup_Blue());
    Io_Printf_If_Open(list, "%7.3lf", u);
    if (star && governing) Io_Printf_If_Open(list, "%s", "\xCEH*\xCEr");
    else if (u > 1.001) Io_Printf_If_Open(list, "%s", "\xCEH!\xCEr");
    else Io_Printf_If_Open(list, " ");
    Io_Printf_If_Open(list, "%s", Rec_Markup_Colour_End());
}

void OList_Write_Value_Cell(FILE *list, double g, double v) {
    olist_cell(list, g, v, " %7.2lf", "%7.2lf", false, "    --- ");
}

static void olist_marked(FILE *list, double a, double b, double v, const char *fmt, double tol) {
    if (!list) return;
    bool mark = std::fabs(v - a) < tol || std::fabs(v - b) < tol;
    Io_Printf_If_Open(list, " ");
    if (mark) Io_Printf_If_Open(list, "\xCEu");
    Io_Printf_If_Open(list, fmt, v);
    if (mark) Io_Printf_If_Open(list, "\xCEr");
}

void OList_Write_Cell_8_2f_Marked(FILE *list, double a, double b, double v) { olist_marked(list, a, b, v, "%8.2lf", 0.001); }
void OList_Write_Cell_8_3f_Marked(FILE *list, double a, double b, double v) { olist_marked(list, a, b, v, "%8.3lf", 0.0001); }
void OList_Write_Cell_8_1f(FILE *list, double v) { Io_Printf_If_Open(list, " %8.1lf", v); }
void OList_Write_Cell_7_1f(FILE *list, double v) { Io_Printf_If_Open(list, " %7.1lf", v); }
void OList_Write_Cell_6_1f(FILE *list, double v) { Io_Printf_If_Open(list, " %6.1lf", v); }
void OList_Write_Cell_4_1f(FILE *list, double v) { Io_Printf_If_Open(list, " %4.1lf", v); }
void OList_Write_Cell_9_2f(FILE *list, double v) { Io_Printf_If_Open(list, " %9.2lf", v); }

const char *OList_Directory_Of(const char *path) {
    static char dir[261];
    dir[0] = 0;
    if (!path) return dir;
    char full[PATH_MAX];
    std::string p = path;
    for (char &c : p)
        if (c == '\\') c = '/';
    if (realpath(p.c_str(), full)) {
        p = full;
    } else if (!p.empty() && p[0] != '/') {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd)) p = std::string(cwd) + "/" + p;
    }
    size_t slash = p.rfind('/');
    std::string d = slash == std::string::npos ? std::string() : p.substr(0, slash == 0 ? 1 : slash);
    std::snprintf(dir, sizeof dir, "%s", d.c_str());
    return dir;
}
