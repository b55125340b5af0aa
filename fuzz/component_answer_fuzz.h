// Body of the component-answer fuzz target: reads arbitrary bytes as the component selection's
// answer file and checks that every text field ends inside its bounds. Shared by the libFuzzer
// entry and the corpus replay test; non-zero means a broken record.
#pragma once

#include "tool_start.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

inline int Tool_Component_Answer_Fuzz_One(const uint8_t *data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
    if (!f) return 0;
    Tool_Component_Choice c;
    std::memset(&c, 0x55, sizeof c);  // whatever an earlier read left
    Tool_Read_Component_Answer(f, &c);
    std::fclose(f);
    const char *texts[] = {c.name, c.text2, c.last_action, c.path, c.text5, c.text6, c.archive_path};
    const size_t sizes[] = {sizeof c.name, sizeof c.text2, sizeof c.last_action, sizeof c.path,
                            sizeof c.text5, sizeof c.text6, sizeof c.archive_path};
    for (int i = 0; i < 7; ++i)
        if (memchr(texts[i], 0, sizes[i]) == nullptr) return 1;
    if (c.archive_flag == 0 && c.archive_path[0] != 0) return 1;
    return 0;
}
