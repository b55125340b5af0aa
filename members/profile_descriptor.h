// A member section handed to the section engine as the program's one section descriptor, the
// steel grade identifier of its material with the free grades "frei" for own material values, and
// the stresses of a section under eight internal forces.
#pragma once

#include "profile_record.h"
#include "section_desc.h"

enum { PROFILE_FREE_GRADE_CLASS0 = 101, PROFILE_FREE_GRADE_CLASS1 = 100 };

// The grade identifier of a material for the grade library: 0x10000 + library entry (steel with
// Eurocode values), the bare entry (library steel), 0x18000 / 0x8000 + the free grade's slot for own
// values (0xFFFF before the slot is registered), -1 for aluminium and grades the library lacks.
int Profile_Grade_Id(const Material_Record *m);
// The slot of the free grade of material class 0 or 1: -1 until registered, then 101 or 100.
int Profile_Free_Grade_Slot(int mat_class);

// The program's section descriptor (initialised at the first use).
Section_Descriptor *Profile_Descriptor(void);
// The descriptor kind of a parametric section and its vector (cm) as the descriptor is set from
// them; -1 for types without a parametric model.
int Profile_Descriptor_Vector(const Profile_Record *p, int mode, Section_Plates *vector);
// Translates the section into the program's descriptor (an imported section keeps the descriptor
// as it is) and builds it in the engine at mid-length. mode selects the model of a parametric flat
// bar: 2 and 3 as thin-walled boxes, any other value as a solid flat. The descriptor, or null when
// the section cannot be described or built.
Section_Descriptor *Profile_To_Descriptor(const Profile_Record *p, int mode);

// Stresses of the section under N (kN), M_y, M_z (kNm), V_y, V_z (kN), T_t, T_w (kNm), B (kNm^2):
// the extreme normal stresses and the largest shear stress in N/mm^2 and the line model's force
// mode. All outputs 0 and result 0 without forces; 1 when the section cannot be built. Every
// output may be null.
int Profile_Section_Stresses(const Profile_Record *p, double N, double M_y, double M_z, double V_y, double V_z,
                             double T_t, double T_w, double B, double *sigma_max, double *sigma_min,
                             double *tau_max, int *first);
