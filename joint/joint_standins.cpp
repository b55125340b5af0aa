// Stand-in for the joint resistance of a side until it is built: it forms no resistance and
// fails, so a side never passes on it.
#include "joint_side.h"

#include "verdict_lines.h"

int Joint_Bolt_Row_Resistances(Anschluss_Record *, int, Anschluss_Side_Result *, FILE *, int) { return 1; }
