// Helpers of the plot-primitive tests: a drawing session that resets the plot state, captures
// the list stream and the plot file in memory, and small parsers for the records written.
#pragma once

#include "plot_file.h"
#include "plot_stream.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace plot_test {

// The plot state as the program starts with it: Plot_State is constant-initialised, so this
// copy, made before main, holds the start values whatever other tests change later.
inline const Plot_State_Record kPristine = Plot_State;

inline void reset_state() { Plot_State = kPristine; }

// One drawing: list stream (and optionally a plot file) kept in memory.
struct Session {
    char *list_buf = nullptr;
    size_t list_size = 0;
    char *file_buf = nullptr;
    size_t file_size = 0;
    FILE *list = nullptr;
    FILE *file = nullptr;
    std::string list_text, file_text;

    // Begins a block with the given extent and scales; with plot_scale > 0 opens a plot file
    // with the same extent (angle 0, as the callers do).
    Session(double x1, double y1, double x2, double y2, double sx, double sy, double angle, double plot_scale = 0) {
        reset_state();
        list = open_memstream(&list_buf, &list_size);
        Plot_Begin_Graphic(list, x1, y1, x2, y2, sx, sy, angle, nullptr);
        if (plot_scale > 0) {
            file = open_memstream(&file_buf, &file_size);
            Plot_Open_File(file, x1, y1, x2, y2, plot_scale, 0, "Test %d", 1);
        }
    }

    // Ends the block and the plot file; the texts are then in list_text and file_text.
    void finish() {
        if (list) {
            if (Plot_State.stream == list) Plot_State.stream = nullptr;  // later drawing goes nowhere
            std::fprintf(list, " -1\n");
            std::fclose(list);
            list = nullptr;
            list_text.assign(list_buf, list_size);
        }
        if (file) {
            // a later session may have reset the plot state: then the file is closed here
            if (Plot_State.plot_file == file)
                Plot_Close_File();
            else
                std::fclose(file);
            file = nullptr;
            file_text.assign(file_buf, file_size);
        }
    }

    ~Session() {
        finish();
        std::free(list_buf);
        std::free(file_buf);
        reset_state();
    }

    // The records after the block head (five lines) and before the closing " -1".
    std::string records() {
        finish();
        size_t p = 0;
        for (int i = 0; i < 5 && p != std::string::npos; ++i) p = list_text.find('\n', p) + 1;
        size_t e = list_text.rfind(" -1\n");
        return list_text.substr(p, e - p);
    }

    // The entity section of the plot file, without its opening lines and "*EOI".
    std::string entities() {
        finish();
        const std::string open = "-setlayer 0\n";
        size_t p = file_text.find(open);
        if (p == std::string::npos) return "";
        p += open.size();
        size_t e = file_text.rfind("*EOI\n");
        return file_text.substr(p, e - p);
    }
};

inline std::vector<std::string> lines(const std::string &s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
}

// Lines that start with the given prefix (e.g. " 1  " for line records).
inline std::vector<std::string> with_prefix(const std::string &s, const std::string &prefix) {
    std::vector<std::string> out;
    for (const std::string &l : lines(s))
        if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
}

// The numbers of a record line after its code (text fields are not numbers and end the scan).
inline std::vector<double> numbers(const std::string &line) {
    std::vector<double> v;
    std::istringstream in(line);
    std::string w;
    in >> w;  // the code
    while (in >> w) {
        char *end = nullptr;
        double d = std::strtod(w.c_str(), &end);
        if (end == w.c_str() || *end) break;
        v.push_back(d);
    }
    return v;
}

// The text between 0xAE and 0xAF of a record line.
inline std::string text_field(const std::string &line) {
    size_t a = line.find('\xAE'), b = line.find('\xAF');
    if (a == std::string::npos || b == std::string::npos || b < a) return "";
    return line.substr(a + 1, b - a - 1);
}

inline size_t count(const std::string &s, const std::string &what) {
    size_t n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

}  // namespace plot_test
