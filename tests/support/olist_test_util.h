// Helpers of the output-list tests: run a writer on a temporary stream, read files back.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "stream_capture.h"
#include "temp_dir.h"

namespace olist_test {

using test_support::written;

inline std::string read_file(const std::string &p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void write_file(const std::string &p, const std::string &text) {
    std::ofstream f(p, std::ios::binary);
    f << text;
}

inline std::string make_temp_dir(const char *tag) { return test_support::make_temp_dir(tag); }

}  // namespace olist_test
