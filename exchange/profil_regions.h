// The outline of a cross-section in its plane: closed rings of points grouped into regions (an
// outer ring with the holes inside it) with signed areas, the total area and the extent; rings
// given point by point or as a round bar; the point-in-ring test, the area of a circular segment,
// the transform between plane co-ordinates and screen pixels.
#pragma once

#include <cstdio>

struct Profil_Geometry;

// One point of a ring; s is the sagitta of the arc to the next point (0: straight).
struct Profil_Outline_Point {
    double y, z, s;
    Profil_Outline_Point *prev, *next;
};
struct Profil_Ring {
    int point_count;  // distinct points (the closing point repeats the first)
    double area;      // signed: counter-clockwise positive
    Profil_Outline_Point *first;
    Profil_Ring *next_hole;
};
struct Profil_Region {
    int hole_count;
    double net_area;
    Profil_Ring *outer;  // its next_hole starts the hole chain
};

// Pixels of the last drawing: plane point (ref_y, ref_z) lies at pixel (ref_col, ref_row); y grows
// to the left, z downwards.
struct Profil_View_Transform {
    float scale;
    float ref_y, ref_z;
    int ref_col, ref_row;
};
extern Profil_View_Transform Profil_View;
int Profil_World_To_Pixel_X(float y);
int Profil_World_To_Pixel_Y(float z);
long double Profil_Pixel_To_World_X(int column);
long double Profil_Pixel_To_World_Y(int row);

// 1 when (y, z) lies inside the closed ring (co-ordinates in thousandths; a point within one
// thousandth of a vertex is outside); 0 for a null ring.
int Profil_Point_In_Ring(const Profil_Outline_Point *first, double y, double z);
// Signed area between the chord and the arc of sagitta s over it (an arc bulging to the left
// of the chord takes area away from a counter-clockwise ring).
long double Profil_Arc_Segment_Area(double y1, double z1, double y2, double z2, double s);

// Outline modes: 0 coarse polygon, 1 fine polygon, 2 arcs kept as sagittas.
// Builds the region tables of a geometry through the section engine: the number of regions.
int Profil_Regions_Build(Profil_Geometry *geometry, int mode);
// The pieces of the outline, one slot per line face (the section engine fills them): the number
// of slots used, 0 on failure.
int Profil_Outline_Pieces(Profil_Geometry *geometry, int mode);
// Joins the pieces into closed rings and the rings into regions: the number of regions.
int Profil_Join_Rings(Profil_Geometry *geometry, int mode);
// The section engine registers the outline pieces here.
extern int (*Profil_Outline_Pieces_Hook)(Profil_Geometry *geometry, int mode);
// The piece table the outline pieces are filled into: slots empty slots (0 when slots < 1 or the
// table cannot be made), and a point appended at the end of a slot's list.
int Profil_Pieces_Begin(int slots);
void Profil_Pieces_Append(int slot, double y, double z, double s);

void Profil_Regions_Free(void);
int Profil_Regions_Extent(double *y_min, double *y_max, double *z_min, double *z_max);
int Profil_Region_Count(void);
double Profil_Regions_Total_Area(void);
double Profil_Region_Net_Area(int a);
int Profil_Region_Hole_Count(int a);
// Ring n of region a: 0 the outer ring, 1..hole count the holes.
int Profil_Ring_Point_Count(int a, int n);
int Profil_Ring_Point(int a, int n, int k, double *y, double *z, double *s);
int Profil_Ring_First_Point(int a, int n, double *y, double *z, double *s);
// The piece table to standard output (between the outline pieces and the joining).
void Profil_Dump_Rings(void);

// Rings given by the caller: Begin, then per ring Next, Add_Point for each point (s: sagitta of
// the arc to the next point), Close; then Finish, which gives the number of regions. Close turns
// the ring counter-clockwise (orientation > 0), clockwise (< 0) or leaves it (0); in modes 0 and 1
// arcs become points (one per 15 or 6 degrees).
int Profil_Rings_Begin(int count, int mode);
void Profil_Rings_Next(void);
void Profil_Rings_Add_Point(double y, double z, double s);
void Profil_Rings_Close(int orientation);
int Profil_Rings_Finish(void);
// The region tables of a solid circle of diameter d.
void Profil_Regions_Round_Bar(double d, int mode);
