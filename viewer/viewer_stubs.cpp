// What the drawing viewer links in place of the check drivers, the output-list drawing of the
// connection and the detail checks, which it does not carry: each function of those that the
// shared record code calls returns a fixed result at once and changes nothing. This unit is not
// part of the viewer layer: only the viewer's program, its tests and its benchmark link it.
#include "bracket_record.h"
#include "details_fatigue_record.h"
#include "details_webroot.h"
#include "konsole_checks.h"

// The drivers' checks (never reached in the viewer): no error.
int Konsole_Check_Connection(Konsole_Record *, int, FILE *) { return 0; }
int Konsole_Check_Load_Introduction(Konsole_Record *, int, FILE *) { return 0; }
int Konsole_Check_Fatigue(Konsole_Record *, int, int, FILE *) { return 0; }

// The drawing of the connection in the output list (never reached in the viewer): scale 0.
double Konsole_Draw_Connection_Sketch(Konsole_Record *, int, double, FILE *, int, int) { return 0.0; }

// The web root width, which the bracket's data check keeps as the spreading length of a side
// whose load carrier has no ribs: 0. The screen sketch draws no rib plate for such a side, so the
// drawing is the same as in the bracket program.
double Details_Web_Root_Width(const Profile_Record *, int, FILE *, int) { return 0.0; }

// The partial factor for fatigue of the active annex, which the data check keeps when the record
// takes it from the annex: 0 (the viewer draws nothing that uses it).
double Details_Get_Gamma_Mf(int, int) { return 0.0; }
