// Program-wide switches shared by the connection library and the checks (see program_state.h).
#include "program_state.h"

int Anschluss_Program_Kind = 1;
int Konsole_Import_Mode = 0;
int Anschluss_Validity_Warning = 0;
int &Nchw_Method_Doubt_Flag = Anschluss_Validity_Warning;
int Rec_Weld_Governs_Flag = 0;
