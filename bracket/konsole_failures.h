// Why a calculation of the bracket fails, in words: the failing checks of an output list the
// bracket wrote, each with the check's name, its governing line (the value against its limit)
// and the line of the list where it stands, for the results page and its buttons to the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Konsole_Failure {
    int load_case = 0;  // the ULS load case of the list (1-based); 0 for the fatigue checks
    int side = -1;      // 0 right, 1 left, -1 both brackets (the column web panel)
    std::string part;   // the chapter of the side: "Anschluss an die Stütze (GZT)" ...
    std::string check;  // the check in words: its heading without number ("Gk 7: " dropped)
    std::string line;   // the governing line without markup and verdict marks (code page 850)
    double u = -1.0;    // its utilisation; -1 for a check that could not be carried out (also
                        // one whose method does not apply, its line giving the ratio that says so)
    int list_line = 0;  // 1-based line of the list file
};

// The failing checks of a list the bracket wrote (code page 850) for ULS load case `load_case`:
// each line the list marks red as failing ("nicht ok !!", "... !!") inside a side's chapter or
// the column web panel's, with the heading it stands under. The summaries (result tables, "End-
// ergebnis", "Nachweisergebnis", "Maximale Ausnutzung") repeat a failure and are left out. One
// entry per side and check, its governing line (a check that could not be carried out first,
// where it gives its value against its limit that line before an advice in words; else the largest
// utilisation); per side, the governing check first. `single_side` is the side
// of a one-sided bracket (its chapter is "Nachweise"). A fatigue check belongs to no load case
// (0) and is named by its chapter ("Ermüdung der Verbindung Konsole-Stütze"), whose checks all
// have the same heading.
std::vector<Konsole_Failure> Konsole_Failures_In_List(std::string_view list, int load_case, int single_side);

// A list line as plain text: the colour, font and index codes taken out (an index keeps an
// underscore before it, a raised index a caret, a tab is a blank), blanks at both ends trimmed.
std::string Konsole_Plain_List_Text(std::string_view line);

struct Konsole_Data_Block;

// The findings of the data check of side k that it marks red, as plain text without their marks:
// for a side whose input the check refuses, why; for one it accepts, the distances it asks to
// check although it computes the side. The pending notes of the list are left as they were.
std::vector<std::string> Konsole_Side_Input_Findings(const Konsole_Data_Block *d, int k);
