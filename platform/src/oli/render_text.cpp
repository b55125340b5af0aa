// Plain-text dump of an output list (UTF-8): paragraph lines with tabs expanded, tables as their
// text lines with rules drawn as dashes, graphic blocks as a size line and their texts.
#include "vexogrft_render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::size_t utf8_count(const std::string &s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// A line as text, tabs moved to the paragraph's stops (converted to character columns).
// A line that holds only a rule object becomes `rule` dashes.
std::string line_text(const OliLine &l, double pitch, const std::vector<double> &tabs, std::size_t rule = 40) {
    std::string out;
    std::size_t col = 0;
    for (const OliRun &r : l.runs) {
        if (r.tab) {
            std::size_t next = col + 1;
            for (double t : tabs) {
                auto c = static_cast<std::size_t>(std::lround(t / pitch));
                if (c > col) { next = c; break; }
            }
            next = std::min<std::size_t>(next, col + 200);
            out.append(next - col, ' ');
            col = next;
            continue;
        }
        out += r.text;
        col += utf8_count(r.text);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (out.empty() && !l.objects.empty()) {
        for (const OliObject &o : l.objects)
            if (o.kind == 'L') return std::string(rule, '-');
    }
    return out;
}

} // namespace

std::string OliRender_Text(const OliDocument &doc) {
    std::string out;
    auto put = [&](const std::string &s) {
        out += s;
        out += '\n';
    };
    for (const OliItem &it : doc.items) {
        switch (it.kind) {
        case OliItemKind::Paragraph: {
            double pitch = OLI_LINE_WIDTH / OliRender_Chars_Per_Line(it.para.fmt.style);
            if (it.para.fmt.space_before >= 0.3) put("");
            for (const OliLine &l : it.para.lines) put(line_text(l, pitch, it.para.fmt.tabs));
            break;
        }
        case OliItemKind::Table: {
            const OliTable &t = it.table;
            for (const auto &g : t.captions)
                for (const OliLine &l : g) put(line_text(l, 1, {}));
            for (const OliLine &l : t.header) put(line_text(l, 1, {}));
            // the frame and the rules between rows as wide as the table
            std::size_t w = t.bounds.empty() ? 40 : static_cast<std::size_t>(std::clamp(t.bounds.back(), 1.0, 300.0));
            if (!t.header.empty() && t.columns >= 1) put(std::string(w, '-'));
            for (const OliLine &l : t.rows) put(line_text(l, 1, {}, t.columns >= 1 ? w : 40));
            break;
        }
        case OliItemKind::Graphic: {
            const OliGraphic &g = it.graphic;
            for (const OliLine &l : g.above) put(line_text(l, 1, {}));
            char buf[96];
            std::snprintf(buf, sizeof buf, "[Grafik %.1f x %.1f cm]", std::fabs(g.x2 - g.x1), std::fabs(g.y2 - g.y1));
            put(buf);
            // Bold drawing texts come as four copies a hundredth of a cm or so apart: list them once.
            std::vector<const OliPlotRecord *> shown;
            auto copy_of_shown = [&](const OliPlotRecord &r) {
                for (const OliPlotRecord *o : shown)
                    if (o->text == r.text && o->v.size() >= 2 && r.v.size() >= 2 &&
                        std::fabs(o->v[0] - r.v[0]) < 0.05 && std::fabs(o->v[1] - r.v[1]) < 0.05)
                        return true;
                return false;
            };
            for (const OliPlotRecord &r : g.records) {
                bool text = (r.code == 2 || r.code == 3 || r.code == 9 || r.code == 10) &&
                            r.text.find_first_not_of(' ') != std::string::npos;
                if (text && copy_of_shown(r)) continue;
                if (text) shown.push_back(&r);
                if (text) put("  " + r.text);
                if ((r.code == 27 || r.code == 75) && !r.text.empty()) put("  [" + r.text + "]");
            }
            for (const OliLine &l : g.below) put(line_text(l, 1, {}));
            break;
        }
        case OliItemKind::NewPage: put("\f"); break;
        case OliItemKind::Contents:
            if (!it.contents.empty()) put(it.contents);
            break;
        case OliItemKind::Command: break;
        }
    }
    if (doc.broken) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "*** Die Druckliste endet hier unvollst\xC3\xA4ndig (Zeile %d: ", doc.stop_line);
        put(std::string(buf) + doc.stop_reason + ") ***");
    }
    return out;
}
