// Plot file of the plan editing tool: head tables, opening and closing, the current pen,
// filling, line type and font with their clamps, and the entity lines that the drawing
// primitives write while a file is set.
#include "plot_file.h"

#include "io_fast_format.h"
#include "io_text.h"
#include "plane_transform.h"
#include "plat_cp850.h"
#include "plot_stream.h"

#include <cmath>
#include <cstdarg>

// The coordinate table of the head divides by the plot scale; a scale that is not a positive
// number (or so small that the ratio overflows) is taken as 1 so that the head stays finite.
static double plot_file_usable_scale(double scale) {
    // Written as a negated comparison so that a NaN is caught as well; scale <= 0 would let it
    // through.
    if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(100.0 / scale)) return 1.0;
    return scale;
}

static void plot_file_write_field(FILE *f, const char *text) { Plot_Write_Text_Field(f, text); }

struct Plot_Font_Row {
    const char *name;
    int flag;
    double size;
    double slant;
};

// The row index is the font number in the file, so the order must stay. Twelve rows match the
// "-fonts 12" count in both heads and the upper limit 11 in Plot_Set_Font.
static const Plot_Font_Row kPlotFonts[12] = {
    {" 0.18  normal  ", 0, 1.8, 0.0},  {" 0.18  kursiv  ", 0, 1.8, 15.0}, {" 0.20  normal  ", 0, 2.0, 0.0},
    {" 0.20  kursiv  ", 0, 2.0, 15.0}, {" 0.35  normal  ", 1, 3.5, 0.0},  {" 0.35  kursiv  ", 1, 3.5, 15.0},
    {" 0.50  normal  ", 0, 5.0, 0.0},  {" 0.50  kursiv  ", 0, 5.0, 15.0}, {" 0.70  normal  ", 1, 7.0, 0.0},
    {" 0.70  kursiv  ", 1, 7.0, 15.0}, {" 1.0   normal  ", 1, 10.0, 0.0}, {" 1.0   kursiv  ", 1, 10.0, 15.0},
};

// The position within the seven widths is part of the pen number, 7 * colour + position. Pen 16 is
// colour 2 with width 0.35.
static const double kPenWidths[7] = {0.18, 0.2, 0.35, 0.5, 0.75, 1.0, 0.02};

static void plot_file_pens(FILE *f, int n) {
    // Colour 0 is included, so n colours give 7n + 7 pens, numbered 0 to 7n + 6. Plot_Set_Pen
    // clamps to the same top.
    for (int k = 0; k <= n; ++k)
        for (int j = 0; j < 7; ++j) std::fprintf(f, " %d  %lf %d\n", 7 * k + j, kPenWidths[j], k);
}

// Coordinate table, layers and the end of the tables (shared by both heads).
static void plot_file_head_tail(FILE *f, double x0, double y0) {
    double ps = plot_file_usable_scale(Plot_State.plot_scale);
    // The ratio is 100 divided by the plot scale: scale 2 is written as "1:50", scale 1 as
    // "1:100".
    double ratio = 100.0 / ps;
    std::fprintf(f, "-coordinates 1\n 0 ");
    char buf[64];
    std::snprintf(buf, sizeof buf, "1:%.0lf", ratio);
    plot_file_write_field(f, buf);
    std::fprintf(f, " %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", ratio, x0 * ps, y0 * ps);
    static const char *const folie[5] = {"Folie 1", "Folie 2", "Folie 3", "Folie 4", "Folie 5"};
    // The byte 0xE1 is the sharp s in code page 850. The escape ends there because the following u
    // is no hex digit.
    static const char *const names[5] = {"Schnitt", "Bewehrung", "Verma\xE1ung", "Schraffur", "Texte"};
    std::fprintf(f, "-layers 5\n");
    for (int i = 0; i < 5; ++i) {
        std::fprintf(f, " %d ", i);
        plot_file_write_field(f, folie[i]);
        std::fprintf(f, " 1 1 ");
        plot_file_write_field(f, names[i]);
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "*EOT\n\n");
    // Entity and point numbers start afresh with each head, so the head must come before the first
    // entity. A header writer that does not end here has to reset them itself.
    Plot_State.point_id = 1;
    Plot_State.entity_id = 1;
}

static void plot_file_head_start(FILE *f, const char *title, double width, double height) {
    std::fprintf(f, "vexo-Sabrette (1.0)A\n%s\n%lf %lf\n0\n\n*TABLES\n", title ? title : "", width, height);
}

// Takes the number of colours from the plot state. Five colour rows are fixed, so the count in the
// table agrees only from 5 colours on.
void Plot_Write_File_Header(FILE *f, const char *title, double x0, double y0, double width, double height) {
    if (!f) return;
    int n = Plot_State.colour_count;
    plot_file_head_start(f, title, width, height);
    std::fprintf(f, "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n", n);
    for (int k = 6; k <= n; ++k) {
        // Further colours are greys in steps of 20: colour 6 is 20 20 20, colour 7 is 40 40 40.
        int g = 20 * (k - 5);
        std::fprintf(f, "%d  %d %d %d\n", k, g, g, g);
    }
    std::fprintf(f, "-pens %d\n", 7 * n + 7);
    plot_file_pens(f, n);
    std::fprintf(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
    std::fprintf(f, "-fonts 12\n");
    for (int i = 0; i < 12; ++i) {
        const Plot_Font_Row &r = kPlotFonts[i];
        std::fprintf(f, " %d ", i);
        plot_file_write_field(f, r.name);
        std::fprintf(f, " 0 %d %lf 0.700000 3.000000 %lf 1\n", r.flag, r.size, r.slant);
    }
    std::fprintf(f, "-fillings %d\n", 3 * n + 3);
    // Three fillings per colour, which is where the limit 3n + 2 in Plot_Set_Filling comes from.
    // Colour 2 has fillings 6, 7 and 8; the first two use pen 20, the third pen 14.
    for (int k = 0; k <= n; ++k) {
        std::fprintf(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * k, 7 * k + 6);
        std::fprintf(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * k + 1, 7 * k + 6,
                     7 * k + 6);
        std::fprintf(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * k + 2, 7 * k);
    }
    plot_file_head_tail(f, x0, y0);
}

void Plot_Write_Grey_Header(FILE *f, const char *title, double x0, double y0, double width, double height) {
    if (!f) return;
    // Stored in the state and not just used here, because the pen and filling clamps read it
    // later. It stays at 5 after this head.
    Plot_State.colour_count = 5;
    int n = 5;
    plot_file_head_start(f, title, width, height);
    std::fprintf(f, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                    " 5  230 230 230\n");
    // One more than the 7n + 7 of the loop, for the extra pen 42 written after it.
    std::fprintf(f, "-pens %d\n", 7 * n + 8);
    plot_file_pens(f, n);
    std::fprintf(f, " %d  0.0001 %d\n\n", 7 * n + 7, n);
    std::fprintf(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
    std::fprintf(f, "-fonts 12\n");
    for (int i = 0; i < 12; ++i) {
        const Plot_Font_Row &r = kPlotFonts[i];
        // Only the blanks between the columns differ for rows 0 to 9; the values are the same.
        bool small = i <= 9;
        std::fprintf(f, small ? "  %d " : " %d ", i);
        plot_file_write_field(f, i == 11 ? " 1.00  kursiv  " : r.name);
        std::fprintf(f, small ? " 0 %d  %lf 0.700000 3.000000 %lf 1\n" : " 0 %d %lf 0.700000 3.000000 %lf 1\n",
                     r.flag, r.size, r.slant);
    }
    std::fprintf(f, "-fillings %d\n", n + 3);
    // One filling per colour, 0 to 5, each with the pen of width 0.35 of that colour. Two special
    // rows, 6 and 7, complete the count of 8.
    for (int k = 0; k <= n; ++k) std::fprintf(f, " %d 00.0 1 0 0.20000 %d 0\n", k, 7 * k + 2);
    std::fprintf(f, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
    std::fprintf(f, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
    plot_file_head_tail(f, x0, y0);
}

int Plot_Open_File_With_Header(FILE *stream, double x1, double y1, double x2, double y2, double plot_scale,
                               double angle, const char *title, Plot_Header_Writer writer) {
    // File and scale are stored before the null test, so a null stream also clears the current
    // file. The scale must be set before the head, whose coordinate table reads it.
    Plot_State.plot_file = stream;
    Plot_State.plot_scale = plot_file_usable_scale(plot_scale);
    if (!stream) return 0;
    // All four corners are turned, since after a rotation any of them can be the outermost. A 10 x
    // 4 area turned by 90 degrees needs a 4 x 10 sheet.
    double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
    Plane_Transform_Points(xs, ys, 4, 0, 0, angle, 1);
    double lx = xs[0], hx = xs[0], ly = ys[0], hy = ys[0];
    for (int i = 1; i < 4; ++i) {
        lx = std::fmin(lx, xs[i]);
        hx = std::fmax(hx, xs[i]);
        ly = std::fmin(ly, ys[i]);
        hy = std::fmax(hy, ys[i]);
    }
    // The origin is the negated lowest corner, which brings that corner to 0. Width and height are
    // scaled to plot units here, the origin only in the coordinate table.
    double ps = Plot_State.plot_scale;
    (writer ? writer : Plot_Write_File_Header)(stream, title ? title : "", -lx, -ly, (hx - lx) * ps,
                                                (hy - ly) * ps);
    std::fprintf(stream, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
    // These must follow the head, because the grey head changes the colour count that the pen and
    // filling limits depend on.
    Plot_Set_Pen(0);
    Plot_Set_Filling(0);
    Plot_Set_Linetype(0);
    Plot_Set_Font(0);
    return 1;
}

int Plot_Open_File(FILE *stream, double x1, double y1, double x2, double y2, double plot_scale, double angle,
                   const char *fmt, ...) {
    // A title longer than 255 characters is cut; a null format gives an empty title.
    char title[256] = "";
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(title, sizeof title, fmt, ap);
        va_end(ap);
    }
    return Plot_Open_File_With_Header(stream, x1, y1, x2, y2, plot_scale, angle, title, Plot_Write_File_Header);
}

int Plot_Open_Grey_File(FILE *stream, double x1, double y1, double x2, double y2, double plot_scale,
                        double angle, const char *fmt, ...) {
    char title[256] = "";
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(title, sizeof title, fmt, ap);
        va_end(ap);
    }
    return Plot_Open_File_With_Header(stream, x1, y1, x2, y2, plot_scale, angle, title, Plot_Write_Grey_Header);
}

int Plot_Close_File(void) {
    FILE *f = Plot_State.plot_file;
    if (!f) return 0;
    std::fprintf(f, "*EOI\n\n");
    // Cleared before the close so that no entity writer can reach the closed stream. The result is
    // that of fclose, so 0 means either success or that no file was set.
    Plot_State.plot_file = nullptr;
    return std::fclose(f);
}

void Plot_Set_Pen(int pen) {
    // Values out of range are moved to the nearest limit. With 5 colours the highest pen is 41.
    int top = 7 * Plot_State.colour_count + 6;
    Plot_State.pen = pen < 0 ? 0 : pen > top ? top : pen;
}

void Plot_Set_Filling(int filling) {
    int top = 3 * Plot_State.colour_count + 2;
    // Each negative value becomes -1, which Plot_File_Polygon_Area takes as the sign to write no
    // area.
    Plot_State.filling = filling < 0 ? -1 : filling > top ? top : filling;
}

void Plot_Set_Linetype(int type) { Plot_State.line_type = type < 0 ? 0 : type > 3 ? 3 : type; }
void Plot_Set_Font(int font) { Plot_State.font = font < 0 ? 0 : font > 11 ? 11 : font; }

void Plot_Set_Layer(int layer) {
    // Goes into the file at once, so it holds for the entities written after it; pen, filling,
    // line type and font are only stored and written with each entity.
    Io_Printf_If_Open(Plot_State.plot_file, "-setlayer %d\n", layer < 0 ? 0 : layer > 4 ? 4 : layer);
}

// ---- entities ----

double Plot_File_Y(double y) { return Plot_State.flip_mode == 2 ? Plot_State.flip_sum - y : y; }

void Plot_File_Open_Group(void) { Io_Printf_If_Open(Plot_State.plot_file, "-opengroup\n"); }
void Plot_File_Close_Group(void) { Io_Printf_If_Open(Plot_State.plot_file, "-closegroup\n"); }

void Plot_File_Line(double x1, double y1, double x2, double y2) {
    FILE *f = Plot_State.plot_file;
    if (!f) return;
    Plot_State_Record &s = Plot_State;
    // the line and its end point in one write: most entities of a drawing are lines
    Io_Fast_Fprintf(f, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n-point @%d %lf %lf\n", s.entity_id, s.point_id, x1,
                    Plot_File_Y(y1), s.point_id + 1, s.pen, s.line_type, s.point_id + 1, x2, Plot_File_Y(y2));
    // A line uses one entity number and two point numbers. They advance after the write because
    // its arguments are built from the old values.
    s.entity_id += 1;
    s.point_id += 2;
}

void Plot_File_Ring(int n, const double *xs, const double *ys, int kind) {
    FILE *f = Plot_State.plot_file;
    if (!f || n < 1) return;
    Plot_State_Record &s = Plot_State;
    // Kept because the last entry must refer back to it. Three points starting at number 7 refer
    // on to 8, 9 and 7, which closes the ring.
    int first = s.point_id;
    Io_Fast_Fprintf(f, " %d", n);
    for (int i = 0; i < n; ++i) {
        int next = i + 1 < n ? s.point_id + 1 : first;
        double y = Plot_File_Y(ys[i]);
        // The fourth point of a rectangle has a format of its own, four decimals instead of the
        // six of %lf; the numbering goes on as for the others.
        if (kind == 2 && i == 3)
            Io_Fast_Fprintf(f, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", s.entity_id, s.point_id, xs[i], y,
                         next, s.pen);
        else
            Io_Fast_Fprintf(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d 0.0 )\n", s.entity_id, s.point_id, xs[i], y,
                         next, s.pen, kind == 1 ? 1 : 0);
        s.entity_id += 1;
        s.point_id += 1;
    }
}

void Plot_File_Polygon_Area(int n, const double *xs, const double *ys) {
    FILE *f = Plot_State.plot_file;
    if (!f || n < 1 || Plot_State.filling < 0) return;
    Io_Fast_Fprintf(f, "-area / 0 %d\n", Plot_State.filling);
    Plot_File_Ring(n, xs, ys, 1);
}

void Plot_File_Circle_Entries(double x, double y, double r) {
    FILE *f = Plot_State.plot_file;
    if (!f) return;
    Plot_State_Record &s = Plot_State;
    // The two entries refer to each other's point, so two arcs of radius r close the circle. The
    // leading 2 is the number of entries; the line that opens the area is left to the caller.
    Io_Fast_Fprintf(f, " 2 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", s.entity_id, s.point_id, x,
                 Plot_File_Y(y + r), s.point_id + 1, s.pen, r);
    Io_Fast_Fprintf(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", s.entity_id + 1, s.point_id + 1, x,
                 Plot_File_Y(y - r), s.point_id, s.pen, r);
    s.entity_id += 2;
    s.point_id += 2;
}

void Plot_File_Text(double x, double y, int anchor, const char *text, int with_angle, double angle_deg,
                    int turned) {
    FILE *f = Plot_State.plot_file;
    if (!f) return;
    int len = 0;
    // The bytes 0xAE and 0xAF are left out of the count. The cast is needed because a signed char
    // would hold them as negative numbers and never match.
    for (const char *p = text ? text : ""; *p; ++p)
        if (static_cast<unsigned char>(*p) != 0xAE && static_cast<unsigned char>(*p) != 0xAF) ++len;
    if (with_angle)
        Io_Fast_Fprintf(f, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", len + 1, Plot_State.font, anchor, x,
                     Plot_File_Y(y), angle_deg);
    else
        Io_Fast_Fprintf(f, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", len + 1, Plot_State.font, anchor, x,
                     Plot_File_Y(y), turned ? "90." : "0.");
    Io_Fast_Fprintf(f, "    ");
    Plot_Write_Text_Field(f, text);
    Io_Fast_Fprintf(f, "\n");
}
