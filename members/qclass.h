// Member sections in the section engine: the section set with stiffeners, bolt holes and stress
// points, the line model, the section values in mm, the stresses at the points, and the
// cross-section classes with the conditions of the verification methods and of shear buckling.
#pragma once

#include <cstdint>
#include <cstdio>

#include "profile_record.h"

enum { QCLASS_MAX_STIFFENERS = 199, QCLASS_MAX_HOLES = 201, QCLASS_MAX_POINTS = 49, QCLASS_POINT_SLOTS = 50 };

// Part flag bits of a stress point: the part of the line model that carries it.
enum { QCLASS_PART_TOP_FLANGE = 0x20, QCLASS_PART_BOTTOM_FLANGE = 0x40, QCLASS_PART_WEB = 0x80,
       QCLASS_PART_SECOND_WEB = 0x100 };

// Longitudinal stiffeners on one part (web, top or bottom flange). Positions in mm: the first from
// the part's start, each further one from the previous stiffener. Side: 0 +y, 1 -y, 2 both, any
// other value no stiffener lines (the web is still split).
struct QClass_Stiffener_Set {
    int32_t count;
    Profile_Record section;
    double unused;
    double position[QCLASS_MAX_STIFFENERS + 1];
    int32_t reserved[2];
    int32_t side;
};

// Bolt holes in one part: diameters and absolute positions from the part's start (mm); the row
// ends at the first diameter not above 0.001.
struct QClass_Hole_Row {
    double diameter[QCLASS_MAX_HOLES];
    double position[QCLASS_MAX_HOLES];
};

// A point at which stresses are wanted; a negative number marks an empty entry. The line id is
// the builder's, the stresses (N/mm^2) the evaluation's.
struct QClass_Stress_Point {
    int32_t number;
    int32_t part_flags;
    int32_t line_id;
    double y, z;
    double sigma, tau, sigma_v;
};

// N (N), M_y (Nmm), V_z (N), M_z (Nmm), V_y (N), M_x (Nmm).
struct QClass_Internal_Forces {
    double n, m_y, v_z, m_z, v_y, m_x;
};

// A section with its additions: index 0 web, 1 top flange, 2 bottom flange.
struct QClass_Section_Set {
    Profile_Record section;
    QClass_Stiffener_Set stiffeners[3];
    QClass_Hole_Row holes[3];
    int32_t mirror;
    int32_t point_count;
    QClass_Stress_Point points[QCLASS_POINT_SLOTS];
};

// ---- line model --------------------------------------------------------------------------
// Builds the profile as the engine's current section (mm turned into cm) and writes the line
// ids into the points in use. Stiffeners, holes and points may be null.
void QClass_Build_Line_Model(const Profile_Record *p, const QClass_Stiffener_Set *stiffeners,
                             const QClass_Hole_Row *holes, int mirror, int point_count, QClass_Stress_Point *points);
// 1 when the point count and the three stiffener counts fit the set's arrays.
int QClass_Counts_Valid(const QClass_Stiffener_Set *stiffeners, int point_count);
// A straight line with the nine values of the template in mm.
void QClass_Add_Line(int id, int node_a, int node_b, const double *tmpl_mm);

// ---- section values ----------------------------------------------------------------------
int QClass_Set_Plastic_Moduli(int on);
// Whether the values of plain sections computed once are taken again (on by default); switching
// empties the cache. Returns the previous setting.
int QClass_Set_Section_Cache(int on);
int QClass_Section_Cache_On(void);
// Changes whenever the cache is switched (and so emptied): caches that follow it start afresh.
long QClass_Section_Cache_Generation(void);
// Whether the plastic moduli are computed with the section values.
int QClass_Plastic_Moduli(void);
// y_s of a section whose model centroid lies at y = 0: the horizontal distance of the model's
// axis from the section's reference edge (negative), as the stored y_s counts it.
double QClass_Reference_Shift(const Profile_Record *p);
// Section values of the profile in mm, computed by the engine, which holds the section
// afterwards; 0 on success.
int QClass_Compute_Section_Values(Profile_Record *p, const QClass_Stiffener_Set *stiffeners,
                                  const QClass_Hole_Row *holes, int mirror, int point_count,
                                  QClass_Stress_Point *points);
// The same for a section without stiffeners, holes or stress points, taken again from the run's
// cache when the same record (dimensions, material, name) was computed before under the same
// switches: the engine then still holds whatever section it held, so a caller that reads the
// engine afterwards uses QClass_Compute_Section_Values.
int QClass_Plain_Section_Values(Profile_Record *p);
int QClass_Print_Section_Values(QClass_Section_Set *set, Profile_Record *p, FILE *list, int style,
                                int with_plastic);
void QClass_Clear_Section_Set(QClass_Section_Set *set);
void QClass_Clear_Internal_Forces(QClass_Internal_Forces *f);

// ---- stresses at the points --------------------------------------------------------------
// Without forces the preparation (list for its messages), with forces the evaluation.
int QClass_Stress_Points(QClass_Section_Set *set, const QClass_Internal_Forces *forces, FILE *list);
// The engine's stress coefficients of the points of the last preparation, one per point index
// (QCLASS_POINT_SLOTS): a caller that keeps a prepared section copies them with its points and
// evaluates them later with QClass_Stress_Points_Kept, without preparing the section again.
struct DWQB_Stress_Point;
const DWQB_Stress_Point *QClass_Prepared_Coefficients(void);
// The evaluation of QClass_Stress_Points for count points as the preparation left them (sigma,
// tau and sigma_v 0) with their kept coefficients; 1 without points, coefficients or forces.
int QClass_Stress_Points_Kept(QClass_Stress_Point *points, int count, const DWQB_Stress_Point *coefficients,
                              const QClass_Internal_Forces *forces);

// ---- classes -----------------------------------------------------------------------------
// Part kinds: 0 internal, 1 outstand, 2 circular hollow (d/t), 3 column-like, 4 class-3 limit 11.5.
int QClass_Part_Class(const Material_Record *m, int kind, int unwelded, double ct, double alpha, double sigma_com,
                      double gamma_m0, int util_index, double *util, FILE *list, int detail, const char *label);
int QClass_Plate_Class(int kind, double c, double t, const Material_Record *m, double n, double gamma_m0,
                       FILE *list, int detail);
// 1 when the stiffener is of class 4 (prone to buckling). route: the caller goes on without the
// stiffener then (a step of its method), so class 4 is printed as such, not as a failed check.
int QClass_Stiffener_Class(double c, double t, const Material_Record *m, double n, double gamma_m0, FILE *list,
                           int detail, bool route = false);
int QClass_Section_Class(Profile_Record *p, double n, double m_y, double m_z, double gamma_m0, int ignore_gamma,
                         int plain_eps, int *class_flange1, int *class_flange2, int *class_web, int util_class,
                         double *util, FILE *list, int detail, const char *label);

// ---- method and shear-buckling conditions ------------------------------------------------
// Method 0 "Elastisch-Elastisch" (class 3 at most), positive "Elastisch-Plastisch" (class 2),
// negative no check.
double QClass_Method_Utilisation(Profile_Record *p, int method, double n, double m_y, double m_z, double gamma_m0,
                                 int ignore_gamma, int plain_eps, FILE *list, int detail);
int QClass_Check_Method(Profile_Record *p, int method, double n, double m_y, double m_z, double gamma_m0,
                        int ignore_gamma, int plain_eps, FILE *list, int detail);
int QClass_Check_Method_Profile(Profile_Record *p, int method, double n, double m_y, double m_z, double gamma_m0,
                                FILE *list, int detail);
int QClass_Check_Method_Web(Profile_Record *p, int method, double n, double m_y, double m_z, double gamma_m0,
                            FILE *list, int detail);
int QClass_Shear_Buckling(double h_p, double t_p, double f_y, double e, FILE *list, int detail);
