// The design values of one side in one load case: the forces at the connection faces, the turned
// model, the check whether the component method still holds under the axial force, the moment at
// the plate face, the flange forces with the load kind, and the bolt rows that carry tension.
#pragma once

#include <cstdio>

struct Anschluss_Case_Result;
struct Anschluss_Record;

enum {
    // Status bit of a side result: its tension rows are limited to the elastic tension zone.
    NCHW_STATUS_ELASTIC_ZONE = 1 << 21
};

// The record's two switches that limit the tension rows of an end plate to the elastic tension
// zone of the beam section; the zone counts only when both are set.
int Nchw_Elastic_Zone_Switches(const Anschluss_Record *record);

// Side `side` (0, 1) of load case `case_index` into the case's block (side data prepared before):
// stores the design values, the flange forces N_b,t and N_b,c with their shear shares and the load
// kind, and fits the bolt-row model of an end plate to the load case. May set the record's M-N-V
// switch, or switch the component method off for the verification with partial internal forces,
// when the axial force exceeds 5 % of N_pl,Rd (EN 1993-1-8 6.2.7.1(2)). With a list (and the print
// switch of the design forces on) writes the chapter "Bemessungsgrößen"; pictures places the
// strip of the force symbols, option is handed to the face-force transformation as its switch of
// the whole chain. Returns 1 when the elastic tension zone holds no bolt row, else 0.
int Nchw_Design_Values(Anschluss_Record *record, int side, Anschluss_Case_Result *block, int case_index, FILE *list,
                       int level, int pictures, int option, int sub_kind);
