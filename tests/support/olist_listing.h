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

} // namespace test_support
