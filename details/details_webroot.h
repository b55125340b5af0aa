// Width of the web root of an I-type section at one flange (web, two flange thicknesses and the
// root), the spread width of a concentrated load; and the clearing of a set of six forces.
#pragma once

#include <cstdio>

#include "profile_record.h"

// upper non-zero: the upper flange. print_mode 1 writes the formula and value, 2 and more also the
// two thicknesses (no line end). 0 for an empty or non-I section.
double Details_Web_Root_Width(const Profile_Record *section, int upper, FILE *list, int print_mode);
double *Details_Clear_Forces(double *set);
