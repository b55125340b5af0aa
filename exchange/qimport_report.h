// Imported sections turned into geometry and output: the wall geometry of a thin-walled section,
// the output-list reports of imported sections (line model, thin-walled values, solid values),
// a preview on the screen, the body export, and corner queries on a cached copy of one section's
// lines or outline polygons.
#pragma once

#include "qimport_store.h"

#include <cstdio>

struct Profil_Body_Frame;
struct Profil_Geometry;

// Report options: bit 1 the thin-walled report (with the section's outline), bit 2 the warping
// values and the shear centre, bit 4 no title lines, bit 8 dimensions in mm.
enum { QIMPORT_REPORT_THIN = 1, QIMPORT_REPORT_WARPING = 2, QIMPORT_REPORT_NO_TITLE = 4, QIMPORT_REPORT_MM = 8 };

// The wall geometry of a thin-walled section from its NODES and NEWLINES (wall lines only), around
// the centroid of its VALUES: a new geometry, or null when a block is missing or malformed or a
// line names a node that does not exist.
Profil_Geometry *QImport_Build_Geometry(const QImport_Section *section);

// The output-list reports. The line report draws the section's line model with its node and line
// numbers and lists both; the thin-walled report prints the outline with the section values
// (falling back to the line report when no outline can be built); the solid report lists the
// values only.
void QImport_Report_Lines(FILE *stream, const QImport_Section *section, int options);
void QImport_Report_Thin(FILE *stream, const QImport_Section *section, int options);
void QImport_Report_Solid(FILE *stream, const QImport_Section *section);
void QImport_Report_Section(FILE *stream, const QImport_Section *section);
void QImport_Report_Section_As(FILE *stream, const QImport_Section *section, int options);
// Every marked section of the store in list order: thin-walled ones as chosen by the options,
// solid ones by their values; the plain form writes the line report of thin-walled ones.
void QImport_Report_Marked(FILE *stream, int options);
void QImport_Report_Marked_Plain(FILE *stream);
void QImport_Clear_Marks(void);
void QImport_Mark_Section(QImport_Section *section);
// The factor of the line report's picture size record (1710 at start).
void QImport_Set_Graphic_Factor(int factor);

// An arrow from the start towards the target, as long as half the start's smallest distance to the
// edges of the picture box, with its label beyond the head. Start, target and box are in model
// units; the records are written in model units times f; s is the model length (times f) of one
// centimetre of paper.
void QImport_Plot_Dimension_Arrow(FILE *stream, const double start[2], const double target[2], const char *label,
                                  double left, double right, double bottom, double top, double f, double s);

// The section's picture (its PICTURE block) on the screen, fitted into the rectangle less the
// margin, on a light background; only sections of the filter's type (3: both types).
void QImport_Draw_Preview(const QImport_Section *section, int x1, int y1, int x2, int y2, int margin, int filter);

// The section as a body along the axis from start to end (see Profil_Export_Body): 1 when
// written, 0 without section or when it gives no outline.
int QImport_Export_Body(FILE *stream, const QImport_Section *section, int value, int mode, const double start[3],
                        const double end[3], const Profil_Body_Frame *frame);

// Corner queries. Points and directions are three doubles: 0, then y and z (around the centroid).
// The line cache holds the nodes and lines of one section, the polygon cache its POLYS outline
// (arcs replaced by points); each answers only for the section it holds.
int QImport_Line_Cache(const QImport_Section *section);
int QImport_Line_Corner_Count(const QImport_Section *section, int i);
int QImport_Line_Side_Direction(const QImport_Section *section, int i, int side, double out[3]);
int QImport_Line_Corner(const QImport_Section *section, int i, int corner, int *flag, double point[3],
                        double direction[3]);
int QImport_Polygon_Cache(const QImport_Section *section);
int QImport_Polygon_Point_Count(const QImport_Section *section, int p);
int QImport_Polygon_Edge_Direction(const QImport_Section *section, int p, int k, double out[3]);
int QImport_Polygon_Corner(const QImport_Section *section, int p, int k, int *flag, double point[3],
                           double direction[3]);
