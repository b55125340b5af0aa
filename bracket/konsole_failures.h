// Why a calculation of the bracket fails, in words: the failing checks the calculation wrote into
// an output list, each with the check's name, its governing line (the value against its limit),
// the utilisation it failed with and the line of the list where it stands, for the results page
// and its buttons to the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where in the list the writer of the bracket's calculation says it writes (OList_Failure_Place):
// a side's chapter (0 right, 1 left) or the column web panel of both, and within a side's chapter
// the check's (KONSOLE_CHECK_), -1 outside them.
enum { KONSOLE_PLACE_PANEL = 2 };

struct Konsole_Failure {
    int load_case = 0;  // the ULS load case of the list (1-based); 0 for the fatigue checks
    int side = -1;      // 0 right, 1 left, -1 both brackets (the column web panel)
    int chapter = -1;   // the check whose chapter it stands in (KONSOLE_CHECK_); -1 for none
    std::string check;  // the check in words: its heading without number ("Gk 7: " dropped)
    std::string line;   // the governing line without markup and verdict marks (code page 850)
    double u = -1.0;    // the utilisation its check failed with; -1 for a check that could not be
                        // carried out (also one whose method does not apply, its line giving the
                        // ratio that says so)
    int list_line = 0;  // 1-based line of the list file
};

struct OList_Failed_Line;

// The failing checks a calculation wrote into a list of ULS load case `load_case` while a
// failure log watched it (`log`, its lines; `list`, the list's text, for their line numbers): each
// line marked red as failing that the writer said stands in a side's chapter or the column web
// panel's, with the heading it stands under. The summaries (result tables, "Endergebnis",
// "Nachweisergebnis", "Maximale Ausnutzung") repeat a failure and are left out. One entry per
// utilisation a check failed with (a total that repeats one under the same heading once), and per
// check that could not be carried out its governing line (where it gives its value against its
// limit, that line before an advice in words); per side, the governing entry first (a check that
// could not be carried out, then the largest utilisation). A fatigue check belongs to no load case
// (0) and is named by its chapter ("Ermüdung der Verbindung Konsole-Stütze"), whose checks all
// have the same heading.
std::vector<Konsole_Failure> Konsole_Failures_In_Log(const std::vector<OList_Failed_Line> &log, std::string_view list,
                                                     int load_case);
// The 1-based line of a text at which the byte `offset` stands; 0 for an offset outside it.
int Konsole_List_Line_At(std::string_view list, long offset);

// A list line as plain text: the colour, font and index codes taken out (an index keeps an
// underscore before it, a raised index a caret, a tab is a blank), blanks at both ends trimmed.
std::string Konsole_Plain_List_Text(std::string_view line);
// "Fehler bei der Berechnung der Grundkomponente(n) 4, 3" with the components by their names
// ("... von Stützenflansch mit Biegung, Stützensteg mit Querdruck"), as the results page says it; a
// text without that phrase as it is.
std::string Konsole_Components_In_Words(const std::string &text);
