// The export file of imported sections (component base + "SECT.EIN"): every section of the store
// as "/"-terminated records of its nodes, lines, wall lines and values, or of its outline
// polygons; written whole or not at all.
#include "qimport.h"

#include "path_files.h"
#include "plat_cp850.h"
#include "vexowin.h"
#include "num_constants.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Lines left in the text from the cursor on; a block whose count exceeds them is damaged.
int lines_left(const char *from) {
    // A last line without a newline counts too, so two lines are two with or without a final
    // newline; a null pointer gives 0.
    int n = 0;
    for (const char *p = from; p && *p; ++n) {
        const char *nl = std::strchr(p, '\n');
        p = nl ? nl + 1 : nullptr;
    }
    return n;
}

// Seeks a counted block: its count when the section has it and as many lines follow, else -1.
int block(const QImport_Section *s, const char *keyword, const char **first) {
    int n = -1;
    if (!QImport_Seek_Block(s, keyword, &n) || n < 0) return -1;
    // The first line is already taken from the cursor here, so callers use *first before they call
    // QImport_Next_Line. Counting from it up front lets their loops scan n lines without testing
    // each pointer; with a count of 0 there may be no line at all.
    const char *line = QImport_Next_Line();
    if (n > 0 && (!line || lines_left(line) < n)) return -1;
    *first = line;
    return n;
}

// Writes the nodes, the lines and, with tools, the wall lines and one record of values. A -1
// stands in for a block that cannot be read; for nodes or lines it also ends the section, while
// after missing wall lines the values still follow.
void write_thin_walled(FILE *f, const QImport_Section *s, int tools) {
    const char *line = nullptr;
    int n = block(s, "NODES", &line);
    if (n < 0) {
        std::fprintf(f, " -1\n");
        return;
    }
    std::fprintf(f, " %d /\n", n);
    for (int i = 0; i < n; ++i, line = QImport_Next_Line()) {
        int number = 0;
        double y = 0, z = 0;
        std::sscanf(line, "%d%lf%lf", &number, &y, &z);
        std::fprintf(f, " %d %f %f /\n", number, y, z);
    }
    const int lines = block(s, "LINES", &line);
    if (lines < 0) {
        std::fprintf(f, " -1\n");
        return;
    }
    std::fprintf(f, " %d /\n", lines);
    for (int i = 0; i < lines; ++i, line = QImport_Next_Line()) {
        int number = 0, a = 0, b = 0;
        double t = 0;
        std::sscanf(line, "%d%d%d%lf", &number, &a, &b, &t);
        std::fprintf(f, " %d %d %d %f /\n", number, a, b, t);
    }
    if (!tools) return;
    // No count is read for NEWLINES, so the count of LINES says how many wall records are taken.
    // The && fetches the first line only after the seek has succeeded.
    if (QImport_Seek_Block(s, "NEWLINES", nullptr) && lines_left(line = QImport_Next_Line()) >= lines) {
        std::fprintf(f, " %d /\n", lines);
        for (int i = 0; i < lines; ++i, line = QImport_Next_Line()) {
            int number = 0, a = 0, b = 0, kind = 0;
            double ta = 0, tb = 0, sag = 0, ra1 = 0, ra2 = 0, rb1 = 0, rb2 = 0, aa = 0, ab = 0;
            // Fields 4, 5, 14 and 17 are skipped with %*d, which leaves 13 to store.
            std::sscanf(line, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf%*d", &number, &a, &b, &ta, &tb, &sag,
                        &kind, &ra1, &ra2, &rb1, &rb2, &aa, &ab);
            // kind moves from ninth place to the front, and the angles change from degrees to
            // radians: 90 becomes 1.570796.
            std::fprintf(f, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", kind, number, a, b, ta, tb, sag, ra1, ra2,
                         rb1, rb2, aa * kRadPerDeg, ab * kRadPerDeg);
        }
    } else {
        std::fprintf(f, " -1\n");
    }
    int code = 0, k = 0, got = 0;
    double v[10] = {}, out[8] = {};
    if (QImport_Seek_Block(s, "FEMVALUES", nullptr))
        if (const char *fem = QImport_Next_Line())
            got = std::sscanf(fem, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &k, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                              &v[6], &v[7], &v[8], &v[9]);
    // got counts k itself, so 11 means k and ten values; v[2] and v[3] are left out of the eight
    // written.
    if (got == 11 && k >= 10) {
        code = 44;
        const int pick[8] = {0, 1, 4, 5, 6, 7, 8, 9};
        for (int i = 0; i < 8; ++i) out[i] = v[pick[i]];
    } else if (got >= 3 && got <= 11 && k >= 2) {
        // A k of 2 with the values 10.5 and 3.2 gives code 12 and these two; the other six stay 0.
        code = 12;
        out[0] = v[0], out[1] = v[1];
    } else if ((got >= 3 && got <= 11 && k == 1) || (got == 2 && k >= 1)) {
        code = 4;
        out[0] = v[0];
    }
    // Nine fields go out whatever was found; without usable values the code and the numbers are 0.
    std::fprintf(f, " %d %f %f %f %f %f %f %f %f /\n", code, out[0], out[1], out[2], out[3], out[4], out[5], out[6],
                 out[7]);
}

void write_solid(FILE *f, const QImport_Section *s) {
    int n = -1;
    const char *line = nullptr;
    // There are n + 1 polygons, each with at least its header, so n = 2 needs three lines or more.
    if (!QImport_Seek_Block(s, "POLYS", &n) || n < 0 || lines_left(line = QImport_Next_Line()) <= n) {
        std::fprintf(f, " -1\n");
        return;
    }
    std::fprintf(f, " %d /\n", n);
    for (int p = 0; p <= n && line; ++p) {
        int m = 0;
        std::sscanf(line, "%d", &m);
        // Steps from the header to the first point; at the end of the text this is null, which
        // lines_left counts as 0.
        line = QImport_Next_Line();
        if (m < 0 || lines_left(line) < m) m = 0;  // a polygon cut short counts as empty
        std::fprintf(f, " %d /\n", m);
        for (int i = 0; i < m; ++i, line = QImport_Next_Line()) {
            int number = 0;
            double y = 0, z = 0, s_ = 0;
            std::sscanf(line, "%d%lf%lf%lf", &number, &y, &z, &s_);
            std::fprintf(f, " %d %f %f %f /\n", number, y, z, s_);
        }
    }
}

} // namespace

FILE *QImport_Open_Export_File(const char *mode) {
    return Path_Open_With_Suffix(QImport_Export_Name(), mode);
}

void QImport_Write_Export(FILE *f, int tools) {
    if (!f) return;
    // Sections are numbered from 1, and the first null ends the loop.
    for (int k = 1; const QImport_Section *s = QImport_Section_At(k); ++k) {
        std::fprintf(f, "\n#Q%06d\n", k);
        std::fprintf(f, " %d %d /\n", s->type, tools);
        std::fprintf(f, " '%s' /\n", s->name);
        // A section of another type gets its heading alone.
        if (s->type == 1) write_thin_walled(f, s, tools);
        else if (s->type == 2) write_solid(f, s);
    }
}

int QImport_Write_Export_File(void) {
    const char *name = Path_Base_With_Suffix(QImport_Export_Name());
    // A missing name becomes an empty path and ends in the same message as a file that cannot be
    // begun.
    std::string path = name ? name : "";
    char tmp[4096];
    FILE *f = path.empty() ? nullptr : Path_Begin_Replace(path.c_str(), tmp, sizeof tmp);
    if (!f) {
        Init_Message();
        Fill_Message("Dateieröffnungsfehler:"_cp);
        Fill_Message("");
        Fill_Message("Die Querschnittsdatei kann");
        Fill_Message("nicht erzeugt werden!");
        Draw_Message();
        return -1;
    }
    QImport_Write_Export(f, QImport_Tools_Present() == 1 ? 1 : 0);
    return Path_End_Replace(f, tmp, path.c_str(), 0);
}
