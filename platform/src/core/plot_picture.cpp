// Plot pictures: the plot file of the plan editing tool read into lines, areas and texts (head
// tables for colours, pens, line types, fonts, fillings and the drawing's extent; the entity
// section in full or not at all), and drawn on the screen surface scaled into a rectangle.
#include "vexowin_plot.h"

#include "core.h"
#include "vexowin_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <unordered_map>

namespace {

constexpr std::size_t kMaxPoints = 1000000;     // points of all entities together
// 64 MiB; Draw_RPC_File stops reading beyond it and Plat_Read_Plot_Picture refuses anything
// larger.
constexpr std::size_t kMaxFileBytes = 64u << 20;
constexpr double kMaxCoordinate = 1e9;
constexpr int kMaxTableIndex = 10000;

using Tokens = std::vector<std::string_view>;

// Blank-separated fields; a field that begins with the byte 0xAE runs to the next 0xAF, blanks
// included.
Tokens split(std::string_view line) {
    // The fields are views into line, so they are valid only as long as the file's bytes are.
    Tokens t;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::size_t e = i;
        if (static_cast<unsigned char>(line[i]) == 0xAE) {
            // Without a closing 0xAF the field takes the rest of the line.
            e = line.find('\xAF', i);
            e = e == std::string_view::npos ? line.size() : e + 1;
        } else {
            while (e < line.size() && line[e] != ' ' && line[e] != '\t') ++e;
        }
        t.push_back(line.substr(i, e - i));
        i = e;
    }
    return t;
}

bool number(std::string_view s, double &v) {
    // strtod needs a terminated string, which a view is not, so the field is copied. The limit of
    // 60 leaves room for the terminator in the 64 byte buffer.
    if (s.empty() || s.size() > 60) return false;
    char buf[64];
    std::copy(s.begin(), s.end(), buf);
    buf[s.size()] = 0;
    char *end = nullptr;
    v = std::strtod(buf, &end);
    // The whole field must be consumed, so "12x" fails, and "inf", "nan" or an overflowing "1e999"
    // are refused as well. v may have been overwritten even when the result is false.
    return end == buf + s.size() && std::isfinite(v);
}

bool integer(std::string_view s, long &v) {
    double d;
    // Whole numbers written as "3.0" or "1e3" pass too. The bound of 2e9 keeps the cast valid
    // where long has 32 bits.
    if (!number(s, d) || d != std::floor(d) || std::fabs(d) > 2e9) return false;
    v = static_cast<long>(d);
    return true;
}

// "@17" or "#17": the number behind the mark.
bool id_of(std::string_view s, char mark, long &v) {
    return s.size() >= 2 && s[0] == mark && integer(s.substr(1), v) && v >= 0;
}

bool coordinate(std::string_view s, double &v) { return number(s, v) && std::fabs(v) <= kMaxCoordinate; }

// Grows the table on demand so that rows may come in any order and with gaps. The pointer holds
// only until the next growth of the same table; an index outside 0 to kMaxTableIndex gives null
// and the row is dropped.
template <class T> T *slot(std::vector<T> &v, long index) {
    if (index < 0 || index > kMaxTableIndex) return nullptr;
    if (v.size() <= static_cast<std::size_t>(index)) v.resize(static_cast<std::size_t>(index) + 1);
    return &v[static_cast<std::size_t>(index)];
}

// State of one reading pass. head() must run first, as it leaves at on the first entity line;
// entities() then appends to pic.items. Both step through lines with at, which fail() also uses
// for its message. The lines are views, so the file's bytes must outlive the reader.
struct Reader {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    std::string why;
    PlatPlotPicture pic;
    std::unordered_map<long, std::pair<double, double>> points;
    // Holds an index and not a pointer, because pic.items moves its elements when it grows.
    std::vector<std::pair<std::size_t, long>> open_ends;  // line item and the point it ends at
    std::size_t point_count = 0;

    bool fail(const std::string &reason) {
        // Only the first reason is kept, with the current line counted from 1. The result is
        // always false, so callers can write "return fail(...)".
        if (why.empty()) why = reason + " (Zeile " + std::to_string(at + 1) + ")";
        return false;
    }
    bool more() const { return at < lines.size(); }
    // Looks at the very first byte, so an indented "-12.5" on a continuation line is data and not
    // a command.
    bool is_command(std::string_view l) const { return !l.empty() && (l[0] == '-' || l[0] == '*'); }

    bool add_points(std::size_t n) {
        point_count += n;
        return point_count <= kMaxPoints || fail("zu viele Punkte");
    }

    // Rows that are too short or unreadable are passed over without an error, unlike in the entity
    // section. What they would have set is then covered by the fallbacks of the drawing functions.
    void table_row(std::string_view section, const Tokens &t) {
        long i = 0;
        double a = 0, b = 0, c = 0;
        if (section == "-coordinates") {
            double x0, y0;
            if (t.size() >= 6 && number(t[2], a) && number(t[4], x0) && number(t[5], y0) && a > 0 && a < 1e12) {
                // plot_scale is paper units per drawing unit: a = 5000 gives 0.02. An origin of 2
                // on the paper then puts x_min at -2 / 0.02 = -100.
                pic.plot_scale = 100.0 / a;
                pic.x_min = -x0 / pic.plot_scale;
                pic.y_min = -y0 / pic.plot_scale;
            }
            return;
        }
        if (t.empty() || !integer(t[0], i)) return;
        if (section == "-colors" && t.size() >= 4 && number(t[1], a) && number(t[2], b) && number(t[3], c)) {
            if (int *col = slot(pic.colours, i)) {
                // Clamped before the cast, since converting a double outside int's range is
                // undefined. 255, 128, 0 is packed as 0xFF8000.
                auto byte = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0)); };
                *col = byte(a) << 16 | byte(b) << 8 | byte(c);
            }
        } else if (section == "-pens" && t.size() >= 3 && number(t[1], a) && number(t[2], b)) {
            if (PlatPlotPen *p = slot(pic.pens, i)) *p = {a, static_cast<int>(std::clamp(b, 0.0, 1e4))};
        } else if (section == "-linetypes" && t.size() >= 3) {
            if (std::vector<double> *d = slot(pic.dashes, i)) {
                // A repeated row replaces the earlier pattern. Lengths that are zero, negative or
                // unreadable are left out; if none remains, draw_line draws the line solid.
                d->clear();
                for (std::size_t k = 3; k < t.size(); ++k)
                    if (number(t[k], a) && a > 0) d->push_back(a);
            }
        } else if (section == "-fonts" && t.size() >= 5 && number(t[4], a)) {
            if (double *size = slot(pic.font_sizes, i)) *size = a;
        } else if (section == "-fillings" && t.size() >= 7 && number(t[1], a) && number(t[2], b) &&
                   number(t[4], c)) {
            double pen;
            if (!number(t[5], pen)) return;
            if (PlatPlotFilling *f = slot(pic.fillings, i))
                *f = {a, c, static_cast<int>(std::clamp(pen, 0.0, 1e4)), b >= 2};
        }
    }

    bool head() {
        if (lines.empty() || lines[0] != "vexo-Sabrette (1.0)A") return fail("kein Plot-Datei-Kopf");
        double w = 0, h = 0;
        // The third line may give the paper's width and height. If it does not, reading goes on
        // and the picture merely has no extent of its own.
        Tokens size = lines.size() > 2 ? split(lines[2]) : Tokens{};
        bool sized = size.size() == 2 && number(size[0], w) && number(size[1], h);
        at = 3;
        while (more() && lines[at] != "*TABLES") ++at;
        if (!more()) return fail("keine Tabellen");
        std::string_view section;
        for (++at; more() && lines[at] != "*EOT"; ++at) {
            std::string_view l = lines[at];
            // "-pens 12" selects the section "-pens"; the rows below belong to it until the next
            // line that starts with '-'.
            if (!l.empty() && l[0] == '-') section = l.substr(0, l.find(' '));
            else if (!l.empty()) table_row(section, split(l));
        }
        if (!more()) return fail("Tabellen ohne Ende");
        ++at;
        while (more() && lines[at].empty()) ++at;
        if (!more() || lines[at] != "*ENTITIES") return fail("keine Elemente");
        ++at;
        // The paper size is turned into drawing units: a width of 200 at plot_scale 0.02 spans
        // 10000. The extent later decides the scaling, so it counts only if its corners are finite
        // and within the coordinate limit.
        if (sized && w > 0 && h > 0 && pic.plot_scale > 0) {
            pic.x_max = pic.x_min + w / pic.plot_scale;
            pic.y_max = pic.y_min + h / pic.plot_scale;
            pic.has_extent = std::isfinite(pic.x_max) && std::isfinite(pic.y_max) &&
                             std::fabs(pic.x_min) <= kMaxCoordinate && std::fabs(pic.y_min) <= kMaxCoordinate &&
                             std::fabs(pic.x_max) <= kMaxCoordinate && std::fabs(pic.y_max) <= kMaxCoordinate;
        }
        return true;
    }

    bool define(long id, double x, double y) {
        // A point defined again replaces the earlier one, yet each definition counts towards
        // kMaxPoints.
        points[id] = {x, y};
        return add_points(1);
    }

    // "-line @E ( @P x y ) #Q pen linetype ..." with the end point Q defined by a "-point".
    bool line(const Tokens &t) {
        long e, p, q, pen, type;
        double x, y;
        if (t.size() < 10 || !id_of(t[1], '@', e) || t[2] != "(" || !id_of(t[3], '@', p) || !coordinate(t[4], x) ||
            !coordinate(t[5], y) || t[6] != ")" || !id_of(t[7], '#', q) || !integer(t[8], pen) ||
            !integer(t[9], type))
            return fail("Linie unlesbar");
        if (!define(p, x, y)) return false;
        PlatPlotItem it;
        it.kind = PlatPlotItem::Line;
        it.pen = static_cast<int>(pen);
        it.line_type = static_cast<int>(type);
        // The second entry is a placeholder. The end point may be defined further down in the
        // file, so entities() fills it in after the last line.
        it.xs = {x, 0};
        it.ys = {y, 0};
        open_ends.push_back({pic.items.size(), q});
        pic.items.push_back(std::move(it));
        return true;
    }

    // "-area / inner-rings filling" and then, on the lines that follow, each ring as its point
    // count and its entries "0 ( @E ( @P x y ) #next pen a b radius )". A ring of two entries
    // with a radius is a circle through its top and bottom points.
    bool area(const Tokens &head) {
        long inner, filling;
        if (head.size() < 4 || head[1] != "/" || !integer(head[2], inner) || !integer(head[3], filling) ||
            inner < 0 || inner > 100000)
            return fail("Flaeche unlesbar");
        Tokens t;
        // Line breaks have no meaning inside the rings, so the fields of the lines up to the next
        // command are joined into one list first.
        for (++at; more() && !is_command(lines[at]); ++at) {
            Tokens more_tokens = split(lines[at]);
            t.insert(t.end(), more_tokens.begin(), more_tokens.end());
            if (t.size() > 14 * kMaxPoints) return fail("zu viele Punkte");
        }
        --at;  // the loop of the entity section moves on
        PlatPlotItem it;
        it.kind = PlatPlotItem::Area;
        it.filling = static_cast<int>(filling);
        std::size_t k = 0;
        for (long ring = 0; ring <= inner; ++ring) {
            long n;
            if (k >= t.size() || !integer(t[k++], n) || n < 1) return fail("Ring unlesbar");
            if (!add_points(static_cast<std::size_t>(n))) return false;
            // Guarantees 14 fields for each of the n entries, so the fixed offsets k + 1 to k + 13
            // below stay inside t. Dividing avoids a product that could overflow for a huge n.
            if (static_cast<std::size_t>(n) > (t.size() - k) / 14) return fail("Ring zu kurz");
            std::vector<double> xs, ys, radii;
            for (long j = 0; j < n; ++j, k += 14) {
                long e, p, next, pen;
                double x, y, r;
                // The id of the next point is checked for its form only; the ring is connected in
                // the order of its entries.
                if (t[k + 1] != "(" || !id_of(t[k + 2], '@', e) || t[k + 3] != "(" || !id_of(t[k + 4], '@', p) ||
                    !coordinate(t[k + 5], x) || !coordinate(t[k + 6], y) || t[k + 7] != ")" ||
                    !id_of(t[k + 8], '#', next) || !integer(t[k + 9], pen) || !coordinate(t[k + 12], r) ||
                    t[k + 13] != ")")
                    return fail("Ringpunkt unlesbar");
                // Stored directly instead of through define(), because add_points() has already
                // counted the whole ring.
                points[p] = {x, y};
                if (j == 0 && ring == 0) it.pen = static_cast<int>(pen);
                xs.push_back(x), ys.push_back(y), radii.push_back(r);
            }
            if (n == 2 && radii[0] > 0 && radii[1] > 0) {  // a circle
                // The centre is the midpoint of the two entries. For (0, 5) and (0, -5) with
                // radius 5 that is (0, 0), and the 48 corners start at (5, 0).
                double cx = (xs[0] + xs[1]) / 2, cy = (ys[0] + ys[1]) / 2, r = radii[0];
                xs.clear(), ys.clear();
                for (int s = 0; s < 48; ++s) {
                    double a = 2 * std::numbers::pi * s / 48;
                    xs.push_back(cx + r * std::cos(a)), ys.push_back(cy + r * std::sin(a));
                }
            }
            // Taken after a circle has been replaced, so it matches the points stored: 48, not 2.
            // area_path() relies on that to find the next ring.
            it.ring_sizes.push_back(static_cast<int>(xs.size()));
            it.xs.insert(it.xs.end(), xs.begin(), xs.end());
            it.ys.insert(it.ys.end(), ys.begin(), ys.end());
        }
        // Leftover fields mean that the stated ring counts do not fit the data, so the area is
        // refused.
        if (k != t.size()) return fail("Flaeche mit ueberzaehligen Feldern");
        pic.items.push_back(std::move(it));
        return true;
    }

    // "-text / 1 length font 2 1 anchor x y angle ..." and the text line "    «text»".
    bool text(const Tokens &t) {
        long font, anchor;
        double x, y, angle;
        if (t.size() < 11 || t[1] != "/" || !integer(t[4], font) || !integer(t[7], anchor) ||
            !coordinate(t[8], x) || !coordinate(t[9], y) || !number(t[10], angle))
            return fail("Text unlesbar");
        if (at + 1 >= lines.size()) return fail("Text fehlt");
        // Steps onto the text line itself; the loop in entities() then moves past it.
        std::string_view l = lines[++at];
        // First opening and last closing mark, so marks inside the text are kept as part of it.
        // Only blanks may stand before the first; an empty text is accepted.
        std::size_t a = l.find('\xAE'), b = l.rfind('\xAF');
        if (a == std::string_view::npos || b == std::string_view::npos || b < a ||
            l.find_first_not_of(' ') != a)
            return fail("Text unlesbar");
        PlatPlotItem it;
        it.kind = PlatPlotItem::Text;
        it.font = static_cast<int>(font);
        it.anchor = static_cast<int>(anchor);
        it.xs = {x};
        it.ys = {y};
        // Keeps the sign: 450 becomes 90 and -450 becomes -90.
        it.angle = std::fmod(angle, 360.0);
        it.text = std::string(l.substr(a + 1, b - a - 1));
        if (!add_points(1)) return false;
        pic.items.push_back(std::move(it));
        return true;
    }

    bool entities() {
        bool skipping = false;  // continuation lines of a command this reader does not draw
        for (; more(); ++at) {
            std::string_view l = lines[at];
            if (l == "*EOI") break;
            if (l.empty()) continue;
            if (!is_command(l)) {
                if (skipping) continue;
                return fail("unerwartete Zeile");
            }
            skipping = false;
            Tokens t = split(l);
            if (t[0] == "-line") {
                if (!line(t)) return false;
            } else if (t[0] == "-point") {
                long p;
                double x, y;
                if (t.size() < 4 || !id_of(t[1], '@', p) || !coordinate(t[2], x) || !coordinate(t[3], y))
                    return fail("Punkt unlesbar");
                if (!define(p, x, y)) return false;
            } else if (t[0] == "-area") {
                if (!area(t)) return false;
            } else if (t[0] == "-text") {
                if (!text(t)) return false;
            } else if (l[0] == '*') {
                return fail("unerwarteter Abschnitt");
            } else {
                // Unknown '-' commands are tolerated together with their continuation lines,
                // whereas an unknown '*' section ends the reading with an error.
                skipping = true;  // groups, layers, coordinate systems and whatever else
            }
        }
        if (!more()) return fail("Ende fehlt (*EOI)");
        // All points are known only now, so lines may refer to points defined after them. If an id
        // was defined more than once, the last definition counts for every line ending there.
        for (const auto &[item, id] : open_ends) {
            auto it = points.find(id);
            if (it == points.end()) return fail("Endpunkt " + std::to_string(id) + " fehlt");
            pic.items[item].xs[1] = it->second.first;
            pic.items[item].ys[1] = it->second.second;
        }
        return true;
    }
};

}  // namespace

bool Plat_Read_Plot_Picture(std::string_view bytes, PlatPlotPicture &out, std::string *why) {
    Reader r;
    // i may equal the size, which handles a last line without a line feed; the next step to size +
    // 1 ends the loop. "a\n" gives one line, not two, while empty lines in between are kept so
    // that line numbers stay right.
    for (std::size_t i = 0; i <= bytes.size();) {
        std::size_t e = bytes.find('\n', i);
        if (e == std::string_view::npos) e = bytes.size();
        std::string_view l = bytes.substr(i, e - i);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (e < bytes.size() || !l.empty()) r.lines.push_back(l);
        i = e + 1;
    }
    // On failure out is left untouched and why, if given, receives the reason; on success why is
    // set to an empty string.
    bool ok = bytes.size() <= kMaxFileBytes ? r.head() && r.entities() : r.fail("zu gross");
    if (why) *why = r.why;
    if (!ok) return false;
    if (r.pic.colours.empty()) r.pic.colours.resize(1);
    // Set after the tables have been read, so whatever the file says about colour 0 is overridden.
    r.pic.colours[0] = 0;  // colour 0 is black
    out = std::move(r.pic);
    return true;
}

namespace {

// One factor k serves both axes, which keeps the proportions. The y axis is turned over: y_max
// lands on y1, the top. With x_min = 100, k = 0.5 and x1 = 10, x = 300 is drawn at 110.
struct View {
    double x_min, y_max, k;  // entity units to pixels
    int x1, y1;
    double paper_px;         // pixels per paper unit (0: the file gave no plot scale)
    double sx(double x) const { return x1 + (x - x_min) * k; }
    double sy(double y) const { return y1 + (y_max - y) * k; }
    // Turns a paper measure into pixels: 0.5 at 4 pixels per unit gives 2. The limits apply to the
    // fallback as well, which is already in pixels.
    double paper(double v, double fallback, double lo, double hi) const {
        return std::clamp(paper_px > 0 ? v * paper_px : fallback, lo, hi);
    }
};

int colour_of_pen(const PlatPlotPicture &p, int pen) {
    // Pen and colour numbers come unchecked from the file, so both are tested here; an unknown one
    // ends up black.
    int c = pen >= 0 && static_cast<std::size_t>(pen) < p.pens.size() ? p.pens[static_cast<std::size_t>(pen)].colour
                                                                       : 0;
    int rgb = c > 0 && static_cast<std::size_t>(c) < p.colours.size() ? p.colours[static_cast<std::size_t>(c)] : 0;
    return Plat_Rgb(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
}

void set_colour(cairo_t *cr, int c) {
    int r, g, b;
    pxQCR(c, &r, &g, &b);
    cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0);
}

void area_path(cairo_t *cr, const PlatPlotItem &it, const View &v) {
    // k runs on across the rings, because their points lie one after another in xs and ys. Each
    // ring becomes a closed subpath, and the even-odd rule then leaves inner rings open as holes.
    std::size_t k = 0;
    for (int n : it.ring_sizes) {
        for (int j = 0; j < n; ++j, ++k)
            (j == 0 ? cairo_move_to : cairo_line_to)(cr, v.sx(it.xs[k]), v.sy(it.ys[k]));
        cairo_close_path(cr);
    }
}

void draw_area(cairo_t *cr, const PlatPlotPicture &p, const PlatPlotItem &it, const View &v) {
    PlatPlotFilling f;
    f.spacing = 0;  // a filling the head does not define: solid in black
    if (it.filling >= 0 && static_cast<std::size_t>(it.filling) < p.fillings.size())
        f = p.fillings[static_cast<std::size_t>(it.filling)];
    double gap = v.paper(f.spacing, f.spacing * 6, 0, 1e6);
    if (gap > 2000) return;  // lines so far apart that none falls inside
    cairo_save(cr);
    set_colour(cr, colour_of_pen(p, f.pen));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    area_path(cr, it, v);
    // Lines this close would merge anyway, so the area is filled solid. This also catches spacing
    // 0, with which the hatching loop below would never advance.
    if (gap < 2) {
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    double bx1, by1, bx2, by2;
    // The box has to be taken before cairo_clip(), which uses up the path.
    cairo_fill_extents(cr, &bx1, &by1, &bx2, &by2);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1);
    // Half the diagonal is enough to cover the box at any angle, plus one gap: a box of 30 by 40
    // with a gap of 5 gives 25 + 5 = 30.
    double cx = (bx1 + bx2) / 2, cy = (by1 + by2) / 2, reach = std::hypot(bx2 - bx1, by2 - by1) / 2 + gap;
    for (int set = 0; set < (f.crossed ? 2 : 1); ++set) {
        double a = (f.angle + 90.0 * set) * std::numbers::pi / 180.0;
        double dx = std::cos(a), dy = -std::sin(a);  // along the lines, screen y down
        for (double off = -reach; off <= reach; off += gap) {
            // (-dy, dx) is at right angles to the lines, so off shifts each line sideways from the
            // centre of the box.
            double ox = cx - dy * off, oy = cy + dx * off;
            cairo_move_to(cr, ox - dx * reach, oy - dy * reach);
            cairo_line_to(cr, ox + dx * reach, oy + dy * reach);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_line(cairo_t *cr, const PlatPlotPicture &p, const PlatPlotItem &it, const View &v) {
    double width = it.pen >= 0 && static_cast<std::size_t>(it.pen) < p.pens.size()
                       ? p.pens[static_cast<std::size_t>(it.pen)].width
                       : 0.18;
    cairo_save(cr);
    set_colour(cr, colour_of_pen(p, it.pen));
    // At least one pixel wide, so thin pens stay visible in a small rectangle, and at most four.
    cairo_set_line_width(cr, v.paper(width, 1, 1, 4));
    if (it.line_type >= 0 && static_cast<std::size_t>(it.line_type) < p.dashes.size()) {
        std::vector<double> d;
        for (double len : p.dashes[static_cast<std::size_t>(it.line_type)]) d.push_back(v.paper(len, len * 4, 2, 40));
        if (!d.empty()) cairo_set_dash(cr, d.data(), static_cast<int>(d.size()), 0);
    }
    // Half a pixel is added because cairo's whole coordinates lie between pixels; a level or
    // upright line one pixel wide then covers a single row or column when its mapped position is
    // whole.
    cairo_move_to(cr, v.sx(it.xs[0]) + 0.5, v.sy(it.ys[0]) + 0.5);
    cairo_line_to(cr, v.sx(it.xs[1]) + 0.5, v.sy(it.ys[1]) + 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_text(const PlatPlotPicture &p, const PlatPlotItem &it, const View &v) {
    double size = it.font >= 0 && static_cast<std::size_t>(it.font) < p.font_sizes.size()
                      ? p.font_sizes[static_cast<std::size_t>(it.font)]
                      : 2.5;
    int a = it.anchor >= 1 && it.anchor <= 9 ? it.anchor : 5;
    // Anchors run down the columns: 1 to 3 left, 4 to 6 middle, 7 to 9 right. 8 gives column 2 and
    // row 2; an anchor out of range counts as 5, the centre.
    int column = (a - 1) / 3, row = (a - 1) % 3 + 1;
    // Brings the angle into -180 to 180, so 270 becomes -90. The small tolerance in the next test
    // keeps exactly upright texts from being turned by rounding.
    double angle = std::remainder(it.angle, 360.0);
    if (std::fabs(angle) > 90.0 + 1e-9) {
        // a text that would read upside down is turned by half a turn about its box, as the
        // list's renderer does: the same place and line, read from below
        angle += angle > 0 ? -180.0 : 180.0;
        // The anchor must change sides with the turn: 135 degrees at column 0, row 3 becomes -45
        // degrees at column 2, row 1.
        column = 2 - column;
        row = 4 - row;
    }
    plat::core::draw_text_anchored(v.sx(it.xs[0]), v.sy(it.ys[0]), it.text.c_str(), v.paper(size, 12, 6, 60),
                                   angle, column, row, BLACK_CI);
}

}  // namespace

int Plat_Draw_Plot_Picture(const PlatPlotPicture &p, int x1, int y1, int x2, int y2) {
    if (x2 < x1 || y2 < y1) return -1;
    // Starts as an inside-out box; if no point is taken, lx stays above hx and the picture counts
    // as empty.
    double lx = 1e300, ly = 1e300, hx = -1e300, hy = -1e300;
    auto take = [&](double x, double y) {
        lx = std::min(lx, x), hx = std::max(hx, x), ly = std::min(ly, y), hy = std::max(hy, y);
    };
    // The paper's extent and the items both count, so items outside the paper shrink the picture
    // instead of being cut off.
    if (p.has_extent) take(p.x_min, p.y_min), take(p.x_max, p.y_max);
    for (const PlatPlotItem &it : p.items)
        for (std::size_t i = 0; i < it.xs.size(); ++i) take(it.xs[i], it.ys[i]);
    if (lx > hx) return 0;  // nothing in it
    // The smaller factor makes both directions fit: 1000 by 500 units in 400 by 300 pixels gives
    // min(0.4, 0.6) = 0.4. A side without extent is left out, which avoids dividing by zero.
    double w = hx - lx, h = hy - ly, aw = x2 - x1, ah = y2 - y1, k;
    if (w <= 1e-9 && h <= 1e-9) k = 1;
    else if (w <= 1e-9) k = ah / h;
    else if (h <= 1e-9) k = aw / w;
    else k = std::min(aw / w, ah / h);
    // Pixels per drawing unit divided by paper units per drawing unit gives pixels per paper unit:
    // 0.04 / 0.02 = 2.
    View v{lx, hy, k, x1, y1, p.plot_scale > 0 ? k / p.plot_scale : 0};

    cairo_t *cr = plat::core::context();
    cairo_save(cr);
    // The rectangle includes its right and bottom edge, hence the 1 added to both sides.
    cairo_rectangle(cr, x1, y1, aw + 1, ah + 1);
    cairo_clip(cr);
    // Areas and lines are drawn in file order, so a later item covers an earlier one.
    for (const PlatPlotItem &it : p.items) {
        if (it.kind == PlatPlotItem::Area) draw_area(cr, p, it, v);
        else if (it.kind == PlatPlotItem::Line) draw_line(cr, p, it, v);
    }
    cairo_restore(cr);
    // texts last and above the lines, clipped by the screen's viewport like every text
    int vp[4];
    pxQVwp(vp);
    // Narrows the current viewport to the overlap with the rectangle; the saved one must be put
    // back afterwards, or later drawing would stay clipped.
    pxView(std::max(vp[0], x1), std::max(vp[1], y1), std::min(vp[2], x2), std::min(vp[3], y2));
    for (const PlatPlotItem &it : p.items)
        if (it.kind == PlatPlotItem::Text) draw_text(p, it, v);
    pxView(vp[0], vp[1], vp[2], vp[3]);
    return 0;
}

int Draw_RPC_File(const char *file, int x, int y) {
    if (!file) return -1;
    std::string path = file;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    // Reading stops once the size limit is passed. The shortened content is then still longer than
    // the limit, so the reader refuses it instead of taking it for a complete file.
    std::string bytes;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && bytes.size() <= kMaxFileBytes) bytes.append(buf, n);
    std::fclose(f);
    PlatPlotPicture pic;
    if (!Plat_Read_Plot_Picture(bytes, pic)) return -1;
    // Fills the screen from (x, y) up to a margin at the right and bottom. A start point beyond
    // that margin gives -1.
    return Plat_Draw_Plot_Picture(pic, x, y, NPIXEL_X - 8, NPIXEL_Y - 8);
}

void Plat_Plot_Picture_Fuzz_One(const std::uint8_t *data, std::size_t size) {
    PlatPlotPicture pic;
    std::string why;
    // Drawing runs only for input the reader accepts, into a fixed area of 200 by 150 pixels, so
    // both halves are exercised with arbitrary bytes.
    if (Plat_Read_Plot_Picture(std::string_view(reinterpret_cast<const char *>(data), size), pic, &why))
        Plat_Draw_Plot_Picture(pic, 0, 0, 199, 149);
}
