// The pen set-up a sketch graphic of the output list starts with: line, text and fill records,
// the dimension style and the first palette slot.
#pragma once

// Writes the records " 8 6", " 7 9", " 4 1" and " 38 0   0" into the plot stream, sets the
// dimension style 8 and selects palette slot 0.
void Plot_Sketch_Pens(void);
