// A text the screen drew (the headless back end's log of drawn texts) as the drawing label rule
// measures it: an OliOp in centimetres from its start on the baseline, in its face's size.
#pragma once

#include "plat_cp850.h"
#include "plat_script.h"
#include "vexogrft_render.h"

namespace screen_text {

constexpr double kCm = 2.54 / 96;  // a screen pixel in the label rule's centimetres

inline OliOp text_op(const plat::Drawn_Text &t) {
    OliOp op;
    op.kind = OliOpKind::Text;
    op.text = plat::cp850_to_utf8(t.text);
    op.x = t.x * kCm, op.y = t.y * kCm;
    op.size = t.size * kCm;
    op.angle = t.angle;
    op.valign = 1;
    return op;
}

}  // namespace screen_text
