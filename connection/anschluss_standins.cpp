// Stand-ins until they are built: the writer of the connection record, which writes nothing and
// reports a failure, and the step of the data check that derives the stiffener levels, which finds
// nothing.
#include "anschluss_check_steps.h"
#include "anschluss_services.h"

int Anschluss_Write_Record(FILE *, Anschluss_Record *) { return 1; }

int Anschluss_Check_Stiffener_Levels(Anschluss_Geometry *, FILE *, int, int) { return 0; }
