// Position title, error list, the short list head and the input picture on the screen. The position file is named from the
// first four characters of the component identifier's file name, in its directory.
#include "olist_errlist.h"

#include "io_text.h"
#include "main_names.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "plat_os.h"
#include "vexogrft_oli.h"
#include "vexowin_draw.h"
#include "vexowin_msg.h"
#include "vexowin_plot.h"

#include <cstring>
#include <string>

// Keeps the number and title of a component in one global record, collects messages in a table
// file and draws the input picture. The title is read from a text file whose name is derived from
// the component identifier. An error list starts with ErrList_Open, which writes the table head,
// takes its messages through ErrList_Add, and is then shown as a sheet or copied into an output
// list. No function here closes the error list or the output list itself, so both streams stay
// with the caller.
Position_Title_Record Position_Title = {"", ""};

// Both flags make their setup run once, at first use; its result then holds for the rest of the
// run.
static int g_errlist_colours_set = 0;
static int g_errlist_geometry_built = 0;
static int g_errlist_geometry[16];

// Cuts src to size - 1 characters, so size must be at least 1: "12345678" becomes "123456" in the
// 7-byte number field.
static void errlist_copy(char *dst, size_t size, const std::string &src) {
    std::snprintf(dst, size, "%.*s", static_cast<int>(size - 1), src.c_str());
}

// Accepts two forms. A single line is split at its first colon, so "12:Konsole" gives number "12"
// and title "Konsole", and without a colon it is all number. With more lines the first is ignored,
// the second is the number and the third the title. A file of just two lines returns 1 although
// the number is already set.
int OList_Read_Position_File(const char *path) {
    // Cleared before the file is opened, so a missing file cannot leave the previous component's
    // title in place.
    Position_Title.number[0] = 0;
    Position_Title.title[0] = 0;
    FILE *f = path ? std::fopen(path, "r") : nullptr;
    if (!f) return 1;
    std::string l1, l2, l3;
    int result = 1;
    if (Plat_Read_Line(f, l1)) {
        if (Plat_Read_Line(f, l2)) {
            errlist_copy(Position_Title.number, sizeof Position_Title.number, l2);
            if (Plat_Read_Line(f, l3)) {
                errlist_copy(Position_Title.title, sizeof Position_Title.title, l3);
                result = 0;
            }
        } else {
            size_t colon = l1.find(':');
            if (colon == std::string::npos) {
                errlist_copy(Position_Title.number, sizeof Position_Title.number, l1);
            } else {
                errlist_copy(Position_Title.number, sizeof Position_Title.number, l1.substr(0, colon));
                errlist_copy(Position_Title.title, sizeof Position_Title.title, l1.substr(colon + 1));
            }
            result = 0;
        }
    }
    std::fclose(f);
    return result;
}

std::string OList_Position_File_Name(const char *identifier) {
    std::string id = identifier ? identifier : "";
    // Both kinds of separator become '/', so one search finds the end of the directory; without a
    // separator the result is a relative name.
    for (char &c : id)
        if (c == '\\') c = '/';
    size_t slash = id.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : id.substr(0, slash + 1);
    std::string stem = slash == std::string::npos ? id : id.substr(slash + 1);
    return dir + Path_Name_Prefix(stem, 4) + Main_File_Number_Suffix() + ".TXT";
}

int OList_Read_Position_Title(const char *identifier) {
    return OList_Read_Position_File(OList_Position_File_Name(identifier).c_str());
}

FILE *ErrList_Open(const char *suffix) {
    // Opened for update because the same stream is read back when the list is shown or copied.
    FILE *f = Path_Open_With_Suffix(suffix, "w+");
    if (f) Io_Printf_If_Open(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    return f;
}

// Hands value back unchanged, so a caller can record a message and return its error code in one
// statement, even without an error list.
int ErrList_Add(FILE *errlist, int value, const char *text) {
    if (errlist) Io_Printf_If_Open(errlist, " %s\n", text ? text : "");
    return value;
}

int ErrList_Init_Table_Colours(void) {
    if (g_errlist_colours_set) return 0;
    g_errlist_colours_set = 1;
    int *c = getOLITableColours();
    int colours[8];
    // The whole set of eight is copied and passed back, so the entries not changed below keep
    // their current colours.
    std::memcpy(colours, c, sizeof colours);
    colours[0] = colours[1] = Nearest_RGB_Color(240, 240, 240);  // light grey
    colours[4] = BUTTON_CI;                                        // the face colour of buttons
    return setOLITableColours(colours);
}

void ErrList_Show(FILE *errlist) {
    if (!errlist) return;
    // C requires a positioning call between reading and writing an update stream; this one also
    // puts the mark after the last message, and the rewind below prepares the reading.
    std::fseek(errlist, 0, SEEK_END);
    Io_Printf_If_Open(errlist, "#END_OF_TEXT\n");
    std::rewind(errlist);
    ErrList_Init_Table_Colours();
    if (!g_errlist_geometry_built) {
        g_errlist_geometry_built = 1;
        Plat_Ensure_Screen();  // the sheet fills the screen
        const int w = NPIXEL_X, h = NPIXEL_Y;
        // For a screen of 1024 by 768 the computed entries are 1012, 756, 508 and 380, halves
        // rounded down; the nine entries not given are zero.
        int g[16] = {512, 5, 5, w - 12, h - 12, (w - 7) / 2, (h - 7) / 2};
        std::memcpy(g_errlist_geometry, g, sizeof g);
    }
    OLI_Table *t = readOLITableFromFILE(errlist);
    OLITablePropSheet(t, "Fehlermeldungen", g_errlist_geometry);
    deleteOLITable(t);
}

// Copies from the very start, so the table head goes into the list too. A line over 199 characters
// arrives in pieces but is joined again, since no line end is added.
static void errlist_copy_lines(FILE *list, FILE *errlist) {
    std::rewind(errlist);
    char line[200];
    while (std::fgets(line, sizeof line, errlist)) Io_Printf_If_Open(list, "%s", line);
}

int ErrList_Append_File(FILE *list, FILE *errlist) {
    if (!list || !errlist) return 1;
    errlist_copy_lines(list, errlist);
    Io_Printf_If_Open(list, "#END_OF_TEXT\n");
    return 0;
}

// A missing error list still counts as success, with only the sentence written; only a missing
// output list returns 1.
int ErrList_Close_Failed(FILE *list, FILE *errlist) {
    if (!list) return 1;
    Io_Printf_If_Open(list, " \xCE" "b%s\xCEr\n", "Der Nachweis kann nicht geführt werden ==>"_cp);
    Io_Printf_If_Open(list, "#END_OF_TEXT\n");
    if (errlist) {
        errlist_copy_lines(list, errlist);
        Io_Printf_If_Open(list, "#END_OF_TEXT\n");
    }
    return 0;
}

void ErrList_Show_Message(const char *text) {
    Init_Message();
    Fill_Message(text ? text : "");
    Draw_Message();
}

// Returns a fixed code the caller can pass on; write errors give 102 and data errors 103.
int ErrList_Read_Error_Box(void) {
    ErrList_Show_Message("Lesefehler !!!");
    return 101;
}
int ErrList_Write_Error_Box(void) {
    ErrList_Show_Message("Schreibfehler !!!");
    return 102;
}
int ErrList_Data_Error_Box(void) {
    ErrList_Show_Message("Datenfehler !!!");
    return 103;
}

void ErrList_Noop(void) {}

int ErrList_Read_Name(FILE *f, char *buf, int size) {
    if (!f || !buf || size < 1) return 1;
    buf[0] = 0;
    if (std::fgetc(f) != ' ') return 1;
    // fgetc yields 0 to 255, so the byte compares correctly here; stored in a signed char it would
    // be negative.
    if (std::fgetc(f) != 0xAE) return 1;
    int n = 0, c;
    // up to 100 characters are kept (as far as the buffer holds them); the rest of the name is
    // read up to the closing byte so the next field starts in the right place
    while ((c = std::fgetc(f)) != EOF && c != 0xAF) {
        if (n < 100 && n < size - 1) buf[n++] = static_cast<char>(c);
    }
    buf[n] = 0;
    return c == 0xAF ? 0 : 1;
}

// The two delimiter bytes are dropped from the name and line breaks become blanks, so the reader
// cannot stop early at a closing byte inside it.
int ErrList_Write_Name(FILE *f, const char *text) {
    if (!f || !text) return 1;
    std::string s;
    for (const char *p = text; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == 0xAE || c == 0xAF) continue;
        s.push_back(c == '\n' || c == '\r' ? ' ' : *p);
    }
    return std::fprintf(f, "\xAE%s\xAF\n", s.c_str()) < 0 ? -1 : 0;
}

FILE *OList_Open_Simple(const char *number, const char *title, int no_page_break) {
    std::string suffix = std::string(Main_File_Number_Suffix()) + ".OLI";
    FILE *list = Path_Open_With_Suffix(suffix.c_str(), "w");
    if (!list) return nullptr;
    if (!no_page_break) Io_Printf_If_Open(list, "#NEWPAGE\n");
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OLI_setLayout(list, 4115);
    Io_Printf_If_Open(list, "#CONTENTS\n");
    Io_Printf_If_Open(list, " POS. %s: %s\n", number ? number : "", title ? title : "");
    return list;
}

static char g_errlist_picture_folder[100] = "";

void OList_Set_Input_Picture_Folder(const char *folder) {
    std::snprintf(g_errlist_picture_folder, sizeof g_errlist_picture_folder, "%s", folder ? folder : "");
}

// The plot picture is drawn from its plot file, scaled into the work area from (x, y) on; a
// missing or unreadable file is shown as a framed box with the file's name at (x, y).
static void errlist_draw_plot_picture(const std::string &file, int x, int y) {
    if (Draw_RPC_File(file.c_str(), x, y) == 0) return;
    const int w = 240, h = 120;
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x, y, x + w, y + h);
    pxFgc(BLACK_CI);
    pxLine(x, y, x + w, y);
    pxLine(x + w, y, x + w, y + h);
    pxLine(x + w, y + h, x, y + h);
    pxLine(x, y + h, x, y);
    pxText(x + 8, y + h / 2, file.c_str(), -1);
}

static bool errlist_file_exists(const std::string &path) {
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

void OList_Show_Input_Picture(const char *name, int x, int y) {
    if (!name) name = "";
    int fg;
    // The caller's drawing colour is saved here and restored at the end, as each step in between
    // sets its own.
    pxQFgc(&fg);
    pxFgc(Nearest_RGB_Color(235, 245, 225));
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    // without a folder the bitmap is looked for beside the program's files, not in the root
    std::string bitmap = g_errlist_picture_folder;
    if (!bitmap.empty() && bitmap.back() != '\\' && bitmap.back() != '/') bitmap += '/';
    bitmap += std::string(name) + ".BMP";
    for (char &c : bitmap)
        if (c == '\\') c = '/';
    // The folder applies to the bitmap only; the plot file is looked up by its bare name.
    if (errlist_file_exists(bitmap))
        pxDrawTransparentDIB(bitmap.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
    else
        errlist_draw_plot_picture(std::string(name) + ".RPC", x, y);
    pxFgc(Nearest_RGB_Color(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, -1);
    pxFgc(fg);
}
