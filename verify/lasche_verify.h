// The verification of a bolted beam splice with cover plates for one load case: the stresses of the
// beams' net sections, the load split onto flanges and web, the flange plates, the web plates and
// the side and case results. Sides are numbered as in the result block: 0 the right beam, 1 the
// left beam. Forces in N and Nmm, tension and sagging moments positive.
#pragma once

#include <cstdio>

struct Anschluss_Case_Result;
struct Anschluss_Geometry;
struct Anschluss_Record;
struct Lasche_Set;
struct Profile_Record;

enum { LASCHE_BEAM_SECTION = 0, LASCHE_WEB_PLATE = 1 };
enum { LASCHE_FLANGE_TOP = 1, LASCHE_FLANGE_BOTTOM = 3 };

// The depth of the web plates' top edge below the left beam's top edge: the plates' centre lies
// web_plates_offset below the left beam's centroid.
double Lasche_Web_Plate_Top(const Anschluss_Geometry *g);

// The normal stresses (N/mm², signed) of the net section of a side's beam (variant
// LASCHE_BEAM_SECTION: flange holes where the flange is in tension, web holes always) or of one web
// plate with its holes (LASCHE_WEB_PLATE) for N at the gross centroid and M: out[0] the web points
// (the plate's edges), out[1] the top flange, out[2] the bottom flange, each the value of larger
// magnitude of its pair. 0 computed (also for N and M both zero), 1 a section type other than an
// I section or flat bar, or stresses not computable.
int Lasche_Section_Point_Stresses(const Anschluss_Geometry *g, int side, double *out, double N, double M, int variant,
                                  FILE *list, int level, int intermediate);

// The shares of the flange force: the outer plate's, and each inner plate's in *inner.
double Lasche_Flange_Share(const Lasche_Set *set, int contact, double *inner);

// The checks of one flange (LASCHE_FLANGE_*) of a side for the flange force in the result block:
// stresses, outer and inner plates, bolts in shear and bearing. 0 verified or nothing to verify, 1
// a component check failed or too many bolts.
int Lasche_Verify_Flange(const Anschluss_Geometry *g, const double *stresses, Anschluss_Case_Result *block,
                         double gamma_m0, double gamma_m2, double gamma_m3, int side, int flange, FILE *list, int level,
                         int sketch, int extra, int intermediate);

// The checks of the web splice of a side for the web forces in the result block. 0 verified or
// nothing to verify, 1 a check failed.
int Lasche_Verify_Web(const Anschluss_Record *r, const double *stresses, Anschluss_Case_Result *block, int side,
                      FILE *list, int level, int sketch, int intermediate, int message);

// The load split of N, M and V onto top flange, web and bottom flange by the stiffnesses of the
// plates (a flange without plates may be carried by the beam's own flange) or of the section parts
// that take part, as lines of a line cross-section on the beam: the plates' lines on the beam's
// faces, the section parts' lines in the middle of the parts. The list gets the line section's
// derivation at level 1 and more (its detail from level 2). out: F_top, N_w, M_y,w (positive with
// tension at the bottom), V_z,w, F_bottom. 0 done; else (no line, or a force no line can carry,
// such as V without a web) all five 0.
int Lasche_Split_By_Plates(const Profile_Record *beam, const Lasche_Set *top, const Lasche_Set *web,
                           const Lasche_Set *bottom, int top_by_beam, int bottom_by_beam, double N, double M, double V,
                           double *out, FILE *list, int level, int sketch);
int Lasche_Split_By_Section(const Profile_Record *beam, int top, int web, int bottom, double N, double M, double V,
                            double *out, FILE *list, int level, int sketch);

// Verifies the splice for one load case and stores the utilisations of both sides in the case's
// block. case_index -1: no closing result of the case. 0 verified, 1 no plates or a check failed.
int Lasche_Verify(Anschluss_Record *r, int case_index, Anschluss_Case_Result *block, FILE *list, int message);
