// Print library: viewing and printing an output list (rendered to PDF or text).
// The reader turns a list file into a document model, the layout places it on A4 pages as a
// display list in cm, and the writers produce a PDF (cairo) or a plain UTF-8 text dump.
#pragma once

#include <cstddef>
#include <cstdint>
#include "plat_picture.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// ---- document model (texts already converted to UTF-8 with the list font's symbols) ----

enum : unsigned {
    OLI_RUN_BOLD = 0x1,       // 0xCE 'b'
    OLI_RUN_UNDERLINE = 0x2,  // 0xCE 'u' and '_'
    OLI_RUN_HIGHLIGHT = 0x4,  // 0xCE 'H' (drawn bold)
    OLI_RUN_TITLEBOX = 0x8,   // 0xCE 'S' (framed)
    OLI_RUN_HEADNUM = 0x10,   // 0xCE '@' heading number
    OLI_RUN_COLOUR = 0x20,    // rgb is valid
};

struct OliRun {
    std::string text;   // UTF-8; empty for a tab
    bool tab = false;   // 0xCE 't'
    unsigned attr = 0;  // OLI_RUN_* bits
    int script = 0;     // -1 subscript, +1 superscript
    unsigned rgb = 0;   // 0xRRGGBB when OLI_RUN_COLOUR
    int chars = 0;      // characters of text (one per code page 850 byte)
};

// Inline object 0xCE{0xCE L ...} (rule) or 0xCE{0xCE R ...} (box); -1 values mean "whole".
struct OliObject {
    char kind = 'L';
    int colour = 0;  // R: 0..64, +3840 framed
    double x = -1, y = -1, f1 = -1, f2 = -1;
    int at_char = 0;  // characters of text before the object on its line
};

struct OliLine {
    std::vector<OliRun> runs;
    std::vector<OliObject> objects;
    int chars = 0;        // visible characters (tabs not counted)
    int source_line = 0;  // 1-based line of the list file a paragraph's line was read from (0: none)
};

struct OliParaFormat {
    unsigned word = 0;  // attribute word
    int style = 4;
    double space_before = 0, left_indent = 0, right_indent = 0, extra_indent = 0;
    double line_spacing = 1.0;
    std::vector<double> tabs;  // cm from the paragraph's left edge
};

struct OliParagraph {
    OliParaFormat fmt;
    std::vector<OliLine> lines;
    unsigned break_word = 0;  // trailer word
    double space_after = 0;   // space line of the trailer (space before the next paragraph)
    bool keep_with_next = false;
};

struct OliTable {
    std::vector<OliLine> captions[3];
    int title_lines = 0, unit_lines = 0, columns = -1;
    std::vector<double> bounds;  // column boundaries in characters
    std::vector<OliLine> header, rows;
};

// The numbers of a plot record. A list's drawings hold tens of thousands of records of one to
// six numbers (a line has four): those stay in the record itself, without an allocation each;
// a polygon's many points go to the heap.
class OliValues {
  public:
    using value_type = double;
    using iterator = double *;
    using const_iterator = const double *;

    OliValues() = default;
    OliValues(std::initializer_list<double> values) {
        reserve(values.size());
        for (double v : values) push_back(v);
    }
    OliValues(const OliValues &) = default;
    OliValues &operator=(const OliValues &) = default;
    // a record moved from is left empty
    OliValues(OliValues &&o) noexcept : heap_(std::move(o.heap_)), n_(o.n_) {
        std::copy(o.local_, o.local_ + kLocal, local_);
        o.heap_.clear();
        o.n_ = 0;
    }
    OliValues &operator=(OliValues &&o) noexcept {
        if (this != &o) {
            heap_ = std::move(o.heap_);
            n_ = o.n_;
            std::copy(o.local_, o.local_ + kLocal, local_);
            o.heap_.clear();
            o.n_ = 0;
        }
        return *this;
    }
    ~OliValues() = default;

    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    double *data() { return heap_.empty() ? local_ : heap_.data(); }
    const double *data() const { return heap_.empty() ? local_ : heap_.data(); }
    double *begin() { return data(); }
    double *end() { return data() + n_; }
    const double *begin() const { return data(); }
    const double *end() const { return data() + n_; }
    double &operator[](std::size_t i) { return data()[i]; }
    const double &operator[](std::size_t i) const { return data()[i]; }
    double &back() { return data()[n_ - 1]; }

    void reserve(std::size_t n) {
        if (n > kLocal || !heap_.empty()) reserve_heap(n);
    }
    void push_back(double v) {
        if (heap_.empty() && n_ < kLocal)
            local_[n_++] = v;
        else
            push_heap(v);
    }
    void pop_back() {
        if (n_ == 0) return;
        --n_;
        if (!heap_.empty()) heap_.pop_back();
    }
    std::vector<double> to_vector() const { return std::vector<double>(begin(), end()); }

    friend bool operator==(const OliValues &a, const OliValues &b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const OliValues &a, const std::vector<double> &b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    static constexpr std::size_t kLocal = 6;
    // the numbers move to the heap once (a record on the heap has at least one number there)
    void to_heap() {
        if (!heap_.empty() || n_ == 0) return;
        heap_.reserve(2 * kLocal);
        heap_.assign(local_, local_ + n_);
    }
    // (the rare paths, out of the line of the common ones)
    void reserve_heap(std::size_t n);
    void push_heap(double v);
    double local_[kLocal] = {};
    std::vector<double> heap_;  // holds all n_ numbers when not empty
    std::size_t n_ = 0;
};

struct OliPlotRecord {
    int code = 0;
    OliValues v;
    std::string text;  // UTF-8 text or picture name
    std::string data;  // record 75: the embedded picture file's bytes
};

struct OliGraphic {
    std::vector<OliLine> above, below;  // captions
    int type = -1, flags = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // extent in cm, as written
    std::vector<OliPlotRecord> records;
};

struct OliCommand {
    std::string name;       // "SETFLAGS", "RESERVE", ... without '#'
    std::vector<double> v;  // numbers of its argument line
    std::string text;       // bookmark text (UTF-8, markup removed)
};

enum class OliItemKind { Paragraph, Table, Graphic, NewPage, Contents, Command };

struct OliItem {
    OliItemKind kind = OliItemKind::Command;
    int line = 0;  // 1-based line of the file where the item starts
    OliParagraph para;
    OliTable table;
    OliGraphic graphic;
    OliCommand cmd;
    std::string contents;  // #CONTENTS entry (UTF-8)
};

struct OliDocument {
    std::string title;  // from #CONTENTS
    std::vector<OliItem> items;
    bool broken = false;  // the reader stopped before the end of a block
    int stop_line = 0;
    std::string stop_reason;
    std::string folder;  // folder of the list file: picture files are found from there
    int blocks = 0;      // the list's own blocks met (paragraphs, tables, graphics, contents, page
                         // breaks): none in a file that is no output list
};

// Code page 850 list text -> UTF-8 with the list font's symbols (plat_glyphs.h; no markup
// handling, control bytes dropped, tabs as blanks).
std::string OliRender_Glyphs_To_Utf8(std::string_view cp850);
// One text line with inline markup -> runs and objects.
OliLine OliRender_Parse_Markup(std::string_view cp850);
// Plain text of a line (markup removed, tabs as one blank).
std::string OliRender_Line_Text(const OliLine &line);
// Reads a whole list; never fails: a broken list gives what could be read and doc.broken.
OliDocument OliRender_Read(std::string_view bytes);
// Reads a file; false (and an empty document) when it cannot be opened or is a folder.
bool OliRender_Read_File(const std::string &path, OliDocument &doc);

// ---- layout: A4 pages as display lists, all lengths in cm from the page's top-left ----

enum class OliOpKind { Text, Line, Rect, Polygon, Placeholder, Picture };

struct OliOp {
    OliOpKind kind = OliOpKind::Text;
    double x = 0, y = 0, x2 = 0, y2 = 0;  // Text: anchor point; Line: ends; Rect: corners
    std::vector<double> pts;              // Polygon: x0 y0 x1 y1 ...
    std::string text;                     // UTF-8 (Text, Placeholder)
    double size = 0.3;                    // Text: font size (em) in cm
    bool mono = true, bold = false, underline = false, framed = false;
    int halign = 0;          // Text: 0 left end on x, 1 centred, 2 right end on x
    int valign = 0;          // Text: 0 baseline, 1 bottom, 2 middle, 3 top
    double angle = 0;        // Text: degrees counter-clockwise
    double advance = 0;      // Text (mono): cm per character, 0 = natural
    unsigned rgb = 0;        // stroke / text colour
    unsigned fill_rgb = 0;   // Rect, Polygon fill colour
    int fill = -1;           // -1 no fill, 0 blank (white), 1 solid, 2..64 hatch patterns
    double width = 0.02;     // line width in cm
    std::vector<double> dash;
    int item = -1;  // index of the document item that produced the op
    int line = -1;  // Text, Placeholder: the visual line it belongs to (its runs and scripts share it)
    bool follows = false;  // Text of a drawing: part of the text before it (a force's index), kept with it
    // Text of a drawing that names a point of it (a numbered dot): the point and the dot's radius,
    // in the same frame as x and y
    bool names_point = false;
    double point_x = 0, point_y = 0, point_r = 0;
    int source_line = 0;   // a paragraph line's ops: the 1-based line of the list file it shows (0: none)
    std::string copy;      // Text: what text tools copy for it where that differs from `text` (an
                           // exponent written out: "²", "^(1/2)"); empty: the text itself
    std::shared_ptr<const PlatPicture> picture;  // Picture: drawn into the rectangle x, y to x2, y2
};

struct OliOutline {
    int level = 1;  // 1 = top
    std::string title;
    int page = 0;  // 0-based
    double y = 0;
};

struct OliPage {
    std::vector<OliOp> ops;
};

// Where the layout put a graphic block: its page and the rectangle (cm from the page's top-left)
// of the block with its captions.
struct OliBlockPlace {
    int item = -1;  // index of the document item
    int page = 0;   // 0-based
    double x = 0, y = 0, w = 0, h = 0;
};

struct OliLayout {
    std::vector<OliPage> pages;
    std::vector<OliOutline> outline;
    std::string title;
    std::vector<OliBlockPlace> blocks;  // the graphic blocks in the order of the list
};

// Where the layout put the paragraph line read from line `source_line` of the list file (the line
// itself, or the nearest paragraph line above it when that line was not one): its page and the top
// and bottom of its text in cm from the page's top. False when no paragraph line stands there.
bool OliRender_Find_Source_Line(const OliLayout &layout, int source_line, int *page, double *top, double *bottom);

// Page geometry of the list.
constexpr double OLI_PAGE_W = 21.0, OLI_PAGE_H = 29.7;
constexpr double OLI_MARGIN_LEFT = 2.0, OLI_MARGIN_TOP = 2.0, OLI_LINE_WIDTH = 17.0;
constexpr double OLI_BODY_BOTTOM = 27.4;  // page footer below

// Characters per 17 cm line of a paragraph style or font index.
int OliRender_Chars_Per_Line(int style);
OliLayout OliRender_Layout(const OliDocument &doc);

// ---- outputs ----

// Writes the laid-out document as PDF (write to a temporary name, sync it to the disk, then
// rename): the old file stays whole until the new one takes its place.
bool OliRender_Write_Pdf(const OliLayout &layout, const std::string &path, std::string *error);
// The call that puts a finished PDF, PNG or text on the disk before its rename (fsync; tests
// replace it).
extern int (*OliRender_Sync)(int fd);
// Writes a file whole or not at all: write fills "<path>.XXXXXX" beside it (removed when a stop by
// SIGTERM, SIGINT or SIGHUP ends the run meanwhile), which is put on the disk, given the mode of
// the file it replaces (a new one as the file mode mask asks) and renamed into place. False when
// anything failed or the file was made read-only; the previous file then stays as it was.
bool OliRender_Replace_File(const std::string &path, const std::function<bool(FILE *)> &write);
// Draws one page onto a cairo context whose unit is the centimetre (PDF pages, test pictures).
// The context is passed as void* so that this header needs no cairo header.
void OliRender_Draw_Page(void *cairo_context, const OliPage &page);
// The page as the PDF writer draws it: joined line runs, circles as arcs, a filled mark and its
// outline as one path (the same picture as OliRender_Draw_Page, in fewer and shorter operators).
void OliRender_Draw_Pdf_Page(void *cairo_context, const OliPage &page);
// True when the closed polygon of `points` corners (x0 y0 x1 y1 ..., a repeated first corner
// at the end counts once) is a circle drawn as a regular polygon of at least 16 corners: then
// its centre and radius.
bool OliRender_As_Circle(const double *xy, std::size_t points, double &cx, double &cy, double &r);
// A word of a laid-out page (text between blanks) with the box it covers on paper, measured
// with the fonts of the PDF: for a turned text the box parallel to the page that holds it.
struct OliWord {
    std::string text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // cm from the page's top-left
    int line = -1;                          // the op's visual line
    int item = -1;                          // the document item
    bool label = false;                     // a text of a drawing (set in the proportional face)
};
std::vector<OliWord> OliRender_Words(const OliPage &page);
// Renders the PDF into memory (for tests and the fuzz target).
std::string OliRender_Pdf_Bytes(const OliLayout &layout);
// Pixels per cm of the PNG pictures (about 100 dpi): fixed, so that pictures of the same list
// compare pixel by pixel.
constexpr double OLI_PNG_PX_PER_CM = 40.0;
// Writes the rectangle (cm from the top-left of the 0-based page) as a PNG on white paper at
// OLI_PNG_PX_PER_CM (temporary name, then rename). False with the error when the page does not
// exist or the file cannot be written.
bool OliRender_Write_Png(const OliLayout &layout, int page, double x, double y, double w, double h,
                         const std::string &path, std::string *error);
// The plain UTF-8 text dump of a document (markup removed, tables as text, graphics' texts).
std::string OliRender_Text(const OliDocument &doc);
// Renders IN (a list file) into OUT: ".pdf" gives a PDF, ".png" the first page as a picture (or,
// with block >= 1, the block-th graphic block of the list as it stands on its page), ".txt" the
// text dump (the ending in any case); any other name is refused, and so is an OUT that is the list
// itself (by another path, a hard or a symbolic link) or a file of its component beside it (its
// input, its position file, its plot files). 0 ok, 1 input missing, 2 output refused or not
// written, or no such block. A list that
// breaks off is rendered as far as it could be read (0); broken, when given, then gets where it
// breaks ("Zeile N: reason"), else "".
int OliRender_File(const std::string &in, const std::string &out, std::string *error,
                   std::string *broken = nullptr, int block = 0);
// The same for a document already read from the list file `in` (named in the messages).
int OliRender_Document_File(const OliDocument &doc, const std::string &in, const std::string &out, std::string *error,
                            int block = 0);
// The olirender program: "olirender [--block N] IN.OLI OUT.pdf|OUT.png|OUT.txt". Exit status 0
// rendered; 1 input missing, unreadable or no output list (an empty file, bytes without a block
// of a list); 2 usage, output not written, or a list that breaks off. OUT is replaced only by a
// whole rendering of a whole list: on every status but 0 it stays as it was, and one line on
// standard error says why.
int OliRender_Main(int argc, char **argv);

// Reads, lays out and renders one input in memory; the body of the fuzz target.
int OliRender_Fuzz_One(const std::uint8_t *data, std::size_t size);

// ---- window-library entries ----

// Messages to the user go through PrintMessage (code page 850).
// Renders the list to a PDF beside it and opens it with the desktop viewer (headless: logs).
void Quick_OLI_View(const char *component_id, const char *oli_file);
// Renders the list to a PDF beside it and prints it with lp when a printer exists.
void Quick_OLI_Print(const char *component_id, const char *oli_file);
