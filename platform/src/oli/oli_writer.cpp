// The print library's layout calls: each puts one '#' command into the output list (through
// the formatted-output entry of the standard I/O table) in the shapes that
// docs/output-list-commands.md fixes for the renderer; and the table files of the error list.
#include "vexogrft_oli.h"

#include "plat_cp850.h"
#include "plat_os.h"
#include "vexowin_env.h"

#include <cstring>

// A bookmark text goes between the bytes 0xAE and 0xAF on one line: those two bytes and line
// ends cannot be part of it.
static std::string oli_field_text(const char *text) {
    std::string s;
    if (!text) return s;
    for (const char *p = text; *p; ++p) {
        // Plain char may be signed, and a negative value would never equal 0xAE or 0xAF.
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == 0xAE || c == 0xAF || c == '\n' || c == '\r') continue;
        s.push_back(*p);
    }
    return s;
}

// Does nothing without a list, like the other calls that write a command. The blank before the
// number and the empty line after it belong to this command alone.
void OLI_setFlags(FILE *list, unsigned flags) {
    if (list) NXE_Stdio_Fprintf()(list, "#SETFLAGS\n %u\n\n", flags);
}

void OLI_setYPositionCM(FILE *list, int mode, float cm) {
    // %g keeps at most six significant digits, so 12.34567 goes out as 12.3457.
    if (list) NXE_Stdio_Fprintf()(list, "#SETYPOS\n%d %g\n", mode, static_cast<double>(cm));
}

void OLI_setMarginsCM(FILE *list, int flags, float left, float right) {
    if (list)
        NXE_Stdio_Fprintf()(list, "#SETMARGINS\n%d %g %g\n", flags, static_cast<double>(left), static_cast<double>(right));
}

void OLI_setMarginsChar(FILE *list, int flags, float margin, int chars, int zero, int chars2) {
    if (list)
        NXE_Stdio_Fprintf()(list, "#SETMARGINSCHAR\n%d %g %d %d %d\n", flags, static_cast<double>(margin), chars, zero,
                     chars2);
}

void OLI_reserveSpaceCM(FILE *list, float cm) {
    if (list) NXE_Stdio_Fprintf()(list, "#RESERVE\n%g\n", static_cast<double>(cm));
}

void OLI_storeYPosition(FILE *list, int slot) {
    if (list) NXE_Stdio_Fprintf()(list, "#STOREYPOS\n%d\n", slot);
}

void OLI_restoreYPosition(FILE *list, int slot) {
    if (list) NXE_Stdio_Fprintf()(list, "#RESTOREYPOS\n%d\n", slot);
}

namespace {
OLI_Bookmark_Listener g_bookmark_listener = nullptr;
void *g_bookmark_listener_arg = nullptr;
}  // namespace

// There is one listener at a time. The caller gets the former listener and its argument so that it
// can set both again later; previous_arg may be null.
OLI_Bookmark_Listener OLI_Listen_To_Bookmarks(OLI_Bookmark_Listener listener, void *arg, void **previous_arg) {
    const OLI_Bookmark_Listener previous = g_bookmark_listener;
    if (previous_arg) *previous_arg = g_bookmark_listener_arg;
    g_bookmark_listener = listener;
    g_bookmark_listener_arg = arg;
    return previous;
}

// The listener gets the text as it was written, without the dropped bytes, and is not called when
// there is no list. The text lives only for the call, so a listener that keeps it must copy it.
void OLI_setBookmark(FILE *list, int kind, const char *text) {
    if (!list) return;
    const std::string field = oli_field_text(text);
    NXE_Stdio_Fprintf()(list, "#BOOKMARK\n%d\n\xAE%s\xAF\n", kind, field.c_str());
    if (g_bookmark_listener) g_bookmark_listener(g_bookmark_listener_arg, list, kind, field.c_str());
}

void OLI_resetMaxMargin(FILE *list) {
    if (list) NXE_Stdio_Fprintf()(list, "#RESETMAXMARGIN\n");
}

void OLI_pushMargins(FILE *list) {
    if (list) NXE_Stdio_Fprintf()(list, "#PUSHMARGINS\n");
}

void OLI_popMargins(FILE *list, int flags) {
    if (list) NXE_Stdio_Fprintf()(list, "#POPMARGINS\n%d\n", flags);
}

void OLI_setLayout(FILE *list, int layout) {
    if (list) NXE_Stdio_Fprintf()(list, "#SETLAYOUT\n%d\n", layout);
}

void OLI_setConvertionFlags(FILE *list, int on) {
    if (list) NXE_Stdio_Fprintf()(list, "#CONVFLAGS\n%d\n", on);
}

// Skips everything up to a line that is exactly #SHOWTABLE and returns null if there is none. A
// file that ends without #END_OF_TEXT still gives the lines read so far. Reading stops right after
// the end mark, so another call can find the next table. The caller frees the result with
// deleteOLITable.
OLI_Table *readOLITableFromFILE(FILE *f) {
    if (!f) return nullptr;
    std::string line;
    bool started = false;
    while (Plat_Read_Line(f, line)) {
        if (line == "#SHOWTABLE") {
            started = true;
            break;
        }
    }
    if (!started) return nullptr;
    OLI_Table *t = new OLI_Table;
    while (Plat_Read_Line(f, line)) {
        if (line == "#END_OF_TEXT") break;
        t->lines.push_back(line);
    }
    return t;
}

// Writes the table to standard error and leaves it with the caller; -1 means a null table.
int OLITablePropSheet(OLI_Table *t, const char *title, const int geom[]) {
    (void)geom;
    if (!t) return -1;
    std::string out = "TABLESHEET " + plat::cp850_to_utf8(title ? title : "") + "\n";
    for (const std::string &l : t->lines) out += "  " + plat::cp850_to_utf8(l) + "\n";
    std::fputs(out.c_str(), stderr);
    return 0;
}

void deleteOLITable(OLI_Table *t) { delete t; }

static int g_oli_table_colours[8] = {0, 0, 0, 0, 0, 0, 0, 0};

// Hands out the live array of eight, so writing through the pointer changes the colours directly.
int *getOLITableColours(void) { return g_oli_table_colours; }

int setOLITableColours(const int *colours) {
    if (!colours) return -1;
    // Copies eight ints, so colours must point to at least that many.
    std::memcpy(g_oli_table_colours, colours, sizeof g_oli_table_colours);
    return 0;
}
