// Plane geometry of the sketches, section outlines and checks: segment values and point tests,
// line and segment intersections, circles, polyline crossings, point in polygon, clipping and
// overlap, polygon orientation, offsets and shape operations, and polygon section values.
#pragma once

// Point arrays are a count and two parallel arrays of doubles; polygons are closed implicitly
// and counter-clockwise in a y-up frame has positive area.  "Growable" result arrays are the
// addresses of two pointers to doubles (null or earlier blocks of the counted allocators); the
// routine resizes them as far as the points need, stores the points and at the end shrinks them
// to the number found or frees them (null).  The caller frees them with Mem_Free_Counted.

struct Plane_Point {
    double x;
    double y;
};

// ---- Segment values, distances and point tests ----
int Plane_Segment_Value_At(double x1, double y1, double x2, double y2, double x, double *y);
int Plane_Segment_Value_At2(double x1, double y1, double x2, double y2, double x, double *y);
int Plane_Segment_Pair_Value(double a, double xa1, double xa2, double ya1, double ya2, double b,
                             double xb1, double xb2, double yb1, double yb2, double r, double *y,
                             double *x, int mode);
double Plane_Distance(double x1, double y1, double x2, double y2);
int Plane_Points_Collinear(double x1, double y1, double x2, double y2, double x3, double y3,
                           double tol);
int Plane_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py,
                               double tol);
double Plane_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px,
                                    double py);
int Plane_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py,
                        int decimals);
double Plane_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);

// ---- Line and segment intersections ----
// Determinant family (tolerance 1e-6, segment parameters).
int Plane_Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double *x, double *y);
int Plane_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double *x, double *y);
int Plane_Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4);
int Plane_Parallel_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double *xa, double *ya, double *xb, double *yb);
// Slope family (y = m x + b, vertical below an x extent of 1e-5, ranges at 5 or 8 decimals).
int Plane_Line_Intersection_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                                  double x4, double y4, double *x, double *y);
int Plane_Segment_Intersection_Slope(double x1, double y1, double x2, double y2, double x3,
                                     double y3, double x4, double y4, double *x, double *y);
int Plane_Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3,
                                   double y3, double x4, double y4, double *x, double *y);
int Plane_Line_Segment_Intersection(double *x, double *y, const double *line_xs,
                                    const double *line_ys, const double *seg_xs,
                                    const double *seg_ys);

// ---- Circle intersections and overlaps ----
int Plane_Circle_Intersection(double x1, double y1, double r1, double x2, double y2, double r2,
                              int left, double *x, double *y);
int Plane_Circle_Overlap(double r1, double r2, double d, double *area, double *width,
                         double *chord);
double Plane_Circle_Overlap_Area(double r1, double r2, double d);
int Plane_Line_Circle_Intersection(double cx, double cy, double r, const double *line_xs,
                                   const double *line_ys, double *out_xs, double *out_ys);
int Plane_Segment_Circle_Intersection(double cx, double cy, double r, const double *seg_xs,
                                      const double *seg_ys, int include_ends, double *out_xs,
                                      double *out_ys);
int Plane_Segment_Circle_Intersection_Ends(double cx, double cy, double r, const double *seg_xs,
                                           const double *seg_ys, double *out_xs, double *out_ys);
int Plane_Ray_Circle_Intersection(double cx, double cy, double r, const double *ray_xs,
                                  const double *ray_ys, double *out_xs, double *out_ys);
int Plane_Polyline_Circle_Intersections(int n, const double *xs, const double *ys, int reserved,
                                        double cx, double cy, double r, double **out_xs,
                                        double **out_ys);
// out_xs and out_ys hold at least 11 doubles each.
int Plane_Polyline_Circle_Intersections_10(int n, const double *xs, const double *ys,
                                           int reserved, double cx, double cy, double r,
                                           double *out_xs, double *out_ys);
int Plane_Point_In_Circle(double px, double py, double r, double cx, double cy);

// ---- Polyline crossings ----
int Plane_Polyline_Line_Intersections(int n, const double *xs, const double *ys, int closed,
                                      const double *line_xs, const double *line_ys,
                                      double **out_xs, double **out_ys);
int Plane_Polyline_Line_Intersections_10(int n, const double *xs, const double *ys, int closed,
                                         const double *line_xs, const double *line_ys,
                                         double *out_xs, double *out_ys);
int Plane_Polyline_Segment_Intersections(int n, const double *xs, const double *ys, int closed,
                                         double x3, double y3, double x4, double y4,
                                         double **out_xs, double **out_ys);
int Plane_Polyline_Segment_Intersections_10(int n, const double *xs, const double *ys,
                                            int closed, double x3, double y3, double x4,
                                            double y4, double *out_xs, double *out_ys);
int Plane_Polyline_Polyline_Intersections(int na, const double *xsa, const double *ysa,
                                          int closed_a, int nb, const double *xsb,
                                          const double *ysb, int closed_b, double **out_xs,
                                          double **out_ys);
int Plane_Polyline_Self_Crossings(int n, const double *xs, const double *ys, int closed);

// ---- Point in polygon, clipping and overlap of polygons ----
// Tolerance 0.01, the boundary counts as inside.
int _Plane_Point_In_Polygon(int n, const double *xs, const double *ys, double px, double py);
int Plane_Point_In_Polygon_Tol(int n, const double *xs, const double *ys, double px, double py,
                               double tol);
// -1 bad input, 0 outside, 1 inside, 2 on the boundary (within 1e-5).
int Plane_Point_In_Polygon_Ray(int n, const double *xs, const double *ys, double px, double py);
// out_xs and out_ys hold cap doubles each.
void Plane_Polygon_Intersection(const double *xsa, const double *ysa, int na, const double *xsb,
                                const double *ysb, int nb, double *out_xs, double *out_ys,
                                int *count, int cap);
// The result arrays hold at least the count (they are not shrunk).
int Plane_Polygon_Clip_By_Line(int n, const double *xs, const double *ys, const double *line_xs,
                               const double *line_ys, int *count, double **out_xs,
                               double **out_ys);
double Plane_Boundary_Length_Inside(int na, const double *xsa, const double *ysa, int nb,
                                    const double *xsb, const double *ysb);
int Plane_Polygon_Overlap_Grid(int na, const double *xsa, const double *ysa, int nb,
                               const double *xsb, const double *ysb, double *area, double *width,
                               double *height);
double Plane_Polygon_Overlap_Area(int na, const double *xsa, const double *ysa, int nb,
                                  const double *xsb, const double *ysb);

// ---- Polygon orientation, offsets and shape operations ----
void _Plane_Orient_Polygon(int n, double *xs, double *ys, int counterclockwise);
void Plane_Orient_Counterclockwise(int n, double *xs, double *ys);
void Plane_Orient_Clockwise(int n, double *xs, double *ys);
void Plane_Mirror_Polygon_Y(int n, const double *xs, const double *ys, double h, double *out_xs,
                            double *out_ys);
// 0 done, 1 refused (degenerate input, nothing changed); any number of points.
int Plane_Polygon_Offset_Vertices(int n, double *xs, double *ys, double d);
int Plane_Polygon_Offset_Bisector(int n, double *xs, double *ys, double d);
// n > 0 closed polygon of n points, n < 0 open polyline of -n points.
void Plane_Polyline_Offset(double *xs, double *ys, int n, double d);
int Plane_Polygon_Scale(int n, double *xs, double *ys, double f);
int Plane_Polygon_Grow(int n, double *xs, double *ys, double dx, double dy);
int Plane_Polygon_Drop_Right_Turns(int n, double *xs, double *ys);
int Plane_Polygon_Drop_Duplicates(int n, double *xs, double *ys);
int Plane_Circle_Polygon(double r, double cx, double cy, int n, double *xs, double *ys);
void Plane_Rectangle_Points(double w, double h, double cx, double cy, double *xs, double *ys);
void Plane_Bounding_Box(int n, const double *xs, const double *ys, double *xmin, double *ymin,
                        double *xmax, double *ymax);

// ---- Polygon section values ----
void Plane_Polygon_Values(int n, const double *xs, const double *ys, double *cx, double *cy,
                          double *area, double *perimeter);
// Zero-area polygons give the centroid (0, 0); no points give NaN.
int Plane_Polygon_Centroid(int n, const double *xs, const double *ys, double *cx, double *cy);
Plane_Point Plane_Polygon_Centroid_Point(int n, const double *xs, const double *ys);
double Plane_Polygon_Area(int n, const double *xs, const double *ys);
double Plane_Polygon_Perimeter(int n, const double *xs, const double *ys);
double Plane_Polygon_Moment_Sx(int n, const double *xs, const double *ys);
double Plane_Polygon_Moment_Sy(int n, const double *xs, const double *ys);
double Plane_Polygon_Inertia_Ix(int n, const double *xs, const double *ys);
double Plane_Polygon_Inertia_Iy(int n, const double *xs, const double *ys);
double Plane_Polygon_Inertia_Ixy(int n, const double *xs, const double *ys);
int Plane_Polygon_Equivalent_Rectangle(int n, double *xs, double *ys, double *b, double *h,
                                       double *alpha);
