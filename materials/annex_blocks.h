// The EN 1993 and EN 1999 blocks of a national annex set: records and recommended defaults.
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
    int option;                 // variant number: non-zero when the annex follows the German annex
    Nad_EC3_1_Values ec3_1;
    Nad_EC3_8_Values ec3_8;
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
void Nad_EC9_Defaults(Nad_EC9_Block *b);
