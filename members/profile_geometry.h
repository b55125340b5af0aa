// Derived dimensions of a member section for the detail checks and the line model: the slope data
// of sections with inclined sides, the plate thickness and width under a detail, the free flange
// outstand, the web-root room test, and the torsion constant of a solid rectangle.
#pragma once

#include "profile_record.h"

// Slope data of a trapezoid: alpha, t' = t_w / cos(alpha), c1 = (h - t_fo/2 + x/2) tan(alpha) and
// c2 = b_u/2 - t'/2 + (x/2) tan(alpha). Every output may be null.
void Profile_Trapezoid_Geometry(const Profile_Record *p, double x, double *alpha, double *t_prime, double *c1,
                                double *c2);
// The same four values for any type (no slope: 0, t_w, 0, (b_u - t_w)/2); the outputs present are
// zeroed first and stay 0 without a profile. Returns the first output place.
double *Profile_Slope_Dimensions(const Profile_Record *p, double x, double *alpha, double *t_prime, double *c1,
                                 double *c2);
// Zeroed outputs, then (h - t_fo)/2 as fourth value for channels (6, 12) and the trapezoid values
// for type 17. Returns the first output place.
double *Profile_Detail_Slope_Dimensions(const Profile_Record *p, double x, double *alpha, double *t_prime,
                                        double *c1, double *c2);
// 1 for the channels (6, 12) and the trapezoid (17).
int Profile_Is_Channel_Or_Trapezoid(const Profile_Record *p);
// Plate thickness under a detail: t_fo for channels, t' for the trapezoid, t_w otherwise.
double Profile_Detail_Thickness(const Profile_Record *p);
// The detail-width switch (initially 1); the setter returns the value stored.
int Profile_Set_Detail_Switch(int value);
int Profile_Get_Detail_Switch(void);
// Width for the detail checks: channels h (switch set) or h - t_fo; trapezoid b_u - t' + x tan(alpha);
// other types t_w (switch set) or 0.
double Profile_Detail_Width(const Profile_Record *p, double x);
// 1 when a parametric I section's web root (plus twice the web) is wider than a flange.
int Profile_Web_Root_Width(const Profile_Record *p);
// (min(b_o, b_u) - t_w) / 2, not below 0: the outstand of the narrower flange.
double Profile_Flange_Outstand(const Profile_Record *p);
// Torsion constant of a solid rectangle t x b (mm^4) from the coefficient table over the side
// ratio; its torsional modulus goes to w_t when given. 0 (w_t untouched) when a side is below 0.001.
double Profile_Rect_Torsion_Constant(double t, double b, double *w_t);
