// The EN 1990, EN 1991 and EN 1992 parts of a national annex set: the load and combination
// factors, the EN 1991 value tables and the concrete parameters, with their default fills. Their
// text forms, the table files and the sheets stay in the annex layer.
#pragma once

#include <optional>
#include <string>
#include <vector>

// ---- EN 1990 ----------------------------------------------------------------------------------
// One layout number and 383 factors, numbered 1 to 383 in storage order (value n at values[n-1]):
//   1-56    buildings: 4 situations x 7 actions x (gamma_sup, gamma_inf)
//   57-104  buildings: 12 categories x (psi0, psi1, psi2, psi2E)
//   105-224 bridges: 4 situations x 15 actions x (gamma_sup, gamma_inf)
//   225-266 road bridges: 14 rows x (psi0, psi1, psi2)
//   267-287 footbridges: 7 rows x (psi0, psi1, psi2)
//   288-380 railway bridges: 31 rows x (psi0, psi1, psi2)
//   381-383 railway bridges: the factor a for 1, 2, 3 and more loaded tracks
// Situations: 0 persistent and transient, 1 accidental, 2 earthquake, 3 serviceability and fatigue.
enum {
    NAD_EC0_VALUES = 383,
    NAD_EC0_BUILDING_ACTIONS = 7,
    NAD_EC0_CATEGORIES = 12,
    NAD_EC0_BRIDGE_ACTIONS = 15,
    NAD_EC0_ROAD_ROWS = 14,
    NAD_EC0_FOOT_ROWS = 7,
    NAD_EC0_RAIL_ROWS = 31,
};

struct Nad_EC0_Block {
    int layout;                        // layout of the section read; the writer writes 5
    double values[NAD_EC0_VALUES];
};

// The markers in the psi1 cells of the railway rows that stand for the factor a.
inline constexpr double NAD_EC0_MARK_A = -0.1;        // LM 71, SW/0
inline constexpr double NAD_EC0_MARK_A_EARTH = -0.2;  // horizontal earth pressure

// Positions (0-based into values) of the groups.
inline constexpr int Nad_EC0_Building_Gamma(int situation, int action) { return 14 * situation + 2 * action; }
inline constexpr int Nad_EC0_Category(int j) { return 56 + 4 * j; }
inline constexpr int Nad_EC0_Bridge_Gamma(int situation, int action) { return 104 + 30 * situation + 2 * action; }
inline constexpr int Nad_EC0_Road(int row) { return 224 + 3 * row; }
inline constexpr int Nad_EC0_Foot(int row) { return 266 + 3 * row; }
inline constexpr int Nad_EC0_Rail(int row) { return 287 + 3 * row; }
inline constexpr int Nad_EC0_Factor_A(int tracks_index) { return 380 + tracks_index; }

// Layout 0, every value 0 and then the recommended factors.
void Nad_EC0_Defaults(Nad_EC0_Block *b);

// ---- EN 1991 ----------------------------------------------------------------------------------
enum { NAD_EC1_TABLES = 10, NAD_EC1_SETTINGS = 10 };

// One value table: its shape from the definitions file, its values from a value file entry.
struct Nad_EC1_Table {
    std::string title;
    std::string subtitle;
    std::optional<std::string> annex_text;   // the line behind "~TAB<k>" of the entry last read
    std::string word;                        // the word ending the dimension line
    int columns = 0;                         // n
    int rows = 0;                            // m
    int valid = 0;
    int first_group[4] = {};
    int second_group[4] = {};                // its first two less the first two of the first group
    std::vector<double> values;              // row j, column i at i + j * columns
};

struct Nad_EC1_Tables {
    int kind;                                // 1 or 2
    int data1;                               // second and third number of "~DATA"
    int data2;
    int settings[NAD_EC1_SETTINGS];          // "~TAB99"
    std::optional<Nad_EC1_Table> tables[NAD_EC1_TABLES];   // table k at [k - 1]
};

// What every reset of the set does to the tables before the standard entry is read: the values
// of the defined tables 0, every table invalid and without annex text, the settings 0, the data
// values 2 and 2. The definitions (titles, shapes) stay.
void Nad_EC1_Clear_Values(Nad_EC1_Tables *t);

// ---- EN 1992 ----------------------------------------------------------------------------------
// Lengths in cm. A mode switch is 1 (the value is used as it stands) or 2 (the value is the
// factor of the code's formula). Situation index 0 persistent and transient, 1 fatigue,
// 2 earthquake, 3 accidental.
enum { NAD_EC2_EXPOSURES = 12, NAD_EC2_SURFACES = 4, NAD_EC2_SITUATIONS = 4 };

struct Nad_EC2_Block {
    int option;                        // annex option number; non-zero follows the German annex
    int layout;                        // layout of the section read; 20 after a default fill
    char exposure_names[NAD_EC2_EXPOSURES][5];
    char surface_names[NAD_EC2_SURFACES][11];
    char situation_names[NAD_EC2_SITUATIONS][21];
    double c_min_dur[NAD_EC2_EXPOSURES];       // 4.4.1.2(5)
    double dc_dur_gamma[NAD_EC2_EXPOSURES];    // 4.4.1.2(6)
    double gamma_c[NAD_EC2_SITUATIONS];        // 2.4.2.4(1)
    double gamma_s[NAD_EC2_SITUATIONS];
    double gamma_c_sls;                        // 2.4.2.4(2)
    double gamma_s_sls;
    double dc_dev;                             // 4.4.1.3(1)P
    double dc_dur_st;                          // 4.4.1.2(7)
    double dc_dur_add;                         // 4.4.1.2(8)
    double alpha_cc;                           // 3.1.6(1)P
    double alpha_ct;                           // 3.1.6(2)P
    double alpha_cc_pl;                        // 12.3.1(1)
    double alpha_ct_pl;
    double alpha_lcc;                          // 11.3.5(1)
    double alpha_lct;                          // 11.3.5(2)
    double gamma_ce;                           // 5.8.6(3)
    double as_min_beam;                        // 9.2.1.1(1)
    double as_min_column;                      // 9.5.2(2)
    double as_vmin_wall;                       // 9.6.2(1)
    double as_min_beam_floor;
    double as_min_column_floor;
    double redist_k[6];                        // 5.5(4) k1..k6
    double spare_factor;
    double c_rd_c;                             // 6.2.2(1), times gamma_C
    double v_min;
    double k1_shear;
    double nu_shear;                           // 6.2.2(6)
    double nu_torsion;                         // 6.3.2(4)
    double c_lrd_c;                            // 11.6.1(1)
    double v_lmin;
    double k1_light;
    double nu_light;                           // 11.6.1(2)
    double nu_light_torsion;
    double cot_theta_min;                      // 6.2.3(2)
    double cot_theta_max;
    double nu1;                                // 6.2.3(3)
    double nu1_light;                          // 11.6.2(1)
    double alpha_cw;                           // 6.2.3(3)
    double k_flange;                           // 6.2.4(6)
    double joint_c[NAD_EC2_SURFACES];          // 6.2.5(1)
    double joint_mu[NAD_EC2_SURFACES];
    double joint_nu[NAD_EC2_SURFACES];
    double rho_w_min;                          // 9.2.2(5)
    double cot_theta_f_tension;                // 6.2.4(4)
    double cot_theta_f_compression;
    double k_p;                                // 12.6.3(2)
    double crack_k3;                           // 7.3.4(3)
    double crack_k4;
    double fatigue_k1;                         // 6.8.7(1)
    double gamma_f_fat;                        // 6.8.4(1)
    double deflection_k[5];                    // 7.4.2(2)
    double bar_spacing_k1;                     // 8.2(2)
    double beta1;                              // 9.2.1.2(1)
    double beta2;                              // 9.2.1.4(1)
    double theta0_inverse;                     // 5.2(5)
    double gamma_m_fi;                         // EN 1992-1-2 2.3(2)
    double lambda_c_factor;                    // EN 1992-1-2 3.3.3(1)
    double fire_k;                             // EN 1992-1-2 6.4.2.1(3)
    double fire_km;                            // EN 1992-1-2 6.4.2.2(2)
    double lambda_lim;                         // 5.8.3.1(1)
    double bridge_gamma_c[NAD_EC2_SITUATIONS]; // EN 1992-2 2.4.2.4(1)
    double bridge_gamma_s[NAD_EC2_SITUATIONS];
    double bridge_alpha_cc;
    double bridge_alpha_ct;
    double bridge_c_rd_c;
    double bridge_v_min;
    double bridge_k1;
    double bridge_cot_theta_min;
    double bridge_cot_theta_max;
    double bridge_alpha_cw;
    double bridge_nu1;
    double bridge_fatigue_k1;
    double stress_k[5];                        // EN 1992-2 7.2 k1..k5
    double bridge_as_min_column;
    double bridge_as_min_column_floor;
    double r_sup[2];                           // EN 1992-2 5.10.9(1)P
    double r_inf[2];
    int as_min_beam_mode;                      // first of the 19 mode and class switches
    int as_min_column_mode;
    int as_vmin_wall_mode;
    int k2_mode;
    int k4_mode;
    int v_min_mode;
    int nu_mode;
    int v_lmin_mode;
    int nu_light_mode;
    int nu1_mode;
    int nu1_light_mode;
    int rho_w_min_mode;
    int lambda_c_mode;
    int fire_steel_class;                      // 0 class N, 1 class X
    int hsc_class;                             // 1, 2 or 3
    int lambda_lim_mode;
    int bridge_as_min_column_mode;
    int bridge_v_min_mode;
    int bridge_nu1_mode;                       // last of the 19 switches
    double reserved_1;
    double reserved_2;
    int reserved_switch;                       // 0 to 2
};

// The recommended values of EN 1992 (option 0, layout 20).
void Nad_EC2_Defaults(Nad_EC2_Block *b);
// The fill for a concrete code: 4 (EN 1992-1-1) and 21 (EN 1992-2) give the EN 1992 defaults,
// any other code the second set (the joint coefficients by the concrete edition switch);
// stress_k, r_sup and r_inf then keep what the block held.
void Nad_EC2_Standard_Defaults(int code, Nad_EC2_Block *b);
