// Curved primitives of the plot-record stream, written as straight pieces on a fixed grid of
// angles (multiples of pi/32 or pi/16 from 0): arcs, filled sectors, circles, rings and slots.
// Angles in degrees, sizes are diameters in model units.
#pragma once

void Plot_Arc(double x, double y, double diameter, double start_deg, double sweep_deg);
void Plot_Arc_Round(double x, double y, double diameter, double start_deg, double sweep_deg);
void Plot_Filled_Sector(double x, double y, double diameter, double start_deg, double sweep_deg);
void Plot_Filled_Circle(double x, double y, double diameter);
void Plot_Filled_Circle_Round(double x, double y, double diameter);
void Plot_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter);
void Plot_Slot_Outline(double x, double y, double width, double height);
void Plot_Filled_Slot(double x, double y, double width, double height);
