// The connection record of the component method: header (partial factors, material, template
// fastener, component mask and calculation switches), the geometry of column, two sides, plates,
// strap and cover-plate sets with its switches, the load set, print settings and the results.
// Lengths mm, angles degrees, forces N, moments Nmm; flags 0 or 1 unless listed. The values in
// the comments are those after clearing unless a field says otherwise.
#pragma once

#include "fastener.h"
#include "lasche_set.h"
#include "last_set.h"
#include "mat_record.h"
#include "oliprops.h"
#include "plate_record.h"
#include "profile_record.h"
#include "safety.h"
#include "weld_data.h"

// The results of a calculation, one element per load case (connection/anschluss_results.h).
struct Anschluss_Case_Result;

enum {
    ANSCHLUSS_MAX_ROWS = 20,   // bolt rows of a side, and pitches of the tension strap
    // Components 1 to 8, 10 to 12, 19 and 20 (bit n-1 = component n): 790271.
    ANSCHLUSS_DEFAULT_COMPONENT_MASK = 0xC0EFF
};

// Connection kinds (`kind`) and side connection types (`connection_type`).
enum { ANSCHLUSS_KIND_BRACKET = 0, ANSCHLUSS_KIND_SPLICE = 1, ANSCHLUSS_KIND_FRAME = 2, ANSCHLUSS_KIND_HEAD = 3 };
enum { ANSCHLUSS_WELDED = 0, ANSCHLUSS_END_PLATE = 1, ANSCHLUSS_CLEATS = 2, ANSCHLUSS_COVER_PLATES = 3 };
// `sides` of the geometry.
enum { ANSCHLUSS_SIDES_RIGHT = 0, ANSCHLUSS_SIDES_LEFT = 1, ANSCHLUSS_SIDES_BOTH = 2 };

// The column of the joint.
struct Anschluss_Column {
    Profile_Record section;          // column section (initially rolled HE280A)
    int web_plate_count;             // supplementary web plates: 0, 1 or 2
    Plate_Record web_plate;          // width and length 0: determined by the data check
    double web_plate_weld;           // a_s
    int stiffeners;                  // transverse web stiffeners present
    int stiffener_switch;            // a second stiffener switch carried through the file
    Plate_Record stiffener_plate;    // width and length 0: automatic
    Plate_Record diagonal_plate;
    double stiffener_weld_flange;    // a_st,f
    double stiffener_weld_web;       // a_st,w
    double stiffener_recess;         // c_st at the stiffener corners; 0 automatic
    double diagonal_weld_flange;     // a_dg,f
    double diagonal_weld_web;        // a_dg,w
    int diagonal_type;               // printed as type + 1; 0 when the program kind is at most 1
    // Derived by the data check:
    int column_flag_a;
    int diagonal_present;            // diagonal stiffeners present
    int column_flag_c;
    int column_flag_d;
    int column_flag_e;               // 1 after clearing
    double stiffener_distance;       // d_st
    double column_derived;
    double diagonal_angle;           // inclination of the diagonal stiffener, degrees
    double stiffener_distance_top;   // d_sto
    double stiffener_distance_bottom;  // d_stu
    double column_derived_2[2];
    int clear_web_hidden;            // 1: the column row leaves out the clear web; not in the file (0 after clearing)
    double clear_web;                // c_w, below 0.1 mm h - t_fo - t_fu; not in the file (0 after clearing)
    // Where the web stiffeners stand when one side of a two-sided joint is verified as a one-sided
    // joint (the bracket does so): the caller sets them from the levels of both beams, as depths
    // below the top edge of the verified side's beam. The data check of the one-sided joint puts
    // the stiffener levels at that beam's own flanges; the stiffener tests of the components take
    // these instead. Not in the file (0 after clearing: the stiffeners stand at the beam's flanges).
    int stiffeners_placed;
    double placed_top;         // the upper stiffener level
    double placed_distance;    // from the upper to the lower stiffener level (d_st)
    double placed_further[2];  // further levels below the upper one (0: none)
};

// One side of the joint (right = side 0, left = side 1). The block up to `diagonal_type` and the
// block from `connection_type` on are written to the connection file; the derived fields are
// recomputed by the side normaliser and the data check and never read from a file.
struct Anschluss_Side {
    Profile_Record beam;             // beam section (initially rolled HE280A)
    double beam_angle;               // alpha_b to the horizontal
    double haunch_angle;             // alpha_v of the haunch flange to the horizontal
    double haunch_length;            // L_v
    double haunch_web_thickness;     // t_w,v
    double haunch_flange_width;      // b_f,v
    double haunch_flange_thickness;  // t_f,v
    double haunch_weld;              // a_v (welded haunch)
    double haunch_root_radius;       // r_v (rolled haunch)
    int haunch_rolled;               // 1 root radius r_v, 0 welded with a_v
    int haunch_both_flanges;         // haunch on both flanges: its height counts twice
    int web_plate_count;             // supplementary web plates: 0, 1 or 2
    Plate_Record web_plate;          // width and length 0: automatic
    double web_plate_weld;           // a_s
    int stiffeners;                  // transverse stiffeners present
    Plate_Record stiffener_plate;    // width and length 0: automatic
    Plate_Record diagonal_plate;
    double stiffener_recess;         // c_st; 0 automatic
    double stiffener_weld_flange;    // a_st,f
    double stiffener_weld_web;       // a_st,w
    int beam_splice;                 // bolted end-plate splice in the beam
    Plate_Record beam_splice_plate;  // its end plate
    double beam_splice_edge_side;    // e_2 of its two rows of two bolts
    double beam_splice_edge_top;     // e_o
    double beam_splice_pitch;        // p
    double beam_splice_extra[3];     // its weld throats a_f,o, a_w, a_f,u
    int haunch_from_section;         // haunch cut from haunch_section; 0 when program kind <= 1
    Profile_Record haunch_section;
    double diagonal_weld_flange;     // a_dg,f
    double diagonal_weld_web;        // a_dg,w
    int diagonal_type;
    // Derived block:
    int side_flag_a;                 // the beam stiffener spans the free depth: welded to both flanges
    int diagonal_present;
    int side_flag_c;
    int inclined;                    // beam inclined
    int haunched;                    // haunch present
    double mean_face_angle;          // mean angle at the connection face, degrees
    Profile_Record face_section;     // section at the connection face
    double stiffener_distance;       // d_st
    double diagonal_angle;           // alpha_d
    // Connection:
    int connection_type;             // ANSCHLUSS_WELDED .. ANSCHLUSS_COVER_PLATES
    Weld_Record weld_top;            // flange weld at the top
    Weld_Record weld_web;
    Weld_Record weld_bottom;         // flange weld at the bottom
    double contact_share;            // share of the compression carried by contact (printed x 100)
    Fastener_Record bolts;           // bolts of the end plate or of the cleat leg at the column
    int thread_in_shear;             // 1 thread in the shear plane, 0 shank
    int slip_class;                  // slip-surface class index
    int packing_present;             // packing plate ("Futterblech (Flanschverstärkung)")
    Plate_Record packing_plate;      // width and length reset to 4 d by the calculation defaults
    Plate_Record end_plate;
    double end_plate_overhang_top;   // h_p,o
    double end_plate_overhang_bottom;  // h_p,u
    int layer_type;                  // separation layer: 0 none, 1 approval until 2016, 2 until 2029
    Plate_Record layer_plate;        // thickness 10 after clearing
    double layer_safety;             // gamma_e, 1.0 after clearing
    double layer_preload;            // F_p,C per bolt, N
    int layer_bolt_forces;           // 0 from the bending resistance, 1 the preload (1 after clearing)
    double layer_edge_distance;      // ü_e
    Profile_Record cleat_section;    // angle of the flange cleats (initially "L 150 X 90 X 12")
    double cleat_length;             // b_a
    double cleat_gap;                // g_a between column flange and beam
    int rib;                         // triangular rib present
    int rib_position;                // 1 top, 2 bottom, otherwise symmetric
    Plate_Record rib_plate;
    double rib_weld;                 // a_R
    double rib_recess;               // c_R
    int bolts_per_row;               // 2 or 4
    int rows;                        // bolt rows, 1 to ANSCHLUSS_MAX_ROWS
    int tension_rows_top;
    int tension_rows_bottom;
    int shear_rows_top;
    int shear_rows_bottom;
    double edge_side;                // e_2, bolts to the side edge
    double inner_bolt_spacing;       // w_2 between outer and inner bolt (four bolts per row)
    double column_end_distance;      // e_1', beam top edge to the free end of the column
    double edge_top;                 // e_o, first row to the top edge
    double pitch[ANSCHLUSS_MAX_ROWS];  // p_i between rows i and i+1: entries 0 .. rows-2
    int cleat_rows;                  // rows in the leg on the beam flange
    double cleat_edge;               // e_t
    double cleat_pitch;              // p_t
    int row_bolts[ANSCHLUSS_MAX_ROWS];     // bolts of each row: entries 0 .. rows-1
    int row_position[ANSCHLUSS_MAX_ROWS];  // position code of each row (1 after clearing)
    Fastener_Record cleat_bolts;     // bolts between cleat and beam flange
    int cleat_thread_in_shear;
    int intermediate_stiffener;
    double intermediate_stiffener_distance;   // d_st,z from the top
    double intermediate_stiffener_length;     // l_st,z
    double intermediate_stiffener_thickness;  // t_st,z
    double transfer_parameter;       // beta_j (printed when above 0.01)
    int splice_weld_sides;           // 1 after clearing, 2 welded on both sides
    int side_switch;                 // carried through the file
    // Derived tail:
    double edge_bottom;              // e_u, last row to the lower edge
    double bolt_gauge;               // b_p - 2 e_2 (less 2 w_2 with four bolts per row)
    double end_plate_inclination;    // printed as 90 minus it against the vertical
    int side_tail_flag;              // 2 after clearing
    int intermediate_stiffener_set;  // intermediate stiffeners arranged (0 after clearing)
    int level_flags;                 // stiffener level flags of the side (0 after clearing)
    // A bracket's web panel from the connection face to the first transverse stiffener of full
    // depth (mm; 0 when none bounds it), for the shear buckling of a slender web. Set by the
    // bracket program, never in the file.
    double web_panel_length;
};

struct Anschluss_Geometry {
    int kind;                        // ANSCHLUSS_KIND_*
    int bracket_fill;                // filled from a bracket record; not in the file
    int sides;                       // ANSCHLUSS_SIDES_*
    double top_edge_offset;          // height offset between the top edges of the two beams
    int sub_kind;                    // of kinds 2 and 3 (1 after clearing)
    Anschluss_Column column;
    Anschluss_Side right;            // side 0
    Anschluss_Side left;             // side 1
    Plate_Record intermediate_plate;  // "Zwischenblech" between column and end plate
    double intermediate_overhang_top;     // h_zw,o
    double intermediate_overhang_bottom;  // h_zw,u
    Plate_Record tension_plate;      // "Zugblech"
    double strap_weld_flange;        // a_z,f (head plate: a_k,f)
    double strap_weld_web;           // a_z,w (head plate: a_k,w)
    double strap_thickness;          // t_z of the tension strap, t_k of the head plate
    int head_plate_effective;        // head plate counts statically
    int strap_present;               // tension strap present
    int strap_rows;                  // bolt rows of the strap (2 bolts per row)
    double strap_width;              // b_z
    double strap_length;             // l_z
    double strap_edge_side;          // e_z2 to the side edge
    double strap_edge_end;           // e_z1, first row to the free end
    double strap_pitch[ANSCHLUSS_MAX_ROWS];  // p_z,i between rows i and i+1
    Fastener_Record strap_fastener;
    int strap_thread_in_shear;
    Lasche_Set plates_top;           // cover plates of the top flange
    Lasche_Set plates_web;
    Lasche_Set plates_bottom;
    double splice_gap;               // gap s between the beams
    double splice_height_offset;     // height offset of the beam top edges
    double web_plates_offset;        // position of the web cover plates
    // Geometry switches (clear value in brackets):
    int rows_individually;           // [0] bolt rows considered individually; the tension-zone rule
                                     //     of the bolt-row model (set by the program settings)
    int geometry_switch_b;           // [0] block tearing of the bolt groups left out
    int auto_groups;                 // [0] bolt groups formed automatically
    int geometry_switch_d;           // [0]
    int web_plates_centred;          // [0] web cover plates centred on the system line (1) or web (2)
    int contact_compression;         // [0] compression transferred by contact
    int geometry_switch_g;           // [1] spacing checks: 0 none, 1 full, 2 executability only
    int geometry_switch_h;           // [1] local weld resistance taken into account
    int four_bolt_method;            // [2] method for four bolts per row: 0, 1 or 2
    int geometry_switch_j;           // [0] simplified shear of bolts in tension (0.4/1.4 F_v,Rd)
    int geometry_switch_k;           // [1] the cleat leg at the column checked in bending
    int geometry_switch_l;           // [1]
    int geometry_switch_m;           // [1] each bolt row limited to 0.95 of its bolts' tension
    int geometry_switch_n;           // [1] T-stubs by the alternative method of mode 1 (0: standard)
    int geometry_switch_o;           // [1] end-plate overhang rows as an L-stub (0: T-stub model)
    int group_reference;             // [0] group the row check refers to
    int geometry_switch_q;           // [0] a column head: no part of the column above the node
    int mnv_interaction;             // [0] M-N-V interaction of the joint
    int geometry_switch_s;           // [0]
    int geometry_switch_t;           // [1] local shear resistance taken into account
    int axial_force_ignored;         // [0] axial force share of the moment not considered
    int geometry_switch_v;           // [0]
    // The two switches that limit the tension rows to the elastic tension zone (both must be set):
    // of the switches no setting touches, the ones the file carries last.
    int geometry_switch_w;           // [0]
    int geometry_switch_x;           // [0]
    double geometry_value_y;         // [0.0]
    int print_common_material;       // [0] copies for the input report; not in the file
    int print_common_fastener;       // [0]
    // The head plate of the vertical frame corner as the frame-corner programs set it; not in the
    // file (0 after clearing). Its thickness, welds, bolt rows and fastener are those of the strap
    // fields above (the head plate shares them when there is no strap).
    int head_plate_closed;           // second head-plate switch: the plate ends head_plate_length
                                     // below the top flange's inner face (without a weld there)
    double head_plate_length;        // L_h
    int head_plate_position;         // 1 standing vertically, other values turned with the beam
    double head_plate_row_offset;    // offset of its numbered bolt row below the reference level
    // The splice's filler switch as the splice programs set it; not in the file (0 after clearing).
    int splice_filler;               // a filler in the gap at each flange that has no cover plate
    // Run-time mark of the bracket program, not in the file (0 after clearing): the geometry is one
    // side of a two-sided bracket, checked as a one-sided joint. The other bracket's forces still
    // load the column web, and the bracket checks the panel from both sides' flange forces
    // afterwards, each with its own lever arm (EN 1993-1-8, 5.3(3)): the side's run leaves the
    // panel out (V_c,w,Ed 0, no check against V_wp,Rd).
    int two_sided_bracket;
};

struct Anschluss_Record {
    int program_mode;                // 1 when initialised with a program kind above 1
    int keep_settings;               // the program settings leave the switches untouched
    Safety_Factor_Set safety;
    int common_material;             // the header material applies to every part
    Material_Record material;
    int common_fastener;             // the header fastener is the template of every bolt group
    Fastener_Record fastener;        // template fastener
    int component_mask;              // bit n-1 = component n computed (ANSCHLUSS_DEFAULT_COMPONENT_MASK)
    // The 22 calculation switches (defaults in brackets):
    int switch_a;                    // [1]
    int calc_method;                 // [1] 1 elastic-plastic
    int switch_c;                    // [0]
    int section_check;               // [0]
    int switch_e;                    // [1]
    int weld_check;                  // [1]
    int switch_g;                    // [1]
    int switch_h;                    // [0]
    int switch_i;                    // [0]
    int switch_j;                    // [0]
    int switch_k;                    // [1]
    int switch_l;                    // [1]
    int switch_m;                    // [0]
    int switch_n;                    // [0]
    int component_1_switch;          // [1] enables basic component 1
    int switch_o;                    // [1]
    int weld_method;                 // [0] 0 directional
    int switch_p;                    // [1 when the program kind is 0, else 0]
    int selection_by_mask;           // [0] components by component_mask (1) or by connection type (0)
    int switch_q;                    // [0]
    int switch_r;                    // [0]
    int switch_s;                    // [0]
    Anschluss_Geometry geometry;
    Anschluss_Load_Set loads;
    Oliprops_Record print;
    Anschluss_Case_Result *results;  // of the last calculation; released by the next allocation
    // Summary of the last verification run (22 words, zero after clearing, not in the file):
    double u_max_all;                // largest utilisation of the calculation
    double stiffness_summary[4][2];  // S_j, S_j,ini, phi_j of the governing case, governing S_j,ini; per side
    int gov_case;                    // governing or selected load case (1-based), -1 none
    int input_error;                 // verifications not carried out for an input error
    int summary_switch;              // a further switch of the calculation
    int loaded_cases;                // load cases that carry load
};

// The side with number 0 (right) or 1 (left); null for any other number.
Anschluss_Side *Anschluss_Geometry_Side(Anschluss_Geometry *g, int side);
const Anschluss_Side *Anschluss_Geometry_Side(const Anschluss_Geometry *g, int side);
// Whether `sides` selects the side: 0 the right only, 1 the left only, 2 both.
bool Anschluss_Side_In_Use(const Anschluss_Geometry *g, int side);
// The side's bolt rows as an index bound for its row tables: `rows` limited to 0..ANSCHLUSS_MAX_ROWS.
int Anschluss_Side_Rows(const Anschluss_Side *s);

// The calculation switches by meaning. The joint code names them by what they do; the record and
// its file name most of them by letter. The letters follow from their defaults, the applications
// that change them and the file groups they share:
//   bending joint (component method)      switch_e            [1]  off for the splice-plate apps
//   shear joint                           switch_h            [0]  on for a cover-plate splice
//   normal-force joint                    switch_i            [0]
//   haunch-axis forces                    switch_j            [0]  bracket clears it
//   bolt components 11 and 12             switch_g            [1]  file group 2 with weld_method
//   weld strength (1 simplified f_vw,d)   weld_method         [0]
//   component 19 excluded                 switch_p            [1 with program kind 0]
//   component 1                           component_1_switch  [1]
//   selection mode (0 type, 1 mask)       selection_by_mask   [0]  2 computes no component
//   stiffener checks                      switch_m            [0]
//   elastic shear panel                   switch_n            [0]  cleared unless kind 2
//   web buckling (also beam web)          switch_l            [1]  cleared unless kind 2
//   plate shear of end plate and flange   geometry_switch_t   [1 with program kind above 0]
//   M-N-V interaction                     geometry mnv_interaction [0]
//   verification master switch            switch_a            [1]  set by the program settings and apps
//                                                                  161, 165, 167; header group with the mask
//   column sections checked at the faces  switch_o            [1]  the program settings set it with the
//                                                                  section check at the faces, as the
//                                                                  column check follows that switch
//   rotational stiffness                  switch_c            [0]  the one check switch of file group 4
//                                                                  no setting touches
//   column above not taken                switch_q            [0]  set for program kind 0
//   partial internal forces               switch_s            [1 bracket record, cover plates]
//                                                                  cleared for program kind 0 unless cover
//                                                                  plates; the bracket clears it
//   beam joint (splice, haunch end joint) switch_r            [0]  cleared for program kind 0, which has
//                                                                  no frame corners; not block tearing
//   haunch end                            switch_k            [1]  off for apps 161, 165, 167
//   haunch-stiffener check                switch_c            [0]  file group 4 with the check switches
inline int Anschluss_Bending_Switch(const Anschluss_Record *r) { return r->switch_e; }
inline int Anschluss_Shear_Switch(const Anschluss_Record *r) { return r->switch_h; }
inline int Anschluss_Normal_Force_Switch(const Anschluss_Record *r) { return r->switch_i; }
inline int Anschluss_Haunch_Axis_Switch(const Anschluss_Record *r) { return r->switch_j; }
inline int Anschluss_Bolt_Switch(const Anschluss_Record *r) { return r->switch_g; }
inline int Anschluss_Weld_Switch(const Anschluss_Record *r) { return r->weld_method; }
inline int Anschluss_Weld_Exclusion_Switch(const Anschluss_Record *r) { return r->switch_p; }
inline int Anschluss_Selection_Mode(const Anschluss_Record *r) { return r->selection_by_mask; }
inline int Anschluss_Stiffener_Check_Switch(const Anschluss_Record *r) { return r->switch_m; }
inline int Anschluss_Shear_Panel_Switch(const Anschluss_Record *r) { return r->switch_n; }
inline int Anschluss_Buckling_Switch(const Anschluss_Record *r) { return r->switch_l; }
inline int Anschluss_Plate_Shear_Switch(const Anschluss_Record *r) { return r->geometry.geometry_switch_t; }
inline int Anschluss_Verification_Switch(const Anschluss_Record *r) { return r->switch_a; }
inline int Anschluss_Stiffness_Switch(const Anschluss_Record *r) { return r->switch_c; }
inline int Anschluss_Column_Check_Switch(const Anschluss_Record *r) { return r->switch_o; }
inline int Anschluss_Column_Above_Switch(const Anschluss_Record *r) { return r->switch_q; }
inline int Anschluss_Partial_Forces_Switch(const Anschluss_Record *r) { return r->switch_s; }
inline int Anschluss_Beam_Joint_Switch(const Anschluss_Record *r) { return r->switch_r; }
inline int Anschluss_Haunch_End_Switch(const Anschluss_Record *r) { return r->switch_k; }
// No letter is named for the haunch-stiffener check: it shares switch_c with the rotational stiffness.
inline int Anschluss_Haunch_Stiffener_Switch(const Anschluss_Record *r) { return r->switch_c; }
// The bending check of the cleat leg at the column, at the root of the leg on the beam (component
// 6 of a flange-cleat side): on unless a connection file turns it off (docs/connection-options.md).
inline int Anschluss_Cleat_Leg_Check(const Anschluss_Record *r) { return r->geometry.geometry_switch_k != 0; }

// The four connection options of the geometry that the program settings put back to their
// defaults (table in docs/connection-options.md): each switch, what its non-default value does.
// Block tearing of the bearing rows is left out (no "Blockversagen" lines, no reduction).
inline bool Anschluss_Block_Tearing_Off(const Anschluss_Geometry *g) { return g->geometry_switch_b != 0; }
// The bolts in shear of an end plate by the simplified rule: every row at (1 - 1/1.4) F_v,Rd.
inline bool Anschluss_Simplified_Shear(const Anschluss_Geometry *g) { return g->geometry_switch_j != 0; }
// A bolt row of two bolts counts with at most 0.95 of its bolts' tension resistance; off, with
// all of it (EN 1993-1-8, Table 6.2, mode 3).
inline bool Anschluss_Bolt_Limit(const Anschluss_Geometry *g) { return g->geometry_switch_m != 0; }
// Mode 1 of the T-stubs by the alternative method of EN 1993-1-8, Table 6.2; off, the standard one.
inline bool Anschluss_Refined_TStub(const Anschluss_Geometry *g) { return g->geometry_switch_n != 0; }
// The column ends at the node (a column head): no part of it lies above the node, so the
// equilibrium of the node is not shown for a one-sided joint or a column head with two beams.
inline bool Anschluss_Column_Head(const Anschluss_Geometry *g) { return g->geometry_switch_q != 0; }
