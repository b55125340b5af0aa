// Partial internal forces of the plastic check: the shear forces and the torsion of a section
// split among its parts, each part's comparison value and utilisation, and the balance of the
// partial forces against the section's forces.
#pragma once

#include <cstdint>

struct XsCheck_Part;

// The sub-parts of a part: an array of part records and its count.
struct XsCheck_Sub_Parts {
    XsCheck_Part *parts;
    int count;
};

// A part record of the general section model (168 bytes). Field k (1-based, 8 bytes each) is
// v[k - 2] from the second on: 2 to 4 the part's position y_i, z_i and a third value, 5 to 8 the
// shares of V_1 and V_2 in V_1i and V_2i, 9 and 10 the shares of T_2, 11 the part's own share of
// T, 12 and 13 the shares of T in V_1i and V_2i, 15 to 17 the factors of the comparison value.
struct XsCheck_Part {
    int32_t id;
    int32_t unused;
    double v[19];
    XsCheck_Sub_Parts *sub;
};
static_assert(sizeof(XsCheck_Part) == 168, "part record is 168 bytes");

struct XsCheck_Part_List {
    XsCheck_Part *parts;
    int count;
    int list_value;
    double y_ref, z_ref;
};

// One partial-force entry (72 bytes).
struct XsCheck_Part_Entry {
    int32_t id;
    int32_t unused;
    double y, z, third;
    double v_1, v_2, t;
    double comparison, utilisation;
};
static_assert(sizeof(XsCheck_Part_Entry) == 72, "partial-force entry is 72 bytes");

// The result block: the head and the entries directly behind it in one allocation.
struct DWQB_Part_Forces_Result {
    XsCheck_Part_Entry *entries;
    int count, capacity, list_value;
    double largest_utilisation;
    double residual_1, residual_2, zero, torsion_residual;
};

// The utilisation of one part (defined with the plate stresses of the check module).
// forces: the internal-forces record of the general model, values 1 to 7 (N, V_1, V_2, T, ...,
// T_2 as the 7th); x the reference strength.
int XsCheck_Part_Utilisation(const double *forces, const XsCheck_Part *part, double x, XsCheck_Part_Entry *entry);
int DWQB_Part_Utilisation(const double *forces, const XsCheck_Part *part, double x, XsCheck_Part_Entry *entry);

int DWQB_Part_Forces(const double *forces, const XsCheck_Part_List *list, double x, DWQB_Part_Forces_Result **result,
                     int min_capacity, int leaves);
void DWQB_Free_Part_Forces(DWQB_Part_Forces_Result *result);

int DWQB_Part_Leaf_Count(const XsCheck_Sub_Parts *sub);
int DWQB_Part_List_Count(const XsCheck_Part_List *list, int leaves);
const XsCheck_Part *DWQB_Part_Leaf_At(const XsCheck_Part *part, int k, int *before);
const XsCheck_Part *DWQB_Part_Entry(const XsCheck_Part_List *list, int k, int leaves, int *top, int *inner);
const XsCheck_Part *DWQB_Get_Part_Entry(const XsCheck_Part_List *list, int k, int leaves, int *top, int *inner);
