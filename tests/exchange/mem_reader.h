// A read stream over bytes held by the test (fmemopen needs at least one byte: an empty text is
// read as a single NUL byte, which no reader takes for data).
#pragma once

#include <cstdio>
#include <string>
#include <utility>

struct Mem_Reader {
    std::string bytes;
    FILE *f;
    explicit Mem_Reader(std::string b) : bytes(std::move(b)) {
        if (bytes.empty()) bytes.push_back('\0');
        f = fmemopen(bytes.data(), bytes.size(), "rb");
    }
    ~Mem_Reader() { std::fclose(f); }
    Mem_Reader(const Mem_Reader &) = delete;
    Mem_Reader &operator=(const Mem_Reader &) = delete;
};
