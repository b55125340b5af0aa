// Joint resistance under N, M and V as a linear program: the joint model (tension rows,
// compression rows, groups, forces, options), the result record and the solve.
// The row forces and the load-increase factor come from lp_solve; its header stays in joint_lp.cpp.
#pragma once

// Option bits of jointNMV_Model::flags (and of jointNMV_Result::flags).
enum : int {
    JOINTNMV_NO_NM = 0x100,                 // result: no N/M part
    JOINTNMV_NO_V = 0x200,                  // result: no V part
    JOINTNMV_NO_INTERACTION = 0x1000,       // no bolt interaction rows
    JOINTNMV_LINEAR = 0x2000,               // linear tension distribution about z0
    JOINTNMV_LINEAR_STIFF = 0x4000,         // ... weighted by the row stiffnesses
    JOINTNMV_NEUTRAL_AXIS = 0x8000,         // neutral-axis mode
    JOINTNMV_NEUTRAL_AXIS_AUTO = 0x10000,   // ... axis found elastically
    JOINTNMV_DN_ZERO = 0x10000000,          // result: |dN| <= tol while |dM| > tol
    JOINTNMV_DM_ZERO = 0x20000000,          // result: |dM| <= tol while |dN| > tol
    JOINTNMV_DV_ZERO = 0x40000000,          // result: |dV| <= tol
};

// Row flags.
enum : int {
    JOINTNMV_ROW_OFF = 0x1,           // row (or group) switched off
    JOINTNMV_ROW_SHEAR_IN_TENSION = 0x1000,  // tension row: no shear unless in tension
};

// Result codes in jointNMV_Result::error.
enum : int {
    JOINTNMV_OK = 0,
    JOINTNMV_ERR_MEMORY = 1,
    JOINTNMV_ERR_MODEL = 2,
    JOINTNMV_ERR_LP = 3,
    JOINTNMV_ERR_NUMERIC = 4,
    JOINTNMV_ERR_INFEASIBLE = 5,
    JOINTNMV_ERR_UNBOUNDED = 6,
    JOINTNMV_ERR_DEGENERATE = 7,
    JOINTNMV_ERR_NOT_CARRIED = 8,     // a load is given but no active row can carry it
};

struct jointNMV_Tension_Row {
    double FtR;   // tension resistance
    double FvR;   // shear resistance of the row
    double z;     // position
    double K;     // stiffness (weight of the linearisation)
    int flags;    // JOINTNMV_ROW_OFF, JOINTNMV_ROW_SHEAR_IN_TENSION
};

struct jointNMV_Compression_Row {
    double FcR;     // compression resistance
    double unused;  // kept for the record layout, not read here
    double z;
    double K;
    int flags;
};

struct jointNMV_Group {
    double R;   // common resistance of the rows from..to
    int from;   // first row index (0-based)
    int to;     // last row index, inclusive
    int flags;  // JOINTNMV_ROW_OFF
};

struct jointNMV_Model {
    int flags;
    int nT, nC, nTG, nCG;
    jointNMV_Tension_Row* tension;
    jointNMV_Compression_Row* compression;
    jointNMV_Group* tension_groups;
    jointNMV_Group* compression_groups;
    double dN, dM, dV;   // load direction (variable forces)
    double N0, M0, V0;   // constant forces
    double ft, fv;       // bolt interaction factors
    double tol;          // forces below this count as zero
    int ref;             // reference tension row of the linearisation
    double z0;           // pivot of the linearisation
    int dir;             // neutral-axis mode: tension side (+1 above the axis, -1 below)
    double zNA;          // prescribed neutral axis
};

struct jointNMV_Result {
    int flags;
    int error;
    int nT, nC, nTG, nCG;
    // After a reset the array lengths; after a solve the active counts.
    int n_tension, n_compression, n_shear, n_tension_groups, n_compression_groups, n_interaction;
    double* Ft;
    double* Fc;
    double* V;      // row shear forces, with the sign of the given dV
    double* Ut;
    double* Uc;
    double* Uv;
    double* UTG;
    double* UCG;
    double* UNMV;
    int* tension_state;
    int* compression_state;
    int* shear_state;
    int* tension_group_state;
    int* compression_group_state;
    int* interaction_state;
    int dir;
    double zNA;
    double N, M, V_total;   // internal resultants
    double dN, dM, dV, N0, M0, V0;
    double Vzug, Vmax, Vmin;
    double resN, resM, resV;
    double Ft_total, Fc_total;
    double zt, zc, lever;
    double U;
    double factor;
};

// State bits of the per-entry state arrays.
enum : int {
    JOINTNMV_STATE_INACTIVE = 0x1,
    JOINTNMV_STATE_NO_SHEAR_SUM = 0x1000,
};

jointNMV_Model* jointNMV_Create_Model(int nT, int nC, int nTG, int nCG);
void jointNMV_Reset_Model(jointNMV_Model* model);
jointNMV_Model* jointNMV_Clear_Loads(jointNMV_Model* model);
void jointNMV_Free_Model(jointNMV_Model* model);

jointNMV_Result* jointNMV_Create_Result(int nT, int nC, int nTG, int nCG);
void jointNMV_Reset_Result(jointNMV_Result* result);
void jointNMV_Free_Result(jointNMV_Result* result);

// Solves the linear program of the model into the result. Returns 1 on success (also when
// there is no load to carry), 0 on failure; result->error holds the code either way.
[[nodiscard]] int jointNMV_Solve(jointNMV_Model* model, jointNMV_Result* result);

// The solves of a thread share one lp_solve model; this deletes it (the next solve makes it anew).
void jointNMV_Release_Solver();
