// A hatched strip of given thickness beside a segment: a hatch-filled quadrilateral in the
// output list, explicit 45-degree hatch lines in the plot file.
#pragma once

// side type 0 to 3 chooses the side and the hatch direction; other values a band of no width.
void Plot_Hatched_Band(double x1, double y1, double x2, double y2, double t, int side);
