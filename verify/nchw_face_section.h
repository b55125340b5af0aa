// The section check of the members that meet at a connection, with the forces at the connection
// faces of one side and one load case: column below and above the joint, the beam at the face and
// the haunched beam at the end of its haunch.
#pragma once

#include <cstdio>

#include "profile_record.h"

struct Anschluss_Case_Result;
struct Anschluss_Record;

// The section check the members go through (the elastic check of the member sections by default;
// tests put their own in). Forces in kN and kNm; returns the result word.
typedef int (*Nchw_Section_Check_Fn)(const Profile_Record *p, double gamma_m0, int switch_a, int switch_b,
                                     int verify, int mode, double N, double M_y, double M_z, double V_y, double V_z,
                                     double T_t, double T_w, double B, double *U, double *U_sigma, double *U_ct,
                                     double *sigma_max, double *sigma_min, double *tau, double *sigma_v,
                                     double *extra, FILE *list, int level);
extern Nchw_Section_Check_Fn Nchw_Section_Check_Hook;

// The record's switches this check reads: the verification flag the calculation sets when at least
// one verification runs, and the switch that adds the column's sections.
int Nchw_Verification_Flag(const Anschluss_Record *record);
int Nchw_Column_Check_Switch(const Anschluss_Record *record);

// Checks the members of side `side` (0, 1) in the load case's block, stores their utilisations in
// the side result (beam, one merged column pair: the larger of below and above, haunched beam) and
// folds U into the side's and the case's governing utilisation. 0 when every check that ran was
// carried out; 1 when one failed (both governing utilisations are then -1.0). Writes the chapter
// "Querschnittstragfähigkeit im Anschnitt" into the list when one is given.
int Nchw_Section_Resistance_At_Face(Anschluss_Record *record, int side, Anschluss_Case_Result *block, FILE *list,
                                    int level);
