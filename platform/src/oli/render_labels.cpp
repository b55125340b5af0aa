// The label rule of the drawings: texts of one graphic block that would lie on each other or on
// a mark of the drawing (a weld triangle, a bolt) are set apart, the later text moving by the
// least distance that clears the earlier texts and the marks. Boxes are
// measured with the face the PDF writer draws them in (DejaVu Sans through cairo-ft).
#include "vexogrft_labels.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr double kAscent = 0.80;   // above the baseline, per em (capitals and digits reach 0.73)
constexpr double kDescent = 0.20;  // below it
constexpr double kGap = 0.02;      // cm kept between two labels
constexpr double kReachEm = 3.0;   // farthest move, in ems of the moving text
constexpr double kReachMin = 0.5;  // cm
constexpr double kMarkMax = 1.0;   // cm: a solid polygon no larger than this is a mark

cairo_scaled_font_t *scaled(FT_Library lib, const char *file) {
    const char *dir = std::getenv("PLAT_FONT_DIR");
    const std::string path = std::string(dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu") + "/" + file;
    FT_Face face = nullptr;
    if (!lib || FT_New_Face(lib, path.c_str(), 0, &face) != 0) return nullptr;
    cairo_font_face_t *cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_matrix_t size, ctm;
    cairo_matrix_init_identity(&size);
    cairo_matrix_init_identity(&ctm);
    cairo_font_options_t *opt = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    cairo_scaled_font_t *f = cairo_scaled_font_create(cf, &size, &ctm, opt);
    cairo_font_options_destroy(opt);
    if (cairo_scaled_font_status(f) != CAIRO_STATUS_SUCCESS) return nullptr;
    return f;  // face and font live for the whole run, as the PDF writer's
}

// The face of a label's weight, each opened when a label first needs it and kept for the run:
// a list whose drawings have no bold label never opens the bold face. Without the bold face
// bold labels are measured in the regular one.
cairo_scaled_font_t *sans_font(bool bold) {
    static const FT_Library lib = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    if (bold) {
        static cairo_scaled_font_t *const heavy = scaled(lib, "DejaVuSans-Bold.ttf");
        if (heavy) return heavy;
    }
    static cairo_scaled_font_t *const regular = scaled(lib, "DejaVuSans.ttf");
    return regular;
}

bool overlaps(const OliBox &a, const OliBox &b) {
    return a.x1 < b.x2 - 1e-9 && b.x1 < a.x2 - 1e-9 && a.y1 < b.y2 - 1e-9 && b.y1 < a.y2 - 1e-9;
}

OliBox shifted(const OliBox &b, double dx, double dy) { return {b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy}; }

bool drawing_text(const OliOp &op) { return op.kind == OliOpKind::Text && !op.mono && !op.text.empty(); }

bool contains(const OliBox &outer, const OliBox &inner) {
    return outer.x1 <= inner.x1 && inner.x2 <= outer.x2 && outer.y1 <= inner.y1 && inner.y2 <= outer.y2;
}


}  // namespace

double OliRender_Sans_Advance(const std::string &utf8, double em, bool bold) {
    cairo_scaled_font_t *f = sans_font(bold);
    if (!f) return 0.6 * em * static_cast<double>(utf8.size());
    cairo_text_extents_t e;
    cairo_scaled_font_text_extents(f, utf8.c_str(), &e);
    return e.x_advance * em;
}

OliBox OliRender_Text_Box(const OliOp &op) {
    const double em = std::max(op.size, 0.01);
    const double w = OliRender_Sans_Advance(op.text, em, op.bold);
    const double cap = em * 0.729;
    const double dx = op.halign == 1 ? -w / 2 : op.halign == 2 ? -w : 0;
    const double dy = op.valign == 2 ? cap / 2 : op.valign == 3 ? cap : 0;
    const double a = op.angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    OliBox b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
             std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (double tx : {dx, dx + w})
        for (double ty : {dy - kAscent * em, dy + kDescent * em}) {
            const double x = op.x + tx * c + ty * s, y = op.y - tx * s + ty * c;
            b.x1 = std::min(b.x1, x), b.x2 = std::max(b.x2, x);
            b.y1 = std::min(b.y1, y), b.y2 = std::max(b.y2, y);
        }
    return b;
}

namespace {

OliBox box_around(const double *pts, std::size_t n) {
    OliBox b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
             std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (std::size_t k = 0; k + 1 < n; k += 2) {
        b.x1 = std::min(b.x1, pts[k]), b.x2 = std::max(b.x2, pts[k]);
        b.y1 = std::min(b.y1, pts[k + 1]), b.y2 = std::max(b.y2, pts[k + 1]);
    }
    return b;
}

bool small(const OliBox &b) { return b.x2 - b.x1 <= kMarkMax && b.y2 - b.y1 <= kMarkMax; }

// Three lines in a row that close a triangle (each corner the end of two of them): the outlined
// triangle of a weld mark or an arrow head.
bool outlined_triangle(const OliOp *l, OliBox *box) {
    double ends[12];  // x y of both ends of each line
    for (int k = 0; k < 3; ++k) {
        if (l[k].kind != OliOpKind::Line) return false;
        ends[4 * k] = l[k].x, ends[4 * k + 1] = l[k].y;
        ends[4 * k + 2] = l[k].x2, ends[4 * k + 3] = l[k].y2;
    }
    for (int e = 0; e < 6; ++e) {
        int same = 0;
        for (int f = 0; f < 6; ++f)
            same += std::fabs(ends[2 * e] - ends[2 * f]) < 1e-6 && std::fabs(ends[2 * e + 1] - ends[2 * f + 1]) < 1e-6;
        if (same != 2) return false;
    }
    *box = box_around(ends, 12);
    return box->x2 - box->x1 > 1e-6 && box->y2 - box->y1 > 1e-6;
}

}  // namespace

std::vector<OliBox> OliRender_Marks(const std::vector<OliOp> &ops, std::size_t first) {
    std::vector<OliBox> marks;
    for (std::size_t i = first; i < ops.size(); ++i) {
        const OliOp &op = ops[i];
        if (op.kind == OliOpKind::Polygon && op.pts.size() >= 6 && (op.fill == 1 || op.fill >= 55)) {
            const OliBox b = box_around(op.pts.data(), op.pts.size());
            if (small(b)) marks.push_back(b);
        } else if (op.kind == OliOpKind::Line && i + 2 < ops.size()) {
            OliBox b;
            if (outlined_triangle(&ops[i], &b) && small(b)) marks.push_back(b), i += 2;
        }
    }
    return marks;
}

int OliRender_Clear_Labels(std::vector<OliOp> &ops, std::size_t first) {
    // The marks of the drawing (weld triangles, bolts, arrow heads), wherever the writer put
    // them in the block: a label neither lies on one nor moves onto one. A text the writer set
    // inside a mark (a number in a badge) is left there.
    const std::vector<OliBox> marks = OliRender_Marks(ops, first);
    std::vector<OliBox> placed;
    std::vector<OliBox> taken;  // what the label at hand must keep off, as far as it can reach
    int moved = 0;
    for (std::size_t i = first; i < ops.size(); ++i) {
        OliOp &op = ops[i];
        if (!drawing_text(op)) continue;
        const OliBox box = OliRender_Text_Box(op);
        // No move goes farther than the reach, so only the earlier labels and the marks that
        // come within the reach of the box can be met: the others are left out of the search.
        const double reach = std::max(kReachMin, kReachEm * op.size);
        const OliBox zone{box.x1 - reach - 1e-6, box.y1 - reach - 1e-6, box.x2 + reach + 1e-6, box.y2 + reach + 1e-6};
        taken.clear();
        for (const OliBox &p : placed)
            if (overlaps(zone, p)) taken.push_back(p);
        for (const OliBox &m : marks)
            if (overlaps(zone, m) && !contains(m, box)) taken.push_back(m);
        if (std::none_of(taken.begin(), taken.end(), [&](const OliBox &p) { return overlaps(box, p); })) {
            placed.push_back(box);
            continue;
        }
        // In each of the four directions the text slides past every earlier box it meets until
        // it lies free; the shortest of these moves within reach wins.
        double best = std::numeric_limits<double>::max(), best_dx = 0, best_dy = 0;
        const double dirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        for (const auto &d : dirs) {
            double dist = 0;
            for (int guard = 0; guard < 64 && dist <= reach; ++guard) {
                const OliBox at = shifted(box, d[0] * dist, d[1] * dist);
                double need = 0;
                for (const OliBox &p : taken) {
                    if (!overlaps(at, p)) continue;
                    const double past = d[1] < 0   ? at.y2 - p.y1
                                        : d[1] > 0 ? p.y2 - at.y1
                                        : d[0] < 0 ? at.x2 - p.x1
                                                   : p.x2 - at.x1;
                    need = std::max(need, past + kGap);
                }
                if (need == 0) break;
                dist += need;
            }
            if (dist > reach) continue;
            const OliBox at = shifted(box, d[0] * dist, d[1] * dist);
            const bool free = std::none_of(taken.begin(), taken.end(), [&](const OliBox &p) { return overlaps(at, p); });
            if (free && dist < best - 1e-9) best = dist, best_dx = d[0] * dist, best_dy = d[1] * dist;
        }
        if (best == std::numeric_limits<double>::max()) {
            placed.push_back(box);
            continue;
        }
        op.x += best_dx;
        op.y += best_dy;
        placed.push_back(shifted(box, best_dx, best_dy));
        ++moved;
    }
    return moved;
}
