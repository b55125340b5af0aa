// Helpers of the renderer tests: read a file whole, make a fresh temporary folder, and run a
// command (pdftotext, pdfinfo) for its standard output.
#pragma once

#include <gtest/gtest.h>
#include "temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace oli_render_test {

inline std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string temp_dir(const char *tag) { return test_support::make_temp_dir(tag); }

inline std::string run(const std::string &cmd) {
    std::string out;
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

}  // namespace oli_render_test
