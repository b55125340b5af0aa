// Print library: the OLI_ layout calls that write '#' command lines into an output list,
// table files, text widths and number formatting.
// The command encoding is written down in docs/output-list-commands.md; the renderer reads it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Layout calls. Each writes one command of its own lines into the list; a null list writes
// nothing. Callers put them between blocks (no paragraph open).
void OLI_setFlags(FILE *list, unsigned flags);
// Values of OLI_setFlags: the bits 0x380 say whether the blocks that follow may break at a page end.
constexpr unsigned OLI_FLAGS_BREAKABLE = 0x280;      // 640: what follows may run onto the next page
constexpr unsigned OLI_FLAGS_KEEP_TOGETHER = 0x380;  // 896: each block that follows stays on one page
void OLI_setYPositionCM(FILE *list, int mode, float cm);
void OLI_setMarginsCM(FILE *list, int flags, float left, float right);
void OLI_setMarginsChar(FILE *list, int flags, float margin, int chars, int zero, int chars2);
void OLI_reserveSpaceCM(FILE *list, float cm);
void OLI_storeYPosition(FILE *list, int slot);
void OLI_restoreYPosition(FILE *list, int slot);
// kind: one of the OLI_BOOKMARK_ values below; a null text counts as empty.
void OLI_setBookmark(FILE *list, int kind, const char *text);
// Who hears each bookmark after it is written into a list (the bracket's failure log keeps the
// headings a line stands under from them): one listener at a time, null for none. Gives back the
// listener it replaces, with its argument in *previous_arg.
using OLI_Bookmark_Listener = void (*)(void *arg, FILE *list, int kind, const char *text);
OLI_Bookmark_Listener OLI_Listen_To_Bookmarks(OLI_Bookmark_Listener listener, void *arg, void **previous_arg);
// Bookmark kinds.
enum {
    OLI_BOOKMARK_ENTRY = 0,          // a plain contents entry
    OLI_BOOKMARK_TABLE = 14,         // marks the place of a table (no contents entry of its own)
    OLI_BOOKMARK_GRAPHIC_END = 15,   // ends a heading written as a graphic block
    OLI_BOOKMARK_OPEN_LEVEL = 16,    // an entry that opens a contents level
    OLI_BOOKMARK_CLOSE_LEVEL = 17,   // closes the innermost open contents level
    OLI_BOOKMARK_BLOCK_START = 19,   // starts a repeated block, such as one load case
    OLI_BOOKMARK_BLOCK_END = 20,     // ends it
};
void OLI_resetMaxMargin(FILE *list);
void OLI_pushMargins(FILE *list);
void OLI_popMargins(FILE *list, int flags);
void OLI_setLayout(FILE *list, int layout);
void OLI_setConvertionFlags(FILE *list, int on);

// A table file: "#SHOWTABLE", its lines, "#END_OF_TEXT" (texts in code page 850, without their
// line ends; the two command lines are not kept).
struct OLI_Table {
    std::vector<std::string> lines;
};
// Reads a table from the stream's current position up to "#END_OF_TEXT" or the end of the
// file. Null when the stream is null or holds no "#SHOWTABLE".
OLI_Table *readOLITableFromFILE(FILE *f);
// Shows the table in a sheet with the title; geom holds the sheet's geometry record (512, x1,
// y1, x2, y2, centre x, centre y, zeros). Headless: the lines go to standard error. Returns 0,
// or -1 for a null table.
int OLITablePropSheet(OLI_Table *t, const char *title, const int geom[]);
void deleteOLITable(OLI_Table *t);
// The eight colours of table sheets (colour numbers); the array stays valid for the run.
int *getOLITableColours(void);
// Copies eight colours; returns 0, or -1 for a null array.
int setOLITableColours(const int *colours);
