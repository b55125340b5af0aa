// Sections of the cross-section program for the tests: a store section of a type with its text
// and name, and a line looked for among written lines.
#pragma once

#include "qimport_store.h"

#include <cstdio>
#include <string>
#include <vector>

namespace test_support {

// A new section of the store with the text (its terminator included) and the name padded to 24.
inline QImport_Section *qimport_section(int type, const std::string &text, const char *name) {
    QImport_Section *s = QImport_New_Section();
    s->type = type;
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name);
    QImport_Set_Section_Text(s, text.c_str(), static_cast<int>(text.size()) + 1);
    return s;
}

inline bool has_line(const std::vector<std::string> &lines, const std::string &want) {
    for (const std::string &l : lines)
        if (l == want) return true;
    return false;
}

} // namespace test_support
