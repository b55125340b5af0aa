// Dimension chains over a pointer array of chain points: projection onto the dimension line,
// the sort orders, the writer chosen by the unit text, and freeing of the consumed points.
#include "sym_dim_chain.h"

#include "mem_track.h"
#include "plane_transform.h"
#include "plot_dimension.h"

#include <algorithm>
#include <cstring>

namespace {
// Turns an array of points into a row of dimensions between neighbours and consumes the points on
// the way. One path projects the points onto a sloping dimension line and then sorts them; the
// other sorts along x or y and puts each measured pair on a fixed level. Both pass their pairs to
// write_segment, which picks the dimension form from the unit text, and both return the largest
// result. Points must be allocated singly, since they are freed one by one before the array is
// cleared.
bool near_zero(double d) { return d > -1e-5 && d < 1e-5; }

// A null or unknown unit falls through to the metre form. The divisor matters only for "cm", where
// a value near zero writes nothing and gives 0.
double write_segment(const char *unit, const Plot_Point_Record &a, const Plot_Point_Record &b, double offset,
                     double divisor, int side) {
    if (unit && !std::strcmp(unit, "mm")) return Plot_Dimension(a.x, a.y, b.x, b.y, offset, side);
    if (unit && !std::strcmp(unit, "cm")) {
        if (near_zero(divisor)) return 0.0;
        return Plot_Dimension_Half_Mm(side, a.x, a.y, b.x, b.y, offset, divisor);
    }
    return Plot_Dimension_Metres(a.x, a.y, b.x, b.y, offset);
}

Plot_Point_Record *point(PtrArr_Record *a, int i) { return static_cast<Plot_Point_Record *>(PtrArr_Get(a, i)); }

void free_point(PtrArr_Record *a, int i) { Mem_Free(__FILE__, __LINE__, "Plot_Point_Record", point(a, i)); }

double chain(PtrArr_Record *points, const char *unit, double x, double y, double angle, double offset,
             double divisor, int side, int sort_type) {
    if (!points) return 0.0;
    int n = PtrArr_Count(points);
    // Fewer than two points make no dimension; they stay in the array and still belong to the
    // caller.
    if (n < 2) return 0.0;
    double rx = x, ry = y;
    Plane_Transform_Points(&rx, &ry, 1, 0, 0, angle, 1);
    for (int i = 0; i < n; ++i) {
        Plot_Point_Record *p = point(points, i);
        double px = p->x, py = p->y;
        Plane_Transform_Points(&px, &py, 1, 0, 0, angle, 1);
        // In the rotated frame the dimension line has one constant y, so replacing the point's y
        // projects it. At angle 0 with y = 5, the point (2, 3) becomes (2, 5).
        py = ry;
        Plane_Transform_Points_Back(&px, &py, 1, 0, 0, angle, 1);
        p->x = px;
        p->y = py;
        PtrArr_Set(points, i, p);
    }
    switch (sort_type) {
    case 1: PtrArr_Sort(points, Plot_Compare_Descending); break;
    case 2: PtrArr_Sort(points, Plot_Compare_Ascending); break;
    case 3: PtrArr_Sort(points, Plot_Compare_Point_Y_Descending); break;
    case 4: PtrArr_Sort(points, Plot_Compare_Point_Y_Ascending); break;
    // Other sort types keep the order in which the points were collected.
    default: break;
    }
    double result = 0.0;
    for (int j = 0; j + 1 < n; ++j) {
        result = std::max(result, write_segment(unit, *point(points, j), *point(points, j + 1), offset, divisor, side));
        // Point j was the right end of the previous segment and the left end of this one, so it
        // can go only now. The last point is freed after the loop.
        free_point(points, j);
    }
    free_point(points, n - 1);
    // The entries point to freed memory by now and must not stay in the array.
    PtrArr_Clear(points);
    return result;
}
} // namespace

double Plot_Point_List_Dimensions(PtrArr_Record *points, const char *unit, double x, double y, double angle,
                                  double offset, double divisor, int side) {
    return chain(points, unit, x, y, angle, offset, divisor, side, 2);
}

double Plot_Point_List_Dimensions_Sorted(PtrArr_Record *points, const char *unit, double x, double y, double angle,
                                         double offset, double divisor, int side, int sort_type) {
    return chain(points, unit, x, y, angle, offset, divisor, side, sort_type);
}

double Plot_Point_List_Dimensions_Axis(PtrArr_Record *points, const char *unit, int chain_type, double level,
                                       double offset, double divisor, int side) {
    if (!points) return 0.0;
    int n = PtrArr_Count(points);
    if (n < 2 || chain_type < 0 || chain_type > 3) return 0.0;
    // Indexed by chain_type: 0 and 2 run along x, 1 and 3 along y.
    static const PtrArr_Compare kOrder[4] = {Plot_Compare_Descending, Plot_Compare_Point_Y_Descending,
                                             Plot_Compare_Ascending, Plot_Compare_Point_Y_Ascending};
    PtrArr_Sort(points, kOrder[chain_type]);
    bool horizontal = chain_type == 0 || chain_type == 2;
    double result = 0.0;
    for (int j = 0; j + 1 < n; ++j) {
        Plot_Point_Record *a = point(points, j), *b = point(points, j + 1);
        double d = horizontal ? b->x - a->x : b->y - a->y;
        // Coinciding neighbours get no dimension, but the first of them is still freed. For x = 1,
        // 1, 4 only the step from 1 to 4 is drawn.
        if (!near_zero(d)) {
            if (horizontal) a->y = b->y = level;
            else a->x = b->x = level;
            result = std::max(result, write_segment(unit, *a, *b, offset, divisor, side));
        }
        free_point(points, j);
    }
    free_point(points, n - 1);
    PtrArr_Clear(points);
    return result;
}
