// Elastic neutral axis of a joint: which rows lie in the tension zone and which in the
// compression zone, found by trying an axis just beside every row.
#pragma once

#include "joint_lp.h"

// Finds the neutral axis of the model's rows under a small load level of its forces.
// Returns 1 with a model (outputs as found), else 0 (outputs 0); out pointers may be null.
// status: 0 exact, 1 some rows on the wrong side, 2 ties, 3 both.
int jointNMV_Neutral_Axis_Elastic(const jointNMV_Model* model, double x, double* zNA, int* dir,
                                  int* status);

// Scores the trial axis a and updates the best candidate (zb, db, wb wrong rows, tb ties).
int jointNMV_Score_Neutral_Axis(const jointNMV_Model* model, double a, double* zb, int* db,
                                int* wb, int* tb);
