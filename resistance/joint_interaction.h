// M/N interaction curve of a joint from repeated solves of its linear program, the short text
// naming the governing rows, the plain-text reports of a solve and of a curve, and two small
// geometric helpers of the joint module.
#pragma once

#include <cstdio>

#include "joint_lp.h"

struct jointNMV_Curve_Point {
    double N, M, Vzug;
};

struct jointNMV_Curve {
    int count;
    jointNMV_Curve_Point* points;  // follows the header in the same block
    double maxN, minN;
    double maxM, minM;
    double maxVzug, minVzug;
};

// Report of one solve to a text stream; nothing without stream, model or result.
void jointNMV_Print_Result(FILE* stream, const char* title, const jointNMV_Model* model,
                           const jointNMV_Result* result);

// Builds the text of the rows and groups that govern the solve ("T0 TG0-1" ...), cut to the
// buffer. Returns 0 without buffer or with length < 1, else 1.
int jointNMV_Get_Governing_Text(const jointNMV_Model* model, const jointNMV_Result* result,
                                int first, char* buffer, int length, double tolerance);

// Interaction curves. They overwrite the model's option flags, dV, dN and dM.
jointNMV_Curve* jointNMV_Interaction_Curve_Refined(jointNMV_Model* model, jointNMV_Result* result,
                                                   double tolerance);
jointNMV_Curve* jointNMV_Interaction_Curve_Axes(jointNMV_Model* model, jointNMV_Result* result,
                                                double tolerance);
// mode 0 refined, mode 1 the four axis points only.
jointNMV_Curve* jointNMV_Interaction_Curve(jointNMV_Model* model, jointNMV_Result* result, int mode,
                                           double tolerance);
void jointNMV_Free_Curve(jointNMV_Curve* curve);

void jointNMV_Print_Curve(FILE* stream, const char* title, const jointNMV_Curve* curve, int first);
// Governing rows between neighbouring curve points; 0 without stream, curve, model or result.
int jointNMV_Print_Curve_Limits(FILE* stream, const char* title, const jointNMV_Curve* curve,
                                jointNMV_Model* model, jointNMV_Result* result, int first);

int jointNMV_Side_Sign(double a, int mode, double x, double e);
// Stiffness sums about the axis x of the rows on the tension side dir and the compression rows
// on the other side. Returns 1 (0 without a model, outputs 0).
int jointNMV_Axis_Stiffness_Sums(const jointNMV_Model* model, double x, int dir, double* S2,
                                 double* S1z, double* k);
