// The verification of a whole connection: every side selected in the geometry for every load case
// of the record's load set, with the connection chapter in the output list.
#pragma once

#include <cstdio>

struct Anschluss_Record;

// Allocates a new result array on the record (one element per load case), verifies and, with a
// list, writes the chapter. Clears Anschluss_Validity_Warning at its start. 0 when the connection
// was verified, non-zero otherwise.
int Nchw_Calculate_And_Report(Anschluss_Record *record, FILE *list);
