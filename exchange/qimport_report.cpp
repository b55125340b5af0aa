// Imported sections in the output list: the wall geometry of a thin-walled section, the line
// report with its picture of the line model and the tables of nodes and lines, the thin-walled
// report with the outline and the section values, the values of a solid section, and the report
// marks of the store.
#include "qimport_report.h"

#include "qimport_blocks.h"

#include "plat_cp850.h"
#include "profil_geometry.h"
#include "profil_plot.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Scales the number that QImport_Report_Lines writes ahead of its picture bounds; it holds from
// one report to the next until QImport_Set_Graphic_Factor changes it.
int graphic_factor = 1710;

// For figures that are printed in any case. Rows that may be left out call QImport_Section_Value
// themselves, since a missing value looks like a real 0 here.
double value_or_0(const QImport_Section *s, const char *key) {
    double v = 0;
    return QImport_Section_Value(s, key, &v) ? v : 0;
}

void title_lines(FILE *f, const QImport_Section *s, const char *kind) {
    std::fprintf(f, " Sonderquerschnitt: %s\n", s->name);
    std::fprintf(f, " importiert aus dem Programm \xCEH\xCE_QV-SECT\xCEr,  Typ: %s\n", kind);
}

// The four section moduli present in the values, as absolute values, behind the indent.
void moduli(FILE *f, const QImport_Section *s, const char *indent) {
    const struct {
        const char *key, *symbol;
    } rows[] = {{".W1+", "\xC1+"}, {".W1-", "\xC1-"}, {".W2+", "\xD3+"}, {".W2-", "\xD3-"}};
    // A modulus missing from the section drops its row; a stored -125.5 prints as 125.50.
    for (const auto &r : rows) {
        double v;
        if (QImport_Section_Value(s, r.key, &v))
            std::fprintf(f, "%sWiderstandsmoment          W%s = %12.2f cm\xCE/3\xCEr\n", indent, r.symbol,
                         std::fabs(v));
    }
}

} // namespace

void QImport_Set_Graphic_Factor(int factor) { graphic_factor = factor; }

void QImport_Clear_Marks(void) {
    // The reports leave the marks as they are, so a new selection has to start with this call.
    for (int i = 1; i <= QImport_Section_Count(); ++i) QImport_Section_At(i)->mark = 0;
}

void QImport_Mark_Section(QImport_Section *s) {
    if (s) s->mark = 1;
}

// Builds the wall geometry from NEWLINES and NODES with the centroid as origin. Returns null when
// a block cannot be read, a wall line names an unknown node or the geometry cannot be made;
// otherwise the caller owns the result and releases it with Profil_Geometry_Free.
Profil_Geometry *QImport_Build_Geometry(const QImport_Section *s) {
    std::vector<QImport_Wall_Record> walls;
    if (!QImport_Read_Walls(s, walls)) return nullptr;
    double ey, ez;
    QImport_Centroid(s, &ey, &ez);
    std::vector<QImport_Node_Record> nodes;
    if (!QImport_Read_Nodes(s, nodes)) return nullptr;
    // Holds pointers into walls, which therefore must not grow or move while they are in use.
    std::vector<const QImport_Wall_Record *> wall_lines;
    for (const QImport_Wall_Record &w : walls)
        if (w.kind == 0) wall_lines.push_back(&w);
    // every wall line must name nodes that exist: a line to a wrong node is a wrong section
    const std::unordered_map<int, int> at = QImport_Node_Positions(nodes);
    // Positions are resolved before the geometry exists, so the return on an unknown node has
    // nothing to free.
    std::vector<int> a(wall_lines.size()), b(wall_lines.size());
    for (size_t j = 0; j < wall_lines.size(); ++j) {
        const auto ia = at.find(wall_lines[j]->node_a), ib = at.find(wall_lines[j]->node_b);
        if (ia == at.end() || ib == at.end()) return nullptr;
        a[j] = ia->second;
        b[j] = ib->second;
    }
    Profil_Geometry *g = Profil_Geometry_New(static_cast<int>(nodes.size()), static_cast<int>(wall_lines.size()));
    if (!g) return nullptr;
    // With ey = 5 a node at y = 12 is stored at 7.
    for (size_t i = 0; i < nodes.size(); ++i)
        Profil_Geometry_Set_Node(g, static_cast<int>(i), nodes[i].y - ey, nodes[i].z - ez);
    for (size_t j = 0; j < wall_lines.size(); ++j) {
        const QImport_Wall_Record &w = *wall_lines[j];
        // The radii go in as a1, b1, a2, b2, whereas the record lists a1, a2, b1, b2.
        Profil_Geometry_Set_Line(g, static_cast<int>(j), a[j], b[j], w.sagitta, w.t_a, w.t_b, w.angle_a, w.angle_b,
                                 w.r_a1, w.r_b1, w.r_a2, w.r_b2);
    }
    return g;
}

// Draws an arrow from start towards target with a label beyond its tip. target gives only the
// direction; the length comes from the room round start. start and the four bounds are in model
// units, uf turns these into picture units, and s is already a picture length.
void QImport_Plot_Dimension_Arrow(FILE *f, const double start[2], const double target[2], const char *label,
                                  double left, double right, double bottom, double top, double uf, double s) {
    if (!f || !start || !target) return;
    const double dy = target[0] - start[0], dz = target[1] - start[1], len = std::hypot(dy, dz);
    // Written as a negation so that a NaN length is refused along with 0.
    if (!(len > 0)) return;
    const double d[2] = {dy / len, dz / len}, n[2] = {-d[1], d[0]};
    // Distance to the nearest of the four bounds, whichever way the arrow points. For a start at
    // (4, 6) in a field of 0 to 10 by 0 to 20 it is 4, which gives a shaft of length 2 that stays
    // inside.
    const double room = std::min({std::fabs(start[0] - left), std::fabs(start[0] - right),
                                  std::fabs(start[1] - bottom), std::fabs(start[1] - top)});
    const double B = room / 2;
    const double e[2] = {uf * (start[0] + B * d[0]), uf * (start[1] + B * d[1])};
    std::fprintf(f, " 6 0.04\n");
    std::fprintf(f, " 1 %f %f %f %f\n", uf * start[0], uf * start[1], e[0], e[1]);
    std::fprintf(f, " 6 0.01\n 20 10\n");
    // The head has its tip 0.3 s beyond the shaft end e and a base 0.2 s wide across it.
    std::fprintf(f, "18 3 %f %f %f %f %f %f\n", e[0] + 0.3 * s * d[0], e[1] + 0.3 * s * d[1], e[0] + 0.1 * s * n[0],
                 e[1] + 0.1 * s * n[1], e[0] - 0.1 * s * n[0], e[1] - 0.1 * s * n[1]);
    std::fprintf(f, " 7 5\n 23 0 0\n");
    // s is divided by uf because the next line multiplies the whole sum by uf: with uf = 10 and s
    // = 20 the 1.2 added here become 12, which is 0.6 s past the shaft and 0.3 s past the tip.
    const double at = 0.6 * s / uf + B;
    const double ly = uf * (start[0] + at * d[0]), lz = uf * (start[1] + at * d[1]);
    std::fprintf(f, " 9 %f %f %f %f 210 \xAE%s\xAF\n", ly, lz, ly, lz, label ? label : "");
}

// The checks that can end the report come before the first output, so a section without a usable
// line model or picture area adds nothing to the list. The model is in cm and goes out in mm,
// hence the factors of 10.
void QImport_Report_Lines(FILE *f, const QImport_Section *s, int options) {
    if (!f || !s) return;
    std::vector<QImport_Node_Record> nodes;
    std::vector<QImport_Line_Record> lines;
    if (!QImport_Read_Line_Model(s, nodes, lines) || nodes.empty()) return;
    double ymin = nodes[0].y, ymax = ymin, zmin = nodes[0].z, zmax = zmin, tmax = 0;
    for (const QImport_Node_Record &n : nodes) {
        ymin = std::min(ymin, n.y), ymax = std::max(ymax, n.y);
        zmin = std::min(zmin, n.z), zmax = std::max(zmax, n.z);
    }
    for (const QImport_Line_Record &l : lines) tmax = std::max(tmax, l.t);
    // The largest thickness widens the upper bounds, which also gives a single horizontal or
    // vertical line an area.
    ymax += tmax;
    zmax += tmax;
    double w = ymax - ymin, h = zmax - zmin;
    if (!(w > 0) || !(h > 0)) return;  // no picture area
    // grow the picture area to 1.5 w h
    const double v = std::sqrt((w + h) * (w + h) / 4 + w * h / 2) - (w + h) / 2;
    w += v;
    h += v;
    double width, height, margin;
    // Fits the picture into 7 by 9 cm, the ratio tested being 7/9. w = 20, h = 10 gives 7 by 3.5
    // with a margin of 8.5; w = 10, h = 20 gives 4.5 by 9 with a margin of 6, so the margin lies
    // 1.5 beyond the picture in both cases.
    if (w / h > 0.7777777777777778) {
        width = 7, height = 7 * h / w, margin = 8.5;
    } else {
        height = 9, width = 9 * w / h, margin = width + 1.5;
    }
    // With w = 14 shown 7 wide this is 20. Offsets given as multiples of sc thus keep their size
    // on paper at any scale.
    const double sc = 10 * w / width;  // model mm per centimetre of paper
    const double cy = (ymin + ymax) / 2, cz = (zmin + zmax) / 2;
    const double right = cy + w / 2, left = cy - w / 2, top = cz + h / 2, bottom = cz - h / 2;

    std::fprintf(f, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n", 4295, 768);
    if (options & QIMPORT_REPORT_NO_TITLE) {
        std::fprintf(f, "0 0 0\n");
    } else {
        std::fprintf(f, "1 0 1\n");
        title_lines(f, s, "dünnwandig"_cp);
    }
    std::fprintf(f, "0 0 0\n%d\n", static_cast<int>(std::lround(graphic_factor * height * width)));
    std::fprintf(f, "%f %f %f %f\n", 10 * right, 10 * left, 10 * top, 10 * bottom);
    std::fprintf(f, "20 11\n");

    // each line as a quadrilateral of its thickness round its axis (mm)
    struct Quad {
        double y[4], z[4];
    };
    std::vector<Quad> quads(lines.size());
    std::vector<bool> drawn(lines.size(), false);
    for (size_t j = 0; j < lines.size(); ++j) {
        const QImport_Node_Record &A = nodes[lines[j].a], &B = nodes[lines[j].b];
        const double dy = B.y - A.y, dz = B.z - A.z, len = std::hypot(dy, dz);
        // A line whose ends coincide has no direction to set its thickness off from; it is left
        // out of the picture but still listed in the table.
        if (!(len > 0)) continue;
        // Half the thickness along the normal. From (0, 0) to (10, 0) with t = 1 this is (0, 0.5),
        // so in mm the corners lie at y = 0 and 100 and z = 5 and -5.
        const double ny = -dz / len * lines[j].t / 2, nz = dy / len * lines[j].t / 2;
        const Quad q = {{A.y + ny, B.y + ny, B.y - ny, A.y - ny}, {A.z + nz, B.z + nz, B.z - nz, A.z - nz}};
        for (int k = 0; k < 4; ++k) quads[j].y[k] = 10 * q.y[k], quads[j].z[k] = 10 * q.z[k];
        drawn[j] = true;
        std::fprintf(f, "18 4\n");
        for (int k = 0; k < 3; ++k) std::fprintf(f, "%.2f %.2f  ", quads[j].y[k], quads[j].z[k]);
        std::fprintf(f, "%.2f %.2f\n", quads[j].y[3], quads[j].z[3]);
    }
    std::fprintf(f, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
    // A second pass, so that outlines, axes and numbers are written after the last filled area and
    // no neighbour's fill follows them.
    for (size_t j = 0; j < lines.size(); ++j) {
        if (!drawn[j]) continue;
        const Quad &q = quads[j];
        std::fprintf(f, " 6 0.01\n");
        for (int k = 0; k < 4; ++k)
            std::fprintf(f, " 1 %f %f %f %f\n", q.y[k], q.z[k], q.y[(k + 1) % 4], q.z[(k + 1) % 4]);
        const QImport_Node_Record &A = nodes[lines[j].a], &B = nodes[lines[j].b];
        std::fprintf(f, " 6 0.03\n 1 %f %f %f %f\n 4 1\n", 10 * A.y, 10 * A.z, 10 * B.y, 10 * B.z);
        const double my = 5 * (A.y + B.y), mz = 5 * (A.z + B.z);
        std::fprintf(f, " 9 %f %f %f %f 210 \xAE%d \xAF\n", my, mz, my, mz, lines[j].number);
    }
    std::fprintf(f, " 7 2\n");
    for (const QImport_Node_Record &n : nodes) {
        std::fprintf(f, " 34 %f %f Global_Node_Mask\n", 10 * n.y, 10 * n.z);
        const double ly = 10 * n.y - 0.2 * sc, lz = 10 * n.z - 0.1 * sc;
        std::fprintf(f, " 9 %f %f %f %f 210 \xAE %d  \xAF\n", ly, lz, ly, lz, n.number);
    }
    double ey, ez;
    // Unlike QImport_Centroid this puts no 0 in place of a missing value: without both coordinates
    // the axes and the mark S are left out.
    if (QImport_Section_Value(s, ".EY_", &ey) && QImport_Section_Value(s, ".EZ_", &ez)) {
        const double c[2] = {ey, ez}, to_y[2] = {ey + 1000, ez}, to_z[2] = {ey, ez + 1000};
        QImport_Plot_Dimension_Arrow(f, c, to_y, "m", left, right, bottom, top, 10, sc);
        QImport_Plot_Dimension_Arrow(f, c, to_z, "n", left, right, bottom, top, 10, sc);
        std::fprintf(f, " 34 %f %f Global_Node_Mask\n", 10 * ey, 10 * ez);
        const double ly = 10 * ey - 0.3 * sc, lz = 10 * ez - 0.1 * sc;
        std::fprintf(f, " 9 %f %f %f %f 210 \xAES\xAF\n", ly, lz, ly, lz);
    }
    // The -1 closes the picture; the margin then sets the tables beside it.
    std::fprintf(f, "-1\n\n#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n", 257, margin, 1024);
    if (!(options & QIMPORT_REPORT_NO_TITLE)) std::fprintf(f, "#SETYPOS\n%d 1.0\n", 256);

    std::fprintf(f, "#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Punktkoordinaten\xCEr\n 1 1 -1 -1 1\n 5.4\n");
    std::fprintf(f, "   Nr.      y       z\n    -      mm      mm\n");
    // The literal is split after \xCE because a hex escape takes in every hex digit that follows,
    // and the b would become part of it.
    for (const QImport_Node_Record &n : nodes)
        std::fprintf(f, " \xCE" "b%4d\xCEr %8.1f%8.1f\n", n.number, 10 * n.y, 10 * n.z);
    std::fprintf(f, "#END_OF_TEXT\n");
    std::fprintf(f, "#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Linienelemente\xCEr\n 1 1 -1 -1 1\n 5.4\n");
    std::fprintf(f, "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n");
    // a and b are positions in the node list, so the table looks the node numbers up again.
    for (const QImport_Line_Record &l : lines)
        std::fprintf(f, " \xCE" "b%4d\xCEr %5d%5d %6.1f\n", l.number, nodes[l.a].number, nodes[l.b].number, 10 * l.t);
    std::fprintf(f, "#END_OF_TEXT\n");
    std::fprintf(f, "#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", 257, 4);
}

void QImport_Report_Thin(FILE *f, const QImport_Section *s, int options) {
    if (!f || !s) return;
    Profil_Geometry *g = QImport_Build_Geometry(s);
    // The extents are read after this call; a missing geometry counts as 0 by 0 and leads to the
    // line model.
    if (g) Profil_Geometry_Outline(g);
    const double w = g ? g->y_max - g->y_min : 0, h = g ? g->z_max - g->z_min : 0;
    if (!(w > 0) || !(h > 0)) {
        // no outline to draw: the line model instead
        Profil_Geometry_Free(g);
        QImport_Report_Lines(f, s, options);
        return;
    }
    double width, height;
    // Fits the picture into 6 by 4.5, a ratio of 4/3: w = 30, h = 10 gives 6 by 2, and w = 10, h =
    // 20 gives 2.25 by 4.5.
    if (w / h > 4.0 / 3.0) {
        width = 6, height = 6 * h / w;
    } else {
        height = 4.5, width = 4.5 * w / h;
    }
    const double ymn = value_or_0(s, ".YMN"), ymx = value_or_0(s, ".YMX"), zmn = value_or_0(s, ".ZMN"),
                 zmx = value_or_0(s, ".ZMX"), ey = value_or_0(s, ".EY_"), ez = value_or_0(s, ".EZ_"),
                 ym = value_or_0(s, ".YM_"), zm = value_or_0(s, ".ZM_"), alf = value_or_0(s, ".ALF");

    std::fprintf(f, "#SHOWTABLE\n");
    if (options & QIMPORT_REPORT_NO_TITLE) {
        std::fprintf(f, "0 0 0\n");
    } else {
        std::fprintf(f, "1 0 1\n");
        title_lines(f, s, "dünnwandig"_cp);
    }
    std::fprintf(f, " 0 0 -1 -1 0\n");
    const double degrees = alf * kDegPerRad;
    // Both branches print the same quantities, which are held in cm: 12.34 appears as 123.4 mm or
    // as 12.34 cm. Width and height come from the outline, the other figures from the section's
    // values.
    if (options & QIMPORT_REPORT_MM) {
        std::fprintf(f,
                     " Querschnittsabmessungen:  y\xCE\\min\xCEr = %.1f mm, y\xCE\\max\xCEr = %.1f mm, "
                     "z\xCE\\min\xCEr = %.1f mm, z\xCE\\max\xCEr = %.1f mm\n",
                     10 * ymn, 10 * ymx, 10 * zmn, 10 * zmx);
        std::fprintf(f, " Querschnittsbreite/höhe:  b = %.1f mm, h = %.1f mm\n"_cp, 10 * w, 10 * h);
        std::fprintf(f,
                     " Schwerpunkt, Hauptachsendrehwinkel:  e\xCE\\y\xCEr = %.1f mm, e\xCE\\z\xCEr = %.1f mm, "
                     "\xBA = %.2f \xF8\n",
                     10 * ey, 10 * ez, degrees);
        // The shear centre is given relative to the centroid: ym = 2 and ey = 5 print -30.0 mm.
        if (options & QIMPORT_REPORT_WARPING)
            std::fprintf(f,
                         " Abstand Schubmittelpunkt vom Schwerpunkt:  y\xCE\\SM\xCEr = %.1f mm, "
                         "z\xCE\\SM\xCEr = %.1f mm\n",
                         10 * (ym - ey), 10 * (zm - ez));
    } else {
        std::fprintf(f,
                     " Querschnittsabmessungen:  y\xCE\\min\xCEr = %.2f cm, y\xCE\\max\xCEr = %.2f cm, "
                     "z\xCE\\min\xCEr = %.2f cm, z\xCE\\max\xCEr = %.2f cm\n",
                     ymn, ymx, zmn, zmx);
        std::fprintf(f, " Querschnittsbreite/höhe:  b = %.2f cm, h = %.2f cm\n"_cp, w, h);
        std::fprintf(f,
                     " Schwerpunkt, Hauptachsendrehwinkel:  e\xCE\\y\xCEr = %.2f cm, e\xCE\\z\xCEr = %.2f cm, "
                     "\xBA = %.2f \xF8\n",
                     ey, ez, degrees);
        if (options & QIMPORT_REPORT_WARPING)
            std::fprintf(f,
                         " Abstand Schubmittelpunkt vom Schwerpunkt:  y\xCE\\SM\xCEr = %.2f cm, "
                         "z\xCE\\SM\xCEr = %.2f cm\n",
                         ym - ey, zm - ez);
    }
    std::fprintf(f, "#END_OF_TEXT\n");

    std::fprintf(f, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n%d\n", 4231, 768, -1);
    std::fprintf(f, "%f %f %f %f\n", 0.0, width, 0.0, height);
    Profil_Plot_Geometry(f, g, 0, 0, width, height);
    std::fprintf(f, "%d\n", -1);
    // The plot above is the last use of g, which this function owns.
    Profil_Geometry_Free(g);

    std::fprintf(f, "#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n#SETYPOS\n%d -0.25\n", 257, 8.5, 1024, 256);
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
    double v;
    // Rows without a value are left out. The word with an umlaut comes in through %s, because _cp
    // converts its literal while the format already contains raw bytes such as \xCE.
    if (QImport_Section_Value(s, ".A__", &v))
        std::fprintf(f, " %s         A   = %12.2f cm\xCE/2\xCEr\n", "Querschnittsfläche"_cp, v);
    if (QImport_Section_Value(s, ".I11", &v))
        std::fprintf(f, " %s       I\xCE\\\xC1\xCEr  = %12.2f cm\xCE/4\xCEr\n", "Biegeträgheitsmoment"_cp, v);
    if (QImport_Section_Value(s, ".I22", &v))
        std::fprintf(f, " %s       I\xCE\\\xD3\xCEr  = %12.2f cm\xCE/4\xCEr\n", "Biegeträgheitsmoment"_cp, v);
    moduli(f, s, " ");
    if (QImport_Section_Value(s, ".IT_", &v))
        std::fprintf(f, " %s    I\xCE\\T\xCEr  = %12.2f cm\xCE/4\xCEr\n", "Torsionsträgheitsmoment"_cp, v);
    if (options & QIMPORT_REPORT_WARPING) {
        if (QImport_Section_Value(s, ".CM_", &v))
            std::fprintf(f, " %s        I\xCE\\%s\xCEr  = %12.2f cm\xCE/6\xCEr\n", "Wölbträgheitsmoment"_cp, "\xD0", v);
        if (QImport_Section_Value(s, ".iM_", &v))
            std::fprintf(f, " Querschnittsstrecke        i\xCE\\M\xCEr  = %12.2f cm\n", v);
        if (QImport_Section_Value(s, ".r1_", &v))
            std::fprintf(f, " Querschnittsstrecke        r\xCE\\\xC1\xCEr  = %12.2f cm\n", v);
        if (QImport_Section_Value(s, ".r2_", &v))
            std::fprintf(f, " Querschnittsstrecke        r\xCE\\\xD3\xCEr  = %12.2f cm\n", v);
        if (QImport_Section_Value(s, ".rom", &v))
            std::fprintf(f, " Querschnittsstrecke        r\xCE\\%s\xCEr  = %12.2f\n", "\xD0", v);
    }
    std::fprintf(f, "#END_OF_TEXT\n#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", 257, 4);
}

// Writes text and no picture, and does not look at the type, so choosing it for a solid section is
// up to the caller.
void QImport_Report_Solid(FILE *f, const QImport_Section *s) {
    if (!f || !s) return;
    std::fprintf(f, "#SHOWTABLE\n1 0 1\n");
    title_lines(f, s, "dickwandig (ohne Abbildung)");
    std::fprintf(f, " 1 0 -1 -1 0\n Kennwerte\n");
    double v;
    if (QImport_Section_Value(s, ".A__", &v))
        std::fprintf(f, "     %s         A   = %12.2f cm\xCE/2\xCEr\n", "Querschnittsfläche"_cp, v);
    if (QImport_Section_Value(s, ".ALF", &v))
        std::fprintf(f, "     Hauptachsenwinkel          \xBA   = %12.2f \xF8\n", v);
    if (QImport_Section_Value(s, ".I11", &v))
        std::fprintf(f, "     %s            I\xCE\\\xC1\xCEr  = %12.2f cm\xCE/4\xCEr\n", "Trägheitsmoment"_cp, v);
    if (QImport_Section_Value(s, ".I22", &v))
        std::fprintf(f, "     %s            I\xCE\\\xD3\xCEr  = %12.2f cm\xCE/4\xCEr\n", "Trägheitsmoment"_cp, v);
    moduli(f, s, "     ");
    std::fprintf(f, "#END_OF_TEXT\n");
}

void QImport_Report_Section(FILE *f, const QImport_Section *s) { QImport_Report_Lines(f, s, 0); }

// options is handed on whole, so the thin report can pass the title choice to the line model when
// it falls back.
void QImport_Report_Section_As(FILE *f, const QImport_Section *s, int options) {
    if (options & QIMPORT_REPORT_THIN)
        QImport_Report_Thin(f, s, options);
    else
        QImport_Report_Lines(f, s, options);
}

// Goes through the store in its order and leaves the marks set. Type 1 gets the report chosen by
// options, any other type the solid one.
void QImport_Report_Marked(FILE *f, int options) {
    for (int i = 1; i <= QImport_Section_Count(); ++i) {
        const QImport_Section *s = QImport_Section_At(i);
        if (!s->mark) continue;
        if (s->type == 1)
            QImport_Report_Section_As(f, s, options);
        else
            QImport_Report_Solid(f, s);
    }
}

// Differs from QImport_Report_Marked only for type 1, which gets the titled line report here.
void QImport_Report_Marked_Plain(FILE *f) {
    for (int i = 1; i <= QImport_Section_Count(); ++i) {
        const QImport_Section *s = QImport_Section_At(i);
        if (!s->mark) continue;
        if (s->type == 1)
            QImport_Report_Lines(f, s, 0);
        else
            QImport_Report_Solid(f, s);
    }
}
