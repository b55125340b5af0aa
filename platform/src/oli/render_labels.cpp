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
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

constexpr double kAscent = 0.80;   // above the baseline, per em (capitals and digits reach 0.73)
constexpr double kDescent = 0.20;  // below it
constexpr double kGap = 0.02;      // cm kept between two labels
constexpr double kReachEm = 3.0;   // farthest move, in ems of the moving text
constexpr double kReachMin = 0.5;  // cm
constexpr double kMarkMax = 1.0;   // cm: a solid polygon no larger than this is a mark
constexpr double kDiskMax = 3.0;   // cm: a solid disk (a bolt end-on) no larger across than this is a mark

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

// A text of a drawing that prints something (a dimension's blank second text does not).
bool drawing_text(const OliOp &op) {
    return op.kind == OliOpKind::Text && !op.mono && op.text.find_first_not_of(' ') != std::string::npos;
}

// The characters of a UTF-8 text.
std::size_t utf8_chars(const std::string &t) {
    return static_cast<std::size_t>(
        std::count_if(t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool contains(const OliBox &outer, const OliBox &inner) {
    return outer.x1 <= inner.x1 && inner.x2 <= outer.x2 && outer.y1 <= inner.y1 && inner.y2 <= outer.y2;
}


}  // namespace

double OliRender_Sans_Advance(const std::string &utf8, double em, bool bold) {
    cairo_scaled_font_t *f = sans_font(bold);
    if (!f) return 0.6 * em * static_cast<double>(utf8.size());
    // The same few texts are measured again and again (each label by both rules, and every
    // placing tried): each one's advance per em is kept once measured, as the faces are.
    thread_local std::unordered_map<std::string, double> measured[2];
    std::unordered_map<std::string, double> &known = measured[bold ? 1 : 0];
    if (const auto it = known.find(utf8); it != known.end()) return it->second * em;
    cairo_text_extents_t e;
    cairo_scaled_font_text_extents(f, utf8.c_str(), &e);
    if (known.size() >= 4096) known.clear();  // a bound for a long session
    known.emplace(utf8, e.x_advance);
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
            // a solid disk is a bolt seen end-on (its head or washer), which a drawing at a large
            // scale draws larger than a centimetre: a mark still, as a label on it hides the bolt
            double cx, cy, r;
            const bool disk = OliRender_As_Circle(op.pts.data(), op.pts.size() / 2, cx, cy, r) && 2 * r <= kDiskMax;
            if (small(b) || disk) marks.push_back(b);
        } else if (op.kind == OliOpKind::Line && i + 2 < ops.size()) {
            OliBox b;
            if (outlined_triangle(&ops[i], &b) && small(b)) marks.push_back(b), i += 2;
        }
    }
    return marks;
}

namespace {

OliBox unite(const OliBox &a, const OliBox &b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

// A label of a drawing: a text with the texts that follow it (a force's index), which move as one.
struct Unit {
    std::vector<std::size_t> ops;
    OliBox box;
};

std::vector<Unit> label_units(const std::vector<OliOp> &ops, std::size_t first) {
    std::vector<Unit> units;
    for (std::size_t i = first; i < ops.size(); ++i) {
        if (!drawing_text(ops[i])) continue;
        const OliBox b = OliRender_Text_Box(ops[i]);
        if (ops[i].follows && !units.empty()) {
            units.back().ops.push_back(i);
            units.back().box = unite(units.back().box, b);
        } else {
            units.push_back(Unit{{i}, b});
        }
    }
    return units;
}

void move_unit(std::vector<OliOp> &ops, const Unit &u, double dx, double dy) {
    for (std::size_t i : u.ops) ops[i].x += dx, ops[i].y += dy;
}

// The marks GIVEN (found before by the caller), or else those of the block from FIRST on, found
// into FOUND.
const std::vector<OliBox> &marks_of(const std::vector<OliOp> &ops, std::size_t first, const std::vector<OliBox> *given,
                                    std::vector<OliBox> &found) {
    if (given) return *given;
    found = OliRender_Marks(ops, first);
    return found;
}

}  // namespace

int OliRender_Clear_Labels(std::vector<OliOp> &ops, std::size_t first, const OliBox *area,
                           const std::vector<OliBox> *marks_found) {
    // The marks of the drawing (weld triangles, bolts, arrow heads), wherever the writer put
    // them in the block: a label neither lies on one nor moves onto one. A text the writer set
    // inside a mark (a number in a badge) is left there.
    std::vector<OliBox> found;
    const std::vector<OliBox> &marks = marks_of(ops, first, marks_found, found);
    std::vector<OliBox> placed;
    std::vector<OliBox> taken;  // what the label at hand must keep off, as far as it can reach
    int moved = 0;
    for (const Unit &u : label_units(ops, first)) {
        const OliOp &op = ops[u.ops.front()];
        const OliBox box = u.box;
        // a number that names a point finds its place about that point off the line art too
        if (op.names_point) {
            placed.push_back(box);
            continue;
        }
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
        // it lies free; the shortest of these moves within reach (and within the area) wins.
        OliBox room{};
        if (area)
            room = {std::min(area->x1, box.x1), std::min(area->y1, box.y1), std::max(area->x2, box.x2),
                    std::max(area->y2, box.y2)};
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
            if (area && !contains(room, at)) continue;
            const bool free = std::none_of(taken.begin(), taken.end(), [&](const OliBox &p) { return overlaps(at, p); });
            if (free && dist < best - 1e-9) best = dist, best_dx = d[0] * dist, best_dy = d[1] * dist;
        }
        if (best == std::numeric_limits<double>::max()) {
            placed.push_back(box);
            continue;
        }
        move_unit(ops, u, best_dx, best_dy);
        placed.push_back(shifted(box, best_dx, best_dy));
        ++moved;
    }
    return moved;
}

// ---- labels kept off the line art ----

namespace {

constexpr double kInkReachEm = 2.0;  // farthest move off the line art, in ems of the text
constexpr double kInkStepEm = 0.1;   // steps of the search
constexpr double kGroundPad = 0.03;  // cm of white ground around a label's box
constexpr double kLeaderFrom = 0.8;  // a label moved farther than this many ems gets a leader
constexpr double kCloseReachEm = 3.0;  // farthest move apart from a label too close
constexpr double kCloseFarEm = 6.0;    // farther out, with a leader back, where nothing nearer is free
constexpr double kWordGapEm = 0.3;  // least gap, in ems, between two labels on one line
// Least gap, in ems, between two labels in any direction, corner to corner too: closer, two
// labels read as one stack of text ("a7" over "a5", "a6" against a turned "12"), wider than
// the spacing of the lines of a text, whose boxes touch.
constexpr double kLeastGapEm = 0.38;
// Two numbers side by side read as one number ("1" beside "6" as "16") unless more than the widest
// spacing within a word lies between them: a reader, like a text extraction, joins glyphs up to
// 0.4 em apart (a blank is 0.32 em).
constexpr double kNumberGapEm = 0.45;
constexpr double kInkClear = 0.03;   // cm kept between a moved label's glyphs and the line art
constexpr double kBesideEm = 0.6;    // a number this near its dot (from the dot's edge) needs no leader
constexpr double kPointGapEm = 0.15;  // least gap between a dot and its number
constexpr double kNearerBy = 0.01;    // cm by which a number stands nearer its own point than another
constexpr double kCellStep = 0.02;    // cm between the places tried about a dot where the dots crowd

// Distance from a point to a box (0 inside).
double from_point(const OliBox &b, double x, double y) {
    return std::hypot(std::max({0.0, b.x1 - x, x - b.x2}), std::max({0.0, b.y1 - y, y - b.y2}));
}

// Ink a reader sees: a colour darker than middle grey (as it prints in black and white).
bool dark(unsigned rgb) {
    const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return 0.299 * r + 0.587 * g + 0.114 * b < 128.0;
}

// Where a segment with its half width meets the box (the box grown by the half width).
bool segment_meets(double ax, double ay, double bx, double by, double half, const OliBox &b) {
    const double x1 = b.x1 - half, y1 = b.y1 - half, x2 = b.x2 + half, y2 = b.y2 + half;
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - x1, x2 - ax, ay - y1, y2 - ay};
    for (int k = 0; k < 4; ++k) {
        if (std::fabs(p[k]) < 1e-12) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// Whether (x, y) lies inside the polygon of the N numbers (x y of each corner) at PTS.
bool point_in_polygon(const double *pts, std::size_t n, double x, double y) {
    bool in = false;
    const std::size_t m = n / 2;
    for (std::size_t k = 0, j = m - 1; k < m; j = k++) {
        const double xi = pts[2 * k], yi = pts[2 * k + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// The line art or the marks of a drawing sorted into square cells: a place a label tries meets
// only what is listed in the cells its box covers. A segment is listed in the cells it passes
// (with its half width), an area or a mark in every cell of its box, as a place inside it meets it.
// What lies beyond the grid is listed in its edge cells, where a place beyond it looks too. The
// cells are filled at once (sorted into one array after everything is listed); what is added
// after that (a leader drawn meanwhile) is asked wherever a place is tried.
class Cell_Index {
public:
    Cell_Index() = default;
    Cell_Index(const OliBox &extent, double cell) {
        x0_ = extent.x1, y0_ = extent.y1;
        // at most 256 cells a side: a larger drawing takes larger cells
        cell_ = std::max({cell, (extent.x2 - extent.x1) / 256.0, (extent.y2 - extent.y1) / 256.0});
        nx_ = std::max(1, static_cast<int>(std::ceil((extent.x2 - extent.x1) / cell_)));
        ny_ = std::max(1, static_cast<int>(std::ceil((extent.y2 - extent.y1) / cell_)));
    }
    // Room for about N entries, each listed in a few cells.
    void reserve(std::size_t n) {
        listed_.reserve(4 * n);
        seen_.reserve(n);
    }
    void add_box(std::size_t id, const OliBox &b) {
        int i1, j1, i2, j2;
        span(b, i1, j1, i2, j2);
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i) put(i, j, id);
        grow(id);
    }
    void add_segment(std::size_t id, double ax, double ay, double bx, double by, double half) {
        // row by row, the columns that the part of the segment within the row's band (and the
        // half width about it) covers
        const int j1 = row(std::min(ay, by) - half), j2 = row(std::max(ay, by) + half);
        const double dy = by - ay;
        for (int j = j1; j <= j2; ++j) {
            double t0 = 0, t1 = 1;
            if (std::fabs(dy) > 1e-12) {
                const double lo = (j == 0 ? -kFar : y0_ + j * cell_) - half;
                const double hi = (j == ny_ - 1 ? kFar : y0_ + (j + 1) * cell_) + half;
                const double ta = (lo - ay) / dy, tb = (hi - ay) / dy;
                t0 = std::max(0.0, std::min(ta, tb)), t1 = std::min(1.0, std::max(ta, tb));
                if (t0 > t1) continue;
            }
            const double xa = ax + t0 * (bx - ax), xb = ax + t1 * (bx - ax);
            const int i1 = column(std::min(xa, xb) - half), i2 = column(std::max(xa, xb) + half);
            for (int i = i1; i <= i2; ++i) put(i, j, id);
        }
        grow(id);
    }
    // Whether `hit` holds for one of the entries listed in the cells the box covers, each asked once.
    template <class Hit> bool any(const OliBox &b, Hit hit) {
        if (!sorted_) sort();
        if (++stamp_ == 0) std::fill(seen_.begin(), seen_.end(), 0u), stamp_ = 1;
        int i1, j1, i2, j2;
        span(b, i1, j1, i2, j2);
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i)
                for (std::size_t e = start_[at(i, j)], end = start_[at(i, j) + 1]; e < end; ++e) {
                    const std::size_t id = ids_[e];
                    if (seen_[id] == stamp_) continue;
                    seen_[id] = stamp_;
                    if (hit(id)) return true;
                }
        return std::any_of(late_.begin(), late_.end(), hit);
    }

private:
    static constexpr double kFar = 1e30;
    double x0_ = 0, y0_ = 0, cell_ = 1;
    int nx_ = 1, ny_ = 1;
    bool sorted_ = false;
    std::vector<std::pair<std::size_t, std::size_t>> listed_;  // cell, entry
    std::vector<std::size_t> start_, ids_, late_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
    std::size_t at(int i, int j) const {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i);
    }
    int column(double x) const { return std::clamp(static_cast<int>(std::floor((x - x0_) / cell_)), 0, nx_ - 1); }
    int row(double y) const { return std::clamp(static_cast<int>(std::floor((y - y0_) / cell_)), 0, ny_ - 1); }
    void span(const OliBox &b, int &i1, int &j1, int &i2, int &j2) const {
        i1 = column(b.x1), i2 = column(b.x2), j1 = row(b.y1), j2 = row(b.y2);
    }
    void put(int i, int j, std::size_t id) {
        if (sorted_) {
            if (late_.empty() || late_.back() != id) late_.push_back(id);
        } else {
            listed_.emplace_back(at(i, j), id);
        }
    }
    void grow(std::size_t id) {
        if (id >= seen_.size()) seen_.resize(id + 1, 0u);
    }
    // The entries by cell: start_[c] .. start_[c + 1] are those of cell c.
    void sort() {
        start_.assign(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_) + 1, 0);
        for (const auto &l : listed_) ++start_[l.first + 1];
        for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
        ids_.resize(listed_.size());
        std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
        for (const auto &l : listed_) ids_[next[l.first]++] = l.second;
        listed_.clear();
        listed_.shrink_to_fit();
        sorted_ = true;
    }
};

// A piece of line art as the label rule of a drawing asks it (as OliInk): a polygon's corners
// are read where its op holds them, a line's ends or a rectangle's corners are kept in the piece,
// so that listing the line art of a drawing allocates nothing for each piece.
struct Art {
    std::size_t op = 0;
    const double *held = nullptr;  // the corners in the op, or none: those in `own`
    std::size_t n = 0;             // numbers of the corners (x y of each)
    std::array<double, 8> own{};
    double half = 0;
    bool area = false, outline = false;
    OliBox box;
    const double *pts() const { return held ? held : own.data(); }
};

// The piece of line art OP draws, false where it draws none a label must keep off (a light
// colour, a point, a polygon neither filled dark nor framed dark). OP's corners must stay where
// they are while the piece is asked.
bool art_of(const OliOp &op, std::size_t i, Art &k) {
    k = Art{};
    k.op = i;
    switch (op.kind) {
    case OliOpKind::Line:
        if (!dark(op.rgb) || (op.x == op.x2 && op.y == op.y2)) return false;
        k.own = {op.x, op.y, op.x2, op.y2};
        k.n = 4;
        k.half = std::max(op.width, 0.005) / 2;
        break;
    case OliOpKind::Rect:
    case OliOpKind::Polygon: {
        if (op.kind == OliOpKind::Rect)
            k.own = {op.x, op.y, op.x2, op.y, op.x2, op.y2, op.x, op.y2}, k.n = 8;
        else
            k.held = op.pts.data(), k.n = op.pts.size();
        if (k.n < 6) return false;
        const bool solid = op.fill == 1 || op.fill >= 55, hatch = op.fill >= 2 && op.fill < 55;
        k.area = (solid || hatch) && dark(op.fill_rgb);
        k.outline = op.framed && dark(op.rgb);
        if (!k.area && !k.outline) return false;
        k.half = std::max(op.width, 0.005) / 2;
        break;
    }
    case OliOpKind::Picture:
        k.own = {op.x, op.y, op.x2, op.y, op.x2, op.y2, op.x, op.y2};
        k.n = 8;
        k.area = true;
        break;
    default: return false;
    }
    k.box = box_around(k.pts(), k.n);
    k.box = {k.box.x1 - k.half, k.box.y1 - k.half, k.box.x2 + k.half, k.box.y2 + k.half};
    return true;
}

// Where a piece of line art (the N numbers at PTS with its half width and box) meets the box B.
bool art_meets(const double *pts, std::size_t n, double half, bool area, bool outline, const OliBox &box,
               const OliBox &b) {
    if (!overlaps(box, b)) return false;
    const std::size_t m = n / 2;
    if (m == 2) return segment_meets(pts[0], pts[1], pts[2], pts[3], half, b);
    // a box whose middle lies inside an area meets it, whatever its edges do; a polygon neither
    // filled nor framed is no ink
    if (area && point_in_polygon(pts, n, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2)) return true;
    if (!outline && !area) return false;
    // an edge wholly to one side of the box (by more than a rounding) is passed at once: most
    // edges of an outline lie far from a label's box
    const double x1 = b.x1 - half - 1e-9, y1 = b.y1 - half - 1e-9, x2 = b.x2 + half + 1e-9, y2 = b.y2 + half + 1e-9;
    for (std::size_t e = 0; e < m; ++e) {
        const std::size_t f = e + 1 == m ? 0 : e + 1;
        const double ax = pts[2 * e], ay = pts[2 * e + 1], bx = pts[2 * f], by = pts[2 * f + 1];
        if ((ax < x1 && bx < x1) || (ax > x2 && bx > x2) || (ay < y1 && by < y1) || (ay > y2 && by > y2)) continue;
        // (an area's edge drawn only as the border of its fill counts as the fill)
        if (segment_meets(ax, ay, bx, by, half, b)) return true;
    }
    return false;
}

bool art_meets(const Art &k, const OliBox &b) { return art_meets(k.pts(), k.n, k.half, k.area, k.outline, k.box, b); }

// Lists a piece of line art: a segment in the cells it passes, an area or outline in its box's.
void index_art(Cell_Index &index, std::size_t id, const Art &k) {
    if (k.n == 4)
        index.add_segment(id, k.pts()[0], k.pts()[1], k.pts()[2], k.pts()[3], k.half);
    else
        index.add_box(id, k.box);
}
}  // namespace

OliBox OliRender_Ink_Box(const OliOp &text) {
    // The glyphs' own area: from a little above the capitals to a little below the baseline (to
    // the descenders' foot where the text has letters that reach below it), less a sliver at
    // both ends.
    OliOp t = text;
    const double em = std::max(t.size, 0.01);
    bool descends = false;
    for (char c : t.text) descends |= std::strchr("gjpqy,;()[]{}|/", c) != nullptr && c != '\0';
    OliBox full = OliRender_Text_Box(t);
    // measured on the upright box, then turned as the text is
    const double a = t.angle * M_PI / 180.0;
    const bool vertical = std::fabs(std::sin(a)) > 0.7;
    const double top_cut = (kAscent - 0.76) * em, foot_cut = descends ? 0.0 : (kDescent - 0.06) * em;
    const double end_cut = 0.08 * em;
    if (!vertical) {
        const bool flipped = std::cos(a) < 0;
        full.x1 += end_cut, full.x2 -= end_cut;
        full.y1 += flipped ? foot_cut : top_cut;
        full.y2 -= flipped ? top_cut : foot_cut;
    } else {
        const bool up = std::sin(a) > 0;  // reads upwards: its top to the left
        full.y1 += end_cut, full.y2 -= end_cut;
        full.x1 += up ? top_cut : foot_cut;
        full.x2 -= up ? foot_cut : top_cut;
    }
    if (full.x2 < full.x1) full.x1 = full.x2 = (full.x1 + full.x2) / 2;
    if (full.y2 < full.y1) full.y1 = full.y2 = (full.y1 + full.y2) / 2;
    return full;
}

std::vector<OliInk> OliRender_Ink(const std::vector<OliOp> &ops, std::size_t first) {
    std::vector<OliInk> ink;
    ink.reserve(ops.size() - std::min(first, ops.size()));
    Art a;
    for (std::size_t i = first; i < ops.size(); ++i) {
        if (!art_of(ops[i], i, a)) continue;
        OliInk k;
        k.op = a.op;
        k.pts.assign(a.pts(), a.pts() + a.n);
        k.half = a.half, k.area = a.area, k.outline = a.outline, k.box = a.box;
        ink.push_back(std::move(k));
    }
    return ink;
}

bool OliRender_Ink_Meets(const OliInk &k, const OliBox &b) {
    return art_meets(k.pts.data(), k.pts.size(), k.half, k.area, k.outline, k.box, b);
}

namespace {

// How the labels of a drawing with numbered dots take their places: each in its order (the
// numbers among them by how their dots crowd), the numbers before every other label, or so and a
// number also where another label was set, which then moves off it, where no place beside its
// own dot is free otherwise.
enum class Placing { InOrder, NumbersFirst, NumbersDisplace };

// What a place about a numbered dot must better: a rank below RANK, or where BY_MARGIN, among the
// last resorts (12, 13) the same rank with a margin larger than MARGIN.
struct To_Better {
    int rank;
    double margin;
    bool by_margin;
    bool beaten_by(int r, double m) const { return r < rank || (by_margin && r == rank && r >= 12 && m > margin); }
};

// How the places of labels are searched: shortened, as the rule runs (a place about a numbered dot
// given up as soon as it cannot better the best found, a search ended where no farther place can,
// the line art and the marks asked by cells, what a label met last asked first, only the labels
// within reach asked), or plain: every place ranked in full against everything in the drawing.
// Both put every label in the same place; the plain search is the reference the shortened one is
// tested against.
enum class Search { Shortened, Plain };

// The labels of one drawing kept off its line art (OliRender_Keep_Off_Ink), in steps: the labels,
// the line art and the marks are listed, and the cells that find them (the constructor); the order
// the labels take their places in (placing_order); then for each label its surroundings
// (label_at), and a number its place about its dot (place_number), any other label a free place
// near (move_to_free_place), else a place apart or a white ground (set_apart_or_ground); at last
// the block is drawn in the order that lets no ground hide a label (draw_in_order).
class Ink_Rule {
public:
  Ink_Rule(std::vector<OliOp> &ops, std::size_t first, const OliBox *area, Placing placing,
           const std::vector<OliBox> &marks, Search search, bool least_gap);
  // Places every label as PLACING tells; returns the labels moved or grounded.
  int run();

private:
    // The label at hand and what about it its places are asked against.
    struct Label_At {
        std::size_t n = 0;  // among the labels
        const Unit *unit = nullptr;
        const OliOp *op = nullptr;  // its first text
        OliBox box;                 // where it stands now
        OliBox inner;               // its glyphs
        double em = 0;
        double sep = 0;   // the least gap to another label on its line
        double least = 0;  // the least gap to another label in any direction
        OliBox zone;      // where every place tried lies
        OliBox room;      // where it may move (with an area)
        OliBox clear;     // its glyphs with the gap kept off the line art
        bool on_ink = false;
    };
    class Number_Place;

    std::vector<std::size_t> placing_order() const;
    Label_At label_at(std::size_t n);
    void list_nearby(const Label_At &at);
    bool inked(const OliBox &b);
    bool close_by(const Label_At &at, const OliBox &b) const;
    bool crowded(const Label_At &at, const OliBox &b);
    OliBox lay_ground(const Label_At &at, const OliBox &where);
    void add_leader(const OliOp &l);
    void place_number(const Label_At &at);
    bool move_to_free_place(const Label_At &at);
    bool set_apart_or_ground(const Label_At &at, bool or_leave = false);
    void draw_in_order();

    std::vector<OliOp> &ops_;
    const std::size_t first_;
    const OliBox *const area_;
    const Placing placing_;
    const std::vector<OliBox> &marks_;
    const Search search_;
    const std::vector<Unit> labels_;
    const bool least_gap_;       // the least gap in any direction is kept where a place keeps it
    std::vector<Art> ink_;       // the line art, then the leaders drawn meanwhile
    std::size_t art_count_ = 0;  // the line art's part of ink_
    std::vector<OliBox> boxes_;  // every label's box where it stands now
    std::vector<bool> upright_;  // set along the page's width (else turned by about a quarter)
    std::vector<bool> number_;   // of digits (with a decimal point or commas) only
    std::vector<bool> symbol_;   // a number or a single character ("S", "y", "B")
    Cell_Index ink_cells_, mark_cells_;
    std::vector<std::array<double, 3>> named_;  // the points the numbers name, with their dots' radii
    std::vector<OliOp> grounds_, leaders_;
    std::vector<bool> done_;            // placed already
    std::vector<std::size_t> nearby_;   // the other labels within reach of the label at hand
    std::vector<std::size_t> recent_ink_;  // the pieces of line art the places tried last met
    std::vector<std::size_t> waiting_;  // labels still to come that a number may displace
    std::vector<std::array<double, 3>> others_;  // the named points but the one of the number at hand
    std::vector<double> squares_;                // the squared distances of a place to those
    int changed_ = 0;
    // the least gap in any direction holds (else only the gaps along a line): where no place
    // keeps it, a label takes one as the gaps along its line allow
    bool least_ = false;
};

Ink_Rule::Ink_Rule(std::vector<OliOp> &ops, std::size_t first, const OliBox *area, Placing placing,
                   const std::vector<OliBox> &marks, Search search, bool least_gap)
    : ops_(ops), first_(first), area_(area), placing_(placing), marks_(marks), search_(search),
      labels_(label_units(ops, first)), least_gap_(least_gap), least_(least_gap) {
    if (labels_.empty()) return;
    // (the ops' corners stay where they are till the labels are placed: only texts move)
    ink_.reserve(ops_.size() - first_);
    for (std::size_t i = first_; i < ops_.size(); ++i)
        if (Art a; art_of(ops_[i], i, a)) ink_.push_back(a);
    // leaders drawn meanwhile are listed after the line art: they go over the grounds
    art_count_ = ink_.size();
    boxes_.reserve(labels_.size());
    for (const Unit &u : labels_) boxes_.push_back(u.box);
    upright_.reserve(labels_.size());
    for (const Unit &u : labels_)
        upright_.push_back(std::fabs(std::sin(ops_[u.ops.front()].angle * M_PI / 180.0)) < 0.7);
    number_.reserve(labels_.size());
    for (const Unit &u : labels_) {
        const std::string &t = ops_[u.ops.front()].text;
        number_.push_back(u.ops.size() == 1 && t.find_first_not_of("0123456789.,") == std::string::npos);
        symbol_.push_back(u.ops.size() == 1 && (number_.back() || utf8_chars(t) == 1));
    }
    // The line art and the marks by cells of about two label heights: a place tried meets only
    // what lies in the cells it covers, not every line of the drawing within the label's reach.
    OliBox extent = boxes_.front();
    for (const OliBox &b : boxes_) extent = unite(extent, b);
    for (const Art &k : ink_) extent = unite(extent, k.box);
    for (const OliBox &m : marks_) extent = unite(extent, m);
    const double cell = std::max(0.05, 2 * ops_[labels_.front().ops.front()].size);
    ink_cells_ = Cell_Index(extent, cell), mark_cells_ = Cell_Index(extent, cell);
    ink_cells_.reserve(ink_.size());
    for (std::size_t k = 0; k < ink_.size(); ++k) index_art(ink_cells_, k, ink_[k]);
    for (std::size_t k = 0; k < marks_.size(); ++k) mark_cells_.add_box(k, marks_[k]);
    for (const Unit &u : labels_) {
        const OliOp &o = ops_[u.ops.front()];
        if (o.names_point) named_.push_back({o.point_x, o.point_y, o.point_r});
    }
    done_.assign(labels_.size(), false);
}

// The labels in their order, but the numbers that name points by how near the next named point
// lies, the nearest first: where dots crowd, their numbers take the few places first. Placed with
// the numbers first, these come before every other label.
std::vector<std::size_t> Ink_Rule::placing_order() const {
    std::vector<std::size_t> order(labels_.size()), named_at;
    for (std::size_t n = 0; n < labels_.size(); ++n) {
        order[n] = n;
        if (ops_[labels_[n].ops.front()].names_point) named_at.push_back(n);
    }
    // (each number's distance to the next named point measured once, before the sort)
    std::vector<double> next_point(labels_.size(), 0.0);
    for (std::size_t n : named_at) {
        const OliOp &o = ops_[labels_[n].ops.front()];
        double d = std::numeric_limits<double>::max();
        for (const auto &q : named_)
            if (const double to = std::hypot(q[0] - o.point_x, q[1] - o.point_y); to > 1e-3) d = std::min(d, to);
        next_point[n] = d;
    }
    std::vector<std::size_t> by_crowd = named_at;
    std::stable_sort(by_crowd.begin(), by_crowd.end(),
                     [&](std::size_t a, std::size_t b) { return next_point[a] < next_point[b]; });
    if (placing_ != Placing::InOrder) {
        order = by_crowd;
        for (std::size_t n = 0; n < labels_.size(); ++n)
            if (!ops_[labels_[n].ops.front()].names_point) order.push_back(n);
    } else {
        for (std::size_t k = 0; k < named_at.size(); ++k) order[named_at[k]] = by_crowd[k];
    }
    return order;
}

// The label N where it stands now: its glyphs, the zone its places are tried in, the labels near
// enough to be met there, and whether its glyphs lie on line art now.
Ink_Rule::Label_At Ink_Rule::label_at(std::size_t n) {
    Label_At at;
    at.n = n;
    at.unit = &labels_[n];
    at.op = &ops_[at.unit->ops.front()];
    const OliOp &op = *at.op;
    at.box = boxes_[n];
    at.inner = OliRender_Ink_Box(op);
    for (std::size_t k = 1; k < at.unit->ops.size(); ++k)
        at.inner = unite(at.inner, OliRender_Ink_Box(ops_[at.unit->ops[k]]));
    at.em = std::max(op.size, 0.01);
    const OliBox &box = at.box;
    const double reach = kCloseFarEm * at.em;  // the farthest any move goes
    at.zone = {box.x1 - reach - 0.05, box.y1 - reach - 0.05, box.x2 + reach + 0.05, box.y2 + reach + 0.05};
    // a number that names a point looks for its place about the point
    if (op.names_point) {
        const double w = box.x2 - box.x1 + op.point_r + reach + 0.05, h = box.y2 - box.y1 + op.point_r + reach + 0.05;
        at.zone = unite(at.zone, OliBox{op.point_x - w, op.point_y - h, op.point_x + w, op.point_y + h});
    }
    // Two labels on one line that stand closer than a blank read as one word ("4" and "22" as
    // "422"): the same holds along the line of two turned labels.
    at.sep = kWordGapEm * at.em;
    at.least = kLeastGapEm * at.em;
    list_nearby(at);
    at.on_ink = inked(at.inner);
    // A label moves within the drawing's area (or the part beyond it where the writer set it).
    if (area_)
        at.room = {std::min(area_->x1, box.x1), std::min(area_->y1, box.y1), std::max(area_->x2, box.x2),
                   std::max(area_->y2, box.y2)};
    // a new place keeps a little off the line art: what prints a hair away still reads free
    at.clear = {at.inner.x1 - kInkClear, at.inner.y1 - kInkClear, at.inner.x2 + kInkClear, at.inner.y2 + kInkClear};
    return at;
}

// Every place tried lies within the zone, and a leader or ground around it within a hair of it:
// only the labels that come within a blank of the zone can be met there.
void Ink_Rule::list_nearby(const Label_At &at) {
    nearby_.clear();
    const double margin = std::max({at.sep, at.least, kNumberGapEm * at.em}) + kGroundPad + 0.05;
    const OliBox &zone = at.zone;
    for (std::size_t o = 0; o < boxes_.size(); ++o) {
        const OliBox &q = boxes_[o];
        if (o != at.n && (search_ == Search::Plain || (q.x1 <= zone.x2 + margin && zone.x1 - margin <= q.x2 &&
                                                         q.y1 <= zone.y2 + margin && zone.y1 - margin <= q.y2)))
            nearby_.push_back(o);
    }
}

// Whether line art lies under the box. The places a label tries lie close together, and what one
// of them met mostly meets the next: the pieces met last are asked first, the latest first.
bool Ink_Rule::inked(const OliBox &b) {
    if (search_ == Search::Plain)
        return std::any_of(ink_.begin(), ink_.end(), [&](const Art &k) { return art_meets(k, b); });
    for (std::size_t r = 0; r < recent_ink_.size(); ++r)
        if (art_meets(ink_[recent_ink_[r]], b)) {
            std::rotate(recent_ink_.begin(), recent_ink_.begin() + static_cast<std::ptrdiff_t>(r),
                        recent_ink_.begin() + static_cast<std::ptrdiff_t>(r) + 1);
            return true;
        }
    std::size_t met = 0;
    if (!ink_cells_.any(b, [&](std::size_t k) { return art_meets(ink_[met = k], b); })) return false;
    if (recent_ink_.size() == 4) recent_ink_.pop_back();
    recent_ink_.insert(recent_ink_.begin(), met);
    return true;
}

// Whether the box B of the label at hand stands closer than a blank to another label on its line
// (a number closer than kNumberGapEm to another number), or closer than the least gap in any
// direction, corner to corner too, unless both are symbols (numbers or single characters): a
// dimension's figure stands on its line, a weld end's number at its end and an axis's letter at
// the axis, where a stack of them is how the drawing reads. An
// upright label beside a turned one (a throat "a6" against a dimension's "12") crowds it alike
// along the upright one's line.
bool Ink_Rule::close_by(const Label_At &at, const OliBox &b) const {
    const std::size_t n = at.n;
    for (std::size_t o : nearby_) {
        const OliBox &q = boxes_[o];
        if (least_ && !(symbol_[n] && symbol_[o])) {
            const double gx = std::max(q.x1 - b.x2, b.x1 - q.x2), gy = std::max(q.y1 - b.y2, b.y1 - q.y2);
            if (std::hypot(std::max(0.0, gx), std::max(0.0, gy)) < at.least) return true;
        }
        if (upright_[o] != upright_[n]) {
            const double across = std::min(b.y2, q.y2) - std::max(b.y1, q.y1);
            const double height = upright_[n] ? b.y2 - b.y1 : q.y2 - q.y1;
            if (across > 0.3 * height && std::max(q.x1 - b.x2, b.x1 - q.x2) < at.sep) return true;
            continue;
        }
        const double across = upright_[n] ? std::min(b.y2, q.y2) - std::max(b.y1, q.y1)
                                          : std::min(b.x2, q.x2) - std::max(b.x1, q.x1);
        const double height = upright_[n] ? std::min(b.y2 - b.y1, q.y2 - q.y1) : std::min(b.x2 - b.x1, q.x2 - q.x1);
        const double gap = upright_[n] ? std::max(q.x1 - b.x2, b.x1 - q.x2) : std::max(q.y1 - b.y2, b.y1 - q.y2);
        const double sep = number_[n] && number_[o] ? kNumberGapEm * at.em : at.sep;
        if (across > 0.3 * height && gap < sep) return true;
    }
    return false;
}

// Whether the box B lies outside the room, on another label or on a mark (one that does not hold
// the label where it stands).
bool Ink_Rule::crowded(const Label_At &at, const OliBox &b) {
    if (area_ && !contains(at.room, b)) return true;
    for (std::size_t o : nearby_)
        if (overlaps(b, boxes_[o])) return true;
    auto on_mark = [&](std::size_t m) { return overlaps(b, marks_[m]) && !contains(marks_[m], at.box); };
    if (search_ == Search::Plain) {
        for (std::size_t m = 0; m < marks_.size(); ++m)
            if (on_mark(m)) return true;
        return false;
    }
    return mark_cells_.any(b, on_mark);
}

// A white ground under the label at hand at WHERE, with a margin where the labels beside it leave
// room for one; returns the ground's box.
OliBox Ink_Rule::lay_ground(const Label_At &at, const OliBox &where) {
    OliBox g = where;
    for (double pad : {kGroundPad, kGroundPad / 3}) {
        const OliBox grown{where.x1 - pad, where.y1 - pad, where.x2 + pad, where.y2 + pad};
        bool free = true;
        for (std::size_t o : nearby_) free = free && !overlaps(grown, boxes_[o]);
        if (free) {
            g = grown;
            break;
        }
    }
    OliOp r;
    r.kind = OliOpKind::Rect;
    r.x = g.x1, r.y = g.y1, r.x2 = g.x2, r.y2 = g.y2;
    r.fill = 0;
    r.width = 0;
    r.item = at.op->item;
    grounds_.push_back(r);
    return g;
}

// A leader drawn: with the line art from now on, for the labels still to place.
void Ink_Rule::add_leader(const OliOp &l) {
    leaders_.push_back(l);
    Art k;
    k.own = {l.x, l.y, l.x2, l.y2};
    k.n = 4;
    k.half = 0.005;
    k.box = box_around(k.pts(), 4);
    index_art(ink_cells_, ink_.size(), k);
    ink_.push_back(k);
}

int Ink_Rule::run() {
    if (labels_.empty()) return 0;
    const std::vector<std::size_t> order = placing_order();
    for (std::size_t n : order) {
        done_[n] = true;
        const Label_At at = label_at(n);
        if (at.op->names_point)
            place_number(at);
        else if ((at.on_ink || close_by(at, at.box)) && !move_to_free_place(at) &&
                 !set_apart_or_ground(at, least_gap_)) {
            // no place within reach keeps the least gap: one on another label takes a place that
            // keeps the gaps along its line, else it stays, on a white ground where it stands on
            // the line art
            const OliBox within{at.box.x1 + 1e-6, at.box.y1 + 1e-6, at.box.x2 - 1e-6, at.box.y2 - 1e-6};
            const bool on_other =
                std::any_of(nearby_.begin(), nearby_.end(), [&](std::size_t o) { return overlaps(within, boxes_[o]); });
            least_ = false;
            if (on_other && !move_to_free_place(at)) set_apart_or_ground(at);
            least_ = least_gap_;
            if (!on_other) set_apart_or_ground(at);
        }
    }
    if (grounds_.empty() && leaders_.empty() && changed_ == 0) return 0;
    draw_in_order();
    return changed_;
}

// A number that names a point (a numbered dot) stands beside its dot, nearer it than any other
// named point, off the line art, the marks and the other labels. Where no such place is free it
// stands beside the dot on a white ground, first where only a hatch lies under it, else a little
// farther out with a leader, and so on (the ranks below); where the dots crowd so that no place is
// nearer its own dot than another, where it comes nearest to that. A number that stands off its
// dot is joined to it by a thin leader.
class Ink_Rule::Number_Place {
public:
    Number_Place(Ink_Rule &rule, const Label_At &at);
    // The best place about the dot: where the writer set the number unless a place of a better
    // rank is found about the dot, or in the dot's cell where the dots crowd.
    void search();
    OliBox best;
    bool ground = false;  // the best place needs a white ground
    bool found = false;   // a place was ranked (else the number stays where the writer set it)
    bool leader_to(const OliBox &b, OliOp *l) const;

private:
    double margin_of(const OliBox &b);
    bool leader_free(const OliOp &l) const;
    bool on_hatch_only(const OliBox &b);
    int gap_rank(double gap) const;
    int rank_if(const OliBox &b, bool *ground, double *margin, const To_Better &to_beat);
    int plain_rank(const OliBox &b, bool *ground, double *margin);
    void try_place(const OliBox &b, bool by_margin);
    void directions();
    void places_at_gap(const std::array<double, 2> &d, double gap);
    void search_about_dot();
    void search_dot_cell();

    Ink_Rule &rule_;
    const Label_At &at_;
    const double pxn_, pyn_, prn_;  // the dot's middle and radius
    const double near_, beside_, mid_, far_, farthest_;
    const double bw_, bh_;  // the number's box
    std::array<std::array<double, 2>, 16> dirs_{};
    std::vector<OliBox> places_;
    // the line art other than a hatch that the last place met (asked first)
    std::size_t solid_met_ = std::numeric_limits<std::size_t>::max();
    int best_rank_ = std::numeric_limits<int>::max();
    double best_margin_ = -std::numeric_limits<double>::max();
};

Ink_Rule::Number_Place::Number_Place(Ink_Rule &rule, const Label_At &at)
    : best(at.box), rule_(rule), at_(at), pxn_(at.op->point_x), pyn_(at.op->point_y), prn_(at.op->point_r),
      near_(kPointGapEm * at.em), beside_(kBesideEm * at.em), mid_(1.5 * at.em), far_(kCloseReachEm * at.em),
      farthest_(kCloseFarEm * at.em), bw_(at.box.x2 - at.box.x1), bh_(at.box.y2 - at.box.y1) {
    // the numbers still to come find their places about their own points after this one: where
    // the writer set them is no place to keep off; where a number may displace a label still to
    // come, that label's place is taken only where nothing else is free
    rule_.waiting_.clear();
    rule_.nearby_.erase(std::remove_if(rule_.nearby_.begin(), rule_.nearby_.end(),
                                       [&](std::size_t o) {
                                           if (rule_.done_[o]) return false;
                                           if (rule_.ops_[rule_.labels_[o].ops.front()].names_point) return true;
                                           if (rule_.placing_ != Placing::NumbersDisplace) return false;
                                           rule_.waiting_.push_back(o);
                                           return true;
                                       }),
                        rule_.nearby_.end());
    // (the other named points, listed once for every place tried)
    rule_.others_.clear();
    for (const auto &q : rule_.named_)
        if (std::hypot(q[0] - pxn_, q[1] - pyn_) > 1e-3) rule_.others_.push_back(q);
    rule_.squares_.resize(rule_.others_.size());
}

// By how much farther the nearest other named point lies from the middle of B than its own (a
// number beside two dots one above the other names the one level with it). The nearest is found
// by the squares, and the exact distance taken only of those within a rounding of it, so that the
// margin is the same as the least of all distances.
double Ink_Rule::Number_Place::margin_of(const OliBox &b) {
    const std::vector<std::array<double, 3>> &others = rule_.others_;
    std::vector<double> &squares = rule_.squares_;
    const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2, own = std::hypot(cx - pxn_, cy - pyn_);
    if (others.empty()) return std::numeric_limits<double>::max();
    double nearest = std::numeric_limits<double>::max();
    if (rule_.search_ == Search::Plain) {
        for (const auto &q : others) nearest = std::min(nearest, std::hypot(cx - q[0], cy - q[1]));
        return nearest - own;
    }
    double least = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k < others.size(); ++k) {
        const double ex = cx - others[k][0], ey = cy - others[k][1];
        squares[k] = ex * ex + ey * ey;
        least = std::min(least, squares[k]);
    }
    const double within = least * (1 + 1e-9) + 1e-200;
    for (std::size_t k = 0; k < others.size(); ++k)
        if (squares[k] <= within) nearest = std::min(nearest, std::hypot(cx - others[k][0], cy - others[k][1]));
    return nearest - own;
}

// The leader from the dot's edge to a hair short of the number's box B; false where the number
// stands beside its dot and needs none.
bool Ink_Rule::Number_Place::leader_to(const OliBox &b, OliOp *l) const {
    const double ex = std::clamp(pxn_, b.x1, b.x2), ey = std::clamp(pyn_, b.y1, b.y2);
    const double dx = ex - pxn_, dy = ey - pyn_, len = std::hypot(dx, dy);
    if (len <= prn_ + kBesideEm * at_.em) return false;
    l->kind = OliOpKind::Line;
    l->x = pxn_ + dx / len * prn_, l->y = pyn_ + dy / len * prn_;
    l->x2 = ex - dx / len * kInkClear, l->y2 = ey - dy / len * kInkClear;
    l->rgb = at_.op->rgb;
    l->width = 0.01;
    return true;
}

// A leader crosses no other label and passes no other named dot.
bool Ink_Rule::Number_Place::leader_free(const OliOp &l) const {
    for (std::size_t o : rule_.nearby_)
        if (segment_meets(l.x, l.y, l.x2, l.y2, 0.005, rule_.boxes_[o])) return false;
    for (std::size_t o : rule_.waiting_)
        if (segment_meets(l.x, l.y, l.x2, l.y2, 0.005, rule_.boxes_[o])) return false;
    for (const auto &q : rule_.others_)
        if (segment_meets(l.x, l.y, l.x2, l.y2, q[2] + 0.01, OliBox{q[0], q[1], q[0], q[1]})) return false;
    return true;
}

// Only the inside of hatched areas lies under the box B (which a ground may mask).
bool Ink_Rule::Number_Place::on_hatch_only(const OliBox &b) {
    auto solid = [&](std::size_t k) {
        const Art &i = rule_.ink_[k];
        if (!art_meets(i, b)) return false;
        return i.n <= 4 || i.outline || rule_.ops_[i.op].fill < 2 || rule_.ops_[i.op].fill >= 55;
    };
    if (rule_.search_ == Search::Plain) {
        for (std::size_t k = 0; k < rule_.ink_.size(); ++k)
            if (solid(k)) return false;
        return true;
    }
    if (solid_met_ < rule_.ink_.size() && solid(solid_met_)) return false;
    return !rule_.ink_cells_.any(b, [&](std::size_t k) { return solid(k) && (solid_met_ = k, true); });
}

// The rank a place free of the line art and of other labels has by its gap to the dot's edge:
// beside it (1), a little farther out (3), farther out (5), farther still (9). It is also the best
// rank any place tried at that gap can have.
int Ink_Rule::Number_Place::gap_rank(double gap) const {
    return gap <= beside_ + 1e-9 ? 1 : gap <= mid_ + 1e-9 ? 3 : gap <= far_ + 1e-9 ? 5 : 9;
}

// The rank of a place, the lower the better (-1 none): beside the dot off the line art (1) or on a
// hatch (2), a little farther out likewise (3, 4), farther out likewise (5, 6), then beside it on
// any line art (7: a ground cuts a plate or a line there) or farther out so (8), or farther still
// (9); where none of these is free, without a blank beside the other labels (10), a hair nearer its
// own dot than another (11), or nearest to that (12), and at last where it is only clear of the
// other labels and the marks (13). *ground tells whether it needs a white ground, *margin by how
// much it stands nearer its own dot.
//   The rank is asked of many places about the dot and most cannot better the best found
// (TO_BEAT): a place is given up (-1) as soon as its rank is known not to. The cheap parts come
// first (the other labels, the gap and the margin bound the rank from below); the line art, the
// leader and the hatch are asked only where they can still decide. Where the place is not given
// up, its rank is the full one (plain_rank's).
int Ink_Rule::Number_Place::rank_if(const OliBox &b, bool *ground, double *margin, const To_Better &to_beat) {
    // The rank unless the place is too close to a label, its leader crosses one, or its ground
    // lies over a leader (13): exact where the line art does not decide it, else the best it can
    // be (free of the line art). A margin too small ranks it 11 or 12 before all else; without
    // that, where a label still to come was set ranks it 11, no blank beside the other labels 10,
    // else its gap. The margin is the dearest part: where the rest leaves no rank that could
    // better the best, it is not asked.
    const std::vector<OliBox> &boxes = rule_.boxes_;
    int rank = 0;
    bool by_gap = false;  // the rank is the gap's: the line art and a hatch decide
    double gap = 0;
    if (std::any_of(rule_.waiting_.begin(), rule_.waiting_.end(),
                    [&](std::size_t o) { return overlaps(b, boxes[o]); })) {
        rank = 11;
    } else {
        // a blank beside every other label, whichever way it reads, and a hair above and below
        const double sep = at_.sep;
        const OliBox apart{b.x1 - sep, b.y1 - sep / 3, b.x2 + sep, b.y2 + sep / 3};
        if (std::any_of(rule_.nearby_.begin(), rule_.nearby_.end(),
                        [&](std::size_t o) { return overlaps(apart, boxes[o]); })) {
            rank = 10;
        } else {
            gap = from_point(b, pxn_, pyn_) - prn_;
            by_gap = true;
            rank = gap_rank(gap);
        }
    }
    if (to_beat.rank <= 11 && rank >= to_beat.rank) return -1;
    const double mg = margin_of(b);
    if (mg < kNearerBy) rank = mg < kNearerBy / 10 ? 12 : 11, by_gap = false;
    const bool worst_beats = to_beat.beaten_by(13, mg);
    if (!worst_beats && !to_beat.beaten_by(rank, mg)) return -1;
    if (rule_.crowded(at_, b)) return -1;
    // too close to a label on its line: only where nothing else is free
    const bool near_label = rule_.close_by(at_, b);
    if (near_label && !worst_beats) return -1;
    const double dx = b.x1 - at_.box.x1, dy = b.y1 - at_.box.y1;
    const bool free = !rule_.inked(shifted(at_.clear, dx, dy));
    *ground = !free;
    *margin = mg;
    // on the line art a place ranks below the free ones of its gap
    const bool hatch_decides = by_gap && !free && gap <= far_ + 1e-9;
    if (hatch_decides) ++rank;
    if (!worst_beats && !to_beat.beaten_by(rank, mg)) return -1;
    if (near_label) return 13;
    // its leader across a label, or its ground over a leader (which is drawn over the grounds):
    // only where nothing else is free
    const OliBox under{b.x1 - kGroundPad, b.y1 - kGroundPad, b.x2 + kGroundPad, b.y2 + kGroundPad};
    auto last_resort = [&] {
        OliOp l;
        if (leader_to(b, &l) && !leader_free(l)) return true;
        if (free) return false;
        for (std::size_t k = rule_.art_count_; k < rule_.ink_.size(); ++k)
            if (art_meets(rule_.ink_[k], under)) return true;
        return false;
    };
    // beside it on any line art (7: a ground cuts a plate or a line there) or farther out so (8),
    // unless only a hatch lies under it
    auto on_any_art = [&] { return hatch_decides && !on_hatch_only(under); };
    if (worst_beats) {
        if (last_resort()) return 13;
        return on_any_art() ? (gap <= beside_ + 1e-9 ? 7 : 8) : rank;
    }
    // (where a last resort cannot better the best, the rank without it is asked first)
    if (on_any_art()) rank = gap <= beside_ + 1e-9 ? 7 : 8;
    return to_beat.beaten_by(rank, mg) && !last_resort() ? rank : -1;
}

// The rank of a place as rank_if tells it, each part asked in turn and none left out.
int Ink_Rule::Number_Place::plain_rank(const OliBox &b, bool *ground, double *margin) {
    if (rule_.crowded(at_, b)) return -1;
    const double dx = b.x1 - at_.box.x1, dy = b.y1 - at_.box.y1;
    const bool free = !rule_.inked(shifted(at_.clear, dx, dy));
    *ground = !free;
    *margin = margin_of(b);
    const OliBox under{b.x1 - kGroundPad, b.y1 - kGroundPad, b.x2 + kGroundPad, b.y2 + kGroundPad};
    OliOp l;
    bool over_leader = false;
    for (std::size_t k = rule_.art_count_; k < rule_.ink_.size(); ++k)
        over_leader = over_leader || art_meets(rule_.ink_[k], under);
    if (rule_.close_by(at_, b) || (leader_to(b, &l) && !leader_free(l)) || (!free && over_leader)) return 13;
    const bool hatch = !free && on_hatch_only(under);
    if (*margin < kNearerBy) return *margin < kNearerBy / 10 ? 12 : 11;
    for (std::size_t o : rule_.waiting_)
        if (overlaps(b, rule_.boxes_[o])) return 11;
    const OliBox apart{b.x1 - at_.sep, b.y1 - at_.sep / 3, b.x2 + at_.sep, b.y2 + at_.sep / 3};
    for (std::size_t o : rule_.nearby_)
        if (overlaps(apart, rule_.boxes_[o])) return 10;
    const double gap = from_point(b, pxn_, pyn_) - prn_;
    if (gap <= beside_ + 1e-9) return free ? 1 : hatch ? 2 : 7;
    if (gap <= mid_ + 1e-9) return free ? 3 : hatch ? 4 : 8;
    if (gap <= far_ + 1e-9) return free ? 5 : hatch ? 6 : 8;
    return 9;
}

// The place B taken as the best where it ranks better than the best found, or (BY_MARGIN) among
// the last resorts ranks the same with a larger margin.
void Ink_Rule::Number_Place::try_place(const OliBox &b, bool by_margin) {
    bool g = false;
    double m = 0;
    int r;
    if (rule_.search_ == Search::Plain) {
        r = plain_rank(b, &g, &m);
        if (r < 0 || !To_Better{best_rank_, best_margin_, by_margin}.beaten_by(r, m)) return;
    } else {
        r = rank_if(b, &g, &m, To_Better{best_rank_, best_margin_, by_margin});
        if (r < 0) return;
    }
    best = b, best_rank_ = r, ground = g, best_margin_ = m, found = true;
}

// Sixteen directions from the dot, the one the writer chose first, then by how far they turn
// from it.
void Ink_Rule::Number_Place::directions() {
    const OliBox &box = at_.box;
    double wx = (box.x1 + box.x2) / 2 - pxn_, wy = (box.y1 + box.y2) / 2 - pyn_;
    if (std::hypot(wx, wy) < 1e-9) wx = 1, wy = 0;
    for (int k = 0; k < 16; ++k) dirs_[k] = {std::cos(k * M_PI / 8), std::sin(k * M_PI / 8)};
    std::stable_sort(dirs_.begin(), dirs_.end(),
                     [&](const auto &a, const auto &b) { return a[0] * wx + a[1] * wy > b[0] * wx + b[1] * wy; });
}

// The boxes GAP off the dot's edge in direction D: the edge or corner nearest the dot there, the
// near edge where D points that way, else centred on that place; straight above, below or beside
// the dot also slid along it.
void Ink_Rule::Number_Place::places_at_gap(const std::array<double, 2> &d, double gap) {
    places_.clear();
    const double qx = pxn_ + d[0] * (prn_ + gap), qy = pyn_ + d[1] * (prn_ + gap);
    const double x1 = d[0] > 0.3 ? qx : d[0] < -0.3 ? qx - bw_ : qx - bw_ / 2;
    const double y1 = d[1] > 0.3 ? qy : d[1] < -0.3 ? qy - bh_ : qy - bh_ / 2;
    places_.push_back(OliBox{x1, y1, x1 + bw_, y1 + bh_});
    const bool across = std::fabs(d[0]) < 1e-6, along = std::fabs(d[1]) < 1e-6;
    for (double f : {0.0, 0.15, 0.35, 0.65, 0.85, 1.0}) {
        if (across) places_.push_back(OliBox{pxn_ - f * bw_, y1, pxn_ + (1 - f) * bw_, y1 + bh_});
        if (along) places_.push_back(OliBox{x1, pyn_ - f * bh_, x1 + bw_, pyn_ + (1 - f) * bh_});
    }
}

// The places about the dot, from the nearest gap outwards in steps. Once the best rank a place
// this far off can have is no better than the best found, and the best is not one of those that a
// larger margin betters, no farther place can replace it.
void Ink_Rule::Number_Place::search_about_dot() {
    const bool shortened = rule_.search_ == Search::Shortened;
    for (double gap = near_; gap <= farthest_ + 1e-9 &&
                             !(shortened && (best_rank_ <= 1 || (best_rank_ < 12 && best_rank_ <= gap_rank(gap))));
         gap += kInkStepEm * at_.em)
        for (const auto &d : dirs_) {
            places_at_gap(d, gap);
            for (const OliBox &b : places_) try_place(b, true);
        }
}

// Where the dots crowd, the places nearer this dot than any other make a small cell about it,
// which the steps about the dot may miss: every place whose middle lies in that cell on a fine
// grid, the nearest the dot first.
void Ink_Rule::Number_Place::search_dot_cell() {
    const double step = kCellStep;
    const int steps = static_cast<int>(std::ceil((prn_ + farthest_ + std::max(bw_, bh_)) / step));
    std::vector<std::pair<double, OliBox>> cell;
    for (int i = -steps; i <= steps; ++i)
        for (int j = -steps; j <= steps; ++j) {
            const double cx = pxn_ + i * step, cy = pyn_ + j * step;
            const OliBox b{cx - bw_ / 2, cy - bh_ / 2, cx + bw_ / 2, cy + bh_ / 2};
            const double gap = from_point(b, pxn_, pyn_) - prn_;
            if (gap < near_ - 1e-9 || gap > farthest_ + 1e-9) continue;
            // in the cell: no other named point as near the middle as its own point and the least
            // margin (the squares compared, the first nearer one ends it)
            const double reach_own = std::hypot(cx - pxn_, cy - pyn_) + kNearerBy / 10;
            bool in_cell = true;
            for (const auto &q : rule_.named_) {
                const double qx = q[0] - pxn_, qy = q[1] - pyn_;
                if (qx * qx + qy * qy <= 1e-6) continue;  // the point itself (or one on it)
                const double ex = cx - q[0], ey = cy - q[1];
                if (ex * ex + ey * ey < reach_own * reach_own) {
                    in_cell = false;
                    break;
                }
            }
            if (!in_cell) continue;
            cell.emplace_back(gap, b);
        }
    std::stable_sort(cell.begin(), cell.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[gap, b] : cell) {
        // no place this far off or farther can rank better than the best found
        if (rule_.search_ == Search::Shortened && best_rank_ <= gap_rank(gap)) break;
        try_place(b, false);
    }
}

void Ink_Rule::Number_Place::search() {
    // where the writer set it, unless a place of a better rank is found
    try_place(at_.box, false);
    directions();
    search_about_dot();
    if (best_rank_ >= 10) search_dot_cell();
}

// A number's place about its dot (Number_Place), moved there, on a ground where it needs one, with
// a leader where it stands off the dot.
void Ink_Rule::place_number(const Label_At &at) {
    Number_Place place(*this, at);
    place.search();
    // else it stays where the writer set it
    if (!place.found) place.ground = inked(at.clear);
    const OliBox &best = place.best;
    const double dx = best.x1 - at.box.x1, dy = best.y1 - at.box.y1;
    if (dx != 0 || dy != 0) move_unit(ops_, *at.unit, dx, dy);
    boxes_[at.n] = place.ground ? lay_ground(at, best) : best;
    changed_ += dx != 0 || dy != 0 || place.ground;
    if (OliOp l; place.leader_to(best, &l)) add_leader(l);
}

// A label on the line art or too close to another moves to the nearest place within reach, in
// eight directions, where neither line art nor another label lies: off the line art within two
// heights, apart from a label too close within three, and two labels that read as one word with
// no free place near ("zf" and "23" as "zf23") farther out, the later one with a leader back that
// crosses no other label. A move farther than the label's height draws a thin leader back to where
// it stood. False where no such place is free.
bool Ink_Rule::move_to_free_place(const Label_At &at) {
    const OliBox &box = at.box;
    const double em = at.em;
    double best_dx = 0, best_dy = 0;
    bool found = false;
    const double step = kInkStepEm * em;
    const double dirs[8][2] = {
        {0, -1},           {0, 1},          {-1, 0}, {1, 0}, {-0.7071, -0.7071}, {0.7071, -0.7071},
        {-0.7071, 0.7071}, {0.7071, 0.7071}};
    // (a place kept for the least gap lies within a leader's reach: it needs none, and its whole
    // box keeps off the line art, as the label moves for its neighbours' sake and needs no ground)
    const OliBox clear =
        least_ ? OliBox{at.box.x1 - kInkClear, at.box.y1 - kInkClear, at.box.x2 + kInkClear, at.box.y2 + kInkClear}
               : at.clear;
    const double limit = least_ ? kLeaderFrom * em : (at.on_ink ? kInkReachEm : kCloseReachEm) * em;
    for (double dist = step; dist <= limit + 1e-9 && !found; dist += step)
        for (const auto &d : dirs) {
            const double dx = d[0] * dist, dy = d[1] * dist;
            const OliBox place = shifted(box, dx, dy);
            // the line art first: it is what most places tried meet
            if (inked(shifted(clear, dx, dy)) || crowded(at, place) || close_by(at, place)) continue;
            best_dx = dx, best_dy = dy, found = true;
            break;
        }
    auto leader_clear = [&](const OliBox &to) {
        const double cx = (box.x1 + box.x2) / 2, cy = (box.y1 + box.y2) / 2;
        const double ex = std::clamp(cx, to.x1, to.x2), ey = std::clamp(cy, to.y1, to.y2);
        for (std::size_t o : nearby_)
            if (segment_meets(ex, ey, cx, cy, 0.005, boxes_[o])) return false;
        return true;
    };
    if (!at.on_ink && !least_)
        for (double dist = limit + step; dist <= kCloseFarEm * em + 1e-9 && !found; dist += step)
            for (const auto &d : dirs) {
                const double dx = d[0] * dist, dy = d[1] * dist;
                const OliBox place = shifted(box, dx, dy);
                if (inked(shifted(at.clear, dx, dy)) || crowded(at, place) || close_by(at, place) ||
                    !leader_clear(place))
                    continue;
                best_dx = dx, best_dy = dy, found = true;
                break;
            }
    if (!found) return false;
    const double dist = std::hypot(best_dx, best_dy);
    move_unit(ops_, *at.unit, best_dx, best_dy);
    boxes_[at.n] = shifted(box, best_dx, best_dy);
    if (dist > kLeaderFrom * em) {
        // a thin leader from the new place back to where the label stood
        const OliBox &to = boxes_[at.n];
        const double cx = (box.x1 + box.x2) / 2, cy = (box.y1 + box.y2) / 2;
        const double ex = std::clamp(cx, to.x1 - kInkClear, to.x2 + kInkClear);
        const double ey = std::clamp(cy, to.y1 - kInkClear, to.y2 + kInkClear);
        OliOp l;
        l.kind = OliOpKind::Line;
        l.x = ex, l.y = ey, l.x2 = cx, l.y2 = cy;
        l.rgb = at.op->rgb;
        l.width = 0.01;
        bool clear = true;
        for (std::size_t o : nearby_)
            if (segment_meets(l.x, l.y, l.x2, l.y2, 0.005, boxes_[o])) clear = false;
        if (clear) add_leader(l);
    }
    ++changed_;
    return true;
}

// With no free place near: a label still too close to another moves to the nearest place apart
// within three heights, on a white ground where line art lies there; one on the line art keeps its
// place on a white ground (inside a hatched or lined area the ground masks what lies under it).
// With OR_LEAVE a label too close for which no place apart is found stays as it is (false).
bool Ink_Rule::set_apart_or_ground(const Label_At &at, bool or_leave) {
    const OliBox &box = at.box;
    const double step = kInkStepEm * at.em;
    const double dirs[8][2] = {
        {0, -1},           {0, 1},          {-1, 0}, {1, 0}, {-0.7071, -0.7071}, {0.7071, -0.7071},
        {-0.7071, 0.7071}, {0.7071, 0.7071}};
    OliBox at_box = box;
    bool grounded = at.on_ink, apart = false;
    if (close_by(at, box))
        for (double dist = step; dist <= kCloseReachEm * at.em + 1e-9 && !apart; dist += step)
            for (const auto &d : dirs) {
                const double dx = d[0] * dist, dy = d[1] * dist;
                const OliBox place = shifted(box, dx, dy);
                if (crowded(at, place) || close_by(at, place)) continue;
                move_unit(ops_, *at.unit, dx, dy);
                boxes_[at.n] = at_box = place;
                // (moved for the least gap, it takes a ground where line art meets its box)
                grounded = inked(shifted(least_ ? at.box : at.inner, dx, dy));
                apart = true;
                break;
            }
    if (or_leave && !apart && close_by(at, box)) return false;
    if (!grounded) {
        changed_ += apart;
        return true;
    }
    boxes_[at.n] = lay_ground(at, at_box);
    ++changed_;
    return true;
}

// Line art first, then the grounds and leaders, then every label: a ground hides line art, never
// a label. Each op moves once, into a list of the final length.
void Ink_Rule::draw_in_order() {
    std::vector<OliOp> &ops = ops_;
    const int item = ops[labels_.front().ops.front()].item;
    std::vector<OliOp> sorted;
    sorted.reserve(ops.size() + grounds_.size() + leaders_.size());
    for (std::size_t i = 0; i < first_; ++i) sorted.push_back(std::move(ops[i]));
    for (std::size_t i = first_; i < ops.size(); ++i)
        if (ops[i].kind != OliOpKind::Text) sorted.push_back(std::move(ops[i]));
    for (OliOp &o : grounds_) sorted.push_back(std::move(o));
    for (OliOp &o : leaders_) o.item = item, sorted.push_back(std::move(o));
    for (std::size_t i = first_; i < ops.size(); ++i)
        if (ops[i].kind == OliOpKind::Text) sorted.push_back(std::move(ops[i]));
    ops.swap(sorted);
}

// The labels of the block from FIRST kept off the line art, placed as PLACING tells, MARKS those
// of the block.
int keep_off_ink(std::vector<OliOp> &ops, std::size_t first, const OliBox *area, Placing placing,
                 const std::vector<OliBox> &marks, Search search, bool least_gap) {
    return Ink_Rule(ops, first, area, placing, marks, search, least_gap).run();
}

// The texts of a placing of a drawing's labels that print, each with its box.
struct Placed_Texts {
    std::vector<std::size_t> at;  // in the ops
    std::vector<OliBox> box;
};

Placed_Texts placed_texts(const std::vector<OliOp> &ops) {
    Placed_Texts t;
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (drawing_text(ops[i])) t.at.push_back(i), t.box.push_back(OliRender_Text_Box(ops[i]));
    return t;
}

// The numbers of a placing whose middle stands no nearer their own point than another named point.
int astray_of(const std::vector<OliOp> &ops, const Placed_Texts &texts) {
    int astray = 0;
    for (std::size_t n = 0; n < texts.at.size(); ++n) {
        const OliOp &op = ops[texts.at[n]];
        if (!op.names_point) continue;
        const OliBox &b = texts.box[n];
        const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2, own = std::hypot(cx - op.point_x, cy - op.point_y);
        for (std::size_t k : texts.at) {
            const OliOp &q = ops[k];
            if (q.names_point && std::hypot(q.point_x - op.point_x, q.point_y - op.point_y) > 1e-3 &&
                std::hypot(cx - q.point_x, cy - q.point_y) <= own) {
                ++astray;
                break;
            }
        }
    }
    return astray;
}

// What a placing of a drawing's labels leaves wrong besides numbers astray (which weigh less):
// labels on each other, closer than the least gap (unless both are symbols), on a mark, so close
// along a line that they read as one word, on line art no ground masks, or under the ground of
// another.
int wrong_of(const std::vector<OliOp> &ops, const Placed_Texts &texts, bool least_gap) {
    // within a rounding's reach: a ground is laid about a label's box as it was moved
    auto holds = [](const OliBox &outer, const OliBox &inner) {
        return contains(OliBox{outer.x1 - 1e-9, outer.y1 - 1e-9, outer.x2 + 1e-9, outer.y2 + 1e-9}, inner);
    };
    const std::vector<OliBox> marks = OliRender_Marks(ops, 0);
    const std::vector<OliInk> ink = OliRender_Ink(ops, 0);
    int wrong = 0;
    for (std::size_t n = 0; n < texts.at.size(); ++n) {
        const OliOp &op = ops[texts.at[n]];
        const OliBox &b = texts.box[n];
        for (std::size_t k = n + 1; k < texts.at.size(); ++k) {
            const OliOp &other = ops[texts.at[k]];
            if (k == n + 1 && other.follows) continue;
            const OliBox &c = texts.box[k];
            wrong += overlaps(b, c);
            const double gx = std::max(c.x1 - b.x2, b.x1 - c.x2), gy = std::max(c.y1 - b.y2, b.y1 - c.y2);
            const auto figure = [](const std::string &t) {
                return t.find_first_not_of("0123456789.,") == std::string::npos || utf8_chars(t) == 1;
            };
            wrong += least_gap && !overlaps(b, c) && !(figure(op.text) && figure(other.text)) &&
                     std::hypot(std::max(0.0, gx), std::max(0.0, gy)) < kLeastGapEm * std::min(op.size, other.size);
            if (std::fabs(op.angle - other.angle) > 1 || std::fabs(std::sin(op.angle * M_PI / 180)) > 0.7) continue;
            const double across = std::min(b.y2, c.y2) - std::max(b.y1, c.y1);
            const double gap = std::max(c.x1 - b.x2, b.x1 - c.x2);
            wrong += across > 0.3 * std::min(b.y2 - b.y1, c.y2 - c.y1) && gap < 0.25 * std::min(op.size, other.size);
        }
        for (const OliBox &m : marks) wrong += overlaps(b, m) && !contains(m, b);
        const OliBox glyphs = OliRender_Ink_Box(op);
        for (const OliInk &k : ink) {
            if (!OliRender_Ink_Meets(k, glyphs)) continue;
            bool masked = false;
            for (std::size_t g = k.op + 1; g < texts.at[n] && !masked; ++g)
                masked = ops[g].kind == OliOpKind::Rect && ops[g].fill == 0 &&
                         holds(OliBox{ops[g].x, ops[g].y, ops[g].x2, ops[g].y2}, b);
            wrong += !masked;
        }
    }
    // a white ground masks line art, never another label
    for (const OliOp &g : ops) {
        if (g.kind != OliOpKind::Rect || g.fill != 0) continue;
        const OliBox r{g.x, g.y, g.x2, g.y2};
        for (const OliBox &b : texts.box) wrong += overlaps(r, b) && !holds(r, b);
    }
    return wrong;
}

}  // namespace

namespace {

// The labels kept off the line art in the placing that leaves the fewest faults. Where dots crowd,
// a label placed before their numbers may take the only place a number has beside its dot: the
// numbers are then placed first, and that placing kept where it leaves fewer numbers astray and
// no more labels on each other or on marks. Each placing works on a copy of the block as written,
// which OPS keeps till the best is known. (The numbers astray are counted first: where none is, or
// another placing leaves no fewer, the other faults need no count.)
int keep_off_ink_placed_best(std::vector<OliOp> &ops, std::size_t first, const OliBox *area,
                             const std::vector<OliBox> *marks_found, Search search, bool least_gap) {
    // the marks are found once: every placing starts from the block as written, where only
    // texts differ
    std::vector<OliBox> found;
    const std::vector<OliBox> &marks = marks_of(ops, first, marks_found, found);
    const bool numbered = std::any_of(ops.begin() + static_cast<std::ptrdiff_t>(first), ops.end(),
                                      [](const OliOp &o) { return o.kind == OliOpKind::Text && o.names_point; });
    if (!numbered) return keep_off_ink(ops, first, area, Placing::InOrder, marks, search, least_gap);
    const auto as_written = ops.begin() + static_cast<std::ptrdiff_t>(first);
    std::vector<OliOp> best(as_written, ops.end());
    int kept = keep_off_ink(best, 0, area, Placing::InOrder, marks, search, least_gap);
    int astray = astray_of(best, placed_texts(best)), wrong = -1;  // -1: not counted yet
    if (search == Search::Plain) wrong = wrong_of(best, placed_texts(best), least_gap);
    for (Placing p : {Placing::NumbersFirst, Placing::NumbersDisplace}) {
        if (astray == 0 && search == Search::Shortened) break;
        std::vector<OliOp> other(as_written, ops.end());
        const int moved = keep_off_ink(other, 0, area, p, marks, search, least_gap);
        const Placed_Texts texts = placed_texts(other);
        const int a = astray_of(other, texts);
        // (the plain search counts every fault of every placing)
        const int w = search == Search::Plain || a < astray ? wrong_of(other, texts, least_gap) : -1;
        if (a >= astray) continue;
        if (wrong < 0) wrong = wrong_of(best, placed_texts(best), least_gap);
        if (w <= wrong) best.swap(other), kept = moved, astray = a, wrong = w;
    }
    ops.resize(first);
    for (OliOp &o : best) ops.push_back(std::move(o));
    return kept;
}

}  // namespace

int OliRender_Keep_Off_Ink(std::vector<OliOp> &ops, std::size_t first, const OliBox *area,
                           const std::vector<OliBox> *marks_found, bool least_gap) {
    return keep_off_ink_placed_best(ops, first, area, marks_found, Search::Shortened, least_gap);
}

int OliRender_Keep_Off_Ink_Plain(std::vector<OliOp> &ops, std::size_t first, const OliBox *area,
                                 const std::vector<OliBox> *marks_found, bool least_gap) {
    return keep_off_ink_placed_best(ops, first, area, marks_found, Search::Plain, least_gap);
}
