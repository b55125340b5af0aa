// Stand-ins for the connection record's data check and writer until they are built: the data
// check refuses every connection and the writer writes nothing and reports a failure.
#include "anschluss_services.h"

int Anschluss_Check_Data(Anschluss_Geometry *, int, FILE *, int, int) { return 1; }

int Anschluss_Write_Record(FILE *, Anschluss_Record *) { return 1; }
