// Sections of the cross-section program for the tests: a store section of a type with its text
// and name, and a line looked for among written lines.
#pragma once

#include "qimport.h"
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

// The model text of a section of the cross-section program as our writer makes it: a channel of
// three walls 1 cm thick (16 x 20 cm centre lines), or a straight chain of the given nodes.
inline std::string qimport_model_text(int nodes, bool channel) {
    struct Data {
        int nodes;
        bool channel;
    } data{nodes, channel};
    QImport_Model_Description d{};
    d.name = "Rinne";
    d.number = 1;
    d.node_count = nodes;
    d.line_count = channel ? 3 : nodes - 1;
    d.user = &data;
    d.node = [](void *u, int i, QImport_Model_Node *out) {
        const Data *x = static_cast<const Data *>(u);
        static const double cy[4] = {-8, 0, 0, -8}, cz[4] = {-10, -10, 10, 10};
        out->number = i + 1;
        out->y = x->channel ? cy[i] : i;
        out->z = x->channel ? cz[i] : 0;
        return 1;
    };
    d.line = [](void *, int i, QImport_Model_Line *out) {
        *out = QImport_Model_Line{};
        out->number = i + 1, out->node_a = i + 1, out->node_b = i + 2;
        out->t_a = out->t_b = 1;
        return 1;
    };
    return QImport_Model_Text(&d, false);
}

} // namespace test_support
