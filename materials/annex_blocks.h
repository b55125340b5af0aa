// The EN 1993, EN 1995, EN 1996 and EN 1999 blocks of a national annex set: records and
// recommended defaults.
#pragma once

struct Nad_EC3_1_Values {
    int layout;                 // form in which the record was read (5 after the defaults)
    double gamma_M0;            // persistent and transient situations
    double gamma_M1;
    double gamma_M2;
    double gamma_M0_acc;        // accidental situation
    double gamma_M1_acc;
    double gamma_M2_acc;
    int apply_f_general;        // modification factor f applied in the general LT-buckling case
    double gamma_M_fi;          // fire
    double lambda_LT0;
    double beta;
    int f_given;
    double f;
    int kc_from_table;
    double kc;
    double e0_elastic[5];       // bow imperfection denominators, curves a0, a, b, c, d
    double e0_plastic[5];
};

struct Nad_EC3_8_Values {
    int layout;
    double gamma_M3;
    double gamma_M4;
    double gamma_M5;
    double gamma_M6_ser;
    double gamma_M7;
    double gamma_M3_ser;
    int shear_lag_note;
    double eta;
    double gamma_Mf_dt_low;     // fatigue: damage tolerant, low consequence
    double gamma_Mf_sl_low;     // safe life, low consequence
    double gamma_Mf_dt_high;
    double gamma_Mf_sl_high;
    double gamma_M_ser;         // crane runways
    double gamma_Mu;            // anchorage
};

struct Nad_EC3_Block {
    int option;                 // option number of the annex header: non-zero for the German rules
    Nad_EC3_1_Values ec3_1;
    Nad_EC3_8_Values ec3_8;
};

// EN 1995 (timber). Switches are 0 or 1; "NA" names a clause of the German national annex.
struct Nad_EC5_Block {
    int option;                 // copy of the annex header's option number
    int layout;                 // form read; 17 after the defaults
    int na1_table;              // 2.3.1.2(2)P: load-duration classes by Table NA.1
    int na11;                   // 8.3.1.2: rule NA.11 for penetration depths > 4 d
    double gamma_M_lvl;         // Table 2.3: LVL, plywood, OSB
    double gamma_M_boards[5];   // particleboard, hard, medium, MDF and soft fibreboard
    double gamma_M_connections;
    double gamma_M_punched;     // punched metal plates
    double gamma_M_steel;       // steel in connections
    double gamma_M_plaster;     // plasterboard
    int na4_table;              // 3.1.3: modification factors by Table NA.4
    int na15_table;             // 8.3.2: f_ax, f_head of profiled nails by Table NA.15
    int threaded_rods;          // 8.5.3(2)
    int ltb_annex;              // 6.3.3(7): lateral-torsional buckling check by the annex
    int simplified_fasteners;   // 8.2.4(1)
    int na1_index_b;
    int fire_switch;            // stored with gamma_M fire
    double gamma_M_solid;       // persistent and transient
    double gamma_M_glulam;
    double gamma_M_accidental;
    double gamma_M_fire;
    double k_mod[5][3];         // load-duration class (permanent .. very short) x service class 1..3
    double k_def[3];            // service classes 1..3
    double w_limits[6];         // l/n: w_inst normal, cantilever; w_fin ...; w_net,fin ...
    int kcr_rule;               // 6.1.7: 1 = 0.67 / 1.00, 2 = the German annex's rule
    int net_deflection_comb;    // 1 characteristic combination, else quasi-permanent
    double kcr_solid;           // solid and glued laminated timber
    double kcr_other;
    int na20;                   // 9.2.4.2: reduced capacity at horizontal joints
    int na21;                   // 9.2.4.2: capacity raised 20 % at sill pressure
    int na816;                  // 6.1: reduced tensile strength, symmetric tension joints
    int na7;                    // 8.6: hole diameter in steel parts raised by 1 mm
    double kshape_factor;       // torsion: k_shape = 1 + factor h/b
    double kshape_max;
    double nci_factor;          // relative slenderness for LTB (glulam only)
    double gamma_M_clt;         // cross-laminated timber
};

// EN 1996 (masonry).
struct Nad_EC6_Block {
    int option;
    double gamma_M;             // persistent and transient
    double gamma_M_acc;         // accidental
    double gamma_M_eq;          // earthquake
    double gamma_M_ser;         // serviceability
};

struct Nad_EC9_Block {
    int option;
    int layout;
    double gamma_M0;            // cross-section failure
    double gamma_M1;            // instability
    double gamma_M2;            // tension fracture
    double gamma_Mp;            // pin connections
    double gamma_Mw;            // welded connections
    double gamma_Ms_ser;
    double gamma_Ms_ult;
    double gamma_Ma;            // bonded connections
    double gamma_Mp_ser;
    double C;
};

void Nad_EC3_1_Defaults(Nad_EC3_1_Values *v);
void Nad_EC3_8_Defaults(Nad_EC3_8_Values *v);
void Nad_EC3_Defaults(Nad_EC3_Block *b);
void Nad_EC5_Defaults(Nad_EC5_Block *b);
void Nad_EC6_Defaults(Nad_EC6_Block *b);
void Nad_EC9_Defaults(Nad_EC9_Block *b);
