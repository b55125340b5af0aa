// Fastener checks: validity check that completes the record from the tables, pin material rules,
// spacing rules, tension resistance and elongation length.
#pragma once

#include <cstdio>

#include "fastener.h"

int Bolt_Check_Validity(Fastener_Record *f, FILE *list, int box);
int Bolt_Check_Pin_Material(Fastener_Record *f, FILE *list, int box);
int Bolt_Check_Spacing(const Fastener_Record *f, double t, double e, double p, int first_direction,
                       int weathering, const char *label, FILE *list, int box, int print_all, int check_maxima);
// Ends a spacing line of the list: the red marks for a violated minimum, the purple marks for an
// exceeded maximum, else just the line end.
void Bolt_Spacing_Line_End(FILE *list, int violated, int exceeded);
double Bolt_Tension_Resistance(const Fastener_Record *f, int fracture, double gamma_M2, double gamma_M7,
                               FILE *list, int detail);
double Bolt_Elongation_Length(const Fastener_Record *f, double t_ges, FILE *list, int detail);
double Mat_Elongation(int own_values, int grade, int sw);
