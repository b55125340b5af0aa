// Directions, angles and point transforms of the plane: line and vector angles, mid
// directions, points along a line, and the world-to-drawing transforms of point arrays.
#pragma once

double Plane_Line_Angle(double x1, double y1, double x2, double y2);
double Plane_Vector_Angle(double x1, double y1, double x2, double y2);
double Plane_Angle_Between(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4);
double Num_Mid_Angle_Deg(double a, double b);
double Num_Mid_Angle_Rad(double a, double b);
double Num_Angle_Non_Negative(double t);
// An angle moved by whole turns into (-2 turns, 2 turns), so that a loop adding or taking single
// turns ends at once; an angle that is not finite becomes 0.
double Num_Angle_Within_Two_Turns(double t, double turn);
void Plane_Transform_Points(double *xs, double *ys, int n, double x0, double y0, double angle, double scale);
void Plane_Transform_Points_Back(double *xs, double *ys, int n, double x0, double y0, double angle,
                                 double scale);
void Plane_Transform_Points_Int(double *xs, double *ys, int n, double x0, double y0, double angle,
                                double scale, int *ixs, int *iys);
void Plane_Point_At_Distance(double x1, double y1, double x2, double y2, double d, int from_end, double *x,
                             double *y);
int Plane_Segment_Point_At(double x1, double y1, double x2, double y2, double d, double *x, double *y);
void Plane_Segment_Shift(double *x1, double *y1, double *x2, double *y2, double d);
double Plane_Points_Width(int n, const double *xs, const double *ys, double angle);
void Plane_Project_Points_On_Line(int n, double *xs, double *ys, double x1, double y1, double x2, double y2);
