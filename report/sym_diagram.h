// Member value diagram: values at stations along a member drawn as ordinates, joined into an
// area, with value labels at the ends and turning points and circled signs.
#pragma once

struct Plot_Diagram {
    char name[12];
    int fill;           // negative: no fill record
    double x1, y1, x2, y2;
    int dashed;
    int spare;
    int count;
    double *positions;  // counted allocations owned by the record
    double *values;
    double scale;
    double label_offset;  // cm
    int decimals;
    int flip;
};

void Plot_Diagram_Init(Plot_Diagram *d, int count);
void Plot_Diagram_Copy(Plot_Diagram *target, const Plot_Diagram *source);
void Plot_Diagram_Free(Plot_Diagram *d);
void Plot_Diagram_Write(const Plot_Diagram *d);
