// Plastic values of the section engine's current section in four bending directions, solved on the
// general model of slot 0: the limit strain state under a unit moment about each direction, its
// neutral axis and resultants, with and without the third integration factor.
#pragma once

#include "section_general_model.h"

// One direction (values numbered from 1 as v[0] .. v[10]):
//  1-3  the reference point y, z (cm) and the direction angle phi
//  4    the plastic section modulus (cm3); -1.0 when the strain state was not found
//  5-6  a point of the neutral axis in the section (cm), on the vertical through y or the
//       horizontal through z, whichever the axis crosses at the steeper angle
//  7    the neutral axis angle
//  8-9  the third resultant x 10^6 and the fourth x 10^8, each divided by the given value
//  10-11 the strain state's curvature and initial-plane factor
struct DWQB_Direction_Block {
    double v[11];
};

// Blocks 0..3 for the directions 0, pi/2, alpha and alpha + pi/2 (alpha the principal angle)
// with the third integration factor off; blocks 4..7 the same directions with it on. Block 0
// holds W_pl,y, block 1 W_pl,z in field 4.
struct DWQB_Direction_Values {
    DWQB_Direction_Block block[8];
};
static_assert(sizeof(DWQB_Direction_Values) == 704, "direction values are eight blocks of eleven doubles");

// 1 when the values were computed (part mode, slot 0's model built on demand); 0 otherwise, the
// record then holding zeros and the -1.0 markers. 0 for a null record.
[[nodiscard]] int DWQB_Get_Direction_Values(DWQB_Direction_Values *out);

// Both blocks of one direction through (y, z) with the moment value f; without a model both are
// zero with -1.0 in field 4. The model's frame, reference setting, the integration mode and
// factors are left as they were.
void DWQB_Direction_Values_Pair(XMasque_Model *model, DWQB_Direction_Block *off, DWQB_Direction_Block *on, double f,
                                double y, double z, double phi);

// One block: flag 0 with the third integration factor off (started from a bending state about
// the direction), 1 with it on. setting is the model's reference setting to restore, factors the
// integration factors to restore (null: the defaults).
void DWQB_Direction_Limit_State(XMasque_Model *model, DWQB_Direction_Block *block,
                                const XMasque_Reference_Setting *setting, double f, double y, double z, double phi,
                                const double *factors, int flag);
