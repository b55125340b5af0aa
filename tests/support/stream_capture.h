// Test helper shared by the writer tests: run a writer on a temporary stream and get back the
// bytes it wrote.
#pragma once

#include <cstdio>
#include <string>

namespace test_support {

template <class F> std::string written(F fn) {
    FILE *f = std::tmpfile();
    fn(f);
    std::fflush(f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

}  // namespace test_support
