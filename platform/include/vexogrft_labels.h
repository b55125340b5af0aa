// The texts of a drawing in the output list: the box each covers on the page, and the rule that
// keeps the labels of one drawing apart.
#pragma once

#include "vexogrft_render.h"

#include <cstddef>
#include <string>
#include <vector>

struct OliBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // cm from the page's top-left, x1 <= x2, y1 <= y2
};

// Advance of a UTF-8 text in DejaVu Sans (bold) at EM cm, as the PDF writer sets it.
double OliRender_Sans_Advance(const std::string &utf8, double em, bool bold = false);

// The upright rectangle around a drawing text (a Text op that is not fixed-pitch) with its
// alignment and angle: from a little above its capitals to a little below its baseline.
OliBox OliRender_Text_Box(const OliOp &text);

// The marks of a drawing among OPS[first..], as upright rectangles: polygons filled solid (weld
// triangles, bolts, arrow heads) and triangles outlined by three lines in a row (a weld mark's),
// each no larger than 1 cm either way, and solid disks up to 3 cm across (a bolt seen end-on in a
// drawing at a large scale).
std::vector<OliBox> OliRender_Marks(const std::vector<OliOp> &ops, std::size_t first = 0);

// The label rule of a drawing: each drawing text among OPS[first..] that would overlap a text
// before it or a mark of OPS[first..] (one that does not hold the whole text) moves by the least
// distance (up, down, left or right on the page, at most a few of its own heights, so that it
// stays beside the point it names) that clears every earlier text and every mark; a text that
// cannot be cleared within that reach stays where it was. With AREA a text moves only within it
// (or the part beyond it where the writer set the text). A text that names a point is left to
// OliRender_Keep_Off_Ink. Returns the texts moved. MARKS, where given, are OliRender_Marks(ops,
// first) (the rule moves only texts, so a caller that keeps the labels off the line art after it
// finds the marks once for both).
int OliRender_Clear_Labels(std::vector<OliOp> &ops, std::size_t first, const OliBox *area = nullptr,
                           const std::vector<OliBox> *marks = nullptr);

// The area a drawing text's glyphs cover: from the top of its capitals to its baseline (to the
// foot of its descenders where it has letters that reach below), less a sliver at both ends. A
// line that only touches the text's box beside or below its glyphs does not meet it.
OliBox OliRender_Ink_Box(const OliOp &text);

// A piece of line art of a drawing that a reader sees in black and white (a line, a solid or
// hatched area, an outlined frame or a picture, in a colour darker than middle grey).
struct OliInk {
    std::size_t op = 0;       // the op it comes from
    std::vector<double> pts;  // a line's two ends, or an area's corners
    double half = 0;          // half the line width
    bool area = false;        // filled solid or hatched: its inside is ink
    bool outline = false;     // its border is drawn
    OliBox box;               // the upright rectangle around it
};
std::vector<OliInk> OliRender_Ink(const std::vector<OliOp> &ops, std::size_t first = 0);
bool OliRender_Ink_Meets(const OliInk &ink, const OliBox &box);

// Labels kept off the line art of a drawing (after OliRender_Clear_Labels): a drawing text among
// OPS[first..] whose glyphs lie on ink moves to the nearest place within two of its heights (in
// eight directions) that is free of ink, other labels and marks, with a thin leader back to where
// it stood when it moves farther than its height; where no such place is near, it keeps its place
// on a white ground that masks the line art under it. A label that stands closer than a blank to
// another on the same line (so that both read as one word) moves apart likewise, within three of
// its heights, or farther out within six with a leader that crosses no other label, or else to the
// nearest place apart within three on a white ground, or stays. The
// line art of the block is then drawn
// first, the grounds and leaders after it and every text last, so that a ground never hides a
// label. A label moves only within AREA, when given (the drawing's rectangle on the page), or the
// part beyond it where the writer set the label. A text that names a point (`names_point`) is
// placed about its point instead: beside its dot, its middle nearer that point than any other
// named point of the block, off ink, marks and labels, on a white ground where only line art leaves
// room, or farther out, with a thin leader from the dot's edge where it stands off; where the
// dots crowd so that no place is nearer its own dot, where it comes nearest to that. Where a label
// set before the numbers takes the only place a number has, the numbers take their places first
// (and, where nothing else is free, where such a label was set, which then moves), if that leaves
// fewer numbers astray and no more labels on another, on a mark or on unmasked line art.
// Returns the texts moved or grounded. MARKS, where given, are OliRender_Marks(ops, first).
// With LEAST_GAP two labels also keep a least gap of 0.38 of the moving one's height in any
// direction, corner to corner too (unless both are symbols, numbers or single characters, which
// stand at what they name), where a place within reach keeps it: closer, they read as one stack
// of text ("a7" over "a5").
int OliRender_Keep_Off_Ink(std::vector<OliOp> &ops, std::size_t first, const OliBox *area = nullptr,
                           const std::vector<OliBox> *marks = nullptr, bool least_gap = false);

// OliRender_Keep_Off_Ink with every search in full: each place about a numbered dot ranked
// against every label, mark and piece of line art of the block, no search ended early, every
// placing's faults counted. It puts every label where OliRender_Keep_Off_Ink does, only slower:
// the reference the shortened searches are tested against.
int OliRender_Keep_Off_Ink_Plain(std::vector<OliOp> &ops, std::size_t first, const OliBox *area = nullptr,
                                 const std::vector<OliBox> *marks = nullptr, bool least_gap = false);
