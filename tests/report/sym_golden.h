// Golden files of the sketch symbol tests: the records a symbol writes, compared with a small
// fixture; BRACKET_UPDATE_GOLDEN=1 rewrites the fixture.
#pragma once

#include "olist_test_util.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace sym_test {

inline void expect_golden(const std::string &text, const std::string &name) {
    std::string path = std::string(TEST_FIXTURES) + "/report_golden_" + name;
    if (std::getenv("BRACKET_UPDATE_GOLDEN")) olist_test::write_file(path, text);
    EXPECT_EQ(text, olist_test::read_file(path)) << name;
}

}  // namespace sym_test
