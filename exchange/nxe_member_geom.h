// Geometry of exported members: the local system of a member cut or system object of the
// component export format, the common joint system of the members that meet at a joint, each
// member's cut system with its direction cosines and angles against it, and the transformation
// of imported forces and moments into those systems. Angles in radians, lengths as exported.
#pragma once

#include "nxe_export.h"

// Origin, then the x, y and z axes as rows. The default is the origin with the identity rows.
struct NXEExport_System {
    double origin[3];
    double axis[3][3];
};

// B[i][j] = s * (member axis i . cut axis j), s = -1 when the x-x product is negative; the moment
// matrix equals it; the angles between member and cut x, y and z axes.
struct NXEExport_Axis_Block {
    double force[9];
    double moment[9];
    double angle[3];
};

struct NXEExport_Axis_Set {
    int count;
    int capacity;
    NXEExport_Axis_Block *blocks;
};

struct NXEExport_Joint_Record {
    NXEExport_System first, second;
    double point[3];   // intersection of the two member axes
    double offset[5];  // the second is always 0
    double angle;
};

void NXEExport_Default_System(NXEExport_System *system);
void NXEExport_Default_Axis_Block(NXEExport_Axis_Block *block);

// Member cut (type 3): origin = reals 1-3, axes from reals 4-12 (columns are the member's axes),
// turned about x by real 13 in mode 1; mode 2 uses only the turning angle. System object (type
// 4): origin reals 0-2, matrix reals 3-11. Transpose 1 makes the rows the member's axes. 1 on
// success, 0 without object or system (a given system is then the default).
int NXEExport_Object_System(const NXEExport_Object *object, NXEExport_System *system, int mode, int transpose);
// start = origin - t * length * x; end = start + length * x.
void NXEExport_Member_Ends(const NXEExport_System *system, double length, double t, double *start, double *end);
// The joint system of the members (type-3 objects) among n objects: origin at the mean of their
// near ends, y normal to the polygon of their far ends, x along the first member towards the
// joint. The members' distance from the joint plane into *deviation when given. 0 only without
// joint system.
int NXEExport_Member_Axes(NXEExport_Object *const *objects, int n, int mode, NXEExport_System *joint,
                          double *deviation);
// Turns the system half about its x axis (negates its y and z axes).
void NXEExport_Negate_End_Values(NXEExport_System *system);
// For every object the cut system (origin at the cut, x in the joint plane, towards the joint for
// flag 1, away for flag 0 or without flags) and the axis block against it; non-members get the
// default block. Member and cut systems into the arrays when given. 0 when the set cannot be made.
int NXEExport_Member_Geometry(const NXEExport_System *joint, NXEExport_Object *const *objects, const int *flags,
                              int n, int mode, NXEExport_Axis_Set **set, NXEExport_System *member_systems,
                              NXEExport_System *cut_systems);
int NXEExport_Member_Geometry_Reversed(const NXEExport_System *joint, NXEExport_Object *const *objects, int n,
                                       int mode, NXEExport_Axis_Set **set, NXEExport_System *member_systems,
                                       NXEExport_System *cut_systems);
// out force k = B^T * in force k, out moment k = M^T * in moment k, six doubles per block (force
// x, y, z, moment x, y, z); input and output may be one array; a null input gives zeros.
int NXEExport_Transform_Vectors(const NXEExport_Axis_Set *set, const double *in, double *out);
int NXEExport_Ensure_Axis_Set(NXEExport_Axis_Set **set, int n);
void NXEExport_Free_Axis_Set(NXEExport_Axis_Set **set);
// The block of a member object against a cut system (mode 0 member axes). 1 when filled.
int NXEExport_Fill_Axis_Block(const NXEExport_System *cut, const NXEExport_Object *object, NXEExport_Axis_Block *block);
int NXEExport_Axis_Block_Of(const NXEExport_System *system, const NXEExport_Object *object,
                            NXEExport_Axis_Block *block);
int NXEExport_Axis_Block_Of_Joint(const NXEExport_Joint_Record *joint, const NXEExport_Object *object,
                                  NXEExport_Axis_Block *block, int which);
int NXEExport_Axis_Blocks(const NXEExport_Joint_Record *joint, NXEExport_Object *const *objects, const int *which,
                          int n, NXEExport_Axis_Set **set);
void NXEExport_Transform_Block(const NXEExport_Axis_Block *block, const double *force_in, const double *moment_in,
                               double *force_out, double *moment_out);
// The joint of two member cuts: systems at both cuts, the intersection of their axes, offsets
// and the angle between them. 0 unless both objects are members.
int NXEExport_Joint_Geometry(const NXEExport_Object *a, const NXEExport_Object *b, NXEExport_Joint_Record *record,
                             int turned);
int NXEExport_Joint_Geometry_Plain(const NXEExport_Object *a, const NXEExport_Object *b,
                                   NXEExport_Joint_Record *record);
double NXEExport_Angle_Between(const double *u, const double *v);
double NXEExport_Angle_In_Plane(const NXEExport_System *system, const double *v);
// Places each system's origin in the view plane (u, v) turned by the placement angle about the
// view's y axis, with its x axis's angle in that plane: three doubles per system.
int NXEExport_Project_Systems(const NXEExport_System *view, const double *placement, const NXEExport_System *systems,
                              int n, double *out, NXEExport_System *turned_view);
