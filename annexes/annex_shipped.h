// The annexes the program ships in DATA/NAD: "EC-Standardparameter" (Standard.NAD) with every block
// at its recommended values, and "Deutschland" (Deutschland.NAD) with the German values the checks
// use. The files are written by the annex file writer; regenerating them gives the same bytes.
#pragma once

#include "annex_set.h"

void Nad_Shipped_Standard(Nad_Annex_Set *set);
void Nad_Shipped_Germany(Nad_Annex_Set *set);
// Writes folder/Standard.NAD and folder/Deutschland.NAD, each whole or not at all; 1 when both
// were written.
[[nodiscard]] int Nad_Shipped_Write(const char *folder);
