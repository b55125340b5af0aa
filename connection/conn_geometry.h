// Geometry helpers of the connection model: half depths of flanges in contact, the inner lever arm,
// haunch height and angle, the clear web depth, the plate that carries the tension at the column,
// stiffeners and web plates with their automatic dimensions, depths and axes at the face, the
// system-line offset of two beams, the column-head angle and the centroid of the bolt rows. None of
// them changes the geometry.
#pragma once

#include <cstdio>

#include "profile_record.h"

// (e < -0.1 ? t - e : t) / 2
double ConnGeo_Half_Depth(double t, double e);
// The T-stub model of a bolt row in an end-plate overhang, m from the flange: the row and the
// flange make a T-stub with the next row inside only while that row's distance to the flange
// (next) lies between 0 and 2 m (|next - m| <= m). Beyond that the overhang row is taken as an
// L-stub, whose T-stub resistances are halved. True when the T-stub model holds.
bool ConnGeo_Overhang_Row_Fits_TStub(double m, double next);
// z = h - half depths of both flanges; the distances of the flange centres from the centroid.
double ConnGeo_Inner_Lever_Arm(const Profile_Record *section, double e_o, double e_u, double *top,
                               double *bottom, FILE *list, int level);
// h_v = L_v (tan alpha_v - tan alpha_b), 0 for no haunch; with a buffer (at least 200 bytes) the
// derivation text is formatted into it.
double ConnGeo_Haunch_Height(double L_v, double alpha_b, double alpha_v, char *text);
// atan(tan alpha_b + h_v / L_v) in degrees, 0 unless both lengths exceed 0.1.
double ConnGeo_Haunch_Angle(double L_v, double alpha_b, double h_v);
// h - (max(w, r_o) + max(w, r_u) + t_fo + t_fu) with w the weld leg of the web plate.
double ConnGeo_Clear_Web_Depth(const Profile_Record *section, double a_s, double t_s);

struct Anschluss_Geometry;
struct Anschluss_Side;
struct Plate_Record;

// The plate that carries the tension at the column for side s (head plate, tension strap, tension
// plate of a welded frame joint or transverse stiffener) with its recess and welds; every output
// starts at 0 (plate cleared). Outputs may be null.
void ConnGeo_Tension_Plate(const Anschluss_Geometry *g, int s, int flag, int *present, double *recess,
                           double *weld_flange, double *weld_web, Plate_Record *plate);
// As above; nothing unless present and plate are given.
void ConnGeo_Get_Tension_Plate(const Anschluss_Geometry *g, int s, int flag, int *present, double *recess,
                               double *weld_flange, double *weld_web, Plate_Record *plate);
// The transverse stiffener of side s (or of the column), dimensions filled where automatic.
void ConnGeo_Stiffener_Plate_Unchecked(const Anschluss_Geometry *g, int s, int flag, int *present,
                                       double *recess, double *weld_flange, double *weld_web, Plate_Record *plate);
// As above; nothing unless present and plate are given.
void ConnGeo_Stiffener_Plate(const Anschluss_Geometry *g, int s, int flag, int *present, double *recess,
                             double *weld_flange, double *weld_web, Plate_Record *plate);
// The plate that stiffens the column web opposite the side's compression flange: the column's
// transverse stiffener (width defaulting to the flange outstand, length to the clear depth between
// the flanges), in a vertical frame corner or column head (sub-kind 2) the side's own stiffener,
// none for a splice or a frame joint of sub-kind 3. The plate belongs to side s of the geometry as
// it is, so a mirrored calculation model changes nothing (mirrored is not read). Every output may
// be null and starts at 0 (plate cleared).
void ConnGeo_Intermediate_Plate(const Anschluss_Geometry *g, int s, int mirrored, int *present, double *recess,
                                double *weld_flange, double *weld_web, Plate_Record *plate);
// The supplementary web plate of the column (member 0) or of side s (member 1) with its automatic
// thickness, width and length; head: the plate-mode switch of the column head. unused_a and
// unused_b are not read.
void ConnGeo_Web_Plate(const Anschluss_Geometry *g, int s, int head, int *present, double *unused_a,
                       double *unused_b, Plate_Record *plate, int member);
// The web plate of the column (member 0) or of side s (member 1) as ConnGeo_Web_Plate completes it,
// with the throat a_s of its welds (0 without a plate); nothing unless count and plate are given.
void ConnGeo_Side_Stiffener_Plate(const Anschluss_Geometry *g, int s, int head, int *count, double *weld,
                                  Plate_Record *plate, int member);
// Length of the column's (member 0) or a side's (member 1) web plate between stiffeners, plates or
// the beam faces; never negative. Of a two-sided geometry the shorter of both sides' lengths.
double ConnGeo_Web_Plate_Length(const Anschluss_Geometry *g, int haunch, int flag, int member);
// Special materials are not offered by this program.
bool ConnGeo_Has_Special_Material(const Anschluss_Geometry *g, int s);

// The verification's own copy of the bolt rows of a side.
struct ConnGeo_Row_Table {
    double overhang_bottom;             // h_p,u
    double flange_bottom;               // t_f,u of the beam
    double edge_top;                    // e_o
    double pitch[20];
    int row_bolts[20];
    int rows_individual;                // row count when the rows are considered individually
    int rows_grouped;                   // row count otherwise
};
// The bolt-weighted mean lever arm of the rows of an end-plate side; 0 for any other side or when
// no row holds a bolt. With a table the rows come from it.
double ConnGeo_Bolt_Row_Centroid(const Anschluss_Geometry *g, int s, const ConnGeo_Row_Table *table);
// Inclination of a two-sided column head (radians); 0 for every other geometry or with sw set.
double ConnGeo_Head_Angle(const Anschluss_Geometry *g, int sw);
// Depth of a haunched or inclined beam along the connection face.
double ConnGeo_Haunch_Depth_At_Face(const Anschluss_Side *s, double x);
// Depth of the beam axis below its top edge along the face; vertical_corner: the geometry is a
// vertical frame corner.
double ConnGeo_Axis_Depth_At_Face(const Anschluss_Side *s, int vertical_corner);
// Depth of the beam section along the face (0 for an imported section).
double ConnGeo_Inclined_Profile_Depth(const Anschluss_Side *s);
// Offset between the system lines of the two beams at the face; 0 unless two-sided.
double ConnGeo_System_Line_Offset(const Anschluss_Geometry *g);
