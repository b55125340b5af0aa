// A small reader of the PDFs the list renderer writes, for the tests: its objects with their
// dictionaries and streams (deflated ones inflated), the content streams of its pages in order,
// and the paths those paint, read back into cm from the page's top-left.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace oli_pdf_read {

struct Object {
    int number = 0;
    std::string dict;    // the text between "obj" and "stream" (or "endobj")
    std::string stream;  // inflated when the dictionary says /FlateDecode
    bool inflated_ok = true;
};

inline std::string inflate(const std::string &z, bool &ok) {
    std::string out;
    z_stream s{};
    ok = inflateInit(&s) == Z_OK;
    if (!ok) return out;
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(z.data()));
    s.avail_in = static_cast<uInt>(z.size());
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        s.next_out = reinterpret_cast<Bytef *>(buf);
        s.avail_out = sizeof buf;
        rc = inflate(&s, Z_NO_FLUSH);
        out.append(buf, sizeof buf - s.avail_out);
    }
    ok = rc == Z_STREAM_END;
    inflateEnd(&s);
    return out;
}

// The objects in the order of the file.
inline std::vector<Object> objects(const std::string &pdf) {
    std::vector<Object> out;
    std::size_t at = 0;
    while ((at = pdf.find(" 0 obj\n", at)) != std::string::npos) {
        std::size_t start = at;
        while (start > 0 && pdf[start - 1] >= '0' && pdf[start - 1] <= '9') --start;
        Object o;
        o.number = std::atoi(pdf.c_str() + start);
        const std::size_t body = at + 7;
        const std::size_t end = pdf.find("endobj", body);
        const std::size_t st = pdf.find("stream\n", body);
        if (st != std::string::npos && st < end) {
            o.dict = pdf.substr(body, st - body);
            const std::size_t len_at = o.dict.find("/Length ");
            const std::size_t len = len_at == std::string::npos ? 0 : std::strtoul(o.dict.c_str() + len_at + 8, nullptr, 10);
            std::string raw = pdf.substr(st + 7, len);
            if (o.dict.find("/FlateDecode") != std::string::npos) o.stream = inflate(raw, o.inflated_ok);
            else o.stream = raw;
            at = st + 7 + len;
        } else {
            o.dict = pdf.substr(body, end == std::string::npos ? std::string::npos : end - body);
            at = body;
        }
        out.push_back(o);
    }
    return out;
}

inline const Object *object(const std::vector<Object> &all, int number) {
    for (const Object &o : all)
        if (o.number == number) return &o;
    return nullptr;
}

// The content streams of the pages, in the order of the page tree.
inline std::vector<std::string> page_contents(const std::string &pdf) {
    const std::vector<Object> all = objects(pdf);
    std::vector<std::string> out;
    for (const Object &o : all) {
        if (o.dict.find("/Type /Page ") == std::string::npos) continue;
        const std::size_t c = o.dict.find("/Contents ");
        if (c == std::string::npos) continue;
        if (const Object *s = object(all, std::atoi(o.dict.c_str() + c + 10))) out.push_back(s->stream);
    }
    return out;
}

struct Pt {
    double x, y;
};

// One paint operation: its kind ("fill", "stroke"), the path it paints (the number changes with
// every new path; a path filled and stroked by one operator has one number), as subpaths of
// points, and how many of its segments are curves.
struct Paint {
    std::string op;
    int path = 0;
    std::vector<std::vector<Pt>> subpaths;
    int curves = 0;
};

// The paths a content stream paints, in cm from the top-left of a page `page_h_cm` high.
inline std::vector<Paint> paints(const std::string &content, double page_h_cm = 29.7) {
    const double k = 72.0 / 2.54;
    double m[6] = {1, 0, 0, 1, 0, 0};  // the matrix the stream sets up ("cm")
    auto pt = [&](double x, double y) {
        const double px = m[0] * x + m[2] * y + m[4], py = m[1] * x + m[3] * y + m[5];
        return Pt{px / k, page_h_cm - py / k};
    };
    std::vector<Paint> out;
    Paint path;
    std::vector<double> nums;
    std::istringstream in(content);
    std::string tok;
    auto take = [&](std::size_t n) {
        std::vector<double> got;
        if (nums.size() >= n) got.assign(nums.end() - static_cast<std::ptrdiff_t>(n), nums.end());
        return got;
    };
    auto paint = [&](const std::string &op) {
        Paint p = path;
        p.op = op;
        out.push_back(p);
    };
    while (in >> tok) {
        char *end = nullptr;
        const double v = std::strtod(tok.c_str(), &end);
        if (end && *end == 0 && !tok.empty()) {
            nums.push_back(v);
            continue;
        }
        if (tok == "cm") {
            const auto p = take(6);
            if (p.size() == 6) {
                const double n[6] = {p[0] * m[0] + p[1] * m[2], p[0] * m[1] + p[1] * m[3], p[2] * m[0] + p[3] * m[2],
                                     p[2] * m[1] + p[3] * m[3], p[4] * m[0] + p[5] * m[2] + m[4], p[4] * m[1] + p[5] * m[3] + m[5]};
                std::copy(n, n + 6, m);
            }
        } else if (tok == "m") {
            const auto p = take(2);
            if (p.size() == 2) path.subpaths.push_back({pt(p[0], p[1])});
        } else if (tok == "l" || tok == "c") {
            const auto p = take(tok == "l" ? 2 : 6);
            if (!p.empty() && !path.subpaths.empty()) path.subpaths.back().push_back(pt(p[p.size() - 2], p.back()));
            if (tok == "c") ++path.curves;
        } else if (tok == "re") {
            const auto p = take(4);
            if (p.size() == 4)
                path.subpaths.push_back({pt(p[0], p[1]), pt(p[0] + p[2], p[1]), pt(p[0] + p[2], p[1] + p[3]),
                                         pt(p[0], p[1] + p[3]), pt(p[0], p[1])});
        } else if (tok == "h") {
            if (!path.subpaths.empty()) {
                std::vector<Pt> &sp = path.subpaths.back();
                if (sp.size() > 1 && (sp.back().x != sp[0].x || sp.back().y != sp[0].y)) sp.push_back(sp[0]);
            }
        } else if (tok == "S" || tok == "f" || tok == "f*" || tok == "B" || tok == "B*" || tok == "W" || tok == "W*" || tok == "n") {
            if (tok == "W" || tok == "W*") paint("clip");
            else if (tok == "S") paint("stroke");
            else if (tok != "n") paint("fill");
            if (tok == "B" || tok == "B*") paint("stroke");
            if (tok != "W" && tok != "W*") {
                path.subpaths.clear();
                path.curves = 0;
                ++path.path;
            }
        }
        nums.clear();
    }
    return out;
}

}  // namespace oli_pdf_read
