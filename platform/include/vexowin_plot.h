// Plot pictures on the screen: a plot file of the plan editing tool (the format of
// docs/plot-file.md, as report/plot_file.cpp writes it) read into its lines, areas and texts, and
// drawn into a screen rectangle, scaled to fit with its proportions kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PlatPlotPen {
    double width = 0.18;  // on paper
    int colour = 0;       // index into the colour table; 0 is black
};

struct PlatPlotFilling {
    double angle = 0;     // degrees of the hatch lines
    double spacing = 1;   // distance of the hatch lines; very small draws a solid area
    int pen = 0;
    bool crossed = false; // a second set of lines across the first
};

struct PlatPlotItem {
    enum Kind { Line, Area, Text } kind = Line;
    int pen = 0, line_type = 0, filling = 0, font = 0, anchor = 5;
    // Line: the two end points. Area: its rings one after the other, ring_sizes saying how many
    // points belong to each (the first ring the outline, the others holes; circles already made
    // into polygons). Text: the anchor point.
    std::vector<double> xs, ys;
    std::vector<int> ring_sizes;
    double angle = 0;  // text, degrees anticlockwise
    std::string text;  // code page 850
};

struct PlatPlotPicture {
    bool has_extent = false;  // the head's drawing extent, in the entities' units
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    double plot_scale = 0;    // paper units per entity unit (0: unknown)
    std::vector<int> colours;              // index 1..N as 0xRRGGBB; [0] black
    std::vector<PlatPlotPen> pens;
    std::vector<std::vector<double>> dashes;  // per line type: dash and gap lengths, empty = solid
    std::vector<double> font_sizes;           // per font, on paper
    std::vector<PlatPlotFilling> fillings;
    std::vector<PlatPlotItem> items;          // in the order of the file
};

// Reads a whole plot file. False, with the reason in `why` (when given), for anything that is
// not one: another head, a broken or truncated entity section, a point referred to but never
// defined, numbers that are not finite or absurdly large, more than a million points.
bool Plat_Read_Plot_Picture(std::string_view bytes, PlatPlotPicture &out, std::string *why = nullptr);

// Draws the picture into the screen rectangle (x1, y1)-(x2, y2), its upper left corner at
// (x1, y1), scaled to fit; 0 when drawn.
int Plat_Draw_Plot_Picture(const PlatPlotPicture &picture, int x1, int y1, int x2, int y2);

// The window library's plot picture: the plot file `file` ('\\' read as '/') drawn from (x, y)
// to the work area's lower right corner (8 pixels inside the screen's edge). 0 when drawn; -1
// when the file is missing or not a plot file, and then nothing is drawn.
int Draw_RPC_File(const char *file, int x, int y);

// Reads any byte sequence as a plot file and draws what it holds (fuzz target and its corpus test).
void Plat_Plot_Picture_Fuzz_One(const std::uint8_t *data, std::size_t size);
