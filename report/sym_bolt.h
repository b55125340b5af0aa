// Bolt marks of connection sketches: head or nut from the side (two directions), the hexagon
// from above (two fillings), the shank with thread marks (with or without chamfer) and the
// centre mark (with or without a leader). W is the bolt diameter in model units.
#pragma once

void Plot_Bolt_Mark(int type, double w, double x, double y, double e);
