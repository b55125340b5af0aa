// Profile outlines as records of the graphic block format, appended to an open plot file: flat
// and round bars as one polygon, the current region tables with their holes.
#pragma once

#include <cstdio>

struct Profil_Cache_Node;

// A flat (family F) or round bar (family O) scaled into the rectangle (x0, y0) - (x1, y1).
void Profil_Plot_Solid(FILE *file, const Profil_Cache_Node *profile, double x0, double y0, double x1, double y1);
// The current region tables, holes filled white.
void Profil_Plot_Regions(FILE *file, double x0, double y0, double x1, double y1);
