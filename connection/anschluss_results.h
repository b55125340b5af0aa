// The results of one calculation of a connection: per load case two side results (right, then
// left), the case's largest utilisation and its status word. The record's `results` points at one
// element per load case of its load set. Units N, N mm, mm, N/mm², degrees; a value above 0.001
// counts as present, 0 as not computed, and a utilisation below -0.001 marks a check that could not
// be carried out (it wins over every positive utilisation when maxima are formed).
#pragma once

#include "anschluss_record.h"

enum {
    ANSCHLUSS_RESULT_ROWS = 20,   // bolt rows of a side
    ANSCHLUSS_RESULT_GROUPS = 19  // bolt groups of a side (groups 1 to 19)
};

// What the basic components take from the side as a whole: the transformation parameter, the
// longitudinal stresses, the column stiffener at the loaded flange, the beam class and V_Ed. The
// side driver clears it at the start of every side.
struct Anschluss_Transformation_Block {
    double beta;              // beta_j, 0 to 2
    double sigma_com_c;       // sigma_com,Ed in the column web (0 when not in compression)
    double v_ed_mv;           // V_Ed of the beam for the moment-shear interaction
    double sigma_com_b;       // sigma_com,Ed in the beam web at the end of the haunch
    int beam_class;           // cross-section class of the beam (1 to 4)
    int flange_stiffener;     // a column stiffener stands at the flange the component loads
    int beam_stiffener_used;  // component 20 takes the beam's stiffeners into account
};

// The resistances of the basic components of one side in one load case, in the order of their
// numbers; rows and groups are stored first row first, group tables hold 0-based row numbers.
struct Anschluss_Component_Results {
    double gk1_v_wp_rd;                                 // V_wp,Rd of the column web panel
    double gk2_f_c_wc_rd[2];                            // F_c,wc,Rd at the lower and the upper flange
    double gk3_f_t_wc_rd;                               // single value (flange, cleat row, group)
    double gk3_row[ANSCHLUSS_RESULT_ROWS];              // F_t,wc,Rd per bolt row
    double gk3_group[ANSCHLUSS_RESULT_GROUPS];          // per column bolt group
    double gk4_f_t_fc_rd;
    double gk4_b_eff;                                   // its effective width (welded side)
    double gk4_row[ANSCHLUSS_RESULT_ROWS];
    double gk4_l_eff[ANSCHLUSS_RESULT_ROWS];            // effective length per row (b_eff,t,wc of component 3)
    double gk4_group_l_eff[ANSCHLUSS_RESULT_GROUPS];    // summed effective length per column group
    double gk4_group[ANSCHLUSS_RESULT_GROUPS];
    int gk4_group_rows[ANSCHLUSS_RESULT_GROUPS][2];     // first and last row of each column group
    double gk5_f_t_ep_rd;
    double gk5_l_eff_group;                             // effective length of the governing group
    double gk5_row[ANSCHLUSS_RESULT_ROWS];
    double gk5_l_eff[ANSCHLUSS_RESULT_ROWS];            // effective length per row (b_eff,t,wb of component 8)
    double gk5_group_l_eff[ANSCHLUSS_RESULT_GROUPS];    // summed effective length per end-plate group
    double gk5_group[ANSCHLUSS_RESULT_GROUPS];
    int gk5_group_rows[ANSCHLUSS_RESULT_GROUPS][2];     // first and last row of each end-plate group
    double gk6_f_t_rd;                                  // flange cleat in bending
    double gk7_f_c_fb_rd[2];                            // F_c,fb,Rd at the lower and the upper flange
    double gk7_v_pl_rd;                                 // plastic shear resistance of the beam
    int rib_present[2];                                 // a triangular rib at the lower, upper flange
    int rib_ineffective[2];                             // and its check found it ineffective
    double rib_dv_rd[2];                                // the rib routine's shear slot (not read)
    double gk8_f_t_wb_rd;
    double gk8_row[ANSCHLUSS_RESULT_ROWS];
    double gk8_group[ANSCHLUSS_RESULT_GROUPS];
    double gk9_n_t_rd;                                  // tension plate of a welded side
    double gk10_f_t_rd;                                 // bolts of a full row in tension
    double gk11_f_v_rd;                                 // bolts of a full row in shear
    double gk11_f_v_rd_2;                               // second leg of flange cleats
    double gk12_f_b_rd_cleat[2];                        // cleat rows on the column and the beam flange
    double gk12_row[ANSCHLUSS_RESULT_ROWS];             // F_b,Rd per end-plate bolt row
    double gk12_f_b_rd;                                 // F_b,Rd of all shear rows together
    double gk15_f_c_e_rd;                               // end plate on the separation layer
    double u_tt;                                        // utilisation of the separation layer
    double u_ts;                                        // utilisation of its bolts
    double gk19_f_w_rd;                                 // weld F_w,b,w,Rd of the upper (tension) flange
    double gk19_f_w_rd_lower;                           // and of the lower (compression) flange
    double gk15_companion;                              // companion value of F_c,e,Rd
    double gk20_f_c_v_rd[2];                            // haunch at the lower and the upper flange
    Anschluss_Transformation_Block transform;
};

// What the lever arm and the rotational stiffness of a side read besides its forces and
// resistances and the row model. The model step writes the row counts, the axis depth, the haunch
// value and the layer area; the basic components write the widths, lengths and lever distances.
struct Anschluss_Stiffness_Row {
    double b_eff_t_wc;   // component 3: b_eff,t,wc of the row (0 when the row takes no part)
    double l_eff_fc;     // component 4: l_eff of the column flange
    double m_fc;         // and its m
    double m_2_fc;       // and the lever distance m_2 of the outer bolts of a four-bolt row
    double l_eff_ep;     // component 5: l_eff of the end plate
    double m_ep;         // and its m
    double m_2_ep;       // and m_2
    double share_f;      // flange-part share of a row the four-bolt method splits; 0 not split
};
struct Anschluss_Stiffness_Inputs {
    double b_eff_c_wc;       // component 2: b_eff,c,wc
    double b_eff_t_wc;       // component 3 of a welded side: b_eff,t,wc at the tension flange
    Anschluss_Stiffness_Row row[ANSCHLUSS_RESULT_ROWS];
    int rows_grouped;        // row count with the rows in groups
    int rows_individual;     // row count with the rows considered individually
    double axis_depth;       // member axis below the beam's tension-side face
    double haunch;           // haunch value at the face: below -0.1 a haunch of that depth below the beam
    double layer_area;       // A_eff of the thermal separation layer
};

// The cover-plate splice of one beam in one load case: the forces its load split gives the flanges
// and the web, and the utilisations of its checks (0 not checked, -1 failed).
struct Lasche_Flange_Result {
    double u_stress;         // beam flange stresses
    double stress_ratio;     // sigma / sigma_Rd before the utilisation rule
    double cleared[2];       // cleared with the stress utilisation
    double u_outer;          // outer plate (and the beam flange as a plate)
    double u_inner;          // inner plates
    double u_shear;          // bolts in shear
    double u_bearing;        // bolts in bearing
    double u_max;            // governing value of the flange
};
struct Lasche_Side_Result {
    double n_fo;                    // force of the top flange (N)
    double n_w, m_y_w, v_z_w;       // web: N, Nmm, N
    double n_fu;                    // force of the bottom flange (N)
    Lasche_Flange_Result top, bottom;
    double u_web_sigma, u_web_tau, u_web_v;  // beam web: normal, shear and comparison stress
    double u_web_stress;            // the largest of the three
    double u_web_plates;            // web plates (and the web as a plate)
    double u_web_shear;             // web bolts in shear (and the shear in the bolt pattern)
    double u_web_bearing;           // web bolts in bearing
    double u_web_max;               // governing value of the web
    double u_face_sigma, u_face_ct; // beam section at the face: stresses, c/t ratio
    double u_max;                   // the plates' maximum U_l (-1 failed)
};

// One side in one load case, in thirteen groups.
struct Anschluss_Side_Result {
    // 1. Design values at the connection face (axial forces positive in compression, moments
    // positive with tension at the top), written before any component or check runs.
    double n_d, m_d, v_d;        // beam at the connection face
    double n_c, m_c, v_c1;       // column at the lower boundary of the panel
    double n_c2, m_c2, v_c2;     // column at the upper boundary
    double n_d2, m_d2, v_d2;     // beam of the other side
    double m_d_conn;             // beam moment at the connection for section checks and splices
    double n_v_d, m_v_d, v_v_d;  // haunched beam at the end of the haunch
    double m_j1, m_j2;           // moments of the two beams on the column web panel
    double alpha_2;              // inclination of the other side's beam
    double h_2, t_fo_2, t_fu_2;  // the other side's beam section at the face
    double h_face_2;             // its depth along the face
    // 2. Flange forces and the shares of the shear force.
    double n_b_t, n_b_c;
    double v_b_t, v_b_c, v_b_w;
    // 3. and 4.
    int mirrored;                // computed on the mirrored model
    int force_kind;              // 0 bending, 1 both flanges compressed, 2 both in tension
    // 5. The side as transformed into the calculation model.
    Anschluss_Side side_model;
    // 6. Section checks at the connection faces: beam, column, beam at the end of the haunch.
    double u_sigma_b, u_sigma_b2, sigma_b_aux;
    double u_sigma_c, u_sigma_c2, sigma_c_aux;
    double u_sigma_v, u_sigma_v2, sigma_v_aux;
    // 7. Component results, cleared for every load case by Nchw_Clear_Side_Result.
    Anschluss_Component_Results components;
    // 8. Joint resistances and utilisations.
    double f_t_rd_weld, f_rd_weld;     // welded side: tension flange, after the compression zone
    double f_c_rd_lower, f_c_rd_upper;
    double f_tr_rd[ANSCHLUSS_RESULT_ROWS];    // per bolt row for bending
    double m_j_rd;
    double n_j_t_rd;
    double u_m;                               // bending, or the M-N-V interaction
    double f_tr_t_rd[ANSCHLUSS_RESULT_ROWS];  // per bolt row for pure tension
    double f_vr_rd[ANSCHLUSS_RESULT_ROWS];    // shear per bolt row
    double v_j_rd, v_j_b_rd;
    double u_v, u_v2;                         // bolts in shear and bearing (leg 2 of cleats)
    double n_j_c_rd;
    double v_wp_rd, v_pl_rd, v_ep_rd, v_cf_rd, v_bw_rd;
    // component 1's V_wp,Rd, kept also where the side's check ended early (the panel of both sides)
    double v_wp_rd_component;
    double u_wp, u_pl, u_ep, u_cf, u_bw;
    double u_sbw;                             // shear buckling of a bracket's slender web, with bending
    double u_sb;                              // welds
    double u_ss;                              // stiffeners and ribs
    double u_gk;                              // partial internal forces
    double u_gk_computed;                     // the largest of them verified, also when u_gk marks an error
    double u_sc;                              // buckling
    double u_sw;                              // elastic shear panel
    double u_z;                               // bolted tension plate
    double u_max;                             // largest utilisation of the side (an error marker wins)
    double verification_value;                // a further value of the verification driver
    double mnv_h_c, mnv_h_t;                  // M-N-V resultants: distances from the compression point
    double mnv_f_c, mnv_f_t;                  // and forces
    // 9. Stiffness (1e20 and more is infinite).
    double s_j, s_j_ini, phi_j;
    // 10. Bit n-1: basic component n computed; bit 21: tension rows limited to the elastic tension zone.
    int status;
    // 11. Values of the verification driver and the splice plates.
    double u_zp;                              // intermediate plate
    // 12.
    double f_vr_rd_plain[ANSCHLUSS_RESULT_ROWS];  // shear per row before its reduction by tension
    int tension_bolt_rows;                    // rows of the side model with bolts in tension (n_g)
    // The bolt-row model of a bolted side as the design-values step lays it out, row 1 farthest
    // from the compression point; `side_model.rows` rows, the first `tension_bolt_rows` in tension.
    int elastic_rows;                                // n_e: rows in the elastic tension zone (n_g <= n_e)
    int shear_rows;                                  // m: the lowest m rows carry shear
    double row_lever[ANSCHLUSS_RESULT_ROWS];         // h_r above the compression point (0 or less below it)
    int row_tension_bolts[ANSCHLUSS_RESULT_ROWS];    // n_t,r: bolts of the row that count in tension
    int row_shear_bolts[ANSCHLUSS_RESULT_ROWS];      // n_v,r: bolts of the row that count in shear
    // 1 when the lever arm and the compression force come from the M-N-V distribution's resultants,
    // 0 when they refer to the bolt-row forces (z_eq of the stiffness chapter); written with M_j,Rd.
    int lever_arm_flag;
    // 13. What the lever arm and the stiffness read besides the row model above.
    Anschluss_Stiffness_Inputs stiffness_in;
    // 14. Oriented side data of the load case: the intermediate plate's overhang at the tension and
    // at the compression flange (welded sides) and the side's spacing list in model-row order.
    double h_zw_tension, h_zw_compression;
    double row_list[ANSCHLUSS_RESULT_ROWS];
    // 15. The cover-plate splice.
    Lasche_Side_Result splice;
    // 16. Bit n-1: basic component n could not be computed in this case; in refused_components
    // also where a rule of the standard refuses the design there (not an error of the computation).
    int failed_components;
    int refused_components;
    // The rule that refuses component 4 of a welded flange: 1 its effective width (EN 1993-1-8
    // 4.10(3)), 2 the welds below the flange's resistance (4.10(6)); 0 none.
    int refused_flange_rule;
};

// One load case (element i belongs to load case i + 1).
struct Anschluss_Case_Result {
    Anschluss_Side_Result side[2];  // right, left
    double case_u_max;              // largest utilisation over both sides (an error marker wins)
    int case_status;                // OR of the two sides' status words
    int not_applicable;             // the method does not apply in this case
};
// The array of a record is its elements one after the other; the name stays for its readers.
typedef Anschluss_Case_Result Anschluss_Result_Array;
