// Steps shared by the rib check and the flange-weld check: the utilisation that a failed part
// pins to -1, the list indent, the verification line, the plate section by the plate component
// and a weld by the weld connection check or the weld component.
#pragma once

#include <cstdio>

#include "mat_record.h"

namespace rib {

// The largest utilisation; a part that cannot be verified sets it to -1 for good.
struct Outcome {
    double U = 0;
    bool failed = false;
    void raise(double u);
    void fail();
};

// The list indent of a check: steps up from where it started, and back there on restore() and at
// the end of the scope, on every return. The steps of a section go back with the next restore(),
// which another step of the check may make, so a scope of its own would not fit them.
struct Indent {
    FILE *list;
    double base;
    explicit Indent(FILE *l);
    ~Indent() { restore(); }
    Indent(const Indent &) = delete;
    Indent &operator=(const Indent &) = delete;
    void step(double d);
    void restore();
};

// Restores the indent, stores the utilisation and gives the check's result.
int finish(const Outcome &o, Indent &ind, double *U_max);

enum { PLATE_TENSION = 0, PLATE_COMPRESSION = 1, PLATE_SHEAR = 2 };

// "F_Ed = .. unit  <=  F_Rd = .. unit  ->  U = ..": when both exceed 0.001; raises the outcome.
void check_line(FILE *list, double Ed, double Rd, const char *unit, Outcome &o);

// The resistance (N) of a plate of width b in tension, compression (class cls) or shear; a failed
// geometry check or computation fails the outcome and gives 0.
double plate_resistance(int load, double b, double t, const Material_Record *mat, double gamma_M0, double gamma_M2,
                        int cls, FILE *list, FILE *compute_list, int compute_level, Outcome &o);

// The two plates a weld joins, each with its own material and thickness.
struct Weld_Plates {
    const Material_Record *mat1;
    double t1;
    const Material_Record *mat2;
    double t2;
};

// A weld verified by the weld connection check in the directional method under the forces per
// unit length (N/m) on its throat plane: normal to it (sigma_perp), across the weld axis in it
// (tau_perp) and along the axis (tau_par); the outcome takes its U_max, or fails.
void directional_weld(const Weld_Plates &p, int kind, int full_pen, double a, double F_sigma, double F_tau_s,
                      double F_tau_p, double gamma_M0, double gamma_M2, FILE *list, int level, Outcome &o);

// sin 45 degrees: a force across a fillet weld of a T-joint splits onto its throat plane into
// equal parts normal to it and across the weld axis.
constexpr double kSin45 = 0.7071067811865476;

// F_w,Rd (N/m) of a weld by the weld component; a failure fails the outcome and gives 0.
double simplified_weld_resistance(const Weld_Plates &p, int method, int kind, int full_pen, double a,
                                  double gamma_M0, double gamma_M2, FILE *list, int level, Outcome &o);

}  // namespace rib
