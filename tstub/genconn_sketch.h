// Output-list sketches of the general connection's T-stubs and the pieces they draw.
#pragma once

#include <cstdio>

#include "tstub.h"
#include "tstub_compression.h"

// The T-stub in tension as a section through a bolt row (section_view non-zero) or as a plan view
// of the flange with all rows, at the scale 1:n (0.001 or less: fitted to the page, both views of
// one T-stub at one scale). Nothing for a T-stub whose dimension check fails, whose location is
// not 0, 1 or 2, or, in plan, whose effective lengths are given.
void GenConn_Sketch_TStub_Tension(const TStub_Record *t, FILE *list, double n, int section_view);
// The T-stub in compression: base plate, column plate and concrete surface. Nothing after a data
// error. Reads the T-stub length the link to the general connection stores.
void GenConn_Sketch_TStub_Compression(const TStub_Compression_Record *c, FILE *list, double n);

// The rolled root between a web face at x and a flange underside at y, left or right of the web.
void GenConn_Draw_Root_Fillet(int left, int colour, int fill, double x, double y, double r);
// The column stiffener (arrangement 0), the beam tension flange below the rows (1) or across an
// extension (2) between x_c -/+ width/2, from y_0 over `length`; it reaches reach_1 + reach_2
// from each outer edge towards the middle.
void GenConn_Draw_Stiffener_Plan(int arrangement, double x_c, double y_0, double width, double length,
                                 double reach_1, double reach_2, double r);
// An olive plate around the point (x, y).
void GenConn_Draw_Plate_Rectangle(double x, double y, double right, double left, double down, double up);
// An olive plate of thickness h in section, split by a hole of width gap at x, with the dimension
// of h at x_dim.
void GenConn_Draw_Split_Plate(double x, double y, double gap, double h, double left, double right, double x_dim);
