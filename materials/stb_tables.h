// The concrete and steel tables of a material set of the concrete library in an output list:
// one table of the first concrete item, the steel table beside it, the legends and the notes on
// special reinforcements.
#pragma once

#include <cstdio>

struct Stb_Material_Set;

// Prints the tables of the set. extra_steel: a further steel class index (0-12, not one of the
// first two items' classes) shown from the class table, negative for none; top_bottom: the
// second steel item too, labelled top and bottom; nonlinear: the head of the non-linear law
// with f_cm; legend: the legend blocks; margin and chars: the list's margins. Nothing is printed
// when the first concrete and the first steel class are both negative.
void Stb_Print_Material_Tables(FILE *list, const Stb_Material_Set *set, int extra_steel, int top_bottom,
                               int nonlinear, int legend, float margin, int chars);
