// The steps of the tension check that the T-stub with two bolts per row and the design models for
// four bolts per row share: the working values, the plastic moments, the bolt resistances, the
// prying and mode headings, and the L-stub halving with the closing resistance line.
#pragma once

#include <cstdio>

#include "tstub.h"

namespace tstub_tension {

// The values of one tension check: the list switches, the input of the check, the strength and
// partial factor in use (f_y and gamma_M0, or f_u and gamma_M2 with tension option 1), the
// plastic moments of the flange and the bolt resistances.
struct Values {
    bool l1, l2;            // a list and print level >= 1, >= 2
    double m, e_min;        // lever arm and edge distance of the check
    double s1, s2;          // sum l_eff,1 and sum l_eff,2
    double t_f;
    int opt;                // tension option
    double f, g;            // strength and partial factor in use
    double g0, g2, g7;
    const char *fs, *gs;    // their symbols
    double Mpl1, Mpl2;
    double Ft, sumFt;       // one bolt, all bolts of the T-stub
};

Values Start(const TStub_Record *r, FILE *list, int level);
void Shift(double d);
// "%sn = min(e_min,1.25 m) ..." at level 2: the lever arm n of a two-bolt row.
double Two_Bolt_Lever_Arm(FILE *list, const Values &v);
// The effective lengths, e_min and m all at least 0.001 mm.
bool Lengths_Valid(const Values &v);
// The plastic moments of the flange with their lines; at level 2 the block stays indented by
// +0.3 under its heading for the lines that follow (backing plate, stiffener).
void Plastic_Moments(FILE *list, Values &v);
// F_t,Rd of one bolt and sum F_t,Rd of all bolts with their lines; gives back the block indent.
void Bolts(TStub_Record *r, FILE *list, int level, Values &v);
void Method_Line(const TStub_Record *r, FILE *list);
// The heading of a mode with the indents of its block; after_formula: the previous block left a
// raised indent to give back first.
void Mode_Heading(FILE *list, const Values &v, const char *title, bool after_formula);
// The tab stops of the mode-1 formulas (x/0.3 + 15 and + 27 from the indent of the formulas).
void Mode_One_Tabs(FILE *list, const Values &v);
// Mode 1 without backing plate: 4 M_pl,1,Rd / m (method 0) or the alternative method with e_w.
double Mode_One_Plain(int method, FILE *list, const Values &v, double n, double ew);
// Mode 2 of the two-bolt row: (2 M_pl,2,Rd + n sum F_t,Rd) / (m + n).
double Mode_Two_Plain(FILE *list, const Values &v, double n);
// The halving of an active L-stub and the closing line "F_T,Rd = min(F_T,1,Rd, F_T,2,Rd, F_T,3,Rd)".
void Finish(TStub_Record *r, FILE *list, int level, int stop, const Values &v, bool l_stub, const char *modes);

}  // namespace tstub_tension

// The design models for four bolts per row from the lever arm n on: lever arms, plastic and
// stiffener moments, bolts, weights, modes 1 to 3 with the limit F_T,4,Rd, the result with the
// L-stub and the tension limit of the beam flange. 0 with a resistance in f_t_rd, leff_used and
// flange_weight; 1 when the T-stub cannot be computed.
int TStub_Tension_Four_Bolts(TStub_Record *r, FILE *list, int level, int stop, bool l_stub);
