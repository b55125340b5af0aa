// The bracket data check ("Datencheck"): corrects the record in place (angles, weld throats,
// haunch, end-plate length, bolt spacings, load position, preload, fatigue factor), judges whether
// its geometry is admissible and reports findings into a list and/or message boxes on request.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

struct Konsole_Data_Block;
struct Konsole_Side_Record;

// 1 when an input error was found. level > 0 with a list writes headings and "ok" lines; box
// non-zero shows message boxes (never while Rec_Quiet_Mode is set).
int Konsole_Data_Check(Konsole_Data_Block *d, FILE *list, int level, int box);
// The data check of the column and of side k (0 right, 1 left) alone, run on a copy of the block:
// 1 when it finds an input error, so that the side cannot be computed as entered. With a list it
// writes the check's heading, findings and "ok" lines at the given level; without one it leaves
// the pending EC 3 hint of the list as it was. Where the beam-to-column method's validity is not
// ensured for the side's geometry (a bolt axis beyond the bracket flange's edge), the reason with
// its value goes into doubts, when given.
int Konsole_Side_Input_Error(const Konsole_Data_Block *d, int k, FILE *list, int level,
                             std::vector<std::string> *doubts = nullptr);
// Column section, web stiffeners and web plates of the data block. 1 on a reported error.
int Konsole_Check_Column(Konsole_Data_Block *d, int web_plate_weld_flag, FILE *list, int level, int box);
// Bracket section, haunch, stiffener and the section at the column face of one side.
int Konsole_Check_Side(Konsole_Side_Record *s, FILE *list, int box);
// 1 when a part's grade has no strengths for the part's thickness (the checks cannot be carried
// out); the first such refusal, with the part's label, goes into text.
int Konsole_Material_Refusal(const Konsole_Data_Block *d, char *text, size_t size);
// Why the fatigue check of side k cannot be carried out with the factors entered, naming the field
// in list text (code page 850 with index marks): a partial factor gamma_Mf given by the user below
// 0.5, or a damage equivalence factor lambda_sigma or lambda_tau at or below 0, either of which
// would leave no fatigue strength or no stress range to verify. Empty when the factors allow it.
std::string Konsole_Fatigue_Factor_Error(const Konsole_Data_Block *d, int k);
// The shortest overhang of the end plate beyond a flange of thickness t_f that the data check takes
// (-0.8 t_f: a shorter one is taken as this), mm.
double Konsole_Least_Overhang(double t_f);
// The largest edge distance e_2 of the side's bolts that the data check takes ((b_p - t_w - d_p) / 2,
// the washers clear of the bracket's web: a larger one is taken as this), mm.
double Konsole_Largest_Edge_Distance(const Konsole_Side_Record *s);
// Distance of the last bolt row from the bottom edge of the end plate (e_u), mm.
double Konsole_Bottom_Row_Distance(const Konsole_Side_Record *s);
// The corrections of entered values that the data checks of the record made since the last call
// (a load beyond the bracket's end moved back to it), one message per line, empty when none; the
// program shows them, so that no entered value changes without a word. Taking them clears them.
std::string Konsole_Take_Corrections(void);
