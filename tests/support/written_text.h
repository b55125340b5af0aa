// What a writer puts into an open stream, caught in memory: as one text or line by line.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

template <class Write> std::string written_text(Write write) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    write(f);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
}

template <class Write> std::vector<std::string> written_lines(Write write) {
    std::vector<std::string> lines;
    std::stringstream s(written_text(write));
    for (std::string l; std::getline(s, l);) lines.push_back(l);
    return lines;
}
