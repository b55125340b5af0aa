// Replays a fuzz corpus folder through a fuzz target's body: every file whole and cut at sixteen
// places. The body returns non-zero for a broken record; a crash or a hang shows as such.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

template <class Body> void Replay_Corpus(const std::string &folder, Body body) {
    int n = 0;
    for (const auto &e : std::filesystem::directory_iterator(std::string(TEST_FIXTURES) + "/" + folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string bytes = text.str();
        const auto *data = reinterpret_cast<const uint8_t *>(bytes.data());
        for (std::size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 16)
            EXPECT_EQ(body(data, cut), 0) << e.path().filename() << " cut at " << cut;
        EXPECT_EQ(body(data, bytes.size()), 0) << e.path().filename();
        ++n;
    }
    EXPECT_GT(n, 0) << folder;
}
