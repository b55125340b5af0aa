// The check drivers of one bracket side: the design values at the load point and at the column
// face, the load-introduction and fatigue checks on the detail record, the connection check on the
// connection record, the drawing of the connection and the exports of a side to sibling programs;
// with the rules that form maxima of utilisations and the entries through which the drivers call
// the checks (replaceable, so tests can hand canned results to the drivers).
#pragma once

#include <cstdio>

struct Konsole_Record;
struct Konsole_Data_Block;
struct Details_Record;
struct Anschluss_Record;
struct Anschluss_Geometry;
struct Konsole_Side_Record;
struct Plate_Record;

// Combine(a, b): b when b < -0.001, or when b > a and a > -0.001; otherwise a. An error replaces a
// number, a later error an earlier one, and among numbers the larger wins.
double Konsole_Combine(double a, double b);
// Raise(current, v): v when v < -0.1 and current > -0.1 (the first error wins), or when v >= -0.1,
// current > -0.1 and v > current; otherwise current.
double Konsole_Raise(double current, double v);

// What a detail-check run of a driver is for.
enum { KONSOLE_RUN_LOAD_INTRODUCTION = 0, KONSOLE_RUN_FATIGUE_JOINT = 1, KONSOLE_RUN_FATIGUE_PROFILE = 2 };

// The entries through which the drivers reach the checks. The connection entry verifies the
// connection record (its side selection is the bracket side); the detail entry runs the detail
// record for one load case (as Details_Run_Checks) of the given side and purpose.
struct Konsole_Check_Entries {
    int (*connection)(Anschluss_Record *record, FILE *list, int side);
    int (*details)(Details_Record *record, FILE *list, int load_case, int side, int purpose);
};
// Replaces the entries; null puts back the checks themselves.
void Konsole_Set_Check_Entries(const Konsole_Check_Entries *entries);
const Konsole_Check_Entries *Konsole_Get_Check_Entries(void);

// The one connection record of the program, rebuilt before every connection check, drawing and
// export.
Anschluss_Record *Konsole_Connection_Record(void);
// Rebuilds the connection record from the bracket record: header, geometry, the ULS cases as
// connection cases (node forces only), program settings. Returns the connection data check.
int Konsole_Build_Connection_Model(Konsole_Record *r);
// The geometry of a connection record from the bracket's data block (column, both sides, bolt rows
// with n - 1 spacings). Returns the last connection data check.
int Konsole_Fill_Connection_Record(Konsole_Data_Block *d, Anschluss_Geometry *g);
// The fill on the geometry of the one connection record, for the on-screen sketch.
int Konsole_Fill_Sketch_Geometry(Konsole_Data_Block *d);
// The bolt rows of a side (at most `wanted`) that lie on its end plate, each spacing as the data
// check completes it (a missing one repeats the one above it); the first row always counts.
int Konsole_Rows_On_Plate(const Konsole_Side_Record *s, int wanted);
// A screen sketch draws no row off its end plate: the geometry's rows of each bolted side cut to
// those on the plate (the page says that the others are off it).
void Konsole_Sketch_Rows_On_Plate(const Konsole_Data_Block *d, Anschluss_Geometry *g);
// The rib plate that the drawings show for a side whose load carrier has ribs: 10 mm thick,
// (s - t_w) / 2 wide, as long as the carrier's web is high, filled into rib. Null (rib untouched)
// for a side without load carrier or without ribs.
const Plate_Record *Konsole_Side_Rib_Plate(const Konsole_Side_Record *s, Plate_Record *rib);
// Hands the load data of both sides (load position, load carrier, rib plate, spreading length,
// load form) to the screen sketch of the connection.
void Konsole_Set_Sketch_Views(const Konsole_Data_Block *d);
// The side the screen sketch of the connection shows of the one asked for (0 right, 1 left, 2
// both), or -1 when it shows nothing: a member whose section cannot be built (a parametric
// section of height 0, say) is drawn by no sketch, as the section sketch of the column page draws
// none of it. A side without a buildable bracket is left out; without a buildable column nothing
// is drawn.
int Konsole_Sketch_Shown_Side(const Konsole_Data_Block *d, int wanted);
// Verifies one side (0 right, 1 left) for all ULS cases and copies its utilisations into the
// result rows (U_j .. U_j,r), the row maxima 32 and 34, conn_max and conn_error. Returns the
// verification's summary value (0 verified).
// A side of a two-sided bracket leaves the column web panel out and keeps its moments and lever
// arms in the record (Konsole_Record::web_panel); the other side's share is computed quietly first
// when the record holds none since its results were last reset.
// The panel's one shear force from both sides (EN 1993-1-8, 5.3(3)) then enters the side's rows.
int Konsole_Check_Connection(Konsole_Record *r, int side, FILE *list);
// Lateral-torsional buckling of the bracket of one side (EN 1993-1-1 6.3.2) as a cantilever from
// the column face, for every ULS case that loads it with a moment. Enter: each case's utilisation
// joins the bracket's cross-section value U_j,b, U_j, the row maxima and conn_max (below 0 where
// it cannot be verified), as part of the connection check. Loaded: whether a case loads the
// bracket with a moment. Report: the step with the conditions assumed and each case's values;
// 1 when a case fails or cannot be verified.
void Konsole_Enter_Bracket_Ltb(Konsole_Record *r, int side);
bool Konsole_Bracket_Ltb_Loaded(const Konsole_Record *r, int side);
int Konsole_Report_Bracket_Ltb(const Konsole_Record *r, int side, FILE *list);
// The check of the column web panel of a two-sided bracket from what both sides kept: the formula,
// each side's lever arm with its derivation, and one line per load case with V_wp,Ed against
// V_wp,Rd. Nothing without a list, for one side or without a panel resistance. 1 when a case
// fails or cannot be derived.
int Konsole_Report_Web_Panel(const Konsole_Record *r, FILE *list);
// Whether that check has something to say: a side was verified and a panel resistance was found,
// or one side's share is missing.
bool Konsole_Web_Panel_Checked(const Konsole_Record *r);
// Writes the connection of a side (0, 1, 2 both) for QV-RIGID; the bracket's web stiffeners and
// triangular ribs are dropped (a notice box for a dropped rib when warn is set, never in batch).
// The writer's result: 0 written.
[[nodiscard]] int Konsole_Export_Connection(Konsole_Record *r, int side, FILE *file, int warn);
// The drawing of the connection (view 0 right, 1 left, 2 both; scale 0 from the extent) with the
// load carriers of both sides; the two options pass through to the drawing. The scale used.
double Konsole_Draw_Connection_Sketch(Konsole_Record *r, int view, double scale, FILE *list, int option1,
                                      int option2);

// The one detail record of the program, rebuilt by every detail driver.
Details_Record *Konsole_Details_Record(void);

// Design values of the ULS cases of a side at the load point into load list 2 of the detail
// record; the derivation is written when a list is given and mode > 1.
void Konsole_Design_Values_ULS(Konsole_Record *r, int side, FILE *list, int mode);
// Design values of the fatigue combinations into load list 1: part 0 at the column face (joint),
// part 1 at the load point (bracket profile).
void Konsole_Design_Values_Fatigue(Konsole_Record *r, int side, int part, FILE *list);

// Fills the detail record for one side: load introduction and/or fatigue (part 0 the joint to the
// column, 1 the bracket profile). Returns the detail data check (0 usable).
int Konsole_Build_Details_Model(Konsole_Record *r, int side, int load_introduction, int fatigue, int part);
// Whether the side's stiffeners are welded to the bracket's flange and web: one without either weld
// transfers no load, and the load introduction does not count it.
bool Konsole_Stiffener_Welded(const Konsole_Side_Record &s);
// Load introduction of one side for all ULS cases; 1 when a case ended with an error.
int Konsole_Check_Load_Introduction(Konsole_Record *r, int side, FILE *list);
// One fatigue part of one side; 0 on success.
int Konsole_Check_Fatigue(Konsole_Record *r, int side, int part, FILE *list);
// The detail record of a side for the sibling programs; the writer's result.
[[nodiscard]] int Konsole_Export_Load_Introduction(Konsole_Record *r, int side, FILE *file);
[[nodiscard]] int Konsole_Export_Fatigue(Konsole_Record *r, int side, FILE *file);
