// Helpers of the element-record tests: capture what a writer puts into a stream, read a record
// from a text, and the CP850 form of UTF-8 literals at run time.
#pragma once

#include <cstdio>
#include <string>

#include "olist_para.h"
#include "plat_cp850.h"
#include "stream_capture.h"

namespace records_test {

template <class F> std::string capture(F fn)
{
    return test_support::written([&](FILE *f) {
        fn(f);
        OList_End_Paragraph(f);
    });
}

// Runs a reader on a stream holding the text; returns the reader's result. With rest, what the
// reader left unread is put there.
template <class F> int read_from(const std::string &text, F fn, std::string *rest = nullptr)
{
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    int rc = fn(f);
    if (rest) {
        rest->clear();
        int c;
        while ((c = std::fgetc(f)) != EOF) rest->push_back(static_cast<char>(c));
    }
    std::fclose(f);
    return rc;
}

inline std::string cp(const char *utf8) { return plat::utf8_to_cp850(utf8); }

inline std::string fixture(const char *name)
{
    std::string path = std::string(TEST_FIXTURES) + "/" + name;
    FILE *f = std::fopen(path.c_str(), "rb");
    std::string s;
    if (!f) return s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

} // namespace records_test
