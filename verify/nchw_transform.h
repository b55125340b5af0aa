// The transformation of a frame-corner connection into its calculation model: a left-only corner
// mirrored onto the right, a corner with a splice turned into a splice, a vertical corner turned
// by a quarter turn (column -> beam), with the internal forces of every load case.
#pragma once

#include <cstdio>

struct Anschluss_Record;

// Builds the model in the working record (a copy of the caller's record) and transforms its load
// cases; reports with a list. Frame corners (kind 2) of sub-kinds 1 to 3 and the kind-3 model of
// sub-kinds 1 and 2; every other connection is left as it is (result 0). Returns the data check's
// result on the working geometry (0 = no error); check_flag is handed to the data check.
int Nchw_Transform_Forces(const Anschluss_Record *caller, Anschluss_Record *work, FILE *list, int check_flag);
