// The empty hooks of the bracket program core called by the detail checks: no buckling engine is
// linked into this program, so the evaluation hooks report no failure and fill nothing.
#include "details_hooks.h"

void Konsole_Stub_Details_Step1(void) {}
void Konsole_Stub_Details_Step2(void) {}
void Konsole_Stub_Details_Step3(Details_Buckling_Hook_Record *) {}
int Konsole_Stub_Details_Check1(Details_Buckling_Hook_Record *, FILE *, int, int, double, int) { return 0; }
int Konsole_Stub_Details_Check2(Details_Buckling_Hook_Record *, FILE *, int, int) { return 0; }
