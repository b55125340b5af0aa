// The result table "Ausnutzung" of a connection: per present side a row per load case, a column
// per check that has a value in some case, the side's utilisation U, the joint stiffness, and the
// legend of the shown columns.
#pragma once

#include <cstdio>

struct Anschluss_Record;

// Reads the record and its result array; computes nothing. title: the part of the connection the
// table reports (used for a one-sided connection when longer than one character), or null.
void Nchw_Utilisation_Table(const Anschluss_Record *record, FILE *list, const char *title);
