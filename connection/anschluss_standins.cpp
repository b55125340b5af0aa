// Stand-ins until they are built: the writer of the connection record, which writes nothing and
// reports a failure, and the checks of members, plates, bolts, welds and spacings that the data
// check calls, which find nothing.
#include "anschluss_check_steps.h"
#include "anschluss_services.h"

int Anschluss_Write_Record(FILE *, Anschluss_Record *) { return 1; }

int Anschluss_Check_Section_Types(Anschluss_Geometry *, FILE *, int, int) { return 0; }
int Anschluss_Check_Splice_Plates(Anschluss_Geometry *, FILE *, int, int) { return 0; }
int Anschluss_Check_Tension_Plate(Anschluss_Geometry *, int, FILE *, int, int) { return 0; }
int Anschluss_Check_Side_Start(Anschluss_Geometry *, int, FILE *, int, int) { return 0; }
int Anschluss_Check_Strap(Anschluss_Geometry *, FILE *, int, int) { return 0; }
int Anschluss_Check_Stiffener_Levels(Anschluss_Geometry *, FILE *, int, int) { return 0; }
int Anschluss_Check_Spacings(Anschluss_Geometry *, int, FILE *, int, int) { return 0; }
