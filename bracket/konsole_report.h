// The bracket's output list and its calculation: the driver that runs every check of both sides
// and writes the body of the list, the input protocol, the load tables, the load-introduction
// listing and results table, and the final result.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

struct OList_Failed_Line;

struct Konsole_Record;

// Level of the next numbered heading of the output list. The driver sets it to 1 at entry and at
// the end; the check drivers and the libraries they call number their headings from it.
extern int &Konsole_Chapter_Level;

// The one entry to the checks: converts the loads, rebuilds the result rows and the summary, runs
// the connection, load-introduction and fatigue checks of every present side and, with a list,
// writes the whole body of the output list. 1 when the input print or a check reported a problem.
int Konsole_Calculate_And_Report(Konsole_Record *r, FILE *list);
// The heading of the chapter of a side's check (KONSOLE_CHECK_) in the list, code page 850.
const char *Konsole_Check_Heading(int check);

// The result table of one side (result mode 3): the utilisations of the result rows per ULS case,
// only the columns that carry a value, and the governing value of the side marked.
void Konsole_Print_Result_Table(const Konsole_Record *r, int side, FILE *list);

// The input protocol of column, sides and connection; completes a missing web-plate length and the
// derived values of each side. 1 when the column or a present bracket section is of a rejected kind.
int Konsole_Print_Input(Konsole_Record *r, FILE *list, int extra);
// The offset of the brackets' system axes at the column of a two-sided bracket (left minus right),
// mm, and whether it breaks the rule of EN 1993-1-8 that they meet in one point (an offset of a
// tenth of the deeper bracket or more, with the connection checked): a reservation of both sides.
double Konsole_Axes_Offset(const Konsole_Record *r);
bool Konsole_Axes_Offset_Breaks_Rule(const Konsole_Record *r);
// The rule broken with its value, in plain words ("" when the axes keep it).
std::string Konsole_Axes_Offset_Rule(const Konsole_Record *r);

// The ULS load table (fatigue 0) or the fatigue table (fatigue 1) with only the columns that carry
// a value; level is the result mode and changes nothing here.
void Konsole_Print_Load_Table(const Konsole_Record *r, int fatigue, FILE *list, int level);

// The loads of one side's load introduction per ULS case, as text lines (up to four cases without
// results) or as a table with the partial and total utilisations of the result rows.
void Konsole_Print_Load_Introduction_Table(const Konsole_Record *r, int side, FILE *list);

// Condenses the per-side maxima and error flags into side_max, total_governing and total_error;
// with a list writes the body of the chapter "Endergebnis" (level: detail level 0 to 2) and
// consumes the two pending notes. 1 when there is a final result to show, else 0.
int Konsole_Final_Result(Konsole_Record *r, FILE *list, int level);

// The verdict fails closed: each line a run marked red as failing (`lines` from `first` on, as the
// failure log of its list kept them) must be stood for by the outcome of the check whose chapter
// it stands in. A line giving the utilisation its check failed with raises that check's; one in a
// check that passed or was not needed makes it "not carried out", named by the line, and counts
// in its `unaccounted`; a line outside the checks' chapters does so for the side's first check
// unless a check fails or the side carries a reservation. The run of a list calls it before the
// final result.
void Konsole_Account_For_Red_Lines(Konsole_Record *r, const std::vector<OList_Failed_Line> &lines, std::size_t first);

// The words of a reservation bit that stands for an assumption the list states without testing it
// (KONSOLE_RESERVATION_RIGID_RIBS, _VARYING_BOLTS, _FATIGUE_RIB; code page 850), as the final
// result and the results page give it; null for any other bit.
const char *Konsole_Assumption_Reservation(int bit);

// The governing-utilisation cell of the result tables: dashes for no value, red above 1.001, the
// governing value marked with a bold "*" (blue when not above 1), one above 1.001 below it with "!".
void Konsole_Write_Governing_Cell(FILE *list, double u, double governing);
