// Wall-line geometry of a profile (nodes, lines with thicknesses, end angles, corner radii and
// sagitta): built from a profile of the newer catalogue by its family, by the generators of
// plate-built sections, or node by node; with the shear areas by type code and the four-arc
// approximation of an elliptical tube.
#pragma once

#include "profil.h"

struct Profil_Geometry_Node {
    int line_count;  // lines that end here; only nodes with lines go to the section engine
    double y, z;
};

struct Profil_Geometry_Line {
    int node_a, node_b;
    int outline_count;          // points of the outline arrays (set by Profil_Geometry_Outline)
    double t_a, t_b;            // thickness at A and B
    double angle_a, angle_b;    // end-face inclination in degrees
    double r1_a, r1_b;          // side-1 corner radii at A and B
    double r2_a, r2_b;          // side-2 corner radii at A and B
    double sagitta;             // signed arc height over the chord, positive bulging to the left
    double *outline_y, *outline_z;
};

struct Profil_Geometry {
    int node_count;
    int line_count;
    double y_min, y_max, z_min, z_max;  // extent of the outline points (Profil_Geometry_Outline)
    Profil_Geometry_Node **nodes;       // all nodes in one block, nodes[0] at its start
    Profil_Geometry_Line **lines;       // all lines in one block, lines[0] at its start
};

Profil_Geometry *Profil_Family_Geometry(const Profil_Cache_Node *profile);
// Junction offsets (x, z) from the centre and the two sagittas (a_y - x, a_z - z).
void Profil_Ellipse_Four_Arcs(double a_z, double a_y, double out[4]);
int Profil_Shear_Areas(const Profil_Cache_Node *profile, double *a_w, double *a_vy, double *a_vz);

Profil_Geometry *Profil_Geometry_New(int nodes, int lines);
int Profil_Geometry_Set_Node(Profil_Geometry *g, int i, double y, double z);
int Profil_Geometry_Set_Line(Profil_Geometry *g, int i, int node_a, int node_b, double sagitta, double t_a,
                             double t_b, double angle_a, double angle_b, double r1_a, double r1_b, double r2_a,
                             double r2_b);
void Profil_Geometry_Free(Profil_Geometry *g);

Profil_Geometry *Profil_Geometry_Flat(double height, double thickness);
Profil_Geometry *Profil_Geometry_Angle(double h, double b, double t1, double t2);
Profil_Geometry *Profil_Geometry_Channel(double h, double b, double tf, double tw);
Profil_Geometry *Profil_Geometry_Tee(double h, double b, double tf, double tw);
Profil_Geometry *Profil_Geometry_Zed(double h, double b, double tf, double tw);
Profil_Geometry *Profil_Geometry_Hollow_Rect(double h, double b, double tf, double tw);
Profil_Geometry *Profil_Geometry_I_Unequal(double h, double b1, double b2, double t1, double t2, double tw);
Profil_Geometry *Profil_Geometry_Box(double h, double b, double tp, double tw, double g);
Profil_Geometry *Profil_Geometry_Box_Girder(double h, double b, double t1, double t2, double tw, double g, double e);
Profil_Geometry *Profil_Geometry_Twin_Web(double h, double b, double t1, double t2, double tw, double g, double o,
                                          double w);
Profil_Geometry *Profil_Geometry_Tube(double h, double b, double t);

// Fills every line's outline points and the extent through the section engine; registered by the
// engine's layer (null without it: the geometry then keeps no outline).
extern void (*Profil_Geometry_Outline_Hook)(Profil_Geometry *g);
void Profil_Geometry_Outline(Profil_Geometry *g);
