// The layout of the load-introduction sketch: load-element height, bands and margins, content size
// and the scale, as the sketch computes them before it draws anything.
#pragma once

#include "details_girder_model.h"

// Lengths in mm of the model, band pitch and margins in cm of paper.
struct Details_Sketch_Frame {
    double s, d;             // height of the load element above the girder and of its foot
    double p, m;             // band pitch and margin
    double W, H;             // content width and height
    double b_m;              // top and bottom margin
    int n_l, n_r, n_v;       // bands left, right, above and below
    int diagram;             // 1: a stress diagram is drawn
    double w_d;              // width of the stress diagram
    double L;                // n_l bands
    int scale_given;         // 1: the drawing scale was given, else chosen for the box
    double box_width;        // the box width after widening (automatic scale only)
    double factor;           // paper cm per model mm
    double k;                // model mm per paper cm
    double u;                // the paper millimetre in model mm
    double x_a, y_t;         // the girder axis and the girder's upper edge
};

Details_Sketch_Frame Details_Sketch_Layout(const Details_Girder_Model *m, double scale, double box_width,
                                           double box_height, double sigma_1, double sigma_2);

// The load introduction counts as valid without a crane and with kind 0..3.
bool Details_Sketch_Introduction_Valid(const Details_Girder_Model &m);
// Height of a form A or form F rail's head (41 mm for form F, min(0.4 b_k, h_r) for form A), 0 else.
double Details_Sketch_Rail_Head(const Details_Crane_Record &c);

// Drawing groups in the frame's graphic: the element standing on the loaded flange, and the loads.
void Details_Sketch_Load_Element(const Details_Girder_Model *m, const Details_Sketch_Frame &f);
void Details_Sketch_Loads(const Details_Girder_Model *m, const Details_Sketch_Frame &f);
