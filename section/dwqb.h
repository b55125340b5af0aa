// The thin-walled cross-section engine: one section at a time as a line model of nodes and
// straight or arc lines, its outlines with roundings, topology, part tree and section values.
// Units are cm and radians throughout.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Line geometry (local coordinates u along the line, -1 at node A and +1 at node B; v across it,
// -1 and +1 on the two faces, +1 on the left looking from A to B).
struct DWQB_Line_Geometry {
    double y_a, z_a, y_b, z_b;
    double sagitta;
    double h_mean, h_slope;   // half thickness at u: h_mean + u h_slope
    double length;            // chord length (straight) or arc length
    double half_chord;        // L/2 for a straight line, 0 for an arc
    double ref_y, ref_z;      // chord midpoint (straight) or circle centre (arc)
    double radius;            // signed arc radius; on a straight line a parallel offset along n
    double chord_angle;
    double half_angle;        // signed half opening angle of an arc
    double cos_a, sin_a;
    double tolerance;
    int segments;             // 0 straight; for an arc 1 or an even number of chords
};

void DWQB_Set_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double sagitta, double t_a,
                            double t_b, double tolerance, DWQB_Line_Geometry *g);
void DWQB_Geometry_Point(double u, double v, const DWQB_Line_Geometry *g, double *y, double *z);
void DWQB_Geometry_Tangent(double u, double v, const DWQB_Line_Geometry *g, double *dy, double *dz);
void DWQB_Geometry_Parameters(double y, double z, const DWQB_Line_Geometry *g, double *u, double *v);

// ---------------------------------------------------------------------------------------------
// Outline pieces: ten per line, counter-clockwise around the line's area.
enum : uint32_t {
    DWQB_PIECE_EMPTY = 0x80000000u,
    DWQB_PIECE_DONE = 0x10000000u,
    DWQB_PIECE_ARC = 0x20000000u,
    DWQB_PIECE_NODE = 0x40000000u,
    DWQB_PIECE_POINT = 0x90000000u,
    DWQB_PIECE_INDEX = 0xfu,
};

struct DWQB_Line;

struct DWQB_Outline_Piece {
    uint32_t flags;
    int segments;
    double y_start, z_start, y_end, z_end;
    double sagitta;
    double u_start, u_end, v_start, v_end;
    DWQB_Line *line;  // the two middle pieces only
};

inline bool DWQB_Piece_Present(const DWQB_Outline_Piece &p) {
    return (p.flags & DWQB_PIECE_DONE) && !(p.flags & DWQB_PIECE_EMPTY);
}

// ---------------------------------------------------------------------------------------------
// Nodes and lines.
struct DWQB_Node {
    int id;
    int use_count;
    int index;  // table index, remaining-line counter or visit mark during a computation
    double y, z;
    double y_c, z_c;  // work: coordinates from the centroid
    double acc1, acc2;
    double acc_w;
    DWQB_Node *prev, *next;
    int work;
    double work_values[4];
};

// Nine input values of a line: thickness at A and B, sagitta, end-cut angles at A and B,
// rounding radii at A on face +1, at A on face -1, at B on face +1, at B on face -1.
struct DWQB_Line_Params {
    double t_a, t_b, sagitta, cut_a, cut_b, r_a_pos, r_a_neg, r_b_pos, r_b_neg;
};

// Side flag bits of the winged-edge topology.
enum : uint32_t {
    DWQB_SIDE_LEFT = 0x1,
    DWQB_SIDE_RIGHT = 0x2,
    DWQB_SIDE_WING4 = 0x4,
    DWQB_SIDE_WING8 = 0x8,
    DWQB_SIDE_TAG_RIGHT = 0x10,
    DWQB_SIDE_TAG_LEFT = 0x20,
    DWQB_SIDE_CELL = 0x10000,
    DWQB_SIDE_OUTLINE = 0x20000,
};

struct DWQB_Part;

struct DWQB_Line {
    int id;
    DWQB_Node *node_a, *node_b;
    int kind;  // 1: the line takes no part in joints
    double t_a, t_b;
    double cut_a, cut_b;
    double r_a_pos, r_a_neg, r_b_pos, r_b_neg;
    int visit;
    // wall chain (width-to-thickness ratios)
    int chain, orient_start, orient_end, chain_first, chain_last, chain_kind;
    double t_mean;
    double chain_t, chain_length;
    double length;
    double area;
    double omega_a, omega_b, flow_sum;
    DWQB_Line *prev, *next;
    // topology: face words (left = face +1 side, right = face -1 side), wings, faces, part
    uint32_t left_word, right_word;
    DWQB_Line *wing_a_next, *wing_a_prev, *wing_b_prev, *wing_b_next;
    DWQB_Line *left_face, *right_face;
    DWQB_Line *part;
    DWQB_Line_Geometry geo;
    DWQB_Outline_Piece piece[10];
    DWQB_Part *leaf;
    double cut_start, cut_end;  // chain end cuts as fractions of the chain length
    // centre-line mode: eleven stations from A to B of the first moments of z and y, the
    // sectorial first moment, the unit flows of V_z and V_y and the warping flow
    double table[6][11];
};

// ---------------------------------------------------------------------------------------------
// The part tree.
struct DWQB_Shear_Entry {
    uint32_t flags;
    DWQB_Line *line;
};
enum : uint32_t {
    DWQB_ENTRY_A_TO_B = 0x1,
    DWQB_ENTRY_B_TO_A = 0x2,
    DWQB_ENTRY_LOOP = 0x10000,
    DWQB_ENTRY_START = 0x20000,
    DWQB_ENTRY_LAST = 0x40000,
    DWQB_ENTRY_WARPING = 0x100000,
};

enum { DWQB_PART_VALUES = 50, DWQB_LINE_RESULTS = 28 };

// The value block of every part record, numbered from 1 (`v[n - 1]` is value n). Outline values
// belong to the closed outline of a line's ten pieces, centre-line values to the line model with
// its wall thickness; cm units.
enum DWQB_Part_Value : int {
    DWQB_V_A_OUTLINE = 1,       // outline area, cm2
    DWQB_V_INT_Y = 2,           // integrals of y and z over the outline area, cm3
    DWQB_V_INT_Z = 3,
    DWQB_V_INT_YY = 4,          // integrals of y^2, y z, z^2 over the outline area, cm4
    DWQB_V_INT_YZ = 5,
    DWQB_V_INT_ZZ = 6,
    DWQB_V_INT_YYY = 7,         // third-order integrals y^3, y^2 z, y z^2, z^3, cm5
    DWQB_V_INT_YYZ = 8,
    DWQB_V_INT_YZZ = 9,
    DWQB_V_INT_ZZZ = 10,
    DWQB_V_Y_MIN = 11,          // extents of the outline, cm
    DWQB_V_Y_MAX = 12,
    DWQB_V_Z_MIN = 13,
    DWQB_V_Z_MAX = 14,
    DWQB_V_T_MIN = 15,          // smallest and largest wall thickness, cm
    DWQB_V_T_MAX = 16,
    DWQB_V_OMEGA_MIN = 17,      // smallest and largest warping ordinate, cm2
    DWQB_V_OMEGA_MAX = 18,
    DWQB_V_A_CENTRE = 19,       // area of the centre-line model (integral of t ds), cm2
    DWQB_V_CL_INT_Y = 20,       // centre-line integrals of y and z, cm3
    DWQB_V_CL_INT_Z = 21,
    DWQB_V_CL_INT_YY = 22,      // centre-line integrals of y^2, y z, z^2, cm4
    DWQB_V_CL_INT_YZ = 23,
    DWQB_V_CL_INT_ZZ = 24,
    DWQB_V_CL_INT_YYY = 25,     // centre-line third-order integrals, cm5
    DWQB_V_CL_INT_YYZ = 26,
    DWQB_V_CL_INT_YZZ = 27,
    DWQB_V_CL_INT_ZZZ = 28,
    DWQB_V_INT_OMEGA = 29,      // integral of omega dA, cm4
    DWQB_V_INT_OMEGA_Y = 30,    // integrals of omega y dA and omega z dA, cm5
    DWQB_V_INT_OMEGA_Z = 31,
    DWQB_V_INT_OMEGA2 = 32,     // integral of omega^2 dA, cm6
    DWQB_V_WARPING_33 = 33,     // integral of omega y^2 dA
    DWQB_V_WARPING_34 = 34,     // a further warping integral of the part pass
    DWQB_V_WARPING_35 = 35,     // integral of omega z^2 dA
    DWQB_V_FLOW_QY_DY = 36,     // unit shear flows times dy and dz
    DWQB_V_FLOW_QZ_DY = 37,
    DWQB_V_FLOW_QY_DZ = 38,
    DWQB_V_FLOW_QZ_DZ = 39,
    DWQB_V_WARPING_FLOW_Y = 40, // y and z resultants of the warping shear flow
    DWQB_V_WARPING_FLOW_Z = 41,
    DWQB_V_SHEAR_YY = 42,       // quadratic shear-flow sums times the area value 19
    DWQB_V_SHEAR_YZ = 43,
    DWQB_V_SHEAR_ZZ = 44,
    DWQB_V_WARPING_Q2T = 45,    // sum of q^2/t of the warping flow times values 46 + 47
    DWQB_V_I_T_OPEN = 46,       // open-wall torsion constant, cm4
    DWQB_V_I_T_CLOSED = 47,     // closed-cell torsion constant, cm4
    DWQB_V_I_T_LINE = 48,       // the line's torsion constant corrected at its joints, cm4
    DWQB_V_OUTER_CONTOUR = 49,  // length of outline on the outer contour, cm
    DWQB_V_CELL_CONTOUR = 50,   // length of outline bounding a closed cell, cm
};

struct DWQB_Part {
    int kind;  // 3 group, 1 line leaf, 2 leaf of a line of kind 1
    int child_count;
    int entry_count;
    int cell_count;
    DWQB_Part **children;      // group
    DWQB_Line *line;           // leaf
    DWQB_Shear_Entry *entries; // group: entry list; leaf: its line's entry
    double v[DWQB_PART_VALUES];     // v[0] is value 1
    double r[DWQB_LINE_RESULTS];    // leaves only; r[0] is result 1
};

struct DWQB_Visitor {
    int (*root_hook)(DWQB_Part *, void *);
    int (*before)(DWQB_Part *, void *);
    int (*leaf)(DWQB_Line *, int, void *);
    int (*entry)(DWQB_Shear_Entry *, void *);
    int (*after)(DWQB_Part *, void *);
    int (*final_hook)(DWQB_Part *, void *);
    void *root_data, *part_data, *leaf_data, *entry_data;
};

struct DWQB_Axis_Values {
    double a, y_c, z_c, int_y, int_z, int_zz, int_yy, int_yz, i_y, i_z, i_yz, alpha, i_xi, i_eta;
};

int DWQB_Visit_Part(DWQB_Part *part, const DWQB_Visitor *visitor);
int DWQB_Visit_Section(const DWQB_Visitor *visitor);
void DWQB_Sum_Part_Values(DWQB_Part *group);
void DWQB_Sum_Part_Warping_Values(DWQB_Part *group);
void DWQB_Add_Outline_Edge(double *values, int *first, double y0, double z0, double y1, double z1);
int DWQB_Compute_Axis_Values(const double *values, DWQB_Axis_Values *out);
void DWQB_Trim_Node_Pieces(DWQB_Outline_Piece *arriving, DWQB_Outline_Piece *leaving, double y_f, double z_f);
double DWQB_Int_Zk(int k, double y0, double z0, double y1, double z1);
double DWQB_Int_Y_Zk(int k, double y0, double z0, double y1, double z1);
double DWQB_Int_Y2_Zk(int k, double y0, double z0, double y1, double z1);
double DWQB_Int_Y3(double y0, double z0, double y1, double z1);
int DWQB_Scale_Line_Torsion_Flow(DWQB_Shear_Entry *entry, void *factor);
struct DWQB_Entry_Counter {
    int count;
};
int DWQB_Count_Entry(DWQB_Shear_Entry *entry, void *counter);
int DWQB_Compare_First_Int(const void *a, const void *b);

// ---------------------------------------------------------------------------------------------
// Value records.
enum { DWQB_RESULT_COUNT = 49, DWQB_ELASTIC_COUNT = 38, DWQB_SHEAR_CENTRE_COUNT = 9, DWQB_AXIS_COUNT = 14 };

// The 49 result values of a computation, numbered from 1 (`result[n - 1]` is value n); cm units,
// angles in radians. xi and eta are the principal coordinates (axis 1 turned by alpha from y).
enum DWQB_Result : int {
    DWQB_R_A = 1,                 // area, cm2
    DWQB_R_Y_S = 2,               // centroid, cm
    DWQB_R_Z_S = 3,
    DWQB_R_A_Y_S = 4,             // A y_s and A z_s, cm3
    DWQB_R_A_Z_S = 5,
    DWQB_R_INT_ZZ = 6,            // integrals of z^2, y^2, y z dA about the origin, cm4
    DWQB_R_INT_YY = 7,
    DWQB_R_INT_YZ = 8,
    DWQB_R_I_T = 9,               // torsion constant I_T, cm4
    DWQB_R_I_Y = 10,              // I_y, I_z, I_yz about the centroid, cm4
    DWQB_R_I_Z = 11,
    DWQB_R_I_YZ = 12,
    DWQB_R_I_P = 13,              // polar moment I_1 + I_2, cm4
    DWQB_R_ALPHA = 14,            // angle of the principal axes, rad
    DWQB_R_I_1 = 15,              // principal moments, cm4
    DWQB_R_I_2 = 16,
    DWQB_R_W_1_ETA_MAX = 17,      // signed elastic moduli of the principal axes at their extreme
    DWQB_R_W_1_ETA_MIN = 18,      // fibres, cm3
    DWQB_R_W_2_XI_MAX = 19,
    DWQB_R_W_2_XI_MIN = 20,
    DWQB_R_ASYM_1 = 21,           // asymmetry ratio U_2 / I_1 of bending about axis 1, cm
    DWQB_R_ASYM_2 = 22,           // asymmetry ratio U_1 / I_2 of bending about axis 2, cm
    DWQB_R_Y_M = 23,              // shear centre, cm
    DWQB_R_Z_M = 24,
    DWQB_R_I_P_PER_A = 25,        // i_p^2 = I_p / A (0 when |A| <= 0.001), cm2
    DWQB_R_WARPING_RATIO = 26,    // warping ratio of the shear-centre pass
    DWQB_R_SECT_PRODUCT_Y = 27,   // sectorial products that move the warping pole, cm5
    DWQB_R_SECT_PRODUCT_Z = 28,
    DWQB_R_I_W_CENTROID = 29,     // warping constant with the centroid as pole, cm6
    DWQB_R_I_W = 30,              // warping constant about the shear centre, cm6
    DWQB_R_PLASTIC_AXIS_1 = 31,   // positions of the plastic neutral axes, cm
    DWQB_R_PLASTIC_AXIS_2 = 32,
    DWQB_R_SHEAR_FACTOR_Y = 33,   // shear deformation factors (shear area = A / factor)
    DWQB_R_SHEAR_FACTOR_Z = 34,
    DWQB_R_W_PL_1 = 35,           // plastic section moduli, cm3
    DWQB_R_W_PL_2 = 36,
    DWQB_R_OMEGA_MIN = 37,        // smallest and largest warping ordinate, cm2
    DWQB_R_OMEGA_MAX = 38,
    DWQB_R_TAU_C_MIN = 39,        // smallest and largest closure shear stress q_c / t
    DWQB_R_TAU_C_MAX = 40,
    DWQB_R_UNIT_FLOW_A = 41,      // part mode: minus the largest and minus the smallest unit shear
    DWQB_R_UNIT_FLOW_B = 42,      // flow; centre-line mode: the smallest and the largest
    DWQB_R_UNIT_STRESS_A = 43,    // the same for the unit shear stress
    DWQB_R_UNIT_STRESS_B = 44,
    DWQB_R_Y_MIN = 45,            // extents of the section, cm
    DWQB_R_Y_MAX = 46,
    DWQB_R_Z_MIN = 47,
    DWQB_R_Z_MAX = 48,
    DWQB_R_T_MAX = 49,            // largest wall thickness, cm
};

// The 38 elastic values of a part or the section, numbered from 1 (`v[n - 1]` is value n).
enum DWQB_Elastic_Value : int {
    DWQB_E_A = 1,                 // outline area, cm2
    DWQB_E_Y_C = 2,               // centroid, cm
    DWQB_E_Z_C = 3,
    DWQB_E_INT_Y = 4,             // integrals of y and z, cm3
    DWQB_E_INT_Z = 5,
    DWQB_E_INT_ZZ = 6,            // integrals of z^2, y^2, y z about the origin, cm4
    DWQB_E_INT_YY = 7,
    DWQB_E_INT_YZ = 8,
    DWQB_E_I_Y = 9,               // I_y, I_z, I_yz about the centroid, cm4
    DWQB_E_I_Z = 10,
    DWQB_E_I_YZ = 11,
    DWQB_E_ALPHA = 12,            // principal angle in [-pi/4, pi/4], rad
    DWQB_E_I_1 = 13,              // principal moments, cm4
    DWQB_E_I_2 = 14,
    DWQB_E_R_1 = 15,              // r_1 = U_1 / I_2, cm
    DWQB_E_R_2 = 16,              // r_2 = U_2 / I_1, cm
    DWQB_E_FIBRE_Y_MIN = 17,      // extreme fibres from the centroid in y and z, cm
    DWQB_E_FIBRE_Y_MAX = 18,
    DWQB_E_FIBRE_Z_MIN = 19,
    DWQB_E_FIBRE_Z_MAX = 20,
    DWQB_E_T_MIN = 21,            // smallest and largest wall thickness, cm
    DWQB_E_T_MAX = 22,
    DWQB_E_W_Y_Z_MIN = 23,        // signed moduli I_y / fibre z, I_z / fibre y, cm3
    DWQB_E_W_Y_Z_MAX = 24,
    DWQB_E_W_Z_Y_MIN = 25,
    DWQB_E_W_Z_Y_MAX = 26,
    DWQB_E_INV_C1_LEAST = 27,     // 1 / least and 1 / greatest normal stress of a unit M_y
    DWQB_E_INV_C1_GREATEST = 28,
    DWQB_E_INV_C2_LEAST = 29,     // the same of a unit M_z
    DWQB_E_INV_C2_GREATEST = 30,
    DWQB_E_XI_MIN = 31,           // least and greatest principal coordinates, cm
    DWQB_E_XI_MAX = 32,
    DWQB_E_ETA_MIN = 33,
    DWQB_E_ETA_MAX = 34,
    DWQB_E_W_1_ETA_MIN = 35,      // signed principal moduli I_1 / eta, I_2 / xi, cm3
    DWQB_E_W_1_ETA_MAX = 36,
    DWQB_E_W_2_XI_MIN = 37,
    DWQB_E_W_2_XI_MAX = 38,
};

// The 85 section values handed to the profile services, numbered from 1 (`v[n - 1]` is value
// n); cm units, angles in radians.
enum DWQB_Section_Value : int {
    DWQB_SV_Y_MIN = 1,            // extents, cm
    DWQB_SV_Y_MAX = 2,
    DWQB_SV_Z_MIN = 3,
    DWQB_SV_Z_MAX = 4,
    DWQB_SV_FIBRE_Y_MIN = 5,      // extreme fibres from the centroid, cm
    DWQB_SV_FIBRE_Y_MAX = 6,
    DWQB_SV_FIBRE_Z_MIN = 7,
    DWQB_SV_FIBRE_Z_MAX = 8,
    DWQB_SV_XI_MIN = 9,           // extreme principal coordinates, cm
    DWQB_SV_XI_MAX = 10,
    DWQB_SV_ETA_MIN = 11,
    DWQB_SV_ETA_MAX = 12,
    DWQB_SV_WIDTH = 13,           // y_max - y_min and z_max - z_min, cm
    DWQB_SV_HEIGHT = 14,
    DWQB_SV_XI_RANGE = 15,        // extents along the principal axes, cm
    DWQB_SV_ETA_RANGE = 16,
    DWQB_SV_T_MIN = 17,           // smallest and largest wall thickness, cm
    DWQB_SV_T_MAX = 18,
    DWQB_SV_OUTER_CONTOUR = 19,   // contour lengths: outer, of the cells, their sum, cm
    DWQB_SV_CELL_CONTOUR = 20,
    DWQB_SV_CONTOUR = 21,
    DWQB_SV_A = 22,               // area, cm2
    DWQB_SV_Y_C = 23,             // centroid, cm
    DWQB_SV_Z_C = 24,
    DWQB_SV_ALPHA = 25,           // angle of the principal axes, rad
    DWQB_SV_INT_ZZ = 26,          // moments about the origin, cm4
    DWQB_SV_INT_YY = 27,
    DWQB_SV_INT_YZ = 28,
    DWQB_SV_I_Y = 29,             // I_y, I_z, I_yz, cm4
    DWQB_SV_I_Z = 30,
    DWQB_SV_I_YZ = 31,
    DWQB_SV_RADIUS_Y = 32,        // radii of gyration, cm
    DWQB_SV_RADIUS_Z = 33,
    DWQB_SV_RADIUS_YZ = 34,
    DWQB_SV_W_Y_Z_MAX = 35,       // elastic moduli, cm3
    DWQB_SV_W_Y_Z_MIN = 36,
    DWQB_SV_W_Z_Y_MAX = 37,
    DWQB_SV_W_Z_Y_MIN = 38,
    DWQB_SV_W_Y_LEAST = 39,       // the smaller modulus about y and about z, cm3
    DWQB_SV_W_Z_LEAST = 40,
    DWQB_SV_I_1 = 41,             // principal moments and polar moment, cm4
    DWQB_SV_I_2 = 42,
    DWQB_SV_I_P = 43,
    DWQB_SV_I_M = 44,             // polar moment about the shear centre, cm4
    DWQB_SV_RADIUS_1 = 45,        // principal and polar radii of gyration, cm
    DWQB_SV_RADIUS_2 = 46,
    DWQB_SV_RADIUS_P = 47,
    DWQB_SV_W_1_ETA_MAX = 48,     // principal moduli, cm3
    DWQB_SV_W_1_ETA_MIN = 49,
    DWQB_SV_W_2_XI_MAX = 50,
    DWQB_SV_W_2_XI_MIN = 51,
    DWQB_SV_W_1_LEAST = 52,       // the smaller principal modulus of each axis, cm3
    DWQB_SV_W_2_LEAST = 53,
    DWQB_SV_Y_M = 54,             // shear centre, cm
    DWQB_SV_Z_M = 55,
    DWQB_SV_Y_M_FROM_C = 56,      // shear centre from the centroid, cm
    DWQB_SV_Z_M_FROM_C = 57,
    DWQB_SV_XI_M = 58,            // shear centre in principal coordinates, cm
    DWQB_SV_ETA_M = 59,
    DWQB_SV_I_W_CENTROID = 60,    // warping constant with the centroid as pole, cm6
    DWQB_SV_I_W = 61,             // warping constant about the shear centre, cm6
    DWQB_SV_WARPING_RADIUS = 62,  // sqrt(|I_w / I_M|), cm
    DWQB_SV_SECT_PRODUCT_Y = 63,  // sectorial products, cm5
    DWQB_SV_SECT_PRODUCT_Z = 64,
    DWQB_SV_OMEGA_MIN = 65,       // smallest and largest warping ordinate, cm2
    DWQB_SV_OMEGA_MAX = 66,
    DWQB_SV_W_W_OMEGA_MIN = 67,   // warping moduli |I_w / omega| and the smaller one, cm4
    DWQB_SV_W_W_OMEGA_MAX = 68,
    DWQB_SV_W_W_LEAST = 69,
    DWQB_SV_I_T = 70,             // torsion constant, open plus closed part, cm4
    DWQB_SV_I_T_OPEN = 71,
    DWQB_SV_I_T_CLOSED = 72,
    DWQB_SV_SHEAR_FACTOR_Y = 73,  // shear deformation factors for V_y and V_z, and the mixed one
    DWQB_SV_SHEAR_FACTOR_Z = 74,
    DWQB_SV_SHEAR_FACTOR_YZ = 75,
    DWQB_SV_A_SHEAR_Y = 76,       // shear areas A / factor, cm2
    DWQB_SV_A_SHEAR_Z = 77,
    DWQB_SV_SHEAR_FACTOR_1 = 78,  // shear deformation factors of the principal axes
    DWQB_SV_SHEAR_FACTOR_2 = 79,
    DWQB_SV_A_SHEAR_1 = 80,       // their shear areas, cm2
    DWQB_SV_A_SHEAR_2 = 81,
    DWQB_SV_RADIUS_M = 82,        // polar radius about the shear centre, cm
    DWQB_SV_ASYM_1 = 83,          // asymmetry values r_1 - 2 xi_M and r_2 - 2 eta_M, cm
    DWQB_SV_ASYM_2 = 84,
    DWQB_SV_WARPING_RATIO = 85,   // warping ratio of the shear-centre pass
};
enum { DWQB_SECTION_VALUE_COUNT = 85 };

// The section values handed to the profile services: two counts and 85 values (v[0] is value 1).
struct DWQB_Section_Values {
    int32_t part_count;
    int32_t cell_count;
    double v[DWQB_SECTION_VALUE_COUNT];
};
static_assert(sizeof(DWQB_Section_Values) == 688, "section values record is 688 bytes");

// The fixed-size table form of the section that the section builder reads and writes.
enum { DWQB_TABLE_MAX = 100 };
struct DWQB_Section_Table {
    char name[28];
    int32_t unread[3];
    uint32_t options;
    int32_t line_count;
    int32_t node_count;
    int32_t node_id[DWQB_TABLE_MAX];
    int32_t line_id[DWQB_TABLE_MAX];
    int32_t line_node_a[DWQB_TABLE_MAX];
    int32_t line_node_b[DWQB_TABLE_MAX];
    float node_y[DWQB_TABLE_MAX];
    float node_z[DWQB_TABLE_MAX];
    float line_t[DWQB_TABLE_MAX];
};

// Option word bits.
enum : uint32_t {
    DWQB_OPT_VARIANT = 0x1,
    DWQB_OPT_GIVEN_AXES = 0x2,
    DWQB_OPT_GIVEN_IT = 0x4,
    DWQB_OPT_GIVEN_IW = 0x8,
    DWQB_OPT_GIVEN_WPL = 0x10,
    DWQB_OPT_GIVEN_SHEAR_CENTRE = 0x20,
    DWQB_OPT_PART_MODE = 0x1000,
};

// Error codes of a computation: 1 to 6 as the input checks and the centre-line moments set
// them; 7 and 8 report what would otherwise leave wrong or stale values behind a result of 0.
enum {
    DWQB_ERR_EMPTY = 1,
    DWQB_ERR_ZERO_LENGTH = 2,
    DWQB_ERR_THICKNESS = 3,
    DWQB_ERR_DISCONNECTED = 4,
    DWQB_ERR_SINGULAR = 5,
    DWQB_ERR_UNKNOWN_NODE = 6,
    DWQB_ERR_NO_MEMORY = 7,
    DWQB_ERR_TOPOLOGY = 8,
    DWQB_ERR_CELLS = 9,  // a cells buffer could not grow, a cell system was singular or a warping walk stopped short
    DWQB_ERR_TABLE_FULL = 12,  // the section has more than 100 nodes or lines: no line model is made of it
};

struct DWQB_Shear_Centre_Values {
    double v[DWQB_SHEAR_CENTRE_COUNT];
};

// Hook table of an embedding program that evaluates the general section model by a routine of
// its own: create a routine for a key, call it, release it; user data goes to all three.
struct DWQB_Hook_Table {
    void *(*create)(const double *key, void *user);
    int (*call)(void *routine, void *a, void *b, void *c, void *d, void *e, void *user);
    void (*release)(void *routine, void *user);
    void *user;
};
struct DWQB_Elastic_Values {
    double v[DWQB_ELASTIC_COUNT];  // v[0] is value 1
};

// ---------------------------------------------------------------------------------------------
// The engine's one state.
struct DWQB_State {
    DWQB_Section_Table table;
    int32_t cell_count;
    double result[DWQB_RESULT_COUNT];  // result[0] is value 1 (A)
    int32_t general_model_switch;
    int32_t second_switch;
    int32_t error;

    // work area of a computation
    uint32_t options_work;
    int variant_flag;
    int part_mode;
    double supplied[DWQB_RESULT_COUNT];  // copy of the result values at the start
    DWQB_Section_Values section_values;
    DWQB_Elastic_Values values_step_elastic;
    int table_truncated;    // the last table fill stopped at 100 nodes or lines
    int structure_fault;    // a topology, outline or shear-walk step could not finish
    int winged_cells;       // closed cells found by the last topology run
    int pass_fault;         // a cell or warping step of the part passes could not finish

    // result buffer: root, shear root, parts, leaves, pointer arrays, shear entries
    DWQB_Part *buffer;
    int buffer_parts;  // capacity in DWQB_Part records
    DWQB_Part **pointers;
    int pointer_capacity;
    DWQB_Shear_Entry *entries;
    int entry_capacity;
    DWQB_Part *root;
    DWQB_Part *shear_root;

    // reference values of the centre-line computation
    double ref_a, ref_y, ref_z;
    double ref_iyy, ref_izz, ref_iyz;

    DWQB_Line *line_free, *line_tail, *line_head;
    DWQB_Node *node_free, *node_tail, *node_head;
    int cache_id;
    DWQB_Line *cache_line;

    DWQB_Elastic_Values elastic_default;
    double axis_default[DWQB_AXIS_COUNT];
    DWQB_Shear_Centre_Values shear_centre_default;
    DWQB_Elastic_Values *elastic;
    DWQB_Elastic_Values *elastic_step;  // the values step's source
    double *axis;
    DWQB_Shear_Centre_Values *shear_centre;

    // evaluation hooks: the installed table, the cached key and routine, and whether the last
    // request for the cached key produced none
    DWQB_Hook_Table *hook_table;
    double hook_key;
    void *hook_routine;
    int hook_failed;
};

extern DWQB_State DWQB_State_Data;

// Allocator of node and line records (malloc-like); replaceable so that a failing allocation
// can be shown.
extern void *(*DWQB_Record_Alloc)(int size);
// Grows the result buffer (realloc-like), replaceable for the same reason.
extern void *(*DWQB_Buffer_Realloc)(void *old, int size);

// ---------------------------------------------------------------------------------------------
// Input and lookups.
void DWQB_Reset(void);
void DWQB_Clear(void);
// The number of the engine's current section: it changes with every clear and reset, so a model
// built from the section can tell whether it still belongs to it.
unsigned DWQB_Section_Serial(void);
DWQB_Node *DWQB_Add_Node(int id, double y, double z);
int DWQB_Add_Line(int id, int kind, int node_a, int node_b, const DWQB_Line_Params *params);
int DWQB_Add_Line_Constant(int id, int node_a, int node_b, double t);
int DWQB_Fill_Tables(void);
DWQB_Line *DWQB_Find_Line(int id);
DWQB_Outline_Piece *DWQB_Find_Line_Outline(int id);
int DWQB_Line_End_Values(int id, double *a, double *b);
int DWQB_Line_Point(double s, const DWQB_Outline_Piece *piece, double *y, double *z);
int DWQB_Line_Kind(const DWQB_Line *line);
// The points by which a piece is integrated and measured: start and end of a straight piece; for
// an arc piece the point at s = -1 and the 2 n division points (n its segment count, at least
// one chord). Calls fn for each in order and returns their count.
int DWQB_Piece_Points(const DWQB_Outline_Piece *piece, void (*fn)(double y, double z, void *data), void *data);

struct Section_Build_Key {
    unsigned char key[224];
    int32_t length;
    int32_t capacity;
    char *text;
};
int Section_Build_Key_Compare(const Section_Build_Key *a, const Section_Build_Key *b);
int Section_Build_Key_Copy(Section_Build_Key *dst, const Section_Build_Key *src);
void Section_Build_Key_Free(Section_Build_Key *key);

// ---------------------------------------------------------------------------------------------
// Messages and the face intersection.
void DWQB_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Where the engine's messages go (the standard output when null).
void DWQB_Set_Message_Stream(void *file);

struct DWQB_Intersect_State {
    const DWQB_Line_Geometry *g1, *g2;
    double v1, v2;
    double threshold;
};
extern DWQB_Intersect_State DWQB_Intersection;
int DWQB_Intersect(double *u1, double *u2, double start_u1, double start_u2);
void DWQB_Intersect_Residual(int *n, double *x, double *f, double *jac, int *ldjac, int *flag);

// ---------------------------------------------------------------------------------------------
// Topology and outlines.
int _Winged_Edge_Structure(int a, int b);
void _Winged_Edge_Outline(DWQB_Line *start, uint32_t code);
int DWQB_Compare_Line_Angles(const void *a, const void *b);
void _Set_Line_Outlines(void);
void _Line_Outline(DWQB_Node *node, DWQB_Line *arriving, int code1, int corner1, int end1, DWQB_Line *leaving,
                   int code2, int start2, int corner2);
int _Calc_Line_Node_Rot_Outline(DWQB_Node *node, double *u, DWQB_Line *line, double beta, double v);

// ---------------------------------------------------------------------------------------------
// Computation.
int DWQB_Compute(void);
int _Init_Result_Buffer(void);
void DWQB_Set_Result_Values(void);
int DWQB_Get_Section_Values(DWQB_Section_Values *out);
int DWQB_Build_Result_Buffer(void);

void DWQB_Centre_Line_Moments(void);
void DWQB_Plastic_Axes(double a, double y0, double z0);
int DWQB_Fill_Section_Values(DWQB_Section_Values *out, const DWQB_Part *root, const DWQB_Elastic_Values *e,
                             const DWQB_Shear_Centre_Values *c);
void DWQB_Segment_Properties(const DWQB_Line *line, double *a, double *sy, double u, double *sz, double *syy,
                             double *szz, double *syz);
void DWQB_Strip_Moments(double *zz12, double *yy12, double *yz12, double y0, double y1, double z0, double z1,
                        double t);
int DWQB_Regularise_Inertia(double *iyy, double *izz, double *iyz, double *g);

int DWQB_Find_Chains(int part_mode, int second_pass);
// Centre-line mode: the cells of the whole section (sets the state's cell count: the cells, -1
// when a node is not reached) and the shear, cell and warping steps after the moments.
int DWQB_Find_Classic_Cells(void);
void DWQB_Classic_Shear_And_Warping(double it_open);
void DWQB_Classic_Warping(void);
DWQB_Line *DWQB_Chain_Next_Line(DWQB_Line *first, DWQB_Line *current, DWQB_Node *node);

// Work record of the part pass, handed to its callbacks.
struct DWQB_Shear_Pass_Data {
    DWQB_Elastic_Values section;
    DWQB_Elastic_Values part;
    double sums[8];
    int count;
};

void DWQB_Compute_Elastic_Values(DWQB_Part *part, const double *values, DWQB_Elastic_Values *out);
int DWQB_Shear_Part_Pass(void);
int DWQB_Shear_Part_Root_Hook(DWQB_Part *root, void *data);
int DWQB_Shear_Part_Before(DWQB_Part *part, void *data);
int DWQB_Shear_Part_Entry(DWQB_Shear_Entry *entry, void *data);
void DWQB_Line_Joint_Torsion(const DWQB_Line *line, double *out);
struct DWQB_Line_Shift {
    double a, y_p, z_p;
};
int DWQB_Shift_Line_Warping(DWQB_Shear_Entry *entry, void *shift);

int DWQB_Shear_Part_After(DWQB_Part *part, void *data);
int DWQB_Shear_Centre_Pass(void);
int DWQB_Warping_Integrals(void);
int DWQB_Shear_Stress_Scan(int mode, int samples, double v, double *minimum, double *maximum, int flag);

// ---------------------------------------------------------------------------------------------
// Closed cells.
struct DWQB_Cell_Visitor {
    int (*before)(DWQB_Line *cell, uint32_t word, void *data);
    int (*line)(DWQB_Line *line, DWQB_Line *cell, uint32_t word, void *line_data);
    int (*after)(DWQB_Line *cell, uint32_t word, void *data);
    void *data, *line_data;
};
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line *id, uint32_t word);
int DWQB_Cells_Count(void);
int DWQB_Cells_Capacity(void);
void DWQB_Cells_Reset(void);
double *DWQB_Cells_Matrix(void);
double *DWQB_Cells_Rhs(int k);
void DWQB_Cells_Clear_System(void);
int DWQB_Visit_Cell(DWQB_Part **children, int count, DWQB_Line *cell, uint32_t word, const DWQB_Cell_Visitor *v);
int DWQB_Visit_Part_Cells(DWQB_Part *part, const DWQB_Cell_Visitor *v);
int DWQB_Collect_Part_Cells(DWQB_Part *part);
int DWQB_Add_Torsion_Terms(DWQB_Line *line, int kind, void *data);
int DWQB_Apply_Torsion_Flows(DWQB_Line *line, int kind, void *data);
int DWQB_Add_Shear_Terms(DWQB_Line *line, int kind, void *data);
int DWQB_Apply_Shear_Flows(DWQB_Line *line, int kind, void *data);
// Both return 0 for a singular system of active variables (its flows are then finite, not exact).
int DWQB_Solve_Cells(double *m, double *b, int n);
int DWQB_Solve_Cells_3(double *m, double *b1, double *b2, double *b3, int n, int mode);
void DWQB_Part_Torsion_System(DWQB_Part *part);
int DWQB_Part_Shear_System(DWQB_Part *part);

// ---------------------------------------------------------------------------------------------
// Warping, shear centre and shear flows.
struct DWQB_Part_Pass_Work {
    DWQB_Shear_Centre_Values section, part;
    double sums[4];  // moment about the shear centre, y and z resultants, integral of q^2/t ds
    double *root_values;
    double part_min, part_max;
    int root_range, part_range;
};
double DWQB_Line_Quintic(const double *dev, double f_a, double f_b, double u);
int DWQB_Line_Shear_Coefficients(const DWQB_Line *line, int axis_mode, double *out, double u, double angle, int per_t);
void DWQB_Principal_Stress_Coefficients(double *out, double y, double z);
struct DWQB_Shear_Extremes_Request {
    int initialised, axis_mode, samples, per_t;
    double angle;
    double least[5], greatest[5];
};
int DWQB_Line_Shear_Extremes(DWQB_Line *line, int kind, void *request);
void DWQB_Shear_Integrand(double *out, int mode, const DWQB_Line *line, double u);
int DWQB_Shear_Part_Integrals(DWQB_Part *part, DWQB_Shear_Pass_Data *d);
void _Calc_Part_Warping(DWQB_Part *part);
double DWQB_Line_Warping_At(const DWQB_Line *line, double u);
int DWQB_Line_Torsion_Sample(const DWQB_Line *line, int pole_mode, double *out, double u, double y_r, double z_r,
                             int normalised);
void DWQB_Compute_Shear_Centre(const double *values, DWQB_Shear_Centre_Values *out);
int DWQB_Part_Pass_Root_Hook(DWQB_Part *root, void *work);
int DWQB_Part_Pass_Before(DWQB_Part *part, void *work);
int DWQB_Warping_Flow_Entry(DWQB_Shear_Entry *entry, void *work);
int DWQB_Part_Pass_After(DWQB_Part *part, void *work);
struct DWQB_Pole_Alignment {
    double *root_values;
    DWQB_Line_Shift shift;  // the shift and the pole handed to every line of the part
    double sums[14];
    double y_r, z_r;
    int mode, count;
};
int DWQB_Shift_Part_Warping(DWQB_Part *part, void *alignment);
int DWQB_Shift_Part_Warping_Hook(DWQB_Part *part, void *alignment);
void DWQB_Line_Integrate(const DWQB_Line *line, int count, void (*fn)(double *, const DWQB_Line *, double, void *),
                         void *data, double *sum);

// Evaluation services without a caller in the program.
int DWQB_Point_From_Reference(int kind, double y, double z, double *out_y, double *out_z);
int DWQB_Angle_From_Reference(int kind, double angle, double *out);
void DWQB_Geometry_Axis_Point(const DWQB_Line_Geometry *g, double *z, double *y, double u);
struct DWQB_Walk_Code_Request {
    DWQB_Line *line;
    int index, direction;
};
int DWQB_Entry_Position_Code(DWQB_Shear_Entry *entry, void *request);
int DWQB_Line_Walk_Code(int id, int *direction);
int DWQB_Walk_Geometry_Chords(const DWQB_Line_Geometry *g, int n,
                              int (*fn)(double y0, double z0, double y1, double z1, double u0, double u1, void *),
                              void *data);
void DWQB_Outline_Point_At(const DWQB_Line *line, double u, double v, double *y, double *z);
struct DWQB_Torsion_Extremes_Request {
    int initialised, pole_mode, samples, normalised;
    double pole_y, pole_z;
    double least[5], greatest[5];
};
int DWQB_Line_Torsion_Extremes(DWQB_Line *line, int kind, void *request);
int DWQB_Torsion_Scan(int mode, double pole_y, double pole_z, int samples, int normalised, double *least,
                      double *greatest);
// The torsion scan in normalised form: omega / I_w and the warping shear stress q / t.
int DWQB_Torsion_Scan_Flagged(int mode, double pole_y, double pole_z, int samples, double *least, double *greatest);

// Scans and samples without a caller in the program. The extremes of a point function over a
// line's outline, with the points where they occur.
struct DWQB_Outline_Extremes {
    double least, greatest;
    double y_least, z_least, y_greatest, z_greatest;
    int points;
};
int DWQB_Line_Outline_Extremes(const DWQB_Line *line, double (*value)(double y, double z, void *data), void *data,
                               DWQB_Outline_Extremes *out);
// Normal stress N c_N + M_y c_y + M_z c_z (moments about the y and z axes, N at the load point of
// the given kind); least and greatest hold the stress and its point (y, z).
struct DWQB_Normal_Stress_Request {
    int initialised, load_kind;
    double n, m_y, m_z;
    double load_y, load_z;
    double least[3], greatest[3];
};
int DWQB_Line_Normal_Stress_Extremes(DWQB_Line *line, int kind, void *request);
int DWQB_Normal_Stress_Scan(int load_kind, const double *forces, const double *load_point, double *least,
                            double *greatest);
// Samples of five: V_y flow, V_z flow, closure flow, t(u), 1/t(u).
int DWQB_Line_Shear_Sample(const DWQB_Line *line, double u, double *out);
int DWQB_Line_Shear_Sample_Turned(const DWQB_Line *line, double u, double angle, double *out);
int DWQB_Shear_Scan(int mode, double angle, int samples, double *least, double *greatest);
int DWQB_Shear_Scan_Flagged(int mode, double angle, int samples, double *least, double *greatest);
// Samples of five: omega about the pole, the pole (y, z), the warping shear flow, 1/t(u).
int DWQB_Line_Warping_Sample(const DWQB_Line *line, double u, double pole_y, double pole_z, double *out);
int DWQB_Line_Warping_Sample_Centre(const DWQB_Line *line, double u, double *out);
int DWQB_Walk_Piece_Points(const DWQB_Outline_Piece *piece, int n,
                           void (*fn)(double y, double z, double u, void *data), void *data);
void DWQB_Axis_Point(const DWQB_Line *line, double u, double *y, double *z);
void DWQB_Axis_Parameters(const DWQB_Line *line, double y, double z, double *u, double *v);
int DWQB_Line_Chain_Values(int id, int *kind, int *first, int *last, int *orient_start, int *orient_end,
                           double *cut_start, double *cut_end, double *thickness, double *length);
// Running area integrals of outline edges (area, integral of y, integral of z); a gap between one
// edge's end and the next edge's start is reported.
struct DWQB_Edge_Sums {
    const DWQB_Line *line;
    double position;
    int started;
    double last_y, last_z;
    double sums[3];
};
void Apply_Init_Line_Shear_Constants(double y0, double z0, double y1, double z1, double s0, double s1,
                                     DWQB_Edge_Sums *record);

// ---------------------------------------------------------------------------------------------
// Stresses at a point.
struct DWQB_Stress_Point {
    int flags, line_id;
    double y, z, u, v;
    int bend_kind, axis_kind, torsion_kind;
    double bend_y, bend_z, angle, torsion_y, torsion_z;
    double abs_bend_y, abs_bend_z, abs_torsion_y, abs_torsion_z;
    double t, inv_t, omega;
    double c_n, c_my, c_mz, c_vy, c_vz, c_t, c_b, c_tw;
};
static_assert(sizeof(DWQB_Stress_Point) == 216, "stress point record is 216 bytes");
struct DWQB_Internal_Forces {
    double n, m_y, m_z, v_y, v_z, t, b, t_w;
};
struct DWQB_Stress_Result {
    double sigma, tau, sigma_v;
};
int DWQB_Normal_Stress_Coefficients(double y, double z, int load_kind, double y_l, double z_l, int angle_kind,
                                    double angle, double *out);
int DWQB_Stress_Coefficients(int line_id, double y, double z, int flags, int bend_kind, double bend_y, double bend_z,
                             int axis_kind, double angle, int torsion_kind, double torsion_y, double torsion_z,
                             DWQB_Stress_Point *out);
int DWQB_Stresses(const DWQB_Stress_Point *p, const DWQB_Internal_Forces *f, DWQB_Stress_Result *r);

// One-based view of a value array of the engine: x[n] is element n - 1 (the values are numbered
// from 1), without forming a pointer before the array.
template <class T> struct DWQB_One_Based {
    T *p;
    T &operator[](int n) const { return p[n - 1]; }
};

// ---------------------------------------------------------------------------------------------
// Triangulation of the outlines (part mode): every node carries the stress coefficients of its
// point, so the stresses of any set of internal forces are a weighted sum per node.
struct DWQB_Tri_Node {
    int index, line_position, line_id;
    double y, z, omega, u, v;
    double c_n, c_my, c_mz, c_vy, c_vz, c_t, c_b, c_tw;
};
static_assert(sizeof(DWQB_Tri_Node) == 120, "triangulation node record is 120 bytes");
struct DWQB_Tri_Triangle {
    int index, line_position, line_id;
    int node[3];
};
struct DWQB_Triangulation {
    int node_count, triangle_count;
    DWQB_Tri_Node *nodes;
    DWQB_Tri_Triangle *triangles;
    int node_capacity, triangle_capacity;
};
// Slice settings of the middle and the end strips of a line, the subdivision of every triangle
// (1 or less none, 3 into nine, any other value above 1 into four) and flag 0x1 for lines of
// kind 1 too.
struct DWQB_Tri_Options {
    int middle_min_slices, middle_max_arc_slices;
    int end_min_slices, end_max_arc_slices;
    int refinement, flags;
};
DWQB_Triangulation *DWQB_Triangulate_Outline(int bend_kind, double bend_y, double bend_z, int shear_selector,
                                             double selector_value, int torsion_kind, double torsion_y,
                                             double torsion_z, const DWQB_Tri_Options *options);
void DWQB_Free_Triangulation(DWQB_Triangulation *tri);
int DWQB_Tri_Node_Stresses(const DWQB_Tri_Node *node, const DWQB_Internal_Forces *f, double *out);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Triangulation *tri, const DWQB_Internal_Forces *f,
                                                  double *minimum, double *maximum);
int DWQB_Tri_Stresses_By_Position(const DWQB_Triangulation *tri, int position, const DWQB_Internal_Forces *f,
                                  double *minimum, double *maximum);
int DWQB_Tri_Stresses_By_Line(const DWQB_Triangulation *tri, int line_id, const DWQB_Internal_Forces *f,
                              double *minimum, double *maximum);
int DWQB_Tri_Node_Has_Index(const DWQB_Tri_Node *node, int key);
int DWQB_Tri_Node_Has_Line(const DWQB_Tri_Node *node, int key);

// ---------------------------------------------------------------------------------------------
// Evaluation hooks. Without a table every request yields no routine, so the general section
// model evaluates itself.
DWQB_Hook_Table *DWQB_Set_Hook_Table(DWQB_Hook_Table *table);
DWQB_Hook_Table *DWQB_Get_Hook_Table(void);
void *DWQB_Hook_Routine(const double *key);
int DWQB_Hook_Call(void *routine, void *a, void *b, void *c, void *d, void *e);
void *DWQB_Hook_Cached_Routine(void);
// Releases a cached routine through the table and forgets it (the section is cleared).
void DWQB_Hook_Release(void);

// ---------------------------------------------------------------------------------------------
// What the section builder needs: the extents of the section (0 when the stored ones are valid,
// 1 when computed), moving it by (dy, dz) and then turning it by an angle about the origin, the
// stress points of the builder's line model (0, 10 for a line missing from the list, or
// DWQB_ERR_TABLE_FULL) and its plate parts from the wall chains (0, or 11 for a missing line).
int DWQB_Extents(double *y_min, double *z_min, double *y_max, double *z_max);
int DWQB_Transform(const double *move_and_angle);
int DWQB_Fill_Line_Model(void);
int DWQB_Fill_Line_End_Codes(void);

// Called by the engine's clear and reset to release the general models built from the section;
// the general section model's layer registers it. Returns the one it replaces.
typedef void (*DWQB_Model_Release_Fn)(void);
DWQB_Model_Release_Fn DWQB_Set_Model_Release_Hook(DWQB_Model_Release_Fn hook);
void DWQB_Release_Section_Models(void);
