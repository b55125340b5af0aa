// The record code's calls bound to this program's check drivers, connection drawing and detail
// values. A unit of its own, so that a program that carries the record code without the checks
// (the drawing viewer) links none of them.
#include "konsole_record_calls.h"

#include "details_fatigue_record.h"
#include "details_webroot.h"
#include "konsole_checks.h"

void Konsole_Register_Record_Calls(void) {
    static const Konsole_Record_Calls calls = {Konsole_Check_Connection, Konsole_Check_Load_Introduction,
                                               Konsole_Check_Fatigue,    Konsole_Draw_Connection_Sketch,
                                               Details_Web_Root_Width,   Details_Get_Gamma_Mf};
    Konsole_Set_Record_Calls(&calls);
}
