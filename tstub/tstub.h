// The equivalent T-stub in tension with two or four bolts per row: its working record, file form
// and dimension check, the factor alpha and the effective lengths of single rows and row groups,
// the admission rules for four bolts per row with the washer-distance checks, and the tension check.
#pragma once

#include <cstdio>

#include "fastener.h"
#include "plate_record.h"
#include "safety.h"

enum { TSTUB_MAX_ROWS = 20 };
enum { TSTUB_LOC_COLUMN_FLANGE = 0, TSTUB_LOC_END_PLATE = 1, TSTUB_LOC_EXTENSION = 2 };

struct TStub_Record {
    int bolts_per_row;          // 2 or 4
    int rows;                   // n_b, 1 .. 20
    int rows_individually;      // the rows of a group are taken with their single-row values
    int inner_row;              // 1 inner row, 0 end row
    int beside_stiffener;       // beside a stiffener (column flange) or the beam tension flange (end plate)
    int at_free_edge;           // at the free tension edge of the plate
    int extension_stiffener;    // an additional stiffener in the end-plate extension
    double e;                   // bolt axis to flange edge
    double p;                   // pitch of the rows
    double m;                   // bolt axis to web (or weld) face
    double m2;                  // bolt axis to stiffener or beam flange
    double e1;                  // bolt axis to the free end; <= 0.1: no free end
    double m1;                  // m_x of the extension
    double w_x;                 // gauge of the extension row; <= 0.1: b_p - 2e
    double b_p;                 // end-plate width
    double w;                   // four bolts: distance of the bolt axes
    double b_st;                // four bolts: width of web or tension stiffener
    double a_st;                // weld throat at the tension flange or stiffener
    int four_bolt_method;       // 0 research report, 1 dissertation, 2 handbook
    int leff_given;             // leff_1 and leff_2 are given
    int dp_check;               // washer-distance checks: 0 off, 1 errors, 2 warnings
    double leff_1;              // sum l_eff,1 (-1: not determined)
    double leff_2;              // sum l_eff,2
    Plate_Record flange;
    Plate_Record web_plate;
    int backing_plate;
    double t_p;                 // backing-plate thickness
    Fastener_Record fastener;
    int location;               // TSTUB_LOC_*
    int method;                 // 0 standard, 1 alternative method of mode 1
    double t_2;                 // thickness clamped with the flange; <= 0.1: as the flange
    double t_w;                 // four bolts: web thickness
    int ih2;                    // four bolts: 1 IH2, 0 IH4
    int tension_switch;         // 1 no weld check, 0 the web weld is checked
    int l_stub;
    int one_bolt_extension;
    double f_t_ed[TSTUB_MAX_ROWS];  // design tension per bolt and row, N
    int tension_mode;           // taken over from the general connection, not read here
    int loads_given;
    int tension_flag;           // write the maximum utilisation and the closing verdict
    const Safety_Factor_Set *safety;  // not owned
    double e_min;               // edge distance of the tension check
    double m_calc;              // lever arm m of the tension check
    int tension_option;         // 0 f_y/gamma_M0 and k2 0.9; 1 f_u/gamma_M2 and k2 1.0
    int weld_option;            // 1 shear strength of the weld, else the directional method
    double weld_extra;          // handed to the weld strengths, which ignore it
    // Backing-plate strengths (N/mm2); 0 takes the flange's.
    double f_y_bp;
    double f_u_bp;
    // results of the tension check
    int check_flags;            // bit 0: not computable or utilisation above 1
    double f_t_rd;
    double leff_used;
    double flange_weight;
    double reserved_result;
    double u_max;
};

// Working record of one bolt row for the effective lengths.
struct TStub_Row_Lengths {
    int individually;
    int beside;
    int inner;
    int stiffened;
    int free_edge;
    double m, e, e1, m2, p;
    double m_x;
    double b_p, w_x;
    double w, b_st, a_st;
    double alpha;
    double leff_nc_i, leff_cp_i;
    double leff_nc_si, leff_cp_si;
    double leff_nc_a, leff_cp_a;
    double leff_nc_sa, leff_cp_sa;
};

void TStub_Init(TStub_Record *r);
TStub_Record *TStub_Clear_Row(TStub_Record *r);
void TStub_Copy(const TStub_Record *source, TStub_Record *target);
int TStub_Check_Dimensions(TStub_Record *r, FILE *list, int boxes, int named);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int TStub_Write(FILE *file, TStub_Record *r);
int TStub_Read(FILE *file, TStub_Record *r);
int TStub_Test_Option(const TStub_Record *r);

double TStub_Alpha_Factor(FILE *list, int level, double m, double e, double m2);
void TStub_Leff_Column_Flange(TStub_Row_Lengths *row, FILE *list, int level);
void TStub_Leff_End_Plate(TStub_Row_Lengths *row, FILE *list, int level);
double TStub_Distance_M(int location, double b_f, double t_w, double w_s, double e, double m_1, double m_given,
                        FILE *list, int level);
double TStub_Distance_E(int location, double b, double b_2, double e, double e_1, FILE *list, int level);
int TStub_Effective_Lengths(TStub_Record *r, int end_plate, double d_p, FILE *list, int level, int pair);

int TStub_Check_Four_Bolts(TStub_Record *r, int location, double d_p, FILE *list, int boxes);
void TStub_Leff_Four_Bolts(TStub_Row_Lengths *row, int model, FILE *list, int level);
// The source of a four-bolt design model as the list cites it ("" for an unknown model).
const char *TStub_Four_Bolt_Citation(int model);
// The note that EN 1993-1-8 does not cover four bolts per row and which model designs them;
// connection 0 = IH4, 1 = IH2, anything else no label.
void TStub_Print_Four_Bolt_Reference(int model, int connection, FILE *list, int level);

int TStub_Check_Tension(TStub_Record *r, FILE *list, int level, int stop);
// Whether a backing plate of a column flange counts in mode 1 (EN 1993-1-8 6.2.4.3(2), (3)): it
// reaches from the flange edge to within 3 mm of the toe of the root radius or web weld,
// b_bp >= (b_fc - t_wc)/2 - s - 3, and extends beyond the outermost bolt rows in tension with
// their holes, l_bp >= span + d_0. s: root radius or weld leg; span: the distance of the outermost
// tension rows. 1 when it counts, 0 when not; with a list a plate that does not count says why (at
// every level), one that counts at level 1 and above.
int TStub_Backing_Plate_Counts(double b_bp, double l_bp, double b_fc, double t_wc, double s, double span, double d_0,
                               FILE *list, int level);
// The input report of the T-stub before its tension check; the flags go to the plate and bolt
// reports. Nothing without a record or a list.
void TStub_Print_Input(const TStub_Record *r, FILE *list, int flags);
