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
// each no larger than 1 cm either way.
std::vector<OliBox> OliRender_Marks(const std::vector<OliOp> &ops, std::size_t first = 0);

// The label rule of a drawing: each drawing text among OPS[first..] that would overlap a text
// before it or a mark of OPS[first..] (one that does not hold the whole text) moves by the least
// distance (up, down, left or right on the page, at most a few of its own heights, so that it
// stays beside the point it names) that clears every earlier text and every mark; a text that
// cannot be cleared within that reach stays where it was. Returns the texts moved.
int OliRender_Clear_Labels(std::vector<OliOp> &ops, std::size_t first);
