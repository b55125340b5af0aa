// Profile outlines on the screen: a profile geometry by the outline points of its lines, a
// catalogue profile by its name, a flat or round bar as one polygon, each scaled into a pixel
// rectangle with the ruler round it; the screen colours of these drawings.
#pragma once

struct Profil_Cache_Node;
struct Profil_Geometry;

enum { PROFIL_DEFAULT_COLOUR = 0x40000000 };

// Fill and edge colour, ruler switch (0: no ruler) and the two ruler colours. A colour equal to
// PROFIL_DEFAULT_COLOUR selects its default; any other value is taken as it is.
void Profil_Set_Draw_Colours(int fill, int edge, int ruler, int ruler_colour1, int ruler_colour2);

// The geometry's line outlines (through the section engine) scaled into the rectangle at its top
// left corner, each line filled and its edges drawn except those at joints; sets the view
// transform. Nothing for an outline without extent.
void Profil_Draw_Geometry(Profil_Geometry *geometry, int left, int top, int right, int bottom);
// The same for a geometry that is there; nothing for null.
void Profil_Draw_Geometry_If(Profil_Geometry *geometry, int left, int top, int right, int bottom);
// A catalogue profile by its name: its family geometry, or a round bar as a polygon; nothing for
// a name that is not found.
void Profil_Draw_Profile(const char *name, int left, int top, int right, int bottom);
// A flat (family F) or round bar (family O) as one polygon with all its edges.
void Profil_Draw_Solid(const Profil_Cache_Node *profile, int left, int top, int right, int bottom);
