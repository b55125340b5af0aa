// The connection's echo in the output list before its verification: the load cases as lines or as
// a table with the sign-convention picture beside them.
#pragma once

#include <cstdio>

struct Anschluss_Record;

// The design forces of every load case at the reference position the load set names: up to four
// cases as one line group each, five or more as one table with a column for every force that
// occurs and the case's utilisation when the record holds results. level is the result-detail
// level of the print settings: 3 leaves the case names out of the line form. Nothing without a
// list, a record or a case, nor for a single case without load. The record is not changed.
void Last_Print_Table(const Anschluss_Record *record, FILE *list, int level);
