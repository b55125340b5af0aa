// Stand-in until it is built: the writer of the connection record, which writes nothing and
// reports a failure.
#include "anschluss_services.h"

int Anschluss_Write_Record(FILE *, Anschluss_Record *) { return 1; }
