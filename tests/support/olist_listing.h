// Test helper: an output list in memory whose text a test reads back after closing the open
// paragraph.
#pragma once

#include "olist_para.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace test_support {

struct Listing {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    Listing() = default;
    Listing(const Listing &) = delete;
    Listing &operator=(const Listing &) = delete;
    std::string text() {
        OList_End_Paragraph(f);
        std::fflush(f);
        return std::string(buf, len);
    }
    // The printed lines without the paragraph and indent records around them (text lines begin
    // with a blank).
    std::string lines() {
        const std::string raw = text();
        std::string out;
        size_t at = 0;
        while (at < raw.size()) {
            size_t end = raw.find('\n', at);
            if (end == std::string::npos) end = raw.size();
            if (raw[at] == ' ') out += raw.substr(at + 1, end - at - 1) + "\n";
            at = end + 1;
        }
        return out;
    }
    ~Listing() {
        std::fclose(f);
        std::free(buf);
    }
};

// The raw lines of a list (paragraph and indent records included) from the line holding `first`
// through the next line holding `last`, to pin where an indent starts and ends; "" when either is
// missing.
inline std::string list_excerpt(const std::string &raw, const std::string &first, const std::string &last) {
    const size_t hit = raw.find(first);
    if (hit == std::string::npos) return "";
    const size_t from = raw.rfind('\n', hit) == std::string::npos ? 0 : raw.rfind('\n', hit) + 1;
    const size_t end_hit = raw.find(last, hit + first.size());
    if (end_hit == std::string::npos) return "";
    const size_t to = raw.find('\n', end_hit);
    return raw.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

} // namespace test_support
