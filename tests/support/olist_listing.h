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
    ~Listing() {
        std::fclose(f);
        std::free(buf);
    }
};

} // namespace test_support
