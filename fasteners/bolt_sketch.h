// Side and plan views of bolts, rivets, injection bolts, anchor bolts and pins as plot records of
// the open graphic block, and the standalone sketch of a bolted plate connection.
#pragma once

#include <cstdio>

#include "bolt_connection.h"

// The size-label switch of the fastener sketches (initially 1): on, outlines are thick and the
// side view is labelled with its size; off, outlines are thin and unlabelled. Returns `on`.
int BoltChk_Set_Sketch_Labels(int on);
// One fastener in side view with its axis at x; y is the plane between plate 1 (below, t1) and
// the packing (t3) under plate 2 (t2, nut side); t4 is the clearance beside the middle plate of a
// pin; s places the size label (one centimetre of the sketch in model units). A kind above 4
// draws nothing and is returned.
int BoltChk_Draw_Fastener(FILE *list, double s, double x, double y, const Fastener_Record *f, double t1, double t2,
                          double t3, double t4, int thread_in_shear_plane);
// Hexagon head or nut seen across its corners, from y_top downwards.
void BoltChk_Draw_Hexagon_Side(int colour, int fill, double x, double y_top, double h_straight, double h_lower,
                               double h_upper, double w);
// Plan view of a fastener head at (x, y).
void BoltChk_Draw_Fastener_Plan(FILE *list, double s, double x, double y, const Fastener_Record *f,
                                int with_dimensions);
// The whole sketch of the connection as one graphic block at the scale 1:n (below 0.001: fitted
// to the page). A connection whose category, geometry or spacing rules fail writes nothing.
void BoltChk_Sketch_Connection(const Bolted_Connection_Record *r, FILE *list, double n);
