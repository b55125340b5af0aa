// The pictures of the annex parameter sheets, drawn by the program itself beside the sheets'
// fields: row labels, column heads and formulas on white.
#pragma once

#include <string>
#include <vector>

// One text of a picture: code page 850 with the list font's symbols and markup; y is the baseline.
struct Nad_Picture_Text {
    int x, y;
    std::string text;
    double size = 11;
};

// Draws the picture once per run under its name and returns the file to show ("" when it could
// not be stored); later calls with the same name return the same file.
const char *Nad_Sheet_Picture(const char *name, int w, int h, const std::vector<Nad_Picture_Text> &texts);
