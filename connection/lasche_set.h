// Splice cover plates at one location of a bolted beam splice (top flange, web or bottom flange):
// outer and inner plate, one bolt group on each beam, the chamfer flag and the distances the
// plate check derives; clearing, defaults, copies, comparison and the set's file form.
#pragma once

#include <cstdio>

#include "fastener.h"
#include "plate_record.h"

// Positions of the three sets of a splice, in the order the geometry holds them.
enum { LASCHE_TOP_FLANGE = 0, LASCHE_WEB = 1, LASCHE_BOTTOM_FLANGE = 2 };

// The bolts of one set through one beam. Lengths in mm.
struct Lasche_Bolt_Group {
    int n_1;                  // bolt rows along the force (along the beam)
    int n_2;                  // bolts per row across the force (flange sets: per flange half)
    int thread_in_shear;      // 1 thread in the shear plane, 0 shank
    Fastener_Record fastener;
    double e_1;               // end distance of the first row from the plate end
    double p_1;               // pitch of the rows along the force
    double e_2;               // edge distance across the force
    double p_2;               // pitch across the force
    double e_11;              // derived: innermost row to the beam end
    double e_22;              // derived: edge distance on the far side across the force
};

struct Lasche_Set {
    int kind;                 // 0 no cover plates at this location, 1 cover plates
    int inner_plates;         // inner plates beside the outer plate (flange sets)
    Plate_Record outer;       // outer plate: t, b, L and material
    Plate_Record inner;       // one inner plate (each has these dimensions)
    Lasche_Bolt_Group left;   // bolts through the left beam
    Lasche_Bolt_Group right;  // bolts through the right beam
    int chamfered;            // web plate edges chamfered to the section's profile
    // Derived by the plate check, not in the file and not compared:
    double t_pack_o;          // packing under the outer plate(s), + on the right beam, - on the left
    double t_pack_i;          // packing under the inner plates, same sign rule
    double w_1;               // innermost rows of the two groups along the force, across the joint
    double w_2;               // distance of the two groups across the force
};

// Every field 0, plates and fasteners cleared.
void Lasche_Clear_Set(Lasche_Set *set);
// The defaults of the set at a position (LASCHE_*).
void Lasche_Init_Set(Lasche_Set *set, int position);
void Lasche_Copy_Set(const Lasche_Set *source, Lasche_Set *target);
void Lasche_Copy_Group(const Lasche_Bolt_Group *source, Lasche_Bolt_Group *target);
// 1 when the two bolt groups agree (counts, thread flag, fastener, six distances within 0.01 mm).
int Lasche_Same_Plate(const Lasche_Bolt_Group *a, const Lasche_Bolt_Group *b);
// 1 when the two sets agree; the four derived set values are not compared.
int Lasche_Equal_Set(const Lasche_Set *a, const Lasche_Set *b);
// 0 written, 1 on a missing stream or set or at the first failed write.
[[nodiscard]] int Lasche_Write_Set(FILE *file, const Lasche_Set *set);
// Reads one set written inside a geometry section of the given version: thread flags from 32 on,
// the chamfer flag from 30 on; fields the version does not carry keep the caller's values.
// 0 read, 1 on a short read or a failed plate or fastener record.
int Lasche_Read_Set(FILE *file, Lasche_Set *set, int geometry_version);
