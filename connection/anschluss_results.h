// The results of one verification run of a connection: per load case two side results (right,
// then left), the case's largest utilisation and its status word. The record's `results` points at
// one element per load case of its load set. Utilisations are plain ratios; 0 means not computed
// and a value below -0.001 marks a check that could not be carried out.
#pragma once

// One side in one load case: the utilisations that the drivers and the tables read.
struct Anschluss_Side_Result {
    // Section checks at the connection faces: beam at the face, column (two values), beam at the
    // end of the haunch.
    double u_sigma_b, u_sigma_b2;
    double u_sigma_c, u_sigma_c2;
    double u_sigma_v, u_sigma_v2;
    // The joint: bending or M-N-V interaction, bolts in shear and bearing (two legs), the shear
    // resistances of column web, beam (plastic), end plate, column flange and beam web.
    double u_m;
    double u_v, u_v2;
    double u_wp, u_pl, u_ep, u_cf, u_bw;
    double u_sb;    // welds
    double u_ss;    // stiffeners and ribs
    double u_max;   // the largest utilisation of the side (an error marker wins)
    int status;
};

// One load case (element i belongs to load case i + 1).
struct Anschluss_Result_Array {
    Anschluss_Side_Result side[2];
    double case_u_max;
    int case_status;
};
typedef Anschluss_Result_Array Anschluss_Case_Result;
