// Profile outlines as records of the graphic block format, appended to an open plot file: flat
// and round bars as one polygon, the current region tables with their holes, profile geometries.
#pragma once

#include <cstdio>

struct Profil_Cache_Node;
struct Profil_Geometry;
struct Profil_Geometry_Line;

enum { PROFIL_SOLID_POINTS = 60 };

// Fill and edge colours (r, g, b), the style value of the "4" record and the fill value of the
// "20" record of geometry plots.
void Profil_Set_Plot_Style(int fill_r, int fill_g, int fill_b, int edge_r, int edge_g, int edge_b, int style,
                           int fill);
// The geometry's line outlines scaled into the rectangle: each line's polygon filled, its edges
// drawn except those that meet another line at a joint. Nothing for a null file or geometry.
void Profil_Plot_Geometry(FILE *file, Profil_Geometry *geometry, double x0, double y0, double x1, double y1);
// A catalogue profile by its name: its family geometry, or a round bar as a polygon.
void Profil_Plot_Profile(FILE *file, const char *name, double x0, double y0, double x1, double y1);

// A flat (family F) or round bar (family O) scaled into the rectangle (x0, y0) - (x1, y1).
void Profil_Plot_Solid(FILE *file, const Profil_Cache_Node *profile, double x0, double y0, double x1, double y1);
// The current region tables, holes filled white.
void Profil_Plot_Regions(FILE *file, double x0, double y0, double x1, double y1);

// The outline of a flat (family F: the rectangle b x h from the origin) or a round bar (family O:
// 60 points round the origin) into ys and zs (room for PROFIL_SOLID_POINTS), with its largest y
// and z and its extent: the number of points, 0 for other families or an outline without extent.
int Profil_Solid_Outline(const Profil_Cache_Node *profile, double *ys, double *zs, double *max_y, double *max_z,
                         double *ext_y, double *ext_z);
// 1 when the outline edge of the line from point j to point k meets another line at a joint (one
// of its ends lies exactly on a node of the line that has further lines): such edges are not
// drawn, so that joined lines read as one outline.
int Profil_Edge_At_Joint(const Profil_Geometry *geometry, const Profil_Geometry_Line *line, int j, int k);
