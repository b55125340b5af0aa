// The calculation and report driver of the bracket: the one entry to every check of both sides,
// which rebuilds the result rows and writes the body of the output list.
#include "konsole_report.h"

int Konsole_Chapter_Level = 1;
